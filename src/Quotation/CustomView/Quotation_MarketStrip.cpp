#include "Quotation/CustomView/Quotation_MarketStrip.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace qorv {

namespace {
// A finger moving less than this is still a tap.
constexpr int kDragStart = 8;
// One key press or one wheel notch moves the strip by about a short market name.
constexpr int kStep = 40;
constexpr int kWheelNotch = 120;
constexpr int kMarkWidth = 2;
const QColor kMarkColour(51, 51, 51);

bool byKeyboard(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

// A dark frame: it stands out on the bar's white ground and on the chosen market's red
// alike (the selection colour's blue is as light as that red, and vanishes on it).
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kMarkColour, kMarkWidth));
        p.setBrush(Qt::NoBrush);
        const qreal half = kMarkWidth / 2.0;
        p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 3, 3);
    }
};
} // namespace

Quotation_MarketStrip::Quotation_MarketStrip(QWidget* parent)
    : QScrollArea(parent), strip_(new QWidget), focusMark_(new FocusFrame(viewport()))
{
    setObjectName(QStringLiteral("selectMarketScrollView"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    setFocusPolicy(Qt::StrongFocus);
    // The bar's own ground shows through.
    viewport()->setAutoFillBackground(false);
    strip_->setAutoFillBackground(false);
    setWidget(strip_);
    strip_->installEventFilter(this);
    horizontalScrollBar()->setSingleStep(kStep);
    // The frame follows its button as the strip scrolls.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeFocusMark(); });
}

void Quotation_MarketStrip::setStripWidth(int width)
{
    strip_->resize(std::max(0, width), viewport()->height());
    bringIntoView();
    placeFocusMark();
}

void Quotation_MarketStrip::watch(QWidget* button)
{
    button->installEventFilter(this);
}

void Quotation_MarketStrip::keepInView(QWidget* button)
{
    kept_ = button;
    bringIntoView();
}

int Quotation_MarketStrip::offset() const
{
    return horizontalScrollBar()->value();
}

void Quotation_MarketStrip::setOffset(int x)
{
    horizontalScrollBar()->setValue(std::clamp(x, 0, maximumOffset()));
}

int Quotation_MarketStrip::maximumOffset() const
{
    return std::max(0, strip_->width() - viewport()->width());
}

void Quotation_MarketStrip::bringIntoView()
{
    if (!kept_ || kept_->parentWidget() != strip_) return;
    // Scroll bars take their range from the last resize, which a hidden strip has not had.
    horizontalScrollBar()->setRange(0, maximumOffset());
    horizontalScrollBar()->setPageStep(viewport()->width());
    const QRect r = kept_->geometry();
    if (r.left() < offset()) setOffset(r.left());
    else if (r.right() + 1 > offset() + viewport()->width()) setOffset(r.right() + 1 - viewport()->width());
}

void Quotation_MarketStrip::wheelEvent(QWheelEvent* event)
{
    // A mouse wheel turns up and down; a strip that lies sideways takes either.
    const QPoint pixels = event->pixelDelta();
    const QPoint angle = event->angleDelta();
    int delta;
    if (!pixels.isNull()) delta = std::abs(pixels.x()) >= std::abs(pixels.y()) ? pixels.x() : pixels.y();
    else delta = (std::abs(angle.x()) >= std::abs(angle.y()) ? angle.x() : angle.y()) * kStep / kWheelNotch;
    if (delta == 0) return event->ignore();
    setOffset(offset() - delta);
    event->accept();
}

void Quotation_MarketStrip::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left: setOffset(offset() - kStep); break;
    case Qt::Key_Right: setOffset(offset() + kStep); break;
    case Qt::Key_Home: setOffset(0); break;
    case Qt::Key_End: setOffset(maximumOffset()); break;
    default: return QScrollArea::keyPressEvent(event);
    }
    event->accept();
}

bool Quotation_MarketStrip::focusNextPrevChild(bool next)
{
    // The buttons are made after everything else of the screen, so the window's focus
    // chain holds them last, whatever their place in the bar: Tab walks them here instead.
    const auto takesTab = [](const QWidget* w) {
        return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
    };
    QList<QAbstractButton*> buttons;
    for (auto* b : strip_->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (takesTab(b)) buttons.append(b);
    std::sort(buttons.begin(), buttons.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    QWidget* focused = window()->focusWidget();
    const qsizetype at = buttons.indexOf(qobject_cast<QAbstractButton*>(focused));
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    QWidget* target = nullptr;
    if (at >= 0 && next) target = buttons.value(at + 1);
    else if (at > 0) target = buttons.value(at - 1);
    else if (at == 0) target = this;
    else if (focused == this && next) target = buttons.value(0);
    if (target) {
        target->setFocus(reason);
        return true;
    }
    // Past the bar's ends: on to the widgets around it, skipping the bar's own buttons.
    for (QWidget* w = next ? nextInFocusChain() : previousInFocusChain(); w && w != this;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (isAncestorOf(w) || w->window() != window() || !takesTab(w)) continue;
        w->setFocus(reason);
        return true;
    }
    return false;
}

void Quotation_MarketStrip::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    strip_->resize(strip_->width(), viewport()->height());
    bringIntoView();
    placeFocusMark();
}

void Quotation_MarketStrip::focusInEvent(QFocusEvent* event)
{
    QScrollArea::focusInEvent(event);
    framed_ = byKeyboard(event->reason());
    placeFocusMark();
}

void Quotation_MarketStrip::focusOutEvent(QFocusEvent* event)
{
    QScrollArea::focusOutEvent(event);
    placeFocusMark();
}

void Quotation_MarketStrip::placeFocusMark()
{
    QWidget* focused = QApplication::focusWidget();
    QRect frame;
    if (!framed_ || !focused) frame = QRect();
    else if (focused == this) frame = viewport()->rect();
    else if (focused->parentWidget() == strip_ && focused->isVisible())
        frame = QRect(focused->mapTo(viewport(), QPoint(0, 0)), focused->size());
    if (frame.isEmpty()) {
        focusMark_->hide();
        return;
    }
    focusMark_->setGeometry(frame);
    focusMark_->raise();
    focusMark_->show();
    focusMark_->update();
}

bool Quotation_MarketStrip::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget != strip_ && widget->parentWidget() != strip_)) return QScrollArea::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton) break;
        pressed_ = true;
        dragging_ = false;
        pressX_ = static_cast<int>(e->globalPosition().x());
        pressOffset_ = offset();
        break;
    }
    case QEvent::MouseMove: {
        if (!pressed_) break;
        const int dx = static_cast<int>(static_cast<QMouseEvent*>(event)->globalPosition().x()) - pressX_;
        if (!dragging_ && std::abs(dx) < kDragStart) break;
        if (!dragging_) {
            dragging_ = true;
            // The button the drag started on lets go, so its release chooses nothing.
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setDown(false);
        }
        setOffset(pressOffset_ - dx);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const bool dragged = dragging_;
        pressed_ = dragging_ = false;
        if (dragged) return true;
        break;
    }
    case QEvent::FocusIn:
        // Tab reached a button: show it, framed.
        if (widget != strip_) ensureWidgetVisible(widget, 0, 0);
        framed_ = byKeyboard(static_cast<QFocusEvent*>(event)->reason());
        placeFocusMark();
        break;
    case QEvent::FocusOut:
        placeFocusMark();
        break;
    default: break;
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace qorv
