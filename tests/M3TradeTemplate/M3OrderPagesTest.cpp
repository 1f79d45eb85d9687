// The M3 buy and sell pages and the withdraw page on the invented module's session: the
// holding summary (rows left out, order, ratio, amounts), broadcasts acted on by the
// current page only, a holding tap and a search choice changing both forms, the guide once
// for both pages; the withdraw cards (merge and rebuild, a reply without rows, the tapped
// order withdrawn while a refresh reorders the cards, re-queries, a failure ending the
// pull to refresh).
#include "M3SessionFixture.h"
#include "FrameworkInterface/HandOffTypes.h"
#include "M3TradeTemplate/M3Trade_MainVC.h"
#include "M3TradeTemplate/M3Trade_NSUserDefaultsTools.h"
#include "M3TradeTemplate/Orders/M3HoldingSummary.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderCancelVC.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderCell.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderPage.h"
#include "M3TradeTemplate/Orders/M3WithdrawRows.h"
#include "M3TradeTemplate/Queries/M3Trade_HoldingQueryVCs.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"
#include "support/FigureSweep.h"
#include "support/WholeText.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Literals here hold Chinese names such as 白银, so they are read as UTF-8. The row builders further
// down use QLatin1String for their arguments instead, which holds as long as those stay plain
// ASCII; a Chinese commodity or time passed to them would come out garbled.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// ---------------------------------------------------------------- summary, no window

std::shared_ptr<const M3Trade_HoldingQueryRepRecVO> holding(const char* id, const char* buy, const char* sell,
                                                            const char* profit = "50", const char* buyAverage = "1000",
                                                            const char* sellAverage = "0", const char* margin = "0")
{
    auto h = std::make_shared<M3Trade_HoldingQueryRepRecVO>();
    h->commodityID = u(id);
    h->buyHolding = u(buy);
    h->sellHolding = u(sell);
    h->canBuyGoods = u("1");
    h->canSellGoods = u("2");
    h->floatProfit = u(profit);
    h->buyEvenPrice = u(buyAverage);
    h->sellEvenPrice = u(sellAverage);
    h->margin = u(margin);
    return h;
}

// Builds the commodity list a summary looks names and trade units up in. The name is the ID
// followed by 名, so a test can tell a looked-up name (A10名) from the ID shown as a fallback (B2).
// No trade mode is set on these entries.
M3HoldingSummary::Commodities listed(std::initializer_list<std::pair<const char*, const char*>> idAndUnit)
{
    M3HoldingSummary::Commodities out;
    for (const auto& [id, unit] : idAndUnit) {
        auto c = std::make_shared<M3Trade_CommodityQueryRepRecVO>();
        c->commodityID = u(id);
        c->commodityName = u(id) + u("名");
        c->tradeUnit = u(unit);
        out.append(c);
    }
    return out;
}

TEST(M3HoldingSummary, RowsOrderRatioAndAmounts)
{
    // Four rows go in and three come out. A10 appears twice on purpose: its 0/0 row must drop
    // without taking the 2/0 row of the same commodity along. B2 is missing from the commodity
    // list, and A9 is listed with a trade unit of 0, so each of the three remaining entries takes
    // a different path to its ratio.
    const auto entries = M3HoldingSummary::fromRows(
        {holding("B2", "1", "0"), holding("A10", "0", "0"), holding("A9", "0", "2", "-3", "0", "500", "1234567.5"),
         holding("A10", "2", "0", "50", "1000", "0", "0")},
        listed({{"A10", "10"}, {"A9", "0"}}));
    ASSERT_EQ(entries.size(), 3) << "a row whose holdings add up to 0 is left out";
    // Compared character by character, the 1 of A10 comes before the 9 of A9; ordering by the
    // number in the ID would put A9 first.
    EXPECT_EQ(entries[0].commodityID, u("A10")) << "ordered as plain text: A10, A9, B2";
    EXPECT_EQ(entries[1].commodityID, u("A9"));
    EXPECT_EQ(entries[2].commodityID, u("B2"));
    // 50 / (0 + 1000 x 2 x 10) x 100.
    EXPECT_EQ(entries[0].profitLossRatio, u("0.25%"));
    EXPECT_EQ(entries[0].commodityName, u("A10名"));
    EXPECT_EQ(entries[0].margin, u("0.00"));
    EXPECT_EQ(entries[0].buyEvenPrice, u("1,000.00"));
    EXPECT_EQ(entries[1].margin, u("1,234,567.50"));
    EXPECT_EQ(entries[1].profitLossRatio, u("--")) << "a trade unit of 0 leaves nothing to divide by";
    EXPECT_EQ(entries[1].sellHolding, 2);
    EXPECT_EQ(entries[1].tradeMode, std::nullopt) << "listed without a trade mode: none of its codes";
    EXPECT_EQ(entries[2].commodityName, u("B2")) << "not listed: the ID, and no trade unit";
    EXPECT_EQ(entries[2].profitLossRatio, u("--"));

    // Traced: -30 / (0 + -500 x 3 x 2) x 100 = -30 / -3000 x 100 = 1. The minus of the average has
    // to survive into the divisor; with its absolute value the result would be -1.00%.
    EXPECT_EQ(M3HoldingSummary::ratio(-30, 0, 0, -500, 3, 2), u("1.00%")) << "a negative average price reads as such";
    // An empty commodity list is valid input: the row still becomes an entry, and its average
    // price is formatted with its sign and two decimals.
    EXPECT_EQ(M3HoldingSummary::fromRows({holding("C1", "1", "0", "5", "-12.5")}, {}).first().buyEvenPrice, u("-12.50"));
}

// A row whose figures do not read ("NaN", an infinity, nothing): the trader may still hold
// something, so the row stays and its quantities show "--"; no text reads "nan" or "inf".
// A row whose quantities read and come to nothing is still left out.
TEST(M3HoldingSummary, RowsWhoseFiguresDoNotReadStayShownAsUnknown)
{
    for (const UnreadableFigure& f : kUnreadableFigures) {
        SCOPED_TRACE(f.name);
        // The same unreadable text goes into both holdings, the profit, both averages and the
        // margin, and below into the three remaining quantities, so a figure that slips through
        // unparsed shows up in one of the checks.
        auto unread = std::const_pointer_cast<M3Trade_HoldingQueryRepRecVO>(
            holding("C1", f.text, f.text, f.text, f.text, f.text, f.text));
        unread->canBuyGoods = unread->canSellGoods = unread->overTopQuantity = u(f.text);
        // C2 is the counterpart: its quantities read, and as 0 and 0. A size of 1 together with
        // the ID C1 shows that unknown is not treated as zero.
        const auto entries = M3HoldingSummary::fromRows({unread, holding("C2", "0", "0")}, listed({{"C1", "10"}}));
        ASSERT_EQ(entries.size(), 1);
        const M3HoldingEntry& e = entries.first();
        EXPECT_EQ(e.commodityID, u("C1"));
        for (const M3HoldingEntry::Count& quantity :
             {e.buyHolding, e.sellHolding, e.canBuyGoods, e.canSellGoods, e.totalHolding, e.netOrders, e.overTopQuantity})
            EXPECT_EQ(M3HoldingEntry::quantityText(quantity), u("--"));
        // These fields are finished texts, not counts, so they are checked for the absence of an
        // unreadable figure rather than for one exact string.
        for (const QString& shown : {e.margin, e.floatProfitText, e.profitLossRatio, e.buyEvenPrice, e.sellEvenPrice})
            EXPECT_FALSE(showsUnreadableFigure(shown)) << shown.toStdString();
    }
}

// Each quantity of a row reads on its own: the one that does not read shows "--", the
// others their counts, and no sum, difference or ratio is made from an unknown one. A
// count is whole: "12.5" is no count, nor is "12abc" (it would read 12), nor "1e400".
TEST(M3HoldingSummary, EachQuantityThatDoesNotReadIsUnknownAlone)
{
    // The first case is the baseline, and most of the others change one input of it. Comparing a
    // case with the baseline tells which shown values depend on that input: a buyable quantity
    // that does not read leaves total, net and ratio alone, while a holding that does not read
    // takes all three with it.
    const struct {
        const char* name;
        const char* buy;
        const char* sell;
        const char* canBuy;
        const char* canSell;
        const char* overTop;
        const char* unit;
        // Shown: buy/canBuy, sell/canSell, total, net, over the top, ratio.
        const char* buyShown;
        const char* sellShown;
        // Total is buy plus sell and net is buy minus sell: 3 and 1 give 4 and 2. They can fail
        // separately: with 9223372036854775807 and 1 the sum no longer fits a qint64 and shows
        // "--", while the difference 9223372036854775806 fits and is shown.
        const char* total;
        const char* net;
        const char* overTopShown;
        // Baseline: 60 / (1000 x 3 x 10 + 1000 x 1 x 10) x 100 = 60 / 40000 x 100 = 0.15%. With
        // 1,200 bought the divisor is 12,010,000 and the ratio rounds to 0.00%. An overflowing
        // total does not make the ratio unknown, but an unknown holding or trade unit does.
        const char* ratio;
    } cases[] = {
        {"all read", "3", "1", "2", "1", "4", "10", "3/2", "1/1", "4", "2", "4", "0.15%"},
        {"buyable a word", "3", "1", "abc", "1", "4", "10", "3/--", "1/1", "4", "2", "4", "0.15%"},
        {"sellable with text after it", "3", "1", "2", "1abc", "4", "10", "3/2", "1/--", "4", "2", "4", "0.15%"},
        {"over the top not whole", "3", "1", "2", "1", "12.5", "10", "3/2", "1/1", "4", "2", "--", "0.15%"},
        {"buy holding 1e400", "1e400", "1", "2", "1", "4", "10", "--/2", "1/1", "--", "--", "4", "--"},
        {"sell holding NaN", "3", "NaN", "2", "1", "4", "10", "3/2", "--/1", "--", "--", "4", "--"},
        {"grouped counts read", "1,200", "1", "2", "1", "4", "10", "1200/2", "1/1", "1201", "1199", "4", "0.00%"},
        {"counts written with decimals read whole", "3.00", "1.0", "2.", "1E0", "4.00", "10", "3/2", "1/1", "4", "2", "4",
         "0.15%"},
        {"a total past qint64 is unknown", "9223372036854775807", "1", "2", "1", "4", "10", "9223372036854775807/2", "1/1",
         "--", "9223372036854775806", "4", "0.00%"},
        {"trade unit a word", "3", "1", "2", "1", "4", "十", "3/2", "1/1", "4", "2", "4", "--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Profit 60 and an average of 1000 on both sides are the fixed figures behind the ratio
        // column; changing them here means reworking every percentage in the table.
        auto row = std::const_pointer_cast<M3Trade_HoldingQueryRepRecVO>(holding("C1", c.buy, c.sell, "60", "1000", "1000"));
        row->canBuyGoods = u(c.canBuy);
        row->canSellGoods = u(c.canSell);
        row->overTopQuantity = u(c.overTop);
        const auto entries = M3HoldingSummary::fromRows({row}, listed({{"C1", c.unit}}));
        ASSERT_EQ(entries.size(), 1);
        const M3HoldingEntry& e = entries.first();
        const auto q = [](const M3HoldingEntry::Count& n) { return M3HoldingEntry::quantityText(n); };
        // Each holding is joined with what can be traded of it so that one expected text covers
        // both, and shows that an unreadable half leaves the other half as it was.
        EXPECT_EQ(q(e.buyHolding) + u("/") + q(e.canBuyGoods), u(c.buyShown));
        EXPECT_EQ(q(e.sellHolding) + u("/") + q(e.canSellGoods), u(c.sellShown));
        EXPECT_EQ(q(e.totalHolding), u(c.total));
        EXPECT_EQ(q(e.netOrders), u(c.net));
        EXPECT_EQ(q(e.overTopQuantity), u(c.overTopShown));
        EXPECT_EQ(e.profitLossRatio, u(c.ratio));
    }
    // A module whose rows leave out what can be bought or sold shows 0 for them.
    auto bare = std::const_pointer_cast<M3Trade_HoldingQueryRepRecVO>(holding("C1", "3", "1"));
    bare->canBuyGoods = bare->canSellGoods = bare->overTopQuantity = QString();
    const M3HoldingEntry e = M3HoldingSummary::fromRows({bare}, listed({{"C1", "10"}})).first();
    EXPECT_EQ(e.canBuyGoods, 0);
    EXPECT_EQ(e.canSellGoods, 0);
    EXPECT_EQ(e.overTopQuantity, 0);
}

// A card's quantity and balance: the number the text reads, a whole one without decimals.
TEST(M3WithdrawRows, NumbersAsCardsShowThem)
{
    // 2.5 keeps its decimal while 3.00 loses its zeros. An empty text counts as 0, unlike a text
    // that names no finite number, which gives "--". 1e400 belongs to the latter because it is
    // beyond the range of a double. 9007199254740993 is 2^53 + 1, the first whole number a double
    // cannot hold, so digits must not pass through one.
    const struct {
        const char* wire;
        const char* shown;
    } cases[] = {{"3", "3"}, {"3.00", "3"}, {"2.5", "2.5"}, {"05", "5"}, {"", "0"}, {"0", "0"}, {"1200000", "1200000"},
                 // Every digit of a whole number a double would round.
                 {"9007199254740993", "9007199254740993"}, {"1234567890123456789", "1234567890123456789"},
                 {"1234567890123456789.00", "1234567890123456789"},
                 // A quantity naming no finite number is unknown: "--", never "nan", "inf" or a 0.
                 {"NaN", "--"}, {"-nan", "--"}, {"inf", "--"}, {"Infinity", "--"}, {"1e400", "--"}};
    for (const auto& c : cases) EXPECT_EQ(M3WithdrawRows::numberText(u(c.wire)), u(c.shown)) << c.wire;
}

// ---------------------------------------------------------------- pages on a session

QString hold(const char* id, const char* buy, const char* sell)
{
    return QStringLiteral("<REC><CO_I>%1</CO_I><BU_H>%2</BU_H><SE_H>%3</SE_H><B_V_H>%2</B_V_H><S_V_H>%3</S_V_H>"
                          "<BU_A>10</BU_A><SE_A>10</SE_A><FL_P>-4</FL_P><MAR>100</MAR></REC>")
        .arg(QLatin1String(id), QLatin1String(buy), QLatin1String(sell));
}

// An order of the day: number, state, commodity, side, time.
QString order(const char* number, const char* state, const char* commodity = "C1", const char* bs = "1",
              const char* time = "2026-01-05 10:20:30")
{
    return QStringLiteral("<REC><OR_N>%1</OR_N><TIME>%5</TIME><STA>%2</STA><TYPE>%4</TYPE><SE_F>1</SE_F><TR_I>t1</TR_I>"
                          "<CO_I>%3</CO_I><PRI>10.05</PRI><QTY>3</QTY><BAL>2</BAL></REC>")
        .arg(QLatin1String(number), QLatin1String(state), QLatin1String(commodity), QLatin1String(bs), QLatin1String(time));
}

// Wraps order rows in a successful reply. The stamp goes out as UT, and the withdraw page sends
// the one it kept back as the UT of its next query. TTLREC stays 0 whatever number of rows
// follows.
QByteArray orders(const QString& rows, const char* stamp)
{
    return protocolReply(u("my_order_query"),
                         QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>0</TTLREC><UT>%1</UT>"
                                        "</RESULT><RESULTLIST>%2</RESULTLIST>")
                             .arg(QLatin1String(stamp), rows));
}

// Every test here starts with a running session, scripted replies and the guide marked as seen. A
// test scripts its own holding or order replies before it shows a page, because showing the page
// is what sends the first query.
class M3OrderPagesTest : public M3SessionTest {
protected:
    void SetUp() override
    {
        M3SessionTest::SetUp();
        // The flag works the other way round from how its name reads: true means the guide was
        // already shown. Setting it keeps the guide off the pages under test; the guide's own test
        // turns it back to false.
        M3Trade_NSUserDefaultsTools(profile).setIsFirstGotoBuyOrSellOrder(true);
        // C1, C2 and C3 are the commodities a page can find a name for. A row naming another one,
        // like C9 in a withdraw test, has to fall back to its ID.
        servlet.script(u("query_commodity"),
                       {betaRows("query_commodity",
                                 u("<REC><CO_I>C1</CO_I><CO_N>白银</CO_N><CT_S>10</CT_S><SP_U>11</SP_U><SP_D>9</SP_D></REC>"
                                   "<REC><CO_I>C2</CO_I><CO_N>黄金</CO_N><CT_S>10</CT_S><SP_U>11</SP_U><SP_D>9</SP_D></REC>"
                                   "<REC><CO_I>C3</CO_I><CO_N>铂金</CO_N><CT_S>10</CT_S><SP_U>11</SP_U><SP_D>9</SP_D></REC>"))});
        servlet.script(u("directfirmbreed_query"), {betaRows("directfirmbreed_query", QString())});
        servlet.script(u("sys_time_query"), {betaSysTime(u("20260105"))});
        servlet.script(u("commodity_data_query"), {betaRows("commodity_data_query", QString())});
        servlet.script(u("query_buy_or_sell_quantity"), {protocolResult(u("query_buy_or_sell_quantity"), 0)});
        // Started last, so whatever the session asks for already has its script.
        memory = startSession();
    }
    // Alerts go first, then an empty controller takes the page's place and the loop settles, and
    // the session memory is released after that. Releasing it earlier would pull it away from
    // under a page still on the window.
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window->setRootViewController(new ViewController);
        settle();
        memory.reset();
        M3SessionTest::TearDown();
    }
    // Page is named by the caller and Args are deduced, so show<M3Trade_OrderPage>(OrderSide::Buy)
    // builds the page from the fixture's profile and the side. The page becomes the root of a new
    // navigation controller, so a second call replaces the first page and its pointer should no
    // longer be used. A test needing another profile, or two pages stacked, builds them itself.
    template <typename Page, typename... Args>
    Page* show(Args... args)
    {
        auto* page = new Page(profile, args...);
        window->setRootViewController(new NavigationController(page));
        settle();
        return page;
    }
    // Counts from the start of the test, so checks either compare with a number taken just before
    // the action or rely on the page's first query being number 1.
    int holdingQueries() const { return servlet.count(u("holding_query")); }
    // The order numbers in the sequence the cards have, so one comparison checks both which orders
    // are shown and how they are sorted.
    QStringList cardNumbers(M3Trade_OrderCancelVC* page) const
    {
        QStringList out;
        for (const auto& r : page->dataArray()) out << r.orderNumber;
        return out;
    }

    // The session's shared data. Tests read the stamp of the last order reply from it, and one
    // swaps in a session with another host.
    std::shared_ptr<M3Trade_MemoryData> memory;
};

TEST_F(M3OrderPagesTest, SummaryFromFullRepliesAndTheEmptyBand)
{
    // The empty reply is scripted only once the rows were checked: a page that queries again
    // meanwhile (a second appearance under load) must not empty the list under the checks.
    servlet.script(u("holding_query"), {betaRows("holding_query", hold("C2", "0", "3") + hold("C1", "2", "0") + hold("C3", "0", "0"))});
    auto* page = show<M3Trade_OrderPage>(OrderSide::Buy);
    // Three rows are sent as C2, C1, C3. C3 holds 0 and 0 and drops out, and the other two are
    // sorted, which puts C1, named 白银, at index 0.
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 2; }));
    EXPECT_EQ(page->dataArray()[0].commodityName, u("白银"));
    EXPECT_EQ(servlet.element(u("holding_query"), u("C_I")), QString()) << "every commodity";
    EXPECT_EQ(servlet.element(u("holding_query"), u("S_I")), u("5001"));
    // Section 2 of the table holds the holdings, and its row 1 is the second in sorted order, C2
    // with 3 on the sell side.
    auto* row = qobject_cast<M3Trade_CommodityInfoCell*>(page->gridBackgroundView()->cellForRowAtIndexPath({2, 1}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->sell()->text(), u("3/3"));
    // The profit of -4 in the row takes this green; the colour depends on the sign.
    EXPECT_EQ(row->orderProfit()->textColor(), QColor(0, 153, 0));
    EXPECT_FALSE(page->noDataView());

    servlet.script(u("holding_query"), {betaRows("holding_query", QString())});
    page->queryHoldings();
    // A holdings reply stands for the whole list, so one without rows empties the page. The
    // withdraw page differs: its replies are merged into a cache, and an empty one removes
    // nothing.
    ASSERT_TRUE(waitFor([&] { return page->dataArray().isEmpty(); }));
    ASSERT_TRUE(page->noDataView());
    EXPECT_EQ(page->noDataView()->height(), 102);
}

// The page shown again and again while the centre holds its holdings answer asks once, and a
// change asked meanwhile (a trade broadcast) leaves once, after it. The held queries failing
// while a screen covers the page are not told over that screen; a failure of the page shown
// is told over it.
TEST_F(M3OrderPagesTest, APageShownAgainWhileItsHoldingsAreHeldAsksOnce)
{
    servlet.script(u("holding_query"), {betaRows("holding_query", hold("C1", "2", "5"))});
    // The exchange is narrowed twice, by the servlet's address and by the text holding_query in
    // the body, so the session's other queries still get their scripted replies. A matching query
    // gets its headers and then hangs until timeOut is called.
    auto held = std::make_shared<FailExchange>();
    held->setUrlPrefix(servlet.url(QString::fromLatin1(kBetaServletPath)));
    held->setBodyMarker("holding_query");
    held->setFault(FailExchange::Fault::StallAfterHeaders);
    const ScopedExchange scoped(held);
    auto* page = show<M3Trade_OrderPage>(OrderSide::Buy);
    // The appearances below prove something only once the first query is really out and hanging;
    // without this wait they could come before it.
    ASSERT_TRUE(held->waitUntilFaulting(10000)) << "the holdings query never left";
    NavigationController* nav = page->navigationController();
    ASSERT_TRUE(nav);
    // Each pop makes the page appear again, and settling after it gives a needless query the
    // chance to leave. Fifteen rounds must still add up to the one query already out.
    for (int i = 0; i < 15; ++i) {
        nav->pushViewController(new ViewController, false);
        settle();
        nav->popViewController(false);
        settle();
    }
    // Two requests while the answer is held are remembered as one. They are sent when the held
    // query ends, which is why the count goes to 2 further down and not to 3.
    page->queryHoldings();
    page->queryHoldings();
    settle();
    EXPECT_EQ(holdingQueries(), 1) << "one query out";
    EXPECT_TRUE(page->isQueryingHoldings());

    nav->pushViewController(new ViewController, false);
    settle();
    held->timeOut();
    // Both conditions are needed: the count reaches 2 as soon as the follow-up query leaves, while
    // its outcome, and any alert it might raise, comes later.
    ASSERT_TRUE(waitFor([&] { return holdingQueries() == 2 && !page->isQueryingHoldings(); }))
        << "the change asked once more after the held query";
    settle();
    EXPECT_EQ(alertMessages(), QStringList()) << "a covered page's failures rose over the screen on top";

    nav->popViewController(false);
    const QString busy = HttpTrade::errorTextForCode(HttpTrade::ErrorServerBusy);
    // Coming back to the page sends the third query, and this one ends in an alert because the
    // page is on top.
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(busy); })) << "the page shown heard nothing of its failure";
    EXPECT_EQ(holdingQueries(), 3);
    // Exactly one message: the failures from the time the page was covered are dropped, not saved
    // up and told on its return.
    EXPECT_EQ(alertMessages(), QStringList{busy});
}

// The column titles and each side's quantities stay readable whatever width the table had
// when it made their rows: titles of no width, or a quantity under its side's caption, hid
// them on the running client.
TEST_F(M3OrderPagesTest, SummaryTitlesAndQuantitiesShowAtTheTablesWidth)
{
    servlet.script(u("holding_query"), {betaRows("holding_query", hold("C1", "2", "5"))});
    auto* page = show<M3Trade_OrderPage>(OrderSide::Buy);
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 1; }));
    TableView* table = page->gridBackgroundView();
    // Section 1 holds the title row, and the holdings follow in section 2.
    auto* titles = qobject_cast<M3Trade_HoldingTitleCell*>(table->cellForRowAtIndexPath({1, 0}));
    ASSERT_TRUE(titles);
    titles->resize(0, 30);   // as made before the table had its width
    titles->resize(390, 30);
    ASSERT_EQ(titles->titleLabels().size(), 4);
    // Holds the right edge of the title before. Each title must start at or after it, so neither
    // overlapping labels nor a first one pushed off the left side pass.
    qreal right = 0;
    for (Label* l : titles->titleLabels()) {
        EXPECT_GT(l->width(), 40) << l->text().toStdString();
        EXPECT_GE(l->x(), right) << "titles side by side";
        right = l->x() + l->width();
    }
    auto* row = qobject_cast<M3Trade_CommodityInfoCell*>(table->cellForRowAtIndexPath({2, 0}));
    ASSERT_TRUE(row);
    // The row gets a width of its own, so the positions below do not depend on how wide the test
    // window happens to be.
    row->resize(390, 40);
    EXPECT_EQ(row->buy()->text(), u("2/2"));
    EXPECT_GE(row->buy()->x(), row->buyLabel()->x() + row->buyLabel()->width()) << "the buy caption covers nothing";
    EXPECT_GE(row->sell()->x(), row->sellLabel()->x() + row->sellLabel()->width()) << "the sell caption covers nothing";
    EXPECT_GT(row->buy()->width(), 30);
}

TEST_F(M3OrderPagesTest, BroadcastsReachOnlyTheCurrentPage)
{
    servlet.script(u("holding_query"), {betaRows("holding_query", hold("C1", "1", "0"))});
    // Both pages are alive and both have appeared, with the sell page pushed on top of the buy
    // page. That is the situation in which a broadcast could be answered twice.
    auto* buy = new M3Trade_OrderPage(profile, OrderSide::Buy);
    auto* sell = new M3Trade_OrderPage(profile, OrderSide::Sell);
    auto* nav = new NavigationController(buy);
    window->setRootViewController(nav);
    settle();
    nav->pushViewController(sell, false);
    settle();
    ASSERT_EQ(M3Trade_OrderPage::currentVC(profile), sell);
    // Both first answers must be in before queries are counted; a late one from an appearance
    // would otherwise be taken for a reaction to a broadcast.
    ASSERT_TRUE(waitFor([&] { return buy->dataArray().size() == 1 && sell->dataArray().size() == 1; }));

    // For each name the twin module posts first and must cause nothing, then the page's own module
    // posts and must cause one query. The sell refresh belongs in this list because the sell page
    // is the current one.
    for (const char* name : {"Beta_broadcast_trade", "Beta_broadcast_delayOrder", "Beta_sell_refresh"}) {
        const int before = holdingQueries();
        ModuleNotifications::post(betaM6Module(), u(name));
        settle();
        EXPECT_EQ(holdingQueries(), before) << name << ": the twin module's post";
        ModuleNotifications::post(profile.module, u(name));
        ASSERT_TRUE(waitFor([&] { return holdingQueries() == before + 1; })) << name;
        // The wait above ends at the first query, so this extra time is what lets a second one,
        // sent by the covered buy page, show up in the count.
        pumpFor(300);
        EXPECT_EQ(holdingQueries(), before + 1) << name << ": the current page alone";
    }
    const int before = holdingQueries();
    ModuleNotifications::post(profile.module, u("Beta_buy_refresh"));
    pumpFor(300);
    EXPECT_EQ(holdingQueries(), before) << "the buy form's height concerns the buy page, which is not current";
}

TEST_F(M3OrderPagesTest, HoldingTapAndSearchChoiceChangeBothForms)
{
    servlet.script(u("holding_query"), {betaRows("holding_query", hold("C3", "1", "0"))});
    auto* buy = new M3Trade_OrderPage(profile, OrderSide::Buy);
    auto* sell = new M3Trade_OrderPage(profile, OrderSide::Sell);
    auto* nav = new NavigationController(buy);
    window->setRootViewController(nav);
    settle();
    nav->pushViewController(sell, false);
    settle();
    ASSERT_TRUE(waitFor([&] { return sell->dataArray().size() == 1; }));
    ASSERT_TRUE(buy->orderCell() && sell->orderCell());
    // The tap is made on the sell page, yet the covered buy page must follow, so that turning to
    // the other side keeps the commodity.
    sell->holdingTapped(0);
    EXPECT_EQ(buy->orderCell()->info()->commodityID, u("C3"));
    EXPECT_EQ(sell->orderCell()->info()->commodityID, u("C3"));
    EXPECT_EQ(sell->orderCell()->commodityTF()->text(), u("C3(铂金)"));

    const M3Trade_NSUserDefaultsTools tools(profile);
    // Two stored entries, one per trader, with the session's trader t1 in second place. The stored
    // list must keep its length and order when a choice is saved, so t1's entry is replaced where
    // it stands.
    tools.setLastOrderArr(QVariantList{QVariantMap{{u("lastTradeID"), u("t9")}, {u("lastCommodityID"), u("C1")}},
                                       QVariantMap{{u("lastTradeID"), u("t1")}, {u("lastCommodityID"), u("C1")}}});
    sell->searchFinished(nullptr);
    EXPECT_EQ(buy->orderCell()->info()->commodityID, u("C3")) << "a closed search changes nothing";
    EXPECT_EQ(tools.lastOrderArr().size(), 2);
    // Just the ID is filled in, so the forms are checked for the ID and not for a name.
    auto c2 = std::make_shared<M3Trade_CommodityQueryRepRecVO>();
    c2->commodityID = u("C2");
    sell->searchFinished(c2);
    EXPECT_EQ(buy->orderCell()->info()->commodityID, u("C2"));
    EXPECT_EQ(sell->orderCell()->info()->commodityID, u("C2"));
    const QVariantList stored = tools.lastOrderArr();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].toMap().value(u("lastTradeID")).toString(), u("t9")) << "another trader's entry stays first";
    EXPECT_EQ(stored[1].toMap().value(u("lastCommodityID")).toString(), u("C2"));
}

TEST_F(M3OrderPagesTest, TheGuideShowsOnceForBothPages)
{
    servlet.script(u("holding_query"), {betaRows("holding_query", QString())});
    const M3Trade_NSUserDefaultsTools tools(profile);
    tools.setIsFirstGotoBuyOrSellOrder(false);
    auto* buy = show<M3Trade_OrderPage>(OrderSide::Buy);
    ASSERT_TRUE(buy->guideView());
    buy->tapGuide();
    ASSERT_TRUE(buy->guideView()) << "the second step";
    // The flag is still false after the first step: a guide left halfway does not count as seen.
    // The second tap both closes it and sets the flag.
    EXPECT_FALSE(tools.isFirstGotoBuyOrSellOrder());
    buy->tapGuide();
    EXPECT_FALSE(buy->guideView());
    EXPECT_TRUE(tools.isFirstGotoBuyOrSellOrder());
    // The sell page reads the same flag the buy page has just set, so the guide seen on one side
    // is not repeated on the other.
    auto* sell = show<M3Trade_OrderPage>(OrderSide::Sell);
    EXPECT_FALSE(sell->guideView());
}

// ---------------------------------------------------------------- withdraw page

TEST_F(M3OrderPagesTest, WithdrawCardsMergeAndRebuildFromTheCache)
{
    // The three replies are given out in turn, one per query. The first brings 7 and 9 in open
    // states and 8 in state 3, the second changes just order 7, and the third has no rows but
    // carries a newer stamp.
    servlet.script(u("my_order_query"),
                   {orders(order("7", "1") + order("9", "2", "C9", "2", "10:00") + order("8", "3"), "100"),
                    orders(order("7", "3"), "200"), orders(QString(), "300")});
    auto* page = show<M3Trade_OrderCancelVC>();
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 2; }));
    EXPECT_EQ(cardNumbers(page), QStringList({u("9"), u("7")})) << "the cache's order, newest first; state 3 left out";
    // With nothing received yet the query asks from stamp 0. Later queries send the stamp of the
    // last reply that was merged.
    EXPECT_EQ(servlet.element(u("my_order_query"), u("UT")), u("0"));
    const M3WithdrawRow& card = page->dataArray()[0];
    EXPECT_EQ(card.commodityName, u("C9")) << "not listed: the ID";
    EXPECT_EQ(card.orderTime, QString()) << "a time without a space";
    EXPECT_EQ(card.bsFlag, u("betaSellText"));
    EXPECT_EQ(page->dataArray()[1].orderTime, u("10:20:30"));
    EXPECT_EQ(page->dataArray()[1].quantity, u("3"));
    EXPECT_EQ(page->dataArray()[1].commodityName, u("白银"));
    EXPECT_FALSE(page->noDataView());

    page->queryOrderData();
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 1; }));
    EXPECT_EQ(servlet.element(u("my_order_query"), u("UT")), u("100")) << "the last reply's stamp";
    // The reply named order 7 alone. Order 9 is still shown because it comes from the cache, not
    // from this reply.
    EXPECT_EQ(cardNumbers(page), QStringList{u("9")}) << "order 7 left the open states";

    page->queryOrderData();
    // The cards do not change this time, so the wait goes by the number of queries, and settling
    // lets the reply be handled before the cards are compared.
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("my_order_query")) == 3; }));
    settle();
    EXPECT_EQ(cardNumbers(page), QStringList{u("9")}) << "a reply without rows rebuilds from the cache";
    // The empty reply carried 300, but the stamp stays at 200, so the next query asks again from
    // the last reply that brought rows.
    EXPECT_EQ(memory->orderLastUpdateTime.stamp(), 200) << "and keeps the stamp";
}

TEST_F(M3OrderPagesTest, TheTappedOrderIsWithdrawnWhileARefreshReordersTheCards)
{
    servlet.script(u("my_order_query"), {orders(order("7", "1") + order("5", "1"), "100"), orders(order("9", "1"), "200")});
    servlet.script(u("order_cancel"), {protocolResult(u("order_cancel"), 0)});
    auto* page = show<M3Trade_OrderCancelVC>();
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 2; }));
    ASSERT_EQ(cardNumbers(page), QStringList({u("7"), u("5")}));

    page->btnClickHandle(1);   // order 5
    ASSERT_TRUE(AlertController::topAlert());
    EXPECT_EQ(AlertController::topAlert()->message(), u("trade_is_cancle_order"));
    // A broadcast refreshes the cards under the open confirmation: order 9 comes first now.
    ModuleNotifications::post(profile.module, u("Beta_broadcast_trade"));
    // The cards are now 9, 7, 5. Index 1, which was tapped as order 5, has become order 7, so a
    // confirmation that remembered the index would withdraw the wrong order.
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 3; }));
    EXPECT_EQ(cardNumbers(page).at(1), u("7"));

    // Taken after the broadcast's refresh has arrived, so that the two queries expected below can
    // be put down to the withdrawal and to closing its alert.
    const int queries = servlet.count(u("my_order_query"));
    ASSERT_TRUE(AlertController::topAlert()->pressAction(u("confirmButtonTitile")));
    ASSERT_TRUE(waitFor([&] { return servlet.count(u("order_cancel")) == 1; }));
    EXPECT_EQ(servlet.element(u("order_cancel"), u("O_N")), u("5"));
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(u("cancelOrderSuccess")); }));
    EXPECT_TRUE(waitFor([&] { return servlet.count(u("my_order_query")) == queries + 1; }))
        << "the page hears its own order broadcast";
    // This is a different alert from the one confirmed above: it reports the success, and closing
    // it starts one more query.
    ASSERT_TRUE(AlertController::topAlert()->pressAction(u("confirmButtonTitile")));
    EXPECT_TRUE(waitFor([&] { return servlet.count(u("my_order_query")) == queries + 2; })) << "and the alert's close";

    // Cancelling the confirmation sends nothing.
    page->btnClickHandle(0);
    ASSERT_TRUE(AlertController::topAlert()->pressAction(u("cancelButtonTitile")));
    pumpFor(200);
    EXPECT_EQ(servlet.count(u("order_cancel")), 1);
}

TEST_F(M3OrderPagesTest, RefusalsAndFailuresEndThePullToRefresh)
{
    // A refusal carries its own message, which must be told word for word. The empty reply stands
    // for a failed transfer; its alert is null because the test asks just that something is told,
    // not which words.
    const struct {
        const char* name;
        QByteArray reply;
        const char* alert;
    } cases[] = {
        {"a refusal", protocolResult(u("my_order_query"), -4, u("稍后")), "稍后"},
        {"a transport failure", QByteArray(), nullptr},
    };
    servlet.script(u("my_order_query"), {orders(order("7", "1"), "100")});
    auto* page = show<M3Trade_OrderCancelVC>();
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 1; }));
    // The scroll is reported before the header is used, and the assertion after it makes sure
    // there is a header to trigger.
    page->scrollViewDidScroll();
    ASSERT_TRUE(page->refreshHeader());
    for (const auto& c : cases) {
        servlet.script(u("my_order_query"), {c.reply});
        page->refreshHeader()->trigger();
        ASSERT_TRUE(page->refreshHeader()->isRefreshing()) << c.name;
        // Checked apart from the alert: a header left spinning after a failure would show the
        // trader a refresh that has already ended.
        ASSERT_TRUE(waitFor([&] { return !page->refreshHeader()->isRefreshing(); })) << c.name;
        ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); })) << c.name;
        if (c.alert) {
            EXPECT_EQ(alertMessages().first(), u(c.alert)) << c.name;
        }
        EXPECT_EQ(cardNumbers(page), QStringList{u("7")}) << c.name << ": the cards stay";
        // Alerts are cleared between the cases, since the next one looks at the first message and
        // would otherwise find this one's.
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

} // namespace

namespace {

// Stands in for the host app: it notes each quotation request and returns no controller, so the
// test can look at what was asked without a page opening.
class QuotationAsker : public RecordingHost {
public:
    ViewController* gotoQuotation(const TradeVO& trade) override
    {
        asked.append(trade);
        return nullptr;
    }
    QList<TradeVO> asked;
};

} // namespace

// A withdraw card's quotation button names the module's own trade mode (a twin's is not
// time-bargain's "4"), the session's market and the tapped card's commodity.
TEST_F(M3OrderPagesTest, WithdrawCardsQuotationCarriesTheModulesTradeMode)
{
    QuotationAsker quoting;
    {
        // The session is copied, given the recording host and stored back as a whole. Its other
        // fields, among them the market the request must name, stay the same.
        auto session = *memory->session();
        session.tradeManagerCommunicate = &quoting;
        memory->setSession(session);
    }
    servlet.script(u("my_order_query"), {orders(order("7", "1"), "100")});
    // The trade mode is changed on a copy of the profile, so the servlet's scripts still answer.
    // The page is then built by hand, because show() would pass the fixture's own profile.
    M3TradeProfile twin = profile;
    twin.module.tradeModeID = u("7");
    auto* page = new M3Trade_OrderCancelVC(twin);
    window->setRootViewController(new NavigationController(page));
    settle();
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 1; }));
    page->goQuotationBtnClicked(0);
    page->goQuotationBtnClicked(1);   // past the last card: nothing
    ASSERT_EQ(quoting.asked.size(), 1);
    EXPECT_EQ(quoting.asked[0].tradeModeID, u("7"));
    EXPECT_EQ(quoting.asked[0].marketID, memory->session()->marketID);
    EXPECT_EQ(quoting.asked[0].commodityID, page->dataArray().first().commodityID);
}

// A holding's close shortcut in the running frame: the summary pops back to the main
// trade frame, which shows the closing side's page; that page's form takes the stored
// hand-off (close, the commodity, the quantity) and clears it, even when the frame made
// the page, and its form, long before.
TEST_F(M3OrderPagesTest, TheClosingSidesFormTakesTheHandOffWhenTheSummaryPopsBack)
{
    M3Trade_NSUserDefaultsTools(profile).setIsFirstGotoHolding(true);
    // The factories capture a copy by value. They stay registered beyond this function's locals,
    // so a reference to one would dangle.
    const M3TradeProfile p = profile;
    Storyboard::registerScreen(u("BetaM3_Pages"), u("BetaM3_BuyVC"), [p] { return new M3Trade_OrderPage(p, OrderSide::Buy); });
    Storyboard::registerScreen(u("BetaM3_Pages"), u("BetaM3_SellVC"), [p] { return new M3Trade_OrderPage(p, OrderSide::Sell); });
    Storyboard::registerScreen(u("BetaM3_Pages"), u("BetaM3_QueryVC"), [] { return new ViewController; });
    // A buy holding of C2: 4 may be sold to close it, 1 bought back of a sell holding.
    servlet.script(u("holding_query"),
                   {betaRows("holding_query",
                             u("<REC><CO_I>C2</CO_I><BU_H>4</BU_H><SE_H>1</SE_H><B_V_H>4</B_V_H><S_V_H>1</S_V_H>"
                               "<BU_A>10</BU_A><SE_A>10</SE_A><FL_P>-4</FL_P><MAR>100</MAR></REC>"))});
    // The quantity each side takes is the summary's, as the hand-off names it.
    const struct {
        const char* name;
        bool buy;
        bool shownBefore;
        int page;
        const char* quantity;
    } cases[] = {{"sell, its page never shown", false, false, 1, "4"},
                 {"buy, its page never shown", true, false, 0, "1"},
                 {"sell, its page shown before", false, true, 1, "4"},
                 {"buy, its page shown before", true, true, 0, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* frame = new M3Trade_MainVC(profile, profile.mainPages, profile.changePageNotification);
        // The frame opens on its query page, from whose menu the summary comes.
        frame->setFirstPageIndex(2);
        auto* nav = new NavigationController(frame);
        window->setRootViewController(nav);
        settle();
        // Shows the page once and returns to the query page, so its form has been through an
        // ordinary appearance before the hand-off is stored.
        if (c.shownBefore) {
            frame->buttonTitleClicked(c.page);
            settle();
            frame->buttonTitleClicked(2);
            settle();
        }
        // The page pointers are fetched before the hand-off exists. The checks at the end use the
        // same pointers, so they cover a form made earlier and not one built freshly for the
        // occasion.
        auto* buyPage = dynamic_cast<M3Trade_OrderPage*>(frame->pageController(0));
        auto* sellPage = dynamic_cast<M3Trade_OrderPage*>(frame->pageController(1));
        ASSERT_TRUE(buyPage && sellPage && buyPage->orderCell() && sellPage->orderCell());
        // The trader's last commodity, which an appearance without a hand-off would open.
        M3Trade_NSUserDefaultsTools(profile).setLastOrderArr(
            QVariantList{QVariantMap{{u("lastTradeID"), u("t1")}, {u("lastCommodityID"), u("C1")}}});

        // The summary has to lie over the frame in the same navigation controller, since the
        // shortcut works by popping back to it.
        auto* summary = new M3Trade_HoldingCollectQueryVC(profile);
        nav->pushViewController(summary, false);
        ASSERT_TRUE(waitFor([&] { return summary->dataArray().size() == 1; }));
        if (c.buy) summary->goRotBuy(0);
        else summary->goRotSell(0);
        settle();

        ASSERT_EQ(frame->currentPage(), c.page);
        M3Trade_OrderPage* shown = c.buy ? buyPage : sellPage;
        EXPECT_TRUE(shown->isAppeared());
        M3Trade_OrderCell* form = shown->orderCell();
        EXPECT_EQ(form->delegateType(), u("2")) << "a closing order";
        ASSERT_TRUE(form->info());
        // C2 comes from the hand-off. C1 here would mean the form had opened the stored last
        // commodity instead.
        EXPECT_EQ(form->info()->commodityID, u("C2"));
        EXPECT_EQ(form->quantityTF()->text(), u(c.quantity));
        // Were the hand-off left in the store, the next ordinary appearance of an order page would
        // turn into a closing order again.
        EXPECT_TRUE(M3Trade_NSUserDefaultsTools(profile).isFromHoilding().isEmpty()) << "taken once";
    }
}

// Each withdraw card shows its order's side: the module's picture, or the side written
// out on its colour where the bundle has none (the invented module's has none).
TEST_F(M3OrderPagesTest, WithdrawCardsShowTheSideWithoutAPicture)
{
    // One order of each side, the sell order with the higher number, so it takes the first card.
    servlet.script(u("my_order_query"), {orders(order("8", "1", "C1", "2") + order("7", "1", "C2", "1"), "100")});
    auto* page = show<M3Trade_OrderCancelVC>();
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 2; }));
    QStringList sides;
    // Each card is a section of its own with a single row. The cell is asked from the page rather
    // than taken off the screen, which is why visibility is tested relative to the card: isVisible
    // would be false for a part of a card not on show.
    for (int section = 0; section < 2; ++section) {
        auto* card = qobject_cast<M3Trade_OrderCancelCell*>(
            page->cellForRowAtIndexPath(page->mainTableView(), IndexPath{section, 0}));
        ASSERT_TRUE(card);
        EXPECT_FALSE(card->bsFlagView()->isVisibleTo(card)) << "no picture to show";
        EXPECT_TRUE(card->bsFlagText()->isVisibleTo(card));
        sides.append(card->bsFlagText()->text());
    }
    const Bundle bundle = profile.module.bundle();
    QStringList expected;
    for (const auto& row : page->dataArray())
        expected.append(bundle.localizedString(row.bsCode == u("1") ? u("buyFlag") : u("sellFlag")));
    EXPECT_EQ(sides, expected) << "each card its own order's side";
    // If both flags had the same text, the comparison above would pass even with the sides mixed
    // up.
    EXPECT_NE(expected[0], expected[1]) << "one of each side";
}

// A module whose withdraw cards mark the kind tells an open from a close of one side; an
// unknown kind leaves the side alone.
TEST_F(M3OrderPagesTest, WithdrawCardsOfAModuleMarkingKindsShowSideAndKind)
{
    // order() writes SE_F as 1 in every row, so this test needs a builder that varies it. The
    // three rows cover a buy of kind 2, a sell of kind 1 and a buy of kind 5, which has no mark.
    const auto row = [](const char* number, const char* bs, const char* kind) {
        return QStringLiteral("<REC><OR_N>%1</OR_N><TIME>2026-01-05 10:20:30</TIME><STA>1</STA><TYPE>%2</TYPE>"
                              "<SE_F>%3</SE_F><TR_I>t1</TR_I><CO_I>C1</CO_I><PRI>10.05</PRI><QTY>3</QTY><BAL>2</BAL></REC>")
            .arg(QLatin1String(number), QLatin1String(bs), QLatin1String(kind));
    };
    servlet.script(u("my_order_query"), {orders(row("9", "1", "2") + row("8", "2", "1") + row("7", "1", "5"), "100")});
    M3TradeProfile marking = profile;
    // The flag is set on a copy of the profile. Without it a card shows the side alone, as the
    // test before this one expects.
    marking.withdrawCardShowsKind = true;
    auto* page = new M3Trade_OrderCancelVC(marking);
    window->setRootViewController(new NavigationController(page));
    settle();
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 3; }));
    const Bundle bundle = profile.module.bundle();
    const QString buy = bundle.localizedString(u("buyFlag")), sell = bundle.localizedString(u("sellFlag"));
    // Listed in card order, 9, 8, 7: the side, a line break and the kind for the first two, and
    // the bare side, with no trailing break, for kind 5.
    const QStringList expected{buy + QStringLiteral("\n") + bundle.localizedString(u("transfer")),
                               sell + QStringLiteral("\n") + bundle.localizedString(u("contract")), buy};
    QStringList marks;
    for (int section = 0; section < 3; ++section) {
        auto* card = qobject_cast<M3Trade_OrderCancelCell*>(
            page->cellForRowAtIndexPath(page->mainTableView(), IndexPath{section, 0}));
        ASSERT_TRUE(card);
        marks.append(card->bsFlagText()->text());
    }
    EXPECT_EQ(marks, expected);
}

namespace {

// A withdraw card shows an order's quantity and balance of 16 digits and more whole at
// every phone width: the digits that tell two orders apart are never cut.
TEST_F(M3OrderPagesTest, WithdrawCardsShowLongQuantitiesWholeAtEveryPhoneWidth)
{
    // The quantity has 19 digits, more than a double keeps exactly, so a rounded value would fail
    // the text check before the layout is looked at.
    const QString row = QStringLiteral("<REC><OR_N>9</OR_N><TIME>2026-01-05 10:20:30</TIME><STA>1</STA><TYPE>1</TYPE>"
                                       "<SE_F>1</SE_F><TR_I>t1</TR_I><CO_I>C1</CO_I><PRI>10.05</PRI>"
                                       "<QTY>1234567890123456789</QTY><BAL>1234567890123456</BAL></REC>");
    servlet.script(u("my_order_query"), {orders(row, "100")});
    auto* page = show<M3Trade_OrderCancelVC>();
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 1; }));
    for (int width : {320, 375, 390, 430}) {
        SCOPED_TRACE(width);
        // The same page is resized from one width to the next, so the card must lay itself out
        // again and cannot rely on the width it was made with. It is fetched from the table anew
        // each time.
        window->resize(width, window->height());
        settle();
        auto* card = qobject_cast<M3Trade_OrderCancelCell*>(page->tableView()->cellForRowAtIndexPath(IndexPath{0, 0}));
        ASSERT_TRUE(card);
        ASSERT_LE(card->width(), width);
        // Guards the test itself: a card wider than the window, or much narrower than the table,
        // would make the checks below say nothing about this phone width. At 320 the card must be
        // between 300 and 320 wide.
        ASSERT_GE(card->width(), width - 20) << "the row takes the table's width";
        EXPECT_EQ(card->quantityLabel()->text(), u("1234567890123456789"));
        EXPECT_EQ(card->noTradeLabel()->text(), u("1234567890123456"));
        // A label's text stays complete even when the drawing cuts it off, so comparing the text
        // is not enough; this checks that the digits fit the space they are drawn in.
        EXPECT_TRUE(test::showsWholeText(*card->quantityLabel()));
        EXPECT_TRUE(test::showsWholeText(*card->noTradeLabel()));
    }
}

} // namespace
