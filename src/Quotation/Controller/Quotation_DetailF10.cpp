/*
 * Shows a commodity's web profile under a small header and keeps the widget as tall as the page it
 * holds. A load opens navigation and clears the started flag; its end leads either to the retry
 * row or to a script that asks the page for its height. That answer arrives later, sets the final
 * size, closes navigation and tells listeners the new height.
 */
#include "Quotation/Controller/Quotation_DetailF10.h"

#include "platform/ui/Button.h"
#include "platform/ui/WebPage.h"

#include <QPainter>
#include <QResizeEvent>

namespace qorv {

// The retry button is a child of the page's widget, so it lies over the page and moves with it.
// page_ must stay declared before retry_, whose initializer uses it.
Quotation_DetailF10View::Quotation_DetailF10View(QWidget* parent)
    : QWidget(parent), tab_(new Button(QStringLiteral("F10(简况)"), this)), page_(WebPage::create(this)),
      retry_(new Button(QStringLiteral("加载失败,请点击重试!"), page_->widget()))
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    tab_->setTitleColor(Qt::black);
    connect(tab_, &Button::clicked, this, [this] {
        // Before the first load there is no address, and the tab does nothing.
        if (!url_.isEmpty()) load(url_);
    });
    // The flag is read at each navigation request, so changing it later takes effect without
    // setting the policy again.
    page_->setNavigationPolicy([this](const QUrl&) { return webShouldRequest_; });
    connect(page_, &WebPage::loadStarted, this, [this] { started_ = true; });
    connect(page_, &WebPage::loadFinished, this, &Quotation_DetailF10View::finished);
    retry_->setTitleColor(Qt::black);
    retry_->hide();
    connect(retry_, &Button::clicked, this, [this] {
        retry_->hide();
        load(url_);
    });
}

QUrl Quotation_DetailF10View::address(const QString& fsUrl, const QString& marketID, const QString& commodityID)
{
    const auto segment = [](const QString& id) { return QString::fromLatin1(QUrl::toPercentEncoding(id)); };
    // No slash is added after fsUrl, so it has to end with one. An ID such as "a/b" goes in as
    // "a%2Fb" and stays one segment.
    return QUrl(fsUrl + QStringLiteral("commodity/F10/") + segment(marketID) + QLatin1Char('/') + segment(commodityID) +
                    QStringLiteral("/detail.html"),
                QUrl::StrictMode);
}

void Quotation_DetailF10View::load(const QUrl& url)
{
    url_ = url;
    // Both flags are set before the page loads, since its navigation check and start signal depend
    // on them.
    webShouldRequest_ = true;
    started_ = false;
    page_->load(url, kTimeoutMs, true);
}

void Quotation_DetailF10View::setMinimumWebHeight(int height)
{
    minimumHeight_ = height;
    // Only ever raises the row: at 300, a minimum of 420 gives 420 and a widget of 450, while 200
    // is just stored. With the retry row on show the new minimum waits for the next finished load.
    if (webHeight_ < height && !retry_->isVisible()) {
        webHeight_ = height;
        resize(width(), kHeaderHeight + webHeight_);
    }
}

Quotation_DetailF10View::~Quotation_DetailF10View()
{
    alive_.reset();
}

void Quotation_DetailF10View::finished(bool ok)
{
    if (!ok) {
        // A load refused or failed before it started keeps the row as it was.
        if (!started_) return;
        webHeight_ = kFailedHeight;
        // The button needs its final size first, as the centring below uses its width and height.
        retry_->adjustSize();
        retry_->move((page_->widget()->width() - retry_->width()) / 2, 20 - retry_->height() / 2);
        retry_->show();
        resize(width(), kHeaderHeight + webHeight_);
        emit webHeightChanged(webHeight_);
        return;
    }
    QPointer<Quotation_DetailF10View> self(this);
    const std::weak_ptr<bool> alive = alive_;
    page_->runJavaScript(QStringLiteral("document.body.offsetHeight"), [self, alive](const QVariant& value) {
        if (!self || alive.expired()) return;
        // An answer that is no number converts to 0, so the minimum height stands. A body of 1200
        // over a minimum of 400 gives a widget of 1230.
        self->webHeight_ = std::max(value.toInt(), self->minimumHeight_); // not a reply figure: page height
        self->webShouldRequest_ = false;
        // Resized before the signal, so listeners already find the new size.
        self->resize(self->width(), kHeaderHeight + self->webHeight_);
        emit self->webHeightChanged(self->webHeight_);
    });
}

void Quotation_DetailF10View::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    tab_->setGeometry(0, 0, 90, kHeaderHeight);
    // A widget shorter than the header gives the page height 0 instead of a negative one.
    page_->widget()->setGeometry(0, kHeaderHeight, width(), std::max(0, height() - kHeaderHeight));
}

void Quotation_DetailF10View::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(Qt::gray, 0.3));
    p.drawRect(QRectF(0, 0, width(), kHeaderHeight));
}

} // namespace qorv
