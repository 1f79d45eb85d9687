#include "TimebargainM6/TimebargainM6_Gallery.h"

#include "TimebargainM6/TimebargainM6_Classes.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

#include <QLabel>

namespace qorv {

namespace timebargainM6Gallery {

// A demo session for the title bar: no server is asked.
void demoSession()
{
    const auto memory = TimebargainM6_MemoryData::getInstance();
    M6TradeSession session;
    session.marketID = QStringLiteral("m6");
    session.marketName = QStringLiteral("示范交易市场");
    session.traderID = QStringLiteral("880000000001");
    session.sessionID = QStringLiteral("1");
    memory->setSession(session);
}

QWidget* inWindow(ViewController* screen)
{
    auto* window = new MainWindow;
    window->setRootViewController(new NavigationController(screen));
    return window;
}

} // namespace timebargainM6Gallery

using namespace timebargainM6Gallery;

void registerTimebargainM6Gallery()
{
    registerTimebargainM6OrderEntryGallery();
    Gallery::add({QStringLiteral("TimebargainM6"), QStringLiteral("TimebargainM6_MainFrameVC"), [] {
        demoSession();
        auto* frame = new TimebargainM6_MainFrameVC;
        frame->setFirstPageIndex(0);
        return inWindow(frame);
    }});
    Gallery::add({QStringLiteral("TimebargainM6"), QStringLiteral("TimebargainM6_SettlementDeclarationFrameVC"), [] {
        demoSession();
        auto* frame = new TimebargainM6_SettlementDeclarationFrameVC;
        frame->setFirstPageIndex(0);
        return inWindow(frame);
    }});
    Gallery::add({QStringLiteral("TimebargainM6"), QStringLiteral("TimebargainM6_CustomAlertVC"), [] {
        demoSession();
        auto* sheet = new TimebargainM6_CustomAlertVC;
        QWidget* window = inWindow(sheet);
        sheet->loadViewIfNeeded();
        auto* content = new QLabel(QStringLiteral("确认撤销此委托？"));
        content->setAlignment(Qt::AlignCenter);
        sheet->initBaseViewWithTitle(QStringLiteral("撤单确认"), QStringLiteral("确定"), QColor(0xe6, 0x3c, 0x3c),
                                     QStringLiteral("取消"), content, 60);
        return window;
    }});
    registerTimebargainM6QueryGallery();
    registerTimebargainM6DeliveryGallery();
}

} // namespace qorv
