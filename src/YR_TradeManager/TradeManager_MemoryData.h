#pragma once
// Trade management's memory data: what the start record hands over, the trader accounts
// (logged-on, bound, history and current), the binding password, the platform transports
// and the two callback objects.
//
// The start values are written once, by the facade, before anyone else reads them (the
// platform user's name alone changes later, when the platform user does). The
// trader collections and the current trader are read and written by the GUI thread, the
// logon and dispatch workers and the polling threads: one lock guards them, readers get
// copies, and a stored record changes only through update functions.
#include "FrameworkInterface/FrameworkProtocols.h"
#include "YR_TradeManager/TradeManager_TraderRecords.h"
#include "FrameworkInterface/HandOffRecords.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace qorv {

class HttpTrade;
class HTTPCommunicate;
class NavigationController;
class PollingThread;
class TradeManagerCommunicate;

class TradeManager_MemoryData {
public:
    TradeManager_MemoryData();
    ~TradeManager_MemoryData();

    static std::shared_ptr<TradeManager_MemoryData> getInstance();
    // Drops the single store; the next getInstance() makes a fresh, empty one. The
    // threads are not stopped here: callers stop them first (stopThreads()).
    static void dispose();

    // ---- start values
    QList<std::shared_ptr<AllMemberInfoVO>> allMemberInfoArray;
    QList<std::shared_ptr<MarketVO>> allMarketInfoArray;
    QString quilvr_tradewebURL;
    QString quilvrh_tradewebURL;
    QString fileServer;
    QString quilvr_fileServer;
    QString pinsCode;
    QString sessionID;
    // The logged-on platform user, whose trader files are read and written; null while
    // nobody is logged on. It changes when the platform user does, while workers may be
    // naming files, so it is read and written under a lock of its own.
    class UserName {
    public:
        UserName& operator=(const QString& name)
        {
            QMutexLocker lock(&mutex_);
            value_ = name;
            return *this;
        }
        operator QString() const
        {
            QMutexLocker lock(&mutex_);
            return value_;
        }

    private:
        mutable QMutex mutex_;
        QString value_;
    };
    UserName userName;
    QString MEMBERID;
    qint32 tradeManagerIndex = 0;
    QList<std::shared_ptr<ZTradeModel>> tradeModelArray;
    QMap<QString, QList<std::shared_ptr<ZTradeServerInfo>>> tradeServerInfodic;
    qint64 seedA = 0;
    qint64 seedB = 0;
    bool isShowQRCodeAndDirec = false;
    QString myQRCodeString;
    bool isOneStepSettlement = false;
    QString realNameURL;
    QList<std::shared_ptr<OpenBankInfoVO>> openBankList;

    std::weak_ptr<ProtocolFrameWorkCommunicate> frameWorkCommunicate;
    std::weak_ptr<TradeManagerCommunicate> tradeManagerCommunicate;

    // The market record of an ID (the last one with it), or nullptr.
    std::shared_ptr<MarketVO> marketWithID(const QString& marketID) const;
    // Whether the market's record says it is of the newer generation.
    bool isM6Market(const QString& marketID) const;

    // ---- platform transports: a new dispatcher over one kept transport per URL; none
    // while the URL is unset.
    std::shared_ptr<HttpTrade> quilvr_httpTrade();
    std::shared_ptr<HttpTrade> httpTrade();
    void setQuilvrHttpTrade(std::shared_ptr<HttpTrade> trade);

    // ---- logged-on traders, by getKey()
    QMap<QString, std::shared_ptr<TradeManager_CurrentTraderInfoVO>> logonTradersWithServerDic() const;
    // A copy of the stored record, or nullptr.
    std::shared_ptr<TradeManager_CurrentTraderInfoVO> logonTrader(const QString& key) const;
    // Stores a copy under the record's key, replacing an earlier logon of the account.
    void setLogonTrader(const TradeManager_CurrentTraderInfoVO& record);
    // Changes the stored record in place; false when there is none.
    bool updateLogonTrader(const QString& key, const std::function<void(TradeManager_CurrentTraderInfoVO&)>& change);
    void removeAllLogonTraders();
    void removeLogonTrader(const QString& key);

    // ---- the current trader (made empty on first use). Setting or changing it, or the
    // logged-on traders, also tells the process-wide TraderLogon whose logon is current
    // now: the current trader with the session of his logged-on record, or nobody while he
    // is not logged on (after a log-off); dispose() makes it nobody.
    std::shared_ptr<TradeManager_CurrentTraderInfoVO> currentTraderInfo() const;
    void setCurrentTraderInfo(const TradeManager_CurrentTraderInfoVO& record);
    void updateCurrentTraderInfo(const std::function<void(TradeManager_CurrentTraderInfoVO&)>& change);

    // ---- bound and history traders as the files were last read or written
    QList<std::shared_ptr<TradeManager_BindingTraderInfoVO>> bindingTradersArray() const;
    void setBindingTradersArray(const QList<std::shared_ptr<TradeManager_BindingTraderInfoVO>>& list);
    QList<std::shared_ptr<TradeManager_HistoryTraderInfoVO>> historyTradersArray() const;
    void setHistoryTradersArray(const QList<std::shared_ptr<TradeManager_HistoryTraderInfoVO>>& list);

    // ---- small shared values
    QString bindingPassword() const;
    void setBindingPassword(const QString& password);
    QString webBankUrl() const;
    void setWebBankUrl(const QString& url);
    // Binding is open exactly while the user's binding file exists; the stored flag is
    // kept for those who set it, and read by nobody.
    bool isOpenBinding() const;
    void setIsOpenBinding(bool open);
    QStringList bankTradeModelArray() const;
    void setBankTradeModelArray(const QStringList& modes);
    std::optional<TradeVO> tradeCommodityVO() const;
    void setTradeCommodityVO(const std::optional<TradeVO>& trade);
    std::optional<TradeVO> issueCommodityVO() const;
    void setIssueCommodityVO(const std::optional<TradeVO>& trade);

    // The trade tab's root navigation controller (set by whoever makes it).
    QPointer<NavigationController> logonRootNav;

    // ---- polling threads
    // Starts the session-check thread unless a running one is held (one that has ended is
    // replaced).
    void initData();
    // A new session check for a trader just made current: the running one is asked to stop
    // (it may sleep out a long back-off, or watch another trader ID) and a new one checks
    // the current trader at once.
    void restartSessionCheck();
    // Starts the message thread unless one is held.
    void initMessageThread();
    // Asks both threads to stop and drops them at once; a following initData() starts a
    // new one even while the old one finishes its sleep.
    void stopThreads();
    // Threads asked to stop but not yet ended; joined by joinStoppedThreads().
    void joinStoppedThreads();
    PollingThread* sessionCheckThread() const;
    PollingThread* messageThread() const;

    // How the store makes its threads (the thread classes live above the store).
    using ThreadFactory = std::function<std::unique_ptr<PollingThread>()>;
    static void setThreadFactories(ThreadFactory sessionCheck, ThreadFactory messages);

private:
    std::shared_ptr<HttpTrade> platformTrade(const QString& url, std::shared_ptr<HTTPCommunicate>& kept);
    // Under mutex_.
    void publishCurrentLogon() const;

    mutable QMutex mutex_;
    QMap<QString, std::shared_ptr<TradeManager_CurrentTraderInfoVO>> logonTraders_;
    mutable std::shared_ptr<TradeManager_CurrentTraderInfoVO> currentTrader_;
    QList<std::shared_ptr<TradeManager_BindingTraderInfoVO>> bindingTraders_;
    QList<std::shared_ptr<TradeManager_HistoryTraderInfoVO>> historyTraders_;
    QString bindingPassword_;
    QString webBankUrl_;
    bool isOpenBinding_ = false;
    QStringList bankTradeModelArray_;
    std::optional<TradeVO> tradeCommodityVO_, issueCommodityVO_;
    std::shared_ptr<HTTPCommunicate> quilvrCommunicate_, communicate_;
    std::shared_ptr<HttpTrade> quilvrHttpTrade_;
    std::unique_ptr<PollingThread> sessionCheck_, messages_;
    QList<std::shared_ptr<PollingThread>> stopped_;
};

} // namespace qorv
