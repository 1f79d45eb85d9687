// The M3 query screens on the invented module's session (fake servlet, literal replies,
// step clock): the refresh rule through a screen, the menu, funds, commodity parameters,
// the order, trade and condition-order queries, and the holding summary and detail.
#include "M3SessionFixture.h"
#include "M3TradeTemplate/Conditions/M3Trade_ConditionOrderVC.h"
#include "M3TradeTemplate/Delivery/M3Trade_DelayListVC.h"
#include "M3TradeTemplate/M3Trade_NSUserDefaultsTools.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderCancelVC.h"
#include "M3TradeTemplate/Queries/M3Trade_CardQueryVC.h"
#include "M3TradeTemplate/Queries/M3Trade_HoldingQueryVCs.h"
#include "M3TradeTemplate/Queries/M3Trade_InfoQueryVCs.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "FrameworkInterface/HandOffTypes.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/NoDataView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "support/FigureSweep.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace qorv;
using namespace qorv::test;

namespace {

// Decodes as UTF-8 because the texts compared below include Chinese; a null pointer gives an empty
// QString.
QString u(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

// Builds a successful reply: RETCODE is fixed at 0, so a test that needs a refusal uses
// protocolResult instead. Both parts are filled by one arg call, which replaces the two markers
// together; a percent sign inside the rows is therefore not taken for a marker.
QByteArray listReply(const char* protocol, const QString& result, const QString& rows)
{
    return protocolReply(u(protocol), QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>%1</RESULT>"
                                                     "<RESULTLIST>%2</RESULTLIST>")
                                          .arg(result, rows));
}

// The side goes into TYPE and the order type into SE_F, so the card's bsFlag comes from the second
// argument and the orderType that withQueries filters on from the third. Time, price and
// quantities are the same in each record; tests that compare those columns expect one value
// repeated.
QString orderRec(const char* number, const char* bs, const char* type = "1")
{
    return QStringLiteral("<REC><OR_N>%1</OR_N><TIME>2026-01-05 10:20:30</TIME><STA>1</STA><TYPE>%2</TYPE>"
                          "<SE_F>%3</SE_F><TR_I>t1</TR_I><CO_I>C1</CO_I><PRI>10.05</PRI><QTY>3</QTY><BAL>2</BAL></REC>")
        .arg(QLatin1String(number), QLatin1String(bs), QLatin1String(type));
}

// The order number is the trade number with a 9 in front, so trade 30 belongs to order 930 and the
// two numbers cannot be confused in a check. The loss of -1.5 is what the profit column later
// shows as "-1.50".
QString tradeRec(const char* number, const char* bs = "1")
{
    return QStringLiteral("<REC><TR_N>%1</TR_N><OR_N>9%1</OR_N><TI>2026-01-05 10:00:00</TI><TY>%2</TY><SE_F>1</SE_F>"
                          "<CO_I>C1</CO_I><PR>8.5</PR><QTY>1</QTY><LIQPL>-1.5</LIQPL><COMM>0.3</COMM></REC>")
        .arg(QLatin1String(number), QLatin1String(bs));
}

// The tests below pass "1" for a newest or newer page and "0" for an older one. TTLREC stays 0
// whatever the rows are, so whether the screen offers an older page cannot come from a total in
// these replies.
QByteArray tradePage(const char* rew, const QString& rows)
{
    return listReply("query_trade", QStringLiteral("<TTLREC>0</TTLREC><REW>%1</REW>").arg(QLatin1String(rew)), rows);
}

// The invented module's query side: its own menu rows, and an order filter by order type.
M3TradeProfile withQueries(M3TradeProfile p)
{
    // The profile arrives by value, so the caller's own copy stays without hooks. Tests can then
    // run the same screen with the default behaviour (profile) and with these hooks (queried).
    auto q = std::make_shared<M3QueryHooks>();
    q->menu = {{u("betaFunds"), u("BetaQ_Funds"), u("BetaQ_FundsVC")},
               {u("betaOrders"), u("BetaQ_Lists"), u("BetaQ_OrdersVC")},
               {u("betaTrades"), u("BetaQ_Lists"), u("BetaQ_TradesVC")}};
    // Splits the flat menu by counts: the first section takes one row (funds), the second the next
    // two (orders and trades). The counts must add up to the three rows above.
    q->menuSections = {1, 2};
    // An empty answer means the query has no filter at all; the trade screen then has neither a
    // button nor a list to choose from. The blanks inside the item texts are removed when an item
    // becomes the button's title.
    q->filterItems = [](const M3Trade_SelectItemsUtil&, M3QueryHooks::CardQuery query) {
        if (query != M3QueryHooks::CardQuery::Orders) return SelectItems{};
        return SelectItems{{u("-1000"), u("全 部")}, {u("1"), u("订 立")}, {u("2"), u("转 让")}};
    };
    // The cast holds because items are offered for the order query alone, so the rows handed in
    // are order records. No row has the type "-1000", yet all rows are listed under that first
    // item; the screen therefore has to treat it as "all" without relying on this function.
    q->filterPasses = [](const Record& row, const QString& choice, M3QueryHooks::CardQuery) {
        return static_cast<const M3Trade_OrderQueryRepRecVO&>(row).orderType == choice;
    };
    // An empty string lets the shortcut go on, a non-empty one is the text key of the refusal.
    // Here buying passes and selling is refused.
    q->shortcutRefusal = [](bool buy) { return buy ? QString() : u("betaNoSell"); };
    p.queries = q;
    return p;
}

// Trade management answering a quotation screen for the commodities it knows.
class QuotingHost : public RecordingHost {
public:
    // Records the question before answering, so a test can tell "asked, but no screen came back"
    // from "not asked". C1 gets a new screen for the caller to push; another commodity gets null,
    // and the caller must then push nothing.
    ViewController* gotoQuotation(const TradeVO& trade) override
    {
        asked.append(trade);
        return trade.commodityID == u("C1") ? new ViewController : nullptr;
    }
    // The questions in the order they came, with the ones answered by null among them.
    QList<TradeVO> asked;
};

class M3QueryScreensTest : public M3SessionTest {
protected:
    // The start's replies are scripted before the session starts, since startSession() uses them.
    // Each test therefore begins with its own session and may count requests from a known point.
    void SetUp() override
    {
        M3SessionTest::SetUp();
        scriptStart();
        memory = startSession();
    }
    // Takes apart in reverse order: alerts first, then the screens by way of an empty root, then
    // the session data they work on, and the base's servlet and clock last. Releasing the data
    // while a screen is still in the window would let pending events reach a screen whose session
    // is gone.
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window->setRootViewController(new ViewController);
        settle();
        memory.reset();
        M3SessionTest::TearDown();
    }
    template <typename Screen>
    Screen* show(Screen* screen)
    {
        // Each call makes a new navigation controller and points nav at it, so a later push or
        // awayFor() acts on the screen shown last. The screen is returned with its own type, which
        // lets a test create and show it in one expression.
        nav = new NavigationController(screen);
        window->setRootViewController(nav);
        settle();
        return screen;
    }
    // Leaves the screen for seconds (a screen pushed over it) and comes back.
    void awayFor(int seconds)
    {
        auto* over = new ViewController;
        nav->pushViewController(over, false);
        settle();
        // The time passes while the screen is covered, so on return the refresh rule sees the
        // whole absence. The clock counts milliseconds, and the LL keeps the product from being
        // computed as an int.
        clock->advance(seconds * 1000LL);
        nav->popViewController(false);
        settle();
    }
    // Reads the cards as listed, after merging, sorting and filtering, in display order. A filter
    // that hides everything gives an empty list here even though the session still holds the rows.
    static QStringList column(const ExpandableCardList& list, const char* key)
    {
        QStringList out;
        for (const CardRow& r : list.rows()) out.append(r.text(u(key)));
        return out;
    }

    // The session data the screens read and write. Tests look into it for stamps and snapshots,
    // and two of them replace it with a fresh session midway.
    std::shared_ptr<M3Trade_MemoryData> memory;
    // Belongs to the window once set as its root; kept here just for pushing and popping.
    NavigationController* nav = nullptr;
    // The same profile with the query hooks added, for the tests of the menu, the module's own
    // filter and the shortcuts.
    const M3TradeProfile queried = withQueries(profile);
};

// ---------------------------------------------------------------- refresh rule

TEST_F(M3QueryScreensTest, RefreshRuleThroughTheOrderQuery)
{
    // The reply has a stamp but no rows: this test is about when requests go out, so it looks at
    // their number and not at cards.
    servlet.script(u("my_order_query"), {listReply("my_order_query", u("<UT>7</UT>"), QString())});
    auto* screen = show(new M3Trade_OrderQueryVC(profile));
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("my_order_query")) == 1; }));
    awayFor(20);
    // That no request comes cannot be waited for with a condition, so events are run for a fixed
    // time and the count is compared afterwards. The other checks that something does not happen
    // work the same way.
    pumpFor(200);
    EXPECT_EQ(servlet.count(u("my_order_query")), 1) << "back after 20 whole seconds: no query";
    // One second more than before is enough, so the limit is strict: 20 does not refresh, 21 does.
    // The clock is not set back between the two absences, so by now 41 seconds have passed since
    // the first query, but 21 since the screen was last left.
    awayFor(21);
    EXPECT_TRUE(waitFor([&] { return servlet.count(u("my_order_query")) == 2; })) << "after 21";

    // A notice while hidden, posted from a worker thread: a query at once, one more on return.
    auto* over = new ViewController;
    nav->pushViewController(over, false);
    settle();
    // Joining straight away ends the thread before the test goes on, so the captured this stays
    // valid. The query itself is then seen through waitFor, which lets the main loop take up what
    // the worker posted.
    std::thread worker([this] { ModuleNotifications::post(profile.module, u("Beta_broadcast_trade")); });
    worker.join();
    EXPECT_TRUE(waitFor([&] { return servlet.count(u("my_order_query")) == 3; }));
    // The clock has not moved since the screen was covered, so the 20-second rule does not explain
    // this fourth query; the notice received while hidden does.
    nav->popViewController(false);
    EXPECT_TRUE(waitFor([&] { return servlet.count(u("my_order_query")) == 4; }));

    // The other time-bargain module's notice, under the same name, is not this screen's.
    ModuleNotifications::post(betaM6Module(), u("Beta_broadcast_order"));
    pumpFor(300);
    EXPECT_EQ(servlet.count(u("my_order_query")), 4);
    EXPECT_TRUE(screen->isVisible());
}

// ---------------------------------------------------------------- menu

class MenuTarget : public ViewController {
public:
    // Counts constructions through the pointer, which makes "a fresh screen on every tap"
    // measurable: a cached screen would leave the counter unchanged at the second tap.
    explicit MenuTarget(int* made) { ++*made; }
};

// Registers a counting screen under the storyboard and screen names of the three menu rows, then
// taps every row twice. The names must match those in withQueries, as they are the link between a
// row and its screen.
TEST_F(M3QueryScreensTest, TheMenuOpensEachRowsScreenFreshOnEveryTap)
{
    int funds = 0, orders = 0, trades = 0;
    Storyboard::registerScreen(u("BetaQ_Funds"), u("BetaQ_FundsVC"), [&] { return new MenuTarget(&funds); });
    Storyboard::registerScreen(u("BetaQ_Lists"), u("BetaQ_OrdersVC"), [&] { return new MenuTarget(&orders); });
    Storyboard::registerScreen(u("BetaQ_Lists"), u("BetaQ_TradesVC"), [&] { return new MenuTarget(&trades); });
    auto* menu = show(new M3Trade_MainListsVC(queried));
    TableView* table = menu->mainListTableView();
    ASSERT_EQ(menu->numberOfSectionsInTableView(table), 2);
    EXPECT_EQ(menu->numberOfRowsInSection(table, 1), 2);
    // Pairs a position in the table with the counter that must move. With sections of 1 and 2
    // rows, section 1 row 0 is the second menu entry (orders) and section 1 row 1 the third
    // (trades), which checks the conversion to a flat index.
    const struct {
        IndexPath at;
        int* made;
    } rows[] = {{{0, 0}, &funds}, {{1, 0}, &orders}, {{1, 1}, &trades}};
    for (const auto& r : rows) {
        for (int tap = 1; tap <= 2; ++tap) {
            menu->didSelectRowAtIndexPath(table, r.at);
            settle();
            // Equality with the tap number checks two things at once: a screen was made by this
            // tap, and not more than one.
            EXPECT_EQ(*r.made, tap) << r.at.section << "," << r.at.row;
            EXPECT_NE(nav->topViewController(), menu);
            // Back to the menu before the next tap, so that the check on the top screen starts
            // from the menu each time.
            nav->popViewController(false);
            settle();
        }
    }
}

// Every list screen's empty view shows the module's own empty-list key, and the kit's
// "noData" for a module that names none (the key itself shows: the bundle has neither).
TEST_F(M3QueryScreensTest, EmptyListsShowTheModulesOwnKey)
{
    // A copy with the key removed; the fixture's profile keeps its own key, and both are tried on
    // every screen below.
    M3TradeProfile unnamed = profile;
    unnamed.noDataKey.clear();
    // Each row pairs a maker with the matching way to reach the empty view. The casts in view are
    // unchecked, so a row must cast to the type its own make returns or to a base of it; the three
    // card queries share one base, the holding screens have a headerView of their own.
    const struct {
        const char* screen;
        std::function<QWidget*(const M3TradeProfile&)> make;
        std::function<NoDataView*(QWidget*)> view;
    } screens[] = {
        {"orders", [](const M3TradeProfile& p) { return new M3Trade_OrderQueryVC(p); },
         [](QWidget* w) { return static_cast<M3Trade_CardQueryVC*>(w)->headerView(); }},
        {"trades", [](const M3TradeProfile& p) { return new M3Trade_TradeQueryVC(p); },
         [](QWidget* w) { return static_cast<M3Trade_CardQueryVC*>(w)->headerView(); }},
        {"condition orders", [](const M3TradeProfile& p) { return new M3Trade_ConditionOrderQueryVC(p); },
         [](QWidget* w) { return static_cast<M3Trade_CardQueryVC*>(w)->headerView(); }},
        {"holding summary", [](const M3TradeProfile& p) { return new M3Trade_HoldingCollectQueryVC(p); },
         [](QWidget* w) { return static_cast<M3Trade_HoldingCollectQueryVC*>(w)->headerView(); }},
        {"holding detail", [](const M3TradeProfile& p) { return new M3Trade_HoldingDetailVC(p); },
         [](QWidget* w) { return static_cast<M3Trade_HoldingDetailVC*>(w)->headerView(); }},
    };
    for (const auto& s : screens) {
        const QList<std::pair<const M3TradeProfile*, QString>> cases{{&profile, u("betaEmptyList")},
                                                                     {&unnamed, u("noData")}};
        for (const auto& [p, shown] : cases) {
            // The screen is not put into the window, so nothing else takes ownership and the
            // unique_ptr deletes it after each round.
            std::unique_ptr<QWidget> screen(s.make(*p));
            // Builds the view without showing it, which is enough for the empty view and its text
            // to exist.
            static_cast<ViewController*>(screen.get())->loadViewIfNeeded();
            NoDataView* empty = s.view(screen.get());
            ASSERT_TRUE(empty) << s.screen;
            EXPECT_EQ(empty->label()->text(), shown) << s.screen;
        }
    }
}

// ---------------------------------------------------------------- funds

TEST_F(M3QueryScreensTest, FundsBeforeAndAfterAReplyAndOneRequestPerNotice)
{
    // One good reply with a large amount, a negative fee and two more figures, so that grouping by
    // thousands, the sign and the percentage can all be checked from one request.
    servlet.script(u("firm_info"),
                   {protocolResult(u("firm_info"), 0, {},
                                   u("<FI>F1</FI><FN>一号</FN><RM>100</RM><UF>50</UF><EQT>1234567.5</EQT><FEE>-5</FEE>"))});
    auto* screen = new M3Trade_FirmInfoQueryVC(profile);
    // Loads the labels before the screen is shown, so the unknown state can be read before a reply
    // has been handled. After show() the reply may already have arrived.
    screen->loadViewIfNeeded();
    EXPECT_EQ(screen->figures()->label(u("right"))->text(), u("--")) << "nothing known before the reply";
    show(screen);
    ASSERT_TRUE(waitFor([&] { return screen->figures()->label(u("right"))->text() != u("--"); }));
    EXPECT_EQ(screen->figures()->label(u("right"))->text(), u("1,234,567.50"));
    EXPECT_EQ(screen->figures()->label(u("firmInfo"))->text(), u("F1(一号)"));
    EXPECT_EQ(screen->figures()->label(u("fundsRisk"))->text(), u("150.00%"));
    EXPECT_EQ(screen->figures()->label(u("todayFee"))->text(), u("-5.00"));
    // Once a reply is in, this figure reads 0.00 and no longer "--"; the dashes stand for "no
    // answer yet".
    EXPECT_EQ(screen->figures()->label(u("otherChange"))->text(), u("0.00"));
    EXPECT_EQ(servlet.element(u("firm_info"), u("U")), u("t1"));
    EXPECT_EQ(servlet.element(u("firm_info"), u("S_I")), u("5001"));

    // Counted afresh here, so the check does not depend on how many requests opening the screen
    // took.
    const int before = servlet.count(u("firm_info"));
    ModuleNotifications::post(profile.module, u("Beta_broadcast_order"));
    EXPECT_TRUE(waitFor([&] { return servlet.count(u("firm_info")) == before + 1; }));
    // The wait above ends as soon as the first request is seen. Running events a little longer
    // gives a second one time to turn up, which is what the next check would catch.
    pumpFor(200);
    EXPECT_EQ(servlet.count(u("firm_info")), before + 1) << "one request per notice";

    // The script is changed after the good figures are on screen. The refusal has to raise an
    // alert and leave the old amount standing, not clear it to "--".
    servlet.script(u("firm_info"), {protocolResult(u("firm_info"), -55, u("忙"))});
    screen->queryFirmInfo();
    ASSERT_TRUE(waitFor([] { return !AlertController::presentedAlerts().isEmpty(); }));
    EXPECT_EQ(screen->figures()->label(u("right"))->text(), u("1,234,567.50")) << "a refusal leaves the figures";
}

// ---------------------------------------------------------------- commodity parameters

TEST(M3CommodityChoice, PerTraderValidOrTheFirst)
{
    // Filled through a non-const pointer first and then handed out as pointer to const, the type
    // the commodity list holds.
    const auto commodity = [](const char* id, const char* status) {
        auto c = std::make_shared<M3Trade_CommodityQueryRepRecVO>();
        c->commodityID = u(id);
        c->commodityStatus = u(status);
        return std::shared_ptr<const M3Trade_CommodityQueryRepRecVO>(c);
    };
    // In this list "0" counts as valid and the "2" of C3 does not, which is why C3 cannot be
    // restored from the stored choices.
    const M3Trade_MemoryData::CommodityRows list{commodity("C1", "0"), commodity("C2", "0"), commodity("C3", "2")};
    const auto entry = [](const char* trader, const char* id) {
        return QVariant(QVariantMap{{u("tradeIDForCommodityInfoQuery"), u(trader)},
                                    {u("commodityIDForCommodityInfoQuery"), u(id)}});
    };
    // t1 appears twice. Its first entry, C3, is listed but not valid; its second, C2, would be
    // valid, yet the answer is C1, the head of the list. So the search stops at the trader's first
    // entry and does not try later ones.
    const QVariantList stored{entry("t2", "C2"), entry("t1", "C3"), entry("t1", "C2"), entry("t3", "C9")};
    using VC = M3Trade_CommodityInfoQueryVC;
    EXPECT_EQ(VC::chooseCommodity(stored, u("t2"), list), u("C2"));
    EXPECT_EQ(VC::chooseCommodity(stored, u("t1"), list), u("C1")) << "status not valid; only the first entry counts";
    EXPECT_EQ(VC::chooseCommodity(stored, u("t3"), list), u("C1")) << "no longer listed";
    EXPECT_EQ(VC::chooseCommodity(stored, u("t9"), list), u("C1")) << "no entry";
    // With nothing to choose from, the result is an empty code, even though t2 has a stored entry.
    EXPECT_EQ(VC::chooseCommodity(stored, u("t2"), {}), u("")) << "an empty list";
}

TEST_F(M3QueryScreensTest, CommodityParametersSearchStoringAndTheGuide)
{
    // Works on the same settings the screen uses, so the test can prepare them before the screen
    // opens and read them back after it is left.
    const M3Trade_NSUserDefaultsTools tools(profile);
    // False means the guide has not been seen yet. Removing the guide turns the setting to true,
    // and a later screen then leaves it out.
    tools.setIsFirstGotoCommodityInfoQuery(false);
    // t1's entry stands before t8's, so the check further down can tell whether the entry was
    // changed in place or taken out and appended.
    tools.setCommodityInfoDicForCommodityInfoQuery(
        {QVariantMap{{u("tradeIDForCommodityInfoQuery"), u("t1")}, {u("commodityIDForCommodityInfoQuery"), u("C2")}},
         QVariantMap{{u("tradeIDForCommodityInfoQuery"), u("t8")}, {u("commodityIDForCommodityInfoQuery"), u("C2")}}});
    // The reply names C2 although the screen asks for C1. This shows that the figures are filled
    // from the row received and not looked up by the requested code.
    servlet.script(u("query_commodity"),
                   {betaRows("query_commodity", u("<REC><CO_I>C2</CO_I><CO_N>黄金</CO_N><STA>1</STA><MA_A>1</MA_A>"
                                                  "<BMA>0.05</BMA></REC>"))});
    // The request type is also used for the start's commodity list, so later checks count from
    // here and not from zero.
    const int before = servlet.count(u("query_commodity"));
    auto* screen = show(new M3Trade_CommodityInfoQueryVC(profile));
    // The start's list has no status: the stored C2 is not valid, so the first commodity.
    EXPECT_EQ(screen->currentCommodityID(), u("C1"));
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("query_commodity")) == before + 1; }));
    EXPECT_EQ(servlet.element(u("query_commodity"), u("C_I")), u("C1"));
    ASSERT_TRUE(waitFor([&] { return screen->parameters()->label(u("commodityID"))->text() == u("C2"); }))
        << "the first row answers, whatever its code";
    // The reply has 0.05 with MA_A at 1, and the label shows it as a percentage. The settlement
    // way has no element in the reply and so reads "--".
    EXPECT_EQ(screen->parameters()->label(u("buyMargin"))->text(), u("0.05%"));
    EXPECT_EQ(screen->parameters()->label(u("settleWay"))->text(), u("--"));

    ASSERT_TRUE(screen->firstLoadView());
    screen->removeImage();
    EXPECT_FALSE(screen->firstLoadView());
    EXPECT_TRUE(tools.isFirstGotoCommodityInfoQuery());

    // A null commodity stands for a search closed without a choice. This screen ignores it; the
    // holding detail takes the same call as "ask for all".
    screen->searchFinished(nullptr);
    pumpFor(100);
    EXPECT_EQ(servlet.count(u("query_commodity")), before + 1) << "a closed search changes nothing";
    // The code is the one field filled in, as it is what the next request carries in C_I.
    auto c3 = std::make_shared<M3Trade_CommodityQueryRepRecVO>();
    c3->commodityID = u("C3");
    screen->searchFinished(c3);
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("query_commodity")) == before + 2; }));
    EXPECT_EQ(servlet.element(u("query_commodity"), u("C_I")), u("C3"));

    // Leaving the screen is the step that stores the choice, so the settings are read after this
    // push and not right after the search.
    nav->pushViewController(new ViewController, false);
    settle();
    const QVariantList stored = tools.commodityInfoDicForCommodityInfoQuery();
    // The list goes from t1:C2, t8:C2 to t8:C2, t1:C3. The size stays at 2 because the trader's
    // old entry is removed before the new one is appended, and the other trader's entry is left
    // alone.
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].toMap().value(u("tradeIDForCommodityInfoQuery")).toString(), u("t8"));
    EXPECT_EQ(stored[1].toMap().value(u("commodityIDForCommodityInfoQuery")).toString(), u("C3"))
        << "the trader's entry rewritten at the end";
    EXPECT_TRUE(M3Trade_NSUserDefaultsTools(profile).commodityInfoDicForCommodityInfoQuery() != QVariantList{})
        << "the module's own setting";

    // A second screen object, so the missing guide has to come from the stored setting and not
    // from a member of the first screen.
    auto* again = new M3Trade_CommodityInfoQueryVC(profile);
    nav->pushViewController(again, false);
    settle();
    EXPECT_FALSE(again->firstLoadView()) << "the guide shows once";
}

// ---------------------------------------------------------------- orders

TEST_F(M3QueryScreensTest, OrdersMergeRebuildFilterAndKeepTheOpenCardByPosition)
{
    // Three replies in turn. The first gives a buy order 99 and a sell order 100, the second adds
    // 9 and sends 100 again as a buy order, the third has a newer stamp but no rows.
    servlet.script(u("my_order_query"),
                   {listReply("my_order_query", u("<UT>70</UT>"), orderRec("99", "1") + orderRec("100", "2")),
                    listReply("my_order_query", u("<UT>80</UT>"), orderRec("9", "1") + orderRec("100", "1")),
                    listReply("my_order_query", u("<UT>90</UT>"), QString())});
    auto* screen = show(new M3Trade_OrderQueryVC(profile));
    ASSERT_TRUE(waitFor([&] { return screen->cardList().rows().size() == 2; }));
    // Compared as text, "99" would stand before "100"; the newest order would then slip below
    // older ones as soon as the numbers gain a digit.
    EXPECT_EQ(column(screen->cardList(), "orderNumber"), QStringList({u("100"), u("99")})) << "by number as a number";
    // With nothing held the stamp sent is 0, which asks for the whole list. Later requests send
    // the stamp of the last merged reply, so 70 goes out next.
    EXPECT_EQ(servlet.element(u("my_order_query"), u("UT")), u("0"));
    EXPECT_EQ(column(screen->cardList(), "price"), QStringList({u("10.05"), u("10.05")}));
    EXPECT_EQ(column(screen->cardList(), "orderTime"), QStringList({u("10:20:30"), u("10:20:30")}));

    // Opens the second card, order 99. The new order 9 sorts below it, so position 1 still holds
    // 99 after the merge.
    screen->cardList().buttonShowLongCellClick(1);
    screen->queryOrderData();
    ASSERT_TRUE(waitFor([&] { return screen->cardList().rows().size() == 3; }));
    EXPECT_EQ(servlet.element(u("my_order_query"), u("UT")), u("70"));
    EXPECT_EQ(column(screen->cardList(), "orderNumber"), QStringList({u("100"), u("99"), u("9")}));
    // Order 100 came first with side 2. The side is now 1 and the list has three rows, not four,
    // so a repeated number replaces the whole row.
    EXPECT_EQ(column(screen->cardList(), "bsFlag"), QStringList({u("1"), u("1"), u("1")})) << "100 replaced";
    EXPECT_EQ(screen->cardList().selectedCellIndex(), 1) << "the open card is a position";
    ListCard* open = qobject_cast<ListCard*>(screen->cardList().cellForRowAtIndexPath(screen->gridView(), {1, 0}));
    // The cast gives null for any other kind of cell, so the test stops here before a label is
    // read through it.
    ASSERT_TRUE(open && open->isLongCard());
    EXPECT_EQ(open->label(u("orderNumber"))->text(), u("99"));

    // A reply without rows keeps the stamp and rebuilds.
    screen->queryOrderData();
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("my_order_query")) == 3; }));
    pumpFor(100);
    // The empty reply carried 90, yet 80 stays: the stamp moves on just with rows, and the next
    // request again asks for changes since 80.
    EXPECT_EQ(memory->orderLastUpdateTime.stamp(), 80);

    // The filter: no request, the title without blanks.
    const int sent = servlet.count(u("my_order_query"));
    const SelectItems items = screen->filterItems();
    ASSERT_EQ(items.size(), 3);
    // Its list: 30-point rows under a 20-point strip of the picture.
    ASSERT_TRUE(screen->lcSetView());
    // Three items of 30 points each plus the 20-point strip: 3 * 30 + 20 = 110. The list inside
    // starts 20 points lower and has the remaining 90.
    EXPECT_EQ(screen->lcSetView()->viewFrame().height(), 110);
    EXPECT_EQ(screen->lcSetView()->listView()->geometry(), screen->lcSetView()->viewFrame().adjusted(0, 20, 0, 0));
    // Row 2 is the sell item. After the merge all three orders are buy orders, so nothing passes
    // and the empty view appears; row 1, the buy item, brings all of them back.
    screen->lcSetViewWithDidSelectRow({0, 2});
    EXPECT_EQ(screen->btnItem()->title(), u("betaSellText"));
    EXPECT_TRUE(screen->cardList().rows().isEmpty());
    EXPECT_TRUE(screen->headerView()->isVisibleTo(screen));
    screen->lcSetViewWithDidSelectRow({0, 1});
    EXPECT_EQ(column(screen->cardList(), "orderNumber"), QStringList({u("100"), u("99"), u("9")}));
    EXPECT_FALSE(screen->headerView()->isVisibleTo(screen));
    EXPECT_EQ(servlet.count(u("my_order_query")), sent);
}

TEST_F(M3QueryScreensTest, TheInventedModulesOrderFilter)
{
    // The sides are 1, 2, 1 and the order types 1, 2, 2 for orders 3, 2 and 1. The two columns
    // differ for order 1, so filtering by side would give a different list from filtering by type.
    servlet.script(u("my_order_query"), {listReply("my_order_query", u("<UT>1</UT>"),
                                                   orderRec("3", "1", "1") + orderRec("2", "2", "2") + orderRec("1", "1", "2"))});
    auto* screen = show(new M3Trade_OrderQueryVC(queried));
    ASSERT_TRUE(waitFor([&] { return screen->cardList().rows().size() == 3; }));
    EXPECT_EQ(screen->btnItem()->title(), u("全部"));
    // The third item carries the choice "2". Order 3 has type 1 and drops out; 2 and 1 stay
    // although one sells and the other buys.
    screen->lcSetViewWithDidSelectRow({0, 2});
    EXPECT_EQ(screen->btnItem()->title(), u("转让"));
    EXPECT_EQ(column(screen->cardList(), "orderNumber"), QStringList({u("2"), u("1")})) << "by order type";

    // Same hooks, other query: filterItems answers the trade query with an empty list, and both
    // the button and the list view must then be null, so callers have to check them.
    auto* trades = new M3Trade_TradeQueryVC(queried);
    nav->pushViewController(trades, false);
    settle();
    EXPECT_FALSE(trades->btnItem()) << "no filter where the module offers none";
    EXPECT_FALSE(trades->lcSetView());
}

// ---------------------------------------------------------------- trades

TEST_F(M3QueryScreensTest, TradePagesNewerOlderAndBothSeams)
{
    // The pages overlap on purpose at both ends of the held range 30 to 10: the newer page repeats
    // 30, the older one repeats 10. Adding the rows without comparing numbers would list those
    // trades twice.
    servlet.script(u("query_trade"), {tradePage("1", tradeRec("30") + tradeRec("20", "2") + tradeRec("10")),
                                      tradePage("1", tradeRec("40") + tradeRec("30")),
                                      tradePage("0", tradeRec("10") + tradeRec("5"))});
    auto* screen = show(new M3Trade_TradeQueryVC(profile));
    ASSERT_TRUE(waitFor([&] { return screen->cardList().rows().size() == 3; }));
    EXPECT_EQ(servlet.element(u("query_trade"), u("LAST_TRADE_ID"), 0), u("")) << "an empty cache asks for the newest";
    EXPECT_EQ(servlet.element(u("query_trade"), u("RECCNT"), 0), u("20"));
    EXPECT_EQ(column(screen->cardList(), "transferProfit"), QStringList({u("-1.50"), u("-1.50"), u("-1.50")}));

    screen->queryTradeData();
    ASSERT_TRUE(waitFor([&] { return screen->cardList().rows().size() == 4; }));
    // A newer page is asked from the newest held number, 30, with a positive count; an older page
    // below is asked from the oldest, 10, with a negative one. The sign of RECCNT gives the
    // direction.
    EXPECT_EQ(servlet.element(u("query_trade"), u("LAST_TRADE_ID")), u("30"));
    EXPECT_EQ(servlet.element(u("query_trade"), u("RECCNT")), u("20"));
    EXPECT_EQ(column(screen->cardList(), "tradeNumber"), QStringList({u("40"), u("30"), u("20"), u("10")}))
        << "the repeated newest trade listed once";

    // Pulling the footer asks for the older page. The footer must also be told that the page has
    // arrived, or it would keep showing its waiting state; the check after the list is about that.
    screen->gridView()->refreshFooter()->trigger();
    ASSERT_TRUE(waitFor([&] { return screen->cardList().rows().size() == 5; }));
    EXPECT_EQ(servlet.element(u("query_trade"), u("LAST_TRADE_ID")), u("10"));
    EXPECT_EQ(servlet.element(u("query_trade"), u("RECCNT")), u("-20"));
    EXPECT_EQ(column(screen->cardList(), "tradeNumber"), QStringList({u("40"), u("30"), u("20"), u("10"), u("5")}))
        << "the repeated oldest trade listed once";
    EXPECT_FALSE(screen->gridView()->refreshFooter()->isRefreshing());

    // The sell item leaves trade 20, the one record built with side 2. The filter applies to all
    // pages merged so far.
    screen->lcSetViewWithDidSelectRow({0, 2});
    EXPECT_EQ(column(screen->cardList(), "tradeNumber"), QStringList({u("20")}));
    ListCard* card = qobject_cast<ListCard*>(screen->cardList().cellForRowAtIndexPath(screen->gridView(), {0, 0}));
    ASSERT_TRUE(card);
    // The profit is -1.50, and a loss is drawn in green on this card.
    EXPECT_EQ(card->label(u("transferProfit"))->textColor(), QColor(0, 153, 0));
}

// Trades numbered from `newest` down, count of them.
QString tradeRun(int newest, int count)
{
    QString rows;
    // The byte array is a temporary, but it lives until the end of the full expression, so
    // tradeRec can read the pointer. It copies the text into the returned string before the array
    // goes.
    for (int n = newest; n > newest - count; --n) rows += tradeRec(QByteArray::number(n).constData());
    return rows;
}

TEST_F(M3QueryScreensTest, ASingleTradeOffersNoOlderPage)
{
    // A day of one trade: the newest page comes short, so nothing older is offered.
    servlet.script(u("query_trade"), {tradePage("1", tradeRun(1, 1))});
    auto* screen = show(new M3Trade_TradeQueryVC(profile));
    // The footer exists from the start, whatever the pages say; what changes is its text and the
    // answer of offersMore().
    RefreshControl* footer = screen->gridView()->refreshFooter();
    ASSERT_TRUE(footer) << "a pull still asks";
    EXPECT_NE(footer->displayText(), u("加载更多")) << "before any answer";
    ASSERT_TRUE(waitFor([&] { return screen->cardList().rows().size() == 1; }));
    EXPECT_NE(footer->displayText(), u("加载更多"));
    EXPECT_FALSE(screen->offersMore());
}

TEST_F(M3QueryScreensTest, TheLoadMoreRowFollowsTheOlderPages)
{
    // A full newest page: older trades may follow; a newer page says nothing of them; a
    // short older page was the last.
    servlet.script(u("query_trade"), {tradePage("1", tradeRun(120, 20)), tradePage("1", tradeRun(121, 1)),
                                      tradePage("0", tradeRun(100, 3))});
    auto* screen = show(new M3Trade_TradeQueryVC(profile));
    RefreshControl* footer = screen->gridView()->refreshFooter();
    ASSERT_TRUE(waitFor([&] { return screen->cardList().rows().size() == 20; }));
    EXPECT_EQ(footer->displayText(), u("加载更多"));
    screen->queryTradeData();
    ASSERT_TRUE(waitFor([&] { return screen->cardList().rows().size() == 21; }));
    // One row is a short page too, but it came from the newer direction, so it must not withdraw
    // the offer of older trades.
    EXPECT_EQ(footer->displayText(), u("加载更多"));
    footer->trigger();
    ASSERT_TRUE(waitFor([&] { return screen->cardList().rows().size() == 24; }));
    EXPECT_EQ(servlet.element(u("query_trade"), u("RECCNT")), u("-20"));
    // Three rows against 20 asked for, this time from the older direction: the end is reached and
    // the offer goes.
    EXPECT_NE(footer->displayText(), u("加载更多"));
}

// ---------------------------------------------------------------- condition orders

TEST_F(M3QueryScreensTest, ConditionOrdersWithTheirConditionAndStamp)
{
    // A single sell order on C1 whose condition watches another commodity, C2, at 12.5. It has no
    // TIME element, and its price and condition price differ, so a mix-up of the two would show.
    servlet.script(u("conditionorder_query"),
                   {listReply("conditionorder_query", u("<UT>12</UT>"),
                              u("<REC><OR_N>5</OR_N><STA>1</STA><TYPE>2</TYPE><SE_F>1</SE_F><CO_I>C1</CO_I><PRI>9.99</PRI>"
                                "<QTY>2</QTY><CONCO_I>C2</CONCO_I><CONPRICE>12.5</CONPRICE><CONTYPE>1</CONTYPE>"
                                "<CONOPERATOR>2</CONOPERATOR></REC>"))});
    auto* screen = show(new M3Trade_ConditionOrderQueryVC(profile));
    ASSERT_TRUE(waitFor([&] { return screen->cardList().rows().size() == 1; }));
    // Type 1 gives the words for the current price, operator 2 gives ">=", and the price 12.5 is
    // written with two decimals.
    EXPECT_EQ(column(screen->cardList(), "conditionPriceInfo"), QStringList({u("现价>=12.50")}));
    EXPECT_EQ(column(screen->cardList(), "orderTime"), QStringList({u("--")})) << "absent";
    EXPECT_EQ(column(screen->cardList(), "price"), QStringList({u("9.99")}));
    EXPECT_EQ(memory->conditionOrderLastUpdateTime.stamp(), 12);
    screen->query();
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("conditionorder_query")) == 2; }));
    // The second request carries the stamp 12 from the first reply, as the order query does, but
    // from a stamp of its own in the session data.
    EXPECT_EQ(servlet.element(u("conditionorder_query"), u("UT")), u("12"));
    screen->lcSetViewWithDidSelectRow({0, 1});
    EXPECT_TRUE(screen->cardList().rows().isEmpty()) << "a sell order under the buy filter";
}

// ---------------------------------------------------------------- figures that do not read

// A broken centre's figures ("NaN", an infinity, an overflow) on every card kind: each
// figure shows "--", never "nan", "inf" or a number read from it; the commodity, the
// numbers and the side stay as received, so the cards are still the trader's orders.
TEST_F(M3QueryScreensTest, CardFiguresThatDoNotReadShowAsUnknown)
{
    // One entry for each card kind. In the row text the same marker stands at every figure, so a
    // single arg call puts the unreadable text into all of them; codes, numbers and side are fixed
    // in the text and listed under whole.
    const struct {
        const char* name;
        const char* protocol;
        std::function<M3Trade_CardQueryVC*(const M3TradeProfile&)> make;
        const char* result;   // the reply's RESULT elements beyond the code (%1: a new stamp)
        const char* row;      // %1: every figure
        QList<const char*> figures;
        QList<std::pair<const char*, const char*>> whole;
    } kinds[] = {
        {"orders", "my_order_query", [](const M3TradeProfile& p) { return new M3Trade_OrderQueryVC(p); }, "<UT>%1</UT>",
         "<REC><OR_N>71</OR_N><TIME>2026-01-05 10:20:30</TIME><STA>1</STA><TYPE>1</TYPE><SE_F>1</SE_F><TR_I>t1</TR_I>"
         "<CO_I>C1</CO_I><PRI>%1</PRI><QTY>%1</QTY><BAL>%1</BAL></REC>",
         {"price", "quantity", "balance"},
         {{"commodityID", "C1"}, {"orderNumber", "71"}, {"bsFlag", "1"}}},
        {"trades", "query_trade", [](const M3TradeProfile& p) { return new M3Trade_TradeQueryVC(p); },
         "<TTLREC>1</TTLREC><REW>1</REW>",
         "<REC><TR_N>81</TR_N><OR_N>91</OR_N><TI>2026-01-05 10:00:00</TI><TY>2</TY><SE_F>2</SE_F><CO_I>C1</CO_I>"
         "<PR>%1</PR><QTY>%1</QTY><LIQPL>%1</LIQPL><O_PR>%1</O_PR><COMM>%1</COMM></REC>",
         {"price", "quantity", "transferProfit", "transferPrice", "tradeFee"},
         {{"commodityID", "C1"}, {"tradeNumber", "81"}, {"orderNumber", "91"}, {"bsFlag", "2"}}},
        {"condition orders", "conditionorder_query",
         [](const M3TradeProfile& p) { return new M3Trade_ConditionOrderQueryVC(p); }, "<UT>%1</UT>",
         "<REC><OR_N>61</OR_N><STA>1</STA><TYPE>1</TYPE><SE_F>1</SE_F><CO_I>C1</CO_I><PRI>%1</PRI><QTY>%1</QTY>"
         "<CONCO_I>C2</CONCO_I><CONPRICE>%1</CONPRICE><CONTYPE>1</CONTYPE><CONOPERATOR>2</CONOPERATOR></REC>",
         {"price", "quantity"},
         {{"commodityID", "C1"}, {"orderNumber", "61"}, {"bsFlag", "1"}}},
    };
    // Rises with every reply across all kinds that use a stamp. A stamp that repeated or fell
    // would look like a restarted centre and set off another request for the whole list.
    int stamp = 100;
    for (const auto& kind : kinds) {
        // The first four are texts that a number parser may accept as not-a-number or infinite;
        // 1e400 looks like an ordinary number but is beyond the range of a double, about 1.8e308.
        for (const char* unread : {"NaN", "-nan", "inf", "-Infinity", "1e400"}) {
            SCOPED_TRACE(std::string(kind.name) + " " + unread);
            QString result = u(kind.result);
            // The trade reply has no stamp and hence no marker, so it is passed on as it is.
            if (result.contains(u("%1"))) result = result.arg(++stamp);
            servlet.script(u(kind.protocol), {listReply(kind.protocol, result, u(kind.row).arg(u(unread)))});
            const int before = servlet.count(u(kind.protocol));
            auto* screen = show(kind.make(profile));
            // All rounds share one session, so from the second value on the row of the round
            // before is already listed. The row count alone would be true at once; the request
            // count ties the wait to this round.
            ASSERT_TRUE(waitFor([&] { return servlet.count(u(kind.protocol)) > before && screen->cardList().rows().size() == 1; }));
            // The request is counted before its answer is necessarily on the cards, so events run
            // a little longer before the row is read.
            pumpFor(50);
            // Each round sends the same order or trade number, so the new row replaces the old one
            // and the list stays at one card.
            const CardRow row = screen->cardList().rows().first();
            for (const char* figure : kind.figures) EXPECT_EQ(row.text(u(figure)), u("--")) << figure;
            for (const auto& [key, value] : kind.whole) EXPECT_EQ(row.text(u(key)), u(value)) << key;
            // Searches the whole window and not just the row data, so a figure drawn by some other
            // label is found as well. Joining the finds puts them into the failure message.
            EXPECT_EQ(unreadableFiguresShown(window.get()).join(u(" | ")), QString());
        }
    }
}

// ---------------------------------------------------------------- holding summary

QString collect(const char* id, const char* buy, const char* sell)
{
    // The buy and sell holdings vary; the other figures are the same for every commodity. A row
    // with 0 for both is the case the summary leaves out.
    return QStringLiteral("<REC><CO_I>%1</CO_I><BU_H>%2</BU_H><SE_H>%3</SE_H><B_V_H>4</B_V_H><S_V_H>6</S_V_H>"
                          "<BU_A>10</BU_A><SE_A>10</SE_A><FL_P>-4</FL_P><MAR>1234.5</MAR></REC>")
        .arg(QLatin1String(id), QLatin1String(buy), QLatin1String(sell));
}

TEST_F(M3QueryScreensTest, HoldingSummaryRowsAndShortcuts)
{
    // Replaces the host for this test so that quotation requests are answered and recorded.
    QuotingHost quoting;
    {
        // The session is copied, changed and set again as a whole; the screen opened afterwards
        // finds the new host there.
        auto session = *memory->session();
        session.tradeManagerCommunicate = &quoting;
        memory->setSession(session);
    }
    servlet.script(u("holding_query"),
                   {betaRows("holding_query", collect("C2", "1", "3") + collect("C9", "0", "0") + collect("C1", "2", "0"))});
    auto* summary = new M3Trade_HoldingCollectQueryVC(queried);
    // A plain screen below the summary. It gives the summary something to return to, which the
    // last check of the test needs.
    auto* root = new ViewController;
    show(root);
    nav->pushViewController(summary, false);
    settle();
    ASSERT_TRUE(waitFor([&] { return summary->dataArray().size() == 2; }));
    // The reply came as C2, C9, C1. C9 has no holding on either side and is dropped, and the
    // others are sorted by code, so index 0 is C1 and index 1 is C2 in all calls below.
    EXPECT_EQ(column(summary->cardList(), "commodityID"), QStringList({u("C1"), u("C2")})) << "zero holdings left out";
    // Net is buy minus sell: 2 - 0 = 2 for C1 and 1 - 3 = -2 for C2.
    EXPECT_EQ(column(summary->cardList(), "netOrders"), QStringList({u("2"), u("-2")}));
    EXPECT_EQ(column(summary->cardList(), "margin"), QStringList({u("1,234.50"), u("1,234.50")}));

    // Index 1 is C2, which the host does not know. The question must still arrive with trade mode
    // and market filled in, though the holding row itself carries neither.
    summary->goQuotation(1);
    settle();
    ASSERT_EQ(quoting.asked.size(), 1);
    EXPECT_EQ(quoting.asked[0].tradeModeID, u("4"));
    EXPECT_EQ(quoting.asked[0].marketID, u("m1"));
    EXPECT_EQ(nav->topViewController(), summary) << "no quotation screen came back: nothing pushed";
    summary->goQuotation(0);
    settle();
    EXPECT_NE(nav->topViewController(), summary);
    nav->popViewController(false);
    settle();

    // The sell shortcut is the invented module's to refuse.
    summary->goRotSell(0);
    settle();
    EXPECT_EQ(nav->topViewController(), summary);
    EXPECT_TRUE(M3Trade_NSUserDefaultsTools(profile).isFromHoilding().isEmpty());

    // Declared in the test and filled by the observer below, which receives the page-change post
    // directly.
    QList<QVariantMap> posted;
    QStringList posters;
    NotificationCenter::defaultCenter().addObserver(u("BetaMain_changePage"), summary,
                                                    [&](const Notification& n) {
                                                        // objectAs gives null when the post carries another
                                                        // type; such a post would be missing from posted but
                                                        // still be counted in posters.
                                                        if (const auto* m = n.objectAs<QVariantMap>()) posted.append(*m);
                                                        posters.append(ModuleNotifications::poster(n));
                                                    });
    // Buying is not refused. The choice takes two ways at once, a stored hand-off and a post with
    // the same content, so the order page can fill itself whether it already exists or is opened
    // later.
    summary->goRotBuy(1);
    settle();
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posters[0], profile.module.moduleKey()) << "the post names the module";
    const QVariantMap handOff = M3Trade_NSUserDefaultsTools(profile).isFromHoilding();
    EXPECT_EQ(handOff, posted[0]);
    // 0 stands for buying here, and the commodity is C2, the second listed row.
    EXPECT_EQ(handOff.value(u("buyOrSellFromHolding")).toInt(), 0);
    EXPECT_EQ(handOff.value(u("commodityIDFromHolding")).toString(), u("C2"));
    EXPECT_EQ(handOff.value(u("canSellGoodsFromHolding")).toString(), u("6"));
    EXPECT_FALSE(handOff.contains(u("historyOrToday")));
    EXPECT_EQ(nav->topViewController(), root) << "the summary leaves for the order page";
}

// ---------------------------------------------------------------- holding detail

QString byPrice(const char* id, const char* remain, const char* deadline)
{
    // The two arguments go into REMAINDAY and DEADLINE, the pair that decides between the full and
    // the short card. Price and quantity are the same for both rows.
    return QStringLiteral("<REC><CO_I>%1</CO_I><BS>1</BS><PRC>10.5</PRC><QTY>3</QTY><MAR>30</MAR>"
                          "<REMAINDAY>%2</REMAINDAY><DEADLINE>%3</DEADLINE><HOLDDATE>2026-01-02</HOLDDATE></REC>")
        .arg(QLatin1String(id), QLatin1String(remain), QLatin1String(deadline));
}

TEST_F(M3QueryScreensTest, HoldingDetailCardsAndTheCommodityFilter)
{
    // C2 has -2 in both fields, C1 has -1 and a real date. They are sent in reverse order, so the
    // list also has to sort them by code.
    servlet.script(u("holdpositionbyprice"),
                   {betaRows("holdpositionbyprice", byPrice("C2", "-2", "-2") + byPrice("C1", "-1", "2026-03-01"))});
    auto* detail = show(new M3Trade_HoldingDetailVC(profile));
    ASSERT_TRUE(waitFor([&] { return detail->dataArray().size() == 2; }));
    EXPECT_EQ(servlet.element(u("holdpositionbyprice"), u("C_I")), u(""));
    TableView* table = detail->gridView();
    // C1 has at least one date to show and gets the height of 122; for C2 the -2 in both fields
    // means there is nothing to show, and the card is 26 points lower.
    EXPECT_EQ(detail->heightForRowAtIndexPath(table, {0, 0}), 122) << "C1 first; both dates";
    EXPECT_EQ(detail->heightForRowAtIndexPath(table, {1, 0}), 96) << "neither applies: the short card";
    auto* full = qobject_cast<ListCard*>(detail->cellForRowAtIndexPath(table, {0, 0}));
    ASSERT_TRUE(full);
    // The -1 becomes the key for "no limit", while a real date is shown as received.
    EXPECT_EQ(full->label(u("dateText"))->text(), u("timebargain_unlimit"));
    EXPECT_EQ(full->label(u("deadLineText"))->text(), u("2026-03-01"));
    EXPECT_EQ(full->label(u("price"))->text(), u("10.50"));

    auto c2 = std::make_shared<M3Trade_CommodityQueryRepRecVO>();
    c2->commodityID = u("C2");
    // The choice becomes part of the request: the list is asked again with C2 in C_I, not filtered
    // from the rows already held.
    detail->searchFinished(c2);
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("holdpositionbyprice")) == 2; }));
    EXPECT_EQ(servlet.element(u("holdpositionbyprice"), u("C_I")), u("C2"));
    EXPECT_EQ(detail->currentCommodityID(), u("C2"));

    // Leaving clears the filter; a search closed without a choice asks for all.
    nav->pushViewController(new ViewController, false);
    settle();
    EXPECT_TRUE(detail->currentCommodityID().isEmpty());
    nav->popViewController(false);
    settle();
    // The clock has not moved during the absence, so the third request is due to this call and not
    // to the refresh rule. Its empty C_I asks for every commodity.
    detail->searchFinished(nullptr);
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("holdpositionbyprice")) == 3; }));
    EXPECT_EQ(servlet.element(u("holdpositionbyprice"), u("C_I")), u(""));
}

} // namespace

// ---------------------------------------------------------------- a restarted centre

namespace {

// A complete condition order whose number alone varies, so the restart test can tell old rows from
// new ones by number.
QString conditionRec(const char* number)
{
    return QStringLiteral("<REC><OR_N>%1</OR_N><STA>1</STA><TYPE>1</TYPE><SE_F>1</SE_F><CO_I>C1</CO_I>"
                          "<PRI>10.1</PRI><QTY>5</QTY><EMDATE>2026-01-09</EMDATE><CONCO_I>C1</CONCO_I>"
                          "<CONPRICE>12.5</CONPRICE><CONTYPE>1</CONTYPE><CONOPERATOR>-2</CONOPERATOR></REC>")
        .arg(QLatin1String(number));
}

// The same for a delivery declaration. Its TIME is a bare time of day, unlike the date and time in
// orderRec.
QString declarationRec(const char* number)
{
    return QStringLiteral("<REC><OR_N>%1</OR_N><TIME>10:00:00</TIME><STA>1</STA><TYPE>1</TYPE><SE_F>1</SE_F>"
                          "<TR_I>t1</TR_I><CO_I>C1</CO_I><QTY>5</QTY><NO_QTY>5</NO_QTY></REC>")
        .arg(QLatin1String(number));
}

// Takes any list whose elements have an orderNumber, so the withdraw, condition order and
// declaration pages can share it. The sort is by text, which puts "10" before "9"; the numbers
// compared below have equal lengths, so this matches their numeric order.
template <typename Rows>
QStringList sortedNumbers(const Rows& rows)
{
    QStringList out;
    for (const auto& r : rows) out.append(r.orderNumber);
    out.sort();
    return out;
}

} // namespace

// A centre that restarted counts its stamps from the beginning again: once a reply's stamp
// lies below the held one, every list asked by stamp drops what it held and asks for the
// whole list, so orders the centre took since its restart are listed (and can be
// withdrawn) and the old centre's are gone.
TEST_F(M3QueryScreensTest, EveryListAskedByStampAsksForTheWholeListWhenTheStampRunsBehind)
{
    // A list on screen: how to ask it again and what it lists (sorted).
    struct Listed {
        std::function<void()> query;
        std::function<QStringList()> keys;
    };
    // Sorted like sortedNumbers, so card screens and plain lists can be compared with the same
    // expected value whatever order they display.
    const auto cardKeys = [](ExpandableCardList& list) {
        QStringList out = column(list, "orderNumber");
        out.sort();
        return out;
    };
    const auto order = [](const char* n) { return orderRec(n, "1"); };
    // Each entry opens one screen and names the stamp it shares through a pointer to member. A
    // pointer to the stamp itself would not do, because every round replaces the session data.
    const struct {
        const char* name;
        const char* protocol;
        std::function<QString(const char*)> row;
        std::function<Listed()> open;
        StampedList M3Trade_MemoryData::*stamp;
    } cases[] = {
        {"order query", "my_order_query", order,
         [&] {
             auto* s = show(new M3Trade_OrderQueryVC(profile));
             // The screen pointer is captured by value: both functions are called long after open
             // has returned, when its local variable is gone.
             return Listed{[s] { s->query(); }, [s, cardKeys] { return cardKeys(s->cardList()); }};
         },
         &M3Trade_MemoryData::orderLastUpdateTime},
        {"withdraw page", "my_order_query", order,
         [&] {
             // This page works on the same orders and the same stamp as the order query above;
             // each needs its own round, with a new session, to show that it reacts by itself.
             auto* s = show(new M3Trade_OrderCancelVC(profile));
             return Listed{[s] { s->queryOrderData(); }, [s] { return sortedNumbers(s->dataArray()); }};
         },
         &M3Trade_MemoryData::orderLastUpdateTime},
        {"condition order query", "conditionorder_query", conditionRec,
         [&] {
             auto* s = show(new M3Trade_ConditionOrderQueryVC(profile));
             return Listed{[s] { s->query(); }, [s, cardKeys] { return cardKeys(s->cardList()); }};
         },
         &M3Trade_MemoryData::conditionOrderLastUpdateTime},
        {"condition order page", "conditionorder_query", conditionRec,
         [&] {
             auto* s = show(new M3Trade_ConditionOrderVC(profile));
             return Listed{[s] { s->queryOrderData(); }, [s] { return sortedNumbers(s->dataArray()); }};
         },
         &M3Trade_MemoryData::conditionOrderLastUpdateTime},
        {"delivery declarations", "delayorder_query", declarationRec,
         [&] {
             auto* s = show(new M3Trade_DelayListVC(profile, M3Trade_DelayListVC::Kind::Withdraw));
             return Listed{[s] { s->queryDelayOrderData(); }, [s] { return sortedNumbers(s->dataArray()); }};
         },
         &M3Trade_MemoryData::delayOrderLastUpdateTime},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous round's screen leaves the window before the new session starts, so it
        // cannot add requests of its own to the counts of this round.
        window->setRootViewController(new ViewController);
        settle();
        scriptStart();
        memory = startSession();
        const QString protocol = u(c.protocol);
        const auto stamped = [&](const char* stamp, const QString& rows) {
            return listReply(c.protocol, QStringLiteral("<UT>%1</UT><TTLREC>0</TTLREC>").arg(QLatin1String(stamp)), rows);
        };
        // The old centre's list (a page may ask more than once as it opens); then the
        // restarted centre, whose first change since its restart has stamp 3, below the
        // held 40; then its whole list.
        servlet.script(protocol, {stamped("40", c.row("1"))});
        const Listed list = c.open();
        ASSERT_TRUE(waitFor([&] { return list.keys() == QStringList{u("1")}; })) << list.keys().join(u(",")).toStdString();
        // Lets requests sent while the page opens be answered before the script changes; a late
        // one would otherwise use up the first reply of the restarted centre.
        pumpFor(50);
        ASSERT_EQ(((*memory).*c.stamp).stamp(), 40);

        // The request since 40 gets stamp 3, which is below 40. The screen drops order 1 and asks
        // again from 0, and the second reply brings 2 and 3 with stamp 5. Merging the first reply
        // instead would leave the old order 1 in the list.
        servlet.script(protocol, {stamped("3", c.row("2")), stamped("5", c.row("2") + c.row("3"))});
        const int before = servlet.count(protocol);
        list.query();
        ASSERT_TRUE(waitFor([&] { return servlet.count(protocol) >= before + 2; }));
        // Requests are numbered from 0, so the first one after the count was taken has the index
        // before, and the repeat the next.
        EXPECT_EQ(servlet.element(protocol, u("UT"), before), u("40"));
        EXPECT_EQ(servlet.element(protocol, u("UT"), before + 1), u("0")) << "the whole list asked";
        EXPECT_TRUE(waitFor([&] { return list.keys() == (QStringList{u("2"), u("3")}); })) << list.keys().join(u(",")).toStdString();
        // The held stamp may go down in this one case. Keeping 40 would make every later reply
        // look like another restart.
        EXPECT_EQ(((*memory).*c.stamp).stamp(), 5) << "the restarted centre's stamp";
        pumpFor(50);
        EXPECT_EQ(servlet.count(protocol), before + 2) << "asked whole once, not again and again";
    }
}

// The trader logs on again after the centre restarted, and the restarted centre's counter
// has already passed the stamp the day's files hold: nothing in its answers would tell. The
// new session asks orders and trades whole, and the answers replace what the files brought
// back: the old centre's orders and trades go, the order and the fill it took since its
// restart are listed. Within one session the lists ask only for changes; the pull (刷新)
// asks whole.
TEST_F(M3QueryScreensTest, ANewSessionAsksOrdersAndTradesWholeAndTheAnswersReplaceTheOldCentresRows)
{
    // Unlike listReply alone, this puts the stamp in front, the part that changes from step to
    // step in this test.
    const auto orders = [](const char* stamp, const QString& rows) {
        return listReply("my_order_query", QStringLiteral("<UT>%1</UT><TTLREC>0</TTLREC>").arg(QLatin1String(stamp)), rows);
    };
    const auto tradeNumbers = [](M3Trade_TradeQueryVC* s) {
        QStringList out = column(s->cardList(), "tradeNumber");
        out.sort();
        return out;
    };
    QString oldOrders, oldTrades;
    QStringList oldOrderNumbers, oldTradeNumbers;
    // Gives orders 101 to 106 and trades 501 to 506. The trades are prepended so that the page
    // runs from the newest down, as the other trade pages do; the expected numbers are collected
    // in ascending order to match the sorted lists.
    for (int i = 1; i <= 6; ++i) {
        const QByteArray order = QByteArray::number(100 + i), trade = QByteArray::number(500 + i);
        oldOrders += orderRec(order.constData(), "1");
        oldTrades.prepend(tradeRec(trade.constData()));
        oldOrderNumbers.append(QString::fromLatin1(order));
        oldTradeNumbers.append(QString::fromLatin1(trade));
    }

    // The old centre: each list's first ask is whole, the next asks since what it holds.
    servlet.script(u("my_order_query"), {orders("40", oldOrders), orders("41", QString())});
    servlet.script(u("query_trade"), {tradePage("1", oldTrades), tradePage("1", QString())});
    auto* cancel = show(new M3Trade_OrderCancelVC(profile));
    ASSERT_TRUE(waitFor([&] { return sortedNumbers(cancel->dataArray()) == oldOrderNumbers; }));
    EXPECT_EQ(servlet.element(u("my_order_query"), u("UT"), 0), u("0"));
    // Opening the page may take more than one request, so the count is taken once its list is
    // complete.
    int asked = servlet.count(u("my_order_query"));
    cancel->queryOrderData();
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("my_order_query")) == asked + 1; }));
    EXPECT_EQ(servlet.element(u("my_order_query"), u("UT")), u("40")) << "within one session only the changes";
    auto* trades = show(new M3Trade_TradeQueryVC(profile));
    ASSERT_TRUE(waitFor([&] { return tradeNumbers(trades) == oldTradeNumbers; }));
    EXPECT_TRUE(servlet.element(u("query_trade"), u("LAST_TRADE_ID"), 0).isEmpty());
    asked = servlet.count(u("query_trade"));
    trades->queryTradeData();
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("query_trade")) == asked + 1; }));
    EXPECT_EQ(servlet.element(u("query_trade"), u("LAST_TRADE_ID")), u("506")) << "within one session only newer trades";
    // Removes the last screen before the session ends, so that none is left working on data about
    // to be disposed of.
    window->setRootViewController(new ViewController);
    settle();

    // The session ends (its lists go to the day's files), the centre restarts, and the
    // trader logs on again: the files bring the old centre's rows back.
    memory->dispose();
    scriptStart();
    memory = startSession();
    // Six rows in each list before any screen has asked: they come from the files, and without
    // this check the replacement below could pass on an empty list.
    ASSERT_EQ(memory->snapshot(M3Trade_MemoryData::kOrderArray)->size(), 6);
    ASSERT_EQ(memory->snapshot(M3Trade_MemoryData::kTradeArray)->size(), 6);

    // The restarted centre has counted past 40 and numbers its orders and trades anew.
    servlet.script(u("my_order_query"), {orders("950", orderRec("1", "2"))});
    servlet.script(u("query_trade"), {tradePage("1", tradeRec("1"))});
    asked = servlet.count(u("my_order_query"));
    cancel = show(new M3Trade_OrderCancelVC(profile));
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("my_order_query")) > asked; }));
    // The index asked picks the first request of the new session; a later one may already carry
    // the new stamp.
    EXPECT_EQ(servlet.element(u("my_order_query"), u("UT"), asked), u("0")) << "not since the old centre's 40";
    EXPECT_TRUE(waitFor([&] { return sortedNumbers(cancel->dataArray()) == QStringList{u("1")}; }))
        << sortedNumbers(cancel->dataArray()).join(u(",")).toStdString();
    EXPECT_EQ(memory->orderLastUpdateTime.stamp(), 950);
    asked = servlet.count(u("query_trade"));
    trades = show(new M3Trade_TradeQueryVC(profile));
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("query_trade")) > asked; }));
    // Asked above 506, the new centre's trade 1 would not be included, since its numbering has
    // begun again at the bottom.
    EXPECT_TRUE(servlet.element(u("query_trade"), u("LAST_TRADE_ID"), asked).isEmpty())
        << "the newest page, not above the old centre's 506";
    EXPECT_TRUE(waitFor([&] { return tradeNumbers(trades) == QStringList{u("1")}; }))
        << tradeNumbers(trades).join(u(",")).toStdString();

    // The pull asks whole again, and its answer replaces the list.
    servlet.script(u("query_trade"), {tradePage("1", tradeRec("2") + tradeRec("1"))});
    asked = servlet.count(u("query_trade"));
    trades->gridView()->refreshHeader()->trigger();
    ASSERT_TRUE(waitFor([&] { return tradeNumbers(trades) == (QStringList{u("1"), u("2")}); }));
    EXPECT_TRUE(servlet.element(u("query_trade"), u("LAST_TRADE_ID"), asked).isEmpty()) << "asked whole, not above 1";
    servlet.script(u("my_order_query"), {orders("951", orderRec("2", "1"))});
    // A new screen in the same session: it asks since 950, and order 2 is merged beside order 1
    // and does not replace it. The pull that follows gets the same single row but ends with a
    // different list.
    cancel = show(new M3Trade_OrderCancelVC(profile));
    ASSERT_TRUE(waitFor([&] { return sortedNumbers(cancel->dataArray()) == (QStringList{u("1"), u("2")}); }));
    EXPECT_EQ(servlet.element(u("my_order_query"), u("UT")), u("950")) << "a change since the session's stamp";
    servlet.script(u("my_order_query"), {orders("952", orderRec("2", "1"))});
    asked = servlet.count(u("my_order_query"));
    // The page is told of a scroll before its header is fetched, and the next line stops the test
    // if there is still no header to pull.
    cancel->scrollViewDidScroll();
    ASSERT_TRUE(cancel->refreshHeader());
    cancel->refreshHeader()->trigger();
    // The reply holds order 2 alone. Merged as a change it would leave both orders listed; as the
    // answer to a request from 0 it is the complete list, so order 1 has to go.
    ASSERT_TRUE(waitFor([&] { return sortedNumbers(cancel->dataArray()) == QStringList{u("2")}; }))
        << "the whole list replaces: order 1 is gone";
    EXPECT_EQ(servlet.element(u("my_order_query"), u("UT"), asked), u("0"));
}
