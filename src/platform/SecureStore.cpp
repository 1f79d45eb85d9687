#include "platform/SecureStore.h"

#include "platform/Paths.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QMap>
#include <QMutex>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qorv {

namespace {

constexpr quint32 kMagic = 0x51535331;   // "QSS1"
QMutex storeMutex;

// service -> (account -> value)
using Items = QMap<QString, QMap<QString, QString>>;

Items readItems(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    Items items;
    in >> magic >> items;
    if (in.status() != QDataStream::Ok || magic != kMagic) return {};
    return items;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// Written to a fresh 0600 file beside the target and renamed over it: a reader sees the
// old items or the new ones, and the secrets never sit in a file others may read.
bool writeItems(const QString& path, const Items& items)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        out.setVersion(QDataStream::Qt_6_4);
        out << kMagic << items;
        if (out.status() != QDataStream::Ok) return false;
    }
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temp = target + ".tmp";
    ::unlink(temp.constData());
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = std::rename(temp.constData(), target.constData()) == 0;
    if (!ok) ::unlink(temp.constData());
    return ok;
}

} // namespace

QString SecureStore::filePath()
{
    return Paths::appData() + QStringLiteral("/secure-store.dat");
}

QString SecureStore::get(const QString& service, const QString& account)
{
    QMutexLocker l(&storeMutex);
    const Items items = readItems(filePath());
    const auto s = items.constFind(service);
    if (s == items.constEnd()) return QString();
    const auto a = s->constFind(account);
    if (a == s->constEnd()) return QString();
    return a->isNull() ? QStringLiteral("") : *a;
}

bool SecureStore::set(const QString& service, const QString& account, const QString& value)
{
    if (value.isNull()) return remove(service, account);
    QMutexLocker l(&storeMutex);
    const QString path = filePath();
    Items items = readItems(path);
    items[service][account] = value;
    return writeItems(path, items);
}

bool SecureStore::remove(const QString& service, const QString& account)
{
    QMutexLocker l(&storeMutex);
    const QString path = filePath();
    Items items = readItems(path);
    auto s = items.find(service);
    if (s == items.end() || !s->contains(account)) return true;
    s->remove(account);
    if (s->isEmpty()) items.erase(s);
    return writeItems(path, items);
}

} // namespace qorv
