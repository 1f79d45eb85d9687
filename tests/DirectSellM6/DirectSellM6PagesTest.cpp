// The direct-sell M6 pages around the order forms: the order pages' guide by listing mode
// and their holding lines, the withdraw page's order time and refreshes, and the
// inventory page's first-visit guide and its refresh on deliveries.
#include "DirectSellM6SessionFixture.h"
#include "DirectSellM6/DirectSellM6_OrderEntry.h"
#include "M6TradeTemplate/M6Trade_NSUserDefaultsTools.h"
#include "TradeKit/TradeSettingsTools.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/TitleTabFrameVC.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/TextField.h"
#include "platform/ui/InputView.h"
#include "support/BoardPollFailureCases.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

using namespace qorv;
using namespace qorv::test;

namespace {

const QString kHold = QStringLiteral("hold_query");

QByteArray holdReply(const QString& rows, const char* stamp)
{
    return protocolReply(kHold, QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>0</TC><UT>%1</UT></RESULT>"
                                               "<RESULTLIST>%2</RESULTLIST>")
                                    .arg(QLatin1String(stamp), rows));
}

QString holdRow(const char* id, const char* side, const char* average, const char* held, const char* frozen, const char* pl)
{
    return QStringLiteral("<REC><COI>%1</COI><BS>%2</BS><HAP>%3</HAP><HQ>%4</HQ><OFQ>%5</OFQ><GQ>0</GQ><HM>20.00</HM>"
                          "<HPL>%6</HPL><NPL>1</NPL></REC>")
        .arg(QLatin1String(id), QLatin1String(side), QLatin1String(average), QLatin1String(held), QLatin1String(frozen),
             QLatin1String(pl));
}

class DirectSellM6PagesTest : public DirectSellM6SessionTest {
protected:
    void SetUp() override
    {
        DirectSellM6SessionTest::SetUp();
        delete frame.data();   // each test shows its own page
        servlet.script(QStringLiteral("commodity_data_query"),
                       {protocolResult(QStringLiteral("commodity_data_query"), 0, {}, QStringLiteral("<TC>0</TC>"))});
        servlet.script(QStringLiteral("commodity_bid_query"),
                       {protocolResult(QStringLiteral("commodity_bid_query"), 0, {}, QStringLiteral("<C>1</C>"))});
    }
    template <typename Page>
    Page* show()
    {
        auto* page = new Page;
        window->setRootViewController(new NavigationController(page));
        settle();
        return page;
    }
    // The order pages' guide was seen, so it does not lie over the page and take its keys,
    // and the trader holds nothing.
    void guideSeenAndNothingHeld()
    {
        M6Trade_NSUserDefaultsTools(directSellM6Profile()).setIsFirstGotoBuyOrSellOrder(true);
        servlet.script(kHold, {holdReply(QString(), "1")});
    }
    // The whole frame as the login opens it, shown in the window.
    TitleTabFrameVC* showFrame()
    {
        guideSeenAndNothingHeld();
        auto* mainFrame = qobject_cast<TitleTabFrameVC*>(enterFrame());
        if (!mainFrame) return nullptr;
        window->setRootViewController(new NavigationController(mainFrame));
        settle();
        return mainFrame;
    }
    QStringList lines(M6Trade_OrderPage* page) const
    {
        QStringList out;
        for (const auto& l : page->positionInfoArray()) out << l.commodityID + QLatin1Char(' ') + l.buySellSign;
        return out;
    }
};

} // namespace

TEST_F(DirectSellM6PagesTest, TheOrderPagesGuidePicturesTheSideThatLists)
{
    servlet.script(kHold, {holdReply(QString(), "1")});
    const struct {
        const char* name;
        const char* mode;
        bool batch;
        const char* picture;
    } cases[] = {
        {"only buyers list", "1", false, "setPriceBuy.png"},
        {"only sellers list", "2", false, "setPriceSell.png"},
        // The mode is read by its integer value: "02" is mode 2 (batches or not), while
        // "2.0" is no mode and names no side that lists.
        {"a mode written with a leading zero", "02", true, "setPriceSell.png"},
        {"a mode that is no integer", "2.0", true, ""},
        {"both sides list: the text alone", "0", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        market(c.mode, c.batch);
        auto* page = show<DirectSellM6_BuyOrderVC>();
        ASSERT_TRUE(page->guideView());
        EXPECT_EQ(page->guidePicture(), QLatin1String(c.picture));
        window->setRootViewController(new ViewController);
        settle();
    }
    // Both steps seen: never again.
    market("2", false);
    auto* page = show<DirectSellM6_SellOrderVC>();
    EXPECT_EQ(page->guidePicture(), QStringLiteral("setPriceSell.png"));
    page->tapGuide();
    EXPECT_TRUE(page->guidePicture().isEmpty()) << "the second step has no picture";
    page->tapGuide();
    EXPECT_FALSE(page->guideView());
    EXPECT_FALSE(show<DirectSellM6_BuyOrderVC>()->guideView());
}

// A trader taps the price field to take the guide away: the first tap only brings the
// second step, the tap that takes the last step away starts editing the field, and the price
// typed next lands there (it went nowhere). Holdings refreshed while the price is typed (a
// quotation of a held commodity asks them again) leave the price editing.
TEST_F(DirectSellM6PagesTest, TheTapThatEndsTheGuideOnTheFieldStartsEditingIt)
{
    servlet.script(kHold, {holdReply(QString(), "1"), holdReply(QString(), "2")});
    market("0", true);
    auto* page = show<DirectSellM6_BuyOrderVC>();
    ASSERT_TRUE(waitFor([&] { return page->maxUpdateTime() == QLatin1String("1"); })) << "the holdings asked on appearing";
    ASSERT_TRUE(page->guideView());
    ASSERT_NE(page->form(), nullptr);
    TextField* price = page->form()->priceTF();
    ASSERT_TRUE(price->isVisible());

    tapOnTop(price, price->rect().center());
    settle();
    ASSERT_TRUE(page->guideView()) << "the second step";
    EXPECT_FALSE(InputViews::isFirstResponder(price)) << "a step's tap is the guide's";

    tapOnTop(price, price->rect().center());
    settle();
    EXPECT_FALSE(page->guideView());
    ASSERT_TRUE(InputViews::isFirstResponder(price));
    ASSERT_EQ(window->focusWidget(), price) << "the keys typed next go to the price";
    const auto type = [&](const char* keys) {
        for (const char* c = keys; *c; ++c) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (*c - '0'), Qt::NoModifier, QString(QLatin1Char(*c)));
            QApplication::sendEvent(window->focusWidget(), &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_0 + (*c - '0'), Qt::NoModifier, QString(QLatin1Char(*c)));
            QApplication::sendEvent(window->focusWidget(), &release);
        }
    };
    type("25");
    page->queryHoldings();
    ASSERT_TRUE(waitFor([&] { return page->maxUpdateTime() == QLatin1String("2"); }));
    settle();
    EXPECT_TRUE(InputViews::isFirstResponder(price)) << "a refresh of the list under the form ends no edit";
    ASSERT_EQ(window->focusWidget(), price);
    type("0");
    EXPECT_EQ(price->text(), QStringLiteral("250"));

    // A tap that ends the guide away from any field starts no editing.
    InputViews::resignFirstResponder(price);
    TradeSettingsTools(directSellM6Profile().module, directSellM6Profile().randomKeyService).setIsFirstGotoBuyOrSellOrder(false);
    page = show<DirectSellM6_BuyOrderVC>();
    ASSERT_TRUE(page->guideView());
    // The empty holdings list, low on the page.
    const QPoint away(page->width() / 2, page->height() - 40);
    tapOnTop(page, away);
    tapOnTop(page, away);
    settle();
    EXPECT_FALSE(page->guideView());
    EXPECT_FALSE(InputViews::isFirstResponder(page->form()->priceTF()));
    EXPECT_FALSE(qobject_cast<QLineEdit*>(window->focusWidget())) << "no field edits";
}

TEST_F(DirectSellM6PagesTest, HoldingLinesCarryTheHoldingsFormatsAndCloseAtQuantityZero)
{
    M6Trade_NSUserDefaultsTools(directSellM6Profile()).setIsFirstGotoBuyOrSellOrder(true);
    // G1 (trade unit 10): buy 100 at 10.5, 30 frozen, P/L 12.5; sell 4 already closed (0).
    // G3 has no trade unit: its ratio has no divisor. Then G1's buy line closes.
    servlet.script(kHold, {holdReply(holdRow("G3", "2", "10", "5", "0", "-3") + holdRow("G1", "2", "9", "0", "0", "0") +
                                         holdRow("G1", "1", "10.5", "100", "30", "12.5"),
                                     "s1"),
                           holdReply(holdRow("G1", "1", "10.5", "0", "0", "0"), "s2")});
    auto* page = show<DirectSellM6_BuyOrderVC>();
    ASSERT_TRUE(waitFor([&] { return page->maxUpdateTime() == QLatin1String("s1"); }));
    ASSERT_EQ(lines(page), QStringList({QStringLiteral("G1 1"), QStringLiteral("G3 2")})) << "a line of 0 is never listed";
    const auto& g1 = page->positionInfoArray().at(0);
    EXPECT_EQ(g1.positionPL, QStringLiteral("12.50"));
    EXPECT_EQ(g1.positionAveragePrice, QStringLiteral("10.50"));
    EXPECT_EQ(g1.positionPLRatio, QStringLiteral("0.12%"));   // 12.5 / (10 x 10.5 x 100) x 100
    EXPECT_EQ(g1.tradeMode, QStringLiteral("0"));
    const auto& g3 = page->positionInfoArray().at(1);
    EXPECT_EQ(g3.positionPLRatio, QStringLiteral("--")) << "no trade unit, no divisor";
    EXPECT_EQ(g3.tradeMode, QStringLiteral("3"));
    EXPECT_TRUE(g3.isDirectFirmBreed) << "direct-firm membership by commodity ID";

    auto* cell = qobject_cast<DirectSellM6_PositionSummaryCell*>(
        page->cellForRowAtIndexPath(page->gridBackgroundView(), IndexPath{2, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->contractTransferLabel()->text(), QStringLiteral("100/70")) << "held over transferable";
    EXPECT_EQ(cell->orderProfit()->text(), QStringLiteral("12.50"));
    EXPECT_EQ(cell->orderProfit()->textColor(), QColor(255, 0, 0));

    page->queryHoldings();
    ASSERT_TRUE(waitFor([&] { return page->maxUpdateTime() == QLatin1String("s2"); }));
    EXPECT_EQ(servlet.element(kHold, QStringLiteral("UT")), QStringLiteral("s1"));
    EXPECT_EQ(lines(page), QStringList({QStringLiteral("G3 2")})) << "a merged line of 0 is closed";
}

// The sell page keeps its holdings as the buy page does: by its stamp, merging the changes;
// news of trades makes the next question a whole one; the form's own refresh asks at once.
TEST_F(DirectSellM6PagesTest, TheSellPageMergesByItsStampAndNewsOfTradesAsksTheWholeList)
{
    M6Trade_NSUserDefaultsTools(directSellM6Profile()).setIsFirstGotoBuyOrSellOrder(true);
    servlet.script(kHold, {holdReply(holdRow("G1", "1", "10.5", "100", "30", "12.5") + holdRow("G3", "2", "10", "5", "0", "-3"),
                                     "s1"),
                           holdReply(holdRow("G1", "1", "10.5", "60", "0", "2"), "s2"),
                           holdReply(holdRow("G3", "2", "10", "5", "0", "-3"), "s3"), holdReply(QString(), "s4")});
    auto* page = show<DirectSellM6_SellOrderVC>();
    ASSERT_TRUE(waitFor([&] { return page->maxUpdateTime() == QLatin1String("s1"); }));
    page->queryHoldings();
    ASSERT_TRUE(waitFor([&] { return page->maxUpdateTime() == QLatin1String("s2"); }));
    EXPECT_EQ(servlet.element(kHold, QStringLiteral("UT")), QStringLiteral("s1")) << "the sell page sends its stamp";
    ASSERT_EQ(lines(page), QStringList({QStringLiteral("G1 1"), QStringLiteral("G3 2")})) << "the changes merge";
    EXPECT_EQ(page->positionInfoArray().at(0).positionQuantity, QStringLiteral("60"));

    NotificationCenter::defaultCenter().post(QStringLiteral("receiveTradeBackM6"));
    EXPECT_TRUE(page->maxUpdateTime().isEmpty()) << "news of trades forgets the stamp";
    ASSERT_TRUE(waitFor([&] { return page->maxUpdateTime() == QLatin1String("s3"); }));
    EXPECT_EQ(servlet.element(kHold, QStringLiteral("UT")), QString()) << "the whole list is asked";
    EXPECT_EQ(lines(page), QStringList({QStringLiteral("G3 2")})) << "and replaces the lines";

    const ModuleProfile& module = directSellM6Profile().module;
    ModuleNotifications::post(module, module.notificationName(QStringLiteral("sell_refresh")));
    settle();
    // Asked within the turn that handled the notice: out, or answered already.
    EXPECT_TRUE(page->isQueryingHoldings() || page->maxUpdateTime() == QLatin1String("s4"))
        << "the form's own refresh asks at once";
    EXPECT_TRUE(waitFor([&] { return page->maxUpdateTime() == QLatin1String("s4"); }));
}

TEST_F(DirectSellM6PagesTest, TheWithdrawPageShowsTheWholeOrderTimeAndRefreshesOnOrdersAndTradeBacks)
{
    const QString query = QStringLiteral("my_order_query");
    servlet.script(query, {protocolReply(query, QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>1</TC><UT>9</UT>"
                                                               "</RESULT><RESULTLIST><REC><ON>7001</ON><OT>2026-12-14 10:31:05</OT>"
                                                               "<COI>G1</COI><BS>1</BS><OC>1</OC><OP>10.5</OP><OQ>10.00</OQ>"
                                                               "<OS>1</OS><BAL>10</BAL></REC></RESULTLIST>"))});
    auto* page = show<DirectSellM6_WithdrawOrderVC>();
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 1; }));
    EXPECT_EQ(page->dataArray().first().text(QStringLiteral("date")), QStringLiteral("2026-12-14 10:31:05"));
    EXPECT_EQ(page->dataArray().first().text(QStringLiteral("quantity")), QStringLiteral("10"));

    for (const char* name : {"DirectSell_broadcast_order", "receiveTradeBackM6"}) {
        SCOPED_TRACE(name);
        const int before = servlet.count(query);
        NotificationCenter::defaultCenter().post(QLatin1String(name));
        EXPECT_TRUE(waitFor([&] { return servlet.count(query) == before + 1; }));
    }
}

TEST_F(DirectSellM6PagesTest, TheInventoryPageGuidesItsFirstVisitOnceAndRefreshesOnDeliveries)
{
    servlet.script(kHold, {holdReply(holdRow("G1", "1", "10", "5", "0", "1"), "s1")});
    auto* page = show<DirectSellM6_InventoryVC>();
    ASSERT_TRUE(page->guideView()) << "the first visit";
    EXPECT_EQ(page->guideView()->parentWidget(), window.get());
    page->tapGuide();
    EXPECT_FALSE(page->guideView()) << "one step";
    EXPECT_TRUE(TradeSettingsTools(directSellM6Profile().module, directSellM6Profile().randomKeyService).isFirstGotoHolding());
    ModuleProfile other = directSellM6Profile().module;
    other.settingPrefix = QStringLiteral("TimebargainM6");
    EXPECT_FALSE(TradeSettingsTools(other, directSellM6Profile().randomKeyService).isFirstGotoHolding())
        << "the flag is the module's own";
    ASSERT_TRUE(waitFor([&] { return page->orderSummaryDataArray().size() == 1; }));

    const int before = servlet.count(kHold);
    NotificationCenter::defaultCenter().post(QStringLiteral("DirectSell_broadcast_delayOrder"));
    EXPECT_TRUE(waitFor([&] { return servlet.count(kHold) == before + 1; }));
    EXPECT_FALSE(show<DirectSellM6_InventoryVC>()->guideView()) << "seen once, never again";
}

TEST_F(DirectSellM6PagesTest, AHoldingHandedToAPageTheFrameMadeAtLoadArrivesOnItsFirstAppearance)
{
    // The frame opens on the buy page and makes the sell page, unseen, with it.
    auto* mainFrame = showFrame();
    ASSERT_TRUE(mainFrame);
    auto* sell = qobject_cast<DirectSellM6_SellOrderVC*>(mainFrame->pageController(1));
    ASSERT_TRUE(sell && sell->orderCell()) << "made at load";

    const QVariantMap handOver{{QStringLiteral("buyOrSellFromHolding"), 1},
                               {QStringLiteral("commodityIDFromHolding"), QStringLiteral("G3")},
                               {QStringLiteral("commodityQuantityFromHolding"), QStringLiteral("70")}};
    M6Trade_NSUserDefaultsTools(directSellM6Profile()).setFromHoilding(handOver);
    ModuleNotifications::post(directSellM6Profile().module, directSellM6Profile().changePageNotification, handOver);
    ASSERT_TRUE(waitFor([&] { return mainFrame->currentPage() == 1; }));
    settle();
    EXPECT_EQ(sell->orderCell()->info()->commodityID, QStringLiteral("G3"));
    EXPECT_EQ(sell->orderCell()->delegateType(), QStringLiteral("2")) << "a transfer";
    EXPECT_EQ(sell->orderCell()->quantityTF()->text(), QStringLiteral("70"));
}


// The frame makes all its pages at once but only the page shown polls: the sell page made
// unseen with the buy page has no board poller until it shows, and then the buy page's goes.
TEST_F(DirectSellM6PagesTest, OnlyTheOrderPageShownPollsTheBoard)
{
    auto* mainFrame = showFrame();
    ASSERT_TRUE(mainFrame);
    auto* buy = qobject_cast<DirectSellM6_BuyOrderVC*>(mainFrame->pageController(0));
    auto* sell = qobject_cast<DirectSellM6_SellOrderVC*>(mainFrame->pageController(1));
    ASSERT_TRUE(buy && buy->orderCell() && sell && sell->orderCell()) << "both made at load";
    EXPECT_TRUE(buy->orderCell()->commodityPoller()) << "the page shown polls";
    EXPECT_FALSE(sell->orderCell()->commodityPoller()) << "the page unseen does not";

    mainFrame->goToTargetPageWithIndex(1);
    settle();
    EXPECT_TRUE(sell->orderCell()->commodityPoller()) << "the sell page polls from its first showing";
    EXPECT_FALSE(buy->orderCell()->commodityPoller()) << "the buy page's poller went with it";
}

// 直销交易 → 买入: the frame opens on the buy page and makes the sell page unseen with it.
// Every board poll failing for a minute stands as one alert, and after one press the
// trader leaves; the unseen sell page never polled beside the buy page.
TEST_F(DirectSellM6PagesTest, AMinuteOfFailingBoardPollsIsOneAlertAndThePageCanBeLeft)
{
    auto clock = std::make_shared<StepClock>();
    Clock::setCurrent(clock);
    guideSeenAndNothingHeld();
    QPointer<NavigationController> nav;
    const boardpolls::Board board{directSellM6Profile().module.moduleKey(), QStringLiteral("commodity_bid_query"), true,
                                  [&]() -> ViewController* {
                                      auto* mainFrame = enterFrame();
                                      if (!mainFrame) return nullptr;
                                      nav->pushViewController(mainFrame, false);
                                      settle();
                                      return mainFrame;
                                  }};
    for (const auto& c : boardpolls::kCases) {
        SCOPED_TRACE(c.name);
        nav = new NavigationController(new ViewController);
        window->setRootViewController(nav);
        settle();
        boardpolls::failForAMinuteAndLeave(board, c, servlet, *clock, *window, *nav);
        AlertController::dismissPresentedAlerts();
    }
}
