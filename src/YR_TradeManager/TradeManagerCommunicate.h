#pragma once
// Trade management's facade as the shell, the quotation screens and the trading modules
// reach it, and the trade tab's root navigation controller.
#include "FrameworkInterface/FrameworkProtocols.h"
#include "YR_TradeManager/TradeManager_TraderRecords.h"
#include "platform/ui/NavigationController.h"
#include "FrameworkInterface/HandOffRecords.h"

#include <QPointer>
#include <memory>

namespace qorv {

// The trade tab's one root navigation controller: red bar, white title and items. Its
// first screen is the logon list when the user has history traders, else the
// market-select logon.
class TraderManager_LogonRootNAV : public NavigationController {
    Q_OBJECT
public:
    using NavigationController::NavigationController;
    // The single controller, made on first use (and again after it was destroyed).
    static TraderManager_LogonRootNAV* initRootNav();
    // Back to the first screen alone.
    void clean();
    // The logon storyboard's identifier of the first screen: the logon list when the
    // user's history file holds a trader, else the market-select logon.
    static QString firstScreenIdentifier();

protected:
    void viewDidLoad() override;
};

class TradeManagerCommunicate : public ProtocolTradeManagerCommunicate {
public:
    // While a facade lives, a lost session that a quick order panel meets outside any
    // module's session reaches it as a module's report does (LostSessionReport).
    TradeManagerCommunicate();
    ~TradeManagerCommunicate() override;
    TradeManagerCommunicate(const TradeManagerCommunicate&) = delete;
    TradeManagerCommunicate& operator=(const TradeManagerCommunicate&) = delete;

    // Copies the start record into trade management's memory data and answers the new
    // facade. Called once per run by the shell. A user without bound traders has binding
    // turned off and no protection password.
    static std::shared_ptr<TradeManagerCommunicate> TradeManagerCommunicateInitWithTradeManagerStartVO(
        const TradeManagerStartVO& startVO, const std::shared_ptr<ProtocolFrameWorkCommunicate>& frameWorkCommunicate);

    NavigationController* gotoTradeManagerVC() override;
    void getQuickTradeViewByTradeVO(const TradeVO& trade, std::function<void(ViewController*)> block) override;
    ViewController* gotoMyFundView() override;
    NavigationController* gotoTradeView(const TradeVO& trade) override;
    NavigationController* gotoIssueView(const TradeVO& trade) override;
    ViewController* gotoQuotation(const TradeVO& trade) override;
    void exitTradeManagerwithTradeError(const QString& message) override;
    void cleanTradeMemoryData() override;
    // Modules log out and the store is dropped at once; the log-offs of the traders
    // logged on at that moment run later, in the background, from a snapshot, so a new
    // facade created meanwhile keeps its own store.
    void exitLogonTrader() override;
    QList<std::shared_ptr<OpenBankInfoVO>> getOstravelkinOpenBankList() override;

    // The platform user logged on (a name) or off (null): trade management turns to that
    // user's trader files. What belonged to the user before goes as on exitLogonTrader
    // (modules log out, traders are logged off in the background, the protection
    // password is forgotten), the start values stay, and the trade tab starts again from
    // the new user's first screen. Nothing happens when the user is the same. GUI thread.
    static void changePlatformUser(const QString& userName);

    // The screens of trade management's storyboards.
    static void registerScreens();
    // Logs the traders off on a worker, one after another; counted by waitForLogoffs().
    static void logOffInBackground(const QList<std::shared_ptr<TradeManager_CurrentTraderInfoVO>>& traders);
    // Waits until the background log-offs started so far have ended (tests, shutdown).
    static void waitForLogoffs();

    static QString storyboardName() { return QStringLiteral("TradeManager_LogonStoryboard"); }
    static QString rootIdentifier() { return QStringLiteral("TraderManagerRootNAV"); }
    static QString bundleName() { return QStringLiteral("YR_TradeManagerBundle.bundle"); }
};

} // namespace qorv
