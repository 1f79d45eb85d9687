#pragma once
// Numeric routines every K-line pane shares. Series are single precision, one value per
// bar; sums are carried in double so that a long run of adds and subtracts stays exact
// (quantities above 2^24 included) and only the stored value is rounded. Each routine is
// one pass over the bars whatever the period.
//
// The routines take the bar count and an accessor (bar index -> value) so the same code
// serves prices, quantities and computed lines.
#include "Quotation/Quotation_DataModel.h"

#include <QList>
#include <cmath>
#include <deque>
#include <functional>

namespace qorv {

using Quotation_IndicatorLine = QList<float>;

namespace Quotation_IndicatorMath {

// Accessors of a bar's fields, for the routines below.
struct Close {
    const Quotation_KLineData* bars;
    double operator()(qsizetype i) const { return bars[i].closePrice; }
};
struct High {
    const Quotation_KLineData* bars;
    double operator()(qsizetype i) const { return bars[i].highPrice; }
};
struct Low {
    const Quotation_KLineData* bars;
    double operator()(qsizetype i) const { return bars[i].lowPrice; }
};
struct Volume {
    const Quotation_KLineData* bars;
    double operator()(qsizetype i) const { return double(bars[i].totalAmount); }
};
struct Holding {
    const Quotation_KLineData* bars;
    double operator()(qsizetype i) const { return double(bars[i].reserveCount); }
};
struct Series {
    const float* values;
    double operator()(qsizetype i) const { return values[i]; }
};

// dest[d] := mean of value(d - n + 1) .. value(d) for d from first + n - 1 to count - 1,
// from a running double sum; other entries are untouched. Nothing happens when n < 1 or
// fewer than n values lie in first..count - 1. dest must hold count values.
template <class Get>
void movingAverage(qsizetype first, qsizetype count, qint64 n, Get value, float* dest)
{
    if (n < 1 || first < 0 || count - first < n) return;
    double sum = 0;
    for (qsizetype i = first; i < first + n - 1; ++i) sum += value(i);
    for (qsizetype d = first + n - 1; d < count; ++d) {
        sum += value(d);
        dest[d] = static_cast<float>(sum / double(n));
        sum -= value(d - n + 1);
    }
}

// dest[d] := sum of value(max(0, d - n + 1)) .. value(d) for every d, in double: the
// first n - 1 entries hold the sums of the bars so far.
template <class Get>
void windowSum(qsizetype count, qint64 n, Get value, double* dest)
{
    if (n < 1) return;
    double sum = 0;
    for (qsizetype d = 0; d < count; ++d) {
        sum += value(d);
        if (d - n >= 0) sum -= value(d - n);
        dest[d] = sum;
    }
}

// dest[d] := the largest (Better = std::greater) or smallest (std::less) of
// value(max(0, d - n + 1)) .. value(d) for every d, in one pass (a queue of candidates).
template <class Better, class Get>
void windowExtreme(qsizetype count, qint64 n, Get value, float* dest)
{
    if (n < 1) return;
    Better better;
    std::deque<qsizetype> candidates;
    for (qsizetype d = 0; d < count; ++d) {
        const double v = value(d);
        while (!candidates.empty() && !better(value(candidates.back()), v)) candidates.pop_back();
        candidates.push_back(d);
        if (candidates.front() <= d - n) candidates.pop_front();
        dest[d] = static_cast<float>(value(candidates.front()));
    }
}

template <class Get>
void windowHighest(qsizetype count, qint64 n, Get value, float* dest)
{
    windowExtreme<std::greater<double>>(count, n, value, dest);
}

template <class Get>
void windowLowest(qsizetype count, qint64 n, Get value, float* dest)
{
    windowExtreme<std::less<double>>(count, n, value, dest);
}

// Moving average of a line over first..count - 1 (see movingAverage); nothing happens
// when either line is shorter than count.
void averageLine(qsizetype first, qsizetype count, qint64 n, const Quotation_IndicatorLine& source,
                 Quotation_IndicatorLine& dest);

// A line of count zeros: the placeholders of a warm-up.
inline Quotation_IndicatorLine zeros(qsizetype count)
{
    return Quotation_IndicatorLine(count, 0.0f);
}

// Whether v can take part in a range or a line: not NaN and not infinite.
inline bool usable(float v)
{
    return std::isfinite(v);
}

} // namespace Quotation_IndicatorMath

} // namespace qorv
