#pragma once
// The application as a whole: ending it, opening a link in the system browser, and the
// icon badge. Ending and opening go through replaceable handlers so that tests observe
// them instead of losing their process or starting a browser.
#include <QString>
#include <QUrl>
#include <functional>

namespace qorv {

class AppLifecycle {
public:
    // Ends the application (the event loop returns code). The reason (what the trader was
    // told, or what went wrong) is logged first, so a client that ends by itself always
    // says why; then counted, then handed to the handler when one is set.
    static void quit(int code, const QString& reason);
    static int quitCount();
    static int lastQuitCode();
    static QString lastQuitReason();
    static void setQuitHandler(std::function<void(int code)> handler);   // empty restores the default
    // Where the reason is logged; empty restores the default (the console).
    static void setQuitLogger(std::function<void(int code, const QString& reason)> logger);

    // Opens the link outside the application; false when nothing could open it.
    static bool openURL(const QUrl& url);
    static void setOpenURLHandler(std::function<bool(const QUrl&)> handler);
    // Opens an address a server sent (an update page, an advert's link) the same way, but
    // only an http or https address with a host (WebPage::isWebAddress): a "file://" or
    // script address from a hostile server must never reach the desktop. False, and
    // nothing opened, for anything else.
    static bool openWebAddress(const QString& address);
    // The address as a link when openWebAddress would open it, else an empty link.
    static QUrl webLink(const QString& address);

    static int applicationIconBadgeNumber();
    static void setApplicationIconBadgeNumber(int number);

    // Back to the defaults, counts cleared (for tests).
    static void reset();
};

} // namespace qorv
