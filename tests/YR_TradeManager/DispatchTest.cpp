// Dispatch of trade and subscription requests to the module entries, by market generation
// and trade mode, for the current trader.
#include "ScriptedSessionGate.h"
#include "YR_TradeManager/Services/TradeManager_M3M6Chooser.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "TradeManagerFixture.h"
#include "platform/Clock.h"
#include "support/FakeModuleEntry.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <gtest/gtest.h>

using namespace qorv;

using qorv::test::runOnWorker;

namespace {

class DispatchTest : public test::QorvTest {
protected:
    void SetUp() override
    {
        test::QorvTest::SetUp();
        gate = std::make_shared<test::ScriptedSessionGate>();
        TradeManager_SessionGate::install(gate);
        fakes = test::registerFakeEntries();
        auto m = TradeManager_MemoryData::getInstance();
        facade = std::make_shared<TradeManagerCommunicate>();
        m->tradeManagerCommunicate = facade;
        m->allMarketInfoArray = {test::sampleMarket("3086", "甲市场", "Y"), test::sampleMarket("3087", "乙市场", "N"),
                                test::sampleMarket("3086", "重复", "N")};
        current.marketID = QStringLiteral("3086");
        current.traderID = QStringLiteral("T0001");
        current.memberID = QStringLiteral("M01");
        current.sessionID = QStringLiteral("5501");
        current.tradeName = QStringLiteral("张三");
        current.entranceTradeModelID = QStringLiteral("1");
        m->setCurrentTraderInfo(current);
    }
    void TearDown() override
    {
        qDeleteAll(screens);
        Clock::setCurrent(nullptr);
        TradeManager_SessionGate::install(nullptr);
        TradeManager_MemoryData::dispose();
        ModuleRegistry::reset();
        test::QorvTest::TearDown();
    }
    static TradeVO request(const char* market, const char* mode, quint64 side = 0)
    {
        return test::tradeRequest(market, mode, side);
    }
    // Every call any fake received, as "<class> <operation>".
    QStringList allCalls() const
    {
        QStringList out;
        for (auto it = fakes.begin(); it != fakes.end(); ++it)
            for (const auto& call : it.value()->calls()) out << it.key() + QLatin1Char(' ') + call.operation;
        return out;
    }
    ViewController* keep(ViewController* screen)
    {
        if (screen) screens.append(screen);
        return screen;
    }

    std::shared_ptr<test::ScriptedSessionGate> gate;
    std::shared_ptr<TradeManagerCommunicate> facade;
    QMap<QString, std::shared_ptr<test::FakeModuleEntry>> fakes;
    TradeManager_CurrentTraderInfoVO current;
    QList<ViewController*> screens;
};

struct TradeRow {
    const char* name;
    const char* market;   // 3086 is M6, 3087 M3, 9999 is not in the list (M3)
    const char* mode;
    quint64 side;
    const char* entryClass;   // nullptr: nothing is called
    const char* operation;
    qint64 key;
};

TEST_F(DispatchTest, TradePathReachesTheEntryOfModeAndGeneration)
{
    const TradeRow rows[] = {
        {"M6 issue buy", "3086", "1", 0, "IssueM6_Trade", "gotoTradeViewByAssignTradeVO", 0},
        {"M6 issue sell", "3086", "8", 1, "IssueM6_Trade", "gotoTradeViewByAssignTradeVO", 1},
        {"M6 quote", "3086", "3", 1, "QuoteM6Trade", "gotoTradeViewByTradeVO", 0},
        {"M6 sale", "3086", "10", 1, "SaleM6_Trade", "gotoTradeViewByAssignTradeVO", 0},
        {"M6 react", "3086", "11", 0, "ReactM6Trade", "gotoTradeViewByTradeVO", 0},
        {"M6 time-bargain", "3086", "4", 0, "TimebargainM6_TradeInterface", "gotoTradeViewByTraderVO", 0},
        {"M6 direct-sell", "3086", "12", 0, "DirectSellM6_TradeInterface", "gotoTradeViewByTraderVO", 0},
        {"M6 bank: not served", "3086", "6", 0, nullptr, nullptr, 0},
        {"M6 turn-date: not served", "3086", "9", 0, nullptr, nullptr, 0},
        {"M3 issue sell", "3087", "1", 1, "IssueTrade", "gotoTradeViewByAssignTradeVO", 1},
        {"M3 quote", "3087", "3", 0, "QuoteTrade", "gotoTradeViewByTradeVO", 0},
        {"M3 time-bargain", "3087", "4", 0, "Timebargain_TradeInterface", "gotoTradeViewByTraderVO", 0},
        {"M3 turn-date", "3087", "9", 0, "YR_TurnDate_TradeInterface", "gotoTradeViewByTraderVO", 0},
        {"M3 sale", "3087", "10", 0, "SaleM3_Trade", "gotoTradeViewByAssignTradeVO", 0},
        {"M3 direct-sell", "3087", "12", 0, "DirectSellM3_TradeInterface", "gotoTradeViewByTraderVO", 0},
        {"M3 react: not served", "3087", "11", 0, nullptr, nullptr, 0},
        {"missing market counts as M3", "9999", "9", 0, "YR_TurnDate_TradeInterface", "gotoTradeViewByTraderVO", 0},
    };
    for (const TradeRow& row : rows) {
        for (auto& fake : fakes) fake = test::FakeModuleEntry::registered(fake->entryClassName());
        TradeVO trade = request(row.market, row.mode, row.side);
        ViewController* screen = keep(TradeManager_M3M6Chooser().getTradeVC(trade));
        if (!row.entryClass) {
            EXPECT_EQ(screen, nullptr) << row.name;
            EXPECT_TRUE(allCalls().filter(QStringLiteral(" goto")).isEmpty()) << row.name;
            continue;
        }
        ASSERT_NE(screen, nullptr) << row.name;
        const auto calls = fakes[QString::fromLatin1(row.entryClass)]->calls();
        const auto opened = std::find_if(calls.begin(), calls.end(), [](const test::EntryCall& c) { return c.operation.startsWith(QStringLiteral("goto")); });
        ASSERT_NE(opened, calls.end()) << row.name;
        EXPECT_EQ(opened->operation, QString::fromLatin1(row.operation)) << row.name;
        if (row.operation != std::string("gotoTradeViewByTraderVO")) {
            EXPECT_EQ(opened->key, row.key) << row.name;
        }
        const QString url = QStringLiteral("http://127.0.0.1:1/") + QString::fromLatin1(row.mode);
        EXPECT_EQ(opened->url, url) << row.name;
        EXPECT_EQ(opened->facade, facade.get()) << row.name;
        auto* order = dynamic_cast<OneOrderVO*>(opened->record.get());
        ASSERT_NE(order, nullptr) << row.name;
        EXPECT_EQ(order->traderID, QStringLiteral("T0001")) << row.name;
        EXPECT_EQ(order->sessionID, QStringLiteral("5501")) << row.name;
        EXPECT_EQ(order->marketID, QStringLiteral("3086")) << row.name;
        EXPECT_EQ(order->commodityID, QStringLiteral("C100")) << row.name;
        EXPECT_EQ(order->buyOrSell, row.side) << row.name;
        EXPECT_EQ(order->tradeURL, url) << row.name;
        const bool m6 = QLatin1String(row.market) == QLatin1String("3086");
        EXPECT_EQ(order->traderName, m6 ? QStringLiteral("张三") : QString()) << row.name;
        EXPECT_EQ(order->modelID, m6 ? QString() : QString::fromLatin1(row.mode)) << row.name;
        const QString name = QLatin1String(row.market) == QLatin1String("9999") ? QString()
                             : m6                                                ? QStringLiteral("甲市场")
                                                                                 : QStringLiteral("乙市场");
        EXPECT_EQ(order->marketName, name) << row.name;
    }
}

TEST_F(DispatchTest, PreparationAndCheckUseTheCurrentTraderAndTheRequestMode)
{
    TradeVO trade = request("3087", "4");
    keep(TradeManager_M3M6Chooser().getTradeVC(trade));
    EXPECT_EQ(gate->questions(), (QStringList{QStringLiteral("prepare 3086 4 M01 T0001"),
                                              QStringLiteral("check http://127.0.0.1:1/4 M01 3086 T0001 4")}));
}

TEST_F(DispatchTest, EntranceThroughModeEightChangesTheCallersRequest)
{
    const struct {
        const char* entrance;
        const char* asked;
        const char* reached;
    } cases[] = {{"8", "1", "8"}, {"1", "8", "8"}, {"1", "1", "1"}, {"8", "3", "3"}};
    for (const auto& c : cases) {
        TradeManager_MemoryData::getInstance()->updateCurrentTraderInfo(
            [&](TradeManager_CurrentTraderInfoVO& t) { t.entranceTradeModelID = QString::fromLatin1(c.entrance); });
        TradeVO trade = request("3086", c.asked);
        keep(TradeManager_M3M6Chooser().getTradeVC(trade));
        EXPECT_EQ(trade.tradeModeID, QString::fromLatin1(c.reached)) << c.entrance << c.asked;
    }
}

TEST_F(DispatchTest, NoAddressOrFailedCheckOpensNothing)
{
    gate->setURL(QStringLiteral("4"), QString());
    TradeVO trade = request("3087", "4");
    EXPECT_EQ(keep(TradeManager_M3M6Chooser().getTradeVC(trade)), nullptr);
    gate->setURL(QStringLiteral("4"), QStringLiteral("http://127.0.0.1:1/4"));
    gate->setCode(QStringLiteral("4"), -201);
    EXPECT_EQ(keep(TradeManager_M3M6Chooser().getTradeVC(trade)), nullptr);
    EXPECT_TRUE(allCalls().filter(QStringLiteral(" goto")).isEmpty());
}

TEST_F(DispatchTest, FailedM6TradeIsKeptInTheTradeSlot)
{
    auto m = TradeManager_MemoryData::getInstance();
    m->setIssueCommodityVO(request("3086", "10"));
    gate->setCode(QStringLiteral("3"), -1);
    TradeVO trade = request("3086", "3");
    EXPECT_EQ(keep(TradeManager_M3M6Chooser().getTradeVC(trade)), nullptr);
    ASSERT_TRUE(m->tradeCommodityVO());
    EXPECT_EQ(m->tradeCommodityVO()->tradeModeID, QStringLiteral("3"));
    EXPECT_EQ(m->tradeCommodityVO()->commodityID, QStringLiteral("C100"));
    EXPECT_FALSE(m->issueCommodityVO());

    // The M3 path keeps nothing.
    m->setTradeCommodityVO(std::nullopt);
    m->setIssueCommodityVO(request("3087", "10"));
    TradeVO m3 = request("3087", "3");
    EXPECT_EQ(keep(TradeManager_M3M6Chooser().getTradeVC(m3)), nullptr);
    EXPECT_FALSE(m->tradeCommodityVO());
    EXPECT_TRUE(m->issueCommodityVO());
}

TEST_F(DispatchTest, SaleRightsAreReusedWhenCompleteElseAskedAndNotStored)
{
    auto asked = std::make_shared<TraderVO>();
    asked->isHaveBuy = true;
    asked->tradeMarketID = QStringLiteral("TM2");
    asked->batchGet = QStringLiteral("1");
    asked->quotation = QStringLiteral("Q");
    asked->supportStoreBill = QStringLiteral("S");
    asked->tradeHaveH5 = QStringLiteral("H");
    fakes[QStringLiteral("SaleM6_Trade")]->setSaleRights(asked);

    auto partial = std::make_shared<TraderVO>();
    partial->tradeMarketID = QStringLiteral("TM1");   // no batchGet: asked again
    TradeManager_MemoryData::getInstance()->updateCurrentTraderInfo(
        [&](TradeManager_CurrentTraderInfoVO& t) { t.saleMainTrader = partial; });
    TradeVO trade = request("3087", "10");
    ASSERT_TRUE(keep(TradeManager_M3M6Chooser().getTradeVC(trade)));
    auto calls = fakes[QStringLiteral("SaleM6_Trade")]->calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].operation, QStringLiteral("getBillManagementWebURL"));
    EXPECT_EQ(calls[0].url, QStringLiteral("http://127.0.0.1:1/10"));
    auto opened = fakes[QStringLiteral("SaleM3_Trade")]->calls().last();
    auto* order = dynamic_cast<OneOrderVO*>(opened.record.get());
    ASSERT_NE(order, nullptr);
    EXPECT_TRUE(order->isHaveBuy);
    EXPECT_EQ(order->tradeMarketID, QStringLiteral("TM2"));
    EXPECT_EQ(order->batchGet, QStringLiteral("1"));
    EXPECT_EQ(order->tradeHaveH5, QStringLiteral("H"));
    EXPECT_EQ(order->tradeURL, QStringLiteral("http://127.0.0.1:1/10"));
    EXPECT_EQ(TradeManager_MemoryData::getInstance()->currentTraderInfo()->saleMainTrader->tradeMarketID,
              QStringLiteral("TM1"));

    // A complete cached record is used as it is.
    auto complete = std::make_shared<TraderVO>();
    complete->tradeMarketID = QStringLiteral("TM3");
    complete->batchGet = QStringLiteral("2");
    TradeManager_MemoryData::getInstance()->updateCurrentTraderInfo(
        [&](TradeManager_CurrentTraderInfoVO& t) { t.saleMainTrader = complete; });
    TradeVO again = request("3087", "10");
    ASSERT_TRUE(keep(TradeManager_M3M6Chooser().getTradeVC(again)));
    EXPECT_EQ(fakes[QStringLiteral("SaleM6_Trade")]->calls().size(), 1);
    order = dynamic_cast<OneOrderVO*>(fakes[QStringLiteral("SaleM3_Trade")]->calls().last().record.get());
    EXPECT_EQ(order->tradeMarketID, QStringLiteral("TM3"));
    EXPECT_FALSE(order->isHaveBuy);
}

TEST_F(DispatchTest, SubscriptionPathReachesIssueAndSaleEntries)
{
    gate->setURL(QStringLiteral("10"), QStringLiteral("http://h:1/sale-frontend-trade/mobileHttpServlet"));
    const struct {
        const char* market;
        const char* mode;
        const char* entryClass;
        const char* url;
    } rows[] = {
        {"3086", "1", "IssueM6_Trade", "http://127.0.0.1:1/1"},
        {"3086", "10", "SaleM6_Trade", "http://h:1/sale-frontend-subscribe/mobileHttpServlet"},
        {"3087", "8", "IssueTrade", "http://127.0.0.1:1/8"},
        {"3087", "10", "SaleM3_Trade", "http://h:1/sale-frontend-trade/mobileHttpServlet"},
        {"3086", "3", nullptr, nullptr},
    };
    for (const auto& row : rows) {
        TradeVO trade = request(row.market, row.mode);
        ViewController* screen = keep(TradeManager_M3M6Chooser().getSubscribeVC(trade));
        if (!row.entryClass) {
            EXPECT_EQ(screen, nullptr);
            continue;
        }
        ASSERT_NE(screen, nullptr) << row.mode;
        const auto call = fakes[QString::fromLatin1(row.entryClass)]->calls().last();
        EXPECT_EQ(call.operation, QStringLiteral("gotoIssueSubscribeViewByOneOrderVO"));
        EXPECT_EQ(call.url, QString::fromLatin1(row.url));
        auto* order = dynamic_cast<OneOrderVO*>(call.record.get());
        ASSERT_NE(order, nullptr);
        // Named after the current trader's market, with no mode.
        EXPECT_EQ(order->marketName, QStringLiteral("甲市场"));
        EXPECT_TRUE(order->modelID.isNull());
        EXPECT_TRUE(order->tradeURL.startsWith(QStringLiteral("http://")));
    }
}

TEST_F(DispatchTest, NoSessionCheckWithinThirtySecondsOfTheLastOne)
{
    // The preparation tools themselves, against a trade server.
    auto clock = std::make_shared<ManualClock>();
    Clock::setCurrent(clock);
    TradeManager_SessionGate::install(nullptr);
    test::FakeHttpServer server;
    server.setDefaultReply(test::reply(test::coded("check_user", 0)));
    auto m = TradeManager_MemoryData::getInstance();
    current.marketID = QStringLiteral("3087");
    current.tradeServerDic.insert(QStringLiteral("4"), server.url(QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet")));
    m->setLogonTrader(current);
    m->setCurrentTraderInfo(current);

    const auto openOrderMode = [&] {
        TradeVO trade = request("3087", "4");
        return keep(runOnWorker([&] { return TradeManager_M3M6Chooser().getTradeVC(trade); })) != nullptr;
    };
    ASSERT_TRUE(openOrderMode());
    EXPECT_EQ(test::requestsOf(server, "check_user").size(), 1);
    clock->advance(29'000);
    ASSERT_TRUE(openOrderMode());
    EXPECT_EQ(test::requestsOf(server, "check_user").size(), 1);
    clock->advance(2'000);
    ASSERT_TRUE(openOrderMode());
    EXPECT_EQ(test::requestsOf(server, "check_user").size(), 2);
    EXPECT_EQ(fakes[QStringLiteral("Timebargain_TradeInterface")]->calls().size(), 3);
}

TEST_F(DispatchTest, SaleSubscriptionAddress)
{
    const struct {
        const char* trade;
        const char* subscribe;
    } cases[] = {
        {"http://h:8080/sale-frontend-trade/mobileHttpServlet", "http://h:8080/sale-frontend-subscribe/mobileHttpServlet"},
        {"http://h/x", "http://h/x/sale-frontend-subscribe/mobileHttpServlet"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TradeManager_M3M6Chooser::saleSubscribeURL(QString::fromLatin1(c.trade)), QString::fromLatin1(c.subscribe));
}

} // namespace
