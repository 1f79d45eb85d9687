/*
 * Shows a list of titles as labels in a scroll area and runs the action stored with the chosen
 * one. setItemArray rebuilds the labels and hands over to layoutTabs, which spaces them and passes
 * the first to clickLabel; a mouse release caught by eventFilter ends there too. The selection
 * changes to another label only in clickLabel, which then updates the colours, the underline and
 * the scroll position before it runs the action.
 */
#include "Quotation/Chart/Quotation_MinLineHeaderView.h"

#include "platform/ui/Animation.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace qorv {

namespace {
constexpr int kAnimationMs = 200;
} // namespace

Quotation_MinLineHeaderView::Quotation_MinLineHeaderView(const QRect& frame, QWidget* parent) : QWidget(parent)
{
    setGeometry(frame);
    scroll_ = new QScrollArea(this);
    scroll_->setGeometry(0, 0, frame.width(), frame.height());
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(false);
    content_ = new QWidget;
    content_->resize(frame.size());
    scroll_->setWidget(content_);
}

void Quotation_MinLineHeaderView::setItemArray(const QList<Quotation_MinLineHeaderItem>& items)
{
    items_ = items;
    for (Label* l : std::as_const(labels_)) delete l;
    labels_.clear();
    delete underLine_;
    underLine_ = nullptr;
    // The old selection pointed at a label just deleted. With null here, layoutTabs sees the new
    // first label as unselected and runs its action.
    selected_ = nullptr;
    totalWidth_ = 0;
    for (qsizetype i = 0; i < items_.size(); ++i) {
        auto* label = new Label(items_[i].itemName, content_);
        label->setTextColor(normalColor_);
        label->resize(label->sizeHint());
        // The offset tag leads back to the item in clickLabel: tag 1002 is item 2.
        View::setTag(label, kTagBase + int(i));
        label->installEventFilter(this);
        label->show();
        totalWidth_ += label->width();
        labels_.append(label);
    }
    layoutTabs();
}

void Quotation_MinLineHeaderView::layoutTabs()
{
    const qreal W = width(), H = height();
    const qsizetype n = labels_.size();
    scroll_->setGeometry(0, 0, int(W), int(H));
    // Three tabs 240 wide in total need 240 + 3 * 15 = 285. A view 280 wide scrolls them with gaps
    // of 15; one 300 wide gives gaps of (300 - 240) / 3 = 20.
    if (totalWidth_ + kScrollGap * qreal(n) > W) {
        content_->resize(int(totalWidth_ + kScrollGap * qreal(n)), int(H));
        margin_ = kScrollGap;
    } else {
        content_->resize(int(W), int(H));
        margin_ = n > 0 ? (W - totalWidth_) / qreal(n) : 0;
    }
    // A lone tab would otherwise get all the free width as its gap and stand in the middle; with
    // the fixed gap it starts at x = 7.
    if (n == 1) margin_ = kScrollGap;
    if (!underLine_) {
        underLine_ = new QWidget(content_);
        underLine_->setGeometry(0, int(H) - 4, 0, 1);
        View::setBackgroundColor(underLine_, underLineColor_);
    }
    // Half a gap goes before the first tab and half after the last, so n tabs use exactly n gaps.
    qreal x = margin_ / 2;
    for (qsizetype i = 0; i < n; ++i) {
        Label* label = labels_[i];
        label->setGeometry(int(x), 0, label->width(), int(H));
        x += label->width() + margin_;
        if (i == 0) {
            // The underline stays hidden; it still follows the selection.
            underLine_->hide();
            clickLabel(label);
        }
    }
    underLine_->raise();
}

void Quotation_MinLineHeaderView::clickLabel(Label* label)
{
    if (!label || label == selected_) return;
    if (selected_) selected_->setTextColor(normalColor_);
    selected_ = label;
    selected_->setTextColor(selectColor_);
    moveUnderLineViewToLabel();
    makeLabelCenter();
    const int index = View::tag(label) - kTagBase;
    // A label whose tag leads outside the list is ignored, and the action is tested first because
    // calling an empty std::function throws.
    if (index >= 0 && index < items_.size() && items_[index].itemBlock) items_[index].itemBlock();
}

void Quotation_MinLineHeaderView::moveUnderLineViewToLabel()
{
    if (!underLine_ || !selected_) return;
    const QRect from = underLine_->geometry();
    const QRect to(selected_->x(), from.y(), selected_->width(), from.height());
    // setItemArray deletes the underline, possibly in the middle of an animation; the guarded
    // pointer makes the later steps do nothing.
    QPointer<QWidget> line(underLine_);
    Animation::run(underLine_, kAnimationMs, [line, from, to](qreal t) {
        if (line)
            line->setGeometry(int(Animation::lerp(from.x(), to.x(), t)), to.y(),
                              int(Animation::lerp(from.width(), to.width(), t)), to.height());
    });
}

void Quotation_MinLineHeaderView::makeLabelCenter()
{
    if (!selected_) return;
    qreal offset = selected_->geometry().center().x() - width() / 2.0;
    if (offset <= 0) offset = 0;
    // A tab centred at 300 in a view 200 wide wants an offset of 200; if the content is 360 wide,
    // the offset stops at 160, its end.
    offset = std::min<qreal>(offset, content_->width() - width());
    scroll_->horizontalScrollBar()->setValue(int(std::max<qreal>(offset, 0)));
}

void Quotation_MinLineHeaderView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutTabs();
}

bool Quotation_MinLineHeaderView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (auto* label = qobject_cast<Label*>(watched)) {
            clickLabel(label);
            // Returning true ends the event here, so the label itself doesn't receive the release.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qorv
