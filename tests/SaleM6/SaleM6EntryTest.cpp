/*
 * Opens the SaleM6 module the way trade management does, through the entry's doors, and checks
 * which screen comes back, what state the session is left in and what the host hears. The tests
 * build a trader record, call a door inside the fixture's open(), then read the shared memory that
 * existingFor() returns for the module's profile. Replies come from the fixture's scripted
 * servlet, so a test that needs a special answer scripts it before it opens the door. The later
 * tests leave the doors for market settings, failed loads, funds, module registration and the
 * board tabs.
 */
#include "SaleM6TestSession.h"

#include "FrameworkInterface/PlaceholderViewController.h"
#include "SaleM6/SaleM6_DeliveryScreens.h"
#include "ListingKit/Board/Listing_BoardScreens.h"
#include "ListingKit/Board/Listing_DetailScreens.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/WebPage.h"
#include "support/WorkerDoor.h"

#include <QSet>

using namespace qorv;
using namespace qorv::test;

namespace {

class SaleM6EntryTest : public SaleM6SessionTest {
protected:
    // What trade management would push: a container by its identifier and tab, a
    // placeholder by its title and what it says, or nothing.
    static QString shown(ViewController* screen)
    {
        // The null test comes first because a door that opens no screen is an expected result, and
        // the table spells it as "nothing".
        if (!screen) return QStringLiteral("nothing");
        // Containers are told apart by objectName and not by class, so the one-step bill
        // container, which shares its class with the ordinary one, still gets its own text.
        if (auto* frame = qobject_cast<IssueSale_MainViewController*>(screen))
            return frame->objectName() + QStringLiteral(" tab %1").arg(frame->selectVC());
        // A placeholder is spelled out with its title and explanation, so a row that meets one
        // fails with a text that says which screen is missing.
        if (auto* placeholder = qobject_cast<PlaceholderViewController*>(screen))
            return placeholder->title() + QStringLiteral(" at ") + placeholder->explanation();
        // A web page by the site it loads (the record's address, kept in the session).
        if (auto* web = qobject_cast<IssueSale_DeliveryWebVC*>(screen))
            return QStringLiteral("SaleM6_DeliveryWebViewController at %1%2")
                .arg(IssueSale_MemoryData::existingFor(saleM6Profile())->session()->deliveryURL,
                     web->isTrade() ? QString() : QStringLiteral(" (store)"));
        // Any other screen is named by its class with the namespaces cut off: the part after the
        // last "::" is kept, which is how the address row comes to read SaleM6_AddressVC.
        return QString::fromLatin1(screen->metaObject()->className()).section(QStringLiteral("::"), -1);
    }
};

// Each value stands for one entry call in the switch of KeysOverTheDoors. Main, Assign and Board
// open on the trade servlet, Subscribe on the subscribe servlet and Bill on the delivery servlet.
enum class Door { Main, Assign, Board, Subscribe, Bill };

// One row of the door table. Rows are filled by position, so the order of the fields matters, and
// both flags have to be written out in a row because shows comes after them.
struct DoorCase {
    const char* name;
    Door door;
    // The same key can mean different things at different doors: 11 opens the store page through
    // Subscribe but leaves the bill container on tab 0 through Bill.
    quint64 key;
    // This address wins over the one-step flag: key 16 with both set shows the web page and not
    // the address screen.
    bool h5 = false;        // the record names an H5 delivery address
    // Changes the Bill door: keys 12 and 15 open the one-step container on tabs 0 and 3, and key
    // 16 opens the address screen, where an ordinary market stays on tab 0 of the bill container.
    bool oneStep = false;   // a one-step settlement market
    // Compared with the whole text that shown() builds, so a changed tab number or web address
    // fails the row too.
    const char* shows;      // what trade management is handed
};

// Each card key through the door its card calls, with and without an H5 delivery address
// and the one-step flag.
const DoorCase kDoorCases[] = {
    {"trade_0", Door::Main, 0, false, false, "SaleM6_TradeMainViewController tab 0"},
    {"trade_1", Door::Main, 1, false, false, "SaleM6_TradeMainViewController tab 1"},
    {"trade_2", Door::Main, 2, false, false, "SaleM6_TradeMainViewController tab 2"},
    {"trade_3", Door::Main, 3, false, false, "SaleM6_TradeMainViewController tab 3"},
    {"trade_4", Door::Main, 4, false, false, "SaleM6_TradeMainViewController tab 4"},
    {"quotation_sell", Door::Assign, 1, false, false, "SaleM6_TradeMainViewController tab 1"},
    {"board_all", Door::Board, 5, false, false, "SaleM6_AllCommodityMainViewController tab 0"},
    {"board_favourites", Door::Board, 6, false, false, "SaleM6_AllCommodityMainViewController tab 1"},
    {"custody_7", Door::Subscribe, 7, false, false, "SaleM6_TrustPlanViewController tab 0"},
    {"subscription_8", Door::Subscribe, 8, false, false, "SaleM6_QueryMainViewController tab 0"},
    {"ratio_9", Door::Subscribe, 9, false, false, "SaleM6_IssueRadtoViewController tab 0"},
    {"directed_10", Door::Subscribe, 10, false, false, "SaleM6_IssueSpecassignMainViewController tab 0"},
    {"store_bill_11", Door::Subscribe, 11, false, false,
     "SaleM6_DeliveryWebViewController at http://127.0.0.1/store-bill (store)"},
    {"subscribe_12_nothing", Door::Subscribe, 12, false, false, "nothing"},
    {"subscribe_17_nothing", Door::Subscribe, 17, false, false, "nothing"},
    {"bill_11_keeps_tab", Door::Bill, 11, false, false, "SaleM6_BillMainViewController tab 0"},
    {"bill_12", Door::Bill, 12, false, false, "SaleM6_BillMainViewController tab 0"},
    {"bill_13", Door::Bill, 13, false, false, "SaleM6_BillMainViewController tab 1"},
    {"bill_14", Door::Bill, 14, false, false, "SaleM6_BillMainViewController tab 2"},
    {"bill_15", Door::Bill, 15, false, false, "SaleM6_BillMainViewController tab 3"},
    {"bill_16_keeps_tab", Door::Bill, 16, false, false, "SaleM6_BillMainViewController tab 0"},
    {"bill_17_keeps_tab", Door::Bill, 17, false, false, "SaleM6_BillMainViewController tab 0"},
    {"one_step_12", Door::Bill, 12, false, true, "SaleM6_BillMainViewController-OneStep tab 0"},
    {"one_step_15", Door::Bill, 15, false, true, "SaleM6_BillMainViewController-OneStep tab 3"},
    {"one_step_16_addresses", Door::Bill, 16, false, true, "SaleM6_AddressVC"},
    {"h5_13", Door::Bill, 13, true, false, "SaleM6_DeliveryWebViewController at http://127.0.0.1/h5-delivery"},
    {"h5_over_one_step_16", Door::Bill, 16, true, true, "SaleM6_DeliveryWebViewController at http://127.0.0.1/h5-delivery"},
};

} // namespace

TEST_F(SaleM6EntryTest, KeysOverTheDoors)
{
    SaleM6_Trade::registerScreens();
    for (const DoorCase& c : kDoorCases) {
        SCOPED_TRACE(c.name);
        // A fresh record for each row keeps the H5 address or one-step flag of one row from
        // leaking into the next.
        TraderVO t = trader();
        // The store address is set for every row, so the table also proves that it has no effect
        // except for key 11 through Subscribe.
        t.supportStoreBill = QStringLiteral("http://127.0.0.1/store-bill");
        if (c.h5) t.tradeHaveH5 = QStringLiteral("http://127.0.0.1/h5-delivery");
        t.isOneStepSettlement = c.oneStep;
        OneOrderVO order;
        // Assigns only the TraderVO part of the order, so the order carries the same trader as the
        // other doors get; the commodity is filled in separately.
        static_cast<TraderVO&>(order) = t;
        order.commodityID = QStringLiteral("S3");
        const QString trade = servlet.url(kSaleTradePath);
        const QString subscribe = servlet.url(kSaleSubscribePath);
        const QString delivery = servlet.url(kSaleDeliveryPath);
        // The return type is spelled out because the final return of nullptr would otherwise clash
        // with the pointer type deduced from the cases.
        ViewController* screen = open([&]() -> ViewController* {
            switch (c.door) {
            case Door::Main: return entry.gotoMainTradeViewByTraderVO(t, c.key, trade, &host);
            case Door::Assign: return entry.gotoTradeViewByAssignTradeVO(order, c.key, trade, &host);
            case Door::Board: return entry.gotoSaleCommodityByTraderVO(t, c.key, trade, &host);
            case Door::Subscribe: return entry.gotoIssueSubscribeViewByByTraderVO(t, c.key, subscribe, &host);
            case Door::Bill: return entry.gotoBillManagementViewByByTraderVO(t, c.key, delivery, &host);
            }
            return nullptr;
        });
        EXPECT_EQ(shown(screen), QString::fromUtf8(c.shows));
        // Every door sets the session up, whatever it shows, on the servlet it was opened on.
        const auto memory = IssueSale_MemoryData::existingFor(saleM6Profile());
        // This has to be an ASSERT, since the lines below use the memory and its session.
        ASSERT_TRUE(memory && !memory->isDisposed());
        const auto session = memory->session();
        EXPECT_EQ(session->tradeModelID, QStringLiteral("10"));
        // The main transport follows the address the door was opened on: subscribe for Subscribe,
        // delivery for Bill, trade for the other three.
        EXPECT_EQ(session->httpTrade->communicateURL(),
                  c.door == Door::Subscribe ? subscribe : c.door == Door::Bill ? delivery : trade);
        // The trade transport points at the trade servlet even when the door was given the
        // subscribe or delivery address.
        EXPECT_EQ(session->tradeHttpTrade->communicateURL(), trade);
        // The prefix matches both kinds of web page, because the store page differs only by the "
        // (store)" at its end. Three rows get here: store_bill_11, h5_13 and h5_over_one_step_16.
        if (QString::fromUtf8(c.shows).startsWith(QStringLiteral("SaleM6_DeliveryWebViewController"))) {
            EXPECT_EQ(session->moduleID, QStringLiteral("10"));
        }
    }
    // The host and the alerts are shared by all rows, so one check after the loop covers the whole
    // table.
    EXPECT_EQ(alertMessages(), QStringList());
    EXPECT_TRUE(host.received().isEmpty());
}

// The commodity a quotation asked for is handed to the trading container.
TEST_F(SaleM6EntryTest, TheQuotationsCommodityReachesTheTradingContainer)
{
    OneOrderVO order;
    static_cast<TraderVO&>(order) = trader();
    order.commodityID = QStringLiteral("S3");
    // The cast gives null both when nothing opened and when another kind of screen did, so the
    // ASSERT below covers both.
    auto* frame = qobject_cast<IssueSale_MainViewController*>(
        open([&] { return entry.gotoTradeViewByAssignTradeVO(order, 0, servlet.url(kSaleTradePath), &host); }));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->commodityID(), QStringLiteral("S3"));
}

// An address that is no web page loads nothing (a file, mail or script address would leave
// the client), but the card's tap still opens the page on its own failure text, so the
// trader learns why nothing loads; an empty H5 address is no H5 market.
TEST_F(SaleM6EntryTest, AnAddressThatIsNoWebPageOpensThePageOnItsFailureText)
{
    // The factory is static and so outlives this test. The fake page keeps the address and the
    // HTML it was given, which lets the test tell a load from a failure text without any network.
    WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
    const QString settlementFailure = QStringLiteral("交收加载失败,请稍后重试!");
    const QString mallFailure = QStringLiteral("商城提货加载失败,请稍后重试!");
    // The address with three slashes has an acceptable scheme but no host, so a check of the
    // scheme alone would let it through.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b", "http:///index.html", ""}) {
        SCOPED_TRACE(address);
        // Each way of going wrong returns its own words, so a failed comparison says whether the
        // page, the web view or the refusal to load was at fault. The HTML counts only once the
        // address is known to be empty.
        const auto failureShown = [](ViewController* screen) {
            auto* page = qobject_cast<IssueSale_DeliveryWebVC*>(screen);
            if (!page) return QStringLiteral("no page");
            page->loadViewIfNeeded();
            auto* site = qobject_cast<FakeWebPage*>(page->webView());
            if (!site) return QStringLiteral("no site");
            if (!site->url().isEmpty()) return QStringLiteral("loads ") + site->url().toString();
            return site->html();
        };
        TraderVO t = trader();
        t.supportStoreBill = QString::fromUtf8(address);
        EXPECT_EQ(failureShown(open([&] { return entry.gotoIssueSubscribeViewByByTraderVO(t, 11, servlet.url(kSaleSubscribePath), &host); })),
                  mallFailure);
        TraderVO h5 = trader();
        h5.tradeHaveH5 = QString::fromUtf8(address);
        ViewController* bill = open([&] { return entry.gotoBillManagementViewByByTraderVO(h5, 12, servlet.url(kSaleDeliveryPath), &host); });
        // Tests the first character: an address with any text must open the page on its failure
        // text, while one without characters falls through to the ordinary bill container.
        if (*address) EXPECT_EQ(failureShown(bill), settlementFailure);
        else EXPECT_EQ(shown(bill), QStringLiteral("SaleM6_BillMainViewController tab 0"));
    }
    // Puts the static factory back for the tests that follow. The checks above are all EXPECTs, so
    // a mismatch does not skip this line.
    WebPage::setFactory({});
}

// The function key's tab of every container: keys 11 and past 15 keep the tab shown.
TEST_F(SaleM6EntryTest, KeysSelectTabsAndSomeKeepTheTabShown)
{
    // Marks a key that leaves the tab alone; -1 cannot be mistaken for a tab, as tabs count from
    // 0.
    const qint64 kept = -1;
    // Indexed by the key: key 10 selects tab 3, key 11 keeps the tab, key 12 selects tab 0. This
    // is the container's own mapping, and a door may show another tab: key 8 gives 1 here, yet the
    // Subscribe door opens its container for key 8 on tab 0.
    const qint64 tabs[] = {0, 1, 2, 3, 4, 0, 1, 0, 1, 2, 3, kept, 0, 1, 2, 3, kept, kept};
    for (quint64 key = 0; key < 18; ++key) {
        SaleM6_TradeMainViewController container;
        // Starting from tab 4 makes a kept tab visible, because apart from key 4 itself no key in
        // the table selects it. After key 11 the container still reads 4, after key 12 it reads 0.
        container.setSelectWithE_IssueM6FunctionKey(4);
        container.setSelectWithE_IssueM6FunctionKey(key);
        EXPECT_EQ(container.selectVC(), tabs[key] == kept ? 4 : tabs[key]) << "key " << key;
    }
}

TEST_F(SaleM6EntryTest, ContainersShowTheirTabsAndTheBuyTabGoesWithoutBuyingRights)
{
    // The buy tab stays when either condition holds, isHaveBuy or a batchGet of "1". Only the
    // middle row has neither, and its list starts at the sell tab, so every later tab moves down
    // by one.
    struct RightsCase {
        const char* name;
        bool isHaveBuy;
        const char* batchGet;
        QStringList titles;
    } rights[] = {
        {"buys", true, "2", {"买入", "卖出", "撤单", "存货", "查询"}},
        {"sells_only", false, "2", {"卖出", "撤单", "存货", "查询"}},
        {"no_buy_right_but_batch_1", false, "1", {"买入", "卖出", "撤单", "存货", "查询"}},
    };
    // Loads the view before counting pages and returns the titles in tab order, so the comparisons
    // check the order as well as the words.
    const auto titlesOf = [](IssueSale_MainViewController& frame) {
        frame.loadViewIfNeeded();
        QStringList titles;
        for (int i = 0; i < frame.pageCount(); ++i) titles.append(frame.titleLabel(i)->text());
        return titles;
    };
    for (const auto& r : rights) {
        SCOPED_TRACE(r.name);
        TraderVO t = trader();
        t.isHaveBuy = r.isHaveBuy;
        t.batchGet = QString::fromUtf8(r.batchGet);
        // The door has to run before the container is built: the frame below is given no trader,
        // so the buying rights can reach it only through the session this call sets up.
        ASSERT_TRUE(open([&] { return entry.gotoMainTradeViewByTraderVO(t, 0, servlet.url(kSaleTradePath), &host); }));
        SaleM6_TradeMainViewController frame;
        EXPECT_EQ(titlesOf(frame), r.titles);
    }
    struct Case {
        // Makes a new container that the caller owns; the loop hands it straight to a unique_ptr.
        std::function<IssueSale_MainViewController*()> make;
        QStringList titles;
    } cases[] = {
        {[] { return new SaleM6_AllCommodityMainViewController; }, {"全部商品", "自选商品"}},
        {[] { return new SaleM6_TrustPlanViewController; }, {"托管申请", "商品订购", "查询"}},
        {[] { return new SaleM6_QueryMainViewController; }, {"商品订购", "订购记录", "订购成交"}},
        {[] { return new SaleM6_IssueRadtoViewController; }, {"比例配货查询", "比例配货成交记录"}},
        {[] { return new SaleM6_IssueSpecassignMainViewController; }, {"定向配货查询", "定向配货成交记录"}},
        {[] { return new SaleM6_BillMainViewController; }, {"交收申请", "交收记录", "过户申请", "过户记录"}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<IssueSale_MainViewController> frame(c.make());
        EXPECT_EQ(titlesOf(*frame), c.titles) << frame->objectName().toStdString();
        // A trader tells every tab of a container apart by its title.
        const QStringList titles = titlesOf(*frame);
        // A set drops repeated titles, so two tabs with the same title would make it smaller than
        // the list.
        EXPECT_EQ(QSet<QString>(titles.begin(), titles.end()).size(), titles.size()) << frame->objectName().toStdString();
    }
    // The one-step container has the same four tabs as the ordinary one; what differs is its flag
    // and its objectName.
    SaleM6_BillMainViewController oneStep(true);
    EXPECT_TRUE(oneStep.isOneStepSettlement());
    EXPECT_EQ(oneStep.objectName(), QStringLiteral("SaleM6_BillMainViewController-OneStep"));
    EXPECT_EQ(titlesOf(oneStep), QStringList({"交收申请", "交收记录", "过户申请", "过户记录"}));
}

// The bill servlet's address: the communicate URL up to its first "/sale", or the whole URL.
TEST_F(SaleM6EntryTest, TheBillTransportIsOnTheDoorsServer)
{
    // The second row shows why the first "/sale" counts: cutting at the last one would leave
    // sale-frontend-trade in the address, while cutting at the first keeps only the /gw prefix.
    const struct {
        QString communicate, bill;
    } urls[] = {
        {QStringLiteral("http://h:1/sale-frontend-delivery/mobileHttpServlet"), QStringLiteral("http://h:1/bill-frontend/mobileHttpServlet")},
        {QStringLiteral("http://h:1/gw/sale-frontend-trade/sale"), QStringLiteral("http://h:1/gw/bill-frontend/mobileHttpServlet")},
        {QStringLiteral("http://h:1/other"), QStringLiteral("http://h:1/other/bill-frontend/mobileHttpServlet")},
    };
    for (const auto& u : urls) EXPECT_EQ(saleM6Profile().billURL(u.communicate), u.bill) << u.communicate.toStdString();

    const QString delivery = servlet.url(kSaleDeliveryPath);
    ASSERT_TRUE(open([&] { return entry.gotoBillManagementViewByByTraderVO(trader(), 12, delivery, &host); }));
    const auto session = IssueSale_MemoryData::existingFor(saleM6Profile())->session();
    ASSERT_TRUE(session->billHttpTrade);
    // The door was given the delivery address, and the bill transport ends up on the same server
    // under the bill path.
    EXPECT_EQ(session->billHttpTrade->communicateURL(), servlet.url(QStringLiteral("/bill-frontend/mobileHttpServlet")));
    EXPECT_EQ(session->mainTrader.traderID, QStringLiteral("demo001"));
}

// The session load: listed commodities only, by code; every commodity names itself; the
// trade day of the server.
TEST_F(SaleM6EntryTest, TheLoadListsListedCommoditiesByCode)
{
    ASSERT_TRUE(open([&] { return entry.gotoMainTradeViewByTraderVO(trader(), 0, servlet.url(kSaleTradePath), &host); }));
    // Reads the data that the door above has just loaded, so it must come after open().
    const auto memory = SaleM6_MemoryData::GetInstance();
    QStringList listed;
    for (const auto& row : *memory->snapshot(IssueSale_MemoryData::kCommodityInfoArray)) listed << row->commodityID;
    // S2 is left out of this list, yet the name lookup below still finds it: the names cover more
    // commodities than the listed rows.
    EXPECT_EQ(listed, QStringList({"S1", "S3"}));
    EXPECT_EQ(memory->getCommodityNameWith(QStringLiteral("S2")), QStringLiteral("黄茶")) << "a suspended one names itself";
    EXPECT_EQ(memory->curTradeDay(), QStringLiteral("20261214"));
    EXPECT_EQ(memory->snapshot(IssueSale_MemoryData::kCommodityInfoArray)->first()->className(),
              QStringLiteral("SaleM6_CommodityQueryInfo"));
    EXPECT_EQ(servlet.element(QStringLiteral("systime_query"), QStringLiteral("U")), QStringLiteral("demo001"));
    EXPECT_EQ(servlet.sent().first().first, kSaleTradePath) << "the load asks the trade servlet";
}

// The market's listing settings for trade management's card: an empty request on a fresh
// transport, the rights and both addresses copied into the record handed in.
TEST_F(SaleM6EntryTest, ListingSettingsFillTheTradersSaleRights)
{
    const QString url = servlet.url(kSaleTradePath);
    // Builds a successful reply in which only BPS varies. BPS decides isHaveBuy; PZD, HCQ, SHC, TS
    // and DLVR fill batchGet, quotation, supportStoreBill, tradeMarketID and tradeHaveH5, as the
    // comparison at the end of the loop shows.
    const auto settings = [](const char* bps) {
        return protocolResult(QStringLiteral("pendingstyle_query"), 0, QString(),
                              QStringLiteral("<BPS>%1</BPS><PZD>2</PZD><HCQ>1</HCQ><SHC>http://h/store</SHC><TS>7</TS>"
                                             "<DLVR>http://h/h5</DLVR>")
                                  .arg(QLatin1String(bps)));
    };
    // The buying right needs a whole number equal to 1, so "01" and "+1" grant it, while "1.0",
    // "Y", "2" and no value do not. A result comes back only for a return code of exactly 0: a
    // negative code, a positive one, a missing one and a dropped connection all give none.
    struct Case {
        const char* name;
        QByteArray reply;
        bool answers;
        // Looked at only when answers is true, so its value in the last four rows has no effect.
        bool isHaveBuy;
    } cases[] = {
        {"buys", settings("1"), true, true},
        {"buys_read_as_a_number", settings("01"), true, true},
        {"buys_with_a_sign", settings("+1"), true, true},
        {"a_fraction_is_no_number", settings("1.0"), true, false},
        {"a_word_is_no_number", settings("Y"), true, false},
        {"sells_only", settings("2"), true, false},
        {"no_value", settings(""), true, false},
        {"refused", protocolResult(QStringLiteral("pendingstyle_query"), -1, QStringLiteral("无")), false, false},
        {"a_positive_code", protocolResult(QStringLiteral("pendingstyle_query"), 1, QStringLiteral("一")), false, false},
        {"no_code", protocolReply(QStringLiteral("pendingstyle_query"), QStringLiteral("<RESULT><BPS>1</BPS></RESULT>")),
         false, false},
        {"connection_dropped", QByteArray(), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        servlet.script(QStringLiteral("pendingstyle_query"), {c.reply});
        TraderVO empty;
        // A field the reply does not carry. Finding it unchanged in the result shows that the
        // settings are added to the record passed in and not to a blank one.
        empty.traderName = QStringLiteral("kept");
        const auto filled = runOnWorker([&] { return entry.getBillManagementWebURL(empty, url); });
        ASSERT_EQ(bool(filled), c.answers);
        // A refused row has no record to look into, so the loop goes on to the next row.
        if (!filled) continue;
        EXPECT_EQ(filled->isHaveBuy, c.isHaveBuy);
        EXPECT_EQ(QStringList({filled->batchGet, filled->quotation, filled->supportStoreBill, filled->tradeMarketID,
                               filled->tradeHaveH5, filled->traderName}),
                  QStringList({"2", "1", "http://h/store", "7", "http://h/h5", "kept"}));
    }
    EXPECT_FALSE(IssueSale_MemoryData::existingFor(saleM6Profile())) << "no session is started for the card";
    EXPECT_TRUE(servlet.element(QStringLiteral("pendingstyle_query"), QStringLiteral("U")).isNull())
        << "neither trader nor session is sent";
}

// A failed load opens nothing. A re-logon code hands the server's message to trade
// management once and shows no alert of the module's beside trade management's; another
// refusal asks first, and its confirm hands the reason over and logs the module out.
TEST_F(SaleM6EntryTest, AFailedLoadOpensNothingAndTellsTheHostOnce)
{
    const QString trade = servlet.url(kSaleTradePath);
    struct Case {
        const char* name;
        QByteArray time;
        QStringList heardAtOnce;
        // Left empty when no alert is expected; the loop uses that to choose between its two
        // checks.
        QStringList heardAfterConfirm;
    } cases[] = {
        {"re-logon code", protocolResult(QStringLiteral("systime_query"), -998100000001, QStringLiteral("会话已失效")),
         {"会话已失效"}, {}},
        {"other refusal", protocolResult(QStringLiteral("systime_query"), -1, QStringLiteral("系统维护")), {}, {"系统维护"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A host for each case, so the messages of the first case cannot be counted in the second.
        RecordingHost caseHost;
        servlet.script(QStringLiteral("systime_query"), {c.time});
        EXPECT_EQ(open([&] { return entry.gotoMainTradeViewByTraderVO(trader(), 0, trade, &caseHost); }), nullptr);
        // The messages and alerts are read only after settle(), since they need not have arrived
        // when the door returns.
        settle();
        EXPECT_EQ(caseHost.received(), c.heardAtOnce);
        if (c.heardAfterConfirm.isEmpty()) {
            EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
            continue;
        }
        ASSERT_EQ(AlertController::presentedAlerts().size(), 1);
        AlertController* alert = AlertController::topAlert();
        ASSERT_EQ(alert->actions().size(), 2);
        // Action 0 is the confirm. Until it is pressed the host has heard nothing in this case,
        // and afterwards it has the server's text exactly once.
        ASSERT_TRUE(alert->pressAction(0));
        settle();
        EXPECT_EQ(caseHost.received(), c.heardAtOnce + c.heardAfterConfirm);
        EXPECT_FALSE(IssueSale_MemoryData::existingFor(saleM6Profile())) << "the confirm logged the module out";
    }
    // A record whose session is 0 is refused before anything is asked.
    TraderVO zero = trader();
    zero.sessionID = QStringLiteral("0");
    // Taken before the call, so an equal count afterwards proves that the refusal came before any
    // request.
    const int asked = servlet.server.requestCount();
    // Calls the door directly and not through open(), so that the exception reaches this check.
    EXPECT_THROW(entry.gotoMainTradeViewByTraderVO(zero, 0, trade, &host), IllegalArgumentException);
    EXPECT_EQ(servlet.server.requestCount(), asked);
}

TEST_F(SaleM6EntryTest, FundsAreTheHoldingsMarketValueAndRefreshPostsTheTradeBack)
{
    // The 99 is there to be ignored: if the funds reply were used for any of the four amounts
    // summed below, that sum would no longer be 0.
    servlet.script(QStringLiteral("firm_info"), {protocolResult(QStringLiteral("firm_info"), 0, QString(), QStringLiteral("<VF>99</VF>"))});
    servlet.script(QStringLiteral("hold_query"),
                   {protocolReply(QStringLiteral("hold_query"),
                                  QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><COI>S1</COI>"
                                                 "<MV>100.5</MV></REC><REC><COI>S3</COI><MV>200</MV></REC></RESULTLIST>"))});
    const auto fund = runOnWorker([&] { return entry.getFundByTrader(trader(), servlet.url(kSaleTradePath)); });
    ASSERT_TRUE(fund);
    // The sum of the MV values of both holdings: 100.5 + 200 = 300.5.
    EXPECT_DOUBLE_EQ(fund->marketValue, 300.5);
    EXPECT_DOUBLE_EQ(fund->realfunds + fund->capital + fund->holdfunds + fund->floatPL, 0.0);

    // Declared outside the block so that it outlives the observer, which holds a reference to it.
    QStringList posted;
    {
        QObject listening;   // ends the observer however the block is left
        NotificationCenter::defaultCenter().addObserver(
            QStringLiteral("receiveTradeBackM6"), &listening, [&](const Notification& n) { posted << n.name; });
        entry.refresData();
    }
    EXPECT_EQ(posted, QStringList{QStringLiteral("receiveTradeBackM6")});
    EXPECT_EQ(entry.getQuickIssueViewByOneOrderVO(OneOrderVO(), QString()), nullptr);
    // Each of these codes must count as a call to log on again. They do not fit in 32 bits, hence
    // the LL suffix and the 64-bit type.
    for (qint64 code : {-102130040002LL, -102130040004LL, -102130040005LL, -301100000101LL, -301100010001LL,
                        -998100000001LL, -302120000003LL})
        EXPECT_TRUE(entry.isLogonAgainWithRetCode(code)) << code;
    // An ordinary refusal is no reason to log on again; the failed-load test relies on this same
    // split when it expects an alert for -1.
    EXPECT_FALSE(entry.isLogonAgainWithRetCode(-1));
}

// The shell's registration puts the module in place of its placeholder.
TEST_F(SaleM6EntryTest, RegistrationReplacesThePlaceholder)
{
    SaleM6_Trade::registerScreens();
    // The lookup alone would not prove enough, as a placeholder may answer to the same name; the
    // cast succeeds only for the real module.
    EXPECT_TRUE(std::dynamic_pointer_cast<SaleM6_Trade>(ModuleRegistry::issueSale(QStringLiteral("SaleM6_Trade"))));
    // The storyboard is looked up by its exact name, so the spelling here has to match the
    // registered one.
    EXPECT_TRUE(Storyboard::contains(QStringLiteral("SaleM6_BillMian"), QStringLiteral("SaleM6_BillMainViewController-OneStep")));
}

// A board container's second tab lists the favourites, its first every commodity; a
// commodity's listings in a second tab are the buy listings.
TEST_F(SaleM6EntryTest, TheSecondTabOfABoardListsFavouritesAndBuyListings)
{
    // The name is taken from the profile, so the screen registered below lands where the container
    // looks for its pages.
    const QString storyboard = saleM6Profile().containers.at(SaleM6Containers::Board).pages.at(0).screen.storyboard;
    // Registers a list with an empty session, which lets the board build its tabs without opening
    // a door first.
    Storyboard::registerScreen(storyboard, QStringLiteral("SaleM6_AllCommodityVC"),
                               [] { return new Listing_BoardListVC(saleM6BoardProfile(), Listing_BoardSession{}); });
    {
        SaleM6_AllCommodityMainViewController board;
        // Key 6 selects tab 1, the favourites, before the view is loaded; both pages are then
        // fetched by index, whichever tab is shown.
        board.setSelectWithE_IssueM6FunctionKey(6);
        board.loadViewIfNeeded();
        auto* all = qobject_cast<Listing_BoardListVC*>(board.pageController(0));
        auto* favourites = qobject_cast<Listing_BoardListVC*>(board.pageController(1));
        ASSERT_TRUE(all && favourites);
        EXPECT_TRUE(all->isAllCommodityVC());
        EXPECT_FALSE(favourites->isAllCommodityVC());
    }
    // Runs after the inner block has ended, so the board and its pages are gone before their
    // storyboard is removed.
    Storyboard::remove(storyboard);

    for (const int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        Listing_ListingsVC listings(saleM6BoardProfile(), Listing_BoardSession{}, clock);
        // Calls the profile's hook directly with the tab number, without building a container. The
        // flag is not the tab index: tab 0 gives "2" and tab 1 gives "1".
        saleM6Profile().pageMade(SaleM6Containers::Board, tab, &listings);
        EXPECT_EQ(listings.buyFlag(), tab == 1 ? QStringLiteral("1") : QStringLiteral("2"));
    }
}
