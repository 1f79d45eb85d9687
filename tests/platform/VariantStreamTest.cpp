// The client's value files (keyed archives, user defaults) read with a reader that takes
// Qt's stream format but cannot be made to allocate ahead of the bytes, recurse without
// end or run a reader it cannot bound.
#include "platform/KeyedArchive.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"
#include "platform/VariantStream.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

using namespace qorv;

namespace {

// Stream ids of the value types used below (QMetaType::Type, as Qt 6 writes them).
constexpr quint32 kList = QMetaType::QVariantList;
constexpr quint32 kStringList = QMetaType::QStringList;
constexpr quint32 kMap = QMetaType::QVariantMap;
constexpr quint32 kInt = QMetaType::Int;
constexpr quint32 kDouble = QMetaType::Double;

// Bytes written field by field, as a damaged or planted file would hold them.
QByteArray bytes(const std::function<void(QDataStream&)>& write)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    write(out);
    return data;
}

// A value header: type id and the null flag.
void header(QDataStream& out, quint32 id)
{
    out << id << qint8(0);
}

bool readsBack(const QByteArray& data, QVariant* value = nullptr)
{
    QDataStream in(data);
    in.setVersion(QDataStream::Qt_6_4);
    QVariant v;
    const bool read = VariantStream::readVariant(in, v);
    if (value) *value = v;
    if (!read) { EXPECT_NE(in.status(), QDataStream::Ok); }
    return read;
}

TEST(VariantStream, ValuesQtWritesReadBackEqual)
{
    QVariantHash hash;
    hash.insert(QStringLiteral("a"), 1);
    const struct {
        const char* name;
        QVariant value;
    } rows[] = {
        {"text", QStringLiteral("交易员-01")},
        {"empty text", QStringLiteral("")},
        {"null text", QString()},
        {"64-bit integer", QVariant::fromValue<qint64>(-102130040002LL)},
        {"unsigned 64-bit", QVariant::fromValue<quint64>(18446744073709551615ULL)},
        {"double", 3.25},
        {"bool", true},
        {"bytes", QByteArray("\x00\x01\xff", 3)},
        {"date and time", QDateTime(QDate(2026, 3, 1), QTime(23, 30, 5, 120), QTimeZone::utc())},
        {"local date and time", QDateTime(QDate(2026, 3, 1), QTime(9, 0))},
        {"date", QDate(2026, 12, 14)},
        {"address", QUrl(QStringLiteral("https://a.example/x?y=1"))},
        {"strings", QStringList{QStringLiteral("x"), QString(), QStringLiteral("")}},
        {"byte arrays", QVariant::fromValue(QByteArrayList{"a", QByteArray()})},
        {"list of every kind", QVariantList{1, QStringLiteral("二"), false, QVariantList{2.5}}},
        {"map of maps", QVariantMap{{QStringLiteral("rec0"), QVariantMap{{QStringLiteral("P"), QStringLiteral("12.5")}}}}},
        {"hash", hash},
        {"empty list", QVariantList{}},
        {"invalid", QVariant()},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const QByteArray data = bytes([&](QDataStream& out) { out << r.value; });
        QVariant got;
        ASSERT_TRUE(readsBack(data, &got));
        EXPECT_EQ(got.typeId(), r.value.typeId());
        EXPECT_EQ(got, r.value);
    }
}

TEST(VariantStream, DamagedOrPlantedBytesReadAsDamagedWithoutAllocatingAhead)
{
    const struct {
        const char* name;
        QByteArray data;
    } rows[] = {
        // Qt's reader reserves 128 GB for this before reading an element.
        {"list claiming four thousand million values", bytes([](QDataStream& o) { header(o, kList); o << quint32(0xFFFFFFFF); })},
        {"text list claiming four thousand million texts",
         bytes([](QDataStream& o) { header(o, kStringList); o << quint32(0xFFFFFFFF) << QStringLiteral("one"); })},
        {"map claiming more pairs than it holds",
         bytes([](QDataStream& o) { header(o, kMap); o << quint32(3) << QStringLiteral("k"); header(o, kInt); o << qint32(1); })},
        // Qt's reader follows this until the stack runs out.
        {"lists nested a hundred thousand deep", bytes([](QDataStream& o) {
             for (int i = 0; i < 100000; ++i) {
                 header(o, kList);
                 o << quint32(1);
             }
             header(o, kInt);
             o << qint32(7);
         })},
        {"a user type by name", bytes([](QDataStream& o) { o << quint32(QMetaType::User) << QByteArray("QList<int>") << qint8(0); })},
        {"a type of the screen layer (a polygon)", bytes([](QDataStream& o) { header(o, QMetaType::QPolygon); o << quint32(0xFFFFFFFF); })},
        {"a type id nobody has", bytes([](QDataStream& o) { header(o, 0x7FFF); })},
        {"a cut number", bytes([](QDataStream& o) { header(o, kDouble); o << quint16(1); })},
        {"a cut header", QByteArray("\x00\x00", 2)},
        {"nothing", QByteArray()},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_FALSE(readsBack(r.data));
    }
}

TEST(VariantStream, NestingUpToTheLimitReads)
{
    auto nested = [](int depth) {
        return bytes([depth](QDataStream& o) {
            for (int i = 0; i < depth; ++i) {
                header(o, kList);
                o << quint32(1);
            }
            header(o, kInt);
            o << qint32(7);
        });
    };
    QVariant got;
    ASSERT_TRUE(readsBack(nested(VariantStream::kMaxDepth), &got));
    for (int i = 0; i < VariantStream::kMaxDepth; ++i) got = got.toList().value(0);
    EXPECT_EQ(got, QVariant(7));
    EXPECT_FALSE(readsBack(nested(VariantStream::kMaxDepth + 1)));
}

// The files themselves: a planted list count in a keyed archive or the defaults store
// reads as a damaged file (nothing), never as the end of the process.
class VariantFilesTest : public test::QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        UserDefaults::resetForTests();
    }
    void TearDown() override
    {
        UserDefaults::resetForTests();
        QorvTest::TearDown();
    }
    static void plant(const QString& path, const QByteArray& data)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    // A map of one key whose value is a list claiming four thousand million values.
    static void bomb(QDataStream& o)
    {
        o << quint32(1) << QStringLiteral("tradeCount");
        header(o, kList);
        o << quint32(0xFFFFFFFF);
    }
};

TEST_F(VariantFilesTest, APlantedCountInAKeyedArchiveReadsAsNoArchives)
{
    const QString path = Paths::appData() + QStringLiteral("/planted.archive");
    plant(path, bytes([](QDataStream& o) {
              o << quint32(0x514b4131) << quint32(1);   // "QKA1", one archive
              bomb(o);
          }));
    bool ok = true;
    EXPECT_TRUE(KeyedArchive::readList(path, &ok).isEmpty());
    EXPECT_FALSE(ok);

    // A sound file in the same place still reads.
    KeyedArchive item;
    item.encodeString(QStringLiteral("traderID"), QStringLiteral("1001"));
    item.encodeValue(QStringLiteral("rows"), QVariantList{QStringLiteral("a"), 2});
    ASSERT_TRUE(KeyedArchive::writeList(path, {item}));
    const auto back = KeyedArchive::readList(path, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back.first().values(), item.values());
}

TEST_F(VariantFilesTest, APlantedCountInTheDefaultsStoreReadsAsAnEmptyStore)
{
    auto& defaults = UserDefaults::standard();
    plant(defaults.filePath(), bytes([](QDataStream& o) {
              o << quint32(0x51554431);   // the store's magic, "QUD1"
              bomb(o);
          }));
    EXPECT_TRUE(defaults.keys().isEmpty());
    defaults.setValue(QStringLiteral("k"), 5);
    EXPECT_TRUE(defaults.synchronize());
    UserDefaults::resetForTests();
    EXPECT_EQ(defaults.integer(QStringLiteral("k")), 5);
}

} // namespace
