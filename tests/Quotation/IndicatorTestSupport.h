#pragma once
// Shared by the K-line pane tests: bars written by hand, a window fixed over them and a
// probe that sets a pane's range directly, so axis and line rules can be read alone.
#include "ChartTestSupport.h"
#include "Quotation/Chart/Indicators/Quotation_IndicatorBase.h"
#include "platform/ui/Style.h"

#include <memory>

namespace qorv::test {

inline Quotation_KLineData bar(float open, float high, float low, float close, qint64 volume = 0, qint64 holding = 0,
                               qint64 date = 20240102)
{
    Quotation_KLineData b;
    b.date = date;
    b.openPrice = open;
    b.highPrice = high;
    b.lowPrice = low;
    b.closePrice = close;
    b.totalAmount = volume;
    b.reserveCount = holding;
    return b;
}

// Bars of one close each (open, high and low at the close).
inline QList<Quotation_KLineData> closes(const QList<float>& values)
{
    QList<Quotation_KLineData> out;
    for (float v : values) out << bar(v, v, v, v);
    return out;
}

inline std::shared_ptr<Quotation_IndicatorPos> window(qint64 level, qint64 width, qint64 count)
{
    auto pos = std::make_shared<Quotation_IndicatorPos>();
    pos->virtualRatio = level;
    pos->getScreen(width, count);
    return pos;
}

// A pane whose range, bars and lines a test sets.
class IndicatorProbe : public Quotation_IndicatorBase {
public:
    using Quotation_IndicatorBase::Quotation_IndicatorBase;
    void set(const QRectF& rc, const QList<Quotation_KLineData>& bars, double max, double min)
    {
        m_rc = rc;
        m_kData = bars;
        m_max = max;
        m_min = min;
    }
    void setLines(const QList<Line>& lines, const QStringList& titles, const QString& name)
    {
        m_data = lines;
        m_strParamName = titles;
        m_strIndicatorName = name;
    }
};

inline QFont fontOfSize(qreal size)
{
    return Fonts::system(size);
}

} // namespace qorv::test
