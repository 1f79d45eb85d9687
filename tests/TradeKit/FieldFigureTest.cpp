#include "TradeKit/FieldFigure.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {
QString t(const char* s)
{
    return QString::fromUtf8(s);
}
// A field left alone shows as such.
QString shown(const std::optional<QString>& field)
{
    return field ? *field : t("<left alone>");
}
} // namespace

// What a price field takes from each spelling of a price a centre or a screen may hand it:
// the number read, with the field's decimals, or nothing.
TEST(FieldFigureTest, APriceFieldTakesTheNumberReadOrNothing)
{
    const struct {
        const char* name;
        const char* received;
        int decimals;
        const char* price;   // price(): above 0 only
        const char* figure;  // figure(): any finite number
    } cases[] = {
        {"plain", "453.65", 2, "453.65", "453.65"},
        {"padded to the field's decimals", "10.2", 2, "10.20", "10.20"},
        {"grouped", "5,611", 2, "5611.00", "5611.00"},
        {"grouped with decimals", "1,234,567.5", 2, "1234567.50", "1234567.50"},
        {"signed", "+453.65", 2, "453.65", "453.65"},
        {"exponent", "4.5365E2", 2, "453.65", "453.65"},
        {"full-width", "４５３.６５", 2, "453.65", "453.65"},
        {"full-width point and comma", "５，６１１．５", 2, "5611.50", "5611.50"},
        {"blanks around", " 12.5 ", 2, "12.50", "12.50"},
        {"below one", "0.05", 2, "0.05", "0.05"},
        {"rounded as the C library rounds", "2.675", 2, "2.67", "2.67"},
        {"another commodity's decimals", "4.5365E2", 3, "453.650", "453.650"},
        {"no decimals", "5,611.4", 0, "5611", "5611"},
        {"zero is an empty side", "0", 2, nullptr, "0.00"},
        {"a negative is no price", "-3.5", 2, nullptr, "-3.50"},
        {"a unit after it", "453.65元", 2, nullptr, nullptr},
        {"the dash of a level without a price", "--", 2, nullptr, nullptr},
        {"NaN", "NaN", 2, nullptr, nullptr},
        {"infinity", "inf", 2, nullptr, nullptr},
        {"past double's range", "1e400", 2, nullptr, nullptr},
        {"empty", "", 2, nullptr, nullptr},
        {"badly grouped", "5,61", 2, nullptr, nullptr},
        {"a word", "十二点五", 2, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(FieldFigure::price(t(c.received), c.decimals)), c.price ? t(c.price) : t("<left alone>"));
        EXPECT_EQ(shown(FieldFigure::figure(t(c.received), c.decimals)), c.figure ? t(c.figure) : t("<left alone>"));
    }
    // The trade forms' own decimals when none are named.
    EXPECT_EQ(shown(FieldFigure::price(t("5,611"))), t("5611.00"));
}

TEST(FieldFigureTest, AQuantityFieldTakesTheWholeNumberReadOrNothing)
{
    const struct {
        const char* received;
        const char* quantity;
    } cases[] = {
        {"12", "12"},
        {"1,200", "1200"},
        {"１２", "12"},
        {"+7", "7"},
        {"0", "0"},
        {" 30 ", "30"},
        // A whole quantity in the spellings a centre writes it with decimals or an exponent.
        {"5.00", "5"},
        {"5E0", "5"},
        {"5.", "5"},
        // A part of a lot, a word, a negative or nothing is no quantity to fill.
        {"12.5", nullptr},
        {"-3", nullptr},
        {"--", nullptr},
        {"12手", nullptr},
        {"NaN", nullptr},
        {"", nullptr},
        {"99999999999999999999", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown(FieldFigure::quantity(t(c.received))), c.quantity ? t(c.quantity) : t("<left alone>"))
            << c.received;
}
