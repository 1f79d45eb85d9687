#pragma once
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

namespace qorv {

// One archived object: its string values by key. A key that is absent decodes as nil;
// an empty string stays empty.
class KeyedArchive {
public:
    void encodeString(const QString& key, const QString& value);
    QString decodeString(const QString& key) const;
    bool contains(const QString& key) const { return values_.contains(key); }
    void encodeValue(const QString& key, const QVariant& value) { values_.insert(key, value); }
    QVariant decodeValue(const QString& key) const { return values_.value(key); }
    const QVariantMap& values() const { return values_; }
    void setValues(const QVariantMap& values) { values_ = values; }

    // Writes a list of archived objects atomically (a reader never sees half a file).
    static bool writeList(const QString& path, const QList<KeyedArchive>& items);
    // Reads a list written by writeList; an absent or damaged file gives an empty list
    // and *ok false.
    static QList<KeyedArchive> readList(const QString& path, bool* ok = nullptr);

private:
    QVariantMap values_;
};

} // namespace qorv
