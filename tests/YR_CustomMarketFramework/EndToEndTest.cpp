// The client shell against the real demo exchange (the built binary, on free ports):
// launch through the application object until the main tab bar stands.
#include "ShellFixture.h"

#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_MemoryData.h"
#include "YR_CustomMarketFramework/AppDelegate.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_MainTabBarVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_ActivateVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_LogonVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_RegisterWithQuestionVC.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_UserCenterVC.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_NSUserDefaultsTools.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "M3TradeTemplate/M3Trade_MainVC.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "TimebargainM3/TimebargainM3_Profile.h"
#include "TradeKit/TitleTabFrameVC.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainCardView.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_SelectMarketLogonVC.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainPageVC.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/Utils/TradeManager_FormatTools.h"
#include "YR_TradeManager/Utils/TradeManager_FundItemVO.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalNotifier.h"
#include "platform/ui/TextField.h"
#include "support/DemoControl.h"
#include "support/StepClock.h"
#include "support/WorkerDoor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

using namespace qorv;
using namespace qorv::test;

namespace {

QString demoExchangeBinary()
{
    QDir dir(QCoreApplication::applicationDirPath());
    for (int up = 0; up < 4; ++up) {
        const QString candidate = dir.filePath(QStringLiteral("tools/demo-exchange/demo-exchange"));
        if (QFileInfo(candidate).isExecutable()) return candidate;
        if (!dir.cdUp()) break;
    }
    return QString();
}

class EndToEndTest : public ShellTest {
protected:
    void TearDown() override
    {
        delegate.reset();
        if (demo.state() != QProcess::NotRunning) {
            demo.terminate();
            demo.waitForFinished(5000);
        }
        ShellTest::TearDown();
    }

    // Starts the demo exchange binary on free ports (extraArguments follow the ports, e.g.
    // "--generation", "m3") and launches the client against it until the main page stands.
    void launchAgainstDemo(const QStringList& extraArguments = {})
    {
        const QString binary = demoExchangeBinary();
        ASSERT_FALSE(binary.isEmpty()) << "the demo-exchange binary is built with the tests";
        const QStringList ports{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--trade-port"), QStringLiteral("0"),
                                QStringLiteral("--quote-port"), QStringLiteral("0")};
        demo.start(binary, ports + extraArguments);
        ASSERT_TRUE(demo.waitForStarted(5000));
        QString banner;
        // Under the whole suite in parallel it waits for a core most of the time: its banner
        // may come many seconds after the start.
        ASSERT_TRUE(pumpUntil([&] {
            demo.waitForReadyRead(50);
            banner += QString::fromUtf8(demo.readAllStandardOutput());
            return banner.contains(QLatin1Char('\n')) || demo.state() == QProcess::NotRunning;
        }, 60000)) << banner.toStdString();
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("configuration at (\\S+),")).match(banner);
        ASSERT_TRUE(m.hasMatch()) << banner.toStdString();
        const QString configUrl = m.captured(1);
        ASSERT_TRUE(configUrl.startsWith(QStringLiteral("http://127.0.0.1:")));

        delegate = std::make_unique<AppDelegate>();
        ready = false;
        QObject::connect(delegate.get(), &AppDelegate::mainPageReady, [&] { ready = true; });
        ASSERT_TRUE(delegate->didFinishLaunching({QStringLiteral("qorv-client"), QStringLiteral("--config-url"), configUrl}));
        ASSERT_TRUE(delegate->window());
        EXPECT_EQ(MainWindow::keyWindow(), delegate->window());
        ASSERT_TRUE(pumpUntil([&] { return ready; }, 15000));
    }

    // The demo's console so far (SMS and activation codes appear there).
    QString demoConsole()
    {
        demo.waitForReadyRead(50);
        console += QString::fromUtf8(demo.readAllStandardOutput());
        return console;
    }

    // Launches the client against the demo exchange serving an M3 market (prices standing
    // still) and logs the trader on through trade management's logon screen; the main page.
    TradeManager_TradeMainPageVC* logOnToM3Market(const char* traderID, const char* password)
    {
        launchAgainstDemo({QStringLiteral("--generation"), QStringLiteral("m3"), QStringLiteral("--quote-tick-ms"),
                           QStringLiteral("3600000")});
        if (HasFatalFailure()) return nullptr;
        auto* tabBar = qobject_cast<CustomMarket_MainTabBarVC*>(delegate->window()->rootViewController());
        EXPECT_TRUE(tabBar);
        if (!tabBar) return nullptr;
        tabBar->userSelect(2);
        tradeNav = qobject_cast<NavigationController*>(tabBar->viewControllerAt(2));
        auto* logon = tradeNav ? qobject_cast<TradeManager_SelectMarketLogonVC*>(tradeNav->topViewController()) : nullptr;
        EXPECT_TRUE(logon);
        if (!logon) return nullptr;
        logon->loadViewIfNeeded();
        auto tm = TradeManager_MemoryData::getInstance();
        EXPECT_EQ(tm->allMarketInfoArray.size(), 1);
        if (tm->allMarketInfoArray.isEmpty()) return nullptr;
        EXPECT_EQ(tm->allMarketInfoArray.first()->isM6, QStringLiteral("N"));
        logon->chooseMarketFromList(tm->allMarketInfoArray.first());
        logon->traderIDTF->setText(QLatin1String(traderID));
        logon->traderPWTF->setText(QLatin1String(password));
        logon->logonBtnClick();
        TradeManager_TradeMainPageVC* page = nullptr;
        EXPECT_TRUE(pumpUntil([&] {
            page = qobject_cast<TradeManager_TradeMainPageVC*>(tradeNav->topViewController());
            return page != nullptr;
        }, 15000)) << alertTexts().toStdString();
        return page;
    }

    static QString alertTexts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->title() + QStringLiteral(": ") + a->message();
        return out.join(QLatin1Char(' '));
    }

    QString console;
    QPointer<NavigationController> tradeNav;
    bool ready = false;
    QProcess demo;
    std::unique_ptr<AppDelegate> delegate;
};

TEST_F(EndToEndTest, LaunchReachesTheMainTabBarAgainstTheDemoExchange)
{
    launchAgainstDemo();
    if (HasFatalFailure()) return;

    auto memory = CustomMarket_MemoryData::GetInstance();
    auto* tabBar = qobject_cast<CustomMarket_MainTabBarVC*>(delegate->window()->rootViewController());
    ASSERT_TRUE(tabBar);
    EXPECT_EQ(tabBar->viewControllers().size(), 4);
    EXPECT_EQ(tabBar->selectedIndex(), 0);
    // Quotation was started from the exchange's quotation server, so its screen is in place.
    EXPECT_TRUE(qobject_cast<Quotation_NavigationController*>(tabBar->viewControllerAt(0)));
    EXPECT_EQ(AlertController::topAlert(), nullptr);   // same build: no update prompt
    ASSERT_EQ(memory->allMarketInfoArray().size(), 1);
    EXPECT_EQ(memory->allMarketInfoArray().first()->marketID, QStringLiteral("3086"));

    auto tm = TradeManager_MemoryData::getInstance();
    const auto timebargain = tm->tradeServerInfodic.value(QStringLiteral("4"));
    ASSERT_FALSE(timebargain.isEmpty());
    EXPECT_TRUE(timebargain.first()->tradeUrl.endsWith(QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet")));
    EXPECT_TRUE(PlatformServerURL::get().startsWith(QStringLiteral("http://127.0.0.1:")));

    tabBar->userSelect(2);
    EXPECT_TRUE(qobject_cast<TraderManager_LogonRootNAV*>(tabBar->viewControllerAt(2)));
}

TEST_F(EndToEndTest, UserCentreLogsOnToADemoAccountAfterActivatingTheDeviceAndRegisters)
{
    launchAgainstDemo();
    if (HasFatalFailure()) return;
    auto* tabBar = qobject_cast<CustomMarket_MainTabBarVC*>(delegate->window()->rootViewController());
    ASSERT_TRUE(tabBar);
    tabBar->userSelect(3);
    auto* nav = qobject_cast<NavigationController*>(tabBar->viewControllerAt(3));
    ASSERT_TRUE(nav);
    auto* centre = qobject_cast<CustomMarket_UserCenterVC*>(nav->topViewController());
    ASSERT_TRUE(centre);
    ASSERT_TRUE(pumpUntil([&] { return centre->logonButton()->isVisible(); }));
    centre->logonButton()->click();
    auto* logon = qobject_cast<CustomMarket_LogonVC*>(nav->topViewController());
    ASSERT_TRUE(logon);
    ASSERT_TRUE(pumpUntil([&] { return logon->dentifyingCodeString().size() == 4; }));

    auto logOn = [&] {
        logon->userNameTF()->setText(QStringLiteral("demo01"));
        logon->passwordTF()->setText(QStringLiteral("demo1234"));
        logon->verifyCodeTF()->setText(logon->dentifyingCodeString());
        logon->logonClick();
    };
    // A new device: activation first.
    logOn();
    ASSERT_TRUE(pumpUntil([&] { return qobject_cast<CustomMarket_ActivateVC*>(nav->topViewController()) != nullptr; }));
    auto* activate = qobject_cast<CustomMarket_ActivateVC*>(nav->topViewController());
    activate->getVerifyCodeClick();
    QRegularExpressionMatch code;
    ASSERT_TRUE(pumpUntil([&] {
        code = QRegularExpression(QStringLiteral("activation code for demo01 sent to 13800000001: (\\d{6})")).match(demoConsole());
        return code.hasMatch();
    }, 10000)) << console.toStdString();
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    AlertController::topAlert()->pressAction(0);
    activate->verifyCodeTF()->setText(code.captured(1));
    activate->submitClick();
    ASSERT_TRUE(pumpUntil([] { return !CustomMarket_NSUserDefaultsTools::activeCode().isEmpty(); }));
    const QString userCode = CustomMarket_NSUserDefaultsTools::activeCode();
    EXPECT_TRUE(userCode.startsWith(QStringLiteral("UC")));
    // The trader hears that the device is bound.
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), accountText(QStringLiteral("activeSubmit_success")));
    AlertController::topAlert()->pressAction(0);

    // Told, the trader is back on the one logon page, and the activated device logs on
    // and gets its user code back.
    ASSERT_TRUE(pumpUntil([&] { return nav->topViewController() == logon && logon->isVisible(); }));
    const auto logonPages = [&] {
        int n = 0;
        for (ViewController* screen : nav->viewControllers()) n += qobject_cast<CustomMarket_LogonVC*>(screen) != nullptr;
        return n;
    };
    EXPECT_EQ(logonPages(), 1);
    logOn();
    // Logged on, no logon page is left standing: the user centre is back on top.
    ASSERT_TRUE(pumpUntil([&] { return nav->topViewController() == centre; }, 10000))
        << nav->topViewController()->metaObject()->className();
    EXPECT_EQ(logonPages(), 0);
    pumpFor(100);
    auto user = CustomMarket_MemoryData::GetInstance()->logonUserInfo;
    ASSERT_TRUE(user);
    EXPECT_EQ(user->name, QStringLiteral("演示用户"));
    EXPECT_EQ(user->pinsCode, userCode);
    // Quotation turned to this user's own commodities and settings with the logon.
    EXPECT_FALSE(user->userID.isEmpty());
    EXPECT_EQ(Quotation_MemoryData::getInstance()->userID(), user->userID);
    EXPECT_EQ(AlertController::topAlert(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return centre->userNameLabel()->text() == QStringLiteral("演示用户"); }));

    // Registration of a new account.
    logon = new CustomMarket_LogonVC;
    nav->pushViewController(logon, false);
    logon->registerButton()->click();
    auto* reg = qobject_cast<CustomMarket_RegisterWithQuestionVC*>(nav->topViewController());
    ASSERT_TRUE(reg);
    reg->loadViewIfNeeded();
    reg->userNameTF()->setText(QStringLiteral("endtoend1"));
    reg->passwordTF()->setText(QStringLiteral("abcd1234"));
    reg->affirmPwdTF()->setText(QStringLiteral("abcd1234"));
    reg->question1()->setText(QStringLiteral("甲"));
    reg->anwser1()->setText(QStringLiteral("一"));
    reg->question2()->setText(QStringLiteral("乙"));
    reg->anwser2()->setText(QStringLiteral("二"));
    reg->agreeClick();
    reg->submitClick();
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 10000));
    EXPECT_EQ(AlertController::topAlert()->message(), accountText(QStringLiteral("register_success")));
}



// The M3 funds line as a trader sees it: the trader logs on to the M3 market through trade
// management's logon screen, and the main page's funds line adds the funds that the module
// of every mode in the market's asset list answers, whatever mode the trader entered by. The
// asset list puts modes "1" and "10" in one pool and "3", "4", "9" in another; a pool's
// available funds count once.
struct M3FundsCase {
    const char* trader;
    const char* password;
    const char* entrance;       // the mode the logon enters by
    QList<const char*> modes;   // the modes whose funds the line holds, in the asset list's order
};

class M3FundsLineTest : public EndToEndTest, public ::testing::WithParamInterface<M3FundsCase> {};

// The pool of a mode in the demo market's asset list.
const char* demoPool(const QString& mode)
{
    return mode == QLatin1String("1") || mode == QLatin1String("10") ? "1" : "2";
}

// What the mode's module answers for the trader at url, as the funds line asks it.
std::optional<FundVO> moduleFunds(const QString& mode, const TraderVO& trader, const QString& url)
{
    if (mode == QLatin1String("1") || mode == QLatin1String("10")) {
        auto entry = ModuleRegistry::issueSale(mode == QLatin1String("1") ? QStringLiteral("IssueTrade") : QStringLiteral("SaleM3_Trade"));
        return entry ? entry->getFundByTrader(trader, url) : std::nullopt;
    }
    if (mode == QLatin1String("3")) {
        auto entry = ModuleRegistry::quote(QStringLiteral("QuoteTrade"));
        return entry ? entry->getFundByTrader(trader, url) : std::nullopt;
    }
    auto entry = ModuleRegistry::m3Trade(mode == QLatin1String("4") ? QStringLiteral("Timebargain_TradeInterface")
                                                                   : QStringLiteral("YR_TurnDate_TradeInterface"));
    return entry ? entry->getFundByTraderVO(trader, url) : std::nullopt;
}

TEST_P(M3FundsLineTest, FundsLineAddsTheFundsOfEveryModeOfTheTrader)
{
    const M3FundsCase& c = GetParam();
    TradeManager_TradeMainPageVC* page = logOnToM3Market(c.trader, c.password);
    ASSERT_TRUE(page);
    auto tm = TradeManager_MemoryData::getInstance();
    ASSERT_TRUE(pumpUntil([&] { return !page->currentCapital->text().isEmpty(); }, 15000));
    EXPECT_TRUE(alertTexts().isEmpty()) << alertTexts().toStdString();
    ASSERT_NE(page->currentCapital->text(), QStringLiteral("--")) << "the funds line shows figures";
    ASSERT_TRUE(page->fundItem);

    const auto record = tm->logonTrader(QStringLiteral("3086+") + QLatin1String(c.trader));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->entranceTradeModelID, QLatin1String(c.entrance));
    TraderVO trader;
    trader.marketID = record->marketID;
    trader.traderID = record->traderID;
    trader.sessionID = record->sessionID;
    double capital = 0;
    QStringList pools;
    // Issue and sale share a slot for profit and held funds; the later mode's answer stays.
    QMap<QString, FundVO> bySlot;
    for (const char* m : c.modes) {
        const QString mode = QLatin1String(m);
        const QString url = record->tradeServerDic.value(mode);
        ASSERT_FALSE(url.isEmpty()) << m << ": the line reached the mode's server";
        // Asked from a worker, as the funds line asks it.
        const std::optional<FundVO> funds = runOnWorker([&] { return moduleFunds(mode, trader, url); });
        ASSERT_TRUE(funds) << m << ": the module answers funds";
        EXPECT_GT(funds->capital, 0.0) << m;
        capital += funds->capital;
        if (pools.contains(QLatin1String(demoPool(mode)))) capital -= funds->realfunds;
        else pools << QLatin1String(demoPool(mode));
        bySlot.insert(mode == QLatin1String("10") ? QStringLiteral("1") : mode, *funds);
    }
    double profit = 0, held = 0;
    for (const FundVO& f : bySlot) {
        profit += f.floatPL;
        held += f.holdfunds;
    }
    EXPECT_NEAR(page->fundItem->currentCapital, capital, 0.005);
    EXPECT_NEAR(page->fundItem->allProfit, profit, 0.005);
    EXPECT_NEAR(page->fundItem->holdfunds, held, 0.005);
    EXPECT_EQ(page->currentCapital->text(), TradeManager_FormatTools::getFormatResult(capital, 7));
    EXPECT_EQ(page->allProfit->text(), TradeManager_FormatTools::getFormatResult(profit, 7));
}

// demo001 logs on through the sale mode, the first the logon tries; demo002 may log on
// through time-bargain alone. The demo's trade servers take either session in every mode,
// so both lines add the same five modes.
INSTANTIATE_TEST_SUITE_P(Traders, M3FundsLineTest,
                         ::testing::Values(M3FundsCase{"demo001", "111111", "10", {"1", "3", "4", "9", "10"}},
                                           M3FundsCase{"demo002", "222222", "4", {"1", "3", "4", "9", "10"}}));

// The time-bargain card of an M3 market against the demo: every button opens the module's
// frame at its own page, the main frame for the trade buttons and the delivery-declaration
// frame for the declaration buttons (whose tags start at 5).
TEST_F(EndToEndTest, M3TimeBargainCardOpensEachFrameAtItsPage)
{
    TradeManager_TradeMainPageVC* page = logOnToM3Market("demo001", "111111");
    ASSERT_TRUE(page);
    TradeManager_TradeMainCardView* card = page->card(TradeMainCard::timeBargain);
    ASSERT_TRUE(card) << "the M3 page carries the time-bargain card";
    const struct {
        int tag;
        int page;
        bool delivery;
    } taps[] = {{0, 0, false}, {1, 1, false}, {2, 2, false}, {3, 3, false}, {4, 4, false},
                {5, 0, true},  {6, 1, true},  {7, 2, true}};
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.tag);
        Button* button = card->buttonWithTag(tap.tag);
        ASSERT_TRUE(button);
        button->click();
        ASSERT_TRUE(pumpUntil([&] { return tradeNav->viewControllers().size() == 2; }, 15000)) << alertTexts().toStdString();
        ViewController* screen = tradeNav->topViewController();
        auto* frame = qobject_cast<TitleTabFrameVC*>(screen);
        if (!frame) frame = screen->findChild<TitleTabFrameVC*>();
        ASSERT_TRUE(frame) << screen->metaObject()->className();
        EXPECT_EQ(qobject_cast<M3Trade_MainTradeVC*>(frame) != nullptr, !tap.delivery) << screen->metaObject()->className();
        EXPECT_EQ(frame->currentPage(), tap.page);
        EXPECT_TRUE(alertTexts().isEmpty()) << alertTexts().toStdString();
        tradeNav->popToRootViewController(false);
        pumpFor(20);
    }
}

// The time-bargain M3 module inside the whole client: opened from its card, its heartbeat
// brings a broadcast of the market to the shell's banner and follows the market's next
// trade day. The heartbeat beats every 30 ticks of the clock current when the module
// starts: the test's own, installed once the main page stands, so no beat costs real time.
TEST_F(EndToEndTest, M3TimeBargainHeartbeatShowsBroadcastsAndFollowsTheTradeDay)
{
    TradeManager_TradeMainPageVC* page = logOnToM3Market("demo001", "111111");
    ASSERT_TRUE(page);
    const auto record = TradeManager_MemoryData::getInstance()->logonTrader(QStringLiteral("3086+demo001"));
    ASSERT_TRUE(record);
    const QString url = record->tradeServerDic.value(QStringLiteral("4"));
    ASSERT_FALSE(url.isEmpty());
    auto clock = std::make_shared<StepClock>();
    Clock::setCurrent(clock);

    TradeManager_TradeMainCardView* card = page->card(TradeMainCard::timeBargain);
    ASSERT_TRUE(card);
    card->buttonWithTag(0)->click();
    ASSERT_TRUE(pumpUntil([&] { return tradeNav->viewControllers().size() == 2; }, 15000)) << alertTexts().toStdString();
    const auto memory = M3Trade_MemoryData::existingFor(timebargainM3Profile());
    ASSERT_TRUE(memory);
    const auto heartbeat = memory->heartbeat();
    ASSERT_TRUE(heartbeat && heartbeat->isRunning());
    const int ticks = 2 * M3Trade_MemoryData::kHeartbeatTicks + 5;

    ASSERT_TRUE(demoBroadcast(url, QStringLiteral("今日15:00闭市")));
    NotificationBanner* banner = nullptr;
    ASSERT_TRUE(clock->tickUntil([&] {
        for (NotificationBanner* b : NotificationBanner::banners())
            if (b->isShowing() && b->message() == QStringLiteral("今日15:00闭市\n\n")) banner = b;
        return banner != nullptr;
    }, ticks)) << "no banner";
    EXPECT_EQ(banner->title(), QStringLiteral("交易所公告"));
    EXPECT_EQ(banner->parentWidget(), delegate->window()) << "the banner slides over the client's window";

    const QString before = memory->curTradeDay();
    const QString nextDay = demoNextTradeDay(url);
    ASSERT_FALSE(nextDay.isEmpty());
    ASSERT_NE(nextDay, before);
    ASSERT_TRUE(clock->tickUntil([&] {
        const auto beat = memory->heartbeat();
        return memory->curTradeDay() == nextDay && beat && beat != heartbeat && beat->isRunning();
    }, ticks)) << "memory on " << memory->curTradeDay().toStdString();
    EXPECT_TRUE(alertTexts().isEmpty()) << alertTexts().toStdString();
}

} // namespace
