#pragma once
// The texts one card shows, by display key. Every row a list builds shares one list of
// keys, so a row is a single array of texts: a reply rebuilds the cards of the whole trade
// day's cache, and a map per row (a node and a key comparison per field) made that cost
// more than the screen can spend. Reading by key is a search of the shared keys, done only
// for the cards on screen.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <initializer_list>
#include <memory>

namespace qorv {

class M6Trade_CardRow {
public:
    using Keys = std::shared_ptr<const QStringList>;
    // A key list for the rows of one builder.
    static Keys keysOf(std::initializer_list<const char*> keys);

    M6Trade_CardRow() = default;
    // A row of empty texts, one per key.
    explicit M6Trade_CardRow(Keys keys) : keys_(std::move(keys)), texts_(keys_ ? keys_->size() : 0) {}
    static M6Trade_CardRow fromMap(const QVariantMap& map);
    QVariantMap toMap() const;

    void set(qsizetype index, QString text) { texts_[index] = std::move(text); }
    bool contains(const QString& key) const { return indexOf(key) >= 0; }
    // The text of key; null when the row has no such key.
    QString text(const QString& key) const;
    // As a map answers: the text, or an invalid value when the row has no such key.
    QVariant value(const QString& key) const;

private:
    qsizetype indexOf(const QString& key) const { return keys_ ? keys_->indexOf(key) : -1; }

    Keys keys_;
    QStringList texts_;
};

} // namespace qorv
