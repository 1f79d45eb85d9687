#pragma once
// Carries a trade, subscription or quick-trade request from the shell or a quotation
// screen into the trade tab. The traders that may serve the request's market are the
// logged-on traders of that market and, only while the protection password is held, the
// bound traders of that market not already logged on; history traders never.
//   none      the request is parked in the session store and the trade tab shows a
//             logon screen (over the main page when that is the root)
//   one       that trader becomes current (a bound one is logged on first) and the
//             module opens over the main page
//   several   a trader filter over the window lets the user pick, then as for one
// The quick variant hands the panel to its block instead and, with no trader, asks the
// shell to show the trade tab. Called on the GUI thread; the logon and the module's start
// ask servers on a worker, and the screens are placed on the GUI thread when they answer.
//
// One instance serves one request; the facade makes it shared, and a filter's block
// keeps it until the user picks or closes the filter.
#include "FrameworkInterface/HandOffRecords.h"
#include "YR_TradeManager/TradeManager_TraderRecords.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

namespace qorv {

class NavigationController;
class ViewController;

class TradeManager_JumpToTrade : public std::enable_shared_from_this<TradeManager_JumpToTrade> {
public:
    using Trader = std::shared_ptr<TradeManager_BaseTraderInfoVO>;
    using ViewBlock = std::function<void(ViewController*)>;

    // The outcome of this instance's last logon.
    bool isLogonSuccess = false;

    // The trade tab's root navigation controller, arranged for the request.
    NavigationController* quotationJumpTrade(const TradeVO& trade);
    NavigationController* JumpToSubscribe(const TradeVO& trade);
    void QuickTrade(const TradeVO& trade, const ViewBlock& block);

    // Logged-on records (TradeManager_CurrentTraderInfoVO) first, then bound ones
    // (TradeManager_BindingTraderInfoVO); each account once.
    QList<Trader> FilterTraderWithMarket(const TradeVO& trade);
    // The logon list when the history file names a trader (of this market, when the main
    // page is the tab's root), else the market-select logon.
    ViewController* getLogonVCWithMarketID(const QString& marketID);
    // A logged-on trader becomes current; a bound one is logged on and becomes current.
    void logonTraderAndRefreshData(const TradeManager_BaseTraderInfoVO& trader);
    // The same, leaving the current trader as it is.
    void fastlogonTraderAndRefreshData(const TradeManager_BaseTraderInfoVO& trader);

    ViewController* getTradeVC(TradeVO& trade);
    ViewController* getSubscribeVC(TradeVO& trade);
    ViewController* getQuickTraderView(TradeVO& trade, ViewController* mainPage,
                                       const TradeManager_BaseTraderInfoVO& trader, const ViewBlock& block);

private:
    enum class Road { Trade, Subscribe };
    NavigationController* jump(const TradeVO& trade, Road road);
    // Parks the request and puts the logon screen in the tab.
    void arrangeForLogon(NavigationController* nav, const TradeVO& trade, Road road);
    // The trader is logged on (or made current) and the module's screen is placed over the
    // main page; refreshFunds also asks the page for the funds (after a pick).
    void openWith(const Trader& trader, const TradeVO& trade, Road road, QPointer<ViewController> main,
                  QPointer<NavigationController> tab, bool refreshFunds);
    // The same for a quick panel, handed to block; keepCurrent leaves the current trader.
    void quickPanelWith(const Trader& trader, const TradeVO& trade, QPointer<ViewController> main,
                        const ViewBlock& block, bool keepCurrent);
    // Presents a filter screen of the storyboard over the window's root screen.
    void presentFilter(const char* identifier, const QList<Trader>& traders, bool animated,
                       std::function<void(Trader)> picked);
};

} // namespace qorv
