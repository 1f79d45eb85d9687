// The direct-sell M3 order entry on a fake trade server: the forms' and the quick panel's
// buttons and best-price areas by listing mode, batch support and side; the checks in their
// order; the order documents a form (unset elements empty) and the panel (left out) send;
// success texts by order mode and the codes that count as success; the panel's refusals;
// and the condition form's own quotation poller.
#include "DirectSellM3Fixture.h"
#include "DirectSellM3/DirectSellM3_OrderEntry.h"
#include "ListingKit/Listing_BestPriceView.h"
#include "ListingKit/Listing_QuoteTable.h"
#include "M3TradeTemplate/Orders/M3OrderRules.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/DispatchQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/NavigationController.h"
#include "support/BoardPollFailureCases.h"
#include "TradeKit/TradeSettingsTools.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// A1: limits 9 to 11, tick 0.05, quantity step 2, trade mode 0, the firm's breed 7.
// A3: the same with a quantity step of 0.
QByteArray orderCommodities()
{
    return betaRows("query_commodity",
                    u("<REC><CO_I>A1</CO_I><CO_N>大红袍</CO_N><STA>0</STA><SPREAD>0.05</SPREAD><MQ>2</MQ><SP_U>11.00</SP_U>"
                      "<SP_D>9.00</SP_D><PR_C>10</PR_C><B_T_M>0</B_T_M><B_I>7</B_I></REC>"
                      "<REC><CO_I>A3</CO_I><CO_N>普洱</CO_N><STA>0</STA><SPREAD>0.05</SPREAD><MQ>0</MQ><SP_U>11.00</SP_U>"
                      "<SP_D>9.00</SP_D><PR_C>10</PR_C><B_T_M>0</B_T_M><B_I>7</B_I></REC>"));
}

QByteArray orderReply(qint64 code, const char* message = "")
{
    return protocolResult(u("order_submit"), code, u(message));
}

class DirectSellM3OrderEntryTest : public DirectSellM3Test {
protected:
    void SetUp() override
    {
        DirectSellM3Test::SetUp();
        servlet.script(u("query_commodity"), {orderCommodities()});
        servlet.script(u("commodity_bid_query"), {betaRows("commodity_bid_query", QString())});
        servlet.script(u("commodity_data_query"), {betaRows("commodity_data_query", QString())});
        servlet.script(u("query_buy_or_sell_quantity"),
                       {protocolResult(u("query_buy_or_sell_quantity"), 0, {}, u("<QUANTITY>30</QUANTITY>"))});
        servlet.script(u("order_submit"), {orderReply(0)});
    }
    void TearDown() override
    {
        for (auto& f : forms) delete f.data();
        forms.clear();
        AlertController::dismissPresentedAlerts();
        DispatchQueue::global().waitForDone();
        settle();
        DirectSellM3Test::TearDown();
    }
    // The session started in a market of the mode.
    void startMarket(const char* mode, const char* batch)
    {
        scriptConfig(u(mode), u(batch));
        memory = setUp(entry);
        ASSERT_TRUE(memory);
    }
    template <typename Form>
    Form* makeForm()
    {
        auto* form = new Form;
        form->resize(390, 400);
        forms.append(form);
        return form;
    }
    UtilTradeOrderAlertViewController* confirmation() const
    {
        return qobject_cast<UtilTradeOrderAlertViewController*>(window->rootViewController()->topPresentedViewController());
    }
    // The last "order_submit" from S_B to the end of its request.
    QString lastOrderTail() const
    {
        QString out;
        for (const auto& r : servlet.server.requests()) {
            const QString body = QString::fromUtf8(r.body);
            if (!body.contains(u("order_submit"))) continue;
            const qsizetype start = body.indexOf(u("<S_B>"));
            const qsizetype end = body.indexOf(u("</REQ>"));
            if (start >= 0 && end > start) out = body.mid(start, end - start);
        }
        return out;
    }
    static QString text(const char* key) { return directSellM3Profile().module.bundle().localizedString(u(key)); }

    DirectSellM3_TradeInterface entry;
    std::shared_ptr<M3Trade_MemoryData> memory;
    QList<QPointer<M3Trade_OrderCell>> forms;
};

} // namespace

// Listing mode, batch support and side decide the send buttons and the best-price areas:
// the side that may list lists, the other picks where batches are supported; an unknown
// mode reads as "0".
TEST_F(DirectSellM3OrderEntryTest, ButtonsAndBestPriceAreasFollowModeBatchAndSide)
{
    const struct {
        const char* mode;
        const char* batch;
        bool sell;
        bool submit, pick;
        bool askArea, bidArea;
    } cases[] = {
        {"0", "1", false, true, true, true, true},    {"0", "1", true, true, true, true, true},
        {"1", "1", false, true, false, false, true},  {"1", "1", true, false, true, false, true},
        {"2", "1", false, false, true, true, false},  {"2", "1", true, true, false, true, false},
        {"0", "0", false, true, false, true, true},   {"0", "0", true, true, false, true, true},
        {"1", "0", false, true, false, false, true},  {"2", "0", true, true, false, true, false},
        {"7", "0", false, true, false, true, true},   {"7", "1", true, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("mode %1 batch %2 %3").arg(u(c.mode), u(c.batch), c.sell ? u("sell") : u("buy")).toStdString());
        entry.logout();
        scriptStart();
        servlet.script(u("query_commodity"), {orderCommodities()});
        startMarket(c.mode, c.batch);
        M3Trade_OrderCell* form = c.sell ? static_cast<M3Trade_OrderCell*>(makeForm<DirectSellM3_SellOrderCell>())
                                         : makeForm<DirectSellM3_BuyOrderCell>();
        EXPECT_EQ(!form->submitBtn()->isHidden(), c.submit);
        EXPECT_EQ(!form->pickUpBillButton()->isHidden(), c.pick);
        if (c.submit) { EXPECT_EQ(form->submitBtn()->title(), text("hangOrder")); }
        auto* prices = qobject_cast<Listing_BestPriceView*>(form->quoteAreaView());
        ASSERT_TRUE(prices) << "the best listed prices stand in for the levels";
        EXPECT_EQ(prices->isAreaShown(Listing_BestPriceView::Area::Ask), c.askArea);
        EXPECT_EQ(prices->isAreaShown(Listing_BestPriceView::Area::Bid), c.bidArea);
        EXPECT_EQ(prices->commodityID(), u("A1"));
    }
}

// A best listed price tapped into the form, in each spelling a centre may write: the board
// shows it as received, the field takes the number read with two decimals and the quantity
// is asked at it; one that does not read shows "--", fills nothing, and the quantity asked
// again is asked at the price the trader had.
TEST_F(DirectSellM3OrderEntryTest, ATappedBestPriceFillsTheNumberReadOrNothing)
{
    const auto board = [](const char* lowestAsk) {
        return betaRows("commodity_bid_query",
                        u("<REC><COI>A1</COI><CON>A1</CON><MQ>1</MQ><SLP>%1</SLP><SHP>12</SHP><SLPC>2</SLPC><SQ>40</SQ>"
                          "<BLP>8</BLP><BHP>9</BHP><BHPC>1</BHPC><BQ>10</BQ></REC>")
                            .arg(u(lowestAsk)));
    };
    // The whole board once; later answers change nothing.
    servlet.script(u("commodity_bid_query"), {board("10"), betaRows("commodity_bid_query", QString())});
    startMarket("0", "1");
    // The form's own poller fetches the board.
    M3Trade_OrderCell* form = makeForm<DirectSellM3_BuyOrderCell>();
    ASSERT_TRUE(waitFor([&] { return Listing_QuoteTable::snapshot(*memory)->quote(u("A1")) != nullptr; }));
    const struct {
        const char* name;
        const char* ask;
        const char* field;  // nullptr: the typed price stays
    } cases[] = {
        {"grouped", "5,611", "5611.00"},
        {"signed", "+453.65", "453.65"},
        {"exponent", "4.5365E2", "453.65"},
        {"full-width", "４５３.６５", "453.65"},
        {"a unit after it", "453.65元", nullptr},
        {"the dash", "--", nullptr},
        {"NaN", "NaN", nullptr},
    };
    auto* prices = qobject_cast<Listing_BestPriceView*>(form->quoteAreaView());
    ASSERT_TRUE(prices);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = std::make_shared<Listing_QuoteTable::Row>();
        row->commodityID = u("A1");
        row->sellLowestPrice = u(c.ask);
        ASSERT_TRUE(Listing_QuoteTable::merge(*memory, memory->epoch(), false, {row}));
        prices->setCommodityID(u("A1"));
        EXPECT_EQ(prices->shownLine(Listing_BestPriceView::Area::Ask, 0).value, c.field ? u(c.ask) : u("--"));
        form->priceTF()->setText(u("10.05"));
        const int before = servlet.count(u("query_buy_or_sell_quantity"));
        prices->rowTapped(Listing_BestPriceView::Area::Ask, 0);
        const QString asked = c.field ? u(c.field) : u("10.05");
        EXPECT_EQ(form->priceTF()->text(), asked);
        ASSERT_TRUE(waitFor([&] { return servlet.count(u("query_buy_or_sell_quantity")) > before && !form->isQuantityQueryOut(); }));
        for (int n = before; n < servlet.count(u("query_buy_or_sell_quantity")); ++n)
            EXPECT_EQ(servlet.element(u("query_buy_or_sell_quantity"), u("PRICE"), n), asked);
    }
}

// The checks stop at the first failure, in the order traders meet them; the direct-firm
// list is read by breed alone, so a commodity whose ID happens to equal a listed breed is
// still judged by its own breed.
TEST_F(DirectSellM3OrderEntryTest, ChecksStopAtTheFirstFailureInOrder)
{
    const auto row = [](const char* id, const char* step, const char* mode, const char* breed) {
        auto r = std::make_shared<M3Trade_CommodityQueryRepRecVO>();
        r->commodityID = u(id);
        r->downLim = u("9.00");
        r->upLim = u("11.00");
        r->spreadPrice = u("0.05");
        r->spreadQuantity = u(step);
        r->tradeMode = u(mode);
        r->breedID = u(breed);
        return r;
    };
    const auto a1 = row("A1", "2", "0", "7");
    const auto a3 = row("A3", "0", "0", "7");
    const auto colliding = row("7", "1", "1", "8");   // trade mode 1, breed 8 not the firm's
    const struct {
        const char* name;
        std::shared_ptr<M3Trade_CommodityQueryRepRecVO> info;
        OrderSide side;
        const char* price;
        const char* quantity;
        bool opening;
        const char* closeMode;
        const char* transferPrice;
        const char* key;
    } cases[] = {
        {"price off the tick before a bad transfer price", a1, OrderSide::Sell, "10.02", "", false, "3", "x", "tfPriceIsErrorWithSpread"},
        {"transfer price before the quantity", a1, OrderSide::Sell, "10.05", "", false, "3", "0", "tfAssignPriceIsError"},
        {"transfer price only when transferring by price", a1, OrderSide::Sell, "10.05", "", false, "2", "x", "tfQuantityIsNil"},
        {"quantity off the step", a1, OrderSide::Buy, "10.05", "3", true, "1", "", "tfQuantityIsErrorWithSpread"},
        {"step 0 takes any quantity", a3, OrderSide::Buy, "10.05", "3", true, "1", "", ""},
        {"step before length", a1, OrderSide::Buy, "10.05", "123456789", true, "1", "", "tfQuantityIsErrorWithSpread"},
        {"ten digits on the step", a1, OrderSide::Buy, "10.05", "1234567890", true, "1", "", "tfQuantityIsLong"},
        {"nine digits pass", a3, OrderSide::Buy, "10.05", "123456789", true, "1", "", ""},
        {"a contract where only a transfer may buy", colliding, OrderSide::Buy, "10.05", "2", true, "1", "", "unAbleTrade"},
        {"the transfer passes", colliding, OrderSide::Buy, "10.05", "2", false, "1", "", ""},
        {"a sell contract passes", colliding, OrderSide::Sell, "10.05", "2", true, "1", "", ""},
    };
    const QStringList firmBreeds{u("7")};
    for (const auto& c : cases) {
        OrderTicket t;
        t.commodityText = c.info->commodityID;
        t.price = u(c.price);
        t.quantity = u(c.quantity);
        t.opening = c.opening;
        t.closeMode = u(c.closeMode);
        t.assignedPrice = u(c.transferPrice);
        EXPECT_EQ(M3OrderRules::firstFailure(c.side, t, c.info.get(), firmBreeds, directSellM3Profile().orderForm), u(c.key))
            << c.name;
    }
}

// What a form sends: a contract or a transfer by each method, listed or picked; elements
// the order leaves unset go out empty, PN always.
TEST_F(DirectSellM3OrderEntryTest, FormDocumentsCarryKindMethodAndOrderMode)
{
    startMarket("0", "1");
    const struct {
        const char* name;
        bool pick;
        void (*choose)(M3Trade_OrderCell*);
        const char* tail;
    } cases[] = {
        {"contract listing", false, [](M3Trade_OrderCell*) {},
         "<S_B>1</S_B><C_M></C_M><T_F></T_F><L_P></L_P><S_I>6601</S_I><SO>0</SO><OPT>1</OPT><PN></PN>"},
        {"transfer of any holding, picked", true, [](M3Trade_OrderCell* f) { f->closeClicked(); },
         "<S_B>2</S_B><C_M>1</C_M><T_F></T_F><L_P></L_P><S_I>6601</S_I><SO>0</SO><OPT>2</OPT><PN></PN>"},
        {"transfer of history holdings",
         false,
         [](M3Trade_OrderCell* f) {
             f->closeClicked();
             f->assignTime();
             f->didSelectRow(f->assignPickerView(), 1, 0);
         },
         "<S_B>2</S_B><C_M>2</C_M><T_F>2</T_F><L_P></L_P><S_I>6601</S_I><SO>0</SO><OPT>1</OPT><PN></PN>"},
        {"transfer by holding price",
         false,
         [](M3Trade_OrderCell* f) {
             f->closeClicked();
             f->assignPrice();
             f->assignPriceTF()->setText(u("9.5"));
         },
         "<S_B>2</S_B><C_M>3</C_M><T_F></T_F><L_P>9.5</L_P><S_I>6601</S_I><SO>0</SO><OPT>1</OPT><PN></PN>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        M3Trade_OrderCell* form = makeForm<DirectSellM3_SellOrderCell>();
        c.choose(form);
        form->priceTF()->setText(u("10.05"));
        form->quantityTF()->setText(u("4"));
        if (c.pick) form->buttonPickUpBillClicked();
        else form->submitOrderClicked();
        ASSERT_TRUE(confirmation()) << QStringList(alertMessages()).join(u' ').toStdString();
        EXPECT_EQ(confirmation()->headingLabel()->text(),
                  c.pick ? text("confirmPickBill") : (form->delegateType() == u("1") ? text("rbSellTitle") : text("robSellTitle")));
        confirmation()->okbuttonCilck();
        const QString success = c.pick ? text("pickBillSuccess") : text("orderSuccess");
        ASSERT_TRUE(waitFor([&] { return alertMessages().contains(success); }));
        EXPECT_EQ(lastOrderTail(), u(c.tail));
        EXPECT_EQ(servlet.element(u("order_submit"), u("B_S")), u("2"));
        EXPECT_EQ(servlet.element(u("order_submit"), u("P")), u("10.05"));
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// An order answered with a positive code has been taken: the form says so by order mode
// and stays unlocked; a negative code is the module's refusal and keeps the input.
TEST_F(DirectSellM3OrderEntryTest, OrderCodesFromZeroUpAreSuccesses)
{
    servlet.script(u("order_submit"), {orderReply(5), orderReply(-30, "资金不足")});
    startMarket("0", "1");
    auto* form = makeForm<DirectSellM3_BuyOrderCell>();
    form->priceTF()->setText(u("10.05"));
    form->quantityTF()->setText(u("4"));
    form->buttonPickUpBillClicked();
    ASSERT_TRUE(confirmation());
    confirmation()->okbuttonCilck();
    EXPECT_TRUE(form->isOrderInFlight());
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(text("pickBillSuccess")); }));
    EXPECT_FALSE(form->isOrderInFlight());
    EXPECT_EQ(form->submitTypeString(), u("2"));
    EXPECT_TRUE(form->priceTF()->text().isEmpty()) << "a taken order empties the form";
    AlertController::dismissPresentedAlerts();
    settle();

    form->priceTF()->setText(u("10.05"));
    form->quantityTF()->setText(u("4"));
    form->submitOrderClicked();
    ASSERT_TRUE(confirmation());
    confirmation()->okbuttonCilck();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(u("资金不足")); }));
    EXPECT_EQ(form->priceTF()->text(), u("10.05")) << "a refusal keeps what was typed";
    EXPECT_FALSE(form->isOrderInFlight());
}

// Closing the success alert of a contract order, not only of a transfer, has the page
// re-query its holdings.
TEST_F(DirectSellM3OrderEntryTest, ClosingTheSuccessOfAContractRefreshesThePage)
{
    startMarket("0", "1");
    int refreshes = 0;
    QObject context;
    ModuleNotifications::observe(directSellM3Profile().module, u("DirectSellM3_buy_refresh"), &context,
                                 [&](const Notification&) { ++refreshes; });
    auto* form = makeForm<DirectSellM3_BuyOrderCell>();
    form->priceTF()->setText(u("10.05"));
    form->quantityTF()->setText(u("4"));
    form->submitOrderClicked();
    ASSERT_TRUE(confirmation());
    confirmation()->okbuttonCilck();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(text("orderSuccess")); }));
    ASSERT_EQ(form->delegateType(), u("1"));
    settle();
    const int before = refreshes;
    ASSERT_TRUE(AlertController::topAlert()->pressAction(text("confirmButtonTitile")));
    settle();
    EXPECT_EQ(refreshes, before + 1);
}

// A refused maximum-quantity query speaks: its message, or the module's re-logon road;
// the maximum is emptied either way.
TEST_F(DirectSellM3OrderEntryTest, RefusedQuantityQueriesTakeTheModulesRoad)
{
    servlet.script(u("query_buy_or_sell_quantity"),
                   {protocolResult(u("query_buy_or_sell_quantity"), -20, u("无可转让持仓")),
                    protocolResult(u("query_buy_or_sell_quantity"), -103, u("会话失效"))});
    startMarket("0", "1");
    auto* form = makeForm<DirectSellM3_SellOrderCell>();
    form->ableLabel()->setText(u("30"));
    form->closeClicked();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(u("无可转让持仓")); }));
    EXPECT_TRUE(form->ableLabel()->text().isEmpty());
    EXPECT_TRUE(host.received().isEmpty());
    AlertController::dismissPresentedAlerts();
    settle();

    form->closeClicked();
    ASSERT_TRUE(waitFor([&] { return !host.received().isEmpty(); }));
    EXPECT_EQ(host.received(), QStringList{u("会话失效")});
    EXPECT_FALSE(alertMessages().contains(u("会话失效")));
}

// The condition form hears its own poller's "commodity_data_query" answers, under the
// condition notification; the board's notice (the order forms') moves nothing on it.
TEST_F(DirectSellM3OrderEntryTest, ConditionFormHearsItsOwnQuotationPoller)
{
    servlet.script(u("commodity_data_query"),
                   {betaRows("commodity_data_query",
                             u("<REC><CO_I>A1</CO_I><LAST>10.10</LAST><BSL><BS><BQ>1</BQ><BP>10.05</BP><SQ>2</SQ>"
                               "<SP>10.15</SP></BS></BSL></REC>"))});
    startMarket("0", "0");
    const QString conditionName = u("DirectSellM3_broadcast_condition_commodity_hq");
    EXPECT_EQ(directSellM3Profile().conditionQuotationNotification(), conditionName);

    int heard = 0;
    QObject context;
    ModuleNotifications::observe(directSellM3Profile().module, conditionName, &context, [&](const Notification&) { ++heard; });
    DirectSellM3_ConditionCommodityHQThread poller(memory, clock);
    poller.setCommodityID(u("A1"));
    poller.start();
    ASSERT_TRUE(waitFor([&] { return heard == 1; }));
    poller.stopAndWait();
    EXPECT_EQ(servlet.element(u("commodity_data_query"), u("C_I")), u("A1"));

    auto* holder = new ViewController;
    keep(holder);
    auto* form = new DirectSellM3_ConditionOrderCell(holder);
    form->VCWillAppear();
    ASSERT_TRUE(waitFor([&] { return form->lastPriceLabel()->text() == u("10.10"); }))
        << "the form's poller answers under the condition notification";
    EXPECT_EQ(form->quotationThread()->objectName(), u("DirectSellM3_ConditionCommodityHQThread"));
    EXPECT_EQ(form->buy1PriceLabel()->text(), u("10.05"));
    form->VCWillDisappear();
}

// Each kind button of the condition form empties what was typed: a contract then waits
// for its price before asking the maximum, a transfer asks at once.
TEST_F(DirectSellM3OrderEntryTest, ConditionKindButtonsEmptyTheTypedFields)
{
    startMarket("0", "0");
    auto* holder = new ViewController;
    keep(holder);
    auto* form = new DirectSellM3_ConditionOrderCell(holder);
    form->VCWillAppear();
    const struct {
        const char* name;
        int kind;
        bool asks;
    } cases[] = {
        {"sell contract", 1, false},
        {"buy transfer", 2, true},
        {"buy contract", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->conditionPriceTF()->setText(u("10"));
        form->priceTF()->setText(u("10.05"));
        form->quantityTF()->setText(u("4"));
        const int before = servlet.count(u("query_buy_or_sell_quantity"));
        form->kindClicked(c.kind);
        EXPECT_TRUE(form->conditionPriceTF()->text().isEmpty());
        EXPECT_TRUE(form->priceTF()->text().isEmpty());
        EXPECT_TRUE(form->quantityTF()->text().isEmpty());
        if (c.asks) {
            EXPECT_TRUE(waitFor([&] { return form->ableTradeLabel()->text() == u("30"); }));
            EXPECT_EQ(servlet.count(u("query_buy_or_sell_quantity")), before + 1);
        } else {
            settle();
            EXPECT_EQ(form->ableTradeLabel()->text(), u("--"));
            EXPECT_EQ(servlet.count(u("query_buy_or_sell_quantity")), before);
        }
    }
    form->VCWillDisappear();
}

// 直销交易 → 买入 in the M3 generation: the buy page's board poller failing for a minute
// stands as one alert, and after one press the trader leaves the page; the pages the frame
// made unseen with it poll nothing.
TEST_F(DirectSellM3OrderEntryTest, AMinuteOfFailingBoardPollsIsOneAlertAndThePageCanBeLeft)
{
    DirectSellM3_TradeInterface::registerScreens();
    scriptConfig(u("0"), u("1"));
    // The order pages' guide was seen: it would lie over the window and take the taps.
    TradeSettingsTools(directSellM3Profile().module, directSellM3Profile().randomKeyService).setIsFirstGotoBuyOrSellOrder(true);
    // What the frame's pages ask as they load: no holdings, no condition orders.
    servlet.script(u("holding_query"), {betaRows("holding_query", QString())});
    servlet.script(u("conditionorder_query"), {betaRows("conditionorder_query", QString())});
    QPointer<NavigationController> nav;
    const boardpolls::Board board{directSellM3Profile().module.moduleKey(), u("commodity_bid_query"), true,
                                  [&]() -> ViewController* {
                                      ViewController* frame =
                                          runOnWorker([&] { return entry.gotoMainViewByTraderVO(trader(), url(), 0, &host); });
                                      if (!frame) return nullptr;
                                      nav->pushViewController(frame, false);
                                      settle();
                                      return frame;
                                  }};
    for (const auto& c : boardpolls::kCases) {
        SCOPED_TRACE(c.name);
        nav = new NavigationController(new ViewController);
        window->setRootViewController(nav);
        settle();
        const int conditionQuotes = servlet.count(u("commodity_data_query"));
        boardpolls::failForAMinuteAndLeave(board, c, servlet, *clock, *window, *nav);
        // The condition page the frame made with the buy page was never shown: its form
        // polls nothing beyond the ask its making may have sent before the page paused it
        // (it asked every third second of the minute).
        EXPECT_LE(servlet.count(u("commodity_data_query")), conditionQuotes + 1);
        AlertController::dismissPresentedAlerts();
        entry.logout();
        settle();
    }
}

namespace {

// The quick panel over a host screen, on its own transport to the fake server.
class DirectSellM3QuickPanelTest : public DirectSellM3OrderEntryTest {
protected:
    void SetUp() override
    {
        DirectSellM3OrderEntryTest::SetUp();
        servlet.script(u("commodity_data_query"),
                       {betaRows("commodity_data_query",
                                 u("<REC><CO_I>A1</CO_I><LAST>10.10</LAST><BSL><BS><BQ>1</BQ><BP>10.05</BP><SQ>2</SQ>"
                                   "<SP>10.15</SP></BS></BSL></REC>"))});
        panelHost = new ViewController;
        window->setRootViewController(panelHost);
        settle();
    }
    DirectSellM3_BuyAndSellInterfaceForQuotationVC* embed(quint64 buyOrSell)
    {
        auto* panel = new DirectSellM3_BuyAndSellInterfaceForQuotationVC;
        OneOrderVO order;
        order.traderID = u("ds01");
        order.sessionID = u("6601");
        order.marketName = u("直销交易");
        order.commodityID = u("A1");
        order.buyOrSell = buyOrSell;
        panel->setOneOrderVO(order);
        panel->setCommodityURL(url());
        panelHost->addChildViewController(panel);
        panel->setParent(panelHost);
        panel->setGeometry(0, 500, 390, M3Trade_QuickOrderVC::kHeight);
        panel->show();
        return panel;
    }
    bool started(DirectSellM3_BuyAndSellInterfaceForQuotationVC* panel)
    {
        return waitFor([&] {
            return panel->isArranged() && panel->rec() && !panel->directFirmBreedArray().isEmpty() &&
                   !panel->priceTF()->text().isEmpty() && panel->canTradeLabel()->text() == u("30");
        });
    }
    // The card a confirmation shows: over the panel, or a pick's over the whole window.
    UtilTradeOrderAlertViewController* card() const
    {
        for (ViewController* child : panelHost->childViewControllers())
            if (auto* c = qobject_cast<UtilTradeOrderAlertViewController*>(child->presentedViewController())) return c;
        return qobject_cast<UtilTradeOrderAlertViewController*>(panelHost->presentedViewController());
    }
    void fill(DirectSellM3_BuyAndSellInterfaceForQuotationVC* panel)
    {
        panel->priceTF()->setText(u("10.05"));
        panel->quantityTF()->setText(u("4"));
        panel->addBtnClicked();
        panel->reduseBtnClicked();
    }
    // The last "order_submit" as sent, from B_S on.
    QString lastOrderFromSide() const
    {
        QString out;
        for (const auto& r : servlet.server.requests()) {
            const QString body = QString::fromUtf8(r.body);
            const qsizetype start = body.indexOf(u("<B_S>"));
            if (body.contains(u("order_submit")) && start >= 0) out = body.mid(start, body.indexOf(u("</REQ>")) - start);
        }
        return out;
    }

    ViewController* panelHost = nullptr;
};

} // namespace

// The market answers before the panel offers anything: the main button lists or picks,
// the second picks beside a listing or closes; batch support is BD equal to 1 alone.
TEST_F(DirectSellM3QuickPanelTest, ButtonsFollowTheMarketsAnswer)
{
    const struct {
        const char* mode;
        const char* batch;
        quint64 side;
        const char* main;   // the main button's order mode
        bool secondPicks;
        const char* title;
    } cases[] = {
        {"0", "1", 0, "1", true, "hangOrder"},  {"0", "1", 1, "1", true, "hangOrder"},
        {"2", "1", 0, "2", false, "pickBill"},  {"1", "1", 1, "2", false, "pickBill"},
        {"1", "1", 0, "1", false, "hangOrder"}, {"0", "0", 1, "1", false, "hangOrder"},
        {"0", "2", 0, "1", false, "hangOrder"}, {"9", "1", 0, "1", true, "hangOrder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("mode %1 batch %2 side %3").arg(u(c.mode), u(c.batch)).arg(c.side).toStdString());
        scriptConfig(u(c.mode), u(c.batch));
        auto* panel = embed(c.side);
        ASSERT_TRUE(started(panel));
        EXPECT_EQ(panel->leftButtonSubmitType(), u(c.main));
        EXPECT_EQ(panel->secondButtonPicks(), c.secondPicks);
        EXPECT_EQ(panel->submitBtn()->title(), text(c.title));
        if (c.secondPicks) { EXPECT_EQ(panel->cancelBtn()->title(), text("pickBill")); }
        panel->closeView();
        DispatchQueue::global().waitForDone();
        settle();
    }
    EXPECT_EQ(servlet.element(u("clientconfig_query"), u("U")), QString()) << "the configuration names nobody";
}

// A listing and a pick from the panel: unset elements are left out (a contract sends no
// C_M; a transfer sends method "1"), the pick is confirmed over the window in its own card,
// and each success is worded by its mode.
TEST_F(DirectSellM3QuickPanelTest, OrdersLeaveUnsetElementsOutAndCarryTheirMode)
{
    scriptConfig(u("0"), u("1"));
    auto* panel = embed(0);
    ASSERT_TRUE(started(panel));
    fill(panel);
    panel->submitBtnClicked();
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->headingLabel()->text(), text("rbBuyTitle"));
    card()->okbuttonCilck();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(text("orderSuccess")); }));
    EXPECT_EQ(lastOrderFromSide(), u("<B_S>1</B_S><C_I>A1</C_I><P>10.05</P><Q>4</Q><S_B>1</S_B><S_I>6601</S_I><SO>0</SO>"
                                     "<OPT>1</OPT>"));
    AlertController::dismissPresentedAlerts();
    DispatchQueue::global().waitForDone();
    settle();

    auto* picker = embed(0);
    ASSERT_TRUE(started(picker));
    picker->rotBtnClicked();
    fill(picker);
    picker->cancelBtnClicked();
    ASSERT_TRUE(card()) << "the second button confirms a pick";
    EXPECT_EQ(card()->headingLabel()->text(), text("confirmPickBill"));
    card()->okbuttonCilck();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(text("pickBillSuccess")); }));
    EXPECT_EQ(lastOrderFromSide(), u("<B_S>1</B_S><C_I>A1</C_I><P>10.05</P><Q>4</Q><S_B>2</S_B><C_M>1</C_M><S_I>6601</S_I>"
                                     "<SO>0</SO><OPT>2</OPT>"));
}

// The panel holds a quantity to the commodity's step (A1: 2) as the order form does: off
// the step is refused before its size is looked at, and nothing goes to the server.
TEST_F(DirectSellM3QuickPanelTest, QuantityOffTheStepStaysHere)
{
    startMarket("0", "0");
    auto* panel = embed(0);
    ASSERT_TRUE(started(panel));
    const struct {
        const char* name;
        const char* quantity;
        const char* failure;   // empty: the order is confirmed
    } cases[] = {
        {"off the step", "3", "tfQuantityIsErrorWithSpread"},
        {"off the step and nine digits", "123456789", "tfQuantityIsErrorWithSpread"},
        {"off the step and ten digits", "1234567891", "tfQuantityIsErrorWithSpread"},
        {"on the step but ten digits", "1234567890", "tfQuantityIsLong"},
        {"zero is on every step", "0", "tfQuantityIsNil"},
        {"on the step", "4", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel->priceTF()->setText(u("10.05"));
        panel->quantityTF()->setText(u(c.quantity));
        panel->submitBtnClicked();
        settle();
        if (*c.failure) {
            EXPECT_EQ(alertMessages(), QStringList{text(c.failure)});
            EXPECT_FALSE(card());
        } else {
            EXPECT_TRUE(alertMessages().isEmpty());
            ASSERT_TRUE(card());
            card()->cancelbuttonCilck();
        }
        AlertController::dismissPresentedAlerts();
        settle();
    }
    EXPECT_EQ(servlet.count(u("order_submit")), 0);
}

// A refusal with one of the module's re-logon codes ends the trader's session through
// trade management and closes the panel; any other shows its message and keeps the input.
TEST_F(DirectSellM3QuickPanelTest, RefusalsTakeTheModulesRoad)
{
    startMarket("0", "0");
    servlet.script(u("order_submit"), {orderReply(-30, "价格超出范围"), orderReply(-103, "会话失效")});
    QPointer<DirectSellM3_BuyAndSellInterfaceForQuotationVC> panel = embed(1);
    ASSERT_TRUE(started(panel));
    fill(panel);
    panel->submitBtnClicked();
    ASSERT_TRUE(card());
    card()->okbuttonCilck();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(u("价格超出范围")); }));
    EXPECT_EQ(panel->quantityTF()->text(), u("4"));
    EXPECT_TRUE(host.received().isEmpty());
    AlertController::dismissPresentedAlerts();
    settle();

    panel->submitBtnClicked();
    ASSERT_TRUE(card());
    card()->okbuttonCilck();
    ASSERT_TRUE(waitFor([&] { return !host.received().isEmpty(); }));
    EXPECT_EQ(host.received(), QStringList{u("会话失效")});
    EXPECT_FALSE(alertMessages().contains(u("会话失效")));
}
