// Security settings, leaving the account, the check-logon thread and the user centre.
#include "AccountFixture.h"

#include "HttpTrade/QorvLog.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_BackPwdWithPhoneOrQuestionVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_LogonVC.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_ModifyPasswordVC.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_ModifyProtectionQuestionsVC.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_OptionsListTableViewController.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_SecuritySettingsTableViewVC.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_UserCenterVC.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_CheckLogonThread.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_DestoryManager.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_NSUserDefaultsTools.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "HttpTrade/UtilProtectiveShieldAlgorithm.h"
#include "PlatformRecords/AccountRecords.h"
#include "platform/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "FrameworkInterface/HandOffTypes.h"
#include "platform/MainQueue.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QKeyEvent>

#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace qorv;
using namespace qorv::test;

namespace {

// Doubles of the two facades: they write what they were asked into one journal.
struct Journal {
    // Entries stand in the order things happened, from the two doubles and from the server's
    // handler alike, and the tests compare the whole list. A step that is missing, doubled or out
    // of turn therefore fails them.
    QStringList entries;
};
// Only logout() leaves an entry; the other methods return nothing usable, since the tear-down is
// judged by its order alone.
class QuotationDouble : public ProtocolQuotationCommunicate {
public:
    explicit QuotationDouble(Journal* j) : journal(j) {}
    NavigationController* gotoQuoteView() override { return nullptr; }
    NavigationController* gotoMyCommodityView() override { return nullptr; }
    ViewController* gotoMarketSortView() override { return nullptr; }
    ViewController* getTimeLineView(const CommodityVO&) override { return nullptr; }
    void setDetailTitle(const QString&) override {}
    void setDetailShareBtn(bool) override {}
    void setDetailBottomView(bool) override {}
    void setDetailBuyBtn(bool, const QString&) override {}
    void setDetailSellBtn(bool, const QString&) override {}
    void setDetailAddBtn(bool, const QString&) override {}
    void setDetailTradeBtn(bool, const QString&) override {}
    void setDetailTovelBtn(bool, const QString&) override {}
    void logout() override { journal->entries << QStringLiteral("quotation logout"); }
    bool continueConnectSocket() override { return false; }
    // Not owned. The fixture's journal has to outlive the double, which the memory data holds by
    // shared pointer.
    Journal* journal;
};
// The counterpart for trade management: exitLogonTrader() is the one call that is journalled, and
// it marks the last step of the tear-down.
class TradeDouble : public ProtocolTradeManagerCommunicate {
public:
    explicit TradeDouble(Journal* j) : journal(j) {}
    NavigationController* gotoTradeManagerVC() override { return nullptr; }
    void getQuickTradeViewByTradeVO(const TradeVO&, std::function<void(ViewController*)>) override {}
    ViewController* gotoMyFundView() override { return nullptr; }
    NavigationController* gotoTradeView(const TradeVO&) override { return nullptr; }
    NavigationController* gotoIssueView(const TradeVO&) override { return nullptr; }
    ViewController* gotoQuotation(const TradeVO&) override { return nullptr; }
    void exitTradeManagerwithTradeError(const QString&) override {}
    void cleanTradeMemoryData() override {}
    QList<std::shared_ptr<OpenBankInfoVO>> getOstravelkinOpenBankList() override { return {}; }
    void exitLogonTrader() override { journal->entries << QStringLiteral("exitLogonTrader"); }
    Journal* journal;
};

// Puts the platform's requests and the facades' calls into one journal, so that a test can check
// the order between a network request and a local call.
class SessionTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        // The platform's "logout" reaches the journal in its place in the order.
        server.setHandler([this](const RecordedRequest& r) {
            const QString protocol = protocolOf(decodeGB18030(r.body));
            {
                // The inner block gives the mutex back before it is locked again for the answers
                // below; holding a plain QMutex across both would deadlock.
                QMutexLocker lock(&answersMutex);
                journal.entries << protocol;
            }
            FakeReply reply;
            QMutexLocker lock(&answersMutex);
            // A protocol without a prepared answer gets RETCODE 0 and an empty message, so a test
            // calls answer() only for the replies it cares about.
            reply.body = platformReply(protocol, answers.value(protocol, QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE>")));
            return reply;
        });
    }
    // With quotation false the facade stays unset, as when quotation was never started. The
    // doubles go into the memory data that is current now, so this has to follow any
    // cleanInstance().
    void startFacades(bool quotation)
    {
        auto memory = CustomMarket_MemoryData::GetInstance();
        if (quotation) memory->quotationCommunicate = std::make_shared<QuotationDouble>(&journal);
        memory->tradeManagerCommunicate = std::make_shared<TradeDouble>(&journal);
    }
    Journal journal;
};

TEST_F(SessionTest, TearDownRunsInOrderAndLeavesAFreshMemoryData)
{
    struct Case {
        const char* name;
        bool loggedOn, quotation;
        QStringList order;
    };
    // The table shows which steps depend on the state: "logout" is sent only for a logged-on user,
    // "quotation logout" needs a started quotation, and "exitLogonTrader" comes last in each row.
    const QList<Case> cases = {
        {"everything started", true, true, {"quotation logout", "logout", "exitLogonTrader"}},
        {"quotation never started", true, false, {"logout", "exitLogonTrader"}},
        {"nobody logged on", false, true, {"quotation logout", "exitLogonTrader"}},
    };
    for (const Case& c : cases) {
        // Each round starts from an empty journal and new memory data; logOn() and startFacades()
        // must come after cleanInstance(), or what they set would be thrown away.
        journal.entries.clear();
        CustomMarket_MemoryData::cleanInstance();
        if (c.loggedOn) logOn();
        startFacades(c.quotation);
        // Holding the old instance keeps it alive, so the new one cannot land at the same address
        // and the comparison of pointers means something. It also lets the old one be looked at
        // afterwards.
        const auto before = CustomMarket_MemoryData::GetInstance();
        bool done = false;
        // The tear-down waits for the platform, so its end is known from the callback and the GUI
        // loop has to be pumped until then.
        CustomMarket_DestoryManager::Destory([&] { done = true; });
        ASSERT_TRUE(pumpUntil([&] { return done; })) << c.name;
        EXPECT_EQ(journal.entries, c.order) << c.name;
        const auto after = CustomMarket_MemoryData::GetInstance();
        EXPECT_NE(after.get(), before.get()) << c.name;
        EXPECT_FALSE(after->logonUserInfo) << c.name;
        EXPECT_FALSE(after->tradeManagerCommunicate) << c.name;
        EXPECT_FALSE(after->mainTabBarController) << c.name;
        // The old instance is emptied too, not just replaced: whoever still holds it must not find
        // the user or the trade facade there.
        EXPECT_FALSE(before->logonUserInfo) << c.name;
        EXPECT_FALSE(before->tradeManagerCommunicate) << c.name;
    }
    // The last round sends no logout, so this is the request of the second round; it carries the
    // session of the user that logOn() set.
    EXPECT_EQ(elementOf(lastSent(QStringLiteral("logout")), QStringLiteral("SESSIONID")), QStringLiteral("4242"));
}

TEST_F(SessionTest, RefusedLogoutIsLoggedAndTheUserForgotten)
{
    ConsoleCapture console;
    answer(QStringLiteral("logout"), QStringLiteral("<RETCODE>-7</RETCODE><MESSAGE>会话不存在</MESSAGE>"));
    logOn();
    bool done = false;
    CustomMarket_DestoryManager::Logout([&] { done = true; });
    // Checked before the loop is pumped for the callback: the user is forgotten as soon as
    // Logout() returns, whatever the platform answers later.
    EXPECT_FALSE(CustomMarket_MemoryData::GetInstance()->logonUserInfo);
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    // The platform's own MESSAGE follows the fixed text in the log, so the reason for the refusal
    // is kept although no step depends on it.
    EXPECT_TRUE(console.text().contains(QStringLiteral("退出时发生错误，错误信息:会话不存在"))) << console.text().toStdString();
}

// Leaving the account (the settings list's exit button) waits for the platform's answer to
// "logout" off the GUI thread: the window goes on serving (a posted function runs) while
// the answer is held, and the tear-down goes on in its order once it comes.
TEST_F(SessionTest, TheWindowAnswersWhileLeavingTheAccountWaitsForThePlatform)
{
    // The gate guards the two flags shared by the server's handler and the GUI thread: arrived
    // says that the logout has reached the platform, released lets its answer go.
    std::mutex gate;
    std::condition_variable changed;
    bool arrived = false, released = false;
    server.setHandler(
        [&](const RecordedRequest& r) {
            const QString protocol = protocolOf(decodeGB18030(r.body));
            {
                // The journal's lock is dropped before the gate is taken, and the posted function
                // below keeps them apart in the same way. The two are never held together, so they
                // cannot deadlock on each other.
                QMutexLocker journalLock(&answersMutex);
                journal.entries << protocol;
            }
            std::unique_lock<std::mutex> lock(gate);
            // Only the logout is held; other requests are answered at once. The wait gives up the
            // gate while it sleeps, which is what lets holding() and release() get in.
            if (protocol == QLatin1String("logout")) {
                arrived = true;
                changed.notify_all();
                // Long enough that a tear-down holding the GUI thread shows as one.
                changed.wait_for(lock, std::chrono::seconds(20), [&] { return released; });
            }
            FakeReply reply;
            reply.body = platformReply(protocol, QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE>"));
            return reply;
        },
        FakeHttpServer::Recorded::OnArrival);
    // True from the arrival of the logout until release() is called, read under the gate because
    // the handler writes arrived from outside the GUI thread.
    const auto holding = [&] {
        std::lock_guard<std::mutex> lock(gate);
        return arrived && !released;
    };
    const auto release = [&] {
        std::lock_guard<std::mutex> lock(gate);
        released = true;
        changed.notify_all();
    };
    logOn();
    // The new welcome screen finds no configuration server.
    Settings::setValue(QLatin1String(SettingKeys::kConfigUrl),
                       QStringLiteral("http://127.0.0.1:%1/web/com.html").arg(FakeHttpServer::closedPort()));
    auto* list = show(new CustomMarket_OptionsListTableViewController);
    list->loadViewIfNeeded();
    startFacades(true);
    // Turns null when the old root controller is destroyed, which happens once the welcome screen
    // has taken its place; the test uses it as the sign that the tear-down is over.
    QPointer<ViewController> oldRoot = window->rootViewController();
    list->exitButton()->click();

    bool ran = false, heldWhenPostedRan = false;
    QStringList journalWhenPostedRan;
    // Either condition ends the wait, so a tear-down that is through already does not have to run
    // into the time limit before the checks below judge it.
    ASSERT_TRUE(pumpUntil([&] { return holding() || oldRoot.isNull(); })) << "no logout was sent";
    // The posted function lets the logout go itself. If the GUI thread were blocked by the logout,
    // the function could not run and the answer would come only after the handler's 20 seconds.
    MainQueue::post([&] {
        ran = true;
        heldWhenPostedRan = holding();
        {
            // holding() stays true even if the handler's wait runs out, as only release() sets the
            // flag. The copy of the journal is therefore needed as well: with "exitLogonTrader" in
            // it, the tear-down had already gone past the logout.
            QMutexLocker journalLock(&answersMutex);
            journalWhenPostedRan = journal.entries;
        }
        release();
    });
    // Both are needed: the posted function must have run, and the tear-down it released must have
    // come to its end before the journal is read without the lock.
    ASSERT_TRUE(pumpUntil([&] { return ran && oldRoot.isNull(); }));
    EXPECT_TRUE(heldWhenPostedRan) << "the posted function ran only after the logout had its answer";
    EXPECT_EQ(journalWhenPostedRan, (QStringList{"quotation logout", "logout"}))
        << "trade management logs out only after the platform's answer";
    EXPECT_EQ(journal.entries, (QStringList{"quotation logout", "logout", "exitLogonTrader"}));
    EXPECT_TRUE(qobject_cast<CustomMarket_WelcomeViewController*>(window->rootViewController()));
    EXPECT_FALSE(CustomMarket_MemoryData::GetInstance()->logonUserInfo);
}

TEST_F(SessionTest, PasswordChangeChecksThenTearsDownAndRestartsFromWelcome)
{
    using Form = CustomMarket_ModifyPasswordVC;
    logOn();
    // The code is stored first because it has two parts to play: it goes out as PINSCODE with the
    // change, and it must be gone after a successful one.
    CustomMarket_NSUserDefaultsTools::setActiveCode(QStringLiteral("UC-1"));
    auto* form = show(new Form);
    // Each row breaks one rule and names the text expected for it. "12345678" is refused for being
    // digits only, while "abcd1234" passes; the last row differs from it just in the order of the
    // final two digits, "1243".
    const struct {
        const char* old;
        const char* fresh;
        const char* confirm;
        const char* key;
    } checks[] = {
        {"", "abcd1234", "abcd1234", "txOrdPasswordIsNil"},
        {"old12345", "", "abcd1234", "txNewPasswordIsNil"},
        {"old12345", "abcd1234", "", "txConfirmPasswordIsNil"},
        {"old12345", "12345678", "12345678", "txPasswordError"},
        {"old12345", "abcd1234", "abcd1243", "txConfirmPasswordError"},
    };
    for (const auto& c : checks) {
        form->originalPasswordTextField()->setText(QString::fromLatin1(c.old));
        form->setNewPasswordTextField()->setText(QString::fromLatin1(c.fresh));
        form->confirmNewPasswordTextField()->setText(QString::fromLatin1(c.confirm));
        form->confirmButtonClick();
        EXPECT_EQ(alertMessage(), accountText(QString::fromLatin1(c.key))) << c.key;
        closeAlerts();
    }
    // All five rows were stopped in the form itself, so the platform has seen nothing yet.
    EXPECT_EQ(server.requestCount(), 0);

    answer(QStringLiteral("modifypassword"), QStringLiteral("<RETCODE>-2</RETCODE><MESSAGE>原密码错误</MESSAGE>"));
    form->originalPasswordTextField()->setText(QStringLiteral("old12345"));
    form->setNewPasswordTextField()->setText(QStringLiteral("abcd1234"));
    form->confirmNewPasswordTextField()->setText(QStringLiteral("abcd1234"));
    form->confirmButtonClick();
    settle();
    EXPECT_EQ(alertMessage(), QStringLiteral("原密码错误"));
    closeAlerts();
    // A refused change is no reason to leave: the user stays logged on and the form stays open for
    // another try.
    EXPECT_TRUE(CustomMarket_MemoryData::GetInstance()->logonUserInfo);

    answer(QStringLiteral("modifypassword"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE>"));
    // The new welcome screen finds no configuration server.
    Settings::setValue(QLatin1String(SettingKeys::kConfigUrl),
                       QStringLiteral("http://127.0.0.1:%1/web/com.html").arg(FakeHttpServer::closedPort()));
    // The facades are started only now, since the tear-down that needs them comes with the
    // accepted change and not with the refused one.
    startFacades(true);
    const auto before = CustomMarket_MemoryData::GetInstance();
    QPointer<ViewController> oldRoot = window->rootViewController();
    // The fields are not filled again. The refused try left them as they were, which the
    // OLDPASSWORD and NEWPASSWORD read below confirm.
    form->confirmButtonClick();
    settle();
    const QString doc = lastSent(QStringLiteral("modifypassword"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("PINSCODE")), QStringLiteral("UC-1"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("OLDPASSWORD")), QStringLiteral("old12345"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("NEWPASSWORD")), QStringLiteral("abcd1234"));
    EXPECT_EQ(alertMessage(), accountText(QStringLiteral("changePasswordSuccess")));
    // The handler has journalled both "modifypassword" requests by now. Clearing has to come
    // before the alert is closed, because closing it is what starts the tear-down.
    journal.entries.clear();
    closeAlerts();
    ASSERT_TRUE(pumpUntil([&] { return oldRoot.isNull(); }));
    EXPECT_EQ(journal.entries, (QStringList{"quotation logout", "logout", "exitLogonTrader"}));
    // Without the stored code the next start has no earlier activation to go by; null, not merely
    // empty, is what the getter must return.
    EXPECT_TRUE(CustomMarket_NSUserDefaultsTools::activeCode().isNull());
    EXPECT_TRUE(qobject_cast<CustomMarket_WelcomeViewController*>(window->rootViewController()));
    EXPECT_NE(CustomMarket_MemoryData::GetInstance().get(), before.get());
}

TEST_F(SessionTest, ForgottenPasswordOpensRecoveryInTheModeOfTheCheck)
{
    logOn(QStringLiteral("me"));
    auto* form = show(new CustomMarket_ModifyPasswordVC);
    // TYPE in the answer to "checkuser" picks the way: "1" opens recovery without questions, "2"
    // opens it with the account's questions, and "3" opens nothing.
    const struct {
        const char* type;
        bool opens, questions;
    } cases[] = {{"1", true, false}, {"2", true, true}, {"3", false, false}};
    for (const auto& c : cases) {
        answer(QStringLiteral("checkuser"),
               QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE><TYPE>%1</TYPE><Q1>问一</Q1><Q2>问二</Q2>").arg(QLatin1String(c.type)));
        form->findPasswordButton();
        settle();
        EXPECT_EQ(elementOf(lastSent(QStringLiteral("checkuser")), QStringLiteral("USERID")), QStringLiteral("me"));
        auto* recovery = qobject_cast<CustomMarket_BackPwdWithPhoneOrQuestionVC*>(nav->topViewController());
        EXPECT_EQ(recovery != nullptr, c.opens) << c.type;
        // Nothing was pushed in this case, so the pop at the end of the round must be skipped as
        // well.
        if (!recovery) continue;
        EXPECT_EQ(recovery->isNewUser(), c.questions) << c.type;
        // The user is logged on and the check was already made for "me", so the screen does not
        // ask for the ID again.
        EXPECT_TRUE(recovery->userIDView()->isHidden());
        if (c.questions) {
            EXPECT_EQ(recovery->question2TF()->text(), QStringLiteral("问二"));
        }
        nav->popViewController(false);
        settle();
    }
}

TEST_F(SessionTest, QuestionStagesFromTheSecurityList)
{
    logOn(QStringLiteral("me"));
    auto* list = show(new CustomMarket_SecuritySettingsTableViewVC);
    EXPECT_EQ(list->rowIdentifiers(), (QStringList{"ModifyPassword", "ModifyProtectionQuestions"}));
    list->rowButton(0)->click();
    settle();
    EXPECT_TRUE(qobject_cast<CustomMarket_ModifyPasswordVC*>(nav->topViewController()));
    nav->popToRootViewController(false);
    settle();

    // A first setting: straight to the new questions, with empty current answers.
    answer(QStringLiteral("checkuser"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE><TYPE>1</TYPE>"));
    // The row does not open a screen by itself: it sends "checkuser" first, and the TYPE that
    // comes back decides which stage is shown.
    list->rowButton(1)->click();
    settle();
    EXPECT_FALSE(list->activityIndicator()->isAnimating());
    auto* first = qobject_cast<CustomMarket_ModifyProtectionQuestionsVC*>(nav->topViewController());
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isFirstSetQuestion());
    EXPECT_TRUE(first->oldPWDView()->isHidden());
    EXPECT_TRUE(first->setPQView()->isVisible());
    // Both questions are the same here while the answers differ, so the alert can come only from
    // the comparison of the questions. Changing the second question alone is then enough to save.
    first->reset_question1()->setText(QStringLiteral("问甲"));
    first->reset_anwser1()->setText(QStringLiteral("答甲"));
    first->reset_question2()->setText(QStringLiteral("问甲"));
    first->reset_anwser2()->setText(QStringLiteral("答乙"));
    first->confirmBtnClick();
    EXPECT_EQ(alertMessage(), accountText(QStringLiteral("questionsDoNotSame")));
    closeAlerts();
    first->reset_question2()->setText(QStringLiteral("问乙"));
    first->confirmBtnClick();
    settle();
    const QString firstSave = lastSent(QStringLiteral("mq"));
    EXPECT_EQ(elementOf(firstSave, QStringLiteral("OA1")), QString());
    EXPECT_EQ(elementOf(firstSave, QStringLiteral("OA2")), QString());
    EXPECT_EQ(elementOf(firstSave, QStringLiteral("Q2")), QStringLiteral("问乙"));
    EXPECT_EQ(alertMessage(), accountText(QStringLiteral("sqaChange_success")));
    closeAlerts();
    // Closing the success alert takes the form off the stack and leads back to the list, from
    // which the next case starts.
    EXPECT_EQ(nav->topViewController(), list);

    // An account with questions: check the current answers first.
    answer(QStringLiteral("checkuser"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE><TYPE>2</TYPE><Q1>旧一</Q1><Q2>旧二</Q2>"));
    // "cq" checks the current answers at the platform. It refuses at first, so that the form can
    // be seen staying in its first stage.
    answer(QStringLiteral("cq"), QStringLiteral("<RETCODE>-5</RETCODE><MESSAGE>答案错误</MESSAGE>"));
    list->rowButton(1)->click();
    settle();
    auto* change = qobject_cast<CustomMarket_ModifyProtectionQuestionsVC*>(nav->topViewController());
    ASSERT_TRUE(change);
    EXPECT_EQ(change->oldQuestion1()->text(), QStringLiteral("旧一"));
    EXPECT_TRUE(change->setPQView()->isHidden());
    // With both answers empty the form raises no alert but puts the cursor into the first one.
    change->verifyBtnClick();
    EXPECT_TRUE(InputViews::isFirstResponder(change->old_anwser1()));
    change->old_anwser1()->setText(QStringLiteral("甲一"));
    // The blank inside the second answer is what gets it refused with answer2_error; "甲二" without
    // it goes through to the platform.
    change->old_anwser2()->setText(QStringLiteral("甲 二"));
    change->verifyBtnClick();
    EXPECT_EQ(alertMessage(), accountText(QStringLiteral("answer2_error")));
    closeAlerts();
    change->old_anwser2()->setText(QStringLiteral("甲二"));
    change->verifyBtnClick();
    settle();
    EXPECT_EQ(alertMessage(), QStringLiteral("答案错误"));
    closeAlerts();
    // A refusal leaves the stage as it was: the check can be repeated and the new questions stay
    // hidden until the platform has accepted the answers.
    EXPECT_TRUE(change->verifyBtnView()->isVisible());
    EXPECT_TRUE(change->setPQView()->isHidden());

    answer(QStringLiteral("cq"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE>"));
    // The same answers are sent once more without typing; only the platform's reply differs, so
    // the change of stage comes from RETCODE 0.
    change->verifyBtnClick();
    settle();
    EXPECT_TRUE(change->verifyBtnView()->isHidden());
    EXPECT_TRUE(change->setPQView()->isVisible());
    // Proven answers show grey, as painted: the field's own fill used to cover the grey.
    for (TextField* proven : {change->old_anwser1(), change->old_anwser2()}) {
        EXPECT_TRUE(CustomMarket_AccountScreen::isLocked(proven));
        const QImage shown = proven->grab().toImage();
        // The point lies 8 pixels from the right edge at half height, clear of the short text at
        // the left, so it shows the fill and not a letter.
        EXPECT_EQ(shown.pixelColor(shown.width() - 8, shown.height() / 2), QColor(Qt::lightGray));
    }
    change->reset_question1()->setText(QStringLiteral("新一"));
    change->reset_anwser1()->setText(QStringLiteral("新答一"));
    change->reset_question2()->setText(QStringLiteral("新二"));
    change->reset_anwser2()->setText(QStringLiteral("新答二"));
    change->confirmBtnClick();
    settle();
    const QString save = lastSent(QStringLiteral("mq"));
    // The old answers go out a second time with the save, as OA1 and OA2, which is why the locked
    // fields have to keep their text after the check.
    EXPECT_EQ(elementOf(save, QStringLiteral("OA1")), QStringLiteral("甲一"));
    EXPECT_EQ(elementOf(save, QStringLiteral("OA2")), QStringLiteral("甲二"));
    EXPECT_EQ(elementOf(save, QStringLiteral("SESSIONID")), QStringLiteral("4242"));

    // Neither "1" nor "2": nothing opens.
    closeAlerts();
    settle();
    answer(QStringLiteral("checkuser"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE><TYPE>9</TYPE>"));
    list->rowButton(1)->click();
    settle();
    EXPECT_EQ(nav->topViewController(), list);
}

// Return in the last answer of a stage presses that stage's button, as in the sibling
// forms: the current answers are checked, then the new questions saved; Return in an
// earlier field only moves on.
TEST_F(SessionTest, ReturnInTheLastAnswerPressesTheStagesButton)
{
    logOn(QStringLiteral("me"));
    auto* list = show(new CustomMarket_SecuritySettingsTableViewVC);
    answer(QStringLiteral("checkuser"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE><TYPE>2</TYPE><Q1>旧一</Q1><Q2>旧二</Q2>"));
    answer(QStringLiteral("cq"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE>"));
    answer(QStringLiteral("mq"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE>"));
    list->rowButton(1)->click();
    settle();
    auto* change = qobject_cast<CustomMarket_ModifyProtectionQuestionsVC*>(nav->topViewController());
    ASSERT_TRUE(change);
    // The field gets the focus first, as it would from a trader typing in it. sendEvent() delivers
    // the key before it returns, and the last settle() lets whatever the key set off, such as a
    // request and its answer, run through.
    const auto returnIn = [](QWidget* field) {
        InputViews::becomeFirstResponder(field);
        settle();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(field, &press);
        settle();
    };
    // Counting the requests of one protocol lets the test tell one press from two, and a check
    // from a save.
    const auto sent = [this](const char* protocol) { return protocolsSent().count(QLatin1String(protocol)); };

    change->old_anwser1()->setText(QStringLiteral("甲一"));
    change->old_anwser2()->setText(QStringLiteral("甲二"));
    returnIn(change->old_anwser1());
    EXPECT_EQ(sent("cq"), 0) << "an earlier answer only moves on";
    EXPECT_TRUE(change->old_anwser2()->hasFocus());
    returnIn(change->old_anwser2());
    ASSERT_TRUE(pumpUntil([&] { return change->setPQView()->isVisible(); }));
    EXPECT_EQ(sent("cq"), 1);
    // One Return must not run on into the next stage: the answers are checked, but nothing is
    // saved while the new questions are still empty.
    EXPECT_EQ(sent("mq"), 0);

    change->reset_question1()->setText(QStringLiteral("新一"));
    change->reset_anwser1()->setText(QStringLiteral("新答一"));
    change->reset_question2()->setText(QStringLiteral("新二"));
    change->reset_anwser2()->setText(QStringLiteral("新答二"));
    returnIn(change->reset_anwser2());
    ASSERT_TRUE(pumpUntil([&] { return sent("mq") == 1; }));
    EXPECT_EQ(elementOf(lastSent(QStringLiteral("mq")), QStringLiteral("Q2")), QStringLiteral("新二"));
    EXPECT_EQ(sent("cq"), 1) << "the checked answers are not checked again";
    closeAlerts();
}

// ---------------------------------------------------------------- check-logon thread

class CheckLogonTest : public AccountTest {
protected:
    void TearDown() override
    {
        // The thread goes before the base fixture is torn down, since its checks use the server
        // and the memory data that belong there.
        thread.reset();
        AccountTest::TearDown();
    }
    // Lets the thread finish the current check and go to sleep.
    void checked(int requests)
    {
        // The request count alone is not enough, as it can be reached before the answer has been
        // worked on. Once the thread also sleeps on the clock, that check is finished, and
        // settle() runs what it left for the GUI thread.
        ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == requests && clock->sleepers() == 1; }));
        settle();
    }
    // Time moves only through advance(), so each check is started by the test and no real interval
    // has to pass.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<CustomMarket_CheckLogonThread> thread;
};

TEST_F(CheckLogonTest, AnswersThePreviousNumberAndForgetsTheUserOnlyOnMinus101)
{
    // The user has to be there before the thread starts, because a check with nobody logged on
    // sends nothing and checked(1) would wait in vain.
    logOn();
    answer(QStringLiteral("islogon"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE><NUM>31415</NUM>"));
    thread = std::make_unique<CustomMarket_CheckLogonThread>(clock);
    thread->start();
    checked(1);
    // No answer yet: the element goes empty, as every unset element does.
    EXPECT_EQ(elementOf(lastSent(QStringLiteral("islogon")), QStringLiteral("A")), QString());
    EXPECT_EQ(elementOf(lastSent(QStringLiteral("islogon")), QStringLiteral("SESSIONID")), QStringLiteral("4242"));
    // The NUM of this answer is kept and answered only with the next request, so the A element
    // always lags one check behind.
    EXPECT_EQ(thread->quotionStr(), QStringLiteral("31415"));

    answer(QStringLiteral("islogon"), QStringLiteral("<RETCODE>-102</RETCODE><MESSAGE>繁忙</MESSAGE>"));
    clock->advance(CustomMarket_CheckLogonThread::kIntervalMs);
    checked(2);
    EXPECT_EQ(elementOf(lastSent(QStringLiteral("islogon")), QStringLiteral("A")), platformChallengeAnswer(QStringLiteral("31415")));
    EXPECT_TRUE(CustomMarket_MemoryData::GetInstance()->logonUserInfo);
    // -102 is an error like any other: the user stays, and as the answer brought no NUM, the 31415
    // from the first check is still the number to answer.
    EXPECT_EQ(thread->quotionStr(), QStringLiteral("31415"));

    // Trade management works on the user's trader files when the session expires.
    auto memory = CustomMarket_MemoryData::GetInstance();
    memory->tradeManagerCommunicate =
        TradeManagerCommunicate::TradeManagerCommunicateInitWithTradeManagerStartVO(TradeManagerStartVO{}, nullptr);
    // Gives trade management a user name first, so that finding it empty after the -101 shows that
    // the expiry cleared it.
    TradeManagerCommunicate::changePlatformUser(memory->logonUserInfo->userID);
    ASSERT_FALSE(QString(TradeManager_MemoryData::getInstance()->userName).isEmpty());
    answer(QStringLiteral("islogon"), QStringLiteral("<RETCODE>-101</RETCODE><MESSAGE>会话失效</MESSAGE>"));
    clock->advance(CustomMarket_CheckLogonThread::kIntervalMs);
    checked(3);
    EXPECT_FALSE(CustomMarket_MemoryData::GetInstance()->logonUserInfo);
    // As at a logout, the files turn back to nobody's.
    EXPECT_TRUE(QString(TradeManager_MemoryData::getInstance()->userName).isEmpty());
    // The facade and the trade manager's memory are shared beyond this test, so they are taken
    // down here and not left for the next one.
    memory->tradeManagerCommunicate.reset();
    TradeManager_MemoryData::dispose();

    // Nobody logged on: nothing is sent.
    clock->advance(CustomMarket_CheckLogonThread::kIntervalMs);
    // The thread has to be asleep again before the count is read, and the short pump gives a
    // request that should not exist the time to show up.
    ASSERT_TRUE(clock->waitForSleepers(1));
    pumpFor(20);
    EXPECT_EQ(server.requestCount(), 3);
}

TEST_F(CheckLogonTest, StopsWithinTheCurrentTick)
{
    // Nobody is logged on, so the thread reaches its sleep without a request and can be stopped
    // from there.
    thread = std::make_unique<CustomMarket_CheckLogonThread>(clock);
    thread->start();
    ASSERT_TRUE(clock->waitForSleepers(1));
    // The clock is not advanced after this, so the stop itself has to wake the sleeper. The 5000
    // ms are just the limit after which wait() reports failure.
    thread->pleaseStop();
    // Ends without the clock moving on.
    EXPECT_TRUE(thread->wait(5000));
}

// ---------------------------------------------------------------- user centre

TEST_F(AccountTest, UserCentreOffersLogonAndRefreshesOnEveryAppearance)
{
    auto* centre = show(new CustomMarket_UserCenterVC);
    EXPECT_TRUE(centre->logonButton()->isVisible());
    EXPECT_FALSE(centre->userNameLabel()->isVisible());
    centre->logonButton()->click();
    settle();
    auto* logon = qobject_cast<CustomMarket_LogonVC*>(nav->topViewController());
    ASSERT_TRUE(logon);

    // The user is put straight into the memory data, and the centre is not told. It has to notice
    // on its own when it appears again after the pop.
    auto user = std::make_shared<CustomMarket_LogonUserInfoVO>();
    user->userID = QStringLiteral("u7");
    CustomMarket_MemoryData::GetInstance()->logonUserInfo = user;
    nav->popViewController(false);
    settle();
    EXPECT_FALSE(centre->logonButton()->isVisible());
    // Without a name the user ID stands in for it, and a missing mail address shows as "--".
    EXPECT_EQ(centre->userNameLabel()->text(), QStringLiteral("u7"));
    EXPECT_EQ(centre->mailLabel()->text(), QStringLiteral("--"));

    // The same object is changed in place. Pushing and popping a plain screen makes the centre
    // appear again, and that must be enough for it to read the new values.
    user->name = QStringLiteral("李四");
    user->mail = QStringLiteral("l@x.cn");
    nav->pushViewController(new CustomMarket_AccountScreen, false);
    settle();
    nav->popViewController(false);
    settle();
    EXPECT_EQ(centre->userNameLabel()->text(), QStringLiteral("李四"));
    EXPECT_EQ(centre->mailLabel()->text(), QStringLiteral("l@x.cn"));
}

TEST_F(AccountTest, LogonScreenLeadsToRegistrationAndBothRecoveries)
{
    auto* logon = show(new CustomMarket_LogonVC);
    // The target screens are compared by the class name from Qt's meta-object, which includes the
    // namespace; hence the "qorv::" in front of each.
    const struct {
        Button* button;
        const char* screen;
    } ways[] = {
        {logon->registerButton(), "qorv::CustomMarket_RegisterWithQuestionVC"},
        {logon->backPwdBtn(), "qorv::CustomMarket_BackPwdWithPhoneOrQuestionVC"},
        {logon->backUserIDBtn(), "qorv::CustomMarket_BackUserIDVC"},
    };
    for (const auto& w : ways) {
        w.button->click();
        settle();
        EXPECT_STREQ(nav->topViewController()->metaObject()->className(), w.screen);
        // Back to the logon screen without animation, so that the next button is pressed on the
        // screen it belongs to.
        nav->popViewController(false);
        settle();
    }
}

} // namespace
