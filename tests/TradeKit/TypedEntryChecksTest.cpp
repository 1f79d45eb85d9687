// What a trader types into an order form and what the form's checks make of it: a word,
// "NaN" or an infinity is no number and is refused with the text of an empty entry.
#include "TradeKit/AmountFormat.h"
#include "TradeKit/OrderChecks.h"

#include <functional>

#include <gtest/gtest.h>

using namespace qorv;

namespace {

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// Texts a trader may type that name no finite number. "1e400" starts with digits but is
// past the range of a double; read by its leading digits it would be an order of 1.
// "12abc" read by its leading digits would be an order of 12 while the field shows 12abc.
const char* const kNoNumbers[] = {"abc", "十二点五", "NaN", "-nan", "inf", "-inf", "Infinity", "1e400", "", "  ", "-",
                                  "12abc", "3 手"};

} // namespace

// A typed entry reads as the number the whole entry is, or as no number at all; never NaN,
// which no limit of a form would refuse.
TEST(AmountFormatTest, TypedEntriesReadOnlyAsFiniteNumbers)
{
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12", 12.0},      {" 7 ", 7.0},         {"12.5", 12.5},   {"0", 0.0},          {"0.00", 0.0},
        {"12abc", std::nullopt}, {"1,234", 1234.0}, {"１２", 12.0}, {"-3", -3.0},         {"1e-400", 0.0},  {"abc", std::nullopt}, {"十二点五", std::nullopt},
        {"NaN", std::nullopt}, {"-nan", std::nullopt}, {"inf", std::nullopt}, {"-inf", std::nullopt},
        {"1e400", std::nullopt}, {"", std::nullopt}, {"  ", std::nullopt}, {"-", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<double> read = AmountFormat::typedNumber(t(c.text));
        ASSERT_EQ(read.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (read) {
            EXPECT_DOUBLE_EQ(*read, *c.value) << c.text;
        }
        EXPECT_EQ(AmountFormat::typedNonZero(t(c.text)), c.value && *c.value != 0) << '"' << c.text << '"';
    }
}

// Each check an order form or quick panel runs on a typed field, with the text it gives
// for an entry that is no number. Every row first passes with a number in the field, so
// the refusal is the word's.
TEST(OrderChecksTest, TypedWordsAreRefusedByEveryCheck)
{
    OrderLimits limits;
    limits.downLim = t("9.00");
    limits.upLim = t("11.00");
    limits.tick = t("0.05");
    limits.quantityStep = t("1");
    const auto ticket = [](const QString& price, const QString& quantity) {
        OrderTicket k;
        k.commodityText = t("C1");
        k.price = price;
        k.quantity = quantity;
        return k;
    };
    const struct {
        const char* name;
        std::function<QString(const QString&)> check;
        const char* number;
        const char* refusal;
    } kinds[] = {
        {"order price", [&](const QString& w) { return OrderChecks::firstFailure(ticket(w, t("3")), &limits); }, "10.05",
         "tfPriceIsError"},
        {"order quantity", [&](const QString& w) { return OrderChecks::firstFailure(ticket(t("10"), w), &limits); }, "3",
         "tfQuantityIsNil"},
        {"price of a condition or transfer", [&](const QString& w) { return OrderChecks::priceFailure(w, limits); }, "9",
         "tfPriceIsError"},
        {"quick panel price",
         [&](const QString& w) { return OrderChecks::quickPanelFailure(OrderSide::Buy, true, w, t("3"), t("10"), limits); },
         "11", "tfPriceIsError"},
        {"quick panel buy quantity",
         [&](const QString& w) { return OrderChecks::quickPanelFailure(OrderSide::Buy, true, t("10"), w, t("10"), limits); },
         "3", "tfQuantityIsNil"},
        {"quick panel sell quantity",
         [&](const QString& w) { return OrderChecks::quickPanelFailure(OrderSide::Sell, false, t("10"), w, t("10"), limits); },
         "10", "tfQuantityIsNil"},
    };
    for (const auto& kind : kinds) {
        EXPECT_EQ(kind.check(t(kind.number)), QString()) << kind.name << " with " << kind.number;
        for (const char* word : kNoNumbers)
            EXPECT_EQ(kind.check(t(word)), t(kind.refusal)) << kind.name << " typed as \"" << word << '"';
    }
}

// The quick panel's sell bound is the available quantity it shows; one that did not read
// ("--", or the label a refused query emptied) is no bound of 0: the order goes to the
// centre, which checks it, instead of being refused for want of money or goods it has.
TEST(OrderChecksTest, AQuickPanelSellIsBoundedOnlyByAnAvailableQuantityThatReads)
{
    OrderLimits limits;
    limits.downLim = t("9.00");
    limits.upLim = t("11.00");
    limits.tick = t("0.05");
    const struct {
        const char* available;
        const char* quantity;
        bool opening;
        const char* refusal;
    } cases[] = {
        {"10", "11", true, "moneyNotEnough"},
        {"10", "11", false, "stockNotEnough"},
        {"10", "10", true, ""},
        {"1,200", "1000", true, ""},           // grouped as the label shows it, not 1
        {"1,200", "1201", false, "stockNotEnough"},
        {"--", "500", true, ""},
        {"--", "500", false, ""},
        {"", "500", true, ""},
        {"abc", "500", false, ""},
        {"1e400", "500", false, ""},
        {"10abc", "500", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OrderChecks::quickPanelFailure(OrderSide::Sell, c.opening, t("10"), t(c.quantity), t(c.available), limits),
                  t(c.refusal))
            << "sell " << c.quantity << " with " << c.available << " available";
    }
    // The other checks still hold while the bound is unknown.
    EXPECT_EQ(OrderChecks::quickPanelFailure(OrderSide::Sell, true, t("10"), t("0"), t("--"), limits), t("tfQuantityIsNil"));
    limits.permitted = false;
    EXPECT_EQ(OrderChecks::quickPanelFailure(OrderSide::Sell, true, t("10"), t("5"), t("--"), limits), t("unAbleTrade"));
}

// A price limit that did not read, or that the commodity's record left out, bounds nothing:
// a blank upper limit once refused every price as out of range.
TEST(OrderChecksTest, APriceLimitThatDoesNotReadBoundsNothing)
{
    const struct {
        const char* low;
        const char* high;
        const char* price;
        const char* refusal;
    } cases[] = {
        {"9.00", "11.00", "11.05", "tfPriceIsError"},
        {"9.00", "11.00", "8.95", "tfPriceIsError"},
        {"9.00", "", "50", ""},
        {"9.00", "--", "50", ""},
        {"9.00", "11abc", "50", ""},
        {"", "11.00", "0.05", ""},
        {"NaN", "11.00", "0.05", ""},
        {"", "", "12.35", ""},
        {"1,000.00", "1,200.00", "1,100.00", "tfPriceIsError"},   // a typed price is no grouped figure
        {"1,000.00", "1,200.00", "1100", ""},
        {"1,000.00", "1,200.00", "1250", "tfPriceIsError"},      // grouped limits read as shown, not 1
    };
    for (const auto& c : cases) {
        OrderLimits limits;
        limits.downLim = t(c.low);
        limits.upLim = t(c.high);
        limits.tick = t("0.05");
        EXPECT_EQ(OrderChecks::priceFailure(t(c.price), limits), t(c.refusal)) << c.low << " .. " << c.high << ": " << c.price;
    }
}
