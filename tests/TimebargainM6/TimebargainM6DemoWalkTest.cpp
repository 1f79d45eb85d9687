// Time-bargain M6 against the built demo exchange serving its own (M6) market, walked as
// trade management walks it: demo001 logs on at the time-bargain servlet, each main key of
// the card opens the main frame at its page, and the market's next trade day restarts the
// module's memory on that day. The M3 generation of the same mode answers at the same
// path on an M3 market; on this one the M6 protocols must still hold.
//
// The system-time poller asks every 30 ticks of the clock; the walk drives the clock.
#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "M6TradeTemplate/M6Trade_SystemTimeThread.h"
#include "M6TradeTemplate/M6Trade_TitleTabFrameVC.h"
#include "TimebargainM6/TimebargainM6_Classes.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"
#include "support/DemoControl.h"
#include "support/DemoWalk.h"
#include "support/RecordingHost.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class TimebargainM6DemoWalkTest : public DemoWalkTest {
protected:
    void SetUp() override
    {
        DemoWalkTest::SetUp();
        // Before the module starts: its pollers sleep on this clock.
        Clock::setCurrent(clock);
        ASSERT_TRUE(startDemo());
        TimebargainM6_TradeInterface::registerScreens();
        url = servlet("timebargain-frontend-trade");
    }
    void logoutModules() override { TimebargainM6_TradeInterface().logout(); }

    std::optional<TraderVO> logon() const
    {
        return demoTrader(url, QStringLiteral("3086"), QStringLiteral("千瓦演示交易中心"), QStringLiteral("4"));
    }
    // Moves the clock until done() holds, at most two polls on.
    bool tickUntil(const std::function<bool()>& done) { return clock->tickUntil(done, 2 * M6Trade_SystemTimeThread::kTicksPerRequest + 5); }

    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    QString url;
    RecordingHost host;
    TimebargainM6_TradeInterface entry;
};

} // namespace

TEST_F(TimebargainM6DemoWalkTest, MainKeysOpenTheirPagesAndTheNextTradeDayRestartsTheMemory)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on";

    const int pages = int(timebargainM6Profile().mainPages.size());
    ASSERT_GT(pages, 1);
    for (int key = 0; key < pages; ++key) {
        SCOPED_TRACE(key);
        ViewController* opened =
            runOnWorker([&] { return entry.gotoMainViewByTraderVO(*trader, url, quint64(key), &host); });
        auto* frame = qobject_cast<M6Trade_TitleTabFrameVC*>(opened);
        ASSERT_TRUE(frame) << alerts().join(u' ').toStdString();
        window->setRootViewController(new NavigationController(frame));
        settle();
        EXPECT_EQ(frame->currentPage(), key);
        EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
    }

    const auto memory = M6Trade_MemoryData::existingFor(timebargainM6Profile());
    ASSERT_TRUE(memory);
    const QString firstDay = memory->curTradeDay();
    ASSERT_FALSE(firstDay.isEmpty());
    const auto firstPoller = memory->systemTimeThread();
    ASSERT_TRUE(firstPoller);
    EXPECT_FALSE(memory->snapshot(M6Trade_MemoryData::kCommodityInfoArray)->isEmpty());

    const QString nextDay = demoNextTradeDay(url);
    ASSERT_FALSE(nextDay.isEmpty());
    ASSERT_NE(nextDay, firstDay);
    ASSERT_TRUE(tickUntil([&] {
        const auto poller = memory->systemTimeThread();
        return memory->curTradeDay() == nextDay && poller && poller != firstPoller && poller->isRunning();
    })) << "memory on " << memory->curTradeDay().toStdString() << ", same poller "
         << (memory->systemTimeThread() == firstPoller);
    EXPECT_EQ(memory->session()->traderID, QStringLiteral("demo001")) << "the trader's session carries over";
    EXPECT_FALSE(memory->snapshot(M6Trade_MemoryData::kCommodityInfoArray)->isEmpty());
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
    EXPECT_TRUE(host.received().isEmpty()) << host.received().join(u' ').toStdString();
}
