// The commodity-detail screen as it hosts the charts, and the facade that opens it.
#include "ChartTestSupport.h"
#include "Quotation/Chart/Quotation_PageMain.h"
#include "Quotation/Controller/Quotation_CommodityDetailVC.h"
#include "Quotation/Controller/Quotation_MoreActionVC.h"
#include "Quotation/Controller/Quotation_ShareViewController.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "Quotation/QuotationCommunicate.h"
#include "platform/MainQueue.h"
#include "Quotation/Quotation_CommonTools.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"
#include "support/UiTestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <thread>

using namespace qorv;
using namespace qorv::test;

namespace {

// Holds one screen at a time through a QPointer, so a test may delete the screen itself and
// TearDown then deletes null. Page threads sleep on the fixture's clock, not in real time, so a
// thread that has gone to sleep stays quiet until a test advances that clock.
class CommodityDetailTest : public ChartFixture {
protected:
    void SetUp() override
    {
        ChartFixture::SetUp();
        QuotationCommunicate::registerScreens();
        // Presented alerts are static state shared by all tests. They are dismissed both before
        // and after a test, so that topAlert() and presentedAlerts() never answer with one from an
        // earlier case.
        AlertController::dismissPresentedAlerts();
        store(quote(10, 10.2f, 10.3f, 9.9f));
    }
    void TearDown() override
    {
        // The screen must go before the base fixture is torn down, because its destruction still
        // resets settings in memory().
        delete screen.data();
        AlertController::dismissPresentedAlerts();
        // The number of wait steps is static too. The facade tests set it to 1000 or 3, and
        // without this line the next test would inherit that.
        QuotationCommunicate::setConnectionWaitSteps(20);
        ChartFixture::TearDown();
    }
    // A shown screen with its minute-line page built and its first ask done.
    void open()
    {
        screen = new Quotation_CommodityDetailVC;
        screen->resize(390, 700);
        screen->show();
        // The pages are built while the event loop runs, not in show(), so the graph has to be
        // pumped for before anything touches it.
        ASSERT_TRUE(pumpUntil([&] { return screen->minLineMainView() && screen->minLineMainView()->mainGraph(); }));
        settleThreads();
    }
    // Waits until the current page's thread has asked and sleeps, then drops the queue.
    // With manual refresh the thread asks, names its page and ends instead of sleeping.
    void settleThreads()
    {
        // Intervals 3 (polling) and 0 (pushed) take this branch, since their threads go to sleep
        // after asking. An interval of -1 (manual) falls through, where waiting for a sleeper
        // would never succeed.
        if (memory()->askforDataTimeSpace.load() >= 0) {
            ASSERT_TRUE(clock->waitForSleepers(1));
            queued();
            return;
        }
        // queued() empties the queue on every poll, so requests that arrive ahead of the page
        // request are dropped along the way and the caller starts with a clean queue.
        ASSERT_TRUE(pumpUntil([&] { return !pagesSent(queued()).isEmpty(); }));
    }
    // Picks the page requests out by type and keeps their order and duplicates. Comparing the
    // result with a one-element list therefore also proves that no second page request was sent.
    static QList<qint64> pagesSent(const QList<std::shared_ptr<const Quotation_RequestVO>>& requests)
    {
        QList<qint64> out;
        for (const auto& r : requests)
            if (auto p = std::dynamic_pointer_cast<const Quotation_SetPageRequestVO>(r))
                out << static_cast<qint64>(p->curPage);
        return out;
    }
    // Runs call on the GUI thread while another thread moves the clock on in 10 ms steps,
    // until call returns.
    ViewController* whileTheClockRuns(const std::function<ViewController*()>& call)
    {
        std::atomic<bool> done{false};
        std::thread ticker([&] {
            while (!done) {
                // The wait is bounded so that the loop comes round to look at done even when
                // nobody sleeps on the clock. Time moves only while somebody is asleep on it.
                if (!clock->waitForSleepers(1, 50)) continue;
                clock->advance(10);
            }
        });
        ViewController* result = call();
        // Must be set before the join, or the ticker would loop forever.
        done = true;
        ticker.join();
        return result;
    }
    QPointer<Quotation_CommodityDetailVC> screen;
};

TEST_F(CommodityDetailTest, ThePageFollowsTheScrollOffset)
{
    open();
    const int w = screen->pageWidth();
    // Two rounding rules are at work. A scroll that has decelerated takes the next page as soon as
    // it is past a boundary, while a drag that ends without coasting goes to the nearest page.
    // With w = 390, an offset of 391 after decelerating gives index 2, a drag ended at 194 goes
    // back to index 0, and one ended at 586 goes on to index 2. Page types are 1, 2 and 4 for the
    // indexes 0, 1 and 2, so the two numbers are not interchangeable.
    const struct {
        const char* name;
        int offset;
        bool decelerates;
        int pageType, index;
    } rows[] = {
        {"start", 0, true, 1, 0},
        {"on the boundary: the lower page", w, true, 2, 1},
        {"just past it", w + 1, true, 4, 2},
        {"a drag stopping short of the middle snaps back", w / 2 - 1, false, 1, 0},
        {"a drag past the middle snaps on", w + w / 2 + 1, false, 4, 2},
        {"a drag near the K-line page", w - 20, false, 2, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        screen->scrollViewWillBeginDragging();
        screen->setContentOffset(row.offset);
        if (row.decelerates) screen->scrollViewDidEndDecelerating();
        else screen->scrollViewDidEndDragging(false);
        EXPECT_EQ(screen->currentPageType(), row.pageType);
        EXPECT_EQ(screen->pageIndex(), row.index);
        ASSERT_TRUE(screen->getCurMainView());
        // The object registered in memory() has to report the same page as the screen, because
        // other code reaches the screen through it.
        EXPECT_EQ(memory()->commodityDetailVC()->currentPage(), row.pageType);
        if (row.pageType != 2) {
            EXPECT_EQ(screen->getCurMainView()->mainGraph()->currentPage(), row.pageType);
        }
    }
    EXPECT_TRUE(screen->billMainView());
    // The pages lie side by side in one strip, so the tick page, at index 2, starts two page
    // widths in.
    EXPECT_EQ(screen->billMainView()->geometry(), QRect(2 * w, 0, w, screen->pageHeight()));
}

// A mouse drag on a chart does what a finger's drag of the paged area does: sideways, the
// pages follow the mouse, and a drag of a swipe's distance turns to the next page in its
// direction (the minute line, the K-line, the ticks); a shorter one goes back. A drag up or
// down, and a hold before the drag (which moves the chart's cursor), turn no page. The mouse
// drag did nothing.
TEST_F(CommodityDetailTest, AMouseDragOnAChartTurnsThePage)
{
    open();
    const int w = screen->pageWidth();
    // sendEvent delivers straight to the given view and returns when it is handled, so no
    // window-system hit testing is involved and the offset can be read right after a move.
    const auto send = [](QWidget* view, QEvent::Type type, const QPointF& at, Qt::MouseButtons held) {
        QMouseEvent e(type, at, view->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    };
    // Press, move in steps to `by`, release; checks the pages halfway.
    const auto drag = [&](Quotation_PaintMainView* view, QPointF by, bool holdFirst = false) {
        const QPointF from(view->width() / 2.0, view->height() / 3.0);
        send(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
        // The view records the press point once the hold has been recognised. Moving before that
        // would make the gesture an ordinary drag and turn the page.
        if (holdFirst) EXPECT_TRUE(pumpUntil([&] { return view->prePanPoint() == from; }));
        const int start = screen->contentOffset();
        for (int step = 1; step <= 4; ++step) {
            send(view, QEvent::MouseMove, from + by * step / 4.0, Qt::LeftButton);
            // Halfway through a drag of -120 the mouse has gone 60 to the left, so the offset must
            // be start + 60. On the tick page start is already 2 * w, and the clamp keeps the
            // expectation at that end of the strip. Vertical drags and held ones are left out, as
            // the pages do not follow those.
            if (step == 2 && !holdFirst && std::abs(by.x()) > std::abs(by.y()))
                EXPECT_EQ(screen->contentOffset(), std::clamp(start - qRound(by.x() / 2), 0, 2 * w)) << "the pages follow";
        }
        send(view, QEvent::MouseButtonRelease, from + by, Qt::NoButton);
        settle();
    };
    // The rows form a chain: each starts on the page where the one before ended, through the
    // indexes 0, 1, 2, 2, 1, 1, 1, 1 and finally 0. Adding or moving a row means keeping fromIndex
    // in step. The distances show that 20 sideways is too short to turn a page and 120 is enough,
    // and that a slight vertical drift of 6 or 10 does no harm.
    const struct {
        const char* name;
        int fromIndex;
        QPointF by;
        bool holdFirst;
        int pageType, index;
    } rows[] = {
        {"left on the minute line: the K-line", 0, {-120, 6}, false, 2, 1},
        {"left on the K-line: the ticks", 1, {-120, 0}, false, 4, 2},
        {"left on the ticks: still the ticks", 2, {-120, 0}, false, 4, 2},
        {"right on the ticks: the K-line", 2, {140, 10}, false, 2, 1},
        {"a short drag goes back", 1, {-20, 0}, false, 2, 1},
        {"a drag down turns no page", 1, {10, 120}, false, 2, 1},
        {"a hold, then a drag: the cursor, not the page", 1, {-120, 0}, true, 2, 1},
        {"right on the K-line: the minute line", 1, {120, 0}, false, 1, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Quotation_PaintMainView* views[] = {screen->minLineMainView(), screen->kLineMainView(), screen->billMainView()};
        Quotation_PaintMainView* view = views[row.fromIndex];
        ASSERT_TRUE(view);
        // Catches a broken chain here, before a drag on a page that is out of view gives a
        // misleading result.
        ASSERT_EQ(screen->pageIndex(), row.fromIndex);
        drag(view, row.by, row.holdFirst);
        EXPECT_EQ(screen->currentPageType(), row.pageType);
        EXPECT_EQ(screen->pageIndex(), row.index);
        EXPECT_EQ(screen->contentOffset(), row.index * w);
        ASSERT_TRUE(screen->getCurMainView());
        EXPECT_EQ(memory()->commodityDetailVC()->currentPage(), row.pageType);
    }
}

TEST_F(CommodityDetailTest, WheelAndTrackMovesOfTheBarSettleOnAPage)
{
    open();
    const int w = screen->pageWidth();
    QScrollBar* bar = screen->findChild<QScrollArea*>()->horizontalScrollBar();
    // A page step, as a click in the track gives, then a few wheel notches past it.
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // Three small steps past w stay well short of the middle of the next page, so the resting
    // place is w again.
    for (int i = 0; i < 3; ++i) bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(screen->currentPageType(), 1);   // nothing settles while the moves go on
    // Settling needs the event loop to run for a while after the last move, which is why the check
    // above still saw page 1.
    ASSERT_TRUE(pumpUntil([&] { return screen->currentPageType() == 2; }));
    EXPECT_EQ(screen->contentOffset(), w);
    EXPECT_EQ(screen->pageIndex(), 1);
    // Moves that stop short of the middle of the next page snap back.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_TRUE(pumpUntil([&] { return screen->contentOffset() == w; }));
    EXPECT_EQ(screen->currentPageType(), 2);
}

TEST_F(CommodityDetailTest, AReconnectionRestartsOrAsksAgainByTheInterval)
{
    // A polling screen sends -100 in its page request where the other two modes send the page's
    // own type, 1 for the minute line.
    const struct {
        const char* name;
        qint64 interval;
        qint64 pageSent;
        bool asksAtOnce;
    } rows[] = {
        {"polling: start over, the server pushes nothing", 3, -100, false},
        {"pushed: ask once and name the page", 0, 1, true},
        {"manual: ask once and name the page", -1, 1, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Has to be set before open(), whose settleThreads() picks its way of waiting by this
        // value.
        memory()->askforDataTimeSpace = row.interval;
        open();
        queued();
        screen->socketConnect();
        // Read straight after socketConnect() with no pumping between, so the page request must
        // already be in the queue when the call returns.
        const auto requests = queued();
        EXPECT_EQ(pagesSent(requests), QList<qint64>{row.pageSent});
        const bool quoteAsked = std::any_of(requests.begin(), requests.end(), [](const auto& r) {
            return std::dynamic_pointer_cast<const Quotation_QuoteRequestVO>(r) != nullptr;
        });
        // When polling, the restarted thread asks in its own time and may or may not have done so
        // by now, so the test claims nothing about the quote for that row.
        if (row.asksAtOnce) {
            EXPECT_TRUE(quoteAsked);
        }
        EXPECT_TRUE(screen->minLineMainView()->mainGraph()->hasThread());
        delete screen.data();
        // Drops whatever the closed screen left behind, so that the next row counts its own
        // requests.
        queued();
    }
}

TEST_F(CommodityDetailTest, ComingBackFromAnotherScreenStartsThePageAgain)
{
    const struct {
        const char* name;
        qint64 interval;
        qint64 pageSent;
    } rows[] = {
        {"polling: the thread runs again", 3, -100},
        {"pushed: asks at once, names its page and polls again", 0, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        memory()->askforDataTimeSpace = row.interval;
        open();
        // Empties the queue while the page is still showing. The page request found at the end of
        // the row can then be put down to the return alone.
        queued();
        // As a container does when another tab or a pushed screen covers it, and uncovers it.
        screen->beginAppearanceTransition(false, false);
        screen->endAppearanceTransition();
        // A covered screen must not keep a thread that goes on asking for data nobody sees.
        EXPECT_FALSE(screen->minLineMainView()->mainGraph()->hasThread());
        screen->beginAppearanceTransition(true, false);
        screen->endAppearanceTransition();
        EXPECT_TRUE(screen->minLineMainView()->mainGraph()->hasThread());
        EXPECT_EQ(pagesSent(queued()), QList<qint64>{row.pageSent});
        delete screen.data();
        queued();
    }
}

// The commodities named by the quote, minute and tick requests among requests.
QStringList commoditiesAsked(const QList<std::shared_ptr<const Quotation_RequestVO>>& requests)
{
    QStringList out;
    const auto name = [&](const Quotation_CommodityInfo& c) { out << c.commodityID + QLatin1Char('@') + c.marketID; };
    for (const auto& r : requests) {
        if (auto q = std::dynamic_pointer_cast<const Quotation_QuoteRequestVO>(r)) name(q->commodityInfo);
        if (auto b = std::dynamic_pointer_cast<const Quotation_BillDataRequestVO>(r)) name(b->commodityInfo);
        if (auto m = std::dynamic_pointer_cast<const Quotation_MinDataRequestVO>(r))
            for (const auto& c : m->commodityArray) name(c);
    }
    out.removeDuplicates();
    return out;
}

TEST_F(CommodityDetailTest, EachDetailFollowsItsOwnCommodityAcrossTheTabs)
{
    const Quotation_CommodityInfo silver(QStringLiteral("31"), QStringLiteral("AG"));
    Quotation_CommodityProperty p;
    p.marketID = silver.marketID;
    p.commodityID = silver.commodityID;
    p.commodityName = QStringLiteral("白银");
    p.minFloat = 0.01;
    memory()->setCommodityProperty(silver, std::make_shared<const Quotation_CommodityProperty>(p));
    QuotationCommunicate::registerScreens();
    // With polling, a page's thread sleeps between rounds, which the waitForSleepers calls below
    // rely on.
    memory()->askforDataTimeSpace = 3;

    // The quotation tab and the own-commodity tab, each a list under its navigation; a
    // row's tap makes its commodity current and pushes the detail, as the lists do.
    MainWindow window;
    auto* quoteList = new ViewController;
    auto* ownList = new ViewController;
    auto* tabs = new TabBarController;
    tabs->setViewControllers({new NavigationController(quoteList), new NavigationController(ownList)});
    window.setRootViewController(tabs);
    window.show();
    settle();
    const auto tapTab = [&](int index) {
        tapOnTop(tabs->tabBar(), tabs->tabBar()->tabRect(index).center());
        settle();
        ASSERT_EQ(tabs->selectedIndex(), index);
    };
    const auto openFrom = [&](ViewController* list, const Quotation_CommodityInfo& c, const QString& mode) {
        // The push passes just the list and the mode, so the commodity has to be made current
        // before it. Opening a second detail overwrites this shared value, and the test checks
        // that the first detail puts its own back when it is shown again.
        memory()->setCurCommodityInfo(c);
        memory()->setCurMarketID(c.marketID);
        Quotation_CommonTools::pushToCommodityDetailViewcontrollerFromViewcontroller(list, mode);
        auto* detail = qobject_cast<Quotation_CommodityDetailVC*>(list->navigationController()->topViewController());
        EXPECT_TRUE(detail);
        if (detail) { EXPECT_TRUE(pumpUntil([&] { return detail->minLineMainView() && detail->isVisible(); })); }
        // An EXPECT rather than an ASSERT, because the lambda returns a value and a fatal
        // assertion needs a void function. The caller asserts on the returned pointer instead.
        EXPECT_TRUE(clock->waitForSleepers(1)) << "its page asked and waits for the next round";
        queued();
        return QPointer<Quotation_CommodityDetailVC>(detail);
    };

    // What a shown detail asks for, and what it files and refreshes, is its own commodity.
    const auto expectFollows = [&](Quotation_CommodityDetailVC* shown, const Quotation_CommodityInfo& c,
                                   const char* tradeMode) {
        ASSERT_TRUE(shown && shown->isVisible());
        const QString own = c.commodityID + QLatin1Char('@') + c.marketID;
        EXPECT_EQ(memory()->curCommodityInfo(), c);
        EXPECT_EQ(memory()->curTradeModeID(), QLatin1String(tradeMode));
        EXPECT_TRUE(shown->minLineMainView()->mainGraph()->hasThread()) << "its page asks again";
        // Its page's thread asks when it starts, then sleeps until the next round.
        ASSERT_TRUE(clock->waitForSleepers(1));
        EXPECT_EQ(commoditiesAsked(queued()), QStringList{own}) << "it asks for its own commodity only";
        // If no item carries this title nothing is triggered, the queue stays empty and the
        // comparison below fails, so a missing button does not go unnoticed.
        for (BarButtonItem* item : shown->navigationItem()->rightBarButtonItems())
            if (item->title() == QStringLiteral("刷新")) item->trigger();
        EXPECT_EQ(commoditiesAsked(queued()), QStringList{own}) << "and so does its refresh";
    };

    // Gold is opened with mode 4 and silver with mode 3, so a mix-up shows in the mode as well as
    // in the commodity.
    QPointer<Quotation_CommodityDetailVC> gold = openFrom(quoteList, kAU, QStringLiteral("4"));
    ASSERT_TRUE(gold);
    // The detail hides the tab bar; the host moves to another tab (as the trade button does).
    tabs->setSelectedIndex(1);
    settle();
    QPointer<Quotation_CommodityDetailVC> silverDetail = openFrom(ownList, silver, QStringLiteral("3"));
    ASSERT_TRUE(silverDetail);
    {
        SCOPED_TRACE("the host back on the quotation tab, the other detail kept");
        // Removes silver's leftovers before the switch, so that what is read afterwards was asked
        // for by gold's page on its return.
        queued();
        tabs->setSelectedIndex(0);
        settle();
        expectFollows(gold, kAU, "4");
    }
    {
        SCOPED_TRACE("and on the own-commodity tab again");
        tabs->setSelectedIndex(1);
        settle();
        expectFollows(silverDetail, silver, "3");
    }
    {
        SCOPED_TRACE("back from the other detail, then a tap on the quotation tab");
        // Popping silver's detail uncovers the list, and with it the tab bar that tapTab needs.
        // Until then the tabs had to be switched from code.
        Button* back = ownList->navigationController()->navigationBar()->backButton();
        ASSERT_TRUE(back && back->isVisible());
        tap(back, back->rect().center());
        settle();
        ASSERT_EQ(ownList->navigationController()->topViewController(), ownList);
        queued();
        tapTab(0);
        expectFollows(gold, kAU, "4");
    }
}

TEST_F(CommodityDetailTest, AResetFromAWorkerRebuildsThePagesOnTheGuiThread)
{
    open();
    // The pointer turning null proves that the old page was destroyed. Comparing addresses would
    // not, as a new page may be allocated at the same place.
    QPointer<Quotation_PaintMainView> before = screen->minLineMainView();
    const auto hook = memory()->commodityDetailVC();
    ASSERT_TRUE(hook);
    std::thread worker([&] { hook->reSetView(); });
    // Joining before the event loop runs works because reSetView() returns without waiting for the
    // GUI thread. If it blocked on that thread, the two would wait for each other here.
    worker.join();
    ASSERT_TRUE(pumpUntil([&] { return before.isNull() && screen->minLineMainView(); }));
    // A QObject belongs to the thread that created it, so this shows where the new page was built.
    EXPECT_EQ(screen->minLineMainView()->thread(), QThread::currentThread());
    EXPECT_EQ(screen->currentPageType(), 1);
}

// The server clears the market at each change of trade day: an open screen of a commodity
// of that market builds its pages anew (and asks for the new day's data); a clear of
// another market leaves it alone.
TEST_F(CommodityDetailTest, AClearOfTheCommoditysMarketRebuildsTheOpenScreen)
{
    open();
    // The market that must be ignored comes first, while the original page is still there to be
    // compared.
    const struct {
        const char* name;
        QString market;
        bool rebuilt;
    } rows[] = {
        {"another market", QStringLiteral("32"), false},
        {"the commodity's market", kAU.marketID, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QPointer<Quotation_PaintMainView> before = screen->minLineMainView();
        ASSERT_TRUE(before);
        queued();
        auto clear = std::make_shared<Quotation_ClearResponseVO>();
        clear->marketID = row.market;
        // As the receive thread hands it over.
        std::thread receiver([&] { Quotation_ResponseProcessing::processResponseVO(*memory(), clear); });
        // As with the reset, the response must be processed without waiting for the GUI thread,
        // which is standing in this join.
        receiver.join();
        if (row.rebuilt) {
            ASSERT_TRUE(pumpUntil([&] { return before.isNull() && screen->minLineMainView(); }));
            EXPECT_EQ(screen->currentPageType(), 1);
            EXPECT_FALSE(stored()) << "yesterday's quote went with the clear";
        } else {
            // Gives a rebuild that was wrongly posted the chance to run. Without it, the check
            // that nothing changed would pass too early.
            settle();
            EXPECT_EQ(screen->minLineMainView(), before.data());
        }
    }
}

// With a share address the bar offers "more" (refresh and share) beside search; without
// one, refresh and search; with sharing hidden, refresh alone.
TEST_F(CommodityDetailTest, TheMoreMenuRefreshesAndOpensTheSharePanel)
{
    const struct {
        const char* name;
        QString shareUrl;
        bool shareHidden;
        int items;
        bool more;
    } rows[] = {
        {"a share address", QStringLiteral("http://127.0.0.1:9/share"), false, 2, true},
        {"no share address", QString(), false, 2, false},
        {"sharing hidden", QStringLiteral("http://127.0.0.1:9/share"), true, 1, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Both settings are in place before the screen is made, because the buttons it then offers
        // are what the row checks.
        memory()->shareUrl = row.shareUrl;
        memory()->shareHidden = row.shareHidden;
        auto window = std::make_unique<MainWindow>();
        screen = new Quotation_CommodityDetailVC;
        // This test does not use open(), since the buttons need a navigation item in a bar and the
        // menu is laid over the navigation controller.
        auto* nav = new NavigationController(screen);
        window->setRootViewController(nav);
        window->resize(390, 700);
        window->show();
        ASSERT_TRUE(pumpUntil([&] { return screen->minLineMainView() && screen->minLineMainView()->mainGraph(); }));
        settleThreads();
        const QList<BarButtonItem*> items = screen->navigationItem()->rightBarButtonItems();
        ASSERT_EQ(items.size(), row.items);
        EXPECT_EQ(screen->moreActionView() != nullptr, row.more);
        if (!row.more) {
            EXPECT_EQ(items.first()->title(), QStringLiteral("刷新"));
            window.reset();
            settle();
            continue;
        }
        Quotation_MoreActionVC* menu = screen->moreActionView();
        EXPECT_TRUE(menu->isHidden());
        // The first item, at the right edge, is "more": it shows the menu over the navigation.
        items.first()->trigger();
        settle();
        ASSERT_TRUE(menu->isVisible());
        EXPECT_EQ(menu->parentWidget(), nav);
        ASSERT_EQ(menu->rowButtons().size(), 2);
        // A second tap takes it away.
        items.first()->trigger();
        EXPECT_FALSE(menu->isVisible());

        // Refresh: one pass of the page's requests, the menu gone.
        items.first()->trigger();
        menu->rowButtons().at(0)->click();
        EXPECT_FALSE(menu->isVisible());
        // settleThreads() emptied the queue and this test does not advance the clock, so a
        // sleeping page thread adds nothing and the requests come from the click.
        EXPECT_FALSE(queued().isEmpty());

        // Share: the panel comes up over the screen.
        items.first()->trigger();
        menu->rowButtons().at(1)->click();
        EXPECT_FALSE(menu->isVisible());
        ASSERT_TRUE(pumpUntil([&] { return qobject_cast<Quotation_ShareViewController*>(screen->presentedViewController()); }));
        qobject_cast<Quotation_ShareViewController*>(screen->presentedViewController())->dismiss();
        settle();

        // A touch beside the rows closes the menu; the button makes one again.
        items.first()->trigger();
        // A touch beside the rows destroys the menu, whereas the button and the rows merely hide
        // it. From here on the screen is asked for its menu again and the earlier raw pointer is
        // not used.
        QPointer<Quotation_MoreActionVC> shown = screen->moreActionView();
        tap(shown, QPoint(10, 600));
        ASSERT_TRUE(pumpUntil([&] { return shown.isNull(); }));
        items.first()->trigger();
        ASSERT_TRUE(screen->moreActionView());
        EXPECT_TRUE(screen->moreActionView()->isVisible());
        window.reset();
        settle();
    }
}

TEST_F(CommodityDetailTest, ClosingTheScreenClearsTheDetailSettingsAndItsRegistration)
{
    QuotationCommunicate facade;
    facade.setDetailTitle(QStringLiteral("标题"));
    facade.setDetailBottomView(true);
    open();
    EXPECT_TRUE(memory()->isInCommodityDetailVC);
    ASSERT_TRUE(memory()->commodityDetailVC());
    // The checks that follow run without pumping, so the registration and the settings must be
    // gone by the time the destructor returns.
    delete screen.data();
    EXPECT_EQ(memory()->commodityDetailVC(), nullptr);
    // isNull() is stricter than isEmpty(): the title has to be back to a default-constructed
    // string.
    EXPECT_TRUE(memory()->titleString.isNull());
    EXPECT_FALSE(memory()->bottomViewHidden);
}

// Adds a trading market, T1, whose records lead to the quotation markets. The tests below check
// how a request is turned into a quotation market and a mode, and what happens when there is none
// or the connection is down.
class CommodityDetailFacadeTest : public CommodityDetailTest {
protected:
    void SetUp() override
    {
        CommodityDetailTest::SetUp();
        auto m = memory();
        m->setMarketList(Quotation_TradeType::Quote, {QStringLiteral("31")});
        Quotation_MarketInformation market;
        market.marketID = QStringLiteral("T1");
        // Entries are separated by semicolons and pair a mode with a quotation market, so mode 4
        // leads to market 32 here. In the backup list the same mode leads to 31, which lets a test
        // tell which list was read. The entry there without a bar must be passed over rather than
        // stop the search.
        market.hqi = QStringLiteral("3|31;4|32;3|31");
        market.backupsHqi = QStringLiteral("bad;4|31");
        m->setAllLegalMarketArray({market});
    }
    static CommodityVO request(const char* hq, const char* mode, bool kLine = false)
    {
        return CommodityVO{QStringLiteral("T1"), QLatin1String(hq), QStringLiteral("AU"), QLatin1String(mode), kLine};
    }
};

TEST_F(CommodityDetailFacadeTest, TheQuotationMarketComesFromTheRequestOrTheMarketRecords)
{
    // With the connection already up the facade has nothing to wait for. Otherwise it would sleep
    // on a clock that this test never advances.
    memory()->isConnectSuccessful = true;
    // In the second row the backup list turns mode 4 into market 31, and the current mode becomes
    // 3, the one hqi pairs with that market. The third row makes the same request through the
    // other call and gets 32 with mode 4. In the first row the mode 9 is in neither list, yet it
    // is kept, because the request names its quotation market itself.
    const struct {
        const char* name;
        CommodityVO vo;
        bool onHqi;
        const char* market;
        const char* mode;
    } rows[] = {
        {"a known quotation market: direct", request("31", "9", true), false, "31", "9"},
        {"no quotation market: the backup entry of the mode", request("", "4"), false, "31", "3"},
        {"the twin reads hqi instead", request("", "4"), true, "32", "4"},
    };
    QuotationCommunicate facade;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The caller owns the returned screen, and holding it here destroys it before the next row
        // opens another.
        std::unique_ptr<ViewController> made(row.onHqi ? facade.getTime_KLineViewWithHQModelID(row.vo)
                                                       : facade.getTimeLineView(row.vo));
        ASSERT_TRUE(made);
        EXPECT_TRUE(qobject_cast<Quotation_CommodityDetailVC*>(made.get()));
        EXPECT_EQ(memory()->curCommodityInfo(), Quotation_CommodityInfo(QLatin1String(row.market), QStringLiteral("AU")));
        EXPECT_EQ(memory()->curMarketID(), QLatin1String(row.market));
        EXPECT_EQ(memory()->curTradeModeID(), QLatin1String(row.mode));
        EXPECT_EQ(memory()->kLine, row.vo.kLine);
        EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
    }
}

TEST_F(CommodityDetailFacadeTest, AMarketWithoutQuotationAlertsAndClearsTheDetailSettings)
{
    memory()->isConnectSuccessful = true;
    QuotationCommunicate facade;
    facade.setDetailTitle(QStringLiteral("标题"));
    facade.setDetailShareBtn(true);
    facade.setDetailBuyBtn(true, QStringLiteral("买"));
    // Mode 1 appears in neither list of T1, so no quotation market can be found.
    EXPECT_EQ(facade.getTimeLineView(request("", "1")), nullptr);
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), text("quotationYetOpen"));
    // The settings were meant for the detail that did not open. If they stayed, the next one to
    // open would take them over.
    EXPECT_TRUE(memory()->titleString.isNull());
    EXPECT_FALSE(memory()->shareHidden);
    EXPECT_FALSE(memory()->buyBottomBtn);
}

TEST_F(CommodityDetailFacadeTest, TheWaitForTheConnectionKeepsServingTheGuiThread)
{
    // A receive thread waits on a blocking repaint while the facade waits for the
    // connection, which comes up once that repaint was served, at the fifteenth poll or
    // later. The clock never stops moving: the wait sleeps on it between its turns.
    QuotationCommunicate::setConnectionWaitSteps(1000);
    std::atomic<bool> served{false};
    // MainQueue::sync blocks this thread until the GUI thread runs the lambda, so served can turn
    // true during the call only if the facade's wait keeps the queue moving.
    std::thread receive([&] { MainQueue::sync([&] { served = true; }); });
    std::atomic<bool> done{false};
    std::thread ticker([&] {
        qint64 advanced = 0;
        while (!done) {
            if (!clock->waitForSleepers(1, 50)) continue;
            clock->advance(10);
            advanced += 10;
            // Time alone is not enough: the connection also waits for served, which may come later
            // than 1450 ms on the clock. The 1000 steps allowed above leave room for that.
            if (advanced >= 1450 && served) memory()->isConnectSuccessful = true;
        }
    });
    bool servedDuringWait = false;
    std::unique_ptr<ViewController> made(QuotationCommunicate().getTimeLineView(request("31", "3")));
    // Taken before the pumpUntil below, which would serve the lambda itself and hide a wait that
    // had blocked the queue.
    servedDuringWait = served;
    done = true;
    ticker.join();
    ASSERT_TRUE(pumpUntil([&] { return served.load(); }));
    // Joined after served is known to be true. Joining earlier could hang, as the GUI thread is
    // the one that has to run the lambda.
    receive.join();
    EXPECT_TRUE(servedDuringWait);
    EXPECT_TRUE(made);
    EXPECT_TRUE(AlertController::presentedAlerts().isEmpty()) << "a connection within the polls opens without an alert";
}

TEST_F(CommodityDetailFacadeTest, NoConnectionAlertsAndAnswersNone)
{
    QuotationCommunicate::setConnectionWaitSteps(3);
    // The connection never comes up here, so the three steps must run out. They sleep on the test
    // clock, which another thread therefore has to advance during the call.
    ViewController* made = whileTheClockRuns([&] { return QuotationCommunicate().getTimeLineView(request("31", "3")); });
    EXPECT_EQ(made, nullptr);
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("行情市场连接失败,请稍候再试!"));
}

TEST_F(CommodityDetailFacadeTest, AskedFromAWorkerTheScreenIsBuiltOnTheGuiThread)
{
    memory()->isConnectSuccessful = true;
    std::atomic<ViewController*> made{nullptr};
    std::atomic<bool> done{false};
    std::thread trading([&] {
        made = QuotationCommunicate().getTimeLineView(request("31", "3"));
        done = true;
    });
    // The event loop has to run while the worker is inside the facade, since the screen is built
    // on this thread. Joining straight away would leave both threads waiting.
    ASSERT_TRUE(pumpUntil([&] { return done.load(); }));
    trading.join();
    // This local hides the fixture's member of the same name. It owns the screen, and the member
    // stays null for TearDown.
    std::unique_ptr<ViewController> screen(made.load());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->thread(), QThread::currentThread());
}

} // namespace
