#include "platform/keyring/SecureStoreKeyring.h"

#include "platform/ResetHooks.h"
#include "platform/SecureStore.h"

#include <QDebug>
#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <atomic>

namespace qorv {

namespace {

// The fallback is said once per run, however often the store is opened.
std::atomic<bool> saidNoKeyring{false};
const bool keyringReset = ResetHooks::add("secure store keyring", [] { saidNoKeyring = false; });

struct Answer {
    bool answered = false;   // the keyring gave a definite answer (found or not found)
    bool found = false;
    QByteArray data;
    QString error;
};

// Runs a job to its end or until timeoutMs, on a local event loop. A job still running
// at the time-out deletes itself when it finishes; its answer is no longer awaited.
Answer await(QKeychain::Job* job, int timeoutMs)
{
    Answer answer;
    answer.error = QStringLiteral("no answer within %1 ms").arg(timeoutMs);
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&answer, &loop](QKeychain::Job* done) {
        switch (done->error()) {
        case QKeychain::NoError:
            answer = {true, true, {}, {}};
            if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done)) answer.data = read->binaryData();
            break;
        case QKeychain::EntryNotFound:
            answer = {true, false, {}, done->errorString()};
            break;
        default:
            // Denied, locked, no service: the key may well be there, so nothing is decided.
            answer = {false, false, {}, done->errorString()};
            break;
        }
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return answer;
}

QString account(const QByteArray& storeId)
{
    return QString::fromLatin1(storeId.toHex());
}

Answer readKey(const QByteArray& storeId, int timeoutMs)
{
    auto* job = new QKeychain::ReadPasswordJob(SecureStoreKeyring::service());
    job->setKey(account(storeId));
    return await(job, timeoutMs);
}

Answer writeKey(const QByteArray& storeId, const QByteArray& key, int timeoutMs)
{
    auto* job = new QKeychain::WritePasswordJob(SecureStoreKeyring::service());
    job->setKey(account(storeId));
    job->setBinaryData(key);
    return await(job, timeoutMs);
}

void deleteKey(const QByteArray& storeId, int timeoutMs)
{
    auto* job = new QKeychain::DeletePasswordJob(SecureStoreKeyring::service());
    job->setKey(account(storeId));
    await(job, timeoutMs);
}

void sayNoKeyring(const QString& why)
{
    if (saidNoKeyring.exchange(true)) return;
    qWarning().noquote() << QStringLiteral("No keyring answered (%1): the secure store stays in its file alone, "
                                           "readable by this user only")
                                .arg(why);
}

// A new key in the keyring, and the store (empty, or today's plain items) sealed under it.
SecureStoreKeyring::Outcome seal(bool hadPlainItems, int timeoutMs)
{
    const QByteArray storeId = SecureStore::newStoreId();
    const QByteArray key = SecureStore::newMasterKey();
    if (storeId.isEmpty() || key.isEmpty()) {
        qWarning().noquote() << QStringLiteral("No random master key could be made; the secure store stays as it is");
        return SecureStoreKeyring::Outcome::Failed;
    }
    const Answer written = writeKey(storeId, key, timeoutMs);
    if (!written.answered) {
        sayNoKeyring(written.error);
        return SecureStoreKeyring::Outcome::NoKeyring;
    }
    if (!SecureStore::openWith(storeId, key)) {
        // The key would name no store: take it back out of the keyring.
        deleteKey(storeId, timeoutMs);
        qWarning().noquote() << QStringLiteral("The secure store %1 could not be written under its new key; it stays as it was")
                                    .arg(SecureStore::filePath());
        return SecureStoreKeyring::Outcome::Failed;
    }
    if (hadPlainItems)
        qInfo().noquote() << QStringLiteral("The secure store %1 is now enciphered under a key kept in the keyring")
                                 .arg(SecureStore::filePath());
    return SecureStoreKeyring::Outcome::Created;
}

} // namespace

QString SecureStoreKeyring::service()
{
    return QStringLiteral("qorv-client secure store");
}

SecureStoreKeyring::Outcome SecureStoreKeyring::open(int timeoutMs)
{
    const SecureStore::FileState file = SecureStore::inspect();
    if (file.form != SecureStore::Form::Sealed) return seal(file.form == SecureStore::Form::Plain, timeoutMs);

    const Answer key = readKey(file.storeId, timeoutMs);
    if (!key.answered) {
        qWarning().noquote() << QStringLiteral("No keyring answered (%1): the secure store %2 is sealed and stays closed "
                                               "this run; nothing in it is overwritten")
                                    .arg(key.error, SecureStore::filePath());
        saidNoKeyring = true;
        return Outcome::Closed;
    }
    if (key.found && SecureStore::openWith(file.storeId, key.data)) return Outcome::Opened;

    // The key is gone (another machine, an emptied keyring) or no longer fits the file: the
    // file cannot be opened, but its bytes are kept beside it rather than overwritten.
    const QString aside = SecureStore::setAside();
    qWarning().noquote() << QStringLiteral("The keyring holds no key that opens the secure store %1 (%2): the file is "
                                           "kept as %3 and a new store begun; bound traders must be bound again")
                                .arg(SecureStore::filePath(), key.found ? QStringLiteral("the key does not fit") : key.error,
                                     aside.isEmpty() ? QStringLiteral("(could not be moved)") : aside);
    if (aside.isEmpty()) return Outcome::Closed;
    seal(false, timeoutMs);
    return Outcome::KeyGone;
}

} // namespace qorv
