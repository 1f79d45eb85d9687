/*
 * Looks a setting up in two tables under one mutex: values set during this run come first, then
 * those of the ini file, then the caller's default. The file is read at the first lookup the
 * run-time table can't answer, and not again until reset() empties both tables. The typed reads go
 * through value(), which does the locking.
 */
#include "platform/Settings.h"
#include "platform/Paths.h"

#include <QMutex>
#include <QSettings>
#include <QHash>

namespace qorv {

namespace {
QMutex mutex;
QHash<QString, QVariant> runtime;
bool fileLoaded = false;
QHash<QString, QVariant> fromFile;

void loadLocked()
{
    if (fileLoaded) return;
    // Set before the read, so a missing or empty file is not tried again at every lookup.
    fileLoaded = true;
    QSettings file(Paths::appData() + QStringLiteral("/qorv-settings.ini"), QSettings::IniFormat);
    for (const QString& key : file.allKeys()) fromFile.insert(key, file.value(key));
}
} // namespace

QVariant Settings::value(const QString& key, const QVariant& defaultValue)
{
    QMutexLocker l(&mutex);
    if (auto it = runtime.constFind(key); it != runtime.constEnd()) return *it;
    loadLocked();
    if (auto it = fromFile.constFind(key); it != fromFile.constEnd()) return *it;
    return defaultValue;
}

QString Settings::string(const QString& key, const QString& defaultValue)
{
    const QVariant v = value(key);
    return v.isValid() ? v.toString() : defaultValue;
}

int Settings::integer(const QString& key, int defaultValue)
{
    // An absent key gives an invalid variant, which toInt() refuses just as it refuses text such
    // as "12a"; both end in defaultValue, while "12" gives 12.
    const QVariant v = value(key);
    bool ok = false;
    const int i = v.toInt(&ok); // not a reply figure: setting
    return ok ? i : defaultValue;
}

void Settings::setValue(const QString& key, const QVariant& value)
{
    QMutexLocker l(&mutex);
    if (value.isValid()) runtime.insert(key, value);
    else runtime.remove(key);
}

void Settings::persist(const QString& key, const QVariant& value)
{
    // Locks and releases the mutex itself, so it must run before the lock below: QMutex is not
    // recursive.
    setValue(key, value);
    QMutexLocker l(&mutex);
    const QString path = Paths::appData() + QStringLiteral("/qorv-settings.ini");
    // Keys and salts may be among the values; QSettings keeps the mode of the file it
    // rewrites, so the file is the user's alone before it writes.
    Paths::makePrivateFile(path);
    QSettings file(path, QSettings::IniFormat);
    if (value.isValid()) file.setValue(key, value);
    else file.remove(key);
    fromFile.insert(key, value);
}

void Settings::reset()
{
    QMutexLocker l(&mutex);
    runtime.clear();
    fromFile.clear();
    fileLoaded = false;
}

} // namespace qorv
