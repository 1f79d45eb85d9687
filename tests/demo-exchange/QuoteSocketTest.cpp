// The demo exchange's quotation socket seen through a raw connection: the bytes a client
// gets and the answers to requests written by hand.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <thread>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "QuoteSocket.h"

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

class QuoteSocketTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        demo::QuoteOptions options;
        options.tickMinMs = options.tickMaxMs = 20;
        options.pushMs = 50;
        connectTo(options);
    }
    // Starts the socket on a free port and connects to it.
    void connectTo(demo::QuoteOptions options)
    {
        options.port = 0;
        socket = std::make_unique<demo::QuoteSocket>(options);
        ASSERT_TRUE(socket->start());
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(socket->port()));
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
        timeval tv{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
    }
    void TearDown() override
    {
        if (fd >= 0) ::close(fd);
        socket.reset();
    }
    QByteArray read(int n)
    {
        QByteArray out(n, '\0');
        int got = 0;
        while (got < n) {
            const ssize_t r = ::recv(fd, out.data() + got, static_cast<size_t>(n - got), 0);
            if (r <= 0) return out.left(got);
            got += static_cast<int>(r);
        }
        return out;
    }
    QString readText()
    {
        const QByteArray n = read(2);
        return QString::fromUtf8(read(qFromBigEndian<quint16>(n.constData())));
    }
    // The market list: type, count, per market two texts and two ints, the interval.
    QStringList readMarketList()
    {
        EXPECT_EQ(read(1), hex("01"));
        const QByteArray count = read(4);
        QStringList names;
        for (qint32 i = 0; i < qFromBigEndian<qint32>(count.constData()); ++i) {
            readText();
            names << readText();
            read(8);
        }
        EXPECT_EQ(read(4), hex("0000003C"));
        return names;
    }
    // A tick answer's head: market, commodity, join flag, the echoed range, the count; then
    // the numbers of its ticks.
    QList<qint64> readTickNumbers(qint64 start, qint64 end)
    {
        EXPECT_EQ(read(1), hex("07"));
        EXPECT_EQ(readText(), QStringLiteral("41"));
        EXPECT_EQ(readText(), QStringLiteral("410001"));
        read(1);
        const QByteArray range = read(16);
        EXPECT_EQ(qFromBigEndian<qint64>(range.constData()), start);
        EXPECT_EQ(qFromBigEndian<qint64>(range.constData() + 8), end);
        const qint32 count = qFromBigEndian<qint32>(read(4).constData());
        QList<qint64> nums;
        for (qint32 i = 0; i < count; ++i) {
            read(8);
            nums << qFromBigEndian<qint64>(read(8).constData());
            read(4 + 4 + 4 + 4 + 8 + 8 + 4 + 4 + 4);
            readText();
        }
        readText();
        return nums;
    }
    void send(const QByteArray& bytes) { ::send(fd, bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL); }
    // Whether the commodity's trade day has at least count ticks within five seconds: the walk
    // steps every few milliseconds, but a day just begun (at midnight, on a loaded machine)
    // may not have them yet when a test asks for the newest few.
    bool hasTicks(const QString& market, const QString& code, qsizetype count)
    {
        for (int i = 0; i < 500; ++i) {
            for (const demo::QuoteCommodity& c : socket->commoditiesOf(market)) {
                if (c.code == code && c.ticks.size() >= count) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    std::unique_ptr<demo::QuoteSocket> socket;
    int fd = -1;
};

TEST_F(QuoteSocketTest, AConnectionStartsWithTheMarketList)
{
    // Type 1, six markets; the first is "11" of the issue type with three commodities.
    EXPECT_EQ(read(5), hex("01 00000006"));
    EXPECT_EQ(readText(), QStringLiteral("11"));
    EXPECT_EQ(readText(), QStringLiteral("艺术品发行"));
    EXPECT_EQ(read(8), hex("00000002 00000003"));
}

// A centre with many quote markets: after the usual six, forty more of the quote type,
// one commodity each, under their own IDs and names.
TEST_F(QuoteSocketTest, MoreQuoteMarketsFollowTheUsualOnes)
{
    ::close(fd);
    demo::QuoteOptions options;
    options.extraQuoteMarkets = 40;
    connectTo(options);
    EXPECT_EQ(read(5), hex("01 0000002E"));
    QStringList ids;
    for (int i = 0; i < 46; ++i) {
        ids << readText();
        const QString name = readText();
        const QByteArray typeAndCount = read(8);
        if (i < 6) continue;
        EXPECT_EQ(name, QStringLiteral("报价市场%1").arg(i - 5, 2, 10, QLatin1Char('0'))) << i;
        EXPECT_EQ(typeAndCount, hex("00000003 00000001")) << i;
    }
    EXPECT_EQ(ids.mid(0, 6), (QStringList{"11", "31", "41", "61", "121", "101"}));
    EXPECT_EQ(ids.at(6), QStringLiteral("301"));
    EXPECT_EQ(ids.last(), QStringLiteral("340"));
    EXPECT_EQ(read(4), hex("0000003C"));
}

TEST_F(QuoteSocketTest, RequestsAreAnsweredAndAnUnknownTypeEndsTheConnection)
{
    EXPECT_EQ(readMarketList(), (QStringList{QStringLiteral("艺术品发行"), QStringLiteral("大宗现货报价"), QStringLiteral("贵金属订单"),
                                 QStringLiteral("现货交易"), QStringLiteral("直销交易"), QStringLiteral("挂牌交易")}));
    send(hex("0D 00000004"));   // current page: no answer
    send(hex("00"));            // heartbeat: answered by its type alone
    send(hex("09 0002 3431"));  // date and time of market 41
    EXPECT_EQ(read(1), hex("00"));
    EXPECT_EQ(read(5), hex("09 0002 3431"));
    const QByteArray date = read(4);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(qFromBigEndian<qint32>(date.constData()), today.year() * 10000 + today.month() * 100 + today.day());
    read(4);
    EXPECT_EQ(socket->lastPage(), 4u);
    send(hex("05"));   // a type whose length nobody knows
    EXPECT_TRUE(read(1).isEmpty());
}

TEST_F(QuoteSocketTest, TheDirectSellMarketQuotesTheListedCommoditiesOfItsServletFromTheirSettlementPrices)
{
    const auto market = demo::QuoteSocket::directSellMarket();
    EXPECT_EQ(market.tradeMode, QStringLiteral("12"));
    EXPECT_TRUE(demo::QuoteSocket::inSession(market, 300)) << "around the clock";
    QStringList codes;
    for (const demo::QuoteCommodity& c : socket->commoditiesOf(market.id)) {
        codes << c.code;
        if (c.code == QLatin1String("120001")) {
            EXPECT_EQ(c.name, QStringLiteral("大红袍茶饼"));
            EXPECT_DOUBLE_EQ(c.yesterday, 268.00);
        }
    }
    // 120007 is not listed yet: no quotation.
    EXPECT_EQ(codes, (QStringList{"120001", "120002", "120003", "120004", "120005", "120006"}));
}

TEST_F(QuoteSocketTest, TicksAreNumberedFromOneAndAskedForByRange)
{
    readMarketList();
    ASSERT_TRUE(hasTicks(QStringLiteral("41"), QStringLiteral("410001"), 3));
    // The newest three, then everything from the second of those on.
    send(hex("07 0002 3431 0006 343130303031 01 FFFFFFFFFFFFFFFF 0000000000000003 0000"));
    const QList<qint64> newest = readTickNumbers(-1, 3);
    ASSERT_EQ(newest.size(), 3);
    EXPECT_EQ(newest.at(1), newest.at(0) + 1);
    EXPECT_EQ(newest.at(2), newest.at(1) + 1);
    QByteArray ask = hex("07 0002 3431 0006 343130303031 00");
    const qint64 from = qToBigEndian(newest.at(1));
    ask.append(reinterpret_cast<const char*>(&from), 8);
    ask.append(hex("FFFFFFFFFFFFFFFF 0000"));
    send(ask);
    const QList<qint64> after = readTickNumbers(newest.at(1), -1);
    ASSERT_GE(after.size(), 2);
    EXPECT_EQ(after.first(), newest.at(1));
    // An old range by its two ends.
    send(hex("07 0002 3431 0006 343130303031 00 0000000000000001 0000000000000002 0000"));
    EXPECT_EQ(readTickNumbers(1, 2), (QList<qint64>{1, 2}));
}

TEST_F(QuoteSocketTest, DayBarsNameTheNewestHistoryFileAndTheFilesServeTheRest)
{
    readMarketList();
    send(hex("15 0002 3431 0006 343130303031 00000000 0000000000000000"));
    EXPECT_EQ(read(1), hex("15"));
    readText();
    readText();
    const qint16 newestFile = qFromBigEndian<qint16>(read(2).constData());
    EXPECT_EQ(read(4), hex("00000000"));
    const qint32 count = qFromBigEndian<qint32>(read(4).constData());
    // About three years of weekdays: the newest over the socket, the rest in four files.
    EXPECT_EQ(newestFile, 4);
    EXPECT_GE(count, 60);
    const qint64 oldestSocketBar = qFromBigEndian<qint64>(read(8).constData());
    read(44 + (count - 1) * 52);
    for (int n = 1; n <= newestFile; ++n) {
        SCOPED_TRACE(n);
        const QByteArray file = socket->historyFile(QStringLiteral("41"), QStringLiteral("410001"), QStringLiteral("day"), n);
        EXPECT_EQ(file.left(2), n % 2 ? hex("78DA") : hex("1F8B"));
    }
    EXPECT_TRUE(socket->historyFile(QStringLiteral("41"), QStringLiteral("410001"), QStringLiteral("day"), 5).isEmpty());
    EXPECT_FALSE(socket->historyFile(QStringLiteral("41"), QStringLiteral("410001"), QStringLiteral("5min"), 1).isEmpty());
    EXPECT_GT(oldestSocketBar, 20000101);
}

TEST_F(QuoteSocketTest, AChartPagePushesTheQuoteAndNewTicksOfItsCommodity)
{
    readMarketList();
    send(hex("07 0002 3431 0006 343130303031 01 FFFFFFFFFFFFFFFF 0000000000000001 0000"));
    const QList<qint64> newest = readTickNumbers(-1, 1);
    ASSERT_EQ(newest.size(), 1);
    send(hex("0D 00000001"));   // the minute-line page
    // A quote, then the ticks after the newest one sent.
    EXPECT_EQ(read(1), hex("04"));
    EXPECT_EQ(readText(), QStringLiteral("41"));
    EXPECT_EQ(readText(), QStringLiteral("410001"));
    read(4 + 4 + 5 * 4 + 8 + 8 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 4);
    const qint32 levels = qFromBigEndian<qint32>(read(4).constData());
    read(levels * 16);
    readText();
    const QList<qint64> pushed = readTickNumbers(newest.first() + 1, -1);
    for (qint64 n : pushed) EXPECT_GT(n, newest.first());
}

TEST_F(QuoteSocketTest, ANewTradeDayClearsEveryMarketAndNumbersTicksAfresh)
{
    // A morning of a fixed day: between midnight and the end of the night session the
    // spot market "31" is still on the day before, so at such an hour of the real clock
    // the socket's next step would end a day forced to the calendar's date again.
    ::close(fd);
    demo::QuoteOptions options;
    options.tickMinMs = options.tickMaxMs = 20;
    options.pushMs = 50;
    const QDate day(2026, 1, 6);
    options.now = [day] { return QDateTime(day, QTime(10, 0)); };
    connectTo(options);
    readMarketList();
    socket->startTradeDay(day);
    for (const char* market : {"11", "31", "41", "61", "121", "101"}) {
        EXPECT_EQ(read(1), hex("0E"));
        EXPECT_EQ(readText(), QLatin1String(market));
    }
    send(hex("07 0002 3431 0006 343130303031 00 0000000000000001 0000000000000001 0000"));
    const QList<qint64> first = readTickNumbers(1, 1);
    // Only ticks of the new day: numbered from 1 (one there once the walk traded).
    ASSERT_LE(first.size(), 1);
    for (qint64 n : first) EXPECT_EQ(n, 1);
}

// Past midnight, inside a night session that began the evening before (the spot market
// "31" trades 09:00-11:30, 13:30-15:00 and 21:00-02:30): the sections, ticks, minute
// points and 5-minute bars all belong to the day that began at 09:00 the day before, and
// every point lies on that day's axis; the round-the-clock market "41" is on the new day.
class QuoteSocketPastMidnightTest : public QuoteSocketTest {
protected:
    void SetUp() override
    {
        demo::QuoteOptions options;
        options.tickMinMs = options.tickMaxMs = 60000;   // no live step during the test
        options.pushMs = 60000;
        options.now = [] { return QDateTime(QDate(2026, 1, 6), QTime(0, 30, 0)); };
        connectTo(options);
        readMarketList();
    }
    qint32 i32() { return qFromBigEndian<qint32>(read(4).constData()); }
    qint64 i64() { return qFromBigEndian<qint64>(read(8).constData()); }
    static QByteArray text(const char* s)
    {
        const QByteArray utf8(s);
        QByteArray out(2, '\0');
        qToBigEndian<quint16>(quint16(utf8.size()), out.data());
        return out + utf8;
    }
    // (date, time) of every tick of a commodity, from the first.
    QList<QPair<qint32, qint32>> ticks(const char* market, const char* code)
    {
        send(hex("07") + text(market) + text(code) + hex("00 0000000000000001 FFFFFFFFFFFFFFFF 0000"));
        EXPECT_EQ(read(1), hex("07"));
        readText();
        readText();
        read(1 + 16);
        const qint32 count = i32();
        QList<QPair<qint32, qint32>> out;
        for (qint32 i = 0; i < count; ++i) {
            const qint32 date = i32();
            const qint32 time = i32();
            read(8 + 4 + 4 + 4 + 4 + 8 + 8 + 4 + 4 + 4);
            readText();
            out << qMakePair(date, time);
        }
        readText();
        return out;
    }
};

TEST_F(QuoteSocketPastMidnightTest, ANightSessionKeepsItsTradeDayUntilItEnds)
{
    // The sections of the day that began on the 5th, the night one ending on the 6th.
    send(hex("08") + text("31"));
    ASSERT_EQ(read(1), hex("08"));
    EXPECT_EQ(readText(), QStringLiteral("31"));
    ASSERT_EQ(i32(), 3);
    QList<QList<qint32>> sections;
    for (int i = 0; i < 3; ++i) {
        QList<qint32> row;
        for (int k = 0; k < 7; ++k) row << i32();
        sections << row;
    }
    EXPECT_EQ(sections[0], (QList<qint32>{1, 20260105, 900, 20260105, 1130, 20260105, 1}));
    EXPECT_EQ(sections[2], (QList<qint32>{3, 20260105, 2100, 20260106, 230, 20260105, 1}));

    // Its ticks run from 09:00 on the 5th to just before now, in calendar order.
    const auto spot = ticks("31", "310001");
    ASSERT_FALSE(spot.isEmpty());
    EXPECT_EQ(spot.first(), qMakePair(20260105, 90030));
    EXPECT_EQ(spot.last(), qMakePair(20260106, 2930));
    for (qsizetype i = 1; i < spot.size(); ++i)
        EXPECT_LT(qint64(spot[i - 1].first) * 1000000 + spot[i - 1].second, qint64(spot[i].first) * 1000000 + spot[i].second);
    // Every minute of the night so far traded: 21:00 to 23:59 and 00:00 to 00:29.
    const auto night = std::count_if(spot.begin(), spot.end(), [](const QPair<qint32, qint32>& t) {
        return t.first == 20260106 || t.second >= 210000;
    });
    EXPECT_EQ(night, 180 + 30);

    // The round-the-clock market started its day at midnight.
    const auto gold = ticks("41", "410001");
    ASSERT_FALSE(gold.isEmpty());
    EXPECT_EQ(gold.first(), qMakePair(20260106, 30));

    // Minute points and 5-minute bars of the night close on the 6th, never past now.
    send(hex("06 01 01") + text("31") + text("310001") + hex("00000000 00000000"));
    ASSERT_EQ(read(1), hex("06"));
    readText();
    readText();
    const qint32 points = i32();
    qint64 lastPoint = 0;
    for (qint32 i = 0; i < points; ++i) {
        const qint64 stamp = qint64(i32()) * 1000000 + i32();
        EXPECT_GT(stamp, lastPoint) << "points in order";
        lastPoint = stamp;
        read(4 + 8 + 4 + 4);
    }
    EXPECT_EQ(lastPoint, 20260106003000);
    send(hex("15") + text("31") + text("310001") + hex("00000005 0000000000000000"));
    ASSERT_EQ(read(1), hex("15"));
    readText();
    readText();
    read(2 + 4);
    const qint32 bars = i32();
    ASSERT_GT(bars, 0);
    qint64 lastBar = 0;
    for (qint32 i = 0; i < bars; ++i) {
        lastBar = i64();
        read(4 * 4 + 8 + 8 + 4 + 8);
    }
    EXPECT_EQ(lastBar, 202601060030);
}

// A Sort answer's head and its rows' codes; the rest of each row is skipped.
struct SortAnswer {
    quint8 sortType = 0, sequence = 0;
    qint32 from = 0, to = 0, total = 0;
    QStringList codes;
};

TEST_F(QuoteSocketTest, SortAnswersTheWindowInTheAskedOrderAndTheShownListIsPushed)
{
    readMarketList();
    const auto readSort = [this] {
        SortAnswer a;
        EXPECT_EQ(read(1), hex("1A"));
        EXPECT_EQ(readText(), QStringLiteral("31"));
        read(4 + 1);
        a.sortType = static_cast<quint8>(read(1).at(0));
        a.sequence = static_cast<quint8>(read(1).at(0));
        const QByteArray head = read(16);
        a.from = qFromBigEndian<qint32>(head.constData());
        a.to = qFromBigEndian<qint32>(head.constData() + 4);
        a.total = qFromBigEndian<qint32>(head.constData() + 8);
        const qint32 count = qFromBigEndian<qint32>(head.constData() + 12);
        for (qint32 i = 0; i < count; ++i) {
            readText();
            a.codes << readText();
            read(92);
            readText();
        }
        read(8 + 8 + 8 + 4 + 4);
        return a;
    };
    // Rows 1 to 4 by code, ascending then descending, from scratch (date and time 0).
    send(hex("1A 0002 3331 FFFFFFFF 00 00 00000001 00000004 00000000 00000000"));
    SortAnswer up = readSort();
    EXPECT_EQ(up.sortType, 0);
    EXPECT_EQ(up.from, 1);
    EXPECT_EQ(up.to, 4);
    EXPECT_GE(up.total, 300);   // the first quote market's long list
    EXPECT_EQ(up.codes, QStringList({"310001", "310002", "310003", "311000"}));
    send(hex("1A 0002 3331 FFFFFFFF 00 01 00000002 00000003 00000000 00000000"));
    SortAnswer down = readSort();
    EXPECT_EQ(down.sequence, 1);
    EXPECT_EQ(down.codes, QStringList({"311318", "311317"}));
    // Stamped later than any trade of today: nothing has changed since.
    QByteArray stamped = hex("1A 0002 3331 FFFFFFFF 00 00 00000001 00000004");
    const QDate today = QDate::currentDate();
    const qint32 stamp[] = {qToBigEndian<qint32>(today.year() * 10000 + today.month() * 100 + today.day()),
                            qToBigEndian<qint32>(240000)};
    stamped.append(reinterpret_cast<const char*>(stamp), sizeof(stamp));
    send(stamped);
    EXPECT_TRUE(readSort().codes.isEmpty());
    // Page 0: the list last asked for comes again, pushed, until page -100.
    send(hex("0D 00000000"));
    const SortAnswer pushed = readSort();
    EXPECT_EQ(pushed.from, 1);
    EXPECT_EQ(pushed.to, 4);
    for (const QString& code : pushed.codes) EXPECT_TRUE(up.codes.contains(code)) << code.toStdString();
    send(hex("0D FFFFFF9C"));
}

} // namespace

TEST(QuoteWalk, PricesMoveEveryStepAndStayWithinTheDaysLimits)
{
    struct Case {
        double price, shock;
        bool up;
        double expected;
    };
    // Yesterday 100.00, step 0.05: the band is 90.05 .. 109.95.
    const Case cases[] = {
        {100.00, 0.0, true, 100.05},     // no move is nudged a step
        {100.00, 0.0, false, 99.95},
        {100.00, 0.01, true, 101.00},    // a shock moves by its share
        {109.90, 0.05, true, 109.95},    // a leap beyond the top stops at it
        {109.95, 0.05, true, 109.90},    // at the top the next trade is a step below
        {109.95, 0.001, true, 109.90},   // even the nudge never crosses it (shock and lean cancel)
        {90.10, -0.05, true, 90.05},
        {90.05, -0.05, true, 90.10},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(demo::walkPrice(c.price, 100.0, 0.05, c.shock, c.up), c.expected, 1e-9) << c.price << " " << c.shock;
}

TEST(QuoteWalk, ALongWalkLeansBackTowardsYesterday)
{
    // Ten thousand steps of the same upward shock end inside the band, not at its edge.
    double price = 100.0;
    for (int i = 0; i < 10000; ++i) price = demo::walkPrice(price, 100.0, 0.05, 0.0004, true);
    EXPECT_LT(price, 109.0);
    EXPECT_GT(price, 101.0);
}

// At 05:00 the spot market "31" is between sessions: its prices hold while the
// round-the-clock market "41" trades, unless every market trades at any hour.
TEST(QuoteSocketHoursTest, AMarketBetweenSessionsTradesOnlyWhenAllHoursTrade)
{
    for (const bool allHours : {false, true}) {
        SCOPED_TRACE(allHours ? "all hours" : "sessions only");
        demo::QuoteOptions options;
        options.port = 0;
        options.tickMinMs = options.tickMaxMs = 10;
        options.now = [] { return QDateTime(QDate(2026, 1, 6), QTime(5, 0, 0)); };
        options.tradeAllHours = allHours;
        demo::QuoteSocket socket(options);
        ASSERT_TRUE(socket.start());
        const auto silverBefore = socket.snapshot(QStringLiteral("310001"));
        const auto goldBefore = socket.snapshot(QStringLiteral("410001"));
        ASSERT_TRUE(silverBefore && goldBefore);
        // Wait until the round-the-clock market has stepped a few times (and the spot market
        // too, where it trades).
        int goldMoves = 0;
        double gold = goldBefore->price;
        bool silverMoved = false;
        for (int i = 0; i < 500 && (goldMoves < 5 || (allHours && !silverMoved)); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const double now = socket.snapshot(QStringLiteral("410001"))->price;
            if (now != gold) {
                ++goldMoves;
                gold = now;
            }
            silverMoved = silverMoved || socket.snapshot(QStringLiteral("310001"))->price != silverBefore->price;
        }
        ASSERT_GE(goldMoves, 5);
        EXPECT_EQ(silverMoved, allHours);
        socket.stop();
    }
}

// What the trade servlets read of the walk: a commodity's price inside its day's range;
// an unknown code has none.
TEST_F(QuoteSocketTest, ASnapshotIsTheWalksPresentPrice)
{
    const auto gold = socket->snapshot(QStringLiteral("410001"));
    ASSERT_TRUE(gold.has_value());
    EXPECT_GT(gold->price, 0);
    EXPECT_LE(gold->low, gold->price);
    EXPECT_GE(gold->high, gold->price);
    EXPECT_FALSE(socket->snapshot(QStringLiteral("999999")).has_value());
}
