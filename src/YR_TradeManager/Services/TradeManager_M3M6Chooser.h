#pragma once
// Turns a trade or subscription request into the screen of the module that serves the
// request's market, trade mode and server generation, for the current trader: it
// prepares the trade server address, re-checks the session and calls the module's entry
// class through the ModuleRegistry. Blocks its thread for the preparation and the check.
#include "FrameworkInterface/HandOffRecords.h"

namespace qorv {

class ViewController;
class MarketVO;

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

    // The first market record of an ID, or nullptr.
    static std::shared_ptr<MarketVO> firstMarket(const QString& marketID);
    // The sale module's subscription servlet beside a prepared trade address.
    static QString saleSubscribeURL(const QString& tradeURL);
};

} // namespace qorv
