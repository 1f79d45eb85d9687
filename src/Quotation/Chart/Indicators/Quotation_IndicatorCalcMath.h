#pragma once
// Numeric routines the indicator calculations share: one routine per rule, over plain
// float arrays. Outputs are written only where a routine computes a value; the caller
// fills them (normally with zeros) first.
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <vector>

namespace qorv::Quotation_IndicatorMath {

// Moving average of prices: dst[d] for d from n - 1 is the mean of src[d - n + 1 .. d],
// from a running double sum that adds the entering value and drops the leaving one.
// Nothing with n <= 0 or fewer than n values.
void averageOfPrices(const float* src, qsizetype count, qsizetype n, float* dst);

// Moving average of a line that is valid from index first: dst[k] for k from first + n - 1
// is the mean of src[k - n + 1 .. k]; the running double sum walks down from the last bar.
// Nothing with n < 1 or when fewer than n values lie in first .. count - 1.
void averageOfLine(qsizetype first, qsizetype count, qsizetype n, const float* src, float* dst);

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

// The highest (lowest) value of src[i - n + 1 .. i] into dst[i] for every i from n - 1,
// in three comparisons a value whatever n is.
void windowHighest(const float* src, qsizetype count, qsizetype n, float* dst);
void windowLowest(const float* src, qsizetype count, qsizetype n, float* dst);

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

} // namespace qorv::Quotation_IndicatorMath
