/*
 * Keeps the state the quotation screens and worker threads share: the server address, the one
 * socket, the threads themselves and the tables of markets, properties and commodity data.
 * initDataWithIP sets the address, initializeData stops what ran before and builds fresh threads
 * and empty tables, startThread sets the threads going and stopEverything ends them. createSocket
 * and closeSocketIf replace the connection under a back-off delay. Table records are constant once
 * stored: a change copies the record, edits the copy and puts it in the old one's place, so a
 * reader can go on using the record it holds.
 */
#include "Quotation/Quotation_MemoryData.h"

#include "HttpTrade/HttpTrade.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "Quotation/Thread/Quotation_HttpThread.h"
#include "Quotation/Thread/Quotation_ServiceThreads.h"

#include "platform/BlockingTransfer.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Settings.h"
#include "platform/SharedInstance.h"
#include "platform/ui/NetworkMonitor.h"

#include <QStringList>

#include <algorithm>
#include <thread>
#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace qorv {

namespace {
SharedInstance<Quotation_MemoryData>& shared()
{
    static SharedInstance<Quotation_MemoryData> instance;
    return instance;
}

// The soft bound, applied when a record is looked up. Storing a record applies the hard one,
// kMaxHeldCommodities.
constexpr int kMaxCachedCommodities = 50;

// Splits the time because tv_usec has to stay below a million: 1500 ms become 1 s and 500000
// microseconds.
timeval timevalOf(int ms)
{
    timeval tv{};
    tv.tv_sec = ms / 1000;
    tv.tv_usec = (ms % 1000) * 1000;
    return tv;
}

// One address: a non-blocking connect bounded by the connect time-out, then a blocking
// socket whose receives and sends give up after the receive time-out.
std::shared_ptr<SocketHandle> connectAddress(const addrinfo& ai, int port, int connectMs, int receiveMs)
{
    const int fd = ::socket(ai.ai_family, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0) return nullptr;
    // From here on the handle holds the descriptor, and the failure returns below only have to
    // drop the handle.
    auto handle = std::make_shared<SocketHandle>(fd);
    sockaddr_storage address{};
    // A local copy, because the list is constant and the port may have to be filled in. The length
    // is cut to the size of the storage.
    std::memcpy(&address, ai.ai_addr, std::min<size_t>(ai.ai_addrlen, sizeof(address)));
    if (ai.ai_family == AF_INET6) {
        auto* six = reinterpret_cast<sockaddr_in6*>(&address);
        // A port that the look-up already filled in is kept.
        if (six->sin6_port == 0) six->sin6_port = htons(static_cast<uint16_t>(port));
    }
    // The original flags are remembered so that the blocking mode can be restored once the
    // connection stands.
    const int flags = ::fcntl(fd, F_GETFL, 0);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&address), ai.ai_addrlen);
    if (rc != 0) {
        // For a non-blocking socket this error only says that the connect is under way; any other
        // one is final.
        if (errno != EINPROGRESS) return nullptr;
        pollfd p{fd, POLLOUT, 0};
        do {
            // A signal may interrupt the wait, which then starts again with the full connectMs.
            rc = ::poll(&p, 1, connectMs);
        } while (rc < 0 && errno == EINTR);
        // Zero is the time-out, a negative value an error of poll itself.
        if (rc <= 0) return nullptr;
        int error = 0;
        socklen_t len = sizeof(error);
        // A refused connection makes the socket writable too, so poll alone does not prove
        // success; SO_ERROR holds the outcome of the connect.
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) != 0 || error != 0) return nullptr;
    }
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    const timeval tv = timevalOf(receiveMs);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
    // A peer that stops reading must not hold the sender (and whoever queues) for ever.
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv));
    return handle;
}
} // namespace

namespace {
// Deletes a stopped thread. A thread cannot be joined or deleted by itself: when the one
// letting go is the thread itself (its step held the last reference to the memory data),
// a helper thread waits for its loop to return, then deletes it.
template <class T>
void releaseThread(std::unique_ptr<T>& thread)
{
    if (!thread) return;
    // A QThread must not be destroyed while it runs. stopEverything has already waited for the
    // others, so they can be deleted here at once.
    if (QThread::currentThread() != thread.get()) {
        thread.reset();
        return;
    }
    std::thread([own = std::shared_ptr<T>(std::move(thread))] { own->wait(); }).detach();
}
} // namespace

Quotation_MemoryData::Quotation_MemoryData() = default;

Quotation_MemoryData::~Quotation_MemoryData()
{
    // After dispose this is a second pass: the thread pointers are empty by then and are skipped.
    stopEverything();
}

std::shared_ptr<Quotation_MemoryData> Quotation_MemoryData::getInstance()
{
    return shared().get();
}

void Quotation_MemoryData::dispose()
{
    // Threads are stopped while the instance is still the shared one: a step in progress
    // that asks for it must not make a new one.
    if (auto m = shared().existing()) m->stopEverything();
    shared().dispose();
}

std::shared_ptr<HttpTrade> Quotation_MemoryData::httpTrade()
{
    // The lock covers both the check and the creation, so two threads asking at once get the same
    // object. commentUrl is read only when the object is made; changing it later has no effect on
    // it.
    QMutexLocker lock(&httpTradeMutex_);
    if (!httpTrade_) httpTrade_ = std::make_shared<HttpTrade>(commentUrl);
    return httpTrade_;
}

QString Quotation_MemoryData::userID() const
{
    // The text is copied out under the lock, since setUserID may run on another thread meanwhile.
    QMutexLocker lock(&userMutex_);
    return userID_;
}

void Quotation_MemoryData::setUserID(const QString& userID)
{
    QMutexLocker lock(&userMutex_);
    userID_ = userID;
}

// ---- address ---------------------------------------------------------------------------

void Quotation_MemoryData::initDataWithIP(const QString& ip, qint64 port, qint64 httpPort)
{
    // All checks come before the first assignment, so a refused address leaves the one in use
    // untouched. Only a null text is refused here; an empty one passes.
    if (ip.isNull()) throw IllegalArgumentException(QStringLiteral("ip地址为空"));
    // Checked on the whole value: a narrowed value would let -4294967295 through as port 1.
    if (port < 1 || port > 65535) throw IllegalArgumentException(QStringLiteral("端口不合法"));
    // The history port may be left 0 (no history files); anything else must be a port.
    if (httpPort < 0 || httpPort > 65535) throw IllegalArgumentException(QStringLiteral("http端口不合法"));
    // The default is stored, not just used, so later calls find it set.
    if (httpType.isEmpty()) httpType = QStringLiteral("https");
    QMutexLocker lock(&addressMutex_);
    socketIP_ = ip;
    socketPort_ = static_cast<int>(port);
    // Built for port 0 too, where it ends in ":0".
    httpURLPath_ = QStringLiteral("%1://%2:%3").arg(httpType, ip).arg(httpPort);
}

QString Quotation_MemoryData::socketIP() const
{
    QMutexLocker lock(&addressMutex_);
    return socketIP_;
}

int Quotation_MemoryData::socketPort() const
{
    QMutexLocker lock(&addressMutex_);
    return socketPort_;
}

QString Quotation_MemoryData::httpURLPath() const
{
    QMutexLocker lock(&addressMutex_);
    return httpURLPath_;
}

// ---- start and stop --------------------------------------------------------------------

void Quotation_MemoryData::initializeData()
{
    // The old threads hold a reference to this object and use its tables, so they have to end
    // before either is replaced.
    stopEverything();
    // stopEverything has just set it, and while it is set createSocket refuses to connect.
    stopping_ = false;
    askforDataTimeSpace = static_cast<qint64>(Quotation_NSUserDefaultsTools::askforDataTimeSpace());
    rhColor_.set(std::make_shared<const Quotation_RHColor>(Quotation_NSUserDefaultsTools::style()));
    minlineInterval = 60;
    const std::shared_ptr<Clock> clock = Clock::current();
    // The threads and this object share one clock, so their times can be compared. Before this
    // point nowMs falls back on the current clock.
    clock_ = clock;
    dateThread_ = std::make_unique<Quotation_GetDateAndCodeTableThread>(*this, clock);
    heartThread_ = std::make_unique<Quotation_HeartThread>(*this, clock);
    receiveThread_ = std::make_unique<Quotation_ReceiveThread>(*this, clock);
    sendThread_ = std::make_unique<Quotation_SendThread>(*this, clock);
    httpThread_ = std::make_unique<Quotation_HttpThread>(*this, clock);
    // Nothing from an earlier run is carried over; only the user's own commodities are read back
    // from the settings.
    marketDataTable_.set({});
    commodityPropertyTable_.set({});
    commodityDataTable_.set({});
    for (Quotation_TradeType type : Quotation_NSUserDefaultsTools::kTradeTypes)
        setMyCommodityArray(type, Quotation_NSUserDefaultsTools::myCommodity(type));
    pageInfo_.set({});
    // After a change of network the old connection may be dead without any error, so it is dropped
    // and the next createSocket makes a new one. The lambda holds a bare this, which is why the
    // connection is kept and is cut first in stopEverything.
    networkObserver_ = QObject::connect(&NetworkMonitor::instance(), &NetworkMonitor::statusChanged,
                                        [this](NetworkMonitor::Status) { closeSoket(); });
}

void Quotation_MemoryData::startThread()
{
    // Does nothing before initializeData has made the threads, and nothing on a second call.
    if (threadsStarted_ || !sendThread_) return;
    threadsStarted_ = true;
    sendThread_->start();
    receiveThread_->start();
    httpThread_->start();
    dateThread_->start();
    heartThread_->start();
}

void Quotation_MemoryData::stopEverything()
{
    QObject::disconnect(networkObserver_);
    // Set before the socket is closed: a createSocket that is in the middle of connecting sees it
    // afterwards and drops its new socket instead of storing it.
    stopping_ = true;
    PollingThread* threads[] = {heartThread_.get(), receiveThread_.get(), sendThread_.get(), dateThread_.get(),
                                httpThread_.get()};
    // All are told first and waited for later, so they wind down side by side and the waits do not
    // add up.
    for (PollingThread* t : threads)
        if (t) t->pleaseStop();
    // After the threads are told to stop, so no one connects again behind the close; the
    // close wakes a receive blocked on the socket.
    closeSoket();
    // These two may be waiting for work, and must wake up to notice that they are to stop.
    if (sendThread_) sendThread_->wake();
    if (httpThread_) httpThread_->wake();
    for (PollingThread* t : threads)
        if (t) t->stopAndWait();   // returns at once for the calling thread itself
    // Deleted only after the waits, since the step of one thread may still reach another, as
    // askForData reaches sendThread_.
    releaseThread(heartThread_);
    releaseThread(receiveThread_);
    releaseThread(sendThread_);
    releaseThread(dateThread_);
    releaseThread(httpThread_);
    threadsStarted_ = false;
}

// ---- connection ------------------------------------------------------------------------

std::shared_ptr<SocketHandle> Quotation_MemoryData::currentSocket() const
{
    QMutexLocker lock(&socketMutex_);
    return socket_;
}

std::shared_ptr<SocketHandle> Quotation_MemoryData::createSocket()
{
    // The first look takes only the short socket lock, so callers with a live connection never
    // queue behind someone who is connecting.
    if (auto s = currentSocket()) return s;
    QMutexLocker connecting(&connectMutex_);
    // Asked again, because another thread may have connected while this one waited for
    // connectMutex_.
    if (auto s = currentSocket()) return s;
    if (stopping_) return nullptr;
    const QString host = socketIP();
    // No address has been set yet.
    if (host.isNull()) return nullptr;
    // The back-off delay is still running. The caller gets null at once instead of a wait, and can
    // ask msUntilNextConnect how long is left.
    if (msUntilNextConnect() > 0) return nullptr;
    // Runs without socketMutex_, which would otherwise hold up currentSocket and closeSoket for
    // the whole connect time-out.
    std::shared_ptr<SocketHandle> s = connectTo(host, socketPort());
    if (stopping_) return nullptr;
    const qint64 now = nowMs();
    QMutexLocker lock(&socketMutex_);
    if (!s) {
        // A failure at 10000 with a delay of 2000 allows no new attempt before 12000.
        nextConnectAtMs_ = now + backoff_.nextDelayMs();
        return nullptr;
    }
    socket_ = s;
    // closeSocketIf later works out from this how long the connection lasted.
    connectedAtMs_ = now;
    return s;
}

qint64 Quotation_MemoryData::connectedAtMs() const
{
    QMutexLocker lock(&socketMutex_);
    // Zero stands for not connected, whatever time the last connection left behind.
    return socket_ ? connectedAtMs_ : 0;
}

qint64 Quotation_MemoryData::msUntilNextConnect() const
{
    const qint64 now = nowMs();
    QMutexLocker lock(&socketMutex_);
    // Zero means that an attempt may be made now.
    return qMax<qint64>(0, nextConnectAtMs_ - now);
}

qint64 Quotation_MemoryData::nowMs() const
{
    // Steady time, so that setting the system clock neither shortens nor stretches a delay.
    return (clock_ ? clock_ : Clock::current())->steadyMs();
}

std::shared_ptr<SocketHandle> Quotation_MemoryData::connectTo(const QString& host, int port)
{
    // The name look-up and the connect block up to the connect time-out.
    assertMayBlockOnNetwork("Quotation_MemoryData::connectTo");
    addrinfo hints{};
    // Takes IPv4 and IPv6 addresses alike; connectFirst tries them in the order of the list.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* list = nullptr;
    if (::getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints, &list) != 0)
        return nullptr;
    // connectAddress copies the address it uses, so the list can be freed as soon as this returns.
    std::shared_ptr<SocketHandle> socket = connectFirst(list, port);
    ::freeaddrinfo(list);
    return socket;
}

std::shared_ptr<SocketHandle> Quotation_MemoryData::connectFirst(const addrinfo* list, int port)
{
    // Writing to a connection the peer closed must fail, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    const int connectMs = Settings::integer(QLatin1String(QuotationSettingKeys::kConnectTimeoutMs), 5000);
    const int receiveMs = Settings::integer(QLatin1String(QuotationSettingKeys::kReceiveTimeoutMs), 11000);
    std::shared_ptr<SocketHandle> socket;
    // Stops at the first address that answers. Each silent one may cost the full connect time-out,
    // so three of them at 5000 ms delay the result by up to 15 seconds.
    for (const addrinfo* ai = list; ai && !socket; ai = ai->ai_next) {
        if (ai->ai_family != AF_INET && ai->ai_family != AF_INET6) continue;
        socket = connectAddress(*ai, port, connectMs, receiveMs);
    }
    return socket;
}

void Quotation_MemoryData::closeSoket()
{
    // Null stands for whichever socket is in use.
    closeSocketIf(nullptr);
}

void Quotation_MemoryData::closeSocketIf(const std::shared_ptr<SocketHandle>& expected)
{
    std::shared_ptr<SocketHandle> old;
    {
        QMutexLocker lock(&socketMutex_);
        // A thread that met an error on its socket passes that socket as expected. If it has been
        // replaced in the meantime, the new connection is left alone.
        if (!socket_ || (expected && socket_ != expected)) return;
        old.swap(socket_);
        isConnectSuccessful = false;
        const qint64 now = nowMs();
        // The length of the connection is reported before the next delay is asked for, so that the
        // back-off can take it into account.
        backoff_.connectionEnded(now - connectedAtMs_);
        nextConnectAtMs_ = now + backoff_.nextDelayMs();
    }
    // Outside the lock, so other threads can use the socket functions while the old connection is
    // being shut. The swap made sure that just one caller gets here with this socket.
    old->invalidate();
}

void Quotation_MemoryData::askForData(std::shared_ptr<const Quotation_RequestVO> request) const
{
    // Before initializeData and after a stop there is no send thread, and the request is dropped
    // without notice.
    if (sendThread_) sendThread_->askForData(std::move(request));
}

// ---- user settings ---------------------------------------------------------------------

QList<Quotation_MyCommodityQuote> Quotation_MemoryData::myCommodityArray(Quotation_TradeType type) const
{
    QMutexLocker lock(&myCommodityMutex_);
    // The enum's value is the index, here as in the market lists.
    return myCommodity_[static_cast<int>(type)];
}

void Quotation_MemoryData::setMyCommodityArray(Quotation_TradeType type, const QList<Quotation_MyCommodityQuote>& list)
{
    QMutexLocker lock(&myCommodityMutex_);
    myCommodity_[static_cast<int>(type)] = list;
}

// ---- markets ---------------------------------------------------------------------------

QStringList Quotation_MemoryData::marketList(Quotation_TradeType type) const
{
    return marketLists_[static_cast<int>(type)].get();
}

void Quotation_MemoryData::setMarketList(Quotation_TradeType type, QStringList list)
{
    marketLists_[static_cast<int>(type)].set(std::move(list));
}

// Adds to all and lists without clearing them. lists needs its three places, one for each trade
// type.
void Quotation_MemoryData::readMarketCodes(const QString& hqi, QSet<QString>& all, QStringList lists[3])
{
    for (const QString& entry : hqi.split(QLatin1Char(';'))) {
        const QStringList parts = entry.split(QLatin1Char('|'));
        // Entries that are not exactly a kind and a market are passed over, among them the empty
        // one after a closing ";".
        if (parts.size() != 2) continue;
        const QString& market = parts.at(1);
        // Done before the kind is looked at: "7|71" puts 71 into all but into no list.
        all.insert(market);
        switch (parts.at(0).toInt()) { // not a reply figure: market kind code
        case 1: lists[static_cast<int>(Quotation_TradeType::Issue)].append(market); break;
        case 3: lists[static_cast<int>(Quotation_TradeType::Quote)].append(market); break;
        case 4: lists[static_cast<int>(Quotation_TradeType::Timebargain)].append(market); break;
        default: break;
        }
    }
}

void Quotation_MemoryData::setCurMarketID(const QString& marketID)
{
    // Choosing the current market again sends nothing; applyCurMarketID does the work without this
    // test.
    if (marketID.isEmpty() || marketID == curMarketID()) return;
    applyCurMarketID(marketID);
}

// Asks only for what the market still lacks of trade sections, commodity properties and date and
// time. A market that is not in the table lacks all three, so three requests go out.
void Quotation_MemoryData::applyCurMarketID(const QString& marketID)
{
    if (marketID.isEmpty()) return;
    curMarketID_.set(marketID);
    const auto market = marketData(marketID);
    if (!market || !market->hasTradeSections()) {
        auto sections = std::make_shared<Quotation_TradeSectionRequestVO>();
        sections->marketID = marketID;
        askForData(sections);
    }
    if (!market || market->preGetCommodityPropertyDate < 1) {
        auto properties = std::make_shared<Quotation_CommodityPropertyRequestVO>();
        properties->marketID = marketID;
        askForData(properties);
    }
    // Leaves the method when the date is known, so a further request that does not depend on the
    // date has to stand above this line.
    if (market && market->date > 0) return;
    auto dateTime = std::make_shared<Quotation_DateTimeRequestVO>();
    dateTime->marketID = marketID;
    askForData(dateTime);
}

// ---- tables ----------------------------------------------------------------------------

std::shared_ptr<const Quotation_MarketData> Quotation_MemoryData::marketData(const QString& marketID) const
{
    // Gives null for an unknown market. The pointer may be kept for as long as needed, since a
    // stored record is not edited in place.
    return marketDataTable_.with([&](const auto& table) { return table.value(marketID); });
}

bool Quotation_MemoryData::marketDataTableIsEmpty() const
{
    return marketDataTable_.with([](const auto& table) { return table.isEmpty(); });
}

QStringList Quotation_MemoryData::marketDataIDs() const
{
    return marketDataTable_.with([](const auto& table) { return QStringList(table.keys()); });
}

std::shared_ptr<const Quotation_MarketData> Quotation_MemoryData::updateMarketData(
    const QString& marketID, const std::function<void(Quotation_MarketData&)>& f)
{
    // Reading the old record, editing the copy and storing it are one change of the table, so two
    // updates cannot undo each other. f runs inside that change and should touch only the record
    // it is given.
    return marketDataTable_.change([&](auto& table) {
        const auto old = table.value(marketID);
        auto copy = old ? std::make_shared<Quotation_MarketData>(*old) : std::make_shared<Quotation_MarketData>();
        // A new record gets its ID here, so that key and record agree before f sees it.
        if (!old) copy->marketID = marketID;
        f(*copy);
        std::shared_ptr<const Quotation_MarketData> stored = copy;
        table.insert(marketID, stored);
        return stored;
    });
}

std::shared_ptr<const Quotation_MarketData> Quotation_MemoryData::updateKnownMarketData(
    const QString& marketID, const std::function<void(Quotation_MarketData&)>& f)
{
    return marketDataTable_.change([&](auto& table) -> std::shared_ptr<const Quotation_MarketData> {
        const auto old = table.value(marketID);
        // An unknown market stays unknown and f is not called, so a late reply cannot bring back a
        // market that retainMarkets has removed.
        if (!old) return nullptr;
        auto copy = std::make_shared<Quotation_MarketData>(*old);
        f(*copy);
        table.insert(marketID, copy);
        return copy;
    });
}

void Quotation_MemoryData::retainMarkets(const QSet<QString>& marketIDs)
{
    // The markets go first: from then on storeCommodityProperties ignores answers for those that
    // were removed. An empty set clears all three tables.
    marketDataTable_.change(
        [&](auto& table) { table.removeIf([&](const auto& entry) { return !marketIDs.contains(entry.key()); }); });
    commodityPropertyTable_.change([&](auto& table) {
        table.removeIf([&](const auto& entry) { return !marketIDs.contains(entry.key().marketID); });
    });
    commodityDataTable_.change([&](auto& table) {
        table.removeIf([&](const auto& entry) { return !marketIDs.contains(entry.key().marketID); });
    });
}

void Quotation_MemoryData::updateAllMarketData(const std::function<void(Quotation_MarketData&)>& f)
{
    marketDataTable_.change([&](auto& table) {
        for (auto it = table.begin(); it != table.end(); ++it) {
            // Each record is copied before the edit, since readers may still hold the old one.
            // Only values are replaced, so the iterator stays valid.
            auto copy = std::make_shared<Quotation_MarketData>(*it.value());
            f(*copy);
            it.value() = copy;
        }
    });
}

std::shared_ptr<const Quotation_CommodityProperty>
Quotation_MemoryData::commodityProperty(const Quotation_CommodityInfo& key) const
{
    return commodityPropertyTable_.with([&](const auto& table) { return table.value(key); });
}

bool Quotation_MemoryData::isUnquoted(const Quotation_CommodityInfo& key) const
{
    if (commodityProperty(key)) return false;
    const auto market = marketData(key.marketID);
    // A missing property tells something only after the market's properties have come in. Until
    // then, and for an unknown market, the answer is false.
    return market && market->preGetCommodityPropertyDate >= 1;
}

QList<std::shared_ptr<const Quotation_CommodityProperty>> Quotation_MemoryData::commodityProperties() const
{
    return commodityPropertyTable_.with([](const auto& table) { return table.values(); });
}

int Quotation_MemoryData::storeCommodityProperties(const QList<Quotation_CommodityProperty>& properties)
{
    // Each market's share of the answer, in answer order; markets the list did not name
    // are left out.
    QHash<QString, QList<const Quotation_CommodityProperty*>> byMarket;
    QHash<QString, int> announced;
    for (const Quotation_CommodityProperty& p : properties) {
        // Each market's announced number is looked up once and before the property table is
        // changed. -1 marks an unknown market; both it and 0 keep the market's commodities out.
        if (!announced.contains(p.marketID)) {
            const auto market = marketData(p.marketID);
            announced.insert(p.marketID, market ? std::max(0, market->commodityNum) : -1);
        }
        // Pointers into the caller's list, which outlives this call, so nothing is copied until a
        // property is stored.
        if (announced.value(p.marketID) > 0) byMarket[p.marketID].append(&p);
    }
    int stored = 0;
    commodityPropertyTable_.change([&](auto& table) {
        for (auto it = byMarket.cbegin(); it != byMarket.cend(); ++it) {
            const QString& market = it.key();
            const int limit = announced.value(market);
            // Commodities of the answer, once each, the later of two alike winning.
            QHash<QString, const Quotation_CommodityProperty*> answer;
            QStringList order;
            for (const Quotation_CommodityProperty* p : it.value()) {
                // The place comes from the first appearance and the content from the last: A, B
                // and a second A give the order A, B with the second A's values.
                if (!answer.contains(p->commodityID)) order.append(p->commodityID);
                answer.insert(p->commodityID, p);
            }
            // With 40 announced and 45 different commodities in the answer, the market is emptied
            // and the first 40 are stored. With fewer than 40 the answer counts as a part and is
            // added to what is held.
            if (order.size() >= limit) {
                // The whole market: what it held before goes.
                table.removeIf([&](const auto& entry) { return entry.key().marketID == market; });
                order.resize(limit);
            }
            // Counted after the removal above, so it is 0 for a whole answer. A partial one with
            // 38 of 40 held can add two new commodities.
            qsizetype held = 0;
            for (auto e = table.cbegin(); e != table.cend(); ++e)
                if (e.key().marketID == market) ++held;
            for (const QString& commodity : std::as_const(order)) {
                const Quotation_CommodityInfo key(market, commodity);
                const bool known = table.contains(key);
                // A commodity already held is always replaced, as that does not make the table
                // grow. A new one needs room both in its market and in the table as a whole.
                if (!known && (held >= limit || table.size() >= kMaxCommodityProperties)) continue;
                table.insert(key, std::make_shared<const Quotation_CommodityProperty>(*answer.value(commodity)));
                if (!known) ++held;
                // Replacements count too, so the result is the number of properties taken from the
                // answer and not the growth of the table.
                ++stored;
            }
        }
    });
    return stored;
}

void Quotation_MemoryData::setCommodityProperty(const Quotation_CommodityInfo& key,
                                                std::shared_ptr<const Quotation_CommodityProperty> property)
{
    commodityPropertyTable_.change([&](auto& table) {
        // A null property removes the entry, so the table holds no null pointers from here.
        if (property) table.insert(key, std::move(property));
        else table.remove(key);
    });
}

std::shared_ptr<const Quotation_CommodityData>
Quotation_MemoryData::getCommodityDataWithCommodityInfo(const Quotation_CommodityInfo& key)
{
    const QDateTime now = clock_ ? clock_->now() : Clock::current()->now();
    return commodityDataTable_.change([&](auto& table) {
        // At most one record goes per look-up: with 51 held the oldest leaves and 50 remain.
        if (table.size() > kMaxCachedCommodities) {
            auto oldest = table.end();
            for (auto it = table.begin(); it != table.end(); ++it) {
                const QDateTime& stamp = it.value()->lastUpdateTime;
                // Records without a valid time, or with one that is not before now, are not
                // candidates here; makeRoomForOneMore does not spare them.
                if (!stamp.isValid() || !(stamp < now)) continue;
                if (oldest == table.end() || stamp < oldest.value()->lastUpdateTime) oldest = it;
            }
            // Only the table lets go: a screen still holding the record keeps it.
            if (oldest != table.end()) table.erase(oldest);
        }
        return table.value(key);
    });
}

namespace {
// Makes room for one more record: with the table full, the record stored into longest ago
// goes (whatever its time: a record from the future must not make the table grow).
template <class Table>
void makeRoomForOneMore(Table& table, const Quotation_CommodityInfo& key, int bound)
{
    // Storing under a key that is already there replaces its record and needs no room.
    if (table.size() < bound || table.contains(key)) return;
    auto oldest = table.begin();
    for (auto it = table.begin(); it != table.end(); ++it)
        if (it.value()->lastUpdateTime < oldest.value()->lastUpdateTime) oldest = it;
    if (oldest != table.end()) table.erase(oldest);
}
} // namespace

void Quotation_MemoryData::storeCommodityData(Quotation_CommodityData data)
{
    // The time of storing replaces any the caller has set, because the choice of the record to
    // drop rests on it.
    data.lastUpdateTime = clock_ ? clock_->now() : Clock::current()->now();
    // Copied out before data is moved from on the next line.
    const Quotation_CommodityInfo key = data.commodityInfo;
    auto stored = std::make_shared<const Quotation_CommodityData>(std::move(data));
    commodityDataTable_.change([&](auto& table) {
        makeRoomForOneMore(table, key, kMaxHeldCommodities);
        table.insert(key, stored);
    });
}

std::shared_ptr<const Quotation_CommodityData> Quotation_MemoryData::updateCommodityData(
    const Quotation_CommodityInfo& key, const std::function<void(Quotation_CommodityData&)>& f, bool create)
{
    // Keeps other callers of this method out from the reading of the record to its storing, so no
    // update is lost between the two. f runs outside the table's change, so readers are not held
    // up by it, but it must not call this method itself.
    QMutexLocker writer(&commodityWriteMutex_);
    const auto held = commodityDataTable_.with([&](const auto& table) { return table.value(key); });
    // Without create an unknown commodity is left alone and f is not called.
    if (!held && !create) return nullptr;
    Quotation_CommodityData data = held ? *held : Quotation_CommodityData{};
    // Needed for a new record, whose key is still blank.
    data.commodityInfo = key;
    f(data);
    data.lastUpdateTime = clock_ ? clock_->now() : Clock::current()->now();
    auto stored = std::make_shared<const Quotation_CommodityData>(std::move(data));
    commodityDataTable_.change([&](auto& table) {
        makeRoomForOneMore(table, key, kMaxHeldCommodities);
        table.insert(key, stored);
    });
    return stored;
}

void Quotation_MemoryData::removeCommodityDataOfMarket(const QString& marketID)
{
    commodityDataTable_.change([&](auto& table) {
        // Only the quotes go; the market's own record and its commodity properties stay.
        table.removeIf([&](const auto& entry) { return entry.key().marketID == marketID; });
    });
}

int Quotation_MemoryData::commodityDataCount() const
{
    return commodityDataTable_.with([](const auto& table) { return static_cast<int>(table.size()); });
}

} // namespace qorv
