#include "platform/ui/ViewController.h"

#include "platform/CancelToken.h"
#include "platform/GuardedPost.h"
#include "platform/MainQueue.h"
#include "platform/ui/Animation.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/InputGuard.h"
#include "platform/ui/InputView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Style.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/View.h"

#include <QEvent>
#include <QShowEvent>

namespace qorv {

// ---------------------------------------------------------------------------------------
// NavigationItem, TabBarItem

void NavigationItem::setTitle(const QString& title)
{
    title_ = title;
    emit changed();
}

void NavigationItem::setTitleView(QWidget* view)
{
    if (titleView_ == view) return;
    if (titleView_) titleView_->deleteLater();
    titleView_ = view;
    if (view) {
        // Kept hidden under the owning screen until a bar shows it.
        if (auto* owner = qobject_cast<QWidget*>(parent())) view->setParent(owner);
        view->hide();
    }
    emit changed();
}

QList<BarButtonItem*> NavigationItem::leftBarButtonItems() const { return livingObjects(left_); }
QList<BarButtonItem*> NavigationItem::rightBarButtonItems() const { return livingObjects(right_); }

void NavigationItem::setLeftBarButtonItems(const QList<BarButtonItem*>& items)
{
    left_.clear();
    for (BarButtonItem* i : items) {
        if (!i->parent()) i->setParent(this);
        left_.append(i);
    }
    emit changed();
}

void NavigationItem::setRightBarButtonItems(const QList<BarButtonItem*>& items)
{
    right_.clear();
    for (BarButtonItem* i : items) {
        if (!i->parent()) i->setParent(this);
        right_.append(i);
    }
    emit changed();
}

void NavigationItem::setBackButtonTitle(const QString& title)
{
    backTitle_ = title;
    emit changed();
}

void NavigationItem::setHidesBackButton(bool hides)
{
    hidesBack_ = hides;
    emit changed();
}

TabBarItem::TabBarItem(const QString& title, const QPixmap& image, int tag, QObject* parent)
    : QObject(parent), title_(title), image_(image), tag_(tag)
{
}

QFont TabBarItem::titleFont() const
{
    return hasFont_ ? font_ : Fonts::system(11);
}

// ---------------------------------------------------------------------------------------
// Presentation host: keeps a presented screen covering its container.

class PresentationHost : public QObject {
public:
    PresentationHost(ViewController* presented, QWidget* container)
        : QObject(presented), presented_(presented), container_(container)
    {
        container->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == container_ && event->type() == QEvent::Resize && presented_) {
            presented_->setGeometry(container_->rect());
        }
        return false;
    }

private:
    ViewController* presented_;
    QPointer<QWidget> container_;
};

// ---------------------------------------------------------------------------------------

ViewController::ViewController(QWidget* parent)
    : QWidget(parent), navigationItem_(new NavigationItem(this)), tabBarItem_(new TabBarItem(this))
{
    setAutoFillBackground(false);
}

ViewController::~ViewController()
{
    if (presented_) {
        presented_->tellEnded(kDeletedWithPresenter);
        // The presented screen may be one of this widget's children, destroyed after this
        // destructor has run: it must not reach back into what is left of us.
        presented_->presenting_ = nullptr;
        presented_->hide();
        presented_->deleteLater();
    }
    if (presenting_ && presenting_->presented_ == this) presenting_->presented_ = nullptr;
}

void ViewController::setTitle(const QString& title)
{
    if (title == title_ && title.isNull() == title_.isNull()) return;
    title_ = title;
    emit titleChanged(title);
    emit navigationItem_->changed();
}

void ViewController::setTabBarItem(TabBarItem* item)
{
    if (!item || item == tabBarItem_) return;
    item->setParent(this);
    TabBarItem* old = tabBarItem_;
    tabBarItem_ = item;
    old->deleteLater();
    emit containerChanged();
}

NavigationController* ViewController::navigationController() const
{
    for (const ViewController* vc = parentVC_; vc; vc = vc->parentVC_) {
        if (auto* nav = qobject_cast<NavigationController*>(const_cast<ViewController*>(vc))) return nav;
    }
    return nullptr;
}

TabBarController* ViewController::tabBarController() const
{
    for (const ViewController* vc = parentVC_; vc; vc = vc->parentVC_) {
        if (auto* tab = qobject_cast<TabBarController*>(const_cast<ViewController*>(vc))) return tab;
    }
    return nullptr;
}

void ViewController::loadViewIfNeeded()
{
    if (loaded_ || loading_) return;
    loading_ = true;
    viewDidLoad();
    loading_ = false;
    loaded_ = true;
    // Loading may happen while the screen is already visible (it is about to appear):
    // show what viewDidLoad built, as Qt shows the children of a widget being shown.
    if (isVisible()) {
        for (QObject* o : children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide)) w->show();
        }
    }
}

void ViewController::setBackgroundColor(const QColor& color)
{
    View::setBackgroundColor(this, color);
}

// ---------------------------------------------------------------------------------------
// Containment

void ViewController::adoptChild(ViewController* child)
{
    if (!child || child == this) return;
    if (child->parentVC_ && child->parentVC_ != this) child->parentVC_->releaseChild(child);
    child->parentVC_ = this;
    for (const auto& c : children_) {
        if (c == child) return;
    }
    children_.append(child);
}

void ViewController::releaseChild(ViewController* child)
{
    if (!child) return;
    children_.removeAll(child);
    if (child->parentVC_ == this) child->parentVC_ = nullptr;
}

void ViewController::addChildViewController(ViewController* child)
{
    if (!child) return;
    adoptChild(child);
    // A child already placed in one of this screen's areas stays there; anything else joins the view itself.
    if (!isAncestorOf(child)) child->setParent(this);
    child->loadViewIfNeeded();
    if (isAppeared() && !child->isHidden()) {
        child->beginAppearanceTransition(true, false);
        child->endAppearanceTransition();
    }
}

void ViewController::removeFromParentViewController()
{
    if (!parentVC_) return;
    if (isAppeared()) {
        beginAppearanceTransition(false, false);
        endAppearanceTransition();
    }
    parentVC_->releaseChild(this);
}

QList<ViewController*> ViewController::childViewControllers() const
{
    QList<ViewController*> out;
    for (const auto& c : children_) {
        if (c) out.append(c);
    }
    return out;
}

QList<ViewController*> ViewController::appearanceChildren() const
{
    QList<ViewController*> out;
    for (ViewController* c : childViewControllers()) {
        if (!c->isHidden()) out.append(c);
    }
    return out;
}

// ---------------------------------------------------------------------------------------
// Appearance

void ViewController::beginAppearanceTransition(bool appearing, bool animated)
{
    if (appearing) {
        if (state_ == AppearanceState::Appeared || state_ == AppearanceState::Appearing) return;
        if (!loaded_ && !loading_) {
            // The first appearance loads the view, and what viewDidLoad does may already
            // cover this screen (a push over it, a full-screen presentation). That covering
            // calls off the appearance: the screen appears when it is uncovered, instead of
            // being marked as on screen beneath the cover and never told when it shows.
            appearancePending_ = true;
            loadViewIfNeeded();
            const bool stillAppearing = appearancePending_;
            appearancePending_ = false;
            if (!stillAppearing) return;
        }
        state_ = AppearanceState::Appearing;
        viewWillAppear(animated);
    } else {
        if (state_ == AppearanceState::Disappeared || state_ == AppearanceState::Disappearing) {
            appearancePending_ = false;
            return;
        }
        state_ = AppearanceState::Disappearing;
        // A field of a screen that leaves ends its editing; left alone, the focus would move
        // on to whatever field comes next once the screen hides, under the trader's next
        // click. After the current call: the leaving may start inside that field's own
        // change check, which must not see its field lose the focus half-way.
        QPointer<ViewController> self(this);
        MainQueue::post(this, [self] {
            if (!self || self->state_ == AppearanceState::Appeared || self->state_ == AppearanceState::Appearing) return;
            QWidget* focused = self->window()->focusWidget();
            if (focused && (focused == self || self->isAncestorOf(focused))) InputViews::resignFirstResponder(focused);
        });
        viewWillDisappear(animated);
    }
    for (ViewController* child : appearanceChildren()) child->beginAppearanceTransition(appearing, animated);
}

void ViewController::endAppearanceTransition()
{
    if (state_ == AppearanceState::Appearing) {
        state_ = AppearanceState::Appeared;
        viewDidAppear(false);
        if (initialFocus_ && initialFocus_->isVisible() && initialFocus_->isEnabled()) {
            InputViews::becomeFirstResponder(initialFocus_);
        }
    } else if (state_ == AppearanceState::Disappearing) {
        state_ = AppearanceState::Disappeared;
        viewDidDisappear(false);
    } else {
        return;
    }
    for (ViewController* child : childViewControllers()) child->endAppearanceTransition();
}

void ViewController::setVisible(bool visible)
{
    if (visible && isWindow()) loadViewIfNeeded();
    QWidget::setVisible(visible);
}

void ViewController::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    loadViewIfNeeded();
    if (isWindow() && !event->spontaneous() && state_ == AppearanceState::Disappeared) {
        windowDriven_ = true;
        beginAppearanceTransition(true, false);
        endAppearanceTransition();
    }
}

void ViewController::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (windowDriven_ && isWindow() && !event->spontaneous() && state_ == AppearanceState::Appeared) {
        beginAppearanceTransition(false, false);
        endAppearanceTransition();
    }
}

// ---------------------------------------------------------------------------------------
// Presentation

ViewController* ViewController::topPresentedViewController()
{
    ViewController* vc = this;
    while (vc->presented_) vc = vc->presented_;
    return vc;
}

QWidget* ViewController::presentationContainer()
{
    if (presented_ && presented_->presentationStyle_ == PresentationStyle::OverCurrentContext) {
        for (ViewController* vc = this; vc; vc = vc->parentVC_) {
            if (vc->definesContext_) return vc;
        }
    }
    return window();
}

static ViewController* contextRootOf(ViewController* vc)
{
    while (vc && vc->parentViewController()) vc = vc->parentViewController();
    return vc;
}

void ViewController::presentViewController(ViewController* controller, bool animated, std::function<void()> completion)
{
    if (!MainQueue::isMainThread()) {
        // Screens live on the GUI thread: a call from elsewhere is done there.
        QPointer<ViewController> guard(controller);
        // The caller holds this screen alive across the call: the guard is made now.
        postGuarded(QPointer<ViewController>(this), [this, guard, animated, completion] {
            if (guard) presentViewController(guard, animated, completion);
        });
        return;
    }
    if (!controller || controller == this) return;
    // Work the trader gave up (CancelToken) shows nothing more: an alert on how it ended
    // would stand over whatever the trader opened since.
    if (CancelToken::currentIsCancelled()) {
        if (!controller->parent()) controller->deleteLater();
        return;
    }
    if (controller->presenting_) return;   // already on screen elsewhere
    ViewController* host = topPresentedViewController();
    if (host == controller) return;

    controller->presenting_ = host;
    controller->endTold_ = false;
    host->presented_ = controller;
    QWidget* container = host->presentationContainer();
    controller->setParent(container);
    controller->setGeometry(container->rect());
    new PresentationHost(controller, container);
    controller->loadViewIfNeeded();

    const bool fullScreen = controller->presentationStyle_ == PresentationStyle::FullScreen;
    const bool hostVisible = host->state_ == AppearanceState::Appeared || host->state_ == AppearanceState::Appearing ||
                             host->appearancePending_;
    QPointer<ViewController> covered = fullScreen && hostVisible ? contextRootOf(host) : nullptr;
    if (covered) covered->beginAppearanceTransition(false, animated);
    if (hostVisible) controller->beginAppearanceTransition(true, animated);

    controller->raise();
    controller->show();
    // What is presented takes the keys: the field under an alert no longer gets Enter, and
    // an alert laid over another takes them from it. From a field the focus moves after the
    // current call (an alert may come from inside that field's own change check); from
    // anything else (an alert, its button) at once, so that no key still waiting in the
    // queue reaches the screen now covered. The widget that held it is the one to give it
    // back to.
    QWidget* heldBefore = controller->window()->focusWidget();
    controller->focusBeforePresentation_ = heldBefore;
    QPointer<ViewController> self(controller);
    const auto takeFocus = [self] {
        if (!self || !self->presentingViewController()) return;
        QWidget* focused = self->window()->focusWidget();
        if (self->focusPolicy() != Qt::NoFocus) {
            self->setFocus(Qt::OtherFocusReason);
        } else if (focused && focused != self && !self->isAncestorOf(focused)) {
            InputViews::resignFirstResponder(focused);
        }
    };
    if (heldBefore && !heldBefore->testAttribute(Qt::WA_InputMethodEnabled) && controller->focusPolicy() != Qt::NoFocus)
        takeFocus();
    else
        MainQueue::post(controller, takeFocus);
    const int height = container->height();
    Animation::run(controller, (animated && fullScreen) ? 300 : 0,
        [self, height](qreal t) {
            if (self) self->move(0, qRound(Animation::lerp(height, 0, t)));
        },
        [self, covered, completion] {
            if (covered && covered->appearanceState() == AppearanceState::Disappearing) {
                covered->endAppearanceTransition();
            }
            if (self) self->endAppearanceTransition();
            if (completion) completion();
        });
}

void ViewController::dismissViewController(bool animated, std::function<void()> completion)
{
    if (!MainQueue::isMainThread()) {
        postGuarded(QPointer<ViewController>(this), [this, animated, completion] { dismissViewController(animated, completion); });
        return;
    }
    ViewController* target = presented_ ? presented_.data() : (presenting_ ? this : nullptr);
    if (!target) {
        if (completion) MainQueue::post(std::move(completion));
        return;
    }
    if (target != this) target->tellEnded(kDismissedByPresenter);
    target->finishDismissal(animated, std::move(completion));
}

void ViewController::dismissAlone(bool animated, std::function<void()> completion)
{
    if (!MainQueue::isMainThread()) {
        postGuarded(QPointer<ViewController>(this), [this, animated, completion] { dismissAlone(animated, completion); });
        return;
    }
    if (!presenting_) {
        if (completion) MainQueue::post(std::move(completion));
        return;
    }
    if (ViewController* above = presented_) {
        // What lies over this screen stays where it is, now presented from this one's
        // presenter; the focus it gives back on leaving goes where this one's would have.
        ViewController* host = presenting_;
        host->presented_ = above;
        above->presenting_ = host;
        presented_ = nullptr;
        QWidget* before = above->focusBeforePresentation_;
        if (!before || before == this || isAncestorOf(before)) above->focusBeforePresentation_ = focusBeforePresentation_;
        // Dismissed from the middle of the chain, it leaves with no transition of the
        // screen beneath: that stays covered by what remains.
        presenting_ = nullptr;
        endTold_ = true;
        InputGuard::uncoveredBy(this);
        QWidget* focused = window()->focusWidget();
        if (focused && (focused == this || isAncestorOf(focused)) && above->focusPolicy() != Qt::NoFocus)
            above->setFocus(Qt::OtherFocusReason);
        if (state_ == AppearanceState::Appeared || state_ == AppearanceState::Appearing) {
            beginAppearanceTransition(false, animated);
            endAppearanceTransition();
        }
        hide();
        deleteLater();
        if (completion) MainQueue::post(std::move(completion));
        return;
    }
    finishDismissal(animated, std::move(completion));
}

void ViewController::tellEnded(const char* how, bool chain)
{
    if (!endTold_) {
        endTold_ = true;
        presentationEnded(how);
    }
    if (chain && presented_) presented_->tellEnded(how, true);
}

void ViewController::finishDismissal(bool animated, std::function<void()> completion)
{
    if (presented_) {
        presented_->tellEnded(kDismissedWithPresenter);
        presented_->finishDismissal(false, {});
    }
    // Every dialog it stood over takes its guard time again: a second tap or key meant for
    // this screen finds the one beneath under the finger.
    InputGuard::uncoveredBy(this);
    ViewController* host = presenting_;
    const bool fullScreen = presentationStyle_ == PresentationStyle::FullScreen;
    const bool visible = state_ == AppearanceState::Appeared || state_ == AppearanceState::Appearing;
    QPointer<ViewController> uncovered = (fullScreen && host) ? contextRootOf(host) : nullptr;
    if (visible) beginAppearanceTransition(false, animated);
    if (uncovered && visible) uncovered->beginAppearanceTransition(true, animated);
    const bool uncovers = host && host->presented_ == this;
    if (uncovers) host->presented_ = nullptr;
    presenting_ = nullptr;
    endTold_ = true;   // whatever follows (its deletion) is part of this dismissal
    if (uncovers) host->presentedViewControllerDidLeave();
    // The focus goes back where it was before the presentation (the field the trader was
    // typing in when the alert came), never to a widget of the screen that leaves.
    // A focus someone already moved elsewhere (a cancel that puts the trader back in a
    // field) stays where it was put.
    QWidget* focused = window()->focusWidget();
    const bool heldHere = focused && (focused == this || isAncestorOf(focused));
    if (heldHere) InputViews::resignFirstResponder(focused);
    if (QWidget* before = focusBeforePresentation_; (heldHere || !focused || focused == window()) && before &&
                                                    before != window() && before != this && !isAncestorOf(before)) {
        if (before->isVisible() && before->isEnabled() && before->focusPolicy() != Qt::NoFocus) {
            before->setFocus(Qt::OtherFocusReason);
        }
    }

    QPointer<ViewController> self(this);
    const int height = parentWidget() ? parentWidget()->height() : this->height();
    Animation::run(this, (animated && fullScreen) ? 300 : 0,
        [self, height](qreal t) {
            if (!self) return;
            self->move(0, qRound(Animation::lerp(0, height, t)));
            if (t >= 1) self->hide();
        },
        [self, uncovered, completion] {
            if (self) {
                self->endAppearanceTransition();
                self->deleteLater();
            }
            if (uncovered) uncovered->endAppearanceTransition();
            if (completion) completion();
        });
}

} // namespace qorv
