/*
 * Checks how lists of deal rows are saved to buffer files and read back, how a saved order is laid
 * over a fresh list, and which day files a clean-up deletes. The file tests work in the "buffer"
 * folder under the test's temporary path, write through DayBuffer::write or build a KeyedArchive
 * by hand, then read with DayBuffer::read or load. Writer and reader must agree on the keys, which
 * locate the count, the rows and the stamp, while the field table turns a stored map into a row
 * object. The path counts too: a file whose recorded owner does not fit its name reads as not
 * found.
 */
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

// The row key is a pattern filled with the row's index, so two rows land under "tradeInfo0" and
// "tradeInfo1". No stamp key is set here; tests that need one set it on a copy.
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
    // Only builds the path. The folder does not exist when a test starts, so a test that opens a
    // file itself must call mkpath first, while DayBuffer::write makes the folder on its own.
    QString bufferPath(const char* name) const { return tempPath() + QStringLiteral("/buffer/") + QLatin1String(name); }
};

} // namespace

TEST_F(DayBufferTest, RowsComeBackFieldByFieldUnderTheirKeys)
{
    // The last argument is a null QString: a field that was never set has to survive the round
    // trip as null.
    RowTable<KitTrade_DealRowVO> rows{deal("102", "AU9999", "5"), deal("101", QStringLiteral(""), QString())};
    const QString path = bufferPath("TimebargainM6m1t1tradeBuffer20260105");
    ASSERT_TRUE(DayBuffer::write(path, kDealKeys, rows));

    // The archive's own keys, as another build of the client reads them.
    bool ok = false;
    // Reading the raw archive pins the stored names. If write and read both changed a key in the
    // same way, the round trip further down would still pass, but these checks would fail.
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
    // isEmpty() is also true for a null QString, so only isNull() tells the two states apart.
    EXPECT_FALSE(back.at(1)->commodityID.isNull()) << "an empty field stays empty";
    EXPECT_TRUE(back.at(1)->commodityID.isEmpty());
    EXPECT_TRUE(back.at(1)->quantity.isNull()) << "a nil field stays nil";
}

TEST_F(DayBufferTest, RowsAreMadeAsTheModulesTwin)
{
    const QString path = bufferPath("twins");
    ASSERT_TRUE(DayBuffer::write(path, kDealKeys, RowTable<KitTrade_DealRowVO>{deal("7", "AG", "1")}));
    // The field table, not the template argument, picks the class of the objects made: the
    // pointers are typed KitTrade_DealRowVO, yet className() reports the class whose table was
    // passed.
    const auto back = DayBuffer::read<KitTrade_DealRowVO>(path, kDealKeys, test::AlphaM6_DealRowVO::staticFieldTable());
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back.first()->className(), QStringLiteral("AlphaM6_DealRowVO"));
    EXPECT_EQ(back.first()->dealNum, QStringLiteral("7"));
}

TEST_F(DayBufferTest, MissingDamagedAndHostileFilesReadAsWhatTheyHold)
{
    // Starts as true so that the false expected below can only come from the read itself.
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
    // The owner equals the file's own name, which the read requires. Without this entry the file
    // would count as missing, and neither the count nor the junk row would be reached.
    root.encodeString(QStringLiteral("bufferOwner"), QStringLiteral("hostile"));
    // The stored count is a claim, not a size to rely on: with two billion announced, the read
    // still has to finish and return just the rows that are there.
    root.encodeValue(QStringLiteral("tradeCount"), QVariant::fromValue(qlonglong(2000000000)));
    root.encodeValue(QStringLiteral("tradeInfo0"), QVariantMap{{QStringLiteral("TN"), QStringLiteral("1")}});
    root.encodeValue(QStringLiteral("tradeInfo1"), QVariantMap{{QStringLiteral("TN"), QStringLiteral("2")}});
    // A string where a map is expected. Rows 0 and 1 are maps and come back; this one yields no
    // row, which leaves a size of 2.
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
    // Opening for writing creates the file, and a folder cannot then be made under the same name.
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(DayBuffer::write(bufferPath("deals"), kDealKeys, RowTable<KitTrade_DealRowVO>{deal("1", "AU", "1")}));
    // The failed write must also leave the blocking file as it was, not replace it with a folder.
    EXPECT_FALSE(QFileInfo(blocker).isDir());
}

TEST_F(DayBufferTest, TheStampTravelsInsideItsBufferAndABufferWithoutOneReadsZero)
{
    DayBufferKeys keys = kDealKeys;
    keys.stampKey = QStringLiteral("GammaOrderStamp");
    // Twelve rows: the archive keeps its keys sorted as text ("tradeInfo10" before
    // "tradeInfo2"), the list keeps its order.
    RowTable<KitTrade_DealRowVO> rows;
    // Row 0 is deal "500" and row 11 is deal "489". Were rows taken in the text order of their
    // keys, "tradeInfo10" would come third and position 2 would hold "490" instead of "498".
    for (int i = 0; i < 12; ++i) rows.append(deal(QString::number(500 - i), QStringLiteral("AU"), QString::number(i)));
    const QString path = bufferPath("stamped");
    // The stamp is larger than 32 bits can hold, so a narrower type anywhere on the way would
    // change it.
    ASSERT_TRUE(DayBuffer::write(path, keys, rows, 1767580000123));
    const DayBufferContents back = DayBuffer::load(path, keys, KitTrade_DealRowVO::staticFieldTable());
    EXPECT_TRUE(back.found);
    EXPECT_EQ(back.stamp, 1767580000123);
    ASSERT_EQ(back.rows.size(), 12);
    // load() is not told the row type, so its rows need a cast; it holds because the table passed
    // above made them as KitTrade_DealRowVO.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(static_cast<const KitTrade_DealRowVO&>(*back.rows.at(i)).dealNum, QString::number(500 - i));

    // A buffer of a list without stamps, read by one that keeps them.
    const QString plain = bufferPath("plain");
    // Written with keys that have no stamp key. Reading with one then gives stamp 0 but still
    // found and all rows, so a stamp of 0 does not mean the buffer is missing.
    ASSERT_TRUE(DayBuffer::write(plain, kDealKeys, RowTable<KitTrade_DealRowVO>{deal("9", "AU", "12")}));
    const DayBufferContents old = DayBuffer::load(plain, keys, KitTrade_DealRowVO::staticFieldTable());
    EXPECT_TRUE(old.found);
    EXPECT_EQ(old.stamp, 0);
    ASSERT_EQ(old.rows.size(), 1);
    EXPECT_EQ(static_cast<const KitTrade_DealRowVO&>(*old.rows.first()).dealNum, QStringLiteral("9"));
}

// A buffer is read only under the name it was written under: another trader's file put
// in its place, a copy, and a file of an older build that names no owner hold nothing of
// this trader's.
TEST_F(DayBufferTest, AFileOfAnotherOwnerReadsAsMissing)
{
    const ModuleProfile gamma{QStringLiteral("GammaM3_"), QStringLiteral("4"), QStringLiteral("Gamma_"),
                              QStringLiteral("GammaBundle"), QStringLiteral("GammaM3"), QStringLiteral("GammaM3")};
    const QString dir = tempPath() + QStringLiteral("/buffer");
    DayBufferKeys keys = kDealKeys;
    keys.stampKey = QStringLiteral("GammaOrderStamp");
    // IDs "1" and "23" here, "12" and "3" below: joined without a separator both give "123", and
    // the two traders would share one file.
    const QString first = gamma.bufferFilePath(dir, {QStringLiteral("1"), QStringLiteral("23"), QStringLiteral("tradeBuffer"),
                                                     QStringLiteral("20260105")});
    const QString second = gamma.bufferFilePath(dir, {QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("tradeBuffer"),
                                                      QStringLiteral("20260105")});
    ASSERT_NE(first, second);
    // Rows and stamps differ between the two files (77 and 88), so a mix-up would show in either.
    ASSERT_TRUE(DayBuffer::write(first, keys, RowTable<KitTrade_DealRowVO>{deal("501", "AU", "1")}, 77));
    ASSERT_TRUE(DayBuffer::write(second, keys, RowTable<KitTrade_DealRowVO>{deal("601", "AG", "2")}, 88));
    const DayBufferContents own = DayBuffer::load(first, keys, KitTrade_DealRowVO::staticFieldTable());
    ASSERT_EQ(own.rows.size(), 1);
    EXPECT_EQ(static_cast<const KitTrade_DealRowVO&>(*own.rows.first()).dealNum, QStringLiteral("501"));
    EXPECT_EQ(own.stamp, 77);

    // The second trader's file where the first one's belongs.
    ASSERT_TRUE(QFile::remove(first));
    ASSERT_TRUE(QFile::copy(second, first));
    const DayBufferContents planted = DayBuffer::load(first, keys, KitTrade_DealRowVO::staticFieldTable());
    // A wrong owner gives nothing at all: no rows, and not the stamp 88 that the copied file
    // holds.
    EXPECT_FALSE(planted.found);
    EXPECT_TRUE(planted.rows.isEmpty());
    EXPECT_EQ(planted.stamp, 0);

    // A file written before archives named their owner, through both readers: the
    // streaming one and, for a row with a number in it, the archive's.
    for (const bool numberInRow : {false, true}) {
        QVariantMap row{{QStringLiteral("TN"), QStringLiteral("9")}};
        if (numberInRow) row.insert(QStringLiteral("QTY"), 12);
        KeyedArchive root;
        root.encodeValue(QStringLiteral("tradeCount"), QVariant::fromValue(qlonglong(1)));
        root.encodeValue(QStringLiteral("GammaOrderStamp"), QVariant::fromValue(qlonglong(5)));
        root.encodeValue(QStringLiteral("tradeInfo0"), row);
        ASSERT_TRUE(KeyedArchive::writeList(first, {root}));
        // Set back to true on each pass, so the false of the first pass cannot stand in for the
        // second.
        bool found = true;
        EXPECT_TRUE(DayBuffer::read(first, keys, KitTrade_DealRowVO::staticFieldTable(), &found).isEmpty()) << numberInRow;
        EXPECT_FALSE(found) << numberInRow;
    }
}

TEST_F(DayBufferTest, AHistoryIsRebuiltFromTheFreshListInTheSavedOrder)
{
    const RowTable<KitTrade_DealRowVO> fresh{deal("1", "C1", "fresh"), deal("2", "C2", "fresh"), deal("3", "C3", "fresh"),
                                             deal("4", "C3", "second")};
    // Saved: C3, C1, a commodity no longer listed, C3 again.
    const RowTable<KitTrade_DealRowVO> saved{deal("x", "C3", "old"), deal("y", "C1", "old"), deal("z", "C9", "old"),
                                             deal("w", "C3", "old")};
    // Traced: C3 takes fresh deal "3", C1 takes "1", C9 has no fresh row and is dropped, and the
    // second C3 is already placed. C2 is fresh but was never saved, so it stays out. The rows
    // returned are the fresh ones; saved rows supply only the order.
    const auto history = DayBuffer::rebuildHistory(saved, fresh, [](const KitTrade_DealRowVO& r) { return r.commodityID; });
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history.at(0)->dealNum, QStringLiteral("3")) << "the first fresh row of a commodity stands for it";
    EXPECT_EQ(history.at(1)->dealNum, QStringLiteral("1"));
    // Saved rows are never used as a fallback: with no fresh rows the history is empty.
    EXPECT_TRUE(DayBuffer::rebuildHistory(saved, RowTable<KitTrade_DealRowVO>(),
                                          [](const KitTrade_DealRowVO& r) { return r.commodityID; })
                    .isEmpty());
}

TEST_F(DayBufferTest, CleanUpDeletesOnlyThisTradersOwnOldDays)
{
    const ModuleProfile gamma{QStringLiteral("GammaM3_"), QStringLiteral("4"), QStringLiteral("Gamma_"),
                              QStringLiteral("GammaBundle"), QStringLiteral("GammaM3"), QStringLiteral("GammaM3")};
    const QString dir = tempPath() + QStringLiteral("/buffer");
    // A name is deleted only if module, both IDs and kind all match as whole dot-separated parts
    // and the last part is a day before the one given. Each kept case breaks one of these
    // conditions.
    const struct {
        const char* name;
        bool deleted;
    } cases[] = {
        {"GammaM3.m1.t1.orderBuffer.20260104", true},     // own old day
        {"GammaM3.m1.t1.tradeBuffer.2026-01-03", true},   // own old day, dashed
        {"GammaM3.m1.t1.orderBuffer.20260105", false},    // today
        {"GammaM6.m1.t1.orderBuffer.20260104", false},    // the twin's
        {"GammaM3X.m1.t1.orderBuffer.20260104", false},   // a module whose name starts like ours
        {"GammaM3.m1.t2.orderBuffer.20260104", false},    // another trader
        {"GammaM3.m1.t12.orderBuffer.20260104", false},   // a trader whose ID starts like ours
        {"GammaM3.m1t.1.orderBuffer.20260104", false},    // a market and trader that ran together
        {"GammaM3.m2.t1.orderBuffer.20260104", false},    // the same trader in another market
        {"GammaM3.m1.t1.orderBuffer.", false},            // no day
        {"GammaM3.m1.t1.orderBuffer.20260104.bak", false},  // not a day
        {"GammaM3.m1.t1.orderBuffer...", false},          // hostile day
        {"GammaM3.m1.t1.settings", false},                // another kind
        {"GammaM3m1t1orderBuffer20260104", false},        // an older build's name: left alone
    };
    QDir().mkpath(dir);
    for (const auto& c : cases) {
        // The files are left empty, so the clean-up has to decide by name alone, without an owner
        // to read from inside.
        QFile f(dir + u'/' + QLatin1String(c.name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << c.name;
        f.close();
    }
    // A folder named like an old day stays, and what it holds.
    QDir().mkpath(dir + QStringLiteral("/GammaM3.m1.t1.orderBuffer.20260101"));
    // The folder's name passes every name check, so only its being a folder keeps it. The file
    // inside would reveal a recursive delete.
    QFile inside(dir + QStringLiteral("/GammaM3.m1.t1.orderBuffer.20260101/keep"));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.close();

    const QStringList removed = DayBuffer::removeOldDays(dir, gamma, {QStringLiteral("m1"), QStringLiteral("t1")},
                                                         {QStringLiteral("orderBuffer"), QStringLiteral("tradeBuffer")},
                                                         QStringLiteral("20260105"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(!QFileInfo::exists(dir + u'/' + QLatin1String(c.name)), c.deleted);
        // The returned list holds bare file names without the folder, and must agree with what has
        // really gone from disk.
        EXPECT_EQ(removed.contains(QLatin1String(c.name)), c.deleted);
    }
    EXPECT_TRUE(QFileInfo::exists(inside.fileName()));

    // IDs with separators and dots name files inside the folder, and only those go.
    const QString hostile = gamma.bufferFileName({QStringLiteral("../m1"), QStringLiteral("t/1"), QStringLiteral("orderBuffer"),
                                                  QStringLiteral("20260104")});
    QFile h(dir + u'/' + hostile);
    ASSERT_TRUE(h.open(QIODevice::WriteOnly));
    h.close();
    // Lies one level above the buffer folder, where a "../" taken literally would lead.
    const QString outside = tempPath() + QStringLiteral("/GammaM3.m1.t1.orderBuffer.20260104");
    QFile o(outside);
    ASSERT_TRUE(o.open(QIODevice::WriteOnly));
    o.close();
    // The exact one-name list also shows that the files still left from the table above, which
    // belong to other IDs, are not touched by this call.
    EXPECT_EQ(DayBuffer::removeOldDays(dir, gamma, {QStringLiteral("../m1"), QStringLiteral("t/1")},
                                       {QStringLiteral("orderBuffer")}, QStringLiteral("../20260105")),
              QStringList{hostile});
    EXPECT_TRUE(QFileInfo::exists(outside));
}
