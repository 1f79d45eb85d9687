/*
 * Checks the two bank password forms at three depths: the rule function on plain strings, a live
 * page's alert and Return handling, and full round trips against the fixture's bank server. A page
 * test opens a session, pushes a page on the navigation stack, fills the fields, calls submit()
 * and then pumps the event loop until a request or an alert turns up. Answers come asynchronously,
 * so whatever follows from one is checked after such a wait. Alerts are dismissed between steps,
 * because the message checks compare everything on show with one expected list.
 */
#include "BankM3/YR_BankFundsPasswordVC.h"
#include "BankM3/YR_BankProfile.h"
#include "BankKit/BankKit_BaseVC.h"
#include "BankM3Fixture.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/InputView.h"
#include "platform/ui/TextField.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <functional>

using namespace qorv;
using namespace qorv::test;

namespace {
using Form = YR_BankPasswordFormVC;
// Keys, not display texts: formFailures() returns these, and a page looks up the wording for its
// alert.
const char* const kNil = "YR_Bank_tx_password_nil";
const char* const kSure = "YR_Bank_tx_password_sure_error";
const char* const kFormat = "YR_Bank_txPasswordError";
} // namespace

// Each page's rules: every failed rule is listed, in rule order.
TEST(BankM3PasswordRules, FailedRulesInOrder)
{
    // 29 letters and 3 digits make 32 characters, the longest password the change form accepts;
    // the next row appends "4" to reach 33.
    const QString thirtyTwo = QString(29, u'a') + QStringLiteral("123");
    const struct {
        const char* name;
        const Form::Kind& kind;
        // Same order as the arguments of formFailures(); sure is the confirmation.
        QString oldPassword, password, sure;
        // Expected failures in the fixed order empty, mismatch, format; an empty list means the
        // form may be sent. The rules don't stop at the first hit: an empty password with the
        // confirmation 246802 is missing, different and not six digits, so it gives three keys.
        // With both empty the two are equal, and the mismatch key drops out. An all-empty change
        // form still lists the empty key once, not once per field.
        QStringList keys;
    } rows[] = {
        {"first: six digits", Form::firstSetting(), {}, "246802", "246802", {}},
        {"first: five digits", Form::firstSetting(), {}, "24680", "24680", {kFormat}},
        {"first: seven digits", Form::firstSetting(), {}, "2468024", "2468024", {kFormat}},
        {"first: five digits and a letter", Form::firstSetting(), {}, "24680a", "24680a", {kFormat}},
        {"first: full-width digits", Form::firstSetting(), {}, "２４６８０２", "２４６８０２", {kFormat}},
        {"first: confirmation differs", Form::firstSetting(), {}, "246802", "246803", {kSure}},
        {"first: both empty", Form::firstSetting(), {}, "", "", {kNil, kFormat}},
        {"first: empty with a confirmation", Form::firstSetting(), {}, "", "246802", {kNil, kSure, kFormat}},
        {"change: letters then digits", Form::change(), "oldpw1", "abc123", "abc123", {}},
        {"change: five characters", Form::change(), "oldpw1", "abc12", "abc12", {kFormat}},
        {"change: thirty-two characters", Form::change(), "oldpw1", thirtyTwo, thirtyTwo, {}},
        {"change: thirty-three characters", Form::change(), "oldpw1", thirtyTwo + "4", thirtyTwo + "4", {kFormat}},
        {"change: an underscore", Form::change(), "oldpw1", "abc_123", "abc_123", {kFormat}},
        {"change: a space", Form::change(), "oldpw1", "abc 123", "abc 123", {kFormat}},
        {"change: a Chinese character", Form::change(), "oldpw1", "abc123密", "abc123密", {kFormat}},
        {"change: current password empty alone", Form::change(), "", "abc123", "abc123", {kNil}},
        {"change: all empty", Form::change(), "", "", "", {kNil, kFormat}},
        {"change: mismatch and bad format", Form::change(), "oldpw1", "abc", "abd", {kSure, kFormat}},
        // The first-setting page has no current-password field to fill.
        {"first: no current password asked", Form::firstSetting(), "", "246802", "246802", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Compares whole lists, so an extra, missing or reordered key fails the row. EXPECT lets
        // the remaining rows run.
        EXPECT_EQ(Form::formFailures(row.kind, row.oldPassword, row.password, row.sure), row.keys);
    }
}

// Both waits hand back pumpUntil's result. Callers wrap it in ASSERT_TRUE, so a test stops there
// instead of reading through a null topAlert().
class BankM3PasswordPageTest : public BankM3Test {
protected:
    // Meant for the first page of a test, as it opens the session too; later pages are created and
    // pushed by hand to stay in that session. The test keeps a plain pointer and doesn't delete
    // the page.
    template <typename Page>
    Page* openPage()
    {
        openSession();
        auto* page = new Page;
        push(page);
        return page;
    }
    static void fill(Form* page, const QString& old, const QString& password, const QString& sure)
    {
        // The first-setting page has a null oldPasswordTF, so old is ignored there and callers
        // pass {}. The other two fields are overwritten even by {}, which empties them.
        if (page->oldPasswordTF) page->oldPasswordTF->setText(old);
        page->passwordTF->setText(password);
        page->surePasswordTF->setText(sure);
    }
    // count is the total for the whole test, not the number since the last wait: the second
    // submission waits for 2.
    bool waitForRequests(int count) { return pumpUntil([&] { return bank.server.requestCount() == count; }); }
    // Satisfied by whichever alert is on top, so an earlier one has to be dismissed first or the
    // wait ends at once.
    bool waitForAlert() { return pumpUntil([] { return AlertController::topAlert() != nullptr; }); }
};

// Failed rules: one alert with a line per rule, nothing sent, fields kept; each page its
// own alert keys (the first-setting page's are capitalised).
TEST_F(BankM3PasswordPageTest, FormAlertListsEveryFailure)
{
    auto* first = openPage<YR_BankFirstSetFundsPasswordVC>();
    // Empty password plus a filled confirmation breaks all three rules with a single form.
    fill(first, {}, {}, QStringLiteral("246802"));
    EXPECT_FALSE(first->submit());
    // Gives a second alert or a stray request the chance to appear before the counts are taken.
    settle();
    ASSERT_EQ(AlertController::presentedAlerts().size(), 1);
    AlertController* alert = AlertController::topAlert();
    EXPECT_EQ(alert->message(), QStringLiteral("密码不能为空\n两次输入的新密码不一致\n密码格式不正确"));
    // The capitalised keys have texts of their own in the bundle.
    EXPECT_EQ(alert->title(), first->text(QStringLiteral("YR_Bank_PromptInfo")));
    ASSERT_EQ(alert->actions().size(), 1);
    EXPECT_EQ(alert->actions().at(0)->title(), first->text(QStringLiteral("YR_Bank_ConfirmButtonTitile")));
    // Were a key without a text handed back as it stands, the title check above would compare the
    // key with itself and pass; this rules that out.
    EXPECT_NE(first->text(QStringLiteral("YR_Bank_PromptInfo")), QStringLiteral("YR_Bank_PromptInfo"));
    EXPECT_EQ(first->surePasswordTF->text(), QStringLiteral("246802"));
    AlertController::dismissPresentedAlerts();

    // Pushed over the first page in the same session. Only the current password is empty here, so
    // the message is a single line.
    auto* change = new YR_BankFundsPasswordVC;
    push(change);
    fill(change, {}, QStringLiteral("abc123"), QStringLiteral("abc123"));
    EXPECT_FALSE(change->submit());
    settle();
    ASSERT_TRUE(AlertController::topAlert());
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("密码不能为空"));
    // Covers both pages, as the count runs from the start of the test.
    EXPECT_EQ(bank.server.requestCount(), 0);
}

// A successful first setting: the alert, the page stays with its fields emptied (the
// passwords are spent; a second tap must not send them again). A successful change: the
// fields clear, and the page leaves once the alert is closed.
TEST_F(BankM3PasswordPageTest, SuccessKeepsOrLeaves)
{
    auto* first = openPage<YR_BankFirstSetFundsPasswordVC>();
    fill(first, {}, QStringLiteral("246802"), QStringLiteral("246802"));
    EXPECT_TRUE(first->submit());
    ASSERT_TRUE(waitForAlert());
    EXPECT_EQ(messagesShown(), QStringList{QStringLiteral("资金密码设置成功")});
    // The whole document is compared, which also pins that an unknown old password goes out as an
    // empty element rather than being left out.
    EXPECT_EQ(bank.lastBody(),
              QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ "
                             "name='change_funds_password'><U>T0101</U><S_I>7731</S_I><OLD_PASSWORD></OLD_PASSWORD>"
                             "<NEW_PASSWORD>246802</NEW_PASSWORD></REQ></DWIK_MOBILE>"));
    ASSERT_TRUE(AlertController::topAlert()->pressAction(0));
    settle();
    EXPECT_EQ(nav->topViewController(), first);
    for (TextField* f : {first->passwordTF, first->surePasswordTF}) EXPECT_TRUE(f->text().isEmpty());
    // The emptied fields now fail the empty and format rules, so submit() returns false and raises
    // an alert of its own, dismissed on the next line.
    EXPECT_FALSE(first->submit()) << "nothing left to send";
    AlertController::dismissPresentedAlerts();
    EXPECT_EQ(bank.server.requestCount(), 1);
    EXPECT_FALSE(first->isActivityIndicatorShown());

    // Goes on top of the first page, so that leaving it has a visible result: first becomes the
    // top controller again.
    auto* change = new YR_BankFundsPasswordVC;
    push(change);
    fill(change, QStringLiteral("246802"), QStringLiteral("abc123"), QStringLiteral("abc123"));
    EXPECT_TRUE(change->submit());
    ASSERT_TRUE(waitForRequests(2));
    ASSERT_TRUE(waitForAlert());
    EXPECT_TRUE(bank.lastBody().contains(
        QStringLiteral("<OLD_PASSWORD>246802</OLD_PASSWORD><NEW_PASSWORD>abc123</NEW_PASSWORD>")));
    // Checked while the alert is still open: the fields are cleared on success, not by closing the
    // alert. The page itself leaves only after the button is pressed.
    for (TextField* f : {change->oldPasswordTF, change->passwordTF, change->surePasswordTF}) EXPECT_TRUE(f->text().isEmpty());
    EXPECT_EQ(nav->topViewController(), change);
    ASSERT_TRUE(AlertController::topAlert()->pressAction(0));
    ASSERT_TRUE(pumpUntil([&] { return nav->topViewController() == first; }));
}

// Return moves from field to field and, in the confirmation, sends the form as its button
// does, on both pages; a form that fails its rules is not sent by Return either.
TEST_F(BankM3PasswordPageTest, ReturnMovesOnAndSendsFromTheLastField)
{
    // Focus is set first, since moving on is judged by which field holds it afterwards. sendEvent
    // delivers the event directly and doesn't take ownership, so the event can live on the stack.
    const auto pressReturn = [](TextField* field) {
        InputViews::becomeFirstResponder(field);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(field, &press);
    };
    auto* first = openPage<YR_BankFirstSetFundsPasswordVC>();
    pressReturn(first->passwordTF);
    EXPECT_TRUE(first->surePasswordTF->hasFocus()) << "on to the confirmation";
    // Both values are six digits, so the mismatch is the only rule broken and one message is
    // expected.
    fill(first, {}, QStringLiteral("246802"), QStringLiteral("246803"));
    pressReturn(first->surePasswordTF);
    settle();
    EXPECT_EQ(messagesShown(), QStringList{bankM3Profile().text(QString::fromLatin1(kSure))});
    EXPECT_EQ(bank.server.requestCount(), 0) << "nothing went out";
    AlertController::dismissPresentedAlerts();

    // Only the confirmation is corrected; the password typed before the failed attempt must still
    // be in its field for this form to pass.
    first->surePasswordTF->setText(QStringLiteral("246802"));
    pressReturn(first->surePasswordTF);
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_TRUE(bank.lastBody().contains(QStringLiteral("<NEW_PASSWORD>246802</NEW_PASSWORD>")));
    // Waits for the answer's alert before going on; otherwise it could turn up over the next page.
    ASSERT_TRUE(waitForAlert());
    AlertController::dismissPresentedAlerts();

    auto* change = new YR_BankFundsPasswordVC;
    push(change);
    // This page has a current-password field, so the chain has three steps instead of two.
    pressReturn(change->oldPasswordTF);
    EXPECT_TRUE(change->passwordTF->hasFocus());
    pressReturn(change->passwordTF);
    EXPECT_TRUE(change->surePasswordTF->hasFocus());
    fill(change, QStringLiteral("246802"), QStringLiteral("abc123"), QStringLiteral("abc123"));
    pressReturn(change->surePasswordTF);
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_TRUE(bank.lastBody().contains(
        QStringLiteral("<OLD_PASSWORD>246802</OLD_PASSWORD><NEW_PASSWORD>abc123</NEW_PASSWORD>")));
}

// A refusal shows its message and keeps the fields; a re-logon code goes to trade
// management and ends the session without an alert of the page.
TEST_F(BankM3PasswordPageTest, RefusalAndReLogon)
{
    auto* change = openPage<YR_BankFundsPasswordVC>();
    bank.answer(QStringLiteral("change_funds_password"), bankM3Result("-7", QStringLiteral("原密码错误")));
    fill(change, QStringLiteral("wrong1"), QStringLiteral("abc123"), QStringLiteral("abc123"));
    EXPECT_TRUE(change->submit());
    ASSERT_TRUE(waitForAlert());
    EXPECT_EQ(messagesShown(), QStringList{QStringLiteral("原密码错误")});
    EXPECT_EQ(change->oldPasswordTF->text(), QStringLiteral("wrong1"));
    EXPECT_EQ(nav->topViewController(), change);
    EXPECT_FALSE(change->isActivityIndicatorShown());
    AlertController::dismissPresentedAlerts();

    bank.answer(QStringLiteral("change_funds_password"), bankM3Result("-103", QStringLiteral("会话已失效")));
    // Nothing is typed again: the form passes only because the refusal kept all three fields.
    EXPECT_TRUE(change->submit());
    // Waits on the host rather than on an alert, as a re-logon code brings none. The settle after
    // it lets a stray alert show before the check that there is none.
    ASSERT_TRUE(pumpUntil([&] { return host.received().size() == 1; }));
    settle();
    EXPECT_EQ(host.received(), QStringList{QStringLiteral("会话已失效")});
    EXPECT_TRUE(messagesShown().isEmpty());
    // No bank session data is left once the session has ended.
    EXPECT_FALSE(YR_BankMemoryData::existing());
}

// The trader leaves either page while its change is out: the answer is told all the same
// (success, refusal, a lost answer saying which password may now be his), its button
// touches nothing of the gone page, and balances hear nothing (no money moved). A lost
// answer while the page shows empties every typed password, so a second tap sends nothing.
TEST_F(BankM3PasswordPageTest, OutcomeToldAfterThePageWasLeftAndALostAnswerEmptiesTheForm)
{
    const QString protocol = QStringLiteral("change_funds_password");
    const QString unknown = bankM3Profile().text(QStringLiteral("fundPasswordOutcomeUnknown"));
    // Equality with the key would mean there is no text, and the later comparisons would then only
    // match the key with itself.
    ASSERT_NE(unknown, QStringLiteral("fundPasswordOutcomeUnknown")) << "the module has the text";
    const struct {
        const char* name;
        // A function, because each run leaves its page behind: every page is opened four times,
        // once per outcome and once more in the last loop.
        std::function<Form*()> open;
    } pages[] = {
        {"first setting",
         [this]() -> Form* {
             auto* page = new YR_BankFirstSetFundsPasswordVC;
             page->setOldpassword(QStringLiteral("135790"));
             push(page);
             fill(page, {}, QStringLiteral("246802"), QStringLiteral("246802"));
             return page;
         }},
        {"change",
         [this]() -> Form* {
             auto* page = new YR_BankFundsPasswordVC;
             push(page);
             fill(page, QStringLiteral("246802"), QStringLiteral("abc123"), QStringLiteral("abc123"));
             return page;
         }},
    };
    enum class Answer { Success, Refusal, Lost };
    const struct {
        const char* name;
        Answer answer;
        QString told;
    } outcomes[] = {{"success", Answer::Success, QStringLiteral("资金密码设置成功")},
                    {"refusal", Answer::Refusal, QStringLiteral("原密码错误")},
                    {"answer lost", Answer::Lost, unknown}};
    openSession();
    QObject context;
    // Counts money-moved notifications over all the runs and has to stay 0, since a password
    // change moves no money.
    int moved = 0;
    ModuleNotifications::observe(bankM3Profile().module, BankKit_BaseVC::moneyMovedName(bankM3Profile()), &context,
                                 [&moved](const Notification&) { ++moved; });
    // Counts only the bodies naming this protocol, so other requests don't disturb the figure. It
    // is a running total, hence the comparison with a value noted beforehand.
    const auto sentCount = [&] { return static_cast<int>(bank.bodies().filter(QStringLiteral("name='%1'").arg(protocol)).size()); };
    const auto answerWith = [&](Answer answer) {
        // Both tables are changed under one lock, held until the lambda returns.
        QMutexLocker lock(&bank.mutex);
        // Without this the lost answer that ends the first page's runs would also swallow the
        // second page's success.
        bank.dropped.clear();
        if (answer == Answer::Lost) bank.dropped.insert(protocol);
        bank.answers[protocol] = answer == Answer::Refusal ? bankM3Result("-7", QStringLiteral("原密码错误")) : bankM3Result("0");
    };
    for (const auto& page : pages)
    for (const auto& outcome : outcomes) {
        SCOPED_TRACE(std::string(page.name) + ", " + outcome.name);
        answerWith(outcome.answer);
        // Both counters run on across the six combinations, so each run measures from its own
        // start.
        const int sent = sentCount(), held = bank.heldSoFar();
        // Set before submitting; otherwise the answer could arrive while the page still exists and
        // the test would miss its case.
        bank.hold(protocol);
        // QPointer turns null when the page is deleted, which a plain pointer could not show.
        QPointer<Form> form = page.open();
        EXPECT_TRUE(form->submit());
        // The request has to be at the bank before the page is popped, so that the change really
        // is out when the trader leaves.
        ASSERT_TRUE(pumpUntil([&] { return bank.heldSoFar() == held + 1; }));
        nav->popToRootViewController(false);
        ASSERT_TRUE(pumpUntil([&] { return !form; })) << "the page is gone before the answer";
        // Released only once the page is deleted, so the outcome has to be told without it.
        bank.release();
        ASSERT_TRUE(pumpUntil([] { return !messagesShown().isEmpty(); }));
        settle();
        EXPECT_EQ(messagesShown(), QStringList{outcome.told});
        // Runs the alert's button with the page gone; a handler still using the page would break
        // here.
        AlertController::topAlert()->pressAction(0);
        settle();
        EXPECT_EQ(sentCount(), sent + 1);
        EXPECT_EQ(moved, 0);
        AlertController::dismissPresentedAlerts();
        settle();
    }

    // Nothing is held this time: the page stays on top while its answer is lost.
    for (const auto& page : pages) {
        SCOPED_TRACE(std::string(page.name) + ", answer lost while the page shows");
        answerWith(Answer::Lost);
        Form* form = page.open();
        const int sent = sentCount();
        EXPECT_TRUE(form->submit());
        ASSERT_TRUE(pumpUntil([] { return !messagesShown().isEmpty(); }));
        settle();
        EXPECT_EQ(messagesShown(), QStringList{unknown});
        for (TextField* f : {form->oldPasswordTF, form->passwordTF, form->surePasswordTF})
            if (f) EXPECT_TRUE(f->text().isEmpty());
        AlertController::dismissPresentedAlerts();
        EXPECT_FALSE(form->submit()) << "a second tap on the unchanged page";
        settle();
        // One request, not two: the second submit() failed on the emptied fields.
        EXPECT_EQ(sentCount(), sent + 1);
        AlertController::dismissPresentedAlerts();
        // Success would make the change page leave by itself; after a lost answer it is popped
        // here, so the next page starts from the root.
        nav->popToRootViewController(false);
        settle();
    }
}
