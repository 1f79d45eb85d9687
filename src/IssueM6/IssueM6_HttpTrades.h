#pragma once
// The issue module's feature service classes: each is a table of senders run by the
// template's one sender role (IssueSale_FeatureSender), and a class method per sender under
// the module's selector. A call returns at once; its blocks run on the GUI thread after it
// returned, and are dropped once `screen` (when given) has gone.
#include "IssueM6/IssueM6_Profile.h"
#include "IssueM6/IssueM6_SubscribeRecords.h"
#include "IssueSaleTemplate/IssueSale_FeatureSender.h"

namespace qorv {

template <typename Reply>
using IssueM6_Reply = std::function<void(const std::shared_ptr<Reply>&)>;
using IssueM6_Failure = IssueSale_FeatureSender::Failure;

// One call of a sender row of the module's service classes: the row's text arguments, or
// the caller's record for a pass-through row.
template <typename Reply>
void issueM6FeatureSend(const QString& role, QStringList arguments, std::shared_ptr<RequestVO> request,
                        const QObject* screen, IssueM6_Reply<Reply> ok, IssueM6_Failure error)
{
    IssueSale_FeatureSender::Call call;
    call.requestRole = role;
    call.arguments = std::move(arguments);
    call.request = std::move(request);
    call.screen = screen;
    IssueSale_FeatureSender::send<Reply>(issueM6Profile(), std::move(call), std::move(ok), std::move(error));
}

// Subscription to new issues.
class IssueM6_IssueIssueHttpTrade {
public:
    static const IssueSaleServiceClass& serviceClass();

    static void senderIssueM6_DeletePurchaseRequestVOWithNumber(const QString& number, const QObject* screen,
                                                                IssueM6_Reply<IssueSale_DeletePurchaseResponseVO> ok,
                                                                IssueM6_Failure error = {});
    static void senderIssueM6_IssueCommodityDetailRequestVOWithPlanID(
        const QString& planID, const QObject* screen, IssueM6_Reply<IssueSale_IssueCommodityDetailResponseVO> ok,
        IssueM6_Failure error = {});
    static void senderIssueM6_IssueOrderRequestVOWithReq(std::shared_ptr<IssueSale_IssueOrderRequestVO> request,
                                                         const QObject* screen,
                                                         IssueM6_Reply<IssueSale_IssueOrderResponseVO> ok,
                                                         IssueM6_Failure error = {});
    static void senderIssueM6_IssueCommodityRequestVOResponseVO(const QObject* screen,
                                                                IssueM6_Reply<IssueSale_IssueCommodityResponseVO> ok,
                                                                IssueM6_Failure error = {});
    // The number is not sent: the request has no field for it.
    static void senderIssueM6_IssueOrderQueryRequestVOWithNumber(const QString& number, const QObject* screen,
                                                                 IssueM6_Reply<IssueSale_IssueOrderQueryResponseVO> ok,
                                                                 IssueM6_Failure error = {});
    static void senderIssueM6_IssueTradeQueryRequestVOWithResponseVO(
        const QObject* screen, IssueM6_Reply<IssueSale_IssueTradeQueryResponseVO> ok, IssueM6_Failure error = {});
};

// Ratio and targeted allotment.
class IssueM6_IssueRatioAssignHttpTrade {
public:
    static const IssueSaleServiceClass& serviceClass();

    static void senderIssueM6_IssueRatioassignQueryRequestVOWithResponseVO(
        const QObject* screen, IssueM6_Reply<IssueSale_IssueRatioassignQueryResponseVO> ok, IssueM6_Failure error = {});
    static void senderIssueM6_IssueRatioassignMaxqtyQueryRequestVOWithNumber(
        const QString& number, const QObject* screen, IssueM6_Reply<IssueSale_IssueRatioassignMaxqtyQueryResponseVO> ok,
        IssueM6_Failure error = {});
    static void senderIssueM6_IssueRatioassignSureRequestVOWithReq(
        std::shared_ptr<IssueSale_IssueRatioassignSureRequestVO> request, const QObject* screen,
        IssueM6_Reply<IssueSale_IssueRatioassignSureResponseVO> ok, IssueM6_Failure error = {});
    // Sends a record of its own whatever is passed.
    static void senderIssueM6_IssueRadtotradeQueryRequestVOWithReq(
        std::shared_ptr<IssueSale_IssueRadtotradeQueryRequestVO> ignored, const QObject* screen,
        IssueM6_Reply<IssueSale_IssueRadtotradeQueryResponseVO> ok, IssueM6_Failure error = {});
    static void senderIssueM6_IssuepecassignOrderQueryRequestVOWithNResponseVO(
        const QObject* screen, IssueM6_Reply<IssueSale_IssuepecassignOrderQueryResponseVO> ok,
        IssueM6_Failure error = {});
    static void senderIssueM6_IssueSpecassignTradeQueryRequestVOWithResponseVO(
        const QObject* screen, IssueM6_Reply<IssueSale_IssueSpecassignTradeQueryResponseVO> ok,
        IssueM6_Failure error = {});
};

} // namespace qorv
