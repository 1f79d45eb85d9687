#pragma once
// The sale module's subscription and allocation service classes: each is a table of
// senders run by the template's one sender role (IssueSale_FeatureSender), and a class
// method per sender under the module's selector. A call returns at once; its blocks run on
// the GUI thread after it returned, and are dropped once `screen` (when given) has gone.
// Every request goes to the servlet of the door the module was opened by.
#include "IssueSaleTemplate/IssueSale_FeatureSender.h"
#include "SaleM6/SaleM6_Profile.h"
#include "SaleM6/SaleM6_SubscriptionRecords.h"

namespace qorv {

template <typename Reply>
using SaleM6_Reply = std::function<void(const std::shared_ptr<Reply>&)>;
using SaleM6_Failure = IssueSale_FeatureSender::Failure;

// Posted (with the module) after an accepted subscription in either of the form's modes,
// and when the outcome of one is unknown: the orders and deals query again.
inline const QString kSaleM6FrimStatus = QStringLiteral("SaleM6_broadcast_frim_status");

// The one return code of "issue_apply" whose refusal shows the module's fixed text (a
// trader subscribes once).
inline constexpr qint64 kSaleM6OnlyOnceCode = -302120030102;

// One call of a sender row of the module's service classes: the row's text arguments, or
// the caller's record for a pass-through row.
template <typename Reply>
void saleM6FeatureSend(const QString& role, QStringList arguments, std::shared_ptr<RequestVO> request,
                       const QObject* screen, SaleM6_Reply<Reply> ok, SaleM6_Failure error)
{
    IssueSale_FeatureSender::Call call;
    call.requestRole = role;
    call.arguments = std::move(arguments);
    call.request = std::move(request);
    call.screen = screen;
    IssueSale_FeatureSender::send<Reply>(saleM6Profile(), std::move(call), std::move(ok), std::move(error));
}

// Subscription to new issues.
class SaleM6_IssueIssueHttpTrade {
public:
    static const IssueSaleServiceClass& serviceClass();

    static void senderSaleM6_DeletePurchaseRequestVOWithNumber(const QString& number, const QObject* screen,
                                                               SaleM6_Reply<IssueSale_DeletePurchaseResponseVO> ok,
                                                               SaleM6_Failure error = {});
    static void senderSaleM6_IssueCommodityDetailRequestVOWithPlanID(
        const QString& planID, const QObject* screen, SaleM6_Reply<IssueSale_IssueCommodityDetailResponseVO> ok,
        SaleM6_Failure error = {});
    static void senderSaleM6_IssueOrderRequestVOWithReq(std::shared_ptr<IssueSale_IssueOrderRequestVO> request,
                                                        const QObject* screen,
                                                        SaleM6_Reply<IssueSale_IssueOrderResponseVO> ok,
                                                        SaleM6_Failure error = {});
    static void senderSaleM6_IssueCommodityRequestVOResponseVO(const QObject* screen,
                                                               SaleM6_Reply<IssueSale_IssueCommodityResponseVO> ok,
                                                               SaleM6_Failure error = {});
    // The number is not sent: the request has no field for it.
    static void senderSaleM6_IssueOrderQueryRequestVOWithNumber(const QString& number, const QObject* screen,
                                                                SaleM6_Reply<IssueSale_IssueOrderQueryResponseVO> ok,
                                                                SaleM6_Failure error = {});
    static void senderSaleM6_IssueTradeQueryRequestVOWithResponseVO(
        const QObject* screen, SaleM6_Reply<IssueSale_IssueTradeQueryResponseVO> ok, SaleM6_Failure error = {});
};

// Ratio and directed allocation.
class SaleM6_IssueRatioAssignHttpTrade {
public:
    static const IssueSaleServiceClass& serviceClass();

    static void senderSaleM6_IssueRatioassignQueryRequestVOWithResponseVO(
        const QObject* screen, SaleM6_Reply<IssueSale_IssueRatioassignQueryResponseVO> ok, SaleM6_Failure error = {});
    static void senderSaleM6_IssueRatioassignMaxqtyQueryRequestVOWithNumber(
        const QString& number, const QObject* screen, SaleM6_Reply<IssueSale_IssueRatioassignMaxqtyQueryResponseVO> ok,
        SaleM6_Failure error = {});
    static void senderSaleM6_IssueRatioassignSureRequestVOWithReq(
        std::shared_ptr<IssueSale_IssueRatioassignSureRequestVO> request, const QObject* screen,
        SaleM6_Reply<IssueSale_IssueRatioassignSureResponseVO> ok, SaleM6_Failure error = {});
    // Sends a record of its own whatever is passed.
    static void senderSaleM6_IssueRadtotradeQueryRequestVOWithReq(
        std::shared_ptr<IssueSale_IssueRadtotradeQueryRequestVO> ignored, const QObject* screen,
        SaleM6_Reply<IssueSale_IssueRadtotradeQueryResponseVO> ok, SaleM6_Failure error = {});
    static void senderSaleM6_IssuepecassignOrderQueryRequestVOWithNResponseVO(
        const QObject* screen, SaleM6_Reply<IssueSale_IssuepecassignOrderQueryResponseVO> ok,
        SaleM6_Failure error = {});
    static void senderSaleM6_IssueSpecassignTradeQueryRequestVOWithResponseVO(
        const QObject* screen, SaleM6_Reply<IssueSale_IssueSpecassignTradeQueryResponseVO> ok,
        SaleM6_Failure error = {});
};

} // namespace qorv
