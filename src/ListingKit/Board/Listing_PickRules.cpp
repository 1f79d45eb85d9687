#include "ListingKit/Board/Listing_PickRules.h"

#include "TradeKit/TradeValidatorRules.h"

#include <cmath>

namespace qorv::Listing_PickRules {

bool tradePermission(const QString& tradeMode, bool directFirm, bool buy, bool contract)
{
    return TradePermission::allows(buy ? OrderSide::Buy : OrderSide::Sell, contract, tradeMode.trimmed().toLongLong(),
                                   directFirm);
}

QString check(const Listing_PickEntry& entry, const std::optional<Listing_Commodity>& commodity,
              const QStringList& directFirm, const Permission& permission, DirectFirmMatch match)
{
    // A count the server would read as something else (empty, 0, signed, decimal) never goes out.
    if (!TradeValidatorRules::checkIfPositiveInteger(entry.count) || entry.count.trimmed().toLongLong() <= 0)
        return QStringLiteral("inPutPickOrderCount");
    const double count = entry.count.trimmed().toDouble();
    const double remaining = std::trunc(entry.remaining.trimmed().toDouble());
    if (count > remaining) return QStringLiteral("pickOrderCountSafety");
    if (!TradeValidatorRules::canFirstNumberTimesSecondNumber(count, entry.minStep.trimmed().toDouble()))
        return QStringLiteral("tfQuantityIsErrorWithSpread");
    if (!commodity) return QStringLiteral("unAbleTrade");
    const bool byBreed = !commodity->breedID.isEmpty() && directFirm.contains(commodity->breedID);
    const bool direct = byBreed || (match == DirectFirmMatch::CommodityOrBreed && directFirm.contains(commodity->commodityID));
    const Permission& allows = permission ? permission : Permission(tradePermission);
    if (!allows(commodity->tradeMode, direct, entry.side == OrderSide::Buy, entry.contract)) return QStringLiteral("unAbleTrade");
    return QString();
}

QString checkFor(const Listing_BoardProfile& profile, const Listing_BoardSession& session, const Listing_PickEntry& entry)
{
    if (profile.pickCheck) return profile.pickCheck({entry.count, entry.remaining, entry.commodityID});
    return check(entry, session.commodity(entry.commodityID), session.directFirm ? session.directFirm() : QStringList(),
                 profile.pickPermission, profile.directFirmMatch);
}

} // namespace qorv::Listing_PickRules
