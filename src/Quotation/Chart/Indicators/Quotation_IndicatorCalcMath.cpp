/*
 * Computes moving averages and sliding-window extremes over float columns, writing into buffers
 * the caller supplies. Bars before the first full window are left untouched, so the caller must
 * fill any warm-up values. The two windowed averages keep a running double sum and round to float
 * only on storing; the window extremes borrow per-thread scratch memory.
 */
#include "Quotation/Chart/Indicators/Quotation_IndicatorCalcMath.h"

namespace qorv::Quotation_IndicatorMath {

void averageOfPrices(const float* src, qsizetype count, qsizetype n, float* dst)
{
    if (n <= 0 || count < n)
        return;
    double sum = 0;
    for (qsizetype i = 0; i < n - 1; ++i)
        sum += src[i];
    for (qsizetype d = n - 1; d < count; ++d) {
        sum += src[d];
        dst[d] = float(sum / double(n));
        sum -= src[d - n + 1];
    }
}

// Slides from the newest bar back, an order that affects the rounding of the sum. src and dst must
// not overlap, since src[k] is read again after dst[k] is written.
void averageOfLine(qsizetype first, qsizetype count, qsizetype n, const float* src, float* dst)
{
    if (!src || !dst || n < 1 || first < 0 || count - first < n)
        return;
    double sum = 0;
    for (qsizetype i = count - n; i < count; ++i)
        sum += src[i];
    for (qsizetype k = count - 1; k >= first + n - 1; --k) {
        dst[k] = float(sum / double(n));
        // With first 2, count 6 and n 3, bars 5 and 4 are written; at 4 the next value would be
        // bar 1, before first, so the sum stays.
        if (k - n >= first) {
            sum -= src[k];
            sum += src[k - n];
        }
    }
}

void firstBarSeededAverage(const float* src, qsizetype count, qsizetype n, float* dst)
{
    if (count <= 0)
        return;
    // For n = 3 the factor is 0.5, so 10 then 12 gives 11.
    const float factor = 2.0f / float(n + 1);
    float e = src[0];
    dst[0] = e;
    for (qsizetype i = 1; i < count; ++i) {
        e = e + (src[i] - e) * factor;
        dst[i] = e;
    }
}

// Slots run from 0 to 3. Contents are left over from earlier use, and growing a slot invalidates
// its earlier pointers.
float* scratch(int slot, qsizetype count)
{
    thread_local std::array<std::vector<float>, 4> arrays;
    auto& a = arrays[std::size_t(slot)];
    if (qsizetype(a.size()) < count)
        a.resize(std::size_t(count));
    return a.data();
}

namespace {

// Blocks of n values: the running extreme from each block's start (forward) and to its
// end (backward); a window of n values spans at most two blocks, so its extreme is the
// backward extreme at its start against the forward extreme at its end.
template <class Better>
void windowExtreme(const float* src, qsizetype count, qsizetype n, float* dst, Better better)
{
    if (n < 1 || count < n)
        return;
    // Slot 3 is overwritten here, so src must not point into it.
    float* b = scratch(3, count);
    for (qsizetype i = count - 1; i >= 0; --i)
        b[i] = (i + 1) % n == 0 || i == count - 1 ? src[i] : better(b[i + 1], src[i]);
    float forward = src[0];
    for (qsizetype i = 0; i < count; ++i) {
        forward = i % n == 0 ? src[i] : better(forward, src[i]);
        // With n = 3 and i = 4, b[2] covers bar 2 and forward covers bars 3 and 4.
        if (i >= n - 1)
            dst[i] = better(b[i - n + 1], forward);
    }
}

} // namespace

void windowHighest(const float* src, qsizetype count, qsizetype n, float* dst)
{
    windowExtreme(src, count, n, dst, [](float a, float b) { return std::max(a, b); });
}

void windowLowest(const float* src, qsizetype count, qsizetype n, float* dst)
{
    windowExtreme(src, count, n, dst, [](float a, float b) { return std::min(a, b); });
}

// Both ends are inclusive, and src[from] is read even when to is smaller.
float highestOf(const float* src, qsizetype from, qsizetype to)
{
    float h = src[from];
    for (qsizetype i = from + 1; i <= to; ++i)
        h = std::max(h, src[i]);
    return h;
}

float lowestOf(const float* src, qsizetype from, qsizetype to)
{
    float l = src[from];
    for (qsizetype i = from + 1; i <= to; ++i)
        l = std::min(l, src[i]);
    return l;
}

} // namespace qorv::Quotation_IndicatorMath
