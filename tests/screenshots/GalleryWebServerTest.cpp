// The gallery's web server: pictures of web pages load a page served on the machine itself,
// at a port the web engine accepts (the engine refuses the discard port the gallery's
// addresses named before, so those pictures showed its error page).
#include "platform/ui/Gallery.h"
#include "screenshots/GalleryWebServer.h"
#include "support/UiTestSupport.h"

#include <QTcpSocket>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class GalleryWebServerTest : public QorvTest {};

// The whole answer of the server to one request line.
QByteArray fetch(const QUrl& root, const QByteArray& requestLine)
{
    QTcpSocket socket;
    socket.connectToHost(root.host(), quint16(root.port()));
    QByteArray answer;
    bool closed = false;
    QObject::connect(&socket, &QTcpSocket::connected, [&] { socket.write(requestLine + "\r\nHost: gallery\r\n\r\n"); });
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { answer += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, [&] { closed = true; });
    EXPECT_TRUE(pumpUntil([&] { return closed; }, 20000)) << "no answer to " << requestLine.constData();
    return answer + socket.readAll();
}

} // namespace

TEST_F(GalleryWebServerTest, ServesThePagesAtAPortTheEngineLoads)
{
    EXPECT_TRUE(GalleryWebServer::isRefusedPort(9));
    EXPECT_FALSE(GalleryWebServer::isRefusedPort(8080));

    GalleryWebServer server;
    const QUrl root = server.start();
    ASSERT_TRUE(root.isValid() && !root.isEmpty());
    EXPECT_EQ(root.host(), QStringLiteral("127.0.0.1"));
    EXPECT_FALSE(GalleryWebServer::isRefusedPort(quint16(root.port())));

    // A page a library gave for its path, whatever the query; any other path gets a page too.
    // The page stays for the process: at a path of its own it cannot stand in for a
    // library's page in a picture swept later (a bill page of one word drew the issue M3
    // delivery picture blank).
    Gallery::addWebPage(QStringLiteral("server-test/index.html"), QStringLiteral("<html><body>提货单</body></html>"));
    const QByteArray given = fetch(root, "GET /server-test/index.html?sessionID=7&userID=880000000001 HTTP/1.1");
    EXPECT_TRUE(given.startsWith("HTTP/1.1 200 OK\r\n")) << given.constData();
    EXPECT_TRUE(given.endsWith(QStringLiteral("<html><body>提货单</body></html>").toUtf8())) << given.constData();
    const QByteArray other = fetch(root, "GET /webbank/index.html HTTP/1.1");
    EXPECT_TRUE(other.startsWith("HTTP/1.1 200 OK\r\n")) << other.constData();
    EXPECT_TRUE(other.contains("<body>")) << other.constData();
    // Only pages are served.
    EXPECT_TRUE(fetch(root, "POST /server-test/index.html HTTP/1.1").startsWith("HTTP/1.1 405"));
}
