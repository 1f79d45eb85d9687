/*
 * Blocks the calling script in a local event loop while a dialog covers the page's area. A button,
 * the dialog's destruction or abandon() ends that loop, and run() then takes its own entries off
 * the shared lists and returns the answer. Calls can nest, so both lists run from oldest to
 * newest.
 */
#include "platform/ui/WebPageDialogs.h"

#include "platform/ui/AlertController.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QWidget>

namespace qorv {

const QString WebPageDialogs::kConfirmTitle = QStringLiteral("确定");
const QString WebPageDialogs::kCancelTitle = QStringLiteral("取消");
const QString WebPageDialogs::kSilenceTitle = QStringLiteral("不再显示此页面的对话框");

WebPageDialogs::~WebPageDialogs()
{
    abandon();
}

QString WebPageDialogs::titleFor(const QUrl& origin)
{
    return origin.host();
}

AlertController* WebPageDialogs::currentDialog() const
{
    // Skips entries whose dialog is already destroyed but whose run() has not yet cleaned up.
    for (auto it = dialogs_.crbegin(); it != dialogs_.crend(); ++it)
        if (*it) return *it;
    return nullptr;
}

void WebPageDialogs::pageChanged()
{
    shown_ = 0;
    silenced_ = false;
}

void WebPageDialogs::abandon()
{
    // Set before the loops end, so a script that resumes cannot open another dialog; pageChanged()
    // does not clear it.
    abandoned_ = true;
    for (const auto& dialog : dialogs_)
        if (dialog) dialog->deleteLater();
    // quit() only asks exec() to return; each run() removes its own loop later, so the list holds
    // still here.
    for (QEventLoop* loop : loops_) loop->quit();
}

WebPageDialogs::Answer WebPageDialogs::run(QWidget* area, Kind kind, const QUrl& origin, const QString& message,
                                           const QString& defaultText)
{
    Answer answer;
    if (abandoned_ || silenced_ || !area) return answer;
    ++shown_;
    auto* dialog = new AlertController(titleFor(origin), message, AlertController::Style::Alert, area);
    QLineEdit* field = nullptr;
    if (kind == Kind::Prompt) field = dialog->addTextField([&](QLineEdit* f) { f->setText(defaultText); });

    QEventLoop loop;
    bool answered = false;
    const auto finish = [&](bool accepted) {
        answered = true;
        answer.accepted = accepted;
        if (accepted && field) answer.text = field->text();
        loop.quit();
    };
    dialog->addAction(kConfirmTitle, AlertAction::Style::Default, [&](AlertAction*) { finish(true); });
    if (kind != Kind::Alert) dialog->addAction(kCancelTitle, AlertAction::Style::Cancel, [&](AlertAction*) { finish(false); });
    // The count includes this dialog: the first makes it 1, the second 2 and gains the button.
    // Silenced calls return before counting.
    if (shown_ >= 2)
        dialog->addAction(kSilenceTitle, AlertAction::Style::Destructive, [&](AlertAction*) {
            silenced_ = true;
            finish(false);
        });
    // Closed any other way (the page's area went): unanswered.
    QObject::connect(dialog, &QObject::destroyed, &loop, [&] {
        if (!answered) loop.quit();
    });

    // Over the page's own area only: what lies outside it stays within reach.
    dialog->setGeometry(area->rect());
    dialog->show();
    dialog->raise();
    dialog->setFocus();
    const QPointer<AlertController> guard(dialog);
    dialogs_.append(guard);
    loops_.append(&loop);
    loop.exec();
    loops_.removeOne(&loop);
    // If the dialog is gone, guard is null and matches every dead entry.
    dialogs_.removeAll(guard);
    dialogs_.removeAll(QPointer<AlertController>());
    // Its actions refer to this call: the dialog goes with it.
    if (guard) delete guard.data();
    if (!answered) answer = Answer{};
    return answer;
}

} // namespace qorv
