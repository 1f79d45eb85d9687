#pragma once
// Quotation's memory data: the start record's values, the user's settings, the quotation
// server's address and connection, the service threads, the tables the server fills and
// the colour scheme. One instance (getInstance) until dispose().
//
// Threads: the receive thread is the only writer of server data; screens and page
// threads read. Every table has its own lock, records in the tables are held by
// shared_ptr and replaced whole, never changed in place, so a record a screen holds stays
// valid and consistent after the table moved on (or evicted it). Lists are replaced whole.
#include "FrameworkInterface/FrameworkProtocols.h"
#include "HttpTrade/Streams.h"
#include "Quotation/Quotation_DataModel.h"
#include "Quotation/Quotation_Messages.h"
#include "Quotation/Quotation_RHColor.h"
#include "Quotation/Thread/Quotation_ReconnectBackoff.h"
#include "FrameworkInterface/HandOffTypes.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

struct addrinfo;

namespace qorv {

class Clock;
class HttpTrade;
class Quotation_CommodityDetailHook;
class Quotation_SendThread;
class Quotation_ReceiveThread;
class Quotation_HeartThread;
class Quotation_GetDateAndCodeTableThread;
class Quotation_HttpThread;

// A value read and replaced whole under its own lock.
template <class T>
class Quotation_Guarded {
public:
    T get() const
    {
        QMutexLocker lock(&mutex_);
        return value_;
    }
    void set(T value)
    {
        QMutexLocker lock(&mutex_);
        value_ = std::move(value);
    }
    // Runs f on the value under the lock and answers its result.
    template <class F>
    auto with(F&& f) const
    {
        QMutexLocker lock(&mutex_);
        return f(value_);
    }
    template <class F>
    auto change(F&& f)
    {
        QMutexLocker lock(&mutex_);
        return f(value_);
    }

private:
    mutable QMutex mutex_;
    T value_{};
};

// A bottom-bar button setting of the commodity detail screen.
struct Quotation_DetailBottomBtn {
    bool hidden = false;
    QString titleString;
};

// The latest list pages.
struct Quotation_PageInfo {
    std::shared_ptr<const Quotation_SortResponseVO> sortResponseVO;
    QList<Quotation_MyCommodityQuote> myCommodityDataArray;
    std::shared_ptr<const Quotation_MarketSortResponseVO> marketSortDataResponseVO;
};

// Keys of quotation's settings: the socket time-outs, in milliseconds.
namespace QuotationSettingKeys {
inline constexpr const char* kConnectTimeoutMs = "quotation/connectTimeoutMs";   // per address, 5000
inline constexpr const char* kReceiveTimeoutMs = "quotation/receiveTimeoutMs";   // 11000; also bounds a write
} // namespace QuotationSettingKeys

class Quotation_MemoryData : public std::enable_shared_from_this<Quotation_MemoryData> {
public:
    Quotation_MemoryData();
    ~Quotation_MemoryData();
    Quotation_MemoryData(const Quotation_MemoryData&) = delete;
    Quotation_MemoryData& operator=(const Quotation_MemoryData&) = delete;

    static std::shared_ptr<Quotation_MemoryData> getInstance();
    // Closes the connection, stops and joins every thread, and drops the instance; the
    // next getInstance() makes a fresh one.
    static void dispose();

    // ---- the start record and the detail screen's settings (GUI thread) ----
    QString httpType;
    QString fileServer;
    QString pinsCode;
    QString sessionID;
    QString userName;
    QString fsUrl;
    QString commentUrl;
    QList<TradeModel> tradeModeIDArray;
    QColor navigationColor;
    QString signalMarketID;
    QString signalMarketModel;
    bool showF10 = false;
    QString shareUrl;
    QString titleString;
    bool shareHidden = false;
    bool bottomViewHidden = false;
    bool kLine = false;
    std::shared_ptr<const Quotation_DetailBottomBtn> buyBottomBtn, sellBottomBtn, addBottomBtn, tradeBottomBtn,
        tvBottomBtn;
    std::weak_ptr<ProtocolFrameWorkCommunicate> frameWorkCommunicate;

    std::atomic<bool> isConnectSuccessful{false};
    std::atomic<bool> isInCommodityDetailVC{false};

    // The commodity-detail screen while it exists (see Quotation_DetailScreenHook.h): held
    // weakly, so a screen that has gone is never called.
    std::shared_ptr<Quotation_CommodityDetailHook> commodityDetailVC() const { return commodityDetailVC_.get().lock(); }
    void setCommodityDetailVC(std::weak_ptr<Quotation_CommodityDetailHook> hook) { commodityDetailVC_.set(std::move(hook)); }

    // The channel to the comment service, made on first use on commentUrl as it is then;
    // a later commentUrl does not rebuild it.
    std::shared_ptr<HttpTrade> httpTrade();

    // The platform user whose stored settings are read and written.
    QString userID() const;
    void setUserID(const QString& userID);

    // ---- the server's address ----
    // Refuses (IllegalArgumentException) no host "ip地址为空", a port outside 1..65535
    // "端口不合法" or an HTTP port outside 0..65535 "http端口不合法", judged on the whole
    // value; nothing is stored then.
    void initDataWithIP(const QString& ip, qint64 port, qint64 httpPort);
    QString socketIP() const;
    int socketPort() const;
    QString httpURLPath() const;

    // ---- start and stop ----
    // Fresh tables, lists and threads (not started) from the user's stored settings; also
    // closes the connection on a change of the network.
    void initializeData();
    // Starts the send, receive, date-and-code-table and heartbeat threads once.
    void startThread();
    // Closes the connection and stops and joins every thread; safe to call twice. Called
    // on one of its own threads (the last reference went there), that thread is not
    // joined by itself: another thread waits for its loop to return and deletes it.
    void stopEverything();

    // ---- the connection ----
    // The current connection, connecting first when there is none; none when no address
    // connects, or while the wait after the last failed or given-up connection runs
    // (Quotation_ReconnectBackoff): whichever thread asks, a lying server is not
    // connected to again before its time.
    std::shared_ptr<SocketHandle> createSocket();
    // How long until the next connect may be tried (0: now).
    qint64 msUntilNextConnect() const;
    // The current connection without connecting.
    std::shared_ptr<SocketHandle> currentSocket() const;
    // When the current connection was made, on this data's clock's steady reading; 0
    // without one.
    qint64 connectedAtMs() const;
    // Closes the connection (from any thread) and clears isConnectSuccessful.
    void closeSoket();
    // Closes only if socket is still the current connection: a reader that fails on an
    // old connection must not close the new one.
    void closeSocketIf(const std::shared_ptr<SocketHandle>& socket);

    // The clock the threads sleep on and the tables stamp with (the current one at
    // initializeData).
    const std::shared_ptr<Clock>& clock() const { return clock_; }
    Quotation_SendThread* sendThread() const { return sendThread_.get(); }
    Quotation_ReceiveThread* receiveThread() const { return receiveThread_.get(); }
    Quotation_HeartThread* heartThread() const { return heartThread_.get(); }
    Quotation_GetDateAndCodeTableThread* getDateAndCodeTableThread() const { return dateThread_.get(); }
    Quotation_HttpThread* httpThread() const { return httpThread_.get(); }
    // Queues a request on the send thread; nothing without one.
    void askForData(std::shared_ptr<const Quotation_RequestVO> request) const;

    // ---- settings of the running module ----
    std::atomic<qint64> askforDataTimeSpace{3};
    std::atomic<int> minlineInterval{60};
    std::shared_ptr<const Quotation_RHColor> rhColor() const { return rhColor_.get(); }
    void setRhColor(std::shared_ptr<const Quotation_RHColor> scheme) { rhColor_.set(std::move(scheme)); }

    QList<Quotation_MyCommodityQuote> myCommodityArray(Quotation_TradeType type) const;
    void setMyCommodityArray(Quotation_TradeType type, const QList<Quotation_MyCommodityQuote>& list);
    QList<Quotation_MyCommodityQuote> myIssueCommodityArray() const { return myCommodityArray(Quotation_TradeType::Issue); }
    QList<Quotation_MyCommodityQuote> myQuoteCommodityArray() const { return myCommodityArray(Quotation_TradeType::Quote); }
    QList<Quotation_MyCommodityQuote> myTimebargainCommodityArray() const
    {
        return myCommodityArray(Quotation_TradeType::Timebargain);
    }

    // ---- markets ----
    QSet<QString> hqMarketIDSet() const { return hqMarketIDSet_.get(); }
    void setHqMarketIDSet(QSet<QString> set) { hqMarketIDSet_.set(std::move(set)); }
    QList<Quotation_MarketInformation> hqMarketInfoArray() const { return hqMarketInfoArray_.get(); }
    void setHqMarketInfoArray(QList<Quotation_MarketInformation> list) { hqMarketInfoArray_.set(std::move(list)); }
    QList<Quotation_MarketInformation> allLegalMarketArray() const { return allLegalMarketArray_.get(); }
    void setAllLegalMarketArray(QList<Quotation_MarketInformation> list) { allLegalMarketArray_.set(std::move(list)); }
    // Quotation markets of a trade type, in the order they were named (may repeat).
    QStringList marketList(Quotation_TradeType type) const;
    void setMarketList(Quotation_TradeType type, QStringList list);
    QStringList issueMarket() const { return marketList(Quotation_TradeType::Issue); }
    QStringList quoteMarket() const { return marketList(Quotation_TradeType::Quote); }
    QStringList timebargainMarket() const { return marketList(Quotation_TradeType::Timebargain); }
    // Files the two-part "type|market" entries of a host hqi text: every market into
    // the set, types 1, 3 and 4 into their lists.
    static void readMarketCodes(const QString& hqi, QSet<QString>& all, QStringList lists[3]);

    QString curMarketID() const { return curMarketID_.get(); }
    // Makes the market current and asks for what it lacks: trade sections, the full
    // commodity properties, date and time. An empty or unchanged code does nothing.
    void setCurMarketID(const QString& marketID);
    // The same steps without the test for an unchanged code.
    void applyCurMarketID(const QString& marketID);
    Quotation_CommodityInfo curCommodityInfo() const { return curCommodityInfo_.get(); }
    void setCurCommodityInfo(const Quotation_CommodityInfo& info) { curCommodityInfo_.set(info); }
    QString curTradeModeID() const { return curTradeModeID_.get(); }
    void setCurTradeModeID(const QString& id) { curTradeModeID_.set(id); }
    QString serverName() const { return serverName_.get(); }
    void setServerName(const QString& name) { serverName_.set(name); }

    // ---- tables ----
    std::shared_ptr<const Quotation_MarketData> marketData(const QString& marketID) const;
    bool marketDataTableIsEmpty() const;
    QStringList marketDataIDs() const;
    // Replaces the market's record by f applied to a copy of it (or to a new record with
    // only the ID when there is none); answers the stored record.
    std::shared_ptr<const Quotation_MarketData> updateMarketData(const QString& marketID,
                                                                 const std::function<void(Quotation_MarketData&)>& f);
    // The same for a market the table holds; none, and nothing stored, for any other.
    // Server answers change markets this way: only the market list adds them, so a server
    // naming ever new markets cannot grow the table.
    std::shared_ptr<const Quotation_MarketData> updateKnownMarketData(
        const QString& marketID, const std::function<void(Quotation_MarketData&)>& f);
    // Changes every market's record.
    void updateAllMarketData(const std::function<void(Quotation_MarketData&)>& f);
    // Drops every market but those named, with their commodity properties and data: a
    // new market list replaces the old one.
    void retainMarkets(const QSet<QString>& marketIDs);

    std::shared_ptr<const Quotation_CommodityProperty> commodityProperty(const Quotation_CommodityInfo& key) const;
    // Whether the commodity has no quotation here: its market's whole commodity list has
    // come and does not hold it (a trade server may still hold positions in a commodity the
    // quotation server no longer lists). A page of it says so instead of loading for ever.
    bool isUnquoted(const Quotation_CommodityInfo& key) const;
    void setCommodityProperty(const Quotation_CommodityInfo& key,
                              std::shared_ptr<const Quotation_CommodityProperty> property);
    // Stores the properties of a server answer, each only for a market of the market list
    // and at most as many per market as that market announces (commodityNum): a market's
    // complete list replaces what it held, a partial one changes the commodities held and
    // adds new ones while there is room. At most kMaxCommodityProperties in all. Answers
    // how many were stored.
    int storeCommodityProperties(const QList<Quotation_CommodityProperty>& properties);
    static constexpr int kMaxCommodityProperties = 200000;
    // Every property record held now (a snapshot; the table's own order).
    QList<std::shared_ptr<const Quotation_CommodityProperty>> commodityProperties() const;

    // The cached data of a commodity, or none. With more than 50 cached, the one stored
    // into longest ago (before now) is evicted first.
    std::shared_ptr<const Quotation_CommodityData> getCommodityDataWithCommodityInfo(const Quotation_CommodityInfo& key);
    // Stores a record, stamped with the clock's now.
    void storeCommodityData(Quotation_CommodityData data);
    // Replaces the commodity's record by f applied to a copy of it (a new record with only
    // the key when there is none and create is set; nothing happens otherwise), stamped
    // with the clock's now; answers the stored record, or none. Writers of one commodity
    // (the receive thread, the history thread) are serialised, so neither loses the
    // other's change; readers never wait for a writer and see the old or the new record
    // whole. f may read the tables but must not write commodity records.
    std::shared_ptr<const Quotation_CommodityData> updateCommodityData(
        const Quotation_CommodityInfo& key, const std::function<void(Quotation_CommodityData&)>& f, bool create = true);
    // Records held at most: a new record beyond evicts the one stored into longest ago,
    // so answers for ever new commodities cannot grow the table between lookups.
    static constexpr int kMaxHeldCommodities = 200;
    // Drops every cached commodity of a market.
    void removeCommodityDataOfMarket(const QString& marketID);
    int commodityDataCount() const;

    Quotation_PageInfo pageInfo() const { return pageInfo_.get(); }
    template <class F>
    void changePageInfo(F&& f) { pageInfo_.change(std::forward<F>(f)); }

    // The first address of a resolved list that connects (within the connect time-out
    // each); the rest are not tried. An IPv6 address without a port is given port.
    static std::shared_ptr<SocketHandle> connectFirst(const addrinfo* list, int port);

private:
    static std::shared_ptr<SocketHandle> connectTo(const QString& host, int port);
    // The steady reading connects and back-offs are timed on.
    qint64 nowMs() const;

    Quotation_Guarded<std::weak_ptr<Quotation_CommodityDetailHook>> commodityDetailVC_;
    QMutex httpTradeMutex_;
    std::shared_ptr<HttpTrade> httpTrade_;

    mutable QMutex userMutex_;
    QString userID_;

    mutable QMutex addressMutex_;
    QString socketIP_;
    int socketPort_ = 0;
    QString httpURLPath_;

    // Serialises connecting and closing; the current socket itself is read under its own
    // small lock so a reader never waits for a connect.
    QMutex connectMutex_;
    mutable QMutex socketMutex_;
    std::shared_ptr<SocketHandle> socket_;
    // Under socketMutex_: the wait between connections, when the next may be tried and
    // when the current one was made (clock milliseconds).
    Quotation_ReconnectBackoff backoff_;
    qint64 nextConnectAtMs_ = 0;
    qint64 connectedAtMs_ = 0;

    std::unique_ptr<Quotation_GetDateAndCodeTableThread> dateThread_;
    std::unique_ptr<Quotation_HeartThread> heartThread_;
    std::unique_ptr<Quotation_ReceiveThread> receiveThread_;
    std::unique_ptr<Quotation_SendThread> sendThread_;
    std::unique_ptr<Quotation_HttpThread> httpThread_;
    bool threadsStarted_ = false;
    std::atomic<bool> stopping_{false};
    std::shared_ptr<Clock> clock_;
    QMetaObject::Connection networkObserver_;

    Quotation_Guarded<std::shared_ptr<const Quotation_RHColor>> rhColor_;
    mutable QMutex myCommodityMutex_;
    QList<Quotation_MyCommodityQuote> myCommodity_[3];   // by Quotation_TradeType

    Quotation_Guarded<QSet<QString>> hqMarketIDSet_;
    Quotation_Guarded<QList<Quotation_MarketInformation>> hqMarketInfoArray_;
    Quotation_Guarded<QList<Quotation_MarketInformation>> allLegalMarketArray_;
    Quotation_Guarded<QStringList> marketLists_[3];   // by Quotation_TradeType
    Quotation_Guarded<QString> curMarketID_;
    Quotation_Guarded<Quotation_CommodityInfo> curCommodityInfo_;
    Quotation_Guarded<QString> curTradeModeID_;
    Quotation_Guarded<QString> serverName_;

    Quotation_Guarded<QHash<QString, std::shared_ptr<const Quotation_MarketData>>> marketDataTable_;
    Quotation_Guarded<QHash<Quotation_CommodityInfo, std::shared_ptr<const Quotation_CommodityProperty>>>
        commodityPropertyTable_;
    Quotation_Guarded<QHash<Quotation_CommodityInfo, std::shared_ptr<const Quotation_CommodityData>>>
        commodityDataTable_;
    Quotation_Guarded<Quotation_PageInfo> pageInfo_;
    QMutex commodityWriteMutex_;
};

} // namespace qorv
