// Time-bargain M3 against the built demo exchange serving an M3 market, walked as trade
// management walks it: demo001 logs on at the market's time-bargain servlet, the card opens
// the main trade frame at its withdraw page, and the heartbeat follows the market: a
// broadcast posted to the market slides in as a banner at the next beat, and the market's
// next trade day restarts the module's memory on that day (yesterday's resting order gone
// from the withdraw page, the day's files named for the new day, a new heartbeat).
//
// The heartbeat beats every 30 ticks of the clock; the walk drives the clock itself, so a
// beat costs no real seconds.
#include "HttpTrade/Record.h"
#include "HttpTrade/RequestVO.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "TimebargainM3/TimebargainM3_Classes.h"
#include "TimebargainM3/TimebargainM3_Records.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/LocalNotifier.h"
#include "platform/ui/NavigationController.h"
#include "support/DemoWalk.h"
#include "support/RecordingHost.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <QFileInfo>

#include <gtest/gtest.h>

// The demo exchange's control requests, posted without a session: "demo_broadcast" (BC)
// and "demo_next_trade_day", whose reply names the new day (TD).
namespace qorv {
class TimebargainM3Walk_ControlResultVO : public ResponseResultVO {
    QORV_RECORD(TimebargainM3Walk_ControlResultVO, ResponseResultVO)
public:
    QString tradeDay;
};
class TimebargainM3Walk_ControlResponseVO : public ResponseVO {
    QORV_RECORD(TimebargainM3Walk_ControlResponseVO, ResponseVO)
public:
    std::shared_ptr<TimebargainM3Walk_ControlResultVO> result;
};
class TimebargainM3Walk_ControlRequestVO : public RequestVO {
    QORV_RECORD(TimebargainM3Walk_ControlRequestVO, RequestVO)
public:
    QString protocol, text;
    QString getProtocolName() const override { return protocol; }
    std::shared_ptr<ResponseVO> getResponseVO() const override
    {
        return std::make_shared<TimebargainM3Walk_ControlResponseVO>();
    }
};
QORV_FIELDS(TimebargainM3Walk_ControlResultVO, QORV_S("TD", tradeDay))
QORV_FIELDS(TimebargainM3Walk_ControlResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(TimebargainM3Walk_ControlRequestVO, QORV_S("BC", text))
} // namespace qorv

using namespace qorv;
using namespace qorv::test;

namespace {

const QString kGold = QStringLiteral("410001");
// Far below the gold's price (452.30), inside its limits: the order rests.
const QString kRestingPrice = QStringLiteral("420.00");

class TimebargainM3DemoWalkTest : public DemoWalkTest {
protected:
    void SetUp() override
    {
        DemoWalkTest::SetUp();
        // Before the module starts: its heartbeat and pollers sleep on this clock.
        Clock::setCurrent(clock);
        // Prices stand still: the resting order must not fill while the walk runs.
        ASSERT_TRUE(startDemo(3600000, {QStringLiteral("--generation"), QStringLiteral("m3")}));
        Timebargain_TradeInterface::registerScreens();
        url = servlet("timebargain-frontend-trade");
    }
    void logoutModules() override { Timebargain_TradeInterface().logout(); }
    void releaseAfterLogout() override { LocalNotifier::instance().reset(); }

    std::optional<TraderVO> logon() const
    {
        return demoTrader(url, QStringLiteral("3086"), QStringLiteral("千瓦演示交易中心"), QStringLiteral("4"));
    }
    // A control request of the demo market; its result, or null when it was refused.
    std::shared_ptr<TimebargainM3Walk_ControlResultVO> control(const char* protocol, const QString& text = {})
    {
        HttpTrade transport(url);
        TimebargainM3Walk_ControlRequestVO request;
        request.protocol = QLatin1String(protocol);
        request.text = text;
        const auto reply = transport.sendSync<TimebargainM3Walk_ControlResponseVO>(&request);
        if (!reply.ok() || !reply->result || reply->result->retCode() != 0) return nullptr;
        return reply->result;
    }
    // A buy of the gold that rests in the market's book.
    bool placeRestingBuy(const TraderVO& trader)
    {
        HttpTrade transport(url);
        YR_TimebargainOrderSubmitRequsetVO request;
        request.userID = trader.traderID;
        request.sessionID = trader.sessionID;
        request.bsFlag = QStringLiteral("1");
        request.commodityID = kGold;
        request.orderPrice = kRestingPrice;
        request.orderQuantitiy = QStringLiteral("2");
        request.orderType = QStringLiteral("1");
        const auto reply = transport.sendSync<YR_TimebargainOrderSubmitResponseVO>(&request);
        return reply.ok() && reply->result && reply->result->retCode() == 0;
    }
    // Moves the clock a second at a time until done() holds (the heartbeat beats every 30
    // ticks; other pollers of the module sleep on the same clock), at most two beats on.
    bool tickUntil(const std::function<bool()>& done)
    {
        for (int tick = 0; tick < 2 * M3Trade_MemoryData::kHeartbeatTicks + 5; ++tick) {
            if (pumpUntil(done, 20)) return true;
            clock->step();
        }
        return pumpUntil(done, 5000);
    }
    static bool listsRestingGold(const M3Trade_OrderCancelVC* page)
    {
        for (const M3WithdrawRow& row : page->dataArray())
            if (row.commodityID == kGold && row.price.toDouble() == kRestingPrice.toDouble()) return true;
        return false;
    }
    static QString alerts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->message();
        return out.join(QLatin1Char(' '));
    }

    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    QString url;
    RecordingHost host;
    Timebargain_TradeInterface entry;
};

} // namespace

TEST_F(TimebargainM3DemoWalkTest, BroadcastShowsAsABannerAndTheNextTradeDayRestartsTheMemory)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on";
    ASSERT_TRUE(placeRestingBuy(*trader));

    // The card's withdraw key (2) opens the main frame at the withdraw page.
    ViewController* opened =
        runOnWorker([&] { return entry.gotoMainTradeViewByTraderVO(*trader, url, 2, &host); });
    auto* frame = qobject_cast<M3Trade_MainTradeVC*>(opened);
    ASSERT_TRUE(frame) << alerts().toStdString();
    window->setRootViewController(new NavigationController(frame));
    settle();
    ASSERT_EQ(frame->currentPage(), 2);
    auto* withdraw = qobject_cast<M3Trade_OrderCancelVC*>(frame->pageController(2));
    ASSERT_TRUE(withdraw);
    ASSERT_TRUE(pumpUntil([&] { return listsRestingGold(withdraw); }, 10000)) << "the resting order is listed";

    const auto memory = M3Trade_MemoryData::existingFor(timebargainM3Profile());
    ASSERT_TRUE(memory);
    const QString firstDay = memory->curTradeDay();
    ASSERT_FALSE(firstDay.isEmpty());
    const QString firstOrderFile = memory->bufferPath(M3Trade_MemoryData::Buffer::Order);
    ASSERT_TRUE(firstOrderFile.contains(firstDay)) << firstOrderFile.toStdString();
    const std::shared_ptr<TradeHeartbeat> firstHeartbeat = memory->heartbeat();
    ASSERT_TRUE(firstHeartbeat && firstHeartbeat->isRunning());

    // A broadcast of the market comes with the next beat, as a banner titled by the
    // module; the log-on's beat has already taken the broadcasts before it.
    ASSERT_TRUE(control("demo_broadcast", QStringLiteral("今日15:00闭市")));
    const auto bannerShown = [] {
        const QList<NotificationBanner*> banners = NotificationBanner::banners();
        return !banners.isEmpty() && banners.first()->isShowing();
    };
    ASSERT_TRUE(tickUntil(bannerShown)) << "no banner";
    NotificationBanner* banner = NotificationBanner::banners().first();
    EXPECT_EQ(banner->title(), QStringLiteral("交易所公告"));
    EXPECT_EQ(banner->message(), QStringLiteral("今日15:00闭市\n\n"));
    EXPECT_EQ(NotificationBanner::banners().size(), 1) << "one banner per beat";
    banner->dismiss();

    // The market's next trade day: the next beat restarts the memory on that day.
    const auto moved = control("demo_next_trade_day");
    ASSERT_TRUE(moved);
    const QString nextDay = moved->tradeDay;
    ASSERT_FALSE(nextDay.isEmpty());
    ASSERT_NE(nextDay, firstDay);
    ASSERT_TRUE(tickUntil([&] {
        const auto beat = memory->heartbeat();
        return memory->curTradeDay() == nextDay && beat && beat != firstHeartbeat && beat->isRunning();
    })) << "memory on " << memory->curTradeDay().toStdString() << ", same heartbeat "
         << (memory->heartbeat() == firstHeartbeat);
    EXPECT_FALSE(firstHeartbeat->isRunning()) << "the old day's heartbeat stops";
    const QString nextOrderFile = memory->bufferPath(M3Trade_MemoryData::Buffer::Order);
    EXPECT_TRUE(nextOrderFile.contains(nextDay)) << nextOrderFile.toStdString();
    EXPECT_EQ(QFileInfo(nextOrderFile).path(), QFileInfo(firstOrderFile).path());
    EXPECT_EQ(memory->session()->traderID, QStringLiteral("demo001")) << "the trader's session carries over";
    EXPECT_FALSE(memory->snapshot(M3Trade_MemoryData::kCommodityInfoArray)->isEmpty());

    // Yesterday's resting order lapsed at the close: the withdraw page asks again on the
    // new day and no longer lists it.
    withdraw->queryOrderData();
    ASSERT_TRUE(pumpUntil([&] { return !listsRestingGold(withdraw); }, 10000)) << "the lapsed order stays listed";
    EXPECT_TRUE(alerts().isEmpty()) << alerts().toStdString();
    EXPECT_TRUE(host.received().isEmpty()) << host.received().join(u' ').toStdString();

    // The new day's heartbeat goes on bringing broadcasts.
    ASSERT_TRUE(control("demo_broadcast", QStringLiteral("交割提示")));
    ASSERT_TRUE(tickUntil([] {
        for (NotificationBanner* b : NotificationBanner::banners())
            if (b->message() == QStringLiteral("交割提示\n\n")) return true;
        return false;
    })) << "no banner on the new day";
}
