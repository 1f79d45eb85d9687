/*
 * Shows one address in an embedded web page and decides which navigations may go ahead.
 * viewDidLoad creates the page, connects its policy and signals, and only then loads loadurl or
 * the retry text, so loadurl must be set by then. showingRetryText_ links the parts: showRetryText
 * raises it, decidePolicy lowers it for another address, and the load and title handlers read it
 * to leave the title alone.
 */
#include "YR_TradeManager/Controller/MainPage/TradeManager_MainPageWkWebVCViewController.h"

#include "YR_TradeManager/TradeManager_LogonAgainAlertTools.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/WebPage.h"

namespace qorv {

TradeManager_MainPageWkWebVCViewController::TradeManager_MainPageWkWebVCViewController(QWidget* parent)
    : TradeManagerBaseVC(parent)
{
}

QString TradeManager_MainPageWkWebVCViewController::retryText()
{
    return QStringLiteral("请您稍后刷新重试！");
}

QString TradeManager_MainPageWkWebVCViewController::sessionExpiredMessage()
{
    return QStringLiteral("您的账号已失效，请重新登录");
}

bool TradeManager_MainPageWkWebVCViewController::isSessionExpiredAddress(const QUrl& url)
{
    // Decoded first: a server may percent-encode the page's name, dot included.
    const QString decoded = QUrl::fromPercentEncoding(url.toEncoded());
    // A case-sensitive substring test over the whole address, query included; "nosession%2Eaction"
    // matches once decoded.
    return decoded.contains(QLatin1String("nosession.action")) || decoded.contains(QLatin1String("nosession.jsp"));
}

void TradeManager_MainPageWkWebVCViewController::viewDidLoad()
{
    TradeManagerBaseVC::viewDidLoad();
    wkWebView_ = WebPage::create(this);
    wkWebView_->setNavigationPolicy([this](const QUrl& url) { return decidePolicy(url); });
    connect(wkWebView_, &WebPage::loadStarted, this, [this] { showActivityIndicatorView(); });
    connect(wkWebView_, &WebPage::loadFinished, this, [this](bool ok) {
        hideActivityIndicatorView();
        // The retry text finishes loading here too. Without this return its failure would load it
        // again, and its success would replace the title.
        if (showingRetryText_) return;
        if (!ok) {
            showRetryText();
            return;
        }
        // The test is for null, not empty: a marketName set to "" counts as a fixed, blank title.
        setNavigationItemTitle(marketName.isNull() ? wkWebView_->title() : marketName);
    });
    connect(wkWebView_, &WebPage::titleChanged, this, [this](const QString& title) {
        // Follows title changes made after loading; during a load the title waits for the finish
        // handler above.
        if (marketName.isNull() && !showingRetryText_ && !wkWebView_->isLoading()) setNavigationItemTitle(title);
    });
    if (wkWebView_->widget()) wkWebView_->widget()->setGeometry(rect());

    closeBtn_ = new Button(QStringLiteral("关闭"));
    closeBtn_->setTitleColor(Qt::white);
    closeBtn_->setGeometry(60, 6, 50, 30);
    connect(closeBtn_, &Button::clicked, this, &TradeManager_MainPageWkWebVCViewController::closeBtnClick);
    auto* close = BarButtonItem::custom(closeBtn_, navigationItem());
    close->setTakesBackKey(true);   // the page's own keys never leave it: the back keys close it
    navigationItem()->setLeftBarButtonItem(close);

    const QUrl url(loadurl.trimmed());
    if (WebPage::isWebAddress(url))
        wkWebView_->load(url);
    else
        showRetryText();
}

bool TradeManager_MainPageWkWebVCViewController::decidePolicy(const QUrl& url)
{
    // The retry text itself, which the engine shows under a data address.
    if (showingRetryText_ && url.scheme() == QLatin1String("data")) return true;
    // Comes before the flag is lowered, so a retry text on show stays marked as such when this
    // navigation is cancelled.
    if (isSessionExpiredAddress(url)) {
        const auto current = TradeManager_MemoryData::getInstance()->currentTraderInfo();
        TradeManager_LogonAgainAlertTools::showLogonAgainAlertControl(sessionExpiredMessage(),
                                                                      current ? current->traderID : QString());
        return false;
    }
    // Lowered even if the next line refuses the address; a page that does load gets its title and
    // failure handling back.
    showingRetryText_ = false;
    return WebPage::isWebAddress(url);
}

void TradeManager_MainPageWkWebVCViewController::showRetryText()
{
    // Must precede loadHtml: decidePolicy lets a data address through only while this is set.
    showingRetryText_ = true;
    wkWebView_->loadHtml(retryText());
}

void TradeManager_MainPageWkWebVCViewController::closeBtnClick()
{
    if (navigationController()) navigationController()->popViewController(true);
}

void TradeManager_MainPageWkWebVCViewController::viewWillDisappear(bool animated)
{
    TradeManagerBaseVC::viewWillDisappear(animated);
    navigationItem()->setLeftBarButtonItem(nullptr);
    // A raw pointer does not notice the button's deletion, so it is cleared along with the bar
    // item.
    closeBtn_ = nullptr;
}

void TradeManager_MainPageWkWebVCViewController::resizeEvent(QResizeEvent* event)
{
    TradeManagerBaseVC::resizeEvent(event);
    // A resize can arrive before viewDidLoad has created the page, and the page may have no
    // widget.
    if (wkWebView_ && wkWebView_->widget()) wkWebView_->widget()->setGeometry(rect());
}

} // namespace qorv
