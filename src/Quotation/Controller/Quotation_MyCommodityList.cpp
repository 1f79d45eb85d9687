/*
 * Works on lists passed in by the caller and keeps no state between calls. Apart from sortGroups,
 * which reorders the groups in place, the list functions return new lists and leave their input as
 * it was. A stored list goes through prune and rightDataList before it is grouped, sorted and
 * flattened; a quote reply is checked with replyIsFor and then goes through merge. Records are
 * matched by commodity and market together, so one commodity ID in two markets makes two records.
 */
#include "Quotation/Controller/Quotation_MyCommodityList.h"

#include "Quotation/Controller/Quotation_MarketLookup.h"

#include <QHash>
#include <algorithm>

namespace qorv::Quotation_MyCommodityList {

namespace {
// The separator keeps the two IDs apart: commodity A1 in market 2 gives "A1_2", commodity A in
// market 12 gives "A_12".
QString keyOf(const Quotation_MyCommodityQuote& row)
{
    return row.commodityID + QLatin1Char('_') + row.marketID;
}
} // namespace

QList<Quotation_MyCommodityGroup> group(const QList<Quotation_MyCommodityQuote>& list)
{
    QList<Quotation_MyCommodityGroup> groups;
    // Maps a market to its index in groups. An index stays right when an append moves the groups
    // in memory, which a pointer would not. Records of markets M1, M2, M1 give M1 with the first
    // and third record, then M2 with the second.
    QHash<QString, qsizetype> at;
    for (const auto& row : list) {
        auto found = at.constFind(row.marketID);
        if (found == at.constEnd()) {
            found = at.insert(row.marketID, groups.size());
            groups.append({row.marketID, {}});
        }
        groups[*found].rows.append(row);
    }
    return groups;
}

QList<Quotation_MyCommodityQuote> flatten(const QList<Quotation_MyCommodityGroup>& groups)
{
    QList<Quotation_MyCommodityQuote> list;
    for (const auto& g : groups) list += g.rows;
    return list;
}

// With a reference of 100, a price of 105 gives an UpValue of 5 and an UpRate of 5. A price of 0
// gives an UpValue of 0 but an UpRate of -100. ChangeRate is a percentage: 500 traded over a
// reserve of 2000 gives 25, and a reserve below 1 gives 0, which avoids dividing by zero.
double sortValue(const Quotation_MyCommodityQuote& r, const QString& key)
{
    // Each value in the precision the quote carries it, so ties stay ties.
    if (key == QLatin1String("CurPrice")) return r.curPrice;
    if (key == QLatin1String("TotalAmount")) return static_cast<double>(r.totalAmount);
    if (key == QLatin1String("UpValue"))
        return r.curPrice > 0 && r.yesterBalancePrice > 0 ? r.curPrice - r.yesterBalancePrice : 0.0f;
    if (key == QLatin1String("UpRate"))
        // No price with a reference counts as a full fall, as the server ranks it.
        return r.yesterBalancePrice != 0 ? (r.curPrice - r.yesterBalancePrice) / r.yesterBalancePrice * 100.0f : 0.0f;
    if (key == QLatin1String("TotalMoney")) return r.totalMoney;
    if (key == QLatin1String("AmountRate")) return r.amountRate;
    if (key == QLatin1String("ConsignRate")) return r.consignRate;
    if (key == QLatin1String("ChangeRate"))
        return r.totalAmount >= 1 && r.reserveCount >= 1
                   ? static_cast<double>(r.totalAmount) / static_cast<double>(r.reserveCount) * 100.0
                   : 0.0;
    return 0;
}

void sortGroups(QList<Quotation_MyCommodityGroup>& groups, const QString& key, bool descend)
{
    if (key == QLatin1String("Code")) return;
    for (auto& g : groups)
        std::stable_sort(g.rows.begin(), g.rows.end(), [&](const auto& a, const auto& b) {
            const double va = sortValue(a, key);
            const double vb = sortValue(b, key);
            // Both directions use a strict comparison, as std::stable_sort requires. Descending
            // swaps the comparison and does not reverse the result, so equal rows keep their order
            // either way.
            return descend ? va > vb : va < vb;
        });
}

QList<Quotation_MyCommodityQuote> prune(const QList<Quotation_MyCommodityQuote>& list, const QStringList& markets)
{
    // An empty market list keeps nothing.
    QList<Quotation_MyCommodityQuote> kept;
    for (const auto& row : list)
        if (markets.contains(row.marketID)) kept.append(row);
    return kept;
}

QList<Quotation_MyCommodityQuote> rightDataList(const QList<Quotation_MyCommodityQuote>& shown,
                                                const QList<Quotation_MyCommodityQuote>& given)
{
    // The map points into shown, which must not change while it is in use. When shown holds a
    // commodity twice, the later record replaces the earlier one here.
    QHash<QString, const Quotation_MyCommodityQuote*> old;
    for (const auto& row : shown) old.insert(keyOf(row), &row);
    QList<Quotation_MyCommodityQuote> list;
    list.reserve(given.size());
    for (const auto& row : given) {
        const auto* kept = old.value(keyOf(row));
        // The result has exactly the records of given, so one found only in shown drops out.
        list.append(kept ? *kept : row);
    }
    return list;
}

QList<Quotation_MyCommodityQuote> merge(const QList<Quotation_MyCommodityQuote>& shown,
                                        const QList<Quotation_MyCommodityQuote>& reply)
{
    QList<Quotation_MyCommodityQuote> list = shown;
    QHash<QString, qsizetype> first;
    // Walking backwards lets the lowest index be inserted last and win: a commodity at 1 and 4 is
    // mapped to 1.
    for (qsizetype i = list.size() - 1; i >= 0; --i) first.insert(keyOf(list.at(i)), i);
    for (const auto& row : reply) {
        const auto at = first.constFind(keyOf(row));
        if (at == first.constEnd()) continue;
        // The reply row overwrites the whole record, so the name is saved first and put back
        // afterwards.
        const QString name = list.at(*at).commodityName;
        list[*at] = row;
        list[*at].commodityName = name;
    }
    return list;
}

bool replyIsFor(const QList<Quotation_MyCommodityQuote>& reply, const QString& tradeModeID,
                const QList<Quotation_MarketInformation>& records)
{
    // An empty reply is accepted for any trade type; merging it changes no row.
    if (reply.isEmpty()) return true;
    const QString mode =
        Quotation_MarketLookup::tradeModeOf(records, reply.first().marketID, Quotation_MarketLookup::Match::First);
    // In Qt a null string equals an empty one, so without the null test a market with no trade
    // mode would match an empty tradeModeID.
    return !mode.isNull() && mode == tradeModeID;
}

std::shared_ptr<Quotation_MyCommodityRequestVO> quoteRequest(const QList<Quotation_MyCommodityQuote>& list)
{
    if (list.isEmpty()) return nullptr;
    auto request = std::make_shared<Quotation_MyCommodityRequestVO>();
    // One entry per record in list order, duplicates included.
    for (const auto& row : list)
        request->commodityArray.append(Quotation_CommodityInfo::initWithMarketID(row.marketID, row.commodityID));
    return request;
}

} // namespace qorv::Quotation_MyCommodityList
