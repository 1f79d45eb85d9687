#pragma once
// The listing kit's board on a sale module's session, written once for both generations:
// the session feeds of the board screens (the store's commodities, no direct firm, halves
// by the trader's buy right, the trader and session of an order, the module's search and
// error tool, the session's shared quote poller), and the pick's count rule.
#include "IssueSaleTemplate/IssueSaleProfile.h"
#include "ListingKit/Board/Listing_BoardSession.h"
#include "ListingKit/Listing_BoardProfile.h"

#include <functional>
#include <memory>
#include <optional>

namespace qorv {

class IssueSale_MemoryData;

namespace IssueSale_SaleBoard {

// The listing mode the board's halves follow: both sides with buy right, the sell side
// alone without.
QString halvesMode(bool haveBuy);

// The quantity step of a pick as the commodity's record gives it: its whole quantity in any
// spelling ("1", "1.00", "5E0"); 0 for a commodity missing from the records (no step) or a
// step left out; nothing for a step that does not read (a word, "2.5").
std::optional<qint64> pickStep(const std::optional<QString>& step);
// The pick's refusal key for count, or a null text: empty or 0 ("tfQuantityIsNil"), or not
// a whole multiple of the step ("tfQuityIsErrorWithSpread"; a step of 0 admits no count).
// A step that does not read bounds nothing. The count is read whole as typed: a count that
// is no number ("12abc") is refused as an empty one.
QString pickRefusal(const QString& count, const std::optional<QString>& step);

// A pick as both sale generations send it: an order of open type "2" naming the listing, on
// the side opposite it, at the listing's price text as received; OrderRequest is the module's
// order request record.
template <typename OrderRequest>
std::shared_ptr<RequestVO> pickOrder(const Listing_BoardProfile::PickOrder& o)
{
    auto r = std::make_shared<OrderRequest>();
    r->userID = o.traderID;
    r->planNumber = o.listingNumber;
    r->commodityID = o.commodityID;
    r->buySell = o.buySellSign;
    r->price = o.price;
    r->quantity = o.quantity;
    r->sessionID = o.sessionID;
    r->openType = QStringLiteral("2");
    return r;
}
// The result of a pick's order reply; null: not an order reply.
const ResponseResultVO* pickOrderResult(const ResponseVO& reply);

// What the board screens use of the module's session over memory; holdQuotes: the module's
// hold on the session's shared quote poller.
Listing_BoardSession session(const IssueSaleProfile& profile, const std::shared_ptr<IssueSale_MemoryData>& memory,
                             std::function<std::shared_ptr<const void>()> holdQuotes);

} // namespace IssueSale_SaleBoard

} // namespace qorv
