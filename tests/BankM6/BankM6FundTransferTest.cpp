// The fund-transfer frame of key 2: the transfer between two funds pools and the list of
// transfers. "111111" enciphered under the module key (DES-CBC, "4h2c7d5x") is kIhylYS1HjY=.
#include "BankM6/BankM6_FundTransferFlowQueryVC.h"
#include "BankM6/BankM6_FundTransferMainVC.h"
#include "BankM6/BankM6_FundTransferVC.h"
#include "BankM6/YR_BankFundM6Interface.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "FrameworkInterface/SessionNotifications.h"
#include "TradeKit/ConfirmationSession.h"
#include "platform/NotificationCenter.h"
#include "TradeKit/NoDataView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "BankM6ScreenFixture.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QStringList poolIDs(const QList<BankM6_FundsPoolInfoVO>& pools)
{
    QStringList ids;
    for (const auto& p : pools) ids << p.fundsPoolID;
    return ids;
}

int rowOf(const QList<BankM6_FundsPoolInfoVO>& pools, const char* id)
{
    for (int i = 0; i < pools.size(); ++i)
        if (pools.at(i).fundsPoolID == QLatin1String(id)) return i;
    return -1;
}

class BankM6FundTransferTest : public BankM6ScreenTest {
protected:
    void SetUp() override
    {
        BankM6ScreenTest::SetUp();
        YR_BankFundM6Interface::registerScreens();
        BankM6_MemoryData::existing()->publish(
            BankM6_MemoryData::kFundsPoolArray,
            BankM6_MemoryData::PoolRows{bankM6Pool("11", "挂牌交易资金池"), bankM6Pool("99", "现货资金池"),
                                        bankM6Pool("12", "竞价资金池")});
        screen = push(new BankM6_FundTransferVC);
    }
    void TearDown() override
    {
        BankM6ScreenTest::TearDown();
        ModuleRegistry::reset();
    }
    void choose(const char* out, const char* in)
    {
        screen->selectTransferOutRow(rowOf(screen->transferOutArray(), out));
        screen->selectTransferInRow(rowOf(screen->transferInArray(), in));
    }

    BankM6_FundTransferVC* screen = nullptr;
};

} // namespace

// Each picker offers every pool but the other's choice; the placeholder gives them back.
TEST_F(BankM6FundTransferTest, PickersExcludeEachOthersChoice)
{
    EXPECT_EQ(poolIDs(screen->transferOutArray()), (QStringList{"", "11", "99", "12"}));
    EXPECT_EQ(screen->transferOutFundPoolTF->text(), QStringLiteral("请选择资金池"));
    screen->selectTransferOutRow(1);
    EXPECT_EQ(screen->transferOutFundPoolTF->text(), QStringLiteral("挂牌交易资金池"));
    EXPECT_EQ(poolIDs(screen->transferInArray()), (QStringList{"", "99", "12"}));
    screen->selectTransferInRow(2);
    EXPECT_EQ(screen->transferInPoolInfo().fundsPoolID, QStringLiteral("12"));
    EXPECT_EQ(poolIDs(screen->transferOutArray()), (QStringList{"", "11", "99"}));
    screen->selectTransferOutRow(0);
    EXPECT_EQ(poolIDs(screen->transferInArray()), (QStringList{"", "11", "99", "12"}));
    screen->selectTransferInRow(0);
    EXPECT_EQ(poolIDs(screen->transferOutArray()), (QStringList{"", "11", "99", "12"}));
}

TEST_F(BankM6FundTransferTest, WithoutPoolsOnlyThePlaceholder)
{
    BankM6_MemoryData::existing()->publish(BankM6_MemoryData::kFundsPoolArray, BankM6_MemoryData::PoolRows{});
    auto* empty = push(new BankM6_FundTransferVC);
    EXPECT_EQ(poolIDs(empty->transferOutArray()), QStringList{""});
    EXPECT_EQ(poolIDs(empty->transferInArray()), QStringList{""});
    empty->transferMoneyTF->setText(QStringLiteral("10"));
    empty->fundPasswordTF->setText(QStringLiteral("111111"));
    EXPECT_EQ(empty->formErrorKeys().value(0), QStringLiteral("pleaseTransferOutPool"));
}

// The amount shows only for one row of the pool chosen; the placeholder asks nothing.
TEST_F(BankM6FundTransferTest, AvailableAmountOnlyForOneMatchingRow)
{
    struct Case {
        const char* name;
        const char* rows;
        const char* shown;
    } cases[] = {
        {"one", "<REC><FPID>11</FPID><OF>10.00</OF><TF>300.50</TF></REC>", "300.50"},
        {"two", "<REC><FPID>11</FPID><TF>300.50</TF></REC><REC><FPID>11</FPID><TF>1.00</TF></REC>", ""},
        {"other pool", "<REC><FPID>99</FPID><TF>300.50</TF></REC>", ""},
        // An amount that does not read is no amount: "--", never the word.
        {"a word", "<REC><FPID>11</FPID><TF>十二点五</TF></REC>", "--"},
        {"NaN", "<REC><FPID>11</FPID><TF>NaN</TF></REC>", "--"},
        {"past range", "<REC><FPID>11</FPID><TF>1e400</TF></REC>", "--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bank.script(QStringLiteral("fundspool_fundinfo_query"),
                    {QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>%1</RESULTLIST>")
                         .arg(QString::fromUtf8(c.rows))});
        screen->ableToTransferMoneyLabel->setText(QStringLiteral("stale"));
        screen->selectTransferOutRow(rowOf(screen->transferOutArray(), "11"));
        const int before = bank.count(QStringLiteral("fundspool_fundinfo_query"));
        screen->transferOutEditingEnded();
        EXPECT_TRUE(screen->ableToTransferMoneyLabel->text().isEmpty());
        EXPECT_TRUE(screen->isActivityIndicatorShown());
        ASSERT_TRUE(pumpUntil([&] { return !screen->isActivityIndicatorShown(); }));
        EXPECT_EQ(bank.count(QStringLiteral("fundspool_fundinfo_query")), before + 1);
        EXPECT_EQ(screen->ableToTransferMoneyLabel->text(), QString::fromUtf8(c.shown));
    }
    EXPECT_TRUE(bank.documents(QStringLiteral("fundspool_fundinfo_query"))
                    .last()
                    .contains(QStringLiteral("<U>T0101</U><IQA>0</IQA><FPID>11</FPID><SI>7731</SI>")));
    screen->selectTransferOutRow(0);
    const int asked = bank.count(QStringLiteral("fundspool_fundinfo_query"));
    screen->transferOutEditingEnded();
    settle();
    EXPECT_EQ(bank.count(QStringLiteral("fundspool_fundinfo_query")), asked);
}

TEST_F(BankM6FundTransferTest, ValidationOrder)
{
    struct Case {
        const char* out;
        const char* in;
        const char* amount;
        const char* password;
        const char* first;
    } cases[] = {
        {"", "", "", "", "pleaseTransferOutPool"},
        {"11", "", "", "", "pleaseTransferInPool"},
        {"11", "99", "", "", "transferMoney_error"},
        {"11", "99", "0.00", "", "transferFundShouldMoreThan0"},
        {"11", "99", "0", "111111", "transferFundShouldMoreThan0"},
        // Words and texts naming no finite number are no amount ("inf" reads as one to Qt).
        {"11", "99", "abc", "111111", "transferFundShouldMoreThan0"},
        {"11", "99", "十二点五", "111111", "transferFundShouldMoreThan0"},
        {"11", "99", "NaN", "111111", "transferFundShouldMoreThan0"},
        {"11", "99", "inf", "111111", "transferFundShouldMoreThan0"},
        {"11", "99", "Infinity", "111111", "transferFundShouldMoreThan0"},
        {"11", "99", "12.5", "", "money_fundspassword_error"},
        {"11", "99", "12.5", "111111", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first ? c.first : "valid");
        screen->resetBtn();
        if (*c.out) screen->selectTransferOutRow(rowOf(screen->transferOutArray(), c.out));
        if (*c.in) screen->selectTransferInRow(rowOf(screen->transferInArray(), c.in));
        screen->transferMoneyTF->setText(QString::fromUtf8(c.amount));
        screen->fundPasswordTF->setText(QString::fromUtf8(c.password));
        EXPECT_EQ(screen->formErrorKeys().value(0), c.first ? QString::fromUtf8(c.first) : QString());
    }
    screen->resetBtn();
    EXPECT_FALSE(screen->validateForm());
    EXPECT_EQ(infoFrameText(screen), QStringLiteral("请选择转出资金池"));
}

TEST_F(BankM6FundTransferTest, TypingRules)
{
    using K = BankM6_FundTransferVC::FieldKind;
    struct Case {
        K kind;
        const char* current;
        int at;
        const char* replacement;
        bool accepted;
    } cases[] = {
        {K::Amount, "12.34", 5, "5", false},          // a third decimal
        {K::Amount, "", 0, ".", false},               // "." first: an amount starts with a digit
        {K::Amount, "0", 1, ".", true},
        {K::Amount, "12.3", 4, ".", false},           // a second "."
        {K::Amount, "1234567890", 10, "1", false},    // an 11th whole digit
        {K::Amount, "123456789", 9, "0", true},
        {K::Amount, "12345678.9", 10, "5", true},     // ten million and its cents, whole
        {K::Amount, "1", 1, "e", false},
        {K::Amount, "", 0, "12345678901", false},     // a paste longer than money
        {K::Amount, "12.34", 4, "", true},            // deletions always
        {K::Amount, "12", 2, " ", false},
        {K::FundPassword, "1234567890123456", 16, "7", false},
        {K::FundPassword, "123456789012345", 15, "6", true},
        {K::FundPassword, "pass", 4, ".123", true},   // a password is no amount
        {K::FundPassword, "pass", 4, " ", false},
        {K::Other, "", 0, " ", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BankM6_FundTransferVC::acceptsChange(c.kind, QString::fromUtf8(c.current), c.at,
                                                       QString::fromUtf8(c.replacement)),
                  c.accepted)
            << c.current << " + " << c.replacement;
}

// The confirmation, then the document with the password enciphered; only code 0 is a
// success, any other code shows the server's message; the form resets either way.
TEST_F(BankM6FundTransferTest, TransferDocumentAndReplies)
{
    struct Case {
        const char* name;
        const char* result;
        const char* alert;
    } cases[] = {
        {"success", "<RETCODE>0</RETCODE><MESSAGE>划转成功</MESSAGE>", "转账成功"},
        {"positive code", "<RETCODE>1</RETCODE><MESSAGE>资金池余额不足</MESSAGE>", "资金池余额不足"},
        {"negative code", "<RETCODE>-5</RETCODE><MESSAGE>资金密码错误</MESSAGE>", "资金密码错误"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bank.script(QStringLiteral("funds_transfer"), {QStringLiteral("<RESULT>%1</RESULT>").arg(QString::fromUtf8(c.result))});
        choose("11", "12");
        screen->transferMoneyTF->setText(QStringLiteral("100.5"));
        screen->fundPasswordTF->setText(QStringLiteral("111111"));
        const int before = bank.count(QStringLiteral("funds_transfer"));
        screen->submitBtn();
        AlertController* confirmation = AlertController::topAlert();
        ASSERT_TRUE(confirmation);
        // The question and the amount first, then the two pools the money moves between.
        EXPECT_EQ(confirmation->message(), QStringLiteral("确定要划转资金吗？\n划转金额：100.5\n"
                                                          "转出资金池：挂牌交易资金池\n转入资金池：竞价资金池\n"));
        EXPECT_EQ(confirmation->displayedActionTitles(), (QStringList{"确定", "取消"}));
        confirmation->pressAction(0);
        EXPECT_TRUE(screen->requestLock().isLocked());
        ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
        EXPECT_FALSE(screen->requestLock().isLocked());
        ASSERT_EQ(bank.count(QStringLiteral("funds_transfer")), before + 1);
        EXPECT_TRUE(bank.documents(QStringLiteral("funds_transfer"))
                        .last()
                        .contains(QStringLiteral("<REQ name='funds_transfer'><U>T0101</U><FFI>11</FFI><TFI>12</TFI>"
                                                 "<TM>100.5</TM><FP>kIhylYS1HjY=</FP><SI>7731</SI></REQ>")));
        EXPECT_EQ(AlertController::topAlert()->message(), QString::fromUtf8(c.alert));
        EXPECT_TRUE(screen->transferMoneyTF->text().isEmpty());
        EXPECT_TRUE(screen->fundPasswordTF->text().isEmpty());
        EXPECT_EQ(screen->transferOutPoolInfo().fundsPoolID, QString());
        AlertController::dismissPresentedAlerts();
    }
}

// The centre restarted while the trader reads the confirmation: trade management raises its
// logon-again alert and the confirmation goes first; a tap that races the module's own end
// of session sends nothing and says the session has ended.
TEST_F(BankM6FundTransferTest, TheConfirmationGoesWithItsSession)
{
    choose("11", "12");
    screen->transferMoneyTF->setText(QStringLiteral("100.5"));
    screen->fundPasswordTF->setText(QStringLiteral("111111"));
    screen->submitBtn();
    QPointer<AlertController> asked = AlertController::topAlert();
    ASSERT_TRUE(asked);
    NotificationCenter::defaultCenter().post(kLogonAgainAlertNotification);
    ASSERT_TRUE(pumpUntil([&] { return !asked || !AlertController::presentedAlerts().contains(asked.data()); }))
        << "the confirmation closed by itself before the logon-again alert";
    settle();
    EXPECT_EQ(bank.count(QStringLiteral("funds_transfer")), 0);

    // A tap that lands before the close: nothing goes out, and the trader reads why.
    choose("11", "12");
    screen->transferMoneyTF->setText(QStringLiteral("100.5"));
    screen->fundPasswordTF->setText(QStringLiteral("111111"));
    screen->submitBtn();
    AlertController* confirmation = AlertController::topAlert();
    ASSERT_TRUE(confirmation);
    const QString ended = ConfirmationSession::endedText(screen->bankProfile().module);
    BankM6_MemoryData::existing()->dispose();
    ASSERT_TRUE(confirmation->pressAction(QStringLiteral("确定")));
    ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() && AlertController::topAlert()->message() == ended; }));
    settle();
    EXPECT_EQ(bank.count(QStringLiteral("funds_transfer")), 0);
}

// The form is the session's whose pools it shows. Filled in before a re-logon, its 确定 asks
// nothing and sends nothing in the new session: the trader reads that his session ended.
// Once the tab comes into view again it is rebuilt as the new session's form, whose transfer
// goes.
TEST_F(BankM6FundTransferTest, AFormConfirmsOnlyForTheSessionItWasFilledIn)
{
    bank.script(QStringLiteral("funds_transfer"),
                {QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE>划转成功</MESSAGE></RESULT>")});
    choose("11", "12");
    screen->transferMoneyTF->setText(QStringLiteral("100.5"));
    screen->fundPasswordTF->setText(QStringLiteral("111111"));
    const QString ended = ConfirmationSession::endedText(screen->bankProfile().module);
    BankM6_MemoryData::existing()->dispose();
    startSession({QStringLiteral("4"), QStringLiteral("6")});
    BankM6_MemoryData::existing()->publish(
        BankM6_MemoryData::kFundsPoolArray,
        BankM6_MemoryData::PoolRows{bankM6Pool("11", "挂牌交易资金池"), bankM6Pool("12", "竞价资金池")});
    screen->submitBtn();
    ASSERT_TRUE(pumpUntil([&] { return messagesShown() == QStringList{ended}; })) << messagesShown().join(u'|').toStdString();
    settle();
    EXPECT_EQ(bank.count(QStringLiteral("funds_transfer")), 0);
    AlertController::dismissPresentedAlerts();

    push(new ViewController);
    nav->popViewController(false);
    settle();
    choose("11", "12");
    screen->transferMoneyTF->setText(QStringLiteral("100.5"));
    screen->fundPasswordTF->setText(QStringLiteral("111111"));
    screen->submitBtn();
    AlertController* confirmation = AlertController::topAlert();
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->title(), screen->text(QStringLiteral("transferMoneyTitle")));
    ASSERT_TRUE(confirmation->pressAction(QStringLiteral("确定")));
    ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("funds_transfer")) == 1; }));
}

// A transfer the server took but whose answer was lost: the outcome is unknown, amount and
// fund password are gone (a second tap sends nothing) and the source pool's available
// amount is asked again. One that never went out keeps the form as it was.
TEST_F(BankM6FundTransferTest, TransferOfUnknownOutcome)
{
    MoneyMovedCount moved;
    bank.cut(QStringLiteral("funds_transfer"));
    choose("11", "12");
    // The re-query is answered, so no late refusal of it races the checks below.
    bank.script(QStringLiteral("fundspool_fundinfo_query"),
                {QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                                "<REC><FPID>11</FPID><TF>50.00</TF></REC></RESULTLIST>")});
    screen->transferMoneyTF->setText(QStringLiteral("100.5"));
    screen->fundPasswordTF->setText(QStringLiteral("111111"));
    const int asked = bank.count(QStringLiteral("fundspool_fundinfo_query"));
    ASSERT_TRUE(screen->fundsTransferSubmitQuery());
    EXPECT_EQ(alertsOnceUnlocked(screen), QStringList{screen->text(QStringLiteral("requestOutcomeUnknown"))});
    EXPECT_EQ(screen->transferMoneyTF->text(), QString());
    EXPECT_EQ(screen->fundPasswordTF->text(), QString());
    EXPECT_EQ(moved.count, 1);
    ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("fundspool_fundinfo_query")) == asked + 1; }));
    EXPECT_EQ(bank.element(QStringLiteral("fundspool_fundinfo_query"), QStringLiteral("FPID")), QStringLiteral("11"));
    ASSERT_TRUE(pumpUntil([&] { return !screen->ableToTransferMoneyLabel->text().isEmpty(); }));

    AlertController::dismissPresentedAlerts();
    screen->submitBtn();
    settle();
    EXPECT_EQ(infoFrameText(screen), screen->text(QStringLiteral("transferMoney_error")));
    EXPECT_FALSE(AlertController::topAlert());
    EXPECT_EQ(bank.count(QStringLiteral("funds_transfer")), 1);

    screen->transferMoneyTF->setText(QStringLiteral("7"));
    screen->fundPasswordTF->setText(QStringLiteral("111111"));
    moveToADeadServer();
    ASSERT_TRUE(screen->fundsTransferSubmitQuery());
    const QStringList shown = alertsOnceUnlocked(screen);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_NE(shown.first(), screen->text(QStringLiteral("requestOutcomeUnknown")));
    EXPECT_EQ(screen->transferMoneyTF->text(), QStringLiteral("7"));
    EXPECT_EQ(screen->fundPasswordTF->text(), QStringLiteral("111111"));
    EXPECT_EQ(moved.count, 1);
}

// Key 2's frame loads both tabs with it; the underline is as wide as the first title's
// text, 58 points once the trader has switched.
TEST_F(BankM6FundTransferTest, FrameLoadsBothTabs)
{
    auto* frame = push(new BankM6_FundTransferMainTraderVC);
    ASSERT_TRUE(qobject_cast<BankM6_FundTransferVC*>(frame->pageController(0)));
    auto* flow = qobject_cast<BankM6_FundTransferFlowQueryVC*>(frame->pageController(1));
    ASSERT_TRUE(flow);
    EXPECT_TRUE(flow->isViewLoaded());
    const int first = frame->titleBar()->underline()->width();
    EXPECT_NEAR(first, BankM6_FundTransferMainVC::stringWidth(QStringLiteral("资金划转")), 2);
    frame->buttonTitleClicked(1);
    settle();
    EXPECT_NEAR(frame->titleBar()->underline()->width(), BankM6_FundTransferMainVC::kSwitchedUnderlineWidth, 2);
}

// ---------------------------------------------------------------- transfer flow

namespace {

QString flowPage(int first, int count)
{
    QString rows;
    for (int i = 0; i < count; ++i)
        rows += QStringLiteral("<REC><ION>%1</ION><FFI>11</FFI><OB>T0101</OB><TFI>99</TFI><IB>T0101</IB><TM>10.00</TM>"
                               "<ST>1</ST><TT>2026-01-05 09:30:00</TT><OP>T0101</OP><OT>3</OT></REC>")
                    .arg(first - i);
    return QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>45</TTLREC><TTM>450</TTM></RESULT>"
                          "<RESULTLIST>%1</RESULTLIST>")
        .arg(rows);
}

class BankM6TransferFlowTest : public BankM6ScreenTest {
protected:
    void SetUp() override
    {
        BankM6ScreenTest::SetUp();
        flow = push(new BankM6_FundTransferFlowQueryVC);
    }
    QString sentMarker(int n = -1) const
    {
        return bank.element(QStringLiteral("m_transfer_fundsflow_query"), QStringLiteral("ION"), n);
    }
    void awaitRows(int n)
    {
        ASSERT_TRUE(pumpUntil([&] { return flow->list()->rows().size() == n; })) << flow->list()->rows().size();
    }
    BankM6_FundTransferFlowQueryVC* flow = nullptr;
};

} // namespace

TEST_F(BankM6TransferFlowTest, StatusAndOperatorTexts)
{
    // Codes by their integer value: "01" is 1; a full-width digit or a fraction is no code.
    const QPair<const char*, const char*> statuses[] = {{"0", "处理中"}, {"1", "成功"},  {"2", "失败"},
                                                        {"-1", "失败"},  {"01", "成功"}, {"１", "--"},
                                                        {"0.0", "--"},  {"x", "--"},    {"", "--"}};
    for (const auto& [code, shown] : statuses)
        EXPECT_EQ(BankM6_FundTransferFlowQueryVC::statusText(QString::fromUtf8(code)), QString::fromUtf8(shown)) << code;
    const QPair<const char*, const char*> operators[] = {
        {"0", "市场管理员"}, {"1", "会员管理员"}, {"2", "银行"}, {"3", "交易员"}, {"+3", "交易员"}, {"7", "银行"},
        {"３", "--"},        {"x", "--"}};
    for (const auto& [code, shown] : operators)
        EXPECT_EQ(BankM6_FundTransferFlowQueryVC::operatorTypeText(QString::fromUtf8(code)), QString::fromUtf8(shown))
            << code;
}

// First showing: today in both fields, nothing asked, no empty view. A search asks from
// the start; a search with the same dates and a pull-up continue after the last row; a
// pull-down, a search with other dates and a new appearance start over.
TEST_F(BankM6TransferFlowTest, StartOverAndContinue)
{
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(flow->list()->startDateField()->text(), today);
    EXPECT_EQ(flow->list()->endDateField()->text(), today);
    EXPECT_FALSE(flow->list()->noDataView()->isVisibleTo(flow));
    EXPECT_EQ(bank.count(QStringLiteral("m_transfer_fundsflow_query")), 0);
    bank.script(QStringLiteral("m_transfer_fundsflow_query"), {flowPage(45, 20), flowPage(25, 20), flowPage(5, 5), flowPage(45, 20)});

    ASSERT_TRUE(flow->searchBtnClicked());
    awaitRows(20);
    EXPECT_TRUE(bank.documents(QStringLiteral("m_transfer_fundsflow_query"))
                    .last()
                    .contains(QStringLiteral("<U>T0101</U><SD>%1</SD><ED>%1</ED><ION>0</ION><RC>20</RC><SI>7731</SI>")
                                  .arg(today)));
    ASSERT_TRUE(flow->searchBtnClicked());
    awaitRows(40);
    EXPECT_EQ(sentMarker(), QStringLiteral("26"));
    ASSERT_TRUE(flow->footerRereshing());
    awaitRows(45);
    EXPECT_EQ(sentMarker(), QStringLiteral("6"));
    EXPECT_EQ(flow->list()->rows().last().value(QStringLiteral("TransferFlowStatus")).toString(), QStringLiteral("成功"));

    ASSERT_TRUE(flow->headerRereshing());
    awaitRows(20);
    EXPECT_EQ(sentMarker(), QStringLiteral("0"));

    bank.script(QStringLiteral("m_transfer_fundsflow_query"), {flowPage(45, 20)});
    flow->list()->startDateField()->setText(QStringLiteral("2025-12-01"));
    ASSERT_TRUE(flow->searchBtnClicked());
    ASSERT_TRUE(pumpUntil([&] { return sentMarker() == QStringLiteral("0") &&
                                       bank.element(QStringLiteral("m_transfer_fundsflow_query"), QStringLiteral("SD")) ==
                                           QStringLiteral("2025-12-01"); }));
    awaitRows(20);

    // Away and back: the tab appears again.
    nav->pushViewController(new ViewController, false);
    settle();
    nav->popViewController(false);
    settle();
    const int before = bank.count(QStringLiteral("m_transfer_fundsflow_query"));
    EXPECT_EQ(before, 5);
    ASSERT_TRUE(flow->searchBtnClicked());
    ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("m_transfer_fundsflow_query")) == before + 1; }));
    EXPECT_EQ(sentMarker(), QStringLiteral("0"));
}

// A start-over reply without rows empties the list and shows the empty view; a start
// after the end is refused with its text and sends nothing.
TEST_F(BankM6TransferFlowTest, EmptyViewAndDateOrder)
{
    bank.script(QStringLiteral("m_transfer_fundsflow_query"),
                {flowPage(3, 3), QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>")});
    ASSERT_TRUE(flow->searchBtnClicked());
    awaitRows(3);
    ASSERT_TRUE(flow->headerRereshing());
    awaitRows(0);
    EXPECT_TRUE(flow->list()->noDataView()->isVisibleTo(flow));
    flow->list()->startDateField()->setText(QStringLiteral("2027-01-02"));
    flow->list()->endDateField()->setText(QStringLiteral("2027-01-01"));
    EXPECT_FALSE(flow->searchBtnClicked());
    EXPECT_EQ(infoFrameText(flow), QStringLiteral("开始日期不能晚于结束日期"));
    EXPECT_EQ(bank.count(QStringLiteral("m_transfer_fundsflow_query")), 2);
}
