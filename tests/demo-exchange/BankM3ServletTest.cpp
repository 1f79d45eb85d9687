// The demo exchange's bank servlet on an M3 market (trade mode "6"), asked through its
// protocol registry as the bank M3 module would ask it.
#include <gtest/gtest.h>

#include "BankM3Servlet.h"
#include "DemoExchange.h"
#include "ReplyText.h"

namespace {

using demo::test::ReplyText;

class BankM3ServletTest : public ::testing::Test {
protected:
    BankM3ServletTest() : exchange(demo::Options{}, demo::DemoData::standardM3()) {}

    QString path(const char* mode) const { return exchange.data().mode(QLatin1String(mode))->servletPath; }
    ReplyText bank(const QString& protocol, const QMap<QString, QString>& fields)
    {
        return demo::test::ask(exchange, protocol, fields, path("6"));
    }
    QString logon(const char* trader, const char* password)
    {
        const ReplyText r =
            demo::test::ask(exchange, QStringLiteral("user_login"), {{"U", trader}, {"PASSWORD", password}}, path("4"));
        EXPECT_GT(r.code(), 0) << r.text.toStdString();
        return QString::number(r.code());
    }

    demo::DemoExchange exchange;
};

} // namespace

// Each trader must first set the funds password: the gate says so with the current fund
// password until a change has succeeded, and only for that trader.
TEST_F(BankM3ServletTest, FirstSettingDueUntilDone)
{
    ASSERT_TRUE(exchange.bankM3());
    const QString session = logon("demo002", "222222");
    const QString other = logon("demo001", "111111");
    const ReplyText gate = bank(QStringLiteral("init_money_pwd"), {{"U", "demo002"}, {"S_I", session}});
    ASSERT_EQ(gate.code(), 0) << gate.text.toStdString();
    EXPECT_EQ(gate.element(QStringLiteral("HAS_P")), QStringLiteral("1"));
    EXPECT_EQ(gate.element(QStringLiteral("PWD")), QStringLiteral("222222"));

    const ReplyText set = bank(QStringLiteral("change_funds_password"),
                               {{"U", "demo002"}, {"S_I", session}, {"OLD_PASSWORD", "222222"}, {"NEW_PASSWORD", "246802"}});
    ASSERT_EQ(set.code(), 0) << set.text.toStdString();
    EXPECT_EQ(exchange.bankM6().fundPassword(QStringLiteral("demo002")), QStringLiteral("246802"));
    const ReplyText after = bank(QStringLiteral("init_money_pwd"), {{"U", "demo002"}, {"S_I", session}});
    EXPECT_EQ(after.element(QStringLiteral("HAS_P")), QStringLiteral("0"));
    EXPECT_TRUE(after.element(QStringLiteral("PWD")).isEmpty());
    EXPECT_EQ(bank(QStringLiteral("init_money_pwd"), {{"U", "demo001"}, {"S_I", other}}).element(QStringLiteral("HAS_P")),
              QStringLiteral("1"));
}

// The change checks the old password as typed and the new one's form; a refusal changes
// nothing.
TEST_F(BankM3ServletTest, ChangeChecksThePasswords)
{
    const QString session = logon("demo001", "111111");
    const struct {
        const char* name;
        const char* old;
        const char* fresh;
        qint64 code;
    } rows[] = {
        {"wrong old password", "111112", "abc123", -2},
        {"new one too short", "111111", "abc12", -3},
        {"new one with a sign", "111111", "abc_123", -3},
        {"letters and digits", "111111", "abc123", 0},
        {"the old one is now the new one", "111111", "abc456", -2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ReplyText r = bank(QStringLiteral("change_funds_password"),
                                 {{"U", "demo001"}, {"S_I", session}, {"OLD_PASSWORD", row.old}, {"NEW_PASSWORD", row.fresh}});
        EXPECT_EQ(r.code(), row.code) << r.text.toStdString();
    }
    EXPECT_EQ(exchange.bankM6().fundPassword(QStringLiteral("demo001")), QStringLiteral("abc123"));
}

// A session of no live logon, or of another trader, answers the module's re-logon code.
TEST_F(BankM3ServletTest, UnknownSessionAnswersAReLogonCode)
{
    const QString session = logon("demo001", "111111");
    for (const auto& fields : {QMap<QString, QString>{{"U", "demo001"}, {"S_I", "1"}},
                               QMap<QString, QString>{{"U", "demo002"}, {"S_I", session}},
                               QMap<QString, QString>{{"U", "demo001"}, {"SI", session}}}) {
        EXPECT_EQ(bank(QStringLiteral("init_money_pwd"), fields).code(), -101);
        EXPECT_EQ(bank(QStringLiteral("change_funds_password"), fields).code(), -101);
    }
}

// An M6 market's bank keeps its own protocols: no M3 gate there.
TEST(BankM3ServletOnM6, NotServedOnAnM6Market)
{
    demo::DemoExchange exchange{demo::Options{}};
    EXPECT_EQ(exchange.bankM3(), nullptr);
}
