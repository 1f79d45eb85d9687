// The web engine's side of a web page: the engine's view and page, loaded as a module by
// the screen layer when it makes the first page (see EnginePage.h). Everything the page
// decides (navigation, dialogs, which keys step back) is asked of the host's hooks.
#include "platform/webengine/EnginePage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QOpenGLContext>
#include <QPointer>
#include <QSurfaceFormat>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <memory>

// Exported by Qt GUI without a public declaration; the engine itself sets the context the
// same way when it starts with the application object.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

using qorv::EnginePageHooks;

// The engine's pages draw with a GL context shared with the window's. Linked into the
// program, the engine would have it made while the application object is built; loaded
// later, it expects one all the same, so the first page makes it. It lives as long as the
// process, as it would have.
void ensureSharedContext()
{
    if (QOpenGLContext::globalShareContext()) return;
    auto* context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
}

// The page asks its host before it navigates and opens its script's dialogs over its own
// area. It is not a child of its view: a view that goes while a dialog waits (the trader
// pressed back) must not take the page from under the dialog's call; the page then goes
// by itself once that call has returned (leave).
class PolicyPage : public QWebEnginePage {
public:
    PolicyPage(const EnginePageHooks& hooks, QWidget* area)
        : QWebEnginePage(static_cast<QObject*>(nullptr)), hooks_(hooks), area_(area)
    {
        connect(this, &QWebEnginePage::loadStarted, this, [this] { hooks_.pageChanged(); });
    }
    // The view goes: the page goes now, or once no dialog is open.
    void leave()
    {
        left_ = true;
        if (!hooks_.dialogRunning()) {
            delete this;
            return;
        }
        leaving_ = true;
        hooks_.abandonDialogs();
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        if (left_) return false;
        return !isMainFrame || hooks_.allowNavigation(url);
    }
    void javaScriptAlert(const QUrl& origin, const QString& message) override
    {
        ask(EnginePageHooks::Dialog::Alert, origin, message, QString());
    }
    bool javaScriptConfirm(const QUrl& origin, const QString& message) override
    {
        return ask(EnginePageHooks::Dialog::Confirm, origin, message, QString()).accepted;
    }
    bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& defaultValue, QString* result) override
    {
        const auto answer = ask(EnginePageHooks::Dialog::Prompt, origin, message, defaultValue);
        if (answer.accepted && result) *result = answer.text;
        return answer.accepted;
    }

private:
    EnginePageHooks::Answer ask(EnginePageHooks::Dialog kind, const QUrl& origin, const QString& message,
                                const QString& defaultText)
    {
        const auto answer = hooks_.dialog(area_, kind, origin, message, defaultText);
        if (leaving_ && !hooks_.dialogRunning()) deleteLater();
        return answer;
    }

    EnginePageHooks hooks_;
    QPointer<QWidget> area_;
    bool left_ = false;
    bool leaving_ = false;
};

// The desktop's back keys (Escape, Alt+Left) belong to the screens, as they do in a field:
// the engine hands a key back to the view's parent only when the page took no note of it,
// so a page that listens for keys kept them all and the trader could not leave it by the
// key that leaves every other screen. They go past the page to the screen that shows it
// (and from there to the window's back arrow or the dialog's cancel button); the page
// never sees them. The engine makes the widget that takes the keys when the first page
// loads and may replace it, so every widget child of the view is watched.
class BackKeysPastThePage : public QObject {
public:
    BackKeysPastThePage(QWidget* view, std::function<bool(int, int)> isBackKey)
        : QObject(view), view_(view), isBackKey_(std::move(isBackKey))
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
        if (!isBackKey_(key->key(), key->modifiers().toInt())) return false; // not a reply figure: key modifiers
        QWidget* screen = view_->parentWidget();
        if (event->type() == QEvent::KeyPress && screen) {
            const std::unique_ptr<QEvent> copy(key->clone());
            QCoreApplication::sendEvent(screen, copy.get());
        }
        return true;
    }

private:
    QWidget* view_;
    std::function<bool(int, int)> isBackKey_;
};

// Owned by its view (a child of it), so it goes with the view.
class ViewPage : public QObject, public qorv::EnginePage {
public:
    ViewPage(QWidget* parent, const EnginePageHooks& hooks) : view_(new QWebEngineView(parent))
    {
        setParent(view_);
        new BackKeysPastThePage(view_, hooks.isBackKey);
        page_ = new PolicyPage(hooks, view_);
        view_->setPage(page_);
        connect(view_, &QObject::destroyed, page_, [page = page_] { page->leave(); });
        connect(page_, &QWebEnginePage::loadStarted, this, [started = hooks.loadStarted] { started(); });
        connect(page_, &QWebEnginePage::loadFinished, this, [finished = hooks.loadFinished](bool ok) { finished(ok); });
        connect(page_, &QWebEnginePage::titleChanged, this, [changed = hooks.titleChanged](const QString& t) { changed(t); });
    }

    QWidget* widget() const override { return view_; }
    void load(const QUrl& url, bool ignoreCache) override
    {
        if (ignoreCache) page_->profile()->setHttpCacheType(QWebEngineProfile::NoCache);
        view_->load(url);
    }
    void setHtml(const QString& html, const QUrl& baseUrl) override { view_->setHtml(html, baseUrl); }
    QUrl url() const override { return view_->url(); }
    QString title() const override { return view_->title(); }
    void stop() override { view_->stop(); }
    void reload() override { view_->reload(); }
    void runJavaScript(const QString& script, std::function<void(const QVariant&)> callback) override
    {
        QPointer<QObject> guard(this);
        page_->runJavaScript(script, [guard, callback = std::move(callback)](const QVariant& v) {
            if (guard && callback) callback(v);
        });
    }

private:
    QWebEngineView* view_;
    PolicyPage* page_;
};

} // namespace

extern "C" __attribute__((visibility("default"))) qorv::EnginePage* qorv_create_engine_page_v1(
    QWidget* parent, const qorv::EnginePageHooks* hooks)
{
    ensureSharedContext();
    return new ViewPage(parent, *hooks);
}
