#pragma once
// Keychain items holding a small dictionary, over SecureStore (service and account both
// the item's name), and the device identifier kept in one of them. The shell and trade
// management both ask for the identifier; it lives here once so both read one item.
#include <QString>
#include <QVariantMap>
#include <optional>

namespace qorv {

class KeychainItems {
public:
    // Replaces the item.
    static void save(const QString& item, const QVariantMap& data);
    // Nothing when there is no item or it does not read as a dictionary (logged).
    static std::optional<QVariantMap> load(const QString& item);
    static void remove(const QString& item);

    // The identifier of this installation's device: the stored one, or a new "i<UUID>"
    // stored for next time. It survives a reinstall that keeps the keychain.
    static QString deviceIdentifier();
    static QString deviceItem() { return QStringLiteral("IKM_RGIXTTTL_KOJCMKYB"); }
    static QString deviceEntry() { return QStringLiteral("KEY_PASSWORD"); }
};

} // namespace qorv
