// Handing a holding to the order page that transfers it, over the holding's side, the
// market's listing mode and batch support: the page index in the frame that mode makes,
// or the refusal where the frame has no page for it.
#include "ListingKit/Listing_ModeRules.h"

#include <gtest/gtest.h>

using namespace qorv;

TEST(ListingHoldingHandOverTest, OppositePageBySideModeAndBatchOrTheRefusal)
{
    const struct {
        const char* name;
        const char* sign;
        const char* mode;
        bool batch;
        int page;              // -1: refused
        const char* refusal;
    } cases[] = {
        {"buy holding, both list", "1", "0", false, 1, ""},
        {"buy holding, buyers list: no sell page", "1", "1", false, -1, "systemOrderBuy"},
        {"buy holding, buyers list with batch", "1", "1", true, 1, ""},
        {"buy holding, sellers list: the sell page comes first", "1", "2", false, 0, ""},
        {"buy holding, sellers list with batch", "1", "2", true, 1, ""},
        {"sell holding, both list", "2", "0", false, 0, ""},
        {"sell holding, buyers list", "2", "1", false, 0, ""},
        {"sell holding, sellers list: no buy page", "2", "2", false, -1, "systemOrderSell"},
        {"sell holding, sellers list with batch", "2", "2", true, 0, ""},
        {"no configuration counts as both", "1", "", false, 1, ""},
        {"a mode outside its table counts as both", "1", "7", false, 1, ""},
        // Side and mode are read as integers: "02" is a sell holding, mode "01" lets buyers list.
        {"sell holding written 02, sellers list", "02", "2", false, -1, "systemOrderSell"},
        {"buy holding, buyers list written 01", "1", "01", false, -1, "systemOrderBuy"},
        {"a mode that is no integer counts as both", "1", "1.0", false, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = Listing_ModeRules::holdingHandOver(QLatin1String(c.sign), QStringLiteral("G1"),
                                                               QStringLiteral("100"), QStringLiteral("30"),
                                                               QLatin1String(c.mode), c.batch);
        EXPECT_EQ(answer.refusalKey, QLatin1String(c.refusal));
        if (c.page < 0) {
            EXPECT_TRUE(answer.record.isEmpty()) << "a refusal hands nothing over";
            continue;
        }
        EXPECT_EQ(answer.record.value(QStringLiteral("buyOrSellFromHolding")).toInt(), c.page);
        EXPECT_EQ(answer.record.value(QStringLiteral("commodityIDFromHolding")).toString(), QStringLiteral("G1"));
        // What is held less what open orders freeze, as text.
        EXPECT_EQ(answer.record.value(QStringLiteral("commodityQuantityFromHolding")).toString(), QStringLiteral("70"));
    }
}

TEST(ListingHoldingHandOverTest, TheQuantityHandedOverIsTheOneTheTraderReadsOrNone)
{
    const struct {
        const char* held;
        const char* frozen;
        const char* handed;   // "": the form gets no quantity
    } cases[] = {
        {"100", "30", "70"},
        {"1,200", "200", "1000"},       // grouped as the trader reads it, not 1 - 200
        {"100", "", "100"},             // nothing frozen left out of the reply
        {"１００", "３０", "70"},       // full-width digits
        {"1e400", "0", ""},             // once filled 1 and sent <OQ>1</OQ>
        {"16", "abc", ""},              // once filled 16 where the form showed 可转让 6
        {"NaN", "0", ""},
        {"12abc", "2", ""},             // no number with text after it
        {"16", "6x", ""},
        {"5.00", "0.00", "5"},          // a centre's two decimals are the whole 5
        {"5E0", "2.", "3"},
        {"5.5", "0", ""},               // a fraction is no whole quantity
        {"1234567890123456789012345678901234567890", "0", ""},   // past qint64: none, never clamped
        {"9223372036854775807", "-1", ""},                        // a difference past qint64
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.held) + " - " + c.frozen);
        const auto answer = Listing_ModeRules::holdingHandOver(QStringLiteral("1"), QStringLiteral("G1"),
                                                               QString::fromUtf8(c.held), QString::fromUtf8(c.frozen),
                                                               QStringLiteral("0"), false);
        ASSERT_TRUE(answer.refusalKey.isEmpty());
        EXPECT_EQ(answer.record.value(QStringLiteral("commodityQuantityFromHolding")).toString(),
                  QString::fromUtf8(c.handed));
        // The page is still handed over: the trader may type a quantity.
        EXPECT_EQ(answer.record.value(QStringLiteral("buyOrSellFromHolding")).toInt(), 1);
    }
}

// The holding's side is a code read as an integer: one that does not read would close the
// holding in a direction made up from nothing (a word once handed a sell holding over).
TEST(ListingHoldingHandOverTest, ASideThatDoesNotReadHandsNothingOver)
{
    for (const char* sign : {"1.0", "3", "buy", "1abc", "", "0"}) {
        SCOPED_TRACE(sign);
        for (const char* mode : {"0", "1", "2"}) {
            const auto answer = Listing_ModeRules::holdingHandOver(QLatin1String(sign), QStringLiteral("G1"),
                                                                   QStringLiteral("100"), QStringLiteral("30"),
                                                                   QLatin1String(mode), false);
            EXPECT_TRUE(answer.record.isEmpty()) << "mode " << mode;
            EXPECT_TRUE(answer.refusalKey.isEmpty()) << "mode " << mode;
        }
    }
    // The same holding with a side that reads is handed over.
    for (const char* sign : {" 2 ", "01", "+2"})
        EXPECT_FALSE(Listing_ModeRules::holdingHandOver(QLatin1String(sign), QStringLiteral("G1"), QStringLiteral("100"),
                                                        QStringLiteral("30"), QStringLiteral("0"), false)
                         .record.isEmpty())
            << sign;
}
