/*
 * Reads and writes widget frames in the parent's coordinates and decorates widgets through their
 * Layer. The setters for one part of the frame read the other parts from the widget and go through
 * one setFrame(). Corner and border types share the codes 1, 2, 4 and 8, which are matched whole:
 * a sum such as 3 selects nothing.
 */
#include "SharedUI/UIViewUtil.h"

#include "platform/ui/MainWindow.h"
#include "platform/ui/View.h"

#include <QWidget>

namespace qorv::UIViewUtil {

qreal ut_x(const QWidget* v) { return v->x(); }
qreal ut_y(const QWidget* v) { return v->y(); }
qreal ut_w(const QWidget* v) { return v->width(); }
qreal ut_h(const QWidget* v) { return v->height(); }
// Halves in floating point, so an odd width keeps its half: x 10 and width 25 give 22.5.
qreal ut_centerX(const QWidget* v) { return v->x() + v->width() / 2.0; }
qreal ut_centerY(const QWidget* v) { return v->y() + v->height() / 2.0; }
QSizeF ut_size(const QWidget* v) { return QSizeF(v->size()); }
QPointF ut_origin(const QWidget* v) { return QPointF(v->pos()); }

static void setFrame(QWidget* v, qreal x, qreal y, qreal w, qreal h)
{
    View::setFrame(v, QRectF(x, y, w, h));
}

void setUt_x(QWidget* v, qreal x) { setFrame(v, x, v->y(), v->width(), v->height()); }
void setUt_y(QWidget* v, qreal y) { setFrame(v, v->x(), y, v->width(), v->height()); }
void setUt_w(QWidget* v, qreal w) { setFrame(v, v->x(), v->y(), w, v->height()); }
void setUt_h(QWidget* v, qreal h) { setFrame(v, v->x(), v->y(), v->width(), h); }
// The width stays and the left edge moves: centre 100 with width 30 puts x at 85.
void setUt_centerX(QWidget* v, qreal x) { setFrame(v, x - v->width() / 2.0, v->y(), v->width(), v->height()); }
void setUt_centerY(QWidget* v, qreal y) { setFrame(v, v->x(), y - v->height() / 2.0, v->width(), v->height()); }
void setUt_size(QWidget* v, const QSizeF& s) { setFrame(v, v->x(), v->y(), s.width(), s.height()); }
void setUt_origin(QWidget* v, const QPointF& o) { setFrame(v, o.x(), o.y(), v->width(), v->height()); }

QRectF ut_windowRect(const QWidget* v)
{
    MainWindow* window = MainWindow::keyWindow();
    // mapTo() needs an ancestor of the widget or the widget itself, hence the test; any other
    // widget goes to View::rectInWindow().
    if (window && (v == window || window->isAncestorOf(v))) return QRectF(v->mapTo(window, QPoint(0, 0)), QSizeF(v->size()));
    return View::rectInWindow(v);
}

void setUt_windowRect(QWidget* v, const QRectF& rect)
{
    View::setFrame(v, rect);
}

void setCornerRadius(QWidget* v, qreal radius)
{
    Layer* layer = Layer::of(v);
    layer->setCornerRadius(radius);
    layer->setMasksToBounds(true);
}

void setBorderWidth(QWidget* v, qreal width) { Layer::of(v)->setBorderWidth(width); }
void setBorderColor(QWidget* v, const QColor& color) { Layer::of(v)->setBorderColor(color); }

void setShadowOffset(QWidget* v, const QSizeF& offset)
{
    Layer* layer = Layer::of(v);
    layer->setShadow(Qt::black, offset, 0.1, 3);
    // This, setCornerRadius() and util_setCornerType() set the same flag, so the last one called
    // decides whether the layer clips.
    layer->setMasksToBounds(false);
}

int cornersForType(int type)
{
    switch (type) {
    case 1: return Layer::TopLeft | Layer::TopRight;
    case 2: return Layer::BottomLeft | Layer::BottomRight;
    case 4: return Layer::TopLeft | Layer::BottomLeft;
    case 8: return Layer::TopRight | Layer::BottomRight;
    default: return 0;
    }
}

void util_setCornerType(QWidget* v, int type, qreal cornerRadius)
{
    Layer* layer = Layer::of(v);
    layer->setMaskedCorners(cornersForType(type));
    layer->setCornerRadius(cornerRadius);
    layer->setMasksToBounds(true);
}

std::optional<QRectF> borderRectForType(int type, const QSizeF& size, qreal w)
{
    // For a 100 by 40 view and w 2, type 2 gives (0, 38, 100, 2) and type 8 gives (98, 0, 2, 40).
    const qreal W = size.width(), H = size.height();
    switch (type) {
    case 1: return QRectF(0, 0, W, w);
    case 2: return QRectF(0, H - w, W, w);
    case 4: return QRectF(0, 0, w, H);
    case 8: return QRectF(W - w, 0, w, H);
    default: return std::nullopt;
    }
}

QWidget* util_setBorderType(QWidget* v, int type, const QColor& color, qreal width)
{
    // Measured from the size at this call, so the widget needs its final size first.
    const std::optional<QRectF> r = borderRectForType(type, QSizeF(v->size()), width);
    if (!r) return nullptr;
    QWidget* line = View::addFilledRect(v, *r, color);
    line->raise();
    return line;
}

} // namespace qorv::UIViewUtil
