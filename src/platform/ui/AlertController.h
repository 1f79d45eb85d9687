#pragma once
// Alerts and action sheets. An alert is a screen presented over the window; presenting
// never blocks (no nested event loop, never exec()). Tapping an action dismisses the
// alert and then runs the action's handler with the action.
//
//   auto* alert = new AlertController(tr("提示"), message);
//   alert->addAction(new AlertAction(okText, AlertAction::Style::Default, [](AlertAction*) { ... }));
//   presenter->presentViewController(alert, true);        // or AlertController::presentOnKeyWindow(alert)
//
// An alert answers only the trader's taps and keys meant for it, as every confirmation
// does (platform/ui/InputGuard.h):
// - a covered alert (something presented or laid over it in its window) takes no tap or
//   key at all;
// - for a short guard time after it is shown and drawn, and again after what covered it
//   has gone, it takes none either: a tap or key that began for what stood there before,
//   or that waited in the queue while the GUI thread was busy, is never its answer. The
//   guard runs on the injectable Clock;
// - its press takes that alert away and nothing presented over it (dismissAlone).
//
// Tests find what is on screen with AlertController::presentedAlerts() / topAlert() and
// press an action with pressAction(), which stands for a tap that reaches the alert after
// the guard time (a covered alert refuses it all the same).
#include "platform/ui/InputGuard.h"
#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>

class QLineEdit;

namespace qorv {

class Button;
class Label;

class AlertAction : public QObject {
    Q_OBJECT
public:
    enum class Style { Default, Cancel, Destructive };
    using Handler = std::function<void(AlertAction*)>;

    AlertAction(const QString& title, Style style, Handler handler = {}, QObject* parent = nullptr);
    QString title() const { return title_; }
    Style style() const { return style_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    const Handler& handler() const { return handler_; }

signals:
    void changed();

private:
    QString title_;
    Style style_;
    Handler handler_;
    bool enabled_ = true;
};

class AlertController : public ViewController {
    Q_OBJECT
public:
    enum class Style { Alert, ActionSheet };

    AlertController(const QString& title, const QString& message, Style style = Style::Alert, QWidget* parent = nullptr);
    ~AlertController() override;

    QString message() const { return message_; }
    void setMessage(const QString& message);
    Style preferredStyle() const { return style_; }

    // The alert takes the action.
    void addAction(AlertAction* action);
    AlertAction* addAction(const QString& title, AlertAction::Style style, AlertAction::Handler handler = {});
    QList<AlertAction*> actions() const;
    // The action the alert draws as its default (in bold) and Return presses: an alert
    // whose confirmation cannot be undone names its safe answer here. Unset, the default is
    // the first action that does not turn the alert down, or the alert's only action.
    void setPreferredAction(AlertAction* action);
    AlertAction* preferredAction() const { return preferred_.data(); }
    AlertAction* defaultAction() const;
    // A text field under the message (alerts only); configure runs once on the new field.
    QLineEdit* addTextField(const std::function<void(QLineEdit*)>& configure = {});
    QList<QLineEdit*> textFields() const;

    // What a tap on an action does: dismiss, then the handler. False when there is no
    // such (enabled) action, or when the alert is covered.
    bool pressAction(int index);
    bool pressAction(const QString& title);
    // The button that shows an action (tests may click it instead).
    Button* buttonForAction(const AlertAction* action) const;
    // Action titles in the order the alert shows them, left to right, then top to bottom.
    QStringList displayedActionTitles() const;

    // How long an alert takes no tap or key once shown and drawn, or uncovered: the guard
    // time of every confirmation.
    static constexpr qint64 kInputGuardMs = InputGuard::kGuardMs;
    // Whether a tap or key of the trader's reaching the alert now is taken: it stands on
    // top, and the guard time has passed on the clock.
    bool takesInput() const;

    // Presents over the key window's root screen (the top of its presentation chain),
    // or as a window of its own when the application has no window.
    static void presentOnKeyWindow(AlertController* alert, bool animated = true);
    // Alerts presented now, oldest first.
    static QList<AlertController*> presentedAlerts();
    static AlertController* topAlert();
    // Takes every presented alert off the screen without running any action, and
    // returns how many there were (what a test left open must not greet the next one).
    static int dismissPresentedAlerts();

signals:
    // The alert leaves the screen: how says by what ("pressed 确定", or a text of
    // ViewController's presentationEnded()).
    void closing(const QString& how);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void presentationEnded(const char* how) override;
    void presentedViewControllerDidLeave() override;

private:
    void rebuildButtons();
    void relayout();
    QList<AlertAction*> displayOrder() const;

    QString message_;
    Style style_;
    QWidget* card_;
    QWidget* cancelCard_ = nullptr;
    QWidget* textArea_ = nullptr;
    Label* titleLabel_;
    Label* messageLabel_;
    QList<QPointer<AlertAction>> actions_;
    QPointer<AlertAction> preferred_;
    QList<QLineEdit*> fields_;
    QList<QPair<QPointer<AlertAction>, Button*>> buttons_;
    bool pressed_ = false;
    InputGuard* guard_;
};

} // namespace qorv
