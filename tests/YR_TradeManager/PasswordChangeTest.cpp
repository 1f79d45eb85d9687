// The password changes: the forced change that completes an M6 logon, the voluntary
// change from the main page, and their checks, against a fake trade server and a fake
// bank entry.
#include "ScriptedSessionGate.h"
#include "TradeManagerFixture.h"
#include "YR_TradeManager/Controller/ChangePassword/TradeManager_ChangeTraderPasswordVC.h"
#include "YR_TradeManager/Controller/ChangePassword/TradeManager_LogonChangePasswordVC.h"
#include "YR_TradeManager/Controller/ChangePassword/TradeManager_PasswordChangeRules.h"
#include "YR_TradeManager/Controller/TradeManager_ScreenRegistry.h"
#include "YR_TradeManager/Services/TradeManager_SessionGate.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/Utils/TradeManager_BindingCipher.h"
#include "YR_TradeManager/Utils/TradeManager_BindingModel.h"
#include "platform/MainQueue.h"
#include "support/FailExchange.h"
#include "platform/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"

#include <QApplication>
#include <QKeyEvent>

using namespace qorv;

namespace {

// The bank module's fund-password change as trade management calls it: the outcome comes
// later on the main queue, as the module's own does.
class FakeBankEntry : public PlaceholderModuleEntry {
public:
    // entryClassInfo has to know this class name, because its result is dereferenced straight
    // away.
    FakeBankEntry() : PlaceholderModuleEntry(*entryClassInfo(QStringLiteral("YR_BankFundM6Interface"))) {}
    // Nothing is reported before this returns: the call is recorded, the outcome is worked out
    // from lose and answer, and both callbacks are left to a task on the main queue. A test can
    // therefore tap again or remove the page between the request and its outcome.
    void changeFundPasswordWithOldPWD(const QString& oldPassword, const QString& newPassword, const QString& url,
                                      const TraderVO& trader, QObject* screen,
                                      std::function<void(const FundPasswordChange&)> done,
                                      Resendable forgetResendable) override
    {
        // One call becomes one line of text with its eight values in a fixed order, so a test can
        // compare the whole list at once and see a wrong, swapped or repeated value. The passwords
        // are recorded as received, which shows whether they came enciphered.
        calls << QStringList{oldPassword, newPassword, url, trader.traderID, trader.sessionID, trader.marketID,
                             trader.traderName, trader.marketName}
                     .join(QLatin1Char(' '));
        // What the logged-on table held while the bank was asked.
        seenLoggedOn = TradeManager_MemoryData::getInstance()->logonTradersWithServerDic().keys();
        FundPasswordChange outcome;
        // lose is looked at first and wins over answer. Otherwise a null answer means changed and
        // one that is not null means refused with that text. The test is isNull, so an empty
        // string that is not null would count as a refusal.
        outcome.kind = lose ? FundPasswordChange::Kind::Unknown
                            : answer.isNull() ? FundPasswordChange::Kind::Changed : FundPasswordChange::Kind::Refused;
        outcome.text = lose ? kLostText : answer;
        // The page may be deleted before the posted task runs. The QPointer then reads null, and
        // the task skips forget but still calls done, so the outcome is told without the page.
        const QPointer<QObject> alive(screen);
        // The flag is copied now, since a test may set lose back before the main queue reaches the
        // task.
        const bool lost = lose;
        // The task owns both callbacks, which are moved into it. On a lost answer forget runs
        // ahead of done, so it has already run by the time the outcome is handled.
        MainQueue::post([alive, lost, outcome, done = std::move(done), forget = std::move(forgetResendable)] {
            if (lost && alive) forget();
            done(outcome);
        });
    }
    // One entry for each call, in call order. The list grows for the whole test, so tests that
    // loop over rows compare it with a count taken earlier.
    QStringList calls;
    // Overwritten by each call: it holds the keys of the latest one only.
    QStringList seenLoggedOn;
    QString answer;   // null: changed
    // Stays set until a test clears it, and hides whatever answer holds.
    bool lose = false;
    static inline const QString kLostText = QStringLiteral("资金密码结果未知");
};

// "Trade2026" and "Trade2027", "123456" and "654321" enciphered outside the client
// (openssl enc -des-cbc, key and vector "4h2c7d5x").
constexpr const char* kOldTrade = "sfHLQ9E81P3f1MLhV77oBg==";
// Nine characters pad out to two DES blocks. Both trade passwords share their first eight
// characters, Trade202, so with one key and vector the two texts start alike and differ only in
// the second block. A comparison has to cover the whole text.
constexpr const char* kNewTrade = "sfHLQ9E81P2y+BWxMUa8SA==";
constexpr const char* kOldFund = "NMaegWPg14U=";
constexpr const char* kNewFund = "OfomoF1wdp8=";

// The tests follow one pattern: open a page with openForced or openVoluntary, fill its fields,
// tap, wait for the alert, then look at what the trade server, the gate and the bank received. The
// fakes and counters live as long as one test, so a test that loops over rows takes a count before
// each tap and checks the difference.
class PasswordChangeTest : public test::TradeManagerEngineTest {
protected:
    void SetUp() override
    {
        // The base goes first, because the trade server and the store used below are set up by
        // then.
        test::TradeManagerEngineTest::SetUp();
        TradeManagerCommunicate::registerScreens();
        // The fixture keeps its own pointer to the gate it installs, so a test can set the code of
        // a check and read back the questions asked.
        gate = std::make_shared<test::ScriptedSessionGate>();
        TradeManager_SessionGate::install(gate);
        bank = std::make_shared<FakeBankEntry>();
        ModuleRegistry::registerEntry(bank);
        // The first argument chooses M6, the list names the trade modes. This has to come before
        // the lines below that call first() on the market list and on the servers of mode 6, as
        // first() needs a list that is not empty.
        market(true, {QStringLiteral("4"), QStringLiteral("6")});
        auto store = TradeManager_MemoryData::getInstance();
        store->userName = QStringLiteral("u1");
        store->allMarketInfoArray.first()->marketName = QStringLiteral("白银市场");
        // The fake bank does not connect to this address. It matters as text: the same address
        // must turn up in the gate's question and in the bank call.
        store->tradeServerInfodic[QStringLiteral("6")].first()->tradeUrl = QStringLiteral("http://127.0.0.1:1/bank");
        // Code 0 is the accepted change and the default for every test. A test that needs a
        // refusal sets another reply for the same path.
        trade.setReply(QStringLiteral("/m4"), test::reply(test::coded("change_password", 0)));
    }
    void TearDown() override
    {
        // The window goes first and the queue is drained while the fake gate and bank are still in
        // place, so work left over from a page does not run against an emptied registry. The base
        // is taken down last, mirroring SetUp.
        window.reset();
        test::settle();
        TradeManager_SessionGate::install(nullptr);
        ModuleRegistry::reset();
        test::TradeManagerEngineTest::TearDown();
    }

    // A flag of 1 demands that password's change and 0 does not. The type decides as well: the
    // fund form opens only for type 1, even when its flag is set.
    static std::shared_ptr<LogonRepVO> logonReply(const char* tradeChange, const char* fundChange, const char* type)
    {
        auto reply = std::make_shared<LogonRepVO>();
        reply->result = std::make_shared<LogonResponseResultVO>();
        // This text is the session id of the suspended logon: the trade request is expected to
        // carry it as S_I, and the bank call as its fifth value.
        reply->result->retCodeText = QStringLiteral("880001");
        reply->result->traderID = QStringLiteral("T0002");
        reply->result->userName = QStringLiteral("王五");
        reply->result->needChangeTradePwd = QString::fromLatin1(tradeChange);
        reply->result->needChangeFundPwd = QString::fromLatin1(fundChange);
        reply->result->traderType = QString::fromLatin1(type);
        reply->result->systemRight = QStringLiteral("101,103");
        return reply;
    }
    // The trader as known before the forced change is done. It supplies the market 3087, the
    // member M9 and the server address, while the reply supplies the session, the name and the
    // final trader id.
    TradeManager_CurrentTraderInfoVO suspended()
    {
        TradeManager_CurrentTraderInfoVO t;
        t.marketID = QStringLiteral("3087");
        t.memberID = QStringLiteral("M9");
        // Lower case here, upper case in the reply. The tests expect T0002 in the request, in the
        // logged-on table and in the history, so a page that used this spelling would be caught.
        t.traderID = QStringLiteral("t0002");
        // The same path that SetUp and the tests set replies for, so the change request reaches
        // the fake server.
        t.entranceTradeServerURL = trade.url(QStringLiteral("/m4"));
        for (const char* mode : {"4", "6"}) {
            auto m = std::make_shared<ZTradeModel>();
            m->trademodeID = QString::fromLatin1(mode);
            t.tradeModelsArray << m;
        }
        return t;
    }
    // The forced screen over a list, as the logon opens it.
    TradeManager_LogonChangePasswordVC* openForced(std::shared_ptr<LogonRepVO> reply)
    {
        // The new window is built first and then replaces the old one, which is destroyed here. A
        // test can therefore call this once per row without the window of the row before staying
        // on screen.
        window = std::make_unique<MainWindow>();
        nav = new NavigationController(new ViewController);
        window->setRootViewController(nav);
        window->show();
        auto* screen = qobject_cast<TradeManager_LogonChangePasswordVC*>(
            Storyboard::instantiate(QStringLiteral("TradeManager_LogonStoryboard"),
                                    QStringLiteral("TradeManager_LogonChangePasswordVC")));
        // The logon is handed over before the push, so the page already holds it when it is shown.
        // The callback writes into the fixture and not the page, which lets completions be counted
        // even after the page has been deleted.
        screen->takeLogon(std::move(reply), suspended(), [this](const QString& newTradePassword) {
            ++completions;
            completedWith << newTradePassword;
        });
        nav->pushViewController(screen, false);
        // Gives the opening alert time to come up. Callers read it or close it right after this
        // returns.
        test::settle();
        return screen;
    }
    // The voluntary change over a first screen, as the main page pushes it.
    TradeManager_ChangeTraderPasswordVC* openVoluntary()
    {
        window = std::make_unique<MainWindow>();
        nav = new NavigationController(new ViewController);
        window->setRootViewController(nav);
        window->show();
        // Nothing is handed to this page: it works for the current trader of the store, so a test
        // has to call setCurrentTraderInfo before opening it.
        auto* screen = new TradeManager_ChangeTraderPasswordVC;
        nav->pushViewController(screen, false);
        test::settle();
        return screen;
    }
    // Fills only the forms asked for and leaves the other fields as they are. The values are the
    // plain texts of the four enciphered constants above, so a changed password here needs a new
    // constant there.
    static void fill(TradeManager_LogonChangePasswordVC* s, bool trade, bool fund)
    {
        if (trade) {
            s->oldTradePWDTF->setText(QStringLiteral("Trade2026"));
            s->tradePWDTF->setText(QStringLiteral("Trade2027"));
            s->reNewTradePWDTF->setText(QStringLiteral("Trade2027"));
        }
        if (fund) {
            s->oldFundPWDTF->setText(QStringLiteral("123456"));
            s->fundPWDTF->setText(QStringLiteral("654321"));
            s->reNewFundPWDTF->setText(QStringLiteral("654321"));
        }
    }
    // An alert that is already up ends the wait at once, so the opening alert has to be closed
    // before the tap. The helper returns void because ASSERT_TRUE needs that, and a failed
    // assertion leaves this helper only, not the test that called it.
    static void waitForAlert()
    {
        ASSERT_TRUE(test::pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    }

    std::shared_ptr<test::ScriptedSessionGate> gate;
    std::shared_ptr<FakeBankEntry> bank;
    std::unique_ptr<MainWindow> window;
    // A QPointer does not own the controller and turns null when it is deleted with its window.
    QPointer<NavigationController> nav;
    // Counts over every page a test opens, so a test with several rows sets it back to 0 for each
    // row.
    int completions = 0;
    // The new trade password each completion handed to the logon (null: not changed).
    QStringList completedWith;
};

TEST_F(PasswordChangeTest, FormsAndOpeningAlertByLogonReply)
{
    const struct {
        const char* what;
        const char* trade;
        const char* fund;
        // Compared as a whole value: 11 also begins with 1, yet its row must get no fund form
        // although the fund flag is set.
        const char* type;
        bool tradeForm, fundForm;
        const char* opening;   // null: no alert
    } rows[] = {
        {"trade only", "1", "0", "1", true, false, "为保证您的交易安全，请修改您的初始交易密码"},
        {"both", "1", "1", "1", true, true, "为了保证您的交易安全，请修改您的初始资金密码和交易密码"},
        {"fund only", "0", "1", "1", false, true, "为保证您的交易安全，请修改您的初始资金密码"},
        {"a trader type other than 1 never changes funds", "1", "1", "11", true, false,
         "为保证您的交易安全，请修改您的初始交易密码"},
        {"nothing demanded", "0", "0", "1", false, false, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto* screen = openForced(logonReply(row.trade, row.fund, row.type));
        EXPECT_EQ(screen->tradeFormActive(), row.tradeForm);
        EXPECT_EQ(screen->fundFormActive(), row.fundForm);
        // Checked beside the form's state because the two could part: an active form that is
        // hidden cannot be filled, and a hidden one must not be validated. The window has to be
        // shown for this, which openForced does.
        EXPECT_EQ(screen->tradePwdView->isVisible(), row.tradeForm);
        EXPECT_EQ(screen->fundPwdView->isVisible(), row.fundForm);
        // A null QString equals an empty one in Qt, so the row without an opening text passes when
        // no alert is up.
        EXPECT_EQ(alertMessage(), row.opening ? QString::fromUtf8(row.opening) : QString());
        closeAlerts();
    }
}

TEST_F(PasswordChangeTest, FormChecksInTheirOrder)
{
    using namespace PasswordChangeRules;
    // Where several rules are broken at once, the row's key is that of the rule that must win. For
    // example, old 123456, new 65432 and an empty repeat must give the format key, so the format
    // is checked before the repeat is looked at.
    const struct {
        const char* what;
        // Chooses the function under test. The value d is passed on for t alone; the other two
        // forms take three values.
        char form;   // 't' trade (old, new, repeat, old fund field), 'f' fund, 'v' voluntary
        const char* a;
        const char* b;
        const char* c;
        const char* d;
        // The functions return the name of a message and not its text, so these rows do not change
        // when the wording does.
        const char* key;   // null: passes
    } rows[] = {
        {"trade: old empty first", 't', "", "", "", "", "tradetxPasswordIsNil"},
        {"trade: new empty", 't', "Trade2026", "", "", "", "tradeNewPasswordIsNil"},
        {"trade: repeat empty", 't', "Trade2026", "Trade2027", "", "", "tradeConfirmPasswordIsNil"},
        {"trade: old breaks the rule", 't', "trade", "Trade2027", "Trade2027", "", "oldTradePwdlength"},
        {"trade: eight digits only", 't', "Trade2026", "12345678", "12345678", "", "newTradePwdlength"},
        {"trade: letters only", 't', "Trade2026", "abcdefgh", "abcdefgh", "", "newTradePwdlength"},
        {"trade: seventeen characters", 't', "Trade2026", "Trade202612345678", "Trade202612345678", "", "newTradePwdlength"},
        {"trade: seven characters", 't', "Trade2026", "Trade20", "Trade20", "", "newTradePwdlength"},
        {"trade: a sign is not a letter", 't', "Trade2026", "Trade-2027", "Trade-2027", "", "newTradePwdlength"},
        {"trade: new equals the old fund field", 't', "Trade2026", "Fund12345", "Fund12345", "Fund12345",
         "tradeSamePasswordError"},
        {"trade: new equals the old trade password", 't', "Trade2026", "Trade2026", "Trade2026", "",
         "tradeSamePasswordError"},
        {"trade: repeat differs", 't', "Trade2026", "Trade2027", "Trade2028", "", "tradeConfirmPasswordError"},
        {"trade: sixteen characters pass", 't', "Trade2026", "Trade20271234567", "Trade20271234567", "", nullptr},
        {"fund: old empty first", 'f', "", "", "", "", "fundtxOldPasswordIsNil"},
        {"fund: new empty", 'f', "123456", "", "", "", "fundtxNewPasswordIsNil"},
        {"fund: five digits, before the repeat is looked at", 'f', "123456", "65432", "", "", "fundtxNewPasswordWrongFormat"},
        {"fund: letters", 'f', "123456", "65432a", "65432a", "", "fundtxNewPasswordWrongFormat"},
        {"fund: repeat empty", 'f', "123456", "654321", "", "", "fundtxRepeatPasswordIsNil"},
        {"fund: repeat differs", 'f', "123456", "654321", "654320", "", "fundtxPasswordNotEqual"},
        {"fund: new equals old", 'f', "123456", "123456", "123456", "", "fundtxOldNewPasswordEqual"},
        {"fund: passes", 'f', "123456", "654321", "654321", "", nullptr},
        {"voluntary: old empty", 'v', "", "b", "b", "", "txPasswordIsNil"},
        {"voluntary: new empty", 'v', "a", "", "b", "", "txNewPasswordIsNil"},
        {"voluntary: confirmation empty", 'v', "a", "b", "", "", "txConfirmPasswordIsNil"},
        {"voluntary: confirmation differs", 'v', "a", "b", "c", "", "txConfirmPasswordError"},
        {"voluntary: new equals old", 'v', "a", "a", "a", "", "txOldToNewPasswordError"},
        {"voluntary: no pattern", 'v', "a", "b", "b", "", nullptr},
    };
    // The trade limits as the rows show them: Trade20 has seven characters and fails,
    // Trade20271234567 has sixteen and passes, Trade202612345678 has seventeen and fails.
    // Fund12345 fits the pattern, so its row can fail only because it equals the old fund field.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString a = QString::fromLatin1(row.a), b = QString::fromLatin1(row.b), c = QString::fromLatin1(row.c);
        const QString key = row.form == 't'   ? tradeFormFailure(a, b, c, QString::fromLatin1(row.d))
                            : row.form == 'f' ? fundFormFailure(a, b, c)
                                              : voluntaryFailure(a, b, c);
        // A pass is an empty key, which the null of the row turns into here.
        EXPECT_EQ(key, row.key ? QString::fromLatin1(row.key) : QString());
    }
}

TEST_F(PasswordChangeTest, ValidationShowsOneMessagePerFormAndSendsNothing)
{
    auto* screen = openForced(logonReply("1", "1", "1"));
    closeAlerts();
    // Five digits would break the format rule, but the old fund password is empty too and that
    // check comes first. The alert must therefore name the empty field: one line per form, trade
    // before fund, and no second line for the same form.
    screen->fundPWDTF->setText(QStringLiteral("65432"));
    screen->changePassworkBtnClick();
    EXPECT_EQ(alertMessage(), QStringLiteral("原交易密码不能为空\n原资金密码不能为空"));
    // A request sent by mistake would need time to arrive, so the queue is drained before the
    // counts are read.
    test::settle();
    EXPECT_EQ(trade.requestCount(), 0);
    EXPECT_TRUE(bank->calls.isEmpty());
}

TEST_F(PasswordChangeTest, BothChangedCompleteTheLogonAndOpenTheMainPage)
{
    auto store = TradeManager_MemoryData::getInstance();
    // A second trader is already logged on and current, so the test can see that changing T0002
    // leaves the other trader's entry and place alone.
    const auto other = loggedOn("T0009");
    store->setCurrentTraderInfo(other);
    auto* screen = openForced(logonReply("1", "1", "1"));
    closeAlerts();
    fill(screen, true, true);
    screen->changePassworkBtnClick();
    // One alert tells both outcomes, so once it is up the trade server and the bank have both been
    // asked.
    waitForAlert();
    EXPECT_EQ(alertMessage(), QStringLiteral("交易密码修改成功\n资金密码修改成功"));

    const auto sent = test::requestsOf(trade, "change_password");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(test::element(sent[0], "U"), QStringLiteral("T0002"));
    // On M6 the passwords leave enciphered. The expected texts were made outside the client, so a
    // matching error in its own enciphering and deciphering could not hide here.
    EXPECT_EQ(test::element(sent[0], "OLD_PASSWORD"), QString::fromLatin1(kOldTrade));
    EXPECT_EQ(test::element(sent[0], "NEW_PASSWORD"), QString::fromLatin1(kNewTrade));
    EXPECT_EQ(test::element(sent[0], "S_I"), QStringLiteral("880001"));
    // Ties the call to its sources: the session 880001 and the trader's name come from the logon
    // reply, market 3087 from the suspended trader, the address and the market's name from the
    // store. Both passwords must already be enciphered.
    EXPECT_EQ(bank->calls, QStringList{QStringLiteral("%1 %2 http://127.0.0.1:1/bank T0002 880001 3087 王五 白银市场")
                                           .arg(QString::fromLatin1(kOldFund), QString::fromLatin1(kNewFund))});
    // The bank server, mode 6, is checked through the gate for this trader. contains is used, so
    // other questions may stand beside this one.
    EXPECT_TRUE(gate->questions().contains(
        QStringLiteral("quotationCheck http://127.0.0.1:1/bank M9 3087 T0002 6")));
    // The check saw this trader beside the others; afterwards only its entry is gone.
    EXPECT_EQ(bank->seenLoggedOn, (QStringList{QStringLiteral("3087+T0002"), QStringLiteral("3087+T0009")}));
    EXPECT_EQ(store->logonTradersWithServerDic().keys(), QStringList{QStringLiteral("3087+T0009")});
    // Changing the passwords alone does not make the suspended trader the current one.
    EXPECT_EQ(store->currentTraderInfo()->traderID, QStringLiteral("T0009"));

    // The logon goes on from the alert's button, not from the arrival of the outcomes.
    AlertController::topAlert()->pressAction(0);
    test::settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completedWith, QStringList{QStringLiteral("Trade2027")}) << "the logon keeps a bound trader's password with it";
    const auto history = TradeManager_MemoryDataCacheTools::getHistoryTradesArray();
    ASSERT_EQ(history.size(), 1);
    // The history must have the reply's spelling of the id together with the member from the
    // suspended trader.
    EXPECT_EQ(history[0]->traderID, QStringLiteral("T0002"));
    EXPECT_EQ(history[0]->memberID, QStringLiteral("M9"));
    // The main page takes the place of the whole stack, list and password page alike, so there is
    // no way back to the forced form. The stack may change some time after the tap, hence the
    // wait.
    ASSERT_TRUE(test::pumpUntil([&] { return nav->viewControllers().size() == 1; }));
    EXPECT_STREQ(nav->topViewController()->metaObject()->className(), "qorv::TradeManager_TradeMainPageVC");
}

// The forced change is filled by keys: Return in a field goes on to the next shown field
// and sends nothing; Return in the last shown field submits as the button does.
TEST_F(PasswordChangeTest, ReturnWalksTheShownFieldsAndSubmitsFromTheLast)
{
    const struct {
        const char* what;
        const char* trade;
        const char* fund;
        bool tradeShown, fundShown;
    } rows[] = {{"trade form alone", "1", "0", true, false},
                {"fund form alone", "0", "1", false, true},
                {"both forms", "1", "1", true, true}};
    // Return typed into a field, as the keyboard delivers it.
    const auto returnIn = [](TextField* field) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers at once and does not take ownership, so the events can live on the
        // stack. They go to the field itself, whichever widget has the focus.
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(field, &release);
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto* screen = openForced(logonReply(row.trade, row.fund, "1"));
        closeAlerts();
        // hasFocus is true only inside the active window, so without this wait the focus checks
        // below could fail for a reason unrelated to the Return key.
        window->activateWindow();
        ASSERT_TRUE(test::pumpUntil([&] { return QApplication::activeWindow() == window.get(); }));
        fill(screen, row.tradeShown, row.fundShown);
        // The order in which Return must walk. With both forms shown, the repeat of the trade
        // password is followed by the old fund password, so the walk crosses from one form to the
        // other. With one form shown, the hidden fields are not in the list.
        QList<TextField*> shown;
        if (row.tradeShown) shown << screen->oldTradePWDTF << screen->tradePWDTF << screen->reNewTradePWDTF;
        if (row.fundShown) shown << screen->oldFundPWDTF << screen->fundPWDTF << screen->reNewFundPWDTF;
        // Trade requests and bank calls are added up, as the fakes keep counting from row to row.
        const int before = int(test::requestsOf(trade, "change_password").size()) + int(bank->calls.size());
        // Stops one short of the end: with three fields it runs for 0 and 1, and the last field is
        // left for the submit below.
        for (qsizetype i = 0; i + 1 < shown.size(); ++i) {
            shown[i]->setFocus();
            returnIn(shown[i]);
            test::settle();
            EXPECT_TRUE(shown[i + 1]->hasFocus()) << "field " << i;
        }
        test::settle();
        EXPECT_EQ(AlertController::topAlert(), nullptr) << "nothing checked or sent before the last field";
        EXPECT_EQ(int(test::requestsOf(trade, "change_password").size()) + int(bank->calls.size()), before);

        shown.last()->setFocus();
        returnIn(shown.last());
        waitForAlert();
        // One more for each shown form: a row with both forms expects before + 2, a row with one
        // form before + 1.
        EXPECT_EQ(int(test::requestsOf(trade, "change_password").size()) + int(bank->calls.size()),
                  before + (row.tradeShown ? 1 : 0) + (row.fundShown ? 1 : 0));
        closeAlerts();
    }
}

TEST_F(PasswordChangeTest, TradeChangedFundRefusedRetiresTheTradeFormAndTheNextTapSendsTheFundOnly)
{
    // Any text that is not null makes the fake refuse the change and give this text as the reason.
    bank->answer = QStringLiteral("资金密码错误");
    auto* screen = openForced(logonReply("1", "1", "1"));
    closeAlerts();
    fill(screen, true, true);
    screen->changePassworkBtnClick();
    waitForAlert();
    EXPECT_EQ(alertMessage(), QStringLiteral("交易密码修改成功\n资金密码错误"));
    // The trade password has already changed on the server, so sending that form again would use
    // an old password that no longer holds. The form is retired while the fund form stays open.
    EXPECT_FALSE(screen->tradeFormActive());
    EXPECT_FALSE(screen->tradePwdView->isVisible());
    EXPECT_TRUE(screen->fundFormActive());
    AlertController::topAlert()->pressAction(0);
    test::settle();
    // A logon is complete only when every demanded change is done, so this alert's button must not
    // go on with it.
    EXPECT_EQ(completions, 0);

    // Null again, so the next call succeeds. The fund fields still hold what was typed, which is
    // why the test taps without filling them.
    bank->answer = QString();
    screen->changePassworkBtnClick();
    waitForAlert();
    EXPECT_EQ(alertMessage(), QStringLiteral("资金密码修改成功"));
    // Still one after the second tap, while the bank has two calls, the refused one and the
    // accepted one.
    EXPECT_EQ(test::requestsOf(trade, "change_password").size(), 1);
    EXPECT_EQ(bank->calls.size(), 2);
    AlertController::topAlert()->pressAction(0);
    test::settle();
    EXPECT_EQ(completions, 1);
}

TEST_F(PasswordChangeTest, FundChangeFailuresWithoutABankServer)
{
    const struct {
        const char* what;
        bool server;
        // The result the gate gives for the check of mode 6. In the first row it plays no part,
        // since there is no server to check.
        qint64 code;
        const char* message;   // the failure text shown after the trade success line
    } rows[] = {
        {"no bank server", false, 0, "获取服务器地址失败!"},
        {"transport failure of the check", true, -1000, "网络繁忙，请您稍后再试"},
        {"refused check without a kept message", true, -5, "获取服务器地址失败!"},
    };
    auto store = TradeManager_MemoryData::getInstance();
    // A copy taken before the loop, because the first row empties the list in the store and the
    // later rows need it back.
    const auto bankServers = store->tradeServerInfodic.value(QStringLiteral("6"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        store->tradeServerInfodic[QStringLiteral("6")] = row.server ? bankServers : decltype(bankServers){};
        // Set in each row, as the gate keeps the code of the row before.
        gate->setCode(QStringLiteral("6"), row.code);
        // Only the fund change is demanded, so the alert holds the failure text alone with no
        // trade line before it.
        auto* screen = openForced(logonReply("0", "1", "1"));
        closeAlerts();
        fill(screen, false, true);
        screen->changePassworkBtnClick();
        waitForAlert();
        EXPECT_EQ(alertMessage(), QString::fromUtf8(row.message));
        EXPECT_TRUE(bank->calls.isEmpty());
        // The trader is put into the logged-on table for the bank check. That entry must be taken
        // out again when the change fails before the bank is reached.
        EXPECT_TRUE(store->logonTradersWithServerDic().isEmpty());
        closeAlerts();
    }
}

TEST_F(PasswordChangeTest, VoluntaryChangeIsPlainOnM3AndEncipheredOnM6)
{
    for (const bool m6 : {false, true}) {
        SCOPED_TRACE(m6);
        // Switches between the two kinds of market before the trader and the page are made, so
        // both belong to the kind under test.
        market(m6, {QStringLiteral("4")});
        auto store = TradeManager_MemoryData::getInstance();
        store->setCurrentTraderInfo(loggedOn("T0002", "5501"));
        window = std::make_unique<MainWindow>();
        // Kept by pointer, so the end of the round can check that the page was popped back to
        // exactly this screen.
        auto* root = new ViewController;
        nav = new NavigationController(root);
        window->setRootViewController(nav);
        window->show();
        auto* screen = new TradeManager_ChangeTraderPasswordVC;
        nav->pushViewController(screen, false);
        test::settle();
        // The fake server keeps the request of the first round, so the second round looks for one
        // more than before.
        const int before = static_cast<int>(test::requestsOf(trade, "change_password").size());
        screen->originalPasswordTextField->setText(QStringLiteral("Trade2026"));
        screen->setNewPasswordTextField->setText(QStringLiteral("Trade2027"));
        screen->confirmNewPasswordTextField->setText(QStringLiteral("Trade2027"));
        screen->confirmButtonClick();
        waitForAlert();
        EXPECT_EQ(alertMessage(), QStringLiteral("修改成功"));
        const auto sent = test::requestsOf(trade, "change_password");
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(test::element(sent.last(), "U"), QStringLiteral("T0002"));
        EXPECT_EQ(test::element(sent.last(), "S_I"), QStringLiteral("5501"));
        // The same typed passwords go out in two ways: as typed on M3, enciphered on M6.
        EXPECT_EQ(test::element(sent.last(), "OLD_PASSWORD"), m6 ? QString::fromLatin1(kOldTrade) : QStringLiteral("Trade2026"));
        EXPECT_EQ(test::element(sent.last(), "NEW_PASSWORD"), m6 ? QString::fromLatin1(kNewTrade) : QStringLiteral("Trade2027"));
        // The page leaves when the success alert is answered.
        AlertController::topAlert()->pressAction(0);
        test::settle();
        EXPECT_EQ(nav->topViewController(), root);
    }
}

// A bound trader's stored password follows a change the trader makes: its next logon
// opens the new password. Without the protection password in this run the record cannot
// be enciphered again and stays as it was.
TEST_F(PasswordChangeTest, VoluntaryChangeOfABoundTraderKeepsTheNewPasswordStored)
{
    const QString protection = QStringLiteral("135790");
    Settings::setValue(QString::fromLatin1(TradeManagerSettingKeys::kBindingHashIterations), 1000);
    for (const bool protectionKnown : {true, false}) {
        SCOPED_TRACE(protectionKnown);
        market(true, {QStringLiteral("4")});
        auto store = TradeManager_MemoryData::getInstance();
        // Clears the record of the round before, so that exactly one binding is stored when the
        // size is checked.
        TradeManager_MemoryDataCacheTools::unbindingAllTraders();
        TradeManager_BindingModel::protectionPasswordSet(protection);
        auto bound = std::make_shared<TradeManager_BindingTraderInfoVO>();
        bound->marketID = QStringLiteral("3087");
        bound->traderID = QStringLiteral("T0002");
        // The stored text depends on the trader id and the protection password as well as the
        // trade password, so it can be opened only with the same protection value that the test
        // keeps.
        bound->traderPWD = TradeManager_BindingTraderInfoVO::encipherPassword(bound->traderID, QStringLiteral("Trade2026"), protection);
        // A null result means the enciphering failed. Checked here, because a record without a
        // password would make the comparison at the end meaningless.
        ASSERT_FALSE(bound->traderPWD.isNull());
        TradeManager_MemoryDataCacheTools::setTraderToBindingFile(bound);
        // Cleared only after the record has been enciphered and stored. The client then no longer
        // has the protection password, but the test's own copy still opens the record and shows
        // which password is in it.
        if (!protectionKnown) store->setBindingPassword(QString());
        store->setCurrentTraderInfo(loggedOn("T0002", "5501"));
        auto* screen = openVoluntary();
        screen->originalPasswordTextField->setText(QStringLiteral("Trade2026"));
        screen->setNewPasswordTextField->setText(QStringLiteral("Trade2027"));
        screen->confirmNewPasswordTextField->setText(QStringLiteral("Trade2027"));
        screen->confirmButtonClick();
        waitForAlert();
        EXPECT_EQ(alertMessage(), QStringLiteral("修改成功"));
        const auto stored = TradeManager_MemoryDataCacheTools::getBindingTradesArray();
        ASSERT_EQ(stored.size(), 1);
        EXPECT_EQ(stored[0]->tradePassword(protection), protectionKnown ? QStringLiteral("Trade2027") : QStringLiteral("Trade2026"));
        closeAlerts();
    }
}

TEST_F(PasswordChangeTest, VoluntaryRefusalShowsTheServerMessageAndStays)
{
    market(true, {QStringLiteral("4")});
    // Replaces the default success with a refusal for this test.
    trade.setReply(QStringLiteral("/m4"), test::reply(test::coded("change_password", -3, "原密码错误")));
    TradeManager_MemoryData::getInstance()->setCurrentTraderInfo(loggedOn("T0002"));
    auto* screen = openVoluntary();
    screen->originalPasswordTextField->setText(QStringLiteral("a"));
    screen->setNewPasswordTextField->setText(QStringLiteral("b"));
    // The confirmation differs from the new password on purpose: a, b, a must be stopped by the
    // page's own check.
    screen->confirmNewPasswordTextField->setText(QStringLiteral("a"));
    screen->confirmButtonClick();
    // Read without waiting, as this check answers within the tap. The server's refusal further
    // down has to be waited for.
    EXPECT_EQ(alertMessage(), QStringLiteral("两次输入的新密码不一致"));
    test::settle();
    EXPECT_EQ(trade.requestCount(), 0);
    closeAlerts();
    screen->confirmNewPasswordTextField->setText(QStringLiteral("b"));
    screen->confirmButtonClick();
    waitForAlert();
    EXPECT_TRUE(alertMessage().contains(QStringLiteral("原密码错误")));
    // After a refusal the page stays on top, so the trader can correct the entry and try again.
    EXPECT_EQ(nav->topViewController(), screen);
}

// The voluntary change is an action: whatever the trader has gone to meanwhile, its
// outcome is told (success, the server's refusal, a lost session, or an answer lost after
// the request went out whole, said to be unknown and never an invitation to try again).
// Only a change the server took moves the bound trader's stored password. A lost answer
// empties the fields, so a second tap sends nothing; one request goes out in every case.
TEST_F(PasswordChangeTest, VoluntaryOutcomesAreToldWhereverTheTraderIs)
{
    const QString protection = QStringLiteral("135790");
    Settings::setValue(QString::fromLatin1(TradeManagerSettingKeys::kBindingHashIterations), 1000);
    const QString unknown = PasswordChangeRules::tradeChangeUnknownText();
    ASSERT_FALSE(unknown.isEmpty());
    // A missing entry in the string table would give back its own name, and every later comparison
    // with this text would then pass without a real message. The same guard is used for the forced
    // change.
    ASSERT_NE(unknown, QStringLiteral("changePasswordOutcomeUnknown")) << "the text is in the main string table";
    const struct {
        const char* what;
        // 64 bits wide, because the code in the session rows does not fit in 32.
        qint64 code;
        const char* message;
        bool lose;
        bool leave;            // the page goes before the outcome comes
        const char* told;      // null: the unknown text
        bool logonAgain;       // told by the logon-again alert
        // Checked in every row: it is the new password only where the code is 0 and the answer
        // arrived. With a lost answer the old one stays, since nothing confirms the change.
        const char* stored;    // the bound trader's stored password afterwards
    } rows[] = {
        {"changed", 0, "", false, false, "修改成功", false, "Trade2027"},
        {"changed after the page went", 0, "", false, true, "修改成功", false, "Trade2027"},
        {"refused", -3, "原密码错误", false, false, "原密码错误", false, "Trade2026"},
        {"refused after the page went", -3, "原密码错误", false, true, "原密码错误", false, "Trade2026"},
        {"session gone", -301100000101, "会话已失效", false, false, "会话已失效", true, "Trade2026"},
        {"session gone after the page went", -301100000101, "会话已失效", false, true, "会话已失效", true, "Trade2026"},
        {"answer lost", 0, "", true, false, nullptr, false, "Trade2026"},
        {"answer lost after the page went", 0, "", true, true, nullptr, false, "Trade2026"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        market(true, {QStringLiteral("4")});
        auto store = TradeManager_MemoryData::getInstance();
        TradeManager_MemoryDataCacheTools::unbindingAllTraders();
        TradeManager_BindingModel::protectionPasswordSet(protection);
        auto bound = std::make_shared<TradeManager_BindingTraderInfoVO>();
        bound->marketID = QStringLiteral("3087");
        bound->traderID = QStringLiteral("T0002");
        bound->traderPWD = TradeManager_BindingTraderInfoVO::encipherPassword(bound->traderID, QStringLiteral("Trade2026"), protection);
        TradeManager_MemoryDataCacheTools::setTraderToBindingFile(bound);
        store->setCurrentTraderInfo(loggedOn("T0002", "5501"));
        trade.setReply(QStringLiteral("/m4"),
                       test::reply(test::coded("change_password", row.code, row.message)));
        // Lives for one turn of the loop, so a dropped answer in one row does not carry over into
        // the next.
        std::optional<test::ScopedExchange> cut;
        std::shared_ptr<test::FailExchange> exchange;
        if (row.lose) {
            exchange = std::make_shared<test::FailExchange>();
            // Limits the fault to requests whose body has this text, so other traffic is not cut.
            exchange->setBodyMarker("name='change_password'");
            exchange->setFault(test::FailExchange::Fault::Drop);
            cut.emplace(exchange);
        }
        const int before = int(test::requestsOf(trade, "change_password").size());
        auto* screen = openVoluntary();
        // Tells later whether the page still exists. The plain pointer must not be used once the
        // page has been deleted.
        const QPointer<TradeManager_ChangeTraderPasswordVC> page(screen);
        screen->originalPasswordTextField->setText(QStringLiteral("Trade2026"));
        screen->setNewPasswordTextField->setText(QStringLiteral("Trade2027"));
        screen->confirmNewPasswordTextField->setText(QStringLiteral("Trade2027"));
        screen->confirmButtonClick();
        // Must hold as soon as the tap returns, because this state is what keeps the second tap
        // from sending another request.
        EXPECT_TRUE(screen->isChanging());
        screen->confirmButtonClick();   // a second tap while the first is out
        if (row.leave) {
            // The pop hands the page back to the caller, and it is deleted at once, so it is
            // certainly gone before the answer is handled. The outcome must then be told without
            // touching the page.
            delete nav->popViewController(false);
            ASSERT_FALSE(page);
        }
        waitForAlert();
        EXPECT_EQ(alertMessage(), row.told ? QString::fromUtf8(row.told) : unknown);
        // Compares two truths, so it also fails when an ordinary outcome carries the title of the
        // logon-again alert.
        EXPECT_EQ(AlertController::topAlert()->title() == QStringLiteral("信息提示"), row.logonAgain);
        // A lost answer is lost on its way back: the server had the request.
        EXPECT_EQ(int(test::requestsOf(trade, "change_password").size()), before + 1);
        const auto stored = TradeManager_MemoryDataCacheTools::getBindingTradesArray();
        ASSERT_EQ(stored.size(), 1);
        EXPECT_EQ(stored[0]->tradePassword(protection), QString::fromLatin1(row.stored));
        // The fields can be looked at only in the rows where the page was not left.
        if (page) {
            EXPECT_FALSE(page->isChanging());
            const bool emptied = page->originalPasswordTextField->text().isEmpty() &&
                                 page->setNewPasswordTextField->text().isEmpty() &&
                                 page->confirmNewPasswordTextField->text().isEmpty();
            // Checked both ways: a lost answer must empty all three fields, and a success or
            // refusal must not empty all of them.
            EXPECT_EQ(emptied, row.lose) << "only a lost answer empties what was typed";
            if (row.lose) {
                closeAlerts();
                // With the fields empty the page's own check for an old password stops this tap
                // before any request is made.
                page->confirmButtonClick();
                test::settle();
                EXPECT_EQ(int(test::requestsOf(trade, "change_password").size()), before + 1)
                    << "the second tap sends nothing";
            }
        }
        closeAlerts();
    }
}

// The forced change's outcomes, trade and fund halves alike: a lost answer says the outcome
// is unknown and empties that form (its old password may hold no more), so a second tap
// cannot send it again; a page left while its changes are out still hears the centre's
// success, and its alert goes on with the logon onto the main page; with a change not
// done the trader is told how to go on. A trade change the server took moves the bound
// trader's stored password at once.
TEST_F(PasswordChangeTest, ForcedOutcomesAreToldWhereverTheTraderIs)
{
    const QString protection = QStringLiteral("135790");
    Settings::setValue(QString::fromLatin1(TradeManagerSettingKeys::kBindingHashIterations), 1000);
    const QString tradeUnknown = PasswordChangeRules::tradeChangeUnknownText();
    const QString leftText = tradeManagerText("forcedChangeLeftLogonAgain");
    ASSERT_NE(leftText, QStringLiteral("forcedChangeLeftLogonAgain"));
    // The three ends of the trade half. The trade form is open in every row, while fundForm
    // decides whether the fund half takes part.
    enum class Trade { Changed, Refused, Lost };
    const struct {
        const char* what;
        bool fundForm;
        Trade trade;
        bool fundLost;
        bool leave;
        // One entry for each line of the alert, in order: trade, then fund, then the advice to log
        // on again, which is there only when the page has gone with a change not done.
        QStringList told;           // the alert's lines
        bool completes;             // its button goes on with the logon
        // Expected only of a page that is still there, so the rows that leave it have false in
        // both.
        bool tradeEmptied, fundEmptied;
        const char* stored;
    } rows[] = {
        {"trade answer lost", false, Trade::Lost, false, false, {tradeUnknown}, false, true, false, "Trade2026"},
        {"fund answer lost", true, Trade::Changed, true, false,
         {QStringLiteral("交易密码修改成功"), FakeBankEntry::kLostText}, false, false, true, "Trade2027"},
        {"both changed after the page went", true, Trade::Changed, false, true,
         {QStringLiteral("交易密码修改成功"), QStringLiteral("资金密码修改成功")}, true, false, false, "Trade2027"},
        {"trade changed after the page went", false, Trade::Changed, false, true,
         {QStringLiteral("交易密码修改成功")}, true, false, false, "Trade2027"},
        {"fund lost after the page went", true, Trade::Changed, true, true,
         {QStringLiteral("交易密码修改成功"), FakeBankEntry::kLostText, leftText}, false, false, false, "Trade2027"},
        {"trade refused after the page went", false, Trade::Refused, false, true,
         {QStringLiteral("原密码错误"), leftText}, false, false, false, "Trade2026"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto store = TradeManager_MemoryData::getInstance();
        TradeManager_MemoryDataCacheTools::unbindingAllTraders();
        TradeManager_BindingModel::protectionPasswordSet(protection);
        auto bound = std::make_shared<TradeManager_BindingTraderInfoVO>();
        bound->marketID = QStringLiteral("3087");
        bound->traderID = QStringLiteral("T0002");
        bound->traderPWD = TradeManager_BindingTraderInfoVO::encipherPassword(bound->traderID, QStringLiteral("Trade2026"), protection);
        TradeManager_MemoryDataCacheTools::setTraderToBindingFile(bound);
        trade.setReply(QStringLiteral("/m4"), test::reply(row.trade == Trade::Refused
                                                              ? test::coded("change_password", -3, "原密码错误")
                                                              : test::coded("change_password", 0)));
        // Set for every row, because the same bank serves them all.
        bank->lose = row.fundLost;
        std::optional<test::ScopedExchange> cut;
        std::shared_ptr<test::FailExchange> exchange;
        if (row.trade == Trade::Lost) {
            exchange = std::make_shared<test::FailExchange>();
            exchange->setBodyMarker("name='change_password'");
            exchange->setFault(test::FailExchange::Fault::Drop);
            cut.emplace(exchange);
        }
        // Another trader is logged on: the main page the logon ends on has one to show.
        store->setCurrentTraderInfo(loggedOn("T0009"));
        completions = 0;
        const int tradeBefore = int(test::requestsOf(trade, "change_password").size());
        const qsizetype bankBefore = bank->calls.size();
        auto* screen = openForced(logonReply("1", row.fundForm ? "1" : "0", "1"));
        // The trade tab's navigation, where a completed logon shows the main page.
        store->logonRootNav = nav;
        const QPointer<TradeManager_LogonChangePasswordVC> page(screen);
        closeAlerts();
        fill(screen, true, row.fundForm);
        screen->changePassworkBtnClick();
        EXPECT_TRUE(screen->isChanging());
        screen->changePassworkBtnClick();   // a second tap while the first is out
        if (row.leave) {
            // Deletes the page while its changes are out. The fake bank's task then finds its
            // screen gone and skips forget, but done still brings the outcome.
            delete nav->popViewController(false);
            ASSERT_FALSE(page);
        }
        waitForAlert();
        EXPECT_EQ(alertMessage(), row.told.join(QLatin1Char('\n')));
        EXPECT_EQ(int(test::requestsOf(trade, "change_password").size()), tradeBefore + 1);
        // The second tap must not add a call: one in the rows with a fund form, none in the
        // others.
        EXPECT_EQ(bank->calls.size(), bankBefore + (row.fundForm ? 1 : 0)) << "one fund change went out";
        const auto stored = TradeManager_MemoryDataCacheTools::getBindingTradesArray();
        ASSERT_EQ(stored.size(), 1);
        // The stored password follows the server's answer to the trade half alone. In the rows
        // where the fund answer is lost it is already Trade2027, although the logon is not
        // complete.
        EXPECT_EQ(stored[0]->tradePassword(protection), QString::fromLatin1(row.stored)) << "before any button";
        if (page) {
            EXPECT_FALSE(page->isChanging());
            // Only a lost answer empties the trade form. After an accepted change the field keeps
            // its text, as the row with the lost fund answer shows.
            EXPECT_EQ(page->oldTradePWDTF->text().isEmpty(), row.tradeEmptied);
            // Without a fund form the field was not filled and is empty anyway. That is why the
            // first row expects true here although its fundEmptied is false.
            EXPECT_EQ(page->oldFundPWDTF->text().isEmpty(), row.fundEmptied || !row.fundForm);
        }
        AlertController::topAlert()->pressAction(0);
        test::settle();
        // The button goes on with the logon only when all demanded changes are done, whether or
        // not the page is still there. After a lost answer or a refusal it just closes the alert.
        EXPECT_EQ(completions, row.completes ? 1 : 0);
        if (row.completes) {
            ASSERT_TRUE(test::pumpUntil([&] { return nav->viewControllers().size() == 1; }));
            EXPECT_STREQ(nav->topViewController()->metaObject()->className(), "qorv::TradeManager_TradeMainPageVC");
        }
        // Runs only where the page stayed and one of its forms was emptied. In the row with the
        // lost fund answer the trade form is already done, so a tap that slipped through would
        // show in either count.
        if (page && (row.tradeEmptied || row.fundEmptied)) {
            // The emptied form refuses the second tap by its checks: nothing more goes out.
            page->changePassworkBtnClick();
            test::settle();
            EXPECT_EQ(bank->calls.size(), bankBefore + (row.fundForm ? 1 : 0));
            EXPECT_EQ(int(test::requestsOf(trade, "change_password").size()), tradeBefore + 1);
        }
        closeAlerts();
        bank->lose = false;
    }
}

} // namespace
