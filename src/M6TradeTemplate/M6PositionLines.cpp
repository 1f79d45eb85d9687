/*
 * Turns "hold_query" rows into the lines the holding screens show, and supplies the rules by which
 * HoldingList merges them. fromReply passes each row through fromRow, which joins it with the
 * commodity table and works out the ratios. rules() bundles the merge key, the closed test and
 * sort; sort ranks sides through sideOrder, which reads the sign through buys, so all of them
 * agree on what a sign means. Nothing here keeps state between calls.
 */
#include "M6TradeTemplate/M6PositionLines.h"

#include "HttpTrade/ReplyCode.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"
#include "platform/Format.h"


namespace qorv {

using AmountFormat::readNumber;

namespace {
enum class PositionSide { Buy, Sell };
constexpr ReplyCode::Entry<PositionSide> kPositionSides[] = {{"1", PositionSide::Buy}, {"2", PositionSide::Sell}};

// A commodity's trade mode, one of the integers 0 to 4 ("03" is 3); "--" for any other
// text, which names no mode.
QString positionTradeModeText(const QString& code)
{
    static constexpr ReplyCode::Entry<int> kModes[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}};
    const std::optional<int> mode = ReplyCode::readInteger(code, kModes);
    return mode ? QString::number(*mode) : QStringLiteral("--");
}
} // namespace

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
    // Stays 0 when no commodity matches, which makes the divisor below 0 and both ratios "--".
    double unit = 0;
    // The first entry with the ID wins. Entries are dereferenced unchecked, so the table must hold
    // no null pointers.
    for (const auto& c : commodities) {
        if (c->commodityID != row.commodityID) continue;
        line.commodityName = c->commodityName;
        line.tradeMode = c->tradeMode;
        unit = readNumber(c->tradeUnit);
        break;
    }
    // A ratio from a figure that did not read is unknown ("--"), as is one over a 0 divisor.
    // The quantity counts whole, as the rows show it.
    const std::optional<qint64> quantity = Figure::read(row.positionQuantity).whole();
    // Both ratios share this divisor: with unit 10, average 400 and quantity 3 it is 12000, so a
    // P/L of 60 gives "0.50%". A quantity that is not whole makes it unknown, and both ratios with
    // it.
    const Figure divisor = Figure::of(unit) * Figure::read(row.positionAveragePrice)
                           * (quantity ? Figure::of(double(*quantity)) : Figure::unknown());
    const auto ratio = [divisor](const QString& amount) {
        const Figure r = Figure::read(amount) / divisor * Figure::of(100);
        return r.known() ? r.fixedText(2) + QLatin1Char('%') : QStringLiteral("--");
    };
    line.positionPLRatio = ratio(row.positionPL);
    line.currentPL = row.currentPricePL;
    line.currentPLRatio = ratio(row.currentPricePL);
    line.positionMoney = row.positionMoney;
    line.topFrozenQuantity = row.topFrozenQuantity;
    // The ratios were read from the row's own text, so this rounding does not reach them.
    // currentPL stays as received even here.
    if (formatted) {
        line.positionPL = fixedDecimals(readNumber(row.positionPL), 2);
        line.positionAveragePrice = fixedDecimals(readNumber(row.positionAveragePrice), 2);
        line.tradeMode = positionTradeModeText(line.tradeMode);
    }
    return line;
}

QList<M6PositionLines::Line> M6PositionLines::fromReply(const M6Trade_PositionSummaryResponseVO& reply,
                                                        const Commodities& commodities,
                                                        const QStringList& directFirmIDs, bool formatted)
{
    QList<Line> lines;
    if (!reply.resultList) return lines;
    // Null rows are skipped and reply order is kept. Closed lines stay in, because
    // HoldingList::apply needs them to remove the line they close.
    for (const auto& row : reply.resultList->recs)
        if (row) lines.append(fromRow(*row, commodities, directFirmIDs, formatted));
    return lines;
}

std::optional<bool> M6PositionLines::buys(const QString& buySellSign)
{
    const std::optional<PositionSide> side = ReplyCode::read(buySellSign, kPositionSides);
    if (!side) return std::nullopt;
    return *side == PositionSide::Buy;
}

int M6PositionLines::sideOrder(const QString& buySellSign)
{
    const std::optional<bool> buy = buys(buySellSign);
    return buy ? (*buy ? 1 : 2) : 0;
}

void M6PositionLines::sort(QList<Line>& lines)
{
    sortByCommodityBuyFirst(lines, [](const Line& l) { return l.commodityID; },
                            [](const Line& l) { return sideOrder(l.buySellSign); });
}

HoldingList<M6PositionLines::Line>::Rules M6PositionLines::rules()
{
    // The key takes the sign as received, so a buy "C1/1" and a sell "C1/2" stay separate lines.
    // The slash keeps ID "12" with sign "1" apart from ID "1" with sign "21". The three members
    // must follow the order in Rules: key, closed, sort.
    return {[](const Line& l) { return l.commodityID + QLatin1Char('/') + l.buySellSign; },
            [](const Line& l) { return AmountFormat::isClosedQuantity(l.positionQuantity); }, &M6PositionLines::sort};
}

} // namespace qorv
