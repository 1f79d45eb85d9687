#pragma once
// The web server of the gallery's pictures: answers every GET on the machine itself with
// the page the libraries gave for its path (Gallery::addWebPage), or a plain sample page,
// so a screen that shows a web page is photographed with a page instead of the engine's
// error. It listens on a port the web engine accepts (the engine refuses some well-known
// ports outright, the discard port 9 among them) and is the gallery's web root.
#include <QTcpServer>
#include <QUrl>

namespace qorv {

class GalleryWebServer : public QTcpServer {
public:
    explicit GalleryWebServer(QObject* parent = nullptr);
    // Listens on the machine itself; answers the root of its pages (empty when it cannot).
    QUrl start();

    // Ports the web engine refuses to load from, whatever answers there.
    static bool isRefusedPort(quint16 port);
    // The process's server, started once and made the gallery's web root.
    static void serveGalleryPages();

private:
    void answer(class QTcpSocket* socket);
};

} // namespace qorv
