/*
 * Keeps the process-wide state for quitting, opening links and the icon badge behind one mutex,
 * with replaceable handlers in front of the Qt calls. Quitting and opening copy their handlers
 * under the lock and call them after releasing it. A web address is first turned into a checked
 * link and then takes the same path as any other URL.
 */
#include "platform/ui/AppLifecycle.h"

#include "platform/ResetHooks.h"
#include "platform/ui/WebPage.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMutex>

#include <cstdio>

namespace qorv {

namespace {
QMutex mutex;
std::function<void(int)> quitHandler;
std::function<void(int, const QString&)> quitLogger;
QString lastReason;
std::function<bool(const QUrl&)> openHandler;
int quits = 0;
int lastCode = 0;
int badge = 0;
// A replaced quit or browser handler must not outlive the test (or session) that set it.
[[maybe_unused]] const bool registered = ResetHooks::add("application lifecycle", [] { AppLifecycle::reset(); });
} // namespace

void AppLifecycle::quit(int code, const QString& reason)
{
    std::function<void(int)> handler;
    std::function<void(int, const QString&)> logger;
    {
        QMutexLocker l(&mutex);
        ++quits;
        lastCode = code;
        lastReason = reason;
        // The handlers are copied because they run unlocked: the mutex is not recursive, so a
        // handler that called quitCount() or setQuitHandler() under it would deadlock. The count,
        // code and reason are already stored, so a handler that reads them sees this quit.
        handler = quitHandler;
        logger = quitLogger;
    }
    if (logger) logger(code, reason);
    else std::fprintf(stderr, "qorv-client: quits (code %d): %s\n", code, reason.toUtf8().constData());
    if (handler) {
        // A handler replaces the exit entirely: the event loop goes on and quit() returns to its
        // caller.
        handler(code);
        return;
    }
    QCoreApplication::exit(code);
}

int AppLifecycle::quitCount()
{
    QMutexLocker l(&mutex);
    return quits;
}

int AppLifecycle::lastQuitCode()
{
    QMutexLocker l(&mutex);
    return lastCode;
}

QString AppLifecycle::lastQuitReason()
{
    QMutexLocker l(&mutex);
    return lastReason;
}

void AppLifecycle::setQuitLogger(std::function<void(int, const QString&)> logger)
{
    QMutexLocker l(&mutex);
    quitLogger = std::move(logger);
}

void AppLifecycle::setQuitHandler(std::function<void(int)> handler)
{
    QMutexLocker l(&mutex);
    quitHandler = std::move(handler);
}

bool AppLifecycle::openURL(const QUrl& url)
{
    std::function<bool(const QUrl&)> handler;
    {
        QMutexLocker l(&mutex);
        handler = openHandler;
    }
    // An invalid URL, the empty one included, never reaches the handler, so a replaced handler
    // sees only valid URLs.
    if (!url.isValid()) return false;
    return handler ? handler(url) : QDesktopServices::openUrl(url);
}

QUrl AppLifecycle::webLink(const QString& address)
{
    // Surrounding blanks are dropped first; strict parsing then makes a malformed address invalid
    // where the tolerant mode would try to repair it.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    return WebPage::isWebAddress(url) ? url : QUrl();
}

bool AppLifecycle::openWebAddress(const QString& address)
{
    const QUrl link = webLink(address);
    return link.isValid() && openURL(link);
}

void AppLifecycle::setOpenURLHandler(std::function<bool(const QUrl&)> handler)
{
    QMutexLocker l(&mutex);
    openHandler = std::move(handler);
}

int AppLifecycle::applicationIconBadgeNumber()
{
    QMutexLocker l(&mutex);
    return badge;
}

void AppLifecycle::setApplicationIconBadgeNumber(int number)
{
    QMutexLocker l(&mutex);
    badge = number;
}

void AppLifecycle::reset()
{
    QMutexLocker l(&mutex);
    quitHandler = nullptr;
    quitLogger = nullptr;
    openHandler = nullptr;
    quits = 0;
    lastCode = 0;
    lastReason.clear();
    badge = 0;
}

} // namespace qorv
