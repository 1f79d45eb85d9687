// The demo exchange's turn-date servlet of an M3 market: its own commodities and book,
// kinds "2" and "3" closing only today's or only earlier days' holdings, holdings by
// holding time, and the next trade day turning today's holdings into earlier ones.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "M6TradeServlet.h"
#include "ReplyText.h"
#include "SignedInServletTest.h"
#include "TraderSessions.h"
#include "TurnDateServlet.h"

namespace {

const QString kTurnDatePath = QStringLiteral("/turndate-frontend-trade/mobileHttpServlet");

class TurnDateServletTest : public demo::test::SignedInServletTest {
protected:
    TurnDateServletTest() : data(demo::DemoData::standardM3()), sessions(data), servlet(sessions, QDate(2026, 1, 5))
    {
        sessions.registerWith(registry);
        servlet.registerWith(registry, kTurnDatePath);
        askAt(registry, kTurnDatePath);
    }
    // An order as the turn-date forms send it: the kind's close fields, L_P and SO.
    demo::test::ReplyText order(const char* side, const char* kind, const char* price, const char* quantity)
    {
        const QString k = QLatin1String(kind);
        return askSignedIn(QStringLiteral("order_submit"),
                           {{"C_I", "930001"}, {"B_S", side}, {"S_B", kind}, {"P", price}, {"Q", quantity},
                            {"C_M", k == QLatin1String("1") ? "" : "2"},
                            {"T_F", k == QLatin1String("2") ? "1" : k == QLatin1String("3") ? "2" : ""},
                            {"L_P", ""}, {"SO", "0"}});
    }

    demo::DemoData data;
    demo::TraderSessions sessions;
    demo::TurnDateServlet servlet;
    demo::ProtocolRegistry registry;
};

} // namespace

TEST_F(TurnDateServletTest, ItsOwnCommodities)
{
    const auto commodities = askSignedIn(QStringLiteral("query_commodity"));
    EXPECT_EQ(commodities.code(), 0);
    EXPECT_TRUE(commodities.all(QStringLiteral("CO_I")).contains(QStringLiteral("930001")));
    EXPECT_FALSE(commodities.all(QStringLiteral("CO_I")).contains(QStringLiteral("410001")));
}

// The commodity information names the margin and the fees the book charges, as
// percentages (algorithm "1"): the page showed "--" for every one of them. A filled buy's
// fee and the margin it holds are those percentages of the money traded.
TEST_F(TurnDateServletTest, TheCommodityTermsAreWhatATradeCosts)
{
    const auto terms = askSignedIn(QStringLiteral("query_commodity"), {{"C_I", "930001"}});
    ASSERT_EQ(terms.all(QStringLiteral("CO_I")), QStringList{QStringLiteral("930001")});
    for (const char* algorithm : {"MA_A", "FE_A", "SFE_A"})
        EXPECT_EQ(terms.element(QLatin1String(algorithm)), QStringLiteral("1")) << algorithm;
    for (const char* figure : {"BMA", "SMA", "TE_T", "STE_T", "BCHFE", "SCHFE", "BCTFE", "SCTFE", "BCFFE", "SCFFE",
                               "TM_SET", "STM_SET", "INW"}) {
        bool number = false;
        terms.element(QLatin1String(figure)).toDouble(&number);
        EXPECT_TRUE(number) << figure << " " << terms.element(QLatin1String(figure)).toStdString();
    }
    const double unit = terms.element(QStringLiteral("CT_S")).toDouble();
    ASSERT_GT(unit, 0);

    ASSERT_EQ(order("1", "1", "497.50", "3").code(), 0);
    const auto trades = askSignedIn(QStringLiteral("query_trade"), {{"RECCNT", "20"}});
    ASSERT_EQ(trades.all(QStringLiteral("TR_N")).size(), 1);
    const double money = trades.element(QStringLiteral("PR")).toDouble() * trades.element(QStringLiteral("QTY")).toDouble() * unit;
    ASSERT_GT(money, 0);
    EXPECT_NEAR(trades.element(QStringLiteral("COMM")).toDouble(), money * terms.element(QStringLiteral("TE_T")).toDouble() / 100,
                0.006);
    EXPECT_NEAR(askSignedIn(QStringLiteral("firm_info")).element(QStringLiteral("RM")).toDouble(),
                money * terms.element(QStringLiteral("BMA")).toDouble() / 100, 0.006);
}

TEST_F(TurnDateServletTest, KindsCloseTodaysOrEarlierHoldingsOnly)
{
    // A buy far above the market fills: today's holding.
    ASSERT_EQ(order("1", "1", "497.50", "3").code(), 0);
    auto holdings = askSignedIn(QStringLiteral("holding_query"));
    EXPECT_EQ(holdings.all(QStringLiteral("H_T")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(holdings.element(QStringLiteral("BU_H")), QStringLiteral("3"));
    EXPECT_LT(order("2", "3", "413.00", "1").code(), 0) << "no earlier holdings yet";
    EXPECT_EQ(order("2", "2", "413.00", "1").code(), 0) << "today's holding closes";
    EXPECT_LT(order("2", "4", "413.00", "1").code(), 0) << "no such kind";

    // The next trade day: what was today's is now earlier.
    ASSERT_EQ(ask(QStringLiteral("demo_next_trade_day"), {}).code(), 0);
    holdings = askSignedIn(QStringLiteral("holding_query"));
    EXPECT_EQ(holdings.all(QStringLiteral("H_T")), QStringList{QStringLiteral("2")});
    EXPECT_LT(order("2", "2", "413.00", "1").code(), 0) << "no holding of today";
    EXPECT_EQ(order("2", "3", "413.00", "1").code(), 0) << "the earlier holding closes";

    // A fresh open beside the earlier holding: two lines, one per holding time.
    ASSERT_EQ(order("1", "1", "497.50", "2").code(), 0);
    EXPECT_EQ(askSignedIn(QStringLiteral("holding_query")).all(QStringLiteral("H_T")),
              (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
}

// The holding lines' floating profit is the funds reply's, line by line: the list showed
// 0.00 while the funds showed the loss of the same holdings.
TEST_F(TurnDateServletTest, HoldingLinesCarryTheFloatingProfitTheFundsShow)
{
    // Bought far above the market: a loss at the last price.
    ASSERT_EQ(order("1", "1", "497.50", "3").code(), 0);
    ASSERT_EQ(ask(QStringLiteral("demo_next_trade_day"), {}).code(), 0);
    ASSERT_EQ(order("1", "1", "497.50", "1").code(), 0);
    const auto holdings = askSignedIn(QStringLiteral("holding_query"));
    ASSERT_EQ(holdings.code(), 0);
    const QStringList profits = holdings.all(QStringLiteral("FL_P"));
    ASSERT_EQ(profits.size(), 2) << "an earlier and a today's line";
    EXPECT_EQ(holdings.all(QStringLiteral("NP_PF")), profits);
    double sum = 0;
    for (const QString& p : profits) {
        EXPECT_LT(p.toDouble(), 0) << p.toStdString();
        sum += p.toDouble();
    }
    const double funds = askSignedIn(QStringLiteral("firm_info")).element(QStringLiteral("RF")).toDouble();
    EXPECT_LT(funds, 0);
    EXPECT_NEAR(sum, funds, 0.011);
}

TEST_F(TurnDateServletTest, TradesAndFundsCarryTheTurnDateFields)
{
    ASSERT_EQ(order("1", "1", "497.50", "1").code(), 0);
    const auto trades = askSignedIn(QStringLiteral("query_trade"), {{"RECCNT", "20"}});
    EXPECT_EQ(trades.code(), 0);
    EXPECT_EQ(trades.all(QStringLiteral("SWAPFEE")).size(), trades.all(QStringLiteral("TR_N")).size());
    EXPECT_FALSE(trades.all(QStringLiteral("TR_N")).isEmpty());
    const auto firm = askSignedIn(QStringLiteral("firm_info"));
    EXPECT_EQ(firm.code(), 0);
    EXPECT_FALSE(firm.element(QStringLiteral("SWAPFEE")).isEmpty());
    EXPECT_FALSE(firm.element(QStringLiteral("QZS")).isEmpty());
    EXPECT_EQ(ask(QStringLiteral("firm_info"), {{"U", "demo001"}, {"S_I", "17"}}).element(QStringLiteral("QZS")),
              QString()) << "a refusal adds nothing";
}

// The exchange's switch for a trade server that names no turn-date fee: trades and funds
// leave SWAPFEE out while every other figure, the safety rate among them, stays; without
// the switch every trade and the funds carry it.
TEST(TurnDateFeeSwitch, TheExchangeLeavesTheFeeOutOfTradesAndFundsOnlyWhenTold)
{
    for (const bool withoutFee : {false, true}) {
        SCOPED_TRACE(withoutFee ? "without the fee" : "with the fee");
        demo::Options options = demo::test::freePorts();
        options.turnDateWithoutFee = withoutFee;
        demo::DemoExchange exchange(options, demo::DemoData::standardM3());
        const QString path = exchange.data().mode(QStringLiteral("9"))->servletPath;
        const auto logon =
            demo::test::ask(exchange, QStringLiteral("user_login"), {{"U", "demo001"}, {"PASSWORD", "111111"}}, path);
        ASSERT_GT(logon.code(), 0) << logon.text.toStdString();
        const QString session = QString::number(logon.code());
        const auto signedIn = [&](const char* protocol, QMap<QString, QString> fields) {
            fields.insert(QStringLiteral("U"), QStringLiteral("demo001"));
            fields.insert(QStringLiteral("S_I"), session);
            return demo::test::ask(exchange, QLatin1String(protocol), fields, path);
        };
        // A buy far above the market fills, so the day has a trade of this trader.
        ASSERT_EQ(signedIn("order_submit", {{"C_I", "930001"}, {"B_S", "1"}, {"S_B", "1"}, {"P", "497.50"},
                                            {"Q", "1"}, {"C_M", ""}, {"T_F", ""}, {"L_P", ""}, {"SO", "0"}})
                      .code(),
                  0);
        const auto trades = signedIn("query_trade", {{"RECCNT", "20"}});
        ASSERT_EQ(trades.code(), 0);
        const qsizetype rows = trades.all(QStringLiteral("TR_N")).size();
        ASSERT_GT(rows, 0);
        EXPECT_EQ(trades.all(QStringLiteral("SWAPFEE")).size(), withoutFee ? 0 : rows);
        EXPECT_EQ(trades.all(QStringLiteral("COMM")).size(), rows) << "the trade fee stays";
        const auto firm = signedIn("firm_info", {});
        ASSERT_EQ(firm.code(), 0);
        EXPECT_EQ(firm.text.contains(QStringLiteral("<SWAPFEE>")), !withoutFee);
        EXPECT_EQ(firm.element(QStringLiteral("QZS")), QStringLiteral("100.00"));
    }
}

// Holdings by price carry their number and age; closing one by its number checks side,
// age and free quantity, then closes exactly that holding through the book.
TEST_F(TurnDateServletTest, ClosingOneHoldingByItsNumber)
{
    ASSERT_EQ(order("1", "1", "497.50", "3").code(), 0);
    ASSERT_EQ(askSignedIn(QStringLiteral("demo_next_trade_day")).code(), 0);
    ASSERT_EQ(order("1", "1", "497.50", "2").code(), 0);
    const auto held = askSignedIn(QStringLiteral("holdpositionbyprice"));
    ASSERT_EQ(held.code(), 0);
    const QStringList numbers = held.all(QStringLiteral("H_N"));
    ASSERT_EQ(numbers.size(), 2);
    EXPECT_EQ(held.all(QStringLiteral("T_F")), QStringList({QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_EQ(held.all(QStringLiteral("QTY")), QStringList({QStringLiteral("3"), QStringLiteral("2")}));
    const QString earlier = numbers[0], today = numbers[1];

    const auto close = [&](const QString& number, const char* side, const char* kind, const char* quantity) {
        return askSignedIn(QStringLiteral("order_submit_no"),
                           {{"C_I", "930001"}, {"B_S", side}, {"S_B", kind}, {"P", "413.00"}, {"Q", quantity},
                            {"C_M", "2"}, {"T_F", QLatin1String(kind) == QLatin1String("2") ? "1" : "2"},
                            {"L_P", ""}, {"H_N", number}, {"SO", "0"}});
    };
    const struct {
        const char* name;
        QString number;
        const char* side;
        const char* kind;
        const char* quantity;
    } refused[] = {
        {"unknown number", QStringLiteral("999"), "2", "3", "1"},
        {"same side as the holding", earlier, "1", "3", "1"},
        {"earlier holding closed as today's", earlier, "2", "2", "1"},
        {"today's holding closed as earlier", today, "2", "3", "1"},
        {"more than held", earlier, "2", "3", "4"},
        {"no quantity", earlier, "2", "3", "0"},
    };
    for (const auto& r : refused) EXPECT_LT(close(r.number, r.side, r.kind, r.quantity).code(), 0) << r.name;
    EXPECT_EQ(close(earlier, "2", "3", "2").code(), 0);
    const auto after = askSignedIn(QStringLiteral("holdpositionbyprice"));
    EXPECT_EQ(after.all(QStringLiteral("QTY")), QStringList({QStringLiteral("1"), QStringLiteral("2")}))
        << "only the named holding closed";
}

// A declaration's price must be a positive decimal.
TEST_F(TurnDateServletTest, DeclarationsCheckTheirPrice)
{
    for (const char* price : {"", "0", "05", "-1", "abc"}) {
        const auto reply = askSignedIn(QStringLiteral("delayorder"),
                                       {{"C_I", "930001"}, {"B_S", "1"}, {"Q", "1"}, {"S_B", "1"}, {"D_P", price}});
        EXPECT_LT(reply.code(), 0) << price;
        EXPECT_EQ(reply.element(QStringLiteral("MESSAGE")), QStringLiteral("申报价格不正确")) << price;
    }
    const auto priced = askSignedIn(QStringLiteral("delayorder"),
                                    {{"C_I", "930001"}, {"B_S", "1"}, {"Q", "1"}, {"S_B", "1"}, {"D_P", "455.5"}});
    EXPECT_NE(priced.element(QStringLiteral("MESSAGE")), QStringLiteral("申报价格不正确"));
}
