/*
 * Keeps typed values in one file per store, loaded at first use and rewritten on a change. The
 * typed reads go through value(), which locks the store, loads the file if its path is new and
 * returns a copy to convert. setValue() and remove() alter the map in memory and then call save();
 * a failed write leaves dirty_ set, so that synchronize() or a later change writes the whole map
 * again. Each store's mutex covers its map, path and dirty flag, while a separate one covers the
 * registry of stores.
 */
#include "platform/UserDefaults.h"

#include "platform/Paths.h"
#include "platform/VariantStream.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <map>
#include <memory>

namespace qorv {

namespace {

constexpr quint32 kMagic = 0x51554431;   // "QUD1"

// Where both are held, this one is taken before a store's own mutex.
QMutex registryMutex;
std::map<QString, std::unique_ptr<UserDefaults>>& registry()
{
    // Never deleted, so the references suite() hands out stay valid while the process exits.
    static auto* stores = new std::map<QString, std::unique_ptr<UserDefaults>>();
    return *stores;
}

QString folder()
{
    return Paths::appData() + QStringLiteral("/Preferences");
}

} // namespace

UserDefaults::UserDefaults(QString suiteName) : suiteName_(std::move(suiteName)) {}

UserDefaults& UserDefaults::standard()
{
    return suite(QString());
}

UserDefaults& UserDefaults::suite(const QString& name)
{
    const QString key = name.isNull() ? QStringLiteral("") : name;
    QMutexLocker l(&registryMutex);
    auto& slot = registry()[key];
    // The constructor is private, which std::make_unique could not reach.
    if (!slot) slot.reset(new UserDefaults(key));
    return *slot;
}

void UserDefaults::resetForTests()
{
    QMutexLocker l(&registryMutex);
    for (auto& [name, store] : registry()) {
        QMutexLocker sl(&store->mutex_);
        store->loadedPath_.clear();
        store->values_.clear();
        store->dirty_ = false;
    }
}

QString UserDefaults::filePath() const
{
    // The suite name comes from code, but it still must not lead out of the folder.
    const QString name = suiteName_.isEmpty() ? QStringLiteral("standard") : QStringLiteral("suite.") + suiteName_;
    // The prefix keeps a suite named "standard" (suite.standard.defaults) apart from the standard
    // store (standard.defaults).
    return Paths::safeJoin(folder(), name + QStringLiteral(".defaults"));
}

void UserDefaults::ensureLoaded() const
{
    const QString path = filePath();
    if (path == loadedPath_) return;
    // Noted before the file is opened, so a missing or damaged file counts as loaded and empty
    // instead of being read again at each access.
    loadedPath_ = path;
    values_.clear();
    dirty_ = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    QDataStream in(&file);
    // Must stay equal to the version set in save(), since the layout of the values depends on it.
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    QVariantMap stored;
    in >> magic;
    // A damaged file reads as an empty store rather than as half of one.
    if (magic == kMagic && VariantStream::readMap(in, stored)) values_ = stored;
}

// Needs ensureLoaded() to have run, as it writes to loadedPath_. QSaveFile collects the bytes in a
// temporary file that only commit() puts in place, so a failure at an earlier step leaves the
// former file as it was.
bool UserDefaults::save() const
{
    Paths::makePrivateFolder(folder());
    QSaveFile file(loadedPath_);
    bool ok = file.open(QIODevice::WriteOnly) && Paths::makePrivate(file);
    if (ok) {
        QDataStream out(&file);
        out.setVersion(QDataStream::Qt_6_4);
        out << kMagic << values_;
        ok = out.status() == QDataStream::Ok && file.commit();
    }
    dirty_ = !ok;
    return ok;
}

bool UserDefaults::isNil(const QVariant& value)
{
    if (!value.isValid() || value.isNull()) return true;
    // Qt 6 calls a variant holding a null string "not null"; for us it is nil.
    if (value.typeId() == QMetaType::QString) return value.toString().isNull();
    // An empty byte array that is not null is a value and is kept.
    if (value.typeId() == QMetaType::QByteArray) return value.toByteArray().isNull();
    return false;
}

QVariant UserDefaults::value(const QString& key) const
{
    QMutexLocker l(&mutex_);
    ensureLoaded();
    return values_.value(key);
}

bool UserDefaults::contains(const QString& key) const
{
    QMutexLocker l(&mutex_);
    ensureLoaded();
    return values_.contains(key);
}

QStringList UserDefaults::keys() const
{
    QMutexLocker l(&mutex_);
    ensureLoaded();
    return values_.keys();
}

QString UserDefaults::string(const QString& key) const
{
    // Texts, and numbers as their decimal text; anything else (data, lists) is not one.
    const QVariant v = value(key);
    switch (v.typeId()) {
    case QMetaType::QString: {
        const QString s = v.toString();
        // Null is the answer for an absent key, so a stored text must not come back as null.
        return s.isNull() ? QStringLiteral("") : s;
    }
    case QMetaType::Bool:
        // QVariant's own conversion would give "true" or "false" here.
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return v.toString();
    default:
        return QString();
    }
}

qint64 UserDefaults::integer(const QString& key) const
{
    // An absent key gives 0, as a stored 0 does; contains() tells them apart.
    return value(key).toLongLong(); // not a reply figure: setting
}

bool UserDefaults::boolean(const QString& key) const
{
    return value(key).toBool();
}

double UserDefaults::real(const QString& key) const
{
    return value(key).toDouble(); // not a reply figure: setting
}

QByteArray UserDefaults::data(const QString& key) const
{
    const QVariant v = value(key);
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : QByteArray();
}

QVariantList UserDefaults::list(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::QVariantList || v.typeId() == QMetaType::QStringList) return v.toList();
    return {};
}

QStringList UserDefaults::stringList(const QString& key) const
{
    const QVariant v = value(key);
    // Without the type check, toStringList() would turn a single stored text into a list of one.
    if (v.typeId() == QMetaType::QVariantList || v.typeId() == QMetaType::QStringList) return v.toStringList();
    return {};
}

QVariantMap UserDefaults::map(const QString& key) const
{
    const QVariant v = value(key);
    return v.typeId() == QMetaType::QVariantMap ? v.toMap() : QVariantMap();
}

void UserDefaults::setValue(const QString& key, const QVariant& value)
{
    if (isNil(value)) {
        // remove() takes the mutex itself, so this branch has to come before the lock.
        remove(key);
        return;
    }
    QMutexLocker l(&mutex_);
    ensureLoaded();
    values_.insert(key, value);
    save();
}

void UserDefaults::remove(const QString& key)
{
    QMutexLocker l(&mutex_);
    ensureLoaded();
    // Removing an absent key writes nothing, unless an earlier write failed: then this call tries
    // it again.
    if (values_.remove(key) == 0 && !dirty_) return;
    save();
}

bool UserDefaults::synchronize()
{
    QMutexLocker l(&mutex_);
    ensureLoaded();
    if (!dirty_) return true;
    return save();
}

} // namespace qorv
