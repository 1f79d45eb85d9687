#pragma once
// Holding summary lines ("hold_query" rows joined with the commodity table) as the buy and
// sell pages, the holdings page and the holding summary query show them, and the
// holding-list rules those screens merge them by (one line per commodity and side).
#include "TradeKit/HoldingList.h"
#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"
#include "M6TradeTemplate/Records/M6TradeOrderRecords.h"

#include <QList>
#include <memory>
#include <optional>

namespace qorv {

struct M6PositionLines {
    using Line = M6Trade_BuySellPositionInfoVO;
    using Commodities = QList<std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO>>;

    // One line of a reply row: the name and trade unit from the commodity table (no name
    // and "--" ratios when the table lacks the commodity), the P/L ratios
    // HPL / (unit x HAP x HQ) x 100 and NPL / (unit x HAP x HQ) x 100 written "%.2f%%",
    // "--" when that divisor is 0; amounts and quantities as received.
    // formatted: the holding P/L and the average price to two decimals ("%.2f") and the
    // trade mode as a whole number ("0" for a commodity not in the table).
    static Line fromRow(const M6Trade_PositionSummaryResponseRecVO& row, const Commodities& commodities,
                        const QStringList& directFirmIDs = {}, bool formatted = false);
    static QList<Line> fromReply(const M6Trade_PositionSummaryResponseVO& reply, const Commodities& commodities,
                                 const QStringList& directFirmIDs = {}, bool formatted = false);

    // The side of a holding: true for a buy ("1"), false for a sell ("2"), nothing for a
    // sign that does not read (a word, empty): no screen makes a side up for it.
    static std::optional<bool> buys(const QString& buySellSign);
    // The side as the buy-first sort takes it: 1 buy, 2 sell (after its buy), 0 for a side
    // that does not read, which moves past nothing.
    static int sideOrder(const QString& buySellSign);

    // By commodity ID (full- and half-width forms alike), a commodity's buy line first.
    static void sort(QList<Line>& lines);
    // Merged by commodity and side; a line with quantity 0 is closed.
    static HoldingList<Line>::Rules rules();
};

} // namespace qorv
