/*
 * Shows one remote page under a title label, with a close button when it was presented.
 * viewDidLoad starts loadLink; the start, finish and fail hooks then drive the activity indicator,
 * the title and the failure view, whose retry block leads back to loadLink. The link and the
 * presented flag are read when the view loads, so both have to be set before that.
 */
#include "YR_CustomMarketFramework/Controller/Framework_MainPageRemoteNotificationVC.h"

#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "YR_CustomMarketFramework/View/LoadFailView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/WebPage.h"

namespace qorv {

Framework_MainPageRemoteNotificationVC::Framework_MainPageRemoteNotificationVC(QWidget* parent)
    : CustomMarket_WebPageVC(parent), titleLabel_(new Label(this)), closeButton_(new Button(QStringLiteral("关闭"), this))
{
    setBackgroundColor(Qt::white);
    titleLabel_->setAlignment(Qt::AlignHCenter);
    closeButton_->setTitleColor(QColor(70, 145, 238));
    connect(closeButton_, &Button::clicked, this, &Framework_MainPageRemoteNotificationVC::closeButtonClicked);
}

QString Framework_MainPageRemoteNotificationVC::addressFor(const QString& link)
{
    if (isWebAddress(QUrl(link.trimmed()))) return link.trimmed();
    // Server address and link are joined as they stand, with no slash put between them, so one of
    // the two has to bring it.
    return (CustomMarket_MemoryData::GetInstance()->quilvr_detailURL + link).trimmed();
}

void Framework_MainPageRemoteNotificationVC::viewDidLoad()
{
    CustomMarket_WebPageVC::viewDidLoad();
    closeButton_->setVisible(presented_);
    closeButton_->raise();
    loadLink();
}

void Framework_MainPageRemoteNotificationVC::loadLink()
{
    if (url_.isEmpty()) return;
    // An address that loadAddress turns down goes to the same hook as a page that failed, so the
    // user gets the failure view and its retry either way.
    if (!loadAddress(addressFor(url_))) webViewDidFail();
}

void Framework_MainPageRemoteNotificationVC::resizeEvent(QResizeEvent* event)
{
    CustomMarket_WebPageVC::resizeEvent(event);
    titleLabel_->setGeometry(60, 20, width() - 120, 40);
    closeButton_->setGeometry(width() - 60, 20, 50, 40);
    if (failView_) failView_->setGeometry(contentRect());
}

void Framework_MainPageRemoteNotificationVC::webViewDidStart()
{
    showActivityIndicatorView();
    // deleteLater rather than delete: a retry can lead here from the failure view's own block, and
    // deleting the view at once would destroy the code still running.
    if (failView_) failView_->deleteLater();
    failView_ = nullptr;
}

void Framework_MainPageRemoteNotificationVC::webViewDidFinish()
{
    hideActivityIndicatorView();
    // The script's result arrives later through a callback, when the screen and its label may be
    // gone.
    QPointer<Label> label(titleLabel_);
    if (webView()) webView()->runJavaScript(QStringLiteral("document.title"), [label](const QVariant& title) {
        if (label) label->setText(title.toString());
    });
}

void Framework_MainPageRemoteNotificationVC::webViewDidFail()
{
    hideActivityIndicatorView();
    if (failView_) failView_->deleteLater();
    failView_ = new LoadFailView(this);
    failView_->setGeometry(contentRect());
    QPointer<Framework_MainPageRemoteNotificationVC> self(this);
    failView_->block = [self] {
        if (self) self->loadLink();
    };
    failView_->show();
    failView_->raise();
    closeButton_->raise();
}

void Framework_MainPageRemoteNotificationVC::closeButtonClicked()
{
    dismissViewController(true);
}

} // namespace qorv
