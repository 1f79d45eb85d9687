// The demo exchange's issue subscription servlet: what the subscription, application,
// deal and allotment screens read from it, and the checks an application and a take-up meet.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "IssueSubscribeServlet.h"
#include "IssueSubscribeFixture.h"
#include "ReplyText.h"

namespace {

class IssueSubscribeServletTest : public demo::test::IssueSubscribeFixture {};

} // namespace

TEST_F(IssueSubscribeServletTest, EveryProtocolWantsTheTradersLiveSessionOnTheSubscribeServlet)
{
    EXPECT_TRUE(demo::IssueSubscribeServlet::pathBeside(exchange.data().mode(QStringLiteral("1"))->servletPath)
                    .endsWith(QStringLiteral("/issue-frontend-subscribe/mobileHttpServlet")));
    for (const char* protocol : {"issue_commodity_query", "issue_apply_query", "issue_trade_query", "issue_ratioassign_query",
                                 "issue_radiotrade_query", "issue_specassign_order_query", "issue_specassign_trade_query"}) {
        SCOPED_TRACE(protocol);
        EXPECT_EQ(ask(QLatin1String(protocol), {}).code(), 0);
        EXPECT_EQ(ask(QLatin1String(protocol), {{QStringLiteral("U"), QStringLiteral("demo001")}}, false).code(),
                  demo::IssueSubscribeServlet::kSessionLost);
    }
}

// An application is checked against the plan's limits, step and the trader's funds; an
// accepted one is listed, freezes its funds and lowers the maximum; deletion is refused in
// state "4" and after the window, and gives the funds back.
TEST_F(IssueSubscribeServletTest, ApplicationsAreCheckedListedAndDeleted)
{
    const auto plans = ask(QStringLiteral("issue_commodity_query"), {});
    ASSERT_EQ(plans.all(QStringLiteral("IPI")), (QStringList{"IP2026A", "IP2026B"}));
    EXPECT_EQ(plans.all(QStringLiteral("MIPCQ")), (QStringList{"10", "100"}));
    const auto maxOf = [&] {
        return ask(QStringLiteral("issue_purchase_maxqty_query"), {{QStringLiteral("IPI"), QStringLiteral("IP2026A")}})
            .element(QStringLiteral("MAQ"))
            .toLongLong();
    };
    const qint64 maxBefore = maxOf();
    EXPECT_GT(maxBefore, 0);
    struct Case {
        const char* quantity;
        qint64 code;
    } cases[] = {
        {"5", -4},     // below the minimum
        {"2000", -4},  // above the maximum
        {"15", -5},    // not a step
        {"1a2", -3},   // not a whole number
        {"", -3},
        {"40", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity);
        EXPECT_EQ(ask(QStringLiteral("issue_apply"), {{QStringLiteral("IPI"), QStringLiteral("IP2026A")},
                                                      {QStringLiteral("AQ"), QLatin1String(c.quantity)}})
                      .code(),
                  c.code);
    }
    EXPECT_EQ(ask(QStringLiteral("issue_apply"), {{QStringLiteral("IPI"), QStringLiteral("nope")}, {QStringLiteral("AQ"), QStringLiteral("40")}}).code(), -1);
    EXPECT_EQ(maxOf(), maxBefore - 40);
    const double funds = exchange.issueSubscribe().availableFunds(QStringLiteral("demo001"));

    const auto apps = ask(QStringLiteral("issue_apply_query"), {});
    const QStringList numbers = apps.all(QStringLiteral("AI"));
    ASSERT_EQ(numbers.size(), 6);
    EXPECT_EQ(apps.all(QStringLiteral("STA")).mid(0, 5), (QStringList{"1", "2", "3", "4", "5"})) << "every state";
    const QString mine = numbers.last();
    EXPECT_EQ(apps.all(QStringLiteral("AQ")).last(), QStringLiteral("40"));

    const auto del = [&](const QString& number) {
        return ask(QStringLiteral("issue_deletepurchase"), {{QStringLiteral("PI"), number}}).code();
    };
    EXPECT_EQ(del(QStringLiteral("904")), -2) << "state 4";
    EXPECT_EQ(del(QStringLiteral("902")), -3) << "ended three days ago";
    EXPECT_EQ(del(QStringLiteral("999999")), -1);
    EXPECT_EQ(del(mine), 0);
    EXPECT_GT(exchange.issueSubscribe().availableFunds(QStringLiteral("demo001")), funds);
    EXPECT_FALSE(ask(QStringLiteral("issue_apply_query"), {}).all(QStringLiteral("AI")).contains(mine));
    EXPECT_EQ(ask(QStringLiteral("issue_trade_query"), {}).all(QStringLiteral("AI")), QStringList{"903"});
}

// Only an application that still waits (applied, or part dealt) is withdrawn: the list
// offers its delete button on a fully dealt one too, and the centre refuses that one, as
// it refuses one already withdrawn; a refusal leaves the application and the funds as they
// were.
TEST_F(IssueSubscribeServletTest, OnlyAWaitingApplicationIsWithdrawn)
{
    const struct {
        const char* number;
        const char* state;
        qint64 code;
    } cases[] = {
        {"903", "3", -2},   // 全部成交: dealt in full, nothing left to withdraw
        {"904", "4", -2},   // withdrawn
        {"905", "5", -2},   // withdrawn after a part deal
        {"901", "1", 0},    // applied, in its window
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const auto before = ask(QStringLiteral("issue_apply_query"), {});
        const qsizetype row = before.all(QStringLiteral("AI")).indexOf(QLatin1String(c.number));
        ASSERT_GE(row, 0);
        ASSERT_EQ(before.all(QStringLiteral("STA")).at(row), QLatin1String(c.state));
        const double funds = exchange.issueSubscribe().availableFunds(QStringLiteral("demo001"));
        EXPECT_EQ(ask(QStringLiteral("issue_deletepurchase"), {{QStringLiteral("PI"), QLatin1String(c.number)}}).code(), c.code);
        const auto after = ask(QStringLiteral("issue_apply_query"), {});
        if (c.code == 0) {
            EXPECT_FALSE(after.all(QStringLiteral("AI")).contains(QLatin1String(c.number)));
            EXPECT_GT(exchange.issueSubscribe().availableFunds(QStringLiteral("demo001")), funds) << "its frozen funds back";
        } else {
            EXPECT_EQ(after.all(QStringLiteral("STA")).value(after.all(QStringLiteral("AI")).indexOf(QLatin1String(c.number))),
                      QLatin1String(c.state));
            EXPECT_EQ(exchange.issueSubscribe().availableFunds(QStringLiteral("demo001")), funds);
        }
    }
}

// A ratio allotment offers a quantity that its take-up may not exceed; the take-up makes it
// allotted, adds a ratio deal and cannot be repeated.
TEST_F(IssueSubscribeServletTest, RatioTakeUpWithinTheOffer)
{
    const auto ratios = ask(QStringLiteral("issue_ratioassign_query"), {});
    ASSERT_EQ(ratios.all(QStringLiteral("AI")), (QStringList{"880", "870"}));
    EXPECT_EQ(ratios.all(QStringLiteral("IS")), (QStringList{"0", "1"}));
    EXPECT_EQ(ask(QStringLiteral("issue_ratioassign_maxqty_query"), {{QStringLiteral("AI"), QStringLiteral("880")}})
                  .element(QStringLiteral("AQ")),
              QStringLiteral("100"));
    const auto takeUp = [&](const char* quantity) {
        return ask(QStringLiteral("issue_ratioassign_sure"),
                   {{QStringLiteral("AI"), QStringLiteral("880")}, {QStringLiteral("AQ"), QLatin1String(quantity)}})
            .code();
    };
    EXPECT_EQ(takeUp("101"), -4);
    EXPECT_EQ(takeUp("0"), -4);
    EXPECT_EQ(takeUp("60"), 0);
    EXPECT_EQ(takeUp("10"), -2) << "taken up already";
    for (const char* id : {"880", "870"})
        EXPECT_EQ(ask(QStringLiteral("issue_ratioassign_maxqty_query"), {{QStringLiteral("AI"), QLatin1String(id)}})
                      .element(QStringLiteral("AQ")),
                  QStringLiteral("0"))
            << "allotment " << id << " is taken up; the maximum may not offer what a take-up would be refused";
    EXPECT_EQ(ask(QStringLiteral("issue_ratioassign_query"), {}).all(QStringLiteral("IS")), (QStringList{"1", "1"}));
    const auto deals = ask(QStringLiteral("issue_radiotrade_query"), {});
    EXPECT_EQ(deals.all(QStringLiteral("AID")), (QStringList{"870", "880"}));
    EXPECT_EQ(deals.all(QStringLiteral("TQ")).last(), QStringLiteral("60"));
    EXPECT_EQ(ask(QStringLiteral("issue_specassign_order_query"), {}).all(QStringLiteral("AI")), (QStringList{"61", "62"}));
    EXPECT_EQ(ask(QStringLiteral("issue_specassign_trade_query"), {}).element(QStringLiteral("PM")), QStringLiteral("600.00"));
}
