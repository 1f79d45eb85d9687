/*
 * Adapts the shared order checks and confirmation cards to M6 records. A commodity row is first
 * reduced to a set of limits, including whether this side and kind of order is permitted, and the
 * shared checks then judge the typed texts against them. An order that passes is written into its
 * request by a separate step that does no checking of its own, so callers must run the checks
 * first. Nothing is kept between calls.
 */
#include "M6TradeTemplate/OrderEntry/M6OrderRules.h"

#include "HttpTrade/ResponseVO.h"
#include "M6TradeTemplate/Records/M6TradeOrderRecords.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/OrderChecks.h"
#include "TradeKit/TradeValidatorRules.h"
#include "platform/ui/Bundle.h"

namespace qorv {

namespace {

OrderLimits m6Limits(OrderSide side, bool opening, const M6Trade_CommodityInfoResponseRecVO& info,
                     const QStringList& directFirmIDs, bool withQuantityStep)
{
    OrderLimits l;
    l.downLim = info.todayLowLimitPrice;
    l.upLim = info.todayUpLimitPrice;
    l.tick = info.minChangePrice;
    // Without the flag the step keeps the default of OrderLimits. The full form passes true, the
    // quick panel false.
    if (withQuantityStep) l.quantityStep = info.minChangeQuantity;
    // The permission is worked out here, per side and kind, so the shared checks receive a plain
    // yes or no and need not know the M6 row.
    l.permitted = M6TradePermission::allows(side, opening, info, directFirmIDs);
    return l;
}

} // namespace

QString M6OrderRules::firstFailure(M6OrderSide side, const M6OrderTicket& t,
                                   const M6Trade_CommodityInfoResponseRecVO* info, const QStringList& directFirmIDs)
{
    // Without a row there are no limits to build, and a null pointer tells the shared checks so.
    // The side then has no influence, since it only enters through the limits.
    if (!info) return OrderChecks::firstFailure(t, nullptr);
    const OrderLimits limits = m6Limits(side, t.opening, *info, directFirmIDs, true);
    return OrderChecks::firstFailure(t, &limits);
}

QString M6OrderRules::quickPanelFailure(M6OrderSide side, bool opening, const QString& price, const QString& quantity,
                                        const QString& availableText, const M6Trade_CommodityInfoResponseRecVO& info,
                                        const QStringList& directFirmIDs)
{
    // Unlike the full form's check, this one also passes the side itself, as the available
    // quantity matters only to a sell.
    return OrderChecks::quickPanelFailure(side, opening, price, quantity, availableText,
                                          m6Limits(side, opening, info, directFirmIDs, false));
}

void M6OrderRules::fillOrderRequest(M6Trade_OrderSubmitRequestVO& r, M6OrderSide side, const M6OrderTicket& t,
                                    const QString& commodityID)
{
    // The ID comes from the caller and not from the ticket's commodity text, so the order names
    // the row that was checked. User and session are left for the caller to fill.
    r.commodityID = commodityID;
    r.buySellSign = M6OrderSideTable::of(side).sign;
    // Side and kind are two separate signs: closing by a sell sends "2" in both fields, opening by
    // a buy sends "1" in both.
    r.contractTransferSign = t.opening ? QStringLiteral("1") : QStringLiteral("2");
    // The three close fields are derived together from the ticket, so that mode, time flag and
    // price agree with one another.
    const OrderChecks::CloseFields close = OrderChecks::closeFields(t);
    r.transferMode = close.mode;
    r.assignedTimeTransferSign = close.timeFlag;
    r.assignedTransferPrice = close.price;
    r.orderPrice = t.price;
    r.orderQuantity = t.quantity;
    r.warehouseBillMode = QStringLiteral("0");
    // The listing markets' order names its mode; a record without the element ignores it.
    if (!t.orderMode.isEmpty()) r.setStringValue(QStringLiteral("OPT"), t.orderMode);
}

QString M6OrderRules::confirmedPrice(const QString& price)
{
    return AmountFormat::confirmedPrice(price);
}

QString M6OrderRules::confirmTitleKey(M6OrderSide side, bool opening)
{
    const M6OrderSideTable& s = M6OrderSideTable::of(side);
    // The side picks the table row and the kind picks the column, so the buy and sell forms need
    // no branches of their own.
    return opening ? s.openTitleKey : s.closeTitleKey;
}

QString M6OrderRules::confirmButtonKey(M6OrderSide side, bool opening)
{
    const M6OrderSideTable& s = M6OrderSideTable::of(side);
    return opening ? s.openConfirmKey : s.closeConfirmKey;
}

UtilTradeOrderAlertViewController* M6OrderRules::confirmation(const Bundle& bundle, M6OrderSide side, bool opening,
                                                             const M6Trade_CommodityInfoResponseRecVO& info,
                                                             const QString& quantity, const QString& price,
                                                             std::function<void()> confirm)
{
    // Only the name and ID are taken from the row; quantity and price are the caller's texts,
    // passed on as they are.
    return OrderChecks::confirmation(bundle, side, opening, info.commodityName, info.commodityID, quantity, price,
                                     std::move(confirm));
}

UtilTradeOrderAlertViewController* M6OrderRules::pickConfirmation(const Bundle& bundle,
                                                                 const M6Trade_CommodityInfoResponseRecVO& info,
                                                                 const QString& quantity, const QString& price,
                                                                 std::function<void()> confirm)
{
    // Takes neither side nor kind, which is why a pick cannot be told from the card to be a buy or
    // a sell.
    return OrderChecks::pickConfirmation(bundle, info.commodityName, info.commodityID, quantity, price,
                                         std::move(confirm));
}

} // namespace qorv
