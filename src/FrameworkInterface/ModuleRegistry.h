#pragma once
// Where trade management finds module entries: by entry class name. Each module
// registers its entries through its own registration function, which the shell calls at
// start-up; a class nobody registered is served by a PlaceholderModuleEntry, so every
// card and dispatch path opens something plainly labelled instead of failing.
#include "FrameworkInterface/ModuleEntries.h"

#include <functional>

namespace qorv {

class ModuleRegistry {
public:
    // Replaces an earlier entry of the same class name.
    static void registerEntry(const std::shared_ptr<ModuleEntry>& entry);
    // The registered entry, or the class's placeholder (one per name, kept).
    static std::shared_ptr<ModuleEntry> entry(const QString& className);
    static bool isRegistered(const QString& className);
    // The entry as its shape, nullptr for a class of another shape.
    static std::shared_ptr<FrameTradeEntry> frameTrade(const QString& className);
    static std::shared_ptr<M3TradeEntry> m3Trade(const QString& className);
    static std::shared_ptr<IssueSaleEntry> issueSale(const QString& className);
    static std::shared_ptr<QuoteEntry> quote(const QString& className);
    static std::shared_ptr<BankEntry> bank(const QString& className);
    // logout to every entry class, in the fixed order of entryClasses().
    static void logoutAll();
    // Forgets every registration and placeholder (tests).
    static void reset();
};

// Stands in for a module that is not in the client yet: runs the entry class's set-up
// checks, then answers a placeholder screen naming class, operation and key; no funds,
// pending-order mode "0", no sale rights, the class's re-logon codes.
class PlaceholderModuleEntry : public FrameTradeEntry,
                               public M3TradeEntry,
                               public IssueSaleEntry,
                               public QuoteEntry,
                               public BankEntry {
public:
    explicit PlaceholderModuleEntry(const EntryClassInfo& info);

    QString entryClassName() const override;
    EntryShape shape() const override;
    void logout() override {}
    bool isLogonAgainWithRetCode(qint64 retCode) const override;

    ViewController* gotoMainViewByTraderVO(const TraderVO& t, const QString& url, quint64 key,
                                           ProtocolTradeManagerCommunicate* f) override;
    ViewController* gotoPickBillViewByTraderVO(const TraderVO& t, const QString& url, quint64 key,
                                               ProtocolTradeManagerCommunicate* f) override;
    ViewController* gotoSettlementViewByTraderVO(const TraderVO& t, const QString& url, quint64 key,
                                                 ProtocolTradeManagerCommunicate* f) override;
    ViewController* gotoTradeViewByTraderVO(const OneOrderVO& o, const QString& url,
                                            ProtocolTradeManagerCommunicate* f) override;
    ViewController* getQuickTradeViewByTraderVO(const OneOrderVO& o, const QString& url) override;
    PendingOrderMode queryPendingOrderModeWithUrl(const QString& url) override;

    ViewController* gotoMainTradeViewByTraderVO(const TraderVO& t, const QString& url, quint64 key,
                                                ProtocolTradeManagerCommunicate* f) override;
    ViewController* gotoMainDelayTradeViewByTraderVO(const TraderVO& t, const QString& url, quint64 key) override;
    std::optional<FundVO> getFundByTraderVO(const TraderVO& t, const QString& url) override;

    ViewController* gotoTradeViewByAssignTradeVO(const OneOrderVO& o, quint64 key, const QString& url,
                                                 ProtocolTradeManagerCommunicate* f) override;
    ViewController* gotoMainTradeViewByTraderVO(const TraderVO& t, quint64 key, const QString& url,
                                                ProtocolTradeManagerCommunicate* f) override;
    ViewController* gotoSaleCommodityByTraderVO(const TraderVO& t, quint64 key, const QString& url,
                                                ProtocolTradeManagerCommunicate* f) override;
    ViewController* gotoIssueSubscribeViewByOneOrderVO(const OneOrderVO& o, const QString& url,
                                                       ProtocolTradeManagerCommunicate* f) override;
    ViewController* gotoIssueSubscribeViewByByTraderVO(const TraderVO& t, quint64 key, const QString& url,
                                                       ProtocolTradeManagerCommunicate* f) override;
    ViewController* gotoBillManagementViewByByTraderVO(const TraderVO& t, quint64 key, const QString& url,
                                                       ProtocolTradeManagerCommunicate* f) override;
    ViewController* getQuickTradeViewByTradeVO(const OneOrderVO& o, const QString& url) override;
    std::shared_ptr<TraderVO> getBillManagementWebURL(const TraderVO& t, const QString& url) override;
    std::optional<FundVO> getFundByTrader(const TraderVO& t, const QString& url) override;
    void exitLogout() override {}

    ViewController* gotoTradeViewByTradeVO(const OneOrderVO& o, qint64 key, const QString& url,
                                           ProtocolTradeManagerCommunicate* f) override;
    ViewController* gotoMainTradeViewByTradeVO(const TraderVO& t, qint64 key, const QString& url,
                                               ProtocolTradeManagerCommunicate* f) override;

    ViewController* gotoChangeFundPasswordPageByTraderVO(const TraderVO& t, const QString& url,
                                                         ProtocolTradeManagerCommunicate* f) override;
    ViewController* gotoFundsSafePasswordViewTraderVO(const TraderVO& t, const QString& url,
                                                     ProtocolTradeManagerCommunicate* f) override;
    void changeFundPasswordWithOldPWD(const QString& oldPassword, const QString& newPassword, const QString& url,
                                         const TraderVO& t, QObject* screen,
                                         std::function<void(const FundPasswordChange&)> done,
                                         Resendable forgetResendable) override;

    // The explanation a placeholder screen carries: "<operation>, key <key>".
    static QString explanationFor(const QString& operation, qint64 key);

protected:
    // Every screen operation ends here: with setUp the class's set-up checks run first
    // (quick panels run none), then the labelled screen is built on the GUI thread.
    virtual ViewController* open(const char* operation, const TraderVO& record, const QString& url, qint64 key,
                                 ProtocolTradeManagerCommunicate* facade, bool setUp);
    const EntryClassInfo& info() const { return info_; }

private:
    const EntryClassInfo& info_;
};

} // namespace qorv
