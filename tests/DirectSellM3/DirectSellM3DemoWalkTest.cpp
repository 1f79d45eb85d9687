// The direct-sell M3 module against the built demo exchange serving an M3 market, walked as
// trade management walks it: a demo trader logs on at the market's direct-sell servlet,
// trade management asks the listing mode, the card opens the main trade frame, and the frame
// lays out by the mode as the market switches it (both sides, buy only, sell only, sell
// only with batches); the session lists the market's commodities (the settled one left
// out, the full-width ID among them) and a board poller merges the market's board. Then a
// trader's day of orders: a listing seen among the board's best prices, a pick of another
// member's listing, a condition order placed and cancelled, an open order withdrawn, and
// an order from the quick panel that a commodity's detail embeds. And the commodity board:
// the card's board keys open it, a custom mark persists under the list both direct-sell
// generations read, the board's prices move, a commodity's listings open with the price
// history, and a pick of another member's listing succeeds and shrinks it.
#include "DirectSellM3WalkFixture.h"
#include "DirectSellM3/DirectSellM3_Board.h"
#include "DirectSellM3/DirectSellM3_Classes.h"
#include "DirectSellM3/DirectSellM3_Delay.h"
#include "DirectSellM3/DirectSellM3_OrderEntry.h"
#include "ListingKit/Listing_BestPriceView.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "platform/Clock.h"
#include "platform/DispatchQueue.h"
#include "SharedUI/Util_DatePicker.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "HttpTrade/Record.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"
#include "ListingKit/Board/Listing_CustomCommodities.h"
#include "ListingKit/Listing_QuoteTable.h"
#include "platform/UserDefaults.h"
#include "platform/ui/ProgressHUD.h"
#include "support/DemoTrader.h"
#include "support/FailExchange.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>
#include "support/WorkerDoor.h"

using namespace qorv;
using namespace qorv::test;

namespace {

class DirectSellM3DemoWalkTest : public DirectSellM3WalkTest {
protected:
    RecordingHost host;
    DirectSellM3_TradeInterface entry;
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
        // A batch flag written "1.0": the module's memory reads a yes/no flag and keeps the
        // buy page; trade management compares its integer with 1, which "1.0" is not.
        {"2", "1.0", "2", 1,
         {"DirectSellM3_BuyOrderVC", "DirectSellM3_SellOrderVC", "DirectSellM3_OrderCancelVC",
          "DirectSellM3_ConditionOrderVC", "DirectSellM3_MainListsVC"},
         1},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(QStringLiteral("mode %1 batch %2").arg(QLatin1String(l.mode), QLatin1String(l.batch)).toStdString());
        ASSERT_TRUE(setMode(l.mode, l.batch));
        const PendingOrderMode asked = runOnWorker([&] { return entry.queryPendingOrderModeWithUrl(url); });
        ASSERT_TRUE(asked.ok()) << asked.failure.toStdString();
        EXPECT_EQ(asked.mode, QLatin1String(l.answer));

        auto* frame = qobject_cast<TitleTabFrameVC*>(runOnWorker([&] { return entry.gotoMainViewByTraderVO(*trader, url, l.key, &host); }));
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
    ASSERT_TRUE(runOnWorker([&] { return entry.setMemoryDataByTraderVO(*trader, url, &host); }));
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
    // The condition holds for a week, picked on the date sheet: the form starts on today,
    // which the centre refuses on a day it does not trade (its trade day is then the next
    // weekday).
    form->dateTapped();
    ASSERT_TRUE(form->datePicker());
    form->datePicker()->datePicker()->setDate(QDateTime(Clock::current()->now().date().addDays(7), QTime(0, 0)));
    form->datePicker()->doneButtonClickedMethod();
    ASSERT_EQ(form->dateTF()->text(), Clock::current()->now().date().addDays(7).toString(QStringLiteral("yyyy-MM-dd")));
    form->submitBtnClicked();
    ASSERT_TRUE(confirmCard()) << alerts().join(u' ').toStdString();
    ASSERT_TRUE(alertShows(bundleText("conditionOrderSuccess"))) << alerts().join(u' ').toStdString();
    ASSERT_TRUE(AlertController::topAlert()->pressAction(bundleText("confirmButtonTitile")));
    ASSERT_TRUE(pumpUntil([&] { return conditions->dataArray().size() == 1; }, 15000));
    conditions->cancelBtnClicked(0);
    ASSERT_TRUE(AlertController::topAlert());
    EXPECT_EQ(AlertController::topAlert()->message(), bundleText("orderCancelConditionSure"));
    ASSERT_TRUE(AlertController::topAlert()->pressAction(bundleText("confirmButtonTitile")));
    ASSERT_TRUE(alertShows(bundleText("cancelConditionOrderSuccess"))) << alerts().join(u' ').toStdString();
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
    ASSERT_TRUE(alertShows(bundleText("trade_is_cancle_sure"))) << alerts().join(u' ').toStdString();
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
    auto* panel = qobject_cast<DirectSellM3_BuyAndSellInterfaceForQuotationVC*>(runOnWorker([&] { return entry.getQuickTradeViewByTraderVO(order, url); }));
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

TEST_F(DirectSellM3DemoWalkTest, TheBoardMarksListingsChartAndAPickThatShrinksTheListing)
{
    const QString session = demoTraderSession(url);
    ASSERT_FALSE(session.isEmpty()) << "the demo trader logs on";
    TraderVO trader;
    trader.marketID = QStringLiteral("12");
    trader.marketName = QStringLiteral("直销交易");
    trader.traderID = QStringLiteral("demo001");
    trader.sessionID = session;
    const QString tea = QStringLiteral("120001");
    const auto rowOf = [](const Listing_BoardListVC* list, const QString& id) {
        for (int i = 0; i < list->rows().size(); ++i)
            if (list->rows().at(i)->commodityID == id) return i;
        return -1;
    };

    // Key 5 opens the custom page first, key 4 the all page.
    {
        std::unique_ptr<ViewController> customFirst(runOnWorker([&] { return entry.gotoPickBillViewByTraderVO(trader, url, 5, &host); }));
        auto* frame = qobject_cast<DirectSellM3_AllOrCustomCommodityFrameVC*>(customFirst.get());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->firstPageIndex(), 1);
    }
    auto* board = qobject_cast<DirectSellM3_AllOrCustomCommodityFrameVC*>(runOnWorker([&] { return entry.gotoPickBillViewByTraderVO(trader, url, 4, &host); }));
    ASSERT_NE(board, nullptr);
    auto* nav = new NavigationController(board);
    window->setRootViewController(nav);
    settle();
    Listing_BoardListVC* all = board->listPage(0);
    ASSERT_NE(all, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return rowOf(all, tea) >= 0; }, 15000)) << alerts().join(u' ').toStdString();

    // The board's prices move as its poller merges the market's changes.
    const auto memory = M3Trade_MemoryData::existingFor(directSellM3Profile());
    ASSERT_TRUE(memory);
    const auto askOf = [&](const QString& id) {
        const auto q = Listing_QuoteTable::snapshot(*memory)->quote(id);
        return q ? q->sellLowestPrice : QString();
    };
    QStringList seen;
    ASSERT_TRUE(pumpUntil([&] {
        for (const QString& id : {tea, QStringLiteral("120003"), QStringLiteral("120005")}) {
            const QString ask = id + QLatin1Char('=') + askOf(id);
            if (!seen.contains(ask)) seen.append(ask);
        }
        return seen.size() > 3;
    }, 15000)) << seen.join(u' ').toStdString();

    // A mark passes as a toast and is stored under the list the M6 generation's board reads.
    all->addToCustomCommodityButtonClick(rowOf(all, tea));
    EXPECT_EQ(AlertController::topAlert(), nullptr);
    EXPECT_NE(ProgressHUD::find(nullptr), nullptr);
    EXPECT_TRUE(UserDefaults::standard().list(QStringLiteral("DirectSellM6_CustomCommodityID")).contains(tea));
    board->goToTargetPageWithIndex(1);
    settle();
    Listing_BoardListVC* custom = board->listPage(1);
    ASSERT_NE(custom, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return rowOf(custom, tea) >= 0; }, 10000));
    board->goToTargetPageWithIndex(0);
    settle();

    // The tea's sell listings: other members', 20 to a page, and the year's chart.
    all->pickSellOrderButtonClick(rowOf(all, tea));
    ASSERT_TRUE(pumpUntil([&] { return qobject_cast<Listing_DetailFrameVC*>(nav->topViewController()) != nullptr; }));
    auto* detail = qobject_cast<DirectSellM3_BuyOrSellCommodityDetailFrameVC*>(nav->topViewController());
    ASSERT_NE(detail, nullptr);
    Listing_ListingsVC* page = detail->listingsPage(0);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return page->listingPage().listings.size() == 20; }, 10000)) << alerts().join(u' ').toStdString();
    const Listing_Listing listing = page->listingPage().listings.first();
    ASSERT_GT(listing.surplusOrderCount.toLongLong(), 1);
    ASSERT_TRUE(pumpUntil([&] { return page->quotationView()->isHaveData(); }, 10000));
    page->showQuotationButtonClick();
    EXPECT_TRUE(page->isQuotationShown());
    EXPECT_FALSE(page->quotationView()->shownPeriod().records.isEmpty());

    // The pick: one of the first listing, bought under contract.
    page->pickOrderButtonClick(0);
    settle();
    Listing_PickSheetView* sheet = page->pickSheet();
    ASSERT_NE(sheet, nullptr);
    sheet->pickOrderCountTF()->setText(QStringLiteral("1"));
    sheet->buttonSubmitClick();
    ASSERT_NE(page->affirmSheet(), nullptr) << alerts().join(u' ').toStdString();
    page->affirmSheet()->buttonConfirmClick();
    ASSERT_TRUE(pumpUntil([&] { return !alerts().isEmpty(); }, 10000));
    ASSERT_EQ(alerts(), QStringList{bundleText("pickOrderSuccess")});
    AlertController::topAlert()->pressAction(0);
    // The listing shrank by the one picked.
    ASSERT_TRUE(pumpUntil([&] {
        const auto& now = page->listingPage().listings;
        return !now.isEmpty() && now.first().orderNum == listing.orderNum &&
               now.first().surplusOrderCount.toLongLong() == listing.surplusOrderCount.toLongLong() - 1;
    }, 10000)) << alerts().join(u' ').toStdString();
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();

    // The mark outlives the session: a board opened afresh lists it on its custom page.
    nav->popToRootViewController(false);
    window->setRootViewController(new ViewController);
    settle();
    entry.logout();
    settle();
    EXPECT_TRUE(Listing_CustomCommodities::read(directSellM3BoardProfile()).contains(tea));
    auto* again = qobject_cast<DirectSellM3_AllOrCustomCommodityFrameVC*>(runOnWorker([&] { return entry.gotoPickBillViewByTraderVO(trader, url, 5, &host); }));
    ASSERT_NE(again, nullptr);
    window->setRootViewController(new NavigationController(again));
    settle();
    ASSERT_NE(again->listPage(1), nullptr);
    EXPECT_TRUE(pumpUntil([&] { return rowOf(again->listPage(1), tea) >= 0; }, 15000)) << alerts().join(u' ').toStdString();
}

// The delivery declarations name each commodity as the trading pages do: the demo market's
// delay quotations and declarations are of commodities the trader's commodity list holds.
TEST_F(DirectSellM3DemoWalkTest, DeliveryRowsNameTheirCommodities)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader);
    ASSERT_TRUE(runOnWorker([&] { return entry.setMemoryDataByTraderVO(*trader, url, &host); }));
    auto* page = new DirectSellM3_DelayVC;
    window->setRootViewController(new NavigationController(page));
    ASSERT_TRUE(pumpUntil([&] { return !page->dataArray().isEmpty(); }, 15000)) << alerts().join(u' ').toStdString();
    for (const M3DelayQuoteRow& row : page->dataArray()) {
        SCOPED_TRACE(row.commodityID.toStdString());
        EXPECT_FALSE(row.commodityName.isEmpty());
        EXPECT_NE(row.commodityName, row.commodityID) << "named by its ID";
    }
}
