#pragma once
// The texts one card shows, by display key. Every row a list builds shares one list of
// keys, so a row is a single array of texts: a reply rebuilds the cards of the whole trade
// day's cache, and a map per row (a node and a key comparison per field) made that cost
// more than the screen can spend. Reading by key is a search of the shared keys, done only
// for the cards on screen.
//
// A row built from a cached record holds only the record and its list's writer: its texts
// are written on the first read, so a rebuild costs no allocation per row and only the
// cards drawn ever format their prices and times. Rows are read on the GUI thread only.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <initializer_list>
#include <memory>

namespace qorv {

class Record;

class CardRow {
public:
    using Keys = std::shared_ptr<const QStringList>;
    // A key list for the rows of one builder.
    static Keys keysOf(std::initializer_list<const char*> keys);
    // Writes the text at a key's index for a record; shared by the rows of one build.
    using Writer = std::shared_ptr<const std::function<QString(const Record& record, qsizetype index)>>;

    CardRow() = default;
    // A row of empty texts, one per key.
    explicit CardRow(Keys keys) : keys_(std::move(keys)), texts_(keys_ ? keys_->size() : 0) {}
    // A row whose texts the writer makes from the record when first read.
    CardRow(Keys keys, Writer writer, std::shared_ptr<const Record> record)
        : keys_(std::move(keys)), writer_(std::move(writer)), record_(std::move(record))
    {
    }
    static CardRow fromMap(const QVariantMap& map);
    QVariantMap toMap() const;

    void set(qsizetype index, QString text)
    {
        write();
        texts_[index] = std::move(text);
    }
    bool contains(const QString& key) const { return indexOf(key) >= 0; }
    // The text of key; null when the row has no such key.
    QString text(const QString& key) const;
    // As a map answers: the text, or an invalid value when the row has no such key.
    QVariant value(const QString& key) const;

private:
    qsizetype indexOf(const QString& key) const { return keys_ ? keys_->indexOf(key) : -1; }
    // Writes the texts of a row made from a record, once.
    void write() const
    {
        if (record_) writeFromRecord();
    }
    void writeFromRecord() const;

    Keys keys_;
    mutable Writer writer_;
    mutable std::shared_ptr<const Record> record_;
    mutable QStringList texts_;
};

} // namespace qorv
