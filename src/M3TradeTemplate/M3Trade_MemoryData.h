#pragma once
// The session of one M3 trade module: the logged-on trader and the module's one transport,
// the market's commodities and the firm's breeds, the trade day, the day's caches of
// orders, condition orders, trades and delay orders with their buffer files, the delay
// quotations, the trader's recently chosen commodities, and the heartbeat.
//
// Tables that screens read are snapshots of the module's SessionStore, replaced whole, so
// a screen never sees a list change under it and a writer of an ended session is dropped.
//
// Sessions:
// - set-up (the entry): initializeData() writes the running session's caches to its own
//   files and begins a new session (every table dropped, the re-logon mark cleared, a new
//   heartbeat, not started); setSession() installs the trader; initData() runs the start:
//   commodities, breeds, the trade day, the clean-up of the module's old-day files, the
//   day's four buffers, the history, the code tables, then the heartbeat. A start that
//   fails raises M3TradeLoadFailure (with the server's code when it refused); what it
//   published before the failing step stays, the buffers are not read and the heartbeat
//   does not start. Delay quotations carry over to a new session of the same market.
// - a new trade day: the heartbeat posts the module's trade-day notification and the
//   memory restarts on that thread: the day's caches go unsaved, the start runs again
//   with a new heartbeat. A restart that fails is logged and retried at the next poll.
// - dispose() (logout, re-logon code): the caches are written, the heartbeat stopped, the
//   store ends; the module's next forProfile() makes a fresh memory.
//
// Update stamps are kept inside the buffer of the rows they belong to, and the last
// broadcast ID in a small file of the trader's own: both per module, market and trader.
#include "HttpTrade/HttpTrade.h"
#include "M3TradeTemplate/M3TradeProfile.h"
#include "M3TradeTemplate/Records/M3MarketRecords.h"
#include "TradeKit/DayBuffer.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/SessionRestart.h"
#include "TradeKit/SessionStore.h"
#include "TradeKit/StampedList.h"
#include "TradeKit/TradeHeartbeat.h"
#include "platform/Errors.h"
#include "platform/NotificationCenter.h"

#include <QMutex>
#include <QStringList>
#include <atomic>
#include <memory>
#include <optional>

namespace qorv {

class ProtocolTradeManagerCommunicate;

// Who trades, and through which transport.
struct M3TradeSession {
    QString marketID, marketName, traderID, communicateURL;
    // The session number as every request sends it (decimal text).
    QString sessionID;
    ProtocolTradeManagerCommunicate* tradeManagerCommunicate = nullptr;
    std::shared_ptr<HttpTrade> httpTrade;
};

// The server's day as the last system-time reply gave it.
struct M3TradeDay {
    QString curTradeDay;   // DAY
    QString nowDateStr;    // CU_D
};

// A session start that failed: the reason shown, and the server's code when it refused.
class M3TradeLoadFailure : public IllegalArgumentException {
public:
    explicit M3TradeLoadFailure(QString reason, std::optional<qint64> retCode = std::nullopt)
        : IllegalArgumentException(std::move(reason)), retCode_(retCode)
    {
    }
    const std::optional<qint64>& retCode() const { return retCode_; }

private:
    std::optional<qint64> retCode_;
};

class M3Trade_MemoryData : public SessionStore,
                           public HeartbeatHost,
                           public std::enable_shared_from_this<M3Trade_MemoryData> {
public:
    using CommodityRows = RowTable<M3Trade_CommodityQueryRepRecVO>;
    // Cached rows are the module's own row classes, read by element name.
    using Rows = RowTable<Record>;

    inline static const StoreKey<M3TradeSession> kSession{"session"};
    inline static const StoreKey<M3TradeDay> kTradeDay{"tradeDay"};
    inline static const StoreKey<CommodityRows> kCommodityInfoArray{"commodityInfoArray"};
    inline static const StoreKey<QStringList> kDirectFirmBreedArray{"directFirmBreedArray"};
    inline static const StoreKey<Rows> kOrderArray{"orderArray"};
    inline static const StoreKey<Rows> kConditionOrderArray{"conditionOrderArray"};
    inline static const StoreKey<Rows> kTradeArray{"tradeArray"};
    inline static const StoreKey<Rows> kDelayOrderArray{"delayOrderArray"};
    inline static const StoreKey<Rows> kDelayHQArray{"delayHQArray"};
    inline static const StoreKey<CommodityRows> kCommodityHistoryArray{"commodityHistoryArray"};

    // The four day buffers.
    enum class Buffer { Trade, Order, ConditionOrder, DelayOrder };
    static constexpr Buffer kBuffers[] = {Buffer::Trade, Buffer::Order, Buffer::ConditionOrder, Buffer::DelayOrder};
    // The kind part of the buffer's file name ("orderBuffer").
    static QString bufferKind(Buffer buffer);
    // Count and item keys; the stamp key (the module's update-time key) for the three
    // lists asked again only for changes.
    DayBufferKeys bufferKeys(Buffer buffer) const;
    static const DayBufferKeys& historyKeys();
    // Caches of fewer rows are not written: they are simply queried again.
    static constexpr int kSmallestSavedCache = 6;
    // The heartbeat polls on its first tick and every this many ticks after.
    static constexpr int kHeartbeatTicks = 30;

    explicit M3Trade_MemoryData(M3TradeProfile profile);
    ~M3Trade_MemoryData() override;

    // The module's memory, made when it has none.
    static std::shared_ptr<M3Trade_MemoryData> forProfile(const M3TradeProfile& profile);
    // The module's memory if it has one.
    static std::shared_ptr<M3Trade_MemoryData> existingFor(const M3TradeProfile& profile);

    const M3TradeProfile& m3Profile() const { return m3Profile_; }

    // ---- set-up and session start (the caller's thread; they wait for the server)
    void initializeData();
    void setSession(M3TradeSession session);
    // Raises M3TradeLoadFailure; a re-logon code of the breeds request ends the session
    // through the module's tools and the start stops there (isDisposed() tells).
    void initData();
    // The trade-day change (on the heartbeat's thread).
    void recvBcast();
    // The commodities read again (the profile's reload notification, on its poster's
    // thread); a failure is reported or logged and keeps the list.
    void reloadCommodities();
    bool retryPendingReload() override;

    // ---- caches (any thread; each a merge of a reply into the table)
    void cacheOrderArray(const Rows& orders);
    void cacheConditionOrderArray(const Rows& orders);
    void cacheDelayOrderArray(const Rows& orders);
    // flag: the trade reply's forward indicator (above 0: a newer page).
    void cacheTradeArray(const Rows& trades, int queryFlag);
    void cacheDelayHQArray(const Rows& quotations);
    // The answer to ask of one of the trader's lists, taken into its table by the lists'
    // rule (StampedList): a whole answer replaces the table, a change is merged (orders by
    // number; trades as a page, queryFlag, the reply's forward indicator, saying on which
    // side; delay quotations one row per commodity). The asker asks again on AskAgain.
    StampedList::Take takeAnswer(StampedList M3Trade_MemoryData::*list, const StampedList::Ask& ask,
                                 const QString& replied, const Rows& rows, int queryFlag = 1);
    bool saveData();
    bool saveCommodityHistoryArray();
    void dispose() override;

    // ---- reading
    std::shared_ptr<const M3TradeSession> session() const { return snapshot(kSession); }
    std::shared_ptr<const M3TradeDay> tradeDay() const { return snapshot(kTradeDay); }
    std::shared_ptr<HttpTrade> httpTrade() const { return session()->httpTrade; }
    QString traderID() const { return session()->traderID; }
    QString sessionID() const { return session()->sessionID; }
    QString marketName() const { return session()->marketName; }
    QString nowDateStr() const { return tradeDay()->nowDateStr; }

    QString commodityID() const;
    void setCommodityID(const QString& commodityID);

    // The trader's lists asked again only for changes: orders, condition orders and
    // declarations by update stamp, trades in pages from the newest cached number. Each
    // belongs to the session whose answer it holds (StampedList): the first ask of a
    // session, and the trader's refresh, ask the whole list and the answer replaces the
    // cached rows (rows restored from the day's files, or kept from a centre that has
    // restarted since, go).
    StampedList orderLastUpdateTime{StampedList::Kind::Stamped, QStringLiteral("orderArray")};
    StampedList conditionOrderLastUpdateTime{StampedList::Kind::Stamped, QStringLiteral("conditionOrderArray")};
    StampedList delayOrderLastUpdateTime{StampedList::Kind::Stamped, QStringLiteral("delayOrderArray")};
    StampedList tradePages{StampedList::Kind::Paged, QStringLiteral("tradeArray")};
    // The market's delay quotations (not the trader's), asked by update stamp. Their rows
    // carry to the next session of the same market and show until its first answer; their
    // stamp does not: it describes the centre that gave it, which may have restarted since,
    // so each session asks them whole first (and the pull asks whole), and that answer
    // replaces the rows.
    StampedList delayHQList{StampedList::Kind::Stamped, QStringLiteral("delayHQArray")};

    // The once-per-session re-logon mark.
    ReLogonLatch& latch() { return reLogon_; }

    // The heartbeat of the session (null after dispose).
    std::shared_ptr<TradeHeartbeat> heartbeat() const;

    // Where the files go: <temporary>/buffer, and the history in the documents folder;
    // a file of the running session (empty before its start composed it).
    QString bufferDirectory() const;
    QString bufferPath(Buffer buffer) const;
    QString historyPath() const;
    QString broadcastIDPath() const;

    // ---- HeartbeatHost (the heartbeat's thread)
    Session heartbeatSession() const override;
    QString lastBroadcastID() const override;
    void setLastBroadcastID(const QString& id) override;
    qint64 tradeCount() const override { return tradeCount_.load(); }
    void setTradeCount(qint64 count) override { tradeCount_.store(count); }
    QString curTradeDay() const override { return tradeDay()->curTradeDay; }
    void setCurTradeDay(const QString& day) override;
    void setNowDateStr(const QString& date) override;
    bool commodityName(const QString& commodityID, QString* name) const override;
    ReLogonLatch* reLogonLatch() override { return &reLogon_; }
    void exitForReLogon(const QString& message) override;
    void endSession() override;

private:
    void queryCommodities(Epoch epoch);
    void queryDirectFirmBreeds(Epoch epoch);
    void querySystemTime(Epoch epoch);
    void composeFileNames(const QString& tradeDay);
    void removeOldDayFiles(const QString& tradeDay) const;
    void restoreBuffers(Epoch epoch);
    void restoreHistory(Epoch epoch);
    // The merge of an order-like reply: replace by number, sorted by number.
    void mergeByNumber(const StoreKey<Rows>& key, const Rows& rows);
    void replaceHeartbeat(bool start, bool delayFirstPoll = false);
    void dropHeartbeat();
    const StoreKey<Rows>& tableOf(Buffer buffer) const;
    StampedList* listOf(Buffer buffer);

    const M3TradeProfile m3Profile_;
    ReLogonLatch reLogon_;
    std::atomic<qint64> tradeCount_{0};
    PendingReload reloadPending_;

    mutable QMutex mutex_;   // guards the fields below
    QString commodityID_;
    QString lastBroadcastID_;
    QString bufferDirectory_;
    QString documentsDirectory_;
    QString bufferPaths_[4];
    QString historyPath_, broadcastIDPath_;
    std::shared_ptr<TradeHeartbeat> heartbeat_;
    bool heartbeatClosed_ = false;   // set by dispose(): no heartbeat is installed after it
    NotificationCenter::ObserverId tradeDayObserver_ = 0;
    NotificationCenter::ObserverId commodityReloadObserver_ = 0;
    // The host of a session the heartbeat ended, for the re-logon call that follows.
    ProtocolTradeManagerCommunicate* endedHost_ = nullptr;
    bool endedWithHost_ = false;
};

} // namespace qorv
