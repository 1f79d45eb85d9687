// The issue M3 module against the built demo exchange serving an M3 market, walked as a
// trader walks it: the demo trader logs on at the issue servlet and enters through mode
// "1" and through the issue entrance "8"; every container opens with its pages; a broadcast
// posted to the market shows as a banner, the trade day follows the market's next day, and
// the funds line carries the issue funds.
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/NetworkProbe.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "IssueM3/IssueM3_Classes.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/LocalNotifier.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "support/DemoExchangeProcess.h"
#include "support/FailExchange.h"
#include "support/RecordingHost.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <gtest/gtest.h>

namespace qorv::issue_m3_walk {

// The demo market's control requests, posted without a session.
class DemoControlRequestVO : public RequestVO {
    QORV_RECORD(DemoControlRequestVO, RequestVO)
public:
    QString protocol, text;
    QString getProtocolName() const override { return protocol; }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<IssueSale_FirmInfoResponseVO>(); }
};
QORV_FIELDS(DemoControlRequestVO, QORV_S("BC", text))

} // namespace qorv::issue_m3_walk

using namespace qorv;
using namespace qorv::test;
using namespace qorv::issue_m3_walk;

namespace {

class IssueM3DemoWalkTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        Clock::setCurrent(clock);
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        // The demo serves the M3 market while this is set.
        qputenv("QORV_DEMO_GENERATION", "m3");
        const bool started = demo.start();
        qunsetenv("QORV_DEMO_GENERATION");
        ASSERT_TRUE(started);
        IssueTrade::registerScreens();
        url = QStringLiteral("http://127.0.0.1:%1/issue-frontend-trade/mobileHttpServlet").arg(demo.tradePort);
        LocalNotifier::instance().setReceiver([this](const LocalNotification& n) {
            banners.append(n.userInfo.value(QStringLiteral("title")).toString() + QLatin1Char('|') + n.alertBody);
        });
        window = std::make_unique<MainWindow>();
        window->resize(390, 844);
        window->setRootViewController(new ViewController);
        window->show();
        settle();
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window.reset();
        IssueTrade().logout();
        RetiredThreads::reapAll();
        LocalNotifier::instance().reset();
        settle();
        ModuleRegistry::reset();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    std::optional<TraderVO> logon(const QString& modelID)
    {
        HttpTrade transport(url);
        LogonReqVO request;
        request.userID = QStringLiteral("demo001");
        request.password = QStringLiteral("111111");
        const auto reply = transport.sendSync<LogonRepVO>(&request);
        if (!reply.ok() || !reply->result || reply->result->retCode() <= 0) return std::nullopt;
        TraderVO t;
        t.marketID = QStringLiteral("3086");
        t.marketName = QStringLiteral("千瓦演示交易中心");
        t.traderID = QStringLiteral("demo001");
        t.sessionID = QString::number(reply->result->retCode());
        t.tradeModelID = modelID;
        t.modelID = modelID;
        return t;
    }
    void control(const char* protocol, const QString& text = {})
    {
        HttpTrade transport(url);
        DemoControlRequestVO request;
        request.protocol = QLatin1String(protocol);
        request.text = text;
        const auto reply = transport.sendSync<IssueSale_FirmInfoResponseVO>(&request);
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
        for (auto* a : AlertController::presentedAlerts()) out << a->message();
        return out;
    }

    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    DemoExchangeProcess demo;
    QString url;
    RecordingHost host;
    IssueTrade entry;
    QStringList banners;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(IssueM3DemoWalkTest, BothModesOpenEveryContainerAndTheHeartbeatFollowsTheMarket)
{
    for (const char* mode : {"1", "8"}) {
        SCOPED_TRACE(mode);
        const std::optional<TraderVO> trader = logon(QLatin1String(mode));
        ASSERT_TRUE(trader) << "the demo trader logs on";
        struct Door {
            const char* container;
            std::function<ViewController*()> open;
            int pages;
        } doors[] = {
            {"Issue_TradeMainViewController", [&] { return entry.gotoMainTradeViewByTraderVO(*trader, 0, url, &host); }, 5},
            {"Issue_QueryMainViewController",
             [&] { return entry.gotoIssueSubscribeViewByByTraderVO(*trader, 5, url, &host); }, 3},
            {"Issue_BillMainViewController",
             [&] { return entry.gotoBillManagementViewByByTraderVO(*trader, 8, url, &host); }, 4},
        };
        for (const Door& door : doors) {
            SCOPED_TRACE(door.container);
            ViewController* screen = runOnWorker(door.open);
            ASSERT_NE(screen, nullptr) << alerts().join(u' ').toStdString();
            EXPECT_EQ(QString::fromLatin1(screen->metaObject()->className()),
                      QStringLiteral("qorv::") + QLatin1String(door.container));
            auto* container = qobject_cast<IssueSale_MainViewController*>(screen);
            ASSERT_TRUE(container);
            window->setRootViewController(new NavigationController(screen));
            settle();
            EXPECT_EQ(container->pageCount(), door.pages);
            EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
        }
        const auto store = Issue_MemoryData::GetInstance();
        EXPECT_EQ(store->session()->tradeModelID, QLatin1String(mode));
        EXPECT_FALSE(store->snapshot(IssueSale_MemoryData::kCommodityInfoArray)->isEmpty());
    }

    // A broadcast of the market comes with the next beat, as a banner.
    control("demo_broadcast", QStringLiteral("今日15:00闭市"));
    nextBeat();
    ASSERT_TRUE(pumpUntil([&] { return !banners.isEmpty(); }, 10000));
    EXPECT_EQ(banners.first(), QStringLiteral("广播消息|今日15:00闭市\n\n"));

    // The market's next trade day: the next beat moves the store's day and reloads it.
    const auto store = Issue_MemoryData::GetInstance();
    const QString before = store->curTradeDay();
    control("demo_next_trade_day");
    nextBeat();
    ASSERT_TRUE(pumpUntil([&] { return store->curTradeDay() != before; }, 10000));
    EXPECT_GT(store->curTradeDay(), before);

    // The funds line: the firm's current funds and equity, the holding's market value.
    const std::optional<TraderVO> trader = logon(QStringLiteral("1"));
    ASSERT_TRUE(trader);
    const auto fund = entry.getFundByTrader(*trader, url);
    ASSERT_TRUE(fund);
    EXPECT_DOUBLE_EQ(fund->realfunds, 500000.0);
    EXPECT_GT(fund->marketValue, 0.0) << "every demo trader starts holding the first commodity";
    EXPECT_DOUBLE_EQ(fund->capital, fund->realfunds + fund->marketValue);
    EXPECT_TRUE(host.received().isEmpty()) << host.received().join(u' ').toStdString();
}
