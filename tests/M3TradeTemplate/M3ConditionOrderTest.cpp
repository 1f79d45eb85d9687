// The M3 condition order form and its page on the invented module's session and fake trade
// servlet: the checks in their order, the commodity the form takes, the kind buttons, the
// pickers and the expiry day, the quotation it shows, the "conditionorder" document of
// each kind, its confirmation and outcomes, a second tap during an order; the page's
// pending rows from the cache, the condition texts, the cancel of the tapped row and
// failures.
#include "M3SessionFixture.h"
#include "M3TradeTemplate/Conditions/M3ConditionRules.h"
#include "M3TradeTemplate/Conditions/M3Trade_ConditionOrderCell.h"
#include "M3TradeTemplate/Conditions/M3Trade_ConditionOrderVC.h"
#include "M3TradeTemplate/M3Trade_CommodityHQThread.h"
#include "M3TradeTemplate/M3Trade_NSUserDefaultsTools.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "FrameworkInterface/SessionNotifications.h"
#include "M3TradeTemplate/M3Trade_Tools.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/NoDataView.h"
#include "TradeKit/QuantityKeypad.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include "support/FigureSweep.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// The literals here include Chinese text and full-width digits, which a Latin-1 conversion would
// garble, so texts that may hold them go through UTF-8.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The second member is true for an open and false for a close. On the wire the tests below expect
// side 1 for buy and 2 for sell, and basis 1 for open and 2 for close, so kSellClose is sent as
// side 2 with basis 2.
const M3ConditionKind kBuyOpen{OrderSide::Buy, true}, kSellOpen{OrderSide::Sell, true},
    kBuyClose{OrderSide::Buy, false}, kSellClose{OrderSide::Sell, false};

// ---------------------------------------------------------------- checks, no window

std::shared_ptr<M3Trade_CommodityQueryRepRecVO> conditionCommodity(const char* mode = "0", const char* breed = "1",
                                                                   const char* tick = "0.05", const char* step = "5")
{
    // A record made by hand, so the rules are tested without a session. With the defaults a price
    // must lie from 9.00 to 11.00 on a tick of 0.05, so 10.05 passes and 10.07 does not, and a
    // quantity must be a multiple of 5, so 15 passes and 12 does not. Mode and breed matter to the
    // trade mode check.
    auto c = std::make_shared<M3Trade_CommodityQueryRepRecVO>();
    c->commodityID = u("C1");
    c->commodityName = u("白银");
    c->downLim = u("9.00");
    c->upLim = u("11.00");
    c->spreadPrice = u(tick);
    c->spreadQuantity = u(step);
    c->tradeMode = u(mode);
    c->breedID = u(breed);
    return c;
}

M3ConditionTicket ticketOf(const char* conPrice, const char* price, const char* quantity, M3ConditionKind kind = kBuyOpen)
{
    // The figures stay texts, as the trader typed them, since the rules judge the text as well as
    // its value. Commodity and expiry are filled in, so a failure comes from one of the three
    // figures, the kind or the record handed in.
    M3ConditionTicket t;
    t.commodityText = u("C1(白银)");
    t.kind = kind;
    t.conPrice = u(conPrice);
    t.price = u(price);
    t.quantity = u(quantity);
    t.expiry = u("2026-01-09");
    return t;
}

TEST(M3ConditionRules, FirstFailingCheckAndItsKey)
{
    const auto info = conditionCommodity();
    // Apart from the case with three empty figures, which shows the order of the checks, a refused
    // case spoils one field of an otherwise valid order, so the key can come from that field
    // alone. The length is counted on the text: "0000000005" is worth 5 and on the step, yet its
    // ten characters are refused, while the nine of "100000005" pass.
    const struct {
        const char* name;
        M3ConditionTicket ticket;
        const char* key;   // "" passes
    } cases[] = {
        {"a valid order", ticketOf("10", "10.05", "15"), ""},
        {"the lower limit itself", ticketOf("10", "9", "5"), ""},
        {"the upper limit itself", ticketOf("10", "11.00", "5"), ""},
        {"a condition price outside the day's range", ticketOf("99", "10", "5"), ""},
        {"a condition price of 0", ticketOf("0", "10", "5"), "tfConditionPriceIsError"},
        {"a negative condition price", ticketOf("-1", "10", "5"), "tfConditionPriceIsError"},
        {"a condition price without its leading digit", ticketOf(".5", "10", "5"), "tfConditionPriceIsError"},
        {"the condition is checked before the price", ticketOf("", "", ""), "tfConditionPriceIsError"},
        {"empty price", ticketOf("10", "", "5"), "tfPriceIsError"},
        {"below the lower limit", ticketOf("10", "8.95", "5"), "tfPriceIsError"},
        {"above the upper limit", ticketOf("10", "11.05", "5"), "tfPriceIsError"},
        {"off the tick", ticketOf("10", "10.07", "5"), "tfPriceIsErrorWithSpread"},
        {"off the quantity step", ticketOf("10", "10", "12"), "tfQuantityIsErrorWithSpread"},
        {"empty quantity", ticketOf("10", "10", ""), "tfQuantityIsNil"},
        {"zero quantity", ticketOf("10", "10", "0"), "tfQuantityIsNil"},
        {"ten characters", ticketOf("10", "10", "0000000005"), "tfQuantityIsLong"},
        {"nine digits", ticketOf("10", "10", "100000005"), ""},
    };
    // firstFailure gives the alert key of the first check that fails, or an empty string when the
    // order may go on. The last argument lists the breeds the trader's firm trades directly; it
    // can be empty here because the commodity's trade mode is 0.
    for (const auto& c : cases) EXPECT_EQ(M3ConditionRules::firstFailure(c.ticket, info.get(), {}), u(c.key)) << c.name;

    // The step is judged before the quantity is found missing: a text that reads as a
    // number off the step fails there first.
    const auto stepOfSeven = conditionCommodity("0", "1", "0.05", "7");
    EXPECT_EQ(M3ConditionRules::firstFailure(ticketOf("10", "10", "x5"), stepOfSeven.get(), {}), u("tfQuantityIsNil"))
        << "a text that is no number is missing, never measured against the step";
    // 10.07 and 12 are both refused with the default tick and step, so this order can pass only
    // because a 0 switches the two checks off.
    const auto noSteps = conditionCommodity("0", "1", "0", "0");
    EXPECT_EQ(M3ConditionRules::firstFailure(ticketOf("10", "10.07", "12"), noSteps.get(), {}), QString())
        << "a tick and step of 0 never fail";

    // The commodity can be missing in two ways, and either is enough to refuse: here the record
    // exists but the field is empty, and in the next check the field is filled but there is no
    // record. The null pointer must therefore be tested before the limits are read from it.
    M3ConditionTicket noCommodity = ticketOf("10", "10", "5");
    noCommodity.commodityText.clear();
    EXPECT_EQ(M3ConditionRules::firstFailure(noCommodity, info.get(), {}), u("tfCommodityIDIsNil"));
    EXPECT_EQ(M3ConditionRules::firstFailure(ticketOf("10", "10", "5"), nullptr, {}), u("tfCommodityIDIsNil"))
        << "an empty commodity list refuses every order";

    // The trade mode comes last: mode 1 lets an unlisted breed buy only to close.
    const auto modeOne = conditionCommodity("1", "8");
    // The commodity's breed 8 is not in the firm's list of 7, so mode 1 restricts it: the same
    // valid figures are refused as a buy to open and pass as a buy to close. The last check spoils
    // the price too (10.07) and gets the tick's key, which shows that the trade mode is judged
    // after it.
    EXPECT_EQ(M3ConditionRules::firstFailure(ticketOf("10", "10", "5", kBuyOpen), modeOne.get(), {u("7")}),
              u("unAbleTrade"));
    EXPECT_EQ(M3ConditionRules::firstFailure(ticketOf("10", "10", "5", kBuyClose), modeOne.get(), {u("7")}), QString());
    EXPECT_EQ(M3ConditionRules::firstFailure(ticketOf("10", "10.07", "5", kBuyOpen), modeOne.get(), {u("7")}),
              u("tfPriceIsErrorWithSpread"))
        << "the tick before the trade mode";
}

// Every typed field of the card refuses a word, "NaN" or an infinity with its own text,
// as it refuses an empty entry; a quantity that is no finite number ("1e400" would read
// its leading 1) never reaches the step or the order.
TEST(M3ConditionRules, TypedWordsAreRefusedInEveryField)
{
    // The step of 7 is chosen to expose a number read from the front of a text. "1e400" read as 1
    // would be off the step and give the step's key, whereas it must count as a missing quantity.
    const auto info = conditionCommodity("0", "1", "0.05", "7");
    // Shows first that the unspoiled order passes, so a refusal in the loop is caused by the word
    // put into it.
    ASSERT_EQ(M3ConditionRules::firstFailure(ticketOf("10", "10", "7"), info.get(), {}), QString());
    // Number parsers commonly accept "NaN" and "inf" in several spellings, and "1e400" is beyond
    // the range of a double, so a check that merely asks whether the text converts would let some
    // of these through.
    for (const char* word : {"abc", "十二点五", "NaN", "-nan", "inf", "-inf", "1e400", ""}) {
        EXPECT_EQ(M3ConditionRules::firstFailure(ticketOf(word, "10", "7"), info.get(), {}), u("tfConditionPriceIsError"))
            << "condition price " << word;
        EXPECT_EQ(M3ConditionRules::firstFailure(ticketOf("10", word, "7"), info.get(), {}), u("tfPriceIsError"))
            << "price " << word;
        EXPECT_EQ(M3ConditionRules::firstFailure(ticketOf("10", "10", word), info.get(), {}), u("tfQuantityIsNil"))
            << "quantity " << word;
    }
}

TEST(M3ConditionRules, ConditionTextOfEachKindAndOperator)
{
    // Each table pairs the code the centre sends with the text shown for it. In the operator codes
    // the sign gives the direction and 2 in place of 1 adds equality: -1 is "<", -2 is "<=", 1 is
    // ">", 2 is ">=", and 0 is "=".
    const SelectItems kinds{{u("1"), u("现价")}, {u("2"), u("买一")}, {u("3"), u("卖一")}};
    const SelectItems operators{{u("-1"), u("<")}, {u("1"), u(">")}, {u("0"), u("=")}, {u("-2"), u("<=")}, {u("2"), u(">=")}};
    const struct {
        const char* type;
        const char* op;
        const char* price;
        const char* text;
    } cases[] = {
        {"1", "-2", "12.5", "现价<=12.50"},
        {"2", "2", "8", "买一>=8.00"},
        {"3", "0", "10.125", "卖一=10.125"},   // as received, never rounded through a float
        {"1", "-1", "0.7", "现价<0.70"},
        {"3", "1", "10.15", "卖一>10.15"},
        {"02", "01", "3", "买一>3.00"},       // codes compared as numbers
        {"9", "1", "3", ">3.00"},             // an unknown kind adds no text
        {"1", "7", "3", "现价3.00"},          // nor an unknown operator
    };
    // The text is the kind's label, the operator's sign and the price, joined without spaces. The
    // price is filled up to two decimals but not cut to them: 8 becomes 8.00 and 10.125 stays. For
    // type "02", operator "01" and price 3, the codes match 2 and 1, which gives 买一, > and 3.00.
    for (const auto& c : cases)
        EXPECT_EQ(M3ConditionRules::conditionText(kinds, operators, u(c.type), u(c.op), u(c.price)), u(c.text))
            << c.type << " " << c.op;
}

// A pending condition order whose figures do not read shows them "--", and its condition
// the kind and comparison before an unknown price: never "NaN.00", "NaN" or "<NaN.00".
TEST(M3ConditionRules, PendingRowsWhoseFiguresDoNotReadShowThemUnknown)
{
    // The tables hold one entry each, which is enough because the records below use kind 1 and
    // operator -1. A code missing from them would drop its part of the condition text.
    M3ConditionRules::RowTexts texts;
    texts.priceKinds = {{u("1"), u("最新价")}};
    texts.operators = {{u("-1"), u("<")}};
    for (const UnreadableFigure& f : kUnreadableFigures) {
        SCOPED_TRACE(f.name);
        auto o = std::make_shared<M3Trade_ConditionOrderQueryRepRecVO>();
        // Status 1 marks the order as pending. With another status pendingRows would leave it out
        // and there would be no row to look at.
        o->orderStatus = u("1");
        o->commodityID = u("C1");
        o->bsFlag = u("1");
        o->orderType = u("1");
        o->conditionType = u("1");
        o->conditionOperator = u("-1");
        // One unreadable text goes into all three figures, so a single pass covers each column. In
        // the condition only the figure is replaced; its kind and sign are still known and stay in
        // front of the "--".
        o->price = o->quantity = o->conditionPrice = u(f.text);
        const auto rows = M3ConditionRules::pendingRows({o}, texts);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].price, u("--"));
        EXPECT_EQ(rows[0].quantity, u("--"));
        EXPECT_EQ(rows[0].conditionPriceInfo, u("最新价<--"));
    }
}

// ---------------------------------------------------------------- the form on a session

// C1 mode 0 limits 9 to 11, tick 0.05, step 5, reference 10; C2 mode 1 of breed 8 (not
// the firm's: buys only to close); C3 mode 0.
QString conditionRows()
{
    // The template itself is plain ASCII, so Latin-1 is enough for it; the Chinese names come in
    // as arguments. The three rows share limits, tick, step and reference price and differ in ID,
    // name, trade mode and breed. Their order matters too: it is the order of the form's commodity
    // picker, where row 2 is C3.
    const char* row = "<REC><CO_I>%1</CO_I><CO_N>%2</CO_N><SPREAD>0.05</SPREAD><MQ>5</MQ><SP_U>11.00</SP_U>"
                      "<SP_D>9.00</SP_D><PR_C>10</PR_C><B_T_M>%3</B_T_M><B_I>%4</B_I></REC>";
    return QString::fromLatin1(row).arg(u("C1"), u("白银"), u("0"), u("1")) +
           QString::fromLatin1(row).arg(u("C2"), u("黄金"), u("1"), u("8")) +
           QString::fromLatin1(row).arg(u("C3"), u("铂金"), u("0"), u("1"));
}

// A quotation of commodity: last, and level 1 (bid, ask) when given.
QByteArray conditionQuote(const char* commodity, const char* last, const char* bid = nullptr, const char* ask = nullptr)
{
    // Bid and ask come as a pair: when bid is given, ask must be given too. Without them the level
    // list is empty, which stands for a quotation that says nothing about level 1, not for one
    // whose prices are 0.
    const QString levels = bid ? QStringLiteral("<BS><BQ>4</BQ><BP>%1</BP><SQ>6</SQ><SP>%2</SP></BS>")
                                     .arg(QLatin1String(bid), QLatin1String(ask))
                               : QString();
    return betaRows("commodity_data_query",
                    QStringLiteral("<REC><CO_I>%1</CO_I><CO_N>x</CO_N><HIGH>10.9</HIGH><LOW>9.5</LOW><LAST>%2</LAST>"
                                   "<CHA>0.1</CHA><BSL>%3</BSL></REC>")
                        .arg(QLatin1String(commodity), QLatin1String(last), levels));
}

QByteArray conditionQuantity(const char* q, qint64 code = 0)
{
    // A code other than 0 makes this a refusal, though the QUANTITY element is still in the reply.
    // A form that read the figure without looking at the code first would show it.
    return protocolResult(u("query_buy_or_sell_quantity"), code, {}, QStringLiteral("<QUANTITY>%1</QUANTITY>").arg(QLatin1String(q)));
}

// Gives each test a logged-on session over the scripted servlet. The commodity list comes with the
// session, so a test that needs another list must script it and then start a session again, as
// NoCommodityListed does. A form can be used without a page or a window of its own, but its
// confirmations and alerts are presented on the fixture's window.
class M3ConditionFormTest : public M3SessionTest {
protected:
    void SetUp() override
    {
        M3SessionTest::SetUp();
        servlet.script(u("query_commodity"), {betaRows("query_commodity", conditionRows())});
        servlet.script(u("directfirmbreed_query"),
                       {betaRows("directfirmbreed_query", QStringLiteral("<REC><BRDID>7</BRDID></REC>"))});
        // The centre's day is the 6th while the injected clock stands on the 5th. The two differ,
        // so the expiry test can tell which of them the form starts from.
        servlet.script(u("sys_time_query"), {betaSysTime(u("20260106"))});
        servlet.script(u("commodity_data_query"), {conditionQuote("C1", "10.5", "10.4", "10.6")});
        servlet.script(u("query_buy_or_sell_quantity"), {conditionQuantity("40")});
        memory = startSession();
    }
    void TearDown() override
    {
        // The forms go before the alerts and the session, so their pollers stop while what they
        // use still exists. An entry whose form a test has already deleted reads as null, and
        // deleting null does nothing.
        for (auto& f : forms) delete f;
        forms.clear();
        AlertController::dismissPresentedAlerts();
        memory.reset();
        M3SessionTest::TearDown();
    }
    M3Trade_ConditionOrderCell* makeForm(const M3TradeProfile& p)
    {
        // The form has no parent to delete it, so it is listed for TearDown at once; a test that
        // stops at a failed assertion then leaves no poller running.
        auto* form = new M3Trade_ConditionOrderCell(p);
        forms.append(form);
        return form;
    }
    M3Trade_ConditionOrderCell* makeForm() { return makeForm(profile); }
    // Lets the form's poller tick until its last price reads `last`.
    bool lastShown(M3Trade_ConditionOrderCell* form, const char* last)
    {
        // Time moves only by stepping the injected clock. Each round first gives a reply already
        // on its way a short while to arrive, then steps one second. Two full request periods
        // cover a poll that has just gone out with the old quotation, since the next one must then
        // bring the new. False means that the text did not come or that the clock could not be
        // stepped.
        for (int tick = 0; tick <= 2 * M3Trade_CommodityHQThread::kTicksPerRequest; ++tick) {
            if (pumpUntil([&] { return form->lastPriceLabel()->text() == u(last); }, 300)) return true;
            if (!clock->step(1000, 2)) return false;
        }
        return false;
    }
    int quantityQueries() const { return servlet.count(u("query_buy_or_sell_quantity")); }
    UtilTradeOrderAlertViewController* confirmation() const
    {
        // The cast gives null when the topmost controller is something else, such as an alert. A
        // null result therefore means that no confirmation is on top.
        return qobject_cast<UtilTradeOrderAlertViewController*>(window->rootViewController()->topPresentedViewController());
    }
    // The last "conditionorder" document from U to CONEXPIRE, as the servlet received it.
    QString lastConditionDocument() const
    {
        // Reads the raw body and not single elements, so a test can also pin the order the
        // elements are sent in. The quotes around the name keep "conditionorder_query" and the
        // cancel out. Each match overwrites the one before, so the last stays, and the result is
        // empty when no order was sent.
        QString out;
        for (const auto& r : servlet.server.requests()) {
            const QString body = QString::fromUtf8(r.body);
            if (!body.contains(u("'conditionorder'"))) continue;
            const qsizetype from = body.indexOf(u("<U>"));
            const qsizetype to = body.indexOf(u("</CONEXPIRE>"));
            // The 12 is the length of "</CONEXPIRE>", so the closing tag is included in the text.
            if (from >= 0 && to > from) out = body.mid(from, to + 12 - from);
        }
        return out;
    }
    void typeOrder(M3Trade_ConditionOrderCell* form, const char* conPrice = "10.2", const char* price = "10.05",
                   const char* quantity = "15")
    {
        // Sets the texts directly, past the filter that typed keys go through. The defaults make
        // an order valid for C1: 10.05 is on the tick and within 9 to 11, 15 is three steps of 5,
        // and the condition price need only be above 0.
        form->conditionPriceTF()->setText(u(conPrice));
        form->priceTF()->setText(u(price));
        form->quantityTF()->setText(u(quantity));
    }
    void confirm()
    {
        // A failed assertion leaves this helper but not the test that called it, so the test's
        // next wait will then fail as well.
        ASSERT_TRUE(confirmation());
        confirmation()->okbuttonCilck();
    }

    std::shared_ptr<M3Trade_MemoryData> memory;
    // Weak pointers, because several tests delete a form themselves while it is still listed here.
    QList<QPointer<M3Trade_ConditionOrderCell>> forms;
};

TEST_F(M3ConditionFormTest, CommodityChoiceRememberedPerTrader)
{
    // The stored choice is a list with one map per trader, holding the trader's ID and the
    // commodity's.
    const M3Trade_NSUserDefaultsTools tools(profile);
    const struct {
        const char* name;
        QVariantList stored;
        const char* expected;
    } cases[] = {
        {"nothing stored: the first commodity", {}, "C1"},
        {"this trader's commodity", {QVariantMap{{u("lastTradeID"), u("t1")}, {u("lastCommodityID"), u("C3")}}}, "C3"},
        {"another trader's is not this one's",
         {QVariantMap{{u("lastTradeID"), u("t9")}, {u("lastCommodityID"), u("C2")}}}, "C1"},
        {"a delisted commodity: the first",
         {QVariantMap{{u("lastTradeID"), u("t1")}, {u("lastCommodityID"), u("C9")}}}, "C1"},
    };
    for (const auto& c : cases) {
        // Stored before the form is made, since the form looks the choice up as it is built. The
        // quotation poller must follow the same commodity, or the form would show one commodity's
        // prices over another's order.
        tools.setLastConditionOrderArr(c.stored);
        M3Trade_ConditionOrderCell* form = makeForm();
        ASSERT_TRUE(form->info()) << c.name;
        EXPECT_EQ(form->info()->commodityID, u(c.expected)) << c.name;
        ASSERT_TRUE(form->quotationThread()) << c.name;
        EXPECT_EQ(form->quotationThread()->commodityID(), u(c.expected)) << c.name;
        // Taken off the list and deleted within the round, so its poller does not run beside the
        // next form's.
        forms.removeAll(form);
        delete form;
    }
    // Leaving stores this trader's choice beside the others', apart from the order form's list.
    tools.setLastConditionOrderArr({QVariantMap{{u("lastTradeID"), u("t9")}, {u("lastCommodityID"), u("C2")}},
                                    QVariantMap{{u("lastTradeID"), u("t1")}, {u("lastCommodityID"), u("C1")}}});
    M3Trade_ConditionOrderCell* form = makeForm();
    // No page hosts this form, so the test makes the calls a page would make on appearing and
    // leaving. Leaving is what ends the poller and stores the choice.
    form->VCWillAppear();
    form->didSelectRow(form->commodityPickerView(), 2, 0);
    EXPECT_EQ(form->commodityInfoTF()->text(), u("C3(铂金)"));
    EXPECT_EQ(form->priceTF()->placeholderText(), u("9.00-11.00"));
    form->VCWillDisappear();
    EXPECT_EQ(form->quotationThread(), nullptr);
    const QVariantList stored = tools.lastConditionOrderArr();
    // Still two entries: this trader's C1 was replaced by C3 and not added a second time, and the
    // other trader's entry kept its place.
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].toMap().value(u("lastTradeID")).toString(), u("t9"));
    EXPECT_EQ(stored[1].toMap().value(u("lastCommodityID")).toString(), u("C3"));
    EXPECT_TRUE(tools.lastOrderArr().isEmpty()) << "the order form's list is not touched";
}

TEST_F(M3ConditionFormTest, NoCommodityListed)
{
    servlet.script(u("query_commodity"), {betaRows("query_commodity", QString())});
    // A second session, of another trader, is needed because the first one has already taken the
    // full commodity list.
    memory = startSession(u("t2"));
    M3Trade_ConditionOrderCell* form = makeForm();
    EXPECT_FALSE(form->info());
    EXPECT_TRUE(form->commodityInfoTF()->text().isEmpty());
    EXPECT_EQ(form->quotationThread(), nullptr) << "nothing to poll";
    // The figures are valid, so the missing commodity is what the alert must name.
    typeOrder(form);
    form->submitBtnClicked();
    EXPECT_EQ(alertMessages(), QStringList{u("tfCommodityIDIsNil")});
    EXPECT_EQ(confirmation(), nullptr);
}

TEST_F(M3ConditionFormTest, KindButtonsSetSideBasisColoursAndQueries)
{
    M3Trade_ConditionOrderCell* form = makeForm();
    ASSERT_EQ(form->kindButtons().size(), 4);
    EXPECT_EQ(form->curBuySell(), u("1"));
    EXPECT_EQ(form->delegateType(), u("1"));
    EXPECT_EQ(form->ableTitleLabel()->text(), u("ableSettleBasis1"));
    // The form starts on buy to open, and the cases are ordered so that each click changes the
    // kind and the last one comes back to the start. The quantity for an open depends on the
    // price, so it is not asked for without one; a close needs no price.
    const struct {
        M3ConditionKind kind;
        const char* side;
        const char* basis;
        QColor colour;
        const char* caption;
        bool queriesWithoutPrice;
    } cases[] = {
        {kSellOpen, "2", "1", QColor(70, 145, 241), "ableSettleBasis1", false},
        {kBuyClose, "1", "2", QColor(231, 47, 46), "ableSettleBasis2", true},
        {kSellClose, "2", "2", QColor(70, 145, 241), "ableSettleBasis2", true},
        {kBuyOpen, "1", "1", QColor(231, 47, 46), "ableSettleBasis1", false},
    };
    // The positions of the four buttons, so a button is clicked by its index in this list.
    const QList<M3ConditionKind> order{kBuyOpen, kSellOpen, kBuyClose, kSellClose};
    for (const auto& c : cases) {
        const int before = quantityQueries();
        form->kindClicked(int(order.indexOf(c.kind)));
        // Lets a request that should not have been made reach the servlet, so the count below
        // would show it.
        settle();
        EXPECT_EQ(form->curBuySell(), u(c.side));
        EXPECT_EQ(form->delegateType(), u(c.basis));
        EXPECT_EQ(form->submitBtn()->backgroundColor(), c.colour);
        for (QWidget* box : form->framedViews()) EXPECT_EQ(Layer::of(box)->borderColor(), c.colour);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(form->kindButtons()[i]->backgroundColor(),
                      order[i] == c.kind ? QColor(255, 128, 0) : QColor(166, 166, 166));
        EXPECT_EQ(form->ableTitleLabel()->text(), u(c.caption));
        if (c.queriesWithoutPrice) {
            ASSERT_TRUE(waitFor([&] { return quantityQueries() == before + 1; })) << c.basis;
            EXPECT_EQ(servlet.element(u("query_buy_or_sell_quantity"), u("B_S")), u(c.side));
            EXPECT_EQ(servlet.element(u("query_buy_or_sell_quantity"), u("S_B")), u("2"));
            ASSERT_TRUE(waitFor([&] { return form->ableTradeLabel()->text() == u("40"); }));
        } else {
            EXPECT_EQ(quantityQueries(), before) << "an open without a price asks nothing";
            // On the last case this follows a close that showed 40: going back to an open without
            // a price must clear that figure and not leave it standing for the new kind.
            EXPECT_EQ(form->ableTradeLabel()->text(), u("--"));
        }
    }
    // An open with a price asks, with the price as typed.
    form->priceTF()->setText(u("10.10"));
    // The price goes out as the text "10.10"; a price turned into a number on the way would lose
    // its last zero.
    form->kindClicked(1);
    ASSERT_TRUE(waitFor([&] { return servlet.element(u("query_buy_or_sell_quantity"), u("PRICE")) == u("10.10"); }));
    // The maximum is 40, so half of it puts 20 into the quantity field.
    form->priceNumberView()->clickButton(101);
    EXPECT_EQ(form->quantityTF()->text(), u("20")) << "the keypad's half of the maximum";

    // A refused answer shows "--" and keeps the keypad's maximum.
    servlet.script(u("query_buy_or_sell_quantity"), {conditionQuantity("0", -4)});
    form->kindClicked(2);
    ASSERT_TRUE(waitFor([&] { return form->ableTradeLabel()->text() == u("--"); }));
    // The label and the keypad part here: a refusal clears the shown figure, but the keypad still
    // works with 40 from the last good answer.
    EXPECT_EQ(form->priceNumberView()->storehouseNumber(), 40);
    EXPECT_TRUE(alertMessages().isEmpty()) << "no message";
}

// A module whose form knows only open and transfer of its own kinds.
TEST_F(M3ConditionFormTest, TheProfilesKindTable)
{
    M3TradeProfile twoKinds = profile;
    twoKinds.conditionKinds = {kSellClose, kBuyOpen};
    M3Trade_ConditionOrderCell* form = makeForm(twoKinds);
    // The buttons follow the profile's table in number and order, so the index given to
    // kindClicked is a place in that table and not a fixed code. A kind missing from the table has
    // no button, and kindButton gives null for it.
    ASSERT_EQ(form->kindButtons().size(), 2);
    EXPECT_EQ(form->kindButton(kBuyClose), nullptr);
    EXPECT_EQ(form->kindButtons()[0]->title(), u("rotSell"));
    EXPECT_EQ(form->curBuySell(), u("2")) << "the table's first kind is the start";
    EXPECT_EQ(form->delegateType(), u("2"));
}

TEST_F(M3ConditionFormTest, PickerChoicesBecomeCodesAndTheDateStartsToday)
{
    M3Trade_ConditionOrderCell* form = makeForm();
    EXPECT_EQ(form->conType(), u("1"));
    EXPECT_EQ(form->conOperator(), u("-1"));
    EXPECT_EQ(form->priceTypeTF()->text(), u("betaLast"));
    EXPECT_EQ(form->conditionTypeTF()->text(), u("<"));
    EXPECT_EQ(form->dateTF()->text(), u("2026-01-05")) << "today by the injected clock";

    PickerView* kinds = form->priceTypePickerView();
    PickerView* operators = form->conditionTypePickerView();
    EXPECT_EQ(form->numberOfRowsInComponent(kinds, 0), 3);
    EXPECT_EQ(form->numberOfRowsInComponent(operators, 0), 5);
    // The row order is the table's and not that of the codes, so row 3 stands for -2. The field
    // shows the text while the code is what the order sends; the later tests pick rows 2 and 3 and
    // rely on this mapping.
    const struct {
        int row;
        const char* code;
        const char* text;
    } operatorRows[] = {{0, "-1", "<"}, {1, "1", ">"}, {2, "0", "="}, {3, "-2", "<="}, {4, "2", ">="}};
    for (const auto& r : operatorRows) {
        form->didSelectRow(operators, r.row, 0);
        EXPECT_EQ(form->conOperator(), u(r.code));
        EXPECT_EQ(form->conditionTypeTF()->text(), u(r.text));
    }
    form->didSelectRow(kinds, 2, 0);
    EXPECT_EQ(form->conType(), u("3"));
    EXPECT_EQ(form->priceTypeTF()->text(), u("betaAsk"));

    // The date sheet offers nothing before today; a later day is taken.
    form->dateTapped();
    ASSERT_TRUE(form->datePicker());
    EXPECT_EQ(form->datePicker()->minDate.date(), QDate(2026, 1, 5));
    // Calls the form the way the date sheet does when a day is chosen, going past the sheet's own
    // lower limit. The form must therefore refuse the 4th by itself and keep the 5th.
    form->util_datePicker(form->datePicker(), u("2026-01-04"));
    EXPECT_EQ(form->dateTF()->text(), u("2026-01-05")) << "a day before today is refused";
    form->util_datePicker(form->datePicker(), u("2026-02-01"));
    EXPECT_EQ(form->dateTF()->text(), u("2026-02-01"));
}

TEST_F(M3ConditionFormTest, QuotationOfItsCommodityOnly)
{
    M3Trade_ConditionOrderCell* form = makeForm();
    ASSERT_TRUE(lastShown(form, "10.5"));
    // Colours come from comparing with C1's reference price of 10: 10.5 is above it and red, 9.8
    // is below and green, and 10 itself is black.
    EXPECT_EQ(form->lastPriceLabel()->textColor(), QColor(255, 0, 0)) << "above the reference price";
    EXPECT_EQ(form->buy1PriceLabel()->text(), u("10.4"));
    EXPECT_EQ(form->sell1PriceLabel()->text(), u("10.6"));

    // Another commodity's quotation (another form's poller) changes nothing.
    auto other = std::make_shared<M3Trade_CommodityDataQueryResponseVO>();
    other->resultList = std::make_shared<M3Trade_CommodityDataQueryRepResultListVO>();
    auto rec = std::make_shared<M3Trade_CommodityDataQueryRepRecVO>();
    rec->commodityID = u("C3");
    rec->last = u("9.1");
    other->resultList->recs.append(rec);
    // Handed straight to the form, as a reply for C3 while the form shows C1. If the commodity
    // were not compared, 9.1 would replace 10.5.
    form->updataCommodityData(other);
    EXPECT_EQ(form->lastPriceLabel()->text(), u("10.5"));
    // Without levels only the last price follows; a last of 0 shows "--" in black.
    servlet.script(u("commodity_data_query"), {conditionQuote("C1", "9.8")});
    ASSERT_TRUE(lastShown(form, "9.8"));
    EXPECT_EQ(form->lastPriceLabel()->textColor(), QColor(0, 200, 0));
    EXPECT_EQ(form->buy1PriceLabel()->text(), u("10.4"));
    EXPECT_EQ(form->sell1PriceLabel()->text(), u("10.6"));
    // Each of the three prices is judged by itself: the last price and the ask are 0 and so
    // unknown, while the bid of 10 in the same reply is still shown.
    servlet.script(u("commodity_data_query"), {conditionQuote("C1", "0", "10", "0")});
    ASSERT_TRUE(lastShown(form, "--"));
    EXPECT_EQ(form->lastPriceLabel()->textColor(), QColor(Qt::black));
    EXPECT_EQ(form->sell1PriceLabel()->text(), u("--"));
    EXPECT_EQ(form->buy1PriceLabel()->text(), u("10")) << "equal to the reference";
    EXPECT_EQ(form->buy1PriceLabel()->textColor(), QColor(Qt::black));
}

// A quotation and an orderable quantity whose figures name no finite number: the prices
// show "--" in black, the quantity "--", and the keypad offers nothing ("1e400" is no lot).
TEST_F(M3ConditionFormTest, FiguresThatDoNotReadShowAsUnknown)
{
    M3Trade_ConditionOrderCell* form = makeForm();
    // Starts from a readable price, so the "--" waited for in the loop is a change brought by the
    // new quotation and not the form's first state.
    ASSERT_TRUE(lastShown(form, "10.5"));
    for (const char* unread : {"NaN", "inf", "-Infinity", "1e400"}) {
        SCOPED_TRACE(unread);
        servlet.script(u("commodity_data_query"), {conditionQuote("C1", unread, unread, unread)});
        ASSERT_TRUE(lastShown(form, "--"));
        for (Label* price : {form->lastPriceLabel(), form->buy1PriceLabel(), form->sell1PriceLabel()}) {
            EXPECT_EQ(price->text(), u("--"));
            EXPECT_EQ(price->textColor(), QColor(Qt::black));
        }
        // Two answers in turn: buy to close takes the 40 and sell to close the unreadable figure.
        // Closes are used because they ask without a price. The 40 must arrive first, or an empty
        // keypad at the end would prove nothing.
        servlet.script(u("query_buy_or_sell_quantity"), {conditionQuantity("40"), conditionQuantity(unread)});
        form->kindClicked(2);
        ASSERT_TRUE(waitFor([&] { return form->ableTradeLabel()->text() == u("40"); }));
        form->kindClicked(3);
        ASSERT_TRUE(waitFor([&] { return form->ableTradeLabel()->text() == u("--"); }));
        // Unlike a refusal, which leaves the keypad its last maximum, an accepted answer with an
        // unreadable figure takes the maximum away.
        EXPECT_FALSE(form->priceNumberView()->storehouseNumber().has_value()) << "nothing for the position keys";
        EXPECT_EQ(unreadableFiguresShown(form).join(u(" | ")), QString());
        // A quotation that reads again, so the next case's is seen arriving.
        servlet.script(u("commodity_data_query"), {conditionQuote("C1", "10.5", "10.4", "10.6")});
        ASSERT_TRUE(lastShown(form, "10.5"));
    }
}

TEST_F(M3ConditionFormTest, TheDocumentOfEachKind)
{
    servlet.script(u("conditionorder"), {protocolResult(u("conditionorder"), 0)});
    // The whole text is compared, so a missing, added or moved element fails as well as a wrong
    // value. Across the four documents only BUY_SELL and SETTLE_BASIS change: button 2, the buy to
    // close, sends 1 and 2.
    const struct {
        int button;
        const char* document;
    } cases[] = {
        {0, "<U>t1</U><BUY_SELL>1</BUY_SELL><C_I>C1</C_I><PRICE>10.05</PRICE><QTY>15</QTY><SETTLE_BASIS>1</SETTLE_BASIS>"
            "<S_I>5001</S_I><CONCOMMODITYID>C1</CONCOMMODITYID><CONTYPE>3</CONTYPE><CONOPERATOR>-2</CONOPERATOR>"
            "<CONPRICE>10.2</CONPRICE><CONEXPIRE>2026-01-05</CONEXPIRE>"},
        {1, "<U>t1</U><BUY_SELL>2</BUY_SELL><C_I>C1</C_I><PRICE>10.05</PRICE><QTY>15</QTY><SETTLE_BASIS>1</SETTLE_BASIS>"
            "<S_I>5001</S_I><CONCOMMODITYID>C1</CONCOMMODITYID><CONTYPE>3</CONTYPE><CONOPERATOR>-2</CONOPERATOR>"
            "<CONPRICE>10.2</CONPRICE><CONEXPIRE>2026-01-05</CONEXPIRE>"},
        {2, "<U>t1</U><BUY_SELL>1</BUY_SELL><C_I>C1</C_I><PRICE>10.05</PRICE><QTY>15</QTY><SETTLE_BASIS>2</SETTLE_BASIS>"
            "<S_I>5001</S_I><CONCOMMODITYID>C1</CONCOMMODITYID><CONTYPE>3</CONTYPE><CONOPERATOR>-2</CONOPERATOR>"
            "<CONPRICE>10.2</CONPRICE><CONEXPIRE>2026-01-05</CONEXPIRE>"},
        {3, "<U>t1</U><BUY_SELL>2</BUY_SELL><C_I>C1</C_I><PRICE>10.05</PRICE><QTY>15</QTY><SETTLE_BASIS>2</SETTLE_BASIS>"
            "<S_I>5001</S_I><CONCOMMODITYID>C1</CONCOMMODITYID><CONTYPE>3</CONTYPE><CONOPERATOR>-2</CONOPERATOR>"
            "<CONPRICE>10.2</CONPRICE><CONEXPIRE>2026-01-05</CONEXPIRE>"},
    };
    M3Trade_ConditionOrderCell* form = makeForm();
    // Picker rows 2 and 3 become CONTYPE 3 and CONOPERATOR -2. Both differ from the codes the form
    // starts with, so the documents show that the choices were taken.
    form->didSelectRow(form->priceTypePickerView(), 2, 0);
    form->didSelectRow(form->conditionTypePickerView(), 3, 0);
    int sent = 0;
    for (const auto& c : cases) {
        form->kindClicked(c.button);
        // Typed again in each round, because a successful order clears the three fields.
        typeOrder(form);
        form->submitBtnClicked();
        confirm();
        ASSERT_TRUE(waitFor([&] { return servlet.count(u("conditionorder")) == sent + 1; })) << c.button;
        ++sent;
        EXPECT_EQ(lastConditionDocument(), u(c.document)) << c.button;
        ASSERT_TRUE(waitFor([&] { return alertMessages().contains(u("conditionOrderSuccess")); }));
        // The success message has to go before the next round, or it would stand over the next
        // confirmation.
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

TEST_F(M3ConditionFormTest, ConfirmationRowsAndTitles)
{
    const struct {
        int button;
        const char* title;
        const char* action;
        QColor colour;
    } cases[] = {
        {0, "rbBuyTitle", "rbBuyOKAction", QColor(231, 47, 46)},
        {1, "rbSellTitle", "rbSellOKAction", QColor(70, 145, 241)},
        {2, "robBuyTitle", "robBuyOKAction", QColor(231, 47, 46)},
        {3, "robSellTitle", "robSellOKAction", QColor(70, 145, 241)},
    };
    M3Trade_ConditionOrderCell* form = makeForm();
    // Row 3 is "<=". The price kind is left at its start, so the condition row reads betaLast, the
    // sign and the price.
    form->didSelectRow(form->conditionTypePickerView(), 3, 0);
    for (const auto& c : cases) {
        form->kindClicked(c.button);
        // Prices as typed, padded to two decimals, never read through a float.
        typeOrder(form, "12.5", "10.150", "15");
        form->submitBtnClicked();
        UtilTradeOrderAlertViewController* card = confirmation();
        ASSERT_TRUE(card) << c.title;
        EXPECT_EQ(card->headingLabel()->text(), u(c.title));
        EXPECT_EQ(card->confirmButton()->title(), u(c.action));
        EXPECT_EQ(card->confirmButton()->backgroundColor(), c.colour);
        QStringList keys, values;
        for (Label* l : card->keyLabels()) keys << l->text();
        for (Label* l : card->valueLabels()) values << l->text();
        EXPECT_EQ(keys, QStringList({u("commodityName"), u("commodityID"), u("commodityQuantity"), u("commodityPrice"),
                                     u("condition"), QString(), u("conDate")}));
        // 12.5 is filled up to 12.50, while 10.150 keeps its third decimal: padding adds digits
        // and takes none away. The sixth row is empty in both columns and still counts, so the
        // expiry is the seventh.
        EXPECT_EQ(values, QStringList({u("白银"), u("C1"), u("15"), u("10.150"), u("betaLast<=12.50"), QString(),
                                       u("2026-01-05")}));
        // The card must have gone before the next tap, or confirmation() could find the old one.
        // Closing it this way must not send the order, which is counted after the loop.
        card->cancelbuttonCilck();
        settle();
    }
    EXPECT_EQ(servlet.count(u("conditionorder")), 0) << "cancelling sends nothing";
}

TEST_F(M3ConditionFormTest, SuccessClearsPostsAndRefreshesInOrder)
{
    servlet.script(u("conditionorder"), {protocolResult(u("conditionorder"), 0)});
    QStringList events;
    // The observers are tied to this object. It is declared after the list they write to, so it is
    // destroyed first and no handler outlives the list.
    QObject context;
    ModuleNotifications::observe(profile.module, u("Beta_broadcast_order"), &context,
                                 [&](const Notification&) { events << u("order"); });
    ModuleNotifications::observe(profile.module, u("Beta_condition_refresh"), &context,
                                 [&](const Notification&) { events << u("refresh"); });
    // The twin module of another generation posting the same names is not this form's.
    M3Trade_ConditionOrderCell* form = makeForm();
    form->kindClicked(3);   // sell close
    // The one query made by choosing the close. Waiting for it here gives the later counts a fixed
    // start.
    ASSERT_TRUE(waitFor([&] { return quantityQueries() == 1; }));
    form->didSelectRow(form->priceTypePickerView(), 1, 0);
    // The form takes the day from the text, so no date picker needs to be open.
    form->util_datePicker(nullptr, u("2026-01-20"));
    typeOrder(form);
    form->submitBtnClicked();
    confirm();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(u("conditionOrderSuccess")); }));
    // The order lists are told as soon as the answer is in, while the message is still on screen.
    // The page's own refresh is not posted yet; it comes with the message's button.
    EXPECT_EQ(events, QStringList{u("order")});
    EXPECT_TRUE(form->priceTF()->text().isEmpty());
    EXPECT_TRUE(form->quantityTF()->text().isEmpty());
    EXPECT_TRUE(form->conditionPriceTF()->text().isEmpty());
    EXPECT_EQ(form->ableTradeLabel()->text(), u("--"));
    EXPECT_FALSE(form->isBusy());
    // The kind, the condition and the day stay.
    EXPECT_EQ(form->delegateType(), u("2"));
    EXPECT_EQ(form->curBuySell(), u("2"));
    EXPECT_EQ(form->conType(), u("2"));
    EXPECT_EQ(form->dateTF()->text(), u("2026-01-20"));
    settle();
    EXPECT_EQ(quantityQueries(), 1) << "the close's query waits for the message";
    // The button does two things after a close: it asks the quantity for the chosen kind again,
    // now that the order may have used some of it, and posts the refresh.
    ASSERT_TRUE(AlertController::topAlert()->pressAction(u("confirmButtonTitile")));
    ASSERT_TRUE(waitFor([&] { return quantityQueries() == 2; }));
    EXPECT_EQ(events, (QStringList{u("order"), u("refresh")}));

    // After an open, the message's button only refreshes.
    form->kindClicked(0);
    typeOrder(form);
    form->submitBtnClicked();
    confirm();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(u("conditionOrderSuccess")); }));
    // Counted after the outcome, so the comparison covers just what the message's button does.
    const int queries = quantityQueries();
    ASSERT_TRUE(AlertController::topAlert()->pressAction(u("confirmButtonTitile")));
    settle();
    EXPECT_EQ(quantityQueries(), queries);
    // One refresh for each of the two messages closed.
    EXPECT_EQ(events.count(u("refresh")), 2);
}

TEST_F(M3ConditionFormTest, RefusalsAndFailuresKeepTheFields)
{
    // A null alert means that some message must appear but its wording is not pinned. The empty
    // reply drops the connection. The positive code shows that 0 alone counts as success. The
    // re-logon code comes last because it ends the session the other cases need.
    const struct {
        const char* name;
        QByteArray reply;
        const char* alert;
        bool reLogon;
    } cases[] = {
        {"refusal", protocolResult(u("conditionorder"), -5, u("条件价格无效")), "条件价格无效", false},
        {"a positive code is no success", protocolResult(u("conditionorder"), 2, u("待定")), "待定", false},
        {"transport failure", QByteArray(), nullptr, false},
        {"re-logon code", protocolResult(u("conditionorder"), kBetaReLogon, u("会话失效")), nullptr, true},
    };
    for (const auto& c : cases) {
        servlet.script(u("conditionorder"), {c.reply});
        M3Trade_ConditionOrderCell* form = makeForm();
        typeOrder(form);
        form->submitBtnClicked();
        confirm();
        // This code does not end in an alert of the form: it is passed on to the host, so that is
        // where the test waits for it.
        if (c.reLogon) {
            ASSERT_TRUE(waitFor([&] { return !host.received().isEmpty(); })) << c.name;
        } else {
            ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); })) << c.name;
            if (c.alert) {
                EXPECT_EQ(alertMessages().first(), u(c.alert)) << c.name;
            }
        }
        EXPECT_FALSE(alertMessages().contains(u("conditionOrderSuccess"))) << c.name;
        EXPECT_EQ(form->priceTF()->text(), u("10.05")) << c.name;
        EXPECT_EQ(form->conditionPriceTF()->text(), u("10.2")) << c.name;
        EXPECT_FALSE(form->isBusy()) << c.name;
        // Both marks must be taken back on each of these roads. If the in-flight mark stayed, the
        // form would ignore the trader's next try.
        EXPECT_FALSE(form->isOrderInFlight()) << c.name;
        AlertController::dismissPresentedAlerts();
        settle();
        forms.removeAll(form);
        delete form;
    }
}

TEST_F(M3ConditionFormTest, ASecondTapDuringAnOrderSendsNothing)
{
    auto exchange = std::make_shared<FailExchange>();
    // The closing quote in the marker limits the stall to the order itself, so quantity queries
    // and the polling go on as usual. The stall comes after the headers, so the servlet has the
    // order while the form is still waiting for the answer.
    exchange->setBodyMarker("name='conditionorder'");
    exchange->setFault(FailExchange::Fault::StallAfterHeaders);
    ScopedExchange scoped(exchange);
    servlet.script(u("conditionorder"), {protocolResult(u("conditionorder"), 0)});
    M3Trade_ConditionOrderCell* form = makeForm();
    typeOrder(form);
    form->submitBtnClicked();
    confirm();
    // The checks that follow are about an order under way, so they must not run before the request
    // has got that far.
    ASSERT_TRUE(exchange->waitUntilFaulting());
    EXPECT_TRUE(form->isOrderInFlight());
    EXPECT_TRUE(form->isBusy());

    form->kindClicked(2);   // a close's quantity answers meanwhile
    ASSERT_TRUE(waitFor([&] { return form->ableTradeLabel()->text() == u("40"); }));
    EXPECT_TRUE(form->isOrderInFlight()) << "another reply does not unlock";
    // Tries both ways in, the button and the sending step behind the confirmation. The lock has to
    // stop each of them, since a confirmation already open could reach the second without a new
    // tap.
    form->submitBtnClicked();
    form->submitOrder();
    settle();
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_EQ(servlet.count(u("conditionorder")), 1);

    exchange->release();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(u("conditionOrderSuccess")); }));
    EXPECT_FALSE(form->isOrderInFlight());
    EXPECT_FALSE(form->isBusy());
    // Releasing the stalled answer completes the first order; neither of the refused tries was
    // kept and sent afterwards.
    EXPECT_EQ(servlet.count(u("conditionorder")), 1);
}

// The form's check takes the module's road: tapped again it is not stacked, and a refusal
// that comes while it is on screen waits for the trader to close it.
TEST_F(M3ConditionFormTest, TheCheckTakesItsTurnInTheModulesAlerts)
{
    M3Trade_ConditionOrderCell* form = makeForm();
    // With the quantity empty the form raises its check as an alert and no confirmation opens.
    typeOrder(form, "10.2", "10.05", "");
    form->submitBtnClicked();
    const QStringList check = alertMessages();
    ASSERT_EQ(check.size(), 1);
    form->submitBtnClicked();
    settle();
    EXPECT_EQ(alertMessages(), check) << "one check";
    // Raised through a separate tools object of the same module. The waiting therefore cannot
    // depend on the form: the turn is kept for the module's alerts as a whole.
    M3Trade_Tools(profile).processErrorResponse(AlertCause::outcome(), nullptr, -9, u("已触发"));
    settle();
    EXPECT_EQ(alertMessages(), check) << "the refusal waits its turn";
    ASSERT_TRUE(AlertController::topAlert()->pressAction(0));
    ASSERT_TRUE(waitFor([&] { return alertMessages() == QStringList{u("已触发")}; }));
}

// The prices and the quantity as the trader types them, key by key: a refused key stops the
// typing, so "1e400" leaves 1, never 1400; full-width digits and point are the plain ones.
TEST_F(M3ConditionFormTest, FieldsTypedKeyByKeyHoldWhatWasTyped)
{
    M3Trade_ConditionOrderCell* form = makeForm();
    const struct {
        const char* name;
        TextField* field;
        const char* keys;
        const char* holds;
    } cases[] = {
        {"1e400 into the condition price", form->conditionPriceTF(), "1e400", "1"},
        {"full-width condition price", form->conditionPriceTF(), "１０．２", "10.2"},
        {"1e400 into the price", form->priceTF(), "1e400", "1"},
        {"full-width price", form->priceTF(), "１０．０５", "10.05"},
        {"1e400 into the quantity", form->quantityTF(), "1e400", "1"},
        {"full-width quantity", form->quantityTF(), "１５", "15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each field serves two cases, so what the first one left has to be removed before the
        // keys of the second.
        c.field->clear();
        // Unlike setText, this goes through the field's own check of each key. For "1e400" the 1
        // is taken and the e refused, and the zeros after it must not be added.
        typeKeys(c.field, u(c.keys));
        EXPECT_EQ(c.field->text(), u(c.holds));
    }
}

// ---------------------------------------------------------------- the page

// One "conditionorder_query" record.
QString pendingRow(const char* number, const char* status, const char* side = "1", const char* basis = "1",
                   const char* commodity = "C1", const char* type = "1", const char* op = "-2",
                   const char* conPrice = "12.5")
{
    // The placeholders are numbered by argument and not by place: TYPE takes the side, SE_F takes
    // the basis, and the commodity is used twice, for the order and for its condition. The
    // defaults give a buy to open on C1 with the condition "last price <= 12.5".
    return QStringLiteral("<REC><OR_N>%1</OR_N><STA>%2</STA><TYPE>%3</TYPE><SE_F>%4</SE_F><CO_I>%5</CO_I>"
                          "<PRI>10.1</PRI><QTY>5</QTY><EMDATE>2026-01-09</EMDATE><CONCO_I>%5</CONCO_I>"
                          "<CONPRICE>%8</CONPRICE><CONTYPE>%6</CONTYPE><CONOPERATOR>%7</CONOPERATOR></REC>")
        .arg(QLatin1String(number), QLatin1String(status), QLatin1String(side), QLatin1String(basis),
             QLatin1String(commodity), QLatin1String(type), QLatin1String(op), QLatin1String(conPrice));
}

QByteArray conditionList(const QString& rows, const char* stamp)
{
    // UT is the stamp the client keeps and sends with its next query. The rows are what changed
    // since the stamp asked with and not the whole list, so a test can send one changed order and
    // expect the others to stay.
    return protocolReply(u("conditionorder_query"),
                         QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>%1</UT></RESULT>"
                                        "<RESULTLIST>%2</RESULTLIST>")
                             .arg(QLatin1String(stamp), rows));
}

// Uses the form fixture's session and scripts. The form inside the page belongs to the page's
// table and is not in the fixture's list, so it goes when the page goes.
class M3ConditionPageTest : public M3ConditionFormTest {
protected:
    void TearDown() override
    {
        // The page (and the form its table made) go before the session.
        window->setRootViewController(new ViewController);
        settle();
        M3ConditionFormTest::TearDown();
    }
    M3Trade_ConditionOrderVC* makePage()
    {
        page = new M3Trade_ConditionOrderVC(profile);
        // Showing the page makes it query the list, so a test has to script "conditionorder_query"
        // before it calls this.
        window->setRootViewController(new NavigationController(page));
        settle();
        return page;
    }
    QStringList numbers() const
    {
        QStringList out;
        // Left in the page's order on purpose of the comparison: several tests check the order of
        // the rows as well as which ones are there.
        for (const auto& r : page->dataArray()) out << r.orderNumber;
        return out;
    }
    // Turns null when the page is destroyed, which the test of a cancel outliving its page waits
    // for.
    QPointer<M3Trade_ConditionOrderVC> page;
};

TEST_F(M3ConditionPageTest, PendingRowsFromTheCacheInItsOrder)
{
    servlet.script(u("conditionorder_query"),
                   {conditionList(pendingRow("7", "1", "2", "2", "C9", "3", "1") + pendingRow("3", "2") + pendingRow("12", "1"), "500")});
    makePage();
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 2; }));
    // Of the three orders, 3 has status 2 and is left out. 12 stands before 7 because the numbers
    // are compared by value; compared as text, newest first, 7 would come before 12.
    EXPECT_EQ(numbers(), (QStringList{u("12"), u("7")})) << "pending only, in the cache's order: newest number first";
    EXPECT_EQ(servlet.element(u("conditionorder_query"), u("UT"), 0), u("0"));
    EXPECT_EQ(memory->conditionOrderLastUpdateTime.stamp(), 500);
    EXPECT_EQ(page->noDataView(), nullptr);
    // Row 1 is order 7, the sell to close made with type 3 and operator 1, so its condition reads
    // betaAsk, > and 12.50.
    const M3ConditionRow& sellClose = page->dataArray()[1];
    EXPECT_EQ(sellClose.commodityName, u("C9")) << "an unlisted commodity shows its ID";
    EXPECT_EQ(sellClose.bsFlag, u("betaSellText"));
    EXPECT_EQ(sellClose.orderType, u("betaCloseText"));
    EXPECT_EQ(sellClose.sideCode, u("2"));
    EXPECT_EQ(sellClose.basisCode, u("2"));
    EXPECT_EQ(sellClose.price, u("10.10"));
    EXPECT_EQ(sellClose.conditionPriceInfo, u("betaAsk>12.50"));
    EXPECT_EQ(page->dataArray()[0].commodityName, u("白银"));
    EXPECT_EQ(page->dataArray()[0].conditionPriceInfo, u("betaLast<=12.50"));

    // The page asks once on loading and once on appearing; under load the second ask can
    // reach the exchange after the rows show. Both are counted before the page's next ask.
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("conditionorder_query")) >= 2; }));
    settle();
    // An empty answer keeps the cache and its stamp: the rows stay.
    servlet.script(u("conditionorder_query"), {conditionList(QString(), "900")});
    const int queries = servlet.count(u("conditionorder_query"));
    page->queryOrderData();
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("conditionorder_query")) == queries + 1; }));
    settle();
    EXPECT_EQ(servlet.element(u("conditionorder_query"), u("UT")), u("500"));
    // The reply's 900 was not taken over: an answer without rows leaves the held stamp at 500. 900
    // is also not below 500, so this is not the restarted centre, which M3CentreRestartTest
    // covers.
    EXPECT_EQ(memory->conditionOrderLastUpdateTime.stamp(), 500);
    EXPECT_EQ(numbers(), (QStringList{u("12"), u("7")}));

    // A status change replaces the cached order and its row goes; the last one leaves the
    // empty view.
    servlet.script(u("conditionorder_query"), {conditionList(pendingRow("7", "3") + pendingRow("12", "2"), "950")});
    // The page itself listens for this notification, which the form posts when its message is
    // closed. Both orders come back with a status other than 1: they replace the cached ones by
    // number, and no pending row is left.
    ModuleNotifications::post(profile.module, u("Beta_condition_refresh"));
    ASSERT_TRUE(waitFor([&] { return page->dataArray().isEmpty(); }));
    ASSERT_TRUE(page->noDataView());
    EXPECT_TRUE(page->noDataView()->isVisible());
    ASSERT_TRUE(qobject_cast<NoDataView*>(page->noDataView()));
    EXPECT_EQ(qobject_cast<NoDataView*>(page->noDataView())->label()->text(), u("betaEmptyList")) << "the module's own key";
    EXPECT_EQ(memory->conditionOrderLastUpdateTime.stamp(), 950);
}

TEST_F(M3ConditionPageTest, RowLooksByKind)
{
    // Filled by position, so a field added to or moved within M3ConditionRow shifts these values.
    // The codes at the end choose the look of the cell; the side and basis texts before them do
    // not.
    M3ConditionRow buyOpen{u("白银"), u("C1"), u("betaBuyText"), u("betaOpenText"), u("10.10"), u("5"), u("C1"), u("x"),
                           u("2026-01-09"), u("1"), u("1"), u("1")};
    M3Trade_ConditionQueryCell cell(profile);
    cell.resize(390, 100);
    // One cell is filled again and again, as a table reuses its cells, so whatever a row fails to
    // set would show up from the row before.
    cell.matchaData(buyOpen);
    EXPECT_EQ(cell.bsFlag()->text(), u("rbBuy"));
    EXPECT_EQ(View::backgroundColor(cell.bsFlag()), QColor(231, 47, 46));
    M3ConditionRow sellClose = buyOpen;
    sellClose.sideCode = u("2");
    sellClose.basisCode = u("2");
    cell.matchaData(sellClose);
    EXPECT_EQ(cell.bsFlag()->text(), u("rotSell"));
    EXPECT_EQ(View::backgroundColor(cell.bsFlag()), QColor(70, 145, 241));
    // A side that does not read shows "--" on grey, never the side of the row before; a
    // known side with an unknown basis takes the colour, with "--" for the kind.
    M3ConditionRow unknown = buyOpen;
    unknown.sideCode = u("0");
    cell.matchaData(unknown);
    EXPECT_EQ(cell.bsFlag()->text(), u("--"));
    EXPECT_EQ(View::backgroundColor(cell.bsFlag()), QColor(153, 153, 153));
    // Puts the sell colour back first. The red expected next must then come from the new row's
    // side and cannot be left over.
    cell.matchaData(sellClose);
    M3ConditionRow noBasis = buyOpen;
    noBasis.basisCode = u("0");
    cell.matchaData(noBasis);
    EXPECT_EQ(cell.bsFlag()->text(), u("--"));
    EXPECT_EQ(View::backgroundColor(cell.bsFlag()), QColor(231, 47, 46));
    // A long condition widens its column past the 140 shared with the condition commodity.
    M3ConditionRow longCondition = buyOpen;
    cell.matchaData(longCondition);
    // The short condition "x" fits, so the two columns share exactly 140. The longer text below
    // needs more room than its share and pushes the sum above that.
    EXPECT_DOUBLE_EQ(cell.conditionIDWidth() + cell.conditionInfoWidth(), 140);
    longCondition.conditionPriceInfo = u("betaLast<=123456789.50 and then some more");
    cell.matchaData(longCondition);
    EXPECT_GT(cell.conditionIDWidth() + cell.conditionInfoWidth(), 140);
}

TEST_F(M3ConditionPageTest, CancelTheTappedRowWhileARefreshReordersTheList)
{
    servlet.script(u("conditionorder_query"), {conditionList(pendingRow("12", "1") + pendingRow("20", "1"), "500")});
    servlet.script(u("conditionorder_cancle"), {protocolResult(u("conditionorder_cancle"), 0)});
    makePage();
    ASSERT_TRUE(waitFor([&] { return numbers() == QStringList({u("20"), u("12")}); }));
    // Row 1 is order 12 at the moment of the tap. The refresh below puts 15 into row 1 and moves
    // 12 to row 2, so a page that remembered the row and not the order would cancel 15.
    page->cancelBtnClicked(1);
    EXPECT_EQ(alertMessages(), QStringList{u("orderCancelSure")});
    // A refresh lands first: a new order takes the tapped row's place.
    servlet.script(u("conditionorder_query"), {conditionList(pendingRow("15", "1"), "600")});
    page->queryOrderData();
    ASSERT_TRUE(waitFor([&] { return numbers() == QStringList({u("20"), u("15"), u("12")}); }));
    int orders = 0;
    QObject context;
    ModuleNotifications::observe(profile.module, u("Beta_broadcast_order"), &context, [&](const Notification&) { ++orders; });
    ASSERT_TRUE(AlertController::topAlert()->pressAction(u("confirmButtonTitile")));
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("conditionorder_cancle")) == 1; }));
    // The number is that of the tapped order, even though the list changed while the trader was
    // reading the confirmation.
    EXPECT_EQ(servlet.element(u("conditionorder_cancle"), u("ORDER_NO")), u("12"));
    EXPECT_EQ(servlet.element(u("conditionorder_cancle"), u("U")), u("t1"));
    EXPECT_EQ(servlet.element(u("conditionorder_cancle"), u("S_I")), u("5001"));
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(u("cancelOrderSuccess")); }));
    // The order lists hear of the cancel with its answer, before the message is closed.
    EXPECT_EQ(orders, 1);
    EXPECT_FALSE(page->isActivityIndicatorShown());
    // The row goes with the next answer, asked when the trader closes the message.
    EXPECT_EQ(numbers(), (QStringList{u("20"), u("15"), u("12")}));
    // The next answer brings 12 back with status 3. That is what takes its row away; the page does
    // not remove it on its own when the cancel succeeds.
    servlet.script(u("conditionorder_query"), {conditionList(pendingRow("12", "3"), "700")});
    const int queries = servlet.count(u("conditionorder_query"));
    ASSERT_TRUE(AlertController::topAlert()->pressAction(u("confirmButtonTitile")));
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("conditionorder_query")) == queries + 1; }));
    ASSERT_TRUE(waitFor([&] { return numbers() == QStringList({u("20"), u("15")}); }));
}

// The centre restarted while the trader reads a cancel's confirmation: trade management
// raises its logon-again alert and the confirmation goes first, cancelling nothing; a tap
// that races the module's own end of session sends nothing and says the session has ended.
// Every M3 list's withdrawal confirms so.
TEST_F(M3ConditionPageTest, TheCancelConfirmationGoesWithItsSession)
{
    servlet.script(u("conditionorder_query"), {conditionList(pendingRow("12", "1"), "500")});
    servlet.script(u("conditionorder_cancle"), {protocolResult(u("conditionorder_cancle"), 0)});
    makePage();
    ASSERT_TRUE(waitFor([&] { return numbers() == QStringList{u("12")}; }));
    page->cancelBtnClicked(0);
    // A weak pointer, since the alert may be deleted when it closes. The wait below accepts either
    // end: the object gone, or still alive but no longer presented.
    QPointer<AlertController> asked = AlertController::topAlert();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->message(), u("orderCancelSure"));
    NotificationCenter::defaultCenter().post(kLogonAgainAlertNotification);
    ASSERT_TRUE(waitFor([&] { return !asked || !AlertController::presentedAlerts().contains(asked.data()); }))
        << "the confirmation closed by itself before the logon-again alert";
    settle();
    EXPECT_EQ(servlet.count(u("conditionorder_cancle")), 0);

    page->cancelBtnClicked(0);
    AlertController* confirmation = AlertController::topAlert();
    ASSERT_TRUE(confirmation);
    const QString ended = ConfirmationSession::endedText(profile.module);
    // Ends the session without the notification used above, so the confirmation stays on screen.
    // The press then has to find out by itself that the session is over and show the ended text in
    // place of sending the cancel.
    memory->dispose();
    ASSERT_TRUE(confirmation->pressAction(u("confirmButtonTitile")));
    ASSERT_TRUE(waitFor([&] { return AlertController::topAlert() && AlertController::topAlert()->message() == ended; }));
    settle();
    EXPECT_EQ(servlet.count(u("conditionorder_cancle")), 0);
}

TEST_F(M3ConditionPageTest, FailuresHideTheIndicatorAndKeepTheRows)
{
    servlet.script(u("conditionorder_query"), {conditionList(pendingRow("12", "1"), "500")});
    makePage();
    // The page asks as it loads and again as it appears: both answered before the drop is
    // scripted, or the second fails too and its alert stands over the next confirmation.
    ASSERT_TRUE(waitFor([&] { return numbers() == QStringList{u("12")} && servlet.count(u("conditionorder_query")) == 2; }))
        << servlet.count(u("conditionorder_query"));
    // A query whose connection drops leaves the rows and says so.
    servlet.script(u("conditionorder_query"), {QByteArray()});
    page->queryOrderData();
    ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); }));
    EXPECT_EQ(numbers(), QStringList{u("12")});
    EXPECT_FALSE(page->isActivityIndicatorShown());
    AlertController::dismissPresentedAlerts();
    settle();
    // The re-logon code last: it ends the session.
    const struct {
        const char* name;
        QByteArray reply;   // empty: the connection drops
        bool reLogon;
    } cases[] = {
        {"a refused cancel", protocolResult(u("conditionorder_cancle"), -9, u("已触发")), false},
        {"a cancel whose connection drops", QByteArray(), false},
        {"a cancel refused with a re-logon code", protocolResult(u("conditionorder_cancle"), kBetaReLogon, u("会话失效")), true},
    };
    for (const auto& c : cases) {
        servlet.script(u("conditionorder_cancle"), {c.reply});
        // Row 0 is order 12 in each round, because none of these failures may remove it.
        page->cancelBtnClicked(0);
        ASSERT_TRUE(AlertController::topAlert()->pressAction(u("confirmButtonTitile"))) << c.name;
        // Checked right after the press, before events run, so the indicator must be switched on
        // as the cancel is sent and not when something comes back.
        EXPECT_TRUE(page->isActivityIndicatorShown()) << c.name;
        if (c.reLogon) { ASSERT_TRUE(waitFor([&] { return !host.received().isEmpty(); })) << c.name; }
        else ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); })) << c.name;
        ASSERT_TRUE(waitFor([&] { return !page->isActivityIndicatorShown(); })) << c.name;
        EXPECT_EQ(numbers(), QStringList{u("12")}) << c.name;
        // A lost answer's list asks again at once and fails too: its alert waits its turn
        // behind the unknown outcome, and the next cancel's confirmation waits behind both.
        while (AlertController::dismissPresentedAlerts() > 0) settle();
    }
}

} // namespace

namespace {

// The module's unknown-outcome text, else the trade kit's.
QString unknownOutcome(const M3TradeProfile& p)
{
    // A bundle without a text for the key gives the key itself back, so comparing with the key
    // tells whether the module has wording of its own.
    const QString own = p.module.bundle().localizedString(InFlightLock::kUnknownOutcomeKey);
    return own != InFlightLock::kUnknownOutcomeKey
               ? own
               : Bundle(QStringLiteral("TradeKitBundle")).localizedString(InFlightLock::kUnknownOutcomeKey);
}

// How a condition order or its cancel ends, once the trader has left its screen.
struct LateOutcome {
    const char* name;
    QByteArray reply;          // empty: the connection drops after the server had the request
    QStringList alerts;        // what the trader reads
    bool reLogon;              // the module's re-logon road
    QStringList events;        // what the module's lists hear, in order (the message's button last)
};

} // namespace

// The trader leaves the condition form while its order is out: the order's outcome is
// still told, the page's list and the order lists hear of it, and nothing of the gone form
// is touched (the sanitizer would tell), not even by the success message's button.
TEST_F(M3ConditionFormTest, AnOrderIsToldAfterItsFormHasGone)
{
    // A success is heard twice: "order" with the answer and "refresh" with the message's button. A
    // refusal changes nothing, so nothing is told. After a lost answer the order may or may not
    // exist, so the page's list is asked again.
    const LateOutcome cases[] = {
        {"success", protocolResult(u("conditionorder"), 0), {u("conditionOrderSuccess")}, false, {u("order"), u("refresh")}},
        {"refusal", protocolResult(u("conditionorder"), -5, u("条件价格无效")), {u("条件价格无效")}, false, {}},
        {"answer lost", QByteArray(), {unknownOutcome(profile)}, false, {u("refresh")}},
        // Last: it ends the session.
        {"re-logon code", protocolResult(u("conditionorder"), kBetaReLogon, u("会话失效")), {}, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto exchange = std::make_shared<FailExchange>();
        exchange->setBodyMarker("name='conditionorder'");
        exchange->setFault(FailExchange::Fault::StallAfterHeaders);
        ScopedExchange scoped(exchange);
        servlet.script(u("conditionorder"), {c.reply});
        QStringList events;
        // Made anew in each round, so the observers of the round before are gone and an event is
        // not recorded twice.
        QObject context;
        ModuleNotifications::observe(profile.module, u("Beta_broadcast_order"), &context,
                                     [&](const Notification&) { events << u("order"); });
        ModuleNotifications::observe(profile.module, u("Beta_condition_refresh"), &context,
                                     [&](const Notification&) { events << u("refresh"); });
        const int sent = servlet.count(u("conditionorder"));
        QPointer<M3Trade_ConditionOrderCell> form = makeForm();
        form->kindClicked(3);   // a close: its message's button would ask the form's quantity
        typeOrder(form);
        form->submitBtnClicked();
        confirm();
        ASSERT_TRUE(exchange->waitUntilFaulting());
        // Deleted while the answer is held back, so the outcome arrives with no form to receive
        // it. The fixture's entry turns null by itself, so TearDown does not delete it again.
        delete form.data();
        ASSERT_FALSE(form);
        exchange->release();
        // An outcome shows either as an alert or at the host, so the wait takes whichever comes;
        // the checks below then tell which one it was.
        ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty() || !host.received().isEmpty(); }));
        settle();
        EXPECT_EQ(alertMessages(), c.alerts);
        EXPECT_EQ(host.received().isEmpty(), !c.reLogon);
        if (AlertController* alert = AlertController::topAlert()) alert->pressAction(u("confirmButtonTitile"));
        settle();
        // Compared after the message's button was pressed, since "refresh" in the success case
        // comes from that button.
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(servlet.count(u("conditionorder")), sent + 1) << "told once, never sent again";
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// The trader leaves the condition page while the cancel of a pending order is out: the
// cancel's outcome is still told and the order lists hear of it.
TEST_F(M3ConditionPageTest, ACancelIsToldAfterItsPageHasGone)
{
    const LateOutcome cases[] = {
        {"success", protocolResult(u("conditionorder_cancle"), 0), {u("cancelOrderSuccess")}, false, {u("order")}},
        {"refusal", protocolResult(u("conditionorder_cancle"), -9, u("已触发")), {u("已触发")}, false, {}},
        {"answer lost", QByteArray(), {unknownOutcome(profile)}, false, {u("order")}},
        // Last: it ends the session.
        {"re-logon code", protocolResult(u("conditionorder_cancle"), kBetaReLogon, u("会话失效")), {}, true, {}},
    };
    // The page is pushed above a blank root and is not the root itself, so going back destroys it
    // as it would for the trader.
    auto* nav = new NavigationController(new ViewController);
    window->setRootViewController(nav);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        servlet.script(u("conditionorder_query"), {conditionList(pendingRow("12", "1"), "500")});
        page = new M3Trade_ConditionOrderVC(profile);
        nav->pushViewController(page, false);
        ASSERT_TRUE(waitFor([&] { return numbers() == QStringList{u("12")}; }));
        auto exchange = std::make_shared<FailExchange>();
        // Limited to the cancel: the list query has to be answered for the row to appear, and
        // queries made afterwards must not stall.
        exchange->setBodyMarker("name='conditionorder_cancle'");
        exchange->setFault(FailExchange::Fault::StallAfterHeaders);
        ScopedExchange scoped(exchange);
        servlet.script(u("conditionorder_cancle"), {c.reply});
        QStringList events;
        QObject context;
        ModuleNotifications::observe(profile.module, u("Beta_broadcast_order"), &context,
                                     [&](const Notification&) { events << u("order"); });
        const int sent = servlet.count(u("conditionorder_cancle"));
        page->cancelBtnClicked(0);
        ASSERT_TRUE(AlertController::topAlert()->pressAction(u("confirmButtonTitile")));
        ASSERT_TRUE(exchange->waitUntilFaulting());
        // The trader goes back while the cancel is out.
        nav->popToRootViewController(false);
        // The page may be deleted a little after the pop, so the answer stays held back until it
        // is really gone.
        ASSERT_TRUE(waitFor([&] { return page.isNull(); }));
        exchange->release();
        ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty() || !host.received().isEmpty(); }));
        settle();
        EXPECT_EQ(alertMessages(), c.alerts);
        EXPECT_EQ(host.received().isEmpty(), !c.reLogon);
        // Compared before the message is closed: the order lists must hear of the cancel with its
        // outcome, whether or not the trader presses the button.
        EXPECT_EQ(events, c.events);
        // Its button would have the gone page query again.
        if (AlertController* alert = AlertController::topAlert()) alert->pressAction(u("confirmButtonTitile"));
        settle();
        EXPECT_EQ(servlet.count(u("conditionorder_cancle")), sent + 1) << "told once, never sent again";
        AlertController::dismissPresentedAlerts();
        settle();
    }
}
