#include "SaleM6/SaleM6_SubscriptionHttpTrades.h"

namespace qorv {

namespace {

using SubscriptionKind = IssueSaleSender::Kind;

} // namespace

const IssueSaleServiceClass& SaleM6_IssueIssueHttpTrade::serviceClass()
{
    // The log formats are the server team's own lines, blanks included.
    static const IssueSaleServiceClass table{
        QStringLiteral("SaleM6_IssueIssueHttpTrade"),
        QStringLiteral("SaleM6/Thread/SaleM6_IssueIssueHttpTrade"),
        {
            {QStringLiteral("senderSaleM6_DeletePurchaseRequestVOWithNumber:responseVO:andError:"),
             QStringLiteral("DeletePurchaseRequestVO"), {QStringLiteral("planID")},
             QStringLiteral("%@ 撤销订购协议occur error=%@"),
             SubscriptionKind::Build, kSaleM6FrimStatus},
            {QStringLiteral("senderSaleM6_IssueCommodityDetailRequestVOWithPlanID:responseVO:andError:"),
             QStringLiteral("IssueCommodityDetailRequestVO"), {QStringLiteral("planID")},
             QStringLiteral("%@ 8.获取最大可订购量协议occur error=%@")},
            {QStringLiteral("senderSaleM6_IssueOrderRequestVOWithReq:responseVO:andError:"),
             QStringLiteral("IssueOrderRequestVO"), {}, QStringLiteral("%@ 9.直销订购协议occur error=%@"),
             SubscriptionKind::PassThrough, kSaleM6FrimStatus},
            {QStringLiteral("senderSaleM6_IssueCommodityRequestVOResponseVO:andError:"),
             QStringLiteral("IssueCommodityRequestVO"), {}, QStringLiteral("%@  7.直销商品查询协议occur error=%@")},
            {QStringLiteral("senderSaleM6_IssueOrderQueryRequestVOWithNumber:responseVO:andError:"),
             QStringLiteral("IssueOrderQueryRequestVO"), {}, QStringLiteral("%@  10.直销订购查询协议occur error=%@"),
             SubscriptionKind::BuildIgnoring},
            {QStringLiteral("senderSaleM6_IssueTradeQueryRequestVOWithResponseVO:andError:"),
             QStringLiteral("IssueTradeQueryRequestVO"), {}, QStringLiteral("%@ 11.直销中签查询协议occur error=%@")},
        }};
    return table;
}

const IssueSaleServiceClass& SaleM6_IssueRatioAssignHttpTrade::serviceClass()
{
    static const IssueSaleServiceClass table{
        QStringLiteral("SaleM6_IssueRatioAssignHttpTrade"),
        QStringLiteral("SaleM6/Thread/SaleM6_IssueRatioAssignHttpTrade"),
        {
            {QStringLiteral("senderSaleM6_IssueRatioassignQueryRequestVOWithResponseVO:andError:"),
             QStringLiteral("IssueRatioassignQueryRequestVO"), {}, QStringLiteral("%@ 1.比例配货查询协议occur error=%@")},
            {QStringLiteral("senderSaleM6_IssueRatioassignMaxqtyQueryRequestVOWithNumber:responseVO:andError:"),
             QStringLiteral("IssueRatioassignMaxqtyQueryRequestVO"), {QStringLiteral("issueID")},
             QStringLiteral("%@ 2.比例配货最大数量查询协议occur error=%@")},
            {QStringLiteral("senderSaleM6_IssueRatioassignSureRequestVOWithReq:responseVO:andError:"),
             QStringLiteral("IssueRatioassignSureRequestVO"), {}, QStringLiteral("%@  3.比例配货确认协议occur error=%@"),
             SubscriptionKind::PassThrough, QStringLiteral("ReissueSuccess")},
            {QStringLiteral("senderSaleM6_IssueRadtotradeQueryRequestVOWithReq:responseVO:andError:"),
             QStringLiteral("IssueRadtotradeQueryRequestVO"), {}, QStringLiteral("%@  4.比例配货成交查询协议occur error=%@"),
             SubscriptionKind::BuildIgnoring},
            {QStringLiteral("senderSaleM6_IssuepecassignOrderQueryRequestVOWithNResponseVO:andError:"),
             QStringLiteral("IssuepecassignOrderQueryRequestVO"), {},
             QStringLiteral("%@  5.定向配货挂单查询协议occur error=%@")},
            {QStringLiteral("senderSaleM6_IssueSpecassignTradeQueryRequestVOWithResponseVO:andError:"),
             QStringLiteral("IssueSpecassignTradeQueryRequestVO"), {},
             QStringLiteral("%@  6.定向配货成交查询协议occur error=%@")},
        }};
    return table;
}

void SaleM6_IssueIssueHttpTrade::senderSaleM6_DeletePurchaseRequestVOWithNumber(
    const QString& number, const QObject* screen, SaleM6_Reply<IssueSale_DeletePurchaseResponseVO> ok,
    SaleM6_Failure error)
{
    saleM6FeatureSend(QStringLiteral("DeletePurchaseRequestVO"), {number}, nullptr, screen, std::move(ok), std::move(error));
}

void SaleM6_IssueIssueHttpTrade::senderSaleM6_IssueCommodityDetailRequestVOWithPlanID(
    const QString& planID, const QObject* screen, SaleM6_Reply<IssueSale_IssueCommodityDetailResponseVO> ok,
    SaleM6_Failure error)
{
    saleM6FeatureSend(QStringLiteral("IssueCommodityDetailRequestVO"), {planID}, nullptr, screen, std::move(ok),
                      std::move(error));
}

void SaleM6_IssueIssueHttpTrade::senderSaleM6_IssueOrderRequestVOWithReq(
    std::shared_ptr<IssueSale_IssueOrderRequestVO> request, const QObject* screen,
    SaleM6_Reply<IssueSale_IssueOrderResponseVO> ok, SaleM6_Failure error)
{
    saleM6FeatureSend(QStringLiteral("IssueOrderRequestVO"), {}, std::move(request), screen, std::move(ok), std::move(error));
}

void SaleM6_IssueIssueHttpTrade::senderSaleM6_IssueCommodityRequestVOResponseVO(
    const QObject* screen, SaleM6_Reply<IssueSale_IssueCommodityResponseVO> ok, SaleM6_Failure error)
{
    saleM6FeatureSend(QStringLiteral("IssueCommodityRequestVO"), {}, nullptr, screen, std::move(ok), std::move(error));
}

void SaleM6_IssueIssueHttpTrade::senderSaleM6_IssueOrderQueryRequestVOWithNumber(
    const QString& number, const QObject* screen, SaleM6_Reply<IssueSale_IssueOrderQueryResponseVO> ok,
    SaleM6_Failure error)
{
    Q_UNUSED(number);
    saleM6FeatureSend(QStringLiteral("IssueOrderQueryRequestVO"), {}, nullptr, screen, std::move(ok), std::move(error));
}

void SaleM6_IssueIssueHttpTrade::senderSaleM6_IssueTradeQueryRequestVOWithResponseVO(
    const QObject* screen, SaleM6_Reply<IssueSale_IssueTradeQueryResponseVO> ok, SaleM6_Failure error)
{
    saleM6FeatureSend(QStringLiteral("IssueTradeQueryRequestVO"), {}, nullptr, screen, std::move(ok), std::move(error));
}

void SaleM6_IssueRatioAssignHttpTrade::senderSaleM6_IssueRatioassignQueryRequestVOWithResponseVO(
    const QObject* screen, SaleM6_Reply<IssueSale_IssueRatioassignQueryResponseVO> ok, SaleM6_Failure error)
{
    saleM6FeatureSend(QStringLiteral("IssueRatioassignQueryRequestVO"), {}, nullptr, screen, std::move(ok), std::move(error));
}

void SaleM6_IssueRatioAssignHttpTrade::senderSaleM6_IssueRatioassignMaxqtyQueryRequestVOWithNumber(
    const QString& number, const QObject* screen, SaleM6_Reply<IssueSale_IssueRatioassignMaxqtyQueryResponseVO> ok,
    SaleM6_Failure error)
{
    saleM6FeatureSend(QStringLiteral("IssueRatioassignMaxqtyQueryRequestVO"), {number}, nullptr, screen, std::move(ok),
                      std::move(error));
}

void SaleM6_IssueRatioAssignHttpTrade::senderSaleM6_IssueRatioassignSureRequestVOWithReq(
    std::shared_ptr<IssueSale_IssueRatioassignSureRequestVO> request, const QObject* screen,
    SaleM6_Reply<IssueSale_IssueRatioassignSureResponseVO> ok, SaleM6_Failure error)
{
    saleM6FeatureSend(QStringLiteral("IssueRatioassignSureRequestVO"), {}, std::move(request), screen, std::move(ok),
                      std::move(error));
}

void SaleM6_IssueRatioAssignHttpTrade::senderSaleM6_IssueRadtotradeQueryRequestVOWithReq(
    std::shared_ptr<IssueSale_IssueRadtotradeQueryRequestVO> ignored, const QObject* screen,
    SaleM6_Reply<IssueSale_IssueRadtotradeQueryResponseVO> ok, SaleM6_Failure error)
{
    saleM6FeatureSend(QStringLiteral("IssueRadtotradeQueryRequestVO"), {}, std::move(ignored), screen, std::move(ok),
                      std::move(error));
}

void SaleM6_IssueRatioAssignHttpTrade::senderSaleM6_IssuepecassignOrderQueryRequestVOWithNResponseVO(
    const QObject* screen, SaleM6_Reply<IssueSale_IssuepecassignOrderQueryResponseVO> ok, SaleM6_Failure error)
{
    saleM6FeatureSend(QStringLiteral("IssuepecassignOrderQueryRequestVO"), {}, nullptr, screen, std::move(ok),
                      std::move(error));
}

void SaleM6_IssueRatioAssignHttpTrade::senderSaleM6_IssueSpecassignTradeQueryRequestVOWithResponseVO(
    const QObject* screen, SaleM6_Reply<IssueSale_IssueSpecassignTradeQueryResponseVO> ok, SaleM6_Failure error)
{
    saleM6FeatureSend(QStringLiteral("IssueSpecassignTradeQueryRequestVO"), {}, nullptr, screen, std::move(ok),
                      std::move(error));
}

} // namespace qorv
