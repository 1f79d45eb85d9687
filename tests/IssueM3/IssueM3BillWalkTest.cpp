// The issue M3 module's bill container against the built demo exchange (mode "1").
#include "IssueM3/IssueM3_BillScreens.h"
#include "IssueM3/IssueM3_Classes.h"
#include "support/IssueSaleM3BillWalk.h"

using namespace qorv;
using namespace qorv::test::m3bill;
using namespace qorv::test;

namespace {

// Binds the shared typed walk through the bill container to the M3 module. The suite takes its
// entry class, servlet path, list key, trader and controllers from this struct, which holds no
// state of its own.
struct IssueM3BillWalkTwin {
    static const IssueSaleProfile& profile() { return issueM3Profile(); }
    static QString text(const char* key) { return Bundle(QStringLiteral("YR_IssueBundle")).localizedString(QLatin1String(key)); }
    static void registerScreens() { IssueTrade::registerScreens(); }
    using Entry = IssueTrade;
    static QString servletPath() { return QStringLiteral("/issue-frontend-trade/mobileHttpServlet"); }
    static quint64 billListKey() { return 10; }
    // M3 needs neither the entry nor the text argument to prepare a trader. It returns a separate
    // copy, so changes made to it do not reach the caller's object.
    static std::shared_ptr<TraderVO> trader(IssueTrade&, const TraderVO& t, const QString&)
    {
        return std::make_shared<TraderVO>(t);
    }
    using List = Issue_BillQueryViewController;
    using Password = Issue_SetBillPasswordViewController;
    using Owner = Issue_ChangBillOwnerViewController;
    using Costs = Issue_BIllLoadingCostViewController;
    using Register = Issue_BillRegisterViewController;
    using Numbers = Issue_ChooseLabelViewController;
    using Online = Issue_DeliverOnlineViewController;
    using Detail = Issue_DeliverDetailViewController;
};

} // namespace

// Another module can instantiate the same suite with its own twin; the prefix keeps the names
// distinct.
INSTANTIATE_TYPED_TEST_SUITE_P(IssueM3, IssueSaleM3BillWalk, IssueM3BillWalkTwin);
