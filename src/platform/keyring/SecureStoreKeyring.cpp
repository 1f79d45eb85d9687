#include "platform/keyring/SecureStoreKeyring.h"

#include "platform/Clock.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ResetHooks.h"
#include "platform/SecureStore.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QCoreApplication>
#include <QDBusVariant>
#include <QDebug>
#include <QEventLoop>
#include <QMutex>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <atomic>

namespace qorv {

namespace {

// The fallback is said once per run, however often the store is opened.
std::atomic<bool> saidNoKeyring{false};
// A sealed store left closed is said once per run, in the log and to the trader.
std::atomic<bool> saidClosed{false};

const QString kClosedTitle = QStringLiteral("提示");
const QString kClosedNotice = QStringLiteral("系统钥匙环已锁定或未应答，已绑定的交易账户暂时无法读取。"
                                             "解锁钥匙环后将自动恢复，无需重新绑定。");
const QString kNoKeyringNotice = QStringLiteral("未找到系统钥匙环服务，已绑定的交易账户暂时无法读取。"
                                                "启动钥匙环服务后将自动恢复，无需重新绑定。");

// The asks that follow a closed start: one at a time; those of background reads one a
// minute at most, those of a waiting trader at once.
struct Retry {
    QMutex mutex;
    bool asking = false;
    qint64 lastAskMs = 0;   // on the clock's steady reading: a wall clock set back holds no ask up
    std::function<void(const QString&, const QString&)> notice;
    // Who waits for the ask under way to end.
    QList<SecureStore::Answered> waiting;
    // Names the ask under way: a late end of an earlier one ends nothing.
    quint64 ask = 0;
};
Retry& retry()
{
    static Retry* r = new Retry;   // lives for the process: an ask may still be answered at exit
    return *r;
}

const bool keyringReset = ResetHooks::add("secure store keyring", [] {
    saidNoKeyring = false;
    saidClosed = false;
    QMutexLocker l(&retry().mutex);
    retry().asking = false;
    retry().lastAskMs = 0;
    retry().notice = nullptr;
    retry().waiting.clear();
    ++retry().ask;
});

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

// Whether the Secret Service on the session bus keeps a collection locked. A locked
// collection answers a read of the key it holds as "not found" (its items cannot be
// searched until it is unlocked), so such an answer proves nothing while one is locked.
enum class Collections { Unlocked, Locked, Unknown, NoService };

QDBusMessage getProperty(const QString& path, const QString& interface, const QString& name, int timeoutMs)
{
    QDBusMessage get = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.secrets"), path,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << interface << name;
    return QDBusConnection::sessionBus().call(get, QDBus::Block, timeoutMs);
}

Collections secretServiceCollections(int timeoutMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) return Collections::Unknown;
    const QDBusReply<bool> owned = bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"));
    if (!owned.isValid()) return Collections::Unknown;
    if (!owned.value()) return Collections::NoService;
    const QDBusMessage listed = getProperty(QStringLiteral("/org/freedesktop/secrets"),
                                            QStringLiteral("org.freedesktop.Secret.Service"),
                                            QStringLiteral("Collections"), timeoutMs);
    if (listed.type() != QDBusMessage::ReplyMessage || listed.arguments().isEmpty()) return Collections::Unknown;
    const QVariant paths = listed.arguments().first().value<QDBusVariant>().variant();
    if (!paths.canConvert<QDBusArgument>()) return Collections::Unknown;
    const auto collections = qdbus_cast<QList<QDBusObjectPath>>(paths.value<QDBusArgument>());
    for (const QDBusObjectPath& path : collections) {
        const QDBusMessage locked = getProperty(path.path(), QStringLiteral("org.freedesktop.Secret.Collection"),
                                                QStringLiteral("Locked"), timeoutMs);
        if (locked.type() != QDBusMessage::ReplyMessage || locked.arguments().isEmpty()) return Collections::Unknown;
        if (locked.arguments().first().value<QDBusVariant>().variant().toBool()) return Collections::Locked;
    }
    return Collections::Unlocked;
}

// Whether a keyring service could answer in this session: one on the session bus now, or
// one the bus starts when asked. Without any, "unlock the keyring" would send the trader
// looking for something that is not there.
bool keyringServiceExists()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) return false;
    const QStringList names{QStringLiteral("org.freedesktop.secrets"), QStringLiteral("org.kde.kwalletd6"),
                            QStringLiteral("org.kde.kwalletd5")};
    for (const QString& name : names) {
        const QDBusReply<bool> registered = bus.interface()->isServiceRegistered(name);
        // No answer proves nothing: a keyring may well be there.
        if (!registered.isValid() || registered.value()) return true;
    }
    const QDBusReply<QStringList> activatable = bus.interface()->activatableServiceNames();
    if (!activatable.isValid()) return true;
    for (const QString& name : names)
        if (activatable.value().contains(name)) return true;
    return false;
}

// What a read of the key that gave nothing says about the keyring.
SecureStore::ClosedBy closedByFor(bool serviceExists)
{
    return serviceExists ? SecureStore::ClosedBy::KeyringWithoutKey : SecureStore::ClosedBy::NoKeyring;
}

void askAgainLater();
void askNow(SecureStore::Answered answered);

// The keyring is locked, silent or absent: the sealed store stays closed and whole this run.
SecureStoreKeyring::Outcome closedThisRun(const QString& why, SecureStore::ClosedBy closedBy)
{
    SecureStore::setClosedBy(closedBy);
    {
        QMutexLocker l(&retry().mutex);
        retry().lastAskMs = Clock::current()->steadyMs();
    }
    SecureStore::setWhenLocked(askAgainLater);
    SecureStore::setAskNow(askNow);
    if (saidClosed.exchange(true)) return SecureStoreKeyring::Outcome::Closed;
    saidNoKeyring = true;
    qWarning().noquote() << QStringLiteral("The keyring gave no key this run (%1): the secure store %2 is sealed and stays closed "
                                           "this run; nothing in it is overwritten, and it opens once the keyring "
                                           "gives its key")
                                .arg(why, SecureStore::filePath());
    std::function<void(const QString&, const QString&)> notice;
    {
        QMutexLocker l(&retry().mutex);
        notice = retry().notice;
    }
    if (notice) notice(kClosedTitle, closedBy == SecureStore::ClosedBy::NoKeyring ? kNoKeyringNotice : kClosedNotice);
    return SecureStoreKeyring::Outcome::Closed;
}

// Nobody asks once the store is open.
void openedAgain()
{
    SecureStore::setWhenLocked({});
    SecureStore::setAskNow({});
    qInfo().noquote() << QStringLiteral("The keyring gave the key of the secure store %1: it is open again")
                             .arg(SecureStore::filePath());
}

// The ask has ended: whoever waits for it learns whether the store is open now.
void endAsk(quint64 ask)
{
    QList<SecureStore::Answered> waiting;
    {
        QMutexLocker l(&retry().mutex);
        if (ask != retry().ask || !retry().asking) return;
        retry().asking = false;
        waiting.swap(retry().waiting);
    }
    const bool open = !SecureStore::isLocked();
    for (const SecureStore::Answered& answered : waiting)
        if (answered) answered(open);
}

// How long a waiting trader waits for the keyring at most (an unlock prompt left open, a
// service that does not answer); its answer, should it come later, still opens the store.
constexpr int kAskWaitMs = 30000;

// One read of the store's key. The keyring library keeps one queue of jobs for the process,
// so the ask starts on the GUI thread, where every job of this process runs; nothing waits
// for it there. Only a key that opens the store decides anything: any other answer leaves
// it closed for the next ask or the next start, which alone may set it aside.
void startAsk(quint64 ask)
{
    MainQueue::post([ask] {
        const SecureStore::FileState file = SecureStore::inspect();
        if (file.form != SecureStore::Form::Sealed || SecureStore::isSealed()) {
            endAsk(ask);
            return;
        }
        auto* job = new QKeychain::ReadPasswordJob(SecureStoreKeyring::service());
        job->setKey(account(file.storeId));
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        QObject::connect(job, &QKeychain::Job::finished, [storeId = file.storeId, ask](QKeychain::Job* done) {
            auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done);
            if (done->error() == QKeychain::NoError && read && !SecureStore::isSealed()
                && SecureStore::openWith(storeId, read->binaryData()))
                openedAgain();
            if (done->error() == QKeychain::NoError) {
                endAsk(ask);
                return;
            }
            // A keyring started or stopped since the last ask: the trader is told what
            // stands now. The bus is asked off the GUI thread; the answer ends the ask there.
            DispatchQueue::global().async([ask] {
                SecureStore::setClosedBy(closedByFor(keyringServiceExists()));
                MainQueue::post([ask] { endAsk(ask); });
            });
        });
        QTimer::singleShot(kAskWaitMs, QCoreApplication::instance(), [ask] { endAsk(ask); });
        job->start();
    });
}

// A read or write found the store closed: ask the keyring again, unless an ask is under
// way or the last was under a minute ago (a locked desktop keyring may put up an unlock
// prompt for each).
void askAgainLater()
{
    quint64 ask = 0;
    {
        QMutexLocker l(&retry().mutex);
        Retry& r = retry();
        const qint64 now = Clock::current()->steadyMs();
        if (r.asking || now - r.lastAskMs < SecureStoreKeyring::kRetryPauseMs) return;
        r.asking = true;
        r.lastAskMs = now;
        ask = ++r.ask;
    }
    startAsk(ask);
}

// A trader waits for something the store keeps: ask at once (or join the ask under way).
void askNow(SecureStore::Answered answered)
{
    quint64 ask = 0;
    {
        QMutexLocker l(&retry().mutex);
        Retry& r = retry();
        r.waiting.append(std::move(answered));
        if (r.asking) return;
        r.asking = true;
        r.lastAskMs = Clock::current()->steadyMs();
        ask = ++r.ask;
    }
    startAsk(ask);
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
    if (!key.answered) return closedThisRun(key.error, closedByFor(keyringServiceExists()));
    if (!key.found) {
        switch (secretServiceCollections(timeoutMs)) {
        case Collections::Locked:
            return closedThisRun(QStringLiteral("a collection of the keyring is locked"),
                                 SecureStore::ClosedBy::KeyringWithoutKey);
        case Collections::Unknown:
            return closedThisRun(QStringLiteral("the keyring's collections could not be asked"),
                                 SecureStore::ClosedBy::KeyringWithoutKey);
        case Collections::Unlocked:
        case Collections::NoService:   // another backend answered "not found"
            break;
        }
    }
    if (key.found && SecureStore::openWith(file.storeId, key.data)) {
        if (saidClosed) openedAgain();
        return Outcome::Opened;
    }

    // The key is gone (another machine, an emptied keyring) or no longer fits the file: the
    // file cannot be opened, but its bytes are kept beside it rather than overwritten.
    const QString aside = SecureStore::setAside();
    qWarning().noquote() << QStringLiteral("The keyring holds no key that opens the secure store %1 (%2): the file is "
                                           "kept as %3 and a new store begun; bound traders must be bound again")
                                .arg(SecureStore::filePath(), key.found ? QStringLiteral("the key does not fit") : key.error,
                                     aside.isEmpty() ? QStringLiteral("(could not be moved)") : aside);
    if (aside.isEmpty()) return Outcome::Closed;
    SecureStore::setWhenLocked({});
    SecureStore::setAskNow({});
    seal(false, timeoutMs);
    return Outcome::KeyGone;
}

void SecureStoreKeyring::setNotice(std::function<void(const QString& title, const QString& message)> notice)
{
    QMutexLocker l(&retry().mutex);
    retry().notice = std::move(notice);
}

} // namespace qorv
