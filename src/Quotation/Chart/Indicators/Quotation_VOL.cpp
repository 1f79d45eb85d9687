#include "Quotation/Chart/Indicators/Quotation_VOL.h"

#include "Quotation/Chart/Indicators/Quotation_ColumnSpans.h"
#include "Quotation/Chart/Indicators/Quotation_IndicatorCalc.h"
#include "Quotation/Chart/Indicators/Quotation_IndicatorTable.h"
#include "Quotation/Chart/Quotation_Canvas.h"
#include "Quotation/Chart/Quotation_ChartText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qorv {

using Quotation_ChartText::trunc64;

namespace {

// The rows the aliased one-point pen paints for the outline of a rectangle of width 0 at
// column x from row top (whole), height rows down (any fraction; upwards when below 0), as
// QPainter paints it: downwards from half a row on, to max(1, floor(height)) rows below
// top; upwards to the row nearest top + height (a half rounding down the screen), when
// that is another row than top.
void outlineOfNoWidth(Quotation_ColumnSpans& spans, qint64 x, qint64 top, double height, int colour)
{
    if (height >= 0) {
        if (height < 0.5) return;
        spans.rows(x, top, top + std::max<qint64>(1, qint64(std::floor(height))), colour);
        return;
    }
    const qint64 end = qint64(std::floor(double(top) + height + 0.5));
    if (end < top) spans.rows(x, end, top, colour);
}

} // namespace

Quotation_VOL::Quotation_VOL(std::shared_ptr<Quotation_IndicatorPos> pos, qint64 precision)
    : Quotation_VOL(std::move(pos), precision, Quantity::Volume)
{
}

Quotation_VOL::Quotation_VOL(std::shared_ptr<Quotation_IndicatorPos> pos, qint64 precision, Quantity quantity)
    : Quotation_IndicatorBase(std::move(pos), precision), quantity_(quantity)
{
    applySpec(quantity == Quantity::Volume ? Quotation_IndicatorTable::volumeSpec()
                                           : *Quotation_IndicatorTable::spec(Quotation_IndicatorTable::kDefaultIndex));
}

Quotation_Reserve::Quotation_Reserve(std::shared_ptr<Quotation_IndicatorPos> pos, qint64 precision)
    : Quotation_VOL(std::move(pos), precision, Quantity::Holding)
{
}

qint64 Quotation_VOL::quantityOf(const Quotation_KLineData& bar) const
{
    return quantity_ == Quantity::Volume ? bar.totalAmount : bar.reserveCount;
}

void Quotation_VOL::Paint(Quotation_Canvas& canvas, const QRectF& rc, const QList<Quotation_KLineData>& data)
{
    Quotation_IndicatorBase::Paint(canvas, rc, data);
    calculateIfChanged();
    m_lineFirst.clear();
    for (qsizetype i = 0; i < m_data.size(); ++i) m_lineFirst.append(m_iParam.value(i) - 1);
    GetMaxMin();
    for (qsizetype i = 0; i < m_data.size(); ++i) GetValueMaxMin(&m_data[i], m_lineFirst[i]);
    DrawCoordinate(canvas, 0);
    DrawVolume(canvas);
    for (qsizetype i = 0; i < m_data.size(); ++i)
        DrawLine(canvas, &m_data[i], m_lineFirst[i], indicatorColor(int(i)));
}

void Quotation_VOL::Calculate()
{
    m_data = Quotation_IndicatorCalc::quantityAverages(quantities(), m_kData.size(), m_iParam, std::move(m_data));
}

void Quotation_VOL::AverageVolume(qsizetype line)
{
    const qint64 n = m_iParam.value(line);
    const qsizetype count = m_kData.size();
    if (line >= m_data.size() || count == 0 || n <= 0 || count < n) return;
    m_data[line] = Quotation_IndicatorCalc::quantityAverages(quantities(), count, {n}, {std::move(m_data[line])})[0];
}

const qint64* Quotation_VOL::quantities() const
{
    // Refilled on every paint; panes paint on the GUI thread, one at a time.
    thread_local std::vector<qint64> column;
    column.resize(std::size_t(m_kData.size()));
    for (qsizetype i = 0; i < m_kData.size(); ++i) column[std::size_t(i)] = quantityOf(m_kData.at(i));
    return column.data();
}

void Quotation_VOL::GetMaxMin()
{
    m_max = 0;
    m_min = 0;
    const qint64 last = std::min<qint64>(m_pos->end, m_kData.size() - 1);
    for (qint64 i = std::max<qint64>(m_pos->begin, 0); i <= last; ++i)
        m_max = std::max<double>(m_max, double(quantityOf(m_kData.at(i))));
}

void Quotation_VOL::DrawVolume(Quotation_Canvas& canvas)
{
    const double x = m_rc.x(), y = m_rc.y(), h = m_rc.height(), textH = double(m_iTextH);
    if (!hasRange() || h - textH <= 0) return;
    const float ratio = static_cast<float>(m_pos->ratio);
    const qint64 e = halfBodyWidth(ratio);
    const float scale = static_cast<float>((m_max - m_min) / (h - textH));
    const QColor down = Quotation_ChartText::color(Quotation_RHColor::clKLineDown);
    const QColor up = Quotation_ChartText::color(Quotation_RHColor::clKLineUp);
    const QColor equal = Quotation_ChartText::color(Quotation_RHColor::clKLineEqual);
    // By columns, the outlines of the bars go to a collector that paints each column's rows
    // once per colour (the bars' rectangles are then of width 0).
    const bool byColumns = Quotation_ColumnSpans::drawsByColumns(*m_pos) && e == 0;
    Quotation_ColumnSpans spans;
    enum { Up, Equal };
    float centre = static_cast<float>(x + ratio / 2.0);
    const qint64 last = std::min<qint64>(m_pos->end, m_kData.size() - 1);
    for (qint64 i = std::max<qint64>(m_pos->begin, 0); i <= last; ++i, centre += ratio) {
        const Quotation_KLineData& bar = m_kData.at(i);
        const qint64 quantity = quantityOf(bar);
        if (quantity_ == Quantity::Volume && quantity < 0) break;
        const qint64 row = trunc64(y + textH + double(trunc64((m_max - double(quantity)) / scale)));
        const QRectF rect(qreal(trunc64(centre) - e), qreal(row), qreal(2 * e), y + h - double(row) - 1);
        if (byColumns) {
            // A filled bar without width paints nothing.
            if (bar.openPrice <= bar.closePrice)
                outlineOfNoWidth(spans, trunc64(centre), row, rect.height(), bar.openPrice < bar.closePrice ? Up : Equal);
            continue;
        }
        if (bar.openPrice > bar.closePrice) {
            canvas.fillRect(rect, down);
        } else {
            canvas.setStroke(bar.openPrice < bar.closePrice ? up : equal, 1);
            canvas.strokeRect(rect);
        }
    }
    if (byColumns) spans.paint(canvas, {up, equal});
}

} // namespace qorv
