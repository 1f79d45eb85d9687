/*
 * Turns bar records into indicator lines and draws them, either in a lower pane or over prices.
 * Constant rule rows pair a calculation with the bars from which its lines are scanned and drawn,
 * and the shared classes run whichever row the table index selects. A paint calculates first, then
 * fixes the value range from the scanned lines, and then draws the axis and the series, because
 * rows on the canvas are derived from m_max and m_min. MACD replaces the drawing of one line,
 * while SAR has no rule row and does its own calculation, range padding and markers. m_data
 * carries the lines from one step to the next and goes back into the next calculation as recycled
 * storage.
 */
#include "Quotation/Chart/Indicators/Quotation_Indicators.h"

#include "Quotation/Chart/Indicators/Quotation_ColumnSpans.h"
#include "Quotation/Chart/Indicators/Quotation_IndicatorTable.h"
#include "Quotation/Chart/Quotation_Canvas.h"
#include "Quotation/Chart/Quotation_ChartText.h"

#include <cmath>

namespace qorv {

using Quotation_ChartText::trunc64;
namespace Calc = Quotation_IndicatorCalc;

namespace {

using Bars = Quotation_BarArrays;
using Params = QList<qint64>;
using Lines = Quotation_IndicatorLines;
using Start = Quotation_LineStart;
// Used as scanFrom for a line that is drawn but must not stretch the scale, such as the second
// lines of OBV, ROC and VR.
constexpr qint64 kNo = Quotation_LineStart::kNotScanned;

// The single-precision 1e38 some panes seed their scale with.
const double kFar = double(1e38f);

// Reads one parameter as int. QList::value gives 0 for an index past the end, so a short parameter
// list yields 0 here instead of an out-of-range access.
int p(const Params& params, qsizetype i)
{
    return int(params.value(i));
}

// For calculations that take a whole list of periods. The order is kept, since the start lists
// address the same parameters by position.
QList<int> periods(const Params& params)
{
    QList<int> out;
    for (qint64 v : params)
        out << int(v);
    return out;
}

// A line scanned and drawn from the same bar.
Start at(qint64 first)
{
    return {first, first};
}

// Table rows by index. The start bars are the first computed values of each line, except
// where a line's placeholders were never part of what the trader saw (see each row).
const Quotation_LineIndicatorRule kASI{[](const Bars& b, const Params&, Lines r) { return Calc::asi(b, std::move(r)); },
                                       // Its first bar holds 0 and is drawn but not scanned.
                                       [](const Params&) { return QList<Start>{{1, 0}}; }, -kFar, kFar, 0, true};
// An average over n bars is first complete at bar n - 1, counting from 0: a period of 6 starts its
// line at bar 5.
const Quotation_LineIndicatorRule kBIAS{
    [](const Bars& b, const Params& q, Lines r) { return Calc::bias(b, periods(q), std::move(r)); },
    [](const Params& q) { return QList<Start>{at(q.value(0) - 1), at(q.value(1) - 1)}; }, -10000, 10000, 2, true};
const Quotation_LineIndicatorRule kBRAR{[](const Bars& b, const Params& q, Lines r) { return Calc::brar(b, p(q, 0), std::move(r)); },
                                        [](const Params& q) {
                                            // Both lines share one start, one bar later than the
                                            // period: a period of 26 gives bar 27.
                                            return QList<Start>{at(q.value(0) + 1), at(q.value(0) + 1)};
                                        },
                                        -10000, 10000, 2, true};
const Quotation_LineIndicatorRule kCCI{[](const Bars& b, const Params& q, Lines r) { return Calc::cci(b, p(q, 0), std::move(r)); },
                                       [](const Params& q) { return QList<Start>{at(q.value(0) - 1)}; }, -10000, 10000,
                                       2, true};
const Quotation_LineIndicatorRule kCR{
    [](const Bars& b, const Params& q, Lines r) { return Calc::cr(b, p(q, 0), p(q, 1), p(q, 2), p(q, 3), std::move(r)); },
    [](const Params& q) {
        const qint64 n = q.value(0);
        // The three later lines start their own period after the first. With n = 26 and a second
        // parameter of 10, they begin at bar 26 and bar 36.
        return QList<Start>{at(n), at(n + q.value(1)), at(n + q.value(2)), at(n + q.value(3))};
    },
    -10000, 10000, 2, true};
// Before their first values the lines hold the two averages, shown only in the title.
const Quotation_LineIndicatorRule kDMA{
    [](const Bars& b, const Params& q, Lines r) { return Calc::dma(b, p(q, 0), p(q, 1), std::move(r)); },
    [](const Params& q) { return QList<Start>{at(q.value(1) - 1), at(q.value(0) + q.value(1) - 2)}; }, -10000, 10000,
    2, true};
// Four lines with growing warm-up. For parameters 14, 6 and 6, the first two start at bar 14, the
// third at 14 + 6 - 1 = 19 and the fourth at 14 + 6 + 6 - 1 = 25.
const Quotation_LineIndicatorRule kDMI{
    [](const Bars& b, const Params& q, Lines r) { return Calc::dmi(b, p(q, 0), p(q, 1), p(q, 2), std::move(r)); },
    [](const Params& q) {
        const qint64 n = q.value(0), m = q.value(1), k = q.value(2);
        return QList<Start>{at(n), at(n), at(n + m - 1), at(n + m + k - 1)};
    },
    -10000, 10000, 2, true};
// The second line needs a full window of the first: with parameters 14 and 9 they start at bars 14
// and 14 + 9 - 1 = 22.
const Quotation_LineIndicatorRule kEMV{
    [](const Bars& b, const Params& q, Lines r) { return Calc::emv(b, p(q, 0), p(q, 1), std::move(r)); },
    [](const Params& q) { return QList<Start>{at(q.value(0)), at(q.value(0) + q.value(1) - 1)}; }, -10000, 10000, 2,
    false};
// D and J start at the seed bar, where K, D and J first hold values; K one bar later.
const Quotation_LineIndicatorRule kKDJ{
    [](const Bars& b, const Params& q, Lines r) { return Calc::kdj(b, p(q, 0), p(q, 1), p(q, 2), std::move(r)); },
    [](const Params& q) {
        const qint64 n = q.value(0);
        return QList<Start>{at(n), at(n - 1), at(n - 1)};
    },
    0, 10000, 2, false};
// DIF from its first value, DEA and the bars from the signal's first value: a warm-up 0
// in the scale would stretch it to the zero line.
const Quotation_LineIndicatorRule kMACD{
    [](const Bars& b, const Params& q, Lines r) { return Calc::macd(b, p(q, 0), p(q, 1), p(q, 2), std::move(r)); },
    [](const Params& q) {
        // The first parameter plays no part in the starts. With 12, 26 and 9, the first line
        // starts at bar 26 and the other two at 26 + 9 - 1 = 34.
        const qint64 l = q.value(1), g = q.value(2);
        return QList<Start>{at(l), at(l + g - 1), at(l + g - 1)};
    },
    0, 10000, 2, false};
// The scale comes from the first line alone, from bar 0; the second is drawn from its period
// onward and may run outside that range.
const Quotation_LineIndicatorRule kOBV{
    [](const Bars& b, const Params& q, Lines r) { return Calc::obv(b, p(q, 0), std::move(r)); },
    [](const Params& q) { return QList<Start>{at(0), {kNo, q.value(0)}}; }, -kFar, kFar, 2, false};
const Quotation_LineIndicatorRule kPSY{
    [](const Bars& b, const Params& q, Lines r) { return Calc::psy(b, periods(q), std::move(r)); },
    [](const Params& q) { return QList<Start>{at(q.value(0)), at(q.value(1))}; }, -10000, 10000, 2, false};
const Quotation_LineIndicatorRule kROC{
    [](const Bars& b, const Params& q, Lines r) { return Calc::roc(b, p(q, 0), p(q, 1), std::move(r)); },
    [](const Params& q) { return QList<Start>{at(q.value(0) + 1), {kNo, q.value(0) + q.value(1)}}; }, -10000, 10000,
    2, false};
// The seed maximum of 0 acts as a floor for the top of the scale, while the minimum seed of 10000
// gives way to the first smaller value.
const Quotation_LineIndicatorRule kRSI{
    [](const Bars& b, const Params& q, Lines r) { return Calc::rsi(b, periods(q), std::move(r)); },
    [](const Params& q) { return QList<Start>{at(q.value(0)), at(q.value(1)), at(q.value(2))}; }, 0, 10000, 2, false};
const Quotation_LineIndicatorRule kTRIX{
    [](const Bars& b, const Params& q, Lines r) { return Calc::trix(b, p(q, 0), p(q, 1), std::move(r)); },
    [](const Params& q) {
        // Three chained averages use up period - 1 bars apiece, and the second line needs
        // q.value(1) - 1 more. Parameters 12 and 9 give bars 33 and 41.
        const qint64 period = q.value(0);
        return QList<Start>{at(3 * period - 3), at(3 * period + q.value(1) - 4)};
    },
    -10000, 10000, 2, true};
const Quotation_LineIndicatorRule kVR{
    [](const Bars& b, const Params& q, Lines r) { return Calc::vr(b, p(q, 0), p(q, 1), std::move(r)); },
    [](const Params& q) { return QList<Start>{at(q.value(0)), {kNo, q.value(0) + q.value(1) - 1}}; }, -10000, 10000, 2,
    false};
const Quotation_LineIndicatorRule kWR{
    [](const Bars& b, const Params& q, Lines r) { return Calc::williams(b, periods(q), std::move(r)); },
    [](const Params& q) { return QList<Start>{at(q.value(0)), at(q.value(1))}; }, -kFar, kFar, 2, false};
const Quotation_LineIndicatorRule kWVAD{[](const Bars& b, const Params& q, Lines r) { return Calc::wvad(b, p(q, 0), std::move(r)); },
                                        [](const Params& q) { return QList<Start>{at(q.value(0))}; }, -kFar, kFar, 2,
                                        false};

// All three lines are scanned and drawn from bar 2n - 2, so a period of 20 starts them at bar 38.
// Scan and draw starts must stay equal here, or the range would count values that are not shown.
const Quotation_PriceIndicatorRule kBOLL{
    Quotation_KLine::OhlcBars, [](const Bars& b, const Params& q, Lines r) { return Calc::boll(b, p(q, 0), std::move(r)); },
    // The middle line is computed from bar n - 1 but shown with the bands only.
    [](const Params& q) { return QList<qint64>(3, 2 * q.value(0) - 2); },
    [](const Params& q) { return QList<qint64>(3, 2 * q.value(0) - 2); }};
// Lines are drawn from bar 0 but scanned from bar n - 1, so early values do not widen the price
// range. Periods 12 and 50 are scanned from bars 11 and 49. The number of lines follows the number
// of parameters.
const Quotation_PriceIndicatorRule kEXPMA{
    Quotation_KLine::Candles, [](const Bars& b, const Params& q, Lines r) { return Calc::expma(b, periods(q), std::move(r)); },
    [](const Params& q) {
        QList<qint64> out;
        for (qint64 n : q)
            out << n - 1;
        return out;
    },
    [](const Params& q) { return QList<qint64>(q.size(), 0); }};
const Quotation_PriceIndicatorRule kMIKE{
    Quotation_KLine::OhlcBars, [](const Bars& b, const Params& q, Lines r) { return Calc::mike(b, p(q, 0), std::move(r)); },
    [](const Params& q) { return QList<qint64>(6, q.value(0)); },
    [](const Params& q) { return QList<qint64>(6, q.value(0)); }};

// The columns of a pane's bars, refilled in place on every paint (panes paint on the GUI
// thread, one at a time, and read the columns only inside their calculation).
const Quotation_BarArrays& columnsOf(const QList<Quotation_KLineData>& records)
{
    // One buffer per thread, so the returned reference shows the new records after the next call
    // on that thread. Do not keep it beyond the calculation it was fetched for.
    thread_local Quotation_BarArrays bars;
    bars.assign(records);
    return bars;
}

const Quotation_IndicatorSpec& specOf(qint64 index)
{
    // The index must have a row in the indicator table; the constructors here pass fixed table
    // indices or the one they were given.
    return *Quotation_IndicatorTable::spec(index);
}

} // namespace

// ---- lower-pane line indicators ---------------------------------------------------------

const Quotation_LineIndicatorRule* Quotation_LineIndicator::rule(qint64 tableIndex)
{
    // Indices 3, 9 and 12 belong to the price indicators and 17 to SAR, so they fall to nullptr
    // here. A new row needs its case here as well as its constant.
    switch (tableIndex) {
    case 0: return &kASI;
    case 1: return &kBIAS;
    case 2: return &kBRAR;
    case 4: return &kCCI;
    case 5: return &kCR;
    case 6: return &kDMA;
    case 7: return &kDMI;
    case 8: return &kEMV;
    case 10: return &kKDJ;
    case 11: return &kMACD;
    case 13: return &kOBV;
    case 14: return &kPSY;
    case 15: return &kROC;
    case 16: return &kRSI;
    case 18: return &kTRIX;
    case 19: return &kVR;
    case 20: return &kWR;
    case 21: return &kWVAD;
    default: return nullptr;
    }
}

// The index must be one that rule() knows, since its result is dereferenced before the body runs.
// m_rule refers to a constant with static lifetime, so it stays valid as long as the object.
Quotation_LineIndicator::Quotation_LineIndicator(std::shared_ptr<Quotation_IndicatorPos> pos, qint64 precision,
                                                 qint64 tableIndex)
    : Quotation_IndicatorBase(std::move(pos), precision), m_rule(*rule(tableIndex))
{
    applySpec(specOf(tableIndex));
}

void Quotation_LineIndicator::Calculate()
{
    // The old lines are moved in so that their storage can be reused, and m_data holds lines again
    // once the result is assigned. Nothing may read m_data in between.
    m_data = m_rule.calculate(columnsOf(m_kData), m_iParam, std::move(m_data));
}

void Quotation_LineIndicator::Paint(Quotation_Canvas& canvas, const QRectF& rc, const QList<Quotation_KLineData>& data)
{
    // Leaves before the base paint, so the canvas and the stored lines stay untouched.
    if (data.isEmpty() && !m_rule.paintsWithoutBars)
        return;
    Quotation_IndicatorBase::Paint(canvas, rc, data);
    calculateIfChanged();
    // The seeds are normally inverted, with the maximum below the minimum, so that the first
    // scanned value sets both. With seeds 0 and 10000, values from 20 to 80 give the range 20 to
    // 80, but values from -3 to -1 give -3 to 0.
    m_max = m_rule.seedMax;
    m_min = m_rule.seedMin;
    const QList<Quotation_LineStart> starts = m_rule.starts(m_iParam);
    // Stops at the shorter list: working lines beyond the starts are skipped, and a calculation
    // that returned fewer lines is not indexed past its end.
    for (qsizetype i = 0; i < starts.size() && i < m_data.size(); ++i)
        if (starts[i].scanFrom != Quotation_LineStart::kNotScanned)
            GetValueMaxMin(&m_data[i], starts[i].scanFrom);
    // The axis comes after all scans, when the range is final, and before the series, so the lines
    // lie on top of it.
    DrawCoordinate(canvas, m_rule.axisPrecision);
    for (qsizetype i = 0; i < starts.size() && i < m_data.size(); ++i)
        drawSeries(canvas, i, starts[i].drawFrom);
}

// Hook called by Paint once per drawn line, with an index already checked against m_data. An
// override can change the form of one line and hand the others back to this version.
void Quotation_LineIndicator::drawSeries(Quotation_Canvas& canvas, qsizetype line, qint64 first)
{
    DrawLine(canvas, &m_data[line], first, indicatorColor(int(line)));
}

// 11 is the index under which rule() returns kMACD, and the table row must match it.
Quotation_MACD::Quotation_MACD(std::shared_ptr<Quotation_IndicatorPos> pos, qint64 precision)
    : Quotation_LineIndicator(std::move(pos), precision, 11)
{
}

void Quotation_MACD::drawSeries(Quotation_Canvas& canvas, qsizetype line, qint64 first)
{
    if (line == 2)
        drawVertLine(canvas, &m_data[line], first, Quotation_ChartText::color(Quotation_RHColor::clIncrease),
                     Quotation_ChartText::color(Quotation_RHColor::clDecrease));
    else
        Quotation_LineIndicator::drawSeries(canvas, line, first);
}

// Maps values to rows around a zero row. With a height of 160 and a range of -10 to 30, zero lies
// 30 * 160 / 40 = 120 rows below the plot top and one row is worth 0.25, so a value of 20 reaches
// 80 rows up and -10 reaches 40 rows down.
void Quotation_MACD::drawVertLine(Quotation_Canvas& canvas, const Line* line, qint64 first, const QColor& above,
                                  const QColor& otherwise)
{
    const double height = m_rc.height() - double(fontHeight);
    // Range and height are checked first because the lines below divide by both.
    if (!line || line->size() < first || !hasRange() || height <= 0)
        return;
    const qint64 begin = m_pos->begin;
    const qint64 zero = trunc64(m_rc.y() + double(fontHeight)) + trunc64(m_max * height / (m_max - m_min));
    const float scale = static_cast<float>((m_max - m_min) / height);
    const float ratio = static_cast<float>(m_pos->ratio);
    // Starts at the later of the line's first bar and the window's first bar. If the line starts
    // at 34 and the window at 20, x begins 14 bar widths in, plus half a bar to reach the centre.
    const qint64 from = std::max(first, begin);
    float x = static_cast<float>(m_rc.x() + ratio / 2.0 + double(from - begin) * ratio);
    const bool byColumns = Quotation_ColumnSpans::drawsByColumns(*m_pos);
    Quotation_ColumnSpans spans;
    // x advances in the loop header so that the continue statements below still move on by one
    // bar; moving it into the body would shift all strokes after a skipped value.
    for (qint64 i = from; i <= m_pos->end && i < line->size(); ++i, x += ratio) {
        const float v = (*line)[i];
        if (!Quotation_IndicatorMath::usable(v))
            continue;
        const qreal column = qreal(trunc64(x));
        if (byColumns) {
            // 0 and 1 follow the order of the colour list handed to spans.paint after the loop, so
            // the two must change together.
            spans.line(trunc64(x), zero, zero - trunc64(v / scale), v > 0 ? 0 : 1);
            continue;
        }
        canvas.setStroke(v > 0 ? above : otherwise, 1);
        canvas.drawLine(QPointF(column, qreal(zero)), QPointF(column, qreal(zero - trunc64(v / scale))));
    }
    // In column mode the loop has only collected spans; this call puts them on the canvas.
    if (byColumns)
        spans.paint(canvas, {above, otherwise});
}

// ---- indicators over prices ------------------------------------------------------------

const Quotation_PriceIndicatorRule* Quotation_PriceIndicator::rule(qint64 tableIndex)
{
    // The counterpart of the lower-pane lookup: an index has a row in at most one of the two
    // switches.
    switch (tableIndex) {
    case 3: return &kBOLL;
    case 9: return &kEXPMA;
    case 12: return &kMIKE;
    default: return nullptr;
    }
}

// The rule is looked up twice because the base class needs its bar form before the member m_rule
// is initialised. The index must be 3, 9 or 12.
Quotation_PriceIndicator::Quotation_PriceIndicator(std::shared_ptr<Quotation_IndicatorPos> pos, qint64 precision,
                                                   qint64 tableIndex)
    : Quotation_KLine(std::move(pos), rule(tableIndex)->lineType, precision), m_rule(*rule(tableIndex))
{
    applySpec(specOf(tableIndex));
}

void Quotation_PriceIndicator::Calculate()
{
    m_data = m_rule.calculate(columnsOf(m_kData), m_iParam, std::move(m_data));
}

// The shared routine calculates the lines first and then paints the prices, which calls the
// GetMaxMin override below; that override therefore sees the current lines.
void Quotation_PriceIndicator::Paint(Quotation_Canvas& canvas, const QRectF& rc, const QList<Quotation_KLineData>& data)
{
    paintOverPrices(canvas, rc, data, m_rule.drawStarts(m_iParam));
}

void Quotation_PriceIndicator::GetMaxMin()
{
    // Must come first, since it resets m_max and m_min from the prices in the window; line values
    // scanned earlier would be lost.
    Quotation_KLine::GetMaxMin();
    const QList<qint64> starts = m_rule.scanStarts(m_iParam);
    for (qsizetype i = 0; i < m_data.size() && i < starts.size(); ++i)
        GetValueMaxMin(&m_data[i], starts[i]);
}

// ---- SAR -------------------------------------------------------------------------------

Quotation_SAR::Quotation_SAR(std::shared_ptr<Quotation_IndicatorPos> pos, qint64 precision)
    : Quotation_KLine(std::move(pos), Candles, precision)
{
    applySpec(specOf(17));
}

void Quotation_SAR::Calculate()
{
    // Yields two parallel lines: the marker values at index 0 and their direction signs at index
    // 1.
    m_data = Calc::sar(columnsOf(m_kData), int(m_iParam.value(0)), std::move(m_data));
}

void Quotation_SAR::Paint(Quotation_Canvas& canvas, const QRectF& rc, const QList<Quotation_KLineData>& data)
{
    if (data.isEmpty())
        return;
    // Calculate reads m_kData, so the new records are stored first. The lines must in turn be
    // ready before the price paint, whose GetMaxMin call scans them.
    m_kData = data;
    calculateIfChanged();
    Quotation_KLine::Paint(canvas, rc, data);
    // Runs after the price paint, when the range is final and the candles are down, so the markers
    // lie over them. A missing line is passed as nullptr, which DrawSAR answers by drawing
    // nothing.
    DrawSAR(canvas, m_iParam.value(0) - 1, m_data.size() > 0 ? &m_data[0] : nullptr,
            m_data.size() > 1 ? &m_data[1] : nullptr);
}

void Quotation_SAR::GetMaxMin()
{
    Quotation_KLine::GetMaxMin();
    if (m_data.isEmpty())
        return;
    GetValueMaxMin(&m_data[0], m_iParam.value(0));
    const double height = m_rc.height() - double(m_iTextH);
    // With bars 10 wide, a range of 20 and a height of 200, the pad is 5 * 20 / 200 = 0.5 at
    // either end. It is worked out once, before m_max changes, so both ends move equally.
    if (height > 0) {
        // A marker's radius in value units, so circles at the ends stay inside the pane.
        const double pad = (m_pos->ratio / 2) * (m_max - m_min) / height;
        m_max += pad;
        m_min -= pad;
    }
}

void Quotation_SAR::DrawSAR(Quotation_Canvas& canvas, qint64 first, const Line* data, const Line* sign)
{
    const double height = m_rc.height() - double(m_iTextH);
    if (!data || !sign || m_max == m_min || height <= 0)
        return;
    const float scale = static_cast<float>((m_max - m_min) / height);
    const float ratio = static_cast<float>(m_pos->ratio);
    const qint64 begin = m_pos->begin;
    first = std::max(first, begin);
    // Half a bar's width, so the circles of neighbouring bars just about touch. GetMaxMin pads the
    // range by the same measure; change both together.
    const qreal radius = qreal(ratio) / 2;
    // Holds the left edge of the bar, not its centre; half a bar is added for each marker below.
    float left = static_cast<float>(m_rc.x() + double(first - begin) * ratio);
    for (qint64 i = first; i <= m_pos->end && i < data->size() && i < sign->size(); ++i, left += ratio) {
        const float v = (*data)[i];
        if (!Quotation_IndicatorMath::usable(v))
            continue;
        // The left edge is truncated before the half bar is added, and the sum again. With a left
        // edge of 10.5 and bars 3.5 wide, the centre is 10 + 1.75, cut to 11, where a single
        // truncation of 12.25 would give 12.
        const QPointF centre(qreal(trunc64(ratio / 2 + float(trunc64(left)))),
                             qreal(trunc64(m_rc.y() + double(m_iTextH) + (m_max - v) / scale)));
        const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        // The signs are stored as floats in an ordinary line, hence the cast before they are
        // compared with the constants.
        switch (int((*sign)[i])) {
        case Calc::SAR_DOWN:
            canvas.fillEllipse(circle, Quotation_ChartText::color(Quotation_RHColor::clDecrease));
            break;
        case Calc::SAR_UP:
            canvas.setStroke(Quotation_ChartText::color(Quotation_RHColor::clIncrease), 1);
            canvas.strokeEllipse(circle);
            break;
        // Takes any sign that is neither down nor up, so a bar with a usable value still gets a
        // marker.
        default:
            canvas.setStroke(Quotation_ChartText::color(Quotation_RHColor::clEqual), 1);
            canvas.strokeEllipse(circle);
            break;
        }
    }
}

} // namespace qorv
