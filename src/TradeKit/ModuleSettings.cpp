/*
 * Maps setting names to stored keys and passes reads and writes on to the standard user defaults.
 * Each access goes through key(), so a value is found again under the name it was written with.
 * Random keys take a separate path through SecureStore and do not use the profile.
 */
#include "TradeKit/ModuleSettings.h"

#include "platform/SecureStore.h"
#include "platform/UserDefaults.h"

namespace qorv {

namespace {
UserDefaults& defaults()
{
    return UserDefaults::standard();
}
QString randomKeyAccount(const QString& userID)
{
    // The account holds only the user, so modules with the same user are kept apart by the service
    // passed in.
    return QStringLiteral("randomKey_%1").arg(userID);
}
} // namespace

ModuleSettings::ModuleSettings(ModuleProfile profile) : profile_(std::move(profile)) {}

QString ModuleSettings::key(const QString& name) const
{
    // With the prefix "TimebargainM6", "lastOrderArr" is stored as "TimebargainM6lastOrderArr";
    // listed among the hand-off keys, it stays "lastOrderArr".
    return profile_.handOffSettingKeys.contains(name) ? name : profile_.settingKey(name);
}

QVariant ModuleSettings::value(const QString& name) const { return defaults().value(key(name)); }
QString ModuleSettings::string(const QString& name) const { return defaults().string(key(name)); }
bool ModuleSettings::boolean(const QString& name) const { return defaults().boolean(key(name)); }
qint64 ModuleSettings::integer(const QString& name) const { return defaults().integer(key(name)); }
QVariantList ModuleSettings::list(const QString& name) const { return defaults().list(key(name)); }
QVariantMap ModuleSettings::map(const QString& name) const { return defaults().map(key(name)); }
bool ModuleSettings::contains(const QString& name) const { return defaults().contains(key(name)); }

void ModuleSettings::setValue(const QString& name, const QVariant& value, bool flush) const
{
    defaults().setValue(key(name), value);
    if (flush) defaults().synchronize();
}

void ModuleSettings::remove(const QString& name) const
{
    // Does not flush, unlike setValue() by default and cleanUp().
    defaults().remove(key(name));
}

void ModuleSettings::cleanUp(const QStringList& names) const
{
    for (const QString& name : names) defaults().remove(key(name));
    // One flush after the loop covers all the removals.
    defaults().synchronize();
}

QString ModuleSettings::randomKey(const QString& service, const QString& userID)
{
    return SecureStore::get(service, randomKeyAccount(userID));
}

void ModuleSettings::setRandomKey(const QString& service, const QString& userID, const QString& key)
{
    SecureStore::set(service, randomKeyAccount(userID), key);
}

} // namespace qorv
