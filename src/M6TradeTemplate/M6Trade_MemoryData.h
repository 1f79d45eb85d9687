#pragma once
// The session of one M6 trade module: the logged-on trader and the transports, the
// commodity lists of the session start, the trade day, the day's deal and order caches
// with their buffer files, recently chosen commodities and the system-time thread.
//
// Tables that screens read are snapshots of the module's SessionStore: the session start
// and the trade-day restart replace them whole, so a screen never sees a list change under
// it, and whatever a writer of an ended session publishes late is dropped.
//
// Sessions:
// - set-up (the entry): initializeData() begins a new session (every table dropped, the
//   re-logon mark cleared, a new, not yet started system-time thread), setSession()
//   installs the trader and transports, initData() runs the session start.
// - a new trade day: the system-time thread posts the module's trade-day notification;
//   recvBcast() drops the day's caches and code tables and runs the session start again,
//   keeping trader, transports and commodity lists.
// - dispose() (logout, re-logon code): the caches are written, the thread stopped, and the
//   store ends; a trade-day notification after that restarts nothing. The module's next
//   forProfile() makes a fresh memory.
#include "HttpTrade/HttpTrade.h"
#include "M6TradeTemplate/M6TradeProfile.h"
#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"
#include "TradeKit/DayBuffer.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/SessionRestart.h"
#include "TradeKit/SessionStore.h"
#include "TradeKit/StampedList.h"
#include "platform/DispatchQueue.h"
#include "platform/NotificationCenter.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QMutex>
#include <QWaitCondition>
#include <QStringList>
#include <atomic>
#include <memory>

namespace qorv {

class ProtocolTradeManagerCommunicate;
class M6Trade_SystemTimeThread;

// Who trades, and through which transports.
struct M6TradeSession {
    QString marketID, marketName, traderID, traderName, sessionID;
    // Sent with every system-time request; nothing sets it, so the element goes out empty.
    QString logonEnryption;
    ProtocolTradeManagerCommunicate* tradeManagerCommunicate = nullptr;
    std::shared_ptr<HttpTrade> httpTrade;
    std::shared_ptr<HttpTrade> settlementHttpTrade;
};

// The server's day as the last system-time reply gave it.
struct M6TradeDay {
    QString curTradeDay;   // TD
    QString nowDateStr;    // CUD
};

class M6Trade_MemoryData : public SessionStore, public std::enable_shared_from_this<M6Trade_MemoryData> {
public:
    using CommodityRows = RowTable<M6Trade_CommodityInfoResponseRecVO>;
    using CommodityLookup = QHash<QString, std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO>>;
    // Deals and orders are kept as the module's own row classes, read by element name.
    using Rows = RowTable<Record>;
    // The name a commodity list gives a commodity; null when the list has no row of it.
    // Screens and query rows name commodities by it.
    static QString listedName(const CommodityRows& commodities, const QString& commodityID);

    inline static const StoreKey<M6TradeSession> kSession{"session"};
    inline static const StoreKey<M6TradeDay> kTradeDay{"tradeDay"};
    inline static const StoreKey<CommodityRows> kCommodityInfoArray{"commodityInfoArray"};
    inline static const StoreKey<CommodityRows> kCanSettlementcommodityArray{"canSettlementcommodityArray"};
    // Every commodity of the last commodity reply by ID, the ones the list leaves out too.
    inline static const StoreKey<CommodityLookup> kCommodityInfoDic{"commodityInfoDic"};
    inline static const StoreKey<QStringList> kDirectFirmBreedArray{"directFirmBreedArray"};
    inline static const StoreKey<Rows> kDealDetailsArray{"dealDetailsArray"};
    inline static const StoreKey<Rows> kOrderArray{"orderArray"};
    inline static const StoreKey<CommodityRows> kCommodityHistoryArray{"commodityHistoryArray"};

    // Buffer archives: keys of the files' counts and rows.
    static const DayBufferKeys& dealBufferKeys();
    static const DayBufferKeys& orderBufferKeys();
    static const DayBufferKeys& historyKeys();
    // Caches of this many rows or fewer are not written: they are simply queried again.
    static constexpr int kSmallestSavedCache = 6;
    // How long dispose() waits for a restore still reading before it gives up saving. A
    // restore that has not begun reading (its queue busy with another module's) is given up
    // at once: dispose never waits for work queued ahead of it.
    static constexpr int kRestoreWaitMs = 5000;
    // The day-buffer reads of every M6 module's session start: files only, one at a time,
    // never behind a transfer.
    static DispatchQueue& dayBufferQueue();

    explicit M6Trade_MemoryData(M6TradeProfile profile);
    ~M6Trade_MemoryData() override;

    // The module's memory (made by the profile's makeMemory when it has none).
    static std::shared_ptr<M6Trade_MemoryData> forProfile(const M6TradeProfile& profile);
    // The module's memory if it has one.
    static std::shared_ptr<M6Trade_MemoryData> existingFor(const M6TradeProfile& profile);

    const M6TradeProfile& m6Profile() const { return m6Profile_; }

    // ---- set-up and session start (the caller's thread; they wait for the server)
    void initializeData();
    // Trader fields, callback object and transports of the set-up.
    void setSession(M6TradeSession session);
    // Raises IllegalArgumentException (missing trader or session, transport failure of
    // the system-time or direct-firm request); the steps after the failing one do not run.
    void initData();
    // The trade-day change (on the thread that posted it). A reload that fails is logged
    // and retried at the next poll of the system-time thread, which keeps running.
    void recvBcast();
    // The system-time thread's poll: runs the reload again when the last one failed.
    bool retryReloadIfPending();
    // The commodity start alone (the profile's reload notification, on the posting thread).
    void reloadCommodities();

    // The whole day's orders, asked now and taken into the order cache (GUI thread). After
    // an order or withdrawal whose answer was lost the trader is told the order list is
    // being refreshed: it is asked at once, whichever of the module's pages is open, so the
    // withdraw page and the order query show the outcome from the cache when opened.
    void queryOrders();

    // ---- caches (any thread)
    void cacheDealDetailsArray(const Rows& deals, int queryFlag);
    void cacheOrderArray(const Rows& orders);
    bool saveData();
    bool saveCommodityHistoryArray();
    // Ends the session: saves, stops the system-time thread, ends the store.
    void dispose() override;

    // ---- reading
    std::shared_ptr<const M6TradeSession> session() const { return snapshot(kSession); }
    std::shared_ptr<const M6TradeDay> tradeDay() const { return snapshot(kTradeDay); }
    std::shared_ptr<HttpTrade> httpTrade() const { return session()->httpTrade; }
    std::shared_ptr<HttpTrade> settlementHttpTrade() const { return session()->settlementHttpTrade; }
    QString traderID() const { return session()->traderID; }
    QString sessionID() const { return session()->sessionID; }
    QString curTradeDay() const { return tradeDay()->curTradeDay; }

    // Written by the system-time thread.
    void setTradeDay(const M6TradeDay& day, Epoch epoch);

    QString commodityID() const;
    void setCommodityID(const QString& commodityID);
    // The orders' stamp as the running session holds it (0: none).
    qint64 orderLastUpdateTime() const { return orderList.stamp(); }
    void setOrderLastUpdateTime(qint64 time) { orderList.hold(time, epoch()); }

    // The trader's orders (by update stamp) and deals (in pages from the newest cached
    // number), each belonging to the session whose answer it holds (StampedList): the first
    // ask of a session and the trader's refresh ask the whole list, and the answer replaces
    // the cached rows (rows restored from the day's files, or kept from a centre that has
    // restarted since, go).
    StampedList orderList{StampedList::Kind::Stamped, QStringLiteral("orderArray")};
    StampedList dealList{StampedList::Kind::Paged, QStringLiteral("dealDetailsArray")};
    // An answer to ask taken into the orders (merged by number) or, with the deal list, the
    // deals (a page, queryFlag the reply's direction), by the lists' rule. The asker asks
    // again on AskAgain.
    StampedList::Take takeAnswer(StampedList& list, const StampedList::Ask& ask, const QString& replied,
                                 const Rows& rows, int queryFlag = 1);

    // The once-per-session re-logon mark ("isLoginAlertDisplayed").
    ReLogonLatch& reLogonLatch() { return reLogon_; }
    bool isLoginAlertDisplayed() const { return reLogon_.isRaised(); }

    // The session start reads the day's deal and order buffers on a worker and publishes
    // each cache whole (with the order stamp kept in the order buffer); this waits until
    // that read is over (true), or timeoutMs (false).
    bool waitForRestore(int timeoutMs = 30000) const;

    // Where the buffers go: <temporary>/buffer, and the history in the documents folder.
    QString bufferDirectory() const;
    QString documentsDirectory() const;
    // The files of the running session, composed by the session start (empty before it).
    QString dealBufferPath() const;
    QString orderBufferPath() const;
    QString historyPath() const;

    // The system-time thread of the session (null before the set-up and after dispose).
    std::shared_ptr<M6Trade_SystemTimeThread> systemTimeThread() const;

protected:
    // The session start's three requests.
    void querySystemTime(Epoch epoch);
    void queryCommodityInfo(Epoch epoch);
    void queryDirectFirmCommodities(Epoch epoch);

private:
    // The worker's read of the day's buffers: begin() as it starts (false once given up),
    // finish() once it has published or given up.
    class RestoreJob {
    public:
        enum class Outcome { Read, GivenUp, StillReading };
        bool begin()
        {
            QMutexLocker lock(&mutex_);
            begun_ = !givenUp_;
            return begun_;
        }
        void finish()
        {
            QMutexLocker lock(&mutex_);
            done_ = true;
            finished_.wakeAll();
        }
        bool wait(int timeoutMs)
        {
            QMutexLocker lock(&mutex_);
            QDeadlineTimer deadline(timeoutMs);
            while (!done_)
                if (!finished_.wait(&mutex_, deadline)) return done_;
            return true;
        }
        // A read not yet begun never begins; one under way is waited for up to timeoutMs.
        Outcome giveUpOrWait(int timeoutMs)
        {
            QMutexLocker lock(&mutex_);
            if (!begun_ && !done_) {
                givenUp_ = true;
                return Outcome::GivenUp;
            }
            QDeadlineTimer deadline(timeoutMs);
            while (!done_)
                if (!finished_.wait(&mutex_, deadline)) break;
            return done_ ? (givenUp_ ? Outcome::GivenUp : Outcome::Read) : Outcome::StillReading;
        }

    private:
        QMutex mutex_;
        QWaitCondition finished_;
        bool begun_ = false, givenUp_ = false, done_ = false;
    };

    void composeFileNames(const QString& tradeDay);
    DayBufferKeys orderBufferKeysWithStamp() const;
    void restoreBuffers(Epoch epoch);
    void publishRestored(Epoch epoch, DayBufferContents deals, DayBufferContents orders);
    void restoreHistory(Epoch epoch);
    void replaceSystemTimeThread(bool start, bool delayFirstPoll = false);
    void stopSystemTimeThread();
    const FieldTable* rowClass(const char* role) const;

    const M6TradeProfile m6Profile_;
    ReLogonLatch reLogon_;
    PendingReload reloadPending_;

    mutable QMutex mutex_;   // guards the fields below
    QString commodityID_;
    QString bufferDirectory_;
    QString documentsDirectory_;
    QString dealBufferPath_, orderBufferPath_, historyPath_;
    std::shared_ptr<M6Trade_SystemTimeThread> systemTimeThread_;
    bool pollerClosed_ = false;   // set by dispose(): no poller is installed after it
    std::shared_ptr<RestoreJob> restoreJob_;
    NotificationCenter::ObserverId tradeDayObserver_ = 0;
    NotificationCenter::ObserverId commodityReloadObserver_ = 0;
    NotificationCenter::ObserverId lostOrderObserver_ = 0;
};

} // namespace qorv
