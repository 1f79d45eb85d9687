// The M3 quick order panel embedded in a host screen, on its own transport: the four start
// documents, the price prefilled from the opposite level 1 (or the last price), tapped
// quotation prices, the submit state, its own checks, the close element of a close and an
// open, how refusals and successes end, and a panel closed before its replies.
#include "M3SessionFixture.h"
#include "M3TradeTemplate/M3Trade_TradeInterface.h"
#include "M3TradeTemplate/QuickPanel/M3Trade_QuickOrderVC.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/QuantityKeypad.h"
#include "platform/DispatchQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Literals in this file are UTF-8, Chinese and full-width digits included, so they are decoded as
// such. An empty literal gives an empty QString, which compares equal to a null one; the
// empty-price checks below rely on that.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// P0 is another commodity; P1 limits 5 to 20, tick 0.05, mode 1 of breed 7 (the firm's:
// every side and basis).
QByteArray panelCommodities(const char* breed = "7")
{
    // P0 comes first and has no limits, tick or breed, so a panel that took the first row instead
    // of matching the code would show the wrong name and have no limits to judge by. The breed is
    // a parameter so that a test can move P1 out of the firm's list, which holds 7.
    return betaRows("query_commodity",
                    QStringLiteral("<REC><CO_I>P0</CO_I><CO_N>别的</CO_N></REC>"
                                   "<REC><CO_I>P1</CO_I><CO_N>黄金</CO_N><SP_U>20.00</SP_U><SP_D>5.00</SP_D>"
                                   "<SPREAD>0.05</SPREAD><MQ>1</MQ><B_T_M>1</B_T_M><B_I>%1</B_I></REC>")
                        .arg(QLatin1String(breed)));
}

QByteArray panelQuote(const QString& levels, const char* last = "12.32")
{
    // Both values go in with one two-argument arg call, so text inside the levels is never
    // searched for further place marks. Empty levels give an empty BSL element, which is a
    // different case from a level whose price is 0.
    return betaRows("commodity_data_query",
                    QStringLiteral("<REC><CO_I>P1</CO_I><LAST>%1</LAST><BSL>%2</BSL></REC>").arg(QLatin1String(last), levels));
}

QString level(const char* bid, const char* ask)
{
    // BP is the bid and SP the ask. A buyer's price is prefilled from SP and a seller's from BP,
    // so the tests set the two apart to show which was taken. Both quantities stay 1, as these
    // tests vary the prices alone.
    return QStringLiteral("<BS><BQ>1</BQ><BP>%1</BP><SQ>1</SQ><SP>%2</SP></BS>").arg(QLatin1String(bid), QLatin1String(ask));
}

QByteArray panelQuantity(const char* q)
{
    return protocolResult(u("query_buy_or_sell_quantity"), 0, {}, QStringLiteral("<QUANTITY>%1</QUANTITY>").arg(QLatin1String(q)));
}

// Embeds panels in a plain host controller and scripts a working reply for each of the four start
// protocols. A test that needs another answer scripts that protocol again before it calls embed,
// because the panel sends its requests as soon as it is shown.
class M3QuickPanelTest : public M3SessionTest {
protected:
    void SetUp() override
    {
        // The base goes first, since the window and the servlet used below belong to it. The host
        // is made the root and settled before a panel exists, so the panel's show meets a window
        // that is already laid out.
        M3SessionTest::SetUp();
        panelHost = new ViewController;
        window->setRootViewController(panelHost);
        settle();
        scriptPanelStart();
        // With these levels a buyer starts at 12.35 and a seller at 12.30. The last price, 12.32,
        // differs from both, so a test can tell a fallback from a level price.
        servlet.script(u("commodity_data_query"), {panelQuote(level("12.30", "12.35"))});
        servlet.script(u("query_buy_or_sell_quantity"), {panelQuantity("10")});
    }
    void scriptPanelStart(const char* breed = "7")
    {
        // Kept apart from SetUp because some tests need these two again, with another breed or
        // after a module session has started. The firm's list is 7 whatever breed the commodity
        // gets, so passing "8" makes P1 an unlisted breed.
        servlet.script(u("query_commodity"), {panelCommodities(breed)});
        servlet.script(u("directfirmbreed_query"),
                       {betaRows("directfirmbreed_query", QStringLiteral("<REC><BRDID>7</BRDID></REC>"))});
    }
    void TearDown() override
    {
        // The order matters: alerts go first, then the workers finish, then settle delivers what
        // they posted to the main thread, and the base is torn down last. Tearing the base down
        // earlier would let a late reply run against objects that are gone.
        AlertController::dismissPresentedAlerts();
        DispatchQueue::global().waitForDone();
        settle();
        M3SessionTest::TearDown();
    }
    // Takes 0 for a buyer and 1 for a seller. The order and the address are set before the panel
    // is shown, because showing it starts the requests that read them. The host becomes the parent
    // and owns the panel; closeView later removes it, so a test that looks at the panel after a
    // close must hold a QPointer.
    M3Trade_QuickOrderVC* embed(quint64 buyOrSell)
    {
        auto* panel = new M3Trade_QuickOrderVC(profile);
        OneOrderVO order;
        order.traderID = u("q1");
        order.sessionID = u("77");
        order.marketName = u("示范市场");
        order.commodityID = u("P1");
        order.buyOrSell = buyOrSell;
        panel->setOneOrderVO(order);
        panel->setCommodityURL(servlet.url(QString::fromLatin1(kBetaServletPath)));
        panelHost->addChildViewController(panel);
        panel->setParent(panelHost);
        panel->setGeometry(0, 500, 390, M3Trade_QuickOrderVC::kHeight);
        panel->show();
        return panel;
    }
    bool started(M3Trade_QuickOrderVC* panel, const char* price = "12.35")
    {
        // Each condition stands for one start document: the commodity row, the firm's breeds, the
        // quotation's price and the quantity. The replies come in no fixed order, so all four are
        // awaited together. The default price suits a buyer; a seller's test has to pass "12.30"
        // or the wait runs out.
        return waitFor([&] {
            return panel->rec() && !panel->directFirmBreedArray().isEmpty() && panel->priceTF()->text() == u(price) &&
                   panel->canTradeLabel()->text() == u("10");
        });
    }
    UtilTradeOrderAlertViewController* confirmation() const
    {
        // The card is presented on a child of the host, not on the host itself, so the children
        // are searched. The result is null when nothing is presented, and also when the controller
        // found is of another type.
        for (ViewController* child : panelHost->childViewControllers())
            if (child->presentedViewController())
                return qobject_cast<UtilTradeOrderAlertViewController*>(child->presentedViewController());
        return nullptr;
    }
    // Whether some request of the protocol carried the element's value (requests sent
    // without waiting may reach the server in either order).
    bool anySent(const char* protocol, const char* element, const QString& value) const
    {
        for (int n = 0; n < servlet.count(u(protocol)); ++n)
            if (servlet.element(u(protocol), u(element), n) == value) return true;
        return false;
    }
    void closeAndDrain(M3Trade_QuickOrderVC* panel)
    {
        // Ends one case of a loop so that the next starts with no alert, panel or pending reply
        // left over. A null panel is accepted because some cases end with the panel having closed
        // itself. After the settle a raw pointer to the panel must not be used again.
        AlertController::dismissPresentedAlerts();
        if (panel) panel->closeView();
        DispatchQueue::global().waitForDone();
        settle();
    }

    // Created anew in SetUp for each test and handed to the window as its root controller.
    ViewController* panelHost = nullptr;
};

TEST_F(M3QuickPanelTest, TheFourStartDocuments)
{
    M3Trade_QuickOrderVC* panel = embed(1);
    ASSERT_TRUE(started(panel, "12.30")) << "a seller meets the best bid";
    for (const char* protocol : {"query_commodity", "commodity_data_query", "directfirmbreed_query", "query_buy_or_sell_quantity"}) {
        // Index 0 is enough even for the quantity query, which is sent twice: both requests carry
        // the same trader and session, whichever arrives first.
        EXPECT_EQ(servlet.element(u(protocol), u("U"), 0), u("q1")) << protocol;
        EXPECT_EQ(servlet.element(u(protocol), u("S_I"), 0), u("77")) << protocol;
    }
    EXPECT_EQ(servlet.element(u("query_commodity"), u("C_I"), 0), u("P1"));
    EXPECT_EQ(servlet.element(u("commodity_data_query"), u("C_I"), 0), u("P1"));
    EXPECT_EQ(servlet.element(u("query_buy_or_sell_quantity"), u("C_I"), 0), u("P1"));
    // Side 1 of the handed-over order is written as B_S 2. S_B is 1 because a new panel starts on
    // open; a tap on the basis button turns it to 2.
    EXPECT_EQ(servlet.element(u("query_buy_or_sell_quantity"), u("B_S"), 0), u("2"));
    EXPECT_EQ(servlet.element(u("query_buy_or_sell_quantity"), u("S_B"), 0), u("1"));
    // The start's query and the one the prefilled price sends run in either order.
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("query_buy_or_sell_quantity")) == 2; }));
    QStringList prices;
    for (int n = 0; n < 2; ++n) prices << servlet.element(u("query_buy_or_sell_quantity"), u("PRICE"), n);
    // Sorting removes the dependence on arrival order: the empty price always comes before
    // "12.30".
    prices.sort();
    EXPECT_EQ(prices, (QStringList{QString(""), u("12.30")}))
        << "the start's query carries the empty field of that moment; the prefilled price asks again";
    EXPECT_EQ(panel->rec()->commodityName, u("黄金")) << "the handed-over commodity's row";
    EXPECT_EQ(panel->commdityNameLabel()->text(), u("黄金  P1"));
    EXPECT_EQ(panel->tradeIDLabel()->text(), u("示范市场  q1"));
    EXPECT_EQ(panel->highestBtn()->title(), u("20.00"));
    EXPECT_EQ(panel->lowestBtn()->title(), u("5.00"));
    EXPECT_EQ(panel->directFirmBreedArray(), QStringList{u("7")});
    // The quantity reply feeds the keypad's limit as well as the label, so the two must agree.
    EXPECT_EQ(panel->priceNumberView()->storehouseNumber(), 10);
}

TEST_F(M3QuickPanelTest, PrefilledPriceByQuotation)
{
    // Each row gives a side, a quotation and the text expected in the field. The last price steps
    // in when a level exists but its price is 0 or unreadable; with no level at all the field
    // stays empty although the last price is 12.32. The 12345.50 row is far above the upper limit
    // of 20 and is still shown, so prefilling does not apply the limits.
    const struct {
        const char* name;
        quint64 side;
        QByteArray reply;
        const char* price;   // "" empty field
    } cases[] = {
        {"a buyer meets the best ask", 0, panelQuote(level("12.30", "12.35")), "12.35"},
        {"an empty ask: the last price", 0, panelQuote(level("12.30", "0")), "12.32"},
        {"an empty bid for a seller: the last price", 1, panelQuote(level("0", "12.35"), "12.5"), "12.50"},
        {"a long price with the field's two decimals", 0, panelQuote(level("1", "12345.5")), "12345.50"},
        {"more decimals than the field takes: \"%.2f\" of the number", 0, panelQuote(level("1", "12.346")), "12.35"},
        {"no levels: the field stays empty", 0, panelQuote(QString()), ""},
        {"an unread ask: the last price", 0, panelQuote(level("12.30", "NaN")), "12.32"},
        // Once "十二点五.00", a word padded as a price.
        {"an unread ask and last price: empty", 0, panelQuote(level("12.30", "十二点五"), "十二点五"), ""},
        {"an unread bid and last price: empty", 1, panelQuote(level("NaN", "12.35"), "NaN"), ""},
    };
    for (const auto& c : cases) {
        servlet.script(u("commodity_data_query"), {c.reply});
        // The count is taken before embedding because earlier cases have sent quotation requests
        // too. Waiting for exactly one more ties the checks to this panel's own request.
        const int before = servlet.count(u("commodity_data_query"));
        M3Trade_QuickOrderVC* panel = embed(c.side);
        ASSERT_TRUE(waitFor([&] { return servlet.count(u("commodity_data_query")) == before + 1 && panel->rec(); })) << c.name;
        // For the rows that expect an empty field this wait succeeds at once, since the field
        // starts empty. The drain and the second check below are what show that the quotation left
        // it so.
        ASSERT_TRUE(waitFor([&] { return panel->priceTF()->text() == u(c.price); })) << c.name;
        // The quotation's own step has run by now, and left the price as it is.
        DispatchQueue::global().waitForDone();
        settle();
        EXPECT_EQ(panel->priceTF()->text(), u(c.price)) << c.name;
        closeAndDrain(panel);
    }
}

// The start price in each spelling a centre may write: the field takes the number read,
// and the quantity is asked at it; one that does not read (and a last price that does not
// either) leaves the field empty and asks at no price.
TEST_F(M3QuickPanelTest, TheStartPriceIsTheNumberReadOrNothing)
{
    // The first four spellings read as numbers and are shown with two decimals: "4.5365E2" is
    // 453.65 and "5,611" becomes 5611.00. The other three do not read as a number, so no digits
    // are picked out of "453.65元".
    const struct {
        const char* name;
        const char* ask;
        const char* field;  // "": the field stays empty
    } cases[] = {
        {"grouped", "5,611", "5611.00"},
        {"signed", "+453.65", "453.65"},
        {"exponent", "4.5365E2", "453.65"},
        {"full-width", "４５３.６５", "453.65"},
        {"a unit after it", "453.65元", ""},
        {"the dash", "--", ""},
        {"NaN", "NaN", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The last price spelt alike, so that no fallback hides the spelling.
        servlet.script(u("commodity_data_query"),
                       {betaRows("commodity_data_query",
                                 u("<REC><CO_I>P1</CO_I><LAST>%1</LAST><BSL><BS><BQ>1</BQ><BP>12.30</BP><SQ>1</SQ>"
                                   "<SP>%1</SP></BS></BSL></REC>")
                                     .arg(u(c.ask)))});
        // Both counts are starting points for this case. The quantity count is also the index of
        // this panel's first query in the loop below.
        const int quotes = servlet.count(u("commodity_data_query"));
        const int queries = servlet.count(u("query_buy_or_sell_quantity"));
        M3Trade_QuickOrderVC* panel = embed(0);
        ASSERT_TRUE(waitFor([&] { return servlet.count(u("commodity_data_query")) > quotes && panel->rec(); }));
        DispatchQueue::global().waitForDone();
        settle();
        EXPECT_EQ(panel->priceTF()->text(), u(c.field));
        // The start's query and, when priced, the one at its price, in either order.
        const int expected = *c.field ? 2 : 1;
        ASSERT_TRUE(waitFor([&] {
            return servlet.count(u("query_buy_or_sell_quantity")) >= queries + expected && panel->canTradeLabel()->text() == u("10");
        }));
        // The wait above is met as soon as enough queries have arrived. This pause gives a surplus
        // one time to come in, and the exact list comparison then fails on it.
        pumpFor(50);
        QStringList prices;
        for (int n = queries; n < servlet.count(u("query_buy_or_sell_quantity")); ++n)
            prices << servlet.element(u("query_buy_or_sell_quantity"), u("PRICE"), n);
        prices.sort();
        EXPECT_EQ(prices, *c.field ? QStringList({QString(), u(c.field)}) : QStringList({QString()}));
        closeAndDrain(panel);
    }
}

TEST_F(M3QuickPanelTest, TappedPricesAndTheSubmitState)
{
    // A buyer's panel has its price prefilled at 12.35, so the missing quantity is the one thing
    // that keeps submit disabled at first.
    M3Trade_QuickOrderVC* panel = embed(0);
    ASSERT_TRUE(started(panel));
    EXPECT_FALSE(panel->isSubmitEnabled()) << "no quantity yet";
    EXPECT_EQ(panel->submitBtn()->backgroundColor(), QColor(166, 166, 166));
    auto& centre = NotificationCenter::defaultCenter();
    // The price is checked straight after the post, without a settle, so the panel must take a
    // tapped price while the post runs. The value may arrive as a float or as a double, and both
    // types have to be read.
    centre.post(u("quotationSenderPrice"), 13.25f);
    EXPECT_EQ(panel->priceTF()->text(), u("13.25")) << "a float as tapped, never widened";
    centre.post(u("quotationSenderPrice"), 13.5);
    EXPECT_EQ(panel->priceTF()->text(), u("13.50")) << "a double too";
    centre.post(u("quotationSenderPrice"), 0.0f);
    centre.post(u("quotationSenderPrice"), -2.0);
    EXPECT_EQ(panel->priceTF()->text(), u("13.50")) << "zero and below are ignored";
    // Changing the price asks for the quantity again at the new price. That request is sent from a
    // worker, hence the wait.
    ASSERT_TRUE(waitFor([&] { return anySent("query_buy_or_sell_quantity", "PRICE", u("13.50")); }));

    // From an empty field the first step up gives 1, and with the price present this enables
    // submit. The step down stops at 1, so the buttons cannot bring the quantity to zero.
    panel->addBtnClicked();
    EXPECT_EQ(panel->quantityTF()->text(), u("1"));
    EXPECT_TRUE(panel->isSubmitEnabled());
    EXPECT_EQ(panel->submitBtn()->backgroundColor(), QColor(231, 47, 46));
    panel->reduseBtnClicked();
    EXPECT_EQ(panel->quantityTF()->text(), u("1")) << "not below one";
    // Emptying the price disables submit again while the quantity is still 1: both fields are
    // needed.
    panel->priceTF()->clear();
    EXPECT_FALSE(panel->isSubmitEnabled());
}

TEST_F(M3QuickPanelTest, ItsOwnChecks)
{
    // Each row breaks at most one rule. 12.37 is 247.4 ticks of 0.05, so it is refused, while
    // 12.35 is 247 ticks. 20.05 is 401 whole ticks, so the limit alone can refuse it, and 20
    // itself passes. The maximum is 10: a seller's 11 is refused, with a message that depends on
    // open or close, but a buyer's 11 goes on to the confirmation.
    const struct {
        const char* name;
        quint64 side;
        bool closing;
        const char* price;
        const char* quantity;
        const char* message;   // "" passes to the confirmation
    } cases[] = {
        {"off the tick", 0, false, "12.37", "1", "tfPriceIsErrorWithSpread"},
        {"the upper limit passes", 0, false, "20", "1", ""},
        {"above it", 0, false, "20.05", "1", "tfPriceIsError"},
        {"no quantity", 0, false, "12.35", "", "tfQuantityIsNil"},
        {"a buy beyond the maximum passes", 0, false, "12.35", "11", ""},
        {"sell open beyond the maximum", 1, false, "12.35", "11", "moneyNotEnough"},
        {"sell close beyond it", 1, true, "12.35", "11", "stockNotEnough"},
        {"sell within it", 1, true, "12.35", "10", ""},
        {"no quantity step on the panel", 1, false, "12.35", "3", ""},
    };
    for (const auto& c : cases) {
        M3Trade_QuickOrderVC* panel = embed(c.side);
        ASSERT_TRUE(started(panel, c.side == 0 ? "12.35" : "12.30")) << c.name;
        if (c.closing) {
            // The tap switches the panel to close and sends a new quantity query with S_B 2. The
            // maximum has to be back before the submit, because a seller's quantity is judged
            // against it.
            panel->rotBtnClicked();
            ASSERT_TRUE(waitFor([&] { return anySent("query_buy_or_sell_quantity", "S_B", u("2")); }));
            ASSERT_TRUE(waitFor([&] { return panel->canTradeLabel()->text() == u("10"); }));
        }
        panel->priceTF()->setText(u(c.price));
        panel->quantityTF()->setText(u(c.quantity));
        panel->submitBtnClicked();
        if (*c.message) {
            ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); })) << c.name;
            // The alerts are compared by their localisation keys, not by translated text.
            EXPECT_EQ(alertMessages().first(), u(c.message)) << c.name;
            EXPECT_FALSE(confirmation()) << c.name;
        } else {
            // A passed check raises the card within the click itself, so no wait is needed here. A
            // refusal is awaited above.
            EXPECT_TRUE(confirmation()) << c.name;
            EXPECT_TRUE(alertMessages().isEmpty()) << c.name;
        }
        closeAndDrain(panel);
    }

    // The trade mode is judged against the firm's breeds: mode 1 lets an unlisted breed
    // buy only to close.
    scriptPanelStart("8");
    // P1 now has breed 8 while the firm's list still holds 7. The buy to open is refused with
    // unAbleTrade; after the switch to close the same price and quantity pass.
    M3Trade_QuickOrderVC* panel = embed(0);
    ASSERT_TRUE(waitFor([&] { return panel->rec() && panel->rec()->breedID == u("8") && !panel->directFirmBreedArray().isEmpty(); }));
    panel->priceTF()->setText(u("12.35"));
    panel->quantityTF()->setText(u("1"));
    panel->submitBtnClicked();
    ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); }));
    EXPECT_EQ(alertMessages().first(), u("unAbleTrade"));
    AlertController::dismissPresentedAlerts();
    panel->rotBtnClicked();
    // No wait for the new maximum is needed after the switch, because a buyer's quantity is not
    // held against it.
    panel->submitBtnClicked();
    EXPECT_TRUE(confirmation());
}

// Confirmed before the commodity's row has come (the start's commodity answer lacks it), the
// panel judges nothing: it says the commodity's information is missing, never that the
// price typed is wrong, and no card rises and nothing is sent.
TEST_F(M3QuickPanelTest, AConfirmBeforeTheCommodityRowSaysWhatIsMissing)
{
    // The answer succeeds but holds P0 alone, so the panel finds no row for P1 and rec stays null.
    servlet.script(u("query_commodity"), {betaRows("query_commodity", QStringLiteral("<REC><CO_I>P0</CO_I><CO_N>别的</CO_N></REC>"))});
    M3Trade_QuickOrderVC* panel = embed(0);
    // The price still reaches 12.35 because it comes from the quotation and not from the commodity
    // row. Waiting for the other replies makes the missing row the one thing that is absent when
    // submit is tapped.
    ASSERT_TRUE(waitFor([&] {
        return servlet.count(u("query_commodity")) == 1 && !panel->directFirmBreedArray().isEmpty() &&
               panel->priceTF()->text() == u("12.35");
    }));
    settle();
    ASSERT_FALSE(panel->rec());
    panel->quantityTF()->setText(u("1"));
    panel->submitBtnClicked();
    ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); }));
    // The whole list is compared, so a second alert, such as one about the price, would fail the
    // test too.
    EXPECT_EQ(alertMessages(), QStringList{Bundle(u("TradeKitBundle")).localizedString(u("quickPanelCommodityMissing"))});
    EXPECT_FALSE(confirmation());
    EXPECT_EQ(servlet.count(u("order_submit")), 0);
}

TEST_F(M3QuickPanelTest, TheCloseElementAndSuccessClosingOnTheButton)
{
    servlet.script(u("order_submit"), {protocolResult(u("order_submit"), 0)});
    int orders = 0;
    // Declared after the counter and therefore destroyed before it. Both live outside the loop, so
    // the broadcasts of the two orders add up to 2.
    QObject context;
    ModuleNotifications::observe(profile.module, u("Beta_broadcast_order"), &context, [&](const Notification&) { ++orders; });
    const struct {
        bool closing;
        const char* basis;
        const char* closeMode;
    } cases[] = {{true, "2", "1"}, {false, "1", ""}};
    // The close runs first and must send S_B 2 with C_M 1; the open must send S_B 1 with an empty
    // C_M.
    for (const auto& c : cases) {
        // A QPointer, because the panel deletes itself once the success message is confirmed and
        // the test then checks that it is gone.
        QPointer<M3Trade_QuickOrderVC> panel = embed(1);
        ASSERT_TRUE(started(panel, "12.30"));
        if (c.closing) panel->rotBtnClicked();
        panel->quantityTF()->setText(u("3"));
        panel->submitBtnClicked();
        ASSERT_TRUE(confirmation()) << c.basis;
        QStringList values;
        for (Label* l : confirmation()->valueLabels()) values << l->text();
        // The card shows name, code, quantity and price in that order, with the price as it stands
        // in the field.
        EXPECT_EQ(values, QStringList({u("黄金"), u("P1"), u("3"), u("12.30")}));
        const int sent = servlet.count(u("order_submit"));
        confirmation()->okbuttonCilck();
        ASSERT_TRUE(waitFor([&] { return alertMessages().contains(u("orderSuccess")); })) << c.basis;
        ASSERT_EQ(servlet.count(u("order_submit")), sent + 1);
        // Without an index, element reads the latest request: the second case expects S_B 1
        // although the first order sent 2. The count checked just above makes sure that this
        // request is the one just confirmed.
        EXPECT_EQ(servlet.element(u("order_submit"), u("U")), u("q1"));
        EXPECT_EQ(servlet.element(u("order_submit"), u("S_I")), u("77"));
        EXPECT_EQ(servlet.element(u("order_submit"), u("B_S")), u("2"));
        EXPECT_EQ(servlet.element(u("order_submit"), u("C_I")), u("P1"));
        EXPECT_EQ(servlet.element(u("order_submit"), u("P")), u("12.30"));
        EXPECT_EQ(servlet.element(u("order_submit"), u("Q")), u("3"));
        EXPECT_EQ(servlet.element(u("order_submit"), u("S_B")), u(c.basis));
        EXPECT_EQ(servlet.element(u("order_submit"), u("C_M")), QString(u(c.closeMode))) << "sent, empty for an open";
        EXPECT_EQ(servlet.element(u("order_submit"), u("T_F")), QString(""));
        EXPECT_EQ(servlet.element(u("order_submit"), u("L_P")), QString(""));
        EXPECT_EQ(servlet.element(u("order_submit"), u("SO")), u("0"));
        EXPECT_TRUE(panel) << "still there while the message shows";
        EXPECT_FALSE(panel->isOrderInFlight());
        // Pressing the message's button is what closes the panel; the success reply alone leaves
        // it in place. The settle lets the deletion run before the pointer is checked.
        AlertController::topAlert()->pressAction(u("confirmButtonTitile"));
        settle();
        EXPECT_TRUE(panel.isNull());
        EXPECT_TRUE(panelHost->childViewControllers().isEmpty());
        DispatchQueue::global().waitForDone();
        settle();
    }
    EXPECT_EQ(orders, 2);
}

TEST_F(M3QuickPanelTest, RefusalsWithAndWithoutAReLogonCode)
{
    // What happens depends on the code and on whether the module has a session. With -5 the panel
    // stays and can be used again. A re-logon code closes it in both cases, but the refusal's text
    // is shown when there is no session and the host is told instead when there is one.
    const struct {
        const char* name;
        qint64 code;
        bool moduleSession;
        int hostCalls;
        bool message;
        bool closes;
    } cases[] = {
        {"another refusal: its message, the panel stays", -5, false, 0, true, false},
        {"a re-logon code without a module session: the message, and it closes", kBetaReLogon, false, 0, true, true},
        // Last: the module's road ends its session.
        {"a re-logon code with a module session: the host once, and it closes", -7002, true, 1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Held until the end of the case so that the session's data lives as long as the panel
        // that works with it.
        std::shared_ptr<M3Trade_MemoryData> memory;
        if (c.moduleSession) {
            scriptStart();
            memory = startSession();
            // Scripted again after the session's own start, so that the panel finds its commodity
            // and breed replies whatever that start has scripted.
            scriptPanelStart();
        }
        servlet.script(u("order_submit"), {protocolResult(u("order_submit"), c.code, u("拒绝"))});
        QPointer<M3Trade_QuickOrderVC> panel = embed(0);
        ASSERT_TRUE(started(panel));
        panel->quantityTF()->setText(u("2"));
        panel->submitBtnClicked();
        ASSERT_TRUE(confirmation());
        confirmation()->okbuttonCilck();
        // The wait is for the one sign expected in this case: a call to the host or the refusal's
        // text. The settle after it gives the other sign and the closing time to happen before
        // they are checked.
        if (c.hostCalls) { ASSERT_TRUE(waitFor([&] { return !host.received().isEmpty(); })); }
        else ASSERT_TRUE(waitFor([&] { return alertMessages().contains(u("拒绝")); }));
        settle();
        EXPECT_EQ(host.received().size(), c.hostCalls);
        EXPECT_EQ(alertMessages().contains(u("拒绝")), c.message);
        EXPECT_EQ(panel.isNull(), c.closes);
        if (panel) {
            EXPECT_FALSE(panel->isOrderInFlight());
            EXPECT_EQ(panel->quantityTF()->text(), u("2")) << "the fields stay";
        }
        closeAndDrain(panel);
    }
}

TEST_F(M3QuickPanelTest, APanelClosedBeforeItsRepliesDropsThem)
{
    // Replies that would each show something if they reached the panel.
    servlet.script(u("query_commodity"), {protocolResult(u("query_commodity"), -3, u("迟到的回复"))});
    QPointer<M3Trade_QuickOrderVC> panel = embed(0);
    // Closing takes the panel out of its host at once, as the next check shows without a settle.
    // The object itself may be deleted later, so the pointer is checked after the settle.
    panel->closeView();
    EXPECT_TRUE(panelHost->childViewControllers().isEmpty());
    DispatchQueue::global().waitForDone();
    // The close does not withdraw the requests: all four still reach the server. The quantity
    // count stays at 1 because the dropped quotation sets no price, and so no second query follows
    // as it would in an open panel.
    ASSERT_TRUE(waitFor([&] {
        return servlet.count(u("query_commodity")) == 1 && servlet.count(u("directfirmbreed_query")) == 1 &&
               servlet.count(u("commodity_data_query")) == 1 && servlet.count(u("query_buy_or_sell_quantity")) == 1;
    }));
    settle();
    EXPECT_TRUE(panel.isNull());
    EXPECT_TRUE(alertMessages().isEmpty());
    // A price tapped after closing reaches nothing either.
    NotificationCenter::defaultCenter().post(u("quotationSenderPrice"), 13.25);
    settle();
    EXPECT_TRUE(alertMessages().isEmpty());
}

// The entry hands the detail the module's panel, ready for the handed-over order.
TEST_F(M3QuickPanelTest, TheEntryAnswersThePanel)
{
    M3Trade_TradeInterface entry(profile);
    OneOrderVO order;
    order.traderID = u("q1");
    order.sessionID = u("77");
    order.commodityID = u("P1");
    order.buyOrSell = 1;
    // The caller owns the returned controller. The unique_ptr frees it if an assertion leaves the
    // test early; at the end it is released and deleted through the event loop instead.
    std::unique_ptr<ViewController> made(
        entry.getQuickTradeViewByTraderVO(order, servlet.url(QString::fromLatin1(kBetaServletPath))));
    auto* panel = qobject_cast<M3Trade_QuickOrderVC*>(made.get());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->oneOrderVO().commodityID, u("P1"));
    EXPECT_EQ(panel->side(), OrderSide::Sell);
    // Creating the panel and setting its order sends nothing. The requests begin when it loads,
    // which leaves a host time to place it first.
    EXPECT_EQ(servlet.count(u("query_commodity")), 0) << "nothing starts before the panel loads";
    made.release()->deleteLater();
}

} // namespace

namespace {

// A hand-over without an address used to throw out of the panel's loading and end the
// client; the panel now shows, sends nothing and closes.
TEST_F(M3QuickPanelTest, AHandOverWithoutAnAddressSendsNothing)
{
    // Built by hand and not through embed, which would give it the servlet's address. The order
    // also has no session and no side set.
    auto* panel = new M3Trade_QuickOrderVC(profile);
    OneOrderVO order;
    order.traderID = u("q1");
    order.commodityID = u("P1");
    panel->setOneOrderVO(order);
    panel->setCommodityURL(QString());
    panelHost->addChildViewController(panel);
    panel->setParent(panelHost);
    QPointer<M3Trade_QuickOrderVC> guard(panel);
    panel->show();
    panel->priceTF()->setText(u("12.35"));
    panel->quantityTF()->setText(u("1"));
    // The three calls cover the tapped button, the order request without the panel's checks, and
    // the quantity query. None of them may throw, send anything or leave the panel marked as
    // having an order in flight.
    panel->submitBtnClicked();
    panel->submitOrder();
    panel->searchBSQuanrity();
    DispatchQueue::global().waitForDone();
    settle();
    EXPECT_TRUE(servlet.sent().isEmpty());
    EXPECT_FALSE(panel->isOrderInFlight());
    // The submit tap may have raised an alert, since no commodity row ever arrives here. It is
    // dismissed before the close so that it does not outlive the panel.
    AlertController::dismissPresentedAlerts();
    panel->closeView();
    settle();
    EXPECT_TRUE(guard.isNull());
}

} // namespace
