#include "PasswordCipher.h"

#include <QByteArray>
#include <QStringDecoder>

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>
#include <mutex>

namespace demo {

namespace {
// DES-CBC one way or the other, the eight-byte key also the vector; null on failure.
QByteArray desCbcUnderKey(bool encrypt, const QByteArray& input, const QString& key)
{
    // DES lives in OpenSSL's legacy provider; loading one provider by hand switches the
    // implicit default off, so both are loaded.
    static std::once_flag once;
    std::call_once(once, [] {
        OSSL_PROVIDER_load(nullptr, "legacy");
        OSSL_PROVIDER_load(nullptr, "default");
    });
    QByteArray keyBytes = QStringEncoder("GB18030").encode(key);
    keyBytes = keyBytes.left(8).leftJustified(8, '\0');
    std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher(EVP_CIPHER_fetch(nullptr, "DES-CBC", nullptr),
                                                                    EVP_CIPHER_free);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!cipher || !ctx) return QByteArray();
    const auto* k = reinterpret_cast<const unsigned char*>(keyBytes.constData());
    if (EVP_CipherInit_ex2(ctx.get(), cipher.get(), k, k, encrypt ? 1 : 0, nullptr) != 1) return QByteArray();
    QByteArray output(input.size() + 16, Qt::Uninitialized);
    int n1 = 0, n2 = 0;
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    if (EVP_CipherUpdate(ctx.get(), out, &n1, reinterpret_cast<const unsigned char*>(input.constData()),
                         static_cast<int>(input.size())) != 1)
        return QByteArray();
    if (EVP_CipherFinal_ex(ctx.get(), out + n1, &n2) != 1) return QByteArray();
    output.resize(n1 + n2);
    return output;
}
} // namespace

QString decipherChangedPassword(const QString& base64, const QString& key)
{
    const auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) return QString();
    const QByteArray plain = desCbcUnderKey(false, decoded.decoded, key);
    if (plain.isNull()) return QString();
    QStringDecoder fromGb("GB18030");
    QString text = fromGb.decode(plain);
    if (fromGb.hasError()) return QString();
    return text;
}

QString encipherPassword(const QString& plain, const QString& key)
{
    const QByteArray cipherText = desCbcUnderKey(true, QStringEncoder("GB18030").encode(plain), key);
    return QString::fromLatin1(cipherText.toBase64());
}

} // namespace demo
