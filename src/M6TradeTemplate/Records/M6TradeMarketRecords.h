#pragma once
// The trade servlet's account, market-data and time families of the M6 trade template:
// system time, commodity parameters, one commodity's quotation, the firm's directly traded
// commodities and the trader's funds; and the holding line that screens build from replies.
//
// Every request names the trader as U and the session as SI; the modules' transports
// write blank elements, so an unset field still goes out, in table order. Replies are
// text throughout: amounts, prices and quantities arrive as decimal text.
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"

namespace qorv {

// What every trade-servlet request carries, wherever its table places them: senders fill
// the trader and session of any request through this base.
class M6Trade_SessionRequestVO : public RequestVO {
public:
    QString userID, sessionID;
};

// A reply of RESULT alone.
template <typename Result>
class M6Trade_ResultReplyVO : public ResponseVO {
public:
    std::shared_ptr<Result> result;
};

// Results that carry only the row count of their list ("TC"), which nothing reads.
class M6Trade_CountedResultVO : public ResponseResultVO {
    QORV_RECORD(M6Trade_CountedResultVO, ResponseResultVO)
public:
    QString totalRecordNum;
};

// ---------------------------------------------------------------- "systime_query"

class M6Trade_SystemTradeTimeResponseResultVO : public ResponseResultVO {
    QORV_RECORD(M6Trade_SystemTradeTimeResponseResultVO, ResponseResultVO)
public:
    QString currentTime, currentDate, tradeDate, randomCode;
};

class M6Trade_SystemTradeTimeResponseVO : public M6Trade_ResultReplyVO<M6Trade_SystemTradeTimeResponseResultVO> {
    QORV_RECORD(M6Trade_SystemTradeTimeResponseVO, ResponseVO)
};

class M6Trade_SystemTradeTimeRequestVO : public M6Trade_SessionRequestVO {
    QORV_RECORD(M6Trade_SystemTradeTimeRequestVO, RequestVO)
    QORV_QUERY("systime_query", M6Trade_SystemTradeTimeResponseVO)
public:
    QString encryptCode;
};

// ---------------------------------------------------------------- "commodity_query"

// One commodity's parameters; the module memory keeps these rows as its commodity list
// and archives them by element name.
class M6Trade_CommodityInfoResponseRecVO : public Record {
    QORV_RECORD(M6Trade_CommodityInfoResponseRecVO, Record)
public:
    QString commodityID, commodityName, lastTradeDate, commodityStatus, tradeUnit, minChangePrice, minChangeQuantity,
        todayUpLimitPrice, todayLowLimitPrice, yesterdaySettlePrice, maxSingleOrderQuantity, minSingleOrderQuantity,
        tradeMode, breedID, tradeDepositAlgorithm, tradeBuyDeposit, tradeSellDeposit, tradeFeeAlgorithm, buyContractFee,
        sellContractFee, buyTransferTodayOrderFee, sellTransferTodayOrderFee, buyTransferHistoryOrderFee,
        sellTransferHistoryOrderFee, forceTransferFeeAlgorithm, buyForceTransferFee, sellForceTransferFee,
        settlePaymentAlgorithm, settlePayment, buySettleDepositAlgorithm, buySettleDeposit, sellSettleDepositAlgorithm,
        sellSettleDeposit, settleFeeAlgorithm, buySettleFee, sellSettleFee, buyDelayCompensateRatio,
        sellDelayCompensateRatio, warehouseCompensateFee, minDeliveryUnit, minDeliveryQuantity, settleMethod,
        useNeutralBunker, minDelaySettleRisePremium, maxDelaySettleRisePremium;
};

class M6Trade_CommodityInfoResponseResultVO : public M6Trade_CountedResultVO {
    QORV_RECORD(M6Trade_CommodityInfoResponseResultVO, M6Trade_CountedResultVO)
};

QORV_LIST_REPLY(M6Trade_CommodityInfoResponseVO, M6Trade_CommodityInfoResponseResultVO, M6Trade_CommodityInfoResponseRecVO);

class M6Trade_CommodityInfoRequestVO : public M6Trade_SessionRequestVO {
    QORV_RECORD(M6Trade_CommodityInfoRequestVO, RequestVO)
    QORV_QUERY("commodity_query", M6Trade_CommodityInfoResponseVO)
public:
    QString commodityID, lastUpdateTime;
};

// ---------------------------------------------------------------- "commodity_data_query"

// One level of the order book; entry k of the book is level k + 1, the best first.
class M6Trade_CommodityQuotationResponseBsVO : public Record {
    QORV_RECORD(M6Trade_CommodityQuotationResponseBsVO, Record)
public:
    QString buyQuantity, buyPrice, sellQuantity, sellPrice;
};

// The order book nested in a quotation row: one BS element per level.
class M6Trade_CommodityQuotationResponseBslVO : public ListHolderVO {
    QORV_RECORD(M6Trade_CommodityQuotationResponseBslVO, ListHolderVO)
public:
    QList<std::shared_ptr<M6Trade_CommodityQuotationResponseBsVO>> buySellPriceInfoArray;
};

class M6Trade_CommodityQuotationResponseRecVO : public Record {
    QORV_RECORD(M6Trade_CommodityQuotationResponseRecVO, Record)
public:
    QString commodityID, maxPrice, minPrice, currentPrice, yesterdaySettlePrice, averagePrice, upDownPrice;
    std::shared_ptr<M6Trade_CommodityQuotationResponseBslVO> buySellPriceInfoVO;
    QString totalDealQuantity, orderQuantity;
};

class M6Trade_CommodityQuotationResponseResultVO : public M6Trade_CountedResultVO {
    QORV_RECORD(M6Trade_CommodityQuotationResponseResultVO, M6Trade_CountedResultVO)
};

QORV_LIST_REPLY(M6Trade_CommodityQuotationResponseVO, M6Trade_CommodityQuotationResponseResultVO,
                M6Trade_CommodityQuotationResponseRecVO);

class M6Trade_CommodityQuotationRequestVO : public M6Trade_SessionRequestVO {
    QORV_RECORD(M6Trade_CommodityQuotationRequestVO, RequestVO)
    QORV_QUERY("commodity_data_query", M6Trade_CommodityQuotationResponseVO)
public:
    QString commodityID;
};

// ---------------------------------------------------------------- "directfirm_commodity_query"

class M6Trade_DirectTraderCommodityResponseRecVO : public Record {
    QORV_RECORD(M6Trade_DirectTraderCommodityResponseRecVO, Record)
public:
    QString commodityID;
};

class M6Trade_DirectTraderCommodityResponseResultVO : public M6Trade_CountedResultVO {
    QORV_RECORD(M6Trade_DirectTraderCommodityResponseResultVO, M6Trade_CountedResultVO)
};

QORV_LIST_REPLY(M6Trade_DirectTraderCommodityResponseVO, M6Trade_DirectTraderCommodityResponseResultVO,
                M6Trade_DirectTraderCommodityResponseRecVO);

class M6Trade_DirectTraderCommodityRequestVO : public M6Trade_SessionRequestVO {
    QORV_RECORD(M6Trade_DirectTraderCommodityRequestVO, RequestVO)
    QORV_QUERY("directfirm_commodity_query", M6Trade_DirectTraderCommodityResponseVO)
};

// ---------------------------------------------------------------- "firm_info"

class M6Trade_FirmInfoResponseResultVO : public ResponseResultVO {
    QORV_RECORD(M6Trade_FirmInfoResponseResultVO, ResponseResultVO)
public:
    QString initialBalance, initialEquity, currentBalance, currentEquity, currentAvailableFund, inFund, outFund,
        virtualFund, minClearDeposit, mortgageDeposit, orderFrozenFund, todayDeposit, lastDayDeposit, todayFloatPL,
        lastDayFloatPL, todayTradefee, todayTransferPL, todayValueAddedTax, todayHoldingPL,
        settlementDeclareFrozenFund, todaySettlementDeposit, lastDaySettlementDeposit, todaySettlementFee,
        todaySettlementPL, loanIncome, loanOutcome, todayPenaltyFee, todayDelayCompensateFee, todayWarehouseFee;
};

class M6Trade_FirmInfoResponseVO : public M6Trade_ResultReplyVO<M6Trade_FirmInfoResponseResultVO> {
    QORV_RECORD(M6Trade_FirmInfoResponseVO, ResponseVO)
};

class M6Trade_FirmInfoRequestVO : public M6Trade_SessionRequestVO {
    QORV_RECORD(M6Trade_FirmInfoRequestVO, RequestVO)
    QORV_QUERY("firm_info", M6Trade_FirmInfoResponseVO)
};

// ---------------------------------------------------------------- the holding line

// One holding line of the buy, sell and holdings pages and the holding summary query,
// built by each screen from a "hold_query" row and the commodity row; never on the wire.
struct M6Trade_BuySellPositionInfoVO {
    bool isDirectFirmBreed = false;
    QString commodityID, commodityName, buySellSign, deposit, positionPL, currentPL, positionPLRatio, currentPLRatio,
        positionQuantity, topQuantity, positionAveragePrice, positionMoney, frozenQuantity, topFrozenQuantity, tradeMode;
};

} // namespace qorv
