/*
 * Keeps the request tables of the subscription and allotment services and forwards each typed
 * sender call to the template's common sender. A method supplies a role name with either text
 * arguments or a ready record; issueM6FeatureSend packs them into a Call and sends it under
 * issueM6Profile(). That profile lists both tables among its serviceClasses, so the role text in a
 * method and in its table row must stay equal. The methods are static and keep no state, and the
 * tables are constant once built.
 */
#include "IssueM6/IssueM6_HttpTrades.h"

namespace qorv {

namespace {

using Kind = IssueSaleSender::Kind;

} // namespace

// Built on the first call; later calls return the same object, and C++ makes the first
// construction thread-safe. issueM6Profile() calls this while its own static is still being built,
// so nothing here may ask for the profile, or that initialisation would re-enter itself. Row
// fields are positional: selector, role, argument names, log format, kind, notification. The first
// row therefore has to write Kind::Build to reach its notification, while rows ending at the log
// format keep the defaults. Both notifications here repeat the text of kIssueM6FrimStatus, so
// change them together.
const IssueSaleServiceClass& IssueM6_IssueIssueHttpTrade::serviceClass()
{
    // The log formats are the server team's own lines, blanks included.
    static const IssueSaleServiceClass table{
        QStringLiteral("IssueM6_IssueIssueHttpTrade"),
        QStringLiteral("IssueM6/YR_IssueM6/Thread/IssueM6_IssueIssueHttpTrade"),
        {
            {QStringLiteral("senderIssueM6_DeletePurchaseRequestVOWithNumber:responseVO:andError:"),
             QStringLiteral("DeletePurchaseRequestVO"), {QStringLiteral("planID")},
             QStringLiteral("%@ 撤销申购协议occur error=%@"),
             Kind::Build, QStringLiteral("IssueM6_broadcast_frim_status")},
            {QStringLiteral("senderIssueM6_IssueCommodityDetailRequestVOWithPlanID:responseVO:andError:"),
             QStringLiteral("IssueCommodityDetailRequestVO"), {QStringLiteral("planID")},
             QStringLiteral("%@ 8.获取最大可申购量协议occur error=%@")},
            {QStringLiteral("senderIssueM6_IssueOrderRequestVOWithReq:responseVO:andError:"),
             QStringLiteral("IssueOrderRequestVO"), {}, QStringLiteral("%@ 9.发行申购协议occur error=%@"),
             Kind::PassThrough, QStringLiteral("IssueM6_broadcast_frim_status")},
            {QStringLiteral("senderIssueM6_IssueCommodityRequestVOResponseVO:andError:"),
             QStringLiteral("IssueCommodityRequestVO"), {}, QStringLiteral("%@  7.发行商品查询协议occur error=%@")},
            {QStringLiteral("senderIssueM6_IssueOrderQueryRequestVOWithNumber:responseVO:andError:"),
             QStringLiteral("IssueOrderQueryRequestVO"), {}, QStringLiteral("%@  10.发行申购查询协议occur error=%@"),
             Kind::BuildIgnoring},
            {QStringLiteral("senderIssueM6_IssueTradeQueryRequestVOWithResponseVO:andError:"),
             QStringLiteral("IssueTradeQueryRequestVO"), {}, QStringLiteral("%@ 11.发行中签查询协议occur error=%@")},
        }};
    return table;
}

const IssueSaleServiceClass& IssueM6_IssueRatioAssignHttpTrade::serviceClass()
{
    // Same row layout as the subscription table. The confirmation row is the one that takes the
    // caller's record and carries a notification, whose text differs from the subscription one.
    // Only the maximum-quantity row names an argument, so only its method passes a string.
    static const IssueSaleServiceClass table{
        QStringLiteral("IssueM6_IssueRatioAssignHttpTrade"),
        QStringLiteral("IssueM6/YR_IssueM6/Thread/IssueM6_IssueRatioAssignHttpTrade"),
        {
            {QStringLiteral("senderIssueM6_IssueRatioassignQueryRequestVOWithResponseVO:andError:"),
             QStringLiteral("IssueRatioassignQueryRequestVO"), {}, QStringLiteral("%@ 1.比例配售查询协议occur error=%@")},
            {QStringLiteral("senderIssueM6_IssueRatioassignMaxqtyQueryRequestVOWithNumber:responseVO:andError:"),
             QStringLiteral("IssueRatioassignMaxqtyQueryRequestVO"), {QStringLiteral("issueID")},
             QStringLiteral("%@ 2.比例配售最大数量查询协议occur error=%@")},
            {QStringLiteral("senderIssueM6_IssueRatioassignSureRequestVOWithReq:responseVO:andError:"),
             QStringLiteral("IssueRatioassignSureRequestVO"), {}, QStringLiteral("%@  3.比例配售确认协议occur error=%@"),
             Kind::PassThrough, QStringLiteral("ReissueSuccess")},
            {QStringLiteral("senderIssueM6_IssueRadtotradeQueryRequestVOWithReq:responseVO:andError:"),
             QStringLiteral("IssueRadtotradeQueryRequestVO"), {}, QStringLiteral("%@  4.比例配售成交查询协议occur error=%@"),
             Kind::BuildIgnoring},
            {QStringLiteral("senderIssueM6_IssuepecassignOrderQueryRequestVOWithNResponseVO:andError:"),
             QStringLiteral("IssuepecassignOrderQueryRequestVO"), {},
             QStringLiteral("%@  5.定向配售委托查询协议occur error=%@")},
            {QStringLiteral("senderIssueM6_IssueSpecassignTradeQueryRequestVOWithResponseVO:andError:"),
             QStringLiteral("IssueSpecassignTradeQueryRequestVO"), {},
             QStringLiteral("%@  6.定向配售成交查询协议occur error=%@")},
        }};
    return table;
}

// The row names one argument, planID, and the list holds one value, so `number` is what fills
// planID. The null request means there is no caller's record and the row's Build kind applies.
void IssueM6_IssueIssueHttpTrade::senderIssueM6_DeletePurchaseRequestVOWithNumber(
    const QString& number, const QObject* screen, IssueM6_Reply<IssueSale_DeletePurchaseResponseVO> ok,
    IssueM6_Failure error)
{
    issueM6FeatureSend(QStringLiteral("DeletePurchaseRequestVO"), {number}, nullptr, screen, std::move(ok), std::move(error));
}

// The reply type is deduced from `ok`, so the response class in this signature alone decides which
// record the callback gets; there is no second place to keep in step.
void IssueM6_IssueIssueHttpTrade::senderIssueM6_IssueCommodityDetailRequestVOWithPlanID(
    const QString& planID, const QObject* screen, IssueM6_Reply<IssueSale_IssueCommodityDetailResponseVO> ok,
    IssueM6_Failure error)
{
    issueM6FeatureSend(QStringLiteral("IssueCommodityDetailRequestVO"), {planID}, nullptr, screen, std::move(ok),
                std::move(error));
}

// Pass-through row: the caller fills the record, so the argument list stays empty. Moving
// `request` gives up this method's reference only; a caller that kept its own pointer still shares
// the same record.
void IssueM6_IssueIssueHttpTrade::senderIssueM6_IssueOrderRequestVOWithReq(
    std::shared_ptr<IssueSale_IssueOrderRequestVO> request, const QObject* screen,
    IssueM6_Reply<IssueSale_IssueOrderResponseVO> ok, IssueM6_Failure error)
{
    issueM6FeatureSend(QStringLiteral("IssueOrderRequestVO"), {}, std::move(request), screen, std::move(ok), std::move(error));
}

// Nothing to fill in: the empty list agrees with the row's empty argument names. Pass the screen
// that the callbacks touch, because with a null `screen` they are not dropped when that screen
// goes.
void IssueM6_IssueIssueHttpTrade::senderIssueM6_IssueCommodityRequestVOResponseVO(
    const QObject* screen, IssueM6_Reply<IssueSale_IssueCommodityResponseVO> ok, IssueM6_Failure error)
{
    issueM6FeatureSend(QStringLiteral("IssueCommodityRequestVO"), {}, nullptr, screen, std::move(ok), std::move(error));
}

// `number` stops here, so calls with "1" and "2" send the same query. Putting it in the list would
// give the row a value for which it names no argument.
void IssueM6_IssueIssueHttpTrade::senderIssueM6_IssueOrderQueryRequestVOWithNumber(
    const QString& number, const QObject* screen, IssueM6_Reply<IssueSale_IssueOrderQueryResponseVO> ok,
    IssueM6_Failure error)
{
    Q_UNUSED(number);
    issueM6FeatureSend(QStringLiteral("IssueOrderQueryRequestVO"), {}, nullptr, screen, std::move(ok), std::move(error));
}

// `error` may be left out by the caller; an empty function is then passed on in its place.
void IssueM6_IssueIssueHttpTrade::senderIssueM6_IssueTradeQueryRequestVOWithResponseVO(
    const QObject* screen, IssueM6_Reply<IssueSale_IssueTradeQueryResponseVO> ok, IssueM6_Failure error)
{
    issueM6FeatureSend(QStringLiteral("IssueTradeQueryRequestVO"), {}, nullptr, screen, std::move(ok), std::move(error));
}

// The list of ratio allotments depends on no input, so the role name alone selects what is sent.
void IssueM6_IssueRatioAssignHttpTrade::senderIssueM6_IssueRatioassignQueryRequestVOWithResponseVO(
    const QObject* screen, IssueM6_Reply<IssueSale_IssueRatioassignQueryResponseVO> ok, IssueM6_Failure error)
{
    issueM6FeatureSend(QStringLiteral("IssueRatioassignQueryRequestVO"), {}, nullptr, screen, std::move(ok), std::move(error));
}

// `number` is the value for the row's one argument name, issueID, not planID as in the
// subscription table.
void IssueM6_IssueRatioAssignHttpTrade::senderIssueM6_IssueRatioassignMaxqtyQueryRequestVOWithNumber(
    const QString& number, const QObject* screen, IssueM6_Reply<IssueSale_IssueRatioassignMaxqtyQueryResponseVO> ok,
    IssueM6_Failure error)
{
    issueM6FeatureSend(QStringLiteral("IssueRatioassignMaxqtyQueryRequestVO"), {number}, nullptr, screen, std::move(ok),
                std::move(error));
}

// The second pass-through sender: the record goes on as the caller filled it, converted to a
// RequestVO pointer, so its class must derive from RequestVO.
void IssueM6_IssueRatioAssignHttpTrade::senderIssueM6_IssueRatioassignSureRequestVOWithReq(
    std::shared_ptr<IssueSale_IssueRatioassignSureRequestVO> request, const QObject* screen,
    IssueM6_Reply<IssueSale_IssueRatioassignSureResponseVO> ok, IssueM6_Failure error)
{
    issueM6FeatureSend(QStringLiteral("IssueRatioassignSureRequestVO"), {}, std::move(request), screen, std::move(ok),
                std::move(error));
}

// Unlike the order query above, this method does hand its argument on; it is the row's
// BuildIgnoring kind that keeps the record out of the request. Changing that kind would make the
// passed record matter.
void IssueM6_IssueRatioAssignHttpTrade::senderIssueM6_IssueRadtotradeQueryRequestVOWithReq(
    std::shared_ptr<IssueSale_IssueRadtotradeQueryRequestVO> ignored, const QObject* screen,
    IssueM6_Reply<IssueSale_IssueRadtotradeQueryResponseVO> ok, IssueM6_Failure error)
{
    issueM6FeatureSend(QStringLiteral("IssueRadtotradeQueryRequestVO"), {}, std::move(ignored), screen, std::move(ok),
                std::move(error));
}

// This role is spelled "Issuepecassign" and the next one "IssueSpecassign". Each has to match its
// own row letter for letter, so do not align one without its row.
void IssueM6_IssueRatioAssignHttpTrade::senderIssueM6_IssuepecassignOrderQueryRequestVOWithNResponseVO(
    const QObject* screen, IssueM6_Reply<IssueSale_IssuepecassignOrderQueryResponseVO> ok, IssueM6_Failure error)
{
    issueM6FeatureSend(QStringLiteral("IssuepecassignOrderQueryRequestVO"), {}, nullptr, screen, std::move(ok),
                std::move(error));
}

void IssueM6_IssueRatioAssignHttpTrade::senderIssueM6_IssueSpecassignTradeQueryRequestVOWithResponseVO(
    const QObject* screen, IssueM6_Reply<IssueSale_IssueSpecassignTradeQueryResponseVO> ok, IssueM6_Failure error)
{
    issueM6FeatureSend(QStringLiteral("IssueSpecassignTradeQueryRequestVO"), {}, nullptr, screen, std::move(ok),
                std::move(error));
}

} // namespace qorv
