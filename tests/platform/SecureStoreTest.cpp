/*
 * Puts items into SecureStore and checks the outcome twice: through get, and by reading the file's
 * bytes, mode and neighbours directly. The first tests cover the plain file that set writes when
 * no key is open, the later ones the sealed file that openWith brings in. All calls are static, so
 * the key passed to openWith stays in force between calls until close or setAside drops it, and it
 * counts only for the folder it was opened for. A sealed file opens again only with the same store
 * id and master key, so tests keep both at hand.
 */
#include "platform/Paths.h"
#include "platform/SecureStore.h"
#include "support/ClearText.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace qorv;
using qorv::test::readFile;

namespace {

// Adds nothing to QorvTest. The tests count on starting with no store file: the first get expects
// null and the first setAside finds nothing to move.
class SecureStoreTest : public qorv::test::QorvTest {};

// Gives the permission bits without the file type: a regular file with st_mode 0100600 yields
// 0600. A failed stat yields 0, so a missing file fails the comparison with 0600 instead of
// passing unnoticed.
mode_t modeOf(const QString& path)
{
    // The word struct is needed because stat is also the name of the function called below.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

// An item is found by service and account together, so "uuid" under qorv.device and "uuid" under
// qorv.login hold different values side by side.
TEST_F(SecureStoreTest, ItemsByServiceAndAccount)
{
    // Null stands for "no such item"; an item stored as empty text must come back empty but not
    // null.
    EXPECT_TRUE(SecureStore::get(QStringLiteral("qorv.device"), QStringLiteral("uuid")).isNull());
    ASSERT_TRUE(SecureStore::set(QStringLiteral("qorv.device"), QStringLiteral("uuid"), QStringLiteral("A1-B2")));
    ASSERT_TRUE(SecureStore::set(QStringLiteral("qorv.device"), QStringLiteral("other"), QStringLiteral("")));
    ASSERT_TRUE(SecureStore::set(QStringLiteral("qorv.login"), QStringLiteral("uuid"), QStringLiteral("密码")));

    EXPECT_EQ(SecureStore::get(QStringLiteral("qorv.device"), QStringLiteral("uuid")), QStringLiteral("A1-B2"));
    const QString empty = SecureStore::get(QStringLiteral("qorv.device"), QStringLiteral("other"));
    // Both halves are needed, since isEmpty() is also true for a null QString.
    EXPECT_TRUE(empty.isEmpty() && !empty.isNull());
    EXPECT_EQ(SecureStore::get(QStringLiteral("qorv.login"), QStringLiteral("uuid")), QStringLiteral("密码"));

    ASSERT_TRUE(SecureStore::set(QStringLiteral("qorv.device"), QStringLiteral("uuid"), QStringLiteral("C3")));
    EXPECT_EQ(SecureStore::get(QStringLiteral("qorv.device"), QStringLiteral("uuid")), QStringLiteral("C3"));

    EXPECT_TRUE(SecureStore::remove(QStringLiteral("qorv.device"), QStringLiteral("uuid")));
    EXPECT_TRUE(SecureStore::get(QStringLiteral("qorv.device"), QStringLiteral("uuid")).isNull());
    EXPECT_TRUE(SecureStore::set(QStringLiteral("qorv.login"), QStringLiteral("uuid"), QString()));   // nil removes
    EXPECT_TRUE(SecureStore::get(QStringLiteral("qorv.login"), QStringLiteral("uuid")).isNull());
    // The neighbour under the same service must outlive the removal of "uuid". Its value is the
    // empty text, so only isNull() can show that it is still there.
    EXPECT_FALSE(SecureStore::get(QStringLiteral("qorv.device"), QStringLiteral("other")).isNull());
}

TEST_F(SecureStoreTest, FileIsReadableByTheUserAlone)
{
    const mode_t old = ::umask(0);   // even a permissive umask must not widen it
    // The result is kept and asserted only after the umask is restored: ASSERT_TRUE returns from
    // the test on failure, which would leave the process-wide mask at 0.
    const bool ok = SecureStore::set(QStringLiteral("s"), QStringLiteral("a"), QStringLiteral("secret"));
    ::umask(old);
    ASSERT_TRUE(ok);
    const QString path = SecureStore::filePath();
    // The added slash keeps a sibling folder whose name merely begins with the same text from
    // matching.
    EXPECT_TRUE(path.startsWith(Paths::appData() + u'/'));
    EXPECT_EQ(modeOf(path), mode_t(0600));

    // A file someone opened up is closed again by the next write.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    // Written under a second account, so the check on "a" below also shows that rewriting the file
    // carries the earlier items over.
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
    // The last hex escape ends at the g, which is not a hex digit; text starting with a to f would
    // be swallowed into the escape.
    f.write("\x51\x53\x53\x31garbage");
    f.close();
    EXPECT_TRUE(SecureStore::get(QStringLiteral("s"), QStringLiteral("a")).isNull());
    // Damaged plain bytes do not block a write, unlike a sealed file whose key is not open, where
    // set is refused.
    ASSERT_TRUE(SecureStore::set(QStringLiteral("s"), QStringLiteral("a"), QStringLiteral("v")));
    EXPECT_EQ(SecureStore::get(QStringLiteral("s"), QStringLiteral("a")), QStringLiteral("v"));
}

TEST_F(SecureStoreTest, FailedWriteIsReportedAndLeavesNoCopy)
{
    // A folder where the file belongs: the new file cannot take its place.
    ASSERT_TRUE(QDir().mkpath(SecureStore::filePath()));
    EXPECT_FALSE(SecureStore::set(QStringLiteral("s"), QStringLiteral("a"), QStringLiteral("v")));
    EXPECT_TRUE(SecureStore::get(QStringLiteral("s"), QStringLiteral("a")).isNull());
    // QDir::Files leaves out the folder standing at the store's path, so an empty list means that
    // no temporary file stayed behind.
    EXPECT_TRUE(QDir(Paths::appData()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace

namespace {

const QString kService = QStringLiteral("TradeManager_BindingKey");
const QString kSecret = QStringLiteral("pins-7731-密码");

using test::holdsInClear;

// Sealing happens inside openWith itself: the file is read again before any further set, and by
// then the plain item must be gone from its bytes yet still come back from get.
TEST_F(SecureStoreTest, OpeningUnderAKeySealsTodaysItemsAndKeepsThem)
{
    ASSERT_TRUE(SecureStore::set(kService, QStringLiteral("trader"), kSecret));
    // Shows that holdsInClear does find the secret while it is plain. Without this, the
    // EXPECT_FALSE checks below could pass merely because the search never matches.
    ASSERT_TRUE(holdsInClear(readFile(SecureStore::filePath()), kSecret));   // today's plain form
    EXPECT_EQ(SecureStore::inspect().form, SecureStore::Form::Plain);

    const QByteArray id = SecureStore::newStoreId();
    const QByteArray key = SecureStore::newMasterKey();
    ASSERT_EQ(id.size(), SecureStore::kStoreIdBytes);
    ASSERT_EQ(key.size(), SecureStore::kMasterKeyBytes);
    ASSERT_TRUE(SecureStore::openWith(id, key));
    EXPECT_TRUE(SecureStore::isSealed());

    const QByteArray sealed = readFile(SecureStore::filePath());
    EXPECT_FALSE(holdsInClear(sealed, kSecret));
    EXPECT_FALSE(holdsInClear(sealed, kService));   // names of items are not shown either
    EXPECT_FALSE(sealed.contains(key));
    EXPECT_EQ(SecureStore::inspect().form, SecureStore::Form::Sealed);
    EXPECT_EQ(SecureStore::inspect().storeId, id);
    EXPECT_EQ(modeOf(SecureStore::filePath()), mode_t(0600));
    EXPECT_EQ(SecureStore::get(kService, QStringLiteral("trader")), kSecret);

    // Later writes stay sealed.
    ASSERT_TRUE(SecureStore::set(kService, QStringLiteral("second"), QStringLiteral("another-secret")));
    EXPECT_FALSE(holdsInClear(readFile(SecureStore::filePath()), QStringLiteral("another-secret")));
    EXPECT_EQ(SecureStore::get(kService, QStringLiteral("second")), QStringLiteral("another-secret"));
}

TEST_F(SecureStoreTest, SealedFileWithoutItsKeyIsNeitherReadNorOverwritten)
{
    const QByteArray id = SecureStore::newStoreId();
    const QByteArray key = SecureStore::newMasterKey();
    ASSERT_TRUE(SecureStore::openWith(id, key));
    ASSERT_TRUE(SecureStore::set(kService, QStringLiteral("trader"), kSecret));
    const QByteArray before = readFile(SecureStore::filePath());

    SecureStore::close();   // as a new run that has not reached the keyring
    EXPECT_FALSE(SecureStore::isSealed());
    // The same null as for a missing item, so get alone cannot tell a caller that the store is
    // closed.
    EXPECT_TRUE(SecureStore::get(kService, QStringLiteral("trader")).isNull());
    EXPECT_FALSE(SecureStore::set(kService, QStringLiteral("other"), QStringLiteral("v")));
    EXPECT_FALSE(SecureStore::remove(kService, QStringLiteral("trader")));
    // Comparing whole files shows that the refused set and remove left every byte as it was,
    // beyond returning false.
    EXPECT_EQ(readFile(SecureStore::filePath()), before);

    ASSERT_TRUE(SecureStore::openWith(id, key));
    EXPECT_EQ(SecureStore::get(kService, QStringLiteral("trader")), kSecret);
}

TEST_F(SecureStoreTest, SealedFileOpensOnlyUnderItsOwnKeyAndIdentity)
{
    const QByteArray id = SecureStore::newStoreId();
    const QByteArray key = SecureStore::newMasterKey();
    ASSERT_TRUE(SecureStore::openWith(id, key));
    ASSERT_TRUE(SecureStore::set(kService, QStringLiteral("trader"), kSecret));
    const QByteArray good = readFile(SecureStore::filePath());
    // Closed so that no key is in force when the first row calls openWith; otherwise isSealed()
    // could answer for the earlier opening.
    SecureStore::close();

    QByteArray otherKey = key;
    // Flipping one bit makes the key differ whatever its bytes are, with the length unchanged:
    // 0x40 becomes 0x41.
    otherKey[0] = char(otherKey[0] ^ 0x01);
    QByteArray otherId = id;
    otherId[5] = char(otherId[5] ^ 0x80);
    auto alteredAt = [&good](qsizetype at) {
        QByteArray b = good;
        b[at] = char(b[at] ^ 0x01);
        return b;
    };
    // Each row departs from the good set in one place: the file, the id or the key. Offset 4 lies
    // in the identity, 4 + kStoreIdBytes is the first byte past it, in the nonce, and the last
    // byte belongs to the tag. "Another store's identity" passes a different id with the good
    // file, while "a changed identity in the file" does the reverse.
    const struct {
        const char* name;
        QByteArray file;
        QByteArray id;
        QByteArray key;
    } cases[] = {
        {"another key", good, id, otherKey},
        {"another store's identity", good, otherId, key},
        {"a short key", good, id, key.left(16)},
        {"a changed identity in the file", alteredAt(4), id, key},
        {"a changed nonce", alteredAt(4 + SecureStore::kStoreIdBytes), id, key},
        {"a changed body", alteredAt(good.size() / 2 + 16), id, key},
        {"a changed tag", alteredAt(good.size() - 1), id, key},
        {"a cut file", good.left(good.size() - 1), id, key},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile f(SecureStore::filePath());
        // Every row writes its file afresh, so none depends on the one before. Truncating matters
        // for the cut file: over longer contents it would keep the old last byte.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.file);
        // Closing flushes the bytes, so openWith and readFile see the whole file.
        f.close();
        EXPECT_FALSE(SecureStore::openWith(c.id, c.key));
        EXPECT_FALSE(SecureStore::isSealed());
        EXPECT_EQ(readFile(SecureStore::filePath()), c.file);   // a refused key writes nothing
    }
}

TEST_F(SecureStoreTest, SetAsideKeepsTheBytesAndFreesThePlace)
{
    EXPECT_TRUE(SecureStore::setAside().isEmpty());   // nothing to move
    ASSERT_TRUE(SecureStore::openWith(SecureStore::newStoreId(), SecureStore::newMasterKey()));
    ASSERT_TRUE(SecureStore::set(kService, QStringLiteral("trader"), kSecret));
    const QByteArray bytes = readFile(SecureStore::filePath());

    const QString aside = SecureStore::setAside();
    ASSERT_FALSE(aside.isEmpty());
    EXPECT_EQ(QFileInfo(aside).absolutePath(), QFileInfo(SecureStore::filePath()).absolutePath());
    EXPECT_EQ(readFile(aside), bytes);
    EXPECT_FALSE(QFile::exists(SecureStore::filePath()));
    // The key is let go along with the file, so the set further down writes without one and needs
    // no openWith first.
    EXPECT_FALSE(SecureStore::isSealed());
    EXPECT_EQ(SecureStore::inspect().form, SecureStore::Form::Absent);

    // A second file set aside in the same second does not replace the first.
    ASSERT_TRUE(SecureStore::set(kService, QStringLiteral("trader"), QStringLiteral("plain")));
    const QString second = SecureStore::setAside();
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(second, aside);
    // Checked besides the differing name, to show that the first file's contents were left alone.
    EXPECT_EQ(readFile(aside), bytes);
}

TEST_F(SecureStoreTest, KeyBelongsToTheFolderItWasOpenedFor)
{
    // No file exists yet, and openWith accepts that; the set that follows creates it.
    ASSERT_TRUE(SecureStore::openWith(SecureStore::newStoreId(), SecureStore::newMasterKey()));
    ASSERT_TRUE(SecureStore::set(kService, QStringLiteral("trader"), kSecret));
    const QString first = Paths::appData();

    // Another user folder (another profile, the next test): its file is not sealed by this key.
    Paths::setAppData(tempPath() + QStringLiteral("/other"));
    ASSERT_TRUE(QDir().mkpath(Paths::appData()));
    EXPECT_FALSE(SecureStore::isSealed());
    ASSERT_TRUE(SecureStore::set(kService, QStringLiteral("trader"), QStringLiteral("plain-here")));
    // The key opened for the first folder must not reach this file, although close was never
    // called.
    EXPECT_EQ(SecureStore::inspect().form, SecureStore::Form::Plain);

    Paths::setAppData(first);
    // Coming back needs no second openWith: the key was kept for its folder while the other one
    // was in use.
    EXPECT_TRUE(SecureStore::isSealed());
    EXPECT_EQ(SecureStore::get(kService, QStringLiteral("trader")), kSecret);
}

} // namespace
