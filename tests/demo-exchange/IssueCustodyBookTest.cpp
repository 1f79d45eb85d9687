// The demo exchange's custody book on the issue subscription servlet: what the custody
// screens read from it and the checks an application, a revocation, a purchase and a
// deletion meet.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "IssueSubscribeServlet.h"
#include "IssueSubscribeFixture.h"
#include "ReplyText.h"

#include <QHash>

namespace {

// Sends the custody protocols to a demo exchange and compares reply codes and repeated elements
// with the book's expected contents. Replies are read as parallel columns, so index i of one list
// belongs with index i of another. The tests follow a write with a fresh query, which shows the
// change in state, bills or remaining quantity and not just the reply code. Order matters inside a
// test: refusals run first, against an unchanged book, and later steps look up the records that
// earlier ones made.
class IssueCustodyBookTest : public demo::test::IssueSubscribeFixture {
protected:
    demo::test::ReplyText billsOf(const char* warehouse)
    {
        return ask(QStringLiteral("issue_trust_bill_query"),
                   {{QStringLiteral("COI"), QStringLiteral("120001")}, {QStringLiteral("WI"), QLatin1String(warehouse)}});
    }
    // The bills go as "ID:quantity;" entries, and the total must equal the sum of their integer
    // parts. The reply comes back unjudged, so that a caller can expect a refusal code as well as
    // success.
    demo::test::ReplyText applyFor(const char* warehouse, const char* total, const char* bills)
    {
        return ask(QStringLiteral("issue_trust_apply"),
                   {{QStringLiteral("TPI"), QStringLiteral("16777217")}, {QStringLiteral("WI"), QLatin1String(warehouse)},
                    {QStringLiteral("AQ"), QLatin1String(total)}, {QStringLiteral("BI"), QLatin1String(bills)}});
    }
};

} // namespace

TEST_F(IssueCustodyBookTest, EveryProtocolWantsTheTradersLiveSession)
{
    for (const char* protocol : {"issue_trustplan_query", "issue_trustapply_query", "trust_commodity_query",
                                 "trust_purchaseorder_query", "trusttrade_query"}) {
        SCOPED_TRACE(protocol);
        EXPECT_EQ(ask(QLatin1String(protocol), {}).code(), 0);
        // Here the fields name the trader in U but carry no SI, so knowing a trader's name must
        // not be enough to read the custody book.
        EXPECT_EQ(ask(QLatin1String(protocol), {{QStringLiteral("U"), QStringLiteral("demo001")}}, false).code(),
                  demo::IssueSubscribeServlet::kSessionLost);
    }
}

// Plans with IDs of different lengths, warehouses by commodity, bills by warehouse with
// one decimal quantity.
TEST_F(IssueCustodyBookTest, PlansWarehousesAndBills)
{
    // The list comparison is sensitive to order, and these IDs ascend neither as numbers nor as
    // text, so a reply that sorted them either way would fail.
    EXPECT_EQ(ask(QStringLiteral("issue_trustplan_query"), {}).all(QStringLiteral("TPI")),
              (QStringList{"16777217", "9", "16777216"}));
    EXPECT_EQ(ask(QStringLiteral("warehouse_query"), {{QStringLiteral("COI"), QStringLiteral("120001")}})
                  .all(QStringLiteral("WI")),
              (QStringList{"W01", "W02"}));
    const auto bills = billsOf("W01");
    EXPECT_EQ(bills.all(QStringLiteral("BI")), (QStringList{"B2026001", "B2026002", "B2026003"}));
    EXPECT_EQ(bills.all(QStringLiteral("CQ")), (QStringList{"100", "50.5", "200"}));
    // A warehouse that doesn't belong to the commodity is an error, not an empty list of bills.
    EXPECT_EQ(ask(QStringLiteral("issue_trust_bill_query"),
                  {{QStringLiteral("COI"), QStringLiteral("120001")}, {QStringLiteral("WI"), QStringLiteral("W03")}})
                  .code(),
              -1)
        << "another commodity's warehouse";
}

// An application is checked against the bills it names; an accepted one is listed in
// state "0" and its bills leave the list; a revocation is taken in "0" only and gives the
// bills back.
TEST_F(IssueCustodyBookTest, ApplicationsAreCheckedAgainstTheirBillsAndRevocable)
{
    // Each row aims at one rule. The duplicated bill has a total of 200 that matches its entries,
    // so just the repetition can refuse it. In the last row 100 and 50.5 count as 100 + 50 = 150,
    // so 151 is refused.
    struct Case {
        const char* name;
        const char* warehouse;
        const char* total;
        const char* bills;
        qint64 code;
    } refusals[] = {
        {"no bill", "W01", "0", "", -4},
        {"a bill of another warehouse", "W01", "80", "B2026101:80;", -5},
        {"an unknown bill", "W01", "5", "B9:5;", -5},
        {"a quantity not as listed", "W01", "50", "B2026002:50;", -6},
        {"a bill twice", "W01", "200", "B2026001:100;B2026001:100;", -7},
        {"a total that is not the integer parts' sum", "W01", "151", "B2026001:100;B2026002:50.5;", -8},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(applyFor(c.warehouse, c.total, c.bills).code(), c.code);
    }
    // The bills are named in another order than listed, and 50 + 100 gives 150. Success here also
    // shows that the refusals above held no bill back.
    ASSERT_EQ(applyFor("W01", "150", "B2026002:50.5;B2026001:100;").code(), 0);
    EXPECT_EQ(billsOf("W01").all(QStringLiteral("BI")), (QStringList{"B2026003"}));

    const auto apps = ask(QStringLiteral("issue_trustapply_query"), {});
    const QStringList ids = apps.all(QStringLiteral("AI"));
    const QStringList states = apps.all(QStringLiteral("AS"));
    ASSERT_EQ(ids.size(), states.size());
    // The lookups below use indexOf, which gives -1 for an absent state, and at() needs a valid
    // index, so the book must hold applications in these states.
    for (const char* state : {"0", "1", "2", "3", "4", "5"}) EXPECT_TRUE(states.contains(QLatin1String(state))) << state;
    const QString mine = ids.at(states.indexOf(QStringLiteral("0")));
    // The total of 150 ties the first row in state "0" to the application just made.
    EXPECT_EQ(apps.all(QStringLiteral("AQ")).at(states.indexOf(QStringLiteral("0"))), QStringLiteral("150"));

    const QString audited = ids.at(states.indexOf(QStringLiteral("2")));
    EXPECT_EQ(ask(QStringLiteral("issue_trustapply_revoke"), {{QStringLiteral("AI"), audited}}).code(), -2);
    EXPECT_EQ(ask(QStringLiteral("issue_trustapply_revoke"), {{QStringLiteral("AI"), mine}}).code(), 0);
    EXPECT_EQ(ask(QStringLiteral("issue_trustapply_revoke"), {{QStringLiteral("AI"), mine}}).code(), -2) << "now state 1";
    // Both bills of the revoked application are back beside B2026003, which was left out of it.
    EXPECT_EQ(billsOf("W01").all(QStringLiteral("BI")).size(), 3);
}

// A purchase within the issue's limits becomes an order in state "1"; orders in states "1"
// and "2" are deleted (to "4") within the window; "3" and "4", and one whose issue ended
// long ago, are refused.
TEST_F(IssueCustodyBookTest, PurchasesAndTheirDeletion)
{
    // The purchases below all name this issue, so the test stops here if it isn't the first one
    // offered.
    const auto issues = ask(QStringLiteral("trust_commodity_query"), {});
    ASSERT_EQ(issues.all(QStringLiteral("TPI")).first(), QStringLiteral("16777216"));
    const auto buy = [&](const char* quantity) {
        return ask(QStringLiteral("trust_purchase"), {{QStringLiteral("TPI"), QStringLiteral("16777216")},
                                                      {QStringLiteral("COI"), QStringLiteral("120001")},
                                                      {QStringLiteral("IQ"), QLatin1String(quantity)}})
            .code();
    };
    const auto maxOf = [&] {
        return ask(QStringLiteral("trust_purchase_maxqty_query"), {{QStringLiteral("TPI"), QStringLiteral("16777216")}})
            .element(QStringLiteral("MAQ"))
            .toLongLong();
    };
    const qint64 before = maxOf();
    EXPECT_EQ(buy("5"), -4) << "below the minimum";
    EXPECT_EQ(buy("505"), -4) << "above the maximum";
    EXPECT_EQ(buy("15"), -5) << "off the step";
    EXPECT_EQ(buy("1x"), -3);
    EXPECT_EQ(buy("20"), 0);
    // The remaining maximum falls by exactly the accepted 20, so the four refused purchases used
    // up nothing.
    EXPECT_EQ(maxOf(), before - 20);

    const auto orders = ask(QStringLiteral("trust_purchaseorder_query"), {});
    const QStringList numbers = orders.all(QStringLiteral("PI"));
    const QStringList states = orders.all(QStringLiteral("OS"));
    for (const char* state : {"1", "2", "3", "4"}) EXPECT_TRUE(states.contains(QLatin1String(state))) << state;
    const auto remove = [&](const QString& number) {
        return ask(QStringLiteral("trust_deletepurchase"), {{QStringLiteral("PI"), number}}).code();
    };
    // A refusal because of the order's state answers -2, while one because the window has closed
    // answers -3.
    EXPECT_EQ(remove(QStringLiteral("6003")), -2) << "fully dealt";
    EXPECT_EQ(remove(QStringLiteral("6004")), -2) << "wholly cancelled";
    EXPECT_EQ(remove(QStringLiteral("6005")), -3) << "its issue ended long ago";
    EXPECT_EQ(remove(QStringLiteral("6002")), 0);
    // The numbers were read after the purchase, and the new order is expected at the end of the
    // list.
    EXPECT_EQ(remove(numbers.last()), 0) << "the new order";
    const auto after = ask(QStringLiteral("trust_purchaseorder_query"), {});
    // The row is found by its order number in the fresh reply, so its position may change.
    // Deletion keeps the order listed, in state "4".
    EXPECT_EQ(after.all(QStringLiteral("OS")).at(after.all(QStringLiteral("PI")).indexOf(QStringLiteral("6002"))),
              QStringLiteral("4"));
    EXPECT_EQ(ask(QStringLiteral("trusttrade_query"), {}).all(QStringLiteral("TN")), (QStringList{"8001"}));
}

// The custody lists carry no commodity names: the client names a row from the market's
// commodity list, so every commodity the custody book issues or files an application for
// is in that list, under the name the book gives it (else every name reads "--").
TEST_F(IssueCustodyBookTest, EveryCustodyCommodityIsOneOfTheMarketsCommodities)
{
    // This request is built by hand because it goes to the trading servlet of mode "1", whose
    // commodity list the client takes names from.
    demo::XmlRequest req;
    req.protocol = QStringLiteral("commodity_query");
    req.fields = {{QStringLiteral("U"), QStringLiteral("demo001")}, {QStringLiteral("SI"), session}};
    req.wellFormed = true;
    req.path = exchange.data().mode(QStringLiteral("1"))->servletPath;
    const demo::test::ReplyText market{exchange.protocols().answer(req).text()};
    ASSERT_EQ(market.code(), 0);
    QHash<QString, QString> names;
    const QStringList ids = market.all(QStringLiteral("COI")), marketNames = market.all(QStringLiteral("CON"));
    ASSERT_EQ(ids.size(), marketNames.size());
    for (qsizetype i = 0; i < ids.size(); ++i) names.insert(ids.at(i), marketNames.at(i));

    // Files an application first, so that the application list includes one made through the
    // protocol.
    ASSERT_EQ(applyFor("W01", "100", "B2026001:100;").code(), 0);
    for (const char* protocol : {"issue_trustplan_query", "trust_commodity_query", "issue_trustapply_query"}) {
        SCOPED_TRACE(protocol);
        const auto reply = ask(QLatin1String(protocol), {});
        ASSERT_EQ(reply.code(), 0);
        const QStringList listed = reply.all(QStringLiteral("COI"));
        ASSERT_FALSE(listed.isEmpty());
        const QStringList listedNames = reply.all(QStringLiteral("CON"));
        for (qsizetype i = 0; i < listed.size(); ++i) {
            EXPECT_TRUE(names.contains(listed.at(i))) << listed.at(i).toStdString();
            // Names are compared where a reply carries as many names as IDs; other lists get just
            // the membership check. value() gives an empty name for an unknown ID.
            if (listedNames.size() == listed.size()) { EXPECT_EQ(names.value(listed.at(i)), listedNames.at(i)); }
        }
    }
}
