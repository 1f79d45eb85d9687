// The turn-date quick order panel in a host screen, on its own transport: three kinds
// (open, close today's, close earlier holdings) with what each sends, its confirmation
// keys, and what a sell beyond the maximum quantity is told per kind.
#include "../M3TradeTemplate/M3SessionFixture.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "YR_TurnDate/YR_TurnDate_Classes.h"
#include "platform/DispatchQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Decodes as UTF-8 because the scripted replies below carry Chinese text, which a Latin-1
// conversion would garble.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Hosts a real panel as a child of a plain screen. A test goes through embed, kindClicked, the
// price and quantity fields and submitBtnClicked for each case, then closeAndDrain, so that no
// alert, dialog or running request of one case reaches the next.
class YR_TurnDateQuickPanelTest : public M3SessionTest {
protected:
    void SetUp() override
    {
        // The base goes first, since the window and the servlet used below are inherited from it.
        M3SessionTest::SetUp();
        host_ = new ViewController;
        window->setRootViewController(host_);
        settle();
        // P1 limits 5 to 20, tick 0.05, mode 0: every side and kind.
        servlet.script(u("query_commodity"),
                       {betaRows("query_commodity", u("<REC><CO_I>P1</CO_I><CO_N>黄金</CO_N><SP_U>20.00</SP_U>"
                                                      "<SP_D>5.00</SP_D><SPREAD>0.05</SPREAD><B_T_M>0</B_T_M>"
                                                      "<B_I>7</B_I></REC>"))});
        // The breed ID 7 is the B_I of P1 above. The list must not be empty, as embed waits for it
        // to fill.
        servlet.script(u("directfirmbreed_query"), {betaRows("directfirmbreed_query", u("<REC><BRDID>7</BRDID></REC>"))});
        servlet.script(u("commodity_data_query"),
                       {betaRows("commodity_data_query", u("<REC><CO_I>P1</CO_I><LAST>12.30</LAST><BSL><BS><BQ>1</BQ>"
                                                           "<BP>12.30</BP><SQ>1</SQ><SP>12.35</SP></BS></BSL></REC>"))});
        // Every quantity query is answered with 10, whatever its side or kind: 3 stays within it,
        // 11 goes beyond it.
        servlet.script(u("query_buy_or_sell_quantity"),
                       {protocolResult(u("query_buy_or_sell_quantity"), 0, {}, u("<QUANTITY>10</QUANTITY>"))});
        // Submissions are refused with code -5 and a message, so each one ends in an alert that a
        // test can wait for.
        servlet.script(u("order_submit"), {protocolResult(u("order_submit"), -5, u("不成交"))});
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        // Workers finish before the last settle, so what they leave for the main thread is handled
        // while the fixture still stands.
        DispatchQueue::global().waitForDone();
        settle();
        M3SessionTest::TearDown();
    }
    // Builds the turn-date panel for one side (0 buys, 1 sells) and returns it once it is ready
    // for input, typed as the base class whose interface the tests drive.
    M3Trade_QuickOrderVC* embed(quint64 buyOrSell)
    {
        auto* panel = new YR_TurnDateBuyAndSellInterfaceForQuotationVC;
        OneOrderVO order;
        order.traderID = u("q1");
        order.sessionID = u("77");
        order.marketName = u("示范市场");
        order.commodityID = u("P1");
        order.buyOrSell = buyOrSell;
        panel->setOneOrderVO(order);
        panel->setCommodityURL(servlet.url(QString::fromLatin1(kBetaServletPath)));
        host_->addChildViewController(panel);
        panel->setParent(host_);
        panel->setGeometry(0, 500, 390, M3Trade_QuickOrderVC::kHeight);
        panel->show();
        // Ready means four things: the commodity record, the breed list, a price in its field and
        // the quantity 10. EXPECT is used because ASSERT cannot return from a function that yields
        // a value.
        EXPECT_TRUE(waitFor([&] {
            return panel->rec() && !panel->directFirmBreedArray().isEmpty() && !panel->priceTF()->text().isEmpty() &&
                   panel->canTradeLabel()->text() == u("10");
        }));
        return panel;
    }
    // Looks for the dialog on the host's children, where the panel sits. The first child
    // presenting anything decides: if that is another kind of screen, the cast gives null, just as
    // when nothing is presented.
    UtilTradeOrderAlertViewController* confirmation() const
    {
        for (ViewController* child : host_->childViewControllers())
            if (child->presentedViewController())
                return qobject_cast<UtilTradeOrderAlertViewController*>(child->presentedViewController());
        return nullptr;
    }
    // Dismisses alerts and an open confirmation before closing the panel, then waits for the
    // workers and settles, so the next embed starts with nothing pending.
    void closeAndDrain(M3Trade_QuickOrderVC* panel)
    {
        AlertController::dismissPresentedAlerts();
        if (auto* c = confirmation()) c->cancelbuttonCilck();
        panel->closeView();
        DispatchQueue::global().waitForDone();
        settle();
    }
    ViewController* host_ = nullptr;
};

} // namespace

// Each kind on each side: the kind's fields, its caption, the confirmation's keys.
TEST_F(YR_TurnDateQuickPanelTest, KindsToRequestElements)
{
    const Bundle bundle = turnDateProfile().module.bundle();
    // B_S is the side plus one and S_B is the kind itself. C_M is 2 for both closes, and T_F tells
    // them apart: 1 for today's, 2 for earlier. So side 1 with kind 3 sends 2, 3, 2, 2, while an
    // open leaves C_M and T_F empty.
    const struct {
        const char* name;
        quint64 side;
        int kind;
        const char* bs;
        const char* sb;
        const char* cm;
        const char* tf;
        const char* title;
        const char* caption;
    } cases[] = {
        {"buy, open", 0, 1, "1", "1", "", "", "rbBuyTitle", "ableSettleBasis1"},
        {"buy, close today's", 0, 2, "1", "2", "2", "1", "robBuyTitle", "ableSettleBasis2"},
        {"buy, close earlier", 0, 3, "1", "3", "2", "2", "turnBuyTitle", "ableSettleBasis3"},
        {"sell, close earlier", 1, 3, "2", "3", "2", "2", "turnSellTitle", "ableSettleBasis3"},
        {"sell, close today's", 1, 2, "2", "2", "2", "1", "robSellTitle", "ableSettleBasis2"},
    };
    for (const auto& c : cases) {
        M3Trade_QuickOrderVC* panel = embed(c.side);
        ASSERT_TRUE(panel->turnBtn()) << "three kind buttons";
        EXPECT_EQ(panel->turnBtn()->title(), bundle.localizedString(u(c.side ? "turnSell" : "turnBuy")));
        // Taken before the tap, so that queries from here on can be told from the panel's earlier
        // ones.
        const int asked = servlet.count(u("query_buy_or_sell_quantity"));
        panel->kindClicked(c.kind);
        EXPECT_EQ(panel->orderKind(), c.kind) << c.name;
        EXPECT_EQ(panel->canTradeNameLabel()->text(), bundle.localizedString(u(c.caption))) << c.name;
        // Only the closes are required to ask for the quantity again; nothing is demanded of an
        // open.
        if (c.kind != 1) {
            ASSERT_TRUE(waitFor([&] { return servlet.count(u("query_buy_or_sell_quantity")) > asked; })) << c.name;
            // Another query (the panel's start-up one, an open's) may land after the kind's own,
            // so every query since the tap is looked at, not the last alone.
            const auto askedForKind = [&] {
                // Indexes start at zero: with 2 queries counted before the tap, index 2 is the
                // first one after it.
                for (int n = asked; n < servlet.count(u("query_buy_or_sell_quantity")); ++n)
                    if (servlet.element(u("query_buy_or_sell_quantity"), u("S_B"), n) == u(c.sb)) return true;
                return false;
            };
            EXPECT_TRUE(waitFor(askedForKind))
                << c.name << ": " << servlet.element(u("query_buy_or_sell_quantity"), u("S_B")).toStdString();
            // The label alone would not prove which kind was asked, as every reply says 10; the
            // S_B check above does that.
            ASSERT_TRUE(waitFor([&] { return panel->canTradeLabel()->text() == u("10"); }));
        }
        // 12.35 lies within 5 to 20 and on the tick (5.00 plus 147 steps of 0.05), so the price
        // gives no reason for a refusal.
        panel->priceTF()->setText(u("12.35"));
        panel->quantityTF()->setText(u("3"));
        panel->submitBtnClicked();
        // Checked without waiting: the dialog must be up when submitBtnClicked returns. ASSERT
        // guards the calls through the pointer that follow.
        ASSERT_TRUE(confirmation()) << c.name;
        EXPECT_EQ(confirmation()->headingLabel()->text(), bundle.localizedString(u(c.title))) << c.name;
        // The count runs on through the loop, so each case compares with its own starting value.
        const int sent = servlet.count(u("order_submit"));
        confirmation()->okbuttonCilck();
        ASSERT_TRUE(waitFor([&] { return servlet.count(u("order_submit")) == sent + 1; })) << c.name;
        EXPECT_EQ(servlet.element(u("order_submit"), u("B_S")), u(c.bs)) << c.name;
        EXPECT_EQ(servlet.element(u("order_submit"), u("S_B")), u(c.sb)) << c.name;
        EXPECT_EQ(servlet.element(u("order_submit"), u("C_M")), u(c.cm)) << c.name;
        EXPECT_EQ(servlet.element(u("order_submit"), u("T_F")), u(c.tf)) << c.name;
        EXPECT_EQ(servlet.element(u("order_submit"), u("L_P")), QString(u(""))) << c.name;
        // The refusal's alert must arrive before the clean-up, or it could surface during the next
        // case.
        ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); }));
        closeAndDrain(panel);
    }
}

// A sell beyond the maximum quantity: funds for an open, holdings for both closes.
TEST_F(YR_TurnDateQuickPanelTest, SellQuantityTextsPerKind)
{
    const struct {
        int kind;
        const char* message;
    } cases[] = {{1, "moneyNotEnough"}, {2, "stockNotEnough"}, {3, "stockNotEnough"}};
    const Bundle bundle = turnDateProfile().module.bundle();
    for (const auto& c : cases) {
        M3Trade_QuickOrderVC* panel = embed(1);
        panel->kindClicked(c.kind);
        ASSERT_TRUE(waitFor([&] { return panel->canTradeLabel()->text() == u("10"); }));
        panel->priceTF()->setText(u("12.35"));
        // One more than the 10 available, with a valid price, so only the quantity can be objected
        // to.
        panel->quantityTF()->setText(u("11"));
        panel->submitBtnClicked();
        ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); })) << c.kind;
        EXPECT_EQ(alertMessages().first(), bundle.localizedString(u(c.message))) << c.kind;
        // The message comes in place of the confirmation, not along with it.
        EXPECT_FALSE(confirmation()) << c.kind;
        // Clearing the alerts also keeps first() in the next case from reading this case's
        // message.
        closeAndDrain(panel);
    }
}
