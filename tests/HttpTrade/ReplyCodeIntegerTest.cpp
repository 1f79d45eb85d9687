#include "HttpTrade/ReplyCode.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {

enum class State { Waiting, Dealt, Withdrawn };
constexpr ReplyCode::Entry<State> kStates[] = {{"1", State::Waiting}, {"2", State::Dealt}, {"3", State::Withdrawn}};

} // namespace

// A code read by its integer value takes what a C integer conversion takes for a whole
// text, and nothing else; the same text read whole stays a spelling.
TEST(ReplyCodeTest, AnIntegralTextIsItsIntegerThenItsTableEntry)
{
    const struct {
        const char* text;
        std::optional<qint64> integer;
        std::optional<State> byValue;   // readInteger against 1, 2, 3
        std::optional<State> byText;    // read against the same table
    } cases[] = {
        {"2", 2, State::Dealt, State::Dealt},
        {"02", 2, State::Dealt, std::nullopt},          // a leading zero
        {"002", 2, State::Dealt, std::nullopt},
        {"+2", 2, State::Dealt, std::nullopt},          // a sign
        {" 2 ", 2, State::Dealt, State::Dealt},         // blanks around
        {"\t3\n", 3, State::Withdrawn, State::Withdrawn},
        {"-1", -1, std::nullopt, std::nullopt},         // an integer outside the table
        {"-0", 0, std::nullopt, std::nullopt},
        {"4", 4, std::nullopt, std::nullopt},
        {"2.0", std::nullopt, std::nullopt, std::nullopt},   // no integer text
        {"2a", std::nullopt, std::nullopt, std::nullopt},
        {"0x2", std::nullopt, std::nullopt, std::nullopt},
        {"2 3", std::nullopt, std::nullopt, std::nullopt},
        {"+-2", std::nullopt, std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt, std::nullopt},
        {"1,0", std::nullopt, std::nullopt, std::nullopt},
        {"２", std::nullopt, std::nullopt, std::nullopt},    // a full-width digit
        {"二", std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"  ", std::nullopt, std::nullopt, std::nullopt},
        // 64-bit ends read; one past them is no integer, never a wrapped or clamped one.
        {"9223372036854775807", std::numeric_limits<qint64>::max(), std::nullopt, std::nullopt},
        {"-9223372036854775808", std::numeric_limits<qint64>::min(), std::nullopt, std::nullopt},
        {"9223372036854775808", std::nullopt, std::nullopt, std::nullopt},
        {"-9223372036854775809", std::nullopt, std::nullopt, std::nullopt},
        {"18446744073709551618", std::nullopt, std::nullopt, std::nullopt},   // 2^64 + 2
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(ReplyCode::integer(text), c.integer) << c.text;
        EXPECT_EQ(ReplyCode::readInteger(text, kStates), c.byValue) << c.text;
        EXPECT_EQ(ReplyCode::read(text, kStates), c.byText) << c.text;
    }
}

TEST(ReplyCodeTest, AFlagReadByValueIsSetByAnySpellingOfItsInteger)
{
    const struct {
        const char* text;
        bool byValue;   // isInteger(text, 1)
        bool byText;    // is(text, "1")
    } cases[] = {
        {"1", true, true},    {"01", true, false}, {"+1", true, false}, {" 1", true, true},
        {"0", false, false},  {"11", false, false}, {"1.0", false, false}, {"Y", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReplyCode::isInteger(QString::fromUtf8(c.text), 1), c.byValue) << c.text;
        EXPECT_EQ(ReplyCode::is(QString::fromUtf8(c.text), "1"), c.byText) << c.text;
    }
    // A null text (an absent element) is no integer.
    EXPECT_EQ(ReplyCode::integer(QString()), std::nullopt);
    EXPECT_FALSE(ReplyCode::isInteger(QString(), 0));
}

// A table whose texts carry leading zeros still matches by value, so a table may be
// written in the spelling its protocol prints.
TEST(ReplyCodeTest, TableTextsAreReadAsIntegersToo)
{
    static constexpr ReplyCode::Entry<int> kPadded[] = {{"01", 1}, {"10", 10}};
    EXPECT_EQ(ReplyCode::readInteger(QStringLiteral("1"), kPadded), 1);
    EXPECT_EQ(ReplyCode::readInteger(QStringLiteral("010"), kPadded), 10);
    EXPECT_EQ(ReplyCode::readInteger(QStringLiteral("0"), kPadded), std::nullopt);
}
