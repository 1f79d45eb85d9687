#include "YR_TradeManager/Controller/MainPage/TradeManager_RealNamePrompt.h"

#include "YR_TradeManager/Controller/MainPage/TradeManager_MainPageRecords.h"
#include "YR_TradeManager/Controller/MainPage/TradeManager_MainPageWkWebVCViewController.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/NavigationController.h"

namespace qorv {

QString TradeManager_RealNamePrompt::realNameTitle()
{
    return QStringLiteral("实名认证");
}

bool TradeManager_RealNamePrompt::handleReply(const std::shared_ptr<ResponseVO>& reply, QPointer<NavigationController> navigation)
{
    auto realName = std::dynamic_pointer_cast<TradeManager_UserQuthinfoQueryResponseVO>(reply);
    if (!realName || !realName->result) return false;
    if (realName->result->retCode() < 0 || realName->result->realType != QLatin1String("0")) return false;
    MainQueue::post([navigation] {
        // The application's own texts, not trade management's.
        const Bundle texts = Bundle::main();
        auto* alert = new AlertController(texts.localizedString(QStringLiteral("promptInfo")), QStringLiteral("请实名认证"));
        alert->addAction(texts.localizedString(QStringLiteral("cancelButtonTitile")), AlertAction::Style::Default);
        alert->addAction(texts.localizedString(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default,
                         [navigation](AlertAction*) {
                             MainQueue::post([navigation] {
                                 if (!navigation) return;
                                 auto* web = new TradeManager_MainPageWkWebVCViewController;
                                 web->loadurl = TradeManager_MemoryData::getInstance()->realNameURL;
                                 web->marketName = realNameTitle();
                                 web->setHidesBottomBarWhenPushed(true);
                                 navigation->pushViewController(web, true);
                             });
                         });
        AlertController::presentOnKeyWindow(alert);
    });
    return true;
}

} // namespace qorv
