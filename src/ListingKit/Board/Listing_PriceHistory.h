#pragma once
// The price-history chart's arithmetic, apart from the view that draws it: the period walk,
// the price and quantity scales, and where the slots, bars, points, cross-hair and detail box
// lie in a drawing of width W and height H. Single precision stands where the chart's scale
// labels have always been computed in it, so the labels read the same.
#include <QDate>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

namespace qorv::Listing_PriceHistory {

struct Day {
    QString date, price, quantity;
};

// The records of one period in drawing order and the three time labels (a null text
// leaves a label as it was; shown flags hide a label).
struct Period {
    QList<Day> records;
    QString time1, time2, time3;
    bool show1 = true, show2 = true, show3 = true;
};
// Segment 0..3: 1, 3, 6, 12 months back from today; nothing for another segment.
std::optional<Period> period(const QList<Day>& data, int segment, const QDate& today);

struct PriceScale {
    double grid = 0.01, start = 0;
    // Bottom axis first: price5, price4, prcie3, prcie2, priceOne.
    QStringList labels;
};
// Prices that did not read (NaN) are left out of the scale; when none of the days' prices
// reads, the labels are "--" (no days at all keep the empty chart's 0.00 to 0.08).
PriceScale priceScale(const QList<double>& prices);

struct QuantityScale {
    double unit = 1;
    // quity1 to quity4 (top grid line first).
    QStringList labels;
};
// The unit is a seventh of the largest quantity, at least 1: rounded up to a whole number,
// or (fractionalUnit) kept as it divides, so the top label sits just above the largest bar.
// Quantities that did not read (NaN) are left out; when none reads, the labels are "--".
QuantityScale quantityScale(const QList<double>& quantities, bool fractionalUnit = false);

struct Geometry {
    static constexpr double kLeft = 30, kTop = 48, kBottomMargin = 15;
    double width = 375, height = 200;

    double bottom() const { return height - kBottomMargin; }
    double right() const { return width - kLeft; }
    double step() const { return (height - kTop - kBottomMargin - 10) / 4; }
    double slotWidth(int count) const { return count > 0 ? (width - 2 * kLeft) / count : 0; }
    double y(double price, const PriceScale& scale) const { return bottom() - (price - scale.start) * step() / (2 * scale.grid); }
    QRectF bar(int slot, int count, double quantity, const QuantityScale& scale) const;
    QPointF point(int slot, int count, double price, const PriceScale& scale) const;
};

// What a touch at x shows: the cross-hair's lines and the slot whose box shows (none when
// the slot is outside the records); no level line for a price that did not read.
struct Touch {
    QList<QLineF> lines;
    std::optional<int> slot;
};
Touch touchAt(const Geometry& g, int x, const QList<double>& prices, const PriceScale& scale);
// The detail box beside slot centre c for a text block b wide.
QRectF boxFrame(double c, double textWidth, double screenWidth);

} // namespace qorv::Listing_PriceHistory
