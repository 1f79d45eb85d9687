// The binding screens: the protection-password keyboard, the set-up, the binding list,
// binding one trader, and the logon list's binding paths, over a scripted logon
// sequence.
#include "LogonScreensFixture.h"
#include "TradeManagerFixture.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_BindingListVC.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_BindingPWKeyboardVC.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_BindingSetupScreens.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_SixDotEntry.h"
#include "YR_TradeManager/TraderManager_NSUserDefaultTools.h"
#include "YR_TradeManager/Utils/TradeManager_BindingCipher.h"
#include "YR_TradeManager/Utils/TradeManager_BindingModel.h"
#include "HttpTrade/Crypto.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/SecureStore.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/View.h"
#include "support/FieldInput.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QSemaphore>
#include <QKeyEvent>
#include <QWindow>
#include <QThread>
#include <atomic>

using namespace qorv;

namespace {

// A bound record whose stored password no protection password opens.
constexpr const char* kDamaged = "AAAAAAAAAAAAAAAAAAAAAA==";

// The tests share the memory store, the bound file and the saved count with the screens, and read
// them to see what a screen did. Many loop over rows inside one test, so each round has to put
// that state back itself: SetUp() runs once per test, not once per row.
class BindingScreensTest : public test::LogonScreensFixture {
protected:
    void SetUp() override
    {
        test::LogonScreensFixture::SetUp();
        // Log-offs are the requests the tests look for; this default lets them succeed without
        // each test scripting a reply.
        server.setDefaultReply(test::reply(test::coded("user_logoff", 0)));
    }
    static std::shared_ptr<TradeManager_MemoryData> store() { return TradeManager_MemoryData::getInstance(); }

    // Two history traders under the protection password 123456: the binding list (reached
    // from another screen, so never the stack's only one) and the binding screen its first
    // row's button opens (nullptr when none opened). The list goes to *listOut when asked.
    TradeManager_BindingOrLogonTraderVC* openBindingOfTheFirstHistoryTrader(TradeManager_BindingListVC** listOut = nullptr)
    {
        // Two traders are the least that binding accepts, and the password in the store puts the
        // model in the state it has after the set-up, before a trader is bound.
        writeHistory({history("3087", "T0002"), history("3088", "T0003")});
        store()->setBindingPassword(QStringLiteral("123456"));
        show(new ViewController);
        auto* list = new TradeManager_BindingListVC;
        nav->pushViewController(list, false);
        test::settle();
        list->bindingBtnClick(0);
        test::settle();
        if (listOut) *listOut = list;
        // The cast gives nullptr when the list is still on top, so callers assert on the result
        // before they use it.
        return qobject_cast<TradeManager_BindingOrLogonTraderVC*>(nav->topViewController());
    }

    // Six digits one key at a time, then the entry's reset.
    static void type(TradeManager_BindingPWKeyboardVC* keyboard, const char* digits)
    {
        // The right entry closes the keyboard and deletes it while this function is still pumping,
        // so the wait goes through a guard that turns null. A caller that uses its own pointer
        // afterwards needs a guard too, unless it knows the entry was wrong.
        QPointer<TradeManager_BindingPWKeyboardVC> guard(keyboard);
        for (const char* c = digits; *c; ++c) keyboard->bindingPWTF()->insertText(QString(QLatin1Char(*c)));
        // The entry is checked on a worker (the full hash, slow under the sanitizers) and
        // resets once the answer is back; a loaded machine may be late.
        test::pumpUntil([&] { return guard.isNull() || (!guard->isChecking() && guard->bindingPWTF()->text().isEmpty()); },
                        60000);
        test::settle();
    }
    static void type(TradeManager_BindingSetPasswordVC* screen, const char* digits)
    {
        QPointer<TradeManager_BindingSetPasswordVC> guard(screen);
        // Read before the first key, because the step may turn as soon as the sixth digit is
        // taken. The wait below compares against this value.
        const bool wasFirst = screen->isFirst;
        for (const char* c = digits; *c; ++c) screen->passwordTF()->insertText(QString(QLatin1Char(*c)));
        // Done once the entry is empty again and the screen has taken the entry: it asks again,
        // starts over (both turn the step), or moves on to the list.
        test::pumpUntil([&] {
            // The order matters: a deleted screen is done and must not be touched, and a field
            // with text in it is not done whatever the step says. First entry: isFirst goes from
            // true to false. Different second entry: false to true. Equal second entry: isFirst
            // stays false, and the change of the top screen ends the wait.
            if (guard.isNull()) return true;
            if (!guard->passwordTF()->text().isEmpty()) return false;
            auto* nav = guard->navigationController();
            return guard->isFirst != wasFirst || (nav && nav->topViewController() != guard.data());
        }, 60000);
        test::settle();
    }
    static int visibleDots(QWidget* entry)
    {
        int n = 0;
        // The dots are found by their tags, 101 for the first to 106 for the sixth. isHidden()
        // reads the dot's own flag, while isVisible() would also need every parent on screen; the
        // entry that is tested without a window could not be counted that way.
        for (int tag = 101; tag <= 106; ++tag)
            if (QWidget* dot = View::viewWithTag(entry, tag); dot && !dot->isHidden()) ++n;
        return n;
    }
    // Traders logged on to the fake trade server, whose log-offs it records.
    void logOn(const char* market, const char* trader)
    {
        TradeManager_CurrentTraderInfoVO t;
        t.marketID = QString::fromLatin1(market);
        t.traderID = QString::fromLatin1(trader);
        t.sessionID = QStringLiteral("77");
        // Both addresses lead to the fake server, so whichever one a log-off uses, the request is
        // recorded there.
        t.entranceTradeServerURL = server.url(QStringLiteral("/t"));
        t.tradeServerDic.insert(QStringLiteral("4"), server.url(QStringLiteral("/t")));
        store()->setLogonTrader(t);
    }
    QStringList loggedOff()
    {
        // Log-offs run on their own, so the list is read only after the outstanding ones are
        // through. A trader named in several requests counts once, which lets the tests compare
        // with a plain list of IDs.
        TradeManagerCommunicate::waitForLogoffs();
        QStringList users;
        for (const auto& r : test::requestsOf(server, "user_logoff")) users << test::element(r, "U");
        users.removeDuplicates();
        return users;
    }
    test::FakeHttpServer server;
};

// ---------------------------------------------------------------- keyboard

TEST_F(BindingScreensTest, KeyboardEntriesByStoredCount)
{
    // The number in the alert is 10 minus the count after the try: 8 stored becomes 9 and leaves
    // 1, 4 becomes 5 and leaves 5. A null alert means no alert may be up, and a null record keeps
    // the good password text.
    const struct {
        const char* what;
        qint64 stored;
        const char* record;   // stored password text, null for the good one
        const char* digits;
        const char* alert;    // null: none
        qint64 storedAfter;
        bool answered;        // the block was called (and with what)
        const char* answer;
    } rows[] = {
        {"first wrong entry", 0, nullptr, "654321", "保护密码输入错误，您还可以输入9次", 1, false, nullptr},
        {"the ninth wrong entry leaves one", 8, nullptr, "000000", "保护密码输入错误，您还可以输入1次", 9, false, nullptr},
        {"a count kept from an earlier run", 4, nullptr, "000000", "保护密码输入错误，您还可以输入5次", 5, false, nullptr},
        {"the right entry resets at once", 6, nullptr, "123456", nullptr, 0, true, "pw2"},
        {"a record that does not decipher is wrong", 0, kDamaged, "123456", "保护密码输入错误，您还可以输入9次", 1, false,
         nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        writeBound();
        // The row with the right entry leaves its password in the store; each round starts as if
        // the protection password had not been given yet.
        store()->setBindingPassword(QString());
        answers.clear();
        TraderManager_NSUserDefaultTools::setCheckBindingPasswordCount(row.stored);
        // A copy, so that the damaged text reaches the keyboard alone and the bound record itself
        // stays good.
        auto record = std::make_shared<TradeManager_BindingTraderInfoVO>(*firstBound());
        if (row.record) record->traderPWD = QString::fromLatin1(row.record);
        QPointer<TradeManager_BindingPWKeyboardVC> keyboard = presentKeyboard(record);
        type(keyboard, row.digits);
        // type() has waited for the worker's answer, so the count, the alert and the answers are
        // final here.
        EXPECT_EQ(TraderManager_NSUserDefaultTools::checkBindingPasswordCount(), row.storedAfter);
        EXPECT_EQ(alertMessage(), row.alert ? QString::fromUtf8(row.alert) : QString());
        if (row.answered) {
            EXPECT_EQ(answers, QStringList{QString::fromLatin1(row.answer)});
            EXPECT_EQ(store()->bindingPassword(), QString::fromLatin1(row.digits));
            // The right entry closes the keyboard by itself; after a wrong one it stays for the
            // next try, and the test has to close it before the next round presents another.
            EXPECT_TRUE(keyboard.isNull());
        } else {
            EXPECT_TRUE(answers.isEmpty());
            ASSERT_FALSE(keyboard.isNull());
            // The entry starts again empty for the next try.
            EXPECT_EQ(visibleDots(keyboard->passwordView), 0);
            EXPECT_TRUE(keyboard->bindingPWTF()->text().isEmpty());
            keyboard->closeBtnClick();
        }
        closeAlerts();
        test::settle();
    }
}

// Work the screens hand to a worker, held there until the test lets it go; it notes the
// thread it ran on.
struct HeldWork {
    // started gets one permit for each call that has reached the worker; gate holds that call
    // until the test gives a permit back. Waiting on started proves the work is running, and
    // nothing can finish before gate is released.
    QSemaphore started, gate;
    std::atomic<int> calls{0};
    std::atomic<QThread*> ranOn{nullptr};
    void enter()
    {
        // The count and the thread are stored before started is released, so a test that has
        // acquired started reads both of them complete.
        ++calls;
        ranOn = QThread::currentThread();
        started.release();
        gate.acquire();
    }
    TradeManager_BindingPWKeyboardVC::RecordOpener opener()
    {
        // The opener captures this object, so it must not outlive it; the destructor waits for
        // that reason. Once let go it does the real opening, so the answer that follows is a
        // genuine one.
        return [this](const QString& user, const TradeManager_BindingTraderInfoVO& record, const QString& entry) {
            enter();
            return TradeManager_BindingModel::openRecord(user, record, entry);
        };
    }
    // Lets the work finish and waits until its worker is done with this object.
    ~HeldWork()
    {
        // The permits have to come before the wait, or a call still held at the gate would block
        // waitForDone() for ever. 16 is more than the tests start, so a call that gets to the gate
        // late passes as well, and a test that leaves early through a failed ASSERT does not hang.
        gate.release(16);
        DispatchQueue::global().waitForDone();
    }
};

// Types and returns at once. type() would go on pumping until the check is over, which cannot
// happen while HeldWork holds the opening.
void typeDigits(TradeManager_BindingPWKeyboardVC* keyboard, const char* digits)
{
    for (const char* c = digits; *c; ++c) keyboard->bindingPWTF()->insertText(QString(QLatin1Char(*c)));
}

TEST_F(BindingScreensTest, TheRecordOpensOnAWorkerWhileTheKeyboardShowsItIsBusyAndStillAnswers)
{
    writeBound();
    HeldWork held;
    QPointer<TradeManager_BindingPWKeyboardVC> keyboard = presentKeyboard(firstBound());
    // Replaced after the keyboard is presented and before the first digit; the sixth digit already
    // uses it.
    keyboard->recordOpener = held.opener();
    typeDigits(keyboard, "123456");
    // The wait blocks this thread without running its events, so it also shows that the sixth
    // digit hands the record to the worker directly and not through the GUI queue.
    ASSERT_TRUE(held.started.tryAcquire(1, 10000));

    EXPECT_NE(held.ranOn.load(), QThread::currentThread());
    EXPECT_TRUE(keyboard->isChecking());
    ProgressHUD* busy = ProgressHUD::find(keyboard);
    ASSERT_NE(busy, nullptr);
    EXPECT_TRUE(busy->isVisible());
    // The GUI thread goes on serving its queue meanwhile.
    bool served = false;
    // A posted task runs only if this thread's event loop turns, so seeing it run while the
    // opening is held shows that the keyboard is not waiting for the worker.
    MainQueue::post([&] { served = true; });
    EXPECT_TRUE(test::pumpUntil([&] { return served; }));
    // The entry stays full; more digits and taps start no second opening.
    test::settle();
    EXPECT_EQ(visibleDots(keyboard->passwordView), 6);
    typeDigits(keyboard, "654321");
    // The tap goes to whatever lies on top at the close button's place, as a finger's would.
    // Calling closeBtnClick() instead would go past anything that covers the button and close the
    // keyboard, as the next test does on purpose.
    test::tapOnTop(keyboard->closeButton, keyboard->closeButton->rect().center());
    test::settle();
    EXPECT_EQ(held.calls.load(), 1);
    EXPECT_FALSE(keyboard.isNull());
    EXPECT_TRUE(answers.isEmpty());

    // One permit for the one held call. The long limit is for the real hash, which starts only
    // now.
    held.gate.release();
    ASSERT_TRUE(test::pumpUntil([&] { return keyboard.isNull(); }, 60000));
    EXPECT_EQ(answers, QStringList{QStringLiteral("pw2")});
    EXPECT_EQ(store()->bindingPassword(), QStringLiteral("123456"));
    // Counted again after the answer: the digits typed while it was busy must not start an opening
    // of their own once the first one ends.
    EXPECT_EQ(held.calls.load(), 1);
    EXPECT_EQ(TraderManager_NSUserDefaultTools::checkBindingPasswordCount(), 0);
}

TEST_F(BindingScreensTest, AKeyboardThatGoesWhileTheRecordOpensIsLeftAlone)
{
    const struct {
        const char* what;
        const char* digits;
        bool windowGoes;   // else the keyboard is closed by its caller's side
    } rows[] = {
        {"right entry, the window goes", "123456", true},
        {"wrong entry, the window goes", "000000", true},
        {"right entry, closed", "123456", false},
        {"wrong entry, closed", "000000", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        writeBound();
        store()->setBindingPassword(QString());
        answers.clear();
        // 3 tells the outcomes apart: a late wrong entry would make it 4, a late right one would
        // make it 0, and one that is ignored leaves 3.
        TraderManager_NSUserDefaultTools::setCheckBindingPasswordCount(3);
        {
            // The block ends the held work after the keyboard is gone: the destructor opens the
            // gate and waits for the worker, and the settle after the block then delivers the late
            // result on this thread. In another order the result could arrive while the keyboard
            // still exists, and the test would show nothing.
            HeldWork held;
            QPointer<TradeManager_BindingPWKeyboardVC> keyboard = presentKeyboard(firstBound());
            keyboard->recordOpener = held.opener();
            typeDigits(keyboard, row.digits);
            ASSERT_TRUE(held.started.tryAcquire(1, 10000));
            if (row.windowGoes) {
                // Destroying the window takes the presented keyboard with it, with no close and so
                // no answer to the caller.
                window.reset();
                test::settle();
                EXPECT_TRUE(keyboard.isNull());
            } else {
                // Closing answers once with a null string, and does so while the worker is still
                // held at the gate.
                keyboard->closeBtnClick();
            }
        }
        test::settle();
        // Only the close answered; the late opening told nobody and counted nothing.
        EXPECT_EQ(answers, row.windowGoes ? QStringList{} : QStringList{QString()});
        EXPECT_TRUE(store()->bindingPassword().isEmpty());
        EXPECT_EQ(TraderManager_NSUserDefaultTools::checkBindingPasswordCount(), 3);
        EXPECT_EQ(alertMessage(), QString());
        closeAlerts();
        // The rows that only closed the keyboard still have their window; dropping it here lets
        // each round start without one.
        window.reset();
        test::settle();
    }
}

TEST_F(BindingScreensTest, TenthWrongEntryWipesTheBindingsOnceTheUserHasReadWhy)
{
    writeBound();
    // Nine wrong entries are already counted, so this one makes ten and reaches the limit.
    TraderManager_NSUserDefaultTools::setCheckBindingPasswordCount(9);
    auto* keyboard = presentKeyboard(firstBound());
    type(keyboard, "999999");
    EXPECT_EQ(alertMessage(), QStringLiteral("保护密码输入错误次数过多，为保证账户安全，系统将删除您之前保存的密码信息并解除全部绑定"));
    // The wipe waits for the alert's button: as long as the text is on screen the bindings are
    // still there.
    EXPECT_TRUE(store()->isOpenBinding());
    AlertController::topAlert()->pressAction(0);
    test::settle();
    EXPECT_EQ(answers, QStringList{QString()});
    // Comparing with QString() cannot tell null from empty, since Qt treats the two as equal; the
    // caller gets null for no password, so that is checked by itself.
    EXPECT_TRUE(answers.first().isNull());
    EXPECT_FALSE(store()->isOpenBinding());
    // The wipe also starts the count again, or a new binding would begin with its tries used up.
    EXPECT_EQ(TraderManager_NSUserDefaultTools::checkBindingPasswordCount(), 0);
}

TEST_F(BindingScreensTest, CountSurvivesANewPresentation)
{
    writeBound();
    auto* keyboard = presentKeyboard(firstBound());
    type(keyboard, "111111");
    closeAlerts();
    // The keyboard goes and a new one is built, so what carries over can only be the saved count:
    // one wrong entry on each makes 2 and leaves 8. A count kept in the keyboard would leave 9.
    keyboard->closeBtnClick();
    test::settle();
    keyboard = presentKeyboard(firstBound());
    type(keyboard, "222222");
    EXPECT_EQ(alertMessage(), QStringLiteral("保护密码输入错误，您还可以输入8次"));
}

// The dots follow what the field holds, however it came: a paste of five shows five and
// completes nothing, deleting hides the last dot.
TEST_F(BindingScreensTest, APasteCountsEachDigitAndDeletingHidesTheLastDot)
{
    writeBound();
    auto* keyboard = presentKeyboard(firstBound());
    // All five digits come in a single call, so counting calls instead of characters would show
    // one dot.
    keyboard->bindingPWTF()->insertText(QStringLiteral("12345"));
    EXPECT_EQ(keyboard->passwordView->length(), 5);
    EXPECT_EQ(visibleDots(keyboard->passwordView), 5);
    keyboard->bindingPWTF()->deleteBackward();
    EXPECT_EQ(visibleDots(keyboard->passwordView), 4);
    // Gives a check started by mistake the time to show before the next lines say there was none.
    // The count would have gone to 1 with it.
    test::settle();
    EXPECT_FALSE(keyboard->isChecking());
    EXPECT_EQ(TraderManager_NSUserDefaultTools::checkBindingPasswordCount(), 0);
    EXPECT_TRUE(answers.isEmpty());
}

// Keys, a paste and an input method's commit count alike on the keyboard: three digits show
// three dots and check nothing; the sixth, whichever way it came, checks the six the field
// holds. A wrong six counts one try, the right one logs on.
TEST_F(BindingScreensTest, TheKeyboardCountsWhatItsFieldHoldsEveryWayIn)
{
    namespace input = test::fieldinput;
    // The ways share one table entry form, a name and a function that puts a text into a field.
    // Each round goes through a part entry, a wrong six and the right six on the same keyboard.
    for (const auto& way : input::kWays) {
        SCOPED_TRACE(way.name);
        writeBound();
        store()->setBindingPassword(QString());
        answers.clear();
        TraderManager_NSUserDefaultTools::setCheckBindingPasswordCount(0);
        QPointer<TradeManager_BindingPWKeyboardVC> keyboard = presentKeyboard(firstBound());
        // The field belongs to the keyboard. It may be used while entries are wrong, but not after
        // the right one, so the last wait looks at the guard alone.
        TextField* field = keyboard->bindingPWTF();
        way.enter(field, QStringLiteral("123"));
        test::settle();
        EXPECT_EQ(visibleDots(keyboard->passwordView), 3);
        EXPECT_FALSE(keyboard->isChecking());
        EXPECT_EQ(TraderManager_NSUserDefaultTools::checkBindingPasswordCount(), 0) << "three digits are no try";
        // A wrong sixth: one try counted, the entry empty again.
        way.enter(field, QStringLiteral("000"));
        // Both conditions are needed: the field still holds its six digits while the check runs,
        // and between the answer and the reset the check is over but the text is not yet gone. The
        // next entry must find an empty field, since a full one refuses digits. Here the field
        // held 123000.
        test::pumpUntil([&] { return !keyboard->isChecking() && field->text().isEmpty(); }, 60000);
        EXPECT_EQ(alertMessage(), QStringLiteral("保护密码输入错误，您还可以输入9次"));
        EXPECT_EQ(TraderManager_NSUserDefaultTools::checkBindingPasswordCount(), 1);
        closeAlerts();
        test::settle();
        // The right six in one piece.
        way.enter(field, QStringLiteral("123456"));
        // The keyboard deletes itself on the right entry, so the guard turning null is the sign
        // that it went through.
        test::pumpUntil([&] { return keyboard.isNull(); }, 60000);
        EXPECT_TRUE(keyboard.isNull());
        EXPECT_EQ(answers, QStringList{QStringLiteral("pw2")});
        EXPECT_EQ(store()->bindingPassword(), QStringLiteral("123456"));
        EXPECT_EQ(TraderManager_NSUserDefaultTools::checkBindingPasswordCount(), 0);
        closeAlerts();
        test::settle();
    }
}

// The set-up counts what its field holds too: a paste of three shows three dots and stays
// on the first pass; six (three and three, or six in one piece) move on, and what is kept
// after the two passes is the six digits entered.
TEST_F(BindingScreensTest, TheSetUpCountsWhatItsFieldHoldsEveryWayIn)
{
    namespace input = test::fieldinput;
    writeHistory({history("3087", "T0002"), history("3088", "T0003")});
    for (const auto& way : input::kWays) {
        SCOPED_TRACE(way.name);
        // The round before left its password in the store; without this the last check would pass
        // on the old value.
        store()->setBindingPassword(QString());
        auto* screen = show(new TradeManager_BindingSetPasswordVC);
        QPointer<TradeManager_BindingSetPasswordVC> guard(screen);
        TextField* field = screen->passwordTF();
        way.enter(field, QStringLiteral("123"));
        test::settle();
        EXPECT_EQ(visibleDots(screen->passwordView), 3);
        EXPECT_TRUE(screen->isFirst);
        EXPECT_EQ(screen->promptLabel->text(), QStringLiteral("请设置6位数保护密码"));
        way.enter(field, QStringLiteral("456"));
        // The step turns and the field empties before the second pass can be typed. Digits entered
        // earlier would meet a field that is still full.
        test::pumpUntil([&] { return !guard->isFirst && field->text().isEmpty(); }, 60000);
        EXPECT_EQ(screen->promptLabel->text(), QStringLiteral("请再次输入保护密码"));
        EXPECT_EQ(visibleDots(screen->passwordView), 0);
        way.enter(field, QStringLiteral("123456"));
        // The screen moves on after the hash is derived on a worker, so the list comes up later
        // than the sixth digit and needs a wait of its own.
        test::pumpUntil([&] { return qobject_cast<TradeManager_BindingListVC*>(nav->topViewController()) != nullptr; },
                        60000);
        auto* list = qobject_cast<TradeManager_BindingListVC*>(nav->topViewController());
        ASSERT_NE(list, nullptr);
        // The password is held twice, by the list and by the store, and both must be the six
        // digits in their order: 123 and 456 give 123456.
        EXPECT_EQ(list->bindingPassword, QStringLiteral("123456"));
        EXPECT_EQ(store()->bindingPassword(), QStringLiteral("123456"));
        closeAlerts();
        test::settle();
    }
}

TEST_F(BindingScreensTest, AFullEntryRefusesMoreDigitsUntilItsReset)
{
    // The entry works alone, without a screen or a window. Nothing in this test runs the event
    // loop, so the reset stays pending and the entry stays full until the deletions.
    TradeManager_SixDotEntry entry;
    QStringList completed;
    entry.setCompleted([&](const QString& e) { completed << e; });
    // Seven digits before the reset has had a chance to run, then deletions past the start.
    for (const char* c = "1234567"; *c; ++c) entry.field()->insertText(QString(QLatin1Char(*c)));
    // Completed once, by the sixth digit. The seventh neither completes again nor replaces a
    // digit.
    EXPECT_EQ(completed, QStringList{QStringLiteral("123456")});
    EXPECT_EQ(entry.length(), 6);
    EXPECT_EQ(entry.field()->text(), QStringLiteral("123456"));
    EXPECT_EQ(visibleDots(&entry), 6);
    // Eight deletions for six digits: the last two find nothing and must not take the length below
    // 0, or the digit typed next would not show as the first dot.
    for (int i = 0; i < 8; ++i) entry.field()->deleteBackward();
    EXPECT_EQ(entry.length(), 0);
    EXPECT_EQ(visibleDots(&entry), 0);
    entry.field()->insertText(QStringLiteral("9"));
    EXPECT_EQ(entry.length(), 1);
    EXPECT_EQ(visibleDots(&entry), 1);
}

TEST_F(BindingScreensTest, CloseAndTapOutsideGiveNothingAndKeepTheCount)
{
    for (const bool tapOutside : {false, true}) {
        SCOPED_TRACE(tapOutside);
        writeBound();
        answers.clear();
        TraderManager_NSUserDefaultTools::setCheckBindingPasswordCount(3);
        QPointer<TradeManager_BindingPWKeyboardVC> keyboard = presentKeyboard(firstBound());
        // The point (10, 10) lies near the keyboard view's corner, outside the panel with the
        // dots. Tapping there counts as closing.
        if (tapOutside) test::tap(keyboard, QPoint(10, 10));
        else keyboard->closeBtnClick();
        test::settle();
        // Closing gives exactly one answer, a null one, so the caller can go on without a
        // password. It is no try, and the count stays at 3.
        EXPECT_EQ(answers, QStringList{QString()});
        EXPECT_TRUE(keyboard.isNull());
        EXPECT_EQ(TraderManager_NSUserDefaultTools::checkBindingPasswordCount(), 3);
        EXPECT_TRUE(store()->isOpenBinding());
    }
}

TEST_F(BindingScreensTest, ForgotOrUnbindAllConfirmedWipesAndCancelledChangesNothing)
{
    const struct {
        const char* what;
        bool forgot;
        bool confirm;
    } rows[] = {{"forgot, cancelled", true, false}, {"forgot, confirmed", true, true}, {"unbind all, confirmed", false, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        writeBound();
        answers.clear();
        TraderManager_NSUserDefaultTools::setCheckBindingPasswordCount(4);
        QPointer<TradeManager_BindingPWKeyboardVC> keyboard = presentKeyboard(firstBound());
        if (row.forgot) keyboard->forgetPassword();
        else keyboard->unbindingAll();
        // Both ways ask first, and the alert's action 0 confirms while action 1 cancels. The wipe
        // hangs on that answer and not on the button that raised the question.
        AlertController::topAlert()->pressAction(row.confirm ? 0 : 1);
        test::settle();
        if (row.confirm) {
            EXPECT_EQ(answers, QStringList{QString()});
            EXPECT_FALSE(store()->isOpenBinding());
            EXPECT_EQ(TraderManager_NSUserDefaultTools::checkBindingPasswordCount(), 0);
            EXPECT_TRUE(keyboard.isNull());
        } else {
            // A cancelled question is no answer to the caller: the keyboard is still up and
            // waiting, so the test closes it before the next round.
            EXPECT_TRUE(answers.isEmpty());
            EXPECT_TRUE(store()->isOpenBinding());
            EXPECT_EQ(TraderManager_NSUserDefaultTools::checkBindingPasswordCount(), 4);
            ASSERT_FALSE(keyboard.isNull());
            keyboard->closeBtnClick();
            test::settle();
        }
    }
}

// ---------------------------------------------------------------- set-up

TEST_F(BindingScreensTest, OneHistoryTraderOnlyAlertsTwoOpenTheSetPasswordScreen)
{
    writeHistory({history("3087", "T0002")});
    auto* intro = show(new TradeManager_BindingIntroduceVC);
    intro->startBindingBtnClick();
    test::settle();
    EXPECT_EQ(alertMessage(), QStringLiteral("至少需要两个登录过的交易账号才能开启多账户绑定"));
    // The stack still holds the introduction alone, so the alert came instead of the next screen
    // and not on top of it.
    EXPECT_EQ(nav->viewControllers().size(), 1);
    closeAlerts();
    writeHistory({history("3087", "T0002"), history("3088", "T0003")});
    // The same introduction screen is used again after the history changed on disk, so the traders
    // have to be counted at each tap and not once when the screen loads.
    intro->startBindingBtnClick();
    test::settle();
    EXPECT_EQ(topClass(), QStringLiteral("qorv::TradeManager_BindingSetPasswordVC"));
}

TEST_F(BindingScreensTest, IntroductionLayoutBySize)
{
    const auto wide = bindingIntroductionLayout(414, 896);
    // 414 * 0.5 - 40 is 167, and times the factor that is about 190.857. The factor needs its
    // digits: cut to 1.142857 it would be off by about 0.00003, far more than the 1e-9 allowed.
    EXPECT_NEAR(wide.imageHight, (414 * 0.5 - 40) * 1.1428571939468384, 1e-9);
    EXPECT_EQ(wide.contentViewHeight, 896 - 108);
    // The height taken off depends on the size: 896 - 108 = 788 above, but 667 - 104 = 563 here.
    EXPECT_EQ(bindingIntroductionLayout(375, 667).contentViewHeight, 563);
}

TEST_F(BindingScreensTest, DifferentEntriesStartOverAndEqualOnesOpenTheListHoldingThePassword)
{
    writeHistory({history("3087", "T0002"), history("3088", "T0003")});
    auto* screen = show(new TradeManager_BindingSetPasswordVC);
    type(screen, "111111");
    EXPECT_EQ(screen->promptLabel->text(), QStringLiteral("请再次输入保护密码"));
    EXPECT_EQ(visibleDots(screen->passwordView), 0);
    type(screen, "222222");
    EXPECT_EQ(alertMessage(), QStringLiteral("两次密码不一致请重新输入"));
    // The prompt after a mismatch is a third wording, not the one the screen opens with, so the
    // test tells starting over from a screen that never moved.
    EXPECT_EQ(screen->promptLabel->text(), QStringLiteral("请先设置6位数保护密码"));
    EXPECT_TRUE(screen->isFirst);
    // The first entry must not reach the store before the second one matches. A password held
    // there would already make the state BeingSetUp.
    EXPECT_TRUE(store()->bindingPassword().isEmpty());
    closeAlerts();

    type(screen, "246810");
    type(screen, "246810");
    auto* list = qobject_cast<TradeManager_BindingListVC*>(nav->topViewController());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->bindingPassword, QStringLiteral("246810"));
    EXPECT_EQ(store()->bindingPassword(), QStringLiteral("246810"));
    // The list is open and the password is held, but no trader is bound, so binding is not on yet.
    EXPECT_EQ(TradeManager_BindingModel::state(), TradeManager_BindingState::BeingSetUp);
}

TEST_F(BindingScreensTest, TheNewPasswordsHashIsDerivedOnAWorkerBeforeTheListOpens)
{
    for (const bool screenGoes : {false, true}) {
        SCOPED_TRACE(screenGoes ? "the screen goes meanwhile" : "the list opens");
        writeHistory({history("3087", "T0002"), history("3088", "T0003")});
        store()->setBindingPassword(QString());
        // Made before the screen and destroyed at the end of the round, after the window, so the
        // captured reference stays valid for as long as the preparer can run.
        HeldWork held;
        QPointer<TradeManager_BindingSetPasswordVC> screen = show(new TradeManager_BindingSetPasswordVC);
        // Stops at the gate first and derives afterwards, so at the checks below no hash is ready
        // yet.
        screen->hashPreparer = [&held](const QString& user, const QString& protection) {
            held.enter();
            TradeManager_BindingCipher::prepareSetUp(user, protection);
        };
        type(screen, "246810");
        // The second pass is typed by hand: type() waits for the list to open, and the list cannot
        // open while the derivation is held.
        for (const char* c = "246810"; *c; ++c) screen->passwordTF()->insertText(QString(QLatin1Char(*c)));
        // The screen takes the second entry a moment later, from its queue.
        ASSERT_TRUE(test::pumpUntil([&] { return held.calls.load() == 1; }));
        ASSERT_TRUE(held.started.tryAcquire(1, 10000));

        EXPECT_NE(held.ranOn.load(), QThread::currentThread());
        EXPECT_TRUE(screen->isPreparing());
        ProgressHUD* busy = ProgressHUD::find(screen);
        ASSERT_NE(busy, nullptr);
        EXPECT_TRUE(busy->isVisible());
        bool served = false;
        MainQueue::post([&] { served = true; });
        EXPECT_TRUE(test::pumpUntil([&] { return served; }));
        // While the hash is being derived neither half of the result may show: the list is not
        // open, and the password is not in the store.
        EXPECT_EQ(nav->topViewController(), screen.data());
        EXPECT_TRUE(store()->bindingPassword().isEmpty());

        if (screenGoes) {
            window.reset();
            test::settle();
            ASSERT_TRUE(screen.isNull());
            // The screen is gone before the derivation ends. The worker is let go and waited for,
            // and the settle after it runs whatever it posted back, so a password stored late
            // would be caught by the checks that follow.
            held.gate.release();
            DispatchQueue::global().waitForDone();
            test::settle();
            EXPECT_TRUE(store()->bindingPassword().isEmpty());
            EXPECT_EQ(TradeManager_BindingModel::state(), TradeManager_BindingState::Off);
            continue;
        }
        // The same entry again while the first derivation runs starts no second one.
        for (const char* c = "246810"; *c; ++c) screen->passwordTF()->insertText(QString(QLatin1Char(*c)));
        // The screen takes entries from its queue, so a second derivation would begin a moment
        // later and not in the loop above. The pause gives it the time to be counted.
        test::pumpFor(100);
        EXPECT_EQ(held.calls.load(), 1);

        held.gate.release();
        ASSERT_TRUE(test::pumpUntil([&] { return qobject_cast<TradeManager_BindingListVC*>(nav->topViewController()); }, 60000));
        EXPECT_EQ(held.calls.load(), 1);
        // The indicator can still be read here because the set-up screen stays in the stack below
        // the list until a trader is bound.
        EXPECT_FALSE(busy->isVisible());
        EXPECT_EQ(store()->bindingPassword(), QStringLiteral("246810"));
        // Checks that passed earlier are dropped first, so the one below has to work from what the
        // set-up prepared.
        TradeManager_BindingCipher::forgetPassedChecks();
        EXPECT_TRUE(TradeManager_BindingCipher::check(store()->userName, QStringLiteral("246810")));
        window.reset();
        test::settle();
    }
}

TEST_F(BindingScreensTest, CancelledSetUpKeepsNoPassword)
{
    auto* root = show(new ViewController);
    auto* screen = new TradeManager_BindingSetPasswordVC;
    nav->pushViewController(screen, false);
    test::settle();
    // Put in the store by hand, as if both passes had been made. Cancelling has to clear a
    // password that is really there, not just leave an empty one alone.
    store()->setBindingPassword(QStringLiteral("246810"));
    screen->cancelBtnclick();
    test::settle();
    EXPECT_TRUE(store()->bindingPassword().isNull());
    EXPECT_EQ(nav->topViewController(), root);
}

TEST_F(BindingScreensTest, AgreementTextFollowsTheMember)
{
    // The member is set before the screen is made, because the screen picks its text by it while
    // loading.
    for (const char* member : {"-1", "3086"}) {
        SCOPED_TRACE(member);
        store()->MEMBERID = QString::fromLatin1(member);
        auto* screen = show(new TradeManager_BindingServiceProtocolContentVC);
        // The text view turning read-only is taken as the sign that the text is in. Reading it
        // earlier could give an empty first line.
        ASSERT_TRUE(test::pumpUntil([&] { return screen->protocolContentTV->isReadOnly(); }));
        const QString first = screen->protocolContentTV->toPlainText().section(QLatin1Char('\n'), 0, 0);
        // QLatin1String makes this a comparison of characters; two plain const char pointers would
        // be compared by address. Only the heading is checked, as it already tells the two
        // agreements apart.
        EXPECT_EQ(first, QString::fromUtf8(member == QLatin1String("-1") ? "多账户绑定服务协议" : "定制市场多账户绑定协议"));
    }
}

// ---------------------------------------------------------------- binding one trader, the list

TEST_F(BindingScreensTest, BindingATraderStoresItsPasswordUnderTheProtectionPassword)
{
    TradeManager_BindingListVC* list = nullptr;
    auto* screen = openBindingOfTheFirstHistoryTrader(&list);
    ASSERT_NE(screen, nullptr);
    // The same screen binds a trader or logs one on, depending on isLogon. Opened from the list it
    // has to bind.
    EXPECT_FALSE(screen->isLogon);
    // Without the agreement the button is off.
    screen->agreeBtnClick();
    EXPECT_FALSE(screen->bindingOrLogonBtn->isEnabled());
    screen->agreeBtnClick();
    EXPECT_TRUE(screen->bindingOrLogonBtn->isEnabled());
    screen->traderPWDTF->setText(QStringLiteral("pw2"));
    screen->bindingClick();
    // The same list comes back to the top, not a new one. The wait is long because enciphering the
    // password may need the full hash.
    ASSERT_TRUE(test::pumpUntil([&] { return nav->topViewController() == list; }, 60000));
    const auto bound = TradeManager_MemoryDataCacheTools::getBindingTradesArray();
    ASSERT_EQ(bound.size(), 1);
    // Stored under the user's record key, not under the protection password itself: the
    // earlier form ("T0002,pw2" as DES under MD5 of "123456") no longer opens it.
    EXPECT_TRUE(TradeManager_BindingCipher::isCurrentForm(bound[0]->traderPWD));
    EXPECT_FALSE(DES::decryptUseDES(bound[0]->traderPWD, QStringLiteral("123456"), true).contains(QStringLiteral("pw2")));
    EXPECT_EQ(bound[0]->tradePassword(QStringLiteral("123456")), QStringLiteral("pw2"));
    // The first bound trader takes the state from BeingSetUp to Unlocked, with the password still
    // held from the set-up.
    EXPECT_EQ(TradeManager_BindingModel::state(), TradeManager_BindingState::Unlocked);
    test::settle();
    // The returning list has to read the bindings again by itself, as the test does not call
    // initData(). The row of the bound trader then shows it as bound and offers no second binding.
    auto* cell = qobject_cast<TradeManager_TraderInfoCell*>(list->tableView->cellForRowAtIndexPath(IndexPath{0, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->bindingBtn->title(), QStringLiteral("已绑定"));
    EXPECT_FALSE(cell->bindingBtn->isEnabled());
}

// The desktop keyring locked at start leaves the secure store sealed under a key this run
// does not hold: a trader's password cannot be enciphered then. Nothing is bound that no
// protection password would open (each try of it would count towards the wipe), and a
// stored record is not replaced by one.
TEST_F(BindingScreensTest, WithTheSecureStoreClosedNothingIsBoundOrOverwritten)
{
    // Opened once with a new ID and key and then closed: this leaves a store that exists and has
    // no key at hand. The assertion on isLocked() makes sure of that, since the rest of the test
    // means nothing with a store that can be written.
    ASSERT_TRUE(SecureStore::openWith(SecureStore::newStoreId(), SecureStore::newMasterKey()));
    SecureStore::close();
    ASSERT_TRUE(SecureStore::isLocked());
    const QString bindingFile = TradeManager_WriteToFile::bindingFilePath(store()->userName);

    // Binding a trader.
    auto* screen = openBindingOfTheFirstHistoryTrader();
    ASSERT_NE(screen, nullptr);
    screen->traderPWDTF->setText(QStringLiteral("pw2"));
    screen->bindingClick();
    ASSERT_TRUE(test::pumpUntil([] { return !alertMessage().isEmpty(); }, 60000));
    // The user is told about the keyring and stays on the binding screen, so the binding can be
    // tried again after unlocking.
    EXPECT_EQ(alertMessage(), QStringLiteral("系统钥匙环已锁定，请先解锁钥匙环再输入保护密码"));
    EXPECT_EQ(nav->topViewController(), screen);
    // Not even an empty file may appear, since a bound file is what switches binding on.
    EXPECT_FALSE(QFileInfo::exists(bindingFile));
    EXPECT_TRUE(TradeManager_MemoryDataCacheTools::getBindingTradesArray().isEmpty());
    closeAlerts();

    // Logging a bound trader on with a new password, the protection password handed over.
    writeBound();
    // The raw bytes are kept, so that any rewriting of the file shows, even one that leaves the
    // same traders in it.
    const QByteArray boundBefore = test::readFile(bindingFile);
    auto* logonScreen = new TradeManager_BindingOrLogonTraderVC;
    logonScreen->trader = firstBound();
    logonScreen->isLogon = true;
    // With the protection password handed over, a logon that works would normally be followed by
    // storing the new trade password. That is the write that must not take place here.
    logonScreen->bindingPassword = QStringLiteral("123456");
    nav->pushViewController(logonScreen, false);
    test::settle();
    logonScreen->traderPWDTF->setText(QStringLiteral("changed"));
    logonScreen->bindingClick();
    // The logon itself does not need the store, so it goes through to the main page with the new
    // password.
    ASSERT_TRUE(test::pumpUntil([&] { return topClass() == QLatin1String("qorv::TradeManager_TradeMainPageVC"); }, 60000));
    EXPECT_EQ(test::readFile(bindingFile), boundBefore);
    // The record still opens and still gives the old password, though the logon used another one.
    EXPECT_EQ(firstBound()->tradePassword(QStringLiteral("123456")), QStringLiteral("pw2"));
}

// Binding's set-up screens are spent once a trader is bound: Back from the list leads to
// the screen binding was started from, not through the set-password screen (which asked
// for a new protection password while binding was already on) and the introduction.
TEST_F(BindingScreensTest, AfterBindingBackLeavesTheSpentSetUpScreensBehind)
{
    writeHistory({history("3087", "T0002"), history("3088", "T0003")});
    store()->setBindingPassword(QStringLiteral("123456"));
    auto* start = show(new ViewController);
    window->activateWindow();
    // The key press further down goes to the window's focus, so the window has to be the active
    // one before the test goes on.
    ASSERT_TRUE(test::pumpUntil([&] { return QApplication::activeWindow() == window.get(); }));
    auto* intro = Storyboard::instantiateInitial(QStringLiteral("TradeManager_BindingStoryboard"));
    ASSERT_NE(intro, nullptr);
    nav->pushViewController(intro, false);
    nav->pushViewController(new TradeManager_BindingSetPasswordVC, false);
    auto* list = new TradeManager_BindingListVC;
    nav->pushViewController(list, false);
    test::settle();
    // The four are the starting screen, the introduction, the set-password screen and the list.
    EXPECT_EQ(nav->viewControllers().size(), 4) << "nothing bound yet: the set-up stays, Back still reaches it";

    list->bindingBtnClick(0);
    test::settle();
    auto* screen = qobject_cast<TradeManager_BindingOrLogonTraderVC*>(nav->topViewController());
    ASSERT_NE(screen, nullptr);
    screen->traderPWDTF->setText(QStringLiteral("pw2"));
    screen->bindingClick();
    ASSERT_TRUE(test::pumpUntil([&] { return nav->topViewController() == list; }, 60000));
    test::settle();
    // The two set-up screens are taken out from the middle of the stack. The starting screen and
    // the list remain the same objects, in the same order.
    EXPECT_EQ(nav->viewControllers(), (QList<ViewController*>{start, list}));

    // The trader's Back key from the list.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::AltModifier);
    // The key goes to the native window and not to the list, so the widgets work out for
    // themselves who takes Alt+Left, as they do with a real keyboard.
    QApplication::sendEvent(window->windowHandle(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::AltModifier);
    QApplication::sendEvent(window->windowHandle(), &release);
    ASSERT_TRUE(test::pumpUntil([&] { return nav->topViewController() == start; }));
    EXPECT_EQ(nav->viewControllers().size(), 1);
}

TEST_F(BindingScreensTest, CompleteButtonAndListHeightByBoundCount)
{
    writeBound();
    auto* list = show(new TradeManager_BindingListVC);
    // The height with two bound traders is kept for comparison with the height after one is
    // unbound.
    const int twoBound = list->tableViewHeight();
    EXPECT_FALSE(list->completeBindingBtn->isHidden());
    // Three rows for two bound traders: the list shows the history, bound or not.
    EXPECT_EQ(list->numberOfRowsInSection(list->tableView, 0), 3);
    // Shown in the tab's navigation, the complete button, the cancel link and the list never overlap.
    list->resize(390, 844 - 44 - 49);
    // Only positions are compared, at 390 by 751 points, which is 844 less the two bars. The order
    // from the top is list, complete button, cancel link, and the last one has to end inside the
    // screen.
    EXPECT_FALSE(list->completeBindingBtn->geometry().intersects(list->cancelButton->geometry()));
    EXPECT_LE(list->tableView->geometry().bottom(), list->completeBindingBtn->geometry().top());
    EXPECT_LE(list->cancelButton->geometry().bottom(), list->height());
    TradeManager_MemoryDataCacheTools::unbindingOneTraders(*firstBound());
    // Unbinding behind the list's back does not refresh it, so it is told to read again. With one
    // bound trader there is nothing to complete, and the list gets the 84 points the button no
    // longer needs.
    list->initData();
    EXPECT_TRUE(list->completeBindingBtn->isHidden());
    EXPECT_EQ(list->tableViewHeight(), twoBound + 84);
}

TEST_F(BindingScreensTest, CompletingFromTheMainPageMakesTheLastBoundTraderCurrent)
{
    writeBound();
    logOn("3087", "T0002");
    logOn("3088", "T0003");
    // Logged-on traders are kept under market and trader joined by a plus sign. Starting with
    // T0002 as the current one makes the change to T0003 visible.
    store()->setCurrentTraderInfo(*store()->logonTrader(QStringLiteral("3087+T0002")));
    // The fake page notes the calls made to it, so the test sees that it is refreshed once, after
    // the alert is answered.
    auto* page = new test::FakeMainPage;
    show(page);
    nav->pushViewController(new TradeManager_BindingListVC, false);
    test::settle();
    qobject_cast<TradeManager_BindingListVC*>(nav->topViewController())->completeBinding();
    EXPECT_EQ(alertMessage(), QStringLiteral("恭喜您，账号绑定成功"));
    AlertController::topAlert()->pressAction(0);
    test::settle();
    EXPECT_EQ(store()->currentTraderInfo()->traderID, QStringLiteral("T0003"));
    EXPECT_EQ(page->calls, QStringList{QStringLiteral("initData")});
    EXPECT_EQ(nav->topViewController(), page);
    // Started from the main page, completing keeps the session going: both traders stay logged on
    // and no log-off is sent. The next test shows the opposite for the logon list.
    EXPECT_EQ(store()->logonTradersWithServerDic().size(), 2);
    EXPECT_TRUE(loggedOff().isEmpty());
}

TEST_F(BindingScreensTest, CompletingFromTheLogonListLogsEveryoneOffAndWithOneBoundUnbinds)
{
    for (const int boundCount : {2, 1}) {
        SCOPED_TRACE(boundCount);
        writeBound();
        // Unbinding the first of the two leaves one bound trader, too few to keep binding on.
        if (boundCount == 1) TradeManager_MemoryDataCacheTools::unbindingOneTraders(*firstBound());
        store()->setBindingPassword(QStringLiteral("123456"));
        logOn("3087", "T0002");
        // A plain screen lies below the list, not a main page, and that is what makes this the
        // logon list's case.
        auto* root = show(new ViewController);
        nav->pushViewController(new TradeManager_BindingListVC, false);
        test::settle();
        qobject_cast<TradeManager_BindingListVC*>(nav->topViewController())->completeBinding();
        AlertController::topAlert()->pressAction(0);
        test::settle();
        EXPECT_EQ(nav->topViewController(), root);
        EXPECT_TRUE(store()->logonTradersWithServerDic().isEmpty());
        // The password is forgotten in both rounds, but for different reasons: with two bound,
        // binding stays on and is locked; with one, binding is closed altogether.
        EXPECT_TRUE(store()->bindingPassword().isNull());
        EXPECT_EQ(store()->isOpenBinding(), boundCount == 2);
        EXPECT_EQ(loggedOff(), QStringList{QStringLiteral("T0002")});
    }
}

TEST_F(BindingScreensTest, CancellingFromTheLogonListLogsOffWhateverTheAnswer)
{
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        writeBound();
        store()->setBindingPassword(QStringLiteral("123456"));
        logOn("3087", "T0002");
        show(new ViewController);
        nav->pushViewController(new TradeManager_BindingListVC, false);
        test::settle();
        qobject_cast<TradeManager_BindingListVC*>(nav->topViewController())->cancelBtnClick();
        EXPECT_EQ(alertMessage(), QStringLiteral("取消后已绑定的账号将全部解绑，设置的保护密码将无效，确定取消绑定吗？"));
        // Checked while the question is still open: the traders are logged off before the user
        // answers, so turning the question down does not bring them back.
        EXPECT_TRUE(store()->logonTradersWithServerDic().isEmpty());
        AlertController::topAlert()->pressAction(confirm ? 0 : 1);
        test::settle();
        EXPECT_EQ(loggedOff(), QStringList{QStringLiteral("T0002")});
        // Only the confirmed answer removes the bindings and the password. A refusal leaves both
        // as they were, and binding stays unlocked.
        EXPECT_EQ(store()->isOpenBinding(), !confirm);
        EXPECT_EQ(store()->bindingPassword().isEmpty(), confirm);
        closeAlerts();
    }
}

// ---------------------------------------------------------------- the logon list's binding paths

TEST_F(BindingScreensTest, BoundRowWithoutTheProtectionPasswordAsksForItFirst)
{
    writeBound();
    auto* list = show(new TradeManager_LogonListVC);
    list->didSelectRowAtIndexPath(list->bindingTableView, IndexPath{0, 0});
    test::settle();
    // The keyboard is presented over the window's root and not pushed, so it is looked for among
    // the presented screens and not in the navigation stack.
    auto* keyboard = qobject_cast<TradeManager_BindingPWKeyboardVC*>(window->rootViewController()->topPresentedViewController());
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->bindingTraderVO->traderID, QStringLiteral("T0002"));
    type(keyboard, "123456");
    ASSERT_TRUE(test::pumpUntil([&] { return topClass() == QLatin1String("qorv::TradeManager_TradeMainPageVC"); }, 60000));
    // The trade password sent is pw2, the one opened from the record; the protection password
    // stays on this side. The logon follows the right entry without another tap.
    EXPECT_EQ(logon->taken(), QStringList{QStringLiteral("3087 T0002 pw2 list")});
    EXPECT_EQ(store()->bindingPassword(), QStringLiteral("123456"));
}

TEST_F(BindingScreensTest, UnbindingFollowUpQuestionsByBoundAndHistoryCounts)
{
    // Unbinding down to one trader waits for the user's decision, so both are still bound while
    // the question is up. Deleting goes ahead first: the trader is gone whatever the answer, and
    // one is left when the question appears.
    const struct {
        const char* what;
        int bound;          // bound traders before (history holds them and T0001)
        bool deleting;
        const char* question;   // null: none
        int boundAfter;
    } rows[] = {
        {"one of three bound: no question", 3, false, nullptr, 2},
        {"one of two bound: continue or cancel", 2, false, "当前已经绑定的只有一个账号了，是否继续绑定更多账号？如果取消，设置的保护密码将无效", 2},
        {"deleting one of two: removed before the question", 2, true,
         "当前已经绑定的只有一个账号了，是否继续绑定更多账号？如果取消，设置的保护密码将无效", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        writeBound();
        if (row.bound == 3) {
            // The extra record has no password text. It only has to be counted, as nothing in this
            // test opens a record.
            auto extra = std::make_shared<TradeManager_BindingTraderInfoVO>();
            extra->marketID = QStringLiteral("3086");
            extra->traderID = QStringLiteral("T0001");
            TradeManager_MemoryDataCacheTools::setTraderToBindingFile(extra);
        }
        auto* list = show(new TradeManager_LogonListVC);
        const auto actions = list->editActionsForRowAtIndexPath(list->bindingTableView, IndexPath{0, 0});
        ASSERT_EQ(actions.size(), 2);
        // The row offers delete as action 0 and unbind as action 1. Each asks for confirmation
        // first, which the next line gives.
        actions[row.deleting ? 0 : 1].handler(IndexPath{0, 0});
        AlertController::topAlert()->pressAction(0);
        test::settle();
        EXPECT_EQ(alertMessage(), row.question ? QString::fromUtf8(row.question) : QString());
        EXPECT_EQ(TradeManager_MemoryDataCacheTools::getBindingTradesArray().size(), row.boundAfter);
        closeAlerts();
    }
}

TEST_F(BindingScreensTest, CancellingTheFollowUpClosesBindingAndContinuingReopensTheList)
{
    for (const bool continuing : {false, true}) {
        SCOPED_TRACE(continuing);
        writeBound();
        TraderManager_NSUserDefaultTools::setCheckBindingPasswordCount(2);
        auto* list = show(new TradeManager_LogonListVC);
        list->editActionsForRowAtIndexPath(list->bindingTableView, IndexPath{0, 0})[1].handler(IndexPath{0, 0});
        AlertController::topAlert()->pressAction(0);   // unbind
        test::settle();
        // This answers the second question, the one raised because a single bound trader would be
        // left: action 0 goes on binding, action 1 gives binding up.
        AlertController::topAlert()->pressAction(continuing ? 0 : 1);
        test::settle();
        if (!continuing) {
            // Giving up closes binding completely, the remaining trader included, and starts the
            // wrong-entry count again from 0.
            EXPECT_FALSE(store()->isOpenBinding());
            EXPECT_EQ(TraderManager_NSUserDefaultTools::checkBindingPasswordCount(), 0);
            continue;
        }
        auto* keyboard = qobject_cast<TradeManager_BindingPWKeyboardVC*>(list->topPresentedViewController());
        ASSERT_NE(keyboard, nullptr);
        // The protection password is not in memory, so it is asked for again, and it is checked
        // against the record of T0003, the trader that stays bound.
        EXPECT_EQ(keyboard->bindingTraderVO->traderID, QStringLiteral("T0003"));
        type(keyboard, "123456");
        ASSERT_TRUE(test::pumpUntil([&] { return topClass() == QLatin1String("qorv::TradeManager_BindingListVC"); }, 60000));
        // The unbinding of T0002 that was put off by the question has now been carried out,
        // leaving T0003.
        EXPECT_EQ(TradeManager_MemoryDataCacheTools::getBindingTradesArray().size(), 1);
    }
}

TEST_F(BindingScreensTest, SingleHistoryTraderLeftWarnsAndCloses)
{
    writeBound();
    // Only the two bound traders are history traders; deleting one leaves one.
    writeHistory({history("3087", "T0002"), history("3088", "T0003")});
    auto* list = show(new TradeManager_LogonListVC);
    // Action 0 deletes the trader from the history as well as from the bindings, which leaves
    // T0003 alone in both.
    list->editActionsForRowAtIndexPath(list->bindingTableView, IndexPath{0, 0})[0].handler(IndexPath{0, 0});
    AlertController::topAlert()->pressAction(0);
    test::settle();
    EXPECT_EQ(alertMessage(), QStringLiteral("交易账号只剩一个了，设置的保护密码将无效"));
    // With one history trader there is nothing more to bind, so this alert offers no choice: its
    // button closes binding.
    AlertController::topAlert()->pressAction(0);
    test::settle();
    EXPECT_FALSE(store()->isOpenBinding());
    // Closing binding takes away the bindings, not the traders: the remaining one is still in the
    // history for an ordinary logon.
    EXPECT_EQ(TradeManager_MemoryDataCacheTools::getHistoryTradesArray().size(), 1);
}

// The binding screen at the widths of the phones it runs on: the agreement's line and its
// title (the link that opens the agreement) each show their whole text, inside the screen,
// neither over the other nor over the binding button.
TEST_F(BindingScreensTest, TheAgreementLinkShowsItsWholeTitleAtEveryPhoneWidth)
{
    TradeManager_BindingOrLogonTraderVC* screen = openBindingOfTheFirstHistoryTrader();
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->isLogon);
    const Button* link = screen->serviceAgreementBtn;
    const Label* line = screen->messageLable;
    ASSERT_FALSE(link->title().isEmpty());
    for (int width : {320, 375, 390, 430}) {
        SCOPED_TRACE(width);
        window->resize(width, window->height());
        test::settle();
        // A minimum width or a late layout could keep the screen from following the window. The
        // checks below would then measure some other width and still pass.
        ASSERT_EQ(screen->width(), width);
        ASSERT_TRUE(link->isVisible());
        // The text is measured in the font the link itself uses and compared with the link's
        // width, so a title that would be shortened or cut off is noticed.
        EXPECT_LE(QFontMetricsF(link->titleFont()).horizontalAdvance(link->title()), link->width())
            << "the agreement's title is cut";
        EXPECT_LE(QFontMetricsF(line->effectiveFont()).horizontalAdvance(line->text()), line->width())
            << "the agreement's line is cut";
        // The link may sit inside another view, so its corner is mapped to the screen before it is
        // compared. The line and the button are taken by geometry(), which is relative to their
        // parent, so they have to stay direct children of the screen for this to hold.
        const QRect linkOnScreen(link->mapTo(screen, QPoint(0, 0)), link->size());
        EXPECT_TRUE(screen->rect().contains(linkOnScreen)) << "the link leaves the screen";
        EXPECT_FALSE(linkOnScreen.intersects(line->geometry())) << "the link covers its line";
        EXPECT_FALSE(linkOnScreen.intersects(screen->bindingOrLogonBtn->geometry())) << "the link covers the button";
    }
}

} // namespace
