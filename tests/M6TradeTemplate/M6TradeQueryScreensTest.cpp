// The withdraw page and the query screens of the M6 trade template, run under the
// invented module's profile against the fake trade server.
#include "M6TradeSessionFixture.h"
#include "M6TradeTemplate/M6Trade_NSUserDefaultsTools.h"
#include "M6TradeTemplate/M6Trade_SelectItemsUtil.h"
#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"
#include "M6TradeTemplate/Queries/M6Trade_CardQueryVC.h"
#include "M6TradeTemplate/Queries/M6Trade_HoldingVCs.h"
#include "M6TradeTemplate/Queries/M6Trade_InfoQueryVCs.h"
#include "M6TradeTemplate/Queries/M6Trade_WithdrawOrderVC.h"
#include "M6TradeTemplate/Lists/M6Trade_ListTexts.h"
#include "FrameworkInterface/SessionNotifications.h"
#include "TradeKit/CacheMerge.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/NoDataView.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Storyboard.h"
#include "support/FigureSweep.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// The stamp goes out as UT. The screens store it as the order list's last update time and send it
// back as UT in the next order query: a reply stamped "88" makes the next request carry 88. An
// empty stamp with no rows stands for a reply that changes nothing. The two-argument arg fills
// both places in one pass, so a percent sign inside the rows is not taken for a place marker.
QByteArray orderReply(const char* stamp, const QString& rows)
{
    return replyDocument("my_order_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>0</TC><UT>%1</UT>"
                                                         "</RESULT><RESULTLIST>%2</RESULTLIST>")
                                               .arg(QLatin1String(stamp), rows));
}

// The markers are numbered by argument, not by position, so the time is %4 although it comes
// second in the record. Price and quantity are chosen to show formatting: 1234.565 has three
// decimals, so rounding to two would be seen, and 10.00 has zeros that a card may drop. The
// commodity is C1 in each row, the one the fixture's list knows as 商品1.
QString orderRow(const char* num, const char* status, const char* bs = "1", const char* time = "2026-01-05 09:30:00")
{
    return QStringLiteral("<REC><ON>%1</ON><OT>%4</OT><OS>%2</OS><COI>C1</COI><BS>%3</BS><OC>1</OC><OP>1234.565</OP>"
                          "<OQ>10.00</OQ><BAL>10</BAL></REC>")
        .arg(QLatin1String(num), QLatin1String(status), QLatin1String(bs), QLatin1String(time));
}

// Unlike an order reply, this one has no UT: deals are paged by number, not by stamp. The next
// request names the newest cached deal in LTI, so the rows passed here decide what that request
// must carry.
QByteArray dealReply(const char* queryMode, const QString& rows)
{
    return replyDocument("trade_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>0</TC><REW>%1</REW>"
                                                      "</RESULT><RESULTLIST>%2</RESULTLIST>")
                                            .arg(QLatin1String(queryMode), rows));
}

// One number makes both identities: deal "5" belongs to order "85", so a test can tell the deal
// number from the order number on a card. The two fees, 1.2 and 0.3, are sent apart and appear on
// the card as one service fee of 1.50. A profit of "3.5" or a loss of "-1" picks the colour of the
// transfer figure.
QString dealRow(const char* num, const char* bs, const char* pl = "0")
{
    return QStringLiteral("<REC><TN>%1</TN><ON>8%1</ON><TI>2026-01-05 10:00:00</TI><COI>C2</COI><BS>%2</BS><OC>2</OC>"
                          "<TP>12.5</TP><TQ>1</TQ><TF>1.2</TF><ACF>0.3</ACF><CPL>%3</CPL></REC>")
        .arg(QLatin1String(num), QLatin1String(bs), QLatin1String(pl));
}

// Takes the rows in the order the screen holds them, so one comparison with a QStringList checks
// the number of rows, their order and their content. It works for lists of card rows and of plain
// maps alike, since it needs no more than value(key). It also reads the key from every row, which
// matters where a card fixes its texts on first reading.
template <typename Rows>
QStringList column(const Rows& rows, const char* key)
{
    QStringList out;
    for (const auto& r : rows) out.append(r.value(QLatin1String(key)).toString());
    return out;
}

// Adds no state or set-up to the shared fixture; it gives these tests a suite name of their own.
// Each test still has to call startSession before it shows a screen.
class M6TradeQueryScreensTest : public M6ScreenTest {};

// ---------------------------------------------------------------- order query

TEST_F(M6TradeQueryScreensTest, OrderQueryMergesFromTheStampAndShowsTheCacheByNumberValue)
{
    auto memory = startSession();
    // A stamp that differs from zero and from those in the replies shows that the first request
    // takes its UT from the memory.
    memory->setOrderLastUpdateTime(77);
    // Order 9 is sent before 10 to make the sort visible: compared as text "9" would rank above
    // "10", while by value 10 comes first. Order 9 is also the one sell order, which the filter
    // step further down relies on. The third reply has neither rows nor a stamp.
    server.script(QStringLiteral("my_order_query"),
                  {orderReply("88", orderRow("9", "1", "2") + orderRow("10", "3")),
                   orderReply("99", orderRow("100", "1")), orderReply("", QString())});
    auto* screen = show(new M6Trade_OrderInfoVC(profile));
    ASSERT_TRUE(waitForRequests("my_order_query", 1));
    ASSERT_TRUE(pumpUntil([&] { return screen->cardList().rows().size() == 2; }));
    EXPECT_EQ(server.element(QStringLiteral("my_order_query"), QStringLiteral("UT")), QStringLiteral("77"));
    EXPECT_EQ(memory->orderLastUpdateTime(), 88);
    EXPECT_EQ(column(screen->cardList().rows(), "orderBillNum"), (QStringList{"10", "9"})) << "10 above 9, as in the cache";
    const auto cache = memory->snapshot(M6Trade_MemoryData::kOrderArray);
    ASSERT_EQ(cache->size(), 2);
    // Read straight from the cached record by its wire name ON, not through a card, so this checks
    // the order of the cache itself and not an order the screen might have made for display.
    EXPECT_EQ(CacheMerge::ElementKey(QStringLiteral("ON"))(*cache->first()), QStringLiteral("10")) << "the cache stays numeric";
    EXPECT_FALSE(screen->noDataView()->isVisibleTo(screen));

    // The second card opened; a reply that puts another order there shows that one opened.
    screen->cardList().buttonShowLongCellClick(1);
    ASSERT_NE(screen->cardList().longCard(), nullptr);
    // Rows are 10, 9 at this point, so position 1 is order 9. Once order 100 arrives they are 100,
    // 10, 9 and the same position holds order 10.
    EXPECT_EQ(screen->cardList().longCard()->label(QStringLiteral("orderBillNum"))->text(), QStringLiteral("9"));
    screen->query();
    ASSERT_TRUE(pumpUntil([&] { return screen->cardList().rows().size() == 3; }));
    EXPECT_EQ(server.element(QStringLiteral("my_order_query"), QStringLiteral("UT")), QStringLiteral("88"));
    // The selection is a position and not an order number. The long card is therefore fetched
    // again after the reply and must show the order that moved into position 1.
    EXPECT_EQ(screen->cardList().selectedCellIndex(), 1);
    ASSERT_NE(screen->cardList().longCard(), nullptr);
    EXPECT_EQ(screen->cardList().longCard()->label(QStringLiteral("orderBillNum"))->text(), QStringLiteral("10"));
    // The reply gave this order one time, OT, and nothing for a withdrawal, so the field shows the
    // mark for an unknown value instead of staying empty.
    EXPECT_EQ(screen->cardList().longCard()->label(QStringLiteral("withDrawOrderTime"))->text(), QStringLiteral("--"));

    // An empty reply keeps cache and stamp, and still draws the cache.
    screen->query();
    ASSERT_TRUE(waitForRequests("my_order_query", 3));
    EXPECT_EQ(memory->orderLastUpdateTime(), 99);
    EXPECT_EQ(column(screen->cardList().rows(), "orderBillNum"), (QStringList{"100", "10", "9"}));

    // The sell filter narrows without asking; the button reads the choice.
    screen->lcSetViewWithDidSelectRow({0, 2});
    // Row 2 of the filter is the sell side, after "all" in row 0 and buy in row 1. Order 9 was
    // sent with side 2 and the others with side 1, so it alone remains.
    EXPECT_EQ(column(screen->cardList().rows(), "orderBillNum"), QStringList{"9"});
    EXPECT_EQ(screen->leftBarBtn()->title(), QStringLiteral("sellFlag"));
    // The filtered list has one row, at position 0, yet the remembered position stays 1. Code that
    // uses this index has to allow for a value past the end of the rows.
    EXPECT_EQ(screen->cardList().selectedCellIndex(), 1) << "a position, kept across the filter";
    EXPECT_EQ(server.count(QStringLiteral("my_order_query")), 3);
    screen->lcSetViewWithDidSelectRow({0, 0});
    EXPECT_EQ(screen->cardList().rows().size(), 3);
}

// The order query's cards ask for commodity names and code texts when first drawn. A card
// first drawn after the commodity list and the code tables moved on shows what the other
// cards of its build show (what the trader saw until then); the next rebuild shows the new
// tables in every card.
TEST_F(M6TradeQueryScreensTest, OrderCardsDrawnLateShowTheTablesOfTheirBuild)
{
    auto memory = startSession();
    QString rows;
    // Thirty orders, numbered 10 to 39, make a list longer than the screen, so the last cards have
    // not been drawn when the tables change. The temporary QByteArray lives until the end of the
    // statement, and orderRow copies its characters into a QString, so the pointer is not used
    // after that.
    for (int n = 10; n < 40; ++n) rows += orderRow(QByteArray::number(n).constData(), "1");
    server.script(QStringLiteral("my_order_query"), {orderReply("88", rows)});
    auto* screen = show(new M6Trade_OrderInfoVC(profile));
    ASSERT_TRUE(pumpUntil([&] { return screen->cardList().rows().size() == 30; }));
    const auto built = memory->snapshot(M6Trade_MemoryData::kCommodityInfoArray);
    // The test proves something only if names were there before the change, so a commodity list
    // left empty by the session must stop it here.
    ASSERT_FALSE(built->isEmpty());

    // Published as the whole commodity list, not merged into it: from here on C1 is the one
    // commodity known and its name is 新名. A card that looked its name up now would show the new
    // one.
    auto renamed = std::make_shared<M6Trade_CommodityInfoResponseRecVO>();
    renamed->commodityID = QStringLiteral("C1");
    renamed->commodityName = QStringLiteral("新名");
    memory->publish(M6Trade_MemoryData::kCommodityInfoArray, M6Trade_MemoryData::CommodityRows{renamed});
    // The dereference makes a copy, so the published snapshot stays as it was for whoever still
    // holds it. The copy is changed and then published whole. The insert replaces the earlier
    // texts under "orderStatus", so status 1 reads 新状态 from then on.
    CodeTables codes = *memory->snapshot(M6Trade_SelectItemsUtil::kCodeTables);
    ASSERT_TRUE(codes.built);
    codes.tables.insert(QStringLiteral("orderStatus"), {{QStringLiteral("1"), QStringLiteral("新状态")}});
    memory->publish(M6Trade_SelectItemsUtil::kCodeTables, codes);

    // The last card lies far below the screen: nothing has drawn it yet.
    const M6Trade_CardRow late = screen->cardList().rows().last();
    // This is the first reading of the last row, and it comes after both tables have moved on. It
    // must still give 商品1 and "ordered": the texts belong to the tables the cards were built with,
    // not to the moment a card is drawn. Otherwise one list could show two names for the same
    // commodity.
    EXPECT_EQ(late.text(QStringLiteral("commodityName")), QStringLiteral("商品1"));
    EXPECT_EQ(late.text(QStringLiteral("orderStatus")), QStringLiteral("ordered"));
    EXPECT_EQ(column(screen->cardList().rows(), "commodityName"), QStringList(30, QStringLiteral("商品1")));

    // The same records go in again without a request to the server. What changes is the build: new
    // cards are made, and they take the tables published since.
    screen->reloadWith(screen->stationArray());
    EXPECT_EQ(column(screen->cardList().rows(), "commodityName"), QStringList(30, QStringLiteral("新名")));
    EXPECT_EQ(column(screen->cardList().rows(), "orderStatus"), QStringList(30, QStringLiteral("新状态")));
    EXPECT_EQ(late.text(QStringLiteral("commodityName")), QStringLiteral("商品1")) << "a card once read keeps its texts";

    // New code tables alone build every card again too.
    codes.tables.insert(QStringLiteral("orderStatus"), {{QStringLiteral("1"), QStringLiteral("又一状态")}});
    // This time the commodity list stays as it is. A rebuild that compared the commodity list
    // alone would keep the old cards and go on showing 新状态.
    memory->publish(M6Trade_SelectItemsUtil::kCodeTables, codes);
    screen->reloadWith(screen->stationArray());
    EXPECT_EQ(column(screen->cardList().rows(), "orderStatus"), QStringList(30, QStringLiteral("又一状态")));
}

TEST_F(M6TradeQueryScreensTest, OrderQueryFollowsTheProfilesNotificationsAndComingBack)
{
    auto memory = startSession();
    // A stamp but no rows: a full answer that says there are no orders. It has to advance the
    // stored stamp to 1 and show the no-data view, unlike a reply without a stamp.
    server.script(QStringLiteral("my_order_query"), {orderReply("1", QString())});
    auto* screen = show(new M6Trade_OrderInfoVC(profile));
    ASSERT_TRUE(pumpUntil([&] { return screen->noDataView()->isVisibleTo(screen); })) << "no order at all";
    EXPECT_EQ(memory->orderLastUpdateTime(), 1) << "a whole answer, empty or not, is the list as of its stamp";

    // The screen listens to the names its profile gives, here those beginning with "Alpha". The
    // foreign name is posted first and given time to act, so the count of 1 shows that it was
    // ignored and not merely late.
    NotificationCenter::defaultCenter().post(QStringLiteral("Timebargain_broadcast_order"));
    settle();
    EXPECT_EQ(server.count(QStringLiteral("my_order_query")), 1) << "another module's name";
    NotificationCenter::defaultCenter().post(QStringLiteral("Alpha_broadcast_order"));
    ASSERT_TRUE(waitForRequests("my_order_query", 2));

    // Away and back: the notification asks once more; then 20 s away asks nothing, 21 s does.
    auto* other = new ViewController;
    nav->pushViewController(other, false);
    settle();
    nav->popViewController(false);
    ASSERT_TRUE(waitForRequests("my_order_query", 3));
    // Total is the running count of order requests, not the number per visit. Three have been made
    // by now: 20 s away leaves it at 3, and 21 s raises it to 4, which puts the limit just above
    // 20 s.
    const struct {
        qint64 ms;
        int total;
    } visits[] = {{20'000, 3}, {21'000, 4}};
    for (const auto& v : visits) {
        nav->pushViewController(new ViewController, false);
        settle();
        // The test clock is moved while the other screen is on top, so the absence is measured
        // without real waiting. The move has to come before the pop, because the screen judges its
        // absence when it comes back.
        clock->advance(v.ms);
        // Decides which wait follows. For the 20 s visit before and total are both 3, so the
        // events run for 200 ms and the count must not move. For the 21 s visit the count is still
        // 3 when taken and the total is 4, so the test waits for the request.
        const int before = server.count(QStringLiteral("my_order_query"));
        nav->popViewController(false);
        settle();
        // An ask crosses the loopback server, which a busy machine may take a while to
        // reach; an ask that must not come is given the same chance to show.
        if (v.total > before) waitForRequests("my_order_query", v.total);
        else pumpFor(200);
        EXPECT_EQ(server.count(QStringLiteral("my_order_query")), v.total) << v.ms << " ms away";
    }
}

// ---------------------------------------------------------------- deal detail

TEST_F(M6TradeQueryScreensTest, DealDetailPagesFromTheNewestCachedDealAndFiltersWithoutAsking)
{
    auto memory = startSession();
    // The first reply fills the cache with a profit and a loss, and the second brings no deals.
    // The second must leave the list standing, because a page without rows means nothing newer and
    // not an empty history.
    server.script(QStringLiteral("trade_query"),
                  {dealReply("1", dealRow("5", "1", "3.5") + dealRow("4", "2", "-1")), dealReply("1", QString())});
    auto* screen = show(new M6Trade_DealDetailVC(profile));
    ASSERT_TRUE(waitForRequests("trade_query", 1));
    // LTI names the deal after which the page starts. With an empty cache there is no such deal,
    // so it goes out empty; after the first reply the newest deal is 5 and the next request
    // carries "5".
    EXPECT_EQ(server.element(QStringLiteral("trade_query"), QStringLiteral("LTI")), QStringLiteral("")) << "nothing cached";
    EXPECT_EQ(server.element(QStringLiteral("trade_query"), QStringLiteral("RECCNT")), QStringLiteral("20"));
    ASSERT_TRUE(pumpUntil([&] { return screen->cardList().rows().size() == 2; }));
    EXPECT_EQ(column(screen->cardList().rows(), "dealNum"), (QStringList{"5", "4"}));
    // Worked from dealRow: 1.2 for TF plus 0.3 for ACF is 1.5, written with two decimals. Neither
    // fee appears under this key alone.
    EXPECT_EQ(column(screen->cardList().rows(), "serviceFee"), (QStringList{"1.50", "1.50"}));
    EXPECT_EQ(memory->snapshot(M6Trade_MemoryData::kDealDetailsArray)->size(), 2) << "merged through the memory";

    // An index path is the section first and then the row, as in the menu test where {3, 1} leads
    // to entry 6. Each card is a section of its own, so the second card is {1, 0} and not {0, 1}.
    // Deal 5 with 3.5 comes first and is drawn in the profit colour, deal 4 with -1 in the loss
    // colour.
    auto* card = qobject_cast<M6Trade_ListCard*>(screen->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->label(QStringLiteral("transferPL"))->textColor(), M6Trade_ListTexts::kProfitRed);
    card = qobject_cast<M6Trade_ListCard*>(screen->tableView()->cellForRowAtIndexPath({1, 0}));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->label(QStringLiteral("transferPL"))->textColor(), M6Trade_ListTexts::kLossGreen);

    // A reply without deals still shows the cache; the next page starts after deal 5.
    screen->query();
    ASSERT_TRUE(waitForRequests("trade_query", 2));
    EXPECT_EQ(server.element(QStringLiteral("trade_query"), QStringLiteral("LTI")), QStringLiteral("5"));
    EXPECT_EQ(screen->getFirstSubmitID(), QStringLiteral("5"));
    EXPECT_EQ(screen->cardList().rows().size(), 2);

    screen->lcSetViewWithDidSelectRow({0, 1});
    // Row 1 is the buy side, and deal 5 is the one sent with side 1. The filter works on the
    // visible rows, while stationArray keeps both deals so that a later choice can bring deal 4
    // back without a request.
    EXPECT_EQ(column(screen->cardList().rows(), "dealNum"), QStringList{"5"});
    EXPECT_EQ(screen->stationArray().size(), 2) << "the unfiltered copy stays";
    EXPECT_EQ(server.count(QStringLiteral("trade_query")), 2) << "filtering asks nothing";
}

TEST_F(M6TradeQueryScreensTest, FilterPopupHeightHidingAndLifetime)
{
    startSession();
    server.script(QStringLiteral("trade_query"), {dealReply("1", dealRow("5", "1"))});
    // QPointers turn null when their object is destroyed, which lets the end of the test ask
    // whether the screen and its popup are really gone. Plain pointers would dangle there.
    QPointer<M6Trade_DealDetailVC> screen = show(new M6Trade_DealDetailVC(profile));
    ASSERT_TRUE(waitForRequests("trade_query", 1));
    QPointer<M6Trade_LCSetView> popup = screen->lcSetView();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->viewFrame().height(), 100) << "three rows: 30 x 3 + 10";
    EXPECT_EQ(popup->nameArray().size(), 3);

    screen->buttonShowLcSetViewClick();
    EXPECT_EQ(popup->parentWidget(), window.get()) << "over the window";
    EXPECT_TRUE(popup->isVisible());
    // Five pixels in from the lower left corner lies inside the popup widget but below the 100
    // pixel list, so the touch reaches the popup and not one of its rows. It hides the popup, and
    // the key stays at -1000, the one for no restriction by side.
    tap(popup, QPoint(5, popup->height() - 5));
    EXPECT_FALSE(popup->isVisible()) << "a touch beside the list hides it";
    EXPECT_EQ(screen->currentBuySignSelectItem().key, QStringLiteral("-1000")) << "without changing the filter";
    screen->buttonShowLcSetViewClick();
    EXPECT_TRUE(popup->isVisible());
    screen->buttonShowLcSetViewClick();
    EXPECT_FALSE(popup->isVisible());

    // A choice in the list reaches the screen through the delegate.
    popup->listView()->selectRowAtIndexPath({0, 2});
    EXPECT_EQ(screen->currentBuySignSelectItem().key, QStringLiteral("2"));
    EXPECT_TRUE(screen->cardList().rows().isEmpty());
    EXPECT_TRUE(screen->noDataView()->isVisibleTo(screen));

    // The screen leaves: its popup leaves the window with it.
    window->setRootViewController(new ViewController);
    settle();
    settle();
    EXPECT_FALSE(screen);
    EXPECT_FALSE(popup);
}

// ---------------------------------------------------------------- withdraw page

TEST_F(M6TradeQueryScreensTest, WithdrawPageShowsOpenOrdersAndTheNoDataViewComesAndGoes)
{
    auto memory = startSession();
    memory->setOrderLastUpdateTime(55);
    // Statuses 3 and 4 count as closed and 1 and 2 as open, so the first reply leaves the page
    // empty and the second fills it. The times differ in form on purpose: one is a bare time and
    // one has a date before it and text after it.
    server.script(QStringLiteral("my_order_query"),
                  {orderReply("60", orderRow("3", "3") + orderRow("2", "4")),
                   orderReply("61", orderRow("5", "1", "1", "10:00:00") + orderRow("4", "2", "2", "2026-01-05 09:00:01 X"))});
    auto* page = show(new M6Trade_WithdrawOrderVC(profile));
    ASSERT_TRUE(waitForRequests("my_order_query", 1));
    // The memory holds stamp 55, yet this page sends an empty UT. It asks for every order anew
    // instead of the changes since the stamp, as the order query does.
    EXPECT_EQ(server.element(QStringLiteral("my_order_query"), QStringLiteral("UT")), QStringLiteral("")) << "the full list";
    // The page's list is empty both before and after this reply, so it gives nothing to wait for.
    // The stamp moving from 55 to 60 is the sign that the reply has been taken in.
    ASSERT_TRUE(pumpUntil([&] { return memory->orderLastUpdateTime() == 60; }));
    settle();
    EXPECT_TRUE(page->dataArray().isEmpty());
    EXPECT_TRUE(page->noDataView()->isVisibleTo(page));
    EXPECT_EQ(memory->orderLastUpdateTime(), 60);

    page->query();
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().size() == 2; }));
    EXPECT_FALSE(page->noDataView()->isVisibleTo(page));
    EXPECT_EQ(column(page->dataArray(), "orderNum"), (QStringList{"5", "4"})) << "open orders in cache order";
    auto* cell = qobject_cast<M6Trade_WithdrawOrderCell*>(page->orderTableView()->cellForRowAtIndexPath({1, 0}));
    ASSERT_NE(cell, nullptr);
    // The price keeps its third decimal, since a price rounded to 1234.57 would not be the one
    // ordered. The quantity was received as 10.00 and is written as 10.
    EXPECT_EQ(cell->label(QStringLiteral("price"))->text(), QStringLiteral("1234.565")) << "the price as received";
    EXPECT_EQ(cell->label(QStringLiteral("quantity"))->text(), QStringLiteral("10"));
    // Cut from "2026-01-05 09:00:01 X": the date before the time and the text after it are both
    // dropped.
    EXPECT_EQ(cell->label(QStringLiteral("date"))->text(), QStringLiteral("09:00:01"));
    EXPECT_EQ(cell->label(QStringLiteral("status"))->text(), QStringLiteral("partTraded"));
    EXPECT_EQ(cell->label(QStringLiteral("commodityName"))->text(), QStringLiteral("商品1"));
}

TEST_F(M6TradeQueryScreensTest, WithdrawalTakesTheNumberTappedAndQueriesTwiceOnSuccess)
{
    startSession();
    // Order 4 in the second reply goes above order 3. Position 0 therefore means order 3 when the
    // button is tapped and order 4 by the time the trader confirms.
    server.script(QStringLiteral("my_order_query"),
                  {orderReply("1", orderRow("3", "1") + orderRow("1", "1")),
                   orderReply("2", orderRow("4", "1") + orderRow("3", "1") + orderRow("1", "1"))});
    server.script(QStringLiteral("order_wd"), {resultOnly("order_wd", 0, QString())});
    auto* page = show(new M6Trade_WithdrawOrderVC(profile));
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().size() == 2; }));

    // The order number has to be taken now, at the tap. If the confirmation kept the position and
    // looked it up later, it would withdraw order 4, which the trader did not choose.
    page->withdrawButtonClick(0);
    ASSERT_NE(AlertController::topAlert(), nullptr);
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("trade_is_cancle_order"));
    // A refresh while the alert is up puts another order first.
    page->query();
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().size() == 3; }));
    EXPECT_EQ(page->dataArray().first().value(QStringLiteral("orderNum")).toString(), QStringLiteral("4"));

    int posted = 0;
    NotificationCenter::defaultCenter().addObserver(QStringLiteral("Alpha_broadcast_order"), page, [&](const Notification&) { ++posted; });
    // Counted after the refresh and just before the confirmation, so the two requests that follow
    // can be told apart: one comes from the page's own notification and one from closing the
    // success message.
    const int before = server.count(QStringLiteral("my_order_query"));
    ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("confirmButtonTitile")));
    ASSERT_TRUE(waitForRequests("order_wd", 1));
    EXPECT_EQ(server.element(QStringLiteral("order_wd"), QStringLiteral("ON")), QStringLiteral("3")) << "the card tapped";
    // The success is announced under the profile's order notification, which the page itself
    // observes. That gives the first new query without a direct call, and other lists that listen
    // to the same name learn of the withdrawal too.
    ASSERT_TRUE(pumpUntil([&] { return posted == 1; }));
    ASSERT_TRUE(waitForRequests("my_order_query", before + 1)) << "the page hears its own notification";
    ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("tradeWithdrawSuccess"));
    ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("confirmButtonTitile")));
    EXPECT_TRUE(waitForRequests("my_order_query", before + 2)) << "and asks once more on the confirmation";
}

// The centre restarted while the trader reads the withdrawal's confirmation: trade
// management raises its logon-again alert and the confirmation goes first, withdrawing
// nothing; a tap that races the module's own end of session sends nothing and says the
// session has ended, never withdrawing on whatever session runs next.
TEST_F(M6TradeQueryScreensTest, TheWithdrawalConfirmationGoesWithItsSession)
{
    auto memory = startSession();
    server.script(QStringLiteral("my_order_query"), {orderReply("1", orderRow("3", "1"))});
    server.script(QStringLiteral("order_wd"), {resultOnly("order_wd", 0, QString())});
    auto* page = show(new M6Trade_WithdrawOrderVC(profile));
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().size() == 1; }));

    page->withdrawButtonClick(0);
    // The alert may be deleted or merely taken off the screen when it closes. The QPointer makes
    // both outcomes readable, and the wait below accepts either one.
    QPointer<AlertController> asked = AlertController::topAlert();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->message(), QStringLiteral("trade_is_cancle_order"));
    NotificationCenter::defaultCenter().post(kLogonAgainAlertNotification);
    ASSERT_TRUE(pumpUntil([&] {
        settle();
        return !asked || !AlertController::presentedAlerts().contains(asked.data());
    })) << "the confirmation closed by itself before the logon-again alert";
    settle();
    // Closing the confirmation from outside must count as a refusal. The events have run by now,
    // so a withdrawal started by the closing would have reached the server.
    EXPECT_EQ(server.count(QStringLiteral("order_wd")), 0);

    page->withdrawButtonClick(0);
    AlertController* confirmation = AlertController::topAlert();
    ASSERT_TRUE(confirmation);
    ASSERT_NE(confirmation, asked.data());
    // Fetched while the session still stands, before dispose ends it, so the expected text does
    // not depend on the state left behind.
    const QString ended = ConfirmationSession::endedText(profile.module);
    // Ends the session with the confirmation still open, and the press follows at once, before
    // events can close the alert. This is the narrow case in which the confirmation has to check
    // its session itself: the answer is the message that the session has ended, and the withdrawal
    // count stays at zero.
    memory->dispose();
    ASSERT_TRUE(confirmation->pressAction(QStringLiteral("confirmButtonTitile")));
    ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() && AlertController::topAlert()->message() == ended; }));
    settle();
    EXPECT_EQ(server.count(QStringLiteral("order_wd")), 0);
}

// An order whose status does not read may still stand: it is listed with its status "--"
// and its cancel, which sends its number; the centre decides.
TEST_F(M6TradeQueryScreensTest, AnOrderWhoseStatusDoesNotReadCanBeWithdrawn)
{
    startSession();
    // Status "x9" is no status at all, while order 3 has the closed status 4. One row in the list
    // therefore shows two things: the unreadable order is kept and the closed one is left out.
    server.script(QStringLiteral("my_order_query"), {orderReply("1", orderRow("7", "x9") + orderRow("3", "4"))});
    server.script(QStringLiteral("order_wd"), {resultOnly("order_wd", 0, QString())});
    auto* page = show(new M6Trade_WithdrawOrderVC(profile));
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().size() == 1; }));
    auto* cell = qobject_cast<M6Trade_WithdrawOrderCell*>(page->orderTableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->label(QStringLiteral("orderNum"))->text(), QStringLiteral("7"));
    EXPECT_EQ(cell->label(QStringLiteral("status"))->text(), QStringLiteral("--"));
    page->withdrawButtonClick(0);
    ASSERT_NE(AlertController::topAlert(), nullptr);
    ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("confirmButtonTitile")));
    ASSERT_TRUE(waitForRequests("order_wd", 1));
    EXPECT_EQ(server.element(QStringLiteral("order_wd"), QStringLiteral("ON")), QStringLiteral("7"));
}

TEST_F(M6TradeQueryScreensTest, RefusedWithdrawalShowsTheMessageAndPostsNothing)
{
    startSession();
    server.script(QStringLiteral("my_order_query"), {orderReply("1", orderRow("3", "1"))});
    server.script(QStringLiteral("order_wd"), {resultOnly("order_wd", -5, QStringLiteral("已成交，不能撤单"))});
    auto* page = show(new M6Trade_WithdrawOrderVC(profile));
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().size() == 1; }));
    int posted = 0;
    NotificationCenter::defaultCenter().addObserver(QStringLiteral("Alpha_broadcast_order"), page, [&](const Notification&) { ++posted; });
    // Called with the number directly, so no confirmation stands between the test and the request.
    // The one alert to expect is the centre's refusal.
    page->requestWithdrawOrder(QStringLiteral("3"));
    ASSERT_TRUE(pumpUntil([&] { return alertMessages().contains(QStringLiteral("已成交，不能撤单")); }));
    // A refusal changes no order, so nothing is announced. The query count of 1 confirms it from
    // the other side, since an announcement would have made this page ask again.
    EXPECT_EQ(posted, 0);
    EXPECT_EQ(server.count(QStringLiteral("my_order_query")), 1);
}

TEST_F(M6TradeQueryScreensTest, QuotationJumpHandsTheTradeRecordAndPushesOnlyAScreen)
{
    auto memory = startSession();
    useQuotationFacade(memory);
    server.script(QStringLiteral("my_order_query"), {orderReply("1", orderRow("3", "1"))});
    auto* page = show(new M6Trade_WithdrawOrderVC(profile));
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().size() == 1; }));

    page->quotationButtonClick(0);
    // The page asks for the quotation screen even when none can be given, and hands over the trade
    // mode, market and commodity in the record. The missing answer must leave the navigation stack
    // at one screen and push no null controller.
    ASSERT_EQ(quotations.asked.size(), 1);
    EXPECT_EQ(quotations.asked.first().tradeModeID, QStringLiteral("7")) << "the profile's trade mode";
    EXPECT_EQ(quotations.asked.first().marketID, QStringLiteral("m1"));
    EXPECT_EQ(quotations.asked.first().commodityID, QStringLiteral("C1"));
    settle();
    EXPECT_EQ(nav->viewControllers().size(), 1) << "quotation not connected: nothing pushed";

    // From now on the facade returns a screen. The same tap then pushes it, with the bottom bar
    // hidden while it is on top.
    quotations.answers = true;
    page->quotationButtonClick(0);
    settle();
    ASSERT_EQ(nav->viewControllers().size(), 2);
    EXPECT_TRUE(nav->topViewController()->hidesBottomBarWhenPushed());
}

// ---------------------------------------------------------------- funds, menu

TEST_F(M6TradeQueryScreensTest, FundTilesBeforeAndAfterAReply)
{
    startSession();
    // The first exchange drops: no figure yet, and the failure is shown.
    server.script(QStringLiteral("firm_info"),
                  {QByteArray(),
                   resultOnly("firm_info", 0, QString(), QStringLiteral("<IF>1234567.5</IF><UF>500</UF><RM>1000</RM><TO>-1500</TO>"))});
    auto* screen = show(new M6Trade_FundInfoVC(profile));
    ASSERT_TRUE(pumpUntil([&] { return !alertMessages().isEmpty(); }));
    EXPECT_EQ(screen->grid(0)->label(QStringLiteral("initialBalance"))->text(), QStringLiteral("--")) << "before a reply";
    EXPECT_EQ(screen->grid(2)->label(QStringLiteral("mortgageDeposit"))->text(), QStringLiteral("--"));
    // The blank tile is found under the empty key. It fills the grid up to twelve places, and it
    // must not pick up "--" before the reply or "0.00" after it, as a tile with a real key does.
    Label* blank = screen->grid(1)->label(QString());
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(screen->grid(1)->keys().size(), 12);
    EXPECT_TRUE(blank->text().isEmpty());
    AlertController::dismissPresentedAlerts();
    // Announcing a change of orders is what makes the fund screen ask again; the failed first
    // request is not repeated in this test by any other call. The alerts are dismissed first so
    // that the old failure does not remain on screen.
    NotificationCenter::defaultCenter().post(QStringLiteral("Alpha_broadcast_delayOrder"));
    ASSERT_TRUE(pumpUntil([&] { return screen->fundInfoContentArray().size() == 26; }));
    EXPECT_EQ(screen->grid(0)->label(QStringLiteral("initialBalance"))->text(), QStringLiteral("1,234,567.50"));
    EXPECT_EQ(screen->grid(0)->label(QStringLiteral("fundSafetyRate"))->text(), QStringLiteral("150.00%"));
    EXPECT_EQ(screen->grid(1)->label(QStringLiteral("outFund"))->text(), QStringLiteral("-1,500.00"));
    // No amount sent was zero, so 0.00 is what a field left out of a reply shows. Before any reply
    // the same tile showed "--": unknown and zero are kept apart.
    EXPECT_EQ(screen->grid(2)->label(QStringLiteral("mortgageDeposit"))->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(blank->text().isEmpty()) << "the twelfth tile stays blank";
    EXPECT_TRUE(screen->grid(1)->caption(QString())->text().isEmpty());
    EXPECT_EQ(screen->fundInfoCodeLabel()->text(), QStringLiteral("t1()"));
}

TEST_F(M6TradeQueryScreensTest, CommodityInformationAsksForTheTradersCommodityAndRemembersIt)
{
    startSession();
    const M6Trade_NSUserDefaultsTools tools(profile);
    const auto entry = [](const char* trader, const char* id) {
        return QVariantMap{{QStringLiteral("tradeIDForCommodityInfoQuery"), QLatin1String(trader)},
                           {QStringLiteral("commodityIDForCommodityInfoQuery"), QLatin1String(id)}};
    };
    // The session's trader is t1, and the entry stored for t1 names C9, which the commodity list
    // does not hold. The screen cannot ask for it and falls back to the first listed commodity,
    // C1. The entry of t2 must have no influence on the choice.
    tools.setCommodityInfoDicForCommodityInfoQuery({entry("t1", "C9"), entry("t2", "C3")});
    server.script(QStringLiteral("commodity_query"),
                  {replyDocument("commodity_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"
                                                                   "<RESULTLIST><REC><COI>C1</COI><CON>商品1</CON><CS>1</CS>"
                                                                   "<LTD>2026-06-30 15:00:00</LTD><MAA>1</MAA><MAB>0.05</MAB>"
                                                                   "</REC></RESULTLIST>"))});
    // Taken before the screen appears, because starting the session may already have asked for
    // commodities. Only the request made after this point belongs to the screen.
    const int before = server.count(QStringLiteral("commodity_query"));
    auto* screen = show(new M6Trade_CommodityInfoVC(profile));
    ASSERT_TRUE(waitForRequests("commodity_query", before + 1));
    EXPECT_EQ(server.element(QStringLiteral("commodity_query"), QStringLiteral("COI")), QStringLiteral("C1"))
        << "the stored commodity is not listed: the first one";
    ASSERT_TRUE(pumpUntil([&] { return !screen->dataDictionary().isEmpty(); }));
    auto* top = qobject_cast<M6Trade_FieldGrid*>(screen->commodityInfoTableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->label(QStringLiteral("commodityName"))->text(), QStringLiteral("商品1"));
    // The wire value was "2026-06-30 15:00:00"; the time of day is dropped for a last trading
    // date.
    EXPECT_EQ(top->label(QStringLiteral("lastTradeDate"))->text(), QStringLiteral("2026-06-30"));

    // Leaving moves the trader's entry to the end of the stored list.
    screen->setCurrentCommodityID(QStringLiteral("C4"));
    window->setRootViewController(new ViewController);
    settle();
    const QVariantList stored = tools.commodityInfoDicForCommodityInfoQuery();
    // Still two entries: the one for t1 is replaced and not added a second time. It moves from the
    // front to the end with C4 in place of C9, and the entry for t2 keeps its content.
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored.at(0).toMap(), entry("t2", "C3"));
    EXPECT_EQ(stored.at(1).toMap(), entry("t1", "C4"));
}

TEST_F(M6TradeQueryScreensTest, DealSummaryNoDataViewComesAndGoes)
{
    startSession();
    // The three replies walk the screen through its states: no result list at all, one row, then a
    // refusal. The first counts as an empty summary and not as an error, so it brings up the
    // no-data view without a message.
    server.script(QStringLiteral("trade_sum_query"),
                  {replyDocument("trade_sum_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>")),
                   replyDocument("trade_sum_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                                                                   "<REC><COI>C7</COI><OQ>3</OQ><CF>1.5</CF><CPL>-20</CPL></REC>"
                                                                   "</RESULTLIST>")),
                   resultOnly("trade_sum_query", -9, QStringLiteral("查询失败"))});
    auto* screen = show(new M6Trade_DealSummaryVC(profile));
    ASSERT_TRUE(waitForRequests("trade_sum_query", 1));
    ASSERT_TRUE(pumpUntil([&] { return screen->noDataView()->isVisibleTo(screen); }));
    NotificationCenter::defaultCenter().post(QStringLiteral("Alpha_broadcast_delayOrder"));
    ASSERT_TRUE(waitForRequests("trade_sum_query", 2));
    ASSERT_TRUE(pumpUntil([&] { return screen->rows().size() == 1; }));
    EXPECT_FALSE(screen->noDataView()->isVisibleTo(screen));
    // The commodity list has no C7, so the ID stands in for the name and the card can still be
    // told from the others.
    EXPECT_EQ(screen->rows().first().value(QStringLiteral("commodityName")).toString(), QStringLiteral("C7")) << "unknown: its ID";
    EXPECT_EQ(screen->rows().first().value(QStringLiteral("transferFee")).toString(), QStringLiteral("1.5"));
    screen->query();
    ASSERT_TRUE(pumpUntil([&] { return alertMessages().contains(QStringLiteral("查询失败")); }));
    EXPECT_EQ(screen->rows().size(), 1) << "a refusal keeps the cards";
}

// A broken centre's figures ("NaN", an infinity, an overflow) on every card kind of the
// withdraw page and the queries: each shows "--", never "nan", "inf" or a number read from
// it ("1e400" is no one lot); the commodity, the numbers and the side stay as received, and
// the cards stay listed.
TEST_F(M6TradeQueryScreensTest, CardFiguresThatDoNotReadShowAsUnknown)
{
    startSession();
    // Every figure of the record takes the same marker, and QString::arg replaces all places with
    // the lowest number. One call therefore spoils all the figures together while the numbers,
    // commodity and side stay readable.
    const QString order = QStringLiteral("<REC><ON>7</ON><OT>2026-01-05 09:30:00</OT><OS>1</OS><COI>C1</COI><BS>1</BS>"
                                         "<OC>1</OC><OP>%1</OP><OQ>%1</OQ><BAL>%1</BAL><FF>%1</FF></REC>");
    const QString deal = QStringLiteral("<REC><TN>5</TN><ON>85</ON><TI>2026-01-05 10:00:00</TI><COI>C2</COI><BS>2</BS>"
                                        "<OC>2</OC><TP>%1</TP><TQ>%1</TQ><TFU>%1</TFU><TF>%1</TF><ACF>%1</ACF><CPL>%1</CPL>"
                                        "<CAT>%1</CAT><OP>%1</OP></REC>");
    const QString summary = QStringLiteral("<REC><COI>C7</COI><OQ>%1</OQ><OF>%1</OF><OP>%1</OP><CQ>%1</CQ><CF>%1</CF>"
                                           "<CP>%1</CP><CPL>%1</CPL><CAT>%1</CAT></REC>");
    // An empty map stands for a list without rows. The wait further down treats it as not ready
    // yet, so a reader never has to take the first row of an empty list.
    const auto firstOf = [](const QList<M6Trade_CardRow>& rows) { return rows.isEmpty() ? QVariantMap() : rows.first().toMap(); };
    // Each entry describes one kind of card: how to make the reply and the screen, how to read the
    // first row, which keys must show "--" and which must stay as received. To cover a new card,
    // add an entry here; the loop below needs no change.
    const struct {
        const char* name;
        const char* protocol;
        std::function<QByteArray(const QString& x)> reply;
        std::function<ViewController*()> make;
        std::function<QVariantMap(ViewController*)> firstRow;
        QList<const char*> figures;
        QList<std::pair<const char*, const char*>> whole;
    } kinds[] = {
        {"withdraw cards", "my_order_query", [&](const QString& x) { return orderReply("1", order.arg(x)); },
         [&] { return new M6Trade_WithdrawOrderVC(profile); },
         [&](ViewController* v) { return firstOf(static_cast<M6Trade_WithdrawOrderVC*>(v)->dataArray()); },
         {"price", "quantity", "noTrade"},
         {{"commodityID", "C1"}, {"orderNum", "7"}, {"buySign", "1"}}},
        {"order query", "my_order_query", [&](const QString& x) { return orderReply("2", order.arg(x)); },
         [&] { return new M6Trade_OrderInfoVC(profile); },
         [&](ViewController* v) { return firstOf(static_cast<M6Trade_OrderInfoVC*>(v)->cardList().rows()); },
         {"orderPrice", "orderCount", "surplus", "frozenFund"},
         {{"commodityID", "C1"}, {"orderBillNum", "7"}, {"buySign", "1"}}},
        {"deal detail", "trade_query", [&](const QString& x) { return dealReply("1", deal.arg(x)); },
         [&] { return new M6Trade_DealDetailVC(profile); },
         [&](ViewController* v) { return firstOf(static_cast<M6Trade_DealDetailVC*>(v)->cardList().rows()); },
         {"dealPrice", "dealCount", "dealMoney", "transferPL", "transferHoldingPrice", "transferValueAddedTax",
          "serviceFee"},
         {{"commodityID", "C2"}, {"dealNum", "5"}, {"orderBillNum", "85"}, {"buySign", "2"}}},
        {"deal summary", "trade_sum_query",
         [&](const QString& x) {
             // The inner arg fills the figures first and the finished record is then put into the
             // reply. In the other order the record's own markers would still be open when the
             // reply is built.
             return replyDocument("trade_sum_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"
                                                                    "<RESULTLIST>%1</RESULTLIST>")
                                                         .arg(summary.arg(x)));
         },
         [&] { return new M6Trade_DealSummaryVC(profile); },
         [&](ViewController* v) {
             // This screen keeps plain maps rather than card rows, so its first row is returned as
             // it is and firstOf is not used.
             const auto& rows = static_cast<M6Trade_DealSummaryVC*>(v)->rows();
             return rows.isEmpty() ? QVariantMap() : rows.first();
         },
         {"contractQuantity", "contractAveragePrice", "contractFee", "transferQuantity", "transferAveragePrice",
          "transferFee", "valueAddedTax", "transferPL"},
         {{"commodityID", "C7"}}},
    };
    for (const auto& kind : kinds) {
        // The values cover words for not-a-number and infinity, with and without a sign, and a
        // number too large for a double. The last one looks like an ordinary number: reading its
        // leading 1 and stopping there would show a plausible quantity of one.
        for (const char* unread : {"NaN", "-nan", "inf", "-Infinity", "1e400"}) {
            SCOPED_TRACE(std::string(kind.name) + " " + unread);
            server.script(QLatin1String(kind.protocol), {kind.reply(QLatin1String(unread))});
            // The session runs through all kinds and values, so the counts add up. Each turn waits
            // for one request more than before, which ties the row read below to the screen just
            // shown.
            const int before = server.count(QLatin1String(kind.protocol));
            ViewController* screen = show(kind.make());
            ASSERT_TRUE(waitForRequests(kind.protocol, before + 1));
            QVariantMap row;
            // The assignment inside the condition keeps the row from the call that ended the wait,
            // so the checks below use that same reading.
            ASSERT_TRUE(pumpUntil([&] { return !(row = kind.firstRow(screen)).isEmpty(); }));
            // The service fee of the deal card is among these keys. It is a sum of two fields, so
            // an unreadable part has to make the whole sum unknown.
            for (const char* figure : kind.figures) EXPECT_EQ(row.value(QLatin1String(figure)).toString(), QStringLiteral("--")) << figure;
            for (const auto& [key, value] : kind.whole) EXPECT_EQ(row.value(QLatin1String(key)).toString(), QLatin1String(value)) << key;
            // The checks above read the rows; this one looks at what the window displays, so a
            // label that formats a figure for itself is caught too. The offending texts are joined
            // so that a failure names them.
            EXPECT_EQ(unreadableFiguresShown(window.get()).join(QStringLiteral(" | ")), QString());
        }
    }
}

TEST_F(M6TradeQueryScreensTest, QueryMenuRowsOpenTheirEntries)
{
    startSession();
    // A copy, so the entries added here do not reach the fixture's profile.
    M6TradeProfile p = profile;
    for (int i = 0; i < 7; ++i)
        p.queryPages.append({QStringLiteral("entry%1").arg(i), {QStringLiteral("AlphaM6_Queries"), QStringLiteral("E%1").arg(i)}});
    // The section sizes add up to the seven entries, E0 to E6. They are consecutive cuts of one
    // flat list, so entry 5 is the first row of the last section.
    p.querySections = {2, 2, 1, 2};
    // E5 is the one entry that gets a screen. The others name screens that do not exist, which is
    // the case the tap on entry 6 needs.
    Storyboard::registerScreen(QStringLiteral("AlphaM6_Queries"), QStringLiteral("E5"), [] {
        auto* made = new ViewController;
        made->setObjectName(QStringLiteral("entryFive"));
        return made;
    });
    auto* menu = show(new M6Trade_QueryListVC(p));
    TableView* table = menu->mainListTableView();
    ASSERT_EQ(table->numberOfSections(), 4);
    EXPECT_EQ((QList<int>{table->numberOfRowsInSection(0), table->numberOfRowsInSection(1), table->numberOfRowsInSection(2),
                          table->numberOfRowsInSection(3)}),
              (QList<int>{2, 2, 1, 2}));
    // Sections 0 to 2 hold 2 + 2 + 1 = 5 entries, so section 3 starts at index 5 and its second
    // row is 6. Section 2 follows four entries and so starts at 4.
    EXPECT_EQ(menu->entryIndex({3, 0}), 5);
    EXPECT_EQ(menu->entryIndex({3, 1}), 6);
    EXPECT_EQ(menu->entryIndex({2, 0}), 4);
    table->selectRowAtIndexPath({3, 1});
    settle();
    EXPECT_EQ(nav->viewControllers().size(), 1) << "an entry without a screen opens nothing";
    table->selectRowAtIndexPath({3, 0});
    settle();
    ASSERT_EQ(nav->viewControllers().size(), 2);
    EXPECT_EQ(nav->topViewController()->objectName(), QStringLiteral("entryFive"));
    // The registration is made through a static call and does not end with this test's objects, so
    // it is taken back by hand.
    Storyboard::remove(QStringLiteral("AlphaM6_Queries"));
}

} // namespace

// ---------------------------------------------------------------- what a card shows

namespace {

// The direction a card writes (the invented module's bundle has no pictures and no texts:
// a text is its key), or "" when it shows none.
QString writtenDirection(M6Trade_ListCard* card)
{
    // In Qt isVisible is true only if the parents are shown as well, so the card must be on a
    // visible window. A label that has text but is hidden counts as no direction.
    return card->signLabel()->isVisible() ? card->signLabel()->text() : QString();
}

// Every caption and value of the card drawn whole inside its own room, none over another.
void expectWholeAndApart(M6Trade_ListCard* card)
{
    // Captions come from the card's own list, and values are found by an object name ending in
    // "Label". A new value label needs such a name to be checked at all. The sign label is left
    // out, since writtenDirection covers it.
    QList<Label*> labels = card->captionLabels();
    for (Label* l : card->findChildren<Label*>())
        if (l->objectName().endsWith(QLatin1String("Label")) && l != card->signLabel()) labels.append(l);
    for (Label* l : labels) {
        if (l->text().isEmpty()) continue;
        // Measured with the font the label really uses, which may differ from the one it was
        // given. The half pixel allows for text widths that are fractions while widget widths are
        // whole numbers.
        EXPECT_LE(QFontMetricsF(l->effectiveFont()).horizontalAdvance(l->text()), l->width() + 0.5)
            << l->objectName().toStdString() << " cut: " << l->text().toStdString();
        for (Label* other : labels) {
            if (other == l || other->text().isEmpty()) continue;
            // Geometry is relative to a label's parent, so this compares labels laid out in the
            // same parent. Empty labels are skipped on both sides, because an area without text
            // hides nothing.
            EXPECT_FALSE(l->geometry().intersects(other->geometry()))
                << l->objectName().toStdString() << " runs into " << other->objectName().toStdString();
        }
    }
}

} // namespace

TEST_F(M6TradeQueryScreensTest, OrdersDealsAndHoldingsShowTheirDirectionAndWholeValues)
{
    startSession();
    // The width decides whether a value is cut, so it is fixed to that of a narrow phone before
    // any card is laid out.
    window->resize(390, 844);
    // Orders of all four direction pairs; a deal of a seven-digit amount and a full time.
    QString orders;
    const char* pairs[4][2] = {{"1", "1"}, {"1", "2"}, {"2", "1"}, {"2", "2"}};
    // Numbers run down from 9 to 6 because the list shows the highest first. Card i then carries
    // pair i, and the expected texts can be compared by index. The first arg fills the number, and
    // the second fills side and open or close in one pass.
    for (int i = 0; i < 4; ++i)
        orders += QStringLiteral("<REC><ON>%1</ON><OT>2026-12-14 09:30:00</OT><OS>1</OS><COI>C1</COI><BS>%2</BS>"
                                 "<OC>%3</OC><OP>1234567.80</OP><OQ>10</OQ><BAL>10</BAL><FF>12345678.90</FF></REC>")
                      .arg(9 - i)
                      .arg(QLatin1String(pairs[i][0]), QLatin1String(pairs[i][1]));
    server.script(QStringLiteral("my_order_query"), {orderReply("1", orders)});
    auto* orderScreen = show(new M6Trade_OrderInfoVC(profile));
    ASSERT_TRUE(pumpUntil([&] { return orderScreen->cardList().rows().size() == 4; }));
    const char* expected[4] = {"buyFlag\ncontract", "buyFlag\ntransfer", "sellFlag\ncontract", "sellFlag\ntransfer"};
    for (int i = 0; i < 4; ++i) {
        auto* card = qobject_cast<M6Trade_ListCard*>(orderScreen->tableView()->cellForRowAtIndexPath({i, 0}));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(writtenDirection(card), QString::fromLatin1(expected[i])) << "order " << i;
        expectWholeAndApart(card);
    }

    server.script(QStringLiteral("trade_query"),
                  {dealReply("1", QStringLiteral("<REC><TN>100000000012345</TN><ON>200000000012345</ON>"
                                                 "<TI>2026-12-14 09:30:00</TI><COI>C2</COI><BS>2</BS><OC>2</OC>"
                                                 "<TP>1234567.80</TP><TQ>10</TQ><TF>1234.56</TF><ACF>0.3</ACF>"
                                                 "<CPL>-123456.78</CPL><HP>1234567.80</HP></REC>"))});
    auto* dealScreen = show(new M6Trade_DealDetailVC(profile));
    ASSERT_TRUE(pumpUntil([&] { return dealScreen->cardList().rows().size() == 1; }));
    auto* shortCard = qobject_cast<M6Trade_ListCard*>(dealScreen->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(shortCard, nullptr);
    shortCard->toggleButton()->click();   // open the deal as a finger would
    settle();
    // Opening the deal puts a long card in the place of the short one, so the cell is fetched
    // again. The earlier pointer may no longer be the card on the screen.
    auto* longCard = qobject_cast<M6Trade_ListCard*>(dealScreen->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(longCard && longCard->isLongCard());
    EXPECT_EQ(writtenDirection(longCard), QStringLiteral("sellFlag\ntransfer"));
    ASSERT_TRUE(longCard->label(QStringLiteral("dealTime")));
    EXPECT_EQ(longCard->label(QStringLiteral("dealTime"))->text(), QStringLiteral("2026-12-14 09:30:00"));
    expectWholeAndApart(longCard);

    // Both holdings are in C1 and differ in side, so they must stay two cards and not be merged by
    // commodity. The first has long figures for the room check, the second short ones.
    server.script(QStringLiteral("hold_query"),
                  {replyDocument("hold_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>0</TC>"
                                                              "<UT>1</UT></RESULT><RESULTLIST>"
                                                              "<REC><COI>C1</COI><BS>1</BS><HAP>1234567.80</HAP><HQ>3</HQ>"
                                                              "<HPL>-12345.67</HPL><HM>1234567.80</HM></REC>"
                                                              "<REC><COI>C1</COI><BS>2</BS><HAP>10</HAP><HQ>1</HQ>"
                                                              "<HPL>5</HPL><HM>20</HM></REC></RESULTLIST>"))});
    auto* holdings = show(new M6Trade_OrderVC(profile));
    ASSERT_TRUE(pumpUntil([&] { return holdings->cardList().rows().size() == 2; }));
    // A holding has a side but no opening or closing, so its direction is one word, without the
    // second line that orders and deals have.
    const char* sides[2] = {"buyFlag", "sellFlag"};
    for (int i = 0; i < 2; ++i) {
        auto* card = qobject_cast<M6Trade_ListCard*>(holdings->tableView()->cellForRowAtIndexPath({i, 0}));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(writtenDirection(card), QString::fromLatin1(sides[i])) << "holding " << i;
        expectWholeAndApart(card);
    }
}

// The filter's title ("全部", then the side chosen) reads on the navigation bar it sits in.
TEST_F(M6TradeQueryScreensTest, FilterTitleReadsOnTheNavigationBar)
{
    startSession();
    server.script(QStringLiteral("trade_query"), {dealReply("1", dealRow("5", "1"))});
    auto* screen = show(new M6Trade_DealDetailVC(profile));
    ASSERT_TRUE(pumpUntil([&] { return screen->cardList().rows().size() == 1; }));
    auto* filter = window->findChild<Button*>(QStringLiteral("leftBarBtn"));
    ASSERT_TRUE(filter && filter->isVisible());
    EXPECT_EQ(filter->title(), QStringLiteral("all"));
    // Compares the title with the ground it is drawn on, since a title in nearly the colour of the
    // bar would be present and visible to Qt and still not readable. The same button shows the
    // chosen side later, so the limit matters for each of its titles.
    EXPECT_GE(test::contrastRatio(filter->titleColor(), test::groundOf(filter)), 2.5);
}

// The trader leaves the withdraw page while a withdrawal is out: its outcome is still told
// (the success, a refusal, the unknown outcome of a lost answer, the module's re-logon
// road), the order lists hear of it, and the success message's button touches nothing of
// the gone page.
TEST_F(M6TradeQueryScreensTest, AWithdrawalIsToldAfterItsPageHasGone)
{
    // Built from the bundle and key instead of a literal, so a change of wording does not break
    // the test.
    const QString unknown = Bundle(QStringLiteral("TradeKitBundle")).localizedString(InFlightLock::kUnknownOutcomeKey);
    // Posted counts the announcements on the order lists' notification. A lost answer counts as 1
    // like a success, because the order may have been withdrawn and the lists must ask again. A
    // refusal changed nothing and counts 0. The re-logon code raises no alert here; it goes to the
    // facade instead.
    const struct {
        const char* name;
        QByteArray reply;   // empty: the connection drops after the server had the withdrawal
        QStringList alerts;
        bool reLogon;
        int posted;         // the order lists' notices (a lost answer's re-query included)
    } cases[] = {
        {"success", resultOnly("order_wd", 0, QString()), {QStringLiteral("tradeWithdrawSuccess")}, false, 1},
        {"refusal", resultOnly("order_wd", -5, QStringLiteral("已成交，不能撤单")), {QStringLiteral("已成交，不能撤单")}, false, 0},
        {"answer lost", QByteArray(), {unknown}, false, 1},
        // Last: it ends the session.
        {"re-logon code", resultOnly("order_wd", -7001, QStringLiteral("会话失效")), {}, true, 0},
    };
    startSession();
    // The blank root controller gives the trader somewhere to go back to. Popping to it destroys
    // the withdraw page while the window and the stack remain for the next case.
    auto* stack = new NavigationController(new ViewController);
    window->setRootViewController(stack);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.script(QStringLiteral("my_order_query"), {orderReply("1", orderRow("3", "1"))});
        QPointer<M6Trade_WithdrawOrderVC> page = new M6Trade_WithdrawOrderVC(profile);
        stack->pushViewController(page, false);
        ASSERT_TRUE(pumpUntil([&] { return page->dataArray().size() == 1; }));
        // Holds the withdrawal in mid-exchange for as long as the test needs. The body marker
        // limits the stall to order_wd, so the order query that fills the page still gets through.
        auto exchange = std::make_shared<FailExchange>();
        exchange->setBodyMarker("name='order_wd'");
        exchange->setFault(FailExchange::Fault::StallAfterHeaders);
        ScopedExchange scoped(exchange);
        server.script(QStringLiteral("order_wd"), {c.reply});
        int posted = 0;
        // The observer is tied to this local object and not to the page, which is gone by the time
        // the notification comes. Its end with the turn of the loop also keeps one case from
        // counting for the next.
        QObject context;
        NotificationCenter::defaultCenter().addObserver(QStringLiteral("Alpha_broadcast_order"), &context,
                                                        [&](const Notification&) { ++posted; });
        const int sent = server.count(QStringLiteral("order_wd"));
        facade.messages.clear();
        page->withdrawButtonClick(0);
        ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("confirmButtonTitile")));
        // The page may leave only after the withdrawal is really out. Going back earlier would
        // test a request that was never sent.
        ASSERT_TRUE(exchange->waitUntilFaulting());
        // The trader goes back while the withdrawal is out.
        stack->popToRootViewController(false);
        // The answer is released only once the page has been destroyed, so whatever handles it
        // cannot rely on the page being there.
        ASSERT_TRUE(pumpUntil([&] { return page.isNull(); }));
        exchange->release();
        // Either sign ends the wait: three of the cases speak through an alert, and the re-logon
        // code through a facade message without one.
        ASSERT_TRUE(pumpUntil([&] { return !alertMessages().isEmpty() || !facade.messages.isEmpty(); }));
        settle();
        EXPECT_EQ(alertMessages(), c.alerts);
        EXPECT_EQ(facade.messages.isEmpty(), !c.reLogon);
        EXPECT_EQ(posted, c.posted);
        // Presses the button of the outcome message with its page gone. After a success this
        // button would have asked the page to query again, so the press must work without reaching
        // for it.
        if (AlertController* alert = AlertController::topAlert()) alert->pressAction(QStringLiteral("confirmButtonTitile"));
        settle();
        // Counted against the number before this case, since the server's counts run on through
        // the loop. A lost answer must not lead to a second withdrawal either, because the first
        // may have gone through.
        EXPECT_EQ(server.count(QStringLiteral("order_wd")), sent + 1) << "told once, never sent again";
        AlertController::dismissPresentedAlerts();
        settle();
    }
}
