// Bars of every K-line period built from day, month and 5-minute bars and the quote.
#include "IndicatorTestSupport.h"
#include "Quotation/Chart/Quotation_KLinePeriods.h"

using namespace qorv;
using namespace qorv::test;
namespace P = Quotation_KLinePeriods;

namespace {

// Checks the functions that turn stored day, month and 5-minute bars and the current quote into
// the bars a chart shows. Small builders make bars and quotes with easily told values, and each
// test passes them straight to functions in P and compares the results, sharing no data with the
// others. Dates are plain integers: yyyymmdd for days and weeks, yyyymm for months, yyyymmddhhmm
// for minute bars. Minute bars carry a flag of -1 for today or a file number for history, and the
// two kinds are grouped by different rules.
constexpr qint32 kToday = 20240110;

// High and low lie 1 above and below the close, which is also the open. The balance price starts
// at the close too, so a test can see when a rule has left it alone.
Quotation_KLineData dated(qint64 date, float close, qint64 volume = 10, double money = 0, qint32 flag = 0)
{
    Quotation_KLineData b = bar(close, close + 1, close - 1, close, volume, 5, date);
    b.totalMoney = money;
    b.balancePrice = close;
    b.flag = flag;
    return b;
}

// The holding of 77 and the balance price of 12.5 occur in no bar made by dated(), so a result
// shows whether it came from the quote.
Quotation_Quote quoteOf(qint32 date, float open, float high, float low, float cur, qint64 volume)
{
    Quotation_Quote q;
    q.tradeDate = date;
    q.openPrice = open;
    q.highPrice = high;
    q.lowPrice = low;
    q.curPrice = cur;
    q.balancePrice = 12.5f;
    q.yesterBalancePrice = 9;
    q.totalAmount = volume;
    q.totalMoney = double(volume) * 12;
    q.reserveCount = 77;
    return q;
}

Quotation_MarketData marketWithSections(bool sections)
{
    Quotation_MarketData m;
    if (sections) m.tradeSectionArray = QList<Quotation_TradeSection>{tradeSection(1, kToday, 900, kToday, 1500, kToday)};
    return m;
}

QList<qint64> datesOf(const QList<Quotation_KLineData>& bars)
{
    QList<qint64> out;
    for (const auto& b : bars) out << b.date;
    return out;
}

class KLinePeriodsTest : public ChartFixture {};

// Today's bar comes from the quote when there are trade sections, an opening price, a volume above
// zero and no stored bar after the trading date. The cases take these away one at a time or vary
// the stored list.
TEST_F(KLinePeriodsTest, TodaysDayBar)
{
    struct Case {
        const char* name;
        QList<qint64> stored;
        std::optional<Quotation_Quote> quote;
        bool sections;
        QList<qint64> dates;
        // Tells the source of the last bar: stored bars close at 3, the quote's current price is
        // 11.
        float lastClose;
    };
    const Quotation_Quote traded = quoteOf(kToday, 10, 12, 9, 11, 40);
    const Quotation_Quote untraded = quoteOf(kToday, 10, 12, 9, 11, 0);
    const Quotation_Quote notOpen = quoteOf(kToday, 0, 0, 0, 11, 40);
    const Case cases[] = {
        {"a traded day after the stored bars gets its bar", {20240108, 20240109}, traded, true,
         {20240108, 20240109, kToday}, 11},
        {"a stored bar of today is replaced from the quote", {20240109, kToday}, traded, true, {20240109, kToday}, 11},
        {"a stored bar of today stays while nothing traded", {20240109, kToday}, untraded, true, {20240109, kToday}, 3},
        {"no bar for a day without trades", {20240109}, untraded, true, {20240109}, 3},
        {"a stored bar after the trading date is shown unchanged", {20240109, 20240111}, traded, true,
         {20240109, 20240111}, 3},
        {"no trade sections: the stored bars alone", {20240109}, traded, false, {20240109}, 3},
        {"no opening price yet: the stored bars alone", {20240109}, notOpen, true, {20240109}, 3},
        {"no quote: the stored bars alone", {20240109}, std::nullopt, true, {20240109}, 3},
        {"no stored bars and a traded day: today alone", {}, traded, true, {kToday}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quotation_CommodityData data;
        for (qint64 d : c.stored) data.dayKLine << dated(d, 3);
        if (c.quote) data.quote = std::make_shared<const Quotation_Quote>(*c.quote);
        const Quotation_MarketData market = marketWithSections(c.sections);
        const auto days = P::makeTodayDayLine(data, &market);
        EXPECT_EQ(datesOf(days), c.dates);
        ASSERT_FALSE(days.isEmpty());
        EXPECT_EQ(days.last().closePrice, c.lastClose);
        if (c.lastClose == 11) {
            EXPECT_EQ(days.last().openPrice, 10);
            EXPECT_EQ(days.last().highPrice, 12);
            EXPECT_EQ(days.last().totalAmount, 40);
            EXPECT_EQ(days.last().reserveCount, 77);
            EXPECT_EQ(days.last().balancePrice, 12.5f);
        }
        // The stored list is never changed.
        EXPECT_EQ(datesOf(data.dayKLine), c.stored);
    }
}

// Month bars are dated yyyymm, so the quote of 20231220 is merged into the stored bar 202312,
// while 20240105 adds a bar 202401. Merging widens the range and adds the volume: highs 10 and 11
// give 11, lows 8 and 9 give 8, and 100 + 50 gives 150.
TEST_F(KLinePeriodsTest, CurrentMonthUpdatedOrAdded)
{
    Quotation_CommodityProperty property;
    property.unit = 2;
    Quotation_CommodityData data;
    Quotation_KLineData month = dated(202312, 9);
    month.highPrice = 10;
    month.lowPrice = 8;
    month.totalAmount = 100;
    month.totalMoney = 1800;
    data.monthKLine = {dated(202311, 7), month};
    Quotation_Quote q = quoteOf(20231220, 9, 11, 9, 9.5f, 50);
    q.totalMoney = 900;
    data.quote = std::make_shared<const Quotation_Quote>(q);

    const auto updated = P::makeMonthLine(data, &property);
    ASSERT_EQ(updated.size(), 2);
    EXPECT_EQ(updated[1].highPrice, 11);
    EXPECT_EQ(updated[1].lowPrice, 8);
    EXPECT_EQ(updated[1].totalAmount, 150);
    EXPECT_EQ(updated[1].closePrice, 9.5f);
    EXPECT_EQ(updated[1].reserveCount, 77);
    // (1800 + 900) / 150 per unit of 2.
    EXPECT_EQ(updated[1].balancePrice, 9.0f);
    EXPECT_EQ(data.monthKLine[1].totalAmount, 100);   // the stored bar is untouched

    // A new month with trades: a bar from the quote.
    q.tradeDate = 20240105;
    // The record holds a constant copy of the quote, so a change to q counts only once a new copy
    // is stored.
    data.quote = std::make_shared<const Quotation_Quote>(q);
    const auto added = P::makeMonthLine(data, &property);
    ASSERT_EQ(added.size(), 3);
    EXPECT_EQ(added[2].date, 202401);
    EXPECT_EQ(added[2].openPrice, 9);
    EXPECT_EQ(added[2].closePrice, 9.5f);

    // A new month without trades: flat at the last month's close, or yesterday's balance.
    q.totalAmount = 0;
    data.quote = std::make_shared<const Quotation_Quote>(q);
    const auto flat = P::makeMonthLine(data, &property);
    ASSERT_EQ(flat.size(), 3);
    // The bar of 202312 closes at 9, so all five prices are 9 and the quote's current price of 9.5
    // is not used.
    for (float v : {flat[2].openPrice, flat[2].highPrice, flat[2].lowPrice, flat[2].closePrice, flat[2].balancePrice})
        EXPECT_EQ(v, 9.0f);
    data.monthKLine.clear();
    const auto first = P::makeMonthLine(data, &property);
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].closePrice, 9.0f);   // yesterBalancePrice
    EXPECT_EQ(first[0].reserveCount, 77);
}

// A week is dated by its last bar. Both weekday and distance matter: from Monday the 8th to
// Wednesday the 17th the weekday rises, so only the nine days between them show a new week, while
// from Tuesday the 9th to Monday the 15th just six days pass and the falling weekday shows it.
TEST_F(KLinePeriodsTest, WeekBoundaries)
{
    struct Case {
        const char* name;
        QList<qint64> days;
        QList<qint64> weeks;
    };
    const Case cases[] = {
        {"Monday to Friday: one week dated Friday", {20240108, 20240109, 20240110, 20240111, 20240112}, {20240112}},
        {"a Monday after a Friday starts a new week", {20240111, 20240112, 20240115}, {20240112, 20240115}},
        {"Monday and the Monday after, nothing between: two weeks", {20240108, 20240115}, {20240108, 20240115}},
        {"Tuesday and the Monday six days later: two weeks", {20240109, 20240115}, {20240109, 20240115}},
        {"Saturday then Sunday: a week ends on Saturday", {20240113, 20240114}, {20240113, 20240114}},
        {"a gap of more than a week with a later weekday", {20240108, 20240117}, {20240108, 20240117}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<Quotation_KLineData> days;
        for (qint64 d : c.days) days << dated(d, 5, 10, 100);
        EXPECT_EQ(datesOf(P::makeWeek(days, nullptr)), c.weeks);
    }
    // A week adds its quantities, keeps its open and extremes and takes the last close.
    const QList<Quotation_KLineData> days{bar(5, 9, 4, 6, 10, 1, 20240108), bar(6, 12, 5, 7, 30, 2, 20240109),
                                          bar(7, 8, 2, 3, 20, 3, 20240110)};
    // The volumes add up to 10 + 30 + 20 = 60, but the holding is a level, so the last bar's 3 is
    // kept and not the sum of 6.
    const auto week = P::makeWeek(days, nullptr);
    ASSERT_EQ(week.size(), 1);
    EXPECT_EQ(week[0].openPrice, 5);
    EXPECT_EQ(week[0].highPrice, 12);
    EXPECT_EQ(week[0].lowPrice, 2);
    EXPECT_EQ(week[0].closePrice, 3);
    EXPECT_EQ(week[0].totalAmount, 60);
    EXPECT_EQ(week[0].reserveCount, 3);
}

// Turnover is divided by volume, and by the unit when a property is given: 300 / 10 = 30, then 30
// / 2 = 15. A zero in either divisor leaves the 7 that dated() set.
TEST_F(KLinePeriodsTest, AveragePriceRule)
{
    Quotation_CommodityProperty unitTwo, unitZero;
    unitTwo.unit = 2;
    unitZero.unit = 0;
    struct Case {
        const char* name;
        const Quotation_CommodityProperty* property;
        qint64 amount;
        float balance;
    };
    const Case cases[] = {
        {"money per amount", nullptr, 10, 30},
        {"and per unit", &unitTwo, 10, 15},
        {"a unit of 0 keeps the bar's balance", &unitZero, 10, 7},
        {"no amount keeps the bar's balance", &unitTwo, 0, 7},
    };
    for (const Case& c : cases) {
        Quotation_KLineData b = dated(20240108, 7, c.amount, 300);
        P::finishBar(b, c.property);
        EXPECT_EQ(b.balancePrice, c.balance) << c.name;
    }
}

// A group's end is found by counting trading minutes, not clock time. 75 minutes lie before the
// break, so the second 60-minute group takes the last 15 of them and 45 after 10:30. The third is
// cut short at 11:30, where trading stops. A bar is named by its end, hence 10:00 still belongs to
// the group ending at 10:00.
TEST_F(KLinePeriodsTest, TodaysMinuteGroupsFollowTradingMinutes)
{
    const Quotation_TradeSectionList sections{tradeSection(1, kToday, 900, kToday, 1015, kToday),
                                              tradeSection(2, kToday, 1030, kToday, 1130, kToday)};
    // The date is widened first because 20240110 * 10000 does not fit in 32 bits.
    const auto stamp = [](int hhmm) { return qint64(kToday) * 10000 + hhmm; };
    struct Case {
        qint64 minutes;
        int bar;
        int group;
    };
    const Case cases[] = {
        {15, 905, 915}, {15, 915, 915}, {15, 920, 930},
        // 60 minutes across the break: 10:05 .. 10:15 and 10:35 .. 11:15 end at 11:15.
        {60, 1000, 1000}, {60, 1005, 1115}, {60, 1015, 1115}, {60, 1035, 1115}, {60, 1115, 1115}, {60, 1120, 1130},
        {30, 1015, 1045}, {30, 1040, 1045}, {30, 1050, 1115},
    };
    for (const Case& c : cases)
        EXPECT_EQ(P::getCurrentDateTime(stamp(c.bar), c.minutes, sections), stamp(c.group))
            << c.minutes << " min, bar " << c.bar;

    // Flat bars first: the group opens at the first traded bar; the flat low stays when lower.
    QList<Quotation_KLineData> bars;
    const auto today = [&](int hhmm, float open, float high, float low, float close, bool traded) {
        Quotation_KLineData b = bar(open, high, low, close, traded ? 10 : 0, 3, stamp(hhmm));
        b.flag = -1;
        b.openPriceFlag = traded;
        return b;
    };
    bars << today(905, 5, 5, 5, 5, false) << today(910, 6, 8, 5.5f, 7, true) << today(915, 7, 7.5f, 6.5f, 7, true)
         << today(920, 7, 9, 7, 8, true);
    // Group 9:15 holds three bars: its open of 6 comes from 9:10, the first that traded, its low
    // of 5 from the flat bar before. The second group already carries its planned end of 9:30,
    // though its one bar is 9:20.
    const auto groups = P::makeMinCycle(bars, 15, sections, nullptr);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].date, stamp(915));
    EXPECT_EQ(groups[0].openPrice, 6);
    EXPECT_EQ(groups[0].highPrice, 8);
    EXPECT_EQ(groups[0].lowPrice, 5);
    EXPECT_EQ(groups[0].closePrice, 7);
    EXPECT_EQ(groups[0].totalAmount, 20);
    EXPECT_TRUE(groups[0].openPriceFlag);
    EXPECT_EQ(groups[1].date, stamp(930));
    EXPECT_EQ(groups[1].openPrice, 7);
}

// The flag holds a history bar's file number. Such bars are grouped by count and need no trade
// sections: 15 minutes are 3 bars. 50 bars give 16 full groups and one of 2, and the next file's 4
// bars give one of 3 and one of 1.
TEST_F(KLinePeriodsTest, HistoryBarsGroupWithinRunsOfOneFile)
{
    // 50 bars of file 3, then 4 of file 2: groups of 3 restart at the file change.
    QList<Quotation_KLineData> bars;
    // Each close equals its index, so group g must open at 3 * g.
    for (int i = 0; i < 50; ++i) bars << dated(202401010000 + i, float(i), 1, 0, 3);
    for (int i = 0; i < 4; ++i) bars << dated(202401020000 + i, float(100 + i), 1, 0, 2);
    const auto groups = P::makeMinCycle(bars, 15, {}, nullptr);
    ASSERT_EQ(groups.size(), 17 + 2);
    for (int g = 0; g < 16; ++g) {
        EXPECT_EQ(groups[g].totalAmount, 3) << g;
        EXPECT_EQ(groups[g].date, 202401010000 + 3 * g + 2) << g;   // dated by its last bar
        EXPECT_EQ(groups[g].openPrice, float(3 * g)) << g;
    }
    EXPECT_EQ(groups[16].totalAmount, 2);
    EXPECT_EQ(groups[16].date, 202401010049);
    EXPECT_EQ(groups[17].totalAmount, 3);
    EXPECT_EQ(groups[17].openPrice, 100);
    EXPECT_EQ(groups[18].totalAmount, 1);

    // Sixty minutes: twelve bars a group.
    EXPECT_EQ(P::makeMinCycle(bars, 60, {}, nullptr).size(), 5 + 1);
}

} // namespace
