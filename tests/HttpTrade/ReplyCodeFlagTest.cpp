#include "HttpTrade/ReplyCode.h"

#include <gtest/gtest.h>

using namespace qorv;

// A flag read by its first significant character: blanks, one sign and leading zeros are
// passed over, then a yes-letter or a digit 1 to 9 sets it, whatever follows.
TEST(ReplyCodeFlagTest, AFlagIsSetByItsFirstSignificantCharacter)
{
    const struct {
        const char* name;
        QString text;
        bool set;
    } cases[] = {
        {"one", QStringLiteral("1"), true},
        {"one with decimals", QStringLiteral("1.0"), true},
        {"any digit 1 to 9", QStringLiteral("9"), true},
        {"a number past any integer", QStringLiteral("123456789012345678901234567890"), true},
        {"a yes-word", QStringLiteral("Yup"), true},
        {"lower-case y", QStringLiteral("yes"), true},
        {"a true-word in any case", QStringLiteral("tRUE"), true},
        {"capital T alone", QStringLiteral("T"), true},
        {"blanks, sign and zeros first", QStringLiteral(" +0012"), true},
        {"a minus sign", QStringLiteral("-1"), true},
        {"tab and newline first", QStringLiteral("\t\n7"), true},
        {"a zero-led letter", QStringLiteral("00y"), true},
        {"a digit then anything", QStringLiteral("1abc"), true},
        {"zero", QStringLiteral("0"), false},
        {"zeros", QStringLiteral("00"), false},
        {"signed zero", QStringLiteral("-000"), false},
        {"a fraction below 1", QStringLiteral("0.5"), false},
        {"empty", QString(), false},
        {"blank", QStringLiteral("   "), false},
        {"a sign alone", QStringLiteral("+"), false},
        {"two signs", QStringLiteral("+-1"), false},
        {"a blank after the sign", QStringLiteral("+ 1"), false},
        {"N", QStringLiteral("N"), false},
        {"no", QStringLiteral("no"), false},
        {"false", QStringLiteral("false"), false},
        {"a word", QStringLiteral("abc"), false},
        {"a point first", QStringLiteral(".5"), false},
        // The protocol writes its flags in ASCII: a full-width character is none of those
        // the reading names.
        {"full-width one", QStringLiteral("１"), false},
        {"full-width Y", QStringLiteral("Ｙ"), false},
        // A full-width blank is white space like any other.
        {"full-width blank first", QStringLiteral("\u30001"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReplyCode::flag(c.text), c.set);
    }
}
