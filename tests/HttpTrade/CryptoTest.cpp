#include "HttpTrade/Crypto.h"
#include "platform/Settings.h"
#include "platform/TextCodec.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <atomic>
#include <thread>
#include <vector>

using namespace qorv;

namespace {
QByteArray hex(const char* h)
{
    return QByteArray::fromHex(QByteArray(h));
}
} // namespace

// ---- published vectors -----------------------------------------------------------------

TEST(CryptoVectors, Md5Rfc1321)
{
    // RFC 1321, appendix A.5 test suite.
    const struct {
        const char* in;
        const char* md5;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        const QString in = QString::fromLatin1(c.in);
        EXPECT_EQ(MD5Tool::MD5ForUpper32Bate(in), QString::fromLatin1(c.md5).toUpper());
        EXPECT_EQ(MD5Tool::MD5ForLower32BateData(QByteArray(c.in)), QString::fromLatin1(c.md5).toUpper());
        if (!in.isEmpty()) {
            EXPECT_EQ(MD5Tool::MD5ForLower32Bate(in), QString::fromLatin1(c.md5));
            EXPECT_EQ(MD5Tool::MD5ForLower16Bate(in), QString::fromLatin1(c.md5).mid(8, 16));
            EXPECT_EQ(MD5Tool::MD5ForUpper16Bate(in), QString::fromLatin1(c.md5).mid(8, 16).toUpper());
            EXPECT_EQ(DES::md5(in), QString::fromLatin1(c.md5).left(8));
        }
    }
}

TEST(CryptoVectors, ShaFips180)
{
    // FIPS 180-2 appendix examples ("abc") and the digests of the empty message.
    EXPECT_EQ(SHAHash::SHA1to16String(QStringLiteral("abc")), QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));
    EXPECT_EQ(SHAHash::SHA1Data(QByteArray("abc")), QStringLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D"));
    EXPECT_EQ(SHAHash::SHA1Data(QByteArray("")), QStringLiteral("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"));
    EXPECT_EQ(SHAHash::SHA1(QStringLiteral("")), QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
    const QByteArray sha256abc = hex("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(SHAHash::SHA256(QStringLiteral("abc")), QString::fromLatin1(sha256abc.toBase64()));
    EXPECT_EQ(SHAHash::SHA256Lean16(QStringLiteral("abc")), sha256abc.mid(8, 16));
}

TEST(CryptoVectors, DesFipsExample)
{
    // The worked example of "The DES Algorithm Illustrated" (J. Orlin Grabowski): key
    // 133457799BBCDFF1, plain 0123456789ABCDEF -> 85E813540F0AB405. The second block is
    // the PKCS#7 padding block.
    const auto cipher = crypto::desEcb(true, hex("133457799BBCDFF1"), hex("0123456789ABCDEF"));
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 16);
    EXPECT_EQ(cipher->left(8).toHex(), QByteArray("85e813540f0ab405"));
    const auto plain = crypto::desEcb(false, hex("133457799BBCDFF1"), *cipher);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->toHex(), QByteArray("0123456789abcdef"));
}

TEST(CryptoVectors, AesCbcSp800_38A)
{
    // NIST SP 800-38A, F.2.1 CBC-AES128.Encrypt, first block.
    const QByteArray key = hex("2b7e151628aed2a6abf7158809cf4f3c");
    const QString iv = QString::fromLatin1(hex("000102030405060708090a0b0c0d0e0f"));
    const QByteArray plain = hex("6bc1bee22e409f96e93d7e117393172a");
    const auto cipher = AESData::AES128EncryptWithData(plain, key, iv);
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 32) << "one data block and one padding block";
    EXPECT_EQ(cipher->left(16).toHex(), QByteArray("7649abac8119b246cee98e9b12e9197d"));
    EXPECT_EQ(AESData::AES128DecryptWithData(*cipher, key, iv), plain);
    EXPECT_EQ(AESData::formatWithData(plain), plain);
}

TEST(CryptoVectors, Pbkdf2HmacSha256Rfc7914)
{
    // RFC 7914, section 11: PBKDF2-HMAC-SHA256 with dkLen 64.
    EXPECT_EQ(crypto::pbkdf2HmacSha256(QStringLiteral("passwd"), "salt", 1, 64).toHex(),
              QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"));
    EXPECT_EQ(crypto::pbkdf2HmacSha256(QStringLiteral("Password"), "NaCl", 80000, 64).toHex(),
              QByteArray("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                         "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"));
    EXPECT_TRUE(crypto::pbkdf2HmacSha256(QStringLiteral("p"), "s", 0, 32).isEmpty());
    EXPECT_TRUE(crypto::pbkdf2HmacSha256(QStringLiteral("p"), "s", 1, 0).isEmpty());
}

TEST(CryptoVectors, RandomBytesDifferEachTime)
{
    const QByteArray a = crypto::randomBytes(16), b = crypto::randomBytes(16);
    ASSERT_EQ(a.size(), 16);
    EXPECT_NE(a, b);
    EXPECT_TRUE(crypto::randomBytes(0).isEmpty());
}

TEST(CryptoVectors, Base64Rfc4648)
{
    // RFC 4648 section 10.
    const struct {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(SecurityUtil::encodeBase64String(QString::fromLatin1(c.plain)), QString::fromLatin1(c.encoded));
        EXPECT_EQ(SecurityUtil::decodeBase64String(QString::fromLatin1(c.encoded)), QString::fromLatin1(c.plain));
        EXPECT_EQ(Base64::decodeString(QString::fromLatin1(c.encoded)), QByteArray(c.plain));
    }
    EXPECT_TRUE(Base64::decodeString(QStringLiteral("Zm9v*")).isEmpty());
    EXPECT_TRUE(SecurityUtil::decodeBase64String(QStringLiteral("不是")).isNull());
}

// ---- DES text operations ---------------------------------------------------------------

TEST(DesText, MatchesTheOpensslCommandLine)
{
    // Computed independently with `openssl enc -des-ecb -K <key bytes>` over the UTF-8
    // bytes of the text.
    EXPECT_EQ(DES::encryptUseDES(QStringLiteral("交易员"), QStringLiteral("12345678"), false), QStringLiteral("ozFXMlai9s81j04y7vZtFQ=="));
    // With the flag the key is the first 8 hex digits of the key's MD5 ("25d55ad2").
    EXPECT_EQ(DES::encryptUseDES(QStringLiteral("abc"), QStringLiteral("12345678"), true), QStringLiteral("U7ljdj2hS5E="));
    EXPECT_EQ(DES::decryptUseDES(QStringLiteral("U7ljdj2hS5E="), QStringLiteral("12345678"), true), QStringLiteral("abc"));
}

TEST(DesText, CbcFormMatchesTheOpensslCommandLine)
{
    // Computed independently with `openssl enc -des-cbc -K 3468326337643578 -iv
    // 3468326337643578` ("4h2c7d5x" as key and vector) over the GB18030 bytes of the text.
    const struct {
        const char* plain;
        const char* cipher;
    } cases[] = {{"abc12345", "WWZQes3WSH/8FbHbjoirGA=="},
                 {"123456", "NMaegWPg14U="},
                 {"密码abc", "CU22LiaURwM="},
                 // Chained blocks: the first block is shared, the second differs.
                 {"Trade2026", "sfHLQ9E81P3f1MLhV77oBg=="},
                 {"Trade2027", "sfHLQ9E81P2y+BWxMUa8SA=="}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(DES::encryptUseDESCbc(QString::fromUtf8(c.plain), QStringLiteral("4h2c7d5x")), QString::fromLatin1(c.cipher));
    }
    // Only the first 8 key bytes count.
    EXPECT_EQ(DES::encryptUseDESCbc(QStringLiteral("123456"), QStringLiteral("4h2c7d5x-and-more")), QStringLiteral("NMaegWPg14U="));
    EXPECT_TRUE(DES::encryptUseDESCbc(QString(), QStringLiteral("4h2c7d5x")).isNull());
    // 1023 GB18030 bytes pad to 1024 enciphered bytes, the most allowed; 1024 bytes would
    // pad to 1032.
    EXPECT_FALSE(DES::encryptUseDESCbc(QString(511, u'中') + QStringLiteral("a"), QStringLiteral("4h2c7d5x")).isNull());
    EXPECT_TRUE(DES::encryptUseDESCbc(QString(512, u'中'), QStringLiteral("4h2c7d5x")).isNull());
    const auto plain = crypto::desCbc(false, QByteArray("4h2c7d5x"), QByteArray("4h2c7d5x"),
                                      QByteArray::fromBase64("WWZQes3WSH/8FbHbjoirGA=="));
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, QByteArray("abc12345"));
}

// Deciphering the CBC form. Vectors from `openssl enc -des-cbc -K 3468326337643578 -iv
// 3468326337643578` ("4h2c7d5x"), the Chinese one over the GB18030 bytes (`iconv -t GB18030`).
TEST(DesText, CbcFormDeciphersIndependentVectors)
{
    const QString key = QStringLiteral("4h2c7d5x");
    const struct {
        const char* cipher;
        const char* plain;
    } cases[] = {{"/xzeYCwz4ig=", ""},                      // one block of padding
                 {"hdrDC7eCqsQ=", "000000"},
                 {"Ch6U6iUC8GzI+oJCaZh9ow==", "12345678"},   // a whole block of padding after the text
                 {"zSIx4HYbLsysUK4wjxDupg==", "资金密码"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cipher);
        const QString plain = DES::decryptUseDESCbc(QString::fromLatin1(c.cipher), key);
        ASSERT_FALSE(plain.isNull());
        EXPECT_EQ(plain, QString::fromUtf8(c.plain));
        EXPECT_EQ(DES::encryptUseDESCbc(QString::fromUtf8(c.plain), key), QString::fromLatin1(c.cipher));
    }
    // Round trip through the largest text the cipher takes.
    const QString longest(508, u'币');
    EXPECT_EQ(DES::decryptUseDESCbc(DES::encryptUseDESCbc(longest, key), key), longest);

    const struct {
        const char* name;
        QString cipher;
    } refused[] = {
        {"nil", QString()},
        {"empty", QStringLiteral("")},
        {"not Base64", QStringLiteral("hdrDC7e*qsQ=")},
        {"line break inside", QStringLiteral("hdrDC7eC\nqsQ=")},
        {"not a whole block", QStringLiteral("hdrDCw==")},
        {"another key's cipher (bad padding)", QStringLiteral("gdjeFlsYTnU=")},
        // Deciphers to 0x81 0x30, half of a four-byte GB18030 character.
        {"bytes that are no GB18030 text", QStringLiteral("NvjNtUiCoug=")},
        {"over 1024 bytes", QString::fromLatin1(QByteArray(1032, 'A').toBase64())},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(DES::decryptUseDESCbc(r.cipher, key).isNull());
    }
}

TEST(DesText, RoundTripsAndTheSizeLimit)
{
    const QString key = QStringLiteral("k3y!密钥");
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        for (const QString& text : {QStringLiteral(""), QStringLiteral("trader-01|pass"), QStringLiteral("交易员密码：红枣期货")}) {
            const QString cipher = DES::encryptUseDES(text, key, flag);
            ASSERT_FALSE(cipher.isNull());
            EXPECT_EQ(DES::decryptUseDES(cipher, key, flag), text);
        }
        // 1023 UTF-8 bytes make 1024 enciphered bytes, the most the operation takes; a
        // Chinese character that brings the text to 1024 bytes is one too many.
        const QString fits = QString(340, u'中') + QStringLiteral("abc");   // 340 * 3 + 3 = 1023
        ASSERT_EQ(fits.toUtf8().size(), 1023);
        const QString cipher = DES::encryptUseDES(fits, key, flag);
        ASSERT_FALSE(cipher.isNull());
        EXPECT_EQ(QByteArray::fromBase64(cipher.toLatin1()).size(), 1024);
        EXPECT_EQ(DES::decryptUseDES(cipher, key, flag), fits);
        EXPECT_TRUE(DES::encryptUseDES(fits + u'd', key, flag).isNull());
        EXPECT_TRUE(DES::encryptUseDES(QString(341, u'中') + QStringLiteral("a"), key, flag).isNull());
    }
}

// Every plain text up to 1023 bytes fits the 1024-byte cipher once padded; the last block
// before the limit is where a size check written against the wrong bound refuses texts.
TEST(DesText, PlainTextsOfTheLastBlockRoundTripInBothForms)
{
    const QString key = QStringLiteral("4h2c7d5x");
    for (int bytes = 1016; bytes <= 1024; ++bytes) {
        SCOPED_TRACE(bytes);
        // ASCII and a two-byte GB18030 tail, so both encodings land on the same length.
        const QString ascii(bytes, QLatin1Char('q'));
        const QString mixed = QString(bytes / 2, u'货') + QString(bytes % 2, QLatin1Char('x'));
        ASSERT_EQ(encodeGB18030(mixed).size(), bytes);
        const bool fits = bytes < 1024;

        for (bool flag : {false, true}) {
            const QString cipher = DES::encryptUseDES(ascii, key, flag);
            ASSERT_EQ(cipher.isNull(), !fits) << "ECB, md5 flag " << flag;
            if (!fits) continue;
            EXPECT_EQ(QByteArray::fromBase64(cipher.toLatin1()).size(), 1024);
            EXPECT_EQ(DES::decryptUseDES(cipher, key, flag), ascii);
        }
        for (const QString& plain : {ascii, mixed}) {
            const QString cipher = DES::encryptUseDESCbc(plain, key);
            ASSERT_EQ(cipher.isNull(), !fits) << "CBC";
            if (!fits) continue;
            EXPECT_EQ(QByteArray::fromBase64(cipher.toLatin1()).size(), 1024);
            EXPECT_EQ(DES::decryptUseDESCbc(cipher, key), plain);
            // The cipher is plain DES-CBC: the library routine reads it back to the same bytes.
            const auto raw = crypto::desCbc(false, key.toLatin1(), key.toLatin1(), QByteArray::fromBase64(cipher.toLatin1()));
            ASSERT_TRUE(raw);
            EXPECT_EQ(*raw, encodeGB18030(plain));
        }
    }
}

TEST(DesText, FailuresAnswerNil)
{
    const QString cipher = DES::encryptUseDES(QStringLiteral("secret text"), QStringLiteral("rightkey"), false);
    const struct {
        const char* name;
        QString text;
        QString key;
    } cases[] = {
        {"nil text", QString(), QStringLiteral("rightkey")},
        {"not Base64", QStringLiteral("%%%"), QStringLiteral("rightkey")},
        {"length not a block", QStringLiteral("QUJD"), QStringLiteral("rightkey")},
        {"wrong key", cipher, QStringLiteral("wrongkey")},
        {"over 1024 bytes", QString::fromLatin1(QByteArray(1032, 'x').toBase64()), QStringLiteral("rightkey")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(DES::decryptUseDES(c.text, c.key, false).isNull());
    }
    EXPECT_TRUE(DES::encryptUseDES(QString(), QStringLiteral("rightkey"), false).isNull());
}

TEST(DesText, ConcurrentFirstUseLoadsTheProvidersOnce)
{
    // Each test runs in its own process, so this is the first cipher call here.
    std::atomic<int> good{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] {
            const QString text = QStringLiteral("thread %1").arg(i);
            if (DES::decryptUseDES(DES::encryptUseDES(text, QStringLiteral("12345678"), false), QStringLiteral("12345678"), false) == text) ++good;
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(good.load(), 8);
}

class FixedKeyTest : public qorv::test::QorvTest {};

TEST_F(FixedKeyTest, FixedKeyPairIgnoresTheKeyArgumentAndFollowsTheSetting)
{
    const QString a = DES::frameworkencryptUseDES(QStringLiteral("框架"), QStringLiteral("one"));
    EXPECT_EQ(DES::frameworkencryptUseDES(QStringLiteral("框架"), QStringLiteral("other")), a);
    EXPECT_EQ(DES::dframeWorkecryptUseDES(a, QString()), QStringLiteral("框架"));
    // The default key is the built-in one; a centre can set its own.
    const auto expected = crypto::desEcb(true, hex(CryptoDefaults::kFixedDesKeyHex), QStringLiteral("框架").toUtf8());
    ASSERT_TRUE(expected);
    EXPECT_EQ(a, QString::fromLatin1(expected->toBase64()));
    Settings::setValue(QString::fromLatin1(SettingKeys::kFixedDesKey), QStringLiteral("0102030405060708"));
    EXPECT_NE(DES::frameworkencryptUseDES(QStringLiteral("框架"), QString()), a);
}

TEST_F(FixedKeyTest, PasswordChangeKeyIsASettingWithTheBuiltInDefault)
{
    EXPECT_EQ(crypto::passwordChangeKey(), QStringLiteral("4h2c7d5x"));
    Settings::setValue(QString::fromLatin1(SettingKeys::kPasswordChangeKey), QStringLiteral("8k3m2n1p"));
    EXPECT_EQ(crypto::passwordChangeKey(), QStringLiteral("8k3m2n1p"));
}

TEST_F(FixedKeyTest, AesWithTheFixedVectorRoundTrips)
{
    const QString key = QStringLiteral("0123456789abcdef");
    const QString cipher = SecurityUtil::encryptAESData(QStringLiteral("资金密码"), key);
    ASSERT_FALSE(cipher.isNull());
    EXPECT_EQ(cipher, SecurityUtil::encryptAESData(QStringLiteral("资金密码"), key, QString::fromLatin1(CryptoDefaults::kAesVector)));
    EXPECT_EQ(SecurityUtil::decryptAESData(cipher, key), QStringLiteral("资金密码"));
    EXPECT_TRUE(SecurityUtil::decryptAESData(cipher, QStringLiteral("another key 1234")).isNull());

    const auto viaBytes = SecurityUtil::AES128GetDataDecryptData(QStringLiteral("资金密码"), key);
    ASSERT_TRUE(viaBytes);
    EXPECT_EQ(QString::fromLatin1(*viaBytes), cipher);
    EXPECT_EQ(SecurityUtil::AES128GetStringDecryptData(viaBytes, key), QStringLiteral("资金密码"));
    EXPECT_TRUE(SecurityUtil::AES128GetStringDecryptData(std::nullopt, key).isNull());

    const auto block = SecurityUtil::AES128EncryptData(QByteArray("raw"), key);
    ASSERT_TRUE(block);
    EXPECT_EQ(SecurityUtil::AES128DecryptData(*block, key), QByteArray("raw"));

    // A short key is padded with zero bytes to 16.
    EXPECT_EQ(AESData::AES128EncryptWithKey(QByteArray("x"), QStringLiteral("short"), QStringLiteral("iv")),
              AESData::AES128EncryptWithData(QByteArray("x"), QByteArray("short") + QByteArray(11, '\0'), QStringLiteral("iv")));

    Settings::setValue(QString::fromLatin1(SettingKeys::kAesVector), QStringLiteral("another-vector16"));
    EXPECT_NE(SecurityUtil::encryptAESData(QStringLiteral("资金密码"), key), cipher);
}

// ---- digests and hexadecimal forms -----------------------------------------------------

TEST(DigestText, NilAndEmptyRules)
{
    EXPECT_TRUE(MD5Tool::MD5ForLower32Bate(QStringLiteral("")).isNull());
    EXPECT_TRUE(MD5Tool::MD5ForLower32Bate(QString()).isNull());
    EXPECT_EQ(MD5Tool::MD5ForUpper32Bate(QStringLiteral("")), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    EXPECT_TRUE(MD5Tool::MD5ForUpper32Bate(QString()).isNull());
    EXPECT_TRUE(MD5Tool::MD5ForLower32BateData(std::nullopt).isNull());
    EXPECT_TRUE(SHAHash::SHA1to16String(QStringLiteral("")).isNull());
    // The whole UTF-8 form is digested, not its first byte per character.
    EXPECT_EQ(MD5Tool::MD5ForLower32Bate(QStringLiteral("中文")), QStringLiteral("a7bac2239fcdcb3a067903d8077c4a07"));
}

TEST(DigestText, HexForms)
{
    EXPECT_EQ(SHAHash::convertDataToHexStr(hex("0aff")), QStringLiteral("0aff"));
    EXPECT_EQ(SHAHash::convertDataBigCodeToHexStr(hex("0aff")), QStringLiteral("0AFF"));
    EXPECT_EQ(SHAHash::convertDataToHexStr(QByteArray()), QStringLiteral(""));
    EXPECT_FALSE(SHAHash::convertDataBigCodeToHexStr(QByteArray()).isNull());
}
