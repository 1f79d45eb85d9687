/*
 * Takes a trade or subscription request to its screen, logging on a trader of the request's market
 * on the way. With no fitting trader the request is parked in TradeManager_MemoryData and a logon
 * screen opens, a single one is used at once, and several raise the chooser. The logon and the
 * opening of the module's screen then run through awayFromWindow, whose second step arranges the
 * results. The callbacks share ownership of this object, so it must be held by a shared_ptr, and
 * they watch the screens through QPointer because those may be gone when an answer arrives.
 */
#include "YR_TradeManager/Services/TradeManager_JumpToTrade.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_TraderLogon.h"
#include "YR_TradeManager/Controller/TraderFilter/TradeManager_TraderFilterVC.h"
#include "YR_TradeManager/Services/TradeManager_AwayFromWindow.h"
#include "YR_TradeManager/Services/TradeManager_M3M6Chooser.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/TradeManager_ScreenHooks.h"
#include "YR_TradeManager/TradeManager_WriteToFile.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

#include <QFileInfo>
#include <QSet>

namespace qorv {

namespace {

// This is a pointer to the accessor and not the data itself, so each use is written memory().
constexpr auto memory = &TradeManager_MemoryData::getInstance;

TradeManager_MainPageHooks* mainPageOf(ViewController* screen)
{
    // The result is null for a null screen as well as for one that is not a main page, so callers
    // need a single test.
    return dynamic_cast<TradeManager_MainPageHooks*>(screen);
}

void cleanModules()
{
    // The facade is held weakly. Once it is gone, the modules are logged out directly.
    if (auto facade = memory()->tradeManagerCommunicate.lock()) facade->cleanTradeMemoryData();
    else ModuleRegistry::logoutAll();
}

// The stack of the trade tab: the root with what goes over it (nothing missing).
void arrange(NavigationController* nav, ViewController* root, ViewController* top)
{
    // Null screens are left out, so the stack may hold two, one or no entries but not a null one.
    QList<ViewController*> stack;
    if (root) stack << root;
    if (top) stack << top;
    nav->setViewControllers(stack, false);
}

// A module that answers no screen leaves the main page alone on the stack.
void arrangeWithModule(NavigationController* nav, ViewController* root, ViewController* module)
{
    if (!module) QORV_LOG_INFO("模块没有返回界面");
    arrange(nav, root, module);
}

} // namespace

QList<TradeManager_JumpToTrade::Trader> TradeManager_JumpToTrade::FilterTraderWithMarket(const TradeVO& trade)
{
    // Logged-on traders come first, then the bound ones, and a trader known both ways appears
    // once, as its logon record. With T1 logged on and bound and T2 only bound, the result is T1,
    // T2.
    QList<Trader> out;
    QSet<QString> keys;
    const auto store = memory();
    for (const auto& logged : store->logonTradersWithServerDic()) {
        if (!logged || logged->marketID != trade.marketID) continue;
        out << logged;
        keys.insert(logged->getKey());
    }
    // A bound trader's trade password is obtained with the binding password, so without one the
    // bound traders could not be logged on and are not offered.
    if (store->bindingPassword().isEmpty()) return out;
    for (const auto& bound : TradeManager_MemoryDataCacheTools::getBindingTradesArray()) {
        if (!bound) continue;
        // The keys of bound traders are added as well, so a second binding with the same key is
        // dropped by this test too.
        if (keys.contains(bound->getKey())) {
            QORV_LOG_INFO("绑定账号已经连接到服务器，不需要存放");
        } else if (bound->marketID != trade.marketID) {
            QORV_LOG_INFO("账号与市场不匹配");
        } else {
            out << bound;
            keys.insert(bound->getKey());
        }
    }
    return out;
}

ViewController* TradeManager_JumpToTrade::getLogonVCWithMarketID(const QString& marketID)
{
    const auto store = memory();
    const bool hasFile = QFileInfo::exists(TradeManager_WriteToFile::historyFilePath(store->userName));
    const auto history = TradeManager_WriteToFile::getHistoryTradersInformation();
    // The history list needs both an existing file for this user and at least one entry. Otherwise
    // the market selection opens.
    bool listed = hasFile && !history.isEmpty();
    NavigationController* nav = store->logonRootNav;
    // value(0) gives a null pointer for an empty stack, where indexing would be out of range.
    ViewController* root = nav ? nav->viewControllers().value(0) : nullptr;
    // Over the main page the list only helps when it holds a trader of the market.
    if (listed && mainPageOf(root)) {
        listed = std::any_of(history.begin(), history.end(),
                             [&marketID](const auto& h) { return h && h->marketID == marketID; });
    }
    return Storyboard::instantiate(QString::fromLatin1(TradeManagerScreens::kLogonStoryboard),
                                   QString::fromLatin1(listed ? TradeManagerScreens::kLogonList
                                                              : TradeManagerScreens::kSelectMarketLogon));
}

void TradeManager_JumpToTrade::logonTraderAndRefreshData(const TradeManager_BaseTraderInfoVO& trader)
{
    // The record's type tells whether a session exists. A logged-on trader only becomes the
    // current one, while a bound trader has to be logged on at the server first.
    if (auto* logged = dynamic_cast<const TradeManager_CurrentTraderInfoVO*>(&trader)) {
        // The stored record is preferred to the one passed in, which may be older. A copy is
        // handed over, so the current trader is not the stored object itself.
        const auto stored = memory()->logonTrader(logged->getKey());
        memory()->setCurrentTraderInfo(stored ? *stored->mutableCopy() : *logged->mutableCopy());
        isLogonSuccess = true;
    } else if (auto* bound = dynamic_cast<const TradeManager_BindingTraderInfoVO*>(&trader)) {
        // logOn waits for its answer, so this method belongs on a worker, which is where openWith
        // and quickPanelWith run it.
        const QString password = bound->tradePassword(memory()->bindingPassword());
        isLogonSuccess = TradeManager_TraderLogon::logOn(bound->marketID, bound->traderID, password, false).islogonSuccess;
    }
}

void TradeManager_JumpToTrade::fastlogonTraderAndRefreshData(const TradeManager_BaseTraderInfoVO& trader)
{
    // This variant leaves the current trader as it is: a logged-on trader needs no step at all,
    // and a bound one goes through logOnKeepingCurrent. The quick panel uses it for a trader
    // picked in the chooser.
    if (dynamic_cast<const TradeManager_CurrentTraderInfoVO*>(&trader)) {
        isLogonSuccess = true;
    } else if (auto* bound = dynamic_cast<const TradeManager_BindingTraderInfoVO*>(&trader)) {
        const QString password = bound->tradePassword(memory()->bindingPassword());
        isLogonSuccess =
            TradeManager_TraderLogon::logOnKeepingCurrent(bound->marketID, bound->traderID, password).islogonSuccess;
    }
}

ViewController* TradeManager_JumpToTrade::getTradeVC(TradeVO& trade)
{
    return TradeManager_M3M6Chooser().getTradeVC(trade);
}

ViewController* TradeManager_JumpToTrade::getSubscribeVC(TradeVO& trade)
{
    return TradeManager_M3M6Chooser().getSubscribeVC(trade);
}

ViewController* TradeManager_JumpToTrade::getQuickTraderView(TradeVO& trade, ViewController* mainPage,
                                                             const TradeManager_BaseTraderInfoVO& trader,
                                                             const ViewBlock& block)
{
    return TradeManager_M3M6Chooser().getQuickTraderView(trade, mainPage, trader, block);
}

void TradeManager_JumpToTrade::arrangeForLogon(NavigationController* nav, const TradeVO& trade, Road road)
{
    QORV_LOG_INFO("没有符合要求的账号");
    auto store = memory();
    // One of the two pending requests is set and the other cleared, so a request left over from
    // the other road cannot be taken up after the logon.
    if (road == Road::Trade) {
        store->setTradeCommodityVO(trade);
        store->setIssueCommodityVO(std::nullopt);
    } else {
        store->setIssueCommodityVO(trade);
        store->setTradeCommodityVO(std::nullopt);
    }
    ViewController* main = nav->viewControllers().value(0);
    ViewController* logon = getLogonVCWithMarketID(trade.marketID);
    // The logon screen goes over the first screen only if that is a main page. Otherwise it
    // becomes the root itself.
    arrange(nav, mainPageOf(main) ? main : nullptr, logon);
}

void TradeManager_JumpToTrade::presentFilter(const char* identifier, const QList<Trader>& traders, bool animated,
                                             std::function<void(Trader)> picked)
{
    auto* filter = qobject_cast<TradeManager_TraderFilterVC*>(
        Storyboard::instantiate(QStringLiteral("TradeManager_TraderFilterStoryboard"), QString::fromLatin1(identifier)));
    MainWindow* window = MainWindow::keyWindow();
    ViewController* root = window ? window->rootViewController() : nullptr;
    // Without a chooser or a window to present it in, the request ends here and the picked
    // callback is not called. Deleting a null filter does nothing, so one branch covers both
    // cases.
    if (!filter || !root) {
        delete filter;
        return;
    }
    // This style and the clear background keep the current screen visible behind the dimmed
    // surround.
    filter->setModalPresentationStyle(ViewController::PresentationStyle::OverCurrentContext);
    filter->setBackgroundColor(Qt::transparent);
    // The traders must be in place before the presentation, because the chooser builds its rows
    // when it appears.
    filter->tradersDataArray = traders;
    filter->returnTraderBlock = std::move(picked);
    root->presentViewController(filter, animated);
}

NavigationController* TradeManager_JumpToTrade::jump(const TradeVO& trade, Road road)
{
    // Without a navigation controller there is nowhere to put a screen, so the caller gets null.
    NavigationController* nav = TraderManager_LogonRootNAV::initRootNav();
    if (!nav) return nullptr;
    const QList<Trader> traders = FilterTraderWithMarket(trade);
    if (traders.isEmpty()) {
        arrangeForLogon(nav, trade, road);
        return nav;
    }
    QPointer<ViewController> main = nav->viewControllers().value(0);
    QPointer<NavigationController> tab(nav);
    if (traders.size() == 1) {
        // The trade road clears the modules' data before the next logon. The subscription road
        // only goes back to the root of the tab.
        if (road == Road::Trade) cleanModules();
        else nav->popToRootViewController(false);
        // The controller is returned while the logon is still running, and its screens are
        // arranged later.
        openWith(traders.first(), trade, road, main, tab, false);
        return nav;
    }

    // The tab is brought back to its first screen before the choice, so that is what remains if
    // the chooser is cancelled.
    arrange(nav, main, nullptr);
    auto self = shared_from_this();
    presentFilter("TradeManager_MemberTradeFilterVC", traders, true, [self, trade, road, main, tab](Trader picked) {
        // The tab may have been closed while the chooser was up, and a row may hold a null record.
        // Either way nothing is opened.
        if (!picked || !tab) return;
        self->openWith(picked, trade, road, main, tab, true);
    });
    return nav;
}

void TradeManager_JumpToTrade::openWith(const Trader& trader, const TradeVO& trade, Road road,
                                        QPointer<ViewController> main, QPointer<NavigationController> tab,
                                        bool refreshFunds)
{
    auto self = shared_from_this();
    // Opening takes two trips to a worker. Between them, on the GUI thread, the main page is
    // refreshed for the trader just logged on, before the module's screen is asked for.
    awayFromWindow<bool>(
        [self, trader] {
            self->logonTraderAndRefreshData(*trader);
            return self->isLogonSuccess;
        },
        [self, trade, road, main, tab, refreshFunds](bool loggedOn) {
            // A failed logon leaves the stack as it is, and so does a tab that has gone meanwhile.
            if (!loggedOn || !tab) return;
            if (auto* page = mainPageOf(main)) {
                page->initData();
                if (refreshFunds) page->fundAmount();
            }
            awayFromWindow<ViewController*>(
                [self, trade, road] {
                    // The chooser takes the request by non-const reference, while the captured one
                    // is const inside the lambda, so it works on a copy.
                    TradeVO request = trade;
                    return road == Road::Trade ? self->getTradeVC(request) : self->getSubscribeVC(request);
                },
                [main, tab](ViewController* screen) {
                    // The screen belongs to no stack yet, so without a tab it has to be deleted
                    // here or it would leak.
                    if (!tab) {
                        delete screen;
                        return;
                    }
                    arrangeWithModule(tab, main, screen);
                });
        });
}

void TradeManager_JumpToTrade::quickPanelWith(const Trader& trader, const TradeVO& trade, QPointer<ViewController> main,
                                              const ViewBlock& block, bool keepCurrent)
{
    auto self = shared_from_this();
    awayFromWindow<ViewController*>(
        [self, trader, trade, main, block, keepCurrent]() -> ViewController* {
            // keepCurrent decides whether the logon may change the current trader. Both variants
            // report through isLogonSuccess, which is read right after them on the same worker.
            if (keepCurrent) self->fastlogonTraderAndRefreshData(*trader);
            else self->logonTraderAndRefreshData(*trader);
            if (!self->isLogonSuccess) return nullptr;
            TradeVO request = trade;
            return self->getQuickTraderView(request, main, *trader, block);
        },
        [main, block, keepCurrent](ViewController* panel) {
            // A null panel means a failed logon or a module without a view. The block is not
            // called then, so its owner must not wait for an answer.
            if (!panel) return;
            // The main page shows the current trader, so it is refreshed only when the logon was
            // allowed to change that trader.
            if (!keepCurrent)
                if (auto* page = mainPageOf(main)) page->initData();
            // The block takes over the panel. With no block nobody would own it, so it is deleted.
            if (block) block(panel);
            else delete panel;
        });
}

NavigationController* TradeManager_JumpToTrade::quotationJumpTrade(const TradeVO& trade)
{
    return jump(trade, Road::Trade);
}

NavigationController* TradeManager_JumpToTrade::JumpToSubscribe(const TradeVO& trade)
{
    return jump(trade, Road::Subscribe);
}

void TradeManager_JumpToTrade::QuickTrade(const TradeVO& trade, const ViewBlock& block)
{
    NavigationController* nav = TraderManager_LogonRootNAV::initRootNav();
    if (!nav) return;
    const QList<Trader> traders = FilterTraderWithMarket(trade);
    if (traders.isEmpty()) {
        // The stack is arranged first, so the tab already holds the logon screen when the shell
        // brings it forward.
        arrangeForLogon(nav, trade, Road::Trade);
        // The quotation screen is not where a logon happens: the shell shows the tab.
        if (auto shell = memory()->frameWorkCommunicate.lock()) shell->gotoTradeViewByNavicationController(nav);
        return;
    }
    QPointer<ViewController> main = nav->viewControllers().value(0);
    if (traders.size() == 1) {
        // A single fitting trader becomes the current one, hence false. A trader picked in the
        // chooser below is used for the panel alone, hence true.
        quickPanelWith(traders.first(), trade, main, block, false);
        return;
    }

    auto self = shared_from_this();
    presentFilter("TradeManager_QuotationAndSubscribeTraderFilterVC", traders, false,
                  [self, trade, main, block](Trader picked) {
                      if (picked) self->quickPanelWith(picked, trade, main, block, true);
                  });
}

} // namespace qorv
