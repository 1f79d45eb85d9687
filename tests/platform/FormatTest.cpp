/*
 * Checks the text helpers format, fixedDecimals and groupedDecimals, mostly through tables whose
 * rows pair a result with the text it must equal. Fixed decimals are also held against the C
 * library itself, so a row there needs only a value and a number of decimals. Exact binary halves
 * such as 2.5 and 0.125 recur through the tables because they show which way a tie is rounded: to
 * the even digit. NaN and the infinities have a table of their own, since they take a placeholder
 * instead of digits.
 */
#include "platform/Format.h"

#include <gtest/gtest.h>

#include <limits>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

using qorv::format;

// One table row. The got text is computed while the table is being built, so every call in a table
// has run before its first comparison.
struct FormatCase {
    const char* name;
    // QString compares a null string equal to an empty one, so a row cannot tell the two apart in
    // a result. The nil row works because null is an input there and shows up as the text
    // "(null)".
    QString got;
    QString expected;
};

TEST(Format, RendersObjectiveCConversions)
{
    // An unknown conversion consumes no argument: in "%k%@" the "%k" is copied as it stands and
    // "v" still goes to "%@". A conversion left without an argument prints "(null)", as a null
    // string does. The value 2.345001 lies clearly above the half, so that row says nothing about
    // ties.
    const FormatCase cases[] = {
        {"object text", format(QStringLiteral("a=%@;"), QStringLiteral("x")), QStringLiteral("a=x;")},
        {"nil text prints (null)", format(QStringLiteral("<%@>"), QString()), QStringLiteral("<(null)>")},
        {"empty text stays empty", format(QStringLiteral("<%@>"), QStringLiteral("")), QStringLiteral("<>")},
        {"64-bit integer", format(QStringLiteral("%lld"), -102130040002LL), QStringLiteral("-102130040002")},
        {"long and int", format(QStringLiteral("%ld/%d"), 7L, -3), QStringLiteral("7/-3")},
        {"C string", format(QStringLiteral("file=%s"), "a.cpp"), QStringLiteral("file=a.cpp")},
        {"null C string", format(QStringLiteral("%s"), static_cast<const char*>(nullptr)), QStringLiteral("(null)")},
        {"default float", format(QStringLiteral("%f"), 1.5), QStringLiteral("1.500000")},
        {"two decimals rounds", format(QStringLiteral("%.2f"), 2.345001), QStringLiteral("2.35")},
        {"percent sign", format(QStringLiteral("100%%")), QStringLiteral("100%")},
        {"zero padded width", format(QStringLiteral("%02d:%02d"), 5, 12), QStringLiteral("05:12")},
        {"missing argument", format(QStringLiteral("%@ and %@"), QStringLiteral("one")), QStringLiteral("one and (null)")},
        {"unknown conversion copied", format(QStringLiteral("%k%@"), QStringLiteral("v")), QStringLiteral("%kv")},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every failing row by its
    // name.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

namespace {

// What the C library prints for "%.Nf" in the C locale (the application may have set
// another LC_NUMERIC; the client's texts never take a decimal comma).
QString cLibrary(double value, int decimals)
{
    // Copied into a string of its own, because the next setlocale call may overwrite the text this
    // pointer refers to.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // The locale belongs to the whole process, so the saved one has to be put back before
    // returning.
    std::setlocale(LC_NUMERIC, "C");
    // The longest row, 1e300 with two decimals, needs 301 digits, a point and two more digits: 304
    // characters. A new row must stay below 512, because snprintf returns the full length even
    // when it cuts the text, and n is then used as the length to read.
    std::vector<char> buffer(512);
    const int n = std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    std::setlocale(LC_NUMERIC, saved.c_str());
    return QString::fromLatin1(buffer.data(), n);
}

} // namespace

// Passes each value through fixedDecimals and through format with the same precision; both must
// give the C library's text, so neither can drift from the other.
TEST(Format, FixedDecimalsPrintAsTheCLibrary)
{
    const struct {
        const char* name;
        double value;
        int decimals;
    } cases[] = {
        {"exact half, even below", 2.5, 0},
        {"exact half, odd below", 3.5, 0},
        {"negative exact half", -2.5, 0},
        {"half of one", 0.5, 0},
        {"eighth at two decimals", 0.125, 2},
        {"three eighths at two decimals", 0.375, 2},
        {"negative eighth", -0.125, 2},
        {"just below the half in binary", 2.675, 2},
        {"just above the half in binary", 1.005, 2},
        {"half a cent of a large amount", 1234567.125, 2},
        {"negative that rounds to zero", -0.001, 2},
        {"negative zero", -0.0, 2},
        {"large whole amount", 9007199254740993.0, 2},
        {"far beyond the integers", 1e300, 2},
        {"tiny", 5e-324, 6},
        {"default six", 1.0 / 3.0, 6},
        {"sixteenth at three decimals", 0.0625, 3},
        {"many decimals", 0.1, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString expected = cLibrary(c.value, c.decimals);
        EXPECT_EQ(qorv::fixedDecimals(c.value, c.decimals), expected);
        // arg() replaces only the "%1", so two decimals turn "%.%1f" into "%.2f".
        EXPECT_EQ(format(QStringLiteral("%.%1f").arg(c.decimals), c.value), expected);
    }
    // The figures the two ways of rounding disagree on, written out.
    EXPECT_EQ(qorv::fixedDecimals(2.5, 0), QStringLiteral("2"));
    // 0.125 is held exactly in binary and is a true tie: the even digit gives 0.12, where rounding
    // away from zero would give 0.13.
    EXPECT_EQ(qorv::fixedDecimals(0.125, 2), QStringLiteral("0.12"));
    EXPECT_EQ(format(QStringLiteral("%f"), 0.1), QStringLiteral("0.100000"));
}

TEST(Format, FlagsAndWidthAroundRealNumbers)
{
    // Rounding comes first, then sign and padding. -3.125 is a tie and becomes -3.12, and the
    // zeros go between the sign and the digits to fill eight places: "-0003.12". Likewise 0.25
    // becomes 0.2, and left alignment adds three blanks to reach six.
    const FormatCase cases[] = {
        {"plus sign", format(QStringLiteral("%+.1f"), 2.25), QStringLiteral("+2.2")},
        {"plus sign kept off negatives", format(QStringLiteral("%+.1f"), -2.25), QStringLiteral("-2.2")},
        {"zero padded", format(QStringLiteral("%08.2f"), -3.125), QStringLiteral("-0003.12")},
        {"left aligned", format(QStringLiteral("[%-6.1f]"), 0.25), QStringLiteral("[0.2   ]")},
        {"scientific", format(QStringLiteral("%.2e"), 12345.0), QStringLiteral("1.23e+04")},
        {"shortest of six digits", format(QStringLiteral("%g"), 0.0001), QStringLiteral("0.0001")},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

// A figure that is no finite number is unknown on every screen: "--", whatever the
// conversion, flags or width, and never "nan", "inf", "-nan" or "infinity".
TEST(Format, NonFiniteValuesPrintAsUnknown)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The width still counts but is filled with blanks even under the zero flag: "%08.2f" gives
    // six blanks and "--". The plus flag adds nothing. An integer conversion is the exception: NaN
    // under "%d" prints "0".
    const FormatCase cases[] = {
        {"NaN, two decimals", qorv::fixedDecimals(nan, 2), QStringLiteral("--")},
        {"negative NaN", qorv::fixedDecimals(-nan, 2), QStringLiteral("--")},
        {"infinity", qorv::fixedDecimals(inf, 0), QStringLiteral("--")},
        {"negative infinity", qorv::fixedDecimals(-inf, 6), QStringLiteral("--")},
        {"grouped NaN", qorv::groupedDecimals(nan, 2), QStringLiteral("--")},
        {"grouped infinity", qorv::groupedDecimals(-inf, 2), QStringLiteral("--")},
        {"%.2f", format(QStringLiteral("%.2f"), nan), QStringLiteral("--")},
        {"%f", format(QStringLiteral("%f"), inf), QStringLiteral("--")},
        {"%g", format(QStringLiteral("%g"), -inf), QStringLiteral("--")},
        {"%e", format(QStringLiteral("%.2e"), nan), QStringLiteral("--")},
        {"%@ of a real", format(QStringLiteral("%@"), nan), QStringLiteral("--")},
        {"plus sign", format(QStringLiteral("%+.1f"), inf), QStringLiteral("--")},
        {"zero padded", format(QStringLiteral("%08.2f"), nan), QStringLiteral("      --")},
        {"in a sentence", format(QStringLiteral("可订立 %.0f 手"), nan), QStringLiteral("可订立 -- 手")},
        {"as an integer", format(QStringLiteral("%d"), nan), QStringLiteral("0")},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

TEST(Format, GroupedDecimalsSeparateThousands)
{
    // Rounding comes before grouping: 999.995 first becomes 1000.00 and only then needs its
    // separator. The result carries no sign, so a caller that wants a minus must add it. Ties go
    // to the even digit here too, as 1234.5 without decimals gives "1,234".
    const FormatCase cases[] = {
        {"below a thousand", qorv::groupedDecimals(999.995, 2), QStringLiteral("1,000.00")},
        {"sign dropped", qorv::groupedDecimals(-1234567.125, 2), QStringLiteral("1,234,567.12")},
        {"no decimals", qorv::groupedDecimals(1234.5, 0), QStringLiteral("1,234")},
        {"zero", qorv::groupedDecimals(0, 2), QStringLiteral("0.00")},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}
