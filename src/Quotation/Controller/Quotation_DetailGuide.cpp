/*
 * Covers a window with a half-transparent layer that paints guide images and counts taps. The
 * first picture is the swipe guide. With a share step, the first tap sets shareShown_ and
 * repaints, and the next one stores the tapped flag and removes the overlay. Without it, the first
 * tap already does that.
 */
#include "Quotation/Controller/Quotation_DetailGuide.h"

#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/FirstUseGuide.h"

#include <QMouseEvent>
#include <QPainter>

namespace qorv {

Quotation_DetailGuideView::Quotation_DetailGuideView(QWidget* window, const QRectF& zone, int top, bool shareStep)
    : QWidget(window), zone_(zone), top_(top), shareStep_(shareStep)
{
    firstuseguide::mark(this);
    setGeometry(window->rect());
    show();
    raise();
}

void Quotation_DetailGuideView::advance()
{
    // With shareStep_, step_ goes 0 to 1 here, so the second tap fails this test and falls through
    // to the closing lines.
    if (step_ <= 0 && shareStep_) {
        shareShown_ = true;
        ++step_;
        update();
        return;
    }
    Quotation_NSUserDefaultsTools::setGuidePageTapped(true);
    deleteLater();
    hide();
}

void Quotation_DetailGuideView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    advance();
}

void Quotation_DetailGuideView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 128));
    const Bundle bundle(QuotationCommunicate::bundleName());
    // Scales an image to fit inside the box and centres it: 200x100 in a 90x90 box is drawn 90x45,
    // 22.5 below the box's top.
    const auto drawFit = [&](const QRectF& box, const QPixmap& image) {
        if (image.isNull()) return;
        const QSizeF fitted = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
        p.drawPixmap(QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted), image,
                     QRectF(image.rect()));
    };
    if (shareShown_) {
        drawFit(QRectF(0, top_ > 0 ? 20 : 0, width(), width() * 322.0 / 444.0), bundle.image(QStringLiteral("shareGuidePage.png")));
        return;
    }
    const QRectF band(0, top_, zone_.width(), zone_.height() * 0.25);
    const QRectF hand(0, top_ + zone_.height() * 0.25, zone_.width(), zone_.height() * 0.75);
    p.fillRect(band, QColor(0, 0, 0, 77));
    p.fillRect(hand, QColor(0, 0, 0, 77));
    drawFit(hand, bundle.image(QStringLiteral("guideHandImage.png")));
    drawFit(QRectF(0, top_ + zone_.height(), zone_.width(), 90), bundle.image(QStringLiteral("guideTextImage.png")));
}

} // namespace qorv
