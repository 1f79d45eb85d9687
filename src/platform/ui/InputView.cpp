#include "platform/ui/InputView.h"

#include "platform/ui/FocusHandOver.h"

#include "platform/ui/View.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace qorv {

namespace {

// The widget the focus is passing to while the one that leaves ends its editing.
QPointer<QWidget> arrivingWidget;

// Ending an edit hands the focus to the window itself when it takes it: a window that
// is (re)activated without a focus widget would otherwise give the focus to its first
// field, opening that field's panel by itself.
void parkFocus(QWidget* field)
{
    if (field == arrivingWidget) return;   // not first responder yet: nothing to end
    QWidget* window = field->window();
    if (window->focusPolicy() != Qt::NoFocus) window->setFocus(Qt::OtherFocusReason);
    else field->clearFocus();
}

// The per-field state: which views, and the owners they return to.
class InputBinding : public QObject {
public:
    explicit InputBinding(QWidget* field) : QObject(field), field_(field)
    {
        setObjectName(QStringLiteral("qorv_input_binding"));
        field->installEventFilter(this);
    }
    static InputBinding* of(const QWidget* field, bool create)
    {
        if (!field) return nullptr;
        auto* b = field->findChild<InputBinding*>(QStringLiteral("qorv_input_binding"), Qt::FindDirectChildrenOnly);
        if (!b && create) b = new InputBinding(const_cast<QWidget*>(field));
        return b;
    }
    QPointer<QWidget> input, accessory;
    QPointer<QWidget> inputOwner, accessoryOwner;
    QPointer<QWidget> clearance;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* field_;
};

// The panel under the edited field.
class Panel : public QWidget {
public:
    explicit Panel(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("qorv_input_panel"));
        View::setBackgroundColor(this, QColor(209, 212, 217));
    }
    QPointer<QWidget> field;
    QPointer<QWidget> input, accessory;
    QPointer<QWidget> inputOwner, accessoryOwner;

    void giveBack()
    {
        for (auto [view, owner] : {std::pair{input, inputOwner}, std::pair{accessory, accessoryOwner}}) {
            if (!view) continue;
            view->hide();
            view->setParent(owner ? owner.data() : nullptr);
            if (!owner) view->deleteLater();   // nobody else holds it: it went with its field
        }
        input = accessory = nullptr;
    }
};

QPointer<Panel> current;

// Ending the editing makes only a widget that edits text resign: a dialog or alert that
// holds the keys keeps them when something (a banner) ends all editing of the window.
bool editsText(const QWidget* w)
{
    return w && (w->inherits("QLineEdit") || w->inherits("QTextEdit") || w->inherits("QPlainTextEdit") ||
                 w->inherits("QAbstractSpinBox") || InputBinding::of(w, false));
}

void noFocusInside(QWidget* w)
{
    if (!w) return;
    if (!qobject_cast<QWidget*>(w)->inherits("QLineEdit") && !w->inherits("QTextEdit")) w->setFocusPolicy(Qt::NoFocus);
    for (QObject* o : w->children()) {
        if (auto* c = qobject_cast<QWidget*>(o)) noFocusInside(c);
    }
}

void hidePanel()
{
    if (!current) return;
    Panel* p = current;
    current = nullptr;
    // Through its proxy the panel has the field's focus; hiding it so would take the
    // focus from the field, which may be the one being edited next.
    p->setFocusProxy(nullptr);
    p->giveBack();
    p->hide();
    p->deleteLater();
}

void showPanel(QWidget* field, InputBinding* b)
{
    hidePanel();
    if (!b || (!b->input && !b->accessory)) return;
    QWidget* window = field->window();
    auto* panel = new Panel(window);
    // A click hands the focus to the first widget up from the one clicked that takes it,
    // here the window, and the field would end editing before the release reached the
    // control; with the field as the panel's proxy the search stops at the panel.
    panel->setFocusProxy(field);
    panel->field = field;
    panel->input = b->input;
    panel->accessory = b->accessory;
    panel->inputOwner = b->inputOwner;
    panel->accessoryOwner = b->accessoryOwner;
    const int w = window->width();
    int y = 0;
    for (QWidget* v : {b->accessory.data(), b->input.data()}) {
        if (!v) continue;
        const int h = v->height() > 0 ? v->height() : qMax(38, v->sizeHint().height());
        v->setParent(panel);
        v->setGeometry(0, y, w, h);
        noFocusInside(v);
        v->show();
        y += h;
    }
    // Where the phone's keyboard would be: along the window's bottom, so the fields under
    // the edited one stay visible and can be tapped. A field that low opens it above.
    const QRect fieldRect(field->mapTo(window, QPoint(0, 0)), field->size());
    int top = window->height() - y;
    if (top <= fieldRect.bottom()) {
        const QWidget* clear = b->clearance && b->clearance->isAncestorOf(field) ? b->clearance.data() : field;
        top = qMax(0, clear->mapTo(window, QPoint(0, 0)).y() - y);
    }
    panel->setGeometry(0, top, w, y);
    panel->raise();
    panel->show();
    current = panel;
    QObject::connect(field, &QObject::destroyed, panel, [] { hidePanel(); });
}

bool InputBinding::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != field_) return false;
    if (event->type() == QEvent::FocusIn) {
        showPanel(field_, this);
    } else if (event->type() == QEvent::FocusOut) {
        // A tap inside the panel keeps the field editing; check once the focus has settled.
        QPointer<QWidget> field(field_);
        QTimer::singleShot(0, field_, [field] {
            if (!field || !current || current->field != field) return;
            QWidget* focus = QApplication::focusWidget();
            if (focus == field || (focus && current->isAncestorOf(focus))) return;
            hidePanel();
        });
    } else if (event->type() == QEvent::Hide) {
        if (current && current->field == field_) hidePanel();
    }
    return false;
}

} // namespace

void InputViews::setInputView(QWidget* field, QWidget* view)
{
    InputBinding* b = InputBinding::of(field, true);
    if (!b) return;
    if (b->input && b->input != view && !b->inputOwner) b->input->deleteLater();
    b->input = view;
    // A view without a parent is the field's from now on.
    b->inputOwner = view ? (view->parentWidget() ? view->parentWidget() : field) : nullptr;
    if (view) {
        view->setParent(b->inputOwner);
        view->hide();
    }
    if (current && current->field == field) showPanel(field, b);
}

QWidget* InputViews::inputView(const QWidget* field)
{
    InputBinding* b = InputBinding::of(field, false);
    return b ? b->input.data() : nullptr;
}

void InputViews::setInputAccessoryView(QWidget* field, QWidget* view)
{
    InputBinding* b = InputBinding::of(field, true);
    if (!b) return;
    QWidget* owner = nullptr;
    if (view) {
        QWidget* parent = view->parentWidget();
        const bool visiting = parent && parent == current.data();   // on show for another field now
        owner = visiting ? current->accessoryOwner.data() : parent;
        if (!owner) owner = field;   // a view without a parent is the field's from now on
        if (!visiting && parent != owner) view->setParent(owner);
        if (!visiting) view->hide();
    }
    b->accessory = view;
    b->accessoryOwner = owner;
    if (current && current->field == field) showPanel(field, b);
}

QWidget* InputViews::inputAccessoryView(const QWidget* field)
{
    InputBinding* b = InputBinding::of(field, false);
    return b ? b->accessory.data() : nullptr;
}

void InputViews::setInputClearance(QWidget* field, QWidget* view)
{
    if (InputBinding* b = InputBinding::of(field, true)) b->clearance = view;
}

QWidget* InputViews::activePanel()
{
    return current.data();
}

QWidget* InputViews::activeField()
{
    return current ? current->field.data() : nullptr;
}

bool InputViews::resignFirstResponder(QWidget* field)
{
    if (!field) return false;
    // The window's focus widget, even while the window is not active (it would get the
    // focus back on activation).
    const bool had = field != arrivingWidget && (field->hasFocus() || field->window()->focusWidget() == field);
    if (had) parkFocus(field);
    if (current && current->field == field) hidePanel();
    return had;
}

bool InputViews::becomeFirstResponder(QWidget* field)
{
    if (!field || !field->isEnabled()) return false;
    field->setFocus(Qt::OtherFocusReason);
    // Without an active window (offscreen, tests) Qt sends no focus event: show the panel anyway.
    if (!current || current->field != field) showPanel(field, InputBinding::of(field, false));
    return true;
}

bool InputViews::isFirstResponder(const QWidget* field)
{
    return field && (field->hasFocus() || field->window()->focusWidget() == field || (current && current->field == field));
}

void InputViews::endEditing(QWidget* root)
{
    QWidget* focus = root ? root->window()->focusWidget() : nullptr;
    if (focus && editsText(focus) && (focus == root || root->isAncestorOf(focus))) parkFocus(focus);
    if (current && current->field && root && (current->field == root || root->isAncestorOf(current->field))) hidePanel();
}

FocusHandOver::FocusHandOver(QWidget* to) : previous_(arrivingWidget)
{
    arrivingWidget = to;
}

FocusHandOver::~FocusHandOver()
{
    arrivingWidget = previous_;
}

QWidget* FocusHandOver::arriving()
{
    return arrivingWidget.data();
}

int Keyboard::coveringLift(qreal fieldTop, qreal keyboardTop, qreal margin)
{
    const int d = int(std::trunc(fieldTop - (keyboardTop - margin)));
    return d >= 1 ? d : 0;
}

int Keyboard::liftForField(const QWidget* field, qreal margin)
{
    if (!field || !isShown()) return 0;
    return coveringLift(View::rectInWindow(field).top(), frame().top(), margin);
}

} // namespace qorv
