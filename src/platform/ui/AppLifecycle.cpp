#include "platform/ui/AppLifecycle.h"

#include "platform/ResetHooks.h"
#include "platform/ui/WebPage.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMutex>

namespace qorv {

namespace {
QMutex mutex;
std::function<void(int)> quitHandler;
std::function<bool(const QUrl&)> openHandler;
int quits = 0;
int lastCode = 0;
int badge = 0;
// A replaced quit or browser handler must not outlive the test (or session) that set it.
[[maybe_unused]] const bool registered = ResetHooks::add("application lifecycle", [] { AppLifecycle::reset(); });
} // namespace

void AppLifecycle::quit(int code)
{
    std::function<void(int)> handler;
    {
        QMutexLocker l(&mutex);
        ++quits;
        lastCode = code;
        handler = quitHandler;
    }
    if (handler) {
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
    if (!url.isValid()) return false;
    return handler ? handler(url) : QDesktopServices::openUrl(url);
}

QUrl AppLifecycle::webLink(const QString& address)
{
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
    openHandler = nullptr;
    quits = 0;
    lastCode = 0;
    badge = 0;
}

} // namespace qorv
