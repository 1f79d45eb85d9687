// The issue/sale order form on a loopback servlet: confirmation per side, the "order"
// document, success, refusal and transport failure, the maximum-quantity rules, depth rows
// by level count, quotes of another commodity, the trade-day re-pick, and an order that
// stays locked through another request's reply.
#include "IssueSaleSessionFixture.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderForm.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderViews.h"
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/QuantityKeypad.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "support/FormOutcomeCases.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <thread>

using namespace qorv;
using namespace qorv::test;

namespace {

// Only decodes UTF-8 and looks up no translation. Expected texts such as "orderSuccess" are
// therefore compared as the keys themselves.
QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// Two commodities with limits 9.00 to 11.00 around 10.00, tick 0.01.
const char* const kIssueFormRows =
    "<REC><COI>C1</COI><CON>商品1</CON><CS>0</CS><MPM>0.01</MPM><SPU>11.00</SPU><SPD>9.00</SPD><PRC>10.00</PRC></REC>"
    "<REC><COI>C2</COI><CON>商品2</CON><CS>0</CS><MPM>0.05</MPM><SPU>22.00</SPU><SPD>18.00</SPD><PRC>20.00</PRC></REC>";

// The quantity goes into the reply as raw text, so a test can send spellings and lengths that no
// integer parameter could carry. The default code 0 is the one the form accepts.
QByteArray issueQuantityReply(const char* quantity, qint64 code = 0)
{
    return omegaResult("query_buyorsell_quantity", code, QString(), QStringLiteral("<Q>%1</Q>").arg(t(quantity)));
}

// A quote of the commodity with n levels: sell prices 10.1, 10.2..., buy 9.9, 9.8...
std::shared_ptr<IssueSale_CommodityDataQueryResponseVO> issueQuote(const char* commodity, int levels, const char* last = "10.20")
{
    // One row for one commodity, with every level taken from its number, so a test can tell from a
    // price which level it is looking at.
    auto row = std::make_shared<IssueSale_CommodityDataInfo>();
    row->commodityID = t(commodity);
    row->last = t(last);
    row->high = QStringLiteral("10.50");
    row->low = QStringLiteral("9.60");
    row->bslInfoList = std::make_shared<IssueSale_BSLInfoList>();
    // Level 3 sells 30 at 10.30 and buys 300 at 9.70. The quantities of the two sides differ by a
    // factor of ten, so a row that mixes up sides or levels shows a wrong figure.
    for (int i = 1; i <= levels; ++i) {
        auto l = std::make_shared<IssueSale_BSLInfo>();
        l->sellPrice = QString::number(10.0 + i / 10.0, 'f', 2);
        l->sellQuantity = QString::number(i * 10);
        l->buyPrice = QString::number(10.0 - i / 10.0, 'f', 2);
        l->buyQuantity = QString::number(i * 100);
        row->bslInfoList->bslInfoArray.append(l);
    }
    // The row is wrapped in the response object that quote() posts, so the form receives it as a
    // notification and no servlet is involved.
    auto reply = std::make_shared<IssueSale_CommodityDataQueryResponseVO>();
    reply->resultList = std::make_shared<IssueSale_CommodityDataInfoResultList>();
    reply->resultList->commodityDataArray.append(row);
    return reply;
}

// Runs real forms against a scripted servlet and a live session memory. Tests fill the fields
// directly, drive the form's own handlers, and judge the outcome by what the servlet received and
// what the form shows. The fixture keeps every form it makes until TearDown, so in looped tests
// the earlier forms are still alive and still listening.
class IssueSaleOrderFormTest : public IssueSaleSessionTest {
protected:
    // The base class goes first, since the session is started on what it sets up. The scripted
    // answers are defaults, a maximum of 40 and an accepted order, and a test scripts the same
    // request name again to get another answer.
    void SetUp() override
    {
        IssueSaleSessionTest::SetUp();
        memory = startSession(QStringLiteral("20261214"), t(kIssueFormRows));
        servlet.script(QStringLiteral("query_buyorsell_quantity"), {issueQuantityReply("40")});
        servlet.script(QStringLiteral("order"), {omegaResult("order", 0, QString(), t("<ON>77</ON>"))});
    }
    // Alerts and forms go before the memory and the base fixture, so that no form is left standing
    // on a session that has already been taken down.
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        for (auto* f : forms) delete f;
        forms.clear();
        memory.reset();
        IssueSaleSessionTest::TearDown();
    }

    // Returns a form that already shows the commodity. The fixture keeps ownership, so tests must
    // not delete it. A test passes its own profile through shaped; otherwise the fixture's profile
    // is used.
    IssueSale_OrderFormCell* makeForm(IssueSaleSide side, const char* commodity = "C1",
                                      const IssueSaleProfile* shaped = nullptr)
    {
        auto* form = new IssueSale_OrderFormCell(shaped ? *shaped : profile, side);
        form->resize(390, 218);
        // The heights the form asks for are only recorded, not applied, so the form stays at 218
        // while tests read the requests from told.
        form->setReloadHeight([this](qreal h) { told.append(h); });
        // The record is handed over first and changeCommodituTD() then redraws from it. Tests that
        // switch the commodity later make the same two calls in the same order.
        form->setInfo(memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->value(t(commodity)));
        form->changeCommodituTD();
        forms.append(form);
        return form;
    }
    // Draining the main queue after the post means the form has dealt with the quote by the time
    // this returns, so tests can check the result without waiting.
    void quote(const std::shared_ptr<IssueSale_CommodityDataQueryResponseVO>& reply)
    {
        ModuleNotifications::post(profile.module, profile.commodityQuotationNotification(), reply);
        drainMainQueue();
    }
    // Null when nothing is presented and also when the top controller is of another type. One
    // assertion on it therefore covers both that a card is up and that it is the order
    // confirmation.
    UtilTradeOrderAlertViewController* confirmation() const
    {
        return qobject_cast<UtilTradeOrderAlertViewController*>(window->rootViewController()->topPresentedViewController());
    }
    // Keeps events running while it waits, because replies reach the form through the event loop.
    // It returns false when the limit is reached, which is why callers wrap it in ASSERT_TRUE.
    static bool waitFor(const std::function<bool()>& condition) { return pumpUntil(condition, 30000); }
    // What row r of the depth section shows: caption, price, quantity.
    QStringList depthRow(IssueSale_OrderFormCell* form, int section, int row)
    {
        // The call hands back a cell that the caller has to delete. The label texts are copied out
        // before that happens. The cast is unchecked, so the cell must carry a Label under each of
        // the tags 1 to 3.
        QWidget* cell = form->cellForRowAtIndexPath(form->buyOrSellPriceTableView(), {section, row});
        QStringList out;
        for (int tag = 1; tag <= 3; ++tag) out.append(static_cast<Label*>(View::viewWithTag(cell, tag))->text());
        delete cell;
        return out;
    }

    std::shared_ptr<IssueSale_MemoryData> memory;
    QList<IssueSale_OrderFormCell*> forms;
    // Every height a form has asked for, in order. An empty list proves that no change of height
    // was requested.
    QList<qreal> told;
};

} // namespace

TEST_F(IssueSaleOrderFormTest, ConfirmationPerSide)
{
    const struct {
        IssueSaleSide side;
        const char *title, *confirm;
        QColor colour;
    } cases[] = {
        {IssueSaleSide::Buy, "tradeBuyTrue", "tradeBuy", IssueSaleColours::kUpRed},
        {IssueSaleSide::Sell, "tradeSellTrue", "tradeSell", IssueSaleColours::kSellBlue},
    };
    for (const auto& c : cases) {
        IssueSale_OrderFormCell* form = makeForm(c.side);
        // The maximum is written straight into the label, so the quantity of 20 lies within it
        // without waiting for a reply.
        form->bsQuantityLabel()->setText(QStringLiteral("50"));
        form->priceTF()->setText(QStringLiteral("10.5"));
        form->quantityTF()->setText(QStringLiteral("20"));
        form->orderSubmitClicked();
        UtilTradeOrderAlertViewController* card = confirmation();
        // An assertion and not an expectation, because the lines below dereference the card.
        ASSERT_TRUE(card) << c.title;
        EXPECT_EQ(card->headingLabel()->text(), t(c.title));
        EXPECT_EQ(card->confirmButton()->title(), t(c.confirm));
        QStringList values;
        for (Label* l : card->valueLabels()) values.append(l->text());
        // The price as it goes out, padded to two decimals.
        EXPECT_EQ(values, (QStringList{t("商品1"), t("C1"), t("20"), t("10.50")})) << c.title;
        // The price field's border takes the colour of the side, the same one as in the table.
        EXPECT_EQ(Layer::of(form->priceTF())->borderColor(), c.colour);
        card->cancelbuttonCilck();
        // An order sent by mistake would only arrive later, so time is given for it before the
        // count is read. The count can be held against 0 in both rounds because this test never
        // confirms.
        settle();
        EXPECT_EQ(servlet.count(QStringLiteral("order")), 0) << "cancel sends nothing";
    }
}

TEST_F(IssueSaleOrderFormTest, OrderDocumentSuccessAndItsPost)
{
    for (const IssueSaleSide side : {IssueSaleSide::Buy, IssueSaleSide::Sell}) {
        const bool sell = side == IssueSaleSide::Sell;
        SCOPED_TRACE(sell ? "sell" : "buy");
        IssueSale_OrderFormCell* form = makeForm(side);
        form->bsQuantityLabel()->setText(QStringLiteral("50"));
        form->priceTF()->setText(QStringLiteral("10.5"));
        form->quantityTF()->setText(QStringLiteral("12"));
        QStringList posters;
        // Declared after posters on purpose. Locals are destroyed in reverse order, so the
        // observer goes before the list its lambda refers to.
        QObject observers;   // removes the observers however the test ends
        NotificationCenter::defaultCenter().addObserver(
            profile.notificationName("broadcast_order_status"), &observers,
            [&](const Notification& n) { posters.append(ModuleNotifications::poster(n)); });
        form->orderSubmitClicked();
        ASSERT_TRUE(confirmation());
        // Counted just before the confirm, because in the sell round the servlet has already seen
        // the buy round's order.
        const int orders = servlet.count(QStringLiteral("order"));
        confirmation()->okbuttonCilck();
        ASSERT_TRUE(waitFor([&] { return servlet.count(QStringLiteral("order")) == orders + 1; }));
        EXPECT_EQ(servlet.element(QStringLiteral("order"), QStringLiteral("U")), QStringLiteral("t1"));
        EXPECT_EQ(servlet.element(QStringLiteral("order"), QStringLiteral("SI")), QStringLiteral("5001"));
        EXPECT_EQ(servlet.element(QStringLiteral("order"), QStringLiteral("COI")), QStringLiteral("C1"));
        // The side goes out as "1" for a buy and "2" for a sell.
        EXPECT_EQ(servlet.element(QStringLiteral("order"), QStringLiteral("BS")), sell ? t("2") : t("1"));
        // The document carries "10.5" as it was typed, whereas the confirmation card shows the
        // same price as "10.50".
        EXPECT_EQ(servlet.element(QStringLiteral("order"), QStringLiteral("OP")), QStringLiteral("10.5"));
        EXPECT_EQ(servlet.element(QStringLiteral("order"), QStringLiteral("OQ")), QStringLiteral("12"));
        // A form without order types leaves this element empty. The order type test further down
        // fills it through the request's randomString.
        EXPECT_EQ(servlet.element(QStringLiteral("order"), QStringLiteral("TI")), QString(""));

        ASSERT_TRUE(waitFor([&] { return AlertController::topAlert() != nullptr; }));
        // Comparing with a one-element list checks both that the poster is this module and that
        // the status was posted exactly once.
        EXPECT_EQ(posters, QStringList{profile.module.moduleKey()}) << "the post names its module";
        EXPECT_EQ(AlertController::topAlert()->message(), t("orderSuccess"));
        // Taken while the success alert is still up, so a query set off by its button is counted
        // as new.
        const int queries = servlet.count(QStringLiteral("query_buyorsell_quantity"));
        // The fields are cleared by this button, so the checks on empty fields have to come after
        // it.
        ASSERT_TRUE(AlertController::topAlert()->pressAction(t("confirmButtonTitile")));
        settle();
        EXPECT_EQ(form->priceTF()->text(), QString());
        EXPECT_EQ(form->quantityTF()->text(), QString());
        if (sell) {
            // The sell form asks its maximum again; the buy form has no price to ask at.
            ASSERT_TRUE(waitFor([&] { return form->bsQuantityLabel()->text() == t("40"); }));
            EXPECT_EQ(servlet.count(QStringLiteral("query_buyorsell_quantity")), queries + 1);
        } else {
            // The buy form's maximum holds only for a price. With the price gone the old figure is
            // emptied, and no query replaces it.
            EXPECT_EQ(form->bsQuantityLabel()->text(), QString());
            EXPECT_EQ(servlet.count(QStringLiteral("query_buyorsell_quantity")), queries);
        }
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// The buy confirmation open while the centre restarts: the session is lost under it. The
// module's memory ends (its re-logon) or trade management raises its logon-again alert:
// either way the card closes by itself, so the logon screens are never covered by it, and
// its confirm, if tapped before it could close, sends nothing to the trade servlet and says
// why.
TEST_F(IssueSaleOrderFormTest, TheBuyConfirmationGoesWithItsSession)
{
    for (const SessionLoss& c : sessionLosses()) {
        SCOPED_TRACE(c.name);
        // Every round ends by disposing the memory, so from the second round on a new session is
        // needed before a form can be made. The first round still has the one from SetUp.
        if (memory->isDisposed()) memory = startSession(QStringLiteral("20261214"), t(kIssueFormRows));
        IssueSale_OrderFormCell* form = makeForm(IssueSaleSide::Buy);
        form->bsQuantityLabel()->setText(QStringLiteral("50"));
        form->priceTF()->setText(QStringLiteral("10.5"));
        form->quantityTF()->setText(QStringLiteral("2"));
        form->orderSubmitClicked();
        // A QPointer, because the card may be destroyed while the session is being lost. It then
        // reads as null, where a plain pointer would dangle.
        QPointer<UtilTradeOrderAlertViewController> card = confirmation();
        ASSERT_TRUE(card);
        // The reference for the check that no order went out, taken before the loss sets anything
        // in motion.
        const int orders = servlet.count(QStringLiteral("order"));
        loseSession(c, *memory, card);
        // Nothing in the test dismisses the card here, so the wait succeeds only if the lost
        // session brings it down.
        ASSERT_TRUE(waitFor([&] { return !confirmation(); }));
        settle();
        EXPECT_EQ(alertMessages(), c.alerts);
        EXPECT_EQ(servlet.count(QStringLiteral("order")), orders) << "nothing reached the trade servlet";
        AlertController::dismissPresentedAlerts();
        settle();
        // Not every kind of loss need end the memory itself. Disposing it here gives each round
        // the same start, with the check at the top of the loop opening a new session.
        memory->dispose();
    }
}

TEST_F(IssueSaleOrderFormTest, RefusalKeepsTheFieldsAndATransportFailureClearsThem)
{
    // A negative code with a text is an answer from the centre, and the empty reply stands for a
    // connection that drops without one. The two are told apart by the fields: a refused order
    // leaves 10.5 and 3 in place, a dropped one empties both.
    const struct {
        const char* name;
        QByteArray reply;
        bool cleared;
    } cases[] = {
        {"refused", omegaResult("order", -5, t("余额不足")), false},
        {"connection dropped", QByteArray(), true},
    };
    for (const auto& c : cases) {
        servlet.script(QStringLiteral("order"), {c.reply});
        IssueSale_OrderFormCell* form = makeForm(IssueSaleSide::Buy);
        // No maximum is written into the label in this test, and the confirmation is expected to
        // open all the same.
        form->priceTF()->setText(QStringLiteral("10.5"));
        form->quantityTF()->setText(QStringLiteral("3"));
        form->orderSubmitClicked();
        ASSERT_TRUE(confirmation()) << c.name;
        confirmation()->okbuttonCilck();
        // Both conditions are awaited together, so the test does not depend on whether the form
        // unlocks before or after the alert appears.
        ASSERT_TRUE(waitFor([&] { return !form->isOrderInFlight() && !alertMessages().isEmpty(); })) << c.name;
        // Only the refusal has a text that the test itself supplied. For the dropped connection it
        // is enough that some alert came up.
        if (!c.cleared) { EXPECT_TRUE(alertMessages().contains(t("余额不足"))) << c.name; }
        EXPECT_EQ(form->priceTF()->text(), c.cleared ? QString() : t("10.5")) << c.name;
        EXPECT_EQ(form->quantityTF()->text(), c.cleared ? QString() : t("3")) << c.name;
        // In both outcomes the form must be usable again, whether or not the fields were cleared.
        EXPECT_FALSE(form->isBusy()) << c.name;
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

TEST_F(IssueSaleOrderFormTest, MaximumQuantityRules)
{
    IssueSale_OrderFormCell* buy = makeForm(IssueSaleSide::Buy);
    // The price field is still empty at this point, so the call has nothing to ask at and must
    // return without sending.
    buy->searchBSQuanrity();
    settle();
    EXPECT_EQ(servlet.count(QStringLiteral("query_buyorsell_quantity")), 0) << "a buy asks only at a price";

    IssueSale_OrderFormCell* sell = makeForm(IssueSaleSide::Sell);
    sell->searchBSQuanrity();
    ASSERT_TRUE(waitFor([&] { return sell->bsQuantityLabel()->text() == t("40"); }));
    // A sell may ask without a price: the element goes out empty and the side is "2".
    EXPECT_EQ(servlet.element(QStringLiteral("query_buyorsell_quantity"), QStringLiteral("P")), QString(""));
    EXPECT_EQ(servlet.element(QStringLiteral("query_buyorsell_quantity"), QStringLiteral("BS")), QStringLiteral("2"));
    EXPECT_EQ(sell->priceNumberView()->storehouseNumber(), 40) << "the keypad's position keys share it";
    // Key 101 fills half of the shared maximum, so 40 gives 20. Key 100, used in a later test,
    // fills the whole.
    sell->priceNumberView()->clickButton(101);
    EXPECT_EQ(sell->quantityTF()->text(), QStringLiteral("20"));

    // Only code 0 counts: a positive code and a refusal change nothing.
    for (const qint64 code : {1LL, -3LL}) {
        // The reply carries 7 while the label shows 40, so a reply accepted by mistake would be
        // visible.
        servlet.script(QStringLiteral("query_buyorsell_quantity"), {issueQuantityReply("7", code)});
        const int before = servlet.count(QStringLiteral("query_buyorsell_quantity"));
        sell->searchBSQuanrity();
        // The label is expected not to change and so cannot be waited on. The request count shows
        // that the query went out, and settle() then leaves time for its reply to be handled.
        ASSERT_TRUE(waitFor([&] { return servlet.count(QStringLiteral("query_buyorsell_quantity")) == before + 1; }));
        settle();
        EXPECT_EQ(sell->bsQuantityLabel()->text(), t("40")) << code;
        EXPECT_TRUE(alertMessages().isEmpty()) << code;
    }

    // The plus button stops at the maximum; minus stops at 1, and writes 0 from empty.
    sell->quantityTF()->setText(QStringLiteral("39"));
    // The first click goes from 39 to 40, and the second finds the maximum reached and leaves 40.
    sell->addButtonClick();
    sell->addButtonClick();
    EXPECT_EQ(sell->quantityTF()->text(), QStringLiteral("40"));
    sell->quantityTF()->setText(QStringLiteral("1"));
    sell->subtractsButtonClick();
    EXPECT_EQ(sell->quantityTF()->text(), QStringLiteral("1"));
    sell->quantityTF()->setText(QString());
    sell->subtractsButtonClick();
    EXPECT_EQ(sell->quantityTF()->text(), QStringLiteral("0"));
    // This form's maximum was never answered, because its only attempt to ask had no price.
    buy->quantityTF()->setText(QStringLiteral("5"));
    buy->addButtonClick();
    EXPECT_EQ(buy->quantityTF()->text(), QStringLiteral("6")) << "an unanswered maximum bounds nothing: the centre checks";
    // A "--" read as a maximum of 0 would cap the first click at 0. It has to count as no maximum
    // at all, so the click gives 1.
    sell->bsQuantityLabel()->setText(QStringLiteral("--"));
    sell->quantityTF()->setText(QString());
    sell->addButtonClick();
    EXPECT_EQ(sell->quantityTF()->text(), QStringLiteral("1")) << "+ on an empty quantity with an unread maximum never writes 0";
}

// The most that can be sold reads whole in a centre's spelling ("40.00") and with every digit
// past 2^53, where a double would show and fill 1234567890123456768 for 1234567890123456789;
// one past qint64 is unknown: 可卖 shows "--" and the position keys fill nothing, where they
// once wrote 9223372036854775807.
TEST_F(IssueSaleOrderFormTest, TheMaximumQuantityReadsWholeAndPastTheRangeIsUnknown)
{
    // One form serves all the cases, so each of them also has to replace what the one before left
    // behind.
    IssueSale_OrderFormCell* sell = makeForm(IssueSaleSide::Sell);
    // An empty optional means the maximum is unknown, which is not the same as 0, and the keys
    // must then leave the field at 7. Halves are cut down to a whole number: 9007199254740993 / 2
    // gives 4503599627370496, and 9223372036854775807 / 2 gives 4611686018427387903.
    const struct {
        const char* name;
        const char* sent;
        const char* shown;
        std::optional<qint64> storehouse;
        const char* allFills;   // what the whole-position key leaves in the quantity field
        const char* halfFills;  // and the half-position key
    } cases[] = {
        {"two decimals", "40.00", "40", 40, "40", "20"},
        {"an exponent", "4E1", "40", 40, "40", "20"},
        {"forty digits", "1234567890123456789012345678901234567890", "--", std::nullopt, "7", "7"},
        {"2^53 + 1", "9007199254740993", "9007199254740993", 9007199254740993LL, "9007199254740993", "4503599627370496"},
        {"19 digits", "1234567890123456789", "1234567890123456789", 1234567890123456789LL, "1234567890123456789",
         "617283945061728394"},
        {"19 digits with decimals", "1234567890123456789.00", "1234567890123456789", 1234567890123456789LL,
         "1234567890123456789", "617283945061728394"},
        {"qint64's top", "9223372036854775807", "9223372036854775807", std::numeric_limits<qint64>::max(),
         "9223372036854775807", "4611686018427387903"},
        {"one past qint64's top", "9223372036854775808", "--", std::nullopt, "7", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        servlet.script(QStringLiteral("query_buyorsell_quantity"), {issueQuantityReply(c.sent, 0)});
        // Emptied first because neighbouring cases can show the same text. Both "40.00" and "4E1"
        // end as "40", and without this the wait would be met by the earlier answer.
        sell->bsQuantityLabel()->setText(QString());
        sell->searchBSQuanrity();
        ASSERT_TRUE(waitFor([&] { return sell->bsQuantityLabel()->text() == QLatin1String(c.shown); }));
        EXPECT_EQ(sell->priceNumberView()->storehouseNumber(), c.storehouse);
        // The 7 makes a key that fills nothing recognisable. It is written again before the second
        // key, so the first key's result cannot pass for the second's.
        sell->quantityTF()->setText(QStringLiteral("7"));
        sell->priceNumberView()->clickButton(100);
        EXPECT_EQ(sell->quantityTF()->text(), QLatin1String(c.allFills));
        sell->quantityTF()->setText(QStringLiteral("7"));
        sell->priceNumberView()->clickButton(101);
        EXPECT_EQ(sell->quantityTF()->text(), QLatin1String(c.halfFills));
    }
}

TEST_F(IssueSaleOrderFormTest, DepthRowsByLevelCount)
{
    IssueSale_OrderFormCell* form = makeForm(IssueSaleSide::Buy);
    // Before any quote arrives the form already has room for three levels on each side.
    EXPECT_EQ(form->rowsPerSide(), 3);
    quote(issueQuote("C1", 3));
    EXPECT_EQ(form->rowsPerSide(), 3);
    EXPECT_TRUE(told.isEmpty()) << "three levels fit the form as it is";
    // Section 0 holds the sell side with the highest level on top, so with three rows, row r shows
    // level 3 - r and the best price stands last. Section 1 holds the buy side and starts with its
    // best level.
    EXPECT_EQ(depthRow(form, 0, 0), (QStringList{t("sell3"), t("10.30"), t("30")}));
    EXPECT_EQ(depthRow(form, 0, 2), (QStringList{t("sell1"), t("10.10"), t("10")}));
    EXPECT_EQ(depthRow(form, 1, 0), (QStringList{t("buy1"), t("9.90"), t("100")}));

    quote(issueQuote("C1", 5));
    EXPECT_EQ(form->rowsPerSide(), 5);
    // The list holds exactly one entry after two quotes, so only the growth from three rows to
    // five made the form ask for a height.
    EXPECT_EQ(told, QList<qreal>{200}) << "the page makes the form 298 high";
    EXPECT_EQ(depthRow(form, 0, 0), (QStringList{t("sell5"), t("10.50"), t("50")}));

    quote(issueQuote("C1", 6));
    EXPECT_EQ(form->rowsPerSide(), 5) << "the best five are shown";
    // The sixth level is dropped from the stored levels as well, not merely left undrawn.
    EXPECT_EQ(form->buyInfoArray().size(), 5);
    EXPECT_EQ(depthRow(form, 0, 0), (QStringList{t("sell5"), t("10.50"), t("50")}));

    // Fewer later: the rows stay, each level beside its own caption, the rest "--".
    quote(issueQuote("C1", 3));
    // The row count does not go back from five to three. The sell levels must therefore stay lined
    // up from the bottom, level 1 in row 4, with the two missing ones above them.
    EXPECT_EQ(form->rowsPerSide(), 5);
    EXPECT_EQ(depthRow(form, 1, 3), (QStringList{t("buy4"), t("--"), t("--")}));
    EXPECT_EQ(depthRow(form, 0, 0), (QStringList{t("sell5"), t("--"), t("--")}));
    EXPECT_EQ(depthRow(form, 0, 4), (QStringList{t("sell1"), t("10.10"), t("10")}));

    // A tapped level fills the price and asks the maximum at it; a "--" row changes nothing.
    form->depthRowTapped({1, 3});
    EXPECT_EQ(form->priceTF()->text(), QString());
    form->depthRowTapped({0, 4});
    EXPECT_EQ(form->priceTF()->text(), QStringLiteral("10.10"));
    // No maximum has been answered on this form until now, so the 40 can only come from the query
    // the tap sent.
    ASSERT_TRUE(waitFor([&] { return form->bsQuantityLabel()->text() == t("40"); }));
    EXPECT_EQ(servlet.element(QStringLiteral("query_buyorsell_quantity"), QStringLiteral("P")), QStringLiteral("10.10"));
}

// A depth level's price in each spelling a centre may write: the field takes the number
// read and the maximum is asked at it; a level that does not read, or reads 0 or below,
// fills nothing and asks nothing.
TEST_F(IssueSaleOrderFormTest, ADepthTapFillsThePriceReadOrNothing)
{
    // Readable prices reach the field with two decimals, so "5,611" becomes 5611.00 and 4.5365E2
    // becomes 453.65. The commodity's limits are 9.00 to 11.00 and all of these lie outside them,
    // so a tap does not hold the price against the limits.
    const struct {
        const char* name;
        const char* level;
        const char* field;  // nullptr: the typed price stays, nothing is asked
    } cases[] = {
        {"grouped", "5,611", "5611.00"},
        {"signed", "+453.65", "453.65"},
        {"exponent", "4.5365E2", "453.65"},
        {"full-width", "４５３.６５", "453.65"},
        {"a unit after it", "453.65元", nullptr},
        {"the dash", "--", nullptr},
        {"NaN", "NaN", nullptr},
        {"a negative placeholder", "-1", nullptr},
    };
    IssueSale_OrderFormCell* form = makeForm(IssueSaleSide::Buy);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto reply = issueQuote("C1", 1);
        // The quote is built with an ordinary level, and then only the sell price is replaced by
        // the raw spelling under test.
        reply->resultList->commodityDataArray.first()->bslInfoList->bslInfoArray.first()->sellPrice = t(c.level);
        quote(reply);
        // A known price is typed before every tap. It shows when a tap has changed nothing, and it
        // also wipes out what the previous case filled.
        form->priceTF()->setText(t("10.05"));
        const int before = servlet.count(QStringLiteral("query_buyorsell_quantity"));
        // The prices asked since the tap (a query of the form's opening may still arrive,
        // without a price).
        const auto asked = [&] {
            // Walks through the quantity queries received since the count was taken and keeps
            // their prices. An empty price belongs to a query that was not caused by the tap, so
            // it is removed; null and empty strings compare equal in Qt, so QString() matches it.
            QStringList prices;
            for (int n = before; n < servlet.count(QStringLiteral("query_buyorsell_quantity")); ++n)
                prices << servlet.element(QStringLiteral("query_buyorsell_quantity"), QStringLiteral("P"), n);
            prices.removeAll(QString());
            return prices;
        };
        // The sell side is drawn with level 1 at the bottom, so its row is the last one whatever
        // the row count.
        form->depthRowTapped({0, form->rowsPerSide() - 1});   // sell 1
        if (!c.field) {
            EXPECT_EQ(form->priceTF()->text(), t("10.05"));
            // There is no event to wait for when nothing should be sent, so the loop simply runs
            // for a while to let a mistaken query arrive.
            pumpFor(50);
            EXPECT_EQ(asked(), QStringList());
            continue;
        }
        EXPECT_EQ(form->priceTF()->text(), t(c.field));
        ASSERT_TRUE(waitFor([&] { return !asked().isEmpty(); }));
        // Comparing the whole list also checks that the tap asked only once.
        EXPECT_EQ(asked(), QStringList{t(c.field)});
    }
}

TEST_F(IssueSaleOrderFormTest, AnotherCommoditysQuoteIsIgnoredAndTheSummaryFollowsItsOwn)
{
    IssueSale_OrderFormCell* form = makeForm(IssueSaleSide::Buy);
    // The quote arrives under the same notification the form listens to, so the form has to
    // compare the commodity ID itself before it takes the levels.
    quote(issueQuote("C2", 5));
    EXPECT_TRUE(form->buyInfoArray().isEmpty());
    EXPECT_EQ(form->rowsPerSide(), 3);
    EXPECT_EQ(form->newsView()->label(0, 0, 2)->text(), QStringLiteral("--"));

    quote(issueQuote("C1", 3, "10.20"));
    EXPECT_EQ(form->newsView()->label(0, 0, 2)->text(), QStringLiteral("10.20"));
    // The change is measured against the commodity's price of 10.00: 10.20 - 10.00 = 0.20, and
    // 0.20 / 10.00 = 2.00%. A rise is drawn in red.
    EXPECT_EQ(form->newsView()->label(0, 1, 2)->text(), QStringLiteral("0.20"));
    EXPECT_EQ(form->newsView()->label(0, 1, 3)->text(), QStringLiteral("2.00%"));
    EXPECT_EQ(form->newsView()->label(0, 1, 3)->textColor(), IssueSaleColours::kUpRed);

    // Another commodity empties depth and summary until its own quote, and takes the thread.
    const auto thread = memory->quotationThread(t("C1"));
    form->setInfo(memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->value(t("C2")));
    form->changeCommodituTD();
    EXPECT_TRUE(form->buyInfoArray().isEmpty());
    EXPECT_EQ(form->newsView()->label(0, 0, 2)->text(), QStringLiteral("--"));
    // The limit buttons take their prices from the commodity's record and not from a quote, so
    // they change at once while depth and summary are still empty.
    EXPECT_EQ(form->hightPriceLable()->title(), QStringLiteral("22.00"));
    EXPECT_EQ(form->lowPriceLable()->title(), QStringLiteral("18.00"));
    EXPECT_EQ(thread->commodityID(), t("C2"));
}

// A commodity handed to the form asks its quote at once: the depth shows before the shared
// thread's next poll (its clock never moves here); a refused quote changes nothing.
TEST_F(IssueSaleOrderFormTest, AHandedOverCommodityShowsItsQuoteBeforeTheThreadsNextPoll)
{
    // Builds a whole quote reply with one level on each side. Only the code and the commodity
    // vary, so the refused reply carries the same levels as the accepted one and would show them
    // if its code were ignored.
    const auto quoteOf = [](const char* commodity, qint64 code) {
        return omegaReply("commodity_data_query",
                          QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE></MESSAGE><TTLREC>1</TTLREC></RESULT>"
                                         "<RESULTLIST><REC><COI>%2</COI><LAST>20.10</LAST><BSL><BS><BQ>5</BQ><BP>19.95</BP>"
                                         "<SQ>6</SQ><SP>20.05</SP></BS></BSL></REC></RESULTLIST>")
                              .arg(code)
                              .arg(t(commodity)));
    };
    // Scripted before the form is made, because making it already sets off both queries and both
    // have to meet the refusal.
    servlet.script(QStringLiteral("commodity_data_query"), {quoteOf("C1", -5)});
    IssueSale_OrderFormCell* form = makeForm(IssueSaleSide::Buy);
    ASSERT_TRUE(waitFor([&] { return servlet.count(QStringLiteral("commodity_data_query")) == 2; }))
        << "the thread's first poll and the form's own ask";
    // The count rises when a request arrives, which is before its reply has been handled. The
    // extra time lets a refused quote reach the form before the test says that nothing shows.
    pumpFor(100);
    EXPECT_TRUE(form->buyInfoArray().isEmpty()) << "a refused quote shows nothing";
    EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());

    servlet.script(QStringLiteral("commodity_data_query"), {quoteOf("C2", 0)});
    // Marks the place in the log of all requests, not only of quotes. The slice taken from here
    // later would therefore also reveal a query of another kind.
    const int asked = int(servlet.sent().size());
    form->setInfo(memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->value(t("C2")));
    form->changeCommodituTD();
    // The reply has a single level, so one entry on the buy side means that the quote has been
    // taken.
    ASSERT_TRUE(waitFor([&] { return form->buyInfoArray().size() == 1; }));
    EXPECT_EQ(form->buyInfoArray().first()->buyPrice, QStringLiteral("19.95"));
    EXPECT_EQ(form->newsView()->label(0, 0, 2)->text(), QStringLiteral("20.10"));
    QStringList sent;
    for (const auto& s : servlet.sent().mid(asked)) sent << s.second;
    EXPECT_EQ(sent, QStringList{t("commodity_data_query")}) << "one ask, the thread still waiting for its tick";
    EXPECT_EQ(servlet.element(QStringLiteral("commodity_data_query"), QStringLiteral("COI")), t("C2"));
}

// The sell side re-reads its commodity from the market's list before each redraw: one that
// has left the market is not offered for sale any more, and the form empties. The buy side
// shows the record it was handed.
TEST_F(IssueSaleOrderFormTest, ASellFormEmptiesWhenItsCommodityHasLeftTheMarket)
{
    for (const IssueSaleSide side : {IssueSaleSide::Sell, IssueSaleSide::Buy}) {
        const bool sell = side == IssueSaleSide::Sell;
        SCOPED_TRACE(sell ? "sell" : "buy");
        IssueSale_OrderFormCell* form = makeForm(side);
        ASSERT_EQ(form->commodityIDTF()->text(), t("C1"));
        form->priceTF()->setText(QStringLiteral("10.10"));
        form->quantityTF()->setText(QStringLiteral("3"));
        // A full copy of C1's record in which only the ID is changed. It is thus a well-formed
        // commodity that is absent from the market's list, where the session holds just C1 and C2.
        auto gone = std::make_shared<IssueSale_CommodityQueryInfo>(
            *memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->value(t("C1")));
        gone->commodityID = t("C9");
        form->setInfo(gone);
        // The sell form searches the list for C9, finds nothing and clears ID, price, quantity and
        // limits. The buy form skips that search and shows C9, and the typed price and quantity
        // stay.
        form->changeCommodituTD();
        EXPECT_EQ(form->commodityIDTF()->text(), sell ? QString() : t("C9"));
        EXPECT_EQ(form->priceTF()->text(), sell ? QString() : QStringLiteral("10.10"));
        EXPECT_EQ(form->quantityTF()->text(), sell ? QString() : QStringLiteral("3"));
        // The limit button has a title exactly when the form still has a commodity, so emptiness
        // has to equal the sell flag.
        EXPECT_EQ(form->hightPriceLable()->title().isEmpty(), sell);
    }
}

TEST_F(IssueSaleOrderFormTest, TradeDayRePicksTheCommodity)
{
    // Starts on the second commodity. On the first, keeping the choice and falling back to the
    // first entry could not be told apart.
    IssueSale_OrderFormCell* form = makeForm(IssueSaleSide::Buy, "C2");
    // The cases build on each other: the first leaves the form on C2, which the second then takes
    // off the list.
    const struct {
        const char* name;
        const char* rows;
        const char* picked;
    } cases[] = {
        {"still listed: kept, with its new limits",
         "<REC><COI>C1</COI><CON>商品1</CON><CS>0</CS><SPU>12.00</SPU><SPD>8.00</SPD></REC>"
         "<REC><COI>C2</COI><CON>商品二</CON><CS>0</CS><SPU>23.00</SPU><SPD>17.00</SPD></REC>",
         "C2"},
        {"no longer listed: the first", "<REC><COI>C9</COI><CON>商品9</CON><CS>0</CS><SPU>5.00</SPU><SPD>4.00</SPD></REC>",
         "C9"},
    };
    for (const auto& c : cases) {
        servlet.script(QStringLiteral("commodity_query"), {omegaCommodities(t(c.rows))});
        // The system-time poller posts it from its own thread, where the store reloads first.
        std::thread poller([&] { ModuleNotifications::post(profile.module, profile.tradeDayChangedNotification()); });
        // join() blocks the main thread without running its events. The post must therefore be
        // able to return without waiting for the main thread, and the form catches up only in the
        // wait below.
        poller.join();
        ASSERT_TRUE(waitFor([&] { return form->commodityIDTF()->text() == t(c.picked) && form->info()
                                         && form->info()->commodityID == t(c.picked); }))
            << c.name;
        settle();
        // Read after settle(), so the name and the limit are compared with the record the form
        // ended up with and not with one fetched before the redraw.
        const auto info = form->info();
        EXPECT_EQ(form->labcommodityName()->text(), info->commodityName) << c.name;
        EXPECT_EQ(form->hightPriceLable()->title(), QString::number(info->spreadUpValue().value(), 'f', 2)) << c.name;
    }
}

TEST_F(IssueSaleOrderFormTest, AQuantityReplyDuringAnOrderLeavesTheFormLocked)
{
    // The marker singles out the order document by its text. The order therefore stalls while the
    // quantity query made in the meantime is answered as usual.
    auto exchange = std::make_shared<FailExchange>();
    exchange->setBodyMarker("name='order'");
    exchange->setFault(FailExchange::Fault::StallAfterHeaders);
    ScopedExchange scoped(exchange);
    IssueSale_OrderFormCell* form = makeForm(IssueSaleSide::Sell);
    form->bsQuantityLabel()->setText(QStringLiteral("50"));
    form->priceTF()->setText(QStringLiteral("10.5"));
    form->quantityTF()->setText(QStringLiteral("3"));
    form->orderSubmitClicked();
    ASSERT_TRUE(confirmation());
    confirmation()->okbuttonCilck();
    // From here on the order is known to be on its way and unanswered, so the checks on the lock
    // do not race with the reply.
    ASSERT_TRUE(exchange->waitUntilFaulting());
    EXPECT_TRUE(form->isOrderInFlight());
    EXPECT_TRUE(form->isBusy());

    form->searchBSQuanrity();
    // The label was set to 50 by hand, so 40 proves that the quantity reply was handled while the
    // order was still open.
    ASSERT_TRUE(waitFor([&] { return form->bsQuantityLabel()->text() == t("40"); }));
    EXPECT_TRUE(form->isOrderInFlight()) << "a quantity reply never unlocks";
    EXPECT_TRUE(form->isBusy());
    form->orderSubmitClicked();
    settle();
    EXPECT_EQ(confirmation(), nullptr) << "a second tap sends nothing";

    // Lets the stalled order finish. Until this call no reply to it can unlock the form.
    exchange->release();
    ASSERT_TRUE(waitFor([&] { return !form->isOrderInFlight(); }));
    EXPECT_FALSE(form->isBusy());
    // Despite the second tap a single order reached the servlet.
    EXPECT_EQ(servlet.count(QStringLiteral("order")), 1);
}

TEST_F(IssueSaleOrderFormTest, OrderTypeButtonAndItsExtraElements)
{
    // An invented twin whose form button places listings: its title, and the ticket's type
    // handed to the profile's extra elements of "order".
    auto hooks = std::make_shared<IssueSaleOrderHooks>(*IssueSaleOrderHooks::standard());
    // The change is made on a copy of the standard hooks, so other forms that use the standard
    // ones keep their behaviour.
    hooks->orderTypes = {{t("1"), t("listOrder")}};
    // Shared and captured by value, so the list lives as long as the hook that writes to it, even
    // if the form calls the hook late.
    auto tickets = std::make_shared<QList<IssueSaleOrderTicket>>();
    hooks->orderElements = [tickets](IssueSale_OrderSubmitRequestVO& request, const IssueSaleOrderTicket& ticket) {
        tickets->append(ticket);
        // This field goes out as the TI element, which is how the test can see on the wire that
        // the hook's change reached the document.
        request.randomString = ticket.orderType;
    };
    // A copy again: the fixture's own profile stays as it was, and the plain form at the end of
    // the test relies on that.
    IssueSaleProfile shaped = profile;
    shaped.orderHooks = hooks;
    IssueSale_OrderFormCell* form = makeForm(IssueSaleSide::Buy, "C1", &shaped);
    EXPECT_EQ(form->orderButton()->title(), t("listOrder"));
    form->priceTF()->setText(QStringLiteral("10.5"));
    form->quantityTF()->setText(QStringLiteral("3"));
    form->orderSubmitClicked();
    ASSERT_TRUE(confirmation());
    confirmation()->okbuttonCilck();
    ASSERT_TRUE(waitFor([&] { return servlet.count(QStringLiteral("order")) == 1; }));
    // One order must call the hook exactly once.
    ASSERT_EQ(tickets->size(), 1);
    EXPECT_EQ(tickets->first().orderType, t("1"));
    EXPECT_EQ(tickets->first().commodityText, t("C1"));
    EXPECT_EQ(servlet.element(QStringLiteral("order"), QStringLiteral("TI")), t("1"));
    EXPECT_EQ(servlet.element(QStringLiteral("order"), QStringLiteral("OQ")), t("3"));

    // Without order types the button reads "order" and no extra elements are written.
    IssueSale_OrderFormCell* plain = makeForm(IssueSaleSide::Buy);
    EXPECT_EQ(plain->orderButton()->title(), t("order"));
    // The first form's order is still to be answered with its success alert. It is waited for and
    // dismissed here so that it does not come up during TearDown.
    ASSERT_TRUE(waitFor([&] { return AlertController::topAlert() != nullptr; }));
    AlertController::dismissPresentedAlerts();
    settle();
}

// An accepted order's success waits its turn behind an alert of the module already up (a
// check, a refusal): it shows once that alert has closed, never over it.
TEST_F(IssueSaleOrderFormTest, ASuccessWaitsBehindTheAlertStandingBeforeIt)
{
    IssueSale_OrderFormCell* form = makeForm(IssueSaleSide::Buy);
    form->bsQuantityLabel()->setText(QStringLiteral("50"));
    form->priceTF()->setText(QStringLiteral("10.5"));
    form->quantityTF()->setText(QStringLiteral("12"));
    form->orderSubmitClicked();
    ASSERT_TRUE(confirmation());
    // Set up only once the card is open, and before the confirm, so that the order itself is the
    // request that stalls.
    auto exchange = std::make_shared<FailExchange>();
    exchange->setBodyMarker("name='order'");
    exchange->setFault(FailExchange::Fault::StallAfterHeaders);
    ScopedExchange scoped(exchange);
    confirmation()->okbuttonCilck();
    ASSERT_TRUE(exchange->waitUntilFaulting());
    // Raised while the order is held, which fixes the sequence: this alert is up first and the
    // success comes second.
    IssueSale_ProcessErrorTool(profile).processMessage(AlertCause::repeating(QStringLiteral("form check")), t("请先检查"));
    ASSERT_TRUE(waitFor([] { return AlertController::topAlert() != nullptr; }));
    exchange->release();
    // Once the exchange has returned, the success is due. The settle() after it gives a success
    // shown too early the time to appear and fail the checks below.
    ASSERT_TRUE(waitFor([&] { return exchange->returned() >= 1; }));
    settle();
    ASSERT_TRUE(AlertController::topAlert());
    EXPECT_EQ(AlertController::topAlert()->message(), t("请先检查")) << "the standing alert keeps the screen";
    // The waiting success must not be stacked underneath either, so exactly one alert is
    // presented.
    EXPECT_EQ(AlertController::presentedAlerts().size(), 1);
    ASSERT_TRUE(AlertController::topAlert()->pressAction(0));
    // The success appears only after the standing alert's button was pressed, so it was kept and
    // not dropped.
    ASSERT_TRUE(waitFor([] { return AlertController::topAlert() && AlertController::topAlert()->message() == t("orderSuccess"); }));
    ASSERT_TRUE(AlertController::topAlert()->pressAction(t("confirmButtonTitile")));
    settle();
    EXPECT_EQ(form->quantityTF()->text(), QString()) << "the success's button still empties the form";
}

// Typed key by key, the price and the quantity hold what the trader typed or refuse: after
// a refused key nothing joins the digits before it (1e400 never becomes 1400), and the
// keys of full-width digits are the plain digits.
TEST_F(IssueSaleOrderFormTest, TypedKeysNeverMakeAnotherNumber)
{
    IssueSale_OrderFormCell* form = makeForm(IssueSaleSide::Buy);
    // Sends one key press per character and returns what the field has kept. The key code is
    // unknown on purpose, so the character reaches the field only as the event's text. sendEvent()
    // delivers at once, so no waiting is needed.
    const auto type = [](TextField* field, const QString& keys) {
        field->clear();
        for (const QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &press);
        }
        return field->text();
    };
    // Once a key is refused, the keys after it are refused as well. In "12.5" the quantity refuses
    // the point and then also the 5, leaving 12 and not 125. The price takes two decimals, so
    // "10.555" stops at 10.55.
    const struct {
        const char* keys;
        const char* price;
        const char* quantity;
    } rows[] = {
        {"1e400", "1", "1"},
        {"12.5", "12.5", "12"},
        {"１２", "12", "12"},
        {"10.555", "10.55", "10"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.keys);
        EXPECT_EQ(type(form->priceTF(), t(r.keys)), t(r.price));
        EXPECT_EQ(type(form->quantityTF(), t(r.keys)), t(r.quantity));
    }
}
