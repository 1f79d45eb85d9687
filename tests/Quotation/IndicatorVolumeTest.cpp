// The volume pane and the holding ("ORDER") pane: averages, range and bars.
#include "IndicatorTestSupport.h"
#include "Quotation/Chart/Indicators/Quotation_KLine.h"
#include "Quotation/Chart/Indicators/Quotation_VOL.h"

#include <cmath>

using namespace qorv;
using namespace qorv::test;
using Kind = Quotation_RecordingCanvas::Kind;

namespace {

class IndicatorVolumeTest : public ChartFixture {};

TEST_F(IndicatorVolumeTest, PanesReadTheBarsTheyAreHandedWithoutCopyingThem)
{
    // The drawer hands every pane the same list of up to 10,000 bars on each paint; a pane
    // that wrote through it would copy the whole list every time.
    QList<Quotation_KLineData> bars;
    for (int i = 0; i < 60; ++i) bars << bar(10 + i % 7, 12 + i % 5, 9, 11, 100 + i, 1000 + i);
    auto pos = window(18, 320, bars.size());
    Quotation_KLine price(pos, Quotation_KLine::Candles, 2);
    Quotation_VOL vol(pos, 2);
    Quotation_Reserve order(pos, 2);
    Quotation_RecordingCanvas canvas;
    price.Paint(canvas, QRectF(60, 0, 320, 200), bars);
    vol.Paint(canvas, QRectF(60, 200, 320, 100), bars);
    order.Paint(canvas, QRectF(60, 300, 320, 100), bars);
    EXPECT_FALSE(bars.isDetached()) << "a pane made its own copy";
}

TEST_F(IndicatorVolumeTest, AveragesOfLargeQuantitiesStayExact)
{
    // Odd quantities above 2^24: a single-precision running sum would round each add.
    QList<Quotation_KLineData> bars;
    QList<qint64> q;
    for (int i = 0; i < 14; ++i) {
        q << 100000001 + 2 * i + (i % 3) * 1000003;
        bars << bar(1, 1, 1, 1, q.last(), q.last() + 7);
    }
    auto pos = window(18, 320, bars.size());
    Quotation_VOL vol(pos, 2);
    Quotation_Reserve order(pos, 2);
    Quotation_RecordingCanvas canvas;
    vol.Paint(canvas, QRectF(60, 0, 320, 100), bars);
    order.Paint(canvas, QRectF(60, 100, 320, 100), bars);
    ASSERT_EQ(vol.lines().size(), 2);
    for (int line = 0; line < 2; ++line) {
        const qint64 n = line == 0 ? 5 : 10;
        for (int d = 0; d < bars.size(); ++d) {
            SCOPED_TRACE(testing::Message() << "n " << n << " bar " << d);
            qint64 sum = 0, holdSum = 0;
            for (int k = d - int(n) + 1; k <= d && d >= n - 1; ++k) {
                sum += q[k];
                holdSum += q[k] + 7;
            }
            const float expected = d < n - 1 ? 0.0f : static_cast<float>(double(sum) / double(n));
            const float expectedHold = d < n - 1 ? 0.0f : static_cast<float>(double(holdSum) / double(n));
            EXPECT_EQ(vol.lines()[line][d], expected);
            EXPECT_EQ(order.lines()[line][d], expectedHold);
        }
    }
    EXPECT_EQ(vol.name(), QStringLiteral("VOL"));
    EXPECT_EQ(vol.precision(), 0);

    // Fewer bars than a period: that average stays empty and is not in the title.
    Quotation_VOL shortVol(window(18, 320, 7), 0);
    Quotation_RecordingCanvas shortCanvas;
    shortVol.Paint(shortCanvas, QRectF(60, 0, 320, 100), bars.mid(0, 7));
    EXPECT_EQ(shortVol.lines()[0].size(), 7);
    EXPECT_TRUE(shortVol.lines()[1].isEmpty());
    Quotation_RecordingCanvas title;
    shortVol.DrawTitle(title, 6);
    EXPECT_EQ(title.texts().size(), 2);
    EXPECT_EQ(title.texts()[0], QStringLiteral("VOL"));
    EXPECT_TRUE(title.texts()[1].startsWith(QStringLiteral("MA5:")));
}

TEST_F(IndicatorVolumeTest, BarWidthFollowsThePitch)
{
    struct Case {
        double ratio;
        qint64 half;
    };
    const Case cases[] = {{0.5, 0}, {2.9, 0}, {3, 1}, {5, 1}, {8, 3}, {11, 3}, {14, 5}, {50, 17}};
    for (const Case& c : cases) EXPECT_EQ(Quotation_IndicatorBase::halfBodyWidth(c.ratio), c.half) << c.ratio;
}

TEST_F(IndicatorVolumeTest, BarsByDirectionAndTheNegativeVolumeRule)
{
    // Rising, falling, unchanged, a broken record with a negative quantity, rising again.
    const QList<Quotation_KLineData> bars{bar(1, 2, 1, 2, 40, 40), bar(2, 2, 1, 1, 80, 80), bar(1, 1, 1, 1, 20, 20),
                                          bar(1, 2, 1, 2, -5, -5), bar(1, 2, 1, 2, 60, 60)};
    auto pos = window(18, 320, bars.size());
    const QRectF rc(60, 0, 320, 100);
    Quotation_VOL vol(pos, 0);
    Quotation_Reserve order(pos, 0);
    Quotation_RecordingCanvas volCanvas, orderCanvas;
    vol.Paint(volCanvas, rc, bars);
    order.Paint(orderCanvas, rc, bars);
    const qint64 th = vol.textHeight();
    EXPECT_EQ(vol.maxValue(), 80);
    EXPECT_EQ(vol.minValue(), 0);

    const auto bodies = [](const Quotation_RecordingCanvas& c) {
        QList<Quotation_RecordingCanvas::Op> out;
        for (const auto& op : c.ops())
            if (op.kind == Kind::FillRect || op.kind == Kind::StrokeRect) out << op;
        return out;
    };
    const auto volBars = bodies(volCanvas);
    // The volume pane stops at the negative record: three bars only.
    ASSERT_EQ(volBars.size(), 3);
    const float scale = float(80.0 / (100 - double(th)));
    const auto rowOf = [&](double v) { return qreal(std::trunc(double(th) + std::trunc((80 - v) / scale))); };
    // Pitch 8: half width 3, centres 64, 72, 80.
    EXPECT_EQ(volBars[0].kind, Kind::StrokeRect);
    EXPECT_EQ(volBars[0].color, role(Quotation_RHColor::clKLineUp));
    EXPECT_EQ(volBars[0].rect, QRectF(61, rowOf(40), 6, 100 - rowOf(40) - 1));
    EXPECT_EQ(volBars[1].kind, Kind::FillRect);
    EXPECT_EQ(volBars[1].color, role(Quotation_RHColor::clKLineDown));
    EXPECT_EQ(volBars[1].rect, QRectF(69, rowOf(80), 6, 100 - rowOf(80) - 1));
    EXPECT_EQ(volBars[2].kind, Kind::StrokeRect);
    EXPECT_EQ(volBars[2].color, role(Quotation_RHColor::clKLineEqual));

    // The holding pane draws the negative holding like any other value, below the pane's zero.
    const auto orderBars = bodies(orderCanvas);
    ASSERT_EQ(orderBars.size(), 5);
    EXPECT_EQ(orderBars[3].rect.x(), 85);
    EXPECT_LT(orderBars[3].rect.height(), 0);
    EXPECT_EQ(orderBars[4].rect.x(), 93);
}

TEST_F(IndicatorVolumeTest, AverageAboveEveryBarRaisesTheScale)
{
    // Ten large bars scrolled out of a window of small ones: the 10-bar average reaching
    // into the window is above every bar there.
    QList<Quotation_KLineData> bars;
    for (int i = 0; i < 10; ++i) bars << bar(1, 2, 1, 2, 1000);
    for (int i = 0; i < 40; ++i) bars << bar(1, 2, 1, 2, 10);
    auto pos = std::make_shared<Quotation_IndicatorPos>();
    pos->virtualRatio = 18;
    pos->getScreen(320, bars.size());   // 40 bars fit: the window is bars 10..49
    ASSERT_EQ(pos->begin, 10);
    Quotation_VOL vol(pos, 0);
    Quotation_RecordingCanvas canvas;
    vol.Paint(canvas, QRectF(60, 0, 320, 100), bars);
    // Bar 10's 10-bar average: nine bars of 1000 and one of 10.
    EXPECT_FLOAT_EQ(float(vol.maxValue()), 901.0f);
    EXPECT_EQ(vol.minValue(), 0);

    // With no quantity above 0 the range is empty: the title band alone.
    Quotation_VOL empty(window(18, 320, 3), 0);
    Quotation_RecordingCanvas blank;
    empty.Paint(blank, QRectF(60, 0, 320, 100), {bar(1, 1, 1, 1), bar(1, 1, 1, 1), bar(1, 1, 1, 1)});
    EXPECT_TRUE(blank.ops().isEmpty());
}

TEST_F(IndicatorVolumeTest, TitleShowsDashesForAnAverageWithoutItsBars)
{
    // Twelve bars of volume 10, 20 ... 120: the 5-bar average starts at bar 4, the 10-bar
    // one at bar 9; before its start an average reads "--", not the seed zero.
    QList<Quotation_KLineData> bars;
    for (int i = 1; i <= 12; ++i) bars << bar(1, 2, 1, 2, 10 * i);
    Quotation_VOL vol(window(18, 320, bars.size()), 0);
    Quotation_RecordingCanvas canvas;
    vol.Paint(canvas, QRectF(60, 0, 320, 100), bars);
    const struct {
        qint64 index;
        QStringList texts;
    } rows[] = {
        {3, {"VOL", "MA5:--", "MA10:--"}},
        {6, {"VOL", "MA5:50", "MA10:--"}},
        {11, {"VOL", "MA5:100", "MA10:75"}},
    };
    for (const auto& row : rows) {
        Quotation_RecordingCanvas title;
        vol.DrawTitle(title, row.index);
        EXPECT_EQ(title.texts(), row.texts) << "at bar " << row.index;
    }
}

TEST_F(IndicatorVolumeTest, BelowThreePointsPerBarRisingBarsAreHairlines)
{
    QList<Quotation_KLineData> bars{bar(1, 2, 1, 2, 10), bar(2, 2, 1, 1, 10)};
    Quotation_VOL vol(window(12, 320, 2), 0);   // level 12: two points per bar
    Quotation_RecordingCanvas canvas;
    vol.Paint(canvas, QRectF(60, 0, 320, 100), bars);
    const auto stroked = canvas.ofKind(Kind::StrokeRect);
    const auto filled = canvas.ofKind(Kind::FillRect);
    ASSERT_EQ(stroked.size(), 1);
    ASSERT_EQ(filled.size(), 1);
    EXPECT_EQ(stroked[0].rect.width(), 0);
    EXPECT_EQ(stroked[0].rect.x(), 61);
    EXPECT_EQ(filled[0].rect.width(), 0);
}

} // namespace
