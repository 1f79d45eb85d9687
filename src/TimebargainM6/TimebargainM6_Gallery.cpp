/*
 * Registers the module's gallery entries and provides the helpers they share. demoSession and
 * demoMarket fill the module's memory object with sample data, and inWindow puts a screen under a
 * navigation bar and queues the work that stands in for server replies. An entry sets up its data
 * first, then builds the screen and wraps it. registerTimebargainM6Gallery adds the main frame and
 * the alert itself and calls the registration functions of the other parts.
 */
#include "TimebargainM6/TimebargainM6_Gallery.h"

#include "M6TradeTemplate/M6PositionGallery.h"
#include "TimebargainM6/TimebargainM6_Classes.h"
#include "TimebargainM6/TimebargainM6_DeliveryClasses.h"
#include "TimebargainM6/TimebargainM6_OrderEntry.h"
#include "TimebargainM6/TimebargainM6_QueryClasses.h"
#include "TradeKit/GalleryExchange.h"
#include "platform/MainQueue.h"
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

// Adds three tradable commodities on top of the demo session, which it sets itself, so callers
// need not call demoSession first.
void demoMarket()
{
    demoSession();
    const auto memory = TimebargainM6_MemoryData::getInstance();
    M6Trade_MemoryData::CommodityRows rows;
    // The limits lie 10% either side of the settlement price, rounded to the 0.05 price step:
    // 452.30 gives 407.07 and 497.53, written as 407.05 and 497.55.
    const struct {
        const char* id;
        const char* name;
        const char* low;
        const char* up;
        const char* settle;
        const char* unit;
    } commodities[] = {{"410001", "黄金延期", "407.05", "497.55", "452.30", "1000"},
                       {"410002", "白银延期", "5067", "6193", "5630", "1"},
                       {"410003", "铂金延期", "196.55", "240.25", "218.40", "1000"}};
    for (const auto& c : commodities) {
        auto row = std::make_shared<M6Trade_CommodityInfoResponseRecVO>();
        row->commodityID = QString::fromLatin1(c.id);
        // The names are Chinese and need UTF-8; the other columns are plain ASCII, so Latin-1 is
        // enough for them.
        row->commodityName = QString::fromUtf8(c.name);
        row->todayLowLimitPrice = QString::fromLatin1(c.low);
        row->todayUpLimitPrice = QString::fromLatin1(c.up);
        row->yesterdaySettlePrice = QString::fromLatin1(c.settle);
        row->tradeUnit = QString::fromLatin1(c.unit);
        row->minChangePrice = QStringLiteral("0.05");
        row->minChangeQuantity = QStringLiteral("1");
        row->tradeMode = QStringLiteral("0");
        rows.append(GalleryExchange::followFiguresAsWords(row));
    }
    memory->publish(M6Trade_MemoryData::kCommodityInfoArray, rows);
}

QWidget* inWindow(ViewController* screen, std::function<void()> replies)
{
    auto* window = new MainWindow;
    auto* nav = new NavigationController(screen);
    window->setRootViewController(nav);
    // Runs after the window is shown (the gallery shows it right away): the screens have
    // sent their queries by then, and nothing will answer them here.
    QPointer<NavigationController> guard(nav);
    // The navigation controller may be gone when this runs, hence the guard. The callback is moved
    // in because this function has returned by then.
    MainQueue::post(window, [guard, replies = std::move(replies)] {
        if (!guard) return;
        // Replies come before the indicators are hidden, so an indicator still up after them is
        // cleared too.
        if (replies) replies();
        // The search goes through all levels of children, so pages nested inside a frame are
        // covered as well as the top screen.
        for (ModuleBaseVC* s : guard->findChildren<ModuleBaseVC*>()) s->hideActivityIndicatorView();
        NavigationBar* bar = guard->navigationBar();
        // The cast gives null for a screen that is not a ModuleBaseVC, such as a bare host, and
        // that screen gets no logo title. A title text or title view already set is also left
        // alone.
        auto* top = qobject_cast<ModuleBaseVC*>(guard->topViewController());
        if (top && bar->titleText().isEmpty() && !bar->titleView()) top->setLogoTitle(QString());
    });
    return window;
}

} // namespace timebargainM6Gallery

using namespace timebargainM6Gallery;

void registerTimebargainM6Gallery()
{
    registerTimebargainM6OrderEntryGallery();
    Gallery::add({QStringLiteral("TimebargainM6"), QStringLiteral("TimebargainM6_MainFrameVC"), [] {
        // The frame makes its pages from the module's storyboards, as in the client.
        registerTimebargainM6OrderEntryScreens();
        // The main frame's pages come from the order-entry and the query screens, so both sets
        // have to be registered before the frame is made.
        registerTimebargainM6QueryScreens();
        registerTimebargainM6DeliveryScreens();
        demoMarket();
        auto* frame = new TimebargainM6_MainFrameVC;
        frame->setFirstPageIndex(0);
        return inWindow(frame, [frame = QPointer<TimebargainM6_MainFrameVC>(frame)] {
            m6gallery::answerPositions(frame, *TimebargainM6_MemoryData::getInstance());
        });
    }});
    Gallery::add({QStringLiteral("TimebargainM6"), QStringLiteral("TimebargainM6_CustomAlertVC"), [] {
        demoSession();
        auto* sheet = new TimebargainM6_CustomAlertVC;
        QWidget* window = inWindow(sheet);
        // The view is loaded before initBaseViewWithTitle fills in the title, buttons and content.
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
