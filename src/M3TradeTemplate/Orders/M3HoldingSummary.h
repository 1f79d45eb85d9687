#pragma once
// The holding summary under the M3 order forms: one entry per commodity the trader holds,
// built from a full "holding_query" reply. Rows are taken in ascending order of their
// commodity ID as plain text; a row whose buy and sell holdings add up to 0 is left out.
// The profit-and-loss ratio is the floating profit over what the holdings cost (average
// price x holding x trade unit, both sides), in percent; with nothing to divide by (no
// trade unit known, average prices of 0) or a figure that does not read it shows "--".
//
// Each quantity is the whole count its text reads as, or unknown: a word, "NaN", "1e400"
// or "12.5" is no count, shows "--", and nothing is computed or handed on from it (a
// quantity handed to an order form, a sum, a difference).
#include "M3TradeTemplate/Records/M3MarketRecords.h"

#include <QList>
#include <QStringList>
#include <QString>
#include <memory>
#include <optional>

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
    using Count = std::optional<qint64>;
    // The holdings are counts the reply must give: left out or blank, unknown. What can be
    // bought or sold may be left out of a module's rows: 0 then.
    Count buyHolding = 0, canBuyGoods = 0, sellHolding = 0, canSellGoods = 0;
    QString buyEvenPrice, sellEvenPrice;   // grouped, two decimals
    // The row's holding time (H_T: "1" today's, "2" earlier days'), as received; null where
    // the module's rows carry none.
    QString historyOrToday;
    // What the holding summary query adds: both sides together and their difference, the
    // quantity over the limit (0 when left out), and what its shortcuts follow: the
    // commodity's trade mode (0 when not listed, unknown when its code is none of "0" to
    // "4") and whether its breed is one of the firm's direct-firm breeds.
    Count totalHolding = 0, netOrders = 0, overTopQuantity = 0;
    Count tradeMode = 0;
    bool isDirectFirmBreed = false;

    // A quantity of the row as the screens show it: "--" when unknown.
    static QString quantityText(const Count& quantity);
};

namespace M3HoldingSummary {

using Holdings = QList<std::shared_ptr<const M3Trade_HoldingQueryRepRecVO>>;
using Commodities = QList<std::shared_ptr<const M3Trade_CommodityQueryRepRecVO>>;

QList<M3HoldingEntry> fromRows(const Holdings& rows, const Commodities& commodities,
                               const QStringList& directFirmBreeds = {});
// "%.2f%%" of the ratio, "--" with a zero divisor or a figure that is not finite.
QString ratio(double floatProfit, double buyEvenPrice, qint64 buyHolding, double sellEvenPrice, qint64 sellHolding,
              double tradeUnit);

} // namespace M3HoldingSummary

} // namespace qorv
