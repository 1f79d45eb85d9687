#pragma once
// The chart view: hosts one chart page, keeps its picture and turns the desktop's input
// into the page's gestures.
//
// Painting: repaintOnMainThread paints the whole page into an offscreen image outside
// the widget's paint event (so a drawer may place child widgets, the quote panels' level
// buttons); the paint event copies the image and then lets the page draw its overlays
// (cursor, cursor panel) on top. repaint() may be called from any thread: off the GUI
// thread it blocks until the GUI thread has painted, on it it paints at once.
//
// Gestures on the desktop:
//   tap            a click, delivered once the double-click interval has passed
//   double tap     a double click (never also a tap)
//   pinch          a touch pinch, or Ctrl+wheel: one step per gesture
//   swipes         a vertical drag, PageUp/PageDown, the arrow keys
//   side drag      a horizontal drag: the finger's drag of the area that holds the chart
//                  pages (sideDragged follows it; its owner scrolls), and a left or right
//                  swipe for the page once it went kSwipeDistance
//   long press     holding 0.2 s, then dragging; the release ends it where it is
//   wheel          a plain wheel turn, in whole notches, for the page to move through
//                  (the K-line steps through its history); a page that takes none
//                  leaves it to the area around the chart
#include <QImage>
#include <QMutex>
#include <QPointF>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace qorv {

class Quotation_PageMain;

class Quotation_PaintMainView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLongPressMs = 200;
    // Movement (points) that turns a press into a drag rather than a tap or a hold.
    static constexpr int kAllowableMovement = 5;
    // Vertical movement of a drag that counts as a swipe.
    static constexpr int kSwipeDistance = 30;
    enum PanState { PanBegan = 1, PanChanged = 2, PanEnded = 3 };

    explicit Quotation_PaintMainView(const QRect& frame, QWidget* parent = nullptr);
    ~Quotation_PaintMainView() override;

    // Makes a page of number 1, 2 or 4 the hosted one (the previous one is destroyed) and
    // paints; any other number changes nothing.
    void directTOPage(int page);
    Quotation_PageMain* mainGraph() const { return page_.get(); }
    // Hosts a page made elsewhere (the previous one is destroyed); does not paint.
    void setMainGraph(std::unique_ptr<Quotation_PageMain> page);

    // Paints the page into the picture: on the GUI thread at once, from any other thread
    // through a blocking call onto it.
    void repaint();
    // Runs fn on the GUI thread and waits for it (at once when already there). A polling
    // thread asked to stop gives up the wait: the GUI thread may be the one joining it
    // (a logout stopping the receive thread while it waits for a repaint).
    static void waitOnGui(std::function<void()> fn);
    void repaintOnMainThread();
    // Shows the picture again with fresh overlays, without repainting it.
    void needPaint() { update(); }
    // After a frame change: the page gets the new rectangle and the picture is repainted.
    void reSetGraphSize();
    // Drops the picture and the page (whose thread is stopped first).
    void destory();

    QImage picture() const;
    QRectF graphRect() const { return QRectF(0, 0, width(), height()); }
    // The movement a long press last saw (the point of the previous event; (0, 0) after
    // the release).
    QPointF prePanPoint() const { return prePan_; }

signals:
    // A horizontal drag on the chart: PanBegan (dx 0), PanChanged and PanEnded with the
    // distance moved since the press. A hold that became a long press never sends it.
    void sideDragged(int state, qreal dx);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void singleTap(const QPointF& point);
    void doubleTap(const QPointF& point);
    void pinch(double scale);
    void swipe(int direction);
    void pan(int state, const QPointF& location);
    void repaintIf(bool answer);

    std::unique_ptr<Quotation_PageMain> page_;
    QImage image_;
    mutable QMutex paintMutex_;
    bool endPaint_ = true;

    // Input state.
    QTimer tapTimer_;
    QTimer holdTimer_;
    QPointF pressAt_;
    QPointF pendingTap_;
    QPointF prePan_;
    bool pressed_ = false;
    bool dragging_ = false;
    bool sideDrag_ = false;
    bool longPress_ = false;
    bool swallowRelease_ = false;
    // A fine wheel's turn short of a whole notch, kept for the next event.
    int wheelRest_ = 0;
};

} // namespace qorv
