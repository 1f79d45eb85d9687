// React's code tables: order states 1 to 5 (withdrawn orders are not waiting), and every
// other code of its cards and commodity query, under the module's own profile; its side
// read by value on every row that carries one.
#include "../QuoteTemplate/QuoteCodeTablesTable.h"
#include "ReactM6/ReactM6_Profile.h"
#include "ReactM6/ReactM6_Records.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

TEST(ReactM6CodeTables, EveryCodeReadsAsItsModulesTableGivesIt)
{
    expectQuoteCodeTables<ReactM6_OrderInfo, ReactM6_TradeInfo, ReactM6_HoldingInfo, ReactM6_HoldingDetailsInfo>(
        QuoteModule::ReactM6, reactM6Profile());
}

// React's own rows with a side, the spot listings and the delivery applications, read it as
// its shared rows do.
TEST(ReactM6CodeTables, ItsSpotAndDeliveryRowsReadTheSideByValue)
{
    const auto shown = [](const std::optional<QuoteTradeRead::Side>& side) {
        return !side ? QString() : *side == QuoteTradeRead::Side::Buy ? QStringLiteral("1") : QStringLiteral("2");
    };
    for (const QuoteSideCase& c : kQuoteSideCodes) {
        SCOPED_TRACE(std::string("side \"") + c.sign + "\"");
        ReactM6_SpotPendingOrderQueryResponseResultListRecVO listing;
        listing.isBuySell = QString::fromUtf8(c.sign);
        EXPECT_EQ(shown(listing.side()), QString::fromUtf8(c.reactM6));
        ReactM6_DeliveryQueryResponseResultListRecVO delivery;
        delivery.isBuySell = QString::fromUtf8(c.sign);
        EXPECT_EQ(shown(delivery.side()), QString::fromUtf8(c.reactM6));
    }
}
