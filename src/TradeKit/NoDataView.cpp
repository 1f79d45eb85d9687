/*
 * Lays out a picture and a text in a band whose measures come from a Shape. A band made by over()
 * also filters the resize events of its host and the host's window, and places itself anew on
 * each; its own resizeEvent() then centres the picture.
 */
#include "TradeKit/NoDataView.h"

#include "platform/ui/Bundle.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <QEvent>

namespace qorv {

NoDataView::Shape NoDataView::listShape()
{
    return {114, QSizeF(60, 70), 0, 70, 44};
}

NoDataView::Shape NoDataView::sectionShape()
{
    return {112, QSizeF(50, 60), 10, 60, 44};
}

NoDataView::Shape NoDataView::compactSectionShape()
{
    return {102, QSizeF(50, 60), 0, 50, 44};
}

NoDataView::NoDataView(const Bundle& bundle, const Shape& shape, QWidget* parent)
    : QWidget(parent), shape_(shape), image_(new ImageView(bundle.image(QStringLiteral("noDataImage.png")), this)),
      label_(new Label(bundle.localizedString(QStringLiteral("noData")), this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    label_->setAlignment(Qt::AlignHCenter);
    label_->setTextColor(kTextColour);
    QFont font = label_->labelFont();
    font.setPixelSize(14);
    label_->setLabelFont(font);
    // Only the height comes from the shape; the width is left to whoever places the band.
    resize(width(), qRound(shape_.height));
}

NoDataView* NoDataView::over(QWidget* host, const Bundle& bundle)
{
    auto* view = new NoDataView(bundle, listShape(), host);
    view->host_ = host;
    host->installEventFilter(view);
    // The band's top depends on the window's height, which can change while host keeps its size.
    if (host->window() != host) host->window()->installEventFilter(view);
    view->hide();
    view->placeOverHost();
    return view;
}

void NoDataView::placeOverHost()
{
    if (!host_) return;
    // Measured on the window but applied in host's coordinates: a window 800 high puts the band
    // 200 below host's top edge.
    const int top = host_->window()->height() / 4;
    setGeometry(0, top, host_->width(), qRound(shape_.height));
    raise();
}

bool NoDataView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && host_ && (watched == host_ || watched == host_->window())) placeOverHost();
    // The event is passed on, so host and window still handle their own resize.
    return QWidget::eventFilter(watched, event);
}

void NoDataView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const qreal w = width();
    // In a band 320 wide, a picture 60 wide starts at (320 - 60) / 2 = 130.
    image_->setGeometry(qRound((w - shape_.image.width()) / 2), qRound(shape_.imageTop),
                        qRound(shape_.image.width()), qRound(shape_.image.height()));
    label_->setGeometry(0, qRound(shape_.labelTop), width(), qRound(shape_.labelHeight));
}

} // namespace qorv
