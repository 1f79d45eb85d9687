#pragma once
// Digests and ciphers over OpenSSL 3 libcrypto (EVP). All operations are stateless and
// thread-safe; failures answer nil (a null QString, or an empty optional for bytes) and
// never raise.
#include <QByteArray>
#include <QString>
#include <optional>

namespace qorv {

// The built-in keys. Each is a setting (src/platform/Settings.h keys) with the value below
// as its default, so an operator can change it without a new build.
namespace CryptoDefaults {
inline constexpr const char* kMessageTableKey = "Qv8mT3rk";               // 8 letters and digits
inline constexpr const char* kFixedDesKeyHex = "5a3c91e07b264df8";        // 8 bytes, hexadecimal
inline constexpr const char* kAesVector = "qorv-aes-iv-2024";             // 16 characters
inline constexpr const char* kPasswordChangeKey = "4h2c7d5x";             // 8 characters
// Delivery data of the sale markets (a consignee's ID-card number and phone); the demo
// exchange deciphers with the same value.
inline constexpr const char* kPersonalDataKey = "p7Dn3qRw";               // 8 characters
} // namespace CryptoDefaults

namespace crypto {
// Loads the "legacy" (DES) and "default" providers once; safe from any thread.
bool ensureProviders();

// DES in ECB mode with PKCS#7 padding; key = the first 8 bytes of keyBytes (zero-filled
// when shorter). Empty optional when the cipher refuses (bad padding, wrong length).
std::optional<QByteArray> desEcb(bool encrypt, const QByteArray& keyBytes, const QByteArray& data);
// DES in CBC mode with PKCS#7 padding; key and vector: first 8 bytes, zero-filled.
std::optional<QByteArray> desCbc(bool encrypt, const QByteArray& keyBytes, const QByteArray& ivBytes,
                                 const QByteArray& data);
// AES-128 in CBC mode with PKCS#7 padding; key and vector: first 16 bytes, zero-filled.
std::optional<QByteArray> aes128Cbc(bool encrypt, const QByteArray& keyBytes, const QByteArray& ivBytes,
                                    const QByteArray& data);
QByteArray md5(const QByteArray& data);
QByteArray sha1(const QByteArray& data);
QByteArray sha256(const QByteArray& data);

// PBKDF2 with HMAC-SHA-256 (RFC 8018): `length` bytes derived from the UTF-8 password
// and the salt; empty for a non-positive iteration count or length.
QByteArray pbkdf2HmacSha256(const QString& password, const QByteArray& salt, int iterations, int length);
// Bytes from the system's cryptographic random source; empty when it fails.
QByteArray randomBytes(int count);

// Strict standard Base64 (RFC 4648 alphabet); nullopt for text that is not Base64.
std::optional<QByteArray> fromBase64(const QByteArray& text);

QString messageTableKey();
QByteArray fixedDesKey();
QString aesVector();
// The key under which passwords travel to a trade server when they are changed.
QString passwordChangeKey();
} // namespace crypto

class DES {
public:
    // First 8 characters of the lower-case hexadecimal MD5 of the UTF-8 form.
    static QString md5(const QString& text);
    // Base64 of the DES encipherment of the UTF-8 form; with useMd5 the key is md5(key).
    // Plain texts of 1024 UTF-8 bytes or more (over 1024 enciphered bytes) answer nil.
    static QString encryptUseDES(const QString& plainText, const QString& key, bool useMd5);
    static QString decryptUseDES(const QString& cipherText, const QString& key, bool useMd5);
    // The same with the fixed binary key of the settings; the key argument is ignored.
    static QString frameworkencryptUseDES(const QString& plainText, const QString& key);
    static QString dframeWorkecryptUseDES(const QString& cipherText, const QString& key);
    // Base64 of the DES-CBC encipherment of the GB18030 form; the first 8 GB18030 bytes
    // of the key are both key and vector. Nil when the cipher would pass 1024 bytes
    // (a plain text of 1024 GB18030 bytes or more).
    static QString encryptUseDESCbc(const QString& plainText, const QString& key);
    // The inverse: the GB18030 text of a strict Base64 DES-CBC cipher under the same key and
    // vector; nil for nil, for text that is not Base64, for a cipher that does not
    // decipher (wrong key, bad padding, over 1024 bytes) and for bytes that are not GB18030.
    static QString decryptUseDESCbc(const QString& cipherText, const QString& key);
};

class MD5Tool {
public:
    static QString MD5ForLower32Bate(const QString& text);   // nil for nil or ""
    static QString MD5ForUpper32Bate(const QString& text);   // nil for nil; "" digests
    static QString MD5ForLower16Bate(const QString& text);   // characters 9 to 24
    static QString MD5ForUpper16Bate(const QString& text);
    static QString MD5ForLower32BateData(const std::optional<QByteArray>& bytes);   // upper case
};

class SHAHash {
public:
    static QString SHA1Data(const QByteArray& bytes);                // 40 upper-case digits
    static QString SHA1to16String(const QString& text);              // 40 lower-case; nil for nil or ""
    static QString SHA256(const QString& text);                      // Base64 of the 32 bytes
    static QByteArray SHA256Lean16(const QString& text);             // bytes 9 to 24
    static QString convertDataBigCodeToHexStr(const QByteArray& bytes);
    static QString convertDataToHexStr(const QByteArray& bytes);
    // 40 lower-case digits of the SHA-1 of the UTF-8 form ("" included); nil for nil.
    static QString SHA1(const QString& text);
};

class SecurityUtil {
public:
    static QString encodeBase64String(const QString& text);
    static QString decodeBase64String(const QString& base64);
    static QString encodeBase64Data(const QByteArray& bytes);
    static QString decodeBase64Data(const QByteArray& base64);

    static QString encryptAESData(const QString& plainText, const QString& key);
    static QString encryptAESData(const QString& plainText, const QString& key, const QString& iv);
    static QString decryptAESData(const QString& base64, const QString& key);
    static std::optional<QByteArray> AES128EncryptData(const QByteArray& bytes, const QString& key);
    static std::optional<QByteArray> AES128DecryptData(const QByteArray& bytes, const QString& key);
    // An encipherment despite the name: the Base64 text of the AES-128 cipher, as bytes.
    static std::optional<QByteArray> AES128GetDataDecryptData(const QString& plainText, const QString& key);
    static QString AES128GetStringDecryptData(const std::optional<QByteArray>& base64, const QString& key);
};

// The AES operations on a byte block.
class AESData {
public:
    static std::optional<QByteArray> AES128EncryptWithKey(const QByteArray& data, const QString& key, const QString& iv);
    static std::optional<QByteArray> AES128DecryptWithKey(const QByteArray& data, const QString& key, const QString& iv);
    static std::optional<QByteArray> AES128EncryptWithData(const QByteArray& data, const QByteArray& key, const QString& iv);
    static std::optional<QByteArray> AES128DecryptWithData(const QByteArray& data, const QByteArray& key, const QString& iv);
    static QByteArray formatWithData(const QByteArray& data) { return data; }
};

class Base64 {
public:
    // The bytes of a standard Base64 text; empty when it does not decode.
    static QByteArray decodeString(const QString& text);
};

} // namespace qorv
