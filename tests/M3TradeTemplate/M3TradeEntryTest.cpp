/*
 * Calls the trade entry on worker threads against the scripted servlet and checks what comes back:
 * a frame, a null result with its report, or a fund record. SetUp scripts a start that succeeds,
 * and a test then scripts again just the protocol it wants to fail, so the other answers stay
 * good. Reports are read from two places, the recording host and the alerts on screen. Screens the
 * entry returns pass through keep(), and TearDown deletes them before the base class disposes the
 * session and closes the window.
 */
#include "FrameworkInterface/SessionNotifications.h"
#include "platform/NotificationCenter.h"
#include "M3SessionFixture.h"
#include "M3TradeTemplate/M3Trade_MainVC.h"
#include "M3TradeTemplate/M3Trade_NSUserDefaultsTools.h"
#include "M3TradeTemplate/M3Trade_TradeInterface.h"
#include "platform/ui/Button.h"
#include "TradeKit/TradeSettingsTools.h"

#include <QPointer>
#include <thread>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class M3TradeEntryTest : public M3SessionTest {
protected:
    void SetUp() override
    {
        M3SessionTest::SetUp();
        scriptStart();
    }
    void TearDown() override
    {
        // The QPointers read null for a screen that something else has destroyed meanwhile, and
        // deleting null does nothing. Raw pointers here would delete such a screen a second time.
        for (auto& s : screens) delete s.data();
        AlertController::dismissPresentedAlerts();
        M3SessionTest::TearDown();
    }
    // These fields are what the set-up checks first: the failure cases get their alerts by
    // clearing marketID or traderID, or by setting sessionID to "0".
    TraderVO trader() const
    {
        TraderVO t;
        t.marketID = QStringLiteral("m1");
        t.marketName = QStringLiteral("乙市场");
        t.traderID = QStringLiteral("t1");
        t.sessionID = QStringLiteral("5001");
        return t;
    }
    QString url() const { return servlet.url(QString::fromLatin1(kBetaServletPath)); }
    // Returns its argument, so a call can be wrapped in place. Null is accepted and not listed,
    // which lets a test wrap a call that should open nothing and still have the frame deleted if
    // one comes.
    ViewController* keep(ViewController* screen)
    {
        if (screen) screens.append(screen);
        return screen;
    }
    // The screen is listed before the cast, so one of an unexpected class gives null here and is
    // deleted at the end all the same.
    M3Trade_MainVC* frameOf(ViewController* screen) { return dynamic_cast<M3Trade_MainVC*>(keep(screen)); }

    QList<QPointer<ViewController>> screens;
};

} // namespace

// A failed set-up reports once, by the profile's policy, and opens no frame.
TEST_F(M3TradeEntryTest, EachSetUpFailureGivesOneHostCallOrOneAlertAndNoFrame)
{
    struct Case {
        const char* name;
        std::function<void(TraderVO&, ProtocolServlet&)> arrange;
        // Decides where a re-logon code goes: with ReLogonToHost its message reaches the host,
        // with AlertAlways the same code gives an alert and the host hears nothing.
        M3TradeProfile::SetUpFailure policy;
        QString hostMessage;   // empty: the host is not called
        QString alert;         // empty: no alert; "*": an alert with any text
    } cases[] = {
        {"no market", [](TraderVO& t, ProtocolServlet&) { t.marketID.clear(); },
         M3TradeProfile::SetUpFailure::ReLogonToHost, {}, QStringLiteral("市场代码不能为空")},
        {"no trader", [](TraderVO& t, ProtocolServlet&) { t.traderID.clear(); },
         M3TradeProfile::SetUpFailure::ReLogonToHost, {}, QStringLiteral("交易员代码不能为空")},
        {"session 0", [](TraderVO& t, ProtocolServlet&) { t.sessionID = QStringLiteral("0"); },
         M3TradeProfile::SetUpFailure::ReLogonToHost, {}, QStringLiteral("sessionID不能小于0")},
        {"commodities cut",
         [](TraderVO&, ProtocolServlet& s) { s.script(QStringLiteral("query_commodity"), {QByteArray()}); },
         M3TradeProfile::SetUpFailure::ReLogonToHost, {}, QStringLiteral("*")},
        {"commodities refused",
         [](TraderVO&, ProtocolServlet& s) {
             // -5 is not among the profile's reLogonCodes (-7001 and -7002), so even under
             // ReLogonToHost the server's message becomes an alert.
             s.script(QStringLiteral("query_commodity"),
                      {protocolResult(QStringLiteral("query_commodity"), -5, QStringLiteral("暂停交易"))});
         },
         M3TradeProfile::SetUpFailure::ReLogonToHost, {}, QStringLiteral("暂停交易")},
        {"commodities with a re-logon code",
         [](TraderVO&, ProtocolServlet& s) {
             // The same request refused with -7001, which is in the list: now the host gets the
             // message and no alert may show.
             s.script(QStringLiteral("query_commodity"),
                      {protocolResult(QStringLiteral("query_commodity"), kBetaReLogon, QStringLiteral("请重新登录"))});
         },
         M3TradeProfile::SetUpFailure::ReLogonToHost, QStringLiteral("请重新登录"), {}},
        {"breeds with a re-logon code",
         [](TraderVO&, ProtocolServlet& s) {
             // The commodities still succeed here, so the failure comes at the second request of
             // the start and must be reported in the same way.
             s.script(QStringLiteral("directfirmbreed_query"),
                      {protocolResult(QStringLiteral("directfirmbreed_query"), kBetaReLogon, QStringLiteral("重新登录"))});
         },
         M3TradeProfile::SetUpFailure::ReLogonToHost, QStringLiteral("重新登录"), {}},
        {"a re-logon code where every failure is an alert",
         [](TraderVO&, ProtocolServlet& s) {
             s.script(QStringLiteral("sys_time_query"),
                      {protocolResult(QStringLiteral("sys_time_query"), kBetaReLogon, QStringLiteral("请重新登录"))});
         },
         M3TradeProfile::SetUpFailure::AlertAlways, {}, QStringLiteral("请重新登录")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionStore::disposeProfile(profile.module);
        // Puts back the good answers that the case before replaced. Without this the breeds case
        // would already fail at query_commodity, still refused from the case above it.
        scriptStart();
        // A host for each case, so received() holds nothing from the cases before.
        RecordingHost caseHost;
        TraderVO t = trader();
        c.arrange(t, servlet);
        M3TradeProfile p = profile;
        p.setUpFailure = c.policy;
        M3Trade_TradeInterface entry(p);
        EXPECT_EQ(keep(runOnWorker([&] { return entry.gotoMainTradeViewByTraderVO(t, url(), 0, &caseHost); })), nullptr);
        settle();
        // The whole list is compared, so a second call to the host fails the case, as does a call
        // where only an alert is due.
        EXPECT_EQ(caseHost.received(), c.hostMessage.isEmpty() ? QStringList() : QStringList{c.hostMessage});
        const QStringList alerts = alertMessages();
        if (c.alert.isEmpty()) {
            EXPECT_TRUE(alerts.isEmpty()) << alerts.join(QLatin1Char('|')).toStdString();
        } else {
            // ASSERT rather than EXPECT, because first() below must not be called on an empty
            // list.
            ASSERT_EQ(alerts.size(), 1);
            if (c.alert != QLatin1String("*")) { EXPECT_EQ(alerts.first(), c.alert); }
        }
        // Presented alerts are shared by the whole process; one left standing would be counted in
        // the next case.
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// The failure alert offers two actions. Clicking the first hands the alert's message to the host,
// which a failure of this kind does not reach by itself, as the table above shows.
TEST_F(M3TradeEntryTest, ConfirmingTheFailureAlertHandsTheTraderBackAndEndsTheSession)
{
    servlet.script(QStringLiteral("query_commodity"),
                   {protocolResult(QStringLiteral("query_commodity"), -5, QStringLiteral("暂停交易"))});
    M3Trade_TradeInterface entry(profile);
    EXPECT_EQ(runOnWorker([&] { return entry.gotoMainTradeViewByTraderVO(trader(), url(), 0, &host); }), nullptr);
    settle();
    AlertController* alert = AlertController::topAlert();
    ASSERT_TRUE(alert);
    ASSERT_EQ(alert->actions().size(), 2);
    alert->buttonForAction(alert->actions().first())->click();
    settle();
    EXPECT_EQ(host.received(), QStringList{QStringLiteral("暂停交易")});
    const auto memory = M3Trade_MemoryData::existingFor(profile);
    // Two outcomes count as ended: the store is no longer found for the profile, or it is still
    // found but disposed.
    EXPECT_TRUE(!memory || memory->isDisposed());
}

// The delivery entry has no host: a re-logon code there shows its message and ends the
// session, once.
TEST_F(M3TradeEntryTest, WithNoHostAReLogonCodeShowsItsMessageAndEndsTheSession)
{
    servlet.script(QStringLiteral("query_commodity"),
                   {protocolResult(QStringLiteral("query_commodity"), kBetaReLogon, QStringLiteral("请重新登录"))});
    M3Trade_TradeInterface entry(profile);
    // Key 5 equals deliveryKeyOffset and so names the first delivery page; the null result
    // therefore comes from the refused start and not from the key.
    EXPECT_EQ(keep(runOnWorker([&] { return entry.gotoMainDelayTradeViewByTraderVO(trader(), url(), 5); })), nullptr);
    // The notice may appear after the call has returned, so it is waited for. The comparison takes
    // the full list, which a second alert would break.
    EXPECT_TRUE(waitFor([] { return alertMessages() == QStringList{QStringLiteral("请重新登录")}; }));
    const auto memory = M3Trade_MemoryData::existingFor(profile);
    EXPECT_TRUE(!memory || memory->isDisposed());
}

// The same re-logon code while trade management's logon-again alert stands (its own check
// found the loss first), and the other way round: the trader reads of the lost session once,
// from the alert that offers the way on; the notice never rises over it nor stays under it
// onto the password screen.
TEST_F(M3TradeEntryTest, WithNoHostTheReLogonNoticeGivesWayToTheLogonAgainAlert)
{
    // Plays trade management's part, with both its signs: the notification goes out before the
    // alert is presented, and the property is set before anyone can find the alert on screen.
    const auto logonAgain = [] {
        NotificationCenter::defaultCenter().post(kLogonAgainAlertNotification);
        auto* alert = new AlertController(QStringLiteral("信息提示"), QStringLiteral("会话已失效，请重新登录"));
        alert->setProperty(kLogonAgainAlertProperty, true);
        alert->addAction(QStringLiteral("重新登录"), AlertAction::Style::Default);
        AlertController::presentOnKeyWindow(alert, false);
        settle();
    };
    const auto reLogonAtTheEntry = [&] {
        servlet.script(QStringLiteral("query_commodity"),
                       {protocolResult(QStringLiteral("query_commodity"), kBetaReLogon, QStringLiteral("请重新登录"))});
        M3Trade_TradeInterface entry(profile);
        EXPECT_EQ(keep(runOnWorker([&] { return entry.gotoMainDelayTradeViewByTraderVO(trader(), url(), 5); })), nullptr);
        settle();
    };

    // First order: the logon-again alert already stands when the entry meets the code, and it must
    // remain the only one.
    logonAgain();
    reLogonAtTheEntry();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("会话已失效，请重新登录")});
    AlertController::dismissPresentedAlerts();
    settle();

    // Second order: the notice is up first. The ASSERT after it matters, since without a notice on
    // screen the last check would pass with nothing having given way.
    reLogonAtTheEntry();
    ASSERT_TRUE(waitFor([] { return alertMessages() == QStringList{QStringLiteral("请重新登录")}; }));
    logonAgain();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("会话已失效，请重新登录")});
}

// Function keys choose the frame and its first page; a key naming no page opens nothing.
TEST_F(M3TradeEntryTest, KeysOpenTheirFramesAtTheirPages)
{
    // Main keys are page indexes, 0 to 2 for three pages. Delivery keys are shifted by the
    // profile's offset of 5: key 6 gives page 1, and key 7 would give page 2 where there are only
    // two. Key 4 lies below the offset, where an unsigned 4 - 5 would wrap to a huge number, and
    // must open nothing.
    struct Case {
        const char* name;
        bool delivery;
        quint64 key;
        qint64 page;   // -1: no frame
    } cases[] = {
        {"buy", false, 0, 0},          {"sell", false, 1, 1},           {"third page", false, 2, 2},
        {"past the pages", false, 3, -1}, {"first declaration", true, 5, 0}, {"second declaration", true, 6, 1},
        {"past the declarations", true, 7, -1}, {"below the declarations", true, 4, -1},
    };
    M3Trade_TradeInterface entry(profile);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewController* screen = runOnWorker([&] {
            return c.delivery ? entry.gotoMainDelayTradeViewByTraderVO(trader(), url(), c.key)
                              : entry.gotoMainTradeViewByTraderVO(trader(), url(), c.key, &host);
        });
        M3Trade_MainVC* frame = frameOf(screen);
        if (c.page < 0) {
            EXPECT_EQ(screen, nullptr);
            continue;
        }
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->firstPageIndex(), c.page);
        EXPECT_EQ(frame->pageCount(), c.delivery ? 2 : 3);
        // The frame's class tells the two entries apart: delivery gives the query frame, the main
        // entry must not.
        EXPECT_EQ(dynamic_cast<M3Trade_MainQueryVC*>(frame) != nullptr, c.delivery);
    }
}

// Uses a bare thread so the test's own event loop is what serves the entry. The loop has to run
// before join(): joining first would block the very thread on which the frame is to be made.
TEST_F(M3TradeEntryTest, AWorkersCallBuildsTheFrameOnTheGuiThreadWithEveryPageMadeAtLoad)
{
    M3Trade_TradeInterface entry(profile);
    ViewController* screen = nullptr;
    std::thread worker([&] { screen = entry.gotoMainTradeViewByTraderVO(trader(), url(), 1, &host); });
    ASSERT_TRUE(waitFor([&] { return screen != nullptr; }));
    worker.join();
    M3Trade_MainVC* frame = frameOf(screen);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->thread(), QCoreApplication::instance()->thread());
    window->setRootViewController(frame);
    settle();
    EXPECT_EQ(frame->currentPage(), 1);
    // Checks the pages that are not showing too, since only page 1 has been opened so far.
    for (int i = 0; i < frame->pageCount(); ++i) EXPECT_TRUE(frame->pageController(i)) << "page " << i;
    EXPECT_EQ(frame->keyboardMargin(), 32);
    screens.removeAll(frame);   // the window owns it now
}

TEST_F(M3TradeEntryTest, AQuotationsOrderOpensItsSideAndLeavesItsModulesOwnHandOver)
{
    M3Trade_TradeInterface entry(profile);
    OneOrderVO order;
    // Assigns through the base reference, which fills the trader's part of the order and leaves
    // commodity and side to the lines below.
    static_cast<TraderVO&>(order) = trader();
    order.commodityID = QStringLiteral("C2");
    // Side 1 is the sale: it leads to page index 1, betaSell in the profile, and to the stored
    // "Trade_Sell".
    order.buyOrSell = 1;
    M3Trade_MainVC* frame = frameOf(runOnWorker([&] { return entry.gotoTradeViewByTraderVO(order, url(), &host); }));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->firstPageIndex(), 1);
    EXPECT_EQ(M3Trade_NSUserDefaultsTools(profile).isFromQuotation(), QStringLiteral("Trade_Sell"));
    // Both modules have the prefix "Beta_" and the mode "4", so a setting stored under those alone
    // would turn up here.
    EXPECT_TRUE(TradeSettingsTools(betaM6Module(), {}).isFromQuotation().isNull())
        << "the twin module reads its own setting";
    EXPECT_EQ(M3Trade_MemoryData::existingFor(profile)->commodityID(), QStringLiteral("C2"));
}

// Funds come from the firm's record and the holdings at their average prices, on a
// transport of the entry's own; any failure gives none.
TEST_F(M3TradeEntryTest, Funds)
{
    const QByteArray firm = protocolResult(QStringLiteral("firm_info"), 0, {},
                                           QStringLiteral("<UF>1200.5</UF><EQT>3000</EQT><HPF>-12.25</HPF>"));
    // The second record has no SE_H or SE_A, and its missing side must add nothing. The sum is 2 *
    // 10.5 + 1 * 20 + 3 * 0.1 = 41.3.
    const QByteArray holdings = betaRows("holding_query", QStringLiteral("<REC><CO_I>C1</CO_I><BU_H>2</BU_H><SE_H>1</SE_H>"
                                                                         "<BU_A>10.5</BU_A><SE_A>20</SE_A></REC>"
                                                                         "<REC><CO_I>C2</CO_I><BU_H>3</BU_H><BU_A>0.1</BU_A></REC>"));
    struct Case {
        const char* name;
        QByteArray firm, holdings;
        // An empty holding list is an answer and gives 0.0, while a cut one gives no funds at all.
        // A positive code or a missing RETCODE in the firm's record counts as a failure too.
        std::optional<double> holdfunds;   // nullopt: no funds
    } cases[] = {
        {"firm and holdings", firm, holdings, 2 * 10.5 + 1 * 20 + 3 * 0.1},
        {"no holdings", firm, betaRows("holding_query", {}), 0.0},
        {"firm refused with a positive code", protocolResult(QStringLiteral("firm_info"), 2, QStringLiteral("x")), holdings,
         std::nullopt},
        {"firm without RETCODE", protocolReply(QStringLiteral("firm_info"), QStringLiteral("<RESULT><UF>1</UF></RESULT>")),
         holdings, std::nullopt},
        {"holdings cut", firm, QByteArray(), std::nullopt},
    };
    M3Trade_TradeInterface entry(profile);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        servlet.script(QStringLiteral("firm_info"), {c.firm});
        servlet.script(QStringLiteral("holding_query"), {c.holdings});
        const auto fund = runOnWorker([&] { return entry.getFundByTraderVO(trader(), url()); });
        // Has to stop the test on a mismatch, because both optionals are dereferenced below.
        ASSERT_EQ(fund.has_value(), c.holdfunds.has_value());
        if (!fund) continue;
        // UF becomes realfunds, EQT capital and HPF floatPL with its sign kept; marketValue stays
        // 0 whatever the holdings are.
        EXPECT_DOUBLE_EQ(fund->realfunds, 1200.5);
        EXPECT_DOUBLE_EQ(fund->capital, 3000);
        EXPECT_DOUBLE_EQ(fund->floatPL, -12.25);
        EXPECT_DOUBLE_EQ(fund->holdfunds, *c.holdfunds);
        EXPECT_DOUBLE_EQ(fund->marketValue, 0);
        EXPECT_EQ(servlet.element(QStringLiteral("holding_query"), QStringLiteral("S_I")), QStringLiteral("5001"));
    }
    EXPECT_FALSE(M3Trade_MemoryData::existingFor(profile)) << "funds never touch the module memory";
}

TEST_F(M3TradeEntryTest, LogoutEndsTheSessionAndItsHeartbeat)
{
    M3Trade_TradeInterface entry(profile);
    ASSERT_TRUE(keep(runOnWorker([&] { return entry.gotoMainTradeViewByTraderVO(trader(), url(), 0, &host); })));
    // Holding the pointer keeps the store alive after the logout, so its state can still be asked
    // once existingFor() no longer finds it.
    const auto memory = M3Trade_MemoryData::existingFor(profile);
    ASSERT_TRUE(memory && memory->heartbeat() && memory->heartbeat()->isRunning());
    entry.logout();
    EXPECT_TRUE(memory->isDisposed());
    EXPECT_FALSE(memory->heartbeat());
    EXPECT_FALSE(M3Trade_MemoryData::existingFor(profile));
    // The codes come from the profile, so the question can still be answered after the logout.
    EXPECT_TRUE(entry.isLogonAgainWithRetCode(kBetaReLogon));
    EXPECT_FALSE(entry.isLogonAgainWithRetCode(-103));
}
