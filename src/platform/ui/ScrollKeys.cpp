/*
 * Moves a scroll area's vertical bar from key presses. attach() puts one event filter on the area
 * and, if given, on its screen; the filter hands each key press to scroll(), which either moves
 * the bar and consumes the key or leaves both alone. The screen sees keys the focused widget
 * ignored, because Qt passes those up to the parents.
 */
#include "platform/ui/ScrollKeys.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>

namespace qorv::ScrollKeys {

namespace {

class Filter : public QObject {
public:
    Filter(QAbstractScrollArea* area, int lineStep) : QObject(area), area_(area), lineStep_(lineStep) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !area_) return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (!scroll(area_->verticalScrollBar(), key, lineStep_)) return QObject::eventFilter(watched, event);
        // Accepting and returning true together stop Qt from offering the key to the parent, where
        // the same filter may sit on the screen.
        key->accept();
        return true;
    }

private:
    QPointer<QAbstractScrollArea> area_;
    const int lineStep_;
};

} // namespace

bool scroll(QScrollBar* bar, const QKeyEvent* key, int lineStep)
{
    if (!bar) return false;
    // The number pad's arrows and paging keys carry the keypad flag: no modifier of the trader's.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool plain = mods == Qt::NoModifier;
    // A zero or negative lineStep falls back to the bar's own step.
    const int line = lineStep > 0 ? lineStep : bar->singleStep();
    switch (key->key()) {
    case Qt::Key_PageUp:
        if (!plain) return false;
        // setValue() keeps to the bar's range: at 30 with a page of 50 and a minimum of 0 it stops
        // at 0. The key counts as used even when the bar is already at its end.
        bar->setValue(bar->value() - bar->pageStep());
        return true;
    case Qt::Key_PageDown:
        if (!plain) return false;
        bar->setValue(bar->value() + bar->pageStep());
        return true;
    case Qt::Key_Up:
        if (!plain) return false;
        bar->setValue(bar->value() - line);
        return true;
    case Qt::Key_Down:
        if (!plain) return false;
        bar->setValue(bar->value() + line);
        return true;
    case Qt::Key_Home:
        if (!plain && mods != Qt::ControlModifier) return false;
        bar->setValue(bar->minimum());
        return true;
    case Qt::Key_End:
        if (!plain && mods != Qt::ControlModifier) return false;
        bar->setValue(bar->maximum());
        return true;
    default: return false;
    }
}

void attach(QAbstractScrollArea* area, QWidget* screen, int lineStep)
{
    if (!area) return;
    // The area owns the filter; when it is destroyed, Qt also drops it from the screen.
    auto* filter = new Filter(area, lineStep);
    area->installEventFilter(filter);
    if (screen) screen->installEventFilter(filter);
}

} // namespace qorv::ScrollKeys
