#include "platform/VariantStream.h"

#include <QStringList>

namespace qorv::VariantStream {

namespace {

bool fail(QDataStream& in)
{
    if (in.status() == QDataStream::Ok) in.setStatus(QDataStream::ReadCorruptData);
    return false;
}

bool ok(const QDataStream& in)
{
    return in.status() == QDataStream::Ok;
}

// Values of a fixed or self-limiting size: numbers, texts and byte arrays (Qt reads
// those in chunks, never beyond the bytes present), dates and times, addresses.
bool isBoundedLeaf(int id)
{
    switch (id) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::QChar:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
    case QMetaType::QUrl:
    case QMetaType::QUuid:
    case QMetaType::Nullptr:
        return true;
    default:
        return false;
    }
}

bool readValue(QDataStream& in, QVariant& out, int depth);

// A count followed by that many items, each read by `item`; nothing is reserved ahead, so
// a count larger than the bytes left costs only the items actually present.
template <typename ReadItem>
bool readItems(QDataStream& in, ReadItem item)
{
    quint32 count = 0;
    in >> count;
    if (!ok(in)) return false;
    for (quint32 i = 0; i < count; ++i)
        if (!item() || !ok(in)) return fail(in);
    return true;
}

// A list of items each read by `readItem`, as a value.
template <typename List, typename ReadItem>
bool readList(QDataStream& in, QVariant& out, ReadItem readItem)
{
    List list;
    const bool read = readItems(in, [&] {
        typename List::value_type item;
        if (!readItem(item) || !ok(in)) return false;
        list.append(item);
        return true;
    });
    if (read) out = QVariant::fromValue(list);
    return read;
}

template <typename Map>
bool readMapBody(QDataStream& in, Map& map, int depth)
{
    map.clear();
    return readItems(in, [&] {
        QString key;
        QVariant value;
        in >> key;
        if (!ok(in) || !readValue(in, value, depth + 1)) return false;
        map.insert(key, value);
        return true;
    });
}

bool readValue(QDataStream& in, QVariant& out, int depth)
{
    if (depth > kMaxDepth) return fail(in);
    quint32 id = 0;
    qint8 isNull = 0;
    in >> id;
    // A user type's name follows its id; its reader is not ours to bound.
    if (!ok(in) || id >= QMetaType::User) return fail(in);
    in >> isNull;
    if (!ok(in)) return false;
    switch (id) {
    case QMetaType::UnknownType:
        // An invalid value is its header alone.
        out = QVariant();
        return true;
    case QMetaType::QVariantMap: {
        QVariantMap map;
        if (!readMapBody(in, map, depth)) return false;
        out = map;
        return true;
    }
    case QMetaType::QVariantHash: {
        QVariantHash hash;
        if (!readMapBody(in, hash, depth)) return false;
        out = hash;
        return true;
    }
    case QMetaType::QVariantList:
        return readList<QVariantList>(in, out, [&](QVariant& item) { return readValue(in, item, depth + 1); });
    case QMetaType::QStringList:
        return readList<QStringList>(in, out, [&](QString& item) { in >> item; return true; });
    case QMetaType::QByteArrayList:
        return readList<QByteArrayList>(in, out, [&](QByteArray& item) { in >> item; return true; });
    default:
        break;
    }
    if (!isBoundedLeaf(static_cast<int>(id))) return fail(in);
    const QMetaType type(static_cast<int>(id));
    QVariant value(type);
    if (!type.load(in, value.data()) || !ok(in)) return fail(in);
    out = std::move(value);
    return true;
}

} // namespace

bool readMap(QDataStream& in, QVariantMap& map)
{
    return readMapBody(in, map, 0);
}

bool readVariant(QDataStream& in, QVariant& value)
{
    return readValue(in, value, 0);
}

} // namespace qorv::VariantStream
