/*
 * Checks the bank records without a page: the XML a request turns into, the objects a reply is
 * parsed into and the text results print. Requests are built by a function per table row and
 * compared with a literal fragment. Replies run the other way, from a literal body through replyTo
 * for the request's type and on through as to the response class expected. That pointer is
 * asserted before rows() or result is read, so a reply of another kind stops the test instead of
 * being dereferenced. The tests share no state and can run in any order.
 */
#include "BankM3/YR_BankProfile.h"
#include "BankM3/YR_BankRecords.h"
#include "support/TradeRecordTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

// Each family's document in wire order, unset elements going out empty in their place,
// passwords as the plain text typed.
TEST(BankM3Records, RequestDocuments)
{
    const struct {
        const char* name;
        // Builds the request when its row is reached. signedIn supplies the user T0101 and session
        // 7731 that open the bodies, and its lambda sets the rest; the last row goes without it,
        // so even those two elements are empty.
        std::function<std::shared_ptr<RequestVO>()> make;
        const char* protocol;
        // Only the elements inside the request, in exact order; the protocol name is given
        // separately above.
        const char* body;
        // Class name of the response that belongs to this request.
        const char* reply;
    } rows[] = {
        {"balance, bank password unset", signedIn<YR_BankBalanceQueryRequestVO>([](auto& r) {
             // bankPassword is left unset on purpose: its element still has to appear, as an empty
             // <B_P></B_P>.
             r.bankId = QStringLiteral("005");
             r.firmPassword = QStringLiteral("135790");
         }),
         "balance_query", "<U>T0101</U><S_I>7731</S_I><B_I>005</B_I><F_P>135790</F_P><B_P></B_P>",
         "YR_BankBalanceQueryResponseVO"},
        {"password change", signedIn<YR_BankChangeFundsPasswordRequestVO>([](auto& r) {
             r.fundsPassword_old = QStringLiteral("111111");
             r.fundsPassword_new = QStringLiteral("abc123");
         }),
         "change_funds_password",
         "<U>T0101</U><S_I>7731</S_I><OLD_PASSWORD>111111</OLD_PASSWORD><NEW_PASSWORD>abc123</NEW_PASSWORD>",
         "YR_BankChangeFundsPasswordResponseVO"},
        {"password change, old one unknown", signedIn<YR_BankChangeFundsPasswordRequestVO>([](auto& r) {
             // Only the new password is set. The old one must keep its place in front as an empty
             // element, not vanish and shift the order.
             r.fundsPassword_new = QStringLiteral("246802");
         }),
         "change_funds_password",
         "<U>T0101</U><S_I>7731</S_I><OLD_PASSWORD></OLD_PASSWORD><NEW_PASSWORD>246802</NEW_PASSWORD>",
         "YR_BankChangeFundsPasswordResponseVO"},
        {"firm banks", signedIn<YR_BankFirmBanksQueryRequestVO>([](auto& r) { r.type = QStringLiteral("1"); }),
         "firm_banks_query", "<U>T0101</U><S_I>7731</S_I><TYPE>1</TYPE>", "YR_BankFirmBanksQueryResponseVO"},
        {"firm money", signedIn<YR_BankFirmMoneyQueryRequestVO>([](auto& r) { r.bankID = QStringLiteral("005"); }),
         "firm_money_query", "<U>T0101</U><S_I>7731</S_I><B_I>005</B_I>", "YR_BankFirmMoneyQueryResponseVO"},
        {"funds records", signedIn<YR_BankFundsRecordsRequestVO>([](auto& r) {
             r.startDate = QStringLiteral("2026-12-01");
             r.endDate = QStringLiteral("2026-12-14");
         }),
         "funds_records", "<U>T0101</U><S_I>7731</S_I><START_DATE>2026-12-01</START_DATE><END_DATE>2026-12-14</END_DATE>",
         "YR_BankFundsRecordsResponseVO"},
        {"money out: no bank password", signedIn<YR_BankInOutFundsRequestVO>([](auto& r) {
             r.type = QStringLiteral("1");
             r.bankId = QStringLiteral("005");
             // The amount is text and goes out as typed: 100.5 is not padded to 100.50.
             r.money = QStringLiteral("100.5");
             r.firmPassword = QStringLiteral("135790");
         }),
         "in_out_funds", "<U>T0101</U><S_I>7731</S_I><TYPE>1</TYPE><B_I>005</B_I><M>100.5</M><F_P>135790</F_P><B_P></B_P>",
         "YR_BankInOutFundsResponseVO"},
        {"funds-password gate", signedIn<YR_BankVerifyMoneyPwdRequestVO>(), "init_money_pwd",
         "<U>T0101</U><S_I>7731</S_I>", "YR_BankVerifyMoneyPwdResponseVO"},
        {"nothing set at all", [] { return std::make_shared<YR_BankInOutFundsRequestVO>(); }, "in_out_funds",
         "<U></U><S_I></S_I><TYPE></TYPE><B_I></B_I><M></M><F_P></F_P><B_P></B_P>", "YR_BankInOutFundsResponseVO"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto request = row.make();
        // The profile's own allowBlankLabel is passed on, so the documents are compared under the
        // setting this module uses.
        expectRequestDocument(*request, row.protocol, row.body, row.reply, bankM3Profile().allowBlankLabel);
    }
}

// Passwords never reach a logged document, whichever element carries them.
TEST(BankM3Records, LoggedDocumentsMaskPasswords)
{
    // The same two passwords go into both requests, so one pair of searches covers four elements:
    // the transfer's firm and bank passwords and the change's old and new ones.
    YR_BankInOutFundsRequestVO transfer;
    transfer.firmPassword = QStringLiteral("135790");
    transfer.bankPassword = QStringLiteral("864200");
    // 77 occurs in neither password, so finding it later can't be mistaken for a leak.
    transfer.money = QStringLiteral("77");
    YR_BankChangeFundsPasswordRequestVO change;
    change.fundsPassword_old = QStringLiteral("135790");
    change.fundsPassword_new = QStringLiteral("864200");
    // The casts give the braced list a single element type, which its deduction needs. The
    // pointers refer to the two locals above, which outlive the loop.
    for (const RequestVO* r : {static_cast<const RequestVO*>(&transfer), static_cast<const RequestVO*>(&change)}) {
        const QString logged = r->getMaskedXmlString(true);
        EXPECT_FALSE(logged.contains(QStringLiteral("135790"))) << logged.toStdString();
        EXPECT_FALSE(logged.contains(QStringLiteral("864200"))) << logged.toStdString();
    }
    // The counterpart of the loop: the amount stays readable, so masking that blanked the whole
    // document would fail here.
    EXPECT_TRUE(transfer.getMaskedXmlString(true).contains(QStringLiteral("<M>77</M>")));
}

// The two list replies: rows in document order with their own fields, and no rows at all
// when the list is missing or empty.
TEST(BankM3Records, ListReplies)
{
    // The second bank has no ASK elements at all, which sets up the check for missing flags at the
    // end of this block.
    const auto banks = as<YR_BankFirmBanksQueryResponseVO>(replyTo<YR_BankFirmBanksQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
        "<REC><BK_ID>005</BK_ID><BK_N>工商银行</BK_N><ASK_F_P>0</ASK_F_P><ASK_B_P>1</ASK_B_P></REC>"
        "<REC><BK_ID>017</BK_ID><BK_N>建设银行</BK_N></REC></RESULTLIST>"));
    // The status part is parsed apart from the list, so both are needed before the rows mean
    // anything.
    ASSERT_TRUE(banks && banks->result);
    ASSERT_EQ(banks->rows().size(), 2);
    const Bank_BankInfo& first = *banks->rows().at(0);
    EXPECT_EQ(first.bankId, QStringLiteral("005"));
    EXPECT_EQ(first.bankName, QStringLiteral("工商银行"));
    EXPECT_EQ(first.askFirmPassword, QStringLiteral("0"));
    EXPECT_EQ(first.askBankPassword, QStringLiteral("1"));
    // A flag the server left out is nil, not "0" (which would ask for the password).
    EXPECT_TRUE(banks->rows().at(1)->askFirmPassword.isNull());

    const auto flow = as<YR_BankFundsRecordsResponseVO>(replyTo<YR_BankFundsRecordsRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST><REC><R_NU>88</R_NU><M_NU>M-9</M_NU>"
        "<T_B>005</T_B><C_T>1</C_T><MO>300.00</MO><ST>2</ST><NOTE>网银出金</NOTE><DA>2026-12-14</DA></REC>"
        "</RESULTLIST>"));
    ASSERT_TRUE(flow);
    ASSERT_EQ(flow->rows().size(), 1);
    // One comparison covers all eight fields. Their values differ from each other, so two swapped
    // elements would show: R_NU 88 has to land in recordNumber and M_NU M-9 in marketNumber. The
    // amount keeps its zeros, 300.00, because it stays text.
    EXPECT_EQ(flow->rows().at(0)->description(),
              QStringLiteral("<FundsRecord[recordNumber=88,marketNumber=M-9,transferBank=005,type=1,money=300.00,"
                             "status=2,note=网银出金,date=2026-12-14]>"));

    // First no RESULTLIST element, then one without a REC.
    const char* const empties[] = {"<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>",
                                   "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST></RESULTLIST>"};
    // Each body goes through both list replies, four cases in all.
    for (const char* body : empties) {
        SCOPED_TRACE(body);
        const auto none = as<YR_BankFirmBanksQueryResponseVO>(replyTo<YR_BankFirmBanksQueryRequestVO>(body));
        // A missing list must not cost the whole reply: the response still exists and merely has
        // no rows.
        ASSERT_TRUE(none);
        EXPECT_TRUE(none->rows().isEmpty());
        const auto noFlow = as<YR_BankFundsRecordsResponseVO>(replyTo<YR_BankFundsRecordsRequestVO>(body));
        ASSERT_TRUE(noFlow);
        EXPECT_TRUE(noFlow->rows().isEmpty());
    }
}

// Results print the class, the return code as a number and their fields in order; the
// funds password the gate returns never prints.
TEST(BankM3Records, ResultDescriptions)
{
    const auto gate = as<YR_BankVerifyMoneyPwdResponseVO>(replyTo<YR_BankVerifyMoneyPwdRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE>ok</MESSAGE><HAS_P>1</HAS_P><PWD>135790</PWD></RESULT>"));
    ASSERT_TRUE(gate && gate->result);
    EXPECT_EQ(gate->result->hasPwd, QStringLiteral("1"));
    // The password is still there for code that reads the field; only the printed form hides it.
    EXPECT_EQ(gate->result->password, QStringLiteral("135790"));
    const QString printed = gate->result->description();
    // Compares up to "password=" and leaves open what is printed in the password's place; the next
    // check only demands that it isn't 135790.
    EXPECT_TRUE(printed.startsWith(
        QStringLiteral("<Bank_VerifyMoneyPwdResponseResultVO[retCode=0,retMessage=ok,hasPwd=1,password=")))
        << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("135790"))) << printed.toStdString();

    const auto balance = as<YR_BankBalanceQueryResponseVO>(replyTo<YR_BankBalanceQueryRequestVO>(
        "<RESULT><RETCODE>-12</RETCODE><MESSAGE>no</MESSAGE><A_B>1.00</A_B><C_O_B>2.00</C_O_B><F_B>3.00</F_B>"
        "<M_B>4.00</M_B><B_B>5.00</B_B><B_A>6222</B_A></RESULT>"));
    ASSERT_TRUE(balance && balance->result);
    // RETCODE arrives as the text -12 and is compared as a number, sign included.
    EXPECT_EQ(balance->result->retCode(), -12);
    // A failing return code doesn't suppress the other fields: all six are parsed and printed. The
    // five amounts run from 1.00 to 5.00, so a mixed-up pair would be seen.
    EXPECT_EQ(balance->result->description(),
              QStringLiteral("<Bank_BalanceQueryResponseResultVO[retCode=-12,retMessage=no,availableBalance=1.00,"
                             "canOutBalance=2.00,frozenBalance=3.00,marketBalance=4.00,bankBalance=5.00,"
                             "bankAccount=6222]>"));

    const auto money = as<YR_BankFirmMoneyQueryResponseVO>(replyTo<YR_BankFirmMoneyQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><OUT_M>1024.50</OUT_M></RESULT>"));
    ASSERT_TRUE(money && money->result);
    // The empty MESSAGE prints as "retMessage=" with nothing behind it; the label is not dropped.
    EXPECT_EQ(money->result->description(),
              QStringLiteral("<Bank_FirmMoneyQueryResponseResultVO[retCode=0,retMessage=,outMoney=1024.50]>"));

    const auto banks = as<YR_BankFirmBanksQueryResponseVO>(replyTo<YR_BankFirmBanksQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
        "<REC><BK_ID>005</BK_ID><BK_N>工商银行</BK_N><ASK_F_P>0</ASK_F_P><ASK_B_P>1</ASK_B_P></REC></RESULTLIST>"));
    ASSERT_TRUE(banks && banks->rows().size() == 1);
    // A list row, unlike the results above, prints no return code or message, since those belong
    // to the reply as a whole.
    EXPECT_EQ(banks->rows().at(0)->description(),
              QStringLiteral("<Bank_BankInfo[bankId=005,bankName=工商银行,askFirmPassword=0,askBankPassword=1]>"));
}
