// The direct-sell M3 query page on a fake trade server (literal replies, step clock): the
// nine-row menu; listing and pick orders and their deals as lists of one shared cache told
// apart by order mode, the side filter only where the market lists both sides, the pick
// deal's listing number and the transfer price of a contract deal; the holding shortcuts
// by listing mode, batch support and side; the holding detail's remaining days; and a
// declaration without a price.
#include "DirectSellM3Fixture.h"
#include "DirectSellM3/DirectSellM3_Delay.h"
#include "DirectSellM3/DirectSellM3_Query.h"
#include "DirectSellM3/DirectSellM3_Records.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Label.h"
#include "M3TradeTemplate/M3Trade_NSUserDefaultsTools.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "platform/ui/TextField.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/DispatchQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

QByteArray listReply(const char* protocol, const QString& result, const QString& rows)
{
    return protocolReply(u(protocol), u("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>%1</RESULT>"
                                        "<RESULTLIST>%2</RESULTLIST>")
                                          .arg(result, rows));
}

// An order of the day: number, side, kind and order mode.
QString order(const char* number, const char* side, const char* kind, const char* mode)
{
    return u("<REC><OR_N>%1</OR_N><TIME>2026-01-05 10:20:30</TIME><STA>1</STA><TYPE>%2</TYPE><SE_F>%3</SE_F>"
             "<TR_I>ds01</TR_I><CO_I>C1</CO_I><PRI>10.05</PRI><QTY>3</QTY><BAL>2</BAL><OPT>%4</OPT></REC>")
        .arg(QLatin1String(number), QLatin1String(side), QLatin1String(kind), QLatin1String(mode));
}

// A deal: number, side, order mode, transfer price and the listing picked (none: left out).
QString deal(const char* number, const char* side, const char* mode, const char* transferPrice,
             const char* listing = nullptr)
{
    return u("<REC><TR_N>%1</TR_N><OR_N>9%1</OR_N><TI>2026-01-05 10:00:00</TI><TY>%2</TY><SE_F>1</SE_F>"
             "<TR_I>ds01</TR_I><CO_I>C1</CO_I><PR>8.5</PR><QTY>1</QTY><O_PR>%4</O_PR><LIQPL>-1.5</LIQPL>"
             "<COMM>0.3</COMM><OPT>%3</OPT>%5</REC>")
        .arg(QLatin1String(number), QLatin1String(side), QLatin1String(mode), QLatin1String(transferPrice),
             listing ? u("<OO>%1</OO>").arg(QLatin1String(listing)) : QString());
}

QByteArray tradePage(const char* rew, const QString& rows)
{
    return listReply("query_trade", u("<TTLREC>0</TTLREC><REW>%1</REW>").arg(QLatin1String(rew)), rows);
}

QStringList column(const ExpandableCardList& list, const char* key)
{
    QStringList out;
    for (const CardRow& row : list.rows()) out.append(row.text(u(key)));
    return out;
}

} // namespace

class DirectSellM3QueryTest : public DirectSellM3Test {
protected:
    void SetUp() override
    {
        DirectSellM3Test::SetUp();
        DirectSellM3_TradeInterface::registerScreens();
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window->setRootViewController(new ViewController);
        settle();
        DispatchQueue::global().waitForDone();
        memory.reset();
        DirectSellM3Test::TearDown();
    }
    void startMarket(const char* mode, const char* batch)
    {
        scriptConfig(u(mode), u(batch));
        memory = setUp(entry);
        ASSERT_TRUE(memory);
    }
    NavigationController* show(ViewController* screen)
    {
        nav = new NavigationController(screen);
        window->setRootViewController(nav);
        settle();
        return nav;
    }

    DirectSellM3_TradeInterface entry;
    std::shared_ptr<M3Trade_MemoryData> memory;
    NavigationController* nav = nullptr;
};

// Nine rows in five sections, whatever the market: each index opens its own screen, a fresh
// one on every tap; past the last pair the condition-order query.
TEST_F(DirectSellM3QueryTest, TheMenuOpensEachQueryFreshOnEveryTap)
{
    startMarket("1", "0");
    auto* menu = DirectSellM3_MainListsVC::allocAndInitFromStoryboard();
    ASSERT_TRUE(menu);
    show(menu);
    ASSERT_EQ(menu->numberOfSectionsInTableView(nullptr), 5);
    const struct {
        int section, row;
        const char* className;
        const char* title;
    } rows[] = {
        {0, 0, "DirectSellM3_CommodityInfoQueryVC", "DirectSellM3_CommodityInfo"},
        {0, 1, "DirectSellM3_FirmInfoQueryVC", "DirectSellM3_FirmInfo"},
        {1, 0, "DirectSellM3_PendingOrderInfoVC", "DirectSellM3_PendingOrderInfo"},
        {1, 1, "DirectSellM3_PickOrderInfoVC", "DirectSellM3_PickOrderInfo"},
        {2, 0, "DirectSellM3_PendingOrderDealDetailVC", "DirectSellM3_PendingOrderDealDetail"},
        {2, 1, "DirectSellM3_PickOrderDealDetailVC", "DirectSellM3_PickOrderDealDetail"},
        {3, 0, "DirectSellM3_HoldingCollectQueryVC", "DirectSellM3_HoldingCollectQuery"},
        {3, 1, "DirectSellM3_HoldingDetailVC", "DirectSellM3_HoldingDetail"},
        {4, 0, "DirectSellM3_ConditionOrderQueryVC", "DirectSellM3_ConditionOrderQuery"},
    };
    const Bundle bundle = directSellM3Profile().module.bundle();
    for (const auto& r : rows) {
        for (int tap = 0; tap < 2; ++tap) {
            menu->didSelectRowAtIndexPath(menu->mainListTableView(), IndexPath{r.section, r.row});
            settle();
            ViewController* top = nav->topViewController();
            ASSERT_NE(top, menu) << r.className;
            EXPECT_EQ(top->objectName(), u(r.className));
            EXPECT_NE(bundle.localizedString(u(r.title)), u(r.title)) << "the bundle knows " << r.title;
            EXPECT_TRUE(top->title().contains(bundle.localizedString(u(r.title)))) << r.className;
            // The first tap's screen is marked, and may be freed once popped; a fresh one never carries the
            // mark, even where the allocator hands it the freed screen's address.
            if (tap == 0) top->setProperty("qorvFirstTap", true);
            else EXPECT_FALSE(top->property("qorvFirstTap").isValid()) << "a fresh screen per tap: " << r.className;
            nav->popViewController(false);
            settle();
            AlertController::dismissPresentedAlerts();
        }
    }
}

// One cache of both modes: the listing list shows mode "1", the pick list mode "2", each in
// the cache's order by number; the side filter is offered and applied in mode "0" alone.
TEST_F(DirectSellM3QueryTest, OrderListsSplitTheCacheByModeAndFilterSidesInModeZero)
{
    startMarket("0", "0");
    servlet.script(u("my_order_query"),
                   {listReply("my_order_query", u("<UT>7</UT>"),
                              order("10", "1", "1", "1") + order("9", "2", "2", "2") + order("11", "2", "2", "1") +
                                  order("12", "1", "1", "2"))});
    auto* listing = new DirectSellM3_PendingOrderInfoVC;
    show(listing);
    ASSERT_TRUE(waitFor([&] { return listing->cardList().rows().size() == 2; }));
    EXPECT_EQ(column(listing->cardList(), "orderNumber"), QStringList({u("11"), u("10")}));
    // Each card shows its side and kind as the bundle's picture of it (buy_contract,
    // sell_transfer), never written out beside it.
    const Bundle bundle = directSellM3Profile().module.bundle();
    QList<QImage> marks;
    for (auto* card : listing->findChildren<M3Trade_QueryCard*>()) {
        if (!card->isVisible()) continue;
        EXPECT_FALSE(card->signLabel()->isVisible());
        if (card->signImageView()->isVisible()) marks << card->signImageView()->image().toImage();
    }
    ASSERT_EQ(marks.size(), 2);
    const QImage buyContract = bundle.image(u("buy_contract")).toImage();
    const QImage sellTransfer = bundle.image(u("sell_transfer")).toImage();
    ASSERT_FALSE(buyContract.isNull());
    ASSERT_FALSE(sellTransfer.isNull());
    EXPECT_TRUE((marks[0] == buyContract && marks[1] == sellTransfer) || (marks[0] == sellTransfer && marks[1] == buyContract));
    ASSERT_TRUE(listing->btnItem()) << "mode 0 offers the side filter";
    ASSERT_EQ(listing->filterItems().size(), 3);
    // This module's list lies just under the picture's rim, not under the M3 trade strip.
    ASSERT_TRUE(listing->lcSetView());
    EXPECT_EQ(listing->lcSetView()->viewFrame().height(), 100);
    EXPECT_EQ(listing->lcSetView()->listView()->geometry(), listing->lcSetView()->viewFrame().adjusted(0, 10, 0, 0));
    listing->lcSetViewWithDidSelectRow(IndexPath{0, 2});
    EXPECT_EQ(column(listing->cardList(), "orderNumber"), QStringList({u("11")})) << "sell only";
    EXPECT_EQ(servlet.count(u("my_order_query")), 1) << "a choice sends nothing";

    // The pick list reads the same cache: its query asks only what changed since.
    auto* pick = new DirectSellM3_PickOrderInfoVC;
    nav->pushViewController(pick, false);
    settle();
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("my_order_query")) == 2; }));
    EXPECT_EQ(servlet.element(u("my_order_query"), u("UT")), u("7"));
    ASSERT_TRUE(waitFor([&] { return pick->cardList().rows().size() == 2; }));
    EXPECT_EQ(column(pick->cardList(), "orderNumber"), QStringList({u("12"), u("9")}));
}

TEST_F(DirectSellM3QueryTest, OneSidedMarketsShowNoSideFilterAndEveryRow)
{
    startMarket("1", "0");
    servlet.script(u("my_order_query"),
                   {listReply("my_order_query", u("<UT>7</UT>"), order("10", "1", "1", "1") + order("11", "2", "2", "1"))});
    servlet.script(u("conditionorder_query"), {listReply("conditionorder_query", u("<UT>1</UT>"), QString())});
    auto* listing = new DirectSellM3_PendingOrderInfoVC;
    show(listing);
    ASSERT_TRUE(waitFor([&] { return listing->cardList().rows().size() == 2; }));
    EXPECT_EQ(listing->btnItem(), nullptr);
    EXPECT_TRUE(listing->filterItems().isEmpty());
    // The condition orders keep their filter in every mode.
    auto* conditions = new DirectSellM3_ConditionOrderQueryVC;
    nav->pushViewController(conditions, false);
    settle();
    EXPECT_TRUE(conditions->btnItem());
}

// A row's kind as its text shows it; any other text has none, and the card keeps its
// picture.
TEST(DirectSellM3QueryRows, KindByTheRowsText)
{
    const auto& kindOf = directSellM3Profile().queries->cardKind;
    ASSERT_TRUE(kindOf);
    const Bundle bundle = directSellM3Profile().module.bundle();
    const struct {
        QString text;
        const char* kind;
    } rows[] = {{bundle.localizedString(u("orderType1")), "1"},
                {bundle.localizedString(u("orderType2")), "2"},
                {u("--"), nullptr},
                {QString(), nullptr}};
    for (const auto& r : rows) {
        const QString kind = kindOf(CardRow::fromMap({{u("bsFlag"), u("1")}, {u("orderType"), r.text}}));
        EXPECT_EQ(kind, r.kind ? u(r.kind) : QString()) << r.text.toStdString();
        EXPECT_EQ(kind.isNull(), r.kind == nullptr) << r.text.toStdString();
    }
}

// Deals of both modes in one cache: each list its mode; a pick deal names the listing it
// took; a contract deal's zero transfer price shows "--". Pages ask around the cache.
TEST_F(DirectSellM3QueryTest, DealListsByModeWithTheirPagesAroundTheCache)
{
    startMarket("0", "0");
    servlet.script(u("query_trade"),
                   {tradePage("1", deal("30", "1", "1", "0") + deal("29", "2", "2", "12.5", "777") +
                                       deal("28", "1", "2", "0.00")),
                    tradePage("0", deal("20", "2", "1", "0")), tradePage("1", QString())});
    auto* pick = new DirectSellM3_PickOrderDealDetailVC;
    show(pick);
    ASSERT_TRUE(waitFor([&] { return pick->cardList().rows().size() == 2; }));
    EXPECT_TRUE(servlet.element(u("query_trade"), u("LAST_TRADE_ID"), 0).isEmpty()) << "empty cache: no number";
    EXPECT_EQ(servlet.element(u("query_trade"), u("RECCNT"), 0), u("20"));
    EXPECT_EQ(column(pick->cardList(), "tradeNumber"), QStringList({u("29"), u("28")}));
    EXPECT_EQ(column(pick->cardList(), "pendingOrderNum"), QStringList({u("777"), u("--")}));
    EXPECT_EQ(column(pick->cardList(), "transferPrice"), QStringList({u("12.5"), u("--")}));

    // Older page from the oldest cached deal, then the newer one from the newest.
    pick->moreTradeData();
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("query_trade")) == 2; }));
    EXPECT_EQ(servlet.element(u("query_trade"), u("LAST_TRADE_ID")), u("28"));
    EXPECT_EQ(servlet.element(u("query_trade"), u("RECCNT")), u("-20"));
    pick->queryTradeData();
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("query_trade")) == 3; }));
    EXPECT_EQ(servlet.element(u("query_trade"), u("LAST_TRADE_ID")), u("30"));
    EXPECT_EQ(servlet.element(u("query_trade"), u("RECCNT")), u("20"));

    auto* listing = new DirectSellM3_PendingOrderDealDetailVC;
    nav->pushViewController(listing, false);
    settle();
    ASSERT_TRUE(waitFor([&] { return listing->cardList().rows().size() == 2; }));
    EXPECT_EQ(column(listing->cardList(), "tradeNumber"), QStringList({u("30"), u("20")})) << "the older page appended";
    EXPECT_EQ(column(listing->cardList(), "transferPrice"), QStringList({u("--"), u("--")}));
    EXPECT_FALSE(listing->cardList().rows().value(0).contains(u("pendingOrderNum")));
    listing->lcSetViewWithDidSelectRow(IndexPath{0, 1});
    EXPECT_EQ(column(listing->cardList(), "tradeNumber"), QStringList({u("30")})) << "buy only";
}

// The short deal card of each list: a listing deal names the trader's own listing (the
// order that traded) beside the deal number; a pick deal shows the deal's time there, the
// listing it took waits on the long card.
TEST_F(DirectSellM3QueryTest, ShortDealCardsShowTheNumbersOfTheirList)
{
    startMarket("0", "0");
    servlet.script(u("query_trade"), {tradePage("1", deal("30", "1", "1", "0") + deal("29", "2", "2", "0", "777"))});
    const struct {
        const char* name;
        std::function<M3Trade_TradeQueryVC*()> make;
        const char* beside;    // the figure beside the deal number, and its value
        const char* shown;
        const char* missing;   // a figure the short card leaves to the long one
    } lists[] = {{"listing deals", [] { return new DirectSellM3_PendingOrderDealDetailVC; }, "orderNumber", "930", "tradeTime"},
                 {"pick deals", [] { return new DirectSellM3_PickOrderDealDetailVC; }, "tradeTime", "10:00:00", "orderNumber"}};
    show(new ViewController);
    for (const auto& list : lists) {
        SCOPED_TRACE(list.name);
        M3Trade_TradeQueryVC* screen = list.make();
        nav->pushViewController(screen, false);
        settle();
        ASSERT_TRUE(waitFor([&] { return screen->cardList().rows().size() == 1; }));
        auto* card = qobject_cast<ListCard*>(screen->cardList().cellForRowAtIndexPath(screen->gridView(), {0, 0}));
        ASSERT_TRUE(card);
        ASSERT_FALSE(card->isLongCard());
        const QString key = u(list.beside);
        ASSERT_TRUE(card->label(u("tradeNumber")));
        ASSERT_TRUE(card->label(key)) << key.toStdString();
        EXPECT_EQ(card->label(key)->text(), u(list.shown));
        EXPECT_EQ(card->label(u(list.missing)), nullptr);
    }
}

// Holding detail: one card kind, the remaining days as received or "--", margin as money.
TEST_F(DirectSellM3QueryTest, HoldingDetailShowsTheRemainingDaysOnEveryCard)
{
    startMarket("0", "0");
    servlet.script(u("holdpositionbyprice"),
                   {betaRows("holdpositionbyprice",
                             u("<REC><CO_I>C2</CO_I><BS>1</BS><PRC>10.5</PRC><QTY>3</QTY><MAR>1234.5</MAR>"
                               "<REMAINDAY>5</REMAINDAY><HOLDDATE>2026-01-02</HOLDDATE></REC>"
                               "<REC><CO_I>C1</CO_I><BS>2</BS><PRC>9</PRC><QTY>1</QTY><MAR>0</MAR>"
                               "<REMAINDAY></REMAINDAY><HOLDDATE>2026-01-03</HOLDDATE></REC>"
                               "<REC><CO_I>C3</CO_I><BS>2</BS><PRC>9</PRC><QTY>1</QTY><MAR>7</MAR>"
                               "<REMAINDAY>-2</REMAINDAY><HOLDDATE>2026-01-03</HOLDDATE></REC>"))});
    auto* detail = new DirectSellM3_HoldingDetailVC;
    show(detail);
    ASSERT_TRUE(waitFor([&] { return detail->dataArray().size() == 3; }));
    QStringList days, margins;
    for (const QVariantMap& row : detail->dataArray()) {
        days.append(row.value(u("dateText")).toString());
        margins.append(row.value(u("margin")).toString());
        EXPECT_FALSE(detail->isShortRow(row)) << "one card kind";
    }
    EXPECT_EQ(days, QStringList({u("--"), u("5"), u("-2")}));
    EXPECT_EQ(margins, QStringList({u("0.00"), u("1,234.50"), u("7.00")}));
}

// ---------------------------------------------------------------- holding shortcuts

struct ShortcutCase {
    const char* name;
    const char* mode;
    const char* batch;
    bool buy;
    const char* refusal;   // the alert's key; null: allowed
    int page;              // "buyOrSellFromHolding" of the hand-off
    bool noticeObject;     // the change-page notice carries the hand-off
};

class DirectSellM3ShortcutTest : public DirectSellM3QueryTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(DirectSellM3ShortcutTest, ListingModeBatchAndSide)
{
    const ShortcutCase& c = GetParam();
    startMarket(c.mode, c.batch);
    servlet.script(u("holding_query"),
                   {betaRows("holding_query", u("<REC><CO_I>C1</CO_I><BU_H>2</BU_H><SE_H>3</SE_H><B_V_H>2</B_V_H>"
                                                "<S_V_H>3</S_V_H><BU_A>10</BU_A><SE_A>11</SE_A><GO_Q>0</GO_Q>"
                                                "<FL_P>1.5</FL_P><MAR>30</MAR></REC>"))});
    auto* root = new ViewController;
    show(root);
    auto* summary = new DirectSellM3_HoldingCollectQueryVC;
    nav->pushViewController(summary, false);
    settle();
    ASSERT_TRUE(waitFor([&] { return summary->dataArray().size() == 1; }));

    int notices = 0;
    bool carried = false;
    QVariantMap object;
    QObject listening;   // ends the observer however the test ends
    NotificationCenter::defaultCenter().addObserver(u("DirectSellM3TradeMainVC_changeChildVC"), &listening,
                                                    [&](const Notification& n) {
                                                        ++notices;
                                                        carried = n.object.has_value();
                                                        if (const auto* m = n.objectAs<QVariantMap>()) object = *m;
                                                    });
    if (c.buy) summary->goRotBuy(0);
    else summary->goRotSell(0);
    settle();
    const M3Trade_NSUserDefaultsTools tools(directSellM3Profile());
    if (c.refusal) {
        ASSERT_TRUE(waitFor([] { return AlertController::topAlert() != nullptr; }));
        EXPECT_EQ(AlertController::topAlert()->message(),
                  directSellM3Profile().module.bundle().localizedString(u(c.refusal)));
        EXPECT_EQ(notices, 0);
        EXPECT_TRUE(tools.isFromHoilding().isEmpty());
        EXPECT_EQ(nav->topViewController(), summary) << "the screen stays";
        return;
    }
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(carried, c.noticeObject);
    const QVariantMap handOff = tools.isFromHoilding();
    EXPECT_EQ(handOff.value(u("buyOrSellFromHolding")).toInt(), c.page);
    EXPECT_EQ(handOff.value(u("commodityIDFromHolding")).toString(), u("C1"));
    const char* quantityKey = c.buy ? "canSellGoodsFromHolding" : "canBuyGoodsFromHolding";
    EXPECT_EQ(handOff.value(u(quantityKey)).toString(), c.buy ? u("3") : u("2"));
    EXPECT_EQ(object, c.noticeObject ? handOff : QVariantMap());
    EXPECT_EQ(nav->topViewController(), root) << "the summary leaves for the order page";
}

INSTANTIATE_TEST_SUITE_P(
    Shortcuts, DirectSellM3ShortcutTest,
    ::testing::Values(ShortcutCase{"bothSidesBuy", "0", "0", true, nullptr, 0, false},
                      ShortcutCase{"bothSidesSell", "0", "0", false, nullptr, 1, true},
                      ShortcutCase{"sellOnlyBuyRefused", "2", "0", true, "systemOrderSell", 0, false},
                      ShortcutCase{"sellOnlySellIsPageZero", "2", "0", false, nullptr, 0, true},
                      ShortcutCase{"buyOnlySellRefused", "1", "0", false, "systemOrderBuy", 0, false},
                      ShortcutCase{"buyOnlyBuy", "1", "0", true, nullptr, 0, false},
                      ShortcutCase{"sellOnlyWithBatchBuys", "2", "1", true, nullptr, 0, false},
                      ShortcutCase{"buyOnlyWithBatchSells", "1", "1", false, nullptr, 1, true}),
    [](const ::testing::TestParamInfo<ShortcutCase>& info) { return std::string(info.param.name); });

// The frame reads a change-page notice without an object as page 0, and a one-sided
// frame shows its single order page for either side.
TEST_F(DirectSellM3QueryTest, TheMainFrameTakesANoticeWithoutObjectAsPageZero)
{
    startMarket("0", "0");
    auto* frame = DirectSellM3_MainTradeVC::allocAndInitFromStoryboard();
    ASSERT_TRUE(frame);
    show(frame);
    frame->goToTargetPageWithIndex(2);
    settle();
    ASSERT_EQ(frame->currentPage(), 2);
    ModuleNotifications::post(directSellM3Profile().module, directSellM3Profile().changePageNotification);
    settle();
    EXPECT_EQ(frame->currentPage(), 0);
    ModuleNotifications::post(directSellM3Profile().module, directSellM3Profile().changePageNotification,
                              QVariantMap{{u("buyOrSellFromHolding"), 1}});
    settle();
    EXPECT_EQ(frame->currentPage(), 1);
    // Another object type is no page request.
    ModuleNotifications::post(directSellM3Profile().module, directSellM3Profile().changePageNotification, u("C1"));
    settle();
    EXPECT_EQ(frame->currentPage(), 1);
}

// ---------------------------------------------------------------- declarations

// The module declares without a price: its form has no price field and the document no
// price element.
TEST_F(DirectSellM3QueryTest, ADeclarationCarriesNoPrice)
{
    startMarket("0", "0");
    servlet.script(u("delay_hq"),
                   {protocolReply(u("delay_hq"), u("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>9</UT></RESULT>"
                                                   "<RESULTLIST><REC><CO_I>C1</CO_I><BQ>3</BQ><SQ>4</SQ><TTQ>6</TTQ>"
                                                   "<TQ>2</TQ><PR>10.5</PR><SQTY>1</SQTY><N_F>0</N_F></REC>"
                                                   "</RESULTLIST>"))});
    servlet.script(u("delayorder_query"), {listReply("delayorder_query", u("<UT>0</UT>"), QString())});
    servlet.script(u("delay_tradestatus_query"),
                   {protocolResult(u("delay_tradestatus_query"), 0, {}, u("<STA>0</STA>"))});
    servlet.script(u("delayorder"), {protocolResult(u("delayorder"), 0)});
    auto* page = new DirectSellM3_DelayVC;
    show(page);
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 1; }));
    page->delayBtnClicked(0);
    ASSERT_TRUE(waitFor([&] { return page->pSubmitView() && page->submitView()->isVisible(); }));
    EXPECT_FALSE(page->pSubmitView()->priceField());
    page->buyClicked();
    page->pSubmitView()->quantityField()->insertText(u("5"));
    page->submitOrderClicked();
    auto* sheet =
        qobject_cast<UtilTradeOrderAlertViewController*>(window->rootViewController()->topPresentedViewController());
    ASSERT_TRUE(sheet);
    sheet->okbuttonCilck();
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("delayorder")) == 1; }));
    EXPECT_EQ(servlet.element(u("delayorder"), u("U")), u("ds01"));
    EXPECT_EQ(servlet.element(u("delayorder"), u("B_S")), u("1"));
    EXPECT_EQ(servlet.element(u("delayorder"), u("Q")), u("5"));
    EXPECT_EQ(servlet.element(u("delayorder"), u("S_B")), u("1"));
    EXPECT_TRUE(servlet.element(u("delayorder"), u("D_P")).isNull()) << "no price element";
    ASSERT_TRUE(waitFor([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), directSellM3Profile().module.bundle().localizedString(u("delaySuccess")));
}

// Every order and deal card, short and long, holds all its figures: no line runs past the
// card's foot or is squeezed below a line of text.
TEST(DirectSellM3QueryCards, EveryFigureFitsItsCard)
{
    const struct {
        const char* name;
        M3Trade_CardQueryVC::Spec spec;
    } lists[] = {{"listing orders", DirectSellM3_QuerySpecs::pendingOrders()},
                 {"pick orders", DirectSellM3_QuerySpecs::pickOrders()},
                 {"listing deals", DirectSellM3_QuerySpecs::pendingOrderDeals()},
                 {"pick deals", DirectSellM3_QuerySpecs::pickOrderDeals()}};
    const Bundle bundle = directSellM3Profile().module.bundle();
    for (const auto& list : lists) {
        for (const bool isLong : {false, true}) {
            SCOPED_TRACE(std::string(list.name) + (isLong ? ", long" : ", short"));
            const ListCard::Layout& layout = isLong ? list.spec.longLayout : list.spec.shortLayout;
            const int height = qRound(isLong ? list.spec.longHeight : list.spec.shortHeight);
            M3Trade_QueryCard card(bundle, QStringLiteral("card"), layout, isLong);
            card.resize(390, height);
            card.show();   // lays the card out
            ASSERT_FALSE(layout.fields.isEmpty());
            for (const ListCard::Field& f : layout.fields) {
                const QRect shown = card.label(f.key)->geometry();
                EXPECT_LE(shown.bottom(), height - 1) << f.key.toStdString() << " runs past the card";
                EXPECT_GE(shown.height(), 16) << f.key.toStdString() << " squeezed";
            }
        }
    }
}
