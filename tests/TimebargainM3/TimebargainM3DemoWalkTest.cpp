// Time-bargain M3 against the built demo exchange serving an M3 market, walked as trade
// management walks it: demo001 logs on at the market's time-bargain servlet, the card opens
// the main trade frame at its withdraw page, and the heartbeat follows the market: a
// broadcast posted to the market slides in as a banner at the next beat, and the market's
// next trade day restarts the module's memory on that day (yesterday's resting order gone
// from the withdraw page, the day's files named for the new day, a new heartbeat).
//
// The heartbeat beats every 30 ticks of the clock; the walk drives the clock itself, so a
// beat costs no real seconds.
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "M3TradeTemplate/Queries/M3Trade_CardQueryVC.h"
#include "TimebargainM3/TimebargainM3_Classes.h"
#include "TimebargainM3/TimebargainM3_Records.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/LocalNotifier.h"
#include "platform/ui/NavigationController.h"
#include "support/DemoControl.h"
#include "support/DemoWalk.h"
#include "support/FigureSweep.h"
#include "support/RecordingHost.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <QFileInfo>

#include <gtest/gtest.h>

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
        ASSERT_TRUE(startDemo(3600000, QStringList{QStringLiteral("--generation"), QStringLiteral("m3")} + demoArguments()));
        Timebargain_TradeInterface::registerScreens();
        url = servlet("timebargain-frontend-trade");
    }
    void logoutModules() override { Timebargain_TradeInterface().logout(); }
    void releaseAfterLogout() override { LocalNotifier::instance().reset(); }
    virtual QStringList demoArguments() const { return {}; }

    std::optional<TraderVO> logon() const
    {
        return demoTrader(url, QStringLiteral("3086"), QStringLiteral("千瓦演示交易中心"), QStringLiteral("4"));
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
        const auto reply = runOnWorker([&] { return transport.awaitAction<YR_TimebargainOrderSubmitResponseVO>(std::make_shared<const YR_TimebargainOrderSubmitRequsetVO>(request)); });
        return reply.ok() && reply->result && reply->result->retCode() == 0;
    }
    // demo001 logs on and leaves a buy of gold resting; the card's withdraw key (2) then
    // opens the main frame at the withdraw page, shown in a navigation controller. nullptr
    // when any step failed.
    M3Trade_MainTradeVC* openWithdrawPageOverARestingBuy()
    {
        const std::optional<TraderVO> trader = logon();
        if (!trader || !placeRestingBuy(*trader)) return nullptr;
        ViewController* opened = runOnWorker([&] { return entry.gotoMainTradeViewByTraderVO(*trader, url, 2, &host); });
        auto* frame = qobject_cast<M3Trade_MainTradeVC*>(opened);
        if (!frame) return nullptr;
        window->setRootViewController(new NavigationController(frame));
        settle();
        return frame;
    }
    // Moves the clock until done() holds, at most two polls on.
    bool tickUntil(const std::function<bool()>& done) { return clock->tickUntil(done, 2 * M3Trade_MemoryData::kHeartbeatTicks + 5); }
    static bool listsRestingGold(const M3Trade_OrderCancelVC* page)
    {
        for (const M3WithdrawRow& row : page->dataArray())
            if (row.commodityID == kGold && row.price.toDouble() == kRestingPrice.toDouble()) return true;
        return false;
    }
    // The card the withdraw page shows for the gold, whatever its figures say.
    static const M3WithdrawRow* goldCard(const M3Trade_OrderCancelVC* page)
    {
        for (const M3WithdrawRow& row : page->dataArray())
            if (row.commodityID == kGold) return &row;
        return nullptr;
    }

    // openWithdrawPageOverARestingBuy's withdraw page once it lists the gold; null when it
    // does not.
    M3Trade_OrderCancelVC* withdrawPageListingGold(NavigationController** shownIn)
    {
        auto* frame = openWithdrawPageOverARestingBuy();
        if (!frame || !frame->navigationController()) return nullptr;
        *shownIn = frame->navigationController();
        auto* withdraw = qobject_cast<M3Trade_OrderCancelVC*>(frame->pageController(2));
        if (!withdraw || !pumpUntil([&] { return goldCard(withdraw) != nullptr; }, 10000)) return nullptr;
        return withdraw;
    }
    // The order query pushed on nav: its first card once it lists one.
    std::optional<CardRow> firstOrderQueryRow(NavigationController* nav)
    {
        auto* orders = new M3Trade_OrderQueryVC(timebargainM3Profile());
        nav->pushViewController(orders, false);
        settle();
        if (!pumpUntil([&] { return !orders->cardList().rows().isEmpty(); }, 10000)) return std::nullopt;
        return orders->cardList().rows().first();
    }

    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    QString url;
    RecordingHost host;
    Timebargain_TradeInterface entry;
};

} // namespace

TEST_F(TimebargainM3DemoWalkTest, BroadcastShowsAsABannerAndTheNextTradeDayRestartsTheMemory)
{
    auto* frame = openWithdrawPageOverARestingBuy();
    ASSERT_TRUE(frame) << alerts().join(u' ').toStdString();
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
    ASSERT_TRUE(demoBroadcast(url, QStringLiteral("今日15:00闭市")));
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
    const QString nextDay = demoNextTradeDay(url);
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
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
    EXPECT_TRUE(host.received().isEmpty()) << host.received().join(u' ').toStdString();

    // The new day's heartbeat goes on bringing broadcasts.
    ASSERT_TRUE(demoBroadcast(url, QStringLiteral("交割提示")));
    ASSERT_TRUE(tickUntil([] {
        for (NotificationBanner* b : NotificationBanner::banners())
            if (b->message() == QStringLiteral("交割提示\n\n")) return true;
        return false;
    })) << "no banner on the new day";
}

namespace {

// The M3 market answering every query figure as "NaN" (a broken centre).
// Or as a word that looks like a number ("十二点五"): figures that do not read either way.
class TimebargainM3UnreadableFiguresWalkTest : public TimebargainM3DemoWalkTest,
                                                  public ::testing::WithParamInterface<const char*> {
protected:
    QStringList demoArguments() const override { return {QString::fromLatin1(GetParam())}; }
};

} // namespace

// demo001 leaves a buy of gold resting; with every figure of the answers unreadable, the
// withdraw card and the order query's card still name the gold by its code and name (its
// code is no figure), their figures show "--", and nothing reads "nan" or "inf".
TEST_P(TimebargainM3UnreadableFiguresWalkTest, WithdrawAndOrderQueryCardsKeepTheCommodityAndShowUnknownFigures)
{
    NavigationController* nav = nullptr;
    auto* withdraw = withdrawPageListingGold(&nav);
    ASSERT_TRUE(withdraw) << "the resting order is listed; " << alerts().join(u' ').toStdString();
    const M3WithdrawRow card = *goldCard(withdraw);
    EXPECT_NE(card.commodityName, QStringLiteral("NaN"));
    EXPECT_FALSE(card.orderNumber.contains(QStringLiteral("NaN")));
    EXPECT_EQ(card.price, QStringLiteral("--"));
    EXPECT_EQ(card.quantity, QStringLiteral("--"));
    EXPECT_EQ(card.balance, QStringLiteral("--"));
    EXPECT_EQ(unreadableFiguresShown(window.get()).join(QStringLiteral(" | ")).toStdString(), std::string());

    const std::optional<CardRow> listed = firstOrderQueryRow(nav);
    ASSERT_TRUE(listed) << "the order is listed";
    const CardRow row = *listed;
    EXPECT_EQ(row.text(QStringLiteral("commodityID")), kGold);
    EXPECT_EQ(row.text(QStringLiteral("commodityName")), card.commodityName) << "named as the withdraw page names it";
    for (const char* figure : {"price", "quantity", "balance"})
        EXPECT_EQ(row.text(QLatin1String(figure)), QStringLiteral("--")) << figure;
    EXPECT_EQ(unreadableFiguresShown(window.get()).join(QStringLiteral(" | ")).toStdString(), std::string());
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(BrokenCentres, TimebargainM3UnreadableFiguresWalkTest,
                         ::testing::Values("--nan-figures", "--word-figures"));

namespace {

// The M3 market writing its quantities with extra zeros, as a centre counting in smaller
// units: a resting buy of 2 comes back as 200000, or with 19 digits.
struct LargeQuantities {
    const char* zeros;
    const char* shown;
};

class TimebargainM3LargeQuantitiesWalkTest : public TimebargainM3DemoWalkTest,
                                             public ::testing::WithParamInterface<LargeQuantities> {
protected:
    QStringList demoArguments() const override
    {
        return {QStringLiteral("--quantity-zeros"), QLatin1String(GetParam().zeros)};
    }
};

} // namespace

// demo001 leaves a buy of gold resting, which the centre writes 200000 (or with 19 digits):
// the withdraw card and the order query's card show its quantity and balance from their
// own digits, alike, never "2e+05".
TEST_P(TimebargainM3LargeQuantitiesWalkTest, WithdrawAndOrderQueryCardsWriteTheQuantityFromItsDigits)
{
    NavigationController* nav = nullptr;
    auto* withdraw = withdrawPageListingGold(&nav);
    ASSERT_TRUE(withdraw) << "the resting order is listed; " << alerts().join(u' ').toStdString();
    const QString shown = QLatin1String(GetParam().shown);
    const M3WithdrawRow card = *goldCard(withdraw);
    EXPECT_EQ(card.quantity, shown);
    EXPECT_EQ(card.balance, shown);

    const std::optional<CardRow> row = firstOrderQueryRow(nav);
    ASSERT_TRUE(row) << "the order is listed";
    EXPECT_EQ(row->text(QStringLiteral("quantity")), shown);
    EXPECT_EQ(row->text(QStringLiteral("balance")), shown);
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(CentresCountingSmallUnits, TimebargainM3LargeQuantitiesWalkTest,
                         ::testing::Values(LargeQuantities{"5", "200000"}, LargeQuantities{"18", "2000000000000000000"}));
