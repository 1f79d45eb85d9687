#pragma once
// The detail screen's page indicator: one flat 10 x 2 bar per page, the current one red,
// the rest grey, centred and drawn 2 points left of the centre. It only shows where the
// pages are; a touch goes through it to what lies beneath.
#include <QColor>
#include <QWidget>

namespace qorv {

class CustomPageControl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDotWidth = 10;
    static constexpr int kDotHeight = 2;
    static constexpr int kSpacing = 6;

    explicit CustomPageControl(QWidget* parent = nullptr);

    int numberOfPages() const { return pages_; }
    void setNumberOfPages(int pages);
    int currentPage() const { return current_; }
    // Clamped to the pages there are.
    void setCurrentPage(int page);
    // Where each bar is drawn, left to right.
    QList<QRect> dotRects() const;

    QColor pageIndicatorTintColor = Qt::gray;
    QColor currentPageIndicatorTintColor = Qt::red;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int pages_ = 3;
    int current_ = 0;
};

} // namespace qorv
