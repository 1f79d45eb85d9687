#include "platform/ui/WebPage.h"

#include "platform/MainQueue.h"
#include "platform/ui/BackKeys.h"
#include "platform/ui/WebPageDialogs.h"
#include "platform/webengine/EnginePage.h"
#include "webengine_module_path.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QTimer>
#include <memory>
#include <unistd.h>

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

WebPage::WebPage(QObject* parent) : QObject(parent)
{
    connect(this, &WebPage::loadFinished, this, [this](bool ok) {
        const QUrl at = url();
        if (!ok) failedUrl_ = at.isEmpty() ? QUrl(QStringLiteral("about:blank")) : at;
        else if (isWebAddress(at)) failedUrl_.clear();
    });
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
    // No Qt::AA_ShareOpenGLContexts here: asked for before the application object exists,
    // it makes the GL context (and maps the whole GL stack) at start, in every program,
    // for pages that most runs never open. The engine, loaded later, draws without it.
    if (::geteuid() != 0) return;
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--no-sandbox"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.isEmpty() ? QByteArray("--no-sandbox") : flags + " --no-sandbox");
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
// The engine, from its module

namespace {

// Where the module is looked for: beside the program (an installed client), then where
// this build put it. Never the current folder or a path from the environment, which
// would let whoever starts the client choose the code it runs.
QStringList engineModuleCandidates()
{
    QStringList candidates;
    const QString name = QFileInfo(QStringLiteral(QORV_WEBENGINE_MODULE_PATH)).fileName();
    if (QCoreApplication::instance()) candidates << QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    candidates << QStringLiteral(QORV_WEBENGINE_MODULE_PATH);
    return candidates;
}

struct EngineModule {
    QMutex mutex;
    bool resolved = false;
    QorvEnginePageFactory factory = nullptr;
    QString testPath;   // set by a test: this path alone
};
EngineModule& engineModule()
{
    static EngineModule m;
    return m;
}

// The engine, loaded after the application object exists, warns that it should have been
// set up before it; the module makes the shared GL context it needs before its first page,
// so the warning would only mislead whoever reads the log.
QtMessageHandler handlerBeforeLoad = nullptr;
void withoutEngineStartWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("Qt WebEngine seems to be initialized from a plugin"))) return;
    if (handlerBeforeLoad) handlerBeforeLoad(type, context, message);
}

// Loads the module once (a failure is not retried) and finds its factory. The library is
// never unloaded: pages and the engine's threads live on until the program ends.
QorvEnginePageFactory engineFactory()
{
    EngineModule& m = engineModule();
    QMutexLocker l(&m.mutex);
    if (m.resolved) return m.factory;
    m.resolved = true;
    if (!QORV_WEBENGINE_MODULE_PATH[0] && m.testPath.isEmpty()) return nullptr;   // built without the engine
    const QStringList candidates = m.testPath.isEmpty() ? engineModuleCandidates() : QStringList{m.testPath};
    QStringList errors;
    for (const QString& path : candidates) {
        if (!QFileInfo::exists(path)) {
            errors << path + QStringLiteral(": not found");
            continue;
        }
        QLibrary library(path);
        handlerBeforeLoad = qInstallMessageHandler(withoutEngineStartWarning);
        const bool loaded = library.load();
        qInstallMessageHandler(handlerBeforeLoad);
        if (!loaded) {
            errors << library.errorString();
            continue;
        }
        m.factory = reinterpret_cast<QorvEnginePageFactory>(library.resolve(QORV_ENGINE_PAGE_FACTORY));
        if (m.factory) return m.factory;
        errors << path + QStringLiteral(": no ") + QLatin1String(QORV_ENGINE_PAGE_FACTORY);
    }
    qWarning("Web pages without the web engine: %s", qPrintable(errors.join(QStringLiteral("; "))));
    return nullptr;
}

class EngineWebPage : public WebPage {
public:
    EngineWebPage(QWidget* parent, QorvEnginePageFactory make)
    {
        // The page's dialogs outlive this object while one is open: the engine's page
        // goes only once that dialog's call has returned.
        auto dialogs = std::make_shared<WebPageDialogs>();
        const QPointer<EngineWebPage> self(this);
        EnginePageHooks hooks;
        hooks.allowNavigation = [self](const QUrl& url) { return self && self->allowNavigation(url); };
        hooks.loadStarted = [self] {
            if (self) self->started();
        };
        hooks.loadFinished = [self](bool ok) {
            if (self) self->finished(ok, false);
        };
        hooks.titleChanged = [self](const QString& title) {
            if (self) emit self->titleChanged(title);
        };
        hooks.dialog = [dialogs](QWidget* area, EnginePageHooks::Dialog kind, const QUrl& origin, const QString& message,
                                 const QString& defaultText) {
            const auto answer = dialogs->run(area, static_cast<WebPageDialogs::Kind>(kind), origin, message, defaultText);
            return EnginePageHooks::Answer{answer.accepted, answer.text};
        };
        hooks.pageChanged = [dialogs] { dialogs->pageChanged(); };
        hooks.abandonDialogs = [dialogs] { dialogs->abandon(); };
        hooks.dialogRunning = [dialogs] { return dialogs->isRunning(); };
        hooks.isBackKey = [](int key, int modifiers) { return isBackKey(key, Qt::KeyboardModifiers::fromInt(modifiers)); };
        engine_ = make(parent, &hooks);
        view_ = engine_->widget();
        setParent(view_);
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (!loading_) return;
            engine_->stop();
            finished(false, true);
        });
    }
    QWidget* widget() const override { return view_; }
    void load(const QUrl& url, int timeoutMs, bool ignoreCache) override
    {
        if (timeoutMs > 0) timer_.start(timeoutMs);
        engine_->load(url, ignoreCache);
    }
    void loadHtml(const QString& html, const QUrl& baseUrl) override { engine_->setHtml(html, baseUrl); }
    QUrl url() const override { return engine_->url(); }
    QString title() const override { return engine_->title(); }
    void stop() override { engine_->stop(); }
    void reload() override { engine_->reload(); }
    bool isLoading() const override { return loading_; }
    void runJavaScript(const QString& script, std::function<void(const QVariant&)> callback) override
    {
        const QPointer<EngineWebPage> guard(this);
        engine_->runJavaScript(script, [guard, callback = std::move(callback)](const QVariant& v) {
            if (guard && callback) callback(v);
        });
    }

private:
    void started()
    {
        loading_ = true;
        emit loadStarted();
    }
    void finished(bool ok, bool timedOut)
    {
        if (!timedOut) timer_.stop();
        if (!loading_) return;   // already ended by the time-out
        loading_ = false;
        emit loadFinished(ok);
    }

    EnginePage* engine_ = nullptr;   // owned by its view
    QWidget* view_ = nullptr;
    QTimer timer_;
    bool loading_ = false;
};

} // namespace

bool WebPage::hasEngine()
{
    return engineFactory() != nullptr;
}

void WebPage::setEngineModuleForTesting(const QString& path)
{
    EngineModule& m = engineModule();
    QMutexLocker l(&m.mutex);
    m.testPath = path;
    m.resolved = false;
    m.factory = nullptr;
}

WebPage* WebPage::create(QWidget* parent)
{
    Factory f;
    {
        QMutexLocker l(&factoryMutex);
        f = factory();
    }
    if (f) return f(parent);
    if (QorvEnginePageFactory make = engineFactory()) return new EngineWebPage(parent, make);
    return new FakeWebPage(parent);
}

} // namespace qorv
