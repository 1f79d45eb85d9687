// The indicator calculations over small bar fixtures worked out by hand, as exact
// fractions; the single-precision results must agree to a few units in the last place.
#include "Quotation/Chart/Indicators/Quotation_IndicatorCalc.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace qorv;
namespace Calc = qorv::Quotation_IndicatorCalc;

namespace {

struct Bar {
    float open, high, low, close;
    qint64 volume = 0;
};

Quotation_BarArrays barsOf(std::initializer_list<Bar> rows)
{
    Quotation_BarArrays bars;
    for (const Bar& b : rows) {
        bars.open.push_back(b.open);
        bars.high.push_back(b.high);
        bars.low.push_back(b.low);
        bars.close.push_back(b.close);
        bars.volume.push_back(b.volume);
    }
    return bars;
}

// Bars that open at their close, with the high one above and the low one below it.
Quotation_BarArrays closesOf(std::initializer_list<float> closes)
{
    Quotation_BarArrays bars;
    for (float c : closes) {
        bars.open.push_back(c);
        bars.high.push_back(c + 1);
        bars.low.push_back(c - 1);
        bars.close.push_back(c);
        bars.volume.push_back(0);
    }
    return bars;
}

// A few units in the last place of the value, or of prices of about 16 for values near 0
// that come out of a difference of such prices.
bool close(float actual, double expected)
{
    const double scale = std::max(std::fabs(expected), 16.0);
    return std::fabs(double(actual) - expected) <= 4 * FLT_EPSILON * scale;
}

using Expected = std::vector<std::vector<double>>;
// An expected line with no entries stands for an empty line.
void expectLines(const Quotation_IndicatorLines& actual, const Expected& expected)
{
    ASSERT_EQ(std::size_t(actual.size()), expected.size()) << "number of lines";
    for (std::size_t l = 0; l < expected.size(); ++l) {
        ASSERT_EQ(std::size_t(actual[qsizetype(l)].size()), expected[l].size()) << "length of line " << l;
        for (std::size_t i = 0; i < expected[l].size(); ++i)
            EXPECT_TRUE(close(actual[qsizetype(l)][qsizetype(i)], expected[l][i]))
                << "line " << l << " bar " << i << ": " << actual[qsizetype(l)][qsizetype(i)] << " expected " << expected[l][i];
    }
}

struct Case {
    const char* name;
    std::function<Quotation_IndicatorLines()> run;
    Expected expected;
};

void runTable(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectLines(c.run(), c.expected);
    }
}

// Bars with ranges and a flat end, shared by the window indicators.
Quotation_BarArrays rangeBars()
{
    return barsOf({{10, 11, 9, 10}, {10, 13, 11, 12}, {12, 12, 10, 11}, {12, 12, 12, 12}, {12, 12, 12, 12}});
}

} // namespace

TEST(IndicatorCalcTest, TrendAndBandIndicators)
{
    const auto four = closesOf({10, 12, 11, 13});
    const auto six = closesOf({10, 12, 11, 13, 14, 12});
    runTable({
        // The exponential average starts on the first bar whatever its period.
        {"EXPMA of 10, 12 with periods 5 and 2", [] { return Calc::expma(closesOf({10, 12}), {5, 2}); },
         {{10, 10 + 2.0 * 2 / 6}, {10, 10 + 2.0 * 2 / 3}}},
        {"EXPMA without bars keeps one empty line per period", [] { return Calc::expma({}, {5, 20}); }, {{}, {}}},
        {"BOLL(2) on 2 bars, one short of 2n - 1", [] { return Calc::boll(closesOf({10, 12}), 2); }, {{}, {}, {}}},
        {"BOLL(2) on 3 bars has one value of each band",
         [] { return Calc::boll(closesOf({10, 12, 11}), 2); },
         {{0, 11, 11.5}, {0, 0, 11.5 + std::sqrt(0.625) * 1.805}, {0, 0, 11.5 - std::sqrt(0.625) * 1.805}}},
        // Deviations from each bar's own average: 1, -0.5, 1; the window keeps two squares.
        {"BOLL(2) on 4 bars slides its sum of squares",
         [four] { return Calc::boll(four, 2); },
         {{0, 11, 11.5, 12},
          {0, 0, 11.5 + std::sqrt(0.625) * 1.805, 12 + std::sqrt(0.625) * 1.805},
          {0, 0, 11.5 - std::sqrt(0.625) * 1.805, 12 - std::sqrt(0.625) * 1.805}}},
        {"MIKE(2) with fewer bars than the period", [] { return Calc::mike(closesOf({10}), 2); },
         {{}, {}, {}, {}, {}, {}}},
        // Period lows 9 and 10, highs 13; typical price (LL + C + HH) / 3 = 34/3 on both.
        {"MIKE(2) from the period's low and high and the bar's close",
         [] { return Calc::mike(barsOf({{10, 11, 9, 10}, {12, 13, 11, 12}, {11, 12, 10, 11}}), 2); },
         {{0, 41.0 / 3, 38.0 / 3},
          {0, 46.0 / 3, 43.0 / 3},
          {0, 17, 16},
          {0, 29.0 / 3, 29.0 / 3},
          {0, 22.0 / 3, 25.0 / 3},
          {0, 5, 7}}},
        {"BIAS(2) and a period above the bar count",
         [] { return Calc::bias(closesOf({10, 12, 11}), {2, 4}); },
         {{0, 100.0 / 11, -50.0 / 11.5}, {}}},
        {"BIAS of a close equal to its average is 0", [] { return Calc::bias(closesOf({5, 5}), {2}); }, {{0, 0}}},
        {"DMA(2,3) one bar short of the long average", [] { return Calc::dma(closesOf({10, 12}), 2, 3); }, {{}, {}}},
        // Before their first values the lines hold the 2- and 3-bar averages.
        {"DMA(2,3) at its first value, no AMA yet", [] { return Calc::dma(closesOf({10, 12, 11}), 2, 3); },
         {{0, 11, 0.5}, {0, 0, 11}}},
        {"DMA(2,3) with its first AMA", [four] { return Calc::dma(four, 2, 3); }, {{0, 11, 0.5, 0}, {0, 0, 11, 0.25}}},
        {"TRIX without bars", [] { return Calc::trix({}, 12, 9); }, {{}, {}}},
        // EMA(2) 10, 34/3, 100/9, 334/27, 1090/81, 3034/243; two 2-bar averages, then the
        // 2-bar average of the result. Earlier bars keep the stages before.
        {"TRIX(2,2) over six bars", [six] { return Calc::trix(six, 2, 2); },
         {{10, 34.0 / 3, 100.0 / 9, 310.0 / 27, 1997.0 / 162, 3145.0 / 243},
          {0, 0, 101.0 / 9, 317.0 / 27, 3857.0 / 324, 12281.0 / 972}}},
    });
}

TEST(IndicatorCalcTest, SarFirstMarkerFromThreeCloses)
{
    struct Row {
        const char* name;
        float c0, c1, c2;
        int marker;
        double value;   // the lowest low when rising, the highest high when falling
    };
    const Row rows[] = {
        {"fall after a fall", 12, 11, 10, Calc::SAR_DOWN, 13},
        {"fall after a rise", 10, 12, 11, Calc::SAR_CDOWN, 13},
        {"fall after flat", 11, 11, 10, Calc::SAR_DOWN, 12},
        {"rise after a rise", 10, 11, 12, Calc::SAR_UP, 9},
        {"rise after a fall", 12, 10, 11, Calc::SAR_CUP, 9},
        {"flat after a fall", 12, 11, 11, Calc::SAR_DOWN, 13},
        {"flat after a rise", 10, 11, 11, Calc::SAR_UP, 9},
        {"flat after flat", 11, 11, 11, Calc::SAR_CUP, 10},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        expectLines(Calc::sar(closesOf({r.c0, r.c1, r.c2}), 3), {{0, 0, r.value}, {0, 0, double(r.marker)}});
    }
}

TEST(IndicatorCalcTest, SarFollowsTurnsAndResetsItsFactor)
{
    using namespace Calc;
    runTable({
        {"no lines below three bars of period", [] { return sar(closesOf({10, 11, 12}), 2); }, {}},
        {"no lines with fewer bars than the period", [] { return sar(closesOf({10, 11, 12}), 5); }, {}},
        // Rising from the lowest low 9, one step of 0.02 towards the previous high, then a
        // close under the SAR turns it to the highest high of the last five bars; a falling
        // step at 0.02 again, and a close above turns it to the lowest low.
        {"turns both ways",
         [] {
             auto bars = closesOf({10, 11, 12, 13, 14, 15, 9, 8, 17});
             return sar(bars, 5);
         },
         {{0, 0, 0, 0, 9, 9 + 0.02 * 6, 16, 16 + 0.02 * (8 - 16), 7},
          {0, 0, 0, 0, SAR_UP, SAR_UP, SAR_CDOWN, SAR_DOWN, SAR_CUP}}},
    });
}

TEST(IndicatorCalcTest, SarFactorGrowsToItsCapInSinglePrecision)
{
    // A long rise that never crosses its SAR; the factor each step used is read back from
    // the step: (SAR[i] - SAR[i - 1]) / (high[i - 1] - SAR[i - 1]).
    Quotation_BarArrays bars;
    for (int i = 0; i < 16; ++i) {
        const float c = 100 + 1000 * float(i);
        bars.open.push_back(c);
        bars.high.push_back(c + 1);
        bars.low.push_back(c - 1);
        bars.close.push_back(c);
        bars.volume.push_back(0);
    }
    const auto lines = Calc::sar(bars, 3);
    ASSERT_EQ(lines.size(), 2);
    // Ten steps of 0.02 leave the factor at 0.19999997, under 0.2, so it grows once more.
    const double used[] = {0.02, 0.04, 0.06, 0.08, 0.10, 0.12, 0.14, 0.16, 0.18, 0.20, 0.22, 0.22, 0.22};
    for (std::size_t s = 0; s < std::size(used); ++s) {
        const std::size_t i = 3 + s;
        const double p = lines[0][qsizetype(i) - 1];
        const double factor = (double(lines[0][qsizetype(i)]) - p) / (double(bars.high[i - 1]) - p);
        EXPECT_NEAR(factor, used[s], 1e-4) << "step " << s + 1;
        EXPECT_EQ(lines[1][qsizetype(i)], float(Calc::SAR_UP));
    }
}

TEST(IndicatorCalcTest, Oscillators)
{
    using namespace Calc;
    const auto six = closesOf({10, 12, 11, 13, 14, 12});
    const auto flat = closesOf({7, 7, 7, 7});
    runTable({
        {"MACD without bars", [] { return macd({}, 12, 26, 9); }, {{}, {}, {}}},
        {"MACD with a period above the bar count", [] { return macd(closesOf({10, 12}), 2, 3, 2); }, {{}, {}, {}}},
        // DIF starts one bar after the long average's first value (bar 3).
        {"MACD(2,3,2) on exactly L bars is all 0", [] { return macd(closesOf({10, 12, 11}), 2, 3, 2); },
         {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"MACD(2,3,2) with its first DIF", [] { return macd(closesOf({10, 12, 11, 13}), 2, 3, 2); },
         {{0, 0, 0, 1.0 / 3}, {0, 0, 0, 0}, {0, 0, 0, 1.0 / 3}}},
        // E(2) seeded on 11 at bar 1: 11, 37/3, 121/9, 337/27; E(3) seeded on 11 at bar 2:
        // 12, 13, 12.5. DEA seeded on the mean of DIF over bars 3, 4, then 0.2 a step.
        {"MACD(2,3,2) over six bars", [six] { return macd(six, 2, 3, 2); },
         {{0, 0, 0, 1.0 / 3, 4.0 / 9, -1.0 / 54},
          {0, 0, 0, 0, 7.0 / 18, 83.0 / 270},
          {0, 0, 0, 1.0 / 3, 1.0 / 18, -88.0 / 270}}},
        {"MACD of one price is 0", [flat] { return macd(flat, 1, 2, 1); }, {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
        {"KDJ with a window above the bar count", [] { return kdj(closesOf({10}), 2, 3, 3); }, {{}, {}, {}}},
        // Seed RSV 75, then 100/3 and 100; the flat last window holds the latest RSV, 100.
        {"KDJ(2,2,2) holding the latest RSV", [] { return kdj(rangeBars(), 2, 2, 2); },
         {{0, 75, 325.0 / 6, 925.0 / 12, 2125.0 / 24},
          {0, 75, 775.0 / 12, 425.0 / 6, 3825.0 / 48},
          {0, 75, 100.0 / 3, 1075.0 / 12, 425.0 / 4}}},
        {"KDJ with a flat first window seeds 50", [] { return kdj(barsOf({{12, 12, 12, 12}, {12, 12, 12, 12}}), 2, 3, 3); },
         {{0, 50}, {0, 50}, {0, 50}}},
        {"KDJ smoothing below 1 counts as 3", [] { return kdj(barsOf({{12, 12, 12, 12}, {12, 13, 11, 13}}), 1, 0, -1); },
         {{50, 100.0 / 3 + 50 * 2.0 / 3}, {50, (100.0 / 3 + 100.0 / 3) / 3 + 100.0 / 3},
          {50, 3 * (100.0 / 3 + 100.0 / 3) - 2 * ((200.0 / 3) / 3 + 100.0 / 3)}}},
        // Changes +2, -1, +2, -1: the first value rests on two changes, later ones on three.
        {"RSI(3) and a period above the bar count", [] { return rsi(closesOf({10, 12, 11, 13, 12}), {3, 9}); },
         {{0, 0, 200.0 / 3, 80, 50}, {0, 0, 0, 0, 0}}},
        {"RSI of one price is 50", [flat] { return rsi(flat, {2}); }, {{0, 50, 50, 50}}},
        {"RSI holds its value when the window turns flat", [] { return rsi(closesOf({10, 12, 12, 12, 12}), {2}); },
         {{0, 100, 100, 100, 100}}},
        // Highs 13, 13, 12 and lows 9, 10, 10 over two bars; the flat last window holds.
        {"W%R(2) and a period above the bar count", [] { return williams(rangeBars(), {2, 6}); },
         {{0, -25, -200.0 / 3, 0, 0}, {0, 0, 0, 0, 0}}},
        {"W%R of a flat first window is -50", [flat] { return williams(barsOf({{7, 7, 7, 7}, {7, 7, 7, 7}}), {2}); },
         {{0, -50}}},
        {"CCI with a period of 1", [six] { return cci(six, 1); }, {{}, {}}},
        {"CCI with a period above the bar count", [] { return cci(closesOf({10}), 2); }, {{}, {}}},
        // Typical prices 10, 12, 11; the second array is their average.
        {"CCI(2)", [] { return cci(barsOf({{10, 11, 9, 10}, {12, 13, 11, 12}, {11, 12, 10, 11}}), 2); },
         {{0, 1 / 0.015, -0.5 / 0.0075}, {0, 11, 11.5}}},
        {"CCI holds its value over a flat window",
         [] { return cci(barsOf({{10, 11, 9, 10}, {12, 13, 11, 12}, {12, 12, 12, 12}, {12, 12, 12, 12}}), 2); },
         {{0, 1 / 0.015, 1 / 0.015, 1 / 0.015}, {0, 11, 12, 12}}},
        {"CCI of one price is 0", [flat] { return cci(flat, 2); }, {{0, 0, 0, 0}, {0, 7, 7, 7}}},
        {"ROC with a period above the bar count", [] { return roc(closesOf({10}), 2, 2); }, {{}, {}}},
        // A zero close two bars back repeats the previous rate; the average runs over the
        // warm-up zeros.
        {"ROC(2,2) with a zero reference close", [] { return roc(closesOf({10, 0, 12, 6, 9}), 2, 2); },
         {{0, 0, 20, 20, -25}, {0, 0, 10, 20, -2.5}}},
        {"ROC of one price is 0", [flat] { return roc(flat, 1, 2); }, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
        // Rises on bars 1, 3 and 4.
        {"PSY(2) and a period above the bar count", [] { return psy(closesOf({10, 12, 11, 13, 14}), {2, 6}); },
         {{0, 0, 50, 50, 100}, {0, 0, 0, 0, 0}}},
        {"PSY of one price is 0", [flat] { return psy(flat, {2}); }, {{0, 0, 0, 0}}},
    });
}

TEST(IndicatorCalcTest, VolumeEnergyAndDirectionalIndicators)
{
    using namespace Calc;
    const auto zeroVolumes = closesOf({10, 12, 11, 12});
    runTable({
        {"OBV without bars", [] { return obv({}, 12); }, {{}, {}}},
        // Steps in whole thousands: 1999 moves by 1, 999 by nothing, 1000 by 1.
        {"OBV(2) counts whole thousands",
         [] {
             return obv(barsOf({{10, 10, 10, 10, 5000}, {12, 12, 12, 12, 1999}, {11, 11, 11, 11, 999},
                                {11, 11, 11, 11, 7000}, {13, 13, 13, 13, 1000}}),
                        2);
         },
         {{0, 1, 1, 1, 2}, {0, 0, 1, 1, 1.5}}},
        {"OBV of one price stays 0", [] { return obv(closesOf({7, 7, 7}), 2); }, {{0, 0, 0}, {0, 0, 0}}},
        {"VR with fewer bars than the period", [] { return vr(closesOf({1, 2}), 3, 2); }, {{0, 0}, {0, 0}}},
        // Rise 200, fall 300, flat 400, rise 500, fall 600; flat volume counts half each way.
        {"VR(3,2)",
         [] {
             return vr(barsOf({{10, 10, 10, 10, 100}, {12, 12, 12, 12, 200}, {11, 11, 11, 11, 300},
                               {11, 11, 11, 11, 400}, {13, 13, 13, 13, 500}, {12, 12, 12, 12, 600}}),
                       3, 2);
         },
         {{0, 100, 200.0 / 3, 80, 140, 87.5}, {0, 0, 0, 0, 110, 113.75}}},
        {"VR with zero volumes is 100", [zeroVolumes] { return vr(zeroVolumes, 2, 2); },
         {{100, 100, 100, 100}, {0, 0, 0, 100}}},
        {"WVAD with fewer bars than the period", [] { return wvad(closesOf({1}), 2); }, {{}}},
        // Contributions 1, 2 (a bar without range adds its thousands), -4.
        {"WVAD(2)",
         [] {
             return wvad(barsOf({{10, 12, 8, 11, 4000}, {11, 11, 11, 11, 2500}, {12, 14, 10, 10, 8000}}), 2);
         },
         {{2, 3, -2}}},
        {"WVAD with zero volumes is 0", [zeroVolumes] { return wvad(zeroVolumes, 2); }, {{0, 0, 0, 0}}},
        {"EMV with exactly n bars", [] { return emv(closesOf({10, 11}), 2, 2); }, {{0, 0}, {0, 0}}},
        {"EMV with n + 1 bars has one value",
         [] { return emv(barsOf({{10, 11, 9, 10, 1}, {12, 13, 11, 12, 1}, {11, 12, 10, 11, 1}}), 2, 2); },
         {{0, 0, 0.5 * (22 - 20) * 2}, {0, 0, 0}}},
        // Mid-price moves against the bar before; a bar without volume counts 0.
        {"EMV(1,2)",
         [] {
             return emv(barsOf({{10, 11, 9, 10, 1}, {12, 13, 11, 12, 1}, {11, 12, 10, 11, 0}, {12, 14, 10, 12, 7}}),
                        1, 2);
         },
         {{0, 4, 0, 4}, {0, 0, 2, 2}}},
        {"EMV with zero volumes is 0", [zeroVolumes] { return emv(zeroVolumes, 1, 2); }, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
        {"ASI without bars", [] { return asi({}); }, {{}}},
        {"ASI of one bar", [] { return asi(closesOf({10})); }, {{0}}},
        // Swings 37.5, the same again for a bar whose K is 0, then -2800/57.
        {"ASI repeats the last swing when K is 0",
         [] { return asi(barsOf({{10, 11, 9, 10}, {10, 13, 10, 12}, {11, 12, 12, 12}, {12, 13, 8, 9}})); },
         {{0, 37.5, 75, 1475.0 / 57}}},
        {"BRAR with fewer bars than the period", [] { return brar(closesOf({1}), 2); }, {{0}, {0}}},
        // AR terms (3, 1), (2, 1), (0, 0), (0, 0); BR terms alike; a zero window holds.
        {"BRAR(2)",
         [] {
             return brar(barsOf({{10, 11, 9, 10}, {10, 13, 9, 12}, {12, 14, 11, 13}, {13, 13, 13, 13}, {13, 13, 13, 13}}),
                         2);
         },
         {{0, 0, 250, 200, 200}, {0, 0, 250, 200, 200}}},
        {"BRAR of one price is 0", [] { return brar(barsOf({{5, 5, 5, 5}, {5, 5, 5, 5}, {5, 5, 5, 5}}), 2); },
         {{0, 0, 0}, {0, 0, 0}}},
        {"CR with fewer bars than the period", [] { return cr(closesOf({1}), 2, 2, 3, 4); }, {{0}, {0}, {0}, {0}}},
        // Reach against the previous mid price: (3, 0), (2, 2), (0, 0), (0, 0).
        {"CR(2,2,3,4) and its unshifted averages",
         [] {
             return cr(barsOf({{10, 11, 9, 10}, {12, 13, 11, 12}, {12, 14, 10, 12}, {12, 12, 12, 12}, {12, 12, 12, 12}}),
                       2, 2, 3, 4);
         },
         {{0, 0, 250, 100, 100}, {0, 0, 0, 175, 100}, {0, 0, 0, 0, 150}, {0, 0, 0, 0, 0}}},
        {"DMI with fewer bars than the period", [] { return dmi(closesOf({1}), 2, 2, 1); },
         {{0}, {0}, {0}, {0}, {0}}},
        // TR 3, 2, 2, 5; +DM 2, 1, 0, 2; -DM 0, 0, 1, 0.
        {"DMI(2,2,1)",
         [] {
             return dmi(barsOf({{10, 11, 9, 10}, {12, 13, 10, 12}, {13, 14, 12, 13}, {12, 13, 11, 12}, {11, 15, 10, 11}}),
                        2, 2, 1);
         },
         {{0, 0, 60, 25, 200.0 / 7},
          {0, 0, 0, 25, 100.0 / 7},
          {0, 0, 0, 50, 50.0 / 3},
          {0, 0, 0, 0, 100.0 / 3},
          {0, 0, 100, 0, 100.0 / 3}}},
        {"DMI with exactly n + m + k - 1 bars has no ADXR",
         [] { return dmi(barsOf({{10, 11, 9, 10}, {12, 13, 10, 12}, {13, 14, 12, 13}, {12, 13, 11, 12}}), 2, 2, 1); },
         {{0, 0, 60, 25}, {0, 0, 0, 25}, {0, 0, 0, 50}, {0, 0, 0, 0}, {0, 0, 100, 0}}},
        // Equal up and down moves give neither side a movement; no range holds 0.
        {"DMI with equal moves", [] { return dmi(barsOf({{10, 11, 9, 10}, {10, 12, 8, 10}}), 1, 1, 1); },
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    });
}

TEST(IndicatorCalcTest, BiasOfAZeroAverageIsNotANumber)
{
    const auto lines = Calc::bias(closesOf({0, 0, 3}), {2});
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(std::isnan(lines[0][1]));
    EXPECT_TRUE(close(lines[0][2], 100));
}

// A pane hands every calculation the lines of its previous paint. Whatever those held (more
// or fewer lines, longer or shorter, other values), the result is the one a fresh call
// gives: the warm-up placeholders included. Lines still held elsewhere are left untouched.
TEST(IndicatorCalcTest, RecycledLinesNeverShowThroughAndSharedOnesStayAsTheyWere)
{
    using Lines = Quotation_IndicatorLines;
    // Bars with rises, falls, flat stretches, zero volumes and a zero close.
    const Quotation_BarArrays bars = barsOf({{10, 11, 9, 10, 3000}, {10, 13, 9, 12, 0}, {12, 12, 12, 12, 1500},
                                             {12, 14, 11, 11, 2500}, {11, 11, 7, 8, 4000}, {8, 9, 0, 0, 1200},
                                             {3, 6, 2, 5, 0}, {5, 9, 5, 9, 8000}, {9, 9, 9, 9, 600},
                                             {9, 12, 8, 11, 2000}});
    const QList<qint64> holding{10, 12, 11, 40000000, 40000001, 9, 9, 8, 12, 15};
    struct Row {
        const char* name;
        std::function<Lines(Lines)> run;
    };
    const std::vector<Row> rows{
        {"EXPMA", [&](Lines r) { return Calc::expma(bars, {2, 5}, std::move(r)); }},
        {"BOLL", [&](Lines r) { return Calc::boll(bars, 3, std::move(r)); }},
        {"MIKE", [&](Lines r) { return Calc::mike(bars, 3, std::move(r)); }},
        {"SAR", [&](Lines r) { return Calc::sar(bars, 3, std::move(r)); }},
        {"BIAS with a period too long", [&](Lines r) { return Calc::bias(bars, {3, 20, 2}, std::move(r)); }},
        {"DMA", [&](Lines r) { return Calc::dma(bars, 2, 4, std::move(r)); }},
        {"TRIX", [&](Lines r) { return Calc::trix(bars, 2, 2, std::move(r)); }},
        {"MACD", [&](Lines r) { return Calc::macd(bars, 2, 4, 2, std::move(r)); }},
        {"KDJ", [&](Lines r) { return Calc::kdj(bars, 3, 3, 3, std::move(r)); }},
        {"RSI", [&](Lines r) { return Calc::rsi(bars, {2, 4, 6}, std::move(r)); }},
        {"W%R", [&](Lines r) { return Calc::williams(bars, {3, 5}, std::move(r)); }},
        {"CCI", [&](Lines r) { return Calc::cci(bars, 3, std::move(r)); }},
        {"ROC", [&](Lines r) { return Calc::roc(bars, 2, 3, std::move(r)); }},
        {"PSY", [&](Lines r) { return Calc::psy(bars, {2, 4}, std::move(r)); }},
        {"OBV", [&](Lines r) { return Calc::obv(bars, 3, std::move(r)); }},
        {"VR", [&](Lines r) { return Calc::vr(bars, 3, 2, std::move(r)); }},
        {"WVAD", [&](Lines r) { return Calc::wvad(bars, 3, std::move(r)); }},
        {"EMV", [&](Lines r) { return Calc::emv(bars, 2, 3, std::move(r)); }},
        {"ASI", [&](Lines r) { return Calc::asi(bars, std::move(r)); }},
        {"BRAR", [&](Lines r) { return Calc::brar(bars, 3, std::move(r)); }},
        {"CR", [&](Lines r) { return Calc::cr(bars, 3, 2, 3, 4, std::move(r)); }},
        {"DMI", [&](Lines r) { return Calc::dmi(bars, 2, 2, 1, std::move(r)); }},
        {"holding averages with a period too long",
         [&](Lines r) {
             std::vector<qint64> column(holding.begin(), holding.end());
             return Calc::quantityAverages(column.data(), qsizetype(column.size()), {5, 11, 2}, std::move(r));
         }},
    };
    const auto bits = [](const Lines& lines) {
        std::vector<std::vector<quint32>> out;
        for (const auto& line : lines) {
            out.emplace_back();
            for (float v : line)
                out.back().push_back(std::bit_cast<quint32>(v));
        }
        return out;
    };
    // Leftovers of other paints: longer and shorter lines of other values, more lines.
    const auto junk = [] {
        Lines lines;
        for (int l = 0; l < 7; ++l)
            lines.append(Quotation_IndicatorSeries(l % 2 ? 4 : 40, 1000.0f + float(l)));
        return lines;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto fresh = bits(row.run({}));
        EXPECT_EQ(bits(row.run(junk())), fresh);
        EXPECT_EQ(bits(row.run(row.run({}))), fresh) << "on its own previous lines";
        const Lines held = junk();
        const auto before = bits(held);
        EXPECT_EQ(bits(row.run(held)), fresh);
        EXPECT_EQ(bits(held), before) << "lines held elsewhere were written";
    }
}
