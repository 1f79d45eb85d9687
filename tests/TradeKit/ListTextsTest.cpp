// The texts trade lists compute from their rows: direction pictures, profit colours,
// quantities and the parts of a stamp.
#include "TradeKit/ListTexts.h"

#include <gtest/gtest.h>

using namespace qorv;
namespace T = qorv::ListTexts;

namespace {

struct PairCase {
    const char* buySign;
    const char* sign;
    const char* image;   // nullptr: no picture
};

TEST(ListTextsTest, DirectionPictureOfEachPairAndNoneForOthers)
{
    const PairCase cases[] = {
        {"1", "1", "buy_contract"}, {"1", "2", "buy_transfer"},  {"2", "1", "sell_contract"},
        {"2", "2", "sell_transfer"}, {"3", "1", nullptr},        {"1", "0", nullptr},
        {"", "", nullptr},           {" 1", "1", nullptr},
    };
    for (const auto& c : cases) {
        const QString image = T::directionImageName(QString::fromLatin1(c.buySign), QString::fromLatin1(c.sign));
        if (c.image) { EXPECT_EQ(image, QLatin1String(c.image)) << c.buySign << "/" << c.sign; }
        else EXPECT_TRUE(image.isNull()) << c.buySign << "/" << c.sign << " keeps the picture it had";
    }
}

TEST(ListTextsTest, QuantitiesAndStampParts)
{
    EXPECT_EQ(T::shortestQuantity(QStringLiteral("10.00")), QStringLiteral("10"));
    EXPECT_EQ(T::shortestQuantity(QStringLiteral("2.50")), QStringLiteral("2.5"));
    // A quantity naming no finite number is unknown: never "nan", "inf" or a number read
    // from it. One the reply left out still reads 0, as it always has.
    for (const char* unread : {"NaN", "-nan", "inf", "Infinity", "1e400", "-1e400"})
        EXPECT_EQ(T::shortestQuantity(QString::fromLatin1(unread)), QStringLiteral("--")) << unread;
    EXPECT_EQ(T::shortestQuantity(QString()), QStringLiteral("0"));
    EXPECT_EQ(T::sumOfTwo(QStringLiteral("1.2"), QStringLiteral("0.3")), QStringLiteral("1.50"));
    EXPECT_EQ(T::sumOfTwo(QStringLiteral("1.2"), QString()), QStringLiteral("1.20")) << "a missing fee counts 0";

    const struct {
        const char* stamp;
        const char* afterFirst;   // nullptr: null
        const char* secondOfTwo;
    } stamps[] = {
        {"2026-01-05 10:31:02", "10:31:02", "10:31:02"},
        {"10:31:02", nullptr, ""},
        {"2026-01-05 10:31:02 CST", "10:31:02", ""},
        {"", nullptr, ""},
    };
    for (const auto& s : stamps) {
        const QString stamp = QString::fromLatin1(s.stamp);
        if (s.afterFirst) { EXPECT_EQ(T::timeAfterFirstBlank(stamp), QLatin1String(s.afterFirst)) << s.stamp; }
        else EXPECT_TRUE(T::timeAfterFirstBlank(stamp).isNull()) << s.stamp;
        EXPECT_EQ(T::secondOfTwoParts(stamp), QLatin1String(s.secondOfTwo)) << s.stamp;
    }
}

TEST(ListTextsTest, ProfitColours)
{
    EXPECT_EQ(T::profitColour(QStringLiteral("12.5")), T::kProfitRed);
    EXPECT_EQ(T::profitColour(QStringLiteral("-0.01")), T::kLossGreen);
    EXPECT_EQ(T::profitColour(QStringLiteral("0")), QColor(Qt::black));
    EXPECT_EQ(T::profitColour(QStringLiteral("abc")), QColor(Qt::black));
}

} // namespace
