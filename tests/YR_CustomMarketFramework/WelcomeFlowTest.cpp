// From the welcome screen to the main page against a fake configuration server.
#include "ShellFixture.h"

#include "YR_CustomMarketFramework/Controller/CustomMarket_MainTabBarVC.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryDataCacheTools.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_NSUserDefaultsTools.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"

#include "HttpTrade/NetWorkFile.h"
#include "HttpTrade/QorvLog.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_ConfigurationFetch.h"
#include "platform/Paths.h"
#include "support/FailExchange.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTimer>

using namespace qorv;
using namespace qorv::test;

namespace {

// An empty fixture that gives these tests their own suite name; the server, the window and the
// helpers come from ShellTest. The parameterised suites further down derive from ShellTest
// directly, so a change here doesn't reach them.
class WelcomeFlowTest : public ShellTest {};

TEST_F(WelcomeFlowTest, ReachesTheMainPageWithBothFacadesAndTheConfiguredState)
{
    // The document has to be in place before the welcome screen starts, because starting it sets
    // off the fetch.
    serveDocument(standardDocument());
    startWelcome();
    ASSERT_TRUE(reachMainPage());
    // Reaching the main page costs a single request: a second fetch on the way would fail here,
    // even if the state came out right.
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.lastRequest().method, QStringLiteral("GET"));
    EXPECT_EQ(server.lastRequest().headers.value(QStringLiteral("cache-control")), QStringLiteral("no-cache"));

    auto memory = CustomMarket_MemoryData::GetInstance();
    EXPECT_TRUE(memory->tradeManagerCommunicate);
    EXPECT_TRUE(memory->isQuotationCommunicateInit());
    // The same platform address must arrive in three places: the shared platform URL, the trade
    // communicator and, further down, trade management. A change that feeds one of them from
    // elsewhere shows up as a mismatch.
    EXPECT_EQ(PlatformServerURL::get(), QStringLiteral("http://127.0.0.1:1/platform"));
    EXPECT_EQ(memory->quilvr_httpTrade->communicateURL(), QStringLiteral("http://127.0.0.1:1/platform"));
    EXPECT_EQ(memory->quilvr_fileServer, QStringLiteral("http://127.0.0.1:1/file/"));
    EXPECT_EQ(memory->quilvr_news_notice_httpTrade->communicateURL(), QStringLiteral("http://127.0.0.1:1/news"));
    EXPECT_EQ(memory->quilvr_detailURL, QStringLiteral("http://127.0.0.1:1/ds"));
    // ASSERT and not EXPECT, because the next line dereferences the pointer; the size checks ahead
    // of first() are ASSERTs for the same reason.
    ASSERT_TRUE(memory->aboutUsInfoVO);
    EXPECT_EQ(memory->aboutUsInfoVO->custphone, QStringLiteral("p"));
    ASSERT_EQ(memory->allMarketInfoArray().size(), 1);
    EXPECT_EQ(memory->allMarketInfoArray().first()->marketName, QStringLiteral("测试市场"));

    // The configured market is archived for the next run.
    const auto archived = CustomMarket_MemoryDataCacheTools::getShareAllMarket();
    ASSERT_EQ(archived.size(), 1);
    EXPECT_EQ(archived.first()->marketID, QStringLiteral("3086"));

    // Trade management received the document's servers and banks.
    auto tm = TradeManager_MemoryData::getInstance();
    EXPECT_EQ(tm->quilvr_tradewebURL, QStringLiteral("http://127.0.0.1:1/platform"));
    EXPECT_EQ(tm->tradeServerInfodic.value(QStringLiteral("4")).size(), 1);
    ASSERT_EQ(tm->openBankList.size(), 1);
    EXPECT_EQ(tm->openBankList.first()->bankName, QStringLiteral("测试银行"));
    EXPECT_EQ(tm->tradeManagerIndex, 2);
    // Nobody is logged on to the platform: nobody's trader files.
    EXPECT_TRUE(QString(tm->userName).isNull());
    // The main page has become the root of the window itself; that the controller exists in the
    // memory data would not prove this.
    EXPECT_EQ(window->rootViewController(), memory->mainTabBarController.data());
}

TEST_F(WelcomeFlowTest, TradeManagementStartsOnTheTraderFilesOfTheLoggedOnUser)
{
    // The user is stored before the flow starts, since trade management picks its user name up
    // while it is being started: userID "u7" must come out as userName "u7".
    auto user = std::make_shared<CustomMarket_LogonUserInfoVO>();
    user->userID = QStringLiteral("u7");
    CustomMarket_MemoryData::GetInstance()->logonUserInfo = user;
    serveDocument(standardDocument());
    startWelcome();
    ASSERT_TRUE(reachMainPage());
    EXPECT_EQ(QString(TradeManager_MemoryData::getInstance()->userName), QStringLiteral("u7"));
}

TEST_F(WelcomeFlowTest, RestrictedNetworkFetchesNothingUntilItChanges)
{
    serveDocument(standardDocument());
    NetworkMonitor::instance().setCellularAccess(NetworkMonitor::CellularAccess::Restricted);
    auto* welcome = startWelcome();
    // That nothing happens can't be waited for with a condition, so the event loop runs for a
    // fixed 100 ms in which a fetch would have reached the server.
    pumpFor(100);
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_FALSE(welcome->isNetWork());

    // The screen is already open and nothing calls it again, so the fetch that follows can come
    // only from the change of access. The count of 1 below also shows that the change doesn't
    // start it twice.
    NetworkMonitor::instance().setCellularAccess(NetworkMonitor::CellularAccess::NotRestricted);
    ASSERT_TRUE(reachMainPage());
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(WelcomeFlowTest, NoAnswerInTimeShowsTheNetworkTipWhoseButtonEndsTheApplication)
{
    // The fetch gives up after 200 ms and the tip follows 150 ms later, about 350 ms in all. The
    // answer is held for 1500 ms, so the tip is due well before it.
    CustomMarket_WelcomeViewController::timing().fetchTimeoutMs = 200;
    CustomMarket_WelcomeViewController::timing().noNetworkTipDelayMs = 150;
    serveDocument(standardDocument(), 1500);
    QElapsedTimer sinceStart;
    // Started ahead of the welcome screen so that the lower bound checked below holds: a clock
    // started after it could read less than 350 ms.
    sinceStart.start();
    startWelcome();
    // The fetch runs on a worker and gives up at its limit; the tip waits for its delay
    // after that. A document served late configures nothing (checked at the end).
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 1; }, 30000));
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 30000));
    // Just a lower bound: how late the tip comes depends on the load of the machine.
    EXPECT_GE(sinceStart.elapsed(), 200 + 150);
    AlertController* tip = AlertController::topAlert();
    EXPECT_EQ(tip->title(), QStringLiteral("提示信息"));
    EXPECT_EQ(tip->message(), QStringLiteral("请检查您的网络状态"));
    EXPECT_TRUE(tip->pressAction(QStringLiteral("确定")));
    ASSERT_TRUE(pumpUntil([] { return AppLifecycle::quitCount() == 1; }));
    // existingInstance is asked here because GetInstance hands out an object that can be written
    // to before the flow has run, as other tests here do, so it couldn't show that nothing was
    // configured.
    EXPECT_FALSE(CustomMarket_MemoryData::existingInstance());
}

TEST_F(WelcomeFlowTest, StalledConfigurationServerLeavesTheGuiThreadResponsive)
{
    serveDocument(standardDocument());
    auto stalled = std::make_shared<FailExchange>();
    // The prefix ties the fault to requests for the fake server's addresses.
    stalled->setUrlPrefix(server.url());
    stalled->setFault(FailExchange::Fault::StallAfterHeaders);
    ScopedExchange scoped(stalled);

    // Counts turns of the GUI thread's event loop. The timer fires on this thread, so a fetch that
    // blocked it would stop the count.
    int ticks = 0;
    QTimer heartbeat;
    heartbeat.setInterval(5);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] { ++ticks; });
    heartbeat.start();
    startWelcome();
    // Polled with a wait of 0, so that the check itself doesn't hold up the event loop whose
    // running is being measured.
    ASSERT_TRUE(pumpUntil([&] { return stalled->waitUntilFaulting(0); }));
    // Counting starts once the fetch is known to be stalled; ticks from before the stall would
    // prove nothing. Ten more at 5 ms each mean some 50 ms of a live loop.
    const int before = ticks;
    ASSERT_TRUE(pumpUntil([&] { return ticks >= before + 10; }, 30000));
    // Without this check the ticks could have come after the fetch had already finished.
    EXPECT_EQ(stalled->returned(), 0) << "the timer ran while the fetch was still waiting";
    EXPECT_FALSE(CustomMarket_MemoryData::existingInstance());

    // The answer comes through in the end, and the flow goes on as ever.
    stalled->release();
    ASSERT_TRUE(reachMainPage());
    // Still one request: the stalled fetch itself was completed, not given up and repeated.
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(WelcomeFlowTest, DocumentOverItsCapShowsTheNetworkTip)
{
    // The default cap, read before the cases below put their own value in the settings.
    EXPECT_EQ(CustomMarket_ConfigurationFetch::maxBytes(), 1024 * 1024);
    // The cap counts bytes as sent, so the size is taken from the encoded document. The string's
    // length would be too small: the four characters of 测试市场 take eight bytes in GB18030.
    const QByteArray document = encodeGB18030(standardDocument());
    // The two cases sit on either side of the limit: a document of exactly the cap is read, and
    // one that is a single byte over it is refused.
    struct Case {
        const char* name;
        qint64 cap;
        bool configured;
    } cases[] = {
        {"cap the size of the document", document.size(), true},
        {"cap one byte short", document.size() - 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second case expects that no memory data exists, so nothing of the configured first
        // case may carry over.
        resetShell();
        serveDocument(standardDocument());
        Settings::setValue(QString::fromLatin1(SettingKeys::kConfigMaxBytes), c.cap);
        startWelcome();
        if (c.configured) {
            EXPECT_TRUE(reachMainPage());
        } else {
            ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 30000));
            EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("请检查您的网络状态"));
            EXPECT_FALSE(CustomMarket_MemoryData::existingInstance());
        }
        // The screen of this case is taken down before the next one starts: open alerts first,
        // since topAlert would otherwise still find them, then the window, then a short run of the
        // event loop for what they left queued.
        for (AlertController* alert : AlertController::presentedAlerts()) alert->dismissViewController(false);
        delete window.data();
        pumpFor(10);
    }
}

TEST_F(WelcomeFlowTest, LongDocumentIsLoggedCutWithItsLength)
{
    // Starts from a fresh log, so that what is read back below was written by this run.
    QorvLog::resetForTests();
    QString document = standardDocument();
    // The pad goes in right after the first brace, with its end marker behind 6000 filler
    // characters. It stands ahead of RESULTS in the text, but its name sorts after it, which
    // matters wherever the document is written out from a parsed object, as QJsonObject keeps its
    // keys sorted.
    document.insert(document.indexOf(u'{') + 1, QStringLiteral(R"("zzPAD":"%1END-OF-PAD",)").arg(QString(6000, u'x')));
    serveDocument(document);
    startWelcome();
    ASSERT_TRUE(reachMainPage());
    // Lines the logger still holds must be in the files before these are read.
    QorvLog::flush();
    QByteArray logged;
    // The files are taken by their ending and joined, so the test doesn't depend on how the logger
    // names or splits them.
    for (const QFileInfo& f : QDir(Paths::temporary() + QStringLiteral("/logs")).entryInfoList({QStringLiteral("*.log")}))
        logged += readFile(f.filePath());
    // Done ahead of the checks, because the ASSERT among them can leave the function early.
    QorvLog::resetForTests();

    EXPECT_TRUE(logged.contains("\"RESULTS\"")) << "the head of the document is logged";
    EXPECT_FALSE(logged.contains("END-OF-PAD")) << "its tail is not";
    // Matches a note such as "... (6500 characters in all)" and captures the number.
    const QRegularExpression note(QStringLiteral("\\.\\.\\. \\((\\d+) characters in all\\)"));
    const QRegularExpressionMatch m = note.match(QString::fromUtf8(logged));
    ASSERT_TRUE(m.hasMatch());
    // The note must give the length of the whole document, not of the part that was logged: the
    // filler alone is 6000 characters.
    EXPECT_GT(m.captured(1).toInt(), 6000);
}

TEST_F(WelcomeFlowTest, UnreadableBodiesShowTheNetworkTip)
{
    struct Case {
        const char* what;
        QByteArray body;
    };
    // Each body fails for another reason: there is nothing to parse, the JSON is valid but no
    // object, the text is no JSON, or the bytes can't be decoded. The last one is built with an
    // explicit length of 2; 0x81 opens a multi-byte character that 0x20 can't continue.
    for (const Case& c : {Case{"empty body", QByteArray()}, Case{"JSON array", QByteArray("[1,2]")},
                          Case{"not JSON", QByteArray("<html>busy</html>")}, Case{"invalid GB18030", QByteArray("\x81\x20", 2)}}) {
        SCOPED_TRACE(c.what);
        FakeReply reply;
        reply.body = c.body;
        // The reply is set by hand because serveDocument takes text, which can't carry undecodable
        // bytes. The address of the configuration then has to be set by hand too.
        server.setReply(QStringLiteral("/web/com.html"), reply);
        Settings::setValue(QLatin1String(SettingKeys::kConfigUrl), server.url(QStringLiteral("/web/com.html")));
        startWelcome();
        // EXPECT, with the null check after it, keeps the loop going when no tip appears, so the
        // window is still taken down and the remaining bodies are tried.
        EXPECT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 30000));
        if (AlertController* tip = AlertController::topAlert()) {
            EXPECT_EQ(tip->message(), QStringLiteral("请检查您的网络状态"));
        }
        EXPECT_FALSE(CustomMarket_MemoryData::existingInstance());
        for (AlertController* alert : AlertController::presentedAlerts()) alert->dismissViewController(false);
        delete window.data();
        pumpFor(10);
    }
}

TEST_F(WelcomeFlowTest, NegativeReturnCodeShowsTheServerMessageAndStartsNothing)
{
    serveDocument(standardDocument(QString(), QStringLiteral("-1")));
    startWelcome();
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 30000));
    // The message differs from the network tip: a document that was read but carries a negative
    // code is told apart from one that couldn't be read.
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("配置读取失败"));
    auto memory = CustomMarket_MemoryData::GetInstance();
    EXPECT_FALSE(memory->tradeManagerCommunicate);
    EXPECT_FALSE(memory->quotationCommunicate);
    EXPECT_FALSE(memory->versionInfo);
    // Gives a wrongly continued flow time to create the main page before its absence is checked.
    pumpFor(50);
    EXPECT_FALSE(memory->mainTabBarController);
    // Only -10000 ends the application from this alert.
    AlertController::topAlert()->pressAction(0);
    // Elsewhere the quit is waited for with pumpUntil because it comes through the event loop;
    // checked at once, a count of 0 would say little.
    pumpFor(10);
    EXPECT_EQ(AppLifecycle::quitCount(), 0);
}

TEST_F(WelcomeFlowTest, DocumentWithoutMarketKeepsTheArchivedMarkets)
{
    // Stands for the archive an earlier run left behind; it must be written before the flow starts
    // and reads it.
    auto previous = std::make_shared<CustomMarket_MarketInfoVO>();
    previous->marketID = QStringLiteral("77");
    previous->marketName = QStringLiteral("上次的市场");
    CustomMarket_MemoryDataCacheTools::setShareAllMarket(CustomMarket_MemoryDataCacheTools::Markets{previous});

    // RETCODE is a number here and a string in the next test; both forms must be taken as success.
    serveDocument(QStringLiteral(R"({"RESULTS":{"RETCODE":0,"TRADEURL":"http://127.0.0.1:1/p"}})"));
    startWelcome();
    ASSERT_TRUE(reachMainPage());
    auto memory = CustomMarket_MemoryData::GetInstance();
    ASSERT_EQ(memory->allMarketInfoArray().size(), 1);
    EXPECT_EQ(memory->allMarketInfoArray().first()->marketName, QStringLiteral("上次的市场"));
    // No quotation server: quotation is not started; trade management still is.
    EXPECT_FALSE(memory->quotationCommunicate);
    EXPECT_TRUE(memory->tradeManagerCommunicate);
    auto tm = TradeManager_MemoryData::getInstance();
    // Trade management gets the archived market as well, not just the memory data: market 77 must
    // appear in both lists.
    ASSERT_EQ(tm->allMarketInfoArray.size(), 1);
    EXPECT_EQ(tm->allMarketInfoArray.first()->marketID, QStringLiteral("77"));
}

TEST_F(WelcomeFlowTest, FirstRunWithoutMarketHasAnEmptyMarketList)
{
    // An empty ID counts as no market. With nothing archived either, both lists must end up empty
    // rather than hold a market without an ID.
    serveDocument(QStringLiteral(R"({"RESULTS":{"RETCODE":"0","ID":""}})"));
    startWelcome();
    ASSERT_TRUE(reachMainPage());
    EXPECT_TRUE(CustomMarket_MemoryData::GetInstance()->allMarketInfoArray().isEmpty());
    EXPECT_TRUE(TradeManager_MemoryData::getInstance()->allMarketInfoArray.isEmpty());
}

TEST_F(WelcomeFlowTest, ASecondReadingCreatesNoSecondFacade)
{
    // An optional update keeps the welcome screen waiting on its prompt.
    CustomMarket_BundleInfo::overrideBuildNumber(QStringLiteral("99"));
    serveDocument(standardDocument());
    auto* welcome = startWelcome();
    // Becomes null when the screen is destroyed. It is checked before the raw pointer is used for
    // the second reading, since the event loop has run in between.
    QPointer<CustomMarket_WelcomeViewController> guard(welcome);
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 30000));
    auto memory = CustomMarket_MemoryData::GetInstance();
    // Both facades are remembered from the first reading and compared after the second, so one
    // that was replaced by an equal new one is noticed too.
    auto trade = memory->tradeManagerCommunicate;
    auto quotation = memory->quotationCommunicate;
    ASSERT_TRUE(trade);
    ASSERT_TRUE(quotation);
    ASSERT_TRUE(guard);
    welcome->queryMarketInfo();
    // The count rises when the request arrives, which is before its answer has been worked
    // through; the 100 ms that follow are for the answer.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 2; }));
    pumpFor(100);
    EXPECT_EQ(memory->tradeManagerCommunicate, trade);
    EXPECT_EQ(memory->quotationCommunicate, quotation);
}

// ------------------------------------------------------------------ version check

struct VersionCase {
    const char* what;
    // The client's own build as text, since it may hold a dot, as "3.1" does.
    const char* own;
    QString upload;   // the "iOSUPLOAD" member, or empty for none
    // Unscoped inside the struct, so the rows and the test write VersionCase::Forced; the
    // declaration also makes the member prompt.
    enum { None, Forced, Optional } prompt;
};

// GoogleTest finds this through the type's namespace, so it must stay beside VersionCase. Without
// it a failing row would be printed as raw bytes.
void PrintTo(const VersionCase& c, std::ostream* os)
{
    *os << c.what;
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second Test base
// next to the one from ShellTest.
class VersionCheckTest : public ShellTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionCheckTest, PromptsOnlyWhenOlder)
{
    const VersionCase& c = GetParam();
    CustomMarket_BundleInfo::overrideBuildNumber(QLatin1String(c.own));
    serveDocument(standardDocument(c.upload));
    startWelcome();
    // No prompt means two things: the flow reaches the main page, and it leaves no alert on top of
    // it.
    if (c.prompt == VersionCase::None) {
        ASSERT_TRUE(reachMainPage());
        EXPECT_EQ(AlertController::topAlert(), nullptr);
        return;
    }
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 30000));
    AlertController* alert = AlertController::topAlert();
    EXPECT_EQ(alert->title(), QStringLiteral("提示信息"));
    QStringList titles;
    // The titles are compared as a list, so the order of the buttons counts as well as their
    // wording.
    for (AlertAction* a : alert->actions()) titles << a->title();
    if (c.prompt == VersionCase::Forced) {
        EXPECT_EQ(alert->message(), QStringLiteral("发现新版本，必须更新后才能继续使用"));
        EXPECT_EQ(titles, (QStringList{QStringLiteral("关闭"), QStringLiteral("立即更新")}));
    } else {
        EXPECT_EQ(alert->message(), QStringLiteral("发现新版本，是否立即更新？"));
        EXPECT_EQ(titles, (QStringList{QStringLiteral("下次再说"), QStringLiteral("立即更新")}));
    }
    // The prompt must hold the flow: after 50 ms without an answer from the trader there is still
    // no main page.
    pumpFor(50);
    EXPECT_FALSE(CustomMarket_MemoryData::GetInstance()->mainTabBarController);
}

// Own build against UPID decides first: 120 is below 121 and prompts, while 121 against 121 and
// 3.1 against 2 don't, even under rule Y. Rule X is older too, yet prompts nothing, as it is
// neither Y nor N. Each fragment ends in a comma because it is spliced in ahead of further
// members; an empty one adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, VersionCheckTest,
    ::testing::Values(
        VersionCase{"older, forced", "120", R"("iOSUPLOAD":{"UPID":"121","UPURL":"http://127.0.0.1:1/dl","IDFORCE":"Y"},)", VersionCase::Forced},
        VersionCase{"older, optional", "120", R"("iOSUPLOAD":{"UPID":"121","UPURL":"http://127.0.0.1:1/dl","IDFORCE":"N"},)", VersionCase::Optional},
        VersionCase{"equal builds, forced rule", "121", R"("iOSUPLOAD":{"UPID":"121","IDFORCE":"Y"},)", VersionCase::None},
        VersionCase{"newer build", "3.1", R"("iOSUPLOAD":{"UPID":"2","IDFORCE":"Y"},)", VersionCase::None},
        VersionCase{"rule X", "120", R"("iOSUPLOAD":{"UPID":"121","IDFORCE":"X"},)", VersionCase::None},
        VersionCase{"no update record", "120", QString(), VersionCase::None}),
    [](const ::testing::TestParamInfo<VersionCase>& info) {
        // GoogleTest accepts letters, digits and underscores in these names, so "older, forced"
        // becomes "older__forced". Two rows must not become equal this way, as names have to be
        // unique.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

class VersionPromptTest : public ShellTest {
protected:
    // Brings the flow to the update prompt for build 120 against 121, under the given rule. ASSERT
    // can't be used in a function that returns a value, so a timeout is recorded and null
    // returned; callers assert the pointer before pressing a button.
    AlertController* promptFor(const char* rule)
    {
        CustomMarket_BundleInfo::overrideBuildNumber(QStringLiteral("120"));
        serveDocument(standardDocument(QStringLiteral(R"("iOSUPLOAD":{"UPID":"121","UPURL":"http://127.0.0.1:1/dl","IDFORCE":"%1"},)")
                                           .arg(QLatin1String(rule))));
        startWelcome();
        EXPECT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 30000));
        return AlertController::topAlert();
    }
};

TEST_F(VersionPromptTest, ForcedCloseEndsTheApplication)
{
    AlertController* alert = promptFor("Y");
    ASSERT_TRUE(alert);
    alert->pressAction(QStringLiteral("关闭"));
    ASSERT_TRUE(pumpUntil([] { return AppLifecycle::quitCount() == 1; }));
    // Closing ends the client without opening the download page.
    EXPECT_TRUE(openedUrls.isEmpty());
}

TEST_F(VersionPromptTest, ForcedUpdateOpensTheDownloadAddressThenEnds)
{
    AlertController* alert = promptFor("Y");
    ASSERT_TRUE(alert);
    alert->pressAction(QStringLiteral("立即更新"));
    ASSERT_TRUE(pumpUntil([] { return AppLifecycle::quitCount() == 1; }));
    // Comparing the whole list also shows that the address was opened once, not twice.
    EXPECT_EQ(openedUrls, QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:1/dl"))});
}

// Addresses that servers send (the update page, an advert's link) open outside the
// application only as web addresses, by the same rule as the About page's web site.
TEST_F(VersionPromptTest, ServerAddressesOpenOnlyAsWebAddresses)
{
    const struct {
        const char* name;
        const char* address;
        const char* opened;   // nullptr: nothing opened
    } rows[] = {
        {"http", "http://127.0.0.1:1/dl", "http://127.0.0.1:1/dl"},
        {"https in capitals", "HTTPS://dl.example.invalid/app", "https://dl.example.invalid/app"},
        {"blanks around", "  https://dl.example.invalid/app ", "https://dl.example.invalid/app"},
        {"a local file", "file:///etc/passwd", nullptr},
        {"a local file without host", "file:/home/user/.ssh/id_rsa", nullptr},
        {"a script", "javascript:alert(1)", nullptr},
        {"a data page", "data:text/html,<b>x</b>", nullptr},
        {"another protocol", "ftp://dl.example.invalid/app", nullptr},
        {"no host", "http:///dl", nullptr},
        {"no scheme", "dl.example.invalid/app", nullptr},
        {"a program scheme", "smb://share/x.exe", nullptr},
        {"empty", "", nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The list collects across calls, so an address opened by the row before would otherwise
        // count for this one.
        openedUrls.clear();
        // The return value and the list must agree: callers rely on the value to tell the trader
        // that nothing opened.
        EXPECT_EQ(AppLifecycle::openWebAddress(QString::fromUtf8(r.address)), r.opened != nullptr);
        if (r.opened) { EXPECT_EQ(openedUrls, QList<QUrl>{QUrl(QString::fromUtf8(r.opened))}); }
        else EXPECT_TRUE(openedUrls.isEmpty());
    }

    // The forced update whose address is a local file opens nothing, says so, and ends.
    CustomMarket_BundleInfo::overrideBuildNumber(QStringLiteral("120"));
    // The table calls the rule directly; this part goes through the update prompt, to show that
    // its button follows the same rule.
    serveDocument(standardDocument(QStringLiteral(R"("iOSUPLOAD":{"UPID":"121","UPURL":"file:///etc/passwd","IDFORCE":"Y"},)")));
    startWelcome();
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 30000));
    openedUrls.clear();
    AlertController::topAlert()->pressAction(QStringLiteral("立即更新"));
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("无法打开新版本的下载地址，请稍后重试或联系客服获取新版本"));
    AlertController::topAlert()->pressAction(QStringLiteral("确定"));
    ASSERT_TRUE(pumpUntil([] { return AppLifecycle::quitCount() == 1; }));
    EXPECT_TRUE(openedUrls.isEmpty());
}

TEST_F(VersionPromptTest, NextCheckSkipsTheUpdateAndGoesOnToTheMainPage)
{
    AlertController* alert = promptFor("N");
    ASSERT_TRUE(alert);
    alert->pressAction(QStringLiteral("下次再说"));
    ASSERT_TRUE(reachMainPage());
    EXPECT_EQ(AppLifecycle::quitCount(), 0);
    // The choice is kept in the version info, not just in the closed prompt.
    EXPECT_TRUE(CustomMarket_MemoryData::GetInstance()->versionInfo->ingoreUpdate);
}

// An update whose download page does not open (an address that is no web address, none
// at all, a browser that does not start) is told rather than ending the client without a
// word: a forced update ends once the trader has read why, an optional one goes on to the
// main page.
struct UnopenedUpdate {
    const char* what;
    const char* rule;
    const char* address;
    // False makes the handler itself report failure, which separates a browser that doesn't start
    // from an address that is refused earlier.
    bool browserOpens;
};

void PrintTo(const UnopenedUpdate& c, std::ostream* os)
{
    *os << c.what;
}

class UnopenedUpdateTest : public ShellTest, public ::testing::WithParamInterface<UnopenedUpdate> {};

TEST_P(UnopenedUpdateTest, IsToldAndOnlyAForcedOneEnds)
{
    const UnopenedUpdate& c = GetParam();
    // The rule decides the ending alone; up to the trader's confirmation, both kinds go through
    // the same steps.
    const bool forced = QLatin1String(c.rule) == QLatin1String("Y");
    // Replaced before the flow starts, so it is in place when the button is pressed. Rows with
    // browserOpens true keep the handler that is already set.
    if (!c.browserOpens) AppLifecycle::setOpenURLHandler([](const QUrl&) { return false; });
    CustomMarket_BundleInfo::overrideBuildNumber(QStringLiteral("120"));
    // Both values go into one arg call, which fills the places in a single pass; chained calls
    // could mistake a percent sign in the address for a place to fill.
    serveDocument(standardDocument(QStringLiteral(R"("iOSUPLOAD":{"UPID":"121","UPURL":"%1","IDFORCE":"%2"},)")
                                       .arg(QLatin1String(c.address), QLatin1String(c.rule))));
    startWelcome();
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 30000));
    AlertController::topAlert()->pressAction(QStringLiteral("立即更新"));
    // Waits for this very message, because the update prompt could still be the top alert just
    // after its button was pressed. The null check comes first, as there may be no alert between
    // the two.
    ASSERT_TRUE(pumpUntil([] {
        return AlertController::topAlert() &&
               AlertController::topAlert()->message() == QStringLiteral("无法打开新版本的下载地址，请稍后重试或联系客服获取新版本");
    })) << "the trader is told the page did not open";
    pumpFor(50);
    EXPECT_EQ(AppLifecycle::quitCount(), 0) << "nothing ends before the trader has read it";
    AlertController::topAlert()->pressAction(QStringLiteral("确定"));
    if (forced) {
        ASSERT_TRUE(pumpUntil([] { return AppLifecycle::quitCount() == 1; }));
        return;
    }
    ASSERT_TRUE(reachMainPage());
    EXPECT_EQ(AppLifecycle::quitCount(), 0);
}

// The rows with no browser carry a proper web address, so their failure comes from the handler
// alone. The other two fail on the address while the handler would open it.
INSTANTIATE_TEST_SUITE_P(
    Table, UnopenedUpdateTest,
    ::testing::Values(UnopenedUpdate{"forced, a local file", "Y", "file:///etc/passwd", true},
                      UnopenedUpdate{"forced, no browser starts", "Y", "http://127.0.0.1:1/dl", false},
                      UnopenedUpdate{"optional, no address", "N", "", true},
                      UnopenedUpdate{"optional, no browser starts", "N", "http://127.0.0.1:1/dl", false}),
    [](const ::testing::TestParamInfo<UnopenedUpdate>& info) {
        // As in the table above, "forced, a local file" becomes "forced__a_local_file".
        std::string name = info.param.what;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// ------------------------------------------------------------------ advertisement

TEST_F(WelcomeFlowTest, CachedAdvertisementShowsForItsTimeAndRotates)
{
    serveDocument(standardDocument());
    // Three cached pictures in the advertisement cache.
    QList<QVariantMap> ads;
    for (int i = 0; i < 3; ++i) {
        const QString url = QStringLiteral("http://127.0.0.1:1/ad%1.png").arg(i);
        // The path is asked from the code that manages the picture cache, so the pictures lie
        // where the welcome screen looks for them and needn't be downloaded.
        const QString path = NetWorkFile::imageCachePath(url, QStringLiteral("ADImages"));
        ads.append(QVariantMap{{QStringLiteral("imgurl"), url}, {QStringLiteral("time"), 5}, {QStringLiteral("openType"), 2},
                               {QStringLiteral("ijurl"), QStringLiteral("https://example.invalid/")}});
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        // QImage::save doesn't create directories, so the folder must exist first.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        ASSERT_TRUE(image.save(path, "PNG"));
    }
    // The stored index names the advert shown last, not the one to show next: 1 leads to index 2,
    // which is ad2.png, and 2 is stored in its turn.
    CustomMarket_NSUserDefaultsTools::setCurrentWelcomeADIndex(QStringLiteral("1"));
    CustomMarket_MemoryData::GetInstance()->welcomeADArray = ads;
    auto* welcome = startWelcome();
    QPointer<CustomMarket_WelcomeViewController> guard(welcome);
    // The guard is tested first because the screen may be gone by the time the condition is polled
    // again.
    ASSERT_TRUE(pumpUntil([&] { return guard && !guard->welcomeADDic().isEmpty(); }, 30000));
    EXPECT_EQ(welcome->welcomeADDic().value(QStringLiteral("imgurl")).toString(), QStringLiteral("http://127.0.0.1:1/ad2.png"));
    EXPECT_EQ(CustomMarket_NSUserDefaultsTools::getCurrentWelcomeADIndex(), QStringLiteral("2"));
    // The time given in the advert's own record, 5, is what the screen schedules.
    EXPECT_EQ(welcome->scheduledADSeconds(), 5);
    // openType 2 with an https link opens the browser and the screen stays.
    welcome->goApp();
    EXPECT_EQ(openedUrls.size(), 1);
    EXPECT_TRUE(guard);
    ASSERT_TRUE(reachMainPage());
}

TEST_F(WelcomeFlowTest, AnAdvertLinkToALocalFileOpensNothing)
{
    serveDocument(standardDocument());
    const QString url = QStringLiteral("http://127.0.0.1:1/ad0.png");
    const QString path = NetWorkFile::imageCachePath(url, QStringLiteral("ADImages"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_TRUE(image.save(path, "PNG"));
    // The same record as in the test before, except that the link is a local file; a difference in
    // outcome therefore comes from the address.
    CustomMarket_MemoryData::GetInstance()->welcomeADArray = {
        QVariantMap{{QStringLiteral("imgurl"), url}, {QStringLiteral("time"), 5}, {QStringLiteral("openType"), 2},
                    {QStringLiteral("ijurl"), QStringLiteral("file:///etc/passwd")}}};
    auto* welcome = startWelcome();
    QPointer<CustomMarket_WelcomeViewController> guard(welcome);
    ASSERT_TRUE(pumpUntil([&] { return guard && !guard->welcomeADDic().isEmpty(); }, 30000));
    welcome->goApp();
    EXPECT_TRUE(openedUrls.isEmpty());
    // A refused link doesn't hold up the flow: the main page still follows.
    ASSERT_TRUE(reachMainPage());
}

} // namespace
