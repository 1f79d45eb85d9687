/*
 * Dresses a plain QWidget with background, rounded clipping, border and shadow, and adds tag
 * lookup and geometry helpers. Apart from the shadow setter, each layer setter stores its value
 * and calls apply(), which updates the mask, the border widget and the opaque flag, then asks for
 * a repaint. The background is painted later, from the event filter, before the widget's own paint
 * code runs. Resizes arrive through the same filter and rerun apply(), so mask and border follow
 * the size. The layer is found again by its object name among the widget's direct children.
 */
#include "platform/ui/View.h"

#include <QChildEvent>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTimer>
#include <QWidget>

namespace qorv {

namespace {
const char* const kTagProperty = "qorv_tag";

// The radius is capped at half the shorter side, so a 100 by 20 rectangle asked for 16 gets 10.
// Corners is a bit set: 3 rounds only the top two.
QPainterPath roundedPath(const QRectF& r, qreal radius, int corners)
{
    QPainterPath path;
    const qreal rad = qMin(radius, qMin(r.width(), r.height()) / 2);
    if (rad <= 0) {
        path.addRect(r);
        return path;
    }
    auto radiusAt = [&](int c) { return (corners & c) ? rad : 0.0; };
    const qreal tl = radiusAt(Layer::TopLeft), tr = radiusAt(Layer::TopRight);
    const qreal bl = radiusAt(Layer::BottomLeft), br = radiusAt(Layer::BottomRight);
    path.moveTo(r.left() + tl, r.top());
    path.lineTo(r.right() - tr, r.top());
    // Qt measures arc angles counter-clockwise from three o'clock, so each -90 sweep goes on
    // clockwise from where the line before it ended. For a square corner that line already reaches
    // the corner point.
    if (tr > 0) path.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(r.right(), r.bottom() - br);
    if (br > 0) path.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(r.left() + bl, r.bottom());
    if (bl > 0) path.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(r.left(), r.top() + tl);
    if (tl > 0) path.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}

// Paints the border above every child of the layer's widget.
class BorderOverlay : public QWidget {
public:
    BorderOverlay(QWidget* parent, Layer* layer) : QWidget(parent), layer_(layer)
    {
        // The overlay covers the whole view, so without this it would take the clicks meant for
        // the widgets beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setObjectName(QStringLiteral("qorv_layer_border"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (layer_->borderWidth() <= 0) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal w = layer_->borderWidth();
        QPen pen(layer_->borderColor(), w);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so the path is inset by half the width to keep the stroke
        // inside the widget. With width 2 and radius 8, the path has radius 7 and the outer edge
        // 8.
        const QRectF r = QRectF(rect()).adjusted(w / 2, w / 2, -w / 2, -w / 2);
        p.drawPath(roundedPath(r, qMax<qreal>(0, layer_->cornerRadius() - w / 2), layer_->maskedCorners()));
    }

private:
    Layer* layer_;
};
} // namespace

Layer::Layer(QWidget* view) : QObject(view), view_(view)
{
    setObjectName(QStringLiteral("qorv_layer"));
    view->installEventFilter(this);
}

Layer* Layer::of(QWidget* view)
{
    if (!view) return nullptr;
    if (auto* existing = view->findChild<Layer*>(QStringLiteral("qorv_layer"), Qt::FindDirectChildrenOnly)) return existing;
    return new Layer(view);
}

void Layer::setBackgroundColor(const QColor& color) { background_ = color; apply(); }
void Layer::setCornerRadius(qreal radius) { radius_ = qMax<qreal>(0, radius); apply(); }
void Layer::setMaskedCorners(int corners) { corners_ = corners; apply(); }
void Layer::setMasksToBounds(bool clip) { clip_ = clip; apply(); }
void Layer::setBorderWidth(qreal width) { borderWidth_ = qMax<qreal>(0, width); apply(); }
void Layer::setBorderColor(const QColor& color) { borderColor_ = color; apply(); }

// Works directly on the widget's graphics effect, not through apply(). The widget owns its effect
// and deletes the old one when another is set. At zero opacity only a drop shadow is removed;
// another kind of effect stays. The opacity replaces the colour's own alpha.
void Layer::setShadow(const QColor& color, const QSizeF& offset, qreal opacity, qreal radius)
{
    shadowOpacity_ = opacity;
    shadowOffset_ = offset;
    if (opacity <= 0) {
        if (qobject_cast<QGraphicsDropShadowEffect*>(view_->graphicsEffect())) view_->setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = new QGraphicsDropShadowEffect;
    QColor c = color;
    c.setAlphaF(qBound<qreal>(0, opacity, 1));
    effect->setColor(c);
    effect->setOffset(offset.width(), offset.height());
    effect->setBlurRadius(radius * 2);   // a layer's radius is about half a blur's extent
    view_->setGraphicsEffect(effect);
}

void Layer::apply()
{
    if (clip_ && (radius_ > 0)) {
        const QPainterPath path = roundedPath(QRectF(view_->rect()), radius_, corners_);
        view_->setMask(QRegion(path.toFillPolygon().toPolygon()));
    } else {
        view_->clearMask();
    }
    if (borderWidth_ > 0 && !borderOverlay_) {
        // The overlay's constructor sends ChildAdded while borderOverlay_ is still null, so the
        // filter ignores it. Once made, the overlay is kept and merely hidden at width 0.
        borderOverlay_ = new BorderOverlay(view_, this);
        borderOverlay_->setGeometry(view_->rect());
        borderOverlay_->show();
    }
    if (borderOverlay_) {
        borderOverlay_->setGeometry(view_->rect());
        borderOverlay_->raise();
        borderOverlay_->setVisible(borderWidth_ > 0);
        borderOverlay_->update();
    }
    // An opaque square background covers its whole view, so the views beneath it need not
    // be drawn first: on a board of rows that is the row area drawn twice more per redraw.
    // Only the mark this layer set is taken back, never one the view set itself.
    const char* const kOpaqueMark = "qorv_opaque_by_layer";
    // The validity test matters because a default QColor is invalid yet reports alpha 255.
    const bool opaque = background_.isValid() && background_.alpha() == 255 && radius_ <= 0;
    if (opaque && !view_->testAttribute(Qt::WA_OpaquePaintEvent)) {
        view_->setAttribute(Qt::WA_OpaquePaintEvent);
        setProperty(kOpaqueMark, true);
    } else if (!opaque && property(kOpaqueMark).toBool()) {
        view_->setAttribute(Qt::WA_OpaquePaintEvent, false);
        setProperty(kOpaqueMark, false);
    }
    view_->update();
}

// Returns false throughout, so the widget still handles each event itself.
bool Layer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != view_) return false;
    switch (event->type()) {
    case QEvent::Paint:
        // Runs before the widget paints itself: the rounded background goes underneath.
        if (background_.isValid() && background_.alpha() > 0) {
            // This painter must be gone before the widget opens its own, as a widget takes one
            // active painter at a time; leaving the block ends it.
            QPainter p(view_);
            // A square background is a plain rectangle fill. As a path it would be
            // filled scanline by scanline, and a tall view's hundreds of scanlines are
            // split among helper threads the redraw then has to wake and wait for.
            if (radius_ <= 0) {
                p.fillRect(view_->rect(), background_);
                break;
            }
            p.setRenderHint(QPainter::Antialiasing, radius_ > 0);
            p.setPen(Qt::NoPen);
            p.setBrush(background_);
            p.drawPath(roundedPath(QRectF(view_->rect()), radius_, corners_));
        }
        break;
    case QEvent::Resize:
        apply();
        break;
    case QEvent::ChildAdded:
        if (borderOverlay_ && static_cast<QChildEvent*>(event)->child() != borderOverlay_) {
            QPointer<QWidget> overlay = borderOverlay_;
            // The raise waits for the event loop, after the current call has finished adding
            // children. The timer is dropped if the layer dies first, and the QPointer covers an
            // overlay deleted meanwhile.
            QTimer::singleShot(0, this, [overlay] {
                if (overlay) overlay->raise();
            });
        }
        break;
    default:
        break;
    }
    return false;
}

namespace View {

int tag(const QWidget* view)
{
    return view ? view->property(kTagProperty).toInt() : 0; // not a reply figure: widget tag
}

void setTag(QWidget* view, int tag)
{
    if (view) view->setProperty(kTagProperty, tag);
}

QWidget* viewWithTag(QWidget* root, int t)
{
    if (!root) return nullptr;
    // An unset tag reads as 0, so searching for 0 returns the first untagged widget, often the
    // root. Unlike allSubviews, the search also enters child windows.
    if (tag(root) == t) return root;
    for (QObject* child : root->children()) {
        if (auto* w = qobject_cast<QWidget*>(child)) {
            if (QWidget* found = viewWithTag(w, t)) return found;
        }
    }
    return nullptr;
}

// If A holds a1, a1 holds x, and B holds b1, the result is A, B, a1, x, b1. Child windows and the
// border overlay are left out, along with everything inside them.
QList<QWidget*> allSubviews(QWidget* view)
{
    QList<QWidget*> direct;
    if (!view) return direct;
    for (QObject* child : view->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow() && w->objectName() != QStringLiteral("qorv_layer_border")) direct.append(w);
    }
    QList<QWidget*> out = direct;
    for (QWidget* w : direct) out.append(allSubviews(w));
    return out;
}

void setBackgroundColor(QWidget* view, const QColor& color)
{
    if (!view) return;
    Layer::of(view)->setBackgroundColor(color);
}

QColor backgroundColor(const QWidget* view)
{
    if (!view) return QColor();
    // Looks the layer up without Layer::of, so reading a colour never creates one.
    auto* layer = view->findChild<Layer*>(QStringLiteral("qorv_layer"), Qt::FindDirectChildrenOnly);
    return layer ? layer->backgroundColor() : QColor();
}

QWidget* addFilledRect(QWidget* parent, const QRectF& rect, const QColor& color)
{
    auto* w = new QWidget(parent);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    setFrame(w, rect);
    setBackgroundColor(w, color);
    // Goes below every sibling, including rectangles added earlier, so where two overlap the later
    // one lies underneath.
    w->lower();
    w->show();
    return w;
}

void setFrame(QWidget* view, const QRectF& frame)
{
    if (view) view->setGeometry(frame.toRect());
}

QRectF rectInWindow(const QWidget* view)
{
    if (!view) return QRectF();
    const QWidget* win = view->window();
    return QRectF(view->mapTo(win, QPoint(0, 0)), QSizeF(view->size()));
}

} // namespace View
} // namespace qorv
