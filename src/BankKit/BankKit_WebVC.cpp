/*
 * Fills the screen with a web view and checks and loads the bank's address once, when the view
 * loads.
 */
#include "BankKit/BankKit_WebVC.h"

#include "platform/ui/WebPage.h"

namespace qorv {

BankKit_WebVC::BankKit_WebVC(BankKitProfile profile, QWidget* parent)
    : BankKit_BaseVC(std::move(profile), parent), contentView_(new QWidget(this))
{
    contentView_->setObjectName(QStringLiteral("contentView"));
}

void BankKit_WebVC::viewDidLoad()
{
    BankKit_BaseVC::viewDidLoad();
    setLogoTitle(bankName);
    webView_ = WebPage::create(contentView_);
    QWidget* page = webView_->widget();
    page->setGeometry(contentView_->rect());
    page->show();
    connect(webView_, &WebPage::loadStarted, this, [this] { showActivityIndicatorView(); });
    connect(webView_, &WebPage::loadFinished, this, [this](bool) { hideActivityIndicatorView(); });
    const QUrl address(bankWebURL);
    // The web view and its signals are in place before this check, so a refused address still
    // gives a titled, empty page with loaded_ left false.
    if (!WebPage::isWebAddress(address)) return;
    loaded_ = true;
    webView_->load(address);
}

void BankKit_WebVC::resizeEvent(QResizeEvent* event)
{
    BankKit_BaseVC::resizeEvent(event);
    contentView_->setGeometry(rect());
    // A resize can arrive before viewDidLoad has made the web view.
    if (webView_) webView_->widget()->setGeometry(contentView_->rect());
}

} // namespace qorv
