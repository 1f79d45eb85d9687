#include "Quotation/Chart/Quotation_PaintMainView.h"

#include "Quotation/Chart/Quotation_Canvas.h"
#include "Quotation/Chart/Quotation_PageBill.h"
#include "Quotation/Chart/Quotation_PageKLine.h"
#include "Quotation/Chart/Quotation_PageMinLine.h"
#include "Quotation/Quotation_MemoryData.h"
#include "platform/MainQueue.h"
#include "platform/PollingThread.h"

#include <QApplication>
#include <QSemaphore>
#include <QThread>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QWheelEvent>

namespace qorv {

namespace {
std::unique_ptr<Quotation_PageMain> makePage(int page, const QRectF& rect, Quotation_PaintMainView* view)
{
    switch (page) {
    case 1: return std::make_unique<Quotation_PageMinLine>(rect, view);
    case 2: return std::make_unique<Quotation_PageKLine>(rect, view);
    case 4: return std::make_unique<Quotation_PageBill>(rect, view);
    default: return nullptr;
    }
}
} // namespace

Quotation_PaintMainView::Quotation_PaintMainView(const QRect& frame, QWidget* parent) : QWidget(parent)
{
    setGeometry(frame);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_AcceptTouchEvents);
    grabGesture(Qt::PinchGesture);
    tapTimer_.setSingleShot(true);
    holdTimer_.setSingleShot(true);
    connect(&tapTimer_, &QTimer::timeout, this, [this] { singleTap(pendingTap_); });
    connect(&holdTimer_, &QTimer::timeout, this, [this] {
        if (!pressed_ || dragging_) return;
        longPress_ = true;
        pan(PanBegan, pressAt_);
    });
    repaint();
}

Quotation_PaintMainView::~Quotation_PaintMainView()
{
    destory();
}

void Quotation_PaintMainView::directTOPage(int page)
{
    std::unique_ptr<Quotation_PageMain> made = makePage(page, graphRect(), this);
    if (!made) return;
    setMainGraph(std::move(made));
    if (page_) page_->start();
    repaint();
}

void Quotation_PaintMainView::setMainGraph(std::unique_ptr<Quotation_PageMain> page)
{
    if (page_) page_->destroy();
    page_ = std::move(page);
}

void Quotation_PaintMainView::repaint()
{
    if (MainQueue::isMainThread()) {
        repaintOnMainThread();
        return;
    }
    // The caller (the receive thread, a page thread) waits for the paint: the data it
    // just stored is on screen when it goes on, and a burst of answers paints in step.
    QPointer<Quotation_PaintMainView> self(this);
    waitOnGui([self] {
        if (self) self->repaintOnMainThread();
    });
}

void Quotation_PaintMainView::waitOnGui(std::function<void()> fn)
{
    if (MainQueue::isMainThread() || !QCoreApplication::instance()) {
        fn();
        return;
    }
    // The state outlives a wait given up: the call may still run later.
    auto done = std::make_shared<QSemaphore>();
    MainQueue::post([done, fn = std::move(fn)] {
        fn();
        done->release();
    });
    const auto* polling = qobject_cast<const PollingThread*>(QThread::currentThread());
    while (!done->tryAcquire(1, 20)) {
        if (polling && polling->isCancelled()) return;
    }
}

void Quotation_PaintMainView::repaintOnMainThread()
{
    QMutexLocker lock(&paintMutex_);
    endPaint_ = false;
    const QSize size = this->size().expandedTo(QSize(1, 1));
    // The buffer is kept while the size holds: a fresh megabyte per paint costs more
    // than the chart itself, and the pass clears it first anyway.
    QImage image = std::move(image_);
    image_ = QImage();
    if (image.size() != size) image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        QPainterCanvas canvas(painter);
        const auto scheme = Quotation_MemoryData::getInstance()->rhColor();
        const QRectF graph = graphRect();
        const QColor background = scheme ? scheme->color(Quotation_RHColor::clBackGround) : QColor();
        // An opaque background replaces every pixel by itself; clearing first would only
        // add a pass over the whole picture.
        if (!background.isValid() || background.alpha() != 255) canvas.clearRect(graph);
        if (scheme) canvas.fillRect(graph, background);
        // The tick page draws its own frame over the whole page; a header fill would hide it.
        if (page_ && !page_->scorllZoneRect().isNull() && page_->currentPage() != 4 && scheme)
            canvas.fillRect(page_->scorllZoneRect(), scheme->color(Quotation_RHColor::clDetailHeaderBG));
        if (page_) page_->paint(canvas);
    }
    image_ = std::move(image);
    endPaint_ = true;
    update();
}

void Quotation_PaintMainView::reSetGraphSize()
{
    {
        QMutexLocker lock(&paintMutex_);
        image_ = QImage();
    }
    if (page_) {
        page_->setRect(graphRect());
        page_->reSetGraphSize();
    }
    repaintOnMainThread();
}

void Quotation_PaintMainView::destory()
{
    {
        QMutexLocker lock(&paintMutex_);
        image_ = QImage();
    }
    if (page_) page_->destroy();
    page_.reset();
}

QImage Quotation_PaintMainView::picture() const
{
    QMutexLocker lock(&paintMutex_);
    return image_;
}

void Quotation_PaintMainView::paintEvent(QPaintEvent*)
{
    const QImage image = picture();
    if (image.isNull()) return;
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), image);
    if (page_) {
        QPainterCanvas canvas(painter);
        page_->paintOther(canvas);
    }
}

// ---- input ----

void Quotation_PaintMainView::repaintIf(bool answer)
{
    if (answer) repaint();
}

void Quotation_PaintMainView::singleTap(const QPointF& point)
{
    if (page_) repaintIf(page_->onSingleTapUp(point));
}

void Quotation_PaintMainView::doubleTap(const QPointF& point)
{
    if (page_) repaintIf(page_->onDoubleTap(point));
}

void Quotation_PaintMainView::pinch(double scale)
{
    if (page_) repaintIf(page_->onPinch(scale));
}

void Quotation_PaintMainView::swipe(int direction)
{
    if (page_) repaintIf(page_->onSwipe(direction));
}

void Quotation_PaintMainView::pan(int state, const QPointF& location)
{
    QPointF movement;
    if (state == PanBegan) {
        prePan_ = location;
    } else {
        movement = location - prePan_;
        prePan_ = state == PanEnded ? QPointF() : location;
    }
    if (page_) repaintIf(page_->onPanVelocity(QPointF(), location, movement, state, location));
}

void Quotation_PaintMainView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    dragging_ = false;
    sideDrag_ = false;
    longPress_ = false;
    pressAt_ = event->position();
    holdTimer_.start(kLongPressMs);
}

void Quotation_PaintMainView::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_) return;
    const QPointF at = event->position();
    if (longPress_) {
        pan(PanChanged, at);
        return;
    }
    const QPointF d = at - pressAt_;
    if (!dragging_ && d.manhattanLength() > kAllowableMovement) {
        dragging_ = true;
        holdTimer_.stop();
        // The first movement says what the drag is: sideways it moves the pages.
        if (std::abs(d.x()) > std::abs(d.y())) {
            sideDrag_ = true;
            emit sideDragged(PanBegan, 0);
        }
    }
    if (sideDrag_) emit sideDragged(PanChanged, d.x());
}

void Quotation_PaintMainView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    holdTimer_.stop();
    const QPointF at = event->position();
    if (longPress_) {
        longPress_ = false;
        pan(PanEnded, at);
        return;
    }
    if (swallowRelease_) {
        swallowRelease_ = false;
        return;
    }
    if (dragging_) {
        dragging_ = false;
        const QPointF d = at - pressAt_;
        if (sideDrag_) {
            sideDrag_ = false;
            emit sideDragged(PanEnded, d.x());
            if (std::abs(d.x()) >= kSwipeDistance)
                swipe(d.x() < 0 ? Quotation_PageMain::SwipeLeft : Quotation_PageMain::SwipeRight);
            return;
        }
        if (std::abs(d.y()) >= kSwipeDistance && std::abs(d.y()) > std::abs(d.x()))
            swipe(d.y() < 0 ? Quotation_PageMain::SwipeUp : Quotation_PageMain::SwipeDown);
        return;
    }
    // A tap waits for the double-click interval: the second click of a double tap must
    // not also count as a tap.
    pendingTap_ = at;
    tapTimer_.start(QApplication::doubleClickInterval());
}

void Quotation_PaintMainView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    tapTimer_.stop();
    holdTimer_.stop();
    pressed_ = true;
    swallowRelease_ = true;
    doubleTap(event->position());
}

void Quotation_PaintMainView::wheelEvent(QWheelEvent* event)
{
    const int turn = event->angleDelta().y();
    if (turn == 0) {
        // A sideways wheel moves the area between the chart pages.
        event->ignore();
        return;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        pinch(turn > 0 ? 1.25 : 0.8);
        return;
    }
    constexpr int kNotch = 120;   // eighths of a degree in one notch of a common wheel
    const int rest = wheelRest_ + turn;
    const int steps = rest / kNotch;
    if (!page_ || !page_->onWheelSteps(steps)) {
        wheelRest_ = 0;
        event->ignore();
        return;
    }
    wheelRest_ = rest - steps * kNotch;
}

void Quotation_PaintMainView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageDown:
    case Qt::Key_Up: swipe(Quotation_PageMain::SwipeUp); break;
    case Qt::Key_PageUp:
    case Qt::Key_Down: swipe(Quotation_PageMain::SwipeDown); break;
    case Qt::Key_Left: swipe(Quotation_PageMain::SwipeLeft); break;
    case Qt::Key_Right: swipe(Quotation_PageMain::SwipeRight); break;
    default: QWidget::keyPressEvent(event);
    }
}

bool Quotation_PaintMainView::event(QEvent* event)
{
    if (event->type() == QEvent::Gesture) {
        auto* gestures = static_cast<QGestureEvent*>(event);
        if (auto* p = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
            if (p->state() == Qt::GestureFinished) pinch(p->totalScaleFactor());
            gestures->accept(p);
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace qorv
