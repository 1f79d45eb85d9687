#include "YR_TradeManager/TradeManager_EntryScreens.h"

#include "HttpTrade/QorvLog.h"
#include "platform/Errors.h"
#include "platform/MainQueue.h"
#include "platform/ui/NavigationController.h"

#include <QPointer>

namespace qorv {

bool TradeManager_EntryScreens::pushEntryScreen(NavigationController* navigation, const std::function<ViewController*()>& entry)
{
    QPointer<NavigationController> nav(navigation);
    ViewController* screen = nullptr;
    try {
        screen = entry();
    } catch (const IllegalArgumentException& e) {
        QORV_LOG_ERROR("%@", e.reason());
        return false;
    }
    if (!screen) {
        QORV_LOG_INFO("模块没有返回界面");
        return false;
    }
    MainQueue::post([nav, screen] {
        if (nav) nav->pushViewController(screen, true);
        else delete screen;
    });
    return true;
}

} // namespace qorv
