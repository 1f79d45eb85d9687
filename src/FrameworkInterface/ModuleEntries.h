#pragma once
// How trade management enters a trading or bank module. Every module offers one entry
// object per entry class, of one of five shapes; each shape's operations carry the names
// of the entry class's own operations. Trade management finds entries by class name in
// the ModuleRegistry.
//
// Threads: cards and dispatch call entries off the GUI thread (they wait for servers
// first) and push what comes back on it. An entry builds its screens on the GUI thread
// through MainQueue::sync, never on the caller's thread. A screen is returned as a plain
// pointer without a parent; whoever receives it installs it in a container.
//
// Refusals: an entry whose set-up refuses its arguments raises IllegalArgumentException
// (platform/Errors.h) with the reason a trader sees;
// an entry with nothing to show answers nullptr. Either way the caller shows nothing.

#include "HttpTrade/HttpTrade.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace qorv {

class ViewController;
class ProtocolTradeManagerCommunicate;

// Who trades where: market, trader, session, prepared server address and the sale
// rights. Copies carry every field.
class TraderVO {
public:
    virtual ~TraderVO() = default;
    QString marketID, marketName, traderID, traderName, sessionID, tradeModelID, tradeURL, modelID;
    QStringList tradeModeArray;
    bool isHaveBuy = false;
    QString tradeMarketID, batchGet, quotation, supportStoreBill, tradeHaveH5;
    bool isOneStepSettlement = false;
};

// A trader record with an order intent from a quotation or shell request.
class OneOrderVO : public TraderVO {
public:
    QString commodityID;
    quint64 buyOrSell = 0;            // 0 buy, 1 sell
    quint64 buyOrSellExitedFlag = 0;  // nobody sets it
};

// A trader's funds as one module computes them.
struct FundVO {
    double realfunds = 0.0;
    double capital = 0.0;
    double holdfunds = 0.0;
    double floatPL = 0.0;
    double marketValue = 0.0;
};

// A direct-sell market's pending-order mode ("0", "1" buying only, "2" selling only), or
// the text of why it could not be had. Both are shown to traders as they come.
struct PendingOrderMode {
    QString mode;
    QString failure;
    bool ok() const { return failure.isNull(); }
};

// The five shapes.
enum class EntryShape { FrameTrade, M3Trade, IssueSale, Quote, Bank };

// What every entry class answers.
class ModuleEntry {
public:
    virtual ~ModuleEntry() = default;
    virtual QString entryClassName() const = 0;
    virtual EntryShape shape() const = 0;
    // Drops the module's memory data and stops its threads.
    virtual void logout() = 0;
    // Whether a reply code means the trader has to log on again in this module.
    virtual bool isLogonAgainWithRetCode(qint64 retCode) const = 0;
};

// M6 time-bargain, direct-sell M6 and M3: frames opened at a page.
class FrameTradeEntry : public virtual ModuleEntry {
public:
    EntryShape shape() const override { return EntryShape::FrameTrade; }
    virtual ViewController* gotoMainViewByTraderVO(const TraderVO& trader, const QString& url, quint64 functionKey,
                                                   ProtocolTradeManagerCommunicate* facade) = 0;
    virtual ViewController* gotoPickBillViewByTraderVO(const TraderVO& trader, const QString& url, quint64 functionKey,
                                                       ProtocolTradeManagerCommunicate* facade) = 0;
    virtual ViewController* gotoSettlementViewByTraderVO(const TraderVO& trader, const QString& url, quint64 functionKey,
                                                         ProtocolTradeManagerCommunicate* facade) = 0;
    virtual ViewController* gotoTradeViewByTraderVO(const OneOrderVO& order, const QString& url,
                                                    ProtocolTradeManagerCommunicate* facade) = 0;
    virtual ViewController* getQuickTradeViewByTraderVO(const OneOrderVO& order, const QString& url) = 0;
    // Blocking: asks the trade server.
    virtual PendingOrderMode queryPendingOrderModeWithUrl(const QString& url) = 0;
};

// M3 time-bargain and turn-date.
class M3TradeEntry : public virtual ModuleEntry {
public:
    EntryShape shape() const override { return EntryShape::M3Trade; }
    virtual ViewController* gotoMainTradeViewByTraderVO(const TraderVO& trader, const QString& url, quint64 functionKey,
                                                        ProtocolTradeManagerCommunicate* facade) = 0;
    virtual ViewController* gotoMainDelayTradeViewByTraderVO(const TraderVO& trader, const QString& url,
                                                             quint64 functionKey) = 0;
    virtual ViewController* gotoTradeViewByTraderVO(const OneOrderVO& order, const QString& url,
                                                    ProtocolTradeManagerCommunicate* facade) = 0;
    virtual ViewController* getQuickTradeViewByTraderVO(const OneOrderVO& order, const QString& url) = 0;
    // Blocking; nothing when a query fails.
    virtual std::optional<FundVO> getFundByTraderVO(const TraderVO& trader, const QString& url) = 0;
};

// Issue and sale modules of both generations.
class IssueSaleEntry : public virtual ModuleEntry {
public:
    EntryShape shape() const override { return EntryShape::IssueSale; }
    virtual ViewController* gotoTradeViewByAssignTradeVO(const OneOrderVO& order, quint64 functionKey, const QString& url,
                                                         ProtocolTradeManagerCommunicate* facade) = 0;
    virtual ViewController* gotoMainTradeViewByTraderVO(const TraderVO& trader, quint64 functionKey, const QString& url,
                                                        ProtocolTradeManagerCommunicate* facade) = 0;
    // The sale modules' commodity board; the issue modules answer nothing.
    virtual ViewController* gotoSaleCommodityByTraderVO(const TraderVO& trader, quint64 functionKey, const QString& url,
                                                        ProtocolTradeManagerCommunicate* facade) = 0;
    virtual ViewController* gotoIssueSubscribeViewByOneOrderVO(const OneOrderVO& order, const QString& url,
                                                               ProtocolTradeManagerCommunicate* facade) = 0;
    virtual ViewController* gotoIssueSubscribeViewByByTraderVO(const TraderVO& trader, quint64 functionKey,
                                                               const QString& url,
                                                               ProtocolTradeManagerCommunicate* facade) = 0;
    virtual ViewController* gotoBillManagementViewByByTraderVO(const TraderVO& trader, quint64 functionKey,
                                                               const QString& url,
                                                               ProtocolTradeManagerCommunicate* facade) = 0;
    virtual ViewController* getQuickTradeViewByTradeVO(const OneOrderVO& order, const QString& url) = 0;
    // Blocking. The sale modules answer the record with its sale rights filled in, or
    // nothing; the issue modules answer a record whose tradeURL is the trader's web bill
    // page, or nothing when the market has none.
    virtual std::shared_ptr<TraderVO> getBillManagementWebURL(const TraderVO& trader, const QString& url) = 0;
    // Blocking; nothing when a query fails.
    virtual std::optional<FundVO> getFundByTrader(const TraderVO& trader, const QString& url) = 0;
    // Deletes the module's cached files (the M3 issue module has some; others do nothing).
    virtual void exitLogout() = 0;
};

// Quote M6 and M3, react.
class QuoteEntry : public virtual ModuleEntry {
public:
    EntryShape shape() const override { return EntryShape::Quote; }
    virtual ViewController* gotoTradeViewByTradeVO(const OneOrderVO& order, qint64 functionKey, const QString& url,
                                                   ProtocolTradeManagerCommunicate* facade) = 0;
    virtual ViewController* gotoMainTradeViewByTradeVO(const TraderVO& trader, qint64 functionKey, const QString& url,
                                                       ProtocolTradeManagerCommunicate* facade) = 0;
    virtual ViewController* getQuickTradeViewByTradeVO(const OneOrderVO& order, const QString& url) = 0;
    virtual std::optional<FundVO> getFundByTrader(const TraderVO& trader, const QString& url) = 0;
};

// The two bank modules. Both are handed trade management's facade, through which a
// re-logon code reaches it; the M3 one has no password change for trade management,
// the M6 one no funds-password gate.
class BankEntry : public virtual ModuleEntry {
public:
    EntryShape shape() const override { return EntryShape::Bank; }
    virtual ViewController* gotoMainViewByTraderVO(const TraderVO& trader, const QString& url, quint64 functionKey,
                                                   ProtocolTradeManagerCommunicate* facade) = 0;
    virtual ViewController* gotoChangeFundPasswordPageByTraderVO(const TraderVO& trader, const QString& url,
                                                                 ProtocolTradeManagerCommunicate* facade) = 0;
    virtual ViewController* gotoFundsSafePasswordViewTraderVO(const TraderVO& trader, const QString& url,
                                                               ProtocolTradeManagerCommunicate* facade) = 0;
    // What the fund password change sent for trade management came to.
    struct FundPasswordChange {
        enum class Kind {
            Changed,
            Refused,   // the bank server said no, or the module cannot change it
            NotSent,   // never went out whole: nothing changed
            Unknown,   // sent whole and the answer lost: the new password may hold already
        };
        Kind kind = Kind::NotSent;
        QString text;   // what the trader reads; empty when changed
    };
    // An action: returns at once (GUI thread). done runs later on the main queue with the
    // outcome whether or not screen still lives; forgetResendable (a step written at the
    // call: an empty one does not compile) runs first, while screen lives, when the answer
    // was lost after the request went out whole, so that a second tap cannot send an old
    // password again.
    virtual void changeFundPasswordWithOldPWD(const QString& oldPassword, const QString& newPassword,
                                              const QString& url, const TraderVO& trader, QObject* screen,
                                              std::function<void(const FundPasswordChange&)> done,
                                              Resendable forgetResendable) = 0;
};

// What is fixed about each entry class whatever module implements it.
struct EntryClassInfo {
    const char* className;
    EntryShape shape;
    // The set-up's reason for an empty trader ("交易员代码不能为空", the sale modules'
    // "交易用户代码不能为空").
    const char* emptyTraderReason;
    // The set-up also refuses a record without its own trade address.
    bool needsRecordTradeURL;
    QList<qint64> logonAgainCodes;
};

// The fourteen entry classes in the order every one of them is logged out.
const QList<EntryClassInfo>& entryClasses();
// The class's row, or nullptr for a name that is not an entry class.
const EntryClassInfo* entryClassInfo(const QString& className);

// The set-up checks every entry runs before it opens a screen: raises
// IllegalArgumentException with the reason the trader sees.
void checkEntryArguments(const EntryClassInfo& info, const TraderVO& trader, const QString& url);

} // namespace qorv
