#pragma once
// An endless picture carousel with page dots and a caption that moves on every 6 s.
// The picture list is extended with the last picture before the first and the first
// after the last, so scrolling past either end lands on a copy and jumps back.
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QScrollArea;
class QTimer;

namespace qorv {

class Label;

class EScrollerViewDelegate {
public:
    virtual ~EScrollerViewDelegate() = default;
    // index 1..n for the given pictures, 0 and n + 1 for the copies at the ends.
    virtual void EScrollerViewDidClicked(int index) = 0;
};

class EScrollerView : public QWidget {
    Q_OBJECT
public:
    // nullptr when images is nil (nullopt-like: an invalid list pointer).
    static EScrollerView* create(const QRect& frame, const QStringList* images, const QStringList& titles,
                                 QWidget* parent = nullptr);

    const QStringList& imageArray() const { return imageArray_; }
    int currentPageIndex() const { return currentPageIndex_; }
    int pageControlWidth() const;
    QString caption() const;
    int currentPage() const { return currentPage_; }

    void initTimer();
    void stopTimer();
    void animalMoveImage();
    void imagePressed(int tag);
    void scrollViewDidScroll(int offsetX);
    void scrollViewDidEndDecelerating();
    void dispose() { delegate = nullptr; }

    EScrollerViewDelegate* delegate = nullptr;

private:
    EScrollerView(const QRect& frame, const QStringList& images, const QStringList& titles, QWidget* parent);
    void scrollTo(int offsetX);
    void showPicture(int index, const QString& entry);

    QSize viewSize_;
    QStringList imageArray_;
    QStringList titleArray_;
    QScrollArea* scrollView_;
    QWidget* content_;
    Label* noteTitle_;
    int currentPageIndex_ = 1;
    int currentPage_ = 0;
    QTimer* timer_ = nullptr;
    bool skipNext_ = false;
};

} // namespace qorv
