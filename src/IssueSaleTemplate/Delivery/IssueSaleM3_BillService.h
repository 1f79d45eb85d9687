#pragma once
// The M3 bill service class: a sender row per bill, number and online-distribution
// protocol, run by the template's one sender role. Issue M3 and sale M3 name it and its
// log source each; the rows are the same.
#include "IssueSaleTemplate/IssueSaleServiceClass.h"

namespace qorv {

// billNotification: the module's full bill notification ("Issue_broadcast_bill_status"),
// which has the bill list query again when a change's outcome is unknown.
IssueSaleServiceClass issueSaleM3BillServiceClass(const QString& className, const QString& sourceFile,
                                                  const QString& billNotification);

} // namespace qorv
