// The whole client against the demo exchange restarting under it: a trader logged on
// through trade management has a module open when the exchange restarts and forgets every
// session it issued. Whatever then says so first (the module's own polling, trade
// management's session check), the trader gets one logon-again alert, logs on again with
// the password, lands on the main trade page and reaches the module again.
#include "ShellFixture.h"

#include "MainPageWalk.h"

#include "YR_CustomMarketFramework/AppDelegate.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_MainTabBarVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_BindingOrLogonTraderVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_SelectMarketLogonVC.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainCardView.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainPageVC.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_CheckTradeLogonThread.h"
#include "YR_TradeManager/TradeManager_LogonAgainAlertTools.h"
#include "platform/DispatchQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "support/ConsoleCapture.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStringTokenizer>

#include <iostream>

using namespace qorv;
using namespace qorv::test;

namespace {

struct ExpiryCase {
    const char* name;
    const char* generation;   // the market the demo exchange serves: "m6" or "m3"
    TradeMainCard card;
    int tag;                  // the card's button that opens the module
};

void PrintTo(const ExpiryCase& c, std::ostream* os) { *os << c.name; }

// The built demo exchange as a child process that can be restarted on the ports it first
// took, as a trading centre's servers restart under connected clients: what it held in
// memory, the sessions it issued, is gone.
class RestartableExchange {
public:
    ~RestartableExchange() { stop(); }
    bool start(const QString& generation)
    {
        arguments_ = {QStringLiteral("--generation"), generation, QStringLiteral("--quote-tick-ms"), QStringLiteral("3600000"),
                      QStringLiteral("--trade-all-hours")};
        return launch({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
    }
    bool restart()
    {
        stop();
        return launch(ports_);
    }
    QString configUrl;

private:
    void stop()
    {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished(2000);
    }
    bool launch(const QStringList& ports)
    {
        const QString program =
            QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/demo-exchange/demo-exchange");
        process_.start(program, QStringList{QStringLiteral("--port"), ports.value(0), QStringLiteral("--trade-port"), ports.value(1),
                                            QStringLiteral("--quote-port"), ports.value(2)} + arguments_);
        static const QRegularExpression banner(QStringLiteral(
            "configuration at (http://127\\.0\\.0\\.1:(\\d+)[^,\\s]*), servers at http://127\\.0\\.0\\.1:(\\d+), "
            "quotation at 127\\.0\\.0\\.1:(\\d+)"));
        QString out;
        QRegularExpressionMatch m;
        // Under the whole suite in parallel it may wait long for a core.
        const bool announced = pumpUntil([&] {
            process_.waitForReadyRead(50);
            out += QString::fromUtf8(process_.readAllStandardOutput());
            m = banner.match(out);
            return m.hasMatch() || process_.state() == QProcess::NotRunning;
        }, 60000) && m.hasMatch();
        EXPECT_TRUE(announced) << out.toStdString() << process_.readAllStandardError().toStdString();
        if (!announced) return false;
        configUrl = m.captured(1);
        ports_ = {m.captured(2), m.captured(3), m.captured(4)};
        return true;
    }

    QProcess process_;
    QStringList arguments_;
    QStringList ports_;
};

QString managerText(const char* key)
{
    return Bundle(TradeManagerCommunicate::bundleName()).localizedString(QLatin1String(key));
}

class ExpiredSessionWalkTest : public ShellTest, public ::testing::WithParamInterface<ExpiryCase> {
protected:
    void TearDown() override
    {
        // The log the walk captured tells what met the lost session, and in what order.
        if (HasFailure()) std::cout << console.text().toStdString();
        while (!DispatchQueue::global().waitForDone(5)) pumpFor(5);
        TradeManager_LogonAgainAlertTools::waitForBackgroundWork();
        delegate.reset();
        ShellTest::TearDown();
    }

    // Launches the client against the demo exchange serving the case's market and logs
    // demo001 on through trade management's logon screen; the main page.
    TradeManager_TradeMainPageVC* logOn()
    {
        if (!demo.start(QLatin1String(GetParam().generation))) return nullptr;
        delegate = std::make_unique<AppDelegate>();
        bool ready = false;
        QObject::connect(delegate.get(), &AppDelegate::mainPageReady, [&] { ready = true; });
        EXPECT_TRUE(delegate->didFinishLaunching({QStringLiteral("qorv-client"), QStringLiteral("--config-url"), demo.configUrl}));
        EXPECT_TRUE(pumpUntil([&] { return ready; }, 60000));
        auto* tabBar = qobject_cast<CustomMarket_MainTabBarVC*>(delegate->window()->rootViewController());
        if (!ready || !tabBar) return nullptr;
        tabBar->userSelect(2);
        tradeNav = qobject_cast<NavigationController*>(tabBar->viewControllerAt(2));
        auto* logon = tradeNav ? qobject_cast<TradeManager_SelectMarketLogonVC*>(tradeNav->topViewController()) : nullptr;
        EXPECT_TRUE(logon);
        if (!mainpagewalk::submitLogon(logon, QStringLiteral("demo001"), QStringLiteral("111111"))) return nullptr;
        EXPECT_TRUE(pumpUntil([&] { return mainPage() != nullptr; }, 60000)) << alertTexts().toStdString();
        return mainPage();
    }

    TradeManager_TradeMainPageVC* mainPage() const { return mainpagewalk::mainPage(tradeNav); }

    // Taps the case's card button on the main page; the screen it pushes, or null.
    ViewController* openModule() { return mainpagewalk::openCard(tradeNav, GetParam().card, GetParam().tag); }

    // A module's opening goes on after its screen is pushed (its first quotations lay the
    // order forms out, which asks for the holdings, and so on): the exchange restarts once
    // the client has gone quiet, as a restart that meets those requests would rightly be
    // reported as a network failure. Quiet: three seconds in which nothing but trade
    // management's message poll (every three seconds, on its own) logged a line.
    void waitUntilQuiet()
    {
        const auto moduleLines = [this] {
            int n = 0;
            for (const QStringView line : QStringTokenizer(console.text(), u'\n'))
                if (!line.contains(u"msv-frontend")) ++n;
            return n;
        };
        int seen = moduleLines();
        EXPECT_TRUE(pumpUntil([&] {
            pumpFor(3000);
            const int now = moduleLines();
            const bool quiet = now == seen;
            seen = now;
            return quiet;
        }, 90000)) << "the client never went quiet";
    }

    QString session() const
    {
        const auto record = TradeManager_MemoryData::getInstance()->logonTrader(
            TradeManager_MemoryData::getInstance()->currentTraderInfo()->getKey());
        return record ? record->sessionID : QString();
    }

    static QString alertTexts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->title() + QStringLiteral(": ") + a->message();
        return out.join(QLatin1Char(' '));
    }
    static bool isLogonAgainAlert(AlertController* alert)
    {
        return alert && alert->displayedActionTitles().contains(managerText("logonAgain"));
    }

    // The one alert on screen is the logon-again alert; the trader logs on again from it
    // with the password and lands on the main page with a new session, from where the
    // module opens again and stays quiet.
    void answerWithTheLogon(const QString& lostSession)
    {
        ASSERT_EQ(AlertController::presentedAlerts().size(), 1) << alertTexts().toStdString();
        AlertController* alert = AlertController::topAlert();
        ASSERT_TRUE(isLogonAgainAlert(alert)) << alertTexts().toStdString();

        ASSERT_TRUE(alert->pressAction(managerText("logonAgain")));
        TradeManager_BindingOrLogonTraderVC* relogon = nullptr;
        ASSERT_TRUE(pumpUntil([&] {
            return (relogon = qobject_cast<TradeManager_BindingOrLogonTraderVC*>(tradeNav->topViewController())) != nullptr;
        })) << "the trader types the password again";
        relogon->traderPWDTF->setText(QStringLiteral("111111"));
        relogon->bindingClick();
        ASSERT_TRUE(pumpUntil([&] { return mainPage() != nullptr && tradeNav->viewControllers().size() == 1; }, 60000))
            << alertTexts().toStdString();
        const QString fresh = session();
        EXPECT_FALSE(fresh.isEmpty());
        EXPECT_NE(fresh, lostSession);
        EXPECT_TRUE(alertTexts().isEmpty()) << alertTexts().toStdString();

        ASSERT_TRUE(openModule()) << alertTexts().toStdString();
        clock->tickUntil([] { return AlertController::topAlert() != nullptr; }, 70, 2000);
        EXPECT_TRUE(alertTexts().isEmpty()) << alertTexts().toStdString();
    }

    // Logs on, opens the case's module on the step clock, and restarts the exchange under
    // it once the client is quiet; the session the exchange forgot.
    void restartUnderTheOpenModule(QString* lost)
    {
        ASSERT_TRUE(logOn());
        *lost = session();
        ASSERT_FALSE(lost->isEmpty());
        Clock::setCurrent(clock);
        ASSERT_TRUE(openModule()) << alertTexts().toStdString();
        waitUntilQuiet();
        ASSERT_TRUE(alertTexts().isEmpty()) << alertTexts().toStdString();
        ASSERT_TRUE(demo.restart());
    }

    ConsoleCapture console;
    RestartableExchange demo;
    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    std::unique_ptr<AppDelegate> delegate;
    QPointer<NavigationController> tradeNav;
};

class OpenModuleExpiryTest : public ExpiredSessionWalkTest {};
class ReturnToMainPageExpiryTest : public ExpiredSessionWalkTest {};

// The module stays open while the exchange restarts; its polling (and trade
// management's session check) meets the forgotten session.
TEST_P(OpenModuleExpiryTest, TheOpenModuleLeadsOnceToTheLogonAfterARestart)
{
    QString lost;
    ASSERT_NO_FATAL_FAILURE(restartUnderTheOpenModule(&lost));
    const auto alertShown = [] { return AlertController::topAlert() != nullptr; };
    // A module that polls nothing (the bank screens) leaves the lost session to trade
    // management's session check, which keeps its own period in real time; a check that met
    // the exchange away for the restart waits twice as long before the next.
    const bool noticed = clock->tickUntil(alertShown, 120) ||
                         pumpUntil(alertShown, int(TradeManager_CheckTradeLogonThread::waitAfterFailures(1) +
                                                   TradeManager_CheckTradeLogonThread::kPeriodMs));
    ASSERT_TRUE(noticed) << "nothing noticed the lost session";
    // Every poller has met the lost session by now; still one alert.
    clock->tickUntil([] { return false; }, 70, 0);
    answerWithTheLogon(lost);
}

// Back on the main page after the restart: the page asks again as it reappears, and the
// trader taps the card again. Whichever meets the forgotten session first, the refusal
// leads to the logon, once, not to a message with no way on.
TEST_P(ReturnToMainPageExpiryTest, TheMainPageOrTheNextCardTapLeadsToTheLogonAfterARestart)
{
    QString lost;
    ASSERT_NO_FATAL_FAILURE(restartUnderTheOpenModule(&lost));
    // Past the window in which a confirmed session is taken on trust.
    clock->advance(31000);
    tradeNav->popToRootViewController(false);
    while (!DispatchQueue::global().waitForDone(5)) pumpFor(5);
    settle();
    // With the alert up the card cannot be tapped; without it, the tap's own check refuses.
    if (!AlertController::topAlert()) {
        EXPECT_EQ(openModule(), nullptr) << "the module opens on a lost session";
    }
    // Whatever else has met the lost session by now has reported it.
    while (!DispatchQueue::global().waitForDone(5)) pumpFor(5);
    settle();
    answerWithTheLogon(lost);
}

// On the quotation tab, with no module screen opened since the logon, the trader holds the
// time-bargain flash buy's quick order panel when the exchange restarts. No module polls on
// the session: trade management's session check finds it lost within its period (twice that
// after it met the exchange away), raises the one logon-again alert over the quotation tab,
// and the panel closes with it, so its order can no longer go out on the ended session.
class QuickPanelExpiryTest : public ExpiredSessionWalkTest {};

TEST_P(QuickPanelExpiryTest, TheQuickPanelClosesUnderOneLogonAgainAlertAfterARestart)
{
    ASSERT_TRUE(logOn());
    ASSERT_FALSE(session().isEmpty());
    ASSERT_TRUE(pumpUntil([this] {
        TradeManager_TradeMainPageVC* shown = mainPage();
        return shown && shown->isAppeared();
    }));
    while (!DispatchQueue::global().waitForDone(5)) pumpFor(5);
    auto* tabBar = qobject_cast<CustomMarket_MainTabBarVC*>(delegate->window()->rootViewController());
    ASSERT_TRUE(tabBar);
    tabBar->userSelect(0);
    settle();
    auto* quotationTab = qobject_cast<NavigationController*>(tabBar->viewControllerAt(0));
    QPointer<ViewController> host = quotationTab ? quotationTab->topViewController() : tabBar->viewControllerAt(0);
    ASSERT_TRUE(host);

    // The detail's flash buy of the time-bargain market's first commodity.
    auto facade = TradeManager_MemoryData::getInstance()->tradeManagerCommunicate.lock();
    ASSERT_TRUE(facade);
    TradeVO trade;
    trade.marketID = TradeManager_MemoryData::getInstance()->currentTraderInfo()->marketID;
    trade.tradeModeID = QStringLiteral("4");
    trade.commodityID = QStringLiteral("410001");
    trade.buyOrSell = 0;
    QPointer<ViewController> panel;
    facade->getQuickTradeViewByTradeVO(trade, [&panel, host](ViewController* view) {
        if (!host) {
            delete view;
            return;
        }
        host->addChildViewController(view);
        view->setParent(host);
        view->setGeometry(0, 500, 390, 230);
        view->show();
        panel = view;
    });
    ASSERT_TRUE(pumpUntil([&] { return !panel.isNull(); }, 60000)) << alertTexts().toStdString();
    waitUntilQuiet();
    ASSERT_TRUE(alertTexts().isEmpty()) << alertTexts().toStdString();

    ASSERT_TRUE(demo.restart());
    QElapsedTimer waited;
    waited.start();
    const qint64 period = TradeManager_CheckTradeLogonThread::waitAfterFailures(1) + TradeManager_CheckTradeLogonThread::kPeriodMs;
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, int(period) + 5000))
        << "nothing told the lost session within the session check's period";
    settle();
    EXPECT_LE(waited.elapsed(), period + 5000);
    ASSERT_EQ(AlertController::presentedAlerts().size(), 1) << alertTexts().toStdString();
    EXPECT_TRUE(isLogonAgainAlert(AlertController::topAlert())) << alertTexts().toStdString();
    EXPECT_EQ(tabBar->selectedIndex(), 0) << "told where the trader is";
    EXPECT_TRUE(panel.isNull()) << "the quick panel of the ended session closed";
}

const ExpiryCase kTimeBargainM6{"TimeBargainM6", "m6", TradeMainCard::timeBargainM6View, 0};
const ExpiryCase kTimeBargainM3{"TimeBargainM3", "m3", TradeMainCard::timeBargain, 0};
const ExpiryCase kQuoteM6{"QuoteM6", "m6", TradeMainCard::quoteM6View, 0};
const ExpiryCase kQuoteM3{"QuoteM3", "m3", TradeMainCard::quoteView, 0};
const ExpiryCase kReactM6{"ReactM6", "m6", TradeMainCard::reactM6View, 0};
const ExpiryCase kIssueM6{"IssueM6", "m6", TradeMainCard::issueM6View, 1};
const ExpiryCase kDirectSellM6{"DirectSellM6", "m6", TradeMainCard::directSellM6View, 5};
const ExpiryCase kBankM6{"BankM6", "m6", TradeMainCard::bankM6View, 0};

std::string caseName(const ::testing::TestParamInfo<ExpiryCase>& info)
{
    return std::string(info.param.name);
}

INSTANTIATE_TEST_SUITE_P(Templates, OpenModuleExpiryTest,
                         ::testing::Values(kTimeBargainM6, kTimeBargainM3, kQuoteM6, kQuoteM3, kReactM6, kIssueM6,
                                           kDirectSellM6, kBankM6),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Templates, QuickPanelExpiryTest, ::testing::Values(kTimeBargainM6), caseName);
INSTANTIATE_TEST_SUITE_P(Templates, ReturnToMainPageExpiryTest,
                         ::testing::Values(kTimeBargainM6, kTimeBargainM3, kQuoteM6, kQuoteM3, kReactM6, kIssueM6,
                                           kDirectSellM6, kBankM6),
                         caseName);

} // namespace
