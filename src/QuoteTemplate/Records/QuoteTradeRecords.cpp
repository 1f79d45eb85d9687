/*
 * Turns the text fields of the trade servlet's replies into numbers, sides and flags, and ties the
 * members of each record to their element names. The field tables in the second half pair names
 * with members; the row and result methods before them read those texts through the QuoteTradeRead
 * functions or the reply readers whenever they are asked, and store nothing back. A text that does
 * not read ends as NaN, an empty optional, 0 or a "neither" answer, depending on the method, so a
 * caller has to know which one it gets. The descriptions of sided rows are built by walking the
 * same tables.
 */
#include "QuoteTemplate/Records/QuoteTradeRecords.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/ReplyCode.h"
#include "HttpTrade/ReplyFigure.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qorv {

namespace QuoteTradeRead {

// Unlike asQuantity, this keeps fractions and takes an empty text as 0. A caller has to test the
// result with isnan: comparisons such as "x > 0" or "x <= 0" are both false for NaN.
double asDouble(const QString& text)
{
    // The kit's one reader of a figure: a text that names no finite number ("NaN", "inf",
    // "1e400") or no number at all (a word) reads as NaN, so what is computed from it shows "--".
    return AmountFormat::readNumber(text);
}

// Reads the same way as asBound, then widens the result for arithmetic with prices: "5" gives 5.0,
// a word gives NaN, and a product or sum taken from that stays NaN. Whole numbers beyond 2^53 may
// be rounded by the cast, so quantities that must be exact should come from heldQuantity or
// asBound.
double asQuantity(const QString& text)
{
    const std::optional<qint64> n = Figure::readSent(text).whole();
    return n ? static_cast<double>(*n) : std::numeric_limits<double>::quiet_NaN();
}

// A bound of "0" is a known bound: the optional is set and holds 0. Test the optional for presence
// and its value separately, or a missing bound and a zero bound are confused.
std::optional<qint64> asBound(const QString& text)
{
    return Figure::readSent(text).whole();
}

// True for "0" and "-1", false for "3" and also false for a word. A false answer therefore does
// not prove that a quantity is known, only that the row must not be dropped as closed.
bool isClosedQuantity(const QString& text)
{
    const std::optional<qint64> n = Figure::readSent(text).whole();
    // The presence test comes first; without it an unreadable quantity would be dereferenced while
    // empty.
    return n && *n <= 0;
}

// Matches the text itself: "1" is a buy and "2" a sell, while "02" is neither. Callers must handle
// the empty answer and not treat "not a buy" as a sell.
std::optional<Side> side(const QString& text)
{
    static constexpr ReplyCode::Entry<Side> kSides[] = {{"1", Side::Buy}, {"2", Side::Sell}};
    return ReplyCode::read(text, kSides);
}

// Takes the same two codes as side() but compares integers, so "02" is a sell here. Both tables
// must list the same sides, because sideOf picks between the two readers by module and its callers
// cannot tell which one answered.
std::optional<Side> sideByValue(const QString& text)
{
    static constexpr ReplyCode::Entry<Side> kSides[] = {{"1", Side::Buy}, {"2", Side::Sell}};
    return ReplyCode::readInteger(text, kSides);
}

} // namespace QuoteTradeRead

// Uses the same reading as isClosed(), so a closed row is one where this gives a value of 0 or
// less. An empty answer means unknown and must not be replaced by 0 when working out what can be
// closed.
std::optional<qint64> QuoteTrade_HoldingInfo::heldQuantity() const
{
    return Figure::readSent(quantity).whole();
}

// Builds the key from the side that was read, not from the raw sign, so in a module reading by
// value the signs "2" and "02" give one key.
QString QuoteTrade_HoldingInfo::holdingKey() const
{
    const auto s = side();
    // The raw sign is kept behind "?": for commodity "AG" a sign "3" gives "AG|?3", while a buy
    // gives "AG|1". Two rows with different unreadable signs stay two holdings, and neither can
    // meet a key ending in "|1" or "|2".
    if (!s) return commodityID + QStringLiteral("|?") + isBuySell;
    return commodityID + (*s == QuoteTradeRead::Side::Buy ? QStringLiteral("|1") : QStringLiteral("|2"));
}

// Parsed from the text on every call. An empty answer means the order has no usable number, which
// is different from a number 0.
std::optional<qint64> QuoteTrade_OrderInfo::orderNumber() const
{
    return ReplyFigure::whole(orderNO);
}

// With lastState 3, state "1" gives true, "2" and "3" give false, and "4" gives true because it
// lies outside the known range. With lastState 5 the same "4" is a known state and gives false, so
// the caller must pass the limit of its own module.
bool QuoteTrade_OrderInfo::offersCancel(int lastState) const
{
    // The states are numbers to the module ("02" is state 2); 1 waits, the others are done.
    const std::optional<qint64> state = ReplyCode::integer(orderState);
    // The empty test has to stay first, as the two comparisons dereference the state. An
    // unreadable text, 0, a negative number and a number above lastState all leave here with true.
    if (!state || *state < 1 || *state > lastState) return true;
    // Only known states from 1 to lastState get this far.
    return *state == 1;
}

// compare() orders deals by this value. An empty optional is less than any number and equal to
// another empty one, so two deals whose numbers do not read compare as 0, although they may be
// different deals.
std::optional<qint64> QuoteTrade_TradeInfo::tradeNumber() const
{
    return ReplyFigure::whole(tradeNO);
}

// A count that does not read becomes 0, so 0 can mean "no rows" or "not readable". Use the list
// itself to learn whether rows arrived.
qint64 QuoteTrade_UpdateResultVO::totalRecordCount() const
{
    return ReplyFigure::whole(totolRecord).value_or(0);
}

// Repeats the reading above because the deal result does not derive from
// QuoteTrade_UpdateResultVO: it has its own totolRecord, sent under "TC" instead of "TTLREC".
qint64 QuoteTrade_TradeResponseResultVO::totalRecordCount() const
{
    return ReplyFigure::whole(totolRecord).value_or(0);
}

qint16 QuoteTrade_TradeResponseResultVO::queryFlagValue() const
{
    const std::optional<qint64> flag = ReplyFigure::whole(queryFlag);
    // The range is checked before narrowing to 16 bits. "40000" gives 0 here; a bare cast would
    // wrap it to -25536, a flag the server never sent. As 0 is also the fallback, it does not show
    // whether the flag was sent as "0" or could not be read.
    return flag && *flag >= std::numeric_limits<qint16>::min() && *flag <= std::numeric_limits<qint16>::max()
               ? static_cast<qint16>(*flag)
               : 0;
}

// Walks the row's own field table in order, so a field added to a table shows up here without
// further code. A row reads like "<Name[commodityID=AG,isBuySell=BUY]>", with the name taken from
// the virtual describedName().
QString QuoteTrade_SidedRow::description() const
{
    QString out = QStringLiteral("<") + describedName() + QStringLiteral("[");
    bool first = true;
    for (const Field& f : fieldTable().fields()) {
        if (!first) out += QLatin1Char(',');
        first = false;
        out += QLatin1String(f.property) + QLatin1Char('=');
        // The sign is found by its property name, not by its element name "BS". A row whose sign
        // is held under another property name would print the raw text.
        if (qstrcmp(f.property, "isBuySell") == 0) {
            // Goes through sideOf so that the description and side() agree for the module: "02"
            // prints SELL where rows are read by value and stays "02" style raw text elsewhere.
            const auto s = sideOf(f.stringOf(*this));
            // The empty case is tested first, before the side is dereferenced. An unreadable sign
            // prints as the plain field value, so the description still shows what arrived.
            out += !s ? describedValue(f) : *s == QuoteTradeRead::Side::Buy ? QStringLiteral("BUY") : QStringLiteral("SELL");
        } else
            out += describedValue(f);
    }
    return out + QStringLiteral("]>");
}

// In these tables the quoted text is the element name and the second word the member. The same
// element name can mean different things in different tables: "OS" is orderState in
// QuoteTrade_OrderInfo but settleBasis in QuoteTrade_OrderSSubmitRequestVO, so check the table
// before reusing a name. The holding, holding detail and order results name this class as their
// parent and add no fields; their requests carry "UT" as well, which is where the update mark of a
// reply goes back to the server.
QORV_FIELDS(QuoteTrade_UpdateResultVO, QORV_S("TTLREC", totolRecord), QORV_S("UT", updateTime))

// ---------------------------------------------------------------- "commodity_query"

QORV_FIELDS(QuoteTrade_DeferAmountInfo, QORV_S("STEPL", steplow), QORV_S("STEPV", stepValue),
            QORV_S("YAA", teYanType), QORV_S("YAV", yanValue), QORV_BRACKET())
QORV_FIELDS(QuoteTrade_DeferAmountList, QORV_L("YAS", deferAmountArray))
QORV_FIELDS(QuoteTrade_CommodityQueryInfo, QORV_S("COI", commodityID), QORV_S("CON", commodityName),
            QORV_S("DD", deliveryDate), QORV_S("CS", status), QORV_S("CTS", ctrtSize), QORV_S("MPM", spread),
            QORV_S("MAA", marginType), QORV_S("BMA", buyerMargin), QORV_S("SMA", sellerMargin),
            QORV_S("MAV", marginValue), QORV_S("DFA", deferAmountType), QORV_S("DFV", deferAmountValue),
            QORV_R("YARS", deferAmountList), QORV_S("PRC", prevClear), QORV_S("FEA", commType),
            QORV_S("FEEV", feeCoefficient), QORV_S("FEET", feeCharge), QORV_S("PMINH", pMinOrder),
            QORV_S("PMH", pMaxOrder), QORV_S("MH", maxHolding), QORV_S("MED", effectiveDays),
            QORV_S("WDTP", wdLimitOpenP), QORV_S("WDSLP", wdStopLossP), QORV_S("WDSPP", wdStopProfitP),
            QORV_S("BOP", buyOpenP), QORV_S("BLP", buyCloseP), QORV_S("BXOP", buyLimitOpenP),
            QORV_S("BSL", buyStopLoss), QORV_S("BSP", buyStopProfit), QORV_S("SOP", sellOpenP),
            QORV_S("SLP", sellCloseP), QORV_S("SXOP", sellLimitOpenP), QORV_S("SSL", sellStopLoss),
            QORV_S("SSP", sellStopProfit), QORV_S("BPDD", buyPriceDotDiff), QORV_S("SPDD", sellPriceDotDiff),
            QORV_S("STOPLP", stopLossPoint), QORV_S("STOPPP", stopProfitPoint),
            QORV_S("XOBDD", limitOpenBuyDotDiff), QORV_S("XOSDD", limitOpenSellDotDiff),
            QORV_S("UODDMIN", userQuoteDotDiffMIN), QORV_S("UODDMAX", userQuoteDotDiffMAX),
            QORV_S("UODDDF", userQuoteDotDiffDefault), QORV_S("ORDERNUM", orderNum), QORV_S("BJH", quoteExchangeRate),
            QORV_S("CONU", commodityUnit), QORV_S("SFEA", deliveryCommType), QORV_S("TMSET", deliveryBComm),
            QORV_S("STMSET", deliverySComm), QORV_S("BDF", buyDeliverySComm), QORV_S("SDF", sellDeliverySComm),
            QORV_S("BRDID", varietyID), QORV_BRACKET())
QORV_FIELDS(QuoteTrade_CommodityQueryResponseResultVO)
QORV_LIST_REPLY_FIELDS(QuoteTrade_CommodityQueryResponseVO)
QORV_FIELDS(QuoteTrade_CommodityQueryRequestVO, QORV_S("U", userID), QORV_S("COI", commodityID),
            QORV_S("SI", sessionID), QORV_BRACKET())

// ---------------------------------------------------------------- "firm_info"

QORV_FIELDS(QuoteTrade_FirmInfoResponseResultVO, QORV_S("IF", initFund), QORV_S("IQT", iqt), QORV_S("IOF", iof),
            QORV_S("CDM", yesterdaySettlementMargin), QORV_S("TDM", settlementMargin), QORV_S("DF", settlementFund),
            QORV_S("CM", yesterdayBail), QORV_S("CF", yesterdayFL), QORV_S("CD", clearDelay),
            QORV_S("RM", currentBail), QORV_S("RF", currentFL), QORV_S("ORF", orderFrozenFund),
            QORV_S("ORFM", orderFrozenMargin), QORV_S("ORFF", orderFrozenFee), QORV_S("OTF", otherFrozenFund),
            QORV_S("UF", realFund), QORV_S("FEE", fee), QORV_S("PL", transferPL), QORV_S("EQT", currentRight),
            QORV_S("FR", fundRisk), QORV_S("OC", otherChange), QORV_S("STA", status), QORV_S("US", cStatus))
QORV_FIELDS(QuoteTrade_FirmInfoResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(QuoteTrade_FirmInfoRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_BRACKET())

// ---------------------------------------------------------------- "hold_query"

QORV_FIELDS(QuoteTrade_HoldingInfo, QORV_S("COI", commodityID), QORV_S("U", tradeUserID), QORV_S("MAR", bail),
            QORV_S("BS", isBuySell), QORV_S("HQ", quantity), QORV_S("OA", openAveragePrice),
            QORV_S("AH", averagePrice), QORV_S("FQ", freezeQty), QORV_S("COMM", comm))
QORV_FIELDS(QuoteTrade_HoldingResponseResultVO)
QORV_LIST_REPLY_FIELDS(QuoteTrade_HoldingQueryResponseVO)
QORV_FIELDS(QuoteTrade_HoldingQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID),
            QORV_S("UT", updateTime), QORV_BRACKET())

// ---------------------------------------------------------------- "holddetail_query"

QORV_FIELDS(QuoteTrade_HoldingDetailsInfo, QORV_S("HN", holdingID), QORV_S("TN", tradeID),
            QORV_S("COI", commodityID), QORV_S("BS", isBuySell), QORV_S("OQ", openQuantity),
            QORV_S("HQ", holdingQuantity), QORV_S("OP", price), QORV_S("HP", holdingPrice), QORV_S("OT", orderTime),
            QORV_S("FLP", floatProfit), QORV_S("MAR", bail), QORV_S("SL", stopLoss), QORV_S("SP", stopProfit),
            QORV_S("OI", otherID))
QORV_FIELDS(QuoteTrade_HoldingDetailResponseResultVO)
QORV_LIST_REPLY_FIELDS(QuoteTrade_HoldingDetailQueryResponseVO)
QORV_FIELDS(QuoteTrade_HoldingDetailQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID),
            QORV_S("UT", updateTime), QORV_BRACKET())

// ---------------------------------------------------------------- "my_order_query"

QORV_FIELDS(QuoteTrade_OrderInfo, QORV_S("ON", orderNO), QORV_S("OT", orderTime), QORV_S("OS", orderState),
            QORV_S("BS", isBuySell), QORV_S("OC", settleBasis), QORV_S("OTY", orderType), QORV_S("COI", commodityID),
            QORV_S("OP", price), QORV_S("FM", frozenMargin), QORV_S("FF", frozenFee), QORV_S("FAF", addFrozenFee),
            QORV_S("OQ", quantity), QORV_S("WDT", withDrawTime), QORV_S("SL", stopLoss), QORV_S("SP", stopProfit),
            QORV_S("OF", orderFirmID), QORV_S("HN", holdingNO), QORV_S("OBD", effectiveDays))
QORV_FIELDS(QuoteTrade_OrderResponseResultVO)
QORV_LIST_REPLY_FIELDS(QuoteTrade_OrderQueryResponseVO)
QORV_FIELDS(QuoteTrade_OrderQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_S("UT", updateTime),
            QORV_BRACKET())

// ---------------------------------------------------------------- "trade_query"

QORV_FIELDS(QuoteTrade_TradeInfo, QORV_S("TN", tradeNO), QORV_S("ON", orderNO), QORV_S("TT", tradeTime),
            QORV_S("BS", isBuySell), QORV_S("OC", settleBasis), QORV_S("COI", commodityID), QORV_S("TP", price),
            QORV_S("OP", openPrice), QORV_S("TQ", quantity), QORV_S("CPL", transferPL), QORV_S("TF", comm),
            QORV_S("HP", holdingPrice), QORV_S("OT", orderTime), QORV_S("HN", holdingNO), QORV_S("TRT", tradeType),
            QORV_S("OI", otherID))
QORV_FIELDS(QuoteTrade_TradeResponseResultVO, QORV_S("TC", totolRecord), QORV_S("REW", queryFlag))
QORV_LIST_REPLY_FIELDS(QuoteTrade_TradeQueryResponseVO)
QORV_FIELDS(QuoteTrade_TradeQueryRequestVO, QORV_S("U", userID), QORV_S("LTI", lastTradeID), QORV_S("RECCNT", reccnt),
            QORV_S("SI", sessionID), QORV_BRACKET())

// ---------------------------------------------------------------- "order_wd"

QORV_FIELDS(QuoteTrade_OrderCancelResultVO)
QORV_FIELDS(QuoteTrade_OrderCancelResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(QuoteTrade_OrderCancelRequestVO, QORV_S("U", userID), QORV_S("ON", orderNO), QORV_S("SI", sessionID),
            QORV_BRACKET())

// ---------------------------------------------------------------- "orders" and "orderx"

QORV_FIELDS(QuoteTrade_OrderSSubmitResultVO, QORV_S("TR", tr))
QORV_FIELDS(QuoteTrade_OrderSSubmitResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(QuoteTrade_OrderSSubmitRequestVO, QORV_S("U", userID), QORV_S("BS", buySell),
            QORV_S("COI", commodityID), QORV_S("OP", price), QORV_S("OQ", quantity), QORV_S("OS", settleBasis),
            QORV_S("D", dotDiff), QORV_S("CM", closeMode), QORV_S("HN", holdingID), QORV_S("OI", otherID),
            QORV_S("SI", sessionID), QORV_S("TI", agencyNo), QORV_BRACKET())
QORV_FIELDS(QuoteTrade_OrderXSubmitResultVO, QORV_S("TR", tr))
QORV_FIELDS(QuoteTrade_OrderXSubmitResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(QuoteTrade_OrderXSubmitRequestVO, QORV_S("U", userID), QORV_S("BS", buySell),
            QORV_S("COI", commodityID), QORV_S("OP", price), QORV_S("OQ", quantity), QORV_S("SL", stopLoss),
            QORV_S("SP", stopProfit), QORV_S("ED", validityType), QORV_S("OI", otherID), QORV_S("SI", sessionID),
            QORV_S("TI", agencyNo), QORV_BRACKET())

// ---------------------------------------------------------------- "set_loss_profit", "withdraw_loss_profit"

QORV_FIELDS(QuoteTrade_SetLossProfitResponseResultVO)
QORV_FIELDS(QuoteTrade_SetLossProfitResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(QuoteTrade_SetLossProfitRequestVO, QORV_S("U", userID), QORV_S("HN", holdingID),
            QORV_S("COI", commodityID), QORV_S("BS", type), QORV_S("SL", stopLoss), QORV_S("SP", stopProfit),
            QORV_S("SI", sessionID), QORV_BRACKET())
QORV_FIELDS(QuoteTrade_WithdrawLossProfitResponseResultVO)
QORV_FIELDS(QuoteTrade_WithdrawLossProfitResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(QuoteTrade_WithDrawLossProfitRequestVO, QORV_S("U", userID), QORV_S("HN", holdingID),
            QORV_S("COI", commodityID), QORV_S("WT", type), QORV_S("SI", sessionID), QORV_BRACKET())

// ---------------------------------------------------------------- "otherfirm_query"

QORV_FIELDS(QuoteTrade_OtherFirmQueryInfo, QORV_S("EMID", eMemberID), QORV_BRACKET())
QORV_FIELDS(QuoteTrade_OtherFirmQueryResultVO)
QORV_LIST_REPLY_FIELDS(QuoteTrade_OtherFirmQueryResponseVO)
QORV_FIELDS(QuoteTrade_OtherFirmQueryRequestVO, QORV_S("U", userID), QORV_S("ISD", isAll), QORV_S("SI", sessionID),
            QORV_BRACKET())

// ---------------------------------------------------------------- "firmhold_sum"

QORV_FIELDS(QuoteTrade_FirmHoldSumInfo, QORV_S("COI", commodityID), QORV_S("MH", maxHold),
            QORV_S("FH", memberNetPosition), QORV_S("CH", customerNetPosition), QORV_S("HFH", tradeNetPosition),
            QORV_S("FF", holdNetDeficit), QORV_S("CF", customerNetDeficit), QORV_S("HF", tradeNetDeficit),
            QORV_BRACKET())
QORV_FIELDS(QuoteTrade_FirmHoldSumResultVO)
QORV_LIST_REPLY_FIELDS(QuoteTrade_FirmHoldSumResponseVO)
QORV_FIELDS(QuoteTrade_FirmHoldSumRequestVO, QORV_S("U", plainUser), QORV_S("SI", plainSession),
            QORV_S("USER_ID", userID), QORV_S("SESSION_ID", sessionID), QORV_BRACKET())

} // namespace qorv
