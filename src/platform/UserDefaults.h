#pragma once
#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace qorv {

// Small typed values kept between runs: the standard store of the application and
// named suites shared with other parts of the product ("group.quilvarhan"). Each store
// is one file under Paths::appData(), rewritten whole and atomically on every change,
// so a crash never leaves half a file. Setting a nil value (an invalid QVariant, a null
// string or byte array) removes the key. Safe from any thread.
class UserDefaults {
public:
    static UserDefaults& standard();
    static UserDefaults& suite(const QString& name);

    QVariant value(const QString& key) const;   // invalid when absent
    bool contains(const QString& key) const;
    QStringList keys() const;

    // Typed reads: absent keys give nil / 0 / false / empty.
    QString string(const QString& key) const;
    qint64 integer(const QString& key) const;
    bool boolean(const QString& key) const;
    double real(const QString& key) const;
    QByteArray data(const QString& key) const;
    QVariantList list(const QString& key) const;
    QStringList stringList(const QString& key) const;
    QVariantMap map(const QString& key) const;

    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);

    // Writes the store if an earlier write failed; true when the file holds every value.
    bool synchronize();

    // The file this store lives in (under the app data folder in force now).
    QString filePath() const;

    // Forgets what every store has read, so the next access reads from the folders in
    // force then. Stores also notice by themselves when Paths::appData() changes.
    static void resetForTests();

private:
    explicit UserDefaults(QString suiteName);
    void ensureLoaded() const;   // with mutex_ held
    bool save() const;           // with mutex_ held
    static bool isNil(const QVariant& value);

    QString suiteName_;   // empty for the standard store
    mutable QMutex mutex_;
    mutable QString loadedPath_;
    mutable QVariantMap values_;
    mutable bool dirty_ = false;
};

} // namespace qorv
