#include "platform/ui/InputGuard.h"

#include "platform/Clock.h"
#include "platform/ui/ViewController.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QList>

namespace qorv {

namespace {

QHash<const QWidget*, InputGuard*>& guards()
{
    static QHash<const QWidget*, InputGuard*> all;
    return all;
}

// Whether above stands over below in their window: the branches they lie on part at a
// common widget, whose children are kept in stacking order (a raise moves one to the end).
// Neither may hold the other.
bool stacksAbove(const QWidget* above, const QWidget* below)
{
    if (!above || !below || above == below || above->window() != below->window()) return false;
    QList<const QWidget*> chain;
    for (const QWidget* w = above; w; w = w->parentWidget()) chain.append(w);
    const QWidget* childOfCommon = below;
    for (const QWidget* w = below->parentWidget(); w; w = w->parentWidget()) {
        const qsizetype at = chain.indexOf(w);
        if (at >= 0) {
            if (at == 0) return false;   // above holds below
            const QObjectList& order = w->children();
            return order.indexOf(const_cast<QWidget*>(chain[at - 1])) >
                   order.indexOf(const_cast<QWidget*>(childOfCommon));
        }
        childOfCommon = w;
    }
    return false;   // below holds above
}

// A button that went down before its dialog stopped taking input comes up without a click.
void liftButtons(QWidget* from)
{
    for (QWidget* w = from; w; w = w->parentWidget()) {
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isDown()) button->setDown(false);
    }
}

// The application's one filter: presses and keys for anything inside a dialog that does not
// take input stop here, before any widget (or a dialog's own key filter) acts on them.
class RefusingFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
            break;
        default:
            return false;
        }
        if (!watched->isWidgetType() || guards().isEmpty()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!InputGuard::refuses(widget)) return false;
        // A release ends a press that began before: its button comes up and clicks nothing.
        if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease) liftButtons(widget);
        event->accept();
        return true;
    }
};

void installRefusingFilter()
{
    static QPointer<QObject> filter;
    if (filter || !qApp) return;
    filter = new RefusingFilter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

} // namespace

InputGuard::InputGuard(QWidget* dialog) : QObject(dialog), dialog_(dialog)
{
    setObjectName(QStringLiteral("qorv_input_guard"));
    guards().insert(dialog, this);
    dialog->installEventFilter(this);
    installRefusingFilter();
    if (dialog->isVisible()) restart();
}

InputGuard* InputGuard::attach(QWidget* dialog)
{
    if (!dialog) return nullptr;
    if (InputGuard* guard = of(dialog)) return guard;
    auto* guard = new InputGuard(dialog);
    // Removed while the dialog is still a widget: its children go after its own destructor.
    connect(guard, &QObject::destroyed, [dialog] { guards().remove(dialog); });
    return guard;
}

InputGuard* InputGuard::of(const QWidget* dialog)
{
    return dialog ? guards().value(dialog, nullptr) : nullptr;
}

bool InputGuard::isCoveredNow(const QWidget* dialog)
{
    const InputGuard* guard = of(dialog);
    return guard && guard->isCovered();
}

bool InputGuard::covers(const QWidget* above) const
{
    if (!above || above == dialog_ || !above->isVisible()) return false;
    if (above->isAncestorOf(dialog_) || dialog_->isAncestorOf(above)) return false;
    return stacksAbove(above, dialog_);
}

bool InputGuard::isCovered() const
{
    if (!dialog_->isVisible()) return false;
    // What it presents covers it wherever that stands (an alert standing alone as its window
    // holds what it presents).
    if (auto* vc = qobject_cast<const ViewController*>(dialog_)) {
        if (ViewController* over = vc->presentedViewController(); over && over->isVisible()) return true;
    }
    QWidget* window = dialog_->window();
    const QList<ViewController*> screens = window->findChildren<ViewController*>();
    for (const ViewController* screen : screens) {
        if (screen->presentingViewController() && covers(screen)) return true;
    }
    for (auto it = guards().cbegin(); it != guards().cend(); ++it) {
        const InputGuard* other = it.value();
        if (other == this || other->leaving_) continue;
        if (covers(other->dialog_)) return true;
    }
    return false;
}

bool InputGuard::takesInput() const
{
    if (isCovered()) return false;
    if (!clock_) return true;
    return clock_->steadyMs() - fromMs_ >= kGuardMs;
}

void InputGuard::restart()
{
    clock_ = Clock::current();
    fromMs_ = clock_->steadyMs();
}

bool InputGuard::refuses(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const InputGuard* guard = of(w); guard && !guard->takesInput()) return true;
    }
    return false;
}

void InputGuard::uncoveredBy(QWidget* leaving)
{
    if (!leaving) return;
    if (InputGuard* own = of(leaving)) own->leaving_ = true;
    const bool aWindow = leaving->isWindow();
    const QList<InputGuard*> all = guards().values();
    for (InputGuard* guard : all) {
        QWidget* dialog = guard->dialog_;
        if (dialog == leaving || !dialog->isVisible()) continue;
        if (leaving->isAncestorOf(dialog) || dialog->isAncestorOf(leaving)) continue;
        auto* vc = qobject_cast<ViewController*>(dialog);
        const bool presentedByIt = vc && vc->presentedViewController() == leaving;
        // A window of its own (an alert standing alone) stood over the other windows.
        const bool overIt = aWindow ? dialog->window() != leaving : stacksAbove(leaving, dialog);
        if (presentedByIt || overIt) guard->restart();
    }
}

bool InputGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != dialog_) return false;
    switch (event->type()) {
    case QEvent::Show:
        drawn_ = false;
        leaving_ = false;
        restart();
        break;
    case QEvent::Paint:
        // Counted from the first drawing: while the GUI thread was busy between showing and
        // drawing, the trader could not see it, and his taps of that time queued up.
        if (!drawn_) {
            drawn_ = true;
            restart();
        }
        break;
    case QEvent::Hide:
        if (!event->spontaneous() && !leaving_) uncoveredBy(dialog_);
        break;
    default:
        break;
    }
    return false;
}

} // namespace qorv
