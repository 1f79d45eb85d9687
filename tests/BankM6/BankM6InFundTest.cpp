// The generic funds-in screen: its pool rule, checks, fee, confirmation and deposit.
#include "BankM6/BankM6_InFundVC.h"
#include "BankM6/BankM6_InOutFundMainVC.h"
#include "BankM6/YR_BankFundM6Interface.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "TradeKit/ConfirmationSession.h"
#include "SharedUI/Util_CodeCountdown.h"
#include "platform/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"
#include "platform/ui/WebPage.h"
#include "BankM6ScreenFixture.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// A bank row for deposits: ID, name, in support, ask flags (fund, bank), signed state and
// the bank's password name.
std::shared_ptr<const BankM6_BanksInfoQueryRepRecVO> inBank(const char* id, const char* name, const char* in,
                                                           const char* askFund, const char* askBank,
                                                           const char* registStatus, const char* passwordName = "")
{
    auto row = std::make_shared<BankM6_BanksInfoQueryRepRecVO>();
    row->bankID = QString::fromUtf8(id);
    row->bankName = QString::fromUtf8(name);
    row->isSupportInMoney = QString::fromUtf8(in);
    row->askFundPassword_InMoney = QString::fromUtf8(askFund);
    row->askBankPassword_InMoney = QString::fromUtf8(askBank);
    row->registStatus = QString::fromUtf8(registStatus);
    row->bankPasswordName = QString::fromUtf8(passwordName);
    row->startTransfertime = QStringLiteral("0830");
    row->endTransfertime = QStringLiteral("1600");
    return row;
}

const char* const kFee15 = "<RESULT><RETCODE>0</RETCODE><MESSAGE>ok</MESSAGE><FEE>1.5</FEE></RESULT>";
const char* const kInOk = "<RESULT><RETCODE>0</RETCODE><MESSAGE>入金成功</MESSAGE></RESULT>";

class BankM6InFundTest : public BankM6ScreenTest, protected BankM6FormDriver<BankM6_InFundVC> {
protected:
    void SetUp() override
    {
        BankM6ScreenTest::SetUp();
        WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
        bank.script(QStringLiteral("fee_query"), {QString::fromUtf8(kFee15)});
        bank.script(QStringLiteral("in_funds"), {QString::fromUtf8(kInOk)});
    }
    void TearDown() override
    {
        BankM6ScreenTest::TearDown();
        WebPage::setFactory({});
        ModuleRegistry::reset();
    }
    // A session of the trade modes with the deposit catalogue, and the screen shown.
    void open(const QStringList& tradeModes = {QStringLiteral("4"), QStringLiteral("6")})
    {
        startSession(tradeModes);
        auto memory = BankM6_MemoryData::existing();
        memory->publish(BankM6_MemoryData::kBankInfoArray,
                        BankM6_MemoryData::BankRows{
                            inBank("02500", "演示结算银行", "0", "0", "1", "1"),
                            inBank("10500", "未签约银行", "0", "0", "0", "-1"),
                            inBank("14900", "不支持入金银行", "1", "0", "0", "1"),
                            inBank("13600", "短信银行", "0", "1", "0", "1"),
                            inBank("30100", "双密码银行", "0", "0", "0", "1", "取款密码"),
                            inBank("40100", "异常标志银行", "0", "2", "", "1"),
                        });
        memory->publish(BankM6_MemoryData::kFundsPoolArray,
                        BankM6_MemoryData::PoolRows{bankM6Pool("11", "挂牌交易资金池"), bankM6Pool("99", "现货资金池"),
                                                    bankM6Pool("010", "竞价资金池")});
        screen = push(new BankM6_InFundVC);
    }
    QString lastDeposit() const { return bank.documents(QStringLiteral("in_funds")).value(0); }

};

} // namespace

// The pool of a single trade mode, found by the ID's number; several modes let the trader
// pick; a mode without a pool, or whose pool is not offered, leaves none chosen.
TEST(BankM6InFundPools, SingleTradeModeRule)
{
    const QList<BankKit_Pool> rows = {{"", "placeholder"}, {"11", "挂牌"}, {"010", "竞价"}, {"99", "现货"}};
    const struct {
        const char* name;
        QStringList modes;
        std::optional<int> row;
    } cases[] = {
        {"mode 3: pool 10, written 010", {"3"}, 2},
        {"mode 4: pool 11", {"4"}, 1},
        {"mode 12 shares pool 11", {"12"}, 1},
        {"mode 1: pool 99", {"1"}, 3},
        {"mode 11: pool 12 not offered", {"11"}, 0},
        {"mode 8 has no pool", {"8"}, 0},
        {"a mode that is no number", {"x"}, 0},
        {"two modes: the trader picks", {"4", "6"}, std::nullopt},
        {"no mode: the trader picks", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BankM6_InFundVC::fixedPoolRow(c.modes, rows), c.row);
    }
}

// The banks that take deposits and are signed, after the placeholder; with two trade
// modes the trader picks the pool. A single trade mode hides the pool row, chooses its
// pool and keeps it through bank choices and resets.
TEST_F(BankM6InFundTest, ListsOfTheForm)
{
    open();
    QStringList banks;
    for (const auto& b : screen->bankRows()) banks << b.bankName;
    EXPECT_EQ(banks, (QStringList{"请选择银行", "演示结算银行", "短信银行", "双密码银行", "异常标志银行"}));
    EXPECT_TRUE(screen->selectSystemTF->isVisible());
    EXPECT_FALSE(screen->isOneTradeMode());
}

TEST_F(BankM6InFundTest, SingleModePoolStaysChosen)
{
    open({QStringLiteral("3")});
    EXPECT_TRUE(screen->isOneTradeMode());
    EXPECT_FALSE(screen->selectSystemTF->isVisible());
    EXPECT_EQ(screen->chosenPool().poolID, QStringLiteral("010"));
    screen->chooseBank(bankRow("02500"));
    screen->resetForm();
    screen->chooseBank(bankRow("30100"));
    EXPECT_EQ(screen->chosenPool().poolName, QStringLiteral("竞价资金池"));
    EXPECT_EQ(screen->selectSystemTF->text(), QStringLiteral("竞价资金池"));
    // The bank's own password name, with its deposit hours.
    EXPECT_EQ(screen->bankLabel->text(), QStringLiteral("取款密码"));
    EXPECT_EQ(screen->availableTimeLabel->text(), QStringLiteral("入金时间为0830-1600"));
}

// The checks in order; the first failing one shows in the info frame and nothing goes out.
TEST_F(BankM6InFundTest, ValidationOrder)
{
    open();
    const struct {
        const char* name;
        const char* bankID;   // nullptr: none chosen
        bool pool;
        const char *amount, *fund, *bankPassword, *code;
        const char* key;      // nullptr: passes
    } rows[] = {
        {"nothing chosen", nullptr, true, "1", "1", "123456", "1", "pleaseSelectBank"},
        {"no pool", "02500", false, "1", "1", "", "", "pleaseSelectFundsPool"},
        {"no amount", "02500", true, "", "1", "", "", "pleaseInputInFund"},
        {"a zero amount", "02500", true, "0.00", "1", "", "", "inputInFundShouldMoreThan0"},
        {"a word", "02500", true, "abc", "1", "", "", "inputInFundShouldMoreThan0"},
        {"NaN", "02500", true, "NaN", "1", "", "", "inputInFundShouldMoreThan0"},
        {"an infinity, which reads as a number to Qt", "02500", true, "inf", "1", "", "", "inputInFundShouldMoreThan0"},
        {"past the range of a double", "02500", true, "1e400", "1", "", "", "inputInFundShouldMoreThan0"},
        {"no fund password", "02500", true, "5", "", "", "", "money_fundspassword_error"},
        {"a bank password not asked", "02500", true, "5", "1", "", "", nullptr},
        {"no bank password", "30100", true, "5", "1", "", "", "money_bankpassword_error"},
        {"a bank password of five", "30100", true, "5", "1", "12345", "", "bankPasswordNot6DigitError"},
        {"both passwords", "30100", true, "5", "1", "123456", "", nullptr},
        {"no code at the SMS bank", "13600", true, "5", "", "123456", "", "pleaseInputVerificationCode"},
        {"a code at the SMS bank", "13600", true, "5", "", "123456", "2468", nullptr},
        {"flags other than 0 and 1 ask nothing", "40100", true, "5", "", "", "", nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        screen->resetForm();
        if (r.bankID) screen->chooseBank(bankRow(r.bankID));
        if (r.pool) screen->choosePool(1);
        fill(r.amount, r.fund, r.bankPassword);
        screen->verificationCodeTF->setText(QString::fromLatin1(r.code));
        const QStringList keys = screen->formErrorKeys();
        if (r.key) {
            ASSERT_FALSE(keys.isEmpty());
            EXPECT_EQ(keys.first(), QString::fromLatin1(r.key));
        } else {
            EXPECT_TRUE(keys.isEmpty()) << keys.join(u',').toStdString();
        }
    }
    screen->resetForm();
    screen->submitBtnClicked();
    EXPECT_EQ(infoFrameText(screen), QStringLiteral("请选择银行"));
    settle();
    EXPECT_EQ(bank.count(QStringLiteral("fee_query")), 0);
}

// A single mode whose pool is missing hides the row too, and the pool check stops it.
TEST_F(BankM6InFundTest, SingleModeWithoutItsPool)
{
    open({QStringLiteral("8")});
    EXPECT_TRUE(screen->isOneTradeMode());
    EXPECT_FALSE(screen->selectSystemTF->isVisible());
    screen->chooseBank(bankRow("02500"));
    fill("5", "1", "");
    EXPECT_EQ(screen->formErrorKeys().value(0), QStringLiteral("pleaseSelectFundsPool"));
}

// Only the amount keeps the decimal rules; the code takes six characters and no blank.
TEST_F(BankM6InFundTest, TypingRules)
{
    open();
    const struct {
        const char* name;
        TextField* BankM6_InFundVC::*field;
        const char *current, *replacement;
        bool accepted;
    } rows[] = {
        {"a third decimal", &BankM6_InFundVC::moneyTF, "1.25", "3", false},
        {"a dot first: an amount starts with a digit", &BankM6_InFundVC::moneyTF, "", ".", false},
        {"a dot after a digit", &BankM6_InFundVC::moneyTF, "0", ".", true},
        {"a second dot", &BankM6_InFundVC::moneyTF, "1.2", ".", false},
        {"a second decimal", &BankM6_InFundVC::moneyTF, "1.2", "5", true},
        {"a dot in a code", &BankM6_InFundVC::verificationCodeTF, "12", ".", true},
        {"a sixth code character", &BankM6_InFundVC::verificationCodeTF, "12345", "6", true},
        {"a seventh code character", &BankM6_InFundVC::verificationCodeTF, "123456", "7", false},
        {"a blank in a code", &BankM6_InFundVC::verificationCodeTF, "12", " ", false},
        {"a deletion in a full code", &BankM6_InFundVC::verificationCodeTF, "123456", "", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TextField* field = screen->*r.field;
        const QString current = QString::fromLatin1(r.current);
        const QString replacement = QString::fromLatin1(r.replacement);
        const int length = replacement.isEmpty() ? 1 : 0;
        const int at = replacement.isEmpty() ? static_cast<int>(current.size()) - 1 : static_cast<int>(current.size());
        EXPECT_EQ(field->acceptsChange(current, at, length, replacement), r.accepted);
    }
}

// A fee equal to or above the amount is refused under the prompt title, the amount to two
// decimals, and nothing is deposited.
TEST_F(BankM6InFundTest, FeeThatEatsTheAmount)
{
    open();
    bank.script(QStringLiteral("fee_query"),
                {QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><FEE>5</FEE></RESULT>")});
    for (const char* amount : {"5", "4.5"}) {
        SCOPED_TRACE(amount);
        AlertController::dismissPresentedAlerts();
        screen->chooseBank(bankRow("02500"));
        screen->choosePool(1);
        fill(amount, "111111", "");
        screen->submitBtnClicked();
        ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
        AlertController* alert = AlertController::topAlert();
        EXPECT_EQ(alert->title(), QStringLiteral("提示"));
        EXPECT_EQ(alert->message(),
                  QStringLiteral("入金手续费(5)不能大于等于入金金额(%1)")
                      .arg(QString::number(QString::fromLatin1(amount).toDouble(), 'f', 2)));
        EXPECT_EQ(alert->displayedActionTitles(), QStringList{QStringLiteral("确定")});
        alert->pressAction(0);
        settle();
    }
    EXPECT_EQ(bank.element(QStringLiteral("fee_query"), QStringLiteral("OIT")), QStringLiteral("0"));
    EXPECT_EQ(bank.count(QStringLiteral("in_funds")), 0);
    EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
}

// The fee is asked of the amount as typed and confirmed in four lines with the pool; the
// deposit carries both passwords enciphered and no code elements; a bank page opens
// under the bank's name and the form keeps its contents.
TEST_F(BankM6InFundTest, ConfirmationAndTheBankPage)
{
    open();
    bank.script(QStringLiteral("in_funds"),
                {QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE>请到银行页面完成入金</MESSAGE>"
                                "<BANKURL>be5tcsM73gVKMuOxI1usX2haqIB6\nIHT7Y36ajcQXA9b7gndIdC/8JQ==</BANKURL>"
                                "<INFOLIST><INFO><K>orderNo</K><V>88</V></INFO></INFOLIST></RESULT>")});
    screen->chooseBank(bankRow("02500"));
    screen->choosePool(1);
    fill("100.5", "111111", "");
    screen->submitBtnClicked();
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(bank.element(QStringLiteral("fee_query"), QStringLiteral("OIM")), QStringLiteral("100.5"));
    AlertController* confirmation = AlertController::topAlert();
    EXPECT_EQ(confirmation->message(), QStringLiteral("转账银行：演示结算银行\n转入系统：挂牌交易资金池\n"
                                                      "入金金额：100.50\n手续费：1.5"));
    EXPECT_EQ(confirmation->displayedActionTitles(), (QStringList{"确定", "取消"}));
    EXPECT_EQ(bank.count(QStringLiteral("in_funds")), 0);
    confirmation->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return nav->topViewController() != screen; }));
    EXPECT_TRUE(lastDeposit().contains(QStringLiteral("<REQ name='in_funds'><U>T0101</U><BI>02500</BI><FPI>11</FPI>"
                                                      "<IM>100.5</IM><FP>kIhylYS1HjY=</FP><BP>/xzeYCwz4ig=</BP>"
                                                      "<SI>7731</SI></REQ>")))
        << lastDeposit().toStdString();
    auto* page = qobject_cast<BankM6_InOutWebVC*>(nav->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->bankName, QStringLiteral("演示结算银行"));
    EXPECT_TRUE(page->bankWebURL.endsWith(QStringLiteral("?orderNo=88"))) << page->bankWebURL.toStdString();
    EXPECT_EQ(screen->moneyTF->text(), QStringLiteral("100.5"));
}

// A single mode's confirmation has no pool line; the server's message clears the form.
TEST_F(BankM6InFundTest, SingleModeConfirmationThenTheMessage)
{
    open({QStringLiteral("3")});
    screen->chooseBank(bankRow("02500"));
    fill("20", "111111", "");
    screen->submitBtnClicked();
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(),
              QStringLiteral("转账银行：演示结算银行\n入金金额：20.00\n手续费：1.5"));
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([] {
        return AlertController::topAlert() && AlertController::topAlert()->message() == QStringLiteral("入金成功");
    }));
    EXPECT_EQ(bank.element(QStringLiteral("in_funds"), QStringLiteral("FPI")), QStringLiteral("010"));
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return screen->moneyTF->text().isEmpty(); }));
    EXPECT_EQ(screen->selectBankTF->text(), QStringLiteral("请选择银行"));
    EXPECT_EQ(screen->chosenPool().poolID, QStringLiteral("010"));
}

// The SMS bank: a code typed without asking goes without a serial; an asked code's serial
// goes with it; the button counts down on the clock; the code asks for nothing else.
TEST_F(BankM6InFundTest, SmsBankCode)
{
    auto clock = std::make_shared<ManualClock>();
    Clock::setCurrent(clock);
    bank.script(QStringLiteral("get_verifycode"),
                {QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><VERIFYCODEID>IV-9</VERIFYCODEID>"
                                "</RESULT>")});
    open();
    screen->chooseBank(bankRow("13600"));
    EXPECT_TRUE(screen->verificationCodeTF->isVisible());
    screen->choosePool(1);
    fill("5", "", "111111");
    screen->verificationCodeTF->setText(QStringLiteral("246810"));
    submitAndConfirm();
    ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("in_funds")) == 1; }));
    EXPECT_TRUE(lastDeposit().contains(QStringLiteral("<BP>kIhylYS1HjY=</BP><VC>246810</VC><SI>7731</SI>")))
        << lastDeposit().toStdString();
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    AlertController::dismissPresentedAlerts();
    settle();

    screen->chooseBank(bankRow("13600"));
    screen->moneyTF->setText(QStringLiteral("5"));
    ASSERT_TRUE(screen->buttonGetVerificationCodeClicked());
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("验证码已发送"));
    EXPECT_TRUE(bank.documents(QStringLiteral("get_verifycode"))
                    .value(0)
                    .contains(QStringLiteral("<REQ name='get_verifycode'><U>T0101</U><BI>13600</BI><IM>5</IM>"
                                             "<SI>7731</SI></REQ>")))
        << bank.documents(QStringLiteral("get_verifycode")).value(0).toStdString();
    EXPECT_EQ(screen->verificationSerialID(), QStringLiteral("IV-9"));
    ASSERT_TRUE(pumpUntil([&] { return screen->getVerificationCodeLabel->text() == QStringLiteral("60秒重新获取"); }));
    // The count-down's caption is longer than the button's own and still reads whole.
    EXPECT_TRUE(captionReadsWhole(screen->getVerificationCodeLabel));
    EXPECT_FALSE(screen->getVerificationCodeButton->isEnabled());
    for (int second = 59; second >= 1; --second) {
        ASSERT_TRUE(clock->waitForSleepers(1));
        clock->advance(1000);
        const QString expected = Util_CodeCountdown::secondsText(second);
        ASSERT_TRUE(pumpUntil([&] { return screen->getVerificationCodeLabel->text() == expected; })) << second;
    }
    EXPECT_EQ(screen->getVerificationCodeLabel->text(), QStringLiteral("01秒重新获取"));
    EXPECT_FALSE(screen->getVerificationCodeButton->isEnabled());
    ASSERT_TRUE(clock->waitForSleepers(1));
    clock->advance(1000);
    ASSERT_TRUE(pumpUntil([&] { return screen->getVerificationCodeButton->isEnabled(); }));
    EXPECT_EQ(screen->getVerificationCodeLabel->text(), QStringLiteral("获取验证码"));

    // The serial survives a reset and goes with the next deposit's code.
    AlertController::dismissPresentedAlerts();
    screen->resetForm();
    screen->chooseBank(bankRow("13600"));
    screen->choosePool(1);
    fill("5", "", "111111");
    screen->verificationCodeTF->setText(QStringLiteral("135790"));
    submitAndConfirm();
    ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("in_funds")) == 2; }));
    EXPECT_TRUE(bank.documents(QStringLiteral("in_funds"))
                    .last()
                    .contains(QStringLiteral("<VCID>IV-9</VCID><VC>135790</VC><SI>7731</SI>")))
        << bank.documents(QStringLiteral("in_funds")).last().toStdString();
}

// Choosing the chosen bank again keeps what was typed; another bank empties the amount and
// the passwords but keeps the code, and hides the code row.
TEST_F(BankM6InFundTest, ChoosingTheSameBankKeepsTheAmount)
{
    open();
    screen->chooseBank(bankRow("13600"));
    screen->choosePool(1);
    fill("12.5", "", "111111");
    screen->verificationCodeTF->setText(QStringLiteral("1234"));
    screen->chooseBank(bankRow("13600"));
    EXPECT_EQ(screen->moneyTF->text(), QStringLiteral("12.5"));
    EXPECT_EQ(screen->chosenPool().poolID, QStringLiteral("11"));
    screen->chooseBank(bankRow("02500"));
    EXPECT_TRUE(screen->moneyTF->text().isEmpty());
    EXPECT_TRUE(screen->bankPasswordTF->text().isEmpty());
    EXPECT_EQ(screen->verificationCodeTF->text(), QStringLiteral("1234"));
    EXPECT_FALSE(screen->verificationCodeTF->isVisible());
    EXPECT_EQ(screen->selectSystemTF->text(), QStringLiteral("请选择资金池"));
}

// The form stays locked while the deposit is out; a second submit then sends nothing;
// its own reply unlocks it.
TEST_F(BankM6InFundTest, DepositHoldsTheForm)
{
    open();
    screen->chooseBank(bankRow("02500"));
    screen->choosePool(1);
    fill("10", "111111", "");
    bank.hold(QStringLiteral("name='in_funds'"));
    submitAndConfirm();
    ASSERT_TRUE(pumpUntil([&] { return bank.heldCount() == 1; }));
    EXPECT_TRUE(screen->requestLock().isLocked());
    EXPECT_TRUE(screen->isActivityIndicatorShown());
    EXPECT_FALSE(screen->feeQuery());
    EXPECT_FALSE(screen->buttonGetVerificationCodeClicked());
    bank.release();
    ASSERT_TRUE(pumpUntil([&] { return !screen->requestLock().isLocked(); }));
    EXPECT_FALSE(screen->isActivityIndicatorShown());
    EXPECT_EQ(bank.count(QStringLiteral("in_funds")), 1);
    EXPECT_EQ(bank.count(QStringLiteral("fee_query")), 1);
}

// A deposit the server took but whose answer was lost: the outcome is unknown, and the
// amount, the passwords and the SMS code a second tap would send are gone.
TEST_F(BankM6InFundTest, DepositOfUnknownOutcome)
{
    MoneyMovedCount moved;
    open();
    bank.cut(QStringLiteral("in_funds"));
    screen->chooseBank(bankRow("13600"));
    screen->choosePool(1);
    fill("5", "", "111111");
    screen->verificationCodeTF->setText(QStringLiteral("246810"));
    submitAndConfirm();
    EXPECT_EQ(alertsOnceUnlocked(screen), QStringList{screen->text(QStringLiteral("requestOutcomeUnknown"))});
    EXPECT_EQ(bank.count(QStringLiteral("in_funds")), 1);
    EXPECT_EQ(screen->moneyTF->text(), QString());
    EXPECT_EQ(screen->bankPasswordTF->text(), QString());
    EXPECT_EQ(screen->verificationCodeTF->text(), QString());
    EXPECT_EQ(moved.count, 1);

    AlertController::dismissPresentedAlerts();
    screen->submitBtnClicked();
    settle();
    EXPECT_FALSE(infoFrameText(screen).isEmpty());
    EXPECT_EQ(bank.count(QStringLiteral("fee_query")), 1);
    EXPECT_EQ(bank.count(QStringLiteral("in_funds")), 1);
}

// The screen is reached through its storyboard alone.
TEST_F(BankM6InFundTest, RegisteredUnderItsStoryboard)
{
    YR_BankFundM6Interface::registerScreens();
    std::unique_ptr<ViewController> made(
        Storyboard::instantiate(QStringLiteral("BankM6_InOutFundPage"), QStringLiteral("BankM6_InFundVC")));
    EXPECT_TRUE(qobject_cast<BankM6_InFundVC*>(made.get()));
    // Later tests of this executable start from a registry without the module's screens.
    for (const QString& storyboard : Storyboard::storyboards())
        if (storyboard.startsWith(QLatin1String("BankM6_"))) Storyboard::remove(storyboard);
}

// The deposit's question (its fee asked) goes with the bank session it was asked in: ended
// under it it closes by itself and nothing is sent; a tap that races the end sends nothing
// and says the session has ended.
TEST_F(BankM6InFundTest, TheDepositQuestionGoesWithItsSession)
{
    const QString ended = ConfirmationSession::endedText(bankM6Profile().module);
    for (const bool racing : {false, true}) {
        SCOPED_TRACE(racing ? "a tap racing the end" : "the session ends under it");
        bank.script(QStringLiteral("fee_query"), {QString::fromUtf8(kFee15)});
        open();
        screen->chooseBank(bankRow("02500"));
        screen->choosePool(1);
        fill("100.5", "111111", "");
        screen->submitBtnClicked();
        ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
        QPointer<AlertController> asked = AlertController::topAlert();
        ASSERT_TRUE(qobject_cast<SessionConfirmation*>(asked.data()));
        endSessionUnder(asked, racing, ended);
        if (HasFatalFailure()) return;
        settle();
        EXPECT_EQ(bank.count(QStringLiteral("in_funds")), 0);
        AlertController::dismissPresentedAlerts();
        nav->popToRootViewController(false);
        settle();
    }
}
