/*
 * Lets a shown loading indicator be ended early through an action attached to it. allow() hangs a
 * holder object on the indicator, which filters its events and holds the action. A back key, a
 * press over a back arrow or tab bar below, and a direct giveUp() all meet in fire(), which hides
 * the indicator and then runs the action. canGiveUp() and in() read the same armed state, so a
 * hidden indicator or a spent action counts as nothing to give up.
 */
#include "platform/ui/WaitGiveUp.h"

#include "platform/ui/BackKeys.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TabBarController.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace qorv {

namespace {

// Whether the shown widget w lies under a point of the indicator's view.
bool covers(QWidget* view, QWidget* w, const QPoint& at)
{
    // The size bounds are half-open: a 40 by 40 widget at (10, 20) contains (49, 59) but not (50,
    // 60). mapTo() needs view to be an ancestor of w.
    return w && w->isVisible() && QRect(w->mapTo(view, QPoint(0, 0)), w->size()).contains(at);
}

// Kept on the indicator as a child: it goes with the indicator, and reads the indicator's
// touches and keys before the indicator does.
class GiveUpHolder : public QObject {
public:
    GiveUpHolder(ProgressHUD* hud, std::function<void()> action) : QObject(hud), hud_(hud), action_(std::move(action))
    {
        setObjectName(QStringLiteral("qorv_wait_give_up"));
        hud->installEventFilter(this);
    }
    static GiveUpHolder* of(const ProgressHUD* hud)
    {
        // Without Q_OBJECT the type test in findChild() matches any QObject, so the name is what
        // singles out the holder.
        return hud ? hud->findChild<GiveUpHolder*>(QStringLiteral("qorv_wait_give_up"), Qt::FindDirectChildrenOnly)
                   : nullptr;
    }
    bool armed() const { return bool(action_) && hud_->isVisible(); }
    void setAction(std::function<void()> action) { action_ = std::move(action); }

    bool fire()
    {
        if (!armed()) return false;
        // Taking the action out first disarms the holder, so a nested call cannot run it twice.
        // The local copy also stays valid if the holder goes during dismiss() or the action; no
        // member is touched after that.
        const std::function<void()> run = std::move(action_);
        action_ = nullptr;
        hud_->dismiss();
        run();
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != hud_ || !armed()) return false;
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // The repeats of a held key do not count; only a fresh press ends the wait.
            if (!isBackKey(key->key(), key->modifiers()) || key->isAutoRepeat()) return false;
            key->accept();
            fire();
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) return pressed(static_cast<QMouseEvent*>(event));
        return false;
    }

private:
    bool pressed(QMouseEvent* event)
    {
        QWidget* view = hud_->parentWidget();
        if (!view) return false;
        const QPoint at = event->position().toPoint();
        for (NavigationBar* bar : view->findChildren<NavigationBar*>()) {
            if (covers(view, bar->backKeyButton(), at)) {
                event->accept();
                fire();
                return true;
            }
        }
        for (TabBar* bar : view->findChildren<TabBar*>()) {
            if (!covers(view, bar, at)) continue;
            event->accept();
            // The action may delete the tab bar, so it is guarded, and both positions are worked
            // out before fire().
            const QPointer<TabBar> tapped(bar);
            const QPointF local(bar->mapFrom(view, at));
            const QPointF global = event->globalPosition();
            fire();
            // The tap was for the tab: it selects it once the wait has gone.
            if (tapped) {
                QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                                    Qt::NoModifier);
                QCoreApplication::sendEvent(tapped, &release);
            }
            return true;
        }
        return false;   // the indicator takes it: the view underneath waits
    }

    ProgressHUD* hud_;
    std::function<void()> action_;
};

} // namespace

void WaitGiveUp::allow(ProgressHUD* hud, std::function<void()> giveUp)
{
    if (!hud || !giveUp) return;
    // A second call swaps the action instead of installing another filter.
    if (GiveUpHolder* holder = GiveUpHolder::of(hud)) holder->setAction(std::move(giveUp));
    else new GiveUpHolder(hud, std::move(giveUp));
    hud->setFocusPolicy(Qt::StrongFocus);
    hud->setFocus(Qt::OtherFocusReason);
}

bool WaitGiveUp::canGiveUp(const ProgressHUD* hud)
{
    const GiveUpHolder* holder = GiveUpHolder::of(hud);
    return holder && holder->armed();
}

bool WaitGiveUp::giveUp(ProgressHUD* hud)
{
    GiveUpHolder* holder = GiveUpHolder::of(hud);
    return holder && holder->fire();
}

ProgressHUD* WaitGiveUp::in(QWidget* window)
{
    if (!window) return nullptr;
    const QList<ProgressHUD*> all = window->findChildren<ProgressHUD*>();
    // Later siblings are drawn above earlier ones, so the search runs from the end.
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        if (canGiveUp(*it)) return *it;
    return nullptr;
}

} // namespace qorv
