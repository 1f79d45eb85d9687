/*
 * Takes a decoded server response, picks a handler by its protocol type and writes the content
 * into the shared memory data. Handlers that affect what is on screen then post a notification or
 * ask Quotation_DetailRepaint to repaint, after the data is stored, so listeners find the new
 * values. The market list has to arrive early, because sections, server times and commodity dates
 * are kept just for markets it named. On the first connect that list also decides which markets
 * belong to which trade type and which ones the user sees.
 */
#include "Quotation/Quotation_ResponseProcessing.h"

#include "Quotation/Quotation_DetailScreenHook.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"

#include "HttpTrade/QorvLog.h"
#include "platform/NotificationCenter.h"
#include "FrameworkInterface/HandOffTypes.h"

#include <algorithm>

namespace qorv {

namespace {

// The object stays empty except for breed info, whose response travels with the notification
// because it is not stored here.
void post(const char* name, std::any object = {})
{
    NotificationCenter::defaultCenter().post(QLatin1String(name), std::move(object));
}

QString describeMarket(const Quotation_MarketInformation& e)
{
    return QStringLiteral("[Quotation_MarketInformation] marketID = %1 , marketName = %2 , marketLogo = %3 ,hqi = %4 , "
                          "backupsHqi = %5")
        .arg(e.marketID, e.marketName, e.marketLogo, e.hqi, e.backupsHqi);
}

// The cast has no runtime check. It is valid because the switch in processResponseVO has already
// matched the protocol type with R::kType, so each case must name the same class twice.
template <class R>
std::shared_ptr<R> as(const std::shared_ptr<Quotation_ResponseVO>& response)
{
    return std::static_pointer_cast<R>(response);
}

} // namespace

// Handlers that keep or forward the whole response receive the shared pointer; the others get a
// reference and copy out what they need. A null response is ignored.
void Quotation_ResponseProcessing::processResponseVO(Quotation_MemoryData& m,
                                                     const std::shared_ptr<Quotation_ResponseVO>& response)
{
    if (!response) return;
    switch (response->getProtocolType()) {
    case Quotation_MarketInfoResponseVO::kType: receiveMarketInfo(m, *as<Quotation_MarketInfoResponseVO>(response)); break;
    case Quotation_CommodityPropertyResponseVO::kType:
        receiveCommodityProperty(m, *as<Quotation_CommodityPropertyResponseVO>(response));
        break;
    case Quotation_QuoteResponseVO::kType: receiveQuote(m, *as<Quotation_QuoteResponseVO>(response)); break;
    case Quotation_TradeSectionResponseVO::kType:
        receiveTradeSection(m, *as<Quotation_TradeSectionResponseVO>(response));
        break;
    case Quotation_DateTimeResponseVO::kType: receiveDateTime(m, *as<Quotation_DateTimeResponseVO>(response)); break;
    case Quotation_MinLineIntervalResponseVO::kType:
        // Stored directly, with no notification or repaint.
        m.minlineInterval = as<Quotation_MinLineIntervalResponseVO>(response)->timeInterval;
        break;
    case Quotation_ClearResponseVO::kType: receiveClear(m, *as<Quotation_ClearResponseVO>(response)); break;
    case Quotation_MyCommodityResponseVO::kType:
        receiveMyCommodity(m, *as<Quotation_MyCommodityResponseVO>(response));
        break;
    case Quotation_ServerNameResponseVO::kType:
        receiveServerName(m, *as<Quotation_ServerNameResponseVO>(response));
        break;
    case Quotation_BreedInfoResponseVO::kType: receivedBreedInfo(m, as<Quotation_BreedInfoResponseVO>(response)); break;
    case Quotation_SortResponseVO::kType: receiveSortData(m, as<Quotation_SortResponseVO>(response)); break;
    case Quotation_MarketSortResponseVO::kType: receiveMarketSort(m, as<Quotation_MarketSortResponseVO>(response)); break;
    case Quotation_MinDataResponseVO::kType: receiveMinLineData(m, *as<Quotation_MinDataResponseVO>(response)); break;
    case Quotation_BillDataResponseVO::kType: receiveBillData(m, *as<Quotation_BillDataResponseVO>(response)); break;
    case Quotation_KLineResponseVO::kType: receiveKLine(m, *as<Quotation_KLineResponseVO>(response)); break;
    default: break;   // heartbeat, dictionaries
    }
}

// An empty market table means a first connect: the trade type lists are built and the display
// lists are rebuilt. Otherwise the known markets are just refreshed. Both paths then drop the old
// sections, request those of the current market and announce the connection.
void Quotation_ResponseProcessing::receiveMarketInfo(Quotation_MemoryData& m, const Quotation_MarketInfoResponseVO& r)
{
    // A market never announces more commodities than a list may carry: its properties are
    // held up to this number.
    const auto announced = [](qint32 n) { return std::clamp<qint32>(n, 0, QuotationWireCaps::kCommoditiesOfMarket); };
    if (!m.marketDataTableIsEmpty()) {
        // A reconnect: known markets keep their dates; the display lists stay. The list
        // replaces the old one: markets it no longer names go with their commodities.
        QSet<QString> listed;
        for (const Quotation_MarketInfo& row : r.marketInfoArray) {
            listed.insert(row.marketID);
            m.updateMarketData(row.marketID, [&](Quotation_MarketData& d) {
                d.marketName = row.marketName;
                // Going through quint32 keeps a negative value from filling the upper half of the
                // 64-bit field: -1 becomes 4294967295.
                d.marketType = static_cast<quint64>(static_cast<quint32>(row.marketType));
                // The limited count is what receiveCommodityProperty later compares with the size
                // of a reply; a negative count becomes 0.
                d.commodityNum = announced(row.commodityNum);
            });
        }
        m.retainMarkets(listed);
    } else {
        // A market is served when it is both in the configured entries and in this reply. A
        // configured market the server does not list gets into no trade type list.
        const QSet<QString> named = m.hqMarketIDSet();
        QStringList served;
        for (const Quotation_MarketInfo& row : r.marketInfoArray) {
            m.updateMarketData(row.marketID, [&](Quotation_MarketData& d) {
                d.marketName = row.marketName;
                d.marketType = static_cast<quint64>(static_cast<quint32>(row.marketType));
                d.commodityNum = announced(row.commodityNum);
                // Zero means that no trade date is known yet, so receiveTradeSection does not
                // mistake the first date for a new day.
                d.tradeDate = 0;
            });
            if (named.contains(row.marketID)) served.append(row.marketID);
        }

        // A local copy: the changes made to the entries below take effect at setHqMarketInfoArray.
        QList<Quotation_MarketInformation> entries = m.hqMarketInfoArray();
        QList<qsizetype> legal;   // positions in entries, once per served component
        // Indexed by the value of Quotation_TradeType, so the three enumerators must stay within
        // 0..2.
        QStringList lists[3];
        QStringList& issue = lists[static_cast<int>(Quotation_TradeType::Issue)];
        QStringList& quote = lists[static_cast<int>(Quotation_TradeType::Quote)];
        QStringList& timebargain = lists[static_cast<int>(Quotation_TradeType::Timebargain)];
        for (qsizetype i = 0; i < entries.size(); ++i) {
            Quotation_MarketInformation& entry = entries[i];
            QORV_LOG_DEBUG("%@", describeMarket(entry));
            // Keeps the text as configured, before the loop below replaces mode codes in hqi.
            entry.backupsHqi = entry.hqi;
            // Each component reads "mode|market". With both markets served and 100 of market type
            // 2, "9|100;3|200" becomes "1|100;3|200".
            QStringList components = entry.hqi.split(QLatin1Char(';'));
            for (QString& component : components) {
                const QStringList parts = component.split(QLatin1Char('|'));
                // A component of another shape is left as it is and joined back in place, so the
                // order in hqi does not change.
                if (parts.size() != 2) continue;
                const QString& market = parts.at(1);
                if (!served.contains(market)) continue;
                // Recorded before the trade type is decided, so an entry counts as legal even if
                // its market ends up in none of the three lists.
                legal.append(i);
                // A mode that is not a number reads as 0 and takes the default path. The continue
                // statements go on with the next component, which leaves an already known mode
                // unchanged.
                switch (parts.at(0).toInt()) { // not a reply figure: market kind code
                case 4: timebargain.append(market); continue;
                case 3: quote.append(market); continue;
                case 1: issue.append(market); continue;
                default: break;
                }
                // Another trade type of a served market: the market's own type decides.
                const auto data = m.marketData(market);
                // A market without data gets type 0, which matches no group below, so its
                // component keeps its mode.
                const quint64 type = data ? data->marketType : 0;
                QString mode;
                if (type == 2 || type == 4 || type == 10) {
                    issue.append(market);
                    mode = QStringLiteral("1");
                } else if (type == 3 || type == 5) {
                    quote.append(market);
                    mode = QStringLiteral("3");
                } else if (type == 1 || type == 6) {
                    timebargain.append(market);
                    mode = QStringLiteral("4");
                }
                // The loop variable is a reference, so this changes the element of components that
                // is joined below.
                if (!mode.isEmpty()) component = mode + QLatin1Char('|') + market;
            }
            entry.hqi = components.join(QLatin1Char(';'));
        }
        QList<Quotation_MarketInformation> legalEntries;
        // An entry with two served components is added twice, once for each market.
        for (qsizetype i : legal) legalEntries.append(entries.at(i));
        m.setHqMarketInfoArray(entries);
        for (Quotation_TradeType type : Quotation_NSUserDefaultsTools::kTradeTypes)
            m.setMarketList(type, lists[static_cast<int>(type)]);
        m.setAllLegalMarketArray(legalEntries);

        // Must follow the setMarketList calls, since it filters the user's choice against those
        // lists.
        rebuildDisplayMarkets(m);
    }

    // Sections are fetched again after every connect.
    m.updateAllMarketData([](Quotation_MarketData& d) { d.tradeSectionArray.reset(); });
    const QString current = m.curMarketID();
    // Without a current market there is nothing to request yet.
    if (!current.isEmpty()) {
        auto sections = std::make_shared<Quotation_TradeSectionRequestVO>();
        sections->marketID = current;
        m.askForData(sections);
    }
    // Set before the notification, so a listener that checks the flag already sees the connection.
    m.isConnectSuccessful = true;
    post(QuotationNotifications::kSocketConnect);
}

// Matches the user's stored display lists with the markets now served, one trade type at a time,
// and saves the results.
void Quotation_ResponseProcessing::rebuildDisplayMarkets(Quotation_MemoryData& m)
{
    const QStringList issue = m.issueMarket();
    QStringList issueDisplay = Quotation_NSUserDefaultsTools::issueDisplayMarket();
    const QString index = QStringLiteral("99992");
    if (issue.contains(index) && !Quotation_NSUserDefaultsTools::getIndexFlag()) {
        // The index market is put first once per user, so a user who moved or removed
        // it keeps that choice.
        if (!issueDisplay.contains(index)) issueDisplay.prepend(index);
        // Set even when the market was already displayed. If the index market is not served the
        // flag stays unset, so a later connect can still insert it.
        Quotation_NSUserDefaultsTools::setIndexFlag(true);
    }
    // Passes the local list, because the index market added above has not been saved yet; this
    // call saves it.
    modifySandboxMarketWithAllMarket(m, issue, issueDisplay, QStringLiteral("1"));
    modifySandboxMarketWithAllMarket(m, m.quoteMarket(), Quotation_NSUserDefaultsTools::quoteDisplayMarket(), QStringLiteral("3"));
    modifySandboxMarketWithAllMarket(m, m.timebargainMarket(), Quotation_NSUserDefaultsTools::timebargainDisplayMarket(),
                                     QStringLiteral("4"));
}

// Saves the display list of one trade type. If the user shows A, B and C while B, C and D are
// served, a signalMarketID of "-1" keeps B and C in the user's order. With another ID the user's
// choice is replaced by B, C and D.
void Quotation_ResponseProcessing::modifySandboxMarketWithAllMarket(Quotation_MemoryData& m, const QStringList& allMarket,
                                                                    QStringList displayMarket, const QString& tradeModeID)
{
    displayMarket.removeIf([&](const QString& id) { return !allMarket.contains(id); });
    const QStringList result = m.signalMarketID == QLatin1String("-1") ? displayMarket : allMarket;
    // not a reply figure: trade mode code
    if (const auto type = Quotation_NSUserDefaultsTools::tradeTypeFromCode(QString::number(tradeModeID.toInt())))
        Quotation_NSUserDefaultsTools::setDisplayMarket(*type, result);
}

void Quotation_ResponseProcessing::receiveCommodityProperty(Quotation_MemoryData& m,
                                                            const Quotation_CommodityPropertyResponseVO& r)
{
    if (r.commodityPropertyArray.isEmpty()) return;
    // Only markets of the market list, and no more commodities than each announces.
    m.storeCommodityProperties(r.commodityPropertyArray);
    // The first record's market stands for the whole reply when the date is updated.
    const QString market = r.commodityPropertyArray.first().marketID;
    // Only a complete list advances the date the next request sends back.
    m.updateKnownMarketData(market, [&](Quotation_MarketData& d) {
        // With 120 commodities announced, a reply of 80 leaves the previous date and time in
        // place, although its properties have been handed over for storing.
        if (d.commodityNum != r.commodityPropertyArray.size()) return;
        d.preGetCommodityPropertyDate = r.date;
        d.preGetCommodityPropertyTime = r.time;
    });
    post(QuotationNotifications::kMyCommodityPageShouldReload);
    post(QuotationNotifications::kEditMyCommodityPageShouldReload);
    post(QuotationNotifications::kCommodityPropertiesArrived);
    Quotation_DetailRepaint::chartPages(m);
}

void Quotation_ResponseProcessing::receiveQuote(Quotation_MemoryData& m, const Quotation_QuoteResponseVO& r)
{
    const Quotation_CommodityInfo key(r.quote.marketID, r.quote.commodityID);
    // The quote is wrapped as an immutable object and replaced as a whole. A reader holding the
    // previous pointer keeps a consistent quote.
    auto quote = std::make_shared<const Quotation_Quote>(r.quote);
    // Through the writers' lock: the history thread may be storing bars of this commodity.
    m.updateCommodityData(key, [&](Quotation_CommodityData& d) { d.quote = std::move(quote); });
    Quotation_DetailRepaint::chartPages(m);
}

void Quotation_ResponseProcessing::receiveTradeSection(Quotation_MemoryData& m, const Quotation_TradeSectionResponseVO& r)
{
    // Filled inside the callback, because the old date has to be read before the new one
    // overwrites it.
    qint32 before = 0;
    // Sections of a market the market list did not name are not kept.
    const auto stored = m.updateKnownMarketData(r.marketID, [&](Quotation_MarketData& d) {
        // An empty list still replaces the old sections but leaves the trade date alone.
        d.tradeSectionArray = r.tradeSetionArray;
        before = d.tradeDate;
        if (!r.tradeSetionArray.isEmpty()) d.tradeDate = r.tradeSetionArray.first().tradeDate;
    });
    // Also guards the calls to first() below, which need at least one section.
    if (!stored || r.tradeSetionArray.isEmpty()) return;
    // A new trade date: yesterday's quotes, minute points, ticks and bars of the market go.
    if (before != 0 && before != r.tradeSetionArray.first().tradeDate) {
        // Removal comes before the repaint, so pages do not draw the old day's data again. An
        // earlier date of 0 skips this branch, as there is no previous day to discard.
        m.removeCommodityDataOfMarket(r.marketID);
        Quotation_DetailRepaint::newTradeDate(m, r.marketID);
    } else {
        Quotation_DetailRepaint::anyPage(m);
    }
}

void Quotation_ResponseProcessing::receiveDateTime(Quotation_MemoryData& m, const Quotation_DateTimeResponseVO& r)
{
    // Does nothing for a market that is not in the list, and triggers no repaint.
    m.updateKnownMarketData(r.marketID, [&](Quotation_MarketData& d) {
        d.date = r.date;
        d.time = r.time;
    });
}

// Drops the market's commodity data as well as its sections, then has the detail screen react once
// everything is gone.
void Quotation_ResponseProcessing::receiveClear(Quotation_MemoryData& m, const Quotation_ClearResponseVO& r)
{
    m.removeCommodityDataOfMarket(r.marketID);
    // updateMarketData also creates entries, as on the first connect, so this check keeps a clear
    // for an unlisted market from adding it.
    if (m.marketData(r.marketID)) {
        m.updateMarketData(r.marketID, [](Quotation_MarketData& d) {
            d.tradeSectionArray.reset();
            // Back to unknown, so the sections that follow are not taken for a new trade date,
            // which would discard freshly received data.
            d.tradeDate = 0;
        });
    }
    m.applyCurMarketID(m.curMarketID());
    Quotation_DetailRepaint::cleared(m, r.marketID);
}

void Quotation_ResponseProcessing::receiveMyCommodity(Quotation_MemoryData& m, const Quotation_MyCommodityResponseVO& r)
{
    // An empty reply keeps the list already held, and no reload is posted.
    if (r.myCommodityArray.isEmpty()) return;
    m.changePageInfo([&](Quotation_PageInfo& page) { page.myCommodityDataArray = r.myCommodityArray; });
    post(QuotationNotifications::kMyCommodityPageShouldReload);
}

void Quotation_ResponseProcessing::receiveServerName(Quotation_MemoryData& m, const Quotation_ServerNameResponseVO& r)
{
    m.setServerName(r.serverName);
}

void Quotation_ResponseProcessing::receivedBreedInfo(Quotation_MemoryData&,
                                                     const std::shared_ptr<Quotation_BreedInfoResponseVO>& r)
{
    // Listeners must take the payload out as shared_ptr<const Quotation_BreedInfoResponseVO>,
    // since std::any matches the exact type; a cast to the non-const pointer type would fail.
    post(QuotationNotifications::kBreedShouldReload, std::shared_ptr<const Quotation_BreedInfoResponseVO>(r));
}

void Quotation_ResponseProcessing::receiveSortData(Quotation_MemoryData& m, const std::shared_ptr<Quotation_SortResponseVO>& r)
{
    // An empty page or one of another market never replaces the page held.
    const QString current = m.curMarketID();
    // The first row decides for the whole page. Emptiness is tested first because first() needs a
    // row. This drops a late reply for a market the user has since left.
    if (r->sortArray.isEmpty() || current.isEmpty() || r->sortArray.first().marketID != current) return;
    m.changePageInfo([&](Quotation_PageInfo& page) { page.sortResponseVO = r; });
    post(QuotationNotifications::kPageShouldReload);
}

// Unlike receiveSortData, this does not compare the reply with the current market; any reply with
// rows replaces the one held.
void Quotation_ResponseProcessing::receiveMarketSort(Quotation_MemoryData& m,
                                                     const std::shared_ptr<Quotation_MarketSortResponseVO>& r)
{
    if (r->marketSortArray.isEmpty()) return;
    m.changePageInfo([&](Quotation_PageInfo& page) { page.marketSortDataResponseVO = r; });
    post(QuotationNotifications::kMarketSortShouldReload);
}

} // namespace qorv
