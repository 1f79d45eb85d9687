// The in/out funds frame of key 0 and its tabs: funds in, funds out and the bank page.
#include "BankM6/BankM6_InFundOstravelkinVC.h"
#include "BankM6/BankM6_InOutFundMainVC.h"
#include "BankM6/BankM6_OutFundVC.h"
#include "BankM6/YR_BankFundM6Interface.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "TradeKit/ConfirmationSession.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/WebPage.h"
#include "BankM6ScreenFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QString regestRows(const QStringList& accounts)
{
    QString rows;
    for (const QString& a : accounts) rows += QStringLiteral("<REC><BI>02500</BI><PB>Y</PB><RAN>%1</RAN></REC>").arg(a);
    return QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>1</UT><IR>1</IR></RESULT>"
                          "<RESULTLIST>%1</RESULTLIST>")
        .arg(rows);
}

QString poolAmount(const char* pool, const char* amount)
{
    return QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE>ok</MESSAGE></RESULT><RESULTLIST><REC><FPID>%1</FPID>"
                          "<OF>%2</OF><TF>0</TF></REC></RESULTLIST>")
        .arg(QString::fromLatin1(pool), QString::fromLatin1(amount));
}

class BankM6InOutTest : public BankM6ScreenTest {
protected:
    void SetUp() override
    {
        BankM6ScreenTest::SetUp();
        YR_BankFundM6Interface::registerScreens();
        WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
        bank.script(QStringLiteral("regest_info_query"), {regestRows({QStringLiteral("6222020000012345")})});
    }
    void TearDown() override
    {
        BankM6ScreenTest::TearDown();
        WebPage::setFactory({});
        ModuleRegistry::reset();
    }
};

// The colour a trader sees at the middle of a child of the title bar.
QColor seenOnBar(TitleTabBar* bar, const QWidget* child)
{
    const QImage picture = bar->grab().toImage();
    return picture.pixelColor(child->mapTo(bar, child->rect().center()));
}

} // namespace

// The tabs are made and loaded with the frame; after it appears only the shown one is in
// view; switching moves the same screen objects, and each refreshes as it appears again.
TEST_F(BankM6InOutTest, FrameKeepsItsTabScreens)
{
    auto* frame = push(new BankM6_InOutFundMainTraderVC);
    ASSERT_EQ(frame->pageCount(), 3);
    QList<ViewController*> pages;
    for (int i = 0; i < 3; ++i) {
        pages << frame->pageController(i);
        ASSERT_TRUE(pages.last());
        EXPECT_TRUE(pages.last()->isViewLoaded()) << i;
    }
    EXPECT_TRUE(qobject_cast<BankM6_InFundOstravelkinVC*>(pages[0]));
    EXPECT_TRUE(qobject_cast<BankM6_OutFundVC*>(pages[1]));
    EXPECT_STREQ(pages[2]->metaObject()->className(), "qorv::BankM6_FlowQueryVC");
    EXPECT_EQ(frame->titleLabel(0)->text(), QStringLiteral("入金"));
    EXPECT_EQ(frame->titleLabel(2)->text(), QStringLiteral("流水查询"));
    const auto shown = [&] {
        QList<int> out;
        for (int i = 0; i < 3; ++i)
            if (pages[i]->isVisible()) out << i;
        return out;
    };
    EXPECT_EQ(shown(), QList<int>{0});
    ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("regest_info_query")) == 1; }));
    EXPECT_EQ(frame->titleBottomLineView()->geometry(), QRect(10, 37, 110, 2));

    frame->buttonTitleClicked(2);
    settle();
    EXPECT_EQ(shown(), QList<int>{2});
    EXPECT_EQ(frame->titleBottomLineView()->geometry(), QRect(270, 37, 110, 2));
    frame->buttonTitleClicked(1);
    settle();
    EXPECT_EQ(frame->titleBottomLineView()->geometry(), QRect(140, 37, 110, 2));
    auto* fundsIn = qobject_cast<BankM6_InFundOstravelkinVC*>(pages[0]);
    ASSERT_TRUE(pumpUntil([&] { return !fundsIn->isAskingReceiptAccount(); }));
    const int askedBefore = bank.count(QStringLiteral("regest_info_query"));
    frame->buttonTitleClicked(0);
    settle();
    EXPECT_EQ(shown(), QList<int>{0});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frame->pageController(i), pages[i]) << i;
    // Funds in asked again as it came back into view.
    EXPECT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("regest_info_query")) == askedBefore + 1; }));
}

// The bank page's address: BANKURL without its line breaks, deciphered, with the INFO rows
// as parameters; with no rows it ends in "?"; what is no web address gives none.
TEST(BankM6PageAddress, FromTheReply)
{
    const QString cipher = QStringLiteral("be5tcsM73gVKMuOxI1usX2haqIB6\nIHT7Y36ajcQXA9b7gndIdC/8JQ==\n");
    EXPECT_EQ(bankM6PageAddressOf(cipher, {{QStringLiteral("orderNo"), QStringLiteral("88")},
                                           {QStringLiteral("sign"), QStringLiteral("ab")}}),
              QStringLiteral("https://bank.example.cn/ebank/out.jsp?orderNo=88&sign=ab"));
    EXPECT_EQ(bankM6PageAddressOf(cipher, {}), QStringLiteral("https://bank.example.cn/ebank/out.jsp?"));
    EXPECT_TRUE(bankM6PageAddressOf(QStringLiteral("7VJ2wdr5Jcpt5aYjPlJu8Lf+Wg6T5p9i"), {}).isNull());   // ftp://
    EXPECT_TRUE(bankM6PageAddressOf(QString(), {}).isNull());
    EXPECT_TRUE(bankM6PageAddressOf(QStringLiteral(""), {}).isNull());
    EXPECT_TRUE(bankM6PageAddressOf(QStringLiteral("not a cipher"), {}).isNull());
}

// Funds in asks at every appearance and shows the first row's receipt account.
TEST_F(BankM6InOutTest, FundsInShowsTheFirstReceiptAccount)
{
    bank.script(QStringLiteral("regest_info_query"),
                {regestRows({QStringLiteral("6222020000012345"), QStringLiteral("6222029999999999")}),
                 regestRows({QStringLiteral("6222020000077777")})});
    auto* screen = push(new BankM6_InFundOstravelkinVC);
    ASSERT_TRUE(pumpUntil([&] { return !screen->receiptAccountL.isNull(); }));
    EXPECT_EQ(screen->accountLab->text(), QStringLiteral("6222020000012345"));
    EXPECT_EQ(bank.element(QStringLiteral("regest_info_query"), QStringLiteral("U")), QStringLiteral("T0101"));
    EXPECT_EQ(bank.element(QStringLiteral("regest_info_query"), QStringLiteral("SI")), QStringLiteral("7731"));

    screen->accountCopyClick();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("6222020000012345"));
    ASSERT_EQ(AlertController::presentedAlerts().size(), 1);
    AlertController* notice = AlertController::topAlert();
    EXPECT_EQ(notice->title(), QStringLiteral("提示"));
    EXPECT_EQ(notice->message(), QStringLiteral("已复制到内存"));
    EXPECT_EQ(notice->displayedActionTitles(), QStringList{QStringLiteral("确定")});
    notice->pressAction(0);
    settle();

    // Covered and shown again: a second request, whose reply wins.
    push(new ViewController);
    nav->popViewController(false);
    ASSERT_TRUE(pumpUntil([&] { return screen->receiptAccountL == QStringLiteral("6222020000077777"); }));
    EXPECT_EQ(bank.count(QStringLiteral("regest_info_query")), 2);
}

// The ask is a quiet query: no indicator covers the tab, and a showing while an earlier ask
// is still out asks again; the newest ask's reply is the one shown.
TEST_F(BankM6InOutTest, FundsInAsksAgainWhileAnEarlierAskIsOut)
{
    bank.script(QStringLiteral("regest_info_query"), {regestRows({QStringLiteral("6222020000022222")})});
    bank.hold(QStringLiteral("name='regest_info_query'"));
    auto* screen = push(new BankM6_InFundOstravelkinVC);
    ASSERT_TRUE(pumpUntil([&] { return bank.heldCount() == 1; }));
    EXPECT_FALSE(screen->isActivityIndicatorShown());
    push(new ViewController);
    nav->popViewController(false);
    ASSERT_TRUE(pumpUntil([&] { return bank.heldCount() == 2; }));
    EXPECT_FALSE(screen->isActivityIndicatorShown());
    bank.release();
    ASSERT_TRUE(pumpUntil([&] { return !screen->isAskingReceiptAccount(); }));
    EXPECT_EQ(screen->accountLab->text(), QStringLiteral("6222020000022222"));
}

// The payee's name and the receipt account are copied into a bank's form by hand: both show
// whole at the phone's width.
TEST_F(BankM6InOutTest, PayeeAndAccountShowWhole)
{
    bank.script(QStringLiteral("regest_info_query"), {regestRows({QStringLiteral("62220200000123456789")})});
    auto* screen = push(new BankM6_InFundOstravelkinVC);
    ASSERT_TRUE(pumpUntil([&] { return !screen->receiptAccountL.isNull(); }));
    for (Label* value : {screen->nameLab, screen->accountLab}) {
        SCOPED_TRACE(value->text().toStdString());
        EXPECT_LE(QFontMetricsF(value->effectiveFont()).horizontalAdvance(value->text()), value->width());
    }
}

// A reply without rows keeps the labels, and the account button copies nothing; the name
// copies before any reply has come.
TEST_F(BankM6InOutTest, FundsInWithoutRows)
{
    bank.hold(QStringLiteral("regest_info_query"));
    auto* screen = push(new BankM6_InFundOstravelkinVC);
    const QString placeholder = screen->accountLab->text();
    QApplication::clipboard()->setText(QStringLiteral("before"));
    screen->nameCopyClick();
    EXPECT_EQ(QApplication::clipboard()->text(), screen->nameLab->text());
    EXPECT_FALSE(screen->nameLab->text().isEmpty());
    ASSERT_EQ(messagesShown(), QStringList{QStringLiteral("已复制到内存")});
    AlertController::dismissPresentedAlerts();
    settle();

    bank.script(QStringLiteral("regest_info_query"), {regestRows({})});
    bank.release();
    ASSERT_TRUE(pumpUntil([&] { return !screen->isAskingReceiptAccount(); }));
    settle();
    EXPECT_EQ(screen->accountLab->text(), placeholder);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    screen->accountCopyClick();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
}

namespace {

class BankM6OutFundTest : public BankM6InOutTest, protected BankM6FormDriver<BankM6_OutFundVC> {
protected:
    void SetUp() override
    {
        BankM6InOutTest::SetUp();
        bank.script(QStringLiteral("fundspool_fundinfo_query"), {poolAmount("11", "100.00")});
        bank.script(QStringLiteral("fee_query"),
                    {QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE>ok</MESSAGE><FEE>1.5</FEE></RESULT>")});
        screen = push(new BankM6_OutFundVC);
    }
    // A bank and the first pool chosen, the pool's amount answered.
    void choose(const char* bankID)
    {
        screen->chooseBank(bankRow(bankID));
        screen->choosePool(1);
        ASSERT_TRUE(pumpUntil([&] { return !screen->ableMoneyLabel->text().isEmpty(); }));
    }

};

} // namespace

// The banks that take withdrawals and are signed, after the placeholder; the pools after
// theirs.
TEST_F(BankM6OutFundTest, ListsOfTheForm)
{
    QStringList banks;
    for (const auto& b : screen->bankRows()) banks << b.bankName;
    EXPECT_EQ(banks, (QStringList{"请选择银行", "演示结算银行", "提示出金银行", "双密码银行"}));
    QStringList pools;
    for (const auto& p : screen->poolRows()) pools << p.poolName;
    EXPECT_EQ(pools, (QStringList{"请选择资金池", "挂牌交易资金池", "现货资金池"}));
    EXPECT_EQ(screen->selectBankTF->text(), QStringLiteral("请选择银行"));

    // The tip bank shows its tip and its own password name with the transfer hours; another
    // bank or a reset hides them.
    screen->chooseBank(bankRow("14900"));
    EXPECT_TRUE(screen->shanghaiBankTipView->isVisible());
    EXPECT_EQ(screen->bankLabel->text(), QStringLiteral("查询密码"));
    EXPECT_EQ(screen->availableTimeLabel->text(), QStringLiteral("出金时间为0900-1530"));
    EXPECT_FALSE(screen->fundPasswordTF->isVisible());
    EXPECT_TRUE(screen->bankPasswordTF->isVisible());
    screen->chooseBank(bankRow("02500"));
    EXPECT_FALSE(screen->shanghaiBankTipView->isVisible());
    EXPECT_EQ(screen->bankLabel->text(), QStringLiteral("银行密码"));
    EXPECT_TRUE(screen->fundPasswordTF->isVisible());
    EXPECT_FALSE(screen->bankPasswordTF->isVisible());
    screen->chooseBank(bankRow("14900"));
    screen->resetForm();
    EXPECT_FALSE(screen->shanghaiBankTipView->isVisible());
    EXPECT_EQ(screen->selectBankTF->text(), QStringLiteral("请选择银行"));
}

// Each field of the form is what a tap on it reaches: the pool row's background lies under
// its field, else the pool could never be picked by hand.
TEST_F(BankM6OutFundTest, ATapOnAFieldReachesIt)
{
    screen->chooseBank(bankRow("02500"));
    settle();
    for (TextField* field : {screen->selectBankTF, screen->selectSystemTF, screen->moneyTF, screen->fundPasswordTF}) {
        SCOPED_TRACE(field->objectName().toStdString());
        ASSERT_TRUE(field->isVisible());
        EXPECT_EQ(screen->childAt(field->geometry().center()), field);
    }
}

// The fields stand still while the trader works down the form: choosing a pool (which
// shows its withdrawable amount), another pool or the placeholder again moves neither the
// amount nor the passwords nor the buttons, so a click aimed at the fund password never
// lands in the amount. The amount's line is kept from the start. Choosing a pool pushed
// the rows 45 points down.
TEST_F(BankM6OutFundTest, ChoosingAPoolMovesNoField)
{
    screen->chooseBank(bankRow("02500"));
    settle();
    const QList<QWidget*> fields{screen->moneyTF, screen->fundPasswordTF, screen->resetBtn, screen->submitBtn};
    const auto places = [&] {
        QList<QRect> out;
        for (QWidget* w : fields) out << QRect(w->mapTo(screen, QPoint(0, 0)), w->size());
        return out;
    };
    const QList<QRect> before = places();
    for (int pool : {1, 2, 0}) {
        SCOPED_TRACE(pool);
        const int asked = bank.count(QStringLiteral("fundspool_fundinfo_query"));
        screen->choosePool(pool);
        if (pool > 0) {
            ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("fundspool_fundinfo_query")) == asked + 1; }));
        }
        settle();
        EXPECT_EQ(places(), before);
        EXPECT_EQ(screen->ableMoneyLabel->isVisible(), pool > 0);
        // The amount's line lies between the pool and the amount, clear of both.
        const QRect line(screen->ableMoneyLabel->mapTo(screen, QPoint(0, 0)), screen->ableMoneyLabel->size());
        EXPECT_LE(line.bottom(), before.at(0).top());
        EXPECT_GE(line.top(), screen->selectSystemTF->mapTo(screen, QPoint(0, screen->selectSystemTF->height())).y());
    }
    // A click on the fund password reaches the fund password after the pool was chosen.
    screen->choosePool(1);
    settle();
    EXPECT_EQ(screen->childAt(screen->fundPasswordTF->geometry().center()), screen->fundPasswordTF);
}

// The buttons stand still while the trader picks a bank: each bank's password rows show in
// room kept above them from the start. Choosing the first bank pushed them 60 points down.
TEST_F(BankM6OutFundTest, ChoosingABankMovesNoButton)
{
    settle();
    const auto places = [&] {
        return QList<QRect>{QRect(screen->resetBtn->mapTo(screen, QPoint(0, 0)), screen->resetBtn->size()),
                            QRect(screen->submitBtn->mapTo(screen, QPoint(0, 0)), screen->submitBtn->size())};
    };
    const QList<QRect> opened = places();
    for (const char* id : {"02500", "14900", "30100", ""}) {
        SCOPED_TRACE(id);
        screen->chooseBank(*id ? bankRow(id) : 0);
        settle();
        EXPECT_EQ(places(), opened);
        for (TextField* password : {screen->fundPasswordTF, screen->bankPasswordTF}) {
            if (!password->isVisible()) continue;
            EXPECT_LT(password->mapTo(screen, QPoint(0, password->height())).y(), opened.at(0).top())
                << "above the buttons";
            EXPECT_EQ(screen->childAt(password->geometry().center()), password);
        }
    }
}

// The checks in order; the first failing one shows in the info frame and nothing goes out.
TEST_F(BankM6OutFundTest, ValidationOrder)
{
    const struct {
        const char* name;
        const char* bankID;   // nullptr: none chosen
        bool pool;
        bool answered;        // the pool's amount (100.00) has come
        const char *amount, *fund, *bankPassword;
        const char* key;      // nullptr: passes
    } rows[] = {
        {"nothing chosen", nullptr, false, false, "1", "1", "123456", "pleaseSelectBank"},
        {"no pool", "02500", false, false, "1", "1", "", "pleaseSelectFundsPool"},
        {"no amount", "02500", true, true, "", "1", "", "pleaseInputOutFund"},
        {"a zero amount", "02500", true, true, "0.00", "1", "", "inputOutFundShouldMoreThan0"},
        {"before the amount is answered", "02500", true, false, "1", "1", "", "outFundMoreThanAvailableFundError"},
        {"above the amount", "02500", true, true, "100.01", "1", "", "outFundMoreThanAvailableFundError"},
        {"equal to the amount", "02500", true, true, "100", "1", "", nullptr},
        {"no fund password", "02500", true, true, "100", "", "", "money_fundspassword_error"},
        {"a bank password not asked", "02500", true, true, "1", "1", "", nullptr},
        {"no bank password", "30100", true, true, "1", "1", "", "money_bankpassword_error"},
        {"a bank password of five", "30100", true, true, "1", "1", "12345", "bankPasswordNot6DigitError"},
        {"a fund password not asked", "14900", true, true, "1", "", "123456", nullptr},
    };
    bank.hold(QStringLiteral("<FPID>11</FPID>"));
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        screen->resetForm();
        if (r.bankID) screen->chooseBank(bankRow(r.bankID));
        if (r.pool) {
            if (r.answered) bank.release();
            else bank.hold(QStringLiteral("<FPID>11</FPID>"));
            screen->choosePool(1);
            if (r.answered) { ASSERT_TRUE(pumpUntil([&] { return screen->ableMoneyLabel->text() == QLatin1String("100.00"); })); }
        }
        fill(r.amount, r.fund, r.bankPassword);
        const QStringList keys = screen->formErrorKeys();
        if (r.key) {
            ASSERT_FALSE(keys.isEmpty());
            EXPECT_EQ(keys.first(), QString::fromLatin1(r.key));
        } else {
            EXPECT_TRUE(keys.isEmpty()) << keys.join(u',').toStdString();
        }
    }
    bank.release();

    // The first failure is what the trader sees, and nothing is asked.
    screen->resetForm();
    screen->submitBtnClicked();
    EXPECT_EQ(infoFrameText(screen), QStringLiteral("请选择银行"));
    settle();
    EXPECT_EQ(bank.count(QStringLiteral("fee_query")), 0);
}

// A pool's amount that does not read shows "--" and allows no withdrawal: no amount is
// checked against one made up.
TEST_F(BankM6OutFundTest, AnAmountThatDoesNotReadAllowsNoWithdrawal)
{
    const struct {
        const char* amount;
        const char* shown;
        const char* typed;
        bool refused;
    } cases[] = {{"100.00", "100.00", "100", false}, {"abc", "--", "1", true}, {"NaN", "--", "1", true},
                 {"1e400", "--", "1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        bank.script(QStringLiteral("fundspool_fundinfo_query"), {poolAmount("11", c.amount)});
        screen->resetForm();
        screen->chooseBank(bankRow("02500"));
        screen->choosePool(1);
        ASSERT_TRUE(pumpUntil([&] { return screen->ableMoneyLabel->text() == QString::fromUtf8(c.shown); }));
        fill(c.typed, "1", "");
        const QStringList keys = screen->formErrorKeys();
        EXPECT_EQ(keys.contains(QStringLiteral("outFundMoreThanAvailableFundError")), c.refused) << keys.join(u',').toStdString();
    }
}

// A pool's amount shows only from a reply of one row for the pool chosen now: a late reply
// for the earlier pool is dropped, and a reply of two rows shows nothing.
TEST_F(BankM6OutFundTest, AmountOfAnEarlierPoolIsDropped)
{
    // Answers go in the order requests go ahead: the held one for pool 11 comes second.
    bank.script(QStringLiteral("fundspool_fundinfo_query"), {poolAmount("99", "50.00"), poolAmount("11", "100.00")});
    screen->chooseBank(bankRow("02500"));
    bank.hold(QStringLiteral("<FPID>11</FPID>"));
    screen->choosePool(1);
    ASSERT_TRUE(pumpUntil([&] { return bank.heldCount() == 1; }));
    EXPECT_TRUE(screen->ableMoneyLabel->isVisible());
    screen->choosePool(2);
    ASSERT_TRUE(pumpUntil([&] { return screen->ableMoneyLabel->text() == QLatin1String("50.00"); }));
    bank.release();
    ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("fundspool_fundinfo_query")) == 2; }));
    pumpFor(200);
    settle();
    EXPECT_EQ(screen->ableMoneyLabel->text(), QStringLiteral("50.00"));
    EXPECT_EQ(bank.element(QStringLiteral("fundspool_fundinfo_query"), QStringLiteral("IQA"), 0), QStringLiteral("0"));
    EXPECT_TRUE(bank.element(QStringLiteral("fundspool_fundinfo_query"), QStringLiteral("FP"), 0).isNull());

    bank.script(QStringLiteral("fundspool_fundinfo_query"),
                {QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                                "<REC><FPID>11</FPID><OF>7.00</OF></REC><REC><FPID>11</FPID><OF>8.00</OF></REC>"
                                "</RESULTLIST>")});
    screen->choosePool(1);
    ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("fundspool_fundinfo_query")) == 3; }));
    pumpFor(200);
    settle();
    EXPECT_EQ(screen->ableMoneyLabel->text(), QString());
}

// A withdrawal the server took but whose answer was lost: the trader reads that its
// outcome is unknown, never the transport's "try again later"; the amount and both
// passwords are gone, so a second tap sends nothing; the pool's withdrawable amount is
// asked again and the module's balance and flow screens hear that money may have moved.
TEST_F(BankM6OutFundTest, WithdrawalOfUnknownOutcome)
{
    MoneyMovedCount moved;
    bank.cut(QStringLiteral("out_funds"));
    choose("30100");
    fill("50", "111111", "654321");
    const int asked = bank.count(QStringLiteral("fundspool_fundinfo_query"));
    submitAndConfirm();
    const QStringList shown = alertsOnceUnlocked(screen);
    EXPECT_EQ(shown, QStringList{screen->text(QStringLiteral("requestOutcomeUnknown"))});
    EXPECT_NE(shown.value(0), QStringLiteral("网络繁忙，请您稍后再试"));
    EXPECT_EQ(bank.count(QStringLiteral("out_funds")), 1);
    EXPECT_EQ(screen->moneyTF->text(), QString());
    EXPECT_EQ(screen->fundPasswordTF->text(), QString());
    EXPECT_EQ(screen->bankPasswordTF->text(), QString());
    EXPECT_EQ(moved.count, 1);
    ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("fundspool_fundinfo_query")) == asked + 1; }));
    ASSERT_TRUE(pumpUntil([&] { return screen->ableMoneyLabel->text() == QLatin1String("100.00"); }));

    AlertController::dismissPresentedAlerts();
    screen->submitBtnClicked();
    settle();
    EXPECT_EQ(infoFrameText(screen), screen->text(QStringLiteral("pleaseInputOutFund")));
    EXPECT_EQ(bank.count(QStringLiteral("fee_query")), 1);
    EXPECT_EQ(bank.count(QStringLiteral("out_funds")), 1);
}

// A withdrawal that never reached the server is a plain failure: the transport's text,
// the form as it was, nothing announced.
TEST_F(BankM6OutFundTest, WithdrawalThatNeverWentOutKeepsTheForm)
{
    MoneyMovedCount moved;
    choose("30100");
    fill("50", "111111", "654321");
    const BankM6_OutFundVC::Withdrawal withdrawal = screen->withdrawalOfForm();
    moveToADeadServer();
    ASSERT_TRUE(screen->queryOutMoney(withdrawal));
    const QStringList shown = alertsOnceUnlocked(screen);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_NE(shown.first(), screen->text(QStringLiteral("requestOutcomeUnknown")));
    EXPECT_EQ(screen->moneyTF->text(), QStringLiteral("50"));
    EXPECT_EQ(screen->fundPasswordTF->text(), QStringLiteral("111111"));
    EXPECT_EQ(screen->bankPasswordTF->text(), QStringLiteral("654321"));
    EXPECT_EQ(moved.count, 0);
}

// Submitting asks the fee of the amount as typed, confirms it in four lines, and sends the
// withdrawal with both passwords enciphered (the bank password that is not asked too);
// a reply with a bank page opens it under the bank's name and keeps the form.
TEST_F(BankM6OutFundTest, FeeConfirmationThenTheBankPage)
{
    bank.script(QStringLiteral("out_funds"),
                {QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE>请到银行页面完成出金</MESSAGE>"
                                "<BANKURL>be5tcsM73gVKMuOxI1usX2haqIB6\nIHT7Y36ajcQXA9b7gndIdC/8JQ==</BANKURL>"
                                "<INFOLIST><INFO><K>orderNo</K><V>88</V></INFO><INFO><K>sign</K><V>ab</V></INFO>"
                                "</INFOLIST></RESULT>")});
    bank.script(QStringLiteral("fundspool_fundinfo_query"), {poolAmount("11", "500.00")});
    choose("02500");
    fill("100.5", "111111", "");
    screen->submitBtnClicked();
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(bank.element(QStringLiteral("fee_query"), QStringLiteral("OIT")), QStringLiteral("1"));
    EXPECT_EQ(bank.element(QStringLiteral("fee_query"), QStringLiteral("OIM")), QStringLiteral("100.5"));
    EXPECT_EQ(bank.element(QStringLiteral("fee_query"), QStringLiteral("BI")), QStringLiteral("02500"));
    AlertController* confirmation = AlertController::topAlert();
    EXPECT_EQ(confirmation->message(), QStringLiteral("转账银行：演示结算银行\n转出系统：挂牌交易资金池\n"
                                                      "出金金额：100.50\n手续费：1.5"));
    EXPECT_EQ(confirmation->displayedActionTitles(), (QStringList{"确定", "取消"}));
    EXPECT_EQ(bank.count(QStringLiteral("out_funds")), 0);
    confirmation->pressAction(0);

    ASSERT_TRUE(pumpUntil([&] { return nav->topViewController() != screen; }));
    const QStringList sent = bank.documents(QStringLiteral("out_funds"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].contains(QStringLiteral("<REQ name='out_funds'><U>T0101</U><BI>02500</BI><FPI>11</FPI>"
                                                "<OM>100.5</OM><FP>kIhylYS1HjY=</FP><BP>/xzeYCwz4ig=</BP>"
                                                "<SI>7731</SI></REQ>")))
        << sent[0].toStdString();
    auto* page = qobject_cast<BankM6_InOutWebVC*>(nav->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->bankName, QStringLiteral("演示结算银行"));
    EXPECT_EQ(page->bankWebURL, QStringLiteral("https://bank.example.cn/ebank/out.jsp?orderNo=88&sign=ab"));
    auto* web = qobject_cast<FakeWebPage*>(page->webView());
    ASSERT_TRUE(web);
    EXPECT_EQ(web->loadedUrls(), QList<QUrl>{QUrl(page->bankWebURL)});
    EXPECT_EQ(screen->moneyTF->text(), QStringLiteral("100.5"));
    EXPECT_EQ(screen->selectBankTF->text(), QStringLiteral("演示结算银行"));
}

// A reply without a bank page shows the server's message; its button clears the form.
// Cancelling the fee sends nothing; confirming sends what the fee was asked for.
TEST_F(BankM6OutFundTest, MessageThenTheFormIsCleared)
{
    bank.script(QStringLiteral("out_funds"),
                {QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE>出金成功</MESSAGE></RESULT>")});
    choose("02500");
    fill("10", "111111", "");
    screen->submitBtnClicked();
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    AlertController::topAlert()->pressAction(1);
    settle();
    EXPECT_EQ(bank.count(QStringLiteral("out_funds")), 0);
    EXPECT_EQ(screen->moneyTF->text(), QStringLiteral("10"));

    // What was confirmed goes, though the amount changes while the confirmation is up.
    screen->submitBtnClicked();
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    screen->moneyTF->setText(QStringLiteral("3"));
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([] {
        return AlertController::topAlert() && AlertController::topAlert()->message() == QStringLiteral("出金成功");
    }));
    EXPECT_EQ(bank.element(QStringLiteral("out_funds"), QStringLiteral("OM")), QStringLiteral("10"));
    screen->moneyTF->setText(QStringLiteral("10"));
    EXPECT_EQ(screen->moneyTF->text(), QStringLiteral("10"));
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return screen->moneyTF->text().isEmpty(); }));
    EXPECT_EQ(screen->selectBankTF->text(), QStringLiteral("请选择银行"));
    EXPECT_EQ(screen->selectSystemTF->text(), QStringLiteral("请选择资金池"));
    EXPECT_TRUE(screen->fundPasswordTF->text().isEmpty());
    EXPECT_EQ(nav->topViewController(), screen);
}

// A success is told in the server's words, or in the module's own when the reply has none;
// either way its button clears the form, so that no second tap sends the withdrawal again.
TEST_F(BankM6OutFundTest, ASuccessWithoutWordsIsToldInTheModulesOwn)
{
    const struct {
        const char* name;
        const char* result;
        QString told;
    } rows[] = {
        {"the server's words", "<RESULT><RETCODE>0</RETCODE><MESSAGE>已受理</MESSAGE></RESULT>", QStringLiteral("已受理")},
        {"an empty message", "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>", QStringLiteral("出金成功")},
        {"a message of spaces", "<RESULT><RETCODE>0</RETCODE><MESSAGE>  </MESSAGE></RESULT>", QStringLiteral("出金成功")},
        {"no message at all", "<RESULT><RETCODE>0</RETCODE></RESULT>", QStringLiteral("出金成功")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        bank.script(QStringLiteral("out_funds"), {QString::fromUtf8(row.result)});
        const int sentBefore = bank.count(QStringLiteral("out_funds"));
        choose("02500");
        fill("10", "111111", "");
        screen->submitBtnClicked();
        ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
        AlertController::topAlert()->pressAction(0);
        ASSERT_TRUE(pumpUntil([&] {
            return AlertController::topAlert() && AlertController::topAlert()->message() == row.told;
        }));
        EXPECT_EQ(bank.count(QStringLiteral("out_funds")), sentBefore + 1);
        AlertController::topAlert()->pressAction(0);
        ASSERT_TRUE(pumpUntil([&] { return screen->moneyTF->text().isEmpty(); }));
        EXPECT_TRUE(screen->fundPasswordTF->text().isEmpty());
        settle();
        EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
    }
}

// The form stays locked while the withdrawal is out, though an amount reply comes in
// between; a second submit then sends nothing.
TEST_F(BankM6OutFundTest, AmountReplyLeavesTheWithdrawalLocked)
{
    bank.script(QStringLiteral("out_funds"),
                {QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE>出金成功</MESSAGE></RESULT>")});
    choose("02500");
    fill("10", "111111", "");
    bank.hold(QStringLiteral("name='out_funds'"));
    submitAndConfirm();
    ASSERT_TRUE(pumpUntil([&] { return bank.heldCount() == 1; }));
    EXPECT_TRUE(screen->requestLock().isLocked());
    EXPECT_TRUE(screen->isActivityIndicatorShown());

    const int asked = bank.count(QStringLiteral("fundspool_fundinfo_query"));
    ASSERT_TRUE(screen->availableOutMoneyQuery());
    ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("fundspool_fundinfo_query")) == asked + 1; }));
    pumpFor(200);
    settle();
    EXPECT_TRUE(screen->requestLock().isLocked());
    EXPECT_TRUE(screen->isActivityIndicatorShown());
    EXPECT_FALSE(screen->feeQuery());

    bank.release();
    ASSERT_TRUE(pumpUntil([&] { return !screen->requestLock().isLocked(); }));
    EXPECT_FALSE(screen->isActivityIndicatorShown());
    EXPECT_EQ(bank.count(QStringLiteral("out_funds")), 1);
    EXPECT_EQ(bank.count(QStringLiteral("fee_query")), 1);
}

// A re-logon code ends the session through trade management, without an alert; any other
// refusal shows its message and keeps the form.
TEST_F(BankM6OutFundTest, RefusalsOfTheWithdrawal)
{
    bank.script(QStringLiteral("out_funds"),
                {QStringLiteral("<RESULT><RETCODE>-55</RETCODE><MESSAGE>银行余额不足</MESSAGE></RESULT>"),
                 QStringLiteral("<RESULT><RETCODE>-301100000101</RETCODE><MESSAGE>会话已失效</MESSAGE></RESULT>")});
    choose("02500");
    fill("10", "111111", "");
    submitAndConfirm();
    ASSERT_TRUE(pumpUntil([] { return messagesShown() == QStringList{QStringLiteral("银行余额不足")}; }));
    EXPECT_EQ(screen->moneyTF->text(), QStringLiteral("10"));
    AlertController::dismissPresentedAlerts();
    settle();

    submitAndConfirm();
    ASSERT_TRUE(pumpUntil([&] { return host.received() == QStringList{QStringLiteral("会话已失效")}; }));
    settle();
    EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
    EXPECT_FALSE(BankM6_MemoryData::existing());
}

// The tabs wear the bank's own colours: the chosen title and its underline red 233, 50, 51,
// the others black, the lines between titles grey 203, 204, 204.
TEST_F(BankM6InOutTest, FrameTabColours)
{
    auto* frame = push(new BankM6_InOutFundMainTraderVC);
    frame->buttonTitleClicked(1);
    settle();
    TitleTabBar* bar = frame->titleBar();
    const QColor red(233, 50, 51), grey(203, 204, 204);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frame->titleLabel(i)->textColor(), i == 1 ? red : QColor(Qt::black)) << i;
    EXPECT_EQ(seenOnBar(bar, bar->underline()), red);
    const QWidget* between = bar->button(1)->findChild<QWidget*>(QStringLiteral("separator"));
    ASSERT_TRUE(between);
    EXPECT_EQ(seenOnBar(bar, between), grey);
}

// The withdrawal's question (its fee asked) goes with the bank session it was asked in:
// ended under it (a re-logon, a log-out) it closes by itself and nothing is sent; a tap
// that races the end sends nothing and says the session has ended, rather than sending into
// a closed channel.
TEST_F(BankM6OutFundTest, TheWithdrawalQuestionGoesWithItsSession)
{
    const QString ended = ConfirmationSession::endedText(bankM6Profile().module);
    const QString closed = screen->text(QStringLiteral("bankSessionClosed"));
    const BankM6_MemoryData::BankRows banks = *BankM6_MemoryData::existing()->snapshot(BankM6_MemoryData::kBankInfoArray);
    const BankM6_MemoryData::PoolRows pools = *BankM6_MemoryData::existing()->snapshot(BankM6_MemoryData::kFundsPoolArray);
    for (const bool racing : {false, true}) {
        SCOPED_TRACE(racing ? "a tap racing the end" : "the session ends under it");
        bank.script(QStringLiteral("fundspool_fundinfo_query"), {poolAmount("11", "500.00")});
        bank.script(QStringLiteral("fee_query"),
                    {QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE>ok</MESSAGE><FEE>1.5</FEE></RESULT>")});
        choose("02500");
        fill("100.5", "111111", "");
        screen->submitBtnClicked();
        ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
        QPointer<AlertController> asked = AlertController::topAlert();
        ASSERT_TRUE(qobject_cast<SessionConfirmation*>(asked.data()));
        endSessionUnder(asked, racing, ended);
        if (HasFatalFailure()) return;
        settle();
        EXPECT_FALSE(messagesShown().contains(closed));
        EXPECT_EQ(bank.count(QStringLiteral("out_funds")), 0);
        AlertController::dismissPresentedAlerts();
        nav->popToRootViewController(false);
        settle();
        // Logged on again: a new form of the new session.
        startSession({QStringLiteral("4"), QStringLiteral("6")});
        BankM6_MemoryData::existing()->publish(BankM6_MemoryData::kBankInfoArray, banks);
        BankM6_MemoryData::existing()->publish(BankM6_MemoryData::kFundsPoolArray, pools);
        screen = push(new BankM6_OutFundVC);
    }
}
