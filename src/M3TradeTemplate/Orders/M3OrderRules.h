#pragma once
// What an M3 order form computes apart from its widgets: the ordered checks of a typed
// order against an M3 commodity row, who may trade it (the trade mode, and whether the
// commodity's breed is one the firm trades directly), and the two requests it fills.
#include "TradeKit/OrderChecks.h"

#include <QStringList>

namespace qorv {

class M3Trade_CommodityQueryRepRecVO;
class M3Trade_OrderSubmitRequsetVO;
class M3Trade_QueryBuyOrSellQuantityRequsetVO;

class M3OrderRules {
public:
    // The trade kit's permission table for a commodity row: its trade mode read as an
    // integer (empty or unreadable: 0), direct-firm when the firm's breed list holds the
    // row's breed.
    static bool allows(OrderSide side, bool opening, const M3Trade_CommodityQueryRepRecVO& commodity,
                       const QStringList& directFirmBreeds);

    // The key of the first check the ticket fails, or an empty string when it passes; info
    // null (no commodity listed) fails the first check. M3 markets have no quantity step.
    static QString firstFailure(OrderSide side, const OrderTicket& ticket, const M3Trade_CommodityQueryRepRecVO* info,
                                const QStringList& directFirmBreeds);

    // "order_submit" of a ticket: the texts as typed; the close fields only where the
    // close mode uses them (unset otherwise, so they go out empty).
    static void fillOrderRequest(M3Trade_OrderSubmitRequsetVO& request, OrderSide side, const OrderTicket& ticket,
                                 const QString& commodityID);
    // "query_buy_or_sell_quantity" for the form as typed (the price may be empty).
    static void fillQuantityRequest(M3Trade_QueryBuyOrSellQuantityRequsetVO& request, OrderSide side, bool opening,
                                    const QString& price, const QString& commodityID);
};

} // namespace qorv
