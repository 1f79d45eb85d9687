#pragma once
// What the quote template's galleries (quote M6 and M3, react M6) share when they draw a
// screen with sample data: the screen in a window of its own, and a reply record read from
// a literal document as the server would send it.
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

#include <QString>

namespace qorv::quotegallery {

// The screen, loaded, at the root of a new window's navigation.
inline QWidget* inWindow(ViewController* screen)
{
    auto* window = new MainWindow;
    window->setRootViewController(new NavigationController(screen));
    screen->loadViewIfNeeded();
    return window;
}

// A Reply read from "<REP name='protocol'>body</REP>" as the answer to a Request.
template <typename Reply, typename Request>
Reply reply(const QString& protocol, const QString& body)
{
    Reply reply;
    const Request request;
    reply.setValueFromXmlStr(QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='%1'>%2"
                                            "</REP></DWIK_MOBILE>")
                                 .arg(protocol, body),
                             &request);
    return reply;
}

} // namespace qorv::quotegallery
