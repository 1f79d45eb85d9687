// The sale M3 module's subscription container against the built demo exchange (mode "10").
#include "SaleM3/SaleM3_Classes.h"
#include "SaleM3/SaleM3_SubscriptionScreens.h"
#include "support/IssueSaleM3SubscriptionWalk.h"

using namespace qorv;
using namespace qorv::test;
using namespace qorv::test::m3subscription;

namespace {

// Binds the shared subscription walk to this module: the suite is written against a type parameter
// and takes its profile, names, servlet path, entry class and screen classes from here. The trader
// record comes from a call on the entry, not from a fixture.
struct SaleM3WalkTwin {
    static const IssueSaleProfile& profile() { return saleM3Profile(); }
    static const IssueSaleM3SubscriptionNames& names() { return saleM3SubscriptionNames(); }
    static void registerScreens() { SaleM3_Trade::registerScreens(); }
    using Entry = SaleM3_Trade;
    static QString servletPath() { return QStringLiteral("/sale-frontend-trade/mobileHttpServlet"); }
    // In the store test's key table, key 7 selects the first tab of the bill container.
    static quint64 subscribeKey() { return 7; }
    // The record with the sale rights the card asks of the market.
    static std::shared_ptr<TraderVO> trader(SaleM3_Trade& entry, const TraderVO& t, const QString& url)
    {
        return entry.getBillManagementWebURL(t, url);
    }
    static QString placedCommodity() { return QStringLiteral("210001"); }
    using Container = SaleM3_QueryMainViewController;
    using List = SaleM3_IssueCommodityVC;
    using Form = SaleM3_IssueOrderVC;
    using Placements = SaleM3_ReissueCommodityVC;
    using Sure = SaleM3_ReissueCommoditySureVC;
    using Orders = SaleM3_IssueOrderQueryVC;
    using Deals = SaleM3_IssueTradeQueryVC;
    using History = SaleM3_HReissueCommodityVC;
};

} // namespace

// The twin's members are resolved at compile time, so dropping or renaming one that a case uses
// breaks the build, not a run.
INSTANTIATE_TYPED_TEST_SUITE_P(SaleM3, IssueSaleM3SubscriptionWalk, SaleM3WalkTwin);
