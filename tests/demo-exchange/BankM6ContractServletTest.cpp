// The demo exchange's bank contracts and pool transfers, asked through the protocol
// registry as the bank module asks.
#include <gtest/gtest.h>

#include "BankM6ContractServlet.h"
#include "BankM6Servlet.h"
#include "DemoExchange.h"
#include "PasswordCipher.h"
#include "ReplyText.h"

namespace {

using demo::test::ReplyText;

// `openssl enc -des-cbc -K 3468326337643578 -iv 3468326337643578 | base64` of the texts.
const char* const kFund111111 = "kIhylYS1HjY=";
// Enciphered correctly but not demo001's fund password, so requests carrying it are refused for
// the password itself and not for its form.
const char* const kFund123456 = "NMaegWPg14U=";
const char* const kBank654321 = "OfomoF1wdp8=";
// The card number is sent enciphered and comes back from the contract query as this same text.
const char* const kCard = "6bjlaJtTNLF7/0fVHAkhf1b9PM8ngvSP";     // 6222020000012345
// The signing request takes the mobile number in this form, while the request for an SMS code
// takes it plain.
const char* const kMobile = "VaKLMfCq1mi4b3cpiE/wdg==";           // 13800138000

// Each test gets its own exchange with demo001 already logged on, so contracts and pool balances
// changed in one test do not reach the next through the fixture. Tests ask through `bank`, which
// adds the trader and the session.
class BankM6ContractServletTest : public ::testing::Test {
protected:
    BankM6ContractServletTest() : exchange(demo::Options{})
    {
        const ReplyText r = demo::test::ask(exchange, QStringLiteral("user_login"),
                                            {{"U", "demo001"}, {"PASSWORD", "111111"}},
                                            exchange.data().mode(QStringLiteral("4"))->servletPath);
        // The logon's return code doubles as the session number, which bank requests then send as
        // text.
        session = QString::number(r.code());
    }
    ReplyText bank(const char* protocol, QMap<QString, QString> fields = {})
    {
        // insert() replaces a value already present, so a test cannot send another trader or
        // session through this helper; the lost-session check calls ask() directly for that
        // reason. The session element is SI here.
        fields.insert(QStringLiteral("U"), QStringLiteral("demo001"));
        fields.insert(QStringLiteral("SI"), session);
        return demo::test::ask(exchange, QLatin1String(protocol), fields,
                               exchange.data().mode(QStringLiteral("6"))->servletPath);
    }
    // The catalogue's contract state of a bank for demo001.
    QString state(const char* bankID)
    {
        const ReplyText r = bank("banks_info_query");
        // IR and BKID are parallel columns, matched by position. For a bank not in the catalogue
        // indexOf gives -1 and value() an empty text, which stays distinct from the state "-1" of
        // a listed bank without a contract.
        return r.all(QStringLiteral("IR")).value(r.all(QStringLiteral("BKID")).indexOf(QLatin1String(bankID)));
    }
    QStringList contracts() { return bank("regest_info_query").all(QStringLiteral("BI")); }

    demo::DemoExchange exchange;
    QString session;
};

} // namespace

// The particulars carry the certificate number and the account name enciphered; the
// account query the same without rows; three certificate types.
TEST_F(BankM6ContractServletTest, ParticularsAndCardTypes)
{
    const ReplyText info = bank("regest_info_query");
    ASSERT_EQ(info.code(), 0) << info.text.toStdString();
    EXPECT_EQ(info.element(QStringLiteral("IR")), QStringLiteral("1"));
    // In spite of its name the function also deciphers other texts, here the certificate number
    // and below it the account name.
    EXPECT_EQ(demo::decipherChangedPassword(info.element(QStringLiteral("IDC"))), QStringLiteral("110101199001011234"));
    const QString name = demo::decipherChangedPassword(info.element(QStringLiteral("CN")));
    // Without this check, two empty names would pass the comparison that follows.
    EXPECT_FALSE(name.isEmpty());
    EXPECT_EQ(name, exchange.data().trader(QStringLiteral("demo001"))->name);
    const ReplyText account = bank("account_info_query");
    // The enciphered texts can be compared directly, because the same name gives the same text in
    // both replies.
    EXPECT_EQ(account.element(QStringLiteral("CN")), info.element(QStringLiteral("CN")));
    EXPECT_TRUE(account.all(QStringLiteral("BI")).isEmpty());
    EXPECT_EQ(bank("card_type_query").all(QStringLiteral("CTI")), (QStringList{"0", "1", "2"}));
    // Asked without the helper, which would put the valid session back in place of this one.
    const ReplyText lost = demo::test::ask(exchange, QStringLiteral("regest_info_query"), {{"U", "demo001"}, {"SI", "1"}},
                                           exchange.data().mode(QStringLiteral("6"))->servletPath);
    EXPECT_EQ(lost.code(), demo::BankM6Servlet::kSessionLost);
}

// A branch must match both the opening bank's name and the keyword. A keyword that fits no branch
// gives an empty list, whereas an unknown bank is refused with a negative code.
TEST_F(BankM6ContractServletTest, BranchesByOpeningBankAndKeyword)
{
    // The bank name comes from the exchange's own data. value(0) gives an empty text if there are
    // no banks, and the next line stops the test then.
    const QString openBank = exchange.data().banks.value(0);
    ASSERT_FALSE(openBank.isEmpty());
    const ReplyText r = bank("m_subbank_query", {{"BN", openBank}, {"BKW", QStringLiteral("海淀")}});
    ASSERT_EQ(r.code(), 0) << r.text.toStdString();
    EXPECT_EQ(r.all(QStringLiteral("SBN")), QStringList{openBank + QStringLiteral("海淀支行")});
    // This branch number is also the one the web bank signing test sends as SBI.
    EXPECT_EQ(r.all(QStringLiteral("SBI")), QStringList{"010001"});
    EXPECT_TRUE(bank("m_subbank_query", {{"BN", openBank}, {"BKW", QStringLiteral("无此")}}).all(QStringLiteral("SBI")).isEmpty());
    EXPECT_LT(bank("m_subbank_query", {{"BN", QStringLiteral("不存在银行")}, {"BKW", QStringLiteral("海淀")}}).code(), 0);
}

// Bank 13600 signs with the SMS code the exchange printed: a wrong code is refused; the
// contract then shows in both queries.
TEST_F(BankM6ContractServletTest, SmsSigningShowsInBothQueries)
{
    // "-1" is the state before signing; the successful signing below turns it into "1".
    EXPECT_EQ(state("13600"), QStringLiteral("-1"));
    // Bank 10500 does not sign by SMS, so it issues no code even for a valid number.
    EXPECT_LT(bank("get_signverifycode", {{"BI", "10500"}, {"P", "13800138000"}}).code(), 0);
    const ReplyText code = bank("get_signverifycode", {{"BI", "13600"}, {"P", "13800138000"}});
    ASSERT_EQ(code.code(), 0) << code.text.toStdString();
    // The reply carries only the serial of the code. The code itself is read from the exchange,
    // and the signing must send both, as VCID and VC.
    const QString serial = code.element(QStringLiteral("VERIFYCODEID"));
    const QString sent = exchange.bankM6Contracts()->lastCode(QStringLiteral("demo001"));
    ASSERT_EQ(sent.size(), 6);
    // One set of fields serves all the attempts, with a single fault at a time. The first VC is
    // certain to be wrong: it is "000000" unless that happens to be the code sent, in which case
    // it is "111111".
    QMap<QString, QString> contract{{"BI", "13600"}, {"BN", kCard}, {"UT", "2"}, {"CT", "1"}, {"CP", kMobile},
                                    {"P", kMobile},  {"FP", kFund111111}, {"BP", kBank654321}, {"VCID", serial},
                                    {"VC", sent == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000")}};
    EXPECT_EQ(bank("regest_bank", contract).message(), QStringLiteral("验证码不正确"));
    contract.insert(QStringLiteral("VC"), sent);
    // Now the code is right and the fund password wrong, so the message must change to the
    // password's.
    contract.insert(QStringLiteral("FP"), QString::fromLatin1(kFund123456));
    EXPECT_EQ(bank("regest_bank", contract).message(), QStringLiteral("资金密码错误"));
    contract.insert(QStringLiteral("FP"), QString::fromLatin1(kFund111111));
    // The same code is accepted here after the refusal above, so a failed attempt does not use it
    // up.
    const ReplyText signedReply = bank("regest_bank", contract);
    ASSERT_EQ(signedReply.code(), 0) << signedReply.text.toStdString();
    // A bank that signs by SMS has no web page to send the trader to.
    EXPECT_TRUE(signedReply.element(QStringLiteral("BANKURL")).isEmpty());
    EXPECT_EQ(state("13600"), QStringLiteral("1"));
    const ReplyText info = bank("regest_info_query");
    // The contract's other columns are read at this position, so the bank must be found before
    // they are used.
    const int row = info.all(QStringLiteral("BI")).indexOf(QStringLiteral("13600"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(info.all(QStringLiteral("BN")).value(row), QString::fromLatin1(kCard));
    // The trader already has contracts, and a newly signed bank does not become the main one by
    // itself.
    EXPECT_EQ(info.all(QStringLiteral("PB")).value(row), QStringLiteral("N"));
    // A code serves one signing.
    EXPECT_EQ(bank("regest_bank", contract).code() < 0, true);
}

// Bank 10500 answers with the demo web bank's address, enciphered in lines, and INFO rows.
TEST_F(BankM6ContractServletTest, WebBankSigning)
{
    // No SMS serial or code is sent; this bank takes the branch number in SBI and finishes on a
    // web page.
    const ReplyText r = bank("regest_bank", {{"BI", "10500"}, {"BN", kCard}, {"UT", "2"}, {"CT", "1"}, {"CP", kMobile},
                                             {"SBI", "010001"}, {"FP", kFund111111}});
    ASSERT_EQ(r.code(), 0) << r.text.toStdString();
    QString address = r.element(QStringLiteral("BANKURL"));
    EXPECT_TRUE(address.contains(QLatin1Char('\n')));
    // The line breaks belong to the transport form only and are taken out before deciphering.
    address.remove(QLatin1Char('\n'));
    // Only the end of the address is compared, which leaves the host part open.
    EXPECT_TRUE(demo::decipherChangedPassword(address).endsWith(QStringLiteral("/webbank/index.html")));
    // K and V are parallel lists: the first pair names the bank being signed and the second the
    // trader.
    EXPECT_EQ(r.all(QStringLiteral("K")), (QStringList{"contractBank", "trader"}));
    EXPECT_EQ(r.all(QStringLiteral("V")), (QStringList{"10500", "demo001"}));
    EXPECT_EQ(state("10500"), QStringLiteral("1"));
    // Bank 02500 already has a contract at the start, and little more than the card is sent; the
    // test accepts any negative code.
    EXPECT_LT(bank("regest_bank", {{"BI", "02500"}, {"BN", kCard}}).code(), 0);
}

// Cancelling checks the fund password the bank asks for and moves the main bank on;
// a new main bank is the only one marked.
TEST_F(BankM6ContractServletTest, CancelAndMainBank)
{
    // The starting state on which the rest of the test depends: two contracts, in this order.
    EXPECT_EQ(contracts(), (QStringList{"02500", "14900"}));
    ASSERT_EQ(bank("set_primary_bankid", {{"BI", "14900"}}).code(), 0);
    ReplyText info = bank("regest_info_query");
    // The marks follow the order of the contracts, so "Y" in second place belongs to 14900.
    EXPECT_EQ(info.all(QStringLiteral("PB")), (QStringList{"N", "Y"}));
    // Bank 10500 has no contract at this point, so it cannot become the main bank.
    EXPECT_LT(bank("set_primary_bankid", {{"BI", "10500"}}).code(), 0);

    EXPECT_EQ(bank("delete_regest_bank", {{"BI", "14900"}, {"FP", kFund123456}}).message(), QStringLiteral("资金密码错误"));
    // This one is refused even with the right fund password, so 02500 is still there to take over
    // as main bank below.
    EXPECT_LT(bank("delete_regest_bank", {{"BI", "02500"}, {"FP", kFund111111}}).code(), 0);
    const ReplyText cancelled = bank("delete_regest_bank", {{"BI", "14900"}, {"FP", kFund111111}});
    ASSERT_EQ(cancelled.code(), 0) << cancelled.text.toStdString();
    // The bank returns to the state of one that was never signed.
    EXPECT_EQ(state("14900"), QStringLiteral("-1"));
    info = bank("regest_info_query");
    EXPECT_EQ(info.all(QStringLiteral("BI")), QStringList{"02500"});
    // The mark has moved from the cancelled 14900 to the remaining bank without a further request.
    EXPECT_EQ(info.all(QStringLiteral("PB")), QStringList{"Y"});
}

// A transfer checks the password, the pools and the available amount, then moves the
// money and heads the transfer list, which pages twenty at a time.
TEST_F(BankM6ContractServletTest, TransferBetweenPoolsAndItsFlow)
{
    const auto available = [&](const char* pool) {
        return bank("fundspool_fundinfo_query", {{"IQA", "0"}, {"FPID", pool}}).element(QStringLiteral("TF")).toDouble();
    };
    // Both amounts are read before any transfer, so the comparisons at the end also show that the
    // refused attempts moved nothing.
    const double from = available("11"), to = available("99");
    ASSERT_GT(from, 1000);
    EXPECT_EQ(bank("funds_transfer", {{"FFI", "11"}, {"TFI", "99"}, {"TM", "300.5"}, {"FP", kFund123456}}).message(),
              QStringLiteral("资金密码错误"));
    // Source and target must be different pools; the amount and the password would be acceptable.
    EXPECT_LT(bank("funds_transfer", {{"FFI", "11"}, {"TFI", "11"}, {"TM", "1"}, {"FP", kFund111111}}).code(), 0);
    // One more than is available. The fixed format with two decimals matters, since the default
    // format keeps six significant digits and could round a large amount or write it with an
    // exponent.
    EXPECT_LT(bank("funds_transfer", {{"FFI", "11"}, {"TFI", "99"}, {"TM", QString::number(from + 1, 'f', 2)},
                                      {"FP", kFund111111}})
                  .code(),
              0);
    const ReplyText moved = bank("funds_transfer", {{"FFI", "11"}, {"TFI", "99"}, {"TM", "300.5"}, {"FP", kFund111111}});
    ASSERT_EQ(moved.code(), 0) << moved.text.toStdString();
    EXPECT_DOUBLE_EQ(available("11"), from - 300.5);
    EXPECT_DOUBLE_EQ(available("99"), to + 300.5);

    // Sixty days reach back far enough for older transfers to fill more than one page.
    const QString start = QDate::currentDate().addDays(-60).toString(QStringLiteral("yyyy-MM-dd"));
    const QString end = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // ION "0" asks for the start of the list and RC sets the page size.
    const ReplyText first = bank("m_transfer_fundsflow_query", {{"SD", start}, {"ED", end}, {"ION", "0"}, {"RC", "20"}});
    ASSERT_EQ(first.code(), 0) << first.text.toStdString();
    const QStringList ids = first.all(QStringLiteral("ION"));
    ASSERT_EQ(ids.size(), 20);
    // The newest transfer stands first, so this is the one just made; the 300.5 that was sent
    // comes back with two decimals.
    EXPECT_EQ(first.all(QStringLiteral("TM")).first(), QStringLiteral("300.50"));
    EXPECT_EQ(first.all(QStringLiteral("FFI")).first(), QStringLiteral("11"));
    EXPECT_GT(first.element(QStringLiteral("TTLREC")).toInt(), 20);
    // The last number of a page is the starting point for the next one.
    const ReplyText next = bank("m_transfer_fundsflow_query", {{"SD", start}, {"ED", end}, {"ION", ids.last()}, {"RC", "20"}});
    EXPECT_FALSE(next.all(QStringLiteral("ION")).isEmpty());
    // Numbers fall from page to page, and the row used as the starting point is not repeated. They
    // are compared as integers because as text "9" would sort after "10".
    EXPECT_LT(next.all(QStringLiteral("ION")).first().toLongLong(), ids.last().toLongLong());
    // The second page must hold all the rest: with a total of 25 it would have 5 rows. The check
    // therefore relies on the total not exceeding two pages.
    EXPECT_EQ(next.all(QStringLiteral("ION")).size() + 20, first.element(QStringLiteral("TTLREC")).toInt());
}
