/*
 * Sends the SaleM6 bill requests by pairing a static table with thin typed methods. A table row
 * holds what is fixed about a request: its selector, role, field names, log format, kind and the
 * broadcast tied to an unknown outcome. A method supplies what varies, namely the arguments or a
 * ready request record, the screen and the two callbacks, and names its row by the role string.
 * The calls go through saleM6BillSend into the template's feature sender together with the
 * module's profile. Role, field order and kind must therefore agree between a row and its method.
 */
#include "SaleM6/SaleM6_BillHttpTrade.h"

#include "SaleM6/SaleM6_Profile.h"

namespace qorv {

namespace {

// Reply is deduced from the type of `ok`, so the method's signature decides which response type
// the sender is instantiated with. That works because callers pass a SaleM6_Reply object; a bare
// lambda would not deduce. `request` takes the base RequestVO, and the derived record pointers
// convert to it on the way in.
template <typename Reply>
void saleM6BillSend(const char* role, QStringList arguments, std::shared_ptr<RequestVO> request, const QObject* screen,
                    SaleM6_Reply<Reply> ok, SaleM6_Failure error)
{
    // A call carries either arguments or a request record, or neither for a query without
    // parameters. The methods below pass nullptr when they have no record and an empty list when
    // they have one.
    IssueSale_FeatureSender::Call call;
    call.requestRole = QLatin1String(role);
    call.arguments = std::move(arguments);
    call.request = std::move(request);
    // A plain pointer, not ownership: the call does not keep the screen alive.
    call.screen = screen;
    // Reply has to be spelled out here, since it is the explicit template argument that selects
    // the response type. The call and both callbacks are moved, so none of them may be read after
    // this line.
    IssueSale_FeatureSender::send<Reply>(saleM6Profile(), std::move(call), std::move(ok), std::move(error));
}

} // namespace

// The table is a function-local static: the lambda that fills it runs on the first call,
// initialisation is thread-safe, and later calls return a reference to the same object. The
// reference stays valid while the program runs, and the table is const once built, so an
// adjustment to a row belongs inside the lambda.
const IssueSaleServiceClass& SaleM6_BillHttpTrade::serviceClass()
{
    using Kind = IssueSaleSender::Kind;
    // Builds one row from positional values. The defaults describe a plain query: Kind::Build and
    // an empty requery name. Because defaults fill from the right, a row that needs a requery name
    // must also write its kind, which is why some rows spell out Kind::Build. The log format is
    // read as UTF-8 for its Chinese text, while selector and role are plain ASCII.
    const auto row = [](const char* selector, const char* role, QStringList fields, const char* format,
                        Kind kind = Kind::Build, const char* requery = "") {
        return IssueSaleSender{QLatin1String(selector), QLatin1String(role), std::move(fields), QString::fromUtf8(format),
                               kind, QLatin1String(requery)};
    };
    // Field names line up by position with the arguments a method passes, which carry no names of
    // their own. The submit-number row lists billID then inputNumber, and its method passes
    // {billID, inputNumber}; swapping one side alone would put the values under the wrong names.
    const QString billID = QStringLiteral("billID");
    // What a change of unknown outcome has query again: the delivery or the transfer records.
    const char* deliveryChanged = "SaleM6_broadcast_bill_status";
    // Used by the rows that apply for, confirm or revoke a transfer. The delivery name above
    // serves registration, confirmation, cancellation, number submission and one-step settlement.
    // Rows that merely query keep the empty default, as they change nothing that would need
    // reading again.
    const char* transferChanged = "SaleM6_broadcast_bill_changeOwner";
    // The log formats are the server team's own lines, blanks included.
    static const IssueSaleServiceClass table = [&] {
        // The kind follows from what the method hands over. Build rows go with an argument list
        // and no record, PassThrough rows with a record made by the caller and no arguments, and
        // the single BuildIgnoring row with a method whose parameter is dropped. Changing a kind
        // here means changing the matching method too. The two %@ in a format are placeholders
        // left unfilled at this point.
        IssueSaleServiceClass t{QStringLiteral("SaleM6_BillHttpTrade"), QStringLiteral("SaleM6/YR_SaleM6/Thread/SaleM6_BillHttpTrade"),
                                {
            row("senderSaleM6_FirmHoldingCommodityQueryRequestVOWithResponseVO:andError:",
                "FirmHoldingCommodityQueryRequestVO", {}, "%@ 1.交易商存货商品查询协议occur error=%@"),
            row("senderSaleM6_FirmHoldingWarehouseQueryRequestVOWithCommodityID:responseVO:andError:",
                "FirmHoldingWarehouseQueryRequestVO", {QStringLiteral("commodityID")}, "%@ 2.商品仓库查询协议occur error=%@"),
            row("senderSaleM6_SendVerificationCodeRequestVOWithReq:responseVO:andError:", "SendVerificationCodeRequestVO",
                {}, "%@ 3.发送验证码请求协议occur error=%@", Kind::PassThrough),
            row("senderSaleM6_TreadeFundRequestVOWithReq:responseVO:andError:", "TreadeFundRequestVO", {},
                "%@ 4.交收资金查询协议occur error=%@", Kind::PassThrough),
            row("senderSaleM6_BillLoadingRegisterRequestVOWithReq:responseVO:andError:", "BillLoadingRegisterRequestVO",
                {}, "%@ 5.交收申请协议occur error=%@", Kind::PassThrough, deliveryChanged),
            row("senderSaleM6_BillLoadingQueryRequestVOWithNumber:responseVO:andError:", "BillLoadingQueryRequestVO", {},
                "%@ 6.交收申请查询协议occur error=%@", Kind::BuildIgnoring),
            row("senderSaleM6_MakesureOutBoundRequestVOWithBillID:responseVO:andError:", "MakesureOutBoundRequestVO",
                {billID}, "%@ 7.交收确认(打印操作)协议occur error=%@", Kind::Build, deliveryChanged),
            row("senderSaleM6_BillLoadingCancelRequestVOWithNumber:responseVO:andError:", "BillLoadingCancelRequestVO",
                {billID}, "%@ 8. 交收撤销协议occur error=%@", Kind::Build, deliveryChanged),
            row("senderSaleM6_GetIntervalNumberRequestVOWithbillID:responseVO:andError:", "GetIntervalNumberRequestVO",
                {billID}, "%@ 9. 获取选号区间协议occur error=%@"),
            row("senderSaleM6_GetLabelledRequestVOWithReq:responseVO:andError:", "GetLabelledRequestVO", {},
                "%@ 10.获取区间所有可用选号协议occur error=%@", Kind::PassThrough),
            row("senderSaleM6_SubmitLabelledRequestVOWithBillID:withInputNumber:responseVO:andError:",
                "SubmitLabelledRequestVO", {billID, QStringLiteral("inputNumber")}, "%@  11.提交选号协议occur error=%@",
                Kind::Build, deliveryChanged),
            row("senderSaleM6_SubmitApplyRequestVOWithResponseVO:andError:", "SubmitApplyRequestVO", {},
                "%@ 12.可过户申请协议occur error=%@"),
            row("senderSaleM6_SubmitFundRequestVOWithCommodityID:withQuantity:responseVO:andError:", "SubmitFundRequestVO",
                {QStringLiteral("commodityID"), QStringLiteral("quantity")}, "%@  13.过户资金查询协议occur error=%@"),
            row("senderSaleM6_TransferApplyRequestVOWithReq:responseVO:andError:", "TransferApplyRequestVO", {},
                "%@  14.过户申请协议occur error=%@", Kind::PassThrough, transferChanged),
            row("senderSaleM6_ChangeBillLoadingDetailRequestVOWithResponseVO:andError:", "ChangeBillLoadingDetailRequestVO",
                {}, "%@ 15.过户查询协议occur error=%@"),
            row("senderSaleM6_ChangeBillLoadingRequestVOWithBillID:responseVO:andError:", "ChangeBillLoadingRequestVO",
                {billID}, "%@ 16过户确认协议occur error=%@", Kind::Build, transferChanged),
            row("senderSaleM6_TransferRevokeRequestVOWithBillID:responseVO:andError:", "TransferRevokeRequestVO", {billID},
                "%@ 17.过户撤销协议occur error=%@", Kind::Build, transferChanged),
            row("senderSaleM6_BillLabelledQueryRequestVOWithBillID:responseVO:andError:", "BillLabelledQueryRequestVO",
                {billID}, "%@ 18获取交收所选号协议occur error=%@"),
            row("senderSaleM6_OneStepSettlementQueryWithReq:responseVO:andError:", "OneStepSettlementRequestVO", {},
                "%@ 一键交收协议occur error=%@", Kind::PassThrough, deliveryChanged),
            row("senderSaleM6_OneStepSettlementFundQueryWithReq:responseVO:andError:", "OneStepSettlementFundRequestVO", {},
                "%@ 一键交收资金查询协议occur error=%@", Kind::PassThrough),
            row("senderSaleM6_QueryDefaultAddressWithReq:responseVO:andError:", "QueryAddressRequestVO", {},
                "%@ 查询默认地址协议occur error=%@", Kind::PassThrough),
        }};
        // Second pass for settings that row() has no parameter for. It needs a non-const reference
        // to write into the stored rows, and it finds them by exact role text, so renaming a role
        // in the table without renaming it here would silently drop the adjustment.
        for (IssueSaleSender& s : t.senders) {
            // The transfer fee quotation logs a refusal with one blank fewer than a transport failure.
            if (s.requestRole == QLatin1String("SubmitFundRequestVO"))
                s.refusalLogFormat = QString::fromUtf8("%@ 13.过户资金查询协议occur error=%@");
            // The fee quotation is answered for the one settlement type the client offers.
            if (s.requestRole == QLatin1String("OneStepSettlementFundRequestVO"))
                s.presetFields = {{QStringLiteral("settlementType"), QStringLiteral("1")}};
            // Delivery addresses live on the bill servlet.
            if (s.requestRole == QLatin1String("QueryAddressRequestVO")) s.transport = IssueSaleSender::Transport::Bill;
        }
        return t;
    }();
    return table;
}

// Neither arguments nor a record: the row is of kind Build with an empty field list.
void SaleM6_BillHttpTrade::senderSaleM6_FirmHoldingCommodityQueryRequestVOWithResponseVO(
    const QObject* screen, SaleM6_Reply<IssueSale_FirmHoldingCommodityQueryResponseVO> ok, SaleM6_Failure error)
{
    saleM6BillSend("FirmHoldingCommodityQueryRequestVO", {}, nullptr, screen, std::move(ok), std::move(error));
}

// The one argument fills the row's single field, commodityID.
void SaleM6_BillHttpTrade::senderSaleM6_FirmHoldingWarehouseQueryRequestVOWithCommodityID(
    const QString& commodityID, const QObject* screen, SaleM6_Reply<IssueSale_FirmHoldingWarehouseQueryResponseVO> ok,
    SaleM6_Failure error)
{
    saleM6BillSend("FirmHoldingWarehouseQueryRequestVO", {commodityID}, nullptr, screen, std::move(ok), std::move(error));
}

// The record pointer is taken by value and moved on; its contents are neither read nor checked
// here. The other methods taking a record work the same way.
void SaleM6_BillHttpTrade::senderSaleM6_SendVerificationCodeRequestVOWithReq(
    std::shared_ptr<IssueSale_SendVerificationCodeRequestVO> request, const QObject* screen,
    SaleM6_Reply<IssueSale_SendVerificationCodeResponseVO> ok, SaleM6_Failure error)
{
    saleM6BillSend("SendVerificationCodeRequestVO", {}, std::move(request), screen, std::move(ok), std::move(error));
}

void SaleM6_BillHttpTrade::senderSaleM6_TreadeFundRequestVOWithReq(std::shared_ptr<IssueSale_TreadeFundRequestVO> request,
                                                                   const QObject* screen,
                                                                   SaleM6_Reply<IssueSale_TreadeFundResponseVO> ok,
                                                                   SaleM6_Failure error)
{
    saleM6BillSend("TreadeFundRequestVO", {}, std::move(request), screen, std::move(ok), std::move(error));
}

// Registers a delivery, so unlike the fund query above its row names the delivery broadcast for an
// outcome that stays unknown.
void SaleM6_BillHttpTrade::senderSaleM6_BillLoadingRegisterRequestVOWithReq(
    std::shared_ptr<IssueSale_BillLoadingRegisterRequestVO> request, const QObject* screen,
    SaleM6_Reply<IssueSale_BillLoadingRegisterResponseVO> ok, SaleM6_Failure error)
{
    saleM6BillSend("BillLoadingRegisterRequestVO", {}, std::move(request), screen, std::move(ok), std::move(error));
}

// The parameter is unnamed because its value is dropped: "5" and "7" produce the same call. The
// row matches this with an empty field list and Kind::BuildIgnoring.
void SaleM6_BillHttpTrade::senderSaleM6_BillLoadingQueryRequestVOWithNumber(
    const QString&, const QObject* screen, SaleM6_Reply<IssueSale_BillLoadingQueryResponseVO> ok, SaleM6_Failure error)
{
    saleM6BillSend("BillLoadingQueryRequestVO", {}, nullptr, screen, std::move(ok), std::move(error));
}

// Mind the spelling: the role has "Makesure" while the response type has "MakeSure". Role texts
// are compared case-sensitively in the table above, so the string must stay as the row has it.
void SaleM6_BillHttpTrade::senderSaleM6_MakesureOutBoundRequestVOWithBillID(
    const QString& billID, const QObject* screen, SaleM6_Reply<IssueSale_MakeSureOutBoundResponseVO> ok,
    SaleM6_Failure error)
{
    saleM6BillSend("MakesureOutBoundRequestVO", {billID}, nullptr, screen, std::move(ok), std::move(error));
}

// The selector speaks of a number, but the value is sent as the row's billID field.
void SaleM6_BillHttpTrade::senderSaleM6_BillLoadingCancelRequestVOWithNumber(
    const QString& billID, const QObject* screen, SaleM6_Reply<IssueSale_BillLoadingCancelResponseVO> ok,
    SaleM6_Failure error)
{
    saleM6BillSend("BillLoadingCancelRequestVO", {billID}, nullptr, screen, std::move(ok), std::move(error));
}

// Reads the selectable number ranges for one bill. The selector's lower-case "billID" after "With"
// is the same in the table.
void SaleM6_BillHttpTrade::senderSaleM6_GetIntervalNumberRequestVOWithbillID(
    const QString& billID, const QObject* screen, SaleM6_Reply<IssueSale_GetIntervalNumberResponseVO> ok,
    SaleM6_Failure error)
{
    saleM6BillSend("GetIntervalNumberRequestVO", {billID}, nullptr, screen, std::move(ok), std::move(error));
}

void SaleM6_BillHttpTrade::senderSaleM6_GetLabelledRequestVOWithReq(std::shared_ptr<IssueSale_GetLabelledRequestVO> request,
                                                                    const QObject* screen,
                                                                    SaleM6_Reply<IssueSale_GetLabelledResponseVO> ok,
                                                                    SaleM6_Failure error)
{
    saleM6BillSend("GetLabelledRequestVO", {}, std::move(request), screen, std::move(ok), std::move(error));
}

// Order matters: the bill comes first, then the chosen number, as in the row's field list. For
// bill "12" and number "3" the arguments are {"12", "3"}.
void SaleM6_BillHttpTrade::senderSaleM6_SubmitLabelledRequestVOWithBillID(
    const QString& billID, const QString& inputNumber, const QObject* screen,
    SaleM6_Reply<IssueSale_SubmitLabelledResponseVO> ok, SaleM6_Failure error)
{
    saleM6BillSend("SubmitLabelledRequestVO", {billID, inputNumber}, nullptr, screen, std::move(ok), std::move(error));
}

void SaleM6_BillHttpTrade::senderSaleM6_SubmitApplyRequestVOWithResponseVO(
    const QObject* screen, SaleM6_Reply<IssueSale_SubmitApplyResponseVO> ok, SaleM6_Failure error)
{
    saleM6BillSend("SubmitApplyRequestVO", {}, nullptr, screen, std::move(ok), std::move(error));
}

// The quantity travels as the text the caller gave; nothing here parses it or checks its range. It
// must remain second, after the commodity, to meet the row's field order.
void SaleM6_BillHttpTrade::senderSaleM6_SubmitFundRequestVOWithCommodityID(
    const QString& commodityID, const QString& quantity, const QObject* screen,
    SaleM6_Reply<IssueSale_SubmitFundResponseVO> ok, SaleM6_Failure error)
{
    saleM6BillSend("SubmitFundRequestVO", {commodityID, quantity}, nullptr, screen, std::move(ok), std::move(error));
}

// Applies for a transfer, so an unknown outcome points to the transfer records, not the delivery
// ones.
void SaleM6_BillHttpTrade::senderSaleM6_TransferApplyRequestVOWithReq(
    std::shared_ptr<IssueSale_TransferApplyRequestVO> request, const QObject* screen,
    SaleM6_Reply<IssueSale_TransferApplyResponseVO> ok, SaleM6_Failure error)
{
    saleM6BillSend("TransferApplyRequestVO", {}, std::move(request), screen, std::move(ok), std::move(error));
}

// Queries the transfers without parameters. Its role differs from that of the confirmation below
// by the word "Detail" alone, and mixing the two up would select a row that changes data.
void SaleM6_BillHttpTrade::senderSaleM6_ChangeBillLoadingDetailRequestVOWithResponseVO(
    const QObject* screen, SaleM6_Reply<IssueSale_ChangeBillLoadingDetailResponseVO> ok, SaleM6_Failure error)
{
    saleM6BillSend("ChangeBillLoadingDetailRequestVO", {}, nullptr, screen, std::move(ok), std::move(error));
}

// Confirms a transfer, whereas senderSaleM6_MakesureOutBoundRequestVOWithBillID confirms a
// delivery. Both send just a billID, so the role is what tells them apart.
void SaleM6_BillHttpTrade::senderSaleM6_ChangeBillLoadingRequestVOWithBillID(
    const QString& billID, const QObject* screen, SaleM6_Reply<IssueSale_ChangeBillLoadingResponseVO> ok,
    SaleM6_Failure error)
{
    saleM6BillSend("ChangeBillLoadingRequestVO", {billID}, nullptr, screen, std::move(ok), std::move(error));
}

void SaleM6_BillHttpTrade::senderSaleM6_TransferRevokeRequestVOWithBillID(
    const QString& billID, const QObject* screen, SaleM6_Reply<IssueSale_TransferRevokeResponseVO> ok,
    SaleM6_Failure error)
{
    saleM6BillSend("TransferRevokeRequestVO", {billID}, nullptr, screen, std::move(ok), std::move(error));
}

// Reads back the numbers already chosen for a bill; the submitting counterpart is
// senderSaleM6_SubmitLabelledRequestVOWithBillID.
void SaleM6_BillHttpTrade::senderSaleM6_BillLabelledQueryRequestVOWithBillID(
    const QString& billID, const QObject* screen, SaleM6_Reply<IssueSale_BillLabelledQueryResponseVO> ok,
    SaleM6_Failure error)
{
    saleM6BillSend("BillLabelledQueryRequestVO", {billID}, nullptr, screen, std::move(ok), std::move(error));
}

// The settlement itself, which changes delivery data and so shares the delivery broadcast. The
// fund query below asks for the fees and names no broadcast.
void SaleM6_BillHttpTrade::senderSaleM6_OneStepSettlementQueryWithReq(
    std::shared_ptr<IssueSale_OneStepSettlementRequestVO> request, const QObject* screen,
    SaleM6_Reply<IssueSale_OneStepSettlementResponseVO> ok, SaleM6_Failure error)
{
    saleM6BillSend("OneStepSettlementRequestVO", {}, std::move(request), screen, std::move(ok), std::move(error));
}

// The settlement type is not set here: the row's presetFields entry supplies it, so this method
// forwards the record like the others.
void SaleM6_BillHttpTrade::senderSaleM6_OneStepSettlementFundQueryWithReq(
    std::shared_ptr<IssueSale_OneStepSettlementFundRequestVO> request, const QObject* screen,
    SaleM6_Reply<IssueSale_OneStepSettlementFundResponseVO> ok, SaleM6_Failure error)
{
    saleM6BillSend("OneStepSettlementFundRequestVO", {}, std::move(request), screen, std::move(ok), std::move(error));
}

// Nothing in this call mentions the servlet; the row's transport setting makes the difference.
void SaleM6_BillHttpTrade::senderSaleM6_QueryDefaultAddressWithReq(std::shared_ptr<IssueSale_QueryAddressRequestVO> request,
                                                                   const QObject* screen,
                                                                   SaleM6_Reply<IssueSale_QueryAddressResponseVO> ok,
                                                                   SaleM6_Failure error)
{
    saleM6BillSend("QueryAddressRequestVO", {}, std::move(request), screen, std::move(ok), std::move(error));
}

} // namespace qorv
