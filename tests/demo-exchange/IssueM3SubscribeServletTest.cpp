// The demo exchange's M3 subscription and placement: applications checked against the
// issue's limits, step and the trader's funds and listed by their day; an issue stopped
// between the list and the application; take-ups within the offer found in the history.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "IssueM3SubscribeServlet.h"
#include "ReplyText.h"
#include "SignedInServletTest.h"
#include "TraderSessions.h"

namespace {

const QString kPath = QStringLiteral("/issue-frontend-trade/mobileHttpServlet");
const QDate kToday(2026, 1, 5);

class IssueM3SubscribeServletTest : public demo::test::SignedInServletTest {
protected:
    IssueM3SubscribeServletTest() : data(demo::DemoData::standardM3()), sessions(data), servlet(sessions, kToday)
    {
        sessions.registerWith(registry);
        servlet.registerWith(registry, kPath);
        askAt(registry, kPath);
    }

    demo::DemoData data;
    demo::TraderSessions sessions;
    demo::IssueM3SubscribeServlet servlet;
    demo::ProtocolRegistry registry;
};

} // namespace

TEST_F(IssueM3SubscribeServletTest, EveryRequestWantsTheTradersSession)
{
    for (const char* protocol : {"issue_commodity", "issue_commodity_detail", "issue_order", "issue_order_query",
                                 "issue_trade_query", "reissue_commodity", "reissue_commodity_sure", "h_reissue_commodity"}) {
        SCOPED_TRACE(protocol);
        EXPECT_EQ(ask(QLatin1String(protocol), {{"U", "demo001"}, {"S_I", "1"}}).code(),
                  demo::IssueM3SubscribeServlet::kSessionLost);
    }
}

// Applications: limits and step refused, the funds' room named by the detail, an accepted
// one listed with its deal on its day only; a stopped issue leaves the list and refuses.
TEST_F(IssueM3SubscribeServletTest, ApplicationsAreCheckedAndListedByDay)
{
    const auto issues = askSignedIn(QStringLiteral("issue_commodity"), {{"C_I", ""}});
    EXPECT_EQ(issues.all(QStringLiteral("CO_I")), (QStringList{"110101", "110102", "110103"}));
    // The last names no commodity and has no end date.
    EXPECT_EQ(issues.all(QStringLiteral("CO_N")), (QStringList{"青花新瓷", "紫砂新壶", ""}));
    const QStringList ends = issues.all(QStringLiteral("E_D"));
    ASSERT_EQ(ends.size(), 3);
    EXPECT_NE(ends.at(0), QString());
    EXPECT_EQ(ends.at(2), QString());
    const auto detail = askSignedIn(QStringLiteral("issue_commodity_detail"), {{"C_I", "110101"}});
    EXPECT_EQ(detail.element(QStringLiteral("MAX_A")), QStringLiteral("1000"));
    EXPECT_EQ(detail.element(QStringLiteral("MAX_CA")), QStringLiteral("1000")) << "the funds cover the maximum";
    EXPECT_EQ(detail.element(QStringLiteral("QTY")), QStringLiteral("100000.00"));

    struct Case {
        const char* quantity;
        bool accepted;
    } cases[] = {{"5", false}, {"1010", false}, {"25", false}, {"0", false}, {"30abc", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity);
        const auto reply = askSignedIn(QStringLiteral("issue_order"), {{"C_I", "110101"}, {"I_QTY", c.quantity}});
        EXPECT_EQ(reply.code() == 0, c.accepted) << reply.message().toStdString();
    }
    const QString today = kToday.toString(QStringLiteral("yyyy-MM-dd"));
    const auto orders = askSignedIn(QStringLiteral("issue_order_query"), {{"S_D", today}, {"E_D", today}});
    EXPECT_EQ(orders.all(QStringLiteral("QTY")), QStringList{QStringLiteral("30")});
    EXPECT_EQ(orders.element(QStringLiteral("IC")), QStringLiteral("600.00"));
    const auto deals = askSignedIn(QStringLiteral("issue_trade_query"), {{"S_D", today}, {"E_D", today}});
    EXPECT_EQ(deals.all(QStringLiteral("OR_N")), orders.all(QStringLiteral("OR_N")));
    const QString yesterday = kToday.addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_TRUE(askSignedIn(QStringLiteral("issue_order_query"), {{"S_D", yesterday}, {"E_D", yesterday}})
                    .all(QStringLiteral("OR_N"))
                    .isEmpty());

    EXPECT_EQ(ask(QStringLiteral("demo_issue_withdraw"), {{"C_I", "110101"}}).code(), 0);
    EXPECT_TRUE(
        askSignedIn(QStringLiteral("issue_commodity"), {{"C_I", "110101"}}).all(QStringLiteral("CO_I")).isEmpty());
    EXPECT_NE(askSignedIn(QStringLiteral("issue_order"), {{"C_I", "110101"}, {"I_QTY", "30"}}).code(), 0);
}

// Placements: one open, one placed, one offering nothing; a take-up within the offer by
// commodity and register date, then refused as placed, and found in the history of its day.
TEST_F(IssueM3SubscribeServletTest, TakeUpsStayWithinTheOffer)
{
    const auto offers = askSignedIn(QStringLiteral("reissue_commodity"));
    EXPECT_EQ(offers.all(QStringLiteral("RE_T")), (QStringList{"0", "1", "0"}));
    EXPECT_EQ(offers.all(QStringLiteral("P_RE_Q")), (QStringList{"300", "200", "0"}));
    const QString registered = offers.all(QStringLiteral("RE_DATE")).first();
    const auto sure = [&](const char* commodity, const QString& date, const char* quantity) {
        return askSignedIn(QStringLiteral("reissue_commodity_sure"),
                           {{"C_I", commodity}, {"R_D", date}, {"QUANTITY", quantity}}).code();
    };
    EXPECT_NE(sure("110001", registered, "301"), 0) << "above the offer";
    EXPECT_NE(sure("110001", registered + QLatin1Char(' '), "150"), 0) << "another register date";
    EXPECT_NE(sure("110003", registered, "1"), 0) << "an offer of nothing";
    EXPECT_EQ(sure("110001", registered, "150"), 0);
    EXPECT_NE(sure("110001", registered, "150"), 0) << "placed already";
    const QString today = kToday.toString(QStringLiteral("yyyy-MM-dd"));
    const auto history = askSignedIn(QStringLiteral("h_reissue_commodity"), {{"S_D", today}, {"E_D", today}});
    EXPECT_EQ(history.all(QStringLiteral("RE_Q")), QStringList{QStringLiteral("150")});
    EXPECT_EQ(history.element(QStringLiteral("RE_M")), QStringLiteral("3000.00"));
    EXPECT_EQ(history.element(QStringLiteral("RE_FE")), QStringLiteral("15.00"));
}
