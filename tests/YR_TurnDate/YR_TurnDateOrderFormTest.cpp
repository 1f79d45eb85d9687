// The turn-date order forms on a session: three kinds (open, close today's holdings,
// close earlier holdings) and what each sends, the trade-mode rule by kind, hand-offs of
// today's and earlier holdings, close controls that reach no request, and the holding
// rows' captions.
#include "../M3TradeTemplate/M3OrderFormFixture.h"
#include "M3TradeTemplate/Orders/M3OrderRules.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderPage.h"
#include "M3TradeTemplate/M3Trade_NSUserDefaultsTools.h"
#include "YR_TurnDate/YR_TurnDate_Classes.h"
#include "YR_TurnDate/YR_TurnDate_Records.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"
#include "platform/ui/TextField.h"

#include <gtest/gtest.h>
#include <utility>
#include "support/WorkerDoor.h"

using namespace qorv;
using namespace qorv::test;

namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// C1 mode 0 limits 9 to 11, tick 0.05; C2 mode 1 of breed 8, not the firm's (its buyers
// may only close).
QString turnDateRows()
{
    const char* row = "<REC><CO_I>%1</CO_I><CO_N>%2</CO_N><SPREAD>0.05</SPREAD><SP_U>11.00</SP_U><SP_D>9.00</SP_D>"
                      "<PR_C>10</PR_C><B_T_M>%3</B_T_M><B_I>%4</B_I><CT_S>10</CT_S></REC>";
    return QString::fromLatin1(row).arg(u("C1"), u("白银"), u("0"), u("1")) +
           QString::fromLatin1(row).arg(u("C2"), u("黄金"), u("1"), u("8"));
}

std::shared_ptr<M3Trade_CommodityQueryRepRecVO> commodityRow(const char* mode, const char* breed)
{
    auto c = std::make_shared<M3Trade_CommodityQueryRepRecVO>();
    c->commodityID = u("C1");
    c->commodityName = u("白银");
    c->downLim = u("9");
    c->upLim = u("11");
    c->spreadPrice = u("0.05");
    c->tradeMode = u(mode);
    c->breedID = u(breed);
    return c;
}

OrderTicket ticketOfKind(int kind)
{
    OrderTicket t;
    t.commodityText = u("C1(白银)");
    t.price = u("10");
    t.quantity = u("3");
    t.opening = kind == 1;
    t.closeMode = u("2");
    t.assignedTime = kind == 3 ? 2 : 1;
    return t;
}

} // namespace

class YR_TurnDateOrderFormTest : public M3OrderFormSessionTest {
protected:
    void SetUp() override
    {
        M3OrderFormSessionTest::SetUp();
        servlet.script(u("query_commodity"), {betaRows("query_commodity", turnDateRows())});
        servlet.script(u("directfirmbreed_query"),
                       {betaRows("directfirmbreed_query", QStringLiteral("<REC><BRDID>7</BRDID></REC>"))});
        servlet.script(u("sys_time_query"), {betaSysTime(u("20260105"))});
        servlet.script(u("commodity_data_query"), {betaRows("commodity_data_query", QString())});
        servlet.script(u("query_buy_or_sell_quantity"),
                       {protocolResult(u("query_buy_or_sell_quantity"), 0, {}, u("<QUANTITY>30</QUANTITY>"))});
        servlet.script(u("order_submit"), {protocolResult(u("order_submit"), 0)});
        // The session of the turn-date module itself, as its entry starts it.
        memory = M3Trade_MemoryData::forProfile(turnDateProfile());
        memory->initializeData();
        memory->setSession(sessionOf(u("t1")));
        const int sleeps = clock->sleepsBegun();
        runOnWorker([&] { memory->initData(); });
        EXPECT_TRUE(clock->waitForSleeps(sleeps + 1)) << "the heartbeat's first tick";
    }
    void TearDown() override
    {
        for (auto& f : forms) delete f;
        forms.clear();
        memory.reset();
        SessionStore::disposeProfile(turnDateProfile().module);
        M3OrderFormSessionTest::TearDown();
    }
    M3Trade_OrderCell* turnDateForm(OrderSide side)
    {
        M3Trade_OrderCell* form = side == OrderSide::Buy ? static_cast<M3Trade_OrderCell*>(new YR_TurnDate_BuyOrderCell)
                                                         : new YR_TurnDate_SellOrderCell;
        form->resize(390, 300);
        forms.append(form);
        return form;
    }
    void typeAndSend(M3Trade_OrderCell* form)
    {
        form->priceTF()->setText(u("10.05"));
        form->quantityTF()->setText(u("3"));
        form->submitOrderClicked();
    }
    QString lastOrderTail() const { return lastOrderBetween(u("<B_S>")); }
};

// Each kind button, on both forms: the order's side and kind fields, the quantity query's
// basis and the caption of the available quantity.
TEST_F(YR_TurnDateOrderFormTest, EachKindSendsItsFields)
{
    const struct {
        const char* name;
        OrderSide side;
        int kind;
        const char* tail;   // the order from B_S to the end
        const char* caption;
    } cases[] = {
        {"buy, open", OrderSide::Buy, 1,
         "<B_S>1</B_S><C_I>C1</C_I><P>10.05</P><Q>3</Q><S_B>1</S_B><C_M></C_M><T_F></T_F><L_P></L_P>"
         "<S_I>5001</S_I><SO>0</SO>",
         "ableSettleBasis1"},
        {"buy, close today's", OrderSide::Buy, 2,
         "<B_S>1</B_S><C_I>C1</C_I><P>10.05</P><Q>3</Q><S_B>2</S_B><C_M>2</C_M><T_F>1</T_F><L_P></L_P>"
         "<S_I>5001</S_I><SO>0</SO>",
         "ableSettleBasis2"},
        {"sell, close earlier", OrderSide::Sell, 3,
         "<B_S>2</B_S><C_I>C1</C_I><P>10.05</P><Q>3</Q><S_B>3</S_B><C_M>2</C_M><T_F>2</T_F><L_P></L_P>"
         "<S_I>5001</S_I><SO>0</SO>",
         "ableSettleBasis3"},
        {"sell, close today's", OrderSide::Sell, 2,
         "<B_S>2</B_S><C_I>C1</C_I><P>10.05</P><Q>3</Q><S_B>2</S_B><C_M>2</C_M><T_F>1</T_F><L_P></L_P>"
         "<S_I>5001</S_I><SO>0</SO>",
         "ableSettleBasis2"},
    };
    const Bundle bundle = turnDateProfile().module.bundle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        M3Trade_OrderCell* form = turnDateForm(c.side);
        ASSERT_TRUE(form->turnButton()->isVisibleTo(form));
        const int queries = servlet.count(u("query_buy_or_sell_quantity"));
        if (c.kind == 1) form->openClicked();
        else if (c.kind == 2) form->closeClicked();
        else form->turnClicked();
        EXPECT_EQ(form->ableTradeLabel()->text(), bundle.localizedString(QLatin1String(c.caption)));
        if (c.kind != 1) {
            ASSERT_TRUE(waitFor([&] { return servlet.count(u("query_buy_or_sell_quantity")) == queries + 1; }));
            EXPECT_EQ(servlet.element(u("query_buy_or_sell_quantity"), u("S_B")), QString::number(c.kind));
        }
        // No close mode and no holding-time choice is offered.
        EXPECT_FALSE(form->noFiguerBtn()->isVisibleTo(form));
        EXPECT_FALSE(form->assignTypeBackgroundView()->isVisibleTo(form));
        EXPECT_FALSE(form->assignPriceBackgroundView()->isVisibleTo(form));
        const int orders = servlet.count(u("order_submit"));
        typeAndSend(form);
        confirm();
        ASSERT_TRUE(waitFor([&] { return servlet.count(u("order_submit")) == orders + 1; }));
        EXPECT_EQ(lastOrderTail(), QLatin1String(c.tail));
        ASSERT_TRUE(waitFor([&] { return alertMessages().contains(bundle.localizedString(u("orderSuccess"))); }));
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// The close-mode buttons and the holding-time picker change nothing the form sends: the
// kind alone says which holdings a close takes.
TEST_F(YR_TurnDateOrderFormTest, CloseControlsReachNoRequest)
{
    M3Trade_OrderCell* form = turnDateForm(OrderSide::Sell);
    form->turnClicked();
    form->assignPrice();
    form->assignTime();
    form->didSelectRow(form->assignPickerView(), 0, 0);   // "today's" in the hidden picker
    form->noFiguer();
    EXPECT_EQ(form->delegateType(), u("3"));
    EXPECT_EQ(form->ableTradeLabel()->text(), turnDateProfile().module.bundle().localizedString(u("ableSettleBasis3")));
    form->searchBSQuanrity();
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("query_buy_or_sell_quantity")) >= 2; }));
    EXPECT_EQ(servlet.element(u("query_buy_or_sell_quantity"), u("S_B")), u("3"));
    typeAndSend(form);
    confirm();
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("order_submit")) == 1; }));
    EXPECT_EQ(lastOrderBetween(u("<S_B>"), u("</L_P>")), u("<S_B>3</S_B><C_M>2</C_M><T_F>2</T_F><L_P></L_P>"));
}

// The trade-mode rule by kind, both sides, every trade mode, the breed listed or not: an
// open as the open rule, a close of today's as the close rule, a close of earlier holdings
// only where both pass.
TEST(YR_TurnDateOrderRules, PermissionByKind)
{
    // Per mode: open and close allowed, buy listed / buy not listed / sell listed / sell
    // not listed, as "any", "open", "close" or "never".
    const struct {
        const char* mode;
        const char* cells[4];
    } table[] = {
        {"0", {"any", "any", "any", "any"}},       {"1", {"any", "close", "any", "open"}},
        {"2", {"any", "open", "any", "close"}},    {"3", {"open", "never", "never", "open"}},
        {"4", {"never", "open", "open", "never"}}, {"5", {"never", "never", "never", "never"}},
        // A mode left out or a word is none of the table's: no order of any kind.
        {"", {"never", "never", "never", "never"}}, {"x", {"never", "never", "never", "never"}},
    };
    const M3TradeProfile::OrderForm& form = turnDateProfile().orderForm;
    const QStringList firmBreeds{u("7")};
    for (const auto& row : table) {
        for (int cell = 0; cell < 4; ++cell) {
            const OrderSide side = cell < 2 ? OrderSide::Buy : OrderSide::Sell;
            const auto info = commodityRow(row.mode, cell % 2 == 0 ? "7" : "8");
            const QString rule = u(row.cells[cell]);
            const bool open = rule == u("any") || rule == u("open");
            const bool close = rule == u("any") || rule == u("close");
            const bool expected[] = {open, close, open && close};
            for (int kind = 1; kind <= 3; ++kind) {
                const QString key = M3OrderRules::firstFailure(side, ticketOfKind(kind), info.get(), firmBreeds, form);
                EXPECT_EQ(key, expected[kind - 1] ? QString() : u("unAbleTrade"))
                    << "mode " << row.mode << " cell " << cell << " kind " << kind;
            }
        }
    }
}

// A holdings screen's hand-off opens the form on the kind of the holding's time, with the
// commodity and the quantity handed over; a hand-off of no known time keeps the kind.
TEST_F(YR_TurnDateOrderFormTest, HoldingHandOffPicksTheKindByItsTime)
{
    const struct {
        const char* name;
        const char* historyOrToday;
        const char* kind;
    } cases[] = {{"today's", "1", "2"}, {"earlier", "2", "3"}, {"unknown", "9", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        M3Trade_NSUserDefaultsTools(turnDateProfile())
            .setFromHoilding({{u("buyOrSellFromHolding"), 1},
                              {u("commodityIDFromHolding"), u("C1")},
                              {u("canBuyGoodsFromHolding"), u("6")},
                              {u("historyOrToday"), u(c.historyOrToday)}});
        M3Trade_OrderCell* form = turnDateForm(OrderSide::Sell);
        EXPECT_EQ(form->delegateType(), QLatin1String(c.kind));
        EXPECT_EQ(form->quantityTF()->text(), u("6"));
        EXPECT_TRUE(form->commodityTF()->text().startsWith(u("C1")));
        EXPECT_TRUE(M3Trade_NSUserDefaultsTools(turnDateProfile()).isFromHoilding().isEmpty());
    }
}

// The holding rows caption today's holdings as transfers, any other row plainly.
TEST(YR_TurnDateHoldingRows, CaptionsByHoldingTime)
{
    const struct {
        const char* historyOrToday;   // "" stands for a row without one
        const char* buy;
        const char* sell;
    } cases[] = {{"1", "rotBuy", "rotSell"}, {"2", "CommodityBuy", "CommoditySell"}, {"", "CommodityBuy", "CommoditySell"}};
    const Bundle bundle = turnDateProfile().module.bundle();
    for (const auto& c : cases) {
        YR_TurnDate_CommodityInfoCell cell(u("BuyCommodityCollectInfoCell"));
        M3HoldingEntry entry;
        entry.commodityID = u("C1");
        entry.historyOrToday = *c.historyOrToday ? u(c.historyOrToday) : QString();
        cell.resize(390, 40);
        cell.matchaData(entry);
        EXPECT_EQ(cell.buyLabel()->text(), bundle.localizedString(u(c.buy))) << c.historyOrToday;
        EXPECT_EQ(cell.sellLabel()->text(), bundle.localizedString(u(c.sell))) << c.historyOrToday;
        // Each caption is read whole ("买转今" was cut to "…" in a one-character badge) and
        // covers none of its side's quantities.
        for (const auto& [caption, quantities] : {std::pair{cell.buyLabel(), cell.buy()}, std::pair{cell.sellLabel(), cell.sell()}}) {
            EXPECT_LE(Fonts::textWidth(caption->text(), caption->labelFont()), caption->width()) << c.historyOrToday;
            EXPECT_GE(quantities->x(), caption->x() + caption->width()) << c.historyOrToday;
        }
    }
    // The summary takes the row's time as received.
    auto row = std::make_shared<YR_TurnDateHoldingQueryRepRecVO>();
    row->commodityID = u("C1");
    row->buyHolding = u("2");
    row->historyOrToday = u("1");
    const auto entries = M3HoldingSummary::fromRows({row}, {});
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.at(0).historyOrToday, u("1"));
}
