/*
 * Covers a view with a child widget that paints a rounded box behind a label and, while loading, a
 * turning ring of spokes. showText() and showLoading() build it, the constructor fits it to the
 * view and watches the view for resizes and new children, and relayout() computes the box that
 * paintEvent() draws. The view owns it until dismiss() hides it and schedules its deletion;
 * indicators() finds the live ones among the view's children, so no separate list is kept.
 */
#include "platform/ui/ProgressHUD.h"

#include "platform/TextLimit.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/Style.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QtMath>

namespace qorv {

namespace {
// A toast shows a few lines; a server's message of megabytes would cost a layout of all of
// it while the toast covers the window. What is laid out is cut, and the box never grows
// past the window.
constexpr qsizetype kMaxShownChars = 500;
}

ProgressHUD::ProgressHUD(QWidget* view, Mode mode, const QString& text)
    : QWidget(view), mode_(mode), label_(new Label(this)), box_(Colors::blackAlpha(0.7))
{
    setObjectName(QStringLiteral("qorv_progress_hud"));
    label_->setNumberOfLines(0);
    label_->setAlignment(Qt::AlignHCenter);
    label_->setTextColor(content_);
    label_->setLabelFont(mode == Mode::Text ? Fonts::boldSystem(15) : Fonts::system(16));
    label_->setText(limitedText(text, kMaxShownChars));
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    view->installEventFilter(this);
    setGeometry(view->rect());
    // Called directly because Qt holds back a hidden widget's resize event until it is shown; the
    // box and label are thus placed before show().
    relayout();
    // Twelve steps of 83 ms make one turn in about a second.
    if (mode == Mode::Indeterminate) spinTimer_ = startTimer(83);
    raise();
    show();
}

QWidget* ProgressHUD::resolve(QWidget* view)
{
    if (view) return view;
    return MainWindow::keyWindow();
}

ProgressHUD* ProgressHUD::showText(QWidget* view, const QString& text, int hideAfterMs)
{
    QWidget* target = resolve(view);
    if (!target) return nullptr;
    auto* hud = new ProgressHUD(target, Mode::Text, text);
    hud->hideAfter_ = hideAfterMs;
    // A negative delay starts no timer: the toast stays until dismiss() or hideAll(). The HUD is
    // the timer's context, so deleting it earlier cancels the call.
    if (hideAfterMs >= 0) {
        QPointer<ProgressHUD> guard(hud);
        QTimer::singleShot(hideAfterMs, hud, [guard] {
            if (guard) guard->dismiss();
        });
    }
    return hud;
}

ProgressHUD* ProgressHUD::showLoading(QWidget* view, const QString& text)
{
    QWidget* target = resolve(view);
    if (!target) return nullptr;
    return new ProgressHUD(target, Mode::Indeterminate, text);
}

QList<ProgressHUD*> ProgressHUD::indicators(QWidget* view)
{
    QList<ProgressHUD*> out;
    QWidget* target = resolve(view);
    if (!target) return out;
    for (QObject* o : target->children()) {
        auto* hud = qobject_cast<ProgressHUD*>(o);
        // A dismissed HUD remains a child until the event loop deletes it, so it is left out here.
        if (hud && !hud->dismissed_) out.append(hud);
    }
    return out;
}

ProgressHUD* ProgressHUD::find(QWidget* view)
{
    const QList<ProgressHUD*> all = indicators(view);
    return all.isEmpty() ? nullptr : all.last();
}

bool ProgressHUD::hideAll(QWidget* view)
{
    const QList<ProgressHUD*> all = indicators(view);
    for (ProgressHUD* hud : all) hud->dismiss();
    return !all.isEmpty();
}

QString ProgressHUD::text() const
{
    return label_->text();
}

void ProgressHUD::setBoxColor(const QColor& color)
{
    box_ = color;
    update();
}

void ProgressHUD::setContentColor(const QColor& color)
{
    content_ = color;
    label_->setTextColor(color);
    update();
}

void ProgressHUD::dismiss()
{
    // A toast's timer and hideAll() may both get here; the second call does nothing.
    if (dismissed_) return;
    dismissed_ = true;
    hide();
    deleteLater();
}

void ProgressHUD::relayout()
{
    const qreal margin = 20;
    // Leaves 20 px on each side outside the box and 20 inside: a view 400 wide gives the text 320.
    // The wrapping width never goes below 40.
    const qreal maxTextW = qMax<qreal>(40, width() - 2 * margin - 40);
    QSizeF textSize;
    if (!label_->text().isEmpty()) {
        QFontMetricsF fm(label_->labelFont());
        const QRectF r = fm.boundingRect(QRectF(0, 0, maxTextW, 10000), Qt::TextWordWrap | Qt::AlignHCenter, label_->text());
        textSize = QSizeF(qMin(maxTextW, r.width() + 2), r.height() + 2);
    }
    const qreal spinner = mode_ == Mode::Indeterminate ? 37 : 0;
    const qreal gap = (spinner > 0 && !textSize.isEmpty()) ? 8 : 0;
    // The text is clipped to what the view leaves inside the box's margins.
    const qreal roomForText = qMax<qreal>(0, height() - 2 * margin - 2 * margin - spinner - gap);
    if (textSize.height() > roomForText) textSize.setHeight(roomForText);
    qreal w = qMax(textSize.width(), spinner) + 2 * margin;
    qreal h = spinner + gap + textSize.height() + 2 * margin;
    // A spinner without text needs 37 + 40 = 77 each way and is enlarged to 100; in a 400 x 300
    // view the box then starts at (150, 100).
    if (mode_ == Mode::Indeterminate) {
        w = qMax<qreal>(w, 100);
        h = qMax<qreal>(h, 100);
    }
    boxRect_ = QRectF((width() - w) / 2, (height() - h) / 2, w, h);
    const qreal contentH = spinner + gap + textSize.height();
    const qreal top = boxRect_.top() + (h - contentH) / 2;
    label_->setGeometry(QRectF(boxRect_.left() + margin, top + spinner + gap, w - 2 * margin, textSize.height()).toRect());
    update();
}

void ProgressHUD::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(box_);
    p.drawRoundedRect(boxRect_, 5, 5);
    if (mode_ != Mode::Indeterminate) return;
    const qreal spinner = 37;
    // The 37 and the 8 must match spinner and gap in relayout(), or the ring leaves the space kept
    // above the label.
    const qreal textH = label_->text().isEmpty() ? 0 : label_->height() + 8;
    const QPointF c(boxRect_.center().x(), boxRect_.top() + (boxRect_.height() - spinner - textH) / 2 + spinner / 2);
    for (int i = 0; i < 12; ++i) {
        QColor col = content_;
        // Opacity rises around the ring: with angle_ at 3, spoke 3 gets 0.15 and spoke 2, eleven
        // steps on, gets 1.0. Adding 12 keeps the remainder from going negative.
        col.setAlphaF(0.15 + 0.85 * ((i + 12 - angle_) % 12) / 11.0);
        p.save();
        p.translate(c);
        p.rotate(i * 30);
        p.setBrush(col);
        p.drawRoundedRect(QRectF(-1.75, -spinner / 2, 3.5, spinner / 4), 1.75, 1.75);
        p.restore();
    }
}

void ProgressHUD::resizeEvent(QResizeEvent*)
{
    relayout();
}

bool ProgressHUD::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    // Qt sends ChildAdded while the child is still being set up, so raising waits for the next
    // turn of the event loop. Without it the new child would lie above the HUD.
    if (watched == parentWidget() && event->type() == QEvent::ChildAdded && !dismissed_) {
        QPointer<ProgressHUD> guard(this);
        QTimer::singleShot(0, this, [guard] {
            if (guard) guard->raise();
        });
    }
    return false;
}

void ProgressHUD::mousePressEvent(QMouseEvent* event)
{
    event->accept();   // the view underneath waits
}

void ProgressHUD::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == spinTimer_) {
        angle_ = (angle_ + 1) % 12;
        update();
    }
}

} // namespace qorv
