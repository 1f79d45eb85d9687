// Trader switching: the chooser's sections, marks and choices, and the main page
// applying a choice, over a scripted logon sequence.
#include "LogonScreensFixture.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_BindingListVC.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_BindingPWKeyboardVC.h"
#include "YR_TradeManager/Controller/ChangeTrader/TradeManager_ChangeTraderVC.h"
#include "YR_TradeManager/TradeManager_CheckTradeLogonThread.h"
#include "YR_TradeManager/TradeManager_LogonAgainAlertTools.h"
#include "YR_TradeManager/Utils/TradeManager_BindingCipher.h"
#include "platform/Clock.h"
#include "platform/DispatchQueue.h"
#include "platform/Settings.h"
#include "platform/TextCodec.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TabBarController.h"
#include "support/FakeHttpServer.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QWindow>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QTimeZone>
#include <atomic>
#include <ostream>

using namespace qorv;

namespace {

class TraderSwitchTest : public test::LogonScreensFixture {
protected:
    using Record = TradeManager_ChangeTraderVC::Record;
    static std::shared_ptr<TradeManager_MemoryData> store() { return TradeManager_MemoryData::getInstance(); }
    static TradeManager_CurrentTraderInfoVO logOn(const char* market, const char* trader)
    {
        TradeManager_CurrentTraderInfoVO t;
        t.marketID = QString::fromLatin1(market);
        t.traderID = QString::fromLatin1(trader);
        t.sessionID = QStringLiteral("5501");
        store()->setLogonTrader(t);
        return t;
    }
    // The chooser presented over the window, its choices landing in `chosen` (the
    // current trader's ID at the moment the page is told, then the record's).
    TradeManager_ChangeTraderVC* presentChooser()
    {
        if (!window) show(new ViewController);
        auto* chooser = qobject_cast<TradeManager_ChangeTraderVC*>(Storyboard::instantiate(
            QStringLiteral("TradeManager_MainPageStoryboard"), QStringLiteral("TradeManager_ChangeTraderVC")));
        chooser->returnTraderBlock = [this](const Record& record) {
            chosen << store()->currentTraderInfo()->traderID + QStringLiteral(" ") +
                          (record ? record->traderID : QStringLiteral("nil"));
        };
        window->rootViewController()->presentViewController(chooser, false);
        test::settle();
        return chooser;
    }
    static TradeManager_ChangeTraderCell* cell(TradeManager_ChangeTraderVC* chooser, int section, int row)
    {
        return qobject_cast<TradeManager_ChangeTraderCell*>(chooser->tableView->cellForRowAtIndexPath(IndexPath{section, row}));
    }
    static TradeManager_BindingPWKeyboardVC* keyboardShown(ViewController* root)
    {
        return qobject_cast<TradeManager_BindingPWKeyboardVC*>(root->topPresentedViewController());
    }
    QStringList chosen;
};

TEST_F(TraderSwitchTest, SectionsAndPanelHeightByBindingAndCounts)
{
    const struct {
        const char* what;
        bool bound;
        int history;   // history traders written (the first ones of T0002, T0003, T0001)
        QList<int> rows;
        int height;
    } rows[] = {
        {"no binding, three traders", false, 3, {3}, 267},
        {"no binding, two traders", false, 2, {2}, 207},
        {"binding: one bound, one not", true, 2, {1, 1}, 207},
        {"binding: two bound, one not", true, 3, {2, 1}, 267},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QList<std::shared_ptr<TradeManager_HistoryTraderInfoVO>> all{history("3087", "T0002"), history("3088", "T0003"),
                                                                     history("3086", "T0001")};
        writeHistory(all.mid(0, row.history));
        QList<std::shared_ptr<TradeManager_BindingTraderInfoVO>> bound;
        for (int i = 0; row.bound && i < row.history - 1; ++i) {
            auto b = std::make_shared<TradeManager_BindingTraderInfoVO>();
            b->marketID = all[i]->marketID;
            b->traderID = all[i]->traderID;
            bound << b;
        }
        TradeManager_WriteToFile::setBindingTradersInformationWithTrader(
            row.bound ? std::optional(bound) : std::nullopt);
        store()->setBindingTradersArray(bound);
        auto* chooser = presentChooser();
        QList<int> counts;
        for (int s = 0; s < chooser->numberOfSectionsInTableView(chooser->tableView); ++s)
            counts << chooser->numberOfRowsInSection(chooser->tableView, s);
        EXPECT_EQ(counts, row.rows);
        EXPECT_EQ(chooser->viewHeight, row.height);
        // Only bound rows carry the bound marker.
        EXPECT_EQ(!cell(chooser, 0, 0)->isbindingLabel->isHidden(), row.bound);
        EXPECT_TRUE(cell(chooser, counts.size() - 1, 0)->isbindingLabel->isHidden() || !row.bound);
        chooser->event_();
        test::settle();
    }
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(TraderSwitchTest, CheckmarkOnlyForTheSameTraderAndMarket)
{
    writeHistory({history("3087", "T0002"), history("3088", "T0002"), history("3086", "T0001")});
    store()->setCurrentTraderInfo(logOn("3088", "T0002"));
    auto* chooser = presentChooser();
    EXPECT_TRUE(cell(chooser, 0, 0)->checkmark->isHidden());
    EXPECT_FALSE(cell(chooser, 0, 1)->checkmark->isHidden());
    EXPECT_TRUE(cell(chooser, 0, 2)->checkmark->isHidden());
    EXPECT_EQ(cell(chooser, 0, 1)->marketName->text(), QStringLiteral("Abc Market"));
}

TEST_F(TraderSwitchTest, LoggedOnChoiceIsMadeCurrentBeforeThePageHears)
{
    writeHistory({history("3087", "T0002"), history("3088", "T0003")});
    store()->setCurrentTraderInfo(logOn("3087", "T0002"));
    logOn("3088", "T0003");
    QPointer<TradeManager_ChangeTraderVC> chooser = presentChooser();
    chooser->didSelectRowAtIndexPath(chooser->tableView, IndexPath{0, 1});
    test::settle();
    EXPECT_EQ(chosen, QStringList{QStringLiteral("T0003 nil")});
    EXPECT_TRUE(chooser.isNull());
    // A trader that is not logged on goes back to the page as it is.
    store()->removeLogonTrader(QStringLiteral("3087+T0002"));
    chooser = presentChooser();
    chooser->didSelectRowAtIndexPath(chooser->tableView, IndexPath{0, 0});
    test::settle();
    EXPECT_EQ(chosen.last(), QStringLiteral("T0003 T0002"));
}

TEST_F(TraderSwitchTest, BoundChoiceAsksForTheProtectionPasswordOnlyWhenItIsNotKnown)
{
    writeBound();
    store()->setCurrentTraderInfo(logOn("3086", "T0001"));
    // Known: straight back to the page.
    store()->setBindingPassword(QStringLiteral("123456"));
    auto* chooser = presentChooser();
    chooser->didSelectRowAtIndexPath(chooser->tableView, IndexPath{0, 1});
    test::settle();
    EXPECT_EQ(chosen, QStringList{QStringLiteral("T0001 T0003")});
    EXPECT_EQ(keyboardShown(window->rootViewController()), nullptr);

    // Not known: the keyboard first; closing it keeps everything as it was.
    store()->setBindingPassword(QString());
    chooser = presentChooser();
    chooser->didSelectRowAtIndexPath(chooser->tableView, IndexPath{0, 0});
    test::settle();
    auto* keyboard = keyboardShown(window->rootViewController());
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->bindingTraderVO->traderID, QStringLiteral("T0002"));
    keyboard->closeBtnClick();
    test::settle();
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_EQ(store()->currentTraderInfo()->traderID, QStringLiteral("T0001"));

    // The right protection password hands the record on.
    chooser = presentChooser();
    chooser->didSelectRowAtIndexPath(chooser->tableView, IndexPath{0, 0});
    test::settle();
    keyboard = keyboardShown(window->rootViewController());
    ASSERT_NE(keyboard, nullptr);
    QPointer<TradeManager_BindingPWKeyboardVC> open(keyboard);
    for (QChar c : QStringLiteral("123456")) keyboard->bindingPWTF()->insertText(QString(c));
    // The entry is checked on a worker; the keyboard closes once the answer is back.
    ASSERT_TRUE(test::pumpUntil([&] { return open.isNull(); }, 60000));
    test::settle();
    EXPECT_EQ(chosen.last(), QStringLiteral("T0001 T0002"));
}

class MainPageSwitchTest : public TraderSwitchTest {
protected:
    // The main page in the trade tab, on screen, as the trader sees it.
    TradeManager_TradeMainPageVC* showPageInTheTradeTab()
    {
        auto* page = new TradeManager_TradeMainPageVC;
        TraderManager_LogonRootNAV* root = TraderManager_LogonRootNAV::initRootNav();
        root->setViewControllers({page}, false);
        auto* tabs = new TabBarController;
        tabs->setViewControllers({new ViewController, new ViewController, root});
        tabs->setSelectedIndex(2);
        store()->tradeManagerIndex = 2;
        window = std::make_unique<MainWindow>();
        window->setRootViewController(tabs);
        window->show();
        test::settle();
        return page;
    }
    TradeManager_TradeMainPageVC* showPage()
    {
        store()->setCurrentTraderInfo(logOn("3086", "T0001"));
        auto* page = show(new TradeManager_TradeMainPageVC);
        test::settle();
        return page;
    }
};

TEST_F(MainPageSwitchTest, MoreTraderWithOneHistoryTraderOpensTheMarketSelectLogon)
{
    writeHistory({history("3086", "T0001")});
    auto* page = showPage();
    page->moreTrader();
    test::settle();
    EXPECT_EQ(topClass(), QStringLiteral("qorv::TradeManager_SelectMarketLogonVC"));
    EXPECT_EQ(window->rootViewController()->presentedViewController(), nullptr);
}

TEST_F(MainPageSwitchTest, MoreTraderPresentsTheChooserWhoseChoiceReachesThePage)
{
    writeHistory({history("3086", "T0001"), history("3087", "T0002")});
    auto* page = showPage();
    logOn("3087", "T0002");
    page->moreTrader();
    test::settle();
    auto* chooser = qobject_cast<TradeManager_ChangeTraderVC*>(window->rootViewController()->presentedViewController());
    ASSERT_NE(chooser, nullptr);
    chooser->didSelectRowAtIndexPath(chooser->tableView, IndexPath{0, 1});
    ASSERT_TRUE(test::pumpUntil([&] { return page->traderIDLabel->text() == QLatin1String("T0002"); }));
    EXPECT_TRUE(logon->taken().isEmpty());
}

TEST_F(MainPageSwitchTest, BoundChoiceLogsOnSilentlyOrFallsBackToTheTraderShownBefore)
{
    // A stored password that does not log on sends the trader to the password screen, as a
    // trader who is not bound goes, with the protection password that stores the new one.
    const struct {
        const char* what;
        const char* protection;
        bool logonSucceeds;
        QStringList logons;
        const char* shown;
        bool passwordScreen;
    } rows[] = {
        {"silent logon succeeds", "123456", true, {QStringLiteral("3087 T0002 pw2 screen")}, "T0002", false},
        {"silent logon refused", "123456", false, {QStringLiteral("3087 T0002 pw2 screen")}, "T0001", true},
        {"no protection password: a failed logon", "", true, {}, "T0001", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        writeBound();
        store()->setBindingPassword(QString::fromLatin1(row.protection));
        logon->calls.clear();
        logon->succeed = row.logonSucceeds;
        auto* page = showPage();
        page->switchTrader(firstBound());
        EXPECT_EQ(page->currentCapital->text(), QStringLiteral("--"));
        EXPECT_EQ(page->oldKey, QStringLiteral("3086+T0001"));
        ASSERT_TRUE(test::pumpUntil([&] { return !page->activityIndicatorView() || page->activityIndicatorView()->isHidden(); }));
        test::settle();
        EXPECT_EQ(logon->taken(), row.logons);
        EXPECT_EQ(store()->currentTraderInfo()->traderID, QString::fromLatin1(row.shown));
        EXPECT_EQ(page->traderIDLabel->text(), QString::fromLatin1(row.shown));
        auto* screen = qobject_cast<TradeManager_BindingOrLogonTraderVC*>(nav->topViewController());
        ASSERT_EQ(screen != nullptr, row.passwordScreen);
        if (!screen) continue;
        EXPECT_TRUE(screen->isLogon);
        EXPECT_EQ(screen->trader->getKey(), QStringLiteral("3087+T0002"));
        EXPECT_EQ(screen->bindingPassword, QString::fromLatin1(row.protection));
    }
}

// The password changed elsewhere: the password typed on the screen logs on, and the bound
// record keeps it from then on.
TEST_F(MainPageSwitchTest, APasswordTypedAfterTheStoredOneWasRefusedIsStoredForTheNextSwitch)
{
    Settings::setValue(QString::fromLatin1(TradeManagerSettingKeys::kBindingHashIterations), 1000);
    writeBound();
    store()->setBindingPassword(QStringLiteral("123456"));
    logon->succeed = false;
    auto* page = showPage();
    page->switchTrader(firstBound());
    ASSERT_TRUE(test::pumpUntil([&] { return qobject_cast<TradeManager_BindingOrLogonTraderVC*>(nav->topViewController()); }));
    auto* screen = qobject_cast<TradeManager_BindingOrLogonTraderVC*>(nav->topViewController());
    logon->succeed = true;
    screen->traderPWDTF->setText(QStringLiteral("newpw2"));
    screen->bindingClick();
    ASSERT_TRUE(test::pumpUntil([&] { return topClass() == QLatin1String("qorv::TradeManager_TradeMainPageVC"); }));
    EXPECT_EQ(store()->currentTraderInfo()->traderID, QStringLiteral("T0002"));
    EXPECT_EQ(TradeManager_MemoryDataCacheTools::getBindingTradesArray().value(0)->tradePassword(QStringLiteral("123456")),
              QStringLiteral("newpw2"));
}

TEST_F(MainPageSwitchTest, HistoryChoiceOpensTheLogonScreenForIt)
{
    writeHistory({history("3086", "T0001"), history("3087", "T0002")});
    auto* page = showPage();
    page->switchTrader(history("3087", "T0002"));
    test::settle();
    auto* screen = qobject_cast<TradeManager_BindingOrLogonTraderVC*>(nav->topViewController());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isLogon);
    EXPECT_EQ(screen->trader->traderID, QStringLiteral("T0002"));
}

// A switch to a trader that is logged on already but whose session the centre dropped
// (a restart) raises the logon-again alert at once: the session check that watched the
// trader shown before sleeps on (its clock never moves here) and would otherwise find the
// loss only at its next pass, half a minute or a long back-off later.
TEST_F(MainPageSwitchTest, SwitchToALoggedOnTraderWhoseSessionDiedAlertsAtOnce)
{
    test::FakeHttpServer server;
    server.setHandler([](const test::RecordedRequest& r) {
        const QString body = decodeGB18030(r.body);
        const bool dead = body.contains(QStringLiteral("<S_I>dead</S_I>"));
        const QString code = dead ? QStringLiteral("-201") : QStringLiteral("0");
        const QString message = dead ? QStringLiteral("会话已失效，请重新登录") : QString();
        test::FakeReply reply;
        reply.body = encodeGB18030(QStringLiteral("<DWIK_MOBILE><REP name='check_user'><RESULT><RETCODE>%1</RETCODE>"
                                                  "<MESSAGE>%2</MESSAGE></RESULT></REP></DWIK_MOBILE>")
                                       .arg(code, message));
        return reply;
    });
    auto clock = std::make_shared<ManualClock>(QDateTime(QDate(2026, 12, 16), QTime(10, 0), QTimeZone::utc()));
    Clock::setCurrent(clock);
    TradeManager_MemoryData::setThreadFactories(
        [clock] { return std::make_unique<TradeManager_CheckTradeLogonThread>(clock); }, {});
    const auto trader = [&](const char* market, const char* id, const char* session) {
        TradeManager_CurrentTraderInfoVO t;
        t.marketID = QString::fromLatin1(market);
        t.traderID = QString::fromLatin1(id);
        t.sessionID = QString::fromLatin1(session);
        t.entranceTradeModelID = QStringLiteral("4");
        t.entranceTradeServerURL = server.url(QStringLiteral("/m4"));
        t.retMessage = QStringLiteral("");
        store()->setLogonTrader(t);
        return t;
    };
    store()->setCurrentTraderInfo(trader("3086", "T0001", "alive"));
    const TradeManager_CurrentTraderInfoVO bound = trader("3087", "T0002", "dead");

    auto* page = showPageInTheTradeTab();
    const auto checks = [&] {
        int n = 0;
        for (const auto& r : server.requests())
            if (r.body.contains("check_user")) ++n;
        return n;
    };
    // The watch of the trader shown first has checked it and sleeps.
    ASSERT_TRUE(test::pumpUntil([&] { return checks() >= 1 && clock->sleepers() >= 1; }));
    EXPECT_EQ(AlertController::topAlert(), nullptr);

    // The chooser made the logged-on trader current and tells the page (a nil record).
    store()->setCurrentTraderInfo(bound);
    page->switchTrader(nullptr);
    ASSERT_TRUE(test::pumpUntil([] { return AlertController::topAlert() != nullptr; }))
        << "no alert while the old check sleeps";
    EXPECT_EQ(alertMessage(), QStringLiteral("会话已失效，请重新登录"));
    EXPECT_EQ(store()->logonTrader(QStringLiteral("3087+T0002"))->retMessage, QStringLiteral("会话已失效，请重新登录"));
    closeAlerts();
    store()->stopThreads();
    store()->joinStoppedThreads();
    window.reset();
    Clock::setCurrent(nullptr);
}

// Multi-account: the trader answers the logon-again alert with 切换账号. While he picks, the
// session check reports the same loss again; the alert must not come back over the chooser
// and take his first tap.
TEST_F(MainPageSwitchTest, AfterSwitchAccountTheChooserTakesTheFirstTapAndTheLossIsNotAskedAgain)
{
    writeHistory({history("3086", "T0001"), history("3087", "T0002")});
    store()->setCurrentTraderInfo(logOn("3086", "T0001"));
    auto* page = showPageInTheTradeTab();
    logOn("3087", "T0002");
    TradeManager_LogonAgainAlertTools::showLogonAgainAlertControl(QStringLiteral("会话已失效，请重新登录"), QString());
    test::settle();
    ASSERT_NE(AlertController::topAlert(), nullptr);
    ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("切换账号")));
    test::settle();
    auto* chooser = qobject_cast<TradeManager_ChangeTraderVC*>(window->rootViewController()->presentedViewController());
    ASSERT_NE(chooser, nullptr);

    TradeManager_LogonAgainAlertTools::showLogonAgainAlertControl(QStringLiteral("会话已失效，请重新登录"), QString());
    test::settle();
    EXPECT_EQ(AlertController::topAlert(), nullptr) << "the same loss, reported while the trader picks";

    QWidget* row = chooser->tableView->shownCellForRowAtIndexPath(IndexPath{0, 1});
    ASSERT_NE(row, nullptr);
    test::tapOnTop(row, row->rect().center());
    ASSERT_TRUE(test::pumpUntil([&] { return page->traderIDLabel->text() == QLatin1String("T0002"); }))
        << "the first tap chose";
    EXPECT_EQ(window->rootViewController()->presentedViewController(), nullptr);
    TradeManager_LogonAgainAlertTools::waitForBackgroundWork();
}

// Escape (and Alt+Left) on the chooser close it at once; the next click is the trader's.
TEST_F(MainPageSwitchTest, TheBackKeysCloseTheChooserAtOnce)
{
    writeHistory({history("3086", "T0001"), history("3087", "T0002")});
    store()->setCurrentTraderInfo(logOn("3086", "T0001"));
    for (const auto& key : {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_Left, Qt::AltModifier}}) {
        SCOPED_TRACE(key.first);
        auto* page = showPageInTheTradeTab();
        window->activateWindow();
        page->moreTrader();
        test::settle();
        QPointer<TradeManager_ChangeTraderVC> chooser =
            qobject_cast<TradeManager_ChangeTraderVC*>(window->rootViewController()->presentedViewController());
        ASSERT_NE(chooser, nullptr);
        QKeyEvent press(QEvent::KeyPress, key.first, key.second);
        QApplication::sendEvent(window->windowHandle(), &press);
        QKeyEvent release(QEvent::KeyRelease, key.first, key.second);
        QApplication::sendEvent(window->windowHandle(), &release);
        test::settle();
        EXPECT_EQ(window->rootViewController()->presentedViewController(), nullptr);
        EXPECT_TRUE(chooser.isNull() || !chooser->presentingViewController());
        window.reset();
        test::settle();
    }
}

// A session check whose first pass waits (bounded) until `due` holds: the order in which
// the main page's own re-check of every mode answers before the check looks.
class LateSessionCheck : public TradeManager_CheckTradeLogonThread {
public:
    LateSessionCheck(std::shared_ptr<Clock> clock, std::function<bool()> due)
        : TradeManager_CheckTradeLogonThread(std::move(clock)), due_(std::move(due))
    {
    }

protected:
    void run() override
    {
        const QDeadlineTimer limit(5000);
        while (due_ && !due_() && !isCancelled() && !limit.hasExpired()) QThread::msleep(2);
        TradeManager_CheckTradeLogonThread::run();
    }

private:
    std::function<bool()> due_;
};

// The centre restarted twice, forgetting every session each time; after each restart the
// trader switches to the bound trader already shown (an M6 market, whose page re-checks
// every mode as it lays itself out). Each time the page must bring the logon-again alert,
// not stay on "--" funds: neither the page's re-check, which marks the trader and shows
// nothing, answering before the restarted session check looks, nor the first answer
// (logging on again with the bound password) may silence a loss.
TEST_F(MainPageSwitchTest, EachSessionLossMetBySwitchingToTheShownTraderAlerts)
{
    Settings::setValue(QString::fromLatin1(TradeManagerSettingKeys::kBindingHashIterations), 1000);
    // The centre: the sessions it knows, forgotten at a restart; a logon opens a new one.
    struct Centre {
        QMutex mutex;
        QSet<QString> live;
        int next = 7001;
        int logons = 0;
    };
    auto centre = std::make_shared<Centre>();
    test::FakeHttpServer server;
    server.setHandler([centre](const test::RecordedRequest& r) {
        const QString body = decodeGB18030(r.body);
        QMutexLocker lock(&centre->mutex);
        QString protocol = QStringLiteral("check_user");
        QString code = QStringLiteral("0");
        QString message;
        if (body.contains(QStringLiteral("user_login"))) {
            protocol = QStringLiteral("user_login");
            code = QString::number(centre->next++);
            centre->live.insert(code);
            ++centre->logons;
        } else {
            const auto session = QRegularExpression(QStringLiteral("<S_I>([^<]*)</S_I>")).match(body).captured(1);
            if (!centre->live.contains(session)) {
                code = QStringLiteral("-201");
                message = QStringLiteral("会话已失效，请重新登录");
            }
        }
        test::FakeReply reply;
        reply.body = encodeGB18030(QStringLiteral("<DWIK_MOBILE><REP name='%1'><RESULT><RETCODE>%2</RETCODE>"
                                                  "<MESSAGE>%3</MESSAGE></RESULT></REP></DWIK_MOBILE>")
                                       .arg(protocol, code, message));
        return reply;
    });
    const auto restart = [centre] {
        QMutexLocker lock(&centre->mutex);
        centre->live.clear();
    };
    const auto logons = [centre] {
        QMutexLocker lock(&centre->mutex);
        return centre->logons;
    };
    auto clock = std::make_shared<ManualClock>(QDateTime(QDate(2026, 12, 16), QTime(10, 0), QTimeZone::utc()));
    Clock::setCurrent(clock);
    const auto marked = [] {
        const auto logged = store()->logonTrader(QStringLiteral("3087+T0002"));
        return logged && !logged->retMessage.isEmpty();
    };
    auto late = std::make_shared<std::atomic<bool>>(false);
    TradeManager_MemoryData::setThreadFactories(
        [clock, late, marked]() -> std::unique_ptr<PollingThread> {
            return std::make_unique<LateSessionCheck>(clock, late->load() ? std::function<bool()>(marked) : nullptr);
        },
        {});
    // The real preparation and re-checks, against the centre below; mode "4" of an M6
    // market names the centre's session-lost code a re-logon code.
    TradeManager_SessionGate::install(nullptr);
    store()->allMarketInfoArray = {market("3087", "白银市场")};
    store()->allMarketInfoArray.first()->isM6 = QStringLiteral("Y");
    test::FakeModuleEntry::registered(QStringLiteral("TimebargainM6_TradeInterface"))->setLogonAgainCodes({-201});

    writeBound();
    store()->setBindingPassword(QStringLiteral("123456"));
    auto model = std::make_shared<ZTradeModel>();
    model->trademodeID = QStringLiteral("4");
    store()->tradeModelArray = {model};
    auto tradeServer = std::make_shared<ZTradeServerInfo>();
    tradeServer->tradeName = QStringLiteral("S4");
    tradeServer->tradeUrl = server.url(QStringLiteral("/m4"));
    store()->tradeServerInfodic.clear();
    store()->tradeServerInfodic[QStringLiteral("4")] << tradeServer;
    TradeManager_CurrentTraderInfoVO shown;
    shown.marketID = QStringLiteral("3087");
    shown.traderID = QStringLiteral("T0002");
    shown.sessionID = QStringLiteral("7000");
    shown.entranceTradeModelID = QStringLiteral("4");
    shown.entranceTradeServerURL = server.url(QStringLiteral("/m4"));
    shown.retMessage = QStringLiteral("");
    shown.tradeModelsArray = {model};
    shown.tradeServerDic.insert(QStringLiteral("4"), server.url(QStringLiteral("/m4")));
    {
        QMutexLocker lock(&centre->mutex);
        centre->live.insert(shown.sessionID);
    }
    store()->setLogonTrader(shown);
    store()->setCurrentTraderInfo(shown);

    auto* page = showPageInTheTradeTab();
    ASSERT_TRUE(test::pumpUntil([&] { return clock->sleepers() >= 1; }));
    ASSERT_EQ(AlertController::topAlert(), nullptr);

    const auto checks = [&] {
        int n = 0;
        for (const auto& r : server.requests())
            if (r.body.contains("check_user")) ++n;
        return n;
    };
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // Half a minute on, with the session alive: the last confirmation of each mode is
        // too old for the page to trust, and the watch has checked and sleeps again.
        const int before = checks();
        clock->advance(TradeManager_CheckTradeLogonThread::kPeriodMs + 1000);
        ASSERT_TRUE(test::pumpUntil([&] { return checks() > before && clock->sleepers() >= 1; }));
        restart();
        late->store(true);
        // 切换账号, then the shown trader's row: logged on, it is made current as it is.
        page->moreTrader();
        test::settle();
        auto* chooser = qobject_cast<TradeManager_ChangeTraderVC*>(window->rootViewController()->presentedViewController());
        ASSERT_NE(chooser, nullptr);
        chooser->didSelectRowAtIndexPath(chooser->tableView, IndexPath{0, 0});
        ASSERT_EQ(store()->currentTraderInfo()->getKey(), QStringLiteral("3087+T0002"));
        ASSERT_TRUE(test::pumpUntil([] { return AlertController::topAlert() != nullptr; }))
            << "the page stays on a dead session without the alert";
        EXPECT_EQ(alertMessage(), QStringLiteral("会话已失效，请重新登录"));
        late->store(false);

        // Logged on again with the bound password: the page is live until the next restart.
        const int logonsBefore = logons();
        ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("重新登录")));
        ASSERT_TRUE(test::pumpUntil([&] { return logons() == logonsBefore + 1; }));
        TradeManager_LogonAgainAlertTools::waitForBackgroundWork();
        ASSERT_TRUE(test::pumpUntil([&] {
            return store()->currentTraderInfo()->retMessage.isEmpty() && clock->sleepers() >= 1 &&
                   AlertController::topAlert() == nullptr;
        }));
        EXPECT_EQ(store()->currentTraderInfo()->sessionID, QString::number(7000 + round));
        // The page's funds and re-checks after the logon have answered before time moves on.
        test::settle();
        ASSERT_TRUE(DispatchQueue::global().waitForDone(5000));
        test::settle();
    }
    closeAlerts();
    store()->stopThreads();
    store()->joinStoppedThreads();
    window.reset();
    Clock::setCurrent(nullptr);
}

// Leaving the binding screens. Each binding logs its trader on as the current one, so after
// binding the page's own trader and then another, the current trader is the other one
// whichever way the trader leaves: the page beneath, its switch sheet and its cards then
// name that trader alike, and the page's funds are fetched for it.
enum class WayBack { BackArrow, Escape, AltLeft, CompleteBinding };

struct WayBackRow {
    const char* name;
    WayBack way;
};

void PrintTo(const WayBackRow& row, std::ostream* os)
{
    *os << row.name;
}

class BindingWayBackTest : public MainPageSwitchTest, public ::testing::WithParamInterface<WayBackRow> {
protected:
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(window->windowHandle(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(window->windowHandle(), &release);
    }
};

TEST_P(BindingWayBackTest, ThePageNamesTheCurrentTraderAfterTheBindingScreens)
{
    Settings::setValue(QString::fromLatin1(TradeManagerSettingKeys::kBindingHashIterations), 1000);
    writeHistory({history("3086", "T0001"), history("3087", "T0002")});
    auto* page = showPage();
    window->activateWindow();
    ASSERT_TRUE(test::pumpUntil([&] { return QApplication::activeWindow() == window.get(); }));
    store()->setBindingPassword(QStringLiteral("123456"));
    auto* list = new TradeManager_BindingListVC;
    nav->pushViewController(list, false);
    test::settle();
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        list->bindingBtnClick(row);
        test::settle();
        auto* screen = qobject_cast<TradeManager_BindingOrLogonTraderVC*>(nav->topViewController());
        ASSERT_NE(screen, nullptr);
        screen->traderPWDTF->setText(QStringLiteral("pw%1").arg(row + 1));
        screen->bindingClick();
        ASSERT_TRUE(test::pumpUntil([&] { return nav->topViewController() == list; }, 60000));
    }
    test::settle();
    ASSERT_EQ(TradeManager_MemoryDataCacheTools::getBindingTradesArray().size(), 2);
    ASSERT_EQ(store()->currentTraderInfo()->getKey(), QStringLiteral("3087+T0002"));

    switch (GetParam().way) {
    case WayBack::BackArrow:
        ASSERT_TRUE(nav->navigationBar()->isBackButtonShown());
        nav->navigationBar()->backButton()->click();
        break;
    case WayBack::Escape:
        pressKey(Qt::Key_Escape, Qt::NoModifier);
        break;
    case WayBack::AltLeft:
        pressKey(Qt::Key_Left, Qt::AltModifier);
        break;
    case WayBack::CompleteBinding:
        list->completeBinding();
        ASSERT_NE(AlertController::topAlert(), nullptr);
        AlertController::topAlert()->pressAction(0);
        break;
    }
    ASSERT_TRUE(test::pumpUntil([&] { return nav->topViewController() == page; }));
    test::settle();

    EXPECT_EQ(store()->currentTraderInfo()->getKey(), QStringLiteral("3087+T0002"));
    EXPECT_EQ(page->traderIDLabel->text(), QStringLiteral("T0002"));
    EXPECT_EQ(page->marketNameLabel->text(), QStringLiteral("白银市场"));

    page->moreTrader();
    test::settle();
    auto* chooser = qobject_cast<TradeManager_ChangeTraderVC*>(window->rootViewController()->presentedViewController());
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(cell(chooser, 0, 0)->checkmark->isHidden()) << "T0001";
    EXPECT_FALSE(cell(chooser, 0, 1)->checkmark->isHidden()) << "T0002";
}

INSTANTIATE_TEST_SUITE_P(EachWayBack, BindingWayBackTest,
                         ::testing::Values(WayBackRow{"BackArrow", WayBack::BackArrow}, WayBackRow{"Escape", WayBack::Escape},
                                           WayBackRow{"AltLeft", WayBack::AltLeft},
                                           WayBackRow{"CompleteBinding", WayBack::CompleteBinding}),
                         [](const ::testing::TestParamInfo<WayBackRow>& info) { return std::string(info.param.name); });


} // namespace
