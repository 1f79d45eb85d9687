#pragma once
// A trading day of sample data for the charts, written into the memory data as the
// quotation server's answers would leave it: market "31" with two trade sections
// (09:00-11:30, 13:30-15:00), the commodity "AU" 黄金 made current, its quote with five
// levels, a minute line up to the market time and the latest ticks; on request
// day bars of the weekdays before and 5-minute bars up to the market time. The screen
// gallery and the paint benchmark draw from it.
#include "Quotation/Quotation_DataModel.h"

namespace qorv {

class Quotation_MemoryData;

struct Quotation_ChartSampleOptions {
    quint64 marketType = 2;     // 3 or 5: a quote-system market
    int status = 0;             // 2 or 3: an index commodity
    qint32 marketTime = 143000;   // hhmmss the minute line reaches
    int minlineInterval = 60;   // seconds between minute-line points
    int ticks = 50;
    int dayBars = 0;            // day bars of the weekdays before the sample day
    int min5Bars = 0;           // 5-minute bars up to the market time, the newest last
};

namespace Quotation_ChartSample {
void fill(Quotation_MemoryData& m, const Quotation_ChartSampleOptions& options = {});
Quotation_CommodityInfo commodity();
} // namespace Quotation_ChartSample

} // namespace qorv
