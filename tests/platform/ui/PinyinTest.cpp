/*
 * Checks how mixed Chinese and Latin text becomes upper-case initials, through a table of named
 * cases, and how it becomes spaced pinyin syllables.
 */
#include "platform/ui/Pinyin.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {

struct InitialsCase {
    const char* name;
    const char16_t* text;
    const char* initials;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of raw bytes.
void PrintTo(const InitialsCase& c, std::ostream* os)
{
    *os << c.name;
}

class PinyinInitialsTest : public ::testing::TestWithParam<InitialsCase> {};

TEST_P(PinyinInitialsTest, initialsOfMixedText)
{
    const InitialsCase& c = GetParam();
    EXPECT_EQ(Pinyin::initials(QString::fromUtf16(c.text)), QString::fromLatin1(c.initials));
}

// The lambda turns each case's name into part of the test's name, so names must be unique and hold
// just ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Commodities, PinyinInitialsTest,
    ::testing::Values(
        InitialsCase{"gold_with_latin", u"黄金AU", "HJAU"},
        InitialsCase{"lower_latin_upper_cased", u"白银ag", "BYAG"},
        InitialsCase{"digits_kept_punctuation_dropped", u"铜 T+D 100", "TTD100"},
        InitialsCase{"all_han", u"螺纹钢", "LWG"},
        InitialsCase{"full_width_and_symbols_dropped", u"大豆（一号）", "DDYH"},
        InitialsCase{"empty", u"", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PinyinTest, latinReadingsOneSyllablePerCharacter)
{
    EXPECT_EQ(Pinyin::latin(QStringLiteral("黄金")), QStringLiteral("huang jin"));
    EXPECT_EQ(Pinyin::latin(QStringLiteral("黄金AU")), QStringLiteral("huang jin AU"));
}

} // namespace
