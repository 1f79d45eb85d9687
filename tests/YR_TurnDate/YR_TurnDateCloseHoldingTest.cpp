// Closing one holding from the turn-date holding detail, on a session of the module (fake
// servlet, literal replies, step clock): the checks, the request per side and age, the
// form kept with its holding across replies, and the outcomes of the close order.
#include "../M3TradeTemplate/M3SessionFixture.h"
#include "M3TradeTemplate/M3Trade_Tools.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "YR_TurnDate/YR_TurnDate_HoldingDetail.h"
#include "YR_TurnDate/YR_TurnDate_Profile.h"
#include "YR_TurnDate/YR_TurnDate_Records.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>
#include "support/FailExchange.h"
#include "support/WorkerDoor.h"

using namespace qorv;
using namespace qorv::test;

namespace {

QString u(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

// C1 limits 10 to 20, tick 0.05; C2 is listed too; C3's limits are exact halves; C9 is
// not listed.
QString commodities()
{
    return u("<REC><CO_I>C1</CO_I><CO_N>白银</CO_N><SP_D>10.00</SP_D><SP_U>20.00</SP_U><SPREAD>0.05</SPREAD></REC>"
             "<REC><CO_I>C2</CO_I><CO_N>黄金</CO_N><SP_D>1</SP_D><SP_U>99</SP_U><SPREAD>0</SPREAD></REC>"
             "<REC><CO_I>C3</CO_I><CO_N>铜</CO_N><SP_D>0.125</SP_D><SP_U>0.375</SP_U><SPREAD>0</SPREAD></REC>");
}

QString holding(const char* number, const char* id, const char* side, const char* today, const char* quantity = "5")
{
    return QStringLiteral("<REC><CO_I>%2</CO_I><H_N>%1</H_N><BS>%3</BS><PRC>12.00</PRC><QTY>%5</QTY><GO_Q>0</GO_Q>"
                          "<MAR>30</MAR><D_L></D_L><O_D></O_D><H_D>2026-01-02</H_D><T_F>%4</T_F></REC>")
        .arg(QLatin1String(number), QLatin1String(id), QLatin1String(side), QLatin1String(today), QLatin1String(quantity));
}

void type(TextField* field, const char* text)
{
    field->clear();
    field->insertText(u(text));
}

} // namespace

// The checks, in order, all in one list.
TEST(YR_TurnDateCloseRules, ChecksOfTheForm)
{
    const struct {
        const char* price;
        const char* quantity;
        const char* tick;
        QStringList failed;
    } cases[] = {
        {"12.05", "3", "0.05", {}},
        {"9.95", "3", "0.05", {u("tfPriceIsError")}},       // below the limit
        {"20.05", "3", "0.05", {u("tfPriceIsError")}},      // above it
        {"12.03", "3", "0.05", {u("tfPriceIsErrorWithSpread")}},
        {"12.03", "3", "0", {}},                             // no tick: no tick check
        {"0", "3", "0.05", {u("tfPriceIsError")}},           // not a positive decimal
        {"12.05", "", "0.05", {u("tfQuantityIsNil")}},
        {"12.05", "0", "0.05", {u("tfQuantityIsNil")}},
        {"12.05", "99999", "0.05", {}},                      // above the holding: the server's to judge
        {"", "", "0.05", {u("tfPriceIsError"), u("tfQuantityIsNil")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(YR_TurnDateCloseRules::failures(u(c.price), u(c.quantity), u("10.00"), u("20.00"), u(c.tick)), c.failed)
            << c.price << " " << c.quantity << " " << c.tick;
}

// A price or quantity typed as a word, "NaN", an infinity or digits past the range of a
// double is refused as a wrong price or a missing quantity, never measured as NaN.
TEST(YR_TurnDateCloseRules, TypedWordsAreRefused)
{
    const QString huge = QStringLiteral("1") + QString(400, QLatin1Char('0'));
    ASSERT_EQ(YR_TurnDateCloseRules::failures(u("12.05"), u("3"), u("10.00"), u("20.00"), u("0")), QStringList());
    QStringList words{huge};
    for (const char* w : {"abc", "十二点五", "NaN", "-nan", "inf", "-inf", "Infinity", "1e400", ""}) words << u(w);
    for (const QString& w : words) {
        SCOPED_TRACE(w.left(20).toStdString());
        EXPECT_EQ(YR_TurnDateCloseRules::failures(w, u("3"), u("10.00"), u("20.00"), u("0")),
                  QStringList{u("tfPriceIsError")});
        EXPECT_EQ(YR_TurnDateCloseRules::failures(u("12.05"), w, u("10.00"), u("20.00"), u("0")),
                  QStringList{u("tfQuantityIsNil")});
    }
}

// Limits the server sent as words bound nothing: a price is refused against them, never
// let through by comparisons with NaN that are all false.
TEST(YR_TurnDateCloseRules, LimitsThatDoNotReadRefuseThePrice)
{
    for (const char* limit : {"十二点五", "NaN", "1e400"}) {
        EXPECT_EQ(YR_TurnDateCloseRules::failures(u("12.05"), u("3"), u(limit), u("20.00"), u("0")),
                  QStringList{u("tfPriceIsError")})
            << limit;
        EXPECT_EQ(YR_TurnDateCloseRules::failures(u("12.05"), u("3"), u("10.00"), u(limit), u("0")),
                  QStringList{u("tfPriceIsError")})
            << limit;
    }
}

// What the form shows and presets for a holding: a limit or a held quantity that did not
// read is "--", no quantity is preset from a word, and a quantity that reads presets its
// whole number.
TEST(YR_TurnDateCloseRules, FormLimitsOfFiguresThatDoNotRead)
{
    const struct {
        const char *down, *up, *held;
        const char *priceText, *quantityText, *quantity;
    } cases[] = {
        {"10", "20.5", "5", "参考：10.00-20.50", "范围：1-5", "5"},
        {"十二点五", "20", "5", "参考：--", "范围：1-5", "5"},
        {"10", "NaN", "十二点五", "参考：--", "范围：--", ""},
        {"", "", "", "参考：0.00-0.00", "范围：--", ""},
        {"10", "20", "1e400", "参考：10.00-20.00", "范围：--", ""},
        // The range as the centre wrote it; the field the whole number an order carries.
        {"10", "20", "1,200", "参考：10.00-20.00", "范围：1-1,200", "1200"},
        {"10", "20", "５", "参考：10.00-20.00", "范围：1-５", "5"},
    };
    for (const auto& c : cases) {
        const auto limits = YR_TurnDateCloseRules::formLimits(u(c.down), u(c.up), u(c.held));
        EXPECT_EQ(limits.priceText, u(c.priceText)) << c.down << " " << c.up;
        EXPECT_EQ(limits.quantityText, u(c.quantityText)) << c.held;
        EXPECT_EQ(limits.quantity, u(c.quantity)) << c.held;
    }
}

class YR_TurnDateCloseHoldingTest : public M3SessionTest {
protected:
    void SetUp() override
    {
        M3SessionTest::SetUp();
        servlet.script(u("query_commodity"), {betaRows("query_commodity", commodities())});
        servlet.script(u("directfirmbreed_query"), {betaRows("directfirmbreed_query", QString())});
        servlet.script(u("sys_time_query"), {betaSysTime(u("20260105"))});
        memory = M3Trade_MemoryData::forProfile(turnDateProfile());
        memory->initializeData();
        memory->setSession(sessionOf(u("t1")));
        const int sleeps = clock->sleepsBegun();
        runOnWorker([&] { memory->initData(); });
        EXPECT_TRUE(clock->waitForSleeps(sleeps + 1)) << "the heartbeat's first tick";
        EXPECT_TRUE(waitFor([&] { return memory->snapshot(M3Trade_MemoryData::kCommodityInfoArray)->size() == 3; }));
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window->setRootViewController(new ViewController);
        settle();
        memory.reset();
        SessionStore::disposeProfile(turnDateProfile().module);
        M3SessionTest::TearDown();
    }
    YR_TurnDateHoldingDetailVC* showDetail(const QString& rows)
    {
        servlet.script(u("holdpositionbyprice"), {betaRows("holdpositionbyprice", rows)});
        auto* screen = new YR_TurnDateHoldingDetailVC;
        window->setRootViewController(new NavigationController(screen));
        settle();
        EXPECT_TRUE(waitFor([&] { return !screen->holdings().isEmpty(); }));
        return screen;
    }
    // Opens the form of a card, types and confirms on the sheet.
    void closeFrom(YR_TurnDateHoldingDetailVC* screen, int card, const char* price, const char* quantity)
    {
        screen->cellSellOrTurnButtonClick(card);
        type(screen->orderView()->quotationPriceTextField(), price);
        type(screen->orderView()->quotationTextField(), quantity);
        screen->orderButtonClick();
        ASSERT_TRUE(screen->confirmation());
        screen->confirmation()->okbuttonCilck();
    }
    QString closeOrder() const
    {
        for (const auto& r : servlet.server.requests()) {
            const QString body = QString::fromUtf8(r.body);
            if (!body.contains(u("order_submit_no"))) continue;
            const qsizetype start = body.indexOf(u("<U>"));
            last = body.mid(start, body.indexOf(u("</REQ>")) - start);
        }
        return last;
    }
    mutable QString last;
    std::shared_ptr<M3Trade_MemoryData> memory;
};

// The close order of each side and age: the opposite side, kind and time flag by age, the
// holding's number, no holding price; the button's title follows side and age.
TEST_F(YR_TurnDateCloseHoldingTest, TheCloseOrderPerSideAndAge)
{
    const struct {
        const char* name;
        const char* side;
        const char* today;
        const char* title;
        const char* document;
    } cases[] = {
        {"buy, today's", "1", "1", "rotSell",
         "<U>t1</U><B_S>2</B_S><C_I>C1</C_I><P>12.05</P><Q>3</Q><S_B>2</S_B><C_M>2</C_M><T_F>1</T_F><L_P></L_P>"
         "<H_N>71</H_N><S_I>5001</S_I><SO>0</SO>"},
        {"sell, earlier", "2", "2", "turnBuy",
         "<U>t1</U><B_S>1</B_S><C_I>C1</C_I><P>12.05</P><Q>3</Q><S_B>3</S_B><C_M>2</C_M><T_F>2</T_F><L_P></L_P>"
         "<H_N>71</H_N><S_I>5001</S_I><SO>0</SO>"},
        {"sell, today's", "2", "1", "rotBuy",
         "<U>t1</U><B_S>1</B_S><C_I>C1</C_I><P>12.05</P><Q>3</Q><S_B>2</S_B><C_M>2</C_M><T_F>1</T_F><L_P></L_P>"
         "<H_N>71</H_N><S_I>5001</S_I><SO>0</SO>"},
        {"buy, earlier", "1", "2", "turnSell",
         "<U>t1</U><B_S>2</B_S><C_I>C1</C_I><P>12.05</P><Q>3</Q><S_B>3</S_B><C_M>2</C_M><T_F>2</T_F><L_P></L_P>"
         "<H_N>71</H_N><S_I>5001</S_I><SO>0</SO>"},
    };
    const Bundle bundle = turnDateProfile().module.bundle();
    for (const auto& c : cases) {
        servlet.script(u("order_submit_no"), {protocolResult(u("order_submit_no"), -77, u("拒绝"))});
        auto* screen = showDetail(holding("71", "C1", c.side, c.today));
        screen->cellSellOrTurnButtonClick(0);
        ASSERT_EQ(screen->openHoldingID(), u("71")) << c.name;
        EXPECT_EQ(screen->orderView()->orderButton()->title(), bundle.localizedString(u(c.title))) << c.name;
        EXPECT_EQ(screen->orderView()->quotationTextField()->text(), u("5")) << "preset to what is held";
        EXPECT_EQ(screen->orderView()->canKaoPriceLabel()->text(), u("参考：10.00-20.00"));
        screen->cellSellOrTurnButtonClick(0);
        EXPECT_TRUE(screen->openHoldingID().isEmpty()) << "the same card's button closes it";
        const int before = servlet.count(u("order_submit_no"));
        closeFrom(screen, 0, "12.05", "3");
        ASSERT_TRUE(waitFor([&] { return servlet.count(u("order_submit_no")) == before + 1; })) << c.name;
        EXPECT_EQ(closeOrder(), u(c.document)) << c.name;
        ASSERT_TRUE(waitFor([] { return !AlertController::presentedAlerts().isEmpty(); }));
        EXPECT_EQ(alertMessages(), QStringList{u("拒绝")}) << "a refusal shows its message";
        EXPECT_EQ(screen->openHoldingID(), u("71")) << "and keeps the form";
        AlertController::dismissPresentedAlerts();
    }
}

// Failed checks come in one alert and nothing is sent; a holding whose commodity is not
// listed can never pass the price check.
TEST_F(YR_TurnDateCloseHoldingTest, ChecksGiveOneAlertAndSendNothing)
{
    auto* screen = showDetail(holding("71", "C1", "1", "1") + holding("72", "C9", "1", "1"));
    screen->cellSellOrTurnButtonClick(0);
    type(screen->orderView()->quotationPriceTextField(), "9.5");
    screen->orderView()->quotationTextField()->clear();
    screen->orderButtonClick();
    EXPECT_EQ(alertMessages(), QStringList{turnDateProfile().module.bundle().localizedString(u("tfPriceIsError")) +
                                           u("\n") +
                                           turnDateProfile().module.bundle().localizedString(u("tfQuantityIsNil"))});
    EXPECT_FALSE(screen->confirmation());
    AlertController::dismissPresentedAlerts();

    // Typing: at most two decimals; no leading 0 in the quantity.
    TextField* price = screen->orderView()->quotationPriceTextField();
    type(price, "12.3");
    price->insertText(u("4"));
    price->insertText(u("5"));
    EXPECT_EQ(price->text(), u("12.34"));
    TextField* quantity = screen->orderView()->quotationTextField();
    quantity->clear();
    quantity->insertText(u("0"));
    EXPECT_EQ(quantity->text(), QString());

    screen->cellSellOrTurnButtonClick(1);
    EXPECT_EQ(screen->openHoldingID(), u("72"));
    EXPECT_EQ(screen->orderView()->quotationTextField()->text(), QString()) << "unlisted: nothing preset";
    type(screen->orderView()->quotationPriceTextField(), "12");
    type(screen->orderView()->quotationTextField(), "1");
    screen->orderButtonClick();
    EXPECT_EQ(alertMessages(), QStringList{turnDateProfile().module.bundle().localizedString(u("tfPriceIsError"))});
    EXPECT_EQ(servlet.count(u("order_submit_no")), 0);
}

// The close's check and its success take the module's road: the check tapped again is not
// stacked, a refusal that comes while it stands waits for it, and a success that comes
// while a check of the module stands waits its turn instead of covering it.
TEST_F(YR_TurnDateCloseHoldingTest, TheCheckAndTheSuccessTakeTheirTurns)
{
    const Bundle bundle = turnDateProfile().module.bundle();
    const M3Trade_Tools tools(turnDateProfile());
    auto* screen = showDetail(holding("71", "C1", "1", "1"));
    screen->cellSellOrTurnButtonClick(0);
    ASSERT_EQ(screen->openHoldingID(), u("71"));
    type(screen->orderView()->quotationPriceTextField(), "9.5");
    screen->orderButtonClick();
    screen->orderButtonClick();
    settle();
    const QStringList check{bundle.localizedString(u("tfPriceIsError"))};
    EXPECT_EQ(alertMessages(), check) << "one check";
    tools.processErrorResponse(AlertCause::outcome(), nullptr, -9, u("拒绝"));
    settle();
    EXPECT_EQ(alertMessages(), check) << "the refusal waits its turn";
    ASSERT_TRUE(AlertController::topAlert()->pressAction(0));
    ASSERT_TRUE(waitFor([&] { return alertMessages() == QStringList{u("拒绝")}; }));
    AlertController::dismissPresentedAlerts();
    settle();

    servlet.script(u("order_submit_no"), {protocolResult(u("order_submit_no"), 0)});
    type(screen->orderView()->quotationPriceTextField(), "12.05");
    type(screen->orderView()->quotationTextField(), "3");
    screen->orderButtonClick();
    ASSERT_TRUE(screen->confirmation());
    screen->confirmation()->okbuttonCilck();
    const QString standing = u("请先完成另一张表单");
    tools.showMessage(AlertCause::repeating(u("form check")), standing);
    ASSERT_TRUE(waitFor([&] { return !ModuleAlerts::waiting(turnDateProfile().module.moduleKey()).isEmpty(); }))
        << "the success came and waits";
    settle();
    EXPECT_EQ(alertMessages(), QStringList{standing});
    ASSERT_TRUE(AlertController::topAlert()->pressAction(0));
    ASSERT_TRUE(waitFor([&] { return alertMessages() == QStringList{bundle.localizedString(u("orderSuccess"))}; }));
}

// The price and the quantity as the trader types them, key by key: a refused key stops the
// typing, so "1e400" leaves 1, never 1400; full-width digits and point are the plain ones.
TEST_F(YR_TurnDateCloseHoldingTest, FieldsTypedKeyByKeyHoldWhatWasTyped)
{
    auto* screen = showDetail(holding("71", "C1", "1", "1"));
    screen->cellSellOrTurnButtonClick(0);
    ASSERT_EQ(screen->openHoldingID(), u("71"));
    TextField* price = screen->orderView()->quotationPriceTextField();
    TextField* quantity = screen->orderView()->quotationTextField();
    const struct {
        const char* name;
        TextField* field;
        const char* keys;
        const char* holds;
    } cases[] = {
        {"1e400 into the price", price, "1e400", "1"},
        {"full-width price", price, "１２．０５", "12.05"},
        {"1e400 into the quantity", quantity, "1e400", "1"},
        {"full-width quantity", quantity, "３", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.field->clear();
        typeKeys(c.field, u(c.keys));
        EXPECT_EQ(c.field->text(), u(c.holds));
    }
}

// The reference range prints the limits as the C library does: an exact half keeps its
// even neighbour.
TEST_F(YR_TurnDateCloseHoldingTest, ReferenceRangeRoundsExactHalvesToEven)
{
    auto* screen = showDetail(holding("73", "C3", "1", "1"));
    screen->cellSellOrTurnButtonClick(0);
    ASSERT_EQ(screen->openHoldingID(), u("73"));
    EXPECT_EQ(screen->orderView()->canKaoPriceLabel()->text(), u("参考：0.12-0.38"));
}

// A reply that reorders the cards keeps the form with its holding and what was typed; one
// that drops the holding closes the form.
// A detail card's quotation shortcut shows its picture alone, whole inside the button: the
// expander's stand-in sign stood beside it, cut at the button's edge.
TEST_F(YR_TurnDateCloseHoldingTest, TheQuotationShortcutShowsItsPictureAlone)
{
    auto* screen = showDetail(holding("71", "C1", "1", "1"));
    auto* card = screen->gridView()->cellForRowAtIndexPath({0, 0});
    ASSERT_TRUE(card);
    auto* go = card->findChild<Button*>(u("goQuotationBtn"));
    ASSERT_TRUE(go);
    ASSERT_FALSE(go->image().isNull()) << "the module's own picture";
    EXPECT_TRUE(go->title().isEmpty()) << go->title().toStdString();
    EXPECT_LE(go->image().width(), go->width());
    EXPECT_LE(go->geometry().right(), card->width());
}

// A holding whose side does not read stays listed but gets no close: a direction made up
// from it (a sell, closed by a buy) could open a position instead of closing one.
TEST_F(YR_TurnDateCloseHoldingTest, AHoldingWhoseSideDoesNotReadHasNoClose)
{
    for (const char* side : {"abc", "买", "NaN", "", "3"}) {
        SCOPED_TRACE(side);
        // C0 sorts first: the unreadable side is the first card.
        auto* screen = showDetail(holding("70", "C0", side, "1") + holding("71", "C1", "2", "1"));
        ASSERT_EQ(screen->holdings().size(), 2) << "the holding stays listed";
        auto* card = screen->gridView()->cellForRowAtIndexPath({0, 0});
        ASSERT_TRUE(card);
        auto* close = card->findChild<Button*>(u("sellButton"), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(close);
        EXPECT_FALSE(close->isVisibleTo(card)) << "no button for a direction it does not know";
        screen->cellSellOrTurnButtonClick(0);
        EXPECT_TRUE(screen->openHoldingID().isEmpty());
        EXPECT_EQ(screen->numberOfRowsInSection(screen->gridView(), 0), 1) << "no form row under it";

        // The readable holding beside it closes as before.
        auto* other = screen->gridView()->cellForRowAtIndexPath({1, 0});
        ASSERT_TRUE(other);
        auto* buy = other->findChild<Button*>(u("sellButton"), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(buy);
        EXPECT_TRUE(buy->isVisibleTo(other));
        EXPECT_EQ(buy->title(), turnDateProfile().module.bundle().localizedString(u("rotBuy")));
        screen->cellSellOrTurnButtonClick(1);
        EXPECT_EQ(screen->openHoldingID(), u("71"));
    }
}

TEST_F(YR_TurnDateCloseHoldingTest, TheFormStaysWithItsHolding)
{
    auto* screen = showDetail(holding("71", "C1", "1", "1") + holding("72", "C2", "2", "2"));
    screen->cellSellOrTurnButtonClick(1);
    ASSERT_EQ(screen->openHoldingID(), u("72"));
    type(screen->orderView()->quotationPriceTextField(), "33");

    // C0 sorts first: the holding moves to the third card.
    servlet.script(u("holdpositionbyprice"), {betaRows("holdpositionbyprice", holding("70", "C0", "1", "1") +
                                                                                holding("71", "C1", "1", "1") +
                                                                                holding("72", "C2", "2", "2"))});
    screen->query();
    ASSERT_TRUE(waitFor([&] { return screen->holdings().size() == 3; }));
    settle();
    EXPECT_EQ(screen->openHoldingID(), u("72"));
    EXPECT_EQ(screen->orderView()->quotationPriceTextField()->text(), u("33")) << "the typed price stays";
    EXPECT_EQ(screen->numberOfRowsInSection(screen->gridView(), 2), 2) << "the form under the holding's card";
    EXPECT_EQ(screen->numberOfRowsInSection(screen->gridView(), 1), 1);
    EXPECT_TRUE(screen->orderView()->isVisible());

    // The close goes to the holding typed for.
    servlet.script(u("order_submit_no"), {protocolResult(u("order_submit_no"), -77, u("拒绝"))});
    type(screen->orderView()->quotationTextField(), "2");
    screen->orderButtonClick();
    ASSERT_TRUE(screen->confirmation());
    screen->confirmation()->okbuttonCilck();
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("order_submit_no")) == 1; }));
    EXPECT_EQ(servlet.element(u("order_submit_no"), u("H_N")), u("72"));
    EXPECT_EQ(servlet.element(u("order_submit_no"), u("P")), u("33"));
    // The refusal has come back (the form is no longer locked for its reply) once it is told.
    ASSERT_TRUE(waitFor([] { return !AlertController::presentedAlerts().isEmpty(); }));
    AlertController::dismissPresentedAlerts();

    servlet.script(u("holdpositionbyprice"), {betaRows("holdpositionbyprice", holding("71", "C1", "1", "1"))});
    screen->query();
    ASSERT_TRUE(waitFor([&] { return screen->holdings().size() == 1; }));
    EXPECT_TRUE(screen->openHoldingID().isEmpty()) << "its holding is gone";
    EXPECT_EQ(screen->numberOfRowsInSection(screen->gridView(), 0), 1);
}

// Success: the order notice first, then the alert; the form stays locked until the reply;
// the alert's button closes the form and asks again. A re-logon code ends the session.
TEST_F(YR_TurnDateCloseHoldingTest, OutcomesOfTheClose)
{
    auto* screen = showDetail(holding("71", "C1", "1", "1"));
    QStringList events;
    QObject observers;   // removes the observer however the test ends
    const auto id = ModuleNotifications::observe(turnDateProfile().module, u("YR_TurnDatebroadcast_order"), &observers,
                                                 [&](const Notification&) {
                                                     events << (AlertController::presentedAlerts().isEmpty()
                                                                    ? u("notice")
                                                                    : u("notice after the alert"));
                                                 });
    servlet.script(u("order_submit_no"), {protocolResult(u("order_submit_no"), 0)});
    closeFrom(screen, 0, "12.05", "3");
    EXPECT_TRUE(screen->isOrderInFlight());
    EXPECT_TRUE(screen->orderView()->quotationPriceTextField()->isReadOnly()) << "locked while out";
    ASSERT_TRUE(waitFor([] { return !AlertController::presentedAlerts().isEmpty(); }));
    EXPECT_EQ(events, QStringList{u("notice")});
    EXPECT_FALSE(screen->isOrderInFlight());
    EXPECT_EQ(alertMessages(), QStringList{turnDateProfile().module.bundle().localizedString(u("orderSuccess"))});
    EXPECT_EQ(screen->openHoldingID(), u("71")) << "open until the alert's button";
    const int queries = servlet.count(u("holdpositionbyprice"));
    servlet.script(u("holdpositionbyprice"), {betaRows("holdpositionbyprice", holding("71", "C1", "1", "1", "2"))});
    ASSERT_TRUE(AlertController::topAlert()->pressAction(
        turnDateProfile().module.bundle().localizedString(u("confirmButtonTitile"))));
    EXPECT_TRUE(screen->openHoldingID().isEmpty());
    EXPECT_TRUE(waitFor([&] { return servlet.count(u("holdpositionbyprice")) == queries + 1; }));
    NotificationCenter::defaultCenter().removeObserver(id);

    servlet.script(u("order_submit_no"), {protocolResult(u("order_submit_no"), -103, u("重新登录"))});
    closeFrom(screen, 0, "12.05", "1");
    ASSERT_TRUE(waitFor([&] { return !host.received().isEmpty(); }));
    EXPECT_EQ(host.received(), QStringList{u("重新登录")});
}

// The trader leaves the page while the close is out: its outcome is still told (success,
// refusal, a lost answer as unknown), once, and the lists hear of a close that may stand;
// nothing of the gone page is touched.
TEST_F(YR_TurnDateCloseHoldingTest, CloseAnsweredAfterItsPageLeft)
{
    const QString unknown = Bundle(u("TradeKitBundle")).localizedString(InFlightLock::kUnknownOutcomeKey);
    const QString ownUnknown = turnDateProfile().module.bundle().localizedString(InFlightLock::kUnknownOutcomeKey);
    const struct {
        const char* name;
        QByteArray reply;
        bool cut;
        QString told;
        int notices;
    } cases[] = {
        {"accepted", protocolResult(u("order_submit_no"), 0), false,
         turnDateProfile().module.bundle().localizedString(u("orderSuccess")), 1},
        {"refused", protocolResult(u("order_submit_no"), -77, u("拒绝")), false, u("拒绝"), 0},
        {"answer lost", protocolResult(u("order_submit_no"), 0), true,
         ownUnknown != InFlightLock::kUnknownOutcomeKey ? ownUnknown : unknown, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        servlet.script(u("order_submit_no"), {c.reply});
        auto exchange = std::make_shared<FailExchange>();
        exchange->setBodyMarker("order_submit_no");
        if (c.cut) exchange->setFault(FailExchange::Fault::CutAfter, 40);
        ScopedExchange scoped(exchange);
        int notices = 0;
        QObject observers;
        ModuleNotifications::observe(turnDateProfile().module, u("YR_TurnDatebroadcast_order"), &observers,
                                     [&](const Notification&) { ++notices; });
        QPointer<YR_TurnDateHoldingDetailVC> screen = showDetail(holding("71", "C1", "1", "1"));
        const int sent = servlet.count(u("order_submit_no"));
        closeFrom(screen, 0, "12.05", "3");
        // The page goes before any answer can reach it: answers come through the main
        // queue, and only deletions are run here.
        window->setRootViewController(new ViewController);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(screen) << "the page is gone before the answer";
        ASSERT_TRUE(waitFor([] { return !AlertController::presentedAlerts().isEmpty(); }));
        settle();
        EXPECT_EQ(alertMessages(), QStringList{c.told});
        EXPECT_EQ(notices, c.notices);
        EXPECT_EQ(servlet.count(u("order_submit_no")), sent + 1);
        // A success's button belonged to the page: it touches nothing that is gone.
        AlertController::topAlert()->pressAction(0);
        AlertController::dismissPresentedAlerts();
        settle();
    }
}
