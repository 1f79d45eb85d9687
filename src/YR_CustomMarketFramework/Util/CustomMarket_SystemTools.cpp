#include "YR_CustomMarketFramework/Util/CustomMarket_SystemTools.h"

#include "platform/DeviceNames.h"
#include "platform/KeychainItems.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/AppLifecycle.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/NetworkMonitor.h"

#include <QPropertyAnimation>
#include <QRegularExpression>

namespace qorv {

namespace {
int& exitAnimationMs()
{
    static int ms = 1000;
    return ms;
}
QString mainText(const QString& key)
{
    return Bundle::main().localizedString(key, QStringLiteral(""));
}
} // namespace

void CustomMarket_SystemTools::setExitAnimationMs(int ms)
{
    exitAnimationMs() = ms;
}

void CustomMarket_SystemTools::save(const QString& key, const QVariantMap& data)
{
    KeychainItems::save(key, data);
}

std::optional<QVariantMap> CustomMarket_SystemTools::load(const QString& key)
{
    return KeychainItems::load(key);
}

void CustomMarket_SystemTools::remove(const QString& key)
{
    KeychainItems::remove(key);
}

QString CustomMarket_SystemTools::getDevideID()
{
    return KeychainItems::deviceIdentifier();
}

void CustomMarket_SystemTools::processErrorResponse(const ResponseVO* response, qint64 errorCode, const QString& errorMsg)
{
    Q_UNUSED(response);
    const bool fatal = errorCode == -10000;
    showErrorAlert(errorMsg, [fatal, errorCode, errorMsg] {
        if (fatal) exitApplication(QStringLiteral("the centre answered %1: %2").arg(errorCode).arg(errorMsg));
    });
}

void CustomMarket_SystemTools::processNSError(const QorvError* error, const QString& errorMsg)
{
    Q_UNUSED(error);
    showErrorAlert(errorMsg);
}

void CustomMarket_SystemTools::showErrorAlert(const QString& errorMsg, std::function<void()> onClose)
{
    auto* alert = new AlertController(mainText(QStringLiteral("promptInfo")), errorMsg);
    alert->addAction(mainText(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Cancel,
                     [onClose = std::move(onClose)](AlertAction*) {
                         if (onClose) onClose();
                     });
    AlertController::presentOnKeyWindow(alert, true);
}

bool CustomMarket_SystemTools::isValidatePhoneNumber(const QString& text)
{
    // The whole text must match: anchored at both ends, so a trailing line break fails.
    static const QRegularExpression phone(QRegularExpression::anchoredPattern(QStringLiteral("1[0-9]{10}")));
    return phone.match(text).hasMatch();
}

void CustomMarket_SystemTools::exitApplicationWithAnimation(QWidget* view, const QString& reason)
{
    QWidget* window = view ? view->window() : nullptr;
    if (!window || exitAnimationMs() <= 0) {
        exitApplication(reason);
        return;
    }
    // The window folds to an empty rectangle; the application ends when it has.
    auto* fold = new QPropertyAnimation(window, "geometry", window);
    fold->setDuration(exitAnimationMs());
    const QRect from = window->geometry();
    fold->setEndValue(QRect(from.center(), QSize(0, 0)));
    QObject::connect(fold, &QPropertyAnimation::finished, [reason] { exitApplication(reason); });
    fold->start(QAbstractAnimation::DeleteWhenStopped);
}

void CustomMarket_SystemTools::exitApplication(const QString& reason)
{
    AppLifecycle::quit(0, reason);
}

QString CustomMarket_SystemTools::deviceNameForMachine(const QString& machine)
{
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
        {{"iPhone8,1"}, "iPhone 6sp"},
        {{"iPhone8,2"}, "iPhone 6s"},
        {{"iPhone9,1"}, "iPhone 7p"},
        {{"iPhone9,2"}, "iPhone 7"},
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

QString CustomMarket_SystemTools::deviceName()
{
    return deviceNameForMachine(Device::machineName());
}

QString CustomMarket_SystemTools::netWorkType()
{
    switch (NetworkMonitor::instance().status()) {
    case NetworkMonitor::Status::NotReachable: return QStringLiteral("NO");
    case NetworkMonitor::Status::ReachableViaWiFi: return QStringLiteral("WiFi");
    case NetworkMonitor::Status::ReachableViaWWAN: return QStringLiteral("WWAN");
    }
    return QStringLiteral("");
}

QString CustomMarket_SystemTools::netProvider()
{
    const QString carrier = Device::carrierName();
    return carrier.isEmpty() ? QString() : carrier;
}

} // namespace qorv
