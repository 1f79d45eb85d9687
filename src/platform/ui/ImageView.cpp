/*
 * Keeps a picture and a mode and works out the target rectangle afresh at each paint, so a resize
 * needs no stored geometry.
 */
#include "platform/ui/ImageView.h"

#include <QPainter>

namespace qorv {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {}

ImageView::ImageView(const QPixmap& image, QWidget* parent) : QWidget(parent), image_(image) {}

void ImageView::setImage(const QPixmap& image)
{
    image_ = image;
    update();
}

void ImageView::setContentMode(ContentMode mode)
{
    mode_ = mode;
    update();
}

void ImageView::paintEvent(QPaintEvent*)
{
    if (image_.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    // In logical units: 200x200 pixels at ratio 2 count as 100x100.
    const QSizeF src = image_.deviceIndependentSize();
    const QRectF bounds = rect();
    QRectF target = bounds;
    switch (mode_) {
    case ContentMode::ScaleToFill:
        break;
    case ContentMode::AspectFit:
    case ContentMode::AspectFill: {
        // A 200x100 picture in a 100x100 frame fits as 100x50 at y 25, or fills as 200x100 at x
        // -50.
        QSizeF s = src.scaled(bounds.size(), mode_ == ContentMode::AspectFit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
        target = QRectF(QPointF((bounds.width() - s.width()) / 2, (bounds.height() - s.height()) / 2), s);
        if (mode_ == ContentMode::AspectFill) p.setClipRect(bounds);
        break;
    }
    case ContentMode::Center:
        target = QRectF(QPointF((bounds.width() - src.width()) / 2, (bounds.height() - src.height()) / 2), src);
        break;
    }
    // The source rectangle is in the pixmap's own pixels; the logical size would crop a
    // high-density picture.
    p.drawPixmap(target, image_, QRectF(QPointF(0, 0), image_.size()));
}

} // namespace qorv
