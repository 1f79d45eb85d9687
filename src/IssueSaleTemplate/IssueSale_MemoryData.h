#pragma once
// The session of one issue/sale module: the logged-on trader and the two transports, the
// day's commodities, the cached orders, deals and holdings with their buffer files, the
// trader's recently chosen commodities and the server's trade day.
//
// Tables that screens read are snapshots of the module's SessionStore, replaced whole.
// Sessions:
// - refill (the entry): refill() begins a new session (every table of the previous
//   trader dropped, the re-logon mark cleared) and installs trader and transports;
//   initData() loads the day and starts the system-time poller. A load that fails raises
//   IssueSaleLoadFailure and publishes nothing of the day.
// - a new trade day: the poller posts the module's trade-day notification and the store
//   reloads on that thread. The reload is built aside and published whole; a failure
//   keeps the old tables, is logged and is retried at the next poll (a re-logon code takes
//   the re-logon road instead). Nothing reloads after dispose().
// - dispose() (logout, re-logon): the caches are written, the pollers stopped, the store
//   ends; the module's next forProfile() makes a fresh store.
#include "platform/Errors.h"
#include "HttpTrade/HttpTrade.h"
#include "IssueSaleTemplate/IssueSaleProfile.h"
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"
#include "TradeKit/DayBuffer.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/SessionRestart.h"
#include "TradeKit/SessionStore.h"
#include "TradeKit/StampedList.h"
#include "platform/NotificationCenter.h"

#include <QHash>
#include <QMutex>
#include <atomic>
#include <memory>
#include <optional>

namespace qorv {

class ProtocolTradeManagerCommunicate;
class TickPoller;
class IssueSale_SystemTimeThread;
class IssueSale_CommodityQuotationThread;

// Who trades, and through which transports.
struct IssueSaleSession {
    QString marketID, marketName, traderID, traderName, tradeModelID, communicateURL;
    qint64 sessionID = 0;
    ProtocolTradeManagerCommunicate* tradeManagerCommunicate = nullptr;
    std::shared_ptr<HttpTrade> httpTrade;        // the opened door's servlet
    std::shared_ptr<HttpTrade> tradeHttpTrade;   // the trader's trade servlet
    std::shared_ptr<HttpTrade> billHttpTrade;    // the profile's third servlet, when it has one
    // The record the module was opened with (its rights choose tabs), and the web delivery
    // page the bill door found, with the trade mode handed to it.
    TraderVO mainTrader;
    QString deliveryURL, moduleID;
    // The session ID as every request sends it.
    QString sessionText() const { return QString::number(sessionID); }
};

struct IssueSaleTradeDay {
    QString curTradeDay;
    QString nowDateStr;
};

// A session load that failed: the reason shown, and the server's code when it refused.
class IssueSaleLoadFailure : public IllegalArgumentException {
public:
    IssueSaleLoadFailure(QString reason, std::optional<qint64> retCode = std::nullopt)
        : IllegalArgumentException(std::move(reason)), retCode_(retCode)
    {
    }
    std::optional<qint64> retCode() const { return retCode_; }

private:
    std::optional<qint64> retCode_;
};

class IssueSale_MemoryData : public SessionStore, public std::enable_shared_from_this<IssueSale_MemoryData> {
public:
    using CommodityRow = IssueSale_CommodityQueryInfo;
    using CommodityRows = RowTable<CommodityRow>;
    using CommodityDic = QHash<QString, std::shared_ptr<const CommodityRow>>;
    using HoldingRows = RowTable<IssueSale_HoldingInfo>;
    // Deals and orders are the module's own row classes, read by element name.
    using Rows = RowTable<Record>;

    inline static const StoreKey<IssueSaleSession> kSession{"session"};
    inline static const StoreKey<IssueSaleTradeDay> kTradeDay{"tradeDay"};
    // Every commodity of the day in server order (what the commodity buffer holds).
    inline static const StoreKey<CommodityRows> kAllCommodities{"allCommodities"};
    inline static const StoreKey<CommodityRows> kCommodityInfoArray{"commodityInfoArray"};
    inline static const StoreKey<CommodityDic> kCommodityInfoDic{"commodityInfoDic"};
    inline static const StoreKey<Rows> kOrderArray{"orderArray"};
    inline static const StoreKey<Rows> kTradeArray{"tradeArray"};
    inline static const StoreKey<HoldingRows> kHoldingArray{"holdingArray"};
    inline static const StoreKey<CommodityRows> kCommodityHistoryArray{"commodityHistoryArray"};

    static const DayBufferKeys& commodityBufferKeys();
    static const DayBufferKeys& tradeBufferKeys();
    static const DayBufferKeys& orderBufferKeys();
    static const DayBufferKeys& historyKeys();

    explicit IssueSale_MemoryData(IssueSaleProfile profile);
    ~IssueSale_MemoryData() override;

    static std::shared_ptr<IssueSale_MemoryData> forProfile(const IssueSaleProfile& profile);
    static std::shared_ptr<IssueSale_MemoryData> existingFor(const IssueSaleProfile& profile);

    const IssueSaleProfile& issueProfile() const { return profile_; }

    // ---- refill and session load (the caller's thread; the load waits for the server)
    void refill(IssueSaleSession session);
    // Raises IssueSaleLoadFailure; nothing of the day is published then.
    void initData();
    // The trade-day change, on the thread that posted it.
    void recvBcast();
    // The poller's tick: runs a failed reload again; true when one was pending.
    bool retryReloadIfPending();
    bool isReloadPending() const { return reloadPending_.isPending(); }

    // ---- caches (any thread)
    void cacheOrderArray(const Rows& orders);
    // The trader's orders, asked by update stamp. They belong to the session whose answer
    // they hold (StampedList): the first ask of a session, the trader's refresh and an ask
    // after a stamp that ran behind ask the whole list, and its answer replaces the cached
    // orders (those restored from the day's file, or kept from a centre that has restarted
    // since, go); a change is merged by order number.
    StampedList orderList{StampedList::Kind::Stamped, QStringLiteral("orderArray")};
    // An answer to ask taken into the orders by the list's rule (replied: its stamp as
    // received); the asker asks again on AskAgain.
    StampedList::Take takeOrders(const StampedList::Ask& ask, const QString& replied, const Rows& orders);
    void cacheTradeArray(const Rows& trades, int queryFlag);
    // The trader's deals, asked in pages from the newest or oldest cached number. They
    // belong to the session whose answer they hold (StampedList): the first ask of a session
    // and the trader's refresh ask the newest page with no number, and its answer replaces
    // the cached deals (those restored from the day's file, or kept from a centre that has
    // restarted since, go); a later page is merged by deal number.
    StampedList tradePages{StampedList::Kind::Paged, QStringLiteral("tradeArray")};
    StampedList::Take takeTrades(const StampedList::Ask& ask, const Rows& trades);
    // Publishes the holdings as a new list, rows the profile does not keep left out.
    void setHoldingArray(const HoldingRows& rows, const QString& updateTime, Epoch epoch);
    bool saveData();
    bool saveHistoryCommodity();
    bool cleanHistoryCommodity();
    // Deletes this module's buffer files of the session's market and trader, except the
    // commodity buffers; answers the names deleted.
    QStringList exitLogout();
    void dispose() override;

    // ---- reading
    std::shared_ptr<const IssueSaleSession> session() const { return snapshot(kSession); }
    std::shared_ptr<const IssueSaleTradeDay> tradeDay() const { return snapshot(kTradeDay); }
    QString traderID() const { return session()->traderID; }
    QString curTradeDay() const { return tradeDay()->curTradeDay; }
    // The commodity's name; the ID itself when the day has none for it.
    QString getCommodityNameWith(const QString& commodityID) const;
    // The orders' stamp as the running session holds it (0: none), for the buffer file;
    // setting it holds it as the running session's.
    qint64 orderLastUpdateTime() const { return orderList.stamp(); }
    void setOrderLastUpdateTime(qint64 stamp) { orderList.hold(stamp, epoch()); }
    QString lastBroadcastID() const;
    void setLastBroadcastID(const QString& id);
    QString holdUpdataTime() const;
    // The trader's trade count as the heartbeat last heard it (a time reply that carries a
    // trade total sets it at the load).
    qint64 tradeCount() const { return tradeCount_.load(); }
    void setTradeCount(qint64 count) { tradeCount_.store(count); }
    void setTradeDay(const IssueSaleTradeDay& day, Epoch epoch) { publish(kTradeDay, day, epoch); }

    ReLogonLatch& reLogonLatch() { return reLogon_; }

    // Files of the running session (empty before a load).
    QString bufferDirectory() const;
    QString commodityBufferPath() const;
    QString tradeBufferPath() const;
    QString orderBufferPath() const;
    QString historyPath() const;

    // ---- the profile's extra caches (any thread); a name the profile does not list reads
    // empty and takes nothing.
    std::shared_ptr<const Rows> extraCache(const QString& name) const;
    // Rows of a reply replace the cached row of the same key in its place, or are added.
    bool mergeExtraCache(const QString& name, const Rows& rows, Epoch epoch);
    bool replaceExtraCache(const QString& name, Rows rows, Epoch epoch);

    // The pollers of the session: the profile's system-time role (an
    // IssueSale_SystemTimeThread or an IssueSale_HeartbeatThread).
    std::shared_ptr<TickPoller> systemTimeThread() const;
    // The quotation poller, made and started for the commodity when there is none.
    std::shared_ptr<IssueSale_CommodityQuotationThread> quotationThread(const QString& commodityID);
    void stopQuotationThread();

private:
    // What a load publishes, built aside first.
    struct Loaded {
        IssueSaleTradeDay day;
        CommodityRows all, tradable, history;
        CommodityDic dic;
        Rows trades, orders;
        std::optional<qint64> tradeCount;
        QString commodityPath, tradePath, orderPath, historyPath;
    };
    Loaded load(const IssueSaleSession& s) const;
    // A record of the heartbeat's family as the module names it.
    template <typename T>
    std::shared_ptr<T> heartbeatRecord(const QString& role) const;
    void publishLoaded(const Loaded& loaded, Epoch epoch);
    void startSystemTimeThread();
    void stopThreads();
    QString settingName(const QString& key, const IssueSaleSession& s) const;

    const IssueSaleProfile profile_;
    ReLogonLatch reLogon_;
    PendingReload reloadPending_;
    std::atomic<qint64> tradeCount_{0};
    // The extra caches' tables by name, made once from the profile.
    QHash<QString, std::shared_ptr<const StoreKey<Rows>>> extraKeys_;

    mutable QMutex mutex_;   // guards the fields below
    QString bufferDirectory_, documentsDirectory_;
    QString commodityPath_, tradePath_, orderPath_, historyPath_;
    QString lastBroadcastID_, holdUpdataTime_;
    std::shared_ptr<TickPoller> systemTimeThread_;
    bool pollersClosed_ = false;   // set by dispose(): no poller starts after it
    std::shared_ptr<IssueSale_CommodityQuotationThread> quotationThread_;
    NotificationCenter::ObserverId tradeDayObserver_ = 0;
};

} // namespace qorv
