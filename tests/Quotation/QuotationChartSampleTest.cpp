// The chart sample's 5-minute bars reach the market time and end at the quote's price, so
// the chart has nothing of today to fill with flat bars but the bar that is forming, and
// its newest screenful shows candles.
#include "Quotation/Chart/Quotation_ChartSample.h"
#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_MemoryData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {

class QuotationChartSampleTest : public test::QorvTest {
protected:
    void TearDown() override
    {
        Quotation_MemoryData::dispose();
        test::QorvTest::TearDown();
    }
};

TEST_F(QuotationChartSampleTest, FiveMinuteBarsReachTheMarketTimeAtTheQuotesPrice)
{
    const struct {
        const char* name;
        int bars;
        qint32 marketTime;
    } cases[] = {{"many days", 2400, 143000}, {"part of today", 10, 143000}, {"the morning", 200, 101500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Quotation_MemoryData::dispose();
        auto m = Quotation_MemoryData::getInstance();
        Quotation_ChartSampleOptions options;
        options.min5Bars = c.bars;
        options.marketTime = c.marketTime;
        Quotation_ChartSample::fill(*m, options);
        const auto data = m->getCommodityDataWithCommodityInfo(Quotation_ChartSample::commodity());
        ASSERT_TRUE(data && data->quote);
        const QList<Quotation_KLineData>& bars = data->min5KLine;
        ASSERT_EQ(bars.size(), c.bars);
        for (int i = 1; i < bars.size(); ++i) ASSERT_LT(bars.at(i - 1).date, bars.at(i).date) << "in time order";
        EXPECT_FLOAT_EQ(bars.last().closePrice, data->quote->curPrice);
        const auto market = m->marketData(Quotation_ChartSample::commodity().marketID);
        ASSERT_TRUE(market);
        EXPECT_EQ(bars.last().date / 10000, market->date) << "the newest bar is of the sample day";
        const QList<Quotation_KLineData> filled = Quotation_CommonTools::AddMin5KLineToCurTime(
            *m, Quotation_ChartSample::commodity(), &bars, market->date, market->time, data->quote->yesterBalancePrice);
        EXPECT_LE(filled.size(), 1) << "at most the forming bar is flat";
    }
}

} // namespace
