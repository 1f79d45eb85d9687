// The whole client against the built demo exchange, walked as a trader: demo001 logs on
// through trade management, opens a card and sends a bank withdrawal (出金) or a
// time-bargain M6 buy whose answer is slow. Before the answer comes he either goes back to
// the trade main page and opens the same screen again (a new store of the module's screens,
// the same logon at the centre), or logs off (退出交易) and demo002 logs on in his place.
// The centre has made the movement by then; its answer is told once and to demo001: as it
// is while he is current, with his trader ID in front while demo002 is, never as demo002's
// own. Nothing is sent twice.
#include "ShellFixture.h"

#include "MainPageWalk.h"

#include "BankM6/BankM6_InOutFundMainVC.h"
#include "BankM6/BankM6_OutFundVC.h"
#include "FrameworkInterface/TraderLogon.h"
#include "HttpTrade/HttpExchange.h"
#include "M6TradeTemplate/M6Trade_TitleTabFrameVC.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/FieldFigure.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/OrderFormCell.h"
#include "YR_CustomMarketFramework/AppDelegate.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_MainTabBarVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_LogonListVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_SelectMarketLogonVC.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainCardView.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainPageVC.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_LogonAgainAlertTools.h"
#include "platform/CancelToken.h"
#include "platform/DispatchQueue.h"
#include "platform/PollingThread.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "support/ConsoleCapture.h"
#include "support/DemoExchangeProcess.h"
#include "support/FailExchange.h"
#include "support/UiTestSupport.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QStringTokenizer>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>

using namespace qorv;
using namespace qorv::test;

namespace {

// A slow link for one protocol: its requests reach the centre, which acts on them and
// answers at once; the answer reaches the client only when the walk lets it go, so the
// walk decides what the trader does before it arrives instead of racing a clock. Like a
// real transfer, a wait on a polling thread asked to stop or inside work given up ends
// without an answer. Every other request passes untouched.
class SlowAnswerLink : public HttpExchange {
public:
    explicit SlowAnswerLink(QByteArray marker) : marker_(std::move(marker)) {}

    // Lets every held answer, and every later one, through.
    void release()
    {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }
    // Requests of the protocol the centre has received.
    int sent() const
    {
        std::lock_guard lock(mutex_);
        return sent_;
    }
    // Whether an answer the centre gave is being kept from the client.
    bool holding() const
    {
        std::lock_guard lock(mutex_);
        return holding_ > 0;
    }

protected:
    HttpResponse exchange(const HttpRequest& request) override
    {
        if (!request.body.contains(marker_)) return curl_.perform(request);
        HttpResponse reply = curl_.perform(request);
        std::unique_lock lock(mutex_);
        ++sent_;
        ++holding_;
        const CancelToken token = CancelToken::current();
        // A walk that fails before it lets go must not leave a worker here for ever.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(3);
        bool cancelled = false;
        while (!released_ && std::chrono::steady_clock::now() < giveUp) {
            if (token.isCancelled() || PollingThread::currentThreadStopRequested()) {
                cancelled = true;
                break;
            }
            changed_.wait_for(lock, std::chrono::milliseconds(10));
        }
        --holding_;
        if (cancelled) {
            reply = HttpResponse();
            reply.requestSent = true;
            reply.failure = HttpFailure::Cancelled;
            reply.errorText = QStringLiteral("cancelled while the answer was on its way");
        }
        return reply;
    }

private:
    CurlExchange curl_;
    const QByteArray marker_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    int sent_ = 0;
    int holding_ = 0;
};

class OutcomeToItsTraderWalkTest;

// What demo001 sends, from the screen its card opens, and what its answer tells him.
struct OutcomeWalkAction {
    const char* name;
    TradeMainCard card;
    int tag;                  // the card's button that opens the screen
    const char* bodyMarker;   // what names its request in the document sent
    QString told;             // the demo's answer as the trader reads it
    // Fills the opened screen's form and confirms it; false when it could not.
    bool (OutcomeToItsTraderWalkTest::*send)(ViewController* opened);
};

// What demo001 does while the answer is on its way.
struct OutcomeWalkLeaving {
    const char* name;
    bool anotherTrader;   // false: back to the main page and the same screen opened again
};

void PrintTo(const OutcomeWalkAction& a, std::ostream* os) { *os << a.name; }
void PrintTo(const OutcomeWalkLeaving& l, std::ostream* os) { *os << l.name; }

using OutcomeWalk = std::tuple<OutcomeWalkAction, OutcomeWalkLeaving>;

class OutcomeToItsTraderWalkTest : public ShellTest, public ::testing::WithParamInterface<OutcomeWalk> {
public:
    bool withdraw(ViewController* opened);
    bool buy(ViewController* opened);

protected:
    void TearDown() override
    {
        if (HasFailure()) std::cout << console.text().toStdString();
        if (slow) slow->release();
        HttpExchange::setCurrent(nullptr);
        while (!DispatchQueue::global().waitForDone(5)) pumpFor(5);
        TradeManagerCommunicate::waitForLogoffs();
        TradeManager_LogonAgainAlertTools::waitForBackgroundWork();
        delegate.reset();
        ShellTest::TearDown();
    }

    const OutcomeWalkAction& action() const { return std::get<0>(GetParam()); }
    const OutcomeWalkLeaving& leaving() const { return std::get<1>(GetParam()); }

    // Launches the client against the demo exchange and shows the trade tab.
    bool launch()
    {
        // Prices stand still: the walk is about answers, not quotations.
        if (!demo.start(3600000)) return false;
        delegate = std::make_unique<AppDelegate>();
        bool ready = false;
        QObject::connect(delegate.get(), &AppDelegate::mainPageReady, [&] { ready = true; });
        EXPECT_TRUE(delegate->didFinishLaunching({QStringLiteral("qorv-client"), QStringLiteral("--config-url"), demo.configUrl}));
        EXPECT_TRUE(pumpUntil([&] { return ready; }, 60000));
        auto* tabBar = qobject_cast<CustomMarket_MainTabBarVC*>(delegate->window()->rootViewController());
        if (!ready || !tabBar) return false;
        tabBar->userSelect(2);
        tradeNav = qobject_cast<NavigationController*>(tabBar->viewControllerAt(2));
        return tradeNav != nullptr;
    }

    // Logs the trader on from trade management's logon screens (the list of earlier traders
    // offers another one); the main page once it has appeared.
    TradeManager_TradeMainPageVC* logOn(const QString& traderID, const QString& password)
    {
        EXPECT_TRUE(pumpUntil([&] {
            ViewController* top = tradeNav->topViewController();
            return qobject_cast<TradeManager_SelectMarketLogonVC*>(top) || qobject_cast<TradeManager_LogonListVC*>(top);
        }, 30000)) << "no logon screen";
        if (auto* list = qobject_cast<TradeManager_LogonListVC*>(tradeNav->topViewController())) list->addTrader();
        TradeManager_SelectMarketLogonVC* logon = nullptr;
        EXPECT_TRUE(pumpUntil([&] {
            return (logon = qobject_cast<TradeManager_SelectMarketLogonVC*>(tradeNav->topViewController())) != nullptr;
        })) << "the market-select logon";
        const auto markets = TradeManager_MemoryData::getInstance()->allMarketInfoArray;
        if (!logon || markets.isEmpty()) return nullptr;
        logon->loadViewIfNeeded();
        logon->chooseMarketFromList(markets.first());
        logon->traderIDTF->setText(traderID);
        logon->traderPWTF->setText(password);
        logon->logonBtnClick();
        EXPECT_TRUE(pumpUntil([&] { return mainPage() != nullptr; }, 60000)) << alertTexts().toStdString();
        TradeManager_TradeMainPageVC* page = appearedMainPage();
        // The second trader logged on on this device is offered the one-password mode
        // once; he leaves it for another time.
        AlertController* offer = AlertController::topAlert();
        if (offer && offer->title() == managerText("To open an account 'one more account'mode")) {
            EXPECT_TRUE(offer->pressAction(managerText("The next time again say")));
            settle();
        }
        return page;
    }

    TradeManager_TradeMainPageVC* mainPage() const { return mainpagewalk::mainPage(tradeNav); }
    TradeManager_TradeMainPageVC* appearedMainPage() { return mainpagewalk::appearedMainPage(tradeNav); }

    // Taps the action's card button on the main page; the screen it pushes, or null.
    ViewController* openCard() { return mainpagewalk::openCard(tradeNav, action().card, action().tag); }

    // 退出交易 on the main page, confirmed: back on the logon screens.
    void logOff()
    {
        TradeManager_TradeMainPageVC* page = appearedMainPage();
        ASSERT_TRUE(page);
        page->exitTradeBtnClick();
        ASSERT_TRUE(AlertController::topAlert());
        AlertController::topAlert()->pressAction(0);
        settle();
        ASSERT_TRUE(pumpUntil([&] { return mainPage() == nullptr; }, 30000)) << "the main page stays";
    }

    static QString managerText(const char* key)
    {
        return Bundle(TradeManagerCommunicate::bundleName()).localizedString(QLatin1String(key));
    }
    // The messages of the alerts on screen, oldest first, one a line.
    static std::string alerts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->message();
        return out.join(QLatin1Char('\n')).toStdString();
    }
    static QString alertTexts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->title() + QStringLiteral(": ") + a->message();
        return out.join(QLatin1Char(' '));
    }

    ConsoleCapture console;
    DemoExchangeProcess demo;
    std::unique_ptr<AppDelegate> delegate;
    QPointer<NavigationController> tradeNav;
    std::shared_ptr<SlowAnswerLink> slow;
};

// 出入金 → 出金: 100 from the first pool to the demo's settlement bank (02500, which asks
// the fund password alone), the fee confirmed.
bool OutcomeToItsTraderWalkTest::withdraw(ViewController* opened)
{
    auto* frame = qobject_cast<BankM6_InOutFundMainTraderVC*>(opened);
    EXPECT_TRUE(frame) << "出入金 opens its frame";
    if (!frame) return false;
    frame->buttonTitleClicked(1);
    settle();
    auto* form = qobject_cast<BankM6_OutFundVC*>(frame->pageController(1));
    EXPECT_TRUE(form) << "the 出金 tab";
    if (!form) return false;
    int bank = -1;
    EXPECT_TRUE(pumpUntil([&] {
        for (int i = 0; i < form->bankRows().size(); ++i)
            if (form->bankRows().at(i).bankID == QLatin1String("02500")) bank = i;
        return bank > 0;
    }, 30000)) << "the settlement bank is offered";
    if (bank <= 0) return false;
    form->chooseBank(bank);
    form->choosePool(1);
    EXPECT_TRUE(pumpUntil([&] { return !form->ableMoneyLabel->text().isEmpty(); }, 30000)) << "the pool's amount";
    form->moneyTF->setText(QStringLiteral("100"));
    form->fundPasswordTF->setText(QStringLiteral("111111"));
    form->submitBtnClicked();
    EXPECT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 30000)) << "the fee is confirmed";
    AlertController* confirmation = AlertController::topAlert();
    if (!confirmation) return false;
    EXPECT_TRUE(confirmation->message().contains(QStringLiteral("出金金额：100.00"))) << confirmation->message().toStdString();
    confirmation->pressAction(0);
    return true;
}

// 订单交易's buy page: one lot of its first commodity at the limit-up price, 确认买入.
bool OutcomeToItsTraderWalkTest::buy(ViewController* opened)
{
    EXPECT_TRUE(qobject_cast<M6Trade_TitleTabFrameVC*>(opened)) << "the card opens the trade frame";
    if (!opened) return false;
    OrderFormCell* form = nullptr;
    EXPECT_TRUE(pumpUntil([&] {
        for (auto* f : opened->findChildren<OrderFormCell*>())
            if (f->isVisibleTo(opened) && FieldFigure::figure(f->highestPrice()->title())) form = f;
        return form != nullptr;
    }, 60000)) << "the buy form shows its commodity's limits";
    if (!form) return false;
    form->highestBtnClicked();
    form->quantityTF()->setText(QStringLiteral("1"));
    EXPECT_TRUE(pumpUntil([&] { return !form->isQuantityQueryOut(); }, 30000));
    form->submitOrderClicked();
    auto* confirmation =
        qobject_cast<UtilTradeOrderAlertViewController*>(delegate->window()->rootViewController()->topPresentedViewController());
    EXPECT_TRUE(confirmation) << alertTexts().toStdString();
    if (!confirmation) return false;
    confirmation->okbuttonCilck();
    return true;
}

TEST_P(OutcomeToItsTraderWalkTest, TheSlowAnswerIsToldOnceToTheTraderWhoSentIt)
{
    ASSERT_TRUE(launch());
    ASSERT_TRUE(logOn(QStringLiteral("demo001"), QStringLiteral("111111")));
    slow = std::make_shared<SlowAnswerLink>(action().bodyMarker);
    HttpExchange::setCurrent(slow);

    ViewController* opened = openCard();
    ASSERT_TRUE(opened) << alertTexts().toStdString();
    ASSERT_TRUE((this->*action().send)(opened));
    ASSERT_TRUE(pumpUntil([&] { return slow->holding(); }, 30000)) << "the request reached the centre";
    EXPECT_EQ(alerts(), "") << "nothing is told before the answer";

    // Back to the main page: its appearance logs every module out.
    tradeNav->popToRootViewController(false);
    QString told = action().told;
    if (!leaving().anotherTrader) {
        ASSERT_TRUE(openCard()) << "the same screen opens again: " << alertTexts().toStdString();
    } else {
        ASSERT_NO_FATAL_FAILURE(logOff());
        ASSERT_TRUE(logOn(QStringLiteral("demo002"), QStringLiteral("222222")));
        ASSERT_EQ(TraderLogon::current().traderID, QStringLiteral("demo002"));
        told = ModuleAlerts::outcomeOfTrader(QStringLiteral("demo001"), told);
    }
    ASSERT_TRUE(slow->holding()) << "the answer was given up on before it came";
    EXPECT_EQ(alerts(), "") << "nothing is told before the answer";

    slow->release();
    ASSERT_TRUE(pumpUntil([] { return !AlertController::presentedAlerts().isEmpty(); }, 30000))
        << "the outcome was never told";
    settle();
    EXPECT_EQ(alerts(), told.toStdString());
    ASSERT_TRUE(AlertController::topAlert());
    AlertController::topAlert()->pressAction(0);
    settle();
    while (!DispatchQueue::global().waitForDone(5)) pumpFor(5);
    settle();
    EXPECT_EQ(alerts(), "") << "told once";
    EXPECT_EQ(slow->sent(), 1) << "the centre made it once";
    // The log names every alert a module dropped; another module's query may rightly be
    // dropped with its logon, this outcome never.
    for (const QStringView line : QStringTokenizer(console.text(), u'\n'))
        EXPECT_FALSE(line.contains(u"alert not shown") && line.contains(action().told)) << line.toString().toStdString();
}

const OutcomeWalkAction kWithdrawal{"BankM6Withdrawal", TradeMainCard::bankM6View, 0, "name='out_funds'",
                                   QStringLiteral("出金成功"), &OutcomeToItsTraderWalkTest::withdraw};
const OutcomeWalkAction kM6Order{"TimeBargainM6Buy", TradeMainCard::timeBargainM6View, 0, "name='order'",
                                 QStringLiteral("委托成功"), &OutcomeToItsTraderWalkTest::buy};
const OutcomeWalkLeaving kOpenedAgain{"OpenedAgain", false};
const OutcomeWalkLeaving kAnotherTraderLoggedOn{"AnotherTraderLoggedOn", true};

INSTANTIATE_TEST_SUITE_P(Walks, OutcomeToItsTraderWalkTest,
                         ::testing::Combine(::testing::Values(kWithdrawal, kM6Order),
                                            ::testing::Values(kOpenedAgain, kAnotherTraderLoggedOn)),
                         [](const ::testing::TestParamInfo<OutcomeWalk>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
