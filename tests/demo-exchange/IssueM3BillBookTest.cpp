// The demo exchange's M3 bills move through the states the client's bill list reads: a
// registered bill may be cancelled, get its password, be picked up or be applied for
// distribution; each action leaves the state the list names after it, the actions the
// card then offers and, for a distribution, the state its detail page shows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "DemoExchange.h"
#include "IssueM3BillBook.h"
#include "ReplyText.h"
#include "SignedInServletTest.h"
#include "TraderSessions.h"

namespace {

const QString kPath = QStringLiteral("/issue-frontend-trade/mobileHttpServlet");
const QDate kToday(2026, 1, 5);

class IssueM3BillBookTest : public demo::test::SignedInServletTest {
protected:
    IssueM3BillBookTest() : data(demo::DemoData::standardM3()), sessions(data) { reopen(); }
    // A book as the exchange starts it, on the same sessions.
    void reopen()
    {
        registry = std::make_unique<demo::ProtocolRegistry>();
        book = std::make_unique<demo::IssueM3BillBook>(sessions, kToday);
        sessions.registerWith(*registry);
        book->registerWith(*registry, kPath);
        askAt(*registry, kPath);
    }
    // demo001's bill 900001 as the list shows it.
    QString state() { return askSignedIn(QStringLiteral("bill_loading_query")).element(QStringLiteral("B_STA")); }
    QString allowed()
    {
        return askSignedIn(QStringLiteral("bill_control_stauts"), {{"BILL_ID", "900001"}})
            .element(QStringLiteral("STATUS"));
    }
    QString distribution()
    {
        return askSignedIn(QStringLiteral("delivery_online_detail"), {{"BILL_ID", "900001"}})
            .element(QStringLiteral("S_STA"));
    }
    qint64 apply()
    {
        return askSignedIn(QStringLiteral("submit_online_distribution"),
                           {{"B_I", "900001"}, {"D_N", QString::fromUtf8("林小满")}, {"P", "13800138000"},
                            {"P_C", "010000"}, {"A_D", QString::fromUtf8("示范路1号")}})
            .code();
    }

    demo::DemoData data;
    demo::TraderSessions sessions;
    std::unique_ptr<demo::ProtocolRegistry> registry;
    std::unique_ptr<demo::IssueM3BillBook> book;
};

} // namespace

// Each action from a registered bill: the state it leaves ("0" registered, "1" cancelled,
// "2" password set, "3" picked up, "4" distribution applied for), what may follow, and the
// distribution state a detail then reads ("1" applied for, not "0" not distributed).
TEST_F(IssueM3BillBookTest, EachActionLeavesTheStateTheClientNames)
{
    ASSERT_EQ(state(), QStringLiteral("0"));
    ASSERT_EQ(allowed(), QStringLiteral("1,2,3,4,7"));
    const struct {
        const char* name;
        std::function<qint64()> act;
        const char* state;
        const char* allowed;
    } cases[] = {
        {"password set",
         [&] {
             return askSignedIn(QStringLiteral("change_bill_password"), {{"B_ID", "900001"}, {"PASSWORD", "walk2pass9"}})
                 .code();
         },
         "2", "1,2,3,4,7"},
        {"picked up", [&] { return askSignedIn(QStringLiteral("makesure_outbound"), {{"B_ID", "900001"}}).code(); },
         "3", ""},
        {"cancelled", [&] { return askSignedIn(QStringLiteral("bill_loading_cancel"), {{"B_ID", "900001"}}).code(); },
         "1", ""},
        {"applied for distribution", [&] { return apply(); }, "4", "5,6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        EXPECT_EQ(c.act(), 0);
        EXPECT_EQ(state(), QLatin1String(c.state));
        EXPECT_EQ(allowed(), QLatin1String(c.allowed));
    }
}

// A distribution applied for reads "1" in its detail and confirmed "2"; withdrawn, the
// bill is registered again (its password still set) and its detail reads "0".
TEST_F(IssueM3BillBookTest, DistributionDetailFollowsTheBill)
{
    ASSERT_EQ(
        askSignedIn(QStringLiteral("change_bill_password"), {{"B_ID", "900001"}, {"PASSWORD", "walk2pass9"}}).code(), 0);
    ASSERT_EQ(apply(), 0);
    EXPECT_EQ(distribution(), QStringLiteral("1"));
    ASSERT_EQ(askSignedIn(QStringLiteral("cancle_online_distribution"), {{"B_I", "900001"}}).code(), 0);
    EXPECT_EQ(state(), QStringLiteral("2")) << "withdrawn, the password stays";
    EXPECT_EQ(distribution(), QStringLiteral("0"));

    ASSERT_EQ(apply(), 0);
    ASSERT_EQ(askSignedIn(QStringLiteral("makesure_online_distribution"), {{"B_I", "900001"}}).code(), 0);
    EXPECT_EQ(state(), QStringLiteral("5"));
    EXPECT_EQ(distribution(), QStringLiteral("2"));
    EXPECT_EQ(allowed(), QString()) << "a distributed bill allows nothing more";
    EXPECT_LT(askSignedIn(QStringLiteral("bill_loading_cancel"), {{"B_ID", "900001"}}).code(), 0);
}
