#include "TradeKit/DayBuffer.h"

#include "HttpTrade/ResponseVO.h"
#include "TradeKit/ModuleProfile.h"
#include "platform/Format.h"
#include "platform/KeyedArchive.h"
#include "platform/Paths.h"

#include <cstring>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <vector>

namespace qorv {

QString DayBufferKeys::itemKey(qsizetype index) const
{
    return format(itemFormat, static_cast<long long>(index));
}

namespace {
// A buffer's file name names its module, market, trader, kind and day (ModuleProfile::
// bufferFileName), and the archive records the name it was written under: a file is read
// only under that name. Another trader's file put in its place, one copied or renamed, and
// files written before archives named their owner are caches of someone else and read as
// missing (no rows, no stamp, found false).
const QString kOwnerKey = QStringLiteral("bufferOwner");

QString ownerOf(const QString& path)
{
    return QFileInfo(path).fileName();
}
} // namespace

bool DayBuffer::write(const QString& path, const DayBufferKeys& keys, const QList<const Record*>& rows, qint64 stamp)
{
    KeyedArchive root;
    root.encodeString(kOwnerKey, ownerOf(path));
    root.encodeValue(keys.countKey, QVariant::fromValue(static_cast<qlonglong>(rows.size())));
    if (!keys.stampKey.isEmpty()) root.encodeValue(keys.stampKey, QVariant::fromValue(static_cast<qlonglong>(stamp)));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        KeyedArchive item;
        ResponseVO::encodeWithCoder(item, *rows.at(i));
        root.encodeValue(keys.itemKey(i), item.values());
    }
    return KeyedArchive::writeList(path, {root});
}

namespace {

// The archive reader's way: the whole file as nested maps, then each row by its key.
// Kept for files the streaming reader does not take.
DayBufferContents loadThroughArchive(const QString& path, const DayBufferKeys& keys, const FieldTable& rowClass,
                                     QString* owner)
{
    DayBufferContents out;
    bool ok = false;
    const QList<KeyedArchive> archives = KeyedArchive::readList(path, &ok);
    out.found = ok && !archives.isEmpty();
    if (!out.found) return out;
    const KeyedArchive& root = archives.first();
    *owner = root.decodeString(kOwnerKey);
    // not a reply figure: count of the client's own archive
    const qlonglong count = root.decodeValue(keys.countKey).toLongLong();
    // not a reply figure: stamp of the client's own archive
    if (!keys.stampKey.isEmpty()) out.stamp = root.decodeValue(keys.stampKey).toLongLong();
    // The count comes from a file: never reserve or loop past what the file holds.
    out.rows.reserve(qMax<qlonglong>(qMin<qlonglong>(count, root.values().size()), 0));
    for (qlonglong i = 0; i < count; ++i) {
        const QVariant value = root.decodeValue(keys.itemKey(i));
        if (value.typeId() != QMetaType::QVariantMap) break;
        std::shared_ptr<Record> row = rowClass.make();
        if (!row) break;
        KeyedArchive item;
        item.setValues(value.toMap());
        ResponseVO::initWithCoder(item, *row);
        out.rows.append(std::move(row));
    }
    return out;
}

// Streams a keyed archive file (the platform's format: a magic number, the number of
// archives, then each archive's map of keys to variants, in the data stream's big-endian
// form) straight into rows: each row's strings go into the record's members as they are
// read, found by element name, with no map of maps built first. Keys are compared as
// the bytes of the file (rows repeat one set of keys in one order, so the field of each
// position is remembered from the row before). Answers false for anything it does not
// expect (then the archive reader decides).
class StreamingReader {
public:
    StreamingReader(const DayBufferKeys& keys, const FieldTable& rowClass) : keys_(keys), rowClass_(rowClass)
    {
        const QString format = keys.itemFormat;
        const qsizetype at = format.indexOf(QLatin1String("%d"));
        if (at >= 0 && format.indexOf(u'%', at + 2) < 0 && format.left(at).indexOf(u'%') < 0) {
            itemPrefix_ = wire(format.left(at));
            itemSuffix_ = wire(format.mid(at + 2));
            valid_ = true;
            for (const Field& f : rowClass.fields())
                if (f.kind == FieldKind::String) fields_.push_back({wire(f.element), &f});
        }
    }

    bool read(const QByteArray& bytes, DayBufferContents* out, QString* owner)
    {
        if (!valid_) return false;
        p_ = reinterpret_cast<const uchar*>(bytes.constData());
        end_ = p_ + bytes.size();
        // A day buffer is one archive; any other count is left to the archive reader, which
        // refuses what it cannot bound (a planted count must not make rows here that it
        // would not).
        if (u32() != kArchiveMagic || u32() != 1) return false;
        const quint32 entries = u32();
        if (!ok_ || entries >= kExtendedSize) return false;
        std::vector<std::shared_ptr<Record>> byIndex;
        qlonglong count = 0;
        for (quint32 i = 0; i < entries && ok_; ++i) {
            const uchar* key = nullptr;
            qsizetype keyBytes = 0;
            if (!rawString(&key, &keyBytes)) return false;
            const quint32 type = u32();
            skip(1);   // the variant's null mark
            if (!ok_) return false;
            if (type == QMetaType::QVariantMap) {
                const qsizetype index = itemIndex(key, keyBytes);
                if (index < 0 || index >= qsizetype(entries)) return false;
                std::shared_ptr<Record> row = rowClass_.make();
                if (!row || !readRow(*row)) return false;
                if (size_t(index) >= byIndex.size()) byIndex.resize(size_t(index) + 1);
                byIndex[size_t(index)] = std::move(row);
            } else if (type == QMetaType::QString) {
                const uchar* text = nullptr;
                qsizetype textBytes = 0;
                if (!rawString(&text, &textBytes)) return false;
                if (equals(key, keyBytes, wire(kOwnerKey))) *owner = unwire(text, textBytes);
            } else if (type == QMetaType::LongLong) {
                const qint64 value = i64();
                if (equals(key, keyBytes, wire(keys_.countKey))) count = value;
                else if (!keys_.stampKey.isEmpty() && equals(key, keyBytes, wire(keys_.stampKey))) out->stamp = value;
            } else {
                return false;
            }
        }
        if (!ok_ || p_ != end_) return false;
        out->found = true;
        // Rows in list order up to the count, stopping at the first one missing.
        const size_t present = size_t(qBound<qlonglong>(0, count, qlonglong(byIndex.size())));
        out->rows.reserve(qsizetype(present));
        for (size_t i = 0; i < present && byIndex[i]; ++i) out->rows.append(std::move(byIndex[i]));
        return true;
    }

private:
    static constexpr quint32 kArchiveMagic = 0x514b4131;   // the keyed archive's "QKA1"
    static constexpr quint32 kExtendedSize = 0xfffffffe;
    static constexpr quint32 kNullString = 0xffffffff;

    struct Known {
        QByteArray element;   // big-endian UTF-16, as in the file
        const Field* field;
    };

    static QByteArray wire(const QString& text)
    {
        QByteArray out(text.size() * 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i) {
            out[2 * i] = char(text.at(i).unicode() >> 8);
            out[2 * i + 1] = char(text.at(i).unicode() & 0xff);
        }
        return out;
    }
    static QString unwire(const uchar* text, qsizetype bytes)
    {
        QString value(bytes / 2, Qt::Uninitialized);
        char16_t* out = reinterpret_cast<char16_t*>(value.data());
        for (qsizetype c = 0; c < bytes / 2; ++c) out[c] = char16_t(text[2 * c] << 8 | text[2 * c + 1]);
        return value;
    }
    static bool equals(const uchar* data, qsizetype bytes, const QByteArray& wired)
    {
        return bytes == wired.size() && memcmp(data, wired.constData(), size_t(bytes)) == 0;
    }

    bool need(qsizetype n)
    {
        if (ok_ && end_ - p_ >= n) return true;
        ok_ = false;
        return false;
    }
    void skip(qsizetype n)
    {
        if (need(n)) p_ += n;
    }
    quint32 u32()
    {
        if (!need(4)) return 0;
        const quint32 v = quint32(p_[0]) << 24 | quint32(p_[1]) << 16 | quint32(p_[2]) << 8 | quint32(p_[3]);
        p_ += 4;
        return v;
    }
    qint64 i64()
    {
        const quint64 high = u32();
        const quint64 low = u32();
        return qint64(high << 32 | low);
    }
    // A string's bytes in place; a nil string gives no bytes and *isNull.
    bool rawString(const uchar** data, qsizetype* bytes, bool* isNull = nullptr)
    {
        const quint32 length = u32();
        if (!ok_) return false;
        if (isNull) *isNull = length == kNullString;
        if (length == kNullString) {
            *data = p_;
            *bytes = 0;
            return true;
        }
        if ((length & 1) || !need(qsizetype(length))) return ok_ = false;
        *data = p_;
        *bytes = qsizetype(length);
        p_ += length;
        return true;
    }

    // The index an item key names ("orderInfo12" → 12), or -1. Only the keys itemKey()
    // makes count: digits without leading zeros.
    qsizetype itemIndex(const uchar* key, qsizetype bytes) const
    {
        const qsizetype fixed = itemPrefix_.size() + itemSuffix_.size();
        const qsizetype digits = (bytes - fixed) / 2;
        if (bytes <= fixed || digits > 9) return -1;
        if (memcmp(key, itemPrefix_.constData(), size_t(itemPrefix_.size())) != 0) return -1;
        if (memcmp(key + bytes - itemSuffix_.size(), itemSuffix_.constData(), size_t(itemSuffix_.size())) != 0) return -1;
        const uchar* d = key + itemPrefix_.size();
        qsizetype value = 0;
        for (qsizetype i = 0; i < digits; ++i) {
            if (d[2 * i] != 0 || d[2 * i + 1] < '0' || d[2 * i + 1] > '9') return -1;
            if (i == 0 && digits > 1 && d[1] == '0') return -1;
            value = value * 10 + (d[2 * i + 1] - '0');
        }
        return value;
    }

    const Field* fieldAt(size_t position, const uchar* key, qsizetype bytes)
    {
        if (position < byPosition_.size() && byPosition_[position] &&
            equals(key, bytes, byPosition_[position]->element))
            return byPosition_[position]->field;
        const Known* found = nullptr;
        for (const Known& k : fields_)
            if (equals(key, bytes, k.element)) {
                found = &k;
                break;
            }
        if (position >= byPosition_.size()) byPosition_.resize(position + 1, nullptr);
        byPosition_[position] = found;
        return found ? found->field : nullptr;
    }

    bool readRow(Record& row)
    {
        const quint32 entries = u32();
        if (!ok_ || entries >= kExtendedSize) return false;
        for (quint32 i = 0; i < entries; ++i) {
            const uchar* key = nullptr;
            qsizetype keyBytes = 0;
            if (!rawString(&key, &keyBytes)) return false;
            const quint32 type = u32();
            skip(1);
            if (!ok_ || type != QMetaType::QString) return false;
            const uchar* text = nullptr;
            qsizetype textBytes = 0;
            bool isNull = false;
            if (!rawString(&text, &textBytes, &isNull)) return false;
            const Field* f = fieldAt(i, key, keyBytes);
            if (!f) continue;
            // As the archive's decodeString: a value present is never nil.
            *f->string(row) = unwire(text, textBytes);
        }
        return true;
    }

    const DayBufferKeys& keys_;
    const FieldTable& rowClass_;
    bool valid_ = false;
    QByteArray itemPrefix_, itemSuffix_;
    std::vector<Known> fields_;
    std::vector<const Known*> byPosition_;
    const uchar* p_ = nullptr;
    const uchar* end_ = nullptr;
    bool ok_ = true;
};

} // namespace

DayBufferContents DayBuffer::load(const QString& path, const DayBufferKeys& keys, const FieldTable& rowClass)
{
    DayBufferContents out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return out;
    const QByteArray bytes = file.readAll();
    file.close();
    QString owner;
    if (!StreamingReader(keys, rowClass).read(bytes, &out, &owner)) {
        out = DayBufferContents();
        owner.clear();
        out = loadThroughArchive(path, keys, rowClass, &owner);
    }
    // A file written under another name (another trader's, a copy) or before files named
    // their owner holds nothing of this one's: it reads as no file at all.
    if (owner != ownerOf(path)) return DayBufferContents();
    return out;
}

QList<std::shared_ptr<Record>> DayBuffer::read(const QString& path, const DayBufferKeys& keys,
                                               const FieldTable& rowClass, bool* found)
{
    DayBufferContents contents = load(path, keys, rowClass);
    if (found) *found = contents.found;
    return std::move(contents.rows);
}

QStringList DayBuffer::removeOldDays(const QString& dir, const ModuleProfile& module, const QStringList& owner,
                                     const QStringList& kinds, const QString& today)
{
    QStringList removed;
    if (dir.isEmpty()) return removed;
    const QString todayName = Paths::sanitizeFileName(today);
    static const QRegularExpression dayPattern(QStringLiteral("^[0-9-]{1,16}$"));
    const QFileInfoList entries =
        QDir(dir).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& kind : kinds) {
        // The name without its day, as the module names its files: whatever the IDs hold,
        // the same sanitising applies.
        // An empty last part leaves the separator that sets the day off.
        const QString stem = module.bufferFileName(QStringList(owner) << kind << QString());
        if (stem.isEmpty() || module.filePrefix.isEmpty()) continue;
        for (const QFileInfo& entry : entries) {
            const QString name = entry.fileName();
            if (!name.startsWith(stem) || entry.isSymLink() || !entry.isFile()) continue;
            const QString day = name.mid(stem.size());
            if (!dayPattern.match(day).hasMatch() || day == todayName) continue;
            if (QFile::remove(entry.absoluteFilePath())) removed.append(name);
        }
    }
    return removed;
}

} // namespace qorv
