// The contract frame of key 1: its tabs, the catalogue reload, the bank page hand-off, the
// cancel page and the main-bank page. Enciphered values in the fixtures are under the
// module key (DES-CBC, "4h2c7d5x"): "111111" is kIhylYS1HjY=, "654321" OfomoF1wdp8=,
// "6222020000012345" 6bjlaJtTNLF7/0fVHAkhf1b9PM8ngvSP, "123" wwUVJsMf+QA=, and
// "https://bank.example.cn/ebank/out.jsp" be5tcsM73gVKMuOxI1usX2haqIB6IHT7Y36ajcQXA9b7gndIdC/8JQ==.
#include "BankM6/BankM6_ContractCancelVC.h"
#include "BankM6/BankM6_ContractMainVC.h"
#include "BankM6/BankM6_ContractSetMainBankVC.h"
#include "BankM6/BankM6_FormRows.h"
#include "BankM6/YR_BankFundM6Interface.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "TradeKit/ConfirmationSession.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/WebPage.h"
#include "BankM6ScreenFixture.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// A catalogue row by its contract flags: ID, name, cancel support, ask flags of the
// cancel (fund, bank), signed state, the bank's password name.
std::shared_ptr<const BankM6_BanksInfoQueryRepRecVO> contractBank(const char* id, const char* name, const char* cancel,
                                                                 const char* askFund, const char* askBank,
                                                                 const char* registStatus, const char* passwordName = "")
{
    auto row = std::make_shared<BankM6_BanksInfoQueryRepRecVO>();
    row->bankID = QString::fromUtf8(id);
    row->bankName = QString::fromUtf8(name);
    row->isSupportDeleteRegest = QString::fromUtf8(cancel);
    row->askFundPassword_DeleteRegest = QString::fromUtf8(askFund);
    row->askBankPassword_DeleteRegest = QString::fromUtf8(askBank);
    row->registStatus = QString::fromUtf8(registStatus);
    row->bankPasswordName = QString::fromUtf8(passwordName);
    return row;
}

QString okResult(const QString& more = QString())
{
    return QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>%1</RESULT>").arg(more);
}

class BankM6ContractTest : public BankM6ScreenTest {
protected:
    void SetUp() override
    {
        BankM6ScreenTest::SetUp();
        YR_BankFundM6Interface::registerScreens();
        WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
        publishCatalogue();
        // What the sign tab asks when the frame opens on it.
        bank.script(QStringLiteral("regest_info_query"), {okResult()});
        bank.script(QStringLiteral("card_type_query"), {okResult()});
    }
    static void publishCatalogue()
    {
        BankM6_MemoryData::existing()->publish(
            BankM6_MemoryData::kBankInfoArray,
            BankM6_MemoryData::BankRows{
                contractBank("02500", "演示结算银行", "0", "0", "0", "1"),
                contractBank("10500", "双密码银行", "0", "0", "0", "1", "取款密码"),
                contractBank("14900", "不问密码银行", "0", "1", "1", "1"),
                contractBank("30100", "未签约银行", "0", "0", "0", "-1"),
                contractBank("40100", "不可解约银行", "1", "0", "0", "1"),
            });
    }
    void TearDown() override
    {
        BankM6ScreenTest::TearDown();
        WebPage::setFactory({});
        ModuleRegistry::reset();
    }
    BankM6_ContractMainVC* showFrame()
    {
        frame = push(new BankM6_ContractMainVC);
        return frame;
    }
    BankM6_ContractCancelVC* cancelPage()
    {
        frame->buttonPageTitleClicked(BankM6_ContractMainVC::CancelPage);
        settle();
        return qobject_cast<BankM6_ContractCancelVC*>(frame->contractCancelVC());
    }
    // Chooses the bank of the cancel picker by ID.
    static void pick(BankM6_ContractCancelVC* page, const QString& bankID)
    {
        for (int i = 0; i < page->unsignableBankArray().size(); ++i)
            if (page->unsignableBankArray().at(i)->bankID == bankID) return page->selectBankRow(i);
        FAIL() << bankID.toStdString();
    }
    static QStringList bankIDs(const QList<BankM6_ContractCancelVC::BankRow>& rows)
    {
        QStringList ids;
        for (const auto& r : rows) ids << r->bankID;
        return ids;
    }

    BankM6_ContractMainVC* frame = nullptr;
};

} // namespace

// The frame opens on the sign tab; a tap on the tab shown already changes nothing (the
// cancel page keeps what was typed); coming back to the cancel tab rebuilds it empty,
// while the main-bank tab is not rebuilt but asks its server each time it appears.
TEST_F(BankM6ContractTest, TabsRebuildTheirPagesWhenShownAgain)
{
    showFrame();
    EXPECT_EQ(frame->currentPageNumber(), 1);
    BankM6_ContractCancelVC* page = cancelPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->weakContractMainVC, frame);
    EXPECT_EQ(frame->currentPageNumber(), 2);
    pick(page, QStringLiteral("10500"));
    page->fundPasswordTF->setText(QStringLiteral("111111"));
    frame->buttonPageTitleClicked(BankM6_ContractMainVC::CancelPage);
    settle();
    EXPECT_EQ(page->fundPasswordTF->text(), QStringLiteral("111111"));
    EXPECT_EQ(page->selectBankTF->text(), QStringLiteral("双密码银行"));

    // Each showing asks (a busy machine may see one showing ask twice, so counts only grow).
    const auto queries = [&] { return bank.count(QStringLiteral("regest_info_query")); };
    frame->buttonPageTitleClicked(BankM6_ContractMainVC::MainBankPage);
    ASSERT_TRUE(pumpUntil([&] { return queries() >= 1; }));
    settle();
    const int firstShowing = queries();
    ViewController* mainBank = frame->setMainBankVC();
    frame->buttonPageTitleClicked(BankM6_ContractMainVC::CancelPage);
    settle();
    EXPECT_EQ(frame->contractCancelVC(), page);
    EXPECT_TRUE(page->fundPasswordTF->text().isEmpty());
    EXPECT_FALSE(page->currentSelectBankInfo());
    EXPECT_EQ(page->selectBankTF->text(), QStringLiteral("请选择银行"));
    frame->buttonPageTitleClicked(BankM6_ContractMainVC::MainBankPage);
    ASSERT_TRUE(pumpUntil([&] { return queries() > firstShowing; }));
    EXPECT_EQ(frame->setMainBankVC(), mainBank);
    EXPECT_EQ(bank.count(QStringLiteral("banks_info_query")), 0);
}

// A refused reload shows the server's message and keeps the catalogue (and the page's
// choice); a reload that lands replaces it and rebuilds every page made so far.
TEST_F(BankM6ContractTest, ReloadKeepsTheCatalogueWhenRefused)
{
    bank.script(QStringLiteral("banks_info_query"),
                {QStringLiteral("<RESULT><RETCODE>-2</RETCODE><MESSAGE>银行信息查询失败</MESSAGE></RESULT>"),
                 okResult(QStringLiteral("<TTLREC>1</TTLREC>")) +
                     QStringLiteral("<RESULTLIST><REC><BKID>14900</BKID><BKN>不问密码银行</BKN><IMD>0</IMD>"
                                    "<DIFP>1</DIFP><DIBP>1</DIBP><IR>1</IR></REC>"
                                    "<REC><BKID>10500</BKID><BKN>双密码银行</BKN><IMD>0</IMD><IR>-2</IR></REC>"
                                    "</RESULTLIST>")});
    showFrame();
    BankM6_ContractCancelVC* page = cancelPage();
    pick(page, QStringLiteral("10500"));
    ASSERT_TRUE(frame->updateDataSource());
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("银行信息查询失败"));
    EXPECT_EQ(BankM6_MemoryData::existing()->bankInfoArray()->size(), 5);
    EXPECT_EQ(page->selectBankTF->text(), QStringLiteral("双密码银行"));
    AlertController::dismissPresentedAlerts();

    ASSERT_TRUE(frame->updateDataSource());
    ASSERT_TRUE(pumpUntil([&] { return page->unsignableBankArray().size() == 2; }));
    EXPECT_EQ(bankIDs(page->unsignableBankArray()), (QStringList{"", "14900"}));
    EXPECT_EQ(BankM6_MemoryData::existing()->bankInfoArray()->size(), 2);
    EXPECT_FALSE(page->currentSelectBankInfo());
    EXPECT_EQ(bank.element(QStringLiteral("banks_info_query"), QStringLiteral("U")), QStringLiteral("T0101"));
    EXPECT_EQ(bank.element(QStringLiteral("banks_info_query"), QStringLiteral("SI")), QStringLiteral("7731"));
}

// Only signed banks that allow cancelling, never "02500"; the password rows follow the
// chosen bank's ask flags; with none chosen the first check fails.
TEST_F(BankM6ContractTest, CancelListAndRowsByFlags)
{
    showFrame();
    BankM6_ContractCancelVC* page = cancelPage();
    EXPECT_EQ(bankIDs(page->unsignableBankArray()), (QStringList{"", "10500", "14900"}));
    EXPECT_EQ(page->formFailure(), QStringLiteral("请选择银行"));

    struct Case {
        const char* bankID;
        bool fundRow, bankRow;
        const char* bankTitle;
    } cases[] = {
        {"10500", true, true, "取款密码"},
        {"14900", false, false, ""},
        {"", false, false, "银行密码"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bankID);
        pick(page, QString::fromUtf8(c.bankID));
        settle();
        EXPECT_EQ(page->fundPasswordTF->isVisibleTo(page), c.fundRow);
        EXPECT_EQ(page->bankPasswordTF->isVisibleTo(page), c.bankRow);
        EXPECT_EQ(page->bankPasswordTitleLabel->text(), QString::fromUtf8(c.bankTitle));
    }
}

// The checks in order; the bank password's emptiness names the bank's own title.
TEST_F(BankM6ContractTest, CancelValidationOrder)
{
    showFrame();
    BankM6_ContractCancelVC* page = cancelPage();
    pick(page, QStringLiteral("10500"));
    struct Case {
        const char* fund;
        const char* bankPassword;
        const char* failure;
    } cases[] = {
        {"", "", "请输入资金密码"},
        {"111111", "", "请输入取款密码"},
        {"111111", "12345", "银行密码必须为6位"},
        {"111111", "123456", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure ? c.failure : "valid");
        page->fundPasswordTF->setText(QString::fromUtf8(c.fund));
        page->bankPasswordTF->setText(QString::fromUtf8(c.bankPassword));
        EXPECT_EQ(page->formFailure(), c.failure ? QString::fromUtf8(c.failure) : QString());
    }
    // The field takes no seventh character by typing, and no lone blank.
    EXPECT_FALSE(page->bankPasswordTF->acceptsChange(QStringLiteral("123456"), 6, 0, QStringLiteral("7")));
    EXPECT_FALSE(page->fundPasswordTF->acceptsChange(QStringLiteral("1"), 1, 0, QStringLiteral(" ")));
    EXPECT_TRUE(page->bankPasswordTF->acceptsChange(QStringLiteral("123456"), 5, 1, QString()));
}

// Re-picking the chosen bank empties both passwords; a bank that asks neither is cancelled
// with U, BI and SI alone, and the success alert's confirm reloads the catalogue.
TEST_F(BankM6ContractTest, CancelWithoutPasswordsThenTheSuccessAlert)
{
    bank.script(QStringLiteral("delete_regest_bank"), {okResult()});
    bank.script(QStringLiteral("banks_info_query"), {okResult()});
    showFrame();
    BankM6_ContractCancelVC* page = cancelPage();
    pick(page, QStringLiteral("10500"));
    page->fundPasswordTF->setText(QStringLiteral("111111"));
    page->bankPasswordTF->setText(QStringLiteral("654321"));
    pick(page, QStringLiteral("10500"));
    EXPECT_TRUE(page->fundPasswordTF->text().isEmpty());
    EXPECT_TRUE(page->bankPasswordTF->text().isEmpty());

    pick(page, QStringLiteral("14900"));
    page->buttonUnsignClicked();
    ASSERT_TRUE(AlertController::topAlert());
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("确定要解约吗？"));
    EXPECT_EQ(bank.count(QStringLiteral("delete_regest_bank")), 0);
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    const QStringList sent = bank.documents(QStringLiteral("delete_regest_bank"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].contains(
        QStringLiteral("<REQ name='delete_regest_bank'><U>T0101</U><BI>14900</BI><SI>7731</SI></REQ>")))
        << sent[0].toStdString();
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("不问密码银行解约成功"));
    EXPECT_EQ(bank.count(QStringLiteral("banks_info_query")), 0);
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("banks_info_query")) == 1; }));
}

// A cancel the server took but whose answer was lost: the outcome is unknown, the
// passwords are gone, and the catalogue is asked again, so the page shows whether the
// contract is still there (and a second tap has no bank to cancel until one is chosen).
TEST_F(BankM6ContractTest, CancelOfUnknownOutcome)
{
    bank.cut(QStringLiteral("delete_regest_bank"));
    bank.script(QStringLiteral("banks_info_query"),
                {okResult(QStringLiteral("<TTLREC>1</TTLREC>")) +
                 QStringLiteral("<RESULTLIST><REC><BKID>14900</BKID><BKN>不问密码银行</BKN><IMD>0</IMD>"
                                "<DIFP>1</DIFP><DIBP>1</DIBP><IR>1</IR></REC></RESULTLIST>")});
    showFrame();
    BankM6_ContractCancelVC* page = cancelPage();
    pick(page, QStringLiteral("10500"));
    page->fundPasswordTF->setText(QStringLiteral("111111"));
    page->bankPasswordTF->setText(QStringLiteral("654321"));
    page->buttonUnsignClicked();
    ASSERT_TRUE(AlertController::topAlert());
    AlertController::topAlert()->pressAction(0);
    EXPECT_EQ(alertsOnceUnlocked(page), QStringList{page->text(QStringLiteral("requestOutcomeUnknown"))});
    EXPECT_EQ(bank.count(QStringLiteral("delete_regest_bank")), 1);
    EXPECT_TRUE(page->fundPasswordTF->text().isEmpty());
    EXPECT_TRUE(page->bankPasswordTF->text().isEmpty());
    ASSERT_TRUE(pumpUntil([&] { return page->unsignableBankArray().size() == 2; }));
    EXPECT_EQ(bankIDs(page->unsignableBankArray()), (QStringList{"", "14900"}));
    EXPECT_FALSE(page->currentSelectBankInfo());
}

// The asked passwords go enciphered; a reply with a bank page opens it under the bank's
// name (line breaks of BANKURL dropped, the INFO rows as parameters, "?" alone without
// rows), and the page's next appearance reloads the catalogue once.
TEST_F(BankM6ContractTest, CancelOpensTheBankPageAndRefreshesOnReturn)
{
    struct Case {
        const char* name;
        const char* infoList;
        const char* address;
    } cases[] = {
        {"rows", "<INFOLIST><INFO><K>orderNo</K><V>88</V></INFO><INFO><K>sign</K><V>ab</V></INFO></INFOLIST>",
         "https://bank.example.cn/ebank/out.jsp?orderNo=88&sign=ab"},
        {"none", "", "https://bank.example.cn/ebank/out.jsp?"},
    };
    bank.script(QStringLiteral("banks_info_query"), {okResult()});
    showFrame();
    int reloads = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        publishCatalogue();
        bank.script(QStringLiteral("delete_regest_bank"),
                    {QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>"
                                    "<BANKURL>be5tcsM73gVKMuOxI1usX2haqIB6\nIHT7Y36ajcQXA9b7gndIdC/8JQ==</BANKURL>%1"
                                    "</RESULT>")
                         .arg(QString::fromUtf8(c.infoList))});
        BankM6_ContractCancelVC* page = cancelPage();
        pick(page, QStringLiteral("10500"));
        page->fundPasswordTF->setText(QStringLiteral("111111"));
        page->bankPasswordTF->setText(QStringLiteral("654321"));
        ASSERT_TRUE(page->queryUnsignBank());
        ASSERT_TRUE(pumpUntil([&] { return nav->topViewController() != frame; }));
        EXPECT_TRUE(bank.documents(QStringLiteral("delete_regest_bank"))
                        .last()
                        .contains(QStringLiteral("<BI>10500</BI><FP>kIhylYS1HjY=</FP><BP>OfomoF1wdp8=</BP>")));
        auto* web = qobject_cast<BankM6_ContractWebVC*>(nav->topViewController());
        ASSERT_TRUE(web);
        EXPECT_EQ(web->bankName, QStringLiteral("双密码银行"));
        EXPECT_EQ(web->bankWebURL, QString::fromUtf8(c.address));
        EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
        EXPECT_EQ(bank.count(QStringLiteral("banks_info_query")), reloads);
        nav->popViewController(false);
        ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("banks_info_query")) == reloads + 1; }));
        ++reloads;
        frame->buttonPageTitleClicked(BankM6_ContractMainVC::MainBankPage);
        settle();
    }
    settle();
    EXPECT_EQ(bank.count(QStringLiteral("banks_info_query")), reloads);
}

// Signed banks as the page lists them: only those the catalogue has as signed, a main
// bank first (the later of two marked ones first of all).
// The catalogue's contract flags (support, signed state, the ask flags of signing and
// cancelling) are read by their integer value: the lists and rows they decide follow it.
TEST(BankM6CatalogueFlags, ReadByTheirIntegerValue)
{
    const struct {
        const char* flag;
        int value;
        bool is;
    } cases[] = {
        {"1", 1, true},    {"01", 1, true},  {" 1 ", 1, true},  {"+1", 1, true},   {"-1", -1, true},
        {"-02", -2, true}, {"0", 0, true},   {"00", 0, true},   {"2", 1, false},   {"1.0", 1, false},
        {"１", 1, false},  {"1a", 1, false}, {"", 0, false},    {"是", 1, false},  {"-1", 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bankM6FlagIs(QString::fromUtf8(c.flag), c.value), c.is) << c.flag << " against " << c.value;
}

TEST_F(BankM6ContractTest, MainBankListRule)
{
    auto row = [](const char* id, const char* main) {
        auto r = std::make_shared<BankM6_RegestInfoQueryRepRecVO>();
        r->bankID = QString::fromUtf8(id);
        r->isMainBank = QString::fromUtf8(main);
        return r;
    };
    const auto catalogue = *BankM6_MemoryData::existing()->bankInfoArray();
    const auto shown = BankM6_ContractSetMainBankVC::signedBanks(
        {row("10500", "N"), row("30100", "Y"), row("99999", "Y"), row("02500", "Y"), row("14900", "Y"), row("40100", "")},
        catalogue);
    QStringList ids;
    for (const auto& r : shown) ids << r->bankID;
    EXPECT_EQ(ids, (QStringList{"14900", "02500", "10500", "40100"}));
}

TEST_F(BankM6ContractTest, CardNumberMask)
{
    struct Case {
        QString decrypted;
        const char* shown;
    } cases[] = {
        {QStringLiteral("6222020000012345"), "**** **** **** 2345"},
        {QStringLiteral("123"), "**** **** **** *123"},
        {QStringLiteral("12"), "**** **** **** **12"},
        {QStringLiteral(""), "**** **** **** ****"},
        {QString(), "**** **** **** ****"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BankM6_SetMainBankCell::maskedCardNumber(c.decrypted), QString::fromUtf8(c.shown))
            << c.decrypted.toStdString();
}

// The page lists the reply's signed banks as cards (the main one without a button, the
// card number deciphered and masked, a number that does not decipher as four "*"); a new
// main bank is sent after the confirmation and the list asked again on the alert's button.
TEST_F(BankM6ContractTest, MainBankCardsAndANewMainBank)
{
    const QString signedRows =
        QStringLiteral("<RESULTLIST><REC><BI>10500</BI><BN>6bjlaJtTNLF7/0fVHAkhf1b9PM8ngvSP</BN><PB>N</PB></REC>"
                       "<REC><BI>14900</BI><BN>wwUVJsMf+QA=</BN><PB>Y</PB></REC>"
                       "<REC><BI>02500</BI><BN>not-a-cipher</BN><PB>N</PB></REC></RESULTLIST>");
    bank.script(QStringLiteral("regest_info_query"), {okResult() + signedRows});
    bank.script(QStringLiteral("set_primary_bankid"), {okResult()});
    showFrame();
    frame->buttonPageTitleClicked(BankM6_ContractMainVC::MainBankPage);
    auto* page = qobject_cast<BankM6_ContractSetMainBankVC*>(frame->setMainBankVC());
    ASSERT_TRUE(page);
    ASSERT_TRUE(pumpUntil([&] { return page->signedBankArray().size() == 3; }));
    settle();
    EXPECT_FALSE(page->noResultView->isVisibleTo(page));
    struct Card {
        const char* name;
        const char* cls;
        const char* number;
        bool button;
        QColor left;
    } cards[] = {
        {"不问密码银行", "主银行", "**** **** **** *123", false, QColor(254, 122, 186)},
        {"双密码银行", "子银行", "**** **** **** 2345", true, QColor(68, 175, 202)},
        {"演示结算银行", "子银行", "**** **** **** ****", true, QColor(68, 175, 202)},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* cell = qobject_cast<BankM6_SetMainBankCell*>(page->bankContentTableView->cellForRowAtIndexPath({0, i}));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->bankNameLabel->text(), QString::fromUtf8(cards[i].name));
        EXPECT_EQ(cell->bankClassLabel->text(), QString::fromUtf8(cards[i].cls));
        EXPECT_EQ(cell->bankCardIDLabel->text(), QString::fromUtf8(cards[i].number));
        EXPECT_EQ(cell->setMainBankButton->isVisibleTo(cell), cards[i].button);
        EXPECT_EQ(cell->gradientColors().first, cards[i].left);
    }
    auto* second = qobject_cast<BankM6_SetMainBankCell*>(page->bankContentTableView->cellForRowAtIndexPath({0, 1}));
    second->setMainBankButton->click();
    ASSERT_TRUE(AlertController::topAlert());
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("确定设为主银行吗？"));
    const int asked = bank.count(QStringLiteral("regest_info_query"));
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("set_primary_bankid")) == 1 && AlertController::topAlert(); }));
    EXPECT_TRUE(bank.documents(QStringLiteral("set_primary_bankid"))
                    .last()
                    .contains(QStringLiteral("<U>T0101</U><BI>10500</BI><SI>7731</SI>")));
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("设置主银行成功"));
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("regest_info_query")) == asked + 1; }));
}

// A main-bank change the server took but whose answer was lost: the trader is sent to the
// list where the main bank shows (a money flow never shows it), and that list is asked
// again at once; the choice is not sent twice.
TEST_F(BankM6ContractTest, MainBankOfUnknownOutcome)
{
    bank.script(QStringLiteral("regest_info_query"),
                {okResult() + QStringLiteral("<RESULTLIST><REC><BI>14900</BI><BN>wwUVJsMf+QA=</BN><PB>Y</PB></REC>"
                                             "<REC><BI>10500</BI><BN>6bjlaJtTNLF7/0fVHAkhf1b9PM8ngvSP</BN><PB>N</PB>"
                                             "</REC></RESULTLIST>")});
    bank.cut(QStringLiteral("set_primary_bankid"));
    showFrame();
    frame->buttonPageTitleClicked(BankM6_ContractMainVC::MainBankPage);
    auto* page = qobject_cast<BankM6_ContractSetMainBankVC*>(frame->setMainBankVC());
    ASSERT_TRUE(page);
    ASSERT_TRUE(pumpUntil([&] { return page->signedBankArray().size() == 2; }));
    settle();
    const int asked = bank.count(QStringLiteral("regest_info_query"));
    page->buttonSetMainBankClicked(QStringLiteral("10500"));
    ASSERT_TRUE(AlertController::topAlert());
    AlertController::topAlert()->pressAction(0);
    const QStringList told = alertsOnceUnlocked(page);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.first(), QStringLiteral("设置主银行已发出，结果未知，请在“签约与解约”的“主银行”页核对当前主银行"));
    EXPECT_EQ(bank.count(QStringLiteral("set_primary_bankid")), 1);
    ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("regest_info_query")) == asked + 1; }));
}

// No signed bank: the empty view, whose button moves the frame to the sign tab.
TEST_F(BankM6ContractTest, NoSignedBankLeadsToSigning)
{
    showFrame();
    frame->buttonPageTitleClicked(BankM6_ContractMainVC::MainBankPage);
    auto* page = qobject_cast<BankM6_ContractSetMainBankVC*>(frame->setMainBankVC());
    ASSERT_TRUE(page);
    ASSERT_TRUE(pumpUntil([&] { return page->noResultView->isVisibleTo(page); }));
    page->noResultViewSignButton->click();
    settle();
    EXPECT_EQ(frame->currentPageNumber(), 1);
}

// A question before a contract change goes with the bank session it was asked in: once that
// session ends (a re-logon, a log-out) it closes by itself and nothing is sent; a tap that
// races the end sends nothing and says why, never the session-closed message of a request
// that went nowhere.
TEST_F(BankM6ContractTest, ContractQuestionsGoWithTheirSession)
{
    const QString signedRows = QStringLiteral("<RESULTLIST><REC><BI>14900</BI><BN>wwUVJsMf+QA=</BN><PB>Y</PB></REC>"
                                              "<REC><BI>10500</BI><BN>6bjlaJtTNLF7/0fVHAkhf1b9PM8ngvSP</BN><PB>N</PB></REC>"
                                              "</RESULTLIST>");
    const struct {
        const char* name;
        const char* protocol;
        // Opens the page and taps its button; the question it raises stands on top.
        std::function<void()> ask;
    } cases[] = {
        {"解约", "delete_regest_bank",
         [this] {
             BankM6_ContractCancelVC* page = cancelPage();
             pick(page, QStringLiteral("14900"));
             page->buttonUnsignClicked();
         }},
        {"设置主银行", "set_primary_bankid",
         [this] {
             frame->buttonPageTitleClicked(BankM6_ContractMainVC::MainBankPage);
             auto* page = qobject_cast<BankM6_ContractSetMainBankVC*>(frame->setMainBankVC());
             ASSERT_TRUE(page);
             ASSERT_TRUE(pumpUntil([&] { return page->signedBankArray().size() == 2; }));
             settle();
             page->buttonSetMainBankClicked(QStringLiteral("10500"));
         }},
    };
    const QString ended = ConfirmationSession::endedText(bankM6Profile().module);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool racing : {false, true}) {
            SCOPED_TRACE(racing ? "a tap racing the end" : "the session ends under it");
            bank.script(QStringLiteral("regest_info_query"), {okResult() + signedRows});
            showFrame();
            c.ask();
            QPointer<AlertController> asked = AlertController::topAlert();
            ASSERT_TRUE(asked);
            ASSERT_TRUE(qobject_cast<SessionConfirmation*>(asked.data()));
            endSessionUnder(asked, racing, ended);
            if (HasFatalFailure()) return;
            settle();
            EXPECT_EQ(bank.count(QLatin1String(c.protocol)), 0);
            AlertController::dismissPresentedAlerts();
            nav->popToRootViewController(false);
            settle();
            startSession({QStringLiteral("4"), QStringLiteral("6")});
            publishCatalogue();
        }
    }
}
