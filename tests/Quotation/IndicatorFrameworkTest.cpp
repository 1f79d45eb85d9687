// The shared window, the numeric routines, the indicator table and the title, axis and
// line drawing every K-line pane uses, read back from the recording canvas.
#include "IndicatorTestSupport.h"
#include "Quotation/Chart/Indicators/Quotation_IndicatorMath.h"
#include "Quotation/Chart/Indicators/Quotation_IndicatorTable.h"
#include "Quotation/Quotation_CommonTools.h"

#include <cmath>

using namespace qorv;
using namespace qorv::test;
using Kind = Quotation_RecordingCanvas::Kind;

namespace {

// Checks the code shared by the indicator panes by running it on small hand-made series and
// comparing the results with exact numbers. The numeric tests call the window, series and table
// routines directly. The drawing tests build a window, hand it to a probe, give the probe a pane
// rectangle, bars and a value range, and then read back the operations a recording canvas kept.
// The probe must have its range, and its lines where a title is drawn, before a draw call, because
// positions and texts come from them. Expected positions are computed from measured text sizes, so
// they follow the font in use.
class IndicatorFrameworkTest : public ChartFixture {};

// The window holds width / ratio bars, cut to a whole number, and its first bar is the largest
// possible start less the scroll offset. With 320 points at 8 per bar, 40 bars fit; of 1000 bars
// the start can be at most 960, and an offset of 10 gives bars 950 to 989. Both ends are
// inclusive, so an empty window has its end one below its begin, as in 0 to -1 or 10 to 9.
TEST_F(IndicatorFrameworkTest, WindowFollowsZoomWidthAndScrollOffset)
{
    struct Case {
        const char* name;
        qint64 level, width, count, endPosIn;
        double ratio;
        qint64 screenCount, endPos, maxPos, begin, end;
    };
    const Case cases[] = {
        {"starting zoom, newest bars at the right edge", 18, 320, 1000, 0, 8, 40, 0, 960, 960, 999},
        {"scrolled ten bars back", 18, 320, 1000, 10, 8, 40, 10, 960, 950, 989},
        {"scrolled past the oldest bar is pulled back to a full window", 18, 320, 1000, 5000, 8, 40, 960, 960, 0, 39},
        {"a negative offset counts as the newest bars", 18, 320, 1000, -3, 8, 40, 0, 960, 960, 999},
        {"level 11 is one point per bar", 11, 320, 1000, 0, 1, 320, 0, 680, 680, 999},
        {"level 60 is fifty points per bar", 60, 320, 1000, 0, 50, 6, 0, 994, 994, 999},
        {"level 10 is half a point per bar", 10, 320, 1000, 0, 0.5, 640, 0, 360, 360, 999},
        {"level 2 shows every bar", 2, 320, 1000, 0, 0.1f, 3199, 0, 0, 0, 999},
        {"fewer bars than fit: all of them, no offset", 18, 320, 30, 7, 8, 40, 0, 0, 0, 29},
        {"no bars: an empty window", 18, 320, 0, 4, 8, 40, 0, 0, 0, -1},
        {"a pane of no width holds no bar", 18, 0, 10, 0, 8, 0, 0, 10, 10, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quotation_IndicatorPos pos;
        pos.virtualRatio = c.level;
        pos.endPos = c.endPosIn;
        pos.getScreen(c.width, c.count);
        // The ratio is a float widened to double, which shows at level 2: 0.1f is slightly more
        // than 0.1, so 320 / 0.1f falls just short of 3200 and is cut to 3199.
        EXPECT_DOUBLE_EQ(pos.ratio, c.ratio);
        EXPECT_EQ(pos.screenCount, c.screenCount);
        // The offset is an input that getScreen also writes back, limited to 0..maxPos: 5000
        // becomes 960, -3 becomes 0, and 7 becomes 0 when all 30 bars fit.
        EXPECT_EQ(pos.endPos, c.endPos);
        EXPECT_EQ(pos.maxPos, c.maxPos);
        EXPECT_EQ(pos.begin, c.begin);
        EXPECT_EQ(pos.end, c.end);
    }
}

TEST_F(IndicatorFrameworkTest, WindowRoutinesOverAShortSeries)
{
    const QList<float> v{3, 1, 4, 1, 5, 9, 2, 6};
    const Quotation_IndicatorMath::Series s{v.constData()};
    QList<float> high(v.size()), low(v.size());
    QList<double> sum(v.size());
    // Until three values are available the window is just shorter, so the output is filled from
    // index 0. At index 1 the highest covers 3 and 1 and gives 3; at index 5 it covers 1, 5 and 9
    // and gives 9.
    Quotation_IndicatorMath::windowHighest(v.size(), 3, s, high.data());
    Quotation_IndicatorMath::windowLowest(v.size(), 3, s, low.data());
    // The sum drops the value that leaves the window: index 2 holds 3 + 1 + 4 = 8, and index 3
    // holds 1 + 4 + 1 = 6.
    Quotation_IndicatorMath::windowSum(v.size(), 3, s, sum.data());
    EXPECT_EQ(high, (QList<float>{3, 3, 4, 4, 5, 9, 9, 9}));
    EXPECT_EQ(low, (QList<float>{3, 1, 1, 1, 1, 1, 2, 2}));
    EXPECT_EQ(sum, (QList<double>{3, 4, 8, 6, 10, 15, 16, 17}));

    // Averages of a line start inside its valid part and leave the rest as it was.
    QList<float> avg(v.size(), -1);
    // With valid values from index 2 and a period of 3, the first full window ends at index 4: (4
    // + 1 + 5) / 3 = 10 / 3. Unlike the routines above, no partial window is averaged, so indexes
    // 0 to 3 keep their -1.
    Quotation_IndicatorMath::averageLine(2, v.size(), 3, v, avg);
    EXPECT_EQ(avg, (QList<float>{-1, -1, -1, -1, 10.0f / 3, 5, 16.0f / 3, 17.0f / 3}));
    // Too few values after the first index: nothing.
    QList<float> none(v.size(), -1);
    Quotation_IndicatorMath::averageLine(6, v.size(), 3, v, none);
    EXPECT_EQ(none, QList<float>(v.size(), -1));
}

TEST_F(IndicatorFrameworkTest, PriceAveragesLeaveTheWarmUpAsGivenAndNeedAFullPeriod)
{
    auto pos = window(18, 320, 5);
    IndicatorProbe probe(pos, 2);
    // The second, third and fourth numbers of a bar are its high, low and close. The closes 2, 4,
    // 6, 8, 10 therefore average to 4, 6, 8 over three bars, and the first three lows give (0.5 +
    // 1 + 2) / 3.
    probe.set(QRectF(60, 0, 320, 100), {bar(1, 4, 0.5f, 2), bar(1, 6, 1, 4), bar(1, 8, 2, 6), bar(1, 9, 3, 8),
                                        bar(1, 12, 4, 10)},
              0, 0);
    QList<float> close(5, -7), high(5, -7), low(5, -7), tooLong(5, -7);
    probe.AverageClose(3, close);
    probe.AverageHigh(3, high);
    probe.AverageLow(3, low);
    // A period of 6 over 5 bars never fills, so the -7 markers must all survive.
    probe.AverageClose(6, tooLong);
    EXPECT_EQ(close, (QList<float>{-7, -7, 4, 6, 8}));
    EXPECT_EQ(high, (QList<float>{-7, -7, 6, 23.0f / 3, 29.0f / 3}));
    EXPECT_EQ(low, (QList<float>{-7, -7, 3.5f / 3, 2, 3}));
    EXPECT_EQ(tooLong, QList<float>(5, -7));
}

TEST_F(IndicatorFrameworkTest, TableNamesAndCreation)
{
    struct Named {
        qint64 index;
        const char* key;
        const char* name;
    };
    const Named named[] = {
        {0, "Indicator_ASI", "ASI"},          {1, "Indicator_BIAS", "BIAS(6,12)"},
        {5, "Indicator_CR", "CR(26,10,20,40)"}, {9, "Indicator_EXPMA", "EXPMA"},
        {13, "Indicator_OBV", "OBV"},         {20, "Indicator_WR", "W%R(14,6)"},
        {22, "Indicator_ORDER", "ORDER"},
    };
    for (const Named& n : named) {
        SCOPED_TRACE(n.key);
        const Quotation_IndicatorSpec* row = Quotation_IndicatorTable::spec(n.index);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->pickerKey, n.key);
        EXPECT_EQ(row->displayName(), QString::fromUtf8(n.name));
    }
    EXPECT_EQ(Quotation_IndicatorTable::spec(-1), nullptr);
    EXPECT_EQ(Quotation_IndicatorTable::spec(23), nullptr);

    auto pos = window(18, 320, 0);
    EXPECT_EQ(Quotation_IndicatorTable::createIndicator(23, pos, 2), nullptr);
    EXPECT_EQ(Quotation_IndicatorTable::createIndicator(-1, pos, 2), nullptr);
    // Every row with a class creates it with the table's texts; one without creates nothing.
    for (qint64 i = 0; i < Quotation_IndicatorTable::kCount; ++i) {
        SCOPED_TRACE(i);
        const Quotation_IndicatorSpec* row = Quotation_IndicatorTable::spec(i);
        auto made = Quotation_IndicatorTable::createIndicator(i, pos, 5);
        // A row may leave its create entry null. Such a row is still found by spec, but yields no
        // object, so callers have to check the result even for a valid index.
        ASSERT_EQ(made != nullptr, row->create != nullptr);
        if (!made) continue;
        EXPECT_EQ(made->name(), row->displayName());
        EXPECT_EQ(made->params(), row->params);
        EXPECT_EQ(made->titles(), row->titles);
        // kCommodityPrecision is a marker, not a number of decimals: a row carrying it takes the
        // precision passed in, here 5, while other rows keep their own.
        EXPECT_EQ(made->precision(), row->precision == Quotation_IndicatorSpec::kCommodityPrecision ? 5 : row->precision);
        EXPECT_EQ(made->pos(), pos);
    }
    // The default pane is the holding pane, whole numbers whatever the commodity.
    auto order = Quotation_IndicatorTable::createIndicator(Quotation_IndicatorTable::kDefaultIndex, pos, 3);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->name(), QStringLiteral("ORDER"));
    EXPECT_EQ(order->titles(), (QStringList{"MA5", "MA10"}));
    EXPECT_EQ(order->precision(), 0);
}

TEST_F(IndicatorFrameworkTest, TitleShowsValuesAtTheIndexUntilOneDoesNotFit)
{
    auto pos = window(18, 320, 4);
    IndicatorProbe probe(pos, 2);
    const QRectF rc(60, 100, 320, 80);
    probe.set(rc, closes({1, 2, 3, 4}), 10, 0);
    // Line 1 is short: its value is missing at index 3 and is skipped without a gap.
    probe.setLines({{1.5f, 2.5f, 3.25f, 4.75f}, {9, 8}, {0.5f, 0.25f, 0.125f, 7}}, {"A", "B", ""}, "PROBE(1,2)");
    const QFont font = Quotation_ChartText::scaledFont(8);
    const qint64 h = probe.textHeight();

    struct Case {
        const char* name;
        qint64 index;
        QStringList texts;
    };
    // An index past the end falls back to one last index shared by all lines, here 3, and not to
    // each line's own last value. That is why B's 8.00 is absent from the second case. A line with
    // an empty title shows its bare number, without a colon.
    const Case cases[] = {
        {"inside the lines", 1, {"PROBE(1,2)", "A:2.50", "B:8.00", "0.25"}},
        {"past the end shows the last values", 40, {"PROBE(1,2)", "A:4.75", "7.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quotation_RecordingCanvas canvas;
        probe.DrawTitle(canvas, c.index);
        EXPECT_EQ(canvas.texts(), c.texts);
        const auto fills = canvas.ofKind(Kind::FillRect);
        ASSERT_EQ(fills.size(), 1);
        // The background is cleared one point inside the pane on each side of the title band, so
        // 320 by h becomes 318 by h - 2 and the outermost points stay untouched.
        EXPECT_EQ(fills[0].rect, QRectF(61, 101, 318, qreal(h - 2)));
        EXPECT_EQ(fills[0].color, role(Quotation_RHColor::clBackGround));
        EXPECT_EQ(canvas.textOps("PROBE(1,2)")[0].color, role(Quotation_RHColor::clItem));
        // Each value after the previous one, a text height apart, in its line's colour.
        qreal pen = std::trunc(Quotation_Canvas::textWidth("PROBE(1,2)", font) + qreal(h) + 61);
        // The pen is cut to a whole point after every text, and the next position builds on the
        // cut value. Adding up the widths first and cutting once could land a point away.
        for (qsizetype i = 1; i < c.texts.size(); ++i) {
            const auto op = canvas.textOps(c.texts[i]);
            ASSERT_EQ(op.size(), 1);
            EXPECT_EQ(op[0].a, QPointF(pen, 100));
            pen = std::trunc(Quotation_Canvas::textWidth(c.texts[i], font) + qreal(h) + pen);
        }
        EXPECT_EQ(canvas.textOps(c.texts[1])[0].color, Quotation_IndicatorBase::indicatorColor(0));
    }

    // A pane just too narrow for the second value draws the first one and stops.
    const qreal afterA = std::trunc(Quotation_Canvas::textWidth("PROBE(1,2)", font) + qreal(h) + 61);
    const qreal afterFirst = std::trunc(Quotation_Canvas::textWidth("A:2.50", font) + qreal(h) + afterA);
    const qreal needed = afterFirst + Quotation_Canvas::textWidth("B:8.00", font) - rc.x();
    // The pane ends at least one point before the right edge of B:8.00. Drawing stops there for
    // good: the shorter 0.25 that follows is not put in its place.
    probe.set(QRectF(rc.x(), rc.y(), std::floor(needed) - 1, rc.height()), closes({1, 2, 3, 4}), 10, 0);
    Quotation_RecordingCanvas narrow;
    probe.DrawTitle(narrow, 1);
    EXPECT_EQ(narrow.texts(), (QStringList{"PROBE(1,2)", "A:2.50"}));

    // No lines: the name alone.
    probe.setLines({}, {"A"}, "BARE");
    Quotation_RecordingCanvas bare;
    probe.DrawTitle(bare, 0);
    EXPECT_EQ(bare.texts(), QStringList{"BARE"});
}

struct AxisLabel {
    double value;
    qreal row;
    qreal size;
    QString text;
};

// Turns the recorded axis texts back into values and rows, in drawing order. A label's top is its
// row - fh + fh / 2, so the row is recovered with the same whole-number half; using fh / 2.0 would
// be off by half a point for an odd fh.
QList<AxisLabel> axisLabels(const Quotation_RecordingCanvas& canvas, qint64 fh)
{
    QList<AxisLabel> out;
    for (const auto& op : canvas.ofKind(Kind::Text)) {
        const QString plain = QString(op.text).remove(QStringLiteral("万"));
        out << AxisLabel{plain.toDouble(), op.a.y() + qreal(fh) - qreal(fh / 2), op.fontSize, op.text};
    }
    return out;
}

TEST_F(IndicatorFrameworkTest, AxisStepGrowsUntilLabelsAreTwoTextHeightsApart)
{
    auto pos = window(18, 320, 1);
    IndicatorProbe probe(pos, 2);
    const qint64 fh = probe.fontHeightPoints();
    // Range 0.37 with two decimals: steps 0.1, 0.2, 0.5, 1 ... as the pane gets lower.
    const double steps[] = {0.1, 0.2, 0.5, 1.0, 2.0};
    for (double height : {400.0, 120.0, 60.0}) {
        SCOPED_TRACE(height);
        probe.set(QRectF(60, 0, 320, height), closes({10}), 10.37, 10.0);
        Quotation_RecordingCanvas canvas;
        probe.DrawCoordinate(canvas, 2);
        const auto labels = axisLabels(canvas, fh);
        ASSERT_FALSE(labels.isEmpty());
        // The expected step: the first of the sequence that keeps labels 2 heights apart.
        double step = 0;
        // For example, with a text height of 12 and a pane of 60, step 0.1 gives 16 points, less
        // than the required 24, while 0.2 gives 32 and is taken.
        for (double s : steps)
            if (std::trunc(height * s / 0.37) >= 2 * fh) {
                step = s;
                break;
            }
        ASSERT_GT(step, 0);
        for (qsizetype i = 0; i < labels.size(); ++i) {
            // Labels sit on multiples of the step rather than at the ends of the range, so the top
            // value 10.37 gets none. The tolerance covers the float rounding of the axis values.
            const double multiple = labels[i].value / step;
            EXPECT_NEAR(multiple, std::round(multiple), 1e-4) << labels[i].text.toStdString();
            EXPECT_GE(labels[i].value, 10.0 - 1e-6);
            EXPECT_LE(labels[i].value, 10.37 + 1e-6);
            EXPECT_EQ(labels[i].text, Quotation_CommonTools::StringWithDouble(float(labels[i].value), 2));
            if (i > 0) {
                EXPECT_NEAR(labels[i - 1].value - labels[i].value, step, 1e-4);
                // Rows are cut to whole points, which can take up to one point off the gap between
                // two labels.
                EXPECT_GE(labels[i].row - labels[i - 1].row, 2 * fh - 1);
            }
        }
        // Each label has its tick left of the pane and a dashed grid line across it.
        const auto lines = canvas.ofKind(Kind::Line);
        EXPECT_EQ(lines.size(), 2 * labels.size());
        for (const auto& l : lines) {
            EXPECT_EQ(l.color, role(Quotation_RHColor::clGrid));
            // The tick starts three points left of the pane at 60, and the grid line runs to its
            // right edge, 60 + 320.
            if (l.a.x() == 57) { EXPECT_FALSE(l.dashed); }
            else EXPECT_TRUE(l.dashed && l.a.x() == 60 && l.b.x() == 380);
        }
    }
    // 10.30 lies 0.07 below the top: its row is 0.07 / 0.37 of the plot height down.
    probe.set(QRectF(60, 0, 320, 400), closes({10}), 10.37, 10.0);
    Quotation_RecordingCanvas canvas;
    probe.DrawCoordinate(canvas, 2);
    const auto op = canvas.textOps("10.30");
    ASSERT_EQ(op.size(), 1);
    // The top fh points are the title band, so values spread over 400 - fh and the row is shifted
    // down by fh. With fh = 12 this is 0.07 * 388 / 0.37 + 12 = 85.4, cut to 85. The label value
    // is a float, hence 10.3f.
    const qint64 row = qint64(std::trunc((10.37 - double(10.3f)) * (400 - fh) / 0.37 + qreal(fh)));
    EXPECT_EQ(op[0].a.y(), qreal(row - fh + fh / 2));
    EXPECT_EQ(op[0].a.x(), std::trunc(57 - Quotation_Canvas::textWidth("10.30", Quotation_ChartText::scaledFont(8))));
}

TEST_F(IndicatorFrameworkTest, AxisLabelTooWideForTheMarginShrinksAlone)
{
    auto pos = window(18, 320, 1);
    IndicatorProbe probe(pos, 0);
    const qint64 fh = probe.fontHeightPoints();
    const QFont paneFont = Quotation_ChartText::scaledFont(8);
    // A margin of 20 points: whole-number labels of several digits do not fit it.
    probe.set(QRectF(23, 0, 320, 300), closes({1}), 90000, 0);
    Quotation_RecordingCanvas canvas;
    probe.DrawCoordinate(canvas, 0);
    const auto labels = axisLabels(canvas, fh);
    ASSERT_GE(labels.size(), 2);
    bool shrunk = false, full = false;
    for (const auto& l : labels) {
        SCOPED_TRACE(l.text.toStdString());
        // The margin is the pane's left edge, 23, less the three points of the tick.
        const qreal width = Quotation_Canvas::textWidth(l.text, fontOfSize(l.size));
        if (l.size < Quotation_ChartText::sizeOf(paneFont)) {
            shrunk = true;
            // Shrunk just far enough: a point larger would not fit (or the floor is reached).
            EXPECT_TRUE(width <= 20 || l.size - 1 < 1);
            EXPECT_GT(Quotation_Canvas::textWidth(l.text, fontOfSize(l.size + 1)), 20);
        } else {
            full = true;
            EXPECT_LE(width, 20);
        }
    }
    // The zero label fits at the pane's size: every label starts from the pane font.
    EXPECT_TRUE(shrunk);
    // Labels are drawn from the highest value down, so zero comes after the shrunk ones. A reduced
    // size carried over from one label to the next would leave no label at full size here.
    EXPECT_TRUE(full);
}

TEST_F(IndicatorFrameworkTest, InvertedOrEmptyRangeDrawsNoAxisNoLine)
{
    auto pos = window(18, 320, 3);
    IndicatorProbe probe(pos, 2);
    const QList<float> line{1, 2, 3};
    // The first pair has its maximum below its minimum, the state a range scan starts from before
    // it has seen a value. The second has no height, and scaling by it would divide by zero.
    for (auto range : {std::pair{-10000.0, 10000.0}, std::pair{5.0, 5.0}}) {
        probe.set(QRectF(60, 0, 320, 100), closes({1, 2, 3}), range.first, range.second);
        Quotation_RecordingCanvas canvas;
        probe.DrawCoordinate(canvas, 2);
        probe.DrawLine(canvas, &line, 0, Qt::red);
        EXPECT_TRUE(canvas.ops().isEmpty());
    }
}

TEST_F(IndicatorFrameworkTest, LineBreaksAtValuesOutsideTheScale)
{
    auto pos = window(18, 320, 6);
    IndicatorProbe probe(pos, 2);
    const qint64 fh = probe.textHeight();
    // Below the title band 128 points cover the range 0 to 8, which makes 16 points per unit:
    // value 1 lies (8 - 1) * 16 = 112 points down.
    probe.set(QRectF(60, 0, 320, 128 + qreal(fh)), closes({1, 1, 1, 1, 1, 1}), 8, 0);
    const QList<float> line{1, 2, 100, 3, std::nanf(""), 4};
    Quotation_RecordingCanvas canvas;
    probe.DrawLine(canvas, &line, 0, Qt::red);
    const auto segments = canvas.ofKind(Kind::Line);
    // Only 1 -> 2 lies wholly inside 0..8; 100 and the NaN each break the line twice.
    ASSERT_EQ(segments.size(), 1);
    // Centres at 64, 72 ...; value 1 sits 112 points below the title band, 2 96 points.
    EXPECT_EQ(segments[0].a, QPointF(64, qreal(fh) + 112));
    EXPECT_EQ(segments[0].b, QPointF(72, qreal(fh) + 96));
    EXPECT_EQ(segments[0].color, QColor(Qt::red));

    // From a first index on, and never before the window.
    Quotation_RecordingCanvas later;
    const QList<float> flat{5, 5, 5, 5, 5, 5};
    // Starting at index 3 leaves the points 3, 4 and 5, which make two segments. The first point
    // is centred at 60 + 3 * 8 + 4 = 88.
    probe.DrawLine(later, &flat, 3, Qt::red);
    EXPECT_EQ(later.ofKind(Kind::Line).size(), 2);
    EXPECT_EQ(later.ofKind(Kind::Line)[0].a.x(), 88);

    // Non-finite values take no part in the range.
    probe.set(QRectF(60, 0, 320, 100), closes({1, 1, 1, 1, 1, 1}), -10000, 10000);
    probe.GetValueMaxMin(&line, 0);
    EXPECT_EQ(probe.maxValue(), 100);
    EXPECT_EQ(probe.minValue(), 1);
    // The range is inverted again before the second scan, so that 100 and 1 from the first cannot
    // remain. From index 3 on, only 3 and 4 count, with the NaN between them skipped.
    probe.set(QRectF(60, 0, 320, 100), closes({1, 1, 1, 1, 1, 1}), -10000, 10000);
    probe.GetValueMaxMin(&line, 3);
    EXPECT_EQ(probe.maxValue(), 4);
    EXPECT_EQ(probe.minValue(), 3);
}

} // namespace
