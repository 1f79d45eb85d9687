/*
 * Builds the table that describes each bill protocol to the template's sender: the role, the
 * fields filled from call arguments, how the request comes about and the notification used for a
 * re-query. The row helper derives the sender's name and log text from the role, so a further
 * protocol takes one more row. The bill form names such roles as text, for example
 * FirmHoldingWarehouseQueryRequestVO, so a role changed here must change there too.
 */
#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillService.h"

namespace qorv {

IssueSaleServiceClass issueSaleM3BillServiceClass(const QString& className, const QString& sourceFile,
                                                  const QString& billNotification)
{
    using Kind = IssueSaleSender::Kind;
    // The defaults suit a plain query: a built request and no re-query. Among the pass-through
    // rows, ChangeBillLoadingDetailRequestVO and GetLabelledRequestVO also leave the re-query
    // empty.
    const auto row = [](const char* role, QStringList fields, Kind kind = Kind::Build, const QString& requery = {}) {
        const QString r = QLatin1String(role);
        // Role GetLabelledRequestVO gives the name senderGetLabelledRequestVO and the log text "%@
        // GetLabelledRequestVO occur error=%@".
        return IssueSaleSender{QStringLiteral("sender") + r, r, std::move(fields),
                               QStringLiteral("%@ ") + r + QStringLiteral(" occur error=%@"), kind, requery};
    };
    const QString bill = QStringLiteral("billID");
    // The screens fill the records whose fields are the trader's typing; the rest are
    // built from the bill's number.
    return {className,
            sourceFile,
            {
                row("BillLoadingQueryRequestVO", {}),
                row("BillControlStatusRequestVO", {bill}),
                row("BillLoadingCancelRequestVO", {bill}, Kind::Build, billNotification),
                row("MakesureOutBoundRequestVO", {bill}, Kind::Build, billNotification),
                row("ChangeBillPasswordRequestVO", {}, Kind::PassThrough, billNotification),
                row("ChangeBillLoadingDetailRequestVO", {}, Kind::PassThrough),
                row("ChangeBillLoadingRequestVO", {}, Kind::PassThrough, billNotification),
                row("FirmHoldingCommodityQueryRequestVO", {}),
                row("FirmHoldingWarehouseQueryRequestVO", {QStringLiteral("commodityID")}),
                row("BillLoadingRegisterRequestVO", {}, Kind::PassThrough, billNotification),
                row("BillLoadingCostQueryRequestVO", {QStringLiteral("startRegisterDate"),
                                                      QStringLiteral("endRegisterDate")}),
                row("BillLabelledQueryRequestVO", {bill}),
                row("GetIntervalNumberRequestVO", {QStringLiteral("commodityID"), bill}),
                row("GetLabelledRequestVO", {}, Kind::PassThrough),
                row("SubmitLabelledRequestVO", {bill, QStringLiteral("inputNumber")}, Kind::Build, billNotification),
                row("SubmitOnlineDistributionRequestVO", {}, Kind::PassThrough, billNotification),
                row("MakesureOnlineDistributionRequestVO", {bill}, Kind::Build, billNotification),
                row("CancelOnlineDistributionRequestVO", {bill}, Kind::Build, billNotification),
                row("DeliveryOnlineDetailRequestVO", {bill}),
            }};
}

} // namespace qorv
