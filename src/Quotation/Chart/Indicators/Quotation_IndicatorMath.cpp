#include "Quotation/Chart/Indicators/Quotation_IndicatorMath.h"

#include <algorithm>

namespace qorv::Quotation_IndicatorMath {

void averageLine(qsizetype first, qsizetype count, qint64 n, const Quotation_IndicatorLine& source,
                 Quotation_IndicatorLine& dest)
{
    if (source.size() < count || dest.size() < count) return;
    movingAverage(first, count, n, Series{source.constData()}, dest.data());
}


void firstBarSeededAverage(const float* src, qsizetype count, qsizetype n, float* dst)
{
    if (count <= 0)
        return;
    const float factor = 2.0f / float(n + 1);
    float e = src[0];
    dst[0] = e;
    for (qsizetype i = 1; i < count; ++i) {
        e = e + (src[i] - e) * factor;
        dst[i] = e;
    }
}

float* scratch(int slot, qsizetype count)
{
    thread_local std::array<std::vector<float>, 4> arrays;
    auto& a = arrays[std::size_t(slot)];
    if (qsizetype(a.size()) < count)
        a.resize(std::size_t(count));
    return a.data();
}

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
