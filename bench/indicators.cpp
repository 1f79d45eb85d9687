// links: Quotation
// The calculation of each lower-pane indicator over 100,000 bars, one core, timed in the
// same loop as a plain reference of the same formulas: float arrays in and out, written
// straight from the rules as a C programmer would, window extremes and deviations
// rescanned on every bar, each line in its own pass, nothing shared. Target: every
// indicator at least as fast as its reference (ratio at most 1.0). Before timing, both
// must give the same values bit for bit, or the benchmark fails.
//
// Ours is called as a pane calls it on every paint: with the lines of its previous call
// to write into. The reference allocates its lines on every call.
#include "Quotation/Chart/Indicators/Quotation_IndicatorCalc.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <ctime>
#include <malloc.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include "BenchMain.h"

using namespace qorv;
namespace Calc = qorv::Quotation_IndicatorCalc;

namespace {

constexpr long kBars = 100000;

// ---- The reference, in plain C --------------------------------------------------------

struct RefBars {
    // Borrowed pointers, each to n values. The arrays behind them must outlive this struct.
    const float *open, *high, *low, *close;
    const long long *vol, *hold;
    long n;
};

// Lines the reference allocates, filled with zeros as the rules ask.
struct RefLines {
    // Owns the arrays. The zeros are part of the result: bars before a formula's first value are
    // compared too, and several formulas carry the previous bar's value forward from them.
    std::vector<float*> lines;
    long n = 0;
    RefLines(int count, long bars) : n(bars)
    {
        for (int i = 0; i < count; ++i)
            lines.push_back(static_cast<float*>(calloc(size_t(bars > 0 ? bars : 1), sizeof(float))));
    }
    // Emptying the source leaves its destructor nothing to free; otherwise both objects could
    // release the same arrays. Declaring this constructor also rules out copying.
    RefLines(RefLines&& o) noexcept : lines(std::move(o.lines)), n(o.n) { o.lines.clear(); }
    ~RefLines()
    {
        for (float* l : lines)
            free(l);
    }
    float* operator[](int i) { return lines[size_t(i)]; }
};

// Moving average with a running sum, written from bar n - 1 on; earlier bars are left as they
// were. With n = 3 and closes 1, 2, 3, 6 the sum is 6, giving 2 at bar 2, then 6 - 1 + 6 = 11,
// giving 3.67 at bar 3.
void refAverageClose(const float* c, long N, long n, float* dst)
{
    if (N <= 0 || n <= 0 || N < n)
        return;
    double sum = 0;
    for (long i = 0; i < n; i++)
        sum += c[i];
    dst[n - 1] = (float)(sum / n);
    for (long d = n; d < N; d++) {
        sum -= c[d - n];
        sum += c[d];
        dst[d] = (float)(sum / n);
    }
}

// Averages src, whose first usable bar is f, working back from the last bar, so the first bar
// written is f + n - 1. For f = 11 and n = 12 that is bar 22. src and dst must be different
// arrays, because src[k] is still read after dst[k] is written. The direction decides how the sum
// rounds, so a forward walk may differ in the last bits.
void refAverage(long f, long N, long n, const float* src, float* dst)
{
    if (n < 1 || N - f < n)
        return;
    double sum = 0;
    for (long i = N - n; i < N; i++)
        sum += src[i];
    for (long k = N - 1; k >= f + n - 1; k--) {
        dst[k] = (float)(sum / n);
        // At the last step, k = f + n - 1, the next older bar would be f - 1, which lies before
        // the usable values and, for f = 0, before the array.
        if (k - n >= f) {
            sum -= src[k];
            sum += src[k - n];
        }
    }
}

// Exponential average seeded with the first close, so there must be at least one bar. For n = 5
// the weight is 2 / 6: closes 3 and 6 give 3, then 3 + 3 / 3 = 4.
void refExpma(const float* c, long N, long n, float* e)
{
    float a = 2.0f / (float)(n + 1);
    e[0] = c[0];
    for (long i = 1; i < N; i++)
        e[i] = e[i - 1] + (c[i] - e[i - 1]) * a;
}

// Both ends are included, so a window of n bars ending at i starts at i - n + 1. The range must
// hold at least one bar.
float refHighest(const float* v, long from, long to)
{
    float h = v[from];
    for (long i = from + 1; i <= to; i++)
        if (v[i] > h)
            h = v[i];
    return h;
}

float refLowest(const float* v, long from, long to)
{
    float l = v[from];
    for (long i = from + 1; i <= to; i++)
        if (v[i] < l)
            l = v[i];
    return l;
}

RefLines refExpmaAll(const RefBars& b)
{
    RefLines out(3, b.n);
    const long p[3] = {5, 20, 50};
    for (int l = 0; l < 3; l++)
        refExpma(b.close, b.n, p[l], out[l]);
    return out;
}

// Each squared deviation is taken from the average of its own bar, not from the average of the bar
// being drawn. That lets s run as a sliding sum in which old terms never change.
RefLines refBoll(const RefBars& b)
{
    const long n = 10, N = b.n;
    RefLines out(3, N);
    refAverageClose(b.close, N, n, out[0]);
    float* mid = out[0];
    float s = 0;
    // Collects the deviations of bars 9 to 17, the first ones that have an average. Bar 18 adds
    // the tenth, so the bands start there, and from bar 19 on the deviation of ten bars earlier is
    // dropped.
    for (long k = n - 1; k <= 2 * n - 3; k++) {
        float d = b.close[k] - mid[k];
        s += d * d;
    }
    for (long i = 2 * n - 2; i < N; i++) {
        float d = b.close[i] - mid[i];
        s += d * d;
        if (i > 2 * n - 2) {
            float o = b.close[i - n] - mid[i - n];
            s -= o * o;
        }
        float w = sqrtf(s / (float)n) * 1.805f;
        out[1][i] = mid[i] + w;
        out[2][i] = mid[i] - w;
    }
    return out;
}

// Six levels from the window's low, its high and their mean with the close. For low 10, high 16
// and close 13 the mean is 13, and the lines are 16, 19, 22, 10, 7 and 4. The grouping of the
// additions affects the rounding and therefore the comparison.
RefLines refMike(const RefBars& b)
{
    const long n = 12, N = b.n;
    RefLines out(6, N);
    for (long i = n - 1; i < N; i++) {
        float ll = refLowest(b.low, i - n + 1, i);
        float hh = refHighest(b.high, i - n + 1, i);
        float typ = (ll + (b.close[i] + hh)) / 3.0f;
        out[0][i] = typ + (typ - ll);
        out[1][i] = (hh - ll) + typ;
        out[2][i] = 2.0f * hh - ll;
        out[3][i] = typ - (hh - typ);
        out[4][i] = typ - (hh - ll);
        out[5][i] = 2.0f * ll - hh;
    }
    return out;
}

RefLines refSar(const RefBars& b)
{
    const long n = 5, N = b.n;
    RefLines out(2, N);
    float *v = out[0], *m = out[1];
    const float *c = b.close, *h = b.high, *l = b.low;
    long k = n - 1;
    int s;
    // The starting state comes from the last two changes up to bar 4. Two falls give 1, and a fall
    // after a rise gives 17. If the last change is zero, the one before it decides, and two zero
    // changes give 16.
    if (c[k] < c[k - 1])
        s = c[k - 1] <= c[k - 2] ? 1 : 17;
    else if (c[k] > c[k - 1])
        s = c[k - 1] >= c[k - 2] ? 0 : 16;
    else
        s = c[k - 1] < c[k - 2] ? 1 : c[k - 1] > c[k - 2] ? 0 : 16;
    // A rise starts from the lowest low so far and a fall from the highest high, so the stop
    // begins on the far side of the price.
    v[k] = (s == 0 || s == 16) ? refLowest(l, 0, k) : refHighest(h, 0, k);
    m[k] = (float)s;
    float af = 0.02f;
    for (long i = n; i < N; i++) {
        float p = v[i - 1];
        if (s == 0 || s == 16) {
            // A close through the stop turns the state. The new stop is the extreme of the last
            // five bars, this one included, and the step factor starts over.
            if (c[i] < p) {
                v[i] = refHighest(h, i - n + 1, i);
                s = 17;
                af = 0.02f;
            } else {
                // Moves the stop towards the previous bar's high. With a stop of 100, a high of
                // 110 and a factor of 0.02 it becomes 100.2, and the next bar uses 0.04. The
                // factor is tested before it grows, so growth ends only once it has reached or
                // passed 0.2f.
                v[i] = p + af * (h[i - 1] - p);
                s = 0;
                if (af < 0.2f)
                    af += 0.02f;
            }
        } else {
            if (c[i] > p) {
                v[i] = refLowest(l, i - n + 1, i);
                s = 16;
                af = 0.02f;
            } else {
                v[i] = p + af * (l[i - 1] - p);
                s = 1;
                if (af < 0.2f)
                    af += 0.02f;
            }
        }
        m[i] = (float)s;
    }
    return out;
}

// The average is overwritten in place by the close's distance from it in percent: close 110
// against average 100 gives 10.
RefLines refBias(const RefBars& b)
{
    RefLines out(2, b.n);
    const long p[2] = {6, 12};
    for (int l = 0; l < 2; l++) {
        refAverageClose(b.close, b.n, p[l], out[l]);
        for (long k = p[l] - 1; k < b.n; k++)
            out[l][k] = (b.close[k] - out[l][k]) / out[l][k] * 100.0f;
    }
    return out;
}

RefLines refDma(const RefBars& b)
{
    const long n1 = 10, n2 = 50, N = b.n;
    RefLines out(2, N);
    refAverageClose(b.close, N, n1, out[0]);
    refAverageClose(b.close, N, n2, out[1]);
    for (long k = n2 - 1; k < N; k++)
        out[0][k] = out[0][k] - out[1][k];
    refAverage(n2 - 1, N, n1, out[0], out[1]);
    return out;
}

// The two lines take turns as source and target of each smoothing pass. The passes first write at
// bars 22, 33 and 41, and each start is the next pass's first usable bar. Bars ahead of a pass
// keep what an earlier pass left in that line.
RefLines refTrix(const RefBars& b)
{
    const long p = 12, m = 9, N = b.n;
    RefLines out(2, N);
    refExpma(b.close, N, p, out[0]);
    refAverage(p - 1, N, p, out[0], out[1]);
    refAverage(2 * p - 2, N, p, out[1], out[0]);
    refAverage(3 * p - 3, N, m, out[0], out[1]);
    return out;
}

// Unlike refExpma, this is seeded at bar n - 1 with the plain mean of the first n closes. It
// leaves earlier bars alone and needs at least n bars.
void refMacdEma(const float* c, long N, long n, float* e)
{
    float sum = 0;
    for (long i = 0; i < n; i++)
        sum += c[i];
    e[n - 1] = sum / (float)n;
    float a = 2.0f / (float)(n + 1);
    for (long i = n; i < N; i++)
        e[i] = e[i - 1] + (c[i] - e[i - 1]) * a;
}

RefLines refMacd(const RefBars& b)
{
    const long S = 12, L = 26, G = 9, N = b.n;
    RefLines out(3, N);
    float* e1 = static_cast<float*>(calloc(size_t(N), sizeof(float)));
    float* e2 = static_cast<float*>(calloc(size_t(N), sizeof(float)));
    refMacdEma(b.close, N, S, e1);
    refMacdEma(b.close, N, L, e2);
    // The difference starts at bar 26, one bar after the slow average gets its first value at bar
    // 25.
    for (long i = 0; i < N; i++)
        if (i >= S - 1 && i >= L)
            out[0][i] = e1[i] - e2[i];
    float sum = 0;
    for (long i = 0; i < N; i++) {
        if (i < L + G) {
            sum += out[0][i];
            if (i == L + G - 1)
                out[1][i] = sum / (float)G;
        } else {
            // 0.2 is a double, so this step is computed in double and rounded once when stored.
            // Writing 0.2f could change the last bits and fail the comparison.
            out[1][i] = out[1][i - 1] + (out[0][i] - out[1][i - 1]) * 0.2;
        }
        out[2][i] = out[0][i] - out[1][i];
    }
    free(e1);
    free(e2);
    return out;
}

// All three lines start at bar 8 from the same first value, which is 50 when the window has no
// range. Later windows without range reuse the last rsv. With K and D at 50 and rsv at 80, K
// becomes 60, D 53.33 and J 180 - 106.67 = 73.33.
RefLines refKdj(const RefBars& b)
{
    const long n = 9, m1 = 3, m2 = 3, N = b.n;
    RefLines out(3, N);
    float *K = out[0], *D = out[1], *J = out[2];
    float hh = refHighest(b.high, 0, n - 1), ll = refLowest(b.low, 0, n - 1);
    float rsv = hh <= ll ? 50.0f : (b.close[n - 1] - ll) / (hh - ll) * 100.0f;
    K[n - 1] = D[n - 1] = J[n - 1] = rsv;
    for (long j = n; j < N; j++) {
        hh = refHighest(b.high, j - n + 1, j);
        ll = refLowest(b.low, j - n + 1, j);
        if (hh > ll)
            rsv = (b.close[j] - ll) / (hh - ll) * 100.0f;
        K[j] = rsv / (float)m1 + K[j - 1] * (float)(m1 - 1) / (float)m1;
        D[j] = K[j] / (float)m2 + D[j - 1] * (float)(m2 - 1) / (float)m2;
        J[j] = 3.0f * K[j] - 2.0f * D[j];
    }
    return out;
}

// Sums rises and falls separately and gives the rises' share in percent: rises of 6 against falls
// of 2 give 75. The sums are floats updated in place, so the order of adding and removing is part
// of the result.
RefLines refRsi(const RefBars& b)
{
    const long p[3] = {6, 12, 24}, N = b.n;
    RefLines out(3, N);
    const float* c = b.close;
    for (int l = 0; l < 3; l++) {
        long n = p[l];
        float* r = out[l];
        float up = 0, dn = 0;
        for (long i = 1; i < n; i++) {
            float ch = c[i] - c[i - 1];
            if (ch > 0)
                up += ch;
            else
                dn += -ch;
        }
        r[n - 1] = up + dn == 0 ? 50.0f : up / (up + dn) * 100.0f;
        for (long e = n; e < N; e++) {
            float ch = c[e] - c[e - 1];
            if (ch > 0)
                up += ch;
            else
                dn += -ch;
            // The first value covers only n - 1 changes and bar n brings the count to n, so
            // nothing leaves before bar n + 1. For n = 6, bar 7 removes the change of bar 1.
            if (e >= n + 1) {
                float o = c[e - n] - c[e - n - 1];
                if (o > 0)
                    up -= o;
                else
                    dn -= -o;
            }
            // Without any movement in the window the ratio is undefined, so the previous value is
            // repeated.
            r[e] = up + dn == 0 ? r[e - 1] : up / (up + dn) * 100.0f;
        }
    }
    return out;
}

// The close's distance below the window's high, as a share of the range, from 0 at the high to
// -100 at the low. High 16, low 10 and close 13 give -50. A window without range repeats the
// previous value, or gives -50 on the first bar.
RefLines refWr(const RefBars& b)
{
    const long p[2] = {14, 6}, N = b.n;
    RefLines out(2, N);
    for (int l = 0; l < 2; l++) {
        long n = p[l];
        float* w = out[l];
        for (long i = n - 1; i < N; i++) {
            float hh = refHighest(b.high, i - n + 1, i), ll = refLowest(b.low, i - n + 1, i);
            if (hh - ll != 0)
                w[i] = (hh - b.close[i]) / (hh - ll) * -100.0f;
            else
                w[i] = i == n - 1 ? -50.0f : w[i - 1];
        }
    }
    return out;
}

RefLines refCci(const RefBars& b)
{
    const long n = 21, N = b.n;
    RefLines out(2, N);
    // Needs no zeroing, because every element is written before it is read.
    float* tp = static_cast<float*>(malloc(size_t(N) * sizeof(float)));
    for (long i = 0; i < N; i++)
        tp[i] = (b.high[i] + b.low[i] + b.close[i]) / 3.0f;
    double sum = 0;
    for (long i = 0; i < n - 1; i++)
        sum += tp[i];
    // The sum enters with 20 bars and this bar makes it 21, so removal starts one bar later, at j
    // = n.
    for (long j = n - 1; j < N; j++) {
        sum += tp[j];
        if (j >= n)
            sum -= tp[j - n];
        out[1][j] = (float)(sum / n);
        double md = 0;
        // The average changes with each bar, which changes every deviation in the window, so they
        // are summed afresh here.
        for (long i = j - n + 1; i <= j; i++)
            md += fabsf(tp[i] - out[1][j]);
        if (md == 0)
            out[0][j] = j == n - 1 ? 0.0f : out[0][j - 1];
        else
            out[0][j] = (float)((double)(tp[j] - out[1][j]) / (md * 0.015 / n));
    }
    free(tp);
    return out;
}

RefLines refRoc(const RefBars& b)
{
    const long n = 12, m = 6, N = b.n;
    RefLines out(2, N);
    for (long l = n; l < N; l++)
        out[0][l] = b.close[l - n] != 0 ? (b.close[l] / b.close[l - n] - 1.0f) * 100.0f : out[0][l - 1];
    refAverage(1, N, m, out[0], out[1]);
    return out;
}

// Percentage of bars in the window that closed above the one before: 7 of 12 gives 58.33. Each bar
// is added, the value written, and the oldest comparison dropped, so the count holds n comparisons
// only at the moment of writing.
RefLines refPsy(const RefBars& b)
{
    const long p[2] = {12, 24}, N = b.n;
    RefLines out(2, N);
    for (int l = 0; l < 2; l++) {
        long n = p[l], ups = 0;
        for (long i = 1; i < n; i++)
            ups += b.close[i] > b.close[i - 1];
        for (long j = n; j < N; j++) {
            ups += b.close[j] > b.close[j - 1];
            out[l][j] = (float)((double)ups / n * 100.0);
            ups -= b.close[j - n + 1] > b.close[j - n];
        }
    }
    return out;
}

RefLines refObv(const RefBars& b)
{
    const long m = 12, N = b.n;
    RefLines out(2, N);
    for (long i = 1; i < N; i++) {
        // Integer division comes first, so a volume of 1999 counts as 1 and one below 1000 as
        // nothing.
        long long q = b.vol[i] / 1000;
        if (b.close[i] > b.close[i - 1])
            out[0][i] = out[0][i - 1] + (float)q;
        else if (b.close[i] < b.close[i - 1])
            out[0][i] = out[0][i - 1] - (float)q;
        else
            out[0][i] = out[0][i - 1];
    }
    refAverage(1, N, m, out[0], out[1]);
    return out;
}

RefLines refVr(const RefBars& b)
{
    const long n = 25, m = 5, N = b.n;
    RefLines out(2, N);
    float* v = out[0];
    // Serves as the previous value if bar 24 has nothing to divide by, and it stays in the output
    // at bar 23.
    v[n - 2] = 100;
    float up = 0, dn = 0, fl = 0;
    for (long i = 1; i < n; i++) {
        if (b.close[i] > b.close[i - 1])
            up += (float)b.vol[i];
        else if (b.close[i] < b.close[i - 1])
            dn += (float)b.vol[i];
        else
            fl += (float)b.vol[i];
    }
    // Volume of unchanged bars is split evenly between both sides. With 300 up, 100 down and 200
    // unchanged this is 400 / 200, or 200 percent.
    v[n - 1] = dn + fl / 2.0f == 0 ? v[n - 2] : (up + fl / 2.0f) / (dn + fl / 2.0f) * 100.0f;
    for (long u = n; u < N; u++) {
        if (b.close[u] > b.close[u - 1])
            up += (float)b.vol[u];
        else if (b.close[u] < b.close[u - 1])
            dn += (float)b.vol[u];
        else
            fl += (float)b.vol[u];
        v[u] = dn + fl / 2.0f == 0 ? v[u - 1] : (up + fl / 2.0f) / (dn + fl / 2.0f) * 100.0f;
        // Dropped after writing, so the next bar starts with 24 changes and brings them back to
        // 25.
        long o = u - n + 1;
        if (b.close[o] > b.close[o - 1])
            up -= (float)b.vol[o];
        else if (b.close[o] < b.close[o - 1])
            dn -= (float)b.vol[o];
        else
            fl -= (float)b.vol[o];
    }
    refAverage(n, N, m, out[0], out[1]);
    return out;
}

RefLines refWvad(const RefBars& b)
{
    const long n = 6, N = b.n;
    RefLines out(1, N);
    float* w = static_cast<float*>(malloc(size_t(N) * sizeof(float)));
    for (long i = 0; i < N; i++) {
        float r = b.high[i] - b.low[i];
        w[i] = r > 0 ? (b.close[i] - b.open[i]) / r * (float)b.vol[i] / 1000.0f : (float)(b.vol[i] / 1000);
        // Gives bars 0 to 4 a value, since the average below starts at bar 5. The final
        // multiplication covers them too, so they end up as six times their own value. w stays a
        // separate array because refAverage cannot work in place.
        out[0][i] = w[i];
    }
    refAverage(0, N, n, w, out[0]);
    for (long i = 0; i < N; i++)
        out[0][i] = out[0][i] * (float)n;
    free(w);
    return out;
}

// The volume only decides whether a bar counts and does not scale the value. If high plus low went
// from 200 to 210 over 14 bars and the bar's range is 4, the value is 10 * 0.5 * 4 = 20. The
// average first appears at bar 22.
RefLines refEmv(const RefBars& b)
{
    const long n = 14, m = 9, N = b.n;
    RefLines out(2, N);
    for (long l = n; l < N; l++)
        out[0][l] = b.vol[l] >= 1
            ? ((b.high[l] + b.low[l]) - (b.high[l - n] + b.low[l - n])) * 0.5f * (b.high[l] - b.low[l])
            : 0.0f;
    refAverage(n, N, m, out[0], out[1]);
    return out;
}

RefLines refAsi(const RefBars& b)
{
    RefLines out(1, b.n);
    double si = 0;
    for (long i = 1; i < b.n; i++) {
        float H = b.high[i], L = b.low[i], O = b.open[i], C = b.close[i];
        float C1 = b.close[i - 1], O1 = b.open[i - 1], L1 = b.low[i - 1];
        float A = fabsf(H - C1), B = fabsf(L - C1), E = fabsf(H - L1), D = fabsf(C1 - O1);
        float K = A > B ? A : B;
        float R;
        if (E >= A && E >= B)
            R = E + D / 4.0f;
        else if (B >= E && B >= A)
            R = B + A / 2.0f + D / 4.0f;
        else
            R = A + B / 2.0f + D / 4.0f;
        float X = (C - O) / 2.0f + (C - C1) + (C1 - O1);
        // K is zero when high and low both equal the previous close. si then keeps its last value,
        // which is added to the total once more. When K is above zero, R is too, as it starts from
        // the largest of A, B and E.
        if (K != 0)
            si = (double)K * ((double)X * 50.0 / (double)R) / 3.0;
        out[0][i] = (float)((double)out[0][i - 1] + si);
    }
    return out;
}

// Two ratios over 26 bars, each with its own pair of float sums. The loops before them load bars 1
// to 25, so bar 26 completes the first window. A zero denominator repeats the previous value,
// which is the allocated zero at the start.
RefLines refBrar(const RefBars& b)
{
    const long n = 26, N = b.n;
    RefLines out(2, N);
    // AR
    float ho = 0, ol = 0;
    for (long i = 1; i < n; i++) {
        ho += b.high[i] - b.open[i];
        ol += b.open[i] - b.low[i];
    }
    for (long d = n; d < N; d++) {
        out[0][d] = out[0][d - 1];
        ho += b.high[d] - b.open[d];
        ol += b.open[d] - b.low[d];
        if (ol != 0)
            out[0][d] = ho / ol * 100.0f;
        long o = d - n + 1;
        ho -= b.high[o] - b.open[o];
        ol -= b.open[o] - b.low[o];
    }
    // BR
    float up = 0, dn = 0;
    for (long i = 1; i < n; i++) {
        // A bar wholly on one side of the previous close would give a negative distance, which
        // counts as zero. Removal below applies the same limit, so the amount taken out is the one
        // that went in.
        up += fmaxf(0.0f, b.high[i] - b.close[i - 1]);
        dn += fmaxf(0.0f, b.close[i - 1] - b.low[i]);
    }
    for (long c = n; c < N; c++) {
        out[1][c] = out[1][c - 1];
        up += fmaxf(0.0f, b.high[c] - b.close[c - 1]);
        dn += fmaxf(0.0f, b.close[c - 1] - b.low[c]);
        if (dn != 0)
            out[1][c] = up / dn * 100.0f;
        long o = c - n + 1;
        up -= fmaxf(0.0f, b.high[o] - b.close[o - 1]);
        dn -= fmaxf(0.0f, b.close[o - 1] - b.low[o]);
    }
    return out;
}

// Like the second ratio in refBrar, but measured from the middle of the previous bar's range
// instead of its close. The three averages of the result begin at bars 35, 45 and 65.
RefLines refCr(const RefBars& b)
{
    const long n = 26, N = b.n;
    const long m[3] = {10, 20, 40};
    RefLines out(4, N);
    float up = 0, dn = 0;
    for (long i = 1; i < n; i++) {
        float mid = (b.high[i - 1] + b.low[i - 1]) * 0.5f;
        up += fmaxf(0.0f, b.high[i] - mid);
        dn += fmaxf(0.0f, mid - b.low[i]);
    }
    for (long d = n; d < N; d++) {
        float mid = (b.high[d - 1] + b.low[d - 1]) * 0.5f;
        up += fmaxf(0.0f, b.high[d] - mid);
        dn += fmaxf(0.0f, mid - b.low[d]);
        out[0][d] = out[0][d - 1];
        if (dn != 0)
            out[0][d] = up / dn * 100.0f;
        // The oldest bar's distance needs the bar before it: at d = 26 bar 1 leaves, and its
        // middle comes from bar 0.
        long o = d - n + 1;
        float omid = (b.high[o - 1] + b.low[o - 1]) * 0.5f;
        up -= fmaxf(0.0f, b.high[o] - omid);
        dn -= fmaxf(0.0f, omid - b.low[o]);
    }
    for (int a = 0; a < 3; a++)
        refAverage(n, N, m[a], out[0], out[a + 1]);
    return out;
}

RefLines refDmi(const RefBars& b)
{
    const long n = 7, m = 6, k = 5, N = b.n;
    RefLines out(5, N);
    float* tr = static_cast<float*>(calloc(size_t(N), sizeof(float)));
    float* pdm = static_cast<float*>(calloc(size_t(N), sizeof(float)));
    float* mdm = static_cast<float*>(calloc(size_t(N), sizeof(float)));
    for (long j = 1; j < N; j++) {
        float a = fabsf(b.high[j] - b.low[j]), c = fabsf(b.high[j] - b.close[j - 1]), d = fabsf(b.low[j] - b.close[j - 1]);
        tr[j] = a > c ? (a > d ? a : d) : (c > d ? c : d);
        float upm = b.high[j] - b.high[j - 1], dnm = b.low[j - 1] - b.low[j];
        if (!(upm > 0))
            upm = 0;
        if (!(dnm > 0))
            dnm = 0;
        // Only the larger of the two moves counts, and equal moves cancel both. A high up by 3
        // with a low down by 1 gives 3 and 0.
        pdm[j] = upm > dnm ? upm : 0;
        mdm[j] = dnm > upm ? dnm : 0;
    }
    float str = 0, sp = 0, sm = 0;
    for (long i = 1; i < n; i++) {
        str += tr[i];
        sp += pdm[i];
        sm += mdm[i];
    }
    // Repeats the previous values first and replaces them only if the summed range is not zero.
    for (long v = n; v < N; v++) {
        out[0][v] = out[0][v - 1];
        out[1][v] = out[1][v - 1];
        str += tr[v];
        sp += pdm[v];
        sm += mdm[v];
        if (str != 0) {
            out[0][v] = sp / str * 100.0f;
            out[1][v] = sm / str * 100.0f;
        }
        long o = v - n + 1;
        str -= tr[o];
        sp -= pdm[o];
        sm -= mdm[o];
    }
    for (long v = n; v < N; v++) {
        double p = out[0][v], q = out[1][v];
        // The gap between both lines relative to their sum: 30 and 10 give 50. If both are zero
        // the result is zero, not the previous value.
        out[4][v] = p + q == 0 ? 0.0f : (float)(fabs(p - q) / fabs(p + q) * 100.0);
    }
    refAverage(n, N, m, out[4], out[2]);
    if (n + m + k - 1 < N)
        for (long j = n + m + k - 1; j < N; j++)
            out[3][j] = (out[2][j] + out[2][j - k]) / 2.0f;
    free(tr);
    free(pdm);
    free(mdm);
    return out;
}

// Averages over 5 and 10 bars. The sums are doubles, which hold whole numbers of this size
// exactly, so only the division and the final store round. Needs at least ten bars.
RefLines refOrder(const RefBars& b)
{
    const long p[2] = {5, 10}, N = b.n;
    RefLines out(2, N);
    for (int l = 0; l < 2; l++) {
        double sum = 0;
        for (long i = 0; i < p[l]; i++)
            sum += (double)b.hold[i];
        out[l][p[l] - 1] = (float)(sum / p[l]);
        for (long d = p[l]; d < N; d++) {
            sum -= (double)b.hold[d - p[l]];
            sum += (double)b.hold[d];
            out[l][d] = (float)(sum / p[l]);
        }
    }
    return out;
}

// ---- The benchmark --------------------------------------------------------------------

// A random walk of prices around 3000 in steps of 0.5 with gaps, flat bars and bars
// without volume among them, so every fallback of the formulas is reached.
// The holding at the end of each bar: a walk in the tens of millions, above 2^24, where a
// single-precision sum would lose units.
const std::vector<qint64>& sampleHolding()
{
    // Built once from a fixed seed, so every run sees the same values. The generator relies on
    // unsigned arithmetic wrapping around.
    static const std::vector<qint64> holding = [] {
        std::vector<qint64> h;
        unsigned state = 54321;
        qint64 value = 30000000;
        for (long i = 0; i < kBars; ++i) {
            state = state * 1103515245u + 12345u;
            // The conversion to qint64 precedes the subtraction, so steps run from -1000 to 1000
            // instead of wrapping below zero.
            value += qint64((state >> 8) % 2001) - 1000;
            h.push_back(value);
        }
        return h;
    }();
    return holding;
}

const Quotation_BarArrays& sampleBars()
{
    static const Quotation_BarArrays bars = [] {
        Quotation_BarArrays b;
        unsigned state = 12345;
        // Each call moves the shared state on, so adding, removing or reordering a call changes
        // every bar after it.
        auto next = [&state] {
            state = state * 1103515245u + 12345u;
            return (state >> 8) & 0xffff;
        };
        float close = 3000;
        for (long i = 0; i < kBars; ++i) {
            // Opens up to 2 away from the previous close, and the close below lands up to 5 away
            // from the open. The casts to int allow negative steps.
            const float open = close + 0.5f * float(int(next() % 9) - 4);
            close = open + 0.5f * float(int(next() % 21) - 10);
            // Keeps the walk from reaching zero or below, where the percentage formulas would lose
            // their meaning.
            if (close < 100)
                close = 100;
            const bool flat = next() % 50 == 0;
            const float high = flat ? close : std::max(open, close) + 0.5f * float(next() % 6);
            const float low = flat ? close : std::min(open, close) - 0.5f * float(next() % 6);
            b.open.push_back(flat ? close : open);
            b.high.push_back(high);
            b.low.push_back(low);
            b.close.push_back(close);
            b.volume.push_back(next() % 40 == 0 ? 0 : qint64(next()) * 37);
        }
        return b;
    }();
    return bars;
}

// Hands out pointers without copying, so b must outlive the result. The holding comes from the
// shared sample of kBars values, so b must not have more bars than that.
RefBars refBars(const Quotation_BarArrays& b)
{
    return {b.open.data(), b.high.data(), b.low.data(), b.close.data(),
            reinterpret_cast<const long long*>(b.volume.data()),
            reinterpret_cast<const long long*>(sampleHolding().data()), b.size()};
}

// Stops at the first difference and describes it in why. Line count and lengths are checked before
// any element is read.
bool sameValues(const Quotation_IndicatorLines& ours, RefLines& ref, std::string& why)
{
    if (std::size_t(ours.size()) != ref.lines.size()) {
        why = "line count " + std::to_string(ours.size()) + " against " + std::to_string(ref.lines.size());
        return false;
    }
    for (qsizetype l = 0; l < ours.size(); ++l) {
        if (long(ours[l].size()) != ref.n) {
            why = "length of line " + std::to_string(l);
            return false;
        }
        for (long i = 0; i < ref.n; ++i) {
            const float a = ours[l][i], b = ref[int(l)][i];
            // A NaN is not equal to itself, so a pair of them needs its own test. Plain equality
            // also accepts zeros of opposite sign.
            if (!(a == b || (std::isnan(a) && std::isnan(b)))) {
                why = "line " + std::to_string(l) + " bar " + std::to_string(i) + ": " + std::to_string(a) + " against "
                    + std::to_string(b);
                return false;
            }
        }
    }
    return true;
}

using Ours = std::function<Quotation_IndicatorLines(const Quotation_BarArrays&, Quotation_IndicatorLines)>;
using Ref = RefLines (*)(const RefBars&);

// Each iteration runs ours and then the reference, each timed alone; the reported time is
// ours, with the reference's and the ratio as counters.
void compare(benchmark::State& state, const Ours& ours, Ref ref)
{
    const auto& bars = sampleBars();
    const RefBars rb = refBars(bars);
    // Checked on the lines of a first call, as every timed call gets them.
    Quotation_IndicatorLines mine = ours(bars, {});
    {
        // The second call writes into the lines of the first, so leftovers that a calculation
        // should have overwritten would show up in the comparison.
        mine = ours(bars, std::move(mine));
        RefLines theirs = ref(rb);
        std::string why;
        if (!sameValues(mine, theirs, why)) {
            state.SkipWithError(("values differ from the reference: " + why).c_str());
            return;
        }
    }
    // Thread CPU time: on a shared machine the wall clock mostly measures the neighbours.
    auto now = [] {
        timespec t;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    };
    double oursSeconds = 0, refSeconds = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        // Alternate which runs first, so neither always finds the caches warmed by the other.
        double o = 0, r = 0;
        for (int pass = 0; pass < 2; ++pass) {
            const double t0 = now();
            // Ours runs in the first pass when oursFirst is true and in the second when it is
            // false, so each side runs exactly once per iteration.
            if (oursFirst == (pass == 0)) {
                mine = ours(bars, std::move(mine));
                benchmark::DoNotOptimize(mine.data());
                benchmark::ClobberMemory();
                o = now() - t0;
            } else {
                RefLines theirs = ref(rb);
                benchmark::DoNotOptimize(theirs.lines.data());
                benchmark::ClobberMemory();
                // Read while theirs is still alive, so the reference's time includes allocating
                // its lines but not freeing them.
                r = now() - t0;
            }
        }
        oursFirst = !oursFirst;
        oursSeconds += o;
        refSeconds += r;
        // Has an effect only because the benchmarks are registered with UseManualTime. The
        // reference's time reaches the report through the counters alone.
        state.SetIterationTime(o);
    }
    const double n = double(state.iterations());
    state.counters["ours_us"] = oursSeconds / n * 1e6;
    state.counters["ref_us"] = refSeconds / n * 1e6;
    state.counters["ratio"] = refSeconds > 0 ? oursSeconds / refSeconds : 0;
    state.counters["bars"] = double(bars.size());
}

// The lambda is a macro argument, so any comma in it must sit inside parentheses. Those in {6, 12}
// do, being within the call, but a capture list with two names would be split.
#define INDICATOR(name, ours, ref)                                                                                     \
    void BM_##name(benchmark::State& state) { compare(state, ours, ref); }                                            \
    BENCHMARK(BM_##name)->UseManualTime()->Unit(benchmark::kMicrosecond)

// The periods passed here repeat constants inside the matching reference function. Changing one
// side alone makes the comparison fail.
INDICATOR(ASI, [](const auto& b, auto r) { return Calc::asi(b, std::move(r)); }, refAsi);
INDICATOR(BIAS, [](const auto& b, auto r) { return Calc::bias(b, {6, 12}, std::move(r)); }, refBias);
INDICATOR(BRAR, [](const auto& b, auto r) { return Calc::brar(b, 26, std::move(r)); }, refBrar);
INDICATOR(BOLL, [](const auto& b, auto r) { return Calc::boll(b, 10, std::move(r)); }, refBoll);
INDICATOR(CCI, [](const auto& b, auto r) { return Calc::cci(b, 21, std::move(r)); }, refCci);
INDICATOR(CR, [](const auto& b, auto r) { return Calc::cr(b, 26, 10, 20, 40, std::move(r)); }, refCr);
INDICATOR(DMA, [](const auto& b, auto r) { return Calc::dma(b, 10, 50, std::move(r)); }, refDma);
INDICATOR(DMI, [](const auto& b, auto r) { return Calc::dmi(b, 7, 6, 5, std::move(r)); }, refDmi);
INDICATOR(EMV, [](const auto& b, auto r) { return Calc::emv(b, 14, 9, std::move(r)); }, refEmv);
INDICATOR(EXPMA, [](const auto& b, auto r) { return Calc::expma(b, {5, 20, 50}, std::move(r)); }, refExpmaAll);
INDICATOR(KDJ, [](const auto& b, auto r) { return Calc::kdj(b, 9, 3, 3, std::move(r)); }, refKdj);
INDICATOR(MACD, [](const auto& b, auto r) { return Calc::macd(b, 12, 26, 9, std::move(r)); }, refMacd);
INDICATOR(MIKE, [](const auto& b, auto r) { return Calc::mike(b, 12, std::move(r)); }, refMike);
// Reads the shared holding sample and not the bars, which supply only the length. Both samples
// hold kBars values.
INDICATOR(
    ORDER,
    [](const auto& b, auto r) { return Calc::quantityAverages(sampleHolding().data(), b.size(), {5, 10}, std::move(r)); },
    refOrder);
INDICATOR(OBV, [](const auto& b, auto r) { return Calc::obv(b, 12, std::move(r)); }, refObv);
INDICATOR(PSY, [](const auto& b, auto r) { return Calc::psy(b, {12, 24}, std::move(r)); }, refPsy);
INDICATOR(ROC, [](const auto& b, auto r) { return Calc::roc(b, 12, 6, std::move(r)); }, refRoc);
INDICATOR(RSI, [](const auto& b, auto r) { return Calc::rsi(b, {6, 12, 24}, std::move(r)); }, refRsi);
INDICATOR(SAR, [](const auto& b, auto r) { return Calc::sar(b, 5, std::move(r)); }, refSar);
INDICATOR(TRIX, [](const auto& b, auto r) { return Calc::trix(b, 12, 9, std::move(r)); }, refTrix);
INDICATOR(VR, [](const auto& b, auto r) { return Calc::vr(b, 25, 5, std::move(r)); }, refVr);
INDICATOR(WR, [](const auto& b, auto r) { return Calc::williams(b, {14, 6}, std::move(r)); }, refWr);
INDICATOR(WVAD, [](const auto& b, auto r) { return Calc::wvad(b, 6, std::move(r)); }, refWvad);

} // namespace

int main(int argc, char** argv)
{
    // Freed memory stays with the process. Otherwise the allocator hands the lines of
    // every call back to the system and takes them again on the next, and whichever side
    // happens to allocate above the other spends its time in page faults: that measures
    // the machine's paging, not the formulas.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    // A line of 100000 floats takes 400000 bytes, far below this limit of 32 MiB, so it comes from
    // the heap instead of a mapping of its own. Both settings have to be in place before the first
    // lines are allocated.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    QCoreApplication app(argc, argv);
    return qorv::bench::runBenchmarks(argc, argv);
}
