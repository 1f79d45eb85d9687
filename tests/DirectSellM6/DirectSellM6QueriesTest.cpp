// The direct-sell M6 query menu and its screens in a running session: the menu's entries,
// the listing and pick queries over one order cache, the listing and pick deals over one
// deal cache, the refresh rules, the deal summary's order, the holding summary's hand-over
// and the holding bills.
#include "DirectSellM6SessionFixture.h"
#include "DirectSellM6/DirectSellM6_OrderEntry.h"
#include "DirectSellM6/DirectSellM6_QueryClasses.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_SearchVC.h"
#include "M6TradeTemplate/M6Trade_NSUserDefaultsTools.h"
#include "TradeKit/FieldGrid.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/NoDataView.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/TextField.h"
#include "support/QuantityTextCases.h"

using namespace qorv;
using namespace qorv::test;

namespace {

const QString kOrders = QStringLiteral("my_order_query");
const QString kDeals = QStringLiteral("trade_query");

QByteArray orderReply(const char* stamp, const QString& rows)
{
    return protocolReply(kOrders, QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>0</TC><UT>%1</UT>"
                                                 "</RESULT><RESULTLIST>%2</RESULTLIST>")
                                      .arg(QLatin1String(stamp), rows));
}

// An order of the given mode (OPT) and side.
QString orderRow(const char* number, const char* mode, const char* side = "1")
{
    return QStringLiteral("<REC><ON>%1</ON><OT>2026-12-14 09:30:00</OT><OS>1</OS><COI>G1</COI><BS>%3</BS><OC>1</OC>"
                          "<OP>268.125</OP><OQ>2</OQ><FF>10.00</FF><BAL>2</BAL><WDT></WDT><OPT>%2</OPT></REC>")
        .arg(QLatin1String(number), QLatin1String(mode), QLatin1String(side));
}

QByteArray dealReply(const char* rew, const QString& rows)
{
    return protocolReply(kDeals, QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>0</TC><REW>%1</REW>"
                                                "</RESULT><RESULTLIST>%2</RESULTLIST>")
                                     .arg(QLatin1String(rew), rows));
}

// A deal of the given mode; a close names its holding's trade day (ATD), a pick the listing.
QString dealRow(const char* number, const char* mode, const char* side = "1", const char* day = nullptr)
{
    return QStringLiteral("<REC><TN>%1</TN><ON>7%1</ON><TI>2026-12-14 10:00:00</TI><COI>G1</COI><BS>%3</BS><OC>2</OC>"
                          "<TP>268.125</TP><TQ>1</TQ><TFU>268.13</TFU><TF>1.5</TF><ACF>0.25</ACF><CPL>-2</CPL><CAT>0</CAT>"
                          "<HN>31</HN>%4<OP>260.00</OP><TT>1</TT><OPT>%2</OPT><OB>ds02</OB><OO>6%1</OO></REC>")
        .arg(QLatin1String(number), QLatin1String(mode), QLatin1String(side),
             day ? QStringLiteral("<ATD>%1</ATD>").arg(QLatin1String(day)) : QString());
}

QStringList column(const QList<CardRow>& rows, const char* key)
{
    QStringList out;
    for (const auto& r : rows) out.append(r.text(QLatin1String(key)));
    return out;
}

class DirectSellM6QueriesTest : public DirectSellM6SessionTest {
protected:
    void SetUp() override
    {
        DirectSellM6SessionTest::SetUp();
        delete frame.data();   // each test shows its own screen
        nav = new NavigationController(new ViewController);
        window->setRootViewController(nav);
        settle();
    }
    template <typename Screen>
    Screen* push()
    {
        auto* screen = new Screen;
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }
    // Leaves the top screen for ms, then comes back.
    void awayFor(qint64 ms, const std::function<void()>& meanwhile = {})
    {
        nav->pushViewController(new ViewController, false);
        settle();
        std::static_pointer_cast<ManualClock>(Clock::current())->advance(ms);
        if (meanwhile) meanwhile();
        nav->popViewController(false);
        settle();
        pumpFor(50);
    }
    bool requests(const QString& protocol, int n)
    {
        return waitFor([&] { return servlet.count(protocol) >= n; });
    }

    QPointer<NavigationController> nav;
};

// ---------------------------------------------------------------- menu

TEST_F(DirectSellM6QueriesTest, EveryMenuRowOpensItsEntryAFreshScreenEachTime)
{
    // Sections of 2, 2, 3 and 2: row + 7 in the last section, 2 x section + row before it.
    const struct {
        int section, row;
        const char* className;
    } rows[] = {
        {0, 0, "qorv::DirectSellM6_CommodityInfoVC"},       {0, 1, "qorv::DirectSellM6_FundInfoVC"},
        {1, 0, "qorv::DirectSellM6_PendingOrderInfoVC"},    {1, 1, "qorv::DirectSellM6_PickOrderInfoVC"},
        {2, 0, "qorv::DirectSellM6_DealSummaryVC"},         {2, 1, "qorv::DirectSellM6_PendingOrderDealDetailVC"},
        {2, 2, "qorv::DirectSellM6_PickOrderDealDetailVC"}, {3, 0, "qorv::DirectSellM6_InventorySummaryVC"},
        {3, 1, "qorv::DirectSellM6_InventoryDetailVC"},
    };
    auto* menu = DirectSellM6_QueryListVC::allocAndInitFromStoryboard();
    ASSERT_TRUE(menu);
    nav->setViewControllers({menu}, false);
    settle();
    EXPECT_EQ(menu->numberOfSectionsInTableView(menu->mainListTableView()), 4);
    EXPECT_EQ(menu->numberOfRowsInSection(menu->mainListTableView(), 2), 3);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.className);
        menu->didSelectRowAtIndexPath(menu->mainListTableView(), {r.section, r.row});
        settle();
        ASSERT_EQ(nav->viewControllers().size(), 2);
        EXPECT_STREQ(nav->topViewController()->metaObject()->className(), r.className);
        nav->popViewController(false);
        settle();
    }
    // The same entry twice: two screens, the second a new one.
    menu->didSelectRowAtIndexPath(menu->mainListTableView(), {1, 1});
    settle();
    const QPointer<ViewController> first = nav->topViewController();
    nav->popViewController(false);
    settle();
    menu->didSelectRowAtIndexPath(menu->mainListTableView(), {1, 1});
    settle();
    EXPECT_NE(nav->topViewController(), first.data());
    EXPECT_EQ(text("inevntorySummary"), QStringLiteral("库存汇总"));
}

// ---------------------------------------------------------------- listings and picks

TEST_F(DirectSellM6QueriesTest, ListingAndPickQueriesShareOneCacheAndItsStamp)
{
    market("1", false);
    // Listings 9 and 10 and pick 11; then a pick answered to the pick screen.
    servlet.script(kOrders, {orderReply("50", orderRow("11", "2") + orderRow("10", "1") + orderRow("9", "1", "2")),
                             orderReply("60", orderRow("12", "2", "2"))});
    auto* listings = push<DirectSellM6_PendingOrderInfoVC>();
    ASSERT_TRUE(requests(kOrders, 1));
    EXPECT_EQ(servlet.element(kOrders, QStringLiteral("UT")), QStringLiteral("0")) << "an empty cache asks the whole day";
    ASSERT_TRUE(waitFor([&] { return listings->cardList().rows().size() == 2; }));
    EXPECT_EQ(column(listings->cardList().rows(), "orderBillNum"), (QStringList{"10", "9"}))
        << "listings only, by order number as a number";
    EXPECT_EQ(column(listings->cardList().rows(), "orderPrice"), (QStringList{"268.125", "268.125"})) << "as received";
    EXPECT_FALSE(listings->leftBarBtn()) << "no direction filter outside listing mode 0";

    auto* picks = push<DirectSellM6_PickOrderInfoVC>();
    ASSERT_TRUE(requests(kOrders, 2));
    EXPECT_EQ(servlet.element(kOrders, QStringLiteral("UT")), QStringLiteral("50")) << "the listing query's stamp";
    ASSERT_TRUE(waitFor([&] { return picks->cardList().rows().size() == 2; }));
    EXPECT_EQ(column(picks->cardList().rows(), "orderBillNum"), (QStringList{"12", "11"}));
    EXPECT_EQ(memory->orderLastUpdateTime(), 60);
    EXPECT_EQ(picks->cardList().heightForRowAtIndexPath(picks->tableView(), {0, 0}), 82);
    EXPECT_EQ(listings->cardList().heightForRowAtIndexPath(listings->tableView(), {0, 0}), 123);

    // The listing screen, back on top, shows the merged cache's listings alone.
    nav->popViewController(false);
    settle();
    listings->query();
    ASSERT_TRUE(requests(kOrders, 3));
    EXPECT_EQ(servlet.element(kOrders, QStringLiteral("UT")), QStringLiteral("60")) << "the pick query moved it";
    ASSERT_TRUE(waitFor([&] { return servlet.count(kOrders) == 3; }));
    settle();
    EXPECT_EQ(column(listings->cardList().rows(), "orderBillNum"), (QStringList{"10", "9"}));
}

// The withdraw page's cards write each open order's quantity and untraded balance from
// their own digits: a round 100000 once showed "1e+05", a 19-digit one …800.
TEST_F(DirectSellM6QueriesTest, WithdrawCardsWriteQuantitiesFromTheirOwnDigits)
{
    market("1", false);
    QString rows;
    int number = 100;
    for (const auto& c : kQuantityTextCases)
        rows += QStringLiteral("<REC><ON>%1</ON><OT>2026-12-14 09:30:00</OT><OS>1</OS><COI>G1</COI><BS>1</BS><OC>1</OC>"
                               "<OP>268.125</OP><OQ>%2</OQ><FF>10.00</FF><BAL>%2</BAL><WDT></WDT><OPT>1</OPT></REC>")
                    .arg(number--)
                    .arg(QLatin1String(c.sent));
    servlet.script(kOrders, {orderReply("50", rows)});
    auto* page = push<DirectSellM6_WithdrawOrderVC>();
    const qsizetype n = std::size(kQuantityTextCases);
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == n; }));
    for (const auto& card : page->dataArray()) {
        const qsizetype i = 100 - card.text(QStringLiteral("orderNum")).toInt(); // not a reply figure: the test's own numbering
        ASSERT_TRUE(i >= 0 && i < n);
        const auto& c = kQuantityTextCases[i];
        EXPECT_EQ(card.text(QStringLiteral("quantity")), QLatin1String(c.shown)) << c.sent;
        EXPECT_EQ(card.text(QStringLiteral("noTrade")), QLatin1String(c.shown)) << c.sent;
    }
}

TEST_F(DirectSellM6QueriesTest, TheDirectionFilterOnlyWhereBothSidesList)
{
    market("0", true);
    servlet.script(kOrders, {orderReply("5", orderRow("3", "1", "2") + orderRow("2", "1", "1") + orderRow("1", "2", "2"))});
    auto* listings = push<DirectSellM6_PendingOrderInfoVC>();
    ASSERT_TRUE(waitFor([&] { return listings->cardList().rows().size() == 2; }));
    ASSERT_TRUE(listings->leftBarBtn());
    listings->lcSetViewWithDidSelectRow({0, 2});   // sell
    EXPECT_EQ(column(listings->cardList().rows(), "orderBillNum"), QStringList{"3"});
    listings->lcSetViewWithDidSelectRow({0, 1});   // buy
    EXPECT_EQ(column(listings->cardList().rows(), "orderBillNum"), QStringList{"2"});
    EXPECT_EQ(servlet.count(kOrders), 1) << "a filter asks nothing";
}

// ---------------------------------------------------------------- deals

TEST_F(DirectSellM6QueriesTest, ListingAndPickDealsPageFromTheNewestCachedDealOfEither)
{
    market("0", true);
    servlet.script(kDeals, {dealReply("1", dealRow("21", "2", "1") + dealRow("20", "1", "2", "2026-12-11") + dealRow("19", "1")),
                            dealReply("0", dealRow("19", "1") + dealRow("18", "1", "1")),
                            dealReply("1", dealRow("22", "2", "2"))});
    auto* listingDeals = push<DirectSellM6_PendingOrderDealDetailVC>();
    ASSERT_TRUE(requests(kDeals, 1));
    EXPECT_EQ(servlet.element(kDeals, QStringLiteral("LTI")), QStringLiteral("")) << "nothing cached";
    EXPECT_EQ(servlet.element(kDeals, QStringLiteral("RECCNT")), QStringLiteral("20"));
    ASSERT_TRUE(waitFor([&] { return listingDeals->cardList().rows().size() == 2; }));
    EXPECT_EQ(column(listingDeals->cardList().rows(), "dealNum"), (QStringList{"20", "19"}));
    EXPECT_EQ(column(listingDeals->cardList().rows(), "transferHoldingTradeday"), (QStringList{"2026-12-11", "--"}));
    EXPECT_EQ(column(listingDeals->cardList().rows(), "serviceFee"), (QStringList{"1.75", "1.75"}));
    EXPECT_EQ(column(listingDeals->cardList().rows(), "dealPrice"), (QStringList{"268.125", "268.125"}));

    // An older page (REW 0) goes behind the cache, its repeat of 19 dropped.
    listingDeals->query();
    ASSERT_TRUE(requests(kDeals, 2));
    EXPECT_EQ(servlet.element(kDeals, QStringLiteral("LTI")), QStringLiteral("21")) << "the newest cached deal, a pick";
    ASSERT_TRUE(waitFor([&] { return listingDeals->cardList().rows().size() == 3; }))
        << column(listingDeals->cardList().rows(), "dealNum").join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(column(listingDeals->cardList().rows(), "dealNum"), (QStringList{"20", "19", "18"}));

    // The pick deals ask from the same cache; a newer page (REW 1) goes in front.
    auto* pickDeals = push<DirectSellM6_PickOrderDealDetailVC>();
    ASSERT_TRUE(requests(kDeals, 3));
    EXPECT_EQ(servlet.element(kDeals, QStringLiteral("LTI")), QStringLiteral("21"));
    ASSERT_TRUE(waitFor([&] { return pickDeals->cardList().rows().size() == 2; }));
    EXPECT_EQ(column(pickDeals->cardList().rows(), "dealNum"), (QStringList{"22", "21"}));
    EXPECT_EQ(column(pickDeals->cardList().rows(), "oppositeOrderBillNum"), (QStringList{"622", "621"}));
    pickDeals->lcSetViewWithDidSelectRow({0, 2});
    EXPECT_EQ(column(pickDeals->cardList().rows(), "dealNum"), QStringList{"22"}) << "the sell pick";
}

TEST_F(DirectSellM6QueriesTest, OneDealRowOpensAtATime)
{
    market("1", false);
    servlet.script(kDeals, {dealReply("1", dealRow("5", "1") + dealRow("4", "1") + dealRow("3", "1") + dealRow("2", "1"))});
    auto* deals = push<DirectSellM6_PendingOrderDealDetailVC>();
    ASSERT_TRUE(waitFor([&] { return deals->cardList().rows().size() == 4; }));
    auto& list = deals->cardList();
    TableView* table = deals->tableView();
    list.buttonShowLongCellClick(1);
    list.buttonShowLongCellClick(3);
    EXPECT_EQ(list.heightForRowAtIndexPath(table, {3, 0}), 205);
    EXPECT_EQ(list.heightForRowAtIndexPath(table, {1, 0}), 123) << "the first opened row folded again";
    ASSERT_TRUE(list.longCard());
    EXPECT_EQ(list.longCard()->label(QStringLiteral("dealNum"))->text(), QStringLiteral("2"));
    list.buttonHideLongCellClick(3);
    EXPECT_EQ(list.heightForRowAtIndexPath(table, {3, 0}), 123);
}

// ---------------------------------------------------------------- refresh rules

TEST_F(DirectSellM6QueriesTest, ComingBackAsksAfterMoreThanTwentySecondsOrANoticeWhileAway)
{
    market("1", false);
    servlet.script(kOrders, {orderReply("1", QString())});
    auto* listings = push<DirectSellM6_PendingOrderInfoVC>();
    ASSERT_TRUE(requests(kOrders, 1));
    EXPECT_TRUE(waitFor([&] { return listings->noDataView()->isVisibleTo(listings); }));
    awayFor(20'000);
    EXPECT_EQ(servlet.count(kOrders), 1) << "20 s away";
    awayFor(21'000);
    EXPECT_TRUE(requests(kOrders, 2)) << "21 s away";
    // A notice while away asks at once and once more on return.
    awayFor(1'000, [] { ModuleNotifications::post(directSellM6Profile().module, QStringLiteral("DirectSell_broadcast_trade")); });
    EXPECT_TRUE(requests(kOrders, 4));
    pumpFor(100);
    EXPECT_EQ(servlet.count(kOrders), 4) << "nothing more";
}

TEST_F(DirectSellM6QueriesTest, FundsAskAtOnceOnEachOrderTradeOrDeliveryNotice)
{
    servlet.script(QStringLiteral("firm_info"), {protocolResult(QStringLiteral("firm_info"), 0, {}, QStringLiteral("<IF>100</IF>"))});
    push<DirectSellM6_FundInfoVC>();
    ASSERT_TRUE(requests(QStringLiteral("firm_info"), 1));
    int expected = 1;
    for (const char* name : {"DirectSell_broadcast_order", "DirectSell_broadcast_trade", "DirectSell_broadcast_delayOrder"}) {
        ModuleNotifications::post(directSellM6Profile().module, QLatin1String(name));
        ASSERT_TRUE(requests(QStringLiteral("firm_info"), ++expected)) << name;
    }
}

// The funds tiles carry the direct-sell market's own names beside the element each shows,
// not the time-bargain names of the same figures.
TEST_F(DirectSellM6QueriesTest, FundTilesNameTheMarketsOwnFigures)
{
    servlet.script(QStringLiteral("firm_info"),
                   {protocolResult(QStringLiteral("firm_info"), 0, {},
                                   QStringLiteral("<IF>1</IF><RM>2</RM><CM>3</CM><TF>4</TF><RF>5</RF><CF>6</CF><CPL>7</CPL>"
                                                  "<HPL>8</HPL><RDM>9</RDM><CDM>10</CDM><DF>11</DF><DPL>12</DPL>"
                                                  "<MOD>13</MOD>"))});
    auto* funds = push<DirectSellM6_FundInfoVC>();
    ASSERT_TRUE(waitFor([&] { return funds->fundInfoContentArray().size() == 26; }));
    const Bundle bundle = directSellM6Profile().module.bundle();
    const struct {
        int grid, tile;
        const char* nameKey;
        const char* value;
    } tiles[] = {
        {0, 0, "initialBalance", "1.00"},
        {1, 3, "todaySubscription", "2.00"},
        {1, 4, "lastSubscription", "3.00"},
        {1, 5, "tradefee", "4.00"},
        {1, 6, "todayValueChange", "5.00"},
        {1, 7, "lastDayValueChange", "6.00"},
        {1, 8, "profit", "7.00"},
        {1, 10, "valueChange", "8.00"},
        {2, 1, "todaySettlementSubscription", "9.00"},
        {2, 2, "lastDaySettlementSubscription", "10.00"},
        {2, 3, "settlementFee", "11.00"},
        {2, 4, "settlementValueChange", "12.00"},
        {2, 8, "mortgageDeposit", "13.00"},
    };
    for (const auto& tile : tiles) {
        SCOPED_TRACE(tile.nameKey);
        FieldGrid* grid = funds->grid(tile.grid);
        ASSERT_TRUE(grid);
        ASSERT_GT(grid->keys().size(), tile.tile);
        const QString key = grid->keys().at(tile.tile);
        ASSERT_TRUE(grid->caption(key));
        EXPECT_NE(bundle.localizedString(QLatin1String(tile.nameKey)), QLatin1String(tile.nameKey)) << "the bundle names it";
        EXPECT_EQ(grid->caption(key)->text(), bundle.localizedString(QLatin1String(tile.nameKey)));
        EXPECT_EQ(grid->label(key)->text(), QLatin1String(tile.value));
    }
    for (int g = 0; g < 3; ++g)
        for (const QString& key : funds->grid(g)->keys()) {
            if (key.isEmpty()) continue;
            for (const char* timeBargain : {"当日保证金", "上日保证金", "持仓盈亏", "当日浮动盈亏"})
                EXPECT_NE(funds->grid(g)->caption(key)->text(), QString::fromUtf8(timeBargain));
        }
}

// ---------------------------------------------------------------- summaries and holdings

TEST_F(DirectSellM6QueriesTest, DealSummaryListsByCommodityIDAlikeInEitherWidth)
{
    const QString row = QStringLiteral("<REC><COI>%1</COI><OQ>1</OQ></REC>");
    servlet.script(QStringLiteral("trade_sum_query"),
                   {protocolReply(QStringLiteral("trade_sum_query"),
                                  QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>%1%2%3"
                                                 "</RESULTLIST>")
                                      .arg(row.arg(QStringLiteral("G3")), row.arg(QStringLiteral("Ｇ2")),
                                           row.arg(QStringLiteral("G1"))))});
    auto* summary = push<DirectSellM6_DealSummaryVC>();
    ASSERT_TRUE(waitFor([&] { return summary->rows().size() == 3; }));
    QStringList ids;
    for (const auto& r : summary->rows()) ids.append(r.value(QStringLiteral("commodityID")).toString());
    EXPECT_EQ(ids, (QStringList{"G1", QStringLiteral("Ｇ2"), "G3"}));
}

TEST_F(DirectSellM6QueriesTest, HoldingSummaryHandsAHoldingToThePageTheMarketOffers)
{
    const QString kHold = QStringLiteral("hold_query");
    const auto holding = [](const char* side) {
        return protocolReply(QStringLiteral("hold_query"),
                             QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>1</UT></RESULT><RESULTLIST>"
                                            "<REC><COI>G1</COI><BS>%1</BS><HAP>10</HAP><HQ>30</HQ><OFQ>12</OFQ><GQ>0</GQ>"
                                            "<HM>1</HM><HPL>0</HPL></REC></RESULTLIST>")
                                 .arg(QLatin1String(side)));
    };
    const struct {
        const char* name;
        const char* side;
        const char* mode;
        bool batch;
        int page;   // -1: refused
        const char* refusal;
    } cases[] = {
        {"buy holding, both list", "1", "0", false, 1, ""},
        {"buy holding, only buyers list", "1", "1", false, -1, "systemOrderBuy"},
        {"buy holding, only buyers list, batch", "1", "1", true, 1, ""},
        {"buy holding, only sellers list", "1", "2", false, 0, ""},
        {"sell holding, only sellers list", "2", "2", false, -1, "systemOrderSell"},
        {"sell holding, only buyers list", "2", "1", false, 0, ""},
    };
    QVariantMap posted;
    NotificationCenter::defaultCenter().addObserver(QStringLiteral("DirectSellTradeMainVC_changeChildVC"), nav,
                                                    [&](const Notification& n) {
                                                        const auto* record = n.objectAs<QVariantMap>();
                                                        posted = record ? *record : QVariantMap();
                                                    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        posted.clear();
        AlertController::dismissPresentedAlerts();
        market(c.mode, c.batch);
        servlet.script(kHold, {holding(c.side)});
        auto* summary = push<DirectSellM6_InventorySummaryVC>();
        ASSERT_TRUE(waitFor([&] { return summary->orderSummaryDataArray().size() == 1; }));
        summary->buttonTransferClicked(0);
        settle();
        if (c.page < 0) {
            EXPECT_TRUE(posted.isEmpty());
            EXPECT_EQ(alertMessages(), QStringList{text(c.refusal)});
            EXPECT_EQ(nav->topViewController(), summary) << "a refusal stays";
            nav->popViewController(false);
        } else {
            EXPECT_EQ(posted.value(QStringLiteral("buyOrSellFromHolding")).toInt(), c.page);
            EXPECT_EQ(posted.value(QStringLiteral("commodityIDFromHolding")).toString(), QStringLiteral("G1"));
            EXPECT_EQ(posted.value(QStringLiteral("commodityQuantityFromHolding")).toString(), QStringLiteral("18")) << "HQ - OFQ";
            EXPECT_EQ(nav->viewControllers().size(), 1) << "the summary left first";
        }
        settle();
    }
}

TEST_F(DirectSellM6QueriesTest, HoldingBillsByNumberWithoutClosedOnesAndTheSearchFilter)
{
    const QString kBills = QStringLiteral("holddetail_query");
    const auto bill = [](const char* number, const char* held) {
        return QStringLiteral("<REC><HN>%1</HN><TN>5</TN><COI>G1</COI><BS>1</BS><P>10</P><OQ>5</OQ><HQ>%2</HQ><GQ>0</GQ></REC>")
            .arg(QLatin1String(number), QLatin1String(held));
    };
    const auto reply = [](const char* stamp, const QString& rows) {
        return protocolReply(QStringLiteral("holddetail_query"),
                             QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>%1</UT></RESULT>"
                                            "<RESULTLIST>%2</RESULTLIST>")
                                 .arg(QLatin1String(stamp), rows));
    };
    servlet.script(kBills, {reply("s1", bill("9", "5") + bill("10", "5") + bill("8", "0")), reply("s2", bill("9", "0")),
                            reply("s3", bill("10", "5"))});
    auto* bills = push<DirectSellM6_InventoryDetailVC>();
    ASSERT_TRUE(waitFor([&] { return bills->maxUpdateTime() == QLatin1String("s1"); }));
    QStringList numbers;
    for (const auto& b : bills->orderDetailDataArray()) numbers.append(b->positionBillNum);
    EXPECT_EQ(numbers, (QStringList{"10", "9"})) << "numbers as numbers, highest first, none held 0";

    bills->query();
    ASSERT_TRUE(waitFor([&] { return bills->maxUpdateTime() == QLatin1String("s2"); }));
    EXPECT_EQ(bills->orderDetailDataArray().size(), 1) << "a merge at 0 takes the bill away";

    // A commodity chosen narrows the list from scratch; the search left without a choice clears it.
    auto g1 = std::make_shared<M6Trade_CommodityInfoResponseRecVO>();
    g1->commodityID = QStringLiteral("G1");
    bills->searchFinished(g1);
    ASSERT_TRUE(requests(kBills, 3));
    EXPECT_EQ(servlet.element(kBills, QStringLiteral("COI")), QStringLiteral("G1"));
    EXPECT_EQ(servlet.element(kBills, QStringLiteral("UT")), QStringLiteral(""));
    ASSERT_TRUE(waitFor([&] { return bills->maxUpdateTime() == QLatin1String("s3"); }));
    bills->searchFinished(nullptr);
    ASSERT_TRUE(requests(kBills, 4));
    EXPECT_EQ(servlet.element(kBills, QStringLiteral("COI")), QStringLiteral(""));
    EXPECT_EQ(servlet.element(kBills, QStringLiteral("UT")), QStringLiteral(""));
    EXPECT_EQ(bills->currentCommodityID(), QString());
}

TEST_F(DirectSellM6QueriesTest, CommodityInformationKeepsItsDisplayOnAReplyWithoutARow)
{
    servlet.script(QStringLiteral("commodity_query"),
                   {protocolReply(QStringLiteral("commodity_query"),
                                  QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                                                 "<REC><COI>G1</COI><CON>绿茶</CON><CTS>10</CTS></REC></RESULTLIST>")),
                    protocolReply(QStringLiteral("commodity_query"),
                                  QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                                                 "</RESULTLIST>"))});
    auto* info = push<DirectSellM6_CommodityInfoVC>();
    ASSERT_TRUE(waitFor([&] { return !info->dataDictionary().isEmpty(); }));
    const QVariantMap shown = info->dataDictionary();
    const int before = servlet.count(QStringLiteral("commodity_query"));
    info->query();
    ASSERT_TRUE(requests(QStringLiteral("commodity_query"), before + 1));
    pumpFor(200);
    EXPECT_EQ(info->dataDictionary(), shown);
}

// The trader opens the commodity terms on the first commodity, reaches another one through
// the search button of the bar, and a search closed without a choice changes nothing. The
// first visit on the device is guided once.
TEST_F(DirectSellM6QueriesTest, CommodityInformationSearchesAnotherCommodityAndGuidesTheFirstVisit)
{
    const QString kQuery = QStringLiteral("commodity_query");
    const auto reply = [&](const char* id, const char* name) {
        return protocolReply(kQuery, QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                                                    "<REC><COI>%1</COI><CON>%2</CON><CS>0</CS></REC></RESULTLIST>")
                                         .arg(QLatin1String(id), QString::fromUtf8(name)));
    };
    servlet.script(kQuery, {reply("G1", "绿茶"), reply("G3", "黑茶")});
    M6Trade_NSUserDefaultsTools(directSellM6Profile()).setIsFirstGotoCommodityInfoQuery(false);
    auto* info = push<DirectSellM6_CommodityInfoVC>();
    ASSERT_TRUE(waitFor([&] { return info->dataDictionary().value(QStringLiteral("commodityID")) == QLatin1String("G1"); }));
    ASSERT_TRUE(info->guideView()) << "the first visit is guided";
    info->tapGuide();
    EXPECT_FALSE(info->guideView());

    ASSERT_EQ(info->navigationItem()->rightBarButtonItems().size(), 1) << "the bar offers the search";
    BarButtonItem* search = info->navigationItem()->rightBarButtonItems().first();
    search->trigger();
    settle();
    auto* searchVC = qobject_cast<M6Trade_SearchVC*>(info->presentedViewController());
    ASSERT_TRUE(searchVC);
    const int asked = servlet.count(kQuery);
    searchVC->closeSearchView();
    settle();
    pumpFor(100);
    EXPECT_EQ(servlet.count(kQuery), asked) << "no choice, no question";
    EXPECT_EQ(info->currentCommodityID(), QStringLiteral("G1"));

    search->trigger();
    settle();
    searchVC = qobject_cast<M6Trade_SearchVC*>(info->presentedViewController());
    ASSERT_TRUE(searchVC);
    ASSERT_TRUE(waitFor([&] { return searchVC->keysReady(); }));
    searchVC->searchBar()->setText(QStringLiteral("G3"));
    searchVC->searchTextDidChange(QStringLiteral("G3"));
    ASSERT_TRUE(waitFor([&] {
        if (!searchVC->shownCommodities().isEmpty()) return true;
        std::static_pointer_cast<ManualClock>(Clock::current())->advance(M6Trade_SearchVC::kDebounceMs);
        return false;
    }));
    searchVC->chooseRow(0);
    ASSERT_TRUE(requests(kQuery, asked + 1));
    EXPECT_EQ(servlet.element(kQuery, QStringLiteral("COI")), QStringLiteral("G3"));
    ASSERT_TRUE(waitFor([&] { return info->dataDictionary().value(QStringLiteral("commodityID")) == QLatin1String("G3"); }));

    // Guided once on the device.
    nav->popViewController(false);
    settle();
    auto* again = push<DirectSellM6_CommodityInfoVC>();
    EXPECT_FALSE(again->guideView());
    EXPECT_EQ(again->currentCommodityID(), QStringLiteral("G3")) << "the trader's commodity is remembered";
}

} // namespace
