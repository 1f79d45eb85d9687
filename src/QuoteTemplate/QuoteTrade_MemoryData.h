#pragma once
// The session of one quote-trading module: the logged-on trader and the transport, the
// commodity list, the latest quotation of each commodity, the trade day, the day's order
// and deal caches with their buffer files, the recently chosen commodities and the two
// polling threads (quotations every tick, trade time every fifth).
//
// Tables that screens read are snapshots of the module's SessionStore, replaced whole:
// the quotation table is published anew after each quotation reply, so a screen on the
// GUI thread reads a table the quotation thread never changes under it.
//
// Sessions:
// - set-up (the entry): initializeData() begins a new session (every table of an earlier
//   trader dropped, the re-logon mark cleared), setSession() installs the trader and the
//   transport, initData() runs the session start and starts the threads last, so a
//   failed start leaves no thread of its session.
// - a new trade day: the trade-time thread posts the trade-day notification (naming the
//   module) on its own thread; the memory stops both threads, drops the day's caches and
//   runs the session start again there. A start that fails is logged and retried at the
//   next poll of a new trade-time thread; nobody is alerted.
// - a system-status change (of this module): the order cache, its stamp and its buffer go.
// - dispose() (logout, re-logon code): the caches are written, the threads stopped, the
//   store ends. The module's next forProfile() makes a fresh memory.
#include "HttpTrade/HttpTrade.h"
#include "QuoteTemplate/QuoteTradeProfile.h"
#include "QuoteTemplate/Records/QuoteTradeBinaryRecords.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"
#include "TradeKit/DayBuffer.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/SessionStore.h"
#include "TradeKit/StampedList.h"
#include "TradeKit/TickPoller.h"
#include "platform/Errors.h"
#include "platform/NotificationCenter.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <atomic>
#include <memory>
#include <utility>

namespace qorv {

class ProtocolTradeManagerCommunicate;
class QuoteTrade_QuotationThread;
class QuoteTrade_TradeTimeThread;

// Who trades, and through which transports.
struct QuoteTradeSession {
    QString tradeModelID, marketID, marketName, traderID, tradeName;
    qint64 sessionID = 0;
    QString communicateURL;
    ProtocolTradeManagerCommunicate* tradeManagerCommunicate = nullptr;
    std::shared_ptr<HttpTrade> httpTrade;
    // The module's second servlet, for a module whose profile names one.
    std::shared_ptr<HttpTrade> secondHttpTrade;

    // The session as every XML request carries it.
    QString sessionText() const { return QString::number(sessionID); }
};

// The server's day as the last trade-time reply gave it.
struct QuoteTradeDay {
    QString curTradeDay;
    QString nowDateStr;
};

// A set-up the server refused: the reason the trader sees, and the server's code.
class QuoteTradeRefusal : public IllegalArgumentException {
public:
    QuoteTradeRefusal(QString message, qint64 code) : IllegalArgumentException(std::move(message)), code_(code) {}
    qint64 code() const { return code_; }

private:
    qint64 code_;
};

// The writer's side of a keyed table (a QHash of thousands of commodities) of which a write
// changes a few keys: the next table costs the keys changed, not a copy of the whole table.
//
// A published table is never edited. The recycler keeps the table it answered before the
// current one; once nobody holds that one any more (the store has moved on and no reader
// kept it), it is brought up to date with the keys the current one changed and edited into
// the next. While a reader still holds it, or when the current table is not the one the
// recycler answered last (a new session, a table published whole by someone else), the next
// table is a copy of the current one, as any table replaced whole. The hash's own sharing is
// what keeps a held table whole (an edit of a shared hash copies it first); the recycler only
// sees to it that the table edited is, most of the time, one nobody shares. The cost is one
// more table kept alive.
template <typename Map>
class QuoteTradeTableRecycler {
public:
    using Key = typename Map::key_type;

    // The table after current: edit(table, continued) edits it and answers the keys it
    // changed or removed; continued is false when current is not the table answered last.
    template <typename Edit>
    Map next(const Map& current, Edit&& edit)
    {
        QMutexLocker lock(&mutex_);
        const bool continued = current.isSharedWith(last_);
        if (continued && spare_.isDetached()) {
            // The last holder let go of the spare on another thread: what it read there
            // happens before the edits below.
            std::atomic_thread_fence(std::memory_order_acquire);
            for (const Key& key : std::as_const(changed_)) {
                const auto found = last_.constFind(key);
                if (found != last_.constEnd()) spare_.insert(key, found.value());
                else spare_.remove(key);
            }
        } else {
            // The edits below detach the spare from the current table: a copy.
            last_ = current;
            spare_ = current;
        }
        changed_ = edit(spare_, continued);
        std::swap(spare_, last_);
        return last_;
    }

private:
    QMutex mutex_;
    Map last_;    // the table answered last (shared with the store while it is current)
    Map spare_;   // the one before it, edited in place only while nobody else holds it
    QList<Key> changed_;   // the keys that take spare_ to last_
};

class QuoteTrade_MemoryData : public SessionStore, public std::enable_shared_from_this<QuoteTrade_MemoryData> {
public:
    using CommodityRows = RowTable<QuoteTrade_CommodityQueryInfo>;
    using Quotation = std::shared_ptr<const QuoteTrade_QuotationItem>;
    using Quotations = QHash<QString, Quotation>;
    using OrderRows = RowTable<QuoteTrade_OrderInfo>;
    using TradeRows = RowTable<QuoteTrade_TradeInfo>;

    inline static const StoreKey<QuoteTradeSession> kSession{"session"};
    inline static const StoreKey<QuoteTradeDay> kTradeDay{"tradeDay"};
    // Sorted by commodity ID; the server's order beside it (for a module that shows it).
    inline static const StoreKey<CommodityRows> kCommodityInfoArray{"commodityInfoArray"};
    inline static const StoreKey<CommodityRows> kCommodityServerOrder{"commodityServerOrder"};
    inline static const StoreKey<Quotations> kQuotationInfoDic{"quotationInfoDic"};
    inline static const StoreKey<OrderRows> kOrderArray{"orderArray"};
    inline static const StoreKey<TradeRows> kTradeArray{"tradeArray"};
    inline static const StoreKey<CommodityRows> kCommodityHistoryArray{"commodityHistoryArray"};
    // The designated-close tab's list as its last reply left it.
    using HoldingDetailRows = RowTable<QuoteTrade_HoldingDetailsInfo>;
    inline static const StoreKey<HoldingDetailRows> kCommodityHoldingArray{"commodityHoldingArray"};
    inline static const StoreKey<std::shared_ptr<const QuoteTrade_CommodityQueryInfo>> kCommodityInfo{"commodityInfo"};

    static const DayBufferKeys& tradeBufferKeys();
    static const DayBufferKeys& orderBufferKeys();
    static const DayBufferKeys& historyKeys();
    // Caches of this many rows or fewer are not written: they are simply queried again.
    static constexpr int kSmallestSavedCache = 6;

    explicit QuoteTrade_MemoryData(QuoteTradeProfile profile);
    ~QuoteTrade_MemoryData() override;

    // The module's memory (made when it has none) and the module's memory if it has one.
    static std::shared_ptr<QuoteTrade_MemoryData> forProfile(const QuoteTradeProfile& profile);
    static std::shared_ptr<QuoteTrade_MemoryData> existingFor(const QuoteTradeProfile& profile);

    const QuoteTradeProfile& quoteProfile() const { return quoteProfile_; }

    // ---- set-up (the caller's thread; initData() waits for the server)
    void initializeData();
    void setSession(QuoteTradeSession session);
    // Raises IllegalArgumentException with the reason the trader sees; the steps after
    // the failing one do not run and no thread starts.
    void initData();
    // The trade-day change; runs the session start again (see the header comment).
    void recvTradeDayChange();
    // The trade-time thread's poll: runs the restart again when the last one failed.
    bool retryRestartIfPending();
    // A system-status change: the order cache, its stamp and its buffer file go.
    void recvSystemStatusChange();

    // ---- caches (any thread)
    // Merges orders into the order cache by order number, newest number first.
    void cacheOrderArray(const OrderRows& orders);
    // The trader's orders, asked by update stamp. They belong to the session whose answer
    // they hold (StampedList): the first ask of a session, the trader's refresh and an ask
    // after a stamp that ran behind ask the whole list, and its answer replaces the cached
    // orders (those restored from the day's file, or kept from a centre that has restarted
    // since, go); a change is merged by order number. The order screens (query, withdraw,
    // limit tab) share it.
    StampedList orderList{StampedList::Kind::Stamped, QStringLiteral("orderArray")};
    // An accepted orders answer to ask taken into the cache by the list's rule; the asker
    // asks again on AskAgain.
    StampedList::Take takeOrders(const StampedList::Ask& ask, const QuoteTrade_OrderQueryResponseVO& reply);
    // Orders whose cancel the server accepted: no list offers them again, whatever state
    // a reply still held for them when it left the server.
    void noteOrderWithdrawn(const QString& orderNO);
    bool isOrderWithdrawn(const QString& orderNO) const;
    // Holding lines whose whole close the server accepted (the record shown at the close):
    // no row offers to close them again, whichever row shows them next.
    void noteHoldingClosed(std::shared_ptr<const QuoteTrade_HoldingInfo> holding);
    bool isHoldingClosed(const std::shared_ptr<const QuoteTrade_HoldingInfo>& holding) const;
    // Merges a page of deals into the cache, newest first (CacheMerge::mergeDealPage:
    // flag 0 or below an older page at the end, else a newer one in front); cached deals
    // the page repeats are dropped.
    void cacheTradeArray(const TradeRows& deals, int queryFlag);
    // The cached deals of a module whose deal screen pages into the cache, asked from the
    // newest or oldest cached number. They belong to the session whose answer they hold
    // (StampedList): the first ask of a session and the trader's refresh ask the newest page
    // with no number, and its answer replaces the cache (deals restored from the day's file,
    // or kept from a centre that has restarted since, go); a later page merges as above.
    StampedList tradePages{StampedList::Kind::Paged, QStringLiteral("tradeArray")};
    StampedList::Take takeTrades(const StampedList::Ask& ask, const TradeRows& deals, int queryFlag);
    void setTradeArray(const TradeRows& deals);
    // Writes the buffers (more than five rows only) and the history; false on a failed write.
    bool saveData();
    // Writes the recently chosen commodities alone (the search does on closing).
    bool saveCommodityHistoryArray();
    void dispose() override;

    // ---- reading
    std::shared_ptr<const QuoteTradeSession> session() const { return snapshot(kSession); }
    std::shared_ptr<const QuoteTradeDay> tradeDay() const { return snapshot(kTradeDay); }
    QString curTradeDay() const { return tradeDay()->curTradeDay; }
    std::shared_ptr<const CommodityRows> commodityInfoArray() const { return snapshot(kCommodityInfoArray); }
    std::shared_ptr<const Quotations> quotations() const { return snapshot(kQuotationInfoDic); }
    Quotation quotationOf(const QString& commodityID) const { return quotations()->value(commodityID); }
    std::shared_ptr<const QuoteTrade_CommodityQueryInfo> getCommodityInfoWith(const QString& commodityID) const;
    // The commodity's name, or the ID itself when the list does not have it.
    QString getCommodityNameWith(const QString& commodityID) const;
    // What a screen names a commodity by where no code stands beside the name: its name,
    // or its code where the list does not hold it (a holding of a commodity no longer
    // listed still tells the trader what it is).
    QString commodityTitleWith(const QString& commodityID) const;

    // The commodity chosen on the main screen.
    std::shared_ptr<const QuoteTrade_CommodityQueryInfo> commodityInfo() const { return *snapshot(kCommodityInfo); }
    void setCommodityInfo(std::shared_ptr<const QuoteTrade_CommodityQueryInfo> info);

    // Written by the polling threads, for the session they started in.
    void setTradeDay(const QuoteTradeDay& day, Epoch epoch);
    // Stores the items of one quotation reply whose commodity the commodity list names (a
    // later item of a commodity wins); answers those items by commodity (what the
    // quotation notification carries). Items of other commodities are dropped.
    Quotations storeQuotations(const QList<Quotation>& items, Epoch epoch);
    // The commodities of a holdings reply: for a profile that closes holdings of commodities
    // its list lacks, their quotations are kept too (for the rest of the session; a reply
    // that would take the set past kHeldCommoditiesKept starts it again).
    void noteHeldCommodities(const QStringList& commodityIDs);
    static constexpr int kHeldCommoditiesKept = 256;
    template <typename Rows>
    void noteHeldCommoditiesOf(const Rows& rows)
    {
        QStringList ids;
        for (const auto& row : rows)
            if (row) ids.append(row->commodityID);
        noteHeldCommodities(ids);
    }

    // The counterpart member: asked when none is known (any read while none is known asks
    // again). A transport failure is shown; a refusal leaves it unknown.
    std::shared_ptr<const QuoteTrade_OtherFirmQueryInfo> getOtherFirmInfo();
    void refreshOtherFirmInfo();

    // The orders' stamp as the running session holds it (empty: none), for the buffer file;
    // setting it holds it as the running session's.
    QString orderLastUpdateTime() const { return orderList.heldText(); }
    void setOrderLastUpdateTime(const QString& time) { orderList.hold(time, epoch()); }
    QString lastBroadcastID() const;
    void setLastBroadcastID(const QString& id);
    // The time of the last quotation reply, for a module whose server answers changes
    // since it (QuoteTradeBinaryCodec::quotationSince); 0 in a new session.
    qint64 hqLastUpdateTime() const { return hqLastUpdateTime_.load(); }
    // Whether the next quotation request asks for every quotation (a held commodity the
    // list lacks has just become known); answering clears it.
    bool takeQuotationRefetch() { return quotationRefetch_.exchange(false); }
    void setHqLastUpdateTime(qint64 time, Epoch epoch);

    ReLogonLatch& reLogonLatch() { return reLogon_; }

    // Where the files go: <temporary>/buffer, and the history in the documents folder.
    QString bufferDirectory() const;
    QString tradeBufferPath() const;
    QString orderBufferPath() const;
    QString historyPath() const;

    // The read-modify-write of a keyed table that changes a few keys at a time, at the cost
    // of those keys (QuoteTradeTableRecycler); update() otherwise.
    template <typename Map, typename Edit>
    bool updateKeys(const StoreKey<Map>& key, Epoch epoch, Edit&& edit)
    {
        const auto recycler = recyclerFor(key);
        return update(key, epoch, [&](const Map& current) { return recycler->next(current, edit); });
    }

    std::shared_ptr<QuoteTrade_QuotationThread> quotationThread() const;
    std::shared_ptr<QuoteTrade_TradeTimeThread> tradeTimeThread() const;
    // The module's own pollers (QuoteTradeProfile::sessionPollers) while they run.
    QList<std::shared_ptr<TickPoller>> sessionPollers() const;

private:
    template <typename Map>
    std::shared_ptr<QuoteTradeTableRecycler<Map>> recyclerFor(const StoreKey<Map>& key)
    {
        QMutexLocker lock(&mutex_);
        std::shared_ptr<void>& slot = recyclers_[key.id()];
        if (!slot) slot = std::make_shared<QuoteTradeTableRecycler<Map>>();
        return std::static_pointer_cast<QuoteTradeTableRecycler<Map>>(slot);
    }
    // The commodities the list names, kept while the list is the same.
    QSet<QString> listedCommodities(const std::shared_ptr<const CommodityRows>& rows);
    void startSessionPollers();
    void stopSessionPollers();
    void queryCommodities(Epoch epoch);
    void queryTradeTime(Epoch epoch);
    void composeFileNames();
    void restoreBuffers(Epoch epoch);
    void restoreHistory(Epoch epoch);
    void startThreads(bool delayTradeTime);
    void stopThreads();
    const FieldTable* rowClass(const char* role) const;
    DayBufferKeys orderBufferKeysWithStamp() const;

    const QuoteTradeProfile quoteProfile_;
    ReLogonLatch reLogon_;
    std::atomic<bool> restartPending_{false};
    std::atomic<qint64> hqLastUpdateTime_{0};
    std::atomic<bool> quotationRefetch_{false};

    mutable QMutex mutex_;   // guards the fields below
    QString lastBroadcastID_;
    std::shared_ptr<const QuoteTrade_OtherFirmQueryInfo> otherFirmInfo_;
    QSet<QString> withdrawnOrders_;
    QList<std::shared_ptr<const QuoteTrade_HoldingInfo>> closedHoldings_;
    QString bufferDirectory_, documentsDirectory_;
    QString tradeBufferPath_, orderBufferPath_, historyPath_;
    std::shared_ptr<QuoteTrade_QuotationThread> quotationThread_;
    std::shared_ptr<QuoteTrade_TradeTimeThread> tradeTimeThread_;
    QList<std::shared_ptr<TickPoller>> sessionPollers_;
    // By table key (a key's table type is fixed, so the cast in recyclerFor holds).
    QHash<quint64, std::shared_ptr<void>> recyclers_;
    std::shared_ptr<const CommodityRows> listedRows_;
    QSet<QString> listed_;
    QSet<QString> held_;
    // The list the quotation table was last cleared of unlisted commodities against; used
    // only inside the table's recycler, which runs one write at a time.
    std::shared_ptr<const CommodityRows> prunedAgainst_;
    NotificationCenter::ObserverId tradeDayObserver_ = 0;
    NotificationCenter::ObserverId statusObserver_ = 0;
};

} // namespace qorv
