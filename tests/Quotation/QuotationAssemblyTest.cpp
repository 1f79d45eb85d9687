// Minute lines, ticks and K-lines as the receive thread assembles them. The market "41"
// trades 09:00-11:30 and 13:30-15:00 on 2026-01-05 (minute indexes 0-149 and 150-239),
// "31" from 21:00 to 02:30 of the next day; the commodity G1 trades in both sections of
// "41" and is on screen, one point a minute.
#include "QuotationTestSupport.h"
#include "Quotation/Quotation_DateTools.h"
#include "Quotation/Quotation_ResponseProcessing.h"

#include "support/FakeQuotationServer.h"

#include <QTimeZone>
#include <QtEndian>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

using namespace qorv;
using namespace qorv::test;

namespace {

// Feeds made-up responses into the quotation memory and checks the record of the commodity they
// belong to. SetUp prepares what merging depends on: sections, market clock, properties, shown
// commodity, detail screen and a first quote. The helpers minutes, ticks and kLines wrap their
// data in a response object and hand it to processResponseVO on the test's own thread, after which
// data() reads the result. The page and cycle of host choose what ticks are built into, so tests
// set them before sending ticks. The last test starts again with a new memory and a socket.
constexpr qint32 kDay = 20260105;

// Times are hours and minutes without seconds, so 230 is 02:30. kDay is the last argument even
// when a section ends on the next calendar day.
Quotation_TradeSection section(int order, qint32 beginDate, int begin, qint32 endDate, int end)
{
    return tradeSection(order, beginDate, begin, endDate, end, kDay);
}

// The holding of 3 and volume of 10 tell a received point from a filler at the start of the line,
// which has 77 and 0. Times here carry seconds: 90100 is 09:01:00.
Quotation_MinData point(qint32 time, float price, qint32 date = kDay)
{
    Quotation_MinData p;
    p.tradeDate = date;
    p.tradeTime = time;
    p.curPrice = price;
    p.averPrice = price;
    p.totalAmount = 10;
    p.reserveCount = 3;
    return p;
}

// The amount and money are running totals: what a tick itself traded is the difference from the
// tick before. In a merge, num alone identifies it.
Quotation_BillData tick(qint64 num, qint32 time, float price, qint64 amount = 0, double money = 0, qint32 date = kDay)
{
    Quotation_BillData t;
    t.num = num;
    t.tradeDate = date;
    t.tradeTime = time;
    t.curPrice = price;
    t.totalAmount = amount;
    t.totalMoney = money;
    t.balancePrice = price;
    t.reserveCount = 40;
    return t;
}

Quotation_KLineData bar(qint64 date, float close, qint64 amount = 0, bool opened = true)
{
    Quotation_KLineData b;
    b.date = date;
    b.openPrice = b.highPrice = b.lowPrice = b.closePrice = close;
    b.totalAmount = amount;
    b.openPriceFlag = opened;
    b.flag = -1;
    return b;
}

class QuotationAssemblyTest : public QuotationFixture {
protected:
    void SetUp() override
    {
        QuotationFixture::SetUp();
        // A fixed zone keeps the results independent of the machine. The setter returns the old
        // zone, which TearDown puts back.
        previousZone = Quotation_DateTools::setTimeZone(QTimeZone("Asia/Shanghai"));
        auto m = memory();
        m->initializeData();   // threads made, not started
        m->updateMarketData(QStringLiteral("41"), [](Quotation_MarketData& d) {
            d.tradeSectionArray = QList<Quotation_TradeSection>{section(1, kDay, 900, kDay, 1130),
                                                                section(2, kDay, 1330, kDay, 1500)};
            d.date = kDay;
            d.time = 90000;
        });
        m->updateMarketData(QStringLiteral("31"), [](Quotation_MarketData& d) {
            d.tradeSectionArray = QList<Quotation_TradeSection>{section(1, kDay, 2100, kDay + 1, 230)};
        });
        addProperty(QStringLiteral("41"), QStringLiteral("G1"), {1, 2});
        addProperty(QStringLiteral("31"), QStringLiteral("S1"), {1});
        m->setCurCommodityInfo(g1);
        m->setCommodityDetailVC(host);
        // Its settlement of 8.5 and holding of 77 are what a minute line starts with when its
        // first point is not at index 0.
        Quotation_QuoteResponseVO quote;
        quote.quote.marketID = QStringLiteral("41");
        quote.quote.commodityID = QStringLiteral("G1");
        quote.quote.yesterBalancePrice = 8.5f;
        quote.quote.reserveCount = 77;
        Quotation_ResponseProcessing::receiveQuote(*m, quote);
        // That quote repainted the shown page; each test counts its own repaints.
        host->repaints = 0;
    }
    void TearDown() override
    {
        Quotation_DateTools::setTimeZone(previousZone);
        QuotationFixture::TearDown();
    }
    // Storing again under the same key replaces the property, which the turnover test uses to
    // change the unit.
    static void addProperty(const QString& market, const QString& code, QList<int> sections, float unit = 1)
    {
        Quotation_CommodityProperty p;
        p.marketID = market;
        p.commodityID = code;
        p.unit = unit;
        p.tradeSecNoArray = std::move(sections);
        memory()->setCommodityProperty({market, code}, std::make_shared<const Quotation_CommodityProperty>(p));
    }
    void minutes(const QList<Quotation_MinData>& points, const Quotation_CommodityInfo& key = {QStringLiteral("41"), QStringLiteral("G1")})
    {
        Quotation_MinDataResponseVO r;
        r.marketID = key.marketID;
        r.commodityID = key.commodityID;
        r.minDataArray = points;
        Quotation_ResponseProcessing::processResponseVO(*memory(), std::make_shared<Quotation_MinDataResponseVO>(r));
    }
    // With join false the ticks are stored without touching the minute line or the market's clock.
    void ticks(const QList<Quotation_BillData>& list, bool join = true, const QString& code = QStringLiteral("G1"),
               const QString& market = QStringLiteral("41"))
    {
        auto r = std::make_shared<Quotation_BillDataResponseVO>();
        r->marketID = market;
        r->commodityID = code;
        r->isJoinCalculate = join;
        r->billDataArray = list;
        Quotation_ResponseProcessing::processResponseVO(*memory(), r);
    }
    // The kind picks the list: 0 for day, 2 for month and 5 for 5-minute bars. Once a file number
    // is set, later responses do not replace it.
    void kLines(qint64 kind, const QList<Quotation_KLineData>& bars, qint16 fileNo = 0)
    {
        auto r = std::make_shared<Quotation_KLineResponseVO>();
        r->commodityInfo = g1;
        r->kLineType = kind;
        r->preFileNO = fileNo;
        r->kLineDataArray = bars;
        Quotation_ResponseProcessing::processResponseVO(*memory(), r);
    }
    // The result can be null while the commodity has no record. Call it again after a response to
    // see its effect.
    std::shared_ptr<const Quotation_CommodityData> data(const Quotation_CommodityInfo& key) const
    {
        return memory()->getCommodityDataWithCommodityInfo(key);
    }
    std::shared_ptr<const Quotation_CommodityData> data() const { return data(g1); }
    // Bars and ticks are set together because the totals of the last stored tick are the base from
    // which the next tick's volume and turnover are counted.
    void setStoredFiveMinuteBars(const QList<Quotation_KLineData>& bars, const QList<Quotation_BillData>& storedTicks)
    {
        memory()->updateCommodityData(g1, [&](Quotation_CommodityData& d) {
            d.min5KLine = bars;
            d.billDataArray = storedTicks;
        });
    }
    // The clock decides how far 5-minute bars are filled: 91230 lies in the bar ending at 09:15,
    // so filling runs up to that one.
    void setClock(qint32 time)
    {
        memory()->updateMarketData(QStringLiteral("41"), [&](Quotation_MarketData& d) { d.time = time; });
    }

    const Quotation_CommodityInfo g1{QStringLiteral("41"), QStringLiteral("G1")};
    std::shared_ptr<RecordingDetailHook> host = std::make_shared<RecordingDetailHook>();
    QTimeZone previousZone;
};

// ---- minute points ---------------------------------------------------------------------

TEST_F(QuotationAssemblyTest, MinutePointsReplaceExtendAndFillByTheirIndex)
{
    // A time closes its minute, so 09:01:00 has index 0, and seconds round up: 09:00:15 lands
    // there too and is then replaced by 09:01:00. A point at an index the line already has
    // replaces that point and drops what follows. One beyond the end first repeats the last point,
    // so after index 2 a point of 09:06, index 5, brings two copies.
    struct Case {
        const char* name;
        QList<Quotation_MinData> first;    // an earlier response
        QList<Quotation_MinData> second;
        QList<QPair<qint32, float>> line;   // time and price of every point
    };
    const Case cases[] = {
        {"indexes 0, 1, 2 on an empty line", {}, {point(90100, 1), point(90200, 2), point(90300, 3)},
         {{90100, 1}, {90200, 2}, {90300, 3}}},
        {"index 2 again replaces the third point", {point(90100, 1), point(90200, 2), point(90300, 3)},
         {point(90300, 7)}, {{90100, 1}, {90200, 2}, {90300, 7}}},
        {"index 1 cuts what follows it", {point(90100, 1), point(90200, 2), point(90300, 3)}, {point(90200, 9)},
         {{90100, 1}, {90200, 9}}},
        {"a gap after index 2 copies the third point", {point(90100, 1), point(90200, 2), point(90300, 3)},
         {point(90600, 6)}, {{90100, 1}, {90200, 2}, {90300, 3}, {90300, 3}, {90300, 3}, {90600, 6}}},
        {"the first point at index 3 starts at the previous settlement", {}, {point(90400, 4)},
         {{0, 8.5f}, {0, 8.5f}, {0, 8.5f}, {90400, 4}}},
        {"seconds carry a point into the next minute", {}, {point(90015, 1), point(90100, 2)}, {{90100, 2}}},
        {"before the first section lands on position 0", {point(90100, 1), point(90200, 2)}, {point(83000, 5)},
         {{83000, 5}}},
        {"across the break", {}, {point(113000, 1), point(133100, 2)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Just the minute line is emptied between cases; the quote stays, as the fillers need its
        // settlement.
        memory()->updateCommodityData(g1, [](Quotation_CommodityData& d) { d.minLineArray.clear(); });
        if (!c.first.isEmpty()) minutes(c.first);
        minutes(c.second);
        const QList<Quotation_MinLineData> line = data()->minLineArray;
        // This case would need 151 expected entries, so it is picked out by name and checked by
        // its length and the two points at the break. The first section has 150 minutes, so 11:30
        // on an empty line comes after 149 fillers.
        if (QLatin1String(c.name) == QLatin1String("across the break")) {
            // 11:30 closes index 149, 13:31 index 150: adjacent despite the break.
            ASSERT_EQ(line.size(), 151);
            EXPECT_EQ(line.at(149).time, 113000);
            EXPECT_EQ(line.at(150).time, 133100);
            continue;
        }
        ASSERT_EQ(line.size(), c.line.size());
        for (qsizetype i = 0; i < line.size(); ++i) {
            EXPECT_EQ(line.at(i).time, c.line.at(i).first) << "point " << i;
            EXPECT_EQ(line.at(i).curPrice, c.line.at(i).second) << "point " << i;
        }
    }
    // The first filler also takes the quote's holding and its average is the settlement.
    memory()->updateCommodityData(g1, [](Quotation_CommodityData& d) { d.minLineArray.clear(); });
    minutes({point(90300, 3)});
    EXPECT_EQ(data()->minLineArray.first().reserveCount, 77);
    EXPECT_EQ(data()->minLineArray.first().averPrice, 8.5f);
    EXPECT_EQ(data()->minLineArray.first().totalAmount, 0);
}

// The sections are looked up for the commodity on screen, not for the one in the response. Market
// 99 has none, so a point of G1 gets no index and is not stored.
TEST_F(QuotationAssemblyTest, MinutePointsAreDroppedWhileTheShownCommodityHasNoSections)
{
    memory()->setCurCommodityInfo({QStringLiteral("99"), QStringLiteral("X")});
    minutes({point(90100, 1)});
    EXPECT_TRUE(!data() || data()->minLineArray.isEmpty());
    // The repaint of the minute page follows a merge of the commodity on screen.
    memory()->setCurCommodityInfo(g1);
    minutes({point(90100, 1)});
    EXPECT_EQ(data()->minLineArray.size(), 1);
    EXPECT_EQ(host->repaints.load(), 1);
}

// ---- ticks -------------------------------------------------------------------------------

TEST_F(QuotationAssemblyTest, TickMergeIsASortedUnionKeepingStoredTicks)
{
    // The merge is called directly on two lists, so no screen or market takes part. Ticks are
    // ordered by number, as all of them share one time here.
    struct Case {
        const char* name;
        QList<qint64> stored;
        QList<qint64> incoming;
        QList<qint64> merged;
    };
    const Case cases[] = {
        {"continuing the list", {1, 2, 3, 4, 5, 6}, {5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"preceding the list", {4, 5, 6}, {1, 2, 3}, {1, 2, 3, 4, 5, 6}},
        {"overlapping the tail", {1, 2, 3, 4}, {3, 4, 5}, {1, 2, 3, 4, 5}},
        // A list with a gap: the newer ticks after it are kept, not dropped.
        {"interleaved", {1, 3, 5, 9}, {2, 4, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"into a gap and past the end", {1, 2, 10}, {3, 4, 11}, {1, 2, 3, 4, 10, 11}},
        {"unordered into an empty list", {}, {3, 1, 2, 2}, {1, 2, 3}},
        {"nothing new", {1, 2}, {}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<Quotation_BillData> stored, incoming;
        for (qint64 n : c.stored) stored << tick(n, 90000, 1.0f);
        // Stored ticks have price 1 and incoming ones 2, so the price of a merged tick shows which
        // list it came from.
        for (qint64 n : c.incoming) incoming << tick(n, 90000, 2.0f);
        const QList<Quotation_BillData> merged = Quotation_ResponseProcessing::addBillData(stored, incoming);
        QList<qint64> nums;
        for (const auto& t : merged) {
            nums << t.num;
            // A number held already keeps the stored tick.
            if (c.stored.contains(t.num)) {
                EXPECT_EQ(t.curPrice, 1.0f) << "tick " << t.num;
            }
        }
        EXPECT_EQ(nums, c.merged);
    }
}

// Ticks are placed like minute points, with seconds rounded up: 09:00:10 and 09:00:50 go to 09:01,
// index 0, and 09:01:05 to 09:02, index 1. The tick of 14:59:59 stretches the line to its full 150
// + 90 points.
TEST_F(QuotationAssemblyTest, TicksBecomeMinutePointsOnTheMinutePage)
{
    host->page = Quotation_CommodityDetailHook::kMinLinePage;
    ticks({tick(1, 90010, 10), tick(2, 90050, 11), tick(3, 90105, 12), tick(4, 145959, 13)});
    const auto d = data();
    EXPECT_EQ(d->billDataArray.size(), 4);
    const QList<Quotation_MinLineData> line = d->minLineArray;
    ASSERT_EQ(line.size(), 240);   // 15:00 is the last minute, index 239
    // Two ticks in one minute: the later one stands for it.
    EXPECT_EQ(line.at(0).time, 90100);
    EXPECT_EQ(line.at(0).curPrice, 11.0f);
    EXPECT_EQ(line.at(0).averPrice, 11.0f);
    EXPECT_EQ(line.at(1).time, 90200);
    EXPECT_EQ(line.at(1).curPrice, 12.0f);
    // 14:59:59 closes into 15:00.
    EXPECT_EQ(line.at(239).time, 150000);
    EXPECT_EQ(line.at(239).curPrice, 13.0f);
    // The market's clock follows the newest tick.
    EXPECT_EQ(memory()->marketData(QStringLiteral("41"))->time, 145959);
    EXPECT_GE(host->repaints.load(), 1);
}

// 23:59:10 rounds up to 24:00, which is written as time 0 with the date moved on to kDay + 1,
// although the tick itself bears kDay. The 179 points before it are fillers.
TEST_F(QuotationAssemblyTest, ATickBeforeMidnightFeedsMinuteZeroOfTheNextDay)
{
    const Quotation_CommodityInfo s1(QStringLiteral("31"), QStringLiteral("S1"));
    memory()->setCurCommodityInfo(s1);
    ticks({tick(1, 235910, 20)}, true, QStringLiteral("S1"), QStringLiteral("31"));
    const QList<Quotation_MinLineData> line = data(s1)->minLineArray;
    // 21:00 to 24:00 is 180 minutes: midnight closes index 179.
    ASSERT_EQ(line.size(), 180);
    EXPECT_EQ(line.last().time, 0);
    EXPECT_EQ(line.last().tradeDate, kDay + 1);
}

// Joining and an open detail screen are separate conditions. Without joining the tick is kept, but
// the line stays empty and the clock stays at the 90000 from SetUp. Without a screen the second
// tick is not even stored, so the list stays at one.
TEST_F(QuotationAssemblyTest, TicksDeriveNothingWhenNotAskedOrNotShown)
{
    // Not to be joined: stored only.
    ticks({tick(1, 90010, 10)}, false);
    EXPECT_EQ(data()->billDataArray.size(), 1);
    EXPECT_TRUE(data()->minLineArray.isEmpty());
    EXPECT_EQ(memory()->marketData(QStringLiteral("41"))->time, 90000);
    // No detail screen: dropped.
    memory()->setCommodityDetailVC({});
    ticks({tick(2, 90020, 10)});
    EXPECT_EQ(data()->billDataArray.size(), 1);
}

// ---- ticks into 5-minute bars ----------------------------------------------------------

TEST_F(QuotationAssemblyTest, TicksGrowTheFiveMinuteBarsOnAMinuteCycle)
{
    // The chart shows 15-minute bars, yet the ticks still grow the stored 5-minute list.
    host->page = Quotation_CommodityDetailHook::kKLinePage;
    host->cycle = 5;   // 15 minutes
    setClock(90500);
    setStoredFiveMinuteBars({bar(202601050905, 9, 10)}, {tick(7, 90450, 9, 90, 900)});
    // A price of 0 is no trade: skipped, the running totals stay at the stored tick's.
    ticks({tick(8, 90600, 0, 95, 950), tick(9, 90630, 10, 100, 1000), tick(10, 90700, 11, 130, 1330)});
    const QList<Quotation_KLineData> bars = data()->min5KLine;
    ASSERT_EQ(dates(bars), (QList<qint64>{202601050905, 202601050910}));
    const Quotation_KLineData& b = bars.last();
    EXPECT_EQ(b.flag, -1);
    EXPECT_TRUE(b.openPriceFlag);
    // After the date the expected values run open, high, low, close, balance price, volume,
    // turnover and holding.
    expectBar(b, {202601050910, 10.0f, 11.0f, 10.0f, 11.0f, 10.75f, 40, 430.0, 40});
}

// A filled bar repeats the last close of 9 and counts as untraded. The first trade in it, at 12,
// must set open and low as well, or the flat 9 would remain as a price at which nothing traded.
TEST_F(QuotationAssemblyTest, AFilledBarTakesItsFirstTradeAsOpen)
{
    host->page = Quotation_CommodityDetailHook::kKLinePage;
    host->cycle = 4;
    // After a quiet stretch the clock is at 09:12:30: 09:10 and 09:15 are filled flat.
    setClock(91230);
    // With no stored tick to subtract, the first tick's totals count in full, hence a volume of 5.
    setStoredFiveMinuteBars({bar(202601050905, 9, 10)}, {});
    ticks({tick(1, 91300, 12, 5, 60)});
    const QList<Quotation_KLineData> bars = data()->min5KLine;
    ASSERT_EQ(dates(bars), (QList<qint64>{202601050905, 202601050910, 202601050915}));
    EXPECT_FALSE(bars.at(1).openPriceFlag);
    EXPECT_EQ(bars.at(1).closePrice, 9.0f);
    EXPECT_TRUE(bars.at(2).openPriceFlag);
    EXPECT_EQ(bars.at(2).openPrice, 12.0f);
    EXPECT_EQ(bars.at(2).lowPrice, 12.0f);
    EXPECT_EQ(bars.at(2).totalAmount, 5);
}

// The held bar starts with no volume or turnover, so its totals afterwards are just what tick 2
// adds: 999999123.25 - 999999000.5 = 122.75, and over 1010 - 1000 = 10 that gives 12.275. With a
// volume or unit of 0 there is nothing to divide by, and the 9 stays.
TEST_F(QuotationAssemblyTest, FiveMinuteTurnoverAndBalancePriceEdges)
{
    host->page = Quotation_CommodityDetailHook::kKLinePage;
    host->cycle = 7;
    setClock(90500);
    struct Case {
        const char* name;
        double storedMoney;
        double newMoney;
        qint64 newAmount;   // the stored tick has 1000
        float unit;
        double barMoney;
        float balance;      // the stored bar's balance is 9
    };
    const Case cases[] = {
        // Carried in single precision the difference would come out as 128.
        {"turnover near 1e9 stays exact", 999999000.5, 999999123.25, 1010, 1, 122.75, 12.275f},
        {"no amount traded keeps the balance price", 500.0, 520.0, 1000, 1, 20.0, 9.0f},
        {"a unit of 0 keeps the balance price", 500.0, 600.0, 1010, 0, 100.0, 9.0f},
        {"the unit divides the average", 500.0, 600.0, 1010, 2, 100.0, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addProperty(QStringLiteral("41"), QStringLiteral("G1"), {1, 2}, c.unit);
        Quotation_KLineData held = bar(202601050905, 9);
        held.balancePrice = 9;
        // Both lists are replaced, which removes the tick 2 of the case before, so its number can
        // be used again.
        setStoredFiveMinuteBars({held}, {tick(1, 90400, 9, 1000, c.storedMoney)});
        ticks({tick(2, 90430, 9.5f, c.newAmount, c.newMoney)});
        const Quotation_KLineData b = data()->min5KLine.last();
        EXPECT_EQ(b.date, 202601050905);
        EXPECT_EQ(b.totalMoney, c.barMoney);
        EXPECT_FLOAT_EQ(b.balancePrice, c.balance);
    }
}

// ---- K-line responses --------------------------------------------------------------------

TEST_F(QuotationAssemblyTest, KLineResponsesFillTheirListAndSetFileNumbersOnce)
{
    // The cases build on each other: nothing is cleared, so a list once filled keeps its 2 bars in
    // the later rows. The market clock of 90000 lies before the first 5-minute bar, so no bars are
    // filled in.
    host->page = Quotation_CommodityDetailHook::kKLinePage;
    struct Case {
        const char* name;
        qint64 kind;
        int day, month, five;   // list sizes after the response
    };
    const Case cases[] = {
        {"day bars", 0, 2, 0, 0},
        {"month bars", 2, 2, 2, 0},
        {"5-minute bars", 5, 2, 2, 2},
        {"an unknown kind stores nothing", 9, 2, 2, 2},
    };
    int repaints = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Dates take the form of their kind: yyyymmddhhmm, yyyymm or yyyymmdd.
        const qint64 first = c.kind == 5 ? 202601050905 : c.kind == 2 ? 202512 : 20260102;
        const qint64 second = c.kind == 5 ? 202601050910 : c.kind == 2 ? 202601 : 20260105;
        // Both bars go in as not opened, with volumes of 0 and 6, so the flags checked below must
        // have been worked out on receipt.
        kLines(c.kind, {bar(first, 1, 0, false), bar(second, 2, 6, false)}, 7);
        const auto d = data();
        EXPECT_EQ(d->dayKLine.size(), c.day);
        EXPECT_EQ(d->monthKLine.size(), c.month);
        EXPECT_EQ(d->min5KLine.size(), c.five);
        // Every response of the commodity on the K-line page repaints it.
        EXPECT_EQ(host->repaints.load(), ++repaints);
    }
    const auto d = data();
    EXPECT_EQ(d->preDayKLineFileNo, 7);
    EXPECT_EQ(d->preMin5KLineFileNo, 7);
    // Socket bars of today: flag -1, and opened only when they traded.
    EXPECT_EQ(d->min5KLine.at(0).flag, -1);
    EXPECT_FALSE(d->min5KLine.at(0).openPriceFlag);
    EXPECT_TRUE(d->min5KLine.at(1).openPriceFlag);

    // Later responses merge by date and leave the file numbers alone.
    kLines(0, {bar(20260105, 3), bar(20260106, 4)}, 12);
    kLines(5, {bar(202601050910, 5, 1)}, 12);
    // 20260105 is in both responses and takes the newer close of 3; 20260102 stays and 20260106 is
    // added.
    EXPECT_EQ(dates(data()->dayKLine), (QList<qint64>{20260102, 20260105, 20260106}));
    EXPECT_EQ(data()->dayKLine.at(1).closePrice, 3.0f);
    EXPECT_EQ(data()->preDayKLineFileNo, 7);
    EXPECT_EQ(data()->preMin5KLineFileNo, 7);
}

// The clock of 09:12:30 falls in the bar ending at 09:15, so one received bar becomes three, the
// added ones flat at its close. No tick is needed for this.
TEST_F(QuotationAssemblyTest, FiveMinuteBarsAreFilledUpToTheMarketClock)
{
    setClock(91230);
    kLines(5, {bar(202601050905, 9, 3)});
    const QList<Quotation_KLineData> bars = data()->min5KLine;
    ASSERT_EQ(dates(bars), (QList<qint64>{202601050905, 202601050910, 202601050915}));
    EXPECT_FALSE(bars.at(2).openPriceFlag);
    EXPECT_EQ(bars.at(2).closePrice, 9.0f);
}

// ---- through the socket ------------------------------------------------------------------

// A big-endian writer for hand-made messages.
class Message {
public:
    // A message starts with its type byte. The fields follow without names or padding, so the
    // calls must come in the order and widths the reader expects.
    explicit Message(quint8 type) { bytes.append(static_cast<char>(type)); }
    // A text is its length in bytes as 16 bits, then the bytes without a terminator, so an empty
    // text is two zero bytes.
    Message& text(const char* s)
    {
        const QByteArray utf8(s);
        return i16(static_cast<qint16>(utf8.size())).raw(utf8);
    }
    Message& u8(quint8 v)
    {
        bytes.append(static_cast<char>(v));
        return *this;
    }
    Message& i16(qint16 v) { return put(v); }
    Message& i32(qint32 v) { return put(v); }
    Message& i64(qint64 v) { return put(v); }
    // The bits are copied into an integer of the same size, so the byte order is turned without
    // converting the value; f64 does the same with 64 bits.
    Message& f32(float v)
    {
        quint32 bits;
        std::memcpy(&bits, &v, 4);
        return put(bits);
    }
    Message& f64(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, 8);
        return put(bits);
    }
    QByteArray bytes;

private:
    template <class T>
    Message& put(T v)
    {
        v = qToBigEndian(v);
        return raw(QByteArray(reinterpret_cast<const char*>(&v), sizeof v));
    }
    Message& raw(const QByteArray& b)
    {
        bytes.append(b);
        return *this;
    }
};

// The data travels here from bytes on a socket to the record. The memory made in SetUp is thrown
// away and a new one connects, so sections, property, shown commodity and screen have to be set
// again.
TEST_F(QuotationAssemblyTest, MessagesFromTheServerReachTheCommodityRecord)
{
    Quotation_MemoryData::dispose();
    FakeQuotationServer server;
    server.setGreeting(marketListFixture());
    start(server.host(), server.port());
    auto m = memory();
    ASSERT_TRUE(advanceUntil([&] { return m->isConnectSuccessful.load(); }));
    // This has to precede the sending: without sections the minute points would be dropped, and
    // without a screen the ticks.
    m->updateMarketData(QStringLiteral("41"), [](Quotation_MarketData& d) {
        d.tradeSectionArray = QList<Quotation_TradeSection>{section(1, kDay, 900, kDay, 1130)};
    });
    addProperty(QStringLiteral("41"), QStringLiteral("G1"), {1});
    m->setCurCommodityInfo(g1);
    m->setCommodityDetailVC(host);

    // Minute data: two points.
    Message minute(6);
    // The number after the two texts is the count of points that follow, and in each point the
    // price comes before the average.
    minute.text("41").text("G1").i32(2);
    minute.i32(kDay).i32(90100).f32(10.5f).i64(4).f32(10.5f).i32(3);
    minute.i32(kDay).i32(90200).f32(11.0f).i64(9).f32(10.8f).i32(3);
    // Ticks 1 and 2, not to be joined.
    Message bills(7);
    // The 0 byte turns joining off. Joined ticks of 09:01:30 would round up to 09:02, the minute
    // of the second point sent above.
    bills.text("41").text("G1").u8(0).i64(-1).i64(18).i32(2);
    for (qint64 n : {1, 2})
        bills.i32(kDay).i32(90130).i64(n).i32(3).f32(10.4f).f32(10.5f).f32(10.6f).i64(4 * n).f64(42.0 * n).i32(1).i32(1).f32(10.5f).text("");
    bills.text("");
    // Day bars: one, history files up to 4.
    Message day(21);
    day.text("41").text("G1").i16(4).i32(0).i32(1);
    day.i64(20260102).f32(12).f32(9).f32(10).f32(11).i64(100).f64(1050.0).f32(10.5f).i64(7);
    // The three messages leave as one block with nothing between them, so the end of each follows
    // from the lengths and counts inside it.
    ASSERT_TRUE(server.send(minute.bytes + bills.bytes + day.bytes));

    // The data arrives some time after the sending, so the test waits until all three results are
    // there. The record may not exist at the first looks, hence the check of d.
    ASSERT_TRUE(advanceUntil([&] {
        const auto d = data();
        return d && d->minLineArray.size() == 2 && d->billDataArray.size() == 2 && d->dayKLine.size() == 1;
    }));
    const auto d = data();
    EXPECT_EQ(d->minLineArray.at(1).curPrice, 11.0f);
    EXPECT_EQ(d->minLineArray.at(1).averPrice, 10.8f);
    EXPECT_EQ(d->billDataArray.at(1).totalMoney, 84.0);
    // On the wire high and low come before open and close.
    expectBar(d->dayKLine.first(), {20260102, 10.0f, 12.0f, 9.0f, 11.0f, 10.5f, 100, 1050.0, 7});
    EXPECT_EQ(d->preDayKLineFileNo, 4);
}

} // namespace
