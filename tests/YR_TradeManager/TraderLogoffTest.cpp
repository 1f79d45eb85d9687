// Logging traders off: the requests the trade servers receive, and the facade's
// log-out racing a new facade.
#include "FrameworkInterface/ModuleRegistry.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_EntryScreens.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_ServerAddress.h"
#include "YR_TradeManager/TradeManager_TraderLogonOffTools.h"
#include "support/FakeHttpServer.h"
#include "support/FakeModuleEntry.h"
#include "support/TestSupport.h"
#include "FrameworkInterface/HandOffRecords.h"
#include "support/WorkerDoor.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <thread>

using namespace qorv;

using qorv::test::runOnWorker;

namespace {

// The trade servers and the user centre are all answered with this one body, since each of them is
// asked with the same user_logoff protocol.
const QByteArray kLogoffOk = "<DWIK_MOBILE><REP name='user_logoff'><RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>"
                             "</RESULT></REP></DWIK_MOBILE>";

// With a delay the log-offs are still waiting for answers while the test goes on, which the race
// with a new facade needs. The default of 0 answers at once.
test::FakeReply logoffReply(int delayMs = 0)
{
    test::FakeReply reply;
    reply.body = kLogoffOk;
    reply.delayMs = delayMs;
    return reply;
}

// The facade's log-offs outlive the call that starts them, and the store and the module registry
// are shared by the whole process, so each test has to leave all three settled for the next.
class TraderLogoffTest : public test::QorvTest {
protected:
    void SetUp() override
    {
        test::QorvTest::SetUp();
        TradeManagerCommunicate::registerScreens();
    }
    void TearDown() override
    {
        // Waiting comes first: a log-off still running after the store is disposed of or the
        // registry is reset would work on the state of the next test.
        TradeManagerCommunicate::waitForLogoffs();
        TradeManager_MemoryData::dispose();
        ModuleRegistry::reset();
        test::QorvTest::TearDown();
    }
    // Builds a logged-on record with three servers under the modes 1, 10 and 3. The entrance URL
    // equals that of mode 1, so a log-off of this record reaches three trade addresses, not four,
    // and then the user centre.
    static TradeManager_CurrentTraderInfoVO trader(const QString& host, const char* id)
    {
        TradeManager_CurrentTraderInfoVO t;
        t.marketID = QStringLiteral("3086");
        t.traderID = QString::fromLatin1(id);
        t.sessionID = QStringLiteral("5501");
        t.entranceTradeServerURL = host + QStringLiteral("/issue-frontend-trade/mobileHttpServlet");
        t.tradeServerDic.insert(QStringLiteral("1"), host + QStringLiteral("/issue-frontend-trade/mobileHttpServlet"));
        t.tradeServerDic.insert(QStringLiteral("10"), host + QStringLiteral("/sale-frontend-trade/mobileHttpServlet"));
        t.tradeServerDic.insert(QStringLiteral("3"), host + QStringLiteral("/quote"));
        return t;
    }
    // Lists the request paths in the order the server received them, so the last entry is the last
    // request.
    static QStringList paths(const test::FakeHttpServer& server)
    {
        QStringList out;
        for (const auto& r : server.requests()) out << r.path;
        return out;
    }
};

TEST_F(TraderLogoffTest, OneRequestPerServerThenTheUserCentreOfTheTradersOwnHost)
{
    test::FakeHttpServer server;
    server.setDefaultReply(logoffReply());
    const QString host = server.url(QString());
    runOnWorker([&] { return TradeManager_TraderLogonOffTools::logonOffWithTrader(trader(host, "1001")); });
    QStringList got = paths(server);
    ASSERT_EQ(got.size(), 4);
    EXPECT_EQ(got.last(), QStringLiteral("/uic-frontend/mobileHttpServlet"));
    // Only the user centre has a fixed place, the last one. The order among the trade servers is
    // not promised, so the other three are sorted before they are compared.
    got.removeLast();
    got.sort();
    EXPECT_EQ(got, (QStringList{"/issue-frontend-trade/mobileHttpServlet", "/quote", "/sale-frontend-trade/mobileHttpServlet"}));
    // The last request is the one to the user centre, so this shows that it too gets the trader's
    // ID in U and his session in S_I.
    const QByteArray body = server.lastRequest().body;
    EXPECT_TRUE(body.contains("<REQ name='user_logoff'><U>1001</U><S_I>5501</S_I></REQ>")) << body.constData();
}

TEST_F(TraderLogoffTest, TransportFailureEndsTheWholeLogoff)
{
    // Nothing listens on a closed port, so each request to it fails in transport instead of being
    // answered with a return code.
    const QString dead = QStringLiteral("http://127.0.0.1:%1").arg(test::FakeHttpServer::closedPort());
    test::FakeHttpServer server;
    server.setDefaultReply(logoffReply());
    TradeManager_CurrentTraderInfoVO t = trader(dead, "1001");
    // Every server of the record is unreachable; the user centre would answer, but is
    // never asked.
    t.entranceTradeServerURL = server.url(QStringLiteral("/x"));
    // The user centre's address is derived from entranceTradeServerURL, the one field moved to the
    // live server. A count of 0 therefore proves that the log-off stopped before its last step.
    runOnWorker([&] { return TradeManager_TraderLogonOffTools::logonOffWithTrader(t); });
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(TraderLogoffTest, AddressesAddNoPortTheSourceLacks)
{
    // Scheme, host and an explicit port are kept and the whole source path is replaced: "/a/b"
    // disappears, 8080 stays, and the https source without a port gets none written in.
    struct Row {
        const char* source;
        const char* expected;
    } rows[] = {
        {"http://trade.example:8080/a/b", "http://trade.example:8080/uic-frontend/mobileHttpServlet"},
        {"https://trade.example/a", "https://trade.example/uic-frontend/mobileHttpServlet"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(addressOnSameHost(QString::fromLatin1(row.source), TradeManager_TraderLogonOffTools::userCentrePath()),
                  QString::fromLatin1(row.expected));
    // With the flag set, mode 4 swaps the path for its own servlet and keeps host and port 81.
    // With the flag off, or for mode 9, which has no such servlet, the URL comes back unchanged.
    EXPECT_EQ(tradeModeURL(QStringLiteral("http://h:81/any"), QStringLiteral("4"), true),
              QStringLiteral("http://h:81/timebargain-frontend-trade/mobileHttpServlet"));
    EXPECT_EQ(tradeModeURL(QStringLiteral("http://h:81/any"), QStringLiteral("4"), false), QStringLiteral("http://h:81/any"));
    EXPECT_EQ(tradeModeURL(QStringLiteral("http://h:81/any"), QStringLiteral("9"), true), QStringLiteral("http://h:81/any"));
}

TEST_F(TraderLogoffTest, ExitLogonTraderLogsEveryoneOffWithoutTouchingANewFacadesStore)
{
    test::FakeHttpServer server;
    // Each answer takes 200 ms and every trader needs four, so the log-offs are still under way
    // when the second facade is made below.
    server.setDefaultReply(logoffReply(200));
    auto issue = test::FakeModuleEntry::registered(QStringLiteral("IssueTrade"));
    auto bank = test::FakeModuleEntry::registered(QStringLiteral("YR_BankFundM6Interface"));
    TradeManagerStartVO start;
    start.MEMBERID = QStringLiteral("old");
    auto facade = TradeManagerCommunicate::TradeManagerCommunicateInitWithTradeManagerStartVO(start, nullptr);
    auto store = TradeManager_MemoryData::getInstance();
    store->setLogonTrader(trader(server.url(QString()), "1001"));
    store->setLogonTrader(trader(server.url(QString()), "1002"));
    store->setBindingPassword(QStringLiteral("123456"));

    facade->exitLogonTrader();
    // The modules are already logged out when exitLogonTrader returns, so these counts need no
    // wait, unlike the server requests.
    EXPECT_EQ(issue->logoutCount(), 1);
    EXPECT_EQ(bank->logoutCount(), 1);
    // The shell makes a new facade while the log-offs (answered slowly) still run.
    start.MEMBERID = QStringLiteral("new");
    TradeManagerCommunicate::TradeManagerCommunicateInitWithTradeManagerStartVO(start, nullptr);
    TradeManagerCommunicate::waitForLogoffs();
    auto fresh = TradeManager_MemoryData::getInstance();
    // These checks come after waitForLogoffs, so anything a late log-off of the old facade wrote
    // to the new store or cleared from it would show here.
    EXPECT_NE(fresh, store);
    EXPECT_EQ(fresh->MEMBERID, QStringLiteral("new"));
    EXPECT_TRUE(fresh->logonTradersWithServerDic().isEmpty());
    EXPECT_TRUE(fresh->bindingPassword().isNull());
    EXPECT_EQ(server.requestCount(), 8);   // two traders: three servers and the user centre each
}

TEST_F(TraderLogoffTest, CleanTradeMemoryDataLogsEveryEntryOut)
{
    QList<std::shared_ptr<test::FakeModuleEntry>> fakes;
    // One fake is registered per row of entryClasses(), so an entry added to that table is covered
    // without a change here.
    for (const auto& row : entryClasses()) fakes << test::FakeModuleEntry::registered(QString::fromLatin1(row.className));
    TradeManagerCommunicate facade;
    facade.cleanTradeMemoryData();
    for (const auto& fake : fakes) EXPECT_EQ(fake->logoutCount(), 1) << fake->entryClassName().toStdString();
}

TEST_F(TraderLogoffTest, StartWithoutBoundTradersTurnsBindingOff)
{
    // The password is set first, so that finding it null afterwards is the work of the start and
    // not just the initial state.
    TradeManager_MemoryData::getInstance()->setBindingPassword(QStringLiteral("123456"));
    TradeManagerCommunicate::TradeManagerCommunicateInitWithTradeManagerStartVO(TradeManagerStartVO{}, nullptr);
    // The store is fetched again because starting a facade can replace the instance.
    auto store = TradeManager_MemoryData::getInstance();
    EXPECT_TRUE(store->bindingPassword().isNull());
    EXPECT_FALSE(store->isOpenBinding());
}

TEST_F(TraderLogoffTest, AnEntryThatRaisesOrAnswersNothingPushesNothing)
{
    auto fake = test::FakeModuleEntry::registered(QStringLiteral("QuoteM6Trade"));
    auto entry = ModuleRegistry::quote(QStringLiteral("QuoteM6Trade"));
    auto* nav = TraderManager_LogonRootNAV::initRootNav();
    ASSERT_TRUE(nav);
    TraderVO t;
    t.marketID = QStringLiteral("3086");
    t.traderID = QStringLiteral("1001");
    t.sessionID = QStringLiteral("7");
    // The call is only described here and is run by pushEntryScreen. All three rounds use the same
    // one, so their results differ only by what the fake is told to do.
    auto call = [&] { return entry->gotoMainTradeViewByTradeVO(t, 2, QStringLiteral("http://127.0.0.1:1/q"), nullptr); };

    fake->raise(QStringLiteral("市场代码不能为空"));
    // It starts as true, so a false can only have come from pushEntryScreen.
    bool pushed = true;
    // Joining at once blocks the main thread, which works because without a screen the worker
    // needs nothing from it.
    std::thread([&] { pushed = TradeManager_EntryScreens::pushEntryScreen(nav, call); }).join();
    EXPECT_FALSE(pushed);
    fake->answerNothing();
    std::thread([&] { pushed = TradeManager_EntryScreens::pushEntryScreen(nav, call); }).join();
    EXPECT_FALSE(pushed);
    // A push queued by mistake gets 50 ms to arrive before the count. One controller is the root
    // screen alone.
    test::pumpFor(50);
    EXPECT_EQ(nav->viewControllers().size(), 1);

    fake->answerScreens();
    std::atomic<bool> done{false};
    std::thread worker([&] {
        pushed = TradeManager_EntryScreens::pushEntryScreen(nav, call);
        done = true;
    });
    // This time a screen is made on the main thread, so that thread has to keep handling events
    // until the worker is done, and only then joins it.
    ASSERT_TRUE(test::pumpUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_TRUE(pushed);
    // The push may land after the worker has returned, so the second controller is awaited
    // separately.
    ASSERT_TRUE(test::pumpUntil([&] { return nav->viewControllers().size() == 2; }));
    EXPECT_EQ(fake->calls().last().screenThread, QCoreApplication::instance()->thread());
    delete nav;
}

} // namespace
