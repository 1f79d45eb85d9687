/*
 * Builds one line per period in m_iParam and leaves the drawing to paintOverPrices, giving it the
 * bar each line starts from.
 */
#include "Quotation/Chart/Indicators/Quotation_MA.h"

#include "Quotation/Chart/Indicators/Quotation_IndicatorTable.h"

namespace qorv {

Quotation_MA::Quotation_MA(std::shared_ptr<Quotation_IndicatorPos> pos, quint64 lineType, qint64 precision)
    : Quotation_KLine(std::move(pos), lineType, precision)
{
    applySpec(Quotation_IndicatorTable::priceSpec());
}

void Quotation_MA::Calculate()
{
    m_data.clear();
    for (qint64 n : std::as_const(m_iParam)) {
        Line line = Quotation_IndicatorMath::zeros(m_kData.size());
        AverageClose(n, line);
        m_data.append(line);
    }
}

void Quotation_MA::Paint(Quotation_Canvas& canvas, const QRectF& rc, const QList<Quotation_KLineData>& data)
{
    QList<qint64> firsts;
    // Averaging n closes needs n bars, so period 5 starts at index 4; the order matches the lines
    // Calculate appends.
    for (qint64 n : std::as_const(m_iParam)) firsts.append(n - 1);
    paintOverPrices(canvas, rc, data, firsts);
}

} // namespace qorv
