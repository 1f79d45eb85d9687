/*
 * Turns the texts of a reply's records into the strings and colours that the quote query screens
 * put in their labels. Wire figures pass through number(), where an unreadable one becomes a
 * non-finite double that travels through the arithmetic and comes out as "--" or as grey. Codes
 * pass through codeText(), whose null result tells the caller to put its own fallback. No function
 * keeps changing state, so they can be called in any order; what differs between modules arrives
 * as the profile's queries, a code table or the text lookup.
 */
#include "QuoteTemplate/Queries/QuoteTrade_QueryTexts.h"

#include "HttpTrade/ReplyCode.h"
#include "HttpTrade/ReplyFigure.h"
#include "QuoteTemplate/Orders/QuoteTrade_MarketOrder.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"

#include <QLocale>
#include <cmath>
#include <QRegularExpression>

namespace qorv::QuoteQueryTexts {

namespace {

using Fmt = QuoteTrade_FormatColItemInfo_Tools;

// An empty text reads 0 and a word reads as no finite number, so callers that divide, compare or
// print must allow for both.
double number(const QString& wire)
{
    return QuoteTradeRead::asDouble(wire);
}

// The text of a code in a table. The commodity's codes are numbers to the module, so the
// code reads by its integer value ("01" is 1; "1.0", a full-width "１" or a word is no
// code); null when the table lacks it.
QString codeText(const QuoteTradeProfile::CodeTexts& table, const QString& wire)
{
    const std::optional<qint64> code = ReplyCode::integer(wire);
    if (!code) return QString();
    for (const auto& entry : table)
        if (entry.first == *code) return entry.second;
    // Null rather than "", because commodityTexts tests isNull() to put "--" in place of a missing
    // code.
    return QString();
}

} // namespace

QColor signColour(double value)
{
    // NaN fails both comparisons and so comes out grey, as does negative zero.
    return value < 0 ? kLossGreen : value > 0 ? kProfitRed : kEvenGrey;
}

// Rounds first, then takes the sign: with two decimals -0.004 shows "-0.00" and is grey, while
// -0.006 shows "-0.01" and is green. Pass the same decimals as the label's text uses, or colour
// and digits can disagree.
QColor shownColour(double value, int decimals)
{
    // A figure that does not read has no sign: it shows even.
    if (!std::isfinite(value)) return kEvenGrey;
    // The sign of the digits shown, so that "-0.00" is not coloured as a loss.
    return signColour(ReplyFigure::number(Fmt::fixed(value, decimals)).value_or(0));
}

// ------------------------------------------------------------------------------ funds

QString amount(const QString& wire)
{
    return Fmt::getFormatResult(number(wire), 7);
}

QString feeText(const QString& wire)
{
    // 12.5 gives "-12.50", -3 gives "-3.00", and 0 stays without a minus, unlike in dealFeeText.
    const double fee = number(wire);
    // Only a charge takes the minus: a refund (a negative fee) already carries its own.
    return fee > 0 ? QStringLiteral("-") + Fmt::getFormatResult(fee, 7) : Fmt::getFormatResult(fee, 7);
}

QString accountStatusText(const QString& letter)
{
    static const QHash<QString, QString> texts = {
        {QStringLiteral("U"), QStringLiteral("未激活")}, {QStringLiteral("N"), QStringLiteral("正常")},
        {QStringLiteral("F"), QStringLiteral("冻结")},   {QStringLiteral("D"), QStringLiteral("中止")},
        {QStringLiteral("C"), QStringLiteral("已创建")},
    };
    // The lookup is case-sensitive, and an unlisted letter gives an empty text here, not "--".
    return texts.value(letter, QStringLiteral(""));
}

QString riskRateText(const QuoteTrade_FirmInfoResponseResultVO& funds, const QuoteTradeProfile::Queries& queries)
{
    // Zero margin must be caught before the division. With equity 1500, settlement margin 500 and
    // margin 400 the rate is 1000 / 400 x 100, "250.00%"; under a cap of 200 it shows "200.00%".
    // The cap bounds only the top, so a negative rate shows as it is.
    const double margin = number(funds.currentBail);
    if (margin == 0) return QStringLiteral("0.00%");
    const double rate = (number(funds.currentRight) - number(funds.settlementMargin)) / margin * 100;
    // A rate taken from a figure that does not read is unknown, not "--%".
    if (!std::isfinite(rate)) return kNone;
    if (queries.capsRiskRate && rate > queries.riskRateCap) return Fmt::fixed(queries.riskRateCap, 2) + QLatin1Char('%');
    return Fmt::fixed(rate, 2) + QLatin1Char('%');
}

QList<QPair<QString, QString>> fundsLabels(const QuoteTrade_FirmInfoResponseResultVO& funds,
                                           const QuoteTradeProfile::Queries& queries, const QString& traderID,
                                           const QString& tradeName)
{
    // The profile may replace this line and the issue charge below with its own functions; an
    // empty one selects the default. The two-argument arg() fills both places in one pass, so a
    // "%1" inside an ID is not expanded.
    const QString firm = queries.firmLine ? queries.firmLine(funds, traderID, tradeName)
                                          : QStringLiteral("%1(%2)").arg(traderID, tradeName);
    // One addend that does not read makes the whole sum unreadable, rather than quietly counting
    // as 0.
    const double issue = queries.issueCharge ? queries.issueCharge(funds)
                                             : number(funds.initFund) + number(funds.yesterdayBail) +
                                                   number(funds.yesterdaySettlementMargin);
    // The first text of each pair is the outlet name by which the label is found, so it must match
    // the screen's; some differ from the record's field, as "inOutFund" does from iof.
    return {
        {QStringLiteral("firmID"), firm},
        {QStringLiteral("cStatus"), accountStatusText(funds.cStatus)},
        {QStringLiteral("fundRisk"), riskRateText(funds, queries)},
        {QStringLiteral("issueCharge"), Fmt::getFormatResult(issue, 7)},
        {QStringLiteral("currentRight"), amount(funds.currentRight)},
        {QStringLiteral("inOutFund"), amount(funds.iof)},
        {QStringLiteral("currentFL"), amount(funds.currentFL)},
        {QStringLiteral("transferPL"), amount(funds.transferPL)},
        {QStringLiteral("realFund"), amount(funds.realFund)},
        {QStringLiteral("fee"), feeText(funds.fee)},
        {QStringLiteral("currentBail"), amount(funds.currentBail)},
        {QStringLiteral("clearDelay"), amount(funds.clearDelay)},
        {QStringLiteral("orderFrozenMargin"), amount(funds.orderFrozenMargin)},
        {QStringLiteral("orderFrozenFee"), amount(funds.orderFrozenFee)},
    };
}

// ------------------------------------------------------------------------------ holdings

HoldingFigures holdingFigures(const QuoteTrade_HoldingInfo& holding, const QuoteTrade_QuotationItem* quote,
                              const QuoteTrade_CommodityQueryInfo* commodity, const QString& zeroBaseText)
{
    // Without a commodity, profit, unit and price keep their zeros, so the code below needs no
    // separate branch.
    HoldingFigures f;
    double unit = 0, price = 0;
    if (commodity) {
        const auto row = QuoteMarketOrder::holdingFigures(holding, quote, commodity);
        f.profit = row.profit;
        price = row.closingPrice;
        unit = commodity->tradingUnit();
    }
    // The cost of the position: unit 10, average 50 and quantity 2 give 1000, so a profit of 30
    // shows "3.00%".
    const double base = unit * (number(holding.averagePrice) * QuoteTradeRead::asQuantity(holding.quantity));
    // May divide by zero; the result is then unused, since both lines below test base first.
    const double ratio = f.profit / base * 100;
    f.ratioText = base == 0 ? zeroBaseText : std::isfinite(ratio) ? Fmt::fixed(ratio, 2) + QLatin1Char('%') : kNone;
    f.ratioColour = base == 0 ? kEvenGrey : shownColour(ratio, 2);
    f.profitText = Fmt::fixed(f.profit, 2);
    f.profitColour = shownColour(f.profit, 2);
    f.priceText = Fmt::fixed(price, 2);
    return f;
}

QString openAverageText(const QString& wire)
{
    return Fmt::fixed(number(wire), 2);
}

// ------------------------------------------------------------------------------ rows

QString holdingNumberText(const QString& wire, bool minusOneIsNone)
{
    // A number that does not read names no holding either.
    const std::optional<qint64> n = ReplyFigure::whole(wire);
    // Where the caller does not treat -1 as none, it prints as "-1".
    return !n || *n == 0 || (minusOneIsNone && *n == -1) ? kNone : QString::number(*n);
}

QString dealFeeText(const QString& wire)
{
    const QString two = twoDecimals(wire);
    // The test also covers an unreadable fee, whose "--" must not gain a third dash. An empty fee
    // becomes "-0.00".
    return two.startsWith(QLatin1Char('-')) ? two : QStringLiteral("-") + two;
}

QString orNone(const QString& wire)
{
    return wire.isEmpty() ? kNone : wire;
}

QString stopPriceText(const QString& wire)
{
    return Fmt::getFormatResult(number(wire), 6);
}

QString twoDecimals(const QString& wire)
{
    return Fmt::fixed(number(wire), 2);
}

QString wholeNumber(const QString& wire)
{
    // A quantity the reply left out prints its whole number, 0, as the cards always did; a
    // word or a text naming no finite number is unknown.
    return wire.trimmed().isEmpty() ? QStringLiteral("0") : AmountFormat::quantity(wire);
}

// ------------------------------------------------------------------------------ commodity

QString changeFloat(const QString& text)
{
    QString out = text;
    // Without a point the zeros are significant: "100" would be cut to "1". This also lets "--"
    // through unchanged.
    if (!out.contains(QLatin1Char('.'))) return out;
    while (out.endsWith(QLatin1Char('0'))) out.chop(1);
    if (out.endsWith(QLatin1Char('.'))) out.chop(1);
    // Catches what trimming leaves of a zero: "-0.000" ends as "-0", ".00" as nothing and "-.0" as
    // "-".
    if (out.isEmpty() || out == QLatin1String("-") || out == QLatin1String("-0")) return QStringLiteral("0");
    return out;
}

QString shortestNumber(const QString& wire)
{
    // Fixed notation: 0.0005 reads 0.0005, never 5e-04; "--" for a rate that does not read.
    const double value = number(wire);
    // QString::number would otherwise print "nan" or "inf".
    if (!std::isfinite(value)) return kNone;
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

CommodityTexts commodityTexts(const QuoteTrade_CommodityQueryInfo& info, const Text& text,
                              const QuoteTradeProfile::CodeTexts& feeKinds)
{
    CommodityTexts t;
    t.commodityID = info.commodityID;
    t.commodityName = info.commodityName;
    t.status = codeText({{0, QStringLiteral("编辑中")}, {1, QStringLiteral("上市")}, {2, QStringLiteral("退市")}},
                        info.status);
    if (t.status.isNull()) t.status = kNone;
    t.ctrtSize = Fmt::fixed(number(info.ctrtSize), 2) + info.commodityUnit;
    // Bounds left out read 0 as they always have; a bound sent as a word shows "--".
    const auto bound = [](const QString& wire) { return Figure::read(wire).whole(); };
    t.pMinToMaxOrder = QuoteMarketOrder::orderRange(bound(info.pMinOrder), bound(info.pMaxOrder));
    t.maxHolding = wholeNumber(info.maxHolding);
    t.commType = codeText(feeKinds, info.commType);
    // A coefficient means nothing without its basis, so an unknown basis hides both. The margin's
    // type and value below follow the same rule.
    if (t.commType.isNull()) t.commType = t.feeCoefficient = kNone;
    else t.feeCoefficient = changeFloat(Fmt::fixed(number(info.feeCoefficient), 6));
    t.feeCharge = codeText({{1, QStringLiteral("单边建仓")}, {2, QStringLiteral("单边平仓")},
                            {3, QStringLiteral("双边建平")}, {4, QStringLiteral("隔夜建平")}},
                           info.feeCharge);
    if (t.feeCharge.isNull()) t.feeCharge = kNone;
    const QuoteTradeProfile::CodeTexts byWhat = {{1, text(QStringLiteral("byPercent"))},
                                                 {2, text(QStringLiteral("byQuantity"))}};
    // Built on each call because the wording comes from the caller's text lookup.
    t.marginType = codeText(byWhat, info.marginType);
    if (t.marginType.isNull()) t.marginType = t.marginValue = kNone;
    else t.marginValue = shortestNumber(info.marginValue);
    t.deferAmountType = codeText(byWhat, info.deferAmountType);
    if (t.deferAmountType.isNull()) t.deferAmountType = kNone;
    return t;
}

// Returns at least one row. Steps 0 to 10 and 11 to 20 give three: "0<zhi>10<day>",
// "11<zhi>20<day>" and ">=20<day>".
QList<DeferralRow> deferralRows(const QuoteTrade_CommodityQueryInfo& info, const Text& text)
{
    const auto typeText = [&text](const QString& code) {
        const std::optional<qint64> kind = ReplyCode::integer(code);
        // An empty optional equals neither number, so an unreadable code falls through to the
        // blank text, as an unlisted one does.
        return kind == 2   ? text(QStringLiteral("byQuantity"))
               : kind == 1 ? text(QStringLiteral("byPercent"))
                           : QString(QLatin1String(""));
    };
    QList<DeferralRow> rows;
    // Holds the upper day of the last step received, not the largest, so the closing row relies on
    // the steps arriving in ascending order.
    QString lastHigh;
    if (info.deferAmountList)
        for (const auto& step : info.deferAmountList->deferAmountArray) {
            // A null step adds no row and leaves lastHigh alone.
            if (!step) continue;
            // Days that do not read show "--", never 0.
            lastHigh = Figure::read(step->stepValue).wholeText();
            rows.append({Figure::read(step->steplow).wholeText() + text(QStringLiteral("zhi")) + lastHigh +
                             text(QStringLiteral("day")),
                         typeText(step->teYanType), shortestNumber(step->yanValue)});
        }
    // The commodity's own rate applies beyond the last step, or alone when it has none.
    const QString beyond = rows.isEmpty() ? kNone : QStringLiteral(">=") + lastHigh + text(QStringLiteral("day"));
    rows.append({beyond, typeText(info.deferAmountType), shortestNumber(info.deferAmountValue)});
    return rows;
}

} // namespace qorv::QuoteQueryTexts
