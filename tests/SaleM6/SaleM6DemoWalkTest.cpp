// The sale M6 market against the built demo exchange, walked as a trader walks it: demo001
// logs on at the sale servlet, the card reads the market's sale settings and opens the
// trading container (session loaded, listing quotes polled); in a market that asks for
// counterparts the buy form offers other members' listings in the pop-up and picks the one
// chosen; in a listing market the pick button picks and the listing button posts a buy
// listing; the holdings under the form follow; the withdraw page withdraws the open
// listing; and the quick order screen trade management hands over places a pick.
#include "HttpTrade/Record.h"
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "SaleM6/SaleM6_Board.h"
#include "SaleM6/SaleM6_Classes.h"
#include "SaleM6/SaleM6_Queries.h"
#include "SaleM6/SaleM6_Records.h"
#include "SaleM6/SaleM6_OrderScreens.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "support/DemoWalk.h"
#include "support/FailExchange.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <QPointer>

#include <gtest/gtest.h>

// The demo exchange's control request that renames a commodity in the commodity query's
// answers.
namespace qorv {
class SaleM6Walk_RenameResultVO : public ResponseResultVO {
    QORV_RECORD(SaleM6Walk_RenameResultVO, ResponseResultVO)
};
class SaleM6Walk_RenameResponseVO : public ResponseVO {
    QORV_RECORD(SaleM6Walk_RenameResponseVO, ResponseVO)
public:
    std::shared_ptr<SaleM6Walk_RenameResultVO> result;
};
class SaleM6Walk_RenameRequestVO : public RequestVO {
    QORV_RECORD(SaleM6Walk_RenameRequestVO, RequestVO)
    QORV_ACTION("demo_rename_commodity", SaleM6Walk_RenameResponseVO)
public:
    QString commodityID, commodityName;
};
QORV_FIELDS(SaleM6Walk_RenameResultVO)
QORV_FIELDS(SaleM6Walk_RenameResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(SaleM6Walk_RenameRequestVO, QORV_S("COI", commodityID), QORV_S("CON", commodityName))
} // namespace qorv

using namespace qorv;
using namespace qorv::test;

namespace {

const QString kTea = QStringLiteral("210001");

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// A text of the module's string table.
QString saleText(const char* key)
{
    return saleM6Profile().module.bundle().localizedString(QLatin1String(key));
}

class SaleM6DemoWalkTest : public DemoWalkTest {
protected:
    void SetUp() override
    {
        DemoWalkTest::SetUp();
        ASSERT_TRUE(startDemo(50, demoArguments()));
        SaleM6_Trade::registerScreens();
        url = servlet("sale-frontend-trade");
    }
    // The switches the demo exchange is started with.
    virtual QStringList demoArguments() const { return {}; }
    void logoutModules() override { SaleM6_Trade().logout(); }
    std::optional<TraderVO> logon() const
    {
        return demoTrader(url, QStringLiteral("10"), QStringLiteral("挂牌交易"), QStringLiteral("10"));
    }
    // Sets the market's sale settings, then reads them as the sale card does.
    std::shared_ptr<TraderVO> withRights(const TraderVO& trader, const char* tradeMarket, const char* batchGet,
                                         const char* buyRight = "1")
    {
        EXPECT_TRUE(demoSaleRights(url, t(buyRight), t(batchGet), t(tradeMarket)));
        return runOnWorker([&] { return entry.getBillManagementWebURL(trader, url); });
    }
    // The trading container opened by the card's first trading key, shown; its buy page.
    SaleM6_BuyOrderVC* openTrading(const TraderVO& trader)
    {
        return openTradingPage<SaleM6_TradeMainViewController, SaleM6_BuyOrderVC>(entry, trader, url, &host, kTea);
    }
    SaleM6_OrderListQuityVC* popup() const { return laid<SaleM6_OrderListQuityVC>(); }
    // The trading container the card's first key opens for the trader, shown, at its
    // holdings page, wherever its tabs put it; null when it does not open.
    SaleM6_HoldingQueryVC* openHoldings(const TraderVO& trader, SaleM6_TradeMainViewController** opened)
    {
        auto* container = qobject_cast<SaleM6_TradeMainViewController*>(
            runOnWorker([&] { return entry.gotoMainTradeViewByTraderVO(trader, 0, url, &host); }));
        *opened = container;
        if (!container) return nullptr;
        window->setRootViewController(new NavigationController(container));
        settle();
        SaleM6_HoldingQueryVC* holdings = nullptr;
        for (int i = 0; i < container->pageCount() && !holdings; ++i) {
            container->goToTargetPageWithIndex(i);
            settle();
            holdings = qobject_cast<SaleM6_HoldingQueryVC*>(container->pageController(i));
        }
        return holdings;
    }
    // The tea's row of the holdings page, -1 while it lists none.
    static int teaRow(const SaleM6_HoldingQueryVC* holdings)
    {
        for (int i = 0; i < holdings->dataArray().size(); ++i)
            if (holdings->dataArray().at(i)->commodityID == kTea) return i;
        return -1;
    }
    static qint64 held(const IssueSale_OrderPage* page)
    {
        for (const auto& h : page->holdingArray())
            if (h->commodityID == kTea) return h->holdingQuertyValue().whole().value_or(0);
        return 0;
    }
    // Confirms the order and answers the success alert's message.
    QString confirmAndAnswer() { return DemoWalkTest::confirmAndAnswer(saleText("confirmButtonTitile")); }

    // Picks count of the tea's first sell listing on the demo, as the pick panel sends it.
    bool pickTea(const TraderVO& trader, int count)
    {
        HttpTrade transport(url);
        SaleM6_MyPendingOrderQueryRequestVO query;
        query.commodityID = kTea;
        query.buySell = t("2");
        query.startID = t("1");
        query.endID = t("1");
        query.updataTime = t("0");
        const auto listed = runOnWorker([&] { return transport.sendSync<Listing_MyPendingOrderQueryResponseVO>(&query); });
        if (!listed.ok() || !listed->result) return false;
        const auto rows = Listing_SaleListings::read(listed->result->changeData, kTea, QString());
        if (!rows || rows->isEmpty()) return false;
        SaleM6_OrderSubmitRequestVO order;
        order.userID = trader.traderID;
        order.planNumber = rows->first()->pickID;
        order.commodityID = kTea;
        order.buySell = t("1");
        order.price = rows->first()->pickPrice;
        order.quantity = QString::number(count);
        order.sessionID = trader.sessionID;
        order.openType = t("2");
        const auto placed = runOnWorker([&] { return transport.awaitAction<IssueSale_OrderSubmitResponseVO>(std::make_shared<const SaleM6_OrderSubmitRequestVO>(order)); });
        return placed.ok() && placed->result && placed->result->retCode() >= 0;
    }

    QString url;
    RecordingHost host;
    SaleM6_Trade entry;
};

// The demo exchange writing the commodities' quantity step with two decimals.
class SaleM6DecimalQuantitiesWalkTest : public SaleM6DemoWalkTest {
protected:
    QStringList demoArguments() const override { return {QStringLiteral("--decimal-quantities")}; }
};

} // namespace

// A step the commodity records write "1.00" is the step 1: the pick sheet shows 1 and a count
// of 3 goes to its confirmation instead of being refused as off the step.
TEST_F(SaleM6DecimalQuantitiesWalkTest, ThePickSheetTakesAStepWrittenWithDecimals)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader);
    const std::shared_ptr<TraderVO> rights = withRights(*trader, "0", "1");
    ASSERT_TRUE(rights && rights->isHaveBuy);
    auto* board = qobject_cast<SaleM6_AllCommodityMainViewController*>(
        runOnWorker([&] { return entry.gotoSaleCommodityByTraderVO(*rights, 5, url, &host); }));
    ASSERT_TRUE(board) << alerts().join(u' ').toStdString();
    auto* nav = new NavigationController(board);
    window->setRootViewController(nav);
    settle();
    const auto record = SaleM6_MemoryData::GetInstance()->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->value(kTea);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->spreadQuerty, t("1.00")) << "the switch writes the step";
    auto* all = qobject_cast<SaleM6_AllCommodityVC*>(board->pageController(0));
    ASSERT_TRUE(all);
    int tea = -1;
    ASSERT_TRUE(pumpUntil([&] {
        for (int i = 0; i < all->rows().size(); ++i)
            if (all->rows().at(i)->commodityID == kTea) tea = i;
        return tea >= 0;
    }, 15000)) << alerts().join(u' ').toStdString();
    all->pickSellOrderButtonClick(tea);
    settle();
    auto* frame = qobject_cast<SaleM6_DetilMainCommodityViewController*>(nav->topViewController());
    ASSERT_TRUE(frame);
    auto* page = qobject_cast<SaleM6_DetilCommodityVC*>(frame->listingsPage(0));
    ASSERT_TRUE(page);
    ASSERT_TRUE(pumpUntil([&] { return !page->listingPage().listings.isEmpty(); }, 15000)) << alerts().join(u' ').toStdString();
    page->pickOrderButtonClick(0);
    settle();
    ASSERT_TRUE(page->pickSheet());
    EXPECT_EQ(page->pickSheet()->label(QStringLiteral("minChangeQualityLabel"))->text(), t("1"));
    page->pickSheet()->pickOrderCountTF()->setText(t("3"));
    page->pickSheet()->buttonSubmitClick();
    settle();
    EXPECT_FALSE(alerts().contains(saleText("tfQuityIsErrorWithSpread")));
    ASSERT_TRUE(page->pickConfirm()) << alerts().join(u' ').toStdString();
    EXPECT_EQ(page->pickConfirm()->content()->countLabel()->text(), t("3"));
    page->pickConfirm()->cancel();
    settle();
}

TEST_F(SaleM6DemoWalkTest, CounterpartPickPickButtonListingWithdrawAndQuickOrder)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on";

    // A market that asks for counterparts: the buy form offers the cheapest sell listings.
    std::shared_ptr<TraderVO> counterpartMarket = withRights(*trader, "1", "1");
    ASSERT_TRUE(counterpartMarket);
    EXPECT_EQ(counterpartMarket->tradeMarketID, t("1"));
    SaleM6_BuyOrderVC* page = openTrading(*counterpartMarket);
    ASSERT_TRUE(page) << alerts().join(u' ').toStdString();
    IssueSale_OrderFormCell* form = page->buyCell();
    ASSERT_TRUE(pumpUntil([&] { return form->commodityIDTF()->text() == kTea; }));
    ASSERT_TRUE(SaleM6_MemoryData::issueTrade()) << "the form polls the listing quotes";
    ASSERT_TRUE(pumpUntil([&] { return SaleM6_MemoryData::quotations()->quote(kTea) != nullptr; }, 15000));
    const qint64 before = held(page);

    form->priceTF()->setText(t("363.12"));
    form->quantityTF()->setText(t("5"));
    form->orderSubmitClicked();
    ASSERT_TRUE(pumpUntil([&] { return popup() != nullptr; }, 15000)) << alerts().join(u' ').toStdString();
    const QPointer<SaleM6_OrderListQuityVC> offered = popup();
    // The two members' listings at the price, and a third when a member has just listed
    // below the lowest (the exchange lists and takes one now and then, as its board shows).
    ASSERT_GE(offered->dataArray().size(), 2) << "the members' listings at the price";
    ASSERT_LE(offered->dataArray().size(), 3) << "only listings at the price or better";
    offered->addOrderID(0);
    offered->quityButtonClick();
    EXPECT_EQ(confirmAndAnswer(), saleText("orderSuccess"));
    EXPECT_TRUE(!offered || !offered->isLaid()) << "the accepted order removed the pop-up";
    ASSERT_TRUE(pumpUntil([&] { return held(page) == before + 5; }, 15000)) << "the holding under the form";

    // A listing market: the pick button picks the best listing, the listing button posts a
    // buy listing that rests.
    std::shared_ptr<TraderVO> listingMarket = withRights(*trader, "0", "1");
    ASSERT_TRUE(listingMarket);
    page = openTrading(*listingMarket);
    ASSERT_TRUE(page);
    form = page->buyCell();
    ASSERT_TRUE(pumpUntil([&] { return form->commodityIDTF()->text() == kTea; }));
    ASSERT_EQ(form->orderButtons().size(), 2);
    form->priceTF()->setText(t("373.80"));
    form->quantityTF()->setText(t("2"));
    form->orderButtonTapped(1);
    ASSERT_TRUE(confirmation());
    EXPECT_EQ(confirmation()->headingLabel()->text(), t("摘单确认"));
    EXPECT_EQ(confirmAndAnswer(), t("摘单成功"));
    ASSERT_TRUE(pumpUntil([&] { return held(page) == before + 7; }, 15000));

    form->priceTF()->setText(t("350.00"));
    form->quantityTF()->setText(t("3"));
    form->orderButtonTapped(0);
    ASSERT_TRUE(confirmation());
    EXPECT_EQ(confirmation()->headingLabel()->text(), t("挂单买入确认"));
    EXPECT_EQ(confirmAndAnswer(), saleText("orderSuccess"));

    // The withdraw page lists the open listing and withdraws it.
    auto* cancel = new SaleM6_OrderCancelVC;
    window->setRootViewController(new NavigationController(cancel));
    settle();
    ASSERT_TRUE(pumpUntil([&] { return cancel->dataArray().size() == 1; }, 15000)) << alerts().join(u' ').toStdString();
    EXPECT_EQ(cancel->dataArray().first()->commodityID, kTea);
    cancel->btnClickHandle(0);
    ASSERT_TRUE(AlertController::topAlert());
    AlertController::topAlert()->pressAction(saleText("confirmButtonTitile"));
    ASSERT_TRUE(pumpUntil([] { return alerts().contains(saleText("cancelOrderSuccess")); }, 15000)) << alerts().join(u' ').toStdString();
    AlertController::dismissPresentedAlerts();
    ASSERT_TRUE(pumpUntil([&] { return cancel->dataArray().isEmpty(); }, 15000)) << "withdrawn, no longer open";

    // The quick order screen trade management hands over for the commodity: its second
    // button picks.
    OneOrderVO order;
    static_cast<TraderVO&>(order) = *listingMarket;
    order.commodityID = kTea;
    order.buyOrSell = 0;
    auto* quick = qobject_cast<SaleM6_OneOrderViewController*>(entry.getQuickTradeViewByTradeVO(order, url));
    ASSERT_TRUE(quick);
    auto* root = new ViewController;
    window->setRootViewController(root);
    root->addChildViewController(quick);
    quick->setParent(root);
    quick->setGeometry(0, 300, 390, 240);
    quick->show();
    settle();
    ASSERT_TRUE(pumpUntil([&] { return quick->info() != nullptr; }, 15000));
    EXPECT_EQ(quick->buttonBuy()->title(), t("挂单"));
    EXPECT_EQ(quick->buttonCancel()->title(), t("摘单"));
    quick->priceTF()->setText(t("373.80"));
    quick->quantityTF()->setText(t("1"));
    quick->secondButtonClick();
    ASSERT_TRUE(confirmation());
    EXPECT_EQ(confirmAndAnswer(), t("摘单成功"));
}

// The sale card's keys against the demo: the settings the card reads, then every key
// through its door opens its container at the key's tab (the session loaded, the listing
// quotes polled once an order form shows; the board's pages are still placeholders); the
// web delivery key without an address opens nothing.
TEST_F(SaleM6DemoWalkTest, EveryKeyOfTheCardOpensItsContainerAtItsTab)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader);
    const std::shared_ptr<TraderVO> rights = withRights(*trader, "0", "1");
    ASSERT_TRUE(rights);
    EXPECT_TRUE(rights->isHaveBuy);
    EXPECT_EQ(rights->batchGet, t("1"));
    EXPECT_EQ(rights->tradeMarketID, t("0"));

    enum class Door { Trade, Board, Subscribe, Bill };
    const struct {
        quint64 key;
        Door door;
        const char* screen;   // the container's class; empty: nothing opens
        qint64 tab;           // a subscription key chooses its container, shown at its first tab
                              // (-1: a page, no container)
    } keys[] = {
        {0, Door::Trade, "SaleM6_TradeMainViewController", 0},
        {2, Door::Trade, "SaleM6_TradeMainViewController", 2},
        {4, Door::Trade, "SaleM6_TradeMainViewController", 4},
        {5, Door::Board, "SaleM6_AllCommodityMainViewController", 0},
        {6, Door::Board, "SaleM6_AllCommodityMainViewController", 1},
        {7, Door::Subscribe, "SaleM6_TrustPlanViewController", 0},
        {8, Door::Subscribe, "SaleM6_QueryMainViewController", 0},
        {9, Door::Subscribe, "SaleM6_IssueRadtoViewController", 0},
        {10, Door::Subscribe, "SaleM6_IssueSpecassignMainViewController", 0},
        // The demo's market names no store-bill site: the page opens on its failure text.
        {11, Door::Subscribe, "SaleM6_DeliveryWebViewController", -1},
        {12, Door::Bill, "SaleM6_BillMainViewController", 0},
        {15, Door::Bill, "SaleM6_BillMainViewController", 3},
        {16, Door::Bill, "SaleM6_BillMainViewController", 0},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        ViewController* screen = runOnWorker([&]() -> ViewController* {
            switch (k.door) {
            case Door::Trade: return entry.gotoMainTradeViewByTraderVO(*rights, k.key, url, &host);
            case Door::Board: return entry.gotoSaleCommodityByTraderVO(*rights, k.key, url, &host);
            case Door::Subscribe: return entry.gotoIssueSubscribeViewByByTraderVO(*rights, k.key, url, &host);
            case Door::Bill: return entry.gotoBillManagementViewByByTraderVO(*rights, k.key, url, &host);
            }
            return nullptr;
        });
        if (QLatin1String(k.screen).isEmpty()) {
            EXPECT_EQ(screen, nullptr);
            continue;
        }
        ASSERT_TRUE(screen);
        EXPECT_EQ(QLatin1String(screen->metaObject()->className()), QLatin1String("qorv::") + QLatin1String(k.screen));
        if (k.tab < 0) {
            delete screen;
            continue;
        }
        auto* container = qobject_cast<IssueSale_MainViewController*>(screen);
        ASSERT_TRUE(container);
        EXPECT_EQ(container->firstPageIndex(), k.tab);
        EXPECT_EQ(SaleM6_MemoryData::GetInstance()->session()->traderID, t("demo001")) << "the session is loaded";
        window->setRootViewController(new NavigationController(container));
        settle();
        if (k.door == Door::Trade && k.tab < 2) {
            // An order form shows: the session's listing quotes are polled from the demo.
            ASSERT_TRUE(pumpUntil([] { return SaleM6_MemoryData::issueTrade() != nullptr; }, 15000));
            ASSERT_TRUE(pumpUntil([] { return !SaleM6_MemoryData::quotations()->quotationDic.isEmpty(); }, 15000));
        }
        window->setRootViewController(new ViewController);
        settle();
    }
}

// The listing market against the demo: the board's keys open the board with live figures,
// a favourite shows on the favourites page, a commodity's sell listings page and follow
// the demo's book, demo001 picks another member's listing and finds the deal among the
// picks' deals, and the chart opens on the year's prices.
TEST_F(SaleM6DemoWalkTest, BoardFavouritesListingsPickDealAndChart)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader);
    const std::shared_ptr<TraderVO> rights = withRights(*trader, "0", "1");
    ASSERT_TRUE(rights && rights->isHaveBuy);
    auto* board = qobject_cast<SaleM6_AllCommodityMainViewController*>(
        runOnWorker([&] { return entry.gotoSaleCommodityByTraderVO(*rights, 5, url, &host); }));
    ASSERT_TRUE(board) << alerts().join(u' ').toStdString();
    auto* nav = new NavigationController(board);
    window->setRootViewController(nav);
    settle();
    auto* all = qobject_cast<SaleM6_AllCommodityVC*>(board->pageController(0));
    ASSERT_TRUE(all);
    const auto rowOf = [](const Listing_BoardListVC* list, const QString& id) {
        for (int i = 0; i < list->rows().size(); ++i)
            if (list->rows().at(i)->commodityID == id) return i;
        return -1;
    };
    ASSERT_TRUE(pumpUntil([&] { return rowOf(all, kTea) >= 0; }, 15000)) << alerts().join(u' ').toStdString();
    const int tea = rowOf(all, kTea);
    auto* cell = qobject_cast<Listing_CommodityCell*>(all->contentTabelView()->cellForRowAtIndexPath({tea, 0}));
    ASSERT_TRUE(cell);
    EXPECT_NE(cell->figureLabel(1)->text(), t("--")) << "the lowest sell listing's price";

    // A favourite marked on the all page shows on the favourites page.
    all->addToCustomCommodityButtonClick(tea);
    board->goToTargetPageWithIndex(1);
    settle();
    auto* favourites = qobject_cast<SaleM6_AllCommodityVC*>(board->pageController(1));
    ASSERT_TRUE(favourites && favourites->isZiXuan());
    ASSERT_TRUE(pumpUntil([&] { return rowOf(favourites, kTea) == 0; }, 15000));

    // Its sell listings: other members' listings, numbered by the demo's book.
    favourites->pickSellOrderButtonClick(0);
    settle();
    auto* frame = qobject_cast<SaleM6_DetilMainCommodityViewController*>(nav->topViewController());
    ASSERT_TRUE(frame);
    auto* page = qobject_cast<SaleM6_DetilCommodityVC*>(frame->listingsPage(0));
    ASSERT_TRUE(page);
    ASSERT_TRUE(pumpUntil([&] { return !page->listingPage().listings.isEmpty(); }, 15000)) << alerts().join(u' ').toStdString();
    const Listing_Listing first = page->listingPage().listings.first();
    EXPECT_EQ(first.commodityID, kTea);
    const qint64 remaining = first.surplusOrderCount.toLongLong();
    ASSERT_GT(remaining, 2);

    // The pick of the first listing: the confirmation, the order, the success alert.
    page->pickOrderButtonClick(0);
    settle();
    ASSERT_TRUE(page->pickSheet());
    page->pickSheet()->pickOrderCountTF()->setText(t("2"));
    page->pickSheet()->buttonSubmitClick();
    settle();
    ASSERT_TRUE(page->pickConfirm()) << alerts().join(u' ').toStdString();
    page->pickConfirm()->confirm();
    ASSERT_TRUE(pumpUntil([] { return alerts().contains(saleText("pickOrderSuccess")); }, 15000)) << alerts().join(u' ').toStdString();
    EXPECT_TRUE(page->pickPanel()) << "the panel stays under the success alert";
    AlertController::topAlert()->pressAction(saleText("confirmButtonTitile"));
    settle();
    EXPECT_TRUE(pumpUntil([&] { return !page->pickPanel(); }));
    // The listings follow the book: the listing picked now has two less.
    ASSERT_TRUE(pumpUntil([&] {
        const auto& l = page->listingPage().listings;
        return !l.isEmpty() && l.first().orderNum == first.orderNum && l.first().surplusOrderCount.toLongLong() == remaining - 2;
    }, 15000));

    // The chart opens on the commodity's year of prices.
    ASSERT_TRUE(pumpUntil([&] { return page->quotationView()->isHaveData(); }, 15000));
    page->showQuotationButtonClick();
    EXPECT_TRUE(page->isQuotationShown());

    // The deal is among the picks' deals (order type "2"), and not among the listings'.
    auto* deals = new SaleM6_GetOrderViewController;
    nav->pushViewController(deals, false);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return deals->rowCount() > 0; }, 15000)) << alerts().join(u' ').toStdString();
    EXPECT_EQ(deals->deals().first()->commodityID, kTea);
    EXPECT_EQ(deals->deals().first()->quantity, t("2"));
    auto* listings = new SaleM6_PickTradeViewController;
    nav->pushViewController(listings, false);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return !listings->isActivityIndicatorShown(); }, 15000));
    for (const auto& d : listings->deals()) EXPECT_NE(d->tradeNO, deals->deals().first()->tradeNO);
}

// Holdings and queries against the demo: after a pick the holdings page shows the tea with
// its totals, and its sell button opens the sell page with the commodity and the sellable
// quantity, with the buy tab and without it (no buy right, batch picking "2"); every row
// of the query menu opens its screen, which answers from the demo.
TEST_F(SaleM6DemoWalkTest, HoldingsSellHandOverAndEveryRowOfTheQueryMenu)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader);
    ASSERT_TRUE(pickTea(*trader, 5)) << "a holding of five";

    const struct {
        const char* buyRight;
        const char* batchGet;
    } arrangements[] = {{"1", "1"}, {"0", "2"}};
    for (const auto& a : arrangements) {
        SCOPED_TRACE(a.batchGet);
        const std::shared_ptr<TraderVO> rights = withRights(*trader, "0", a.batchGet, a.buyRight);
        ASSERT_TRUE(rights);
        SaleM6_TradeMainViewController* container = nullptr;
        SaleM6_HoldingQueryVC* holdings = openHoldings(*rights, &container);
        ASSERT_TRUE(container);
        ASSERT_TRUE(holdings);
        ASSERT_TRUE(pumpUntil([&] { return teaRow(holdings) >= 0; }, 15000)) << alerts().join(u' ').toStdString();
        EXPECT_FALSE(holdings->allNumberValue()->text().isEmpty()) << "the holdings' total";
        // Nothing of the tea rests for sale: all it holds may be sold.
        const QString held = holdings->dataArray().at(teaRow(holdings))->holdingQuertyValue().plainText();
        holdings->btnClickHandle(teaRow(holdings));
        settle();
        auto* sell = qobject_cast<SaleM6_SellOrderVC*>(container->pageController(int(container->currentPage())));
        ASSERT_TRUE(sell) << "the sell page, wherever the tabs put it";
        ASSERT_TRUE(pumpUntil([&] { return sell->buyCell() && sell->buyCell()->commodityIDTF()->text() == kTea; }, 15000));
        EXPECT_EQ(sell->buyCell()->quantityTF()->text(), held);
    }

    // The query menu: every row opens its own screen, a new one each time. The tea is renamed
    // on the exchange meanwhile: the commodity query brings the new name into the session.
    {
        HttpTrade transport(url);
        SaleM6Walk_RenameRequestVO rename;
        rename.commodityID = kTea;
        rename.commodityName = t("改名普洱");
        const auto renamed = runOnWorker([&] { return transport.awaitAction<SaleM6Walk_RenameResponseVO>(std::make_shared<const SaleM6Walk_RenameRequestVO>(rename)); });
        ASSERT_TRUE(renamed.ok() && renamed->result && renamed->result->retCode() == 0);
    }
    const std::shared_ptr<TraderVO> rights = withRights(*trader, "0", "1");
    auto* container = qobject_cast<SaleM6_TradeMainViewController*>(
        runOnWorker([&] { return entry.gotoMainTradeViewByTraderVO(*rights, 4, url, &host); }));
    ASSERT_TRUE(container);
    auto* nav = new NavigationController(container);
    window->setRootViewController(nav);
    settle();
    auto* menu = qobject_cast<SaleM6_EnquiryViewController*>(container->pageController(int(container->currentPage())));
    ASSERT_TRUE(menu);
    const QList<QueryMenuVC::Entry> rows = SaleM6_EnquiryViewController::entries();
    int at = 0;
    for (int section = 0; section < SaleM6_EnquiryViewController::sections().size(); ++section) {
        for (int row = 0; row < SaleM6_EnquiryViewController::sections().at(section); ++row, ++at) {
            SCOPED_TRACE(rows.at(at).identifier.toStdString());
            menu->didSelectRowAtIndexPath(menu->mainListTableView(), {section, row});
            settle();
            auto* screen = qobject_cast<ModuleBaseVC*>(nav->topViewController());
            ASSERT_TRUE(screen && screen != container);
            EXPECT_EQ(QLatin1String(screen->metaObject()->className()), QLatin1String("qorv::") + rows.at(at).identifier);
            ASSERT_TRUE(pumpUntil([&] { return !screen->isActivityIndicatorShown(); }, 15000));
            EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
            if (auto* commodity = qobject_cast<SaleM6_QueryCommodityVC*>(screen)) {
                EXPECT_TRUE(pumpUntil([&] { return commodity->label(QStringLiteral("commodityName"))->text() == t("改名普洱"); }, 15000));
                const auto known = SaleM6_MemoryData::GetInstance()->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->value(kTea);
                ASSERT_TRUE(known);
                EXPECT_EQ(known->commodityName, t("改名普洱")) << "the session's table takes the new name";
            }
            // The pick shows among the picks' orders and deals, not among the listings'.
            if (auto* orders = qobject_cast<IssueSale_ListQueryVC*>(screen)) {
                const QString id = rows.at(at).identifier;
                const bool picks = id == QLatin1String("SaleM6_OrderSaleQueryVC") || id == QLatin1String("SaleM6_GetOrderViewController");
                const bool listings = id == QLatin1String("SaleM6_OrderQueryVC") || id == QLatin1String("SaleM6_PickTradeViewController");
                if (picks) { EXPECT_TRUE(pumpUntil([&] { return orders->rowCount() == 1; }, 15000)); }
                if (listings) { EXPECT_EQ(orders->rowCount(), 0); }
                if (id == QLatin1String("SaleM6_HoldingDetailsQueryVC")) { EXPECT_TRUE(pumpUntil([&] { return orders->rowCount() >= 1; }, 15000)); }
            }
            nav->popViewController(false);
            settle();
        }
    }
}

namespace {

// The demo exchange counting holdings in units a thousand million times smaller.
class SaleM6LargeHoldingWalkTest : public SaleM6DemoWalkTest {
protected:
    QStringList demoArguments() const override { return {QStringLiteral("--quantity-zeros"), QStringLiteral("9")}; }
};

} // namespace

// The tea held (what the demo trader holds and three more picked), which the centre writes
// with nine zeros more, past 32 bits: the holdings page reads it whole, and its sell button
// hands all of it to the sell page, where a 32-bit reading showed "--" and handed nothing.
TEST_F(SaleM6LargeHoldingWalkTest, AHoldingPastThirtyTwoBitsIsShownAndHandedToTheSellPageWhole)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader);
    ASSERT_TRUE(pickTea(*trader, 3)) << "a holding of three";
    const std::shared_ptr<TraderVO> rights = withRights(*trader, "0", "1");
    ASSERT_TRUE(rights);
    SaleM6_TradeMainViewController* container = nullptr;
    SaleM6_HoldingQueryVC* holdings = openHoldings(*rights, &container);
    ASSERT_TRUE(container);
    ASSERT_TRUE(holdings);
    ASSERT_TRUE(pumpUntil([&] { return teaRow(holdings) >= 0; }, 15000)) << alerts().join(u' ').toStdString();
    const QString sent = holdings->dataArray().at(teaRow(holdings))->holdingQuerty;
    ASSERT_TRUE(sent.size() >= 10 && sent.endsWith(QStringLiteral("000000000"))) << "past 32 bits: " << sent.toStdString();
    EXPECT_EQ(holdings->dataArray().at(teaRow(holdings))->holdingQuertyValue().plainText(), sent);
    holdings->btnClickHandle(teaRow(holdings));
    settle();
    auto* sell = qobject_cast<SaleM6_SellOrderVC*>(container->pageController(int(container->currentPage())));
    ASSERT_TRUE(sell) << "the sell page, wherever the tabs put it";
    ASSERT_TRUE(pumpUntil([&] { return sell->buyCell() && sell->buyCell()->commodityIDTF()->text() == kTea; }, 15000));
    EXPECT_EQ(sell->buyCell()->quantityTF()->text(), sent);
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
}
