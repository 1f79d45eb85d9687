#pragma once
// The holding summary under the M3 order forms: one entry per commodity the trader holds,
// built from a full "holding_query" reply. Rows are taken in ascending order of their
// commodity ID as plain text; a row whose buy and sell holdings add up to 0 is left out.
// The profit-and-loss ratio is the floating profit over what the holdings cost (average
// price x holding x trade unit, both sides), in percent; with nothing to divide by (no
// trade unit known, average prices of 0) it shows "--".
#include "M3TradeTemplate/Records/M3MarketRecords.h"

#include <QList>
#include <QStringList>
#include <QString>
#include <memory>

namespace qorv {

class M3Trade_HoldingQueryRepRecVO;

struct M3HoldingEntry {
    QString commodityID;
    QString commodityName;   // the listed name, else (not listed or no name) the ID
    QString margin;          // grouped, two decimals
    QString orderProfit;     // the floating profit as received (the order pages' row), "--" when it does not read
    // The floating profit read through single precision and printed with two decimals, as
    // the holding summary query shows it ("-0.00" for a loss that rounds away).
    QString floatProfitText;
    QString profitLossRatio;
    qint64 buyHolding = 0, canBuyGoods = 0, sellHolding = 0, canSellGoods = 0;
    QString buyEvenPrice, sellEvenPrice;   // grouped, two decimals
    // The row's holding time (H_T: "1" today's, "2" earlier days'), as received; null where
    // the module's rows carry none.
    QString historyOrToday;
    // What the holding summary query adds: both sides together and their difference, the
    // quantity over the limit, and what its shortcuts follow: the commodity's trade mode
    // (0 when not listed) and whether its breed is one of the firm's direct-firm breeds.
    qint64 totalHolding = 0, netOrders = 0, overTopQuantity = 0;
    qint64 tradeMode = 0;
    bool isDirectFirmBreed = false;
    // False when a quantity of the row does not read as a number (a reply's "NaN"): the
    // row stays, and its quantities show "--" (none is made up from an unreadable one).
    bool quantitiesRead = true;

    // A quantity of the row as the screens show it.
    QString quantityText(qint64 quantity) const;
};

namespace M3HoldingSummary {

using Holdings = QList<std::shared_ptr<const M3Trade_HoldingQueryRepRecVO>>;
using Commodities = QList<std::shared_ptr<const M3Trade_CommodityQueryRepRecVO>>;

QList<M3HoldingEntry> fromRows(const Holdings& rows, const Commodities& commodities,
                               const QStringList& directFirmBreeds = {});
// "%.2f%%" of the ratio, "--" with a zero divisor.
QString ratio(double floatProfit, double buyEvenPrice, qint64 buyHolding, double sellEvenPrice, qint64 sellHolding,
              qint64 tradeUnit);

} // namespace M3HoldingSummary

} // namespace qorv
