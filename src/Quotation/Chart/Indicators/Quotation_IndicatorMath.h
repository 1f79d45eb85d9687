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
#include <algorithm>
#include <array>
#include <cmath>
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

// The running mean of movingAverage, one bar at a time, for passes that compute several
// lines together. The sum is double; the newest value is added before the mean is taken
// and the oldest dropped after it, the order every average here has always used.
struct WindowMean {
    double n;
    double sum = 0;

    void add(double value) { sum += value; }
    // The sum of the window ending with newest, for a later division by n (divideSums);
    // oldest, its first value, then leaves it.
    double keep(double newest, double oldest)
    {
        sum += newest;
        const double window = sum;
        sum -= oldest;
        return window;
    }
    // The mean of the window ending with newest; oldest, its first value, then leaves it.
    float step(double newest, double oldest)
    {
        sum += newest;
        const float mean = static_cast<float>(sum / n);
        sum -= oldest;
        return mean;
    }
};

// A working array of count doubles (slot 0..3), kept per thread like scratch() below.
double* sumScratch(int slot, qsizetype count);

// dest[d] := sums[d] / n rounded to single precision, for d in from..count - 1: the means
// of window sums kept by WindowMean::keep.
inline void divideSums(qsizetype from, qsizetype count, const double* sums, double n, float* dest)
{
    for (qsizetype d = from; d < count; ++d) dest[d] = static_cast<float>(sums[d] / n);
}

// dest[d] := mean of value(d - n + 1) .. value(d) for d from first + n - 1 to count - 1,
// from a running double sum; other entries are untouched. Nothing happens when n < 1 or
// fewer than n values lie in first..count - 1. dest must hold count values.
template <class Get>
void movingAverage(qsizetype first, qsizetype count, qint64 n, Get value, float* dest)
{
    if (n < 1 || first < 0 || count - first < n) return;
    WindowMean mean{double(n)};
    for (qsizetype i = first; i < first + n - 1; ++i) mean.add(value(i));
    for (qsizetype d = first + n - 1; d < count; ++d) dest[d] = mean.step(value(d), value(d - n + 1));
}

// A moving average computed inside another pass over the bars: the caller hands it every
// bar's value in order and it writes dest[d] as movingAverage(first, count, n) would.
// Values it reads back (the oldest of a window) must still be in source.
struct MovingAverageLane {
    qsizetype first = 0;
    qsizetype n = 0;
    bool active = false;
    WindowMean mean{1};

    MovingAverageLane() = default;
    MovingAverageLane(qsizetype from, qsizetype count, qint64 period)
        : first(from), n(qsizetype(period)), active(period >= 1 && from >= 0 && count - from >= period),
          mean{double(period)}
    {
    }
    // Takes bar d of source (d ascending, every bar from first on).
    template <class T>
    void take(qsizetype d, const T* source, float* dest)
    {
        if (!active || d < first) return;
        if (d < first + n - 1) mean.add(double(source[d]));
        else dest[d] = mean.step(double(source[d]), double(source[d - n + 1]));
    }
    // As take, but keeps the window sums in sums for finish() to divide, several to an
    // instruction: for lines that nothing in the same pass reads, in passes that have
    // divisions of their own to wait on.
    template <class T>
    void keep(qsizetype d, const T* source, double* sums)
    {
        if (!active || d < first) return;
        if (d < first + n - 1) mean.add(double(source[d]));
        else sums[d] = mean.keep(double(source[d]), double(source[d - n + 1]));
    }
    void finish(qsizetype count, const double* sums, float* dest) const
    {
        if (active) divideSums(first + n - 1, count, sums, mean.n, dest);
    }
};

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

// visit(d, highest, lowest) for every d in order, highest being the largest of
// high(max(0, d - n + 1)) .. high(d) and lowest the smallest of the same bars of low. The
// bars fall in blocks of n; a window spans at most two, so its extreme is the extreme from
// the window's start to its block's end against the extreme from the next block's start
// to the window's end. Each block's extremes to its end are taken just before the block
// is visited, so one pass visits every bar with a few comparisons whatever n is, and the
// caller's own arithmetic runs in the same pass. Of equal values (+0 and -0) or values that
// do not compare (NaN) the one met first from the block's edge is kept.
template <class Visit>
void windowRange(qsizetype count, qint64 n, const float* high, const float* low, Visit visit)
{
    if (n < 1 || count <= 0) return;
    const auto higher = [](float a, float b) { return b > a ? b : a; };
    const auto lower = [](float a, float b) { return b < a ? b : a; };
    // The extremes to the block's end, of this block and the one before.
    thread_local std::vector<float> buffer;
    if (qsizetype(buffer.size()) < 4 * n) buffer.resize(std::size_t(4 * n));
    float* toEndHigh[2] = {buffer.data(), buffer.data() + n};
    float* toEndLow[2] = {buffer.data() + 2 * n, buffer.data() + 3 * n};
    float fromStartHigh = 0, fromStartLow = 0;
    int current = 0;
    for (qsizetype start = 0; start < count; start += n, current ^= 1) {
        const qsizetype end = std::min<qsizetype>(start + n, count);
        float* hi = toEndHigh[current];
        float* lo = toEndLow[current];
        hi[end - 1 - start] = high[end - 1];
        lo[end - 1 - start] = low[end - 1];
        for (qsizetype i = end - 2; i >= start; --i) {
            hi[i - start] = higher(hi[i - start + 1], high[i]);
            lo[i - start] = lower(lo[i - start + 1], low[i]);
        }
        const float* prevHi = toEndHigh[current ^ 1];
        const float* prevLo = toEndLow[current ^ 1];
        qsizetype d = start;
        fromStartHigh = high[d];
        fromStartLow = low[d];
        for (;;) {
            if (d < n - 1) {
                visit(d, fromStartHigh, fromStartLow);
            } else {
                // The window's first bar: in the block before, or this block's first bar.
                const qsizetype s = d - n + 1;
                const float toEndH = s < start ? prevHi[s - start + n] : hi[0];
                const float toEndL = s < start ? prevLo[s - start + n] : lo[0];
                visit(d, higher(toEndH, fromStartHigh), lower(toEndL, fromStartLow));
            }
            if (++d == end) break;
            fromStartHigh = higher(fromStartHigh, high[d]);
            fromStartLow = lower(fromStartLow, low[d]);
        }
    }
}

inline void windowHighest(qsizetype count, qint64 n, Series value, float* dest)
{
    windowRange(count, n, value.values, value.values, [dest](qsizetype d, float highest, float) { dest[d] = highest; });
}

inline void windowLowest(qsizetype count, qint64 n, Series value, float* dest)
{
    windowRange(count, n, value.values, value.values, [dest](qsizetype d, float, float lowest) { dest[d] = lowest; });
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

// Exponential average seeded on the first bar: e(0) = src[0], then
// e(i) = e(i - 1) + (src[i] - e(i - 1)) * 2 / (n + 1), the factor in single precision.
// One bar at a time, for passes that compute several lines together.
struct FirstBarSeededAverage {
    float factor = 0;
    float e = 0;

    FirstBarSeededAverage() = default;
    explicit FirstBarSeededAverage(qsizetype n) : factor(2.0f / float(n + 1)) {}
    float seed(float first) { return e = first; }
    float next(float value) { return e = e + (value - e) * factor; }
};

// The average above of one source for several periods: dst[l] gets period periods[l] over
// all count bars. The chains of up to four periods run side by side in one pass, each as
// it would alone.
void firstBarSeededAverages(const float* src, qsizetype count, const qsizetype* periods, float* const* dst,
                            qsizetype lines);

// Exponential average seeded on a mean: the values up to and including bar seedEnd are
// summed in single precision, the average at seedEnd is that sum over divisor, and from
// seedEnd + 1 on e(i) = e(i - 1) + (value(i) - e(i - 1)) * factor. The factor's type decides
// where the product is rounded: a float factor keeps it single, a double one takes it in
// double. One bar at a time; active is false when the seed bar is not among count bars.
template <class Factor>
struct MeanSeededAverage {
    qsizetype seedEnd;
    float divisor;
    Factor factor;
    bool active;
    float sum = 0;
    float e = 0;

    MeanSeededAverage(qsizetype count, qsizetype seedEndBar, qsizetype divisorCount, Factor f)
        : seedEnd(seedEndBar), divisor(float(divisorCount)), factor(f),
          active(seedEndBar >= 0 && seedEndBar < count && divisorCount >= 1)
    {
    }
    // Takes bar i's value (i ascending from 0); true once e holds the average at i.
    bool take(qsizetype i, float value)
    {
        if (i > seedEnd) {
            e = e + (value - e) * factor;
            return true;
        }
        sum += value;
        if (i < seedEnd)
            return false;
        e = sum / divisor;
        return true;
    }
};

// Working array number slot (0..5) of count values, kept per thread between calls and
// holding whatever the last user left. Every paint recalculates its lines over all bars;
// fresh arrays of that size cost more in page faults than the arithmetic done in them.
float* scratch(int slot, qsizetype count);

// The highest (lowest) of src[from .. to], both included.
inline float highestOf(const float* src, qsizetype from, qsizetype to)
{
    float h = src[from];
    for (qsizetype i = from + 1; i <= to; ++i)
        h = std::max(h, src[i]);
    return h;
}

inline float lowestOf(const float* src, qsizetype from, qsizetype to)
{
    float l = src[from];
    for (qsizetype i = from + 1; i <= to; ++i)
        l = std::min(l, src[i]);
    return l;
}

// Where a window sum drops its oldest bar: after the bar's value is taken (the window of
// the value is bars d - n + 1 .. d and the sums were left holding n - 1 bars), or before
// it (the sums of the previous value held n bars).
enum class WindowOrder { ValueThenDrop, DropThenValue };

// Sums of K per-bar terms over a window of n bars, of type Sum (single precision for
// prices, whole numbers for counts); terms[s][i] is term s of bar i, taken from bar 1 on.
// The terms of bars 1 .. n - 1 are summed first and value(n - 1, sums) is called with
// them; then for every bar d from n on, bar d's terms are added and value(d, sums) is
// called, the window's oldest bar being dropped in the given order. The terms come as
// arrays filled beforehand: a loop of their own fills them without a branch on the
// data, where choosing them inside the running sums mispredicts on every other bar.
template <class Sum, std::size_t K, class Value>
void slidingWindowSums(qsizetype count, qsizetype n, WindowOrder order, const std::array<const Sum*, K>& terms,
                       Value value)
{
    if (n < 1 || n > count)
        return;
    std::array<Sum, K> sums{};
    for (qsizetype i = 1; i < n; ++i)
        for (std::size_t s = 0; s < K; ++s)
            sums[s] += terms[s][i];
    value(n - 1, sums);
    for (qsizetype d = n; d < count; ++d) {
        for (std::size_t s = 0; s < K; ++s)
            sums[s] += terms[s][d];
        if (order == WindowOrder::DropThenValue) {
            if (d > n)
                for (std::size_t s = 0; s < K; ++s)
                    sums[s] -= terms[s][d - n];
            value(d, sums);
        } else {
            value(d, sums);
            for (std::size_t s = 0; s < K; ++s)
                sums[s] -= terms[s][d - n + 1];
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
