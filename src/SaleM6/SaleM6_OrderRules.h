#pragma once
// The sale M6 module's names for the sale layer's order rules (IssueSale_SaleOrderRules),
// and its hooks with the M6 differences. How the sale market's order entry differs from
// the issue market's, as plain functions of
// the trader's sale settings (trade market, batch picking, buy right) so a test reads the
// tables without a screen, and the order hooks that hand them to the issue/sale forms.
//
// A market whose trade market reads 0 (empty included) and which picks in batches ("1") is a
// listing market: a trader with buy right lists and picks with two buttons; one without
// lists on the sell side and picks on the buy side with a single button. Anywhere else the
// single order button names no type and the order goes out as a listing ("1").
//
// Before the form's confirmation a market whose trade market is "1" looks up the
// counterpart listings ("order_list_query"): none, straight on; some, the pop-up offers
// them and its confirm goes on with the chosen run.
#include "IssueSaleTemplate/OrderEntry/IssueSaleOrderRules.h"
#include "IssueSaleTemplate/Sale/IssueSale_SaleOrderRules.h"

#include <QColor>
#include <memory>

namespace qorv {

namespace SaleM6_OrderRules {

// The buttons' colour of a pick.
inline const QColor kPickOrange = IssueSale_SaleOrderRules::kPickOrange;

bool isListingMarket(const TraderVO& trader);
// Whether the form asks for the counterpart listings before confirming.
bool looksUpCounterparts(const TraderVO& trader);

IssueSaleOrderButtons formButtons(IssueSaleSide side, const TraderVO& mainTrader);
QList<IssueSaleOrderType> quickOrderTypes(const OneOrderVO& order);
IssueSaleConfirmLook confirmLook(IssueSaleSide side, const QString& orderType);
QString successText(const QString& orderType);
// OPT of an order of this type: the type, or "1" when none was chosen.
QString openType(const QString& orderType);

// The module's order hooks.
std::shared_ptr<const IssueSaleOrderHooks> hooks();

} // namespace SaleM6_OrderRules

} // namespace qorv
