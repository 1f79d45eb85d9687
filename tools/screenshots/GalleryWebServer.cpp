/*
 * Runs a small HTTP server on the loopback address and hands its root URL to the gallery.
 * serveGalleryPages() creates the server and calls start(), which listens until it holds a port
 * the web engine accepts. From then on the event loop drives everything: new connections are wired
 * to answer(), which gathers a request, picks a page and closes the connection. The unfinished
 * part of a request is kept on its own socket, so connections share no parsing state.
 */
#include "screenshots/GalleryWebServer.h"

#include "platform/ui/Gallery.h"

#include <QTcpSocket>
#include <algorithm>

namespace qorv {

namespace {

// Headers of a request end at the first empty line; a page request carries no body.
constexpr qsizetype kMaxRequest = 64 * 1024;

// Takes the path without its leading slash, which the template supplies. Escaping makes markup in
// a path show as text: "a<b" goes in as "a&lt;b".
QString samplePage(const QString& path)
{
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset='utf-8'>"
                          "<meta name='viewport' content='width=device-width'><title>示范页面</title>"
                          "<style>body{font-family:sans-serif;margin:16px;color:#333}h1{font-size:20px}"
                          "p{font-size:15px;line-height:1.6}div{background:#f2f6fc;border-radius:6px;"
                          "padding:12px;margin:10px 0}</style></head><body><h1>示范页面</h1>"
                          "<p>这是画廊为此页面准备的示范内容。</p><div>地址：/%1</div>"
                          "<div>页面由画廊在本机提供，不连接任何服务器。</div></body></html>")
        .arg(path.toHtmlEscaped());
}

} // namespace

GalleryWebServer::GalleryWebServer(QObject* parent) : QTcpServer(parent)
{
    connect(this, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is drained.
        while (QTcpSocket* socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        }
    });
}

bool GalleryWebServer::isRefusedPort(quint16 port)
{
    // The engine's list of restricted ports, as far as a server of this machine could get one.
    static const quint16 refused[] = {1,    7,    9,    11,   13,   15,   17,   19,   20,   21,   22,   23,   25,
                                      37,   42,   43,   53,   69,   77,   79,   87,   95,   101,  102,  103,  104,
                                      109,  110,  111,  113,  115,  117,  119,  123,  135,  137,  139,  143,  161,
                                      179,  389,  427,  465,  512,  513,  514,  515,  526,  530,  531,  532,  540,
                                      548,  554,  556,  563,  587,  601,  636,  989,  990,  993,  995,  1719, 1720,
                                      1723, 2049, 3659, 4045, 4190, 5060, 5061, 6000, 6566, 6665, 6666, 6667, 6668,
                                      6669, 6679, 6697, 10080};
    return std::find(std::begin(refused), std::end(refused), port) != std::end(refused);
}

QUrl GalleryWebServer::start()
{
    // Port 0: the system picks a free one, so galleries drawn side by side do not collide.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (!listen(QHostAddress::LocalHost, 0)) return QUrl();
        if (!isRefusedPort(serverPort())) return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(serverPort()));
        // A listening server cannot listen again, so the refused port is given up before the next
        // attempt.
        close();
    }
    return QUrl();
}

void GalleryWebServer::answer(QTcpSocket* socket)
{
    // Headers may arrive in pieces: "GET / HT" is stored until "TP/1.1" and the empty line follow.
    // At 64 KiB the wait ends and what has come is answered.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    if (!request.contains("\r\n\r\n") && request.size() < kMaxRequest) {
        socket->setProperty("request", request);
        return;
    }
    const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
    // "GET /news?id=7 HTTP/1.1" gives the path "/news"; the query plays no part in choosing a
    // page.
    const QString path = line.size() >= 2 ? QString::fromUtf8(line.at(1)).section(u'?', 0, 0) : QString();
    QString page = Gallery::webPage(path);
    // Only a null page falls back to the sample; an empty but non-null one is served as it is.
    if (page.isNull()) page = samplePage(path.mid(1));
    const QByteArray body = page.toUtf8();
    const bool known = line.size() >= 2 && (line.at(0) == "GET" || line.at(0) == "HEAD");
    QByteArray reply = known ? QByteArray("HTTP/1.1 200 OK\r\n") : QByteArray("HTTP/1.1 405 Method Not Allowed\r\n");
    reply += "Content-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\nConnection: close\r\n";
    // The length counts UTF-8 bytes, not characters. HEAD announces the length GET would send, but
    // gets no body.
    reply += "Content-Length: " + QByteArray::number(known ? body.size() : 0) + "\r\n\r\n";
    if (known && line.at(0) == "GET") reply += body;
    socket->write(reply);
    // Pending bytes are still written before the socket closes; its disconnected signal then
    // deletes it.
    socket->disconnectFromHost();
}

void GalleryWebServer::serveGalleryPages()
{
    static GalleryWebServer* server = nullptr;
    // The pointer stays set even when start() fails, so later calls do not try again.
    if (server) return;
    server = new GalleryWebServer;
    const QUrl root = server->start();
    if (root.isEmpty()) {
        qWarning("The gallery serves no web pages: %s", qPrintable(server->errorString()));
        return;
    }
    Gallery::setWebRoot(root);
}

} // namespace qorv
