/*
 * Keeps string items in one file that is read whole for a lookup and rewritten whole for a change,
 * both under storeMutex. The file's first bytes decide the path: plain bytes go straight to
 * deserialise, sealed ones first through unseal with the key held in opened, and writeItems takes
 * the same way back. A sealed file can be read or changed only after openWith has succeeded for
 * the current path in this process. A get, set or remove that meets it earlier drops the lock and
 * runs the whenLocked hook. The hooks have a mutex of their own, and no function here holds both
 * at once.
 */
#include "platform/SecureStore.h"

#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/Paths.h"
#include "platform/ResetHooks.h"

#include <QBuffer>
#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QMap>
#include <QMutex>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace qorv {

namespace {

// QDataStream writes big-endian by default, so a plain file starts with these four characters in
// this order and cannot be taken for one that starts with kSealedMagic.
constexpr quint32 kPlainMagic = 0x51535331;   // "QSS1": the items as they are
const QByteArray kSealedMagic = QByteArrayLiteral("QSS2");
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;
// 4 + 16 = 20 bytes. A sealed file is head, nonce, body, tag, so the smallest one unseal accepts
// has 20 + 12 + 16 = 48 bytes.
constexpr int kSealedHead = 4 + SecureStore::kStoreIdBytes;   // magic and store ID, authenticated in clear

QMutex storeMutex;

// The master key this process holds, for the file it was opened on (a test or a second
// user folder points Paths elsewhere: that file is not opened by this key).
struct Opened {
    QString path;
    QByteArray storeId;
    QByteArray key;
};
// Guarded by storeMutex. An empty key means that nothing is open.
Opened opened;

// Who asks the keyring again when the store is found locked; guarded apart from the store,
// since it runs after the store's lock is released.
QMutex whenLockedMutex;
std::function<void()> whenLocked;
std::function<void(SecureStore::Answered)> askNow;
SecureStore::ClosedBy closedByNow = SecureStore::ClosedBy::KeyringWithoutKey;

// Goes through the public setters so that each value is reset under its own mutex.
const bool secureStoreReset = ResetHooks::add("secure store", [] {
    SecureStore::close();
    SecureStore::setWhenLocked({});
    SecureStore::setAskNow({});
    SecureStore::setClosedBy(SecureStore::ClosedBy::KeyringWithoutKey);
});

// Runs the hook for a read or write that found the store locked.
void askForKey()
{
    std::function<void()> ask;
    {
        // The hook is copied under the lock and run after it, so it may call setWhenLocked itself
        // without a deadlock.
        QMutexLocker l(&whenLockedMutex);
        ask = whenLocked;
    }
    if (ask) ask();
}

// service -> (account -> value)
using Items = QMap<QString, QMap<QString, QString>>;

// Callers stop at Locked alone. After Damaged they go on like after Ok, with no items.
enum class Read { Ok, Locked, Damaged };

// Call it with storeMutex held and use the result only while it is held: the pointer is to opened
// itself, which close, openWith and setAside replace.
const Opened* keyFor(const QString& path)
{
    return !opened.key.isEmpty() && opened.path == path ? &opened : nullptr;
}

QByteArray serialise(const Items& items)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    // Fixed on both sides, so that a build with a newer Qt still reads and writes the same layout.
    out.setVersion(QDataStream::Qt_6_4);
    out << kPlainMagic << items;
    // Empty can only mean failure: even a store without items gives 8 bytes, the magic and a count
    // of zero.
    return out.status() == QDataStream::Ok ? bytes : QByteArray();
}

bool deserialise(const QByteArray& bytes, Items* items)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    // Read into a local first, so that *items stays as it was on failure. openWith relies on this
    // when it ignores the result for a damaged file.
    Items read;
    in >> magic >> read;
    if (in.status() != QDataStream::Ok || magic != kPlainMagic) return false;
    *items = read;
    return true;
}

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// AES-256-GCM: the head (magic and store ID) is authenticated, the items enciphered.
QByteArray seal(const QByteArray& storeId, const QByteArray& key, const QByteArray& plain)
{
    QByteArray nonce(kNonceBytes, Qt::Uninitialized);
    // A new nonce for every write: GCM loses both its secrecy and its authentication when a nonce
    // is used twice under one key.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(nonce.data()), kNonceBytes) != 1) return {};
    const QByteArray head = kSealedMagic + storeId;
    CipherContext ctx(EVP_CIPHER_CTX_new());
    QByteArray body(plain.size(), Qt::Uninitialized);
    QByteArray tag(kTagBytes, Qt::Uninitialized);
    int n = 0;
    int tail = 0;
    // The order matters: cipher, then nonce length, then key and nonce, then the head, then the
    // items. An update with a null output only authenticates its input, which is how the head
    // stays readable yet cannot be altered unnoticed. GCM adds no padding, so the body is as long
    // as the plain bytes, and the tag exists only after the final call.
    const bool ok = ctx
        && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1
        && EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                              reinterpret_cast<const unsigned char*>(nonce.constData())) == 1
        && EVP_EncryptUpdate(ctx.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(head.constData()),
                             int(head.size())) == 1
        && EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(body.data()), &n,
                             reinterpret_cast<const unsigned char*>(plain.constData()), int(plain.size())) == 1
        && EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(body.data()) + n, &tail) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()) == 1;
    if (!ok) return {};
    return head + nonce + body + tag;
}

// Empty and false when the bytes were not sealed under this key or were altered.
bool unseal(const QByteArray& sealed, const QByteArray& key, QByteArray* plain)
{
    // Without this check the lengths below could go negative. For 148 bytes the body is 148 - 20 -
    // 12 - 16 = 100.
    if (sealed.size() < kSealedHead + kNonceBytes + kTagBytes) return false;
    const QByteArray head = sealed.left(kSealedHead);
    const QByteArray nonce = sealed.mid(kSealedHead, kNonceBytes);
    const QByteArray body = sealed.mid(kSealedHead + kNonceBytes, sealed.size() - kSealedHead - kNonceBytes - kTagBytes);
    // Not const, since the control call that sets the tag takes a non-const pointer.
    QByteArray tag = sealed.right(kTagBytes);
    CipherContext ctx(EVP_CIPHER_CTX_new());
    QByteArray out(body.size(), Qt::Uninitialized);
    int n = 0;
    int tail = 0;
    // The mirror of seal. The expected tag has to be set before the final call, which compares it.
    // Until that call succeeds the bytes in out are unproven, so *plain is assigned only
    // afterwards.
    const bool ok = ctx
        && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1
        && EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                              reinterpret_cast<const unsigned char*>(nonce.constData())) == 1
        && EVP_DecryptUpdate(ctx.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(head.constData()),
                             int(head.size())) == 1
        && EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &n,
                             reinterpret_cast<const unsigned char*>(body.constData()), int(body.size())) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) == 1
        && EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + n, &tail) == 1;
    if (!ok) return false;
    *plain = out;
    return true;
}

bool isSealedBytes(const QByteArray& bytes)
{
    // Something that starts with the magic but is shorter than the head does not count as sealed;
    // deserialise then rejects it, and it is reported as damaged.
    return bytes.size() >= kSealedHead && bytes.startsWith(kSealedMagic);
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // A missing file, one that cannot be opened and one of zero length all give empty bytes, and
    // readItems takes each as a store without items.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// A missing or unreadable plain file reads as empty (it may be written afresh); a sealed
// file without its key is locked and must not be overwritten.
Read readItems(const QString& path, Items* items)
{
    items->clear();
    const QByteArray bytes = readBytes(path);
    if (bytes.isEmpty()) return Read::Ok;
    if (!isSealedBytes(bytes)) return deserialise(bytes, items) ? Read::Ok : Read::Damaged;
    const Opened* key = keyFor(path);
    if (!key) return Read::Locked;
    QByteArray plain;
    // The store ID begins right after the 4 bytes of the magic. A file sealed for another store is
    // turned away here before anything is deciphered.
    if (bytes.mid(4, SecureStore::kStoreIdBytes) != key->storeId || !unseal(bytes, key->key, &plain)
        || !deserialise(plain, items)) {
        qWarning().noquote() << QStringLiteral("Secure store %1 does not open under its key; it reads as empty").arg(path);
        items->clear();
        return Read::Damaged;
    }
    return Read::Ok;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // A write may take fewer bytes than asked: if 60 of 100 are taken, the next round offers
        // the remaining 40. An interrupted call is simply repeated.
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// Written to a fresh 0600 file beside the target and renamed over it: a reader sees the
// old items or the new ones, and the secrets never sit in a file others may read.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temp = target + ".tmp";
    ::unlink(temp.constData());
    // O_EXCL insists on creating the file, so a .tmp left by an interrupted run has to be unlinked
    // first or the open would fail. Callers hold storeMutex, which keeps two threads off the same
    // .tmp name.
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    // The umask can take bits away from the mode given to open; fchmod sets it exactly. The fsync
    // comes before the rename so that the target name is not given to contents that have yet to
    // reach the disk.
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close stands first in the expression so that it runs even after an earlier failure.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = std::rename(temp.constData(), target.constData()) == 0;
    if (!ok) ::unlink(temp.constData());
    return ok;
}

// Sealed when this process holds the file's key, plain otherwise.
bool writeItems(const QString& path, const Items& items, const Opened* key)
{
    const QByteArray plain = serialise(items);
    if (plain.isEmpty()) return false;
    if (!key) return writeBytes(path, plain);
    const QByteArray sealed = seal(key->storeId, key->key, plain);
    return !sealed.isEmpty() && writeBytes(path, sealed);
}

// Called with the store's lock released.
bool refuseLocked(const QString& path)
{
    qWarning().noquote() << QStringLiteral("Secure store %1 is sealed under a key this run does not hold; "
                                           "the change is not written")
                                .arg(path);
    // The hook may open the store, which takes storeMutex; that mutex is not recursive, hence the
    // lock released beforehand.
    askForKey();
    return false;
}

QByteArray randomBytes(int n)
{
    QByteArray bytes(n, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), n) != 1) return {};
    return bytes;
}

} // namespace

QString SecureStore::filePath()
{
    return Paths::appData() + QStringLiteral("/secure-store.dat");
}

QString SecureStore::get(const QString& service, const QString& account)
{
    QMutexLocker l(&storeMutex);
    Items items;
    if (readItems(filePath(), &items) == Read::Locked) {
        l.unlock();
        askForKey();
        return QString();
    }
    const auto s = items.constFind(service);
    if (s == items.constEnd()) return QString();
    const auto a = s->constFind(account);
    if (a == s->constEnd()) return QString();
    // A null result is kept for "no such item", so a stored value that is null comes back as an
    // empty string.
    return a->isNull() ? QStringLiteral("") : *a;
}

bool SecureStore::set(const QString& service, const QString& account, const QString& value)
{
    // Handed over before the lock is taken, since remove locks storeMutex itself.
    if (value.isNull()) return remove(service, account);
    QMutexLocker l(&storeMutex);
    const QString path = filePath();
    Items items;
    if (readItems(path, &items) == Read::Locked) {
        l.unlock();
        return refuseLocked(path);
    }
    items[service][account] = value;
    return writeItems(path, items, keyFor(path));
}

bool SecureStore::remove(const QString& service, const QString& account)
{
    QMutexLocker l(&storeMutex);
    const QString path = filePath();
    Items items;
    if (readItems(path, &items) == Read::Locked) {
        l.unlock();
        return refuseLocked(path);
    }
    auto s = items.find(service);
    // Nothing to remove counts as success, and the file is not written.
    if (s == items.end() || !s->contains(account)) return true;
    s->remove(account);
    // A service without accounts is dropped, so empty entries do not pile up in the file.
    if (s->isEmpty()) items.erase(s);
    return writeItems(path, items, keyFor(path));
}

SecureStore::FileState SecureStore::inspect()
{
    QMutexLocker l(&storeMutex);
    const QString path = filePath();
    if (!QFile::exists(path)) return {};
    const QByteArray bytes = readBytes(path);
    // A sealed file is judged by its head, without a key; a plain one is parsed in full to tell it
    // from a damaged one.
    if (isSealedBytes(bytes)) return {Form::Sealed, bytes.mid(4, kStoreIdBytes)};
    Items items;
    if (bytes.isEmpty() || deserialise(bytes, &items)) return {Form::Plain, {}};
    return {Form::Damaged, {}};
}

QByteArray SecureStore::newStoreId()
{
    return randomBytes(kStoreIdBytes);
}

QByteArray SecureStore::newMasterKey()
{
    return randomBytes(kMasterKeyBytes);
}

bool SecureStore::openWith(const QByteArray& storeId, const QByteArray& masterKey)
{
    // OpenSSL gets the key as a bare pointer and reads 32 bytes from it, so a shorter one would be
    // read past its end. An ID of another length would shift each offset behind the head.
    if (storeId.size() != kStoreIdBytes || masterKey.size() != kMasterKeyBytes) return false;
    {
        QMutexLocker l(&storeMutex);
        const QString path = filePath();
        // A candidate apart from opened lets writeItems seal under the new key before it is
        // adopted.
        const Opened candidate{path, storeId, masterKey};
        const QByteArray bytes = readBytes(path);
        if (isSealedBytes(bytes)) {
            QByteArray plain;
            Items items;
            if (bytes.mid(4, kStoreIdBytes) != storeId || !unseal(bytes, masterKey, &plain) || !deserialise(plain, &items))
                return false;
        } else {
            // Today's items (none when the file is missing or damaged) move under the key
            // now: from this write on the file holds no secret in the clear.
            Items items;
            if (!bytes.isEmpty()) deserialise(bytes, &items);
            if (!writeItems(path, items, &candidate)) return false;
        }
        // Reached only when the file is known to open under the key or has just been sealed with
        // it. After a false return the key held before is still in place.
        opened = candidate;
    }
    // Observers run outside the store's lock: they may read the store at once.
    NotificationCenter::defaultCenter().post(QString::fromLatin1(kOpenedNotification));
    return true;
}

bool SecureStore::isSealed()
{
    QMutexLocker l(&storeMutex);
    // Looks at the key held for the path, not at the file.
    return keyFor(filePath()) != nullptr;
}

void SecureStore::close()
{
    // An operation under way on another thread finishes with the key it began with.
    QMutexLocker l(&storeMutex);
    opened = Opened{};
}

void SecureStore::setWhenLocked(std::function<void()> ask)
{
    QMutexLocker l(&whenLockedMutex);
    whenLocked = std::move(ask);
}

bool SecureStore::isLocked()
{
    QMutexLocker l(&storeMutex);
    const QString path = filePath();
    // An absent or plain file is never locked, whether a key is held or not.
    return isSealedBytes(readBytes(path)) && !keyFor(path);
}

void SecureStore::askForKeyNow(Answered answered)
{
    std::function<void(Answered)> ask;
    {
        QMutexLocker l(&whenLockedMutex);
        ask = askNow;
    }
    if (ask) {
        ask(std::move(answered));
        return;
    }
    // Posted rather than called, so that the caller has returned or moved on before the answer
    // comes on the GUI thread. The state is read when the task runs, and a missing or plain file
    // answers true.
    MainQueue::post([answered = std::move(answered)] {
        if (answered) answered(!isLocked());
    });
}

void SecureStore::setAskNow(std::function<void(Answered)> ask)
{
    QMutexLocker l(&whenLockedMutex);
    askNow = std::move(ask);
}

SecureStore::ClosedBy SecureStore::closedBy()
{
    QMutexLocker l(&whenLockedMutex);
    // Gives back what setClosedBy last stored; nothing here works it out from the file.
    return closedByNow;
}

void SecureStore::setClosedBy(ClosedBy why)
{
    QMutexLocker l(&whenLockedMutex);
    closedByNow = why;
}

QString SecureStore::setAside()
{
    QMutexLocker l(&storeMutex);
    const QString path = filePath();
    if (!QFile::exists(path)) return {};
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss"));
    QString aside = path + QStringLiteral(".unopened-") + stamp;
    // rename would replace an existing file, so a free name is looked for: a second file set aside
    // within the same second gets the ending -2, a third -3.
    for (int n = 2; QFile::exists(aside); ++n) aside = path + QStringLiteral(".unopened-%1-%2").arg(stamp).arg(n);
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0) return {};
    // The key belonged to the file that has moved away. Without this a new store at the path would
    // be sealed under it; now writes are plain until openWith is called again.
    if (keyFor(path)) opened = Opened{};
    return aside;
}

} // namespace qorv
