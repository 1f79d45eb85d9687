// Trade management's direct-sell M6 card opens the real module while its server holds the
// commodity answer the module's start waits for: the window keeps answering all the while
// (a function posted to the GUI thread runs, and it is that function that lets the server
// answer), and once the answer comes the screen appears, or the refusal of an answer too
// large to take is shown and the screen appears all the same.
#include "DirectSellM6/DirectSellM6_Classes.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/NetworkProbe.h"
#include "PlatformRecords/TradeManagerRecords.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainDirectSellCards.h"
#include "YR_TradeManager/Services/TradeManager_SessionGate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/Clock.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "support/FailExchange.h"
#include "support/ProtocolServlet.h"
#include "support/UiTestSupport.h"

#include <QPointer>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <condition_variable>
#include <mutex>

using namespace qorv;
using namespace qorv::test;

namespace {

const QString kTradePath = QStringLiteral("/directsell-frontend-trade/mobileHttpServlet");

// Every preparation and check of trade management passes, naming the fake servlet.
class OpenGate : public TradeManager_SessionGate {
public:
    explicit OpenGate(QString url) : url_(std::move(url)) {}
    QString prepareTradeServer(const QString&, const QString&, const QString&, const QString&) override { return url_; }
    bool checkUser(const QString&, const QString&, const QString&, const QString&, const QString&) override { return true; }
    qint64 quotationCheckUser(const QString&, const QString&, const QString&, const QString&, const QString&) override
    {
        return 0;
    }
    QString fundPrepareTradeServer(const QString&, const QString&, const QString&) override { return url_; }
    qint64 fundCheckUser(const QString&, const QString&, const QString&, const QString&) override { return 0; }

private:
    QString url_;
};

QString commodityRows(int count)
{
    QString rows = QStringLiteral("<REC><COI>G1</COI><CON>绿茶</CON><CS>0</CS><DW>2</DW></REC>");
    for (int i = 1; i < count; ++i) rows += QStringLiteral("<REC><COI>X%1</COI><CON>X</CON><CS>0</CS></REC>").arg(i);
    return rows;
}

// The direct-sell M6 trade servlet. Its commodity answer waits until the test lets it go
// (or a minute passes, so a test that fails still ends); every other protocol answers at
// once: the start's time and direct-firm list and the market's configuration as scripted,
// anything the opened screens ask afterwards with an empty success.
class HoldingServlet {
public:
    explicit HoldingServlet(int commodityCount)
    {
        server.setHandler([this, commodityCount](const RecordedRequest& request) {
            static const QRegularExpression name(QStringLiteral("<REQ name='([^']*)'>"));
            const QString protocol = name.match(QStringDecoder("GB18030").decode(request.body)).captured(1);
            FakeReply reply;
            if (protocol == QLatin1String("systime_query")) {
                reply.body = protocolResult(protocol, 0, {}, QStringLiteral("<CUD>2026-12-14</CUD><TD>20261214</TD>"));
            } else if (protocol == QLatin1String("clientconfig_query")) {
                reply.body = protocolResult(protocol, 0, {}, QStringLiteral("<PS>0</PS><BD>0</BD><BPD>0</BPD>"));
            } else if (protocol == QLatin1String("directfirm_commodity_query")) {
                reply.body = protocolReply(protocol, QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"
                                                                    "<RESULTLIST><REC><COI>G1</COI></REC></RESULTLIST>"));
            } else if (protocol == QLatin1String("commodity_query")) {
                std::unique_lock<std::mutex> lock(mutex_);
                holding_ = true;
                changed_.notify_all();
                changed_.wait_for(lock, std::chrono::minutes(1), [this] { return released_; });
                holding_ = false;
                reply.body = protocolReply(protocol, QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>"
                                                                    "<TC>%1</TC></RESULT><RESULTLIST>%2</RESULTLIST>")
                                                         .arg(commodityCount)
                                                         .arg(commodityRows(commodityCount)));
            } else {
                reply.body = protocolResult(protocol, 0);
            }
            return reply;
        });
    }
    ~HoldingServlet() { release(); }

    bool holding() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return holding_;
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

    FakeHttpServer server;

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool holding_ = false;
    bool released_ = false;
};

struct StartCase {
    const char* name;
    int commodityCount;
    QString refusal;   // the alert the trader sees, or null
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class DirectSellM6CardStartTest : public QorvTest, public ::testing::WithParamInterface<StartCase> {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        Clock::setCurrent(std::make_shared<ManualClock>());
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        DirectSellM6_TradeInterface::registerScreens();
        servlet = std::make_unique<HoldingServlet>(GetParam().commodityCount);
        TradeManager_SessionGate::install(std::make_shared<OpenGate>(servlet->server.url(kTradePath)));

        auto m = TradeManager_MemoryData::getInstance();
        auto market = std::make_shared<MarketVO>();
        market->marketID = QStringLiteral("3086");
        market->marketName = QStringLiteral("甲市场");
        m->allMarketInfoArray = {market};
        TradeManager_CurrentTraderInfoVO trader;
        trader.marketID = QStringLiteral("3086");
        trader.memberID = QStringLiteral("M01");
        trader.traderID = QStringLiteral("T0001");
        trader.sessionID = QStringLiteral("6601");
        trader.tradeName = QStringLiteral("张三");
        m->setCurrentTraderInfo(trader);

        window = std::make_unique<MainWindow>();
        page = new ViewController;
        nav = new NavigationController(page);
        window->setRootViewController(nav);
        card = new TradeManager_TradeMainDirectSellM6View(page);
        card->delegate = page;
        card->setGeometry(5, 100, 380, 260);
        window->show();
        settle();
    }
    void TearDown() override
    {
        servlet->release();
        while (!DispatchQueue::global().waitForDone(5)) pumpFor(5);
        DirectSellM6_TradeInterface().logout();
        AlertController::dismissPresentedAlerts();
        window.reset();
        settle();
        servlet.reset();
        TradeManager_SessionGate::install(nullptr);
        TradeManager_MemoryData::dispose();
        ModuleRegistry::reset();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }

    std::unique_ptr<HoldingServlet> servlet;
    std::unique_ptr<MainWindow> window;
    QPointer<ViewController> page;
    QPointer<NavigationController> nav;
    QPointer<TradeManager_TradeMainDirectSellCard> card;
};

TEST_P(DirectSellM6CardStartTest, TheWindowAnswersWhileTheStartWaitsForItsServer)
{
    // The card's "all commodities" button opens the module's commodity board.
    Button* button = card->buttonWithTag(5);
    ASSERT_NE(button, nullptr);
    int ticks = 0;
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, [&] { ++ticks; });
    ticking.start(10);

    button->click();
    ASSERT_TRUE(pumpUntil([&] { return servlet->holding(); })) << "the start never asked for the commodities";
    // The GUI thread goes on while the answer is held: its timer ticks, and a function
    // posted to it runs and lets the server answer. A start that held the GUI thread would
    // run neither before the commodity request had given up.
    const int ticksWhenHeld = ticks;
    bool heldWhenPostedRan = false;
    bool busyWhenPostedRan = false;
    MainQueue::post([&] {
        heldWhenPostedRan = servlet->holding();
        busyWhenPostedRan = !card->isEnabled() && nav->viewControllers().size() == 1;
        servlet->release();
    });
    ASSERT_TRUE(pumpUntil([&] { return ticks > ticksWhenHeld + 2 && !servlet->holding(); }));
    EXPECT_TRUE(heldWhenPostedRan) << "the posted function ran only after the start had given up";
    EXPECT_TRUE(busyWhenPostedRan) << "the card stays busy, and nothing is pushed, while the start waits";

    ASSERT_TRUE(pumpUntil([&] { return nav->viewControllers().size() == 2; })) << "no screen came";
    const auto memory = M6Trade_MemoryData::existingFor(directSellM6Profile());
    ASSERT_TRUE(memory);
    const auto commodities = memory->snapshot(M6Trade_MemoryData::kCommodityInfoArray);
    while (!DispatchQueue::global().waitForDone(5)) pumpFor(5);
    settle();
    QStringList alerts;
    for (auto* alert : AlertController::presentedAlerts()) alerts << alert->message();
    if (GetParam().refusal.isNull()) {
        EXPECT_TRUE(alerts.isEmpty()) << alerts.join(u'|').toStdString();
        ASSERT_EQ(commodities->size(), 1);
        EXPECT_EQ(commodities->first()->commodityID, QStringLiteral("G1"));
    } else {
        EXPECT_EQ(alerts, QStringList{GetParam().refusal});
        EXPECT_TRUE(commodities->isEmpty()) << "part of a refused answer was taken";
    }
    EXPECT_TRUE(card->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DirectSellM6CardStartTest,
    ::testing::Values(StartCase{"Stalled", 1, QString()},
                      // One row past what one list of a reply may hold.
                      StartCase{"Oversized", 10001, QStringLiteral("服务器返回的数据过多，超出了客户端可显示的上限")}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

} // namespace
