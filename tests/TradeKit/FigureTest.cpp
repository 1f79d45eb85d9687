#include "TradeKit/Figure.h"

#include <limits>

#include <gtest/gtest.h>

using namespace qorv;

namespace {
QString t(const char* s)
{
    return QString::fromUtf8(s);
}
} // namespace

// How each kind of text a reply may carry reads, with and without a default for a figure
// the reply left out, and how it shows.
TEST(FigureTest, ReadingsOfAReplysText)
{
    const struct {
        const char* text;
        bool known;            // read()
        double value;          // read(), when known
        bool knownWhenSent;    // readSent()
        const char* amount;    // read().amountText()
        const char* whole;     // read().wholeText()
    } cases[] = {
        {"1234.5", true, 1234.5, true, "1,234.50", "1234"},
        {"-0.25", true, -0.25, true, "-0.25", "0"},
        {" 12", true, 12, true, "12.00", "12"},
        // Left out: 0 where the screens show 0 for it, unknown where no default exists.
        {"", true, 0, false, "0.00", "0"},
        {"   ", true, 0, false, "0.00", "0"},
        // Words and numbers no double holds are no figure at all.
        {"abc", false, 0, false, "--", "--"},
        {"十二点五", false, 0, false, "--", "--"},
        {"-", false, 0, false, "--", "--"},
        {"NaN", false, 0, false, "--", "--"},
        {"inf", false, 0, false, "--", "--"},
        {"-Infinity", false, 0, false, "--", "--"},
        {"1e400", false, 0, false, "--", "--"},
        // A number with other text around it is no figure: the trader could not tell which
        // part the server meant, and the screen would show "12abc" while it sent 12.
        {"12abc", false, 0, false, "--", "--"},
        {"12 元", false, 0, false, "--", "--"},
        {"$12", false, 0, false, "--", "--"},
        // Grouped by thousands, as a trader reads it; a comma anywhere else makes no number.
        {"1,200.50", true, 1200.5, true, "1,200.50", "1200"},
        {"-12,000", true, -12000, true, "-12,000.00", "-12000"},
        {"1,20", false, 0, false, "--", "--"},
        {"1,2000", false, 0, false, "--", "--"},
        {",120", false, 0, false, "--", "--"},
        {"1,200e3", false, 0, false, "--", "--"},
        // Full-width digits are the digits a trader reads.
        {"１２", true, 12, true, "12.00", "12"},
        {"１，２００．５", true, 1200.5, true, "1,200.50", "1200"},
        // Too small for a double is 0, as the C library reads it.
        {"1e-400", true, 0, true, "0.00", "0"},
        {"10.9", true, 10.9, true, "10.90", "10"},
    };
    for (const auto& c : cases) {
        const Figure f = Figure::read(t(c.text));
        EXPECT_EQ(f.known(), c.known) << c.text;
        if (c.known) EXPECT_DOUBLE_EQ(f.value(), c.value) << c.text;
        EXPECT_EQ(Figure::readSent(t(c.text)).known(), c.knownWhenSent) << c.text;
        EXPECT_EQ(f.amountText(), t(c.amount)) << c.text;
        EXPECT_EQ(f.wholeText(), t(c.whole)) << c.text;
    }
}

TEST(FigureTest, UnknownCarriesThroughEveryComputation)
{
    const Figure held = Figure::read(t("10"));
    const Figure frozen = Figure::read(t("abc"));
    // What can be sold from a holding whose frozen quantity did not read is unknown, never
    // the whole holding.
    EXPECT_FALSE((held - frozen).known());
    EXPECT_FALSE((frozen + held).known());
    EXPECT_FALSE((held * frozen).known());
    EXPECT_FALSE((held / frozen).known());
    EXPECT_FALSE((-frozen).known());
    EXPECT_EQ((held - frozen).wholeText(), t("--"));
    EXPECT_DOUBLE_EQ((held - Figure::read(t("3"))).value(), 7.0);
    // No ratio from a zero divisor.
    EXPECT_FALSE((held / Figure::read(t("0"))).known());
    // A product past double's range is no figure either.
    EXPECT_FALSE((Figure::of(1e300) * Figure::of(1e300)).known());
    EXPECT_TRUE(std::isnan(frozen.value()));
    EXPECT_DOUBLE_EQ(frozen.valueOr(-1), -1);
    EXPECT_FALSE(frozen.toOptional().has_value());
    EXPECT_FALSE(frozen.isZero());
    EXPECT_TRUE(Figure::read(t("")).isZero());
    // Unknown equals nothing, itself included.
    EXPECT_NE(frozen, frozen);
    EXPECT_EQ(held, Figure::of(10));
}

// A figure's whole number is cut toward zero; one past qint64 is unknown, never its nearest
// end, so a 40-digit quantity neither shows nor goes out as 9223372036854775807.
TEST(FigureTest, WholeNumbersPastRangeAreUnknown)
{
    const struct {
        const char* name;
        double value;
        std::optional<qint64> whole;
    } cases[] = {
        {"cut toward zero", 10.9, 10},
        {"negative, cut toward zero", -3.7, -3},
        {"the largest double below 2^63", 9223372036854774784.0, 9223372036854774784LL},
        {"2^63 itself", 9223372036854775808.0, std::nullopt},
        {"-2^63 is in range", -9223372036854775808.0, std::numeric_limits<qint64>::min()},
        {"far past the top", 1e30, std::nullopt},
        {"far past the bottom", -1e30, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Figure::of(c.value).whole(), c.whole) << c.name;
        EXPECT_EQ(Figure::of(c.value).wholeText(), c.whole ? QString::number(*c.whole) : t("--")) << c.name;
    }
    EXPECT_EQ(Figure::read(t("1234567890123456789012345678901234567890")).wholeText(), t("--"));
    EXPECT_EQ(Figure::read(t("2.5")).fixedText(2), t("2.50"));
    EXPECT_EQ(Figure::read(t("x")).fixedText(2), t("--"));
}

// A whole figure keeps its digits past 2^53, where a double holds only every other whole
// number (2^53 + 1 reads as 2^53) and 1234567890123456789 as 1234567890123456768: shown,
// summed and compared, it is the number the centre wrote.
TEST(FigureTest, WholeFiguresKeepTheirDigitsPastADoublesPrecision)
{
    const struct {
        const char* text;
        bool whole;             // isWhole()
        const char* wholeText;  // wholeText()
        const char* fixed0;     // fixedText(0)
        const char* fixed2;     // fixedText(2)
    } cases[] = {
        {"9007199254740993", true, "9007199254740993", "9007199254740993", "9007199254740993.00"},
        {"1234567890123456789", true, "1234567890123456789", "1234567890123456789", "1234567890123456789.00"},
        {"1234567890123456789.00", true, "1234567890123456789", "1234567890123456789", "1234567890123456789.00"},
        {"1,234,567,890,123,456,789", true, "1234567890123456789", "1234567890123456789", "1234567890123456789.00"},
        {"-1234567890123456789", true, "-1234567890123456789", "-1234567890123456789", "-1234567890123456789.00"},
        {"9223372036854775807", true, "9223372036854775807", "9223372036854775807", "9223372036854775807.00"},
        // A fraction is cut for the whole number, and the figure is no whole one.
        {"1234567890123456789.9", false, "1234567890123456789", "1234567890123456768", "1234567890123456768.00"},
        // Past qint64 there is no whole number to keep: unknown, and the double printed.
        {"9223372036854775808", false, "--", "9223372036854775808", "9223372036854775808.00"},
        {"10000000000000000000", false, "--", "10000000000000000000", "10000000000000000000.00"},
        // Small figures as before.
        {"12", true, "12", "12", "12.00"},
        {"10.9", false, "10", "11", "10.90"},
        {"abc", false, "--", "--", "--"},
    };
    for (const auto& c : cases) {
        const Figure f = Figure::read(t(c.text));
        EXPECT_EQ(f.isWhole(), c.whole) << c.text;
        EXPECT_EQ(f.wholeText(), t(c.wholeText)) << c.text;
        EXPECT_EQ(f.fixedText(0), t(c.fixed0)) << c.text;
        EXPECT_EQ(f.fixedText(2), t(c.fixed2)) << c.text;
    }

    const Figure big = Figure::read(t("9007199254740993"));
    const Figure one = Figure::read(t("1"));
    EXPECT_EQ((big + big).wholeText(), t("18014398509481986"));
    EXPECT_EQ((big + one).wholeText(), t("9007199254740994"));
    EXPECT_EQ((big - one).wholeText(), t("9007199254740992"));
    EXPECT_EQ((big * Figure::ofWhole(3)).wholeText(), t("27021597764222979"));
    EXPECT_EQ((-big).wholeText(), t("-9007199254740993"));
    EXPECT_EQ(Figure::ofWhole(std::numeric_limits<qint64>::max()).wholeText(), t("9223372036854775807"));
    // A sum past qint64 has no whole number, never a wrapped or clamped one.
    EXPECT_EQ((Figure::ofWhole(std::numeric_limits<qint64>::max()) + one).wholeText(), t("--"));
    EXPECT_EQ((-Figure::ofWhole(std::numeric_limits<qint64>::min())).wholeText(), t("--"));
    // Two whole numbers one apart are two numbers, though their doubles are one.
    const Figure next = Figure::read(t("9007199254740992"));
    EXPECT_NE(big, next);
    EXPECT_TRUE(big.isAbove(next));
    EXPECT_FALSE(next.isAbove(big));
    EXPECT_FALSE(big.isAbove(big));
    EXPECT_EQ(big, Figure::ofWhole(9007199254740993LL));
    // Unknown is above nothing and nothing is above it.
    EXPECT_FALSE(big.isAbove(Figure::unknown()));
    EXPECT_FALSE(Figure::unknown().isAbove(big));
    EXPECT_TRUE(Figure::read(t("2.5")).isAbove(Figure::read(t("2"))));
}

// The one writer of a shown quantity: the whole digits exactly, a fraction without trailing
// zeros, never an exponent; unknown, and a number past qint64 whose digits no figure
// holds, write "--". Round market-wide quantities (100000) are where a double's shortest
// 'g' text wrote "1e+05".
TEST(FigureTest, PlainTextIsTheFiguresOwnDigits)
{
    const struct {
        const char* text;
        const char* plain;
    } cases[] = {
        {"100000", "100000"},
        {"200000", "200000"},
        {"2500000", "2500000"},
        {"10.00", "10"},
        {"2.5", "2.5"},
        {"2.50", "2.5"},
        {"1.5e5", "150000"},
        {"1e5", "100000"},
        {"0.00001", "0.00001"},
        {"1e-7", "0.0000001"},
        {"-0.5", "-0.5"},
        {"-100000", "-100000"},
        {"1,200.50", "1200.5"},
        {"9007199254740993", "9007199254740993"},
        {"1234567890123456789", "1234567890123456789"},
        {"1234567890123456789.00", "1234567890123456789"},
        {"9223372036854775807", "9223372036854775807"},
        // From 2^52 on no double holds a fraction: the text's own digits stand, whole and
        // fraction while they fit in qint64, the whole digits past that.
        {"1234567890123456789.9", "1234567890123456789"},
        {"4503599627370496.5", "4503599627370496.5"},
        {"2251799813685248.5", "2251799813685248.5"},
        {"12345678901234567890", "--"},
        {"abc", "--"},
        {"NaN", "--"},
        {"", "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Figure::read(t(c.text)).plainText(), t(c.plain)) << c.text;
    EXPECT_EQ(Figure::unknown().plainText(), t("--"));
    EXPECT_EQ(Figure::of(40000 * 2.5).plainText(), t("100000"));
    EXPECT_EQ(Figure::of(1e20).plainText(), t("--"));
    EXPECT_EQ(Figure::ofWhole(std::numeric_limits<qint64>::min()).plainText(), t("-9223372036854775808"));
}

// Sums, differences and products of figures read from text are the exact decimals their
// digits write, where a double would show the binary number nearest to them: 0.1 x 3 was
// 0.30000000000000004 and half a 19-digit quantity lost its last digits. Past what qint64
// holds the figure goes on as a double, as before.
TEST(FigureTest, DecimalFiguresComputeExactly)
{
    enum Op { Times, Plus, Minus };
    const struct {
        const char* a;
        Op op;
        const char* b;
        const char* plain;
    } cases[] = {
        {"0.1", Times, "3", "0.3"},
        {"1.1", Times, "3", "3.3"},
        {"0.07", Times, "100", "7"},
        {"0.3", Times, "3", "0.9"},
        {"2.5", Times, "3602879701896397", "9007199254740992.5"},
        {"0.5", Times, "1234567890123456789", "617283945061728394.5"},
        {"1.5e-3", Times, "2", "0.003"},
        {"1,000.25", Times, "4", "4001"},
        {"0.1", Plus, "0.2", "0.3"},
        {"1234567890123456.7", Plus, "0.1", "1234567890123456.8"},
        {"0.3", Minus, "0.1", "0.2"},
        {"-0.1", Times, "3", "-0.3"},
        // Digits past qint64: the double's shortest text, never made-up digits of its own.
        {"0.5", Times, "123456789012345678901", "--"},
    };
    for (const auto& c : cases) {
        const Figure a = Figure::read(t(c.a)), b = Figure::read(t(c.b));
        const Figure r = c.op == Times ? a * b : c.op == Plus ? a + b : a - b;
        EXPECT_EQ(r.plainText(), t(c.plain)) << c.a << " " << int(c.op) << " " << c.b;
    }
    // Comparisons are the exact numbers'.
    EXPECT_TRUE(Figure::read(t("0.1")) + Figure::read(t("0.2")) == Figure::read(t("0.3")));
    EXPECT_TRUE(Figure::read(t("1234567890123456.8")).isAbove(Figure::read(t("1234567890123456.7"))));
    EXPECT_FALSE(Figure::read(t("2.50")) != Figure::read(t("2.5")));
    EXPECT_DOUBLE_EQ((Figure::read(t("0.1")) * Figure::ofWhole(3)).value(), 0.3) << "the double nearest the exact number";
}
