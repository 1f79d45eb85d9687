/*
 * Builds price bars from a seeded random walk or from a day's ticks, sums days into months, and
 * cuts the older bars into numbered, compressed files. The walk runs backwards from the wanted end
 * price: closesEndingAt fixes the closes first, then barAround shapes a bar around each one.
 * Five-minute work rests on tradeMinutes, whose list of closing minutes defines the periods both
 * for generated bars and for ticks placed by fivePeriodOf. Bar lists run oldest first, and
 * monthBars and FileSplit count on that order.
 */
#include "QuoteHistory.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

namespace demo::history {

namespace {

// Snaps to the nearest multiple of step but never below one step, so a price cannot become zero:
// 0.2 with a step of 0.5 gives 0.5.
double rounded(double price, double step)
{
    return std::max(step, std::round(price / step) * step);
}

// One bar around a close, walked backwards from the next bar's open.
DemoBar barAround(qint64 date, double open, double close, double step, std::mt19937& random)
{
    std::uniform_real_distribution<double> wick(0.0, 0.004);
    std::uniform_int_distribution<int> lots(20, 400);
    DemoBar b;
    b.date = date;
    b.open = rounded(open, step);
    b.close = rounded(close, step);
    // The wicks start from the rounded open and close, so after rounding high is still at or above
    // both and low at or below both. Each random draw has its own statement, which keeps the
    // sequence, and so the history of a seed, fixed.
    b.high = rounded(std::max(b.open, b.close) * (1.0 + wick(random)), step);
    b.low = rounded(std::min(b.open, b.close) * (1.0 - wick(random)), step);
    b.amount = lots(random);
    b.balance = rounded((b.open + b.close + b.high + b.low) / 4.0, step);
    b.money = b.balance * static_cast<double>(b.amount);
    b.reserve = 1000 + lots(random);
    return b;
}

// Closes walking back from endPrice: closes[count - 1] is endPrice.
QList<double> closesEndingAt(double endPrice, int count, double sigma, std::mt19937& random)
{
    std::normal_distribution<double> move(0.0, sigma);
    QList<double> closes(count);
    double price = endPrice;
    for (int i = count - 1; i >= 0; --i) {
        closes[i] = price;
        // Dividing undoes a forward move: the later close is the earlier one times (1 + move). The
        // floor of a fifth of endPrice keeps a long walk from sinking towards zero.
        price = std::max(price / (1.0 + move(random)), endPrice * 0.2);
    }
    return closes;
}

// The day `before` itself is left out, and prepending while walking back gives oldest first. One
// day before a Monday is the Friday.
QList<QDate> weekdaysBefore(const QDate& before, int days)
{
    QList<QDate> out;
    for (QDate d = before.addDays(-1); out.size() < days; d = d.addDays(-1))
        if (d.dayOfWeek() <= 5) out.prepend(d);
    return out;
}

// 5 March 2024, 09:31 becomes 202403050931. The cast comes before the multiplication because the
// product does not fit in 32 bits.
qint64 stamp(const QDateTime& t)
{
    return static_cast<qint64>(yyyymmdd(t.date())) * 10000 + t.time().hour() * 100 + t.time().minute();
}

} // namespace

QList<DemoBar> dayBars(double endPrice, double step, const QDate& before, int days, quint32 seed)
{
    std::mt19937 random(seed);
    const QList<QDate> dates = weekdaysBefore(before, days);
    const QList<double> closes = closesEndingAt(endPrice, days, 0.012, random);
    QList<DemoBar> bars;
    // Needs at least one day, as first() must find a close. The first bar opens at its own close;
    // later ones open at the close before, so there are no gaps between days.
    double open = closes.first();
    for (int i = 0; i < days; ++i) {
        DemoBar b = barAround(yyyymmdd(dates.at(i)), open, closes.at(i), step, random);
        // A whole day of the live walk (a trade every second or two, 25 lots on average)
        // trades over a million lots: past days match it.
        b.amount *= 3500;
        // barAround worked out money from the smaller amount, so it has to follow the scaled one.
        b.money = b.balance * static_cast<double>(b.amount);
        bars.append(b);
        open = closes.at(i);
    }
    return bars;
}

QList<DemoBar> fiveMinuteBars(const QuoteMarket& market, double endPrice, double step, const QDate& before, int days,
                              quint32 seed)
{
    std::mt19937 random(seed);
    QList<qint64> stamps;
    for (const QDate& d : weekdaysBefore(before, days)) {
        const QList<qint64> minutes = tradeMinutes(market, d);
        // Index 4 is the fifth minute, then 9, 14 and so on. A day of 242 minutes gives 48 full
        // periods, and the line below adds a last one for the two minutes left over.
        for (qsizetype k = 4; k < minutes.size(); k += 5) stamps.append(minutes.at(k));
        if (minutes.size() % 5 != 0 && !minutes.isEmpty()) stamps.append(minutes.last());
    }
    // Sections may be listed out of clock order or share a minute; sorting and removing repeats
    // leaves one bar for each stamp, in time order.
    std::sort(stamps.begin(), stamps.end());
    stamps.erase(std::unique(stamps.begin(), stamps.end()), stamps.end());
    const QList<double> closes = closesEndingAt(endPrice, static_cast<int>(stamps.size()), 0.0015, random);
    QList<DemoBar> bars;
    double open = closes.isEmpty() ? endPrice : closes.first();
    for (qsizetype i = 0; i < stamps.size(); ++i) {
        DemoBar b = barAround(stamps.at(i), open, closes.at(i), step, random);
        b.amount *= 12;   // about what five minutes of the live walk trade
        b.money = b.balance * static_cast<double>(b.amount);
        bars.append(b);
        open = closes.at(i);
    }
    return bars;
}

QList<DemoBar> monthBars(const QList<DemoBar>& days)
{
    QList<DemoBar> months;
    for (const DemoBar& d : days) {
        // Dropping the day turns 20240305 into 202403. Only the last month is compared, so days
        // must come in date order or a month would appear twice.
        const qint64 month = d.date / 100;
        if (months.isEmpty() || months.last().date != month) {
            DemoBar m = d;
            m.date = month;
            months.append(m);
            continue;
        }
        DemoBar& m = months.last();
        m.high = std::max(m.high, d.high);
        m.low = std::min(m.low, d.low);
        m.close = d.close;
        m.amount += d.amount;
        m.money += d.money;
        m.reserve = d.reserve;
        // The month's average is weighted by amount; with nothing traded there is nothing to
        // divide by, and the close stands in.
        m.balance = m.amount ? m.money / static_cast<double>(m.amount) : m.close;
    }
    return months;
}

QList<qint64> tradeMinutes(const QuoteMarket& market, const QDate& date)
{
    // Minutes of the day as numbers: weeks of 5-minute history walk tens of thousands of
    // them at start-up.
    const qint64 today = yyyymmdd(date);
    const qint64 tomorrow = yyyymmdd(date.addDays(1));
    QList<qint64> out;
    for (const QuoteSection& s : market.sections) {
        // Section times are hhmm numbers: 930 becomes 570 minutes. The loop leaves out begin and
        // includes end, so 930 to 1130 yields 120 minutes, 0931 to 1130.
        const int begin = s.begin / 100 * 60 + s.begin % 100;
        int end = s.end / 100 * 60 + s.end % 100;
        // A section from 2000 to 200 runs from 1200 to 1560; minute 1440 and later take tomorrow's
        // date, with the clock starting again at 0000.
        if (s.end < s.begin) end += 24 * 60;
        for (int m = begin + 1; m <= end; ++m) {
            const int of = m % (24 * 60);
            out.append((m >= 24 * 60 ? tomorrow : today) * 10000 + of / 60 * 100 + of % 60);
        }
    }
    return out;
}

qint64 fivePeriodOf(const QList<qint64>& minutes, const QDate& date, qint32 hhmmss)
{
    if (minutes.isEmpty()) return 0;
    // The minute a time closes into: seconds carry it to the next minute.
    QDateTime t(date, QTime(hhmmss / 10000 % 24, hhmmss / 100 % 100));
    // With minutes from 0931 on, 09:35:00 closes into 0935, but 09:35:01 counts as 0936 and so
    // falls into the period stamped 0940.
    if (hhmmss % 100) t = t.addSecs(60);
    const qint64 closing = stamp(t);
    // The search needs ascending minutes. A time in a break finds the next section's first minute,
    // and one after the close is held to the day's last minute.
    const auto at = std::lower_bound(minutes.begin(), minutes.end(), closing);
    const qsizetype k = std::min<qsizetype>(at - minutes.begin(), minutes.size() - 1);
    // Rounds the index up to the end of its group of five: 5 to 9 all give 9. A short last group
    // ends at the last minute.
    const qsizetype end = std::min<qsizetype>(k / 5 * 5 + 4, minutes.size() - 1);
    return minutes.at(end);
}

QList<DemoBar> fiveMinuteBarsOf(const QList<DemoTick>& ticks, const QuoteMarket& market, const QDate& date)
{
    const QList<qint64> minutes = tradeMinutes(market, date);
    QList<DemoBar> bars;
    qint64 amountBefore = 0;
    double moneyBefore = 0;
    for (const DemoTick& t : ticks) {
        // A tick carries its calendar date: past midnight the day after the trade day.
        const qint64 period = fivePeriodOf(minutes, QDate(t.date / 10000, t.date / 100 % 100, t.date % 100), t.time);
        if (bars.isEmpty() || bars.last().date != period) {
            DemoBar b;
            b.date = period;
            b.open = b.high = b.low = t.price;
            bars.append(b);
        }
        DemoBar& b = bars.last();
        b.high = std::max(b.high, t.price);
        b.low = std::min(b.low, t.price);
        b.close = t.price;
        // Ticks carry running totals for the day, so a bar gains only the difference from the tick
        // before: totals of 100 and then 130 add 30. This needs the ticks in time order.
        b.amount += t.totalAmount - amountBefore;
        b.money += t.totalMoney - moneyBefore;
        b.reserve = t.reserve;
        b.balance = b.amount ? b.money / static_cast<double>(b.amount) : b.close;
        amountBefore = t.totalAmount;
        moneyBefore = t.totalMoney;
    }
    return bars;
}

int FileSplit::count(qsizetype bars) const
{
    const qsizetype older = std::max<qsizetype>(0, bars - socketBars);
    // Rounds up, so a part-filled file counts. With 783 bars, 60 for the socket and 200 a file,
    // 723 older bars make 4 files.
    return static_cast<int>((older + perFile - 1) / perFile);
}

QList<DemoBar> FileSplit::file(const QList<DemoBar>& bars, int n) const
{
    const qsizetype older = std::max<qsizetype>(0, bars.size() - socketBars);
    const int files = count(bars.size());
    if (n < 1 || n > files) return {};
    // The newest file holds the bars just before the socket's; file 1 what is left.
    const qsizetype end = older - static_cast<qsizetype>(files - n) * perFile;
    // In that example file 4 covers bars 523 to 722, while file 1 would begin at -77 and is cut to
    // bars 0 to 122.
    const qsizetype begin = std::max<qsizetype>(0, end - perFile);
    return bars.mid(begin, end - begin);
}

// Takes over exactly where the newest file ends, so no bar is missed or sent twice; a history
// shorter than socketBars goes out whole.
QList<DemoBar> FileSplit::socketPart(const QList<DemoBar>& bars) const
{
    return bars.mid(std::max<qsizetype>(0, bars.size() - socketBars));
}

namespace {
// The width written is that of T, so the type of a field passed here is part of the file format.
template <class T>
void put(QByteArray& out, T v)
{
    v = qToBigEndian(v);
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}
// The bits are copied into an integer so that put can order the bytes like those of any other
// number.
void putFloat(QByteArray& out, double v)
{
    const float f = static_cast<float>(v);
    quint32 bits;
    std::memcpy(&bits, &f, 4);
    put(out, bits);
}
void putDouble(QByteArray& out, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    put(out, bits);
}
} // namespace

QByteArray fileBytes(const QList<DemoBar>& bars, bool gzipHeader)
{
    QByteArray plain;
    put(plain, static_cast<qint32>(bars.size()));
    for (const DemoBar& b : bars) {
        put(plain, b.date);
        putFloat(plain, b.open);
        putFloat(plain, b.high);
        putFloat(plain, b.low);
        putFloat(plain, b.close);
        putFloat(plain, b.balance);
        put(plain, b.amount);
        putDouble(plain, b.money);
        put(plain, b.reserve);
    }
    z_stream z{};
    // 15-bit window; +16 writes a gzip header instead of a zlib one.
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, gzipHeader ? 31 : 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    // The buffer is sized from deflateBound so that a single deflate call with Z_FINISH can take
    // the whole input.
    QByteArray out(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(plain.size()))) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(plain.data());
    z.avail_in = static_cast<uInt>(plain.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    // total_out is read before deflateEnd releases the stream. Any status but Z_STREAM_END means
    // an incomplete result, and the caller gets an empty array instead.
    const int status = deflate(&z, Z_FINISH);
    out.truncate(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
    return status == Z_STREAM_END ? out : QByteArray();
}

} // namespace demo::history
