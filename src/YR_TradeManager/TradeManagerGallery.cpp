#include "YR_TradeManager/TradeManagerGallery.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"

namespace qorv {

namespace {
const QString kGroup = QStringLiteral("YR_TradeManager");
} // namespace

void registerTradeManagerGallery()
{
    Gallery::add({kGroup, QStringLiteral("TraderManager_LogonRootNAV"), [] {
                      TradeManagerCommunicate::registerScreens();
                      auto* window = new MainWindow;
                      window->setRootViewController(TraderManager_LogonRootNAV::initRootNav());
                      return static_cast<QWidget*>(window);
                  }});
    // What a card of a module that is not in the client yet opens.
    Gallery::add({kGroup, QStringLiteral("PlaceholderViewController-module-entry"), [] {
                      TraderVO trader;
                      trader.marketID = QStringLiteral("3086");
                      trader.marketName = QStringLiteral("千瓦演示交易中心");
                      trader.traderID = QStringLiteral("demo001");
                      trader.sessionID = QStringLiteral("1");
                      trader.tradeURL = QStringLiteral("http://127.0.0.1:5012/timebargain-frontend-trade/mobileHttpServlet");
                      auto entry = ModuleRegistry::frameTrade(QStringLiteral("TimebargainM6_TradeInterface"));
                      ViewController* screen =
                          entry ? entry->gotoMainViewByTraderVO(trader, trader.tradeURL, 2, nullptr) : nullptr;
                      auto* window = new MainWindow;
                      if (screen) window->setRootViewController(new NavigationController(screen));
                      return static_cast<QWidget*>(window);
                  }});
}

} // namespace qorv
