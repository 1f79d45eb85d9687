#pragma once
// A module's small stored settings (guide flags, hand-over values between its screens).
// Twins of two generations use the same setting names ("IsFromQuotation", "lastOrderArr"),
// so every setting is stored under the module's own key (ModuleProfile::settingKey), and
// one module never reads what its twin wrote. A hand-off key, which a module writes for
// another module to read (the profile's handOffSettingKeys), keeps its bare name for
// writer and reader alike.
//
// Random keys of logons are secrets: they live in the SecureStore under the module's
// service, never in user defaults.
#include "TradeKit/ModuleProfile.h"

#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace qorv {

class ModuleSettings {
public:
    explicit ModuleSettings(ModuleProfile profile);

    // The key a setting name is stored under.
    QString key(const QString& name) const;

    QVariant value(const QString& name) const;
    QString string(const QString& name) const;
    bool boolean(const QString& name) const;
    qint64 integer(const QString& name) const;
    QVariantList list(const QString& name) const;
    QVariantMap map(const QString& name) const;
    bool contains(const QString& name) const;
    // Stores and, unless told otherwise, flushes to disk at once.
    void setValue(const QString& name, const QVariant& value, bool flush = true) const;
    void remove(const QString& name) const;
    // Removes the named settings and flushes.
    void cleanUp(const QStringList& names) const;

    // Nil when none is stored for the user.
    static QString randomKey(const QString& service, const QString& userID);
    static void setRandomKey(const QString& service, const QString& userID, const QString& key);

private:
    const ModuleProfile profile_;
};

} // namespace qorv
