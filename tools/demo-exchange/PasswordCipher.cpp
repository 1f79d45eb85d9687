#include "PasswordCipher.h"

#include <QByteArray>
#include <QStringDecoder>

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>
#include <mutex>

namespace demo {

QString decipherChangedPassword(const QString& base64, const QString& key)
{
    // DES lives in OpenSSL's legacy provider; loading one provider by hand switches the
    // implicit default off, so both are loaded.
    static std::once_flag once;
    std::call_once(once, [] {
        OSSL_PROVIDER_load(nullptr, "legacy");
        OSSL_PROVIDER_load(nullptr, "default");
    });
    const auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) return QString();
    const QByteArray cipherText = decoded.decoded;
    QByteArray keyBytes = QStringEncoder("GB18030").encode(key);
    keyBytes = keyBytes.left(8).leftJustified(8, '\0');

    std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher(EVP_CIPHER_fetch(nullptr, "DES-CBC", nullptr),
                                                                    EVP_CIPHER_free);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!cipher || !ctx) return QString();
    const auto* k = reinterpret_cast<const unsigned char*>(keyBytes.constData());
    if (EVP_DecryptInit_ex2(ctx.get(), cipher.get(), k, k, nullptr) != 1) return QString();
    QByteArray plain(cipherText.size() + 8, Qt::Uninitialized);
    int n1 = 0, n2 = 0;
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    if (EVP_DecryptUpdate(ctx.get(), out, &n1, reinterpret_cast<const unsigned char*>(cipherText.constData()),
                          static_cast<int>(cipherText.size())) != 1)
        return QString();
    if (EVP_DecryptFinal_ex(ctx.get(), out + n1, &n2) != 1) return QString();
    plain.resize(n1 + n2);
    QStringDecoder fromGb("GB18030");
    QString text = fromGb.decode(plain);
    if (fromGb.hasError()) return QString();
    return text;
}

} // namespace demo
