#include "ListingKit/Board/Listing_PickRules.h"

#include "TradeKit/FieldFigure.h"
#include "TradeKit/Figure.h"
#include "TradeKit/TradeValidatorRules.h"

#include <cmath>

namespace qorv::Listing_PickRules {

bool tradePermission(const QString& tradeMode, bool directFirm, bool buy, bool contract)
{
    // The trade mode is a code of the kit's table: one that does not read allows nothing.
    return TradePermission::allows(buy ? OrderSide::Buy : OrderSide::Sell, contract, tradeMode, directFirm);
}

QString check(const Listing_PickEntry& entry, const std::optional<Listing_Commodity>& commodity,
              const QStringList& directFirm, const Permission& permission, DirectFirmMatch match)
{
    // A count the server would read as something else (empty, 0, signed, decimal) never goes out.
    if (!TradeValidatorRules::checkIfPositiveInteger(entry.count)) return QStringLiteral("inPutPickOrderCount");
    bool whole = false;
    const qint64 typed = entry.count.trimmed().toLongLong(&whole); // not a reply figure: the typed count, whole digits
    if (!whole || typed <= 0) return QStringLiteral("inPutPickOrderCount");
    const double count = double(typed);
    // A listing's remainder or step that did not read bounds nothing the trader could
    // trust: the pick is refused rather than checked against a number made up. The count is
    // compared with the remainder's whole part exactly, as figures compare: past 2^53 their
    // doubles may be one number (2^53 + 1 typed against 2^53 left).
    const std::optional<qint64> remaining = Figure::read(entry.remaining).whole();
    if (!remaining || typed > *remaining) return QStringLiteral("pickOrderCountSafety");
    const Figure step = Figure::read(entry.minStep);
    if (!step.known() || !TradeValidatorRules::canFirstNumberTimesSecondNumber(count, step.value()))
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

std::optional<QString> pickPrice(const Listing_Listing& listing, bool asReceived)
{
    if (asReceived) {
        if (!Figure::readSent(listing.orderPrice).known()) return std::nullopt;
        return listing.orderPrice;
    }
    return FieldFigure::figure(listing.orderPrice, 2);
}

bool pickable(const Listing_Listing& listing, bool priceAsReceived)
{
    return pickPrice(listing, priceAsReceived) && Figure::readSent(listing.surplusOrderCount).known();
}

} // namespace qorv::Listing_PickRules
