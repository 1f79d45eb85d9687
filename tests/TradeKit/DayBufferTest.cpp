#include "KitDealRecords.h"
#include "TradeKit/DayBuffer.h"
#include "platform/KeyedArchive.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qorv;
using qorv::test::KitTrade_DealRowVO;

namespace {

const DayBufferKeys kDealKeys{QStringLiteral("tradeCount"), QStringLiteral("tradeInfo%d")};

std::shared_ptr<KitTrade_DealRowVO> deal(const QString& num, const QString& commodity, const QString& quantity)
{
    auto row = std::make_shared<KitTrade_DealRowVO>();
    row->dealNum = num;
    row->commodityID = commodity;
    row->quantity = quantity;
    return row;
}

class DayBufferTest : public test::QorvTest {
protected:
    QString bufferPath(const char* name) const { return tempPath() + QStringLiteral("/buffer/") + QLatin1String(name); }
};

} // namespace

TEST_F(DayBufferTest, RowsComeBackFieldByFieldUnderTheirKeys)
{
    RowTable<KitTrade_DealRowVO> rows{deal("102", "AU9999", "5"), deal("101", QStringLiteral(""), QString())};
    const QString path = bufferPath("TimebargainM6m1t1tradeBuffer20260105");
    ASSERT_TRUE(DayBuffer::write(path, kDealKeys, rows));

    // The archive's own keys, as another build of the client reads them.
    bool ok = false;
    const QList<KeyedArchive> archives = KeyedArchive::readList(path, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(archives.size(), 1);
    EXPECT_EQ(archives.first().decodeValue(QStringLiteral("tradeCount")).toLongLong(), 2);
    EXPECT_EQ(archives.first().decodeValue(QStringLiteral("tradeInfo0")).toMap().value(QStringLiteral("TN")).toString(),
              QStringLiteral("102"));
    EXPECT_EQ(archives.first().decodeValue(QStringLiteral("tradeInfo1")).toMap().value(QStringLiteral("TN")).toString(),
              QStringLiteral("101"));

    bool found = false;
    const auto back = DayBuffer::read<KitTrade_DealRowVO>(path, kDealKeys, KitTrade_DealRowVO::staticFieldTable(), &found);
    EXPECT_TRUE(found);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back.at(0)->dealNum, QStringLiteral("102"));
    EXPECT_EQ(back.at(0)->commodityID, QStringLiteral("AU9999"));
    EXPECT_EQ(back.at(0)->quantity, QStringLiteral("5"));
    EXPECT_FALSE(back.at(1)->commodityID.isNull()) << "an empty field stays empty";
    EXPECT_TRUE(back.at(1)->commodityID.isEmpty());
    EXPECT_TRUE(back.at(1)->quantity.isNull()) << "a nil field stays nil";
}

TEST_F(DayBufferTest, RowsAreMadeAsTheModulesTwin)
{
    const QString path = bufferPath("twins");
    ASSERT_TRUE(DayBuffer::write(path, kDealKeys, RowTable<KitTrade_DealRowVO>{deal("7", "AG", "1")}));
    const auto back = DayBuffer::read<KitTrade_DealRowVO>(path, kDealKeys, test::AlphaM6_DealRowVO::staticFieldTable());
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back.first()->className(), QStringLiteral("AlphaM6_DealRowVO"));
    EXPECT_EQ(back.first()->dealNum, QStringLiteral("7"));
}

TEST_F(DayBufferTest, MissingDamagedAndHostileFilesReadAsWhatTheyHold)
{
    bool found = true;
    EXPECT_TRUE(DayBuffer::read(bufferPath("none"), kDealKeys, KitTrade_DealRowVO::staticFieldTable(), &found).isEmpty());
    EXPECT_FALSE(found);

    const QString damaged = bufferPath("damaged");
    QDir().mkpath(QFileInfo(damaged).absolutePath());
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an archive");
    file.close();
    EXPECT_TRUE(DayBuffer::read(damaged, kDealKeys, KitTrade_DealRowVO::staticFieldTable(), &found).isEmpty());
    EXPECT_FALSE(found);

    // A count far beyond the rows present, and a row that is not a record.
    KeyedArchive root;
    root.encodeValue(QStringLiteral("tradeCount"), QVariant::fromValue(qlonglong(2000000000)));
    root.encodeValue(QStringLiteral("tradeInfo0"), QVariantMap{{QStringLiteral("TN"), QStringLiteral("1")}});
    root.encodeValue(QStringLiteral("tradeInfo1"), QVariantMap{{QStringLiteral("TN"), QStringLiteral("2")}});
    root.encodeValue(QStringLiteral("tradeInfo2"), QStringLiteral("junk"));
    const QString hostile = bufferPath("hostile");
    ASSERT_TRUE(KeyedArchive::writeList(hostile, {root}));
    const auto rows = DayBuffer::read<KitTrade_DealRowVO>(hostile, kDealKeys, KitTrade_DealRowVO::staticFieldTable(), &found);
    EXPECT_TRUE(found);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(1)->dealNum, QStringLiteral("2"));
}

TEST_F(DayBufferTest, AFolderThatCannotBeMadeFailsTheWrite)
{
    // A plain file where the buffer folder should be: no user, root included, can write there.
    const QString blocker = tempPath() + QStringLiteral("/buffer");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(DayBuffer::write(bufferPath("deals"), kDealKeys, RowTable<KitTrade_DealRowVO>{deal("1", "AU", "1")}));
    EXPECT_FALSE(QFileInfo(blocker).isDir());
}
