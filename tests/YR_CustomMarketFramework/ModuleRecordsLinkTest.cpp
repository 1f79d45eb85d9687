// The program links every module's own record declarations. Nothing in the shell names
// these classes: a module reaches them by name through the record registry, so a module
// whose declarations the linker left out would send and describe the template's records
// (no order mode, the template's names) without any error. The names below are looked up
// as text, so this test pulls none of them into its own link.
#include "HttpTrade/RecordCore.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_Screens.h"

#include <gtest/gtest.h>

using namespace qorv;

TEST(ModuleRecordsLinkTest, EachModulesOwnRecordsAreRegisteredUnderItsNames)
{
    qorv::registerCustomMarketScreens();
    const char* classes[] = {
        // Time-bargain M6 sends the template's own records.
        "M6Trade_OrderSubmitRequestVO",
        // Direct-sell M6: its order carries the order mode; its deal rows the opposite side.
        "DirectSellM6_OrderSubmitRequestVO",
        "DirectSellM6_DealDetailResponseResultListRecVO",
        // Issue M6: one class from each of its declaration files.
        "IssueM6_OrderSubmitRequestVO",
        "IssueM6_IssueSpecassignTradeQueryRequestVO",
        "IssueM6_TrusttradeQueryRequestVO",
        "IssueM6_ChangeBillLoadingResultVO",
    };
    for (const char* name : classes) {
        SCOPED_TRACE(name);
        const FieldTable* table = RecordRegistry::find(QLatin1String(name));
        ASSERT_NE(table, nullptr) << "left out of the link";
        const auto record = table->make();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->className(), QLatin1String(name));
    }
}
