/*
 * Pins how the bank module's records look on the wire, how replies are read back, and what their
 * printed descriptions may reveal. Requests are built by factories, turned into documents and
 * compared with literal XML. Replies go the other way, from literal XML through the request's type
 * into the response class. One set of cipher constants ties the two directions together: the
 * request bodies repeat some of them, and the masking checks search printed text for them. The
 * last test runs a sweep over the record classes and looks some of them up by name.
 */
#include "BankM6/BankM6_Profile.h"
#include "BankM6/BankM6_Records.h"
#include "support/RecordSweep.h"
#include "support/TradeRecordTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

// Ciphers below come from `openssl enc -des-cbc -K 3468326337643578 -iv 3468326337643578`
// over the GB18030 bytes ("4h2c7d5x", trade management's password-change key, is the
// module key).
namespace {
// The cipher uses a fixed key and a fixed IV, so equal text gives equal output and can be compared
// with a literal. The request bodies below spell these values out again, so a change of key, IV or
// charset means new values in both places.
const char* const k111111 = "kIhylYS1HjY=";
const char* const k123456 = "NMaegWPg14U=";
// Padding fills up to a multiple of 8 bytes and adds a whole block when the text already fits. The
// 16 digits here become 24 bytes, which is 32 Base64 characters, while the 6 digits above become 8
// bytes, or 12 characters.
const char* const kCard = "6bjlaJtTNLEwFF+bOUHGGFU5DK8uv29R";      // 6222020000000001
const char* const kIdCard = "dZAlu3WJj8Ht/J1/J6gU+BiKEQm/RcyN";    // 110101199001011234
// The length counts GB18030 bytes, not characters: two Chinese characters are 4 bytes and fit one
// block. Over UTF-8 bytes the cipher would be a different one.
const char* const kName = "yQV4yn7GsqI=";                          // 张三
const char* const kCell = "kimEIcrLwF0QylNNasJpFg==";              // 13800000000
const char* const kEmpty = "/xzeYCwz4ig=";                         // the empty text
} // namespace

// Each sent family's document, in wire order, through the module's transport rule (unset
// elements left out), enciphered by the module's cipher where the family says so.
TEST(BankM6Records, RequestDocuments)
{
    // Goes through the module's own profile rather than the constants above, so the literal bodies
    // also check the cipher. The row factories capture it by reference, so it has to be declared
    // before the table and outlive it.
    const auto enc = [](const char* plain) { return bankM6Profile().encrypt(QString::fromUtf8(plain)); };
    const struct {
        const char* name;
        // The factory hands back the base type, so one loop can treat unrelated request families
        // alike. No row sets the trader or the session, yet each body carries T0101 and 7731:
        // signedIn supplies them.
        std::function<std::shared_ptr<RequestVO>()> make;
        const char* protocol;
        const char* body;
        // The class name expected for the answer, compared as text. It must match the class's
        // spelling exactly, odd ones included.
        const char* reply;
    } rows[] = {
        {"bank catalogue", signedIn<BankM6_BanksInfoQueryRequestVO>(), "banks_info_query",
         "<U>T0101</U><SI>7731</SI>", "BankM6_BanksInfoQueryResponseVO"},
        {"funds pools", signedIn<BankM6_FundspoolInfoQueryRequestVO>(), "fundspool_info_query",
         "<U>T0101</U><SI>7731</SI>", "BankM6_FundspoolInfoQueryResponseVO"},
        {"fund password change", signedIn<BankM6_ChangeFundsPasswordRequestVO>([&](auto& r) {
             // The old password goes out as OP and the new one as NP. The two samples differ, so
             // exchanging the members would change the body and fail the row.
             r.oPassword = enc("111111");
             r.nPassword = enc("123456");
         }),
         "change_funds_password", "<U>T0101</U><OP>kIhylYS1HjY=</OP><NP>NMaegWPg14U=</NP><SI>7731</SI>",
         "BankM6_ChangeFundsPasswordResponseVO"},
        {"signing, optional elements unset", signedIn<BankM6_RegestBankRequestVO>([&](auto& r) {
             // Only six members are set. The phone, password, verification code and contact
             // elements, which the next row does send, must be missing altogether here, not
             // present and empty.
             r.bankID = QStringLiteral("02500");
             r.bankNumber = enc("6222020000000001");
             r.userType = QStringLiteral("2");
             r.credentialsType = QStringLiteral("1");
             r.credentialsNumber = enc("110101199001011234");
             r.accountName = enc("张三");
         }),
         "regest_bank",
         "<U>T0101</U><BI>02500</BI><BN>6bjlaJtTNLEwFF+bOUHGGFU5DK8uv29R</BN><UT>2</UT><CT>1</CT>"
         "<IDC>dZAlu3WJj8Ht/J1/J6gU+BiKEQm/RcyN</IDC><CN>yQV4yn7GsqI=</CN><SI>7731</SI>",
         "BankM6_RegestBankResponseVO"},
        {"signing with bank 13600: phone, code and contact set", signedIn<BankM6_RegestBankRequestVO>([&](auto& r) {
             r.bankID = QStringLiteral("13600");
             r.phoneNumber = enc("13800000000");
             r.cellPhoneNumber = enc("13800000000");
             r.fundsPassword = enc("111111");
             // A password left blank is still enciphered, so the element has content and goes out
             // as BP. Assigning the bare empty text instead would change the document.
             r.bankPassword = enc("");
             r.messageVerificationCodeSerialID = QStringLiteral("V9");
             r.messageVerificationCode = QStringLiteral("4321");
             // The contact is written after the session element, unlike the other members set
             // here. The order comes from the record's table, not from the order of these
             // assignments.
             r.contact = QStringLiteral("李四");
         }),
         "regest_bank",
         "<U>T0101</U><BI>13600</BI><P>kimEIcrLwF0QylNNasJpFg==</P><CP>kimEIcrLwF0QylNNasJpFg==</CP>"
         "<FP>kIhylYS1HjY=</FP><BP>/xzeYCwz4ig=</BP><VCID>V9</VCID><VC>4321</VC><SI>7731</SI><C>李四</C>",
         "BankM6_RegestBankResponseVO"},
        {"branch search: session second", signedIn<BankM6_QueryBranchListOstravelkinRequestVO>([](auto& r) {
             // This family places SI straight after U, ahead of its own fields, where most of the
             // others end with it. The difference is part of the wire order and must survive any
             // tidying of the tables.
             r.openBankName = QStringLiteral("中国银行");
             r.keyword = QStringLiteral("朝阳");
         }),
         "m_subbank_query", "<U>T0101</U><SI>7731</SI><BN>中国银行</BN><BKW>朝阳</BKW>",
         "BankM6_QueryBranchListOstravelkinResponseVO"},
        {"card types (spelt Requset)", signedIn<BankM6_CardTypeQueryRequsetVO>(), "card_type_query",
         "<U>T0101</U><SI>7731</SI>", "BankM6_CardTypeQueryResponseVO"},
        {"in funds: owner elements never filled", signedIn<BankM6_InFundsRequestVO>([&](auto& r) {
             r.bankID = QStringLiteral("02500");
             r.fundsPondID = QStringLiteral("11");
             // The amount travels as text: 100.5 is sent as 100.5, neither padded to two decimals
             // nor turned into a number on the way.
             r.inMoney = QStringLiteral("100.5");
             r.fundsPassword = enc("");
             r.bankPassword = enc("");
         }),
         "in_funds",
         "<U>T0101</U><BI>02500</BI><FPI>11</FPI><IM>100.5</IM><FP>/xzeYCwz4ig=</FP><BP>/xzeYCwz4ig=</BP>"
         "<SI>7731</SI>",
         "BankM6_InFundsResponseVO"},
        {"fee of a money out: amount as typed", signedIn<BankM6_FeeQueryRequestVO>([](auto& r) {
             r.bankID = QStringLiteral("14900");
             r.inOrOutMoneyType = QStringLiteral("1");
             r.inOrOutMoney = QStringLiteral("100.5");
         }),
         "fee_query", "<U>T0101</U><BI>14900</BI><OIT>1</OIT><OIM>100.5</OIM><SI>7731</SI>",
         "BankM6_FeeQueryResponseVO"},
        {"first in/out flow page", signedIn<BankM6_InoutFundsFlowQueryRequestVO>([](auto& r) {
             // All filters here are text, so the negative values -1 and -100 reach the body
             // unchanged. A first page starts from flow number 0 and asks for 20 rows.
             r.startDate = QStringLiteral("2026-12-01");
             r.endDate = QStringLiteral("2026-12-14");
             r.operateType = QStringLiteral("-1");
             r.transferBankID = QStringLiteral("ALL");
             r.status = QStringLiteral("-100");
             r.recordedFlowNum = QStringLiteral("0");
             r.queryInfoNum = QStringLiteral("20");
         }),
         "m_inout_fundsflow_query",
         "<U>T0101</U><SD>2026-12-01</SD><ED>2026-12-14</ED><IOTY>-1</IOTY><TBI>ALL</TBI><ST>-100</ST><IID>0</IID>"
         "<RC>20</RC><SI>7731</SI>",
         "BankM6_InoutFundsFlowQueryResponseVO"},
        {"system flow: PN and PS never sent", signedIn<BankM6_FundsFlowQueryRequestVO>([](auto& r) {
             // The same member name as in the row above maps to a different element: FID here, IID
             // there. Copying one family's table to the other would break the request.
             r.recordedFlowNum = QStringLiteral("12345");
             r.queryInfoNum = QStringLiteral("20");
             r.fundsPoolID = QStringLiteral("11");
         }),
         "m_fundsflow_query", "<U>T0101</U><FID>12345</FID><RC>20</RC><FPI>11</FPI><SI>7731</SI>",
         "BankM6_FundsFlowQueryResponseVO"},
        {"transfer between pools", signedIn<BankM6_FundsTransferRequestVO>([&](auto& r) {
             // Out goes to FFI and in goes to TFI. Pools 11 and 99 are distinct so that a reversed
             // direction shows up in the body.
             r.transferOutFundsPondID = QStringLiteral("11");
             r.transferInFundsPondID = QStringLiteral("99");
             r.transferMoney = QStringLiteral("50");
             r.fundsPassword = enc("111111");
         }),
         "funds_transfer", "<U>T0101</U><FFI>11</FFI><TFI>99</TFI><TM>50</TM><FP>kIhylYS1HjY=</FP><SI>7731</SI>",
         "BankM6_FundsTransferResponseVO"},
        {"never sent: system time", signedIn<BankM6_SystimeQueryRequestVO>(), "systime_query",
         "<U>T0101</U><SI>7731</SI>", "BankM6_SystimeQueryResponseVO"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The request is built inside the loop, after the trace is set, so a failure while
        // building or comparing names its row.
        const auto request = row.make();
        expectRequestDocument(*request, row.protocol, row.body, row.reply, bankM6Profile().allowBlankLabel);
    }
    // The comparison above takes this setting from the profile, so it would follow a change
    // silently. Pinning it here makes such a change fail on its own.
    EXPECT_FALSE(bankM6Profile().allowBlankLabel);
    EXPECT_EQ(enc(""), QString::fromLatin1(kEmpty));
    // Null text is not enciphered, unlike the empty but non-null text in the line before, which
    // yields a full cipher block. Callers that pass a null string therefore get no characters
    // back. QString equality treats null and empty alike, so either result passes.
    EXPECT_EQ(bankM6Profile().encrypt(QString()), QStringLiteral(""));
}

// The catalogue as a server sends it: every flag as text, rows in document order; a
// reply without rows leaves the list empty.
TEST(BankM6Records, CatalogueReplies)
{
    const auto banks = as<BankM6_BanksInfoQueryResponseVO>(replyTo<BankM6_BanksInfoQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>2</TTLREC></RESULT><RESULTLIST>"
        "<REC><BKID>13600</BKID><BKN>短信银行</BKN><IMR>0</IMR><RIFP>1</RIFP><RIBP>0</RIBP><IMD>0</IMD><DIFP>0</DIFP>"
        "<DIBP>1</DIBP><IMI>0</IMI><IIFP>0</IIFP><IIBP>1</IIBP><IMO>1</IMO><OIFP>1</OIFP><OIBP>1</OIBP><IQB>0</IQB>"
        "<QBIFP>0</QBIFP><QBIBP>0</QBIBP><STT>0900</STT><ETT>1530</ETT><ISB>1</ISB><IR>-1</IR><BPN>取款密码</BPN></REC>"
        "<REC><BKID>02500</BKID><BKN>演示银行</BKN><IR>1</IR></REC></RESULTLIST>"));
    // Assertions that stop the test come first, because the lines below dereference these pointers
    // and index into the list.
    ASSERT_TRUE(banks && banks->result && banks->resultList);
    EXPECT_EQ(banks->result->retCode(), 0);
    // The return code is compared as a number, but the record count stays the text the server
    // sent.
    EXPECT_EQ(banks->result->totalRecord, QStringLiteral("2"));
    ASSERT_EQ(banks->resultList->RECs.size(), 2);
    const auto& b = *banks->resultList->RECs.at(0);
    EXPECT_EQ(b.bankID, QStringLiteral("13600"));
    // The sample gives paired flags opposite values: RIFP is 1 and RIBP is 0, DIFP is 0 and DIBP
    // is 1, IMI is 0 and IMO is 1. A field bound to its neighbour's element would read the wrong
    // digit and fail.
    EXPECT_EQ(b.askFundPassword_Regest, QStringLiteral("1"));
    EXPECT_EQ(b.askBankPassword_DeleteRegest, QStringLiteral("1"));
    EXPECT_EQ(b.isSupportOutMoney, QStringLiteral("1"));
    EXPECT_EQ(b.endTransfertime, QStringLiteral("1530"));
    EXPECT_EQ(b.registStatus, QStringLiteral("-1"));
    EXPECT_EQ(b.bankPasswordName, QStringLiteral("取款密码"));
    // A flag the server left out is nil, not "0".
    EXPECT_TRUE(banks->resultList->RECs.at(1)->isSupportInMoney.isNull());

    const auto pools = as<BankM6_FundspoolInfoQueryResponseVO>(replyTo<BankM6_FundspoolInfoQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
        "<REC><FPID>11</FPID><FPN>挂牌交易</FPN></REC><REC><FPID>99</FPID><FPN>现货</FPN></REC></RESULTLIST>"));
    ASSERT_TRUE(pools && pools->resultList);
    ASSERT_EQ(pools->resultList->RECs.size(), 2);
    EXPECT_EQ(pools->resultList->RECs.at(1)->fundsPoolName, QStringLiteral("现货"));

    const auto none = as<BankM6_FundspoolInfoQueryResponseVO>(replyTo<BankM6_FundspoolInfoQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST></RESULTLIST>"));
    ASSERT_TRUE(none);
    // Both shapes are accepted, a missing list or one with no records, so code reading such a
    // reply has to test the pointer before the rows.
    EXPECT_TRUE(!none->resultList || none->resultList->RECs.isEmpty());
}

// The key/value list of a reply that may lead to a bank web page, with rows and without.
TEST(BankM6Records, InfoListWithAndWithoutRows)
{
    const auto withRows = as<BankM6_RegestBankResponseVO>(replyTo<BankM6_RegestBankRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE>ok</MESSAGE><BANKURL>be5tcsM73gVKMuOxI1usX/xBCjsHFqSZveFKVp9VScU="
        "</BANKURL><INFOLIST><INFO><K>A</K><V>1</V></INFO><INFO><K>B</K><V>2</V></INFO></INFOLIST></RESULT>"));
    ASSERT_TRUE(withRows && withRows->result && withRows->result->infoList);
    ASSERT_EQ(withRows->result->infoList->infos.size(), 2);
    // The second pair is checked, so a reader that kept only the first entry or repeated it would
    // fail.
    EXPECT_EQ(withRows->result->infoList->infos.at(1)->key, QStringLiteral("B"));
    EXPECT_EQ(withRows->result->infoList->infos.at(1)->value, QStringLiteral("2"));
    // No printout of its fields.
    EXPECT_FALSE(withRows->result->description().contains(QStringLiteral("be5tcs")));

    const auto without = as<BankM6_OutFundsResponseVO>(replyTo<BankM6_OutFundsRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE>出金成功</MESSAGE><BANKURL></BANKURL><INFOLIST></INFOLIST></RESULT>"));
    ASSERT_TRUE(without && without->result);
    // Equality does not tell a null string from an empty one, so this accepts an element read as
    // empty as well as one left unset.
    EXPECT_EQ(without->result->bankURL, QStringLiteral(""));
    EXPECT_TRUE(!without->result->infoList || without->result->infoList->infos.isEmpty());
}

// Descriptions: results and rows print name=value pairs in brackets, secrets masked.
TEST(BankM6Records, DescriptionsMaskSecrets)
{
    const auto info = as<BankM6_RegestInfoQueryResponseVO>(replyTo<BankM6_RegestInfoQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE>m</MESSAGE><UT>2</UT><CT>1</CT>"
        "<IDC>dZAlu3WJj8Ht/J1/J6gU+BiKEQm/RcyN</IDC><CN>yQV4yn7GsqI=</CN><IR>0</IR></RESULT><RESULTLIST>"
        "<REC><BI>02500</BI><BN>6bjlaJtTNLEwFF+bOUHGGFU5DK8uv29R</BN><CP>kimEIcrLwF0QylNNasJpFg==</CP><PB>Y</PB>"
        "<RAN>955880001</RAN></REC></RESULTLIST>"));
    ASSERT_TRUE(info && info->result && info->resultList);
    const QString result = info->result->description();
    EXPECT_TRUE(result.startsWith(QStringLiteral("<BankM6_RegestInfoQueryResultVO[retCode=0,"))) << result.toStdString();
    EXPECT_TRUE(result.contains(QStringLiteral("isRegested=0"))) << result.toStdString();
    // These negative checks mean something only while the reply above carries exactly the same
    // ciphers as the constants. The isRegested check before them proves that fields are printed at
    // all.
    EXPECT_FALSE(result.contains(QLatin1String(kIdCard)));
    EXPECT_FALSE(result.contains(QLatin1String(kName)));
    const QString row = info->resultList->RECs.at(0)->description();
    EXPECT_TRUE(row.startsWith(QStringLiteral("<BankM6_RegestInfoQueryRepRecVO["))) << row.toStdString();
    // The receipt account is printed in clear, while the card and phone ciphers of the same row
    // must not be.
    EXPECT_TRUE(row.contains(QStringLiteral("receiptAccount=955880001")));
    EXPECT_FALSE(row.contains(QLatin1String(kCard)));
    EXPECT_FALSE(row.contains(QLatin1String(kCell)));

    BankM6_ChangeFundsPasswordRequestVO change;
    change.userID = QStringLiteral("T0101");
    change.oPassword = QString::fromLatin1(k111111);
    change.nPassword = QString::fromLatin1(k123456);
    change.sessionID = QStringLiteral("7731");
    // Both ways of printing a request are held to the same rule: the two passwords are hidden and
    // the user ID stays readable, so dropping the whole content would not pass either.
    for (const QString& printed : {change.description(), change.getMaskedXmlString(false)}) {
        EXPECT_FALSE(printed.contains(QLatin1String(k111111))) << printed.toStdString();
        EXPECT_FALSE(printed.contains(QLatin1String(k123456))) << printed.toStdString();
        EXPECT_TRUE(printed.contains(QStringLiteral("T0101")));
    }
    BankM6_InFundsRequestVO in;
    in.messageVerificationCode = QStringLiteral("4321");
    EXPECT_FALSE(in.description().contains(QStringLiteral("4321")));

    BankM6_UserInfoVO user;
    user.userType = QStringLiteral("2");
    // This record holds the certificate number and name as plain text rather than ciphers, so the
    // description must mask the values themselves. The user type is still printed.
    user.certificateID = QStringLiteral("110101199001011234");
    user.accountName = QStringLiteral("张三");
    const QString described = user.description();
    EXPECT_TRUE(described.contains(QStringLiteral("userType=2")));
    EXPECT_FALSE(described.contains(QStringLiteral("110101199001011234")));
    EXPECT_FALSE(described.contains(QStringLiteral("张三")));

    // The branch row and the code results print no fields.
    BankM6_QueryBranchListOstravelkinInfo branch;
    branch.subBankName = QStringLiteral("朝阳支行");
    EXPECT_FALSE(branch.description().contains(QStringLiteral("朝阳支行")));
}

// Every record class of the module: documents in table order, replies read back field by
// field, archives and descriptions; the never-sent families are complete too.
TEST(BankM6Records, Sweep)
{
    const QStringList faults = RecordSweep().faultsOfAll();
    // The faults are joined one per line, so a single run reports every broken record instead of
    // stopping at the first.
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // Looks classes up by their registered text name, so a class that was never registered fails
    // here even though it compiles. The spelling Requset is the registered one, and correcting it
    // in only one place would break the lookup.
    for (const char* name : {"BankM6_ChangeRegestInfoRequestVO", "BankM6_FundTypeQueryRequestVO",
                             "BankM6_FundsAllotRequestVO", "BankM6_BelongerQueryRequestVO",
                             "BankM6_MarketInfoQueryRequestVO", "BankM6_SystimeQueryRequestVO",
                             "BankM6_CardTypeQueryRequsetVO", "BankM6_QueryBranchListOstravelkinList",
                             "BankM6_InFundsInfoRecVO", "BankM6_BankInfoVO"})
        EXPECT_TRUE(RecordRegistry::find(QString::fromLatin1(name))) << name;
}
