#include "platform/KeyedArchive.h"

#include "platform/Paths.h"
#include "platform/VariantStream.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace qorv {

namespace {
constexpr quint32 kMagic = 0x514b4131;   // "QKA1"
}

void KeyedArchive::encodeString(const QString& key, const QString& value)
{
    if (value.isNull()) values_.remove(key);
    else values_.insert(key, value);
}

QString KeyedArchive::decodeString(const QString& key) const
{
    auto it = values_.constFind(key);
    if (it == values_.constEnd()) return QString();
    QString s = it->toString();
    if (s.isNull()) s = QStringLiteral("");
    return s;
}

bool KeyedArchive::writeList(const QString& path, const QList<KeyedArchive>& items)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << kMagic << static_cast<quint32>(items.size());
        for (const KeyedArchive& item : items) out << item.values_;
        if (out.status() != QDataStream::Ok) return false;
    }
    Paths::makePrivateFolder(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !Paths::makePrivate(file)) return false;
    // A write the disk refuses part-way (full, over quota) must not reach commit(): a
    // buffered write's failure only shows at the flush, and the file would be replaced
    // by its first bytes.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QList<KeyedArchive> KeyedArchive::readList(const QString& path, bool* ok)
{
    if (ok) *ok = false;
    QList<KeyedArchive> items;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return items;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0, count = 0;
    in >> magic >> count;
    if (in.status() != QDataStream::Ok || magic != kMagic) return {};
    for (quint32 i = 0; i < count; ++i) {
        KeyedArchive item;
        if (!VariantStream::readMap(in, item.values_)) return {};
        items.append(item);
    }
    if (ok) *ok = true;
    return items;
}

} // namespace qorv
