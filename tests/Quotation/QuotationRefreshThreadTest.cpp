// The page refresh threads on the manual clock: when the first ask comes, how often the
// next ones come, where they run, what a negative interval, a stop, a released page and
// a failing ask do.
#include "QuotationTestSupport.h"
#include "Quotation/Thread/Quotation_AskDataThread.h"

#include "platform/MainQueue.h"
#include "support/StepClock.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

using namespace qorv;
using namespace qorv::test;

namespace {

class CountingPage : public QObject, public Quotation_RefreshPage {
public:
    void askForDataOnTimer() override
    {
        onGuiThread = MainQueue::isMainThread();
        const int n = ++timerAsks;
        if (n <= failFirst) throw std::runtime_error("no connection");
    }
    void askForDataOnce() override { ++onceAsks; }
    int currentPage() const override { return 2; }
    void setCurrentPage(int page) override
    {
        ++reselections;
        reselected = page;
    }
    std::atomic<int> timerAsks{0};
    std::atomic<int> onceAsks{0};
    std::atomic<int> reselections{0};
    std::atomic<int> reselected{0};
    std::atomic<bool> onGuiThread{false};
    int failFirst = 0;
};

class QuotationRefreshThreadTest : public QuotationFixture {
protected:
    // Moves the clock on by ms once the thread sleeps on it, then runs the GUI thread
    // until the page has been asked `asks` times in all. A step that does not reach the
    // thread's wake-up cannot make it ask, so "no new ask" is checked without waiting.
    void step(qint64 ms, const CountingPage& page, int asks)
    {
        ASSERT_TRUE(clock->waitForSleepers(1));
        clock->advance(ms);
        EXPECT_TRUE(pumpUntil([&] { return page.timerAsks.load() >= asks; }));
        EXPECT_EQ(page.timerAsks.load(), asks);
        // The thread goes back to sleep after its ask.
        pumpUntil([&] { return clock->sleepers() == 1; });
    }
};

TEST_F(QuotationRefreshThreadTest, EachKindAsksAtItsIntervalOnItsThread)
{
    struct Case {
        Quotation_RefreshKind kind;
        const char* name;
        qint64 userSeconds;
        qint64 expectedMs;
        bool onGui;
    };
    const Case cases[] = {
        {Quotation_RefreshKind::ChartPage, "Quotation_AskDataThread", 0, 3000, false},
        {Quotation_RefreshKind::IssueList, "Quotation_IssueAskDataThread", 0, 3000, true},
        {Quotation_RefreshKind::QuoteList, "Quotation_QuoteAskDataThread", 10, 10000, true},
        {Quotation_RefreshKind::TimeBargainList, "Quotation_TimeBargainAskDataThread", 5, 5000, true},
        {Quotation_RefreshKind::MyIssueList, "Quotation_MycommodityIssueAskDataThread", 0, 3000, false},
        {Quotation_RefreshKind::MyQuoteList, "Quotation_MycommodityQuoteAskDataThread", 7, 7000, false},
        {Quotation_RefreshKind::MyTimebargainList, "Quotation_MyCommodityTimebargainAskDataThread", 0, 3000, false},
        // The ranking screen ignores the user's interval.
        {Quotation_RefreshKind::MarketSort, "Quotation_MarketSortAskDataThread", 10, 3000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        memory()->askforDataTimeSpace = c.userSeconds;
        CountingPage page;
        Quotation_RefreshThread thread(c.kind, &page, clock);
        EXPECT_EQ(thread.objectName(), QLatin1String(c.name));
        thread.start();
        // The first timed ask comes one interval after the start, not at once.
        step(c.expectedMs - 1, page, 0);
        step(1, page, 1);
        EXPECT_EQ(page.onGuiThread.load(), c.onGui);
        step(c.expectedMs, page, 2);
        // Only the chart page asks once at the start.
        EXPECT_EQ(page.onceAsks.load(), c.kind == Quotation_RefreshKind::ChartPage ? 1 : 0);
        thread.stopAndWait();
    }
}

TEST_F(QuotationRefreshThreadTest, ManualRefreshOnAChartPageAsksOnceAndEnds)
{
    memory()->askforDataTimeSpace = -1;
    CountingPage page;
    Quotation_AskDataThread thread(&page, clock);
    thread.start();
    ASSERT_TRUE(thread.wait(5000));
    EXPECT_EQ(page.onceAsks.load(), 1);
    EXPECT_EQ(page.reselections.load(), 1);
    EXPECT_EQ(page.reselected.load(), 2);   // its own current page
    EXPECT_EQ(page.timerAsks.load(), 0);
}

TEST_F(QuotationRefreshThreadTest, AStopDuringTheSleepEndsTheThreadWithoutAnAsk)
{
    memory()->askforDataTimeSpace = 15;
    CountingPage page;
    Quotation_MyCommodityQuoteAskDataThread thread(&page, clock);
    thread.start();
    ASSERT_TRUE(clock->waitForSleepers(1));
    clock->advance(5000);
    thread.pleaseStop();
    clock->advance(10000);
    ASSERT_TRUE(thread.wait(5000));
    EXPECT_EQ(page.timerAsks.load(), 0);
}

TEST_F(QuotationRefreshThreadTest, AReleasedPageGetsNoAskAndTheThreadKeepsPolling)
{
    memory()->askforDataTimeSpace = 0;
    for (Quotation_RefreshKind kind : {Quotation_RefreshKind::ChartPage, Quotation_RefreshKind::QuoteList}) {
        auto page = std::make_unique<CountingPage>();
        Quotation_RefreshThread thread(kind, page.get(), clock);
        thread.start();
        step(3000, *page, 1);
        page.reset();
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(clock->waitForSleepers(1));
            clock->advance(3000);
            pumpFor(5);
        }
        EXPECT_TRUE(clock->waitForSleepers(1));
        EXPECT_TRUE(thread.isRunning());
        thread.stopAndWait();
    }
}

TEST_F(QuotationRefreshThreadTest, AFailingAskOfAChartPageIsDroppedAndTheNextComesAnIntervalLater)
{
    memory()->askforDataTimeSpace = 0;
    CountingPage page;
    page.failFirst = 1;
    Quotation_AskDataThread thread(&page, clock);
    thread.start();
    step(3000, page, 1);
    step(2999, page, 1);
    step(1, page, 2);
    EXPECT_TRUE(thread.isRunning());
    thread.stopAndWait();
}

TEST_F(QuotationRefreshThreadTest, AListPageClosedWhileItsAskIsOnItsWayToTheGuiThreadGetsNone)
{
    // The page records its asks outside itself: once closed, it cannot be read.
    struct ReportingPage : CountingPage {
        explicit ReportingPage(std::atomic<int>* asked) : asked(asked) {}
        void askForDataOnTimer() override
        {
            ++*asked;
            CountingPage::askForDataOnTimer();
        }
        std::atomic<int>* asked;
    };
    memory()->askforDataTimeSpace = 0;
    auto steps = std::make_shared<StepClock>();
    std::atomic<int> asked{0};
    auto page = std::make_unique<ReportingPage>(&asked);
    Quotation_RefreshThread thread(Quotation_RefreshKind::IssueList, page.get(), steps);
    thread.start();
    // The thread has handed its ask to the GUI thread and sleeps again; the GUI thread
    // has not run it yet when the page closes.
    ASSERT_TRUE(steps->step(3000));
    page.reset();
    auto marker = std::make_shared<std::atomic<bool>>(false);
    MainQueue::post([marker] { marker->store(true); });
    ASSERT_TRUE(pumpUntil([&] { return marker->load(); }));
    EXPECT_EQ(asked.load(), 0);
    EXPECT_TRUE(thread.isRunning());
    thread.stopAndWait();
}

} // namespace
