#include "M6TradeTemplate/M6PositionLines.h"

#include "HttpTrade/ResponseVO.h"
#include "TradeKit/AmountFormat.h"

#include <algorithm>

namespace qorv {

using AmountFormat::readNumber;

M6PositionLines::Line M6PositionLines::fromRow(const M6Trade_PositionSummaryResponseRecVO& row,
                                               const Commodities& commodities, const QStringList& directFirmIDs)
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
    line.positionPLRatio =
        divisor == 0 ? QStringLiteral("--") : QString::asprintf("%.2f%%", readNumber(row.positionPL) / divisor * 100);
    return line;
}

QList<M6PositionLines::Line> M6PositionLines::fromReply(const M6Trade_PositionSummaryResponseVO& reply,
                                                        const Commodities& commodities,
                                                        const QStringList& directFirmIDs)
{
    QList<Line> lines;
    if (!reply.resultList) return lines;
    for (const auto& row : reply.resultList->recs)
        if (row) lines.append(fromRow(*row, commodities, directFirmIDs));
    return lines;
}

void M6PositionLines::sort(QList<Line>& lines)
{
    const auto folded = [](const QString& id) { return id.normalized(QString::NormalizationForm_KC); };
    std::stable_sort(lines.begin(), lines.end(),
                     [&](const Line& a, const Line& b) { return folded(a.commodityID) < folded(b.commodityID); });
    // One pass over neighbours, read from the sorted copy: a commodity's sell line moves
    // behind its buy line.
    const QList<Line> sorted = lines;
    for (qsizetype i = 0; i + 1 < sorted.size(); ++i) {
        if (folded(sorted[i].commodityID) == folded(sorted[i + 1].commodityID) &&
            sorted[i].buySellSign == QLatin1String("2"))
            lines.swapItemsAt(i, i + 1);
    }
}

HoldingList<M6PositionLines::Line>::Rules M6PositionLines::rules()
{
    return {[](const Line& l) { return l.commodityID + QLatin1Char('/') + l.buySellSign; },
            [](const Line& l) { return parseLenientInt64(l.positionQuantity) == 0; }, &M6PositionLines::sort};
}

} // namespace qorv
