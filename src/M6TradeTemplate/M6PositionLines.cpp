#include "M6TradeTemplate/M6PositionLines.h"

#include "HttpTrade/ResponseVO.h"
#include "TradeKit/AmountFormat.h"
#include "platform/Format.h"


namespace qorv {

using AmountFormat::readNumber;

M6PositionLines::Line M6PositionLines::fromRow(const M6Trade_PositionSummaryResponseRecVO& row,
                                               const Commodities& commodities, const QStringList& directFirmIDs,
                                               bool formatted)
{
    Line line;
    line.commodityID = row.commodityID;
    line.buySellSign = row.buySellSign;
    line.deposit = row.deposit;
    line.positionPL = row.positionPL;
    line.frozenQuantity = row.traderOrderFrozenQuantity;
    line.positionQuantity = row.positionQuantity;
    line.topQuantity = row.topQuantity;
    line.positionAveragePrice = row.positionAveragePrice;
    line.isDirectFirmBreed = directFirmIDs.contains(row.commodityID);
    double unit = 0;
    for (const auto& c : commodities) {
        if (c->commodityID != row.commodityID) continue;
        line.commodityName = c->commodityName;
        line.tradeMode = c->tradeMode;
        unit = readNumber(c->tradeUnit);
        break;
    }
    const double divisor = unit * (readNumber(row.positionAveragePrice) * double(parseLenientInt64(row.positionQuantity)));
    const auto ratio = [divisor](const QString& amount) {
        return divisor == 0 ? QStringLiteral("--") : fixedDecimals(readNumber(amount) / divisor * 100, 2) + QLatin1Char('%');
    };
    line.positionPLRatio = ratio(row.positionPL);
    line.currentPL = row.currentPricePL;
    line.currentPLRatio = ratio(row.currentPricePL);
    line.positionMoney = row.positionMoney;
    line.topFrozenQuantity = row.topFrozenQuantity;
    if (formatted) {
        line.positionPL = fixedDecimals(readNumber(row.positionPL), 2);
        line.positionAveragePrice = fixedDecimals(readNumber(row.positionAveragePrice), 2);
        line.tradeMode = QString::number(parseLenientInt64(line.tradeMode));
    }
    return line;
}

QList<M6PositionLines::Line> M6PositionLines::fromReply(const M6Trade_PositionSummaryResponseVO& reply,
                                                        const Commodities& commodities,
                                                        const QStringList& directFirmIDs, bool formatted)
{
    QList<Line> lines;
    if (!reply.resultList) return lines;
    for (const auto& row : reply.resultList->recs)
        if (row) lines.append(fromRow(*row, commodities, directFirmIDs, formatted));
    return lines;
}

void M6PositionLines::sort(QList<Line>& lines)
{
    sortByCommodityBuyFirst(lines, [](const Line& l) { return l.commodityID; },
                            [](const Line& l) { return parseLenientInt64(l.buySellSign); });
}

HoldingList<M6PositionLines::Line>::Rules M6PositionLines::rules()
{
    return {[](const Line& l) { return l.commodityID + QLatin1Char('/') + l.buySellSign; },
            [](const Line& l) { return AmountFormat::isClosedQuantity(l.positionQuantity); }, &M6PositionLines::sort};
}

} // namespace qorv
