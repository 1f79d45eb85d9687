#include "BankM3/YR_BankFundsPasswordVC.h"
#include "BankM3/YR_BankMainVC.h"
#include "BankM3Fixture.h"
#include "platform/ui/TextField.h"

#include <limits>

using namespace qorv;
using namespace qorv::test;

namespace {
const char* const kClosedUrl = "http://127.0.0.1:1/bank-frontend/mobileHttpServlet";
} // namespace

// Registering replaces the placeholder that the card and quick dispatch's re-logon test
// reach; the re-logon codes are exactly the module's three.
TEST_F(BankM3Test, RegistrationAndReLogonCodes)
{
    EXPECT_TRUE(std::dynamic_pointer_cast<YR_BankFundInterface>(ModuleRegistry::bank(QStringLiteral("YR_BankFundInterface"))));
    for (qint64 code : {-1008, -103, -101}) EXPECT_TRUE(entry.isLogonAgainWithRetCode(code)) << code;
    for (qint64 code : {-1009, -1007, -104, -102, -100, 0, 1, 1008}) EXPECT_FALSE(entry.isLogonAgainWithRetCode(code)) << code;
}

// The entry's checks in their order: each refusal is alerted with its reason, nothing is
// sent and no screen comes back; the first four leave the store untouched, a session text
// that is no number passes them and fails in the store's own check.
TEST_F(BankM3Test, RefusedRecords)
{
    const struct {
        const char* name;
        std::function<void(TraderVO&, QString&)> spoil;
        const char* reason;
        bool storeChanged;
    } rows[] = {
        {"no market, no trader", [](TraderVO& t, QString&) { t.marketID.clear(); t.traderID.clear(); },
         "市场代码不能为空", false},
        {"no trader, no address", [](TraderVO& t, QString& url) { t.traderID.clear(); url.clear(); },
         "交易员代码不能为空", false},
        {"no session", [](TraderVO& t, QString&) { t.sessionID = QString(); }, "sessionID不能小于0", false},
        {"session 0", [](TraderVO& t, QString&) { t.sessionID = QStringLiteral("0"); }, "sessionID不能小于0", false},
        {"negative session", [](TraderVO& t, QString&) { t.sessionID = QStringLiteral("-4"); }, "sessionID不能小于0",
         false},
        {"no address", [](TraderVO&, QString& url) { url.clear(); }, "通讯地址不能为空", false},
        {"session that is no number", [](TraderVO& t, QString&) { t.sessionID = QStringLiteral("abc"); },
         "sessionID is null", true},
        // A number with text after it is no session, never the number it starts with.
        {"session with text after its number", [](TraderVO& t, QString&) { t.sessionID = QStringLiteral("12abc"); },
         "sessionID is null", true},
        {"session past the range", [](TraderVO& t, QString&) { t.sessionID = QStringLiteral("99999999999999999999"); },
         "sessionID is null", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        entry.logout();
        TraderVO t = bankM3Trader(QStringLiteral("T0202"));
        QString url = bank.url();
        row.spoil(t, url);
        EXPECT_EQ(onWorker([&] { return entry.gotoMainViewByTraderVO(t, url, 0, &host); }), nullptr);
        EXPECT_EQ(messagesShown(), QStringList{QString::fromUtf8(row.reason)});
        AlertController* alert = AlertController::topAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), QStringLiteral("提示"));
        ASSERT_EQ(alert->actions().size(), 2);
        EXPECT_EQ(alert->actions().at(0)->title(), QStringLiteral("确定"));
        EXPECT_EQ(alert->actions().at(1)->title(), QStringLiteral("取消"));
        AlertController::dismissPresentedAlerts();
        settle();
        EXPECT_EQ(bank.server.requestCount(), 0);
        const auto memory = YR_BankMemoryData::existing();
        EXPECT_EQ(bool(memory), row.storeChanged);
        if (memory) {
            EXPECT_EQ(memory->session()->traderID, QStringLiteral("T0202"));
        }
    }
}

// The store reads the record's session text as the whole number it is, blanks and a sign
// allowed: the later requests carry that number.
TEST_F(BankM3Test, SessionTextReadAsItsWholeNumber)
{
    const struct {
        const char* text;
        qint64 session;
    } rows[] = {
        {"7731", 7731},
        {" 88", 88},
        {"+5 ", 5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        entry.logout();
        bank.answer(QStringLiteral("init_money_pwd"), bankM3Result("0", {}, QStringLiteral("<HAS_P>0</HAS_P>")));
        TraderVO t = bankM3Trader(QStringLiteral("T0202"));
        t.sessionID = QLatin1String(row.text);
        EXPECT_TRUE(onWorker([&] { return entry.gotoMainViewByTraderVO(t, bank.url(), 0, &host); }));
        const auto memory = YR_BankMemoryData::existing();
        ASSERT_TRUE(memory);
        EXPECT_EQ(memory->session()->sessionID, row.session);
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// The gate and what each of its answers opens, for the main page and the change page.
TEST_F(BankM3Test, GateDecidesTheScreen)
{
    enum class Op { Main, Change };
    const QString due = QStringLiteral("<HAS_P>1</HAS_P><PWD>135790</PWD>");
    const struct {
        const char* name;
        Op op;
        quint64 key;
        QString answer;     // null: the server cannot be reached
        const char* screen; // nullptr: none
        const char* alert;  // nullptr: none
        const char* exit;   // trade management's re-logon message, nullptr: none
    } rows[] = {
        {"not due: main page at key 2", Op::Main, 2, bankM3Result("0", {}, QStringLiteral("<HAS_P>0</HAS_P>")),
         "YR_BankMainTraderVC", nullptr, nullptr},
        {"another value is not due", Op::Main, 0, bankM3Result("0", {}, QStringLiteral("<HAS_P>Y</HAS_P>")),
         "YR_BankMainTraderVC", nullptr, nullptr},
        {"no flag is not due", Op::Main, 3, bankM3Result("0"), "YR_BankMainTraderVC", nullptr, nullptr},
        {"due: first setting whatever the key", Op::Main, 1, bankM3Result("0", {}, due),
         "YR_BankFirstSetFundsPasswordVC", nullptr, nullptr},
        {"due without a password", Op::Main, 0, bankM3Result("0", {}, QStringLiteral("<HAS_P>1</HAS_P>")),
         "YR_BankFirstSetFundsPasswordVC", nullptr, nullptr},
        {"refusal", Op::Main, 0, bankM3Result("-5", QStringLiteral("系统忙")), nullptr, "系统忙", nullptr},
        {"positive code is a refusal", Op::Main, 0, bankM3Result("3", QStringLiteral("尚未开通")), nullptr,
         "尚未开通", nullptr},
        {"re-logon code", Op::Main, 0, bankM3Result("-1008", QStringLiteral("请重新登录")), nullptr, nullptr,
         "请重新登录"},
        {"transport failure", Op::Main, 0, QString(), nullptr, "", nullptr},
        {"change page when not due", Op::Change, 0, bankM3Result("0", {}, QStringLiteral("<HAS_P>0</HAS_P>")),
         "YR_BankFundsPasswordVC", nullptr, nullptr},
        {"change page behind the same gate", Op::Change, 0, bankM3Result("0", {}, due),
         "YR_BankFirstSetFundsPasswordVC", nullptr, nullptr},
        {"change page refused", Op::Change, 0, bankM3Result("-101", QStringLiteral("会话失效")), nullptr, nullptr,
         "会话失效"},
    };
    int exits = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString url = row.answer.isNull() ? QString::fromLatin1(kClosedUrl) : bank.url();
        if (!row.answer.isNull()) bank.answer(QStringLiteral("init_money_pwd"), row.answer);
        const int before = bank.server.requestCount();
        ViewController* screen = onWorker([&] {
            return row.op == Op::Main ? entry.gotoMainViewByTraderVO(bankM3Trader(), url, row.key, &host)
                                      : entry.gotoFundsSafePasswordViewTraderVO(bankM3Trader(), url, &host);
        });
        if (row.screen) {
            ASSERT_TRUE(screen);
            EXPECT_EQ(screen->objectName(), QString::fromLatin1(row.screen));
            EXPECT_EQ(screen->thread(), QCoreApplication::instance()->thread());
            if (auto* main = qobject_cast<YR_BankMainTraderVC*>(screen)) {
                EXPECT_EQ(main->selectVC(), qint64(row.key));
            }
        } else {
            EXPECT_EQ(screen, nullptr);
        }
        if (!row.answer.isNull()) {
            ASSERT_EQ(bank.server.requestCount(), before + 1);
            // The gate asks for the record's own trader and session.
            EXPECT_TRUE(bank.lastBody().contains(
                QStringLiteral("<REQ name='init_money_pwd'><U>T0101</U><S_I>7731</S_I></REQ>")));
        }
        if (row.alert) {
            const QStringList shown = messagesShown();
            ASSERT_EQ(shown.size(), 1);
            if (*row.alert) { EXPECT_EQ(shown.at(0), QString::fromUtf8(row.alert)); }
            else EXPECT_FALSE(shown.at(0).isEmpty());
        } else {
            EXPECT_TRUE(messagesShown().isEmpty()) << messagesShown().join(QLatin1Char('|')).toStdString();
        }
        if (row.exit) {
            ++exits;
            ASSERT_EQ(host.received().size(), exits);
            EXPECT_EQ(host.received().last(), QString::fromUtf8(row.exit));
            // The session ended with the report.
            EXPECT_FALSE(YR_BankMemoryData::existing());
        }
        EXPECT_EQ(host.received().size(), exits);
        AlertController::dismissPresentedAlerts();
        settle();
        delete screen;
    }
}

// The first-setting page carries the password the gate returned, and the store the
// record's trader, session and the facade.
TEST_F(BankM3Test, FirstSettingPageSendsTheGatesPassword)
{
    bank.answer(QStringLiteral("init_money_pwd"),
                bankM3Result("0", {}, QStringLiteral("<HAS_P>1</HAS_P><PWD>135790</PWD>")));
    auto* page = qobject_cast<YR_BankFirstSetFundsPasswordVC*>(
        onWorker([&] { return entry.gotoMainViewByTraderVO(bankM3Trader(), bank.url(), 0, &host); }));
    ASSERT_TRUE(page);
    const auto memory = YR_BankMemoryData::existing();
    ASSERT_TRUE(memory);
    EXPECT_EQ(memory->session()->marketID, QStringLiteral("3086"));
    EXPECT_EQ(memory->session()->sessionID, 7731);
    EXPECT_EQ(memory->session()->tradeManagerCommunicate, &host);
    push(page);
    page->passwordTF->setText(QStringLiteral("246802"));
    page->surePasswordTF->setText(QStringLiteral("246802"));
    // The old password is never shown in a field of the page.
    for (auto* field : page->findChildren<TextField*>()) EXPECT_NE(field->text(), QStringLiteral("135790"));
    page->submitBtnClick();
    ASSERT_TRUE(pumpUntil([&] { return bank.server.requestCount() == 2; }));
    EXPECT_TRUE(bank.lastBody().contains(QStringLiteral(
        "<U>T0101</U><S_I>7731</S_I><OLD_PASSWORD>135790</OLD_PASSWORD><NEW_PASSWORD>246802</NEW_PASSWORD>")));
}

// After logout a screen still open sends nothing and says so at once; the next opening
// starts a fresh session.
TEST_F(BankM3Test, SendAfterLogoutFailsAtOnce)
{
    auto* page = qobject_cast<YR_BankFundsPasswordVC*>(
        onWorker([&] { return entry.gotoFundsSafePasswordViewTraderVO(bankM3Trader(), bank.url(), &host); }));
    ASSERT_TRUE(page);
    push(page);
    entry.logout();
    EXPECT_FALSE(YR_BankMemoryData::existing());
    const int before = bank.server.requestCount();
    page->oldPasswordTF->setText(QStringLiteral("abc123"));
    page->passwordTF->setText(QStringLiteral("abc456"));
    page->surePasswordTF->setText(QStringLiteral("abc456"));
    EXPECT_FALSE(page->submit());
    settle();
    EXPECT_EQ(bank.server.requestCount(), before);
    EXPECT_FALSE(page->isActivityIndicatorShown());
    EXPECT_EQ(messagesShown(), QStringList{QStringLiteral("银行会话已结束，请重新打开银行页面")});
}
