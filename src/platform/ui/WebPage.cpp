#include "platform/ui/WebPage.h"

#include "platform/MainQueue.h"
#include "platform/ui/BackKeys.h"
#include "platform/ui/WebPageDialogs.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMutex>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>
#include <unistd.h>

#ifdef QORV_HAVE_WEBENGINE
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#endif

namespace qorv {

namespace {
QMutex factoryMutex;
WebPage::Factory& factory()
{
    static WebPage::Factory f;
    return f;
}
} // namespace

bool WebPage::isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool WebPage::allowNavigation(const QUrl& url)
{
    const bool allowed = !policy_ || policy_(url);
    emit navigationRequested(url, allowed);
    return allowed;
}

void WebPage::setFactory(Factory f)
{
    QMutexLocker l(&factoryMutex);
    factory() = std::move(f);
}

void WebPage::prepareProcess()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() != 0) return;
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--no-sandbox"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.isEmpty() ? QByteArray("--no-sandbox") : flags + " --no-sandbox");
}

bool WebPage::hasEngine()
{
#ifdef QORV_HAVE_WEBENGINE
    return true;
#else
    return false;
#endif
}

// ---------------------------------------------------------------------------------------
// FakeWebPage

FakeWebPage::FakeWebPage(QWidget* parent) : widget_(new QWidget(parent))
{
    setParent(widget_);
}

void FakeWebPage::load(const QUrl& url, int timeoutMs, bool)
{
    if (!allowNavigation(url)) return;
    html_ = QString();
    url_ = url;
    loaded_.append(url);
    timeout_ = timeoutMs;
    loading_ = true;
    emit loadStarted();
}

void FakeWebPage::loadHtml(const QString& html, const QUrl& baseUrl)
{
    html_ = html;
    url_ = baseUrl;
    loading_ = true;
    emit loadStarted();
}

void FakeWebPage::reload()
{
    if (url_.isValid()) load(url_, timeout_);
}

void FakeWebPage::runJavaScript(const QString& script, std::function<void(const QVariant&)> callback)
{
    scripts_.append(script);
    QVariant result = results_.value(script);
    if (!results_.contains(script) && script.trimmed() == QStringLiteral("document.title")) result = title_;
    if (callback) MainQueue::post(this, [callback, result] { callback(result); });
}

void FakeWebPage::finishLoad(bool ok, const QString& title)
{
    loading_ = false;
    if (!title.isNull()) setTitle(title);
    emit loadFinished(ok);
}

void FakeWebPage::setTitle(const QString& title)
{
    title_ = title;
    emit titleChanged(title);
}

bool FakeWebPage::requestNavigation(const QUrl& url)
{
    if (!allowNavigation(url)) return false;
    url_ = url;
    loaded_.append(url);
    loading_ = true;
    emit loadStarted();
    return true;
}

// ---------------------------------------------------------------------------------------
// QtWebEngine

#ifdef QORV_HAVE_WEBENGINE
namespace {

// The page asks its owner before it navigates and opens its script's dialogs over its
// own area (WebPageDialogs). It is not a child of its view: a view that goes while a
// dialog waits (the trader pressed back) must not take the page from under the dialog's
// call; the page then goes by itself once that call has returned (leave).
class PolicyPage : public QWebEnginePage {
public:
    PolicyPage(WebPage* owner, QWidget* area) : QWebEnginePage(static_cast<QObject*>(nullptr)), owner_(owner), area_(area)
    {
        connect(this, &QWebEnginePage::loadStarted, this, [this] { dialogs_.pageChanged(); });
    }
    // The owner and the view go: now, or once no dialog is open.
    void leave()
    {
        owner_ = nullptr;
        if (!dialogs_.isRunning()) {
            delete this;
            return;
        }
        leaving_ = true;
        dialogs_.abandon();
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        if (!owner_) return false;
        return !isMainFrame || owner_->allowNavigation(url);
    }
    void javaScriptAlert(const QUrl& origin, const QString& message) override
    {
        dialogs_.run(area_, WebPageDialogs::Kind::Alert, origin, message);
        goIfLeft();
    }
    bool javaScriptConfirm(const QUrl& origin, const QString& message) override
    {
        const bool accepted = dialogs_.run(area_, WebPageDialogs::Kind::Confirm, origin, message).accepted;
        goIfLeft();
        return accepted;
    }
    bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& defaultValue, QString* result) override
    {
        const auto answer = dialogs_.run(area_, WebPageDialogs::Kind::Prompt, origin, message, defaultValue);
        goIfLeft();
        if (answer.accepted && result) *result = answer.text;
        return answer.accepted;
    }

private:
    void goIfLeft()
    {
        if (leaving_ && !dialogs_.isRunning()) deleteLater();
    }

    WebPage* owner_;
    QPointer<QWidget> area_;
    WebPageDialogs dialogs_;
    bool leaving_ = false;
};

// The desktop's back keys (Escape, Alt+Left) belong to the screens, as they do in a field:
// the engine hands a key back to the view's parent only when the page took no note of it,
// so a page that listens for keys kept them all and the trader could not leave it by the
// key that leaves every other screen. They go past the page to the screen that
// shows it (and from there to the window's back arrow or the dialog's cancel button); the
// page never sees them. The engine makes the widget that takes the keys when the first
// page loads and may replace it, so every widget child of the view is watched.
class BackKeysPastThePage : public QObject {
public:
    explicit BackKeysPastThePage(QWidget* view) : QObject(view), view_(view)
    {
        view->installEventFilter(this);
        for (QWidget* child : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == view_) {
            if (event->type() == QEvent::ChildAdded) {
                QObject* child = static_cast<QChildEvent*>(event)->child();
                if (child->isWidgetType()) child->installEventFilter(this);
            }
            return false;
        }
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isBackKey(key->key(), key->modifiers())) return false;
        QWidget* screen = view_->parentWidget();
        if (event->type() == QEvent::KeyPress && screen) {
            const std::unique_ptr<QEvent> copy(key->clone());
            QCoreApplication::sendEvent(screen, copy.get());
        }
        return true;
    }

private:
    QWidget* view_;
};

class EngineWebPage : public WebPage {
public:
    explicit EngineWebPage(QWidget* parent) : view_(new QWebEngineView(parent))
    {
        setParent(view_);
        new BackKeysPastThePage(view_);
        page_ = new PolicyPage(this, view_);
        view_->setPage(page_);
        // Gone with the view (this object is the view's child): the page leaves.
        connect(view_, &QObject::destroyed, page_, [page = page_] { page->leave(); });
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (!loading_) return;
            view_->stop();
            loading_ = false;
            emit loadFinished(false);
        });
        connect(page_, &QWebEnginePage::loadStarted, this, [this] {
            loading_ = true;
            emit loadStarted();
        });
        connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
            timer_.stop();
            if (!loading_) return;   // already ended by the time-out
            loading_ = false;
            emit loadFinished(ok);
        });
        connect(page_, &QWebEnginePage::titleChanged, this, &WebPage::titleChanged);
    }
    QWidget* widget() const override { return view_; }
    void load(const QUrl& url, int timeoutMs, bool ignoreCache) override
    {
        if (ignoreCache) page_->profile()->setHttpCacheType(QWebEngineProfile::NoCache);
        if (timeoutMs > 0) timer_.start(timeoutMs);
        view_->load(url);
    }
    void loadHtml(const QString& html, const QUrl& baseUrl) override { view_->setHtml(html, baseUrl); }
    QUrl url() const override { return view_->url(); }
    QString title() const override { return view_->title(); }
    void stop() override { view_->stop(); }
    void reload() override { view_->reload(); }
    bool isLoading() const override { return loading_; }
    void runJavaScript(const QString& script, std::function<void(const QVariant&)> callback) override
    {
        QPointer<EngineWebPage> guard(this);
        page_->runJavaScript(script, [guard, callback](const QVariant& v) {
            if (guard && callback) callback(v);
        });
    }

private:
    QWebEngineView* view_;
    PolicyPage* page_;
    QTimer timer_;
    bool loading_ = false;
};

} // namespace
#endif

WebPage* WebPage::create(QWidget* parent)
{
    Factory f;
    {
        QMutexLocker l(&factoryMutex);
        f = factory();
    }
    if (f) return f(parent);
#ifdef QORV_HAVE_WEBENGINE
    return new EngineWebPage(parent);
#else
    return new FakeWebPage(parent);
#endif
}

} // namespace qorv
