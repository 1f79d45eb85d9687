/*
 * Finds the screen for a trade or subscription in three stages: server generation, preparation,
 * entry class. The public methods look up the request's market and split on its isM6 flag; both
 * halves meet again in prepare(), which fills a Prepared from the current trader and has to
 * succeed before a module is asked for a screen. Trades then go through tradeEntryClass() and
 * openTrade(), subscriptions through subscribe(). The TradeVO travels by reference and prepare()
 * may rewrite its mode, so the mode must be read after that call. A stage that fails ends in
 * nullptr, which callers have to expect.
 */
#include "YR_TradeManager/Services/TradeManager_M3M6Chooser.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "YR_TradeManager/Services/TradeManager_SessionGate.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_ServerAddress.h"

namespace qorv {

namespace {

// Tells prepare() which optional fields to fill: M6Trade sets the trader name, M3Trade the
// request's mode, PageSubscribe the trader's entrance mode, and Subscribe none of these.
enum class Path { M6Trade, M3Trade, Subscribe, PageSubscribe };

// ok turns true only after both the address and the session check succeed. After a failed check
// url is already filled while ok is still false, so callers test ok and not url.
struct Prepared {
    OneOrderVO order;
    QString url;
    bool ok = false;
};

ProtocolTradeManagerCommunicate* facade()
{
    return TradeManager_MemoryData::getInstance()->tradeManagerCommunicate.lock().get();
}

// What every path does before it calls a module: the entrance rule, the hand-off record
// from the current trader, the server address and the session re-check.
Prepared prepare(TradeVO& trade, const MarketVO* market, Path path)
{
    auto memory = TradeManager_MemoryData::getInstance();
    const auto current = memory->currentTraderInfo();
    // The change is written into the caller's request before the address is prepared. With
    // entrance mode "8", a request for "1" is prepared, checked and dispatched as "8"; a request
    // for "3" stays "3".
    if (current->entranceTradeModelID == QLatin1String("8") && trade.tradeModeID == QLatin1String("1"))
        trade.tradeModeID = QStringLiteral("8");

    Prepared p;
    p.order.traderID = current->traderID;
    p.order.sessionID = current->sessionID;
    p.order.marketID = current->marketID;
    p.order.commodityID = trade.commodityID;
    p.order.buyOrSell = trade.buyOrSell;
    // Owns the looked-up record until the function returns, because market is a bare pointer into
    // it from here on.
    std::shared_ptr<MarketVO> named;
    if (path == Path::Subscribe) named = TradeManager_M3M6Chooser::firstMarket(current->marketID);
    if (path == Path::PageSubscribe) named = TradeManager_M3M6Chooser::firstMarket(trade.marketID);
    // The subscription paths pass a null market, so when the lookup finds nothing the order simply
    // goes without a market name.
    if (named) market = named.get();
    if (market) p.order.marketName = market->marketName;
    if (path == Path::PageSubscribe) p.order.modelID = current->entranceTradeModelID;
    if (path == Path::M6Trade) p.order.traderName = current->tradeName;
    if (path == Path::M3Trade) p.order.modelID = trade.tradeModeID;

    // The address must come first because the session is checked against it. Each early return
    // hands back ok == false, and the order gets its tradeURL only once the check has passed.
    auto gate = TradeManager_SessionGate::current();
    if (!gate) return p;
    p.url = gate->prepareTradeServer(current->marketID, trade.tradeModeID, current->memberID, current->traderID);
    if (p.url.isEmpty()) return p;
    if (!gate->checkUser(p.url, current->memberID, current->marketID, current->traderID, trade.tradeModeID)) return p;
    p.order.tradeURL = p.url;
    p.ok = true;
    return p;
}

// The sale rights the sale module hands out, asked again unless the trader's cached
// record is complete; an answer is used for this call only.
void fillSaleRights(OneOrderVO& order, const QString& url)
{
    // Complete means that batchGet and tradeMarketID are both filled; a cached record with just
    // one of them is asked for again.
    const auto cached = TradeManager_MemoryData::getInstance()->currentTraderInfo()->saleMainTrader;
    std::shared_ptr<TraderVO> rights;
    if (cached && !cached->batchGet.isEmpty() && !cached->tradeMarketID.isEmpty()) {
        rights = cached;
    } else if (auto sale = ModuleRegistry::issueSale(QStringLiteral("SaleM6_Trade"))) {
        rights = sale->getBillManagementWebURL(TraderVO(), url);
    }
    // Also runs when rights is null, so the order then carries default rights and nothing left
    // over.
    TradeManager_M3M6Chooser::copySaleRights(order, rights.get());
    order.tradeURL = url;
}

// The M6 sale module subscribes on its own servlet beside the trade servlet.
ViewController* subscribe(TradeVO& trade, bool mainPage, const char* issueClass, const char* saleClass,
                          bool saleServlet)
{
    // Has to precede the mode tests below: it can turn "1" into "8", and both count as an issue
    // subscription.
    Prepared p = prepare(trade, nullptr, mainPage ? Path::PageSubscribe : Path::Subscribe);
    if (!p.ok) return nullptr;
    const QString mode = trade.tradeModeID;
    const bool issue = mode == QLatin1String("1") || mode == QLatin1String("8");
    // Subscriptions exist for "1", "8" and "10" here; a request for "3" passes the preparation and
    // still ends without a screen.
    if (!issue && mode != QLatin1String("10")) return nullptr;
    auto entry = ModuleRegistry::issueSale(QString::fromLatin1(issue ? issueClass : saleClass));
    // Only the sale mode with saleServlet set leaves the prepared address; the order's own
    // tradeURL keeps the trade servlet either way.
    const QString url = !issue && saleServlet ? TradeManager_M3M6Chooser::saleSubscribeURL(p.url) : p.url;
    return entry ? entry->gotoIssueSubscribeViewByOneOrderVO(p.order, url, facade()) : nullptr;
}

ViewController* openTrade(const QString& entryClass, Prepared& p, const TradeVO& trade)
{
    const QString mode = trade.tradeModeID;
    // Folds the side into two keys: 0 stays 0 and any other value becomes 1. Only the issue modes
    // pass it on; the sale and quote calls below hand over 0 and leave the side to the order's
    // buyOrSell.
    const quint64 sideKey = trade.buyOrSell == 0 ? 0 : 1;
    if (mode == QLatin1String("1") || mode == QLatin1String("8")) {
        auto entry = ModuleRegistry::issueSale(entryClass);
        return entry ? entry->gotoTradeViewByAssignTradeVO(p.order, sideKey, p.url, facade()) : nullptr;
    }
    if (mode == QLatin1String("10")) {
        fillSaleRights(p.order, p.url);
        auto entry = ModuleRegistry::issueSale(entryClass);
        return entry ? entry->gotoTradeViewByAssignTradeVO(p.order, 0, p.url, facade()) : nullptr;
    }
    // The mode does not say which registry holds the class, so they are asked in turn. The first
    // one that knows the name decides, even if its screen is nullptr.
    if (auto entry = ModuleRegistry::quote(entryClass)) return entry->gotoTradeViewByTradeVO(p.order, 0, p.url, facade());
    if (auto entry = ModuleRegistry::frameTrade(entryClass)) return entry->gotoTradeViewByTraderVO(p.order, p.url, facade());
    if (auto entry = ModuleRegistry::m3Trade(entryClass)) return entry->gotoTradeViewByTraderVO(p.order, p.url, facade());
    return nullptr;
}

// Trade mode to the entry class that serves it, per generation; modes missing here are
// not served by that generation's trade path.
QString tradeEntryClass(const QString& mode, bool m6)
{
    struct Row { const char* mode; const char* m6; const char* m3; };
    static const Row rows[] = {
        {"1", "IssueM6_Trade", "IssueTrade"},
        {"8", "IssueM6_Trade", "IssueTrade"},
        {"3", "QuoteM6Trade", "QuoteTrade"},
        {"10", "SaleM6_Trade", "SaleM3_Trade"},
        {"11", "ReactM6Trade", nullptr},
        {"4", "TimebargainM6_TradeInterface", "Timebargain_TradeInterface"},
        {"9", nullptr, "YR_TurnDate_TradeInterface"},
        {"12", "DirectSellM6_TradeInterface", "DirectSellM3_TradeInterface"},
    };
    // Mode "11" gives "ReactM6Trade" for M6 but an empty string for M3, where the cell is null;
    // mode "6" has no row and is empty for both. Callers treat empty as nothing to open.
    for (const Row& r : rows) {
        if (mode != QLatin1String(r.mode)) continue;
        const char* name = m6 ? r.m6 : r.m3;
        return name ? QString::fromLatin1(name) : QString();
    }
    return QString();
}

} // namespace

std::shared_ptr<MarketVO> TradeManager_M3M6Chooser::firstMarket(const QString& marketID)
{
    // Null entries are skipped and, if an ID occurs twice, the earlier record wins. The shared
    // pointer keeps the record usable after the list changes.
    for (const auto& market : TradeManager_MemoryData::getInstance()->allMarketInfoArray)
        if (market && market->marketID == marketID) return market;
    return nullptr;
}

void TradeManager_M3M6Chooser::copySaleRights(TraderVO& order, const TraderVO* rights)
{
    // Stands in for missing rights so that all six fields are overwritten in either case.
    const TraderVO none;
    const TraderVO& r = rights ? *rights : none;
    order.isHaveBuy = r.isHaveBuy;
    order.tradeMarketID = r.tradeMarketID;
    order.batchGet = r.batchGet;
    order.quotation = r.quotation;
    order.supportStoreBill = r.supportStoreBill;
    order.tradeHaveH5 = r.tradeHaveH5;
}

QString TradeManager_M3M6Chooser::saleSubscribeURL(const QString& tradeURL)
{
    return servletInPlaceOf(tradeURL, QStringLiteral("/sale-frontend-trade/mobileHttpServlet"),
                            QStringLiteral("/sale-frontend-subscribe/mobileHttpServlet"));
}

ViewController* TradeManager_M3M6Chooser::getTradeVC(TradeVO& trade)
{
    // An unknown market, or a flag other than exactly "Y", takes the M3 path. The local shared
    // pointer keeps the record alive while the callee uses the bare one.
    const auto market = firstMarket(trade.marketID);
    if (market && market->isM6 == QLatin1String("Y")) return M6GetTradeVC(trade, market.get());
    return M3GetTradeVC(trade, market.get());
}

ViewController* TradeManager_M3M6Chooser::M6GetTradeVC(TradeVO& trade, const MarketVO* market)
{
    Prepared p = prepare(trade, market, Path::M6Trade);
    if (!p.ok) {
        // Kept for the next logon's main page, which resumes trade requests.
        auto memory = TradeManager_MemoryData::getInstance();
        memory->setTradeCommodityVO(trade);
        // The subscription slot is emptied so that the trade is the one request left to resume.
        memory->setIssueCommodityVO(std::nullopt);
        return nullptr;
    }
    const QString entryClass = tradeEntryClass(trade.tradeModeID, true);
    return entryClass.isEmpty() ? nullptr : openTrade(entryClass, p, trade);
}

ViewController* TradeManager_M3M6Chooser::M3GetTradeVC(TradeVO& trade, const MarketVO* market)
{
    // A failed preparation here leaves the session store as it was, unlike the M6 path.
    Prepared p = prepare(trade, market, Path::M3Trade);
    if (!p.ok) return nullptr;
    const QString entryClass = tradeEntryClass(trade.tradeModeID, false);
    return entryClass.isEmpty() ? nullptr : openTrade(entryClass, p, trade);
}

ViewController* TradeManager_M3M6Chooser::getSubscribeVC(TradeVO& trade, SubscribeRecord form)
{
    const auto market = firstMarket(trade.marketID);
    if (market && market->isM6 == QLatin1String("Y")) return M6GetSubscribeVC(trade, form);
    return M3GetSubscribeVC(trade, form);
}

ViewController* TradeManager_M3M6Chooser::M6GetSubscribeVC(TradeVO& trade, SubscribeRecord form)
{
    return subscribe(trade, form == SubscribeRecord::MainPage, "IssueM6_Trade", "SaleM6_Trade", true);
}

ViewController* TradeManager_M3M6Chooser::M3GetSubscribeVC(TradeVO& trade, SubscribeRecord form)
{
    return subscribe(trade, form == SubscribeRecord::MainPage, "IssueTrade", "SaleM3_Trade", false);
}

} // namespace qorv
