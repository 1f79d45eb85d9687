// The three picker tabs of the bank main page (money in, money out, firm balance) against
// a bank server on loopback answering with literal documents.
#include "BankKit/BankKit_BaseVC.h"
#include "BankM3/YR_BankFundsFlowVC.h"
#include "BankM3/YR_BankMoneyVCs.h"
#include "BankM3/YR_BankProfile.h"
#include "BankM3/YR_BankTools.h"
#include "BankM3/YR_BankMemoryData.h"
#include "FrameworkInterface/SessionNotifications.h"
#include "TradeKit/ConfirmationSession.h"
#include "platform/NotificationCenter.h"
#include "BankM3Fixture.h"
#include "platform/ui/Label.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/TextField.h"

#include <QPointer>

using namespace qorv;
using namespace qorv::test;

namespace {

// Banks of every flag combination, and one with flags no table knows.
const QString kFirmBanks = QStringLiteral(
    "<RESULTLIST>"
    "<REC><BK_ID>0101</BK_ID><BK_N>工商银行</BK_N><ASK_F_P>0</ASK_F_P><ASK_B_P>0</ASK_B_P></REC>"
    "<REC><BK_ID>0102</BK_ID><BK_N>建设银行</BK_N><ASK_F_P>0</ASK_F_P><ASK_B_P>1</ASK_B_P></REC>"
    "<REC><BK_ID>0103</BK_ID><BK_N>农业银行</BK_N><ASK_F_P>1</ASK_F_P><ASK_B_P>0</ASK_B_P></REC>"
    "<REC><BK_ID>0104</BK_ID><BK_N>交通银行</BK_N><ASK_F_P>1</ASK_F_P><ASK_B_P>1</ASK_B_P></REC>"
    "<REC><BK_ID>0105</BK_ID><BK_N>招商银行</BK_N><ASK_F_P>2</ASK_F_P><ASK_B_P>2</ASK_B_P></REC>"
    "</RESULTLIST>");

class BankM3MoneyTest : public BankM3Test {
protected:
    void SetUp() override
    {
        BankM3Test::SetUp();
        bank.answer(QStringLiteral("firm_banks_query"), bankM3Result("0") + kFirmBanks);
        bank.answer(QStringLiteral("firm_money_query"), bankM3Result("0", QString(), QStringLiteral("<OUT_M>8800.50</OUT_M>")));
        bank.answer(QStringLiteral("in_out_funds"), bankM3Result("0"));
        openSession();
    }
    // The screen shown with every bank list of its first showing applied (money out asks
    // twice; a later list would put the placeholder back over a choice).
    template <typename Screen>
    Screen* showForm()
    {
        auto* form = new Screen;
        auto applied = std::make_shared<int>(0);
        QObject::connect(form, &YR_BankPickerFormVC::banksApplied, form, [applied] { ++*applied; });
        const int lists = form->kind().listsAtLoad + form->kind().listsOnAppear;
        push(form);
        EXPECT_TRUE(pumpUntil([&] { return *applied == lists; }));
        settle();
        EXPECT_EQ(form->bankRows().size(), 6);
        return form;
    }
    static int rowOf(const YR_BankPickerFormVC* form, const char* bankId)
    {
        for (int row = 0; row < form->bankRows().size(); ++row)
            if (form->bankRows().at(row).bankID == QLatin1String(bankId)) return row;
        return -1;
    }
    int sentOf(const QString& protocol) const
    {
        return static_cast<int>(bank.bodies().filter(QStringLiteral("name='%1'").arg(protocol)).size());
    }
    QString lastOf(const QString& protocol) const
    {
        const QStringList sent = bank.bodies().filter(QStringLiteral("name='%1'").arg(protocol));
        return sent.isEmpty() ? QString() : sent.last();
    }
    static QString text(const char* key) { return bankM3Profile().text(QString::fromLatin1(key)); }
    // Confirms the transfer dialog and waits for the reply's alert.
    void confirmAndAnswer(YR_BankPickerFormVC* form)
    {
        form->subBtnClick();
        ASSERT_TRUE(pumpUntil([] { return !messagesShown().isEmpty(); }));
        const int before = sentOf(QStringLiteral("in_out_funds"));
        AlertController::topAlert()->pressAction(0);
        ASSERT_TRUE(pumpUntil([&] { return sentOf(QStringLiteral("in_out_funds")) == before + 1; }));
        ASSERT_TRUE(pumpUntil([&] { return !messagesShown().isEmpty() && !form->requestLock().isLocked(); }));
    }
};

} // namespace

// Which password rows show and where the bank row and the buttons go, by the chosen
// bank's flags, on each screen; a flag pair the screen's table does not know leaves the
// rows where the previous bank put them (money out: its buttons go to the top).
TEST_F(BankM3MoneyTest, PasswordRowsByFlags)
{
    const struct Row {
        const char* bankId;   // "" for the placeholder
        bool fund, bankRow;
        int buttons, bankTop;  // bankTop -1: not examined
    } inRows[] = {{"0101", true, true, 120, 70}, {"0102", true, false, 80, -1}, {"0103", false, true, 80, 30},
                  {"0104", false, false, 30, -1}, {"0101", true, true, 120, 70}, {"0105", true, true, 120, 70},
                  {"", false, false, 30, -1}},
      outRows[] = {{"0101", true, false, 80, -1},  {"0103", false, false, 30, -1}, {"0102", true, false, 80, -1},
                   {"0105", true, false, 0, -1},   {"0104", false, false, 30, -1}, {"0105", false, false, 0, -1},
                   {"", false, false, 30, -1}},
      balanceRows[] = {{"0101", true, true, 114, 64}, {"0102", true, false, 69, -1}, {"0103", false, true, 69, 19},
                       {"0104", false, false, 19, -1}, {"0103", false, true, 69, 19}, {"0105", false, true, 69, 19},
                       {"", false, false, 19, -1}};
    const auto walk = [&](YR_BankPickerFormVC* form, const auto& rows) {
        // Nothing chosen yet: the placeholder asks nothing.
        EXPECT_FALSE(form->fundPasswordTF->isVisibleTo(form));
        EXPECT_FALSE(form->bankPasswordTF->isVisibleTo(form));
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(form->objectName().toStdString()) + " bank " + r.bankId);
            form->chooseBank(*r.bankId ? rowOf(form, r.bankId) : 0);
            EXPECT_EQ(form->fundPasswordTF->isVisibleTo(form), r.fund);
            EXPECT_EQ(form->fundLabel->isVisibleTo(form), r.fund);
            EXPECT_EQ(form->bankPasswordTF->isVisibleTo(form), r.bankRow);
            EXPECT_EQ(form->currentRowLayout().buttonTop, r.buttons);
            if (r.bankTop >= 0) { EXPECT_EQ(form->currentRowLayout().bankRowTop, r.bankTop); }
        }
    };
    walk(showForm<YR_BankInMoneyVC>(), inRows);
    walk(showForm<YR_BankOutMoneyVC>(), outRows);
    walk(showForm<YR_BankFirmBalanceVC>(), balanceRows);
}

// Every failed check of money in, in order; a flag no table knows asks for nothing.
TEST_F(BankM3MoneyTest, MoneyInChecks)
{
    auto* in = showForm<YR_BankInMoneyVC>();
    const char* const bank = "YR_Bank_pleaseSelectBank";
    const char* const amount = "YR_Bank_inmoney_error";
    const char* const fund = "YR_Bank_money_fundspassword_error";
    const char* const bankPw = "YR_Bank_money_bankpassword_error";
    const struct {
        const char* bankId;
        const char* money;
        const char* fundPw;
        const char* bankPw;
        QStringList keys;
    } rows[] = {
        {"", "", "", "", {bank, amount}},
        {"0104", "100", "", "", {}},
        {"0104", "100.55", "", "", {}},
        {"0104", "0.01", "", "", {}},
        {"0104", ".5", "", "", {}},
        {"0104", "100.555", "", "", {amount}},
        {"0104", "100.", "", "", {amount}},
        {"0104", "1e3", "", "", {amount}},
        {"0104", "abc", "", "", {amount}},
        {"0104", "0", "", "", {amount}},
        {"0104", "0.00", "", "", {amount}},
        {"0104", "-5", "", "", {amount}},
        {"0104", "1234567.89", "", "", {}},
        {"0104", "12345678901", "", "", {amount}},   // longer than any money amount
        {"0104", "1234567890123456789012345678901234567890", "", "", {amount}},
        {"0101", "100", "", "", {fund, bankPw}},
        {"0101", "100", "246802", "", {bankPw}},
        {"0101", "100", "", "135790", {fund}},
        {"0102", "100", "", "", {fund}},
        {"0103", "100", "", "", {bankPw}},
        {"0105", "100", "", "", {}},
        {"", "1.234", "246802", "135790", {bank, amount}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.bankId) + " " + r.money);
        in->chooseBank(*r.bankId ? rowOf(in, r.bankId) : 0);
        in->moneyTF->setText(QString::fromLatin1(r.money));
        in->fundPasswordTF->setText(QString::fromLatin1(r.fundPw));
        in->bankPasswordTF->setText(QString::fromLatin1(r.bankPw));
        EXPECT_EQ(in->formErrorKeys(), r.keys);
    }
    // All of them in one alert, one to a line; nothing goes out.
    in->chooseBank(0);
    in->moneyTF->clear();
    in->subBtnClick();
    settle();
    EXPECT_EQ(messagesShown(), QStringList{text(bank) + QLatin1Char('\n') + text(amount)});
    EXPECT_EQ(sentOf(QStringLiteral("in_out_funds")), 0);
}

// Money in: the confirmation, the document with only the asked passwords, and what each
// reply clears.
TEST_F(BankM3MoneyTest, MoneyInDocumentsAndReplies)
{
    auto* in = showForm<YR_BankInMoneyVC>();
    const struct {
        const char* bankId;
        const char* passwords;   // what goes, both fields typed each time
    } rows[] = {{"0101", "<F_P>246802</F_P><B_P>135790</B_P>"},
                {"0102", "<F_P>246802</F_P><B_P></B_P>"},
                {"0103", "<F_P></F_P><B_P>135790</B_P>"},
                {"0104", "<F_P></F_P><B_P></B_P>"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.bankId);
        in->chooseBank(rowOf(in, r.bankId));
        in->moneyTF->setText(QStringLiteral("100.5"));
        in->fundPasswordTF->setText(QStringLiteral("246802"));
        in->bankPasswordTF->setText(QStringLiteral("135790"));
        in->subBtnClick();
        ASSERT_TRUE(pumpUntil([] { return !messagesShown().isEmpty(); }));
        EXPECT_EQ(AlertController::topAlert()->title(), text("YR_Bank_inMoneyTitle"));
        EXPECT_EQ(messagesShown(), QStringList{text("YR_Bank_inmoney_money_ask") + QLatin1Char('\n') +
                                               text("YR_Bank_inmoney_money") + QStringLiteral("100.5\n")});
        const int before = sentOf(QStringLiteral("in_out_funds"));
        AlertController::topAlert()->pressAction(0);
        ASSERT_TRUE(pumpUntil([&] { return sentOf(QStringLiteral("in_out_funds")) == before + 1; }));
        EXPECT_TRUE(lastOf(QStringLiteral("in_out_funds"))
                        .contains(QStringLiteral("<U>T0101</U><S_I>7731</S_I><TYPE>0</TYPE><B_I>%1</B_I><M>100.5</M>%2")
                                      .arg(QString::fromLatin1(r.bankId), QString::fromUtf8(r.passwords))));
        ASSERT_TRUE(pumpUntil([&] { return !messagesShown().isEmpty() && !in->requestLock().isLocked(); }));
        // Success: everything typed is spent, the bank stays.
        EXPECT_EQ(messagesShown(), QStringList{text("YR_Bank_inMoney_success")});
        EXPECT_EQ(in->moneyTF->text(), QString());
        EXPECT_EQ(in->fundPasswordTF->text(), QString());
        EXPECT_EQ(in->bankPasswordTF->text(), QString());
        EXPECT_EQ(in->chosenBank().bankID, QString::fromLatin1(r.bankId));
        AlertController::dismissPresentedAlerts();
    }

    // A refusal spends the passwords only; its message shows.
    bank.answer(QStringLiteral("in_out_funds"), bankM3Result("-9", QStringLiteral("银行账户余额不足")));
    in->chooseBank(rowOf(in, "0101"));
    in->moneyTF->setText(QStringLiteral("100"));
    in->fundPasswordTF->setText(QStringLiteral("246802"));
    in->bankPasswordTF->setText(QStringLiteral("135790"));
    confirmAndAnswer(in);
    EXPECT_EQ(messagesShown(), QStringList{QStringLiteral("银行账户余额不足")});
    EXPECT_EQ(in->moneyTF->text(), QStringLiteral("100"));
    EXPECT_EQ(in->fundPasswordTF->text(), QString());
    EXPECT_EQ(in->bankPasswordTF->text(), QString());
    AlertController::dismissPresentedAlerts();

    // A re-logon code goes to trade management, without an alert.
    bank.answer(QStringLiteral("in_out_funds"), bankM3Result("-103", QStringLiteral("会话已失效")));
    in->fundPasswordTF->setText(QStringLiteral("246802"));
    in->bankPasswordTF->setText(QStringLiteral("135790"));
    in->subBtnClick();
    ASSERT_TRUE(pumpUntil([] { return !messagesShown().isEmpty(); }));
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return host.received().size() == 1; }));
    settle();
    EXPECT_EQ(host.received(), QStringList{QStringLiteral("会话已失效")});
    EXPECT_TRUE(messagesShown().isEmpty());
}

// A money-in confirmation goes with the session it was asked in: when trade management
// raises its logon-again alert (the centre restarted) it closes by itself and nothing goes
// out; a tap that races the module's own end of session sends nothing and says the
// session has ended.
TEST_F(BankM3MoneyTest, TheConfirmationGoesWithItsSession)
{
    auto* in = showForm<YR_BankInMoneyVC>();
    const auto ask = [&] {
        in->chooseBank(rowOf(in, "0104"));
        in->moneyTF->setText(QStringLiteral("100.5"));
        in->subBtnClick();
        EXPECT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
        AlertController* confirmation = AlertController::topAlert();
        if (confirmation) { EXPECT_EQ(confirmation->title(), text("YR_Bank_inMoneyTitle")); }
        return confirmation;
    };
    QPointer<AlertController> asked = ask();
    ASSERT_TRUE(asked);
    NotificationCenter::defaultCenter().post(kLogonAgainAlertNotification);
    ASSERT_TRUE(pumpUntil([&] { return !asked || !AlertController::presentedAlerts().contains(asked.data()); }))
        << "the confirmation closed by itself before the logon-again alert";
    settle();
    EXPECT_EQ(sentOf(QStringLiteral("in_out_funds")), 0);

    AlertController* confirmation = ask();
    ASSERT_TRUE(confirmation);
    const QString ended = ConfirmationSession::endedText(bankM3Profile().module);
    YR_BankMemoryData::existing()->dispose();
    ASSERT_TRUE(confirmation->pressAction(0));
    ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() && AlertController::topAlert()->message() == ended; }));
    settle();
    EXPECT_EQ(sentOf(QStringLiteral("in_out_funds")), 0);
}

// Typing into an amount stops at ten whole digits and two decimals, key by key or pasted,
// refusing a paste past the bound whole; ten million and its cents is taken whole (it once
// lost its last cent to a length of ten characters). The confirmation shows the whole
// figure, and the figure goes out as confirmed.
TEST_F(BankM3MoneyTest, AnAmountStopsAtTheLengthOfMoneyAndIsConfirmedWhole)
{
    const QString forty = QStringLiteral("1234567890").repeated(4);
    const struct {
        const char* name;
        QStringList typed;   // what reaches the field, one insertion each
        QString kept;
    } rows[] = {
        {"forty digits key by key", forty.split(QString(), Qt::SkipEmptyParts), forty.left(10)},
        {"forty digits pasted", {forty}, QString()},
        {"ten characters with decimals", {QStringLiteral("1234567.89")}, QStringLiteral("1234567.89")},
        {"ten million and its cents", {QStringLiteral("12345678.95")}, QStringLiteral("12345678.95")},
        {"ten whole digits and two decimals", {QStringLiteral("1234567890.12")}, QStringLiteral("1234567890.12")},
        {"a letter pasted in a number", {QStringLiteral("1e400")}, QString()},
        {"a paste that would pass the length", {QStringLiteral("12345"), QStringLiteral("678901")},
         QStringLiteral("12345")},
    };
    auto* in = showForm<YR_BankInMoneyVC>();
    auto* out = showForm<YR_BankOutMoneyVC>();
    for (YR_BankPickerFormVC* form : {static_cast<YR_BankPickerFormVC*>(in), static_cast<YR_BankPickerFormVC*>(out)}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(form->metaObject()->className()) + ": " + row.name);
            form->moneyTF->clear();
            for (const QString& piece : row.typed) form->moneyTF->insertText(piece);
            EXPECT_EQ(form->moneyTF->text(), row.kept);
        }
    }

    in->chooseBank(rowOf(in, "0104"));
    in->moneyTF->clear();
    for (const QChar c : QStringLiteral("12345678.95") + forty) in->moneyTF->insertText(QString(c));
    ASSERT_EQ(in->moneyTF->text(), QStringLiteral("12345678.95"));
    in->subBtnClick();
    ASSERT_TRUE(pumpUntil([] { return !messagesShown().isEmpty(); }));
    EXPECT_EQ(messagesShown(), QStringList{text("YR_Bank_inmoney_money_ask") + QLatin1Char('\n') +
                                           text("YR_Bank_inmoney_money") + QStringLiteral("12345678.95\n")});
    const int before = sentOf(QStringLiteral("in_out_funds"));
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return sentOf(QStringLiteral("in_out_funds")) == before + 1; }));
    EXPECT_TRUE(lastOf(QStringLiteral("in_out_funds")).contains(QStringLiteral("<M>12345678.95</M>")));
    ASSERT_TRUE(pumpUntil([&] { return !in->requestLock().isLocked(); }));
    AlertController::dismissPresentedAlerts();
    settle();
}

// The remembered bank: one per trader, shared by money in and out, stored as a screen
// leaves (never the placeholder), preselected after each list when still listed.
TEST_F(BankM3MoneyTest, RememberedBankPerTrader)
{
    YR_BankNSUserDefaultsTools::rememberLastBank(QStringLiteral("T0202"), QStringLiteral("交通银行"));
    auto* in = showForm<YR_BankInMoneyVC>();
    EXPECT_EQ(in->chosenBank().bankID, QString());   // nothing remembered for T0101 yet
    in->chooseBank(rowOf(in, "0102"));
    nav->popViewController(false);
    settle();
    EXPECT_EQ(YR_BankNSUserDefaultsTools::lastBankOf(QStringLiteral("T0101")), QStringLiteral("建设银行"));
    EXPECT_EQ(YR_BankNSUserDefaultsTools::lastBankOf(QStringLiteral("T0202")), QStringLiteral("交通银行"));

    // Money out preselects it, with its rows and its withdrawable amount.
    auto* out = showForm<YR_BankOutMoneyVC>();
    ASSERT_TRUE(pumpUntil([&] { return out->canout_moneyLabel->text() == QLatin1String("8800.50"); }));
    EXPECT_EQ(out->chosenBank().bankID, QStringLiteral("0102"));
    EXPECT_EQ(out->selectBankTF->text(), QStringLiteral("建设银行"));
    EXPECT_TRUE(out->fundPasswordTF->isVisibleTo(out));
    // Leaving with the placeholder keeps what was remembered.
    out->chooseBank(0);
    nav->popViewController(false);
    settle();
    EXPECT_EQ(YR_BankNSUserDefaultsTools::lastBankOf(QStringLiteral("T0101")), QStringLiteral("建设银行"));

    // A remembered name no longer listed leaves the placeholder.
    YR_BankNSUserDefaultsTools::rememberLastBank(QStringLiteral("T0101"), QStringLiteral("已撤销银行"));
    auto* again = showForm<YR_BankInMoneyVC>();
    EXPECT_EQ(again->chosenBank().bankID, QString());
    EXPECT_EQ(again->selectBankTF->text(), YR_BankPickerFormVC::placeholderName());

    // Each list's names are stored for the market, merged with what was there.
    YR_BankSelectItemsUtil::setAllBanks({{QStringLiteral("0999"), QStringLiteral("旧银行")}}, QStringLiteral("3086"));
    again->firmBanksQueryData();
    ASSERT_TRUE(pumpUntil([&] { return YR_BankSelectItemsUtil::getAllBanksWithkey(QStringLiteral("3086")).size() == 6; }));
    EXPECT_EQ(YR_BankSelectItemsUtil::getAllBanksWithkey(QStringLiteral("3086")).value(QStringLiteral("0103")),
              QStringLiteral("农业银行"));
}

// Money out: two list requests on the first showing; the withdrawable amount per choice,
// "--" for the placeholder and after a failed query, never the previous bank's; the
// document with an empty B_P; the amount asked again after a success.
TEST_F(BankM3MoneyTest, MoneyOutAmountAndTransfer)
{
    auto* out = showForm<YR_BankOutMoneyVC>();
    ASSERT_TRUE(pumpUntil([&] { return sentOf(QStringLiteral("firm_banks_query")) == 2; }));
    EXPECT_TRUE(lastOf(QStringLiteral("firm_banks_query")).contains(QStringLiteral("<TYPE>1</TYPE>")));
    EXPECT_EQ(out->canout_moneyLabel->text(), QStringLiteral("--"));
    EXPECT_EQ(sentOf(QStringLiteral("firm_money_query")), 0);

    out->chooseBank(rowOf(out, "0101"));
    ASSERT_TRUE(pumpUntil([&] { return out->canout_moneyLabel->text() == QLatin1String("8800.50"); }));
    EXPECT_TRUE(lastOf(QStringLiteral("firm_money_query")).contains(QStringLiteral("<B_I>0101</B_I>")));

    // Another bank whose query fails: "--", not the first bank's amount.
    bank.answer(QStringLiteral("firm_money_query"), bankM3Result("-20", QStringLiteral("查询失败")));
    out->chooseBank(rowOf(out, "0102"));
    EXPECT_EQ(out->canout_moneyLabel->text(), QStringLiteral("--"));
    ASSERT_TRUE(pumpUntil([] { return !messagesShown().isEmpty(); }));
    EXPECT_EQ(messagesShown(), QStringList{QStringLiteral("查询失败")});
    EXPECT_EQ(out->canout_moneyLabel->text(), QStringLiteral("--"));
    AlertController::dismissPresentedAlerts();
    const int asked = sentOf(QStringLiteral("firm_money_query"));
    out->chooseBank(0);
    EXPECT_EQ(out->canout_moneyLabel->text(), QStringLiteral("--"));
    settle();
    EXPECT_EQ(sentOf(QStringLiteral("firm_money_query")), asked);

    // The bank asks for both, but money out sends no bank password.
    bank.answer(QStringLiteral("firm_money_query"), bankM3Result("0", QString(), QStringLiteral("<OUT_M>8500.50</OUT_M>")));
    out->chooseBank(rowOf(out, "0101"));
    out->moneyTF->setText(QStringLiteral("300"));
    out->fundPasswordTF->setText(QStringLiteral("246802"));
    EXPECT_EQ(out->formErrorKeys(), QStringList());
    out->subBtnClick();
    ASSERT_TRUE(pumpUntil([] { return !messagesShown().isEmpty(); }));
    EXPECT_EQ(AlertController::topAlert()->title(), text("YR_Bank_outMoneyTitle"));
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return messagesShown() == QStringList{QStringLiteral("出金成功")}; }));
    EXPECT_TRUE(lastOf(QStringLiteral("in_out_funds"))
                    .contains(QStringLiteral("<TYPE>1</TYPE><B_I>0101</B_I><M>300</M><F_P>246802</F_P><B_P></B_P>")));
    EXPECT_EQ(out->moneyTF->text(), QString());
    EXPECT_EQ(out->fundPasswordTF->text(), QString());
    const int before = sentOf(QStringLiteral("firm_money_query"));
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return sentOf(QStringLiteral("firm_money_query")) == before + 1; }));

    // A refusal spends the funds password alone.
    bank.answer(QStringLiteral("in_out_funds"), bankM3Result("-10", QStringLiteral("可出金额不足")));
    out->moneyTF->setText(QStringLiteral("99999"));
    out->fundPasswordTF->setText(QStringLiteral("246802"));
    confirmAndAnswer(out);
    EXPECT_EQ(messagesShown(), QStringList{QStringLiteral("可出金额不足")});
    EXPECT_EQ(out->moneyTF->text(), QStringLiteral("99999"));
    EXPECT_EQ(out->fundPasswordTF->text(), QString());
}

// A transfer in flight keeps the form locked until its own reply; the amount query that
// answers meanwhile does not unlock it.
TEST_F(BankM3MoneyTest, TransferLockedUntilItsReply)
{
    auto* out = showForm<YR_BankOutMoneyVC>();
    out->chooseBank(rowOf(out, "0104"));
    settle();
    bank.delay(QStringLiteral("in_out_funds"), 600);
    out->moneyTF->setText(QStringLiteral("10"));
    EXPECT_TRUE(out->queryOutMoney());
    EXPECT_TRUE(out->requestLock().isLocked());
    EXPECT_FALSE(out->queryOutMoney());
    out->firmBankCanoutMoney();
    ASSERT_TRUE(pumpUntil([&] { return out->canout_moneyLabel->text() == QLatin1String("8800.50"); }));
    EXPECT_TRUE(out->requestLock().isLocked());
    ASSERT_TRUE(pumpUntil([&] { return !out->requestLock().isLocked(); }));
    EXPECT_EQ(sentOf(QStringLiteral("in_out_funds")), 1);
}

// A transfer whose answer was lost after it went out: its outcome is unknown, the form is
// emptied so the same transfer is not sent again, and money out asks its amount anew.
TEST_F(BankM3MoneyTest, TransferOfUnknownOutcome)
{
    auto* out = showForm<YR_BankOutMoneyVC>();
    out->chooseBank(rowOf(out, "0102"));
    ASSERT_TRUE(pumpUntil([&] { return out->canout_moneyLabel->text() == QLatin1String("8800.50"); }));
    {
        QMutexLocker lock(&bank.mutex);
        bank.dropped.insert(QStringLiteral("in_out_funds"));
    }
    out->moneyTF->setText(QStringLiteral("300"));
    out->fundPasswordTF->setText(QStringLiteral("246802"));
    const int asked = sentOf(QStringLiteral("firm_money_query"));
    EXPECT_TRUE(out->queryOutMoney());
    ASSERT_TRUE(pumpUntil([&] { return !messagesShown().isEmpty() && !out->requestLock().isLocked(); }, 10000));
    EXPECT_EQ(messagesShown(), QStringList{text("requestOutcomeUnknown")});
    EXPECT_EQ(out->moneyTF->text(), QString());
    EXPECT_EQ(out->fundPasswordTF->text(), QString());
    ASSERT_TRUE(pumpUntil([&] { return sentOf(QStringLiteral("firm_money_query")) == asked + 1; }));
}

// The trader goes back while a transfer is out: its answer is still told (success,
// refusal, a lost answer as unknown), once, and the module's balances hear of money that
// moved; nothing of the gone form is touched.
TEST_F(BankM3MoneyTest, TransferAnsweredAfterItsFormLeft)
{
    const QString unknown = text("requestOutcomeUnknown");
    struct Kind {
        const char* name;
        std::function<YR_BankPickerFormVC*()> send;
        QString succeeded;
    };
    const Kind kinds[] = {
        {"money in",
         [this]() -> YR_BankPickerFormVC* {
             auto* in = showForm<YR_BankInMoneyVC>();
             in->chooseBank(rowOf(in, "0102"));
             in->moneyTF->setText(QStringLiteral("300"));
             EXPECT_TRUE(in->queryInMoney());
             return in;
         },
         text("YR_Bank_inMoney_success")},
        {"money out",
         [this]() -> YR_BankPickerFormVC* {
             auto* out = showForm<YR_BankOutMoneyVC>();
             out->chooseBank(rowOf(out, "0102"));
             out->moneyTF->setText(QStringLiteral("300"));
             EXPECT_TRUE(out->queryOutMoney());
             return out;
         },
         QStringLiteral("出金成功")},
    };
    enum class Answer { Success, Refusal, Lost };
    const struct {
        const char* name;
        Answer answer;
    } outcomes[] = {{"success", Answer::Success}, {"refusal", Answer::Refusal}, {"answer lost", Answer::Lost}};
    QObject context;
    int moved = 0;
    ModuleNotifications::observe(bankM3Profile().module, BankKit_BaseVC::moneyMovedName(bankM3Profile()), &context,
                                 [&moved](const Notification&) { ++moved; });
    // Back to the screen under the form, or back to the trade main page, whose showing
    // again logs every module out (the module's session ends, and its transport with it).
    const struct {
        const char* name;
        bool endsSession;
    } leavings[] = {{"back to a bank screen", false}, {"back to the trade main page", true}};
    for (const auto& leaving : leavings)
    for (const Kind& kind : kinds) {
        for (const auto& outcome : outcomes) {
            SCOPED_TRACE(std::string(kind.name) + ", " + outcome.name + ", " + leaving.name);
            // The trader opens the module again after a leaving that ended its session.
            if (!YR_BankMemoryData::existing()) openSession();
            {
                QMutexLocker lock(&bank.mutex);
                bank.dropped.clear();
                if (outcome.answer == Answer::Lost) bank.dropped.insert(QStringLiteral("in_out_funds"));
            }
            bank.answer(QStringLiteral("in_out_funds"), outcome.answer == Answer::Refusal
                                                            ? bankM3Result("-5", QStringLiteral("银行余额不足"))
                                                            : bankM3Result("0"));
            const int movedBefore = moved, sent = sentOf(QStringLiteral("in_out_funds")), held = bank.heldSoFar();
            bank.hold(QStringLiteral("in_out_funds"));
            QPointer<YR_BankPickerFormVC> form = kind.send();
            ASSERT_TRUE(pumpUntil([&] { return bank.heldSoFar() == held + 1; }));
            nav->popToRootViewController(false);
            if (leaving.endsSession) ModuleRegistry::logoutAll();
            ASSERT_TRUE(pumpUntil([&] { return !form; })) << "the form is gone before the answer";
            bank.release();
            ASSERT_TRUE(pumpUntil([] { return !messagesShown().isEmpty(); }));
            settle();
            switch (outcome.answer) {
            case Answer::Success:
                EXPECT_EQ(messagesShown(), QStringList{kind.succeeded});
                // Its button would have asked the gone form again: it touches nothing.
                AlertController::topAlert()->pressAction(0);
                settle();
                EXPECT_EQ(moved, movedBefore + 1);
                break;
            case Answer::Refusal:
                EXPECT_EQ(messagesShown(), QStringList{QStringLiteral("银行余额不足")});
                EXPECT_EQ(moved, movedBefore);
                break;
            case Answer::Lost:
                EXPECT_EQ(messagesShown(), QStringList{unknown});
                EXPECT_EQ(moved, movedBefore + 1);
                break;
            }
            EXPECT_EQ(sentOf(QStringLiteral("in_out_funds")), sent + 1);
            AlertController::dismissPresentedAlerts();
            settle();
        }
    }
}

// Money moved on one tab leaves no stale figures on the others: the flow tab asks again,
// and the balance of a bank that wants a password hides until the trader asks again,
// while that of a bank that wants none is asked again at once.
TEST_F(BankM3MoneyTest, MovedMoneyRefreshesBalanceAndFlow)
{
    bank.answer(QStringLiteral("funds_records"), bankM3Result("0"));
    bank.answer(QStringLiteral("balance_query"),
                bankM3Result("0", QString(),
                             QStringLiteral("<A_B>1200.00</A_B><C_O_B>1100.00</C_O_B><F_B>100.00</F_B><M_B>1300.00</M_B>"
                                            "<B_B>50000.00</B_B><B_A>6222****0101</B_A>")));
    auto* guarded = showForm<YR_BankFirmBalanceVC>();
    guarded->chooseBank(rowOf(guarded, "0102"));
    guarded->fundPasswordTF->setText(QStringLiteral("246802"));
    guarded->subBtnClick();
    ASSERT_TRUE(pumpUntil([&] { return guarded->detailBackGroundView->isVisibleTo(guarded); }));
    auto* open = showForm<YR_BankFirmBalanceVC>();
    open->chooseBank(rowOf(open, "0104"));
    open->subBtnClick();
    ASSERT_TRUE(pumpUntil([&] { return open->detailBackGroundView->isVisibleTo(open); }));
    auto* flow = new YR_BankFundsFlowVC;
    push(flow);
    ASSERT_TRUE(pumpUntil([&] { return sentOf(QStringLiteral("funds_records")) == 1; }));
    const int balances = sentOf(QStringLiteral("balance_query"));

    auto* in = showForm<YR_BankInMoneyVC>();
    in->chooseBank(rowOf(in, "0104"));
    in->moneyTF->setText(QStringLiteral("300"));
    ASSERT_TRUE(in->queryInMoney());
    ASSERT_TRUE(pumpUntil([&] { return sentOf(QStringLiteral("funds_records")) == 2; }));
    EXPECT_FALSE(guarded->detailBackGroundView->isVisibleTo(guarded));
    ASSERT_TRUE(pumpUntil([&] { return sentOf(QStringLiteral("balance_query")) == balances + 1; }));
    EXPECT_TRUE(lastOf(QStringLiteral("balance_query")).contains(QStringLiteral("<B_I>0104</B_I>")));
    ASSERT_TRUE(pumpUntil([&] { return open->detailBackGroundView->isVisibleTo(open); }));

    // A refused transfer moved nothing: nothing is asked again.
    AlertController::dismissPresentedAlerts();
    settle();
    bank.answer(QStringLiteral("in_out_funds"), bankM3Result("-3", QStringLiteral("余额不足")));
    in->moneyTF->setText(QStringLiteral("300"));
    ASSERT_TRUE(in->queryInMoney());
    ASSERT_TRUE(pumpUntil([&] { return !messagesShown().isEmpty() && !in->requestLock().isLocked(); }));
    settle();
    EXPECT_EQ(sentOf(QStringLiteral("funds_records")), 2);
}

// Money moved on another tab changes what may go out: money out asks its chosen bank's
// amount anew, once.
TEST_F(BankM3MoneyTest, MovedMoneyAsksTheWithdrawableAmountAgain)
{
    auto* out = showForm<YR_BankOutMoneyVC>();
    out->chooseBank(rowOf(out, "0101"));
    ASSERT_TRUE(pumpUntil([&] { return out->canout_moneyLabel->text() == QLatin1String("8800.50"); }));
    bank.answer(QStringLiteral("firm_money_query"), bankM3Result("0", QString(), QStringLiteral("<OUT_M>8500.50</OUT_M>")));
    const int asked = sentOf(QStringLiteral("firm_money_query"));

    auto* in = showForm<YR_BankInMoneyVC>();
    in->chooseBank(rowOf(in, "0104"));
    in->moneyTF->setText(QStringLiteral("300"));
    ASSERT_TRUE(in->queryInMoney());
    ASSERT_TRUE(pumpUntil([&] { return out->canout_moneyLabel->text() == QLatin1String("8500.50"); }));
    settle();
    EXPECT_EQ(sentOf(QStringLiteral("firm_money_query")), asked + 1);
    EXPECT_TRUE(lastOf(QStringLiteral("firm_money_query")).contains(QStringLiteral("<B_I>0101</B_I>")));
}

// The firm balance: its list once, only the asked passwords, the panel filled from the
// reply and hidden on a new choice, the passwords spent by any reply.
TEST_F(BankM3MoneyTest, FirmBalance)
{
    auto* balance = showForm<YR_BankFirmBalanceVC>();
    EXPECT_TRUE(lastOf(QStringLiteral("firm_banks_query")).contains(QStringLiteral("<TYPE>2</TYPE>")));
    EXPECT_FALSE(balance->detailBackGroundView->isVisibleTo(balance));

    balance->subBtnClick();
    settle();
    EXPECT_EQ(messagesShown(), QStringList{text("YR_Bank_pleaseSelectBank")});
    AlertController::dismissPresentedAlerts();
    balance->chooseBank(rowOf(balance, "0101"));
    balance->subBtnClick();
    settle();
    EXPECT_EQ(messagesShown(), QStringList{text("YR_Bank_money_fundspassword_error") + QLatin1Char('\n') +
                                           text("YR_Bank_money_bankpassword_error")});
    AlertController::dismissPresentedAlerts();
    EXPECT_EQ(sentOf(QStringLiteral("balance_query")), 0);

    bank.answer(QStringLiteral("balance_query"),
                bankM3Result("0", QString(),
                             QStringLiteral("<A_B>1200.00</A_B><C_O_B>1100.00</C_O_B><F_B>100.00</F_B><M_B>1300.00</M_B>"
                                            "<B_B>50000.00</B_B><B_A>6222****0101</B_A>")));
    balance->chooseBank(rowOf(balance, "0102"));
    balance->fundPasswordTF->setText(QStringLiteral("246802"));
    balance->bankPasswordTF->setText(QStringLiteral("135790"));
    balance->subBtnClick();
    ASSERT_TRUE(pumpUntil([&] { return balance->detailBackGroundView->isVisibleTo(balance); }));
    EXPECT_TRUE(lastOf(QStringLiteral("balance_query"))
                    .contains(QStringLiteral("<B_I>0102</B_I><F_P>246802</F_P><B_P></B_P>")));
    const QStringList shown{balance->avilableBalanceLabel->text(), balance->canOutBalanceLabel->text(),
                            balance->frozenBalanceLabel->text(),   balance->marketBalanceLabel->text(),
                            balance->bankBalanceLabel->text(),     balance->bankAccountLabel->text()};
    EXPECT_EQ(shown, (QStringList{"1200.00", "1100.00", "100.00", "1300.00", "50000.00", "6222****0101"}));
    EXPECT_EQ(balance->fundPasswordTF->text(), QString());
    EXPECT_EQ(balance->bankPasswordTF->text(), QString());

    // Another bank hides the panel; a refusal spends both passwords and leaves it hidden.
    balance->chooseBank(rowOf(balance, "0103"));
    EXPECT_FALSE(balance->detailBackGroundView->isVisibleTo(balance));
    bank.answer(QStringLiteral("balance_query"), bankM3Result("-5", QStringLiteral("银行密码错误")));
    balance->fundPasswordTF->setText(QStringLiteral("246802"));
    balance->bankPasswordTF->setText(QStringLiteral("13579"));
    balance->subBtnClick();
    ASSERT_TRUE(pumpUntil([] { return !messagesShown().isEmpty(); }));
    EXPECT_TRUE(lastOf(QStringLiteral("balance_query")).contains(QStringLiteral("<B_I>0103</B_I><F_P></F_P><B_P>13579</B_P>")));
    EXPECT_EQ(messagesShown(), QStringList{QStringLiteral("银行密码错误")});
    EXPECT_EQ(balance->fundPasswordTF->text(), QString());
    EXPECT_EQ(balance->bankPasswordTF->text(), QString());
    EXPECT_FALSE(balance->detailBackGroundView->isVisibleTo(balance));
    EXPECT_EQ(sentOf(QStringLiteral("firm_banks_query")), 1);
}

// A balance or a withdrawable amount that does not read (a word, NaN, an infinity, a
// number past range) shows "--", never the word a trader would take for an amount; one
// that reads shows as it came, and the bank account is no figure.
TEST_F(BankM3MoneyTest, AFigureThatDoesNotReadShowsADash)
{
    bank.answer(QStringLiteral("balance_query"),
                bankM3Result("0", QString(),
                             QStringLiteral("<A_B>十二点五</A_B><C_O_B>NaN</C_O_B><F_B>inf</F_B><M_B>1e400</M_B>"
                                            "<B_B>50000.00</B_B><B_A>6222****0101</B_A>")));
    auto* balance = showForm<YR_BankFirmBalanceVC>();
    balance->chooseBank(rowOf(balance, "0101"));
    balance->fundPasswordTF->setText(QStringLiteral("246802"));
    balance->bankPasswordTF->setText(QStringLiteral("135790"));
    balance->subBtnClick();
    ASSERT_TRUE(pumpUntil([&] { return balance->detailBackGroundView->isVisibleTo(balance); }));
    const QStringList shown{balance->avilableBalanceLabel->text(), balance->canOutBalanceLabel->text(),
                            balance->frozenBalanceLabel->text(),   balance->marketBalanceLabel->text(),
                            balance->bankBalanceLabel->text(),     balance->bankAccountLabel->text()};
    EXPECT_EQ(shown, (QStringList{"--", "--", "--", "--", "50000.00", "6222****0101"}));

    bank.answer(QStringLiteral("firm_money_query"), bankM3Result("0", QString(), QStringLiteral("<OUT_M>十二点五</OUT_M>")));
    auto* out = showForm<YR_BankOutMoneyVC>();
    out->chooseBank(rowOf(out, "0101"));
    ASSERT_TRUE(pumpUntil([&] { return sentOf(QStringLiteral("firm_money_query")) == 1; }));
    // The answer has nothing readable to show: the label keeps its "--" once it is in.
    EXPECT_FALSE(pumpUntil([&] { return out->canout_moneyLabel->text() != QLatin1String("--"); }, 1500))
        << out->canout_moneyLabel->text().toStdString();
    EXPECT_TRUE(messagesShown().isEmpty());
}
