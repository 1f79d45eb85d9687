#include "SaleM6/SaleM6_CustodyHttpTrades.h"

namespace qorv {

namespace {

using CustodyKind = IssueSaleSender::Kind;

} // namespace

const IssueSaleServiceClass& SaleM6_IssueTrustPlanHttpTrade::serviceClass()
{
    // The log formats are the server team's own lines, blanks and slashes included.
    static const IssueSaleServiceClass table{
        QStringLiteral("SaleM6_IssueTrustPlanHttpTrade"),
        QStringLiteral("SaleM6/Thread/SaleM6_IssueTrustPlanHttpTrade"),
        {
            {QStringLiteral("senderSaleM6_TrustplanQueryRequestVOWithResponseVO:andError:"),
             QStringLiteral("TrustplanQueryRequestVO"), {}, QStringLiteral("%@ 1.托管计划申请协议occur error=%@")},
            {QStringLiteral("senderSaleM6_WarehouseQueryRequestVOWithCommodityID:responseVO:andError:"),
             QStringLiteral("WarehouseQueryRequestVO"), {QStringLiteral("commodityID")},
             QStringLiteral("%@  2.仓库查询协议occur error=%@")},
            {QStringLiteral("senderSaleM6_TrustBillQueryRequestVOWithCommodityID:WithWarehouseID:responseVO:andError:"),
             QStringLiteral("TrustBillQueryRequestVO"), {QStringLiteral("commodityID"), QStringLiteral("warehouseID")},
             QStringLiteral("%@ 3可用托管申请仓单查询协议occur error=%@")},
            {QStringLiteral("senderSaleM6_TrustApplyRequestVOWithReq:responseVO:andError:"),
             QStringLiteral("TrustApplyRequestVO"), {}, QStringLiteral("%@ 4.托管申请协议occur error=%@"),
             CustodyKind::PassThrough, kSaleM6TrustApplyRequery},
            {QStringLiteral("senderSaleM6_TrustApplyQueryRequestVOWithResponseVO:andError:"),
             QStringLiteral("TrustApplyQueryRequestVO"), {}, QStringLiteral("%@ /5.托管申请查询协议occur error=%@")},
            {QStringLiteral("senderSaleM6_TrustApplyRevokeRequestVOWithTrustID:responseVO:andError:"),
             QStringLiteral("TrustApplyRevokeRequestVO"), {QStringLiteral("trustID")},
             QStringLiteral("%@ 6.撤销托管申请协议occur error=%@"),
             CustodyKind::Build, kSaleM6TrustApplyRequery},
        }};
    return table;
}

const IssueSaleServiceClass& SaleM6_IssueTrustPlanIssueHttpTrade::serviceClass()
{
    static const IssueSaleServiceClass table{
        QStringLiteral("SaleM6_IssueTrustPlanIssueHttpTrade"),
        QStringLiteral("SaleM6/Thread/SaleM6_IssueTrustPlanIssueHttpTrade"),
        {
            {QStringLiteral("senderSaleM6_TrustCommodityQueryRequestVOResponseVO:andError:"),
             QStringLiteral("TrustCommodityQueryRequestVO"), {},
             QStringLiteral("%@ 1.托管直销商品查询协议occur error=%@")},
            {QStringLiteral("senderSaleM6_TrustPurchaseMaxqtyQueryRequestVOWithtrustPlanID:responseVO:andError:"),
             QStringLiteral("TrustPurchaseMaxqtyQueryRequestVO"), {QStringLiteral("trustPlanID")},
             QStringLiteral("%@ 2.获取托管直销最大可订购数量查询协议occur error=%@")},
            {QStringLiteral("senderSaleM6_TrustPurchaseRequestVOWithReq:responseVO:andError:"),
             QStringLiteral("TrustPurchaseRequestVO"), {}, QStringLiteral("%@ 3.托管直销商品订购协议occur error=%@"),
             CustodyKind::PassThrough, kSaleM6TrustPurchaseRequery},
            {QStringLiteral("senderSaleM6_TrustDeletepurchaseRequestVOWithNumber:responseVO:andError:"),
             QStringLiteral("TrustDeletepurchaseRequestVO"), {QStringLiteral("issueID")},
             QStringLiteral("%@ 4.撤销托管直销商品订购协议occur error=%@"),
             CustodyKind::Build, kSaleM6TrustPurchaseRequery},
            {QStringLiteral("senderSaleM6_PurchaseOrderQueryRequestVOWithNumber:responseVO:andError:"),
             QStringLiteral("PurchaseOrderQueryRequestVO"), {},
             QStringLiteral("%@ 5.托管直销订购挂单查询协议occur error=%@"), CustodyKind::BuildIgnoring},
            {QStringLiteral("senderSaleM6_TrusttradeQueryRequestVOWithResponseVO:andError:"),
             QStringLiteral("TrusttradeQueryRequestVO"), {},
             QStringLiteral("%@ 6.托管直销订购中签查询协议occur error=%@")},
        }};
    return table;
}

void SaleM6_IssueTrustPlanHttpTrade::senderSaleM6_TrustplanQueryRequestVOWithResponseVO(
    const QObject* screen, SaleM6_Reply<IssueSale_TrustplanQueryResponseVO> ok, SaleM6_Failure error)
{
    saleM6FeatureSend(QStringLiteral("TrustplanQueryRequestVO"), {}, nullptr, screen, std::move(ok), std::move(error));
}

void SaleM6_IssueTrustPlanHttpTrade::senderSaleM6_WarehouseQueryRequestVOWithCommodityID(
    const QString& commodityID, const QObject* screen, SaleM6_Reply<IssueSale_WarehouseQueryResponseVO> ok,
    SaleM6_Failure error)
{
    saleM6FeatureSend(QStringLiteral("WarehouseQueryRequestVO"), {commodityID}, nullptr, screen, std::move(ok),
                       std::move(error));
}

void SaleM6_IssueTrustPlanHttpTrade::senderSaleM6_TrustBillQueryRequestVOWithCommodityID(
    const QString& commodityID, const QString& warehouseID, const QObject* screen,
    SaleM6_Reply<IssueSale_TrustBillQueryResponseVO> ok, SaleM6_Failure error)
{
    saleM6FeatureSend(QStringLiteral("TrustBillQueryRequestVO"), {commodityID, warehouseID}, nullptr, screen,
                       std::move(ok), std::move(error));
}

void SaleM6_IssueTrustPlanHttpTrade::senderSaleM6_TrustApplyRequestVOWithReq(
    std::shared_ptr<IssueSale_TrustApplyRequestVO> request, const QObject* screen,
    SaleM6_Reply<IssueSale_TrustApplyResponseVO> ok, SaleM6_Failure error)
{
    saleM6FeatureSend(QStringLiteral("TrustApplyRequestVO"), {}, std::move(request), screen, std::move(ok),
                       std::move(error));
}

void SaleM6_IssueTrustPlanHttpTrade::senderSaleM6_TrustApplyQueryRequestVOWithResponseVO(
    const QObject* screen, SaleM6_Reply<IssueSale_TrustApplyQueryResponseVO> ok, SaleM6_Failure error)
{
    saleM6FeatureSend(QStringLiteral("TrustApplyQueryRequestVO"), {}, nullptr, screen, std::move(ok), std::move(error));
}

void SaleM6_IssueTrustPlanHttpTrade::senderSaleM6_TrustApplyRevokeRequestVOWithTrustID(
    const QString& trustID, const QObject* screen, SaleM6_Reply<IssueSale_TrustApplyRevokeResponseVO> ok,
    SaleM6_Failure error)
{
    saleM6FeatureSend(QStringLiteral("TrustApplyRevokeRequestVO"), {trustID}, nullptr, screen, std::move(ok),
                       std::move(error));
}

void SaleM6_IssueTrustPlanIssueHttpTrade::senderSaleM6_TrustCommodityQueryRequestVOResponseVO(
    const QObject* screen, SaleM6_Reply<IssueSale_TrustCommodityQueryResponseVO> ok, SaleM6_Failure error)
{
    saleM6FeatureSend(QStringLiteral("TrustCommodityQueryRequestVO"), {}, nullptr, screen, std::move(ok),
                       std::move(error));
}

void SaleM6_IssueTrustPlanIssueHttpTrade::senderSaleM6_TrustPurchaseMaxqtyQueryRequestVOWithtrustPlanID(
    const QString& trustPlanID, const QObject* screen, SaleM6_Reply<IssueSale_TrustPurchaseMaxqtyQueryResponseVO> ok,
    SaleM6_Failure error)
{
    saleM6FeatureSend(QStringLiteral("TrustPurchaseMaxqtyQueryRequestVO"), {trustPlanID}, nullptr, screen,
                       std::move(ok), std::move(error));
}

void SaleM6_IssueTrustPlanIssueHttpTrade::senderSaleM6_TrustPurchaseRequestVOWithReq(
    std::shared_ptr<IssueSale_TrustPurchaseRequestVO> request, const QObject* screen,
    SaleM6_Reply<IssueSale_TrustPurchaseResponseVO> ok, SaleM6_Failure error)
{
    saleM6FeatureSend(QStringLiteral("TrustPurchaseRequestVO"), {}, std::move(request), screen, std::move(ok),
                       std::move(error));
}

void SaleM6_IssueTrustPlanIssueHttpTrade::senderSaleM6_TrustDeletepurchaseRequestVOWithNumber(
    const QString& number, const QObject* screen, SaleM6_Reply<IssueSale_TrustDeletepurchaseResponseVO> ok,
    SaleM6_Failure error)
{
    saleM6FeatureSend(QStringLiteral("TrustDeletepurchaseRequestVO"), {number}, nullptr, screen, std::move(ok),
                       std::move(error));
}

void SaleM6_IssueTrustPlanIssueHttpTrade::senderSaleM6_PurchaseOrderQueryRequestVOWithNumber(
    const QString& number, const QObject* screen, SaleM6_Reply<IssueSale_PurchaseOrderQueryResponseVO> ok,
    SaleM6_Failure error)
{
    Q_UNUSED(number);
    saleM6FeatureSend(QStringLiteral("PurchaseOrderQueryRequestVO"), {}, nullptr, screen, std::move(ok),
                       std::move(error));
}

void SaleM6_IssueTrustPlanIssueHttpTrade::senderSaleM6_TrusttradeQueryRequestVOWithResponseVO(
    const QObject* screen, SaleM6_Reply<IssueSale_TrusttradeQueryResponseVO> ok, SaleM6_Failure error)
{
    saleM6FeatureSend(QStringLiteral("TrusttradeQueryRequestVO"), {}, nullptr, screen, std::move(ok),
                       std::move(error));
}

} // namespace qorv
