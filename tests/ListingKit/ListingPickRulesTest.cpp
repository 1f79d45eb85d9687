/*
 * Checks two parts of the pick rules on plain values: whether a pick is allowed, and the price it
 * carries. The first test fills an entry that passes the count checks and hands check() a
 * permission rule of its own, so the answer rests on that rule. The second runs a table of price
 * texts through pickPrice() and pickable() in both price modes and expects the two to agree: a
 * listing is pickable just when it yields a price.
 */
#include "ListingKit/Board/Listing_PickRules.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {

Listing_Commodity commodity(const char* mode, const char* breed = "B1")
{
    // The texts follow the order of Listing_Commodity's fields, so the breed goes in before the
    // mode although callers give the mode first.
    return {QStringLiteral("C1"), QStringLiteral("一号"), QStringLiteral("0"), QLatin1String(breed), QLatin1String(mode)};
}

} // namespace

TEST(ListingPickRulesTest, TheProfilesPermissionDecidesOverTheTradeMode)
{
    // A count of 1 is within the 5 remaining and a multiple of the step 1, so no count check
    // refuses first and the permission is reached.
    Listing_PickEntry e;
    e.count = QStringLiteral("1");
    e.remaining = QStringLiteral("5");
    e.minStep = QStringLiteral("1");
    e.side = OrderSide::Sell;
    e.contract = false;
    QString seenMode;
    // The flags start as true, the opposite of what is expected below, so a rule that is never
    // called fails the test.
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
    // Mode 0 lets anyone trade either way in the kit's table, so this refusal can come only from
    // the rule passed in.
    EXPECT_EQ(Listing_PickRules::check(e, commodity("0"), {}, onlyTransfers), "unAbleTrade");
}

// The price a pick shows and sends: the listing price read and written "%.2f" (as the C
// library rounds the double: 2.675 is 2.67499..., so 2.67), or the text as it came where
// the market keeps it so; nothing, and so no pick, when the price does not read.
TEST(ListingPickRulesTest, ThePickPriceIsTheListingPriceReadWithTwoDecimalsOrAsReceived)
{
    const struct {
        const char* name;
        QString price;
        std::optional<QString> twoDecimals;
        std::optional<QString> asReceived;
    } cases[] = {
        {"two decimals", QStringLiteral("12.50"), QStringLiteral("12.50"), QStringLiteral("12.50")},
        {"one decimal", QStringLiteral("12.5"), QStringLiteral("12.50"), QStringLiteral("12.5")},
        {"whole", QStringLiteral("12"), QStringLiteral("12.00"), QStringLiteral("12")},
        {"grouped", QStringLiteral("1,268.03"), QStringLiteral("1268.03"), QStringLiteral("1,268.03")},
        {"three decimals rounding up", QStringLiteral("268.035"), QStringLiteral("268.04"), QStringLiteral("268.035")},
        {"three decimals below the half", QStringLiteral("2.675"), QStringLiteral("2.67"), QStringLiteral("2.675")},
        {"grouped with three decimals", QStringLiteral("1,268.035"), QStringLiteral("1268.04"), QStringLiteral("1,268.035")},
        {"full-width digits", QStringLiteral("１２.５"), QStringLiteral("12.50"), QStringLiteral("１２.５")},
        {"a word", QStringLiteral("面议"), std::nullopt, std::nullopt},
        {"NaN", QStringLiteral("NaN"), std::nullopt, std::nullopt},
        {"left out", QString(), std::nullopt, std::nullopt},
        {"blank", QStringLiteral(" "), std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Listing_Listing l;
        l.orderPrice = c.price;
        // The quantity left stays at 30 in every case, so only the price decides whether the
        // listing is pickable.
        l.surplusOrderCount = QStringLiteral("30");
        EXPECT_EQ(Listing_PickRules::pickPrice(l, false), c.twoDecimals);
        EXPECT_EQ(Listing_PickRules::pickPrice(l, true), c.asReceived);
        EXPECT_EQ(Listing_PickRules::pickable(l, false), c.twoDecimals.has_value());
        EXPECT_EQ(Listing_PickRules::pickable(l, true), c.asReceived.has_value());
    }
}
