// The issue M3 module's bill pages: the generation's bill page cases under its profile,
// names and texts.
#include "IssueM3/IssueM3_BillRecords.h"
#include "IssueM3/IssueM3_BillScreens.h"
#include "IssueM3/IssueM3_Classes.h"
#include "support/IssueSaleM3BillCases.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test::m3bill;

namespace {

// Binds the shared typed bill page suite to the M3 module. The struct is never instantiated here:
// the suite reads its static functions for the profile, texts and notification name, and its
// aliases for the concrete controllers and the bill row type.
struct IssueM3BillTwin {
    static const IssueSaleProfile& profile() { return issueM3Profile(); }
    static QString text(const char* key) { return Bundle(QStringLiteral("YR_IssueBundle")).localizedString(QLatin1String(key)); }
    static QString billNotification() { return QStringLiteral("Issue_broadcast_bill_status"); }
    static QString noHoldingsText() { return QString::fromUtf8("没有持仓量"); }
    // Both unknown-state texts are null strings, which Qt compares equal to empty ones.
    static QString unknownBillStateText() { return QString(); }
    static QString unknownCostStateText() { return QString(); }
    static void registerScreens() { IssueTrade::registerScreens(); }
    using Password = Issue_SetBillPasswordViewController;
    using Owner = Issue_ChangBillOwnerViewController;
    using List = Issue_BillQueryViewController;
    using Register = Issue_BillRegisterViewController;
    using Numbers = Issue_ChooseLabelViewController;
    using Online = Issue_DeliverOnlineViewController;
    using Costs = Issue_BIllLoadingCostViewController;
    using Bill = Issue_BillLoadingQueryInfo;
};

} // namespace

// The first argument prefixes the test names, which keeps them apart from another instantiation of
// the same suite.
INSTANTIATE_TYPED_TEST_SUITE_P(IssueM3, IssueSaleM3BillScreens, IssueM3BillTwin);
