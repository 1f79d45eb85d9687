// The demo exchange's sale subscription servlet: the issue servlet's handlers on the sale
// market's own path with its own goods, one subscription per trader and issue, and custody
// plans whose rates are fractions.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "IssueSubscribeServlet.h"
#include "IssueSubscribeFixture.h"
#include "ReplyText.h"

namespace {

class SaleSubscribeServletTest : public demo::test::IssueSubscribeFixture {
protected:
    demo::test::ReplyText askSale(const QString& protocol, QMap<QString, QString> fields)
    {
        fields.insert(QStringLiteral("U"), QStringLiteral("demo001"));
        fields.insert(QStringLiteral("SI"), session);
        return demo::test::ask(exchange, protocol, fields, salePath());
    }
    QString salePath() const
    {
        return demo::IssueSubscribeServlet::pathBeside(exchange.data().mode(QStringLiteral("10"))->servletPath);
    }
};

} // namespace

TEST_F(SaleSubscribeServletTest, TheSaleMarketsOwnGoodsOnItsOwnPath)
{
    EXPECT_TRUE(salePath().endsWith(QStringLiteral("/sale-frontend-subscribe/mobileHttpServlet")));
    EXPECT_EQ(askSale(QStringLiteral("issue_commodity_query"), {}).all(QStringLiteral("IPI")),
              (QStringList{"SP2026A", "SP2026B"}));
    EXPECT_EQ(ask(QStringLiteral("issue_commodity_query"), {}).all(QStringLiteral("IPI")),
              (QStringList{"IP2026A", "IP2026B"}))
        << "the issue market keeps its own";
    EXPECT_EQ(askSale(QStringLiteral("issue_apply_query"), {}).all(QStringLiteral("STA")),
              (QStringList{"1", "2", "3", "4"}))
        << "an order in each of the sale market's states";
    const auto plans = askSale(QStringLiteral("issue_trustplan_query"), {});
    EXPECT_EQ(plans.all(QStringLiteral("FR")), (QStringList{"0.015", "0.02", "0.012"}));
    EXPECT_EQ(plans.all(QStringLiteral("TPR")), (QStringList{"0.8", "0.6", "0.75"}));
    EXPECT_EQ(askSale(QStringLiteral("warehouse_query"), {{QStringLiteral("COI"), QStringLiteral("210001")}})
                  .all(QStringLiteral("WI")),
              (QStringList{"W01", "W02"}));
}

// A trader subscribes to an issue once: a second application of the same issue is refused
// with the code the client words itself, until the first is withdrawn; the issue market
// takes a second one.
TEST_F(SaleSubscribeServletTest, OneSubscriptionPerTraderAndIssue)
{
    const QMap<QString, QString> apply = {{QStringLiteral("IPI"), QStringLiteral("SP2026B")},
                                          {QStringLiteral("AQ"), QStringLiteral("100")}};
    EXPECT_EQ(askSale(QStringLiteral("issue_apply"), apply).code(), 0);
    EXPECT_EQ(askSale(QStringLiteral("issue_apply"), apply).code(), demo::IssueSubscribeServlet::kSaleSubscribedOnce);
    EXPECT_EQ(askSale(QStringLiteral("issue_apply"), {{QStringLiteral("IPI"), QStringLiteral("SP2026A")},
                                                      {QStringLiteral("AQ"), QStringLiteral("10")}})
                  .code(),
              demo::IssueSubscribeServlet::kSaleSubscribedOnce)
        << "the seeded orders are of the first issue";

    const auto orders = askSale(QStringLiteral("issue_apply_query"), {});
    const QStringList plans = orders.all(QStringLiteral("IPI"));
    const QString mine = orders.all(QStringLiteral("AI")).at(plans.indexOf(QStringLiteral("SP2026B")));
    EXPECT_EQ(askSale(QStringLiteral("issue_deletepurchase"), {{QStringLiteral("PI"), mine}}).code(), 0);
    EXPECT_EQ(askSale(QStringLiteral("issue_apply"), apply).code(), 0) << "withdrawn, it may be placed again";

    const QMap<QString, QString> issueApply = {{QStringLiteral("IPI"), QStringLiteral("IP2026A")},
                                               {QStringLiteral("AQ"), QStringLiteral("40")}};
    EXPECT_EQ(ask(QStringLiteral("issue_apply"), issueApply).code(), 0);
    EXPECT_EQ(ask(QStringLiteral("issue_apply"), issueApply).code(), 0);
}
