#pragma once
// The market families of the M3 trade template: the commodities and their parameters,
// one commodity's quotation with its price levels, the breeds in which the trader's firm
// is a direct firm, the firm's funds, and the holdings in summary and by price.
#include "M3TradeTemplate/Records/M3TradeRecordShapes.h"

namespace qorv {

// ---------------------------------------------------------------- "query_commodity"

// One commodity with its trading parameters; the memory archives the recently chosen
// ones. The settle date is archived under "L_SET_qorv_alias" and read from that element
// first, then from L_SET.
// Codes: commodityStatus 0 valid, 1 settled, 2 suspended; marginAlgorithm,
// tradeFeeAlgorithm and settleFeeAlgorithm 1 by percent, 2 by quantity; tradeMode 0 both
// sides, 1 buy only, 2 sell only, 3 and 4 the same for direct firms; settleWay 0 no
// settlement, 1 settlement.
class M3Trade_CommodityQueryRepRecVO : public Record {
    QORV_RECORD(M3Trade_CommodityQueryRepRecVO, Record)
public:
    QString commodityID, commodityName, settleDate, commodityStatus, tradeUnit, spreadPrice, spreadQuantity, upLim,
        downLim, marginAlgorithm, buyMargin, sellMargin, buyAssure, sellAssure, lastPrice, tradeFeeAlgorithm,
        buyTradeFee, sellTradeFee, buyHistoryTradeFee, sellHistoryTradeFee, buyTodayTradeFee, sellTodayTradeFee,
        buyForceTradeFee, sellForceTradeFee, settleFeeAlgorithm, settleBuyFee, settleSellFee, tradeMode, settleWay,
        breedID;
};

class M3Trade_CommodityQueryRepResultListVO : public M3Trade_RowsVO<M3Trade_CommodityQueryRepRecVO> {
    QORV_RECORD(M3Trade_CommodityQueryRepResultListVO, ListHolderVO)
};

class M3Trade_CommodityQueryRepResultVO : public ResponseResultVO {
    QORV_RECORD(M3Trade_CommodityQueryRepResultVO, ResponseResultVO)
};

class M3Trade_CommodityQueryResponseVO
    : public M3Trade_ListReplyVO<M3Trade_CommodityQueryRepResultVO, M3Trade_CommodityQueryRepResultListVO> {
    QORV_RECORD(M3Trade_CommodityQueryResponseVO, ResponseVO)
};

// An empty commodityID asks for every commodity of the market.
class M3Trade_CommodityQueryRequsetVO : public M3Trade_SessionRequestVO {
    QORV_RECORD(M3Trade_CommodityQueryRequsetVO, RequestVO)
    QORV_QUERY("query_commodity", M3Trade_CommodityQueryResponseVO)
public:
    QString commodityID;
};

// ---------------------------------------------------------------- "commodity_data_query"

// One price level: the buy and sell side of the same depth.
class M3Trade_CommodityDataQueryRepBsVO : public Record {
    QORV_RECORD(M3Trade_CommodityDataQueryRepBsVO, Record)
public:
    QString buyQuantity, buyPrice, sellQuantity, sellPrice;
};

// The levels, best first.
class M3Trade_CommodityDataQueryRepBslVO : public ListHolderVO {
    QORV_RECORD(M3Trade_CommodityDataQueryRepBslVO, ListHolderVO)
public:
    QList<std::shared_ptr<M3Trade_CommodityDataQueryRepBsVO>> BSs;
};

class M3Trade_CommodityDataQueryRepRecVO : public Record {
    QORV_RECORD(M3Trade_CommodityDataQueryRepRecVO, Record)
public:
    QString commodityID, commodityName, high, low, last, change;
    std::shared_ptr<M3Trade_CommodityDataQueryRepBslVO> bsl;
};

class M3Trade_CommodityDataQueryRepResultListVO : public M3Trade_RowsVO<M3Trade_CommodityDataQueryRepRecVO> {
    QORV_RECORD(M3Trade_CommodityDataQueryRepResultListVO, ListHolderVO)
};

class M3Trade_CommodityDataQueryRepResultVO : public ResponseResultVO {
    QORV_RECORD(M3Trade_CommodityDataQueryRepResultVO, ResponseResultVO)
public:
    QString totalRecord;
};

class M3Trade_CommodityDataQueryResponseVO
    : public M3Trade_ListReplyVO<M3Trade_CommodityDataQueryRepResultVO, M3Trade_CommodityDataQueryRepResultListVO> {
    QORV_RECORD(M3Trade_CommodityDataQueryResponseVO, ResponseVO)
};

class M3Trade_CommodityDataQueryRequsetVO : public M3Trade_SessionRequestVO {
    QORV_RECORD(M3Trade_CommodityDataQueryRequsetVO, RequestVO)
    QORV_QUERY("commodity_data_query", M3Trade_CommodityDataQueryResponseVO)
public:
    QString commodityID;
};

// ---------------------------------------------------------------- "directfirmbreed_query"

class M3Trade_DirectFirmBreedQueryRepRecVO : public Record {
    QORV_RECORD(M3Trade_DirectFirmBreedQueryRepRecVO, Record)
public:
    QString breedID;
};

class M3Trade_DirectFirmBreedQueryRepResultListVO : public M3Trade_RowsVO<M3Trade_DirectFirmBreedQueryRepRecVO> {
    QORV_RECORD(M3Trade_DirectFirmBreedQueryRepResultListVO, ListHolderVO)
};

class M3Trade_DirectFirmBreedQueryRepResultVO : public ResponseResultVO {
    QORV_RECORD(M3Trade_DirectFirmBreedQueryRepResultVO, ResponseResultVO)
};

class M3Trade_DirectFirmBreedQueryResponseVO
    : public M3Trade_ListReplyVO<M3Trade_DirectFirmBreedQueryRepResultVO, M3Trade_DirectFirmBreedQueryRepResultListVO> {
    QORV_RECORD(M3Trade_DirectFirmBreedQueryResponseVO, ResponseVO)
};

class M3Trade_DirectFirmBreedQueryRequsetVO : public M3Trade_SessionRequestVO {
    QORV_RECORD(M3Trade_DirectFirmBreedQueryRequsetVO, RequestVO)
    QORV_QUERY("directfirmbreed_query", M3Trade_DirectFirmBreedQueryResponseVO)
};

// ---------------------------------------------------------------- "firm_info"

// The firm's funds, amounts as decimal text.
class M3Trade_FirmInfoResponseResultVO : public ResponseResultVO {
    QORV_RECORD(M3Trade_FirmInfoResponseResultVO, ResponseResultVO)
public:
    QString firmID, firmName, lastBalance, lastMargin, lastFloat, todayMargin, todayFloat, orderFrozenFunds,
        otherFrozenFunds, useFunds, todayFee, todayTransferProfit, right, moneyInOut, getOrderProfit, otherChange,
        pledgeFunds;
};

class M3Trade_FirmInfoResponseVO : public M3Trade_ResultReplyVO<M3Trade_FirmInfoResponseResultVO> {
    QORV_RECORD(M3Trade_FirmInfoResponseVO, ResponseVO)
};

class M3Trade_FirmInfoRequsetVO : public M3Trade_SessionRequestVO {
    QORV_RECORD(M3Trade_FirmInfoRequsetVO, RequestVO)
    QORV_QUERY("firm_info", M3Trade_FirmInfoResponseVO)
};

// ---------------------------------------------------------------- "holding_query"

// One commodity held: both sides, what of each is free to close, average prices.
class M3Trade_HoldingQueryRepRecVO : public Record {
    QORV_RECORD(M3Trade_HoldingQueryRepRecVO, Record)
public:
    QString commodityID, buyHolding, sellHolding, canBuyGoods, canSellGoods, buyEvenPrice, sellEvenPrice,
        overTopQuantity, floatProfit, margin, newerPriceProfit;
};

class M3Trade_HoldingQueryRepResultListVO : public M3Trade_RowsVO<M3Trade_HoldingQueryRepRecVO> {
    QORV_RECORD(M3Trade_HoldingQueryRepResultListVO, ListHolderVO)
};

class M3Trade_HoldingQueryRepResultVO : public ResponseResultVO {
    QORV_RECORD(M3Trade_HoldingQueryRepResultVO, ResponseResultVO)
public:
    QString totalRecord;
};

class M3Trade_HoldingQueryResponseVO
    : public M3Trade_ListReplyVO<M3Trade_HoldingQueryRepResultVO, M3Trade_HoldingQueryRepResultListVO> {
    QORV_RECORD(M3Trade_HoldingQueryResponseVO, ResponseVO)
};

// An empty commodityID asks for every holding.
class M3Trade_HoldingQueryRequsetVO : public M3Trade_SessionRequestVO {
    QORV_RECORD(M3Trade_HoldingQueryRequsetVO, RequestVO)
    QORV_QUERY("holding_query", M3Trade_HoldingQueryResponseVO)
public:
    QString commodityID;
};

// ---------------------------------------------------------------- "holdpositionbyprice"

// One holding at one price; deadLine and remainDay "-2" when no date applies.
class M3Trade_HoldPositionByPriceRepRecVO : public Record {
    QORV_RECORD(M3Trade_HoldPositionByPriceRepRecVO, Record)
public:
    QString commodityID, bsFlag, price, quantity, overTopQuantity, margin, deadLine, remainDay, holdDate;
};

class M3Trade_HoldPositionByPriceRepResultListVO : public M3Trade_RowsVO<M3Trade_HoldPositionByPriceRepRecVO> {
    QORV_RECORD(M3Trade_HoldPositionByPriceRepResultListVO, ListHolderVO)
};

class M3Trade_HoldPositionByPriceRepResultVO : public ResponseResultVO {
    QORV_RECORD(M3Trade_HoldPositionByPriceRepResultVO, ResponseResultVO)
public:
    QString totalRecord;
};

class M3Trade_HoldPositionByPriceResponseVO
    : public M3Trade_ListReplyVO<M3Trade_HoldPositionByPriceRepResultVO, M3Trade_HoldPositionByPriceRepResultListVO> {
    QORV_RECORD(M3Trade_HoldPositionByPriceResponseVO, ResponseVO)
};

class M3Trade_HoldPositionByPriceRequsetVO : public M3Trade_SessionRequestVO {
    QORV_RECORD(M3Trade_HoldPositionByPriceRequsetVO, RequestVO)
    QORV_QUERY("holdpositionbyprice", M3Trade_HoldPositionByPriceResponseVO)
public:
    QString commodityID;
};

} // namespace qorv
