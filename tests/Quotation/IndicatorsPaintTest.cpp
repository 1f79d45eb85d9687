// The selectable indicators as panes: what the table creates, which bars a scale takes,
// what is drawn in which colour and what the title row shows at the cursor.
#include "IndicatorTestSupport.h"
#include "Quotation/Chart/Indicators/Quotation_IndicatorTable.h"
#include "Quotation/Chart/Indicators/Quotation_Indicators.h"
#include "Quotation/Quotation_CommonTools.h"

#include <cmath>
#include <functional>

using namespace qorv;
using namespace qorv::test;
using Kind = Quotation_RecordingCanvas::Kind;

namespace {

class IndicatorsPaintTest : public ChartFixture {
protected:
    static QColor role(Quotation_RHColor::Role r) { return Quotation_ChartText::color(r); }
};

const QRectF kPane(60, 0, 320, 120);

// A walk of prices with ranges and volumes, long enough for every default period.
QList<Quotation_KLineData> walk(int count)
{
    QList<Quotation_KLineData> out;
    float c = 50;
    for (int i = 0; i < count; ++i) {
        const float open = c;
        c += float((i * 7) % 11) - 5.0f + (i % 17 < 8 ? 0.5f : -0.5f);
        out << bar(open, std::max(open, c) + 1.5f, std::min(open, c) - 1.0f, c, 1000 + (i * 379) % 5000);
    }
    return out;
}

std::unique_ptr<Quotation_IndicatorBase> create(qint64 index, std::shared_ptr<Quotation_IndicatorPos> pos,
                                                qint64 precision = 3)
{
    return Quotation_IndicatorTable::createIndicator(index, std::move(pos), precision);
}

} // namespace

TEST_F(IndicatorsPaintTest, TheTableCreatesEveryIndicatorWithItsNameAndDecimals)
{
    struct Row {
        qint64 index;
        const char* name;
        qint64 precision;   // created with 3 decimals: the price-pane ones keep them
        std::function<bool(const Quotation_IndicatorBase*)> isItsClass;
    };
    auto is = [](auto* typed) {
        return [](const Quotation_IndicatorBase* p) { return dynamic_cast<decltype(typed)>(p) != nullptr; };
    };
    const Row rows[] = {
        {0, "ASI", 2, is((const Quotation_ASI*)nullptr)},
        {1, "BIAS(6,12)", 2, is((const Quotation_BIAS*)nullptr)},
        {2, "BRAR(26)", 2, is((const Quotation_BRAR*)nullptr)},
        {3, "BOLL(10)", 2, is((const Quotation_BOLL*)nullptr)},
        {4, "CCI", 2, is((const Quotation_CCI*)nullptr)},
        {5, "CR(26,10,20,40)", 2, is((const Quotation_CR*)nullptr)},
        {6, "DMA(10,50)", 2, is((const Quotation_DMA*)nullptr)},
        {7, "DMI(7,6,5)", 2, is((const Quotation_DMI*)nullptr)},
        {8, "EMV(14,9)", 2, is((const Quotation_EMV*)nullptr)},
        {9, "EXPMA", 3, is((const Quotation_EXPMA*)nullptr)},
        {10, "KDJ(9,3,3)", 2, is((const Quotation_KDJ*)nullptr)},
        {11, "MACD(12,26,9)", 2, is((const Quotation_MACD*)nullptr)},
        {12, "MIKE(12)", 3, is((const Quotation_MIKE*)nullptr)},
        {13, "OBV", 2, is((const Quotation_OBV*)nullptr)},
        {14, "PSY", 2, is((const Quotation_PSY*)nullptr)},
        {15, "ROC(12,6)", 2, is((const Quotation_ROC*)nullptr)},
        {16, "RSI(6,12,24)", 2, is((const Quotation_RSI*)nullptr)},
        {17, "SAR(5)", 3, is((const Quotation_SAR*)nullptr)},
        {18, "TRIX(12,9)", 2, is((const Quotation_TRIX*)nullptr)},
        {19, "VR(25,5)", 2, is((const Quotation_VR*)nullptr)},
        {20, "W%R(14,6)", 2, is((const Quotation_W_R*)nullptr)},
        {21, "WVAD(6)", 2, is((const Quotation_WVAD*)nullptr)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto indicator = create(r.index, window(18, 320, 0));
        ASSERT_NE(indicator, nullptr);
        EXPECT_TRUE(r.isItsClass(indicator.get()));
        EXPECT_EQ(indicator->name(), QString::fromLatin1(r.name));
        EXPECT_EQ(indicator->precision(), r.precision);
    }
    // Bar forms of the members that draw prices.
    const struct {
        qint64 index;
        quint64 lineType;
    } forms[] = {{3, Quotation_KLine::OhlcBars}, {9, Quotation_KLine::Candles}, {12, Quotation_KLine::OhlcBars},
                 {17, Quotation_KLine::Candles}};
    for (const auto& f : forms) {
        auto indicator = create(f.index, window(18, 320, 0));
        auto* prices = dynamic_cast<Quotation_KLine*>(indicator.get());
        ASSERT_NE(prices, nullptr) << f.index;
        EXPECT_EQ(prices->lineType(), f.lineType) << f.index;
    }
}

TEST_F(IndicatorsPaintTest, PanesWithoutValuesStayBlank)
{
    // Scale seeds far outside any value (or a range of one value) leave nothing to draw:
    // no axis, no line, no bar.
    const struct {
        const char* name;
        qint64 index;
        QList<Quotation_KLineData> bars;
    } rows[] = {
        {"W%R below both periods", 20, walk(5)},
        {"OBV of one bar", 13, walk(1)},
        {"WVAD below its period", 21, walk(5)},
        {"ASI of one bar", 0, walk(1)},
        {"MACD on exactly L bars", 11, walk(26)},
        {"CCI below its period", 4, walk(20)},
        {"RSI of one price", 16, closes(QList<float>(30, 7.0f))},
        {"KDJ without bars", 10, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto indicator = create(r.index, window(18, 320, r.bars.size()));
        Quotation_RecordingCanvas canvas;
        indicator->Paint(canvas, kPane, r.bars);
        EXPECT_TRUE(canvas.ops().isEmpty()) << canvas.ops().size() << " operations";
    }
}

TEST_F(IndicatorsPaintTest, LinesLeftOutOfTheScaleAreStillDrawn)
{
    // The window shows the last 20 of 120 bars of a mild swing. Two rising bars of huge
    // volume and a doubled close before it (bars 75 and 96) lift the averages that reach
    // back over them above what the scanned lines show in the window.
    QList<Quotation_KLineData> bars;
    for (int i = 0; i < 120; ++i) {
        float c = 100.0f + (i % 4 == 0 ? 1.0f : i % 4 == 2 ? -1.0f : 0.0f);
        qint64 volume = 1000 + 100 * (i % 3);
        if (i == 75 || i == 96) {
            c = 200;
            volume = 2000000;
        }
        bars << bar(c, c + 1, c - 1, c, volume);
    }
    const struct {
        const char* name;
        qint64 index;
        qsizetype unscanned;
        double seedMax, seedMin;   // the scale before the scan
    } rows[] = {{"OBV's average", 13, 1, -double(1e38f), double(1e38f)},
                {"VR's average", 19, 1, -10000, 10000},
                {"ROCMA", 15, 1, -10000, 10000}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto pos = window(18, 160, bars.size());
        auto indicator = create(r.index, pos);
        Quotation_RecordingCanvas canvas;
        indicator->Paint(canvas, QRectF(60, 0, 160, 120), bars);
        double max = r.seedMax, min = r.seedMin;
        bool outside = false;
        for (qsizetype l = 0; l < indicator->lines().size(); ++l)
            for (qint64 i = pos->begin; i <= pos->end; ++i) {
                const float v = indicator->lines()[l][i];
                if (l != r.unscanned) {
                    max = std::max<double>(max, v);
                    min = std::min<double>(min, v);
                }
            }
        for (qint64 i = pos->begin; i <= pos->end; ++i) {
            const float v = indicator->lines()[r.unscanned][i];
            outside = outside || v > max || v < min;
        }
        ASSERT_TRUE(outside) << "the fixture must put the average outside the scanned range";
        EXPECT_DOUBLE_EQ(indicator->maxValue(), max);
        EXPECT_DOUBLE_EQ(indicator->minValue(), min);
        bool drawn = false;
        for (const auto& op : canvas.ofKind(Kind::Line))
            drawn = drawn || op.color == Quotation_IndicatorBase::indicatorColor(int(r.unscanned));
        EXPECT_TRUE(drawn);
    }
}

TEST_F(IndicatorsPaintTest, MacdBarsRiseAboveZeroAndFallOtherwise)
{
    const auto bars = walk(60);
    auto pos = window(18, 320, bars.size());
    Quotation_MACD macd(pos, 2);
    Quotation_RecordingCanvas canvas;
    macd.Paint(canvas, kPane, bars);
    ASSERT_GT(macd.maxValue(), macd.minValue());

    // The bars of the pane start at the signal's first value, L + G - 1 = 34.
    const auto& values = macd.lines()[2];
    int above = 0, otherwise = 0;
    for (const auto& op : canvas.ofKind(Kind::Line)) {
        if (op.a.x() != op.b.x())
            continue;
        if (op.color == role(Quotation_RHColor::clIncrease))
            ++above;
        else if (op.color == role(Quotation_RHColor::clDecrease))
            ++otherwise;
    }
    int expectAbove = 0, expectOtherwise = 0;
    for (qint64 i = std::max<qint64>(34, pos->begin); i <= pos->end; ++i)
        (values[i] > 0 ? expectAbove : expectOtherwise)++;
    EXPECT_EQ(above, expectAbove);
    EXPECT_EQ(otherwise, expectOtherwise);

    // A zero bar takes the fall colour and has no height.
    Quotation_RecordingCanvas strokes;
    const Quotation_IndicatorLine zeros(bars.size(), 0.0f);
    macd.drawVertLine(strokes, &zeros, 0, Qt::red, Qt::green);
    ASSERT_EQ(strokes.ofKind(Kind::Line).size(), pos->end - pos->begin + 1);
    for (const auto& op : strokes.ofKind(Kind::Line)) {
        EXPECT_EQ(op.color, QColor(Qt::green));
        EXPECT_EQ(op.a.y(), op.b.y());
    }
}

TEST_F(IndicatorsPaintTest, SarMarkersByDirection)
{
    // Rising from the lowest low, a step, a turn down, a fall, a turn up.
    QList<Quotation_KLineData> bars;
    for (float c : {10.0f, 11.0f, 12.0f, 13.0f, 14.0f, 15.0f, 9.0f, 8.0f, 17.0f})
        bars << bar(c, c + 1, c - 1, c);
    auto pos = window(18, 320, bars.size());
    Quotation_SAR sar(pos, 2);
    Quotation_RecordingCanvas canvas;
    sar.Paint(canvas, kPane, bars);
    QList<Quotation_RecordingCanvas::Op> markers;
    for (const auto& op : canvas.ops())
        if (op.kind == Kind::FillEllipse || op.kind == Kind::StrokeEllipse)
            markers << op;
    const struct {
        Kind kind;
        Quotation_RHColor::Role colour;
    } expected[] = {{Kind::StrokeEllipse, Quotation_RHColor::clIncrease},
                    {Kind::StrokeEllipse, Quotation_RHColor::clIncrease},
                    {Kind::StrokeEllipse, Quotation_RHColor::clEqual},
                    {Kind::FillEllipse, Quotation_RHColor::clDecrease},
                    {Kind::StrokeEllipse, Quotation_RHColor::clEqual}};
    ASSERT_EQ(markers.size(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(markers[i].kind, expected[i].kind);
        EXPECT_EQ(markers[i].color, role(expected[i].colour));
        // A circle of half a bar's width centred on its bar's slot.
        EXPECT_EQ(markers[i].rect.width(), pos->ratio);
        EXPECT_EQ(markers[i].rect.center().x(), std::trunc(pos->ratio / 2 + std::trunc(60 + (4 + i) * pos->ratio)));
    }
    // The range holds every marker whole: a radius beyond the highest and lowest values.
    for (const auto& m : markers) {
        EXPECT_GE(m.rect.top(), kPane.top() + double(sar.textHeight()) - 1);
        EXPECT_LE(m.rect.bottom(), kPane.bottom() + 1);
    }
    // Fewer bars than the period: candles alone, and the title shows the name alone.
    Quotation_SAR few(window(18, 320, 4), 2);
    Quotation_RecordingCanvas fewCanvas;
    few.Paint(fewCanvas, kPane, bars.mid(0, 4));
    EXPECT_TRUE(fewCanvas.ofKind(Kind::FillEllipse).isEmpty());
    EXPECT_TRUE(fewCanvas.ofKind(Kind::StrokeEllipse).isEmpty());
    EXPECT_FALSE(fewCanvas.ops().isEmpty());
    Quotation_RecordingCanvas title;
    few.DrawTitle(title, 3);
    EXPECT_EQ(title.texts(), QStringList{QStringLiteral("SAR(5)")});
}

TEST_F(IndicatorsPaintTest, ANonFiniteValueLeavesTheScaleAndBreaksItsLine)
{
    // Six zero closes: BIAS(6) divides by a zero average on bar 5 only.
    QList<Quotation_KLineData> bars = closes({0, 0, 0, 0, 0, 0, 2, 3, 4, 3, 5, 6, 7, 6});
    auto pos = window(18, 320, bars.size());
    auto bias = create(1, pos);
    Quotation_RecordingCanvas canvas;
    bias->Paint(canvas, kPane, bars);
    const auto& line = bias->lines()[0];
    ASSERT_TRUE(std::isnan(line[5]));
    EXPECT_TRUE(std::isfinite(bias->maxValue()));
    EXPECT_TRUE(std::isfinite(bias->minValue()));
    // BIAS1 segments: bars 6..13 only, none from the value that is not a number.
    int first = 0;
    for (const auto& op : canvas.ofKind(Kind::Line))
        first += op.color == Quotation_IndicatorBase::indicatorColor(0);
    EXPECT_EQ(first, 7);
    Quotation_RecordingCanvas title;
    bias->DrawTitle(title, 5);
    // A value that is not a number reads as no value at all.
    EXPECT_TRUE(title.hasText(QStringLiteral("BIAS1:--"))) << title.texts().join(' ').toStdString();
}

TEST_F(IndicatorsPaintTest, TitleRows)
{
    const auto bars = walk(80);
    auto pos = window(18, 320, bars.size());
    // The warm-up shows its placeholders: DMA before bar 49 holds the 10- and 50-bar
    // averages; TRIX shows bare values; CCI and ASI their names alone.
    auto dma = create(6, pos);
    Quotation_RecordingCanvas paint;
    dma->Paint(paint, kPane, bars);
    Quotation_RecordingCanvas dmaTitle;
    dma->DrawTitle(dmaTitle, 20);
    EXPECT_EQ(dmaTitle.texts(),
              (QStringList{QStringLiteral("DMA(10,50)"),
                           QStringLiteral("DMA:") + Quotation_CommonTools::StringWithDouble(dma->lines()[0][20], 2),
                           QStringLiteral("AMA:0.00")}));
    auto trix = create(18, pos);
    trix->Paint(paint, kPane, bars);
    Quotation_RecordingCanvas trixTitle;
    trix->DrawTitle(trixTitle, 79);
    EXPECT_EQ(trixTitle.texts(),
              (QStringList{QStringLiteral("TRIX(12,9)"), Quotation_CommonTools::StringWithDouble(trix->lines()[0][79], 2),
                           Quotation_CommonTools::StringWithDouble(trix->lines()[1][79], 2)}));
    for (qint64 index : {4, 0}) {
        auto bare = create(index, pos);
        bare->Paint(paint, kPane, bars);
        Quotation_RecordingCanvas title;
        bare->DrawTitle(title, 79);
        EXPECT_EQ(title.texts(), QStringList{bare->name()});
    }
    // A narrow pane: the row stops at the first title that does not fit.
    auto dmi = create(7, window(18, 120, bars.size()));
    dmi->Paint(paint, QRectF(60, 0, 120, 100), bars);
    Quotation_RecordingCanvas narrow;
    dmi->DrawTitle(narrow, 79);
    ASSERT_GE(narrow.texts().size(), 1);
    EXPECT_LT(narrow.texts().size(), 5);
    for (const auto& op : narrow.ofKind(Kind::Text))
        EXPECT_LE(op.a.x() + Quotation_Canvas::textWidth(op.text, fontOfSize(op.fontSize)), 60.0 + 120.0);
}
