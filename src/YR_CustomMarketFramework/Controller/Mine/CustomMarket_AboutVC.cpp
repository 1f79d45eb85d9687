#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_AboutVC.h"

#include "YR_CustomMarketFramework/Util/CustomMarket_AccountSupport.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "platform/Format.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/AppLifecycle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/View.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace qorv {

namespace {
const QColor kFrameColour(156, 134, 84);
constexpr int kRowHeight = 44;

void frame(QWidget* view)
{
    Layer::of(view)->setBorderWidth(1);
    Layer::of(view)->setBorderColor(kFrameColour);
    Layer::of(view)->setCornerRadius(4);
}

std::shared_ptr<CustomMarket_AboutUSInfoVO> about()
{
    return CustomMarket_MemoryData::GetInstance()->aboutUsInfoVO;
}

QUrl schemeLink(const char* scheme, const QString& value, const QByteArray& keep)
{
    if (value.isEmpty()) return QUrl();
    return QUrl::fromEncoded(QByteArray(scheme) + QUrl::toPercentEncoding(value, keep), QUrl::StrictMode);
}
} // namespace

QUrl CustomMarket_AboutVC::websiteLink(const QString& website)
{
    return AppLifecycle::webLink(website);
}

QUrl CustomMarket_AboutVC::mailLink(const QString& mail)
{
    return schemeLink("mailto:", mail, "@");
}

QUrl CustomMarket_AboutVC::phoneLink(const QString& phone)
{
    return schemeLink("tel:", phone, "+");
}

CustomMarket_AboutVC::CustomMarket_AboutVC(QWidget* parent)
    : CustomMarket_BaseViewController(parent), appNameLabel_(new Label(this)), appVersionLabel_(new Label(this)),
      copyrightLabel_(new Label(this))
{
    setBackgroundColor(Qt::white);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 30, 20, 20);
    layout->setSpacing(10);
    layout->setAlignment(Qt::AlignTop);
    QFont big;
    big.setPixelSize(20);
    appNameLabel_->setLabelFont(big);
    for (Label* l : {appNameLabel_, appVersionLabel_}) {
        l->setAlignment(Qt::AlignHCenter);
        layout->addWidget(l);
    }
    layout->addSpacing(20);
    website_ = addRow(QStringLiteral("aboutWebsite"));
    phone_ = addRow(QStringLiteral("aboutCustomerService"));
    mail_ = addRow(QStringLiteral("aboutMail"));
    ad_ = addRow(QStringLiteral("aboutAdvertising"));
    for (const Row& r : {website_, phone_, mail_, ad_}) layout->addWidget(r.view);
    firmWebsiteView_ = website_.view;
    customerServiceNumberView_ = phone_.view;
    firmEMailView_ = mail_.view;
    adCommercialView_ = ad_.view;
    officialWebsiteBtn_ = website_.button;
    callPhoneBtn_ = phone_.button;
    mailBtn_ = mail_.button;
    adPhoneBtn_ = ad_.button;
    protocolBtn_ = new Button(accountText(QStringLiteral("aboutProtocol")), this);
    protocolBtn_->setTitleColor(QColor(70, 145, 238));
    layout->addWidget(protocolBtn_);
    layout->addStretch(1);
    copyrightLabel_->setAlignment(Qt::AlignHCenter);
    copyrightLabel_->setTextColor(Qt::gray);
    layout->addWidget(copyrightLabel_);

    connect(officialWebsiteBtn_, &Button::clicked, this, &CustomMarket_AboutVC::officialWebsiteClick);
    connect(callPhoneBtn_, &Button::clicked, this, &CustomMarket_AboutVC::callPhoneClick);
    connect(mailBtn_, &Button::clicked, this, &CustomMarket_AboutVC::mailButtonClick);
    connect(adPhoneBtn_, &Button::clicked, this, &CustomMarket_AboutVC::callADPhoneClick);
    connect(protocolBtn_, &Button::clicked, this, &CustomMarket_AboutVC::protocolClick);
}

CustomMarket_AboutVC::Row CustomMarket_AboutVC::addRow(const QString& captionKey)
{
    Row row{new QWidget(this), nullptr, nullptr};
    row.view->setFixedHeight(kRowHeight);
    auto* line = new QHBoxLayout(row.view);
    line->setContentsMargins(12, 0, 12, 0);
    row.caption = new Label(accountText(captionKey), row.view);
    row.button = new Button(row.view);
    row.button->setBackgroundColor(Qt::transparent);
    row.button->setTitle(QString());
    row.button->setTitleColor(QColor(70, 145, 238));
    line->addWidget(row.caption);
    line->addWidget(row.button, 1);
    return row;
}

void CustomMarket_AboutVC::viewDidLoad()
{
    CustomMarket_BaseViewController::viewDidLoad();
    setNavigationItemTitle(accountText(QStringLiteral("aboutTitle")));
    appNameLabel_->setText(CustomMarket_BundleInfo::displayName());
    refreshView();
}

void CustomMarket_AboutVC::showRow(const Row& row, const QString& value)
{
    const bool shown = !value.isEmpty();
    row.caption->setVisible(shown);
    row.button->setVisible(shown);
    // A collapsed row takes no height, so the rows below move up.
    row.view->setFixedHeight(shown ? kRowHeight : 0);
    if (!shown) {
        Layer::of(row.view)->setBorderWidth(0);
        return;
    }
    row.button->setContentAlignment(Qt::AlignRight);
    row.button->setTitle(value);
    QFont underlined = row.button->titleFont();
    underlined.setUnderline(true);
    row.button->setTitleFont(underlined);
    frame(row.view);
}

void CustomMarket_AboutVC::refreshView()
{
    const auto info = about();
    QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty()) version = CustomMarket_BundleInfo::versionName();
    appVersionLabel_->setText(format(accountText(QStringLiteral("aboutVersion")), version));
    copyrightLabel_->setText(info ? info->copyright : QString());
    showRow(website_, info ? info->website : QString());
    showRow(phone_, info ? info->custphone : QString());
    showRow(mail_, info ? info->mail : QString());
    showRow(ad_, QString());
}

void CustomMarket_AboutVC::officialWebsiteClick()
{
    const auto info = about();
    const QUrl link = websiteLink(info ? info->website : QString());
    if (link.isValid()) AppLifecycle::openURL(link);
}

void CustomMarket_AboutVC::mailButtonClick()
{
    const auto info = about();
    if (info) offer(info->mail, mailLink(info->mail));
}

void CustomMarket_AboutVC::callPhoneClick()
{
    const auto info = about();
    if (info) offer(info->custphone, phoneLink(info->custphone));
}

void CustomMarket_AboutVC::offer(const QString& value, const QUrl& link)
{
    if (value.isEmpty()) return;
    auto* sheet = new AlertController(QString(), QString(), AlertController::Style::ActionSheet);
    sheet->addAction(QStringLiteral("取消"), AlertAction::Style::Cancel);
    sheet->addAction(value, AlertAction::Style::Destructive, [link](AlertAction*) {
        if (link.isValid()) AppLifecycle::openURL(link);
    });
    presentViewController(sheet, true);
}

void CustomMarket_AboutVC::protocolClick()
{
    ViewController* screen = Storyboard::instantiate(QStringLiteral("CustomMarket_LogonStoryboard"), QStringLiteral("CustomMarket_ProtocolContentVC"));
    if (screen && navigationController()) navigationController()->pushViewController(screen, true);
    else delete screen;
}

} // namespace qorv
