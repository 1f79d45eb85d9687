// Trade-time arithmetic: minute indexes, closing times, minute-line points, 5-minute
// stamps and filler bars, bar merges, instants and texts of the number forms. Every
// table runs in a pinned time zone (Asia/Shanghai: no daylight saving; Europe/Berlin
// where a day of 23 or 25 hours matters).
//
// The example day: sections 09:00-11:30 and 13:30-15:00 on 2026-01-05 (150 + 90 = 240
// minutes). The night day: 21:00 on 2026-01-05 to 02:30 on 2026-01-06 (330 minutes), then
// 09:00-10:15 on 2026-01-06.
#include "QuotationTestSupport.h"
#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_DateTools.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

using Tools = Quotation_CommonTools;

// Builds a section whose trade date is its begin date, so a night section that ends the next
// morning still belongs to the day it opened. tradeSection() also sets its status to 1.
Quotation_TradeSection section(int order, int beginDate, int beginTime, int endDate, int endTime)
{
    return tradeSection(order, beginDate, beginTime, endDate, endTime, beginDate);
}

// Minute indexes run on across the break: 0 to 149 belong to the morning, 150 to 239 to the
// afternoon. The expected values in the tables below rest on these bounds.
const Quotation_TradeSectionList kDay = {section(1, 20260105, 900, 20260105, 1130),
                                         section(2, 20260105, 1330, 20260105, 1500)};
// Midnight falls inside the first section: 21:00 plus 180 minutes, so index 179 closes at 00:00
// and index 180 is the first to close on the next date. The morning section starts at index 330.
const Quotation_TradeSectionList kNight = {section(1, 20260105, 2100, 20260106, 230),
                                           section(2, 20260106, 900, 20260106, 1015)};
// An empty list is a different case from a null pointer: GetTimeFromTimeIndex gives -1 for the
// first and 0 for the second.
const Quotation_TradeSectionList kNone;

// The zone is named on each call, so an expected instant depends neither on the machine's zone nor
// on the one set in Quotation_DateTools.
QDateTime at(const char* zone, int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone(zone));
}

// A flat bar: open, high, low and close are all the given price. openPriceFlag is set to true so
// that a filler bar, which must have it false, cannot pass as a plain copy of this one.
Quotation_KLineData bar(qint64 date, float close, qint64 reserve = 0)
{
    Quotation_KLineData b;
    b.date = date;
    b.openPrice = b.highPrice = b.lowPrice = b.closePrice = close;
    b.reserveCount = reserve;
    b.openPriceFlag = true;
    return b;
}

// Keeps the order of the bars, so comparing the result with a list checks count, order and dates
// at once.
QList<qint64> stamps(const QList<Quotation_KLineData>& bars)
{
    QList<qint64> out;
    for (const auto& b : bars) out << b.date;
    return out;
}

// Pins the module's zone around each test. The zone is shared state behind a static setter, so a
// test that left it changed would alter the results of whatever runs next in the process.
class QuotationTimeArithmeticTest : public QuotationFixture {
protected:
    void SetUp() override
    {
        QuotationFixture::SetUp();
        // setTimeZone hands back the zone it replaces, which is kept for TearDown.
        previousZone_ = Quotation_DateTools::setTimeZone(QTimeZone("Asia/Shanghai"));
    }
    void TearDown() override
    {
        // Restores the zone found before SetUp, not Shanghai, so it also undoes a test that
        // switched zones itself, as DaylightSavingDays does.
        Quotation_DateTools::setTimeZone(previousZone_);
        QuotationFixture::TearDown();
    }

private:
    QTimeZone previousZone_;
};

// An index names the minute that closes at the given time, hence minutes since the begin less one:
// 09:02 is 2 - 1 = 1, and 09:05 after the night is 330 + 5 - 1 = 334. The very first begin has no
// minute before it and counts as 0, while the begin of a later section still gives the last index
// before the break, 149. Times before the first section and impossible dates or times give -1.
TEST_F(QuotationTimeArithmeticTest, MinuteIndexOfATime)
{
    const struct {
        const char* name;
        const Quotation_TradeSectionList* sections;
        qint64 date, time, index;
    } rows[] = {
        {"before the first section", &kDay, 20260105, 830, -1},
        {"first begin", &kDay, 20260105, 900, 0},
        {"first closing minute", &kDay, 20260105, 901, 0},
        {"second minute", &kDay, 20260105, 902, 1},
        {"end of a section", &kDay, 20260105, 1130, 149},
        {"in the break", &kDay, 20260105, 1200, 149},
        {"begin of a later section", &kDay, 20260105, 1330, 149},
        {"first minute of a later section", &kDay, 20260105, 1331, 150},
        {"last end", &kDay, 20260105, 1500, 239},
        {"past the last section", &kDay, 20260105, 1600, 239},
        {"a later day is past the end", &kDay, 20260106, 1000, 239},
        {"an earlier day is before the start", &kDay, 20260104, 1000, -1},
        {"evening part of a night section", &kNight, 20260105, 2130, 29},
        {"midnight inside a night section", &kNight, 20260106, 0, 179},
        {"end of a night section", &kNight, 20260106, 230, 329},
        {"morning after the night", &kNight, 20260106, 905, 334},
        {"empty list", &kNone, 20260105, 1000, 0},
        {"a date that is no date", &kDay, 20260230, 1000, -1},
        {"a time that is no time", &kDay, 20260105, 1075, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The lookup has one form taking a reference and one taking a pointer. Both run on every
        // row so that they cannot drift apart.
        EXPECT_EQ(Tools::GetIndexFromDate(row.date, row.time, *row.sections), row.index);
        EXPECT_EQ(Tools::GetTimeIndexFromTime(row.date, row.time, row.sections), row.index);
    }
    // No list at all gives 0, the same as an empty one, and not the -1 that stands for a time
    // before the start.
    EXPECT_EQ(Tools::GetTimeIndexFromTime(20260105, 1000, nullptr), 0);
    EXPECT_EQ(Tools::GetTotalMinute(kDay), 240);
    // 330 minutes of the night plus 75 of the morning; the hours between the two sections are not
    // counted.
    EXPECT_EQ(Tools::GetTotalMinute(kNight), 405);
    EXPECT_EQ(Tools::GetTotalMinute(kNone), 0);
}

// The way back from an index: minute i closes i + 1 minutes after the begin, with breaks skipped,
// so 150 closes at 13:31. Negative indexes count back from the first begin: -5 is 09:00 less 4
// minutes, 08:56. Past the end the two results differ: the number form gives -1, while the instant
// stays at the last close, 15:00.
TEST_F(QuotationTimeArithmeticTest, ClosingTimeOfAMinute)
{
    // An empty list with a negative index yields the current time. The fixture's manual clock
    // stands still unless it is advanced, so the value read here still matches when the row runs.
    const QDateTime now = clock->now();
    const struct {
        const char* name;
        const Quotation_TradeSectionList* sections;
        qint64 index;
        qint64 hhmm;
        QDateTime closing;
    } rows[] = {
        {"first minute", &kDay, 0, 901, at("Asia/Shanghai", 2026, 1, 5, 9, 1)},
        {"last of the first section", &kDay, 149, 1130, at("Asia/Shanghai", 2026, 1, 5, 11, 30)},
        {"first of the second section", &kDay, 150, 1331, at("Asia/Shanghai", 2026, 1, 5, 13, 31)},
        {"last minute", &kDay, 239, 1500, at("Asia/Shanghai", 2026, 1, 5, 15, 0)},
        {"one past the last", &kDay, 240, -1, at("Asia/Shanghai", 2026, 1, 5, 15, 0)},
        {"far past the last", &kDay, 100000, -1, at("Asia/Shanghai", 2026, 1, 5, 15, 0)},
        {"index -1 is the first begin", &kDay, -1, 900, at("Asia/Shanghai", 2026, 1, 5, 9, 0)},
        {"index -5 counts back", &kDay, -5, 856, at("Asia/Shanghai", 2026, 1, 5, 8, 56)},
        {"midnight closes as 0", &kNight, 179, 0, at("Asia/Shanghai", 2026, 1, 6, 0, 0)},
        {"after midnight", &kNight, 180, 1, at("Asia/Shanghai", 2026, 1, 6, 0, 1)},
        {"into the morning section", &kNight, 330, 901, at("Asia/Shanghai", 2026, 1, 6, 9, 1)},
        {"empty list, index 0", &kNone, 0, -1, QDateTime()},
        {"empty list, negative index: now", &kNone, -3, -1, now},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Tools::GetTimeFromIndex(row.index, *row.sections), row.hhmm);
        EXPECT_EQ(Tools::GetTimeFromTimeIndex(row.index, row.sections), row.hhmm);
        const QDateTime closing = Tools::GetDateTimeFromIndex(row.index, *row.sections);
        // Validity is compared first because an invalid QDateTime has no meaningful milliseconds.
        // The milliseconds then compare the instants themselves, whatever zone each value is
        // expressed in.
        EXPECT_EQ(closing.isValid(), row.closing.isValid());
        if (row.closing.isValid()) {
            EXPECT_EQ(closing.toMSecsSinceEpoch(), row.closing.toMSecsSinceEpoch());
        }
    }
    EXPECT_EQ(Tools::GetTimeFromTimeIndex(5, nullptr), 0);
}

// A minute holds 60 / interval points. A time with seconds belongs to the minute that closes after
// it, so at 60 seconds 09:01:00 is still point 0 and 09:01:01 is point 1. At 30 seconds 13:30:45
// lies in minute 150, second half: 150 * 2 + 1 = 301. An interval of 0 puts every time from the
// first begin on at point 0.
TEST_F(QuotationTimeArithmeticTest, MinuteLinePoints)
{
    const struct {
        const char* name;
        const Quotation_TradeSectionList* sections;
        qint64 interval;
        qint64 date, time;
        qint64 point;
    } toPoint[] = {
        {"60: first begin", &kDay, 60, 20260105, 90000, 0},
        {"60: inside the first minute", &kDay, 60, 20260105, 90015, 0},
        {"60: first closing", &kDay, 60, 20260105, 90100, 0},
        {"60: a second past", &kDay, 60, 20260105, 90101, 1},
        {"60: in the break", &kDay, 60, 20260105, 120000, 149},
        {"60: before the first section", &kDay, 60, 20260105, 83000, -1},
        {"60: past the last", &kDay, 60, 20260105, 160000, 239},
        {"30: first half", &kDay, 30, 20260105, 90015, 0},
        {"30: second half", &kDay, 30, 20260105, 90045, 1},
        {"30: on the minute", &kDay, 30, 20260105, 90100, 1},
        {"30: a second into the next minute", &kDay, 30, 20260105, 90101, 2},
        {"30: second section", &kDay, 30, 20260105, 133045, 301},
        {"0: first begin", &kDay, 0, 20260105, 90000, 0},
        {"0: later in the day", &kDay, 0, 20260105, 141010, 0},
        {"0: before the first section stays negative", &kDay, 0, 20260105, 83000, -1},
        // The carried minute wraps to 0 on the same date, before a night section.
        {"23:59:30 wraps to minute 0 of its own date", &kNight, 60, 20260105, 235930, -1},
        {"23:59:00 stays in the night", &kNight, 60, 20260105, 235900, 178},
        {"no list", nullptr, 60, 20260105, 100000, 0},
    };
    for (const auto& row : toPoint) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Tools::GetMinLineIndexFromDate(row.date, row.time, row.sections, row.interval), row.point);
    }

    // The way back gives the time at which a point closes, as HHmmss. At 30 seconds point 300 is
    // the first half of minute 150, so 13:30:30; at 20 seconds point 1 closes 40 seconds after
    // 09:00. The last point of a minute closes on the full minute. Past the end the result is
    // -100, the -1 of the minute form times 100.
    const struct {
        const char* name;
        const Quotation_TradeSectionList* sections;
        qint64 interval;
        qint64 point;
        qint64 time;
    } toTime[] = {
        {"60: first point", &kDay, 60, 0, 90100},
        {"60: end of the first section", &kDay, 60, 149, 113000},
        {"60: past the last section", &kDay, 60, 240, -100},
        {"30: first half point", &kDay, 30, 0, 90030},
        {"30: closing point", &kDay, 30, 1, 90100},
        {"30: next minute's half", &kDay, 30, 2, 90130},
        {"30: first half after the break", &kDay, 30, 300, 133030},
        {"20: thirds of a minute", &kDay, 20, 1, 90040},
        {"0: every point is the first closing", &kDay, 0, 5, 90100},
        {"30: half point of the midnight minute", &kNight, 30, 358, 235930},
        {"30: the midnight minute closes at 0", &kNight, 30, 359, 0},
        {"no list", nullptr, 30, 3, 0},
    };
    for (const auto& row : toTime) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Tools::GetTimeFromMinLineIndex(row.point, row.sections, row.interval), row.time);
    }
}

// A stamp is yyyyMMddHHmm of the close of the five-minute period, not of its start. 09:12:30
// belongs to the minute closing at 09:13, index 12; 12 / 5 is period 2, which closes at 09:15. In
// a break the nearer edge wins, and the exact middle goes to the earlier one. The later edge is
// the section's begin, 13:30, although no period closes there.
TEST_F(QuotationTimeArithmeticTest, FiveMinuteStamps)
{
    const struct {
        const char* name;
        const Quotation_TradeSectionList* sections;
        qint64 date, time;
        qint64 stamp;
    } rows[] = {
        {"first begin", &kDay, 20260105, 90000, 202601050905},
        {"last second of the first period", &kDay, 20260105, 90459, 202601050905},
        {"inside the third period", &kDay, 20260105, 91230, 202601050915},
        {"on a period's close", &kDay, 20260105, 91500, 202601050915},
        {"before the first section", &kDay, 20260105, 80000, 202601050905},
        {"end of the first section", &kDay, 20260105, 113000, 202601051130},
        {"break, nearer its start", &kDay, 20260105, 120000, 202601051130},
        {"break, on its middle", &kDay, 20260105, 123000, 202601051130},
        {"break, nearer its end", &kDay, 20260105, 130000, 202601051330},
        {"first minute after the break", &kDay, 20260105, 133030, 202601051335},
        {"past the last section", &kDay, 20260105, 160000, 202601051500},
        {"evening of a night section", &kNight, 20260105, 210000, 202601052105},
        {"a period closing at midnight takes the next date", &kNight, 20260105, 235800, 202601060000},
        {"after midnight", &kNight, 20260106, 200, 202601060005},
        {"23:59:30 wraps to the start of its own date", &kNight, 20260105, 235930, 202601052105},
        {"no sections", &kNone, 20260105, 100000, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Tools::GetCurrent5MinDate(row.date, row.time, *row.sections), row.stamp);
    }
}

// Filler bars continue the last bar up to the period that holds the clock's time, that period
// included: after 09:05 at 09:12:30 these are 09:10 and 09:15. Breaks get no bars, and an older
// day's bar supplies price and holding but not the starting point, which is then the first begin.
TEST_F(QuotationTimeArithmeticTest, FillerBarsUpToTheClock)
{
    const struct {
        const char* name;
        const Quotation_TradeSectionList* sections;
        // Without a value the source list stays empty, and the previous close and holding passed
        // in the call are used instead.
        std::optional<Quotation_KLineData> last;
        qint64 date, time;
        QList<qint64> stamps;
        float price;
        qint64 reserve;
    } rows[] = {
        {"after a bar, two periods", &kDay, bar(202601050905, 10.5f, 7), 20260105, 91230,
         {202601050910, 202601050915}, 10.5f, 7},
        {"the last bar covers the clock's minute", &kDay, bar(202601050915, 10.5f, 7), 20260105, 91230, {}, 0, 0},
        {"the clock's minute is the bar's", &kDay, bar(202601050912, 10.5f, 7), 20260105, 91259, {}, 0, 0},
        {"a bar of an earlier day fills from the first begin", &kDay, bar(202601021500, 8.25f, 4), 20260105, 91230,
         {202601050905, 202601050910, 202601050915}, 8.25f, 4},
        {"no bar: the previous close and the quote's holding", &kDay, std::nullopt, 20260105, 91230,
         {202601050905, 202601050910, 202601050915}, 9.75f, 3},
        {"no bar before the first section", &kDay, std::nullopt, 20260105, 83000, {}, 0, 0},
        {"an earlier day's bar before the first section", &kDay, bar(202601021500, 8.25f, 4), 20260105, 83000, {},
         0, 0},
        {"across the break", &kDay, bar(202601051130, 11.f, 2), 20260105, 133700, {202601051335, 202601051340}, 11.f,
         2},
        {"past the last section", &kDay, bar(202601051450, 12.f, 1), 20260105, 160000,
         {202601051455, 202601051500}, 12.f, 1},
        {"across midnight", &kNight, bar(202601052355, 5.f, 9), 20260106, 1100,
         {202601060000, 202601060005, 202601060010, 202601060015}, 5.f, 9},
        {"no sections", &kNone, bar(202601050905, 10.5f, 7), 20260105, 91230, {}, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QList<Quotation_KLineData> source;
        // An older bar with a close of 1 and no holding goes in front, so taking values from the
        // wrong end of the list would show in the price check.
        if (row.last) source << bar(row.last->date - 5, 1.f) << *row.last;
        // 9.75 and 3 are the previous close and the holding. They may appear only in rows without
        // a last bar; the other rows expect the bar's own values.
        const auto bars = Tools::AddMin5KLineToCurTime(*row.sections, &source, row.date, row.time, 9.75, 3);
        EXPECT_EQ(stamps(bars), row.stamps);
        for (const auto& b : bars) {
            // These marks tell a filler from a traded bar: flag -1, no open price flag, no amount
            // and no money. Only the holding and the price carry over.
            EXPECT_EQ(b.flag, -1);
            EXPECT_FALSE(b.openPriceFlag);
            EXPECT_EQ(b.totalAmount, 0);
            EXPECT_EQ(b.totalMoney, 0);
            EXPECT_EQ(b.reserveCount, row.reserve);
            // The balance price takes the last close too, although bar() leaves that field of the
            // source unset.
            for (float price : {b.openPrice, b.highPrice, b.lowPrice, b.closePrice, b.balancePrice})
                EXPECT_FLOAT_EQ(price, row.price);
        }
    }
    // An absent list is a list without bars.
    EXPECT_EQ(stamps(Tools::AddMin5KLineToCurTime(kDay, nullptr, 20260105, 90500, 1, 0)), QList<qint64>{202601050905});
}

// The result is the union of both lists in date order, and where a date occurs in both the fresh
// bar wins. The dates are short numbers because only their order matters here. Both inputs are
// ascending in every row.
TEST_F(QuotationTimeArithmeticTest, BarListMerges)
{
    const struct {
        const char* name;
        QList<Quotation_KLineData> fresh, stored;
        QList<qint64> stamps;
        // The closes show which list each bar came from; the stamps alone could not tell a
        // replaced bar from a kept one.
        QList<float> closes;
    } rows[] = {
        {"nothing new", {}, {bar(900, 1), bar(905, 2)}, {900, 905}, {1, 2}},
        {"nothing stored", {bar(900, 1)}, {}, {900}, {1}},
        {"newer bars append", {bar(910, 3)}, {bar(900, 1), bar(905, 2)}, {900, 905, 910}, {1, 2, 3}},
        {"a new bar replaces the stored one of its date", {bar(905, 7), bar(910, 8)}, {bar(900, 1), bar(905, 2)},
         {900, 905, 910}, {1, 7, 8}},
        {"interleaved", {bar(905, 7), bar(915, 8)}, {bar(900, 1), bar(910, 2)}, {900, 905, 910, 915}, {1, 7, 2, 8}},
        {"older bars go first", {bar(890, 5), bar(895, 6)}, {bar(900, 1), bar(905, 2)}, {890, 895, 900, 905},
         {5, 6, 1, 2}},
        {"stored bars after the new ones stay", {bar(900, 9)}, {bar(900, 1), bar(905, 2), bar(910, 3)},
         {900, 905, 910}, {9, 2, 3}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto merged = Tools::CopyKLineData(row.fresh, row.stored);
        EXPECT_EQ(stamps(merged), row.stamps);
        QList<float> closes;
        for (const auto& b : merged) closes << b.closePrice;
        EXPECT_EQ(closes, row.closes);
    }
}

// Covers both directions between numbers and times. Making an instant checks every part, so 96000,
// which reads as 09:60:00, gives none. The text forms further down only split digits and check no
// range.
TEST_F(QuotationTimeArithmeticTest, InstantsAndTextsOfNumbers)
{
    const struct {
        const char* name;
        // Lets one table run both the HHmmss and the HHmm reader, which share a signature.
        QDateTime (*make)(qint64, qint64);
        qint64 date, time;
        QDateTime instant;   // invalid: none
    } instants[] = {
        {"seconds", Tools::GetDateWithyyyyMMdd_HHmmss, 20260105, 93015, at("Asia/Shanghai", 2026, 1, 5, 9, 30, 15)},
        {"seconds, midnight", Tools::GetDateWithyyyyMMdd_HHmmss, 20260105, 0, at("Asia/Shanghai", 2026, 1, 5, 0, 0)},
        {"seconds, a seven-digit date", Tools::GetDateWithyyyyMMdd_HHmmss, 2026015, 93015, QDateTime()},
        {"seconds, no such day", Tools::GetDateWithyyyyMMdd_HHmmss, 20260230, 93015, QDateTime()},
        {"seconds, minute 60", Tools::GetDateWithyyyyMMdd_HHmmss, 20260105, 96000, QDateTime()},
        {"seconds, hour 24", Tools::GetDateWithyyyyMMdd_HHmmss, 20260105, 240000, QDateTime()},
        {"seconds, seven digits", Tools::GetDateWithyyyyMMdd_HHmmss, 20260105, 1000000, QDateTime()},
        {"seconds, negative", Tools::GetDateWithyyyyMMdd_HHmmss, 20260105, -1, QDateTime()},
        {"minutes", Tools::GetDateWithyyyyMMdd_HHmm, 20260105, 930, at("Asia/Shanghai", 2026, 1, 5, 9, 30)},
        {"minutes, 2400", Tools::GetDateWithyyyyMMdd_HHmm, 20260105, 2400, QDateTime()},
        {"minutes, five digits", Tools::GetDateWithyyyyMMdd_HHmm, 20260105, 10000, QDateTime()},
    };
    for (const auto& row : instants) {
        SCOPED_TRACE(row.name);
        const QDateTime made = row.make(row.date, row.time);
        EXPECT_EQ(made.isValid(), row.instant.isValid());
        if (row.instant.isValid()) {
            EXPECT_EQ(made.toMSecsSinceEpoch(), row.instant.toMSecsSinceEpoch());
        }
    }
    EXPECT_EQ(Tools::GetDateWithyyyyMMdd(20260105).toMSecsSinceEpoch(),
              at("Asia/Shanghai", 2026, 1, 5, 0, 0).toMSecsSinceEpoch());
    // Month 13 makes no date; it is not carried over into January of the next year.
    EXPECT_FALSE(Tools::GetDateWithyyyyMMdd(20261301).isValid());

    // The same number reads differently in each form. 930 is 00:09:30 when filled up to six digits
    // but 09:30 as four. The HHmm form shows the first four digits of a longer number, so 93015
    // becomes 93:01: callers must pass it HHmm values.
    const struct {
        qint64 number;
        const char* hhmmss;
        const char* hhmm;
    } texts[] = {
        {93015, "09:30:15", "93:01"},
        {930, "00:09:30", "09:30"},
        {0, "00:00:00", "00:00"},
        {235959, "23:59:59", "23:59"},
    };
    for (const auto& row : texts) {
        SCOPED_TRACE(row.number);
        EXPECT_EQ(Tools::GetTimeStrWithHHmmss(row.number), QString::fromLatin1(row.hhmmss));
        EXPECT_EQ(Tools::GetTimeStrWithHHmm(row.number), QString::fromLatin1(row.hhmm));
    }

    // The text left once ":" and "-" are gone is the number, or there is none: a time with
    // anything else in it is not read as the digits it starts with.
    const struct {
        const char* text;
        // Empty when the text holds no number, which keeps that case apart from a real 0.
        // Surrounding space is accepted, full-width digits count as digits, and a number too large
        // for 64 bits gives no value.
        std::optional<qint64> value;
    } ints[] = {
        {"09:35", 935},          {"2026-01-05", 20260105}, {"12:3x4", std::nullopt}, {"abc", std::nullopt},
        {"", std::nullopt},      {"-:-7", 7},              {"09:35 ", 935},          {"09.35", std::nullopt},
        {"０９:３５", 935},      {"9:35am", std::nullopt}, {"99999999999999999999", std::nullopt},
    };
    for (const auto& row : ints) {
        SCOPED_TRACE(row.text);
        // The table has full-width digits, which are multi-byte in UTF-8; fromLatin1 would break
        // them into other characters.
        EXPECT_EQ(Tools::TimeStringToInt(QString::fromUtf8(row.text)), row.value);
    }
}

// A tick always moves on to the next full minute, even when it is already on one: 93000 becomes
// 93100. The carry runs through the hour, so 95959 gives 100000 and not 96000. From 23:59 it wraps
// to 0, and the result holds no date, so the step to the next day has to come from
// billDataToMinDataDate.
TEST_F(QuotationTimeArithmeticTest, TicksIntoMinutes)
{
    const struct {
        qint64 tick, minute;
    } times[] = {
        {93015, 93100}, {95959, 100000}, {145959, 150000}, {93000, 93100}, {235930, 0}, {235859, 235900}, {0, 100},
    };
    for (const auto& row : times) {
        SCOPED_TRACE(row.tick);
        EXPECT_EQ(Tools::billDataToMinDataTime(row.tick), row.minute);
    }
}

// Days of 23 and 25 hours: the next calendar day is one date on, and section lengths
// are the time that passes.
TEST_F(QuotationTimeArithmeticTest, DaylightSavingDays)
{
    // Replaces the zone set in SetUp for this test only; TearDown puts the earlier one back.
    Quotation_DateTools::setTimeZone(QTimeZone("Europe/Berlin"));
    // The step must be a calendar day, not 24 hours: 24 hours after midnight on 2026-10-25 is
    // 23:00 of the same date. A number that is no date gives 0.
    const struct {
        qint64 date, next;
    } days[] = {
        {20260328, 20260329},
        {20260329, 20260330},   // 23 hours
        {20261025, 20261026},   // 25 hours
        {20261231, 20270101},
        {20280228, 20280229},
        {20260230, 0},
        {0, 0},
        {123, 0},
    };
    for (const auto& row : days) {
        SCOPED_TRACE(row.date);
        EXPECT_EQ(Tools::billDataToMinDataDate(row.date), row.next);
    }

    // 6 h 30 on the wall clock each.
    const Quotation_TradeSectionList spring = {section(1, 20260328, 2100, 20260329, 330)};
    // From 21:00 to midnight are 3 hours, and from there to 03:30 pass 4 and a half because one
    // hour repeats: 450 minutes. The spring night loses an hour instead and has 330.
    const Quotation_TradeSectionList autumn = {section(1, 20261024, 2100, 20261025, 330)};
    EXPECT_EQ(Tools::GetTotalMinute(spring), 330);
    EXPECT_EQ(Tools::GetTotalMinute(autumn), 450);
    // 02:30 on the spring day does not exist on the wall clock.
    EXPECT_FALSE(Tools::GetDateWithyyyyMMdd_HHmm(20260329, 230).isValid());
    // The skipped hour: an hour after 01:00 is 03:00.
    EXPECT_EQ(Tools::GetTimeFromIndex(239, spring), 100);
    // Index 299 closes 300 minutes after 21:00, which is 2 hours past midnight in real time. The
    // clock skips from 02:00 to 03:00 at that moment, so the result is 300.
    EXPECT_EQ(Tools::GetTimeFromIndex(299, spring), 300);
    EXPECT_EQ(Tools::GetTimeFromIndex(329, spring), 330);
    // The repeated hour: two minutes an hour apart both close at 02:00.
    EXPECT_EQ(Tools::GetTimeFromIndex(299, autumn), 200);
    // Index 359 is 60 minutes after index 299 but reads the same, so on such a day a wall-clock
    // time alone does not identify a minute.
    EXPECT_EQ(Tools::GetTimeFromIndex(359, autumn), 200);
    // The last index, 450 - 1, closes at the section's end.
    EXPECT_EQ(Tools::GetTimeFromIndex(449, autumn), 330);
}

TEST_F(QuotationTimeArithmeticTest, DateTexts)
{
    // 09:30:15 in Shanghai is 01:30:15 in UTC and 10:30:15 in Tokyo; the rows below are this one
    // instant written in different zones.
    const QDateTime instant = at("Asia/Shanghai", 2026, 1, 5, 9, 30, 15);
    EXPECT_EQ(Quotation_DateTools::FormatDate(instant, QStringLiteral("yyyyMMdd HH:mm")), QStringLiteral("20260105 09:30"));
    // An invalid time gives an empty text.
    EXPECT_TRUE(Quotation_DateTools::FormatDate(QDateTime(), QStringLiteral("yyyy")).isEmpty());

    // A zone name that is not known falls back to the module's zone, here the Shanghai zone from
    // SetUp, both when writing and when reading.
    const struct {
        const char* zone;
        const char* text;
    } zones[] = {
        {"UTC", "2026-01-05 01:30:15"},
        {"Asia/Tokyo", "2026-01-05 10:30:15"},
        {"No/Such_Zone", "2026-01-05 09:30:15"},   // the module's zone
        {"", "2026-01-05 09:30:15"},
    };
    for (const auto& row : zones) {
        SCOPED_TRACE(row.zone);
        const QString zone = QString::fromLatin1(row.zone);
        EXPECT_EQ(Quotation_DateTools::StringFromDate(instant, zone), QString::fromLatin1(row.text));
        // Reading the text back in the same zone must return the starting instant, so the two
        // functions have to agree on both the format and the fallback zone.
        const QDateTime back = Quotation_DateTools::DateFromString(QString::fromLatin1(row.text), zone);
        ASSERT_TRUE(back.isValid());
        EXPECT_EQ(back.toMSecsSinceEpoch(), instant.toMSecsSinceEpoch());
    }
    // The reader needs a date and a time; a date alone is not taken as midnight.
    EXPECT_FALSE(Quotation_DateTools::DateFromString(QStringLiteral("2026-01-05"), QStringLiteral("UTC")).isValid());
    EXPECT_FALSE(Quotation_DateTools::DateFromString(QStringLiteral("2026-13-05 10:00:00"), QStringLiteral("UTC")).isValid());
}

// The commodity's sections come from its market and property in the memory data.
TEST_F(QuotationTimeArithmeticTest, SectionsOfACommodity)
{
    // The sections depend on two records, the market's section list and the commodity's property.
    // The steps below add one at a time and expect an empty range until both are there.
    auto m = memory();
    const Quotation_CommodityInfo key(QStringLiteral("31"), QStringLiteral("A1"));
    EXPECT_TRUE(Tools::GetTimeRange(*m, key).isEmpty());   // no market

    m->updateMarketData(QStringLiteral("31"), [](Quotation_MarketData& d) {
        // Deliberately out of order and with number 2 twice, so the checks below show the sorting,
        // the selection and the handling of equal numbers.
        d.tradeSectionArray = QList<Quotation_TradeSection>{section(3, 20260105, 2100, 20260106, 230), kDay[1],
                                                            kDay[0], section(2, 20260105, 1400, 20260105, 1410)};
    });
    EXPECT_TRUE(Tools::GetTimeRange(*m, key).isEmpty());   // no property

    auto property = std::make_shared<Quotation_CommodityProperty>();
    property->marketID = key.marketID;
    property->commodityID = key.commodityID;
    // Number 3 is left out, which must drop the night section. The reversed order 2, 1 must not
    // affect the order of the result.
    property->tradeSecNoArray = {2, 1};
    m->setCommodityProperty(key, property);
    const auto range = Tools::GetTimeRange(*m, key);
    // Three sections from two numbers, since both sections numbered 2 are taken. The size is
    // asserted first because the next lines index the list.
    ASSERT_EQ(range.size(), 3);
    EXPECT_EQ(range[0].orderID, 1);
    EXPECT_EQ(range[1].orderID, 2);
    EXPECT_EQ(range[2].orderID, 2);
    EXPECT_EQ(range[1].beginTime, 1330);   // equal numbers keep the market's order
    EXPECT_EQ(range[2].beginTime, 1400);

    // The same market without sections of the current connection.
    m->updateMarketData(QStringLiteral("31"), [](Quotation_MarketData& d) { d.tradeSectionArray.reset(); });
    EXPECT_TRUE(Tools::GetTimeRange(*m, key).isEmpty());
    // The overload that looks up the sections itself gives 0, as the one taking a list does for an
    // empty list.
    EXPECT_EQ(Tools::GetCurrent5MinDate(*m, 20260105, 91230, key), 0);

    // Filler bars without a bar take the holding of the commodity's quote.
    m->updateMarketData(QStringLiteral("31"), [](Quotation_MarketData& d) { d.tradeSectionArray = kDay; });
    // A copy keeps the ids and leaves the property stored earlier unchanged. Both numbers now
    // match a section of kDay.
    auto dayProperty = std::make_shared<Quotation_CommodityProperty>(*property);
    dayProperty->tradeSecNoArray = {1, 2};
    m->setCommodityProperty(key, dayProperty);
    EXPECT_EQ(Tools::GetCurrent5MinDate(*m, 20260105, 91230, key), 202601050915);
    Quotation_CommodityData data;
    data.commodityInfo = key;
    auto quote = std::make_shared<Quotation_Quote>();
    quote->reserveCount = 42;
    data.quote = quote;
    m->storeCommodityData(data);
    // This overload takes no holding as an argument, so the 42 expected below can only come from
    // the stored quote. The price is the previous close passed here, since there is no bar to
    // continue.
    const auto bars = Tools::AddMin5KLineToCurTime(*m, key, nullptr, 20260105, 90500, 3.5);
    // 09:05:00 closes the first period, so exactly one bar is due. Asserting this first keeps
    // bars[0] below within the list.
    ASSERT_EQ(stamps(bars), QList<qint64>{202601050905});
    EXPECT_EQ(bars[0].reserveCount, 42);
    EXPECT_FLOAT_EQ(bars[0].closePrice, 3.5f);
}

} // namespace
