/*
 * Declares the bill requests as static methods of one shape: the input, if there is any, then the
 * screen, the reply callback and the failure callback. Input is either a few strings, from which
 * the request is built, or a request object that the caller has filled. The methods share no state
 * apart from the constant table behind serviceClass(), and none checks that another was called
 * first, so any order of steps is up to the calling screens.
 */
#pragma once
// The issue module's bill service class: delivery with its fee quotation, outbound
// confirmation and chosen numbers, number selection, and ownership transfer with its fee
// quotation, confirmation and revocation. A table of senders run by the template's one
// sender role; a class method per sender under the module's selector. A call returns at
// once; its blocks run on the GUI thread after it returned, and are dropped once `screen`
// (when given) has gone.
#include "IssueM6/IssueM6_BillRecords.h"
#include "IssueM6/IssueM6_HttpTrades.h"

namespace qorv {

// Has no data members, so there is no reason to create an object of it; the class just groups the
// methods under one name.
class IssueM6_BillHttpTrade {
public:
    // Gives the descriptions of the senders declared below. A new method needs a row there with
    // the same role string.
    static const IssueSaleServiceClass& serviceClass();

    // The reply callback has no default and must be passed, while the failure callback may be left
    // out. The other senders follow the same rule.
    static void senderIssueM6_FirmHoldingCommodityQueryRequestVOWithResponseVO(
        const QObject* screen, IssueM6_Reply<IssueSale_FirmHoldingCommodityQueryResponseVO> ok, IssueM6_Failure error = {});
    static void senderIssueM6_FirmHoldingWarehouseQueryRequestVOWithCommodityID(
        const QString& commodityID, const QObject* screen,
        IssueM6_Reply<IssueSale_FirmHoldingWarehouseQueryResponseVO> ok, IssueM6_Failure error = {});
    // The request is taken as a shared pointer by value, so the call holds its own share and the
    // caller may drop its pointer at once.
    static void senderIssueM6_SendVerificationCodeRequestVOWithReq(
        std::shared_ptr<IssueSale_SendVerificationCodeRequestVO> request, const QObject* screen,
        IssueM6_Reply<IssueSale_SendVerificationCodeResponseVO> ok, IssueM6_Failure error = {});
    // Quotes the funds for a delivery; the transfer has its own quotation in SubmitFundRequestVO,
    // which takes strings instead of a request object.
    static void senderIssueM6_TreadeFundRequestVOWithReq(std::shared_ptr<IssueSale_TreadeFundRequestVO> request,
                                                         const QObject* screen,
                                                         IssueM6_Reply<IssueSale_TreadeFundResponseVO> ok,
                                                         IssueM6_Failure error = {});
    // Submits a delivery application. An unknown outcome doesn't prove that nothing was
    // registered, which is why the records are queried again rather than taken as unchanged.
    static void senderIssueM6_BillLoadingRegisterRequestVOWithReq(
        std::shared_ptr<IssueSale_BillLoadingRegisterRequestVO> request, const QObject* screen,
        IssueM6_Reply<IssueSale_BillLoadingRegisterResponseVO> ok, IssueM6_Failure error = {});
    // The number is not sent: the request has no field for it.
    static void senderIssueM6_BillLoadingQueryRequestVOWithNumber(const QString& number, const QObject* screen,
                                                                  IssueM6_Reply<IssueSale_BillLoadingQueryResponseVO> ok,
                                                                  IssueM6_Failure error = {});
    // The log text describes this as the delivery confirmation made by printing, so it changes the
    // bill and is no mere lookup.
    static void senderIssueM6_MakesureOutBoundRequestVOWithBillID(const QString& billID, const QObject* screen,
                                                                  IssueM6_Reply<IssueSale_MakeSureOutBoundResponseVO> ok,
                                                                  IssueM6_Failure error = {});
    // Expects the bill ID, not a chosen number, whatever the method's name suggests.
    static void senderIssueM6_BillLoadingCancelRequestVOWithNumber(
        const QString& billID, const QObject* screen, IssueM6_Reply<IssueSale_BillLoadingCancelResponseVO> ok,
        IssueM6_Failure error = {});
    static void senderIssueM6_GetIntervalNumberRequestVOWithbillID(
        const QString& billID, const QObject* screen, IssueM6_Reply<IssueSale_GetIntervalNumberResponseVO> ok,
        IssueM6_Failure error = {});
    // Lists the numbers that can be chosen within a range; the range itself comes from the
    // interval request above.
    static void senderIssueM6_GetLabelledRequestVOWithReq(std::shared_ptr<IssueSale_GetLabelledRequestVO> request,
                                                          const QObject* screen,
                                                          IssueM6_Reply<IssueSale_GetLabelledResponseVO> ok,
                                                          IssueM6_Failure error = {});
    // Both values are strings, so the compiler won't catch them in the wrong order: the bill ID
    // comes first.
    static void senderIssueM6_SubmitLabelledRequestVOWithBillID(
        const QString& billID, const QString& inputNumber, const QObject* screen,
        IssueM6_Reply<IssueSale_SubmitLabelledResponseVO> ok, IssueM6_Failure error = {});
    static void senderIssueM6_SubmitApplyRequestVOWithResponseVO(const QObject* screen,
                                                                 IssueM6_Reply<IssueSale_SubmitApplyResponseVO> ok,
                                                                 IssueM6_Failure error = {});
    // Pass the quantity already formatted as the server should read it, since it is sent on as
    // text.
    static void senderIssueM6_SubmitFundRequestVOWithCommodityID(const QString& commodityID, const QString& quantity,
                                                                 const QObject* screen,
                                                                 IssueM6_Reply<IssueSale_SubmitFundResponseVO> ok,
                                                                 IssueM6_Failure error = {});
    // This is the call that files the transfer; SubmitApplyRequestVO above takes no input and
    // files nothing of the caller's.
    static void senderIssueM6_TransferApplyRequestVOWithReq(std::shared_ptr<IssueSale_TransferApplyRequestVO> request,
                                                            const QObject* screen,
                                                            IssueM6_Reply<IssueSale_TransferApplyResponseVO> ok,
                                                            IssueM6_Failure error = {});
    static void senderIssueM6_ChangeBillLoadingDetailRequestVOWithResponseVO(
        const QObject* screen, IssueM6_Reply<IssueSale_ChangeBillLoadingDetailResponseVO> ok, IssueM6_Failure error = {});
    // Confirms the transfer of one bill, while the similarly named detail request above queries
    // the transfers and takes no bill ID.
    static void senderIssueM6_ChangeBillLoadingRequestVOWithBillID(
        const QString& billID, const QObject* screen, IssueM6_Reply<IssueSale_ChangeBillLoadingResponseVO> ok,
        IssueM6_Failure error = {});
    static void senderIssueM6_TransferRevokeRequestVOWithBillID(const QString& billID, const QObject* screen,
                                                                IssueM6_Reply<IssueSale_TransferRevokeResponseVO> ok,
                                                                IssueM6_Failure error = {});
    static void senderIssueM6_BillLabelledQueryRequestVOWithBillID(
        const QString& billID, const QObject* screen, IssueM6_Reply<IssueSale_BillLabelledQueryResponseVO> ok,
        IssueM6_Failure error = {});
};

} // namespace qorv
