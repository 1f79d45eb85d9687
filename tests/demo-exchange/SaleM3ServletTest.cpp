// The demo exchange's sale servlet of an M3 market: the M3 protocols over the sale book,
// its commodities with the book's own statuses, and trade notices that name each fill's
// order mode, listings and picks seeded in turn.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "IssueM3Servlet.h"
#include "IssueTradeServlet.h"
#include "ReplyText.h"
#include "SignedInServletTest.h"
#include "TraderSessions.h"

namespace {

const QString kSalePath = QStringLiteral("/sale-frontend-trade/mobileHttpServlet");

class SaleM3ServletTest : public demo::test::SignedInServletTest {
protected:
    SaleM3ServletTest()
        : data(demo::DemoData::standardM3()), sessions(data),
          market(sessions, QDate(2026, 1, 5), demo::IssueTradeServlet::saleCommodities()), servlet(sessions, market)
    {
        servlet.setSaleMarket();
        sessions.registerWith(registry);
        servlet.registerWith(registry, kSalePath);
        askAt(registry, kSalePath);
    }

    demo::DemoData data;
    demo::TraderSessions sessions;
    demo::IssueTradeServlet market;
    demo::IssueM3Servlet servlet;
    demo::ProtocolRegistry registry;
};

} // namespace

TEST_F(SaleM3ServletTest, CommoditiesKeepTheSaleStatuses)
{
    const auto all = askSignedIn(QStringLiteral("query_commodity"), {{"COMMODITY_ID", ""}});
    EXPECT_EQ(all.all(QStringLiteral("CO_I")),
              QStringList({"210001", "210002", "210003", "210004", "210005"}));
    EXPECT_EQ(all.all(QStringLiteral("STA")), QStringList({"0", "0", "0", "1", "2"}));
}

TEST_F(SaleM3ServletTest, TradeNoticesNameTheOrderModeOfEachFill)
{
    const auto logon = askSignedIn(QStringLiteral("sys_time_query"), {{"CU_LG", "1"}});
    ASSERT_EQ(logon.code(), 0);
    const QString total = logon.element(QStringLiteral("TD_TTL"));
    EXPECT_EQ(ask(QStringLiteral("demo_issue_seed_deals"), {{"U", "demo001"}, {"COUNT", "2"}}).code(), 0);
    EXPECT_LT(ask(QStringLiteral("demo_issue_seed_deals"), {{"U", ""}, {"COUNT", "2"}}).code(), 0);
    const auto beat = askSignedIn(QStringLiteral("sys_time_query"), {{"CU_LG", "0"}, {"LAST_ID", "0"}, {"TD_CNT", total}});
    EXPECT_EQ(beat.element(QStringLiteral("TD_TTL")).toInt(), total.toInt() + 2);
    EXPECT_EQ(beat.all(QStringLiteral("OPT")), QStringList({"1", "2"})) << beat.text.toStdString();
}

// The trade summary is answered on the M3 sale servlet, from the same deals the trade query
// lists: asked with the record's session element (SI), as the client asks, or the M3 one.
TEST_F(SaleM3ServletTest, TheTradeSummarySumsTheTradersDeals)
{
    ASSERT_EQ(askSignedIn(QStringLiteral("sys_time_query"), {{"CU_LG", "1"}}).code(), 0);
    const auto none = askSignedIn(QStringLiteral("trade_sum_query"));
    ASSERT_EQ(none.code(), 0) << none.text.toStdString();
    const QStringList before = none.all(QStringLiteral("COI"));
    ASSERT_EQ(ask(QStringLiteral("demo_issue_seed_deals"), {{"U", "demo001"}, {"COUNT", "2"}}).code(), 0);
    for (const char* sessionElement : {"S_I", "SI"}) {
        SCOPED_TRACE(sessionElement);
        const auto summary =
            ask(QStringLiteral("trade_sum_query"), {{"U", "demo001"}, {QLatin1String(sessionElement), session}});
        ASSERT_EQ(summary.code(), 0) << summary.text.toStdString();
        EXPECT_FALSE(summary.all(QStringLiteral("COI")).isEmpty());
        EXPECT_GE(summary.all(QStringLiteral("COI")).size(), before.size());
        for (const QString& bought : summary.all(QStringLiteral("BQ"))) EXPECT_FALSE(bought.isEmpty());
    }
    EXPECT_LT(ask(QStringLiteral("trade_sum_query"), {{"U", "demo001"}, {"SI", "0"}}).code(), 0)
        << "another session is refused";
}

namespace {

// The whole exchange of an M3 market, asked on its sale servlet as the sale M3 module asks.
class SaleM3PickSwitchTest : public demo::test::SignedInServletTest {
protected:
    explicit SaleM3PickSwitchTest(bool wordless = true) : exchange(options(wordless), demo::DemoData::standardM3())
    {
        askAt(exchange.protocols(), exchange.data().mode(QStringLiteral("10"))->servletPath);
    }
    static demo::Options options(bool wordless)
    {
        demo::Options o;
        o.emptyPickMessage = wordless;
        return o;
    }
    demo::test::ReplyText order(const char* mode)
    {
        return askSignedIn(QStringLiteral("order_submit"), {{"COMMODITY_ID", "210001"}, {"BUY_SELL", "1"}, {"PRICE", "10"},
                                                             {"QTY", "1"}, {"PN", "9001"}, {"OPT", mode}});
    }
    demo::DemoExchange exchange;
};

class SaleM3PickWithWordsTest : public SaleM3PickSwitchTest {
protected:
    SaleM3PickWithWordsTest() : SaleM3PickSwitchTest(false) {}
};

} // namespace

// --empty-pick-message: every pick is refused as a listing gone, with an empty MESSAGE, and
// picks nothing; a listing order still reaches the book.
TEST_F(SaleM3PickSwitchTest, EveryPickIsRefusedWithoutWords)
{
    const auto pick = order("2");
    EXPECT_EQ(pick.code(), -1681);
    EXPECT_TRUE(pick.text.contains(QStringLiteral("<RETCODE>-1681</RETCODE><MESSAGE></MESSAGE>"))) << pick.text.toStdString();
    const auto listing = order("1");
    EXPECT_NE(listing.code(), -1681) << listing.text.toStdString();
}

// Without the switch the same pick is answered by the book, in words.
TEST_F(SaleM3PickWithWordsTest, APickIsAnsweredByTheBook)
{
    const auto pick = order("2");
    EXPECT_FALSE(pick.text.contains(QStringLiteral("<MESSAGE></MESSAGE>"))) << pick.text.toStdString();
}
