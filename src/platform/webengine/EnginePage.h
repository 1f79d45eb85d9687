#pragma once
// The boundary between the screen layer and the web engine, which lives in a module of its
// own (qorv_webengine) that the screen layer loads when the first web page is made. A
// program that shows no web page never maps the engine, nor the GL stack the engine asks
// for while it starts up.
//
// Only this header is shared: the module calls back into the program through the hooks,
// never through a symbol of the program, so neither side exports anything but the one
// factory function below. Both sides are built from one tree; the factory's name carries
// the version of this header, so a module from another build is not taken.
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>

class QWidget;

namespace qorv {

// What the engine's page asks of its host. Every hook is set by the host; the page calls
// them on the GUI thread only.
struct EnginePageHooks {
    enum class Dialog { Alert, Confirm, Prompt };
    struct Answer {
        bool accepted = false;
        QString text;
    };

    // A main-frame navigation about to start: false cancels it.
    std::function<bool(const QUrl& url)> allowNavigation;
    std::function<void()> loadStarted;
    std::function<void(bool ok)> loadFinished;
    std::function<void(const QString& title)> titleChanged;
    // The page's script asked for a dialog over area (the page's widget); returns when it
    // is answered or abandoned, while the GUI keeps working.
    std::function<Answer(QWidget* area, Dialog kind, const QUrl& origin, const QString& message,
                         const QString& defaultText)>
        dialog;
    // A new document is in the page (its dialogs start afresh).
    std::function<void()> pageChanged;
    // The page goes: a dialog still open closes unanswered, no later one shows.
    std::function<void()> abandonDialogs;
    std::function<bool()> dialogRunning;
    // Whether a key (Qt::Key) with these modifiers (Qt::KeyboardModifiers) steps back.
    std::function<bool(int key, int modifiers)> isBackKey;
};

// The engine's page and its view. The view is a child of the parent given to the factory
// and owns this object: both go when the view goes. A dialog still open then closes, and
// the engine's page follows once that dialog's call has returned; no hook but the
// dialogs' is called after the view went.
class EnginePage {
public:
    virtual ~EnginePage() = default;
    virtual QWidget* widget() const = 0;
    virtual void load(const QUrl& url, bool ignoreCache) = 0;
    virtual void setHtml(const QString& html, const QUrl& baseUrl) = 0;
    virtual QUrl url() const = 0;
    virtual QString title() const = 0;
    virtual void stop() = 0;
    virtual void reload() = 0;
    virtual void runJavaScript(const QString& script, std::function<void(const QVariant&)> callback) = 0;
};

} // namespace qorv

// Exported by the module under this name; a changed boundary changes the number.
#define QORV_ENGINE_PAGE_FACTORY "qorv_create_engine_page_v1"
extern "C" {
using QorvEnginePageFactory = qorv::EnginePage* (*)(QWidget* parent, const qorv::EnginePageHooks* hooks);
}
