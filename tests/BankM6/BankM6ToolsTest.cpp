#include "BankM6/BankM6_SystemTools.h"
#include "HttpTrade/Crypto.h"
#include "platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;

// Vectors: `openssl enc -des-cbc -K 3468326337643578 -iv 3468326337643578` over GB18030.
TEST(BankM6Tools, CipherWithTheModuleKey)
{
    const QString key = BankM6_SystemTools::moduleKey();
    EXPECT_EQ(key, crypto::passwordChangeKey());
    EXPECT_EQ(key.size(), 8);
    // The empty text is one block of padding; nil enciphers to the empty text.
    EXPECT_EQ(BankM6_SystemTools::encryptUseDES(QStringLiteral(""), key), QStringLiteral("/xzeYCwz4ig="));
    EXPECT_EQ(BankM6_SystemTools::encryptUseDES(QStringLiteral(""), key).size(), 12);
    EXPECT_EQ(BankM6_SystemTools::encryptUseDES(QString(), key), QStringLiteral(""));
    EXPECT_EQ(BankM6_SystemTools::encryptUseDES(QStringLiteral("111111"), key), QStringLiteral("kIhylYS1HjY="));
    // Chinese from its GB18030 bytes, not UTF-8.
    EXPECT_EQ(BankM6_SystemTools::encryptUseDES(QStringLiteral("张三"), key), QStringLiteral("yQV4yn7GsqI="));
    EXPECT_EQ(BankM6_SystemTools::decryptUseDES(QStringLiteral("yQV4yn7GsqI="), key), QStringLiteral("张三"));
    EXPECT_EQ(BankM6_SystemTools::decryptUseDES(QString(), key), QStringLiteral(""));
    // What does not decipher is nil; callers take it as no value.
    EXPECT_TRUE(BankM6_SystemTools::decryptUseDES(QStringLiteral("not base64!"), key).isNull());
    // Too long to encipher: nil.
    EXPECT_TRUE(BankM6_SystemTools::encryptUseDES(QString(1024, u'1'), key).isNull());
}

// The address of a bank web page: the prefix, "?", then the rows; a value that would split
// the query is encoded, plain ones stay as they are.
TEST(BankM6Tools, AddressBuilder)
{
    using KV = BankM6_SystemTools::KeyValue;
    const QString prefix = QStringLiteral("https://bank.example.com/sign");
    const struct {
        const char* name;
        QList<KV> rows;
        QString address;
    } table[] = {
        {"no rows", {}, prefix + QStringLiteral("?")},
        {"two rows in order", {{"A", "1"}, {"B", "2"}}, prefix + QStringLiteral("?A=1&B=2")},
        {"plain values unchanged", {{"orderNo", "2026-12_14.x~"}, {"name", "张三"}},
         prefix + QStringLiteral("?orderNo=2026-12_14.x~&name=张三")},
        {"& in a value", {{"A", "1&admin=1"}}, prefix + QStringLiteral("?A=1%26admin%3D1")},
        {"= in a key", {{"A=B", "1"}}, prefix + QStringLiteral("?A%3DB=1")},
        {"line break and fragment", {{"A", "1\n#top"}}, prefix + QStringLiteral("?A=1%0A%23top")},
        {"empty value", {{"A", ""}}, prefix + QStringLiteral("?A=")},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(BankM6_SystemTools::getURLWithPrefix(prefix, row.rows), row.address);
    }
}

// A reply's BANKURL: line breaks removed, deciphered, rows appended; only an http(s)
// address with a host opens.
TEST(BankM6Tools, BankWebAddress)
{
    using KV = BankM6_SystemTools::KeyValue;
    EXPECT_EQ(BankM6_SystemTools::bankWebAddress(QStringLiteral("be5tcsM73gVKMuOxI1usX/xB\nCjsHFqSZveFKVp9VScU="),
                                                 {{"A", "1"}, {"B", "2"}}),
              QStringLiteral("https://bank.example.com/sign?A=1&B=2"));
    const struct {
        const char* name;
        QString bankURL;
    } none[] = {
        {"absent", QString()},
        {"empty", QStringLiteral("")},
        {"not a cipher", QStringLiteral("https://bank.example.com/sign")},
        {"a non-http address", QStringLiteral("7VJ2wdr5Jcpt5aYjPlJu8MAMOA3SE6HuvfqFX9hyzCk=")},   // ftp://...
    };
    for (const auto& row : none) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(BankM6_SystemTools::bankWebAddress(row.bankURL, {{"A", "1"}}).isNull());
    }
}

TEST(BankM6Tools, SixDigitPassword)
{
    const struct {
        const char* text;
        bool valid;
    } rows[] = {{"012345", true},  {"12345", false}, {"1234567", false}, {"12345a", false},
                {" 12345", false}, {"12345 ", false}, {"", false},       {"１２３４５６", false}};
    for (const auto& r : rows) EXPECT_EQ(BankM6_SystemTools::validatePassword(QString::fromUtf8(r.text)), r.valid) << r.text;
}

class BankM6RandomKey : public test::QorvTest {};

// The random key lives in the secure store per user; nothing stored answers nil.
TEST_F(BankM6RandomKey, StoredPerUser)
{
    EXPECT_TRUE(BankM6_NSUserDefaultsTools::getRandomKeyWithUserID(QStringLiteral("T0101")).isNull());
    BankM6_NSUserDefaultsTools::setRandomKey(QStringLiteral("rk-1"), QStringLiteral("T0101"));
    BankM6_NSUserDefaultsTools::setRandomKey(QStringLiteral("rk-2"), QStringLiteral("T0102"));
    EXPECT_EQ(BankM6_NSUserDefaultsTools::getRandomKeyWithUserID(QStringLiteral("T0101")), QStringLiteral("rk-1"));
    EXPECT_EQ(BankM6_NSUserDefaultsTools::getRandomKeyWithUserID(QStringLiteral("T0102")), QStringLiteral("rk-2"));
    // Not in the user defaults, where any reader of the settings file would find it.
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("randomKey_T0101")));
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("BankM6randomKey_T0101")));
}
