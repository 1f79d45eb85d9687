// The demo exchange's time-bargain servlet of an M3 market, over the market's book: every
// protocol wants the trader's live session; the heartbeat's reply follows the trade day,
// the broadcasts and the trader's fills; delivery declarations come last.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "M3TradeServlet.h"
#include "M6TradeServlet.h"
#include "ReplyText.h"
#include "SignedInServletTest.h"
#include "TraderSessions.h"

namespace {

// One constant serves the servlet's registration and the requests of the base class, which must
// name the same path to reach it.
const QString kM3TimebargainPath = QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet");

// Adds the M3 market to a shared signed-in fixture: ask(), askSignedIn() and session come from the
// base class, while the objects that answer live here. Tests either go through the protocols or
// place orders directly in the market's book, and both ways see the same state.
class M3TradeServletTest : public demo::test::SignedInServletTest {
protected:
    M3TradeServletTest()
        : data(demo::DemoData::standardM3()), sessions(data), market(sessions, QDate(2026, 1, 5)), servlet(sessions, market)
    {
        sessions.registerWith(registry);
        servlet.registerWith(registry, kM3TimebargainPath);
        // The base class cannot know the registry or the path by itself, so they are handed over
        // here, before any test sends a request.
        askAt(registry, kM3TimebargainPath);
    }
    // An opening of the trader filled at once.
    void fill(const char* commodity, qint64 quantity)
    {
        // Goes to the book directly and not through order_submit, so neither that protocol's
        // checks nor the moving market decide whether the order is filled. The price is always
        // 100, which the average price check relies on.
        demo::M6Order order;
        order.commodityID = QString::fromLatin1(commodity);
        order.side = QStringLiteral("1");
        order.openClose = QStringLiteral("1");
        order.price = 100;
        order.quantity = quantity;
        const demo::M6Order placed = market.book().addOrder(QStringLiteral("demo001"), order, {}, market.tradeDay());
        // The fill names the number the book gave the order and covers the full quantity, so each
        // call makes exactly one trade and leaves nothing open.
        ASSERT_TRUE(market.book().fill(QStringLiteral("demo001"), placed.number, quantity, 100, {}, market.tradeDay()));
    }

    // Construction runs from top to bottom and destruction the other way, so the data and the
    // sessions outlive the market and servlet built on them. The registry needs none of them to
    // exist; the constructor body connects them.
    demo::DemoData data;
    demo::TraderSessions sessions;
    demo::M6TradeServlet market;
    demo::M3TradeServlet servlet;
    demo::ProtocolRegistry registry;
};

} // namespace

TEST_F(M3TradeServletTest, EveryProtocolWantsTheTradersLiveSession)
{
    // Three cases for each protocol: the right trader with the live session is answered, another
    // trader with that session is turned away, and so is the right trader with a number that was
    // not given out at logon.
    for (const char* protocol : {"sys_time_query", "query_commodity", "directfirmbreed_query", "firm_info", "holding_query"}) {
        SCOPED_TRACE(protocol);
        EXPECT_EQ(askSignedIn(QLatin1String(protocol)).code(), 0);
        EXPECT_EQ(ask(QLatin1String(protocol), {{"U", "demo002"}, {"S_I", session}}).code(),
                  demo::M3TradeServlet::kSessionLost);
        EXPECT_EQ(ask(QLatin1String(protocol), {{"U", "demo001"}, {"S_I", "17"}}).code(), demo::M3TradeServlet::kSessionLost);
    }
}

TEST_F(M3TradeServletTest, TheDayMovesOnlyWhenToldAndBroadcastsComeAfterTheClientsLastID)
{
    const auto first = askSignedIn(QStringLiteral("sys_time_query"), {{"CU_LG", "1"}});
    EXPECT_EQ(first.element(QStringLiteral("DAY")), QStringLiteral("2026-01-05"));
    // Before any broadcast the last ID is 0, which is also the value with which a client that has
    // seen nothing asks for everything.
    EXPECT_EQ(first.element(QStringLiteral("L_ID")), QStringLiteral("0"));
    ASSERT_EQ(ask(QStringLiteral("demo_next_trade_day"), {}).code(), 0);
    // The control request that moved the day needed neither trader nor session. The ordinary polls
    // before and after it leave the day alone.
    EXPECT_EQ(askSignedIn(QStringLiteral("sys_time_query")).element(QStringLiteral("DAY")), QStringLiteral("2026-01-06"));

    ASSERT_EQ(ask(QStringLiteral("demo_broadcast"), {{"BC", "交割提示"}}).code(), 0);
    ASSERT_EQ(ask(QStringLiteral("demo_broadcast"), {{"BC", "休市通知"}}).code(), 0);
    // Broadcasts are numbered from 1 in the order they are sent. A client whose last ID is 1 gets
    // the second one only, and L_ID tells it to ask from 2 next time.
    const auto poll = askSignedIn(QStringLiteral("sys_time_query"), {{"CU_LG", "0"}, {"LAST_ID", "1"}});
    EXPECT_EQ(poll.all(QStringLiteral("BC")), QStringList{QStringLiteral("休市通知")});
    // Compares the nesting as text, because the flat list of BC values would look the same
    // wherever the element stood.
    EXPECT_TRUE(poll.element(QStringLiteral("RESULT")).contains(QStringLiteral("<BCRS><BCS><BC>休市通知</BC></BCS></BCRS>")))
        << "the list is the result's own element";
    EXPECT_EQ(poll.element(QStringLiteral("L_ID")), QStringLiteral("2"));
    // The comparison is strictly "after": a client that already holds ID 2 gets nothing, so no
    // broadcast is shown twice.
    EXPECT_TRUE(askSignedIn(QStringLiteral("sys_time_query"), {{"CU_LG", "0"}, {"LAST_ID", "2"}}).all(QStringLiteral("BC")).isEmpty());
    EXPECT_NE(ask(QStringLiteral("demo_broadcast"), {}).code(), 0) << "a broadcast needs a text";
}

TEST_F(M3TradeServletTest, FillsTheClientHasNotCountedComeAsTradeMessages)
{
    fill("410001", 2);
    fill("410002", 3);
    // TD_CNT is how many trades the client has counted. With two fills and a count of 1, the total
    // says 2 and only the second fill, 3 of 410002, comes as a message.
    const auto poll = askSignedIn(QStringLiteral("sys_time_query"), {{"CU_LG", "0"}, {"TD_CNT", "1"}});
    EXPECT_EQ(poll.element(QStringLiteral("TD_TTL")), QStringLiteral("2"));
    EXPECT_EQ(poll.all(QStringLiteral("TDQTY")), QStringList{QStringLiteral("3")});
    EXPECT_EQ(poll.all(QStringLiteral("CO_I")), QStringList{QStringLiteral("410002")});
    EXPECT_TRUE(poll.element(QStringLiteral("RESULT")).contains(QStringLiteral("<TDRP><TDS>")));
    const auto holdings = askSignedIn(QStringLiteral("holding_query"));
    EXPECT_EQ(holdings.all(QStringLiteral("CO_I")), (QStringList{QStringLiteral("410001"), QStringLiteral("410002")}));
    EXPECT_EQ(holdings.all(QStringLiteral("BU_H")), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    // One fill at 100 makes the average 100.00, sent with two decimals. value(0) yields an empty
    // string on an empty list, so a missing row fails the check instead of crashing the test.
    EXPECT_EQ(holdings.all(QStringLiteral("BU_A")).value(0), QStringLiteral("100.00"));
}

TEST_F(M3TradeServletTest, CommoditiesOfEveryModeInTwoBreeds)
{
    const auto commodities = askSignedIn(QStringLiteral("query_commodity"));
    QStringList modes = commodities.all(QStringLiteral("B_T_M"));
    // Many commodities share a mode, so duplicates go first and the rest is sorted. The check is
    // then on the set of modes and not on the order of the commodities.
    modes.removeDuplicates();
    modes.sort();
    EXPECT_EQ(modes, (QStringList{"0", "1", "2", "3", "4"}));
    QStringList breeds = commodities.all(QStringLiteral("B_I"));
    breeds.removeDuplicates();
    EXPECT_EQ(breeds.size(), 2);
    EXPECT_EQ(commodities.all(QStringLiteral("CO_I")).value(0), QStringLiteral("410001")) << "the quotation's IDs";
    // The breed list must agree with the two distinct breeds found among the commodities just
    // above.
    EXPECT_EQ(askSignedIn(QStringLiteral("directfirmbreed_query")).all(QStringLiteral("BRDID")).size(), 2);
    const auto firm = askSignedIn(QStringLiteral("firm_info"));
    EXPECT_GT(firm.element(QStringLiteral("UF")).toDouble(), 0);
    // Both figures are compared as text, so their formatting has to agree as well as their value.
    // This holds only while nothing is held or ordered; the fixture's fresh book ensures it.
    EXPECT_EQ(firm.element(QStringLiteral("UF")), firm.element(QStringLiteral("EQT"))) << "a fresh account holds nothing";
}

// Orders as the M3 form sends them, on the market's book: refusals a server gives, a buy
// that meets the best ask fills (trade total, holdings), a resting one is listed by stamp
// and withdrawn, a close takes only what the holdings allow.
TEST_F(M3TradeServletTest, OrdersCheckFillRestAndWithdraw)
{
    // The extra fields are taken by value, so each call fills its own copy. Commodity, side, kind,
    // price and quantity always come from the lambda's arguments, even if the caller put them in
    // the map.
    const auto order = [&](const char* bs, const char* sb, const char* price, const char* quantity,
                           QMap<QString, QString> more = {}) {
        more.insert(QStringLiteral("C_I"), QStringLiteral("410001"));
        more.insert(QStringLiteral("B_S"), QLatin1String(bs));
        more.insert(QStringLiteral("S_B"), QLatin1String(sb));
        more.insert(QStringLiteral("P"), QLatin1String(price));
        more.insert(QStringLiteral("Q"), QLatin1String(quantity));
        // SO is defaulted only when the caller left it out; otherwise the special order among the
        // refusals would be sent as an ordinary one.
        if (!more.contains(QStringLiteral("SO"))) more.insert(QStringLiteral("SO"), QStringLiteral("0"));
        return askSignedIn(QStringLiteral("order_submit"), more);
    };
    // The orders are sent while this array is being initialized, from the first row to the last.
    // The loop below only looks at replies that are already there.
    const struct {
        const char* name;
        demo::test::ReplyText reply;
    } refusals[] = {
        {"off the tick", order("1", "1", "452.32", "1")},
        {"beyond the limit", order("1", "1", "600", "1")},
        {"zero quantity", order("1", "1", "452.30", "0")},
        {"a close without holdings", order("2", "2", "452.30", "1", {{"C_M", "1"}})},
        {"a special order", order("1", "1", "452.30", "1", {{"SO", "1"}})},
    };
    for (const auto& r : refusals) {
        // A refusal needs both a negative code and a text, since the text is what a client can
        // show to the trader.
        EXPECT_LT(r.reply.code(), 0) << r.name;
        EXPECT_FALSE(r.reply.message().isEmpty()) << r.name;
    }
    // No order fields are sent at all, yet the answer is the lost session: the session is checked
    // before the order's contents.
    EXPECT_EQ(ask(QStringLiteral("order_submit"), {{"U", "demo001"}, {"S_I", "17"}}).code(),
              demo::M3TradeServlet::kSessionLost);

    // A buy far above the market fills at the ask: a trade, a holding, the trade total.
    EXPECT_EQ(order("1", "1", "497.50", "3").code(), 0);
    // A total of 1 also shows that none of the refused orders above left a trade behind.
    EXPECT_EQ(askSignedIn(QStringLiteral("sys_time_query")).element(QStringLiteral("TD_TTL")), QStringLiteral("1"));
    EXPECT_EQ(askSignedIn(QStringLiteral("holding_query")).element(QStringLiteral("BU_H")), QStringLiteral("3"));
    // Asks how much a sell could close, with an empty price. The answer is the 3 just bought,
    // which the next order tries to exceed by one.
    const demo::test::ReplyText closable = askSignedIn(
        QStringLiteral("query_buy_or_sell_quantity"),
        {{"C_I", "410001"}, {"B_S", "2"}, {"S_B", "2"}, {"PRICE", ""}});
    EXPECT_EQ(closable.element(QStringLiteral("QUANTITY")), QStringLiteral("3"));
    EXPECT_EQ(order("2", "2", "497.50", "4", {{"C_M", "2"}, {"T_F", "1"}}).code() < 0, true)
        << "more than today's holdings";

    // A buy far below rests: listed after the stamp, then withdrawn.
    const QString stamp = askSignedIn(QStringLiteral("my_order_query"), {{"UT", "0"}}).element(QStringLiteral("UT"));
    // This price is far below the market but accepted, so it lies within the day's limits and the
    // order waits instead of filling.
    EXPECT_EQ(order("1", "1", "407.10", "2").code(), 0);
    // The stamp was taken after the filled buy and before this order, so the filled one is already
    // known to the client and only the resting one is new.
    const demo::test::ReplyText fresh = askSignedIn(QStringLiteral("my_order_query"), {{"UT", stamp}});
    ASSERT_EQ(fresh.all(QStringLiteral("OR_N")).size(), 1) << "only the order after the stamp";
    EXPECT_EQ(fresh.element(QStringLiteral("STA")), QStringLiteral("1"));
    const QString number = fresh.element(QStringLiteral("OR_N"));
    EXPECT_EQ(askSignedIn(QStringLiteral("order_cancel"), {{"O_N", number}}).code(), 0);
    EXPECT_LT(askSignedIn(QStringLiteral("order_cancel"), {{"O_N", number}}).code(), 0) << "withdrawn once";
    // Withdrawing gives the order a newer stamp, so it is listed again past the stamp under which
    // the client first saw it. A client polling by stamp learns of the withdrawal this way.
    const demo::test::ReplyText after =
        askSignedIn(QStringLiteral("my_order_query"), {{"UT", fresh.element(QStringLiteral("UT"))}});
    EXPECT_EQ(after.element(QStringLiteral("OR_N")), number);
    EXPECT_NE(after.element(QStringLiteral("STA")), QStringLiteral("1"));
}

// The M3 clients know the states 1, 2, 3, 5 and 6 only: a withdrawn order must not go out
// under the book's own numbers (4 and 5), which an M3 order list shows blank or as the
// wrong withdrawal.
TEST_F(M3TradeServletTest, OrderStatesGoOutInTheM3Numbering)
{
    // Adds an order without filling it and returns the number the book assigned. addOrder does not
    // match against the market by itself, so the order stays open until the test fills or
    // withdraws it.
    const auto rest = [&](qint64 quantity) {
        demo::M6Order order;
        order.commodityID = QStringLiteral("410001");
        order.side = QStringLiteral("1");
        order.openClose = QStringLiteral("1");
        order.price = 100;
        order.quantity = quantity;
        return market.book().addOrder(QStringLiteral("demo001"), order, {}, market.tradeDay()).number;
    };
    // One order for each state, all of one commodity and side at the same price. They differ only
    // in what is done to them afterwards.
    const qint64 resting = rest(4);
    const qint64 partly = rest(4);
    const qint64 traded = rest(2);
    const qint64 withdrawn = rest(3);
    const qint64 partlyWithdrawn = rest(5);
    // The quantities decide the states: 1 of 4 is a part, 2 of 2 is everything. The last order
    // gets 2 of 5 before it is withdrawn, and that earlier fill is what separates its state 6 from
    // the plain withdrawal's 5.
    ASSERT_TRUE(market.book().fill(QStringLiteral("demo001"), partly, 1, 100, {}, market.tradeDay()));
    ASSERT_TRUE(market.book().fill(QStringLiteral("demo001"), traded, 2, 100, {}, market.tradeDay()));
    ASSERT_TRUE(market.book().withdraw(QStringLiteral("demo001"), withdrawn));
    ASSERT_TRUE(market.book().fill(QStringLiteral("demo001"), partlyWithdrawn, 2, 100, {}, market.tradeDay()));
    ASSERT_TRUE(market.book().withdraw(QStringLiteral("demo001"), partlyWithdrawn));

    const demo::test::ReplyText orders = askSignedIn(QStringLiteral("my_order_query"), {{"UT", "0"}});
    const QStringList numbers = orders.all(QStringLiteral("OR_N"));
    const QStringList states = orders.all(QStringLiteral("STA"));
    // Numbers and states are read as two separate lists matched by position, so equal lengths are
    // required before one can index the other.
    ASSERT_EQ(numbers.size(), states.size());
    const QList<QPair<qint64, const char*>> expected = {
        {resting, "1"}, {partly, "2"}, {traded, "3"}, {withdrawn, "5"}, {partlyWithdrawn, "6"}};
    for (const auto& [number, state] : expected) {
        // Looks each order up by its number, so the test does not depend on the order in which the
        // reply lists them.
        const qsizetype at = numbers.indexOf(QString::number(number));
        // Fatal on purpose: indexOf gives -1 for a missing number, and at(-1) on the next line
        // would abort the run.
        ASSERT_GE(at, 0) << number;
        EXPECT_EQ(states.at(at), QLatin1String(state)) << "order " << number;
    }
}

TEST_F(M3TradeServletTest, QuotationsMoveWithFiveLevelsExceptTheBooklessCommodity)
{
    const demo::test::ReplyText first = askSignedIn(QStringLiteral("commodity_data_query"), {{"C_I", "410001"}});
    EXPECT_EQ(first.code(), 0);
    EXPECT_EQ(first.element(QStringLiteral("CO_I")), QStringLiteral("410001"));
    EXPECT_EQ(first.all(QStringLiteral("BP")).size(), 5);
    EXPECT_EQ(first.all(QStringLiteral("SP")).size(), 5);
    EXPECT_FALSE(first.element(QStringLiteral("CHA")).isEmpty());
    // A set keeps each price once, so more than one entry means the price changed. Asking twenty
    // times leaves room for single polls that repeat a price.
    QSet<QString> lasts;
    for (int i = 0; i < 20; ++i)
        lasts.insert(askSignedIn(QStringLiteral("commodity_data_query"), {{"C_I", "410001"}}).element(QStringLiteral("LAST")));
    EXPECT_GT(lasts.size(), 1) << "the price moves";
    const demo::test::ReplyText bookless = askSignedIn(QStringLiteral("commodity_data_query"), {{"C_I", "410006"}});
    // Having no price levels is not an error: the reply still carries code 0, and just the levels
    // are absent.
    EXPECT_EQ(bookless.code(), 0);
    EXPECT_TRUE(bookless.all(QStringLiteral("BP")).isEmpty());
}

// Condition orders: checked as the server would, kept pending, triggered by the price or
// the control request into the market's order book, cancelled, listed after a stamp.
TEST_F(M3TradeServletTest, ConditionOrdersCheckWaitTriggerAndCancel)
{
    // Starts from a condition order that is valid as it stands and lays the given changes over it,
    // so each test names only the fields it cares about. An empty map sends the valid order
    // itself.
    const auto condition = [&](QMap<QString, QString> change) {
        QMap<QString, QString> fields{{"BUY_SELL", "1"},         {"C_I", "410001"},       {"PRICE", "452.30"},
                                      {"QTY", "2"},              {"SETTLE_BASIS", "1"},   {"CONCOMMODITYID", "410001"},
                                      {"CONTYPE", "1"},          {"CONOPERATOR", "-2"},   {"CONPRICE", "1"},
                                      {"CONEXPIRE", "2026-01-09"}};
        // insert() replaces a value under the same key, so a change overrides the default and does
        // not add a second field.
        for (auto it = change.cbegin(); it != change.cend(); ++it) fields.insert(it.key(), it.value());
        return askSignedIn(QStringLiteral("conditionorder"), fields);
    };
    // Unlike the plain order test's table, this one holds only the changed fields; the requests go
    // out in the loop below. Several rows change one field, while the trade mode row needs a
    // commodity of its own and a price that suits it.
    const struct {
        const char* name;
        QMap<QString, QString> change;
    } refusals[] = {
        {"off the tick", {{"PRICE", "452.32"}}},
        {"beyond the limit", {{"PRICE", "600"}}},
        {"zero quantity", {{"QTY", "0"}}},
        {"a condition price of 0", {{"CONPRICE", "0"}}},
        {"an unknown operator", {{"CONOPERATOR", "3"}}},
        {"an unknown price kind", {{"CONTYPE", "4"}}},
        {"expiring before the trade day", {{"CONEXPIRE", "2026-01-04"}}},
        {"a condition on another commodity", {{"CONCOMMODITYID", "410003"}}},
        // Trade mode 3 lets only the others open a sell: the firm may not.
        {"a side the trade mode refuses", {{"C_I", "410004"}, {"CONCOMMODITYID", "410004"}, {"BUY_SELL", "2"}, {"PRICE", "301.50"}}},
    };
    for (const auto& r : refusals) {
        const demo::test::ReplyText reply = condition(r.change);
        EXPECT_LT(reply.code(), 0) << r.name;
        EXPECT_FALSE(reply.message().isEmpty()) << r.name;
    }
    // Again the session comes first: without a single condition field, the reply still names the
    // lost session.
    EXPECT_EQ(ask(QStringLiteral("conditionorder"), {{"U", "demo001"}, {"S_I", "17"}}).code(),
              demo::M3TradeServlet::kSessionLost);
    // The expiry day is included: the day before is refused above, the trade day itself is
    // accepted. This order stays pending and is the first of the two counted below, so removing it
    // would break those counts.
    EXPECT_EQ(condition({{"CONEXPIRE", "2026-01-05"}}).code(), 0) << "expiring on the trade day itself";

    // Two that wait (the last price is never at or below 1), listed after the stamp 0.
    ASSERT_EQ(condition({}).code(), 0);
    const demo::test::ReplyText pending = askSignedIn(QStringLiteral("conditionorder_query"), {{"UT", "0"}});
    // Row 0 is the order expiring on the trade day and row 1 the unchanged default one. The checks
    // below read row 1 for that reason.
    const QStringList numbers = pending.all(QStringLiteral("OR_N"));
    ASSERT_EQ(numbers.size(), 2);
    EXPECT_EQ(pending.all(QStringLiteral("STA")), (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_EQ(pending.all(QStringLiteral("CONOPERATOR")).value(1), QStringLiteral("-2"));
    EXPECT_EQ(pending.all(QStringLiteral("CONEXPIRE")).value(1), QStringLiteral("2026-01-09"));
    // TIME begins with the date as yyyy-mm-dd, which is ten characters, so its first ten must
    // equal EMDATE.
    EXPECT_EQ(pending.all(QStringLiteral("EMDATE")).value(1), pending.all(QStringLiteral("TIME")).value(1).left(10))
        << "the day the order was made";
    // Covers both pending orders. It is reused after the trigger below, where it has to let
    // through the fired order but not the one that did not change.
    const QString stamp = pending.element(QStringLiteral("UT"));
    EXPECT_TRUE(askSignedIn(QStringLiteral("conditionorder_query"), {{"UT", stamp}}).all(QStringLiteral("OR_N")).isEmpty())
        << "nothing changed after the stamp";

    // The control request fires one whatever the price: its order joins the book.
    const int ordersBefore = int(market.book().orders(QStringLiteral("demo001")).size());
    // FIRED counts the condition orders that were set off. The price cannot have done it, because
    // the condition of this order is not met.
    ASSERT_EQ(ask(QStringLiteral("demo_condition_trigger"), {{"ORDER_NO", numbers.value(1)}}).element(QStringLiteral("FIRED")),
              QStringLiteral("1"));
    // Firing places an ordinary order in the trader's book, so the count of orders there grows by
    // exactly one, whether or not that order trades.
    EXPECT_EQ(market.book().orders(QStringLiteral("demo001")).size(), ordersBefore + 1);
    const demo::test::ReplyText fired = askSignedIn(QStringLiteral("conditionorder_query"), {{"UT", stamp}});
    EXPECT_EQ(fired.all(QStringLiteral("OR_N")), QStringList{numbers.value(1)});
    EXPECT_EQ(fired.element(QStringLiteral("STA")), QStringLiteral("2"));
    // Status 2 is final for cancelling: the order it produced lives in the book and can no longer
    // be called back through its condition.
    EXPECT_LT(askSignedIn(QStringLiteral("conditionorder_cancle"), {{"ORDER_NO", numbers.value(1)}}).code(), 0)
        << "a fired order is not pending any more";

    // The other is cancelled, once.
    EXPECT_EQ(askSignedIn(QStringLiteral("conditionorder_cancle"), {{"ORDER_NO", numbers.value(0)}}).code(), 0);
    // The second request for the same order is refused, so a repeated cancel cannot pass for a
    // fresh one.
    EXPECT_LT(askSignedIn(QStringLiteral("conditionorder_cancle"), {{"ORDER_NO", numbers.value(0)}}).code(), 0);
    // Asked from the stamp of the fired order's reply, so the cancelled order can appear only
    // because cancelling gave it a newer stamp.
    EXPECT_EQ(askSignedIn(QStringLiteral("conditionorder_query"), {{"UT", fired.element(QStringLiteral("UT"))}})
                  .element(QStringLiteral("STA")),
              QStringLiteral("3"));

    // A condition the price meets fires at the next look.
    ASSERT_EQ(condition({{"CONOPERATOR", "1"}, {"CONPRICE", "1"}}).code(), 0);
    // No control request is sent this time. The list query is itself the look at the price, so the
    // new order, listed last, already comes back as fired.
    const demo::test::ReplyText met = askSignedIn(QStringLiteral("conditionorder_query"), {{"UT", "0"}});
    EXPECT_EQ(met.all(QStringLiteral("STA")).last(), QStringLiteral("2")) << "the last price is above 1";
}

// Started high (a centre that restarted with its counters past what a client holds), the
// orders' and condition orders' stamps go on from there: a stamp held from the run before,
// lower than the start, still lists every change, and a question since a stamp beyond the
// start lists nothing taken before it.
TEST_F(M3TradeServletTest, StampCountersStartedHighGoOnFromTheStart)
{
    // Orders and condition orders keep separate counters, one in the book and one in the servlet,
    // so both have to be started high. It is done before anything is stored, so that everything
    // below gets a stamp past the start.
    servlet.startStampsAt(5000);
    market.book().startStampsAt(5000);
    market.book().startStampsAt(10);   // never back
    fill("410001", 1);
    // This condition, at or below 1, stays unmet. If it fired it would add an order to the book,
    // and the count of exactly one in the loop below would fail for my_order_query.
    ASSERT_EQ(askSignedIn(QStringLiteral("conditionorder"),
                          {{"BUY_SELL", "1"}, {"C_I", "410001"}, {"PRICE", "452.30"}, {"QTY", "2"}, {"SETTLE_BASIS", "1"},
                           {"CONCOMMODITYID", "410001"}, {"CONTYPE", "1"}, {"CONOPERATOR", "-2"}, {"CONPRICE", "1"},
                           {"CONEXPIRE", "2026-01-09"}})
                  .code(),
              0);
    for (const char* protocol : {"my_order_query", "conditionorder_query"}) {
        SCOPED_TRACE(protocol);
        const demo::test::ReplyText whole = askSignedIn(QLatin1String(protocol), {{"UT", "0"}});
        ASSERT_EQ(whole.all(QStringLiteral("OR_N")).size(), 1);
        const qint64 stamp = whole.element(QStringLiteral("UT")).toLongLong();
        // The start value itself is never given out: the first change already lies above 5000.
        EXPECT_GT(stamp, 5000);
        EXPECT_EQ(askSignedIn(QLatin1String(protocol), {{"UT", "40"}}).all(QStringLiteral("OR_N")).size(), 1)
            << "a stamp of the run before lies below the start";
        // A question since the newest stamp lists nothing, as stamps are compared strictly. A
        // client that keeps the returned UT therefore sees each change once.
        EXPECT_TRUE(askSignedIn(QLatin1String(protocol), {{"UT", QString::number(stamp)}}).all(QStringLiteral("OR_N")).isEmpty());
    }
}

TEST_F(M3TradeServletTest, PendingConditionOrdersLapseAfterTheirExpiry)
{
    // The order expires on the current trade day, and its condition, with a price of 1, is not one
    // the market meets. Expiry is then the only thing that can end it.
    ASSERT_EQ(askSignedIn(QStringLiteral("conditionorder"),
                          {{"BUY_SELL", "1"}, {"C_I", "410001"}, {"PRICE", "452.30"}, {"QTY", "1"}, {"SETTLE_BASIS", "1"},
                           {"CONCOMMODITYID", "410001"}, {"CONTYPE", "2"}, {"CONOPERATOR", "-1"}, {"CONPRICE", "1"},
                           {"CONEXPIRE", "2026-01-05"}})
                  .code(),
              0);
    // One step takes the trade day past the expiry date. Time on the clock plays no part, so the
    // test needs no waiting.
    ASSERT_EQ(ask(QStringLiteral("demo_next_trade_day"), {}).code(), 0);
    const demo::test::ReplyText after = askSignedIn(QStringLiteral("conditionorder_query"), {{"UT", "0"}});
    // Status 4 is apart from the 3 of a cancelled order, so a client can tell a lapse from the
    // trader's own cancel. A lapsed order also refuses a later cancel.
    EXPECT_EQ(after.element(QStringLiteral("STA")), QStringLiteral("4"));
    EXPECT_LT(askSignedIn(QStringLiteral("conditionorder_cancle"), {{"ORDER_NO", after.element(QStringLiteral("OR_N"))}}).code(), 0);
}

// Trades page newest first around a trade number; no number, or "0", is the newest page.
TEST_F(M3TradeServletTest, TradePagesAroundANumber)
{
    for (int i = 0; i < 25; ++i) fill(i % 2 ? "410001" : "410002", 1);
    // Twenty-five trades against a page of twenty leave five for the older page, so both a full
    // and a short page are tested.
    const auto newest = askSignedIn(QStringLiteral("query_trade"), {{"RECCNT", "20"}});
    const QStringList numbers = newest.all(QStringLiteral("TR_N"));
    ASSERT_EQ(numbers.size(), 20);
    // The comparison is strict, so a trade listed twice would fail as well as one out of order.
    for (int i = 1; i < numbers.size(); ++i) EXPECT_GT(numbers[i - 1].toLongLong(), numbers[i].toLongLong());
    EXPECT_EQ(newest.element(QStringLiteral("REW")), QStringLiteral("1"));
    // TTLREC counts all of the trader's trades, not the rows on this page.
    EXPECT_EQ(newest.element(QStringLiteral("TTLREC")), QStringLiteral("25"));
    EXPECT_EQ(askSignedIn(QStringLiteral("query_trade"), {{"LAST_TRADE_ID", "0"}, {"RECCNT", "20"}}).all(QStringLiteral("TR_N")),
              numbers);

    // A negative RECCNT pages towards older trades, starting below the number given. From the
    // twentieth newest of 25 that leaves 5. REW comes back as 0 here and as 1 for the positive
    // counts.
    const auto older = askSignedIn(QStringLiteral("query_trade"), {{"LAST_TRADE_ID", numbers.last()}, {"RECCNT", "-20"}});
    EXPECT_EQ(older.all(QStringLiteral("TR_N")).size(), 5);
    EXPECT_LT(older.all(QStringLiteral("TR_N")).value(0).toLongLong(), numbers.last().toLongLong());
    EXPECT_EQ(older.element(QStringLiteral("REW")), QStringLiteral("0"));

    // A positive count pages towards newer trades. numbers.at(4) is the fifth newest, so four lie
    // after it: fewer than the twenty asked for, and the given trade itself is left out.
    const auto newer = askSignedIn(QStringLiteral("query_trade"), {{"LAST_TRADE_ID", numbers.at(4)}, {"RECCNT", "20"}});
    EXPECT_EQ(newer.all(QStringLiteral("TR_N")), numbers.mid(0, 4)) << "the four after it, newest first";
    EXPECT_EQ(newer.element(QStringLiteral("REW")), QStringLiteral("1"));
    // Nothing is newer than the newest trade, so the page is empty. A client must not confuse this
    // with asking from "0", which gives the newest page.
    EXPECT_TRUE(askSignedIn(QStringLiteral("query_trade"), {{"LAST_TRADE_ID", numbers.first()}, {"RECCNT", "20"}})
                    .all(QStringLiteral("TR_N"))
                    .isEmpty());
    EXPECT_EQ(newest.all(QStringLiteral("TY")).value(0), QStringLiteral("1"));
    EXPECT_EQ(newest.all(QStringLiteral("TI")).value(0).count(QLatin1Char(' ')), 1) << "a date and a time";
}

// Holdings by price carry every kind of term, and the commodity filter.
TEST_F(M3TradeServletTest, HoldingsByPriceWithTheirTerms)
{
    // Three fills of 410001 and one of 410002. All are at the same price, yet the reply below has
    // four lines, so the list keeps each fill apart and does not add them up by commodity.
    for (int i = 0; i < 4; ++i) fill(i == 3 ? "410002" : "410001", 2);
    const auto all = askSignedIn(QStringLiteral("holdpositionbyprice"));
    EXPECT_EQ(all.all(QStringLiteral("CO_I")).size(), 4);
    QStringList terms;
    // Both lists are indexed together below: entry i of each belongs to the same holding line.
    const QStringList remain = all.all(QStringLiteral("REMAINDAY")), deadline = all.all(QStringLiteral("DEADLINE"));
    for (int i = 0; i < remain.size(); ++i)
        terms.append((remain[i] == QLatin1String("-2") ? QStringLiteral("none") : remain[i] == QLatin1String("-1") ? QStringLiteral("unlimited") : QStringLiteral("days")) +
                     QLatin1Char('/') +
                     (deadline[i] == QLatin1String("-2") ? QStringLiteral("none") : deadline[i] == QLatin1String("-1") ? QStringLiteral("unlimited") : QStringLiteral("date")));
    // Sorted so that the check asks which combinations occur and not which line carries which.
    terms.sort();
    // In both fields -2 stands for no such term and -1 for unlimited; other values count as real
    // days or dates. A line with REMAINDAY -1 and a date in DEADLINE becomes "unlimited/date".
    // Four lines give four different pairs, so each fill must carry another one.
    EXPECT_EQ(terms, (QStringList{"days/none", "none/none", "none/unlimited", "unlimited/date"}));
    EXPECT_EQ(all.all(QStringLiteral("QTY")).value(0), QStringLiteral("2"));
    EXPECT_EQ(askSignedIn(QStringLiteral("holdpositionbyprice"), {{"C_I", "410002"}}).all(QStringLiteral("CO_I")),
              QStringList{QStringLiteral("410002")});

    // The commodity list honours the same C_I filter; without the field it returns every
    // commodity, as the breeds test uses it.
    const auto one = askSignedIn(QStringLiteral("query_commodity"), {{"C_I", "410002"}});
    EXPECT_EQ(one.all(QStringLiteral("CO_I")), QStringList{QStringLiteral("410002")});
    const auto firm = askSignedIn(QStringLiteral("firm_info"));
    EXPECT_GT(firm.element(QStringLiteral("RM")).toDouble(), 0) << "the fills hold margin";
    // Asks only that the field is there. Its value follows the moving price and may have either
    // sign, so the exact figure is left to the next test.
    EXPECT_FALSE(firm.element(QStringLiteral("RF")).isNull());
    const auto holdings = askSignedIn(QStringLiteral("holding_query"));
    EXPECT_GT(holdings.all(QStringLiteral("MAR")).value(0).toDouble(), 0);
}

// The holding list's floating profit: each line marked to its commodity's last price, a
// buy gaining as the price rises and a sell as it falls, adding up to the funds reply's
// floating profit; each line's free parts named by the side they belong to.
TEST_F(M3TradeServletTest, LinesCarryTheirProfitAtTheLastPriceAndTheirFreePartsBySide)
{
    // An opening of the trader filled at once at the price given.
    const auto open = [this](const char* commodity, const char* side, qint64 quantity, double price) {
        // Unlike the fixture's fill(), this takes a side and a price, since both buy and sell
        // lines at chosen prices are needed here.
        demo::M6Order order;
        order.commodityID = QString::fromLatin1(commodity);
        order.side = QString::fromLatin1(side);
        order.openClose = QStringLiteral("1");
        order.price = price;
        order.quantity = quantity;
        // The book's copy of the order holds the number to fill by; the local one was never given
        // it. Opening and filling at one price makes that price the line's cost.
        const demo::M6Order placed = market.book().addOrder(QStringLiteral("demo001"), order, {}, market.tradeDay());
        ASSERT_TRUE(market.book().fill(QStringLiteral("demo001"), placed.number, quantity, price, {}, market.tradeDay()));
    };
    // The lambda states no return type, so both returns must have the same one: tradeUnit has to
    // be an int like the 0 for an unknown commodity.
    const auto unitOf = [this](const QString& id) {
        for (const demo::M6Commodity& c : market.commodities())
            if (c.id == id) return c.tradeUnit;
        return 0;
    };
    // Opened far from the market, so the profit cannot be zero by chance.
    open("410001", "1", 2, 100);
    // Same commodity and side as the opening before, so the two merge into a line of 3, at an
    // average of (2 * 100 + 1 * 120) / 3, about 106.67.
    open("410001", "1", 1, 120);
    open("410002", "2", 3, 100);
    const auto holdings = askSignedIn(QStringLiteral("holding_query"));
    ASSERT_EQ(holdings.code(), 0);
    const QStringList ids = holdings.all(QStringLiteral("CO_I"));
    const QStringList profits = holdings.all(QStringLiteral("FL_P"));
    ASSERT_EQ(ids, (QStringList{QStringLiteral("410001"), QStringLiteral("410002")}));
    ASSERT_EQ(profits.size(), 2);
    // The profit goes out under two names, and both must carry the identical text.
    EXPECT_EQ(holdings.all(QStringLiteral("NP_PF")), profits);

    // Fetched after the holdings reply and still valid for it, because only quotation polls move
    // the price; calling one in between would break the exact comparison below.
    const double last1 = market.lastPrice(QStringLiteral("410001")), last2 = market.lastPrice(QStringLiteral("410002"));
    ASSERT_GT(last1, 0);
    ASSERT_GT(last2, 0);
    // Marking each opening apart gives the same as marking the merged line. At a last price of 130
    // and a unit of 10: (30 * 2 + 10) * 10 = 700.
    const double buyLine = ((last1 - 100) * 2 + (last1 - 120) * 1) * unitOf(QStringLiteral("410001"));
    // For a sell the gain is the fall below 100: at a last price of 90 and a unit of 10, 10 * 3 *
    // 10 = 300.
    const double sellLine = -(last2 - 100) * 3 * unitOf(QStringLiteral("410002"));
    EXPECT_EQ(profits[0], QString::number(buyLine, 'f', 2)) << "a buy gains as the price rises";
    EXPECT_EQ(profits[1], QString::number(sellLine, 'f', 2)) << "a sell gains as it falls";
    // The allowance is a cent and a little more, since two amounts rounded one by one may differ
    // by a cent from their sum rounded once.
    EXPECT_NEAR(profits[0].toDouble() + profits[1].toDouble(),
                askSignedIn(QStringLiteral("firm_info")).element(QStringLiteral("RF")).toDouble(), 0.011);
    EXPECT_GT(holdings.all(QStringLiteral("MAR")).value(0).toDouble(), 0);
    // The free parts by side: the buy line's 3 for a sell to close, the sell line's 3 for
    // a buy to close.
    EXPECT_EQ(holdings.all(QStringLiteral("B_V_H")), (QStringList{QStringLiteral("3"), QStringLiteral("0")}));
    // The rows follow the commodities, buy line first. Each line has a free part on its own side
    // and 0 on the other, so swapped fields would show at once.
    EXPECT_EQ(holdings.all(QStringLiteral("S_V_H")), (QStringList{QStringLiteral("0"), QStringLiteral("3")}));
    EXPECT_EQ(market.lastPrice(QStringLiteral("410001")), last1) << "reading the price does not move it";
    // An unknown commodity has price 0, which is why the asserts above 0 come before the profit
    // sums: a wrong ID would otherwise be marked to nothing.
    EXPECT_EQ(market.lastPrice(QStringLiteral("nope")), 0);
}

// ---------------------------------------------------------------- delivery declarations
// Delay quotations by update stamp that move on every poll, the trade status that decides
// the form, declarations checked as a server checks them, withdrawals of open
// declarations only, and the declaration list moving on through its statuses.

namespace {

// Needs no set-up of its own: the market, the registry and the signed-in trader come from the
// fixture it extends, and only the two helpers for declarations are added.
class M3DeliveryServletTest : public M3TradeServletTest {
protected:
    QStringList listed() const
    {
        QStringList out;
        // Leaves out the unlisted ones, as the delivery quotations do, and keeps the market's
        // order so that the two can be compared directly.
        for (const demo::M6Commodity& c : market.commodities())
            if (!c.unlisted) out << c.id;
        return out;
    }
    demo::test::ReplyText declare(const QString& commodity, const char* side, const char* quantity, const char* kind)
    {
        // Nothing is checked or tidied here, so an empty side, a signed quantity or an unknown
        // kind reaches the servlet exactly as the table gives it.
        return askSignedIn(QStringLiteral("delayorder"), {{"C_I", commodity},
                                                          {"B_S", QLatin1String(side)},
                                                          {"Q", QLatin1String(quantity)},
                                                          {"S_B", QLatin1String(kind)}});
    }
};

} // namespace

TEST_F(M3DeliveryServletTest, EveryDeliveryProtocolWantsTheTradersLiveSession)
{
    for (const char* protocol : {"delay_hq", "delay_tradestatus_query", "delayorder", "delayorder_wd", "delayorder_query"}) {
        SCOPED_TRACE(protocol);
        // demo002 borrows the session of demo001. The number is valid, so only a check that ties
        // it to its trader can refuse it.
        EXPECT_EQ(ask(QLatin1String(protocol), {{"U", "demo002"}, {"S_I", session}}).code(),
                  demo::M3TradeServlet::kSessionLost);
    }
}

TEST_F(M3DeliveryServletTest, QuotationsComeByStampAndMove)
{
    const demo::test::ReplyText first = askSignedIn(QStringLiteral("delay_hq"), {{"UT", "0"}});
    ASSERT_EQ(first.code(), 0);
    // Stamp 0 lies before every quotation, so the first poll returns the full list, in the
    // market's order.
    EXPECT_EQ(first.all(QStringLiteral("CO_I")), listed()) << "every listed commodity at first";
    const QString stamp = first.element(QStringLiteral("UT"));
    // Polling is what moves the market here: between the two questions nothing else happens, yet
    // one commodity has a newer stamp and its quantity differs.
    const demo::test::ReplyText next = askSignedIn(QStringLiteral("delay_hq"), {{"UT", stamp}});
    ASSERT_EQ(next.all(QStringLiteral("CO_I")).size(), 1) << "only the commodity that moved";
    EXPECT_GT(next.element(QStringLiteral("UT")).toLongLong(), stamp.toLongLong());
    const QString moved = next.element(QStringLiteral("CO_I"));
    // The moved commodity may stand anywhere in the first reply. Its row there is needed to
    // compare quantities of the same commodity.
    const int row = int(first.all(QStringLiteral("CO_I")).indexOf(moved));
    EXPECT_NE(next.element(QStringLiteral("BQ")), first.all(QStringLiteral("BQ")).value(row)) << "its quantity moved";
}

TEST_F(M3DeliveryServletTest, TradeStatusAndDeclarationChecks)
{
    const QStringList ids = listed();
    // Fatal, because ids[0] and ids[1] are used without a further check in the lines and the table
    // below.
    ASSERT_GE(ids.size(), 2);
    EXPECT_EQ(askSignedIn(QStringLiteral("delay_tradestatus_query"), {{"C_I", ids[0]}}).element(QStringLiteral("STA")),
              QStringLiteral("0"));
    EXPECT_NE(askSignedIn(QStringLiteral("delay_tradestatus_query"), {{"C_I", ids[1]}}).element(QStringLiteral("STA")),
              QStringLiteral("0"));
    EXPECT_LT(askSignedIn(QStringLiteral("delay_tradestatus_query"), {{"C_I", "NOPE"}}).code(), 0);

    // The first two rows are the valid forms: delivery with a side, and neutral, which does
    // without one. The others each spoil one field of the first row, so an empty side is shown to
    // be wrong for delivery alone.
    const struct {
        const char* name;
        QString commodity;
        const char* side;
        const char* quantity;
        const char* kind;
        bool accepted;
    } cases[] = {
        {"delivery, buy", ids[0], "1", "5", "1", true},
        {"neutral without a side", ids[1], "", "3", "2", true},
        {"delivery without a side", ids[0], "", "5", "1", false},
        {"quantity 0", ids[0], "1", "0", "1", false},
        {"quantity with a sign", ids[0], "1", "-5", "1", false},
        {"quantity with decimals", ids[0], "1", "1.5", "1", false},
        {"unknown kind", ids[0], "1", "5", "3", false},
        {"unknown commodity", QStringLiteral("NOPE"), "1", "5", "1", false},
    };
    for (const auto& c : cases) {
        const demo::test::ReplyText r = declare(c.commodity, c.side, c.quantity, c.kind);
        EXPECT_EQ(r.code() == 0, c.accepted) << c.name << ": " << r.message().toStdString();
    }
    const demo::test::ReplyText list = askSignedIn(QStringLiteral("delayorder_query"), {{"UT", "0"}});
    EXPECT_EQ(list.all(QStringLiteral("OR_N")).size(), 2) << "the accepted ones alone";
    // The kinds come back in the order of declaring, 1 for delivery and 2 for neutral, so a
    // refused row stored by mistake would disturb this list too.
    EXPECT_EQ(list.all(QStringLiteral("SE_F")), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
}

TEST_F(M3DeliveryServletTest, WithdrawalsOfOpenDeclarationsAndStatusesMovingOn)
{
    const QString id = listed().first();
    // Both declarations are on the same commodity with opposite sides, so they can be told apart
    // by their numbers only.
    ASSERT_EQ(declare(id, "1", "4", "1").code(), 0);
    ASSERT_EQ(declare(id, "2", "6", "1").code(), 0);
    const demo::test::ReplyText first = askSignedIn(QStringLiteral("delayorder_query"), {{"UT", "0"}});
    const QStringList numbers = first.all(QStringLiteral("OR_N"));
    ASSERT_EQ(numbers.size(), 2);
    EXPECT_EQ(first.all(QStringLiteral("STA")), QStringList({QStringLiteral("1"), QStringLiteral("1")}));

    // Takes back the second and keeps the first open, because the loop below follows the first one
    // to its end.
    ASSERT_EQ(askSignedIn(QStringLiteral("delayorder_wd"), {{"O_N", numbers[1]}}).code(), 0);
    EXPECT_LT(askSignedIn(QStringLiteral("delayorder_wd"), {{"O_N", numbers[1]}}).code(), 0) << "withdrawn already";
    EXPECT_LT(askSignedIn(QStringLiteral("delayorder_wd"), {{"O_N", "99999"}}).code(), 0);
    const QString stamp = first.element(QStringLiteral("UT"));
    // Uses the stamp from before the withdrawal. The refused withdrawals in between must not mark
    // anything as changed, so one number is all that may come back.
    const demo::test::ReplyText changed = askSignedIn(QStringLiteral("delayorder_query"), {{"UT", stamp}});
    EXPECT_EQ(changed.all(QStringLiteral("OR_N")), QStringList{numbers[1]}) << "only what changed since the stamp";
    EXPECT_EQ(changed.element(QStringLiteral("STA")), QStringLiteral("5"));

    // The open one is matched a step further every fourth query: half, then the rest.
    QStringList statuses;
    // Counting the two queries above, this loop makes the third to the eighth. Steps at the fourth
    // and the eighth give 1, 2, 2, 2, 2, 3, so the last status is reached exactly in the last
    // round.
    for (int i = 0; i < 6; ++i) {
        const demo::test::ReplyText all = askSignedIn(QStringLiteral("delayorder_query"), {{"UT", "0"}});
        statuses << all.all(QStringLiteral("STA")).first();
    }
    EXPECT_TRUE(statuses.contains(QStringLiteral("2"))) << statuses.join(u',').toStdString();
    EXPECT_EQ(statuses.last(), QStringLiteral("3"));
    // Status 3 closes the declaration, so it can no longer be withdrawn, just like the one
    // withdrawn earlier.
    EXPECT_LT(askSignedIn(QStringLiteral("delayorder_wd"), {{"O_N", numbers[0]}}).code(), 0) << "fully matched";
}
