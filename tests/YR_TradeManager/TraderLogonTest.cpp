// A trader logging on over a market's trade modes, against fake trade and platform
// servers: the order modes are tried in, what each return code does, the stored record
// and its server map, the platform's check string and the seeds of its challenge.
#include "FrameworkInterface/TraderLogon.h"
#include "HttpTrade/Crypto.h"
#include "HttpTrade/UtilProtectiveShieldAlgorithm.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_CheckTraderLogonTools.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/TradeManager_UtilGetNumQuestion.h"
#include "YR_TradeManager/TraderManager_NSUserDefaultTools.h"
#include "YR_TradeManager/Utils/TradeManager_BindingCipher.h"
#include "YR_TradeManager/Utils/TradeManager_BindingModel.h"
#include "platform/Paths.h"
#include "platform/SecureStore.h"
#include "platform/Settings.h"
#include "platform/UserDefaults.h"
#include "platform/ui/Storyboard.h"

#include "TradeManagerFixture.h"
#include "support/WorkerDoor.h"

#include <QUrl>

using namespace qorv;

namespace {

using namespace test;

// A granted logon carries its session number in the return code itself, so logonOk(4242) opens
// session 4242. MODULE_ID, NAME and UT end up in the stored record as entranceModelID, tradeName
// and traderPower. The extra text adds elements a single test needs, such as CHG_PWD or
// RANDOM_KEY.
QByteArray logonOk(qint64 session, const char* extra = "")
{
    return coded("user_login", session, "", "<MODULE_ID>16</MODULE_ID><NAME>甲</NAME><UT>1</UT>" + QByteArray(extra));
}

// Builds an answer that opens no session: the callers pass 0 or a negative code, and the message
// is the text that may be shown or kept.
QByteArray logonCode(qint64 code, const char* message)
{
    return coded("user_login", code, message);
}

// The tests set up market 3087 with a list of modes, choose what the trade server answers, run one
// logon, and then read three places: the result fields of the tools, the store, and the requests
// the servers recorded.
class TraderLogonTest : public test::TradeManagerEngineTest {
protected:
    // Runs a whole logon on market 3087 and returns the tools, whose fields hold the outcome. With
    // refresh the trader also becomes the current one; with logonList a refusal is kept in the
    // tools instead of shown. The password contains a comma, which has to survive into the check
    // string.
    std::shared_ptr<TradeManager_CheckTraderLogonTools> logon(const QString& trader = QStringLiteral("1001"),
                                                              bool refresh = true, bool logonList = false,
                                                              const QString& bindingPassword = QString())
    {
        auto tools = std::make_shared<TradeManager_CheckTraderLogonTools>();
        tools->memberID = QStringLiteral("M9");
        tools->isLogonList = logonList;
        tools->bindingPassword = bindingPassword;
        runOnWorker([&] { return tools->chectTraderLogonWithMarketID(QStringLiteral("3087"), trader, QStringLiteral("pw,1"), refresh); });
        // Alerts and pushed screens are handled on the main thread, so its events are worked off
        // before a test looks for them.
        test::settle();
        return tools;
    }

    // Gives the logon paths in the order they were tried, over the whole life of the fake server.
    // A test with several rows has to cut off those of earlier rows itself.
    QStringList loginPaths() const
    {
        QStringList out;
        for (const auto& r : trade.requests())
            if (protocolOf(r) == QLatin1String("user_login")) out << r.path;
        return out;
    }
};

TEST_F(TraderLogonTest, ModesAreTriedInTheFixedOrderAndTheBankModeOnlyOnM6Markets)
{
    // The modes are listed out of order on purpose, and the paths show the order the logon
    // imposes: 10, 1, 8, 11, 3, 12, 4, 9, with 6 last. For the last row, modes 4, 12, 11, 1, 9 are
    // asked as 1, 11, 12, 4, 9; all but 9 use an M6 servlet.
    struct Row {
        const char* name;
        bool isM6;
        QStringList modes;
        QStringList paths;
    } rows[] = {
        {"M3 market: bank mode never tried", false, {"3", "10", "6"}, {"/m10", "/m3"}},
        {"M6 market: bank mode last", true, {"3", "10", "6"},
         {"/sale-frontend-trade/mobileHttpServlet", "/m3", "/m6"}},
        {"every mode of an M3 market keeps its server URL", false, {"9", "4", "12", "3", "11", "8", "1", "10"},
         {"/m10", "/m1", "/m8", "/m11", "/m3", "/m12", "/m4", "/m9"}},
        {"M6 servlets for 1, 10, 4, 11 and 12", true, {"4", "12", "11", "1", "9"},
         {"/issue-frontend-trade/mobileHttpServlet", "/react-frontend-trade/mobileHttpServlet",
          "/directsell-frontend-trade/mobileHttpServlet", "/timebargain-frontend-trade/mobileHttpServlet", "/m9"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The code -8 says the trader has no right in this mode, which sends the logon on to the
        // next one. Answering it every time makes a single logon walk through the full order.
        trade.setDefaultReply(reply(logonCode(-8, "无权限")));
        market(row.isM6, row.modes);
        const int before = trade.requestCount();
        auto tools = logon();
        // The count taken before covers every request while loginPaths keeps the logons alone, so
        // the cut is right only as long as the trade server gets nothing but logons in this test.
        QStringList got = loginPaths().mid(before);
        EXPECT_EQ(got, row.paths);
        EXPECT_FALSE(tools->islogonSuccess);
        EXPECT_FALSE(tools->isError);
        // Every mode refused with a no-right code: one alert says the trader has no right.
        EXPECT_EQ(alertMessage(), QStringLiteral("该交易账号在此市场没有可用的交易权限"));
        // An alert left open would be read again by alertMessage() in the next row.
        closeAlerts();
    }
}

TEST_F(TraderLogonTest, ReturnCodesOfTheLogon)
{
    // A positive code is a session, even 1. The codes -8 and -301300004000 mean no right and try
    // the next mode, while 0 and -3 refuse and end the logon after one request. The long code does
    // not fit into 32 bits, so the return code has to be read as a 64-bit number.
    struct Row {
        const char* name;
        QList<QByteArray> replies;   // per mode tried, "10" then "3"
        bool logonList;
        bool success, error;
        const char* session;
        const char* alert;           // null: none
        const char* kept;            // gotoLogonVCMessage
        int tried;
    } rows[] = {
        {"code 1 is a session", {logonOk(1)}, false, true, false, "1", nullptr, nullptr, 1},
        {"code 0 refuses", {logonCode(0, "密码错误")}, false, false, true, nullptr, "密码错误", nullptr, 1},
        {"no right in the first mode, logged on in the second", {logonCode(-8, "无"), logonOk(77)}, false, true, false,
         "77", nullptr, nullptr, 2},
        {"each no-right code moves on", {logonCode(-301300004000LL, "无"), logonOk(78)}, false, true, false, "78",
         nullptr, nullptr, 2},
        {"a refusal on the logon list is kept, not shown", {logonCode(-3, "账号已冻结")}, true, false, true, nullptr,
         nullptr, "账号已冻结", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QList<test::FakeReply> sequence;
        for (const QByteArray& body : row.replies) sequence << reply(body);
        // One reply is used per request, so in a row with two replies the second one answers mode
        // 3.
        trade.setReplySequence(sequence);
        market(false, {"3", "10"});
        const int before = trade.requestCount();
        auto tools = logon(QStringLiteral("1001"), true, row.logonList);
        EXPECT_EQ(tools->islogonSuccess, row.success);
        EXPECT_EQ(tools->isError, row.error);
        // The server counts across all rows, so only the difference belongs to this logon.
        EXPECT_EQ(trade.requestCount() - before, row.tried);
        if (row.session) {
            EXPECT_EQ(tools->sessionID, QString::fromLatin1(row.session));
        }
        // A null in the table becomes a null QString, and Qt compares null and empty strings as
        // equal, so either passes as "no text".
        EXPECT_EQ(alertMessage(), row.alert ? QString::fromUtf8(row.alert) : QString());
        EXPECT_EQ(tools->gotoLogonVCMessage, row.kept ? QString::fromUtf8(row.kept) : QString());
        // Logged-on traders are kept under market ID, plus sign and trader ID. A record must exist
        // exactly when the logon succeeded.
        auto stored = TradeManager_MemoryData::getInstance()->logonTrader(QStringLiteral("3087+1001"));
        EXPECT_EQ(stored != nullptr, row.success);
        // Without this the next row would find the record of the previous success under the same
        // key.
        TradeManager_MemoryData::getInstance()->removeAllLogonTraders();
        closeAlerts();
    }
}

TEST_F(TraderLogonTest, TransportFailureEndsTheLogonWithTheTransportText)
{
    market(false, {"3", "10"});
    auto store = TradeManager_MemoryData::getInstance();
    // Mode 10 is tried before mode 3, so its server is the one made unreachable. Mode 3 would
    // grant the logon, which makes any attempt on it visible both in the request count and in the
    // result.
    store->tradeServerInfodic[QStringLiteral("10")].first()->tradeUrl =
        QStringLiteral("http://127.0.0.1:%1/m10").arg(test::FakeHttpServer::closedPort());
    trade.setDefaultReply(reply(logonOk(5)));
    auto tools = logon();
    EXPECT_TRUE(tools->isError);
    EXPECT_FALSE(tools->islogonSuccess);
    EXPECT_EQ(trade.requestCount(), 0);   // mode "3" is not tried after the failure
    // The wording comes from the transport, so only the presence of a text is checked.
    EXPECT_FALSE(alertMessage().isEmpty());
    EXPECT_TRUE(store->logonTradersWithServerDic().isEmpty());
}

TEST_F(TraderLogonTest, StoredRecordAndServerMapByGeneration)
{
    // A market that is not M6 stores each mode's own URL, also for mode 6, which is not tried
    // there. An M6 market stores the servlet addresses for modes 4 and 10 and leaves 3 and 6 as
    // configured.
    struct Row {
        bool isM6;
        QMap<QString, QString> paths;   // mode -> path of the stored URL
    } rows[] = {
        {false, {{"3", "/m3"}, {"4", "/m4"}, {"10", "/m10"}, {"6", "/m6"}}},
        {true,
         {{"3", "/m3"}, {"4", "/timebargain-frontend-trade/mobileHttpServlet"},
          {"10", "/sale-frontend-trade/mobileHttpServlet"}, {"6", "/m6"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.isM6 ? "M6" : "M3");
        trade.setDefaultReply(reply(logonOk(4242)));
        market(row.isM6, {"3", "4", "10", "6", "8"});
        // A mode whose list is empty gets no entry.
        TradeManager_MemoryData::getInstance()->tradeServerInfodic[QStringLiteral("8")].clear();
        auto tools = logon();
        ASSERT_TRUE(tools->islogonSuccess);
        auto stored = TradeManager_MemoryData::getInstance()->logonTrader(QStringLiteral("3087+1001"));
        ASSERT_TRUE(stored);
        // Only the paths are compared, because host and port belong to the fake server. The map
        // sorts by mode, so the order in the stored record plays no part.
        QMap<QString, QString> got;
        for (auto it = stored->tradeServerDic.begin(); it != stored->tradeServerDic.end(); ++it)
            got.insert(it.key(), QUrl(it.value()).path());
        EXPECT_EQ(got, row.paths);
        // Of the configured modes 10 is the first to be tried and it is accepted, so it becomes
        // the entrance of the record.
        EXPECT_EQ(stored->entranceTradeModelID, QStringLiteral("10"));
        EXPECT_EQ(stored->entranceModelID, QStringLiteral("16"));
        EXPECT_EQ(stored->sessionID, QStringLiteral("4242"));
        EXPECT_EQ(stored->memberID, QStringLiteral("M9"));
        EXPECT_EQ(stored->traderPower, QStringLiteral("1"));
        EXPECT_EQ(stored->tradeName, QStringLiteral("甲"));
        EXPECT_EQ(stored->retMessage, QStringLiteral(""));
        EXPECT_TRUE(stored->checkTimeDic.isEmpty());
        // Every platform mode's record, in trying order, also the bank mode of an M3 market.
        QStringList models;
        // Mode 8 is in this list although it has no server and so no entry in the server map: the
        // two collections answer different questions.
        for (const auto& m : stored->tradeModelsArray) models << m->trademodeID;
        EXPECT_EQ(models, (QStringList{"10", "8", "3", "4", "6"}));
        // The logon ran with refresh, so the current trader must be this one and carry the same
        // server map as the stored record.
        auto current = TradeManager_MemoryData::getInstance()->currentTraderInfo();
        EXPECT_EQ(current->getKey(), QStringLiteral("3087+1001"));
        EXPECT_EQ(current->tradeServerDic, stored->tradeServerDic);
        TradeManager_MemoryData::getInstance()->removeAllLogonTraders();
    }
}

// What a request leaves with names the trader's logon below the modules: it follows every
// logon, switch, re-logon and log-off, and a trader logged off is nobody's logon even while
// his record stays the current one.
TEST_F(TraderLogonTest, TheCurrentLogonFollowsLogonsSwitchesAndLogOffs)
{
    // Kept past the last step, which drops the store, so that the instance made afterwards can be
    // told from it.
    auto store = TradeManager_MemoryData::getInstance();
    // Returns a step instead of running it, so that the reply with the wanted session is set just
    // before its own logon. A failed ASSERT leaves only this inner function, and the loop goes on
    // with its checks.
    const auto logonAs = [this](const char* trader, qint64 session) {
        return [this, trader, session] {
            trade.setDefaultReply(reply(logonOk(session)));
            ASSERT_TRUE(logon(QString::fromLatin1(trader))->islogonSuccess);
        };
    };
    // The steps build on one another and cannot be reordered: each starts from the state the one
    // before left. Logging 1002 off leaves 1001 as the current logon, and marking a session as
    // lost changes neither its ID nor its trader. Only removing everyone or dropping the store
    // empties the result.
    const struct {
        const char* step;
        std::function<void()> run;
        TraderLogon expected;
    } steps[] = {
        {"nothing yet", [] {}, {}},
        {"1001 logs on", logonAs("1001", 4242), {QStringLiteral("3087+1001"), QStringLiteral("1001"), QStringLiteral("4242")}},
        {"1002 logs on beside him", logonAs("1002", 4343),
         {QStringLiteral("3087+1002"), QStringLiteral("1002"), QStringLiteral("4343")}},
        {"switched back to 1001", [&] { store->setCurrentTraderInfo(*store->logonTrader(QStringLiteral("3087+1001"))); },
         {QStringLiteral("3087+1001"), QStringLiteral("1001"), QStringLiteral("4242")}},
        {"the session check marks his session lost",
         [&] { store->updateCurrentTraderInfo([](TradeManager_CurrentTraderInfoVO& c) { c.retMessage = QStringLiteral("x"); }); },
         {QStringLiteral("3087+1001"), QStringLiteral("1001"), QStringLiteral("4242")}},
        {"1001 logs on again", logonAs("1001", 4444),
         {QStringLiteral("3087+1001"), QStringLiteral("1001"), QStringLiteral("4444")}},
        {"1002 logged off", [&] { store->removeLogonTrader(QStringLiteral("3087+1002")); },
         {QStringLiteral("3087+1001"), QStringLiteral("1001"), QStringLiteral("4444")}},
        {"everyone logged off", [&] { store->removeAllLogonTraders(); }, {}},
        {"1002 logs on after him", logonAs("1002", 4545),
         {QStringLiteral("3087+1002"), QStringLiteral("1002"), QStringLiteral("4545")}},
        {"the store dropped", [] { TradeManager_MemoryData::dispose(); }, {}},
    };
    // With one mode configured, each logon is a single request and takes its session straight from
    // the reply just set.
    market(true, {"4"});
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.run();
        const TraderLogon now = TraderLogon::current();
        EXPECT_EQ(now.traderKey, step.expected.traderKey);
        EXPECT_EQ(now.traderID, step.expected.traderID);
        EXPECT_EQ(now.sessionID, step.expected.sessionID);
    }
    // After dispose() the next getInstance() makes a new store and does not bring the old one
    // back.
    EXPECT_NE(TradeManager_MemoryData::getInstance(), store);
}

TEST_F(TraderLogonTest, WithoutRefreshTheCurrentTraderStaysAsItWas)
{
    auto store = TradeManager_MemoryData::getInstance();
    // The current trader belongs to another market and has his own address for mode 4, the same
    // mode the new logon uses, so a server map overwritten by that logon would be noticed.
    TradeManager_CurrentTraderInfoVO current;
    current.marketID = QStringLiteral("3086");
    current.traderID = QStringLiteral("9");
    current.tradeServerDic.insert(QStringLiteral("4"), QStringLiteral("http://other/t"));
    store->setCurrentTraderInfo(current);
    trade.setDefaultReply(reply(logonOk(12)));
    market(true, {"4"});
    auto tools = logon(QStringLiteral("1001"), false);
    ASSERT_TRUE(tools->islogonSuccess);
    EXPECT_TRUE(store->logonTrader(QStringLiteral("3087+1001")));
    auto after = store->currentTraderInfo();
    EXPECT_EQ(after->getKey(), QStringLiteral("3086+9"));
    EXPECT_EQ(after->tradeServerDic.value(QStringLiteral("4")), QStringLiteral("http://other/t"));
    // Only the new trader counts as logged on; making a record the current one does not add it to
    // this collection.
    EXPECT_EQ(store->logonTradersWithServerDic().size(), 1);
}

TEST_F(TraderLogonTest, RandomKeyIsKeptInTheSecureStoreAndSentBack)
{
    trade.setDefaultReply(reply(logonOk(3, "<RANDOM_KEY>rk-77</RANDOM_KEY>")));
    market(false, {"3"});
    logon();
    // Nothing is stored for this trader yet, so the first logon sends the element without a value.
    // Its reply then hands out the key.
    EXPECT_EQ(element(trade.lastRequest(), "RANDOM_KEY"), QString());
    EXPECT_EQ(TraderManager_NSUserDefaultTools::getRandomKeyWithMarketID(QStringLiteral("3087"), QStringLiteral("1001")),
              QStringLiteral("rk-77"));
    // A secret: in the secure store's file, not in the user defaults.
    EXPECT_FALSE(test::readFile(SecureStore::filePath()).isEmpty());
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("3087_1001")));
    // The second logon for the same market and trader has to read the key back from the store and
    // send it.
    logon();
    EXPECT_EQ(element(trade.lastRequest(), "RANDOM_KEY"), QStringLiteral("rk-77"));
}

TEST_F(TraderLogonTest, AnAdoptedTraderIDIsStoredAndTheCheckStringFetched)
{
    // The server answers with another trader ID than the one typed. From here on 1001A is the
    // trader's ID in the tools, in the store's key and in the check request.
    trade.setDefaultReply(reply(logonOk(9, "<U>1001A</U>")));
    // The platform is asked twice with different protocols: getnum gives a number and the ID of
    // the challenge, and hqjmc gives the check string in its wrapped form.
    platform.setHandler([](const test::RecordedRequest& r) {
        if (protocolOf(r) == QLatin1String("getnum"))
            return reply(xml("getnum", "<RETCODE>0</RETCODE><MESSAGE></MESSAGE><NUM>4711</NUM><ID>CH-1</ID>"));
        return reply(xml("hqjmc", "<RETCODE>0</RETCODE><MESSAGE></MESSAGE><JMC>qorv=s2b</JMC>"));
    });
    market(false, {"3"});
    auto tools = logon(QStringLiteral("1001"));
    ASSERT_TRUE(tools->islogonSuccess);
    EXPECT_FALSE(tools->isError);
    EXPECT_EQ(tools->traderID, QStringLiteral("1001A"));
    auto store = TradeManager_MemoryData::getInstance();
    EXPECT_TRUE(store->logonTrader(QStringLiteral("3087+1001A")));
    EXPECT_FALSE(store->logonTrader(QStringLiteral("3087+1001")));

    const auto sent = platform.requests();
    // The challenge must come first, because its ID and the answer worked out from its number are
    // both part of the second request.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(protocolOf(sent[0]), QStringLiteral("getnum"));
    EXPECT_EQ(element(sent[0], "ID"), QStringLiteral("PC1"));
    const auto& check = sent[1];
    EXPECT_EQ(protocolOf(check), QStringLiteral("hqjmc"));
    EXPECT_EQ(element(check, "ID"), QStringLiteral("CH-1"));
    EXPECT_EQ(element(check, "SCBH"), QStringLiteral("3087"));
    EXPECT_EQ(element(check, "JYYBH"), QStringLiteral("1001A"));
    // Market 3087 is not the member's: its seeds come from the bundle's table.
    EXPECT_EQ(element(check, "A"), UtilProtectiveShieldAlgorithm::protectiveShieldAlgorithm(QStringLiteral("4711"), 1732, 2236));
    // Member, adopted trader, password and the centre's date (23:30 UTC is the next day there).
    EXPECT_EQ(DES::decryptUseDES(element(check, "JYMM"), QStringLiteral("mqa3v7/j"), false),
              QStringLiteral("3086+1001A+pw,1+2026-03-02"));
}

TEST_F(TraderLogonTest, CheckStringFailureInTransportLeavesTheLogonStanding)
{
    trade.setDefaultReply(reply(logonOk(9, "<U>1001A</U>")));
    market(false, {"3"});
    // Only the platform is unreachable; the trade server has already granted the session by then.
    TradeManager_MemoryData::getInstance()->quilvr_tradewebURL =
        QStringLiteral("http://127.0.0.1:%1/p").arg(test::FakeHttpServer::closedPort());
    auto tools = logon();
    EXPECT_TRUE(tools->islogonSuccess);
    // Both flags are true here, so isError alone does not mean that the logon failed. Whether the
    // trader is logged on is told by islogonSuccess and the store.
    EXPECT_TRUE(tools->isError);
    EXPECT_TRUE(TradeManager_MemoryData::getInstance()->logonTrader(QStringLiteral("3087+1001A")));
}

// Takes the place of the change-password screen and shows nothing. It keeps what the logon hands
// over, and the test acts as the user by calling finish when the change is meant to be done.
class RecordingChangePasswordScreen : public ViewController, public TradeManager_LogonChangePasswordTaker {
public:
    void takeLogon(std::shared_ptr<LogonRepVO> logonRepVO, const TradeManager_CurrentTraderInfoVO& trader,
                   Completion done) override
    {
        reply = std::move(logonRepVO);
        record = trader;
        finish = std::move(done);
        // The storyboard creates the screen, so the test has no other way to reach the instance
        // the logon pushed.
        last = this;
    }
    std::shared_ptr<LogonRepVO> reply;
    TradeManager_CurrentTraderInfoVO record;
    // Calling this resumes the interrupted logon. The argument is the new trade password, or a
    // null string when that password did not change.
    Completion finish;
    // Does not own the screen. It has to be set to null before each logon, or a screen of an
    // earlier one would pass for a new one.
    static inline RecordingChangePasswordScreen* last = nullptr;
};

TEST_F(TraderLogonTest, ForcedPasswordChangeStoresNothingUntilTheScreenCallsBack)
{
    TradeManagerCommunicate::registerScreens();
    // Registered after the real screens and under the same identifier, so the logon gets the
    // recording screen.
    Storyboard::registerScreen(TradeManagerCommunicate::storyboardName(),
                               TradeManager_CheckTraderLogonTools::changePasswordIdentifier(),
                               [] { return new RecordingChangePasswordScreen; });
    auto* root = TraderManager_LogonRootNAV::initRootNav();
    RecordingChangePasswordScreen::last = nullptr;
    trade.setDefaultReply(reply(logonOk(31, "<CHG_PWD>1</CHG_PWD>")));
    market(true, {"4"});
    auto tools = logon();
    // The server granted session 31, yet the logon is reported as neither done nor stored: the
    // trader may not be used before the change.
    EXPECT_TRUE(tools->needChangePwd);
    EXPECT_FALSE(tools->islogonSuccess);
    auto store = TradeManager_MemoryData::getInstance();
    EXPECT_TRUE(store->logonTradersWithServerDic().isEmpty());
    ASSERT_TRUE(RecordingChangePasswordScreen::last);
    // The root screen and the pushed change screen make two.
    EXPECT_EQ(root->viewControllers().size(), 2);
    // The record handed over already carries the new session, although the store does not know it
    // yet.
    EXPECT_EQ(RecordingChangePasswordScreen::last->record.sessionID, QStringLiteral("31"));

    // A null string reports that the trade password stayed the same. Only this call puts the
    // record into the store.
    RecordingChangePasswordScreen::last->finish(QString());
    test::settle();
    EXPECT_TRUE(store->logonTrader(QStringLiteral("3087+1001")));
    // The navigation and the registered screen outlive the logon, so both are removed before
    // another test runs.
    delete root;
    Storyboard::remove(TradeManagerCommunicate::storyboardName());
}

// A bound trader whose logon ends in a forced change (often right after its stored
// password was refused and the trader typed one): the stored password follows what logs
// the trader on from then on, or the next logon opens the old one and is refused again.
TEST_F(TraderLogonTest, AForcedChangeLeavesABoundTraderStoredWithThePasswordThatLogsItOn)
{
    const QString protection = QStringLiteral("135790");
    // The protection password, needed to encipher the new trade password, may come from the caller
    // or from memory, and either one is enough. In the third row finish gets a null string, so the
    // bound record receives "pw,1", the password this logon used. In the fourth nobody knows the
    // protection password and "old" stays.
    const struct {
        const char* name;
        const char* newTrade;   // null: only the fund password changed
        const char* handed;     // the protection password the logon's caller holds
        const char* held;       // the protection password of the memory data
        const char* boundTrader;
        const char* stored;     // what the bound record of 1001 opens to afterwards; null: none
    } rows[] = {
        {"trade password changed, protection handed over", "Trade2027", "135790", "", "1001", "Trade2027"},
        {"trade password changed, protection in memory", "Trade2027", "", "135790", "1001", "Trade2027"},
        {"only the fund password changed: the password logged on with", nullptr, "135790", "", "1001", "pw,1"},
        {"no protection password known: the record stays", "Trade2027", "", "", "1001", "old"},
        {"a trader that is not bound is not bound by it", "Trade2027", "135790", "135790", "2002", nullptr},
    };
    Settings::setValue(QString::fromLatin1(TradeManagerSettingKeys::kBindingHashIterations), 1000);
    TradeManagerCommunicate::registerScreens();
    Storyboard::registerScreen(TradeManagerCommunicate::storyboardName(),
                               TradeManager_CheckTraderLogonTools::changePasswordIdentifier(),
                               [] { return new RecordingChangePasswordScreen; });
    auto* root = TraderManager_LogonRootNAV::initRootNav();
    auto store = TradeManager_MemoryData::getInstance();
    store->userName = QStringLiteral("u1");
    trade.setDefaultReply(reply(logonOk(31, "<CHG_PWD>1</CHG_PWD>")));
    market(true, {"4"});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share the binding records and the store. Starting with no bound and no
        // logged-on trader is what lets each row expect exactly one record at the end.
        TradeManager_MemoryDataCacheTools::unbindingAllTraders();
        store->removeAllLogonTraders();
        TradeManager_BindingModel::protectionPasswordSet(protection);
        auto bound = std::make_shared<TradeManager_BindingTraderInfoVO>();
        bound->marketID = QStringLiteral("3087");
        bound->traderID = QString::fromLatin1(row.boundTrader);
        // The starting password "old" differs from both "pw,1" and "Trade2027", so the outcome
        // shows which password was written, if one was. A null result means that enciphering
        // failed and the row would prove nothing.
        bound->traderPWD = TradeManager_BindingTraderInfoVO::encipherPassword(bound->traderID, QStringLiteral("old"), protection);
        ASSERT_FALSE(bound->traderPWD.isNull());
        TradeManager_MemoryDataCacheTools::setTraderToBindingFile(bound);
        store->setBindingPassword(QString::fromLatin1(row.held));
        // Cleared per row, so the check after the logon proves that this logon brought up a
        // screen.
        RecordingChangePasswordScreen::last = nullptr;

        logon(QStringLiteral("1001"), true, false, QString::fromLatin1(row.handed));
        ASSERT_TRUE(RecordingChangePasswordScreen::last);
        RecordingChangePasswordScreen::last->finish(row.newTrade ? QString::fromLatin1(row.newTrade) : QString());
        test::settle();
        // The trader is logged on in every row, whatever became of the bound record.
        ASSERT_TRUE(store->logonTrader(QStringLiteral("3087+1001")));

        const auto stored = TradeManager_MemoryDataCacheTools::getBindingTradesArray();
        // One record means that a bound trader's entry was replaced and not doubled, and that a
        // trader who was not bound got no entry of his own.
        ASSERT_EQ(stored.size(), 1);
        // Here trader 1001 logged on while 2002 is the bound one, so the record of 2002 must still
        // open to its old password.
        if (!row.stored) {
            EXPECT_EQ(stored[0]->traderID, QString::fromLatin1(row.boundTrader));
            EXPECT_EQ(stored[0]->tradePassword(protection), QStringLiteral("old"));
            continue;
        }
        EXPECT_EQ(stored[0]->traderID, QStringLiteral("1001"));
        // The record is opened with the same protection password as before, so the change replaces
        // the stored trade password and leaves its protection alone.
        EXPECT_EQ(stored[0]->tradePassword(protection), QString::fromLatin1(row.stored));
    }
    delete root;
    Storyboard::remove(TradeManagerCommunicate::storyboardName());
}

TEST_F(TraderLogonTest, TheFundPasswordDemandNeedsEveryCondition)
{
    // The demand needs CFP 1, the right 103 in the comma-separated JSI list and mode 6 among the
    // market's modes. Each later row takes away one of these and leaves the other two.
    struct Row {
        const char* name;
        const char* extra;
        QStringList modes;
        bool demanded;
    } rows[] = {
        {"all hold", "<CFP>1</CFP><JSI>101,103</JSI>", {"4", "6"}, true},
        {"no bank mode", "<CFP>1</CFP><JSI>101,103</JSI>", {"4"}, false},
        {"no right 103", "<CFP>1</CFP><JSI>101</JSI>", {"4", "6"}, false},
        {"fund password fine", "<CFP>0</CFP><JSI>103</JSI>", {"4", "6"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        trade.setDefaultReply(reply(logonOk(8, row.extra)));
        market(true, row.modes);
        auto tools = logon();
        EXPECT_EQ(tools->needChangePwd, row.demanded);
        // A demanded change holds the logon back; when one condition is absent the same session
        // logs the trader on at once.
        EXPECT_EQ(tools->islogonSuccess, !row.demanded);
        // A record left by a row that logged on would still be in the store during the next one.
        TradeManager_MemoryData::getInstance()->removeAllLogonTraders();
    }
}

TEST_F(TraderLogonTest, ModeWithoutServersMovesOnAfterAnAlert)
{
    // Any server asked would grant the logon, so a failure can only come from the lack of an
    // address.
    trade.setDefaultReply(reply(logonOk(6)));
    market(true, {"10", "6"});
    auto store = TradeManager_MemoryData::getInstance();
    store->tradeServerInfodic[QStringLiteral("10")].clear();
    // A bank list of web-bank servers alone has no logon address either.
    store->tradeServerInfodic[QStringLiteral("6")].first()->tradeType = QStringLiteral("2");
    auto tools = logon();
    EXPECT_FALSE(tools->islogonSuccess);
    // Neither mode led to a request. A mode without an address is passed over like one without a
    // right, and so the closing alert about trade rights follows the one about the address.
    EXPECT_EQ(trade.requestCount(), 0);
    QStringList messages;
    for (auto* a : AlertController::presentedAlerts()) messages << a->message();
    // Two modes without a server are one cause: one alert for both.
    EXPECT_EQ(messages, (QStringList{"获取服务器地址失败!", "该交易账号在此市场没有可用的交易权限"}));
}

TEST_F(TraderLogonTest, BankModeOfAnM6MarketLogsOnToTheLogonServerAndKeepsTheWebBank)
{
    market(true, {"6"});
    auto store = TradeManager_MemoryData::getInstance();
    // A reference, so that the server appended below lands in the store's own list.
    auto& list = store->tradeServerInfodic[QStringLiteral("6")];
    // The web bank stands first in the list and the logon server second. Choosing by position
    // would ask the wrong one; the choice has to go by tradeType.
    list.first()->tradeType = QStringLiteral("2");
    list.first()->tradeUrl = QStringLiteral("http://web.bank.invalid/w");
    auto logonServer = std::make_shared<ZTradeServerInfo>();
    logonServer->tradeType = QStringLiteral("1");
    logonServer->tradeUrl = trade.url(QStringLiteral("/bank-logon"));
    list << logonServer;
    trade.setDefaultReply(reply(logonOk(6)));
    auto tools = logon();
    ASSERT_TRUE(tools->islogonSuccess);
    // The address is used as configured, without an M6 servlet path put in its place.
    EXPECT_EQ(loginPaths(), (QStringList{"/bank-logon"}));
    // The web-bank address is passed over for the logon but remembered in the store.
    EXPECT_EQ(store->webBankUrl(), QStringLiteral("http://web.bank.invalid/w"));
}

TEST_F(TraderLogonTest, CheckStringWrapping)
{
    // "qorv", then the Base64 text of "ok" ("b2s=") with its leading characters reversed.
    EXPECT_EQ(TradeManager_CheckTraderLogonTools::getEncryptionStr(QStringLiteral("qorv=s2b")), QStringLiteral("ok"));
    // Text without the prefix is returned as it came. Text with the prefix that cannot be decoded
    // gives null, so a caller can tell a failure from a plain string.
    EXPECT_EQ(TradeManager_CheckTraderLogonTools::getEncryptionStr(QStringLiteral("plain")), QStringLiteral("plain"));
    EXPECT_TRUE(TradeManager_CheckTraderLogonTools::getEncryptionStr(QStringLiteral("qorv!!!!")).isNull());
}

// ---- the challenge seeds

TEST_F(TraderLogonTest, SeedTableGivesEachDemoMarketItsPair)
{
    const auto seeds = TradeManager_UtilGetNumQuestion::getseedArrayMarketID(QStringLiteral("3088"));
    // The result is optional: a market in the table yields its pair, and one that is not there,
    // such as 9999, yields nothing instead of a pair of zeros.
    ASSERT_TRUE(seeds);
    EXPECT_EQ(*seeds, (QPair<qint64, qint64>(3141, 1618)));
    EXPECT_FALSE(TradeManager_UtilGetNumQuestion::getseedArrayMarketID(QStringLiteral("9999")));
}

TEST_F(TraderLogonTest, SeedTableTextDecodesWithOrWithoutLineBreaks)
{
    // DES-ECB of [{"a":1}] under "vekp4093", made with the openssl command line.
    const QString flat = QStringLiteral("c5tyxLqPo+xToBhOf63Omg==");
    QString broken = flat;
    // A line break and a space after the fourth character split the Base64 text, which must be
    // ignored in decoding: both forms have to give the same JSON.
    broken.insert(4, QStringLiteral("\r\n "));
    for (const QString& text : {flat, broken})
        EXPECT_EQ(TradeManager_UtilGetNumQuestion::decryptUseDES(text, QStringLiteral("vekp4093")),
                  QStringLiteral("[{\"a\":1}]"));
    // A key that does not match gives null and not unreadable text, so the caller can treat it as
    // a failed read.
    EXPECT_TRUE(TradeManager_UtilGetNumQuestion::decryptUseDES(flat, QStringLiteral("wrongkey")).isNull());
}

TEST_F(TraderLogonTest, ChallengeAnswerSeedsAndRefusals)
{
    auto store = TradeManager_MemoryData::getInstance();
    // Market 5000 is made the member's own, with the seeds 11 and 13, so that its answer can be
    // told from one made with table seeds or with zeros.
    store->MEMBERID = QStringLiteral("5000");
    store->seedA = 11;
    store->seedB = 13;
    platform.setDefaultReply(reply(xml("getnum", "<RETCODE>0</RETCODE><MESSAGE></MESSAGE><NUM>321</NUM><ID>C9</ID>")));
    const QString url = platform.url(QStringLiteral("/p"));

    // The member's own market takes the start record's seeds, even without a table.
    Paths::setResources(tempPath());
    auto own = runOnWorker([&] { return TradeManager_UtilGetNumQuestion::getNumAnswer(QStringLiteral("PC"), url, QStringLiteral("5000")); });
    ASSERT_TRUE(own);
    // The ID of the challenge is returned with the answer, because the check request has to name
    // the challenge it answers.
    EXPECT_EQ(own->pinscode, QStringLiteral("C9"));
    EXPECT_EQ(own->protectAnswer, UtilProtectiveShieldAlgorithm::protectiveShieldAlgorithm(QStringLiteral("321"), 11, 13));
    // Without a readable table another market answers with seeds 0 and 0.
    auto unread = runOnWorker([&] { return TradeManager_UtilGetNumQuestion::getNumAnswer(QStringLiteral("PC"), url, QStringLiteral("3087")); });
    ASSERT_TRUE(unread);
    EXPECT_EQ(unread->protectAnswer, UtilProtectiveShieldAlgorithm::protectiveShieldAlgorithm(QStringLiteral("321"), 0, 0));
    // Back to the bundle's own table, which the next case depends on: an unreadable table yields
    // seeds 0 and 0, while a readable one without the market yields no answer at all.
    Paths::setResources(QString());

    // A market the table lacks gets no answer.
    EXPECT_FALSE(runOnWorker([&] { return TradeManager_UtilGetNumQuestion::getNumAnswer(QStringLiteral("PC"), url, QStringLiteral("9999")); }));
    // An empty number is no challenge, whatever the return code.
    platform.setDefaultReply(reply(xml("getnum", "<RETCODE>0</RETCODE><MESSAGE></MESSAGE><NUM></NUM><ID>C9</ID>")));
    // Market 5000 has its seeds and was answered above, so only the empty number can be the reason
    // for the refusal.
    EXPECT_FALSE(runOnWorker([&] { return TradeManager_UtilGetNumQuestion::getNumAnswer(QStringLiteral("PC"), url, QStringLiteral("5000")); }));
}

} // namespace
