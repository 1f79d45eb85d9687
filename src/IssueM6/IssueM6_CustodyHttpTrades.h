/*
 * Declares the typed entry points for custody requests and the two notification names that go with
 * them. A screen calls a static sender with itself and a reply handler typed for that one
 * response, so a handler for another response does not fit. The error handler may be left out. The
 * senders need no object and keep nothing between calls; the service tables describe the same
 * requests as data.
 */
#pragma once
// The issue module's custody service classes: custody plans and applications, custody
// issues and purchases. Tables of senders run by the template's one sender role, as the
// subscription and allotment classes are.
#include "IssueM6/IssueM6_CustodyRecords.h"
#include "IssueM6/IssueM6_HttpTrades.h"

namespace qorv {

// Posted (with the module) when the outcome of a custody application or purchase is
// unknown: the lists that would show it query again.
inline const QString kIssueM6TrustApplyRequery = QStringLiteral("IssueM6_broadcast_trust_apply");
// Kept apart from the application's name, so an unclear purchase does not make the application
// list query again, nor the other way round. Being inline, the constant is one object shared by
// all files that include this header.
inline const QString kIssueM6TrustPurchaseRequery = QStringLiteral("IssueM6_broadcast_trust_purchase");

// Applying for custody step by step: the plans, the warehouses for a commodity, the bills
// available in a warehouse, then the application itself, its list and its revocation. Each answer
// supplies an ID that a later request needs.
class IssueM6_IssueTrustPlanHttpTrade {
public:
    static const IssueSaleServiceClass& serviceClass();

    static void senderIssueM6_TrustplanQueryRequestVOWithResponseVO(
        const QObject* screen, IssueM6_Reply<IssueSale_TrustplanQueryResponseVO> ok, IssueM6_Failure error = {});
    static void senderIssueM6_WarehouseQueryRequestVOWithCommodityID(
        const QString& commodityID, const QObject* screen, IssueM6_Reply<IssueSale_WarehouseQueryResponseVO> ok,
        IssueM6_Failure error = {});
    // Both IDs are needed, so a warehouse has to be chosen before this can be asked.
    static void senderIssueM6_TrustBillQueryRequestVOWithCommodityID(
        const QString& commodityID, const QString& warehouseID, const QObject* screen,
        IssueM6_Reply<IssueSale_TrustBillQueryResponseVO> ok, IssueM6_Failure error = {});
    // The request is shared, not copied, so it should not be changed once it has been handed over.
    static void senderIssueM6_TrustApplyRequestVOWithReq(std::shared_ptr<IssueSale_TrustApplyRequestVO> request,
                                                         const QObject* screen,
                                                         IssueM6_Reply<IssueSale_TrustApplyResponseVO> ok,
                                                         IssueM6_Failure error = {});
    static void senderIssueM6_TrustApplyQueryRequestVOWithResponseVO(
        const QObject* screen, IssueM6_Reply<IssueSale_TrustApplyQueryResponseVO> ok, IssueM6_Failure error = {});
    static void senderIssueM6_TrustApplyRevokeRequestVOWithTrustID(
        const QString& trustID, const QObject* screen, IssueM6_Reply<IssueSale_TrustApplyRevokeResponseVO> ok,
        IssueM6_Failure error = {});
};

// Custody issues and their purchases. The commodity list and the largest quantity for a plan come
// before a purchase; the order query, the withdrawal and the allotment query come after it.
class IssueM6_IssueTrustPlanIssueHttpTrade {
public:
    static const IssueSaleServiceClass& serviceClass();

    static void senderIssueM6_TrustCommodityQueryRequestVOResponseVO(
        const QObject* screen, IssueM6_Reply<IssueSale_TrustCommodityQueryResponseVO> ok, IssueM6_Failure error = {});
    static void senderIssueM6_TrustPurchaseMaxqtyQueryRequestVOWithtrustPlanID(
        const QString& trustPlanID, const QObject* screen,
        IssueM6_Reply<IssueSale_TrustPurchaseMaxqtyQueryResponseVO> ok, IssueM6_Failure error = {});
    static void senderIssueM6_TrustPurchaseRequestVOWithReq(std::shared_ptr<IssueSale_TrustPurchaseRequestVO> request,
                                                            const QObject* screen,
                                                            IssueM6_Reply<IssueSale_TrustPurchaseResponseVO> ok,
                                                            IssueM6_Failure error = {});
    // The number is the issueID of the purchase to withdraw.
    static void senderIssueM6_TrustDeletepurchaseRequestVOWithNumber(
        const QString& number, const QObject* screen, IssueM6_Reply<IssueSale_TrustDeletepurchaseResponseVO> ok,
        IssueM6_Failure error = {});
    // The number is not sent: the request has no field for it.
    static void senderIssueM6_PurchaseOrderQueryRequestVOWithNumber(
        const QString& number, const QObject* screen, IssueM6_Reply<IssueSale_PurchaseOrderQueryResponseVO> ok,
        IssueM6_Failure error = {});
    static void senderIssueM6_TrusttradeQueryRequestVOWithResponseVO(
        const QObject* screen, IssueM6_Reply<IssueSale_TrusttradeQueryResponseVO> ok, IssueM6_Failure error = {});
};

} // namespace qorv
