#include "DirectSellM6/DirectSellM6_Gallery.h"

#include "DirectSellM6/DirectSellM6_Classes.h"
#include "TradeKit/ModuleBaseVC.h"
#include "platform/MainQueue.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "DirectSellM6/DirectSellM6_Records.h"

#include <QLabel>
#include <QPointer>

namespace qorv {

namespace directSellM6Gallery {

// A demo session of a market in the given listing mode: no server is asked.
void demoSession(const char* mode, bool batch)
{
    const auto memory = DirectSellM6_MemoryData::getInstance();
    M6TradeSession session;
    session.marketID = QStringLiteral("m12");
    session.marketName = QStringLiteral("示范购销市场");
    session.traderID = QStringLiteral("880000000012");
    session.sessionID = QStringLiteral("1");
    memory->setSession(session);
    memory->publish(Listing_ClientConfigQuery::key(), Listing_ClientConfig{QString::fromLatin1(mode), batch});
}

QWidget* inWindow(ViewController* screen)
{
    auto* window = new MainWindow;
    auto* nav = new NavigationController(screen);
    window->setRootViewController(nav);
    // Runs once the window is shown: the screens have sent their queries by then, nothing
    // answers them here, and the sample rows are already in the session's store.
    const QPointer<NavigationController> guard(nav);
    MainQueue::post(window, [guard] {
        if (!guard) return;
        for (ModuleBaseVC* s : guard->findChildren<ModuleBaseVC*>()) s->hideActivityIndicatorView();
    });
    return window;
}

} // namespace directSellM6Gallery

using directSellM6Gallery::demoSession;

namespace {

QWidget* directSellWindow(ViewController* screen)
{
    return directSellM6Gallery::inWindow(screen);
}

} // namespace

void registerDirectSellM6Gallery()
{
    // The gallery draws screens that describe and send the module's own records.
    linkDirectSellM6Records();
    const struct {
        const char* state;
        const char* mode;
        bool batch;
    } sets[] = {{"both", "0", false}, {"buying", "1", false}, {"selling", "2", false}, {"selling-batch", "2", true}};
    for (const auto& set : sets) {
        const QString name = QStringLiteral("DirectSellM6_MainFrameVC-") + QLatin1String(set.state);
        Gallery::add({QStringLiteral("DirectSellM6"), name, [set] {
                          demoSession(set.mode, set.batch);
                          auto* frame = new DirectSellM6_MainFrameVC;
                          frame->setFirstPageIndex(0);
                          return directSellWindow(frame);
                      }});
    }
    Gallery::add({QStringLiteral("DirectSellM6"), QStringLiteral("DirectSellM6_CustomAlertVC"), [] {
        demoSession("0", false);
        auto* sheet = new DirectSellM6_CustomAlertVC;
        QWidget* window = directSellWindow(sheet);
        sheet->loadViewIfNeeded();
        auto* content = new QLabel(QStringLiteral("确认摘牌此挂牌？"));
        content->setAlignment(Qt::AlignCenter);
        sheet->initBaseViewWithTitle(QStringLiteral("摘牌确认"), QStringLiteral("确定"), QColor(0xe6, 0x3c, 0x3c),
                                     QStringLiteral("取消"), content, 60);
        return window;
    }});
    registerDirectSellM6OrderEntryGallery();
    registerDirectSellM6BoardGallery();
    registerDirectSellM6QueryGallery();
}

} // namespace qorv
