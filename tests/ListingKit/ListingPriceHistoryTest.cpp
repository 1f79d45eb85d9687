/*
 * Checks the arithmetic of the price history chart with fixed days, figures and widths, without
 * painting anything. The choice of days and their date labels is tested on its own; the scales are
 * then fed to the geometry and the touch test, which turn figures into pixels and a pixel back
 * into a slot. The geometry tests share a width of 390, where the chart runs from x 30 to 360, so
 * one record has a slot of 330 and two have 165 each. An empty chart and one whose figures did not
 * read are kept apart throughout.
 */
#include "ListingKit/Board/Listing_PriceHistory.h"

#include <limits>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::Listing_PriceHistory;

namespace {

// A fixed day in place of the system date, so the periods come out the same whenever the tests
// run.
const QDate kToday(2026, 12, 14);

// Days oldest first, as the server lists them.
QList<Day> days(const QStringList& dates)
{
    QList<Day> out;
    for (int i = 0; i < dates.size(); ++i) out.append({dates.at(i), QString::number(10 + i), QString::number(i + 1)});
    return out;
}

QStringList datesOf(const Period& p)
{
    QStringList out;
    for (const Day& d : p.records) out.append(d.date);
    return out;
}

} // namespace

// Segment 0 counted back from 2026-12-14 keeps 2026-11-15 and drops 2026-10-01. The days kept are
// drawn oldest first, except that a pair stays newest first.
TEST(ListingPriceHistoryTest, PeriodWalksBackFromTheNewestDay)
{
    const struct {
        const char* name;
        QStringList data;
        int segment;
        QStringList drawn;   // left to right
        // The left, middle and right date labels: one day takes the middle, two take the ends, and
        // of four days the second is named in the middle.
        QString time1, time2, time3;
        // With no day in the period all three labels stay shown, with empty texts.
        bool show1, show2, show3;
    } cases[] = {
        {"none", {"2026-01-02"}, 0, {}, {}, {}, {}, true, true, true},
        {"one", {"2026-10-01", "2026-12-01"}, 0, {"2026-12-01"}, {}, "2026-12-01", {}, false, true, false},
        // Two days: the newer is drawn left and named by time1.
        {"two", {"2026-11-20", "2026-12-01"}, 0, {"2026-12-01", "2026-11-20"}, "2026-12-01", {}, "2026-11-20", true, false, true},
        {"several", {"2026-09-01", "2026-11-15", "2026-11-20", "2026-12-01", "2026-12-10"}, 0,
         {"2026-11-15", "2026-11-20", "2026-12-01", "2026-12-10"}, "2026-11-15", "2026-11-20", "2026-12-10", true, true, true},
        // The walk stops at the first older day, even if a later one would fit again.
        {"stops at the first older day", {"2026-12-01", "2026-01-01", "2026-12-05"}, 0, {"2026-12-05"}, {}, "2026-12-05", {},
         false, true, false},
        {"a year", {"2025-12-14", "2025-12-13", "2026-06-01"}, 3, {"2026-06-01"}, {}, "2026-06-01", {}, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = period(days(c.data), c.segment, kToday);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(datesOf(*p), c.drawn);
        EXPECT_EQ(p->time1, c.time1);
        EXPECT_EQ(p->time2, c.time2);
        EXPECT_EQ(p->time3, c.time3);
        EXPECT_EQ(p->show1, c.show1);
        EXPECT_EQ(p->show2, c.show2);
        EXPECT_EQ(p->show3, c.show3);
    }
    // An unknown segment gives no period at all, whereas a known one without days gives a period
    // with an empty list.
    EXPECT_FALSE(period(days({"2026-12-01"}), 4, kToday).has_value());
}

TEST(ListingPriceHistoryTest, ScalesOverTheChartsShapes)
{
    const struct {
        const char* name;
        QList<double> prices;
        double grid, start;
        QStringList labels;
    } cases[] = {
        {"10 to 12", {10, 11.5, 12}, 0.34, 9.64, {"9.64", "10.32", "11.00", "11.68", "12.36"}},
        {"all equal", {5, 5, 5}, 0.01, 4.96, {"4.96", "4.98", "5.00", "5.02", "5.04"}},
        {"low prices", {0.01, 0.03}, 0.01, 0, {"0.00", "0.02", "0.04", "0.06", "0.08"}},
        {"no prices", {}, 0.01, 0, {"0.00", "0.02", "0.04", "0.06", "0.08"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PriceScale s = priceScale(c.prices);
        EXPECT_NEAR(s.grid, c.grid, 1e-6);
        EXPECT_NEAR(s.start, c.start, 1e-6);
        EXPECT_EQ(s.labels, c.labels);
    }
}

TEST(ListingPriceHistoryTest, OneRecordFillsTheWidthWithOneSlot)
{
    Geometry g;
    g.width = 390;
    // This scale starts at 4.96 with labels 0.02 apart, so a price of 5 lies two steps above the
    // bottom.
    const PriceScale ps = priceScale({5});
    const QuantityScale qs = quantityScale({4});
    EXPECT_DOUBLE_EQ(g.slotWidth(1), 330);
    EXPECT_DOUBLE_EQ(g.step(), 31.75);
    EXPECT_EQ(g.point(0, 1, 5, ps).x(), 195);
    // Equal prices lie on the second grid line.
    EXPECT_NEAR(g.point(0, 1, 5, ps).y(), g.bottom() - 2 * g.step(), 1e-3);
    // The bar takes the middle half of its slot. The quantity labels are 2 apart, so a quantity of
    // 4 rises two steps, 63.5.
    const QRectF bar = g.bar(0, 1, 4, qs);
    EXPECT_DOUBLE_EQ(bar.left(), 30 + 330.0 / 4);
    EXPECT_DOUBLE_EQ(bar.width(), 165);
    EXPECT_DOUBLE_EQ(bar.height(), 31.75 * 4 / 2);
    EXPECT_DOUBLE_EQ(bar.bottom(), g.bottom());
}

// The slot is the distance from x 30 divided by 165 and cut toward zero, which is why a touch left
// of the chart can still name slot 0: -160 / 165 gives 0, while -170 / 165 gives -1 and no slot.
// The lines follow the chart's edges instead, so the two results are checked separately.
TEST(ListingPriceHistoryTest, CrossHairAtTheEdgesAndWithoutData)
{
    Geometry g;
    g.width = 390;   // chart from x 30 to 360; two slots of 165
    const QList<double> prices = {10, 12};
    const PriceScale s = priceScale(prices);
    const struct {
        const char* name;
        int x;
        int lines;
        std::optional<int> slot;
    } cases[] = {
        {"left edge", 30, 2, 0},
        {"just left of the chart: no cross-hair, box of slot 0", 29, 0, 0},
        {"almost a slot's width left of the chart", -130, 0, 0},
        {"more than a slot's width left of the chart", -140, 0, std::nullopt},
        {"right edge: the slot past the last has no box", 360, 1, std::nullopt},
        {"right of the chart", 361, 0, std::nullopt},
        {"second slot", 200, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Touch t = touchAt(g, c.x, prices, s);
        EXPECT_EQ(t.lines.size(), c.lines);
        EXPECT_EQ(t.slot, c.slot);
    }
    // A touch while the chart holds no prices draws nothing.
    const Touch none = touchAt(g, 100, {}, priceScale({}));
    EXPECT_TRUE(none.lines.isEmpty());
    EXPECT_FALSE(none.slot.has_value());
}

// The box is 90 wide and starts at the given x up to and including the middle, 195. Past it the
// box ends there instead: 300 - 90 = 210.
TEST(ListingPriceHistoryTest, DetailBoxStandsBesideTheSlot)
{
    EXPECT_EQ(boxFrame(100, 80, 390), QRectF(100, 80, 90, 74));
    EXPECT_EQ(boxFrame(195, 80, 390), QRectF(195, 80, 90, 74));
    EXPECT_EQ(boxFrame(300, 80, 390), QRectF(210, 80, 90, 74));
}

// A day whose price or quantity did not read (NaN) takes no part in a scale, and a touch on
// it draws the slot's line but no level line at a price it does not have.
TEST(ListingPriceHistoryTest, FiguresThatDidNotReadTakeNoPartInTheScales)
{
    // NaN compares false with everything, so one left in a search for the smallest or largest
    // figure could stay as the result. The second case puts it first for that reason.
    const double unread = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        QList<double> prices, quantities;
        // The same figures with the unread ones taken out; both lists must give the same labels.
        QList<double> readPrices, readQuantities;
    } cases[] = {
        {"one unread day between two", {10, unread, 12}, {5, unread, 9}, {10, 12}, {5, 9}},
        {"the unread day the largest", {unread, 3}, {unread, 70}, {3}, {70}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(priceScale(c.prices).labels, priceScale(c.readPrices).labels);
        EXPECT_EQ(quantityScale(c.quantities).labels, quantityScale(c.readQuantities).labels);
        // Two scales that both failed to read would also have equal labels, so the levels must be
        // real figures too.
        for (const QString& label : priceScale(c.prices).labels + quantityScale(c.quantities).labels)
            EXPECT_NE(label, QStringLiteral("--"));
    }
    // Days of which nothing reads have no levels to show: "--", where a chart without days
    // keeps its 0.00 to 0.08 and 8 to 2.
    for (const QList<double>& days : {QList<double>{unread}, QList<double>{unread, unread, unread}}) {
        SCOPED_TRACE(days.size());
        EXPECT_EQ(priceScale(days).labels, QStringList(5, QStringLiteral("--")));
        EXPECT_EQ(quantityScale(days).labels, QStringList(4, QStringLiteral("--")));
        // The fractional quantity unit must give the same dashes as the rounded one.
        EXPECT_EQ(quantityScale(days, true).labels, QStringList(4, QStringLiteral("--")));
    }
    EXPECT_EQ(quantityScale({}).labels, (QStringList{QStringLiteral("8"), QStringLiteral("6"), QStringLiteral("4"), QStringLiteral("2")}));
    Geometry g;
    g.width = 390;   // two slots of 165
    const QList<double> prices = {unread, 12};
    const Touch onUnread = touchAt(g, 100, prices, priceScale(prices));
    // x 100 lies in slot 0, which is still reported although its price did not read; x 200 lies in
    // slot 1, whose price 12 brings the level line back.
    EXPECT_EQ(onUnread.slot, 0);
    EXPECT_EQ(onUnread.lines.size(), 1) << "the slot's line alone";
    EXPECT_EQ(touchAt(g, 200, prices, priceScale(prices)).lines.size(), 2);
}
