/*
 * Loads a notice's address into the web page and offers sharing from the navigation bar. The
 * address and the notice are set before the view loads, since the setters just store them. The
 * share button opens a sheet that is built on first use, and the sheet reports the chosen type
 * back through the delegate method. That method checks that the application is installed, then
 * shares title, text and address, or shows an alert.
 */
#include "YR_CustomMarketFramework/Controller/News/CustomMarket_NoticeDetilVC.h"

#include "HttpTrade/RemoteImageLoader.h"
#include "YR_CustomMarketFramework/Controller/News/Framework_MemberShareVC.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountSupport.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "platform/Format.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/SocialServices.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/WebPage.h"

#include <QBuffer>
#include <iterator>

namespace qorv {

namespace {
const QString kDefaultPicture = QStringLiteral("defaut_economic.png");

// One share destination: the service, and the text key for the alert when its application is
// missing. The share type is the index into the table, so the entries must stay in the sheet's
// order.
struct Target {
    SocialServices::Service service;
    const char* missingKey;
};
// By share type; Weibo's "not installed" text is ours.
const Target kTargets[] = {{SocialServices::Service::WeChat, "NOWEIXIN"},
                           {SocialServices::Service::WeChat, "NOWEIXIN"},
                           {SocialServices::Service::Weibo, "NOWEIBO"},
                           {SocialServices::Service::QQ, "NOQQ"},
                           {SocialServices::Service::QQ, "NOQQ"}};
} // namespace

CustomMarket_NoticeDetilVC::CustomMarket_NoticeDetilVC(QWidget* parent) : CustomMarket_WebPageVC(parent) {}

CustomMarket_NoticeDetilVC::~CustomMarket_NoticeDetilVC()
{
    // A sheet still shown goes while this page is whole: it points back to its presenter.
    delete shareController_.data();
}

void CustomMarket_NoticeDetilVC::viewDidLoad()
{
    CustomMarket_WebPageVC::viewDidLoad();
    setNavigationItemTitle(accountText(QStringLiteral("memberNews")));
    const auto& markets = CustomMarket_MemoryData::GetInstance()->allMarketInfoArray();
    marketVO_ = markets.isEmpty() ? nullptr : markets.first();
    auto* share = new BarButtonItem(accountText(QStringLiteral("shareTitle")), BarButtonItem::Style::Plain, this);
    connect(share, &BarButtonItem::triggered, this, &CustomMarket_NoticeDetilVC::navigationBar);
    navigationItem()->setRightBarButtonItem(share);
    // An address that is refused at once gets the same failure page as one that fails while
    // loading. With no address nothing is loaded and no failure is shown.
    if (!url_.isEmpty() && !loadAddress(url_)) webViewDidFail();
}

void CustomMarket_NoticeDetilVC::webViewDidFail()
{
    CustomMarket_WebPageVC::webViewDidFail();
    // Replaces the page content after the base class has handled the failure.
    if (webView()) webView()->loadHtml(failureText());
}

void CustomMarket_NoticeDetilVC::navigationBar()
{
    // The sheet is kept for the next tap. The pointer turns null if the sheet is deleted
    // elsewhere, and the next tap then builds a new one.
    if (!shareController_) {
        shareController_ = qobject_cast<Framework_MemberShareVC*>(
            Storyboard::instantiate(QStringLiteral("CustomMarket_NoticeStoryboard"), QStringLiteral("Framework_MemberShareVC")));
        if (!shareController_) return;
        shareController_->setShareDelegate(WeakDelegate<ShareSheetDelegate>(static_cast<ShareSheetDelegate*>(this), this));
    }
    shareController_->presentFrom(this);
}

QString CustomMarket_NoticeDetilVC::weiboText() const
{
    return format(QStringLiteral("%@,了解点击%@"), econmicObj_.noticeTitle, url_);
}

void CustomMarket_NoticeDetilVC::shareButtnClickWithType(int type)
{
    // The type indexes the table directly, so a number outside 0 to 4 is dropped before it is
    // used.
    if (type < 0 || type >= int(std::size(kTargets))) return;
    const Target& target = kTargets[type];
    if (!SocialServices::isInstalled(target.service)) {
        noAppAlertView(accountText(QLatin1String(target.missingKey)));
        return;
    }
    // Weibo's text carries the address inside it; the other services get the bare title, with the
    // address passed separately to each.
    const QString text = target.service == SocialServices::Service::Weibo ? weiboText() : econmicObj_.noticeTitle;
    SocialServices::share(target.service, econmicObj_.noticeTitle, text, url_);
}

QImage CustomMarket_NoticeDetilVC::setEconomicImageWithUrl(const QString& path) const
{
    // Read first because it serves two cases: a notice without a picture path, and a download that
    // yields no image.
    const QImage fallback = Bundle::main().image(kDefaultPicture).toImage();
    if (path.isEmpty()) return fallback;
    const QString address = (CustomMarket_MemoryData::GetInstance()->quilvari_detailURL + path).trimmed();
    // The notice list fetches this picture as the page opens; the page's share then finds
    // it kept. Through the one picture loader: a download already under way is joined, the
    // GUI thread never waits for one, and the cache writes "###图片下载失败" on a failure.
    const QImage image = RemoteImageLoader::shared().wait(address);
    return image.isNull() ? fallback : image;
}

QByteArray CustomMarket_NoticeDetilVC::getImageDataWithImage(const QImage& image)
{
    // A null image gives empty bytes. Otherwise the JPEG is written to memory at the highest
    // quality; the format has no transparency.
    if (image.isNull()) return QByteArray();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 100);
    return data;
}

void CustomMarket_NoticeDetilVC::noAppAlertView(const QString& message)
{
    auto* alert = new AlertController(accountText(QStringLiteral("promptInfo")), message);
    alert->addAction(accountText(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Cancel);
    AlertController::presentOnKeyWindow(alert, true);
}

} // namespace qorv
