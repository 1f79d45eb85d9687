// The demo exchange's user-centre protocols and pages, asked as a client asks them.
#include <httplib.h>

#include <gtest/gtest.h>

#include <QSet>

#include "DemoExchange.h"
#include "ReplyText.h"
#include "UserCentreServices.h"

namespace {

using Reply = demo::test::ReplyText;

// The shared exchange is never started: requests reach its protocols through the test helper,
// without a socket. Only the page test needs HTTP, and it starts an exchange of its own.
class UserCentreServicesTest : public ::testing::Test {
protected:
    UserCentreServicesTest() : exchange(demo::Options{}) {}
    Reply ask(const QString& protocol, const QMap<QString, QString>& fields)
    {
        return demo::test::ask(exchange, protocol, fields);
    }
    demo::DemoExchange exchange;
};

TEST_F(UserCentreServicesTest, SettingsAreKeptPerUserCodeAndKey)
{
    // The writes share a key across two users and a user across two keys. Were settings kept by
    // key alone, UC-1's style would read back as 5 instead of 3.
    EXPECT_EQ(ask("scgxhxx", {{"SFSBM", "UC-1"}, {"KEY", "style"}, {"VALUE", "3"}}).code(), 0);
    EXPECT_EQ(ask("scgxhxx", {{"SFSBM", "UC-1"}, {"KEY", "focusMember"}, {"VALUE", "m1;m2"}}).code(), 0);
    EXPECT_EQ(ask("scgxhxx", {{"SFSBM", "UC-2"}, {"KEY", "style"}, {"VALUE", "5"}}).code(), 0);
    EXPECT_EQ(ask("hqgxhxx", {{"SFSBM", "UC-1"}, {"KEY", "style"}}).element("VALUE"), QStringLiteral("3"));
    EXPECT_EQ(ask("hqgxhxx", {{"SFSBM", "UC-1"}, {"KEY", "focusMember"}}).element("VALUE"), QStringLiteral("m1;m2"));
    EXPECT_EQ(ask("hqgxhxx", {{"SFSBM", "UC-2"}, {"KEY", "style"}}).element("VALUE"), QStringLiteral("5"));
    // A user who has saved nothing gets an empty value, not another user's.
    EXPECT_EQ(ask("hqgxhxx", {{"SFSBM", "UC-3"}, {"KEY", "style"}}).element("VALUE"), QString());
    // No user code: nothing kept for everyone.
    EXPECT_LT(ask("scgxhxx", {{"SFSBM", ""}, {"KEY", "style"}, {"VALUE", "1"}}).code(), 0);
    EXPECT_LT(ask("hqgxhxx", {{"SFSBM", ""}, {"KEY", "style"}}).code(), 0);
}

TEST_F(UserCentreServicesTest, FeedbackNeedsARemark)
{
    // An empty CONTACT is accepted; only the remark is required.
    EXPECT_EQ(ask("feedback", {{"IDEASTYLE", "2"}, {"IDEAMESSAGE", "好"}, {"CONTACT", ""}}).code(), 0);
    EXPECT_LT(ask("feedback", {{"IDEASTYLE", "2"}, {"IDEAMESSAGE", ""}}).code(), 0);
}

TEST_F(UserCentreServicesTest, NoticesComeNewestFirstWithGapsAndTypes)
{
    // ID 0 with COUNT 0 asks for the newest page, which holds ten notices.
    const Reply newest = ask("marketgn", {{"ID", "0"}, {"COUNT", "0"}, {"MARKETID", "3086"}});
    ASSERT_EQ(newest.code(), 0);
    const QStringList numbers = newest.all("NUMBER");
    ASSERT_EQ(numbers.size(), 10);
    EXPECT_EQ(numbers.first(), QStringLiteral("40"));
    EXPECT_FALSE(numbers.contains(QStringLiteral("35")));   // withdrawn: a gap
    // Strictly falling, so a repeated number fails too.
    for (int i = 1; i < numbers.size(); ++i) EXPECT_GT(numbers[i - 1].toInt(), numbers[i].toInt());
    const QStringList types = newest.all("TYPE");
    EXPECT_GT(QSet<QString>(types.begin(), types.end()).size(), 1);

    // A negative COUNT goes back from ID, leaving ID itself out. Gaps don't use up the count:
    // three before 25 are 22, 20 and 19, since 24, 23 and 21 don't exist.
    const Reply older = ask("marketgn", {{"ID", "25"}, {"COUNT", "-3"}, {"MARKETID", "3086"}});
    EXPECT_EQ(older.all("NUMBER"), (QStringList{"22", "20", "19"}));
    // 40 is the newest notice, so nothing comes after it.
    EXPECT_TRUE(ask("marketgn", {{"ID", "40"}, {"COUNT", "0"}}).all("NUMBER").isEmpty());
    // The end of history: fewer than asked.
    EXPECT_EQ(ask("marketgn", {{"ID", "3"}, {"COUNT", "-10"}}).all("NUMBER"), (QStringList{"2", "1"}));
    EXPECT_EQ(ask("supportnoticemarket", {}).element("MLIST"), exchange.data().market.id);
}

TEST_F(UserCentreServicesTest, NoticeAndAccountOpeningPagesAreServed)
{
    // Free ports keep this server from clashing with another on the same machine, so the client
    // must ask tradePort() for the number.
    demo::DemoExchange served(demo::test::freePorts());
    ASSERT_TRUE(served.start());
    httplib::Client client("127.0.0.1", served.tradePort());
    const auto page = client.Get((served.data().newsDetailPath + QStringLiteral("/22.html")).toStdString());
    // The result is empty when no response arrived, so it is checked before status or body is
    // read.
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("22"), std::string::npos);
    // 35 is the withdrawn notice missing from the list above; its page must be gone as well.
    const auto missing = client.Get((served.data().newsDetailPath + QStringLiteral("/35.html")).toStdString());
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
    const auto open = client.Get("/open-account/index.html");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->status, 200);
    served.stop();
}

} // namespace
