"""The picture-loader rule against small literal trees: picture downloads planted one at a
time beside the loader, the cache's reads and the decodes of files that never talk to the
transport, which it lets pass."""
import os
import textwrap
import unittest

from source_tree import run_checker

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "picture-loader")

# A screen that shows its logos through the loader and reads what the cache keeps.
RIGHT = textwrap.dedent("""\
    #include "HttpTrade/RemoteImageLoader.h"
    void LogoCell::show(const QString& url)
    {
        const QImage kept = NetWorkFile::getLocalImageWithURL(url);
        const QString file = NetWorkFile::imageCachePath(url, QStringLiteral("ADImages"));
        RemoteImageLoader::shared().load(url, this, [this](const QImage& image) { logo_->setImage(image); });
        RemoteImageLoader::shared().prefetch(url);
        const auto history = NetWorkFile::getNetWorkCacheFileInputStream(url);
    }
    """)

# A picture decoded from bytes the file did not fetch (a resource, a record's field).
DECODE_WITHOUT_TRANSPORT = textwrap.dedent("""\
    QImage QrCell::picture(const QByteArray& bytes)
    {
        QImage image;
        image.loadFromData(bytes);
        return QImage::fromData(bytes, "PNG");
    }
    """)

# Each download beside the loader, as the line that makes it.
DOWNLOADS = [
    ("the cache's picture download", "const QImage logo = NetWorkFile::getImageWithUrl(url);"),
    ("the download in a folder", "const QImage ad = NetWorkFile::getImageWithUrl(url, QStringLiteral(\"ADImages\"));"),
    ("the download with a time-out", "const QImage logo = qorv::NetWorkFile::getImageWithUrl(url, dir, 10000);"),
    ("the download's address kept", "auto fetch = &NetWorkFile::getImageWithUrl;"),
    ("the cache's raw download", "NetWorkFile::downloadFileWithUrl(url, folder, name);"),
    ("spaced out", "NetWorkFile :: getImageWithUrl (url);"),
]

# Each picture fetched through the transport, as the line that decodes it; the file also
# sends the request.
THROUGH_TRANSPORT = [
    ("loadFromData on an image", "image.loadFromData(reply.body);"),
    ("loadFromData through a pointer", "view->pixmap->loadFromData(reply.body);"),
    ("QImage::fromData", "const QImage image = QImage::fromData(reply.body);"),
    ("QPixmap::fromData", "const QPixmap pixmap = QPixmap::fromData(reply.body);"),
    ("an image reader", "QImageReader reader(&buffer);"),
]


def planted(line):
    return textwrap.dedent("""\
        #include "HttpTrade/NetWorkFile.h"
        void LogoCell::show(const QString& url)
        {
            %s
        }
        """) % line


def fetched(line):
    return textwrap.dedent("""\
        void LogoCell::show(const HttpRequest& request)
        {
            const HttpResponse reply = HttpExchange::current()->perform(request);
            %s
        }
        """) % line


class PictureLoaderTest(unittest.TestCase):
    def run_check(self, files):
        done = run_checker(SCRIPT, files)
        return done.returncode, [l for l in done.stdout.splitlines() if l]

    def test_the_loader_and_the_caches_reads_pass(self):
        code, out = self.run_check({"src/YR_TradeManager/Controller/LogoCell.cpp": RIGHT,
                                    "src/SharedUI/QrCell.cpp": DECODE_WITHOUT_TRANSPORT})
        self.assertEqual((code, out), (0, []))

    def test_each_download_beside_the_loader_is_refused(self):
        for name, line in DOWNLOADS:
            with self.subTest(name):
                code, out = self.run_check({"src/Quotation/Controller/Logos.cpp": planted(line)})
                self.assertEqual(code, 1)
                self.assertEqual(out, ["src/Quotation/Controller/Logos.cpp:4: %s" % line])

    def test_a_picture_fetched_through_the_transport_is_refused(self):
        for name, line in THROUGH_TRANSPORT:
            with self.subTest(name):
                code, out = self.run_check({"src/YR_CustomMarketFramework/View/Banner.cpp": fetched(line)})
                self.assertEqual(code, 1)
                self.assertEqual(out, ["src/YR_CustomMarketFramework/View/Banner.cpp:4: %s" % line])

    def test_the_loader_and_the_cache_are_the_only_places_that_may_download(self):
        download = planted(DOWNLOADS[0][1])
        for rel in ("src/HttpTrade/RemoteImageLoader.cpp", "src/HttpTrade/NetWorkFile.cpp"):
            with self.subTest(rel):
                code, out = self.run_check({rel: download + fetched(THROUGH_TRANSPORT[0][1])})
                self.assertEqual((code, out), (0, []))
        # Another file of the loader's library is no loader.
        code, out = self.run_check({"src/HttpTrade/Pictures.cpp": download})
        self.assertEqual(code, 1)
        self.assertEqual(len(out), 1)

    def test_every_folder_of_src_is_read_and_nothing_outside_it(self):
        download = planted(DOWNLOADS[0][1])
        for rel in ("src/platform/ui/Paint.cpp", "src/ReactM6/Logo.h", "src/Quotation/Controller/Deep/Logos.cc"):
            with self.subTest(rel):
                code, out = self.run_check({rel: download})
                self.assertEqual(code, 1)
                self.assertEqual(len(out), 1)
        code, out = self.run_check({"tests/HttpTrade/NetWorkFileTest.cpp": download, "bench/Logos.cpp": download})
        self.assertEqual((code, out), (0, []))

    def test_a_download_in_a_comment_or_string_is_no_download(self):
        source = textwrap.dedent("""\
            // Not NetWorkFile::getImageWithUrl(url): the loader fetches pictures.
            /* image.loadFromData(reply.body); */
            void f(const HttpRequest& r) { log("NetWorkFile::downloadFileWithUrl and QImage::fromData(x)"); }
            """)
        code, out = self.run_check({"src/SharedUI/Note.cpp": source})
        self.assertEqual((code, out), (0, []))

    def test_every_download_of_a_file_is_named(self):
        source = planted(DOWNLOADS[0][1] + "\n    " + DOWNLOADS[4][1])
        code, out = self.run_check({"src/TradeKit/Two.cpp": source})
        self.assertEqual(code, 1)
        self.assertEqual([l.split(":")[1] for l in out], ["4", "5"])


if __name__ == "__main__":
    unittest.main()
