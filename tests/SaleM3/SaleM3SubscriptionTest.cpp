// The sale M3 module's subscription and restock: its names for the M3 records, and the
// generation's screen cases under its profile, names and format types.
#include "SaleM3/SaleM3_Classes.h"
#include "SaleM3/SaleM3_SubscriptionScreens.h"
#include "support/IssueSaleM3SubscriptionCases.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;
using namespace qorv::test::m3subscription;

namespace {

struct SaleM3SubscriptionTwin {
    static const IssueSaleProfile& profile() { return saleM3Profile(); }
    static const IssueSaleM3SubscriptionNames& names() { return saleM3SubscriptionNames(); }
    static void registerScreens() { SaleM3_Trade::registerScreens(); }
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

INSTANTIATE_TYPED_TEST_SUITE_P(SaleM3, IssueSaleM3SubscriptionScreens, SaleM3SubscriptionTwin);

// The module's records are the generation's under its own names: rows, results and
// requests made, described and archived as "SaleM3_", with the protocols unchanged.
TEST(SaleM3SubscriptionRecords, TheGenerationsRecordsUnderTheModulesNames)
{
    SaleM3_ReissueCommodityRequestVO offers;
    EXPECT_EQ(offers.getProtocolName(), QStringLiteral("reissue_commodity"));
    auto reply = std::dynamic_pointer_cast<IssueSaleM3_ReissueCommodityResponseVO>(offers.getResponseVO());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->className(), QStringLiteral("SaleM3_ReissueCommodityResponseVO"));
    reply->setValueFromXmlStr(QStringLiteral("<?xml version=\"1.0\"?><DWIK_MOBILE><REP name='reissue_commodity'>%1"
                                             "<RESULTLIST>%2</RESULTLIST></REP></DWIK_MOBILE>")
                                  .arg(ok(), placementRow("210001", "300", "6000.00", "30.00", "0")),
                              &offers);
    ASSERT_TRUE(reply->resultList && reply->resultList->reissueCommodityArray.size() == 1);
    EXPECT_EQ(reply->resultList->reissueCommodityArray.first()->className(), QStringLiteral("SaleM3_ReissueCommodityInfo"));
    EXPECT_EQ(SaleM3_IssueOrderRequestVO().getProtocolName(), QStringLiteral("issue_order"));
    EXPECT_EQ(SaleM3_HReissueCommodityRequestVO().getResponseVO()->className(),
              QStringLiteral("SaleM3_HReissueCommodityResponseVO"));
}
