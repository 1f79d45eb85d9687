// Bound traders behind a desktop keyring that is locked: the protection-password keyboard
// against a real Secret Service (a private bus and gnome-keyring-daemon of this test
// executable), with the secure store sealed under a key the keyring holds.
#include "LogonScreensFixture.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_BindingPWKeyboardVC.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_SixDotEntry.h"
#include "YR_TradeManager/TraderManager_NSUserDefaultTools.h"
#include "YR_TradeManager/Utils/TradeManager_BindingCipher.h"
#include "YR_TradeManager/Utils/TradeManager_BindingModel.h"
#include "platform/Paths.h"
#include "platform/SecureStore.h"
#include "platform/Settings.h"
#include "platform/keyring/SecureStoreKeyring.h"
#include "support/keyring/PrivateKeyring.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>

using namespace qorv;
using qorv::test::PrivateKeyring;

namespace {

const QString kProtection = QStringLiteral("135790");
const QString kLockedText = QStringLiteral("系统钥匙环已锁定，请先解锁钥匙环再输入保护密码");
const QString kNoKeyringText = QStringLiteral("未找到系统钥匙环服务，请先启动钥匙环服务再输入保护密码");

class BindingKeyringTest : public test::LogonScreensFixture {
protected:
    void SetUp() override
    {
        test::LogonScreensFixture::SetUp();
        QString why;
        ASSERT_TRUE(PrivateKeyring::start(&why)) << why.toStdString();
        // A light hash: the test checks entries, not the cost of a guess.
        Settings::setValue(QString::fromLatin1(TradeManagerSettingKeys::kBindingHashIterations), 1000);
    }
    void TearDown() override
    {
        // The next test finds the login keyring as the daemon started it.
        if (lockedLogin_) {
            QString why;
            EXPECT_TRUE(PrivateKeyring::unlockLogin(&why)) << why.toStdString();
        }
        test::LogonScreensFixture::TearDown();
    }
    void lockLogin()
    {
        QString why;
        ASSERT_TRUE(PrivateKeyring::lockLogin(&why)) << why.toStdString();
        lockedLogin_ = true;
    }
    void unlockLogin()
    {
        QString why;
        ASSERT_TRUE(PrivateKeyring::unlockLogin(&why)) << why.toStdString();
        lockedLogin_ = false;
    }
    static std::shared_ptr<TradeManager_MemoryData> store() { return TradeManager_MemoryData::getInstance(); }

    // demo001 and demo002 bound under the protection password as the binding screen binds
    // them, then the run ends: the next one starts with binding on and no password known.
    static void bindTwoTraders()
    {
        TradeManager_BindingModel::protectionPasswordSet(kProtection);
        const struct {
            const char* market;
            const char* trader;
            const char* password;
        } rows[] = {{"3086", "demo001", "111111"}, {"3087", "demo002", "222222"}};
        QList<std::shared_ptr<TradeManager_HistoryTraderInfoVO>> all;
        for (const auto& r : rows) {
            auto b = std::make_shared<TradeManager_BindingTraderInfoVO>();
            b->marketID = QString::fromLatin1(r.market);
            b->traderID = QString::fromLatin1(r.trader);
            b->traderPWD = TradeManager_BindingTraderInfoVO::encipherPassword(b->traderID, QString::fromLatin1(r.password),
                                                                              kProtection);
            ASSERT_TRUE(TradeManager_BindingCipher::isCurrentForm(b->traderPWD));
            TradeManager_MemoryDataCacheTools::setTraderToBindingFile(b);
            all << history(r.market, r.trader);
        }
        writeHistory(all);
        store()->setBindingPassword(QString());
        TradeManager_BindingCipher::forgetPassedChecks();
    }

    // Six digits, then waits until the keyboard has its answer: the keyring's, the check's.
    static void type(TradeManager_BindingPWKeyboardVC* keyboard, const QString& digits)
    {
        QPointer<TradeManager_BindingPWKeyboardVC> guard(keyboard);
        for (QChar c : digits) keyboard->bindingPWTF()->insertText(QString(c));
        EXPECT_TRUE(test::pumpUntil(
            [&] { return guard.isNull() || (!guard->isChecking() && guard->bindingPWTF()->text().isEmpty()); }, 60000));
        test::settle();
    }

    // Two bound traders, the next start finding the keyring locked, and the keyboard up
    // for the first of them, saying so.
    TradeManager_BindingPWKeyboardVC* keyboardOverALockedKeyring()
    {
        EXPECT_EQ(SecureStoreKeyring::open(), SecureStoreKeyring::Outcome::Created);
        bindTwoTraders();
        SecureStore::close();
        lockLogin();
        EXPECT_EQ(SecureStoreKeyring::open(), SecureStoreKeyring::Outcome::Closed);
        auto* keyboard = presentKeyboard(firstBound());
        EXPECT_FALSE(keyboard->keyringLockedLabel->isHidden());
        // The keyboard's own ask, made as it appeared, has ended (a later one joins any
        // under way and ends with it).
        bool answered = false;
        SecureStore::askForKeyNow([&answered](bool) { answered = true; });
        EXPECT_TRUE(test::pumpUntil([&] { return answered; }, 60000));
        EXPECT_FALSE(keyboard->keyringLockedLabel->isHidden());
        return keyboard;
    }

private:
    bool lockedLogin_ = false;
};

TEST_F(BindingKeyringTest, ALockedKeyringNeitherChecksNorCountsAndTheRightPasswordOpensOnceUnlocked)
{
    ASSERT_EQ(SecureStoreKeyring::open(), SecureStoreKeyring::Outcome::Created);
    bindTwoTraders();
    const QString bindingFile = TradeManager_WriteToFile::bindingFilePath(store()->userName);
    const QString fundFile = TradeManager_WriteToFile::fundFilePath(store()->userName);
    TradeManager_WriteToFile::setFundItemsArray({});
    const QByteArray boundBefore = test::readFile(bindingFile);
    ASSERT_FALSE(boundBefore.isEmpty());
    ASSERT_TRUE(QFileInfo::exists(fundFile));

    // The next start finds the keyring locked: the store stays closed.
    SecureStore::close();
    TradeManager_MemoryData::getInstance()->setBindingTradersArray({});
    lockLogin();
    ASSERT_EQ(SecureStoreKeyring::open(), SecureStoreKeyring::Outcome::Closed);
    const QByteArray sealedBefore = test::readFile(SecureStore::filePath());
    const QByteArray storeId = SecureStore::inspect().storeId;
    ASSERT_EQ(TradeManager_MemoryDataCacheTools::getBindingTradesArray().size(), 2);
    ASSERT_EQ(TradeManager_BindingModel::state(), TradeManager_BindingState::Locked);

    QPointer<TradeManager_BindingPWKeyboardVC> keyboard = presentKeyboard(firstBound());
    ASSERT_FALSE(keyboard.isNull());
    EXPECT_FALSE(keyboard->keyringLockedLabel->isHidden());
    EXPECT_EQ(keyboard->keyringLockedLabel->text(), kLockedText);

    // Ten right entries, one more than the wipe takes: each is told the keyring is locked.
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        type(keyboard, kProtection);
        ASSERT_FALSE(keyboard.isNull());
        EXPECT_EQ(alertMessage(), kLockedText);
        EXPECT_EQ(TraderManager_NSUserDefaultTools::checkBindingPasswordCount(), 0);
        EXPECT_TRUE(answers.isEmpty());
        EXPECT_EQ(keyboard->passwordView->length(), 0);
        closeAlerts();
    }
    // Nothing was wiped, neither at once nor waiting for the keyring.
    EXPECT_EQ(test::readFile(bindingFile), boundBefore);
    EXPECT_TRUE(QFileInfo::exists(fundFile));
    EXPECT_EQ(test::readFile(SecureStore::filePath()), sealedBefore);
    EXPECT_TRUE(store()->isOpenBinding());
    EXPECT_TRUE(store()->bindingPassword().isEmpty());

    // The trader unlocks the keyring: the first right entry opens the record.
    unlockLogin();
    type(keyboard, kProtection);
    EXPECT_EQ(answers, QStringList{QStringLiteral("111111")});
    EXPECT_TRUE(keyboard.isNull());
    EXPECT_EQ(alertMessage(), QString());
    EXPECT_EQ(TraderManager_NSUserDefaultTools::checkBindingPasswordCount(), 0);
    EXPECT_EQ(store()->bindingPassword(), kProtection);
    EXPECT_TRUE(SecureStore::isSealed());
    EXPECT_EQ(SecureStore::inspect().storeId, storeId);
    EXPECT_EQ(test::readFile(bindingFile), boundBefore);

    // A wrong entry is counted again now that it is checked.
    answers.clear();
    keyboard = presentKeyboard(firstBound());
    EXPECT_TRUE(keyboard->keyringLockedLabel->isHidden());
    type(keyboard, QStringLiteral("000000"));
    EXPECT_EQ(alertMessage(), QStringLiteral("保护密码输入错误，您还可以输入9次"));
    EXPECT_EQ(TraderManager_NSUserDefaultTools::checkBindingPasswordCount(), 1);
}

TEST_F(BindingKeyringTest, AKeyringUnlockedBeforeTheKeyboardShowsOpensTheStoreAsItAppears)
{
    ASSERT_EQ(SecureStoreKeyring::open(), SecureStoreKeyring::Outcome::Created);
    bindTwoTraders();
    SecureStore::close();
    lockLogin();
    ASSERT_EQ(SecureStoreKeyring::open(), SecureStoreKeyring::Outcome::Closed);
    unlockLogin();

    // Within the pause of the background asks: the keyboard asks on its own.
    QPointer<TradeManager_BindingPWKeyboardVC> keyboard = presentKeyboard(firstBound());
    ASSERT_TRUE(test::pumpUntil([] { return SecureStore::isSealed(); }, 60000));
    ASSERT_TRUE(test::pumpUntil([&] { return keyboard->keyringLockedLabel->isHidden(); }));
    type(keyboard, kProtection);
    EXPECT_EQ(answers, QStringList{QStringLiteral("111111")});
}

// No keyring service runs at all (nothing on the session bus to ask): there is nothing to
// unlock, and the keyboard says so rather than asking for an unlock. An entry is still
// neither checked nor counted. The keyboard runs in a child process that reaches no
// keyring, over the sealed store and a record bound here.
TEST_F(BindingKeyringTest, WithNoKeyringServiceTheKeyboardSaysThereIsNoneRatherThanLocked)
{
    ASSERT_EQ(SecureStoreKeyring::open(), SecureStoreKeyring::Outcome::Created);
    bindTwoTraders();
    const QString stored = firstBound()->traderPWD;
    SecureStore::close();
    const auto run = PrivateKeyring::runWithoutKeyring(QStringLiteral("BindingWithoutKeyringChild"),
                                                       QStringLiteral("SaysThereIsNone"), Paths::appData(),
                                                       {{QStringLiteral("QORV_BOUND_RECORD"), stored}});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("[  PASSED  ] 1 test."))) << run.output.toStdString();
}

// The trader unlocks the keyring while the keyboard says it is locked: the line goes as
// soon as the keyring is asked again, not at the next entry. The trader coming back to the
// window asks it; so does any read elsewhere in the client, whose opening of the store the
// keyboard hears.
TEST_F(BindingKeyringTest, TheLockedLineGoesWhenTheTraderComesBackToTheWindowAfterAnUnlock)
{
    QPointer<TradeManager_BindingPWKeyboardVC> keyboard = keyboardOverALockedKeyring();
    ASSERT_FALSE(keyboard.isNull());
    unlockLogin();
    window->activateWindow();
    ASSERT_TRUE(test::pumpUntil([&] { return QApplication::activeWindow() == window.get(); }));
    QEvent back(QEvent::ActivationChange);
    QApplication::sendEvent(keyboard, &back);
    ASSERT_TRUE(test::pumpUntil([&] { return keyboard->keyringLockedLabel->isHidden(); }, 60000));
    EXPECT_TRUE(SecureStore::isSealed());
    type(keyboard, kProtection);
    EXPECT_EQ(answers, QStringList{QStringLiteral("111111")});
}

TEST_F(BindingKeyringTest, TheLockedLineGoesWhenTheStoreOpensForAnotherReadAfterAnUnlock)
{
    QPointer<TradeManager_BindingPWKeyboardVC> keyboard = keyboardOverALockedKeyring();
    ASSERT_FALSE(keyboard.isNull());
    unlockLogin();
    bool opened = false;
    SecureStore::askForKeyNow([&opened](bool open) { opened = open; });
    ASSERT_TRUE(test::pumpUntil([&] { return opened; }, 60000));
    ASSERT_TRUE(test::pumpUntil([&] { return keyboard->keyringLockedLabel->isHidden(); }));
}

// The child's half: no keyring to start the store with, so it stays closed for want of one.
class BindingWithoutKeyringChild : public BindingKeyringTest {
public:
    void SetUp() override { test::LogonScreensFixture::SetUp(); }
    void TestBody() override
    {
        Paths::setAppData(qEnvironmentVariable("QORV_KEYRING_CHILD_FOLDER"));
        ASSERT_EQ(SecureStoreKeyring::open(2000), SecureStoreKeyring::Outcome::Closed);
        auto record = std::make_shared<TradeManager_BindingTraderInfoVO>();
        record->marketID = QStringLiteral("3086");
        record->traderID = QStringLiteral("demo001");
        record->traderPWD = qEnvironmentVariable("QORV_BOUND_RECORD");
        ASSERT_TRUE(TradeManager_BindingModel::storeClosedFor(*record));

        QPointer<TradeManager_BindingPWKeyboardVC> keyboard = presentKeyboard(record);
        ASSERT_FALSE(keyboard.isNull());
        EXPECT_FALSE(keyboard->keyringLockedLabel->isHidden());
        EXPECT_EQ(keyboard->keyringLockedLabel->text(), kNoKeyringText);
        type(keyboard, kProtection);
        ASSERT_FALSE(keyboard.isNull());
        EXPECT_EQ(alertMessage(), kNoKeyringText);
        EXPECT_EQ(keyboard->keyringLockedLabel->text(), kNoKeyringText);
        EXPECT_TRUE(answers.isEmpty());
        EXPECT_EQ(TraderManager_NSUserDefaultTools::checkBindingPasswordCount(), 0);
    }
};

const bool childCaseRegistered = [] {
    if (qEnvironmentVariable("QORV_KEYRING_CHILD") != QLatin1String("SaysThereIsNone")) return false;
    ::testing::RegisterTest("BindingWithoutKeyringChild", "SaysThereIsNone", nullptr, nullptr, __FILE__, __LINE__,
                            []() -> test::LogonScreensFixture* { return new BindingWithoutKeyringChild; });
    return true;
}();

} // namespace
