#include "support/keyring/PrivateKeyring.h"

#include "platform/Clock.h"
#include "platform/KeychainItems.h"
#include "platform/Paths.h"
#include "platform/SecureStore.h"
#include "platform/keyring/SecureStoreKeyring.h"
#include "support/ClearText.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStringList>

#include <qt6keychain/keychain.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace qorv;
using qorv::test::PrivateKeyring;
using qorv::test::readFile;
using Outcome = SecureStoreKeyring::Outcome;

namespace {

// What the platform writes to the log (Qt's message handler) while this lives.
class LogCapture {
public:
    LogCapture()
    {
        QMutexLocker lock(&mutex());
        lines().clear();
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            QMutexLocker l(&mutex());
            lines().append(text);
        });
    }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    QStringList linesWith(const QString& part) const
    {
        QMutexLocker lock(&mutex());
        return lines().filter(part);
    }

private:
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    static QStringList& lines()
    {
        static QStringList l;
        return l;
    }
    QtMessageHandler previous_ = nullptr;
};

mode_t modeOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

using test::holdsInClear;

// What the store keeps for trade management and the shell: a binding key, the device's
// pins code, a trader's logon key, the device identifier (through its keychain item).
struct Secret {
    QString service;
    QString account;
    QString value;
};
const Secret kSecrets[] = {
    {QStringLiteral("TradeManager_BindingKey"), QStringLiteral(""), QStringLiteral("q8Zk2mVYc1Rr0pL4bW9xTg==")},
    {QStringLiteral("CustomMarket_Defaults"), QStringLiteral("ActiveCode"), QStringLiteral("PINS-4471-0932")},
    {QStringLiteral("TimebargainM6"), QStringLiteral("3086_1001"), QStringLiteral("随机密钥-77f3")},
};

void storeSecrets()
{
    for (const Secret& s : kSecrets) ASSERT_TRUE(SecureStore::set(s.service, s.account, s.value)) << s.account.toStdString();
}

// The keyring's own answer for a store's key, asked directly (not through the code under test).
struct KeyringEntry {
    QKeychain::Error error = QKeychain::OtherError;
    QByteArray data;
};

// The job deletes itself: after a locked collection's "not found" the library still has
// events of its own queued for it, which must not reach a job gone from the stack.
KeyringEntry keyringEntry(const QByteArray& storeId)
{
    KeyringEntry entry;
    auto* job = new QKeychain::ReadPasswordJob(SecureStoreKeyring::service());
    job->setAutoDelete(true);
    job->setKey(QString::fromLatin1(storeId.toHex()));
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&entry, &loop](QKeychain::Job* done) {
        entry.error = done->error();
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done)) entry.data = read->binaryData();
        loop.quit();
    });
    job->start();
    loop.exec();
    return entry;
}

bool removeKeyringEntry(const QByteArray& storeId)
{
    QKeychain::DeletePasswordJob job(SecureStoreKeyring::service());
    job.setAutoDelete(false);
    job.setKey(QString::fromLatin1(storeId.toHex()));
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError;
}

class SecureStoreKeyringTest : public qorv::test::QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        QString why;
        ASSERT_TRUE(PrivateKeyring::start(&why)) << why.toStdString();
    }
};

TEST_F(SecureStoreKeyringTest, EntriesAreEncipheredUnderAKeyTheKeyringHolds)
{
    LogCapture log;
    ASSERT_EQ(SecureStoreKeyring::open(), Outcome::Created);
    storeSecrets();
    const QString deviceId = KeychainItems::deviceIdentifier();

    const QByteArray file = readFile(SecureStore::filePath());
    for (const Secret& s : kSecrets) EXPECT_FALSE(holdsInClear(file, s.value)) << s.value.toStdString();
    EXPECT_FALSE(holdsInClear(file, deviceId));
    EXPECT_FALSE(holdsInClear(file, QStringLiteral("ActiveCode")));
    EXPECT_EQ(modeOf(SecureStore::filePath()), mode_t(0600));

    // The key is in the keyring, under the store's identity, and nowhere in the file.
    const SecureStore::FileState state = SecureStore::inspect();
    ASSERT_EQ(state.form, SecureStore::Form::Sealed);
    const KeyringEntry key = keyringEntry(state.storeId);
    ASSERT_EQ(key.error, QKeychain::NoError);
    EXPECT_EQ(key.data.size(), SecureStore::kMasterKeyBytes);
    EXPECT_FALSE(file.contains(key.data));
    EXPECT_FALSE(file.contains(key.data.toBase64()));
    EXPECT_FALSE(file.contains(key.data.toHex()));
    EXPECT_TRUE(log.linesWith(QStringLiteral("No keyring")).isEmpty());

    // The next run opens the same store from the keyring and finds every entry.
    SecureStore::close();
    EXPECT_TRUE(SecureStore::get(kSecrets[1].service, kSecrets[1].account).isNull());
    ASSERT_EQ(SecureStoreKeyring::open(), Outcome::Opened);
    for (const Secret& s : kSecrets) EXPECT_EQ(SecureStore::get(s.service, s.account), s.value);
    EXPECT_EQ(KeychainItems::deviceIdentifier(), deviceId);
    EXPECT_EQ(SecureStore::inspect().storeId, state.storeId);   // no second key was made
}

TEST_F(SecureStoreKeyringTest, StoreInTodaysFormIsUpgradedWhenAKeyringAnswers)
{
    storeSecrets();   // written with no keyring opened: today's plain form
    const QByteArray before = readFile(SecureStore::filePath());
    ASSERT_TRUE(holdsInClear(before, kSecrets[1].value));

    LogCapture log;
    ASSERT_EQ(SecureStoreKeyring::open(), Outcome::Created);
    EXPECT_EQ(log.linesWith(QStringLiteral("now enciphered under a key kept in the keyring")).size(), 1);
    const QByteArray after = readFile(SecureStore::filePath());
    for (const Secret& s : kSecrets) {
        EXPECT_FALSE(holdsInClear(after, s.value)) << s.value.toStdString();
        EXPECT_EQ(SecureStore::get(s.service, s.account), s.value);
    }
    EXPECT_EQ(modeOf(SecureStore::filePath()), mode_t(0600));
    // No copy of the plain file is left beside it.
    EXPECT_EQ(QDir(Paths::appData()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(SecureStore::filePath()).fileName()});
}

TEST_F(SecureStoreKeyringTest, CopyOfTheUserFolderAloneOpensNoSecret)
{
    ASSERT_EQ(SecureStoreKeyring::open(), Outcome::Created);
    storeSecrets();
    const QString deviceId = KeychainItems::deviceIdentifier();
    const QByteArray storeId = SecureStore::inspect().storeId;
    const QByteArray sealed = readFile(SecureStore::filePath());

    // The folder copied elsewhere, without the keyring: a run that has not reached one
    // reads nothing and overwrites nothing.
    const QString copy = tempPath() + QStringLiteral("/copied-user-folder");
    ASSERT_TRUE(QDir().mkpath(copy));
    ASSERT_TRUE(QFile::copy(SecureStore::filePath(), copy + QStringLiteral("/secure-store.dat")));
    SecureStore::close();
    Paths::setAppData(copy);
    for (const Secret& s : kSecrets) EXPECT_TRUE(SecureStore::get(s.service, s.account).isNull());
    EXPECT_FALSE(KeychainItems::load(KeychainItems::deviceItem()).has_value());
    EXPECT_FALSE(SecureStore::set(kSecrets[0].service, kSecrets[0].account, QStringLiteral("x")));
    EXPECT_EQ(readFile(SecureStore::filePath()), sealed);

    // A keyring that no longer holds the key (another machine's, an emptied one): the file
    // is kept aside, unopened, the trader is told to bind again, and a fresh store begins.
    ASSERT_TRUE(removeKeyringEntry(storeId));
    ASSERT_EQ(keyringEntry(storeId).error, QKeychain::EntryNotFound);
    LogCapture log;
    ASSERT_EQ(SecureStoreKeyring::open(), Outcome::KeyGone);
    const QStringList said = log.linesWith(QStringLiteral("bound traders must be bound again"));
    ASSERT_EQ(said.size(), 1);
    for (const Secret& s : kSecrets) EXPECT_TRUE(SecureStore::get(s.service, s.account).isNull());
    EXPECT_NE(KeychainItems::deviceIdentifier(), deviceId);

    const QStringList aside = QDir(copy).entryList({QStringLiteral("secure-store.dat.unopened-*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(said.first().contains(aside.first()));
    EXPECT_EQ(readFile(copy + u'/' + aside.first()), sealed);

    // The fresh store is sealed under a new key of its own.
    EXPECT_TRUE(SecureStore::isSealed());
    EXPECT_NE(SecureStore::inspect().storeId, storeId);
    ASSERT_TRUE(SecureStore::set(kSecrets[1].service, kSecrets[1].account, QStringLiteral("PINS-NEW")));
    EXPECT_FALSE(holdsInClear(readFile(SecureStore::filePath()), QStringLiteral("PINS-NEW")));
}

TEST_F(SecureStoreKeyringTest, KeyThatDoesNotFitTheFileSetsItAside)
{
    ASSERT_EQ(SecureStoreKeyring::open(), Outcome::Created);
    storeSecrets();
    const QByteArray storeId = SecureStore::inspect().storeId;
    SecureStore::close();

    // Another run's key under this store's name (a restored keyring of an older store).
    QKeychain::WritePasswordJob job(SecureStoreKeyring::service());
    job.setAutoDelete(false);
    job.setKey(QString::fromLatin1(storeId.toHex()));
    job.setBinaryData(SecureStore::newMasterKey());
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    ASSERT_EQ(job.error(), QKeychain::NoError);

    LogCapture log;
    EXPECT_EQ(SecureStoreKeyring::open(), Outcome::KeyGone);
    EXPECT_EQ(log.linesWith(QStringLiteral("the key does not fit")).size(), 1);
    EXPECT_EQ(QDir(Paths::appData()).entryList({QStringLiteral("secure-store.dat.unopened-*")}, QDir::Files).size(), 1);
    EXPECT_TRUE(SecureStore::get(kSecrets[0].service, kSecrets[0].account).isNull());
}

TEST_F(SecureStoreKeyringTest, LockedKeyringLeavesTheSealedStoreClosedUntilItGivesTheKey)
{
    auto clock = std::make_shared<ManualClock>();
    Clock::setCurrent(clock);
    ASSERT_EQ(SecureStoreKeyring::open(), Outcome::Created);
    storeSecrets();
    const QByteArray storeId = SecureStore::inspect().storeId;
    const QByteArray sealed = readFile(SecureStore::filePath());
    SecureStore::close();

    QStringList notices;
    QMutex noticesMutex;
    SecureStoreKeyring::setNotice([&](const QString&, const QString& message) {
        QMutexLocker l(&noticesMutex);
        notices.append(message);
    });
    QString why;
    ASSERT_TRUE(PrivateKeyring::lockLogin(&why)) << why.toStdString();
    // What a locked collection answers: the key it holds reads as "not found".
    ASSERT_EQ(keyringEntry(storeId).error, QKeychain::EntryNotFound);

    LogCapture log;
    ASSERT_EQ(SecureStoreKeyring::open(), Outcome::Closed);
    ASSERT_EQ(SecureStoreKeyring::open(), Outcome::Closed);   // a second start of the store
    for (const Secret& s : kSecrets) EXPECT_TRUE(SecureStore::get(s.service, s.account).isNull());
    EXPECT_FALSE(SecureStore::set(kSecrets[0].service, kSecrets[0].account, QStringLiteral("overwritten")));
    // Neither set aside nor replaced, and said once.
    EXPECT_EQ(readFile(SecureStore::filePath()), sealed);
    EXPECT_TRUE(QDir(Paths::appData()).entryList({QStringLiteral("secure-store.dat.unopened-*")}, QDir::Files).isEmpty());
    EXPECT_EQ(log.linesWith(QStringLiteral("stays closed")).size(), 1);
    EXPECT_TRUE(log.linesWith(QStringLiteral("must be bound again")).isEmpty());
    {
        QMutexLocker l(&noticesMutex);
        ASSERT_EQ(notices.size(), 1);
        EXPECT_TRUE(notices.first().contains(QStringLiteral("无需重新绑定"))) << notices.first().toStdString();
    }

    // The keyring unlocked: the next access after the pause asks again, and the store
    // opens with every item.
    ASSERT_TRUE(PrivateKeyring::unlockLogin(&why)) << why.toStdString();
    ASSERT_EQ(keyringEntry(storeId).error, QKeychain::NoError);
    EXPECT_TRUE(SecureStore::get(kSecrets[0].service, kSecrets[0].account).isNull());   // within the pause
    qorv::test::pumpFor(200);
    EXPECT_FALSE(SecureStore::isSealed());
    clock->advance(SecureStoreKeyring::kRetryPauseMs);
    EXPECT_TRUE(SecureStore::get(kSecrets[0].service, kSecrets[0].account).isNull());   // this one asks
    ASSERT_TRUE(qorv::test::pumpUntil([] { return SecureStore::isSealed(); }, 120000));
    for (const Secret& s : kSecrets) EXPECT_EQ(SecureStore::get(s.service, s.account), s.value);
    EXPECT_EQ(SecureStore::inspect().storeId, storeId);
    EXPECT_EQ(log.linesWith(QStringLiteral("it is open again")).size(), 1);
    QMutexLocker l(&noticesMutex);
    EXPECT_EQ(notices.size(), 1);
}

// A trader who waits on the store (six digits typed) has the keyring asked at once, not at
// the pace of the background asks, and hears back whether the store opened.
TEST_F(SecureStoreKeyringTest, AWaitingTraderHasTheKeyringAskedAtOnceAndHearsWhetherItOpened)
{
    auto clock = std::make_shared<ManualClock>();
    Clock::setCurrent(clock);
    ASSERT_EQ(SecureStoreKeyring::open(), Outcome::Created);
    storeSecrets();
    const QByteArray sealed = readFile(SecureStore::filePath());
    SecureStore::close();
    EXPECT_TRUE(SecureStore::isLocked());
    QString why;
    ASSERT_TRUE(PrivateKeyring::lockLogin(&why)) << why.toStdString();
    ASSERT_EQ(SecureStoreKeyring::open(), Outcome::Closed);

    // Locked: two waiting at once share one ask, and both hear "still closed".
    QList<bool> answers;
    SecureStore::askForKeyNow([&](bool open) { answers << open; });
    SecureStore::askForKeyNow([&](bool open) { answers << open; });
    ASSERT_TRUE(qorv::test::pumpUntil([&] { return answers.size() == 2; }, 60000));
    EXPECT_EQ(answers, (QList<bool>{false, false}));
    EXPECT_TRUE(SecureStore::isLocked());
    EXPECT_EQ(readFile(SecureStore::filePath()), sealed);

    // Unlocked, within the minute the background asks keep: the next waiting trader's ask
    // opens the store, and the trader hears it once the key is in.
    ASSERT_TRUE(PrivateKeyring::unlockLogin(&why)) << why.toStdString();
    answers.clear();
    bool sealedWhenAnswered = false;
    SecureStore::askForKeyNow([&](bool open) {
        answers << open;
        sealedWhenAnswered = SecureStore::isSealed();
    });
    ASSERT_TRUE(qorv::test::pumpUntil([&] { return !answers.isEmpty(); }, 60000));
    EXPECT_EQ(answers, QList<bool>{true});
    EXPECT_TRUE(sealedWhenAnswered);
    EXPECT_FALSE(SecureStore::isLocked());
    for (const Secret& s : kSecrets) EXPECT_EQ(SecureStore::get(s.service, s.account), s.value);

    // An open store has nobody to ask: the answer comes at once, and says so.
    answers.clear();
    SecureStore::askForKeyNow([&](bool open) { answers << open; });
    ASSERT_TRUE(qorv::test::pumpUntil([&] { return !answers.isEmpty(); }));
    EXPECT_EQ(answers, QList<bool>{true});
}

TEST_F(SecureStoreKeyringTest, WithoutAKeyringTheStoreStaysInItsPrivateFileAndSaysSoOnce)
{
    const auto run = PrivateKeyring::runWithoutKeyring(QStringLiteral("KeyringAbsentChild"), QStringLiteral("FallsBack"), tempPath());
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("[  PASSED  ] 1 test."))) << run.output.toStdString();
}

TEST_F(SecureStoreKeyringTest, SealedStoreStaysClosedAndWholeWhileNoKeyringAnswers)
{
    ASSERT_EQ(SecureStoreKeyring::open(), Outcome::Created);
    storeSecrets();
    SecureStore::close();

    const auto run = PrivateKeyring::runWithoutKeyring(QStringLiteral("KeyringAbsentChild"), QStringLiteral("StaysClosed"),
                                                      Paths::appData());
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("[  PASSED  ] 1 test."))) << run.output.toStdString();

    // With the keyring back, nothing was lost.
    ASSERT_EQ(SecureStoreKeyring::open(), Outcome::Opened);
    for (const Secret& s : kSecrets) EXPECT_EQ(SecureStore::get(s.service, s.account), s.value);
}

// The cases a child process runs with no keyring to reach (registered only in the child).
class KeyringAbsentChild : public qorv::test::QorvTest {
public:
    explicit KeyringAbsentChild(QString childCase) : case_(std::move(childCase)) {}
    void TestBody() override
    {
        if (case_ == QStringLiteral("FallsBack"))
            fallsBack();
        else
            staysClosed();
    }

private:
    void fallsBack()
    {
        LogCapture log;
        ASSERT_EQ(SecureStoreKeyring::open(2000), Outcome::NoKeyring);
        storeSecrets();
        ASSERT_EQ(SecureStoreKeyring::open(2000), Outcome::NoKeyring);   // a second start of the store
        EXPECT_EQ(log.linesWith(QStringLiteral("No keyring answered")).size(), 1);
        EXPECT_EQ(SecureStore::inspect().form, SecureStore::Form::Plain);
        EXPECT_FALSE(SecureStore::isSealed());
        EXPECT_EQ(modeOf(SecureStore::filePath()), mode_t(0600));
        for (const Secret& s : kSecrets) EXPECT_EQ(SecureStore::get(s.service, s.account), s.value);
    }
    void staysClosed()
    {
        Paths::setAppData(qEnvironmentVariable("QORV_KEYRING_CHILD_FOLDER"));
        const QByteArray before = readFile(SecureStore::filePath());
        ASSERT_FALSE(before.isEmpty());
        LogCapture log;
        ASSERT_EQ(SecureStoreKeyring::open(2000), Outcome::Closed);
        EXPECT_EQ(log.linesWith(QStringLiteral("stays closed")).size(), 1);
        for (const Secret& s : kSecrets) EXPECT_TRUE(SecureStore::get(s.service, s.account).isNull());
        EXPECT_FALSE(SecureStore::set(kSecrets[0].service, kSecrets[0].account, QStringLiteral("overwritten")));
        EXPECT_EQ(readFile(SecureStore::filePath()), before);
        EXPECT_EQ(QDir(Paths::appData()).entryList({QStringLiteral("secure-store.dat.unopened-*")}, QDir::Files).size(), 0);
    }
    QString case_;
};

const bool childCasesRegistered = [] {
    const QString childCase = qEnvironmentVariable("QORV_KEYRING_CHILD");
    if (childCase.isEmpty()) return false;
    ::testing::RegisterTest("KeyringAbsentChild", childCase.toStdString().c_str(), nullptr, nullptr, __FILE__, __LINE__,
                            [childCase]() -> qorv::test::QorvTest* { return new KeyringAbsentChild(childCase); });
    return true;
}();

} // namespace
