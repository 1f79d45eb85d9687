// Commodity search keys and searches: keys from the pinyin initials of ID and name, the
// search ignoring letter case and keeping the searched order, and keys published whole by
// the worker that builds them.
#include "TradeKit/CommoditySearch.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {
const QList<QPair<QString, QString>> kMarket{
    {QStringLiteral("410001"), QStringLiteral("黄金延期")},
    {QStringLiteral("410002"), QStringLiteral("白银延期")},
    {QStringLiteral("AU9999"), QStringLiteral("黄金")},
};
} // namespace

TEST(CommoditySearchTest, KeysAndIndex)
{
    const auto keys = CommoditySearchIndex::build(kMarket);
    EXPECT_EQ(keys.keys, QStringList({QStringLiteral("410001HJYQ"), QStringLiteral("410002BYYQ"), QStringLiteral("AU9999HJ")}));
    EXPECT_EQ(keys.index.value(QStringLiteral("410002BYYQ")), 1);
    // Two commodities with one key: the later one is found.
    const auto twins = CommoditySearchIndex::build({{QStringLiteral("A"), QStringLiteral("黄")}, {QStringLiteral("A"), QStringLiteral("Huang")}});
    EXPECT_EQ(twins.keys.size(), 2);
    EXPECT_EQ(twins.index.value(QStringLiteral("AH")), 0);
    EXPECT_EQ(twins.index.value(QStringLiteral("AHUANG")), 1);
}

TEST(CommoditySearchTest, Searches)
{
    const QStringList keys = CommoditySearchIndex::build(kMarket).keys;
    const struct {
        const char* typed;
        QStringList found;
    } cases[] = {
        {"hj", {QStringLiteral("410001HJYQ"), QStringLiteral("AU9999HJ")}},
        {"HJ", {QStringLiteral("410001HJYQ"), QStringLiteral("AU9999HJ")}},
        {"yq", {QStringLiteral("410001HJYQ"), QStringLiteral("410002BYYQ")}},
        {"4100", {QStringLiteral("410001HJYQ"), QStringLiteral("410002BYYQ")}},
        {"au9", {QStringLiteral("AU9999HJ")}},
        {"zz", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommoditySearchIndex::search(keys, QString::fromUtf8(c.typed)), c.found) << c.typed;
}

class CommoditySearchAsyncTest : public QorvTest {};

TEST_F(CommoditySearchAsyncTest, KeysArePublishedWholeWhenBuilt)
{
    CommoditySearchIndex index;
    EXPECT_TRUE(index.keys()->keys.isEmpty()) << "nothing before the build";
    bool done = false;
    index.buildAsync(kMarket, [&] { done = true; });
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    EXPECT_EQ(index.keys()->keys.size(), 3);
    EXPECT_EQ(index.keys()->index.size(), 3);
}

TEST_F(CommoditySearchAsyncTest, AnIndexGoneBeforeItsBuildIsNotCalledBack)
{
    bool called = false;
    {
        CommoditySearchIndex index;
        index.buildAsync(kMarket, [&] { called = true; });
    }
    pumpFor(200);
    EXPECT_FALSE(called);
}
