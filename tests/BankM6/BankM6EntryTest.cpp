#include "BankM6/BankM6_ChangeFundPasswordVC.h"
#include "BankM6/BankM6_MemoryData.h"
#include "BankM6/BankM6_Profile.h"
#include "BankM6/YR_BankFundM6Interface.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "HttpTrade/QorvLog.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "support/FailExchange.h"
#include "support/FakeHttpServer.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <QDir>
#include <QDirIterator>
#include <QThread>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QByteArray reply(const QString& protocol, const QString& inner)
{
    return encodeGB18030(QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='%1'>%2</REP>"
                                        "</DWIK_MOBILE>")
                             .arg(protocol, inner));
}

const QString kBanks = QStringLiteral(
    "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>1</TTLREC></RESULT><RESULTLIST><REC><BKID>02500</BKID>"
    "<BKN>演示银行</BKN><IR>1</IR></REC></RESULTLIST>");
const QString kPools = QStringLiteral(
    "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST><REC><FPID>11</FPID><FPN>挂牌交易</FPN></REC>"
    "<REC><FPID>99</FPID><FPN>现货</FPN></REC></RESULTLIST>");

// A bank server answering by protocol; the body of each answer can be changed.
class BankServer {
public:
    BankServer()
    {
        answers[QStringLiteral("banks_info_query")] = kBanks;
        answers[QStringLiteral("fundspool_info_query")] = kPools;
        answers[QStringLiteral("change_funds_password")] =
            QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE>修改成功</MESSAGE></RESULT>");
        server.setHandler([this](const RecordedRequest& r) {
            const QString body = decodeGB18030(r.body);
            for (auto it = answers.cbegin(); it != answers.cend(); ++it)
                if (body.contains(QStringLiteral("name='%1'").arg(it.key())))
                    return FakeReply{200, reply(it.key(), it.value())};
            return FakeReply{404, QByteArray()};
        });
    }
    QString url() const { return server.url(QStringLiteral("/bank-frontend/mobileHttpServlet")); }
    QStringList protocols() const
    {
        QStringList out;
        for (const auto& r : server.requests()) {
            const QString body = decodeGB18030(r.body);
            const int at = body.indexOf(QStringLiteral("name='"));
            out << body.mid(at + 6, body.indexOf(u'\'', at + 6) - at - 6);
        }
        return out;
    }
    QString lastBody() const { return decodeGB18030(server.lastRequest().body); }

    QMap<QString, QString> answers;
    FakeHttpServer server;
};

TraderVO trader(const QString& id = QStringLiteral("T0101"))
{
    TraderVO t;
    t.marketID = QStringLiteral("3086");
    t.marketName = QStringLiteral("演示市场");
    t.traderID = id;
    t.sessionID = QStringLiteral("7731");
    t.tradeModeArray = {QStringLiteral("4"), QStringLiteral("6")};
    return t;
}

class BankM6EntryTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        YR_BankFundM6Interface::registerScreens();
        window = std::make_unique<MainWindow>();
        window->resize(390, 844);
        window->setRootViewController(new ViewController);
        window->show();
        settle();
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        entry.logout();
        window.reset();
        settle();
        ModuleRegistry::reset();
        QorvTest::TearDown();
    }
    static QStringList messagesShown()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->message();
        return out;
    }
    // Runs a page operation on a worker, as the bank card does, pumping the GUI thread.
    template <typename Op>
    ViewController* onWorker(Op op)
    {
        ViewController* screen = runOnWorker(op, 15000);
        settle();
        return screen;
    }

    YR_BankFundM6Interface entry;
    RecordingHost host;
    BankServer bank;
    std::unique_ptr<MainWindow> window;
};

} // namespace

// Registering replaces the placeholder the card and the forced change reach.
TEST_F(BankM6EntryTest, RegistrationReplacesThePlaceholder)
{
    EXPECT_TRUE(ModuleRegistry::isRegistered(QStringLiteral("YR_BankFundM6Interface")));
    EXPECT_TRUE(std::dynamic_pointer_cast<YR_BankFundM6Interface>(
        ModuleRegistry::bank(QStringLiteral("YR_BankFundM6Interface"))));
    for (qint64 code : {-102130040002, -102130040004, -102130040005, -301100000101, -301100010001, -998100000001})
        EXPECT_TRUE(entry.isLogonAgainWithRetCode(code)) << code;
    for (qint64 code : {qint64(-102130040003), qint64(-998310000001), qint64(0), qint64(1)})
        EXPECT_FALSE(entry.isLogonAgainWithRetCode(code)) << code;
}

// Keys 0 to 4 open their pages, built on the GUI thread though asked from a worker; any
// other key opens nothing, after the session has been set up with both catalogues.
TEST_F(BankM6EntryTest, PagesByFunctionKey)
{
    const char* const identifiers[] = {"BankM6_InOutFundMainTraderVC", "BankM6_ContractMainVC",
                                       "BankM6_FundTransferMainTraderVC", "BankM6_FundsSystemFlowQueryVC",
                                       "BankM6_FundQueryVC"};
    for (quint64 key = 0; key < 5; ++key) {
        SCOPED_TRACE(key);
        ViewController* page = onWorker([&] { return entry.gotoMainViewByTraderVO(trader(), bank.url(), key, &host); });
        ASSERT_TRUE(page);
        EXPECT_EQ(page->thread(), QCoreApplication::instance()->thread());
        EXPECT_FALSE(qobject_cast<PlaceholderViewController*>(page));
        EXPECT_STREQ(page->metaObject()->className(), (std::string("qorv::") + identifiers[key]).c_str());
        EXPECT_EQ(page->objectName(), QString::fromLatin1(identifiers[key]));
        delete page;
    }
    const int before = bank.server.requestCount();
    EXPECT_EQ(onWorker([&] { return entry.gotoMainViewByTraderVO(trader(), bank.url(), 5, &host); }), nullptr);
    EXPECT_EQ(bank.protocols().mid(before), (QStringList{"banks_info_query", "fundspool_info_query"}));
    const auto memory = BankM6_MemoryData::existing();
    ASSERT_TRUE(memory);
    ASSERT_EQ(memory->bankInfoArray()->size(), 1);
    EXPECT_EQ(memory->bankInfoArray()->at(0)->bankID, QStringLiteral("02500"));
    ASSERT_EQ(memory->fundsPoolArray()->size(), 2);
    EXPECT_EQ(memory->session()->traderID, QStringLiteral("T0101"));
    EXPECT_EQ(memory->session()->sessionID, 7731);
    EXPECT_EQ(memory->session()->tradeModeArray, (QStringList{QStringLiteral("4"), QStringLiteral("6")}));
    // Blank elements are left out, U and SI come from the session.
    EXPECT_TRUE(bank.lastBody().contains(QStringLiteral("<REQ name='fundspool_info_query'><U>T0101</U><SI>7731</SI></REQ>")));
    EXPECT_TRUE(messagesShown().isEmpty());
}

// A refused record: the alert with the set-up keys and the reason, no page, no request;
// the market is checked first, then the trader (even when the address is missing too).
TEST_F(BankM6EntryTest, RefusedRecordAlertsAndOpensNothing)
{
    TraderVO noTrader = trader();
    noTrader.traderID.clear();
    EXPECT_EQ(onWorker([&] { return entry.gotoMainViewByTraderVO(noTrader, QString(), 0, &host); }), nullptr);
    ASSERT_EQ(AlertController::presentedAlerts().size(), 1);
    AlertController* alert = AlertController::topAlert();
    EXPECT_EQ(alert->title(), QStringLiteral("提示"));
    EXPECT_EQ(alert->message(), QStringLiteral("交易员代码不能为空"));
    ASSERT_EQ(alert->actions().size(), 2);
    ASSERT_TRUE(alert->pressAction(1));
    settle();

    TraderVO noMarket = noTrader;
    noMarket.marketID.clear();
    EXPECT_EQ(onWorker([&] { return entry.gotoChangeFundPasswordPageByTraderVO(noMarket, bank.url(), &host); }), nullptr);
    EXPECT_EQ(messagesShown(), QStringList{QStringLiteral("市场代码不能为空")});
    EXPECT_EQ(bank.server.requestCount(), 0);
    EXPECT_FALSE(BankM6_MemoryData::existing());
}

// A catalogue that fails leaves its list empty and the page still opens; the two failures
// of one set-up show one alert. Code 1 counts as a failure here.
TEST_F(BankM6EntryTest, FailedCataloguesLeaveEmptyListsAndOneAlert)
{
    bank.answers[QStringLiteral("banks_info_query")] =
        QStringLiteral("<RESULT><RETCODE>1</RETCODE><MESSAGE>银行列表暂不可用</MESSAGE></RESULT>");
    bank.answers[QStringLiteral("fundspool_info_query")] =
        QStringLiteral("<RESULT><RETCODE>-5</RETCODE><MESSAGE>资金池查询失败</MESSAGE></RESULT>");
    ViewController* page = onWorker([&] { return entry.gotoMainViewByTraderVO(trader(), bank.url(), 1, &host); });
    ASSERT_TRUE(page);
    delete page;
    const auto memory = BankM6_MemoryData::existing();
    ASSERT_TRUE(memory);
    EXPECT_TRUE(memory->bankInfoArray()->isEmpty());
    EXPECT_TRUE(memory->fundsPoolArray()->isEmpty());
    EXPECT_EQ(messagesShown(), QStringList{QStringLiteral("银行列表暂不可用")});

    // A new session over it drops what the last one loaded.
    AlertController::dismissPresentedAlerts();
    bank.answers[QStringLiteral("banks_info_query")] = kBanks;
    bank.answers[QStringLiteral("fundspool_info_query")] = kPools;
    delete onWorker([&] { return entry.gotoMainViewByTraderVO(trader(), bank.url(), 1, &host); });
    EXPECT_EQ(BankM6_MemoryData::existing()->fundsPoolArray()->size(), 2);
    bank.answers[QStringLiteral("fundspool_info_query")] =
        QStringLiteral("<RESULT><RETCODE>-5</RETCODE><MESSAGE>资金池查询失败</MESSAGE></RESULT>");
    delete onWorker([&] { return entry.gotoMainViewByTraderVO(trader(QStringLiteral("T0202")), bank.url(), 1, &host); });
    EXPECT_TRUE(BankM6_MemoryData::existing()->fundsPoolArray()->isEmpty());
    EXPECT_EQ(BankM6_MemoryData::existing()->bankInfoArray()->size(), 1);
}

// A set-up refused for a lost session (the card's session is gone, the exchange restarted)
// hands the server's message to trade management once, whose logon-again alert is the one
// the trader answers: no alert of the module's, no second catalogue, no page.
TEST_F(BankM6EntryTest, ALostSessionAtSetUpGoesToTradeManagementAndOpensNothing)
{
    const QString lost = QStringLiteral("<RESULT><RETCODE>-301100000101</RETCODE><MESSAGE>会话已失效，请重新登录</MESSAGE></RESULT>");
    bank.answers[QStringLiteral("banks_info_query")] = lost;
    bank.answers[QStringLiteral("fundspool_info_query")] = lost;
    ViewController* page = onWorker([&] { return entry.gotoMainViewByTraderVO(trader(), bank.url(), 1, &host); });
    EXPECT_FALSE(page);
    delete page;
    ASSERT_TRUE(pumpUntil([&] { return !host.received().isEmpty(); }));
    settle();
    EXPECT_EQ(host.received(), QStringList{QStringLiteral("会话已失效，请重新登录")});
    EXPECT_TRUE(messagesShown().isEmpty()) << messagesShown().join(u'|').toStdString();
    EXPECT_FALSE(BankM6_MemoryData::existing()) << "the session ended";
    EXPECT_EQ(bank.protocols(), QStringList{QStringLiteral("banks_info_query")});
}

// Trade management's password change, an action on a transport of its own with the session
// left alone: changed on code 0 or more, the message on a refusal, the transport's text when
// it never went out, and "unknown" once it went out whole and the answer was lost; then,
// and only while the asking screen lives, its fields are emptied. The outcome comes whether
// or not the screen still lives. The passwords arrive enciphered and are never logged.
TEST_F(BankM6EntryTest, PasswordChangeForTradeManagement)
{
    const QString oldCipher = QStringLiteral("kIhylYS1HjY=");   // 111111
    const QString newCipher = QStringLiteral("NMaegWPg14U=");   // 123456
    using Kind = BankEntry::FundPasswordChange::Kind;
    const QString unreachable = QStringLiteral("http://127.0.0.1:%1/bank").arg(FakeHttpServer::closedPort());
    const QString unknown = bankM6Profile().text(QStringLiteral("fundPasswordOutcomeUnknown"));
    const struct {
        const char* what;
        const char* answer;   // the server's result
        bool reachable;
        bool lose;            // the answer is cut after the request reached the server
        bool screenGone;      // the asking screen went before the outcome
        Kind kind;
        QString text;
        bool forgotten;       // the screen's fields were emptied
    } rows[] = {
        {"a code of 1 is a change", "<RETCODE>1</RETCODE><MESSAGE>ok</MESSAGE>", true, false, false, Kind::Changed, {}, false},
        {"changed after the screen went", "<RETCODE>0</RETCODE><MESSAGE></MESSAGE>", true, false, true, Kind::Changed, {}, false},
        {"refused", "<RETCODE>-101</RETCODE><MESSAGE>原资金密码错误</MESSAGE>", true, false, false, Kind::Refused,
         QStringLiteral("原资金密码错误"), false},
        {"refused without a text", "<RETCODE>-7</RETCODE><MESSAGE></MESSAGE>", true, false, false, Kind::Refused,
         QStringLiteral("-7"), false},
        {"never went out", "<RETCODE>0</RETCODE><MESSAGE></MESSAGE>", false, false, false, Kind::NotSent,
         HttpTrade::errorTextForCode(HttpTrade::ErrorNetworkUnavailable), false},
        {"answer lost", "<RETCODE>0</RETCODE><MESSAGE></MESSAGE>", true, true, false, Kind::Unknown, unknown, true},
        {"answer lost after the screen went", "<RETCODE>0</RETCODE><MESSAGE></MESSAGE>", true, true, true, Kind::Unknown,
         unknown, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        bank.answers[QStringLiteral("change_funds_password")] =
            QStringLiteral("<RESULT>%1</RESULT>").arg(QString::fromUtf8(row.answer));
        const int before = int(bank.server.requests().size());
        std::optional<ScopedExchange> cut;
        if (row.lose) {
            auto exchange = std::make_shared<FailExchange>();
            exchange->setFault(FailExchange::Fault::Drop);
            cut.emplace(exchange);
        }
        auto screen = std::make_unique<QObject>();
        bool forgotten = false;
        std::optional<BankEntry::FundPasswordChange> outcome;
        entry.changeFundPasswordWithOldPWD(
            oldCipher, newCipher, row.reachable ? bank.url() : unreachable, trader(), screen.get(),
            [&](const BankEntry::FundPasswordChange& o) { outcome = o; }, [&] { forgotten = true; });
        if (row.screenGone) screen.reset();
        ASSERT_TRUE(pumpUntil([&] { return outcome.has_value(); }, 15000));
        EXPECT_EQ(outcome->kind, row.kind);
        EXPECT_EQ(outcome->text, row.text);
        EXPECT_EQ(forgotten, row.forgotten);
        EXPECT_EQ(int(bank.server.requests().size()), before + (row.reachable ? 1 : 0)) << "one request, no retry";
        if (row.reachable)
            EXPECT_EQ(bank.lastBody(),
                      QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='change_funds_password'>"
                                     "<U>T0101</U><OP>kIhylYS1HjY=</OP><NP>NMaegWPg14U=</NP><SI>7731</SI></REQ></DWIK_MOBILE>"));
        EXPECT_FALSE(BankM6_MemoryData::existing());
    }

    QorvLog::flush();
    QDirIterator logs(Paths::temporary(), {QStringLiteral("*.log")}, QDir::Files, QDirIterator::Subdirectories);
    while (logs.hasNext()) {
        const QByteArray log = readFile(logs.next());
        EXPECT_FALSE(log.contains(oldCipher.toLatin1()));
        EXPECT_FALSE(log.contains(newCipher.toLatin1()));
    }
}

// After logout a screen still open sends nothing: the send fails at once with the
// module's text, and the indicator is not left up.
TEST_F(BankM6EntryTest, AfterLogoutASendFailsAtOnce)
{
    auto* page = qobject_cast<BankM6_ChangeFundPasswordVC*>(
        onWorker([&] { return entry.gotoChangeFundPasswordPageByTraderVO(trader(), bank.url(), &host); }));
    ASSERT_TRUE(page);
    window->setRootViewController(new NavigationController(page));
    page->loadViewIfNeeded();
    settle();
    entry.logout();
    const int sent = bank.server.requestCount();
    page->oldPassWordTF->setText(QStringLiteral("111111"));
    page->changePassWordTF->setText(QStringLiteral("123456"));
    page->repeatChangePassWordTF->setText(QStringLiteral("123456"));
    page->buttonSignClicked();
    settle();
    EXPECT_EQ(bank.server.requestCount(), sent);
    EXPECT_FALSE(page->isActivityIndicatorShown());
    EXPECT_EQ(messagesShown(), QStringList{QStringLiteral("银行会话已结束，请重新打开银行页面")});
}
