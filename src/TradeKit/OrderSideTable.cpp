/*
 * Supplies the two fixed rows that let the same form and page code serve either side: a caller
 * asks of() for a side and reads the sign, roles, string keys and colour from the row it gets.
 * Both rows are constants that live until the program ends, so the reference can be kept and read
 * without a lock. The rows hold only names, keys and a colour; turning them into texts, cells or
 * notifications is left to the code that reads them.
 */
#include "TradeKit/OrderSideTable.h"

namespace qorv {

// The first call builds both rows, whichever side it asks for; C++ guarantees that this happens
// once even when several threads arrive together.
const OrderSideTable& OrderSideTable::of(OrderSide side)
{
    // Values are matched to the struct's fields by position. Nearly all are strings, so two
    // swapped entries still compile, and one left out shifts those after it and leaves the last
    // field empty.
    static const OrderSideTable buy{OrderSide::Buy,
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
                                      QStringLiteral("BuyCommodityTitleCell"),
                                      QStringLiteral("turnBuy"),
                                      QStringLiteral("turnBuyTitle"),
                                      QStringLiteral("turnBuyOKAction")};
    // Must keep the same order as the buy row. The holding quantity key names the opposite side in
    // both rows: canBuyGoodsFromHolding here, canSellGoodsFromHolding for buy.
    static const OrderSideTable sell{OrderSide::Sell,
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
                                       QStringLiteral("SellCommodityTitleCell"),
                                       QStringLiteral("turnSell"),
                                       QStringLiteral("turnSellTitle"),
                                       QStringLiteral("turnSellOKAction")};
    // Any value other than Buy gets the sell row; there is no empty result.
    return side == OrderSide::Buy ? buy : sell;
}

} // namespace qorv
