#include "platform/Paths.h"
#include "platform/SecureStore.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace qorv;
using qorv::test::readFile;

namespace {

class SecureStoreTest : public qorv::test::QorvTest {};

mode_t modeOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

TEST_F(SecureStoreTest, ItemsByServiceAndAccount)
{
    EXPECT_TRUE(SecureStore::get(QStringLiteral("qorv.device"), QStringLiteral("uuid")).isNull());
    ASSERT_TRUE(SecureStore::set(QStringLiteral("qorv.device"), QStringLiteral("uuid"), QStringLiteral("A1-B2")));
    ASSERT_TRUE(SecureStore::set(QStringLiteral("qorv.device"), QStringLiteral("other"), QStringLiteral("")));
    ASSERT_TRUE(SecureStore::set(QStringLiteral("qorv.login"), QStringLiteral("uuid"), QStringLiteral("密码")));

    EXPECT_EQ(SecureStore::get(QStringLiteral("qorv.device"), QStringLiteral("uuid")), QStringLiteral("A1-B2"));
    const QString empty = SecureStore::get(QStringLiteral("qorv.device"), QStringLiteral("other"));
    EXPECT_TRUE(empty.isEmpty() && !empty.isNull());
    EXPECT_EQ(SecureStore::get(QStringLiteral("qorv.login"), QStringLiteral("uuid")), QStringLiteral("密码"));

    ASSERT_TRUE(SecureStore::set(QStringLiteral("qorv.device"), QStringLiteral("uuid"), QStringLiteral("C3")));
    EXPECT_EQ(SecureStore::get(QStringLiteral("qorv.device"), QStringLiteral("uuid")), QStringLiteral("C3"));

    EXPECT_TRUE(SecureStore::remove(QStringLiteral("qorv.device"), QStringLiteral("uuid")));
    EXPECT_TRUE(SecureStore::get(QStringLiteral("qorv.device"), QStringLiteral("uuid")).isNull());
    EXPECT_TRUE(SecureStore::set(QStringLiteral("qorv.login"), QStringLiteral("uuid"), QString()));   // nil removes
    EXPECT_TRUE(SecureStore::get(QStringLiteral("qorv.login"), QStringLiteral("uuid")).isNull());
    EXPECT_FALSE(SecureStore::get(QStringLiteral("qorv.device"), QStringLiteral("other")).isNull());
}

TEST_F(SecureStoreTest, FileIsReadableByTheUserAlone)
{
    const mode_t old = ::umask(0);   // even a permissive umask must not widen it
    const bool ok = SecureStore::set(QStringLiteral("s"), QStringLiteral("a"), QStringLiteral("secret"));
    ::umask(old);
    ASSERT_TRUE(ok);
    const QString path = SecureStore::filePath();
    EXPECT_TRUE(path.startsWith(Paths::appData() + u'/'));
    EXPECT_EQ(modeOf(path), mode_t(0600));

    // A file someone opened up is closed again by the next write.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    ASSERT_TRUE(SecureStore::set(QStringLiteral("s"), QStringLiteral("b"), QStringLiteral("secret 2")));
    EXPECT_EQ(modeOf(path), mode_t(0600));
    EXPECT_EQ(SecureStore::get(QStringLiteral("s"), QStringLiteral("a")), QStringLiteral("secret"));
    // No temporary copy of the secrets is left beside it.
    EXPECT_EQ(QDir(Paths::appData()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
}

TEST_F(SecureStoreTest, DamagedFileReadsAsEmptyAndCanBeWrittenAgain)
{
    QFile f(SecureStore::filePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\x51\x53\x53\x31garbage");
    f.close();
    EXPECT_TRUE(SecureStore::get(QStringLiteral("s"), QStringLiteral("a")).isNull());
    ASSERT_TRUE(SecureStore::set(QStringLiteral("s"), QStringLiteral("a"), QStringLiteral("v")));
    EXPECT_EQ(SecureStore::get(QStringLiteral("s"), QStringLiteral("a")), QStringLiteral("v"));
}

TEST_F(SecureStoreTest, FailedWriteIsReportedAndLeavesNoCopy)
{
    // A folder where the file belongs: the new file cannot take its place.
    ASSERT_TRUE(QDir().mkpath(SecureStore::filePath()));
    EXPECT_FALSE(SecureStore::set(QStringLiteral("s"), QStringLiteral("a"), QStringLiteral("v")));
    EXPECT_TRUE(SecureStore::get(QStringLiteral("s"), QStringLiteral("a")).isNull());
    EXPECT_TRUE(QDir(Paths::appData()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
