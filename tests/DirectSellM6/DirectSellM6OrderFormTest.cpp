// The direct-sell M6 order form on a session started through the module's entry against a
// loopback trade servlet: the buttons and best-price areas the market's listing mode and
// batch support give each side, the best prices the board poller brings, when the
// reference quantity is asked, the holding hand-over, and the "order" each button sends
// with its confirmation and success texts.
#include "DirectSellM6SessionFixture.h"
#include "DirectSellM6/DirectSellM6_Classes.h"
#include "DirectSellM6/DirectSellM6_OrderEntry.h"
#include "DirectSellM6/DirectSellM6_Records.h"
#include "HttpTrade/NetworkProbe.h"
#include "ListingKit/Listing_BestPriceView.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "platform/DispatchQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "support/FailExchange.h"
#include "support/ProtocolServlet.h"
#include "support/RecordingHost.h"
#include "TradeKit/QuantityKeypad.h"
#include "support/UiTestSupport.h"

#include <QPointer>


#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// These protocol names serve both to script replies and to count or read the requests that were
// sent.
const QString kOrder = QStringLiteral("order");
const QString kQuantity = QStringLiteral("query_buyorsell_quantity");

// Adds the order forms and the board reply to the session fixture. The forms run their own board
// pollers, so they are tracked here and destroyed before the session ends.
class DirectSellM6OrderFormTest : public DirectSellM6SessionTest {
protected:
    void SetUp() override
    {
        // The base class starts the session first. The board reply is scripted before any form
        // exists, so a form's poller finds it on its first request.
        DirectSellM6SessionTest::SetUp();
        // The board: G1's best ask 10.05 (3 listings, 120 listed), no bids.
        servlet.script(QStringLiteral("commodity_bid_query"),
                       {protocolReply(QStringLiteral("commodity_bid_query"),
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><C>7</C></RESULT><RESULTLIST>"
                                                     "<REC><COI>G1</COI><CON>绿茶</CON><MQ>1</MQ><SLP>10.05</SLP><SHP>10.80</SHP>"
                                                     "<SLPC>3</SLPC><SQ>120</SQ><BLP>0</BLP><BHP></BHP><BHPC>0</BHPC><BQ>0</BQ>"
                                                     "</REC></RESULTLIST>"))});
    }
    void TearDown() override
    {
        // Forms go before the base class ends the session they work on. A form that a test has
        // already deleted reads as null through its QPointer and is skipped.
        for (auto& f : forms) delete f.data();
        DirectSellM6SessionTest::TearDown();
    }
    M6Trade_OrderCell* makeForm(OrderSide side)
    {
        // The two cells are sibling classes, so one branch is cast to the common base to give the
        // conditional expression a single type.
        M6Trade_OrderCell* form = side == OrderSide::Buy ? static_cast<M6Trade_OrderCell*>(new DirectSellM6_BuyOrderCell)
                                                         : new DirectSellM6_SellOrderCell;
        // The form is never shown, so it gets a fixed size here; the button test compares widths
        // and positions.
        form->resize(390, 300);
        forms.append(form);
        return form;
    }
    // Returns null when the quote area is some other view, so callers assert the result before
    // they use it.
    static Listing_BestPriceView* bestPrices(M6Trade_OrderCell* form)
    {
        return qobject_cast<Listing_BestPriceView*>(form->quoteAreaView());
    }
    // Looks at the topmost screen presented over the window's root and returns null if that is not
    // a confirmation card, or if nothing is presented.
    UtilTradeOrderAlertViewController* confirmation() const
    {
        return qobject_cast<UtilTradeOrderAlertViewController*>(window->rootViewController()->topPresentedViewController());
    }
    QList<QPointer<M6Trade_OrderCell>> forms;
};

} // namespace

TEST_F(DirectSellM6OrderFormTest, ButtonsAndBestPriceAreasFollowListingModeBatchAndSide)
{
    using Area = Listing_BestPriceView::Area;
    // Two rules lie behind the table. The listing button shows when the form's own side may list;
    // the pick button needs batch support and an opposite side that may list. With mode 1 and
    // batch, a buyer therefore only lists and a seller only picks. The ask area is hidden in mode
    // 1 and the bid area in mode 2, whatever the form's side; a missing mode behaves like mode 0.
    const struct {
        const char* name;
        const char* mode;
        bool batch;
        OrderSide side;
        bool submit, pick, ask, bid;
    } cases[] = {
        {"both list, batch, buy", "0", true, OrderSide::Buy, true, true, true, true},
        {"both list, batch, sell", "0", true, OrderSide::Sell, true, true, true, true},
        {"both list, buy", "0", false, OrderSide::Buy, true, false, true, true},
        {"buyers list, buy", "1", false, OrderSide::Buy, true, false, false, true},
        {"buyers list, batch, buy", "1", true, OrderSide::Buy, true, false, false, true},
        {"buyers list, batch, sell picks", "1", true, OrderSide::Sell, false, true, false, true},
        {"sellers list, batch, buy picks", "2", true, OrderSide::Buy, false, true, true, false},
        {"sellers list, sell", "2", false, OrderSide::Sell, true, false, true, false},
        {"sellers list, batch, sell", "2", true, OrderSide::Sell, true, false, true, false},
        {"no configuration", "", false, OrderSide::Buy, true, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The market is set before the form is made, so that the form is built under the mode
        // being tested.
        market(c.mode, c.batch);
        M6Trade_OrderCell* form = makeForm(c.side);
        // isVisibleTo() tells whether the button would be visible if the form were shown.
        // isVisible() would be false throughout, since the form itself is not shown.
        EXPECT_EQ(form->submitBtn()->isVisibleTo(form), c.submit);
        EXPECT_EQ(form->pickUpBillButton()->isVisibleTo(form), c.pick);
        if (c.submit) {
            EXPECT_EQ(form->submitBtn()->title(), text("hangOrder"));
        }
        if (c.submit && c.pick) {
            // One pixel of difference is allowed because an odd width cannot be split evenly.
            EXPECT_LE(std::abs(form->submitBtn()->width() - form->pickUpBillButton()->width()), 1) << "the area shared";
            // QRect::right() is the last pixel inside the rectangle, so buttons that touch still
            // pass and an overlap of one pixel fails.
            EXPECT_LT(form->submitBtn()->geometry().right(), form->pickUpBillButton()->geometry().left());
        }
        Listing_BestPriceView* prices = bestPrices(form);
        ASSERT_TRUE(prices);
        EXPECT_FALSE(form->priceInfoView()->isVisibleTo(form)) << "the best prices replace the depth";
        EXPECT_EQ(prices->isAreaShown(Area::Ask), c.ask);
        EXPECT_EQ(prices->isAreaShown(Area::Bid), c.bid);
        // Each form is deleted before the next case, which stops its poller from running on under
        // another case's market.
        delete form;
    }
}

// A held delete key on the market's quantity keypads takes one character every tenth of a
// second (the keypad's own pace is twice that).
TEST_F(DirectSellM6OrderFormTest, AHeldDeleteKeyRepeatsEveryTenthOfASecond)
{
    // Guards the test itself: if the keypad's own pace were 100 as well, the checks below would
    // pass without the module setting anything.
    ASSERT_NE(KeypadDeleteButton::kRepeatMs, 100);
    market("0", false);
    for (OrderSide side : {OrderSide::Buy, OrderSide::Sell}) {
        SCOPED_TRACE(side == OrderSide::Buy ? "buy form" : "sell form");
        M6Trade_OrderCell* form = makeForm(side);
        ASSERT_TRUE(form->priceNumberView());
        EXPECT_EQ(form->priceNumberView()->deleteButton()->repeatMs(), 100);
    }
    auto* host = new ViewController;
    window->setRootViewController(host);
    OneOrderVO order;
    order.traderID = QStringLiteral("ds01");
    order.sessionID = QStringLiteral("6601");
    order.commodityID = QStringLiteral("G1");
    auto* panel = qobject_cast<DirectSellM6_BuySellInterfaceForQuotationVC*>(
        entry.getQuickTradeViewByTraderVO(order, servlet.url(kTradePath)));
    ASSERT_TRUE(panel);
    // The panel has to join both hierarchies, the controllers and the widgets. In Qt, setParent()
    // leaves a widget hidden, so show() comes after it.
    host->addChildViewController(panel);
    panel->setParent(host);
    panel->show();
    settle();
    ASSERT_TRUE(panel->priceNumberView());
    EXPECT_EQ(panel->priceNumberView()->deleteButton()->repeatMs(), 100) << "the quick panel";
}

TEST_F(DirectSellM6OrderFormTest, BestPricesComeFromTheFormsBoardPollerAndATapOffersAPrice)
{
    using Area = Listing_BestPriceView::Area;
    M6Trade_OrderCell* form = makeForm(OrderSide::Buy);
    // Nothing was handed over to this form, and it opens on G1, the one commodity that the
    // scripted board quotes.
    ASSERT_TRUE(form->info());
    EXPECT_EQ(form->info()->commodityID, QStringLiteral("G1"));
    ASSERT_TRUE(qobject_cast<DirectSellM6_CommodityQuotationThread*>(form->commodityPoller()))
        << "the form runs the module's board poller";
    EXPECT_FALSE(form->quotationThread()) << "the board poller is no quotation thread of the template";
    Listing_BestPriceView* prices = bestPrices(form);
    ASSERT_TRUE(prices);
    // Waits for the first poll to arrive. The other lines come from the same reply, so they are
    // read without a further wait.
    ASSERT_TRUE(waitFor([&] { return prices->shownLine(Area::Ask, 0).value == QLatin1String("10.05"); }));
    EXPECT_EQ(prices->shownLine(Area::Ask, 1).value, QStringLiteral("10.80"));
    EXPECT_EQ(prices->shownLine(Area::Ask, 3).value, QStringLiteral("120"));
    // The reply gives the lowest bid as 0 and the highest as an empty text; both are shown as
    // "--".
    EXPECT_EQ(prices->shownLine(Area::Bid, 0).value, QStringLiteral("--"));
    EXPECT_EQ(prices->shownLine(Area::Bid, 1).value, QStringLiteral("--"));

    // A bid row without a price copies nothing; the best ask is copied and asks the quantity.
    form->priceTF()->setText(QStringLiteral("9.50"));
    const int start = servlet.count(kQuantity);
    prices->rowTapped(Area::Bid, 0);
    EXPECT_EQ(form->priceTF()->text(), QStringLiteral("9.50"));
    // Waiting here also keeps this request from being mistaken for the one that the next tap
    // sends, because the count is taken again afterwards.
    ASSERT_TRUE(waitFor([&] { return servlet.count(kQuantity) > start; })) << "every tap asks the quantity";
    const int before = servlet.count(kQuantity);
    prices->rowTapped(Area::Ask, 0);
    EXPECT_EQ(form->priceTF()->text(), QStringLiteral("10.05"));
    EXPECT_TRUE(waitFor([&] { return servlet.count(kQuantity) > before; }));
    EXPECT_EQ(servlet.element(kQuantity, QStringLiteral("P")), QStringLiteral("10.05"));
}

TEST_F(DirectSellM6OrderFormTest, ReferenceQuantityIsAskedForAnOpenOrderOnlyWithAPrice)
{
    M6Trade_OrderCell* form = makeForm(OrderSide::Sell);
    // Lets the requests caused by building the form go out first, so that the count starts from a
    // quiet state.
    settle();
    const int start = servlet.count(kQuantity);
    form->openClicked();   // clears the price: nothing to ask
    form->searchBSQuanrity();
    // Whether a request was left out can only be judged after pending work has run; without
    // settle() a late one would go unnoticed.
    settle();
    EXPECT_EQ(servlet.count(kQuantity), start);
    form->priceTF()->setText(QStringLiteral("0"));
    form->searchBSQuanrity();
    settle();
    EXPECT_EQ(servlet.count(kQuantity), start) << "a zero price is no price";

    form->priceTF()->setText(QStringLiteral("10.10"));
    form->searchBSQuanrity();
    ASSERT_TRUE(waitFor([&] { return servlet.count(kQuantity) == start + 1; }));
    EXPECT_EQ(servlet.element(kQuantity, QStringLiteral("OC")), QStringLiteral("1"));

    form->closeClicked();   // a transfer asks without a price
    // closeClicked() asks by itself, with no call to searchBSQuanrity(). The exact count of start
    // + 2 also shows that it asks once.
    ASSERT_TRUE(waitFor([&] { return servlet.count(kQuantity) == start + 2; }));
    EXPECT_EQ(servlet.element(kQuantity, QStringLiteral("OC")), QStringLiteral("2"));
    // The price goes out as an empty text and not as 0. The side stays that of the form, "2" for
    // selling, also for a transfer.
    EXPECT_EQ(servlet.element(kQuantity, QStringLiteral("P")), QStringLiteral(""));
    EXPECT_EQ(servlet.element(kQuantity, QStringLiteral("BS")), QStringLiteral("2"));
    ASSERT_TRUE(waitFor([&] { return form->ableLabel()->text() == QLatin1String("40"); }));
}

TEST_F(DirectSellM6OrderFormTest, AHoldingHandedOverArrivesAsATransferWithoutDesignationAndItsQuantity)
{
    // The holding is stored before the form is made, because the form picks it up while it is
    // being built.
    M6Trade_NSUserDefaultsTools(directSellM6Profile())
        .setFromHoilding({{QStringLiteral("commodityIDFromHolding"), QStringLiteral("G3")},
                          {QStringLiteral("commodityQuantityFromHolding"), QStringLiteral("70")},
                          {QStringLiteral("buyOrSellFromHolding"), QStringLiteral("1")}});
    // Counted before the form exists, since the request for the handed-over commodity may be sent
    // during its construction.
    const int before = servlet.count(kQuantity);
    M6Trade_OrderCell* form = makeForm(OrderSide::Sell);
    EXPECT_EQ(form->info()->commodityID, QStringLiteral("G3"));
    // "2" is the transfer kind, the same value that goes out as OC, and "1" is a transfer without
    // a designated time or price.
    EXPECT_EQ(form->delegateType(), QStringLiteral("2"));
    EXPECT_EQ(form->cmType(), QStringLiteral("1"));
    EXPECT_EQ(form->quantityTF()->text(), QStringLiteral("70"));
    EXPECT_TRUE(M6Trade_NSUserDefaultsTools(directSellM6Profile()).isFromHoilding().isEmpty()) << "taken once";
    ASSERT_TRUE(waitFor([&] { return servlet.count(kQuantity) > before; }));
    EXPECT_EQ(servlet.element(kQuantity, QStringLiteral("COI")), QStringLiteral("G3"));
}

TEST_F(DirectSellM6OrderFormTest, EachButtonSendsItsOrderModeAfterItsOwnConfirmation)
{
    // kind is both an input and the expected OC. transfer selects the clicks to make, while cm, st
    // and sp hold what the request must then contain: a designation by time fills ST and leaves SP
    // empty, one by price does the reverse, and an opening order leaves all three empty.
    const struct {
        const char* name;
        OrderSide side;
        bool pick;
        const char* kind;       // OC
        const char* transfer;   // CM: "1" none, "2" by time, "3" by price
        const char* title;
        const char* confirm;
        QColor colour;
        const char* opt;
        const char* cm, *st, *sp;
        const char* success;
    } cases[] = {
        {"listing, buy, open", OrderSide::Buy, false, "1", "", "rbBuyTitle", "rbBuyOKAction", QColor(231, 47, 46), "1", "",
         "", "", "orderSuccess"},
        {"listing, sell, transfer by time", OrderSide::Sell, false, "2", "2", "robSellTitle", "robSellOKAction",
         QColor(70, 145, 241), "1", "2", "1", "", "orderSuccess"},
        {"pick, buy, open", OrderSide::Buy, true, "1", "", "confirmPickBill", "confirmButtonTitile", QColor(255, 128, 0),
         "2", "", "", "", "pickBillSuccess"},
        {"pick, sell, transfer by price", OrderSide::Sell, true, "2", "3", "confirmPickBill", "confirmButtonTitile",
         QColor(255, 128, 0), "2", "3", "", "10.20", "pickBillSuccess"},
    };
    // With both sides listing and batch support, buyer and seller each have both buttons, so the
    // four cases can share one market.
    market("0", true);
    servlet.script(kOrder, {protocolResult(kOrder, 0, {}, QStringLiteral("<ON>7001</ON>"))});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        M6Trade_OrderCell* form = makeForm(c.side);
        // The kind is chosen before the designation, which belongs to a transfer, and before the
        // inputs are typed, because choosing a kind can clear the price, as openClicked() does.
        if (QLatin1String(c.kind) == QLatin1String("2")) form->closeClicked();
        if (QLatin1String(c.transfer) == QLatin1String("2")) form->assignTime();
        if (QLatin1String(c.transfer) == QLatin1String("3")) {
            form->assignPrice();
            form->assignPriceTF()->setText(QStringLiteral("10.20"));
        }
        form->priceTF()->setText(QStringLiteral("10.1"));
        form->quantityTF()->setText(QStringLiteral("5"));
        const int sent = servlet.count(kOrder);
        // The click presents the confirmation card and nothing more; the order goes out after
        // okbuttonCilck(). That is why the sent count is taken before this line and compared after
        // the success text has appeared.
        c.pick ? form->buttonPickUpBillClicked() : form->submitOrderClicked();
        UtilTradeOrderAlertViewController* card = confirmation();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->headingLabel()->text(), text(c.title));
        EXPECT_EQ(card->confirmButton()->title(), text(c.confirm));
        EXPECT_EQ(card->confirmButton()->backgroundColor(), c.colour);
        QStringList values;
        for (Label* l : card->valueLabels()) values << l->text();
        // value(3) gives an empty text if the card has fewer lines, so a shorter card fails the
        // comparison and does not read past the end of the list.
        EXPECT_EQ(values.value(3), QStringLiteral("10.10")) << "the price as it goes out, to two decimals";
        card->okbuttonCilck();
        ASSERT_TRUE(waitFor([&] { return alertMessages().contains(text(c.success)); }));
        ASSERT_EQ(servlet.count(kOrder), sent + 1);
        EXPECT_EQ(servlet.element(kOrder, QStringLiteral("OPT")), QLatin1String(c.opt));
        EXPECT_EQ(servlet.element(kOrder, QStringLiteral("BS")), c.side == OrderSide::Buy ? QStringLiteral("1") : QStringLiteral("2"));
        EXPECT_EQ(servlet.element(kOrder, QStringLiteral("OC")), QLatin1String(c.kind));
        EXPECT_EQ(servlet.element(kOrder, QStringLiteral("CM")), QLatin1String(c.cm));
        EXPECT_EQ(servlet.element(kOrder, QStringLiteral("ST")), QLatin1String(c.st));
        EXPECT_EQ(servlet.element(kOrder, QStringLiteral("SP")), QLatin1String(c.sp));
        // The request carries the price as it was typed, 10.1, while the card above displays it as
        // 10.10.
        EXPECT_EQ(servlet.element(kOrder, QStringLiteral("OP")), QStringLiteral("10.1"));
        EXPECT_EQ(servlet.element(kOrder, QStringLiteral("OQ")), QStringLiteral("5"));
        EXPECT_EQ(servlet.element(kOrder, QStringLiteral("BT")), QStringLiteral("0"));
        // The listing picked is the server's choice: PN goes out empty.
        EXPECT_EQ(servlet.element(kOrder, QStringLiteral("PN")), QStringLiteral(""));
        EXPECT_EQ(servlet.element(kOrder, QStringLiteral("COI")), QStringLiteral("G1"));
        EXPECT_EQ(form->submitTypeString(), QLatin1String(c.opt));
        // Several cases share a success text. Left on screen, the alert of one case would satisfy
        // the wait of the next before its order had been answered.
        AlertController::dismissPresentedAlerts();
        settle();
        delete form;
    }
}

TEST_F(DirectSellM6OrderFormTest, AcceptedPickRefreshesItsSideOnlyAfterTheNoticeIsConfirmed)
{
    market("2", true);
    servlet.script(kOrder, {protocolResult(kOrder, 0, {}, QStringLiteral("<ON>7002</ON>"))});
    int refreshes = 0, orders = 0;
    // The observers are tied to this object. It is declared after the counters that they capture
    // by reference, so it is destroyed before them.
    QObject context;
    NotificationCenter::defaultCenter().addObserver(QStringLiteral("DirectSell_buy_refresh"), &context,
                                                    [&](const Notification&) { ++refreshes; });
    NotificationCenter::defaultCenter().addObserver(QStringLiteral("DirectSell_broadcast_order"), &context,
                                                    [&](const Notification&) { ++orders; });
    M6Trade_OrderCell* form = makeForm(OrderSide::Buy);
    ASSERT_FALSE(form->submitBtn()->isVisibleTo(form)) << "only sellers list: the buyer picks";
    form->priceTF()->setText(QStringLiteral("10.05"));
    form->quantityTF()->setText(QStringLiteral("3"));
    settle();
    form->buttonPickUpBillClicked();
    ASSERT_TRUE(confirmation());
    confirmation()->okbuttonCilck();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(text("pickBillSuccess")); }));
    // By the time the notice is on screen the order has been broadcast exactly once and the inputs
    // are cleared; the refresh of the buyer's side is still tied to the notice's button.
    EXPECT_EQ(orders, 1);
    EXPECT_TRUE(form->priceTF()->text().isEmpty());
    EXPECT_TRUE(form->quantityTF()->text().isEmpty());
    // Counted just before the button is pressed, so that refreshes from any earlier step do not
    // matter and the press has to add exactly one.
    const int before = refreshes;
    ASSERT_TRUE(AlertController::topAlert()->pressAction(text("confirmButtonTitile")));
    EXPECT_EQ(refreshes, before + 1);
}

TEST_F(DirectSellM6OrderFormTest, RefusedPickKeepsTheInputs)
{
    market("0", true);
    // A return code other than 0 comes with the server's own message, and that text is what the
    // trader must see in place of the success notice.
    servlet.script(kOrder, {protocolResult(kOrder, -20, QStringLiteral("无可摘挂牌"))});
    M6Trade_OrderCell* form = makeForm(OrderSide::Sell);
    form->priceTF()->setText(QStringLiteral("10.1"));
    form->quantityTF()->setText(QStringLiteral("5"));
    form->buttonPickUpBillClicked();
    ASSERT_TRUE(confirmation());
    confirmation()->okbuttonCilck();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(QStringLiteral("无可摘挂牌")); }));
    EXPECT_FALSE(alertMessages().contains(text("pickBillSuccess")));
    EXPECT_EQ(form->priceTF()->text(), QStringLiteral("10.1"));
    EXPECT_EQ(form->quantityTF()->text(), QStringLiteral("5"));
    // The in-flight mark has to be cleared after a refusal too. Together with the inputs, which an
    // accepted order would have emptied, this lets the trader correct the order and send it again.
    EXPECT_FALSE(form->isOrderInFlight());
}

TEST_F(DirectSellM6OrderFormTest, TheInventoryPageHandsAHoldingToThePageTheMarketOffersOrRefuses)
{
    delete frame.data();   // the page's news is read here, not taken by a frame's page
    // G1: a buy holding of 100 with 30 frozen; G3: a sell holding of 5.
    servlet.script(QStringLiteral("hold_query"),
                   {protocolReply(QStringLiteral("hold_query"),
                                  QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>2</TC><UT>11</UT></RESULT>"
                                                 "<RESULTLIST><REC><COI>G3</COI><BS>2</BS><HAP>10</HAP><HQ>5</HQ><OFQ>0</OFQ>"
                                                 "<HPL>0</HPL></REC><REC><COI>G1</COI><BS>1</BS><HAP>10</HAP><HQ>100</HQ>"
                                                 "<OFQ>30</OFQ><HPL>12</HPL></REC></RESULTLIST>"))});
    auto* page = new DirectSellM6_InventoryVC;
    window->setRootViewController(new NavigationController(page));
    settle();
    ASSERT_TRUE(waitFor([&] { return page->orderSummaryDataArray().size() == 2; }));
    // The reply lists G3 before G1, but the page shows G1 first. The row numbers in the table
    // below are the page's rows: 0 is the buy holding and 1 the sell holding.
    ASSERT_EQ(page->commodityAt(0), QStringLiteral("G1"));

    QList<QVariantMap> posted;
    QObject context;
    NotificationCenter::defaultCenter().addObserver(QStringLiteral("DirectSellTradeMainVC_changeChildVC"), &context,
                                                    [&](const Notification& n) {
                                                        const auto* record = n.objectAs<QVariantMap>();
                                                        // A post without a readable record is kept as an
                                                        // empty map. It then still counts as a post and
                                                        // fails the comparisons, where skipping it would
                                                        // hide it.
                                                        posted.append(record ? *record : QVariantMap());
                                                    });
    const M6Trade_NSUserDefaultsTools tools(directSellM6Profile());
    // A holding is closed on the opposite side, so a buy holding goes to page 1 and a sell holding
    // to page 0. The quantity is what is held less what is frozen: 100 - 30 = 70, and 5 - 0 = 5.
    // If only buyers list, the buy holding cannot be sold and is refused; if only sellers list,
    // the sell holding is refused unless batch support lets the trader pick a listing.
    const struct {
        const char* name;
        const char* mode;
        bool batch;
        int row;
        int page;   // -1: refused
        const char* refusal;
        const char* quantity;
    } cases[] = {
        {"buy holding, both sides list", "0", false, 0, 1, nullptr, "70"},
        {"buy holding, only buyers list", "1", false, 0, -1, "systemOrderBuy", nullptr},
        {"sell holding, only sellers list", "2", false, 1, -1, "systemOrderSell", nullptr},
        {"sell holding, sellers list with batch", "2", true, 1, 0, nullptr, "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The page is already open when the market changes, so it has to look at the mode at the
        // moment of the click.
        market(c.mode, c.batch);
        // The stored holding outlives a case. Emptying it here means that a refused case finds
        // nothing, and that an accepted one is compared with its own hand-over.
        tools.setFromHoilding({});
        posted.clear();
        page->buttonTransferClicked(c.row);
        settle();
        if (c.page < 0) {
            EXPECT_TRUE(posted.isEmpty());
            EXPECT_TRUE(tools.isFromHoilding().isEmpty());
            EXPECT_TRUE(alertMessages().contains(text(c.refusal)));
            AlertController::dismissPresentedAlerts();
            settle();
            continue;
        }
        ASSERT_EQ(posted.size(), 1);
        EXPECT_EQ(posted.first(), tools.isFromHoilding()) << "stored as posted";
        // The record names the side to trade on, which is also the page index, and not the side of
        // the holding: the holding with BS 1 is handed over with 1 and the one with BS 2 with 0.
        EXPECT_EQ(posted.first().value(QStringLiteral("buyOrSellFromHolding")).toInt(), c.page);
        EXPECT_EQ(posted.first().value(QStringLiteral("commodityQuantityFromHolding")).toString(), QLatin1String(c.quantity));
    }
}

// A centre that writes its quantities with decimals or an exponent hands the same whole
// quantities over as one that writes them plain; a held quantity with a fraction is none.
TEST_F(DirectSellM6OrderFormTest, TheInventoryPageHandsOverHeldQuantitiesInEveryWholeSpelling)
{
    delete frame.data();   // the page's news is read here, not taken by a frame's page
    servlet.script(QStringLiteral("hold_query"),
                   {protocolReply(QStringLiteral("hold_query"),
                                  QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>3</TC><UT>11</UT></RESULT>"
                                                 "<RESULTLIST><REC><COI>G1</COI><BS>1</BS><HAP>10</HAP><HQ>100.00</HQ>"
                                                 "<OFQ>30.00</OFQ><HPL>0</HPL></REC><REC><COI>G2</COI><BS>1</BS><HAP>10</HAP>"
                                                 "<HQ>5.5</HQ><OFQ>0</OFQ><HPL>0</HPL></REC><REC><COI>G3</COI><BS>2</BS>"
                                                 "<HAP>10</HAP><HQ>5E0</HQ><OFQ>2.</OFQ><HPL>0</HPL></REC></RESULTLIST>"))});
    auto* page = new DirectSellM6_InventoryVC;
    window->setRootViewController(new NavigationController(page));
    settle();
    ASSERT_TRUE(waitFor([&] { return page->orderSummaryDataArray().size() == 3; }));
    ASSERT_EQ(page->commodityAt(0), QStringLiteral("G1"));
    ASSERT_EQ(page->commodityAt(1), QStringLiteral("G2"));
    // Both sides list here, so the mode refuses nothing and a refusal in this test can come from
    // the quantity alone.
    market("0", false);

    QList<QVariantMap> posted;
    QObject context;
    NotificationCenter::defaultCenter().addObserver(QStringLiteral("DirectSellTradeMainVC_changeChildVC"), &context,
                                                    [&](const Notification& n) {
                                                        const auto* record = n.objectAs<QVariantMap>();
                                                        posted.append(record ? *record : QVariantMap());
                                                    });
    const M6Trade_NSUserDefaultsTools tools(directSellM6Profile());
    // Both numbers are read by value and the result is written as a plain whole number: 100.00 -
    // 30.00 gives "70", and 5E0 - 2. gives "3". The 5.5 of G2 is refused although nothing of it is
    // frozen; it is not rounded to a whole quantity.
    const struct {
        const char* name;
        int row;
        const char* quantity;   // nullptr: refused as a quantity that does not read
    } cases[] = {
        {"held and frozen with two decimals", 0, "70"},
        {"a held quantity with a fraction", 1, nullptr},
        {"an exponent and a bare point", 2, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tools.setFromHoilding({});
        posted.clear();
        page->buttonTransferClicked(c.row);
        settle();
        if (!c.quantity) {
            EXPECT_TRUE(posted.isEmpty());
            EXPECT_TRUE(tools.isFromHoilding().isEmpty());
            EXPECT_TRUE(alertMessages().contains(QStringLiteral("持仓数量有误，不能转让")));
            // The alert must be gone before the next case, which checks that this same text is
            // absent.
            AlertController::dismissPresentedAlerts();
            settle();
            continue;
        }
        EXPECT_FALSE(alertMessages().contains(QStringLiteral("持仓数量有误，不能转让")));
        ASSERT_EQ(posted.size(), 1);
        EXPECT_EQ(posted.first().value(QStringLiteral("commodityQuantityFromHolding")).toString(), QLatin1String(c.quantity));
    }
}

TEST_F(DirectSellM6OrderFormTest, TheQuickPanelOfACommodityDetailPlacesAListing)
{
    // The last price is 10.02 and the best ask 10.05. The panel opens on the buying side and is
    // expected to fill in 10.05, so the price comes from the ask and not from the last trade.
    servlet.script(QStringLiteral("commodity_data_query"),
                   {protocolReply(QStringLiteral("commodity_data_query"),
                                  QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>1</TC></RESULT><RESULTLIST>"
                                                 "<REC><COI>G1</COI><LAST>10.02</LAST><BSL><BS><BQ>1</BQ><BP>10.00</BP>"
                                                 "<SQ>1</SQ><SP>10.05</SP></BS></BSL></REC></RESULTLIST>"))});
    servlet.script(kOrder, {protocolResult(kOrder, 0, {}, QStringLiteral("<ON>7003</ON>"))});
    auto* host = new ViewController;
    window->setRootViewController(host);
    OneOrderVO order;
    order.traderID = QStringLiteral("ds01");
    order.sessionID = QStringLiteral("6601");
    order.marketName = QStringLiteral("购销市场");
    order.commodityID = QStringLiteral("G1");
    // In the order object 0 means buying; in the request the same side goes out as BS "1".
    order.buyOrSell = 0;
    auto* panel = qobject_cast<DirectSellM6_BuySellInterfaceForQuotationVC*>(
        entry.getQuickTradeViewByTraderVO(order, servlet.url(kTradePath)));
    ASSERT_TRUE(panel) << "the module's panel is registered for the commodity detail";
    host->addChildViewController(panel);
    panel->setParent(host);
    panel->setGeometry(0, 500, 390, M6Trade_QuickOrderVC::kHeight);
    panel->show();
    // Three results are awaited together: the commodity record, the price filled in from it, and
    // the tradable quantity. Submitting earlier would test a panel that is still loading.
    ASSERT_TRUE(waitFor([&] {
        return panel->rec() && panel->priceTF()->text() == QLatin1String("10.05") && panel->canTradeLabel()->text() == QLatin1String("40");
    }));
    panel->quantityTF()->setText(QStringLiteral("4"));
    panel->submitBtnClicked();
    // The panel presents the card itself, so it is taken from the panel and not through
    // confirmation(), which starts from the window's root.
    auto* card = qobject_cast<UtilTradeOrderAlertViewController*>(panel->presentedViewController());
    ASSERT_TRUE(card);
    card->okbuttonCilck();
    ASSERT_TRUE(waitFor([&] { return servlet.count(kOrder) == 1; }));
    EXPECT_EQ(servlet.element(kOrder, QStringLiteral("OPT")), QStringLiteral("1"));
    EXPECT_EQ(servlet.element(kOrder, QStringLiteral("BS")), QStringLiteral("1"));
    EXPECT_EQ(servlet.element(kOrder, QStringLiteral("OP")), QStringLiteral("10.05"));
    EXPECT_EQ(servlet.element(kOrder, QStringLiteral("OQ")), QStringLiteral("4"));
    EXPECT_EQ(servlet.element(kOrder, QStringLiteral("U")), QStringLiteral("ds01"));
    // The order's reply has to be handled before the test ends. After that the global queue is
    // drained, and settle() comes last to deliver whatever its workers have posted back.
    ASSERT_TRUE(waitFor([&] { return !panel->isOrderInFlight(); }));
    AlertController::dismissPresentedAlerts();
    DispatchQueue::global().waitForDone();
    settle();
}
