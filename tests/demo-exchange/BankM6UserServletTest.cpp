// The demo exchange's bank protocols of the module's stand-alone screens: the bank test
// traders' logon at the bank servlet, deposits (the SMS code of bank 13600 checked), the
// card's balance and the change of particulars, asked as the bank module asks.
#include <gtest/gtest.h>

#include "BankM6ContractServlet.h"
#include "BankM6FundsServlet.h"
#include "BankM6Servlet.h"
#include "DemoExchange.h"
#include "PasswordCipher.h"
#include "ReplyText.h"

namespace {

using demo::test::ReplyText;

class BankM6UserServletTest : public ::testing::Test {
protected:
    BankM6UserServletTest() : exchange(demo::Options{})
    {
        const ReplyText r = demo::test::ask(exchange, QStringLiteral("user_login"),
                                            {{"U", "bank001"}, {"PASSWORD", "888888"}}, bankPath());
        session = QString::number(r.code());
    }
    QString bankPath() { return exchange.data().mode(QStringLiteral("6"))->servletPath; }
    ReplyText bank(const char* protocol, QMap<QString, QString> fields = {})
    {
        fields.insert(QStringLiteral("U"), QStringLiteral("bank001"));
        fields.insert(QStringLiteral("SI"), session);
        return demo::test::ask(exchange, QLatin1String(protocol), fields, bankPath());
    }
    // The balance of pool 11 in the total funds (which names pools, not their IDs).
    double poolBalance()
    {
        const ReplyText pools = bank("fundspool_info_query");
        const QString name = pools.all(QStringLiteral("FPN")).value(pools.all(QStringLiteral("FPID")).indexOf(QStringLiteral("11")));
        const ReplyText total = bank("totalfunds_query");
        return total.all(QStringLiteral("B")).value(total.all(QStringLiteral("FPN")).indexOf(name)).toDouble();
    }
    QString fund(const char* plain) { return demo::encipherPassword(QString::fromUtf8(plain)); }

    demo::DemoExchange exchange;
    QString session;
};

} // namespace

// Both bank test traders log on at the bank servlet with one password; they trade in the
// bank mode alone.
TEST_F(BankM6UserServletTest, BankTestTradersLogOn)
{
    EXPECT_GT(session.toLongLong(), 0);
    const ReplyText second = demo::test::ask(exchange, QStringLiteral("user_login"),
                                             {{"U", "bank002"}, {"PASSWORD", "888888"}}, bankPath());
    EXPECT_GT(second.code(), 0) << second.text.toStdString();
    EXPECT_EQ(second.element(QStringLiteral("U")), QStringLiteral("bank002"));
    EXPECT_FALSE(second.element(QStringLiteral("RANDOM_KEY")).isEmpty());
    const ReplyText elsewhere = demo::test::ask(exchange, QStringLiteral("user_login"),
                                                {{"U", "bank002"}, {"PASSWORD", "888888"}},
                                                exchange.data().mode(QStringLiteral("4"))->servletPath);
    EXPECT_LT(elsewhere.code(), 0);
}

// A deposit from a signed bank lands in the pool at once and leaves the card; bank 13600
// must be signed first and asks the code sent to the console, which serves once.
TEST_F(BankM6UserServletTest, DepositsAndTheCardBalance)
{
    const double before = poolBalance();
    ReplyText r = bank("in_funds", {{"BI", "02500"}, {"FPI", "11"}, {"IM", "2500"}, {"FP", fund("888888")}});
    ASSERT_EQ(r.code(), 0) << r.text.toStdString();
    EXPECT_DOUBLE_EQ(poolBalance(), before + 2500);
    EXPECT_EQ(bank("balance_query", {{"BI", "02500"}}).element(QStringLiteral("BKB")), QStringLiteral("97500.00"));
    EXPECT_EQ(bank("in_funds", {{"BI", "02500"}, {"FPI", "11"}, {"IM", "1"}, {"FP", fund("123456")}}).code(), -73);
    EXPECT_EQ(bank("in_funds", {{"BI", "02500"}, {"FPI", "11"}, {"IM", "0"}, {"FP", fund("888888")}}).code(), -33);
    EXPECT_EQ(bank("in_funds", {{"BI", "02500"}, {"FPI", "11"}, {"IM", "200000"}, {"FP", fund("888888")}}).code(), -36);

    // 13600 is not signed yet.
    EXPECT_EQ(bank("in_funds", {{"BI", "13600"}, {"FPI", "11"}, {"IM", "10"}}).code(), -32);
    const ReplyText code = bank("get_signverifycode", {{"BI", "13600"}, {"P", "13800138000"}});
    ASSERT_EQ(code.code(), 0);
    const QString signCode = exchange.bankM6Contracts()->lastCode(QStringLiteral("bank001"));
    ASSERT_EQ(bank("regest_bank", {{"BI", "13600"}, {"BN", fund("6222020000012345")}, {"FP", fund("888888")},
                                   {"BP", fund("123456")}, {"VCID", code.element(QStringLiteral("VERIFYCODEID"))},
                                   {"VC", signCode}})
                  .code(),
              0);
    const ReplyText sent = bank("get_verifycode", {{"BI", "13600"}, {"IM", "10"}});
    ASSERT_EQ(sent.code(), 0) << sent.text.toStdString();
    const QString serial = sent.element(QStringLiteral("VERIFYCODEID"));
    const QString inCode = exchange.bankM6Funds().lastInCode(QStringLiteral("bank001"));
    ASSERT_EQ(inCode.size(), 6);
    const QMap<QString, QString> deposit{{"BI", "13600"}, {"FPI", "11"}, {"IM", "10"}, {"FP", fund("888888")},
                                         {"BP", fund("123456")}, {"VCID", serial}};
    auto with = [&](const QString& typed) {
        auto fields = deposit;
        fields.insert(QStringLiteral("VC"), typed);
        return bank("in_funds", fields);
    };
    EXPECT_EQ(with(QStringLiteral("000000") == inCode ? QStringLiteral("111111") : QStringLiteral("000000")).code(), -35);
    EXPECT_EQ(with(inCode).code(), 0);
    EXPECT_EQ(with(inCode).code(), -35);
    EXPECT_DOUBLE_EQ(poolBalance(), before + 2510);
    EXPECT_EQ(bank("get_verifycode", {{"BI", "02500"}}).code(), -31);
    // A bank that answers no balance queries, and one not in the catalogue.
    EXPECT_EQ(bank("balance_query", {{"BI", "10500"}}).code(), -37);
    EXPECT_EQ(bank("balance_query", {{"BI", "99999"}}).code(), -37);
}

// Changed particulars are kept and answered by "regest_info_query" from then on; a change
// without a number or name, or of an unknown user type, is refused and changes nothing.
TEST_F(BankM6UserServletTest, ChangedParticularsAreAnswered)
{
    const ReplyText before = bank("regest_info_query");
    EXPECT_EQ(demo::decipherChangedPassword(before.element(QStringLiteral("CN"))), QStringLiteral("银行测试交易员一"));
    EXPECT_EQ(bank("change_userinfo", {{"UT", "3"}, {"CT", "0"}, {"IDC", fund("X1")}, {"CN", fund("甲")}}).code(), -101);
    EXPECT_EQ(bank("change_userinfo", {{"UT", "1"}, {"CT", "0"}, {"IDC", fund("")}, {"CN", fund("甲")}}).code(), -102);
    EXPECT_EQ(bank("regest_info_query").element(QStringLiteral("CN")), before.element(QStringLiteral("CN")));
    const ReplyText changed =
        bank("change_userinfo", {{"UT", "1"}, {"CT", "0"}, {"IDC", fund("91110000MA01")}, {"CN", fund("银行测试公司")}});
    ASSERT_EQ(changed.code(), 0) << changed.text.toStdString();
    const ReplyText after = bank("regest_info_query");
    EXPECT_EQ(after.element(QStringLiteral("UT")), QStringLiteral("1"));
    EXPECT_EQ(after.element(QStringLiteral("CT")), QStringLiteral("0"));
    EXPECT_EQ(demo::decipherChangedPassword(after.element(QStringLiteral("IDC"))), QStringLiteral("91110000MA01"));
    EXPECT_EQ(demo::decipherChangedPassword(after.element(QStringLiteral("CN"))), QStringLiteral("银行测试公司"));
    EXPECT_EQ(bank("account_info_query").element(QStringLiteral("CN")), after.element(QStringLiteral("CN")));
}
