/*
 * Stores values through UserDefaults and reads them back after resetForTests, which stands in for
 * a restart by making the next read come from the file. References from standard() and suite() are
 * used across a reset and across a change of Paths::appData(), and the store behind them follows
 * the folder. The tests cover value kinds, removal by null, separate suites, damaged files and
 * writes from several threads.
 */
#include "platform/Paths.h"
#include "platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace qorv;
using qorv::test::readFile;

namespace {

// The stores are shared by the whole process, so the fixture resets them at both ends to keep one
// test's values from showing up in the next.
class UserDefaultsTest : public qorv::test::QorvTest {
protected:
    void SetUp() override
    {
        // The base is set up before the reset, and TearDown goes the other way round, so both
        // resets run while QorvTest's set-up is in place.
        QorvTest::SetUp();
        UserDefaults::resetForTests();
    }
    void TearDown() override
    {
        UserDefaults::resetForTests();
        QorvTest::TearDown();
    }
};

TEST_F(UserDefaultsTest, ValuesOfEveryKindSurviveARestart)
{
    const QVariantMap nested{{QStringLiteral("hqgxhxx"), QVariantList{1, QStringLiteral("二")}},
                             {QStringLiteral("flag"), true}};
    // The wide integer does not fit in 32 bits and the byte array starts with a zero, so narrowing
    // or treating bytes as C text would show. That zero is also why the length 3 is given
    // explicitly.
    struct Case {
        const char* key;
        QVariant value;
    } cases[] = {
        {"ActiveCode", QStringLiteral("PIN-代码-0042")},
        {"emptyText", QStringLiteral("")},
        {"int", 42},
        {"int64", QVariant::fromValue<qint64>(-102130040002LL)},
        {"bool", true},
        {"double", 3.25},
        {"list", QVariantList{QStringLiteral("a"), 2, false}},
        {"strings", QStringList{QStringLiteral("x"), QStringLiteral("y")}},
        {"map", nested},
        {"bytes", QByteArray("\x00\x01\xff", 3)},
    };
    auto& defaults = UserDefaults::standard();
    for (const Case& c : cases) defaults.setValue(QString::fromUtf8(c.key), c.value);

    UserDefaults::resetForTests();   // as a new run: everything is read from the file
    for (const Case& c : cases) {
        const QVariant got = defaults.value(QString::fromUtf8(c.key));
        // Checked apart from the value because QVariant compares numbers across types: an int 42
        // that came back as a 64-bit 42 would still be equal.
        EXPECT_EQ(got.typeId(), c.value.typeId()) << c.key;
        EXPECT_EQ(got, c.value) << c.key;
    }
    EXPECT_EQ(defaults.string(QStringLiteral("ActiveCode")), QStringLiteral("PIN-代码-0042"));
    EXPECT_FALSE(defaults.string(QStringLiteral("emptyText")).isNull());
    EXPECT_EQ(defaults.integer(QStringLiteral("int64")), -102130040002LL);
    EXPECT_TRUE(defaults.boolean(QStringLiteral("bool")));
    EXPECT_DOUBLE_EQ(defaults.real(QStringLiteral("double")), 3.25);
    EXPECT_EQ(defaults.stringList(QStringLiteral("strings")), (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_EQ(defaults.map(QStringLiteral("map")), nested);
    EXPECT_EQ(defaults.data(QStringLiteral("bytes")), QByteArray("\x00\x01\xff", 3));
}

TEST_F(UserDefaultsTest, NilValueRemovesTheKey)
{
    auto& defaults = UserDefaults::standard();
    // Three shapes of nothing: an invalid variant, a null text and null bytes. In Qt 6
    // QVariant::isNull() is false for the last two, so they count as nil only by the value they
    // hold.
    const QVariant nils[] = {QVariant(), QVariant(QString()), QVariant(QByteArray())};
    for (const QVariant& nil : nils) {
        // Set anew in each round, so there is a key to remove; contains is then asked before and
        // after the reset, covering both memory and file.
        defaults.setValue(QStringLiteral("userName"), QStringLiteral("trader"));
        defaults.setValue(QStringLiteral("userName"), nil);
        EXPECT_FALSE(defaults.contains(QStringLiteral("userName"))) << nil.typeName();
        UserDefaults::resetForTests();
        EXPECT_FALSE(defaults.contains(QStringLiteral("userName"))) << nil.typeName();
    }
}

TEST_F(UserDefaultsTest, AbsentOrOtherKindReadsAsNothing)
{
    auto& defaults = UserDefaults::standard();
    defaults.setValue(QStringLiteral("list"), QVariantList{1, 2});
    EXPECT_TRUE(defaults.string(QStringLiteral("missing")).isNull());
    // A stored 0 would read the same, so only contains can tell a missing number from a zero.
    EXPECT_EQ(defaults.integer(QStringLiteral("missing")), 0);
    EXPECT_FALSE(defaults.boolean(QStringLiteral("missing")));
    EXPECT_TRUE(defaults.list(QStringLiteral("missing")).isEmpty());
    EXPECT_TRUE(defaults.data(QStringLiteral("missing")).isNull());
    EXPECT_TRUE(defaults.string(QStringLiteral("list")).isNull());   // a list is not a text
    EXPECT_TRUE(defaults.map(QStringLiteral("list")).isEmpty());
}

TEST_F(UserDefaultsTest, SuitesAreSeparateStores)
{
    auto& group = UserDefaults::suite(QStringLiteral("group.quilvarhan"));
    // One name gives one object, so two callers of a suite cannot hold diverging copies.
    EXPECT_EQ(&group, &UserDefaults::suite(QStringLiteral("group.quilvarhan")));
    UserDefaults::standard().setValue(QStringLiteral("name"), QStringLiteral("standard"));
    group.setValue(QStringLiteral("name"), QStringLiteral("group"));
    // Both stores wrote the same key; reading after the reset shows that their files, too, are
    // separate.
    UserDefaults::resetForTests();
    EXPECT_EQ(UserDefaults::standard().string(QStringLiteral("name")), QStringLiteral("standard"));
    EXPECT_EQ(group.string(QStringLiteral("name")), QStringLiteral("group"));
    EXPECT_NE(group.filePath(), UserDefaults::standard().filePath());
    EXPECT_TRUE(group.filePath().startsWith(Paths::appData() + u'/'));
    EXPECT_TRUE(QFile::exists(group.filePath()));
}

TEST_F(UserDefaultsTest, SuiteNameCannotLeaveTheFolder)
{
    auto& odd = UserDefaults::suite(QStringLiteral("../../escape"));
    odd.setValue(QStringLiteral("k"), 1);
    const QString folder = QDir(Paths::appData()).canonicalPath();
    // Canonical paths have ".." and symbolic links resolved. As plain text, a path climbing out
    // through "../.." would still start with the folder. The canonical path is empty for a file
    // that does not exist, so the file must already be written here.
    EXPECT_TRUE(QFileInfo(odd.filePath()).canonicalFilePath().startsWith(folder + u'/')) << odd.filePath().toStdString();
}

TEST_F(UserDefaultsTest, FollowsTheAppDataFolder)
{
    auto& defaults = UserDefaults::standard();
    defaults.setValue(QStringLiteral("k"), QStringLiteral("first folder"));
    const QString first = Paths::appData();
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    Paths::setAppData(other.path());
    // The value held for the first folder must not show through the same reference once the folder
    // has changed.
    EXPECT_FALSE(defaults.contains(QStringLiteral("k")));
    defaults.setValue(QStringLiteral("k"), QStringLiteral("second folder"));
    // Moved back before the temporary folder is deleted at the end of the test.
    Paths::setAppData(first);
    EXPECT_EQ(defaults.string(QStringLiteral("k")), QStringLiteral("first folder"));
}

TEST_F(UserDefaultsTest, DamagedFileReadsAsEmptyAndIsReplacedWhole)
{
    auto& defaults = UserDefaults::standard();
    const QString path = defaults.filePath();
    // QFile::open does not create missing folders, so the store's folder is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        // The inner block closes and flushes the file before the store reads it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a defaults file");
    }
    EXPECT_TRUE(defaults.keys().isEmpty());
    defaults.setValue(QStringLiteral("k"), 5);
    EXPECT_TRUE(defaults.synchronize());
    UserDefaults::resetForTests();
    EXPECT_EQ(defaults.keys(), QStringList{QStringLiteral("k")});
    // Nothing but the store itself is left in the folder (no temporary copies).
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
}

// Four threads write 25 keys each, from t0-0 to t3-24, with no key shared, so 4 * 25 = 100 must
// remain; an update lost between threads would leave fewer.
TEST_F(UserDefaultsTest, WritesFromSeveralThreadsAllLand)
{
    auto& defaults = UserDefaults::standard();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop goes on changing it while the thread runs.
        threads.emplace_back([t, &defaults] {
            for (int n = 0; n < 25; ++n) defaults.setValue(QStringLiteral("t%1-%2").arg(t).arg(n), n);
        });
    }
    // All writers must have finished before the reset, or a late setValue could land after it.
    for (auto& th : threads) th.join();
    UserDefaults::resetForTests();
    EXPECT_EQ(defaults.keys().size(), 100);
    EXPECT_EQ(defaults.integer(QStringLiteral("t3-24")), 24);
}

} // namespace
