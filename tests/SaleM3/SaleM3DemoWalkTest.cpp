// The sale M3 module against the built demo exchange serving an M3 market, walked as a
// trader walks it: the card reads the sale rights, every key opens its container,
// placeholder or web page, the trading container's quotes are polled, broadcasts and
// trade notices of both order modes show as banners, the trade day follows the market,
// and the funds line carries the sale funds.
#include "FrameworkInterface/ModuleRegistry.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "HttpTrade/NetworkProbe.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "SaleM3/SaleM3_Classes.h"
#include "SaleM3/SaleM3_WebPages.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/LocalNotifier.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/WebPage.h"
#include "support/DemoExchangeProcess.h"
#include "support/FailExchange.h"
#include "support/RecordingHost.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <gtest/gtest.h>

namespace qorv::sale_m3_walk {

// The demo market's control requests, posted without a session: a broadcast (BC), deals
// seeded for a trader (U, COUNT), the sale rights (BPS, PZD, SHC, DLVR).
class DemoControlRequestVO : public RequestVO {
    QORV_RECORD(DemoControlRequestVO, RequestVO)
public:
    QString protocol, text, trader, count, buyRight, batchGet, storeBill, h5;
    QString getProtocolName() const override { return protocol; }
    RequestKind requestKind() const override { return RequestKind::Action; }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<IssueSale_FirmInfoResponseVO>(); }
};
QORV_FIELDS(DemoControlRequestVO, QORV_S("BC", text), QORV_S("U", trader), QORV_S("COUNT", count),
            QORV_S("BPS", buyRight), QORV_S("PZD", batchGet), QORV_S("SHC", storeBill), QORV_S("DLVR", h5))

} // namespace qorv::sale_m3_walk

using namespace qorv;
using namespace qorv::test;
using namespace qorv::sale_m3_walk;

namespace {

class SaleM3DemoWalkTest : public QorvTest {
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
        SaleM3_Trade::registerScreens();
        url = QStringLiteral("http://127.0.0.1:%1/sale-frontend-trade/mobileHttpServlet").arg(demo.tradePort);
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
        hold.reset();
        SaleM3_Trade().logout();
        RetiredThreads::reapAll();
        LocalNotifier::instance().reset();
        settle();
        ModuleRegistry::reset();
        WebPage::setFactory({});
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    // The demo trader logged on, with the sale rights the card asks of the market.
    std::shared_ptr<TraderVO> logon()
    {
        HttpTrade transport(url);
        LogonReqVO request;
        request.userID = QStringLiteral("demo001");
        request.password = QStringLiteral("111111");
        const auto reply = runOnWorker([&] { return transport.sendSync<LogonRepVO>(&request); });
        if (!reply.ok() || !reply->result || reply->result->retCode() <= 0) return nullptr;
        TraderVO t;
        t.marketID = QStringLiteral("3086");
        t.marketName = QStringLiteral("千瓦演示交易中心");
        t.traderID = QStringLiteral("demo001");
        t.sessionID = QString::number(reply->result->retCode());
        t.tradeModelID = QStringLiteral("10");
        t.tradeURL = url;
        return runOnWorker([&] { return entry.getBillManagementWebURL(t, url); });
    }
    void control(const std::function<void(DemoControlRequestVO&)>& fill)
    {
        HttpTrade transport(url);
        DemoControlRequestVO request;
        fill(request);
        const auto reply = runOnWorker([&] { return transport.awaitAction<IssueSale_FirmInfoResponseVO>(std::make_shared<const DemoControlRequestVO>(request)); });
        ASSERT_TRUE(reply.ok() && reply->result) << request.protocol.toStdString();
        EXPECT_EQ(reply->result->retCode(), 0) << request.protocol.toStdString();
    }
    void rights(const char* buyRight, const char* batchGet, const QString& storeBill = {}, const QString& h5 = {})
    {
        control([&](DemoControlRequestVO& r) {
            r.protocol = QStringLiteral("demo_sale_rights");
            r.buyRight = QLatin1String(buyRight);
            r.batchGet = QLatin1String(batchGet);
            r.storeBill = storeBill;
            r.h5 = h5;
        });
    }
    // Moves the clock one heartbeat on and waits until the beat has gone out.
    void nextBeat()
    {
        for (int tick = 0; tick < saleM3Profile().systemTimeTicks; ++tick) {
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
    // A door's screen shown in the window.
    ViewController* show(const std::function<ViewController*()>& door)
    {
        ViewController* screen = runOnWorker(door);
        if (screen) {
            window->setRootViewController(new NavigationController(screen));
            settle();
        }
        return screen;
    }

    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    DemoExchangeProcess demo;
    QString url;
    RecordingHost host;
    SaleM3_Trade entry;
    QStringList banners;
    Listing_SharedBoardPoller::Hold hold;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(SaleM3DemoWalkTest, EveryKeyOpensAndTheSessionFollowsTheMarket)
{
    // A member who may buy: five trading tabs; selling only: four, the card's key 1 on the
    // second of them.
    for (const bool sellingOnly : {true, false}) {
        SCOPED_TRACE(sellingOnly ? "selling only" : "buys");
        rights(sellingOnly ? "2" : "1", sellingOnly ? "2" : "1");
        const auto trader = logon();
        ASSERT_TRUE(trader) << "the demo trader logs on and the card reads the rights";
        EXPECT_EQ(trader->isHaveBuy, !sellingOnly);
        auto* trade = qobject_cast<IssueSale_MainViewController*>(
            show([&] { return entry.gotoMainTradeViewByTraderVO(*trader, 1, url, &host); }));
        ASSERT_TRUE(trade) << alerts().join(u' ').toStdString();
        EXPECT_EQ(trade->pageCount(), sellingOnly ? 4 : 5);
        EXPECT_EQ(trade->titleLabel(int(trade->selectVC()))->text(), sellingOnly ? QStringLiteral("撤单") : QStringLiteral("卖出"));
    }

    // The buying member walks every other key; the mall page loads into a recording page.
    WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
    rights("1", "1", QStringLiteral("http://127.0.0.1:%1/store/index.html").arg(demo.tradePort));
    const auto trader = logon();
    ASSERT_TRUE(trader);
    struct Door {
        const char* screen;
        std::function<ViewController*()> open;
        int pages;   // 0: a page, no container
    } doors[] = {
        {"SaleM3_AllCommodityMainViewController", [&] { return entry.gotoSaleCommodityByTraderVO(*trader, 5, url, &host); }, 2},
        {"SaleM3_QueryMainViewController", [&] { return entry.gotoIssueSubscribeViewByByTraderVO(*trader, 7, url, &host); }, 3},
        {"SaleM3_BillMainViewController", [&] { return entry.gotoBillManagementViewByByTraderVO(*trader, 12, url, &host); }, 4},
        {"SaleM3_DeliveryWebViewController",
         [&] { return entry.gotoIssueSubscribeViewByByTraderVO(*trader, 14, url, &host); }, 0},
    };
    for (const Door& door : doors) {
        SCOPED_TRACE(door.screen);
        ViewController* screen = show(door.open);
        ASSERT_NE(screen, nullptr) << alerts().join(u' ').toStdString();
        if (auto* container = qobject_cast<IssueSale_MainViewController*>(screen)) {
            EXPECT_EQ(QString::fromLatin1(screen->metaObject()->className()), QStringLiteral("qorv::") + QLatin1String(door.screen));
            EXPECT_EQ(container->pageCount(), door.pages);
        } else {
            auto* page = qobject_cast<SaleM3_DeliveryWebViewController*>(screen);
            ASSERT_TRUE(page && door.pages == 0);
            auto* site = qobject_cast<FakeWebPage*>(page->webView());
            ASSERT_TRUE(site);
            EXPECT_TRUE(site->url().toString().startsWith(trader->supportStoreBill + QStringLiteral("?sessionID=")))
                << site->url().toString().toStdString();
        }
        EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
    }

    // The trading container, its quotes polled while held: the listed commodities only.
    ASSERT_TRUE(show([&] { return entry.gotoMainTradeViewByTraderVO(*trader, 0, url, &host); }));
    hold = SaleM3_MemoryData::holdIssueTrade();
    ASSERT_TRUE(hold);
    ASSERT_TRUE(pumpUntil([] { return !SaleM3_MemoryData::quotations()->quotationDic.isEmpty(); }, 10000));
    const auto store = SaleM3_MemoryData::GetInstance();
    QStringList listed;
    for (const auto& row : *store->snapshot(IssueSale_MemoryData::kCommodityInfoArray)) listed << row->commodityID;
    EXPECT_EQ(listed, QStringList({"210001", "210002", "210003", "210005"})) << "the suspended one is left out";
    // The last hold let go (the trading pages' order forms hold the poller too, so the
    // container goes first), the poller stops: the clock's sleeps below are the heartbeat's.
    window->setRootViewController(new ViewController);
    settle();
    hold.reset();
    ASSERT_TRUE(pumpUntil([] { return !SaleM3_MemoryData::issueTrade(); }));

    // A broadcast and the trader's new deals (a listing's and a pick's) with the next beat.
    control([](DemoControlRequestVO& r) {
        r.protocol = QStringLiteral("demo_broadcast");
        r.text = QStringLiteral("今日15:00闭市");
    });
    control([](DemoControlRequestVO& r) {
        r.protocol = QStringLiteral("demo_issue_seed_deals");
        r.trader = QStringLiteral("demo001");
        r.count = QStringLiteral("2");
    });
    nextBeat();
    ASSERT_TRUE(pumpUntil([&] { return banners.size() >= 2; }, 10000)) << banners.join(u';').toStdString();
    EXPECT_TRUE(banners.contains(QStringLiteral("广播消息|今日15:00闭市\n\n"))) << banners.join(u';').toStdString();
    const QString notices = banners.filter(QStringLiteral("成交回报|")).value(0);
    EXPECT_TRUE(notices.contains(QStringLiteral("挂牌委托单")) && notices.contains(QStringLiteral("摘牌委托单")))
        << notices.toStdString();

    // The market's next trade day: the next beat moves the store's day and reloads it.
    const QString before = store->curTradeDay();
    control([](DemoControlRequestVO& r) { r.protocol = QStringLiteral("demo_next_trade_day"); });
    nextBeat();
    ASSERT_TRUE(pumpUntil([&] { return store->curTradeDay() != before; }, 10000));
    EXPECT_GT(store->curTradeDay(), before);

    // The funds line: the firm's current funds and equity over the sale holdings.
    const auto fund = runOnWorker([&] { return entry.getFundByTrader(*trader, url); });
    ASSERT_TRUE(fund);
    EXPECT_GT(fund->realfunds, 0.0);
    EXPECT_DOUBLE_EQ(fund->capital, fund->realfunds + fund->marketValue);
    EXPECT_TRUE(host.received().isEmpty()) << host.received().join(u' ').toStdString();
}
