// The direct-sell M3 module against the built demo exchange serving an M3 market, walked as
// trade management walks it: a demo trader logs on at the market's direct-sell servlet,
// trade management asks the listing mode, the card opens the main trade frame, and the frame
// lays out by the mode as the market switches it (both sides, buy only, sell only, sell
// only with batches); the session lists the market's commodities (the settled one left
// out, the full-width ID among them) and a board poller merges the market's board. Then a
// trader's day of orders: a listing seen among the board's best prices, a pick of another
// member's listing, a condition order placed and cancelled, an open order withdrawn, and
// an order from the quick panel that a commodity's detail embeds.
#include "DirectSellM3/DirectSellM3_Classes.h"
#include "DirectSellM3/DirectSellM3_OrderEntry.h"
#include "ListingKit/Listing_BestPriceView.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "platform/DispatchQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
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

namespace {

UtilTradeOrderAlertViewController* presentedCard(ViewController* root)
{
    return root ? qobject_cast<UtilTradeOrderAlertViewController*>(root->topPresentedViewController()) : nullptr;
}

QString bundleText(const char* key)
{
    return directSellM3Profile().module.bundle().localizedString(QString::fromLatin1(key));
}

} // namespace

TEST_F(DirectSellM3DemoWalkTest, ATradersDayOfListingsPicksConditionsAndWithdrawals)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader);
    ASSERT_TRUE(setMode("0", "1"));
    ASSERT_TRUE(entry.setMemoryDataByTraderVO(*trader, url, &host));
    ViewController* root = window->rootViewController();
    const auto confirmCard = [&] {
        UtilTradeOrderAlertViewController* card = presentedCard(root);
        if (card) card->okbuttonCilck();
        return card != nullptr;
    };
    const auto alertShows = [](const QString& text) {
        return pumpUntil([&] {
            for (auto* a : AlertController::presentedAlerts())
                if (a->message() == text) return true;
            return false;
        }, 15000);
    };

    // A sell listing at the lower limit becomes the board's lowest ask.
    auto sell = std::make_unique<DirectSellM3_SellOrderCell>();
    sell->resize(390, 420);
    ASSERT_EQ(sell->info()->commodityID, QStringLiteral("120001"));
    sell->lowestBtnClicked();
    const QString listed = sell->priceTF()->text();
    ASSERT_FALSE(listed.isEmpty());
    sell->quantityTF()->setText(QStringLiteral("2"));
    sell->submitOrderClicked();
    ASSERT_TRUE(confirmCard()) << alerts().join(u' ').toStdString();
    ASSERT_TRUE(alertShows(bundleText("orderSuccess"))) << alerts().join(u' ').toStdString();
    AlertController::dismissPresentedAlerts();
    auto* prices = qobject_cast<Listing_BestPriceView*>(sell->quoteAreaView());
    ASSERT_TRUE(prices);
    EXPECT_TRUE(pumpUntil([&] {
        const QString shown = prices->shownLine(Listing_BestPriceView::Area::Ask, 0).value;
        return shown != QStringLiteral("--") && shown.toDouble() == listed.toDouble();
    }, 15000)) << "the board's lowest ask: " << prices->shownLine(Listing_BestPriceView::Area::Ask, 0).value.toStdString();

    // The pick button takes another member's listing.
    auto buy = std::make_unique<DirectSellM3_BuyOrderCell>();
    buy->resize(390, 420);
    buy->highestBtnClicked();
    buy->quantityTF()->setText(QStringLiteral("1"));
    buy->buttonPickUpBillClicked();
    ASSERT_TRUE(confirmCard()) << alerts().join(u' ').toStdString();
    ASSERT_TRUE(alertShows(bundleText("pickBillSuccess"))) << alerts().join(u' ').toStdString();
    AlertController::dismissPresentedAlerts();
    sell.reset();
    buy.reset();

    // A condition order that waits for a price far below the market, then cancelled.
    auto* conditions = new DirectSellM3_ConditionOrderVC;
    window->setRootViewController(new NavigationController(conditions));
    root = window->rootViewController();
    settle();
    M3Trade_ConditionOrderCell* form = conditions->conditionOrderCell();
    ASSERT_TRUE(form);
    form->conditionPriceTF()->setText(QStringLiteral("1.00"));
    form->priceTF()->setText(listed);
    form->quantityTF()->setText(QStringLiteral("1"));
    form->submitBtnClicked();
    ASSERT_TRUE(confirmCard()) << alerts().join(u' ').toStdString();
    ASSERT_TRUE(alertShows(bundleText("conditionOrderSuccess"))) << alerts().join(u' ').toStdString();
    ASSERT_TRUE(AlertController::topAlert()->pressAction(bundleText("confirmButtonTitile")));
    ASSERT_TRUE(pumpUntil([&] { return conditions->dataArray().size() == 1; }, 15000));
    conditions->cancelBtnClicked(0);
    ASSERT_TRUE(AlertController::topAlert());
    ASSERT_TRUE(AlertController::topAlert()->pressAction(bundleText("confirmButtonTitile")));
    ASSERT_TRUE(alertShows(bundleText("cancelOrderSuccess"))) << alerts().join(u' ').toStdString();
    ASSERT_TRUE(AlertController::topAlert()->pressAction(bundleText("confirmButtonTitile")));
    EXPECT_TRUE(pumpUntil([&] { return conditions->dataArray().isEmpty(); }, 15000)) << alerts().join(u' ').toStdString();
    AlertController::dismissPresentedAlerts();

    // The resting listing is withdrawn.
    auto* withdraw = new DirectSellM3_OrderCancelVC;
    window->setRootViewController(new NavigationController(withdraw));
    settle();
    ASSERT_TRUE(pumpUntil([&] { return !withdraw->dataArray().isEmpty(); }, 15000));
    const int open = int(withdraw->dataArray().size());
    withdraw->btnClickHandle(0);
    ASSERT_TRUE(AlertController::topAlert());
    ASSERT_TRUE(AlertController::topAlert()->pressAction(bundleText("confirmButtonTitile")));
    ASSERT_TRUE(alertShows(bundleText("cancelOrderSuccess"))) << alerts().join(u' ').toStdString();
    ASSERT_TRUE(AlertController::topAlert()->pressAction(bundleText("confirmButtonTitile")));
    EXPECT_TRUE(pumpUntil([&] { return int(withdraw->dataArray().size()) == open - 1; }, 15000))
        << alerts().join(u' ').toStdString();
    AlertController::dismissPresentedAlerts();

    // The quick panel of a commodity's detail lists a buy at the lower limit.
    auto* detail = new ViewController;
    window->setRootViewController(detail);
    settle();
    OneOrderVO order;
    order.traderID = trader->traderID;
    order.sessionID = trader->sessionID;
    order.marketID = trader->marketID;
    order.marketName = trader->marketName;
    order.commodityID = QStringLiteral("120001");
    order.buyOrSell = 0;
    auto* panel = qobject_cast<DirectSellM3_BuyAndSellInterfaceForQuotationVC*>(entry.getQuickTradeViewByTraderVO(order, url));
    ASSERT_TRUE(panel);
    detail->addChildViewController(panel);
    panel->setParent(detail);
    panel->setGeometry(0, 500, 390, M3Trade_QuickOrderVC::kHeight);
    panel->show();
    ASSERT_TRUE(pumpUntil([&] { return panel->isArranged() && panel->rec() && !panel->lowestBtn()->title().isEmpty(); }, 15000));
    EXPECT_EQ(panel->leftButtonSubmitType(), QStringLiteral("1"));
    EXPECT_TRUE(panel->secondButtonPicks());
    panel->lowestBtnClicked();
    panel->quantityTF()->setText(QStringLiteral("1"));
    panel->submitBtnClicked();
    UtilTradeOrderAlertViewController* card = qobject_cast<UtilTradeOrderAlertViewController*>(panel->presentedViewController());
    ASSERT_TRUE(card) << alerts().join(u' ').toStdString();
    card->okbuttonCilck();
    EXPECT_TRUE(alertShows(bundleText("orderSuccess"))) << alerts().join(u' ').toStdString();
    AlertController::dismissPresentedAlerts();
    DispatchQueue::global().waitForDone();
    settle();
}
