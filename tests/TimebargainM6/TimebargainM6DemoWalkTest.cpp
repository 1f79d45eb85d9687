// Time-bargain M6 against the built demo exchange serving its own (M6) market, walked as
// trade management walks it: demo001 logs on at the time-bargain servlet, each main key of
// the card opens the main frame at its page, and the market's next trade day restarts the
// module's memory on that day. The M3 generation of the same mode answers at the same
// path on an M3 market; on this one the M6 protocols must still hold.
//
// The system-time poller asks every 30 ticks of the clock; the walk drives the clock.
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"
#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "M6TradeTemplate/M6Trade_SystemTimeThread.h"
#include "M6TradeTemplate/M6Trade_TitleTabFrameVC.h"
#include "M6TradeTemplate/Queries/M6Trade_CardQueryVC.h"
#include "M6TradeTemplate/Queries/M6Trade_HoldingVCs.h"
#include "M6TradeTemplate/Queries/M6Trade_WithdrawOrderVC.h"
#include "TradeKit/NoDataView.h"
#include "TradeKit/OrderFormCell.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_QuickOrderVC.h"
#include "TimebargainM6/TimebargainM6_Classes.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "platform/ui/NavigationController.h"
#include "support/DemoControl.h"
#include "support/DemoWalk.h"
#include "support/FigureSweep.h"
#include "support/RecordingHost.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// An order placed at the demo as another screen of the trader would place it; written from
// the demo's protocol, not borrowed from the module.
class WalkOrderResponseVO : public ResponseVO {
    QORV_RECORD(WalkOrderResponseVO, ResponseVO)
public:
    std::shared_ptr<ResponseResultVO> result;
};
class WalkOrderRequestVO : public RequestVO {
    QORV_RECORD(WalkOrderRequestVO, RequestVO)
    QORV_ACTION("order", WalkOrderResponseVO)
public:
    QString userID, sessionID, commodityID, side, openClose, price, quantity;
};
QORV_FIELDS(WalkOrderResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(WalkOrderRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_S("COI", commodityID),
            QORV_S("BS", side), QORV_S("OC", openClose), QORV_S("OP", price), QORV_S("OQ", quantity))

bool buyTwoLotsOfGold(const QString& url, const QString& session, const char* price = "452.35")
{
    WalkOrderRequestVO order;
    order.userID = QStringLiteral("demo001");
    order.sessionID = session;
    order.commodityID = QStringLiteral("410001");
    order.side = order.openClose = QStringLiteral("1");
    order.price = QLatin1String(price);
    order.quantity = QStringLiteral("2");
    HttpTrade transport(url);
    const auto reply = runOnWorker([&] { return transport.awaitAction<WalkOrderResponseVO>(std::make_shared<const WalkOrderRequestVO>(order)); });
    return reply.ok() && reply->result && reply->result->retCode() == 0;
}

class TimebargainM6DemoWalkTest : public DemoWalkTest {
protected:
    void SetUp() override
    {
        DemoWalkTest::SetUp();
        // Before the module starts: its pollers sleep on this clock.
        Clock::setCurrent(clock);
        ASSERT_TRUE(startDemo(50, demoArguments()));
        TimebargainM6_TradeInterface::registerScreens();
        url = servlet("timebargain-frontend-trade");
    }
    void logoutModules() override { TimebargainM6_TradeInterface().logout(); }
    virtual QStringList demoArguments() const { return {}; }

    std::optional<TraderVO> logon() const
    {
        return demoTrader(url, QStringLiteral("3086"), QStringLiteral("千瓦演示交易中心"), QStringLiteral("4"));
    }
    // Moves the clock until done() holds, at most two polls on.
    bool tickUntil(const std::function<bool()>& done) { return clock->tickUntil(done, 2 * M6Trade_SystemTimeThread::kTicksPerRequest + 5); }
    // The card's withdraw key opens the main frame at its withdraw page, shown in a
    // navigation controller; the page once it lists one order, null when none comes.
    M6Trade_WithdrawOrderVC* withdrawPageListingOne(const TraderVO& trader, NavigationController** shownIn)
    {
        const int withdrawKey = 2;
        ViewController* opened =
            runOnWorker([&] { return entry.gotoMainViewByTraderVO(trader, url, quint64(withdrawKey), &host); });
        auto* frame = qobject_cast<M6Trade_TitleTabFrameVC*>(opened);
        if (!frame) return nullptr;
        auto* nav = new NavigationController(frame);
        *shownIn = nav;
        window->setRootViewController(nav);
        settle();
        M6Trade_WithdrawOrderVC* withdraw = nullptr;
        pumpUntil([&] {
            for (auto* page : window->findChildren<M6Trade_WithdrawOrderVC*>())
                if (page->dataArray().size() == 1) withdraw = page;
            return withdraw != nullptr;
        }, 60000);
        return withdraw;
    }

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

namespace {

// The exchange answering every query figure as "NaN" (a broken centre).
// Or as a word that looks like a number ("十二点五"): figures that do not read either way.
class TimebargainM6UnreadableFiguresWalkTest : public TimebargainM6DemoWalkTest,
                                                  public ::testing::WithParamInterface<const char*> {
protected:
    QStringList demoArguments() const override { return {QString::fromLatin1(GetParam())}; }
};

} // namespace

// demo001 buys two lots of gold; with every figure of the answers unreadable, the holdings
// page still lists the holding (no "暂无数据"), its figures "--", and neither it nor the
// buy page shows "nan" or "inf".
TEST_P(TimebargainM6UnreadableFiguresWalkTest, HoldingsAndTheBuyFormKeepTheHoldingAndShowUnknownFigures)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on";
    ASSERT_TRUE(buyTwoLotsOfGold(url, trader->sessionID));

    const int holdingsKey = 3;
    ViewController* opened =
        runOnWorker([&] { return entry.gotoMainViewByTraderVO(*trader, url, quint64(holdingsKey), &host); });
    auto* frame = qobject_cast<M6Trade_TitleTabFrameVC*>(opened);
    ASSERT_TRUE(frame) << alerts().join(u' ').toStdString();
    window->setRootViewController(new NavigationController(frame));
    settle();
    M6Trade_OrderVC* holdings = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        for (auto* page : window->findChildren<M6Trade_OrderVC*>())
            if (page->cardList().rows().size() == 1) holdings = page;
        return holdings != nullptr;
    }, 60000)) << "the held lots are listed";
    EXPECT_EQ(holdings->cardList().rows().first().value(QStringLiteral("positionQuantity")).toString(), QStringLiteral("--"));
    EXPECT_FALSE(holdings->noDataView()->isVisibleTo(holdings));
    EXPECT_EQ(unreadableFiguresShown(window.get()).join(QStringLiteral(" | ")).toStdString(), std::string());

    frame->goToTargetPageWithIndex(0);
    settle();
    OrderFormCell* form = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        for (auto* f : window->findChildren<OrderFormCell*>())
            if (f->isVisibleTo(window.get())) form = f;
        return form != nullptr;
    }, 60000)) << "the buy form is shown";
    // No last price reads, so none is filled in: the limit-up button gives one, and the
    // orderable quantity is asked for it.
    form->highestBtnClicked();
    ASSERT_TRUE(pumpUntil([&] { return form->ableLabel()->text() == QStringLiteral("--"); }, 60000))
        << "the orderable quantity is unknown, not \"" << form->ableLabel()->text().toStdString() << "\"";
    EXPECT_EQ(unreadableFiguresShown(window.get()).join(QStringLiteral(" | ")).toStdString(), std::string());
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
}

// demo001 buys two lots of gold and leaves a buy resting far below the market; with every
// figure of the answers unreadable, the withdraw page still lists the resting order and
// the deal detail the deal, their figures "--" and their commodity and numbers whole, and
// no card shows "nan" or "inf".
TEST_P(TimebargainM6UnreadableFiguresWalkTest, WithdrawCardsAndDealDetailKeepTheirRowsAndShowUnknownFigures)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on";
    ASSERT_TRUE(buyTwoLotsOfGold(url, trader->sessionID));
    // Far below the gold's price (452.30), inside its limits: the order rests.
    ASSERT_TRUE(buyTwoLotsOfGold(url, trader->sessionID, "420.00"));

    NavigationController* nav = nullptr;
    M6Trade_WithdrawOrderVC* withdraw = withdrawPageListingOne(*trader, &nav);
    ASSERT_TRUE(withdraw) << "the resting order is listed; " << alerts().join(u' ').toStdString();
    const M6Trade_CardRow& card = withdraw->dataArray().first();
    EXPECT_EQ(card.text(QStringLiteral("commodityID")), QStringLiteral("410001"));
    EXPECT_FALSE(card.text(QStringLiteral("commodityName")).isEmpty());
    EXPECT_FALSE(card.text(QStringLiteral("commodityName")).contains(QStringLiteral("NaN")));
    EXPECT_FALSE(card.text(QStringLiteral("orderNum")).contains(QStringLiteral("NaN")));
    for (const char* figure : {"price", "quantity", "noTrade"})
        EXPECT_EQ(card.text(QLatin1String(figure)), QStringLiteral("--")) << figure;
    EXPECT_EQ(unreadableFiguresShown(window.get()).join(QStringLiteral(" | ")).toStdString(), std::string());

    auto* deals = new M6Trade_DealDetailVC(timebargainM6Profile());
    nav->pushViewController(deals, false);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return !deals->cardList().rows().isEmpty(); }, 60000)) << "the deal is listed";
    const M6Trade_CardRow& deal = deals->cardList().rows().first();
    EXPECT_EQ(deal.text(QStringLiteral("commodityID")), QStringLiteral("410001"));
    EXPECT_FALSE(deal.text(QStringLiteral("dealNum")).contains(QStringLiteral("NaN")));
    for (const char* figure : {"dealPrice", "dealCount", "dealMoney", "transferPL", "transferHoldingPrice",
                               "transferValueAddedTax", "serviceFee"})
        EXPECT_EQ(deal.text(QLatin1String(figure)), QStringLiteral("--")) << figure;
    EXPECT_EQ(unreadableFiguresShown(window.get()).join(QStringLiteral(" | ")).toStdString(), std::string());
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(BrokenCentres, TimebargainM6UnreadableFiguresWalkTest,
                         ::testing::Values("--nan-figures", "--word-figures"));

namespace {

// The exchange writing its figures grouped in thousands ("5,631.00"), as a centre that
// formats them for people.
class TimebargainM6GroupedFiguresWalkTest : public TimebargainM6DemoWalkTest {
protected:
    QStringList demoArguments() const override { return {QStringLiteral("--grouped-figures")}; }
};

} // namespace

// Silver trades above 1,000: its depth shows grouped, as received. A tap on 卖一 fills the
// price field with the number (no comma the centre would refuse), and the order at it is
// accepted.
TEST_F(TimebargainM6GroupedFiguresWalkTest, ADepthTapOnSilverFillsTheNumberAndItsOrderIsAccepted)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on";
    ViewController* opened = runOnWorker([&] { return entry.gotoMainViewByTraderVO(*trader, url, quint64(0), &host); });
    auto* frame = qobject_cast<M6Trade_TitleTabFrameVC*>(opened);
    ASSERT_TRUE(frame) << alerts().join(u' ').toStdString();
    window->setRootViewController(new NavigationController(frame));
    settle();
    OrderFormCell* form = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        for (auto* f : window->findChildren<OrderFormCell*>())
            if (f->isVisibleTo(window.get()) && f->commodityPickerView()) form = f;
        return form != nullptr;
    }, 60000)) << "the buy form is shown";
    PickerView* picker = form->commodityPickerView();
    int silver = -1;
    for (int row = 0; row < form->numberOfRowsInComponent(picker, 0); ++row)
        if (form->titleForRow(picker, row, 0).startsWith(QStringLiteral("410002"))) silver = row;
    ASSERT_GE(silver, 0) << "the demo lists silver";
    form->didSelectRow(picker, silver, 0);

    TableView* depth = form->priceInfoTableView();
    const auto sellOne = [&] {
        const int rows = form->numberOfRowsInSection(depth, 0);
        if (rows == 0) return QString();
        return static_cast<Label*>(View::viewWithTag(form->cellForRowAtIndexPath(depth, {0, rows - 1}), 2))->text();
    };
    ASSERT_TRUE(tickUntil([&] { return sellOne().contains(u','); })) << "sell 1 shows \"" << sellOne().toStdString() << "\"";
    const QString shown = sellOne();
    form->depthRowTapped({0, form->numberOfRowsInSection(depth, 0) - 1});
    // The demo writes silver's levels whole ("5,638"); the field writes two decimals.
    ASSERT_FALSE(shown.contains(u'.')) << shown.toStdString();
    EXPECT_EQ(form->priceTF()->text(), QString(shown).remove(u',') + QStringLiteral(".00")) << "shown " << shown.toStdString();
    ASSERT_TRUE(pumpUntil([&] { return !form->ableLabel()->text().isEmpty() && !form->isQuantityQueryOut(); }, 60000));
    EXPECT_NE(form->ableLabel()->text(), QStringLiteral("--")) << "the quantity asked at the number reads";

    form->quantityTF()->setText(QStringLiteral("1"));
    form->submitOrderClicked();
    auto* confirmation =
        qobject_cast<UtilTradeOrderAlertViewController*>(window->rootViewController()->topPresentedViewController());
    ASSERT_TRUE(confirmation) << alerts().join(u' ').toStdString();
    confirmation->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([&] { return !alerts().isEmpty(); }, 60000));
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("委托成功")});
}

// The 闪电 panel a quotation screen embeds for silver starts on the best ask read as the
// number ("5,640" starts it on 5640.00), and its order at that price is accepted.
TEST_F(TimebargainM6GroupedFiguresWalkTest, TheQuickPanelForSilverStartsOnTheNumberAndItsOrderIsAccepted)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on";
    OneOrderVO order;
    static_cast<TraderVO&>(order) = *trader;
    order.commodityID = QStringLiteral("410002");
    order.buyOrSell = 0;
    auto* host = new ViewController;
    window->setRootViewController(host);
    settle();
    auto* panel = qobject_cast<M6Trade_QuickOrderVC*>(entry.getQuickTradeViewByTraderVO(order, url));
    ASSERT_TRUE(panel);
    host->addChildViewController(panel);
    panel->setParent(host);
    panel->setGeometry(0, 500, 390, M6Trade_QuickOrderVC::kHeight);
    panel->show();
    ASSERT_TRUE(pumpUntil([&] { return !panel->priceTF()->text().isEmpty(); }, 60000)) << alerts().join(u' ').toStdString();
    const QString price = panel->priceTF()->text();
    EXPECT_FALSE(price.contains(u',')) << price.toStdString();
    EXPECT_TRUE(price.endsWith(QStringLiteral(".00"))) << price.toStdString();
    EXPECT_GT(price.toDouble(), 1000) << price.toStdString();
    // Silver's buyers may only close unless the firm trades it directly: the panel judges the
    // buy by the firm's list, which comes on a request of its own, apart from the row.
    ASSERT_TRUE(pumpUntil([&] {
        return panel->rec() && !panel->canTradeLabel()->text().isEmpty() &&
               panel->directFirmBreedArray().contains(QStringLiteral("410002"));
    }, 60000));

    panel->quantityTF()->setText(QStringLiteral("1"));
    panel->submitBtnClicked();
    UtilTradeOrderAlertViewController* confirmation = nullptr;
    for (ViewController* child : host->childViewControllers())
        if (!confirmation) confirmation = qobject_cast<UtilTradeOrderAlertViewController*>(child->presentedViewController());
    ASSERT_TRUE(confirmation) << alerts().join(u' ').toStdString();
    confirmation->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([&] { return !alerts().isEmpty(); }, 60000));
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("委托成功")});
}

namespace {

// The exchange writing its quantities with extra zeros, as a centre counting in smaller
// units: an order of 2 lots comes back as 200000, or with 19 digits.
struct LargeQuantities {
    const char* zeros;
    const char* shown;
};

class TimebargainM6LargeQuantitiesWalkTest : public TimebargainM6DemoWalkTest,
                                             public ::testing::WithParamInterface<LargeQuantities> {
protected:
    QStringList demoArguments() const override
    {
        return {QStringLiteral("--quantity-zeros"), QLatin1String(GetParam().zeros)};
    }
};

} // namespace

// demo001 leaves a buy of two lots of gold resting; the centre writes it 200000 (or with 19
// digits): its withdraw card shows that quantity and what is untraded of it from their own
// digits, as the order query shows them, never "2e+05" or a number with its last digits
// rounded.
TEST_P(TimebargainM6LargeQuantitiesWalkTest, TheWithdrawCardWritesTheOrdersQuantityFromItsDigits)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on";
    ASSERT_TRUE(buyTwoLotsOfGold(url, trader->sessionID, "420.00")) << "far below gold's price: the order rests";
    NavigationController* nav = nullptr;
    M6Trade_WithdrawOrderVC* withdraw = withdrawPageListingOne(*trader, &nav);
    ASSERT_TRUE(withdraw) << "the resting order is listed; " << alerts().join(u' ').toStdString();
    const M6Trade_CardRow& card = withdraw->dataArray().first();
    EXPECT_EQ(card.text(QStringLiteral("quantity")), QLatin1String(GetParam().shown));
    EXPECT_EQ(card.text(QStringLiteral("noTrade")), QLatin1String(GetParam().shown));
    // What the card draws: the cell of the listed order.
    auto* cell = qobject_cast<M6Trade_WithdrawOrderCell*>(withdraw->cellForRowAtIndexPath(withdraw->orderTableView(), {0, 0}));
    ASSERT_TRUE(cell);
    const QStringList shown = [&] {
        QStringList texts;
        for (const Label* l : cell->findChildren<Label*>()) texts << l->text();
        return texts;
    }();
    EXPECT_TRUE(shown.contains(QLatin1String(GetParam().shown))) << shown.join(u'|').toStdString();
    EXPECT_FALSE(shown.join(u'|').contains(QStringLiteral("e+"))) << shown.join(u'|').toStdString();
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(CentresCountingSmallUnits, TimebargainM6LargeQuantitiesWalkTest,
                         ::testing::Values(LargeQuantities{"5", "200000"}, LargeQuantities{"18", "2000000000000000000"}));
