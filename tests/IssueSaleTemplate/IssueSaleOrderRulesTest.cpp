// The issue/sale order checks as one table (first failing check and its key), and the
// looks the form, the quote summary and the holding row compute.
#include "IssueSaleTestExchange.h"
#include "IssueSaleTemplate/IssueSale_Tools.h"
#include "IssueSaleTemplate/OrderEntry/IssueSaleOrderRules.h"
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;
using Screen = IssueSaleOrderRules::Screen;

namespace {

// Builds the parameters of one commodity, C1, from a lower limit, an upper limit and a tick, in
// that order and as text. QLatin1String reads one byte as one character, so pass plain ASCII only.
// The caller must keep the returned pointer, because the tables below hold raw pointers into it.
std::shared_ptr<IssueSale_CommodityQueryInfo> limits(const char* down, const char* up, const char* step)
{
    auto info = std::make_shared<IssueSale_CommodityQueryInfo>();
    info->commodityID = QStringLiteral("C1");
    info->spreadDown = QLatin1String(down);
    info->spreadUp = QLatin1String(up);
    info->spread = QLatin1String(step);
    // The previous clearing price lies inside the 9 to 11 range that each caller passes, and no
    // row varies it.
    info->prevClear = QStringLiteral("10");
    return info;
}

} // namespace

// Each row breaks one rule, except the first, which has a missing commodity, a price "abc" and an
// empty quantity at once: its key "searchGuide" pins that the commodity is asked about before
// price and quantity.
TEST(IssueSaleOrderRulesTest, FirstFailingCheckAndItsKey)
{
    // Neither 10.05 nor 0.01 is exact as a double, so the remainder of one by the other is a tiny
    // non-zero number. The row with 10.05 on this tick holds the check to a tolerance or to
    // decimal arithmetic.
    const auto normal = limits("9", "11", "0.01");
    // On this tick 10.05 is 201 steps and passes, while 10.02 and 10.03 lie on either side of the
    // middle between 10.00 and 10.05 and both fail, so a price is never taken as its nearest step.
    // The lower limit 9 is itself 180 steps, so counting from 0 or from the limit gives the same
    // result.
    const auto coarse = limits("9", "11", "0.05");
    // A tick of 0 means no tick rule, so 10.037 passes. The check has to branch before it divides
    // by the tick.
    const auto free = limits("9", "11", "0");
    const struct {
        const char* name;
        // The screen decides which checks run: the quick order passes with an empty commodity and
        // with a quantity of ten characters, and the form stops at both. Price, tick and sell
        // maximum give the same kind of key on either screen.
        Screen screen;
        IssueSaleSide side;
        // Borrowed from the shared pointers above, which outlive the table. Null is a valid input:
        // its limits count as 0, so a price of 10 is above the upper limit and gives
        // "tfPriceIsError".
        const IssueSale_CommodityQueryInfo* info;
        // The texts are as typed or shown, not numbers. The last one is the maximum, and only a
        // sell is held to it: a buy of 500 against 3 passes. It may carry group separators, so
        // 1201 against "1,200" fails by one.
        const char *commodity, *price, *quantity, *available;
        const char* key;   // "" passes
    } cases[] = {
        {"no commodity comes first", Screen::Form, IssueSaleSide::Buy, normal.get(), "", "abc", "", "", "searchGuide"},
        {"quick order has its commodity", Screen::QuickOrder, IssueSaleSide::Buy, normal.get(), "", "10", "1", "", ""},
        {"price not a number", Screen::Form, IssueSaleSide::Buy, normal.get(), "C1", "abc", "1", "", "tfPriceIsError"},
        {"price empty", Screen::Form, IssueSaleSide::Buy, normal.get(), "C1", "", "1", "", "tfPriceIsError"},
        {"price 0", Screen::Form, IssueSaleSide::Buy, normal.get(), "C1", "0", "1", "", "tfPriceIsError"},
        {"price 0.00", Screen::Form, IssueSaleSide::Buy, normal.get(), "C1", "0.00", "1", "", "tfPriceIsError"},
        {"below the lower limit", Screen::Form, IssueSaleSide::Buy, normal.get(), "C1", "8.99", "1", "", "tfPriceIsError"},
        {"at the lower limit", Screen::Form, IssueSaleSide::Buy, normal.get(), "C1", "9", "1", "", ""},
        {"at the upper limit", Screen::Form, IssueSaleSide::Buy, normal.get(), "C1", "11.00", "1", "", ""},
        {"above the upper limit", Screen::Form, IssueSaleSide::Buy, normal.get(), "C1", "11.01", "1", "", "tfPriceIsError"},
        {"no parameters: limits 0", Screen::QuickOrder, IssueSaleSide::Buy, nullptr, "", "10", "1", "", "tfPriceIsError"},
        {"off the 0.05 tick", Screen::Form, IssueSaleSide::Buy, coarse.get(), "C1", "10.02", "1", "", "tfPriceIsErrorWithSpread"},
        {"quick order off the tick", Screen::QuickOrder, IssueSaleSide::Buy, coarse.get(), "", "10.03", "1", "", "tfPriceIsErrorWithSpread"},
        {"on the 0.05 tick", Screen::Form, IssueSaleSide::Buy, coarse.get(), "C1", "10.05", "1", "", ""},
        {"10.05 on the 0.01 tick (float noise)", Screen::Form, IssueSaleSide::Buy, normal.get(), "C1", "10.05", "1", "", ""},
        {"tick 0 passes any price", Screen::Form, IssueSaleSide::Buy, free.get(), "C1", "10.037", "1", "", ""},
        {"quantity empty", Screen::Form, IssueSaleSide::Buy, normal.get(), "C1", "10", "", "", "tfQuantityIsNil"},
        {"quantity 0", Screen::Form, IssueSaleSide::Buy, normal.get(), "C1", "10", "0", "", "tfQuantityIsNil"},
        {"quantity -5", Screen::Form, IssueSaleSide::Buy, normal.get(), "C1", "10", "-5", "", "tfQuantityIsNil"},
        {"quantity of ten characters", Screen::Form, IssueSaleSide::Buy, normal.get(), "C1", "10", "1000000000", "", "tfQuantityIsDaYu9"},
        {"nine characters pass", Screen::Form, IssueSaleSide::Buy, normal.get(), "C1", "10", "100000000", "", ""},
        {"quick order has no length check", Screen::QuickOrder, IssueSaleSide::Buy, normal.get(), "", "10", "1000000000", "", ""},
        {"digits then letters are no quantity", Screen::Form, IssueSaleSide::Buy, normal.get(), "C1", "10", "12ab", "", "tfQuantityIsNil"},
        {"buy has no bound", Screen::Form, IssueSaleSide::Buy, normal.get(), "C1", "10", "500", "3", ""},
        // A maximum that did not read (not answered yet, "--", a word) is the centre's to
        // check: the form tells no "可卖数量不足" it cannot know.
        {"sell with an unanswered maximum", Screen::Form, IssueSaleSide::Sell, normal.get(), "C1", "10", "1", "", ""},
        {"sell with a maximum shown --", Screen::Form, IssueSaleSide::Sell, normal.get(), "C1", "10", "500", "--", ""},
        {"quick sell with a maximum shown --", Screen::QuickOrder, IssueSaleSide::Sell, normal.get(), "", "10", "500", "--", ""},
        {"sell with a word maximum", Screen::QuickOrder, IssueSaleSide::Sell, normal.get(), "", "10", "500", "abc", ""},
        {"sell with a maximum 0", Screen::Form, IssueSaleSide::Sell, normal.get(), "C1", "10", "1", "0", "stockNotEnough"},
        {"sell above a grouped maximum", Screen::Form, IssueSaleSide::Sell, normal.get(), "C1", "10", "1201", "1,200", "stockNotEnough"},
        {"sell equal to the maximum", Screen::QuickOrder, IssueSaleSide::Sell, normal.get(), "", "10", "30", "30", ""},
        {"sell one above the maximum", Screen::QuickOrder, IssueSaleSide::Sell, normal.get(), "", "10", "31", "30", "stockNotEnough"},
        // Past 2^53 two quantities one apart are one double: compared from their digits.
        {"quick sell one above a 19-digit maximum", Screen::QuickOrder, IssueSaleSide::Sell, normal.get(), "", "10",
         "1234567890123456790", "1234567890123456789", "stockNotEnough"},
        {"quick sell of a 19-digit maximum", Screen::QuickOrder, IssueSaleSide::Sell, normal.get(), "", "10",
         "1234567890123456789", "1234567890123456789.00", ""},
    };
    for (const auto& c : cases) {
        // The ticket is filled by position: commodity, price, quantity, maximum. All four are
        // built from the same text type, so a swapped pair would still compile and only show up as
        // wrong keys.
        const IssueSaleOrderTicket ticket{QLatin1String(c.commodity), QLatin1String(c.price), QLatin1String(c.quantity),
                                          QLatin1String(c.available)};
        // EXPECT rather than ASSERT lets the loop go on after a failing row, and the row's name
        // tells which one it was.
        EXPECT_EQ(IssueSaleOrderRules::firstFailure(c.screen, c.side, ticket, c.info), QLatin1String(c.key)) << c.name;
    }
}

// The "+" beside the quantity: one more while the maximum allows it; a maximum that did not
// read bounds nothing, so an empty quantity becomes 1 and never 0.
TEST(IssueSaleOrderRulesTest, PlusGrowsTheQuantityUpToAMaximumThatReads)
{
    // An empty quantity counts as 0, so one step gives 1, unless the maximum is 0, where "0" is
    // written. At the maximum the number stays. The result carries no separators: 1199 with a
    // maximum of "1,200" becomes "1200".
    const struct {
        // All values are text, because the long rows have more digits than a double can hold. At
        // 9223372036854775807, which is 2^63 - 1, one more would overflow a signed 64-bit integer,
        // so the number stays even when the maximum "--" sets no bound.
        const char *name, *typed, *maximum, *written;
    } cases[] = {
        {"empty, maximum 30", "", "30", "1"},
        {"below the maximum", "5", "30", "6"},
        {"at the maximum", "30", "30", "30"},
        {"empty, maximum 0", "", "0", "0"},
        {"empty, maximum --", "", "--", "1"},
        {"empty, maximum not answered", "", "", "1"},
        {"typed, maximum --", "7", "--", "8"},
        {"typed, maximum a word", "7", "abc", "8"},
        {"grouped maximum", "1199", "1,200", "1200"},
        {"a typed word is left as typed", "12ab", "30", "12ab"},
        // Past 2^53 a double would step onto the same number or past the maximum.
        {"2^53, maximum 2^53 + 1", "9007199254740992", "9007199254740993", "9007199254740993"},
        {"19 digits, maximum one more", "1234567890123456788", "1234567890123456789", "1234567890123456789"},
        {"19 digits at the maximum", "1234567890123456789", "1234567890123456789", "1234567890123456789"},
        {"qint64's top stays", "9223372036854775807", "--", "9223372036854775807"},
        {"a typed number past qint64 is left as typed", "9223372036854775808", "--", "9223372036854775808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IssueSaleOrderRules::plusQuantity(QLatin1String(c.typed), QLatin1String(c.maximum)), QLatin1String(c.written))
            << c.name;
}

TEST(IssueSaleOrderRulesTest, SummaryChangeCellAndColours)
{
    using namespace IssueSaleColours;
    const struct {
        const char* name;
        // The change is handed in and not worked out from the other two. NaN stands for a figure
        // that did not read. Comparisons with NaN are false, so code that takes "not above 0" for
        // a fall would paint it green; the rows ask for grey.
        double last, prev, change;
        const char *value, *percent;
        QColor colour;
    } cases[] = {
        {"up", 11, 10, 1, "1.00", "10.00%", kUpRed},
        {"down", 9.5, 10, -0.5, "-0.50", "-5.00%", kDownGreen},
        {"equal, not 0", 10, 10, 0, "0.00", "0.00%", kLevelGrey},
        {"no latest price", 0, 10, 0, "--", "--", kLevelGrey},
        {"no previous clearing price", 5, 0, 5, "5.00", "--", kUpRed},
        // Figures that did not read tell no rise or fall: no "%", no down colour.
        {"nothing read", qQNaN(), qQNaN(), qQNaN(), "--", "--", kLevelGrey},
        {"change unread", 11, 10, qQNaN(), "--", "--", kLevelGrey},
        {"previous clearing price unread", 11, qQNaN(), 1, "--", "--", kLevelGrey},
        {"latest unread", qQNaN(), 10, 1, "--", "--", kLevelGrey},
    };
    for (const auto& c : cases) {
        // One call gives value, percentage and colour together, so the three cannot disagree about
        // whether the figures were readable.
        const auto cell = IssueSaleOrderRules::changeCell(c.last, c.prev, c.change);
        EXPECT_EQ(cell.value, QLatin1String(c.value)) << c.name;
        EXPECT_EQ(cell.percent, QLatin1String(c.percent)) << c.name;
        EXPECT_EQ(cell.colour, c.colour) << c.name;
    }
    // A latest price of 0 means there is none yet, so it is grey although 0 is below 10.
    EXPECT_EQ(IssueSaleOrderRules::priceColour(0, 10), kLevelGrey);
    EXPECT_EQ(IssueSaleOrderRules::priceColour(10.5, 10), kUpRed);
    EXPECT_EQ(IssueSaleOrderRules::priceColour(9.5, 10), kDownGreen);
    // Equality is not level for the limits: a limit of 10 at a clearing price of 10 takes its
    // side's colour, where a change cell with 10 against 10 is grey.
    EXPECT_EQ(IssueSaleOrderRules::upperLimitColour(10, 10), kUpRed) << "the upper limit at the clearing price is red";
    EXPECT_EQ(IssueSaleOrderRules::lowerLimitColour(10, 10), kDownGreen) << "the lower limit at it is green";
    // For a depth level 0 means that nobody is quoting, so price and quantity both become "--".
    // Otherwise the price gets two decimals and the quantity stays whole.
    EXPECT_EQ(IssueSaleOrderRules::levelPrice(QStringLiteral("0")), QStringLiteral("--"));
    EXPECT_EQ(IssueSaleOrderRules::levelPrice(QStringLiteral("12.5")), QStringLiteral("12.50"));
    EXPECT_EQ(IssueSaleOrderRules::levelQuantity(QStringLiteral("0")), QStringLiteral("--"));
    EXPECT_EQ(IssueSaleOrderRules::levelQuantity(QStringLiteral("300")), QStringLiteral("300"));
    // A depth level whose figures do not read shows them unknown, never as they came.
    for (const char* unread : {"NaN", "inf", "abc", "十二点五"}) {
        // fromUtf8 is needed for the Chinese numeral, which QLatin1String would garble. "NaN" and
        // "inf" are in the list because conversions such as strtod accept them as numbers, so a
        // successful conversion alone is not enough.
        EXPECT_EQ(IssueSaleOrderRules::levelPrice(QString::fromUtf8(unread)), QStringLiteral("--")) << unread;
        EXPECT_EQ(IssueSaleOrderRules::levelQuantity(QString::fromUtf8(unread)), QStringLiteral("--")) << unread;
    }
}

// Prices, changes and limits print as the C library does: an exact half to the even digit,
// a negative rounding to nothing keeps its sign, long prices keep every digit; a limit at
// or below 0 shows as 0 where the module floors it.
TEST(IssueSaleOrderRulesTest, NumbersPrintAsTheCLibraryDoes)
{
    // 0.125 and 0.375 are exact in binary, so both are true halves. Rounding half up would give
    // 0.13 and 0.38; only half to even gives 0.12 and 0.38, which is why the two are tested as a
    // pair.
    EXPECT_EQ(IssueSaleOrderRules::levelPrice(QStringLiteral("0.125")), QStringLiteral("0.12"));
    EXPECT_EQ(IssueSaleOrderRules::levelPrice(QStringLiteral("0.375")), QStringLiteral("0.38"));
    // Only a true 0 becomes "--": a small negative figure is a figure, and prints with its sign.
    EXPECT_EQ(IssueSaleOrderRules::levelPrice(QStringLiteral("-0.004")), QStringLiteral("-0.00"));
    // Nine digits before the point are more than a float or a six-digit "%g" format can keep.
    EXPECT_EQ(IssueSaleOrderRules::levelPrice(QStringLiteral("123456789.125")), QStringLiteral("123456789.12"));
    // The second argument is the number of decimals. With none, 2.5 is an exact half and goes to
    // the even 2, not to 3.
    EXPECT_EQ(IssueSaleOrderRules::summaryValue(2.5, 0), QStringLiteral("2"));
    EXPECT_EQ(IssueSaleOrderRules::changeCell(10.125, 10, 0.125).value, QStringLiteral("0.12"));
    EXPECT_EQ(IssueSaleOrderRules::changeCell(9.9996, 10, -0.0004).value, QStringLiteral("-0.00"));

    // This local table hides the helper function limits() for the rest of the test.
    const struct {
        const char* name;
        double limit;
        // True turns a negative limit into 0.00, so -1.5 does not print as -1.50, and leaves a
        // positive one alone: 0.375 still rounds to 0.38.
        bool floor;
        const char* text;
    } limits[] = {
        {"a limit", 22, false, "22.00"},
        {"an exact half", 18.125, false, "18.12"},
        {"negative, not floored", -1.5, false, "-1.50"},
        {"negative, floored", -1.5, true, "0.00"},
        {"zero, floored", 0, true, "0.00"},
        {"tiny negative, not floored", -0.001, false, "-0.00"},
        {"positive, floored", 0.375, true, "0.38"},
    };
    for (const auto& c : limits)
        EXPECT_EQ(IssueSaleOrderRules::limitText(c.limit, 2, c.floor), QLatin1String(c.text)) << c.name;
}

// What can be sold is held less frozen less limited: 100 - 10 - 5 is 85. It stops at 0: 10 - 8 - 5
// would be -3. The ratio for a profit of 1234.5 on 12000 is 10.2875%, shown as 10.29%, and it is
// 0.00% when the holding price is 0.
TEST(IssueSaleOrderRulesTest, HoldingRowTexts)
{
    const IssueSale_FormatColItemInfoTool format(omegaProfile());
    const struct {
        const char* name;
        // In each row mv equals holdPrice plus holdFund. Keep that when adding a row, so that the
        // expected ratio does not depend on which of the figures it is worked out from.
        const char *held, *frozen, *limited, *holdPrice, *holdFund, *mv;
        // Money gets group separators and two decimals, quantities get neither.
        const char *free, *price, *profit, *ratio;
        // A loss uses kLossGreen, not the kDownGreen of the quote cells. The colour follows the
        // sign of the profit, so a missing holding price still shows red for a profit of 50.
        QColor colour;
    } cases[] = {
        {"a profit", "100", "10", "5", "12000", "1234.5", "13234.5", "85", "12,000.00", "1,234.50", "10.29%",
         IssueSaleColours::kUpRed},
        {"a loss", "100", "0", "0", "12000", "-600", "11400", "100", "12,000.00", "-600.00", "-5.00%",
         IssueSaleColours::kLossGreen},
        {"frozen above held: nothing free", "10", "8", "5", "100", "0", "100", "0", "100.00", "0.00", "0.00%",
         IssueSaleColours::kLevelGrey},
        {"no holding price: ratio 0.00%", "10", "0", "0", "0", "50", "50", "10", "0.00", "50.00", "0.00%",
         IssueSaleColours::kUpRed},
        // A holding is as wide as the form that sells it: past 32 bits and past 2^53 every
        // digit shows, and what can be sold is computed exactly.
        {"2^31 - 1 held", "2147483647", "0", "0", "100", "0", "100", "2147483647", "100.00", "0.00", "0.00%",
         IssueSaleColours::kLevelGrey},
        {"2^31 held", "2147483648", "0", "0", "100", "0", "100", "2147483648", "100.00", "0.00", "0.00%",
         IssueSaleColours::kLevelGrey},
        {"3000000000 held, a third in orders", "3000000000", "1000000000", "0", "100", "0", "100", "2000000000", "100.00",
         "0.00", "0.00%", IssueSaleColours::kLevelGrey},
        {"2^53 + 1 held, one limited", "9007199254740993", "0", "1", "100", "0", "100", "9007199254740992", "100.00", "0.00",
         "0.00%", IssueSaleColours::kLevelGrey},
    };
    for (const auto& c : cases) {
        IssueSale_HoldingInfo h;
        h.commodityID = QStringLiteral("C1");
        h.holdingQuerty = QLatin1String(c.held);
        h.sellHoldingQuerty = QLatin1String(c.frozen);
        h.limitQuerty = QLatin1String(c.limited);
        h.holdPrice = QLatin1String(c.holdPrice);
        h.holdFund = QLatin1String(c.holdFund);
        h.mv = QLatin1String(c.mv);
        const auto t = IssueSaleOrderRules::holdingTexts(format, h);
        EXPECT_EQ(t.commodityID, QStringLiteral("C1")) << c.name;
        EXPECT_EQ(t.holding, QLatin1String(c.held)) << c.name;
        // The row with 9007199254740993 held and 1 limited needs integer arithmetic: as a double
        // the holding would already be 9007199254740992, and the result one too small.
        EXPECT_EQ(t.free, QLatin1String(c.free)) << c.name;
        EXPECT_EQ(t.holdPrice, QLatin1String(c.price)) << c.name;
        EXPECT_EQ(t.profit, QLatin1String(c.profit)) << c.name;
        EXPECT_EQ(t.profitRatio, QLatin1String(c.ratio)) << c.name;
        EXPECT_EQ(t.profitColour, c.colour) << c.name;
    }
    // A record with nothing filled in must still format, and its missing commodity shows as "--".
    IssueSale_HoldingInfo empty;
    EXPECT_EQ(IssueSaleOrderRules::holdingTexts(format, empty).commodityID, QStringLiteral("--"));
}
