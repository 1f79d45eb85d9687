#pragma once
// Trade management's facade as the shell and the quotation screens reach it. Until the
// trader-account and trade-page subsystems join the client, the trade tab shows a plain
// placeholder in trade management's own root navigation controller.
#include "FrameworkInterface/FrameworkProtocols.h"
#include "platform/ui/NavigationController.h"

#include <QPointer>
#include <memory>

namespace qorv {

// Trade management's root navigation controller: its own class, so the tab bar can tell
// it from the empty placeholder controller it replaces.
class TradeManager_RootNavigationController : public NavigationController {
    Q_OBJECT
public:
    using NavigationController::NavigationController;
};

class TradeManagerCommunicate : public ProtocolTradeManagerCommunicate {
public:
    // Copies the start record into trade management's memory data and answers the new
    // facade. Called once per run by the shell.
    static std::shared_ptr<TradeManagerCommunicate> TradeManagerCommunicateInitWithTradeManagerStartVO(
        const TradeManagerStartVO& startVO, const std::shared_ptr<ProtocolFrameWorkCommunicate>& frameWorkCommunicate);

    NavigationController* gotoTradeManagerVC() override;
    NavigationController* gotoTradeView(const TradeVO& trade) override;
    ViewController* gotoQuotation(const TradeVO& trade) override;
    QList<std::shared_ptr<OpenBankInfoVO>> getOstravelkinOpenBankList() override;
    void exitLogonTrader() override;

    // The screens of trade management's storyboards.
    static void registerScreens();

    static QString storyboardName() { return QStringLiteral("TradeManager_LogonStoryboard"); }
    static QString rootIdentifier() { return QStringLiteral("TraderManagerRootNAV"); }
    static QString bundleName() { return QStringLiteral("YR_TradeManagerBundle.bundle"); }

private:
    static QPointer<NavigationController>& sharedRoot();
};

} // namespace qorv
