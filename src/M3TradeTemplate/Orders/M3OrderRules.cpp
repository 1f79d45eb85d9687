#include "M3TradeTemplate/Orders/M3OrderRules.h"

#include "HttpTrade/ResponseVO.h"
#include "M3TradeTemplate/Records/M3MarketRecords.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"

namespace qorv {

bool M3OrderRules::allows(OrderSide side, bool opening, const M3Trade_CommodityQueryRepRecVO& commodity,
                          const QStringList& directFirmBreeds)
{
    return TradePermission::allows(side, opening, parseLenientInt64(commodity.tradeMode),
                                   directFirmBreeds.contains(commodity.breedID));
}

QString M3OrderRules::firstFailure(OrderSide side, const OrderTicket& ticket,
                                   const M3Trade_CommodityQueryRepRecVO* info, const QStringList& directFirmBreeds)
{
    if (!info) return OrderChecks::firstFailure(ticket, nullptr);
    OrderLimits limits;
    limits.downLim = info->downLim;
    limits.upLim = info->upLim;
    limits.tick = info->spreadPrice;
    limits.permitted = allows(side, ticket.opening, *info, directFirmBreeds);
    return OrderChecks::firstFailure(ticket, &limits);
}

void M3OrderRules::fillOrderRequest(M3Trade_OrderSubmitRequsetVO& r, OrderSide side, const OrderTicket& t,
                                    const QString& commodityID)
{
    r.bsFlag = sideSign(side);
    r.commodityID = commodityID;
    r.orderPrice = t.price;
    r.orderQuantitiy = t.quantity;
    r.orderType = t.opening ? QStringLiteral("1") : QStringLiteral("2");
    const OrderChecks::CloseFields close = OrderChecks::closeFields(t);
    r.transferMethod = close.mode;
    r.timeFlag = close.timeFlag;
    r.transferPrice = close.price;
    r.specialOrder = QStringLiteral("0");
}

void M3OrderRules::fillQuantityRequest(M3Trade_QueryBuyOrSellQuantityRequsetVO& r, OrderSide side, bool opening,
                                       const QString& price, const QString& commodityID)
{
    r.commodityID = commodityID;
    r.bsFlag = sideSign(side);
    r.orderType = opening ? QStringLiteral("1") : QStringLiteral("2");
    r.price = price;
}

} // namespace qorv
