#pragma once
// Device identifier, the error alerts of platform replies and transport errors, the
// phone-number test, the end of the application and a few device facts.
#include "platform/KeychainItems.h"

#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

class QWidget;

namespace qorv {

class ResponseVO;
struct QorvError;

class CustomMarket_SystemTools {
public:
    // "i" + a UUID, made once and kept in the secure store.
    static QString getDevideID();
    // An alert with the message; for return code -10000 its button ends the application.
    static void processErrorResponse(const ResponseVO* response, qint64 errorCode, const QString& errorMsg);
    static void processNSError(const QorvError* error, const QString& errorMsg);
    // The one error alert of the shell: titled "promptInfo", the message, one closing
    // button; onClose runs when it is pressed.
    static void showErrorAlert(const QString& errorMsg, std::function<void()> onClose = {});
    // A mainland mobile number: "1" and ten more digits, nothing else.
    static bool isValidatePhoneNumber(const QString& text);
    // Folds the view's window away, then ends the application.
    // Each ends the client; the reason is logged as the client goes.
    static void exitApplicationWithAnimation(QWidget* view, const QString& reason);
    static void exitApplication(const QString& reason);

    static void save(const QString& key, const QVariantMap& data);
    static std::optional<QVariantMap> load(const QString& key);
    static void remove(const QString& key);

    static QString deviceName();
    static QString deviceNameForMachine(const QString& machine);
    static QString netWorkType();
    static QString netProvider();

    static QString deviceKey() { return KeychainItems::deviceItem(); }
    // Length of the closing animation (tests shorten it).
    static void setExitAnimationMs(int ms);
};

} // namespace qorv
