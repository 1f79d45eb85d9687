// The demo exchange's history: how its bars are split between the socket and numbered
// files, the files' bytes, and the 5-minute periods of its ticks.
#include "QuoteHistory.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>

namespace {

using namespace demo;

// The date is the bar's index, so a list of dates shows at once which bars came out and in what
// order.
QList<DemoBar> numbered(int n)
{
    QList<DemoBar> bars;
    for (int i = 0; i < n; ++i) {
        DemoBar b;
        b.date = i;
        bars.append(b);
    }
    return bars;
}

QByteArray inflated(const QByteArray& bytes)
{
    z_stream z{};
    // 47 is 15 + 32: the largest window, plus zlib's flag for detecting a zlib or gzip header by
    // itself, so one helper reads both kinds of file.
    inflateInit2(&z, 47);
    // Z_FINISH in a single call needs room for the whole output. Content over 1 MiB would not
    // reach Z_STREAM_END and would come back empty, as damaged input does.
    QByteArray out(1 << 20, '\0');
    // The cast is there because next_in is a non-const pointer by default; inflate only reads from
    // it.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int status = inflate(&z, Z_FINISH);
    out.truncate(static_cast<qsizetype>(z.total_out));
    inflateEnd(&z);
    return status == Z_STREAM_END ? out : QByteArray();
}

TEST(QuoteHistoryTest, FilesHoldEveryBarTheSocketDoesNotOnceOldestFirst)
{
    struct Case {
        int bars, socketBars, perFile, files;
    };
    // The newest socketBars stay with the socket and the rest is cut into files. For 783 bars, 723
    // go to files: three of 200 and one of 123. For 460, exactly 400 remain, so no empty third
    // file may appear.
    const Case cases[] = {
        {783, 60, 200, 4},   // the last file is partly full
        {460, 60, 200, 2},   // exactly full
        {50, 60, 200, 0},    // everything over the socket
        {20, 0, 480, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bars);
        const history::FileSplit split{c.socketBars, c.perFile};
        const QList<DemoBar> all = numbered(c.bars);
        ASSERT_EQ(split.count(all.size()), c.files);
        // Dates are gathered from file 1 upwards and then from the socket part. Comparing with 0,
        // 1, 2 and so on catches a gap, a duplicate and a wrong order in one check.
        QList<qint64> seen;
        for (int n = 1; n <= c.files; ++n) {
            const QList<DemoBar> file = split.file(all, n);
            ASSERT_FALSE(file.isEmpty());
            EXPECT_LE(file.size(), c.perFile);
            for (const DemoBar& b : file) seen << b.date;
        }
        for (const DemoBar& b : split.socketPart(all)) seen << b.date;
        QList<qint64> expected;
        for (int i = 0; i < c.bars; ++i) expected << i;
        EXPECT_EQ(seen, expected);
        // File numbers start at 1; a number outside the range gives an empty list.
        EXPECT_TRUE(split.file(all, 0).isEmpty());
        EXPECT_TRUE(split.file(all, c.files + 1).isEmpty());
    }
}

TEST(QuoteHistoryTest, FilesAreCountedRecordsUnderAGzipOrZlibHeader)
{
    DemoBar b;
    b.date = 20250102;
    b.open = 10.5;
    b.high = 11;
    b.low = 10;
    b.close = 10.75;
    b.balance = 10.5;
    b.amount = 100;
    b.money = 1050;
    b.reserve = 7;
    for (bool gzip : {false, true}) {
        SCOPED_TRACE(gzip);
        const QByteArray file = history::fileBytes({b, b}, gzip);
        // 1f8b is the gzip magic number, and 78da is the zlib header written at the best
        // compression level.
        EXPECT_EQ(file.left(2), gzip ? QByteArray::fromHex("1f8b") : QByteArray::fromHex("78da"));
        const QByteArray content = inflated(file);
        // A 4-byte count, then 52 bytes a record: 8 for the date, five 4-byte floats, and 8 each
        // for amount, money (a double) and reserve, all big-endian.
        ASSERT_EQ(content.size(), 4 + 2 * 52);
        // Count, date, then open before high, low and close.
        EXPECT_EQ(content.left(24).toHex(), QByteArray("00000002000000000134fdf6412800004130000041200000"));
        EXPECT_EQ(content.mid(24, 32).toHex(),
                  QByteArray("412c000041280000000000000000006440906800000000000000000000000007"));
    }
}

TEST(QuoteHistoryTest, TicksCloseIntoFiveTradingMinutePeriods)
{
    const QuoteMarket market{QStringLiteral("x"), QString(), QStringLiteral("4"), 1, {{900, 1130}, {1330, 1500}}};
    const QDate day(2026, 1, 5);
    // 9:00 to 11:30 gives 150 minutes and 13:30 to 15:00 gives 90, so 240 in all.
    const QList<qint64> minutes = history::tradeMinutes(market, day);
    ASSERT_EQ(minutes.size(), 240);
    struct Case {
        qint32 time;
        qint64 period;
    };
    // Times are HHMMSS as a number, and a period is named by its end. 91500 still belongs to the
    // period ending 09:15, and a tick after the close, such as 160000, falls into the last period.
    const Case cases[] = {
        {90000, 202601050905}, {90459, 202601050905}, {91230, 202601050915}, {91500, 202601050915},
        {112910, 202601051130}, {133030, 202601051335}, {160000, 202601051500},
    };
    for (const Case& c : cases) EXPECT_EQ(history::fivePeriodOf(minutes, day, c.time), c.period) << c.time;

    // A section past midnight runs into the next date.
    const QuoteMarket night{QStringLiteral("y"), QString(), QStringLiteral("3"), 3, {{2100, 230}}};
    const QList<qint64> nightMinutes = history::tradeMinutes(night, day);
    // 21:00 to 02:30 is 330 minutes. Minutes are named by their end, so index 0 is 21:01 and index
    // 179 is midnight, already with the next date.
    ASSERT_EQ(nightMinutes.size(), 330);
    EXPECT_EQ(nightMinutes.at(179), 202601060000);

    // Totals on a tick are cumulative for the day, so a bar's amount is the difference between
    // totals: 10 for the first bar, then 11 - 10 = 1, with money 123 - 112 = 11.
    DemoTick t1;
    t1.date = 20260105;
    t1.time = 90010;
    t1.price = 10;
    t1.totalAmount = 4;
    t1.totalMoney = 40;
    DemoTick t2 = t1;
    t2.time = 90430;
    t2.price = 12;
    t2.totalAmount = 10;
    t2.totalMoney = 112;
    DemoTick t3 = t2;
    t3.time = 90600;
    t3.price = 11;
    t3.totalAmount = 11;
    t3.totalMoney = 123;
    const QList<DemoBar> bars = history::fiveMinuteBarsOf({t1, t2, t3}, market, day);
    ASSERT_EQ(bars.size(), 2);
    EXPECT_EQ(bars.at(0).date, 202601050905);
    EXPECT_EQ(bars.at(0).open, 10);
    EXPECT_EQ(bars.at(0).high, 12);
    EXPECT_EQ(bars.at(0).close, 12);
    EXPECT_EQ(bars.at(0).amount, 10);
    EXPECT_EQ(bars.at(1).amount, 1);
    EXPECT_EQ(bars.at(1).money, 11);

    // Ticks of a night session carry their calendar date: past midnight the day after the
    // trade day, whose axis they close on.
    DemoTick late = t1;
    // 23:59:30 lies in the minute that ends at midnight, so its bar carries the next date although
    // the tick does not.
    late.time = 235930;
    DemoTick early = t1;
    early.date = 20260106;
    // 1005 is 00:10:05 without its leading zeros, which falls into the period ending 00:15.
    early.time = 1005;
    early.totalAmount = 6;
    const QList<DemoBar> nightBars = history::fiveMinuteBarsOf({late, early}, night, day);
    ASSERT_EQ(nightBars.size(), 2);
    EXPECT_EQ(nightBars.at(0).date, 202601060000);
    EXPECT_EQ(nightBars.at(1).date, 202601060015);
}

TEST(QuoteHistoryTest, DayBarsEndAtTheGivenCloseOnWeekdaysBeforeTheDay)
{
    const QList<DemoBar> bars = history::dayBars(452.3, 0.05, QDate(2026, 1, 5), 30, 7);
    ASSERT_EQ(bars.size(), 30);
    // The tolerance is just over half of the 0.05 passed in, which leaves room for a close rounded
    // to that step.
    EXPECT_NEAR(bars.last().close, 452.3, 0.026);
    EXPECT_EQ(bars.last().date, 20260102);   // the Friday before that Monday
    for (qsizetype i = 1; i < bars.size(); ++i) EXPECT_LT(bars.at(i - 1).date, bars.at(i).date);
    for (const DemoBar& b : bars) {
        EXPECT_GE(b.high, std::max(b.open, b.close));
        EXPECT_LE(b.low, std::min(b.open, b.close));
        EXPECT_GT(b.amount, 0);
    }
}

} // namespace
