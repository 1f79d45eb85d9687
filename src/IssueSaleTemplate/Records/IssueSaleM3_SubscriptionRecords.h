#pragma once
// The M3 generation's subscription and placement protocols, declared once under
// "IssueSaleM3_" (the sale module of the generation sends the same protocols); each module
// names the classes in a line each.
//
// Subscription: the issues open for subscription (one commodity, or every one for an
// empty commodity), one issue's terms with the trader's room, the application, and the
// trader's applications and deals between two dates. Placement: the additional issues
// offered to the trader, the take-up of one, and past placements between two dates.
//
// The first three families derive from the template's subscription roles, so the
// template's list and form run on them; the M3 server has no plan, so the plan and the
// limits of the template's row stay off the wire (the limits come with the terms here).
// Every element is text and stays text; numbers are read on each access
// (IssueSaleNumbers.h). "IC" is an amount here, not a secret.
#include "IssueSaleTemplate/Records/IssueSaleSubscribeRecords.h"

namespace qorv {

// ---------------------------------------------------------------- "issue_commodity"

class IssueSaleM3_IssueCommodityInfo : public IssueSale_IssueCommodityInfo {
    QORV_RECORD(IssueSaleM3_IssueCommodityInfo, IssueSale_IssueCommodityInfo)
public:
    QString broker;
};
QORV_TWIN(IssueSaleM3_IssueCommodityResultList, IssueSale_IssueCommodityResultList);
class IssueSaleM3_IssueCommodityResultVO : public IssueSale_IssueCommodityResultVO {
    QORV_RECORD(IssueSaleM3_IssueCommodityResultVO, IssueSale_IssueCommodityResultVO)
public:
    QString totolRecord;
    std::optional<qint64> totolRecordValue() const { return IssueSaleNumber::whole(totolRecord); }
};
QORV_TWIN(IssueSaleM3_IssueCommodityResponseVO, IssueSale_IssueCommodityResponseVO);
// An empty commodity (an empty element, not a missing one) asks for every issue.
class IssueSaleM3_IssueCommodityRequestVO : public IssueSale_IssueCommodityRequestVO {
    QORV_RECORD(IssueSaleM3_IssueCommodityRequestVO, IssueSale_IssueCommodityRequestVO)
    QORV_QUERY("issue_commodity", IssueSaleM3_IssueCommodityResponseVO)
public:
    QString commodityID;
};

// ---------------------------------------------------------------- "issue_commodity_detail"

class IssueSaleM3_IssueCommodityDetailResultVO : public IssueSale_IssueCommodityDetailResultVO {
    QORV_RECORD(IssueSaleM3_IssueCommodityDetailResultVO, IssueSale_IssueCommodityDetailResultVO)
public:
    QString commodityID, commodityName, issuePrice, issueQuantity, minQuantity, maxQuantity, minChangeQuantity,
        issueStartDate, issueEndDate;
    Figure issuePriceValue() const { return IssueSaleNumber::figure(issuePrice); }
    // The server may write the issued quantity with decimals: the whole part counts.
    Figure issueQuantityValue() const;
    Figure minQuantityValue() const { return IssueSaleNumber::quantity64(minQuantity); }
    Figure maxQuantityValue() const { return IssueSaleNumber::quantity64(maxQuantity); }
    Figure minChangeQuantityValue() const { return IssueSaleNumber::quantity64(minChangeQuantity); }
};
QORV_TWIN(IssueSaleM3_IssueCommodityDetailResponseVO, IssueSale_IssueCommodityDetailResponseVO);
class IssueSaleM3_IssueCommodityDetailRequestVO : public IssueSale_IssueCommodityDetailRequestVO {
    QORV_RECORD(IssueSaleM3_IssueCommodityDetailRequestVO, IssueSale_IssueCommodityDetailRequestVO)
    QORV_QUERY("issue_commodity_detail", IssueSaleM3_IssueCommodityDetailResponseVO)
public:
    QString commodityID;
};

// ---------------------------------------------------------------- "issue_order"

QORV_TWIN(IssueSaleM3_IssueOrderResultVO, IssueSale_IssueOrderResultVO);
QORV_TWIN(IssueSaleM3_IssueOrderResponseVO, IssueSale_IssueOrderResponseVO);
// The quantity goes out as typed.
class IssueSaleM3_IssueOrderRequestVO : public IssueSale_IssueOrderRequestVO {
    QORV_RECORD(IssueSaleM3_IssueOrderRequestVO, IssueSale_IssueOrderRequestVO)
    QORV_ACTION("issue_order", IssueSaleM3_IssueOrderResponseVO)
public:
    QString commodityID, issueQTY;
};

// ---------------------------------------------------------------- results of the date-range lists

class IssueSaleM3_ListResultVO : public ResponseResultVO {
    QORV_RECORD(IssueSaleM3_ListResultVO, ResponseResultVO)
public:
    QString totolRecord;
    std::optional<qint64> totolRecordValue() const { return IssueSaleNumber::whole(totolRecord); }
};

// A request of the trader's records between two "yyyy-MM-dd" dates.
class IssueSaleM3_DateRangeRequestVO : public RequestVO {
    QORV_RECORD(IssueSaleM3_DateRangeRequestVO, RequestVO)
public:
    QString userID, startDate, endDate, sessionID;
};

// ---------------------------------------------------------------- "issue_order_query"

class IssueSaleM3_IssueOrderQueryInfo : public Record {
    QORV_RECORD(IssueSaleM3_IssueOrderQueryInfo, Record)
public:
    QString orderNO, commodityID, commodityName, orderState, price, quantity, ic, backIC, icf, backICF, orderTime,
        balanceDate, startNumber, endNumber;
    Figure priceValue() const { return IssueSaleNumber::figure(price); }
    Figure quantityValue() const { return IssueSaleNumber::quantity64(quantity); }
    Figure icValue() const { return IssueSaleNumber::figure(ic); }
    Figure backICValue() const { return IssueSaleNumber::figure(backIC); }
    Figure icfValue() const { return IssueSaleNumber::figure(icf); }
    Figure backICFValue() const { return IssueSaleNumber::figure(backICF); }
    Figure startNumberValue() const { return IssueSaleNumber::quantity64(startNumber); }
    Figure endNumberValue() const { return IssueSaleNumber::quantity64(endNumber); }
};
class IssueSaleM3_IssueOrderQueryResultList : public ListHolderVO {
    QORV_RECORD(IssueSaleM3_IssueOrderQueryResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSaleM3_IssueOrderQueryInfo>> orderQueryArray;
};
class IssueSaleM3_IssueOrderQueryResultVO : public IssueSaleM3_ListResultVO {
    QORV_RECORD(IssueSaleM3_IssueOrderQueryResultVO, IssueSaleM3_ListResultVO)
};
class IssueSaleM3_IssueOrderQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSaleM3_IssueOrderQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSaleM3_IssueOrderQueryResultVO> result;
    std::shared_ptr<IssueSaleM3_IssueOrderQueryResultList> resultList;
};
class IssueSaleM3_IssueOrderQueryRequestVO : public IssueSaleM3_DateRangeRequestVO {
    QORV_RECORD(IssueSaleM3_IssueOrderQueryRequestVO, IssueSaleM3_DateRangeRequestVO)
    QORV_QUERY("issue_order_query", IssueSaleM3_IssueOrderQueryResponseVO)
};

// ---------------------------------------------------------------- "issue_trade_query"

class IssueSaleM3_IssueTradeQueryInfo : public Record {
    QORV_RECORD(IssueSaleM3_IssueTradeQueryInfo, Record)
public:
    QString tradeNO, orderNO, tradeTime, commodityID, commodityName, seCategory, price, quantity, ic, icf, balanceDate;
    Figure priceValue() const { return IssueSaleNumber::figure(price); }
    Figure quantityValue() const { return IssueSaleNumber::quantity64(quantity); }
    Figure icValue() const { return IssueSaleNumber::figure(ic); }
    Figure icfValue() const { return IssueSaleNumber::figure(icf); }
};
class IssueSaleM3_IssueTradeQueryResultList : public ListHolderVO {
    QORV_RECORD(IssueSaleM3_IssueTradeQueryResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSaleM3_IssueTradeQueryInfo>> tradeQueryArray;
};
class IssueSaleM3_IssueTradeQueryResultVO : public IssueSaleM3_ListResultVO {
    QORV_RECORD(IssueSaleM3_IssueTradeQueryResultVO, IssueSaleM3_ListResultVO)
};
class IssueSaleM3_IssueTradeQueryResponseVO : public ResponseVO {
    QORV_RECORD(IssueSaleM3_IssueTradeQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSaleM3_IssueTradeQueryResultVO> result;
    std::shared_ptr<IssueSaleM3_IssueTradeQueryResultList> resultList;
};
class IssueSaleM3_IssueTradeQueryRequestVO : public IssueSaleM3_DateRangeRequestVO {
    QORV_RECORD(IssueSaleM3_IssueTradeQueryRequestVO, IssueSaleM3_DateRangeRequestVO)
    QORV_QUERY("issue_trade_query", IssueSaleM3_IssueTradeQueryResponseVO)
};

// ---------------------------------------------------------------- "reissue_commodity"

// One placement: offered (advance) and placed quantities, money and fees; its register
// date goes back unchanged with the take-up. Type 0 is open, 1 already placed.
class IssueSaleM3_ReissueCommodityInfo : public Record {
    QORV_RECORD(IssueSaleM3_ReissueCommodityInfo, Record)
public:
    QString commodityID, reissueQuantity, reissuePrice, advanceReissueQuantity, reissueQTY, advanceReissueMoney,
        reissueMoney, advanceReissueFees, reissueFees, registerDate, reissueDate, listedDate, reissueType;
    Figure reissueQuantityValue() const { return IssueSaleNumber::quantity64(reissueQuantity); }
    Figure reissuePriceValue() const { return IssueSaleNumber::figure(reissuePrice); }
    Figure advanceReissueQuantityValue() const { return IssueSaleNumber::quantity64(advanceReissueQuantity); }
    Figure reissueQTYValue() const { return IssueSaleNumber::quantity64(reissueQTY); }
    Figure advanceReissueMoneyValue() const { return IssueSaleNumber::figure(advanceReissueMoney); }
    Figure reissueMoneyValue() const { return IssueSaleNumber::figure(reissueMoney); }
    Figure advanceReissueFeesValue() const { return IssueSaleNumber::figure(advanceReissueFees); }
    Figure reissueFeesValue() const { return IssueSaleNumber::figure(reissueFees); }
};
class IssueSaleM3_ReissueCommodityResultList : public ListHolderVO {
    QORV_RECORD(IssueSaleM3_ReissueCommodityResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSaleM3_ReissueCommodityInfo>> reissueCommodityArray;
};
class IssueSaleM3_ReissueCommodityResultVO : public IssueSaleM3_ListResultVO {
    QORV_RECORD(IssueSaleM3_ReissueCommodityResultVO, IssueSaleM3_ListResultVO)
};
class IssueSaleM3_ReissueCommodityResponseVO : public ResponseVO {
    QORV_RECORD(IssueSaleM3_ReissueCommodityResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSaleM3_ReissueCommodityResultVO> result;
    std::shared_ptr<IssueSaleM3_ReissueCommodityResultList> resultList;
};
class IssueSaleM3_ReissueCommodityRequestVO : public RequestVO {
    QORV_RECORD(IssueSaleM3_ReissueCommodityRequestVO, RequestVO)
    QORV_QUERY("reissue_commodity", IssueSaleM3_ReissueCommodityResponseVO)
public:
    QString userID, sessionID;
};

// ---------------------------------------------------------------- "reissue_commodity_sure"

class IssueSaleM3_ReissueCommoditySureResultVO : public ResponseResultVO {
    QORV_RECORD(IssueSaleM3_ReissueCommoditySureResultVO, ResponseResultVO)
};
class IssueSaleM3_ReissueCommoditySureResponseVO : public ResponseVO {
    QORV_RECORD(IssueSaleM3_ReissueCommoditySureResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSaleM3_ReissueCommoditySureResultVO> result;
};
// The register date is the placement row's, byte for byte; the quantity as typed.
class IssueSaleM3_ReissueCommoditySureRequestVO : public RequestVO {
    QORV_RECORD(IssueSaleM3_ReissueCommoditySureRequestVO, RequestVO)
    QORV_ACTION("reissue_commodity_sure", IssueSaleM3_ReissueCommoditySureResponseVO)
public:
    QString userID, commodityID, registerDate, quantity, sessionID;
};

// ---------------------------------------------------------------- "h_reissue_commodity"

// The same thirteen elements as an open placement.
class IssueSaleM3_HReissueCommodityInfo : public IssueSaleM3_ReissueCommodityInfo {
    QORV_RECORD(IssueSaleM3_HReissueCommodityInfo, IssueSaleM3_ReissueCommodityInfo)
};
class IssueSaleM3_HReissueCommodityResultList : public ListHolderVO {
    QORV_RECORD(IssueSaleM3_HReissueCommodityResultList, ListHolderVO)
public:
    QList<std::shared_ptr<IssueSaleM3_HReissueCommodityInfo>> hReissueCommodityArray;
};
class IssueSaleM3_HReissueCommodityResultVO : public IssueSaleM3_ListResultVO {
    QORV_RECORD(IssueSaleM3_HReissueCommodityResultVO, IssueSaleM3_ListResultVO)
};
class IssueSaleM3_HReissueCommodityResponseVO : public ResponseVO {
    QORV_RECORD(IssueSaleM3_HReissueCommodityResponseVO, ResponseVO)
public:
    std::shared_ptr<IssueSaleM3_HReissueCommodityResultVO> result;
    std::shared_ptr<IssueSaleM3_HReissueCommodityResultList> resultList;
};
class IssueSaleM3_HReissueCommodityRequestVO : public IssueSaleM3_DateRangeRequestVO {
    QORV_RECORD(IssueSaleM3_HReissueCommodityRequestVO, IssueSaleM3_DateRangeRequestVO)
    QORV_QUERY("h_reissue_commodity", IssueSaleM3_HReissueCommodityResponseVO)
};

// Links the declarations into a program that names no class of them directly.
void linkIssueSaleM3SubscriptionRecords();

} // namespace qorv
