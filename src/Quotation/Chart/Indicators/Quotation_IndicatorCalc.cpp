#include "Quotation/Chart/Indicators/Quotation_IndicatorCalc.h"

#include "Quotation/Chart/Indicators/Quotation_IndicatorMath.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qorv {

Quotation_BarArrays Quotation_BarArrays::fromRecords(const QList<Quotation_KLineData>& records)
{
    Quotation_BarArrays bars;
    bars.assign(records);
    return bars;
}

void Quotation_BarArrays::assign(const QList<Quotation_KLineData>& records)
{
    const auto n = std::size_t(records.size());
    open.resize(n);
    high.resize(n);
    low.resize(n);
    close.resize(n);
    volume.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& r = records[qsizetype(i)];
        open[i] = r.openPrice;
        high[i] = r.highPrice;
        low[i] = r.lowPrice;
        close[i] = r.closePrice;
        volume[i] = r.totalAmount;
    }
}

namespace Quotation_IndicatorCalc {

namespace Math = Quotation_IndicatorMath;

namespace {

Quotation_IndicatorLines emptyLines(qsizetype count)
{
    return Quotation_IndicatorLines(count);
}

// count lines of n zeros, in the buffers of recycled where a line is its own and large
// enough. Each line has a buffer of its own: copies of one line would share it, and the
// first write to each copy would copy the whole line again.
Quotation_IndicatorLines zeroLines(Quotation_IndicatorLines&& recycled, qsizetype count, qsizetype n)
{
    Quotation_IndicatorLines lines = std::move(recycled);
    lines.resize(count);
    for (Quotation_IndicatorSeries& line : lines)
        line.fill(0.0f, n);
    return lines;
}

// a when pick holds, else b, chosen on the bits: a compiler may turn a choice between
// floats into a branch, which mispredicts on every other bar of a price series.
inline float select(bool pick, float a, float b)
{
    const std::uint32_t mask = 0u - std::uint32_t(pick);
    return std::bit_cast<float>((std::bit_cast<std::uint32_t>(a) & mask) | (std::bit_cast<std::uint32_t>(b) & ~mask));
}

// The rise and the fall (as a positive amount) of each close from the one before, from
// bar 1 on.
void closeChanges(const Quotation_BarArrays& bars, float* rise, float* fall)
{
    const float* close = bars.close.data();
    for (qsizetype i = 1; i < bars.size(); ++i) {
        const float change = close[i] - close[i - 1];
        rise[i] = select(change > 0, change, 0.0f);
        fall[i] = select(change > 0, 0.0f, -change);
    }
}

// upper[i], lower[i] := mid[i] +- sqrt(sums[i] / n) * 1.805 for i in from..count - 1. The
// square roots go four to an instruction where the processor has one: a compiler keeps a
// loop of std::sqrt one at a time, as each might have to set errno. The results are the
// same either way, every step being rounded once in single precision.
void bandEdges(qsizetype from, qsizetype count, const float* sums, float n, const float* mid, float* upper,
               float* lower)
{
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128 period = _mm_set1_ps(n), factor = _mm_set1_ps(1.805f);
    for (; i + 4 <= count; i += 4) {
        const __m128 width = _mm_mul_ps(_mm_sqrt_ps(_mm_div_ps(_mm_loadu_ps(sums + i), period)), factor);
        const __m128 middle = _mm_loadu_ps(mid + i);
        _mm_storeu_ps(upper + i, _mm_add_ps(middle, width));
        _mm_storeu_ps(lower + i, _mm_sub_ps(middle, width));
    }
#endif
    for (; i < count; ++i) {
        const float width = std::sqrt(sums[i] / n) * 1.805f;
        upper[i] = mid[i] + width;
        lower[i] = mid[i] - width;
    }
}

// The true range and the up and down moves of every bar from 1 on; equal moves count for
// neither side. The arrays are declared apart from one another, so the loop runs several
// bars to an instruction without a branch.
void directionalMoves(qsizetype count, const float* __restrict high, const float* __restrict low,
                      const float* __restrict close, float* __restrict tr, float* __restrict upMove,
                      float* __restrict downMove)
{
    for (qsizetype j = 1; j < count; ++j) {
        const float range = std::fabs(high[j] - low[j]);
        const float upGap = std::fabs(high[j] - close[j - 1]);
        const float downGap = std::fabs(low[j] - close[j - 1]);
        const float wider = range < upGap ? upGap : range;
        tr[j] = wider < downGap ? downGap : wider;
        const float rise = high[j] - high[j - 1];
        const float drop = low[j - 1] - low[j];
        const float up = rise > 0 ? rise : 0.0f;
        const float down = drop > 0 ? drop : 0.0f;
        upMove[j] = up > down ? up : 0.0f;
        downMove[j] = down > up ? down : 0.0f;
    }
}

// rate[l] := (close[l] / close[l - n] - 1) * 100 for l in n..count - 1, whatever the close
// before (a 0 gives a value the caller replaces).
void changeRates(qsizetype n, qsizetype count, const float* __restrict close, float* __restrict rate)
{
    for (qsizetype l = n; l < count; ++l)
        rate[l] = (close[l] / close[l - n] - 1.0f) * 100.0f;
}

// dx[v] := |p - q| / |p + q| * 100 in double, 0 where p + q is 0, for v in from..count - 1,
// p and q being plus[v] and minus[v]. Two bars to an instruction where the processor has
// them; a compiler keeps the loop to one bar at a time because of the choice.
void directionalIndex(qsizetype from, qsizetype count, const float* plus, const float* minus, float* dx)
{
    qsizetype v = from;
#if defined(__SSE2__)
    const __m128d sign = _mm_set1_pd(-0.0), hundred = _mm_set1_pd(100.0), zero = _mm_setzero_pd();
    for (; v + 2 <= count; v += 2) {
        const __m128d p = _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(plus + v))));
        const __m128d q = _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(minus + v))));
        const __m128d sum = _mm_add_pd(p, q);
        const __m128d ratio =
            _mm_mul_pd(_mm_div_pd(_mm_andnot_pd(sign, _mm_sub_pd(p, q)), _mm_andnot_pd(sign, sum)), hundred);
        const __m128d chosen = _mm_andnot_pd(_mm_cmpeq_pd(sum, zero), ratio);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dx + v), _mm_castps_si128(_mm_cvtpd_ps(chosen)));
    }
#endif
    for (; v < count; ++v) {
        const double p = plus[v];
        const double q = minus[v];
        dx[v] = p + q == 0 ? 0.0f : float(std::fabs(p - q) / std::fabs(p + q) * 100.0);
    }
}

} // namespace

Quotation_IndicatorLines expma(const Quotation_BarArrays& bars, const QList<int>& periods,
                               Quotation_IndicatorLines recycled)
{
    const qsizetype n = bars.size();
    auto lines = zeroLines(std::move(recycled), periods.size(), n);
    std::vector<qsizetype> p(periods.begin(), periods.end());
    std::vector<float*> dst;
    for (auto& line : lines)
        dst.push_back(line.data());
    Math::firstBarSeededAverages(bars.close.data(), n, p.data(), dst.data(), qsizetype(p.size()));
    return lines;
}

Quotation_IndicatorLines boll(const Quotation_BarArrays& bars, int n, Quotation_IndicatorLines recycled)
{
    const qsizetype count = bars.size();
    if (n <= 0 || count < n || count <= 2 * qsizetype(n) - 2)
        return emptyLines(3);
    auto lines = zeroLines(std::move(recycled), 3, count);
    float* mid = lines[0].data();
    float* upper = lines[1].data();
    float* lower = lines[2].data();
    const float* close = bars.close.data();
    // The deviation of each bar is measured from that bar's own average, not from the
    // average at the end of the window. The average and the deviations run in one pass:
    // each bar's deviation needs only averages already taken.
    auto square = [&](qsizetype k) {
        const float d = close[k] - mid[k];
        return d * d;
    };
    // The band's widths come after, in a loop of their own that takes several square
    // roots to an instruction.
    const qsizetype first = qsizetype(n) - 1, full = 2 * qsizetype(n) - 2;
    float* sums = Math::scratch(0, count);
    Math::WindowMean mean{double(n)};
    for (qsizetype i = 0; i < first; ++i)
        mean.add(close[i]);
    float sum = 0;
    for (qsizetype i = first; i < full; ++i) {
        mid[i] = mean.step(close[i], close[i - n + 1]);
        sum += square(i);
    }
    for (qsizetype i = full; i < count; ++i) {
        mid[i] = mean.step(close[i], close[i - n + 1]);
        sum += square(i);
        if (i > full)
            sum -= square(i - n);
        sums[i] = sum;
    }
    bandEdges(full, count, sums, float(n), mid, upper, lower);
    return lines;
}

Quotation_IndicatorLines mike(const Quotation_BarArrays& bars, int n, Quotation_IndicatorLines recycled)
{
    const qsizetype count = bars.size();
    if (n <= 0 || count < n)
        return emptyLines(6);
    auto lines = zeroLines(std::move(recycled), 6, count);
    const float* close = bars.close.data();
    float* out[6];
    for (int l = 0; l < 6; ++l)
        out[l] = lines[l].data();
    Math::windowRange(count, n, bars.high.data(), bars.low.data(),
                      [close, out, n](qsizetype i, float high, float low) {
                          if (i < n - 1)
                              return;
                          // The typical price of the whole period's range and this bar's close.
                          const float typ = (low + (close[i] + high)) / 3.0f;
                          out[0][i] = typ + (typ - low);
                          out[1][i] = (high - low) + typ;
                          out[2][i] = 2.0f * high - low;
                          out[3][i] = typ - (high - typ);
                          out[4][i] = typ - (high - low);
                          out[5][i] = 2.0f * low - high;
                      });
    return lines;
}

Quotation_IndicatorLines sar(const Quotation_BarArrays& bars, int n, Quotation_IndicatorLines recycled)
{
    const qsizetype count = bars.size();
    if (count == 0 || n < 3 || count < n)
        return {};
    auto lines = zeroLines(std::move(recycled), 2, count);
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
    bool up = sign == SAR_UP || sign == SAR_CUP;
    float p = up ? Math::lowestOf(low, 0, k) : Math::highestOf(high, 0, k);
    value[k] = p;
    marker[k] = float(sign);

    // One factor for the whole pass, grown in single precision: ten steps of 0.02 stay
    // just under 0.2, so the factor goes one step further, to 0.22. The last value and the
    // direction are carried in registers, not read back from the lines.
    float af = 0.02f;
    for (qsizetype i = n; i < count; ++i) {
        if (up ? close[i] < p : close[i] > p) {
            // The close crossed the SAR: it restarts at the other extreme of the period.
            p = up ? Math::highestOf(high, i - n + 1, i) : Math::lowestOf(low, i - n + 1, i);
            marker[i] = float(up ? SAR_CDOWN : SAR_CUP);
            up = !up;
            af = 0.02f;
        } else {
            p = p + af * ((up ? high[i - 1] : low[i - 1]) - p);
            marker[i] = float(up ? SAR_UP : SAR_DOWN);
            if (af < 0.2f)
                af += 0.02f;
        }
        value[i] = p;
    }
    return lines;
}

Quotation_IndicatorLines bias(const Quotation_BarArrays& bars, const QList<int>& periods,
                              Quotation_IndicatorLines recycled)
{
    const qsizetype count = bars.size();
    Quotation_IndicatorLines lines = std::move(recycled);
    lines.resize(periods.size());
    const float* close = bars.close.data();
    // The averages of two periods at a time run side by side in one pass: the first divides
    // as it goes, which the running sums hide, the second's divisions come after, several to
    // an instruction. The ratios come last, in a loop of their own.
    Math::MovingAverageLane pair[2];
    float* out[2] = {};
    int used = 0;
    double* sums = Math::sumScratch(1, count);
    auto flush = [&] {
        if (used == 0)
            return;
        // Local copies: their sums stay in registers through the pass.
        Math::MovingAverageLane first = pair[0], second = used == 2 ? pair[1] : Math::MovingAverageLane();
        float* line = out[0];
        for (qsizetype d = 0; d < count; ++d) {
            first.take(d, close, line);
            second.keep(d, close, sums);
        }
        second.finish(count, sums, out[1]);
        for (int p = 0; p < used; ++p) {
            float* line = out[p];
            // A zero average gives a value that is not a number; the pane leaves it out.
            for (qsizetype k = pair[p].n - 1; k < count; ++k)
                line[k] = (close[k] - line[k]) / line[k] * 100.0f;
        }
        used = 0;
    };
    for (qsizetype l = 0; l < periods.size(); ++l) {
        const int n = periods[l];
        if (n < 1 || n > count) {
            lines[l].clear();
            continue;
        }
        lines[l].fill(0.0f, count);
        pair[used] = Math::MovingAverageLane(0, count, n);
        out[used++] = lines[l].data();
        if (used == 2)
            flush();
    }
    flush();
    return lines;
}

Quotation_IndicatorLines dma(const Quotation_BarArrays& bars, int n1, int n2, Quotation_IndicatorLines recycled)
{
    const qsizetype count = bars.size();
    if (count == 0 || n1 < 1 || n2 < 1 || count < std::max(n1, n2))
        return emptyLines(2);
    auto lines = zeroLines(std::move(recycled), 2, count);
    float* dmaLine = lines[0].data();
    float* ama = lines[1].data();
    const float* close = bars.close.data();
    // The two averages of the close, their difference and its average in one pass: the
    // difference's average reads differences already written. Before their first values
    // the lines keep the two averages, which the title shows.
    Math::MovingAverageLane shortAverage(0, count, n1), longAverage(0, count, n2),
        difference(n2 - 1, count, n1);
    for (qsizetype d = 0; d < count; ++d) {
        shortAverage.take(d, close, dmaLine);
        longAverage.take(d, close, ama);
        if (d >= n2 - 1)
            dmaLine[d] -= ama[d];
        difference.take(d, dmaLine, ama);
    }
    return lines;
}

Quotation_IndicatorLines trix(const Quotation_BarArrays& bars, int p, int m, Quotation_IndicatorLines recycled)
{
    const qsizetype count = bars.size();
    if (count == 0)
        return emptyLines(2);
    auto lines = zeroLines(std::move(recycled), 2, count);
    float* a = lines[0].data();
    float* b = lines[1].data();
    // Four stages, each reading the one before: the average of the close, two moving
    // averages of it and the signal, all in one pass. A stage reads its source's oldest
    // value back after the next stage has overwritten the line, so the first two keep
    // their values in working arrays too.
    float* ema = Math::scratch(0, count);
    float* second = Math::scratch(1, count);
    Math::FirstBarSeededAverage average(p);
    Math::MovingAverageLane stage2(p - 1, count, p), stage3(2 * qsizetype(p) - 2, count, p),
        signal(3 * qsizetype(p) - 3, count, m);
    for (qsizetype d = 0; d < count; ++d) {
        a[d] = ema[d] = d == 0 ? average.seed(bars.close[0]) : average.next(bars.close[std::size_t(d)]);
        stage2.take(d, ema, second);
        if (stage2.active && d >= stage2.first + stage2.n - 1)
            b[d] = second[d];
        stage3.take(d, second, a);
        signal.take(d, a, b);
    }
    return lines;
}

Quotation_IndicatorLines macd(const Quotation_BarArrays& bars, int s, int l, int g, Quotation_IndicatorLines recycled)
{
    const qsizetype count = bars.size();
    if (count == 0 || s < 1 || l < 1 || g < 1 || s > count || l > count || g > count)
        return emptyLines(3);
    auto lines = zeroLines(std::move(recycled), 3, count);
    float* dif = lines[0].data();
    float* dea = lines[1].data();
    float* bar = lines[2].data();
    const float* close = bars.close.data();
    // The two averages, DIF, the signal and the bars in one pass. The signal's factor is
    // the fixed 0.2 with its product in double, whatever G is.
    Math::MeanSeededAverage<float> shortAverage(count, s - 1, s, 2.0f / float(s + 1));
    Math::MeanSeededAverage<float> longAverage(count, l - 1, l, 2.0f / float(l + 1));
    Math::MeanSeededAverage<double> signal(count, qsizetype(l) + g - 1, g, 0.2);
    const qsizetype difFrom = std::max<qsizetype>(s - 1, l);
    for (qsizetype i = 0; i < count; ++i) {
        shortAverage.take(i, close[i]);
        longAverage.take(i, close[i]);
        const float d = i >= difFrom ? shortAverage.e - longAverage.e : 0.0f;
        dif[i] = d;
        float e = 0.0f;
        if (signal.active && signal.take(i, d))
            e = dea[i] = signal.e;
        bar[i] = d - e;
    }
    return lines;
}

Quotation_IndicatorLines kdj(const Quotation_BarArrays& bars, int n, int m1, int m2, Quotation_IndicatorLines recycled)
{
    const qsizetype count = bars.size();
    if (count == 0 || n < 1 || n > count)
        return emptyLines(3);
    if (m1 < 1)
        m1 = 3;
    if (m2 < 1)
        m2 = 3;
    auto lines = zeroLines(std::move(recycled), 3, count);
    float* k = lines[0].data();
    float* d = lines[1].data();
    float* j = lines[2].data();
    const float* close = bars.close.data();
    const qsizetype first = n - 1;
    const float m1f = float(m1), m1Rest = float(m1 - 1), m2f = float(m2), m2Rest = float(m2 - 1);
    // The window's range and the averages in one pass; K and D are carried from bar to bar
    // in registers, not read back from the lines.
    // The lambda holds them itself, so no store to the lines can touch them.
    Math::windowRange(count, n, bars.high.data(), bars.low.data(),
                      [=, rsv = 0.0f, kPrev = 0.0f, dPrev = 0.0f](qsizetype i, float high, float low) mutable {
                          if (i < first)
                              return;
                          if (i == first) {
                              rsv = high <= low ? 50.0f : (close[i] - low) / (high - low) * 100.0f;
                              k[i] = d[i] = j[i] = kPrev = dPrev = rsv;
                              return;
                          }
                          // A flat window holds the most recent RSV (or the seed), so the lines keep
                          // easing towards the last position the prices had in their range.
                          if (high > low)
                              rsv = (close[i] - low) / (high - low) * 100.0f;
                          kPrev = rsv / m1f + kPrev * m1Rest / m1f;
                          dPrev = kPrev / m2f + dPrev * m2Rest / m2f;
                          k[i] = kPrev;
                          d[i] = dPrev;
                          j[i] = 3.0f * kPrev - 2.0f * dPrev;
                      });
    return lines;
}

Quotation_IndicatorLines rsi(const Quotation_BarArrays& bars, const QList<int>& periods,
                             Quotation_IndicatorLines recycled)
{
    const qsizetype count = bars.size();
    auto lines = zeroLines(std::move(recycled), periods.size(), count);
    // Rises in the first sum, falls (as positive amounts) in the second.
    float* rise = Math::scratch(0, count);
    float* fall = Math::scratch(1, count);
    closeChanges(bars, rise, fall);
    for (qsizetype l = 0; l < periods.size(); ++l) {
        const qsizetype n = periods[l];
        float* line = lines[l].data();
        // The first value rests on n - 1 changes and falls back to 50 when they are all
        // flat; later values cover n changes and hold the previous value.
        Math::slidingWindowSums<float, 2>(count, n, Math::WindowOrder::DropThenValue, {rise, fall},
                                          [line, last = 50.0f](qsizetype e, const std::array<float, 2>& s) mutable {
                                              const float total = s[0] + s[1];
                                              if (total != 0)
                                                  last = s[0] / total * 100.0f;
                                              line[e] = last;
                                          });
    }
    return lines;
}

Quotation_IndicatorLines williams(const Quotation_BarArrays& bars, const QList<int>& periods,
                                  Quotation_IndicatorLines recycled)
{
    const qsizetype count = bars.size();
    auto lines = zeroLines(std::move(recycled), periods.size(), count);
    const float* close = bars.close.data();
    for (qsizetype l = 0; l < periods.size(); ++l) {
        const qsizetype n = periods[l];
        if (n < 1 || n > count)
            continue;
        float* line = lines[l].data();
        Math::windowRange(count, n, bars.high.data(), bars.low.data(),
                          [line, close, n, last = -50.0f](qsizetype i, float high, float low) mutable {
                              if (i < n - 1)
                                  return;
                              const float range = high - low;
                              if (range != 0)
                                  last = (high - close[i]) / range * -100.0f;
                              line[i] = last;
                          });
    }
    return lines;
}

Quotation_IndicatorLines cci(const Quotation_BarArrays& bars, int n, Quotation_IndicatorLines recycled)
{
    const qsizetype count = bars.size();
    if (count == 0 || n < 2 || n > count)
        return emptyLines(2);
    auto lines = zeroLines(std::move(recycled), 2, count);
    float* line = lines[0].data();
    float* average = lines[1].data();
    float* tp = Math::scratch(0, count);
    const float* high = bars.high.data();
    const float* low = bars.low.data();
    const float* close = bars.close.data();
    for (qsizetype i = 0; i < count; ++i)
        tp[i] = (high[i] + low[i] + close[i]) / 3.0f;
    double sum = 0;
    for (qsizetype j = 0; j < count; ++j) {
        sum += tp[j];
        if (j >= n)
            sum -= tp[j - n];
        if (j >= n - 1)
            average[j] = float(sum / double(n));
    }
    // Each bar's mean deviation is a sum of its own, in bar order. The sums of four bars
    // run side by side: one alone waits on every add.
    constexpr qsizetype kSide = 4;
    thread_local std::vector<double> deviationBuffer;
    deviationBuffer.resize(std::size_t(count));
    double* deviations = deviationBuffer.data();
    qsizetype j = n - 1;
    for (; j + kSide <= count; j += kSide) {
        double dev[kSide] = {0, 0, 0, 0};
        float ma[kSide];
        for (qsizetype s = 0; s < kSide; ++s)
            ma[s] = average[j + s];
        const float* window = tp + (j - n + 1);
        for (qsizetype i = 0; i < n; ++i)
            for (qsizetype s = 0; s < kSide; ++s)
                dev[s] += std::fabs(window[i + s] - ma[s]);
        for (qsizetype s = 0; s < kSide; ++s)
            deviations[j + s] = dev[s];
    }
    for (; j < count; ++j) {
        double deviation = 0;
        for (qsizetype i = j - n + 1; i <= j; ++i)
            deviation += std::fabs(tp[i] - average[j]);
        deviations[j] = deviation;
    }
    float last = 0.0f;
    for (j = n - 1; j < count; ++j) {
        const double deviation = deviations[j];
        if (deviation != 0)
            last = float(double(tp[j] - average[j]) / (deviation * 0.015 / double(n)));
        line[j] = last;
    }
    return lines;
}

Quotation_IndicatorLines roc(const Quotation_BarArrays& bars, int n, int m, Quotation_IndicatorLines recycled)
{
    const qsizetype count = bars.size();
    if (count == 0 || n < 1 || n > count)
        return emptyLines(2);
    auto lines = zeroLines(std::move(recycled), 2, count);
    float* line = lines[0].data();
    const float* close = bars.close.data();
    // The average starts over the warm-up zeros, as the pane has always shown it, and is
    // taken in the same pass.
    // The rates are divided first, several bars to an instruction; the pass that follows
    // repeats the previous rate where the close to compare with is 0 and takes the average,
    // whose one division per bar the running sum hides.
    changeRates(n, count, close, line);
    Math::MovingAverageLane average(1, count, m);
    float* averageLine = lines[1].data();
    for (qsizetype l = 1; l < n; ++l)
        average.take(l, line, averageLine);
    float last = 0.0f;
    for (qsizetype l = n; l < count; ++l) {
        if (close[l - n] == 0)
            line[l] = last;
        last = line[l];
        average.take(l, line, averageLine);
    }
    return lines;
}

Quotation_IndicatorLines psy(const Quotation_BarArrays& bars, const QList<int>& periods,
                             Quotation_IndicatorLines recycled)
{
    const qsizetype count = bars.size();
    auto lines = zeroLines(std::move(recycled), periods.size(), count);
    const float* close = bars.close.data();
    // Rises counted in whole numbers, so any order of adding them gives the same count:
    // the count of a window is a difference of running counts.
    if (count == 0)
        return lines;
    thread_local std::vector<qint64> rises;
    thread_local std::vector<float> percent;
    rises.resize(std::size_t(count));
    qint64 total = 0;
    rises[0] = 0;
    for (qsizetype i = 1; i < count; ++i) {
        total += close[i] > close[i - 1] ? 1 : 0;
        rises[std::size_t(i)] = total;
    }
    for (qsizetype l = 0; l < periods.size(); ++l) {
        const qsizetype n = periods[l];
        if (n < 1 || n > count)
            continue;
        float* line = lines[l].data();
        // A window's value depends on its count alone: one division per count, not per bar.
        percent.resize(std::size_t(n + 1));
        for (qsizetype ups = 0; ups <= n; ++ups)
            percent[std::size_t(ups)] = float(double(ups) / double(n) * 100.0);
        for (qsizetype j = n; j < count; ++j)
            line[j] = percent[std::size_t(rises[std::size_t(j)] - rises[std::size_t(j - n)])];
    }
    return lines;
}

Quotation_IndicatorLines obv(const Quotation_BarArrays& bars, int m, Quotation_IndicatorLines recycled)
{
    const qsizetype count = bars.size();
    auto lines = zeroLines(std::move(recycled), 2, count);
    float* line = lines[0].data();
    const float* close = bars.close.data();
    const qint64* volume = bars.volume.data();
    // Volumes count in whole thousands: a bar under 1000 moves the balance by nothing. The
    // signed moves are chosen in a loop of their own, without a branch on the data; adding
    // a move of 0 leaves the balance as it was (it never is -0).
    float* move = Math::scratch(0, count);
    for (qsizetype i = 1; i < count; ++i) {
        const float step = float(volume[i] / 1000);
        move[i] = select(close[i] > close[i - 1], step, select(close[i] < close[i - 1], -step, 0.0f));
    }
    Math::MovingAverageLane average(1, count, m);
    double* sums = Math::sumScratch(1, count);
    float balance = 0.0f;
    for (qsizetype i = 1; i < count; ++i) {
        balance = balance + move[i];
        line[i] = balance;
        average.keep(i, line, sums);
    }
    average.finish(count, sums, lines[1].data());
    return lines;
}
Quotation_IndicatorLines vr(const Quotation_BarArrays& bars, int n, int m, Quotation_IndicatorLines recycled)
{
    const qsizetype count = bars.size();
    auto lines = zeroLines(std::move(recycled), 2, count);
    if (n < 1 || count < n)
        return lines;
    float* line = lines[0].data();
    const float* close = bars.close.data();
    const qint64* volume = bars.volume.data();
    if (n >= 2)
        line[n - 2] = 100.0f;
    // Volumes of rising, falling and flat bars; the other two terms of a bar are 0.
    float* rising = Math::scratch(0, count);
    float* falling = Math::scratch(1, count);
    float* flat = Math::scratch(2, count);
    for (qsizetype i = 1; i < count; ++i) {
        const float v = float(volume[i]);
        const bool up = close[i] > close[i - 1], down = close[i] < close[i - 1];
        rising[i] = select(up, v, 0.0f);
        falling[i] = select(down, v, 0.0f);
        flat[i] = select(up || down, 0.0f, v);
    }
    // The average of the line, in the same pass.
    Math::MovingAverageLane average(n, count, m);
    double* sums = Math::sumScratch(1, count);
    // A window without falls holds the value before it, 100 at first.
    Math::slidingWindowSums<float, 3>(count, n, Math::WindowOrder::ValueThenDrop, {rising, falling, flat},
                                      [line, sums, average, last = 100.0f](qsizetype u,
                                                                               const std::array<float, 3>& s) mutable {
                                          const float down = s[1] + s[2] / 2.0f;
                                          if (down != 0)
                                              last = (s[0] + s[2] / 2.0f) / down * 100.0f;
                                          line[u] = last;
                                          average.keep(u, line, sums);
                                      });
    average.finish(count, sums, lines[1].data());
    return lines;
}

Quotation_IndicatorLines wvad(const Quotation_BarArrays& bars, int n, Quotation_IndicatorLines recycled)
{
    const qsizetype count = bars.size();
    if (n < 1 || count < n)
        return emptyLines(1);
    auto lines = zeroLines(std::move(recycled), 1, count);
    float* line = lines[0].data();
    float* weight = Math::scratch(0, count);
    const float* open = bars.open.data();
    const float* high = bars.high.data();
    const float* low = bars.low.data();
    const float* close = bars.close.data();
    const qint64* volume = bars.volume.data();
    const float scale = float(n);
    double* sums = Math::sumScratch(1, count);
    Math::WindowMean mean{double(n)};
    for (qsizetype i = 0; i < count; ++i) {
        const float range = high[i] - low[i];
        // A bar without range adds its volume whatever its direction.
        const float w = range > 0 ? (close[i] - open[i]) / range * float(volume[i]) / 1000.0f : float(volume[i] / 1000);
        weight[i] = w;
        if (i < n - 1)
            mean.add(w);
        else
            sums[i] = mean.keep(w, weight[i - n + 1]);
    }
    // The sum of the window, as n times its average; before the window fills, the bar's
    // own weight n times.
    std::copy(weight, weight + n - 1, line);
    Math::divideSums(n - 1, count, sums, mean.n, line);
    for (qsizetype i = 0; i < count; ++i)
        line[i] *= scale;
    return lines;
}

Quotation_IndicatorLines emv(const Quotation_BarArrays& bars, int n, int m, Quotation_IndicatorLines recycled)
{
    const qsizetype count = bars.size();
    auto lines = zeroLines(std::move(recycled), 2, count);
    if (n < 0 || count <= n)
        return lines;
    float* line = lines[0].data();
    const float* high = bars.high.data();
    const float* low = bars.low.data();
    const qint64* volume = bars.volume.data();
    Math::MovingAverageLane average;
    if (m >= 1 && count >= m)
        average = Math::MovingAverageLane(n, count, m);
    float* averageLine = lines[1].data();
    // The volume only decides whether a bar counts; it does not scale the move. The
    // average runs in the same pass.
    for (qsizetype l = n; l < count; ++l) {
        line[l] = volume[l] >= 1 ? ((high[l] + low[l]) - (high[l - n] + low[l - n])) * 0.5f * (high[l] - low[l]) : 0.0f;
        average.take(l, line, averageLine);
    }
    return lines;
}

Quotation_IndicatorLines asi(const Quotation_BarArrays& bars, Quotation_IndicatorLines recycled)
{
    const qsizetype count = bars.size();
    auto lines = zeroLines(std::move(recycled), 1, count);
    float* line = lines[0].data();
    const float* open = bars.open.data();
    const float* high = bars.high.data();
    const float* low = bars.low.data();
    const float* close = bars.close.data();
    // A bar whose K is 0 adds the last swing again. The index is carried in a register,
    // not read back from the line.
    double swing = 0;
    float index = 0.0f;
    for (qsizetype i = 1; i < count; ++i) {
        const float h = high[i], l = low[i], o = open[i], c = close[i];
        const float c1 = close[i - 1], o1 = open[i - 1], l1 = low[i - 1];
        const float a = std::fabs(h - c1);
        const float b = std::fabs(l - c1);
        const float e = std::fabs(h - l1);
        const float d = std::fabs(c1 - o1);
        const float k = std::max(a, b);
        // All three ranges are worked out and one is chosen as a value: which one applies
        // changes from bar to bar at random, and a branch on it mispredicts.
        const float fromE = e + d / 4.0f;
        const float fromB = b + a / 2.0f + d / 4.0f;
        const float fromA = a + b / 2.0f + d / 4.0f;
        const float r = (e >= a) & (e >= b) ? fromE : (b >= e) & (b >= a) ? fromB : fromA;
        const float x = (c - o) / 2.0f + (c - c1) + (c1 - o1);
        if (k != 0)
            swing = double(k) * (double(x) * 50.0 / double(r)) / 3.0;
        index = float(double(index) + swing);
        line[i] = index;
    }
    return lines;
}

Quotation_IndicatorLines brar(const Quotation_BarArrays& bars, int n, Quotation_IndicatorLines recycled)
{
    const qsizetype count = bars.size();
    auto lines = zeroLines(std::move(recycled), 2, count);
    float* ar = lines[0].data();
    float* br = lines[1].data();
    const float* open = bars.open.data();
    const float* high = bars.high.data();
    const float* low = bars.low.data();
    const float* close = bars.close.data();
    // AR: high over open against open over low; BR: the reach above and below the close before.
    float* t[4];
    for (int s = 0; s < 4; ++s)
        t[s] = Math::scratch(s, count);
    for (qsizetype i = 1; i < count; ++i) {
        t[0][i] = high[i] - open[i];
        t[1][i] = open[i] - low[i];
        t[2][i] = std::max(0.0f, high[i] - close[i - 1]);
        t[3][i] = std::max(0.0f, close[i - 1] - low[i]);
    }
    Math::slidingWindowSums<float, 4>(count, n, Math::WindowOrder::ValueThenDrop, {t[0], t[1], t[2], t[3]},
                                      [ar, br, n, lastAr = 0.0f, lastBr = 0.0f](qsizetype d,
                                                                                const std::array<float, 4>& s) mutable {
                                          if (d < n)
                                              return;
                                          if (s[1] != 0)
                                              lastAr = s[0] / s[1] * 100.0f;
                                          if (s[3] != 0)
                                              lastBr = s[2] / s[3] * 100.0f;
                                          ar[d] = lastAr;
                                          br[d] = lastBr;
                                      });
    return lines;
}

Quotation_IndicatorLines cr(const Quotation_BarArrays& bars, int n, int m1, int m2, int m3,
                            Quotation_IndicatorLines recycled)
{
    const qsizetype count = bars.size();
    auto lines = zeroLines(std::move(recycled), 4, count);
    float* line = lines[0].data();
    const float* high = bars.high.data();
    const float* low = bars.low.data();
    // Reach above and below the previous bar's middle price.
    float* above = Math::scratch(0, count);
    float* below = Math::scratch(1, count);
    for (qsizetype i = 1; i < count; ++i) {
        const float mid = (high[i - 1] + low[i - 1]) * 0.5f;
        above[i] = std::max(0.0f, high[i] - mid);
        below[i] = std::max(0.0f, mid - low[i]);
    }
    // The three averages of the line run in the same pass as the line.
    const int periods[] = {m1, m2, m3};
    Math::MovingAverageLane averages[3];
    double* sums[3];
    for (int a = 0; a < 3; ++a) {
        averages[a] = Math::MovingAverageLane(n, count, periods[a]);
        sums[a] = Math::sumScratch(a + 1, count);
    }
    Math::slidingWindowSums<float, 2>(count, n, Math::WindowOrder::ValueThenDrop, {above, below},
                                      [line, n, averages, sums, last = 0.0f](qsizetype d,
                                                                                     const std::array<float, 2>& s) mutable {
                                          if (d < n)
                                              return;
                                          if (s[1] != 0)
                                              last = s[0] / s[1] * 100.0f;
                                          line[d] = last;
                                          for (int a = 0; a < 3; ++a)
                                              averages[a].keep(d, line, sums[a]);
                                      });
    for (int a = 0; a < 3; ++a)
        averages[a].finish(count, sums[a], lines[a + 1].data());
    return lines;
}

Quotation_IndicatorLines quantityAverages(const qint64* quantity, qsizetype count, const QList<qint64>& periods,
                                          Quotation_IndicatorLines recycled)
{
    Quotation_IndicatorLines lines = std::move(recycled);
    lines.resize(periods.size());
    // The lines' averages run side by side in one pass.
    std::vector<Math::MovingAverageLane> averages;
    std::vector<float*> out;
    for (qsizetype l = 0; l < periods.size(); ++l) {
        const qint64 n = periods[l];
        if (count == 0 || n <= 0 || count < n) {
            lines[l].clear();
            continue;
        }
        lines[l].fill(0.0f, count);
        averages.emplace_back(0, count, n);
        out.push_back(lines[l].data());
    }
    if (averages.size() == 2) {
        // The two averages a pane has: their states stay in registers.
        Math::MovingAverageLane first = averages[0], second = averages[1];
        for (qsizetype d = 0; d < count; ++d) {
            first.take(d, quantity, out[0]);
            second.take(d, quantity, out[1]);
        }
        return lines;
    }
    for (qsizetype d = 0; d < count; ++d)
        for (std::size_t a = 0; a < averages.size(); ++a)
            averages[a].take(d, quantity, out[a]);
    return lines;
}

Quotation_IndicatorLines dmi(const Quotation_BarArrays& bars, int n, int m, int k, Quotation_IndicatorLines recycled)
{
    const qsizetype count = bars.size();
    auto lines = zeroLines(std::move(recycled), 5, count);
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
    float* tr = Math::scratch(0, count);
    float* upMove = Math::scratch(1, count);
    float* downMove = Math::scratch(2, count);
    directionalMoves(count, high, low, close, tr, upMove, downMove);
    Math::slidingWindowSums<float, 3>(count, n, Math::WindowOrder::ValueThenDrop, {tr, upMove, downMove},
                                      [plus, minus, n, lastPlus = 0.0f, lastMinus = 0.0f](
                                          qsizetype v, const std::array<float, 3>& s) mutable {
                                          if (v < n)
                                              return;
                                          if (s[0] != 0) {
                                              lastPlus = s[1] / s[0] * 100.0f;
                                              lastMinus = s[2] / s[0] * 100.0f;
                                          }
                                          plus[v] = lastPlus;
                                          minus[v] = lastMinus;
                                      });
    // DX, its average ADX and ADXR from ADX now and k bars ago, each in a loop of its own.
    directionalIndex(n, count, plus, minus, dx);
    Math::movingAverage(n, count, m, Math::Series{dx}, adx);
    const qsizetype firstAdxr = qsizetype(n) + m + k - 1;
    if (k >= 0 && firstAdxr < count)
        for (qsizetype j = firstAdxr; j < count; ++j)
            adxr[j] = (adx[j] + adx[j - k]) / 2.0f;
    return lines;
}

} // namespace Quotation_IndicatorCalc

} // namespace qorv
