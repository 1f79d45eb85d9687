// React's code tables: order states 1 to 5 (withdrawn orders are not waiting), and every
// other code of its cards and commodity query, under the module's own profile.
#include "../QuoteTemplate/QuoteCodeTablesTable.h"
#include "ReactM6/ReactM6_Profile.h"
#include "ReactM6/ReactM6_Records.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

TEST(ReactM6CodeTables, EveryCodeReadsAsItsModulesTableGivesIt)
{
    expectQuoteCodeTables<ReactM6_OrderInfo, ReactM6_TradeInfo>(QuoteModule::ReactM6, reactM6Profile());
}
