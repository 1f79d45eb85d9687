/*
 * Draws a bottom tab bar and keeps one of several child screens showing above it. A tap travels
 * from the bar's tapped signal to userSelect(), which switches through selectTab(), swaps in a
 * lazily built screen if one is due, and then tells the hook and the listeners. The controller's
 * selected_ decides which screen shows; the bar holds a copy for painting, which selectTab() and
 * refreshItems() bring into line. Changes to the tab list end in refreshItems() and relayout(), so
 * buttons and frames follow the list.
 */
#include "platform/ui/TabBarController.h"

#include "platform/MainQueue.h"

#include <QMouseEvent>
#include <QPainter>

namespace qorv {

// ---------------------------------------------------------------------------------------
// TabBar

TabBar::TabBar(QWidget* parent) : QWidget(parent)
{
    resize(int(Screen::kPhoneWidth), kHeight);
}

void TabBar::setItems(const QList<TabBarItem*>& items)
{
    // Old items are disconnected first, so a dropped item no longer repaints the bar and one
    // listed again is not connected twice.
    for (const auto& i : items_) {
        if (i) disconnect(i, nullptr, this, nullptr);
    }
    items_.clear();
    for (TabBarItem* i : items) {
        items_.append(i);
        if (i) connect(i, &TabBarItem::changed, this, qOverload<>(&QWidget::update));
    }
    update();
}

QList<TabBarItem*> TabBar::items() const
{
    QList<TabBarItem*> out;
    for (const auto& i : items_) out.append(i.data());
    return out;
}

void TabBar::setSelectedIndex(int index)
{
    selected_ = index;
    update();
}

QRect TabBar::tabRect(int index) const
{
    if (items_.isEmpty() || index < 0 || index >= items_.size()) return QRect();
    // The width stays fractional until the final rounding, so errors do not add up along the bar:
    // 390 across four tabs is 97.5 each, and tab 2 starts at exactly 195.
    const qreal w = qreal(width()) / items_.size();
    return QRectF(index * w, 0, w, height()).toRect();
}

void TabBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), bar_);
    p.fillRect(QRectF(0, 0, width(), 0.5), QColor(0, 0, 0, 60));
    for (int i = 0; i < items_.size(); ++i) {
        TabBarItem* item = items_[i];
        // An item deleted elsewhere leaves a null pointer here; its slot keeps its width but is
        // left blank.
        if (!item) continue;
        const QRectF r = tabRect(i);
        const bool selected = i == selected_;
        const QColor color = selected ? tint_ : untinted_;
        QPixmap img = selected && !item->selectedImage().isNull() ? item->selectedImage() : item->image();
        const QRectF iconRect(r.center().x() - 12.5, 5, 25, 25);
        if (!img.isNull()) {
            // Template rendering: the picture's shape in the state's colour.
            QImage tinted = img.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            // A selected tab with its own selected picture keeps that picture's colours; otherwise
            // SourceIn keeps the alpha and replaces the colour.
            if (item->selectedImage().isNull() || !selected) {
                QPainter tp(&tinted);
                tp.setCompositionMode(QPainter::CompositionMode_SourceIn);
                tp.fillRect(tinted.rect(), color);
            }
            // Fits the picture into the 25 x 25 box without distortion and centres it: a 50 x 25
            // picture is drawn at 25 x 12.5.
            const QSizeF s = img.deviceIndependentSize().scaled(iconRect.size(), Qt::KeepAspectRatio);
            p.drawImage(QRectF(iconRect.center() - QPointF(s.width() / 2, s.height() / 2), s), tinted);
        } else {
            // Without a picture, an outlined box in the state's colour stands in for the icon.
            p.setPen(QPen(color, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(iconRect.adjusted(3, 3, -3, -3), 4, 4);
        }
        p.setPen(color);
        p.setFont(item->titleFont());
        p.drawText(QRectF(r.x(), 32, r.width(), 14), Qt::AlignHCenter | Qt::AlignVCenter, item->title());
        if (!item->badgeValue().isEmpty()) {
            QFont bf = Fonts::system(11);
            // The minimum of 18 equals the badge's height, so with corner radius 9 a short value
            // sits in a circle; text 20 wide stretches it to 30.
            const qreal bw = qMax<qreal>(18, Fonts::textWidth(item->badgeValue(), bf) + 10);
            const QRectF badge(iconRect.right() - 4, 2, bw, 18);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 59, 48));
            p.drawRoundedRect(badge, 9, 9);
            p.setPen(Colors::white());
            p.setFont(bf);
            p.drawText(badge, Qt::AlignCenter, item->badgeValue());
        }
    }
}

void TabBar::mouseReleaseEvent(QMouseEvent* event)
{
    for (int i = 0; i < items_.size(); ++i) {
        if (tabRect(i).contains(event->position().toPoint())) {
            emit tapped(i);
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------
// TabBarController

TabBarController::TabBarController(QWidget* parent) : ViewController(parent), bar_(new TabBar(this))
{
    connect(bar_, &TabBar::tapped, this, &TabBarController::userSelect);
    setBackgroundColor(Colors::white());
}

QList<ViewController*> TabBarController::viewControllers() const
{
    QList<ViewController*> out;
    for (const auto& vc : tabs_) {
        if (vc) out.append(vc);
    }
    return out;
}

ViewController* TabBarController::viewControllerAt(int index) const
{
    if (index < 0 || index >= tabs_.size()) return nullptr;
    return tabs_[index];
}

void TabBarController::watch(ViewController* controller)
{
    adoptChild(controller);
    if (controller->parentWidget() != this) controller->setParent(this);
    // setViewControllers() calls this again for screens that stay, and the unique connection keeps
    // childChanged() from running twice per signal.
    connect(controller, &ViewController::containerChanged, this, &TabBarController::childChanged, Qt::UniqueConnection);
}

void TabBarController::childChanged()
{
    refreshItems();
    relayout();
}

void TabBarController::setViewControllers(const QList<ViewController*>& controllers)
{
    // The old list and selection must be read before tabs_ is cleared, because both are looked up
    // through it.
    const QList<ViewController*> old = viewControllers();
    ViewController* oldSelected = selectedViewController();
    const bool visible = appearanceState() == AppearanceState::Appeared || appearanceState() == AppearanceState::Appearing;
    tabs_.clear();
    for (ViewController* vc : controllers) {
        if (!vc) continue;
        watch(vc);
        vc->hide();
        tabs_.append(vc);
    }
    for (ViewController* vc : old) {
        if (controllers.contains(vc)) continue;
        // A visible screen being dropped gets its disappearance here; selectTab() below starts
        // with no old screen and could not send it.
        if (visible && vc == oldSelected) {
            vc->beginAppearanceTransition(false, false);
            vc->endAppearanceTransition();
        }
        releaseChild(vc);
        vc->hide();
        // Deletion waits for the event loop, so a screen whose own code led to this call is not
        // destroyed while that code still runs.
        vc->deleteLater();
    }
    int index = selected_;
    // Keeps the index if it still fits, else falls back to the first tab: index 3 with two tabs
    // becomes 0, as does the initial -1, and an empty list gives -1.
    if (index < 0 || index >= tabs_.size()) index = tabs_.isEmpty() ? -1 : 0;
    // With no selection, selectTab() sees a null old screen and so does not take its early return.
    selected_ = -1;
    if (oldSelected && controllers.contains(oldSelected) && oldSelected == viewControllerAt(index)) {
        // The selected screen stays: no appearance change.
        selected_ = index;
        // The loop above hid every listed screen, so the one that stays must be shown again.
        oldSelected->show();
    } else if (index >= 0) {
        selectTab(index, false);
    }
    refreshItems();
    relayout();
}

void TabBarController::replaceViewController(int index, ViewController* controller)
{
    if (!controller || index < 0 || index >= tabs_.size()) return;
    QList<ViewController*> list = viewControllers();
    list[index] = controller;
    // Passing the whole list with one entry changed leaves the old screen's disappearance, release
    // and deletion to setViewControllers().
    setViewControllers(list);
}

void TabBarController::setSelectedIndex(int index)
{
    if (index < 0 || index >= tabs_.size() || index == selected_) return;
    selectTab(index, false);
}

void TabBarController::setSelectedViewController(ViewController* controller)
{
    // An unlisted screen gives -1, which setSelectedIndex() ignores.
    setSelectedIndex(viewControllers().indexOf(controller));
}

int TabBarController::indexOfTag(int tag) const
{
    for (int i = 0; i < tabs_.size(); ++i) {
        // If several tabs share a tag, the lowest index wins.
        if (tabs_[i] && tabs_[i]->tabBarItem()->tag() == tag) return i;
    }
    return -1;
}

void TabBarController::setLazyTab(int index, std::function<ViewController*()> factory)
{
    // A second factory for the same index replaces the first; an empty one cancels the pending
    // build.
    if (factory) lazy_.insert(index, std::move(factory));
    else lazy_.remove(index);
}

void TabBarController::userSelect(int index)
{
    if (index < 0 || index >= tabs_.size()) return;
    // Tapping the current tab skips the switch but still runs a pending factory, the hook and the
    // signal below.
    if (index != selected_) selectTab(index, false);
    auto it = lazy_.find(index);
    if (it != lazy_.end()) {
        if (ViewController* real = (*it)()) {
            lazy_.erase(it);
            // The real screen keeps the placeholder's tab item unless it brings its own title.
            ViewController* placeholder = viewControllerAt(index);
            if (placeholder && real->tabBarItem()->title().isEmpty() && real->tabBarItem()->image().isNull()) {
                TabBarItem* item = placeholder->tabBarItem();
                // The item is copied because the placeholder that holds it is deleted later by the
                // replacement below.
                auto* copy = new TabBarItem(item->title(), item->image(), item->tag());
                copy->setSelectedImage(item->selectedImage());
                copy->setTitleFont(item->titleFont());
                real->setTabBarItem(copy);
            }
            replaceViewController(index, real);
        }
    }
    // Looked up afresh, since the factory's screen may have taken the placeholder's place.
    ViewController* vc = viewControllerAt(index);
    tabBarDidSelect(index, vc);
    emit didSelectViewController(index, vc);
}

void TabBarController::selectTab(int index, bool animated)
{
    // Must be read before selected_ changes, as selectedViewController() goes through it.
    ViewController* oldVc = selectedViewController();
    ViewController* newVc = viewControllerAt(index);
    const bool visible = appearanceState() == AppearanceState::Appeared || appearanceState() == AppearanceState::Appearing;
    selected_ = index;
    if (oldVc == newVc) return;
    // Both transitions begin before any screen is hidden or shown and end after the layout, so the
    // new screen has its final frame when its appearance ends. While this container is not
    // visible, neither is sent.
    if (visible && oldVc) oldVc->beginAppearanceTransition(false, animated);
    if (visible && newVc) newVc->beginAppearanceTransition(true, animated);
    for (ViewController* vc : viewControllers()) {
        if (vc != newVc) vc->hide();
    }
    if (newVc) newVc->show();
    bar_->setSelectedIndex(index);
    bar_->raise();
    relayout();
    if (visible) {
        if (oldVc) oldVc->endAppearanceTransition();
        if (newVc) newVc->endAppearanceTransition();
    }
    // An enclosing container can listen to this just as watch() listens to the children here,
    // since the new screen may want the bar hidden or shown.
    emit containerChanged();
}

QList<ViewController*> TabBarController::appearanceChildren() const
{
    // Only the selected screen is reported; the hidden tabs take no part in appearance changes.
    ViewController* vc = selectedViewController();
    return vc ? QList<ViewController*>{vc} : QList<ViewController*>{};
}

bool TabBarController::isTabBarHidden() const
{
    ViewController* vc = selectedViewController();
    // The selected screen alone decides; with no selection the bar stays visible.
    return vc && vc->wantsBottomBarHidden();
}

void TabBarController::refreshItems()
{
    QList<TabBarItem*> items;
    for (ViewController* vc : viewControllers()) items.append(vc->tabBarItem());
    bar_->setItems(items);
    bar_->setSelectedIndex(selected_);
}

void TabBarController::relayout()
{
    const bool hidden = isTabBarHidden();
    bar_->setVisible(!hidden);
    const int barH = hidden ? 0 : TabBar::kHeight;
    bar_->setGeometry(0, height() - TabBar::kHeight, width(), TabBar::kHeight);
    bar_->raise();
    // At 390 x 844 the screens get 795 of height above the bar, or all 844 when it is hidden; qMax
    // keeps a container shorter than the bar from giving a negative height.
    const QRect content(0, 0, width(), qMax(0, height() - barH));
    // Hidden tabs are sized too, so a switch shows a screen already at the right size.
    for (ViewController* vc : viewControllers()) vc->setGeometry(content);
}

void TabBarController::resizeEvent(QResizeEvent* e)
{
    ViewController::resizeEvent(e);
    relayout();
}

} // namespace qorv
