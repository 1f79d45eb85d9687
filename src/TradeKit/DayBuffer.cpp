#include "TradeKit/DayBuffer.h"

#include "HttpTrade/ResponseVO.h"
#include "platform/Format.h"
#include "platform/KeyedArchive.h"

namespace qorv {

QString DayBufferKeys::itemKey(qsizetype index) const
{
    return format(itemFormat, static_cast<long long>(index));
}

bool DayBuffer::write(const QString& path, const DayBufferKeys& keys, const QList<const Record*>& rows)
{
    KeyedArchive root;
    root.encodeValue(keys.countKey, QVariant::fromValue(static_cast<qlonglong>(rows.size())));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        KeyedArchive item;
        ResponseVO::encodeWithCoder(item, *rows.at(i));
        root.encodeValue(keys.itemKey(i), item.values());
    }
    return KeyedArchive::writeList(path, {root});
}

QList<std::shared_ptr<Record>> DayBuffer::read(const QString& path, const DayBufferKeys& keys,
                                               const FieldTable& rowClass, bool* found)
{
    QList<std::shared_ptr<Record>> rows;
    bool ok = false;
    const QList<KeyedArchive> archives = KeyedArchive::readList(path, &ok);
    if (found) *found = ok && !archives.isEmpty();
    if (!ok || archives.isEmpty()) return rows;
    const KeyedArchive& root = archives.first();
    const qlonglong count = root.decodeValue(keys.countKey).toLongLong();
    // The count comes from a file: never reserve or loop past what the file holds.
    const qlonglong present = qMin<qlonglong>(count, root.values().size());
    rows.reserve(qMax<qlonglong>(present, 0));
    for (qlonglong i = 0; i < count; ++i) {
        const QVariant value = root.decodeValue(keys.itemKey(i));
        if (value.typeId() != QMetaType::QVariantMap) break;
        std::shared_ptr<Record> row = rowClass.make();
        if (!row) break;
        KeyedArchive item;
        item.setValues(value.toMap());
        ResponseVO::initWithCoder(item, *row);
        rows.append(std::move(row));
    }
    return rows;
}

} // namespace qorv
