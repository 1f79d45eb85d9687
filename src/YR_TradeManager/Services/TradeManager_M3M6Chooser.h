#pragma once
// Turns a trade or subscription request into the screen of the module that serves the
// request's market, trade mode and server generation, for the current trader: it
// prepares the trade server address, re-checks the session and calls the module's entry
// class through the ModuleRegistry. Blocks its thread for the preparation and the check.
#include "FrameworkInterface/HandOffRecords.h"

#include <QPointer>
#include <functional>

namespace qorv {

class ViewController;
class MarketVO;
class OneOrderVO;
class TraderVO;
class TradeManager_BaseTraderInfoVO;
class TradeManager_CurrentTraderInfoVO;

class TradeManager_M3M6Chooser {
public:
    // The request's trade mode may change (a trader who logged on through mode "8" asks
    // for "1": the request reads "8" afterwards). nullptr when nothing can be opened.
    // How a subscription's hand-off record is filled: the dispatch names the current
    // trader's market; the main page, resuming a request, names the request's market and
    // passes the trader's entrance mode.
    enum class SubscribeRecord { Chooser, MainPage };

    ViewController* getTradeVC(TradeVO& trade);
    ViewController* getSubscribeVC(TradeVO& trade, SubscribeRecord form = SubscribeRecord::Chooser);

    ViewController* M6GetTradeVC(TradeVO& trade, const MarketVO* market);
    ViewController* M3GetTradeVC(TradeVO& trade, const MarketVO* market);
    ViewController* M6GetSubscribeVC(TradeVO& trade, SubscribeRecord form = SubscribeRecord::Chooser);
    ViewController* M3GetSubscribeVC(TradeVO& trade, SubscribeRecord form = SubscribeRecord::Chooser);

    // ---- quick-trade panel (GUI thread; the preparation, the check and the rights
    // lookups block it). For the chosen trader's logged-on record: the panel of the
    // module of the request's mode, or nothing. A refused check shows its alert; a
    // check that demands a new logon parks the request and offers the logon, after which
    // the panel goes to block. mainPage: the main trade page (its navigation and initData).
    using ViewBlock = std::function<void(ViewController*)>;
    ViewController* getQuickTraderView(TradeVO& trade, ViewController* mainPage,
                                       const TradeManager_BaseTraderInfoVO& chosen, const ViewBlock& block);
    ViewController* M6GetQuickTraderView(TradeVO& trade, ViewController* mainPage,
                                         const TradeManager_BaseTraderInfoVO& chosen, const ViewBlock& block);
    ViewController* M3GetQuickTraderView(TradeVO& trade, ViewController* mainPage,
                                         const TradeManager_BaseTraderInfoVO& chosen, const ViewBlock& block);
    // Whether the direct-sell pending-order mode lets the order's side through; a refusal
    // shows the rights alert. A mode asked of the module is kept on the trader unless
    // the query failed.
    bool directSellPowerWithTradeSever(const QString& url, const TradeManager_CurrentTraderInfoVO& trader,
                                       const OneOrderVO& order);
    bool directSellM3PowerWithTradeSever(const QString& url, const TradeManager_CurrentTraderInfoVO& trader,
                                         const OneOrderVO& order);
    // The direct-sell market's pending-order mode for a logged-on trader: the one kept on
    // the trader, else the answer of the entry class, kept on the trader's logged-on
    // entry. A failed query answers an empty mode (both sides) and keeps nothing, so the
    // next request asks again. Blocks while it asks.
    static QString pendingOrderMode(const QString& entryClass, const QString& url,
                                    const TradeManager_CurrentTraderInfoVO& trader);
    // The new-logon alert over the window's root screen.
    void showQuickTradeAlertControlMainVC(ViewController* mainPage, const TradeVO& trade,
                                          const TradeManager_CurrentTraderInfoVO& trader, const ViewBlock& block);

    // The first market record of an ID, or nullptr.
    static std::shared_ptr<MarketVO> firstMarket(const QString& marketID);
    // The sale rights a sale module handed out, onto an order (none: no rights).
    static void copySaleRights(TraderVO& order, const TraderVO* rights);
    // The sale module's subscription servlet beside a prepared trade address.
    static QString saleSubscribeURL(const QString& tradeURL);
};

} // namespace qorv
