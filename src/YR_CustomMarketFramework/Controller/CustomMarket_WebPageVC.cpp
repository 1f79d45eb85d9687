#include "YR_CustomMarketFramework/Controller/CustomMarket_WebPageVC.h"

#include "platform/ui/WebPage.h"

namespace qorv {

CustomMarket_WebPageVC::CustomMarket_WebPageVC(QWidget* parent) : CustomMarket_BaseViewController(parent), contentView_(new QWidget(this)) {}

bool CustomMarket_WebPageVC::isWebAddress(const QUrl& url)
{
    return WebPage::isWebAddress(url);
}

void CustomMarket_WebPageVC::viewDidLoad()
{
    CustomMarket_BaseViewController::viewDidLoad();
    webView_ = WebPage::create(contentView_);
    // Links followed inside the page obey the same rule as the first address.
    webView_->setNavigationPolicy([](const QUrl& url) { return isWebAddress(url); });
    connect(webView_, &WebPage::loadStarted, this, [this] { webViewDidStart(); });
    connect(webView_, &WebPage::loadFinished, this, [this](bool ok) {
        if (ok) webViewDidFinish();
        else webViewDidFail();
    });
    contentView_->setGeometry(contentRect());
    if (webView_->widget()) webView_->widget()->setGeometry(contentView_->rect());
}

bool CustomMarket_WebPageVC::loadAddress(const QString& address)
{
    const QUrl url(address.trimmed());
    if (!webView_ || !isWebAddress(url)) return false;
    webView_->load(url, kTimeoutMs, true);
    return true;
}

void CustomMarket_WebPageVC::resizeEvent(QResizeEvent* event)
{
    CustomMarket_BaseViewController::resizeEvent(event);
    contentView_->setGeometry(contentRect());
    if (webView_ && webView_->widget()) webView_->widget()->setGeometry(contentView_->rect());
}

} // namespace qorv
