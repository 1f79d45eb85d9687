/*
 * Lays the pictures side by side in a scroll area, with a copy at each end, and derives the page
 * and caption from the horizontal offset. Each move, by hand or by timer, ends in
 * scrollViewDidScroll, the one place that works out the page from the offset. The jump from a copy
 * to its real picture is made by scrollViewDidEndDecelerating, and the timer's steps go through
 * animalMoveImage.
 */
#include "YR_CustomMarketFramework/View/EScrollerView.h"

#include "HttpTrade/RemoteImageLoader.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

namespace qorv {

namespace {
// A picture that reports taps with its tag.
class TappableImage : public ImageView {
public:
    TappableImage(int tag, EScrollerView* owner, QWidget* parent) : ImageView(parent), tag_(tag), owner_(owner) {}

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // A release outside the picture is no tap, so a press that is dragged off it reports
        // nothing.
        if (rect().contains(e->position().toPoint()) && owner_) owner_->imagePressed(tag_);
    }

private:
    int tag_;
    QPointer<EScrollerView> owner_;
};
} // namespace

EScrollerView* EScrollerView::create(const QRect& frame, const QStringList* images, const QStringList& titles, QWidget* parent)
{
    if (!images) return nullptr;
    return new EScrollerView(frame, *images, titles, parent);
}

EScrollerView::EScrollerView(const QRect& frame, const QStringList& images, const QStringList& titles, QWidget* parent)
    : QWidget(parent), viewSize_(frame.size()), titleArray_(titles), scrollView_(new QScrollArea(this)),
      content_(new QWidget), noteTitle_(new Label(this))
{
    setGeometry(frame);
    // Pictures A, B, C become C, A, B, C, A, so real pictures have indexes 1 to 3. An empty list
    // stays empty, as first and last need an element.
    if (!images.isEmpty()) imageArray_ << images.last() << images << images.first();
    const int w = viewSize_.width();
    const int h = viewSize_.height();
    scrollView_->setGeometry(0, 0, w, h);
    scrollView_->setFrameShape(QFrame::NoFrame);
    scrollView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content_->resize(w * static_cast<int>(imageArray_.size()), h);
    for (int i = 0; i < imageArray_.size(); ++i) {
        auto* picture = new TappableImage(i, this, content_);
        picture->setGeometry(w * i, 0, w, h);
        showPicture(i, imageArray_.at(i));
    }
    scrollView_->setWidget(content_);
    connect(scrollView_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &EScrollerView::scrollViewDidScroll);

    const int n = static_cast<int>(images.size());
    noteTitle_->setGeometry(5, h - 33 + 6, w - pageControlWidth() - 15, 20);
    noteTitle_->setTextColor(Qt::white);
    QFont font = noteTitle_->labelFont();
    font.setPixelSize(14);
    noteTitle_->setLabelFont(font);
    noteTitle_->setShadow(QColor(128, 127, 127), QPointF(0, 1));
    noteTitle_->setText(titleArray_.value(0));
    Q_UNUSED(n);
    // Starts on the first real picture; offset 0 would show the copy of the last one.
    scrollTo(w);
}

int EScrollerView::pageControlWidth() const
{
    const int n = static_cast<int>(imageArray_.size()) - 2;
    // Takes off the two copies: 3 pictures give 10 * 3 + 40 = 70, and an empty list gives 40
    // because the count is held at 0.
    return 10 * std::max(n, 0) + 40;
}

QString EScrollerView::caption() const
{
    return noteTitle_->text();
}

void EScrollerView::showPicture(int index, const QString& entry)
{
    // The tile is found by its place among the image views under content_, so tiles must be
    // created in index order, before this call, with no other image view among them.
    auto* view = content_->findChildren<ImageView*>().value(index);
    if (!view) return;
    if (!entry.startsWith(QStringLiteral("http"))) {
        view->setImage(Bundle::main().image(entry));
        return;
    }
    const QImage cached = RemoteImageLoader::cached(entry, QStringLiteral("ADImages"));
    if (!cached.isNull()) {
        view->setImage(QPixmap::fromImage(cached));
        return;
    }
    // The tile may be destroyed before the picture arrives; the guarded pointer then turns null
    // and the result is dropped.
    QPointer<ImageView> target(view);
    RemoteImageLoader::shared().load(
        entry, view,
        [target](const QImage& image) {
            if (target && !image.isNull()) target->setImage(QPixmap::fromImage(image));
        },
        QStringLiteral("ADImages"));
}

void EScrollerView::scrollTo(int offsetX)
{
    scrollView_->horizontalScrollBar()->setValue(offsetX);
    // The scroll bar emits nothing when its value does not change, so the page and caption are
    // also brought up to date directly.
    scrollViewDidScroll(offsetX);
}

void EScrollerView::scrollViewDidScroll(int offsetX)
{
    const int w = std::max(1, viewSize_.width());
    // The page changes at half a width: with w = 320, offset 479 still gives page 1 and 480 gives
    // page 2. Offset 0 gives page 0, the leading copy.
    currentPageIndex_ = static_cast<int>(std::floor((offsetX - w / 2.0) / w)) + 1;
    currentPage_ = currentPageIndex_ - 1;
    int caption = currentPageIndex_ - 1;
    // The copies borrow the caption of their original: with 3 pictures and 3 titles, page 4 gives
    // 3 and wraps to 0, and page 0 gives -1 and becomes 2.
    if (caption == titleArray_.size()) caption = 0;
    if (caption < 0) caption = static_cast<int>(titleArray_.size()) - 1;
    noteTitle_->setText(titleArray_.value(caption));
}

void EScrollerView::scrollViewDidEndDecelerating()
{
    const int w = viewSize_.width();
    const int n = static_cast<int>(imageArray_.size()) - 2;
    if (currentPageIndex_ == 0) scrollTo(w * n);
    else if (currentPageIndex_ == n + 1) scrollTo(w);
    skipNext_ = false;
}

void EScrollerView::initTimer()
{
    if (!timer_) {
        timer_ = new QTimer(this);
        timer_->setInterval(6000);
        connect(timer_, &QTimer::timeout, this, [this] {
            // A drag that just ended skips the next automatic step once.
            if (skipNext_) animalMoveImage();
            else skipNext_ = true;
        });
    }
    // True lets the next tick move the carousel; false makes that tick only set the flag again, so
    // the move comes one interval later. A repeated call restarts the interval and reuses the same
    // timer.
    skipNext_ = true;
    timer_->start();
}

void EScrollerView::stopTimer()
{
    if (timer_) timer_->stop();
}

void EScrollerView::animalMoveImage()
{
    const int n = static_cast<int>(imageArray_.size()) - 2;
    int next = currentPageIndex_ + 1;
    // After the last real picture the step goes straight to offset w, the first one, without
    // passing over the trailing copy.
    if (next > n) next = 0;
    currentPageIndex_ = next;
    scrollTo(next == 0 ? viewSize_.width() : viewSize_.width() * next);
    skipNext_ = true;
}

void EScrollerView::imagePressed(int tag)
{
    // The delegate is a bare pointer that is not owned here, so it has to be cleared, for instance
    // by dispose, before its object goes away.
    if (delegate) delegate->EScrollerViewDidClicked(tag);
}

} // namespace qorv
