// Holding lines of the buy and sell pages: lines from "hold_query" rows and the commodity
// table, full loads, merges in place, appends with the two-step sort, closed lines, and
// the same list rules under another key (holdings by number).
#include "TradeKit/HoldingList.h"
#include "M6TradeTemplate/M6PositionLines.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {

using Line = M6PositionLines::Line;

// Decodes as UTF-8 because the literals include Chinese names and a full-width letter, which
// Latin-1 decoding would garble.
QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// Trade units are 10 for A and 1 for B. C and Z are left out, so a line for Z has neither a name
// nor a ratio.
M6PositionLines::Commodities table()
{
    auto gold = std::make_shared<M6Trade_CommodityInfoResponseRecVO>();
    gold->commodityID = t("A");
    gold->commodityName = t("黄金");
    gold->tradeUnit = t("10");
    auto silver = std::make_shared<M6Trade_CommodityInfoResponseRecVO>();
    silver->commodityID = t("B");
    silver->commodityName = t("白银");
    silver->tradeUnit = t("1");
    return {gold, silver};
}

// Builds a line through fromRow, so the name and ratio are computed by the code under test. Price,
// frozen quantity and deposit are fixed; tests vary the rest.
Line line(const char* id, const char* side, const char* quantity = "5", const char* pl = "10")
{
    M6Trade_PositionSummaryResponseRecVO row;
    row.commodityID = t(id);
    row.buySellSign = t(side);
    row.positionQuantity = t(quantity);
    row.positionAveragePrice = t("100");
    row.positionPL = t(pl);
    row.traderOrderFrozenQuantity = t("1");
    row.deposit = t("50.00");
    return M6PositionLines::fromRow(row, table());
}

// Flattens each line to text such as "A 1 5" (commodity, side, quantity), so one comparison checks
// order and content together.
QStringList shown(const QList<Line>& lines)
{
    QStringList out;
    for (const Line& l : lines) out << l.commodityID + t(" ") + l.buySellSign + t(" ") + l.positionQuantity;
    return out;
}

} // namespace

TEST(M6HoldingListTest, LineFromARow)
{
    const Line gold = line("A", "1", "5", "250");
    EXPECT_EQ(gold.commodityName, t("黄金"));
    EXPECT_EQ(gold.frozenQuantity, t("1"));
    EXPECT_EQ(gold.deposit, t("50.00"));
    // 250 / (10 x 100 x 5) x 100
    EXPECT_EQ(gold.positionPLRatio, t("5.00%"));
    const Line unknown = line("Z", "1");
    EXPECT_TRUE(unknown.commodityName.isEmpty());
    EXPECT_EQ(unknown.positionPLRatio, t("--")) << "no trade unit: no ratio rather than inf or nan";
    // A quantity of 0 makes the divisor 10 x 100 x 0 = 0, so the ratio shows as unknown.
    EXPECT_EQ(line("A", "1", "0").positionPLRatio, t("--"));
}

TEST(M6HoldingListTest, FullLoadSortsBuyBeforeSell)
{
    HoldingList<Line> list(M6PositionLines::rules());
    // The second argument marks a full load. Rows sort by commodity first and side second, so A 1
    // precedes B 1, and B 2 comes last.
    list.apply({line("B", "2"), line("A", "1"), line("B", "1"), line("C", "1", "0")}, true);
    EXPECT_EQ(shown(list.lines()), QStringList({t("A 1 5"), t("B 1 5"), t("B 2 5")})) << "a closed row makes no line";
    list.apply({}, true);
    EXPECT_TRUE(list.lines().isEmpty()) << "a full reply without rows empties the list";
}

TEST(M6HoldingListTest, Merges)
{
    const struct {
        const char* name;
        // Replacing B 1 leaves B 2 alone, so a line is identified by commodity and side together.
        QList<Line> reply;
        QStringList after;
    } cases[] = {
        {"a known line is replaced in place", {line("B", "1", "9")}, {t("A 1 5"), t("B 1 9"), t("B 2 5")}},
        {"a new line is appended and the list sorted", {line("A", "2", "3")}, {t("A 1 5"), t("A 2 3"), t("B 1 5"), t("B 2 5")}},
        {"a closed line goes", {line("B", "1", "0")}, {t("A 1 5"), t("B 2 5")}},
        {"a closed line never listed changes nothing", {line("C", "1", "0")}, {t("A 1 5"), t("B 1 5"), t("B 2 5")}},
        {"no rows change nothing", {}, {t("A 1 5"), t("B 1 5"), t("B 2 5")}},
    };
    for (const auto& c : cases) {
        HoldingList<Line> list(M6PositionLines::rules());
        list.apply({line("B", "2"), line("A", "1"), line("B", "1")}, true);
        // With false the reply is merged: lines it does not name stay, unlike in a full load.
        list.apply(c.reply, false);
        EXPECT_EQ(shown(list.lines()), c.after) << c.name;
    }
}

// Commodity IDs in full-width forms sort with their half-width twins.
TEST(M6HoldingListTest, SortIgnoresCharacterWidth)
{
    // The full-width A is U+FF21, so plain code point order would place it after B.
    QList<Line> lines{line("B", "1"), line("Ａ", "2"), line("A", "1")};
    M6PositionLines::sort(lines);
    // The two forms of A are one commodity: its buy line comes first.
    EXPECT_EQ(shown(lines), QStringList({t("A 1 5"), t("Ａ 2 5"), t("B 1 5")}));
}

// Holding details merge by holding number and keep their own order.
TEST(M6HoldingListTest, AnotherKey)
{
    struct Holding {
        QString number;
        qint64 quantity;
    };
    // The list takes its rules in this order: the key, the test for a closed entry, and the sort.
    HoldingList<Holding> list({[](const Holding& h) { return h.number; }, [](const Holding& h) { return h.quantity == 0; },
                               [](QList<Holding>& l) {
                                   // Compared as text, "100" would come before "9"; converting to
                                   // numbers puts 9 first.
                                   std::sort(l.begin(), l.end(), [](const Holding& a, const Holding& b) {
                                       return a.number.toLongLong() < b.number.toLongLong();
                                   });
                               }});
    list.apply({{t("10"), 1}, {t("9"), 2}}, true);
    // From 9 and 10, this merge removes 10 (quantity 0), appends 100 and replaces 9, leaving 9
    // with quantity 5 and then 100.
    list.apply({{t("10"), 0}, {t("100"), 4}, {t("9"), 5}}, false);
    ASSERT_EQ(list.lines().size(), 2);
    EXPECT_EQ(list.lines()[0].number, t("9"));
    EXPECT_EQ(list.lines()[0].quantity, 5);
    EXPECT_EQ(list.lines()[1].number, t("100")) << "numbers sorted as numbers";
}
