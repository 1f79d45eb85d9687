#include "Quotation/Chart/Indicators/Quotation_KLine.h"

#include "Quotation/Chart/Indicators/Quotation_ColumnSpans.h"
#include "Quotation/Chart/Quotation_Canvas.h"
#include "Quotation/Chart/Quotation_ChartText.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

namespace qorv {

using Quotation_ChartText::trunc64;

namespace {
// The bottom of the range before any bar lowers it: far above any price.
constexpr double kRangeSeed = 100000000;
} // namespace

Quotation_KLine::Quotation_KLine(std::shared_ptr<Quotation_IndicatorPos> pos, quint64 lineType, qint64 precision)
    : Quotation_IndicatorBase(std::move(pos), precision), m_iLineType(lineType)
{
    m_strIndicatorName = QStringLiteral("KLine");
}

void Quotation_KLine::Paint(Quotation_Canvas& canvas, const QRectF& rc, const QList<Quotation_KLineData>& data)
{
    Quotation_IndicatorBase::Paint(canvas, rc, data);
    GetMaxMin();
    DrawCoordinate(canvas, m_iPrecision);
    if (m_iLineType == OhlcBars) drawUSA(canvas);
    else if (m_iLineType == CloseLine) drawPolyLine(canvas);
    else drawKLine(canvas);
}

void Quotation_KLine::paintOverPrices(Quotation_Canvas& canvas, const QRectF& rc,
                                      const QList<Quotation_KLineData>& data, const QList<qint64>& firsts)
{
    if (data.isEmpty()) return;
    m_kData = data;
    calculateIfChanged();
    m_lineFirst = firsts;
    Quotation_KLine::Paint(canvas, rc, data);
    for (qsizetype i = 0; i < m_data.size(); ++i)
        DrawLine(canvas, &m_data[i], firsts.value(i), indicatorColor(int(i)));
}

void Quotation_KLine::GetMaxMin()
{
    m_max = 0;
    if (m_pos->end < m_pos->begin) {
        m_min = 0;
        return;
    }
    m_min = kRangeSeed;
    const qint64 last = std::min<qint64>(m_pos->end, m_kData.size() - 1);
    for (qint64 i = std::max<qint64>(m_pos->begin, 0); i <= last; ++i) {
        const Quotation_KLineData& bar = m_kData.at(i);
        if (m_iLineType >= CloseLine) {
            if (bar.closePrice <= 0) continue;
            m_max = std::max<double>(m_max, bar.closePrice);
            m_min = std::min<double>(m_min, bar.closePrice);
        } else {
            if (bar.highPrice <= 0) continue;
            m_max = std::max<double>(m_max, bar.highPrice);
            m_min = std::min<double>(m_min, bar.lowPrice);
        }
    }
    if (m_max == m_min) {
        m_min = m_max * 0.5;
        m_max = m_max * 1.5;
    }
}

bool Quotation_KLine::canDrawPrices() const
{
    return hasRange() && m_rc.height() - double(m_iTextH) > 0 && m_pos->end >= m_pos->begin &&
           m_pos->end < m_kData.size();
}

qreal Quotation_KLine::rowOf(float scale, double price) const
{
    return qreal(trunc64(m_rc.y() + double(m_iTextH) + double(trunc64((m_max - price) / scale))));
}

void Quotation_KLine::drawKLine(Quotation_Canvas& canvas)
{
    if (!canDrawPrices()) return;
    const float scale = static_cast<float>((m_max - m_min) / (m_rc.height() - double(m_iTextH)));
    const float ratio = static_cast<float>(m_pos->ratio);
    const qreal c = qreal(halfBodyWidth(ratio));
    const QColor equalColor = Quotation_ChartText::color(Quotation_RHColor::clKLineEqual);
    const QColor downColor = Quotation_ChartText::color(Quotation_RHColor::clKLineDown);
    const QColor upColor = Quotation_ChartText::color(Quotation_RHColor::clKLineUp);
    // Lines of one colour go out together; bodies follow their wicks.
    QList<QLineF> equal, down, up;
    QList<QRectF> filled, hollow;
    // By columns, bodies have no width: each bar is its wicks and its outline.
    const bool byColumns = Quotation_ColumnSpans::drawsByColumns(*m_pos) && c == 0;
    enum { Equal, Down, Up };
    Quotation_ColumnSpans spans;
    float x = static_cast<float>(m_rc.x() + ratio / 2.0);
    for (qint64 i = m_pos->begin; i <= m_pos->end; ++i, x += ratio) {
        const Quotation_KLineData& bar = m_kData.at(i);
        const qreal xi = qreal(trunc64(x));
        const qreal yOpen = rowOf(scale, bar.openPrice), yClose = rowOf(scale, bar.closePrice);
        const qreal yHigh = rowOf(scale, bar.highPrice), yLow = rowOf(scale, bar.lowPrice);
        if (byColumns) {
            const qint64 column = trunc64(xi), o = trunc64(yOpen), cl = trunc64(yClose);
            const qint64 hi = trunc64(yHigh), lo = trunc64(yLow);
            // Each colour went out in one go, equal first and up last: the layers.
            if (bar.openPrice == bar.closePrice) {
                spans.line(column, o, cl, Equal, Equal);
                // The wick stands at the unrounded centre: a line there lands in the column
                // below it, a dot (high equal to low) in the nearest one.
                spans.line(qint64(std::floor(hi == lo ? x + 0.5f : x)), hi, lo, Equal, Equal);
            } else if (bar.openPrice > bar.closePrice) {
                spans.line(column, hi, lo, Down, Down);
            } else {
                spans.line(column, hi, cl, Up, Up);
                spans.line(column, o, lo, Up, Up);
                spans.outline(column, cl, o - cl, Up, Up);
            }
            continue;
        }
        if (bar.openPrice == bar.closePrice) {
            equal.append(QLineF(xi - c, yOpen, xi + c, yClose));
            equal.append(QLineF(qreal(x), yHigh, qreal(x), yLow));
        } else if (bar.openPrice > bar.closePrice) {
            down.append(QLineF(xi, yHigh, xi, yLow));
            filled.append(QRectF(xi - c, yOpen, 2 * c, yClose - yOpen));
        } else {
            up.append(QLineF(xi, yHigh, xi, yClose));
            up.append(QLineF(xi, yOpen, xi, yLow));
            hollow.append(QRectF(xi - c, yClose, 2 * c, yOpen - yClose));
        }
    }
    if (byColumns) {
        spans.paint(canvas, {equalColor, downColor, upColor});
        return;
    }
    if (!equal.isEmpty()) {
        canvas.setStroke(equalColor, 1);
        canvas.drawLines(equal);
    }
    if (!down.isEmpty()) {
        canvas.setStroke(downColor, 1);
        canvas.drawLines(down);
        for (const QRectF& body : filled) canvas.fillRect(body, downColor);
    }
    if (!up.isEmpty()) {
        canvas.setStroke(upColor, 1);
        canvas.drawLines(up);
        for (const QRectF& body : hollow) canvas.strokeRect(body);
    }
}

void Quotation_KLine::drawUSA(Quotation_Canvas& canvas)
{
    if (!canDrawPrices()) return;
    const float scale = static_cast<float>((m_max - m_min) / (m_rc.height() - double(m_iTextH)));
    const float ratio = static_cast<float>(m_pos->ratio);
    const qreal c = qreal(halfBodyWidth(ratio));
    // The bars keep the scheme's colour; where it hardly shows on the background (cyan on
    // white) each bar is laid on a ground of its own hue, three points wide.
    const QColor mark = Quotation_ChartText::color(Quotation_RHColor::clUSALine);
    const QColor ground = Quotation_ChartText::groundFor(mark, Quotation_ChartText::color(Quotation_RHColor::clBackGround));
    const bool byColumns = Quotation_ColumnSpans::drawsByColumns(*m_pos) && c == 0;
    enum { Ground, Mark };
    Quotation_ColumnSpans spans;
    QList<QLineF> lines;
    float x = static_cast<float>(m_rc.x() + ratio / 2.0);
    for (qint64 i = m_pos->begin; i <= m_pos->end; ++i, x += ratio) {
        const Quotation_KLineData& bar = m_kData.at(i);
        const qreal xi = qreal(trunc64(x));
        const qreal yOpen = rowOf(scale, bar.openPrice), yClose = rowOf(scale, bar.closePrice);
        if (byColumns) {
            const qint64 column = trunc64(xi), o = trunc64(yOpen), cl = trunc64(yClose);
            const qint64 hi = trunc64(rowOf(scale, bar.highPrice)), lo = trunc64(rowOf(scale, bar.lowPrice));
            // Without a body the open tick is a dot and the close tick a dot on the bar; on
            // the three-point ground a dot leaves nothing and the close tick three rows.
            if (ground.isValid()) {
                if (hi != lo)
                    for (qint64 dx = -1; dx <= 1; ++dx) spans.line(column + dx, hi, lo, Ground, Ground);
                spans.rows(column, cl - 1, cl + 1, Ground, Ground);
            }
            spans.line(column, hi, lo, Mark, Mark);
            spans.rows(column, o, o, Mark, Mark);
            spans.rows(column, cl, cl, Mark, Mark);
            continue;
        }
        lines.append(QLineF(xi, rowOf(scale, bar.highPrice), xi, rowOf(scale, bar.lowPrice)));
        lines.append(QLineF(xi - c, yOpen, xi, yOpen));
        // The close tick is a point longer, so open and close read apart at any width.
        lines.append(QLineF(xi + c + 1, yClose, xi, yClose));
    }
    if (byColumns) {
        spans.paint(canvas, {ground, mark});
        return;
    }
    if (ground.isValid()) {
        canvas.setStroke(ground, 3);
        canvas.drawLines(lines);
    }
    canvas.setStroke(mark, 1);
    canvas.drawLines(lines);
}

void Quotation_KLine::drawPolyLine(Quotation_Canvas& canvas)
{
    if (!canDrawPrices()) return;
    const float scale = static_cast<float>((m_max - m_min) / (m_rc.height() - double(m_iTextH)));
    const float ratio = static_cast<float>(m_pos->ratio);
    // Drawn bar by bar at every zoom: the pen paints the twin segments of a step by rules
    // that depend on the segments drawn before them, which folding them would change.
    QList<QLineF> lines;
    float x = static_cast<float>(m_rc.x() + ratio / 2.0);
    qreal prevX = 0, prevY = 0;
    for (qint64 i = m_pos->begin; i <= m_pos->end; ++i, x += ratio) {
        const qreal xi = qreal(trunc64(x));
        const qreal yi = rowOf(scale, m_kData.at(i).closePrice);
        if (i > m_pos->begin) {
            // Three pixels thick: the twin segments sit beside a steep segment and above
            // and below a flat one.
            lines.append(QLineF(prevX, prevY, xi, yi));
            if (qreal(x) - prevX < std::abs(yi - prevY)) {
                lines.append(QLineF(prevX - 1, prevY, xi - 1, yi));
                lines.append(QLineF(prevX + 1, prevY, xi + 1, yi));
            } else {
                lines.append(QLineF(prevX, prevY - 1, xi, yi - 1));
                lines.append(QLineF(prevX, prevY + 1, xi, yi + 1));
            }
        }
        prevX = xi;
        prevY = yi;
    }
    if (lines.isEmpty()) return;
    canvas.setStroke(Quotation_ChartText::color(Quotation_RHColor::clPolyLine), 1);
    canvas.drawLines(lines);
}

void Quotation_KLine::DrawCursor(Quotation_Canvas& canvas, qint64 pos)
{
    const qint64 index = m_pos->begin + pos;
    if (pos < 0 || index > m_pos->end || index >= m_kData.size() || !hasRange()) return;
    const double h = m_rc.height() - double(m_iTextH);
    const qreal y = qreal(
        trunc64(m_rc.y() + double(m_iTextH) + (m_max - double(m_kData.at(index).closePrice)) * h / (m_max - m_min)));
    canvas.setStroke(Quotation_ChartText::color(Quotation_RHColor::clCursor), 1);
    canvas.setDifferenceBlend(true);
    canvas.drawLine(QPointF(m_rc.x(), y), QPointF(m_rc.x() + m_rc.width(), y));
    canvas.setDifferenceBlend(false);
}

} // namespace qorv
