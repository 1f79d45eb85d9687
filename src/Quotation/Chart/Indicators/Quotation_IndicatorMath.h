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
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <vector>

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
// value(max(0, d - n + 1)) .. value(d) for every d. The bars fall in blocks of n; a window
// spans at most two, so its extreme is the block's extreme from the window's start to the
// block's end against the next block's extreme from its start to the window's end. Two
// passes of one comparison each, whatever n is, and no branch on the data: the candidate
// queue this replaces cost four times the rescans of a 9-bar window.
template <class Better, class Get>
void windowExtreme(qsizetype count, qint64 n, Get value, float* dest)
{
    if (n < 1 || count <= 0) return;
    Better better;
    const auto pick = [&better](double a, double b) { return better(b, a) ? b : a; };
    thread_local std::vector<double> tail;
    if (qsizetype(tail.size()) < count) tail.resize(std::size_t(count));
    double* toBlockEnd = tail.data();
    qsizetype r = (count - 1) % n;   // position of bar i within its block
    for (qsizetype i = count - 1; i >= 0; --i) {
        const double v = value(i);
        toBlockEnd[i] = r == n - 1 || i == count - 1 ? v : pick(toBlockEnd[i + 1], v);
        r = r == 0 ? n - 1 : r - 1;
    }
    double fromBlockStart = 0;
    qsizetype p = 0;
    for (qsizetype d = 0; d < count; ++d) {
        const double v = value(d);
        fromBlockStart = p == 0 ? v : pick(fromBlockStart, v);
        p = p == n - 1 ? 0 : p + 1;
        dest[d] = static_cast<float>(d < n - 1 ? fromBlockStart : pick(toBlockEnd[d - n + 1], fromBlockStart));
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

// Exponential average seeded on the first bar: dst[0] = src[0], then
// dst[i] = dst[i - 1] + (src[i] - dst[i - 1]) * 2 / (n + 1), the factor in single precision.
void firstBarSeededAverage(const float* src, qsizetype count, qsizetype n, float* dst);

// Exponential average seeded on a mean: the values of src[0 .. seedEnd] are summed in
// single precision, dst[seedEnd] is that sum over divisor, and from seedEnd + 1 on
// dst[i] = dst[i - 1] + (src[i] - dst[i - 1]) * factor. The factor's type decides where
// the product is rounded: a float factor keeps it single, a double one takes it in double.
template <class Factor>
void meanSeededAverage(const float* src, qsizetype count, qsizetype seedEnd, qsizetype divisor, Factor factor,
                       float* dst)
{
    if (seedEnd < 0 || seedEnd >= count || divisor < 1)
        return;
    float sum = 0;
    for (qsizetype i = 0; i <= seedEnd; ++i)
        sum += src[i];
    float e = sum / float(divisor);
    dst[seedEnd] = e;
    for (qsizetype i = seedEnd + 1; i < count; ++i) {
        e = e + (src[i] - e) * factor;
        dst[i] = e;
    }
}

// Working array number slot (0..3) of count values, kept per thread between calls and
// holding whatever the last user left. Every paint recalculates its lines over all bars;
// fresh arrays of that size cost more in page faults than the arithmetic done in them.
float* scratch(int slot, qsizetype count);

// The highest (lowest) of src[from .. to], both included.
float highestOf(const float* src, qsizetype from, qsizetype to);
float lowestOf(const float* src, qsizetype from, qsizetype to);

// Where a window sum drops its oldest bar: after the bar's value is taken (the window of
// the value is bars d - n + 1 .. d and the sums were left holding n - 1 bars), or before
// it (the sums of the previous value held n bars).
enum class WindowOrder { ValueThenDrop, DropThenValue };

// Sums of K per-bar terms over a window of n bars, of type Sum (single precision for
// prices, whole numbers for counts). The terms of bars
// 1 .. n - 1 are summed first and value(n - 1, sums) is called with them; then for every
// bar d from n on, bar d's terms are added and value(d, sums) is called, the window's
// oldest bar being dropped in the given order. terms(i) may read bar i - 1.
template <class Sum, std::size_t K, class Terms, class Value>
void slidingWindowSums(qsizetype count, qsizetype n, WindowOrder order, Terms terms, Value value)
{
    if (n < 1 || n > count)
        return;
    std::array<Sum, K> sums{};
    auto add = [&sums](const std::array<Sum, K>& t) {
        for (std::size_t s = 0; s < K; ++s)
            sums[s] += t[s];
    };
    auto drop = [&sums](const std::array<Sum, K>& t) {
        for (std::size_t s = 0; s < K; ++s)
            sums[s] -= t[s];
    };
    for (qsizetype i = 1; i < n; ++i)
        add(terms(i));
    value(n - 1, sums);
    for (qsizetype d = n; d < count; ++d) {
        add(terms(d));
        if (order == WindowOrder::DropThenValue) {
            if (d > n)
                drop(terms(d - n));
            value(d, sums);
        } else {
            value(d, sums);
            drop(terms(d - n + 1));
        }
    }
}

// Whether v can take part in a range or a line: not NaN and not infinite.
inline bool usable(float v)
{
    return std::isfinite(v);
}

} // namespace Quotation_IndicatorMath

} // namespace qorv
