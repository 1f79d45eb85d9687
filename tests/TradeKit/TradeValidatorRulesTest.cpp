/*
 * Checks by tables of input and expected result how form input is accepted or refused
 * (TradeValidatorRules) and how numbers and received texts become what a screen shows
 * (AmountFormat). A loop runs the rows of a table and streams the input or a row name, so a
 * failing row can be told from the others. Through the AmountFormat tables runs one rule: a text
 * that names no finite number shows as "--" or reads as NaN, and is not turned into 0. Empty text
 * depends on the function: readNumber takes it as 0, figureAsReceived leaves it empty, and
 * quantity, priceAsSet and figureOrDash show "--".
 */
#include "TradeKit/AmountFormat.h"
#include "TradeKit/TradeValidatorRules.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace qorv;
using R = TradeValidatorRules;

namespace {
// A default-constructed QString is null, while t("") is empty but not null. Both are needed
// because checkIfAlphabetical tells them apart: empty passes and null fails.
const QString kNil;
QString t(const char* s)
{
    // The literals are UTF-8. Decoded byte by byte, 黄 would become three characters and the rows
    // that count characters would fail.
    return QString::fromUtf8(s);
}
} // namespace

// isDoubleValue wants a value above zero, with a digit before the point and no needless leading
// zero: "0.05" and "15." pass, while ".5", "015" and "0.00" do not. It is stricter than
// AmountFormat::readNumber, which also reads ".5", "1e3" and grouped digits, so a text that reads
// as a number there may still be refused as a price or quantity here.
TEST(TradeValidatorRulesTest, TextTests)
{
    // The table holds plain function pointers, so only rules of the form bool(const QString&) fit
    // in it; those with more arguments have a test of their own below. Among the emoji rows,
    // U+1F600 and U+20000 are both surrogate pairs in a QString, yet only the first is an emoji: a
    // surrogate alone must not be enough to refuse a text, or rare Han characters would be lost.
    const struct {
        const char* name;
        bool (*test)(const QString&);
        QString text;
        bool expected;
    } cases[] = {
        {"not empty: text", R::checkIfNotEmpty, t("a"), true},
        {"not empty: empty", R::checkIfNotEmpty, t(""), false},
        {"not empty: nil", R::checkIfNotEmpty, kNil, false},
        {"positive integer", R::checkIfPositiveInteger, t("120"), true},
        {"positive integer: leading zero", R::checkIfPositiveInteger, t("012"), false},
        {"positive integer: zero", R::checkIfPositiveInteger, t("0"), false},
        {"positive integer: negative", R::checkIfPositiveInteger, t("-3"), false},
        {"alphabetical: letters", R::checkIfAlphabetical, t("abcXYZ"), true},
        {"alphabetical: empty passes", R::checkIfAlphabetical, t(""), true},
        {"alphabetical: nil fails", R::checkIfAlphabetical, kNil, false},
        {"alphabetical: a digit", R::checkIfAlphabetical, t("ab1"), false},
        {"alphabetical: a Han character", R::checkIfAlphabetical, t("a黄"), false},
        {"alphanumeric", R::checkIfAlphaNumeric, t("ab12"), true},
        {"alphanumeric: a blank", R::checkIfAlphaNumeric, t("ab 12"), false},
        {"email", R::checkIfEmailId, t("li.ming+x@example.com.cn"), true},
        {"email: no top-level domain", R::checkIfEmailId, t("li@example"), false},
        {"email: nil", R::checkIfEmailId, kNil, false},
        {"numeric: negative", R::checkNumeric, t("-12"), true},
        {"numeric: blanks around", R::checkNumeric, t("  42 "), true},
        {"numeric: trailing letter", R::checkNumeric, t("12a"), false},
        {"numeric: decimal", R::checkNumeric, t("1.5"), false},
        {"numeric: empty", R::checkNumeric, t(""), false},
        {"post code", R::checkPostCode, t("100083"), true},
        {"post code: leading zero", R::checkPostCode, t("010083"), false},
        {"post code: seven digits", R::checkPostCode, t("1000831"), false},
        {"shorthand URL: host", R::checkIfShorthandURL, t("www.example.com"), true},
        {"shorthand URL: scheme and path", R::checkIfShorthandURL, t("HTTPS://a.example.cn/x?y=1"), true},
        {"shorthand URL: no dot", R::checkIfShorthandURL, t("localhost"), false},
        {"URL: web link", R::checkIfURL, t("see http://example.com/a"), true},
        {"URL: bare host", R::checkIfURL, t("example.com"), true},
        {"URL: mail address", R::checkIfURL, t("li@example.com"), false},
        {"URL: ftp", R::checkIfURL, t("ftp://example.com/f"), false},
        {"URL: plain words", R::checkIfURL, t("no link here"), false},
        {"mobile", R::isValidateMobile, t("13800138000"), true},
        {"mobile: ten digits", R::isValidateMobile, t("1380013800"), false},
        {"mobile: starts with 2", R::isValidateMobile, t("23800138000"), false},
        {"phone: Beijing", R::isValidatePhone, t("01088886666"), true},
        {"phone: four-digit area", R::isValidatePhone, t("07551234567"), true},
        {"phone: no leading zero", R::isValidatePhone, t("1088886666"), false},
        {"identity card: 18 with X", R::validateIdentityCard, t("11010519491231002X"), true},
        {"identity card: 15", R::validateIdentityCard, t("110105491231002"), true},
        {"identity card: 16", R::validateIdentityCard, t("1101054912310021"), false},
        // The price and quantity test, with the forms' examples.
        {"double: 15", R::isDoubleValue, t("15"), true},
        {"double: 15.", R::isDoubleValue, t("15."), true},
        {"double: 15.25", R::isDoubleValue, t("15.25"), true},
        {"double: 0.05", R::isDoubleValue, t("0.05"), true},
        {"double: 100", R::isDoubleValue, t("100"), true},
        {"double: 0.5", R::isDoubleValue, t("0.5"), true},
        {"double: 0", R::isDoubleValue, t("0"), false},
        {"double: 0.0", R::isDoubleValue, t("0.0"), false},
        {"double: 0.00", R::isDoubleValue, t("0.00"), false},
        {"double: 0.", R::isDoubleValue, t("0."), false},
        {"double: .5", R::isDoubleValue, t(".5"), false},
        {"double: 015", R::isDoubleValue, t("015"), false},
        {"double: -1", R::isDoubleValue, t("-1"), false},
        {"double: 1e3", R::isDoubleValue, t("1e3"), false},
        {"double: 1,000", R::isDoubleValue, t("1,000"), false},
        {"double: empty", R::isDoubleValue, t(""), false},
        // Emoji, by the ranges the forms refuse.
        {"emoji: Chinese text", R::stringContainsEmoji, t("黄金九九九九"), false},
        {"emoji: a star U+2B50", R::stringContainsEmoji, t("买入⭐"), true},
        {"emoji: a face U+1F600", R::stringContainsEmoji, t("ok😀"), true},
        {"emoji: keycap one", R::stringContainsEmoji, t("1\u20E3"), true},
        {"emoji: copyright sign", R::stringContainsEmoji, t("\u00A9"), true},
        {"emoji: a Han character beyond the BMP", R::stringContainsEmoji, t("\U00020000"), false},
        {"emoji: empty", R::stringContainsEmoji, t(""), false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.test(c.text), c.expected) << c.name;
}

TEST(TradeValidatorRulesTest, TwoTextTestsAndRanges)
{
    // Fifteen characters pass with both bounds at 0, so 0, 0 means no limit and not a range that
    // only empty text fits.
    EXPECT_TRUE(R::checkIfInRange(t("any text at all"), 0, 0));
    EXPECT_TRUE(R::checkIfInRange(t("abc"), 2, 4));
    // Two characters but six bytes in UTF-8; counting bytes would put it above 4.
    EXPECT_TRUE(R::checkIfInRange(t("黄金"), 2, 4)) << "characters, not bytes";
    EXPECT_FALSE(R::checkIfInRange(t("abcde"), 2, 4));
    EXPECT_FALSE(R::checkIfInRange(t("a"), 2, 4));
    EXPECT_FALSE(R::checkIfInRange(kNil, 2, 4));
    // Five characters lie well within 1 to 9, so it is the line break that makes this fail.
    EXPECT_FALSE(R::checkIfInRange(t("ab\ncd"), 1, 9)) << "a line break never matches";

    EXPECT_TRUE(R::isNotEqualToString(kNil, t("a")));
    EXPECT_TRUE(R::isNotEqualToString(t("a"), t("b")));
    EXPECT_FALSE(R::isNotEqualToString(t("a"), t("a")));
    EXPECT_TRUE(R::containsString(t("黄金AU"), t("AU")));
    EXPECT_FALSE(R::containsString(t("黄金AU"), t("AG")));
}

TEST(TradeValidatorRulesTest, PriceStepTest)
{
    // The rows follow the quotient as printed with six decimals, which is whole when those
    // decimals are all zero. In doubles 0.3 / 0.1 comes out just under 3, yet prints as 3.000000
    // and passes, where an exact comparison would refuse it; 10 / 3 prints as 3.333333 and fails.
    // The same rounding sets the tolerance: 1.0000004 prints as 1.000000, while 1.000001 keeps its
    // last digit.
    const struct {
        double first, second;
        bool whole;
        const char* why;
    } cases[] = {
        {10, 2, true, "a multiple"},
        {10, 3, false, "not a multiple"},
        {0.3, 0.1, true, "the quotient prints as 3.000000"},
        {5, 0, true, "a zero divisor prints no point"},
        {0, 0, true, "not a number prints no point"},
        {0, 5, true, "zero is a multiple"},
        {-10, 2, true, "a negative whole quotient"},
        {-10, 3, false, "a negative quotient with decimals"},
        {1.0000004, 1, true, "within half a millionth"},
        {1.000001, 1, false, "a millionth off"},
    };
    // Dividing by a zero second number gives infinity or NaN, and neither prints a decimal point.
    // Both rows count as whole, so a price step of 0 refuses nothing.
    for (const auto& c : cases)
        EXPECT_EQ(R::canFirstNumberTimesSecondNumber(c.first, c.second), c.whole)
            << c.first << " / " << c.second << ": " << c.why;
}

TEST(TradeValidatorRulesTest, AmountsAndRates)
{
    // Amounts are rounded to two decimals and grouped by thousands. The sign survives the
    // rounding, so -0.001 shows as "-0.00" and not "0.00".
    const struct {
        double value;
        const char* expected;
    } amounts[] = {
        {1234567.891, "1,234,567.89"}, {-0.001, "-0.00"}, {999.5, "999.50"}, {123, "123.00"},
        {1000, "1,000.00"},           {123456, "123,456.00"}, {0, "0.00"},   {-1234.5, "-1,234.50"},
        {std::nan(""), "--"},          {std::numeric_limits<double>::infinity(), "--"},
        {-std::numeric_limits<double>::infinity(), "--"},
    };
    for (const auto& c : amounts) EXPECT_EQ(AmountFormat::amount(c.value), t(c.expected)) << c.value;

    // The text form first reads the number, taking blanks in front and grouping commas, so "  -7"
    // gives "-7.00". Empty text counts as 0 here, but a lone "-" does not, and 1e400 is past a
    // double's range and so as unknown as a word.
    const struct {
        const char* text;
        const char* expected;
    } texts[] = {{"1234.5", "1,234.50"}, {"  -7", "-7.00"}, {"12abc", "--"}, {"1,200.50", "1,200.50"},
                 {"abc", "--"},   {"", "0.00"},
                 {"十二点五", "--"},    {"-", "--"},
                 {"NaN", "--"},         {"-inf", "--"},     {"1e400", "--"}};
    for (const auto& c : texts) EXPECT_EQ(AmountFormat::amount(t(c.text)), t(c.expected)) << c.text;

    // Algorithm 1 takes the value as a fraction, multiplies it by 100 and adds the sign: 0.0005
    // becomes "0.05%". Zero is shown as "0.00" without the sign. With 2, 7 or an algorithm that
    // does not read, the value is shown as an amount, which is why 0.0005 under "1.0" rounds away
    // to "0.00".
    const struct {
        const char* value;
        const char* algorithm;
        const char* expected;
    } rates[] = {
        {"0.0005", "1", "0.05%"}, {"0", "1", "0.00"},      {"-0.12", "1", "-12.00%"}, {"1500", "2", "1,500.00"},
        {"1500", "7", "1,500.00"}, {"-3", "2", "-3.00"},  {"x", "1", "--"},        {"0.25", "x", "0.25"},
        {"NaN", "1", "--"},        {"inf", "2", "--"},
        // The algorithm is a number: "01" is the percentage; "1.0" is none, so the amount.
        {"0.0005", "01", "0.05%"}, {"0.0005", "+1", "0.05%"}, {"0.0005", "1.0", "0.00"},
    };
    for (const auto& c : rates)
        EXPECT_EQ(AmountFormat::byAlgorithm(t(c.value), t(c.algorithm)), t(c.expected)) << c.value << " " << c.algorithm;
}

// Commodity parameters: a percentage is already in percent, and a fixed amount keeps the
// server's digits.
TEST(AmountFormatTest, ParametersByAlgorithm)
{
    // Unlike byAlgorithm, algorithm 1 does not scale here: 0.05 shows as "0.05%", where
    // byAlgorithm would make it 5 percent. Algorithm 2 keeps the decimals as sent, so 1500.5 is
    // only grouped to "1,500.5", while "007.5" loses its zeros and "1e3" is written out as "1000".
    // Any other algorithm in the rows, the empty one included, gives two decimals: 0.3 under 7 is
    // "0.30". A zero value shows as "0.00" under 1 and 2 alike.
    const struct {
        const char* value;
        const char* algorithm;
        const char* expected;
    } cases[] = {
        {"0", "1", "0.00"},          {"0.00", "2", "0.00"},        {"x", "2", "--"},
        {"0.05", "1", "0.05%"},      {"0.3", "1", "0.30%"},        {"0.3", "2", "0.3"},
        {"0.3", "7", "0.30"},        {"1500.5", "2", "1,500.5"},   {"1234567.891", "", "1,234,567.89"},
        {"-1234.567", "", "-1,234.57"}, {"-0.5", "", "-0.50"},     {"12", "", "12.00"},
        {"123456", "", "123,456.00"}, {"-1234567.125", "2", "-1,234,567.125"}, {"007.5", "2", "7.5"},
        {"1e3", "2", "1000"},        {"NaN", "2", "--"},           {"1e400", "1", "--"},
        // Algorithms read by their integer value.
        {"0.3", "01", "0.30%"},      {"0.3", "02", "0.3"},         {"0.3", "2.0", "0.30"},
    };
    // The two long negative rows show the difference: with no algorithm -1234.567 is rounded to
    // "-1,234.57", but under 2 -1234567.125 keeps all three decimals.
    for (const auto& c : cases)
        EXPECT_EQ(AmountFormat::parameterByAlgorithm(t(c.value), t(c.algorithm)), t(c.expected))
            << c.value << " " << c.algorithm;
}

// The whole text is the number, grouped as a trader reads it; a number with other text
// around it is none. A text that names no finite number reads as NaN, so what is computed
// from it is unknown.
TEST(AmountFormatTest, ReadNumberTakesTheWholeTextAsTheNumber)
{
    // Marks the rows whose text must not read as a number.
    const double unknown = std::numeric_limits<double>::quiet_NaN();
    // The two ends of the range differ: 1e-400 underflows to 0 and is still a number, while 1e400
    // overflows and is none. The spelled-out infinities and NaNs are refused in the various cases
    // and signs listed, although common number parsers accept them.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12.5", 12.5},     {" 7 ", 7},          {"+3", 3},          {"-0.5", -0.5},    {".5", 0.5},
        {"1e3", 1000},      {"12abc", unknown},  {"1,234", 1234},    {"abc", unknown},  {"", 0},
        {"  ", 0},          {"-", unknown},      {"十二点五", unknown}, {"x#", unknown},           {"4.", 4},           {"1e-400", 0},      {"inf", unknown},  {"nan", unknown},
        {"NaN", unknown},   {"-nan", unknown},   {"-inf", unknown},  {"Infinity", unknown},
        {" +INF ", unknown}, {"1e400", unknown}, {"-1e400x", unknown},
    };
    for (const auto& c : cases) {
        const double read = AmountFormat::readNumber(t(c.text));
        // NaN equals nothing, itself included, so EXPECT_DOUBLE_EQ would fail even on a correct
        // result; these rows need isnan.
        if (std::isnan(c.value)) EXPECT_TRUE(std::isnan(read)) << c.text << " read " << read;
        else EXPECT_DOUBLE_EQ(read, c.value) << c.text;
    }
}

// What a reply's figure is on screen and whether a holding row with it is closed: a
// quantity that reads as 0 closes its row; one that does not read keeps it, shown "--".
TEST(AmountFormatTest, FiguresThatDoNotReadShowAsUnknownAndKeepTheirRow)
{
    // A figure that reads is shown exactly as received, so " 0.00 " keeps its blanks. Closing goes
    // by value and not by spelling: 1e-400 underflows to 0 and closes its row, though it is shown
    // as written. Empty text shows "--" and leaves the row open, unlike in readNumber, where it is
    // 0.
    const struct {
        const char* text;
        const char* shown;
        bool closed;
    } cases[] = {
        {"2", "2", false},        {"0", "0", true},          {" 0.00 ", " 0.00 ", true}, {"-3.5", "-3.5", false},
        {"12abc", "--", false},   {"1e-400", "1e-400", true}, {"NaN", "--", false},     {"-nan", "--", false},
        {"inf", "--", false},     {"-inf", "--", false},     {"Infinity", "--", false}, {"1e400", "--", false},
        {"", "--", false},        {"abc", "--", false},      {"-", "--", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AmountFormat::figureOrDash(t(c.text)), t(c.shown)) << c.text;
        // No row of the table has both "--" and closed: a holding whose quantity is unknown has to
        // stay in sight and not vanish as if it were used up.
        EXPECT_EQ(AmountFormat::isClosedQuantity(t(c.text)), c.closed) << c.text;
    }
}

// A list's figure as received: a word is no figure, whatever it spells ("十二点五" reads
// as 12.5 to a trader), and shows "--" as NaN does; a figure left out stays empty.
TEST(AmountFormatTest, FigureAsReceivedDashesWordsAndNonFiniteNumbers)
{
    // Empty text is where this differs from figureOrDash, which shows "--" for it. A figure that
    // reads is not reformatted, so "-0.00" keeps its sign and both decimals.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"12.5", "12.5"}, {"-0.00", "-0.00"}, {"12abc", "--"},    {"", ""},       {"abc", "--"},
        {"十二点五", "--"}, {"-", "--"},        {"x#", "--"},       {"NaN", "--"},   {"-inf", "--"},
        {"1e400", "--"},
    };
    for (const auto& c : cases) EXPECT_EQ(AmountFormat::figureAsReceived(t(c.text)), t(c.shown)) << c.text;
}

// Quantities and set prices of list rows: what reads shows as the list writes it, the
// rest is unknown, never an order of 0 or a price "NaN.00".
TEST(AmountFormatTest, QuantitiesAndSetPricesThatDoNotReadShowAsUnknown)
{
    // A quantity drops its decimals without rounding, so 12.5 gives "12" and not "13", while the
    // price keeps them as "12.50". Blanks around the number are dropped, unlike in figureOrDash.
    // Empty text is unknown in both columns, where amount would show "0.00".
    const struct {
        const char* text;
        const char* quantity;
        const char* price;
    } cases[] = {
        {"12", "12", "12.00"},   {" 7 ", "7", "7.00"},   {"12.5", "12", "12.50"}, {"0", "0", "0.00"},
        {"abc", "--", "--"},     {"十二", "--", "--"},   {"NaN", "--", "--"},     {"-inf", "--", "--"},
        {"1e400", "--", "--"},   {"", "--", "--"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AmountFormat::quantity(t(c.text)), t(c.quantity)) << c.text;
        EXPECT_EQ(AmountFormat::priceAsSet(t(c.text)), t(c.price)) << c.text;
    }
}

// A list row's quantity keeps every digit up to qint64's ends; one past them is unknown,
// never the 9200000000000000000 a clamp would make of it.
TEST(AmountFormatTest, QuantitiesShowTheirOwnDigitsAndNothingPastRange)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; read through one, it would lose
    // its last digit. Decimals are cut and not rounded, so 1234567890123456789.9 still ends in 9.
    // Both ends of qint64 print in full, and one above the upper end already gives "--".
    const struct {
        const char* text;
        const char* quantity;
    } cases[] = {
        {"9007199254740993", "9007199254740993"},
        {"1234567890123456789", "1234567890123456789"},
        {"1234567890123456789.00", "1234567890123456789"},
        {"1234567890123456789.9", "1234567890123456789"},
        {"9223372036854775807", "9223372036854775807"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"9223372036854775808", "--"},
        {"10000000000000000000", "--"},
        {"1e19", "--"},
    };
    // 1e19 and 10000000000000000000 are one number in two spellings and must fare alike, so the
    // range check has to hold for the exponent form as well.
    for (const auto& c : cases) EXPECT_EQ(AmountFormat::quantity(t(c.text)), t(c.quantity)) << c.text;
}
