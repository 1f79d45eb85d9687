// Bound trade passwords at rest: what the binding file and the secure store give away to
// someone who copies them, and how files of earlier versions come over.
#include "HttpTrade/Crypto.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/TradeManager_WriteToFile.h"
#include "YR_TradeManager/TraderManager_NSUserDefaultTools.h"
#include "YR_TradeManager/Utils/TradeManager_BindingCipher.h"
#include "YR_TradeManager/Utils/TradeManager_BindingModel.h"
#include "platform/KeyedArchive.h"
#include "platform/SecureStore.h"
#include "platform/Settings.h"
#include "support/TestSupport.h"
#include "FrameworkInterface/HandOffRecords.h"

#include <gtest/gtest.h>

using namespace qorv;
using Outcome = TradeManager_BindingModel::Entry::Outcome;

namespace {

// "T0002,pw2" and "T0003,pw3" as an earlier version stored them under the protection
// password "123456": DES-ECB, key "e10adc39" (the first 8 hex digits of its MD5),
// enciphered outside the client with the openssl command line.
constexpr const char* kEarlierT0002 = "T92mCSmJ7hNYQa9LYVjDXw==";

class BindingCipherTest : public test::QorvTest {
protected:
    void SetUp() override
    {
        test::QorvTest::SetUp();
        // Few iterations keep the tests quick; the hash is the same function.
        Settings::setValue(QString::fromLatin1(TradeManagerSettingKeys::kBindingHashIterations), 1000);
        configure(QStringLiteral("u1"));
    }
    void TearDown() override
    {
        TradeManager_MemoryData::dispose();
        test::QorvTest::TearDown();
    }
    static void configure(const QString& user)
    {
        auto store = TradeManager_MemoryData::getInstance();
        store->userName = user;
        auto m = std::make_shared<MarketVO>();
        m->marketID = QStringLiteral("3087");
        store->allMarketInfoArray = {m};
    }
    // A new run of the client: nothing in memory, no check passed yet.
    static void restart()
    {
        TradeManager_MemoryData::dispose();
        TradeManager_BindingCipher::forgetPassedChecks();
        configure(QStringLiteral("u1"));
    }
    static std::shared_ptr<TradeManager_BindingTraderInfoVO> boundNow(const char* trader, const char* password)
    {
        auto b = std::make_shared<TradeManager_BindingTraderInfoVO>();
        b->marketID = QStringLiteral("3087");
        b->traderID = QString::fromLatin1(trader);
        b->traderPWD = TradeManager_BindingTraderInfoVO::encipherPassword(b->traderID, QString::fromLatin1(password),
                                                                          TradeManager_MemoryData::getInstance()->bindingPassword());
        return b;
    }
    static KeyedArchive earlierRecord(const char* trader, const QString& stored)
    {
        KeyedArchive a;
        a.encodeString(QStringLiteral("keyMarketID"), QStringLiteral("3087"));
        a.encodeString(QStringLiteral("keyTraderID"), QString::fromLatin1(trader));
        a.encodeString(QStringLiteral("keyMemberID"), QStringLiteral("m1"));
        a.encodeString(QStringLiteral("keyTraderPWD"), stored);
        return a;
    }
    static QString bindingPath() { return TradeManager_WriteToFile::bindingFilePath(QStringLiteral("u1")); }
    // The stored password texts of the binding file, as any reader of the layout finds them.
    static QStringList storedTexts()
    {
        QStringList out;
        const auto archives = KeyedArchive::readList(bindingPath());
        if (archives.size() != 1) return {QStringLiteral("not one archive")};
        const KeyedArchive& root = archives.first();
        for (int i = 0; i < root.decodeValue(QStringLiteral("BindingTradesCount")).toInt(); ++i)
            out << root.decodeValue(QStringLiteral("rec%1").arg(i)).toMap().value(QStringLiteral("keyTraderPWD")).toString();
        return out;
    }
    static std::shared_ptr<TradeManager_BindingTraderInfoVO> fromFile(const char* trader)
    {
        for (const auto& b : TradeManager_MemoryDataCacheTools::getBindingTradesArray())
            if (b->traderID == QLatin1String(trader)) return b;
        return nullptr;
    }
    // Binds two traders under "123456" the way the screens do, and locks.
    static void bindTwo()
    {
        TradeManager_BindingModel::protectionPasswordSet(QStringLiteral("123456"));
        TradeManager_MemoryDataCacheTools::setTraderToBindingFile(boundNow("T0002", "pw2"));
        TradeManager_MemoryDataCacheTools::setTraderToBindingFile(boundNow("T0003", "p,w3"));
        TradeManager_BindingModel::locked();
    }
};

TEST_F(BindingCipherTest, BoundPasswordsComeBackOnlyWithTheProtectionPassword)
{
    bindTwo();
    restart();
    auto t2 = fromFile("T0002");
    ASSERT_TRUE(t2);
    EXPECT_TRUE(t2->tradePassword(QStringLiteral("654321")).isNull());
    const auto entry = TradeManager_BindingModel::checkEntry(*t2, QStringLiteral("123456"));
    EXPECT_EQ(entry.outcome, Outcome::Opened);
    EXPECT_EQ(entry.tradePassword, QStringLiteral("pw2"));
    EXPECT_EQ(fromFile("T0003")->tradePassword(QStringLiteral("123456")), QStringLiteral("p,w3"));
    // Further records are enciphered for the user's protection password only.
    EXPECT_FALSE(TradeManager_BindingTraderInfoVO::encipherPassword(QStringLiteral("T0004"), QStringLiteral("x"),
                                                                    QStringLiteral("123456"))
                     .isNull());
    EXPECT_TRUE(TradeManager_BindingTraderInfoVO::encipherPassword(QStringLiteral("T0004"), QStringLiteral("x"),
                                                                   QStringLiteral("111111"))
                    .isNull());
}

TEST_F(BindingCipherTest, WrongEntriesAreCountedAgainstTheSlowHash)
{
    bindTwo();
    restart();
    auto t2 = fromFile("T0002");
    ASSERT_TRUE(t2);
    TraderManager_NSUserDefaultTools::setCheckBindingPasswordCount(3);
    const auto wrong = TradeManager_BindingModel::checkEntry(*t2, QStringLiteral("123457"));
    EXPECT_EQ(wrong.outcome, Outcome::Wrong);
    EXPECT_EQ(wrong.remaining, 6);
    EXPECT_EQ(TradeManager_BindingModel::wrongEntries(), 4);
    EXPECT_TRUE(TradeManager_MemoryData::getInstance()->bindingPassword().isEmpty());
    TraderManager_NSUserDefaultTools::setCheckBindingPasswordCount(9);
    EXPECT_EQ(TradeManager_BindingModel::checkEntry(*t2, QStringLiteral("000000")).outcome, Outcome::LimitReached);
    EXPECT_EQ(TradeManager_BindingModel::checkEntry(*t2, QStringLiteral("123456")).outcome, Outcome::Opened);
    EXPECT_EQ(TradeManager_BindingModel::wrongEntries(), 0);
}

TEST_F(BindingCipherTest, TheFilesNoLongerGiveThePasswordsAwayOffline)
{
    bindTwo();
    const QStringList stored = storedTexts();
    ASSERT_EQ(stored.size(), 2);
    for (const QString& text : stored) {
        SCOPED_TRACE(text.toStdString());
        // What an earlier version's reader (or a brute force over the 10^6 protection
        // passwords through MD5) would try opens nothing.
        const QString des = DES::decryptUseDES(text, QStringLiteral("123456"), true);
        EXPECT_FALSE(des.contains(QStringLiteral("T000")));
    }
    // Two records of one plain text differ (a fresh vector each).
    EXPECT_NE(TradeManager_BindingTraderInfoVO::encipherPassword(QStringLiteral("T9"), QStringLiteral("p"), QStringLiteral("123456")),
              TradeManager_BindingTraderInfoVO::encipherPassword(QStringLiteral("T9"), QStringLiteral("p"), QStringLiteral("123456")));
    const QByteArray files = test::readFile(bindingPath()) + test::readFile(SecureStore::filePath());
    for (const char* secret : {"pw2", "p,w3", "123456"}) EXPECT_FALSE(files.contains(secret)) << secret;
    EXPECT_FALSE(files.contains(crypto::md5("123456").toHex().left(8)));
}

// A hash derived ahead (on a worker) serves the one set-up it was made for: same user,
// same password, not forgotten in between. Which hash the set-up used shows in the
// iteration count it stored: 777 ahead, 1000 at set-up time.
TEST_F(BindingCipherTest, APreparedHashServesOnlyTheSetUpItWasMadeFor)
{
    const struct {
        const char* what;
        const char* preparedUser;
        const char* preparedPassword;
        bool forgottenBetween;
        const char* storedIterations;
    } rows[] = {
        {"same user and password", "u1", "123456", false, "777"},
        {"another password", "u1", "654321", false, "1000"},
        {"another user", "u2", "123456", false, "1000"},
        {"the binding ended in between", "u1", "123456", true, "1000"},
    };
    const QString iterationsKey = QString::fromLatin1(TradeManagerSettingKeys::kBindingHashIterations);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TradeManager_BindingCipher::forget(QStringLiteral("u1"));
        TradeManager_BindingCipher::forget(QStringLiteral("u2"));
        Settings::setValue(iterationsKey, 777);
        TradeManager_BindingCipher::prepareSetUp(QString::fromLatin1(row.preparedUser), QString::fromLatin1(row.preparedPassword));
        if (row.forgottenBetween) TradeManager_BindingCipher::forget(QStringLiteral("u1"));
        Settings::setValue(iterationsKey, 1000);
        ASSERT_TRUE(TradeManager_BindingCipher::setUp(QStringLiteral("u1"), QStringLiteral("123456")));
        const QString check = SecureStore::get(QStringLiteral("TradeManager_BindingCheck"), QStringLiteral("u1"));
        EXPECT_EQ(check.split(QLatin1Char('$')).value(1), QString::fromLatin1(row.storedIterations));
        // Whichever hash it took, it is the password's, and a run that never saw it checks it.
        TradeManager_BindingCipher::forgetPassedChecks();
        EXPECT_TRUE(TradeManager_BindingCipher::check(QStringLiteral("u1"), QStringLiteral("123456")));
        EXPECT_FALSE(TradeManager_BindingCipher::check(QStringLiteral("u1"), QStringLiteral("654321")));
        // A preparation serves once: the next set-up derives its own.
        ASSERT_TRUE(TradeManager_BindingCipher::setUp(QStringLiteral("u1"), QStringLiteral("123456")));
        EXPECT_EQ(SecureStore::get(QStringLiteral("TradeManager_BindingCheck"), QStringLiteral("u1")).split(QLatin1Char('$')).value(1),
                  QStringLiteral("1000"));
    }
}

TEST_F(BindingCipherTest, TheCheckIsASaltedPbkdf2OfTheIterationsSetWhenItWasMade)
{
    Settings::setValue(QString::fromLatin1(TradeManagerSettingKeys::kBindingHashIterations), 1234);
    TradeManager_BindingModel::protectionPasswordSet(QStringLiteral("123456"));
    const QString u1 = SecureStore::get(QStringLiteral("TradeManager_BindingCheck"), QStringLiteral("u1"));
    const QStringList parts = u1.split(QLatin1Char('$'));
    ASSERT_EQ(parts.size(), 4) << u1.toStdString();
    EXPECT_EQ(parts[0], QStringLiteral("pbkdf2-sha256"));
    EXPECT_EQ(parts[1], QStringLiteral("1234"));
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    EXPECT_EQ(salt.size(), 16);
    EXPECT_EQ(QByteArray::fromBase64(parts[3].toLatin1()), crypto::pbkdf2HmacSha256(QStringLiteral("123456"), salt, 1234, 32));

    // A later change of the setting leaves the existing check working.
    Settings::setValue(QString::fromLatin1(TradeManagerSettingKeys::kBindingHashIterations), 99);
    TradeManager_BindingCipher::forgetPassedChecks();
    EXPECT_TRUE(TradeManager_BindingCipher::check(QStringLiteral("u1"), QStringLiteral("123456")));
    EXPECT_FALSE(TradeManager_BindingCipher::check(QStringLiteral("u1"), QStringLiteral("123465")));

    // Another user with the same password: another salt, another key.
    TradeManager_BindingCipher::setUp(QStringLiteral("u2"), QStringLiteral("123456"));
    const QString u2 = SecureStore::get(QStringLiteral("TradeManager_BindingCheck"), QStringLiteral("u2"));
    EXPECT_NE(u2.split(QLatin1Char('$')).value(2), parts[2]);
    EXPECT_NE(SecureStore::get(QStringLiteral("TradeManager_BindingKey"), QStringLiteral("u2")),
              SecureStore::get(QStringLiteral("TradeManager_BindingKey"), QStringLiteral("u1")));
    // Ending the binding takes the user's key and check away, not the other user's.
    TradeManager_MemoryDataCacheTools::unbindingAllTraders();
    EXPECT_FALSE(TradeManager_BindingCipher::isSetUp(QStringLiteral("u1")));
    EXPECT_TRUE(TradeManager_BindingCipher::isSetUp(QStringLiteral("u2")));
}

TEST_F(BindingCipherTest, AnEarlierFileIsReadOnceWithTheEntryAndRewrittenInTheNewForm)
{
    const QString earlierT0003 = DES::encryptUseDES(QStringLiteral("T0003,pw3"), QStringLiteral("123456"), true);
    ASSERT_TRUE(KeyedArchive::writeList(bindingPath(), {earlierRecord("T0002", QString::fromLatin1(kEarlierT0002)),
                                                        earlierRecord("T0003", earlierT0003)}));
    auto t2 = fromFile("T0002");
    ASSERT_TRUE(t2);
    // A wrong entry is counted and changes nothing.
    EXPECT_EQ(TradeManager_BindingModel::checkEntry(*t2, QStringLiteral("111111")).outcome, Outcome::Wrong);
    EXPECT_EQ(TradeManager_BindingModel::wrongEntries(), 1);
    EXPECT_EQ(storedTexts(), (QStringList{QString::fromLatin1(kEarlierT0002), earlierT0003}));

    const auto opened = TradeManager_BindingModel::checkEntry(*t2, QStringLiteral("123456"));
    EXPECT_EQ(opened.outcome, Outcome::Opened);
    EXPECT_EQ(opened.tradePassword, QStringLiteral("pw2"));
    const QStringList stored = storedTexts();
    ASSERT_EQ(stored.size(), 2);
    for (const QString& text : stored) {
        EXPECT_TRUE(TradeManager_BindingCipher::isCurrentForm(text)) << text.toStdString();
        EXPECT_FALSE(DES::decryptUseDES(text, QStringLiteral("123456"), true).contains(QStringLiteral("T000")));
    }

    // The next run opens the rewritten file through the hash.
    restart();
    auto again = fromFile("T0002");
    ASSERT_TRUE(again);
    EXPECT_EQ(TradeManager_BindingModel::checkEntry(*again, QStringLiteral("123465")).outcome, Outcome::Wrong);
    EXPECT_EQ(TradeManager_BindingModel::checkEntry(*again, QStringLiteral("123456")).tradePassword, QStringLiteral("pw2"));
    EXPECT_EQ(fromFile("T0003")->tradePassword(QStringLiteral("123456")), QStringLiteral("pw3"));
}

// The opening half (run on a worker by the keyboard) derives the hash that the upgrade of
// an earlier file sets up; the quick half only stores it. The iteration count in force
// during each half tells which one derived it.
TEST_F(BindingCipherTest, TheUpgradeOfAnEarlierFileTakesTheHashDerivedWhileOpening)
{
    ASSERT_TRUE(KeyedArchive::writeList(bindingPath(), {earlierRecord("T0002", QString::fromLatin1(kEarlierT0002))}));
    auto t2 = fromFile("T0002");
    ASSERT_TRUE(t2);
    const QString iterationsKey = QString::fromLatin1(TradeManagerSettingKeys::kBindingHashIterations);
    Settings::setValue(iterationsKey, 777);
    const QString password = TradeManager_BindingModel::openRecord(QStringLiteral("u1"), *t2, QStringLiteral("123456"));
    EXPECT_EQ(password, QStringLiteral("pw2"));
    EXPECT_TRUE(storedTexts() == QStringList{QString::fromLatin1(kEarlierT0002)});   // nothing written yet
    Settings::setValue(iterationsKey, 1000);
    EXPECT_EQ(TradeManager_BindingModel::entryOpened(QStringLiteral("123456"), password).outcome, Outcome::Opened);
    const QString check = SecureStore::get(QStringLiteral("TradeManager_BindingCheck"), QStringLiteral("u1"));
    EXPECT_EQ(check.split(QLatin1Char('$')).value(1), QStringLiteral("777"));
    ASSERT_EQ(storedTexts().size(), 1);
    EXPECT_TRUE(TradeManager_BindingCipher::isCurrentForm(storedTexts().first()));
    restart();
    EXPECT_EQ(fromFile("T0002")->tradePassword(QStringLiteral("123456")), QStringLiteral("pw2"));
}

} // namespace
