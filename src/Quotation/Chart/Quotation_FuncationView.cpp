/*
 * Builds a row of image buttons that either stand side by side or lie stacked at the first one's
 * place. The open flag holds the state: layoutButtons puts the buttons there at once, while
 * funchationViewOpen and funchationViewFold slide them over kAnimationMs and set the flag
 * themselves. A tap reaches the delegate as the button's tag, which layoutButtons sets to the
 * button's place in the list.
 */
#include "Quotation/Chart/Quotation_FuncationView.h"

#include "Quotation/CustomView/Quotation_CustomButton.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"

#include <QPointer>
#include <QTransform>

namespace qorv {

Quotation_FuncationView::Quotation_FuncationView(const QRect& frame, QWidget* parent) : QWidget(parent)
{
    setGeometry(frame);
}

void Quotation_FuncationView::setIsOpen(bool open)
{
    isOpen_ = open;
    layoutButtons();
}

void Quotation_FuncationView::setImagesArray(const QStringList& names)
{
    images_ = names;
    const Bundle bundle(QStringLiteral("YR_QuotationBundle.bundle"));
    for (const QString& name : names) {
        auto* button = new Quotation_CustomButton(this);
        button->setImage(bundle.image(name));
        button->addTarget(this, [this](Quotation_CustomButton* b) { tap(b); });
        button->show();
        buttons_.append(button);
    }
    layoutButtons();
}

void Quotation_FuncationView::tap(Quotation_CustomButton* button)
{
    if (delegate_) delegate_->funcationViewDidSelectIndex(this, View::tag(button));
}

void Quotation_FuncationView::setMirrored(bool mirrored)
{
    mirrored_ = mirrored;
    // The wanted side is stored even when there is no button or image view yet; a later layout
    // pass of the open bar calls here again and turns the picture then.
    if (buttons_.isEmpty() || !buttons_[0]->imageView()) return;
    ImageView* image = buttons_[0]->imageView();
    QPixmap pixmap = image->image();
    // The picture itself is turned: a view has no transform of its own.
    if (!pixmap.isNull() && image->property("mirrored").toBool() != mirrored) {
        // Flipping twice gives the first picture back, so the image view's own property records
        // which side is showing and a repeated call leaves the picture alone.
        image->setImage(pixmap.transformed(QTransform::fromScale(-1, 1)));
        image->setProperty("mirrored", mirrored);
    }
}

void Quotation_FuncationView::layoutButtons()
{
    const int h = height();
    for (qsizetype i = 0; i < buttons_.size(); ++i) {
        Quotation_CustomButton* b = buttons_[i];
        View::setTag(b, int(i));
        if (isOpen_) {
            // Button 3 stands at x = 55 * 3 = 165.
            b->setGeometry(int(kButtonWidth * i), 0, kButtonWidth, h);
            b->setWindowOpacity(1);
            b->show();
        } else {
            b->setGeometry(0, 0, kButtonWidth, h);
            if (i > 0) b->hide();
        }
    }
    if (isOpen_) setMirrored(true);
    // The folded buttons share button 0's place, so it has to be on top to be seen and tapped.
    if (!buttons_.isEmpty()) buttons_[0]->raise();
}

void Quotation_FuncationView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutButtons();
}

void Quotation_FuncationView::funchationViewOpen()
{
    const int h = height();
    for (qsizetype i = 1; i < buttons_.size(); ++i) {
        // The animation may outlive the button; the guarded pointer turns its remaining steps into
        // no-ops.
        QPointer<Quotation_CustomButton> b(buttons_[i]);
        b->show();
        const int to = int(kButtonWidth * i);
        // Starting from where the button stands now avoids a jump when it was left partway.
        const int from = b->x();
        Animation::run(b, kAnimationMs, [b, from, to, h](qreal t) {
            if (b) b->setGeometry(int(Animation::lerp(from, to, t)), 0, kButtonWidth, h);
        });
    }
    setMirrored(true);
    isOpen_ = true;
    if (!buttons_.isEmpty()) buttons_[0]->raise();
}

void Quotation_FuncationView::funchationViewFold()
{
    const int h = height();
    for (qsizetype i = 1; i < buttons_.size(); ++i) {
        QPointer<Quotation_CustomButton> b(buttons_[i]);
        const int from = b->x();
        Animation::run(
            b, kAnimationMs, [b, from, h](qreal t) {
                if (b) b->setGeometry(int(Animation::lerp(from, 0, t)), 0, kButtonWidth, h);
            },
            [b] {
                // Hidden only once the slide is over, so the button stays visible on its way to x
                // = 0.
                if (b) b->hide();
            });
    }
    setMirrored(false);
    isOpen_ = false;
    if (!buttons_.isEmpty()) buttons_[0]->raise();
}

} // namespace qorv
