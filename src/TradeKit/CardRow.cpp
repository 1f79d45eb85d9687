/*
 * Writes a card's texts on first read and finds them by key; a key's index in the shared list is
 * also its text's index.
 */
#include "TradeKit/CardRow.h"

namespace qorv {

CardRow::Keys CardRow::keysOf(std::initializer_list<const char*> keys)
{
    QStringList list;
    list.reserve(qsizetype(keys.size()));
    for (const char* k : keys) list.append(QLatin1String(k));
    return std::make_shared<const QStringList>(std::move(list));
}

CardRow CardRow::fromMap(const QVariantMap& map)
{
    CardRow row(std::make_shared<const QStringList>(map.keys()));
    qsizetype i = 0;
    // keys() and the iterator both run in ascending key order, so text i belongs to key i.
    for (auto it = map.cbegin(); it != map.cend(); ++it) row.texts_[i++] = it.value().toString();
    return row;
}

void CardRow::writeFromRecord() const
{
    const qsizetype count = keys_ ? keys_->size() : 0;
    texts_.clear();
    texts_.reserve(count);
    for (qsizetype i = 0; i < count; ++i) texts_.append((*writer_)(*record_, i));
    // Dropping the record marks the row as written: write() then leaves the texts alone, and later
    // set() changes survive.
    record_.reset();
    writer_.reset();
}

QVariantMap CardRow::toMap() const
{
    write();
    QVariantMap map;
    for (qsizetype i = 0; i < texts_.size(); ++i) map.insert(keys_->at(i), texts_.at(i));
    return map;
}

QString CardRow::text(const QString& key) const
{
    // The key is looked up first, so asking for an unknown one does not make the row write its
    // texts.
    const qsizetype i = indexOf(key);
    if (i < 0) return QString();
    write();
    return texts_.at(i);
}

QVariant CardRow::value(const QString& key) const
{
    const qsizetype i = indexOf(key);
    if (i < 0) return QVariant();
    write();
    return QVariant(texts_.at(i));
}

} // namespace qorv
