#pragma once
// A trade day's list of reply rows kept in one keyed archive: the number of rows under a
// count key ("tradeCount"), each row, in list order, under an item key made from a
// format and its index ("tradeInfo%d"), and, for lists that are asked again only for
// changes, the last-update stamp the rows were current at (under the stamp key). Rows
// are archived by their string fields (ResponseVO::encodeWithCoder), so a restored row
// is equal to the written one field by field, nil and empty kept apart.
//
// The stamp lives in the archive of its rows: a buffer belongs to one module, market,
// trader and day, and so does its stamp. A stamp kept apart from its rows (one per
// module) would make a second trader's session ask only for changes after the first
// trader's stamp and miss its own orders.
//
// Writes are atomic: a reader, or the next session after a crash, finds the previous
// file or the new one, never half of one. Reading streams the file straight into rows
// (a day of ten thousand rows is read on a worker in a few milliseconds); files are the
// platform's keyed archives either way, so the archive reader reads them too.
#include "HttpTrade/RecordCore.h"
#include "TradeKit/SessionStore.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

namespace qorv {

struct ModuleProfile;

struct DayBufferKeys {
    QString countKey;     // "tradeCount"
    QString itemFormat;   // "tradeInfo%d"
    QString stampKey = {};   // empty: the buffer keeps no stamp
    QString itemKey(qsizetype index) const;
};

// What a buffer file held.
struct DayBufferContents {
    QList<std::shared_ptr<Record>> rows;
    qint64 stamp = 0;     // 0 when the file has none (an older file, or a list without stamps)
    bool found = false;   // false for a missing or unreadable file
};

namespace DayBuffer {

// Writes the rows (and the stamp, under keys.stampKey when it is set) to path (its
// folder is made when missing); false when the file could not be written, and then the
// previous file, if any, is left as it was.
bool write(const QString& path, const DayBufferKeys& keys, const QList<const Record*>& rows, qint64 stamp = 0);

template <typename Row>
bool write(const QString& path, const DayBufferKeys& keys, const RowTable<Row>& rows, qint64 stamp = 0)
{
    QList<const Record*> plain;
    plain.reserve(rows.size());
    for (const auto& row : rows) plain.append(row.get());
    return write(path, keys, plain, stamp);
}

// Reads what write() wrote, each row made as rowClass (a module's twin of the row
// class). A missing or unreadable file reads as no rows, no stamp, found false. A count
// larger than the rows the file holds (a damaged or hostile file) stops at the first
// missing row.
DayBufferContents load(const QString& path, const DayBufferKeys& keys, const FieldTable& rowClass);

// The rows alone.
QList<std::shared_ptr<Record>> read(const QString& path, const DayBufferKeys& keys, const FieldTable& rowClass,
                                    bool* found = nullptr);

// The same as rows of Row (rowClass must make a Row or a twin of it; others are skipped).
template <typename Row>
RowTable<Row> read(const QString& path, const DayBufferKeys& keys, const FieldTable& rowClass, bool* found = nullptr)
{
    RowTable<Row> rows;
    const auto plain = read(path, keys, rowClass, found);
    rows.reserve(plain.size());
    for (const auto& row : plain)
        if (auto typed = std::dynamic_pointer_cast<const Row>(row)) rows.append(std::move(typed));
    return rows;
}

// A saved list of recently chosen rows (the commodity history) rebuilt from the fresh
// list: in the saved order, each entry replaced by the fresh row of the same key; entries
// no longer listed and repeats go.
template <typename Row, typename Key>
RowTable<Row> rebuildHistory(const RowTable<Row>& saved, const RowTable<Row>& fresh, Key&& key)
{
    QHash<QString, std::shared_ptr<const Row>> listed;
    listed.reserve(fresh.size());
    // The first fresh row of a key stands for it.
    for (auto it = fresh.crbegin(); it != fresh.crend(); ++it) listed.insert(key(**it), *it);
    RowTable<Row> history;
    QSet<QString> seen;
    for (const auto& entry : saved) {
        const QString k = key(*entry);
        if (seen.contains(k)) continue;
        const auto found = listed.constFind(k);
        if (found == listed.constEnd()) continue;
        seen.insert(k);
        history.append(*found);
    }
    return history;
}

// Deletes the module's buffer files of one owner (the parts before the kind: market and
// trader IDs) in dir whose trade day is not `today`: the files named
// bufferFileName(owner + kind + day) for one of the kinds and a day of digits and dashes.
// Another module's files, another trader's, today's, folders and any other name stay.
// Answers the names deleted.
QStringList removeOldDays(const QString& dir, const ModuleProfile& module, const QStringList& owner,
                          const QStringList& kinds, const QString& today);

} // namespace DayBuffer

} // namespace qorv
