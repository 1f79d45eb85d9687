#pragma once
// The fixed price pane: prices in the trader's chart type with the 5, 10, 20, 30 and
// 60-bar moving averages of the close over them. The averages never widen the price
// range; a stretch of an average outside it is left out.
#include "Quotation/Chart/Indicators/Quotation_KLine.h"

namespace qorv {

class Quotation_MA : public Quotation_KLine {
public:
    Quotation_MA(std::shared_ptr<Quotation_IndicatorPos> pos, quint64 lineType, qint64 precision);

    void Paint(Quotation_Canvas& canvas, const QRectF& rc, const QList<Quotation_KLineData>& data) override;
    void Calculate() override;
};

} // namespace qorv
