#include "ListingKit/Board/Listing_PickRules.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {

Listing_Commodity commodity(const char* mode, const char* breed = "B1")
{
    return {QStringLiteral("C1"), QStringLiteral("一号"), QStringLiteral("0"), QLatin1String(breed), QLatin1String(mode)};
}

} // namespace

TEST(ListingPickRulesTest, TheProfilesPermissionDecidesOverTheTradeMode)
{
    Listing_PickEntry e;
    e.count = QStringLiteral("1");
    e.remaining = QStringLiteral("5");
    e.minStep = QStringLiteral("1");
    e.side = OrderSide::Sell;
    e.contract = false;
    QString seenMode;
    bool seenDirect = true, seenBuy = true, seenContract = true;
    const Listing_PickRules::Permission onlyTransfers = [&](const QString& mode, bool direct, bool buy, bool contract) {
        seenMode = mode;
        seenDirect = direct;
        seenBuy = buy;
        seenContract = contract;
        return !contract;
    };
    // Mode 9 is closed by the kit's table; the profile's rule lets a transfer through.
    EXPECT_TRUE(Listing_PickRules::check(e, commodity("9"), {}, onlyTransfers).isNull());
    EXPECT_EQ(seenMode, "9");
    EXPECT_FALSE(seenDirect);
    EXPECT_FALSE(seenBuy);
    EXPECT_FALSE(seenContract);
    e.contract = true;
    EXPECT_EQ(Listing_PickRules::check(e, commodity("0"), {}, onlyTransfers), "unAbleTrade");
}
