#include "YR_TradeManager/TradeManager_SystemTools.h"

#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/AppLifecycle.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"

namespace qorv {

namespace {
QString text(const QString& key)
{
    return Bundle(TradeManagerCommunicate::bundleName()).localizedString(key, QStringLiteral(""));
}

// On the GUI thread: the alert with one button, unless the first tab is selected.
void showAlert(const QString& message, AlertAction::Style style, std::function<void()> tapped)
{
    MainQueue::post([message, style, tapped = std::move(tapped)] {
        NavigationController* root = TradeManager_MemoryData::getInstance()->logonRootNav;
        TabBarController* tabs = root ? root->tabBarController() : nullptr;
        if (tabs && tabs->selectedIndex() == 0) return;
        auto* alert = new AlertController(text(QStringLiteral("promptInfo")), message);
        alert->addAction(text(QStringLiteral("confirmButtonTitile")), style, [tapped](AlertAction*) {
            if (tapped) tapped();
        });
        AlertController::presentOnKeyWindow(alert, true);
    });
}
} // namespace

void TradeManager_SystemTools::processErrorResponse(const ResponseVO* response, qint64 errorCode, const QString& errorMsg)
{
    Q_UNUSED(response);
    const bool fatal = errorCode == -10000;
    showAlert(errorMsg, AlertAction::Style::Default, [fatal] {
        if (fatal) exitApplication();
    });
}

void TradeManager_SystemTools::processNSError(const QorvError* error, const QString& errorMsg)
{
    Q_UNUSED(error);
    showAlert(errorMsg, AlertAction::Style::Cancel,
              [] { TradeManager_MemoryData::getInstance()->setBindingPassword(QString()); });
}

void TradeManager_SystemTools::exitApplication()
{
    AppLifecycle::quit(0);
}

} // namespace qorv
