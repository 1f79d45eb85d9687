#pragma once
// The page base of the chart views: the page rectangle, the header zone the view fills
// before the page paints, the page's refresh thread and the page number sent to the
// quotation server. A page is one of the minute line (1), the K-line (2) or the tick list
// (4); the view calls paint on the GUI thread, the refresh thread calls askForDataOnce
// and askForDataOnTimer on its own thread, so those two read everything they need from
// the memory data and only queue requests.
//
// Gestures answer whether the page's picture must be repainted; the defaults ignore the
// gesture. The thread starts with start(), once the page is fully built: a first ask
// that ran while a subclass was still being constructed would call into half an object.
#include "Quotation/Thread/Quotation_AskDataThread.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <atomic>
#include <memory>

namespace qorv {

class Quotation_Canvas;
class Quotation_PaintMainView;

class Quotation_PageMain : public QObject, public Quotation_RefreshPage {
    Q_OBJECT
public:
    enum Swipe { SwipeRight = 1, SwipeLeft = 2, SwipeUp = 4, SwipeDown = 8 };

    // view: the chart view that shows the page (where drawers put child widgets), if any.
    explicit Quotation_PageMain(const QRectF& rect, Quotation_PaintMainView* view = nullptr);
    ~Quotation_PageMain() override;

    // Starts the refresh thread (once the page is built).
    void start();

    QRectF rect() const { return rect_; }
    void setRect(const QRectF& rect) { rect_ = rect; }
    // The header zone; the null rectangle when the page has none.
    QRectF scorllZoneRect() const { return scrollZone_; }
    void setScorllZoneRect(const QRectF& rect) { scrollZone_ = rect; }
    // The view that shows the page (where the quote panels put their level buttons).
    Quotation_PaintMainView* hostView() const { return host_; }

    // ---- page operations ----
    void askForDataOnce() override = 0;
    void askForDataOnTimer() override = 0;
    int currentPage() const override = 0;
    // Queues a SetPage request with the number; nothing without a send thread.
    void setCurrentPage(int page) override;
    virtual void paint(Quotation_Canvas& canvas) = 0;
    // Overlays drawn on the screen over the picture (cursor and its panel).
    virtual void paintOther(Quotation_Canvas& canvas) { Q_UNUSED(canvas); }
    virtual void refreshPage() { askForDataOnTimer(); }
    virtual void dispose() {}
    virtual void resetFont() {}
    virtual void reSetGraphSize() {}
    void refresh() { refreshPage(); }

    // ---- gestures; true asks for a repaint of the picture ----
    virtual bool onSingleTapUp(const QPointF& point) { Q_UNUSED(point); return false; }
    virtual bool onDoubleTap(const QPointF& point) { Q_UNUSED(point); return false; }
    virtual bool onPinch(double scale) { Q_UNUSED(scale); return false; }
    virtual bool onSwipe(int direction) { Q_UNUSED(direction); return false; }
    // A long press and its drag: translation and point are the touch location, the
    // movement since the previous event in curTranslation.
    virtual bool onPanVelocity(const QPointF& velocity, const QPointF& translation, const QPointF& curTranslation,
                               int state, const QPointF& curPoint)
    {
        Q_UNUSED(velocity); Q_UNUSED(translation); Q_UNUSED(curTranslation); Q_UNUSED(state); Q_UNUSED(curPoint);
        return false;
    }

    // The mouse wheel turned by whole notches (positive: rolled away from the trader). A
    // page that moves through something with it answers true and shows the change itself;
    // false leaves the wheel to the area around the chart.
    virtual bool onWheelSteps(int steps) { Q_UNUSED(steps); return false; }

    // ---- the refresh thread ----
    // Creates the thread when there is none and starts it when it is not running.
    void resetThread();
    // Stops and drops the thread.
    void threadClose();
    bool hasThread() const { return askDataThread_ != nullptr; }
    // dispose, then threadClose.
    void destroy();

private:
    QRectF rect_;
    QRectF scrollZone_;
    Quotation_PaintMainView* host_ = nullptr;
    std::unique_ptr<Quotation_AskDataThread> askDataThread_;
};

} // namespace qorv
