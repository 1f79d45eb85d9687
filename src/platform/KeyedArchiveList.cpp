#include "platform/KeyedArchiveList.h"

namespace qorv {

QString KeyedArchiveList::elementKey(qsizetype index)
{
    return QStringLiteral("rec") + QString::number(index);
}

KeyedArchive KeyedArchiveList::encode(const QString& countKey, const QList<KeyedArchive>& items)
{
    KeyedArchive root;
    root.encodeValue(countKey, QVariant::fromValue(static_cast<qlonglong>(items.size())));
    for (qsizetype i = 0; i < items.size(); ++i) root.encodeValue(elementKey(i), items.at(i).values());
    return root;
}

std::optional<QList<KeyedArchive>> KeyedArchiveList::decode(const KeyedArchive& root, const QString& countKey)
{
    if (!root.contains(countKey)) return std::nullopt;
    bool ok = false;
    // not a reply figure: count of the client's own archive
    const qlonglong count = root.decodeValue(countKey).toLongLong(&ok);
    QList<KeyedArchive> items;
    if (!ok || count <= 0) return items;
    const qlonglong bound = qMin<qlonglong>(count, root.values().size());
    for (qlonglong i = 0; i < bound; ++i) {
        const QVariant value = root.decodeValue(elementKey(i));
        if (value.typeId() != QMetaType::QVariantMap) continue;
        KeyedArchive item;
        item.setValues(value.toMap());
        items.append(item);
    }
    return items;
}

} // namespace qorv
