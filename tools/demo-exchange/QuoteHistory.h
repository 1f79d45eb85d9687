#pragma once
// The demo exchange's price history: ticks of the trading day, the K-lines the socket
// answers and the numbered history files its HTTP port serves. Everything is derived
// from a seeded walk, so one seed gives one history; nothing here knows the client.
#include "QuoteSocket.h"

#include <QByteArray>
#include <QDate>
#include <QList>

namespace demo {

namespace history {

inline constexpr int kSocketDayBars = 60;       // the newest day bars come over the socket
inline constexpr int kDayBarsPerFile = 200;
inline constexpr int kFiveMinuteBarsPerFile = 480;
inline constexpr int kDayHistoryDays = 3 * 261;   // about three years of weekdays
inline constexpr int kFiveMinuteHistoryDays = 20; // four weeks of weekdays

inline int yyyymmdd(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

// Weekday bars before `before`, oldest first, whose last close is endPrice.
QList<DemoBar> dayBars(double endPrice, double step, const QDate& before, int days, quint32 seed);
// 5-minute bars of the weekdays before `before`, oldest first, ending at endPrice.
QList<DemoBar> fiveMinuteBars(const QuoteMarket& market, double endPrice, double step, const QDate& before, int days,
                              quint32 seed);
// Month bars (yyyyMM) made of day bars.
QList<DemoBar> monthBars(const QList<DemoBar>& days);
// The closing instants (yyyyMMddHHmm) of a trade day's minutes, in trading order; a
// section that ends before it begins runs past midnight.
QList<qint64> tradeMinutes(const QuoteMarket& market, const QDate& date);
// The stamp of the 5-minute period a time (hhmmss) of date closes into: groups of five
// trading minutes counted from the day's first minute, named by their last minute.
qint64 fivePeriodOf(const QList<qint64>& minutes, const QDate& date, qint32 hhmmss);
// The 5-minute bars of a trade day's ticks (each dated by the calendar).
QList<DemoBar> fiveMinuteBarsOf(const QList<DemoTick>& ticks, const QuoteMarket& market, const QDate& date);

// Files of bars older than what the socket sends: 1 the oldest, count() the newest.
struct FileSplit {
    int socketBars;   // the newest bars left to the socket
    int perFile;
    int count(qsizetype bars) const;
    QList<DemoBar> file(const QList<DemoBar>& bars, int n) const;   // empty when there is no file n
    QList<DemoBar> socketPart(const QList<DemoBar>& bars) const;
};

// A history file: big-endian count and 52-byte records (open before high), compressed
// with a gzip header or a zlib one.
QByteArray fileBytes(const QList<DemoBar>& bars, bool gzipHeader);

} // namespace history
} // namespace demo
