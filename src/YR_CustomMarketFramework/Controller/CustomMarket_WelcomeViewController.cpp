#include "YR_CustomMarketFramework/Controller/CustomMarket_WelcomeViewController.h"

#include "HttpTrade/NetWorkFile.h"
#include "HttpTrade/QorvLog.h"
#include "Quotation/QuotationCommunicate.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_ConfigurationFetch.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryDataCacheTools.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_NSUserDefaultsTools.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_StartRecords.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_SystemTools.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_WelcomeAD.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/AppLifecycle.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NetworkMonitor.h"
#include "platform/ui/Storyboard.h"

#include <QJsonDocument>
#include <QMouseEvent>
#include <QTimer>

namespace qorv {

namespace {
QString mainText(const QString& key)
{
    return Bundle::main().localizedString(key);
}
} // namespace

CustomMarket_WelcomeViewController::Timing& CustomMarket_WelcomeViewController::timing()
{
    static Timing t;
    return t;
}

CustomMarket_WelcomeViewController::CustomMarket_WelcomeViewController(QWidget* parent)
    : CustomMarket_BaseViewController(parent), nameLabel_(new Label(CustomMarket_BundleInfo::displayName(), this)),
      imageView_(new ImageView(this)), cancelButton_(new Button(this))
{
    setBackgroundColor(QColor(231, 47, 46));
    QFont font = nameLabel_->labelFont();
    font.setPixelSize(30);
    font.setBold(true);
    nameLabel_->setLabelFont(font);
    nameLabel_->setTextColor(Qt::white);
    nameLabel_->setAlignment(Qt::AlignHCenter);
    imageView_->setContentMode(ImageView::ContentMode::AspectFill);
    cancelButton_->setTitle(Bundle(QStringLiteral("YR_CustomMarketFrameworkBundle")).localizedString(QStringLiteral("skipButtonTitle")));
    cancelButton_->setTitleColor(Qt::white);
    cancelButton_->setBackgroundColor(QColor(0, 0, 0, 110));
    cancelButton_->hide();
    connect(cancelButton_, &Button::clicked, this, &CustomMarket_WelcomeViewController::cancelButtonClicked);
}

CustomMarket_WelcomeViewController::~CustomMarket_WelcomeViewController() = default;

int CustomMarket_WelcomeViewController::supportedInterfaceOrientations() const
{
    return QuotationCommunicate::quotationInCommodityDetailVC() ? (Portrait | LandscapeLeft | LandscapeRight) : Portrait;
}

void CustomMarket_WelcomeViewController::resizeEvent(QResizeEvent* event)
{
    CustomMarket_BaseViewController::resizeEvent(event);
    nameLabel_->setGeometry(0, height() / 2 - 60, width(), 50);
    imageView_->setGeometry(rect());
    cancelButton_->setGeometry(width() - 76, 40, 60, 28);
}

void CustomMarket_WelcomeViewController::viewDidLoad()
{
    CustomMarket_BaseViewController::viewDidLoad();
    // The monitor reports on the GUI thread, once per change, and once when started.
    NetworkMonitor& monitor = NetworkMonitor::instance();
    connect(&monitor, &NetworkMonitor::cellularAccessChanged, this, [this] { networkChanged(); });
    MainQueue::post(this, [this] { networkChanged(); });
}

void CustomMarket_WelcomeViewController::networkChanged()
{
    if (NetworkMonitor::instance().cellularAccess() == NetworkMonitor::CellularAccess::Restricted) return;
    isNetWork_ = true;
    queryMarketInfo();
}

void CustomMarket_WelcomeViewController::queryMarketInfo()
{
    CustomMarket_ConfigurationFetch::fetchTextAsync(CustomMarket_ConfigurationFetch::configurationURL(), timing().fetchTimeoutMs,
                                                    this, [this](const QString& text) { configurationArrived(text); });
}

namespace {
// The document is logged at every start; its head is enough to tell which one came.
QString loggedDocument(const QString& text)
{
    constexpr qsizetype kLoggedChars = 4096;
    if (text.size() <= kLoggedChars) return text;
    return text.left(kLoggedChars) + QStringLiteral("\n... (%1 characters in all)").arg(text.size());
}
} // namespace

void CustomMarket_WelcomeViewController::configurationArrived(const QString& text)
{
    if (text.isNull()) {
        MainQueue::after(timing().noNetworkTipDelayMs, this, [this] { noNetWorkTip(); });
        return;
    }
    const QJsonDocument json = QJsonDocument::fromJson(text.toUtf8());
    if (!json.isObject()) {
        // Nothing usable arrived: say so rather than wait for a report that may never come.
        QORV_LOG_ERROR("configuration document is not a JSON object");
        MainQueue::after(timing().noNetworkTipDelayMs, this, [this] { noNetWorkTip(); });
        return;
    }
    QORV_LOG_INFO("%@", loggedDocument(QString::fromUtf8(json.toJson(QJsonDocument::Indented))));
    auto document = CustomMarket_MarketJsonResp::fromJsonObject(json.object());
    PlatformServerURL::set(document->result ? document->result->tradeURL : QString());
    auto memory = CustomMarket_MemoryData::GetInstance();
    memory->custResponse = document;
    didReceiveResponseVO(document);
}

void CustomMarket_WelcomeViewController::noNetWorkTip()
{
    auto* alert = new AlertController(QStringLiteral("提示信息"), QStringLiteral("请检查您的网络状态"));
    QPointer<CustomMarket_WelcomeViewController> self(this);
    alert->addAction(QStringLiteral("确定"), AlertAction::Style::Default, [self](AlertAction*) {
        CustomMarket_SystemTools::exitApplicationWithAnimation(self ? static_cast<QWidget*>(self) : nullptr,
                                                               QStringLiteral("the welcome screen found no network"));
    });
    presentViewController(alert, true);
}

void CustomMarket_WelcomeViewController::didReceiveResponseVO(const std::shared_ptr<CustomMarket_MarketJsonResp>& document)
{
    if (!document) return;
    if (document->result && document->result->retCode() < 0) {
        CustomMarket_SystemTools::processErrorResponse(document.get(), document->result->retCode(), document->result->retMessage);
        return;
    }
    setVersionInfo(*document);
    setAddressUrl(*document);
    setCustomMarketInfo(*document);
    setAboutUSInfo(*document);
    setTradeManagerInfo(*document);
    setQuotationInfo(*document);
    emit configured();
    versionJudgement();
}

void CustomMarket_WelcomeViewController::didFailWithError(const QorvError& error)
{
    const QString text = HttpTrade::errorTextForCode(error.code);
    auto* alert = new AlertController(mainText(QStringLiteral("promptInfo")), text);
    QPointer<CustomMarket_WelcomeViewController> self(this);
    alert->addAction(mainText(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Cancel, [self, text](AlertAction*) {
        CustomMarket_SystemTools::exitApplicationWithAnimation(
            self ? static_cast<QWidget*>(self) : nullptr,
            QStringLiteral("the welcome screen could not load its configuration: %1").arg(text));
    });
    AlertController::presentOnKeyWindow(alert, true);
    QORV_LOG_ERROR("%@ occur error=%@", QStringLiteral("CustomMarket_WelcomeViewController"), text);
}

void CustomMarket_WelcomeViewController::setVersionInfo(const CustomMarket_MarketJsonResp& d)
{
    auto version = std::make_shared<CustomMarket_VersionInfoVO>();
    version->currentVersionNum = CustomMarket_BundleInfo::buildNumber();
    version->productName = CustomMarket_BundleInfo::executableName();
    if (d.iOSupLoad) {
        version->lastVersionNum = d.iOSupLoad->lastVersionCode;
        version->forcedUpdate = d.iOSupLoad->ingoreUpdate;   // the "IDFORCE" rule
        tradeURL_ = d.iOSupLoad->forcedUpdate;               // the "UPURL" address
    } else {
        tradeURL_.clear();
    }
    CustomMarket_MemoryData::GetInstance()->versionInfo = version;
}

void CustomMarket_WelcomeViewController::versionJudgement()
{
    auto version = CustomMarket_MemoryData::GetInstance()->versionInfo;
    const auto decision = version ? version->judge() : CustomMarket_VersionInfoVO::Decision::GoOn;
    if (decision == CustomMarket_VersionInfoVO::Decision::GoOn) {
        goOn();
        return;
    }
    const bool forced = decision == CustomMarket_VersionInfoVO::Decision::ForcedPrompt;
    MainQueue::after(timing().promptDelayMs, this, [this, forced] { presentUpdatePrompt(forced); });
}

void CustomMarket_WelcomeViewController::goOn()
{
    queryWelcomePage();
    changeToWelcomeADImage();
}

void CustomMarket_WelcomeViewController::updateAndExit(bool forced)
{
    if (AppLifecycle::openWebAddress(tradeURL_)) {
        CustomMarket_SystemTools::exitApplicationWithAnimation(this,
                                                               QStringLiteral("the update page opened: %1").arg(tradeURL_));
        return;
    }
    // The download page did not open (no address, not a web address, no browser): ending
    // now would leave the trader without the update and without a word. The trader is
    // told; a forced update still ends once read, an optional one lets the start go on.
    QPointer<CustomMarket_WelcomeViewController> self(this);
    auto* alert = new AlertController(mainText(QStringLiteral("promptInfo")), mainText(QStringLiteral("updateAddressNotOpened")));
    alert->addAction(mainText(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default, [self, forced](AlertAction*) {
        if (forced)
            CustomMarket_SystemTools::exitApplicationWithAnimation(
                self ? static_cast<QWidget*>(self) : nullptr, QStringLiteral("a required update whose page could not be opened"));
        else if (self) self->goOn();
    });
    AlertController::presentOnKeyWindow(alert, true);
}

void CustomMarket_WelcomeViewController::presentUpdatePrompt(bool forced)
{
    QPointer<CustomMarket_WelcomeViewController> self(this);
    auto* alert = new AlertController(mainText(QStringLiteral("promptInfo")),
                                      mainText(forced ? QStringLiteral("haveMastUpdateNewVersion") : QStringLiteral("haveNewVersion")));
    if (forced) {
        alert->addAction(mainText(QStringLiteral("closeButtonTitile")), AlertAction::Style::Default, [self](AlertAction*) {
            CustomMarket_SystemTools::exitApplicationWithAnimation(self ? static_cast<QWidget*>(self) : nullptr,
                                                                   QStringLiteral("the trader closed a required update's notice"));
        });
    } else {
        alert->addAction(mainText(QStringLiteral("nextCheckButtonTitile")), AlertAction::Style::Cancel, [self](AlertAction*) {
            if (auto version = CustomMarket_MemoryData::GetInstance()->versionInfo) version->ingoreUpdate = true;
            if (self) self->goOn();
        });
    }
    alert->addAction(mainText(QStringLiteral("updateButtonTitle")), AlertAction::Style::Default, [self, forced](AlertAction*) {
        if (self) self->updateAndExit(forced);
    });
    AlertController::presentOnKeyWindow(alert, true);
}

void CustomMarket_WelcomeViewController::setAddressUrl(const CustomMarket_MarketJsonResp& d)
{
    auto memory = CustomMarket_MemoryData::GetInstance();
    const auto* r = d.result.get();
    memory->quilvr_fileServer = r ? r->fileSever : QString();
    memory->quilvr_news_notice_tradewebServer = r ? r->newsSever : QString();
    const QString news = memory->quilvr_news_notice_tradewebServer;
    memory->quilvr_news_notice_communicate = std::make_shared<HTTPCommunicate>(news.isNull() ? QStringLiteral("") : news);
    memory->quilvr_news_notice_httpTrade = std::make_shared<HttpTrade>(memory->quilvr_news_notice_communicate);
    memory->quilvr_detailURL = r ? r->newsdetailUrl : QString();
}

void CustomMarket_WelcomeViewController::setCustomMarketInfo(const CustomMarket_MarketJsonResp& d)
{
    auto memory = CustomMarket_MemoryData::GetInstance();
    auto markets = CustomMarket_MemoryDataCacheTools::getShareAllMarket();
    const auto* r = d.result.get();
    if (r && !r->marketID.isEmpty()) {
        auto market = std::make_shared<CustomMarket_MarketInfoVO>();
        market->marketID = r->marketID;
        market->marketName = r->marketName;
        market->status = r->status;
        market->sort = r->sort;
        market->logo = r->logo;
        market->isShow = r->isShow;
        market->addURL = r->addURL;
        market->hqi = r->hqi;
        market->hqi_m6 = r->hqi_m6;
        market->isM6 = r->isM6;
        markets.clear();
        markets.append(market);
        CustomMarket_MemoryDataCacheTools::setShareAllMarket(markets);
    }
    memory->setAllMarketInfoArray(markets);
}

void CustomMarket_WelcomeViewController::setAboutUSInfo(const CustomMarket_MarketJsonResp& d)
{
    auto about = std::make_shared<CustomMarket_AboutUSInfoVO>();
    if (const auto* r = d.result.get()) {
        about->website = r->website;
        about->copyright = r->copyright;
        about->custphone = r->custphone;
        about->mail = r->mail;
        about->publishdate = r->publishdate;
    }
    CustomMarket_MemoryData::GetInstance()->aboutUsInfoVO = about;
}

void CustomMarket_WelcomeViewController::setTradeManagerInfo(const CustomMarket_MarketJsonResp& d)
{
    auto memory = CustomMarket_MemoryData::GetInstance();
    if (memory->tradeManagerCommunicate) return;
    TradeManagerStartVO start = CustomMarket_StartRecords::tradeManagerStartVO(
        d, memory->allMarketInfoArray(), PlatformServerURL::get(), memory->fileServer, memory->quilvr_fileServer);
    // Trader files are kept per platform user: trade management starts on the files of
    // whoever is logged on (nobody's, when nobody is).
    if (memory->logonUserInfo) start.userName = memory->logonUserInfo->userID;
    memory->tradeManagerCommunicate = TradeManagerCommunicate::TradeManagerCommunicateInitWithTradeManagerStartVO(
        start, memory->frameWorkCommunicateProtocol());
}

void CustomMarket_WelcomeViewController::setQuotationInfo(const CustomMarket_MarketJsonResp& d)
{
    auto memory = CustomMarket_MemoryData::GetInstance();
    if (memory->quotationCommunicate) return;
    auto start = CustomMarket_StartRecords::quotationStartVO(d, memory->allMarketInfoArray(), memory->quilvr_fileServer);
    if (!start) return;
    // Quotation keeps own commodities and display settings per user: it starts on those of
    // whoever is logged on, as trade management does.
    if (memory->logonUserInfo) start->userID = memory->logonUserInfo->userID;
    memory->quotationCommunicate = QuotationCommunicate::QuotationCommunicateInitByQuotationStartVO(
        &*start, memory->frameWorkCommunicateProtocol());
}

void CustomMarket_WelcomeViewController::changeToWelcomeADImage()
{
    welcomeADDic_.clear();
    const auto entries = CustomMarket_MemoryData::GetInstance()->welcomeADArray;
    const WelcomeADChoice choice = CustomMarket_WelcomeAD::choose(
        entries, CustomMarket_NSUserDefaultsTools::getCurrentWelcomeADIndex(),
        [](const QString& url) { return !NetWorkFile::getLocalImageWithURL(url, QStringLiteral("ADImages")).isNull(); });
    if (choice.index < 0 || !choice.hasImage) {
        if (choice.index >= 0) {
            welcomeADDic_ = entries.at(choice.index);
            CustomMarket_NSUserDefaultsTools::setCurrentWelcomeADIndex(QString::number(choice.index));
        }
        MainQueue::post(this, [this] { loadDidAppearView(); });
        return;
    }
    welcomeADDic_ = entries.at(choice.index);
    CustomMarket_NSUserDefaultsTools::setCurrentWelcomeADIndex(QString::number(choice.index));
    const QImage image = NetWorkFile::getLocalImageWithURL(welcomeADDic_.value(QStringLiteral("imgurl")).toString(),
                                                           QStringLiteral("ADImages"));
    MainQueue::post(this, [this, image] {
        cancelButton_->show();
        cancelButton_->raise();
        imageView_->setImage(QPixmap::fromImage(image));
    });
    scheduledADSeconds_ = CustomMarket_WelcomeAD::showSeconds(welcomeADDic_.value(QStringLiteral("time")));
    if (!adTimer_) {
        adTimer_ = new QTimer(this);
        adTimer_->setSingleShot(true);
        connect(adTimer_, &QTimer::timeout, this, &CustomMarket_WelcomeViewController::loadDidAppearView);
    }
    adTimer_->start(scheduledADSeconds_ * timing().adSecondMs);
    adTappable_ = true;
}

void CustomMarket_WelcomeViewController::mouseReleaseEvent(QMouseEvent* event)
{
    if (adTappable_ && imageView_ && imageView_->geometry().contains(event->position().toPoint())) goApp();
    CustomMarket_BaseViewController::mouseReleaseEvent(event);
}

void CustomMarket_WelcomeViewController::goApp()
{
    switch (CustomMarket_WelcomeAD::tapAction(welcomeADDic_)) {
    case CustomMarket_WelcomeAD::TapAction::OpenInApp:
        CustomMarket_MemoryData::GetInstance()->advertisementClickIdentifer = welcomeADDic_.value(QStringLiteral("ijurl")).toString();
        if (adTimer_) adTimer_->stop();
        MainQueue::post(this, [this] { loadDidAppearView(); });
        return;
    case CustomMarket_WelcomeAD::TapAction::OpenInBrowser:
        AppLifecycle::openWebAddress(welcomeADDic_.value(QStringLiteral("ijurl")).toString());
        return;
    case CustomMarket_WelcomeAD::TapAction::None:
        return;
    }
}

void CustomMarket_WelcomeViewController::cancelButtonClicked()
{
    if (adTimer_) adTimer_->stop();
    MainQueue::post(this, [this] { loadDidAppearView(); });
}

void CustomMarket_WelcomeViewController::loadDidAppearView()
{
    goMainPage();
}

void CustomMarket_WelcomeViewController::goMainPage()
{
    // A skip and the timer may both have queued the switch; the window changes once.
    if (leaving_) return;
    leaving_ = true;
    if (adTimer_) adTimer_->stop();
    MainWindow* window = MainWindow::keyWindow();
    ViewController* main = Storyboard::instantiateInitial(QStringLiteral("CustomMarket_MainPageStoryboard"));
    if (window && main) window->setRootViewController(main);
}

void CustomMarket_WelcomeViewController::goIntroducePage()
{
    MainWindow* window = MainWindow::keyWindow();
    ViewController* intro = Storyboard::instantiate(QStringLiteral("CustomMarket_WelcomeStoryboard"),
                                                    QStringLiteral("CustomMarket_IntroducePageVC"));
    if (window && intro) window->setRootViewController(intro);
}

} // namespace qorv
