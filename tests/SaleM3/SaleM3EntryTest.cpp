// The sale M3 module as trade management opens it: its doors and keys, the session load on
// its two transports, the failed load, the heartbeat's notices, the market-style query and
// the funds line, against the M3 sale server on loopback.
#include "SaleM3/SaleM3_WebPages.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/LocalNotifier.h"
#include "SaleM3TestSession.h"

#include <atomic>
#include <functional>

using namespace qorv;
using namespace qorv::test;

namespace {

class SaleM3EntryTest : public SaleM3SessionTest {};

// What a door answered: a container of the module at a tab, or a web page at an address.
struct Opened {
    const char* container = nullptr;   // class name; null: a web page, or nothing
    qint64 tab = 0;
    const char* address = nullptr;     // the web page's address; null with no container: nothing
};

} // namespace

// Every key through its door, as the registry's entry answers it: the trading keys with
// and without a commodity, the board's, the subscription's and the bill's, the mall page
// with and without its address, the bill door with and without H5.
TEST_F(SaleM3EntryTest, KeysOverTheDoors)
{
    SaleM3_Trade::registerScreens();
    const auto registered = ModuleRegistry::issueSale(QStringLiteral("SaleM3_Trade"));
    ASSERT_TRUE(std::dynamic_pointer_cast<SaleM3_Trade>(registered)) << "the placeholder is replaced";
    OneOrderVO order;
    static_cast<TraderVO&>(order) = trader();
    order.commodityID = QStringLiteral("S3");
    TraderVO withStore = trader();
    withStore.supportStoreBill = QStringLiteral("http://h/store");
    TraderVO withH5 = trader();
    withH5.tradeHaveH5 = QStringLiteral("https://h/h5");
    TraderVO withScript = trader();
    withScript.tradeHaveH5 = QStringLiteral("javascript:alert(1)");
    struct Case {
        const char* name;
        std::function<ViewController*()> door;
        Opened opened;
        const char* commodity = nullptr;
    } cases[] = {
        {"a sell intent from the quotation", [&] { return registered->gotoTradeViewByAssignTradeVO(order, 1, url(), &host); },
         {"SaleM3_TradeMainViewController", 1}, "S3"},
        {"the card's holdings key", [&] { return registered->gotoMainTradeViewByTraderVO(trader(), 3, url(), &host); },
         {"SaleM3_TradeMainViewController", 3}},
        {"the query key", [&] { return registered->gotoMainTradeViewByTraderVO(trader(), 4, url(), &host); },
         {"SaleM3_TradeMainViewController", 4}},
        {"the own commodities", [&] { return registered->gotoSaleCommodityByTraderVO(trader(), 6, url(), &host); },
         {"SaleM3_AllCommodityMainViewController", 1}},
        {"the restock key", [&] { return registered->gotoIssueSubscribeViewByByTraderVO(trader(), 8, url(), &host); },
         {"SaleM3_QueryMainViewController", 1}},
        {"an order record's subscription",
         [&] { return registered->gotoIssueSubscribeViewByOneOrderVO(order, url(), &host); },
         {"SaleM3_QueryMainViewController", 0}},
        {"the mall page", [&] { return registered->gotoIssueSubscribeViewByByTraderVO(withStore, 14, url(), &host); },
         {nullptr, 0, "http://h/store"}},
        {"the mall page without an address, on its failure text",
         [&] { return registered->gotoIssueSubscribeViewByByTraderVO(trader(), 14, url(), &host); }, {nullptr, 0, ""}},
        {"the bill costs without H5", [&] { return registered->gotoBillManagementViewByByTraderVO(trader(), 13, url(), &host); },
         {"SaleM3_BillMainViewController", 3}},
        {"a key past 13 at the bill door keeps the first tab",
         [&] { return registered->gotoBillManagementViewByByTraderVO(trader(), 14, url(), &host); },
         {"SaleM3_BillMainViewController", 0}},
        {"the settlement page of an H5 market",
         [&] { return registered->gotoBillManagementViewByByTraderVO(withH5, 10, url(), &host); },
         {nullptr, 0, "https://h/h5"}},
        {"an H5 address that is no web page, on the page's failure text",
         [&] { return registered->gotoBillManagementViewByByTraderVO(withScript, 10, url(), &host); },
         {nullptr, 0, "javascript:alert(1)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ViewController* screen = open(c.door);
        if (c.opened.container) {
            auto* container = qobject_cast<IssueSale_MainViewController*>(screen);
            ASSERT_TRUE(container);
            EXPECT_EQ(QLatin1String(container->metaObject()->className()),
                      QLatin1String("qorv::") + QLatin1String(c.opened.container));
            EXPECT_EQ(container->selectVC(), c.opened.tab);
            EXPECT_EQ(container->commodityID(), c.commodity ? QString::fromLatin1(c.commodity) : QString());
        } else if (c.opened.address) {
            ASSERT_TRUE(qobject_cast<SaleM3_DeliveryWebViewController*>(screen));
            const auto session = SaleM3_MemoryData::GetInstance()->session();
            EXPECT_EQ(session->deliveryURL, QLatin1String(c.opened.address));
            EXPECT_EQ(session->moduleID, QStringLiteral("10"));
        } else {
            EXPECT_EQ(screen, nullptr);
        }
    }
    EXPECT_TRUE(host.received().isEmpty());
}

// The load: the heartbeat's logon beat on the communicate URL, the commodity list alone on
// the trade URL; the tradable list leaves out status 1 and is sorted by code, the
// dictionary keeps every commodity; the store names the mode "10" and files carry "SaleM3".
TEST_F(SaleM3EntryTest, TheLoadAsksTheListOnTheTradeURL)
{
    ASSERT_TRUE(open([&] { return entry.gotoMainTradeViewByTraderVO(trader(), 0, url(), &host); }));
    const auto memory = SaleM3_MemoryData::GetInstance();
    QStringList listed;
    for (const auto& row : *memory->snapshot(IssueSale_MemoryData::kCommodityInfoArray)) listed << row->commodityID;
    EXPECT_EQ(listed, QStringList({"S1", "S3"}));
    EXPECT_EQ(memory->getCommodityNameWith(QStringLiteral("S2")), QStringLiteral("黄茶")) << "a suspended one names itself";
    EXPECT_EQ(memory->snapshot(IssueSale_MemoryData::kCommodityInfoArray)->first()->className(),
              QStringLiteral("SaleM3_CommodityQueryInfo"));
    EXPECT_EQ(memory->curTradeDay(), QStringLiteral("20261214"));
    EXPECT_EQ(memory->tradeCount(), 2);
    EXPECT_EQ(memory->session()->tradeModelID, QStringLiteral("10"));
    EXPECT_TRUE(memory->orderBufferPath().contains(QStringLiteral("SaleM3.31.demo001.orderBuffer.20261214")));
    for (const auto& [path, protocol] : servlet.sent())
        EXPECT_EQ(path, protocol == QLatin1String("query_commodity") ? kSaleM3TradePath : kSaleM3CommunicatePath)
            << protocol.toStdString();
    EXPECT_EQ(servlet.element(QStringLiteral("sys_time_query"), QStringLiteral("CU_LG"), 0), QStringLiteral("1"));
    EXPECT_EQ(servlet.element(QStringLiteral("query_commodity"), QStringLiteral("S_I")), QStringLiteral("5001"));
}

// A failed load opens nothing. A re-logon code hands the server's message to trade
// management once, at once, and shows no alert of the module's beside trade management's;
// another refusal asks first, and its confirm hands the reason over.
TEST_F(SaleM3EntryTest, AFailedLoadOpensNothingAndTellsTheHostOnce)
{
    struct Case {
        const char* name;
        QByteArray time;
        QStringList heardAtOnce;
        QStringList heardAfterConfirm;
    } cases[] = {
        {"re-logon code", protocolResult(QStringLiteral("sys_time_query"), -1008, QStringLiteral("会话已失效")), {"会话已失效"}, {}},
        {"other refusal", protocolResult(QStringLiteral("sys_time_query"), -1, QStringLiteral("系统维护")), {}, {"系统维护"}},
        {"no code at all", protocolReply(QStringLiteral("sys_time_query"), QStringLiteral("<RESULT><DAY>20261214</DAY></RESULT>")),
         {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost caseHost;
        servlet.script(QStringLiteral("sys_time_query"), {c.time});
        EXPECT_EQ(open([&] { return entry.gotoMainTradeViewByTraderVO(trader(), 0, url(), &caseHost); }), nullptr);
        settle();
        EXPECT_EQ(caseHost.received(), c.heardAtOnce);
        if (!c.heardAtOnce.isEmpty()) {
            EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
            continue;
        }
        ASSERT_EQ(AlertController::presentedAlerts().size(), 1);
        AlertController* alert = AlertController::topAlert();
        ASSERT_EQ(alert->actions().size(), 2);
        const QString reason = alert->message();
        ASSERT_TRUE(alert->pressAction(0));
        settle();
        const QStringList afterConfirm =
            c.heardAfterConfirm.isEmpty() && c.heardAtOnce.isEmpty() ? QStringList{reason} : c.heardAfterConfirm;
        EXPECT_EQ(caseHost.received(), c.heardAtOnce + afterConfirm);
        EXPECT_FALSE(IssueSale_MemoryData::existingFor(saleM3Profile())) << "the confirm logged the module out";
    }
    EXPECT_EQ(servlet.count(QStringLiteral("query_commodity")), 0) << "no list is asked after a refused beat";
}

// The heartbeat every third tick on the communicate URL: a trade notice reads by its
// order's mode (listing or pick) and names order, commodity and name, then the quantity;
// a re-logon code reaches the host once, the beats end and the store stays.
TEST_F(SaleM3EntryTest, HeartbeatNoticesByOrderModeAndReLogonOnce)
{
    QStringList notes;
    LocalNotifier::instance().setReceiver([&](const LocalNotification& n) {
        notes.append(n.userInfo.value(QStringLiteral("title")).toString() + QLatin1Char('|') + n.alertBody);
    });
    ASSERT_TRUE(open([&] { return entry.gotoMainTradeViewByTraderVO(trader(), 0, url(), &host); }));
    ASSERT_TRUE(clock->waitForSleeps(1));
    const auto beats = [&] { return servlet.count(QStringLiteral("sys_time_query")); };
    EXPECT_EQ(beats(), 2) << "the logon and the first beat";

    servlet.script(QStringLiteral("sys_time_query"),
                   {saleM3Time(QStringLiteral("20261214"), 4,
                               QStringLiteral("<TDRP><TDS><OR_N>55</OR_N><CO_I>S1</CO_I><TDQTY>4</TDQTY><OPT>1</OPT></TDS>"
                                              "<TDS><OR_N>56</OR_N><CO_I>S3</CO_I><TDQTY>1</TDQTY><OPT>2</OPT></TDS>"
                                              "<TDS><OR_N>57</OR_N><CO_I>S9</CO_I><TDQTY>2</TDQTY><OPT>1</OPT></TDS>"
                                              "</TDRP>"))});
    std::atomic<int> trades{0};
    QObject context;
    ModuleNotifications::observe(saleM3Profile().module, QStringLiteral("SaleM3_broadcast_trade"), &context,
                                 [&](const Notification&) { ++trades; });
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(clock->step());
    EXPECT_EQ(beats(), 3);
    EXPECT_EQ(trades.load(), 1);
    settle();
    EXPECT_TRUE(notes.contains(QStringLiteral("成交回报|挂牌委托单55（S1 红茶）成交4\n\n摘牌委托单56（S3 白茶）成交1\n\n")))
        << notes.join(u';').toStdString();

    servlet.script(QStringLiteral("sys_time_query"),
                   {protocolResult(QStringLiteral("sys_time_query"), -103, QStringLiteral("请重新登录"))});
    ASSERT_TRUE(clock->step());
    ASSERT_TRUE(clock->step());
    const int sleeps = clock->sleepsBegun();
    ASSERT_TRUE(clock->waitForSleepers(1));
    clock->advance(1000);
    ASSERT_TRUE(pumpUntil([&] { return !host.received().isEmpty(); }, 10000));
    const int after = beats();
    clock->advance(9000);
    pumpFor(300);
    EXPECT_EQ(clock->sleepsBegun(), sleeps);
    EXPECT_EQ(beats(), after) << "no beat after the re-logon code";
    EXPECT_EQ(host.received(), QStringList{QStringLiteral("请重新登录")});
    EXPECT_FALSE(SaleM3_MemoryData::GetInstance()->isDisposed()) << "the store stays until logout";
    LocalNotifier::instance().reset();
}

// The market's listing settings for the sale card: rights and both addresses from a code of
// exactly 0; the funds line of the M3 generation; refresData posts the module's trade
// notification; the re-logon codes are exactly three.
TEST_F(SaleM3EntryTest, SettingsFundsAndCodes)
{
    const auto settings = [](const char* bps) {
        return protocolResult(QStringLiteral("pendingstyle_query"), 0, QString(),
                              QStringLiteral("<BPS>%1</BPS><PZD>2</PZD><HCQ>1</HCQ><SHC>http://h/store</SHC><TS>7</TS>"
                                             "<DLVR>http://h/h5</DLVR>")
                                  .arg(QLatin1String(bps)));
    };
    struct Case {
        const char* name;
        QByteArray reply;
        bool answers, isHaveBuy;
    } cases[] = {
        {"buys", settings("1"), true, true},
        {"sells only", settings("2"), true, false},
        {"a positive code", protocolResult(QStringLiteral("pendingstyle_query"), 1, QStringLiteral("一")), false, false},
        {"no code", protocolReply(QStringLiteral("pendingstyle_query"), QStringLiteral("<RESULT><BPS>1</BPS></RESULT>")),
         false, false},
        {"connection dropped", QByteArray(), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        servlet.script(QStringLiteral("pendingstyle_query"), {c.reply});
        const auto filled = runOnWorker([&] { return entry.getBillManagementWebURL(TraderVO(), url()); });
        ASSERT_EQ(bool(filled), c.answers);
        if (!filled) continue;
        EXPECT_EQ(filled->isHaveBuy, c.isHaveBuy);
        EXPECT_EQ(QStringList({filled->batchGet, filled->quotation, filled->supportStoreBill, filled->tradeMarketID,
                               filled->tradeHaveH5}),
                  QStringList({"2", "1", "http://h/store", "7", "http://h/h5"}));
    }
    EXPECT_FALSE(IssueSale_MemoryData::existingFor(saleM3Profile())) << "no session is started for the card";

    servlet.script(QStringLiteral("firm_info"), {protocolResult(QStringLiteral("firm_info"), 0, QString(),
                                                                QStringLiteral("<UF>1000.5</UF><JYSQY>2500.25</JYSQY>"))});
    servlet.script(QStringLiteral("holding_query"),
                   {protocolReply(QStringLiteral("holding_query"),
                                  QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><CO_I>S1</CO_I>"
                                                 "<SE_H>5</SE_H><MAR>10</MAR><NP_PF>-2.5</NP_PF><MV>100</MV></REC>"
                                                 "</RESULTLIST>"))});
    const auto fund = runOnWorker([&] { return entry.getFundByTrader(trader(), url()); });
    ASSERT_TRUE(fund);
    EXPECT_DOUBLE_EQ(fund->realfunds, 1000.5);
    EXPECT_DOUBLE_EQ(fund->capital, 2500.25);
    EXPECT_DOUBLE_EQ(fund->holdfunds, 10);
    EXPECT_DOUBLE_EQ(fund->floatPL, -2.5);
    EXPECT_DOUBLE_EQ(fund->marketValue, 100);

    QStringList posted;
    {
        QObject listening;   // ends the observer however the block is left
        NotificationCenter::defaultCenter().addObserver(
            QStringLiteral("SaleM3_broadcast_trade"), &listening, [&](const Notification& n) { posted << n.name; });
        entry.refresData();
    }
    EXPECT_EQ(posted, QStringList{QStringLiteral("SaleM3_broadcast_trade")});
    for (const qint64 code : {-103LL, -1008LL, -101LL}) EXPECT_TRUE(entry.isLogonAgainWithRetCode(code)) << code;
    for (const qint64 code : {-102LL, 0LL, 1LL}) EXPECT_FALSE(entry.isLogonAgainWithRetCode(code)) << code;
}
