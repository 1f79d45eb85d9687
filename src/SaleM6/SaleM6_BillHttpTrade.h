/*
 * Declares the typed entry points through which SaleM6 screens send bill requests, with no object
 * to create and no state to keep between calls. A caller picks a static method, hands over plain
 * values or a filled request record, and receives a response record of the type fixed by that
 * method's success callback. The service table behind the methods is open to reading through
 * serviceClass().
 */
#pragma once
// The sale module's bill service class: delivery with its fee quotation, confirmation and
// chosen numbers, number selection, ownership transfer with its fee quotation,
// confirmation and revocation, one-step settlement with its fees, and the default delivery
// address. A table of senders run by the template's one sender role; a class method per
// sender under the module's selector. A call returns at once; its blocks run on the GUI
// thread after it returned, and are dropped once `screen` (when given) has gone. Every
// request goes to the delivery servlet the bill door opened, but the address query, which
// goes to the bill servlet.
#include "IssueSaleTemplate/IssueSale_FeatureSender.h"
#include "SaleM6/SaleM6_BillRecords.h"

namespace qorv {

// The response comes as a const reference to a shared pointer, so a callback that needs the record
// after it returns must copy the pointer. As an alias of std::function it also lets the sending
// helper deduce Reply from the callback it is given.
template <typename Reply>
using SaleM6_Reply = std::function<void(const std::shared_ptr<Reply>&)>;
using SaleM6_Failure = IssueSale_FeatureSender::Failure;

// All members are static. `screen` has no default, so a caller has to decide on it at the call,
// while the failure callback may be left out. Methods taking QString values leave the building of
// the request to the sender; methods taking a shared pointer expect the caller to have filled the
// record.
class SaleM6_BillHttpTrade {
public:
    // Returns the one shared table, built on first use. A new sender needs a row there as well as
    // a method here, joined by the same role text.
    static const IssueSaleServiceClass& serviceClass();

    // Lists the commodities the trader holds; the commodityID for the warehouse query below names
    // one commodity.
    static void senderSaleM6_FirmHoldingCommodityQueryRequestVOWithResponseVO(
        const QObject* screen, SaleM6_Reply<IssueSale_FirmHoldingCommodityQueryResponseVO> ok, SaleM6_Failure error = {});
    static void senderSaleM6_FirmHoldingWarehouseQueryRequestVOWithCommodityID(
        const QString& commodityID, const QObject* screen,
        SaleM6_Reply<IssueSale_FirmHoldingWarehouseQueryResponseVO> ok, SaleM6_Failure error = {});
    // Sends the record as the caller filled it, without adding arguments.
    static void senderSaleM6_SendVerificationCodeRequestVOWithReq(
        std::shared_ptr<IssueSale_SendVerificationCodeRequestVO> request, const QObject* screen,
        SaleM6_Reply<IssueSale_SendVerificationCodeResponseVO> ok, SaleM6_Failure error = {});
    // Asks for the delivery funds; it changes nothing, so its row names no broadcast to query
    // again.
    static void senderSaleM6_TreadeFundRequestVOWithReq(std::shared_ptr<IssueSale_TreadeFundRequestVO> request,
                                                        const QObject* screen,
                                                        SaleM6_Reply<IssueSale_TreadeFundResponseVO> ok,
                                                        SaleM6_Failure error = {});
    // Files the delivery application. If the outcome stays unknown, the row points to the delivery
    // records, where the caller can see whether the application exists.
    static void senderSaleM6_BillLoadingRegisterRequestVOWithReq(
        std::shared_ptr<IssueSale_BillLoadingRegisterRequestVO> request, const QObject* screen,
        SaleM6_Reply<IssueSale_BillLoadingRegisterResponseVO> ok, SaleM6_Failure error = {});
    // The number is not sent: the request has no field for it.
    static void senderSaleM6_BillLoadingQueryRequestVOWithNumber(const QString& number, const QObject* screen,
                                                                 SaleM6_Reply<IssueSale_BillLoadingQueryResponseVO> ok,
                                                                 SaleM6_Failure error = {});
    // Confirms a delivery by its bill, with the print step named in its log text.
    static void senderSaleM6_MakesureOutBoundRequestVOWithBillID(const QString& billID, const QObject* screen,
                                                                 SaleM6_Reply<IssueSale_MakeSureOutBoundResponseVO> ok,
                                                                 SaleM6_Failure error = {});
    // Despite "Number" in the name, the value wanted is the bill's ID.
    static void senderSaleM6_BillLoadingCancelRequestVOWithNumber(const QString& billID, const QObject* screen,
                                                                  SaleM6_Reply<IssueSale_BillLoadingCancelResponseVO> ok,
                                                                  SaleM6_Failure error = {});
    // First step of choosing numbers: the ranges for a bill.
    // senderSaleM6_GetLabelledRequestVOWithReq then asks for the free numbers within a range, and
    // senderSaleM6_SubmitLabelledRequestVOWithBillID submits the choice.
    static void senderSaleM6_GetIntervalNumberRequestVOWithbillID(const QString& billID, const QObject* screen,
                                                                  SaleM6_Reply<IssueSale_GetIntervalNumberResponseVO> ok,
                                                                  SaleM6_Failure error = {});
    static void senderSaleM6_GetLabelledRequestVOWithReq(std::shared_ptr<IssueSale_GetLabelledRequestVO> request,
                                                         const QObject* screen,
                                                         SaleM6_Reply<IssueSale_GetLabelledResponseVO> ok,
                                                         SaleM6_Failure error = {});
    // Both values are strings, so the compiler would not notice them swapped: bill first, number
    // second.
    static void senderSaleM6_SubmitLabelledRequestVOWithBillID(const QString& billID, const QString& inputNumber,
                                                               const QObject* screen,
                                                               SaleM6_Reply<IssueSale_SubmitLabelledResponseVO> ok,
                                                               SaleM6_Failure error = {});
    // Asks what can be transferred and takes no values, despite the "Submit" in its name.
    static void senderSaleM6_SubmitApplyRequestVOWithResponseVO(const QObject* screen,
                                                                SaleM6_Reply<IssueSale_SubmitApplyResponseVO> ok,
                                                                SaleM6_Failure error = {});
    // Quotes the transfer fee for a commodity and a quantity given as text. Here too both
    // parameters are strings, and their order is what assigns them.
    static void senderSaleM6_SubmitFundRequestVOWithCommodityID(const QString& commodityID, const QString& quantity,
                                                                const QObject* screen,
                                                                SaleM6_Reply<IssueSale_SubmitFundResponseVO> ok,
                                                                SaleM6_Failure error = {});
    // Opens a transfer, which can then be confirmed or revoked by bill ID through the two methods
    // further down.
    static void senderSaleM6_TransferApplyRequestVOWithReq(std::shared_ptr<IssueSale_TransferApplyRequestVO> request,
                                                           const QObject* screen,
                                                           SaleM6_Reply<IssueSale_TransferApplyResponseVO> ok,
                                                           SaleM6_Failure error = {});
    static void senderSaleM6_ChangeBillLoadingDetailRequestVOWithResponseVO(
        const QObject* screen, SaleM6_Reply<IssueSale_ChangeBillLoadingDetailResponseVO> ok, SaleM6_Failure error = {});
    // Confirms a transfer, not a delivery, although the name speaks of loading.
    static void senderSaleM6_ChangeBillLoadingRequestVOWithBillID(const QString& billID, const QObject* screen,
                                                                  SaleM6_Reply<IssueSale_ChangeBillLoadingResponseVO> ok,
                                                                  SaleM6_Failure error = {});
    static void senderSaleM6_TransferRevokeRequestVOWithBillID(const QString& billID, const QObject* screen,
                                                               SaleM6_Reply<IssueSale_TransferRevokeResponseVO> ok,
                                                               SaleM6_Failure error = {});
    // Reads the numbers chosen for a delivery and leaves them unchanged.
    static void senderSaleM6_BillLabelledQueryRequestVOWithBillID(const QString& billID, const QObject* screen,
                                                                  SaleM6_Reply<IssueSale_BillLabelledQueryResponseVO> ok,
                                                                  SaleM6_Failure error = {});
    // Performs the settlement in one request; the fees are a separate query with a record type of
    // its own.
    static void senderSaleM6_OneStepSettlementQueryWithReq(std::shared_ptr<IssueSale_OneStepSettlementRequestVO> request,
                                                           const QObject* screen,
                                                           SaleM6_Reply<IssueSale_OneStepSettlementResponseVO> ok,
                                                           SaleM6_Failure error = {});
    // DT goes out as "1", whatever the record held.
    static void senderSaleM6_OneStepSettlementFundQueryWithReq(
        std::shared_ptr<IssueSale_OneStepSettlementFundRequestVO> request, const QObject* screen,
        SaleM6_Reply<IssueSale_OneStepSettlementFundResponseVO> ok, SaleM6_Failure error = {});
    // On the bill servlet.
    static void senderSaleM6_QueryDefaultAddressWithReq(std::shared_ptr<IssueSale_QueryAddressRequestVO> request,
                                                        const QObject* screen,
                                                        SaleM6_Reply<IssueSale_QueryAddressResponseVO> ok,
                                                        SaleM6_Failure error = {});
};

} // namespace qorv
