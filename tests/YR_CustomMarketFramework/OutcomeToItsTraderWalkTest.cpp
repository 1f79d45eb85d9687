// The whole client against the built demo exchange, walked as a trader: demo001 logs on
// through trade management, opens a card and sends a bank withdrawal (出金) or a
// time-bargain M6 buy whose answer is slow. Before the answer comes he either goes back to
// the trade main page and opens the same screen again (a new store of the module's screens,
// the same logon at the centre), or logs off (退出交易) and demo002 logs on in his place.
// The centre has made the movement by then; its answer is told once and to demo001: as it
// is while he is current, with his trader ID in front while demo002 is, never as demo002's
// own. Nothing is sent twice.
//
// And the quick panels (M6 and M3 time-bargain, issue): demo001 and demo002 logged on,
// demo002 current, the flash buy's picker chooses demo001, whose panel places the order;
// its answer (accepted, refused by the centre, or lost) is demo001's: told with his trader
// ID in front over demo002's page, as it is once 切换账号 has made demo001 current.
#include "ShellFixture.h"

#include "MainPageWalk.h"

#include "BankM6/BankM6_FundTransferMainVC.h"
#include "BankM6/BankM6_FundTransferVC.h"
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
#include "IssueSaleTemplate/OrderEntry/IssueSale_QuickOrderVC.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/QuickOrderPanelVC.h"
#include "YR_TradeManager/Controller/ChangeTrader/TradeManager_ChangeTraderVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_LogonListVC.h"
#include "YR_TradeManager/Controller/TraderFilter/TradeManager_TraderFilterVC.h"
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

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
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

    // Lets every held answer, and every later one, through; lost: the centre has acted,
    // and the connection breaks before its answer is whole.
    void release(bool lost = false)
    {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
            lost_ = lost;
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
        if (cancelled || lost_) {
            reply = HttpResponse();
            reply.requestSent = true;
            reply.failure = cancelled ? HttpFailure::Cancelled : HttpFailure::Interrupted;
            reply.errorText = QStringLiteral("the answer was lost on its way");
        }
        return reply;
    }

private:
    CurlExchange curl_;
    const QByteArray marker_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    bool lost_ = false;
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
    // What the demo exchange is started with besides its ports.
    QStringList demoArguments = {};
};

// What demo001 does while the answer is on its way.
struct OutcomeWalkLeaving {
    const char* name;
    bool anotherTrader;   // false: back to the main page and the same screen opened again
    // For the walks over 退出交易's question: he answers it with Return (else a tap on 确定
    // that began before the outcome rose).
    bool returnKey = false;
};

void PrintTo(const OutcomeWalkAction& a, std::ostream* os) { *os << a.name; }
void PrintTo(const OutcomeWalkLeaving& l, std::ostream* os) { *os << l.name; }

using OutcomeWalk = std::tuple<OutcomeWalkAction, OutcomeWalkLeaving>;

// The whole client on the demo exchange, its traders logged on through trade management's
// screens, and a slow link for the answers a walk holds.
class TwoTraderWalk : public ShellTest {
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

    // Launches the client against the demo exchange and shows the trade tab.
    bool launch(const QStringList& demoArguments = {})
    {
        // Prices stand still: the walk is about answers, not quotations.
        if (!demo.start(3600000, demoArguments)) return false;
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
    CustomMarket_MainTabBarVC* tabBar() const
    {
        return qobject_cast<CustomMarket_MainTabBarVC*>(delegate->window()->rootViewController());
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
        if (!mainpagewalk::submitLogon(logon, traderID, password)) return nullptr;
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

class OutcomeToItsTraderWalkTest : public TwoTraderWalk, public ::testing::WithParamInterface<OutcomeWalk> {
public:
    bool withdraw(ViewController* opened);
    bool transfer(ViewController* opened);
    bool buy(ViewController* opened);

protected:
    const OutcomeWalkAction& action() const { return std::get<0>(GetParam()); }
    const OutcomeWalkLeaving& leaving() const { return std::get<1>(GetParam()); }
    // Taps the action's card button on the main page; the screen it pushes, or null.
    ViewController* openCard() { return mainpagewalk::openCard(tradeNav, action().card, action().tag); }

    // The action sent from the screen its card opens, over a link that holds its answer
    // until the walk lets it go; returns once the centre has it.
    void sendSlowly()
    {
        slow = std::make_shared<SlowAnswerLink>(action().bodyMarker);
        HttpExchange::setCurrent(slow);
        ViewController* opened = openCard();
        ASSERT_TRUE(opened) << alertTexts().toStdString();
        ASSERT_TRUE((this->*action().send)(opened));
        ASSERT_TRUE(pumpUntil([&] { return slow->holding(); }, 30000)) << "the request reached the centre";
    }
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

// 资金划转: 50 from the first pool to the second, confirmed.
bool OutcomeToItsTraderWalkTest::transfer(ViewController* opened)
{
    auto* frame = qobject_cast<BankM6_FundTransferMainVC*>(opened);
    EXPECT_TRUE(frame) << "资金划转 opens its frame";
    if (!frame) return false;
    auto* form = qobject_cast<BankM6_FundTransferVC*>(frame->pageController(0));
    EXPECT_TRUE(form) << "the transfer tab";
    if (!form) return false;
    EXPECT_TRUE(pumpUntil([&] { return form->transferOutArray().size() > 2; }, 30000)) << "the pools are offered";
    if (form->transferOutArray().size() <= 2) return false;
    form->selectTransferOutRow(1);
    form->selectTransferInRow(1);
    form->transferMoneyTF->setText(QStringLiteral("50"));
    form->fundPasswordTF->setText(QStringLiteral("111111"));
    form->submitBtn();
    AlertController* confirmation = AlertController::topAlert();
    EXPECT_TRUE(confirmation) << "the transfer is confirmed";
    if (!confirmation) return false;
    EXPECT_TRUE(confirmation->message().contains(QStringLiteral("划转金额：50"))) << confirmation->message().toStdString();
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
    ASSERT_TRUE(launch(action().demoArguments));
    ASSERT_TRUE(logOn(QStringLiteral("demo001"), QStringLiteral("111111")));
    ASSERT_NO_FATAL_FAILURE(sendSlowly());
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

// 退出交易's question is being answered (a tap on 确定 already begun, or Return on its way)
// just as the slow answer comes: its outcome rises over the question and stands until its
// own button is pressed; the question, untouched, answers afterwards. Twice in a row.
class OutcomeOverExitQuestionWalkTest : public OutcomeToItsTraderWalkTest {};

TEST_P(OutcomeOverExitQuestionWalkTest, TheOutcomeStandsUntilItsOwnButtonAndTheQuestionAnswersAfter)
{
    ASSERT_TRUE(launch(action().demoArguments));
    ASSERT_TRUE(logOn(QStringLiteral("demo001"), QStringLiteral("111111")));
    QWidget* window = delegate->window();
    const auto key = [window](int k) { keyToFocus(window, k); };
    const auto mouse = [window](QEvent::Type type, const QPoint& at) { windowMouse(window, type, at); };
    const auto centreOf = [window](AlertController* alert, const QString& title) {
        for (AlertAction* a : alert->actions())
            if (a->title() == title) {
                Button* b = alert->buttonForAction(a);
                return b->mapTo(window, b->rect().center());
            }
        ADD_FAILURE() << "no button " << title.toStdString();
        return QPoint();
    };
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(sendSlowly());

        tradeNav->popToRootViewController(false);
        TradeManager_TradeMainPageVC* page = appearedMainPage();
        ASSERT_TRUE(page);
        page->exitTradeBtnClick();
        QPointer<AlertController> question = AlertController::topAlert();
        ASSERT_TRUE(question);
        ASSERT_EQ(question->message(), managerText("sureToExit"));
        readAlert();
        const QPoint confirmAt = centreOf(question, managerText("confirmButtonTitile"));
        if (!leaving().returnKey) mouse(QEvent::MouseButtonPress, confirmAt);

        slow->release();
        ASSERT_TRUE(pumpUntil([] { return AlertController::presentedAlerts().size() == 2; }, 30000))
            << "the outcome was never told: " << alerts();
        QPointer<AlertController> outcome = AlertController::topAlert();
        ASSERT_EQ(outcome->message(), action().told);
        if (leaving().returnKey) key(Qt::Key_Return);
        else mouse(QEvent::MouseButtonRelease, confirmAt);
        settle();
        EXPECT_EQ(AlertController::presentedAlerts(), (QList<AlertController*>{question.data(), outcome.data()}))
            << "both stand: " << alerts();
        EXPECT_EQ(mainPage(), page) << "nobody was logged off";

        readAlert();
        key(Qt::Key_Return);
        settle();
        EXPECT_FALSE(outcome) << "its own button closed it";
        ASSERT_EQ(AlertController::topAlert(), question.data());
        readAlert();
        const QPoint stayAt = centreOf(question, managerText("cancelButtonTitile"));
        mouse(QEvent::MouseButtonPress, stayAt);
        mouse(QEvent::MouseButtonRelease, stayAt);
        settle();
        EXPECT_EQ(alerts(), "") << "the question took its answer";
        EXPECT_EQ(mainPage(), page) << "staying keeps the traders logged on";
        while (!DispatchQueue::global().waitForDone(5)) pumpFor(5);
        EXPECT_EQ(slow->sent(), 1) << "the centre made it once";
        HttpExchange::setCurrent(nullptr);
    }
    EXPECT_TRUE(console.text().contains(QStringLiteral("outcome closed (pressed ")));
}

const OutcomeWalkAction kWithdrawal{"BankM6Withdrawal", TradeMainCard::bankM6View, 0, "name='out_funds'",
                                   QStringLiteral("出金成功"), &OutcomeToItsTraderWalkTest::withdraw};
const OutcomeWalkAction kM6Order{"TimeBargainM6Buy", TradeMainCard::timeBargainM6View, 0, "name='order'",
                                 QStringLiteral("委托成功"), &OutcomeToItsTraderWalkTest::buy};
const OutcomeWalkAction kTransfer{"BankM6Transfer", TradeMainCard::bankM6View, 2, "name='funds_transfer'",
                                 QStringLiteral("转账成功"), &OutcomeToItsTraderWalkTest::transfer};
// The centre's success says nothing: the module's own words are told.
const OutcomeWalkAction kWithdrawalWithoutWords{"BankM6WithdrawalWithoutWords", TradeMainCard::bankM6View, 0,
                                               "name='out_funds'", QStringLiteral("出金成功"),
                                               &OutcomeToItsTraderWalkTest::withdraw,
                                               {QStringLiteral("--empty-bank-messages")}};
const OutcomeWalkLeaving kOpenedAgain{"OpenedAgain", false};
const OutcomeWalkLeaving kQuestionTapped{"QuestionTapped", false, false};
const OutcomeWalkLeaving kQuestionReturn{"QuestionReturn", false, true};
const OutcomeWalkLeaving kAnotherTraderLoggedOn{"AnotherTraderLoggedOn", true};

INSTANTIATE_TEST_SUITE_P(Walks, OutcomeToItsTraderWalkTest,
                         ::testing::Combine(::testing::Values(kWithdrawal, kM6Order),
                                            ::testing::Values(kOpenedAgain, kAnotherTraderLoggedOn)),
                         [](const ::testing::TestParamInfo<OutcomeWalk>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

INSTANTIATE_TEST_SUITE_P(Walks, OutcomeOverExitQuestionWalkTest,
                         ::testing::Combine(::testing::Values(kWithdrawal, kTransfer, kM6Order, kWithdrawalWithoutWords),
                                            ::testing::Values(kQuestionTapped, kQuestionReturn)),
                         [](const ::testing::TestParamInfo<OutcomeWalk>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// A quick panel the flash buy offers: the centre's generation, the trade mode and commodity,
// what names its order in the document sent, and the success it tells.
struct QuickPanelRow {
    const char* name;
    const char* generation;
    const char* mode;
    const char* commodity;
    const char* orderMarker;
    QString success;
    QString lost;   // the module's unknown outcome
};

// How the centre's answer ends: accepted, refused (a buy beyond the trader's funds), or lost
// on its way back after the centre acted.
struct QuickPanelEnding {
    const char* name;
    bool refused;
    bool lost;
};

// Over whose page it is told: demo002's (still current), or demo001's own after 切换账号.
struct QuickPanelPage {
    const char* name;
    bool switchToPanelsTrader;
};

void PrintTo(const QuickPanelRow& r, std::ostream* os) { *os << r.name; }
void PrintTo(const QuickPanelEnding& e, std::ostream* os) { *os << e.name; }
void PrintTo(const QuickPanelPage& p, std::ostream* os) { *os << p.name; }

using QuickPanelWalk = std::tuple<QuickPanelRow, QuickPanelEnding, QuickPanelPage>;

class QuickPanelForAnotherTraderWalkTest : public TwoTraderWalk, public ::testing::WithParamInterface<QuickPanelWalk> {
protected:
    const QuickPanelRow& row() const { return std::get<0>(GetParam()); }
    const QuickPanelEnding& ending() const { return std::get<1>(GetParam()); }
    const QuickPanelPage& page() const { return std::get<2>(GetParam()); }

    // The window's top screen of the class, presented over the root.
    template <typename Screen>
    Screen* presented() const
    {
        ViewController* root = delegate->window()->rootViewController();
        for (ViewController* vc = root ? root->presentedViewController() : nullptr; vc; vc = vc->presentedViewController())
            if (auto* screen = qobject_cast<Screen*>(vc)) return screen;
        return nullptr;
    }

    // The quotation tab's flash buy, as the detail hands it to trade management; the picker
    // chooses demo001, whose panel lands under the quotation.
    QPointer<ViewController> flashBuyForDemo001()
    {
        tabBar()->userSelect(0);
        settle();
        auto* quotationTab = qobject_cast<NavigationController*>(tabBar()->viewControllerAt(0));
        QPointer<ViewController> host = quotationTab ? quotationTab->topViewController() : tabBar()->viewControllerAt(0);
        auto facade = TradeManager_MemoryData::getInstance()->tradeManagerCommunicate.lock();
        EXPECT_TRUE(host && facade);
        if (!host || !facade) return nullptr;
        TradeVO trade;
        trade.marketID = TradeManager_MemoryData::getInstance()->currentTraderInfo()->marketID;
        trade.tradeModeID = QString::fromLatin1(row().mode);
        trade.commodityID = QString::fromLatin1(row().commodity);
        trade.buyOrSell = 0;
        auto panel = std::make_shared<QPointer<ViewController>>();
        facade->getQuickTradeViewByTradeVO(trade, [panel, host](ViewController* view) {
            if (!host || !view) {
                delete view;
                return;
            }
            host->addChildViewController(view);
            view->setParent(host);
            view->setGeometry(0, 500, 390, 240);
            view->show();
            *panel = view;
        });
        TradeManager_QuotationAndSubscribeTraderFilterVC* picker = nullptr;
        EXPECT_TRUE(pumpUntil([&] { return (picker = presented<TradeManager_QuotationAndSubscribeTraderFilterVC>()); },
                              30000))
            << "two traders fit the market: the picker asks " << alerts();
        if (!picker) return nullptr;
        int demo001 = -1;
        for (int i = 0; i < picker->cells().size(); ++i)
            if (picker->cells().at(i)->traderID->text() == QLatin1String("demo001")) demo001 = i;
        EXPECT_GE(demo001, 0) << "demo001 is offered";
        if (demo001 < 0) return nullptr;
        picker->didSelectRowAtIndexPath(demo001);
        EXPECT_TRUE(pumpUntil([&] { return !panel->isNull(); }, 60000)) << alerts();
        return *panel;
    }

    // The panel's form filled (one lot, or more than the trader's funds buy) and confirmed.
    bool placeOrder(ViewController* panel)
    {
        TextField* quantity = nullptr;
        std::function<void()> submit;
        std::function<bool()> ready;
        if (auto* kit = qobject_cast<QuickOrderPanelVC*>(panel)) {
            EXPECT_TRUE(kit->tradeIDLabel()->text().contains(QStringLiteral("demo001"))) << kit->tradeIDLabel()->text().toStdString();
            quantity = kit->quantityTF();
            // The commodity's row comes on the transport's own queue, apart from the start
            // price: the panel shows the row's name and code once it is there.
            const QString commodity = QString::fromLatin1(row().commodity);
            ready = [kit, commodity] {
                return !kit->priceTF()->text().isEmpty() && kit->commdityNameLabel()->text().contains(commodity);
            };
            submit = [kit] { kit->submitBtnClicked(); };
        } else if (auto* issue = qobject_cast<IssueSale_QuickOrderVC*>(panel)) {
            EXPECT_TRUE(issue->UserCommondID()->text().contains(QStringLiteral("demo001")))
                << issue->UserCommondID()->text().toStdString();
            quantity = issue->quantityTF();
            ready = [issue] { return issue->info() && !issue->priceTF()->text().isEmpty(); };
            submit = [issue] { issue->buttonBuyOrderClick(); };
        }
        EXPECT_TRUE(quantity) << "a quick panel, not " << (panel ? panel->metaObject()->className() : "nothing");
        if (!quantity) return false;
        EXPECT_TRUE(pumpUntil(ready, 30000)) << "the panel shows its commodity and takes its start price " << alerts();
        while (!DispatchQueue::global().waitForDone(5)) pumpFor(5);
        settle();
        EXPECT_EQ(alerts(), "") << "the panel starts without a word";
        quantity->setText(ending().refused ? QStringLiteral("900000") : QStringLiteral("1"));
        submit();
        settle();
        UtilTradeOrderAlertViewController* card = nullptr;
        EXPECT_TRUE(pumpUntil([&] {
            ViewController* top = delegate->window()->rootViewController()->topPresentedViewController();
            card = qobject_cast<UtilTradeOrderAlertViewController*>(top);
            if (!card && panel->presentedViewController())
                card = qobject_cast<UtilTradeOrderAlertViewController*>(panel->presentedViewController());
            return card != nullptr;
        }, 10000)) << "the order is confirmed first " << alerts();
        if (!card) return false;
        card->okbuttonCilck();
        return true;
    }

    // 切换账号 on the trade main page to demo001, who is logged on.
    void switchToDemo001()
    {
        tabBar()->userSelect(2);
        settle();
        TradeManager_TradeMainPageVC* shown = appearedMainPage();
        ASSERT_TRUE(shown);
        shown->moreTrader();
        settle();
        auto* chooser = presented<TradeManager_ChangeTraderVC>();
        ASSERT_TRUE(chooser) << "the trader chooser";
        std::optional<IndexPath> demo001;
        for (int section = 0; section < chooser->dataArray.size(); ++section)
            for (int r = 0; r < chooser->dataArray.at(section).size(); ++r)
                if (chooser->dataArray.at(section).at(r)->traderID == QLatin1String("demo001")) demo001 = IndexPath{section, r};
        ASSERT_TRUE(demo001) << "demo001 is offered";
        chooser->didSelectRowAtIndexPath(chooser->tableView, *demo001);
        ASSERT_TRUE(pumpUntil([] { return TraderLogon::current().traderID == QLatin1String("demo001"); }, 30000));
        settle();
    }

    // What the centre's answer tells demo001 as it is.
    QString toldAsIs() const
    {
        if (ending().lost) return row().lost;
        if (ending().refused) return QStringLiteral("可用资金不足");
        return row().success;
    }
};

TEST_P(QuickPanelForAnotherTraderWalkTest, ThePanelsOutcomeIsToldAsItsTradersOwn)
{
    ASSERT_TRUE(launch({QStringLiteral("--generation"), QString::fromLatin1(row().generation)}));
    ASSERT_TRUE(logOn(QStringLiteral("demo001"), QStringLiteral("111111")));
    // 切换账号 → 添加交易员: demo002 logs on beside him and becomes current.
    TradeManager_TradeMainPageVC* first = appearedMainPage();
    ASSERT_TRUE(first);
    first->moreTrader();
    settle();
    // With no other trader on this device yet it goes to the logon at once.
    if (auto* chooser = presented<TradeManager_ChangeTraderVC>()) chooser->addNewTrader();
    settle();
    ASSERT_TRUE(logOn(QStringLiteral("demo002"), QStringLiteral("222222")));
    ASSERT_EQ(TraderLogon::current().traderID, QStringLiteral("demo002"));
    ASSERT_TRUE(TradeManager_MemoryData::getInstance()->logonTrader(
        TradeManager_MemoryData::getInstance()->currentTraderInfo()->marketID + QStringLiteral("+demo001")))
        << "demo001 stays logged on";
    while (!DispatchQueue::global().waitForDone(5)) pumpFor(5);
    settle();

    QPointer<ViewController> panel = flashBuyForDemo001();
    ASSERT_TRUE(panel) << alerts();
    EXPECT_EQ(TraderLogon::current().traderID, QStringLiteral("demo002")) << "the picker makes nobody current";
    slow = std::make_shared<SlowAnswerLink>(row().orderMarker);
    HttpExchange::setCurrent(slow);
    ASSERT_TRUE(placeOrder(panel));
    ASSERT_TRUE(pumpUntil([&] { return slow->holding(); }, 30000)) << "the order reached the centre " << alerts();
    EXPECT_EQ(slow->sent(), 1);

    QString told = toldAsIs();
    if (page().switchToPanelsTrader) ASSERT_NO_FATAL_FAILURE(switchToDemo001());
    else told = ModuleAlerts::outcomeOfTrader(QStringLiteral("demo001"), LostAnswer::textForAbsentTrader(told));
    ASSERT_TRUE(slow->holding()) << "the answer was given up on before it came";

    slow->release(ending().lost);
    ASSERT_TRUE(pumpUntil([&] {
        for (auto* a : AlertController::presentedAlerts())
            if (a->message() == told) return true;
        return false;
    }, 30000)) << "told instead: " << alerts();
    settle();
    EXPECT_EQ(alerts(), told.toStdString()) << "told once, nothing beside it";
    EXPECT_FALSE(QString::fromStdString(alerts()).contains(QStringLiteral("demo002"))) << "never as demo002's";
    if (!page().switchToPanelsTrader) {
        // Its lists asked again are demo002's: it sends demo001 to his own.
        const QString requery = Bundle(QStringLiteral("TradeKitBundle")).localizedString(QStringLiteral("requestOutcomeUnknownRequery"));
        EXPECT_FALSE(QString::fromStdString(alerts()).contains(requery));
    }
    EXPECT_EQ(slow->sent(), 1) << "sent once";
}

const QuickPanelRow kM6Panel{"TimeBargainM6", "m6", "4", "410001", "name='order'", QStringLiteral("委托成功"),
                             Bundle(QStringLiteral("TradeKitBundle")).localizedString(QStringLiteral("requestOutcomeUnknown"))};
const QuickPanelRow kM3Panel{"TimeBargainM3", "m3", "4", "410001", "name='order_submit'", QStringLiteral("委托成功"),
                             QStringLiteral("提交结果未知，正在重新查询委托和申报，请核对后再操作，切勿重复提交")};
const QuickPanelRow kIssuePanel{"IssueM6", "m6", "1", "110001", "name='order'", QStringLiteral("委托已提交"),
                                QStringLiteral("请求已发出，但未收到结果，请查看记录确认是否成功")};
const QuickPanelEnding kAccepted{"Accepted", false, false};
const QuickPanelEnding kRefused{"Refused", true, false};
const QuickPanelEnding kLost{"Lost", false, true};
const QuickPanelPage kOverAnotherTradersPage{"OverDemo002sPage", false};
const QuickPanelPage kOverHisOwnPage{"AfterSwitchingToDemo001", true};

INSTANTIATE_TEST_SUITE_P(Walks, QuickPanelForAnotherTraderWalkTest,
                         ::testing::Combine(::testing::Values(kM6Panel, kM3Panel, kIssuePanel),
                                            ::testing::Values(kAccepted, kRefused, kLost),
                                            ::testing::Values(kOverAnotherTradersPage, kOverHisOwnPage)),
                         [](const ::testing::TestParamInfo<QuickPanelWalk>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name + "_" +
                                    std::get<2>(info.param).name;
                         });

} // namespace
