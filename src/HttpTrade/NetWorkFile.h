#pragma once
// Files fetched by URL once and kept under the documents folder: images ("images" or a
// named folder such as "ADImages") and the quotation module's zipped K-line history files
// ("KlineHistory" mirroring the server's folders). Nothing expires. Every call that may
// download blocks the calling thread; callers run it off the main thread.
//
// Cache names come from outside (URLs), so each path component is sanitised and the
// result always stays inside its cache folder. An image's file name carries a digest of
// the whole URL, so two URLs that end in the same name never share one image. A download
// is written to a temporary file and renamed into place: a failed download leaves nothing
// and two concurrent downloads of one file leave one whole copy.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace qorv {

class NetWorkFile {
public:
    static QImage getImageWithUrl(const QString& url);   // the "Placeholder" image on failure
    static QImage getImageWithUrl(const QString& url, const QString& directory);   // null on failure
    // The same, the whole download (connecting included) given up after timeoutMs.
    static QImage getImageWithUrl(const QString& url, const QString& directory, int timeoutMs);
    static QImage getLocalImageWithURL(const QString& url);
    static QImage getLocalImageWithURL(const QString& url, const QString& directory);

    // The bytes of the cached history file, downloaded first when absent.
    static std::optional<QByteArray> getNetWorkCacheFileInputStream(const QString& url);
    static void deleteErrorZipWithUrl(const QString& url);

    // Fetches url (http or https only) and stores it as saveDirectory/saveFileName
    // (the name sanitised); true when stored.
    static bool downloadFileWithUrl(const QString& url, const QString& saveDirectory, const QString& saveFileName);

    // Where the caches keep a URL's file; null when the URL names no file.
    static QString imageCachePath(const QString& url, const QString& directory = QStringLiteral("images"));
    static QString historyCachePath(const QString& url);
};

} // namespace qorv
