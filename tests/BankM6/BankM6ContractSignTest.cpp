// The sign tab of the contract frame. Enciphered values in the fixtures are under the
// module key (DES-CBC, "4h2c7d5x"): "110101199001011234" dZAlu3WJj8Ht/J1/J6gU+BiKEQm/RcyN,
// "演示交易员" FzytKPvhLUa3ZoFkAayg+w==, "6222020000012345" 6bjlaJtTNLF7/0fVHAkhf1b9PM8ngvSP,
// "13800138000" VaKLMfCq1mi4b3cpiE/wdg==, "01067896789" W0LCN8gSE9UXeodlKuNZNQ==,
// "111111" kIhylYS1HjY=, "654321" OfomoF1wdp8=, and the bank page
// "https://bank.example.cn/sign/open.jsp" be5tcsM73gVKMuOxI1usX2haqIB6IHT72Wv1cOFfoOXReBLRGs1MLA==.
#include "BankM6/BankM6_ContractSignOstravelkinVC.h"
#include "BankM6/BankM6_ContractSignVC.h"
#include "platform/ui/Storyboard.h"
#include "BankM6/YR_BankFundM6Interface.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "TradeKit/ConfirmationSession.h"
#include "PlatformRecords/MarketSetConfig.h"
#include "SharedUI/Util_CodeCountdown.h"
#include "platform/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/WebPage.h"
#include "BankM6ScreenFixture.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// A host whose market has two opening banks.
class OpenBankHost : public RecordingHost {
public:
    // Builds new records at each call. The page puts a blank entry in front, so
    // selectOpenBankRow(1) is the first name here and row 2 the second.
    QList<std::shared_ptr<OpenBankInfoVO>> getOstravelkinOpenBankList() override
    {
        QList<std::shared_ptr<OpenBankInfoVO>> out;
        for (const char* name : {"中国工商银行", "中国农业银行"}) {
            auto bank = std::make_shared<OpenBankInfoVO>();
            bank->bankName = QString::fromUtf8(name);
            out << bank;
        }
        return out;
    }
};

// A catalogue row by its signing flags: ID, name, sign support, ask flags (fund, bank),
// branch flag, contract state, the bank's password name.
std::shared_ptr<const BankM6_BanksInfoQueryRepRecVO> signBank(const char* id, const char* name, const char* support,
                                                             const char* askFund, const char* askBank,
                                                             const char* askNetwork, const char* registStatus,
                                                             const char* passwordName = "")
{
    // Filled while still mutable and handed out as const: a test that needs another state
    // publishes a new row instead of changing this one.
    auto row = std::make_shared<BankM6_BanksInfoQueryRepRecVO>();
    row->bankID = QString::fromUtf8(id);
    row->bankName = QString::fromUtf8(name);
    row->isSupportRegest = QString::fromUtf8(support);
    row->askFundPassword_Regest = QString::fromUtf8(askFund);
    row->askBankPassword_Regest = QString::fromUtf8(askBank);
    row->askNetworkID = QString::fromUtf8(askNetwork);
    row->registStatus = QString::fromUtf8(registStatus);
    row->bankPasswordName = QString::fromUtf8(passwordName);
    return row;
}

// Writes a reply to "regest_info_query": user type, whether the account is registered, and stored
// contract rows, none by default. Certificate number and account name are the enciphered values
// listed at the top of the file, so the tests can compare the fields with known clear text.
QString particulars(const char* userType, const char* isRegested, const QString& rows = QString())
{
    return QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>%1</UT><CT>1</CT>"
                          "<IDC>dZAlu3WJj8Ht/J1/J6gU+BiKEQm/RcyN</IDC><CN>FzytKPvhLUa3ZoFkAayg+w==</CN><IR>%2</IR>"
                          "</RESULT><RESULTLIST>%3</RESULTLIST>")
        .arg(QString::fromUtf8(userType), QString::fromUtf8(isRegested), rows);
}

// The particulars carry certificate type 1, which this list names "身份证"; the page cannot show the
// name before this reply is in.
const char* const kCardTypes = "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                               "<REC><CTI>0</CTI><CTN>营业执照</CTN><UT>1</UT></REC>"
                               "<REC><CTI>1</CTI><CTN>身份证</CTN><UT>2</UT></REC></RESULTLIST>";
// A bare success. As the reply to a signing it has no bank page, which leads to the success alert
// and not to the web page.
const char* const kOk = "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>";

class BankM6ContractSignTest : public BankM6ScreenTest {
protected:
    void SetUp() override
    {
        BankM6ScreenTest::SetUp();
        YR_BankFundM6Interface::registerScreens();
        // Web pages made during the test are fakes, so no real page is loaded; TearDown sets an
        // empty factory again.
        WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
        TraderVO t;
        t.marketID = QStringLiteral("3086");
        t.marketName = QStringLiteral("演示市场");
        t.traderID = QStringLiteral("T0101");
        t.sessionID = QStringLiteral("7731");
        t.tradeModeArray = {QStringLiteral("6")};
        // Sets the session up with this fixture's own host, which is where the list of opening
        // banks comes from. The catalogue is published after it, into the session it belongs to.
        BankM6_MemoryData::getInstance()->setUp(t, bank.url(), &openBankHost);
        BankM6_MemoryData::existing()->publish(
            BankM6_MemoryData::kBankInfoArray,
            BankM6_MemoryData::BankRows{
                // The order matters: on the clearing institution's page the list reads blank,
                // "10500", "13600", "14900", "30100", so selectBankRow(1), (2) and (4) in the
                // tests mean "10500", "13600" and "30100". A row added or moved here shifts those
                // numbers.
                signBank("02500", "演示结算银行", "0", "0", "0", "0", "-1"),
                signBank("10500", "网点银行", "0", "0", "0", "0", "-1", "取款密码"),
                signBank("13600", "短信银行", "0", "1", "1", "1", "-2"),
                signBank("14900", "已签约银行", "0", "0", "0", "0", "1"),
                signBank("30100", "无网点银行", "0", "1", "0", "1", "-1", "查询密码"),
                signBank("40100", "不可签约银行", "1", "0", "0", "0", "-1"),
                signBank("50100", "状态零银行", "0", "0", "0", "0", "0"),
            });
        // Scripted for all tests, since reading the particulars leads to this query and showPage()
        // waits for the text it fills.
        bank.script(QStringLiteral("card_type_query"), {QString::fromUtf8(kCardTypes)});
    }
    void TearDown() override
    {
        // The replacements that hold for the whole process are undone after the base teardown. A
        // manual clock left behind would keep later tests on a time that moves only by hand.
        BankM6ScreenTest::TearDown();
        WebPage::setFactory({});
        ModuleRegistry::reset();
        Clock::setCurrent(nullptr);
    }
    // The page shown and its particulars read.
    BankM6_ContractSignOstravelkinVC* showPage()
    {
        // The certificate type is the last text of the chain (particulars, then card types), so
        // once it shows the rest has been read. The reply to "regest_info_query" has to be
        // scripted before this call. EXPECT is used because ASSERT cannot return from a function
        // that has a result.
        page = push(new BankM6_ContractSignOstravelkinVC);
        EXPECT_TRUE(pumpUntil([&] { return !page->certificateTypeTF->text().isEmpty(); }));
        return page;
    }
    void choose(const char* bankID)
    {
        // Looks the bank up by ID, so it works on either signing page, whose lists differ in
        // length.
        for (int i = 0; i < page->signableBankArray().size(); ++i)
            if (page->signableBankArray().at(i)->bankID == QLatin1String(bankID)) return page->selectBankRow(i);
        // Ends only this helper, not the test that called it; the bank's ID is added to the
        // message.
        FAIL() << bankID;
    }
    // The opening bank and keyword that every signing needs.
    void openingBank()
    {
        // Row 0 is the blank entry, so 1 is the first real bank.
        page->selectOpenBankRow(1);
        page->openBankKeywordTF->setText(QStringLiteral("海淀"));
    }
    // The first contract sent in the test, or an empty string when none was.
    QString lastSigned() const { return bank.documents(QStringLiteral("regest_bank")).value(0); }

    OpenBankHost openBankHost;
    // A plain pointer that is not cleared on a pop; it has to be set anew, by showPage() or a
    // push, before it is used again.
    BankM6_ContractSignOstravelkinVC* page = nullptr;
};

} // namespace

// "isRegested" "1" reads the particulars from "account_info_query"; any other value from
// the first reply itself; both then ask the certificate types. The certificate number is
// deciphered; the account name too when it deciphers, else used as received.
TEST_F(BankM6ContractSignTest, ParticularsChain)
{
    struct Case {
        const char* isRegested;
        // Decides the expected count and also which reply the account name must come from.
        int accountQueries;
    } cases[] = {{"1", 1}, {"0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isRegested);
        // The counts run on through the loop, so each case is measured from where it starts.
        const int accountBefore = bank.count(QStringLiteral("account_info_query"));
        bank.script(QStringLiteral("regest_info_query"), {particulars("2", c.isRegested)});
        // The name in this reply is clear text and does not decipher, so it has to appear as it
        // came; the certificate number is enciphered as in the first reply.
        bank.script(QStringLiteral("account_info_query"),
                    {QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>2</UT><CT>1</CT>"
                                    "<IDC>dZAlu3WJj8Ht/J1/J6gU+BiKEQm/RcyN</IDC><CN>张三</CN></RESULT>")});
        showPage();
        EXPECT_EQ(bank.count(QStringLiteral("account_info_query")) - accountBefore, c.accountQueries);
        EXPECT_EQ(page->userTypeTF->text(), QStringLiteral("个人"));
        EXPECT_EQ(page->certificateIDTF->text(), QStringLiteral("110101199001011234"));
        EXPECT_EQ(page->accountNameTF->text(), c.accountQueries ? QStringLiteral("张三") : QStringLiteral("演示交易员"));
        EXPECT_EQ(page->certificateTypeTF->text(), QStringLiteral("身份证"));
        EXPECT_TRUE(page->accountInfoGotten());
        // The particulars are also kept in the shared memory data, with both certificate types and
        // not only the one shown.
        const auto info = BankM6_MemoryData::existing()->loginUserInfo();
        EXPECT_EQ(info->certificateTypeInfoArray.size(), 2);
        EXPECT_EQ(info->userType, QStringLiteral("2"));
        // The next case needs a new page, because the chain of queries starts when a page is
        // shown.
        nav->popViewController(false);
        settle();
    }
}

// A refused first reply fills nothing; the next reply (after a bank is chosen) is read
// as the particulars, not as the bank's contract data.
TEST_F(BankM6ContractSignTest, FailedFirstReplyIsRetriedAsParticulars)
{
    // The replies are used in turn: the refusal meets the page's own query, the particulars the
    // query made by choosing a bank.
    bank.script(QStringLiteral("regest_info_query"),
                {QStringLiteral("<RESULT><RETCODE>-3</RETCODE><MESSAGE>签约信息查询失败</MESSAGE></RESULT>"),
                 particulars("1", "0", QStringLiteral("<REC><BI>10500</BI><BN>6bjlaJtTNLF7/0fVHAkhf1b9PM8ngvSP</BN></REC>"))});
    page = push(new BankM6_ContractSignOstravelkinVC);
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("签约信息查询失败"));
    // The chain stops at the refusal: without particulars no card types are asked and
    // accountInfoGotten() stays false. That flag decides how the next reply is read.
    EXPECT_EQ(bank.count(QStringLiteral("card_type_query")), 0);
    EXPECT_FALSE(page->accountInfoGotten());
    AlertController::dismissPresentedAlerts();
    choose("10500");
    ASSERT_TRUE(pumpUntil([&] { return !page->certificateTypeTF->text().isEmpty(); }));
    EXPECT_EQ(page->userTypeTF->text(), QStringLiteral("企业"));
    // The reply did hold a card number for "10500", the bank just chosen. It stays unused, since
    // this reply counted as the particulars.
    EXPECT_TRUE(page->bankCardIDTF->text().isEmpty());
    // User type "1" is an enterprise, and the contact row belongs to enterprises.
    EXPECT_TRUE(page->contactShown());
}

// After the particulars, choosing a bank prefills its stored contract data (a row of
// another bank changes nothing) and still asks the certificate types.
TEST_F(BankM6ContractSignTest, ChosenBankIsPrefilled)
{
    // Three replies for three queries: showing the page, choosing "10500", and choosing "30100".
    // The third still carries a row of "10500", which does not match the bank then chosen.
    bank.script(QStringLiteral("regest_info_query"),
                {particulars("2", "0"),
                 particulars("2", "0",
                             QStringLiteral("<REC><BI>10500</BI><BN>6bjlaJtTNLF7/0fVHAkhf1b9PM8ngvSP</BN>"
                                            "<P>W0LCN8gSE9UXeodlKuNZNQ==</P><CP>VaKLMfCq1mi4b3cpiE/wdg==</CP>"
                                            "<MB>trader@example.cn</MB><SBI>B0088</SBI></REC>")),
                 particulars("2", "0", QStringLiteral("<REC><BI>10500</BI><BN>6bjlaJtTNLF7/0fVHAkhf1b9PM8ngvSP</BN></REC>"))});
    showPage();
    choose("10500");
    ASSERT_TRUE(pumpUntil([&] { return !page->bankCardIDTF->text().isEmpty(); }));
    // The enciphered card number and phones are shown in clear; mail and branch are taken as they
    // are. P fills the fixed phone and CP the mobile.
    EXPECT_EQ(page->bankCardIDTF->text(), QStringLiteral("6222020000012345"));
    EXPECT_EQ(page->phoneNumberTF->text(), QStringLiteral("01067896789"));
    EXPECT_EQ(page->cellPhoneNumberTF->text(), QStringLiteral("13800138000"));
    EXPECT_EQ(page->emailTF->text(), QStringLiteral("trader@example.cn"));
    EXPECT_EQ(page->bankBranchIDTF->text(), QStringLiteral("B0088"));
    const int cardTypes = bank.count(QStringLiteral("card_type_query"));
    choose("30100");
    // Emptied by the choice itself, before its reply is in, so the card of the former bank is not
    // shown under the new one.
    EXPECT_TRUE(page->bankCardIDTF->text().isEmpty());
    // The first choice's own card-type query may still be on its way when counted.
    ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("card_type_query")) >= cardTypes + 1; }));
    // Lets the third reply be read; only then does the second look at the card field prove that
    // the other bank's row was passed over.
    settle();
    EXPECT_TRUE(page->bankCardIDTF->text().isEmpty());
}

// Signable: support "0" and state -1, -2 or 1, never "02500". A signed bank shows only
// the status panel and keeps the rows of the choice before it.
TEST_F(BankM6ContractSignTest, SignableListAndTheStatusPanel)
{
    bank.script(QStringLiteral("regest_info_query"), {particulars("2", "0")});
    showPage();
    QStringList ids;
    // Of the seven published rows three stay out: "02500" by its ID, "40100" by its support flag
    // and "50100" by its state "0". With the blank entry that makes 7 - 3 + 1 = 5.
    for (const auto& b : page->signableBankArray()) ids << b->bankID;
    EXPECT_EQ(ids, (QStringList{"", "10500", "13600", "14900", "30100"}));
    EXPECT_EQ(page->openBankNames(), (QStringList{"", "中国工商银行", "中国农业银行"}));
    choose("10500");
    EXPECT_TRUE(page->bankPasswordShown());
    choose("14900");
    // isVisibleTo asks whether the panel would show if the page did, so the result does not depend
    // on the page itself being on screen.
    EXPECT_TRUE(page->signStatusBankView->isVisibleTo(page));
    // The password row and the name in the selector still belong to "10500": choosing a signed
    // bank opens the panel over the form without touching it.
    EXPECT_TRUE(page->bankPasswordShown());
    EXPECT_EQ(page->selectBankTF->text(), QStringLiteral("网点银行"));
    // Closing the panel does change the form: the rows kept from "10500" go as well.
    page->signYesButton->click();
    EXPECT_FALSE(page->signStatusBankView->isVisibleTo(page));
    EXPECT_FALSE(page->bankPasswordShown());
}

// The rows and required marks by bank, flags and user type.
TEST_F(BankM6ContractSignTest, RowsAndStarsByBankAndUserType)
{
    struct Case {
        const char* userType;
        const char* bankID;
        // The expected rows. A flag of "0" asks for the item: "10500" has three zeros and shows
        // branch and both passwords, "30100" has only the bank password at "0". "13600" has no
        // zero among them, yet shows the branch row and the SMS code in place of the passwords.
        bool branch, fund, bankPassword, sms, fixedPhone, contact;
        // For "13600" the branch star depends on the user type: an enterprise has to give the
        // branch, an individual may leave it out.
        const char* branchStar;
        const char* mobileStar;
        const char* branchTitle;
    } cases[] = {
        {"2", "10500", true, true, true, false, true, false, "*", "*", "网点号"},
        {"2", "30100", false, false, true, false, true, false, "", "*", "网点号"},
        {"2", "13600", true, false, false, true, false, false, "", "", "开户网点号"},
        {"1", "13600", true, false, false, true, false, true, "*", "", "开户网点号"},
        {"1", "10500", true, true, true, false, true, true, "*", "*", "网点号"},
    };
    for (const Case& c : cases) {
        // Banks and user types both repeat in the table, so only the two together tell the rows
        // apart.
        SCOPED_TRACE(std::string(c.userType) + " " + c.bankID);
        bank.script(QStringLiteral("regest_info_query"), {particulars(c.userType, "0")});
        showPage();
        choose(c.bankID);
        EXPECT_EQ(page->branchShown(), c.branch);
        EXPECT_EQ(page->fundPasswordShown(), c.fund);
        EXPECT_EQ(page->bankPasswordShown(), c.bankPassword);
        EXPECT_EQ(page->smsShown(), c.sms);
        EXPECT_EQ(page->fixedPhoneShown(), c.fixedPhone);
        EXPECT_EQ(page->contactShown(), c.contact);
        EXPECT_EQ(page->branchBankIDStarLabel->text(), QString::fromUtf8(c.branchStar));
        EXPECT_EQ(page->cellPhoneStarLabel->text(), QString::fromUtf8(c.mobileStar));
        EXPECT_EQ(page->branchBankTitleLabel->text(), QString::fromUtf8(c.branchTitle));
        // smsShown() is the page's own account; this looks at the field itself, so the two cannot
        // drift apart unnoticed.
        EXPECT_EQ(page->verificationCodeTF->isVisibleTo(page), c.sms);
        nav->popViewController(false);
        settle();
    }
}

// The branch search goes out only with both the opening bank and the keyword; its reply
// replaces the branches; a branch fills the branch fields.
TEST_F(BankM6ContractSignTest, BranchSearchNeedsBothTexts)
{
    // The keyword is required, and its row says so beside the field, as the other
    // required rows do.
    bank.script(QStringLiteral("regest_info_query"), {particulars("2", "0")});
    showPage();
    ASSERT_TRUE(page->openBankKeywordTF->isVisibleTo(page));
    EXPECT_EQ(page->openBankKeywordStarLabel->text(), QStringLiteral("*"));
    EXPECT_TRUE(page->openBankKeywordStarLabel->isVisibleTo(page));
    // Same vertical centre: the star stands on the line of its field.
    EXPECT_EQ(page->openBankKeywordStarLabel->geometry().center().y(), page->openBankKeywordTF->geometry().center().y());
    nav->popViewController(false);
    settle();

    // The first page has been popped, so the second one sends its own query for the particulars
    // and needs a reply of its own.
    bank.script(QStringLiteral("regest_info_query"), {particulars("2", "0")});
    bank.script(QStringLiteral("m_subbank_query"),
                {QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                                "<REC><SBI>B0088</SBI><SBN>海淀支行</SBN></REC><REC><SBI>B0089</SBI><SBN>中关村支行</SBN></REC>"
                                "</RESULTLIST>")});
    showPage();
    // Refused twice, first with neither text and then with the opening bank alone. The count of 1
    // at the end shows that neither attempt sent anything.
    EXPECT_FALSE(page->searchBranches());
    page->selectOpenBankRow(2);
    EXPECT_FALSE(page->searchBranches());
    page->openBankKeywordTF->setText(QStringLiteral("海淀"));
    // Typed before the search so that the check after the reply can show that new branches do not
    // overwrite it; only picking a branch does.
    page->bankBranchIDTF->setText(QStringLiteral("typed"));
    ASSERT_TRUE(page->searchBranches());
    // Two branches in the reply and the blank entry in front make 3.
    ASSERT_TRUE(pumpUntil([&] { return page->branchCount() == 3; }));
    EXPECT_TRUE(bank.documents(QStringLiteral("m_subbank_query"))
                    .last()
                    .contains(QStringLiteral("<U>T0101</U><SI>7731</SI><BN>中国农业银行</BN><BKW>海淀</BKW>")));
    EXPECT_EQ(page->bankBranchIDTF->text(), QStringLiteral("typed"));
    // Row 0 is blank and row 1 is B0088, so row 2 is B0089. The selector shows the branch's ID,
    // not its name.
    page->selectBranchRow(2);
    EXPECT_EQ(page->bankBranchIDTF->text(), QStringLiteral("B0089"));
    EXPECT_EQ(page->selectBranchBankTF->text(), QStringLiteral("B0089"));
    EXPECT_EQ(bank.count(QStringLiteral("m_subbank_query")), 1);
}

// The checks in order, each row adding what the one before lacked.
TEST_F(BankM6ContractSignTest, ValidationOrder)
{
    // An enterprise, because the contact check, one of the steps below, applies to it and not to
    // an individual.
    bank.script(QStringLiteral("regest_info_query"), {particulars("1", "0")});
    showPage();
    EXPECT_EQ(page->formFailure(), QStringLiteral("请选择清算机构"));
    choose("10500");
    using Step = std::function<void()>;
    // Pairs of an action and the failure expected after it. They run on one page and keep what was
    // typed, so a new step has to go where its check stands in the order. The first does nothing:
    // choosing "10500" alone leads to the opening bank. 21 digits of a card are refused and 20
    // pass. The missing password is named "取款密码", the bank's own word for it, while the length
    // message is the general one.
    const QList<QPair<Step, QString>> steps = {
        {[] {}, QStringLiteral("请选择开户银行")},
        {[&] { page->selectOpenBankRow(1); }, QStringLiteral("请输入开户行名关键字")},
        {[&] { page->openBankKeywordTF->setText(QStringLiteral("海淀")); }, QStringLiteral("请输入网点号")},
        {[&] { page->bankBranchIDTF->setText(QStringLiteral("B0088")); }, QStringLiteral("请输入银行卡号")},
        {[&] { page->bankCardIDTF->setText(QString(21, QLatin1Char('6'))); }, QStringLiteral("银行卡号不能超过20位")},
        {[&] { page->bankCardIDTF->setText(QString(20, QLatin1Char('6'))); }, QStringLiteral("请输入联系人信息")},
        {[&] { page->bankCardIDTF->setText(QStringLiteral("6222020000012345")); }, QStringLiteral("请输入联系人信息")},
        {[&] { page->contactTF->setText(QStringLiteral("李四")); }, QStringLiteral("请输入资金密码")},
        {[&] { page->fundPasswordTF->setText(QStringLiteral("111111")); }, QStringLiteral("请输入取款密码")},
        {[&] { page->bankPasswordTF->setText(QStringLiteral("65432")); }, QStringLiteral("银行密码必须为6位")},
        {[&] {
             // Six digits settle the password, so the failure moves on to the mobile in the same
             // step: ten digits are too few. Clearing it in the next step gives the other message,
             // for a missing number.
             page->bankPasswordTF->setText(QStringLiteral("654321"));
             page->cellPhoneNumberTF->setText(QStringLiteral("1380013800"));
         },
         QStringLiteral("手机号码必须为11位")},
        {[&] { page->cellPhoneNumberTF->clear(); }, QStringLiteral("请输入手机号码")},
        {[&] {
             // With the mobile at eleven digits the fixed phone is reached. It is optional, as the
             // earlier steps left it empty without complaint, but six digits are none of the
             // lengths allowed.
             page->cellPhoneNumberTF->setText(QStringLiteral("13800138000"));
             page->phoneNumberTF->setText(QStringLiteral("123456"));
         },
         QStringLiteral("固定电话必须为7位、8位或11位")},
        {[&] {
             // Eight digits pass, and the check goes on to the mail address, which fails for want
             // of a dot after the "@".
             page->phoneNumberTF->setText(QStringLiteral("12345678"));
             page->emailTF->setText(QStringLiteral("trader@example"));
         },
         QStringLiteral("邮箱格式不正确")},
        {[&] { page->emailTF->setText(QStringLiteral("trader@example.cn")); }, QString()},
    };
    for (const auto& [step, failure] : steps) {
        step();
        // The last step expects an empty text, which means that the form passes.
        EXPECT_EQ(page->formFailure(), failure) << failure.toStdString();
    }
    // Bank "13600" needs the SMS code and leaves the fixed phone unchecked.
    choose("13600");
    // The form is filled again for the new bank, since a choice does not keep what was typed for
    // the one before; the card number, for one, is emptied.
    openingBank();
    page->bankBranchIDTF->setText(QStringLiteral("B0088"));
    page->bankCardIDTF->setText(QStringLiteral("6222020000012345"));
    page->contactTF->setText(QStringLiteral("李四"));
    page->cellPhoneNumberTF->setText(QStringLiteral("13800138000"));
    // One digit would break the rule for the fixed phone if it were checked, so reaching the
    // message about the code shows that it is not.
    page->phoneNumberTF->setText(QStringLiteral("1"));
    EXPECT_EQ(page->formFailure(), QStringLiteral("请输入验证码"));
    // The branch is checked before the code, so clearing it brings back the earlier failure, now
    // under this bank's own title, "开户网点号".
    page->bankBranchIDTF->clear();
    EXPECT_EQ(page->formFailure(), QStringLiteral("请输入开户网点号"));
}

TEST_F(BankM6ContractSignTest, TypingLimits)
{
    bank.script(QStringLiteral("regest_info_query"), {particulars("2", "0")});
    showPage();
    // The length that counts is that of the text already there: 20 characters take no more, 19
    // take one, and an empty field takes even 25. The total is checked when the form is, where
    // more than 20 digits are refused.
    EXPECT_FALSE(page->acceptsChange(page->bankCardIDTF, QString(20, QLatin1Char('1')), QStringLiteral("2")));
    EXPECT_TRUE(page->acceptsChange(page->bankCardIDTF, QString(19, QLatin1Char('1')), QStringLiteral("2")));
    // A paste into a shorter text is taken.
    EXPECT_TRUE(page->acceptsChange(page->bankCardIDTF, QString(), QString(25, QLatin1Char('1'))));
    EXPECT_FALSE(page->acceptsChange(page->verificationCodeTF, QStringLiteral("123456"), QStringLiteral("7")));
    EXPECT_FALSE(page->acceptsChange(page->emailTF, QString(), QStringLiteral(" ")));
    EXPECT_FALSE(page->acceptsChange(page->contactTF, QString(), QStringLiteral("😀")));
    // The contact has no such limit: 200 characters still take another.
    EXPECT_TRUE(page->acceptsChange(page->contactTF, QString(200, QLatin1Char('a')), QStringLiteral("b")));
    // An empty replacement is a deletion. It has to pass in a full field, or the text could no
    // longer be corrected.
    EXPECT_TRUE(page->acceptsChange(page->bankPasswordTF, QStringLiteral("123456"), QString()));
}

// The documents "regest_bank" sends: the account name enciphered once, rows the bank
// does not show left out.
TEST_F(BankM6ContractSignTest, SigningDocuments)
{
    struct Case {
        const char* name;
        const char* userType;
        // Fills the page. It begins by choosing the bank, since the choice decides the rows and
        // empties the card number.
        std::function<void(BankM6_ContractSignOstravelkinVC*)> fill;
        const char* document;
    } cases[] = {
        {"13600 with mobile and code", "2",
         [](BankM6_ContractSignOstravelkinVC* p) {
             // Row 2 is "13600". The fixed phone and the branch typed below do not reach the
             // document: P carries the enciphered mobile, the same value as CP, and the branch has
             // no star for an individual.
             p->selectBankRow(2);
             p->bankCardIDTF->setText(QStringLiteral("6222020000012345"));
             p->phoneNumberTF->setText(QStringLiteral("01067896789"));
             p->cellPhoneNumberTF->setText(QStringLiteral("13800138000"));
             p->bankBranchIDTF->setText(QStringLiteral("B0088"));
             p->verificationCodeTF->setText(QStringLiteral("246810"));
         },
         "<REQ name='regest_bank'><U>T0101</U><BI>13600</BI><BN>6bjlaJtTNLF7/0fVHAkhf1b9PM8ngvSP</BN><UT>2</UT>"
         "<CT>1</CT><IDC>dZAlu3WJj8Ht/J1/J6gU+BiKEQm/RcyN</IDC><CN>FzytKPvhLUa3ZoFkAayg+w==</CN>"
         "<P>VaKLMfCq1mi4b3cpiE/wdg==</P><CP>VaKLMfCq1mi4b3cpiE/wdg==</CP><VC>246810</VC>"
         "<SI>7731</SI></REQ>"},
        {"individual without branch", "2",
         [](BankM6_ContractSignOstravelkinVC* p) {
             // Row 4 is "30100", which does not ask for the fund password. The one typed here is
             // left out, so the document has BP but no FP, and P is the fixed phone.
             p->selectBankRow(4);
             p->bankCardIDTF->setText(QStringLiteral("6222020000012345"));
             p->bankPasswordTF->setText(QStringLiteral("654321"));
             p->fundPasswordTF->setText(QStringLiteral("111111"));
             p->cellPhoneNumberTF->setText(QStringLiteral("13800138000"));
             p->phoneNumberTF->setText(QStringLiteral("01067896789"));
             p->emailTF->setText(QStringLiteral("a@b.cn"));
         },
         "<REQ name='regest_bank'><U>T0101</U><BI>30100</BI><BN>6bjlaJtTNLF7/0fVHAkhf1b9PM8ngvSP</BN><UT>2</UT>"
         "<CT>1</CT><IDC>dZAlu3WJj8Ht/J1/J6gU+BiKEQm/RcyN</IDC><CN>FzytKPvhLUa3ZoFkAayg+w==</CN>"
         "<P>W0LCN8gSE9UXeodlKuNZNQ==</P><CP>VaKLMfCq1mi4b3cpiE/wdg==</CP><MB>a@b.cn</MB><BP>OfomoF1wdp8=</BP>"
         "<SI>7731</SI></REQ>"},
        {"enterprise with branch and contact", "1",
         [](BankM6_ContractSignOstravelkinVC* p) {
             // Row 1 is "10500", which asks for branch and both passwords. No fixed phone and no
             // mail are typed, so P and MB are missing, and the contact follows after SI in clear
             // text.
             p->selectBankRow(1);
             p->bankBranchIDTF->setText(QStringLiteral("B0088"));
             p->bankCardIDTF->setText(QStringLiteral("6222020000012345"));
             p->contactTF->setText(QStringLiteral("李四"));
             p->fundPasswordTF->setText(QStringLiteral("111111"));
             p->bankPasswordTF->setText(QStringLiteral("654321"));
             p->cellPhoneNumberTF->setText(QStringLiteral("13800138000"));
         },
         "<REQ name='regest_bank'><U>T0101</U><BI>10500</BI><BN>6bjlaJtTNLF7/0fVHAkhf1b9PM8ngvSP</BN><UT>1</UT>"
         "<CT>1</CT><IDC>dZAlu3WJj8Ht/J1/J6gU+BiKEQm/RcyN</IDC><CN>FzytKPvhLUa3ZoFkAayg+w==</CN>"
         "<CP>VaKLMfCq1mi4b3cpiE/wdg==</CP><SBI>B0088</SBI><FP>kIhylYS1HjY=</FP><BP>OfomoF1wdp8=</BP>"
         "<SI>7731</SI><C>李四</C></REQ>"},
    };
    bank.script(QStringLiteral("regest_bank"), {QString::fromUtf8(kOk)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bank.script(QStringLiteral("regest_info_query"), {particulars(c.userType, "0")});
        showPage();
        // The count covers all cases so far, so the new contract is the one that takes it from
        // before to before + 1.
        const int before = bank.count(QStringLiteral("regest_bank"));
        c.fill(page);
        openingBank();
        if (page->smsShown()) page->verificationCodeTF->setText(QStringLiteral("246810"));
        // Has to hold before the tap, as a failing form would bring a message and not the
        // question.
        EXPECT_EQ(page->formFailure(), QString());
        page->buttonSignClicked();
        // The question is up as soon as the click returns; no contract goes out until its first
        // action is pressed.
        ASSERT_TRUE(AlertController::topAlert());
        EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("确定要签约吗？"));
        AlertController::topAlert()->pressAction(0);
        ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("regest_bank")) == before + 1; }));
        const QString sent = bank.documents(QStringLiteral("regest_bank")).last();
        // The expected text runs from the opening REQ tag to the closing one, so an element too
        // many, missing or out of place fails.
        EXPECT_TRUE(sent.contains(QString::fromUtf8(c.document))) << sent.toStdString();
        // Waits for the answer to the contract, so that its alert does not come up during the next
        // case.
        ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
        AlertController::dismissPresentedAlerts();
        nav->popViewController(false);
        settle();
    }
}

// Without a page the bank's name and the success text, whose button reloads the catalogue
// through the frame; with one, the bank page and a reload when the tab shows again.
TEST_F(BankM6ContractSignTest, SuccessWithAndWithoutBankPage)
{
    bank.script(QStringLiteral("regest_info_query"), {particulars("2", "0")});
    bank.script(QStringLiteral("banks_info_query"), {QString::fromUtf8(kOk)});
    // The first signing is answered without a bank page, the second with one. The enciphered
    // address is broken by a line feed, which has to be dropped before it is deciphered, and the
    // INFO pair becomes a parameter of the address.
    bank.script(QStringLiteral("regest_bank"),
                {QString::fromUtf8(kOk),
                 QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>"
                                "<BANKURL>be5tcsM73gVKMuOxI1usX2haqIB6IHT72Wv1\ncOFfoOXReBLRGs1MLA==</BANKURL>"
                                "<INFOLIST><INFO><K>contractNo</K><V>C1</V></INFO></INFOLIST></RESULT>")});
    // The page is taken from inside its frame here, since the reload after a signing goes through
    // the frame; a page pushed alone has none.
    auto* frame = push(new BankM6_ContractMainVC);
    page = qobject_cast<BankM6_ContractSignOstravelkinVC*>(frame->contractSignVC());
    ASSERT_TRUE(page);
    ASSERT_TRUE(pumpUntil([&] { return page->accountInfoGotten(); }));
    choose("30100");
    page->bankCardIDTF->setText(QStringLiteral("6222020000012345"));
    page->bankPasswordTF->setText(QStringLiteral("654321"));
    page->cellPhoneNumberTF->setText(QStringLiteral("13800138000"));
    openingBank();
    // Calls the sending directly, so no question comes first and the next alert is already the
    // result.
    ASSERT_TRUE(page->querySignBank());
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("无网点银行签约成功"));
    // The reload waits for the alert's button and does not start with the success itself.
    EXPECT_EQ(bank.count(QStringLiteral("banks_info_query")), 0);
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("banks_info_query")) == 1; }));
    // The reload rebuilt the page: nothing chosen, fields empty.
    ASSERT_TRUE(pumpUntil([&] { return !page->currentSelectBankInfo(); }));
    EXPECT_TRUE(page->bankCardIDTF->text().isEmpty());

    // The reload was answered with a bare success that holds no banks, so the catalogue is put
    // back by hand before a bank can be chosen again.
    BankM6_MemoryData::existing()->publish(BankM6_MemoryData::kBankInfoArray,
                                           BankM6_MemoryData::BankRows{signBank("30100", "无网点银行", "0", "1", "0", "1", "-1")});
    // Rebuilds the page from the catalogue just published; choose() needs the new list.
    page->changePageWithLastestDatasource();
    choose("30100");
    page->bankCardIDTF->setText(QStringLiteral("6222020000012345"));
    page->bankPasswordTF->setText(QStringLiteral("654321"));
    ASSERT_TRUE(page->querySignBank());
    ASSERT_TRUE(pumpUntil([&] { return nav->topViewController() != frame; }));
    auto* web = qobject_cast<BankM6_ContractWebVC*>(nav->topViewController());
    ASSERT_TRUE(web);
    EXPECT_EQ(web->bankName, QStringLiteral("无网点银行"));
    // The deciphered address, then "?", then the key and value of the INFO pair.
    EXPECT_EQ(web->bankWebURL, QStringLiteral("https://bank.example.cn/sign/open.jsp?contractNo=C1"));
    nav->popViewController(false);
    // The first reload came from the alert's button; this second one comes from the tab being
    // shown again after the bank page.
    ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("banks_info_query")) == 2; }));
}

// The SMS code: the mobile checked first; the reply's serial kept and sent with the
// contract; the button disabled through 60 seconds of the clock; a page gone before the
// end is left alone.
TEST_F(BankM6ContractSignTest, SmsCodeAndItsCountdown)
{
    // Installed before the page is shown, so that the countdown runs on it and sixty seconds pass
    // without waiting.
    auto clock = std::make_shared<ManualClock>();
    Clock::setCurrent(clock);
    bank.script(QStringLiteral("regest_info_query"), {particulars("2", "0")});
    bank.script(QStringLiteral("get_signverifycode"),
                {QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><VERIFYCODEID>SV-77</VERIFYCODEID></RESULT>")});
    showPage();
    choose("13600");
    // Without a number, and then with ten digits, the request is refused before anything is sent.
    EXPECT_FALSE(page->buttonGetVerificationCodeClicked());
    EXPECT_EQ(infoFrameText(page), QStringLiteral("请输入手机号码"));
    page->cellPhoneNumberTF->setText(QStringLiteral("1380013800"));
    EXPECT_FALSE(page->buttonGetVerificationCodeClicked());
    EXPECT_EQ(bank.count(QStringLiteral("get_signverifycode")), 0);
    page->cellPhoneNumberTF->setText(QStringLiteral("13800138000"));
    // A code left from before has to be gone once a new one is sent, as it would no longer match
    // the new serial.
    page->verificationCodeTF->setText(QStringLiteral("old"));
    ASSERT_TRUE(page->buttonGetVerificationCodeClicked());
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("验证码已发送"));
    // The mobile goes in clear text here, whereas the contract sends it enciphered.
    EXPECT_TRUE(bank.documents(QStringLiteral("get_signverifycode"))
                    .last()
                    .contains(QStringLiteral("<U>T0101</U><BI>13600</BI><P>13800138000</P><SI>7731</SI>")));
    EXPECT_EQ(page->verificationSerialID(), QStringLiteral("SV-77"));
    EXPECT_TRUE(page->verificationCodeTF->text().isEmpty());
    ASSERT_TRUE(pumpUntil([&] { return page->getVerificationCodeLabel->text() == QStringLiteral("60秒重新获取"); }));
    // The count-down's caption is longer than the button's own and still reads whole.
    EXPECT_TRUE(captionReadsWhole(page->getVerificationCodeLabel));
    EXPECT_FALSE(page->getVerificationCodeButton->isEnabled());
    // 59 rounds take the caption from 60 down to 1 and the step after the loop ends the count: 59
    // + 1 = 60 seconds. Each round first waits until the countdown sleeps on the clock; time moved
    // on earlier would not count for a sleep that begins later.
    for (int second = 59; second >= 1; --second) {
        ASSERT_TRUE(clock->waitForSleepers(1));
        clock->advance(1000);
        const QString expected = Util_CodeCountdown::secondsText(second);
        ASSERT_TRUE(pumpUntil([&] { return page->getVerificationCodeLabel->text() == expected; })) << second;
    }
    ASSERT_TRUE(clock->waitForSleepers(1));
    clock->advance(1000);
    ASSERT_TRUE(pumpUntil([&] { return page->getVerificationCodeButton->isEnabled(); }));
    EXPECT_EQ(page->getVerificationCodeLabel->text(), QStringLiteral("获取验证码"));
    // The contract carries the code's serial with the typed code.
    AlertController::dismissPresentedAlerts();
    bank.script(QStringLiteral("regest_bank"), {QString::fromUtf8(kOk)});
    // "13600" shows neither password, so card, code and the mobile typed earlier are what this
    // contract needs.
    page->bankCardIDTF->setText(QStringLiteral("6222020000012345"));
    page->verificationCodeTF->setText(QStringLiteral("246810"));
    ASSERT_TRUE(page->querySignBank());
    ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("regest_bank")) == 1; }));
    // The serial stands right before the code. It is sent because a code was asked for; the
    // contract in SigningDocuments, made without asking, has no VCID.
    EXPECT_TRUE(lastSigned().contains(QStringLiteral("<VCID>SV-77</VCID><VC>246810</VC><SI>7731</SI>")))
        << lastSigned().toStdString();
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));

    // Again, and the page goes while it counts.
    AlertController::dismissPresentedAlerts();
    ASSERT_TRUE(page->buttonGetVerificationCodeClicked());
    ASSERT_TRUE(pumpUntil([&] { return !page->getVerificationCodeButton->isEnabled(); }));
    // Tells whether the pop has already deleted the page. If so the delete below gets null and
    // does nothing; if not, the page goes now.
    QPointer<BankM6_ContractSignOstravelkinVC> gone(page);
    nav->popViewController(false);
    settle();
    delete gone.data();
    // One second past the full count, so the end of the countdown falls after the page is gone;
    // the pump then lets whatever is still queued run.
    clock->advance(61000);
    pumpFor(50);
    EXPECT_TRUE(gone.isNull());
}

// The generic signing page differs from the clearing institution's only in its extras:
// no signed bank listed (and never "02500"), no opening bank, branch search or contact,
// so a form without them passes. What it sends follows the shared role: for bank
// "13600" the telephone element carries the enciphered mobile number, and a branch
// typed where the bank does not ask for it (no star) is not sent.
TEST_F(BankM6ContractSignTest, GenericPageHasNoneOfTheExtras)
{
    bank.script(QStringLiteral("regest_info_query"), {particulars("1", "0")});
    bank.script(QStringLiteral("regest_bank"), {QString::fromUtf8(kOk)});
    // Made through the storyboard that SetUp registered, and checked by class before the cast
    // below.
    auto* made = Storyboard::instantiate(QStringLiteral("BankM6_ContractPage"), QStringLiteral("BankM6_ContractSignVC"));
    ASSERT_TRUE(qobject_cast<BankM6_ContractSignVC*>(made));
    // The generic page derives from the other one, so the fixture's pointer and choose() serve
    // both.
    page = push(static_cast<BankM6_ContractSignVC*>(made));
    ASSERT_TRUE(pumpUntil([&] { return !page->certificateTypeTF->text().isEmpty(); }));
    QStringList ids;
    for (const auto& b : page->signableBankArray()) ids << b->bankID;
    // "14900" is missing here, which moves "30100" from row 4 to row 3. This test therefore
    // chooses banks by ID.
    EXPECT_EQ(ids, (QStringList{"", "10500", "13600", "30100"}));
    EXPECT_EQ(page->openBankNames(), QStringList{QString()});
    EXPECT_FALSE(page->selectOpenBankTF->isVisibleTo(page));
    EXPECT_FALSE(page->openBankKeywordTF->isVisibleTo(page));
    EXPECT_FALSE(page->openBankKeywordStarLabel->isVisibleTo(page));
    EXPECT_FALSE(page->searchBranches());
    // An enterprise has no contact row here.
    EXPECT_EQ(page->userTypeTF->text(), QStringLiteral("企业"));
    EXPECT_FALSE(page->contactShown());
    // The same first check as on the other page, but with its own text: that one asks for the
    // "清算机构".
    EXPECT_EQ(page->formFailure(), QStringLiteral("请选择银行"));
    // Here the mobile is required only by the bank that sends its SMS code to it.
    for (const auto& [id, star] : {std::pair{"10500", ""}, std::pair{"13600", "*"}, std::pair{"30100", ""}}) {
        choose(id);
        EXPECT_EQ(page->cellPhoneStarLabel->text(), QString::fromUtf8(star)) << id;
    }

    struct Case {
        const char* name;
        const char* userType;
        // Chosen by the loop before fill runs, unlike in SigningDocuments, where fill chooses the
        // bank itself.
        const char* bankID;
        std::function<void(BankM6_ContractSignOstravelkinVC*)> fill;
        const char* document;
    } cases[] = {
        {"13600: the mobile in both phone elements, a branch without star left out", "2", "13600",
         [](BankM6_ContractSignOstravelkinVC* p) {
             // The fixed phone typed next is another number than the mobile, so P equal to CP
             // shows which of the two was sent.
             p->bankCardIDTF->setText(QStringLiteral("6222020000012345"));
             p->phoneNumberTF->setText(QStringLiteral("01067896789"));
             p->cellPhoneNumberTF->setText(QStringLiteral("13800138000"));
             p->bankBranchIDTF->setText(QStringLiteral("B0088"));
             p->verificationCodeTF->setText(QStringLiteral("246810"));
         },
         "<REQ name='regest_bank'><U>T0101</U><BI>13600</BI><BN>6bjlaJtTNLF7/0fVHAkhf1b9PM8ngvSP</BN><UT>2</UT>"
         "<CT>1</CT><IDC>dZAlu3WJj8Ht/J1/J6gU+BiKEQm/RcyN</IDC><CN>FzytKPvhLUa3ZoFkAayg+w==</CN>"
         "<P>VaKLMfCq1mi4b3cpiE/wdg==</P><CP>VaKLMfCq1mi4b3cpiE/wdg==</CP><VC>246810</VC>"
         "<SI>7731</SI></REQ>"},
        {"an enterprise with a branch: branch sent, no contact", "1", "10500",
         [](BankM6_ContractSignOstravelkinVC* p) {
             // No contact is typed and the form still passes. The document ends with SI, where the
             // other page adds the contact for an enterprise.
             p->bankBranchIDTF->setText(QStringLiteral("B0088"));
             p->bankCardIDTF->setText(QStringLiteral("6222020000012345"));
             p->fundPasswordTF->setText(QStringLiteral("111111"));
             p->bankPasswordTF->setText(QStringLiteral("654321"));
             p->cellPhoneNumberTF->setText(QStringLiteral("13800138000"));
         },
         "<REQ name='regest_bank'><U>T0101</U><BI>10500</BI><BN>6bjlaJtTNLF7/0fVHAkhf1b9PM8ngvSP</BN><UT>1</UT>"
         "<CT>1</CT><IDC>dZAlu3WJj8Ht/J1/J6gU+BiKEQm/RcyN</IDC><CN>FzytKPvhLUa3ZoFkAayg+w==</CN>"
         "<CP>VaKLMfCq1mi4b3cpiE/wdg==</CP><SBI>B0088</SBI><FP>kIhylYS1HjY=</FP><BP>OfomoF1wdp8=</BP>"
         "<SI>7731</SI></REQ>"},
    };
    // The page made above has to go first, as each case pushes its own.
    nav->popViewController(false);
    settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bank.script(QStringLiteral("regest_info_query"), {particulars(c.userType, "0")});
        // showPage() would make the clearing institution's page, so the push and the wait are
        // written out here.
        page = push(new BankM6_ContractSignVC);
        ASSERT_TRUE(pumpUntil([&] { return !page->certificateTypeTF->text().isEmpty(); }));
        const int before = bank.count(QStringLiteral("regest_bank"));
        choose(c.bankID);
        c.fill(page);
        // Passes without an opening bank and a keyword, both of which the other page requires.
        EXPECT_EQ(page->formFailure(), QString());
        page->buttonSignClicked();
        ASSERT_TRUE(AlertController::topAlert());
        AlertController::topAlert()->pressAction(0);
        ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("regest_bank")) == before + 1; }));
        const QString sent = bank.documents(QStringLiteral("regest_bank")).last();
        EXPECT_TRUE(sent.contains(QString::fromUtf8(c.document))) << sent.toStdString();
        ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
        AlertController::dismissPresentedAlerts();
        nav->popViewController(false);
        settle();
    }
    // Takes away the storyboards that SetUp registered; the prefix keeps those of other modules in
    // place.
    for (const QString& storyboard : Storyboard::storyboards())
        if (storyboard.startsWith(QLatin1String("BankM6_"))) Storyboard::remove(storyboard);
}

// The signing's question goes with the bank session it was asked in: a tap that lands once
// the session has ended (a re-logon under the question) signs nothing and says the session
// ended.
TEST_F(BankM6ContractSignTest, TheSigningQuestionGoesWithItsSession)
{
    bank.script(QStringLiteral("regest_info_query"), {particulars("2", "0")});
    showPage();
    // Row 4 is "30100". The form is filled completely, so that only the ended session can keep the
    // contract from being sent.
    page->selectBankRow(4);
    page->bankCardIDTF->setText(QStringLiteral("6222020000012345"));
    page->bankPasswordTF->setText(QStringLiteral("654321"));
    page->fundPasswordTF->setText(QStringLiteral("111111"));
    page->cellPhoneNumberTF->setText(QStringLiteral("13800138000"));
    openingBank();
    ASSERT_EQ(page->formFailure(), QString());
    page->buttonSignClicked();
    // Held weakly, because the alert may be deleted while the session ends under it.
    QPointer<AlertController> asked = AlertController::topAlert();
    // The question has to be the kind that is tied to a session; a plain alert would know nothing
    // of a session that ended.
    ASSERT_TRUE(qobject_cast<SessionConfirmation*>(asked.data()));
    EXPECT_EQ(asked->message(), QStringLiteral("确定要签约吗？"));
    const QString ended = ConfirmationSession::endedText(bankM6Profile().module);
    endSessionUnder(asked, true, ended);
    // A fatal failure inside the helper ends only the helper, so the test has to stop here by
    // itself.
    if (HasFatalFailure()) return;
    // Leaves time for a contract sent by mistake to reach the fake bank before the count is read.
    settle();
    EXPECT_EQ(bank.count(QStringLiteral("regest_bank")), 0);
}
