/*
 * Holds trade management's shared state in one replaceable store: trader records, passwords,
 * platform transports and two polling threads. The accessors take mutex_ for one call at a time,
 * so a read followed by a write is two steps, while the update functions run a whole change under
 * one lock. Writes to the logged-on or current trader end in publishCurrentLogon(), which keeps
 * the process-wide TraderLogon in step. A thread asked to stop moves from its slot to stopped_ and
 * is joined later. The start values, such as the market list and the URLs, are read without
 * mutex_.
 */
#include "YR_TradeManager/TradeManager_MemoryData.h"

#include "HttpTrade/HttpTrade.h"
#include "YR_TradeManager/TradeManager_WriteToFile.h"
#include "YR_TradeManager/Utils/TradeManager_BindingCipher.h"
#include "platform/DispatchQueue.h"
#include "platform/PollingThread.h"
#include "platform/SharedInstance.h"
#include "FrameworkInterface/HandOffRecords.h"
#include "FrameworkInterface/TraderLogon.h"

#include <QFileInfo>
#include <QMutexLocker>

namespace qorv {

namespace {
SharedInstance<TradeManager_MemoryData>& shared()
{
    static SharedInstance<TradeManager_MemoryData> instance;
    return instance;
}

// The thread makers live outside the store, so they outlast dispose(): a fresh store starts its
// threads with the makers set before it existed.
struct Factories {
    QMutex mutex;
    TradeManager_MemoryData::ThreadFactory sessionCheck, messages;
};
Factories& factories()
{
    static Factories f;
    return f;
}
} // namespace

TradeManager_MemoryData::TradeManager_MemoryData() = default;

TradeManager_MemoryData::~TradeManager_MemoryData()
{
    // Nobody can reach a dropped store; whatever threads it still holds end with it.
    stopThreads();
    // Has to follow stopThreads(), which fills the list that this call empties and waits for.
    joinStoppedThreads();
}

std::shared_ptr<TradeManager_MemoryData> TradeManager_MemoryData::getInstance()
{
    return shared().get();
}

// A worker may still hold the old store through its shared pointer. Because the store is dropped
// before TraderLogon is cleared, a write such a worker begins later no longer publishes its
// trader.
void TradeManager_MemoryData::dispose()
{
    shared().dispose();
    // The store of the logged-on traders has gone: nobody is current or logged on.
    TraderLogon::setCurrent({});
    TraderLogon::setLoggedOn({});
}

std::shared_ptr<MarketVO> TradeManager_MemoryData::marketWithID(const QString& marketID) const
{
    std::shared_ptr<MarketVO> found;
    // There is no break on a match, so a later entry wins: with the IDs 5, 7, 5 a search for 5
    // returns the third record. Null entries are skipped.
    for (const auto& m : allMarketInfoArray)
        if (m && m->marketID == marketID) found = m;
    return found;
}

bool TradeManager_MemoryData::isM6Market(const QString& marketID) const
{
    auto market = marketWithID(marketID);
    // An unknown market gives false, just like a known one whose flag is anything but a capital
    // "Y".
    return market && market->isM6 == QLatin1String("Y");
}

// Takes mutex_ itself, so callers must not hold it. The kept transport is a member passed by
// reference, which is how a newly made one stays for the next call.
std::shared_ptr<HttpTrade> TradeManager_MemoryData::platformTrade(const QString& url, std::shared_ptr<HTTPCommunicate>& kept)
{
    if (url.isEmpty()) return nullptr;
    QMutexLocker lock(&mutex_);
    if (!kept || kept->getCommunicateURL() != url) kept = std::make_shared<HTTPCommunicate>(url);
    return std::make_shared<HttpTrade>(kept);
}

std::shared_ptr<HttpTrade> TradeManager_MemoryData::quilvr_httpTrade()
{
    {
        // The inner scope releases mutex_ before platformTrade() locks it again; QMutex is not
        // recursive and would deadlock. A dispatcher set through setQuilvrHttpTrade() is returned
        // whatever the URL is, even an empty one.
        QMutexLocker lock(&mutex_);
        if (quilvrHttpTrade_) return quilvrHttpTrade_;
    }
    return platformTrade(quilvr_tradewebURL, quilvrCommunicate_);
}

std::shared_ptr<HttpTrade> TradeManager_MemoryData::httpTrade()
{
    return platformTrade(quilvrh_tradewebURL, communicate_);
}

// Passing nullptr goes back to dispatchers built from the URL.
void TradeManager_MemoryData::setQuilvrHttpTrade(std::shared_ptr<HttpTrade> trade)
{
    QMutexLocker lock(&mutex_);
    quilvrHttpTrade_ = std::move(trade);
}

QMap<QString, std::shared_ptr<TradeManager_CurrentTraderInfoVO>> TradeManager_MemoryData::logonTradersWithServerDic() const
{
    QMutexLocker lock(&mutex_);
    QMap<QString, std::shared_ptr<TradeManager_CurrentTraderInfoVO>> copy;
    // The records are copied along with the map, so a caller can change what it gets without
    // touching the store. Such changes come back only through setLogonTrader() or
    // updateLogonTrader().
    for (auto it = logonTraders_.begin(); it != logonTraders_.end(); ++it) copy.insert(it.key(), it.value()->mutableCopy());
    return copy;
}

std::shared_ptr<TradeManager_CurrentTraderInfoVO> TradeManager_MemoryData::logonTrader(const QString& key) const
{
    QMutexLocker lock(&mutex_);
    auto found = logonTraders_.value(key);
    return found ? found->mutableCopy() : nullptr;
}

void TradeManager_MemoryData::setLogonTrader(const TradeManager_CurrentTraderInfoVO& record)
{
    auto copy = record.mutableCopy();
    QMutexLocker lock(&mutex_);
    logonTraders_.insert(copy->getKey(), copy);
    // The record may belong to the current trader, whose published session changes with it, so
    // this runs before the lock is released.
    publishCurrentLogon();
}

// The change runs with mutex_ held, so it must not call the store's locking methods, which would
// deadlock. It must also leave the fields behind getKey() alone, as the record stays filed under
// its old key.
bool TradeManager_MemoryData::updateLogonTrader(const QString& key,
                                               const std::function<void(TradeManager_CurrentTraderInfoVO&)>& change)
{
    QMutexLocker lock(&mutex_);
    auto found = logonTraders_.value(key);
    if (!found) return false;
    change(*found);
    publishCurrentLogon();
    return true;
}

void TradeManager_MemoryData::removeAllLogonTraders()
{
    QMutexLocker lock(&mutex_);
    logonTraders_.clear();
    // currentTrader_ is left as it was; with no logged-on record to match it, publishing names
    // nobody as current.
    publishCurrentLogon();
}

void TradeManager_MemoryData::removeLogonTrader(const QString& key)
{
    QMutexLocker lock(&mutex_);
    logonTraders_.remove(key);
    publishCurrentLogon();
}

std::shared_ptr<TradeManager_CurrentTraderInfoVO> TradeManager_MemoryData::currentTraderInfo() const
{
    QMutexLocker lock(&mutex_);
    // An empty record is made here so that callers have one to read before the first logon. The
    // member is mutable to allow this in a const method.
    if (!currentTrader_) currentTrader_ = std::make_shared<TradeManager_CurrentTraderInfoVO>();
    return currentTrader_->mutableCopy();
}

void TradeManager_MemoryData::setCurrentTraderInfo(const TradeManager_CurrentTraderInfoVO& record)
{
    auto copy = record.mutableCopy();
    QMutexLocker lock(&mutex_);
    currentTrader_ = copy;
    publishCurrentLogon();
}

// As in updateLogonTrader(), the change runs under mutex_ and must not call back into the store.
// Here a missing record is created first, so the change is applied in either case.
void TradeManager_MemoryData::updateCurrentTraderInfo(const std::function<void(TradeManager_CurrentTraderInfoVO&)>& change)
{
    QMutexLocker lock(&mutex_);
    if (!currentTrader_) currentTrader_ = std::make_shared<TradeManager_CurrentTraderInfoVO>();
    change(*currentTrader_);
    publishCurrentLogon();
}

// Told inside the caller's lock, so that two writers cannot publish their states in the reverse
// order of their writes.
void TradeManager_MemoryData::publishCurrentLogon() const
{
    // A store already dropped (held on by a late worker) no longer says who is current.
    if (shared().existing().get() != this) return;
    // The current trader is logged on while his record is among the logged-on traders: a
    // record left behind by a log-off, or the cleared one, is nobody.
    const auto* current = currentTrader_.get();
    // Session and market are taken from the logged-on record, since the current one may be older.
    // If the current record has key K and session S1, and the logged-on record under K has S2,
    // then S2 is published.
    const auto logged = current && !current->traderID.isEmpty() ? logonTraders_.value(current->getKey()) : nullptr;
    if (!logged) TraderLogon::setCurrent({});
    else TraderLogon::setCurrent({current->getKey(), current->traderID, logged->sessionID, logged->marketID});
    // Every trader logged on, current or not: a request made for one who is not current
    // (his quick panel) is his.
    QList<TraderLogon> loggedOn;
    for (const auto& trader : logonTraders_)
        if (trader) loggedOn.append({trader->getKey(), trader->traderID, trader->sessionID, trader->marketID});
    TraderLogon::setLoggedOn(loggedOn);
}

// The list is a copy but its records are the stored ones. To change a record, put a changed copy
// into a new list and set that.
QList<std::shared_ptr<TradeManager_BindingTraderInfoVO>> TradeManager_MemoryData::bindingTradersArray() const
{
    QMutexLocker lock(&mutex_);
    return bindingTraders_;
}

void TradeManager_MemoryData::setBindingTradersArray(const QList<std::shared_ptr<TradeManager_BindingTraderInfoVO>>& list)
{
    QMutexLocker lock(&mutex_);
    bindingTraders_ = list;
}

QList<std::shared_ptr<TradeManager_HistoryTraderInfoVO>> TradeManager_MemoryData::historyTradersArray() const
{
    QMutexLocker lock(&mutex_);
    return historyTraders_;
}

void TradeManager_MemoryData::setHistoryTradersArray(const QList<std::shared_ptr<TradeManager_HistoryTraderInfoVO>>& list)
{
    QMutexLocker lock(&mutex_);
    historyTraders_ = list;
}

QString TradeManager_MemoryData::bindingPassword() const
{
    QMutexLocker lock(&mutex_);
    return bindingPassword_;
}

void TradeManager_MemoryData::setBindingPassword(const QString& password)
{
    {
        // The lock ends with this block, so the cipher below is called without the store's mutex
        // held.
        QMutexLocker lock(&mutex_);
        bindingPassword_ = password;
    }
    // A forgotten protection password is asked for again, and checked again in full.
    if (password.isEmpty()) TradeManager_BindingCipher::forgetPassedChecks();
}

QString TradeManager_MemoryData::webBankUrl() const
{
    QMutexLocker lock(&mutex_);
    return webBankUrl_;
}

void TradeManager_MemoryData::setWebBankUrl(const QString& url)
{
    QMutexLocker lock(&mutex_);
    webBankUrl_ = url;
}

bool TradeManager_MemoryData::isOpenBinding() const
{
    // Asks the disk on each call, so deleting the binding file closes binding at once, whatever
    // flag was stored.
    return QFileInfo::exists(TradeManager_WriteToFile::bindingFilePath(userName));
}

void TradeManager_MemoryData::setIsOpenBinding(bool open)
{
    QMutexLocker lock(&mutex_);
    isOpenBinding_ = open;
}

QStringList TradeManager_MemoryData::bankTradeModelArray() const
{
    QMutexLocker lock(&mutex_);
    return bankTradeModelArray_;
}

void TradeManager_MemoryData::setBankTradeModelArray(const QStringList& modes)
{
    QMutexLocker lock(&mutex_);
    bankTradeModelArray_ = modes;
}

std::optional<TradeVO> TradeManager_MemoryData::tradeCommodityVO() const
{
    QMutexLocker lock(&mutex_);
    return tradeCommodityVO_;
}

void TradeManager_MemoryData::setTradeCommodityVO(const std::optional<TradeVO>& trade)
{
    QMutexLocker lock(&mutex_);
    tradeCommodityVO_ = trade;
}

std::optional<TradeVO> TradeManager_MemoryData::issueCommodityVO() const
{
    QMutexLocker lock(&mutex_);
    return issueCommodityVO_;
}

void TradeManager_MemoryData::setIssueCommodityVO(const std::optional<TradeVO>& trade)
{
    QMutexLocker lock(&mutex_);
    issueCommodityVO_ = trade;
}

// Has to run before initData() or initMessageThread(), which start nothing without a factory.
// Threads already running are not affected.
void TradeManager_MemoryData::setThreadFactories(ThreadFactory sessionCheck, ThreadFactory messages)
{
    Factories& f = factories();
    QMutexLocker lock(&f.mutex);
    f.sessionCheck = std::move(sessionCheck);
    f.messages = std::move(messages);
}

namespace {
// Starts a thread in the slot unless a running one is held.
void startInto(QMutex& mutex, std::unique_ptr<PollingThread>& slot, bool sessionCheck)
{
    TradeManager_MemoryData::ThreadFactory make;
    {
        Factories& f = factories();
        QMutexLocker lock(&f.mutex);
        // The factory is copied out so that its lock is released before mutex_ is taken; the two
        // are never held together here.
        make = sessionCheck ? f.sessionCheck : f.messages;
    }
    QMutexLocker lock(&mutex);
    if (!make) return;
    // A thread that ended by itself (the session check after its trader's sessions were
    // all refused) is replaced: the next logon must be watched again.
    if (slot && !slot->isFinished()) return;
    // Making and starting happen under mutex_, so the factory must not call the store's locking
    // methods. The assignment destroys the old thread object, which the test above has shown to be
    // finished.
    slot = make();
    if (slot) slot->start();
}
} // namespace

void TradeManager_MemoryData::initData()
{
    startInto(mutex_, sessionCheck_, true);
}

void TradeManager_MemoryData::restartSessionCheck()
{
    {
        QMutexLocker lock(&mutex_);
        if (sessionCheck_) {
            sessionCheck_->pleaseStop();
            // Ownership moves to stopped_, which empties the slot for a new thread and keeps the
            // old one alive until it is joined.
            stopped_.append(std::shared_ptr<PollingThread>(sessionCheck_.release()));
        }
    }
    // Called outside the block because startInto() locks mutex_ too. If another caller started a
    // check between the two locks, that running one is kept.
    startInto(mutex_, sessionCheck_, true);
}

void TradeManager_MemoryData::initMessageThread()
{
    startInto(mutex_, messages_, false);
}

// Only asks and does not wait, so it returns promptly even when a thread is in a long sleep. Both
// are asked before either is joined, so they wind down side by side.
void TradeManager_MemoryData::stopThreads()
{
    QMutexLocker lock(&mutex_);
    for (auto* slot : {&sessionCheck_, &messages_}) {
        if (!*slot) continue;
        (*slot)->pleaseStop();
        stopped_.append(std::shared_ptr<PollingThread>(slot->release()));
    }
}

void TradeManager_MemoryData::joinStoppedThreads()
{
    QList<std::shared_ptr<PollingThread>> stopped;
    {
        QMutexLocker lock(&mutex_);
        // The list is taken out under the lock and waited on without it: a thread's last tick may
        // need mutex_ to finish, and waiting while holding it would deadlock.
        stopped.swap(stopped_);
    }
    for (auto& t : stopped) {
        if (QThread::currentThread() != t.get()) {
            t->stopAndWait();
            continue;
        }
        // The store's last holder was a tick of one of its own pollers: that poller can
        // neither wait for its own end nor be destroyed while it runs. It is handed to a
        // worker, its only owner from here, which joins it once its tick has returned.
        t->pleaseStop();
        // The move leaves a null entry in the list, so the list going out of scope does not
        // destroy the thread that is running this code.
        DispatchQueue::global().async([self = std::move(t)]() mutable { self.reset(); });
    }
}

// The pointer is not owned by the caller and is null when no thread is held. It stays valid only
// until the thread is replaced, or stopped and joined.
PollingThread* TradeManager_MemoryData::sessionCheckThread() const
{
    QMutexLocker lock(&mutex_);
    return sessionCheck_.get();
}

PollingThread* TradeManager_MemoryData::messageThread() const
{
    QMutexLocker lock(&mutex_);
    return messages_.get();
}

} // namespace qorv
