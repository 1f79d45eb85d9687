/*
 * Averages float lines and hands out reusable working memory for passes over the bars. One
 * averaging routine turns line objects into raw pointers for the shared running sum, with its own
 * loop for a line averaged onto itself. The other splits a list of periods into groups of up to
 * four and runs each group in one pass. The working arrays belong to the calling thread and keep
 * their contents between calls.
 */
#include "Quotation/Chart/Indicators/Quotation_IndicatorMath.h"

#include <algorithm>

namespace qorv::Quotation_IndicatorMath {

void averageLine(qsizetype first, qsizetype count, qint64 n, const Quotation_IndicatorLine& source,
                 Quotation_IndicatorLine& dest)
{
    if (source.size() < count || dest.size() < count) return;
    if (&source == &dest) {
        // In place each window reads the means already written over its values.
        if (n < 1 || first < 0 || count - first < n) return;
        float* line = dest.data();
        double sum = 0;
        for (qsizetype i = first; i < first + n - 1; ++i) sum += line[i];
        for (qsizetype d = first + n - 1; d < count; ++d) {
            sum += line[d];
            line[d] = static_cast<float>(sum / double(n));
            sum -= line[d - n + 1];
        }
        return;
    }
    movingAverage(first, count, n, Series{source.constData()}, dest.data());
}


namespace {

template <int K>
void firstBarSeededLanes(const float* src, qsizetype count, const qsizetype* periods, float* const* dst)
{
    std::array<FirstBarSeededAverage, K> lanes;
    std::array<float*, K> out;
    for (int l = 0; l < K; ++l) {
        lanes[l] = FirstBarSeededAverage(periods[l]);
        out[l] = dst[l];
        out[l][0] = lanes[l].seed(src[0]);
    }
    for (qsizetype i = 1; i < count; ++i) {
        const float v = src[i];
        for (int l = 0; l < K; ++l)
            out[l][i] = lanes[l].next(v);
    }
}

} // namespace

void firstBarSeededAverages(const float* src, qsizetype count, const qsizetype* periods, float* const* dst,
                            qsizetype lines)
{
    // Each lane seeds from src[0], so there must be at least one bar.
    if (count <= 0)
        return;
    // Six lines run as a group of four, then one of two.
    for (qsizetype g = 0; g < lines; g += 4) {
        switch (std::min<qsizetype>(4, lines - g)) {
        case 1: firstBarSeededLanes<1>(src, count, periods + g, dst + g); break;
        case 2: firstBarSeededLanes<2>(src, count, periods + g, dst + g); break;
        case 3: firstBarSeededLanes<3>(src, count, periods + g, dst + g); break;
        default: firstBarSeededLanes<4>(src, count, periods + g, dst + g); break;
        }
    }
}

namespace {

// Working arrays of one type, kept per thread.
template <class T, std::size_t Slots>
T* workingArray(int slot, qsizetype count)
{
    thread_local std::array<std::vector<T>, Slots> arrays;
    // A larger request may move the slot's array, so pointers from earlier calls for that slot
    // must not outlive it.
    auto& a = arrays[std::size_t(slot)];
    if (qsizetype(a.size()) < count)
        a.resize(std::size_t(count));
    return a.data();
}

} // namespace

double* sumScratch(int slot, qsizetype count)
{
    return workingArray<double, 4>(slot, count);
}

float* scratch(int slot, qsizetype count)
{
    return workingArray<float, 6>(slot, count);
}

} // namespace qorv::Quotation_IndicatorMath
