// The download cache against a fake file server on 127.0.0.1.
#include "HttpTrade/NetWorkFile.h"
#include "platform/Paths.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"
#include "support/WorkerDoor.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <thread>

using namespace qorv;
using qorv::test::FakeHttpServer;
using qorv::test::FakeReply;

using qorv::test::runOnWorker;

namespace {

// Hand-made PNG files: one red pixel, and two blue pixels side by side.
const QByteArray kRedPng = QByteArray::fromHex(
    "89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de0000000c4944415478da63f8cfc0000003010100f7"
    "0341430000000049454e44ae426082");
// The two pictures differ in size, 1x1 for red and 2x1 for blue, so a test can tell from size()
// alone which file a URL brought back.
const QByteArray kBluePng = QByteArray::fromHex(
    "89504e470d0a1a0a0000000d49484452000000020000000108020000007b40e8dd0000000d4944415478da636060f80f4400050201ff"
    "1e75848f0000000049454e44ae426082");

// The content type stays a plain octet-stream even for pictures, so a test that gets an image back
// also shows that the header need not say image/png.
FakeReply bytesReply(const QByteArray& body, int status = 200)
{
    FakeReply r;
    r.status = status;
    r.body = body;
    r.contentType = QStringLiteral("application/octet-stream");
    return r;
}

// Each test has its own server and starts from an empty cache folder. A path without a setReply()
// of its own is answered by notFound, so a mistyped path shows up as a failed download.
class NetWorkFileTest : public qorv::test::QorvTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first. The 404 carries a body on purpose: code that looked only at
        // the bytes and not at the status would store this page as a file.
        QorvTest::SetUp();
        notFound.status = 404;
        notFound.body = "<html>not found</html>";
        notFound.contentType = QStringLiteral("text/html");
        server.setDefaultReply(notFound);
    }

    // Every file under the temporary root, relative to it.
    QStringList allFiles() const
    {
        QStringList out;
        // Hidden files are listed too, so a temporary file with a leading dot can't escape the
        // "nothing is left" checks. The iterator promises no order, hence the sort before lists
        // are compared.
        QDirIterator it(tempPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) out.append(QDir(tempPath()).relativeFilePath(it.next()));
        out.sort();
        return out;
    }

    // The path must bring its own leading slash, since it is put straight behind the port. It goes
    // in last, so percent signs in it are not taken for place markers.
    QString unreachable(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(FakeHttpServer::closedPort()).arg(path);
    }

    FakeReply notFound;
    FakeHttpServer server;
};

} // namespace

TEST_F(NetWorkFileTest, ImageIsFetchedOnceThenReadFromTheCache)
{
    server.setReply(QStringLiteral("/logo/market.png"), bytesReply(kRedPng));
    const QString url = server.url(QStringLiteral("/logo/market.png"));

    EXPECT_TRUE(NetWorkFile::getLocalImageWithURL(url).isNull()) << "never downloaded yet";
    EXPECT_EQ(server.requestCount(), 0) << "the local form never downloads";

    // Calls that have to download go through runOnWorker(); calls answered from the disk are made
    // straight on the test's thread.
    const QImage first = runOnWorker([&] { return NetWorkFile::getImageWithUrl(url); });
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(1, 1));
    EXPECT_EQ(first.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(server.requestCount(), 1);

    const QImage second = NetWorkFile::getImageWithUrl(url);
    EXPECT_EQ(second, first);
    EXPECT_EQ(NetWorkFile::getLocalImageWithURL(url), first);
    EXPECT_EQ(server.requestCount(), 1) << "the second read uses the stored file";

    const QString path = NetWorkFile::imageCachePath(url);
    EXPECT_TRUE(path.startsWith(Paths::documents() + QStringLiteral("/images/")));
    // The cache keeps the bytes as served. A picture decoded and saved again could look the same
    // and still fail here.
    EXPECT_EQ(qorv::test::readFile(path), kRedPng);
}

TEST_F(NetWorkFileTest, NamedFolderKeepsItsOwnFiles)
{
    server.setReply(QStringLiteral("/ad/welcome.png"), bytesReply(kBluePng));
    const QString url = server.url(QStringLiteral("/ad/welcome.png"));
    // The folder is part of what identifies a stored picture: the same URL is found under ADImages
    // and is still unknown to the default folder.
    const QImage image = runOnWorker([&] { return NetWorkFile::getImageWithUrl(url, QStringLiteral("ADImages")); });
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(2, 1));
    EXPECT_EQ(NetWorkFile::getLocalImageWithURL(url, QStringLiteral("ADImages")), image);
    EXPECT_TRUE(NetWorkFile::getLocalImageWithURL(url).isNull()) << "not in the default folder";
    EXPECT_TRUE(NetWorkFile::imageCachePath(url, QStringLiteral("ADImages")).startsWith(Paths::documents() + QStringLiteral("/ADImages/")));
}

TEST_F(NetWorkFileTest, FailedDownloadGivesPlaceholderOrNilAndStoresNothing)
{
    const QImage placeholder(Paths::resources() + QStringLiteral("/Placeholder.png"));
    // Without this stop a missing placeholder would load as a null image, and a null result would
    // then compare equal to it in the loop below.
    ASSERT_FALSE(placeholder.isNull()) << "the application ships its placeholder";

    // Four ways to fail: no connection, a 404 from the default reply, a 200 with zero bytes, and a
    // scheme that is not fetched over the network.
    const struct {
        const char* name;
        QString url;
    } cases[] = {
        {"unreachable server", unreachable(QStringLiteral("/logo/a.png"))},
        {"error status with a body", server.url(QStringLiteral("/logo/missing.png"))},
        {"empty body", server.url(QStringLiteral("/logo/empty.png"))},
        {"local file scheme", QStringLiteral("file://") + Paths::resources() + QStringLiteral("/Placeholder.png")},
    };
    server.setReply(QStringLiteral("/logo/empty.png"), bytesReply(QByteArray()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(runOnWorker([&] { return NetWorkFile::getImageWithUrl(c.url); }), placeholder);
        EXPECT_TRUE(runOnWorker([&] { return NetWorkFile::getImageWithUrl(c.url, QStringLiteral("ADImages")); }).isNull());
        // The placeholder is only handed to the caller. Were it stored under the URL, the local
        // form would find it here and a later retry would never reach the server.
        EXPECT_TRUE(NetWorkFile::getLocalImageWithURL(c.url).isNull());
    }
    // With no URL at all even the default folder gives a null image, not the placeholder.
    EXPECT_TRUE(NetWorkFile::getImageWithUrl(QString()).isNull());
    EXPECT_TRUE(NetWorkFile::getImageWithUrl(QStringLiteral("")).isNull());
    EXPECT_EQ(allFiles(), QStringList()) << "no partial or error file is kept";
}

TEST_F(NetWorkFileTest, UrlsThatEndInTheSameNameKeepTheirOwnImages)
{
    server.setReply(QStringLiteral("/market/a/logo.png"), bytesReply(kRedPng));
    server.setReply(QStringLiteral("/market/b/logo.png"), bytesReply(kBluePng));
    const QImage a = runOnWorker([&] { return NetWorkFile::getImageWithUrl(server.url(QStringLiteral("/market/a/logo.png"))); });
    const QImage b = runOnWorker([&] { return NetWorkFile::getImageWithUrl(server.url(QStringLiteral("/market/b/logo.png"))); });
    EXPECT_EQ(a.size(), QSize(1, 1));
    EXPECT_EQ(b.size(), QSize(2, 1));
    EXPECT_EQ(NetWorkFile::getImageWithUrl(server.url(QStringLiteral("/market/a/logo.png"))), a);
    // Three reads, two downloads: the third read finds the first picture unharmed by the second,
    // although both URLs end in logo.png.
    EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(NetWorkFileTest, HistoryMirrorsTheServerFoldersAndCanBeDeleted)
{
    const QByteArray zipped = QByteArray::fromHex("1f8b0800000000000003");   // a gzip head; content is opaque here
    server.setReply(QStringLiteral("/hq/kline/day/AG01.zip"), bytesReply(zipped));
    const QString url = server.url(QStringLiteral("/hq/kline/day/AG01.zip"));

    EXPECT_EQ(runOnWorker([&] { return NetWorkFile::getNetWorkCacheFileInputStream(url); }), zipped);
    const QString stored = Paths::documents() + QStringLiteral("/KlineHistory/hq/kline/day/AG01.zip");
    EXPECT_EQ(NetWorkFile::historyCachePath(url), stored);
    EXPECT_EQ(qorv::test::readFile(stored), zipped);

    EXPECT_EQ(NetWorkFile::getNetWorkCacheFileInputStream(url), zipped);
    EXPECT_EQ(server.requestCount(), 1);

    // Deleting the stored file is what makes the next read download again: the count goes from 1
    // to 2 and the same bytes come back.
    NetWorkFile::deleteErrorZipWithUrl(url);
    EXPECT_FALSE(QFileInfo::exists(stored));
    EXPECT_EQ(runOnWorker([&] { return NetWorkFile::getNetWorkCacheFileInputStream(url); }), zipped);
    EXPECT_EQ(server.requestCount(), 2);

    // No URL, no server and a 404 all end in a result that tests false, so a caller can tell "no
    // file" from content.
    EXPECT_FALSE(NetWorkFile::getNetWorkCacheFileInputStream(QString()));
    EXPECT_FALSE(runOnWorker([&] { return NetWorkFile::getNetWorkCacheFileInputStream(unreachable(QStringLiteral("/hq/x.zip"))); }));
    EXPECT_FALSE(runOnWorker([&] { return NetWorkFile::getNetWorkCacheFileInputStream(server.url(QStringLiteral("/hq/missing.zip"))); }));
}

TEST_F(NetWorkFileTest, HostilePathsStayInsideTheirFolder)
{
    // Every path is answered with 200 and some bytes, so nothing is kept off the disk merely
    // because the download failed.
    server.setDefaultReply(bytesReply(QByteArray("payload")));
    const QString history = Paths::documents() + QStringLiteral("/KlineHistory/");
    const QString images = Paths::documents() + QStringLiteral("/images/");
    const QString hostile[] = {
        QStringLiteral("/../../../escape.zip"),
        QStringLiteral("/a/%2e%2e/%2e%2e/%2e%2e/escape.zip"),
        QStringLiteral("/a/..%2f..%2f..%2fescape.zip"),
        QStringLiteral("/a/..%5c..%5cescape.zip"),
        QStringLiteral("/a/b/.."),
        QStringLiteral("/a/%00/x.zip"),
    };
    for (const QString& path : hostile) {
        SCOPED_TRACE(path.toStdString());
        // The path is appended after arg() has run, so escapes such as %2e are not read as place
        // markers.
        const QString url = QStringLiteral("http://127.0.0.1:%1").arg(server.port()) + path;
        const QString h = NetWorkFile::historyCachePath(url);
        if (!h.isNull()) {
            // A history path may be refused with a null string. One that is given is cleaned
            // before the prefix check, because KlineHistory/a/../../x starts with the right folder
            // and still leads out of it.
            EXPECT_TRUE(QDir::cleanPath(h).startsWith(history)) << h.toStdString();
            runOnWorker([&] { return NetWorkFile::getNetWorkCacheFileInputStream(url); });
        }
        const QString i = NetWorkFile::imageCachePath(url);
        ASSERT_FALSE(i.isNull());
        EXPECT_TRUE(QDir::cleanPath(i).startsWith(images)) << i.toStdString();
        // Pictures lie directly in their folder, without subfolders, whatever the URL's path looks
        // like.
        EXPECT_EQ(QFileInfo(i).path(), QDir::cleanPath(images));
        runOnWorker([&] { return NetWorkFile::getImageWithUrl(url); });
    }
    // A caller-given name cannot climb out either.
    EXPECT_TRUE(runOnWorker([&] {
        return NetWorkFile::downloadFileWithUrl(server.url(QStringLiteral("/f")), Paths::documents() + QStringLiteral("/dl"),
                                                QStringLiteral("../../outside"));
    }));
    // The computed paths were checked above; this looks at what really reached the disk, so a file
    // written elsewhere under the temporary root is caught too.
    for (const QString& f : allFiles()) {
        EXPECT_TRUE(f.startsWith(QStringLiteral("Documents/KlineHistory/")) || f.startsWith(QStringLiteral("Documents/images/"))
                    || f.startsWith(QStringLiteral("Documents/dl/")))
            << f.toStdString();
    }
    // Keeps the loop above from passing just because nothing was stored.
    EXPECT_FALSE(allFiles().isEmpty());
}

TEST_F(NetWorkFileTest, ConcurrentDownloadsOfOneFileLeaveOneWholeCopy)
{
    // The size and the delay make the four downloads likely to overlap, and the single repeated
    // letter makes a short or mixed file easy to see.
    FakeReply slow = bytesReply(QByteArray(100000, 'k'));
    slow.delayMs = 30;
    server.setDefaultReply(slow);
    const QString dir = Paths::documents() + QStringLiteral("/KlineHistory/x");
    std::vector<std::thread> threads;
    std::atomic<int> stored{0};
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] {
            if (NetWorkFile::downloadFileWithUrl(server.url(QStringLiteral("/x/f.zip")), dir, QStringLiteral("f.zip"))) ++stored;
        });
    }
    // The threads use server, dir and stored by reference, so they are joined before anything is
    // checked or goes out of scope.
    for (auto& t : threads) t.join();
    // All four callers are told the file is there, though they share one target name.
    EXPECT_EQ(stored.load(), 4);
    EXPECT_EQ(qorv::test::readFile(dir + QStringLiteral("/f.zip")), QByteArray(100000, 'k'));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("f.zip")})) << "no temporary file left";
}

TEST_F(NetWorkFileTest, DroppedConnectionLeavesNoPartialFile)
{
    FakeReply drop;
    drop.dropConnection = true;
    server.setDefaultReply(drop);
    const QString dir = Paths::documents() + QStringLiteral("/KlineHistory");
    EXPECT_FALSE(runOnWorker([&] { return NetWorkFile::downloadFileWithUrl(server.url(QStringLiteral("/f.zip")), dir, QStringLiteral("f.zip")); }));
    EXPECT_EQ(allFiles(), QStringList());
}

TEST_F(NetWorkFileTest, CachedFilesAndTheirFoldersAreTheUsersAlone)
{
    // Any of these bits on a file or folder would let another account in. The checks mask with it,
    // so the owner's own bits may vary.
    constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                                 QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    server.setReply(QStringLiteral("/img/red.png"), bytesReply(kRedPng));
    server.setReply(QStringLiteral("/hist/2026/k.zip"), bytesReply("zip bytes"));
    ASSERT_FALSE(runOnWorker([&] { return NetWorkFile::getImageWithUrl(server.url(QStringLiteral("/img/red.png"))); }).isNull());
    ASSERT_TRUE(runOnWorker([&] { return NetWorkFile::getNetWorkCacheFileInputStream(server.url(QStringLiteral("/hist/2026/k.zip"))); }));

    const QString image = NetWorkFile::imageCachePath(server.url(QStringLiteral("/img/red.png")));
    const QString history = NetWorkFile::historyCachePath(server.url(QStringLiteral("/hist/2026/k.zip")));
    for (const QString& file : {image, history}) {
        SCOPED_TRACE(file.toStdString());
        // The file has to exist first: without one, an empty set of permissions would say nothing.
        ASSERT_TRUE(QFileInfo(file).isFile());
        EXPECT_EQ(QFileInfo(file).permissions() & kOthers, QFileDevice::Permissions());
        EXPECT_TRUE(QFileInfo(file).permissions().testFlag(QFileDevice::ReadOwner));
        // Every folder the cache made, up to the documents folder.
        for (QString dir = QFileInfo(file).path(); dir.startsWith(Paths::documents() + u'/'); dir = QFileInfo(dir).path()) {
            // For the history file this visits KlineHistory/hist/2026, KlineHistory/hist and
            // KlineHistory. The slash in the loop's prefix ends the walk before the documents
            // folder itself, which is not checked.
            EXPECT_EQ(QFileInfo(dir).permissions() & kOthers, QFileDevice::Permissions()) << dir.toStdString();
        }
    }
}
