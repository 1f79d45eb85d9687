// Quote M3's code tables: order states 1 to 3, its fee basis by percentage, and every
// other code of its cards and commodity query, under the module's own profile.
#include "../QuoteTemplate/QuoteCodeTablesTable.h"
#include "QuoteM3/QuoteM3_Profile.h"
#include "QuoteM3/QuoteM3_Records.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

TEST(QuoteM3CodeTables, EveryCodeReadsAsItsModulesTableGivesIt)
{
    expectQuoteCodeTables<Quote_OrderInfo, Quote_TradeInfo, Quote_HoldingInfo, Quote_HoldingDetailsInfo>(
        QuoteModule::QuoteM3, quoteM3Profile());
}
