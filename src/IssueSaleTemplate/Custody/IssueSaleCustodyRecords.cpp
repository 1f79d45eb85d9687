/*
 * Ties the element names of the custody protocols to the record members, and turns the bills a
 * trader chose into the total and the bill list of an application. The field lines are plain
 * declarations: each request, reply, result and row declared in the header has one here, and an
 * element reaches a member through the pair written in it. The two functions below them hold no
 * state and walk the same chosen list. They skip bills by different rules, so the total and the
 * list need not cover the same bills.
 */
#include "IssueSaleTemplate/Custody/IssueSaleCustodyRecords.h"

#include "HttpTrade/Record.h"

namespace qorv {

// The pair, not the member's name, decides which element a text belongs to, so check it here
// before relying on a name. One element can feed differently named members: "TPI" is trustplanID
// in this row, trustID in the application request and trustIssueID in the purchase request. One
// name can also stand for different elements: trustID is "TPI" when applying but "AI" in the
// application rows and the revocation. A record with no members of its own still has its line,
// with no pairs after the name.
QORV_FIELDS(IssueSale_TrustplanQueryInfo, QORV_S("TPI", trustplanID), QORV_S("COI", commodityID), QORV_S("CON", commodityName), QORV_S("SD", starData), QORV_S("ED", stopData), QORV_S("FR", listingFund), QORV_S("TP", trustplanPrice), QORV_S("TPR", issueScale), QORV_S("OFR", overdueFine), QORV_S("OFD", overdueDate))
QORV_FIELDS(IssueSale_TrustplanQueryResponseVOResultList, QORV_L("REC", tradeArray))
QORV_FIELDS(IssueSale_TrustplanQueryResponseVOResult)
QORV_FIELDS(IssueSale_TrustplanQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_TrustplanQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_WarehouseQueryInfo, QORV_S("WI", warehouseID), QORV_S("WN", warehouseName))
QORV_FIELDS(IssueSale_WarehouseQueryResponseVOResultList, QORV_L("REC", tradeArray))
QORV_FIELDS(IssueSale_WarehouseQueryResponseResultVO)
QORV_FIELDS(IssueSale_WarehouseQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_WarehouseQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_S("COI", commodityID))

QORV_FIELDS(IssueSale_TrustBillQueryInfo, QORV_S("BI", billID), QORV_S("CQ", commodityQuantury), QORV_S("UT", ution), QORV_S("CT", creatTime))
QORV_FIELDS(IssueSale_TrustBillQueryResponseVOResultList, QORV_L("REC", tradeArray))
QORV_FIELDS(IssueSale_TrustBillQueryResponseResultVO)
QORV_FIELDS(IssueSale_TrustBillQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_TrustBillQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_S("COI", commodityID), QORV_S("WI", warehouseID))

QORV_FIELDS(IssueSale_TrustApplyResponseVOResult, QORV_LABELLED("retCode", "retMessage"))
QORV_FIELDS(IssueSale_TrustApplyResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_TrustApplyRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_S("TPI", trustID), QORV_S("WI", warehouseID), QORV_S("AQ", applyQuantary), QORV_S("BI", billIDQ))

QORV_FIELDS(IssueSale_TrustApplyQueryInfo, QORV_S("AI", trustID), QORV_S("COI", commodityID), QORV_S("AQ", trustQuantity), QORV_S("TQ", lucklyQuantity), QORV_S("TSD", startDate), QORV_S("TED", stopDate), QORV_S("TF", listingFund), QORV_S("ODF", overdueFund), QORV_S("AS", style), QORV_S("WHI", warehouseID), QORV_S("WHN", warehouseName), QORV_S("CT", creatTime), QORV_S("AD", auditTime), QORV_S("TP", trustPrice), QORV_S("PQ", issueQuantity), QORV_S("BPS", goodStyle), QORV_S("TFPD", paydate), QORV_S("TFPS", payStyle))
QORV_FIELDS(IssueSale_TrustApplyQueryResponseVOResultList, QORV_L("REC", tradeArray))
QORV_FIELDS(IssueSale_TrustApplyQueryResponseResultVO)
QORV_FIELDS(IssueSale_TrustApplyQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_TrustApplyQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_TrustApplyRevokeResponseVOResult, QORV_LABELLED("retCode", "retMessage"))
QORV_FIELDS(IssueSale_TrustApplyRevokeResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_TrustApplyRevokeRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_S("AI", trustID))

QORV_FIELDS(IssueSale_TrustCommodityQueryInfo, QORV_S("TPI", trustplanID), QORV_S("COI", commodityID), QORV_S("CON", commodityName), QORV_S("IP", issuePrice), QORV_S("IQ", issueQuantity), QORV_S("MAPQ", maxQuantity), QORV_S("MIPQ", minQuantity), QORV_S("MIPCQ", minChangeQuantity), QORV_S("ISD", issueStartDate), QORV_S("IED", issueEndDate))
QORV_FIELDS(IssueSale_TrustCommodityQueryResponseVOResultList, QORV_L("REC", tradeArray))
QORV_FIELDS(IssueSale_TrustCommodityQueryResponseResultVO)
QORV_FIELDS(IssueSale_TrustCommodityQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_TrustCommodityQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_TrustPurchaseMaxqtyQueryResponseVOResult, QORV_S("MAQ", maxQuantity), QORV_S("ARGS", args), QORV_LABELLED("retCode", "retMessage", "maxQuantity"))
QORV_FIELDS(IssueSale_TrustPurchaseMaxqtyQueryResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_TrustPurchaseMaxqtyQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_S("TPI", trustPlanID))

QORV_FIELDS(IssueSale_TrustPurchaseResponseVOResult, QORV_LABELLED("retCode", "retMessage"))
QORV_FIELDS(IssueSale_TrustPurchaseResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_TrustPurchaseRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_S("TPI", trustIssueID), QORV_S("COI", commodityID), QORV_S("IQ", quantity))

QORV_FIELDS(IssueSale_PurchaseOrderQueryInfo, QORV_S("PI", issueID), QORV_S("COI", commodityID), QORV_S("CON", commodityName), QORV_S("SD", issueStartDate), QORV_S("ED", issueEndDate), QORV_S("OS", stay), QORV_S("OP", orderPrice), QORV_S("OQ", orerQuantity), QORV_S("TQ", warehouseID), QORV_S("FIP", warehouseName), QORV_S("FIF", freezeHandFund), QORV_S("IP", receivedFund), QORV_S("IF", receivedHandFund), QORV_S("OT", orderTime), QORV_S("WT", canceltime))
QORV_FIELDS(IssueSale_PurchaseOrderQueryResponseVOResultList, QORV_L("REC", tradeArray))
QORV_FIELDS(IssueSale_PurchaseOrderQueryResponseVOResultVO)
QORV_FIELDS(IssueSale_PurchaseOrderQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_PurchaseOrderQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

QORV_FIELDS(IssueSale_TrustDeletepurchaseResponseVOResult, QORV_LABELLED("retCode", "retMessage"))
QORV_FIELDS(IssueSale_TrustDeletepurchaseResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_TrustDeletepurchaseRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_S("PI", issueID))

QORV_FIELDS(IssueSale_TrusttradeQueryInfo, QORV_S("TN", tradeID), QORV_S("PI", issueID), QORV_S("COI", commodityID), QORV_S("CON", commodityName), QORV_S("SD", tradeStartDate), QORV_S("ED", tradeEndDate), QORV_S("TP", tradePrice), QORV_S("TQ", tradeQuantity), QORV_S("TT", tradeTime), plainField(QORV_S("IC", tradeFand)), QORV_S("TF", handFand))
QORV_FIELDS(IssueSale_TrusttradeQueryResponseVOResultList, QORV_L("REC", tradeArray))
QORV_FIELDS(IssueSale_TrusttradeQueryResponseResultVO)
QORV_FIELDS(IssueSale_TrusttradeQueryResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_TrusttradeQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))

namespace IssueSaleCustody {

// Adds up whole units and gives up on the first bill that cannot be counted. Bills of "5.9" and
// "7" make 5 + 7 = 12, not 13, because each bill is cut to its integer part before it is added. An
// empty list gives 0, which is a real total and differs from the empty optional, so callers must
// test the optional itself and not its value. A bill that stands twice in the list counts twice.
std::optional<qint64> applyQuantity(const QList<std::shared_ptr<IssueSale_TrustBillQueryInfo>>& chosen)
{
    qint64 total = 0;
    for (const auto& bill : chosen) {
        // A null entry holds no bill and adds nothing; it does not make the total unknown.
        if (!bill) continue;
        // The optional keeps a quantity of 0 apart from one that does not read. The sum below
        // relies on the builtin returning true when the result does not fit: with a total of
        // 9223372036854775807, one more unit ends the function with no total, where a plain
        // addition would be undefined behaviour.
        const std::optional<qint64> units = IssueSaleNumber::quantity64(bill->commodityQuantury).whole();
        // A bill whose quantity does not read, or bills that sum past qint64, apply for no
        // quantity the trader could be told.
        if (!units || __builtin_add_overflow(total, *units, &total)) return std::nullopt;
    }
    return total;
}

// Builds the text in the order of choice, with a semicolon after each bill, the last one included.
// Bills B1 with "12.7" and B2 with "3" give "B1:12.7;B2:3;", while applyQuantity makes 15 of the
// same two.
QString billList(const QList<std::shared_ptr<IssueSale_TrustBillQueryInfo>>& chosen)
{
    QString list;
    for (const auto& bill : chosen) {
        // Both halves of an entry are needed: without this test an empty number or quantity would
        // leave an entry such as ":5;" or "B1:;" in the list.
        if (!bill || bill->billID.isEmpty() || bill->commodityQuantury.isEmpty()) continue;
        // The quantity goes out as the text that came in, not rounded and not cut to its integer
        // part.
        list += bill->billID + QLatin1Char(':') + bill->commodityQuantury + QLatin1Char(';');
    }
    // Empty when no bill was chosen or none had both a number and a quantity.
    return list;
}

} // namespace IssueSaleCustody

} // namespace qorv
