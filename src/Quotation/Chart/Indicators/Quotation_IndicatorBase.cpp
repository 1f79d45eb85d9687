/*
 * Places the visible window over the bars and gives indicator panes their shared calculation and
 * drawing steps. Quotation_IndicatorPos turns a zoom level and a scroll position into the first
 * and last bar shown. A pane's paintLines then stores the bars, recalculates if they or the
 * parameters changed, finds the value range of the visible part, and draws the axis and the lines
 * on that one range. DrawTitle reads the values and first indexes left by that pass, so it belongs
 * after it.
 */
#include "Quotation/Chart/Indicators/Quotation_IndicatorBase.h"

#include "Quotation/Chart/Indicators/Quotation_ColumnSpans.h"
#include "Quotation/Chart/Indicators/Quotation_IndicatorTable.h"
#include "Quotation/Chart/Quotation_Canvas.h"
#include "Quotation/Chart/Quotation_ChartText.h"
#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_MemoryData.h"
#include "platform/ui/Style.h"

#include <QLineF>
#include <algorithm>
#include <bit>
#include <cmath>

namespace qorv {

using Quotation_ChartText::trunc64;

namespace {

// Axis labels shrink a point at a time but never below a point, where they are drawn
// even when they still do not fit.
constexpr qreal kSmallestLabelSize = 1;
// Safety for the step growth: a step multiplied this often is far beyond any range.
constexpr int kMaxStepGrowth = 400;

// Bit for bit, so that a bar that is NaN where it was NaN counts as unchanged and a -0 that
// was +0 as changed: what a calculation reads is exactly what it read before.
bool sameBits(float a, float b) { return std::bit_cast<quint32>(a) == std::bit_cast<quint32>(b); }
bool sameBits(double a, double b) { return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b); }

bool sameBars(const QList<Quotation_KLineData>& a, const QList<Quotation_KLineData>& b)
{
    if (a.size() != b.size()) return false;
    // Lists that still share one buffer are equal without a look at the bars, which is the usual
    // case when a pane repaints.
    if (a.constData() == b.constData()) return true;
    // Newest first: a live tick changes the last bar.
    for (qsizetype i = a.size(); i-- > 0;) {
        const Quotation_KLineData& x = a.at(i);
        const Quotation_KLineData& y = b.at(i);
        if (x.date != y.date || x.totalAmount != y.totalAmount || x.reserveCount != y.reserveCount ||
            !sameBits(x.openPrice, y.openPrice) || !sameBits(x.closePrice, y.closePrice) ||
            !sameBits(x.highPrice, y.highPrice) || !sameBits(x.lowPrice, y.lowPrice) ||
            !sameBits(x.balancePrice, y.balancePrice) || !sameBits(x.totalMoney, y.totalMoney))
            return false;
    }
    return true;
}

} // namespace

// Gives the points per bar: level 12 gives 2, level 11 gives 1, level 10 gives 1/2 and level 2
// gives 1/10. The divisor is at least 2 on the second path, so it cannot reach zero.
double Quotation_IndicatorPos::ratioOf(qint64 level)
{
    // Single precision, as the window's placement has always been computed.
    if (level > 10) return static_cast<float>(level - 10);
    return 1.0f / static_cast<float>(12 - level);
}

void Quotation_IndicatorPos::getScreen(qint64 width, qint64 kDataLen)
{
    ratio = ratioOf(virtualRatio);
    // endPos counts the bars hidden to the right of the window; with no bars it becomes 0.
    endPos = std::clamp<qint64>(endPos, 0, std::max<qint64>(kDataLen - 1, 0));
    screenCount = std::max<qint64>(trunc64(double(width) / ratio), 0);
    // Everything fits, so there is nothing to scroll. Without bars, end becomes -1 and the window
    // is empty.
    if (screenCount >= kDataLen) {
        endPos = 0;
        maxPos = 0;
        begin = 0;
        end = kDataLen - 1;
        return;
    }
    // With 1000 bars, 150 of them on screen and endPos 100, maxPos is 850 and the window runs from
    // bar 750 to bar 899, both included.
    maxPos = kDataLen - screenCount;
    end = kDataLen - endPos - 1;
    begin = kDataLen - endPos - screenCount;
    // Scrolled too far back: in the same example endPos 900 would begin at -50, so the window is
    // moved to bars 0 to 149 and endPos falls back to 850.
    if (begin < 0) {
        begin = 0;
        end = screenCount - 1;
        endPos = kDataLen - screenCount;
    }
}

Quotation_IndicatorBase::Quotation_IndicatorBase(std::shared_ptr<Quotation_IndicatorPos> pos, qint64 precision)
    : m_pos(std::move(pos)), m_iPrecision(precision)
{
    font = Quotation_ChartText::scaledFont(8);
    fontHeight = trunc64(Quotation_Canvas::textHeight(QStringLiteral("a"), font));
    m_iTextH = fontHeight;
}

void Quotation_IndicatorBase::applySpec(const Quotation_IndicatorSpec& spec)
{
    m_strIndicatorName = spec.displayName();
    m_iParam = spec.params;
    m_strParamName = spec.titles;
    // The marker value keeps the precision given to the constructor.
    if (spec.precision != Quotation_IndicatorSpec::kCommodityPrecision) m_iPrecision = spec.precision;
}

QColor Quotation_IndicatorBase::indicatorColor(int i)
{
    const auto scheme = Quotation_MemoryData::getInstance()->rhColor();
    // Without a current scheme the colours come from a temporary scheme 1.
    return scheme ? scheme->clIndicator(i) : Quotation_RHColor(1).clIndicator(i);
}

qint64 Quotation_IndicatorBase::halfBodyWidth(double ratio)
{
    if (ratio < 3) return 0;
    // A result above 0 is made odd: ratio 3 gives 1, ratio 6 gives 2 and so 1, ratio 8 gives 3,
    // ratio 12 gives 4 and so 3.
    qint64 e = trunc64((ratio + 1) / 3);
    if (e > 0 && e % 2 == 0) --e;
    return e;
}

void Quotation_IndicatorBase::Paint(Quotation_Canvas& canvas, const QRectF& rc, const QList<Quotation_KLineData>& data)
{
    Q_UNUSED(canvas);
    m_rc = rc;
    m_kData = data;
}

void Quotation_IndicatorBase::calculateIfChanged()
{
    // The parameters are compared first, as that is cheap beside walking the bars. The
    // m_calculated flag makes the first call calculate even when bars and parameters are both
    // empty.
    if (m_calculated && m_calculatedParams == m_iParam && sameBars(m_calculatedBars, m_kData)) {
        // The same values in another list: holding this one lets the next paint, which
        // usually passes it again, skip the comparison.
        m_calculatedBars = m_kData;
        return;
    }
    Calculate();
    m_calculated = true;
    m_calculatedBars = m_kData;
    m_calculatedParams = m_iParam;
}

void Quotation_IndicatorBase::paintLines(Quotation_Canvas& canvas, const QRectF& rc,
                                         const QList<Quotation_KLineData>& data, const QList<qint64>& firsts)
{
    // The qualified call runs this class's Paint even where a subclass has its own, so a subclass
    // Paint can call paintLines without recursion.
    Quotation_IndicatorBase::Paint(canvas, rc, data);
    calculateIfChanged();
    m_lineFirst = firsts;
    m_max = -10000;
    m_min = 10000;
    // The range has to cover all lines before anything is drawn, since the axis and every line are
    // placed by the same m_max and m_min. A line without an entry in firsts starts at 0.
    for (qsizetype i = 0; i < m_data.size(); ++i) GetValueMaxMin(&m_data[i], firsts.value(i));
    DrawCoordinate(canvas, 2);
    for (qsizetype i = 0; i < m_data.size(); ++i)
        DrawLine(canvas, &m_data[i], firsts.value(i), indicatorColor(int(i)));
}

void Quotation_IndicatorBase::DrawTitle(Quotation_Canvas& canvas, qint64 index)
{
    const qreal x = m_rc.x(), y = m_rc.y(), w = m_rc.width();
    const QRectF band(x + 1, y + 1, w - 2, qreal(m_iTextH - 2));
    canvas.clearRect(band);
    canvas.fillRect(band, Quotation_ChartText::color(Quotation_RHColor::clBackGround));
    const qreal nameX = qreal(trunc64(x + 1));
    canvas.drawText(m_strIndicatorName, QPointF(nameX, qreal(trunc64(y))), font,
                    Quotation_ChartText::color(Quotation_RHColor::clItem));
    // Without values, or with a negative index, the name stands alone. An index past the end shows
    // the last bar instead.
    if (m_data.isEmpty() || m_data.first().isEmpty() || index < 0) return;
    index = std::min<qint64>(index, m_data.first().size() - 1);
    if (m_strParamName.isEmpty()) return;

    qint64 pen = trunc64(Quotation_Canvas::textWidth(m_strIndicatorName, font) + double(m_iTextH) + nameX);
    for (qsizetype i = 0; i < m_strParamName.size(); ++i) {
        if (i >= m_data.size() || index >= m_data[i].size()) continue;
        const float v = m_data[i][index];
        // Bars before the line's first index, and values that are not usable, show as "--" rather
        // than as a number.
        const bool held = index >= m_lineFirst.value(i, 0) && Quotation_IndicatorMath::usable(v);
        const QString value = held ? Quotation_CommonTools::StringWithDouble(v, m_iPrecision) : QStringLiteral("--");
        const QString& title = m_strParamName[i];
        const QString text = title.isEmpty() ? value : title + QLatin1Char(':') + value;
        const qreal width = Quotation_Canvas::textWidth(text, font);
        // A value that does not fit whole ends the title; later ones are not tried, even if
        // shorter.
        if (qreal(pen) + width > x + w) return;
        canvas.drawText(text, QPointF(qreal(pen), qreal(trunc64(y))), font, indicatorColor(int(i)));
        pen = trunc64(width + double(m_iTextH) + double(pen));
    }
}

void Quotation_IndicatorBase::DrawCoordinate(Quotation_Canvas& canvas, qint64 precision)
{
    if (!hasRange()) return;
    const double x = m_rc.x(), y = m_rc.y(), w = m_rc.width(), h = m_rc.height();
    const qint64 fh = fontHeight;
    m_iTextH = fh;
    const qint64 top = trunc64(y + double(fh));
    if (y + h <= double(top)) return;
    const double range = m_max - m_min;

    float base;
    if (precision == 2) base = 0.1f;
    else if (precision == 3) base = 0.01f;
    else {
        // For other precisions the base is a third of the range in whole numbers, and at least 1:
        // a range of 100 gives 33, a range of 2 gives 0 and so 1.
        base = static_cast<float>(trunc64(range / 3));
        if (base == 0) base = 1;
    }
    // Labels at least two text heights apart: steps b, 2b, 5b, 10b, 20b, 50b ...
    static constexpr float kGrowth[] = {2.0f, 2.5f, 2.0f};
    float step = base;
    // With base 0.1, a range of 10, a height of 100 and a text height of 10, the spacing grows
    // from 1 point through 2, 5 and 10 to 20, which stops at step 2.
    for (int k = 0; trunc64(h * double(step) / range) < 2 * fh && k < kMaxStepGrowth; ++k) step *= kGrowth[k % 3];

    // For a positive maximum this is the highest multiple of the step not above it: maximum 7.3
    // with base 0.1 and step 2 gives 73 / 20, cut to 3, so the first label is 6.
    const float first = step * static_cast<float>(trunc64((m_max / double(base)) / double(step / base)));
    if (double(first) > m_max) return;

    const QColor grid = Quotation_ChartText::color(Quotation_RHColor::clGrid);
    const QColor number = Quotation_ChartText::color(Quotation_RHColor::clNumber);
    const qreal margin = x - 3;
    for (qint64 k = 0;; ++k) {
        // Each value is worked out from the first one, so rounding does not add up from label to
        // label.
        const float value = first - float(k) * step;
        if (double(value) < m_min) break;
        // With a maximum of 10, a minimum of 0, a height of 120, a text height of 20 and y at 0,
        // value 5 lands on row 70. Rows closer than one text height to the plot's top are skipped,
        // which keeps labels off the title.
        const qint64 row = trunc64((m_max - double(value)) * (h - double(fh)) / range + double(top));
        if (row < top + fh || double(row) > y + h) continue;
        canvas.setStroke(grid, 1);
        canvas.drawLine(QPointF(x - 3, qreal(row)), QPointF(x, qreal(row)));
        // The dash is set after the tick is drawn and cleared before the next label, so ticks stay
        // solid while the grid lines are dashed.
        canvas.setDash(2, 2, 2);
        canvas.drawLine(QPointF(x, qreal(row)), QPointF(x + w, qreal(row)));
        canvas.clearDash();

        const QString text = precision != 0 ? Quotation_CommonTools::StringWithDouble(value, precision)
                                            : Quotation_CommonTools::numberShortDisplay(value);
        QFont labelFont = font;
        qreal size = Quotation_ChartText::sizeOf(labelFont);
        qreal width = Quotation_Canvas::textWidth(text, labelFont);
        while (width > margin && size - 1 >= kSmallestLabelSize) {
            size -= 1;
            labelFont = Fonts::system(size);
            width = Quotation_Canvas::textWidth(text, labelFont);
        }
        canvas.drawText(text, QPointF(qreal(trunc64(margin - width)), qreal(row - fh + fh / 2)), labelFont, number);
    }
}

void Quotation_IndicatorBase::GetValueMaxMin(const Line* line, qint64 first)
{
    if (!line) return;
    const qint64 last = std::min<qint64>(m_pos->end, line->size() - 1);
    // Widens m_max and m_min without resetting them, so that calls for several lines add up. Bars
    // outside the window do not count, which makes the scale follow scrolling and zooming.
    for (qint64 i = std::max<qint64>(first, m_pos->begin); i <= last; ++i) {
        const float v = (*line)[i];
        if (!Quotation_IndicatorMath::usable(v)) continue;
        if (v > m_max) m_max = v;
        if (v < m_min) m_min = v;
    }
}

void Quotation_IndicatorBase::DrawLine(Quotation_Canvas& canvas, const Line* line, qint64 first, const QColor& color)
{
    const double textH = double(m_iTextH);
    if (!line || line->isEmpty() || first > m_kData.size() || !hasRange() || m_rc.height() - textH <= 0) return;
    const qint64 begin = m_pos->begin;
    first = std::max(first, begin);
    // Value units per point: a range of 20 over 40 points gives 0.5, so with a maximum of 20 the
    // value 15 lies 10 rows below the top.
    const float scale = static_cast<float>((m_max - m_min) / (m_rc.height() - textH));
    const float ratio = static_cast<float>(m_pos->ratio);
    // Held in locals: the segments written in the loop could otherwise alias the members.
    const double lowest = m_min, highest = m_max, top = m_rc.y() + textH;
    const auto inScale = [=](float v) { return Quotation_IndicatorMath::usable(v) && v >= lowest && v <= highest; };
    const auto rowOf = [=](float v) { return qreal(trunc64(top + double(trunc64((highest - v) / scale)))); };

    // Each value's place is worked out once and serves the step into it and the step out.
    const qint64 last = std::min<qint64>(m_pos->end, line->size() - 1);
    // A line needs two bars to have a step.
    if (first >= last) return;
    // The middle of the first bar's slot; the loops below move on by one ratio per bar.
    float x = static_cast<float>(m_rc.x() + ratio / 2.0 + double(first - begin) * ratio);
    // By columns, the steps of the line within one column shrink to the few that reach its
    // highest and lowest rows in the order the line reaches them.
    const bool byColumns = Quotation_ColumnSpans::drawsByColumns(*m_pos);
    const float* values = line->constData();
    // Values out of the scale before the first value in it and after the last one draw
    // nothing: what is between them is the line the pen draws.
    qint64 from = first, to = last;
    while (from < to && !inScale(values[from])) ++from;
    while (to > from && !inScale(values[to])) --to;
    // Quotation_ColumnLine knows no gaps, so every value from first to last drawn must be in
    // scale. The colour must be opaque because steps and runs are painted separately and meet on
    // shared rows, where a see-through colour would show twice.
    if (byColumns && color.alpha() == 255 && from < to &&
        std::all_of(values + from, values + to + 1, [&](float v) { return inScale(v); })) {
        // Unbroken and opaque: the steps within each column are filled as one run, which
        // costs far less than the pen stepping down them.
        QList<QLineF> steps, runs;
        // At most about one step leaves each column.
        steps.reserve(qsizetype(m_rc.width()) + 1);
        runs.reserve(qsizetype(m_rc.width()) + 1);
        Quotation_ColumnLine columns(steps, runs);
        // The places of the bars skipped, added up as the pen's way adds them.
        for (qint64 i = first; i < from; ++i) x += ratio;
        qreal fromX = qreal(trunc64(x)), fromRow = rowOf(values[from]);
        for (qint64 i = from + 1; i <= to; ++i) {
            x += ratio;
            const qreal toX = qreal(trunc64(x)), toRow = rowOf(values[i]);
            columns.add(fromX, fromRow, toX, toRow);
            fromX = toX;
            fromRow = toRow;
        }
        // The last column has no step out of it to close it, so its run is still held here.
        columns.finish();
        canvas.setStroke(color, 1);
        if (!steps.isEmpty()) canvas.drawLines(steps);
        if (!runs.isEmpty()) canvas.drawColumnRuns(runs);
        return;
    }
    Quotation_ColumnPolyline polyline;
    QList<QLineF> segments;
    segments.reserve(byColumns ? qsizetype(4 * m_rc.width()) : qsizetype(last - first));
    bool fromIn = inScale(values[first]);
    qreal fromX = qreal(trunc64(x)), fromRow = fromIn ? rowOf(values[first]) : 0;
    for (qint64 i = first + 1; i <= last; ++i) {
        x += ratio;
        const float v = values[i];
        const bool in = inScale(v);
        const qreal toX = qreal(trunc64(x)), toRow = in ? rowOf(v) : 0;
        // A step is drawn when both its ends are in scale; it is not clipped at the edge, so one
        // bad value leaves out the step into it and the step out of it.
        if (fromIn && in) {
            const QLineF segment(fromX, fromRow, toX, toRow);
            if (byColumns) polyline.add(segment, segments);
            else segments.append(segment);
        } else if (byColumns) {
            // Without this break, a line resuming in the same column on the row where it stopped
            // would be taken as connected.
            polyline.breakLine(segments);
        }
        fromIn = in;
        fromX = toX;
        fromRow = toRow;
    }
    // Sends out the column still held, before the test for an empty list.
    if (byColumns) polyline.breakLine(segments);
    if (segments.isEmpty()) return;
    canvas.setStroke(color, 1);
    canvas.drawLines(segments);
}

void Quotation_IndicatorBase::AverageClose(qint64 n, Line& dest)
{
    // The average is written through a plain pointer, so dest must already have a place for every
    // bar; a shorter one is left untouched. The same holds for the high and low versions.
    if (dest.size() < m_kData.size()) return;
    Quotation_IndicatorMath::movingAverage(0, m_kData.size(), n, Quotation_IndicatorMath::Close{m_kData.constData()},
                                           dest.data());
}

void Quotation_IndicatorBase::AverageHigh(qint64 n, Line& dest)
{
    if (dest.size() < m_kData.size()) return;
    Quotation_IndicatorMath::movingAverage(0, m_kData.size(), n, Quotation_IndicatorMath::High{m_kData.constData()},
                                           dest.data());
}

void Quotation_IndicatorBase::AverageLow(qint64 n, Line& dest)
{
    if (dest.size() < m_kData.size()) return;
    Quotation_IndicatorMath::movingAverage(0, m_kData.size(), n, Quotation_IndicatorMath::Low{m_kData.constData()},
                                           dest.data());
}

void Quotation_IndicatorBase::Average(qint64 first, qint64 count, qint64 n, const Line* source, Line* dest)
{
    // Averages a line already calculated instead of bar prices, for smoothing one line into
    // another. A null source or dest leaves everything as it was.
    if (!source || !dest) return;
    Quotation_IndicatorMath::averageLine(first, count, n, *source, *dest);
}

} // namespace qorv
