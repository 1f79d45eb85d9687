#include "Quotation/Chart/Indicators/Quotation_IndicatorMath.h"

namespace qorv::Quotation_IndicatorMath {

void averageLine(qsizetype first, qsizetype count, qint64 n, const Quotation_IndicatorLine& source,
                 Quotation_IndicatorLine& dest)
{
    if (source.size() < count || dest.size() < count) return;
    movingAverage(first, count, n, Series{source.constData()}, dest.data());
}

} // namespace qorv::Quotation_IndicatorMath
