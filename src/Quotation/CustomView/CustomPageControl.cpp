/*
 * Keeps a page count and a current page within it, and paints the bars at the rectangles dotRects
 * computes from the widget's size.
 */
#include "Quotation/CustomView/CustomPageControl.h"

#include <QPainter>
#include <algorithm>

namespace qorv {

CustomPageControl::CustomPageControl(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void CustomPageControl::setNumberOfPages(int pages)
{
    pages_ = std::max(0, pages);
    // Clamps the current page again: on page 4 of 5, a drop to 3 pages moves it to 2.
    setCurrentPage(current_);
    update();
}

void CustomPageControl::setCurrentPage(int page)
{
    // std::clamp needs a range that is not reversed, so zero pages are handled apart.
    current_ = pages_ > 0 ? std::clamp(page, 0, pages_ - 1) : 0;
    update();
}

QList<QRect> CustomPageControl::dotRects() const
{
    QList<QRect> out;
    const int total = pages_ * kDotWidth + std::max(0, pages_ - 1) * kSpacing;
    // Three pages in a width of 100 take 42, so the bars start at 27, 43 and 59.
    const int left = (width() - total) / 2 - 2;
    const int top = (height() - kDotHeight) / 2;
    for (int i = 0; i < pages_; ++i) out << QRect(left + i * (kDotWidth + kSpacing), top, kDotWidth, kDotHeight);
    return out;
}

void CustomPageControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QList<QRect> dots = dotRects();
    for (int i = 0; i < dots.size(); ++i)
        p.fillRect(dots.at(i), i == current_ ? currentPageIndicatorTintColor : pageIndicatorTintColor);
}

} // namespace qorv
