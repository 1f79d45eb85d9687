// The direct-sell M6 board against the built demo exchange, walked as a trader walks it: a
// demo trader logs on at the market's trade servlet, the card's board key opens the board,
// a commodity is marked custom, its sell listings open with the price history folded out,
// another member's listing is picked, and the buy order page then shows the holding; the
// query menu's screens then show the pick, its deal, the holding and the funds, and the
// holding summary hands the holding to the order page that closes it. From the card's
// delivery key the trader delists another firm's declaration, declares with the breed's
// properties, withdraws it and finds it in the declaration query.
#include "DirectSellM6/DirectSellM6_Board.h"
#include "DirectSellM6/DirectSellM6_Classes.h"
#include "DirectSellM6/DirectSellM6_DeliveryClasses.h"
#include "DirectSellM6/DirectSellM6_OrderEntry.h"
#include "DirectSellM6/DirectSellM6_QueryClasses.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/NetworkProbe.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "ListingKit/Board/Listing_BoardScreens.h"
#include "ListingKit/Board/Listing_CustomCommodities.h"
#include "ListingKit/Board/Listing_DetailScreens.h"
#include "ListingKit/Board/Listing_PriceHistoryView.h"
#include "M6TradeTemplate/Delivery/M6Trade_PropertyViews.h"
#include "M6TradeTemplate/M6Trade_CustomAlertVC.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "M6TradeTemplate/M6Trade_NSUserDefaultsTools.h"
#include "support/BoardPollFailureCases.h"
#include "support/DemoExchangeProcess.h"
#include "support/StepClock.h"
#include "support/DemoTrader.h"
#include "support/FailExchange.h"
#include "support/FieldInput.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <atomic>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

const QString kTea = QStringLiteral("120001");

class DirectSellM6DemoWalkTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        ASSERT_TRUE(demo.start(50, demoArguments()));
        DirectSellM6_TradeInterface::registerScreens();
        url = QStringLiteral("http://127.0.0.1:%1/directsell-frontend-trade/mobileHttpServlet").arg(demo.tradePort);
        window = std::make_unique<MainWindow>();
        window->resize(390, 844);
        window->setRootViewController(new ViewController);
        window->show();
        settle();
    }
    // The switches the demo exchange is started with.
    virtual QStringList demoArguments() const { return {}; }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window.reset();
        DirectSellM6_TradeInterface().logout();
        settle();
        ModuleRegistry::reset();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    // Logs the demo trader on at the trade servlet, as trade management does before a card
    // opens a module.
    std::optional<TraderVO> logon()
    {
        const QString session = demoTraderSession(url);
        if (session.isEmpty()) return std::nullopt;
        TraderVO t;
        t.marketID = QStringLiteral("12");
        t.marketName = QStringLiteral("直销交易");
        t.traderID = QStringLiteral("demo001");
        t.sessionID = session;
        return t;
    }
    static QStringList alerts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->message();
        return out;
    }
    static int rowOf(const Listing_BoardListVC* list, const QString& commodityID)
    {
        for (int i = 0; i < list->rows().size(); ++i)
            if (list->rows().at(i)->commodityID == commodityID) return i;
        return -1;
    }
    // The board opened for the trader in a navigation of the window, and the commodity's
    // sell listings opened from it, shown with at least one listing; null when a step fails.
    Listing_ListingsVC* openSellListings(const TraderVO& trader, const QString& commodityID)
    {
        auto* board = qobject_cast<DirectSellM6_AllOrCustomCommodityFrameVC*>(runOnWorker([&] { return entry.gotoPickBillViewByTraderVO(trader, url, 5, &host); }));
        EXPECT_NE(board, nullptr);
        if (!board) return nullptr;
        boardNav = new NavigationController(board);
        window->setRootViewController(boardNav);
        settle();
        Listing_BoardListVC* all = board->listPage(0);
        EXPECT_NE(all, nullptr);
        if (!all) return nullptr;
        if (!pumpUntil([&] { return rowOf(all, commodityID) >= 0; }, 15000)) {
            ADD_FAILURE() << "no row of " << commodityID.toStdString() << ": " << alerts().join(u' ').toStdString();
            return nullptr;
        }
        all->pickSellOrderButtonClick(rowOf(all, commodityID));
        if (!pumpUntil([&] { return qobject_cast<Listing_DetailFrameVC*>(boardNav->topViewController()) != nullptr; })) {
            ADD_FAILURE() << "the listings do not open";
            return nullptr;
        }
        Listing_ListingsVC* page = qobject_cast<Listing_DetailFrameVC*>(boardNav->topViewController())->listingsPage(0);
        EXPECT_NE(page, nullptr);
        if (page && !pumpUntil([&] { return !page->listingPage().listings.isEmpty(); }, 10000)) {
            ADD_FAILURE() << "no listing shows: " << alerts().join(u' ').toStdString();
            return nullptr;
        }
        return page;
    }

    DemoExchangeProcess demo;
    QString url;
    RecordingHost host;
    DirectSellM6_TradeInterface entry;
    std::unique_ptr<MainWindow> window;
    NavigationController* boardNav = nullptr;
};

// The demo exchange writing the holdings' quantities with two decimals.
class DirectSellM6DecimalQuantitiesWalkTest : public DirectSellM6DemoWalkTest {
protected:
    QStringList demoArguments() const override { return {QStringLiteral("--decimal-quantities")}; }
};

// The demo exchange writing its figures grouped in thousands.
class DirectSellM6GroupedFiguresWalkTest : public DirectSellM6DemoWalkTest {
protected:
    QStringList demoArguments() const override { return {QStringLiteral("--grouped-figures")}; }
};

// The demo exchange answering the board with far more listings than the client takes.
class DirectSellM6OversizedBoardWalkTest : public DirectSellM6DemoWalkTest {
protected:
    QStringList demoArguments() const override { return {QStringLiteral("--oversized-listing"), QStringLiteral("20000")}; }
};

// The real exchange, counting the requests of one protocol on their way out.
class CountingExchange : public HttpExchange {
public:
    explicit CountingExchange(const QString& protocol) : marker_(QStringLiteral("name='%1'").arg(protocol).toLatin1()) {}
    int count() const { return count_.load(); }

protected:
    HttpResponse exchange(const HttpRequest& request) override
    {
        if (request.body.contains(marker_)) ++count_;
        return inner_.perform(request);
    }

private:
    const QByteArray marker_;
    CurlExchange inner_;
    std::atomic<int> count_{0};
};

const QString kCotton = QStringLiteral("120005");

} // namespace

// 直销交易 → 买入 at a centre whose board answer is more than the client takes: for a minute
// every board poll is refused, one alert stands, and after one press the back arrow leaves.
TEST_F(DirectSellM6OversizedBoardWalkTest, AMinuteOnTheBuyPageIsOneAlertAndThenBack)
{
    const auto trader = logon();
    ASSERT_TRUE(trader);
    auto clock = std::make_shared<StepClock>();
    Clock::setCurrent(clock);
    M6Trade_NSUserDefaultsTools(directSellM6Profile()).setIsFirstGotoBuyOrSellOrder(true);
    auto* nav = new NavigationController(new ViewController);
    window->setRootViewController(nav);
    settle();
    const boardpolls::Board board{directSellM6Profile().module.moduleKey(), QStringLiteral("commodity_bid_query"), true,
                                  [&]() -> ViewController* {
                                      ViewController* frame =
                                          runOnWorker([&] { return entry.gotoMainViewByTraderVO(*trader, url, 0, &host); });
                                      if (!frame) return nullptr;
                                      nav->pushViewController(frame, false);
                                      settle();
                                      return frame;
                                  }};
    const auto counting = std::make_shared<CountingExchange>(board.protocol);
    ScopedExchange counted(counting);
    boardpolls::oneAlertStandsAndThePageIsLeft(board, boardpolls::Leave::BackArrow,
                                               HttpTrade::errorTextForCode(HttpTrade::ErrorReplyTooLarge),
                                               [&] { return counting->count(); }, *clock, *window, *nav);
}

// A centre that writes a listing price "15,205": the pick's sheet and confirmation show
// the price as a number with two decimals, and that is what goes out, so the centre takes
// the pick at the listing's price (a grouped text would be no price to it).
TEST_F(DirectSellM6GroupedFiguresWalkTest, APickOfAGroupedListingPriceGoesOutAsTheNumberItShows)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on";
    Listing_ListingsVC* page = openSellListings(*trader, kCotton);
    ASSERT_NE(page, nullptr);
    const Listing_Listing listing = page->listingPage().listings.first();
    ASSERT_TRUE(listing.orderPrice.contains(u',')) << "the switch writes " << listing.orderPrice.toStdString();
    // Cotton trades in whole yuan: "15,205" is 15205.00.
    const QString shown = QString(listing.orderPrice).remove(u',') + QStringLiteral(".00");

    page->pickOrderButtonClick(0);
    settle();
    Listing_PickSheetView* sheet = page->pickSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->label(QStringLiteral("pendingOrderPriceLabel"))->text(), shown);
    sheet->buttonAllPickOrderClick();
    sheet->buttonSubmitClick();
    ASSERT_NE(page->affirmSheet(), nullptr) << alerts().join(u' ').toStdString();
    auto* affirm = page->affirmSheet()->findChild<Listing_PickAffirmView*>();
    ASSERT_NE(affirm, nullptr);
    EXPECT_EQ(affirm->priceLabel()->text(), shown);
    page->affirmSheet()->buttonConfirmClick();
    ASSERT_TRUE(pumpUntil([&] { return !alerts().isEmpty(); }, 10000));
    const QString success = directSellM6BoardProfile().module.bundle().localizedString(QStringLiteral("pickOrderSuccess"));
    EXPECT_EQ(alerts(), QStringList{success});
    AlertController::topAlert()->pressAction(0);
    // The listing is gone from the first place: the centre took the pick at its price.
    EXPECT_TRUE(pumpUntil([&] { return page->listingPage().listings.isEmpty() ||
                                       page->listingPage().listings.first().orderNum != listing.orderNum; }, 10000));
}

// A centre that writes quantities "5.00": the holding a pick made is handed from 存货 by
// 卖出转让 to the sell page with its free quantity as the whole number, not refused as a
// quantity that does not read.
TEST_F(DirectSellM6DecimalQuantitiesWalkTest, TheInventoryHandsAHoldingWrittenWithDecimalsOver)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on";
    Listing_ListingsVC* page = openSellListings(*trader, kTea);
    ASSERT_NE(page, nullptr);
    page->pickOrderButtonClick(0);
    settle();
    ASSERT_NE(page->pickSheet(), nullptr);
    page->pickSheet()->buttonAllPickOrderClick();
    page->pickSheet()->buttonSubmitClick();
    ASSERT_NE(page->affirmSheet(), nullptr) << alerts().join(u' ').toStdString();
    page->affirmSheet()->buttonConfirmClick();
    ASSERT_TRUE(pumpUntil([&] { return !alerts().isEmpty(); }, 10000));
    AlertController::topAlert()->pressAction(0);
    boardNav->popToRootViewController(false);
    settle();

    auto* main = qobject_cast<TitleTabFrameVC*>(runOnWorker([&] { return entry.gotoMainViewByTraderVO(*trader, url, 0, &host); }));
    ASSERT_NE(main, nullptr);
    boardNav->pushViewController(main, false);
    settle();
    // 存货: the frame's own inventory page.
    int inventoryPage = -1;
    for (int i = 0; i < main->pageCount() && inventoryPage < 0; ++i) {
        main->goToTargetPageWithIndex(i);
        settle();
        if (qobject_cast<DirectSellM6_InventoryVC*>(main->pageController(i))) inventoryPage = i;
    }
    ASSERT_GE(inventoryPage, 0);
    auto* inventory = qobject_cast<DirectSellM6_InventoryVC*>(main->pageController(inventoryPage));
    int held = -1;
    ASSERT_TRUE(pumpUntil([&] {
        const auto& lines = inventory->orderSummaryDataArray();
        for (int i = 0; i < lines.size(); ++i)
            if (lines.at(i).commodityID == kTea && lines.at(i).buySellSign == QLatin1String("1")) held = i;
        return held >= 0;
    }, 15000)) << alerts().join(u' ').toStdString();
    const auto& line = inventory->orderSummaryDataArray().at(held);
    ASSERT_TRUE(line.positionQuantity.endsWith(QLatin1String(".00"))) << "the switch writes " << line.positionQuantity.toStdString();
    const QString free = QString::number(qRound64(line.positionQuantity.toDouble() - line.frozenQuantity.toDouble()));
    inventory->buttonTransferClicked(held);
    ASSERT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
    ASSERT_TRUE(pumpUntil([&] { return boardNav->topViewController() == main && main->currentPage() == 1; }, 10000));
    auto* sell = qobject_cast<DirectSellM6_SellOrderVC*>(main->pageController(1));
    ASSERT_NE(sell, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return sell->orderCell() && sell->orderCell()->info() &&
                                       sell->orderCell()->info()->commodityID == kTea; }, 10000));
    EXPECT_EQ(sell->orderCell()->quantityTF()->text(), free);
}

TEST_F(DirectSellM6DemoWalkTest, BoardMarkListingsChartPickAndTheHolding)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on";

    // The card's board key: the board frame on all commodities.
    auto* board = qobject_cast<DirectSellM6_AllOrCustomCommodityFrameVC*>(runOnWorker([&] { return entry.gotoPickBillViewByTraderVO(*trader, url, 5, &host); }));
    ASSERT_NE(board, nullptr);
    auto* nav = new NavigationController(board);
    window->setRootViewController(nav);
    settle();
    Listing_BoardListVC* all = board->listPage(0);
    ASSERT_NE(all, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return rowOf(all, kTea) >= 0; }, 15000)) << alerts().join(u' ').toStdString();
    EXPECT_NE(all->poller(), nullptr);

    // Marked custom: stored at once and on the custom page.
    const int tea = rowOf(all, kTea);
    all->addToCustomCommodityButtonClick(tea);
    EXPECT_TRUE(Listing_CustomCommodities::read(directSellM6BoardProfile()).contains(kTea));
    AlertController::dismissPresentedAlerts();
    board->goToTargetPageWithIndex(1);
    settle();
    Listing_BoardListVC* custom = board->listPage(1);
    ASSERT_NE(custom, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return rowOf(custom, kTea) >= 0; }, 10000));
    board->goToTargetPageWithIndex(0);
    settle();

    // Its sell listings: other members' listings, 20 to a page, and the year's chart.
    all->pickSellOrderButtonClick(rowOf(all, kTea));
    ASSERT_TRUE(pumpUntil([&] { return qobject_cast<Listing_DetailFrameVC*>(nav->topViewController()) != nullptr; }));
    auto* detail = qobject_cast<Listing_DetailFrameVC*>(nav->topViewController());
    Listing_ListingsVC* page = detail->listingsPage(0);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return page->listingPage().listings.size() == 20; }, 10000)) << alerts().join(u' ').toStdString();
    EXPECT_EQ(detail->titleUserLabel()->text(), kTea);
    const Listing_Listing listing = page->listingPage().listings.first();
    EXPECT_EQ(listing.commodityID, kTea);
    ASSERT_TRUE(pumpUntil([&] { return page->quotationView()->isHaveData(); }, 10000));
    page->showQuotationButtonClick();
    EXPECT_TRUE(page->isQuotationShown());
    EXPECT_EQ(page->quotationView()->shownPeriod().records.isEmpty(), false);

    // The pick: all that remains of the first listing, bought under contract.
    page->pickOrderButtonClick(0);
    settle();
    Listing_PickSheetView* sheet = page->pickSheet();
    ASSERT_NE(sheet, nullptr);
    sheet->buttonAllPickOrderClick();
    EXPECT_EQ(sheet->pickOrderCountTF()->text(), listing.surplusOrderCount);
    sheet->buttonSubmitClick();
    ASSERT_NE(page->affirmSheet(), nullptr) << alerts().join(u' ').toStdString();
    page->affirmSheet()->buttonConfirmClick();
    ASSERT_TRUE(pumpUntil([&] { return !alerts().isEmpty(); }, 10000));
    const QString success = directSellM6BoardProfile().module.bundle().localizedString(QStringLiteral("pickOrderSuccess"));
    ASSERT_EQ(alerts(), QStringList{success});
    AlertController::topAlert()->pressAction(0);
    // The listing shrank by the pick: gone from the first place.
    ASSERT_TRUE(pumpUntil([&] { return !page->listingPage().listings.isEmpty() &&
                                       page->listingPage().listings.first().orderNum != listing.orderNum; }, 10000));

    // The buy order page shows the holding the pick made.
    auto* buy = new DirectSellM6_BuyOrderVC;
    nav->pushViewController(buy, false);
    settle();
    ASSERT_TRUE(pumpUntil([&] {
        for (const auto& line : buy->positionInfoArray())
            if (line.commodityID == kTea && line.buySellSign == QLatin1String("1")) return true;
        return false;
    }, 15000)) << alerts().join(u' ').toStdString();

    // The query menu's screens follow the exchange: the pick among the picks, and its deal
    // among the pick deals, both for the tea.
    const auto showsTea = [](const QList<CardRow>& rows) {
        for (const CardRow& row : rows)
            if (row.text(QStringLiteral("commodityID")) == kTea) return true;
        return false;
    };
    auto* picks = new DirectSellM6_PickOrderInfoVC;
    nav->pushViewController(picks, false);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return showsTea(picks->cardList().rows()); }, 15000)) << alerts().join(u' ').toStdString();
    auto* pickDeals = new DirectSellM6_PickOrderDealDetailVC;
    nav->pushViewController(pickDeals, false);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return showsTea(pickDeals->cardList().rows()); }, 15000)) << alerts().join(u' ').toStdString();
    // The listings query shows no pick: the pick went only to the picks.
    auto* listings = new DirectSellM6_PendingOrderInfoVC;
    nav->pushViewController(listings, false);
    settle();
    pumpFor(500);
    for (const CardRow& row : listings->cardList().rows())
        EXPECT_NE(row.text(QStringLiteral("orderBillNum")), picks->cardList().rows().first().text(QStringLiteral("orderBillNum")));

    // The holding summary and the holding bills hold the tea; the funds answer.
    auto* summary = new DirectSellM6_InventorySummaryVC;
    nav->pushViewController(summary, false);
    settle();
    ASSERT_TRUE(pumpUntil([&] {
        for (const auto& line : summary->orderSummaryDataArray())
            if (line.commodityID == kTea) return true;
        return false;
    }, 15000)) << alerts().join(u' ').toStdString();
    auto* bills = new DirectSellM6_InventoryDetailVC;
    nav->pushViewController(bills, false);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return !bills->orderDetailDataArray().isEmpty(); }, 15000)) << alerts().join(u' ').toStdString();
    auto* funds = new DirectSellM6_FundInfoVC;
    nav->pushViewController(funds, false);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return !funds->fundInfoContentArray().isEmpty(); }, 15000)) << alerts().join(u' ').toStdString();
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();

    // The hand-over: the order frame under the summary; the summary's transfer key leaves
    // the summary and the frame's sell page takes the tea with all that is not yet offered.
    nav->popToRootViewController(false);
    settle();
    auto* main = qobject_cast<TitleTabFrameVC*>(runOnWorker([&] { return entry.gotoMainViewByTraderVO(*trader, url, 0, &host); }));
    ASSERT_NE(main, nullptr);
    nav->pushViewController(main, false);
    settle();
    auto* handing = new DirectSellM6_InventorySummaryVC;
    nav->pushViewController(handing, false);
    settle();
    int held = -1;
    ASSERT_TRUE(pumpUntil([&] {
        const auto& lines = handing->orderSummaryDataArray();
        for (int i = 0; i < lines.size(); ++i)
            if (lines.at(i).commodityID == kTea && lines.at(i).buySellSign == QLatin1String("1")) held = i;
        return held >= 0;
    }, 15000)) << alerts().join(u' ').toStdString();
    const auto& line = handing->orderSummaryDataArray().at(held);
    const QString free = QString::number(line.positionQuantity.toLongLong() - line.frozenQuantity.toLongLong());
    handing->buttonTransferClicked(held);
    ASSERT_TRUE(alerts().isEmpty()) << "the market lets a buy holding be sold: " << alerts().join(u' ').toStdString();
    ASSERT_TRUE(pumpUntil([&] { return nav->topViewController() == main && main->currentPage() == 1; }, 10000));
    auto* sell = qobject_cast<DirectSellM6_SellOrderVC*>(main->pageController(1));
    ASSERT_NE(sell, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return sell->orderCell() && sell->orderCell()->info() &&
                                       sell->orderCell()->info()->commodityID == kTea; }, 10000));
    EXPECT_EQ(sell->orderCell()->quantityTF()->text(), free);
    EXPECT_EQ(sell->orderCell()->delegateType(), QStringLiteral("2")) << "a transfer";
}

TEST_F(DirectSellM6DemoWalkTest, DeliveryDelistDeclareWithdrawAndQuery)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on";
    auto* frame = qobject_cast<DirectSellM6_SettlementDeclarationFrameVC*>(runOnWorker([&] { return entry.gotoSettlementViewByTraderVO(*trader, url, 10, &host); }));
    ASSERT_NE(frame, nullptr);
    auto* nav = new NavigationController(frame);
    window->setRootViewController(nav);
    settle();
    int announced = 0;
    ModuleNotifications::observe(directSellM6Profile().module, QStringLiteral("DirectSell_broadcast_delayOrder"), nav,
                                 [&](const Notification&) { ++announced; });
    const auto pressOnlyAlert = [&] {
        ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() != nullptr; }, 10000));
        AlertController::topAlert()->pressAction(0);
        settle();
    };

    // Delisting: the other firm's tea on offer, three of its eight taken.
    frame->goToTargetPageWithIndex(0);
    settle();
    auto* offers = qobject_cast<DirectSellM6_SettlementInfoVC*>(frame->pageController(0));
    ASSERT_NE(offers, nullptr);
    int teaOffer = -1;
    ASSERT_TRUE(pumpUntil([&] {
        for (int i = 0; i < offers->settlementInfoDataArray().size(); ++i)
            if (offers->settlementInfoDataArray().at(i).values().contains(kTea)) teaOffer = i;
        return teaOffer >= 0;
    }, 15000)) << alerts().join(u' ').toStdString();
    offers->buttonDelistClick(teaOffer);
    ASSERT_TRUE(pumpUntil([&] { return offers->delistView() != nullptr; }, 10000)) << alerts().join(u' ').toStdString();
    settle();
    EXPECT_EQ(offers->delistView()->commodityIDLabel()->text(), kTea);
    offers->delistView()->delistCountTextField()->setText(QStringLiteral("3"));
    offers->delistView()->confirmBtnClick();
    ASSERT_NE(offers->affirmSheet(), nullptr) << alerts().join(u' ').toStdString();
    offers->affirmSheet()->buttonConfirmClick();
    ASSERT_TRUE(pumpUntil([&] { return announced == 1; }, 10000)) << alerts().join(u' ').toStdString();
    const QString delisted = directSellM6Profile().module.bundle().localizedString(QStringLiteral("delistOrderSuccess"));
    ASSERT_TRUE(pumpUntil([&] { return alerts().contains(delisted); }, 10000)) << alerts().join(u' ').toStdString();
    pressOnlyAlert();
    ASSERT_TRUE(pumpUntil([&] {
        for (const QVariantMap& row : offers->settlementInfoDataArray())
            if (row.values().contains(kTea)) return row.values().contains(QStringLiteral("5"));
        return false;
    }, 10000)) << "five of the eight remain on offer";

    // Declaring: a sell of the tea with its breed's place and weight.
    frame->goToTargetPageWithIndex(1);
    settle();
    auto* form = qobject_cast<DirectSellM6_SettlementDeclarationVC*>(frame->pageController(1));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return form->numberOfRowsInComponent(form->commodityPickerView(), 0) > 0; }, 15000))
        << alerts().join(u' ').toStdString();
    int teaRow = -1;
    for (int i = 0; i < form->numberOfRowsInComponent(form->commodityPickerView(), 0); ++i)
        if (form->titleForRow(form->commodityPickerView(), i, 0).contains(kTea)) teaRow = i;
    ASSERT_GE(teaRow, 0) << "the tea is settleable";
    form->chooseCommodity(teaRow);
    ASSERT_TRUE(pumpUntil([&] { return form->propertiesReady() && form->info() && form->info()->commodityID == kTea; }, 10000));
    ASSERT_EQ(form->commodityPropertyArray().size(), 2) << "the tea's breed asks a place and a weight";
    form->buttonSellClick();
    form->declarationCountTF()->setText(QStringLiteral("4"));
    form->topCountTF()->setText(QStringLiteral("4"));
    // The premium typed as a trader types it: a discount first, then all of it selected and
    // replaced by a paste; the selection over the minus gives way like any other.
    TextField* premium = form->delaySettleRisePremiumTF();
    premium->setFocus();
    fieldinput::typeKeys(premium, QStringLiteral("-5"));
    ASSERT_EQ(premium->text(), QStringLiteral("-5"));
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::sendEvent(premium, &selectAll);
    ASSERT_EQ(premium->selectedText(), QStringLiteral("-5"));
    fieldinput::paste(premium, QStringLiteral("１.5"));
    ASSERT_EQ(premium->text(), QStringLiteral("1.5")) << "the selection over the minus is replaced";
    M6Trade_CommodityPropertyCell* place = form->propertyCell(0);
    ASSERT_NE(place, nullptr);
    place->pickerView()->userSelectRow(2, 0);
    const QString chosenPlace = place->propertyValueTF()->text();
    M6Trade_CommodityPropertyCell* weight = form->propertyCell(1);
    ASSERT_NE(weight, nullptr);
    weight->propertyValueTF()->setText(QStringLiteral("357"));
    form->buttonDeclarationClick();
    ASSERT_NE(form->confirmationSheet(), nullptr) << alerts().join(u' ').toStdString();
    form->confirmationSheet()->buttonConfirmClick();
    ASSERT_TRUE(pumpUntil([&] { return announced == 2; }, 10000)) << alerts().join(u' ').toStdString();
    pressOnlyAlert();

    // Withdrawing: the declaration is the trader's only open one.
    frame->goToTargetPageWithIndex(2);
    settle();
    auto* open = qobject_cast<DirectSellM6_WithDrawDeclarationVC*>(frame->pageController(2));
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return open->settlementOrderArray().size() == 1; }, 15000)) << alerts().join(u' ').toStdString();
    const QVariantMap mine = open->settlementOrderArray().first();
    EXPECT_TRUE(mine.values().contains(kTea));
    const QString number = mine.value(QStringLiteral("orderBillNum")).toString();
    ASSERT_FALSE(number.isEmpty());
    open->buttonWithdrawClick(0);
    ASSERT_NE(AlertController::topAlert(), nullptr);
    ASSERT_TRUE(AlertController::topAlert()->pressAction(directSellM6Profile().module.bundle().localizedString(QStringLiteral("confirmButtonTitile"))));
    ASSERT_TRUE(pumpUntil([&] { return announced == 3; }, 10000)) << alerts().join(u' ').toStdString();
    pressOnlyAlert();
    ASSERT_TRUE(pumpUntil([&] { return open->settlementOrderArray().isEmpty(); }, 10000)) << "nothing left to withdraw";

    // The query finds the declaration, withdrawn, under its number.
    frame->goToTargetPageWithIndex(3);
    settle();
    auto* query = qobject_cast<DirectSellM6_DeclarationQueryVC*>(frame->pageController(3));
    ASSERT_NE(query, nullptr);
    query->query();
    ASSERT_TRUE(pumpUntil([&] {
        for (const QVariantMap& row : query->settlementOrderArray())
            if (row.value(QStringLiteral("orderBillNum")).toString() == number) return true;
        return false;
    }, 15000)) << alerts().join(u' ').toStdString();
    // Its properties, as declared.
    int declared = -1;
    for (int i = 0; i < query->settlementOrderArray().size(); ++i)
        if (query->settlementOrderArray().at(i).value(QStringLiteral("orderBillNum")).toString() == number) declared = i;
    query->buttonShowPropertyClick(declared);
    ASSERT_TRUE(pumpUntil([&] { return query->propertyView() && query->propertyView()->propertyArray().size() == 2; }, 10000))
        << alerts().join(u' ').toStdString();
    QStringList shown;
    for (const auto& p : query->propertyView()->propertyArray()) shown << p->propertyName + u'=' + p->propertyValue;
    EXPECT_EQ(shown, (QStringList{QStringLiteral("产地=") + chosenPlace, QStringLiteral("重量=357")}));
    query->propertyView()->buttonCloseClick();
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(u' ').toStdString();
}
