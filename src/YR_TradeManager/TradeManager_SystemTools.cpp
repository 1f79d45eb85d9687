/*
 * Raises the error alerts of trade management, ends the client and names the device. Both error
 * handlers go through showAlert, which posts its work to the main queue. A transport failure also
 * carries the logon count it belongs to: logonSucceeded raises the count and then posts a sweep,
 * so a failure still queued finds itself stale and one on screen is taken down. The list of shown
 * failures is touched only inside those posted blocks and has no lock; the counter is atomic
 * because it is read and raised outside them.
 */
#include "YR_TradeManager/TradeManager_SystemTools.h"

#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/DeviceNames.h"
#include "platform/KeychainItems.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/AppLifecycle.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NetworkMonitor.h"
#include "platform/ui/TabBarController.h"

#include <QPointer>
#include <atomic>

namespace qorv {

namespace {
QString text(const QString& key)
{
    return Bundle(TradeManagerCommunicate::bundleName()).localizedString(key, QStringLiteral(""));
}

std::atomic<quint64> logons{0};

// Transport-failure alerts on screen, with the logon count they were raised under (GUI
// thread only).
QList<QPair<QPointer<AlertController>, quint64>>& failuresShown()
{
    // A QPointer turns null when its alert is destroyed, so an entry never dangles; null entries
    // stay in the list until the next successful logon sweeps them out.
    static QList<QPair<QPointer<AlertController>, quint64>> shown;
    return shown;
}

// On the GUI thread: the alert with one button, unless the first tab is selected. Returns
// nothing; `shown` hears of the alert when there is one.
void showAlert(const QString& message, AlertAction::Style style, std::function<void()> tapped,
               std::function<bool()> stillDue = {}, std::function<void(AlertController*)> shown = {})
{
    // Everything is captured by value, since the block runs after showAlert has returned and its
    // reference parameters may be gone.
    MainQueue::post([message, style, tapped = std::move(tapped), stillDue, shown] {
        NavigationController* root = TradeManager_MemoryData::getInstance()->logonRootNav;
        TabBarController* tabs = root ? root->tabBarController() : nullptr;
        // The tab is tested when the block runs, not when the error was raised. Without a
        // navigation root or a tab bar there is no tab to test, and the alert is shown.
        if (tabs && tabs->selectedIndex() == 0) return;
        // Asked as late as possible, because a logon may succeed while this block waits in the
        // queue.
        if (stillDue && !stillDue()) {
            QORV_LOG_INFO("已恢复登录，不再提示：%@", message);
            return;
        }
        auto* alert = new AlertController(text(QStringLiteral("promptInfo")), message);
        alert->addAction(text(QStringLiteral("confirmButtonTitile")), style, [tapped](AlertAction*) {
            if (tapped) tapped();
        });
        AlertController::presentOnKeyWindow(alert, true);
        if (shown) shown(alert);
    });
}
} // namespace

void TradeManager_SystemTools::processErrorResponse(const ResponseVO* response, qint64 errorCode, const QString& errorMsg)
{
    Q_UNUSED(response);
    const bool fatal = errorCode == -10000;
    showAlert(errorMsg, AlertAction::Style::Default, [fatal, errorCode, errorMsg] {
        if (fatal) exitApplication(QStringLiteral("the centre answered %1: %2").arg(errorCode).arg(errorMsg));
    });
}

void TradeManager_SystemTools::processNSError(const QorvError* error, const QString& errorMsg)
{
    // Takes the mark at the moment of the call, so only a logon between here and the posted block
    // makes the failure stale. An exchange that was already under way during a logon needs the
    // overload with its own mark.
    processNSError(error, errorMsg, logonMark());
}

void TradeManager_SystemTools::processNSError(const QorvError* error, const QString& errorMsg, quint64 sentAt)
{
    Q_UNUSED(error);
    showAlert(
        errorMsg, AlertAction::Style::Cancel, [] { TradeManager_MemoryData::getInstance()->setBindingPassword(QString()); },
        [sentAt] { return logonMark() == sentAt; },
        [sentAt](AlertController* alert) { failuresShown().append({alert, sentAt}); });
}

quint64 TradeManager_SystemTools::logonMark()
{
    return logons.load();
}

void TradeManager_SystemTools::logonSucceeded()
{
    // The count is raised before the sweep is posted: failures still in the queue are then stale
    // at once, and those already shown are left to the sweep.
    const quint64 now = ++logons;
    MainQueue::post([now] {
        auto& shown = failuresShown();
        for (auto it = shown.begin(); it != shown.end();) {
            AlertController* alert = it->first.data();
            // The logon that makes the count 5 removes alerts marked 4 or lower. One marked 5
            // belongs to an exchange sent after that logon, shown before this block got its turn,
            // and must stay.
            if (alert && it->second >= now) {
                ++it;
                continue;
            }
            // An alert that is no longer presented just loses its entry below.
            if (alert && AlertController::presentedAlerts().contains(alert)) {
                QORV_LOG_INFO("已恢复登录，撤下提示：%@", alert->message());
                // Taken away unanswered: its button's action is for a failure now over.
                if (alert->presentingViewController()) {
                    alert->dismissAlone(false);   // an alert raised over it stays
                } else {
                    // With no presenting controller there is nothing to dismiss it from, so it is
                    // hidden directly and deleted later by the event loop.
                    alert->hide();
                    alert->deleteLater();
                }
            }
            // erase() returns the next entry, which is why the loop header does not advance and
            // the branch for kept alerts does so itself.
            it = shown.erase(it);
        }
    });
}

void TradeManager_SystemTools::exitApplication(const QString& reason)
{
    AppLifecycle::quit(0, reason);
}

QString TradeManager_SystemTools::getDevideID()
{
    return KeychainItems::deviceIdentifier();
}

QString TradeManager_SystemTools::deviceNameForMachine(const QString& machine)
{
    // The family number alone does not settle the name: "iPad2,4" is an "iPad 2" but "iPad2,5" an
    // "iPad mini 1G", so identifiers are listed in full.
    static const DeviceNameTable table = {
        {{"iPhone1,1"}, "iPhone 1G"},
        {{"iPhone1,2"}, "iPhone 3G"},
        {{"iPhone2,1"}, "iPhone 3GS"},
        {{"iPhone3,1", "iPhone3,2", "iPhone3,3"}, "iPhone 4"},
        {{"iPhone4,1"}, "iPhone 4S"},
        {{"iPhone5,1", "iPhone5,2"}, "iPhone 5"},
        {{"iPhone5,3", "iPhone5,4"}, "iPhone 5c"},
        {{"iPhone6,1", "iPhone6,2"}, "iPhone 5s"},
        {{"iPhone7,2"}, "iPhone 6"},
        {{"iPhone7,1"}, "iPhone 6p"},
        {{"iPod1,1"}, "iPod Touch 1G"},
        {{"iPod2,1"}, "iPod Touch 2G"},
        {{"iPod3,1"}, "iPod Touch 3G"},
        {{"iPod4,1"}, "iPod Touch 4G"},
        {{"iPod5,1"}, "iPod Touch 5G"},
        {{"iPad1,1"}, "iPad"},
        {{"iPad2,1", "iPad2,2", "iPad2,3", "iPad2,4"}, "iPad 2"},
        {{"iPad3,1", "iPad3,2", "iPad3,3"}, "iPad 3"},
        {{"iPad3,4", "iPad3,5", "iPad3,6"}, "iPad 4"},
        {{"iPad4,1", "iPad4,2", "iPad4,3"}, "iPad Air"},
        {{"iPad5,3", "iPad5,4"}, "iPad Air2"},
        {{"iPad2,5", "iPad2,6", "iPad2,7"}, "iPad mini 1G"},
        {{"iPad4,4", "iPad4,5", "iPad4,6"}, "iPad mini 2"},
        {{"iPad4,7", "iPad4,8", "iPad4,9"}, "iPad mini 3"},
        {{"i386", "x86_64"}, "Simulator"},
    };
    return deviceNameFromTable(table, machine);
}

QString TradeManager_SystemTools::deviceName()
{
    return deviceNameForMachine(Device::machineName());
}

} // namespace qorv
