/*
 * Turns the funds reply and one commodity's parameters into display texts, and keeps the stored
 * list of the commodity each trader looked at last. The funds side yields two parallel lists,
 * names and figures, matched by position alone. The commodity side yields a map from display key
 * to text, and two key lists give the order in which its entries are shown. The functions work on
 * their arguments and keep no state apart from the constant key lists; loading and saving the
 * stored list is left to the caller.
 */
#include "M6TradeTemplate/Queries/M6Trade_AccountTexts.h"

#include "M6TradeTemplate/Lists/M6Trade_ListTexts.h"
#include "TradeKit/AmountFormat.h"
#include "platform/Format.h"

#include <cmath>

namespace qorv::M6Trade_AccountTexts {

namespace {
// These names are part of the stored data: under a changed name, entries saved earlier would no
// longer be found for their trader.
const QString kTraderKey = QStringLiteral("tradeIDForCommodityInfoQuery");
const QString kCommodityKey = QStringLiteral("commodityIDForCommodityInfoQuery");
} // namespace

// For example, a deposit of 200 and an available fund of 100 give (200 + 100) * 100 / 200 = 150,
// shown as "150.00%".
QString fundSafetyRate(const QString& todayDeposit, const QString& currentAvailableFund)
{
    const double d = AmountFormat::readNumber(todayDeposit);
    const double a = AmountFormat::readNumber(currentAvailableFund);
    // A rate taken from a figure that does not read is unknown: neither a safe 999.99 %
    // nor an alarming 0.00 %.
    if (std::isnan(d) || std::isnan(a)) return QStringLiteral("--");
    double r;
    // A zero deposit would divide by zero and a negative one would turn the sign of the rate, so
    // both take the fixed value.
    if (d <= 0) r = 999.99;
    else r = (d + a) * 100 / d;
    // A deposit of 100 with 2000 available works out at 2100 and is cut to 999.99.
    if (r > 999.999) r = 999.99;
    // Two decimals would round 99.995 up to "100.00", hiding that the fund is already below zero,
    // so anything strictly between 99.99 and 100 is cut down to 99.99. A deposit of 100 with
    // -0.005 available takes this path. Exactly 100, an available fund of zero, is left alone.
    if (r > 99.99 && r < 100) r = 99.99;
    // The long form for the two marker values is what traders have always seen there.
    if (r == 99.99 || r == 999.999) return fixedDecimals(r, 6) + QLatin1Char('%');
    return fixedDecimals(r, 2) + QLatin1Char('%');
}

// Position is the only link to fundFigures: a key added, removed or moved here needs the same
// change in the field array there, or names end up beside the wrong figures.
const QStringList& fundNameKeys()
{
    static const QStringList keys = {
        QStringLiteral("initialBalance"), QStringLiteral("initialEquity"), QStringLiteral("currentBalance"),
        QStringLiteral("currentEquity"), QStringLiteral("currentAvailableFund"), QStringLiteral("fundSafetyRate"),
        QStringLiteral("inFund"), QStringLiteral("outFund"), QStringLiteral("orderFrozenFund"),
        QStringLiteral("todayDeposit"), QStringLiteral("lastDayDeposit"), QStringLiteral("todayTradefee"),
        QStringLiteral("todayFloatPL"), QStringLiteral("lastDayFloatPL"), QStringLiteral("todayTransferPL"),
        QStringLiteral("todayValueAddedTax"), QStringLiteral("todayHoldingPL"), QStringLiteral("settlementDeclareFrozenFund"),
        QStringLiteral("todaySettlementDeposit"), QStringLiteral("lastDaySettlementDeposit"),
        QStringLiteral("todaySettlementFee"), QStringLiteral("todaySettlementPL"), QStringLiteral("loanIncome"),
        QStringLiteral("loanOutcome"), QStringLiteral("todayPenaltyFee"), QStringLiteral("mortgageDeposit"),
    };
    return keys;
}

QStringList fundFigures(const M6Trade_FirmInfoResponseResultVO& r)
{
    // The null pointer holds the sixth place, which belongs to the computed safety rate and has no
    // field of its own in the reply. The loop below puts the rate in wherever it meets the null,
    // so there must be just one.
    const QString* fields[] = {&r.initialBalance, &r.initialEquity, &r.currentBalance, &r.currentEquity,
                               &r.currentAvailableFund, nullptr, &r.inFund, &r.outFund, &r.orderFrozenFund,
                               &r.todayDeposit, &r.lastDayDeposit, &r.todayTradefee, &r.todayFloatPL,
                               &r.lastDayFloatPL, &r.todayTransferPL, &r.todayValueAddedTax, &r.todayHoldingPL,
                               &r.settlementDeclareFrozenFund, &r.todaySettlementDeposit, &r.lastDaySettlementDeposit,
                               &r.todaySettlementFee, &r.todaySettlementPL, &r.loanIncome, &r.loanOutcome,
                               &r.todayPenaltyFee, &r.mortgageDeposit};
    QStringList out;
    for (const QString* f : fields)
        out.append(f ? AmountFormat::amount(*f) : fundSafetyRate(r.todayDeposit, r.currentAvailableFund));
    return out;
}

// Each key here has to be one that commodityInfoDisplay inserts. The entry for lastTradeDate can
// be missing from the map, so a reader of these keys has to cope with an absent value.
const QStringList& commodityTopKeys()
{
    static const QStringList keys = {
        QStringLiteral("commodityID"), QStringLiteral("commodityName"), QStringLiteral("commodityStatus"),
        QStringLiteral("lastTradeDate"), QStringLiteral("yesterdaySettlePrice"), QStringLiteral("todayMaxIncreaseRatio"),
        QStringLiteral("todayMaxDecreaseRatio"), QStringLiteral("minChangePrice"), QStringLiteral("tradeUnit"),
        QStringLiteral("minChangeQuantity"), QStringLiteral("minDeliveryUnit"), QStringLiteral("minDeliveryQuantity"),
    };
    return keys;
}

// Each algorithm key stands ahead of the amounts formatted by it, except for the two forced
// transfer fees: their algorithm has no key of its own here.
const QStringList& commodityDepositAndFeeKeys()
{
    static const QStringList keys = {
        QStringLiteral("tradeDepositAlgorithm"), QStringLiteral("tradeBuyDeposit"), QStringLiteral("tradeSellDeposit"),
        QStringLiteral("buySettleDepositAlgorithm"), QStringLiteral("buySettleDeposit"),
        QStringLiteral("sellSettleDepositAlgorithm"), QStringLiteral("sellSettleDeposit"),
        QStringLiteral("tradeFeeAlgorithm"), QStringLiteral("buyContractFee"), QStringLiteral("sellContractFee"),
        QStringLiteral("buyTransferHistoryOrderFee"), QStringLiteral("sellTransferHistoryOrderFee"),
        QStringLiteral("buyTransferTodayOrderFee"), QStringLiteral("sellTransferTodayOrderFee"),
        QStringLiteral("buyForceTransferFee"), QStringLiteral("sellForceTransferFee"), QStringLiteral("settleFeeAlgorithm"),
        QStringLiteral("buySettleFee"), QStringLiteral("sellSettleFee"),
    };
    return keys;
}

// The two callbacks turn status and algorithm codes into words. Amounts that depend on an
// algorithm are formatted with the raw code, not with the word, so each byAlgorithm call must get
// the code that belongs to its amount.
QVariantMap commodityInfoDisplay(const M6Trade_CommodityInfoResponseRecVO& c, const CodeText& commodityStatus,
                                 const CodeText& tradeAlgorithm)
{
    using AmountFormat::amount;
    using AmountFormat::byAlgorithm;
    QVariantMap d;
    d.insert(QStringLiteral("commodityID"), c.commodityID);
    d.insert(QStringLiteral("commodityName"), c.commodityName);
    d.insert(QStringLiteral("commodityStatus"), commodityStatus(c.commodityStatus));
    const QString date = M6Trade_ListTexts::firstOfTwoParts(c.lastTradeDate);
    // The test is for a null string, not an empty one: an empty but non-null text would still be
    // inserted.
    if (!date.isNull()) d.insert(QStringLiteral("lastTradeDate"), date);
    d.insert(QStringLiteral("yesterdaySettlePrice"), amount(c.yesterdaySettlePrice));
    // This key and the next carry the day's upper and lower limit prices, formatted as plain
    // amounts.
    d.insert(QStringLiteral("todayMaxIncreaseRatio"), amount(c.todayUpLimitPrice));
    d.insert(QStringLiteral("todayMaxDecreaseRatio"), amount(c.todayLowLimitPrice));
    // The steps and units as the server sent them; one that is a word is no step.
    using AmountFormat::figureAsReceived;
    d.insert(QStringLiteral("minChangePrice"), figureAsReceived(c.minChangePrice));
    d.insert(QStringLiteral("tradeUnit"), figureAsReceived(c.tradeUnit));
    d.insert(QStringLiteral("minChangeQuantity"), figureAsReceived(c.minChangeQuantity));
    d.insert(QStringLiteral("minDeliveryUnit"), figureAsReceived(c.minDeliveryUnit));
    d.insert(QStringLiteral("minDeliveryQuantity"), figureAsReceived(c.minDeliveryQuantity));
    d.insert(QStringLiteral("tradeDepositAlgorithm"), tradeAlgorithm(c.tradeDepositAlgorithm));
    d.insert(QStringLiteral("tradeBuyDeposit"), byAlgorithm(c.tradeBuyDeposit, c.tradeDepositAlgorithm));
    d.insert(QStringLiteral("tradeSellDeposit"), byAlgorithm(c.tradeSellDeposit, c.tradeDepositAlgorithm));
    d.insert(QStringLiteral("buySettleDepositAlgorithm"), tradeAlgorithm(c.buySettleDepositAlgorithm));
    d.insert(QStringLiteral("buySettleDeposit"), byAlgorithm(c.buySettleDeposit, c.buySettleDepositAlgorithm));
    d.insert(QStringLiteral("sellSettleDepositAlgorithm"), tradeAlgorithm(c.sellSettleDepositAlgorithm));
    d.insert(QStringLiteral("sellSettleDeposit"), byAlgorithm(c.sellSettleDeposit, c.sellSettleDepositAlgorithm));
    d.insert(QStringLiteral("tradeFeeAlgorithm"), tradeAlgorithm(c.tradeFeeAlgorithm));
    // One algorithm code governs the contract fees and the transfer fees of both history and today
    // orders.
    d.insert(QStringLiteral("buyContractFee"), byAlgorithm(c.buyContractFee, c.tradeFeeAlgorithm));
    d.insert(QStringLiteral("sellContractFee"), byAlgorithm(c.sellContractFee, c.tradeFeeAlgorithm));
    d.insert(QStringLiteral("buyTransferHistoryOrderFee"), byAlgorithm(c.buyTransferHistoryOrderFee, c.tradeFeeAlgorithm));
    d.insert(QStringLiteral("sellTransferHistoryOrderFee"), byAlgorithm(c.sellTransferHistoryOrderFee, c.tradeFeeAlgorithm));
    d.insert(QStringLiteral("buyTransferTodayOrderFee"), byAlgorithm(c.buyTransferTodayOrderFee, c.tradeFeeAlgorithm));
    d.insert(QStringLiteral("sellTransferTodayOrderFee"), byAlgorithm(c.sellTransferTodayOrderFee, c.tradeFeeAlgorithm));
    // Forced transfers have an algorithm code of their own, which may differ from the one for the
    // other trade fees.
    d.insert(QStringLiteral("buyForceTransferFee"), byAlgorithm(c.buyForceTransferFee, c.forceTransferFeeAlgorithm));
    d.insert(QStringLiteral("sellForceTransferFee"), byAlgorithm(c.sellForceTransferFee, c.forceTransferFeeAlgorithm));
    d.insert(QStringLiteral("settleFeeAlgorithm"), tradeAlgorithm(c.settleFeeAlgorithm));
    d.insert(QStringLiteral("buySettleFee"), byAlgorithm(c.buySettleFee, c.settleFeeAlgorithm));
    d.insert(QStringLiteral("sellSettleFee"), byAlgorithm(c.sellSettleFee, c.settleFeeAlgorithm));
    return d;
}

// The listed commodities must not be null pointers, as they are read without a test. The fallback
// takes the first one whatever its status, so the answer is not necessarily a commodity that is
// trading.
QString chooseCommodity(const QVariantList& stored, const QString& traderID,
                        const QList<std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO>>& commodities)
{
    for (const QVariant& entry : stored) {
        const QVariantMap e = entry.toMap();
        if (e.value(kTraderKey).toString() != traderID) continue;
        const QString id = e.value(kCommodityKey).toString();
        for (const auto& c : commodities)
            if (c->commodityID == id) {
                if (c->commodityStatus == QLatin1String("0")) return id;
                // This leaves only the inner loop: the remembered commodity is listed but not
                // trading, and the break after that loop then leads to the fallback.
                break;
            }
        break;   // later entries of the list are not looked at
    }
    return commodities.isEmpty() ? QStringLiteral("") : commodities.first()->commodityID;
}

// Works on a copy and leaves the caller's list as it was. With entries A:1 and B:2, remembering 3
// for trader A gives B:2, A:3. A list that holds at most one entry per trader keeps that property,
// which matters because chooseCommodity reads only the first one.
QVariantList rememberCommodity(const QVariantList& stored, const QString& traderID, const QString& commodityID)
{
    QVariantList out = stored;
    for (qsizetype i = 0; i < out.size(); ++i)
        if (out.at(i).toMap().value(kTraderKey).toString() == traderID) {
            out.removeAt(i);
            // Removing an entry shifts the later ones down, so the loop has to end here rather
            // than go on with the next index.
            break;
        }
    out.append(QVariantMap{{kTraderKey, traderID}, {kCommodityKey, commodityID}});
    return out;
}

} // namespace qorv::M6Trade_AccountTexts
