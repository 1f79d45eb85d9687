#pragma once
// The dialogs a web page opens with alert(), confirm() and prompt().
//
// A page's dialog belongs to that page: it covers the page's own area, not the window,
// so the navigation bar's back button and the tab bar answer while it is open, and
// leaving the page (abandon) closes it at once. Its title names the page's host only,
// never the whole address, which may carry a session. From a page's second dialog on, the
// trader may silence the page: its later dialogs then answer at once (an alert as read, a
// confirm or a prompt as cancelled), so that a page calling alert() in a loop cannot trap
// the trader. A new page (pageChanged) starts with no dialog shown and nothing silenced.
//
// The page's script waits for the answer, so run() returns only when the dialog is
// answered or abandoned; the GUI keeps working meanwhile (a local event loop, as a web
// engine's own dialogs have). GUI thread only.
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

class QEventLoop;
class QWidget;

namespace qorv {

class AlertController;

class WebPageDialogs {
public:
    enum class Kind { Alert, Confirm, Prompt };
    struct Answer {
        bool accepted = false;
        QString text;   // what a prompt was answered with
    };

    // Texts of the dialogs' buttons.
    static const QString kConfirmTitle;
    static const QString kCancelTitle;
    static const QString kSilenceTitle;

    WebPageDialogs() = default;
    WebPageDialogs(const WebPageDialogs&) = delete;
    WebPageDialogs& operator=(const WebPageDialogs&) = delete;
    ~WebPageDialogs();

    // Shows the page's dialog over area (the page's widget) and waits for the answer.
    Answer run(QWidget* area, Kind kind, const QUrl& origin, const QString& message,
               const QString& defaultText = QString());
    // A new document is in the page.
    void pageChanged();
    // The page goes: a dialog that is open closes unanswered, and no later one shows.
    void abandon();

    bool isRunning() const { return !loops_.isEmpty(); }
    bool isSilenced() const { return silenced_; }
    int shownOnThisPage() const { return shown_; }
    // The dialog showing now (the newest), or none.
    AlertController* currentDialog() const;

    // The title of a dialog of a page at origin: its host, or nothing for a page without.
    static QString titleFor(const QUrl& origin);

private:
    QList<QEventLoop*> loops_;
    QList<QPointer<AlertController>> dialogs_;
    int shown_ = 0;
    bool silenced_ = false;
    bool abandoned_ = false;
};

} // namespace qorv
