/*
 * Sends the bill requests of the M6 module through the template's common sender. Each public
 * method packs its input into issueM6BillSend, which fills a Call and hands it to
 * IssueSale_FeatureSender under the M6 profile. serviceClass() holds the matching descriptions,
 * one row per method, with argument fields, log format, kind and requery name. The role string is
 * what a call and its row have in common, so the two spellings must stay equal, and the arguments
 * must follow the order of the row's fields.
 */
#include "IssueM6/IssueM6_BillHttpTrade.h"

namespace qorv {

namespace {

// Reply is deduced from the ok callback, so a method's signature alone fixes which response type
// is asked for. Callers give either a list of arguments, a ready request, or neither; none gives
// both.
template <typename Reply>
void issueM6BillSend(const char* role, QStringList arguments, std::shared_ptr<RequestVO> request,
                     const QObject* screen, IssueM6_Reply<Reply> ok, IssueM6_Failure error)
{
    IssueSale_FeatureSender::Call call;
    call.requestRole = QLatin1String(role);
    call.arguments = std::move(arguments);
    call.request = std::move(request);
    // A plain pointer that is not owned here; it ties the callbacks to the life of the screen.
    call.screen = screen;
    IssueSale_FeatureSender::send<Reply>(issueM6Profile(), std::move(call), std::move(ok), std::move(error));
}

} // namespace

// The table is built on the first call and kept for the rest of the program, so the returned
// reference stays valid. C++ makes the initialisation of a local static happen once, even if two
// threads arrive together.
const IssueSaleServiceClass& IssueM6_BillHttpTrade::serviceClass()
{
    using Kind = IssueSaleSender::Kind;
    // The defaults suit a plain query: the request is built from the fields and no requery name is
    // given. Format texts are read as UTF-8 because they hold Chinese; the other strings go
    // through Latin-1 and must stay within it.
    const auto row = [](const char* selector, const char* role, QStringList fields, const char* format,
                        Kind kind = Kind::Build, const char* requery = "") {
        return IssueSaleSender{QLatin1String(selector), QLatin1String(role), std::move(fields), QString::fromUtf8(format),
                               kind, QLatin1String(requery)};
    };
    const QString billID = QStringLiteral("billID");
    // What a change of unknown outcome has query again: the delivery or the transfer records.
    const char* deliveryChanged = "IssueM6_broadcast_bill_status";
    // The transfer name goes with applying, confirming and revoking a transfer. The delivery name
    // above goes with registering, outbound confirmation, cancelling and submitting a chosen
    // number.
    const char* transferChanged = "IssueM6_broadcast_bill_changeOwner";
    // The log formats are the server team's own lines, blanks included.
    static const IssueSaleServiceClass table = [&] {
        // The kind has to agree with the method below. PassThrough rows belong to the methods that
        // take a finished request object, and their field lists are empty. Build rows name one
        // field for each argument sent, so SubmitFundRequestVO has commodityID and quantity.
        // BuildIgnoring belongs to the delivery query, whose number is dropped. The numbers in the
        // log texts run from 1 to 18 in row order, so a logged 7 leads to the outbound
        // confirmation.
        IssueSaleServiceClass t{QStringLiteral("IssueM6_BillHttpTrade"),
                                QStringLiteral("IssueM6/YR_IssueM6/Thread/IssueM6_BillHttpTrade"),
                                {
            row("senderIssueM6_FirmHoldingCommodityQueryRequestVOWithResponseVO:andError:",
                "FirmHoldingCommodityQueryRequestVO", {}, "%@ 1.交易商持仓商品查询协议occur error=%@"),
            row("senderIssueM6_FirmHoldingWarehouseQueryRequestVOWithCommodityID:responseVO:andError:",
                "FirmHoldingWarehouseQueryRequestVO", {QStringLiteral("commodityID")}, "%@ 2.商品仓库查询协议occur error=%@"),
            row("senderIssueM6_SendVerificationCodeRequestVOWithReq:responseVO:andError:",
                "SendVerificationCodeRequestVO", {}, "%@ 3.发送验证码请求协议occur error=%@", Kind::PassThrough),
            row("senderIssueM6_TreadeFundRequestVOWithReq:responseVO:andError:", "TreadeFundRequestVO", {},
                "%@ 4.交收资金查询协议occur error=%@", Kind::PassThrough),
            row("senderIssueM6_BillLoadingRegisterRequestVOWithReq:responseVO:andError:", "BillLoadingRegisterRequestVO",
                {}, "%@ 5.交收申请协议occur error=%@", Kind::PassThrough, deliveryChanged),
            row("senderIssueM6_BillLoadingQueryRequestVOWithNumber:responseVO:andError:", "BillLoadingQueryRequestVO", {},
                "%@ 6.交收申请查询协议occur error=%@", Kind::BuildIgnoring),
            row("senderIssueM6_MakesureOutBoundRequestVOWithBillID:responseVO:andError:", "MakesureOutBoundRequestVO",
                {billID}, "%@ 7.交收确认(打印操作)协议occur error=%@", Kind::Build, deliveryChanged),
            row("senderIssueM6_BillLoadingCancelRequestVOWithNumber:responseVO:andError:", "BillLoadingCancelRequestVO",
                {billID}, "%@ 8. 交收撤销协议occur error=%@", Kind::Build, deliveryChanged),
            row("senderIssueM6_GetIntervalNumberRequestVOWithbillID:responseVO:andError:", "GetIntervalNumberRequestVO",
                {billID}, "%@ 9. 获取选号区间协议occur error=%@"),
            row("senderIssueM6_GetLabelledRequestVOWithReq:responseVO:andError:", "GetLabelledRequestVO", {},
                "%@ 10.获取区间所有可用选号协议occur error=%@", Kind::PassThrough),
            row("senderIssueM6_SubmitLabelledRequestVOWithBillID:withInputNumber:responseVO:andError:",
                "SubmitLabelledRequestVO", {billID, QStringLiteral("inputNumber")}, "%@  11.提交选号协议occur error=%@",
                Kind::Build, deliveryChanged),
            row("senderIssueM6_SubmitApplyRequestVOWithResponseVO:andError:", "SubmitApplyRequestVO", {},
                "%@ 12.可过户申请协议occur error=%@"),
            row("senderIssueM6_SubmitFundRequestVOWithCommodityID:withQuantity:responseVO:andError:",
                "SubmitFundRequestVO", {QStringLiteral("commodityID"), QStringLiteral("quantity")},
                "%@ 13.过户资金查询协议occur error=%@"),
            row("senderIssueM6_TransferApplyRequestVOWithReq:responseVO:andError:", "TransferApplyRequestVO", {},
                "%@  14.过户申请协议occur error=%@", Kind::PassThrough, transferChanged),
            row("senderIssueM6_ChangeBillLoadingDetailRequestVOWithResponseVO:andError:",
                "ChangeBillLoadingDetailRequestVO", {}, "%@ 15.过户查询协议occur error=%@"),
            row("senderIssueM6_ChangeBillLoadingRequestVOWithBillID:responseVO:andError:", "ChangeBillLoadingRequestVO",
                {billID}, "%@ 16过户确认协议occur error=%@", Kind::Build, transferChanged),
            row("senderIssueM6_TransferRevokeRequestVOWithBillID:responseVO:andError:", "TransferRevokeRequestVO",
                {billID}, "%@ 17.过户撤销协议occur error=%@", Kind::Build, transferChanged),
            row("senderIssueM6_BillLabelledQueryRequestVOWithBillID:responseVO:andError:", "BillLabelledQueryRequestVO",
                {billID}, "%@ 18获取交收所选号协议occur error=%@"),
        }};
        // The transfer fee quotation logs a refusal with one blank more than a transport failure.
        for (IssueSaleSender& s : t.senders)
            if (s.requestRole == QLatin1String("SubmitFundRequestVO"))
                s.refusalLogFormat = QString::fromUtf8("%@  13.过户资金查询协议occur error=%@");
        // The refusal format has to be set before this return, because the table is const
        // afterwards. For the transfer fee the usual format has one blank before 13 and the
        // refusal format has two, so the logs tell the cases apart.
        return t;
    }();
    return table;
}

// Neither arguments nor a request are given, which agrees with the empty field list of this Build
// row.
void IssueM6_BillHttpTrade::senderIssueM6_FirmHoldingCommodityQueryRequestVOWithResponseVO(
    const QObject* screen, IssueM6_Reply<IssueSale_FirmHoldingCommodityQueryResponseVO> ok, IssueM6_Failure error)
{
    issueM6BillSend("FirmHoldingCommodityQueryRequestVO", {}, nullptr, screen, std::move(ok), std::move(error));
}

// The commodity ID is the single argument and fills the row's commodityID field.
void IssueM6_BillHttpTrade::senderIssueM6_FirmHoldingWarehouseQueryRequestVOWithCommodityID(
    const QString& commodityID, const QObject* screen, IssueM6_Reply<IssueSale_FirmHoldingWarehouseQueryResponseVO> ok,
    IssueM6_Failure error)
{
    issueM6BillSend("FirmHoldingWarehouseQueryRequestVO", {commodityID}, nullptr, screen, std::move(ok), std::move(error));
}

// The caller's request is passed on as a shared pointer, not copied here, so a caller that keeps
// its own pointer still refers to the same object.
void IssueM6_BillHttpTrade::senderIssueM6_SendVerificationCodeRequestVOWithReq(
    std::shared_ptr<IssueSale_SendVerificationCodeRequestVO> request, const QObject* screen,
    IssueM6_Reply<IssueSale_SendVerificationCodeResponseVO> ok, IssueM6_Failure error)
{
    issueM6BillSend("SendVerificationCodeRequestVO", {}, std::move(request), screen, std::move(ok), std::move(error));
}

// The role is spelled Treade in the row as well; correcting one of the two strings alone would
// break their match.
void IssueM6_BillHttpTrade::senderIssueM6_TreadeFundRequestVOWithReq(std::shared_ptr<IssueSale_TreadeFundRequestVO> request,
                                                                     const QObject* screen,
                                                                     IssueM6_Reply<IssueSale_TreadeFundResponseVO> ok,
                                                                     IssueM6_Failure error)
{
    issueM6BillSend("TreadeFundRequestVO", {}, std::move(request), screen, std::move(ok), std::move(error));
}

// This call changes data on the server, so its row carries the delivery requery name: if the
// outcome stays unknown, the delivery records are queried again.
void IssueM6_BillHttpTrade::senderIssueM6_BillLoadingRegisterRequestVOWithReq(
    std::shared_ptr<IssueSale_BillLoadingRegisterRequestVO> request, const QObject* screen,
    IssueM6_Reply<IssueSale_BillLoadingRegisterResponseVO> ok, IssueM6_Failure error)
{
    issueM6BillSend("BillLoadingRegisterRequestVO", {}, std::move(request), screen, std::move(ok), std::move(error));
}

void IssueM6_BillHttpTrade::senderIssueM6_BillLoadingQueryRequestVOWithNumber(
    const QString& number, const QObject* screen, IssueM6_Reply<IssueSale_BillLoadingQueryResponseVO> ok,
    IssueM6_Failure error)
{
    // The number is accepted but goes nowhere, so calls with different numbers make the same
    // request.
    Q_UNUSED(number);
    issueM6BillSend("BillLoadingQueryRequestVO", {}, nullptr, screen, std::move(ok), std::move(error));
}

// The role is written Makesure while the response type is written MakeSure. The string has to
// follow the row, and the compiler can't notice a slip in it.
void IssueM6_BillHttpTrade::senderIssueM6_MakesureOutBoundRequestVOWithBillID(
    const QString& billID, const QObject* screen, IssueM6_Reply<IssueSale_MakeSureOutBoundResponseVO> ok,
    IssueM6_Failure error)
{
    issueM6BillSend("MakesureOutBoundRequestVO", {billID}, nullptr, screen, std::move(ok), std::move(error));
}

// The selector ends in Number, but the value is a bill ID and fills the billID field.
void IssueM6_BillHttpTrade::senderIssueM6_BillLoadingCancelRequestVOWithNumber(
    const QString& billID, const QObject* screen, IssueM6_Reply<IssueSale_BillLoadingCancelResponseVO> ok,
    IssueM6_Failure error)
{
    issueM6BillSend("BillLoadingCancelRequestVO", {billID}, nullptr, screen, std::move(ok), std::move(error));
}

// Asks for the range of numbers open to one bill. It changes nothing, so its row has no requery
// name.
void IssueM6_BillHttpTrade::senderIssueM6_GetIntervalNumberRequestVOWithbillID(
    const QString& billID, const QObject* screen, IssueM6_Reply<IssueSale_GetIntervalNumberResponseVO> ok,
    IssueM6_Failure error)
{
    issueM6BillSend("GetIntervalNumberRequestVO", {billID}, nullptr, screen, std::move(ok), std::move(error));
}

// The request comes ready made from the caller, so nothing is checked or filled in here.
void IssueM6_BillHttpTrade::senderIssueM6_GetLabelledRequestVOWithReq(std::shared_ptr<IssueSale_GetLabelledRequestVO> request,
                                                                      const QObject* screen,
                                                                      IssueM6_Reply<IssueSale_GetLabelledResponseVO> ok,
                                                                      IssueM6_Failure error)
{
    issueM6BillSend("GetLabelledRequestVO", {}, std::move(request), screen, std::move(ok), std::move(error));
}

// The order of the arguments is the order of the row's fields. With bill 12 and number 305 the
// list is 12, 305, giving billID 12 and inputNumber 305. Both are strings, so swapping them would
// still compile.
void IssueM6_BillHttpTrade::senderIssueM6_SubmitLabelledRequestVOWithBillID(
    const QString& billID, const QString& inputNumber, const QObject* screen,
    IssueM6_Reply<IssueSale_SubmitLabelledResponseVO> ok, IssueM6_Failure error)
{
    issueM6BillSend("SubmitLabelledRequestVO", {billID, inputNumber}, nullptr, screen, std::move(ok), std::move(error));
}

// Takes no input from the caller; its row logs it as the request about what can be transferred,
// and treats it as a query without a requery name.
void IssueM6_BillHttpTrade::senderIssueM6_SubmitApplyRequestVOWithResponseVO(
    const QObject* screen, IssueM6_Reply<IssueSale_SubmitApplyResponseVO> ok, IssueM6_Failure error)
{
    issueM6BillSend("SubmitApplyRequestVO", {}, nullptr, screen, std::move(ok), std::move(error));
}

// The quantity travels as the text it was given, with no parsing or range check here. Commodity
// first and quantity second, as the row lists them.
void IssueM6_BillHttpTrade::senderIssueM6_SubmitFundRequestVOWithCommodityID(
    const QString& commodityID, const QString& quantity, const QObject* screen,
    IssueM6_Reply<IssueSale_SubmitFundResponseVO> ok, IssueM6_Failure error)
{
    issueM6BillSend("SubmitFundRequestVO", {commodityID, quantity}, nullptr, screen, std::move(ok), std::move(error));
}

// The finished application is passed through. Its row carries the transfer requery name, unlike
// the fee quotation before it.
void IssueM6_BillHttpTrade::senderIssueM6_TransferApplyRequestVOWithReq(
    std::shared_ptr<IssueSale_TransferApplyRequestVO> request, const QObject* screen,
    IssueM6_Reply<IssueSale_TransferApplyResponseVO> ok, IssueM6_Failure error)
{
    issueM6BillSend("TransferApplyRequestVO", {}, std::move(request), screen, std::move(ok), std::move(error));
}

void IssueM6_BillHttpTrade::senderIssueM6_ChangeBillLoadingDetailRequestVOWithResponseVO(
    const QObject* screen, IssueM6_Reply<IssueSale_ChangeBillLoadingDetailResponseVO> ok, IssueM6_Failure error)
{
    issueM6BillSend("ChangeBillLoadingDetailRequestVO", {}, nullptr, screen, std::move(ok), std::move(error));
}

// Confirms a transfer, going by the row's log text, although the name reads like a query. It
// shares the transfer requery name with applying and revoking.
void IssueM6_BillHttpTrade::senderIssueM6_ChangeBillLoadingRequestVOWithBillID(
    const QString& billID, const QObject* screen, IssueM6_Reply<IssueSale_ChangeBillLoadingResponseVO> ok,
    IssueM6_Failure error)
{
    issueM6BillSend("ChangeBillLoadingRequestVO", {billID}, nullptr, screen, std::move(ok), std::move(error));
}

// Sends the same single billID as the confirmation above; the role string is what separates
// revoking from confirming.
void IssueM6_BillHttpTrade::senderIssueM6_TransferRevokeRequestVOWithBillID(
    const QString& billID, const QObject* screen, IssueM6_Reply<IssueSale_TransferRevokeResponseVO> ok,
    IssueM6_Failure error)
{
    issueM6BillSend("TransferRevokeRequestVO", {billID}, nullptr, screen, std::move(ok), std::move(error));
}

// Reads the numbers already chosen for a delivery, whereas GetIntervalNumberRequestVO asks for the
// range to choose from.
void IssueM6_BillHttpTrade::senderIssueM6_BillLabelledQueryRequestVOWithBillID(
    const QString& billID, const QObject* screen, IssueM6_Reply<IssueSale_BillLabelledQueryResponseVO> ok,
    IssueM6_Failure error)
{
    issueM6BillSend("BillLabelledQueryRequestVO", {billID}, nullptr, screen, std::move(ok), std::move(error));
}

} // namespace qorv
