#include "ListingKit/Board/Listing_PriceHistory.h"

#include <algorithm>
#include <cmath>
#include "platform/Format.h"

namespace qorv::Listing_PriceHistory {

std::optional<Period> period(const QList<Day>& data, int segment, const QDate& today)
{
    static const int months[] = {1, 3, 6, 12};
    if (segment < 0 || segment > 3) return std::nullopt;
    const QString from = today.addMonths(-months[segment]).toString(QStringLiteral("yyyy-MM-dd"));
    Period p;
    for (auto it = data.crbegin(); it != data.crend(); ++it) {
        if (it->date < from) break;
        p.records.append(*it);
    }
    const auto& r = p.records;
    if (r.size() == 1) {
        p.show1 = p.show3 = false;
        p.time2 = r.first().date;
    } else if (r.size() == 2) {
        p.show2 = false;
        p.time1 = r.at(0).date;
        p.time3 = r.at(1).date;
    } else if (r.size() >= 3) {
        p.time3 = r.first().date;
        p.time2 = r.at(r.size() / 2).date;
        p.time1 = r.last().date;
        std::reverse(p.records.begin(), p.records.end());
    }
    return p;
}

namespace {

// The days' figures that read: a price or quantity that did not (NaN) takes no part in a
// scale, as it has no dot or bar.
QList<double> readFigures(const QList<double>& values)
{
    QList<double> out;
    out.reserve(values.size());
    for (double v : values)
        if (std::isfinite(v)) out.append(v);
    return out;
}

} // namespace

PriceScale priceScale(const QList<double>& allPrices)
{
    const QList<double> prices = readFigures(allPrices);
    float max = 0, min = 0;
    if (!prices.isEmpty()) {
        max = static_cast<float>(*std::max_element(prices.begin(), prices.end()));
        min = static_cast<float>(*std::min_element(prices.begin(), prices.end()));
    }
    const float mid = std::floor(((max + min) / 2.0f) * 100.0f + 0.5f) / 100.0f;
    const float half = (max - mid) > (mid - min) ? max - mid : mid - min;
    float g = std::ceil(half / 3.0f * 100.0f) / 100.0f;
    if (g == 0.0f) g = 0.01f;
    double start = static_cast<double>(mid) - 4.0 * static_cast<double>(g);
    if (start <= 0) start = 0;
    PriceScale s;
    s.grid = g;
    s.start = start;
    // Days none of whose prices read leave the scale nothing to be read from: its levels
    // show "--", not the 0.00 to 0.08 of a chart without days, which would read as prices.
    const bool unread = prices.isEmpty() && !allPrices.isEmpty();
    for (int k = 0; k <= 4; ++k) s.labels.append(unread ? QStringLiteral("--") : fixedDecimals(start + 2.0 * k * s.grid, 2));
    return s;
}

QuantityScale quantityScale(const QList<double>& allQuantities, bool fractionalUnit)
{
    const QList<double> quantities = readFigures(allQuantities);
    const float m = quantities.isEmpty() ? 0.0f : static_cast<float>(*std::max_element(quantities.begin(), quantities.end()));
    float q = fractionalUnit ? m / 7.0f : std::ceil(m / 7.0f);
    if (q < 1) q = 1;
    QuantityScale s;
    s.unit = q;
    // As for prices: days none of whose quantities read show "--" for the levels.
    const bool unread = quantities.isEmpty() && !allQuantities.isEmpty();
    for (int k = 8; k >= 2; k -= 2) s.labels.append(unread ? QStringLiteral("--") : fixedDecimals(k * s.unit, 0));
    return s;
}

QRectF Geometry::bar(int slot, int count, double quantity, const QuantityScale& scale) const
{
    const double w = slotWidth(count);
    const double h = step() * quantity / (2 * scale.unit);
    return QRectF(kLeft + slot * w + w / 4, bottom() - h, w / 2, h);
}

QPointF Geometry::point(int slot, int count, double price, const PriceScale& scale) const
{
    const double w = slotWidth(count);
    return QPointF(kLeft + slot * w + w / 2, y(price, scale));
}

Touch touchAt(const Geometry& g, int x, const QList<double>& prices, const PriceScale& scale)
{
    Touch t;
    // A chart without prices has no slots to point at.
    if (prices.isEmpty()) return t;
    const double w = g.slotWidth(static_cast<int>(prices.size()));
    const int j = static_cast<int>((x - Geometry::kLeft) / w);   // toward zero
    const double c = Geometry::kLeft + j * w + w / 2;
    if (x >= Geometry::kLeft && x <= g.right()) {
        t.lines.append(QLineF(c, Geometry::kTop, c, g.bottom()));
        if (j >= 0 && j < prices.size() && std::isfinite(prices.at(j))) {
            const double y = g.y(prices.at(j), scale);
            t.lines.append(QLineF(Geometry::kLeft, y, g.right(), y));
        }
    }
    if (j >= 0 && j < prices.size()) t.slot = j;
    return t;
}

QRectF boxFrame(double c, double textWidth, double screenWidth)
{
    const double x = c <= screenWidth / 2 ? c : c - textWidth - 10;
    return QRectF(x, 80, textWidth + 10, 74);
}

} // namespace qorv::Listing_PriceHistory
