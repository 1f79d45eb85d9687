// What a module changes in the M3 order form through its profile: the kinds its choices
// send (the time-bargain table, and an invented module whose closes of today's and of
// earlier holdings are kinds of their own), the extra checks (a quantity step, a
// direct-trade list naming commodities), and on an invented listing market the submit and
// pick buttons by listing mode, the order mode and listing number its orders carry, its
// quote area in place of the levels and the open that waits for a price.
#include "M3OrderFormFixture.h"
#include "HttpTrade/Record.h"
#include "M3TradeTemplate/Orders/M3OrderRules.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderCell.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include <gtest/gtest.h>

namespace qorv {

// The invented listing module's order: the template's elements, then the order mode and
// the listing's number.
class GammaM3_OrderSubmitRequsetVO : public M3Trade_OrderSubmitRequsetVO {
    QORV_RECORD(GammaM3_OrderSubmitRequsetVO, M3Trade_OrderSubmitRequsetVO)
public:
    QString orderMode, pengdingOrderBillNum;
};

QORV_TWIN_WHOLE_FIELDS(GammaM3_OrderSubmitRequsetVO, QORV_S("U", userID), QORV_S("B_S", bsFlag),
                       QORV_S("C_I", commodityID), QORV_S("P", orderPrice), QORV_S("Q", orderQuantitiy),
                       QORV_S("S_B", orderType), QORV_S("C_M", transferMethod), QORV_S("T_F", timeFlag),
                       QORV_S("L_P", transferPrice), QORV_S("S_I", sessionID), QORV_S("SO", specialOrder),
                       QORV_S("OPT", orderMode), QORV_S("PN", pengdingOrderBillNum))

} // namespace qorv

using namespace qorv;
using namespace qorv::test;

namespace m3kinds {

QString utf8(const char* s)
{
    return QString::fromUtf8(s);
}

// Open "1"; a close of today's holdings "2" and of earlier ones "3", both by holding time.
M3OrderKinds ownCloseKinds()
{
    return {{true, {}, 0, utf8("1"), {}, {}, false},
            {false, utf8("2"), 1, utf8("2"), utf8("2"), utf8("1"), false},
            {false, utf8("2"), 2, utf8("3"), utf8("2"), utf8("2"), false}};
}

OrderTicket choice(bool opening, const char* closeMode = "1", int time = 1)
{
    OrderTicket t;
    t.commodityText = utf8("C1(白银)");
    t.price = utf8("10");
    t.quantity = utf8("4");
    t.assignedPrice = utf8("9.5");
    t.opening = opening;
    t.closeMode = utf8(closeMode);
    t.assignedTime = time;
    return t;
}

std::shared_ptr<M3Trade_CommodityQueryRepRecVO> commodity(const char* mode = "0", const char* breed = "1",
                                                          const char* step = "2")
{
    auto c = std::make_shared<M3Trade_CommodityQueryRepRecVO>();
    c->commodityID = utf8("C1");
    c->commodityName = utf8("白银");
    c->downLim = utf8("9");
    c->upLim = utf8("11");
    c->spreadPrice = utf8("0.5");
    c->spreadQuantity = utf8(step);
    c->tradeMode = utf8(mode);
    c->breedID = utf8(breed);
    return c;
}

// An unset element is nil (it goes out empty); "" here stands for nil.
QString orNil(const char* s)
{
    return *s ? utf8(s) : QString();
}

} // namespace m3kinds

using m3kinds::utf8;

// Each choice of the form under both tables: the order's four kind fields, the quantity
// query's basis, and whether the module takes the choice at all.
TEST(M3OrderKinds, EachChoiceSendsItsKindsFields)
{
    M3TradeProfile::OrderForm timeBargain;
    M3TradeProfile::OrderForm ownCloses;
    ownCloses.kinds = m3kinds::ownCloseKinds();
    const struct {
        const char* name;
        const M3TradeProfile::OrderForm* form;
        OrderTicket ticket;
        const char *basis, *method, *timeFlag, *price;   // "" unset
        bool offered;
    } cases[] = {
        {"open", &timeBargain, m3kinds::choice(true), "1", "", "", "", true},
        {"close any holding", &timeBargain, m3kinds::choice(false, "1"), "2", "1", "", "", true},
        {"close today's by time", &timeBargain, m3kinds::choice(false, "2", 1), "2", "2", "1", "", true},
        {"close earlier by time", &timeBargain, m3kinds::choice(false, "2", 2), "2", "2", "2", "", true},
        {"close by holding price", &timeBargain, m3kinds::choice(false, "3"), "2", "3", "", "9.5", true},
        {"own kinds: open", &ownCloses, m3kinds::choice(true), "1", "", "", "", true},
        {"own kinds: today's holdings", &ownCloses, m3kinds::choice(false, "2", 1), "2", "2", "1", "", true},
        {"own kinds: earlier holdings", &ownCloses, m3kinds::choice(false, "2", 2), "3", "2", "2", "", true},
        {"own kinds: no close of any holding", &ownCloses, m3kinds::choice(false, "1"), "", "", "", "", false},
        {"own kinds: no close by price", &ownCloses, m3kinds::choice(false, "3"), "", "", "", "", false},
    };
    const auto info = m3kinds::commodity();
    for (const auto& c : cases) {
        M3Trade_OrderSubmitRequsetVO order;
        M3OrderRules::fillOrderRequest(order, OrderSide::Sell, c.ticket, utf8("C1"), *c.form);
        EXPECT_EQ(order.orderType, m3kinds::orNil(c.basis)) << c.name;
        EXPECT_EQ(order.transferMethod, m3kinds::orNil(c.method)) << c.name;
        EXPECT_EQ(order.timeFlag, m3kinds::orNil(c.timeFlag)) << c.name;
        EXPECT_EQ(order.transferPrice, m3kinds::orNil(c.price)) << c.name;
        EXPECT_EQ(order.bsFlag, utf8("2")) << c.name;
        EXPECT_EQ(order.specialOrder, utf8("0")) << c.name;

        M3Trade_QueryBuyOrSellQuantityRequsetVO quantity;
        M3OrderRules::fillQuantityRequest(quantity, OrderSide::Sell, c.ticket, utf8("C1"), *c.form);
        // A choice without a kind still asks as the close it is.
        EXPECT_EQ(quantity.orderType, c.offered ? utf8(c.basis) : utf8("2")) << c.name;
        EXPECT_EQ(quantity.price, utf8("10")) << c.name;

        const QString failure = M3OrderRules::firstFailure(OrderSide::Sell, c.ticket, info.get(), {}, *c.form);
        EXPECT_EQ(failure, c.offered ? QString() : utf8("unAbleTrade")) << c.name;
    }
}

// The checks a module adds, at their place in the order of checks.
TEST(M3OrderKinds, ExtraChecksOfAModule)
{
    M3TradeProfile::OrderForm plain;
    M3TradeProfile::OrderForm stepped;
    stepped.checksQuantityStep = true;
    M3TradeProfile::OrderForm namesCommodities;
    namesCommodities.directListNamesCommodities = true;
    const auto withQuantity = [](const char* q, const char* price = "10") {
        OrderTicket t = m3kinds::choice(true);
        t.quantity = utf8(q);
        t.price = utf8(price);
        return t;
    };
    // Mode 3 on the buy side opens only for the firm's own commodities.
    const auto firmOnly = m3kinds::commodity("3", "8");
    const struct {
        const char* name;
        const M3TradeProfile::OrderForm* form;
        OrderTicket ticket;
        std::shared_ptr<M3Trade_CommodityQueryRepRecVO> info;
        QStringList firmList;
        const char* key;
    } cases[] = {
        {"no step checked: any quantity", &plain, withQuantity("3"), m3kinds::commodity(), {}, ""},
        {"a whole number of steps", &stepped, withQuantity("4"), m3kinds::commodity(), {}, ""},
        {"off the step", &stepped, withQuantity("3"), m3kinds::commodity(), {}, "tfQuantityIsErrorWithSpread"},
        {"a step of 0 never fails", &stepped, withQuantity("3"), m3kinds::commodity("0", "1", "0"), {}, ""},
        {"the price is checked before the step", &stepped, withQuantity("3", "10.2"), m3kinds::commodity(), {},
         "tfPriceIsErrorWithSpread"},
        {"the step before the length", &stepped, withQuantity("1000000001"), m3kinds::commodity(), {},
         "tfQuantityIsErrorWithSpread"},
        {"a list of breeds does not name the commodity", &plain, withQuantity("4"), firmOnly, {utf8("C1")},
         "unAbleTrade"},
        {"a list naming commodities", &namesCommodities, withQuantity("4"), firmOnly, {utf8("C1")}, ""},
        {"a list naming commodities, another one", &namesCommodities, withQuantity("4"), firmOnly, {utf8("C2")},
         "unAbleTrade"},
        {"the breed counts on either list", &plain, withQuantity("4"), firmOnly, {utf8("8")}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(M3OrderRules::firstFailure(OrderSide::Buy, c.ticket, c.info.get(), c.firmList, *c.form), utf8(c.key))
            << c.name;
}

// ---------------------------------------------------------------- forms of invented modules

namespace m3kinds {

// C1 mode 0, limits 9 to 11, tick 0.05, quantity step 2.
QString listingRows()
{
    return utf8("<REC><CO_I>C1</CO_I><CO_N>白银</CO_N><SPREAD>0.05</SPREAD><MQ>2</MQ><SP_U>11.00</SP_U><SP_D>9.00</SP_D>"
             "<PR_C>10</PR_C><B_T_M>0</B_T_M><B_I>1</B_I><CT_S>10</CT_S></REC>");
}

// A quote area that shows the commodity it was pointed at, and offers its price on a tap.
struct ShownArea {
    QPointer<Label> view;
    QStringList shown;
    std::function<void(const QString&)> tapped;
};

} // namespace m3kinds

class M3OrderKindsFormTest : public M3OrderFormSessionTest {
protected:
    void SetUp() override
    {
        M3OrderFormSessionTest::SetUp();
        servlet.script(utf8("query_commodity"), {betaRows("query_commodity", m3kinds::listingRows())});
        servlet.script(utf8("directfirmbreed_query"), {betaRows("directfirmbreed_query", QString())});
        servlet.script(utf8("sys_time_query"), {betaSysTime(utf8("20260105"))});
        servlet.script(utf8("commodity_data_query"), {betaRows("commodity_data_query", QString())});
        servlet.script(utf8("query_buy_or_sell_quantity"),
                       {protocolResult(utf8("query_buy_or_sell_quantity"), 0, {}, utf8("<QUANTITY>30</QUANTITY>"))});
        servlet.script(utf8("order_submit"), {protocolResult(utf8("order_submit"), 0)});
        memory = startSession();
    }
    // The fixture's module as a listing market: its own order record, the buttons of the
    // mode `listingMode` holds, a quote area, a step, and opens that wait for a price.
    M3TradeProfile listingProfile()
    {
        M3TradeProfile p = profile;
        p.recordPrefixes = {utf8("GammaM3_")};
        p.orderForm.checksQuantityStep = true;
        p.orderForm.openQuantityNeedsPrice = true;
        p.orderForm.pickSuccessKey = utf8("pickBillSuccess");
        const auto mode = listingMode;
        p.orderForm.buttons = [mode](const M3Trade_MemoryData&, OrderSide side) {
            // 0 both list; 1 buyers list, sellers pick; 2 sellers list, buyers pick.
            const bool lists = *mode == 0 || (*mode == 1) == (side == OrderSide::Buy);
            return OrderFormButtons{lists, *mode != 0 && !lists, utf8("hangOrder")};
        };
        const auto area = this->area;
        p.orderForm.makeQuoteArea = [area](const std::shared_ptr<M3Trade_MemoryData>&, QWidget* parent,
                                           std::function<void(const QString&)> tapped) {
            area->view = new Label(utf8("best"), parent);
            area->tapped = std::move(tapped);
            return M3TradeProfile::OrderForm::QuoteArea{area->view, [area](const QString& id) { area->shown << id; }};
        };
        return p;
    }
    // The last order's elements from S_B to the end of its request.
    QString lastOrderTail() const { return lastOrderBetween(utf8("<S_B>")); }

    std::shared_ptr<int> listingMode = std::make_shared<int>(0);
    std::shared_ptr<m3kinds::ShownArea> area = std::make_shared<m3kinds::ShownArea>();
};

TEST_F(M3OrderKindsFormTest, ButtonsFollowTheListingModeAndSide)
{
    const struct {
        int mode;
        OrderSide side;
        bool submit, pick;
    } cases[] = {
        {0, OrderSide::Buy, true, false},  {0, OrderSide::Sell, true, false}, {1, OrderSide::Buy, true, false},
        {1, OrderSide::Sell, false, true}, {2, OrderSide::Buy, false, true},  {2, OrderSide::Sell, true, false},
    };
    for (const auto& c : cases) {
        *listingMode = c.mode;
        M3Trade_OrderCell* form = makeForm(listingProfile(), c.side);
        EXPECT_EQ(!form->submitBtn()->isHidden(), c.submit) << "mode " << c.mode;
        EXPECT_EQ(!form->pickUpBillButton()->isHidden(), c.pick) << "mode " << c.mode;
        EXPECT_EQ(form->submitBtn()->title(), utf8("hangOrder"));
    }
    // Without the hook the form keeps its one submit button under the side's title.
    M3Trade_OrderCell* plain = makeForm(profile, OrderSide::Buy);
    EXPECT_TRUE(plain->pickUpBillButton()->isHidden());
    EXPECT_EQ(plain->submitBtn()->title(), utf8("buyFlag"));
}

TEST_F(M3OrderKindsFormTest, ListingAndPickOrdersCarryTheirMode)
{
    *listingMode = 2;
    M3Trade_OrderCell* buy = makeForm(listingProfile(), OrderSide::Buy);
    buy->priceTF()->setText(utf8("10.05"));
    buy->quantityTF()->setText(utf8("3"));
    buy->buttonPickUpBillClicked();
    EXPECT_EQ(confirmation(), nullptr) << "3 is off the quantity step of 2";
    EXPECT_EQ(alertMessages(), QStringList{utf8("tfQuantityIsErrorWithSpread")});
    AlertController::dismissPresentedAlerts();

    buy->quantityTF()->setText(utf8("4"));
    buy->buttonPickUpBillClicked();
    ASSERT_TRUE(confirmation());
    EXPECT_EQ(confirmation()->headingLabel()->text(), utf8("confirmPickBill"));
    confirmation()->okbuttonCilck();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(utf8("pickBillSuccess")); }));
    EXPECT_EQ(lastOrderTail(), utf8("<S_B>1</S_B><C_M></C_M><T_F></T_F><L_P></L_P><S_I>5001</S_I><SO>0</SO>"
                                 "<OPT>2</OPT><PN></PN>"));
    EXPECT_EQ(buy->submitTypeString(), utf8("2"));
    AlertController::dismissPresentedAlerts();
    settle();

    M3Trade_OrderCell* sell = makeForm(listingProfile(), OrderSide::Sell);
    sell->closeClicked();
    sell->assignPrice();
    sell->assignPriceTF()->setText(utf8("9.5"));
    sell->priceTF()->setText(utf8("10.05"));
    sell->quantityTF()->setText(utf8("6"));
    sell->submitOrderClicked();
    confirm();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(utf8("orderSuccess")); }));
    EXPECT_EQ(lastOrderTail(), utf8("<S_B>2</S_B><C_M>3</C_M><T_F></T_F><L_P>9.5</L_P><S_I>5001</S_I><SO>0</SO>"
                                 "<OPT>1</OPT><PN></PN>"));
}

TEST_F(M3OrderKindsFormTest, QuoteAreaTakesTheLevelsPlaceAndOpensWaitForAPrice)
{
    M3Trade_OrderCell* form = makeForm(listingProfile(), OrderSide::Buy);
    ASSERT_TRUE(area->view);
    EXPECT_EQ(form->quoteAreaView(), area->view.data());
    EXPECT_TRUE(form->priceInfoView()->isHidden()) << "no levels beside the quote area";
    ASSERT_FALSE(area->shown.isEmpty());
    EXPECT_EQ(area->shown.last(), utf8("C1"));

    form->searchBSQuanrity();
    settle();
    EXPECT_EQ(servlet.count(utf8("query_buy_or_sell_quantity")), 0) << "an open without a price asks nothing";
    area->tapped(utf8("10.10"));
    EXPECT_EQ(form->priceTF()->text(), utf8("10.10"));
    ASSERT_TRUE(waitFor([&] { return form->ableLabel()->text() == utf8("30"); }));
    EXPECT_EQ(servlet.element(utf8("query_buy_or_sell_quantity"), utf8("PRICE")), utf8("10.10"));
    EXPECT_EQ(servlet.element(utf8("query_buy_or_sell_quantity"), utf8("S_B")), utf8("1"));
}

// A module whose closes are kinds of their own sends its kind in both requests.
TEST_F(M3OrderKindsFormTest, OwnCloseKindsGoOutInBothRequests)
{
    M3TradeProfile p = profile;
    p.orderForm.kinds = m3kinds::ownCloseKinds();
    M3Trade_OrderCell* form = makeForm(p, OrderSide::Sell);
    form->closeClicked();
    // The close's own query first, so the one below is the last the servlet sees.
    ASSERT_TRUE(waitFor([&] { return servlet.count(utf8("query_buy_or_sell_quantity")) == 1; }));
    form->assignTime();
    form->didSelectRow(form->assignPickerView(), 1, 0);
    form->searchBSQuanrity();
    ASSERT_TRUE(waitFor([&] { return servlet.element(utf8("query_buy_or_sell_quantity"), utf8("S_B")) == utf8("3"); }));
    form->priceTF()->setText(utf8("10.05"));
    form->quantityTF()->setText(utf8("3"));
    form->submitOrderClicked();
    confirm();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(utf8("orderSuccess")); }));
    EXPECT_EQ(lastOrderTail(), utf8("<S_B>3</S_B><C_M>2</C_M><T_F>2</T_F><L_P></L_P><S_I>5001</S_I><SO>0</SO>"));

    // A close of any holding is no kind of this module: it is refused before it goes out.
    AlertController::dismissPresentedAlerts();
    settle();
    form->noFiguer();
    form->priceTF()->setText(utf8("10.05"));
    form->quantityTF()->setText(utf8("3"));
    form->submitOrderClicked();
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_EQ(alertMessages(), QStringList{utf8("unAbleTrade")});
    EXPECT_EQ(servlet.count(utf8("order_submit")), 1);
}
