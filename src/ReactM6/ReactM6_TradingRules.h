#pragma once
// Where react's order screens differ from the quote template's, as plain functions the
// module's profile hands to the template's hooks:
// - the part-trade choice an "orders" document carries: none from the open form and the
//   one-tap close, "0" from a close panel's close and its reverse order, the trader's
//   choice ("1" or "0") from the quick order screen;
// - the quick order screen offers that choice only for a commodity whose market orders
//   may trade in part;
// - the limit band is one distance (the buy band distance) on both sides, and the stop
//   references are shifted by the buy offset in price steps;
// - the system status shows on holding rows: "10" the close price as zero, "3" also the
//   floating figure;
// - a holding detail's delivery application opens by the holding's side.
#include "QuoteTemplate/QuoteTradeProfile.h"

#include <optional>

namespace qorv {

class QuoteTrade_HoldingDetailsInfo;

namespace ReactM6Trading {

void completeOrder(QuoteTrade_OrderSSubmitRequestVO& request, QuoteOrderSender sender, bool partTrade);
bool quickPartTradeOffered(const QuoteTrade_CommodityQueryInfo& commodity);
QuoteTradeProfile::LimitBand limitBand(const QuoteTrade_CommodityQueryInfo& commodity, double buyPrice, double sellPrice);
QuoteTradeProfile::StopReferences limitReferences(const QuoteTrade_CommodityQueryInfo& commodity, bool buy, double price);
// The holding rows' state for a system status.
QuoteTradeProfile::HoldingRowState rowStateFor(quint8 systemStatus);
// The same for the module's session now (a plain state without one).
QuoteTradeProfile::HoldingRowState rowStateNow();

// The storyboard and screens of the delivery applications.
inline const char* const kDeliveryStoryboard = "ReactM6_MainTrade";
inline const char* const kBuyApplyScreen = "ReactM6_BuyApplyViewController";
inline const char* const kSellApplyScreen = "ReactM6_SellAppleViewController";
// Opens the delivery application for the holding: the buy application for a long
// holding, the sell one for a short, presented without animation by the host, with the
// holding as its input.
// The hands a delivery application of the holding applies for: its quantity read as the
// 64-bit whole number it is ("5", "5.00"), when its side reads and it holds more than 0;
// nothing for a quantity that is no whole number ("2.5", a word), one past 64 bits, or
// one left out. The gate that offers the application and the screen that sends it read
// the hands here, so no application is offered that would go out for 0 or a cut number.
std::optional<qint64> deliveryHands(const QuoteTrade_HoldingDetailsInfo& holding);
// Whether a holding may be applied for delivery: it has hands to apply for.
bool deliveryApplicable(const QuoteTrade_HoldingDetailsInfo& holding);
void openDeliveryApplication(const QuoteTrade_HoldingDetailsInfo& holding, ViewController* host);

} // namespace ReactM6Trading

} // namespace qorv
