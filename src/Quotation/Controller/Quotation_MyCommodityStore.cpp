/*
 * Edits the own-commodity lists by reading one from the settings, changing that copy and writing
 * it to memory and settings together. The stored list is the starting point for each change, so
 * the copy in memory never decides what is kept. add and remove work out the trade type from the
 * commodity's market, while addTo and removeFirst take it from the caller.
 */
#include "Quotation/Controller/Quotation_MyCommodityStore.h"

#include "Quotation/Controller/Quotation_MarketLookup.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"

namespace qorv::Quotation_MyCommodityStore {

namespace {
// Empty when the market's trade mode fits none of the lists; add and remove then stop before
// touching one.
std::optional<Quotation_TradeType> typeOf(const Quotation_CommodityInfo& info)
{
    const QString mode = Quotation_MarketLookup::tradeModeOf(Quotation_MemoryData::getInstance()->hqMarketInfoArray(),
                                                             info.marketID, Quotation_MarketLookup::Match::Last);
    return Quotation_NSUserDefaultsTools::tradeTypeFromCode(mode);
}

void store(Quotation_TradeType type, const QList<Quotation_MyCommodityQuote>& list)
{
    // Both places get the same list, so screens reading memory agree with what is loaded later.
    Quotation_MemoryData::getInstance()->setMyCommodityArray(type, list);
    Quotation_NSUserDefaultsTools::setMyCommodity(type, list);
}

bool same(const Quotation_MyCommodityQuote& entry, const Quotation_CommodityInfo& info)
{
    return entry.marketID == info.marketID && entry.commodityID == info.commodityID;
}
} // namespace

int count()
{
    // Counts entries, so a commodity listed twice counts twice: lists of 2, 0 and 3 give 5.
    int n = 0;
    for (auto type : Quotation_NSUserDefaultsTools::kTradeTypes)
        n += static_cast<int>(Quotation_NSUserDefaultsTools::myCommodity(type).size());
    return n;
}

bool contains(const Quotation_CommodityInfo& info)
{
    // Looks through all the lists, because addTo may have filed the commodity under a type other
    // than its market's.
    for (auto type : Quotation_NSUserDefaultsTools::kTradeTypes)
        for (const auto& entry : Quotation_NSUserDefaultsTools::myCommodity(type))
            if (same(entry, info)) return true;
    return false;
}

AddResult add(const Quotation_CommodityInfo& info)
{
    const auto type = typeOf(info);
    if (!type) return AddResult::NoTradeType;
    return addTo(*type, info);
}

AddResult addTo(Quotation_TradeType type, const Quotation_CommodityInfo& info)
{
    // A null commodity ID is turned away with the same result as a missing trade type.
    if (info.commodityID.isNull()) return AddResult::NoTradeType;
    QList<Quotation_MyCommodityQuote> list = Quotation_NSUserDefaultsTools::myCommodity(type);
    for (const auto& entry : list)
        if (same(entry, info)) {
            // The stored list is the truth; a list in memory out of step with it would
            // keep offering to add what is there.
            Quotation_MemoryData::getInstance()->setMyCommodityArray(type, list);
            return AddResult::AlreadyThere;
        }
    // A new entry carries just its two IDs; the quote fields are filled in when a reply is merged.
    Quotation_MyCommodityQuote entry;
    entry.marketID = info.marketID;
    entry.commodityID = info.commodityID;
    list.append(entry);
    store(type, list);
    return AddResult::Added;
}

void remove(const Quotation_CommodityInfo& info)
{
    const auto type = typeOf(info);
    if (!type) return;
    QList<Quotation_MyCommodityQuote> list = Quotation_NSUserDefaultsTools::myCommodity(*type);
    list.removeIf([&](const Quotation_MyCommodityQuote& entry) { return same(entry, info); });
    // Stored even when nothing matched, which also brings the list in memory back to the stored
    // one.
    store(*type, list);
}

bool removeFirst(Quotation_TradeType type, const Quotation_CommodityInfo& info)
{
    QList<Quotation_MyCommodityQuote> list = Quotation_NSUserDefaultsTools::myCommodity(type);
    for (qsizetype i = 0; i < list.size(); ++i)
        if (same(list.at(i), info)) {
            // Returning straight after the removal means the shifted indexes are not used. From x,
            // y, x this leaves y, x, where remove would leave y alone.
            list.removeAt(i);
            store(type, list);
            return true;
        }
    // Not stored: a list in memory that still holds it would keep offering the delete.
    Quotation_MemoryData::getInstance()->setMyCommodityArray(type, list);
    return false;
}

} // namespace qorv::Quotation_MyCommodityStore
