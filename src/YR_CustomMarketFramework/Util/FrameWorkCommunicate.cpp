#include "YR_CustomMarketFramework/Util/FrameWorkCommunicate.h"

#include "YR_CustomMarketFramework/Controller/CustomMarket_MainTabBarVC.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_OpenAcountOnlineVC.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "FrameworkInterface/HandOffTypes.h"

namespace qorv {

ViewController* FrameWorkCommunicate::getSelectedMemberVC()
{
    auto* vc = qobject_cast<CustomMarket_OpenAcountOnlineVC*>(
        Storyboard::instantiate(QStringLiteral("CustomMarket_MainPageStoryboard"), QStringLiteral("CustomMarket_OpenAcountOnlineVC")));
    if (!vc) return nullptr;
    const auto& markets = CustomMarket_MemoryData::GetInstance()->allMarketInfoArray();
    vc->setAddUserURL(markets.isEmpty() || !markets.first() ? QStringLiteral("") : markets.first()->addURL);
    return vc;
}

ViewController* FrameWorkCommunicate::gotoQuotationView(const CommodityVO& commodity)
{
    auto quotation = CustomMarket_MemoryData::GetInstance()->quotationCommunicate;
    return quotation ? quotation->getTimeLineView(commodity) : nullptr;
}

TabBarItem* FrameWorkCommunicate::tradeTabItem()
{
    return new TabBarItem(Bundle::main().localizedString(QStringLiteral("tradeTitle_bottom")),
                          Bundle::main().image(QStringLiteral("jiaoyi")), 2);
}

bool FrameWorkCommunicate::gotoTradeViewByTradeVO(const TradeVO& trade)
{
    auto tradeManager = CustomMarket_MemoryData::GetInstance()->tradeManagerCommunicate;
    NavigationController* controller = tradeManager ? tradeManager->gotoTradeView(trade) : nullptr;
    if (controller) gotoTradeViewByNavicationController(controller);
    return true;
}

bool FrameWorkCommunicate::gotoTradeViewByNavicationController(NavigationController* controller)
{
    CustomMarket_MainTabBarVC* tabBar = CustomMarket_MemoryData::GetInstance()->mainTabBarController;
    if (!controller || !tabBar) return true;
    controller->setTabBarItem(tradeTabItem());
    if (tabBar->viewControllerAt(2) != controller) tabBar->replaceViewController(2, controller);
    tabBar->setSelectedIndex(2);
    return true;
}

ProtocolQuotationCommunicate* FrameWorkCommunicate::QuotationCommunicateDelegate()
{
    return CustomMarket_MemoryData::GetInstance()->quotationCommunicate.get();
}

ProtocolTradeManagerCommunicate* FrameWorkCommunicate::TradeManagerCommunicateDelegate()
{
    return CustomMarket_MemoryData::GetInstance()->tradeManagerCommunicate.get();
}

} // namespace qorv
