#include "TimebargainM6/TimebargainM6_Gallery.h"

#include "TimebargainM6/TimebargainM6_Classes.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

namespace qorv {

namespace {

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

} // namespace

void registerTimebargainM6Gallery()
{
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
}

} // namespace qorv
