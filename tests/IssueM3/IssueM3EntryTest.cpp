// The issue M3 module as trade management opens it: its doors and keys, the record check,
// the failed load, the funds line, the address probe and the heartbeat of its profile,
// against the market's one communicate servlet on loopback.
#include "FrameworkInterface/ModuleRegistry.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "IssueM3/IssueM3_BillScreens.h"
#include "IssueM3/IssueM3_Classes.h"
#include "platform/ui/LocalNotifier.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/Errors.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/MainWindow.h"
#include "support/FailExchange.h"
#include "support/ProtocolServlet.h"
#include "support/RecordingHost.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <atomic>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

const QString kCommunicatePath = QStringLiteral("/issue_mobile/communicateServlet");

// Builds a successful sys_time_query reply, which serves both as the logon's answer and as a
// heartbeat's. The day ends up as the store's curTradeDay and tradeTotal as its tradeCount. The
// extra markup fills its marker last, so a percent sign inside it is not taken for a marker by a
// later arg call.
QByteArray time(const QString& day, int tradeTotal, const QString& extra = {})
{
    return protocolResult(QStringLiteral("sys_time_query"), 0, QString(),
                          QStringLiteral("<CU_T>09:30:00</CU_T><CU_D>2026-12-14</CU_D><L_ID>7</L_ID>%3"
                                         "<TD_TTL>%2</TD_TTL><DAY>%1</DAY>")
                              .arg(day)
                              .arg(tradeTotal)
                              .arg(extra));
}

// Two commodities with different STA values, 0 and 2; the load is expected to keep both. The name
// of 1001 also turns up in the trade notice of the heartbeat test, while 9999, used there too, is
// deliberately absent from this list.
QByteArray commodities()
{
    return protocolReply(QStringLiteral("query_commodity"),
                         QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>"
                                        "<REC><CO_I>1001</CO_I><CO_N>白银</CO_N><STA>0</STA></REC>"
                                        "<REC><CO_I>1002</CO_I><CO_N>黄金</CO_N><STA>2</STA></REC></RESULTLIST>"));
}

// Gives each test a manual clock, a scripted servlet, a recording host and a shown window, and
// undoes the process-wide state afterwards. The store, the registry, the clock and the network
// probe are reached through statics, so whatever one test leaves in them would be seen by the
// next.
class IssueM3EntryTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        // The stepping clock has to be in place before a door opens, because opening a trade
        // screen starts a heartbeat that sleeps on the current clock.
        Clock::setCurrent(clock);
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        window = std::make_unique<MainWindow>();
        window->setRootViewController(new ViewController);
        window->show();
        settle();
        // Default replies for a load that succeeds. A script with one reply keeps answering, so
        // this single logon reply serves all the loads of the doors test. A test that needs
        // another answer scripts the same protocol again, and the new script takes over.
        servlet.script(QStringLiteral("sys_time_query"), {time(QStringLiteral("20261214"), 2)});
        servlet.script(QStringLiteral("query_commodity"), {commodities()});
        // Success without a URL element, so the bill door finds no web link and opens the bill
        // container.
        servlet.script(QStringLiteral("get_delivery_type"), {protocolResult(QStringLiteral("get_delivery_type"), 0)});
    }
    void TearDown() override
    {
        // Screens go first. They hold the address of host, and a screen that had become a child of
        // the window would be deleted by the window and then a second time by its unique_ptr if
        // the order were reversed.
        owned.clear();
        ModuleRegistry::reset();
        // Drops the session store the test's loads filled. The quick subscription test relies on
        // this, since it expects to find no store for the profile at all.
        SessionStore::disposeProfile(issueM3Profile().module);
        Issue_SelectItemsUtil().dispose();
        RetiredThreads::reapAll();
        window.reset();
        settle();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    // A complete record that passes the check at the doors. Market 11 and trader demo001 show up
    // in the order buffer's path, and session 88 in the requests and in the web address. Both mode
    // fields get the same value; a test that needs them to differ overwrites tradeModelID
    // afterwards.
    TraderVO trader(const QString& modelID = QStringLiteral("1"))
    {
        TraderVO t;
        t.marketID = QStringLiteral("11");
        t.marketName = QStringLiteral("发售市场");
        t.traderID = QStringLiteral("demo001");
        t.sessionID = QStringLiteral("88");
        t.tradeModelID = modelID;
        t.modelID = modelID;
        return t;
    }
    // Runs a door on a worker thread, since a door waits for server replies, and hands the screen
    // to the fixture. The returned pointer is only borrowed: callers must not delete it, and it
    // stays valid until TearDown. A refused load yields null, which the vector holds without harm.
    template <typename Door>
    ViewController* open(Door&& door)
    {
        ViewController* screen = runOnWorker(std::forward<Door>(door));
        owned.emplace_back(screen);
        return screen;
    }
    // The messages of the alerts on show at this moment, so a dismissed alert no longer counts.
    static QStringList alertMessages()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out.append(a->message());
        return out;
    }
    QString url() const { return servlet.url(kCommunicatePath); }

    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    ProtocolServlet servlet;
    RecordingHost host;
    IssueTrade entry;
    std::unique_ptr<MainWindow> window;
    // Declared after host and servlet, so that even without TearDown the screens would be
    // destroyed before the objects they refer to.
    std::vector<std::unique_ptr<ViewController>> owned;
};

} // namespace

// Every door opens its container at the tab of its key, for a trader of either mode; the
// session loads on the one communicate URL as a logon, the store records the mode.
TEST_F(IssueM3EntryTest, DoorsAndKeysOpenTheThreeContainers)
{
    // Registration must precede the lookup: the cast below succeeds only if the registry hands out
    // the real IssueTrade.
    IssueTrade::registerScreens();
    const auto registered = ModuleRegistry::issueSale(QStringLiteral("IssueTrade"));
    ASSERT_TRUE(std::dynamic_pointer_cast<IssueTrade>(registered)) << "the placeholder is replaced";
    for (const char* mode : {"1", "8"}) {
        SCOPED_TRACE(mode);
        OneOrderVO order;
        // Assigns the trader part of the order alone and leaves the order's own fields as they
        // were, so the commodity is set separately.
        static_cast<TraderVO&>(order) = trader(QLatin1String(mode));
        order.commodityID = QStringLiteral("1001");
        // One door call with the container class, the tab and the commodity it must lead to. A
        // null commodity stands for an empty one: only the sell intent passes its commodity on to
        // the container, although the order given to every door here carries 1001.
        struct Case {
            const char* name;
            std::function<ViewController*()> door;
            const char* container;
            qint64 tab;
            const char* commodity;
        } cases[] = {
            {"a sell intent opens the sell tab with its commodity",
             [&] { return registered->gotoTradeViewByAssignTradeVO(order, 1, url(), &host); },
             "Issue_TradeMainViewController", 1, "1001"},
            {"the card's holding key", [&] { return registered->gotoMainTradeViewByTraderVO(order, 3, url(), &host); },
             "Issue_TradeMainViewController", 3, nullptr},
            {"a key past the table: the first tab",
             [&] { return registered->gotoMainTradeViewByTraderVO(order, 12, url(), &host); },
             "Issue_TradeMainViewController", 0, nullptr},
            {"the placement key", [&] { return registered->gotoIssueSubscribeViewByByTraderVO(order, 6, url(), &host); },
             "Issue_QueryMainViewController", 1, nullptr},
            {"a trade key at the subscription door keeps its tab index",
             [&] { return registered->gotoIssueSubscribeViewByByTraderVO(order, 2, url(), &host); },
             "Issue_QueryMainViewController", 2, nullptr},
            {"an order record's subscription: key 8",
             [&] { return registered->gotoIssueSubscribeViewByOneOrderVO(order, url(), &host); },
             "Issue_QueryMainViewController", 0, nullptr},
            {"the bill query key without a web page",
             [&] { return registered->gotoBillManagementViewByByTraderVO(order, 10, url(), &host); },
             "Issue_BillMainViewController", 2, nullptr},
        };
        // Seven doors in two modes make 14 loads, which is the number of commodity queries
        // expected after the loops. A case added to or taken from the table changes that number.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            ViewController* screen = open(c.door);
            auto* container = qobject_cast<IssueSale_MainViewController*>(screen);
            ASSERT_TRUE(container);
            // Qt's class name includes the namespace, hence the prefix. The cast above proves just
            // the common base of the containers; this line tells which one was opened.
            EXPECT_EQ(QLatin1String(container->metaObject()->className()), QLatin1String("qorv::") + QLatin1String(c.container));
            EXPECT_EQ(container->selectVC(), c.tab);
            EXPECT_EQ(container->commodityID(), c.commodity ? QString::fromLatin1(c.commodity) : QString());
            const auto store = Issue_MemoryData::GetInstance();
            EXPECT_EQ(store->session()->tradeModelID, QLatin1String(mode));
            EXPECT_EQ(store->curTradeDay(), QStringLiteral("20261214"));
            EXPECT_EQ(store->tradeCount(), 2) << "the logon's trade total";
            EXPECT_EQ(store->snapshot(IssueSale_MemoryData::kCommodityInfoArray)->size(), 2) << "every commodity";
            // The path is made of the market, the trader and the trade day, so buffers of
            // different days or traders do not mix.
            EXPECT_TRUE(store->orderBufferPath().contains(QStringLiteral("IssueM3.11.demo001.orderBuffer.20261214")));
        }
    }
    for (const auto& [path, protocol] : servlet.sent()) EXPECT_EQ(path, kCommunicatePath) << protocol.toStdString();
    // Index 0 picks the first request, the logon, which carries CU_LG 1. Heartbeats use the same
    // protocol with 0, so reading the latest request instead could meet one of those.
    EXPECT_EQ(servlet.element(QStringLiteral("sys_time_query"), QStringLiteral("CU_LG"), 0), QStringLiteral("1"));
    EXPECT_EQ(servlet.element(QStringLiteral("sys_time_query"), QStringLiteral("S_I"), 0), QStringLiteral("88"));
    // Fewer than 6 commodities keep no buffer: every load asks for them again.
    EXPECT_EQ(servlet.count(QStringLiteral("query_commodity")), 14);
    EXPECT_EQ(servlet.element(QStringLiteral("query_commodity"), QStringLiteral("COMMODITY_ID")), QString(""));
}

// A refused record asks nothing, not even the probe; a load refused with a re-logon code
// only reaches the host; any other refusal asks first, and confirm logs the module out.
TEST_F(IssueM3EntryTest, RefusedRecordsAndFailedLoads)
{
    // Only the session is missing; the rest of the record is valid, so the exception can be put
    // down to that one field.
    TraderVO noSession = trader();
    noSession.sessionID = QString();
    // Called straight on the test thread, without open: the check throws before anything is sent,
    // so there is no reply to wait for.
    EXPECT_THROW(entry.gotoBillManagementViewByByTraderVO(noSession, 8, url(), &host), IllegalArgumentException);
    EXPECT_THROW(entry.gotoMainTradeViewByTraderVO(noSession, 0, url(), &host), IllegalArgumentException);
    EXPECT_EQ(servlet.server.requestCount(), 0);

    servlet.script(QStringLiteral("sys_time_query"),
                   {protocolResult(QStringLiteral("sys_time_query"), -101, QStringLiteral("会话已失效"))});
    EXPECT_EQ(open([&] { return entry.gotoMainTradeViewByTraderVO(trader(), 0, url(), &host); }), nullptr);
    settle();
    EXPECT_EQ(host.received(), QStringList{QStringLiteral("会话已失效")});
    EXPECT_TRUE(alertMessages().isEmpty());

    // Cancel runs first because it must leave the store alive, whereas confirm disposes it. Each
    // pass scripts the refusal and loads again.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirm" : "cancel");
        // The host's list already holds the message of the re-logon case, so each pass compares
        // just what arrives after this point.
        const qsizetype heard = host.received().size();
        servlet.script(QStringLiteral("sys_time_query"),
                       {protocolResult(QStringLiteral("sys_time_query"), -1, QStringLiteral("系统维护"))});
        EXPECT_EQ(open([&] { return entry.gotoMainTradeViewByTraderVO(trader(), 0, url(), &host); }), nullptr);
        settle();
        // Exactly one alert may be up. In the second pass this also shows that the first pass's
        // alert went away when its action was pressed.
        ASSERT_EQ(alertMessages(), QStringList{QStringLiteral("系统维护")});
        AlertController* alert = AlertController::topAlert();
        ASSERT_EQ(alert->actions().size(), 2);
        // Taken before the press, so that isDisposed is read from the very store of this load and
        // not from whatever GetInstance answers after a logout.
        const auto store = Issue_MemoryData::GetInstance();
        // While the question is open, the host has heard nothing; the message reaches it through
        // confirm, action 0, and not through cancel, action 1.
        EXPECT_EQ(host.received().size(), heard);
        ASSERT_TRUE(alert->pressAction(confirm ? 0 : 1));
        settle();
        EXPECT_EQ(host.received().mid(heard), confirm ? QStringList{QStringLiteral("系统维护")} : QStringList());
        EXPECT_EQ(store->isDisposed(), confirm);
    }
}

// The funds line: current funds and equity of the firm, margins, floating profit and
// market value summed over the holdings; nothing when a query fails.
TEST_F(IssueM3EntryTest, FundsLineFromFirmAndHoldings)
{
    // The firm's own MV of 9 is there to be ignored: the expected market value is 120.25, the sum
    // over the holdings.
    const QByteArray firm = protocolResult(QStringLiteral("firm_info"), 0, QString(),
                                           QStringLiteral("<UF>1000.5</UF><MV>9</MV><JYSQY>2500.25</JYSQY>"));
    // The two rows add up to a margin of 10 + 4.5 = 14.5, a floating profit of -2.5 + 1 = -1.5 and
    // a market value of 100 + 20.25 = 120.25.
    const QByteArray rows = protocolReply(
        QStringLiteral("holding_query"),
        QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>"
                       "<REC><CO_I>1001</CO_I><SE_H>5</SE_H><MAR>10</MAR><NP_PF>-2.5</NP_PF><MV>100</MV></REC>"
                       "<REC><CO_I>1002</CO_I><SE_H>1</SE_H><MAR>4.5</MAR><NP_PF>1</NP_PF><MV>20.25</MV></REC>"
                       "</RESULTLIST>"));
    struct Expect {
        double realfunds, capital, holdfunds, floatPL, marketValue;
    };
    // Pairs the two replies with the funds line they must give; no fund means the whole line is
    // withheld, even if one of the two queries succeeded. An empty holdings list is a success with
    // zero sums, unlike an empty byte array, which plays a dropped exchange.
    struct Case {
        const char* name;
        QByteArray firm, holdings;
        std::optional<Expect> fund;
    } cases[] = {
        {"rows", firm, rows, Expect{1000.5, 2500.25, 14.5, -1.5, 120.25}},
        {"no rows", firm, protocolResult(QStringLiteral("holding_query"), 0), Expect{1000.5, 2500.25, 0, 0, 0}},
        {"funds refused", protocolResult(QStringLiteral("firm_info"), -1, QStringLiteral("拒绝")), rows, std::nullopt},
        {"a positive code is no success", protocolResult(QStringLiteral("firm_info"), 1), rows, std::nullopt},
        {"holdings dropped", firm, QByteArray(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        servlet.script(QStringLiteral("firm_info"), {c.firm});
        servlet.script(QStringLiteral("holding_query"), {c.holdings});
        const auto fund = runOnWorker([&] { return entry.getFundByTrader(trader(), url()); });
        // Stops the test on a mismatch, so below this point both optionals are either filled or
        // empty and the dereferences are valid.
        ASSERT_EQ(fund.has_value(), c.fund.has_value());
        if (!fund) continue;
        EXPECT_DOUBLE_EQ(fund->realfunds, c.fund->realfunds);
        EXPECT_DOUBLE_EQ(fund->capital, c.fund->capital);
        EXPECT_DOUBLE_EQ(fund->holdfunds, c.fund->holdfunds);
        EXPECT_DOUBLE_EQ(fund->floatPL, c.fund->floatPL);
        EXPECT_DOUBLE_EQ(fund->marketValue, c.fund->marketValue);
    }
    EXPECT_EQ(servlet.element(QStringLiteral("holding_query"), QStringLiteral("COMMODITY_ID")), QString(""));
}

// The address probe: a web link opens the web delivery page, anything else the bill
// container.
TEST_F(IssueM3EntryTest, AddressProbeAnswersTheWebPageOnlyForAWebLink)
{
    const auto delivery = [](const QString& address) {
        return protocolResult(QStringLiteral("get_delivery_type"), 0, QString(),
                              QStringLiteral("<URL>%1</URL>").arg(address));
    };
    // One delivery reply and the address it must yield. Beyond links of other schemes, a plain
    // text, a refusal and a failed exchange also fall back to the bill container instead of
    // failing the door.
    struct Case {
        const char* name;
        QByteArray reply;
        const char* address;   // nullptr: the bill container
    } cases[] = {
        {"http", delivery(QStringLiteral("http://127.0.0.1/deliver?a=1")), "http://127.0.0.1/deliver?a=1"},
        {"https", delivery(QStringLiteral("https://example.test/d")), "https://example.test/d"},
        {"mailto", delivery(QStringLiteral("mailto:desk@example.test")), nullptr},
        {"ftp", delivery(QStringLiteral("ftp://example.test/d")), nullptr},
        {"a script", delivery(QStringLiteral("javascript:alert(1)")), nullptr},
        {"no link", delivery(QStringLiteral("线下交收")), nullptr},
        {"refused", protocolResult(QStringLiteral("get_delivery_type"), -1, QStringLiteral("无")), nullptr},
        {"transport failure", QByteArray(), nullptr},
    };
    IssueTrade::registerScreens();   // the pages the door makes, whichever test ran first
    // Must be installed before the door makes a page. The fake lets the test read the address and
    // the HTML and decide how a load ends.
    WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        servlet.script(QStringLiteral("get_delivery_type"), {c.reply});
        // The address is asked for directly first and then through the door with key 9; both must
        // judge the same reply alike.
        EXPECT_EQ(runOnWorker([&] { return entry.webDeliveryAddress(trader(), url()); }), c.address ? QString::fromLatin1(c.address) : QString());
        ViewController* screen = open([&] { return entry.gotoBillManagementViewByByTraderVO(trader(), 9, url(), &host); });
        ASSERT_TRUE(screen);
        if (c.address) {
            auto* page = qobject_cast<Issue_DeliveryWebViewController*>(screen);
            ASSERT_TRUE(page);
            EXPECT_TRUE(page->isTrade());
            // The session keeps the market's address as it came, without the values the page
            // appends when it loads.
            EXPECT_EQ(Issue_MemoryData::GetInstance()->session()->deliveryURL, QLatin1String(c.address));
            // The page loads when it shows; its address carries the session's values after
            // the market's own query, and a load that fails shows the page's text.
            page->show();
            settle();
            auto* web = qobject_cast<FakeWebPage*>(page->webView());
            ASSERT_TRUE(web);
            // The separator depends on the address: the http case already has a query, a=1, so the
            // values follow an ampersand, while the https case has none and needs a question mark.
            EXPECT_TRUE(web->url().toString().startsWith(QLatin1String(c.address) + QStringLiteral("&sessionID=") ) ||
                        web->url().toString().startsWith(QLatin1String(c.address) + QStringLiteral("?sessionID=")))
                << web->url().toString().toStdString();
            EXPECT_TRUE(web->url().toString().endsWith(QStringLiteral("&FromLogonType=mobile&LogonType=web")));
            web->finishLoad(false);
            EXPECT_EQ(web->html(), QStringLiteral("提货单管理加载失败,请稍后重试!"));
            page->hide();
        } else {
            // Key 9 without a web link lands on tab 1 of the bill container.
            auto* container = qobject_cast<Issue_BillMainViewController*>(screen);
            ASSERT_TRUE(container);
            EXPECT_EQ(container->selectVC(), 1);
        }
    }
    // Clears the factory, which is process-wide and would otherwise give later tests the fake
    // page.
    WebPage::setFactory({});
}

// The heartbeat of the profile: at once, then every third tick on the communicate URL; a
// trade notice names order, commodity and name, then the quantity; a re-logon code reaches
// the host once, the beats end and the store stays.
TEST_F(IssueM3EntryTest, HeartbeatCadenceNoticesAndReLogon)
{
    QStringList notes;
    // The receiver writes to a local list by reference, so it has to be removed before the test
    // returns; the reset at the end does that.
    LocalNotifier::instance().setReceiver([&](const LocalNotification& n) {
        notes.append(n.userInfo.value(QStringLiteral("title")).toString() + QLatin1Char('|') + n.alertBody);
    });
    ViewController* screen = open([&] { return entry.gotoMainTradeViewByTraderVO(trader(), 0, url(), &host); });
    ASSERT_TRUE(screen);
    // Waiting for the first sleep ensures that the first beat is over, which makes the request
    // count below exact.
    ASSERT_TRUE(clock->waitForSleeps(1));
    const auto beats = [&] { return servlet.count(QStringLiteral("sys_time_query")); };
    EXPECT_EQ(beats(), 2) << "the logon and the first beat";
    EXPECT_EQ(servlet.element(QStringLiteral("sys_time_query"), QStringLiteral("CU_LG")), QStringLiteral("0"));
    // The beat reports the trade count the store took from the logon's total of 2.
    EXPECT_EQ(servlet.element(QStringLiteral("sys_time_query"), QStringLiteral("TD_CNT")), QStringLiteral("2"));

    // The next beat brings a broadcast and two trades: order 55 for a known commodity and order 56
    // for one that is not in the list. The total rises from 2 to 3.
    servlet.script(QStringLiteral("sys_time_query"),
                   {time(QStringLiteral("20261214"), 3,
                         QStringLiteral("<BCRS><BCS><BC>休市通知</BC></BCS></BCRS><TDRP><TDS><OR_N>55</OR_N>"
                                        "<CO_I>1001</CO_I><TDQTY>4</TDQTY></TDS><TDS><OR_N>56</OR_N>"
                                        "<CO_I>9999</CO_I><TDQTY>1</TDQTY></TDS></TDRP>"))});
    // Atomic because the observer may be called on the heartbeat's thread while the test thread
    // reads the count.
    std::atomic<int> trades{0};
    QObject context;
    ModuleNotifications::observe(issueM3Profile().module, QStringLiteral("Issue_broadcast_trade"), &context,
                                 [&](const Notification&) { ++trades; });
    // Two ticks pass without a request; the third, below, brings the beat.
    ASSERT_TRUE(clock->step());
    ASSERT_TRUE(clock->step());
    EXPECT_EQ(beats(), 2);
    ASSERT_TRUE(clock->step());
    EXPECT_EQ(beats(), 3);
    // One module notification for the beat, although its reply carried two trades.
    EXPECT_EQ(trades.load(), 1);
    settle();
    // Read after settle, which lets the event loop deliver the notices. Order 55, commodity 1001
    // and quantity 4 come from the reply, while the name comes from the commodity list loaded at
    // logon.
    EXPECT_TRUE(notes.contains(QStringLiteral("广播消息|休市通知\n\n")));
    EXPECT_TRUE(notes.contains(QStringLiteral("成交回报|委托单55（1001 白银）成交4\n\n"))) << notes.join(u';').toStdString();

    servlet.script(QStringLiteral("sys_time_query"),
                   {protocolResult(QStringLiteral("sys_time_query"), -1008, QStringLiteral("请重新登录"))});
    // Two of the three ticks are stepped; the third is made with advance below, because the
    // heartbeat does not go back to sleep after that beat and there is no further sleep to wait
    // for.
    ASSERT_TRUE(clock->step());
    ASSERT_TRUE(clock->step());
    // The beat that meets the code is the heartbeat's last: it sleeps no more.
    const int sleeps = clock->sleepsBegun();
    // Moved before the heartbeat waits, time would leave it asleep a whole tick from then.
    ASSERT_TRUE(clock->waitForSleepers(1));
    clock->advance(1000);
    ASSERT_TRUE(pumpUntil([&] { return !host.received().isEmpty(); }, 10000));
    const int after = beats();
    // Nine more ticks would be enough for three beats if the heartbeat were still running. The
    // events are then pumped for a while, so that a stray beat or a second message to the host
    // would show up in the checks.
    clock->advance(9000);
    pumpFor(300);
    EXPECT_EQ(clock->sleepsBegun(), sleeps);
    EXPECT_EQ(beats(), after) << "no beat after the re-logon code";
    EXPECT_EQ(host.received(), QStringList{QStringLiteral("请重新登录")});
    EXPECT_FALSE(Issue_MemoryData::GetInstance()->isDisposed()) << "the store stays until logout";
    LocalNotifier::instance().reset();
}

// The subscription order screen asked with an order record alone: its commodity is set,
// nothing is asked of the server and no session is opened.
TEST_F(IssueM3EntryTest, QuickSubscriptionTakesTheCommodityAlone)
{
    OneOrderVO order;
    static_cast<TraderVO&>(order) = trader();
    order.commodityID = QStringLiteral("1001");
    // Made on the test thread and owned right here: this entry point exchanges nothing with the
    // server, so it needs no worker.
    std::unique_ptr<ViewController> screen(entry.getQuickIssueViewByOneOrderVO(order, url()));
    ASSERT_TRUE(screen);
    // Read through Qt's property system, so the test does not depend on the screen's concrete
    // class.
    EXPECT_EQ(screen->property("commodityID").toString(), QStringLiteral("1001"));
    EXPECT_EQ(servlet.server.requestCount(), 0);
    // Looks the store up without creating it; the result is meaningful because TearDown disposes
    // the profile's store after each test.
    EXPECT_FALSE(IssueSale_MemoryData::existingFor(issueM3Profile()));
}

// The web door logs the site on with the module trade management names in the record: the
// module of the trader's logon (the first of the logon order that took the trader, the sale
// module when it did), not the issue module's own mode, since the session belongs to it.
// The values follow the site's address in their fixed order.
TEST_F(IssueM3EntryTest, WebDoorNamesTheLogonModuleOfTheRecord)
{
    // The first row is the one that tells the two fields apart: the record's module is 10 and the
    // mode is 1, and the address must say FromModuleID=10. In the other rows both are equal, so
    // either field would give the same address.
    struct Case {
        const char* name;
        QString recordModule;   // the entrance module trade management hands over
        QString modelID;        // the entrance trade mode
        QString expected;
    } cases[] = {
        {"logon taken by the sale module", QStringLiteral("10"), QStringLiteral("1"),
         QStringLiteral("http://127.0.0.1:9/deliver?sessionID=88&userID=demo001&FromModuleID=10&FromLogonType=mobile&LogonType=web")},
        {"logon taken by the issue module", QStringLiteral("1"), QStringLiteral("1"),
         QStringLiteral("http://127.0.0.1:9/deliver?sessionID=88&userID=demo001&FromModuleID=1&FromLogonType=mobile&LogonType=web")},
        {"issue entered as mode 8", QStringLiteral("8"), QStringLiteral("8"),
         QStringLiteral("http://127.0.0.1:9/deliver?sessionID=88&userID=demo001&FromModuleID=8&FromLogonType=mobile&LogonType=web")},
    };
    IssueTrade::registerScreens();
    WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        servlet.script(QStringLiteral("get_delivery_type"),
                       {protocolResult(QStringLiteral("get_delivery_type"), 0, QString(),
                                       QStringLiteral("<URL>http://127.0.0.1:9/deliver</URL>"))});
        // The order matters: trader sets both mode fields from modelID, and the next line replaces
        // tradeModelID with the module of the logon.
        TraderVO record = trader(c.modelID);
        record.tradeModelID = c.recordModule;
        auto* page = qobject_cast<Issue_DeliveryWebViewController*>(
            open([&] { return entry.gotoBillManagementViewByByTraderVO(record, 9, url(), &host); }));
        ASSERT_TRUE(page);
        // Builds the page's view without showing it, which is enough for the fake page to receive
        // its address.
        page->loadViewIfNeeded();
        auto* web = qobject_cast<FakeWebPage*>(page->webView());
        ASSERT_TRUE(web);
        // The whole address is compared, so the order of the values counts too. The site's address
        // has no query here, hence the question mark before sessionID.
        EXPECT_EQ(web->url().toString(), c.expected);
        EXPECT_EQ(Issue_MemoryData::GetInstance()->session()->moduleID, c.recordModule);
    }
    WebPage::setFactory({});
}
