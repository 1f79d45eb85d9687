#pragma once
// The sale module's custody service classes: custody plans and applications, custody
// direct-sale offers and purchases. Tables of senders run by the template's one sender
// role, as the subscription and allocation classes are.
#include "SaleM6/SaleM6_CustodyRecords.h"
#include "SaleM6/SaleM6_SubscriptionHttpTrades.h"

namespace qorv {

// Posted (with the module) when the outcome of a custody application or purchase is
// unknown: the lists that would show it query again.
inline const QString kSaleM6TrustApplyRequery = QStringLiteral("SaleM6_broadcast_trust_apply");
inline const QString kSaleM6TrustPurchaseRequery = QStringLiteral("SaleM6_broadcast_trust_purchase");

class SaleM6_IssueTrustPlanHttpTrade {
public:
    static const IssueSaleServiceClass& serviceClass();

    static void senderSaleM6_TrustplanQueryRequestVOWithResponseVO(
        const QObject* screen, SaleM6_Reply<IssueSale_TrustplanQueryResponseVO> ok, SaleM6_Failure error = {});
    static void senderSaleM6_WarehouseQueryRequestVOWithCommodityID(
        const QString& commodityID, const QObject* screen, SaleM6_Reply<IssueSale_WarehouseQueryResponseVO> ok,
        SaleM6_Failure error = {});
    static void senderSaleM6_TrustBillQueryRequestVOWithCommodityID(
        const QString& commodityID, const QString& warehouseID, const QObject* screen,
        SaleM6_Reply<IssueSale_TrustBillQueryResponseVO> ok, SaleM6_Failure error = {});
    static void senderSaleM6_TrustApplyRequestVOWithReq(std::shared_ptr<IssueSale_TrustApplyRequestVO> request,
                                                         const QObject* screen,
                                                         SaleM6_Reply<IssueSale_TrustApplyResponseVO> ok,
                                                         SaleM6_Failure error = {});
    static void senderSaleM6_TrustApplyQueryRequestVOWithResponseVO(
        const QObject* screen, SaleM6_Reply<IssueSale_TrustApplyQueryResponseVO> ok, SaleM6_Failure error = {});
    static void senderSaleM6_TrustApplyRevokeRequestVOWithTrustID(
        const QString& trustID, const QObject* screen, SaleM6_Reply<IssueSale_TrustApplyRevokeResponseVO> ok,
        SaleM6_Failure error = {});
};

class SaleM6_IssueTrustPlanIssueHttpTrade {
public:
    static const IssueSaleServiceClass& serviceClass();

    static void senderSaleM6_TrustCommodityQueryRequestVOResponseVO(
        const QObject* screen, SaleM6_Reply<IssueSale_TrustCommodityQueryResponseVO> ok, SaleM6_Failure error = {});
    static void senderSaleM6_TrustPurchaseMaxqtyQueryRequestVOWithtrustPlanID(
        const QString& trustPlanID, const QObject* screen,
        SaleM6_Reply<IssueSale_TrustPurchaseMaxqtyQueryResponseVO> ok, SaleM6_Failure error = {});
    static void senderSaleM6_TrustPurchaseRequestVOWithReq(std::shared_ptr<IssueSale_TrustPurchaseRequestVO> request,
                                                            const QObject* screen,
                                                            SaleM6_Reply<IssueSale_TrustPurchaseResponseVO> ok,
                                                            SaleM6_Failure error = {});
    static void senderSaleM6_TrustDeletepurchaseRequestVOWithNumber(
        const QString& number, const QObject* screen, SaleM6_Reply<IssueSale_TrustDeletepurchaseResponseVO> ok,
        SaleM6_Failure error = {});
    // The number is not sent: the request has no field for it.
    static void senderSaleM6_PurchaseOrderQueryRequestVOWithNumber(
        const QString& number, const QObject* screen, SaleM6_Reply<IssueSale_PurchaseOrderQueryResponseVO> ok,
        SaleM6_Failure error = {});
    static void senderSaleM6_TrusttradeQueryRequestVOWithResponseVO(
        const QObject* screen, SaleM6_Reply<IssueSale_TrusttradeQueryResponseVO> ok, SaleM6_Failure error = {});
};

} // namespace qorv
