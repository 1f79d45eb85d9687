/*
 * Holds bar items as plain data and builds the widgets that show them. An item announces each
 * change of title, image, enabled state or tint, and its button redraws itself from the item; a
 * click goes the other way, through the item's trigger(). The toolbar keeps items and widgets in
 * two lists with matching indexes, rebuilds the widgets when the items or the tint change, and
 * lays them out again on every resize.
 */
#include "platform/ui/BarButtonItem.h"

#include "platform/ui/Button.h"
#include "platform/ui/Style.h"

#include <QPainter>

namespace qorv {

BarButtonItem::BarButtonItem(Kind kind, QObject* parent) : QObject(parent), kind_(kind) {}

BarButtonItem::BarButtonItem(const QString& title, Style style, QObject* parent)
    : QObject(parent), kind_(Kind::Button), title_(title), style_(style)
{
}

BarButtonItem::BarButtonItem(const QPixmap& image, Style style, QObject* parent)
    : QObject(parent), kind_(Kind::Button), image_(image), style_(style)
{
}

BarButtonItem* BarButtonItem::flexibleSpace(QObject* parent)
{
    return new BarButtonItem(Kind::FlexibleSpace, parent);
}

BarButtonItem* BarButtonItem::fixedSpace(qreal width, QObject* parent)
{
    auto* item = new BarButtonItem(Kind::FixedSpace, parent);
    item->width_ = width;
    return item;
}

BarButtonItem* BarButtonItem::custom(QWidget* view, QObject* parent)
{
    auto* item = new BarButtonItem(Kind::Custom, parent);
    item->custom_ = view;
    return item;
}

BarButtonItem::~BarButtonItem()
{
    // A view with a parent is left to that parent. The weak pointer is null if the view has
    // already been destroyed, so it is not deleted twice.
    if (custom_ && !custom_->parent()) delete custom_.data();
}

void BarButtonItem::setTitle(const QString& title) { title_ = title; emit changed(); }
void BarButtonItem::setImage(const QPixmap& image) { image_ = image; emit changed(); }
void BarButtonItem::setEnabled(bool enabled) { enabled_ = enabled; emit changed(); }
void BarButtonItem::setTintColor(const QColor& color) { tint_ = color; emit changed(); }

void BarButtonItem::trigger()
{
    // Disabled items and spaces ignore the call, so code that triggers an item directly obeys the
    // same rule as a click. Listeners of the signal run before the item's own action.
    if (!enabled_ || kind_ != Kind::Button) return;
    emit triggered(this);
    if (action_) action_(this);
}

Button* makeBarButton(BarButtonItem* item, const QColor& tint, QWidget* parent)
{
    auto* b = new Button(parent);
    // Runs once now and again on each change. The bar's tint is captured by value and serves only
    // while the item has no valid tint of its own, so a bar that changes its tint has to build new
    // buttons.
    auto refresh = [b, item, tint] {
        b->setTitle(item->title());
        b->setImage(item->image());
        b->setTitleColor(item->tintColor().isValid() ? item->tintColor() : tint);
        b->setTitleFont(item->style() == BarButtonItem::Style::Done ? Fonts::boldSystem(17) : Fonts::system(17));
        b->setEnabled(item->isEnabled());
        b->resize(b->sizeHint().width(), b->height());
    };
    refresh();
    QObject::connect(item, &BarButtonItem::changed, b, refresh);
    // The button can outlive its item, so the click goes through a weak pointer and does nothing
    // once the item is gone.
    QPointer<BarButtonItem> guard(item);
    QObject::connect(b, &QAbstractButton::clicked, b, [guard] {
        if (guard) guard->trigger();
    });
    return b;
}

Toolbar::Toolbar(QWidget* parent) : QWidget(parent)
{
    resize(320, 44);
}

void Toolbar::setItems(const QList<BarButtonItem*>& items)
{
    items_.clear();
    for (BarButtonItem* item : items) {
        if (!item) continue;
        // Only items without a parent are adopted; one that already has an owner is shown here but
        // keeps its lifetime.
        if (!item->parent()) item->setParent(this);
        items_.append(item);
    }
    rebuild();
}

QList<BarButtonItem*> Toolbar::items() const
{
    QList<BarButtonItem*> out;
    for (const auto& item : items_) {
        if (item) out.append(item);
    }
    return out;
}

void Toolbar::setBarTintColor(const QColor& color) { bar_ = color; update(); }

void Toolbar::setTintColor(const QColor& color)
{
    tint_ = color;
    // Existing buttons hold the old tint, so they are made anew.
    rebuild();
}

Button* Toolbar::buttonForItem(const BarButtonItem* item) const
{
    for (int i = 0; i < items_.size() && i < widgets_.size(); ++i) {
        // Matching indexes lead from the item to its widget. A space has a null widget, and a
        // custom view gives null too unless it is itself a Button.
        if (items_[i] == item) return qobject_cast<Button*>(widgets_[i].data());
    }
    return nullptr;
}

void Toolbar::rebuild()
{
    // Buttons made for items are the toolbar's; custom views stay their items'.
    for (auto& w : widgets_) {
        // The object name given below marks the widgets made here, so a custom view is not deleted
        // with them.
        if (w && w->objectName() == QStringLiteral("qorv_bar_button")) delete w.data();
    }
    widgets_.clear();
    for (const auto& item : items_) {
        QWidget* w = nullptr;
        if (item->kind() == BarButtonItem::Kind::Button) {
            w = makeBarButton(item, tint_, this);
            w->setObjectName(QStringLiteral("qorv_bar_button"));
        } else if (item->kind() == BarButtonItem::Kind::Custom && item->customView()) {
            w = item->customView();
            w->setParent(this);
        }
        // A widget given a new parent is hidden, and a button added to a bar already on screen
        // starts hidden, so each has to be shown.
        if (w) w->show();
        // Spaces append null as well, which keeps both lists in step.
        widgets_.append(w);
    }
    relayout();
}

// Two passes: the first adds up the fixed widths and counts the flexible spaces, the second places
// the widgets. With a width of 320 and a button of 40, a flexible space and a button of 60, fixed
// is 16 + 48 + 68 = 132 and the space gets 188, so the buttons start at 8 and 244.
void Toolbar::relayout()
{
    const qreal margin = 8;
    qreal fixed = margin * 2;
    int flexible = 0;
    for (int i = 0; i < items_.size(); ++i) {
        const BarButtonItem* item = items_[i];
        if (!item) continue;
        if (item->kind() == BarButtonItem::Kind::FlexibleSpace) ++flexible;
        else if (item->kind() == BarButtonItem::Kind::FixedSpace) fixed += item->width();
        else if (widgets_[i]) fixed += widgets_[i]->sizeHint().width() + margin;
    }
    // When the items are wider than the bar the spaces shrink to 0, not below, so items run past
    // the right edge instead of overlapping.
    const qreal flexWidth = flexible > 0 ? qMax<qreal>(0, (width() - fixed) / flexible) : 0;
    qreal x = margin;
    for (int i = 0; i < items_.size(); ++i) {
        const BarButtonItem* item = items_[i];
        if (!item) continue;
        if (item->kind() == BarButtonItem::Kind::FlexibleSpace) {
            x += flexWidth;
        } else if (item->kind() == BarButtonItem::Kind::FixedSpace) {
            x += item->width();
        } else if (QWidget* w = widgets_[i]) {
            const int bw = w->sizeHint().width();
            w->setGeometry(int(x), 0, bw, height());
            x += bw + margin;
        }
    }
}

void Toolbar::resizeEvent(QResizeEvent*)
{
    relayout();
}

void Toolbar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), bar_);
    // A thin translucent line along the top edge, drawn over the fill, sets the bar off from what
    // is above it.
    p.fillRect(QRectF(0, 0, width(), 0.5), QColor(0, 0, 0, 50));
}

} // namespace qorv
