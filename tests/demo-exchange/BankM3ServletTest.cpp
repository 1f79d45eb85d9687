// The demo exchange's bank servlet on an M3 market (trade mode "6"), asked through its
// protocol registry as the bank M3 module would ask it.
#include <gtest/gtest.h>

#include <QDate>

#include "BankM3Servlet.h"
#include "DemoExchange.h"
#include "ReplyText.h"

namespace {

using demo::test::ReplyText;

// Runs a whole demo exchange on its standard M3 data and checks what the bank servlet answers. The
// fixture owns the exchange, and the test framework builds a new fixture for each test, so
// password changes and money moves do not carry over through it. Control takes two paths: `logon`
// asks the servlet of mode "4", while `bank` asks the one of mode "6". The positive code returned
// by the logon is the session number that later bank requests must carry in S_I, so a test logs on
// before it asks the bank anything.
class BankM3ServletTest : public ::testing::Test {
protected:
    BankM3ServletTest() : exchange(demo::Options{}, demo::DemoData::standardM3()) {}

    // The mode must exist in the exchange's data, because the result of the lookup is dereferenced
    // at once.
    QString path(const char* mode) const { return exchange.data().mode(QLatin1String(mode))->servletPath; }
    // Trader and session are not filled in here. Callers pass U and S_I themselves, which lets the
    // session test send wrong ones.
    ReplyText bank(const QString& protocol, const QMap<QString, QString>& fields)
    {
        return demo::test::ask(exchange, protocol, fields, path("6"));
    }
    QString logon(const char* trader, const char* password)
    {
        const ReplyText r =
            demo::test::ask(exchange, QStringLiteral("user_login"), {{"U", trader}, {"PASSWORD", password}}, path("4"));
        // Logon differs from the bank requests: its success code is above zero, where theirs is
        // zero. EXPECT is used because the ASSERT macros cannot stand in a function that returns a
        // value.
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
    // The second trader is logged on only to show at the end that the first one's change did not
    // settle the matter for both.
    const QString other = logon("demo001", "111111");
    const ReplyText gate = bank(QStringLiteral("init_money_pwd"), {{"U", "demo002"}, {"S_I", session}});
    ASSERT_EQ(gate.code(), 0) << gate.text.toStdString();
    // HAS_P "1" means that the first setting is still due, and "0" that it is done.
    EXPECT_EQ(gate.element(QStringLiteral("HAS_P")), QStringLiteral("1"));
    EXPECT_EQ(gate.element(QStringLiteral("PWD")), QStringLiteral("222222"));

    const ReplyText set = bank(QStringLiteral("change_funds_password"),
                               {{"U", "demo002"}, {"S_I", session}, {"OLD_PASSWORD", "222222"}, {"NEW_PASSWORD", "246802"}});
    ASSERT_EQ(set.code(), 0) << set.text.toStdString();
    // The fund password is read from bankM6() although the market is M3, so the M3 servlet's
    // change must reach the store kept there.
    EXPECT_EQ(exchange.bankM6().fundPassword(QStringLiteral("demo002")), QStringLiteral("246802"));
    const ReplyText after = bank(QStringLiteral("init_money_pwd"), {{"U", "demo002"}, {"S_I", session}});
    EXPECT_EQ(after.element(QStringLiteral("HAS_P")), QStringLiteral("0"));
    // Once the password has been set, the gate no longer sends it.
    EXPECT_TRUE(after.element(QStringLiteral("PWD")).isEmpty());
    EXPECT_EQ(bank(QStringLiteral("init_money_pwd"), {{"U", "demo001"}, {"S_I", other}}).element(QStringLiteral("HAS_P")),
              QStringLiteral("1"));
}

// The change checks the old password as typed and the new one's form; a refusal changes
// nothing.
TEST_F(BankM3ServletTest, ChangeChecksThePasswords)
{
    const QString session = logon("demo001", "111111");
    // The rows run in order against one exchange. The fourth succeeds and changes the stored
    // password, which is why the fifth, with the same old password as before, is now refused.
    const struct {
        const char* name;
        const char* old;
        const char* fresh;
        // -2 stands for a wrong old password and -3 for a new one of bad form. Five characters are
        // refused and six accepted; an underscore is refused even at sufficient length.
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
    // The value from the fourth row remains, so the refused fifth row stored nothing.
    EXPECT_EQ(exchange.bankM6().fundPassword(QStringLiteral("demo001")), QStringLiteral("abc123"));
}

// A session of no live logon, or of another trader, answers the module's re-logon code.
TEST_F(BankM3ServletTest, UnknownSessionAnswersAReLogonCode)
{
    const QString session = logon("demo001", "111111");
    // Three ways to fail: a session number that was not issued here, a live session used with
    // another trader's name, and a live session sent as SI where this servlet reads S_I.
    for (const auto& fields : {QMap<QString, QString>{{"U", "demo001"}, {"S_I", "1"}},
                               QMap<QString, QString>{{"U", "demo002"}, {"S_I", session}},
                               QMap<QString, QString>{{"U", "demo001"}, {"SI", session}}}) {
        EXPECT_EQ(bank(QStringLiteral("init_money_pwd"), fields).code(), -101);
        // No passwords are sent, yet the answer is the session code and not -2 or -3, so the
        // session is judged first.
        EXPECT_EQ(bank(QStringLiteral("change_funds_password"), fields).code(), -101);
    }
}

// An M6 market's bank keeps its own protocols: no M3 gate there.
TEST(BankM3ServletOnM6, NotServedOnAnM6Market)
{
    demo::DemoExchange exchange{demo::Options{}};
    // A null pointer is how the exchange reports that it runs no M3 bank.
    EXPECT_EQ(exchange.bankM3(), nullptr);
}

// The firm's banks cover every pair of ask flags for each list type; another type is refused.
TEST_F(BankM3ServletTest, FirmBanksOfEveryFlagPair)
{
    const QString session = logon("demo001", "111111");
    for (const char* type : {"0", "1", "2"}) {
        SCOPED_TRACE(type);
        const ReplyText r = bank(QStringLiteral("firm_banks_query"), {{"U", "demo001"}, {"S_I", session}, {"TYPE", type}});
        ASSERT_EQ(r.code(), 0);
        QStringList pairs;
        const QStringList funds = r.all(QStringLiteral("ASK_F_P")), banks = r.all(QStringLiteral("ASK_B_P"));
        // The two flag lists are matched by position, so they must be equally long before they are
        // indexed together.
        ASSERT_EQ(funds.size(), banks.size());
        // Joins the two flags of one bank into a text, so funds "0" and bank "1" give "01".
        for (int i = 0; i < funds.size(); ++i) pairs << funds.at(i) + banks.at(i);
        // Sorting leaves the order of the banks open. The comparison still requires exactly four
        // rows, with no pair missing or repeated.
        pairs.sort();
        EXPECT_EQ(pairs, (QStringList{"00", "01", "10", "11"}));
    }
    // Only TYPE differs from the accepted requests, so the refusal must come from the type.
    EXPECT_NE(bank(QStringLiteral("firm_banks_query"), {{"U", "demo001"}, {"S_I", session}, {"TYPE", "7"}}).code(), 0);
}

// Money moves both ways under the passwords the bank asks for; no more than is available
// goes out; balances, the withdrawable amount and the funds flow follow.
TEST_F(BankM3ServletTest, MoneyInAndOutFollowedEverywhere)
{
    const QString session = logon("demo001", "111111");
    // Returns just the reply code. TYPE "0" brings money into the market and "1" takes it out to
    // the bank.
    const auto move = [&](const char* type, const char* bankId, const char* amount, const char* fund, const char* bankPw) {
        return bank(QStringLiteral("in_out_funds"), {{"U", "demo001"}, {"S_I", session}, {"TYPE", type}, {"B_I", bankId},
                                                     {"M", amount}, {"F_P", fund}, {"B_P", bankPw}})
            .code();
    };
    // The rows share one set of balances, so each accepted row changes what the later ones start
    // from. Bank 0101 asks for both passwords on the way in but only for the funds password on the
    // way out, and bank 0104 asks for neither.
    const struct {
        const char* name;
        const char* type;
        const char* bankId;
        const char* amount;
        const char* fund;
        const char* bankPw;
        bool accepted;
    } rows[] = {
        {"in, both asked and right", "0", "0101", "1000", "111111", "135790", true},
        {"in, wrong funds password", "0", "0101", "1000", "222222", "135790", false},
        {"in, bank password not six digits", "0", "0101", "1000", "111111", "1357", false},
        {"in, the bank asking nothing", "0", "0104", "10.50", "", "", true},
        {"in, more than the bank account holds", "0", "0104", "200000.01", "", "", false},
        {"in, three decimals", "0", "0104", "1.234", "", "", false},
        {"in, an unknown bank", "0", "0999", "1", "", "", false},
        {"out, no bank password needed", "1", "0101", "300", "111111", "", true},
        {"out, more than available", "1", "0104", "600000", "", "", false},
        {"another type", "2", "0104", "1", "", "", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Only acceptance is compared; the particular refusal code is left open.
        EXPECT_EQ(move(r.type, r.bankId, r.amount, r.fund, r.bankPw) == 0, r.accepted);
    }
    // 500000 + 1000 + 10.50 - 300
    EXPECT_EQ(bank(QStringLiteral("firm_money_query"), {{"U", "demo001"}, {"S_I", session}, {"B_I", "0102"}})
                  .element(QStringLiteral("OUT_M")),
              QStringLiteral("500710.50"));
    const ReplyText balance = bank(QStringLiteral("balance_query"), {{"U", "demo001"}, {"S_I", session}, {"B_I", "0101"},
                                                                     {"F_P", "111111"}, {"B_P", "135790"}});
    EXPECT_EQ(balance.element(QStringLiteral("A_B")), QStringLiteral("500710.50"));
    // Bank 0101 gave 1000 and got 300 back, so 199300.00 means it opened with 200000. The 10.50
    // came from bank 0104 and does not count here.
    EXPECT_EQ(balance.element(QStringLiteral("B_B")), QStringLiteral("199300.00"));
    // The same query without the two passwords is refused, so this bank protects its balance as
    // well as its transfers.
    EXPECT_NE(bank(QStringLiteral("balance_query"), {{"U", "demo001"}, {"S_I", session}, {"B_I", "0101"}}).code(), 0);

    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const ReplyText flow = bank(QStringLiteral("funds_records"),
                                {{"U", "demo001"}, {"S_I", session}, {"START_DATE", today}, {"END_DATE", today}});
    // Only the three accepted moves appear, in the order they were made. Amounts have two decimals
    // and no sign, so the 300 paid out reads "300.00".
    EXPECT_EQ(flow.all(QStringLiteral("MO")), (QStringList{"1000.00", "10.50", "300.00"}));
    const QString weekAgo = QDate::currentDate().addDays(-7).toString(QStringLiteral("yyyy-MM-dd"));
    const ReplyText week = bank(QStringLiteral("funds_records"),
                                {{"U", "demo001"}, {"S_I", session}, {"START_DATE", weekAgo}, {"END_DATE", today}});
    // The notes are joined into one text, so each marker may stand in any row of the week.
    const QString notes = week.all(QStringLiteral("NOTE")).join(u' ');
    for (const char* marker : {"market_in", "market_out", "bank_out", "bank_in"}) EXPECT_TRUE(notes.contains(QLatin1String(marker)));
    // A range whose start lies after its end is refused instead of giving an empty list.
    EXPECT_NE(bank(QStringLiteral("funds_records"),
                   {{"U", "demo001"}, {"S_I", session}, {"START_DATE", today}, {"END_DATE", weekAgo}})
                  .code(),
              0);
}
