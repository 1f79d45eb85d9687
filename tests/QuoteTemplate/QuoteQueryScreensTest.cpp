// The query tab and its screens over the fake trade server.
#include "QuoteOrderScreensFixture.h"
#include "QuoteTemplate/Queries/QuoteTrade_QueryScreens.h"
#include "QuoteTemplate/QuoteTrade_Threads.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "TradeKit/CommoditySearchVC.h"
#include "TradeKit/NoDataView.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

#include <gtest/gtest.h>
#include <thread>

using namespace qorv;
using namespace qorv::test;

namespace {

// Builds a list answer in the server's shape: code, message and update mark UT in the result, then
// the rows. The code fills its own placeholder first, then one arg call fills message, stamp and
// rows in a single pass, so percent signs inside the rows are left alone. The message goes out
// with success codes too, so a screen that alerts on a success is noticed by the tests expecting
// no alert.
QByteArray listReply(const char* protocol, qint64 code, const QString& stamp, const QString& rows,
                     const QString& message = QStringLiteral("拒绝"))
{
    return quoteReply(protocol, QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE>%2</MESSAGE><UT>%3</UT></RESULT>"
                                               "<RESULTLIST>%4</RESULTLIST>")
                                    .arg(code)
                                    .arg(message, stamp, rows));
}

// One holding line. A quantity of 0 is how the server says the line is closed. The average fills
// both AH and OA, so a test can't tell from the figures which of the two a screen reads.
QString holdRow(const char* id, bool buy, int quantity, const char* average = "10")
{
    return QStringLiteral("<REC><COI>%1</COI><BS>%2</BS><HQ>%3</HQ><AH>%4</AH><OA>%4</OA><MAR>5</MAR></REC>")
        .arg(QLatin1String(id), buy ? QStringLiteral("1") : QStringLiteral("2"))
        .arg(quantity)
        .arg(QLatin1String(average));
}

// One order of C1 in which only number, side and HN vary. SL is 0 and SP is 12 in each row, which
// gives the order tests a price that is not set beside one that is.
QString orderRow(const char* number, bool buy, const char* holdingNO = "0")
{
    return QStringLiteral("<REC><ON>%1</ON><OS>1</OS><BS>%2</BS><OC>1</OC><OTY>1</OTY><COI>C1</COI><OP>10.5</OP>"
                          "<FM>100</FM><FF>1.5</FF><OQ>2</OQ><SL>0</SL><SP>12</SP><HN>%3</HN><OBD>3</OBD></REC>")
        .arg(QLatin1String(number), buy ? QStringLiteral("1") : QStringLiteral("2"), QLatin1String(holdingNO));
}

// One deal whose other identifiers are derived from its number, so rows with different numbers
// never share them: number 5 gives TN 5, ON 75, time 10:00:5 and HN 55. Price, profit and fee are
// passed as text to let a test send exactly the digits and sign it wants.
QString dealRow(int number, bool buy = true, const char* price = "10.5", const char* pl = "0", const char* fee = "1.5")
{
    return QStringLiteral("<REC><TN>%1</TN><ON>7%1</ON><TT>10:00:%1</TT><BS>%2</BS><OC>1</OC><COI>C1</COI><TP>%3</TP>"
                          "<TQ>2</TQ><CPL>%4</CPL><TF>%5</TF><HN>5%1</HN><TRT>1</TRT><OI>M9</OI></REC>")
        .arg(number)
        .arg(buy ? QStringLiteral("1") : QStringLiteral("2"), QLatin1String(price), QLatin1String(pl), QLatin1String(fee));
}

// Deal rows from the higher number down to the lower, both ends included: deals(40, 21) is 20
// rows, the page size the deal screen asks for, and deals(1, 1) is a single row. With from below
// to the result is empty.
QString deals(int from, int to)
{
    QString out;
    for (int n = from; n >= to; --n) out += dealRow(n);
    return out;
}

// A deal answer, which unlike listReply has no update mark: the deal screen pages by deal number
// instead. The code is repeated in the message, so an alert such as 拒绝-203 tells which reply
// raised it.
QByteArray dealsReply(qint64 code, const QString& rows)
{
    return quoteReply("trade_query", QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE>拒绝%1</MESSAGE></RESULT>"
                                                    "<RESULTLIST>%2</RESULTLIST>")
                                         .arg(code)
                                         .arg(rows));
}

class QuoteQueryScreensTest : public QuoteOrderScreensTest {
protected:
    // Puts the screen alone in a new navigation stack and waits until its first query is over. The
    // first settle comes before the indicator check, because a screen that has not begun its query
    // shows no indicator either and the wait would end too early. It uses EXPECT because gtest's
    // ASSERT macros can't be used in a function that returns a value, so the screen comes back
    // even after a timeout.
    template <typename Screen>
    Screen* show(Screen* screen)
    {
        nav = new NavigationController(screen);
        window->setRootViewController(nav);
        settle();
        EXPECT_TRUE(pumpUntil([&] { return !screen->isActivityIndicatorShown(); }));
        settle();
        return screen;
    }
    // Waits for a request that shows the activity indicator. The count is the total for the
    // protocol since the test began, not the number of new requests, and more than that also
    // passes; a test that needs an exact number checks it separately. A failed ASSERT here leaves
    // only this helper, not the calling test.
    template <typename Screen>
    void waitFor(Screen* screen, const QString& protocol, int count)
    {
        ASSERT_TRUE(pumpUntil([&] { return server.count(protocol) >= count && !screen->isActivityIndicatorShown(); }));
        settle();
    }
    // The newest request body of a protocol. Before the first request the index is -1, for which
    // value() gives an empty string instead of failing.
    QString lastBody(const QString& protocol) const { return server.bodies(protocol).value(server.count(protocol) - 1); }

    // The stack of the screen shown last; each show() replaces it. It is null until then, so a
    // test that pushes or pops must show a screen or set it first.
    NavigationController* nav = nullptr;
};

// Turns each holding into a short key of commodity, side and quantity, such as C1S4 for 4 sold of
// C1. The list's order is kept, so comparing keys checks the sorting as well, unless the test
// sorts them first.
QStringList holdingKeys(const QList<QuoteTrade_HoldingQueryVC::Holding>& list)
{
    QStringList out;
    for (const auto& h : list) out << h->commodityID + (h->side() == QuoteTradeRead::Side::Buy ? QStringLiteral("B") : QStringLiteral("S")) + h->quantity;
    return out;
}

// One column of the cards as the trader reads it, already formatted. It goes through dataArray,
// the rows that pass the filter, so deals or orders that are merged but hidden don't appear.
QStringList cardTexts(QuoteTrade_CardQueryVC* screen, const char* key)
{
    QStringList out;
    for (const CardRow& row : screen->dataArray()) out << row.text(QLatin1String(key));
    return out;
}

} // namespace

// ---------------------------------------------------------------- menu

TEST_F(QuoteQueryScreensTest, MenuPushesANewScreenPerSelection)
{
    // The menu is set on a copy, so the fixture's own profile, which its session and notifications
    // use, stays as it was.
    QuoteTradeProfile menuProfile = profile;
    menuProfile.queryMenu = {{QStringLiteral("alphaFunds"), {QStringLiteral("AlphaQ_Funds"), QStringLiteral("FundsVC")}},
                             {QStringLiteral("alphaDeals"), {QStringLiteral("AlphaQ_Deals"), QStringLiteral("DealsVC")}},
                             {QStringLiteral("alphaMissing"), {QStringLiteral("AlphaQ_None"), QStringLiteral("NoneVC")}}};
    // Splits the flat menu into sections by count: the first two entries make section 0, and the
    // third, alphaMissing, is row 0 of section 1. Index paths below are section first, then row.
    menuProfile.queryMenuSections = {2, 1};
    int made = 0;
    // The factory counts its calls, which is how the test later proves that a second selection
    // builds a second screen. It captures the counter by reference, so it must not run once this
    // test has returned.
    Storyboard::registerScreen(QStringLiteral("AlphaQ_Funds"), QStringLiteral("FundsVC"), [&made] {
        ++made;
        auto* s = new ViewController;
        s->setObjectName(QStringLiteral("funds"));
        return s;
    });
    Storyboard::registerScreen(QStringLiteral("AlphaQ_Deals"), QStringLiteral("DealsVC"), [] {
        auto* s = new ViewController;
        s->setObjectName(QStringLiteral("deals"));
        return s;
    });
    auto* menu = new QuoteTrade_EnquiryViewController(menuProfile);
    nav = new NavigationController(menu);
    window->setRootViewController(nav);
    settle();
    TableView* table = menu->mainListTableView();
    ASSERT_EQ(menu->numberOfSectionsInTableView(table), 2);
    EXPECT_EQ(menu->numberOfRowsInSection(table, 0), 2);
    EXPECT_EQ(menu->numberOfRowsInSection(table, 1), 1);
    // No bundle text for the key: the title is the key itself.
    auto* cell = qobject_cast<TableViewCell*>(menu->cellForRowAtIndexPath(table, {1, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->textLabel()->text(), QStringLiteral("alphaMissing"));

    menu->didSelectRowAtIndexPath(table, {0, 1});
    settle();
    EXPECT_EQ(nav->topViewController()->objectName(), QStringLiteral("deals"));
    nav->popViewController(false);
    settle();
    menu->didSelectRowAtIndexPath(table, {0, 0});
    settle();
    // A QPointer, because popping may destroy the screen: it then turns null instead of dangling
    // in the comparison below.
    QPointer<ViewController> first = nav->topViewController();
    EXPECT_EQ(first->objectName(), QStringLiteral("funds"));
    nav->popViewController(false);
    settle();
    menu->didSelectRowAtIndexPath(table, {0, 0});
    settle();
    // The firm proof of a new screen. The pointer comparison after it would also hold if the old
    // screen had merely been destroyed, since the pointer would then be null.
    EXPECT_EQ(made, 2);
    EXPECT_NE(nav->topViewController(), first.data());
    // An entry whose screen is not registered pushes nothing.
    nav->popViewController(false);
    settle();
    menu->didSelectRowAtIndexPath(table, {1, 0});
    settle();
    EXPECT_EQ(nav->topViewController(), menu);
}

// ---------------------------------------------------------------- holdings

TEST_F(QuoteQueryScreensTest, HoldingsMergeByCommodityAndSide)
{
    // One reply per query, in this order. In the first, the C1 buy with quantity 0 is dropped
    // though nothing was held before, and C1 is listed ahead of C2 although the server sent C2
    // first, leaving C1S4 and C2B3.
    server.script(QStringLiteral("hold_query"),
                  {listReply("hold_query", 0, "S1", holdRow("C2", true, 3) + holdRow("C1", false, 4) + holdRow("C1", true, 0)),
                   // -202 is a success: a newer C1 sell replaces the older, C2 buy is closed.
                   listReply("hold_query", -202, "S2", holdRow("C1", false, 6) + holdRow("C2", true, 0) + holdRow("C1", true, 1)),
                   // An empty answer keeps the rows and the stamp.
                   listReply("hold_query", 0, "S3", QString()),
                   listReply("hold_query", -5, "S4", holdRow("C1", true, 9))});
    auto* screen = show(new QuoteTrade_HoldingQueryVC(profile));
    EXPECT_EQ(holdingKeys(screen->dataArray()), (QStringList{"C1S4", "C2B3"}));
    // With nothing held yet there is no mark to send, and an empty UT asks for the whole list.
    EXPECT_EQ(element(lastBody(QStringLiteral("hold_query")), QStringLiteral("UT")), QString());

    screen->queryHoldingCommodityData();
    waitFor(screen, QStringLiteral("hold_query"), 2);
    EXPECT_EQ(element(lastBody(QStringLiteral("hold_query")), QStringLiteral("UT")), QStringLiteral("S1"));
    // The keys are sorted as text before comparing, so this step checks which rows are held and
    // not where the added C1 buy lands. From C1S4 and C2B3 the reply makes C1S6, removes C2 and
    // adds C1B1.
    QStringList rows = holdingKeys(screen->dataArray());
    rows.sort();
    EXPECT_EQ(rows, (QStringList{"C1B1", "C1S6"}));
    EXPECT_TRUE(alertMessages().isEmpty());

    screen->queryHoldingCommodityData();
    waitFor(screen, QStringLiteral("hold_query"), 3);
    // The empty reply carried S3, yet the screen keeps S2. The next request below sends S2 again,
    // which shows the kept mark is also the one used.
    EXPECT_EQ(screen->hzholdingQueryUpdateTime(), QStringLiteral("S2"));
    EXPECT_EQ(screen->dataArray().size(), 2);

    screen->queryHoldingCommodityData();
    waitFor(screen, QStringLiteral("hold_query"), 4);
    EXPECT_EQ(element(lastBody(QStringLiteral("hold_query")), QStringLiteral("UT")), QStringLiteral("S2"));
    EXPECT_EQ(screen->dataArray().size(), 2);
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("拒绝")});
}

TEST_F(QuoteQueryScreensTest, HoldingsFilterAndOnePanel)
{
    // Listed in the order C1 buy, C1 sell, C2 sell. The row numbers used further down for panels
    // rely on that order.
    server.script(QStringLiteral("hold_query"),
                  {listReply("hold_query", 0, "S1", holdRow("C1", true, 2) + holdRow("C1", false, 3) + holdRow("C2", false, 1))});
    auto* screen = show(new QuoteTrade_HoldingQueryVC(profile));
    ASSERT_EQ(screen->dataArray().size(), 3);
    // The funnel's list: three entries in a grouped list of 33-point rows, 8 points under
    // the top of its picture.
    FilterPopup* popup = screen->filter()->lcSetView();
    ASSERT_TRUE(popup);
    // The list inside is 8 points lower at the top and 12 shorter at the bottom than this frame,
    // so of the 110 points it takes 90.
    EXPECT_EQ(popup->viewFrame().height(), 110);
    EXPECT_EQ(popup->listView()->geometry(), popup->viewFrame().adjusted(0, 8, 0, -12));
    EXPECT_EQ(popup->heightForRowAtIndexPath(popup->listView(), IndexPath{0, 0}), 33);
    // Sell only, then buy only: rebuilt from the kept list, no request.
    screen->filter()->lcSetViewWithDidSelectRow({0, 2});
    // The filter's rows are 0 for all, 1 for buys and 2 for sells.
    EXPECT_EQ(holdingKeys(screen->dataArray()), (QStringList{"C1S3", "C2S1"}));
    screen->filter()->lcSetViewWithDidSelectRow({0, 1});
    EXPECT_EQ(holdingKeys(screen->dataArray()), (QStringList{"C1B2"}));
    // stationArray holds each merged row whatever the filter; dataArray holds those shown.
    // Changing the filter rebuilds the second from the first, which is why the request count stays
    // at 1.
    EXPECT_EQ(screen->stationArray().size(), 3);
    EXPECT_EQ(server.count(QStringLiteral("hold_query")), 1);
    // Back to all rows before the panels are tried: under the buy filter there is a single row,
    // and row 2 would not exist.
    screen->filter()->lcSetViewWithDidSelectRow({0, 0});

    // One panel at a time; the same button again closes it.
    screen->shiJiaPingCangBtnClick(0);
    settle();
    // The open panel is recorded as the row's index in text form. The test checks this record and
    // the cell's own view separately, since either could go stale without the other.
    EXPECT_EQ(screen->selectDic(), QStringList{"0"});
    ASSERT_TRUE(screen->cell(0));
    EXPECT_TRUE(screen->cell(0)->orderView());
    screen->shiJiaPingCangBtnClick(2);
    settle();
    EXPECT_EQ(screen->selectDic(), QStringList{"2"});
    // Opening row 2 must also take the view away from row 0, not just move the recorded index.
    EXPECT_FALSE(screen->cell(0)->orderView());
    EXPECT_TRUE(screen->cell(2)->orderView());
    screen->shiJiaPingCangBtnClick(2);
    settle();
    EXPECT_TRUE(screen->selectDic().isEmpty());
    EXPECT_FALSE(screen->cell(2)->orderView());
}

// An open close panel belongs to the holding it was opened on: when a filter or a reply
// moves that holding, the panel moves with it, and when the holding leaves the list shown
// the panel closes instead of opening under another holding.
TEST_F(QuoteQueryScreensTest, HoldingsPanelStaysWithItsHolding)
{
    // The second reply names only C1 buy. The two lines it doesn't mention stay held, so the list
    // shrinks from three rows to two and C2 sell moves from row 2 to row 1.
    server.script(QStringLiteral("hold_query"),
                  {listReply("hold_query", 0, "S1", holdRow("C1", true, 2) + holdRow("C1", false, 3) + holdRow("C2", false, 1)),
                   // C1 long closed: C2 sell moves up a row.
                   listReply("hold_query", 0, "S2", holdRow("C1", true, 0))});
    auto* screen = show(new QuoteTrade_HoldingQueryVC(profile));
    ASSERT_EQ(holdingKeys(screen->dataArray()), (QStringList{"C1B2", "C1S3", "C2S1"}));
    // Finds the open panel by looking at the cells rather than at selectDic. It gives the row, -1
    // when none is open, and -2 when two are open, a value that no expectation below accepts.
    const auto openRow = [&]() -> int {
        int open = -1;
        for (int i = 0; i < screen->dataArray().size(); ++i)
            if (screen->cell(i) && screen->cell(i)->orderView()) open = open < 0 ? i : -2;
        return open;
    };
    screen->shiJiaPingCangBtnClick(2);   // C2 sell
    settle();
    ASSERT_EQ(openRow(), 2);

    screen->filter()->lcSetViewWithDidSelectRow({0, 2});   // sell only: C1S3, C2S1
    settle();
    // With C1 buy hidden, C2 sell is the second of two rows, so the recorded index must drop from
    // 2 to 1. An index left at 2 would point past the end of the list.
    EXPECT_EQ(screen->selectDic(), QStringList{"1"});
    EXPECT_EQ(openRow(), 1);

    screen->filter()->lcSetViewWithDidSelectRow({0, 0});   // all again
    settle();
    // Showing all rows puts C1 buy back in front, and the panel returns to row 2 with its holding.
    EXPECT_EQ(openRow(), 2);
    screen->queryHoldingCommodityData();
    waitFor(screen, QStringLiteral("hold_query"), 2);
    ASSERT_EQ(holdingKeys(screen->dataArray()), (QStringList{"C1S3", "C2S1"}));
    // Here the move comes from a server reply instead of a filter: the open holding is the same,
    // its row is now 1.
    EXPECT_EQ(screen->selectDic(), QStringList{"1"});
    EXPECT_EQ(openRow(), 1);

    // Buy only: C2 sell is not shown, so no panel is open, now or when it shows again.
    screen->filter()->lcSetViewWithDidSelectRow({0, 1});
    settle();
    EXPECT_TRUE(screen->selectDic().isEmpty());
    screen->filter()->lcSetViewWithDidSelectRow({0, 0});
    settle();
    EXPECT_TRUE(screen->selectDic().isEmpty());
    // Hiding the holding forgets the open panel for good. Showing all rows again brings C2 sell
    // back closed.
    EXPECT_EQ(openRow(), -1);
}

// The live figures per side, without a quote and for a commodity the list lacks.
TEST_F(QuoteQueryScreensTest, HoldingRowFigures)
{
    // C1 quoted buy 10.5 sell 10, unit 10; C2 known, never quoted; C9 unknown.
    server.script(QStringLiteral("hold_query"),
                  {listReply("hold_query", 0, "S1",
                             holdRow("C1", true, 2, "9") + holdRow("C1", false, 2, "11") + holdRow("C2", true, 1) +
                                 holdRow("C9", true, 1))});
    auto* screen = show(new QuoteTrade_HoldingQueryVC(profile));
    ASSERT_EQ(screen->dataArray().size(), 4);
    // A buy holding is valued at the commodity's sell price and a sell holding at its buy price.
    // The ratio divides the profit by average x 10 x quantity: 9 x 10 x 2 = 180, and 20 over 180
    // is 11.11%. A known commodity without a quote gives 0.00%, while one missing from the
    // commodity list gives dashes for the ratio, as its contract size can't be found.
    struct Expect {
        const char *ratio, *profit, *price;
        QColor colour;
    } expected[] = {
        {"11.11%", "20.00", "10.00", QColor(233, 48, 56)},   // (10 - 9) x 10 x 2 over 180
        {"4.55%", "10.00", "10.50", QColor(233, 48, 56)},    // (11 - 10.5) x 10 x 2 over 220
        {"0.00%", "0.00", "0.00", QColor(51, 51, 51)},
        {"--", "0.00", "0.00", QColor(51, 51, 51)},
    };
    for (int i = 0; i < 4; ++i) {
        // The table above follows the screen's row order, so cell i is compared with entry i. The
        // index is added to each message because the loop would otherwise not say which row
        // failed.
        auto* cell = screen->cell(i);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->label(QStringLiteral("profitLossRatio"))->text(), QLatin1String(expected[i].ratio)) << i;
        EXPECT_EQ(cell->label(QStringLiteral("floatingLP"))->text(), QLatin1String(expected[i].profit)) << i;
        EXPECT_EQ(cell->label(QStringLiteral("price"))->text(), QLatin1String(expected[i].price)) << i;
        // The colour follows the sign of the profit: red for a gain, dark grey for zero and, after
        // the quote below, green for a loss.
        EXPECT_EQ(cell->label(QStringLiteral("floatingLP"))->textColor(), expected[i].colour) << i;
    }
    EXPECT_EQ(screen->cell(0)->label(QStringLiteral("commodityName"))->text(), QStringLiteral("白银"));
    EXPECT_EQ(screen->cell(0)->label(QStringLiteral("openAverage"))->text(), QStringLiteral("9.00"));
    // A new quote moves the row: C1 long now loses.
    quote(8.5, 8.0);
    // No pollers run in this fixture, so the test stores the quote and then posts the notification
    // itself. C1 buy has average 9 and is now valued at 8: (8 - 9) x 10 x 2 = -20.
    ModuleNotifications::post(profile.module, profile.quotationNotification);
    ASSERT_TRUE(pumpUntil([&] { return screen->cell(0)->label(QStringLiteral("floatingLP"))->text() == QLatin1String("-20.00"); }));
    EXPECT_EQ(screen->cell(0)->label(QStringLiteral("profitLossRatio"))->textColor(), QColor(0, 153, 0));
}

TEST_F(QuoteQueryScreensTest, HoldingsRequeryOnTheModulesPostsFromAnyThread)
{
    server.script(QStringLiteral("hold_query"), {listReply("hold_query", 0, "S1", holdRow("C1", true, 2))});
    auto* screen = show(new QuoteTrade_HoldingQueryVC(profile));
    ASSERT_EQ(server.count(QStringLiteral("hold_query")), 1);
    // A module that differs only in its class prefix. Its post below must not reach this screen,
    // although the notification has the same name.
    QuoteTradeProfile other = profile;
    other.module.classPrefix = QStringLiteral("BetaQ_");
    // The posts come from a thread that is not the screen's, and join() makes sure both were made
    // before the wait begins. The other module posts first, so if the screen listened to it there
    // would be one request too many in the final count.
    std::thread([&] {
        ModuleNotifications::post(other.module, QStringLiteral("broadcast_trade"));
        ModuleNotifications::post(profile.module, QStringLiteral("broadcast_trade"));
    }).join();
    waitFor(screen, QStringLiteral("hold_query"), 2);
    std::thread([&] { ModuleNotifications::post(profile.module, QStringLiteral("broadcast_order_status")); }).join();
    waitFor(screen, QStringLiteral("hold_query"), 3);
    settle();
    // Exactly three: the opening query and one for each of this module's two posts. waitFor also
    // accepts higher counts, so this check, made after a settle, is the one that would catch an
    // extra request.
    EXPECT_EQ(server.count(QStringLiteral("hold_query")), 3);
    // goQuotation asks trade management for the row's commodity of the module's market.
    screen->goQuotation(0);
    // Stops the test when nothing was asked, since first() on an empty list is not allowed.
    ASSERT_EQ(facade.quotations.size(), 1);
    EXPECT_EQ(facade.quotations.first().commodityID, QStringLiteral("C1"));
    EXPECT_EQ(facade.quotations.first().tradeModeID, profile.module.tradeModeID);
}

// ---------------------------------------------------------------- funds

TEST_F(QuoteQueryScreensTest, FundsPollWhileShownOnly)
{
    Clock::setCurrent(clock);
    // The first reply has RM 0, for which the risk must read 0.00% and not fail on a division. The
    // second is chosen so that (5000 - 1000) / 2000 gives 200.00%. RF goes from -3 to 0 to turn
    // the label from green to grey, and US Z is a status the screen has no text for.
    server.script(QStringLiteral("firm_info"),
                  {quoteResult("firm_info", 0, QString(),
                               QStringLiteral("<IF>1000</IF><CM>10</CM><CDM>0</CDM><EQT>5000</EQT><TDM>1000</TDM>"
                                              "<RM>0</RM><RF>-3</RF><FEE>2</FEE><UF>4000</UF><US>F</US>")),
                   quoteResult("firm_info", 0, QString(), QStringLiteral("<EQT>5000</EQT><TDM>1000</TDM><RM>2000</RM>"
                                                                         "<RF>0</RF><FEE>0</FEE><US>Z</US>"))});
    // Read before the screen starts its thread. Read later, the count might already include the
    // thread's first sleep, and waiting for one more would not end until the clock was stepped.
    const int sleeps = clock->sleepsBegun();
    auto* screen = show(new QuoteTrade_FirmInfoVC(profile));
    ASSERT_TRUE(screen->thread());
    ASSERT_TRUE(clock->waitForSleeps(sleeps + 1));
    // The status is waited for because the reply comes in through the screen's thread; the labels
    // after it are filled from the same reply and can be read directly.
    ASSERT_TRUE(pumpUntil([&] { return screen->label(QStringLiteral("cStatus"))->text() == QStringLiteral("冻结"); }));
    EXPECT_EQ(screen->label(QStringLiteral("firmID"))->text(), QStringLiteral("t1(交易员)"));
    EXPECT_EQ(screen->label(QStringLiteral("fundRisk"))->text(), QStringLiteral("0.00%"));
    // 1000 + 10 from the reply's IF and CM, shown with a thousands separator. The fee below
    // arrives as 2 and is shown as a cost, with a minus.
    EXPECT_EQ(screen->label(QStringLiteral("issueCharge"))->text(), QStringLiteral("1,010.00"));
    EXPECT_EQ(screen->label(QStringLiteral("fee"))->text(), QStringLiteral("-2.00"));
    EXPECT_EQ(screen->label(QStringLiteral("currentFL"))->textColor(), QColor(0, 153, 0));
    // Nine ticks ask nothing; the tenth asks again.
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(clock->step(1000, 1));
    settle();
    // Settled first, so that a request sent too early would have been counted by now.
    EXPECT_EQ(server.count(QStringLiteral("firm_info")), 1);
    // The tenth step of 1000 ms completes the ten seconds between two requests.
    ASSERT_TRUE(clock->step(1000, 1));
    ASSERT_TRUE(pumpUntil([&] { return screen->label(QStringLiteral("fundRisk"))->text() == QStringLiteral("200.00%"); }));
    // The unknown status clears the label; the 冻结 of the previous reply must not remain.
    EXPECT_EQ(screen->label(QStringLiteral("cStatus"))->text(), QString());
    EXPECT_EQ(screen->label(QStringLiteral("currentFL"))->textColor(), QColor(51, 51, 51));

    // Leaving stops the thread. Coming back starts a new one, which asks at once; leaving
    // while that request is under way, its reply reaches no screen.
    nav->pushViewController(new ViewController, false);
    settle();
    EXPECT_FALSE(screen->thread());
    server.script(QStringLiteral("firm_info"), {quoteResult("firm_info", 0, QString(), QStringLiteral("<US>N</US>"))});
    // Keeps the reply back while the request still counts as received. Only so can the test leave
    // the screen at a moment when a request is surely under way.
    server.hold(QStringLiteral("firm_info"));
    nav->popViewController(false);
    settle();
    ASSERT_TRUE(screen->thread());
    // The third request in all: one at opening, one at the tenth tick and this one on coming back.
    // Leaving before it was received would test an idle thread instead.
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("firm_info")) == 3; }));
    nav->pushViewController(new ViewController, false);
    settle();
    EXPECT_FALSE(screen->thread());
    server.release();
    // Comes after the release, so that the retired thread can finish with its reply. Then any late
    // update has had its chance before the label is checked.
    RetiredThreads::reapAll();
    settle();
    // Still the blank left by status Z. If the held reply had reached the screen, the label would
    // read 正常.
    EXPECT_EQ(screen->label(QStringLiteral("cStatus"))->text(), QString());
    EXPECT_EQ(server.count(QStringLiteral("firm_info")), 3);
    // Coming back starts a new thread, which asks at once.
    nav->popViewController(false);
    settle();
    ASSERT_TRUE(screen->thread());
    // The same reply that was ignored above is now shown, which proves that it was dropped because
    // the screen had been left and not because of its content.
    ASSERT_TRUE(pumpUntil([&] { return screen->label(QStringLiteral("cStatus"))->text() == QStringLiteral("正常"); }));
}

TEST_F(QuoteQueryScreensTest, FundsRefusalGoesToThePresenter)
{
    server.script(QStringLiteral("firm_info"), {quoteResult("firm_info", -9, QStringLiteral("资金查询失败"))});
    const int sleeps = clock->sleepsBegun();
    auto* screen = show(new QuoteTrade_FirmInfoVC(profile));
    ASSERT_TRUE(clock->waitForSleeps(sleeps + 1));
    // The first alert must be up before time moves on, so that the second refusal arrives while it
    // is still presented.
    ASSERT_TRUE(pumpUntil([&] { return !alertMessages().isEmpty(); }));
    // A lasting failure does not stack alerts.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(clock->step(1000, 1));
    // Waits until the second request has really been made. Without this the single alert below
    // would prove nothing about a repeated failure.
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("firm_info")) == 2; }));
    settle();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("资金查询失败")});
    // A refusal fills no labels, so the fee is still as empty as when the screen was built.
    EXPECT_EQ(screen->label(QStringLiteral("fee"))->text(), QString());
}

// ---------------------------------------------------------------- orders

TEST_F(QuoteQueryScreensTest, OrderQueryOverTheMemorysCache)
{
    // The second reply holds order 9 again with another HN, to show a replacement, and the new
    // order 100. The third is empty and carries a mark that must not be adopted.
    server.script(QStringLiteral("my_order_query"),
                  {listReply("my_order_query", 0, "U1", orderRow("9", true, "-1") + orderRow("10", false, "77")),
                   listReply("my_order_query", 0, "U2", orderRow("100", true) + orderRow("9", true, "55")),
                   listReply("my_order_query", 0, "U3", QString())});
    auto* screen = show(new QuoteTrade_OrderQueryVC(profile));
    EXPECT_EQ(element(lastBody(QStringLiteral("my_order_query")), QStringLiteral("UT")), QString());
    // Newest first with the numbers compared as numbers: 10 comes before 9, whereas as text 9
    // would lead.
    EXPECT_EQ(cardTexts(screen, "orderNO"), (QStringList{"10", "9"}));
    // HN 77 is shown as it is and HN -1 as dashes. In the same way a stop loss of 0 reads as
    // dashes, while the stop profit of 12 is shown as a price.
    EXPECT_EQ(cardTexts(screen, "number"), (QStringList{"77", "--"}));
    EXPECT_EQ(cardTexts(screen, "stopLoss"), (QStringList{"--", "--"}));
    EXPECT_EQ(cardTexts(screen, "stopProfit"), (QStringList{"12.00", "12.00"}));
    // The mark is kept in the memory together with the cached orders, not in the screen.
    EXPECT_EQ(memory->orderLastUpdateTime(), QStringLiteral("U1"));

    // Sell only: a new buy order is merged, not shown, and shown after the switch.
    screen->filter()->lcSetViewWithDidSelectRow({0, 2});
    screen->queryOrderData();
    waitFor(screen, QStringLiteral("my_order_query"), 2);
    EXPECT_EQ(element(lastBody(QStringLiteral("my_order_query")), QStringLiteral("UT")), QStringLiteral("U1"));
    // Both rows of the second reply are buys, so the sell filter still shows order 10 alone.
    EXPECT_EQ(cardTexts(screen, "orderNO"), QStringList{"10"});
    screen->filter()->lcSetViewWithDidSelectRow({0, 0});
    EXPECT_EQ(cardTexts(screen, "orderNO"), (QStringList{"100", "10", "9"}));
    // Order 9 is last, and its HN went from -1 to 55: the newer version took the place of the
    // older instead of being added beside it.
    EXPECT_EQ(cardTexts(screen, "number").last(), QStringLiteral("55"));
    EXPECT_EQ(server.count(QStringLiteral("my_order_query")), 2);

    // An empty reply keeps cache and stamp, yet rebuilds from the cache (changed underneath).
    QuoteTrade_MemoryData::OrderRows more;
    // An order put into the cache without the server. It gets just a number, for its place in the
    // list, and a side, for the filter.
    auto extra = std::make_shared<QuoteTrade_OrderInfo>();
    extra->orderNO = QStringLiteral("120");
    extra->isBuySell = QStringLiteral("1");
    more.append(extra);
    // This adds to the cached orders instead of replacing them, as the four numbers below show.
    // The screen isn't told; it picks the order up when the next reply makes it rebuild.
    memory->cacheOrderArray(more);
    screen->queryOrderData();
    waitFor(screen, QStringLiteral("my_order_query"), 3);
    EXPECT_EQ(memory->orderLastUpdateTime(), QStringLiteral("U2"));
    EXPECT_EQ(cardTexts(screen, "orderNO"), (QStringList{"120", "100", "10", "9"}));
    // The header view is hidden while there are rows to show.
    EXPECT_TRUE(screen->headerView()->isHidden());
}

// The open long row is a position: after a filter change the row at that position is long.
TEST_F(QuoteQueryScreensTest, OrderQueryLongRowByPosition)
{
    server.script(QStringLiteral("my_order_query"),
                  {listReply("my_order_query", 0, "U1", orderRow("3", true) + orderRow("2", false) + orderRow("1", true))});
    auto* screen = show(new QuoteTrade_OrderQueryVC(profile));
    // Opens the long form of row 1, which is order 2, the only sell.
    screen->cardList().buttonShowLongCellClick(1);
    settle();
    ASSERT_TRUE(screen->cardList().longCard());
    EXPECT_EQ(screen->cardList().longCard()->label(QStringLiteral("orderNO"))->text(), QStringLiteral("2"));
    // A second row opened without closing the first: the list keeps one position, so row 0 takes
    // over.
    screen->cardList().buttonShowLongCellClick(0);
    settle();
    EXPECT_EQ(screen->cardList().selectedCellIndex(), 0);
    screen->cardList().buttonShowLongCellClick(1);
    // Buys only drops order 2, so the open position 1 now holds order 1. This differs on purpose
    // from the holdings screen, where the panel follows its holding: an open card stays with its
    // place in the list.
    screen->filter()->lcSetViewWithDidSelectRow({0, 1});
    settle();
    EXPECT_EQ(cardTexts(screen, "orderNO"), (QStringList{"3", "1"}));
    ASSERT_TRUE(screen->cardList().longCard());
    EXPECT_EQ(screen->cardList().longCard()->label(QStringLiteral("orderNO"))->text(), QStringLiteral("1"));
    screen->cardList().buttonHideLongCellClick(1);
    settle();
    EXPECT_EQ(screen->cardList().selectedCellIndex(), ExpandableCardList::kClosed);
    EXPECT_FALSE(screen->cardList().longCard());
}

// ---------------------------------------------------------------- deals

TEST_F(QuoteQueryScreensTest, DealQueryPagesBothWays)
{
    // A full first page, a page of newer deals that overlaps it by three, then the page of older
    // deals.
    server.script(QStringLiteral("trade_query"),
                  {dealsReply(0, deals(40, 21)), dealsReply(0, deals(45, 38)), dealsReply(0, deals(20, 1))});
    auto* screen = show(new QuoteTrade_TradeQueryVC(profile));
    QString body = lastBody(QStringLiteral("trade_query"));
    // The first request names no deal to start from and asks for 20.
    EXPECT_EQ(element(body, QStringLiteral("LTI")), QString());
    EXPECT_EQ(element(body, QStringLiteral("RECCNT")), QStringLiteral("20"));
    EXPECT_EQ(screen->dataArray().size(), 20);

    screen->queryTradeData();
    waitFor(screen, QStringLiteral("trade_query"), 2);
    body = lastBody(QStringLiteral("trade_query"));
    // A refresh starts from the highest number held, 40, with a positive count. The pull up
    // further down starts from the lowest, 21, with -20: the sign of RECCNT gives the direction.
    EXPECT_EQ(element(body, QStringLiteral("LTI")), QStringLiteral("40"));
    EXPECT_EQ(element(body, QStringLiteral("RECCNT")), QStringLiteral("20"));
    // 38 to 40 came twice: held once.
    EXPECT_EQ(screen->stationArray().size(), 25);

    // A pull up shows no activity indicator: wait for its page.
    screen->moreTradeData();
    // 25 held plus 20 older ones. The indicator can't be used as the end of the wait here, so the
    // size of the merged list is.
    ASSERT_TRUE(pumpUntil([&] { return screen->stationArray().size() == 45; }));
    body = lastBody(QStringLiteral("trade_query"));
    EXPECT_EQ(element(body, QStringLiteral("LTI")), QStringLiteral("21"));
    EXPECT_EQ(element(body, QStringLiteral("RECCNT")), QStringLiteral("-20"));
    const QStringList numbers = cardTexts(screen, "tradeNO");
    // Guards the reads by position below, which would be out of range in a shorter list.
    ASSERT_EQ(numbers.size(), 45);
    EXPECT_EQ(numbers.first(), QStringLiteral("45"));
    // Position 36 counted down from 45 is 9, where a sort by text would go wrong.
    EXPECT_EQ(numbers.at(36), QStringLiteral("9"));   // as numbers: 9 after 10
    EXPECT_EQ(numbers.last(), QStringLiteral("1"));
    EXPECT_EQ(screen->getFirstTradeID(), QStringLiteral("45"));
    EXPECT_EQ(screen->getLastTradeID(), QStringLiteral("1"));
    // The memory's deal list is the screen's whole list.
    const auto held = memory->snapshot(QuoteTrade_MemoryData::kTradeArray);
    ASSERT_EQ(held->size(), 45);
    EXPECT_EQ(held->first()->tradeNO, QStringLiteral("45"));
}

// The pull-up row offers "加载更多" only while an older page may hold deals: not under a day's
// single deal; after a full newest page, until a short older page ends it.
TEST_F(QuoteQueryScreensTest, DealQueryOffersOlderPagesOnlyWhileTheyMayHoldDeals)
{
    const QString more = QStringLiteral("加载更多");
    {
        SCOPED_TRACE("a single deal");
        // One row where 20 were asked for: the newest page is short, so nothing older can exist.
        server.script(QStringLiteral("trade_query"), {dealsReply(0, deals(1, 1))});
        auto* screen = show(new QuoteTrade_TradeQueryVC(profile));
        RefreshControl* footer = screen->tableView()->refreshFooter();
        ASSERT_TRUE(footer) << "a pull still asks";
        ASSERT_EQ(screen->stationArray().size(), 1);
        EXPECT_NE(footer->displayText(), more);
        EXPECT_FALSE(screen->offersMore());
    }
    // The memory holds the deal list and outlives the screen above. It is emptied so that deal 1
    // of the first part can't join the 20 deals that the second screen is expected to hold.
    memory->setTradeArray({});
    // A full page of 20 leaves open whether there are older deals; the next page with 3 rows
    // settles that there are none.
    server.script(QStringLiteral("trade_query"), {dealsReply(0, deals(40, 21)), dealsReply(0, deals(20, 18))});
    auto* screen = show(new QuoteTrade_TradeQueryVC(profile));
    RefreshControl* footer = screen->tableView()->refreshFooter();
    ASSERT_TRUE(footer);
    ASSERT_EQ(screen->stationArray().size(), 20);
    EXPECT_EQ(footer->displayText(), more);
    screen->moreTradeData();
    // 20 + 3. The pull did ask for a full older page, as the count of -20 shows, so it's the short
    // answer that ends the offer.
    ASSERT_TRUE(pumpUntil([&] { return screen->stationArray().size() == 23; }));
    EXPECT_EQ(element(lastBody(QStringLiteral("trade_query")), QStringLiteral("RECCNT")), QStringLiteral("-20"));
    EXPECT_NE(footer->displayText(), more);
    EXPECT_FALSE(screen->offersMore());
}

TEST_F(QuoteQueryScreensTest, DealQueryCodesAndTexts)
{
    // The three codes lie on both sides of the limit: -202 and -1 count as successes for this
    // profile, -203 as a refusal. Deal 5 comes twice with different figures to show which version
    // is kept.
    server.script(QStringLiteral("trade_query"),
                  {dealsReply(-202, dealRow(5, true, "10.5", "12.5", "12.5") + dealRow(4, false, "9", "-3", "0")),
                   dealsReply(-1, dealRow(5, true, "10.5", "0", "-2")), dealsReply(-203, dealRow(9))});
    auto* screen = show(new QuoteTrade_TradeQueryVC(profile));
    EXPECT_TRUE(alertMessages().isEmpty());
    // The fee is shown as a cost, with one minus before the amount: 12.5 gives -12.50 and 0 gives
    // -0.00. A fee that arrives as -2, in the next reply, gives -2.00 and not a double minus.
    EXPECT_EQ(cardTexts(screen, "comm"), (QStringList{"-12.50", "-0.00"}));
    EXPECT_EQ(cardTexts(screen, "transferPL"), (QStringList{"12.50", "-3.00"}));
    screen->cardList().buttonShowLongCellClick(0);
    settle();
    auto* longCard = screen->cardList().longCard();
    ASSERT_TRUE(longCard);
    EXPECT_EQ(longCard->label(QStringLiteral("transferPL"))->textColor(), QColor(233, 48, 56));
    EXPECT_EQ(longCard->label(QStringLiteral("traderID"))->text(), QStringLiteral("M9"));

    // -1 merges too: the newer version of deal 5 replaces the older.
    screen->queryTradeData();
    waitFor(screen, QStringLiteral("trade_query"), 2);
    EXPECT_TRUE(alertMessages().isEmpty());
    // Only the first entry changes. Deal 4 was not in the reply and keeps its text.
    EXPECT_EQ(cardTexts(screen, "comm"), (QStringList{"-2.00", "-0.00"}));
    EXPECT_EQ(cardTexts(screen, "transferPL").first(), QStringLiteral("0.00"));

    // Below -202 the presenter alerts and the list stays.
    screen->queryTradeData();
    waitFor(screen, QStringLiteral("trade_query"), 3);
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("拒绝-203")});
    // Deal 9 came with the refused reply and must not be merged.
    EXPECT_EQ(cardTexts(screen, "tradeNO"), (QStringList{"5", "4"}));

    // The buy filter keeps the sell deal merged but hidden.
    screen->filter()->lcSetViewWithDidSelectRow({0, 1});
    EXPECT_EQ(cardTexts(screen, "tradeNO"), QStringList{"5"});
    EXPECT_EQ(screen->stationArray().size(), 2);
}

// A twin's hooks: deal pages merged page by page into the memory's cache by the reply's
// flag, its own success range; holdings answered as whole lists.
TEST_F(QuoteQueryScreensTest, TwinHooksForDealsAndHoldings)
{
    // A copy with three settings changed, while the session and the memory remain those of the
    // fixture. Both screens below are built from it.
    QuoteTradeProfile twin = profile;
    twin.queries.dealPagesToCache = true;
    // Narrower than the range used above: with this rule -202 is a refusal, so the same code gives
    // the opposite result.
    twin.queries.dealQuerySucceeded = [](qint64 code) { return code >= 0; };
    twin.holdingsWithoutUpdateMark = true;
    // Like dealsReply, but with the flag in REW that this kind of module reads, and a code that is
    // 0 unless given.
    const auto flagged = [](const char* flag, const QString& rows, qint64 code = 0) {
        return quoteReply("trade_query", QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE>拒绝%1</MESSAGE><REW>%2</REW>"
                                                        "</RESULT><RESULTLIST>%3</RESULTLIST>")
                                             .arg(code)
                                             .arg(QLatin1String(flag), rows));
    };
    server.script(QStringLiteral("trade_query"), {flagged("1", deals(10, 8)), flagged("0", deals(7, 6)),
                                                  flagged("1", deals(12, 11), -202)});
    auto* dealsScreen = show(new QuoteTrade_TradeQueryVC(twin));
    // Three deals are held, far from a full page, and the pull still asks. It starts from deal 8,
    // the lowest one held.
    dealsScreen->moreTradeData();
    ASSERT_TRUE(pumpUntil([&] { return dealsScreen->stationArray().size() == 5; }));
    EXPECT_EQ(element(lastBody(QStringLiteral("trade_query")), QStringLiteral("LTI")), QStringLiteral("8"));
    // Read from the memory and not from the screen, then compared with the cards: the pages were
    // joined in the cache, and the screen shows the same list in the same order.
    QStringList cached;
    for (const auto& d : *memory->snapshot(QuoteTrade_MemoryData::kTradeArray)) cached << d->tradeNO;
    EXPECT_EQ(cached, (QStringList{"10", "9", "8", "7", "6"}));
    EXPECT_EQ(cardTexts(dealsScreen, "tradeNO"), cached);
    // This twin counts -202 as a refusal.
    dealsScreen->queryTradeData();
    waitFor(dealsScreen, QStringLiteral("trade_query"), 3);
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("拒绝-202")});
    // Deals 12 and 11 came with the refusal and stay out; 3 + 2 remain.
    EXPECT_EQ(dealsScreen->stationArray().size(), 5);
    AlertController::dismissPresentedAlerts();

    server.script(QStringLiteral("hold_query"),
                  {listReply("hold_query", 0, "S1", holdRow("C1", true, 2) + holdRow("C2", false, 1)),
                   listReply("hold_query", 0, "S2", holdRow("C2", false, 4)), listReply("hold_query", 0, "S3", QString())});
    auto* holdings = show(new QuoteTrade_HoldingQueryVC(twin));
    EXPECT_EQ(holdingKeys(holdings->dataArray()), (QStringList{"C1B2", "C2S1"}));
    holdings->queryHoldingCommodityData();
    waitFor(holdings, QStringLiteral("hold_query"), 2);
    // A whole list replaces: C1 is gone without a closing line, and no stamp goes back.
    EXPECT_EQ(holdingKeys(holdings->dataArray()), QStringList{"C2S4"});
    // The reply before carried S1, yet the mark sent is empty, since each query of this module
    // asks for the whole list.
    EXPECT_EQ(element(lastBody(QStringLiteral("hold_query")), QStringLiteral("UT")), QString());
    holdings->queryHoldingCommodityData();
    waitFor(holdings, QStringLiteral("hold_query"), 3);
    // An empty whole list means that nothing is held, so the rows go. For a module that merges,
    // the same reply leaves the rows as they are.
    EXPECT_TRUE(holdings->dataArray().isEmpty());
    // With no rows left the header view appears.
    EXPECT_FALSE(holdings->headerView()->isHidden());
}

// ---------------------------------------------------------------- commodity parameters

class QuoteCommodityQueryTest : public QuoteQueryScreensTest {
protected:
    // One commodity record with a choice of name, status and deferral steps; the other figures are
    // fixed. Mind the order: the parameters are steps, then status, but status fills the third
    // placeholder and steps the fourth.
    static QByteArray commodityAnswer(const char* id, const char* name, const QString& steps = QString(),
                                      const char* status = "1")
    {
        return quoteReply("commodity_query",
                          QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST><REC>"
                                         "<COI>%1</COI><CON>%2</CON><CS>%3</CS><CTS>10</CTS><CONU>吨</CONU><PMINH>1</PMINH>"
                                         "<PMH>100</PMH><MH>1000</MH><FEA>1</FEA><FEEV>0.000300</FEEV><FEET>3</FEET>"
                                         "<MAA>1</MAA><MAV>0.1</MAV><DFA>2</DFA><DFV>0.0005</DFV><YARS>%4</YARS>"
                                         "</REC></RESULTLIST>")
                              .arg(QLatin1String(id), QString::fromUtf8(name), QLatin1String(status), steps));
    }
};

TEST_F(QuoteCommodityQueryTest, ShowsTheLastCommodityAndItsDeferralTable)
{
    // Two steps with different values of YAA, so that the table has to show both ways of charging:
    // 1 reads as byPercent and 2 as byQuantity.
    const QString twoSteps = QStringLiteral("<YAS><STEPL>1</STEPL><STEPV>5</STEPV><YAA>1</YAA><YAV>0.001</YAV></YAS>"
                                            "<YAS><STEPL>6</STEPL><STEPV>10</STEPV><YAA>2</YAA><YAV>3</YAV></YAS>");
    // Nothing stored: the main screen's commodity (C1).
    server.script(QStringLiteral("commodity_query"),
                  {commodityAnswer("C1", "白银", twoSteps), commodityAnswer("C2", "铜", QString(), "7"),
                   quoteResult("commodity_query", -4, QStringLiteral("无此商品"))});
    auto* screen = show(new QuoteTrade_QueryCommodityVC(profile));
    // Nothing is stored yet, so the screen begins with the commodity chosen in the memory.
    EXPECT_EQ(element(lastBody(QStringLiteral("commodity_query")), QStringLiteral("COI")), QStringLiteral("C1"));
    EXPECT_EQ(screen->commodityTF()->text(), QStringLiteral("白银"));
    EXPECT_EQ(screen->label(QStringLiteral("status"))->text(), QStringLiteral("上市"));
    // Trailing zeros are cut: 0.000300 is shown as 0.0003. The contract size goes the other way,
    // from 10 to two decimals followed by the unit.
    EXPECT_EQ(screen->label(QStringLiteral("feeCoefficient"))->text(), QStringLiteral("0.0003"));
    EXPECT_EQ(screen->label(QStringLiteral("feeCharge"))->text(), QStringLiteral("双边建平"));
    EXPECT_EQ(screen->label(QStringLiteral("ctrtSize"))->text(), QStringLiteral("10.00吨"));
    // One row per step and a last one from DFA and DFV for the days after. That row takes its
    // start from the end of the last step: 10 gives >=10day.
    EXPECT_EQ(screen->deferralTable(),
              (QList<QStringList>{{"1zhi5day", "byPercent", "0.001"},
                                  {"6zhi10day", "byQuantity", "3"},
                                  {">=10day", "byQuantity", "0.0005"}}));

    // The wheel, untouched, gives row 0 (C1); turned to row 1, C2, stored for next time.
    screen->commodityInfoPickerView()->selectRow(1, 0);
    // Ending the edit is what takes over the wheel's row and sends the query; turning the wheel
    // only marks the row.
    screen->textFieldDidEndEditing();
    waitFor(screen, QStringLiteral("commodity_query"), 2);
    EXPECT_EQ(element(lastBody(QStringLiteral("commodity_query")), QStringLiteral("COI")), QStringLiteral("C2"));
    EXPECT_EQ(screen->label(QStringLiteral("status"))->text(), QStringLiteral("--"));
    // Without steps there is no day from which the last row could count, so its first column is
    // dashes. Status 7 has no text either and is shown the same way.
    EXPECT_EQ(screen->deferralTable(), (QList<QStringList>{{"--", "byQuantity", "0.0005"}}));
    // The choice is stored under the trader's and the member's ids, the same pair that the screen
    // reads when it opens.
    EXPECT_EQ(QuoteTrade_NSUserDefaultsTools(profile).lastCommodityID(QStringLiteral("t1"), QStringLiteral("m1")),
              QStringLiteral("C2"));

    // A reply without a record goes to the presenter; the labels stay.
    screen->queryHoldingCommodityData();
    waitFor(screen, QStringLiteral("commodity_query"), 3);
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("无此商品")});
    // The name still belongs to C2, the last commodity that was answered.
    EXPECT_EQ(screen->commodityTF()->text(), QStringLiteral("铜"));

    // Reopened, the screen starts on the stored commodity.
    server.script(QStringLiteral("commodity_query"), {commodityAnswer("C2", "铜")});
    AlertController::dismissPresentedAlerts();
    auto* again = show(new QuoteTrade_QueryCommodityVC(profile));
    // The memory still has C1 chosen, so C2 can only come from the stored choice.
    EXPECT_EQ(again->currentCommodityID(), QStringLiteral("C2"));
    EXPECT_EQ(element(lastBody(QStringLiteral("commodity_query")), QStringLiteral("COI")), QStringLiteral("C2"));
}

// Where the screen starts: a stored commodity wins even when the list no longer has it
// (the server is asked for it); with none stored, a module that starts at the first of the
// sorted list asks for it rather than for the main screen's commodity.
TEST_F(QuoteCommodityQueryTest, StartingCommodityByStoredChoiceAndModuleRule)
{
    // The cases are set up so that the rules give different answers: the main screen has C2, the
    // sorted list begins with C1, and ZZ is in neither. The commodity asked for thus tells which
    // rule was applied.
    const struct {
        const char* name;
        bool startsAtFirst;
        const char* stored;   // null: nothing stored
        const char* asked;
    } cases[] = {
        {"nothing stored, main screen's commodity", false, nullptr, "C2"},
        {"nothing stored, first of the list", true, nullptr, "C1"},
        {"stored and listed", true, "C2", "C2"},
        {"stored, no longer listed", true, "ZZ", "ZZ"},
        {"stored, no longer listed, main screen's rule", false, "ZZ", "ZZ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuoteTradeProfile module = profile;
        module.queries.commodityQueryStartsAtFirst = c.startsAtFirst;
        // The main screen has the list's second commodity chosen.
        memory->setCommodityInfo(memory->getCommodityInfoWith(QStringLiteral("C2")));
        // Written in each case, with an empty string for nothing stored, because a choice stored
        // by the case before would otherwise decide this one.
        QuoteTrade_NSUserDefaultsTools(module).setLastCommodityID(QStringLiteral("t1"), QStringLiteral("m1"),
                                                                   c.stored ? QString::fromLatin1(c.stored) : QString());
        // The server's count runs on through the cases, so each one waits for one request more
        // than before it began.
        const int before = server.count(QStringLiteral("commodity_query"));
        server.script(QStringLiteral("commodity_query"), {commodityAnswer(c.asked, "商品")});
        auto* screen = show(new QuoteTrade_QueryCommodityVC(module));
        waitFor(screen, QStringLiteral("commodity_query"), before + 1);
        EXPECT_EQ(element(lastBody(QStringLiteral("commodity_query")), QStringLiteral("COI")), QLatin1String(c.asked));
    }
}

TEST_F(QuoteCommodityQueryTest, SearchAndGuide)
{
    QuoteTradeProfile searching = profile;
    searching.searchScreen = {QStringLiteral("AlphaQ_Search"), QStringLiteral("AlphaQ_SearchVC")};
    Storyboard::registerScreen(QStringLiteral("AlphaQ_Search"), QStringLiteral("AlphaQ_SearchVC"), [this] {
        // The search screen knows nothing of this module and gets its data through these
        // functions. The list is read from the memory at each call. History is left empty, and the
        // key function returns the text unchanged.
        CommoditySearchVC::Source source;
        source.commodities = [this] {
            CommoditySearchVC::Commodities out;
            for (const auto& c : *memory->commodityInfoArray()) out.append(c);
            return out;
        };
        source.storedHistory = [] { return CommoditySearchVC::Commodities{}; };
        source.publishHistory = [](const CommoditySearchVC::Commodities&) {};
        source.saveHistory = [] {};
        // The casts hold because the records handed out above are all taken from the memory's
        // commodity list, whose entries have this type.
        source.commodityID = [](const Record& r) { return static_cast<const QuoteTrade_CommodityQueryInfo&>(r).commodityID; };
        source.commodityName = [](const Record& r) { return static_cast<const QuoteTrade_CommodityQueryInfo&>(r).commodityName; };
        source.keyFunction = [](const QString& t) { return t; };
        return new CommoditySearchVC(profile.module, {}, source);
    });
    server.script(QStringLiteral("commodity_query"), {commodityAnswer("C1", "白银"), commodityAnswer("C2", "铜")});
    auto* screen = show(new QuoteTrade_QueryCommodityVC(searching));
    // The guide is there on the first opening, as nobody has tapped it yet.
    ASSERT_TRUE(screen->guideView());
    EXPECT_TRUE(screen->guideView()->isVisible());

    // Closing the search without a choice asks nothing.
    screen->searchCommodity();
    settle();
    auto* search = qobject_cast<CommoditySearchVC*>(screen->presentedViewController());
    ASSERT_TRUE(search);
    search->closeSearchView();
    settle();
    // Still only the request made when the screen opened.
    EXPECT_EQ(server.count(QStringLiteral("commodity_query")), 1);
    // Choosing asks for the chosen commodity.
    screen->searchCommodity();
    settle();
    // Fetched again, because the search closed above is not the one presented now.
    search = qobject_cast<CommoditySearchVC*>(screen->presentedViewController());
    ASSERT_TRUE(search);
    // The text is set and the change is then reported by hand, as typing would do it.
    search->searchBar()->setText(QStringLiteral("C2"));
    search->searchTextDidChange(QStringLiteral("C2"));
    // The search runs once typing has paused, on the session's clock.
    ASSERT_TRUE(pumpUntil([&] {
        // The clock moves one full pause on each try and not just once, so the search still runs
        // if its waiting time begins later than the first try.
        clock->advance(CommoditySearchVC::kDebounceMs);
        return search->shownCommodities().size() == 1;
    }));
    // Row 0 is surely C2, because the wait above ended with a single result.
    search->chooseRow(0);
    waitFor(screen, QStringLiteral("commodity_query"), 2);
    EXPECT_EQ(element(lastBody(QStringLiteral("commodity_query")), QStringLiteral("COI")), QStringLiteral("C2"));
    EXPECT_EQ(screen->currentCommodityID(), QStringLiteral("C2"));

    // The guide until tapped once, then never again.
    screen->tapGuideView();
    settle();
    EXPECT_FALSE(screen->guideView());
    auto* again = show(new QuoteTrade_QueryCommodityVC(searching));
    settle();
    // A missing guide view and a hidden one both count as not shown.
    EXPECT_FALSE(again->guideView() && again->guideView()->isVisible());
}
