/*
 * Checks the sale order rules at three depths that build on each other: the order hooks called
 * directly with tables of settings, then the order form driven against scripted server replies,
 * then whole pages over the same setup. In the two screen suites control runs one way: replies are
 * scripted in SetUp, the trader's settings are loaded, a form or page is built, a tap or notice is
 * given, and the test pumps events until the request or view appears. What was sent is then read
 * back from the servlet by element name. Both twins run the same bodies, and where they differ the
 * expected value is a pair from which the twin's kM3 flag picks.
 */
#pragma once
// The sale market's order entry rules as each sale module runs them, read through the
// module's order hooks without a screen: the form's buttons and the quick order's types by
// the trader's sale settings, the confirmation and success texts by order type, and the
// holding and sell-list rules by commodity status; and the order form on a loopback trade
// server: the counterpart listings offered before an order and the PN they make, the
// order-type buttons with their texts, and the listing quotes over the form; and the pages
// over it: the holding buttons, the holdings asked again after a deal or an order, the sell
// chooser and the withdraw page. Each sale module instantiates the suites with its twin:
//   struct Twin {
//       static const IssueSaleProfile& profile();
//       static constexpr bool kM3 = ...;   // picks a case's expected value where the twins differ
//       // for the form screens:
//       using Session = the module's session fixture, with startTrading(settings);
//       using Memory, BuyForm, SellForm, Popup = its classes;
//       static const Listing_BoardProfile& board();
//       static constexpr const char *kOrder, *kBuySell, *kQuantity, *kQuantityPrice;  // wire names
//       static void scriptForm(ProtocolServlet&);   // S1 listed (11.25 to 13.75, tick 0.01,
//                                                   // 12.50), S2 suspended; 40 to trade; orders taken
//       // for the pages:
//       using BuyPage, SellPage, CancelPage = its classes;
//       static void scriptHoldings(ProtocolServlet&);   // 10 of S1 and of S2 held
//       static void scriptOpenOrder(ProtocolServlet&);  // listing 31, a buy of 6 S1 at 12.60
//       static void postTradeNotice();                   // the deal notice the pages follow
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(Module, SaleOrderEntryRules, Twin);
//   INSTANTIATE_TYPED_TEST_SUITE_P(Module, SaleOrderFormScreens, Twin);
//   INSTANTIATE_TYPED_TEST_SUITE_P(Module, SaleOrderPageScreens, Twin);
#include "IssueSaleTemplate/IssueSaleProfile.h"
#include "IssueSaleTemplate/OrderEntry/IssueSaleOrderRules.h"
#include "IssueSaleTemplate/Sale/IssueSale_SaleOrderRules.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderForm.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderPage.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderViews.h"
#include "IssueSaleTemplate/Queries/IssueSaleQueryCells.h"
#include "IssueSaleTemplate/Queries/IssueSale_OrderCancelVC.h"
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"
#include "ListingKit/Board/Listing_CounterpartPopup.h"
#include "ListingKit/Listing_BestPriceView.h"
#include "ListingKit/Listing_BoardProfile.h"
#include "ListingKit/Listing_QuoteTable.h"
#include "ListingKit/Listing_SaleBoardRecords.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "support/ProtocolServlet.h"
#include "support/UiTestSupport.h"

#include <QPointer>
#include <QThread>
#include <atomic>
#include <functional>

#include <gtest/gtest.h>

namespace qorv::test::saleorders {

// Decodes as UTF-8 because many literals here are Chinese; a Latin-1 conversion would turn each of
// their bytes into a character of its own and no comparison would match.
inline QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// A case's expected value where the two generations differ by design.
template <typename T>
struct ByTwin {
    // The order of the two fields matters, since the cases fill them by position:
    // ByTwin<qint64>{1000, 0} means 1000 for M6 and 0 for M3. Swapping the fields would still
    // compile and would exchange the expectations silently.
    T m6;
    T m3;
};

// Twin comes first so that a caller names only it and T follows from the argument:
// forTwin<TypeParam>(ByTwin<qint64>{1000, 0}) yields 0 when kM3 is true and 1000 otherwise.
template <typename Twin, typename T>
T forTwin(const ByTwin<T>& value)
{
    return Twin::kM3 ? value.m3 : value.m6;
}

// Sets only the three settings the order rules are varied by; everything else keeps the default of
// TraderVO. A test that needs another field sets it on the returned copy.
inline TraderVO rights(const char* tradeMarketID, const char* batchGet, bool isHaveBuy)
{
    TraderVO r;
    r.tradeMarketID = t(tradeMarketID);
    r.batchGet = t(batchGet);
    r.isHaveBuy = isHaveBuy;
    return r;
}

// Needs nothing from the twin but its profile and kM3, so this suite can run without a session, a
// window or a server.
template <typename Twin>
class SaleOrderEntryRules : public ::testing::Test {
protected:
    // The hooks belong to the profile and are only borrowed here. A hook may be unset, which is
    // why each test asserts it before the first call.
    static const IssueSaleOrderHooks& hooks() { return IssueSaleOrderHooks::of(Twin::profile()); }
    // What the module's string table shows for a key (a text not in it shows as it is).
    static QString text(const char* key) { return Twin::profile().module.bundle().localizedString(t(key)); }
    // Spares the tests from naming the twin: the fixture already knows it, so only the pair is
    // passed.
    template <typename T>
    static T expected(const ByTwin<T>& value)
    {
        return forTwin<Twin>(value);
    }
};

// Type-parameterised: the bodies below are compiled for a twin only where a module instantiates
// the suite, so a member missing from a Twin shows up as a compile error there and not here.
TYPED_TEST_SUITE_P(SaleOrderEntryRules);

// Two buttons leave the type open until one is tapped, so initialType is empty and the buttons
// carry "1" and "2". A single listing-market button carries no type of its own; the form starts
// with it instead. For example, trade market "0", batch flag "1" and no buy right give a buyer one
// orange button, an empty setsType and an initialType of "2". Outside that market both stay empty.
TYPED_TEST_P(SaleOrderEntryRules, FormButtonsByTheTradersSettings)
{
    using F = TestFixture;
    // Orange goes with picking on either side; listing and plain buttons take the side's own
    // colour, red for buying and blue for selling.
    const QColor orange = IssueSale_SaleOrderRules::kPickOrange;
    const QColor red = IssueSaleColours::kUpRed, blue = IssueSaleColours::kSellBlue;
    const struct {
        const char* name;
        TraderVO trader;
        IssueSaleSide side;
        QStringList titles;
        QStringList types;   // what each button's tap sets
        QList<QColor> colours;
        // The type an order has before any tap. It is filled only where a single listing-market
        // button leaves the trader no choice.
        QString initialType;
    } cases[] = {
        {"listing market with buy right: list or pick", rights("0", "1", true), IssueSaleSide::Buy,
         {t("挂单"), t("摘单")}, {t("1"), t("2")}, {red, orange}, QString()},
        {"the sell side mirrors it", rights("0", "1", true), IssueSaleSide::Sell, {t("挂单"), t("摘单")},
         {t("1"), t("2")}, {blue, orange}, QString()},
        {"no buy right: the buyer only picks", rights("0", "1", false), IssueSaleSide::Buy, {t("摘单")}, {QString()},
         {orange}, t("2")},
        {"no buy right: the seller only lists", rights("0", "1", false), IssueSaleSide::Sell, {t("挂单")}, {QString()},
         {blue}, t("1")},
        {"an empty trade market reads 0", rights("", "1", false), IssueSaleSide::Buy, {t("摘单")}, {QString()}, {orange},
         t("2")},
        // The trade market is read by its integer value; the batch flag is the text "1".
        {"a trade market 00 is the integer 0", rights("00", "1", false), IssueSaleSide::Buy, {t("摘单")}, {QString()},
         {orange}, t("2")},
        {"a trade market +0 is the integer 0", rights(" +0 ", "1", true), IssueSaleSide::Sell, {t("挂单"), t("摘单")},
         {t("1"), t("2")}, {blue, orange}, QString()},
        {"a trade market 0.0 is no integer: one plain button", rights("0.0", "1", false), IssueSaleSide::Buy,
         {F::text("order")}, {QString()}, {red}, QString()},
        {"a trade market 2 is no listing market", rights("2", "1", false), IssueSaleSide::Buy, {F::text("order")},
         {QString()}, {red}, QString()},
        {"a batch flag 01 is not the text 1", rights("0", "01", false), IssueSaleSide::Buy, {F::text("order")},
         {QString()}, {red}, QString()},
        {"a counterpart market: one plain button", rights("1", "1", true), IssueSaleSide::Buy, {F::text("order")},
         {QString()}, {red}, QString()},
        {"no batch picking: one plain button", rights("0", "2", false), IssueSaleSide::Sell, {F::text("order")},
         {QString()}, {blue}, QString()},
    };
    // Stops the test here if the hook is unset, before the loop would call it.
    ASSERT_TRUE(F::hooks().formButtons);
    for (const auto& c : cases) {
        const IssueSaleOrderButtons b = F::hooks().formButtons(c.side, c.trader);
        // The buttons are flattened into parallel lists, so one comparison covers the number of
        // buttons, their order and their values, and a mismatch prints the whole row.
        QStringList titles, types;
        QList<QColor> colours;
        for (const auto& button : b.buttons) {
            titles.append(button.title);
            types.append(button.setsType);
            colours.append(button.colour);
        }
        EXPECT_EQ(titles, c.titles) << c.name;
        EXPECT_EQ(types, c.types) << c.name;
        EXPECT_EQ(colours, c.colours) << c.name;
        EXPECT_EQ(b.initialType, c.initialType) << c.name;
    }
}

// Unlike the form, the quick order leaves no type empty: where the form shows one plain button
// with no type, the quick order sends "1". The titles are compared as string table keys, not as
// the texts they resolve to.
TYPED_TEST_P(SaleOrderEntryRules, QuickOrderTitlesByTheTradersSettingsAndSide)
{
    using F = TestFixture;
    const struct {
        const char* name;
        TraderVO trader;
        // 0 buys and 1 sells here, while the requests checked in the form suite carry 1 for a buy
        // and 2 for a sell.
        quint64 buyOrSell;
        QStringList titleKeys;   // the order button, then the pick button in place of close
        QStringList types;
    } cases[] = {
        {"buy right: list, and pick in place of close", rights("0", "1", true), 0, {t("挂单"), t("摘单")},
         {t("1"), t("2")}},
        {"buy right, selling", rights("0", "1", true), 1, {t("挂单"), t("摘单")}, {t("1"), t("2")}},
        {"no buy right, buying: pick", rights("0", "1", false), 0, {t("摘单")}, {t("2")}},
        {"no buy right, selling: list", rights("0", "1", false), 1, {t("挂单")}, {t("1")}},
        {"elsewhere a buy goes out as a listing", rights("1", "1", true), 0, {t("buy")}, {t("1")}},
        {"elsewhere a sell too", rights("0", "2", true), 1, {t("sell")}, {t("1")}},
    };
    ASSERT_TRUE(F::hooks().quickOrderTypes);
    for (const auto& c : cases) {
        OneOrderVO order;
        // Assigns only the TraderVO part of the order, so the settings of the case arrive through
        // the same base fields the hook reads. The side is set after it, so the copy cannot
        // overwrite it.
        static_cast<TraderVO&>(order) = c.trader;
        order.buyOrSell = c.buyOrSell;
        QStringList keys, types;
        for (const auto& type : F::hooks().quickOrderTypes(order)) {
            keys.append(type.titleKey);
            types.append(type.type);
            // Everything titled as a pick is orange while it may be pressed.
            EXPECT_EQ(type.colour, type.type == QLatin1String("2") ? IssueSale_SaleOrderRules::kPickOrange : QColor())
                << c.name;
        }
        EXPECT_EQ(keys, c.titleKeys) << c.name;
        EXPECT_EQ(types, c.types) << c.name;
    }
}

// The type outranks the side only for a pick: "2" gives the same title, button, colour and success
// text to a buyer and a seller. For "1" just the title differs from the untyped order; the button
// text, the colour and the success text stay those of the side.
TYPED_TEST_P(SaleOrderEntryRules, ConfirmationAndSuccessTextsByOrderType)
{
    using F = TestFixture;
    const struct {
        IssueSaleSide side;
        const char* type;
        const char *title, *confirm, *success;
        QColor colour;
    } cases[] = {
        {IssueSaleSide::Buy, "", "tradeBuyTrue", "tradeBuy", "orderSuccess", IssueSaleColours::kUpRed},
        {IssueSaleSide::Sell, "", "tradeSellTrue", "tradeSell", "orderSuccess", IssueSaleColours::kSellBlue},
        {IssueSaleSide::Buy, "1", "挂单买入确认", "tradeBuy", "orderSuccess", IssueSaleColours::kUpRed},
        {IssueSaleSide::Sell, "1", "挂单卖出确认", "tradeSell", "orderSuccess", IssueSaleColours::kSellBlue},
        {IssueSaleSide::Buy, "2", "摘单确认", "确定", "摘单成功", IssueSale_SaleOrderRules::kPickOrange},
        {IssueSaleSide::Sell, "2", "摘单确认", "确定", "摘单成功", IssueSale_SaleOrderRules::kPickOrange},
    };
    ASSERT_TRUE(F::hooks().confirmLook);
    ASSERT_TRUE(F::hooks().successText);
    for (const auto& c : cases) {
        const IssueSaleConfirmLook look = F::hooks().confirmLook(c.side, t(c.type));
        // Both sides of the comparison pass through the module's string table, so keys such as
        // tradeBuyTrue and literal Chinese texts can stand in the same column.
        EXPECT_EQ(look.title, F::text(c.title)) << c.title;
        EXPECT_EQ(look.confirmTitle, F::text(c.confirm)) << c.title;
        EXPECT_EQ(look.colour, c.colour) << c.title;
        // The success text is asked for by type alone; the side has no say in it, which is why the
        // buy and sell rows of one type share it.
        EXPECT_EQ(F::hooks().successText(t(c.type)), F::text(c.success)) << c.title;
    }
}

// The two hooks are asked separately but have to agree: in every row and for both twins the
// buttons are hidden exactly when the commodity is not sellable. If one changed alone, a holding
// could show buttons for something the sell list leaves out, or the reverse.
TYPED_TEST_P(SaleOrderEntryRules, HoldingButtonsAndSellListByCommodityStatus)
{
    using F = TestFixture;
    const struct {
        const char* status;
        ByTwin<bool> hidesButtons;
        ByTwin<bool> sellable;
    } cases[] = {
        {"0", {false, false}, {true, true}},   // listed
        {"1", {true, true}, {false, false}},   // suspended
        // Delisted: the M6 market trades only listed commodities; the M3 market still shows
        // the holding's buttons and sells it.
        {"2", {true, false}, {false, true}},
    };
    ASSERT_TRUE(F::hooks().hidesHoldingButtons);
    ASSERT_TRUE(F::hooks().sellListKeeps);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(F::hooks().hidesHoldingButtons(t(c.status)), F::expected(c.hidesButtons));
        // The buttons hook takes the bare status, the sell-list hook a whole commodity record, so
        // a record with nothing but the status filled is enough to show that the status decides.
        IssueSale_CommodityQueryInfo commodity;
        commodity.status = t(c.status);
        EXPECT_EQ(F::hooks().sellListKeeps(commodity), F::expected(c.sellable));
    }
}

// Pins the plain values of the hooks. The holding delay is also exercised by the page suite on the
// injected clock, so a change to it has to be made in both places.
TYPED_TEST_P(SaleOrderEntryRules, TheTwinsTimingsAndRefusals)
{
    using F = TestFixture;
    const IssueSaleOrderHooks& hooks = F::hooks();
    // M6 waits a second before asking the holdings again; M3 asks at once.
    EXPECT_EQ(hooks.holdingRequeryDelayMs, F::expected(ByTwin<qint64>{1000, 0}));
    // The inner braces are one list per twin: M6 expects an empty list, M3 a list with the single
    // code -1681.
    EXPECT_EQ(hooks.choiceDroppingCodes, F::expected(ByTwin<QList<qint64>>{{}, {-1681}}));
    EXPECT_EQ(hooks.deleteRepeatMs, F::expected(ByTwin<qint64>{100, 50}));
    // The same for both twins; the form suite counts on it when it expects the order notice off
    // the GUI thread.
    EXPECT_TRUE(hooks.postsOrderStatusFromWorker);
}

// gtest compares this list with the TYPED_TEST_P bodies above and aborts the run if one is not
// named, so a new test must be added here as well.
REGISTER_TYPED_TEST_SUITE_P(SaleOrderEntryRules, FormButtonsByTheTradersSettings, QuickOrderTitlesByTheTradersSettingsAndSide,
                            ConfirmationAndSuccessTextsByOrderType, HoldingButtonsAndSellListByCommodityStatus,
                            TheTwinsTimingsAndRefusals);


// ---------------------------------------------------------------- the order form

// Three other members' listings, in the server's order.
inline const char* const kBookRows = "<REC><CI>m2</CI><CN>云岭茶庄</CN><NO>10</NO><P>12.60</P><C>5</C></REC>"
                                     "<REC><CI>m1</CI><CN>华茗茶业</CN><NO>9</NO><P>12.60</P><C>3</C></REC>"
                                     "<REC><CI>m3</CI><CN>闽北岩茶</CN><NO>4</NO><P>12.55</P><C>8</C></REC>";

// Builds a successful lookup for S1. The return code is 0 whatever the rows, so bookReply("")
// stands for a lookup that worked and found nothing, as opposed to one that failed.
inline QByteArray bookReply(const char* rows)
{
    return protocolReply(QStringLiteral("order_list_query"),
                         t("<RESULT><RETCODE>0</RETCODE><CO_I>S1</CO_I></RESULT><RESULTLIST>") + t(rows)
                             + t("</RESULTLIST>"));
}

// Keeps the order of the rows, so comparing the result checks the sorting as well as the content.
inline QStringList numbers(const Listing_CounterpartChoice::Listings& rows)
{
    QStringList out;
    for (const auto& r : rows) out.append(r->orderID);
    return out;
}

template <typename Twin>
class SaleOrderFormScreens : public Twin::Session {
protected:
    // The base comes first because it provides the servlet. The replies are set before any test
    // loads its settings; a test that needs another reply scripts the same message again
    // afterwards, and that later script is the one it relies on.
    void SetUp() override
    {
        Twin::Session::SetUp();
        Twin::scriptForm(this->servlet);
        this->servlet.script(QStringLiteral("order_list_query"), {bookReply(kBookRows)});
        // The forms' quotation poller finds an empty board.
        this->servlet.script(QStringLiteral("sell_commodity_query"),
                             {protocolResult(QStringLiteral("sell_commodity_query"), 0, QString(), t("<C>1</C>"))});
    }
    // The forms go while the session still stands, because a living form holds the quotation
    // poller; ending the session first would leave them to be destroyed after what they depend on.
    // Alerts are dismissed before that, so none stays presented into the next test.
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        for (auto* f : forms) delete f;
        forms.clear();
        Twin::Session::TearDown();
    }

    // Comes before makeForm in every test: the form takes S1 from the module's memory.
    void load(const TraderVO& settings) { this->startTrading(settings); }
    // Returns a form ready to submit: S1, price 12.6, quantity 6, with 50 shown as the available
    // quantity. The fixture owns the form and deletes it in TearDown. The cast on one branch gives
    // the conditional a common type, as the buy and sell forms are different classes.
    IssueSale_OrderFormCell* makeForm(IssueSaleSide side)
    {
        IssueSale_OrderFormCell* form = side == IssueSaleSide::Buy
                                            ? static_cast<IssueSale_OrderFormCell*>(new typename Twin::BuyForm)
                                            : new typename Twin::SellForm;
        form->resize(390, 218);
        form->setInfo(Twin::Memory::GetInstance()->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->value(t("S1")));
        // Runs before the three fields are filled, so whatever the change of commodity writes into
        // them is replaced by the test's own values.
        form->changeCommodituTD();
        form->bsQuantityLabel()->setText(t("50"));
        form->priceTF()->setText(t("12.6"));
        form->quantityTF()->setText(t("6"));
        forms.append(form);
        return form;
    }
    // Looks only at the topmost presented controller, so the result is null both when nothing is
    // presented and when something else, such as an alert, lies on top. It is looked up afresh at
    // each call; the pointer should not be kept across a confirm or cancel.
    UtilTradeOrderAlertViewController* confirmation() const
    {
        return qobject_cast<UtilTradeOrderAlertViewController*>(
            this->window->rootViewController()->topPresentedViewController());
    }
    // The counterpart pop-up laid over the window, or null.
    typename Twin::Popup* popup() const
    {
        // A pop-up can still exist as a child of the window after it has been taken down, so being
        // found is not enough and isLaid decides. The template keyword is needed because window is
        // reached through a dependent base.
        for (auto* p : this->window->template findChildren<typename Twin::Popup*>())
            if (p->isLaid()) return p;
        return nullptr;
    }
    // Reports false when the limit runs out instead of failing by itself, so callers wrap it in
    // ASSERT_TRUE.
    static bool waitFor(const std::function<bool()>& condition) { return pumpUntil(condition, 30000); }
    // Confirms the shown confirmation and waits for the order to go out.
    void confirmOrder()
    {
        // An ASSERT in a helper leaves the helper only. The calling test goes on after a failure
        // here, and its later checks on the sent order may then fail too.
        ASSERT_TRUE(confirmation());
        // Counted before the click and compared with one more, so the wait also works for the
        // second order of a test; a fixed count of 1 would be satisfied by the first one.
        const int orders = this->servlet.count(QLatin1String(Twin::kOrder));
        confirmation()->okbuttonCilck();
        ASSERT_TRUE(waitFor([&] { return this->servlet.count(QLatin1String(Twin::kOrder)) == orders + 1; }));
    }
    // Reads from the latest order sent: a test that sends a pick and then a listing expects "2"
    // after the first and "1" after the second.
    QString sentOrder(const char* element) const { return this->servlet.element(QLatin1String(Twin::kOrder), t(element)); }
    static QString text(const char* key) { return Twin::profile().module.bundle().localizedString(t(key)); }

    // Owns the forms. A test that deletes one itself must take it out of this list first, or
    // TearDown deletes it a second time.
    QList<IssueSale_OrderFormCell*> forms;
};

TYPED_TEST_SUITE_P(SaleOrderFormScreens);

// A trade market of "1" puts a lookup between the submit and the confirmation. The path checked is
// submit, lookup, pop-up, choice, confirmation, order, success alert, and it is walked once per
// side in the same session, so each pass has to clear up after itself.
TYPED_TEST_P(SaleOrderFormScreens, CounterpartListingsOfferedSortedAndPickedFromTheLastToTheFirst)
{
    this->load(rights("1", "1", true));
    for (const IssueSaleSide side : {IssueSaleSide::Buy, IssueSaleSide::Sell}) {
        const bool sell = side == IssueSaleSide::Sell;
        SCOPED_TRACE(sell ? "sell" : "buy");
        IssueSale_OrderFormCell* form = this->makeForm(side);
        // Taken anew in each pass, since the buy pass has already made a lookup when the sell pass
        // begins.
        const int lookups = this->servlet.count(QStringLiteral("order_list_query"));
        form->orderSubmitClicked();
        ASSERT_TRUE(this->waitFor([&] { return this->popup() != nullptr; }));
        EXPECT_EQ(this->servlet.count(QStringLiteral("order_list_query")), lookups + 1);
        const auto lookup = [&](const char* e) { return this->servlet.element(QStringLiteral("order_list_query"), t(e)); };
        EXPECT_EQ(lookup("USER_ID"), t("demo001"));
        EXPECT_EQ(lookup("MARKET_ID"), this->trader().marketID);
        EXPECT_EQ(lookup("CI"), t("S1"));
        EXPECT_EQ(lookup("P"), t("12.6"));
        EXPECT_EQ(lookup("C"), t("6"));
        EXPECT_EQ(lookup("BS"), sell ? t("2") : t("1"));
        EXPECT_EQ(lookup("SESSION_ID"), t("5001"));
        EXPECT_FALSE(this->confirmation()) << "the choice comes first";

        // Guarded because an accepted order may delete the pop-up; the pointer then turns null
        // instead of dangling, and the later check accepts either a deleted pop-up or one no
        // longer laid.
        const QPointer<typename TypeParam::Popup> page = this->popup();
        // The server sends 10, 9, 4. A seller sees the highest price first and a buyer the lowest,
        // and equal prices go by ascending number: 9 and 10 both cost 12.60, so 9 precedes 10 on
        // both sides. That is a numeric comparison; as text "10" would come before "9".
        EXPECT_EQ(numbers(page->dataArray()), sell ? (QStringList{t("9"), t("10"), t("4")})
                                                   : (QStringList{t("4"), t("9"), t("10")}));
        // The argument is the index of the last row taken, not a count: 1 takes rows 0 and 1, and
        // 0 takes the first row alone.
        page->addOrderID(1);   // the first two rows
        page->quityButtonClick();
        EXPECT_TRUE(page->isLaid()) << "the pop-up stays behind the confirmation";
        this->confirmOrder();
        // PN names the chosen rows from the last up to the first, with a comma after each, the
        // final one included. A seller's rows 9 and 10 become "10,9,"; a buyer's rows 4 and 9
        // become "9,4,".
        EXPECT_EQ(this->sentOrder("PN"), sell ? t("10,9,") : t("9,4,"));
        EXPECT_EQ(this->sentOrder("OPT"), t("1")) << "no type chosen: a listing";

        ASSERT_TRUE(this->waitFor([] { return AlertController::topAlert() != nullptr; }));
        EXPECT_EQ(AlertController::topAlert()->message(), this->text("orderSuccess"));
        EXPECT_TRUE(!page || !page->isLaid()) << "an accepted order removes the pop-up";
        EXPECT_EQ(form->pickNumbers(), QString()) << "and drops the choice";
        // The alert must be gone before the sell pass, which would otherwise take this one for its
        // own success message and find it on top instead of a confirmation.
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// Two submits of one form: the first makes a choice and is cancelled, the second finds no
// listings. A choice that outlived the cancelled order would name listings nobody chose for the
// new one.
TYPED_TEST_P(SaleOrderFormScreens, ALookupWithoutRowsConfirmsAtOnceAndSendsNoEarlierChoice)
{
    this->load(rights("1", "1", true));
    IssueSale_OrderFormCell* form = this->makeForm(IssueSaleSide::Buy);
    form->orderSubmitClicked();
    ASSERT_TRUE(this->waitFor([&] { return this->popup() != nullptr; }));
    this->popup()->addOrderID(0);
    this->popup()->quityButtonClick();
    ASSERT_TRUE(this->confirmation());
    // One row taken from the buyer's order 4, 9, 10, so the choice is the first number with its
    // comma.
    EXPECT_EQ(form->pickNumbers(), t("4,"));
    this->confirmation()->cancelbuttonCilck();
    settle();
    EXPECT_EQ(this->servlet.count(QLatin1String(TypeParam::kOrder)), 0) << "a cancelled confirmation sends nothing";

    // From here on the lookup succeeds with no rows, so the same form goes straight from the
    // submit to the confirmation.
    this->servlet.script(QStringLiteral("order_list_query"), {bookReply("")});
    form->orderSubmitClicked();
    ASSERT_TRUE(this->waitFor([&] { return this->confirmation() != nullptr; }));
    EXPECT_FALSE(this->popup()) << "the earlier pop-up went with its choice";
    this->confirmOrder();
    // A choice kept from the first submit would show up here as "4,".
    EXPECT_EQ(this->sentOrder("PN"), QString("")) << "only listings chosen for this order are named";
}

TYPED_TEST_P(SaleOrderFormScreens, AFailedLookupConfirmsNothing)
{
    this->load(rights("1", "1", true));
    // Replaces the book scripted in SetUp with a refusal, code -7 and a message, which the form
    // has to show as it came.
    this->servlet.script(QStringLiteral("order_list_query"),
                         {protocolResult(QStringLiteral("order_list_query"), -7, t("挂单查询失败"))});
    IssueSale_OrderFormCell* form = this->makeForm(IssueSaleSide::Buy);
    form->orderSubmitClicked();
    ASSERT_TRUE(this->waitFor([&] { return this->alertMessages().contains(t("挂单查询失败")); }));
    // The checks that follow are for things that must not happen, so pending events are run first;
    // a confirmation opened late would otherwise be missed.
    settle();
    EXPECT_FALSE(this->confirmation());
    EXPECT_FALSE(this->popup());
    EXPECT_EQ(this->servlet.count(QLatin1String(TypeParam::kOrder)), 0);
}

TYPED_TEST_P(SaleOrderFormScreens, APickButtonSetsTheOrderTypeAndItsTexts)
{
    // Trade market "0" with the buy right gives two buttons, index 0 for listing and index 1 for
    // picking, and the confirmation comes without a lookup.
    this->load(rights("0", "1", true));
    IssueSale_OrderFormCell* form = this->makeForm(IssueSaleSide::Buy);
    ASSERT_EQ(form->orderButtons().size(), 2);
    EXPECT_EQ(form->orderButtons().at(1)->title(), t("摘单"));
    form->orderButtonTapped(1);
    ASSERT_TRUE(this->confirmation()) << "no lookup outside a counterpart market";
    EXPECT_EQ(this->servlet.count(QStringLiteral("order_list_query")), 0);
    EXPECT_EQ(this->confirmation()->headingLabel()->text(), t("摘单确认"));
    EXPECT_EQ(this->confirmation()->confirmButton()->title(), t("确定"));
    this->confirmOrder();
    EXPECT_EQ(this->sentOrder("OPT"), t("2"));
    EXPECT_EQ(this->sentOrder("PN"), QString(""));
    ASSERT_TRUE(this->waitFor([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), t("摘单成功"));
    AlertController::dismissPresentedAlerts();
    settle();

    // The type stays for the next order of the plain button.
    form->priceTF()->setText(t("12.6"));
    form->quantityTF()->setText(t("6"));
    // Price and quantity are entered again so this order does not depend on what the first one
    // left in the fields. Tapping button 0 sets the type to "1", so neither the heading nor OPT
    // may still show the pick's "2".
    form->orderButtonTapped(0);
    ASSERT_TRUE(this->confirmation());
    EXPECT_EQ(this->confirmation()->headingLabel()->text(), t("挂单买入确认"));
    this->confirmOrder();
    EXPECT_EQ(this->sentOrder("OPT"), t("1"));
}

// With a single button there is no tap that sets a type, so the "1" in the order has to come from
// the form's initial type. The test also follows the notice that an accepted order posts.
TYPED_TEST_P(SaleOrderFormScreens, ASellerWithoutBuyRightListsOnly)
{
    this->load(rights("0", "1", false));
    IssueSale_OrderFormCell* form = this->makeForm(IssueSaleSide::Sell);
    ASSERT_EQ(form->orderButtons().size(), 1);
    EXPECT_EQ(form->orderButton()->title(), t("挂单"));
    const IssueSaleProfile& profile = TypeParam::profile();
    // Atomic because the observer runs on the posting thread, which may be a worker. They are
    // declared before the observers object and so destroyed after it: the registration ends before
    // the counters it writes to are gone.
    std::atomic<int> fromWorker{0}, fromGui{0};
    QObject observers;   // removes the observers however the test ends
    NotificationCenter::defaultCenter().addObserver(
        profile.notificationName("broadcast_order_status"), &observers, [&](const Notification& n) {
            // Counts this module's own notices only; another module posting under the same name
            // would spoil the exact counts below.
            if (ModuleNotifications::poster(n) != profile.module.moduleKey()) return;
            (QThread::currentThread() == qApp->thread() ? fromGui : fromWorker)++;
        });
    form->orderSubmitClicked();
    ASSERT_TRUE(this->confirmation());
    EXPECT_EQ(this->confirmation()->headingLabel()->text(), t("挂单卖出确认"));
    this->confirmOrder();
    EXPECT_EQ(this->sentOrder("OPT"), t("1"));
    EXPECT_EQ(this->sentOrder(TypeParam::kBuySell), t("2"));
    // The accepted order is announced from a worker, once.
    ASSERT_TRUE(this->waitFor([&] { return fromWorker.load() == 1; }));
    // Gives a second notice time to arrive after the first, so that "once" is really tested and
    // not just "at least once".
    settle();
    EXPECT_EQ(fromWorker.load(), 1);
    EXPECT_EQ(fromGui.load(), 0);
}

TYPED_TEST_P(SaleOrderFormScreens, TheListingQuotesOfTheFormsCommodity)
{
    this->load(rights("0", "1", true));
    IssueSale_OrderFormCell* form = this->makeForm(IssueSaleSide::Buy);
    // The cast is itself a check: a form that put another view in the quote area yields null and
    // the test stops.
    auto* quotes = qobject_cast<Listing_BestPriceView*>(form->quoteAreaView());
    ASSERT_TRUE(quotes);
    EXPECT_FALSE(form->buyOrSellPriceTableView()->isVisibleTo(form)) << "no depth in a listing market";
    EXPECT_TRUE(quotes->isAreaShown(Listing_BestPriceView::Area::Bid));

    // A quote with a zero, an empty and a missing value; another commodity's changes nothing.
    auto row = std::make_shared<Listing_SellCommodityQueryInfo>();
    // Only some fields are filled, one for each way a value can be unusable. The sell side has a
    // real lowest price, a highest price of "0" and an empty quantity; the buy side has only its
    // highest price.
    row->commodityID = t("S1");
    row->sellLowestPrice = t("12.55");
    row->sellHighestPrice = t("0");
    row->sellQuantity = t("");
    row->buyHighestPrice = t("12.40");
    auto other = std::make_shared<Listing_SellCommodityQueryInfo>();
    other->commodityID = t("S3");
    other->buyHighestPrice = t("30.00");
    const auto memory = TypeParam::Memory::GetInstance();
    // Uses the memory's current epoch and insists that the merge succeeded, since a refused merge
    // would leave the notice below with nothing new to show.
    ASSERT_TRUE(Listing_QuoteTable::merge(*memory, memory->epoch(), true, {row, other}));
    // The merge only changes the stored quotes; the view is told through this notice and so is
    // waited for afterwards.
    ModuleNotifications::post(TypeParam::profile().module, TypeParam::board().quoteNotification);
    ASSERT_TRUE(this->waitFor([&] { return quotes->shownLine(Listing_BestPriceView::Area::Ask, 0).value == t("12.55"); }));
    EXPECT_EQ(quotes->shownLine(Listing_BestPriceView::Area::Ask, 1).value, t("--")) << "zero";
    EXPECT_EQ(quotes->shownLine(Listing_BestPriceView::Area::Ask, 3).value, t("--")) << "empty";
    EXPECT_EQ(quotes->shownLine(Listing_BestPriceView::Area::Ask, 2).value, t("--")) << "missing";
    EXPECT_EQ(quotes->shownLine(Listing_BestPriceView::Area::Bid, 0).value, t("12.40"));

    // A tapped price fills the form and asks the quantity at it; a "--" row does nothing.
    const QString quantity = QLatin1String(TypeParam::kQuantity);
    // Counted after the form is built and the quotes are shown, so earlier quantity requests do
    // not count as an answer to the tap.
    const int asked = this->servlet.count(quantity);
    quotes->rowTapped(Listing_BestPriceView::Area::Ask, 1);
    EXPECT_EQ(form->priceTF()->text(), t("12.6"));
    quotes->rowTapped(Listing_BestPriceView::Area::Bid, 0);
    EXPECT_EQ(form->priceTF()->text(), t("12.40"));
    ASSERT_TRUE(this->waitFor([&] { return this->servlet.count(quantity) == asked + 1; }));
    EXPECT_EQ(this->servlet.element(quantity, QLatin1String(TypeParam::kQuantityPrice)), t("12.40"));
}

// The same settings under which a seller can only list. The Bid area is left out of the view
// entirely, not shown with empty lines.
TYPED_TEST_P(SaleOrderFormScreens, WithoutBuyRightOnlyTheSellListingsShow)
{
    this->load(rights("0", "1", false));
    IssueSale_OrderFormCell* form = this->makeForm(IssueSaleSide::Sell);
    auto* quotes = qobject_cast<Listing_BestPriceView*>(form->quoteAreaView());
    ASSERT_TRUE(quotes);
    EXPECT_TRUE(quotes->isAreaShown(Listing_BestPriceView::Area::Ask));
    EXPECT_FALSE(quotes->isAreaShown(Listing_BestPriceView::Area::Bid));
}

// The poller is shared by the forms: it appears with the first one and goes with the last. Two
// forms are needed, because with one alone a version that stops at the first deletion would pass
// as well.
TYPED_TEST_P(SaleOrderFormScreens, TheFormHoldsTheQuotationPollerWhileItLives)
{
    using Memory = typename TypeParam::Memory;
    this->load(rights("0", "1", true));
    EXPECT_FALSE(Memory::issueTrade());
    IssueSale_OrderFormCell* first = this->makeForm(IssueSaleSide::Buy);
    IssueSale_OrderFormCell* second = this->makeForm(IssueSaleSide::Sell);
    ASSERT_TRUE(Memory::issueTrade());
    // Taken off the owning list before the delete, so that TearDown does not delete it again.
    this->forms.removeAll(first);
    delete first;
    EXPECT_TRUE(Memory::issueTrade()) << "the other form still holds it";
    this->forms.removeAll(second);
    delete second;
    EXPECT_FALSE(Memory::issueTrade()) << "the last holder stops it";
}

REGISTER_TYPED_TEST_SUITE_P(SaleOrderFormScreens, CounterpartListingsOfferedSortedAndPickedFromTheLastToTheFirst,
                            ALookupWithoutRowsConfirmsAtOnceAndSendsNoEarlierChoice, AFailedLookupConfirmsNothing,
                            APickButtonSetsTheOrderTypeAndItsTexts, ASellerWithoutBuyRightListsOnly,
                            TheListingQuotesOfTheFormsCommodity, WithoutBuyRightOnlyTheSellListingsShow,
                            TheFormHoldsTheQuotationPollerWhileItLives);


// ---------------------------------------------------------------- the pages over the form

// S1 listed and S2 suspended, both held.
template <typename Twin>
class SaleOrderPageScreens : public SaleOrderFormScreens<Twin> {
protected:
    // The holdings are scripted on top of the form's replies, because a page contains a form and
    // both make requests.
    void SetUp() override
    {
        SaleOrderFormScreens<Twin>::SetUp();
        Twin::scriptHoldings(this->servlet);
    }
    // Hands the page to the window through a navigation controller, so a test does not delete it.
    // The wait uses EXPECT since ASSERT cannot be used in a function that returns a value; after a
    // timeout the page is still returned, with the failure recorded.
    IssueSale_OrderPage* showPage()
    {
        auto* page = new typename Twin::BuyPage;
        this->window->setRootViewController(new NavigationController(page));
        EXPECT_TRUE(pumpUntil([&] { return page->holdingArray().size() == 2; }, 30000));
        settle();
        return page;
    }
    // Trade market "0" with the buy right and a chosen quotation flag: "1" lets the quotation
    // buttons show and "2" hides them.
    TraderVO withQuotationFlag(const char* quotation) const
    {
        TraderVO settings = rights("0", "1", true);
        settings.quotation = t(quotation);
        return settings;
    }
};

// Deriving the fixture reuses its helpers and setup only; the tests of the form suite are not run
// again for this one.
TYPED_TEST_SUITE_P(SaleOrderPageScreens);

// Two conditions meet here. The status decides over the whole group of buttons, while the
// quotation button needs both a listed commodity and the flag: with "2", S1 keeps its group but
// loses that one button, and S2 shows neither under either flag.
TYPED_TEST_P(SaleOrderPageScreens, HoldingButtonsByStatusAndTheQuotationFlag)
{
    const struct {
        const char* quotation;
        bool listedQuotationShown;
    } cases[] = {{"1", true}, {"2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quotation);
        this->load(this->withQuotationFlag(c.quotation));
        IssueSale_OrderPage* page = this->showPage();
        for (int row = 0; row < 2; ++row) {
            // Holdings are section 2 of the table. The cell returned belongs to the caller, hence
            // the delete at the end of the pass.
            auto* cell = qobject_cast<IssueSale_BuyMainHoldenCell*>(page->cellForRowAtIndexPath(page->tableView(), {2, row}));
            ASSERT_TRUE(cell);
            // Read from the holding itself, so the test does not depend on the order in which the
            // two holdings arrive.
            const bool listed = page->holdingArray().at(row)->commodityID == t("S1");
            EXPECT_EQ(cell->holerButtonCommodity->isVisibleTo(cell), listed) << "a suspended commodity shows no buttons";
            EXPECT_EQ(cell->btnGoQuotation->isVisibleTo(cell), listed && c.listedQuotationShown);
            delete cell;
        }
        // Replaces the page before the next settings are loaded, so that the old one does not
        // react to them.
        this->window->setRootViewController(new ViewController);
        settle();
    }
}

// The quotation asked for from a holding row names the sale market's trade mode, not the
// issue market's: the host opens its quotation screen by that mode.
TYPED_TEST_P(SaleOrderPageScreens, AHoldingsQuotationButtonAsksForTheSaleQuotation)
{
    this->load(rights("0", "1", true));
    IssueSale_OrderPage* page = this->showPage();
    // Finds S1 wherever it stands among the two holdings; the assertion after it stops the test if
    // neither row turns out to be S1.
    const int row = page->holdingArray().at(0)->commodityID == t("S1") ? 0 : 1;
    ASSERT_EQ(page->holdingArray().at(row)->commodityID, t("S1"));
    page->goQuotation(row);
    const QList<TradeVO> asked = this->host.quotations();
    // Exactly one request, and asserted before the element is read, because at(0) on an empty list
    // would end the run.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0).tradeModeID, t("10"));
    EXPECT_EQ(asked.at(0).commodityID, t("S1"));
    EXPECT_FALSE(asked.at(0).marketID.isEmpty());
}

// Both kinds of notice must lead to one more query each. For M6 the boundary is tested from both
// sides: after 999 ms on the clock nothing has been asked, and the one millisecond more brings the
// query. For M3 the clock is not moved at all, so a delay there would leave the wait unsatisfied.
TYPED_TEST_P(SaleOrderPageScreens, HoldingsAskedAgainAfterEachNoticeOnTheInjectedClock)
{
    this->load(rights("0", "1", true));
    IssueSale_OrderPage* page = this->showPage();
    // M6 waits a second on the page's clock; M3 asks at once.
    const qint64 delay = forTwin<TypeParam>(ByTwin<qint64>{1000, 0});
    const IssueSaleProfile& profile = TypeParam::profile();
    const struct {
        const char* name;
        std::function<void()> post;
    } notices[] = {{"a deal", [] { TypeParam::postTradeNotice(); }},
                   {"an order of the module",
                    [&] { ModuleNotifications::post(profile.module, profile.notificationName("broadcast_order_status")); }}};
    for (const auto& n : notices) {
        SCOPED_TRACE(n.name);
        // Taken per notice, since the queries of the first pass stay in the counter.
        const int before = page->holdingQueries();
        n.post();
        if (delay > 0) {
            // The notice reaches the page through the main queue, which schedules the query
            // on the clock: all of it has run before the clock moves, however slow the machine.
            drainMainQueue();
            // Stops one step short of the delay; the pumping after it lets a query that was due
            // too early come out and be counted.
            this->clock->advance(delay - 1);
            pumpFor(60);
            EXPECT_EQ(page->holdingQueries(), before) << "still waiting";
            this->clock->advance(1);
        }
        ASSERT_TRUE(pumpUntil([&] { return page->holdingQueries() == before + 1; }));
    }
}

TYPED_TEST_P(SaleOrderPageScreens, TheSellChooserOffersListedHoldingsOnly)
{
    this->load(rights("0", "1", true));
    auto* page = new typename TypeParam::SellPage;
    this->window->setRootViewController(new NavigationController(page));
    // Waits for both holdings, not only for the chooser. If S2 had not arrived yet, its absence
    // from the list would prove nothing.
    ASSERT_TRUE(pumpUntil([&] { return page->commodityInputView() && page->holdingArray().size() == 2; }, 30000));
    settle();
    QStringList offered;
    for (const auto& c : page->commodityInputView()->commodityInfoArray()) offered.append(c->commodityID);
    // S2 is held too but suspended, status "1", which the sell-list rule refuses for both twins,
    // so one kind of commodity is expected from either.
    EXPECT_EQ(offered, QStringList{t("S1")});
}

TYPED_TEST_P(SaleOrderPageScreens, TheWithdrawPageHidesTheQuotationButtonForAMarketWithoutQuotations)
{
    // Scripted once, before the loop, as both passes load the same open order and differ only in
    // the quotation flag.
    TypeParam::scriptOpenOrder(this->servlet);
    for (const char* quotation : {"1", "2"}) {
        SCOPED_TRACE(quotation);
        this->load(this->withQuotationFlag(quotation));
        auto* page = new typename TypeParam::CancelPage;
        this->window->setRootViewController(new NavigationController(page));
        ASSERT_TRUE(pumpUntil([&] { return page->dataArray().size() == 1; }, 30000));
        settle();
        auto* cell = qobject_cast<IssueSale_QueryCell*>(page->cellForRowAtIndexPath(page->tableView(), {0, 0}));
        ASSERT_TRUE(cell);
        // Only the quotation button follows the flag; the withdraw button has to stay in both
        // passes, or an order could not be cancelled in a market without quotations.
        EXPECT_EQ(cell->button(t("quotationButton"))->isVisibleTo(cell), t(quotation) != t("2"));
        EXPECT_TRUE(cell->button(t("cancelButton"))->isVisibleTo(cell));
        delete cell;
        // A deal refreshes the page.
        const int asked = this->servlet.count(QStringLiteral("my_order_query"));
        TypeParam::postTradeNotice();
        // Any further query is enough here, because the page may ask more than once; only the fact
        // of a refresh is checked, not its count.
        ASSERT_TRUE(pumpUntil([&] { return this->servlet.count(QStringLiteral("my_order_query")) > asked; }));
        this->window->setRootViewController(new ViewController);
        settle();
    }
}

REGISTER_TYPED_TEST_SUITE_P(SaleOrderPageScreens, HoldingButtonsByStatusAndTheQuotationFlag,
                            AHoldingsQuotationButtonAsksForTheSaleQuotation,
                            HoldingsAskedAgainAfterEachNoticeOnTheInjectedClock, TheSellChooserOffersListedHoldingsOnly,
                            TheWithdrawPageHidesTheQuotationButtonForAMarketWithoutQuotations);

} // namespace qorv::test::saleorders
