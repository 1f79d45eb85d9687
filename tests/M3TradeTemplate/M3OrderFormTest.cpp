// The M3 order form on the invented module's session and fake trade servlet: the checks
// and who may trade what, the commodity it picks on appearing, the quotation and levels it
// shows, the maximum-quantity query, and submission (confirmation, the "order_submit"
// document, its reply, failures, a second tap).
#include "M3OrderFormFixture.h"
#include "FrameworkInterface/TraderLogon.h"
#include "M3TradeTemplate/M3Trade_CommodityHQThread.h"
#include "M3TradeTemplate/M3Trade_NSUserDefaultsTools.h"
#include "M3TradeTemplate/Orders/M3OrderRules.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderCell.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/QuantityKeypad.h"
#include "TradeKit/TradeSettingsTools.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Decodes the literals as UTF-8, so names such as 白银 survive. A "" in a case table becomes an
// empty string, which compares equal to a null QString(), so "" can stand for "no failing key" or
// "empty field" below.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// ---------------------------------------------------------------- checks, no window

std::shared_ptr<M3Trade_CommodityQueryRepRecVO> commodityRow(const char* mode = "0", const char* breed = "1")
{
    // A new row on each call, not a shared one: a caller may alter a field, as the tick-of-0 check
    // does, without touching the other cases. The default mode "0" permits both sides and both
    // bases whatever the breed, so the permission check stays out of the way unless a test asks
    // for it.
    auto c = std::make_shared<M3Trade_CommodityQueryRepRecVO>();
    c->commodityID = u("C1");
    c->commodityName = u("白银");
    // Limits and tick are chosen together: 8.95 and 11.05 lie exactly one tick outside and on the
    // tick, so only the limit check can reject them, while 10.07 lies inside but at 201.4 ticks,
    // so only the tick check can.
    c->downLim = u("9.00");
    c->upLim = u("11.00");
    c->spreadPrice = u("0.05");
    c->tradeMode = u(mode);
    c->breedID = u(breed);
    return c;
}

// Defaults describe an opening order, for which the close mode and the holding price play no part.
// To reach the holding price check a case must pass opening = false and mode "3" together.
OrderTicket ticketOf(const char* price, const char* quantity, bool opening = true, const char* mode = "1",
                     const char* assigned = "")
{
    OrderTicket t;
    t.commodityText = u("C1(白银)");
    t.price = u(price);
    t.quantity = u(quantity);
    t.opening = opening;
    t.closeMode = u(mode);
    t.assignedPrice = u(assigned);
    return t;
}

// Checks which key comes back first when an order breaks a rule, not just that it fails. Callers
// show the text of that one key, so the order of the checks is part of the result: with both price
// and quantity empty, the price key must win.
TEST(M3OrderRules, FirstFailingCheckAndItsKey)
{
    const auto info = commodityRow();
    // Several cases pin down that the texts matter as well as the values. "010" is refused
    // although 10 is within the limits, and "0000000001" is too long although it is worth 1, since
    // ten characters exceed the nine that "123456789" uses; "000" counts as no quantity. "10."
    // passes, so a trailing point is not an error.
    const struct {
        const char* name;
        OrderTicket ticket;
        const char* key;   // "" passes
    } cases[] = {
        {"a valid order", ticketOf("10.05", "3"), ""},
        {"the lower limit itself", ticketOf("9", "3"), ""},
        {"the upper limit itself", ticketOf("11.00", "3"), ""},
        {"a whole tick above ten", ticketOf("10.1", "3"), ""},
        {"trailing point", ticketOf("10.", "3"), ""},
        {"below the lower limit", ticketOf("8.95", "3"), "tfPriceIsError"},
        {"above the upper limit", ticketOf("11.05", "3"), "tfPriceIsError"},
        {"off the tick", ticketOf("10.07", "3"), "tfPriceIsErrorWithSpread"},
        {"zero price", ticketOf("0", "3"), "tfPriceIsError"},
        {"leading zero", ticketOf("010", "3"), "tfPriceIsError"},
        {"minus sign", ticketOf("-10", "3"), "tfPriceIsError"},
        {"empty price before an empty quantity", ticketOf("", ""), "tfPriceIsError"},
        {"close by price without a holding price", ticketOf("10", "3", false, "3", ""), "tfAssignPriceIsError"},
        {"close by price with one", ticketOf("10", "3", false, "3", "9.5"), ""},
        {"close by time ignores the holding price", ticketOf("10", "3", false, "2", ""), ""},
        {"empty quantity", ticketOf("10", ""), "tfQuantityIsNil"},
        {"zero quantity", ticketOf("10", "000"), "tfQuantityIsNil"},
        {"quantity not starting with digits", ticketOf("10", "x5"), "tfQuantityIsNil"},
        {"nine digits pass", ticketOf("10", "123456789"), ""},
        {"ten characters of a small value", ticketOf("10", "0000000001"), "tfQuantityIsLong"},
    };
    // The empty breed list is harmless here because the row's mode is "0". With another mode, a
    // case meant to pass could come back as "unAbleTrade".
    for (const auto& c : cases)
        EXPECT_EQ(M3OrderRules::firstFailure(OrderSide::Buy, c.ticket, info.get(), {}), u(c.key)) << c.name;

    // The commodity counts as missing in two ways, each tested with the other part present: here
    // the text is empty but the row exists, next the text is there but the row is null. Both must
    // give the same key, and the null row must be caught before a limit or tick is read from it.
    OrderTicket noCommodity = ticketOf("10", "3");
    noCommodity.commodityText.clear();
    EXPECT_EQ(M3OrderRules::firstFailure(OrderSide::Buy, noCommodity, info.get(), {}), u("tfCommodityIDIsNil"));
    EXPECT_EQ(M3OrderRules::firstFailure(OrderSide::Buy, ticketOf("10", "3"), nullptr, {}), u("tfCommodityIDIsNil"))
        << "an empty commodity list";
    // The pointer is const, not the row, so the tick can still be changed. The price 10.07 fails
    // against a tick of 0.05 in the table above, so its passing here is due to the 0 alone.
    const auto noTick = commodityRow();
    noTick->spreadPrice = u("0");
    EXPECT_EQ(M3OrderRules::firstFailure(OrderSide::Buy, ticketOf("10.07", "3"), noTick.get(), {}), QString())
        << "a tick of 0 never fails";
}

// The permission table of both forms, every trade mode, the breed listed or not, read
// through the commodity row as the form, the panel and the condition form read it.
TEST(M3OrderRules, PermissionByTradeModeAndBreed)
{
    // Per row: buy listed, buy not listed, sell listed, sell not listed; each "any",
    // "open", "close" or "never".
    const struct {
        // The mode is kept as text because the table includes values that are not numbers; how
        // they are read is part of what is tested.
        const char* mode;
        const char* cells[4];
    } table[] = {
        {"0", {"any", "any", "any", "any"}},       {"1", {"any", "close", "any", "open"}},
        {"2", {"any", "open", "any", "close"}},    {"3", {"open", "never", "never", "open"}},
        {"4", {"never", "open", "open", "never"}}, {"5", {"never", "never", "never", "never"}},
        {"-1", {"never", "never", "never", "never"}},
        // A mode that does not read is none of the table's: left out, a word or a number
        // with text after it opens and closes nothing (read as 0 they opened everything).
        {"", {"never", "never", "never", "never"}}, {"abc", {"never", "never", "never", "never"}},
        {"1x", {"never", "never", "never", "never"}},
    };
    // Only breed "7" is listed. A row of breed "7" takes the listed column and one of breed "8"
    // the other, so both columns run against the same list.
    const QStringList firmBreeds{u("7")};
    for (const auto& row : table) {
        for (int cell = 0; cell < 4; ++cell) {
            // Cells 0 and 1 are the buy form, 2 and 3 the sell form, and an even cell means the
            // breed is listed. For mode "3", cell 0 is a buy of a listed breed with rule "open":
            // opening is allowed and closing is not. Cell 1 is the same buy for breed "8", and
            // "never" refuses both.
            const OrderSide side = cell < 2 ? OrderSide::Buy : OrderSide::Sell;
            const bool listed = cell % 2 == 0;
            const auto info = commodityRow(row.mode, listed ? "7" : "8");
            const QString rule = u(row.cells[cell]);
            const bool open = M3OrderRules::allows(side, true, *info, firmBreeds);
            const bool close = M3OrderRules::allows(side, false, *info, firmBreeds);
            // "any" satisfies this line and the next, while "open" and "close" satisfy one each.
            // Testing both bases for each cell catches a rule that grants too much as well as one
            // that grants too little.
            EXPECT_EQ(open, rule == u("any") || rule == u("open")) << "mode " << row.mode << " cell " << cell;
            EXPECT_EQ(close, rule == u("any") || rule == u("close")) << "mode " << row.mode << " cell " << cell;
            // The check runs the same table, as the last one.
            const QString key = M3OrderRules::firstFailure(side, ticketOf("10", "3"), info.get(), firmBreeds);
            // The ticket is an opening one and passes the other checks, 10 being within the limits
            // and on the tick. The key therefore depends only on the opening permission; a cell
            // that says "close" must still yield "unAbleTrade" here.
            EXPECT_EQ(key, open ? QString() : u("unAbleTrade")) << "mode " << row.mode << " cell " << cell;
        }
    }
}

// ---------------------------------------------------------------- the form on a session

// C1 mode 0 limits 9 to 11, tick 0.05, reference 10; C2 mode 3 of the firm's breed 7
// (buyable to open only by the firm); C3 mode 0.
QString orderRows()
{
    // Markup is plain ASCII and can be read as Latin-1; the Chinese names are inserted afterwards
    // as QStrings and so are not damaged by it.
    const char* row = "<REC><CO_I>%1</CO_I><CO_N>%2</CO_N><SPREAD>0.05</SPREAD><SP_U>11.00</SP_U><SP_D>9.00</SP_D>"
                      "<PR_C>10</PR_C><B_T_M>%3</B_T_M><B_I>%4</B_I><CT_S>10</CT_S></REC>";
    // The order of the rows matters to the tests: C1 is the first commodity, which a form falls
    // back on, and picker rows 1 and 2 are C2 and C3.
    return QString::fromLatin1(row).arg(u("C1"), u("白银"), u("0"), u("1")) +
           QString::fromLatin1(row).arg(u("C2"), u("黄金"), u("3"), u("7")) +
           QString::fromLatin1(row).arg(u("C3"), u("铂金"), u("0"), u("1"));
}

// A quotation of commodity with `levels` levels: level k buys at 10.0k and sells at 10.(k+5).
QByteArray quote(const char* commodity, int levels, const char* last = "10.5", const char* change = "0.5")
{
    // Prices are built as text, not computed. Level 3 buys 3 at "10.03" and sells 13 at "10.8";
    // level 5 sells at "10" followed by ".10", so the tests compare it as the text "10.10" and not
    // as a number.
    QString book;
    for (int k = 1; k <= levels; ++k)
        book += QStringLiteral("<BS><BQ>%1</BQ><BP>10.0%2</BP><SQ>%3</SQ><SP>10.%4</SP></BS>").arg(k).arg(k).arg(k + 10).arg(k + 5);
    // The default last price 10.5 and change 0.5 fit the reference price of 10 in orderRows, which
    // gives the ratio of 5.00% expected below. Tests pass another last price mainly to tell one
    // quotation from the one before it.
    return betaRows("commodity_data_query",
                    QStringLiteral("<REC><CO_I>%1</CO_I><CO_N>x</CO_N><HIGH>10.9</HIGH><LOW>9.5</LOW><LAST>%2</LAST>"
                                   "<CHA>%3</CHA><BSL>%4</BSL></REC>")
                        .arg(QLatin1String(commodity), QLatin1String(last), QLatin1String(change), book));
}

// The code and the quantity are independent, so a test can combine success with an unreadable
// quantity, or a refusal (a negative code) with none.
QByteArray quantityReply(const char* q, qint64 code = 0)
{
    return protocolResult(u("query_buy_or_sell_quantity"), code, {}, QStringLiteral("<QUANTITY>%1</QUANTITY>").arg(QLatin1String(q)));
}

// Adds the market's scripted replies and the C1 defaults to the base fixture, which keeps the
// forms and the session's memory and releases them in its TearDown. A test changes the market by
// scripting a request's reply anew, then waits for the form to catch up.
class M3OrderFormTest : public M3OrderFormSessionTest {
protected:
    void SetUp() override
    {
        // The base must be set up first, as the servlet scripts and the session rely on it. The
        // replies are scripted before startSession, so that requests made while it starts already
        // find them; a form made afterwards is expected to have its commodity at once.
        M3OrderFormSessionTest::SetUp();
        servlet.script(u("query_commodity"), {betaRows("query_commodity", orderRows())});
        servlet.script(u("directfirmbreed_query"),
                       {betaRows("directfirmbreed_query", QStringLiteral("<REC><BRDID>7</BRDID></REC>"))});
        servlet.script(u("sys_time_query"), {betaSysTime(u("20260105"))});
        servlet.script(u("commodity_data_query"), {quote("C1", 3)});
        servlet.script(u("query_buy_or_sell_quantity"), {quantityReply("40")});
        memory = startSession();
    }
    // Hides the base's makeForm, since a name declared here stops the lookup there; that is why
    // the call inside is qualified. Forms made this way still land in the base's list and are
    // deleted by it.
    M3Trade_OrderCell* makeForm(OrderSide side = OrderSide::Buy) { return M3OrderFormSessionTest::makeForm(profile, side); }
    // Lets the form's poller tick until the form shows n buy levels of a quotation whose
    // last price is `last`.
    bool levelsShown(M3Trade_OrderCell* form, int levels, const char* last = "10.5")
    {
        // The number of levels alone proves nothing, because a form starts with three empty ones:
        // the first must also be filled and the last price must match. With 0 levels first() is
        // skipped, as it may not be called on an empty list. A last price of "0" is awaited as
        // "--", the way the form shows it.
        const auto shown = [&] {
            const auto rows = form->buyInfoArray();
            return rows.size() == levels && (levels == 0 || rows.first()) &&
                   form->lastPriceLabel()->text() == (QLatin1String(last) == QLatin1String("0") ? u("--") : u(last));
        };
        // Runs up to twice the ticks of one request plus one round, so at least one full polling
        // period fits in wherever the poller stands. Each round first waits for a reply already on
        // its way and only then moves the clock; a clock that cannot step ends the wait as a
        // failure.
        for (int tick = 0; tick <= 2 * M3Trade_CommodityHQThread::kTicksPerRequest; ++tick) {
            if (pumpUntil(shown, 300)) return true;
            if (!clock->step(1000, 2)) return false;
        }
        return false;
    }
    // A count over the whole test, so tests compare it with an earlier count or rely on no query
    // having been sent before.
    int quantityQueries() const { return servlet.count(u("query_buy_or_sell_quantity")); }
    // The last "order_submit" document from U to SO, as the servlet received it.
    QString lastOrderDocument() const { return lastOrderBetween(u("<U>"), u("</SO>")); }
    // The defaults pass the checks for C1: 10.05 is within 9 to 11 and is 201 ticks of 0.05. They
    // suit tests that are about what happens after the checks.
    void typeOrder(M3Trade_OrderCell* form, const char* price = "10.05", const char* quantity = "3")
    {
        form->priceTF()->setText(u(price));
        form->quantityTF()->setText(u(quantity));
    }
};

TEST_F(M3OrderFormTest, HeaderLevelsAndHeightsFollowTheQuotation)
{
    // The name and limits are checked before any quotation is awaited, since they come from the
    // commodity list and must be there as soon as the form is.
    M3Trade_OrderCell* form = makeForm();
    ASSERT_TRUE(form->info());
    EXPECT_EQ(form->commodityTF()->text(), u("C1(白银)"));
    EXPECT_EQ(form->lowestPrice()->title(), u("9.00"));
    EXPECT_EQ(form->highestPrice()->title(), u("11.00"));
    ASSERT_TRUE(levelsShown(form, 3));
    EXPECT_EQ(form->lastPriceLabel()->text(), u("10.5"));
    // Colours follow the reference price of 10: the last price 10.5 lies above it and is red, the
    // low of 9.5 lies below it and is green.
    EXPECT_EQ(form->lastPriceLabel()->textColor(), QColor(255, 0, 0)) << "above the reference price";
    EXPECT_EQ(form->lowPriceLabel()->textColor(), QColor(0, 153, 0));
    EXPECT_EQ(form->chaPriceLabel()->text(), u("0.5")) << "the change as received";
    EXPECT_EQ(form->changRatioLabel()->text(), u("5.00%"));
    EXPECT_FALSE(form->changRatioLabel()->isVisible()) << "the ratio stays hidden";
    // Two sides of three rows at 20 each, plus a fixed 85 for the rest of the view: 205.
    EXPECT_EQ(form->priceInfoView()->height(), 2 * 20 * 3 + 85);
    TableView* levels = form->priceInfoTableView();
    // Section 0 holds the sells and section 1 the buys; tag 1 is the level's name, 2 its price, 3
    // its quantity. The tag must belong to a Label, as the cast does not check it.
    auto cellText = [&](int section, int row, int tag) {
        return static_cast<Label*>(View::viewWithTag(levels->cellForRowAtIndexPath({section, row}), tag))->text();
    };
    // Sells are listed deepest first and buys best first, so the best prices of both sides meet in
    // the middle: sell1 at 10.6 is the last sell row and buy1 at 10.01 the first buy row.
    EXPECT_EQ(cellText(0, 0, 1), u("sell3"));
    EXPECT_EQ(cellText(0, 2, 1), u("sell1"));
    EXPECT_EQ(cellText(0, 2, 2), u("10.6"));
    EXPECT_EQ(cellText(1, 0, 1), u("buy1"));
    EXPECT_EQ(cellText(1, 0, 2), u("10.01"));
    EXPECT_EQ(cellText(1, 0, 3), u("1"));

    // Heights by level count; more than five levels show the best five a side.
    const struct {
        // Rows shrink as levels are added: one level gives 2 * 30 * 1 + 85 = 145, four give 2 * 20
        // * 4 + 85 = 245, and five or seven both give 2 * 17 * 5 + 85 = 255.
        int levels;
        qreal row;
        const char* last;
    } heights[] = {{1, 30, "10.1"}, {2, 30, "10.2"}, {4, 20, "10.4"}, {5, 17, "10.5"}, {7, 17, "10.7"}};
    for (const auto& h : heights) {
        servlet.script(u("commodity_data_query"), {quote("C1", h.levels, h.last)});
        // Each case has its own last price because the level count cannot always tell a new
        // quotation from the old one: five and seven levels both show five rows, and only 10.7
        // after 10.5 proves that the second arrived.
        ASSERT_TRUE(levelsShown(form, std::min(h.levels, 5), h.last)) << h.levels;
        EXPECT_EQ(form->priceInfoView()->height(), 2 * h.row * std::min(h.levels, 5) + 85) << h.levels;
    }
    // Sells are stored deepest first, so the first entry is level 5, "10.10". Levels 6 and 7 of
    // the last quotation, at "10.11" and "10.12", must have been dropped from the far end and not
    // from the best prices.
    EXPECT_EQ(form->sellInfoArray().first()->sellPrice, u("10.10")) << "the fifth level is the deepest shown";

    // A quotation without a last price or with a falling change.
    servlet.script(u("commodity_data_query"), {quote("C1", 1, "9.5", "-0.5")});
    // The last price is now below the reference of 10, by 0.5, so the ratio turns to -5.00% and
    // the change to green.
    ASSERT_TRUE(levelsShown(form, 1, "9.5"));
    EXPECT_EQ(form->chaPriceLabel()->textColor(), QColor(0, 153, 0));
    EXPECT_EQ(form->changRatioLabel()->text(), u("-5.00%"));
    servlet.script(u("commodity_data_query"), {quote("C1", 2, "0", "0")});
    ASSERT_TRUE(levelsShown(form, 2, "0"));
    EXPECT_EQ(form->lastPriceLabel()->text(), u("--"));
    EXPECT_EQ(form->chaPriceLabel()->text(), u("--"));
}

TEST_F(M3OrderFormTest, AnotherCommoditysQuotationIsIgnored)
{
    // Scripted before the form is made, so that its very first answer is already the wrong
    // commodity's. Had the form taken it, it would show four levels and 10.5.
    servlet.script(u("commodity_data_query"), {quote("C3", 4)});
    M3Trade_OrderCell* form = makeForm();
    // Waiting for the request and then settling gives the reply time to be handled; without that,
    // the unchanged form would prove nothing.
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("commodity_data_query")) >= 1; }));
    settle();
    EXPECT_EQ(form->buyInfoArray().size(), 3) << "the three empty levels of the start stay";
    EXPECT_EQ(form->lastPriceLabel()->text(), u("--"));
}

// Which commodity the form takes when it appears, by what is stored and listed.
TEST_F(M3OrderFormTest, CommodityChoiceOnAppearing)
{
    // Writes the same stored settings the forms read, as both are made for the same profile.
    const M3Trade_NSUserDefaultsTools tools(profile);
    // The cases fix the order of precedence. A quotation's flag for the form's own side beats the
    // remembered commodity, and so does a holding. Without a matching flag the memory's commodity
    // loses to the remembered one: with C3 in memory and C2 remembered, the sell form takes C2. A
    // remembered commodity no longer listed, C9, falls back to the first.
    const struct {
        const char* name;
        OrderSide side;
        const char* quotationFlag;   // "" none
        const char* handedOver;      // the memory's commodity
        const char* holding;         // "" none
        const char* remembered;      // "" none
        const char* expected;
        // "1" is an opening order and "2" a closing one; only the holding's hand-off turns the
        // form to closing.
        const char* basis;
        // The hand-off carries 6 under the "canBuy" key and 4 under the "canSell" key. The sell
        // form that closes the holding takes 6, so the keys do not line up with the form's own
        // side.
        const char* quantity;
    } cases[] = {
        {"first commodity", OrderSide::Buy, "", "", "", "", "C1", "1", ""},
        {"the memory's commodity when nothing is remembered", OrderSide::Buy, "", "C3", "", "", "C3", "1", ""},
        {"quotation buy on the buy form", OrderSide::Buy, "Trade_Buy", "C3", "", "C2", "C3", "1", ""},
        {"quotation buy is not the sell form's", OrderSide::Sell, "Trade_Buy", "C3", "", "C2", "C2", "1", ""},
        {"quotation sell on the sell form", OrderSide::Sell, "Trade_Sell", "C2", "", "", "C2", "1", ""},
        {"a holding's close", OrderSide::Sell, "", "", "C3", "C2", "C3", "2", "6"},
        {"remembered", OrderSide::Buy, "", "", "", "C2", "C2", "1", ""},
        {"remembered but delisted", OrderSide::Buy, "", "", "", "C9", "C1", "1", ""},
    };
    for (const auto& c : cases) {
        // All four inputs are written or cleared for each case, so that nothing left by an earlier
        // form can decide the choice.
        memory->setCommodityID(u(c.handedOver));
        if (*c.quotationFlag) tools.setIsFromQuotation(u(c.quotationFlag));
        else tools.removeIsFromQuotation();
        tools.setFromHoilding(*c.holding ? QVariantMap{{u("commodityIDFromHolding"), u(c.holding)},
                                                       {u("canBuyGoodsFromHolding"), u("6")},
                                                       {u("canSellGoodsFromHolding"), u("4")}}
                                         : QVariantMap());
        // The entry is stored under the trader's ID, t1, the one the session logs on with.
        tools.setLastOrderArr(*c.remembered ? QVariantList{QVariantMap{{u("lastTradeID"), u("t1")},
                                                                         {u("lastCommodityID"), u(c.remembered)}}}
                                            : QVariantList());
        M3Trade_OrderCell* form = makeForm(c.side);
        ASSERT_TRUE(form->info()) << c.name;
        EXPECT_EQ(form->info()->commodityID, u(c.expected)) << c.name;
        EXPECT_EQ(form->delegateType(), u(c.basis)) << c.name;
        EXPECT_EQ(form->quantityTF()->text(), u(c.quantity)) << c.name;
        // The poller must follow the choice; otherwise the form would ask for one commodity while
        // showing another.
        EXPECT_EQ(form->quotationThread()->commodityID(), u(c.expected)) << c.name;
        // Only a flag meant for this side is used up by the form. In the mismatched case it is not
        // checked, while the holding's hand-off must be gone after each case.
        if (*c.quotationFlag && OrderSideTable::of(c.side).quotationHandOver == u(c.quotationFlag)) {
            EXPECT_TRUE(tools.isFromQuotation().isEmpty()) << c.name << ": the flag is consumed";
        }
        EXPECT_TRUE(tools.isFromHoilding().isEmpty()) << c.name;
        // The form leaves the list before it is deleted: afterwards its QPointer would be null and
        // no longer match. Deleting it here keeps one form alive at a time, so two never compete
        // for the stored hand-offs.
        forms.removeAll(form);
        delete form;
    }
}

TEST_F(M3OrderFormTest, LeavingRemembersTheCommodityAndReappearingReplacesThePoller)
{
    M3Trade_OrderCell* form = makeForm();
    // Picker row 2 is C3, which is neither the first commodity nor the default, so finding it
    // again later shows that it was kept.
    form->didSelectRow(form->commodityPickerView(), 2, 0);
    EXPECT_EQ(form->info()->commodityID, u("C3"));
    // A QPointer, so that the old poller's deletion turns it null. The new poller is asserted
    // non-null first, which makes the comparison hold even if the new one were to reuse the old
    // address.
    const QPointer<M3Trade_CommodityHQThread> first = form->quotationThread();
    form->VCWillAppear();   // no leaving in between: the held poller is replaced, not lost
    ASSERT_TRUE(form->quotationThread());
    EXPECT_NE(form->quotationThread(), first.data());
    EXPECT_EQ(form->quotationThread()->commodityID(), u("C3"));
    form->VCWillDisappear();
    EXPECT_EQ(form->quotationThread(), nullptr);
    // Leaving writes one entry that ties the commodity to the trader. It is this pair that a form
    // reads back when it next appears.
    const QVariantList stored = M3Trade_NSUserDefaultsTools(profile).lastOrderArr();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().toMap().value(u("lastTradeID")).toString(), u("t1"));
    EXPECT_EQ(stored.first().toMap().value(u("lastCommodityID")).toString(), u("C3"));
}

TEST_F(M3OrderFormTest, ChangeNoticeClearsUntilTheNewQuotation)
{
    M3Trade_OrderCell* form = makeForm();
    ASSERT_TRUE(levelsShown(form, 3));
    typeOrder(form);
    // Scripted before the notice is posted, so that the first request for C3 finds its own
    // quotation. The last price 10.3 and the two levels both differ from C1's.
    servlet.script(u("commodity_data_query"), {quote("C3", 2, "10.3")});
    // A post of the twin module of another generation changes nothing.
    ModuleNotifications::post(betaM6Module(), u("Beta_broadcast_commodity_change"),
                              QVariantMap{{u("buy_commodityID"), u("C3")}});
    // The name and the content of the notice are the same as in the real one below; only the
    // module differs, and that alone must keep the form from reacting.
    EXPECT_EQ(form->info()->commodityID, u("C1"));
    ModuleNotifications::post(profile.module, u("Beta_broadcast_commodity_change"),
                              QVariantMap{{u("buy_commodityID"), u("C3")}});
    // Checked straight after the post with no waiting in between, so the form must switch and
    // clear within the notice itself. That leaves no moment in which C1's price could be submitted
    // for C3.
    EXPECT_EQ(form->info()->commodityID, u("C3"));
    EXPECT_TRUE(form->isClear());
    EXPECT_TRUE(form->priceTF()->text().isEmpty());
    EXPECT_EQ(form->lastPriceLabel()->text(), u("--"));
    TableView* levels = form->priceInfoTableView();
    EXPECT_EQ(static_cast<Label*>(View::viewWithTag(levels->cellForRowAtIndexPath({1, 0}), 2))->text(), u("--"))
        << "the old levels show -- until the new quotation";
    ASSERT_TRUE(levelsShown(form, 2, "10.3"));
    // The cleared state ends only with a quotation of the new commodity; from then on the levels
    // show figures again.
    EXPECT_FALSE(form->isClear());
    EXPECT_EQ(static_cast<Label*>(View::viewWithTag(levels->cellForRowAtIndexPath({1, 0}), 2))->text(), u("10.01"));
}

TEST_F(M3OrderFormTest, TradeDayChangeKeepsAListedCommodity)
{
    M3Trade_OrderCell* form = makeForm();
    // C2 is chosen because it is not the first row: a form that simply started over would show C1
    // and be caught.
    form->didSelectRow(form->commodityPickerView(), 1, 0);
    // The heartbeat's poller posts it; the memory's restart there asks the server.
    runOnWorker([&] { ModuleNotifications::post(profile.module, profile.tradeDayChangedNotification()); });
    // The notice comes from a worker thread, so the form's part in it has to be given time on this
    // thread before the commodity is read.
    settle();
    EXPECT_EQ(form->info()->commodityID, u("C2"));
    EXPECT_EQ(form->commodityTF()->text(), u("C2(黄金)"));
}

TEST_F(M3OrderFormTest, MaximumQuantityOnCloseAndLimitsNotOnOpen)
{
    // A sell form, since its closing query must carry the sell code. The quantity that may be
    // closed is asked only for closing orders, so tapping open must leave the count at 0.
    M3Trade_OrderCell* form = makeForm(OrderSide::Sell);
    form->priceTF()->setText(u("10"));
    form->openClicked();
    settle();
    EXPECT_EQ(quantityQueries(), 0) << "an open sends no query";
    form->closeClicked();
    ASSERT_TRUE(waitFor([&] { return form->ableLabel()->text() == u("40"); }));
    // B_S "2" is the sell side and S_B "2" a close, the same codes the order document uses.
    EXPECT_EQ(servlet.element(u("query_buy_or_sell_quantity"), u("B_S")), u("2"));
    EXPECT_EQ(servlet.element(u("query_buy_or_sell_quantity"), u("S_B")), u("2"));
    // The query sent on tapping close carries no price, although 10 was typed before; only the
    // limit button further down sends one, 11.00.
    EXPECT_EQ(servlet.element(u("query_buy_or_sell_quantity"), u("PRICE")), QString());
    // Button 101 enters half of the maximum, 40 / 2 = 20, and button 100 the whole of it.
    form->priceNumberView()->clickButton(101);
    EXPECT_EQ(form->quantityTF()->text(), u("20")) << "the keypad's half of the maximum";
    servlet.script(u("query_buy_or_sell_quantity"), {quantityReply("", -3)});
    form->highestBtnClicked();
    ASSERT_TRUE(waitFor([&] { return form->ableLabel()->text().isEmpty(); }));
    EXPECT_EQ(servlet.element(u("query_buy_or_sell_quantity"), u("PRICE")), u("11.00"));
    EXPECT_TRUE(alertMessages().isEmpty()) << "a refused quantity shows no message";
    // The refusal empties the label but not the keypad, which still works with the 40 of the last
    // good answer.
    form->priceNumberView()->clickButton(100);
    EXPECT_EQ(form->quantityTF()->text(), u("40")) << "the keypad keeps its maximum";
}

// Each basis and close mode's document, as the servlet receives it.
// What may be closed reads alike in every M3 module, which all show it through this form: the
// figure answered; "--" when the server answers without a figure (nothing readable, or no
// quantity at all: it is not known, not none); empty where the form's own rule empties it, as
// on a refusal.
TEST_F(M3OrderFormTest, WhatMayBeClosedIsAFigureUnknownOrEmptyByTheAnswer)
{
    // The cases run on one form in sequence, so each also shows that the text before it is
    // replaced. The last figure, 7, comes after a refusal and proves that the empty label is not
    // final.
    const struct {
        const char* name;
        QByteArray reply;
        const char* shown;
    } cases[] = {
        {"a figure", quantityReply("40"), "40"},
        {"a word", quantityReply("十二"), "--"},
        {"an empty quantity", quantityReply(""), "--"},
        {"no quantity at all", protocolResult(u("query_buy_or_sell_quantity"), 0), "--"},
        {"a refusal", quantityReply("", -3), ""},
        {"a figure again", quantityReply("7"), "7"},
    };
    M3Trade_OrderCell* form = makeForm(OrderSide::Sell);
    form->closeClicked();
    ASSERT_TRUE(waitFor([&] { return form->ableLabel()->text() == u("40"); }));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        servlet.script(u("query_buy_or_sell_quantity"), {c.reply});
        const int before = quantityQueries();
        form->highestBtnClicked();
        // The label cannot be waited for, as the first case expects the 40 already shown. The
        // count tells that a new request reached the servlet, and the flag that its answer has
        // been dealt with; either alone could be true too early.
        ASSERT_TRUE(waitFor([&] { return quantityQueries() > before && !form->isQuantityQueryOut(); }));
        settle();
        EXPECT_EQ(form->ableLabel()->text(), u(c.shown));
    }
}

TEST_F(M3OrderFormTest, OrderDocumentsOfEachBasisAndCloseMode)
{
    servlet.script(u("order_submit"), {protocolResult(u("order_submit"), 0)});
    // The documents are compared whole, so a changed order of elements or an empty element left
    // out fails as well. T_F is filled only in close mode 2 ("1" today, "2" history) and L_P only
    // in mode 3.
    const struct {
        const char* name;
        OrderSide side;
        int mode;   // 0 open, 1..3 close mode
        bool history;
        const char* document;
    } cases[] = {
        {"buy to open", OrderSide::Buy, 0, false,
         "<U>t1</U><B_S>1</B_S><C_I>C1</C_I><P>10.05</P><Q>3</Q><S_B>1</S_B><C_M></C_M><T_F></T_F><L_P></L_P>"
         "<S_I>5001</S_I><SO>0</SO>"},
        {"sell to close any holding", OrderSide::Sell, 1, false,
         "<U>t1</U><B_S>2</B_S><C_I>C1</C_I><P>10.05</P><Q>3</Q><S_B>2</S_B><C_M>1</C_M><T_F></T_F><L_P></L_P>"
         "<S_I>5001</S_I><SO>0</SO>"},
        {"sell to close history holdings", OrderSide::Sell, 2, true,
         "<U>t1</U><B_S>2</B_S><C_I>C1</C_I><P>10.05</P><Q>3</Q><S_B>2</S_B><C_M>2</C_M><T_F>2</T_F><L_P></L_P>"
         "<S_I>5001</S_I><SO>0</SO>"},
        {"buy to close today's holdings", OrderSide::Buy, 2, false,
         "<U>t1</U><B_S>1</B_S><C_I>C1</C_I><P>10.05</P><Q>3</Q><S_B>2</S_B><C_M>2</C_M><T_F>1</T_F><L_P></L_P>"
         "<S_I>5001</S_I><SO>0</SO>"},
        {"buy to close by holding price", OrderSide::Buy, 3, false,
         "<U>t1</U><B_S>1</B_S><C_I>C1</C_I><P>10.05</P><Q>3</Q><S_B>2</S_B><C_M>3</C_M><T_F></T_F><L_P>9.5</L_P>"
         "<S_I>5001</S_I><SO>0</SO>"},
    };
    for (const auto& c : cases) {
        M3Trade_OrderCell* form = makeForm(c.side);
        // Closing comes first and starts in mode 1; assignTime and assignPrice then refine it to
        // mode 2 or 3. An opening case skips all of them and sends an empty C_M.
        if (c.mode > 0) form->closeClicked();
        if (c.mode == 2) form->assignTime();
        if (c.mode == 3) form->assignPrice();
        // Row 1 of the picker is the history holdings. Without a choice the form sends today's,
        // which is why the other mode 2 case leaves the picker alone.
        if (c.history) form->didSelectRow(form->assignPickerView(), 1, 0);
        // The holding price is filled in for all the cases, so the empty L_P in modes 0 to 2 shows
        // that the form leaves it out on purpose of the mode and not for lack of a value.
        form->assignPriceTF()->setText(u("9.5"));
        typeOrder(form);
        const int before = servlet.count(u("order_submit"));
        form->submitOrderClicked();
        confirm();
        // Arrival at the servlet comes before the reply, so the document is read here and the
        // success alert is awaited separately.
        ASSERT_TRUE(waitFor([&] { return servlet.count(u("order_submit")) == before + 1; })) << c.name;
        EXPECT_EQ(lastOrderDocument(), u(c.document)) << c.name;
        ASSERT_TRUE(waitFor([&] { return alertMessages().contains(u("orderSuccess")); })) << c.name;
        // The alert has to go before the next case: it would otherwise satisfy that case's wait
        // for success at once and stand where its confirmation is looked for.
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

TEST_F(M3OrderFormTest, ConfirmationShowsTheTextSentAndItsTitles)
{
    // The title and button depend on side and basis, the colour on the side alone: both buy cases
    // are red and both sell cases blue.
    const struct {
        OrderSide side;
        bool closing;
        const char* title;
        const char* button;
        QColor colour;
    } cases[] = {
        {OrderSide::Buy, false, "rbBuyTitle", "rbBuyOKAction", QColor(231, 47, 46)},
        {OrderSide::Buy, true, "robBuyTitle", "robBuyOKAction", QColor(231, 47, 46)},
        {OrderSide::Sell, false, "rbSellTitle", "rbSellOKAction", QColor(70, 145, 241)},
        {OrderSide::Sell, true, "robSellTitle", "robSellOKAction", QColor(70, 145, 241)},
    };
    for (const auto& c : cases) {
        M3Trade_OrderCell* form = makeForm(c.side);
        if (c.closing) form->closeClicked();
        // 10.15 read in single precision would show 10.15 or 10.14 by luck; the text sent
        // is what the trader confirms.
        typeOrder(form, "10.150", "3");
        form->submitOrderClicked();
        UtilTradeOrderAlertViewController* card = confirmation();
        ASSERT_TRUE(card) << c.title;
        EXPECT_EQ(card->headingLabel()->text(), u(c.title));
        EXPECT_EQ(card->confirmButton()->title(), u(c.button));
        EXPECT_EQ(card->confirmButton()->backgroundColor(), c.colour);
        QStringList values;
        // The card lists name, ID, quantity and price in this order. The price must still be
        // "10.150" with its final zero, which a value converted to a number and back would lose.
        for (Label* l : card->valueLabels()) values << l->text();
        EXPECT_EQ(values, QStringList({u("白银"), u("C1"), u("3"), u("10.150")})) << c.title;
        card->cancelbuttonCilck();
        settle();
    }
    EXPECT_EQ(servlet.count(u("order_submit")), 0) << "cancelling sends nothing";

    // A failing check shows its key's text and no confirmation.
    M3Trade_OrderCell* form = makeForm();
    // 10.07 is inside the limits but off the tick, so the form's own submission is seen to stop at
    // the same check as in the rules test.
    typeOrder(form, "10.07", "3");
    form->submitOrderClicked();
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_EQ(alertMessages(), QStringList{u("tfPriceIsErrorWithSpread")});
}

TEST_F(M3OrderFormTest, AcceptedOpenAndCloseOrders)
{
    servlet.script(u("order_submit"), {protocolResult(u("order_submit"), 0)});
    // The context is declared after the counters and therefore destroyed before them, which
    // matters because the observers write to the counters by reference.
    int orders = 0, refreshes = 0;
    QObject context;
    ModuleNotifications::observe(profile.module, u("Beta_broadcast_order"), &context, [&](const Notification&) { ++orders; });
    ModuleNotifications::observe(profile.module, u("Beta_sell_refresh"), &context, [&](const Notification&) { ++refreshes; });

    M3Trade_OrderCell* form = makeForm(OrderSide::Sell);
    typeOrder(form);
    form->submitOrderClicked();
    confirm();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(u("orderSuccess")); }));
    // By the time the success alert is up, the order notice has been posted once, the fields are
    // empty and the form is free for another order.
    EXPECT_EQ(orders, 1);
    EXPECT_TRUE(form->priceTF()->text().isEmpty());
    EXPECT_TRUE(form->quantityTF()->text().isEmpty());
    EXPECT_FALSE(form->isBusy());
    // Refreshes are compared with a count taken just before the alert is confirmed, so those
    // posted earlier for other reasons do not matter.
    int refreshesBefore = refreshes;
    ASSERT_TRUE(AlertController::topAlert()->pressAction(u("confirmButtonTitile")));
    settle();
    EXPECT_EQ(quantityQueries(), 0) << "no query after an open";
    EXPECT_EQ(refreshes, refreshesBefore);

    form->closeClicked();
    // Tapping close sends a query of its own. It is awaited here so that the later counts start
    // from a known 1.
    ASSERT_TRUE(waitFor([&] { return quantityQueries() == 1; }));
    typeOrder(form);
    form->submitOrderClicked();
    confirm();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(u("orderSuccess")); }));
    EXPECT_EQ(form->delegateType(), u("2")) << "the basis stays";
    settle();
    EXPECT_EQ(quantityQueries(), 1) << "the close's query waits for the alert";
    refreshesBefore = refreshes;
    ASSERT_TRUE(AlertController::topAlert()->pressAction(u("confirmButtonTitile")));
    // Confirming the alert of a close triggers the second query and exactly one refresh, whereas
    // the same tap after the opening order caused neither.
    EXPECT_TRUE(waitFor([&] { return quantityQueries() == 2; }));
    EXPECT_EQ(refreshes, refreshesBefore + 1);
}

// A refusal keeps what was typed; an order whose answer was lost after it went out may
// stand, so the form keeps nothing a second tap would send again.
TEST_F(M3OrderFormTest, RefusedAndFailedOrdersKeepTheFields)
{
    // A null alert means the text is not compared: the lost answer still has to raise some alert,
    // while the re-logon code is reported to the host instead. An empty reply stands for an order
    // that the servlet received but did not answer.
    const struct {
        const char* name;
        QByteArray reply;
        const char* alert;
        bool reLogon;
        // Only the lost answer empties the quantity. The price stays, but a second tap then stops
        // at the quantity check, so an order that may already stand is not sent twice.
        const char* quantityAfter;
    } cases[] = {
        {"refusal", protocolResult(u("order_submit"), -5, u("资金不足")), "资金不足", false, "3"},
        {"a positive code is no success either", protocolResult(u("order_submit"), 3, u("挂起")), "挂起", false, "3"},
        {"answer lost after the order went out", QByteArray(), nullptr, false, ""},
        {"re-logon code", protocolResult(u("order_submit"), kBetaReLogon, u("会话失效")), nullptr, true, "3"},
    };
    for (const auto& c : cases) {
        servlet.script(u("order_submit"), {c.reply});
        M3Trade_OrderCell* form = makeForm();
        typeOrder(form);
        form->submitOrderClicked();
        confirm();
        // The re-logon case is the last one, so anything the host has received by then can be
        // taken as its result.
        if (c.reLogon) {
            ASSERT_TRUE(waitFor([&] { return !host.received().isEmpty(); })) << c.name;
        } else {
            ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); })) << c.name;
            if (c.alert) {
                EXPECT_EQ(alertMessages().first(), u(c.alert)) << c.name;
            }
        }
        EXPECT_FALSE(alertMessages().contains(u("orderSuccess"))) << c.name;
        EXPECT_EQ(form->priceTF()->text(), u("10.05")) << c.name;
        EXPECT_EQ(form->quantityTF()->text(), u(c.quantityAfter)) << c.name;
        EXPECT_FALSE(form->isBusy()) << c.name;
        AlertController::dismissPresentedAlerts();
        settle();
        // Taken out of the list while its pointer is still valid, then deleted, so that the next
        // case works with a form of its own.
        forms.removeAll(form);
        delete form;
    }
}

TEST_F(M3OrderFormTest, ASecondTapOrAnotherReplyDuringAnOrderChangesNothing)
{
    // The order stalls on its way back; the form's quantity queries answer at once.
    auto exchange = std::make_shared<FailExchange>();
    // The marker confines the stall to the order's request. Quantity queries pass, which the test
    // needs in order to deliver another reply while the order is out.
    exchange->setBodyMarker("name='order_submit'");
    exchange->setFault(FailExchange::Fault::StallAfterHeaders);
    ScopedExchange scoped(exchange);
    servlet.script(u("order_submit"), {protocolResult(u("order_submit"), 0)});
    M3Trade_OrderCell* form = makeForm();
    typeOrder(form);
    form->submitOrderClicked();
    confirm();
    // From here on the order has reached the servlet but its answer is held back, so the states
    // below are not a matter of timing.
    ASSERT_TRUE(exchange->waitUntilFaulting());
    EXPECT_TRUE(form->isOrderInFlight());
    EXPECT_TRUE(form->isBusy());

    // The reply to this query arrives during the order. If any reply released the form, a second
    // submission would become possible at this point.
    form->searchBSQuanrity();
    ASSERT_TRUE(waitFor([&] { return form->ableLabel()->text() == u("40"); }));
    EXPECT_TRUE(form->isOrderInFlight()) << "another reply does not unlock";
    // Both ways in are tried, the button and the sending step behind the confirmation; each must
    // be refused on its own.
    form->submitOrderClicked();
    form->submitOrder();
    settle();
    EXPECT_EQ(confirmation(), nullptr) << "no second confirmation while the order is out";
    EXPECT_EQ(servlet.count(u("order_submit")), 1);

    exchange->release();
    ASSERT_TRUE(waitFor([&] { return !form->isOrderInFlight(); }));
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(u("orderSuccess")); }));
    EXPECT_FALSE(form->isBusy());
    // Counted again after the release: the refused attempts must not have been queued and sent
    // once the first order was done.
    EXPECT_EQ(servlet.count(u("order_submit")), 1);
}

// The order is out when the trader leaves the module and opens it again (a new store of its
// screens, the same logon), or logs off and another trader logs on and opens it: the
// outcome is told once, to the trader who sent it, named for him when another is current.
TEST_F(M3OrderFormTest, AnOrderIsToldToItsTraderAfterTheModuleWasOpenedAgain)
{
    const TraderLogon t1{u("m1+t1"), u("t1"), u("1")};
    const struct {
        const char* name;
        QByteArray reply;
        QString told;
    } answers[] = {
        {"success", protocolResult(u("order_submit"), 0), u("orderSuccess")},
        {"refusal", protocolResult(u("order_submit"), -5, u("资金不足")), u("资金不足")},
    };
    const struct {
        const char* name;
        bool anotherTrader;
    } leavings[] = {{"the module opened again", false}, {"another trader logged on and opened it", true}};
    for (const auto& leaving : leavings)
    for (const auto& a : answers) {
        SCOPED_TRACE(std::string(leaving.name) + ", " + a.name);
        // Set anew on each pass, because a pass with another trader ends with t2 logged on.
        TraderLogon::setCurrent(t1);
        auto exchange = std::make_shared<FailExchange>();
        exchange->setBodyMarker("name='order_submit'");
        exchange->setFault(FailExchange::Fault::StallAfterHeaders);
        ScopedExchange scoped(exchange);
        servlet.script(u("order_submit"), {a.reply});
        // The servlet's count runs on over the four passes, so each one measures from its own
        // start.
        const int orders = servlet.count(u("order_submit"));
        // The form is deleted by hand in the middle of the pass. The fixture's list then holds a
        // null pointer for it, which its TearDown can delete without effect.
        QPointer<M3Trade_OrderCell> form = makeForm();
        typeOrder(form);
        form->submitOrderClicked();
        confirm();
        // The order must be out before the form and the store go; only then does its answer arrive
        // with no form left to receive it.
        ASSERT_TRUE(exchange->waitUntilFaulting());
        // Back to the main page (the module's store ends), then into the module again.
        delete form.data();
        memory->dispose();
        memory.reset();
        // The logon changes before the new session starts, so when the answer is released the
        // current trader is already t2 and the outcome has to be told as another trader's.
        if (leaving.anotherTrader) TraderLogon::setCurrent({u("m1+t2"), u("t2"), u("2")});
        memory = startSession(leaving.anotherTrader ? u("t2") : u("t1"));
        exchange->release();
        ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); }));
        settle();
        // Comparing the whole list also rules out a second alert. The same trader gets the plain
        // text; t2 gets the wording for an absent trader, with t1 named as the sender.
        EXPECT_EQ(alertMessages(),
                  QStringList{leaving.anotherTrader ? ModuleAlerts::outcomeOfTrader(u("t1"), LostAnswer::textForAbsentTrader(a.told)) : a.told});
        ASSERT_TRUE(AlertController::topAlert());
        AlertController::topAlert()->pressAction(0);
        settle();
        // Gives a repeated alert time to appear after the first was confirmed, before the list is
        // checked to be empty.
        pumpFor(20);
        EXPECT_TRUE(alertMessages().isEmpty()) << "told once";
        EXPECT_EQ(servlet.count(u("order_submit")), orders + 1) << "never sent again";
        AlertController::dismissPresentedAlerts();
        settle();
    }
    // The current logon outlives the fixture's session, so it is cleared here to keep later tests
    // from starting as t2.
    TraderLogon::setCurrent({});
}

} // namespace
