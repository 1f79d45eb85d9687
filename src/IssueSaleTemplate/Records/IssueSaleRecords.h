/*
 * Declares the requests a trader's session sends and the records their replies are read into. A
 * request names its protocol and its response class in one macro line; the response points to a
 * result and, for the list protocols, to a holder whose array has the rows. Members are plain
 * texts, and the accessors beside them parse on demand through IssueSaleNumber, so a changed text
 * shows at the next call and nothing has to be kept in step. The element name of a member stands
 * in the field lists of IssueSaleRecords.cpp, and a member added here needs an entry there to
 * travel.
 */
#pragma once
// The trade servlet's fourteen protocols of the issue/sale template: funds, orders and
// withdrawals, deals and orders of the day, the server's time, holdings and holding
// details, commodity parameters and quotes with their depth levels, the quantity a trader
// may order, trade sums and the system status. Declared once under "IssueSale_"; each
// module names the classes in a line each (QORV_TWIN), so descriptions and archives carry
// the module's names.
//
// Every element is text on the wire and stays text here: numbers are read from the text on
// each access (IssueSaleNumbers.h), and archives hold the texts alone. A buy/sell code is
// "1" for buy and "2" for sell. Results carry RETCODE, MESSAGE and ARGS first.
#include "HttpTrade/ReplyCode.h"
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"
#include "IssueSaleTemplate/Records/IssueSaleNumbers.h"

namespace qorv {

// RETCODE, MESSAGE and ARGS.
class IssueSale_ResultVO : public ResponseResultVO {
    QORV_RECORD(IssueSale_ResultVO, ResponseResultVO)
public:
    QString args;
};

// Results of the counted lists ("TC", "TTLREC").
class IssueSale_CountedResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_CountedResultVO, IssueSale_ResultVO)
public:
    // Filled from TC. A result whose count arrives as TTLREC declares its own member of this name
    // and derives from IssueSale_ResultVO instead.
    QString totolRecord;
    // A count of "0" gives 0, while a blank or "12.5" gives nothing, so a caller can tell an empty
    // list from a count that was not sent.
    std::optional<qint64> totolRecordValue() const { return IssueSaleNumber::whole(totolRecord); }
};

// ---------------------------------------------------------------- "firm_info"

class IssueSale_FirmInfoResponseResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_FirmInfoResponseResultVO, IssueSale_ResultVO)
public:
    // These stand in the order of the field list. Several names differ by one word: AFPM fills
    // firmAdditionalFrostFund and AFF fills firmAdditionalFrostHandFund. As they are all QString,
    // swapping two compiles and shows one amount in the other's place. There are no accessors, so
    // a reader that computes goes through IssueSaleNumber::figure and handles an unknown figure
    // itself.
    QString firmEnterFund, firmOutFund, firmVirtualFund, firmOrderFrostFund, firmTreadeFrostFund, firmIssueFrostFund,
        firmAdditionalFrostFund, firmAdditionalFrostHandFund, firmTreadeFrostHandFund, firmHoldFrostHandFund,
        firmTodaySellFund, firmTodayBuyFund, firmAddedValue, firmTodayTraderHandFund, firmIssueM6_Fund,
        firmIssueHandFund, firmIssueAddFund, firmIssueAddHandFund, firmIssueOrderFund, firmIssueHoldFund;
};

class IssueSale_FirmInfoResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_FirmInfoResponseVO, ResponseVO)
public:
    // A new response holds a null pointer here, so test it before reading a fund. The same goes
    // for the result and list pointers of the responses further down.
    std::shared_ptr<IssueSale_FirmInfoResponseResultVO> result;
};

// The protocol name and the response class are bound in the macro line, so a reply is read into
// the type named there. The protocols that place or withdraw an order, "order" and "order_wd", use
// QORV_ACTION; the others ask for data and use QORV_QUERY.
class IssueSale_FirmInfoRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_FirmInfoRequestVO, RequestVO)
    QORV_QUERY("firm_info", IssueSale_FirmInfoResponseVO)
public:
    QString userID, sessionID;
};

// ---------------------------------------------------------------- "firm_sum_info"

// ARGS comes last here.
class IssueSale_FirmAllUserInfoResponseVOResult : public ResponseResultVO {
    // Derives from ResponseResultVO directly: with IssueSale_ResultVO as the base, ARGS would come
    // ahead of the funds instead of after them.
    QORV_RECORD(IssueSale_FirmAllUserInfoResponseVOResult, ResponseResultVO)
public:
    // getFund reads DF, an element that fills firmIssueOrderFund in the "firm_info" result, and
    // allFund reads AF, which is firmIssueAddHandFund there. The two replies share letters, not
    // meanings.
    QString useFund, getFund, allFund, holdFund, holdMarketFund, args;
};

class IssueSale_FirmAllUserInfoResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_FirmAllUserInfoResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_FirmAllUserInfoResponseVOResult> result;
};

// Sends the same two elements as the "firm_info" request, U and SI; what differs is the protocol
// name and the response class.
class IssueSale_FirmAllUserInfoRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_FirmAllUserInfoRequestVO, RequestVO)
    QORV_QUERY("firm_sum_info", IssueSale_FirmAllUserInfoResponseVO)
public:
    QString userID, sessionID;
};

// ---------------------------------------------------------------- "order"

class IssueSale_OrderSubmitResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_OrderSubmitResultVO, IssueSale_ResultVO)
public:
    // orderID reads ON here, but the cancel result has a member of the same name that reads EON.
    QString orderID, orderTime, timeUser;
};

class IssueSale_OrderSubmitResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_OrderSubmitResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_OrderSubmitResultVO> result;
};

// Price and quantity go out as typed; TI is left unset by every sender.
class IssueSale_OrderSubmitRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_OrderSubmitRequestVO, RequestVO)
    QORV_ACTION("order", IssueSale_OrderSubmitResponseVO)
public:
    // Nothing in this class parses or checks price and quantity, so a typed "5.00" stays "5.00"
    // and is not rounded through a number. randomString belongs to TI, an element that is the
    // tradeTime of a deal in "trade_query".
    QString userID, commodityID, buySell, price, quantity, sessionID, randomString;
};

// ---------------------------------------------------------------- "order_wd"

class IssueSale_OrderCancelResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_OrderCancelResultVO, IssueSale_ResultVO)
public:
    // Comes from EON, not from the ON that the request sends.
    QString orderID;
};

class IssueSale_OrderCancelResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_OrderCancelResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_OrderCancelResultVO> result;
};

class IssueSale_OrderCancelRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_OrderCancelRequestVO, RequestVO)
    QORV_ACTION("order_wd", IssueSale_OrderCancelResponseVO)
public:
    // orderNO goes out as ON, the element that also numbers an order in "my_order_query", so the
    // number of a listed order can be passed on as it is.
    QString userID, orderNO, sessionID;
};

// ---------------------------------------------------------------- "trade_query"

// One deal; the deal cache keys it by its number TN.
class IssueSale_TradeInfo : public Record {
    QORV_RECORD(IssueSale_TradeInfo, Record)
public:
    // Three members are easy to confuse: price reads TP, tradePrice reads TPM and transferPrice
    // reads OP. comm reads TF, and collocationFund reads TRF; in the trade sums TF is the
    // collocationFund.
    QString tradeNO, orderNO, tradeTime, buySell, commodityID, price, quantity, tradePrice, transferPrice,
        sellIncomeFund, sellIncomeAddFund, comm, addHandFund, storageFund, insuranceFund, collocationFund, type;
    // The text is compared as it stands, without trimming, so " 1" is not a buy. A blank or
    // unknown code gives false as well, which means false alone does not prove a sell.
    bool isBuySell() const { return IssueSaleNumber::isBuy(buySell); }
    // This accessor and those below parse the text anew at each call, so a loop that needs a value
    // more than once can keep the Figure.
    Figure priceValue() const { return IssueSaleNumber::figure(price); }
    // Read as a plain figure, so "10.9" keeps its fraction. The holding records cut theirs with
    // quantity64 and give 10 for the same text.
    Figure quantityValue() const { return IssueSaleNumber::figure(quantity); }
    Figure tradePriceValue() const { return IssueSaleNumber::figure(tradePrice); }
    Figure transferPriceValue() const { return IssueSaleNumber::figure(transferPrice); }
    Figure sellIncomeFundValue() const { return IssueSaleNumber::figure(sellIncomeFund); }
    Figure sellIncomeAddFundValue() const { return IssueSaleNumber::figure(sellIncomeAddFund); }
    Figure commValue() const { return IssueSaleNumber::figure(comm); }
    Figure addHandFundValue() const { return IssueSaleNumber::figure(addHandFund); }
    Figure storageFundValue() const { return IssueSaleNumber::figure(storageFund); }
    Figure insuranceFundValue() const { return IssueSaleNumber::figure(insuranceFund); }
    Figure collocationFundValue() const { return IssueSaleNumber::figure(collocationFund); }
};

// The rows have a holder of their own because the reply nests them inside RESULTLIST: the way to a
// deal is response, resultList, tradeArray. The other list protocols follow the same shape.
class IssueSale_TradeInfoResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_TradeInfoResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_TradeInfo>> tradeArray;
};

// Its count comes as TTLREC, so it declares the member itself and does not derive from
// IssueSale_CountedResultVO.
class IssueSale_TradeResponseResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_TradeResponseResultVO, IssueSale_ResultVO)
public:
    QString totolRecord, queryFlag;
    std::optional<qint64> totolRecordValue() const { return IssueSaleNumber::whole(totolRecord); }
    // Testing the optional itself asks whether REW was readable, not whether it is non-zero. An
    // empty optional also compares unequal to 0, so a check for "not 0" must first check that
    // there is a value.
    std::optional<qint64> queryFlagValue() const { return IssueSaleNumber::whole(queryFlag); }
};

class IssueSale_TradeQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_TradeQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_TradeResponseResultVO> result;
    std::shared_ptr<IssueSale_TradeInfoResultList> resultList;
};

// A page around lastTradeID (unset with no cached deal): "20" newer, "-20" older deals.
class IssueSale_TradeQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_TradeQueryRequestVO, RequestVO)
    QORV_QUERY("trade_query", IssueSale_TradeQueryResponseVO)
public:
    // lastTradeID takes the tradeNO of a cached deal, and the sign in recordCount picks the
    // direction: "57" with "-20" asks for deals older than 57. Dropping the minus turns the same
    // request toward newer deals.
    QString userID, lastTradeID, recordCount, sessionID;
};

// ---------------------------------------------------------------- "systime_query"

class IssueSale_SysTimeQueryResponseResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_SysTimeQueryResponseResultVO, IssueSale_ResultVO)
public:
    // tradeDay has an element of its own, TD, and is not worked out from currentDate, so neither
    // may be used in place of the other. randomString reads NUM here and not TI as in the order
    // request.
    QString currentTime, currentDate, tradeDay, randomString;
};

class IssueSale_SysTimeQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_SysTimeQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_SysTimeQueryResponseResultVO> result;
};

// EC is "0" from the poller and empty at the session start.
class IssueSale_SysTimeQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_SysTimeQueryRequestVO, RequestVO)
    QORV_QUERY("systime_query", IssueSale_SysTimeQueryResponseVO)
public:
    // traderID fills U, the element that the other requests fill from userID.
    QString traderID, curLogon, sessionID;
};

// ---------------------------------------------------------------- "my_order_query"

// One order; the order cache keys it by its number ON.
class IssueSale_OrderInfo : public Record {
    QORV_RECORD(IssueSale_OrderInfo, Record)
public:
    QString orderNO, orderTime, orderState, buySell, commodityID, price, quantity, balance, withDrawTime;
    // The order states 1 to 6, by their integer value ("02" is 2); nothing for any other text.
    std::optional<int> orderStateValue() const
    {
        const std::optional<qint64> state = ReplyCode::integer(orderState);
        // The range is checked on the 64-bit value before the cast. Cast first, 4294967298 (2^32 +
        // 2) would typically become 2 and pass for a real state.
        return state && *state >= 1 && *state <= 6 ? std::optional<int>(static_cast<int>(*state)) : std::nullopt;
    }
    // Whether a cancel is offered for the order: its state is one of withdrawable, or a
    // state that is no integer ("2.0", a word, blank). Such an order is listed with its
    // cancel and the centre decides; leaving it out would leave it beyond the trader's reach.
    // A state written as an integer is read by its value ("02" is 2), and one the list does
    // not name ("0", "7", one past 64 bits) is no order waiting to be cancelled: it offers
    // none, as a finished state does.
    bool offersCancel(const QList<qint64>& withdrawable) const
    {
        // A text that reads as a 64-bit integer is settled here. With 1 and 2 withdrawable, "02"
        // offers the cancel and "7" does not.
        if (const std::optional<qint64> state = ReplyCode::integer(orderState)) return withdrawable.contains(*state);
        // Two kinds of text get this far: digits too many for 64 bits, and text that is no integer
        // at all. They need opposite answers, and the scan below tells them apart.
        const QString text = orderState.trimmed();
        // One leading sign is passed over, so "+99999999999999999999" is still judged by its
        // digits.
        const qsizetype digitsFrom = text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')) ? 1 : 0;
        // A blank or a lone sign has no digits to scan: integral starts false, the loop does not
        // run and the cancel is offered.
        bool integral = text.size() > digitsFrom;
        // Stops at the first character that is no digit, as "2.0" does at its point. The test is
        // for '0' to '9' because QChar::isDigit would also accept the digits of other scripts.
        for (qsizetype i = digitsFrom; integral && i < text.size(); ++i)
            integral = text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9');
        // "99999999999999999999" is digits throughout, so it offers no cancel; "2.0" and "abc" are
        // not, so they do.
        return !integral;
    }
    // The key of the state in the module's order-state table.
    QString orderStateKey() const { return IssueSaleNumber::integerKey(orderState); }
    bool isBuySell() const { return IssueSaleNumber::isBuy(buySell); }
    Figure priceValue() const { return IssueSaleNumber::figure(price); }
    Figure quantityValue() const { return IssueSaleNumber::figure(quantity); }
    // Left uncut, like the quantity above, so the two can be compared without one having lost its
    // fraction. A left out BAL gives 0, the same as a balance sent as "0"; look at the text where
    // the difference matters.
    Figure balanceValue() const { return IssueSaleNumber::figure(balance); }
};

class IssueSale_OrderInfoResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_OrderInfoResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_OrderInfo>> orderArray;
};

// Declares TC itself instead of inheriting it, so this result cannot be handed to code that takes
// an IssueSale_CountedResultVO.
class IssueSale_OrderResponseResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_OrderResponseResultVO, IssueSale_ResultVO)
public:
    QString totolRecord, updateTime;
    std::optional<qint64> totolRecordValue() const { return IssueSaleNumber::whole(totolRecord); }
    // Gives the type that IssueSale_OrderQueryRequestVO::setUpdateTime takes, so the stamp of one
    // reply can go into the next request. A blank or a word gives nothing: test it before passing
    // it on, or the stamp sent would be made up.
    std::optional<qint64> updateTimeValue() const { return IssueSaleNumber::whole(updateTime); }
};

class IssueSale_OrderQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_OrderQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_OrderResponseResultVO> result;
    std::shared_ptr<IssueSale_OrderInfoResultList> resultList;
};

class IssueSale_OrderQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_OrderQueryRequestVO, RequestVO)
    QORV_QUERY("my_order_query", IssueSale_OrderQueryResponseVO)
public:
    // updateTime is a null text until it is set. The setter writes plain digits whatever the
    // locale, with no grouping marks that would keep the stamp from reading as a number.
    QString userID, sessionID, updateTime;
    // The stamp goes out as its decimal text.
    void setUpdateTime(qint64 stamp) { updateTime = QString::number(stamp); }
};

// ---------------------------------------------------------------- "hold_query"

// One commodity held. Note that holdPrice reads HF and holdFund reads HPL.
class IssueSale_HoldingInfo : public Record {
    QORV_RECORD(IssueSale_HoldingInfo, Record)
public:
    QString commodityID, commodityName, holdingQuerty, buyAverage, sellHoldingQuerty, limitQuerty, settlementQuerty,
        holdPrice, holdFund, mv;
    // The quantities of a holding are cut to whole numbers by quantity64, while the average, the
    // price and the funds keep their fractions. A left out quantity gives 0; one past the 64-bit
    // range is unknown, and a sum over holdings must not take it for 0.
    Figure holdingQuertyValue() const { return IssueSaleNumber::quantity64(holdingQuerty); }
    Figure buyAverageValue() const { return IssueSaleNumber::figure(buyAverage); }
    Figure sellHoldingQuertyValue() const { return IssueSaleNumber::quantity64(sellHoldingQuerty); }
    Figure limitQuertyValue() const { return IssueSaleNumber::quantity64(limitQuerty); }
    Figure settlementQuertyValue() const { return IssueSaleNumber::quantity64(settlementQuerty); }
    Figure holdPriceValue() const { return IssueSaleNumber::figure(holdPrice); }
    Figure holdFundValue() const { return IssueSaleNumber::figure(holdFund); }
    Figure mvValue() const { return IssueSaleNumber::figure(mv); }
};

class IssueSale_HoldingInfoResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_HoldingInfoResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_HoldingInfo>> holdingArray;
};

// The count is the inherited TC; UT is what this class adds.
class IssueSale_HoldingResponseResultVO : public IssueSale_CountedResultVO {
    QORV_RECORD(IssueSale_HoldingResponseResultVO, IssueSale_CountedResultVO)
public:
    // Kept as text without an accessor, unlike the stamp of the order result. Code that compares
    // stamps needs IssueSaleNumber::whole, since as text "9" sorts after "10".
    QString updateTime;
};

class IssueSale_HoldingQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_HoldingQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_HoldingResponseResultVO> result;
    std::shared_ptr<IssueSale_HoldingInfoResultList> resultList;
};

class IssueSale_HoldingQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_HoldingQueryRequestVO, RequestVO)
    QORV_QUERY("hold_query", IssueSale_HoldingQueryResponseVO)
public:
    // updateTime has no setter here, so the caller assigns the text itself.
    QString userID, commodityID, sessionID, updateTime;
};

// ---------------------------------------------------------------- "holddetail_query"

class IssueSale_HoldingDetailsInfo : public Record {
    QORV_RECORD(IssueSale_HoldingDetailsInfo, Record)
public:
    // Some elements have other names in IssueSale_HoldingInfo: DQ is applyQuerty here and
    // settlementQuerty there, and HF is holdingPrice here and holdPrice there. openQuerty reads
    // OQ, which is the order quantity in the order records.
    QString holdID, commodityID, price, openQuerty, holdingQuerty, applyQuerty, holdingPrice, holdingTime;
    Figure priceValue() const { return IssueSaleNumber::figure(price); }
    // The quantities are cut as in IssueSale_HoldingInfo, so detail rows and the holding they
    // belong to are read by one rule: "5.00" gives 5 in both.
    Figure openQuertyValue() const { return IssueSaleNumber::quantity64(openQuerty); }
    Figure holdingQuertyValue() const { return IssueSaleNumber::quantity64(holdingQuerty); }
    Figure applyQuertyValue() const { return IssueSaleNumber::quantity64(applyQuerty); }
    Figure holdingPriceValue() const { return IssueSaleNumber::figure(holdingPrice); }
};

class IssueSale_HoldingDetailsInfoResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_HoldingDetailsInfoResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_HoldingDetailsInfo>> holdingDetailsArray;
};

class IssueSale_HoldingDetailsResponseResultVO : public IssueSale_CountedResultVO {
    QORV_RECORD(IssueSale_HoldingDetailsResponseResultVO, IssueSale_CountedResultVO)
public:
    // Reads UT. The spelling is updataTime here and in the request but updateTime in the holding
    // query, so a search for one misses the other.
    QString updataTime;
};

class IssueSale_HoldingDetailsQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_HoldingDetailsQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_HoldingDetailsResponseResultVO> result;
    std::shared_ptr<IssueSale_HoldingDetailsInfoResultList> resultList;
};

// The commodity travels in COMMODITY_ID, the last element; COI is never filled.
class IssueSale_HoldingDetailsQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_HoldingDetailsQueryRequestVO, RequestVO)
    QORV_QUERY("holddetail_query", IssueSale_HoldingDetailsQueryResponseVO)
public:
    // Elsewhere in these requests commodityID goes out as COI; here it goes out as COMMODITY_ID.
    // Code carried over from the holding query still compiles but fills a different element.
    QString userID, coi, sessionID, updataTime, commodityID;
};

// ---------------------------------------------------------------- "commodity_data_query"

// One depth level, both sides: the first is the best.
class IssueSale_BSLInfo : public Record {
    QORV_RECORD(IssueSale_BSLInfo, Record)
public:
    // The two sides of a level are independent. Where one side is left out, its price and quantity
    // both read 0, so the text has to be looked at to tell a missing quote from one of zero.
    QString buyQuantity, buyPrice, sellQuantity, sellPrice;
    Figure buyQuantityValue() const { return IssueSaleNumber::figure(buyQuantity); }
    Figure buyPriceValue() const { return IssueSaleNumber::figure(buyPrice); }
    Figure sellQuantityValue() const { return IssueSaleNumber::figure(sellQuantity); }
    Figure sellPriceValue() const { return IssueSaleNumber::figure(sellPrice); }
};

class IssueSale_BSLInfoList : public ListHolderVO {
    QORV_RECORD(IssueSale_BSLInfoList, ListHolderVO)
public:
    // The position in the list is the depth of the level and no member repeats it, so reordering
    // or filtering the list loses it.
    QList<std::shared_ptr<IssueSale_BSLInfo>> bslInfoArray;
};

class IssueSale_CommodityDataInfo : public Record {
    QORV_RECORD(IssueSale_CommodityDataInfo, Record)
public:
    QString commodityID, commodityName, high, low, last, change;
    // A second level of nesting: the levels are the BS rows inside BSL. The pointer is null in a
    // new record, so test it before walking bslInfoArray.
    std::shared_ptr<IssueSale_BSLInfoList> bslInfoList;
    Figure highValue() const { return IssueSaleNumber::figure(high); }
    Figure lowValue() const { return IssueSaleNumber::figure(low); }
    Figure lastValue() const { return IssueSaleNumber::figure(last); }
    // A left out CHA gives 0, which looks like an unchanged price. IssueSaleNumber::sentOrBlank on
    // the text keeps the two apart on screen.
    Figure changeValue() const { return IssueSaleNumber::figure(change); }
};

class IssueSale_CommodityDataInfoResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_CommodityDataInfoResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_CommodityDataInfo>> commodityDataArray;
};

class IssueSale_CommodityDataResponseResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_CommodityDataResponseResultVO, IssueSale_ResultVO)
public:
    // Filled from TTLREC, which is why this class does not use the counted base.
    QString totolRecord;
    std::optional<qint64> totolRecordValue() const { return IssueSaleNumber::whole(totolRecord); }
};

class IssueSale_CommodityDataQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_CommodityDataQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_CommodityDataResponseResultVO> result;
    std::shared_ptr<IssueSale_CommodityDataInfoResultList> resultList;
};

class IssueSale_CommodityDataQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_CommodityDataQueryRequestVO, RequestVO)
    QORV_QUERY("commodity_data_query", IssueSale_CommodityDataQueryResponseVO)
public:
    QString userID, commodityID, sessionID;
};

// ---------------------------------------------------------------- "commodity_query"

// One commodity of the day; archived in the commodity buffer by its texts.
class IssueSale_CommodityQueryInfo : public Record {
    QORV_RECORD(IssueSale_CommodityQueryInfo, Record)
public:
    // maxCount keeps its sign through quantity64, so "-1" arrives as -1. Test for it before
    // comparing, or an order of 1 would already exceed the limit. A left out maxCount reads 0, not
    // -1. deliveryDate, unit and updateTime have no accessor, so code that computes with unit
    // picks the reading itself.
    QString commodityID, commodityName, deliveryDate, status, ctrtSize, spread, spreadQuerty, spreadUp, spreadDown,
        prevClear, maxCount, unit, isBill, updateTime;
    // 0 normal; 1 offered for no trading.
    // 0 normal, 1 not traded, 2 the third state a generation names; nothing for any other.
    std::optional<int> statusValue() const { return IssueSaleNumber::code(status, 0, 2); }
    Figure ctrtSizeValue() const { return IssueSaleNumber::figure(ctrtSize); }
    Figure spreadValue() const { return IssueSaleNumber::figure(spread); }
    // Cut toward zero, so "0.5" gives 0, as a left out element does. Code that divides by this
    // quantity or steps by it must handle 0 as well as unknown.
    Figure spreadQuertyValue() const { return IssueSaleNumber::quantity64(spreadQuerty); }
    Figure spreadUpValue() const { return IssueSaleNumber::figure(spreadUp); }
    Figure spreadDownValue() const { return IssueSaleNumber::figure(spreadDown); }
    Figure prevClearValue() const { return IssueSaleNumber::figure(prevClear); }
    // -1: no limit.
    Figure maxCountValue() const { return IssueSaleNumber::quantity64(maxCount); }
    // How the commodity is delivered: 1 as bills with number selection, 2 without, 0 not
    // (or left out); nothing for any other text.
    std::optional<int> isBillValue() const { return IssueSaleNumber::code(isBill, 0, 2); }
};

class IssueSale_CommodityQueryInfoResultList : public ListHolderVO {
    QORV_RECORD(IssueSale_CommodityQueryInfoResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_CommodityQueryInfo>> commodityQueryArray;
};

// Adds no element of its own; the row count is the inherited TC.
class IssueSale_CommodityQueryResponseResultVO : public IssueSale_CountedResultVO {
    QORV_RECORD(IssueSale_CommodityQueryResponseResultVO, IssueSale_CountedResultVO)
};

class IssueSale_CommodityQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_CommodityQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_CommodityQueryResponseResultVO> result;
    std::shared_ptr<IssueSale_CommodityQueryInfoResultList> resultList;
};

// Without a commodity it asks all of them; UT is never filled.
class IssueSale_CommodityQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_CommodityQueryRequestVO, RequestVO)
    QORV_QUERY("commodity_query", IssueSale_CommodityQueryResponseVO)
public:
    QString userID, commodityID, sessionID;
    // Returns a reference to the member, valid while the request exists; copy it to keep it
    // longer.
    const QString& updateTime() const { return updateTime_; }

protected:
    // Protected, so outside code can read the stamp but a derived class is needed to write it. The
    // field list names this member with its underscore.
    QString updateTime_;
};

// ---------------------------------------------------------------- "query_buyorsell_quantity"

class IssueSale_QueryBSQuantityResponseResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_QueryBSQuantityResponseResultVO, IssueSale_ResultVO)
public:
    QString quantity;
    // Read as a plain figure: "10.9" stays 10.9. A left out Q gives 0, while a word gives an
    // unknown figure, which is no answer and not a limit of 0.
    Figure quantityValue() const { return IssueSaleNumber::figure(quantity); }
};

class IssueSale_QueryBSQuantityResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_QueryBSQuantityResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_QueryBSQuantityResponseResultVO> result;
};

class IssueSale_QueryBSQuantityRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_QueryBSQuantityRequestVO, RequestVO)
    QORV_QUERY("query_buyorsell_quantity", IssueSale_QueryBSQuantityResponseVO)
public:
    // direction goes out as BS, the element called buySell in the other records, so it takes the
    // same codes: "1" to ask for a buy, "2" for a sell. price goes out as P here, not as OP as in
    // the order itself.
    QString userID, commodityID, direction, price, sessionID;
};

// ---------------------------------------------------------------- "trade_sum_query"

class IssueSale_TradeSumInfo : public Record {
    QORV_RECORD(IssueSale_TradeSumInfo, Record)
public:
    // The unmarked names are the buy side: quantity reads BQ beside sellQuantity from SQ, and
    // transferPrice reads BUA beside sellAveragePrice from SEA. collocationFund reads TF, the
    // element that is comm in a single deal, so sums and deals cannot share one table of element
    // names.
    QString commodityID, quantity, buyHandFund, transferPrice, sellQuantity, sellHandFund, sellAveragePrice,
        storageFund, insuranceFund, collocationFund;
    // Counts the bought side only; a total over both sides has to add sellQuantityValue.
    Figure quantityValue() const { return IssueSaleNumber::figure(quantity); }
    Figure buyHandFundValue() const { return IssueSaleNumber::figure(buyHandFund); }
    Figure transferPriceValue() const { return IssueSaleNumber::figure(transferPrice); }
    Figure sellQuantityValue() const { return IssueSaleNumber::figure(sellQuantity); }
    Figure sellHandFundValue() const { return IssueSaleNumber::figure(sellHandFund); }
    Figure sellAveragePriceValue() const { return IssueSaleNumber::figure(sellAveragePrice); }
    Figure storageFundValue() const { return IssueSaleNumber::figure(storageFund); }
    Figure insuranceFundValue() const { return IssueSaleNumber::figure(insuranceFund); }
    Figure collocationFundValue() const { return IssueSaleNumber::figure(collocationFund); }
};

class IssueSale_TradeSumQueryResponseVOResultlist : public ListHolderVO {
    QORV_RECORD(IssueSale_TradeSumQueryResponseVOResultlist, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSale_TradeSumInfo>> tradeSumArray;
};

// Carries no row count: the size of tradeSumArray is the number of rows received.
class IssueSale_TradeSumQueryResponseVOResult : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_TradeSumQueryResponseVOResult, IssueSale_ResultVO)
};

class IssueSale_TradeSumQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_TradeSumQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_TradeSumQueryResponseVOResult> result;
    std::shared_ptr<IssueSale_TradeSumQueryResponseVOResultlist> resultList;
};

class IssueSale_TradeSumQueryRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_TradeSumQueryRequestVO, RequestVO)
    QORV_QUERY("trade_sum_query", IssueSale_TradeSumQueryResponseVO)
public:
    QString userID, sessionID;
};

// ---------------------------------------------------------------- "sysstatus_query"

class IssueSale_DeliveryTypeResponseResultVO : public IssueSale_ResultVO {
    QORV_RECORD(IssueSale_DeliveryTypeResponseResultVO, IssueSale_ResultVO)
public:
    // Holds SS as it was sent, with no accessor that limits it to known values. Code that branches
    // on it has to decide what a blank or an unexpected text means.
    QString style;
};

class IssueSale_DeliveryTypeResponseVO : public ResponseVO {
    QORV_RECORD(IssueSale_DeliveryTypeResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSale_DeliveryTypeResponseResultVO> result;
};

// The class name speaks of a delivery type, but the protocol asked is "sysstatus_query"; search by
// that name to find its traffic.
class IssueSale_DeliveryTypeRequestVO : public RequestVO {
    QORV_RECORD(IssueSale_DeliveryTypeRequestVO, RequestVO)
    QORV_QUERY("sysstatus_query", IssueSale_DeliveryTypeResponseVO)
public:
    QString userID, sessionID;
};

} // namespace qorv
