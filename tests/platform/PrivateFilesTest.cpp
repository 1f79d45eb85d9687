// What the application writes is the user's alone: its folders are 0700 and its files
// 0600, whatever the umask lets other programs create.
#include "platform/KeyedArchive.h"
#include "platform/Paths.h"
#include "platform/SecureStore.h"
#include "platform/Settings.h"
#include "platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <functional>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace qorv;

namespace {

// Returns the permission bits of the path itself, without following a symbolic link. A path that
// cannot be examined gives 0, which matches none of the modes expected here, so a missing file
// fails the check too.
mode_t modeOf(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

// A umask that lets everyone read what is created: the mode then comes from the code.
class PrivateFilesTest : public qorv::test::QorvTest {
protected:
    void SetUp() override
    {
        // Set before the base set-up, so that whatever this creates is already made under the open
        // mask. The mask belongs to the whole process, so TearDown restores it after everything
        // else.
        oldMask_ = ::umask(022);
        QorvTest::SetUp();
        UserDefaults::resetForTests();
    }
    void TearDown() override
    {
        UserDefaults::resetForTests();
        QorvTest::TearDown();
        ::umask(oldMask_);
    }

private:
    mode_t oldMask_ = 022;
};

// One way of storing something, run through the same mode checks as the others.
struct Writer {
    const char* what;
    // Returns an empty path where the store reports failure, which the tests check before looking
    // at a mode.
    std::function<QString()> write;   // writes, returns the file written
};

// The paths are worked out inside the functions, when a test calls them, and not when this table
// is initialized, which happens before any fixture is set up.
const Writer kWriters[] = {
    {"standard user defaults",
     [] {
         UserDefaults::standard().setValue(QStringLiteral("k"), QStringLiteral("v"));
         return UserDefaults::standard().filePath();
     }},
    {"a user defaults suite",
     [] {
         UserDefaults::suite(QStringLiteral("group.quilvarhan")).setValue(QStringLiteral("k"), 1);
         return UserDefaults::suite(QStringLiteral("group.quilvarhan")).filePath();
     }},
    {"persisted settings",
     [] {
         Settings::persist(QStringLiteral("crypto/aesVector"), QStringLiteral("0123456789abcdef"));
         return Paths::appData() + QStringLiteral("/qorv-settings.ini");
     }},
    {"a keyed archive in a new folder of the documents",
     [] {
         KeyedArchive item;
         item.encodeString(QStringLiteral("userID"), QStringLiteral("demo001"));
         // Nothing here creates "records"; writeList has to make the missing folder itself.
         const QString path = Paths::documents() + QStringLiteral("/records/list.archive");
         return KeyedArchive::writeList(path, {item}) ? path : QString();
     }},
    {"the secure store",
     [] {
         return SecureStore::set(QStringLiteral("qorv.login"), QStringLiteral("pw"), QStringLiteral("x"))
             ? SecureStore::filePath() : QString();
     }},
};

TEST_F(PrivateFilesTest, EveryStoreWritesFilesOnlyTheUserMayReadOrWrite)
{
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.what);
        const QString path = writer.write();
        ASSERT_FALSE(path.isEmpty());
        EXPECT_EQ(modeOf(path), mode_t(0600)) << path.toStdString();
    }
}

TEST_F(PrivateFilesTest, AFileOthersCouldReadIsNarrowedWhenRewritten)
{
    // Files left by an earlier version, or copied in by hand, with the umask's mode.
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.what);
        const QString path = writer.write();
        ASSERT_FALSE(path.isEmpty());
        // Widens the mode that the first write left, so a 0600 found afterwards can only come from
        // the second write.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
        UserDefaults::resetForTests();
        Settings::reset();
        // The same path must come back, or the mode below would be read from a file that was never
        // widened.
        EXPECT_EQ(writer.write(), path);
        EXPECT_EQ(modeOf(path), mode_t(0600)) << path.toStdString();
    }
}

TEST_F(PrivateFilesTest, TheApplicationFoldersAreOnlyTheUsersToEnter)
{
    // A folder that does not exist fails as well, since modeOf gives 0 for it.
    for (const QString& folder : {Paths::appData(), Paths::documents(), Paths::temporary()}) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(modeOf(folder), mode_t(0700));
    }
}

// Only the levels the call creates get 0700. Of shared/a/b/c the last three are missing and become
// private, while shared was there before and keeps its 0755.
TEST_F(PrivateFilesTest, EveryMissingFolderOnTheWayIsPrivateAndExistingOnesKeepTheirMode)
{
    const QString shared = tempPath() + QStringLiteral("/shared");
    ASSERT_TRUE(QDir().mkpath(shared));
    // Sets the mode outright, so the starting point does not depend on the umask.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0755), 0);

    const QString deep = shared + QStringLiteral("/a/b/c");
    ASSERT_TRUE(Paths::makePrivateFolder(deep));
    EXPECT_EQ(modeOf(shared), mode_t(0755));
    for (const QString& folder : {shared + QStringLiteral("/a"), shared + QStringLiteral("/a/b"), deep}) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(modeOf(folder), mode_t(0700));
    }
    EXPECT_TRUE(Paths::makePrivateFolder(deep));   // already there

    // A file where a folder should be is no folder.
    QFile blocker(shared + QStringLiteral("/file"));
    // Opening for writing creates the regular file that then stands in the way of a folder path.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(Paths::makePrivateFolder(shared + QStringLiteral("/file/below")));
}

} // namespace
