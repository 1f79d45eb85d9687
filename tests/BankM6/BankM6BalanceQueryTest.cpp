// The balance of a bank card: the banks offered, the rows by the ask flags, the checks,
// the document and the balance shown.
#include "BankM6/BankM6_BalanceQueryVC.h"
#include "BankM6/YR_BankFundM6Interface.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"
#include "BankM6ScreenFixture.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Builds one catalogue row from text flags. They stay strings so that a row can carry an odd
// value, as "60100" does with an empty fund flag and "2" for the bank password.
std::shared_ptr<const BankM6_BanksInfoQueryRepRecVO> balanceBank(const char* id, const char* name, const char* query,
                                                                const char* askFund, const char* askBank,
                                                                const char* registStatus,
                                                                const char* passwordName = "")
{
    auto row = std::make_shared<BankM6_BanksInfoQueryRepRecVO>();
    row->bankID = QString::fromUtf8(id);
    row->bankName = QString::fromUtf8(name);
    row->isSupportBalanceQuery = QString::fromUtf8(query);
    row->askFundPassword_BalanceQuery = QString::fromUtf8(askFund);
    row->askBankPassword_BalanceQuery = QString::fromUtf8(askBank);
    row->registStatus = QString::fromUtf8(registStatus);
    row->bankPasswordName = QString::fromUtf8(passwordName);
    // The hours are the same on each row, so a hidden hours label in the tests comes from the
    // screen's own choice and not from a row without hours.
    row->startTransfertime = QStringLiteral("0900");
    row->endTransfertime = QStringLiteral("1500");
    return row;
}

class BankM6BalanceQueryTest : public BankM6ScreenTest, protected BankM6FormDriver<BankM6_BalanceQueryVC> {
protected:
    void SetUp() override
    {
        BankM6ScreenTest::SetUp();
        // Needs the base SetUp to have run, since existing() is dereferenced without a check. The
        // catalogue is published before the screen is pushed, so it is there whenever the screen
        // first reads it.
        BankM6_MemoryData::existing()->publish(
            BankM6_MemoryData::kBankInfoArray,
            BankM6_MemoryData::BankRows{
                // After the name come query support, ask fund password, ask bank password and
                // contract state. "10500" (state "-1") and "14900" (query support "1") are the two
                // rows the list must leave out.
                balanceBank("02500", "双密码银行", "0", "0", "0", "1"),
                balanceBank("10500", "未签约银行", "0", "0", "0", "-1"),
                balanceBank("14900", "不支持查询银行", "1", "0", "0", "1"),
                balanceBank("30100", "免密码银行", "0", "1", "1", "1"),
                balanceBank("40100", "资金密码银行", "0", "0", "1", "1"),
                balanceBank("50100", "银行密码银行", "0", "1", "0", "1"),
                balanceBank("60100", "异常标志银行", "0", "", "2", "1"),
                balanceBank("70100", "查询密码银行", "0", "1", "0", "1", "查询密码"),
            });
        screen = push(new BankM6_BalanceQueryVC);
    }
    void TearDown() override
    {
        // The base teardown goes first and the registry is emptied after it, so a test that
        // registered screens hands none of them on through the registry.
        BankM6ScreenTest::TearDown();
        ModuleRegistry::reset();
    }
};

} // namespace

// Only signed banks that answer balance queries; the rows follow the ask flags, a flag
// other than "0" asking nothing; there is no amount row.
TEST_F(BankM6BalanceQueryTest, BanksAndRows)
{
    // Eight rows are published, two are filtered out and a prompt is put in front: 8 - 2 + 1 = 7
    // names, in the order of the catalogue.
    QStringList banks;
    for (const auto& b : screen->bankRows()) banks << b.bankName;
    EXPECT_EQ(banks, (QStringList{"请选择银行", "双密码银行", "免密码银行", "资金密码银行", "银行密码银行", "异常标志银行",
                                  "查询密码银行"}));
    // The bank's own password name, and no transfer hours for a query.
    screen->chooseBank(bankRow("70100"));
    EXPECT_EQ(screen->bankLabel->text(), QStringLiteral("查询密码"));
    EXPECT_FALSE(screen->availableTimeLabel->isVisible());
    EXPECT_FALSE(screen->moneyTF->isVisible());
    const struct {
        const char* bankID;
        bool fund, bankRow;
    } rows[] = {{"02500", true, true}, {"30100", false, false}, {"40100", true, false},
                {"50100", false, true}, {"60100", false, false}};
    // One screen serves all the rows, so a row also checks that the choice before it leaves
    // nothing behind: "30100" follows "02500" and has to hide both password fields again.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.bankID);
        screen->chooseBank(bankRow(r.bankID));
        // The pending layout has to run before positions are compared, or the button would still
        // be where the former bank put it.
        settle();
        EXPECT_EQ(screen->fundPasswordTF->isVisible(), r.fund);
        EXPECT_EQ(screen->bankPasswordTF->isVisible(), r.bankRow);
        // y grows downwards, so greater means lower on the screen. The bound is the bank password
        // field when it shows, else the bank selector.
        EXPECT_GT(screen->submitBtn->y(), r.bankRow ? screen->bankPasswordTF->geometry().bottom()
                                                    : screen->selectBankTF->geometry().bottom());
    }
}

// The checks in order: no amount is asked.
TEST_F(BankM6BalanceQueryTest, ValidationOrder)
{
    const struct {
        const char* name;
        // nullptr leaves the form without a bank, which is the first thing checked even when both
        // passwords are filled.
        const char* bankID;
        const char *fund, *bankPassword;
        // The first error key expected; nullptr means that the form passes.
        const char* key;
    } rows[] = {
        {"nothing chosen", nullptr, "1", "123456", "pleaseSelectBank"},
        {"no fund password", "02500", "", "123456", "money_fundspassword_error"},
        {"no bank password", "02500", "1", "", "money_bankpassword_error"},
        {"a bank password of five", "02500", "1", "12345", "bankPasswordNot6DigitError"},
        {"both", "02500", "1", "123456", nullptr},
        {"nothing asked", "30100", "", "", nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Takes the bank and texts of the former row away, so that a row fails by its own values
        // alone.
        screen->resetForm();
        if (r.bankID) screen->chooseBank(bankRow(r.bankID));
        // Both fields are set even when the bank hides them. "30100" passes with two empty texts,
        // which shows that a password not asked for is not checked.
        screen->fundPasswordTF->setText(QString::fromLatin1(r.fund));
        screen->bankPasswordTF->setText(QString::fromLatin1(r.bankPassword));
        // The keys come in the order of the checks, so the first is the one compared. value(0)
        // gives an empty string on an empty list, so a missing error fails the comparison instead
        // of reading out of range.
        const QStringList keys = screen->formErrorKeys();
        if (r.key) { EXPECT_EQ(keys.value(0), QString::fromLatin1(r.key)); }
        else EXPECT_TRUE(keys.isEmpty()) << keys.join(u',').toStdString();
    }
    screen->resetForm();
    // The same check through the button: the failure goes to the info frame and no query leaves.
    screen->submitBtnClicked();
    EXPECT_EQ(infoFrameText(screen), QStringLiteral("请选择银行"));
    // Gives a query sent by mistake the time to reach the fake bank before the count is read.
    settle();
    EXPECT_EQ(bank.count(QStringLiteral("balance_query")), 0);
}

// A bank asking nothing sends both passwords enciphered from empty text; the indicator is
// up and the form locked before the reply; the balance shows as received and goes when
// another bank is chosen.
TEST_F(BankM6BalanceQueryTest, QueryAndTheBalance)
{
    // The balance has a thousands comma and has to reach the label with it, as "12,030.5" and not
    // as a reformatted number. The percent sign in the message must not disturb the reading.
    bank.script(QStringLiteral("balance_query"),
                {QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE>100%完成</MESSAGE><BKB>12,030.5</BKB></RESULT>")});
    screen->chooseBank(bankRow("30100"));
    // Set before the submit, so that the reply cannot arrive while the state of a running query is
    // still being checked.
    bank.hold(QStringLiteral("name='balance_query'"));
    screen->submitBtnClicked();
    // Read straight after the click with no event loop in between, so the indicator and the lock
    // have to be set inside submitBtnClicked itself.
    EXPECT_TRUE(screen->isActivityIndicatorShown());
    EXPECT_TRUE(screen->requestLock().isLocked());
    ASSERT_TRUE(pumpUntil([&] { return bank.heldCount() == 1; }));
    // A second query is refused while the first is out; the single document counted below confirms
    // that nothing more was sent.
    EXPECT_FALSE(screen->queryFirmBalance());
    bank.release();
    ASSERT_TRUE(pumpUntil([&] { return screen->balanceLabel->text() == QStringLiteral("12,030.5"); }));
    EXPECT_FALSE(screen->isActivityIndicatorShown());
    EXPECT_FALSE(screen->requestLock().isLocked());
    const QStringList sent = bank.documents(QStringLiteral("balance_query"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].contains(QStringLiteral("<REQ name='balance_query'><U>T0101</U><BI>30100</BI>"
                                                "<FP>/xzeYCwz4ig=</FP><BP>/xzeYCwz4ig=</BP><SI>7731</SI></REQ>")))
        << sent[0].toStdString();
    // Choosing a bank empties the label within the call. Otherwise the balance of "30100" would
    // stand beside the name of "02500".
    screen->chooseBank(bankRow("02500"));
    EXPECT_TRUE(screen->balanceLabel->text().isEmpty());

    // A refusal shows its message and shows no balance.
    bank.script(QStringLiteral("balance_query"),
                {QStringLiteral("<RESULT><RETCODE>-7</RETCODE><MESSAGE>密码错误</MESSAGE></RESULT>")});
    // "02500" asks for both passwords, so without six digits here the checks would stop the query
    // before the bank could refuse it.
    screen->fundPasswordTF->setText(QStringLiteral("111111"));
    screen->bankPasswordTF->setText(QStringLiteral("111111"));
    screen->submitBtnClicked();
    ASSERT_TRUE(pumpUntil([] { return messagesShown() == QStringList{QStringLiteral("密码错误")}; }));
    // The list still holds the query for "30100", hence last(). The same text in both fields gives
    // the same enciphered value in FP and BP.
    EXPECT_TRUE(bank.documents(QStringLiteral("balance_query"))
                    .last()
                    .contains(QStringLiteral("<BI>02500</BI><FP>kIhylYS1HjY=</FP><BP>kIhylYS1HjY=</BP>")));
    EXPECT_TRUE(screen->balanceLabel->text().isEmpty());
}

// A balance that does not read shows "--", never the word a trader would take for an amount.
TEST_F(BankM6BalanceQueryTest, ABalanceThatDoesNotReadShowsADash)
{
    // A plain conversion to a number may accept "NaN" and "inf" as values, and "1e400" lies beyond
    // the largest double (about 1.8e308), so a check for digits or for a failed conversion alone
    // would not cover the four words.
    for (const char* word : {"十二点五", "NaN", "inf", "1e400"}) {
        SCOPED_TRACE(word);
        bank.script(QStringLiteral("balance_query"),
                    {QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><BKB>%1</BKB></RESULT>")
                         .arg(QString::fromUtf8(word))});
        // The label has to be empty before the submit, since the wait below ends on any text and
        // would otherwise end on the dash of the word before.
        screen->chooseBank(bankRow("30100"));
        EXPECT_TRUE(screen->balanceLabel->text().isEmpty());
        screen->submitBtnClicked();
        // Waits for any text instead of for the dash, so a wrong text fails at the comparison,
        // which prints it, and not as a bare timeout.
        ASSERT_TRUE(pumpUntil([&] { return !screen->balanceLabel->text().isEmpty(); }));
        EXPECT_EQ(screen->balanceLabel->text(), QStringLiteral("--"));
        // Moving to another bank clears the dash, ready for the next word.
        screen->chooseBank(bankRow("02500"));
    }
}

// The screen is reached through its storyboard alone.
TEST_F(BankM6BalanceQueryTest, RegisteredUnderItsStoryboard)
{
    // Has to come before instantiate, which finds the screen by the storyboard and name registered
    // here.
    YR_BankFundM6Interface::registerScreens();
    // The screen is not pushed on any navigation controller, so the test owns it and deletes it.
    std::unique_ptr<ViewController> made(
        Storyboard::instantiate(QStringLiteral("BankM6_InOutFundPage"), QStringLiteral("BankM6_BalanceQueryVC")));
    // The cast gives null for an object of another class, so this checks what was made and not
    // merely that something was.
    EXPECT_TRUE(qobject_cast<BankM6_BalanceQueryVC*>(made.get()));
    // Later tests of this executable start from a registry without the module's screens.
    for (const QString& storyboard : Storyboard::storyboards())
        if (storyboard.startsWith(QLatin1String("BankM6_"))) Storyboard::remove(storyboard);
}

// Money moved on another screen: a balance shown of a bank that asks no password is asked
// again; one of a bank that asks for passwords empties (the trader asks again); nothing shown,
// nothing asked.
TEST_F(BankM6BalanceQueryTest, ABalanceShownHearsOfMoneyMoved)
{
    const QString balance = QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><BKB>%1</BKB></RESULT>");
    const struct {
        const char* name;
        const char* bankID;
        bool shown;     // a balance is on screen when the money moves
        bool askedAgain;
    } cases[] = {
        {"a bank that asks no password", "30100", true, true},
        {"a bank that asks both passwords", "02500", true, false},
        {"nothing shown yet", "30100", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The replies are used in turn: 100.00 answers the submit and 80.00 a query after it. A
        // label of 80.00 can therefore only come from a second query.
        bank.script(QStringLiteral("balance_query"), {balance.arg(QStringLiteral("100.00")), balance.arg(QStringLiteral("80.00"))});
        screen->chooseBank(bankRow(c.bankID));
        screen->fundPasswordTF->setText(QStringLiteral("111111"));
        screen->bankPasswordTF->setText(QStringLiteral("111111"));
        if (c.shown) {
            screen->submitBtnClicked();
            ASSERT_TRUE(pumpUntil([&] { return screen->balanceLabel->text() == QStringLiteral("100.00"); }));
        }
        // Taken after the first query and before the notification, so the later counts speak only
        // of what the notification set off.
        const int asked = bank.count(QStringLiteral("balance_query"));
        // Plays the part of another screen that moved money; the balance screen itself does
        // nothing here but listen.
        ModuleNotifications::post(bankM6Profile().module, BankKit_BaseVC::moneyMovedName(bankM6Profile()),
                                  static_cast<QObject*>(nullptr));
        if (c.askedAgain) {
            ASSERT_TRUE(pumpUntil([&] { return screen->balanceLabel->text() == QStringLiteral("80.00"); }));
            EXPECT_EQ(bank.count(QStringLiteral("balance_query")), asked + 1);
        } else {
            // Read with no wait after the post: the old amount has to be gone by the time the
            // notification returns.
            EXPECT_TRUE(screen->balanceLabel->text().isEmpty()) << "never shown as current";
            pumpFor(100);
            EXPECT_EQ(bank.count(QStringLiteral("balance_query")), asked);
        }
        // Leaves no bank and no balance for the next case; the third one depends on starting from
        // an empty label.
        screen->resetForm();
        settle();
    }
}
