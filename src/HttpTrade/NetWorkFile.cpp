/*
 * Keeps downloaded images and history files on disk and serves them from there, going to the
 * network when the file is absent. A getter turns the URL into a cache path, and if no file exists
 * there, download fetches the bytes and stores them at that path for the getter to read. The path
 * functions are the one link between storing, reading and deleting, so a change in how they build
 * names orphans the files already cached. The code holds no table of its own in memory: a file's
 * existence is the whole cache state.
 */
#include "HttpTrade/NetWorkFile.h"

#include "HttpTrade/Crypto.h"
#include "HttpTrade/HttpExchange.h"
#include "HttpTrade/PrivateFiles.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <cstdio>
#include <memory>

namespace qorv {

namespace {

const QString kImages = QStringLiteral("images");
const QString kHistory = QStringLiteral("KlineHistory");
constexpr int kMaxRedirects = 5;
constexpr qsizetype kMaxNameLength = 120;

void console(const QString& line)
{
    // The line is an argument, not the format, so percent signs in it are printed as they are.
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

// The whole content of url, or the reason it could not be had. The size cap is the
// setting every exchange has; so are the time-outs, unless the caller bounds the whole
// download (connecting included) by a time of its own.
std::optional<QByteArray> fetch(const QString& url, QString* error, int timeoutMs)
{
    HttpRequest request;
    request.url = url;
    request.maxRedirects = kMaxRedirects;
    request.timeoutMs = timeoutMs;
    request.connectTimeoutMs = timeoutMs;
    const HttpResponse reply = HttpExchange::current()->perform(request);
    if (!reply.ok()) {
        *error = reply.errorText;
        return std::nullopt;
    }
    // An error page is no image or history file; kept, it would never be fetched again.
    if (reply.status >= 400) {
        *error = QStringLiteral("HTTP status %1").arg(reply.status);
        return std::nullopt;
    }
    if (reply.body.isEmpty()) {
        *error = QStringLiteral("no content");
        return std::nullopt;
    }
    return reply.body;
}

// One path component from outside, made safe and of bounded length.
QString safeComponent(const QString& name)
{
    QString s = Paths::sanitizeFileName(name);
    // The right end is kept so that the extension survives: a name of 130 characters loses its
    // first 10. The cut can put another character in front, hence the second clean-up.
    if (s.size() > kMaxNameLength) s = s.right(kMaxNameLength);
    return Paths::sanitizeFileName(s);
}

bool inside(const QString& root, const QString& path)
{
    // The closing slash matters: without it "/d/images2/x" would pass as inside "/d/images".
    // cleanPath folds ".." in the text alone, so the file need not exist yet. The root itself does
    // not count as inside.
    const QString r = QDir::cleanPath(root) + u'/';
    return QDir::cleanPath(path).startsWith(r);
}

QImage placeholder()
{
    return QImage(Paths::resources() + QStringLiteral("/Placeholder.png"));
}

bool download(const QString& url, const QString& saveDirectory, const QString& saveFileName, int timeoutMs)
{
    if (url.isEmpty() || saveDirectory.isEmpty()) return false;
    QString error;
    // Fetching comes first, so a failed download creates no folder.
    const auto bytes = fetch(url, &error, timeoutMs);
    if (!bytes) {
        console(QStringLiteral("###文件下载失败 error:%1").arg(error));
        return false;
    }
    if (!makePrivatePath(saveDirectory)) return false;
    // Written beside the target and renamed into place: readers never see a partial file.
    QSaveFile file(Paths::safeJoin(saveDirectory, saveFileName));
    // The permissions are narrowed before any content is written, so the bytes are not open to
    // others while the file is still temporary.
    if (!file.open(QIODevice::WriteOnly) || !makePrivate(file)) return false;
    if (file.write(*bytes) != bytes->size()) {
        // After a short write the temporary file is given up, and a file already at the target
        // keeps its old content.
        file.cancelWriting();
        return false;
    }
    // The target appears or is replaced only here; false means that it was not.
    return file.commit();
}

QImage imageAt(const QString& url, const QString& directory, bool useDefaultPlaceholder, int timeoutMs = 0)
{
    // An empty URL means that there is no image to show, so it gives a null image even when a
    // placeholder is wanted for failures.
    if (url.isEmpty()) return QImage();
    const QString path = NetWorkFile::imageCachePath(url, directory);
    if (path.isNull()) return useDefaultPlaceholder ? placeholder() : QImage();
    // A file that exists is used without asking the server, so an image changed under the same URL
    // is not noticed.
    if (!QFileInfo::exists(path)) {
        // The path is split again because download joins folder and name itself.
        const QFileInfo info(path);
        if (!download(url, info.path(), info.fileName(), timeoutMs)) {
            console(QStringLiteral("###图片下载失败"));
            return useDefaultPlaceholder ? placeholder() : QImage();
        }
    }
    return QImage(path);
}

// The counterpart of imageAt that stays off the network: what is not cached yet gives a null
// image.
QImage localImageAt(const QString& url, const QString& directory)
{
    if (url.isEmpty()) return QImage();
    const QString path = NetWorkFile::imageCachePath(url, directory);
    if (path.isNull() || !QFileInfo::exists(path)) return QImage();
    return QImage(path);
}

} // namespace

QString NetWorkFile::imageCachePath(const QString& url, const QString& directory)
{
    if (url.isEmpty()) return QString();
    const QString root = Paths::safeJoin(Paths::documents(), directory.isEmpty() ? kImages : directory);
    QString last = QUrl(url).fileName();
    // A URL that ends in a slash has no last name; the digest still tells such URLs apart.
    if (last.isEmpty()) last = QStringLiteral("index");
    // The digest of the whole URL keeps apart files that only share their last name.
    const QString digest = QString::fromLatin1(crypto::sha1(url.toUtf8()).toHex().left(16));
    // 16 hex digits, an underscore and at most 120 characters of the name keep the file name
    // within about 137 characters.
    const QString path = root + u'/' + digest + u'_' + safeComponent(last);
    return inside(root, path) ? path : QString();
}

QString NetWorkFile::historyCachePath(const QString& url)
{
    if (url.isEmpty()) return QString();
    const QUrl u(url);
    if (!u.isValid()) return QString();
    QStringList parts = u.path().split(u'/', Qt::SkipEmptyParts);
    // A path ending in a slash names a folder, and there would be no file to store.
    if (parts.isEmpty() || u.path().endsWith(u'/')) return QString();
    const QString fileName = parts.takeLast();
    const QString root = Paths::documents() + u'/' + kHistory;
    QString path = root;
    for (const QString& part : parts) path += u'/' + safeComponent(part);
    path += u'/' + safeComponent(fileName);
    return inside(root, path) ? path : QString();
}

QImage NetWorkFile::getImageWithUrl(const QString& url)
{
    // This is the one getter that asks for the placeholder; the others let the caller see the
    // failure as a null image.
    return imageAt(url, kImages, true);
}

QImage NetWorkFile::getImageWithUrl(const QString& url, const QString& directory)
{
    return imageAt(url, directory, false);
}

QImage NetWorkFile::getImageWithUrl(const QString& url, const QString& directory, int timeoutMs)
{
    return imageAt(url, directory, false, timeoutMs);
}

QImage NetWorkFile::getLocalImageWithURL(const QString& url)
{
    return localImageAt(url, kImages);
}

QImage NetWorkFile::getLocalImageWithURL(const QString& url, const QString& directory)
{
    return localImageAt(url, directory);
}

std::optional<QByteArray> NetWorkFile::getNetWorkCacheFileInputStream(const QString& url)
{
    const QString path = historyCachePath(url);
    if (path.isNull()) return std::nullopt;
    // Whoever finds the content damaged must call deleteErrorZipWithUrl, since an existing file is
    // returned as it is.
    if (!QFileInfo::exists(path)) {
        const QFileInfo info(path);
        if (!downloadFileWithUrl(url, info.path(), info.fileName())) return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// Removing the file makes the next getNetWorkCacheFileInputStream download it again. A URL without
// a cache path or a file is passed over silently.
void NetWorkFile::deleteErrorZipWithUrl(const QString& url)
{
    const QString path = historyCachePath(url);
    if (!path.isNull() && QFileInfo::exists(path)) QFile::remove(path);
}

bool NetWorkFile::downloadFileWithUrl(const QString& url, const QString& saveDirectory, const QString& saveFileName)
{
    // No check for an existing file is made here: each call downloads and replaces the target. The
    // 0 leaves the time-outs to the settings.
    return download(url, saveDirectory, saveFileName, 0);
}

} // namespace qorv
