// The issue M3 module reached through trade management's issue card against the built demo
// exchange serving an M3 market: demo001 is logged on at the issue servlet with the entrance
// mode "1" and then "8"; the card's trading, subscription and bill buttons check the session
// at the servlet and push the module's containers; a broadcast posted to the market shows as
// a banner, the trade day follows the market's next day, and trade management's funds line
// adds the issue funds.
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/NetworkProbe.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "IssueM3/IssueM3_Classes.h"
#include "PlatformRecords/TradeManagerRecords.h"
#include "TradeKit/RetiredThreads.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainIssueCards.h"
#include "YR_TradeManager/Services/TradeManager_FundAmountTools.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/Utils/TradeManager_FundItemVO.h"
#include "platform/DispatchQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalNotifier.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "support/DemoExchangeProcess.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"

#include <QPointer>

#include <gtest/gtest.h>
#include "support/WorkerDoor.h"

namespace qorv::issue_card_walk {

// The demo market's control requests, posted without a session.
class DemoControlRequestVO : public RequestVO {
    QORV_RECORD(DemoControlRequestVO, RequestVO)
public:
    QString protocol, text;
    QString getProtocolName() const override { return protocol; }
    RequestKind requestKind() const override { return RequestKind::Action; }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<IssueSale_FirmInfoResponseVO>(); }
};
QORV_FIELDS(DemoControlRequestVO, QORV_S("BC", text))

} // namespace qorv::issue_card_walk

using namespace qorv;
using namespace qorv::test;
using namespace qorv::issue_card_walk;

namespace {

const QString kMarket = QStringLiteral("3086");

// A network that always answers: a failed exchange is then the server's.
class OpenNetwork : public NetworkProbe {
public:
    bool isReachable(int) override { return true; }
};

void finishWorkers()
{
    while (!DispatchQueue::global().waitForDone(5)) pumpFor(5);
    settle();
}

class IssueM3CardWalkTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        Clock::setCurrent(clock);
        NetworkProbe::setCurrent(std::make_shared<OpenNetwork>());
        ASSERT_TRUE(demo.start(50, {QStringLiteral("--generation"), QStringLiteral("m3")}));
        url = QStringLiteral("http://127.0.0.1:%1/issue-frontend-trade/mobileHttpServlet").arg(demo.tradePort);
        IssueTrade::registerScreens();
        TradeManagerCommunicate::registerScreens();
        auto m = TradeManager_MemoryData::getInstance();
        m->tradeManagerCommunicate = facade;
        auto market = std::make_shared<MarketVO>();
        market->marketID = kMarket;
        market->marketName = QStringLiteral("千瓦演示交易中心");
        market->isM6 = QStringLiteral("N");
        m->allMarketInfoArray = {market};
        LocalNotifier::instance().setReceiver([this](const LocalNotification& n) {
            banners.append(n.userInfo.value(QStringLiteral("title")).toString() + QLatin1Char('|') + n.alertBody);
        });
        window = std::make_unique<MainWindow>();
        page = new ViewController;
        content = new QWidget(page);
        content->setGeometry(0, 0, 390, 700);
        nav = new NavigationController(page);
        window->setRootViewController(nav);
        window->resize(390, 844);
        window->show();
        settle();
    }
    void TearDown() override
    {
        finishWorkers();
        AlertController::dismissPresentedAlerts();
        window.reset();
        IssueTrade().logout();
        RetiredThreads::reapAll();
        LocalNotifier::instance().reset();
        settle();
        TradeManager_MemoryData::dispose();
        ModuleRegistry::reset();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    // demo001's session at the issue servlet, or empty.
    QString logon()
    {
        HttpTrade transport(url);
        LogonReqVO request;
        request.userID = QStringLiteral("demo001");
        request.password = QStringLiteral("111111");
        const auto reply = runOnWorker([&] { return transport.sendSync<LogonRepVO>(&request); });
        if (!reply.ok() || !reply->result || reply->result->retCode() <= 0) return QString();
        return QString::number(reply->result->retCode());
    }
    // Trade management holds demo001 logged on through the entrance mode, the issue
    // servlet as both issue modes' server and the issue pool among the trader's assets.
    TradeManager_CurrentTraderInfoVO loggedOn(const QString& session, const QString& mode)
    {
        TradeManager_CurrentTraderInfoVO trader;
        trader.marketID = kMarket;
        trader.traderID = QStringLiteral("demo001");
        trader.tradeName = QStringLiteral("demo001");
        trader.sessionID = session;
        trader.entranceTradeModelID = mode;
        trader.entranceModelID = mode;
        trader.entranceTradeServerURL = url;
        trader.tradeServerDic.insert(QStringLiteral("1"), url);
        trader.tradeServerDic.insert(QStringLiteral("8"), url);
        auto assets = std::make_shared<myAssetsList>();
        assets->marketID = kMarket;
        assets->jymsID = QStringLiteral("1");
        assets->zjcID = QStringLiteral("P1");
        trader.fundArray = {assets};
        auto m = TradeManager_MemoryData::getInstance();
        m->setLogonTrader(trader);
        m->setCurrentTraderInfo(trader);
        return trader;
    }
    void control(const char* protocol, const QString& text = {})
    {
        HttpTrade transport(url);
        DemoControlRequestVO request;
        request.protocol = QLatin1String(protocol);
        request.text = text;
        // A control moves the market: it goes on the action road, waited for from a worker.
        const auto reply = runOnWorker([&] {
            return transport.awaitAction<IssueSale_FirmInfoResponseVO>(std::make_shared<const DemoControlRequestVO>(request));
        });
        ASSERT_TRUE(reply.ok() && reply->result) << protocol;
        EXPECT_EQ(reply->result->retCode(), 0) << protocol;
    }
    // Moves the heartbeat's clock to its next beat and waits until it has gone out.
    void nextBeat()
    {
        for (int tick = 0; tick < issueM3Profile().systemTimeTicks; ++tick) {
            const int sleeps = clock->sleepsBegun();
            clock->step();
            clock->waitForSleeps(sleeps + 1);
        }
    }
    static QStringList alerts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->title() + QStringLiteral(": ") + a->message();
        return out;
    }

    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    DemoExchangeProcess demo;
    QString url;
    std::shared_ptr<TradeManagerCommunicate> facade = std::make_shared<TradeManagerCommunicate>();
    QStringList banners;
    std::unique_ptr<MainWindow> window;
    QPointer<ViewController> page;
    QPointer<QWidget> content;
    QPointer<NavigationController> nav;
};

} // namespace

TEST_F(IssueM3CardWalkTest, TheIssueCardOpensEveryContainerInBothModesAndTheFundsLineAddsTheIssueFunds)
{
    const QString session = logon();
    ASSERT_FALSE(session.isEmpty()) << "the demo trader logs on at the issue servlet";

    for (const char* mode : {"1", "8"}) {
        SCOPED_TRACE(mode);
        loggedOn(session, QLatin1String(mode));
        auto* card = new TradeManager_TradeMainIssueView(content);
        card->delegate = page;
        card->setGeometry(5, 100, 380, 260);
        card->show();
        const struct {
            int tag;
            const char* container;
            int pages;
            int shown;
        } taps[] = {
            {8, "Issue_TradeMainViewController", 5, 0},
            {1, "Issue_TradeMainViewController", 5, 1},
            {5, "Issue_QueryMainViewController", 3, 0},
            {10, "Issue_BillMainViewController", 4, 0},
        };
        for (const auto& tap : taps) {
            SCOPED_TRACE(tap.tag);
            Button* button = card->buttonWithTag(tap.tag);
            ASSERT_NE(button, nullptr);
            button->click();
            finishWorkers();
            ASSERT_EQ(nav->viewControllers().size(), 2) << alerts().join(u' ').toStdString();
            ViewController* screen = nav->viewControllers().last();
            EXPECT_EQ(QString::fromLatin1(screen->metaObject()->className()),
                      QStringLiteral("qorv::") + QLatin1String(tap.container));
            auto* container = qobject_cast<IssueSale_MainViewController*>(screen);
            ASSERT_TRUE(container);
            EXPECT_EQ(container->pageCount(), tap.pages);
            EXPECT_EQ(container->currentPage(), tap.shown);
            EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
            nav->popToRootViewController(false);
            settle();
        }
        delete card;
        const auto store = Issue_MemoryData::GetInstance();
        EXPECT_EQ(store->session()->tradeModelID, QLatin1String(mode)) << "the module keeps the entrance mode";
        const auto stored = TradeManager_MemoryData::getInstance()->logonTrader(kMarket + QStringLiteral("+demo001"));
        ASSERT_TRUE(stored);
        EXPECT_FALSE(stored->checkTimeDic.value(QLatin1String(mode)).isEmpty()) << "the card checked the session";
    }

    // A broadcast of the market comes with the next beat, as a banner.
    control("demo_broadcast", QStringLiteral("今日15:00闭市"));
    nextBeat();
    ASSERT_TRUE(pumpUntil([&] { return !banners.isEmpty(); }, 10000));
    EXPECT_EQ(banners.first(), QStringLiteral("广播消息|今日15:00闭市\n\n"));

    // The market's next trade day: the next beat moves the module's day.
    const auto store = Issue_MemoryData::GetInstance();
    const QString before = store->curTradeDay();
    control("demo_next_trade_day");
    nextBeat();
    ASSERT_TRUE(pumpUntil([&] { return store->curTradeDay() != before; }, 10000));
    EXPECT_GT(store->curTradeDay(), before);

    // The funds line: the issue pool's equity, as the module answers it for the trader.
    const TradeManager_CurrentTraderInfoVO record = loggedOn(session, QStringLiteral("1"));
    TraderVO trader;
    trader.marketID = kMarket;
    trader.traderID = QStringLiteral("demo001");
    trader.sessionID = session;
    trader.modelID = QStringLiteral("1");
    const auto direct = runOnWorker([&] { return IssueTrade().getFundByTrader(trader, url); });
    ASSERT_TRUE(direct);
    const auto item = runOnWorker([&] { return TradeManager_FundAmountTools().getFundItem(trader, record); });
    ASSERT_TRUE(item) << alerts().join(u' ').toStdString();
    EXPECT_TRUE(item->isSuccess);
    EXPECT_DOUBLE_EQ(item->currentCapital, direct->capital);
    EXPECT_DOUBLE_EQ(item->currentCapital, direct->realfunds + direct->marketValue);
    EXPECT_GT(item->currentCapital, 500000.0) << "the demo trader's funds and its holding's value";
    EXPECT_DOUBLE_EQ(item->holdfunds, direct->holdfunds);
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
}
