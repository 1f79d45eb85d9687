#include "M6TradeSessionFixture.h"
#include "TradeKit/DayBuffer.h"
#include "platform/KeyedArchive.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

using Rows = M6Trade_MemoryData::Rows;

Rows deals(const QStringList& numbers)
{
    Rows rows;
    for (const QString& n : numbers) rows.append(alphaDeal(n, QStringLiteral("C1")));
    return rows;
}
Rows orders(const QStringList& numbers, const QString& status = QStringLiteral("1"))
{
    Rows rows;
    for (const QString& n : numbers) rows.append(alphaOrder(n, status));
    return rows;
}
QStringList numbers(const Rows& rows, const char* element)
{
    QStringList out;
    for (const auto& r : rows) out.append(r->fieldTable().find(QLatin1String(element))->stringOf(*r));
    return out;
}
QStringList split(const char* text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

class M6TradeMemoryTest : public M6SessionTest {
protected:
    QString buffer(const char* name) const { return Paths::temporary() + QStringLiteral("/buffer/") + QLatin1String(name); }
};

} // namespace

TEST_F(M6TradeMemoryTest, BuffersAreWrittenByKeyAndRestoredByTheNextSessionOfTheDay)
{
    auto memory = startSession();
    memory->cacheDealDetailsArray(deals(split("16 15 14 13 12 11")), 0);
    memory->cacheOrderArray(orders(split("21 26 22 25 23 24")));
    memory->setOrderLastUpdateTime(1767580000123);
    ASSERT_TRUE(memory->saveData());

    // The files carry the module's prefix, market, trader, kind and day, and the Part's keys.
    EXPECT_EQ(memory->dealBufferPath(), buffer("AlphaM6m1t1tradeBuffer20260105"));
    EXPECT_EQ(memory->orderBufferPath(), buffer("AlphaM6m1t1orderBuffer20260105"));
    bool ok = false;
    const auto archive = KeyedArchive::readList(memory->orderBufferPath(), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(archive.first().decodeValue(QStringLiteral("orderCount")).toInt(), 6);
    EXPECT_EQ(archive.first().decodeValue(QStringLiteral("orderInfo0")).toMap().value(QStringLiteral("ON")), QStringLiteral("26"));
    EXPECT_EQ(UserDefaults::standard().integer(QStringLiteral("AlphaM6OrderStamp")), 1767580000123);

    memory->dispose();
    auto next = startSession();
    ASSERT_NE(next, memory);
    const auto restoredDeals = *next->snapshot(M6Trade_MemoryData::kDealDetailsArray);
    EXPECT_EQ(numbers(restoredDeals, "TN"), split("16 15 14 13 12 11"));
    EXPECT_EQ(numbers(*next->snapshot(M6Trade_MemoryData::kOrderArray), "ON"), split("26 25 24 23 22 21"));
    EXPECT_EQ(restoredDeals.first()->className(), QStringLiteral("AlphaM6_DealDetailResponseResultListRecVO"));
    EXPECT_EQ(next->orderLastUpdateTime(), 1767580000123);
}

TEST_F(M6TradeMemoryTest, OnlyCachesOfSixOrMoreAreWrittenAndTheStampGoesWithTheOrders)
{
    const struct {
        const char* name;
        const char* day;   // a day of its own: nothing to restore
        const char* deals;
        const char* orders;
        bool dealFile, orderFile;
    } cases[] = {
        {"five deals, six orders", "20260105", "5 4 3 2 1", "6 5 4 3 2 1", false, true},
        {"six deals, five orders", "20260106", "6 5 4 3 2 1", "5 4 3 2 1", true, false},
        {"five and five", "20260107", "5 4 3 2 1", "5 4 3 2 1", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefaults::standard().remove(QStringLiteral("AlphaM6OrderStamp"));
        auto memory = startSession(QLatin1String(c.day));
        memory->cacheDealDetailsArray(deals(split(c.deals)), 0);
        memory->cacheOrderArray(orders(split(c.orders)));
        memory->setOrderLastUpdateTime(42);
        EXPECT_TRUE(memory->saveData());
        EXPECT_EQ(QFileInfo::exists(memory->dealBufferPath()), c.dealFile);
        EXPECT_EQ(QFileInfo::exists(memory->orderBufferPath()), c.orderFile);
        EXPECT_EQ(UserDefaults::standard().contains(QStringLiteral("AlphaM6OrderStamp")), c.orderFile);
        memory->dispose();
    }
}

TEST_F(M6TradeMemoryTest, AnUnwritableBufferFolderStoresNoStampAndKeepsTheCaches)
{
    auto memory = startSession();
    QDir(memory->bufferDirectory()).removeRecursively();
    QFile blocker(memory->bufferDirectory());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    memory->cacheOrderArray(orders(split("6 5 4 3 2 1")));
    memory->setOrderLastUpdateTime(99);
    EXPECT_FALSE(memory->saveData());
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("AlphaM6OrderStamp")))
        << "a stamp without its orders would hide them from the next session";
    EXPECT_EQ(memory->snapshot(M6Trade_MemoryData::kOrderArray)->size(), 6);
}

TEST_F(M6TradeMemoryTest, ANewTradeDayStartsWithEmptyCachesAndNoStamp)
{
    auto memory = startSession(QStringLiteral("20260105"));
    memory->cacheDealDetailsArray(deals(split("6 5 4 3 2 1")), 0);
    memory->cacheOrderArray(orders(split("6 5 4 3 2 1")));
    memory->setOrderLastUpdateTime(7);
    memory->dispose();
    auto next = startSession(QStringLiteral("20260106"));
    EXPECT_TRUE(next->snapshot(M6Trade_MemoryData::kDealDetailsArray)->isEmpty());
    EXPECT_TRUE(next->snapshot(M6Trade_MemoryData::kOrderArray)->isEmpty());
    EXPECT_EQ(next->orderLastUpdateTime(), 0);
    EXPECT_TRUE(QFileInfo::exists(buffer("AlphaM6m1t1orderBuffer20260105"))) << "earlier days' files stay";
}

TEST_F(M6TradeMemoryTest, HistoryKeepsTheTradersOrderLessUnlistedAndRepeatedCommodities)
{
    // A history of an earlier session: C3, C1, a commodity no longer listed, C3 again.
    M6Trade_MemoryData::CommodityRows saved;
    for (const char* id : {"C3", "C1", "C9", "C3"}) {
        auto row = std::make_shared<M6Trade_CommodityInfoResponseRecVO>();
        row->commodityID = QLatin1String(id);
        row->commodityName = QStringLiteral("旧名");
        saved.append(row);
    }
    const QString historyPath = Paths::documents() + QStringLiteral("/AlphaM6m1t1");
    ASSERT_TRUE(DayBuffer::write(historyPath, M6Trade_MemoryData::historyKeys(), saved));

    auto memory = startSession();
    EXPECT_EQ(memory->historyPath(), historyPath);
    const auto history = *memory->snapshot(M6Trade_MemoryData::kCommodityHistoryArray);
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history.at(0)->commodityID, QStringLiteral("C3"));
    EXPECT_EQ(history.at(1)->commodityID, QStringLiteral("C1"));
    EXPECT_EQ(history.at(0)->commodityName, QStringLiteral("商品3")) << "the fresh commodity record";

    memory->dispose();   // writes the history back
    bool found = false;
    const auto written = DayBuffer::read<M6Trade_CommodityInfoResponseRecVO>(
        historyPath, M6Trade_MemoryData::historyKeys(), M6Trade_CommodityInfoResponseRecVO::staticFieldTable(), &found);
    ASSERT_TRUE(found);
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written.at(0)->commodityID, QStringLiteral("C3"));
}

TEST_F(M6TradeMemoryTest, AHostileTradeDayNamesAFileInsideTheBufferFolder)
{
    auto memory = startSession(QStringLiteral("../../../etc/passwd"));
    memory->cacheDealDetailsArray(deals(split("6 5 4 3 2 1")), 0);
    ASSERT_TRUE(memory->saveData());
    const QFileInfo file(memory->dealBufferPath());
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.absolutePath(), QFileInfo(memory->bufferDirectory()).absoluteFilePath());
    EXPECT_FALSE(file.fileName().contains(u'/'));
}

TEST_F(M6TradeMemoryTest, PagesAndRepliesMergeIntoTheCachesByNumber)
{
    auto memory = startSession();
    memory->cacheDealDetailsArray(deals(split("11 10")), 0);
    memory->cacheDealDetailsArray(deals(split("10 9")), 0);    // older page, 10 repeats
    memory->cacheDealDetailsArray(deals(split("100 12")), 1);  // newer page of longer numbers
    EXPECT_EQ(numbers(*memory->snapshot(M6Trade_MemoryData::kDealDetailsArray), "TN"), split("100 12 11 10 9"));

    memory->cacheOrderArray(orders(split("99 98")));
    memory->cacheOrderArray(orders(split("100 98"), QStringLiteral("4")));
    const auto cached = *memory->snapshot(M6Trade_MemoryData::kOrderArray);
    EXPECT_EQ(numbers(cached, "ON"), split("100 99 98"));
    EXPECT_EQ(std::static_pointer_cast<const AlphaM6_OrderResponseResultListRecVO>(cached.at(2))->status, QStringLiteral("4"));
}
