// The issue M3 module's subscription container against the built demo exchange (mode "1").
#include "IssueM3/IssueM3_Classes.h"
#include "IssueM3/IssueM3_SubscriptionScreens.h"
#include "support/IssueSaleM3SubscriptionWalk.h"

using namespace qorv;
using namespace qorv::test;
using namespace qorv::test::m3subscription;

namespace {

// Besides the names and screen classes that the loopback tests also take, the walk needs details
// of the running exchange: the servlet path, the key for subscribing and a commodity that has a
// placement.
struct IssueM3WalkTwin {
    static const IssueSaleProfile& profile() { return issueM3Profile(); }
    static const IssueSaleM3SubscriptionNames& names() { return issueM3SubscriptionNames(); }
    static void registerScreens() { IssueTrade::registerScreens(); }
    using Entry = IssueTrade;
    static QString servletPath() { return QStringLiteral("/issue-frontend-trade/mobileHttpServlet"); }
    static quint64 subscribeKey() { return 5; }
    // The trader is returned as a new copy, so changes made to it do not reach the caller's
    // record. The entry object and the text are part of the suite's signature but not needed by
    // this module.
    static std::shared_ptr<TraderVO> trader(IssueTrade&, const TraderVO& t, const QString&)
    {
        return std::make_shared<TraderVO>(t);
    }
    static QString placedCommodity() { return QStringLiteral("110001"); }
    using Container = Issue_QueryMainViewController;
    using List = Issue_IssueCommodityVC;
    using Form = Issue_IssueOrderVC;
    using Placements = Issue_ReissueCommodityVC;
    using Sure = Issue_ReissueCommoditySureVC;
    using Orders = Issue_IssueOrderQueryVC;
    using Deals = Issue_IssueTradeQueryVC;
    using History = Issue_HReissueCommodityVC;
};

} // namespace

// The walk's steps come from the support header; this line binds them to this module's type.
INSTANTIATE_TYPED_TEST_SUITE_P(IssueM3, IssueSaleM3SubscriptionWalk, IssueM3WalkTwin);
