/*
 * Builds a sheet that covers the screen and moves its panel between a place below the bottom edge
 * and its resting place, dimming the cover in step. A subclass calls present() to attach the sheet
 * and slide it in; remove() slides it out and then hides it. Both animations write the same panel
 * frame and cover colour, and shown_ settles whether a finished slide-out may still hide the
 * sheet. The buttons reach the subclass through two virtual methods.
 */
#include "SharedUI/Util_Sheet.h"

#include "platform/ui/Animation.h"
#include "platform/ui/BackKeys.h"
#include "platform/ui/Button.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/Style.h"
#include "platform/ui/View.h"

#include <QMouseEvent>

namespace qorv {

// The cover is created before the panel, so as a sibling it lies beneath it. The bar belongs to
// the panel and the buttons to the bar, so they travel with the slide.
Util_Sheet::Util_Sheet(const Look& look)
    : look_(look), cover_(new QWidget(this)), panel_(new QWidget(this)), bar_(new QWidget(panel_)),
      done_(new Button(QStringLiteral("确定"), bar_)), cancel_(new Button(QStringLiteral("取消"), bar_))
{
    const QSizeF screen = Screen::size();
    View::setFrame(this, QRectF(QPointF(0, 0), screen));
    View::setFrame(cover_, rect());
    setCoverOpacity(0);
    View::setFrame(panel_, QRectF(0, height(), width(), look.panelHeight));
    View::setBackgroundColor(panel_, Colors::rgb(235, 235, 235));
    View::setFrame(bar_, QRectF(0, 0, width(), kBarHeight));
    View::setBackgroundColor(bar_, Colors::white());
    for (auto [button, frame, align] : {std::tuple{cancel_, look.cancelFrame, look.cancelAlign},
                                        std::tuple{done_, look.doneFrame, look.doneAlign}}) {
        button->setTitleFont(Fonts::system(look.buttonFontSize));
        button->setTitleColor(look.buttonColor);
        button->setContentAlignment(align);
        View::setFrame(button, frame);
    }
    connect(done_, &QAbstractButton::clicked, this, [this] { doneButtonClickedMethod(); });
    connect(cancel_, &QAbstractButton::clicked, this, [this] { cancleButtonClickedMethod(); });
    // The back keys turn the choice down as 取消 does, wherever the sheet lies.
    WayBack::set(this, cancel_);
    hide();
}

void Util_Sheet::setCoverOpacity(qreal opacity)
{
    coverOpacity_ = opacity;
    View::setBackgroundColor(cover_, Colors::blackAlpha(opacity));
    cover_->update();
}

void Util_Sheet::present(QWidget* parent, qreal targetHeight, qreal targetWidth)
{
    QWidget* host = parent ? parent : MainWindow::keyWindow();
    if (!host) return;
    // Qt hides a widget whose parent changes, so show() has to follow. The host now owns the sheet
    // and deletes it with itself.
    setParent(host);
    raise();
    show();
    shown_ = true;
    QPointer<Util_Sheet> self(this);
    const qreal panelH = look_.panelHeight;
    const qreal startY = height();
    Animation::run(this, 300, [self, panelH, startY, targetHeight, targetWidth](qreal t) {
        if (!self) return;
        self->setCoverOpacity(Animation::lerp(0, 0.3, t));
        // With a targetHeight of 800 and a panelHeight of 240, the panel's top ends at 560.
        View::setFrame(self->panel_, QRectF(0, Animation::lerp(startY, targetHeight - panelH, t), targetWidth, panelH));
    });
}

void Util_Sheet::remove()
{
    // A second press during the slide-out finds shown_ false and starts no new animation.
    if (!shown_) return;
    shown_ = false;
    QPointer<Util_Sheet> self(this);
    // Starts at the panel's present place, so a removal in the middle of the slide-in does not
    // make it jump.
    const qreal fromY = panel_->y();
    const qreal w = panel_->width();
    const qreal panelH = look_.panelHeight;
    Animation::run(this, 300, [self, fromY, w, panelH](qreal t) {
        if (!self) return;
        self->setCoverOpacity(Animation::lerp(0.3, 0, t));
        View::setFrame(self->panel_, QRectF(0, Animation::lerp(fromY, self->height(), t), w, panelH));
    }, [self] {
        if (!self || self->shown_) return;   // shown again meanwhile
        // Hidden on its window, which keeps it; it can be shown again.
        self->hide();
    });
}

void Util_Sheet::mousePressEvent(QMouseEvent* event)
{
    if (!panel_->geometry().contains(event->position().toPoint())) remove();
    // Accepted in both cases, so the press does not go on to the host beneath.
    event->accept();
}

} // namespace qorv
