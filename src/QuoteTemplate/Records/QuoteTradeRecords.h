#pragma once
// The trade servlet's XML families of the quote template: commodities, funds, holdings,
// holding details, orders, deals, order entry and cancel, stop-loss and take-profit, and
// the counterpart member. Each quote module names the classes in a line each (QORV_TWIN),
// so descriptions and archives carry its own names.
//
// Replies are text throughout. The typed readers below turn a field into the number or
// flag the screens compute with; nothing converts a field in place, so an archived row
// reads back exactly as the server sent it.
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"

#include <optional>

namespace qorv {

// Typed readers of reply text.
namespace QuoteTradeRead {
// A figure by the one reader of a reply's figures: a text that names no finite number or
// no number at all (a word, "12abc") reads as NaN, so what is computed from it shows "--";
// an empty text reads as 0.
double asDouble(const QString& text);
// A quantity as a figure: its whole number, NaN when it does not read, so that a value or
// a profit taken from it is unknown rather than 0.
double asQuantity(const QString& text);
// A holding's quantity that reads and comes to nothing: the row is closed. One that does
// not read keeps its row, shown "--": the trader still holds what the reply could not say.
bool isClosedQuantity(const QString& text);
// An order bound: the whole number, nothing when the text does not read as a figure (a
// word, NaN, an infinity, a number past range) or was left out. A bound made up as 0
// would refuse every order, or let any through.
std::optional<qint64> asBound(const QString& text);
// The buy/sell sign, "1" buy and "2" sell. Anything else ("3", a word, blank) is neither
// side: no close, no stop, no profit is offered or computed against a side the server did
// not give (a "3" read as a sell once offered a buy-close against a long holding).
enum class Side { Buy, Sell };
std::optional<Side> side(const QString& text);
// The same sign for a module that reads it by its integer value: an integral text is that
// integer first ("02" is a sell, "+1" a buy); "2.0", a word or a blank is neither side.
std::optional<Side> sideByValue(const QString& text);
} // namespace QuoteTradeRead

// What every trade-servlet request carries, wherever its table places them.
class QuoteTrade_SessionRequestVO : public RequestVO {
public:
    QString userID, sessionID;
};

// A reply of RESULT alone.
template <typename Result>
class QuoteTrade_ResultReplyVO : public ResponseVO {
public:
    std::shared_ptr<Result> result;
};

// Rows with a buy/sell sign print it as "BUY" or "SELL" in their descriptions.
class QuoteTrade_SidedRow : public Record {
public:
    QString description() const override;
    // The class name the description opens with (a module may name a row irregularly).
    virtual QString describedName() const { return className(); }
    // The side a sign of this row's module stands for: the texts "1" and "2", or, for a
    // module whose rows read it by value (its twins say so), the integers 1 and 2.
    std::optional<QuoteTradeRead::Side> sideOf(const QString& sign) const
    {
        return readsSideByValue() ? QuoteTradeRead::sideByValue(sign) : QuoteTradeRead::side(sign);
    }

protected:
    virtual bool readsSideByValue() const { return false; }
};

// Results that carry a row count and the server's update mark to send back.
class QuoteTrade_UpdateResultVO : public ResponseResultVO {
    QORV_RECORD(QuoteTrade_UpdateResultVO, ResponseResultVO)
public:
    QString totolRecord, updateTime;
    qint64 totalRecordCount() const;
};

// ---------------------------------------------------------------- "commodity_query"

class QuoteTrade_DeferAmountInfo : public Record {
    QORV_RECORD(QuoteTrade_DeferAmountInfo, Record)
public:
    QString steplow, stepValue, teYanType, yanValue;
};

class QuoteTrade_DeferAmountList : public ListHolderVO {
    QORV_RECORD(QuoteTrade_DeferAmountList, ListHolderVO)
public:
    QList<std::shared_ptr<QuoteTrade_DeferAmountInfo>> deferAmountArray;
};

// One commodity and its trading parameters; the memory keeps these rows as its commodity
// list and archives them by element name.
class QuoteTrade_CommodityQueryInfo : public Record {
    QORV_RECORD(QuoteTrade_CommodityQueryInfo, Record)
public:
    QString commodityID, commodityName, deliveryDate, status, ctrtSize, spread, marginType, buyerMargin, sellerMargin,
        marginValue, deferAmountType, deferAmountValue;
    std::shared_ptr<QuoteTrade_DeferAmountList> deferAmountList;
    QString prevClear, commType, feeCoefficient, feeCharge, pMinOrder, pMaxOrder, maxHolding, effectiveDays,
        wdLimitOpenP, wdStopLossP, wdStopProfitP, buyOpenP, buyCloseP, buyLimitOpenP, buyStopLoss, buyStopProfit,
        sellOpenP, sellCloseP, sellLimitOpenP, sellStopLoss, sellStopProfit, buyPriceDotDiff, sellPriceDotDiff,
        stopLossPoint, stopProfitPoint, limitOpenBuyDotDiff, limitOpenSellDotDiff, userQuoteDotDiffMIN,
        userQuoteDotDiffMAX, userQuoteDotDiffDefault, orderNum, quoteExchangeRate, commodityUnit, deliveryCommType,
        deliveryBComm, deliverySComm, buyDeliverySComm, sellDeliverySComm, varietyID;

    double tradingUnit() const { return QuoteTradeRead::asDouble(ctrtSize); }
    double priceStep() const { return QuoteTradeRead::asDouble(spread); }
    // The order quantity bounds; nothing for one that does not read. A form checks no bound
    // it does not know (the centre checks the order itself) and shows its range as "--".
    std::optional<qint64> smallestOrder() const { return QuoteTradeRead::asBound(pMinOrder); }
    std::optional<qint64> largestOrder() const { return QuoteTradeRead::asBound(pMaxOrder); }
};

class QuoteTrade_CommodityQueryResponseResultVO : public ResponseResultVO {
    QORV_RECORD(QuoteTrade_CommodityQueryResponseResultVO, ResponseResultVO)
};

QORV_LIST_REPLY(QuoteTrade_CommodityQueryResponseVO, QuoteTrade_CommodityQueryResponseResultVO,
                QuoteTrade_CommodityQueryInfo);

class QuoteTrade_CommodityQueryRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(QuoteTrade_CommodityQueryRequestVO, RequestVO)
    QORV_QUERY("commodity_query", QuoteTrade_CommodityQueryResponseVO)
public:
    QString commodityID;
};

// ---------------------------------------------------------------- "firm_info"

class QuoteTrade_FirmInfoResponseResultVO : public ResponseResultVO {
    QORV_RECORD(QuoteTrade_FirmInfoResponseResultVO, ResponseResultVO)
public:
    QString initFund, iqt, iof, yesterdaySettlementMargin, settlementMargin, settlementFund, yesterdayBail, yesterdayFL,
        clearDelay, currentBail, currentFL, orderFrozenFund, orderFrozenMargin, orderFrozenFee, otherFrozenFund,
        realFund, fee, transferPL, currentRight, fundRisk, otherChange, status, cStatus;
};

class QuoteTrade_FirmInfoResponseVO : public QuoteTrade_ResultReplyVO<QuoteTrade_FirmInfoResponseResultVO> {
    QORV_RECORD(QuoteTrade_FirmInfoResponseVO, ResponseVO)
public:
    // The record that carries the funds: the result itself here; a module whose server
    // lists them as rows answers its first row (nil without one).
    virtual std::shared_ptr<const QuoteTrade_FirmInfoResponseResultVO> funds() const { return result; }
};

class QuoteTrade_FirmInfoRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(QuoteTrade_FirmInfoRequestVO, RequestVO)
    QORV_QUERY("firm_info", QuoteTrade_FirmInfoResponseVO)
};

// ---------------------------------------------------------------- "hold_query"

// The holdings of one commodity on one side; two rows are the same holding when commodity
// and side are equal.
class QuoteTrade_HoldingInfo : public QuoteTrade_SidedRow {
    QORV_RECORD(QuoteTrade_HoldingInfo, Record)
public:
    QString commodityID, tradeUserID, bail, isBuySell, quantity, openAveragePrice, averagePrice, freezeQty, comm;
    std::optional<QuoteTradeRead::Side> side() const { return sideOf(isBuySell); }
    // The quantity held, as a whole number; nothing when it does not read (a word, "NaN"):
    // what may be closed from a holding is never made up.
    std::optional<qint64> heldQuantity() const;
    bool isClosed() const { return QuoteTradeRead::isClosedQuantity(quantity); }
    // What names the holding in a list: commodity and side. A side that does not read is
    // kept apart from both sides, never merged into a sell holding.
    QString holdingKey() const;
    bool sameHolding(const QuoteTrade_HoldingInfo& o) const { return holdingKey() == o.holdingKey(); }
};

class QuoteTrade_HoldingResponseResultVO : public QuoteTrade_UpdateResultVO {
    QORV_RECORD(QuoteTrade_HoldingResponseResultVO, QuoteTrade_UpdateResultVO)
};

QORV_LIST_REPLY(QuoteTrade_HoldingQueryResponseVO, QuoteTrade_HoldingResponseResultVO, QuoteTrade_HoldingInfo);

class QuoteTrade_HoldingQueryRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(QuoteTrade_HoldingQueryRequestVO, RequestVO)
    QORV_QUERY("hold_query", QuoteTrade_HoldingQueryResponseVO)
public:
    QString updateTime;
};

// ---------------------------------------------------------------- "holddetail_query"

// One open position; two rows are the same position when their holding numbers are equal.
class QuoteTrade_HoldingDetailsInfo : public QuoteTrade_SidedRow {
    QORV_RECORD(QuoteTrade_HoldingDetailsInfo, Record)
public:
    QString holdingID, tradeID, commodityID, isBuySell, openQuantity, holdingQuantity, price, holdingPrice, orderTime,
        floatProfit, bail, stopLoss, stopProfit, otherID;
    std::optional<QuoteTradeRead::Side> side() const { return sideOf(isBuySell); }
    bool sameHolding(const QuoteTrade_HoldingDetailsInfo& o) const { return holdingID == o.holdingID; }
};

class QuoteTrade_HoldingDetailResponseResultVO : public QuoteTrade_UpdateResultVO {
    QORV_RECORD(QuoteTrade_HoldingDetailResponseResultVO, QuoteTrade_UpdateResultVO)
};

QORV_LIST_REPLY(QuoteTrade_HoldingDetailQueryResponseVO, QuoteTrade_HoldingDetailResponseResultVO,
                QuoteTrade_HoldingDetailsInfo);

class QuoteTrade_HoldingDetailQueryRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(QuoteTrade_HoldingDetailQueryRequestVO, RequestVO)
    QORV_QUERY("holddetail_query", QuoteTrade_HoldingDetailQueryResponseVO)
public:
    QString updateTime;
};

// ---------------------------------------------------------------- "my_order_query"

class QuoteTrade_OrderInfo : public QuoteTrade_SidedRow {
    QORV_RECORD(QuoteTrade_OrderInfo, Record)
public:
    QString orderNO, orderTime, orderState, isBuySell, settleBasis, orderType, commodityID, price, frozenMargin,
        frozenFee, addFrozenFee, quantity, withDrawTime, stopLoss, stopProfit, orderFirmID, holdingNO, effectiveDays;
    std::optional<QuoteTradeRead::Side> side() const { return sideOf(isBuySell); }
    // The order's number; nothing when it is no whole number.
    std::optional<qint64> orderNumber() const;
    // Whether a cancel is offered for the order: its state is 1 (waiting), or a state the
    // client cannot read, neither one of the module's states 1 to lastState (quote: 3,
    // react: 5) by its integer value. Such an order is listed with its cancel and the
    // centre decides; leaving it out would leave it beyond the trader's reach. A state the
    // module names, dealt or withdrawn, offers none.
    bool offersCancel(int lastState) const;
};

class QuoteTrade_OrderResponseResultVO : public QuoteTrade_UpdateResultVO {
    QORV_RECORD(QuoteTrade_OrderResponseResultVO, QuoteTrade_UpdateResultVO)
};

QORV_LIST_REPLY(QuoteTrade_OrderQueryResponseVO, QuoteTrade_OrderResponseResultVO, QuoteTrade_OrderInfo);

class QuoteTrade_OrderQueryRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(QuoteTrade_OrderQueryRequestVO, RequestVO)
    QORV_QUERY("my_order_query", QuoteTrade_OrderQueryResponseVO)
public:
    QString updateTime;
};

// ---------------------------------------------------------------- "trade_query"

// One deal; deals are the same when their trade numbers are, and order by trade number.
class QuoteTrade_TradeInfo : public QuoteTrade_SidedRow {
    QORV_RECORD(QuoteTrade_TradeInfo, Record)
public:
    QString tradeNO, orderNO, tradeTime, isBuySell, settleBasis, commodityID, price, openPrice, quantity, transferPL,
        comm, holdingPrice, orderTime, holdingNO, tradeType, otherID;
    std::optional<QuoteTradeRead::Side> side() const { return sideOf(isBuySell); }
    // The deal's number; nothing when it is no whole number.
    std::optional<qint64> tradeNumber() const;
    // <0, 0, >0 as this deal's number is below, equal to or above the other's; a number
    // that does not read sorts below every number.
    int compare(const QuoteTrade_TradeInfo& o) const
    {
        return tradeNumber() < o.tradeNumber() ? -1 : tradeNumber() > o.tradeNumber() ? 1 : 0;
    }
};

class QuoteTrade_TradeResponseResultVO : public ResponseResultVO {
    QORV_RECORD(QuoteTrade_TradeResponseResultVO, ResponseResultVO)
public:
    QString totolRecord, queryFlag;
    qint64 totalRecordCount() const;
    // The query flag; 0 when it is no whole number of its range.
    qint16 queryFlagValue() const;
};

QORV_LIST_REPLY(QuoteTrade_TradeQueryResponseVO, QuoteTrade_TradeResponseResultVO, QuoteTrade_TradeInfo);

class QuoteTrade_TradeQueryRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(QuoteTrade_TradeQueryRequestVO, RequestVO)
    QORV_QUERY("trade_query", QuoteTrade_TradeQueryResponseVO)
public:
    QString lastTradeID, reccnt;
};

// ---------------------------------------------------------------- "order_wd"

class QuoteTrade_OrderCancelResultVO : public ResponseResultVO {
    QORV_RECORD(QuoteTrade_OrderCancelResultVO, ResponseResultVO)
};

class QuoteTrade_OrderCancelResponseVO : public QuoteTrade_ResultReplyVO<QuoteTrade_OrderCancelResultVO> {
    QORV_RECORD(QuoteTrade_OrderCancelResponseVO, ResponseVO)
};

class QuoteTrade_OrderCancelRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(QuoteTrade_OrderCancelRequestVO, RequestVO)
    QORV_ACTION("order_wd", QuoteTrade_OrderCancelResponseVO)
public:
    QString orderNO;
};

// ---------------------------------------------------------------- "orders" and "orderx"

class QuoteTrade_OrderSSubmitResultVO : public ResponseResultVO {
    QORV_RECORD(QuoteTrade_OrderSSubmitResultVO, ResponseResultVO)
public:
    QString tr;
};

class QuoteTrade_OrderSSubmitResponseVO : public QuoteTrade_ResultReplyVO<QuoteTrade_OrderSSubmitResultVO> {
    QORV_RECORD(QuoteTrade_OrderSSubmitResponseVO, ResponseVO)
};

// A market order: open, close by commodity and side, or close of one holding.
class QuoteTrade_OrderSSubmitRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(QuoteTrade_OrderSSubmitRequestVO, RequestVO)
    QORV_ACTION("orders", QuoteTrade_OrderSSubmitResponseVO)
public:
    QString buySell, commodityID, price, quantity, settleBasis, dotDiff, closeMode, holdingID, otherID, agencyNo;
};

class QuoteTrade_OrderXSubmitResultVO : public ResponseResultVO {
    QORV_RECORD(QuoteTrade_OrderXSubmitResultVO, ResponseResultVO)
public:
    QString tr;
};

class QuoteTrade_OrderXSubmitResponseVO : public QuoteTrade_ResultReplyVO<QuoteTrade_OrderXSubmitResultVO> {
    QORV_RECORD(QuoteTrade_OrderXSubmitResponseVO, ResponseVO)
};

// A limit order with optional stop-loss and take-profit prices and a validity.
class QuoteTrade_OrderXSubmitRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(QuoteTrade_OrderXSubmitRequestVO, RequestVO)
    QORV_ACTION("orderx", QuoteTrade_OrderXSubmitResponseVO)
public:
    QString buySell, commodityID, price, quantity, stopLoss, stopProfit, validityType, otherID, agencyNo;
};

// ---------------------------------------------------------------- "set_loss_profit", "withdraw_loss_profit"

class QuoteTrade_SetLossProfitResponseResultVO : public ResponseResultVO {
    QORV_RECORD(QuoteTrade_SetLossProfitResponseResultVO, ResponseResultVO)
};

class QuoteTrade_SetLossProfitResponseVO : public QuoteTrade_ResultReplyVO<QuoteTrade_SetLossProfitResponseResultVO> {
    QORV_RECORD(QuoteTrade_SetLossProfitResponseVO, ResponseVO)
};

class QuoteTrade_SetLossProfitRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(QuoteTrade_SetLossProfitRequestVO, RequestVO)
    QORV_ACTION("set_loss_profit", QuoteTrade_SetLossProfitResponseVO)
public:
    QString holdingID, commodityID, type, stopLoss, stopProfit;
};

class QuoteTrade_WithdrawLossProfitResponseResultVO : public ResponseResultVO {
    QORV_RECORD(QuoteTrade_WithdrawLossProfitResponseResultVO, ResponseResultVO)
};

class QuoteTrade_WithdrawLossProfitResponseVO
    : public QuoteTrade_ResultReplyVO<QuoteTrade_WithdrawLossProfitResponseResultVO> {
    QORV_RECORD(QuoteTrade_WithdrawLossProfitResponseVO, ResponseVO)
};

// WT "1" cancels the stop-loss, "2" the take-profit.
class QuoteTrade_WithDrawLossProfitRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(QuoteTrade_WithDrawLossProfitRequestVO, RequestVO)
    QORV_ACTION("withdraw_loss_profit", QuoteTrade_WithdrawLossProfitResponseVO)
public:
    QString holdingID, commodityID, type;
};

// ---------------------------------------------------------------- "otherfirm_query"

class QuoteTrade_OtherFirmQueryInfo : public Record {
    QORV_RECORD(QuoteTrade_OtherFirmQueryInfo, Record)
public:
    QString eMemberID;
};

class QuoteTrade_OtherFirmQueryResultVO : public ResponseResultVO {
    QORV_RECORD(QuoteTrade_OtherFirmQueryResultVO, ResponseResultVO)
};

QORV_LIST_REPLY(QuoteTrade_OtherFirmQueryResponseVO, QuoteTrade_OtherFirmQueryResultVO, QuoteTrade_OtherFirmQueryInfo);

class QuoteTrade_OtherFirmQueryRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(QuoteTrade_OtherFirmQueryRequestVO, RequestVO)
    QORV_QUERY("otherfirm_query", QuoteTrade_OtherFirmQueryResponseVO)
public:
    QString isAll;
};

// ---------------------------------------------------------------- "firmhold_sum" (declared, never sent)

class QuoteTrade_FirmHoldSumInfo : public Record {
    QORV_RECORD(QuoteTrade_FirmHoldSumInfo, Record)
public:
    QString commodityID, maxHold, memberNetPosition, customerNetPosition, tradeNetPosition, holdNetDeficit,
        customerNetDeficit, tradeNetDeficit;
};

class QuoteTrade_FirmHoldSumResultVO : public ResponseResultVO {
    QORV_RECORD(QuoteTrade_FirmHoldSumResultVO, ResponseResultVO)
};

QORV_LIST_REPLY(QuoteTrade_FirmHoldSumResponseVO, QuoteTrade_FirmHoldSumResultVO, QuoteTrade_FirmHoldSumInfo);

// Declares U and SI and then USER_ID and SESSION_ID; its trader and session go to the
// latter two, so a filled request carries only those.
class QuoteTrade_FirmHoldSumRequestVO : public RequestVO {
    QORV_RECORD(QuoteTrade_FirmHoldSumRequestVO, RequestVO)
    QORV_QUERY("firmhold_sum", QuoteTrade_FirmHoldSumResponseVO)
public:
    QString plainUser, plainSession, userID, sessionID;
};

} // namespace qorv
