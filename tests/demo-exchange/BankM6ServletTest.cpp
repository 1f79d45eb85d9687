// The demo exchange's bank servlet (trade mode "6" of an M6 market), asked through its
// protocol registry as the bank module would ask it.
#include <gtest/gtest.h>

#include "BankM6Servlet.h"
#include "DemoExchange.h"
#include "ReplyText.h"
#include "TraderSessions.h"

namespace {

using demo::test::ReplyText;

// Ciphers of `openssl enc -des-cbc -K 3468326337643578 -iv 3468326337643578` (the key
// "4h2c7d5x" as key and vector) over the passwords.
const char* const kCipher111111 = "kIhylYS1HjY=";
const char* const kCipher123456 = "NMaegWPg14U=";
const char* const kCipher444444 = "rSPwLGF2tS8=";

class BankM6ServletTest : public ::testing::Test {
protected:
    BankM6ServletTest() : exchange(demo::Options{}) {}

    QString path(const char* mode) const { return exchange.data().mode(QLatin1String(mode))->servletPath; }
    ReplyText ask(const QString& protocol, const QMap<QString, QString>& fields, const QString& at)
    {
        return demo::test::ask(exchange, protocol, fields, at);
    }
    ReplyText bank(const QString& protocol, const QMap<QString, QString>& fields) { return ask(protocol, fields, path("6")); }
    QString logon(const char* trader, const char* password)
    {
        const ReplyText r = ask(QStringLiteral("user_login"), {{"U", trader}, {"PASSWORD", password}}, path("4"));
        EXPECT_GT(r.code(), 0) << r.text.toStdString();
        return QString::number(r.code());
    }

    demo::DemoExchange exchange;
};

} // namespace

TEST_F(BankM6ServletTest, CatalogueOfBanksAndPools)
{
    const QString session = logon("demo001", "111111");
    const ReplyText banks = bank(QStringLiteral("banks_info_query"), {{"U", "demo001"}, {"SI", session}});
    ASSERT_EQ(banks.code(), 0) << banks.text.toStdString();
    const QStringList ids = banks.all(QStringLiteral("BKID"));
    for (const char* id : {"13600", "14900", "02500"}) EXPECT_TRUE(ids.contains(QLatin1String(id))) << id;
    EXPECT_EQ(banks.element(QStringLiteral("TTLREC")), QString::number(ids.size()));
    // Signed and unsigned banks, each flag both ways, a bank's own password name, hours.
    const QStringList contracts = banks.all(QStringLiteral("IR"));
    EXPECT_TRUE(contracts.contains(QStringLiteral("1")));
    EXPECT_TRUE(contracts.contains(QStringLiteral("-1")) || contracts.contains(QStringLiteral("-2")));
    for (const char* flag : {"IMR", "RIFP", "RIBP", "IMD", "DIFP", "DIBP", "IMI", "IIFP", "IIBP", "IMO", "OIFP", "OIBP",
                             "IQB", "QBIFP", "QBIBP", "ISB"}) {
        const QStringList values = banks.all(QLatin1String(flag));
        EXPECT_EQ(values.size(), ids.size()) << flag;
        EXPECT_TRUE(values.contains(QStringLiteral("0"))) << flag;
        EXPECT_TRUE(values.contains(QStringLiteral("1"))) << flag;
    }
    EXPECT_TRUE(banks.all(QStringLiteral("BPN")).contains(QStringLiteral("取款密码")));
    EXPECT_FALSE(banks.all(QStringLiteral("STT")).first().isEmpty());
    EXPECT_FALSE(banks.all(QStringLiteral("ETT")).first().isEmpty());

    // One pool per pool ID of the market's modes: 1 and 10 share 99, 3 has 10, 4 has 11.
    const ReplyText pools = bank(QStringLiteral("fundspool_info_query"), {{"U", "demo001"}, {"SI", session}});
    ASSERT_EQ(pools.code(), 0);
    QStringList poolIds = pools.all(QStringLiteral("FPID"));
    EXPECT_EQ(poolIds.removeDuplicates(), 0);
    EXPECT_TRUE(poolIds.contains(QStringLiteral("99")));
    EXPECT_TRUE(poolIds.contains(QStringLiteral("10")));
    EXPECT_TRUE(poolIds.contains(QStringLiteral("11")));
    EXPECT_EQ(pools.all(QStringLiteral("FPN")).size(), poolIds.size());
}

// A session of no live logon, or of another trader, answers a re-logon code.
TEST_F(BankM6ServletTest, UnknownSessionAnswersAReLogonCode)
{
    const QString session = logon("demo001", "111111");
    for (const auto& fields : {QMap<QString, QString>{{"U", "demo001"}, {"SI", "1"}},
                               QMap<QString, QString>{{"U", "demo002"}, {"SI", session}},
                               QMap<QString, QString>{{"SI", session}}}) {
        for (const char* protocol : {"banks_info_query", "fundspool_info_query", "change_funds_password"})
            EXPECT_EQ(bank(QLatin1String(protocol), fields).code(), demo::BankM6Servlet::kSessionLost) << protocol;
    }
}

// The fund password changes only from the right old one, to six digits; the change of a
// trader whose logon demanded it ends the demand.
TEST_F(BankM6ServletTest, FundPasswordChange)
{
    const QString session = logon("demo004", "demo4004");
    const ReplyText first = ask(QStringLiteral("user_login"), {{"U", "demo004"}, {"PASSWORD", "demo4004"}}, path("4"));
    EXPECT_EQ(first.element(QStringLiteral("CFP")), QStringLiteral("1"));
    const auto change = [&](const char* oldCipher, const char* newCipher) {
        return bank(QStringLiteral("change_funds_password"),
                    {{"U", "demo004"}, {"OP", oldCipher}, {"NP", newCipher}, {"SI", session}});
    };
    EXPECT_EQ(change(kCipher111111, kCipher123456).code(), -2);   // wrong old password
    EXPECT_EQ(change("not a cipher", kCipher123456).code(), -4);
    EXPECT_EQ(change(kCipher444444, "/xzeYCwz4ig=").code(), -3);  // the empty text
    EXPECT_EQ(exchange.bankM6().fundPassword(QStringLiteral("demo004")), QStringLiteral("444444"));
    const ReplyText still = ask(QStringLiteral("user_login"), {{"U", "demo004"}, {"PASSWORD", "demo4004"}}, path("4"));
    EXPECT_EQ(still.element(QStringLiteral("CFP")), QStringLiteral("1"));

    EXPECT_EQ(change(kCipher444444, kCipher123456).code(), 0);
    EXPECT_EQ(exchange.bankM6().fundPassword(QStringLiteral("demo004")), QStringLiteral("123456"));
    const ReplyText after = ask(QStringLiteral("user_login"), {{"U", "demo004"}, {"PASSWORD", "demo4004"}}, path("4"));
    EXPECT_EQ(after.element(QStringLiteral("CFP")), QStringLiteral("0"));
    // Every demo trader has a fund password of its own.
    for (const char* t : {"demo001", "demo002", "demo003"})
        EXPECT_EQ(exchange.bankM6().fundPassword(QLatin1String(t)).size(), 6) << t;
}
