/*
 * Stores a screen's way back in a small child object of the screen, holding either a button or an
 * action. Setting one kind clears the other, and setting nothing deletes the holder, so a screen
 * has at most one way back.
 */
#include "platform/ui/BackKeys.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

namespace qorv {

namespace {
// Kept on the screen as a child, so it goes with the screen.
class WayBackHolder : public QObject {
public:
    explicit WayBackHolder(QWidget* screen) : QObject(screen) { setObjectName(QStringLiteral("qorv_way_back")); }
    static WayBackHolder* of(const QWidget* screen)
    {
        // Direct children only: a page nested inside this screen may have a holder of its own,
        // which must not answer for the outer one.
        return screen ? screen->findChild<WayBackHolder*>(QStringLiteral("qorv_way_back"), Qt::FindDirectChildrenOnly)
                      : nullptr;
    }
    QPointer<QAbstractButton> button;
    std::function<void()> action;
};

WayBackHolder* holderFor(QWidget* screen)
{
    WayBackHolder* holder = WayBackHolder::of(screen);
    return holder ? holder : new WayBackHolder(screen);
}
} // namespace

void WayBack::set(QWidget* screen, QAbstractButton* button)
{
    if (!screen) return;
    if (!button) {
        delete WayBackHolder::of(screen);
        return;
    }
    WayBackHolder* holder = holderFor(screen);
    holder->button = button;
    holder->action = nullptr;
}

void WayBack::set(QWidget* screen, std::function<void()> action)
{
    if (!screen) return;
    if (!action) {
        delete WayBackHolder::of(screen);
        return;
    }
    WayBackHolder* holder = holderFor(screen);
    holder->button = nullptr;
    holder->action = std::move(action);
}

bool WayBack::has(const QWidget* screen)
{
    const WayBackHolder* holder = WayBackHolder::of(screen);
    // The button is a weak pointer, so once it is destroyed the screen counts as having no way
    // back.
    return holder && (holder->button || holder->action);
}

bool WayBack::take(QWidget* screen)
{
    WayBackHolder* holder = WayBackHolder::of(screen);
    if (!holder || !(holder->button || holder->action)) return false;
    if (QAbstractButton* button = holder->button) {
        // isVisibleTo() asks whether the button would show if the screen did, so a button hidden
        // within the screen is not clicked.
        if (button->isEnabled() && button->isVisibleTo(screen)) button->click();
        return true;
    }
    // A copy: the action may take the screen, and its holder, away.
    const std::function<void()> action = holder->action;
    action();
    return true;
}

} // namespace qorv
