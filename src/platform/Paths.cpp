#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qorv {

namespace {
QMutex mutex;
QString documentsDir, temporaryDir, resourcesDir, appDataDir;
// The folder the search below found, and the executable folder it searched from: every
// localized text on screen asks for the resources, and the search asks the disk up to four
// times, so it is made once per executable folder.
QString searchedFrom, foundResources;

QString ensured(const QString& dir)
{
    Paths::makePrivateFolder(dir);
    return dir;
}

QString defaultAppData()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share/qorv-client");
    return base;
}
} // namespace

QString Paths::documents()
{
    QMutexLocker l(&mutex);
    return ensured(documentsDir.isEmpty() ? defaultAppData() + QStringLiteral("/Documents") : documentsDir);
}

QString Paths::temporary()
{
    QMutexLocker l(&mutex);
    return ensured(temporaryDir.isEmpty() ? defaultAppData() + QStringLiteral("/tmp") : temporaryDir);
}

QString Paths::appData()
{
    QMutexLocker l(&mutex);
    return ensured(appDataDir.isEmpty() ? defaultAppData() + QStringLiteral("/Library") : appDataDir);
}

QString Paths::resources()
{
    QMutexLocker l(&mutex);
    if (!resourcesDir.isEmpty()) return resourcesDir;
    const QByteArray env = qgetenv("QORV_RESOURCES");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    // Installed beside the executable, or in the source tree when run from the build.
    const QString exeDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    if (!foundResources.isEmpty() && searchedFrom == exeDir) return foundResources;
    searchedFrom = exeDir;
    foundResources = exeDir + QStringLiteral("/resources");
    for (const QString& candidate : {exeDir + QStringLiteral("/resources"), exeDir + QStringLiteral("/../resources"),
                                     exeDir + QStringLiteral("/../../resources"), QStringLiteral(QORV_SOURCE_RESOURCES)}) {
        if (QDir(candidate).exists()) {
            foundResources = QDir(candidate).canonicalPath();
            break;
        }
    }
    return foundResources;
}

void Paths::setDocuments(const QString& dir) { QMutexLocker l(&mutex); documentsDir = dir; }
void Paths::setTemporary(const QString& dir) { QMutexLocker l(&mutex); temporaryDir = dir; }
void Paths::setResources(const QString& dir) { QMutexLocker l(&mutex); resourcesDir = dir; }
void Paths::setAppData(const QString& dir) { QMutexLocker l(&mutex); appDataDir = dir; }

void Paths::overrideAll(const QString& root)
{
    QMutexLocker l(&mutex);
    documentsDir = root + QStringLiteral("/Documents");
    temporaryDir = root + QStringLiteral("/tmp");
    appDataDir = root + QStringLiteral("/Library");
}

void Paths::reset()
{
    QMutexLocker l(&mutex);
    documentsDir.clear();
    temporaryDir.clear();
    appDataDir.clear();
    resourcesDir.clear();
    searchedFrom.clear();
    foundResources.clear();
}

QString Paths::sanitizeFileName(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7f) out.append(u'_');
        else out.append(c);
    }
    while (out.startsWith(u'.')) out.replace(0, 1, u'_');
    if (out.isEmpty()) out = QStringLiteral("_");
    return out;
}

bool Paths::makePrivateFolder(const QString& dir)
{
    if (dir.isEmpty()) return false;
    const QString clean = QDir::cleanPath(QDir(dir).absolutePath());
    if (QFileInfo(clean).isDir()) return true;
    // Each missing folder is made with its final mode (not chmod-ed afterwards), so
    // there is no moment when another user could enter it.
    const QStringList parts = clean.split(u'/', Qt::SkipEmptyParts);
    QString path;
    for (const QString& part : parts) {
        path += u'/' + part;
        const QByteArray native = QFile::encodeName(path);
        if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST) return false;
    }
    return QFileInfo(clean).isDir();
}

bool Paths::makePrivate(QFileDevice& file)
{
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool Paths::makePrivateFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    const bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    ::close(fd);
    return ok;
}

QString Paths::safeJoin(const QString& dir, const QString& name)
{
    return dir + u'/' + sanitizeFileName(name);
}

} // namespace qorv
