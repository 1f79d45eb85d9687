#include "YR_CustomMarketFramework/Controller/CustomMarket_ServerUpdateVC.h"

#include "YR_CustomMarketFramework/Util/CustomMarket_Records.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_SystemTools.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"

namespace qorv {

CustomMarket_ServerUpdateVC::CustomMarket_ServerUpdateVC(QWidget* parent)
    : CustomMarket_WebPageVC(parent), button_(new Button(this))
{
    connect(button_, &Button::clicked, this, &CustomMarket_ServerUpdateVC::exitAppBtnClick);
}

void CustomMarket_ServerUpdateVC::viewDidLoad()
{
    CustomMarket_WebPageVC::viewDidLoad();
    setTitle(CustomMarket_BundleInfo::displayName());
    button_->setImage(Bundle::main().image(QStringLiteral("ServerUpdate")));
    QFont font = button_->titleFont();
    font.setPixelSize(14);
    button_->setTitleFont(font);
    button_->setTitle(Bundle(QStringLiteral("YR_CustomMarketFrameworkBundle")).localizedString(QStringLiteral("exitAppButtonTitle")));
    button_->raise();
    loadAddress(url_);
}

void CustomMarket_ServerUpdateVC::resizeEvent(QResizeEvent* event)
{
    CustomMarket_WebPageVC::resizeEvent(event);
    button_->setGeometry(20, height() - 54, width() - 40, 44);
}

void CustomMarket_ServerUpdateVC::exitAppBtnClick()
{
    button_->hide();
    if (NavigationController* nav = navigationController()) nav->navigationBar()->hide();
    CustomMarket_SystemTools::exitApplicationWithAnimation(this, QStringLiteral("the trader left the server update page"));
}

} // namespace qorv
