#include "Quotation/Chart/Indicators/Quotation_IndicatorCalc.h"

#include "Quotation/Chart/Indicators/Quotation_IndicatorMath.h"

#include <algorithm>
#include <cmath>

namespace qorv {

Quotation_BarArrays Quotation_BarArrays::fromRecords(const QList<Quotation_KLineData>& records)
{
    Quotation_BarArrays bars;
    const auto n = std::size_t(records.size());
    bars.open.resize(n);
    bars.high.resize(n);
    bars.low.resize(n);
    bars.close.resize(n);
    bars.volume.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& r = records[qsizetype(i)];
        bars.open[i] = r.openPrice;
        bars.high[i] = r.highPrice;
        bars.low[i] = r.lowPrice;
        bars.close[i] = r.closePrice;
        bars.volume[i] = r.totalAmount;
    }
    return bars;
}

namespace Quotation_IndicatorCalc {

namespace Math = Quotation_IndicatorMath;

namespace {

Quotation_IndicatorLines emptyLines(qsizetype count)
{
    return Quotation_IndicatorLines(count);
}

Quotation_IndicatorLines zeroLines(qsizetype count, qsizetype n)
{
    return Quotation_IndicatorLines(count, Quotation_IndicatorSeries(n, 0.0f));
}

} // namespace

Quotation_IndicatorLines expma(const Quotation_BarArrays& bars, const QList<int>& periods)
{
    const qsizetype n = bars.size();
    auto lines = zeroLines(periods.size(), n);
    for (qsizetype l = 0; l < periods.size(); ++l)
        Math::firstBarSeededAverage(bars.close.data(), n, periods[l], lines[l].data());
    return lines;
}

Quotation_IndicatorLines boll(const Quotation_BarArrays& bars, int n)
{
    const qsizetype count = bars.size();
    if (n <= 0 || count < n || count <= 2 * qsizetype(n) - 2)
        return emptyLines(3);
    auto lines = zeroLines(3, count);
    float* mid = lines[0].data();
    float* upper = lines[1].data();
    float* lower = lines[2].data();
    Math::movingAverage(0, count, n, Math::Series{bars.close.data()}, mid);
    const float* close = bars.close.data();
    // The deviation of each bar is measured from that bar's own average, not from the
    // average at the end of the window.
    auto square = [&](qsizetype k) {
        const float d = close[k] - mid[k];
        return d * d;
    };
    float sum = 0;
    for (qsizetype k = n - 1; k <= 2 * qsizetype(n) - 3; ++k)
        sum += square(k);
    for (qsizetype i = 2 * qsizetype(n) - 2; i < count; ++i) {
        sum += square(i);
        if (i > 2 * qsizetype(n) - 2)
            sum -= square(i - n);
        const float width = std::sqrt(sum / float(n)) * 1.805f;
        upper[i] = mid[i] + width;
        lower[i] = mid[i] - width;
    }
    return lines;
}

Quotation_IndicatorLines mike(const Quotation_BarArrays& bars, int n)
{
    const qsizetype count = bars.size();
    if (n <= 0 || count < n)
        return emptyLines(6);
    auto lines = zeroLines(6, count);
    // The extremes go to working arrays: the lines keep 0 before their first value.
    float* ll = Math::scratch(0, count);
    float* hh = Math::scratch(1, count);
    Math::windowLowest(count, n, Math::Series{bars.low.data()}, ll);
    Math::windowHighest(count, n, Math::Series{bars.high.data()}, hh);
    const float* close = bars.close.data();
    float* out[6];
    for (int l = 0; l < 6; ++l)
        out[l] = lines[l].data();
    for (qsizetype i = n - 1; i < count; ++i) {
        const float low = ll[i];
        const float high = hh[i];
        // The typical price of the whole period's range and this bar's close.
        const float typ = (low + (close[i] + high)) / 3.0f;
        out[0][i] = typ + (typ - low);
        out[1][i] = (high - low) + typ;
        out[2][i] = 2.0f * high - low;
        out[3][i] = typ - (high - typ);
        out[4][i] = typ - (high - low);
        out[5][i] = 2.0f * low - high;
    }
    return lines;
}

Quotation_IndicatorLines sar(const Quotation_BarArrays& bars, int n)
{
    const qsizetype count = bars.size();
    if (count == 0 || n < 3 || count < n)
        return {};
    auto lines = zeroLines(2, count);
    float* value = lines[0].data();
    float* marker = lines[1].data();
    const float* close = bars.close.data();
    const float* high = bars.high.data();
    const float* low = bars.low.data();

    const qsizetype k = n - 1;
    int sign;
    if (close[k] < close[k - 1])
        sign = close[k - 1] <= close[k - 2] ? SAR_DOWN : SAR_CDOWN;
    else if (close[k] > close[k - 1])
        sign = close[k - 1] >= close[k - 2] ? SAR_UP : SAR_CUP;
    else if (close[k - 1] < close[k - 2])
        sign = SAR_DOWN;
    else if (close[k - 1] > close[k - 2])
        sign = SAR_UP;
    else
        sign = SAR_CUP;
    auto rising = [](int s) { return s == SAR_UP || s == SAR_CUP; };
    value[k] = rising(sign) ? Math::lowestOf(low, 0, k) : Math::highestOf(high, 0, k);
    marker[k] = float(sign);

    // One factor for the whole pass, grown in single precision: ten steps of 0.02 stay
    // just under 0.2, so the factor goes one step further, to 0.22.
    float af = 0.02f;
    for (qsizetype i = n; i < count; ++i) {
        const float p = value[i - 1];
        const bool up = rising(sign);
        if (up ? close[i] < p : close[i] > p) {
            // The close crossed the SAR: it restarts at the other extreme of the period.
            value[i] = up ? Math::highestOf(high, i - n + 1, i) : Math::lowestOf(low, i - n + 1, i);
            sign = up ? SAR_CDOWN : SAR_CUP;
            af = 0.02f;
        } else {
            value[i] = p + af * ((up ? high[i - 1] : low[i - 1]) - p);
            sign = up ? SAR_UP : SAR_DOWN;
            if (af < 0.2f)
                af += 0.02f;
        }
        marker[i] = float(sign);
    }
    return lines;
}

Quotation_IndicatorLines bias(const Quotation_BarArrays& bars, const QList<int>& periods)
{
    const qsizetype count = bars.size();
    Quotation_IndicatorLines lines = emptyLines(periods.size());
    const float* close = bars.close.data();
    for (qsizetype l = 0; l < periods.size(); ++l) {
        const int n = periods[l];
        if (n < 1 || n > count)
            continue;
        lines[l] = Quotation_IndicatorSeries(count, 0.0f);
        float* line = lines[l].data();
        Math::movingAverage(0, count, n, Math::Series{close}, line);
        // A zero average gives a value that is not a number; the pane leaves it out.
        for (qsizetype k = n - 1; k < count; ++k)
            line[k] = (close[k] - line[k]) / line[k] * 100.0f;
    }
    return lines;
}

Quotation_IndicatorLines dma(const Quotation_BarArrays& bars, int n1, int n2)
{
    const qsizetype count = bars.size();
    if (count == 0 || n1 < 1 || n2 < 1 || count < std::max(n1, n2))
        return emptyLines(2);
    auto lines = zeroLines(2, count);
    float* dmaLine = lines[0].data();
    float* ama = lines[1].data();
    Math::movingAverage(0, count, n1, Math::Series{bars.close.data()}, dmaLine);
    Math::movingAverage(0, count, n2, Math::Series{bars.close.data()}, ama);
    for (qsizetype k = n2 - 1; k < count; ++k)
        dmaLine[k] -= ama[k];
    // Before their first values the lines keep the two averages, which the title shows.
    Math::movingAverage(n2 - 1, count, n1, Math::Series{dmaLine}, ama);
    return lines;
}

Quotation_IndicatorLines trix(const Quotation_BarArrays& bars, int p, int m)
{
    const qsizetype count = bars.size();
    if (count == 0)
        return emptyLines(2);
    auto lines = zeroLines(2, count);
    float* a = lines[0].data();
    float* b = lines[1].data();
    Math::firstBarSeededAverage(bars.close.data(), count, p, a);
    Math::movingAverage(p - 1, count, p, Math::Series{a}, b);
    Math::movingAverage(2 * qsizetype(p) - 2, count, p, Math::Series{b}, a);
    Math::movingAverage(3 * qsizetype(p) - 3, count, m, Math::Series{a}, b);
    return lines;
}

Quotation_IndicatorLines macd(const Quotation_BarArrays& bars, int s, int l, int g)
{
    const qsizetype count = bars.size();
    if (count == 0 || s < 1 || l < 1 || g < 1 || s > count || l > count || g > count)
        return emptyLines(3);
    auto lines = zeroLines(3, count);
    float* dif = lines[0].data();
    float* dea = lines[1].data();
    float* bar = lines[2].data();
    // Both averages are written from their seeds on, before DIF reads them.
    float* shortAverage = Math::scratch(0, count);
    float* longAverage = Math::scratch(1, count);
    Math::meanSeededAverage(bars.close.data(), count, s - 1, s, 2.0f / float(s + 1), shortAverage);
    Math::meanSeededAverage(bars.close.data(), count, l - 1, l, 2.0f / float(l + 1), longAverage);
    for (qsizetype i = std::max<qsizetype>(s - 1, l); i < count; ++i)
        dif[i] = shortAverage[i] - longAverage[i];
    // The signal's factor is the fixed 0.2 with its product in double, whatever G is.
    Math::meanSeededAverage(dif, count, qsizetype(l) + g - 1, g, 0.2, dea);
    for (qsizetype i = 0; i < count; ++i)
        bar[i] = dif[i] - dea[i];
    return lines;
}

Quotation_IndicatorLines kdj(const Quotation_BarArrays& bars, int n, int m1, int m2)
{
    const qsizetype count = bars.size();
    if (count == 0 || n < 1 || n > count)
        return emptyLines(3);
    if (m1 < 1)
        m1 = 3;
    if (m2 < 1)
        m2 = 3;
    auto lines = zeroLines(3, count);
    float* k = lines[0].data();
    float* d = lines[1].data();
    float* j = lines[2].data();
    float* hhv = Math::scratch(0, count);
    float* llv = Math::scratch(1, count);
    Math::windowHighest(count, n, Math::Series{bars.high.data()}, hhv);
    Math::windowLowest(count, n, Math::Series{bars.low.data()}, llv);
    const float* close = bars.close.data();
    const qsizetype first = n - 1;
    float rsv = hhv[std::size_t(first)] <= llv[std::size_t(first)]
        ? 50.0f
        : (close[first] - llv[std::size_t(first)]) / (hhv[std::size_t(first)] - llv[std::size_t(first)]) * 100.0f;
    k[first] = d[first] = j[first] = rsv;
    // A flat window holds the most recent RSV (or the seed), so the lines keep easing
    // towards the last position the prices had in their range.
    for (qsizetype i = n; i < count; ++i) {
        const float high = hhv[std::size_t(i)];
        const float low = llv[std::size_t(i)];
        if (high > low)
            rsv = (close[i] - low) / (high - low) * 100.0f;
        k[i] = rsv / float(m1) + k[i - 1] * float(m1 - 1) / float(m1);
        d[i] = k[i] / float(m2) + d[i - 1] * float(m2 - 1) / float(m2);
        j[i] = 3.0f * k[i] - 2.0f * d[i];
    }
    return lines;
}

Quotation_IndicatorLines rsi(const Quotation_BarArrays& bars, const QList<int>& periods)
{
    const qsizetype count = bars.size();
    auto lines = zeroLines(periods.size(), count);
    const float* close = bars.close.data();
    // Rises in the first sum, falls (as positive amounts) in the second.
    auto terms = [close](qsizetype i) {
        const float change = close[i] - close[i - 1];
        return change > 0 ? std::array<float, 2>{change, 0.0f} : std::array<float, 2>{0.0f, -change};
    };
    for (qsizetype l = 0; l < periods.size(); ++l) {
        const qsizetype n = periods[l];
        float* line = lines[l].data();
        // The first value rests on n - 1 changes and falls back to 50 when they are all
        // flat; later values cover n changes and hold the previous value.
        Math::slidingWindowSums<float, 2>(count, n, Math::WindowOrder::DropThenValue, terms,
                                   [line, n](qsizetype e, const std::array<float, 2>& s) {
                                       const float total = s[0] + s[1];
                                       if (total != 0)
                                           line[e] = s[0] / total * 100.0f;
                                       else
                                           line[e] = e == n - 1 ? 50.0f : line[e - 1];
                                   });
    }
    return lines;
}

Quotation_IndicatorLines williams(const Quotation_BarArrays& bars, const QList<int>& periods)
{
    const qsizetype count = bars.size();
    auto lines = zeroLines(periods.size(), count);
    float* hhv = Math::scratch(0, count);
    float* llv = Math::scratch(1, count);
    const float* close = bars.close.data();
    for (qsizetype l = 0; l < periods.size(); ++l) {
        const qsizetype n = periods[l];
        if (n < 1 || n > count)
            continue;
        float* line = lines[l].data();
        Math::windowHighest(count, n, Math::Series{bars.high.data()}, hhv);
        Math::windowLowest(count, n, Math::Series{bars.low.data()}, llv);
        for (qsizetype i = n - 1; i < count; ++i) {
            const float range = hhv[std::size_t(i)] - llv[std::size_t(i)];
            if (range != 0)
                line[i] = (hhv[std::size_t(i)] - close[i]) / range * -100.0f;
            else
                line[i] = i == n - 1 ? -50.0f : line[i - 1];
        }
    }
    return lines;
}

Quotation_IndicatorLines cci(const Quotation_BarArrays& bars, int n)
{
    const qsizetype count = bars.size();
    if (count == 0 || n < 2 || n > count)
        return emptyLines(2);
    auto lines = zeroLines(2, count);
    float* line = lines[0].data();
    float* average = lines[1].data();
    float* tp = Math::scratch(0, count);
    for (qsizetype i = 0; i < count; ++i)
        tp[i] = (bars.high[std::size_t(i)] + bars.low[std::size_t(i)] + bars.close[std::size_t(i)]) / 3.0f;
    double sum = 0;
    for (qsizetype j = 0; j < count; ++j) {
        sum += tp[j];
        if (j >= n)
            sum -= tp[j - n];
        if (j < n - 1)
            continue;
        const float ma = float(sum / double(n));
        average[j] = ma;
        double deviation = 0;
        for (qsizetype i = j - n + 1; i <= j; ++i)
            deviation += std::fabs(tp[i] - ma);
        if (deviation == 0)
            line[j] = j == n - 1 ? 0.0f : line[j - 1];
        else
            line[j] = float(double(tp[j] - ma) / (deviation * 0.015 / double(n)));
    }
    return lines;
}

Quotation_IndicatorLines roc(const Quotation_BarArrays& bars, int n, int m)
{
    const qsizetype count = bars.size();
    if (count == 0 || n < 1 || n > count)
        return emptyLines(2);
    auto lines = zeroLines(2, count);
    float* line = lines[0].data();
    const float* close = bars.close.data();
    // A zero close to compare with repeats the previous rate.
    for (qsizetype l = n; l < count; ++l)
        line[l] = close[l - n] != 0 ? (close[l] / close[l - n] - 1.0f) * 100.0f : line[l - 1];
    // The average starts over the warm-up zeros, as the pane has always shown it.
    Math::movingAverage(1, count, m, Math::Series{line}, lines[1].data());
    return lines;
}

Quotation_IndicatorLines psy(const Quotation_BarArrays& bars, const QList<int>& periods)
{
    const qsizetype count = bars.size();
    auto lines = zeroLines(periods.size(), count);
    const float* close = bars.close.data();
    auto rise = [close](qsizetype i) { return std::array<qint64, 1>{close[i] > close[i - 1] ? 1 : 0}; };
    for (qsizetype l = 0; l < periods.size(); ++l) {
        const qsizetype n = periods[l];
        float* line = lines[l].data();
        Math::slidingWindowSums<qint64, 1>(count, n, Math::WindowOrder::ValueThenDrop, rise,
                                   [line, n](qsizetype j, const std::array<qint64, 1>& ups) {
                                       if (j >= n)
                                           line[j] = float(double(ups[0]) / double(n) * 100.0);
                                   });
    }
    return lines;
}

Quotation_IndicatorLines obv(const Quotation_BarArrays& bars, int m)
{
    const qsizetype count = bars.size();
    auto lines = zeroLines(2, count);
    float* line = lines[0].data();
    const float* close = bars.close.data();
    const qint64* volume = bars.volume.data();
    // Volumes count in whole thousands: a bar under 1000 moves the balance by nothing.
    for (qsizetype i = 1; i < count; ++i) {
        const float step = float(volume[i] / 1000);
        if (close[i] > close[i - 1])
            line[i] = line[i - 1] + step;
        else if (close[i] < close[i - 1])
            line[i] = line[i - 1] - step;
        else
            line[i] = line[i - 1];
    }
    Math::movingAverage(1, count, m, Math::Series{line}, lines[1].data());
    return lines;
}

Quotation_IndicatorLines vr(const Quotation_BarArrays& bars, int n, int m)
{
    const qsizetype count = bars.size();
    auto lines = zeroLines(2, count);
    if (n < 1 || count < n)
        return lines;
    float* line = lines[0].data();
    const float* close = bars.close.data();
    const qint64* volume = bars.volume.data();
    if (n >= 2)
        line[n - 2] = 100.0f;
    // Volumes of rising, falling and flat bars.
    auto terms = [close, volume](qsizetype i) {
        std::array<float, 3> t{};
        t[close[i] > close[i - 1] ? 0 : close[i] < close[i - 1] ? 1 : 2] = float(volume[i]);
        return t;
    };
    Math::slidingWindowSums<float, 3>(count, n, Math::WindowOrder::ValueThenDrop, terms,
                               [line](qsizetype u, const std::array<float, 3>& s) {
                                   const float down = s[1] + s[2] / 2.0f;
                                   if (down != 0)
                                       line[u] = (s[0] + s[2] / 2.0f) / down * 100.0f;
                                   else  // a window without falls holds the value before it, 100 at first
                                       line[u] = u == 0 ? 100.0f : line[u - 1];
                               });
    Math::movingAverage(n, count, m, Math::Series{line}, lines[1].data());
    return lines;
}

Quotation_IndicatorLines wvad(const Quotation_BarArrays& bars, int n)
{
    const qsizetype count = bars.size();
    if (n < 1 || count < n)
        return emptyLines(1);
    auto lines = zeroLines(1, count);
    float* line = lines[0].data();
    float* weight = Math::scratch(0, count);
    for (qsizetype i = 0; i < count; ++i) {
        const std::size_t u = std::size_t(i);
        const float range = bars.high[u] - bars.low[u];
        // A bar without range adds its volume whatever its direction.
        weight[u] = range > 0 ? (bars.close[u] - bars.open[u]) / range * float(bars.volume[u]) / 1000.0f
                              : float(bars.volume[u] / 1000);
    }
    std::copy(weight, weight + count, line);
    Math::movingAverage(0, count, n, Math::Series{weight}, line);
    for (qsizetype i = 0; i < count; ++i)
        line[i] *= float(n);
    return lines;
}

Quotation_IndicatorLines emv(const Quotation_BarArrays& bars, int n, int m)
{
    const qsizetype count = bars.size();
    auto lines = zeroLines(2, count);
    if (n < 0 || count <= n)
        return lines;
    float* line = lines[0].data();
    const float* high = bars.high.data();
    const float* low = bars.low.data();
    const qint64* volume = bars.volume.data();
    // The volume only decides whether a bar counts; it does not scale the move.
    for (qsizetype l = n; l < count; ++l)
        line[l] = volume[l] >= 1 ? ((high[l] + low[l]) - (high[l - n] + low[l - n])) * 0.5f * (high[l] - low[l]) : 0.0f;
    if (m >= 1 && count >= m)
        Math::movingAverage(n, count, m, Math::Series{line}, lines[1].data());
    return lines;
}

Quotation_IndicatorLines asi(const Quotation_BarArrays& bars)
{
    const qsizetype count = bars.size();
    auto lines = zeroLines(1, count);
    float* line = lines[0].data();
    // A bar whose K is 0 adds the last swing again.
    double swing = 0;
    for (qsizetype i = 1; i < count; ++i) {
        const std::size_t u = std::size_t(i);
        const float h = bars.high[u], l = bars.low[u], o = bars.open[u], c = bars.close[u];
        const float c1 = bars.close[u - 1], o1 = bars.open[u - 1], l1 = bars.low[u - 1];
        const float a = std::fabs(h - c1);
        const float b = std::fabs(l - c1);
        const float e = std::fabs(h - l1);
        const float d = std::fabs(c1 - o1);
        const float k = std::max(a, b);
        float r;
        if (e >= a && e >= b)
            r = e + d / 4.0f;
        else if (b >= e && b >= a)
            r = b + a / 2.0f + d / 4.0f;
        else
            r = a + b / 2.0f + d / 4.0f;
        const float x = (c - o) / 2.0f + (c - c1) + (c1 - o1);
        if (k != 0)
            swing = double(k) * (double(x) * 50.0 / double(r)) / 3.0;
        line[i] = float(double(line[i - 1]) + swing);
    }
    return lines;
}

Quotation_IndicatorLines brar(const Quotation_BarArrays& bars, int n)
{
    const qsizetype count = bars.size();
    auto lines = zeroLines(2, count);
    float* ar = lines[0].data();
    float* br = lines[1].data();
    const float* open = bars.open.data();
    const float* high = bars.high.data();
    const float* low = bars.low.data();
    const float* close = bars.close.data();
    // AR: high over open against open over low; BR: the reach above and below the close before.
    auto terms = [=](qsizetype i) {
        return std::array<float, 4>{high[i] - open[i], open[i] - low[i], std::max(0.0f, high[i] - close[i - 1]),
                                    std::max(0.0f, close[i - 1] - low[i])};
    };
    Math::slidingWindowSums<float, 4>(count, n, Math::WindowOrder::ValueThenDrop, terms,
                               [ar, br, n](qsizetype d, const std::array<float, 4>& s) {
                                   if (d < n)
                                       return;
                                   ar[d] = s[1] != 0 ? s[0] / s[1] * 100.0f : ar[d - 1];
                                   br[d] = s[3] != 0 ? s[2] / s[3] * 100.0f : br[d - 1];
                               });
    return lines;
}

Quotation_IndicatorLines cr(const Quotation_BarArrays& bars, int n, int m1, int m2, int m3)
{
    const qsizetype count = bars.size();
    auto lines = zeroLines(4, count);
    float* line = lines[0].data();
    const float* high = bars.high.data();
    const float* low = bars.low.data();
    // Reach above and below the previous bar's middle price.
    auto terms = [=](qsizetype i) {
        const float mid = (high[i - 1] + low[i - 1]) * 0.5f;
        return std::array<float, 2>{std::max(0.0f, high[i] - mid), std::max(0.0f, mid - low[i])};
    };
    Math::slidingWindowSums<float, 2>(count, n, Math::WindowOrder::ValueThenDrop, terms,
                               [line, n](qsizetype d, const std::array<float, 2>& s) {
                                   if (d >= n)
                                       line[d] = s[1] != 0 ? s[0] / s[1] * 100.0f : line[d - 1];
                               });
    const int periods[] = {m1, m2, m3};
    for (std::size_t a = 0; a < 3; ++a)
        Math::movingAverage(n, count, periods[a], Math::Series{line}, lines[qsizetype(a) + 1].data());
    return lines;
}

Quotation_IndicatorLines dmi(const Quotation_BarArrays& bars, int n, int m, int k)
{
    const qsizetype count = bars.size();
    auto lines = zeroLines(5, count);
    if (n < 1 || count < n)
        return lines;
    float* plus = lines[0].data();
    float* minus = lines[1].data();
    float* adx = lines[2].data();
    float* adxr = lines[3].data();
    float* dx = lines[4].data();
    const float* high = bars.high.data();
    const float* low = bars.low.data();
    const float* close = bars.close.data();
    // True range, then the up and down moves; equal moves count for neither side.
    auto terms = [=](qsizetype j) {
        const float tr = std::max({std::fabs(high[j] - low[j]), std::fabs(high[j] - close[j - 1]),
                                   std::fabs(low[j] - close[j - 1])});
        float up = high[j] - high[j - 1];
        float down = low[j - 1] - low[j];
        if (!(up > 0))
            up = 0;
        if (!(down > 0))
            down = 0;
        return std::array<float, 3>{tr, up > down ? up : 0.0f, down > up ? down : 0.0f};
    };
    Math::slidingWindowSums<float, 3>(count, n, Math::WindowOrder::ValueThenDrop, terms,
                               [=](qsizetype v, const std::array<float, 3>& s) {
                                   if (v < n)
                                       return;
                                   plus[v] = s[0] != 0 ? s[1] / s[0] * 100.0f : plus[v - 1];
                                   minus[v] = s[0] != 0 ? s[2] / s[0] * 100.0f : minus[v - 1];
                                   const double p = plus[v];
                                   const double q = minus[v];
                                   dx[v] = p + q == 0 ? 0.0f : float(std::fabs(p - q) / std::fabs(p + q) * 100.0);
                               });
    Math::movingAverage(n, count, m, Math::Series{dx}, adx);
    const qsizetype firstAdxr = qsizetype(n) + m + k - 1;
    if (k >= 0 && firstAdxr < count)
        for (qsizetype j = firstAdxr; j < count; ++j)
            adxr[j] = (adx[j] + adx[j - k]) / 2.0f;
    return lines;
}

} // namespace Quotation_IndicatorCalc

} // namespace qorv
