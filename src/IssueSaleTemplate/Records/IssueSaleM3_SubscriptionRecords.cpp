#include "IssueSaleTemplate/Records/IssueSaleM3_SubscriptionRecords.h"

#include "HttpTrade/Record.h"
#include "HttpTrade/RecordLeftOut.h"

#include <cmath>
#include <limits>

namespace qorv {

// Results: RETCODE and MESSAGE first; no ARGS on this server.
#define ISSUESALE_M3_SUB_RESULT QORV_S("RETCODE", retCodeText), QORV_S("MESSAGE", retMessage), QORV_LEFT_OUT(args)

// ---------------------------------------------------------------- "issue_commodity"

QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_IssueCommodityInfo, QORV_S("CO_I", commodityID), QORV_S("CO_N", commodityName),
                       QORV_S("BR", broker), QORV_S("PRC", issuePrice), QORV_S("QTY", issueQuantity),
                       QORV_S("S_D", startDate), QORV_S("E_D", endDate), QORV_LEFT_OUT(planID),
                       QORV_LEFT_OUT(issueMaxQuantity), QORV_LEFT_OUT(issueMinQuantity),
                       QORV_LEFT_OUT(issueMinChangeQuantity), QORV_BRACKET())
QORV_TWIN_FIELDS(IssueSaleM3_IssueCommodityResultList)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_IssueCommodityResultVO, ISSUESALE_M3_SUB_RESULT, QORV_S("TTLREC", totolRecord))
QORV_TWIN_FIELDS(IssueSaleM3_IssueCommodityResponseVO)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_IssueCommodityRequestVO, QORV_S("U", userID), QORV_S("C_I", commodityID),
                       QORV_S("S_I", sessionID))

// ---------------------------------------------------------------- "issue_commodity_detail"

QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_IssueCommodityDetailResultVO, ISSUESALE_M3_SUB_RESULT,
                       QORV_S("CO_I", commodityID), QORV_S("CO_N", commodityName), QORV_S("PRC", issuePrice),
                       QORV_S("QTY", issueQuantity), QORV_S("MIN_A", minQuantity), QORV_S("MAX_A", maxQuantity),
                       QORV_S("CH_A", minChangeQuantity), QORV_S("S_D", issueStartDate),
                       QORV_S("E_D", issueEndDate), QORV_S("MAX_CA", maxAbleQuantity), QORV_BRACKET())
QORV_TWIN_FIELDS(IssueSaleM3_IssueCommodityDetailResponseVO)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_IssueCommodityDetailRequestVO, QORV_S("U", userID), QORV_S("C_I", commodityID),
                       QORV_S("S_I", sessionID), QORV_LEFT_OUT(planID))

Figure IssueSaleM3_IssueCommodityDetailResultVO::issueQuantityValue() const
{
    return IssueSaleNumber::quantity64(issueQuantity);
}

// ---------------------------------------------------------------- "issue_order"

QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_IssueOrderResultVO, ISSUESALE_M3_SUB_RESULT, QORV_BRACKET())
QORV_TWIN_FIELDS(IssueSaleM3_IssueOrderResponseVO)
QORV_TWIN_WHOLE_FIELDS(IssueSaleM3_IssueOrderRequestVO, QORV_S("U", userID), QORV_S("C_I", commodityID),
                       QORV_S("I_QTY", issueQTY), QORV_S("S_I", sessionID), QORV_LEFT_OUT(planID),
                       QORV_LEFT_OUT(quantityID))

// ---------------------------------------------------------------- the date-range lists

QORV_FIELDS(IssueSaleM3_ListResultVO, QORV_S("TTLREC", totolRecord))
QORV_FIELDS(IssueSaleM3_DateRangeRequestVO, QORV_S("U", userID), QORV_S("S_D", startDate), QORV_S("E_D", endDate),
            QORV_S("S_I", sessionID))

QORV_FIELDS(IssueSaleM3_IssueOrderQueryInfo, QORV_S("OR_N", orderNO), QORV_S("CO_I", commodityID),
            QORV_S("CO_N", commodityName), QORV_S("STA", orderState), QORV_S("PRI", price), QORV_S("QTY", quantity),
            plainField(QORV_S("IC", ic)), QORV_S("BACK_IC", backIC), QORV_S("ICF", icf),
            QORV_S("BACK_ICF", backICF), QORV_S("TIME", orderTime), QORV_S("B_D", balanceDate),
            QORV_S("S_N", startNumber), QORV_S("E_N", endNumber), QORV_BRACKET())
QORV_FIELDS(IssueSaleM3_IssueOrderQueryResultList, QORV_L("REC", orderQueryArray))
QORV_FIELDS(IssueSaleM3_IssueOrderQueryResultVO)
QORV_FIELDS(IssueSaleM3_IssueOrderQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSaleM3_IssueOrderQueryRequestVO)

QORV_FIELDS(IssueSaleM3_IssueTradeQueryInfo, QORV_S("TR_N", tradeNO), QORV_S("OR_N", orderNO), QORV_S("TI", tradeTime),
            QORV_S("CO_I", commodityID), QORV_S("CO_N", commodityName), QORV_S("SE_F", seCategory),
            QORV_S("PRI", price), QORV_S("QTY", quantity), plainField(QORV_S("IC", ic)), QORV_S("ICF", icf),
            QORV_S("B_D", balanceDate), QORV_BRACKET())
QORV_FIELDS(IssueSaleM3_IssueTradeQueryResultList, QORV_L("REC", tradeQueryArray))
QORV_FIELDS(IssueSaleM3_IssueTradeQueryResultVO)
QORV_FIELDS(IssueSaleM3_IssueTradeQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSaleM3_IssueTradeQueryRequestVO)

// ---------------------------------------------------------------- placements

QORV_FIELDS(IssueSaleM3_ReissueCommodityInfo, QORV_S("CO_I", commodityID), QORV_S("RE_A", reissueQuantity),
            QORV_S("RE_P", reissuePrice), QORV_S("P_RE_Q", advanceReissueQuantity), QORV_S("RE_Q", reissueQTY),
            QORV_S("P_RE_M", advanceReissueMoney), QORV_S("RE_M", reissueMoney),
            QORV_S("P_RE_FE", advanceReissueFees), QORV_S("RE_FE", reissueFees), QORV_S("RE_DATE", registerDate),
            QORV_S("RE_IS_DATE", reissueDate), QORV_S("RE_LI_DATE", listedDate), QORV_S("RE_T", reissueType),
            QORV_BRACKET())
QORV_FIELDS(IssueSaleM3_ReissueCommodityResultList, QORV_L("REC", reissueCommodityArray))
QORV_FIELDS(IssueSaleM3_ReissueCommodityResultVO)
QORV_FIELDS(IssueSaleM3_ReissueCommodityResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSaleM3_ReissueCommodityRequestVO, QORV_S("U", userID), QORV_S("S_I", sessionID))

QORV_FIELDS(IssueSaleM3_ReissueCommoditySureResultVO, QORV_BRACKET())
QORV_FIELDS(IssueSaleM3_ReissueCommoditySureResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSaleM3_ReissueCommoditySureRequestVO, QORV_S("U", userID), QORV_S("C_I", commodityID),
            QORV_S("R_D", registerDate), QORV_S("QUANTITY", quantity), QORV_S("S_I", sessionID))

QORV_FIELDS(IssueSaleM3_HReissueCommodityInfo)
QORV_FIELDS(IssueSaleM3_HReissueCommodityResultList, QORV_L("REC", hReissueCommodityArray))
QORV_FIELDS(IssueSaleM3_HReissueCommodityResultVO)
QORV_FIELDS(IssueSaleM3_HReissueCommodityResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSaleM3_HReissueCommodityRequestVO)

#undef ISSUESALE_M3_SUB_RESULT

void linkIssueSaleM3SubscriptionRecords() {}

} // namespace qorv
