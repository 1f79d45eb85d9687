#include "ListingKit/Board/Listing_PickRules.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {

Listing_Commodity commodity(const char* mode, const char* breed = "B1")
{
    return {QStringLiteral("C1"), QStringLiteral("一号"), QStringLiteral("0"), QLatin1String(breed), QLatin1String(mode)};
}

} // namespace

TEST(ListingPickRulesTest, ChecksInOrder)
{
    const auto none = QString();
    const struct {
        const char* name;
        QString count, remaining, step;
        std::optional<Listing_Commodity> commodity;
        QStringList direct;
        OrderSide side;
        bool contract;
        QString refusal;
    } cases[] = {
        {"empty count", "", "10", "1", commodity("0"), {}, OrderSide::Buy, true, "inPutPickOrderCount"},
        // A count that is not a positive whole number never goes out.
        {"zero", "0", "10", "1", commodity("0"), {}, OrderSide::Buy, true, "inPutPickOrderCount"},
        {"decimal", "2.5", "10", "1", commodity("0"), {}, OrderSide::Buy, true, "inPutPickOrderCount"},
        {"signed", "-3", "10", "1", commodity("0"), {}, OrderSide::Buy, true, "inPutPickOrderCount"},
        {"letters", "3a", "10", "1", commodity("0"), {}, OrderSide::Buy, true, "inPutPickOrderCount"},
        {"count equal to the remaining quantity", "10", "10", "1", commodity("0"), {}, OrderSide::Buy, true, none},
        {"one more than remaining", "11", "10", "1", commodity("0"), {}, OrderSide::Buy, true, "pickOrderCountSafety"},
        {"remaining read by its whole part", "3", "2.9", "1", commodity("0"), {}, OrderSide::Buy, true, "pickOrderCountSafety"},
        {"not a multiple of the step", "3", "10", "2", commodity("0"), {}, OrderSide::Buy, true, "tfQuantityIsErrorWithSpread"},
        {"multiple of the step", "4", "10", "2", commodity("0"), {}, OrderSide::Buy, true, none},
        {"zero step passes", "3", "10", "0", commodity("0"), {}, OrderSide::Buy, true, none},
        {"missing step passes", "3", "10", "", commodity("0"), {}, OrderSide::Buy, true, none},
        // The step is checked before the right: a wrong count is the message even where the right fails.
        {"step before right", "3", "10", "2", commodity("9"), {}, OrderSide::Buy, true, "tfQuantityIsErrorWithSpread"},
        {"unknown commodity", "3", "10", "1", std::nullopt, {}, OrderSide::Buy, true, "unAbleTrade"},
        {"unknown trade mode", "3", "10", "1", commodity("9"), {}, OrderSide::Buy, true, "unAbleTrade"},
        {"mode 1, others buy by transfer", "3", "10", "1", commodity("1"), {}, OrderSide::Buy, false, none},
        {"mode 1, others may not buy by contract", "3", "10", "1", commodity("1"), {}, OrderSide::Buy, true, "unAbleTrade"},
        {"mode 1, the direct firm buys by contract", "3", "10", "1", commodity("1"), {"C1"}, OrderSide::Buy, true, none},
        {"mode 2, others sell by transfer", "3", "10", "1", commodity("2"), {}, OrderSide::Sell, false, none},
        {"mode 2, others may not sell by contract", "3", "10", "1", commodity("2"), {}, OrderSide::Sell, true, "unAbleTrade"},
        // Membership by the commodity's breed as well as its ID.
        {"mode 3, direct by breed buys by contract", "3", "10", "1", commodity("3", "B7"), {"B7"}, OrderSide::Buy, true, none},
        {"mode 3, others may not buy", "3", "10", "1", commodity("3"), {}, OrderSide::Buy, true, "unAbleTrade"},
        {"mode 3, others sell by contract", "3", "10", "1", commodity("3"), {}, OrderSide::Sell, true, none},
        {"mode 3, others may not sell by transfer", "3", "10", "1", commodity("3"), {}, OrderSide::Sell, false, "unAbleTrade"},
        {"mode 4, direct firm may not buy", "3", "10", "1", commodity("4"), {"C1"}, OrderSide::Buy, true, "unAbleTrade"},
        {"mode 4, direct firm sells by contract", "3", "10", "1", commodity("4"), {"C1"}, OrderSide::Sell, true, none},
        {"empty breed does not match an empty entry", "3", "10", "1", commodity("3", ""), {""}, OrderSide::Buy, true, "unAbleTrade"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Listing_PickEntry e;
        e.count = c.count;
        e.remaining = c.remaining;
        e.minStep = c.step;
        e.commodityID = QStringLiteral("C1");
        e.side = c.side;
        e.contract = c.contract;
        EXPECT_EQ(Listing_PickRules::check(e, c.commodity, c.direct, {}), c.refusal);
    }
}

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
