// Quote M6's code tables: order states 1 to 3, and every other code of its cards and
// commodity query, read against the quote template's table under the module's profile.
#include "../QuoteTemplate/QuoteCodeTablesTable.h"
#include "QuoteM6/QuoteM6_Profile.h"
#include "QuoteM6/QuoteM6_Records.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

TEST(QuoteM6CodeTables, EveryCodeReadsAsItsModulesTableGivesIt)
{
    expectQuoteCodeTables<QuoteM6_OrderInfo, QuoteM6_TradeInfo, QuoteM6_HoldingInfo, QuoteM6_HoldingDetailsInfo>(
        QuoteModule::QuoteM6, quoteM6Profile());
}
