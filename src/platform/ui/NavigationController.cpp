/*
 * Keeps a stack of screens and draws the bar above them. A push, pop or replacement works out the
 * new list and hands it to transition, which swaps the stack, starts the appearance steps,
 * refreshes the bar and leaves the closing steps and deletions to a posted block. The bar borrows
 * title views and custom item views from the top screen's navigation item and gives them back
 * before it shows another item. A change in the top screen's item rebuilds the bar through
 * refreshBar.
 */
#include "platform/ui/NavigationController.h"

#include "platform/GuardedPost.h"
#include "platform/MainQueue.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"

#include <QPainter>

namespace qorv {

// ---------------------------------------------------------------------------------------
// NavigationBar

NavigationBar::Appearance& NavigationBar::defaultAppearance()
{
    // One shared object handed out by reference: a change made to it reaches bars constructed
    // afterwards, while existing bars keep the copy they took in their constructor.
    static Appearance look{Colors::theme(), Colors::white(), Colors::white(), Fonts::boldSystem(17), true};
    return look;
}

NavigationBar::NavigationBar(QWidget* parent)
    : QWidget(parent), look_(defaultAppearance()), back_(new Button(this)), title_(new Label(this))
{
    backImage_ = Bundle::main().image(QStringLiteral("goback.png"));
    back_->setImage(backImage_);
    back_->setContentAlignment(Qt::AlignLeft);
    back_->setTitleLeftInset(2);
    back_->hide();
    connect(back_, &QAbstractButton::clicked, this, &NavigationBar::backTapped);
    title_->setAlignment(Qt::AlignHCenter);
    title_->setAdjustsFontSizeToFitWidth(false);
    title_->setLabelFont(look_.titleFont);
    title_->setTextColor(look_.titleColor);
    resize(Screen::kPhoneWidth, kHeight);
}

void NavigationBar::setBarTintColor(const QColor& color)
{
    look_.barColor = color;
    update();
}

void NavigationBar::setTintColor(const QColor& color)
{
    look_.tintColor = color;
    back_->setTitleColor(color);
    // Custom views keep the colours their screens gave them.
    for (Button* b : ownButtons_) b->setTitleColor(color);
    update();
}

void NavigationBar::setTitleTextAttributes(const QFont& font, const QColor& color)
{
    if (font != QFont()) look_.titleFont = font;
    if (color.isValid()) look_.titleColor = color;
    title_->setLabelFont(look_.titleFont);
    title_->setTextColor(look_.titleColor);
    relayout();
}

void NavigationBar::setShadowImageHidden(bool hidden)
{
    look_.shadowHidden = hidden;
    update();
}

void NavigationBar::setBackIndicatorImage(const QPixmap& image)
{
    backImage_ = image;
    back_->setImage(image);
    relayout();
}

QString NavigationBar::titleText() const
{
    // isVisible is also false while the whole window is hidden, so without a title view the text
    // is returned anyway. Only a title view that has replaced the label makes the result empty.
    return title_->isVisible() || !titleView_ ? title_->text() : QString();
}

bool NavigationBar::isBackButtonShown() const
{
    // Reads the button's own hidden flag, not isVisible, so the answer is right even before the
    // window is shown.
    return !back_->isHidden();
}

QAbstractButton* NavigationBar::backKeyButton() const
{
    QAbstractButton* b = isBackButtonShown() ? static_cast<QAbstractButton*>(back_) : backKeyItem_.data();
    if (!b || b->isHidden() || !b->isEnabled()) return nullptr;
    return b;
}

QList<QWidget*> NavigationBar::leftItemViews() const { return livingObjects(left_); }
QList<QWidget*> NavigationBar::rightItemViews() const { return livingObjects(right_); }

QWidget* NavigationBar::adopt(QWidget* view, QObject* ownerSide)
{
    // The owner is the screen the item belongs to; a view given to an item outside any
    // screen goes back to where it was.
    QWidget* owner = nullptr;
    for (QObject* o = ownerSide; o && !owner; o = o->parent()) owner = qobject_cast<QWidget*>(o);
    // A view already under the bar gets no owner here; recording the bar would make it hand the
    // view back to itself.
    if (!owner && view->parentWidget() != this) owner = view->parentWidget();
    Adopted a{view, owner, owner != nullptr, {}};
    // A screen that goes while the bar shows its view takes the view with it, as it would
    // had the view stayed under it.
    if (owner) {
        // The view is the context object, so the connection ends by itself if the view is
        // destroyed before its owner.
        a.ownerGone = connect(owner, &QObject::destroyed, view, [view] {
            view->hide();
            view->deleteLater();
        });
    }
    view->setParent(this);
    view->show();
    adopted_.append(a);
    return view;
}

void NavigationBar::releaseAdopted()
{
    // The title view goes back to its screen at the size it wants, so the next bar to
    // show it does not take a squeezed width for its own.
    if (titleView_ && titlePlaced_.isValid()) {
        // resize sets WA_Resized, so the attribute is put back after it; a view that was never
        // sized explicitly returns to its screen in that state.
        titleView_->resize(titleWanted_);
        titleView_->setAttribute(Qt::WA_Resized, titleWasResized_);
    }
    for (const Adopted& a : std::as_const(adopted_)) {
        // Cut first, so that an owner destroyed later no longer triggers the bar's clean-up for a
        // view it has already got back.
        disconnect(a.ownerGone);
        if (!a.view) continue;
        a.view->hide();
        // Three endings: a living owner gets its view back hidden, a view whose owner has died is
        // deleted, and a view that never had an owner is left parentless.
        if (a.owner) a.view->setParent(a.owner);
        else if (a.hadOwner) a.view->deleteLater();
        else a.view->setParent(nullptr);
    }
    adopted_.clear();
    titleView_ = nullptr;
}

// Returns one view for each item that has something to show, in item order. Button items get a new
// button, entered in ownButtons_ so that relayout gives it the full height and showItem deletes
// it; custom views are only borrowed through adopt.
QList<QPointer<QWidget>> NavigationBar::showItems(const QList<BarButtonItem*>& items)
{
    QList<QPointer<QWidget>> views;
    for (BarButtonItem* i : items) {
        if (i->kind() == BarButtonItem::Kind::Custom) {
            if (i->customView()) views.append(adopt(i->customView(), i));
        } else if (i->kind() == BarButtonItem::Kind::Button) {
            Button* b = makeBarButton(i, look_.tintColor, this);
            b->show();
            ownButtons_.append(b);
            views.append(b);
        }
    }
    return views;
}

void NavigationBar::showItem(NavigationItem* item, const QString& fallbackTitle, bool showBack, const QString& backTitle)
{
    qDeleteAll(ownButtons_);
    ownButtons_.clear();
    // The old views go back before new ones are taken: when the same item is shown again, adopt
    // finds its views outside the bar and records their owner afresh.
    releaseAdopted();

    const bool hidesBack = item && item->hidesBackButton();
    const bool hasLeft = item && !item->leftBarButtonItems().isEmpty();
    // Any left item replaces the arrow, even one that puts no widget on the bar.
    back_->setVisible(showBack && !hidesBack && !hasLeft);
    back_->setTitle(backTitle);
    back_->setTitleColor(look_.tintColor);
    back_->setTitleFont(Fonts::system(17));

    left_ = item ? showItems(item->leftBarButtonItems()) : QList<QPointer<QWidget>>{};
    backKeyItem_ = nullptr;
    if (item) {
        // showItems gives one view per item but skips spaces and empty custom items.
        qsizetype view = 0;
        // Walks items and views in step, counting shown items only. With a space, button A and a
        // marked button B, left_ holds two views: A moves view to 1 and B picks left_.at(1). A
        // marked custom view that is not a button leaves backKeyItem_ null.
        for (BarButtonItem* i : item->leftBarButtonItems()) {
            const bool shown = i->kind() == BarButtonItem::Kind::Button ||
                               (i->kind() == BarButtonItem::Kind::Custom && i->customView());
            if (!shown) continue;
            if (i->takesBackKey() && view < left_.size()) {
                backKeyItem_ = qobject_cast<QAbstractButton*>(left_.at(view).data());
                break;
            }
            ++view;
        }
    }
    right_ = item ? showItems(item->rightBarButtonItems()) : QList<QPointer<QWidget>>{};
    if (item && item->titleView()) {
        titleView_ = adopt(item->titleView(), item);
        titleWanted_ = titleView_->size();
        titleWasResized_ = titleView_->testAttribute(Qt::WA_Resized);
        // An invalid size says the bar has not placed this view yet, so the first relayout does
        // not mistake its size for a new want.
        titlePlaced_ = QSize();
    }
    // Only a null title falls back to the screen's own; an empty but non-null one is shown as an
    // empty title.
    const QString text = item && !item->title().isNull() ? item->title() : fallbackTitle;
    title_->setText(text);
    title_->setVisible(!titleView_);
    relayout();
}

void NavigationBar::relayout()
{
    const int h = height();
    qreal left = 0;
    if (!back_->isHidden()) {
        const int w = qMax(44, back_->sizeHint().width());
        back_->setGeometry(4, 0, w, h);
        left = 4 + w;
    }
    // The bar's buttons take its height; a custom view keeps the size its screen gave it
    // (or its preferred one), centred in the height.
    auto sizeOf = [this, h](QWidget* v) {
        if (ownButtons_.contains(qobject_cast<Button*>(v))) return QSize(v->sizeHint().width(), h);
        // WA_Resized tells a size that was set explicitly from the default geometry of a new
        // widget; in the second case the size hint is used instead.
        const QSize s = v->testAttribute(Qt::WA_Resized) ? v->size() : v->sizeHint();
        return QSize(s.width(), qMin(s.height(), h));
    };
    qreal x = left > 0 ? left : 8;
    for (QWidget* v : leftItemViews()) {
        const QSize s = sizeOf(v);
        v->setGeometry(int(x), (h - s.height()) / 2, s.width(), s.height());
        x += s.width() + 4;
    }
    left = qMax(left, x);
    qreal right = width() - 8;
    for (QWidget* v : rightItemViews()) {
        const QSize s = sizeOf(v);
        // Laid out from the right edge inwards, so the first right item is the outermost.
        right -= s.width();
        v->setGeometry(int(right), (h - s.height()) / 2, s.width(), s.height());
        right -= 4;
    }
    // The wider side sets the margin on both sides, which keeps the label centred. On a bar 390
    // wide with left at 48 and one right item of 40, right is 382 - 40 - 4 = 338, so inset is 52
    // and available is 286.
    const qreal inset = qMax(left, width() - right);
    const qreal available = qMax<qreal>(0, width() - 2 * inset);
    if (titleView_) {
        // The size the title view wants is the one it came to the bar with (its screen's,
        // or the one it was made with), not the one a narrower bar squeezed it to: a bar
        // that widens again gives it back its room. A size its screen sets while the bar
        // shows it is a new want.
        if (titlePlaced_.isValid() && titleView_->size() != titlePlaced_) {
            titleWanted_ = titleView_->size();
            titleWasResized_ = true;
        }
        const QSize wanted = titleWanted_;
        // At most right - left. In that 390 wide bar a wanted width of 300 is cut to 290; centred
        // it would run from 50 to 340, past 338, so tx moves back to 48. A wanted width of 200
        // stays centred at 95.
        const qreal w = qMin<qreal>(wanted.width() > 0 ? wanted.width() : available, width() - left - (width() - right));
        const qreal th = qMin(wanted.height() > 0 ? wanted.height() : h, h);
        // Centred on the bar when it fits there, else in the room between the items.
        qreal tx = (width() - w) / 2;
        if (tx < left) tx = left;
        if (tx + w > right) tx = qMax(left, right - w);
        titleView_->setGeometry(QRectF(tx, (h - th) / 2, w, th).toRect());
        // Read back after placing, since rounding or the view's own size limits can alter the
        // result; otherwise the next relayout would take that difference for a size set by the
        // screen.
        titlePlaced_ = titleView_->size();
    }
    title_->setGeometry(QRectF(inset, 0, available, h).toRect());
}

void NavigationBar::resizeEvent(QResizeEvent*)
{
    relayout();
}

void NavigationBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), look_.barColor);
    if (!look_.shadowHidden) p.fillRect(QRectF(0, height() - 0.5, width(), 0.5), QColor(0, 0, 0, 60));
}

// ---------------------------------------------------------------------------------------
// NavigationController

NavigationController::NavigationController(ViewController* root, QWidget* parent)
    : ViewController(parent), bar_(new NavigationBar(this))
{
    connect(bar_, &NavigationBar::backTapped, this, [this] { popViewController(true); });
    setBackgroundColor(Colors::white());
    if (root) setViewControllers({root}, false);
    else refreshBar();
}

NavigationController::~NavigationController()
{
    // The child screens are destroyed by the QWidget base, after this class's members are gone; a
    // change signal from an item must not reach refreshBar then.
    disconnect(itemConnection_);
}

QList<ViewController*> NavigationController::viewControllers() const
{
    return livingObjects(stack_);
}

ViewController* NavigationController::topViewController() const
{
    const QList<ViewController*> s = viewControllers();
    return s.isEmpty() ? nullptr : s.last();
}

ViewController* NavigationController::visibleViewController() const
{
    if (presentedViewController()) return const_cast<NavigationController*>(this)->topPresentedViewController();
    ViewController* top = topViewController();
    return top && top->presentedViewController() ? top->topPresentedViewController() : top;
}

// Off the main thread the call only queues itself and returns before the stack has changed. Null
// and a screen already in the stack are ignored, so no screen is stacked twice.
void NavigationController::pushViewController(ViewController* controller, bool animated)
{
    if (!controller) return;
    if (!MainQueue::isMainThread()) {
        QPointer<ViewController> guard(controller);
        // The caller holds this controller alive across the call, so the guard made here
        // is sound; one made later, on the GUI thread, could not watch it any more.
        postGuarded(QPointer<NavigationController>(this), [this, guard, animated] {
            if (guard) pushViewController(guard, animated);
        });
        return;
    }
    QList<ViewController*> s = viewControllers();
    if (s.contains(controller)) return;
    s.append(controller);
    transition(topViewController(), s, animated);
}

ViewController* NavigationController::popViewController(bool animated)
{
    QList<ViewController*> s = viewControllers();
    if (s.size() <= 1) return nullptr;
    ViewController* popped = s.takeLast();
    transition(popped, s, animated);
    return popped;
}

QList<ViewController*> NavigationController::popToRootViewController(bool animated)
{
    QList<ViewController*> s = viewControllers();
    if (s.size() <= 1) return {};
    const QList<ViewController*> popped = s.mid(1);
    transition(topViewController(), s.mid(0, 1), animated);
    return popped;
}

QList<ViewController*> NavigationController::popToViewController(ViewController* controller, bool animated)
{
    QList<ViewController*> s = viewControllers();
    const int i = s.indexOf(controller);
    // An unknown screen (-1) and the current top leave the stack alone. From A, B, C, D, popping
    // to B gives i = 1: C and D are returned, A and B stay.
    if (i < 0 || i == s.size() - 1) return {};
    const QList<ViewController*> popped = s.mid(i + 1);
    transition(topViewController(), s.mid(0, i + 1), animated);
    return popped;
}

void NavigationController::setViewControllers(const QList<ViewController*>& controllers, bool animated)
{
    if (!MainQueue::isMainThread()) {
        QList<QPointer<ViewController>> guarded;
        for (ViewController* vc : controllers) guarded.append(vc);
        postGuarded(QPointer<NavigationController>(this), [this, guarded, animated] {
            QList<ViewController*> list;
            for (const auto& vc : guarded) {
                if (vc) list.append(vc);
            }
            setViewControllers(list, animated);
        });
        return;
    }
    QList<ViewController*> s;
    for (ViewController* vc : controllers) {
        // Nulls are skipped, and a repeated screen keeps its first place.
        if (vc && !s.contains(vc)) s.append(vc);
    }
    transition(topViewController(), s, animated);
}

// The pushes, pops and replacements all end here. oldTop has to be the top from before the change,
// so callers read it while stack_ is still the old one.
void NavigationController::transition(ViewController* oldTop, const QList<ViewController*>& newStack, bool animated)
{
    const QList<ViewController*> oldStack = viewControllers();
    ViewController* newTop = newStack.isEmpty() ? nullptr : newStack.last();
    for (ViewController* vc : newStack) {
        adoptChild(vc);
        if (vc->parentWidget() != this) vc->setParent(this);
    }
    // Swapped before the appearance steps, so a screen that asks for the stack during them sees
    // the new one.
    stack_.clear();
    for (ViewController* vc : newStack) stack_.append(vc);

    QList<QPointer<ViewController>> removed;
    for (ViewController* vc : oldStack) {
        if (!newStack.contains(vc)) {
            releaseChild(vc);
            removed.append(vc);
        }
    }

    const bool visible = appearanceState() == AppearanceState::Appeared || appearanceState() == AppearanceState::Appearing;
    if (oldTop != newTop) {
        if (visible && oldTop) oldTop->beginAppearanceTransition(false, animated);
        if (newTop) newTop->setGeometry(contentRect());
        if (visible && newTop) newTop->beginAppearanceTransition(true, animated);
    }
    for (ViewController* vc : newStack) {
        if (vc != newTop) vc->hide();
    }
    if (newTop) {
        newTop->show();
        newTop->raise();
    }
    // Raising the new top put it above the bar as well, so the bar has to follow.
    bar_->raise();
    for (const auto& vc : removed) {
        // A removed old top is left in place beneath the new one until the posted block hides it;
        // the other removed screens are hidden at once.
        if (vc && vc != oldTop) vc->hide();
    }
    refreshBar();
    relayout();
    emit containerChanged();

    // These screens may be deleted before the block runs, hence the guards.
    QPointer<ViewController> oldGuard(oldTop), newGuard(newTop);
    const bool changed = oldTop != newTop;
    MainQueue::post(this, [this, oldGuard, newGuard, removed, changed] {
        if (changed && oldGuard) oldGuard->endAppearanceTransition();
        if (changed && newGuard) newGuard->endAppearanceTransition();
        for (const auto& vc : removed) {
            if (!vc) continue;
            // A screen pushed back in the meantime stays.
            if (viewControllers().contains(vc.data())) continue;
            vc->hide();
            vc->deleteLater();
        }
        // Comes after the did steps, and carries null when the stack has become empty.
        if (changed) emit didShowViewController(newGuard);
    });
}

QList<ViewController*> NavigationController::appearanceChildren() const
{
    ViewController* top = topViewController();
    return top ? QList<ViewController*>{top} : QList<ViewController*>{};
}

bool NavigationController::wantsBottomBarHidden() const
{
    const QList<ViewController*> s = viewControllers();
    // Starts at 1, so the root's flag does not count. One flagged screen is enough, even below the
    // top: with A, flagged B and C the result stays true until B has left the stack.
    for (int i = 1; i < s.size(); ++i) {
        if (s[i]->hidesBottomBarWhenPushed()) return true;
    }
    return false;
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated)
{
    Q_UNUSED(animated);
    barHidden_ = hidden;
    relayout();
}

QRect NavigationController::contentRect() const
{
    // With a height of 844 the screens start at 44 and get 800, or all 844 when the bar is hidden;
    // qMax prevents a negative height in a window lower than the bar.
    const int top = barHidden_ ? 0 : NavigationBar::kHeight;
    return QRect(0, top, width(), qMax(0, height() - top));
}

void NavigationController::relayout()
{
    bar_->setVisible(!barHidden_);
    bar_->setGeometry(0, 0, width(), NavigationBar::kHeight);
    const QRect r = contentRect();
    // Covered screens are resized too, so a pop uncovers one that already fits.
    for (ViewController* vc : viewControllers()) vc->setGeometry(r);
}

void NavigationController::refreshBar()
{
    // Without this each refresh would add another connection, and one change of the item would
    // rebuild the bar several times.
    disconnect(itemConnection_);
    const QList<ViewController*> s = viewControllers();
    ViewController* top = s.isEmpty() ? nullptr : s.last();
    if (!top) {
        bar_->showItem(nullptr, QString(), false, QString());
        return;
    }
    const bool canGoBack = s.size() > 1;
    const QString backTitle = canGoBack ? s[s.size() - 2]->navigationItem()->backButtonTitle() : QString();
    bar_->showItem(top->navigationItem(), top->title(), canGoBack, backTitle);
    QPointer<ViewController> guard(top);
    itemConnection_ = connect(top->navigationItem(), &NavigationItem::changed, this, [this, guard] {
        if (guard && guard == topViewController()) refreshBar();
    });
}

void NavigationController::resizeEvent(QResizeEvent* e)
{
    ViewController::resizeEvent(e);
    relayout();
}

} // namespace qorv
