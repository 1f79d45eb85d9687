/*
 * Builds the common ground for screen tests: the market data, the stored traders and the two
 * replaceable services are put in place before a test, and taken down in a fixed order after it. A
 * screen under test reaches the scripted logon through the function installed in
 * TradeManager_TraderLogon, and the test reads back what was asked through the same shared object.
 * Traders are written to the files and to TradeManager_MemoryData together, so a screen finds them
 * in either place. A test first writes its data, then calls show, and only then uses nav or
 * topClass.
 */
#pragma once
// What the tests of the logon and binding screens share: a scripted logon sequence, a
// platform user with three markets, history and bound traders written as the client
// writes them, and a window over one first screen.
#include "ScriptedSessionGate.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_BindingPWKeyboardVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_BindingOrLogonTraderVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_LogonListVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_SelectMarketLogonVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_TraderLogon.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainPageVC.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/TradeManager_WriteToFile.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "support/FakeModuleEntry.h"
#include "support/UiTestSupport.h"

#include <QMutex>
#include <gtest/gtest.h>

namespace qorv::test {

// The logon sequence as the screens see it: records each logon and answers as scripted;
// a success stores the trader as logged on and current, as the real sequence does.
struct ScriptedLogon {
    // Guards the fields below inside the call and in taken(), since a logon may run on a worker
    // while the test reads. Tests set succeed and refusal without it, so set them before a logon
    // starts.
    QMutex mutex;
    QStringList calls;   // "<market> <trader> <password> <list|screen>"
    bool succeed = true;
    QString refusal;     // a list logon's kept message

    // The list flag picks the last word of the record and decides whether a refusal carries its
    // message; refresh decides whether a success also becomes the current trader.
    TraderLogonOutcome operator()(const QString& market, const QString& trader, const QString& password, bool list,
                                  bool refresh = true)
    {
        bool ok;
        QString message;
        {
            // Record and answer are copied out in one locked step, so the calls into
            // TradeManager_MemoryData below run without this lock held.
            QMutexLocker l(&mutex);
            calls << QStringList{market, trader, password, list ? QStringLiteral("list") : QStringLiteral("screen")}.join(QLatin1Char(' '));
            ok = succeed;
            message = refusal;
        }
        TraderLogonOutcome outcome;
        outcome.islogonSuccess = ok;
        outcome.traderID = trader;
        if (!ok) {
            // A scripted failure is the server refusing the password.
            outcome.refused = true;
            // A refusal asked for by a logon screen carries no message; only a list logon gets the
            // scripted one.
            if (list) outcome.gotoLogonVCMessage = message;
            return outcome;
        }
        TradeManager_CurrentTraderInfoVO t;
        t.marketID = market;
        t.traderID = trader;
        t.sessionID = QStringLiteral("5501");
        auto m = TradeManager_MemoryData::getInstance();
        m->setLogonTrader(t);
        if (refresh) m->setCurrentTraderInfo(t);
        return outcome;
    }
    QStringList taken()
    {
        // Hands back a copy made under the lock, so the test can compare it while a worker adds
        // further calls.
        QMutexLocker l(&mutex);
        return calls;
    }
};

// Tests that need more than the three markets, or other modes, change TradeManager_MemoryData
// after SetUp and before they build a screen.
class LogonScreensFixture : public test::QorvTest {
protected:
    void SetUp() override
    {
        test::QorvTest::SetUp();
        TradeManagerCommunicate::registerScreens();
        TradeManager_SessionGate::install(std::make_shared<test::ScriptedSessionGate>());
        logon = std::make_shared<ScriptedLogon>();
        // The installed function holds its own share of the script, so a worker still inside a
        // logon does not depend on the fixture's member.
        auto shared = logon;
        TradeManager_TraderLogon::install([shared](const QString& m, const QString& t, const QString& p, bool l, bool r) {
            return (*shared)(m, t, p, l, r);
        });
        auto m = TradeManager_MemoryData::getInstance();
        m->userName = QStringLiteral("u1");
        // This value gives the mode with several markets to choose from; tests put another ID here
        // for the single-market mode.
        m->MEMBERID = QStringLiteral("-1");
        // The order matters: tests take markets by position, so index 0 is 3086, 1 is 3087 and 2
        // is 3088.
        m->allMarketInfoArray = {market("3086", "黄金交易中心"), market("3087", "白银市场"), market("3088", "Abc Market")};
    }
    void TearDown() override
    {
        // The screens go first, while the memory data and the installed logon they may use still
        // exist. Logoffs and threads are waited for next, and the shared data is disposed of only
        // after that.
        window.reset();
        AlertController::dismissPresentedAlerts();
        test::settle();
        TradeManagerCommunicate::waitForLogoffs();
        auto m = TradeManager_MemoryData::getInstance();
        m->stopThreads();
        m->joinStoppedThreads();
        TradeManager_TraderLogon::install({});
        TradeManager_SessionGate::install(nullptr);
        TradeManager_MemoryData::dispose();
        ModuleRegistry::reset();
        test::QorvTest::TearDown();
    }
    static std::shared_ptr<MarketVO> market(const char* id, const char* name) { return test::sampleMarket(id, name, "N"); }
    static std::shared_ptr<TradeManager_HistoryTraderInfoVO> history(const char* market, const char* trader)
    {
        auto h = std::make_shared<TradeManager_HistoryTraderInfoVO>();
        h->marketID = QString::fromLatin1(market);
        h->traderID = QString::fromLatin1(trader);
        return h;
    }
    static void writeHistory(const QList<std::shared_ptr<TradeManager_HistoryTraderInfoVO>>& list)
    {
        TradeManager_WriteToFile::setHistoryTradersInformationWithTrader(list);
        TradeManager_MemoryData::getInstance()->setHistoryTradersArray(list);
    }
    // Bound traders under the protection password "123456"; the stored passwords were
    // enciphered outside the client (openssl des-ecb, key "e10adc39").
    static void writeBound()
    {
        // Plain text is the trader ID, a comma and the password. The second row's password has a
        // comma of its own, so splitting at each comma would cut it short.
        const struct {
            const char* market;
            const char* trader;
            const char* stored;
        } rows[] = {{"3087", "T0002", "T92mCSmJ7hNYQa9LYVjDXw=="},   // "T0002,pw2"
                    {"3088", "T0003", "Um1GhM8A+UmqP78XZCpuYA=="}};  // "T0003,pw,3"
        QList<std::shared_ptr<TradeManager_BindingTraderInfoVO>> bound;
        QList<std::shared_ptr<TradeManager_HistoryTraderInfoVO>> all;
        for (const auto& r : rows) {
            auto b = std::make_shared<TradeManager_BindingTraderInfoVO>();
            b->marketID = QString::fromLatin1(r.market);
            b->traderID = QString::fromLatin1(r.trader);
            b->traderPWD = QString::fromLatin1(r.stored);
            bound << b;
            // Bound traders stand in the history too. With T0001 added below, the history holds
            // three traders, of which two are bound.
            all << history(r.market, r.trader);
        }
        all << history("3086", "T0001");
        TradeManager_WriteToFile::setBindingTradersInformationWithTrader(bound);
        TradeManager_MemoryData::getInstance()->setBindingTradersArray(bound);
        writeHistory(all);
    }
    static std::shared_ptr<TradeManager_BindingTraderInfoVO> firstBound()
    {
        // An empty array gives a null pointer here, not a failure.
        return TradeManager_MemoryDataCacheTools::getBindingTradesArray().value(0);
    }
    // A window over the given first screen.
    template <typename Screen>
    Screen* show(Screen* screen)
    {
        // The assignment destroys the window of an earlier show, so a test may call this
        // repeatedly.
        window = std::make_unique<MainWindow>();
        nav = new NavigationController(screen);
        window->setRootViewController(nav);
        window->show();
        test::settle();
        return screen;
    }
    // The class name includes the namespace, so compare with names such as
    // qorv::TradeManager_LogonListVC. It needs a show before it.
    QString topClass() const { return QString::fromLatin1(nav->topViewController()->metaObject()->className()); }
    static void closeAlerts()
    {
        AlertController::dismissPresentedAlerts();
        test::settle();
    }
    static QString alertMessage()
    {
        AlertController* a = AlertController::topAlert();
        // An empty result means no alert is up, or one without a message.
        return a ? a->message() : QString();
    }

    std::shared_ptr<ScriptedLogon> logon;
    // The keyboard presented over the window's root for a bound record; what its block
    // hands back lands in `answers`.
    TradeManager_BindingPWKeyboardVC* presentKeyboard(std::shared_ptr<TradeManager_BindingTraderInfoVO> record)
    {
        // Without a window there is no root to present over, so a plain page is shown first.
        if (!window) show(new ViewController);
        auto* keyboard = qobject_cast<TradeManager_BindingPWKeyboardVC*>(
            Storyboard::instantiate(QStringLiteral("TradeManager_BindingStoryboard"),
                                    QStringLiteral("TradeManager_BindingPWKeyboardVC")));
        keyboard->setBindingTraderVO(record);
        keyboard->setReturnBindingPWBlock([this](const QString& password) { answers << password; });
        keyboard->setModalPresentationStyle(ViewController::PresentationStyle::OverCurrentContext);
        window->rootViewController()->presentViewController(keyboard, false);
        test::settle();
        return keyboard;
    }

    QStringList answers;
    std::unique_ptr<MainWindow> window;
    // Clears itself when the controller is deleted, so it does not dangle once the window is gone.
    QPointer<NavigationController> nav;
};

} // namespace qorv::test
