#include "HttpTrade/ReplyCode.h"
#include "HttpTrade/ReplyFigure.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {
QString t(const char* s)
{
    return QString::fromUtf8(s);
}
} // namespace

// What a count or an identifier of a reply reads as: a whole number, or nothing.
TEST(ReplyFigureTest, WholeNumbers)
{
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

TEST(ReplyFigureTest, ReadingsNameWhatIsMissing)
{
    double v = -1;
    EXPECT_EQ(ReplyFigure::read(t(""), &v), ReplyFigure::Reading::Blank);
    EXPECT_EQ(ReplyFigure::read(t(" \u3000"), &v), ReplyFigure::Reading::Blank);
    EXPECT_EQ(ReplyFigure::read(t("12abc"), &v), ReplyFigure::Reading::None);
    EXPECT_EQ(ReplyFigure::read(t("1e400"), &v), ReplyFigure::Reading::NonFinite);
    EXPECT_EQ(ReplyFigure::read(t("-inf"), &v), ReplyFigure::Reading::NonFinite);
    EXPECT_EQ(v, -1) << "no value is set for a text that does not read";
    EXPECT_EQ(ReplyFigure::read(t(" 1,234.5 "), &v), ReplyFigure::Reading::Finite);
    EXPECT_DOUBLE_EQ(v, 1234.5);
    EXPECT_EQ(ReplyFigure::number(t("")), std::nullopt);
}

namespace {
enum class Side { Buy, Sell };
constexpr ReplyCode::Entry<Side> kSides[] = {{"1", Side::Buy}, {"2", Side::Sell}};
} // namespace

// A code is one of its table's values, or unknown: never the nearest number.
TEST(ReplyCodeTest, ACodeOutsideItsTableIsUnknown)
{
    const struct {
        const char* text;
        std::optional<Side> side;
    } cases[] = {
        {"1", Side::Buy}, {" 2 ", Side::Sell}, {"3", std::nullopt}, {"0", std::nullopt},
        {"01", std::nullopt}, {"1.0", std::nullopt}, {"买", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ReplyCode::read(t(c.text), kSides), c.side) << c.text;
    EXPECT_TRUE(ReplyCode::is(t("1"), "1"));
    EXPECT_FALSE(ReplyCode::is(t("11"), "1"));
}
