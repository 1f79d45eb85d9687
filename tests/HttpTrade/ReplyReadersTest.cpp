/*
 * Feeds tables of reply texts to ReplyFigure and ReplyCode and compares what comes back. The three
 * whole-number readers differ in what they accept: whole wants an integer spelling, wholeQuantity
 * any spelling of an integral value, and wholePart cuts a fraction off; a text they refuse gives
 * an empty optional. ReplyFigure::read also says why a text gave no number, and ReplyCode::read
 * matches text against a table of codes. The tests share no changing state, so rows can be added
 * freely.
 */
#include "HttpTrade/ReplyCode.h"
#include "HttpTrade/ReplyFigure.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {
// Decodes the literal as UTF-8, so a row can hold full-width digits or Chinese text directly.
QString t(const char* s)
{
    return QString::fromUtf8(s);
}
} // namespace

// What a count or an identifier of a reply reads as: a whole number, or nothing.
TEST(ReplyFigureTest, WholeNumbers)
{
    // Grouping commas, blanks, a sign and full-width digits are accepted, but a decimal point is
    // not, even when the value is integral: "12.0" gives nothing here, while wholeQuantity below
    // reads "5.00" as 5.
    const struct {
        const char* text;
        std::optional<qint64> whole;
    } cases[] = {
        {"12", 12},
        {" -3 ", -3},
        {"+7", 7},
        {"1,200", 1200},
        {"１２", 12},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        // Past qint64: no count or order number the client can hold.
        {"9223372036854775808", std::nullopt},
        {"12.5", std::nullopt},
        {"12.0", std::nullopt},
        {"1e3", std::nullopt},
        {"12abc", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"NaN", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ReplyFigure::whole(t(c.text)), c.whole) << c.text;
}

// What a quantity's whole number reads as: any spelling of an integral figure, or nothing.
// Unlike an identifier, a quantity a centre writes "5.00" is the 5 on the trader's card.
TEST(ReplyFigureTest, WholeQuantities)
{
    // The exponent is applied before the value is judged whole: "50e-1" is 5 and passes, "55e-1"
    // is 5.5 and does not. The rows on either side of qint64's top need an exact reading, because
    // as doubles both 9223372036854775807 and 9223372036854775808 become 2^63 and could not be
    // told apart.
    const struct {
        const char* name;
        const char* text;
        std::optional<qint64> quantity;
    } cases[] = {
        {"plain", "5", 5},
        {"two decimals", "5.00", 5},
        {"an exponent", "5E0", 5},
        {"a point with no decimals", "5.", 5},
        {"an exponent that takes a trailing zero", "50e-1", 5},
        {"an exponent that adds zeros", "1.2e3", 1200},
        {"grouped", "1,200", 1200},
        {"grouped with decimals", "1,200.00", 1200},
        {"full-width", "\uFF15\uFF0E\uFF10\uFF10", 5},
        {"blanks around", " 7.0 ", 7},
        {"negative", "-3.00", -3},
        {"zero in any spelling", "0.000e9", 0},
        {"a fraction is no whole number", "5.5", std::nullopt},
        {"a fraction past the last decimal", "5.0000001", std::nullopt},
        {"an exponent that leaves a fraction", "55e-1", std::nullopt},
        {"qint64's top, written with decimals", "9223372036854775807.00", std::numeric_limits<qint64>::max()},
        {"qint64's bottom", "-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"one past qint64's top", "9223372036854775808", std::nullopt},
        {"one past it with decimals", "9223372036854775808.0", std::nullopt},
        {"forty digits", "1234567890123456789012345678901234567890", std::nullopt},
        {"an exponent past the range", "1e19", std::nullopt},
        {"an exponent past double's range", "1e400", std::nullopt},
        {"text after the number", "5.00abc", std::nullopt},
        {"a word", "abc", std::nullopt},
        {"blank", " ", std::nullopt},
        {"NaN", "NaN", std::nullopt},
    };
    // The row's name is printed on failure, since a text such as a single blank would say nothing.
    for (const auto& c : cases) EXPECT_EQ(ReplyFigure::wholeQuantity(t(c.text)), c.quantity) << c.name;
}

// The whole part of a figure, cut toward zero, read from its digits: exact past 2^53, where
// a double holds only every other whole number, and nothing past qint64 (never clamped).
TEST(ReplyFigureTest, WholePartsCutTowardZeroFromTheDigits)
{
    // The range is judged after the cut: "-9223372036854775808.5" lies below qint64's bottom but
    // its whole part is that bottom, so it reads. A tiny "1e-400" has whole part 0, whereas
    // "1e400" has none that fits. Through a double, 9007199254740993 would come back as
    // 9007199254740992.
    const struct {
        const char* name;
        const char* text;
        std::optional<qint64> whole;
    } cases[] = {
        {"plain", "12", 12},
        {"a fraction is cut", "10.9", 10},
        {"a negative fraction is cut toward zero", "-10.9", -10},
        {"below one", "0.5", 0},
        {"below minus one", "-0.5", 0},
        {"an exponent leaving a fraction", "55e-1", 5},
        {"a tiny number", "1e-400", 0},
        {"grouped with a fraction", "1,234.99", 1234},
        {"full-width", "\uFF11\uFF10\uFF0E\uFF19", 10},
        {"2^53 + 1", "9007199254740993", 9007199254740993LL},
        {"2^53 + 1 with a fraction", "9007199254740993.75", 9007199254740993LL},
        {"19 digits", "1234567890123456789", 1234567890123456789LL},
        {"19 digits with zeros after the point", "1234567890123456789.00", 1234567890123456789LL},
        {"19 digits with a fraction", "1234567890123456789.9", 1234567890123456789LL},
        {"19 digits written with an exponent", "1.234567890123456789e18", 1234567890123456789LL},
        {"qint64's top", "9223372036854775807", std::numeric_limits<qint64>::max()},
        {"qint64's top with a fraction", "9223372036854775807.99", std::numeric_limits<qint64>::max()},
        {"qint64's bottom with a fraction", "-9223372036854775808.5", std::numeric_limits<qint64>::min()},
        {"one past qint64's top", "9223372036854775808", std::nullopt},
        {"twenty digits", "10000000000000000000", std::nullopt},
        {"an exponent past the range", "1e19", std::nullopt},
        {"past double's range", "1e400", std::nullopt},
        {"blank", "", std::nullopt},
        {"a word", "abc", std::nullopt},
        {"text after the number", "12abc", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ReplyFigure::wholePart(t(c.text)), c.whole) << c.name;
}

TEST(ReplyFigureTest, ReadingsNameWhatIsMissing)
{
    // The start value is one that none of the failing texts spells, so a write to it on a failed
    // reading shows in the check further down.
    double v = -1;
    EXPECT_EQ(ReplyFigure::read(t(""), &v), ReplyFigure::Reading::Blank);
    // The ideographic blank U+3000 counts as white space, so this text is Blank and not None.
    EXPECT_EQ(ReplyFigure::read(t(" \u3000"), &v), ReplyFigure::Reading::Blank);
    EXPECT_EQ(ReplyFigure::read(t("12abc"), &v), ReplyFigure::Reading::None);
    EXPECT_EQ(ReplyFigure::read(t("1e400"), &v), ReplyFigure::Reading::NonFinite);
    EXPECT_EQ(ReplyFigure::read(t("-inf"), &v), ReplyFigure::Reading::NonFinite);
    EXPECT_EQ(v, -1) << "no value is set for a text that does not read";
    EXPECT_EQ(ReplyFigure::read(t(" 1,234.5 "), &v), ReplyFigure::Reading::Finite);
    EXPECT_DOUBLE_EQ(v, 1234.5);
    // The optional form has no room for the reason: a blank text is simply no number.
    EXPECT_EQ(ReplyFigure::number(t("")), std::nullopt);
}

namespace {
enum class Side { Buy, Sell };
constexpr ReplyCode::Entry<Side> kSides[] = {{"1", Side::Buy}, {"2", Side::Sell}};
} // namespace

// A code is one of its table's values, or unknown: never the nearest number.
TEST(ReplyCodeTest, ACodeOutsideItsTableIsUnknown)
{
    // Blanks around a code are ignored, but the rest must equal a table text exactly. "01" and
    // "1.0" are numerically 1 and still unknown, because no entry is spelled that way.
    const struct {
        const char* text;
        std::optional<Side> side;
    } cases[] = {
        {"1", Side::Buy}, {" 2 ", Side::Sell}, {"3", std::nullopt}, {"0", std::nullopt},
        {"01", std::nullopt}, {"1.0", std::nullopt}, {"买", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ReplyCode::read(t(c.text), kSides), c.side) << c.text;
    EXPECT_TRUE(ReplyCode::is(t("1"), "1"));
    // The whole text is compared, so a code that merely starts with "1" does not match.
    EXPECT_FALSE(ReplyCode::is(t("11"), "1"));
}
