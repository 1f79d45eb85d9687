/*
 * Stores a card's texts by position beside a shared list of keys, and can put off making them from
 * a record until one is read. Readers call write() before touching texts_.
 */
#include "M6TradeTemplate/Lists/M6Trade_CardRow.h"

namespace qorv {

M6Trade_CardRow::Keys M6Trade_CardRow::keysOf(std::initializer_list<const char*> keys)
{
    QStringList list;
    list.reserve(qsizetype(keys.size()));
    for (const char* k : keys) list.append(QLatin1String(k));
    return std::make_shared<const QStringList>(std::move(list));
}

M6Trade_CardRow M6Trade_CardRow::fromMap(const QVariantMap& map)
{
    // keys() and the iterator both follow the map's sorted order, so position i means the same key
    // in each.
    M6Trade_CardRow row(std::make_shared<const QStringList>(map.keys()));
    qsizetype i = 0;
    for (auto it = map.cbegin(); it != map.cend(); ++it) row.texts_[i++] = it.value().toString();
    return row;
}

void M6Trade_CardRow::writeFromRecord() const
{
    const qsizetype count = keys_ ? keys_->size() : 0;
    texts_.clear();
    texts_.reserve(count);
    for (qsizetype i = 0; i < count; ++i) texts_.append((*writer_)(*record_, i));
    // Released only after the loop, which reads both for each text.
    record_.reset();
    writer_.reset();
}

QVariantMap M6Trade_CardRow::toMap() const
{
    write();
    QVariantMap map;
    for (qsizetype i = 0; i < texts_.size(); ++i) map.insert(keys_->at(i), texts_.at(i));
    return map;
}

QString M6Trade_CardRow::text(const QString& key) const
{
    // An unknown key returns before any text is written.
    const qsizetype i = indexOf(key);
    if (i < 0) return QString();
    write();
    return texts_.at(i);
}

QVariant M6Trade_CardRow::value(const QString& key) const
{
    const qsizetype i = indexOf(key);
    if (i < 0) return QVariant();
    write();
    return QVariant(texts_.at(i));
}

} // namespace qorv
