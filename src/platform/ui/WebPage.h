#pragma once
// In-app web pages. Screens hold a WebPage made by WebPage::create(): a QtWebEngine view
// when the engine's module loads, else (and in tests that install it) a FakeWebPage that
// records what was loaded and lets the test play the page's part. The engine is loaded
// with the first page, not at start: a run that opens no page never maps it.
//
// Every navigation, the first load included, asks the navigation policy first; a policy
// answering false cancels it (a screen traps a server's "no session" page this way) and
// the request is reported with navigationRequested(url, allowed).
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>

namespace qorv {

class WebPage : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<WebPage*(QWidget* parent)>;
    using Policy = std::function<bool(const QUrl& url)>;

    // A page whose widget is a child of parent (the page itself is owned by the widget).
    static WebPage* create(QWidget* parent);
    static void setFactory(Factory factory);   // empty: the built-in page
    // Whether pages are the engine's: loads its module (once) without making a page.
    static bool hasEngine();
    // Tests: look for the engine's module at path alone (empty: the usual places), from the
    // next page on. A path with no module gives pages without the engine.
    static void setEngineModuleForTesting(const QString& path);
    // An absolute http or https address with a host: what a screen lets a page load
    // (another scheme could reach local files or run a script in the page's place).
    static bool isWebAddress(const QUrl& url);
    // Call before the application object exists, in every program that may show a page:
    // a process run as root (as on the build machines) starts the engine without its
    // sandbox, which the engine refuses under root.
    static void prepareProcess();

    virtual QWidget* widget() const = 0;
    // Loads a page; timeoutMs without an answer ends the load as failed.
    virtual void load(const QUrl& url, int timeoutMs = 60000, bool ignoreCache = true) = 0;
    virtual void loadHtml(const QString& html, const QUrl& baseUrl = QUrl()) = 0;
    virtual QUrl url() const = 0;
    virtual QString title() const = 0;
    virtual void stop() = 0;
    virtual void reload() = 0;
    virtual bool isLoading() const = 0;
    // Runs a script in the page; the result arrives later on the GUI thread.
    virtual void runJavaScript(const QString& script, std::function<void(const QVariant&)> callback) = 0;

    // Whether the last load of a web address failed (the engine's error page, a refused
    // port, a time-out), and that address. A page a screen then writes in its place does
    // not clear it; a web address that loads does.
    bool loadFailed() const { return !failedUrl_.isEmpty(); }
    QUrl failedUrl() const { return failedUrl_; }

    void setNavigationPolicy(Policy policy) { policy_ = std::move(policy); }
    // Asks the policy and reports the request; true: the navigation goes ahead.
    bool allowNavigation(const QUrl& url);

signals:
    void loadStarted();
    void loadFinished(bool ok);
    void titleChanged(const QString& title);
    void navigationRequested(const QUrl& url, bool allowed);

protected:
    explicit WebPage(QObject* parent = nullptr);

private:
    Policy policy_;
    QUrl failedUrl_;
};

// The test double: records every load, and lets a test finish loads, set the title,
// request navigations and answer scripts.
class FakeWebPage : public WebPage {
    Q_OBJECT
public:
    explicit FakeWebPage(QWidget* parent = nullptr);

    QWidget* widget() const override { return widget_; }
    void load(const QUrl& url, int timeoutMs = 60000, bool ignoreCache = true) override;
    void loadHtml(const QString& html, const QUrl& baseUrl = QUrl()) override;
    QUrl url() const override { return url_; }
    QString title() const override { return title_; }
    void stop() override { loading_ = false; }
    void reload() override;
    bool isLoading() const override { return loading_; }
    void runJavaScript(const QString& script, std::function<void(const QVariant&)> callback) override;

    QList<QUrl> loadedUrls() const { return loaded_; }
    // What loadHtml last put in the page (null when it never did).
    QString html() const { return html_; }
    QStringList scripts() const { return scripts_; }
    int lastTimeoutMs() const { return timeout_; }
    // The page's side.
    void finishLoad(bool ok, const QString& title = QString());
    void setTitle(const QString& title);
    bool requestNavigation(const QUrl& url);   // a link followed inside the page
    void setScriptResult(const QString& script, const QVariant& result) { results_.insert(script, result); }

private:
    QPointer<QWidget> widget_;
    QUrl url_;
    QString title_;
    QString html_;
    QList<QUrl> loaded_;
    QStringList scripts_;
    QHash<QString, QVariant> results_;
    bool loading_ = false;
    int timeout_ = 0;
};

} // namespace qorv
