// The price pane: range, candles, OHLC bars, the close line, the cursor line and the
// moving averages laid over them.
#include "IndicatorTestSupport.h"
#include "Quotation/Chart/Indicators/Quotation_MA.h"

#include <cmath>

using namespace qorv;
using namespace qorv::test;
using Kind = Quotation_RecordingCanvas::Kind;

namespace {

class KLineMainGraphTest : public ChartFixture {
protected:
    // A pane whose plot is 120 points high under its title band, for round rows.
    QRectF pane(const Quotation_IndicatorBase& p) const { return QRectF(60, 0, 320, 120 + qreal(p.textHeight())); }
    static QList<Quotation_RecordingCanvas::Op> linesOf(const Quotation_RecordingCanvas& c, const QColor& color)
    {
        QList<Quotation_RecordingCanvas::Op> out;
        for (const auto& op : c.ofKind(Kind::Line))
            if (op.color == color && !op.dashed) out << op;
        return out;
    }
};

TEST_F(KLineMainGraphTest, RangeOfTheWindow)
{
    struct Case {
        const char* name;
        quint64 type;
        QList<Quotation_KLineData> bars;
        double max, min;
    };
    const Case cases[] = {
        {"highs and lows", 0, {bar(5, 12, 4, 6), bar(6, 15, 5, 7), bar(7, 9, 0, 8)}, 15, 0},
        {"a bar without a high is left out", 1, {bar(5, 12, 4, 6), bar(0, 0, -3, 0)}, 12, 4},
        {"the close line counts closes only", 2, {bar(5, 12, 4, 6), bar(6, 15, 5, 7), bar(0, 3, 0, 0)}, 7, 6},
        {"one flat price is widened by half", 0, {bar(10, 10, 10, 10), bar(10, 10, 10, 10)}, 15, 5},
        {"no price at all keeps the seed", 0, {bar(0, 0, 0, 0)}, 0, 100000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quotation_KLine k(window(18, 320, c.bars.size()), c.type, 2);
        Quotation_RecordingCanvas canvas;
        k.Paint(canvas, pane(k), c.bars);
        EXPECT_EQ(k.maxValue(), c.max);
        EXPECT_EQ(k.minValue(), c.min);
        // An inverted range draws nothing at all.
        if (c.max <= c.min) { EXPECT_TRUE(canvas.ops().isEmpty()); }
        else EXPECT_FALSE(canvas.ops().isEmpty());
    }
}

TEST_F(KLineMainGraphTest, CandleFormsAndColours)
{
    // Range 0..120 over a plot of 120 points: a price's row is 120 - price below the band.
    const QList<Quotation_KLineData> bars{bar(40, 100, 20, 80), bar(90, 110, 10, 30), bar(60, 120, 0, 60)};
    Quotation_KLine k(window(18, 320, 3), Quotation_KLine::Candles, 2);
    const qreal th = qreal(k.textHeight());
    Quotation_RecordingCanvas canvas;
    k.Paint(canvas, pane(k), bars);
    ASSERT_EQ(k.maxValue(), 120);
    ASSERT_EQ(k.minValue(), 0);
    const auto row = [&](qreal price) { return th + 120 - price; };

    // Rising: two wicks and a hollow body 6 points wide (pitch 8), in the rise colour.
    const auto up = linesOf(canvas, role(Quotation_RHColor::clKLineUp));
    ASSERT_EQ(up.size(), 2);
    EXPECT_EQ(up[0].a, QPointF(64, row(100)));
    EXPECT_EQ(up[0].b, QPointF(64, row(80)));
    EXPECT_EQ(up[1].a, QPointF(64, row(40)));
    EXPECT_EQ(up[1].b, QPointF(64, row(20)));
    const auto hollow = canvas.ofKind(Kind::StrokeRect);
    ASSERT_EQ(hollow.size(), 1);
    EXPECT_EQ(hollow[0].rect, QRectF(61, row(80), 6, 40));
    EXPECT_EQ(hollow[0].color, role(Quotation_RHColor::clKLineUp));

    // Falling: one wick and a filled body.
    const auto down = linesOf(canvas, role(Quotation_RHColor::clKLineDown));
    ASSERT_EQ(down.size(), 1);
    EXPECT_EQ(down[0].a, QPointF(72, row(110)));
    EXPECT_EQ(down[0].b, QPointF(72, row(10)));
    const auto filled = canvas.ofKind(Kind::FillRect);
    ASSERT_EQ(filled.size(), 1);
    EXPECT_EQ(filled[0].rect, QRectF(69, row(90), 6, 60));
    EXPECT_EQ(filled[0].color, role(Quotation_RHColor::clKLineDown));

    // Unchanged: a cross.
    const auto equal = linesOf(canvas, role(Quotation_RHColor::clKLineEqual));
    ASSERT_EQ(equal.size(), 2);
    EXPECT_EQ(equal[0].a, QPointF(77, row(60)));
    EXPECT_EQ(equal[0].b, QPointF(83, row(60)));
    EXPECT_EQ(equal[1].a, QPointF(80, row(120)));
    EXPECT_EQ(equal[1].b, QPointF(80, row(0)));
}

TEST_F(KLineMainGraphTest, BodyWidthFollowsZoom)
{
    const QList<Quotation_KLineData> bars{bar(40, 100, 20, 80), bar(40, 100, 20, 80)};
    struct Case {
        qint64 level;
        qreal width;
    };
    // Pitch 8 and 11 give 6-point bodies, pitch 2 none (a wick alone).
    for (const Case& c : {Case{18, 6}, Case{21, 6}, Case{12, 0}, Case{24, 10}}) {
        Quotation_KLine k(window(c.level, 320, 2), Quotation_KLine::Candles, 2);
        Quotation_RecordingCanvas canvas;
        k.Paint(canvas, pane(k), bars);
        const auto bodies = canvas.ofKind(Kind::StrokeRect);
        ASSERT_EQ(bodies.size(), 2) << c.level;
        EXPECT_EQ(bodies[0].rect.width(), c.width) << c.level;
    }
}

TEST_F(KLineMainGraphTest, OhlcTicksAndTheThickCloseLine)
{
    const QList<Quotation_KLineData> bars{bar(40, 100, 20, 80), bar(90, 110, 10, 30), bar(60, 120, 0, 60)};
    Quotation_KLine usa(window(18, 320, 3), Quotation_KLine::OhlcBars, 2);
    const qreal th = qreal(usa.textHeight());
    Quotation_RecordingCanvas canvas;
    usa.Paint(canvas, pane(usa), bars);
    const auto lines = linesOf(canvas, role(Quotation_RHColor::clUSALine));
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0].a, QPointF(64, th + 20));   // high 100
    EXPECT_EQ(lines[0].b, QPointF(64, th + 100));  // low 20
    EXPECT_EQ(lines[1].a, QPointF(61, th + 80));   // open tick 3 points left
    EXPECT_EQ(lines[1].b, QPointF(64, th + 80));
    EXPECT_EQ(lines[2].a, QPointF(68, th + 40));   // close tick 4 points right
    EXPECT_EQ(lines[2].b, QPointF(64, th + 40));

    // Close line: each step is three segments a pixel apart, beside a steep step and
    // above and below a flat one.
    const QList<Quotation_KLineData> closesBars = closes({100, 20, 22});
    Quotation_KLine poly(window(18, 320, 3), Quotation_KLine::CloseLine, 2);
    Quotation_RecordingCanvas polyCanvas;
    poly.Paint(polyCanvas, pane(poly), closesBars);
    const auto segs = linesOf(polyCanvas, role(Quotation_RHColor::clPolyLine));
    ASSERT_EQ(segs.size(), 6);
    // Steep 100 -> 20: twins moved left and right.
    EXPECT_EQ(segs[1].a.x(), segs[0].a.x() - 1);
    EXPECT_EQ(segs[2].a.x(), segs[0].a.x() + 1);
    EXPECT_EQ(segs[1].a.y(), segs[0].a.y());
    // Flat 20 -> 22: twins moved up and down.
    EXPECT_EQ(segs[4].a.y(), segs[3].a.y() - 1);
    EXPECT_EQ(segs[5].a.y(), segs[3].a.y() + 1);
    EXPECT_EQ(segs[4].a.x(), segs[3].a.x());
}

TEST_F(KLineMainGraphTest, OhlcBarsThatHardlyShowOnTheBackgroundLieOnAGroundOfTheirOwn)
{
    // The bars keep the scheme's cyan in every style; on the light backgrounds each bar
    // gets a wider ground under it that reads at 3:1, on the dark ones none is needed.
    const struct {
        int style;
        bool ground;
    } rows[] = {{0, true}, {1, false}, {3, false}, {4, true}};
    const QList<Quotation_KLineData> bars{bar(40, 100, 20, 80), bar(90, 110, 10, 30)};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.style);
        memory()->setRhColor(std::make_shared<const Quotation_RHColor>(row.style));
        const QColor mark = role(Quotation_RHColor::clUSALine);
        const QColor background = role(Quotation_RHColor::clBackGround);
        EXPECT_EQ(mark, QColor(0, 255, 255));
        Quotation_KLine usa(window(18, 320, 2), Quotation_KLine::OhlcBars, 2);
        Quotation_RecordingCanvas canvas;
        usa.Paint(canvas, pane(usa), bars);
        QList<QLineF> marks, grounds;
        qsizetype firstMark = -1, lastGround = -1;
        const auto ops = canvas.ops();
        for (qsizetype i = 0; i < ops.size(); ++i) {
            const auto& op = ops[i];
            if (op.kind != Kind::Line || op.dashed) continue;
            if (op.color == mark && op.width == 1) {
                marks << QLineF(op.a, op.b);
                if (firstMark < 0) firstMark = i;
            } else if (op.width == 3) {
                grounds << QLineF(op.a, op.b);
                lastGround = i;
                EXPECT_GE(Quotation_ChartText::contrast(op.color, background), 3.0);
                EXPECT_NE(op.color, mark);
            }
        }
        ASSERT_EQ(marks.size(), 6);
        if (row.ground) {
            EXPECT_EQ(grounds, marks) << "every bar line has its ground";
            EXPECT_LT(lastGround, firstMark) << "the ground lies under the bars";
        } else {
            EXPECT_TRUE(grounds.isEmpty());
        }
    }
}

TEST_F(KLineMainGraphTest, CursorLineAtTheCloseInTheDifferenceBlend)
{
    const QList<Quotation_KLineData> bars{bar(40, 100, 20, 80), bar(90, 120, 0, 30)};
    Quotation_KLine k(window(18, 320, 2), Quotation_KLine::Candles, 2);
    Quotation_RecordingCanvas canvas;
    k.Paint(canvas, pane(k), bars);
    Quotation_RecordingCanvas cursor;
    k.DrawCursor(cursor, 1);
    ASSERT_EQ(cursor.ops().size(), 1);
    const auto& op = cursor.ops()[0];
    EXPECT_TRUE(op.difference);
    EXPECT_EQ(op.color, role(Quotation_RHColor::clCursor));
    EXPECT_EQ(op.a, QPointF(60, qreal(k.textHeight()) + 90));
    EXPECT_EQ(op.b, QPointF(380, qreal(k.textHeight()) + 90));
    // Off the window: nothing.
    Quotation_RecordingCanvas off;
    k.DrawCursor(off, 2);
    EXPECT_TRUE(off.ops().isEmpty());
}

TEST_F(KLineMainGraphTest, MovingAveragesOverPricesKeepThePriceRange)
{
    // Six bars: only the 5-bar average has values; it is drawn from bar 4.
    const QList<Quotation_KLineData> bars{bar(10, 12, 8, 10), bar(10, 12, 8, 11), bar(10, 12, 8, 12),
                                          bar(10, 12, 8, 13), bar(10, 14, 8, 14), bar(10, 30, 8, 15)};
    Quotation_MA ma(window(18, 320, 6), Quotation_KLine::Candles, 2);
    EXPECT_EQ(ma.name(), QStringLiteral("MA"));
    EXPECT_EQ(ma.titles(), (QStringList{"MA5", "MA10", "MA20", "MA30", "MA60"}));
    Quotation_RecordingCanvas canvas;
    ma.Paint(canvas, pane(ma), bars);
    ASSERT_EQ(ma.lines().size(), 5);
    EXPECT_EQ(ma.lines()[0], (QList<float>{0, 0, 0, 0, 12, 13}));
    EXPECT_EQ(ma.lines()[1], QList<float>(6, 0));
    EXPECT_EQ(ma.maxValue(), 30);
    EXPECT_EQ(ma.minValue(), 8);
    const auto avg = linesOf(canvas, Quotation_IndicatorBase::indicatorColor(0));
    ASSERT_EQ(avg.size(), 1);
    EXPECT_EQ(avg[0].a.x(), 60 + 4 + 32);
    EXPECT_TRUE(linesOf(canvas, Quotation_IndicatorBase::indicatorColor(1)).isEmpty());

    // The title at the cursor: "--" for an average that has no bars yet (never the zero
    // the line is seeded with), the value in commodity decimals once it has.
    struct TitleCase {
        const char* name;
        qint64 index;
        QStringList shown;
    };
    const TitleCase titles[] = {
        {"warm-up of every average", 2, {"MA", "MA5:--", "MA10:--", "MA20:--", "MA30:--", "MA60:--"}},
        {"the 5-bar average has a value", 4, {"MA", "MA5:12.00", "MA10:--", "MA20:--", "MA30:--", "MA60:--"}},
    };
    for (const TitleCase& c : titles) {
        SCOPED_TRACE(c.name);
        Quotation_RecordingCanvas title;
        ma.DrawTitle(title, c.index);
        // As many as fit the pane, in order.
        const QStringList texts = title.texts();
        ASSERT_GE(texts.size(), 3);
        EXPECT_EQ(texts, c.shown.mid(0, texts.size()));
    }

    // No bars: nothing drawn or stored.
    Quotation_MA empty(window(18, 320, 0), Quotation_KLine::CloseLine, 2);
    Quotation_RecordingCanvas blank;
    empty.Paint(blank, pane(empty), {});
    EXPECT_TRUE(blank.ops().isEmpty());
    EXPECT_TRUE(empty.lines().isEmpty());
}

} // namespace
