/*
 * Enciphers bound-trader records with a random AES key and checks the protection password against
 * a PBKDF2 hash; key and hash are independent, and both are read from the secure store when
 * needed. Two in-memory tables spare the slow derivation: one holds the password that last matched
 * a user's hash, the other a hash prepared for a coming set-up. prepareSetUp is optional before
 * setUp, which derives for itself when nothing fitting was prepared. Each table has its own mutex,
 * and the two are never held together.
 */
#include "YR_TradeManager/Utils/TradeManager_BindingCipher.h"

#include "HttpTrade/Crypto.h"
#include "platform/ResetHooks.h"
#include "platform/SecureStore.h"
#include "platform/Settings.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QStringDecoder>
#include <QStringList>

namespace qorv {

namespace {

const QString kKeyService = QStringLiteral("TradeManager_BindingKey");
const QString kCheckService = QStringLiteral("TradeManager_BindingCheck");
const QString kCheckScheme = QStringLiteral("pbkdf2-sha256");
// Marks a record of this form; Base64 (the earlier form) never holds a '$'.
const QString kRecordPrefix = QStringLiteral("v2$");
// AES-128 takes a 16-byte key and a 16-byte vector. recordKey and check compare stored lengths
// with these constants, so a changed key or hash length would turn away what users already have
// stored.
constexpr int kKeyBytes = 16;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
constexpr int kVectorBytes = 16;

// Every access to the secure store and to the two tables goes through here, so a null user name
// and an empty one share one entry.
QString account(const QString& user)
{
    return user.isNull() ? QStringLiteral("") : user;
}

// Checks that passed in this run, by user: the stored check text and the password that
// matched it. A new hash (another set-up) no longer matches its stored text.
struct Passed {
    QMutex mutex;
    QHash<QString, QPair<QString, QString>> byUser;
};
// A local static is built on first use, whatever the order in which other statics are initialised,
// and C++ makes that first use thread-safe.
Passed& passed()
{
    static Passed p;
    return p;
}

// Hashes derived ahead of a set-up, by user: the password they are for and the check text.
struct Prepared {
    QMutex mutex;
    QHash<QString, QPair<QString, QString>> byUser;
};
Prepared& prepared()
{
    static Prepared p;
    return p;
}
// The constant exists for its initialiser, which registers the hook while statics are initialised.
// A reset empties both tables but leaves the secure store as it is.
const bool passedReset = ResetHooks::add("binding cipher", [] {
    TradeManager_BindingCipher::forgetPassedChecks();
    QMutexLocker lock(&prepared().mutex);
    prepared().byUser.clear();
});

void remember(const QString& user, const QString& checkText, const QString& protection)
{
    QMutexLocker lock(&passed().mutex);
    passed().byUser.insert(account(user), {checkText, protection});
}

// Gathers the differences of all bytes instead of stopping at the first, so the time taken does
// not tell where two texts of equal length differ. Unequal lengths answer at once.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

int iterationsSetting()
{
    const int n = Settings::integer(QString::fromLatin1(TradeManagerSettingKeys::kBindingHashIterations),
                                    TradeManagerDefaults::kBindingHashIterations);
    // A setting of zero or less falls back to the default, as check would refuse a hash stored
    // with such a count.
    return n > 0 ? n : TradeManagerDefaults::kBindingHashIterations;
}

QByteArray recordKey(const QString& user)
{
    const QByteArray key = QByteArray::fromBase64(SecureStore::get(kKeyService, account(user)).toLatin1());
    // A stored key of any other length counts as none: isSetUp then answers false, and encipher
    // and decipher answer nil.
    return key.size() == kKeyBytes ? key : QByteArray();
}

// A new salt and the password's hash under it, as the secure store keeps them; nil when
// no random salt could be had.
QString newCheckText(const QString& protection)
{
    const QByteArray salt = crypto::randomBytes(kSaltBytes);
    const int iterations = iterationsSetting();
    const QByteArray hash = crypto::pbkdf2HmacSha256(protection, salt, iterations, kHashBytes);
    if (salt.isEmpty() || hash.isEmpty()) return QString();
    // Four fields joined by '$': scheme, iteration count, salt, hash. Base64 holds no '$', so the
    // split in check gets exactly four parts back.
    return QStringList{kCheckScheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(hash.toBase64())}
        .join(QLatin1Char('$'));
}

// The check text prepared for this user and password, taken (it serves one set-up).
QString takePrepared(const QString& user, const QString& protection)
{
    QMutexLocker lock(&prepared().mutex);
    const auto it = prepared().byUser.find(account(user));
    if (it == prepared().byUser.end()) return QString();
    // Copied first, because the erase makes the iterator invalid. The entry goes even when the
    // password turns out to differ, and setUp then derives a new hash.
    const QPair<QString, QString> entry = *it;
    prepared().byUser.erase(it);
    return sameBytes(entry.first.toUtf8(), protection.toUtf8()) ? entry.second : QString();
}

} // namespace

void TradeManager_BindingCipher::prepareSetUp(const QString& user, const QString& protection)
{
    // Derived before the lock is taken, so other threads wait only for the short insert and not
    // for the whole derivation.
    const QString checkText = newCheckText(protection);
    if (checkText.isNull()) return;
    QMutexLocker lock(&prepared().mutex);
    prepared().byUser.insert(account(user), {protection, checkText});
}

bool TradeManager_BindingCipher::setUp(const QString& user, const QString& protection)
{
    // Each set-up makes a new key, and records enciphered under the former one no longer open.
    const QByteArray key = crypto::randomBytes(kKeyBytes);
    QString checkText = takePrepared(user, protection);
    if (checkText.isNull()) checkText = newCheckText(protection);
    if (key.isEmpty() || checkText.isNull()) return false;
    if (!SecureStore::set(kKeyService, account(user), QString::fromLatin1(key.toBase64())) ||
        !SecureStore::set(kCheckService, account(user), checkText)) {
        // One of the two writes may have succeeded; removing both leaves no key without its hash.
        forget(user);
        return false;
    }
    // The first check after a set-up then finds the password in memory and needs no derivation.
    remember(user, checkText, protection);
    return true;
}

bool TradeManager_BindingCipher::isSetUp(const QString& user)
{
    return !recordKey(user).isEmpty() && !SecureStore::get(kCheckService, account(user)).isEmpty();
}

bool TradeManager_BindingCipher::check(const QString& user, const QString& protection)
{
    if (protection.isEmpty()) return false;
    // Read from the store before the table is asked, so a hash that was removed or replaced is
    // noticed even if a password passed earlier.
    const QString checkText = SecureStore::get(kCheckService, account(user));
    if (checkText.isEmpty()) return false;
    {
        // The block releases the mutex before the slow derivation, and before remember takes the
        // same mutex, which is not recursive.
        QMutexLocker lock(&passed().mutex);
        const auto it = passed().byUser.constFind(account(user));
        // While the check text is unchanged, the table settles wrong passwords too: anything but
        // the password that passed is refused without hashing.
        if (it != passed().byUser.constEnd() && it->first == checkText)
            return sameBytes(it->second.toUtf8(), protection.toUtf8());
    }
    const QStringList parts = checkText.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != kCheckScheme) return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok); // not a reply figure: iteration count
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray hash = QByteArray::fromBase64(parts[3].toLatin1());
    // toInt gives 0 and clears ok for text that is no number or does not fit an int. The hash must
    // have the length that is derived below, or the two could never match.
    if (!ok || iterations <= 0 || salt.isEmpty() || hash.size() != kHashBytes) return false;
    if (!sameBytes(crypto::pbkdf2HmacSha256(protection, salt, iterations, kHashBytes), hash)) return false;
    remember(user, checkText, protection);
    return true;
}

QString TradeManager_BindingCipher::encipher(const QString& user, const QString& plain)
{
    const QByteArray key = recordKey(user);
    const QByteArray vector = crypto::randomBytes(kVectorBytes);
    if (key.isEmpty() || vector.isEmpty() || plain.isNull()) return QString();
    const auto cipher = crypto::aes128Cbc(true, key, vector, plain.toUtf8());
    if (!cipher) return QString();
    // The vector travels in front of the cipher text, where decipher looks for it. With 32 bytes
    // of cipher text, 48 bytes become 64 Base64 characters behind the three of the prefix. A new
    // vector each time makes equal texts look different when stored.
    return kRecordPrefix + QString::fromLatin1((vector + *cipher).toBase64());
}

QString TradeManager_BindingCipher::decipher(const QString& user, const QString& stored)
{
    if (!isCurrentForm(stored)) return QString();
    const QByteArray key = recordKey(user);
    const auto bytes = crypto::fromBase64(stored.mid(kRecordPrefix.size()).toLatin1());
    // Sixteen bytes or fewer would be a vector with no cipher text behind it.
    if (key.isEmpty() || !bytes || bytes->size() <= kVectorBytes) return QString();
    const auto plain = crypto::aes128Cbc(false, key, bytes->left(kVectorBytes), bytes->mid(kVectorBytes));
    if (!plain) return QString();
    // Stateless makes a sequence cut off at the end count as an error instead of being held for a
    // next call. The assignment below runs the decoder, so hasError can be asked only after it.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(*plain);
    if (decoder.hasError()) return QString();
    // Null means failure to the callers, so a record that opens to an empty text must answer an
    // empty string that is not null.
    return text.isNull() ? QStringLiteral("") : text;
}

bool TradeManager_BindingCipher::isCurrentForm(const QString& stored)
{
    return stored.startsWith(kRecordPrefix);
}

bool TradeManager_BindingCipher::isStoreClosed()
{
    return SecureStore::isLocked();
}

// Also the way back for a setUp that failed halfway. Each lock is taken on its own, after the
// store entries are gone.
void TradeManager_BindingCipher::forget(const QString& user)
{
    SecureStore::remove(kKeyService, account(user));
    SecureStore::remove(kCheckService, account(user));
    {
        QMutexLocker lock(&prepared().mutex);
        prepared().byUser.remove(account(user));
    }
    QMutexLocker lock(&passed().mutex);
    passed().byUser.remove(account(user));
}

// Prepared hashes and the secure store are left alone, so a set-up prepared earlier can still use
// its hash.
void TradeManager_BindingCipher::forgetPassedChecks()
{
    QMutexLocker lock(&passed().mutex);
    passed().byUser.clear();
}

} // namespace qorv
