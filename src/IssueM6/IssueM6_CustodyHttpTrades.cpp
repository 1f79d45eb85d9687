/*
 * Sends the module's custody requests: a static sender hands a request name, its argument values,
 * an optional ready-made request, the asking screen and two handlers to issueM6FeatureSend.
 * Neither class holds state. What differs between requests sits in two constant tables: the fields
 * the values go to, how the request is made, the log line for an error and the notification that
 * goes with it. A sender and its table row are tied only by the request name, a plain string, and
 * by the order of the values, so both sides have to change together.
 */
#include "IssueM6/IssueM6_CustodyHttpTrades.h"

namespace qorv {

namespace {

using CustodyKind = IssueSaleSender::Kind;

} // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. The rows copy kIssueM6TrustApplyRequery, so that first call has to come after the
// constant's own initialisation. Row entries are positional: selector, request name, field names,
// log format, then kind and notification. A row that gives a notification must therefore spell out
// its kind as well. The two %@ places in a format are not Qt markers: QString::arg leaves them as
// they are.
const IssueSaleServiceClass& IssueM6_IssueTrustPlanHttpTrade::serviceClass()
{
    // The log formats are the server team's own lines, blanks and slashes included.
    static const IssueSaleServiceClass table{
        QStringLiteral("IssueM6_IssueTrustPlanHttpTrade"),
        QStringLiteral("IssueM6/YR_IssueM6/Thread/IssueM6_IssueTrustPlanHttpTrade"),
        {
            {QStringLiteral("senderIssueM6_TrustplanQueryRequestVOWithResponseVO:andError:"),
             QStringLiteral("TrustplanQueryRequestVO"), {}, QStringLiteral("%@ 1.托管计划申请协议occur error=%@")},
            {QStringLiteral("senderIssueM6_WarehouseQueryRequestVOWithCommodityID:responseVO:andError:"),
             QStringLiteral("WarehouseQueryRequestVO"), {QStringLiteral("commodityID")},
             QStringLiteral("%@  2.仓库查询协议occur error=%@")},
            {QStringLiteral("senderIssueM6_TrustBillQueryRequestVOWithCommodityID:WithWarehouseID:responseVO:andError:"),
             QStringLiteral("TrustBillQueryRequestVO"), {QStringLiteral("commodityID"), QStringLiteral("warehouseID")},
             QStringLiteral("%@ 3可用托管申请仓单查询协议occur error=%@")},
            {QStringLiteral("senderIssueM6_TrustApplyRequestVOWithReq:responseVO:andError:"),
             QStringLiteral("TrustApplyRequestVO"), {}, QStringLiteral("%@ 4.托管申请协议occur error=%@"),
             CustodyKind::PassThrough, kIssueM6TrustApplyRequery},
            {QStringLiteral("senderIssueM6_TrustApplyQueryRequestVOWithResponseVO:andError:"),
             QStringLiteral("TrustApplyQueryRequestVO"), {}, QStringLiteral("%@ /5.托管申请查询协议occur error=%@")},
            {QStringLiteral("senderIssueM6_TrustApplyRevokeRequestVOWithTrustID:responseVO:andError:"),
             QStringLiteral("TrustApplyRevokeRequestVO"), {QStringLiteral("trustID")},
             QStringLiteral("%@ 6.撤销托管申请协议occur error=%@"),
             CustodyKind::Build, kIssueM6TrustApplyRequery},
        }};
    // The application and its revocation carry the same notification, because either one can leave
    // the list of applications out of date. The four queries carry none: a query without an answer
    // leaves nothing in doubt.
    return table;
}

// Same row layout and lifetime as the custody plan table, with kIssueM6TrustPurchaseRequery shared
// by the purchase and its withdrawal.
const IssueSaleServiceClass& IssueM6_IssueTrustPlanIssueHttpTrade::serviceClass()
{
    // The kinds tell how a selector's argument relates to the field list. A Build row lists the
    // field its argument fills, a PassThrough row lists none because the caller brings the whole
    // request, and the BuildIgnoring row lists none although its selector takes a number.
    static const IssueSaleServiceClass table{
        QStringLiteral("IssueM6_IssueTrustPlanIssueHttpTrade"),
        QStringLiteral("IssueM6/YR_IssueM6/Thread/IssueM6_IssueTrustPlanIssueHttpTrade"),
        {
            {QStringLiteral("senderIssueM6_TrustCommodityQueryRequestVOResponseVO:andError:"),
             QStringLiteral("TrustCommodityQueryRequestVO"), {},
             QStringLiteral("%@ 1.托管发行商品查询协议occur error=%@")},
            {QStringLiteral("senderIssueM6_TrustPurchaseMaxqtyQueryRequestVOWithtrustPlanID:responseVO:andError:"),
             QStringLiteral("TrustPurchaseMaxqtyQueryRequestVO"), {QStringLiteral("trustPlanID")},
             QStringLiteral("%@ 2.获取托管发行最大可申购数量查询协议occur error=%@")},
            {QStringLiteral("senderIssueM6_TrustPurchaseRequestVOWithReq:responseVO:andError:"),
             QStringLiteral("TrustPurchaseRequestVO"), {}, QStringLiteral("%@ 3.托管发行商品申购协议occur error=%@"),
             CustodyKind::PassThrough, kIssueM6TrustPurchaseRequery},
            {QStringLiteral("senderIssueM6_TrustDeletepurchaseRequestVOWithNumber:responseVO:andError:"),
             QStringLiteral("TrustDeletepurchaseRequestVO"), {QStringLiteral("issueID")},
             QStringLiteral("%@ 4.撤销托管发行商品申购协议occur error=%@"),
             CustodyKind::Build, kIssueM6TrustPurchaseRequery},
            {QStringLiteral("senderIssueM6_PurchaseOrderQueryRequestVOWithNumber:responseVO:andError:"),
             QStringLiteral("PurchaseOrderQueryRequestVO"), {},
             QStringLiteral("%@ 5.托管发行申购委托查询协议occur error=%@"), CustodyKind::BuildIgnoring},
            {QStringLiteral("senderIssueM6_TrusttradeQueryRequestVOWithResponseVO:andError:"),
             QStringLiteral("TrusttradeQueryRequestVO"), {},
             QStringLiteral("%@ 6.托管发行申购中签查询协议occur error=%@")},
        }};
    return table;
}

// An empty value list and a null request belong together here: the row names no fields, so there
// is nothing to fill in. Both handlers are moved on, so code added after the send must not use
// them.
void IssueM6_IssueTrustPlanHttpTrade::senderIssueM6_TrustplanQueryRequestVOWithResponseVO(
    const QObject* screen, IssueM6_Reply<IssueSale_TrustplanQueryResponseVO> ok, IssueM6_Failure error)
{
    issueM6FeatureSend(QStringLiteral("TrustplanQueryRequestVO"), {}, nullptr, screen, std::move(ok), std::move(error));
}

// The one value lands in the row's only field, commodityID.
void IssueM6_IssueTrustPlanHttpTrade::senderIssueM6_WarehouseQueryRequestVOWithCommodityID(
    const QString& commodityID, const QObject* screen, IssueM6_Reply<IssueSale_WarehouseQueryResponseVO> ok,
    IssueM6_Failure error)
{
    issueM6FeatureSend(QStringLiteral("WarehouseQueryRequestVO"), {commodityID}, nullptr, screen, std::move(ok),
                       std::move(error));
}

// Values are matched to fields by position. For commodity 110001 and warehouse WH01 the list is
// {110001, WH01} against {commodityID, warehouseID}; both are strings, so swapping them would
// still compile and would ask for the wrong bills.
void IssueM6_IssueTrustPlanHttpTrade::senderIssueM6_TrustBillQueryRequestVOWithCommodityID(
    const QString& commodityID, const QString& warehouseID, const QObject* screen,
    IssueM6_Reply<IssueSale_TrustBillQueryResponseVO> ok, IssueM6_Failure error)
{
    issueM6FeatureSend(QStringLiteral("TrustBillQueryRequestVO"), {commodityID, warehouseID}, nullptr, screen,
                       std::move(ok), std::move(error));
}

// The values travel inside the caller's request object, so the value list stays empty. Moving the
// pointer gives up this function's share only; a caller that kept a copy still holds the same
// object.
void IssueM6_IssueTrustPlanHttpTrade::senderIssueM6_TrustApplyRequestVOWithReq(
    std::shared_ptr<IssueSale_TrustApplyRequestVO> request, const QObject* screen,
    IssueM6_Reply<IssueSale_TrustApplyResponseVO> ok, IssueM6_Failure error)
{
    issueM6FeatureSend(QStringLiteral("TrustApplyRequestVO"), {}, std::move(request), screen, std::move(ok),
                       std::move(error));
}

void IssueM6_IssueTrustPlanHttpTrade::senderIssueM6_TrustApplyQueryRequestVOWithResponseVO(
    const QObject* screen, IssueM6_Reply<IssueSale_TrustApplyQueryResponseVO> ok, IssueM6_Failure error)
{
    issueM6FeatureSend(QStringLiteral("TrustApplyQueryRequestVO"), {}, nullptr, screen, std::move(ok), std::move(error));
}

// Sent by value like a query, yet its row carries the requery notification, because it changes an
// application.
void IssueM6_IssueTrustPlanHttpTrade::senderIssueM6_TrustApplyRevokeRequestVOWithTrustID(
    const QString& trustID, const QObject* screen, IssueM6_Reply<IssueSale_TrustApplyRevokeResponseVO> ok,
    IssueM6_Failure error)
{
    issueM6FeatureSend(QStringLiteral("TrustApplyRevokeRequestVO"), {trustID}, nullptr, screen, std::move(ok),
                       std::move(error));
}

void IssueM6_IssueTrustPlanIssueHttpTrade::senderIssueM6_TrustCommodityQueryRequestVOResponseVO(
    const QObject* screen, IssueM6_Reply<IssueSale_TrustCommodityQueryResponseVO> ok, IssueM6_Failure error)
{
    issueM6FeatureSend(QStringLiteral("TrustCommodityQueryRequestVO"), {}, nullptr, screen, std::move(ok),
                       std::move(error));
}

// The parameter is the custody plan's ID, not a commodity's as in the warehouse query.
void IssueM6_IssueTrustPlanIssueHttpTrade::senderIssueM6_TrustPurchaseMaxqtyQueryRequestVOWithtrustPlanID(
    const QString& trustPlanID, const QObject* screen, IssueM6_Reply<IssueSale_TrustPurchaseMaxqtyQueryResponseVO> ok,
    IssueM6_Failure error)
{
    issueM6FeatureSend(QStringLiteral("TrustPurchaseMaxqtyQueryRequestVO"), {trustPlanID}, nullptr, screen,
                       std::move(ok), std::move(error));
}

// Works like the custody application: the filled request is passed through and the value list is
// empty.
void IssueM6_IssueTrustPlanIssueHttpTrade::senderIssueM6_TrustPurchaseRequestVOWithReq(
    std::shared_ptr<IssueSale_TrustPurchaseRequestVO> request, const QObject* screen,
    IssueM6_Reply<IssueSale_TrustPurchaseResponseVO> ok, IssueM6_Failure error)
{
    issueM6FeatureSend(QStringLiteral("TrustPurchaseRequestVO"), {}, std::move(request), screen, std::move(ok),
                       std::move(error));
}

// The number goes out as issueID, the field named in the table's row; the parameter's own name
// plays no part in the request.
void IssueM6_IssueTrustPlanIssueHttpTrade::senderIssueM6_TrustDeletepurchaseRequestVOWithNumber(
    const QString& number, const QObject* screen, IssueM6_Reply<IssueSale_TrustDeletepurchaseResponseVO> ok,
    IssueM6_Failure error)
{
    issueM6FeatureSend(QStringLiteral("TrustDeletepurchaseRequestVO"), {number}, nullptr, screen, std::move(ok),
                       std::move(error));
}

void IssueM6_IssueTrustPlanIssueHttpTrade::senderIssueM6_PurchaseOrderQueryRequestVOWithNumber(
    const QString& number, const QObject* screen, IssueM6_Reply<IssueSale_PurchaseOrderQueryResponseVO> ok,
    IssueM6_Failure error)
{
    // Adding the number to the value list would give a value with no field to go to, as the row's
    // field list is empty. The parameter keeps the signature in step with the selector in the
    // table.
    Q_UNUSED(number);
    issueM6FeatureSend(QStringLiteral("PurchaseOrderQueryRequestVO"), {}, nullptr, screen, std::move(ok),
                       std::move(error));
}

void IssueM6_IssueTrustPlanIssueHttpTrade::senderIssueM6_TrusttradeQueryRequestVOWithResponseVO(
    const QObject* screen, IssueM6_Reply<IssueSale_TrusttradeQueryResponseVO> ok, IssueM6_Failure error)
{
    issueM6FeatureSend(QStringLiteral("TrusttradeQueryRequestVO"), {}, nullptr, screen, std::move(ok),
                       std::move(error));
}

} // namespace qorv
