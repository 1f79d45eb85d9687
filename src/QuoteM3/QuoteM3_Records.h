#pragma once
// The quote M3 module's XML records: the quote template's families under the module's
// names ("Quote_"), spoken in the M3
// server's protocol and element names. Every request carries the agency number and phone
// password (never set, sent empty) and the paging elements its protocol has (never set);
// members of the template a protocol here does not carry are left out of its table.
// Funds come as a list row ("Quote_FirmInfo"), not inside RESULT; "firm_holdsum" and
// "agency_logon" are declared and never sent. A row's side (TY) is read by its integer
// value ("02" is a sell).
#include "QuoteTemplate/Records/QuoteTradeRecords.h"

namespace qorv {

// ---------------------------------------------------------------- one line each

QORV_TWIN(Quote_CommodityQueryResponseVO, QuoteTrade_CommodityQueryResponseVO);
QORV_TWIN(Quote_CommodityQueryResponseResultVO, QuoteTrade_CommodityQueryResponseResultVO);
QORV_TWIN(Quote_DeferAmountList, QuoteTrade_DeferAmountList);
QORV_TWIN(Quote_HoldingQueryResponseVO, QuoteTrade_HoldingQueryResponseVO);
QORV_TWIN(Quote_HoldingDetailQueryResponseVO, QuoteTrade_HoldingDetailQueryResponseVO);
QORV_TWIN(Quote_OrderQueryResponseVO, QuoteTrade_OrderQueryResponseVO);
QORV_TWIN(Quote_OrderResponseResultVO, QuoteTrade_OrderResponseResultVO);
QORV_TWIN(Quote_TradeQueryResponseVO, QuoteTrade_TradeQueryResponseVO);
QORV_TWIN(Quote_OrderCancelResponseVO, QuoteTrade_OrderCancelResponseVO);
QORV_TWIN(Quote_OrderCancelResultVO, QuoteTrade_OrderCancelResultVO);
QORV_TWIN(Quote_OrderSSubmitResponseVO, QuoteTrade_OrderSSubmitResponseVO);
QORV_TWIN(Quote_OrderXSubmitResponseVO, QuoteTrade_OrderXSubmitResponseVO);
QORV_TWIN(Quote_SetLossProfitResponseVO, QuoteTrade_SetLossProfitResponseVO);
QORV_TWIN(Quote_SetLossProfitResponseResultVO, QuoteTrade_SetLossProfitResponseResultVO);
QORV_TWIN(Quote_WithdrawLossProfitResponseVO, QuoteTrade_WithdrawLossProfitResponseVO);
QORV_TWIN(Quote_WithdrawLossProfitResponseResultVO, QuoteTrade_WithdrawLossProfitResponseResultVO);
QORV_TWIN(Quote_OtherFirmQueryResponseVO, QuoteTrade_OtherFirmQueryResponseVO);
QORV_TWIN(Quote_OtherFirmQueryResultVO, QuoteTrade_OtherFirmQueryResultVO);
QORV_TWIN(Quote_FirmHoldSumResponseVO, QuoteTrade_FirmHoldSumResponseVO);
QORV_TWIN(Quote_FirmHoldSumResultVO, QuoteTrade_FirmHoldSumResultVO);

// ---------------------------------------------------------------- requests

class Quote_CommodityQueryRequestVO : public QuoteTrade_CommodityQueryRequestVO {
    QORV_RECORD(Quote_CommodityQueryRequestVO, QuoteTrade_CommodityQueryRequestVO)
public:
    QString agencyNo, agencyPhonePassword;
};

class Quote_FirmInfoRequestVO : public QuoteTrade_FirmInfoRequestVO {
    QORV_RECORD(Quote_FirmInfoRequestVO, QuoteTrade_FirmInfoRequestVO)
public:
    QString agencyNo, agencyPhonePassword;
};

class Quote_HoldingQueryRequestVO : public QuoteTrade_HoldingQueryRequestVO {
    QORV_RECORD(Quote_HoldingQueryRequestVO, QuoteTrade_HoldingQueryRequestVO)
public:
    QString getProtocolName() const override { return QStringLiteral("holding_query"); }
    RequestKind requestKind() const override { return RequestKind::Query; }
    QString commodityID, startNum, reccnt, sortfld, isdesc, agencyNo, agencyPhonePassword;
};

class Quote_HoldingDetailQueryRequestVO : public QuoteTrade_HoldingDetailQueryRequestVO {
    QORV_RECORD(Quote_HoldingDetailQueryRequestVO, QuoteTrade_HoldingDetailQueryRequestVO)
public:
    QString getProtocolName() const override { return QStringLiteral("holding_detail_query"); }
    RequestKind requestKind() const override { return RequestKind::Query; }
    QString commodityID, marketID, startNum, reccnt, sortfld, isdesc, agencyNo, agencyPhonePassword;
};

class Quote_OrderQueryRequestVO : public QuoteTrade_OrderQueryRequestVO {
    QORV_RECORD(Quote_OrderQueryRequestVO, QuoteTrade_OrderQueryRequestVO)
public:
    QString buySell, orderNO, commodityID, startNum, reccnt, sortfld, isdesc, agencyNo, agencyPhonePassword;
};

class Quote_TradeQueryRequestVO : public QuoteTrade_TradeQueryRequestVO {
    QORV_RECORD(Quote_TradeQueryRequestVO, QuoteTrade_TradeQueryRequestVO)
public:
    QString getProtocolName() const override { return QStringLiteral("tradequery"); }
    RequestKind requestKind() const override { return RequestKind::Query; }
    QString marketID, agencyNo, agencyPhonePassword;
};

class Quote_OtherFirmQueryRequestVO : public QuoteTrade_OtherFirmQueryRequestVO {
    QORV_RECORD(Quote_OtherFirmQueryRequestVO, QuoteTrade_OtherFirmQueryRequestVO)
public:
    QString getProtocolName() const override { return QStringLiteral("other_firm_query"); }
    RequestKind requestKind() const override { return RequestKind::Query; }
};

class Quote_FirmHoldSumRequestVO : public QuoteTrade_FirmHoldSumRequestVO {
    QORV_RECORD(Quote_FirmHoldSumRequestVO, QuoteTrade_FirmHoldSumRequestVO)
public:
    QString getProtocolName() const override { return QStringLiteral("firm_holdsum"); }
    RequestKind requestKind() const override { return RequestKind::Query; }
};

class Quote_OrderSSubmitRequestVO : public QuoteTrade_OrderSSubmitRequestVO {
    QORV_RECORD(Quote_OrderSSubmitRequestVO, QuoteTrade_OrderSSubmitRequestVO)
public:
    QString getProtocolName() const override { return QStringLiteral("order_s"); }
    RequestKind requestKind() const override { return RequestKind::Action; }
    QString agencyPhonePassword;
};

class Quote_OrderXSubmitRequestVO : public QuoteTrade_OrderXSubmitRequestVO {
    QORV_RECORD(Quote_OrderXSubmitRequestVO, QuoteTrade_OrderXSubmitRequestVO)
public:
    QString getProtocolName() const override { return QStringLiteral("order_x"); }
    RequestKind requestKind() const override { return RequestKind::Action; }
    QString agencyPhonePassword;
};

class Quote_OrderCancelRequestVO : public QuoteTrade_OrderCancelRequestVO {
    QORV_RECORD(Quote_OrderCancelRequestVO, QuoteTrade_OrderCancelRequestVO)
public:
    QString agencyNo, agencyPhonePassword;
};

class Quote_SetLossProfitRequestVO : public QuoteTrade_SetLossProfitRequestVO {
    QORV_RECORD(Quote_SetLossProfitRequestVO, QuoteTrade_SetLossProfitRequestVO)
public:
    QString agencyNo, agencyPhonePassword;
};

// Ends with "_stopLoss" and "_stopProfit", which nobody sets.
class Quote_WithDrawLossProfitRequestVO : public QuoteTrade_WithDrawLossProfitRequestVO {
    QORV_RECORD(Quote_WithDrawLossProfitRequestVO, QuoteTrade_WithDrawLossProfitRequestVO)
public:
    QString agencyNo, agencyPhonePassword, stopLoss, stopProfit;
};

class Quote_AgencyLogonResultVO : public ResponseResultVO {
    QORV_RECORD(Quote_AgencyLogonResultVO, ResponseResultVO)
};

class Quote_AgencyLogonResponseVO : public QuoteTrade_ResultReplyVO<Quote_AgencyLogonResultVO> {
    QORV_RECORD(Quote_AgencyLogonResponseVO, ResponseVO)
};

class Quote_AgencyLogonRequestVO : public QuoteTrade_SessionRequestVO {
    QORV_RECORD(Quote_AgencyLogonRequestVO, RequestVO)
    QORV_QUERY("agency_logon", Quote_AgencyLogonResponseVO)
public:
    QString agencyNo, agencyPhonePassword;
};

// ---------------------------------------------------------------- results

// The order replies' results carry the return code and message alone.
class Quote_OrderSSubmitResultVO : public QuoteTrade_OrderSSubmitResultVO {
    QORV_RECORD(Quote_OrderSSubmitResultVO, QuoteTrade_OrderSSubmitResultVO)
};
class Quote_OrderXSubmitResultVO : public QuoteTrade_OrderXSubmitResultVO {
    QORV_RECORD(Quote_OrderXSubmitResultVO, QuoteTrade_OrderXSubmitResultVO)
};
// The holdings results count their rows (no update mark).
class Quote_HoldingResponseResultVO : public QuoteTrade_HoldingResponseResultVO {
    QORV_RECORD(Quote_HoldingResponseResultVO, QuoteTrade_HoldingResponseResultVO)
};
class Quote_HoldingDetailResponseResultVO : public QuoteTrade_HoldingDetailResponseResultVO {
    QORV_RECORD(Quote_HoldingDetailResponseResultVO, QuoteTrade_HoldingDetailResponseResultVO)
};
class Quote_TradeResponseResultVO : public QuoteTrade_TradeResponseResultVO {
    QORV_RECORD(Quote_TradeResponseResultVO, QuoteTrade_TradeResponseResultVO)
};
// The module's own name of the deals' result.
using QuoteTradeResponseResultVO = Quote_TradeResponseResultVO;
// The funds reply's result: the return code and message; the funds are its row.
class Quote_FirmInfoResponseResultVO : public QuoteTrade_FirmInfoResponseResultVO {
    QORV_RECORD(Quote_FirmInfoResponseResultVO, QuoteTrade_FirmInfoResponseResultVO)
};

// ---------------------------------------------------------------- rows

// The commodity row: 48 elements, the deferral steps (YARS) among them; a restored row
// has no steps (only texts are archived).
class Quote_CommodityQueryInfo : public QuoteTrade_CommodityQueryInfo {
    QORV_RECORD(Quote_CommodityQueryInfo, QuoteTrade_CommodityQueryInfo)
public:
    QString spreadUp, spreadDown, tradeMode;
};

class Quote_DeferAmountInfo : public QuoteTrade_DeferAmountInfo {
    QORV_RECORD(Quote_DeferAmountInfo, QuoteTrade_DeferAmountInfo)
};

// The trader's funds, one row of the funds reply.
class Quote_FirmInfo : public QuoteTrade_FirmInfoResponseResultVO {
    QORV_RECORD(Quote_FirmInfo, QuoteTrade_FirmInfoResponseResultVO)
public:
    QString firmID, firmName, inOutFund, holdingPL, usingFund;
};

class Quote_FirmInfoResultList : public ListHolderVO {
    QORV_RECORD(Quote_FirmInfoResultList, ListHolderVO)
public:
    QList<std::shared_ptr<Quote_FirmInfo>> firmInfoArray;
};

class Quote_FirmInfoResponseVO : public QuoteTrade_FirmInfoResponseVO {
    QORV_RECORD(Quote_FirmInfoResponseVO, QuoteTrade_FirmInfoResponseVO)
public:
    std::shared_ptr<Quote_FirmInfoResultList> resultList;
    std::shared_ptr<const QuoteTrade_FirmInfoResponseResultVO> funds() const override;
};

class Quote_HoldingInfo : public QuoteTrade_HoldingInfo {
    QORV_RECORD(Quote_HoldingInfo, QuoteTrade_HoldingInfo)
public:
    QString floatingLP;

protected:
    bool readsSideByValue() const override { return true; }
};

class Quote_HoldingDetailsInfo : public QuoteTrade_HoldingDetailsInfo {
    QORV_RECORD(Quote_HoldingDetailsInfo, QuoteTrade_HoldingDetailsInfo)
public:
    QString comm, agentID;

protected:
    bool readsSideByValue() const override { return true; }
};

class Quote_OrderInfo : public QuoteTrade_OrderInfo {
    QORV_RECORD(Quote_OrderInfo, QuoteTrade_OrderInfo)
public:
    QString traderID, firmID, agentID;

protected:
    bool readsSideByValue() const override { return true; }
};

// A deal. Registered under the family's regular name (so the deals reply makes its rows
// as this class); it describes itself under the module's own name, "QuoteTradeInfo".
class Quote_TradeInfo : public QuoteTrade_TradeInfo {
    QORV_RECORD(Quote_TradeInfo, QuoteTrade_TradeInfo)
public:
    QString traderID, firmID;
    QString describedName() const override { return QStringLiteral("QuoteTradeInfo"); }

protected:
    bool readsSideByValue() const override { return true; }
};
using QuoteTradeInfo = Quote_TradeInfo;

class Quote_OtherFirmQueryInfo : public QuoteTrade_OtherFirmQueryInfo {
    QORV_RECORD(Quote_OtherFirmQueryInfo, QuoteTrade_OtherFirmQueryInfo)
public:
    QString eMemberName;
};

class Quote_FirmHoldSumInfo : public QuoteTrade_FirmHoldSumInfo {
    QORV_RECORD(Quote_FirmHoldSumInfo, QuoteTrade_FirmHoldSumInfo)
};

} // namespace qorv
