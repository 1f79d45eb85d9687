// A commodity's chart data from the built demo exchange: its minute line, ticks and day
// bars over the socket, then one day history file over HTTP into the cache.
#include "QuotationTestSupport.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_HistoryFile.h"
#include "Quotation/Thread/Quotation_HttpThread.h"

#include "HttpTrade/NetWorkFile.h"

#include <gtest/gtest.h>


using namespace qorv;
using namespace qorv::test;

namespace {

using QuotationChartDataEndToEndTest = QuotationDemoFixture;

// Each step waits for the state that the next one reads: a connection, then the market's trade
// sections and the commodity's property, then the three socket answers, and last the history
// file's bars.
TEST_F(QuotationChartDataEndToEndTest, AChartsDataFillsFromTheSocketAndOlderBarsFromAHistoryFile)
{
    ASSERT_TRUE(demo->start());
    const QuotationStartVO start = demoStartRecord(*demo);
    QuotationCommunicate::setUserID(QStringLiteral("demo001"));
    auto facade = QuotationCommunicate::QuotationCommunicateInitByQuotationStartVO(&start, nullptr);
    auto m = memory();
    ASSERT_TRUE(advanceUntil([&] { return m->isConnectSuccessful.load(); }));

    const Quotation_CommodityInfo gold(QStringLiteral("41"), QStringLiteral("410001"));
    m->setCurMarketID(gold.marketID);
    ASSERT_TRUE(advanceUntil([&] {
        const auto market = m->marketData(gold.marketID);
        return market && market->hasTradeSections() && m->commodityProperty(gold);
    }));
    auto page = std::make_shared<RecordingDetailHook>(Quotation_CommodityDetailHook::kMinLinePage);
    m->setCurCommodityInfo(gold);
    m->setCommodityDetailVC(page);

    // Three separate requests, and the wait below ends when all three lists have something in
    // them, so first() and at() further down have an element to read.
    auto minutes = std::make_shared<Quotation_MinDataRequestVO>();
    minutes->commodityArray = {gold};
    m->askForData(minutes);
    auto bills = std::make_shared<Quotation_BillDataRequestVO>();
    bills->commodityInfo = gold;
    bills->isJoinCalculate = true;
    bills->endNum = 18;
    m->askForData(bills);
    auto days = std::make_shared<Quotation_KLineRequestVO>();
    days->commodityInfo = gold;
    days->kLintType = 0;
    m->askForData(days);
    ASSERT_TRUE(advanceUntil([&] {
        const auto d = m->getCommodityDataWithCommodityInfo(gold);
        return d && !d->minLineArray.isEmpty() && !d->billDataArray.isEmpty() && !d->dayKLine.isEmpty();
    }));
    const auto socketData = m->getCommodityDataWithCommodityInfo(gold);
    // Ticks are numbered from 1 each trade day and come in order.
    EXPECT_GE(socketData->billDataArray.size(), 1);
    EXPECT_LE(socketData->billDataArray.size(), 18);
    // Starting at 1 lets a single tick pass; with more, a gap or a repeat fails, since 7 must be
    // followed by 8.
    for (qsizetype i = 1; i < socketData->billDataArray.size(); ++i)
        EXPECT_EQ(socketData->billDataArray.at(i).num, socketData->billDataArray.at(i - 1).num + 1);
    // A quote is optional here: without one, 1.0 takes its place and the check passes.
    EXPECT_GT(socketData->quote ? socketData->quote->curPrice : 1.0f, 0.0f);
    // Read before the file is asked for, because the wait below looks for this number less one:
    // from 3, the file's arrival leaves 2. It must be above 0 for there to be a file to ask for.
    const qint16 newestFile = socketData->preDayKLineFileNo;
    ASSERT_GT(newestFile, 0);
    // The size and date are kept as plain values, so the later comparison holds even if the memory
    // data adds the file's bars to this same object.
    const qsizetype socketBars = socketData->dayKLine.size();
    const qint64 oldestSocketBar = socketData->dayKLine.first().date;

    // The request names no file number; the flag and the cache path checked below show that the
    // newest file was the one fetched.
    auto history = std::make_shared<Quotation_DayLineHttpRequestVO>();
    history->marketID = gold.marketID;
    history->commodityID = gold.commodityID;
    m->httpThread()->askForData(history);
    ASSERT_TRUE(advanceUntil([&] {
        return m->getCommodityDataWithCommodityInfo(gold)->preDayKLineFileNo == newestFile - 1;
    }));
    const auto filed = m->getCommodityDataWithCommodityInfo(gold);
    ASSERT_GT(filed->dayKLine.size(), socketBars);
    // The file's bars come before the socket's, flagged with the file's number.
    EXPECT_LT(filed->dayKLine.first().date, oldestSocketBar);
    EXPECT_EQ(filed->dayKLine.first().flag, newestFile);
    // Strictly rising dates also rule out a day held twice where the file's bars meet the
    // socket's.
    for (qsizetype i = 1; i < filed->dayKLine.size(); ++i)
        EXPECT_LT(filed->dayKLine.at(i - 1).date, filed->dayKLine.at(i).date);
    const QString url = Quotation_HistoryFile::url(m->httpURLPath(), Quotation_HistoryFile::Kind::Day, gold.marketID,
                                                   gold.commodityID, newestFile);
    EXPECT_TRUE(QFileInfo::exists(NetWorkFile::historyCachePath(url)));
}

} // namespace
