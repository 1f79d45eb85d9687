/*
 * Turns text and bytes into digests, DES and AES-128 ciphers and Base64, and back. The public
 * classes handle encodings, nil input and size limits, then hand bytes to the crypto functions,
 * where runCipher and runDigest make the EVP calls. Decryption runs the other way: strict Base64
 * first, then the cipher, then a check that the result is valid text. The shared state is the pair
 * of loaded providers and the fetched cipher handles, both set up once on first use; the providers
 * must be loaded before a cipher is fetched. Key and vector defaults are looked up through
 * Settings.
 */
#include "HttpTrade/Crypto.h"

#include "platform/Settings.h"
#include "platform/TextCodec.h"

#include <QStringDecoder>

#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <cstdio>
#include <memory>
#include <mutex>

namespace qorv {

namespace crypto {

namespace {

// The largest cipher a DES operation of the toolbox produces or takes; a bigger text is
// refused rather than silently cut.
constexpr qsizetype kDesLimit = 1024;

// PKCS#7 always adds 1 to 8 bytes, so a plain text fits while its padded form does:
// every text of up to 1023 bytes, none of 1024 or more.
bool desPaddedFits(qsizetype plainBytes)
{
    // Integer division counts the whole blocks, and the extra one holds the padding: 1023 bytes
    // give (127 + 1) * 8 = 1024 and fit, 1024 bytes give (128 + 1) * 8 = 1032 and do not.
    return (plainBytes / 8 + 1) * 8 <= kDesLimit;
}

// Handles shared by all calls. A member stays null when its fetch failed, and runCipher turns that
// into an empty optional.
struct Ciphers {
    EVP_CIPHER* desEcb = nullptr;
    EVP_CIPHER* desCbc = nullptr;
    EVP_CIPHER* aes128Cbc = nullptr;
};

const Ciphers& ciphers()
{
    // The static initialiser runs once even when several threads arrive together. Its outcome is
    // final: a cipher that could not be fetched here stays unavailable until the process ends.
    static const Ciphers c = [] {
        // Must come before the fetches, because DES is found only once the legacy provider is
        // loaded. The result is not needed: AES can still be fetched when DES cannot.
        ensureProviders();
        Ciphers out;
        out.desEcb = EVP_CIPHER_fetch(nullptr, "DES-ECB", nullptr);
        out.desCbc = EVP_CIPHER_fetch(nullptr, "DES-CBC", nullptr);
        out.aes128Cbc = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
        return out;   // kept for the whole run
    }();
    return c;
}

// Gives exactly n bytes, cutting or zero-filling at the end. With n = 8, a 3-byte key gets five
// zero bytes and a 10-byte key loses its last two, so keys that share their first 8 bytes are the
// same key.
QByteArray fit(const QByteArray& bytes, qsizetype n)
{
    QByteArray out = bytes.left(n);
    if (out.size() < n) out.append(QByteArray(n - out.size(), '\0'));
    return out;
}

// One path for both directions and all three ciphers. The key must already have the full length of
// the cipher, and so must the vector unless it is empty, since OpenSSL gets bare pointers and
// reads as many bytes as the cipher needs; the callers ensure this with fit.
std::optional<QByteArray> runCipher(const EVP_CIPHER* cipher, bool encrypt, const QByteArray& key, const QByteArray& iv,
                                    const QByteArray& data)
{
    if (!cipher) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    // An empty vector means the mode takes none, as with ECB.
    const auto* v = iv.isEmpty() ? nullptr : reinterpret_cast<const unsigned char*>(iv.constData());
    if (EVP_CipherInit_ex2(ctx.get(), cipher, k, v, encrypt ? 1 : 0, nullptr) != 1) return std::nullopt;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    const int block = EVP_CIPHER_get_block_size(cipher);
    // Padding adds at most one block, so this size covers both directions. Enciphering 8 bytes
    // with DES writes 8 in the update and 8 more of padding in the final step, 16 in all.
    QByteArray out(data.size() + block, Qt::Uninitialized);
    int n1 = 0;
    int n2 = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(data.constData()),
                         static_cast<int>(data.size())) != 1) {
        return std::nullopt;
    }
    // The final step writes after what the update produced. When deciphering, it also checks and
    // strips the padding, so a wrong key or a length that is not a whole number of blocks usually
    // fails here. A wrong key can still yield padding that looks valid, which is why the text
    // callers check the decoded characters as well.
    if (EVP_CipherFinal_ex(ctx.get(), o + n1, &n2) != 1) return std::nullopt;
    // Drops the unused tail, which was never initialised.
    out.resize(n1 + n2);
    return out;
}

// Fetches the algorithm by name for each call and frees it on return. An empty array means
// failure, since a digest of empty data still has its full length.
QByteArray runDigest(const char* name, const QByteArray& data)
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)> md_(EVP_MD_fetch(nullptr, name, nullptr), EVP_MD_free);
    if (!md_ || EVP_Digest(data.constData(), static_cast<size_t>(data.size()), md, &len, md_.get(), nullptr) != 1) {
        return QByteArray();
    }
    return QByteArray(reinterpret_cast<const char*>(md), static_cast<qsizetype>(len));
}

} // namespace

bool ensureProviders()
{
    static std::once_flag once;
    static bool ok = false;
    // Threads that arrive during the load wait here until it is done, so the flag is written
    // before anyone reads it.
    std::call_once(once, [] {
        // Loading any provider by hand switches off the implicit default one, so both
        // are loaded: "legacy" holds DES, "default" everything else. They stay loaded for
        // the whole run.
        OSSL_PROVIDER* legacy = OSSL_PROVIDER_load(nullptr, "legacy");
        OSSL_PROVIDER* def = OSSL_PROVIDER_load(nullptr, "default");
        // False when either provider is missing, so false does not mean that digests and AES are
        // unavailable too.
        ok = legacy && def;
        if (!legacy) std::fprintf(stderr, "crypto: the OpenSSL legacy provider is not available; DES is off\n");
    });
    return ok;
}

std::optional<QByteArray> desEcb(bool encrypt, const QByteArray& keyBytes, const QByteArray& data)
{
    // ECB has no vector, so the empty array becomes a null pointer in runCipher.
    return runCipher(ciphers().desEcb, encrypt, fit(keyBytes, 8), QByteArray(), data);
}

std::optional<QByteArray> desCbc(bool encrypt, const QByteArray& keyBytes, const QByteArray& ivBytes, const QByteArray& data)
{
    return runCipher(ciphers().desCbc, encrypt, fit(keyBytes, 8), fit(ivBytes, 8), data);
}

std::optional<QByteArray> aes128Cbc(bool encrypt, const QByteArray& keyBytes, const QByteArray& ivBytes, const QByteArray& data)
{
    return runCipher(ciphers().aes128Cbc, encrypt, fit(keyBytes, 16), fit(ivBytes, 16), data);
}

// The three digests load the providers first, so that the fetch by name does not depend on whether
// a cipher was used earlier.
QByteArray md5(const QByteArray& data) { ensureProviders(); return runDigest("MD5", data); }
QByteArray sha1(const QByteArray& data) { ensureProviders(); return runDigest("SHA1", data); }
QByteArray sha256(const QByteArray& data) { ensureProviders(); return runDigest("SHA256", data); }

QByteArray pbkdf2HmacSha256(const QString& password, const QByteArray& salt, int iterations, int length)
{
    // Checked before the buffer is made, because a negative length is no valid size.
    if (iterations <= 0 || length <= 0) return QByteArray();
    ensureProviders();
    const QByteArray pass = password.toUtf8();
    QByteArray out(length, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(pass.constData(), static_cast<int>(pass.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), length, reinterpret_cast<unsigned char*>(out.data())) != 1) {
        return QByteArray();
    }
    return out;
}

QByteArray randomBytes(int count)
{
    if (count <= 0) return QByteArray();
    QByteArray out(count, Qt::Uninitialized);
    // The buffer starts uninitialised, so it must not be returned when the generator fails.
    // Callers have to check the size: an empty array is the only sign of failure.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), count) != 1) return QByteArray();
    return out;
}

std::optional<QByteArray> fromBase64(const QByteArray& text)
{
    // Without the abort flag Qt skips characters outside the alphabet and decodes the rest. Empty
    // input is valid and gives empty bytes, not nullopt.
    auto r = QByteArray::fromBase64Encoding(text, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!r) return std::nullopt;
    return r.decoded;
}

QString messageTableKey()
{
    return Settings::string(QString::fromLatin1(SettingKeys::kMessageTableKey), QString::fromLatin1(CryptoDefaults::kMessageTableKey));
}

QString passwordChangeKey()
{
    return Settings::string(QString::fromLatin1(SettingKeys::kPasswordChangeKey),
                            QString::fromLatin1(CryptoDefaults::kPasswordChangeKey));
}

// The setting holds hexadecimal text, two digits a byte: "0102" becomes the bytes 1 and 2 followed
// by six zeros. fromHex skips characters that are not hexadecimal digits, so a mistyped setting
// gives a different key, not an error.
QByteArray fixedDesKey()
{
    const QString hex = Settings::string(QString::fromLatin1(SettingKeys::kFixedDesKey), QString::fromLatin1(CryptoDefaults::kFixedDesKeyHex));
    return fit(QByteArray::fromHex(hex.toLatin1()), 8);
}

QString aesVector()
{
    return Settings::string(QString::fromLatin1(SettingKeys::kAesVector), QString::fromLatin1(CryptoDefaults::kAesVector));
}

} // namespace crypto

namespace {

QString hex(const QByteArray& bytes, bool upper)
{
    const QString h = QString::fromLatin1(bytes.toHex());
    return upper ? h.toUpper() : h;
}

// Keeps nil and empty apart: nil means that an earlier step failed or the bytes are not UTF-8,
// while "" is a real, empty plain text.
QString utf8OrNil(const std::optional<QByteArray>& bytes)
{
    if (!bytes) return QString();
    // Stateless makes a character cut off at the end count as an error instead of being held back
    // for a next call.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(*bytes);
    if (decoder.hasError()) return QString();
    // Decoding no bytes may give a null string, which callers would take for a failure.
    if (text.isNull()) text = QStringLiteral("");
    return text;
}

// Nil covers three cases the caller cannot tell apart: nil input, a text too long, and a cipher
// that is unavailable. An empty text is valid and enciphers to one block of padding.
QString desEncrypt(const QString& plainText, const QByteArray& key)
{
    if (plainText.isNull()) return QString();
    const QByteArray plain = plainText.toUtf8();
    if (!crypto::desPaddedFits(plain.size())) return QString();
    const auto cipher = crypto::desEcb(true, key, plain);
    if (!cipher) return QString();
    return QString::fromLatin1(cipher->toBase64());
}

QString desDecrypt(const QString& cipherText, const QByteArray& key)
{
    if (cipherText.isNull()) return QString();
    const auto cipher = crypto::fromBase64(cipherText.toLatin1());
    // The limit applies to the decoded bytes, not to the longer Base64 text. An empty cipher
    // passes this test but fails in runCipher, as padded data has at least one block.
    if (!cipher || cipher->size() > crypto::kDesLimit) return QString();
    return utf8OrNil(crypto::desEcb(false, key, *cipher));
}

QByteArray desKey(const QString& key, bool useMd5)
{
    // The key is cut to 8 bytes later, in desEcb. The MD5 form is exactly 8 ASCII digits, so the
    // whole of a long key counts; without it only the first 8 UTF-8 bytes do.
    return (useMd5 ? DES::md5(key) : key).toUtf8();
}

} // namespace

// ---- DES -------------------------------------------------------------------------------

QString DES::md5(const QString& text)
{
    return hex(crypto::md5(text.toUtf8()), false).left(8);
}

QString DES::encryptUseDES(const QString& plainText, const QString& key, bool useMd5)
{
    return desEncrypt(plainText, desKey(key, useMd5));
}

QString DES::decryptUseDES(const QString& cipherText, const QString& key, bool useMd5)
{
    return desDecrypt(cipherText, desKey(key, useMd5));
}

QString DES::encryptUseDESCbc(const QString& plainText, const QString& key)
{
    if (plainText.isNull()) return QString();
    const QByteArray plain = encodeGB18030(plainText);
    if (!crypto::desPaddedFits(plain.size())) return QString();
    // The cut is by bytes, so a multi-byte character at the limit may be split. decryptUseDESCbc
    // must derive key and vector in the same way.
    const QByteArray keyBytes = encodeGB18030(key).left(8);
    const auto cipher = crypto::desCbc(true, keyBytes, keyBytes, plain);
    if (!cipher) return QString();
    return QString::fromLatin1(cipher->toBase64());
}

QString DES::decryptUseDESCbc(const QString& cipherText, const QString& key)
{
    if (cipherText.isNull()) return QString();
    // Strict Base64: a text with line breaks or other characters is no cipher.
    const auto cipher = crypto::fromBase64(cipherText.toLatin1());
    if (!cipher || cipher->isEmpty() || cipher->size() > crypto::kDesLimit) return QString();
    const QByteArray keyBytes = encodeGB18030(key).left(8);
    const auto plain = crypto::desCbc(false, keyBytes, keyBytes, *cipher);
    if (!plain) return QString();
    // Bytes that are not GB18030 text are no value either (decodeGB18030 answers nil).
    return decodeGB18030(*plain);
}

QString DES::frameworkencryptUseDES(const QString& plainText, const QString&)
{
    const QString out = desEncrypt(plainText, crypto::fixedDesKey());
    // Logs the outcome only, never the text or the key. A nil plain text is reported as failed
    // too.
    std::fprintf(stderr, "DES: framework encipherment %s\n", out.isNull() ? "failed" : "succeeded");
    return out;
}

QString DES::dframeWorkecryptUseDES(const QString& cipherText, const QString&)
{
    return desDecrypt(cipherText, crypto::fixedDesKey());
}

// ---- MD5Tool ---------------------------------------------------------------------------

QString MD5Tool::MD5ForLower32Bate(const QString& text)
{
    // Unlike the upper-case variant, this one answers nil for "" as well, and MD5ForLower16Bate
    // inherits that.
    if (text.isEmpty()) return QString();
    return hex(crypto::md5(text.toUtf8()), false);
}

QString MD5Tool::MD5ForUpper32Bate(const QString& text)
{
    if (text.isNull()) return QString();
    return hex(crypto::md5(text.toUtf8()), true);
}

QString MD5Tool::MD5ForLower16Bate(const QString& text)
{
    const QString full = MD5ForLower32Bate(text);
    return full.isNull() ? QString() : full.mid(8, 16);
}

QString MD5Tool::MD5ForUpper16Bate(const QString& text)
{
    const QString full = MD5ForUpper32Bate(text);
    // The middle 16 of the 32 digits: for "", whose MD5 is D41D8CD98F00B204E9800998ECF8427E, the
    // answer is 8F00B204E9800998.
    return full.isNull() ? QString() : full.mid(8, 16);
}

QString MD5Tool::MD5ForLower32BateData(const std::optional<QByteArray>& bytes)
{
    if (!bytes) return QString();
    return hex(crypto::md5(*bytes), true);
}

// ---- SHAHash ---------------------------------------------------------------------------

QString SHAHash::SHA1Data(const QByteArray& bytes)
{
    return hex(crypto::sha1(bytes), true);
}

QString SHAHash::SHA1to16String(const QString& text)
{
    if (text.isEmpty()) return QString();
    return hex(crypto::sha1(text.toUtf8()), false);
}

QString SHAHash::SHA256(const QString& text)
{
    if (text.isNull()) return QString();
    // Base64 here, not hexadecimal as in the SHA-1 methods: 32 bytes make 44 characters.
    return QString::fromLatin1(crypto::sha256(text.toUtf8()).toBase64());
}

QByteArray SHAHash::SHA256Lean16(const QString& text)
{
    // Yields 16 raw bytes, the length of an AES-128 key. A nil text is not refused but digested
    // like "".
    return crypto::sha256(text.toUtf8()).mid(8, 16);
}

QString SHAHash::convertDataBigCodeToHexStr(const QByteArray& bytes)
{
    // Empty bytes give a non-null "", so callers do not mistake them for nil.
    return bytes.isEmpty() ? QStringLiteral("") : hex(bytes, true);
}

QString SHAHash::convertDataToHexStr(const QByteArray& bytes)
{
    return bytes.isEmpty() ? QStringLiteral("") : hex(bytes, false);
}

QString SHAHash::SHA1(const QString& text)
{
    // The raw digest is rarely valid text; its hexadecimal form is what a caller can use.
    if (text.isNull()) return QString();
    return hex(crypto::sha1(text.toUtf8()), false);
}

// ---- SecurityUtil ----------------------------------------------------------------------

QString SecurityUtil::encodeBase64String(const QString& text)
{
    if (text.isNull()) return QString();
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString SecurityUtil::decodeBase64String(const QString& base64)
{
    if (base64.isNull()) return QString();
    return utf8OrNil(crypto::fromBase64(base64.toLatin1()));
}

QString SecurityUtil::encodeBase64Data(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QString SecurityUtil::decodeBase64Data(const QByteArray& base64)
{
    return utf8OrNil(crypto::fromBase64(base64));
}

QString SecurityUtil::encryptAESData(const QString& plainText, const QString& key)
{
    return encryptAESData(plainText, key, crypto::aesVector());
}

QString SecurityUtil::encryptAESData(const QString& plainText, const QString& key, const QString& iv)
{
    if (plainText.isNull()) return QString();
    // AES has no size limit like the DES one. A text of 16 bytes gains a full block of padding: 32
    // cipher bytes, 44 Base64 characters.
    const auto cipher = AESData::AES128EncryptWithKey(plainText.toUtf8(), key, iv);
    return cipher ? QString::fromLatin1(cipher->toBase64()) : QString();
}

QString SecurityUtil::decryptAESData(const QString& base64, const QString& key)
{
    if (base64.isNull()) return QString();
    const auto cipher = crypto::fromBase64(base64.toLatin1());
    if (!cipher) return QString();
    // Uses the vector from the settings, so it reads only what was enciphered under that vector; a
    // text made with another vector through the three-argument encryptAESData does not come back
    // intact.
    return utf8OrNil(AESData::AES128DecryptWithKey(*cipher, key, crypto::aesVector()));
}

std::optional<QByteArray> SecurityUtil::AES128EncryptData(const QByteArray& bytes, const QString& key)
{
    return AESData::AES128EncryptWithKey(bytes, key, crypto::aesVector());
}

std::optional<QByteArray> SecurityUtil::AES128DecryptData(const QByteArray& bytes, const QString& key)
{
    return AESData::AES128DecryptWithKey(bytes, key, crypto::aesVector());
}

std::optional<QByteArray> SecurityUtil::AES128GetDataDecryptData(const QString& plainText, const QString& key)
{
    if (plainText.isNull()) return std::nullopt;
    const auto cipher = AES128EncryptData(plainText.toUtf8(), key);
    if (!cipher) return std::nullopt;
    return cipher->toBase64();
}

// The inverse of AES128GetDataDecryptData under the same key and vector setting.
QString SecurityUtil::AES128GetStringDecryptData(const std::optional<QByteArray>& base64, const QString& key)
{
    if (!base64) return QString();
    const auto cipher = crypto::fromBase64(*base64);
    if (!cipher) return QString();
    return utf8OrNil(AES128DecryptData(*cipher, key));
}

// ---- AES on byte blocks ----------------------------------------------------------------

std::optional<QByteArray> AESData::AES128EncryptWithKey(const QByteArray& data, const QString& key, const QString& iv)
{
    return crypto::aes128Cbc(true, key.toUtf8(), iv.toUtf8(), data);
}

std::optional<QByteArray> AESData::AES128DecryptWithKey(const QByteArray& data, const QString& key, const QString& iv)
{
    return crypto::aes128Cbc(false, key.toUtf8(), iv.toUtf8(), data);
}

// Takes the key as raw bytes, so it can hold values that are not valid text; the vector is still
// text and is used in its UTF-8 form.
std::optional<QByteArray> AESData::AES128EncryptWithData(const QByteArray& data, const QByteArray& key, const QString& iv)
{
    return crypto::aes128Cbc(true, key, iv.toUtf8(), data);
}

std::optional<QByteArray> AESData::AES128DecryptWithData(const QByteArray& data, const QByteArray& key, const QString& iv)
{
    return crypto::aes128Cbc(false, key, iv.toUtf8(), data);
}

// ---- Base64 ----------------------------------------------------------------------------

QByteArray Base64::decodeString(const QString& text)
{
    // An empty answer can mean either a failed decode or an empty text; callers that need the
    // difference must use crypto::fromBase64.
    return crypto::fromBase64(text.toLatin1()).value_or(QByteArray());
}

} // namespace qorv
