// The demo exchange's issue servlet of an M3 market, over the issue book: every protocol
// wants the trader's live session and answers in the M3 names; the trade notices follow
// the trader's fills; the delivery type names a web page only under the demo's option.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "IssueM3Servlet.h"
#include "IssueTradeServlet.h"
#include "ReplyText.h"
#include "TraderSessions.h"

namespace {

// Drives the M3 issue servlet in process: a request built by hand goes to a protocol registry and
// its reply text is read back by element name. Two servlets share one set of sessions and one
// market and differ in whether a page address is supplied; each has its own registry, so the same
// path can be asked either way. GoogleTest builds the fixture anew for each test, which then
// starts with demo001 logged on and the day at 2026-01-05. Within a test the order of requests
// matters, as fills, withdrawals and broadcasts shape the later replies.
const QString kIssuePath = QStringLiteral("/issue-frontend-trade/mobileHttpServlet");

class IssueM3ServletTest : public ::testing::Test {
protected:
    IssueM3ServletTest()
        : data(demo::DemoData::standardM3()), sessions(data), market(sessions, QDate(2026, 1, 5)),
          servlet(sessions, market), withPage(sessions, market, [] { return QStringLiteral("http://127.0.0.1/web-delivery/index.html"); })
    {
        // The sessions' own protocols go into this registry alone, so the logon has to pass
        // through it; the number it gives also holds on pageRegistry, because both servlets look
        // at the same sessions.
        sessions.registerWith(registry);
        servlet.registerWith(registry, kIssuePath);
        withPage.registerWith(pageRegistry, kIssuePath);
    }
    void SetUp() override
    {
        // A positive reply code is the session number itself. The assertion ends SetUp on a
        // refused logon, and GoogleTest then skips the test body, so no test runs with an empty
        // session.
        const demo::test::ReplyText logon = ask(QStringLiteral("user_login"), {{"U", "demo001"}, {"PASSWORD", "111111"}});
        ASSERT_GT(logon.code(), 0);
        session = QString::number(logon.code());
    }
    // Sends the fields just as given, with no user or session added, which is what the logon, the
    // demo_ requests and the wrong-session cases need. A null registry means the plain one.
    demo::test::ReplyText ask(const QString& protocol, const QMap<QString, QString>& fields,
                              demo::ProtocolRegistry* on = nullptr)
    {
        demo::XmlRequest req;
        req.protocol = protocol;
        req.fields = fields;
        req.wellFormed = true;
        req.path = kIssuePath;
        return demo::test::ReplyText{(on ? *on : registry).answer(req).text()};
    }
    demo::test::ReplyText askSignedIn(const QString& protocol, QMap<QString, QString> fields = {},
                                      demo::ProtocolRegistry* on = nullptr)
    {
        // QMap::insert replaces a value already there, so a caller can't pass another user or
        // session through here; such cases use ask.
        fields.insert(QStringLiteral("U"), QStringLiteral("demo001"));
        fields.insert(QStringLiteral("S_I"), session);
        return ask(protocol, fields, on);
    }

    // Declaration order is construction order: sessions takes data, market takes sessions, and
    // both servlets take sessions and market, so each must stand below what it is built from.
    demo::DemoData data;
    demo::TraderSessions sessions;
    demo::IssueTradeServlet market;
    demo::IssueM3Servlet servlet;
    demo::IssueM3Servlet withPage;
    demo::ProtocolRegistry registry;
    demo::ProtocolRegistry pageRegistry;
    QString session;
};

} // namespace

TEST_F(IssueM3ServletTest, EveryProtocolWantsTheTradersLiveSession)
{
    for (const char* protocol :
         {"sys_time_query", "query_commodity", "commodity_data_query", "firm_info", "holding_query", "get_delivery_type",
          "query_buy_or_sell_quantity", "my_order_query", "query_trade", "holding_details_query"}) {
        SCOPED_TRACE(protocol);
        // The same commodity goes to every protocol, so one loop serves those that need it and
        // those that don't.
        EXPECT_EQ(askSignedIn(QLatin1String(protocol), {{"COMMODITY_ID", "110001"}}).code(), 0);
        // The number is live but belongs to demo001: a session counts only together with its own
        // trader.
        EXPECT_EQ(ask(QLatin1String(protocol), {{"U", "demo002"}, {"S_I", session}}).code(),
                  demo::IssueM3Servlet::kSessionLost);
        EXPECT_EQ(ask(QLatin1String(protocol), {{"U", "demo001"}, {"SI", session}}).code(),
                  demo::IssueM3Servlet::kSessionLost)
            << "the M6 element names nothing here";
    }
}

TEST_F(IssueM3ServletTest, RepliesSpeakTheM3Names)
{
    // A blank commodity asks for the whole list, so the count must match the market's own; a code
    // narrows it to that one.
    const auto all = askSignedIn(QStringLiteral("query_commodity"), {{"COMMODITY_ID", ""}});
    EXPECT_EQ(all.all(QStringLiteral("CO_I")).size(), market.commodities().size());
    EXPECT_FALSE(all.element(QStringLiteral("L_SET")).isEmpty());
    EXPECT_EQ(askSignedIn(QStringLiteral("query_commodity"), {{"COMMODITY_ID", "110001"}}).all(QStringLiteral("CO_I")),
              QStringList{QStringLiteral("110001")});

    const auto quote = askSignedIn(QStringLiteral("commodity_data_query"), {{"COMMODITY_ID", "110001"}});
    EXPECT_EQ(quote.element(QStringLiteral("CO_I")), QStringLiteral("110001"));
    EXPECT_GE(quote.all(QStringLiteral("BP")).size(), 3);
    // isNull is stricter than isEmpty: the reply must not carry COI, the issue market's own name
    // for the commodity, even with an empty value.
    EXPECT_TRUE(quote.element(QStringLiteral("COI")).isNull());

    // Every trader starts holding 100 of the first commodity.
    const auto holdings = askSignedIn(QStringLiteral("holding_query"), {{"COMMODITY_ID", ""}});
    EXPECT_EQ(holdings.all(QStringLiteral("CO_I")).first(), QStringLiteral("110001"));
    EXPECT_EQ(holdings.all(QStringLiteral("SE_H")).first(), QStringLiteral("100"));
    const auto firm = askSignedIn(QStringLiteral("firm_info"));
    EXPECT_EQ(firm.element(QStringLiteral("UF")), QStringLiteral("500000.00"));
    // The sum is taken from the reply's own MV, so the check doesn't depend on the price the
    // opening holding is valued at.
    EXPECT_DOUBLE_EQ(firm.element(QStringLiteral("JYSQY")).toDouble(),
                     500000.0 + firm.element(QStringLiteral("MV")).toDouble());
}

TEST_F(IssueM3ServletTest, TheHeartbeatFollowsTheDayAndTheBroadcasts)
{
    const auto logon = askSignedIn(QStringLiteral("sys_time_query"), {{"CU_LG", "1"}});
    EXPECT_EQ(logon.element(QStringLiteral("DAY")), QStringLiteral("2026-01-05"));
    EXPECT_EQ(logon.element(QStringLiteral("L_ID")), QStringLiteral("0"));
    // Both demo requests go without a user or session and still answer 0. They must come between
    // the two heartbeats, which show the state before and after them.
    EXPECT_EQ(ask(QStringLiteral("demo_broadcast"), {{"BC", "闭市通知"}}).code(), 0);
    EXPECT_EQ(ask(QStringLiteral("demo_next_trade_day"), {}).code(), 0);
    // LAST_ID repeats the L_ID of the first heartbeat, so the broadcast sent since then is newer
    // and is delivered.
    const auto beat = askSignedIn(QStringLiteral("sys_time_query"), {{"CU_LG", "0"}, {"LAST_ID", "0"}, {"TD_CNT", "0"}});
    EXPECT_EQ(beat.all(QStringLiteral("BC")), QStringList{QStringLiteral("闭市通知")});
    EXPECT_EQ(beat.element(QStringLiteral("DAY")), QStringLiteral("2026-01-06"));
    EXPECT_EQ(beat.element(QStringLiteral("TD_TTL")), QStringLiteral("0"));
}

TEST_F(IssueM3ServletTest, TheDeliveryTypeNamesAWebPageOnlyUnderTheOption)
{
    EXPECT_EQ(askSignedIn(QStringLiteral("get_delivery_type")).element(QStringLiteral("URL")), QString(""));
    // The session was opened through the other registry and is accepted here too.
    EXPECT_EQ(askSignedIn(QStringLiteral("get_delivery_type"), {}, &pageRegistry).element(QStringLiteral("URL")),
              QStringLiteral("http://127.0.0.1/web-delivery/index.html"));
}

// Orders in M3 names: checked as the issue market checks them, filling at the best level
// or resting; a resting one withdrawn by ORDER_NO shows as state 5; deals page from the
// newest when no number is given; holding details by commodity.
TEST_F(IssueM3ServletTest, OrdersWithdrawalsDealsAndDetailsInM3Names)
{
    const auto quote = askSignedIn(QStringLiteral("commodity_data_query"), {{"COMMODITY_ID", "110001"}});
    // From here on this price hides the fixture's ask method, so the rest of the test sends its
    // requests through askSignedIn.
    const QString ask = quote.all(QStringLiteral("SP")).first();
    const auto order = [&](const char* side, const QString& price, const char* quantity) {
        return askSignedIn(QStringLiteral("order_submit"), {{"COMMODITY_ID", "110001"}, {"BUY_SELL", side},
                                                           {"PRICE", price}, {"QTY", quantity}});
    };
    EXPECT_EQ(order("1", ask, "2").code(), 0) << "a buy at the best ask fills";
    // Formatted to two decimals to stay on the tick, which the 0.001 below misses.
    const QString lower = QString::number(market.commodities().first().prevClear * 0.9, 'f', 2);
    EXPECT_EQ(order("1", lower, "1").code(), 0) << "a buy at the lower limit rests";
    EXPECT_NE(order("1", QStringLiteral("0.001"), "1").code(), 0) << "off the tick";
    EXPECT_NE(order("2", ask, "100000").code(), 0) << "more than held";
    // The trader starts with 100 and the filled buy adds 2, giving 102; the resting buy of 1 adds
    // nothing until it fills.
    EXPECT_EQ(askSignedIn(QStringLiteral("query_buy_or_sell_quantity"),
                          {{"COMMODITY_ID", "110001"}, {"DIRECTION", "2"}, {"PRICE", ""}})
                  .element(QStringLiteral("QUANTITY")),
              QStringLiteral("102"));

    const auto orders = askSignedIn(QStringLiteral("my_order_query"), {{"UT", "0"}});
    // Four orders were sent, but the two refused ones leave no entry.
    ASSERT_EQ(orders.all(QStringLiteral("OR_N")).size(), 2);
    // The newest order comes first: the resting buy, state 1, was placed after the filled one,
    // state 3. Taking the first number below as the resting order relies on this.
    EXPECT_EQ(orders.all(QStringLiteral("STA")), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_TRUE(orders.element(QStringLiteral("ON")).isNull());
    const QString resting = orders.all(QStringLiteral("OR_N")).first();
    EXPECT_EQ(askSignedIn(QStringLiteral("order_cancel"), {{"ORDER_NO", resting}}).code(), 0);
    EXPECT_NE(askSignedIn(QStringLiteral("order_cancel"), {{"ORDER_NO", resting}}).code(), 0) << "withdrawn already";
    // Passing back the UT of the first answer asks for what changed since, so the filled order is
    // left out and the withdrawn one comes back alone.
    const auto after = askSignedIn(QStringLiteral("my_order_query"), {{"UT", orders.element(QStringLiteral("UT"))}});
    EXPECT_EQ(after.all(QStringLiteral("STA")), QStringList{QStringLiteral("5")});

    // The fill above and 25 seeded deals make 26, more than one page of 20, so at least 6 are left
    // for the older page.
    ASSERT_GE(market.seedDeals(QStringLiteral("demo001"), 25), 26);
    const auto newest = askSignedIn(QStringLiteral("query_trade"), {{"LAST_TRADE_ID", ""}, {"RECCNT", "20"}});
    const QStringList page = newest.all(QStringLiteral("TR_N"));
    ASSERT_EQ(page.size(), 20);
    EXPECT_GT(page.first().toLongLong(), page.last().toLongLong()) << "newest first";
    // A negative RECCNT pages towards older deals and leaves out the deal named by LAST_TRADE_ID.
    // The 20 asked for exceed what remains, so REW reads 0.
    const auto older = askSignedIn(QStringLiteral("query_trade"), {{"LAST_TRADE_ID", page.last()}, {"RECCNT", "-20"}});
    ASSERT_FALSE(older.all(QStringLiteral("TR_N")).isEmpty());
    EXPECT_LT(older.all(QStringLiteral("TR_N")).first().toLongLong(), page.last().toLongLong());
    EXPECT_EQ(older.element(QStringLiteral("REW")), QStringLiteral("0"));
    EXPECT_TRUE(askSignedIn(QStringLiteral("query_trade"), {{"LAST_TRADE_ID", page.first()}, {"RECCNT", "20"}})
                    .all(QStringLiteral("TR_N"))
                    .isEmpty())
        << "nothing newer than the newest";

    const auto details = askSignedIn(QStringLiteral("holding_details_query"), {{"COMMODITY_ID", "110001"}});
    EXPECT_EQ(details.all(QStringLiteral("CO_I")), QStringList{QStringLiteral("110001")});
    EXPECT_FALSE(details.element(QStringLiteral("SE_H")).isEmpty());
    // A commodity without details gives an empty list, not the unfiltered one.
    EXPECT_TRUE(askSignedIn(QStringLiteral("holding_details_query"), {{"COMMODITY_ID", "110002"}})
                    .all(QStringLiteral("CO_I"))
                    .isEmpty());
}
