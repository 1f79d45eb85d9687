#include "M6TradeTemplate/OrderEntry/M6OrderRules.h"

#include "HttpTrade/ResponseVO.h"
#include "M6TradeTemplate/Records/M6TradeOrderRecords.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/TradeValidatorRules.h"
#include "platform/ui/Bundle.h"

namespace qorv {

namespace {

using AmountFormat::readNumber;
using Rules = TradeValidatorRules;

const QString kPriceError = QStringLiteral("tfPriceIsError");

// The checks the forms and the panel share: a price inside the day's limits on the tick.
QString priceFailure(const QString& price, const M6Trade_CommodityInfoResponseRecVO& info)
{
    if (!Rules::isDoubleValue(price)) return kPriceError;
    const double p = readNumber(price);
    if (p < readNumber(info.todayLowLimitPrice)) return kPriceError;
    if (p > readNumber(info.todayUpLimitPrice)) return kPriceError;
    if (!Rules::canFirstNumberTimesSecondNumber(p, readNumber(info.minChangePrice)))
        return QStringLiteral("tfPriceIsErrorWithSpread");
    return QString();
}

// Ten digits and more are refused before the server sees them.
bool tooLong(const QString& quantity)
{
    return quantity.size() >= 10;
}

} // namespace

const M6OrderSideTable& M6OrderSideTable::of(M6OrderSide side)
{
    static const M6OrderSideTable buy{M6OrderSide::Buy,
                                      QStringLiteral("1"),
                                      QStringLiteral("BuyOrderCell"),
                                      QStringLiteral("BuyOrderVC"),
                                      QStringLiteral("Trade_Buy"),
                                      QStringLiteral("canSellGoodsFromHolding"),
                                      QStringLiteral("BuyPriceCell"),
                                      QStringLiteral("buy_refresh"),
                                      QColor(231, 47, 46),
                                      QStringLiteral("rbBuyTitle"),
                                      QStringLiteral("rbBuyOKAction"),
                                      QStringLiteral("robBuyTitle"),
                                      QStringLiteral("robBuyOKAction"),
                                      QStringLiteral("rbBuy"),
                                      QStringLiteral("rotBuy"),
                                      QStringLiteral("buyPrice"),
                                      QStringLiteral("buyQuantity"),
                                      QStringLiteral("BuyCommodityCollectInfoCell"),
                                      QStringLiteral("BuyCommodityTitleCell")};
    static const M6OrderSideTable sell{M6OrderSide::Sell,
                                       QStringLiteral("2"),
                                       QStringLiteral("SellOrderCell"),
                                       QStringLiteral("SellOrderVC"),
                                       QStringLiteral("Trade_Sell"),
                                       QStringLiteral("canBuyGoodsFromHolding"),
                                       QStringLiteral("SellPriceCell"),
                                       QStringLiteral("sell_refresh"),
                                       QColor(70, 145, 241),
                                       QStringLiteral("rbSellTitle"),
                                       QStringLiteral("rbSellOKAction"),
                                       QStringLiteral("robSellTitle"),
                                       QStringLiteral("robSellOKAction"),
                                       QStringLiteral("rbSell"),
                                       QStringLiteral("rotSell"),
                                       QStringLiteral("sellPrice"),
                                       QStringLiteral("sellQuantity"),
                                       QStringLiteral("SellCommodityCollectInfoCell"),
                                       QStringLiteral("SellCommodityTitleCell")};
    return side == M6OrderSide::Buy ? buy : sell;
}

QString M6OrderRules::firstFailure(M6OrderSide side, const M6OrderTicket& t,
                                   const M6Trade_CommodityInfoResponseRecVO* info, const QStringList& directFirmIDs)
{
    if (t.commodityText.isEmpty() || !info) return QStringLiteral("tfCommodityIDIsNil");
    const QString price = priceFailure(t.price, *info);
    if (!price.isEmpty()) return price;
    if (!t.opening && t.closeMode == QLatin1String("3") && !Rules::isDoubleValue(t.assignedPrice))
        return QStringLiteral("tfAssignPriceIsError");
    if (t.quantity.isEmpty() || parseLenientInt64(t.quantity) == 0) return QStringLiteral("tfQuantityIsNil");
    if (!Rules::canFirstNumberTimesSecondNumber(readNumber(t.quantity), readNumber(info->minChangeQuantity)))
        return QStringLiteral("tfQuantityIsErrorWithSpread");
    if (tooLong(t.quantity)) return QStringLiteral("tfQuantityIsLong");
    if (!M6TradePermission::allows(side, t.opening, *info, directFirmIDs)) return QStringLiteral("unAbleTrade");
    return QString();
}

QString M6OrderRules::quickPanelFailure(M6OrderSide side, bool opening, const QString& price, const QString& quantity,
                                        const QString& availableText, const M6Trade_CommodityInfoResponseRecVO& info,
                                        const QStringList& directFirmIDs)
{
    const QString priceError = priceFailure(price, info);
    if (!priceError.isEmpty()) return priceError;
    const qint64 q = parseLenientInt64(quantity);
    if (quantity.isEmpty() || q == 0) return QStringLiteral("tfQuantityIsNil");
    if (tooLong(quantity)) return QStringLiteral("tfQuantityIsLong");
    // A sell is bounded by what the server said may be sold; a buy is left to the server.
    if (side == M6OrderSide::Sell && q > parseLenientInt64(availableText))
        return opening ? QStringLiteral("moneyNotEnough") : QStringLiteral("stockNotEnough");
    if (!M6TradePermission::allows(side, opening, info, directFirmIDs)) return QStringLiteral("unAbleTrade");
    return QString();
}

void M6OrderRules::fillOrderRequest(M6Trade_OrderSubmitRequestVO& r, M6OrderSide side, const M6OrderTicket& t,
                                    const QString& commodityID)
{
    r.commodityID = commodityID;
    r.buySellSign = M6OrderSideTable::of(side).sign;
    r.contractTransferSign = t.opening ? QStringLiteral("1") : QStringLiteral("2");
    if (!t.opening) {
        r.transferMode = t.closeMode;
        if (t.closeMode == QLatin1String("2")) r.assignedTimeTransferSign = QString::number(t.assignedTime);
        if (t.closeMode == QLatin1String("3")) r.assignedTransferPrice = t.assignedPrice;
    }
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
    return opening ? s.openTitleKey : s.closeTitleKey;
}

QString M6OrderRules::confirmButtonKey(M6OrderSide side, bool opening)
{
    const M6OrderSideTable& s = M6OrderSideTable::of(side);
    return opening ? s.openConfirmKey : s.closeConfirmKey;
}

namespace {

UtilTradeOrderAlertViewController* m6OrderCard(const Bundle& bundle, const QString& titleKey, const QString& confirmKey,
                                             const QColor& colour, const M6Trade_CommodityInfoResponseRecVO& info,
                                             const QString& quantity, const QString& price, std::function<void()> confirm)
{
    const auto text = [&bundle](const QString& key) { return bundle.localizedString(key); };
    const UtilAlertDemoList rows{
        {text(QStringLiteral("commodityName")), info.commodityName},
        {text(QStringLiteral("commodityID")), info.commodityID},
        {text(QStringLiteral("commodityQuantity")), quantity},
        {text(QStringLiteral("commodityPrice")), M6OrderRules::confirmedPrice(price)},
    };
    return UtilTradeOrderAlertViewController::withTwoDemoMutableArray(
        text(titleKey), rows, text(QStringLiteral("cancelButtonTitile")), {}, text(confirmKey), colour, std::move(confirm));
}

} // namespace

UtilTradeOrderAlertViewController* M6OrderRules::confirmation(const Bundle& bundle, M6OrderSide side, bool opening,
                                                             const M6Trade_CommodityInfoResponseRecVO& info,
                                                             const QString& quantity, const QString& price,
                                                             std::function<void()> confirm)
{
    return m6OrderCard(bundle, confirmTitleKey(side, opening), confirmButtonKey(side, opening),
                     M6OrderSideTable::of(side).colour, info, quantity, price, std::move(confirm));
}

UtilTradeOrderAlertViewController* M6OrderRules::pickConfirmation(const Bundle& bundle,
                                                                 const M6Trade_CommodityInfoResponseRecVO& info,
                                                                 const QString& quantity, const QString& price,
                                                                 std::function<void()> confirm)
{
    return m6OrderCard(bundle, QStringLiteral("confirmPickBill"), QStringLiteral("confirmButtonTitile"), kPickColour, info,
                     quantity, price, std::move(confirm));
}

} // namespace qorv
