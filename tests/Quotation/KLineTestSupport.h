#pragma once
// Shared by the K-line drawer and page tests: a page stand-in that records what the
// drawer asks of it, and commodity data with literal bars.
#include "IndicatorTestSupport.h"
#include "Quotation/Chart/Indicators/Quotation_KLine.h"
#include "Quotation/Chart/Quotation_DrawKLine.h"

#include <QDate>

namespace qorv::test {

class FakeKLineHost : public Quotation_KLineHost {
public:
    quint64 kLineCycle() const override { return cycle; }
    void setKLineCycle(quint64 c) override { cycle = c; }
    quint64 kLineType() const override { return type; }
    void setKLineType(quint64 t) override { type = t; }
    quint64 kLineIndicator() const override { return indicator; }
    void setKLineIndicator(quint64 i) override { indicator = i; }
    bool askHistoryKLine() override
    {
        ++historyAsks;
        return historyAnswer;
    }
    void changeCycle() override { ++cycleChanges; }

    quint64 cycle = 1;
    quint64 type = 0;
    quint64 indicator = 22;
    bool historyAnswer = false;
    int historyAsks = 0;
    int cycleChanges = 0;
};

// n day bars from 2020-01-01 on (closes rising by 0.01), volume and holding 100 + i.
inline QList<Quotation_KLineData> dayBars(int n, qint64 firstDate = 20200101)
{
    QList<Quotation_KLineData> out;
    QDate d = QDate::fromString(QString::number(firstDate), QStringLiteral("yyyyMMdd"));
    for (int i = 0; i < n; ++i, d = d.addDays(1)) {
        const float c = 10 + 0.01f * float(i % 100);
        out << bar(c, c + 0.05f, c - 0.05f, c + 0.02f, 100 + i, 100 + i, d.toString(QStringLiteral("yyyyMMdd")).toLongLong());
    }
    return out;
}

inline void storeBars(const Quotation_CommodityInfo& key, const QList<Quotation_KLineData>& days, qint16 dayFileNo = -1,
                      qint16 min5FileNo = -1, const QList<Quotation_KLineData>& min5 = {})
{
    Quotation_CommodityData d;
    d.commodityInfo = key;
    d.dayKLine = days;
    d.preDayKLineFileNo = dayFileNo;
    d.preMin5KLineFileNo = min5FileNo;
    d.min5KLine = min5;
    Quotation_MemoryData::getInstance()->storeCommodityData(d);
}

} // namespace qorv::test
