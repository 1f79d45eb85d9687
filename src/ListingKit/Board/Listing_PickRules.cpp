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
              const QStringList& directFirm, const Permission& permission)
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
    const bool direct = directFirm.contains(commodity->commodityID) ||
                        (!commodity->breedID.isEmpty() && directFirm.contains(commodity->breedID));
    const Permission& allows = permission ? permission : Permission(tradePermission);
    if (!allows(commodity->tradeMode, direct, entry.side == OrderSide::Buy, entry.contract)) return QStringLiteral("unAbleTrade");
    return QString();
}

} // namespace qorv::Listing_PickRules
