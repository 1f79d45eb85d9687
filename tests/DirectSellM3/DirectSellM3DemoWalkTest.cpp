// The direct-sell M3 module against the built demo exchange serving an M3 market, walked as
// trade management walks it: a demo trader logs on at the market's direct-sell servlet,
// trade management asks the listing mode, the card opens the main trade frame, and the frame
// lays out by the mode as the market switches it (both sides, buy only, sell only, sell
// only with batches); the session lists the market's commodities (the settled one left
// out, the full-width ID among them) and a board poller merges the market's board.
#include "DirectSellM3/DirectSellM3_Classes.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/NetworkProbe.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "support/DemoExchangeProcess.h"
#include "support/FailExchange.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

namespace qorv::test {

// The demo exchange's control request that sets the market's listing mode.
class DemoListingModeRequestVO : public RequestVO {
    QORV_RECORD(DemoListingModeRequestVO, RequestVO)
    QORV_REQUEST("demo_listing_mode", Listing_ClientconfigQueryResponseVO)
public:
    QString mode, batch;
};
QORV_FIELDS(DemoListingModeRequestVO, QORV_S("PS", mode), QORV_S("BD", batch))

} // namespace qorv::test

using namespace qorv;
using namespace qorv::test;

namespace {

class DirectSellM3DemoWalkTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        ASSERT_TRUE(demo.start(50, {QStringLiteral("--generation"), QStringLiteral("m3")}));
        DirectSellM3_TradeInterface::registerScreens();
        url = QStringLiteral("http://127.0.0.1:%1/directsell-frontend-trade/mobileHttpServlet").arg(demo.tradePort);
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
        DirectSellM3_TradeInterface().logout();
        settle();
        ModuleRegistry::reset();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    std::optional<TraderVO> logon()
    {
        HttpTrade transport(url);
        LogonReqVO request;
        request.userID = QStringLiteral("demo001");
        request.password = QStringLiteral("111111");
        const auto reply = transport.sendSync<LogonRepVO>(&request);
        if (!reply.ok() || !reply->result || reply->result->retCode() <= 0) return std::nullopt;
        TraderVO t;
        t.marketID = QStringLiteral("12");
        t.marketName = QStringLiteral("直销交易");
        t.traderID = QStringLiteral("demo001");
        t.sessionID = QString::number(reply->result->retCode());
        return t;
    }
    bool setMode(const char* mode, const char* batch)
    {
        HttpTrade transport(url);
        DemoListingModeRequestVO request;
        request.mode = QLatin1String(mode);
        request.batch = QLatin1String(batch);
        const auto reply = transport.sendSync<Listing_ClientconfigQueryResponseVO>(&request);
        return reply.ok() && reply->result && reply->result->retCode() == 0;
    }
    static QStringList alerts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->message();
        return out;
    }

    DemoExchangeProcess demo;
    QString url;
    RecordingHost host;
    DirectSellM3_TradeInterface entry;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(DirectSellM3DemoWalkTest, TheCardLaysOutByTheMarketsListingMode)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on";

    const struct {
        const char* mode;
        const char* batch;
        const char* answer;   // trade management's mode
        quint64 key;
        QStringList pages;
        int shown;
    } layouts[] = {
        {"0", "0", "0", 1,
         {"DirectSellM3_BuyOrderVC", "DirectSellM3_SellOrderVC", "DirectSellM3_OrderCancelVC",
          "DirectSellM3_ConditionOrderVC", "DirectSellM3_MainListsVC"},
         1},
        {"1", "0", "1", 0,
         {"DirectSellM3_BuyOrderVC", "DirectSellM3_OrderCancelVC", "DirectSellM3_ConditionOrderVC",
          "DirectSellM3_MainListsVC"},
         0},
        {"2", "0", "2", 4,
         {"DirectSellM3_SellOrderVC", "DirectSellM3_OrderCancelVC", "DirectSellM3_ConditionOrderVC",
          "DirectSellM3_MainListsVC"},
         3},
        {"2", "1", "0", 1,
         {"DirectSellM3_BuyOrderVC", "DirectSellM3_SellOrderVC", "DirectSellM3_OrderCancelVC",
          "DirectSellM3_ConditionOrderVC", "DirectSellM3_MainListsVC"},
         1},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(QStringLiteral("mode %1 batch %2").arg(QLatin1String(l.mode), QLatin1String(l.batch)).toStdString());
        ASSERT_TRUE(setMode(l.mode, l.batch));
        const PendingOrderMode asked = entry.queryPendingOrderModeWithUrl(url);
        ASSERT_TRUE(asked.ok()) << asked.failure.toStdString();
        EXPECT_EQ(asked.mode, QLatin1String(l.answer));

        auto* frame = qobject_cast<TitleTabFrameVC*>(entry.gotoMainViewByTraderVO(*trader, url, l.key, &host));
        ASSERT_NE(frame, nullptr) << alerts().join(u' ').toStdString();
        window->setRootViewController(new NavigationController(frame));
        settle();
        ASSERT_EQ(frame->pageCount(), l.pages.size());
        for (int i = 0; i < l.pages.size(); ++i) EXPECT_EQ(frame->pageIndexOf(l.pages.at(i)), i) << i;
        EXPECT_EQ(frame->currentPage(), l.shown);
        EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
        window->setRootViewController(new ViewController);
        settle();
    }

    // The session's commodities: the market's, the settled one left out, sorted with the
    // full-width ID in its place.
    const auto memory = M3Trade_MemoryData::existingFor(directSellM3Profile());
    ASSERT_TRUE(memory);
    QStringList ids;
    for (const auto& row : *memory->snapshot(M3Trade_MemoryData::kCommodityInfoArray)) ids << row->commodityID;
    EXPECT_EQ(ids, QStringList({"120001", "120002", "120003", "120004", "120005", QString::fromUtf8("１２０００８")}));

    // A board poller on the session merges the market's board.
    DirectSellM3_CommodityHQThread poller(memory);
    poller.start();
    ASSERT_TRUE(pumpUntil([&] { return !DirectSellM3_MemoryData::quotations(*memory)->quotationDic.isEmpty(); }, 15000))
        << alerts().join(u' ').toStdString();
    poller.stopAndWait();
    EXPECT_TRUE(DirectSellM3_MemoryData::quotations(*memory)->quote(QStringLiteral("120001")));
}
