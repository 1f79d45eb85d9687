#pragma once
// A trade day's list of reply rows kept in one keyed archive: the number of rows under a
// count key ("tradeCount") and each row, in list order, under an item key made from a
// format and its index ("tradeInfo%d"). Rows are archived by their string fields
// (ResponseVO::encodeWithCoder), so a restored row is equal to the written one field by
// field, nil and empty kept apart.
//
// Writes are atomic: a reader, or the next session after a crash, finds the previous
// file or the new one, never half of one.
#include "HttpTrade/RecordCore.h"
#include "TradeKit/SessionStore.h"

#include <QList>
#include <QString>
#include <memory>

namespace qorv {

struct DayBufferKeys {
    QString countKey;     // "tradeCount"
    QString itemFormat;   // "tradeInfo%d"
    QString itemKey(qsizetype index) const;
};

namespace DayBuffer {

// Writes the rows to path (its folder is made when missing); false when the file could
// not be written, and then the previous file, if any, is left as it was.
bool write(const QString& path, const DayBufferKeys& keys, const QList<const Record*>& rows);

template <typename Row>
bool write(const QString& path, const DayBufferKeys& keys, const RowTable<Row>& rows)
{
    QList<const Record*> plain;
    plain.reserve(rows.size());
    for (const auto& row : rows) plain.append(row.get());
    return write(path, keys, plain);
}

// Reads the rows written by write(), each made as rowClass (a module's twin of the
// row class). A missing or unreadable file reads as no rows with *found false. A count
// larger than the rows the file holds (a damaged or hostile file) stops at the last row
// present.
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

} // namespace DayBuffer

} // namespace qorv
