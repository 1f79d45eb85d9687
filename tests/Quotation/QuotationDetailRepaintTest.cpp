// What the data service tells the commodity-detail screen: new quotes and properties
// redraw the minute line and the K-line, sections redraw whatever is shown, a new trade
// date of the current market and a clear of the shown commodity's market rebuild the
// pages, and a screen that has gone is never called.
#include "QuotationTestSupport.h"
#include "Quotation/Quotation_DetailScreenHook.h"
#include "Quotation/Quotation_ResponseProcessing.h"

#include <atomic>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// A detail screen that draws nothing: its page is fixed at construction, and it counts the redraws
// and rebuilds it is asked for, so a test can tell which of the two a response caused.
class RecordingDetail : public Quotation_CommodityDetailHook {
public:
    explicit RecordingDetail(int page) : page_(page) {}
    int currentPage() const override { return page_; }
    int kLineCycle() const override { return 0; }
    void repaint() override { ++repaints; }
    void reSetView() override { ++resets; }

    // Atomic, so a call made from another thread would be counted without a data race.
    std::atomic<int> repaints{0};
    std::atomic<int> resets{0};

private:
    int page_;
};

std::shared_ptr<Quotation_ResponseVO> quote()
{
    auto r = std::make_shared<Quotation_QuoteResponseVO>();
    r->quote.marketID = QStringLiteral("31");
    r->quote.commodityID = QStringLiteral("A1");
    r->quote.curPrice = 10;
    return r;
}

std::shared_ptr<Quotation_ResponseVO> properties()
{
    auto r = std::make_shared<Quotation_CommodityPropertyResponseVO>();
    Quotation_CommodityProperty p;
    p.marketID = QStringLiteral("31");
    p.commodityID = QStringLiteral("A1");
    r->commodityPropertyArray = {p};
    return r;
}

std::shared_ptr<Quotation_ResponseVO> sections(const char* market, qint32 tradeDate)
{
    // Only the market and the trade date differ between callers. The begin and end dates follow
    // the trade date, so the section stays within one day and the date is the one thing that can
    // look new.
    auto r = std::make_shared<Quotation_TradeSectionResponseVO>();
    r->marketID = QLatin1String(market);
    Quotation_TradeSection s;
    s.orderID = 1;
    s.beginDate = s.endDate = s.tradeDate = tradeDate;
    s.beginTime = 900;
    s.endTime = 1500;
    r->tradeSetionArray = {s};
    return r;
}

class QuotationDetailRepaintTest : public QuotationFixture {};

TEST_F(QuotationDetailRepaintTest, TheShownChartHearsOfNewData)
{
    // The row names tell the pages apart: 1 is the minute line, 2 the K-line, 4 the tick list. No
    // row expects both reactions: a new trade date gives one rebuild and no redraw on top of it.
    const struct {
        const char* name;
        int page;
        std::function<std::shared_ptr<Quotation_ResponseVO>()> response;
        int repaints, resets;
    } rows[] = {
        {"a quote redraws the minute line", 1, quote, 1, 0},
        {"a quote redraws the K-line", 2, quote, 1, 0},
        {"a quote leaves the tick list", 4, quote, 0, 0},
        {"a quote leaves a screen without a chart", Quotation_CommodityDetailHook::kNoPage, quote, 0, 0},
        {"properties redraw the K-line", 2, properties, 1, 0},
        {"properties leave the tick list", 4, properties, 0, 0},
        {"the same trade date redraws the tick list", 4, [] { return sections("31", 20260105); }, 1, 0},
        {"a new trade date of the current market rebuilds", 1, [] { return sections("31", 20260106); }, 0, 1},
        {"a new trade date of another market changes nothing shown", 1, [] { return sections("32", 20260106); }, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Memory is dropped before each row. Otherwise the date 20260106 stored by one row would
        // no longer be new to the next row that sends it.
        Quotation_MemoryData::dispose();
        auto m = memory();
        m->setCurMarketID(QStringLiteral("31"));
        // Both markets trade on 2026-01-05 before the response.
        for (const char* market : {"31", "32"})
            m->updateMarketData(QLatin1String(market), [](Quotation_MarketData& d) { d.tradeDate = 20260105; });
        // The test has to keep this pointer for the whole row, because the memory does not keep
        // the screen alive.
        auto detail = std::make_shared<RecordingDetail>(row.page);
        m->setCommodityDetailVC(detail);
        // The response is processed on the test's own thread and the counters are read right
        // after, without pumping events, so the screen must be told before this call returns. With
        // 20260105 already stored, a section of that date only redraws, while 20260106 rebuilds.
        Quotation_ResponseProcessing::processResponseVO(*m, row.response());
        EXPECT_EQ(detail->repaints.load(), row.repaints);
        EXPECT_EQ(detail->resets.load(), row.resets);
    }
}

// A clear rebuilds the pages of the screen whose commodity belongs to the cleared market,
// whichever market the lists show meanwhile.
TEST_F(QuotationDetailRepaintTest, AClearOfTheShownCommoditysMarketRebuildsThePages)
{
    // The commodity's market decides, not the current one. With the commodity in 31 and the lists
    // on 32, clearing 31 rebuilds once and clearing 32 does nothing to the detail screen.
    const struct {
        const char* name;
        const char* commodityMarket;
        const char* currentMarket;
        const char* cleared;
        int resets;
    } rows[] = {
        {"the shown commodity's market", "31", "31", "31", 1},
        {"its market while the lists show another", "31", "32", "31", 1},
        {"the lists' market, not the commodity's", "31", "32", "32", 0},
        {"another market", "31", "31", "33", 0},
        {"a market without a record", "31", "31", "99", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Quotation_MemoryData::dispose();
        auto m = memory();
        // Market 99 gets no record here, which makes the last row a clear of something the memory
        // does not know.
        for (const char* market : {"31", "32", "33"})
            m->updateMarketData(QLatin1String(market), [](Quotation_MarketData& d) { d.tradeDate = 20260105; });
        m->setCurCommodityInfo({QLatin1String(row.commodityMarket), QStringLiteral("A1")});
        m->setCurMarketID(QLatin1String(row.currentMarket));
        auto detail = std::make_shared<RecordingDetail>(1);
        m->setCommodityDetailVC(detail);
        auto clear = std::make_shared<Quotation_ClearResponseVO>();
        clear->marketID = QLatin1String(row.cleared);
        Quotation_ResponseProcessing::processResponseVO(*m, clear);
        EXPECT_EQ(detail->resets.load(), row.resets);
        // A rebuild takes the place of a redraw, so a clear must not ask for both.
        EXPECT_EQ(detail->repaints.load(), 0);
    }
}

TEST_F(QuotationDetailRepaintTest, AScreenThatHasGoneIsNotCalled)
{
    auto m = memory();
    auto detail = std::make_shared<RecordingDetail>(1);
    m->setCommodityDetailVC(detail);
    // This drops the last strong reference. If the memory held the screen strongly, the check
    // below would still find it.
    detail.reset();
    EXPECT_FALSE(m->commodityDetailVC());
    // With no screen left to tell, processing must go on past the notification and not stop there.
    Quotation_ResponseProcessing::processResponseVO(*m, quote());
    // The quote is stored all the same.
    ASSERT_TRUE(m->getCommodityDataWithCommodityInfo({QStringLiteral("31"), QStringLiteral("A1")}));
}

} // namespace
