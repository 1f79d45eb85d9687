/*
 * Serves made-up market quotes over TCP in a binary request-and-reply protocol. The constructor
 * builds markets, commodities, histories and the trade day so far; start() then opens the port and
 * starts an accepting thread and a walker thread. Each connection gets a serving thread that reads
 * a type byte, lets answer() read the rest and sends the reply, while the walker moves prices,
 * turns trade days and pushes quotes and lists to the same connections. The commodities are
 * guarded by mutex_ and a connection's request state by the client's own mutex. Neither lock is
 * recursive, so builders that lock mutex_ are called without it.
 */
#include "QuoteSocket.h"

#include "QuoteHistory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <arpa/inet.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace demo {

namespace {

// The protocol's encoding, written out here on purpose: big-endian numbers, texts as a
// 16-bit byte count and UTF-8.
class Writer {
public:
    Writer& u8(quint8 v)
    {
        bytes.append(static_cast<char>(v));
        return *this;
    }
    Writer& i16(qint16 v) { return raw(qToBigEndian(v)); }
    Writer& i32(qint32 v) { return raw(qToBigEndian(v)); }
    Writer& i64(qint64 v) { return raw(qToBigEndian(v)); }
    // Narrows to a 4-byte float first, then swaps the bits as an integer: a byte-swapped float
    // held in a float variable might not keep its bits.
    Writer& f32(double v)
    {
        const float f = static_cast<float>(v);
        quint32 bits;
        std::memcpy(&bits, &f, 4);
        return raw(qToBigEndian(bits));
    }
    Writer& f64(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, 8);
        return raw(qToBigEndian(bits));
    }
    // The count is of UTF-8 bytes, not characters, and the text is cut at 65535 bytes so the count
    // fits. The cast through quint16 keeps the bit pattern of counts above 32767, which
    // Reader::str reads back unsigned.
    Writer& str(const QString& s)
    {
        const QByteArray utf8 = s.toUtf8().left(65535);
        i16(static_cast<qint16>(static_cast<quint16>(utf8.size())));
        bytes.append(utf8);
        return *this;
    }
    QByteArray bytes;

private:
    // Appends the value's bytes as they lie in memory, so callers have to swap them to big-endian
    // first.
    template <class T>
    Writer& raw(T v)
    {
        bytes.append(reinterpret_cast<const char*>(&v), sizeof(T));
        return *this;
    }
};

// The nearest whole multiple of step: 68354 with step 10 is 6835.4 steps, rounded to 6835, so
// 68350. The step must not be 0.
double rounded(double price, double step)
{
    return std::round(price / step) * step;
}

} // namespace

// Reads exact counts from a connection; false once it fails or closes.
class Reader {
public:
    // Borrows the descriptor; serve() closes it.
    explicit Reader(int fd) : fd_(fd) {}
    // recv may hand over fewer bytes than asked for, so this loops until n are there. A signal is
    // retried; a closed connection (0) or another error gives false, and the bytes read until then
    // are gone from the stream.
    bool bytes(char* out, size_t n)
    {
        size_t got = 0;
        while (got < n) {
            const ssize_t r = ::recv(fd_, out + got, n - got, 0);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) return false;
            got += static_cast<size_t>(r);
        }
        return true;
    }
    bool u8(quint8& v) { return bytes(reinterpret_cast<char*>(&v), 1); }
    // Reads exactly the type's size, so the variable passed in decides how many bytes leave the
    // stream: a qint32 takes four, a qint64 eight. On failure v keeps its old value.
    template <class T>
    bool big(T& v)
    {
        T raw;
        if (!bytes(reinterpret_cast<char*>(&raw), sizeof(T))) return false;
        v = qFromBigEndian(raw);
        return true;
    }
    bool str(QString& s)
    {
        quint16 n = 0;
        if (!big(n)) return false;
        QByteArray b(n, Qt::Uninitialized);
        if (n && !bytes(b.data(), n)) return false;
        s = QString::fromUtf8(b);
        return true;
    }

private:
    int fd_;
};

// Section times are hhmm as plain integers: 930 is 9:30. An end below its begin, as in 2100 to
// 230, marks a section that runs past midnight; inSession(), tradeDayOf() and sections() rely on
// that.
QList<QuoteMarket> QuoteSocket::markets()
{
    return {
        {QStringLiteral("11"), QStringLiteral("艺术品发行"), QStringLiteral("1"), 2, {{930, 1130}, {1300, 1500}}},
        // A day with a break and a night session that ends after midnight.
        {QStringLiteral("31"), QStringLiteral("大宗现货报价"), QStringLiteral("3"), 3, {{900, 1130}, {1330, 1500}, {2100, 230}}},
        // Trades around the clock.
        {QStringLiteral("41"), QStringLiteral("贵金属订单"), QStringLiteral("4"), 1, {{0, 2359}}},
        // React trading's spot market; its commodities share the quote market's codes.
        {QStringLiteral("61"), QStringLiteral("现货交易"), QStringLiteral("11"), 3, {{900, 1130}, {1330, 1500}, {2100, 230}}},
        directSellMarket(),
        saleMarket(),
    };
}

// Index 0 gives id 301 and a name ending in 01; the index is padded to two digits.
QuoteMarket QuoteSocket::extraQuoteMarket(int index)
{
    return {QString::number(301 + index), QStringLiteral("报价市场%1").arg(index + 1, 2, 10, QLatin1Char('0')),
            QStringLiteral("3"), 3, {{0, 2359}}};
}

// Adds one commodity per extra market, with codes 100 apart (390001, 390101, ...) and opening
// prices 10 apart. They are not marked bulk, so the constructor must call this before it builds
// the histories.
void QuoteSocket::addExtraQuoteMarkets()
{
    const int count = std::clamp(options_.extraQuoteMarkets, 0, kMaxExtraQuoteMarkets);
    for (int i = 0; i < count; ++i) {
        const QuoteMarket market = extraQuoteMarket(i);
        markets_.append(market);
        QuoteCommodity c;
        c.market = market.id;
        c.code = QString::number(390001 + i * 100);
        c.name = QStringLiteral("%1号现货").arg(market.name);
        c.step = 1;
        c.yesterday = c.open = c.high = c.low = c.price = 1000 + 10 * i;
        c.reserve = 1000;
        commodities_.push_back(c);
    }
}

// Both ends of a section count as inside. For 2100 to 230, 2315 passes as at or after the begin,
// 100 as at or before the end, and 1200 fails both.
bool QuoteSocket::inSession(const QuoteMarket& market, int hhmm)
{
    for (const QuoteSection& s : market.sections) {
        if (s.begin <= s.end ? (hhmm >= s.begin && hhmm <= s.end) : (hhmm >= s.begin || hhmm <= s.end)) return true;
    }
    return false;
}

// Only the part of a night session after midnight belongs to the day before. With a section 2100
// to 230, 01:30 on the 6th is trade day 5, 23:00 on the 5th is also day 5, and 02:31 on the 6th is
// day 6.
QDate QuoteSocket::tradeDayOf(const QuoteMarket& market, const QDateTime& at)
{
    const int hhmm = at.time().hour() * 100 + at.time().minute();
    for (const QuoteSection& s : market.sections)
        if (s.end < s.begin && hhmm <= s.end) return at.date().addDays(-1);
    return at.date();
}

// The calendar day of the configured clock, which differs from tradeDay() after midnight in a
// night session.
int QuoteSocket::today() const
{
    return history::yyyymmdd(options_.now().date());
}

int QuoteSocket::nowHhmmss() const
{
    const QTime t = options_.now().time();
    return t.hour() * 10000 + t.minute() * 100 + t.second();
}

// A market without an entry falls back to the calendar day, so the constructor has to fill
// tradeDays_ before it asks for days here.
QDate QuoteSocket::tradeDay(const QString& market) const
{
    const auto found = tradeDays_.find(market);
    return found == tradeDays_.end() ? options_.now().date() : found->second;
}

// random_ is seeded from options_, so options_ has to be declared before it in the class. The
// steps below build on one another: commodities, then trade days, then histories, then the replay
// of the day. No lock is taken, as the threads begin in start().
QuoteSocket::QuoteSocket(QuoteOptions options) : options_(std::move(options)), markets_(markets()), random_(options_.seed)
{
    // Yesterday's close and today's open, high and low all start at the given price; the first
    // trade of the day replaces the open, high and low.
    auto add = [&](const char* market, const char* code, const QString& name, double price, double step, int status = 0) {
        QuoteCommodity c;
        c.market = QLatin1String(market);
        c.code = QLatin1String(code);
        c.name = name;
        c.status = status;
        c.step = step;
        c.yesterday = c.open = c.high = c.low = c.price = price;
        c.reserve = 1000;
        commodities_.push_back(c);
    };
    add("11", "110001", QStringLiteral("青花瓷瓶"), 128.50, 0.01);
    add("11", "110002", QStringLiteral("紫砂茶壶"), 56.20, 0.01);
    add("11", "000001", QStringLiteral("发行综合指数"), 1024.00, 0.01, 2);
    add("31", "310001", QStringLiteral("白银现货"), 4120, 1);
    add("31", "310002", QStringLiteral("电解铜"), 68350, 10);
    add("31", "310003", QStringLiteral("螺纹钢"), 3560, 1);
    add("41", "410001", QStringLiteral("黄金延期"), 452.30, 0.05);
    add("41", "410002", QStringLiteral("白银延期"), 5630, 1);
    add("41", "410003", QStringLiteral("铂金延期"), 218.40, 0.05);
    add("61", "310001", QStringLiteral("白银现货"), 4130, 1);
    add("61", "310002", QStringLiteral("电解铜"), 68420, 10);
    add("61", "310003", QStringLiteral("螺纹钢"), 3570, 1);
    // The spot market's orders at the market allow ten steps from the price they saw: its
    // prices move a step or so per trade, so such an order meets the price it was sent at.
    for (QuoteCommodity& c : commodities_)
        if (c.market == QLatin1String("61")) c.volatility = 0.0001;
    addDirectSellCommodities();
    addSaleCommodities();
    if (options_.turnDateMarket) addTurnDateMarket();
    addExtraQuoteMarkets();
    // A long list for the quote screens: several hundred commodities in the first quote
    // market, without history (they only trade from the start on, now and then).
    static const char* const kinds[] = {"电解铜", "铝锭", "锌锭", "镍板", "螺纹钢", "热卷", "焦炭", "动力煤",
                                        "大豆", "玉米", "棉花", "白糖", "橡胶", "纸浆", "原油", "沥青"};
    // Codes run from 311000 to 311319. For i = 17 the name takes the second kind with number 2,
    // and the price is 100 + 629 % 900 = 729; prices stay between 100 and 999.
    for (int i = 0; i < 320; ++i) {
        const QByteArray code = QByteArray::number(311000 + i);
        add("31", code.constData(), QStringLiteral("%1%2号").arg(QString::fromUtf8(kinds[i % 16])).arg(i / 16 + 1),
            100 + (i * 37) % 900, 1);
        // The entry just added is the last one, so back() is it. The mark keeps it out of the
        // histories and the replay below and makes step() trade it less often.
        commodities_.back().bulk = true;
    }

    // Read once, so the trade days and the replay's end agree even if the clock passes midnight
    // meanwhile.
    const QDateTime now = options_.now();
    QDate earliest = now.date();
    for (const QuoteMarket& m : markets_) {
        tradeDays_[m.id] = tradeDayOf(m, now);
        earliest = std::min(earliest, tradeDays_[m.id]);
    }
    // Gives each commodity with a history its own seed, so no two of them share a random sequence
    // by position; the 1000 added for the five-minute bars sets those apart from the day bars.
    quint32 salt = 0;
    for (QuoteCommodity& c : commodities_) {
        if (c.bulk) continue;
        ++salt;
        const QDate day = tradeDay(c.market);
        c.dayHistory = history::dayBars(c.yesterday, c.step, day, history::kDayHistoryDays, options_.seed + salt);
        // Used without a null test, here and in the replay: a commodity's market has to be in
        // markets_ before this point.
        const QuoteMarket* market = marketOf(c.market);
        c.fiveHistory = history::fiveMinuteBars(*market, c.yesterday, c.step, day, history::kFiveMinuteHistoryDays,
                                                options_.seed + 1000 + salt);
    }
    // The trade day so far, one trade a minute, so a chart has a day's line at once. A day
    // whose night session runs past midnight began the calendar day before.
    const QDateTime end(now.date(), QTime(now.time().hour(), now.time().minute()));
    // Trades fall on second 30 of each minute and stop before the current one. At 01:00 on the
    // 6th, a market with a night session is still on day 5, so the loop starts at 00:00:30 on the
    // 5th. That day's minutes up to 02:30 belong to day 4 and are skipped by the trade day test,
    // as are the 5th's minutes for markets already on day 6.
    for (QDateTime at(earliest, QTime(0, 0, 30)); at < end; at = at.addSecs(60)) {
        const int hhmm = at.time().hour() * 100 + at.time().minute();
        for (QuoteCommodity& c : commodities_) {
            const QuoteMarket& market = *marketOf(c.market);
            if (!c.bulk && inSession(market, hhmm) && tradeDayOf(market, at) == tradeDay(c.market)) trade(c, at);
        }
    }
}

// Looks by code alone, so the first commodity in the list wins: 310001 exists in markets 31 and
// 61, and the one of 31 is found. An unknown code gives nullopt.
std::optional<QuoteSocket::Snapshot> QuoteSocket::snapshot(const QString& code) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (const QuoteCommodity& c : commodities_)
        if (c.code == code) return Snapshot{c.price, c.high, c.low};
    return std::nullopt;
}

// What one connection last asked for. Its serving thread writes these fields and the walker thread
// reads them to decide what to push, hence the mutex. The struct has no destructor that closes fd,
// which lets pushLists() use one with fd -1 as a plain holder of a list request.
struct QuoteSocket::Client {
    explicit Client(int socket) : fd(socket) {}
    const int fd;
    std::mutex mutex;   // writes, and the fields below
    QString market, code;   // the commodity last asked about
    quint32 page = 0;       // the current page announced
    qint64 pushedNum = 0;   // the newest tick sent
    // The list last asked for (Sort), pushed while the page is 0.
    QString sortMarket;
    qint32 sortTypeID = -1, sortFirst = 0, sortLast = 0;
    quint8 sortType = 10, sortSequence = 0;
    qint32 listDate = 0, listTime = 0;   // of the last list sent
    bool pushList = false;               // from page 0 until page -100
    // The own commodities last asked for (type 19), pushed while the page is 7.
    QList<QPair<QString, QString>> ownKeys;
    bool pushOwn = false;
    bool send(const QByteArray& bytes);
};

// The pointer goes into commodities_, so a caller has to hold mutex_ for as long as it reads
// through it. Null if no commodity matches both market and code.
QuoteCommodity* QuoteSocket::find(const QString& market, const QString& code)
{
    const auto c = std::find_if(commodities_.begin(), commodities_.end(),
                                [&](const QuoteCommodity& x) { return x.market == market && x.code == code; });
    return c == commodities_.end() ? nullptr : &*c;
}

// Borrows the search of the other overload, which changes nothing, and hands the result back as
// const.
const QuoteCommodity* QuoteSocket::find(const QString& market, const QString& code) const
{
    return const_cast<QuoteSocket*>(this)->find(market, code);
}

const QuoteMarket* QuoteSocket::marketOf(const QString& market) const
{
    const auto m = std::find_if(markets_.begin(), markets_.end(), [&](const QuoteMarket& x) { return x.id == market; });
    return m == markets_.end() ? nullptr : &*m;
}

// The threads use this object and must be joined before its members go; destroying a std::thread
// that is still joinable would end the process.
QuoteSocket::~QuoteSocket()
{
    stop();
}

// Returns false with no thread started and no socket left open if the address does not resolve or
// the port can't be bound. The threads come last because the acceptor needs listenFd_ in place.
bool QuoteSocket::start(QString* error)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    // AI_NUMERICHOST accepts only a numeric address, so no name lookup can delay the start.
    hints.ai_flags = AI_PASSIVE | AI_NUMERICHOST;
    addrinfo* list = nullptr;
    if (::getaddrinfo(options_.host.toUtf8().constData(), QByteArray::number(options_.port).constData(), &hints, &list) != 0 ||
        !list) {
        if (error) *error = QStringLiteral("cannot resolve %1").arg(options_.host);
        return false;
    }
    listenFd_ = ::socket(list->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    // Lets a restarted server bind its port while old connections to it are still in TIME_WAIT.
    if (listenFd_ >= 0) ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    if (listenFd_ < 0 || ::bind(listenFd_, list->ai_addr, list->ai_addrlen) != 0 || ::listen(listenFd_, 16) != 0) {
        if (error) *error = QStringLiteral("cannot listen on %1:%2").arg(options_.host).arg(options_.port);
        ::freeaddrinfo(list);
        if (listenFd_ >= 0) ::close(listenFd_);
        listenFd_ = -1;
        return false;
    }
    ::freeaddrinfo(list);
    // Reads the port back from the socket: with port 0 in the options the system picks one, and
    // port_ then holds the real number. The field lies at a different place for IPv6, hence the
    // test of the family.
    sockaddr_storage bound{};
    socklen_t length = sizeof(bound);
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&bound), &length);
    port_ = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                              : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
    walker_ = std::thread([this] { walk(); });
    return true;
}

// Wakes the blocked threads, joins them and only then closes the listening socket. The exchange
// makes a further call, such as the destructor's after an explicit stop, return at once.
void QuoteSocket::stop()
{
    if (stopping_.exchange(true)) return;
    // A shutdown rather than a close: it makes the blocked accept4 return, while the descriptor's
    // number stays taken until the acceptor has been joined.
    if (listenFd_ >= 0) ::shutdown(listenFd_, SHUT_RDWR);
    {
        // Shutting the connections down ends the blocked reads in serve(). Taking this lock after
        // stopping_ is set also means the walker is either waiting or will see the flag, so the
        // notify below isn't lost. The lock must be released before the joins, since the serving
        // threads take it to leave.
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& c : clients_) ::shutdown(c->fd, SHUT_RDWR);
    }
    wake_.notify_all();
    // The acceptor goes first: once it has ended, servers_ no longer grows and can be walked
    // without the lock.
    if (acceptor_.joinable()) acceptor_.join();
    if (walker_.joinable()) walker_.join();
    for (std::thread& t : servers_)
        if (t.joinable()) t.join();
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
}

// Gives each connection a Client and a serving thread. The thread objects stay in servers_ after
// their work is done, until stop() joins them.
void QuoteSocket::acceptLoop()
{
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            // A signal or a connection dropped before it was accepted concerns one call; any other
            // error, including the one after stop() shuts the socket down, ends the loop.
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        std::lock_guard<std::mutex> lock(mutex_);
        // Tested under the same lock stop() uses to shut connections down. A connection accepted
        // during a stop is thus either in clients_ in time for that or closed here; otherwise its
        // thread could block in a read and hold up the join.
        if (stopping_) {
            ::close(fd);
            return;
        }
        auto client = std::make_shared<Client>(fd);
        clients_.push_back(client);
        // The lambda's own copy of the pointer keeps the Client alive for the whole of serve(),
        // even after it has left clients_.
        servers_.emplace_back([this, client] { serve(client); });
    }
}

namespace {
// send may take only part of the bytes, so this goes on from where it stopped. MSG_NOSIGNAL turns
// a write to a closed connection into an error, where SIGPIPE would end the process.
bool sendAll(int fd, const QByteArray& bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent, static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += n;
    }
    return true;
}
} // namespace

// Holds the lock for the whole message, so a reply and a push can't mix their bytes. Code that
// already holds the client's mutex has to call the free sendAll instead, or it would lock itself
// out.
bool QuoteSocket::Client::send(const QByteArray& bytes)
{
    std::lock_guard<std::mutex> lock(mutex);
    return sendAll(fd, bytes);
}

// The market list goes out unasked before the first request is read. After that, each round reads
// one type byte and answer() reads the fields that follow it; a failed read, a failed send or an
// unknown type ends the connection.
void QuoteSocket::serve(const std::shared_ptr<Client>& client)
{
    Reader in(client->fd);
    if (client->send(marketList())) {
        quint8 type = 0;
        while (!stopping_ && in.u8(type)) {
            if (!answer(*client, type, in)) break;
        }
    }
    // Closing and leaving clients_ happen under one lock, so stop(), which takes the same lock,
    // doesn't shut down a descriptor number that was closed and perhaps given out again.
    std::lock_guard<std::mutex> lock(mutex_);
    ::shutdown(client->fd, SHUT_RDWR);
    ::close(client->fd);
    clients_.erase(std::remove(clients_.begin(), clients_.end(), client), clients_.end());
}

// Requests carry no total length, so each case must read its fields completely and in order, even
// those it doesn't use; a skipped one would be taken for the next type byte. The && chains stop at
// the first failed read, and false ends the connection.
bool QuoteSocket::answer(Client& client, quint8 type, Reader& in)
{
    const int fd = client.fd;
    // Answers go through the client's lock: pushes write to the same connection.
    const auto sendAll = [&client](int, const QByteArray& bytes) { return client.send(bytes); };
    // The commodity a chart page shows is the one it asked about last.
    const auto askedAbout = [&client](const QString& m, const QString& c) {
        std::lock_guard<std::mutex> lock(client.mutex);
        client.market = m;
        client.code = c;
        return true;
    };
    QString market, code, text;
    qint32 a = 0, b = 0, c = 0, d = 0, e = 0;
    qint64 l1 = 0, l2 = 0;
    quint8 x = 0, y = 0;
    switch (type) {
    case 0: return sendAll(fd, QByteArray(1, '\0'));
    case 3: return in.str(market) && in.str(code) && in.big(a) && in.big(b) && sendAll(fd, properties(market));
    case 4:
        return in.str(market) && in.str(code) && in.str(text) && askedAbout(market, code) &&
               sendAll(fd, quote(market, code));
    case 8: return in.str(market) && sendAll(fd, sections(market));
    case 9: return in.str(market) && sendAll(fd, dateTime(market));
    case 13: {
        // Page 0 turns the list push on and -100 turns it off; other pages leave it as it is. The
        // own-commodity push instead follows the page exactly: on at 7, off at anything else.
        // Nothing is sent back.
        if (!in.big(a)) return false;
        lastPage_ = static_cast<quint32>(a);
        std::lock_guard<std::mutex> lock(client.mutex);
        client.page = static_cast<quint32>(a);
        if (a == 0) client.pushList = true;
        if (a == -100) client.pushList = false;
        client.pushOwn = a == 7;
        return true;
    }
    case 19: {
        if (!in.big(a)) return false;
        QList<QPair<QString, QString>> keys;
        // A count of 0 or below reads no keys and is answered with an empty list.
        for (qint32 i = 0; i < a; ++i) {
            if (!in.str(market) || !in.str(code)) return false;
            keys.append({market, code});
        }
        {
            // The block ends before the reply because the local sendAll takes the same mutex
            // through client.send.
            std::lock_guard<std::mutex> lock(client.mutex);
            client.ownKeys = keys;
        }
        return sendAll(fd, ownCommodities(keys));
    }
    case 22: return sendAll(fd, Writer().u8(22).str(QStringLiteral("演示行情服务器")).bytes);
    case 25: return in.big(a) && sendAll(fd, breeds(a));
    case 26: {
        if (!(in.str(market) && in.big(a) && in.u8(x) && in.u8(y) && in.big(b) && in.big(c) && in.big(d) && in.big(e)))
            return false;
        {
            std::lock_guard<std::mutex> lock(client.mutex);
            client.sortMarket = market;
            client.sortTypeID = a;
            client.sortType = x;
            client.sortSequence = y;
            client.sortFirst = b;
            client.sortLast = c;
            // Notes when this list was asked for, so the next push carries the rows traded after
            // it. The reply itself uses the date and time the client sent.
            client.listDate = today();
            client.listTime = nowHhmmss();
        }
        return sendAll(fd, ranking(market, a, x, y, b, c, d, e));
    }
    case 27: return in.big(a) && in.big(b) && sendAll(fd, marketRanking(a, b));
    case 6: {
        // The second byte is the number of keys. Both closing numbers are read before the first
        // reply, and each key then gets a reply of its own; the last key stays as the commodity
        // the client watches.
        if (!in.u8(x) || !in.u8(y)) return false;
        QList<QPair<QString, QString>> keys;
        for (int i = 0; i < y; ++i) {
            if (!in.str(market) || !in.str(code)) return false;
            keys.append({market, code});
        }
        if (!in.big(a) || !in.big(b)) return false;
        for (const auto& key : keys)
            if (!askedAbout(key.first, key.second) || !sendAll(fd, minuteData(key.first, key.second))) return false;
        return true;
    }
    case 7: {
        if (!(in.str(market) && in.str(code) && in.u8(x) && in.big(l1) && in.big(l2) && in.str(text))) return false;
        askedAbout(market, code);
        // Raises pushedNum to the newest tick in this reply, so push() goes on from there. The max
        // keeps a request for an older range from lowering it: after 95, asking for 10 to 20
        // leaves 95.
        qint64 newest = 0;
        const QByteArray bytes = ticks(market, code, x, l1, l2, &newest);
        {
            std::lock_guard<std::mutex> lock(client.mutex);
            client.pushedNum = std::max(client.pushedNum, newest);
        }
        return sendAll(fd, bytes);
    }
    case 21:
        return in.str(market) && in.str(code) && in.big(a) && in.big(l1) && askedAbout(market, code) &&
               sendAll(fd, kLines(market, code, a, l1));
    // These types are taken as a bare type byte: nothing more is read and nothing is sent.
    case 12:
    case 15:
    case 16: return true;
    default: return false;   // unknown: its length is unknown too, so the connection ends
    }
}

// One thread drives three deadlines: quote pushes, list pushes and price steps. It holds mutex_
// while it waits and draws random numbers, and lets go around push(), pushLists() and step(),
// which lock it themselves.
void QuoteSocket::walk()
{
    using Clock = std::chrono::steady_clock;
    std::unique_lock<std::mutex> lock(mutex_);
    auto nextPush = Clock::now() + std::chrono::milliseconds(options_.pushMs);
    // The shown lists go out every second, apart from the random walk's pace.
    auto nextListPush = Clock::now() + std::chrono::seconds(1);
    // The upper bound is raised to the lower one if the options have them reversed, since the
    // distribution requires min <= max.
    std::uniform_int_distribution<int> pause(options_.tickMinMs, std::max(options_.tickMinMs, options_.tickMaxMs));
    auto nextStep = Clock::now() + std::chrono::milliseconds(pause(random_));
    while (!stopping_) {
        if (Clock::now() >= nextPush) {
            lock.unlock();
            push();
            lock.lock();
            // Counted from the end of the push, so after a slow one the next comes later and
            // missed ones don't pile up.
            nextPush = Clock::now() + std::chrono::milliseconds(options_.pushMs);
        }
        if (Clock::now() >= nextListPush) {
            lock.unlock();
            pushLists();
            lock.lock();
            nextListPush = Clock::now() + std::chrono::seconds(1);
        }
        // Sleeps until the nearest deadline; the predicate sends stray wake-ups back to waiting
        // and lets stop() end the wait early.
        wake_.wait_until(lock, std::min({nextStep, nextPush, nextListPush}), [this] { return stopping_.load(); });
        if (stopping_) return;
        // Woken for a push and not for a step: back to the top, where the due push is made.
        if (Clock::now() < nextStep) continue;
        lock.unlock();
        step();
        lock.lock();
        nextStep = Clock::now() + std::chrono::milliseconds(pause(random_));
    }
}

// Works on a copy of the client list, so slow connections don't keep mutex_ from the trades. For
// each client the state is copied under its lock, the reply built without it, and the lock taken
// again to send.
void QuoteSocket::pushLists()
{
    std::vector<std::shared_ptr<Client>> clients;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        clients = clients_;
    }
    for (const auto& client : clients) {
        QList<QPair<QString, QString>> own;
        {
            std::lock_guard<std::mutex> lock(client->mutex);
            if (client->pushOwn) own = client->ownKeys;
        }
        if (!own.isEmpty()) {
            const QByteArray bytes = ownCommodities(own);
            std::lock_guard<std::mutex> lock(client->mutex);
            sendAll(client->fd, bytes);
        }
        // Only holds a copy of the request, so ranking() can run after the client's lock is
        // released; -1 because nothing is sent through it.
        Client asked(-1);
        {
            std::lock_guard<std::mutex> lock(client->mutex);
            // Skips clients that haven't opened page 0, have left it with -100, or haven't sent a
            // list request yet.
            if (!client->pushList || client->sortMarket.isEmpty()) continue;
            asked.sortMarket = client->sortMarket;
            asked.sortTypeID = client->sortTypeID;
            asked.sortType = client->sortType;
            asked.sortSequence = client->sortSequence;
            asked.sortFirst = client->sortFirst;
            asked.sortLast = client->sortLast;
            asked.listDate = client->listDate;
            asked.listTime = client->listTime;
            // The old stamp was copied just above and selects the rows for this push; the new one
            // marks where the next push begins.
            client->listDate = today();
            client->listTime = nowHhmmss();
        }
        // Changed rows since the last list this client got (the commodities' lock is
        // never taken under a client's).
        const QByteArray bytes = ranking(asked.sortMarket, asked.sortTypeID, asked.sortType, asked.sortSequence,
                                         asked.sortFirst, asked.sortLast, asked.listDate, asked.listTime);
        std::lock_guard<std::mutex> lock(client->mutex);
        sendAll(client->fd, bytes);
    }
}

namespace {
// The day bar of what a commodity traded on day so far.
DemoBar dayBarOf(const QuoteCommodity& c, const QDate& day)
{
    DemoBar b;
    b.date = history::yyyymmdd(day);
    b.open = c.open;
    b.high = c.high;
    b.low = c.low;
    b.close = c.price;
    b.amount = c.volume;
    b.money = c.turnover;
    // The day's average price. Volume must not be 0, so newDay() and kLines() test it before they
    // ask for a bar.
    b.balance = c.turnover / static_cast<double>(c.volume);
    b.reserve = c.reserve;
    return b;
}
} // namespace

// With yesterday 4120 and step 1, the band runs from 3709 to 4531. The pull is a hundredth of the
// relative distance from yesterday's close: at 4320 it is about -0.0005, or some 2 down per trade.
// With yesterday at 0 there is neither pull nor band, and in no case does the result fall below
// one step.
double walkPrice(double price, double yesterday, double step, double shock, bool nudgeUp)
{
    // A centre's prices stay within a day's limit of 10 % around yesterday's close: the walk
    // leans back towards it and never leaves the band, as trading there would.
    const double pull = yesterday > 0 ? (yesterday - price) / yesterday * 0.01 : 0.0;
    double next = rounded(price * (1.0 + shock + pull), step);
    // Every step trades at a new price, so a watcher always sees a change.
    if (next == price) next = price + (nudgeUp ? step : -step);
    if (yesterday > 0) {
        // One step inside the limit of 10 %. A price beyond the edge is set to the edge, but if it
        // already stood there it goes one step back, so it still changes: with top 4531, a move to
        // 4533 ends at 4531 from 4525, and at 4530 from 4531.
        const double top = rounded(yesterday * 1.1, step) - step;
        const double bottom = rounded(yesterday * 0.9, step) + step;
        // Prices are whole steps: half a step apart is apart, less is the same price.
        if (next > top + step / 2) next = price > top - step / 2 ? price - step : top;
        if (next < bottom - step / 2) next = price < bottom + step / 2 ? price + step : bottom;
    }
    return next <= step ? step : next;
}

// Makes one trade and books it in the day's figures and as a tick; the caller holds mutex_ once
// the threads run. The reserve moves by -24 to 25 plus a fiftieth of its distance from 1200: from
// 1000 that adds 4, so it lands between 980 and 1029.
void QuoteSocket::trade(QuoteCommodity& c, const QDateTime& at)
{
    const int hhmmss = at.time().hour() * 10000 + at.time().minute() * 100 + at.time().second();
    std::normal_distribution<double> move(0.0, c.volatility);
    std::uniform_int_distribution<int> lot(1, 50);
    const double shock = move(random_);
    // An odd draw nudges up, an even one down; it matters only if the move rounds to the old
    // price.
    const double next = walkPrice(c.price, c.yesterday, c.step, shock, lot(random_) % 2);
    // No volume yet means the first trade of the day, which replaces the values carried over from
    // the last close.
    if (c.volume == 0) c.open = c.high = c.low = next;
    c.price = next;
    c.high = std::max(c.high, next);
    c.low = std::min(c.low, next);
    c.lastVolume = lot(random_);
    c.volume += c.lastVolume;
    c.turnover += c.lastVolume * next;
    // Open interest wanders around its usual level and never goes below a floor.
    c.reserve = std::max<qint32>(100, c.reserve + lot(random_) - 25 + (1200 - c.reserve) / 50);
    c.tickTime = hhmmss;
    DemoTick t;
    t.date = history::yyyymmdd(at.date());
    t.time = hhmmss;
    // Ticks are numbered from 1 without gaps within a trade day, since newDay() clears the list.
    // push() relies on it to ask for what follows the last number sent.
    t.num = c.ticks.size() + 1;
    t.reserve = c.reserve;
    t.buy = next - c.step;
    t.price = next;
    t.sell = next + c.step;
    t.totalAmount = c.volume;
    t.totalMoney = c.turnover;
    // The halves add up to the traded volume even when it is odd: 7 gives 3 opened and 4 closed.
    t.openAmount = c.lastVolume / 2;
    t.closeAmount = c.lastVolume - c.lastVolume / 2;
    t.balance = c.turnover / static_cast<double>(c.volume);
    c.ticks.append(t);
}

// Closes a market's day and opens the next; the caller holds mutex_. The price itself carries over
// and becomes yesterday's close.
void QuoteSocket::newDay(const QString& market, const QDate& day)
{
    for (QuoteCommodity& c : commodities_) {
        if (c.market != market) continue;
        // Comes before the reset and before tradeDays_ changes, as the bar needs the old figures
        // and the old date. A day without trades leaves no bar.
        if (c.volume > 0) c.dayHistory.append(dayBarOf(c, tradeDay(market)));
        c.yesterday = c.open = c.high = c.low = c.price;
        c.volume = 0;
        c.turnover = 0;
        c.lastVolume = 0;
        c.tickTime = 0;
        c.ticks.clear();
    }
    tradeDays_[market] = day;
}

void QuoteSocket::startTradeDay(const QDate& day)
{
    QStringList all;
    for (const QuoteMarket& m : markets_) all << m.id;
    startTradeDays(all, day);
}

// The markets move under one hold of the lock, so a reader doesn't find some on the new day and
// others on the old. The clients are told after it is released, so a slow connection doesn't block
// the quotes.
void QuoteSocket::startTradeDays(const QStringList& markets, const QDate& day)
{
    std::vector<std::shared_ptr<Client>> clients;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const QString& m : markets) newDay(m, day);
        clients = clients_;
    }
    // Yesterday's minute line, ticks and bars are void for the client now.
    for (const QString& m : markets) {
        const QByteArray clear = Writer().u8(14).str(m).bytes;
        for (const auto& c : clients) {
            c->send(clear);
            std::lock_guard<std::mutex> lock(c->mutex);
            // Tick numbers start at 1 again. With the old number kept, say 400, push() would hold
            // back the new day's first 400 ticks.
            c->pushedNum = 0;
        }
    }
}

void QuoteSocket::step()
{
    const QDateTime now = options_.now();
    // Each market's day ends on its own: one with a night session past midnight later.
    std::map<QDate, QStringList> ended;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const QuoteMarket& m : markets_) {
            const QDate day = tradeDayOf(m, now);
            if (day != tradeDay(m.id)) ended[day] << m.id;
        }
    }
    // Runs between the two locked parts, since startTradeDays() takes mutex_ itself. Turning the
    // day before trading puts this step's trades into the new day.
    for (const auto& [day, markets] : ended) startTradeDays(markets, day);
    const int hhmm = now.time().hour() * 100 + now.time().minute();
    std::lock_guard<std::mutex> lock(mutex_);
    for (QuoteCommodity& c : commodities_) {
        // One draw in ten lets a commodity of the long list trade.
        const QuoteMarket* market = marketOf(c.market);
        // The long list trades now and then, so its rows change a few at a time.
        if (c.bulk && std::uniform_int_distribution<int>(0, 9)(random_) != 0) continue;
        if (market && (options_.tradeAllHours || inSession(*market, hhmm))) trade(c, now);
    }
}

// Sends a chart page the current quote and the ticks it hasn't had yet.
void QuoteSocket::push()
{
    std::vector<std::shared_ptr<Client>> clients;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        clients = clients_;
    }
    for (const auto& client : clients) {
        QString market, code;
        qint64 after = 0;
        {
            std::lock_guard<std::mutex> lock(client->mutex);
            // Only a chart page (minute line, K-line, ticks) watches one commodity.
            if (client->page != 1 && client->page != 2 && client->page != 4) continue;
            market = client->market;
            code = client->code;
            after = client->pushedNum;
        }
        // The client opened a chart page but hasn't asked about a commodity yet.
        if (code.isEmpty()) continue;
        // Starts at the last number sent, so it stays there if there are no new ticks. A start of
        // after + 1 with end -1 asks ticks() for everything newer; with nothing sent yet that is
        // the whole day from tick 1.
        qint64 newest = after;
        const QByteArray bytes = quote(market, code) + ticks(market, code, 1, after + 1, -1, &newest);
        std::lock_guard<std::mutex> lock(client->mutex);
        client->pushedNum = std::max(client->pushedNum, newest);
        if (!sendAll(client->fd, bytes)) continue;
    }
}

QByteArray QuoteSocket::marketList() const
{
    Writer w;
    w.u8(1).i32(static_cast<qint32>(markets_.size()));
    for (const QuoteMarket& m : markets_) {
        const auto n = std::count_if(commodities_.begin(), commodities_.end(), [&](const QuoteCommodity& c) { return c.market == m.id; });
        w.str(m.id).str(m.name).i32(m.type).i32(static_cast<qint32>(n));
    }
    w.i32(60);
    return w.bytes;
}

// An unknown market gives a complete reply with no commodities.
QByteArray QuoteSocket::properties(const QString& market) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    QList<const QuoteCommodity*> list;
    for (const QuoteCommodity& c : commodities_)
        if (c.market == market) list.append(&c);
    Writer w;
    w.u8(3).i32(today()).i32(nowHhmmss()).i32(static_cast<qint32>(list.size()));
    const auto found = std::find_if(markets_.begin(), markets_.end(), [&](const QuoteMarket& m) { return m.id == market; });
    const qint32 sectionCount = found == markets_.end() ? 0 : static_cast<qint32>(found->sections.size());
    for (const QuoteCommodity* c : list) {
        w.str(c->code).str(c->market).f32(1.0).str(c->name).i32(c->status).str(QString()).str(QString());
        w.i32(0);   // no pinyin
        w.i32(sectionCount);
        // Numbers from 1 up, the same order numbers sections() gives the market's sections.
        for (qint32 i = 1; i <= sectionCount; ++i) w.i32(i);
        w.f32(c->step);
    }
    return w.bytes;
}

QByteArray QuoteSocket::quote(const QString& market, const QString& code) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto c = std::find_if(commodities_.begin(), commodities_.end(),
                                [&](const QuoteCommodity& x) { return x.market == market && x.code == code; });
    Writer w;
    w.u8(4).str(market).str(code);
    if (c == commodities_.end()) {
        // Unknown: an empty quote, so the stream stays whole.
        w.i32(today()).i32(nowHhmmss());
        // The same fields in the same order as for a known commodity; the last number is the count
        // of price levels, 0 here, so no levels follow.
        for (int i = 0; i < 5; ++i) w.f32(0);
        w.i64(0).f64(0).i32(0).f32(0).f32(0).f32(0).i32(0).f32(0).i32(0).i32(0).i32(0).i32(0).str(QString());
        return w.bytes;
    }
    // Before the first trade of the day there is no volume to divide by, so the price stands in
    // for the average.
    const double average = c->volume ? c->turnover / static_cast<double>(c->volume) : c->price;
    // A tickTime of 0 means no trade yet today; the current time is sent then.
    w.i32(today()).i32(c->tickTime ? c->tickTime : nowHhmmss());
    w.f32(c->yesterday).f32(c->open).f32(c->high).f32(c->low).f32(c->price);
    w.i64(c->volume).f64(c->turnover).i32(c->lastVolume).f32(0.5).f32(1.0).f32(average).i32(c->reserve);
    // The difference from 1000 is the change since the reserve the constructor sets. The two
    // halves add up to the volume, odd ones too.
    w.f32(c->yesterday).i32(c->reserve - 1000).i32(static_cast<qint32>(c->volume / 2)).i32(static_cast<qint32>(c->volume - c->volume / 2));
    // Five levels made up around the price: at 4120 with step 1, level 2 buys 20 at 4118 and sells
    // 16 at 4122.
    w.i32(5);
    for (int level = 1; level <= 5; ++level)
        w.f32(c->price - level * c->step).i32(10 * level).f32(c->price + level * c->step).i32(8 * level);
    w.str(QString());
    return w.bytes;
}

QByteArray QuoteSocket::sections(const QString& market) const
{
    const auto found = std::find_if(markets_.begin(), markets_.end(), [&](const QuoteMarket& m) { return m.id == market; });
    Writer w;
    w.u8(8).str(market);
    // An unknown market gets a count of 0, so the reply still reads as complete.
    if (found == markets_.end()) return w.i32(0).bytes;
    // Sections of the market's trade day: one past midnight ends the calendar day after.
    const QDate day = tradeDay(market);
    // Both dates come from the trade day, not the calendar. For trade day 5, the section 2100 to
    // 230 begins on the 5th and ends on the 6th, also when asked at 01:00 on the 6th.
    const int date = history::yyyymmdd(day);
    const int nextDate = history::yyyymmdd(day.addDays(1));
    w.i32(static_cast<qint32>(found->sections.size()));
    int order = 1;
    for (const QuoteSection& s : found->sections)
        w.i32(order++).i32(date).i32(s.begin).i32(s.end < s.begin ? nextDate : date).i32(s.end).i32(date).i32(1);
    return w.bytes;
}

QByteArray QuoteSocket::dateTime(const QString& market) const
{
    return Writer().u8(9).str(market).i32(today()).i32(nowHhmmss()).bytes;
}

namespace {
// A row of the own-commodity list (int volumes) or of a ranking (long volumes).
void row(Writer& w, const QuoteCommodity& c, bool wide)
{
    // Narrows or widens the volume fields that differ between the two lists; the day's total
    // volume is 64-bit in both.
    auto amount = [&](qint64 v) {
        if (wide) w.i64(v);
        else w.i32(static_cast<qint32>(v));
    };
    w.str(c.market).str(c.code).f32(c.yesterday).f32(c.yesterday).f32(c.open).f32(c.high).f32(c.low).f32(c.price);
    w.i64(c.volume).f64(c.turnover);
    amount(c.lastVolume);
    w.f32(0.5).f32(1.0).f32(c.volume ? c.turnover / static_cast<double>(c.volume) : c.price);
    amount(c.reserve);
    amount(10);
    amount(8);
    w.f32(c.price - c.step).f32(c.price + c.step).str(QString());
}
} // namespace

// Ranks the whole market first, then cuts out the places asked for, then drops rows that haven't
// traded since the given stamp. A row's place therefore doesn't depend on the stamp. The pointers
// reach into commodities_, so the lock is held to the end.
QByteArray QuoteSocket::ranking(const QString& market, qint32 typeID, quint8 sortType, quint8 sequence, qint32 first,
                                qint32 last, qint32 date, qint32 time) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    QList<const QuoteCommodity*> list;
    for (const QuoteCommodity& c : commodities_)
        if (c.market == market) list.append(&c);
    // The value a sort type ranks by (the row's columns); 10 keeps the market's order.
    const auto key = [sortType](const QuoteCommodity& c) -> double {
        const double change = c.price - c.yesterday;
        switch (sortType) {
        case 1: return c.price;
        case 2: return change;
        case 3: return c.yesterday > 0 ? change / c.yesterday : 0;
        case 6: return c.turnover;
        case 9: return static_cast<double>(c.volume);
        case 11: return c.reserve > 0 ? static_cast<double>(c.volume) / c.reserve : 0;
        default: return 0;   // 0 (code), 5 and 7 (constant in the demo), 10: by code
        }
    };
    // A nonzero sequence sorts downwards, 0 upwards, and equal values go by code in the same
    // direction. For type 10 the keys are all 0 and the comparison says false, so the stable sort
    // keeps the market's order.
    std::stable_sort(list.begin(), list.end(), [&](const QuoteCommodity* a, const QuoteCommodity* b) {
        const double ka = key(*a), kb = key(*b);
        if (ka != kb) return sequence ? ka > kb : ka < kb;
        if (sortType == 10) return false;
        return sequence ? a->code > b->code : a->code < b->code;
    });
    // Places count from 1 and include both ends; a first below 1 becomes 1 and a last past the end
    // is cut to the list's size.
    const qint32 from = std::max(1, first);
    const qint32 to = std::min<qint32>(last, static_cast<qint32>(list.size()));
    // A request that echoes an earlier reply's stamp gets the rows that traded since.
    const bool changedOnly = date != 0 || time != 0;
    // A stamp of another day can't be compared with today's tick times, so the rows are then sent
    // in full.
    const bool sameDay = date == today();
    QList<const QuoteCommodity*> rows;
    for (qint32 i = from; i <= to; ++i) {
        const QuoteCommodity* c = list.at(i - 1);
        if (!changedOnly || !sameDay || c->tickTime > time) rows.append(c);
    }
    Writer w;
    // For an empty range the end is written as one below its begin: places 21 to 40 of a list of 3
    // are reported as 21 to 20, with no rows.
    w.u8(26).str(market).i32(typeID).u8(0).u8(sortType).u8(sequence).i32(from).i32(std::max(from - 1, to));
    w.i32(static_cast<qint32>(list.size())).i32(static_cast<qint32>(rows.size()));
    // The totals cover the whole market, not just the rows sent.
    double money = 0;
    qint64 volume = 0;
    for (const QuoteCommodity* c : list) {
        money += c->turnover;
        volume += c->volume;
    }
    for (const QuoteCommodity* c : rows) row(w, *c, true);
    w.f64(money).i64(volume).i64(0).i32(today()).i32(nowHhmmss());
    return w.bytes;
}

// Rows come in the order of the keys: a key given twice gives two rows, and an unknown one is left
// out, so the count written is of rows, not keys.
QByteArray QuoteSocket::ownCommodities(const QList<QPair<QString, QString>>& keys) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    QList<const QuoteCommodity*> list;
    for (const auto& key : keys)
        for (const QuoteCommodity& c : commodities_)
            if (c.market == key.first && c.code == key.second) list.append(&c);
    Writer w;
    w.u8(19).i32(static_cast<qint32>(list.size()));
    for (const QuoteCommodity* c : list) row(w, *c, false);
    return w.bytes;
}

QByteArray QuoteSocket::marketRanking(qint32 tradeMode, qint32 count) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    QList<const QuoteCommodity*> list;
    for (const QuoteCommodity& c : commodities_)
        for (const QuoteMarket& m : markets_)
            if (m.id == c.market && m.tradeMode == QString::number(tradeMode)) list.append(&c);
    // Sorted by price relative to yesterday's close, the largest rise first, so cheap and dear
    // commodities compare evenly.
    std::sort(list.begin(), list.end(),
              [](const QuoteCommodity* a, const QuoteCommodity* b) { return a->price / a->yesterday > b->price / b->yesterday; });
    // A negative count means no limit.
    if (count >= 0 && list.size() > count) list = list.mid(0, count);
    Writer w;
    w.u8(27).i32(tradeMode).i32(count).i32(static_cast<qint32>(list.size()));
    // The change is sent in percent: 4326 after a close of 4120 is a ratio of 1.05, so 5.
    for (const QuoteCommodity* c : list)
        w.str(c->market).str(c->code).str(c->name).f32(c->price).u8(c->price >= c->yesterday ? 1 : 0)
            .f32((c->price / c->yesterday - 1.0) * 100.0);
    return w.bytes;
}

// The nodes are sent as JSON text inside the binary reply, a flat list whose ids count from 1 over
// the markets of this trade mode. Without a match it is an empty array.
QByteArray QuoteSocket::breeds(qint32 tradeType) const
{
    QJsonArray nodes;
    int id = 1;
    for (const QuoteMarket& m : markets_) {
        if (m.tradeMode != QString::number(tradeType)) continue;
        nodes.append(QJsonObject{{QStringLiteral("id"), id++},
                                 {QStringLiteral("parentNodeID"), 0},
                                 {QStringLiteral("code"), m.id},
                                 {QStringLiteral("name"), m.name},
                                 {QStringLiteral("nodeType"), 1},
                                 {QStringLiteral("type"), tradeType},
                                 {QStringLiteral("childNode"), QJsonArray()}});
    }
    return Writer().u8(25).i32(tradeType).str(QString::fromUtf8(QJsonDocument(nodes).toJson(QJsonDocument::Compact))).bytes;
}

namespace {
// The minute a time closes into, hhmmss: the seconds dropped and a minute added.
int closingMinute(int hhmmss)
{
    // 93015 becomes 93100. 95930 first gives 96000, whose 60 minutes are carried into the hour:
    // 100000. 235930 gives 240000, which is midnight, so 0. A time on the full minute moves on as
    // well: 93000 becomes 93100.
    int r = hhmmss / 100 * 100 + 100;
    if (r / 100 % 100 == 60) r = r / 10000 * 10000 + 10000;
    return r % 240000 == 0 ? 0 : r;
}

void bar(Writer& w, const DemoBar& b)
{
    // The wire order is high, low, open, close, unlike the order in which dayBarOf() fills them.
    w.i64(b.date).f32(b.high).f32(b.low).f32(b.open).f32(b.close).i64(b.amount).f64(b.money).f32(b.balance).i64(b.reserve);
}
} // namespace

// Ticks are stored in the order of their trades, so those of one minute lie together and comparing
// with the last point is enough. The last tick of a minute gives its price and running totals;
// minutes without a trade get no point.
QByteArray QuoteSocket::minuteData(const QString& market, const QString& code) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const QuoteCommodity* c = find(market, code);
    struct Point {
        qint32 date, time;
        const DemoTick* last;
    };
    QList<Point> points;
    if (c) {
        for (const DemoTick& t : c->ticks) {
            const int minute = closingMinute(t.time);
            // A closing minute of 0 belongs to the next calendar day: a tick at 23:59:30 on the
            // 5th is put at 0 on the 6th.
            const qint32 date = minute == 0 ? history::yyyymmdd(QDate::fromString(QString::number(t.date), QStringLiteral("yyyyMMdd")).addDays(1)) : t.date;
            if (!points.isEmpty() && points.last().time == minute && points.last().date == date) points.last().last = &t;
            else points.append({date, minute, &t});
        }
    }
    Writer w;
    w.u8(6).str(market).str(code).i32(static_cast<qint32>(points.size()));
    for (const Point& p : points)
        w.i32(p.date).i32(p.time).f32(p.last->price).i64(p.last->totalAmount).f32(p.last->balance).i32(p.last->reserve);
    return w.bytes;
}

// The signs of start and end choose the range. Start 90 with end -1 gives tick 90 and later; start
// -1 with end 50 gives the newest 50, which of 95 ticks are 46 to 95; two numbers from 0 up give
// that range with both ends. An unknown commodity gives an empty list.
QByteArray QuoteSocket::ticks(const QString& market, const QString& code, quint8 join, qint64 start, qint64 end,
                              qint64* newest) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const QuoteCommodity* c = find(market, code);
    QList<DemoTick> chosen;
    if (c) {
        const QList<DemoTick>& all = c->ticks;
        if (start >= 0 && end < 0) {
            // Everything from a number on: the newer ticks.
            for (const DemoTick& t : all)
                if (t.num >= start) chosen.append(t);
        } else if (start < 0) {
            // The newest end ticks (50 when the count is not said).
            chosen = all.mid(std::max<qsizetype>(0, all.size() - (end >= 0 ? end : 50)));
        } else {
            for (const DemoTick& t : all)
                if (t.num >= start && t.num <= end) chosen.append(t);
        }
    }
    Writer w;
    w.u8(7).str(market).str(code).u8(join == 1 ? 1 : 0).i64(start).i64(end).i32(static_cast<qint32>(chosen.size()));
    for (const DemoTick& t : chosen) {
        w.i32(t.date).i32(t.time).i64(t.num).i32(t.reserve).f32(t.buy).f32(t.price).f32(t.sell).i64(t.totalAmount);
        w.f64(t.totalMoney).i32(t.openAmount).i32(t.closeAmount).f32(t.balance).str(QString());
        // Only raises the caller's number, so one passed in with a value keeps it when no tick is
        // chosen. Callers without interest in it pass null.
        if (newest) *newest = std::max(*newest, t.num);
    }
    w.str(QString());
    return w.bytes;
}

// Kind 0 is day bars, 2 months, 5 five minutes; another kind gives no bars. Where older bars are
// in files, the reply also carries the number of those files, which historyFile() serves.
QByteArray QuoteSocket::kLines(const QString& market, const QString& code, qint32 kind, qint64 startTime) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const QuoteCommodity* c = find(market, code);
    const QuoteMarket* m = marketOf(market);
    QList<DemoBar> bars;
    qint16 newestFile = 0;
    if (c && m) {
        QList<DemoBar> todayBars;
        // Today's bar is built from the running figures, and only once there is volume, as its
        // average divides by it.
        if (c->volume > 0) todayBars.append(dayBarOf(*c, tradeDay(market)));
        switch (kind) {
        case 0: {
            // The newest day bars go through the socket and the older ones into files. The split
            // must be the one historyFile() uses, or bars would be missing or come twice where the
            // two meet.
            const history::FileSplit split{history::kSocketDayBars, history::kDayBarsPerFile};
            bars = split.socketPart(c->dayHistory) + todayBars;
            newestFile = static_cast<qint16>(split.count(c->dayHistory.size()));
            break;
        }
        case 2: bars = history::monthBars(c->dayHistory + todayBars); break;
        case 5: {
            // The socket sends the current trade day's bars, built from its ticks; the earlier
            // ones come from the files alone, hence the socket share of 0.
            bars = history::fiveMinuteBarsOf(c->ticks, *m, tradeDay(market));
            newestFile = static_cast<qint16>(history::FileSplit{0, history::kFiveMinuteBarsPerFile}.count(c->fiveHistory.size()));
            break;
        }
        default: break;
        }
    }
    // Applies to the socket's bars alone; the number of files was taken before. A start of 0 or
    // below keeps everything.
    if (startTime > 0) bars.removeIf([&](const DemoBar& b) { return b.date < startTime; });
    Writer w;
    w.u8(21).str(market).str(code).i16(newestFile).i32(kind).i32(static_cast<qint32>(bars.size()));
    for (const DemoBar& b : bars) bar(w, b);
    return w.bytes;
}

// Returns copies, so the caller can read them after the lock is released while the walker goes on
// trading.
QList<QuoteCommodity> QuoteSocket::commoditiesOf(const QString& market) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    QList<QuoteCommodity> out;
    for (const QuoteCommodity& c : commodities_)
        if (c.market == market) out.append(c);
    return out;
}

// Empty bytes stand for an unknown commodity, an unknown kind or a file without bars, so the
// caller needs a single test.
QByteArray QuoteSocket::historyFile(const QString& market, const QString& code, const QString& kind, int n) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const QuoteCommodity* c = find(market, code);
    if (!c) return {};
    QList<DemoBar> bars;
    if (kind == QLatin1String("day")) {
        // The socket's newest day bars are the history's last ones.
        bars = history::FileSplit{history::kSocketDayBars, history::kDayBarsPerFile}.file(c->dayHistory, n);
    } else if (kind == QLatin1String("5min")) {
        bars = history::FileSplit{0, history::kFiveMinuteBarsPerFile}.file(c->fiveHistory, n);
    }
    if (bars.isEmpty()) return {};
    // Both headers a server may write: even files gzip, odd ones zlib.
    return history::fileBytes(bars, n % 2 == 0);
}

} // namespace demo
