/*
 * Drives a module's trade entry, the object other screens call to open trading, against a scripted
 * trade server and a recording facade. An entry call first checks its arguments and throws on a
 * bad one; otherwise it starts a session, and either returns a screen or returns null. A failed
 * start puts up an alert, or hands the message straight to the facade when the session is lost.
 * The tests then read the outcome from the facade's messages, the top alert, the requests the
 * server counted and the module memory. The funds summary, the quick order screen and the second
 * transport are checked in the same way.
 */
#include "platform/Errors.h"
#include "QuoteSessionFixture.h"
#include "QuoteTemplate/QuoteTrade_MainViewController.h"
#include "QuoteTemplate/QuoteTrade_TradeInterface.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/MainWindow.h"
#include "support/WorkerDoor.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Adds a shown window and the entry under test to the session fixture. The base class is built
// before the members, so profile is ready when entry is initialised from it.
class QuoteEntryTest : public QuoteSessionTest {
protected:
    void SetUp() override
    {
        QuoteSessionTest::SetUp();
        window = std::make_unique<MainWindow>();
        window->setRootViewController(new ViewController);
        window->show();
        settle();
    }
    // The base tear-down runs while the window still stands; only then is the window destroyed,
    // and the last settle handles what its destruction leaves queued.
    void TearDown() override
    {
        QuoteSessionTest::TearDown();
        window.reset();
        settle();
    }
    // A trader that passes the entry's checks, so a test spoils just the field it is about. The
    // session is text here, and the started session holds it as the number 5001.
    TraderVO trader(const QString& traderID = QStringLiteral("t1")) const
    {
        TraderVO t;
        t.marketID = QStringLiteral("m1");
        t.marketName = QStringLiteral("市场一");
        t.traderID = traderID;
        t.traderName = QStringLiteral("交易员");
        t.sessionID = QStringLiteral("5001");
        return t;
    }

    QuoteTrade_TradeInterface entry{profile};
    std::unique_ptr<MainWindow> window;
};

} // namespace

// The entry's checks, in order: each refusal reaches the caller as raised, nothing is
// sent and no memory is made.
TEST_F(QuoteEntryTest, ChecksInOrder)
{
    // Each case spoils a valid trader or address and names the refusal expected. Where two fields
    // are spoiled at once, the reason shows which check comes first.
    struct Case {
        const char* name;
        std::function<void(TraderVO&, QString&)> spoil;
        const char* reason;
    } cases[] = {
        {"no market, no trader either: the market is named",
         [](TraderVO& t, QString&) {
             // clear() leaves a null string, while the later cases assign an empty but non-null
             // one, so both forms of missing text have to be refused.
             t.marketID.clear();
             t.traderID.clear();
         },
         "市场代码不能为空"},
        {"no trader", [](TraderVO& t, QString&) { t.traderID = QStringLiteral(""); }, "交易员代码不能为空"},
        {"empty session", [](TraderVO& t, QString& url) {
             // Session and address are both missing and the session's message is expected, so the
             // address check must come after the session check.
             t.sessionID = QStringLiteral("");
             url.clear();
         },
         "sessionID不能小于0"},
        {"no address", [](TraderVO&, QString& url) { url.clear(); }, "通讯地址不能为空"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Trader and address are made anew for each case, so one case's damage does not reach the
        // next.
        TraderVO t = trader();
        QString url = server.url();
        c.spoil(t, url);
        try {
            entry.gotoMainTradeViewByTradeVO(t, 0, url, &facade);
            // This failure is not fatal, so the remaining cases still run after a call that was
            // not refused.
            ADD_FAILURE() << "not refused";
        } catch (const IllegalArgumentException& e) {
            EXPECT_EQ(e.reason(), QString::fromUtf8(c.reason));
        }
    }
    EXPECT_EQ(server.server.requestCount(), 0);
    EXPECT_FALSE(SessionStore::existing(profile.module));
}

// A session start that fails opens no screen and starts no thread; its alert's confirm
// tells trade management once and logs the module out.
TEST_F(QuoteEntryTest, FailedSetUpConfirmed)
{
    QuoteTradeServer dead;
    // An empty reply makes the commodity query, and with it the start, fail; the alert is then
    // expected to carry the server-busy text.
    dead.script(QStringLiteral("commodity_query"), {QByteArray()});
    ViewController* screen =
        offGui([&] { return entry.gotoMainTradeViewByTradeVO(trader(), 1, dead.url(), &facade); });
    EXPECT_FALSE(screen);
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    AlertController* alert = AlertController::topAlert();
    EXPECT_EQ(alert->message(), HttpTrade::errorTextForCode(HttpTrade::ErrorServerBusy));
    // The memory exists even though the start failed. It is fetched before the confirm because
    // afterwards the store no longer holds the session, while its disposed flag still has to be
    // read.
    const auto memory = QuoteTrade_MemoryData::existingFor(profile);
    ASSERT_TRUE(memory);
    EXPECT_FALSE(memory->quotationThread());
    EXPECT_FALSE(memory->tradeTimeThread());
    // Nothing has reached trade management while the alert is open, so the single message found
    // later comes from the confirm.
    EXPECT_TRUE(facade.reLogonMessages().isEmpty());

    ASSERT_TRUE(alert->pressAction(0));
    settle();
    EXPECT_EQ(facade.reLogonMessages(), QStringList{HttpTrade::errorTextForCode(HttpTrade::ErrorServerBusy)});
    EXPECT_TRUE(memory->isDisposed());
    EXPECT_FALSE(SessionStore::existing(profile.module));
}

// A start refused for a lost session hands the server's message to trade management, whose
// logon-again alert is the one the trader answers: no start-failure alert stands beside it,
// and the session ends. Any other refusal keeps the start-failure alert.
TEST_F(QuoteEntryTest, AStartRefusedForALostSessionHandsOverWithoutAnAlert)
{
    struct Case {
        const char* name;
        qint64 code;
        bool handedOver;
    } cases[] = {
        {"re-logon code", -7001, true},
        {"other refusal", -5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The facade is shared by both cases and keeps its messages, so the count taken here lets
        // mid(heard) look at this case's alone: the second case starts at 1 and must find nothing
        // after it.
        const qsizetype heard = facade.reLogonMessages().size();
        QuoteTradeServer refusing;
        refusing.script(QStringLiteral("commodity_query"),
                        {quoteResult("commodity_query", c.code, QStringLiteral("会话已失效，请重新登录"))});
        ViewController* screen =
            offGui([&] { return entry.gotoMainTradeViewByTradeVO(trader(), 1, refusing.url(), &facade); });
        EXPECT_FALSE(screen);
        settle();
        AlertController* alert = AlertController::topAlert();
        if (c.handedOver) {
            // The streamed text is evaluated only when the expectation fails, so a null alert is
            // not dereferenced on success.
            EXPECT_FALSE(alert) << alert->message().toStdString();
            EXPECT_EQ(facade.reLogonMessages().mid(heard), QStringList{QStringLiteral("会话已失效，请重新登录")});
            EXPECT_FALSE(SessionStore::existing(profile.module)) << "the session ended";
        } else {
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->message(), QStringLiteral("会话已失效，请重新登录"));
            EXPECT_TRUE(facade.reLogonMessages().mid(heard).isEmpty());
            ASSERT_TRUE(alert->pressAction(1));
            settle();
        }
    }
}

// Action 1 is the cancel. Unlike the confirm, it tells trade management nothing and leaves the
// memory undisposed.
TEST_F(QuoteEntryTest, FailedSetUpCancelledLeavesTheMemory)
{
    // A session text that is no number passes the checks, reads as 0 and the start refuses it.
    TraderVO t = trader();
    t.sessionID = QStringLiteral("abc");
    ViewController* screen = offGui([&] { return entry.gotoMainTradeViewByTradeVO(t, 0, server.url(), &facade); });
    EXPECT_FALSE(screen);
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("sessionID is null"));
    // The session number is refused before any request goes out.
    EXPECT_EQ(server.server.requestCount(), 0);
    ASSERT_TRUE(AlertController::topAlert()->pressAction(1));
    settle();
    EXPECT_TRUE(facade.reLogonMessages().isEmpty());
    const auto memory = QuoteTrade_MemoryData::existingFor(profile);
    ASSERT_TRUE(memory);
    EXPECT_FALSE(memory->isDisposed());
}

// The function key picks the tab; the trade view hands its commodity to the screen.
TEST_F(QuoteEntryTest, KeysToTabsAndTheHandedInCommodity)
{
    server.scriptStart(QStringLiteral("20261214"), rows());
    struct Case {
        // Keys 0 to 2 pick the tab of the same number; keys outside that range, here 3, 5 and -1,
        // fall back to tab 0.
        qint64 key;
        qint64 tab;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto* screen = qobject_cast<QuoteTrade_MainViewController*>(
            offGui([&] { return entry.gotoMainTradeViewByTradeVO(trader(), c.key, server.url(), &facade); }));
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->selectVC(), c.tab);
        EXPECT_TRUE(screen->commodityID().isNull());
        EXPECT_EQ(screen->thread(), QThread::currentThread()) << "built on the GUI thread";
    }
    OneOrderVO order;
    // Assigns only the trader part of the order; its own fields, such as the commodity, keep their
    // values and are set separately.
    static_cast<TraderVO&>(order) = trader();
    order.commodityID = QStringLiteral("C2");
    auto* screen =
        qobject_cast<QuoteTrade_MainViewController*>(offGui([&] { return entry.gotoTradeViewByTradeVO(order, 0, server.url(), &facade); }));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->commodityID(), QStringLiteral("C2"));
    const auto memory = QuoteTrade_MemoryData::existingFor(profile);
    ASSERT_TRUE(memory);
    EXPECT_EQ(memory->session()->traderID, QStringLiteral("t1"));
    EXPECT_EQ(memory->session()->sessionID, 5001);
    EXPECT_EQ(memory->session()->tradeModelID, QStringLiteral("9"));
    EXPECT_TRUE(memory->quotationThread() && memory->quotationThread()->isRunning());
}

// The quick order screen needs no session: no memory is made or touched.
TEST_F(QuoteEntryTest, QuickViewLeavesTheMemoryAlone)
{
    OneOrderVO order;
    static_cast<TraderVO&>(order) = trader();
    order.commodityID = QStringLiteral("C1");
    ViewController* quick = offGui([&] { return entry.getQuickTradeViewByTradeVO(order, server.url()); });
    ASSERT_TRUE(quick);
    EXPECT_FALSE(SessionStore::existing(profile.module));
    EXPECT_EQ(server.server.requestCount(), 0);
}

// Only the exact negative codes count: the neighbour -7000 and the positive 7001 are both refused.
TEST_F(QuoteEntryTest, ReLogonCodesAndRefresh)
{
    EXPECT_TRUE(entry.isLogonAgainWithRetCode(-7001));
    EXPECT_TRUE(entry.isLogonAgainWithRetCode(-7002));
    EXPECT_FALSE(entry.isLogonAgainWithRetCode(-7000));
    EXPECT_FALSE(entry.isLogonAgainWithRetCode(7001));
    int refreshes = 0;
    QString poster;
    QObject listening;   // ends the observer however the test ends
    // The callback writes to refreshes and poster by reference. Both are declared before
    // listening, so they outlive the object that ends the observer.
    NotificationCenter::defaultCenter().addObserver(QStringLiteral("broadcast_trade"), &listening,
                                                    [&](const Notification& n) {
                                                        ++refreshes;
                                                        poster = ModuleNotifications::poster(n);
                                                    });
    entry.refresData();
    // Checked without pumping events, so the notification has to be delivered within refresData
    // itself.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(poster, profile.module.moduleKey());
}

// The funds summary: "firm_info" figures and the money in holdings.
TEST_F(QuoteEntryTest, Funds)
{
    const QByteArray firm = quoteResult("firm_info", 0, QString(), QStringLiteral("<UF>850.25</UF><PL>-12.5</PL><EQT>987.75</EQT>"));
    // Money in holdings is quantity times OA, added over both sides and not netted: 3 x 100.5 + 2
    // x 99 = 301.5 + 198 = 499.5.
    const QByteArray holdings =
        quoteReply("hold_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>1</UT></RESULT><RESULTLIST>"
                                                "<REC><COI>C1</COI><BS>1</BS><HQ>3</HQ><OA>100.5</OA></REC>"
                                                "<REC><COI>C1</COI><BS>2</BS><HQ>2</HQ><OA>99</OA></REC></RESULTLIST>"));
    // An empty expected value means no summary at all. Code -202 on the holdings counts as zero
    // held, and refused funds leave their figures at 0 beside the holdings; refused holdings, or
    // an empty reply to either query, give nothing.
    struct Case {
        const char* name;
        QList<QByteArray> firm, hold;
        std::optional<FundVO> expected;
    } cases[] = {
        {"both read", {firm}, {holdings}, FundVO{850.25, 987.75, 499.5, -12.5, 0}},
        {"no holdings (-202)", {firm}, {quoteResult("hold_query", -202, QStringLiteral("无持仓"))},
         FundVO{850.25, 987.75, 0, -12.5, 0}},
        {"refused funds: holdings alone", {quoteResult("firm_info", -5, QStringLiteral("拒绝"))}, {holdings},
         FundVO{0, 0, 499.5, 0, 0}},
        {"refused holdings", {firm}, {quoteResult("hold_query", -5, QStringLiteral("拒绝"))}, std::nullopt},
        {"funds cut", {QByteArray()}, {holdings}, std::nullopt},
        {"holdings cut", {firm}, {QByteArray()}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A server for each case keeps its scripts and recorded requests apart, so first() below
        // reads this case's own query.
        QuoteTradeServer fresh;
        fresh.script(QStringLiteral("firm_info"), c.firm);
        fresh.script(QStringLiteral("hold_query"), c.hold);
        const auto fund = runOnWorker([&] { return entry.getFundByTrader(trader(), fresh.url()); });
        // Fatal on a mismatch, so inside the branch below c.expected is known to hold a value too.
        ASSERT_EQ(fund.has_value(), c.expected.has_value());
        if (fund) {
            EXPECT_DOUBLE_EQ(fund->realfunds, c.expected->realfunds);
            EXPECT_DOUBLE_EQ(fund->capital, c.expected->capital);
            EXPECT_DOUBLE_EQ(fund->holdfunds, c.expected->holdfunds);
            EXPECT_DOUBLE_EQ(fund->floatPL, c.expected->floatPL);
            EXPECT_DOUBLE_EQ(fund->marketValue, 0);
        }
        // The session text goes out as handed in, and no UT asks the whole list.
        const QStringList asked = fresh.bodies(QStringLiteral("hold_query"));
        // A run that ends at the funds query may not ask for holdings, and first() must not be
        // called on an empty list.
        if (!asked.isEmpty()) {
            EXPECT_TRUE(asked.first().contains(QStringLiteral("<U>t1</U><SI>5001</SI><UT></UT>")));
        }
    }
    // No transport at all: nothing, and nothing else happens.
    EXPECT_FALSE(runOnWorker([&] { return entry.getFundByTrader(trader(), QStringLiteral("http://127.0.0.1:%1/x").arg(FakeHttpServer::closedPort())); }));
    EXPECT_FALSE(SessionStore::existing(profile.module));
}

// A module with a second servlet gets a transport on the URL its rule derives, beside the
// trade transport; both leave unset fields as the module says.
TEST_F(QuoteEntryTest, SecondTransport)
{
    // The copy keeps the module of the original profile and changes only the second address rule
    // and the blank-element setting.
    QuoteTradeProfile twin = profile;
    twin.secondTransportURL = [](const QString& url) { return url + QStringLiteral("?spot"); };
    twin.allowBlankLabel = false;
    QuoteTrade_TradeInterface twinEntry(twin);
    server.scriptStart(QStringLiteral("20261214"), rows());
    ViewController* screen = offGui([&] { return twinEntry.gotoMainTradeViewByTradeVO(trader(), 0, server.url(), &facade); });
    ASSERT_TRUE(screen);
    const auto memory = QuoteTrade_MemoryData::existingFor(twin);
    // The memory is tested first, so a missing one stops the test here instead of being
    // dereferenced.
    ASSERT_TRUE(memory && memory->session()->secondHttpTrade);
    EXPECT_EQ(memory->session()->secondHttpTrade->communicateURL(), server.url() + QStringLiteral("?spot"));
    EXPECT_FALSE(memory->session()->secondHttpTrade->allowBlankLabel());
    EXPECT_FALSE(memory->session()->httpTrade->allowBlankLabel());
    // Without blank elements the set-up's "all commodities" still sends its empty COI.
    EXPECT_TRUE(server.bodies(QStringLiteral("commodity_query")).first().contains(QStringLiteral("<U>t1</U><COI></COI><SI>5001</SI>")));
}
