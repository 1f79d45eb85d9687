#pragma once
// What an M3 order form computes apart from its widgets: the ordered checks of a typed
// order against an M3 commodity row, who may trade it (the trade mode, and whether the
// commodity is on the firm's direct-trade list), and the two requests it fills. What a
// module changes in them (its order kinds, a quantity step, a list naming commodities)
// comes from its profile's order form.
#include "M3TradeTemplate/M3TradeProfile.h"
#include "TradeKit/OrderChecks.h"

#include <QStringList>

namespace qorv {

class M3Trade_CommodityQueryRepRecVO;
class M3Trade_OrderSubmitRequsetVO;
class M3Trade_QueryBuyOrSellQuantityRequsetVO;

class M3OrderRules {
public:
    using Form = M3TradeProfile::OrderForm;

    // The trade kit's permission table for a commodity row: its trade mode read as an
    // integer (empty or unreadable: 0), direct-firm when the firm's list holds the row's
    // breed (or, where the list names commodities too, the row's commodity ID).
    static bool allows(OrderSide side, bool opening, const M3Trade_CommodityQueryRepRecVO& commodity,
                       const QStringList& directFirmBreeds, const Form& form = {});

    // The key of the first check the ticket fails, or an empty string when it passes; info
    // null (no commodity listed) fails the first check. The quantity step is checked only
    // where the module's form asks for it; a choice the module's kinds do not offer cannot
    // be traded.
    static QString firstFailure(OrderSide side, const OrderTicket& ticket, const M3Trade_CommodityQueryRepRecVO* info,
                                const QStringList& directFirmBreeds, const Form& form = {});

    // "order_submit" of a ticket: the texts as typed, the kind's fields (unset where the
    // kind leaves them, so they go out empty) and, on a market whose orders carry it, the
    // order mode (OPT).
    static void fillOrderRequest(M3Trade_OrderSubmitRequsetVO& request, OrderSide side, const OrderTicket& ticket,
                                 const QString& commodityID, const Form& form = {});
    // "query_buy_or_sell_quantity" for the form as typed (the price may be empty); its basis
    // is the kind's, and a choice without a kind asks as an open or a close.
    static void fillQuantityRequest(M3Trade_QueryBuyOrSellQuantityRequsetVO& request, OrderSide side,
                                    const OrderTicket& ticket, const QString& commodityID, const Form& form = {});
    // The same for an open or a close as such (a panel without close modes).
    static void fillQuantityRequest(M3Trade_QueryBuyOrSellQuantityRequsetVO& request, OrderSide side, bool opening,
                                    const QString& price, const QString& commodityID);
};

} // namespace qorv
