// The screens no menu opens: the user centre, the change of particulars and the
// stand-alone test logon. Enciphered values are under the module key (DES-CBC,
// "4h2c7d5x"): "110101199001011234" dZAlu3WJj8Ht/J1/J6gU+BiKEQm/RcyN, "演示交易员"
// FzytKPvhLUa3ZoFkAayg+w==.
#include "BankM6/BankM6_ChangeFundPasswordVC.h"
#include "BankM6/BankM6_ChangeUserInfoVC.h"
#include "BankM6/BankM6_SystemTools.h"
#include "BankM6/BankM6_UserCenterVC.h"
#include "TradeKit/ConfirmationSession.h"
#include "BankM6/BankM6_WelcomeVC.h"
#include "BankM6/YR_BankFundM6Interface.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/QorvLog.h"
#include "platform/Paths.h"
#include "platform/SecureStore.h"
#include "platform/Settings.h"
#include "platform/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"
#include "support/ClearText.h"
#include "BankM6ScreenFixture.h"

#include <QDirIterator>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

const char* const kCertificateCipher = "dZAlu3WJj8Ht/J1/J6gU+BiKEQm/RcyN";
const char* const kNameCipher = "FzytKPvhLUa3ZoFkAayg+w==";
const char* const kUserOk = "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>";
const char* const kUserCardTypes = "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                                   "<REC><CTI>0</CTI><CTN>营业执照</CTN><UT>1</UT></REC>"
                                   "<REC><CTI>1</CTI><CTN>身份证</CTN><UT>2</UT></REC></RESULTLIST>";

std::shared_ptr<const BankM6_CardTypeQueryRepRecVO> cardType(const char* id, const char* name)
{
    auto row = std::make_shared<BankM6_CardTypeQueryRepRecVO>();
    row->credentialsTypeID = QString::fromUtf8(id);
    row->credentialsTypeName = QString::fromUtf8(name);
    return row;
}

class BankM6UserPagesTest : public BankM6ScreenTest {
protected:
    void SetUp() override
    {
        BankM6ScreenTest::SetUp();
        YR_BankFundM6Interface::registerScreens();
    }
    void TearDown() override
    {
        BankM6ScreenTest::TearDown();
        ModuleRegistry::reset();
        Settings::reset();
        for (const QString& storyboard : Storyboard::storyboards())
            if (storyboard.startsWith(QLatin1String("BankM6_"))) Storyboard::remove(storyboard);
    }
    // The session's particulars: a type, a cached type list and the plain number and name.
    void particulars(const char* userType, const char* certificateType,
                     QList<std::shared_ptr<const BankM6_CardTypeQueryRepRecVO>> cache)
    {
        BankM6_UserInfoVO info;
        info.userType = QString::fromUtf8(userType);
        info.certificateType = QString::fromUtf8(certificateType);
        info.certificateID = QStringLiteral("110101199001011234");
        info.accountName = QStringLiteral("演示交易员");
        info.certificateTypeInfoArray = std::move(cache);
        BankM6_MemoryData::existing()->publish(BankM6_MemoryData::kLoginUserInfo, info);
    }
    std::shared_ptr<const BankM6_UserInfoVO> userInfo() { return BankM6_MemoryData::existing()->loginUserInfo(); }
    ViewController* top() const { return nav->topViewController(); }
};

} // namespace

// The particulars are read and kept deciphered; only a registration flag of "1" opens the
// change of particulars. A trader who has signed before ("0") is told so, and that his
// particulars cannot be changed here, never that he has yet to sign; a flag that does not
// read opens nothing either.
TEST_F(BankM6UserPagesTest, UserCentreOpensTheChangeOnlyForARegisteredTrader)
{
    const struct {
        const char* isRegested;
        bool opens;
    } cases[] = {{"0", false}, {"", false}, {"是", false}, {"1abc", false}, {"1", true}, {"2", true}};
    bank.script(QStringLiteral("card_type_query"), {QString::fromUtf8(kUserCardTypes)});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isRegested);
        bank.script(QStringLiteral("regest_info_query"),
                    {QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>1</UT><CT>0</CT><IDC>%1</IDC>"
                                    "<CN>%2</CN><IR>%3</IR></RESULT>")
                         .arg(QLatin1String(kCertificateCipher), QLatin1String(kNameCipher),
                              QString::fromUtf8(c.isRegested))});
        auto* centre = push(new BankM6_UserCenterVC);
        EXPECT_EQ(centre->selectItemArray, (QStringList{"修改用户信息", "修改资金密码"}));
        const int before = bank.count(QStringLiteral("regest_info_query"));
        centre->selectRow(0);
        EXPECT_TRUE(centre->isActivityIndicatorShown());
        ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("regest_info_query")) == before + 1 &&
                                           !centre->isActivityIndicatorShown(); }));
        settle();
        EXPECT_TRUE(bank.documents(QStringLiteral("regest_info_query"))
                        .last()
                        .contains(QStringLiteral("<REQ name='regest_info_query'><U>T0101</U><SI>7731</SI></REQ>")));
        const auto info = userInfo();
        EXPECT_EQ(info->certificateID, QStringLiteral("110101199001011234"));
        EXPECT_EQ(info->accountName, QStringLiteral("演示交易员"));
        EXPECT_EQ(info->userType, QStringLiteral("1"));
        EXPECT_EQ(info->isRegisted, QString::fromUtf8(c.isRegested));
        if (c.opens) {
            auto* change = qobject_cast<BankM6_ChangeUserInfoVC*>(top());
            ASSERT_TRUE(change);
            // The first change page asks for the card types it has none of, and the list it
            // keeps serves every later one: one ask in all. Wait for that answer, or its
            // request could reach the server after the count below is taken.
            ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("card_type_query")) == 1 &&
                                               !change->isActivityIndicatorShown(); }));
            EXPECT_TRUE(messagesShown().isEmpty());
        } else {
            EXPECT_EQ(top(), centre);
            EXPECT_EQ(messagesShown(), QStringList{QStringLiteral("您已签约，用户信息不能在此修改")});
        }
        AlertController::dismissPresentedAlerts();
        nav->popToRootViewController(false);
        settle();
    }
    EXPECT_EQ(bank.count(QStringLiteral("card_type_query")), 1);
    // The second entry opens the fund-password page without asking the server.
    auto* centre = push(new BankM6_UserCenterVC);
    const int sent = bank.server.requestCount();
    centre->selectRow(1);
    settle();
    EXPECT_TRUE(qobject_cast<BankM6_ChangeFundPasswordVC*>(top()));
    EXPECT_EQ(bank.server.requestCount(), sent);
}

// A cached type list is used as it is; an empty cache counts as none and is filled from
// "card_type_query"; a stored type that matches no row leaves the field empty but is
// still the one sent.
TEST_F(BankM6UserPagesTest, CertificateTypesFromTheCacheOrTheServer)
{
    bank.script(QStringLiteral("card_type_query"), {QString::fromUtf8(kUserCardTypes)});
    particulars("2", "1", {cardType("1", "身份证"), cardType("2", "护照")});
    auto* page = push(new BankM6_ChangeUserInfoVC);
    settle();
    EXPECT_EQ(bank.count(QStringLiteral("card_type_query")), 0);
    EXPECT_EQ(page->certificateTypeTF->text(), QStringLiteral("身份证"));
    EXPECT_EQ(page->userTypeTF->text(), QStringLiteral("个人"));
    EXPECT_EQ(page->certificateIDTF->text(), QStringLiteral("110101199001011234"));
    EXPECT_EQ(page->accountNameTF->text(), QStringLiteral("演示交易员"));
    EXPECT_EQ(page->certificateTypeArray().size(), 2);
    nav->popViewController(false);
    settle();

    particulars("2", "9", {});
    page = push(new BankM6_ChangeUserInfoVC);
    ASSERT_TRUE(pumpUntil([&] { return page->certificateTypeArray().size() == 2; }));
    EXPECT_EQ(bank.count(QStringLiteral("card_type_query")), 1);
    EXPECT_EQ(userInfo()->certificateTypeInfoArray.size(), 2);
    EXPECT_TRUE(page->certificateTypeTF->text().isEmpty());
    EXPECT_EQ(page->currentSelectedCertificateTypeID(), QStringLiteral("9"));
    // A user type is one of the two codes; the certificate picker offers every type.
    EXPECT_EQ(page->userTypeArray(), (QStringList{"1", "2"}));
    page->selectCertificateTypeRow(0);
    EXPECT_EQ(page->certificateTypeTF->text(), QStringLiteral("营业执照"));
    EXPECT_EQ(page->currentSelectedCertificateTypeID(), QStringLiteral("0"));
}

// Number, then name; blanks and emoji are refused, any length taken. Reset restores both
// pickers from the session and empties number and name.
TEST_F(BankM6UserPagesTest, ChecksAndReset)
{
    particulars("7", "1", {cardType("0", "营业执照"), cardType("1", "身份证")});
    auto* page = push(new BankM6_ChangeUserInfoVC);
    // A type the codes do not know leaves the field as the form made it.
    EXPECT_TRUE(page->userTypeTF->text().isEmpty());
    const struct {
        const char *number, *name, *key;
    } cases[] = {{"", "演示交易员", "pleaseInputCertificateID"},
                 {"110101199001011234", "", "pleaseInputAccountName"},
                 {"", "", "pleaseInputCertificateID"},
                 {"X", "Y", nullptr}};
    for (const auto& c : cases) {
        page->certificateIDTF->setText(QString::fromUtf8(c.number));
        page->accountNameTF->setText(QString::fromUtf8(c.name));
        EXPECT_EQ(page->validationFailureKey(), c.key ? QString::fromLatin1(c.key) : QString()) << c.number << c.name;
    }
    EXPECT_FALSE(BankM6_ChangeUserInfoVC::acceptsReplacement(QStringLiteral(" ")));
    EXPECT_FALSE(BankM6_ChangeUserInfoVC::acceptsReplacement(QStringLiteral("张\U0001F600")));
    EXPECT_TRUE(BankM6_ChangeUserInfoVC::acceptsReplacement(QString(40, QLatin1Char('9'))));
    page->selectUserTypeRow(0);
    page->selectCertificateTypeRow(0);
    EXPECT_EQ(page->userTypeTF->text(), QStringLiteral("企业"));
    page->buttonResetClicked();
    EXPECT_EQ(page->currentSelectedUserType(), QStringLiteral("7"));
    EXPECT_EQ(page->currentSelectedCertificateTypeID(), QStringLiteral("1"));
    EXPECT_EQ(page->certificateTypeTF->text(), QStringLiteral("身份证"));
    EXPECT_TRUE(page->certificateIDTF->text().isEmpty());
    EXPECT_TRUE(page->accountNameTF->text().isEmpty());
    page->buttonConfirmClicked();
    EXPECT_EQ(infoFrameText(page), QStringLiteral("请输入证件号码"));
    settle();
    EXPECT_EQ(bank.count(QStringLiteral("change_userinfo")), 0);
}

// A refusal keeps the fields and the session's particulars; a success sends the picked
// codes with number and name enciphered, then stores them and pops the page.
TEST_F(BankM6UserPagesTest, ChangeStoredOnlyOnSuccess)
{
    particulars("2", "1", {cardType("0", "营业执照"), cardType("1", "身份证")});
    bank.script(QStringLiteral("change_userinfo"),
                {QStringLiteral("<RESULT><RETCODE>-9</RETCODE><MESSAGE>证件号码已被使用</MESSAGE></RESULT>"),
                 QString::fromUtf8(kUserOk)});
    auto* page = push(new BankM6_ChangeUserInfoVC);
    page->selectUserTypeRow(0);
    page->selectCertificateTypeRow(0);
    const auto confirm = [&] {
        page->buttonConfirmClicked();
        ASSERT_TRUE(AlertController::topAlert());
        EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("确定要修改用户信息吗？"));
        AlertController::topAlert()->pressAction(0);
        EXPECT_TRUE(page->requestLock().isLocked());
    };
    confirm();
    ASSERT_TRUE(pumpUntil([] { return messagesShown() == QStringList{QStringLiteral("证件号码已被使用")}; }));
    EXPECT_EQ(page->certificateIDTF->text(), QStringLiteral("110101199001011234"));
    EXPECT_EQ(page->userTypeTF->text(), QStringLiteral("企业"));
    EXPECT_EQ(userInfo()->userType, QStringLiteral("2"));
    EXPECT_EQ(userInfo()->certificateType, QStringLiteral("1"));
    AlertController::dismissPresentedAlerts();

    confirm();
    ASSERT_TRUE(pumpUntil([] { return messagesShown() == QStringList{QStringLiteral("用户信息修改成功")}; }));
    EXPECT_EQ(bank.documents(QStringLiteral("change_userinfo")).last().section(QStringLiteral("<REQ"), 1),
              QStringLiteral(" name='change_userinfo'><U>T0101</U><UT>1</UT><CT>0</CT><IDC>%1</IDC><CN>%2</CN>"
                             "<SI>7731</SI></REQ></DWIK_MOBILE>")
                  .arg(QLatin1String(kCertificateCipher), QLatin1String(kNameCipher)));
    EXPECT_EQ(userInfo()->userType, QStringLiteral("1"));
    EXPECT_EQ(userInfo()->certificateType, QStringLiteral("0"));
    EXPECT_EQ(userInfo()->certificateTypeInfoArray.size(), 2);
    AlertController::topAlert()->pressAction(0);
    settle();
    EXPECT_EQ(top(), root);
}

namespace {

class BankM6WelcomeTest : public BankM6UserPagesTest {
protected:
    void SetUp() override
    {
        BankM6UserPagesTest::SetUp();
        Settings::setValue(BankM6_WelcomeVC::kServerUrlKey, bank.url());
        Settings::setValue(BankM6_WelcomeVC::kFirstTraderKey, QStringLiteral("W001"));
        Settings::setValue(BankM6_WelcomeVC::kSecondTraderKey, QStringLiteral("W002"));
        Settings::setValue(BankM6_WelcomeVC::kPasswordKey, QStringLiteral("pw-5150"));
        Settings::setValue(BankM6_WelcomeVC::kFirstCredentialKey, QStringLiteral("cred-one"));
        Settings::setValue(BankM6_WelcomeVC::kSecondCredentialKey, QStringLiteral("cred-two"));
        bank.script(QStringLiteral("user_login"),
                    {QStringLiteral("<RESULT><RETCODE>88123</RETCODE><MESSAGE></MESSAGE><RANDOM_KEY>rk-7f3a</RANDOM_KEY>"
                                    "<U>W002</U></RESULT>")});
        bank.script(QStringLiteral("banks_info_query"),
                    {QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>1</TTLREC></RESULT>"
                                    "<RESULTLIST><REC><BKID>02500</BKID><BKN>演示结算银行</BKN></REC></RESULTLIST>")});
        bank.script(QStringLiteral("fundspool_info_query"),
                    {QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                                    "<REC><FPID>11</FPID><FPN>订单交易资金池</FPN></REC></RESULTLIST>")});
        welcome = push(new BankM6_WelcomeVC);
    }
    QStringList protocolsSent() const
    {
        static const QRegularExpression name(QStringLiteral("name='([a-z_]+)'"));
        QStringList out;
        for (const auto& r : bank.server.requests()) out << name.match(decodeGB18030(r.body)).captured(1);
        return out;
    }
    BankM6_WelcomeVC* welcome = nullptr;
};

} // namespace

// Logon, bank list, pool list, in that order, each on the session of the logon; the
// buttons show after the last. The logon carries the settings' values and, from the
// second logon on, the random key the first one stored in the secure store; neither
// password, credential, key nor session reaches the log.
TEST_F(BankM6WelcomeTest, LogonThenCataloguesThenTheButtons)
{
    EXPECT_FALSE(welcome->isReady());
    EXPECT_TRUE(welcome->accountSelectBGView->isVisible());
    EXPECT_EQ(BankM6_MemoryData::existing()->session()->url, bank.url());
    welcome->buttonSecondAccountClicked();
    EXPECT_TRUE(welcome->isActivityIndicatorShown());
    ASSERT_TRUE(pumpUntil([&] { return welcome->isReady(); }));
    EXPECT_FALSE(welcome->accountSelectBGView->isVisible());
    EXPECT_EQ(protocolsSent(), (QStringList{"user_login", "banks_info_query", "fundspool_info_query"}));
    EXPECT_TRUE(bank.documents(QStringLiteral("user_login"))
                    .first()
                    .contains(QStringLiteral("<REQ name='user_login'><U>W002</U><PASSWORD>pw-5150</PASSWORD>"
                                             "<IC>cred-two</IC></REQ>")))
        << bank.documents(QStringLiteral("user_login")).first().toStdString();
    for (const char* protocol : {"banks_info_query", "fundspool_info_query"}) {
        EXPECT_EQ(bank.element(QLatin1String(protocol), QStringLiteral("U")), QStringLiteral("W002"));
        EXPECT_EQ(bank.element(QLatin1String(protocol), QStringLiteral("SI")), QStringLiteral("88123"));
    }
    const auto memory = BankM6_MemoryData::existing();
    ASSERT_EQ(memory->bankInfoArray()->size(), 1);
    EXPECT_EQ(memory->bankInfoArray()->first()->bankName, QStringLiteral("演示结算银行"));
    ASSERT_EQ(memory->fundsPoolArray()->size(), 1);
    EXPECT_EQ(memory->fundsPoolArray()->first()->fundsPoolID, QStringLiteral("11"));
    EXPECT_EQ(BankM6_NSUserDefaultsTools::getRandomKeyWithUserID(QStringLiteral("W002")), QStringLiteral("rk-7f3a"));
    for (const QString& key : UserDefaults::standard().keys())
        EXPECT_FALSE(key.contains(QLatin1String("randomKey")) ||
                     UserDefaults::standard().string(key).contains(QLatin1String("rk-7f3a")))
            << key.toStdString();

    welcome->queryLogin();
    ASSERT_TRUE(pumpUntil([&] { return bank.count(QStringLiteral("fundspool_info_query")) == 2; }));
    EXPECT_EQ(bank.element(QStringLiteral("user_login"), QStringLiteral("RANDOM_KEY")), QStringLiteral("rk-7f3a"));

    QorvLog::flush();
    QDirIterator logs(Paths::temporary(), {QStringLiteral("*.log")}, QDir::Files, QDirIterator::Subdirectories);
    int read = 0;
    while (logs.hasNext()) {
        const QByteArray log = readFile(logs.next());
        ++read;
        for (const char* secret : {"pw-5150", "cred-two", "rk-7f3a", "88123"})
            EXPECT_FALSE(logShows(QString::fromUtf8(log), QLatin1String(secret))) << secret;
    }
    EXPECT_GT(read, 0);
}

// A refused bank list stops the chain: no pool query, the pools as they were, the account
// buttons back and the function buttons hidden.
TEST_F(BankM6WelcomeTest, FailedBankListStopsTheChain)
{
    bank.script(QStringLiteral("banks_info_query"),
                {QStringLiteral("<RESULT><RETCODE>-5</RETCODE><MESSAGE>银行信息查询失败</MESSAGE></RESULT>")});
    BankM6_MemoryData::existing()->publish(BankM6_MemoryData::kFundsPoolArray,
                                           BankM6_MemoryData::PoolRows{bankM6Pool("99", "现货资金池")});
    welcome->buttonFirstAcocuntClicked();
    ASSERT_TRUE(pumpUntil([] { return messagesShown() == QStringList{QStringLiteral("银行信息查询失败")}; }));
    settle();
    EXPECT_EQ(bank.element(QStringLiteral("user_login"), QStringLiteral("U")), QStringLiteral("W001"));
    EXPECT_EQ(bank.count(QStringLiteral("fundspool_info_query")), 0);
    const auto pools = BankM6_MemoryData::existing()->fundsPoolArray();
    ASSERT_EQ(pools->size(), 1);
    EXPECT_EQ(pools->first()->fundsPoolID, QStringLiteral("99"));
    EXPECT_FALSE(welcome->isReady());
    EXPECT_TRUE(welcome->accountSelectBGView->isVisible());
    EXPECT_FALSE(welcome->isActivityIndicatorShown());
}

// The user centre and the welcome screen are scenes of the module's sub-pages; the
// generic funds-in, balance and signing pages of their storyboards.
TEST_F(BankM6UserPagesTest, ScreensRegisteredUnderTheirStoryboards)
{
    const struct {
        const char *storyboard, *identifier;
    } scenes[] = {{"BankM6_SubPages", "BankM6_UserCenterVC"},   {"BankM6_SubPages", "BankM6_ChangeUserInfoVC"},
                  {"BankM6_SubPages", "BankM6_WelcomeVC"},      {"BankM6_InOutFundPage", "BankM6_InFundVC"},
                  {"BankM6_InOutFundPage", "BankM6_BalanceQueryVC"}, {"BankM6_ContractPage", "BankM6_ContractSignVC"}};
    for (const auto& s : scenes) {
        std::unique_ptr<ViewController> made(
            Storyboard::instantiate(QString::fromLatin1(s.storyboard), QString::fromLatin1(s.identifier)));
        ASSERT_TRUE(made) << s.identifier;
        EXPECT_EQ(QString::fromLatin1(made->metaObject()->className()).section(QStringLiteral("::"), -1),
                  QString::fromLatin1(s.identifier));
    }
}

// The question before changing the particulars goes with the bank session it was asked in:
// a tap that lands once the session has ended (a re-logon under the question) changes
// nothing and says the session ended.
TEST_F(BankM6UserPagesTest, TheChangeQuestionGoesWithItsSession)
{
    particulars("2", "1", {cardType("0", "营业执照"), cardType("1", "身份证")});
    auto* page = push(new BankM6_ChangeUserInfoVC);
    page->selectUserTypeRow(0);
    page->selectCertificateTypeRow(0);
    page->buttonConfirmClicked();
    QPointer<AlertController> asked = AlertController::topAlert();
    ASSERT_TRUE(qobject_cast<SessionConfirmation*>(asked.data()));
    EXPECT_EQ(asked->message(), QStringLiteral("确定要修改用户信息吗？"));
    const QString ended = ConfirmationSession::endedText(bankM6Profile().module);
    endSessionUnder(asked, true, ended);
    if (HasFatalFailure()) return;
    settle();
    EXPECT_EQ(bank.count(QStringLiteral("change_userinfo")), 0);
}
