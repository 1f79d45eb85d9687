#pragma once
// How a sale market's order entry differs from the issue market's, written once for the
// sale modules of both generations: plain functions of the trader's sale settings (trade
// market, batch picking, buy right) so a test reads the tables without a screen, and the
// order hooks that hand them to the issue/sale forms.
//
// A market whose trade market reads 0 (empty included) and which picks in batches ("1") is a
// listing market: a trader with buy right lists and picks with two buttons; one without
// lists on the sell side and picks on the buy side with a single button. Anywhere else the
// single order button names no type and the order goes out as a listing ("1").
//
// Before the form's confirmation a market whose trade market is "1" looks up the
// counterpart listings ("order_list_query"): none, straight on with no listing named; some,
// the pop-up offers them and its confirm goes on with the chosen run.
#include "IssueSaleTemplate/OrderEntry/IssueSaleOrderRules.h"
#include "ListingKit/Listing_BoardProfile.h"
#include "ListingKit/Listing_SharedBoardPoller.h"

#include <QColor>
#include <functional>
#include <memory>

namespace qorv {

class Bundle;
class Listing_CounterpartPopupVC;

namespace IssueSale_SaleOrderRules {

// The buttons' colour of a pick.
inline const QColor kPickOrange{255, 149, 0};

bool isListingMarket(const TraderVO& trader);
// Whether the form asks for the counterpart listings before confirming.
bool looksUpCounterparts(const TraderVO& trader);

// bundle: the module's texts (the single order button's title, the side's confirmation).
IssueSaleOrderButtons formButtons(const Bundle& bundle, IssueSaleSide side, const TraderVO& mainTrader);
QList<IssueSaleOrderType> quickOrderTypes(const OneOrderVO& order);
IssueSaleConfirmLook confirmLook(const Bundle& bundle, IssueSaleSide side, const QString& orderType);
QString successText(const Bundle& bundle, const QString& orderType);
// OPT of an order of this type: the type, or "1" when none was chosen.
QString openType(const QString& orderType);

// What one sale module gives the shared hooks.
struct Setup {
    // The module's profiles, read when a hook runs (the hooks are made while the issue/sale
    // profile itself is being made).
    const IssueSaleProfile& (*profile)() = nullptr;
    const Listing_BoardProfile& (*board)() = nullptr;
    // The module's class of the counterpart pop-up.
    std::function<Listing_CounterpartPopupVC*()> makePopup;
    // The module's hold on its session's listing-quote poller, pointed at a commodity.
    std::function<Listing_SharedBoardPoller::Hold(const QString& commodityID)> holdQuotes;
    // Writes OPT and PN (empty: none) into the module's own "order" record class.
    std::function<void(IssueSale_OrderSubmitRequestVO& request, const QString& openType, const QString& pickNumbers)>
        writeOrder;
};

// The sale hooks over the issue/sale template's standard ones: buttons, confirmation and
// success texts by order type, OPT and PN, the counterpart lookup, the listing quote area,
// no quotation jump while the main trader's quotation flag is "2", and the order status
// announced from a worker. A module sets its own differences on the result.
std::shared_ptr<IssueSaleOrderHooks> hooks(const Setup& setup);

} // namespace IssueSale_SaleOrderRules

} // namespace qorv
