// The issue/sale cancel, holdings and query screens on a loopback servlet: when each asks
// again (at once or by flag, coming back before and after the away time, another module's
// post ignored), the cancel page's list and its cancel, the holdings page's hand-over and
// buttons, the side filter and the deal pages, holding details narrowed by a search, the
// commodity query's start and name write-back, the firm's funds and the trade summary.
#include "IssueSaleSessionFixture.h"
#include "HttpTrade/HttpTradeMemorydata.h"
#include "IssueSaleTemplate/Queries/IssueSale_HoldingQueryVC.h"
#include "IssueSaleTemplate/Queries/IssueSale_InfoQueryVCs.h"
#include "IssueSaleTemplate/Queries/IssueSale_ListQueryVC.h"
#include "IssueSaleTemplate/Queries/IssueSale_OrderCancelVC.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputView.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Style.h"
#include "support/FigureSweep.h"
#include "support/WholeText.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPointer>

using namespace qorv;
using namespace qorv::test;

namespace {

// Decodes a literal as UTF-8, which the Chinese names, units and server messages in the replies
// need.
QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// Writes one order record in the centre's form. The tests vary number, state, side and commodity,
// while price, quantity and balance are fixed. The default commodity C1 is in the day's table that
// startSession sets up, so it has a name to show.
QString orderRow(const char* no, const char* state, const char* bs = "1", const char* coi = "C1")
{
    return QStringLiteral("<REC><ON>%1</ON><OT>2026-12-14 09:30:00</OT><OS>%2</OS><BS>%3</BS><COI>%4</COI>"
                          "<OP>10.5</OP><OQ>5</OQ><BAL>5</BAL></REC>")
        .arg(QLatin1String(no), QLatin1String(state), QLatin1String(bs), QLatin1String(coi));
}

// Wraps order records into a reply. The stamp goes out in UT; the session's memory keeps it and
// sends it back in the UT of its next request, so the stamps chosen in a script decide whether the
// client sees a normal step forward or a centre that has started again.
QByteArray orderReply(const QString& rows, const char* stamp = "100", qint64 code = 0)
{
    return omegaReply("my_order_query", QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE>m</MESSAGE><TC>1</TC>"
                                                       "<UT>%2</UT></RESULT><RESULTLIST>%3</RESULTLIST>")
                                            .arg(code)
                                            .arg(QLatin1String(stamp), rows));
}

// Writes one deal record. The price fills both TP and TPM, so a check on the shown price does not
// depend on which of the two the card reads.
QString dealRow(const char* no, const char* ty = "1", const char* price = "10")
{
    return QStringLiteral("<REC><TN>%1</TN><ON>1</ON><TI>2026-12-14 10:00:00</TI><TY>%2</TY><COI>C1</COI>"
                          "<TP>%3</TP><TQ>1</TQ><TPM>%3</TPM></REC>")
        .arg(QLatin1String(no), QLatin1String(ty), QLatin1String(price));
}

// TTLREC is a fixed 9 whatever rows are passed, so the list sizes checked in these tests come from
// the records themselves.
QByteArray dealReply(const QString& rows, const char* flag = "1")
{
    return omegaReply("trade_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>9</TTLREC>"
                                                    "<REW>%1</REW></RESULT><RESULTLIST>%2</RESULTLIST>")
                                         .arg(QLatin1String(flag), rows));
}

// A reply to the holdings query. An empty list here is a full answer and clears the page, whereas
// an empty order reply leaves the cached orders standing.
QByteArray holdings(const QString& rows)
{
    return omegaReply("hold_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>1</TC><UT>1</UT>"
                                                   "</RESULT><RESULTLIST>%1</RESULTLIST>")
                                        .arg(rows));
}

// The figures are passed as text and decoded as UTF-8, so a test can put words or odd characters
// where a number belongs. In the record HF carries the cost, HPL the profit and MV the market
// value.
QString holdingRow(const char* coi, const char* held, const char* inOrders, const char* limited, const char* cost,
                   const char* profit, const char* value)
{
    return QStringLiteral("<REC><COI>%1</COI><CON>x</CON><HQ>%2</HQ><HAP>1</HAP><OFQ>%3</OFQ><LFQ>%4</LFQ><DQ>0</DQ>"
                          "<HF>%5</HF><HPL>%6</HPL><MV>%7</MV></REC>")
        .arg(QString::fromUtf8(coi), QString::fromUtf8(held), QString::fromUtf8(inOrders), QString::fromUtf8(limited),
             QString::fromUtf8(cost), QString::fromUtf8(profit), QString::fromUtf8(value));
}

// Reads the order numbers in the order shown, so one comparison covers both which orders are
// listed and how they are sorted.
QStringList numbersOf(const IssueSaleQueryRows::Orders& rows)
{
    QStringList out;
    for (const auto& r : rows) out.append(r->orderNO);
    return out;
}

// Runs real screens in a window against a scripted servlet. A test starts a session, scripts the
// replies, shows a screen and pumps the event loop until something it can see has changed.
// Requests are asynchronous, so a check made straight after query() would still see the old rows.
class IssueSaleQueryScreensTest : public IssueSaleSessionTest {
protected:
    // The base set-up has to run first, since it provides the servlet that is scripted here. Tests
    // that need other replies script the same protocols again.
    void SetUp() override
    {
        IssueSaleSessionTest::SetUp();
        // Marks both first-use guides as read, so that no guide lies over the screens under test.
        // The test of the guide itself sets the first flag back.
        IssueSale_NSUserDefaultsTools(profile).setIsGuidePageTapped(true);
        IssueSale_NSUserDefaultsTools(profile).setIsGuidePageTappedInCommodityInfo(true);
        servlet.script(QStringLiteral("my_order_query"), {orderReply(QString())});
        servlet.script(QStringLiteral("hold_query"), {holdings(QString())});
        servlet.script(QStringLiteral("firm_info"), {omegaResult("firm_info", 0)});
    }
    // Takes things down from the top: alerts first, then the screens, then the session they use.
    // The base tear-down comes last because the window and the event loop are needed until then.
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        // Putting in a plain root lets go of the screen under test, and settle gives its removal
        // time to run while the session still exists. The commodity query, for one, saves its last
        // commodity as it goes.
        window->setRootViewController(new ViewController);
        settle();
        // This object is a singleton and outlives the test. One test puts its own message table
        // into it, which would otherwise be there for the next one.
        HttpTradeMemorydata::getInstance().reload();
        memory.reset();
        IssueSaleSessionTest::TearDown();
    }
    // Puts the screen into a new navigation controller as the window's root, which replaces the
    // screen shown before. It returns the pointer in its own type, so a caller can go on to use
    // members of that screen. The controller is kept in nav because awayFor and several tests push
    // and pop on it.
    template <typename Screen>
    Screen* show(Screen* screen)
    {
        nav = new NavigationController(screen);
        window->setRootViewController(nav);
        settle();
        return screen;
    }
    // The two screens that list the orders: how to open each and the order numbers it lists.
    struct OrderListScreen {
        const char* name;
        std::function<IssueSale_QueryScreen*()> open;
        std::function<QStringList(IssueSale_QueryScreen*)> listed;
    };
    // Both screens draw on the same cached orders, so the tests on stamps and sessions run once
    // for each. The static_cast in listed is valid only for a screen made by open of the same
    // entry, so the two functions must stay paired.
    QList<OrderListScreen> orderListScreens()
    {
        return {{"cancel page", [this]() -> IssueSale_QueryScreen* { return show(new IssueSale_OrderCancelVC(profile, {})); },
                 [](IssueSale_QueryScreen* s) { return numbersOf(static_cast<IssueSale_OrderCancelVC*>(s)->dataArray()); }},
                {"order query",
                 [this]() -> IssueSale_QueryScreen* {
                     return show(new IssueSale_ListQueryVC(profile, IssueSale_ListQueryVC::orderMember()));
                 },
                 [](IssueSale_QueryScreen* s) { return numbersOf(static_cast<IssueSale_ListQueryVC*>(s)->orders()); }}};
    }
    // The number n is the total since the servlet started, not the number of new requests, so
    // callers add to a count taken before. It says that a request arrived, not that its reply was
    // handled. A test that needs the effect of the reply has to wait for that separately.
    bool waitForRequests(const char* protocol, int n)
    {
        return pumpUntil([&] { return servlet.count(QLatin1String(protocol)) >= n; });
    }
    // The protocol's request count once it has reached expected (or the wait ran out) and a
    // moment more has passed: a request that should not go out has had its chance.
    int settledCount(const char* protocol, int expected)
    {
        pumpUntil([&] { return servlet.count(QLatin1String(protocol)) >= expected; }, 3000);
        pumpFor(50);
        return servlet.count(QLatin1String(protocol));
    }
    // Leaves the screen for ms of the session's clock and comes back.
    void awayFor(qint64 ms)
    {
        nav->pushViewController(new ViewController, false);
        settle();
        clock->advance(ms);
        nav->popViewController(false);
        settle();
        // Gives a request made on coming back time to reach the servlet before the caller counts.
        pumpFor(50);
    }
    // Builds the full name from the module of the profile, so a test posts and observes under the
    // same name as the screens.
    QString notification(const char* name) const { return profile.module.notificationName(QLatin1String(name)); }

    // The session of the running test. Tests that go through several sessions replace it, and they
    // take the old screen out of the window first.
    std::shared_ptr<IssueSale_MemoryData> memory;
    // Points at the controller made by the last show. It goes with the window's root, so it must
    // not be used after another root has been set.
    NavigationController* nav = nullptr;
};

} // namespace

// ---------------------------------------------------------------- refreshing

TEST_F(IssueSaleQueryScreensTest, RefreshByScreenAtOnceOrByFlag)
{
    // One session serves all four screens, and the two order lists share a protocol. This is why
    // each round counts from the number of requests made before it.
    memory = startSession();
    struct Case {
        const char* name;
        std::function<ViewController*()> make;
        const char* protocol;
        const char* notification;
        // True when the screen asks as soon as the post arrives. A screen with false only
        // remembers the post and asks when it is shown again.
        bool atOnce;
    } cases[] = {
        {"cancel page", [this] { return new IssueSale_OrderCancelVC(profile, {}); }, "my_order_query", "broadcast_trade", true},
        {"order query", [this] { return new IssueSale_ListQueryVC(profile, IssueSale_ListQueryVC::orderMember()); },
         "my_order_query", "broadcast_order_status", true},
        {"holdings", [this] { return new IssueSale_HoldingQueryVC(profile, {}); }, "hold_query", "broadcast_order_status", true},
        {"firm funds", [this] { return new IssueSale_FirmInfoVC(profile, {}); }, "firm_info", "broadcast_frim_status", false},
    };
    // For a screen that asks at once the count goes up by one at load, at the post, on coming back
    // after the post and after 21 seconds away. The funds screen skips the step at the post. The
    // other module's post and the 20.9 seconds add nothing.
    for (const Case& c : cases) {
        const QString protocol = QLatin1String(c.protocol);
        const int before = servlet.count(protocol);
        show(c.make());
        ASSERT_TRUE(waitForRequests(c.protocol, before + 1)) << c.name << ": the first query at load";

        // A twin's post of the same name is not this module's.
        IssueSaleProfile twin = profile;
        // Only the class prefix differs. The post below uses the very name the screen listens for,
        // so the module alone has to keep the two apart.
        twin.module.classPrefix = QStringLiteral("OtherSale_");
        ModuleNotifications::post(twin.module, notification(c.notification));
        EXPECT_EQ(settledCount(c.protocol, before + 1), before + 1) << c.name << ": another module's post";

        ModuleNotifications::post(profile.module, notification(c.notification));
        const int afterPost = before + 1 + (c.atOnce ? 1 : 0);
        EXPECT_EQ(settledCount(c.protocol, afterPost), afterPost) << c.name << ": the module's post";
        // One second is far below the away time, so the request here comes from the flag the post
        // has set. The screens that asked at once keep the flag too and ask again.
        awayFor(1000);
        EXPECT_EQ(settledCount(c.protocol, afterPost + 1), afterPost + 1) << c.name << ": the flag asks on coming back";
        // The flag was used up by the last return, so from here on only the time away counts.
        // 20,900 ms is still too short.
        awayFor(20'900);
        EXPECT_EQ(settledCount(c.protocol, afterPost + 1), afterPost + 1) << c.name << ": 20.9 s away";
        // 21,000 ms is enough. Together with the step before, this puts the limit above 20.9 and
        // at no more than 21 seconds.
        awayFor(21'000);
        EXPECT_EQ(settledCount(c.protocol, afterPost + 2), afterPost + 2) << c.name << ": 21 s away";
    }
}

// ---------------------------------------------------------------- the cancel page

TEST_F(IssueSaleQueryScreensTest, CancelPageListsStatesOneAndTwoFromTheMergedCacheAndKeepsTheStampOnAnEmptyReply)
{
    memory = startSession();
    // The first reply has two orders to list, 10 and 12, and one in state 3. The second moves 10
    // to state 4 and adds 11. The third is empty and carries the stamp 0, which must not be taken
    // for a centre that has started again.
    servlet.script(QStringLiteral("my_order_query"),
                   {orderReply(orderRow("10", "1") + orderRow("9", "3") + orderRow("12", "2"), "500"),
                    orderReply(orderRow("10", "4") + orderRow("11", "1"), "600"), orderReply(QString(), "0")});
    auto* page = show(new IssueSale_OrderCancelVC(profile, {}));
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().size() == 2; }));
    EXPECT_EQ(numbersOf(page->dataArray()), (QStringList{"12", "10"})) << "cache order: highest number first";
    EXPECT_FALSE(page->headerView()->isVisibleTo(page));
    EXPECT_EQ(memory->orderLastUpdateTime(), 500);
    // The first request of a session carries the stamp 0, which asks for the whole list.
    EXPECT_EQ(servlet.element(QStringLiteral("my_order_query"), QStringLiteral("UT")), QStringLiteral("0"));

    // The second request asks for changes since 500. Order 12 is not in its reply and still shows,
    // because the reply is merged into the cache by order number and does not replace it.
    page->query();
    ASSERT_TRUE(pumpUntil([&] { return numbersOf(page->dataArray()) == QStringList{"12", "11"}; })) << "10 was filled";
    EXPECT_EQ(servlet.element(QStringLiteral("my_order_query"), QStringLiteral("UT")), QStringLiteral("500"));
    page->query();
    ASSERT_TRUE(waitForRequests("my_order_query", 3));
    // Nothing on the page changes after an empty reply, so there is no condition to wait for. A
    // short pump gives the reply time to be handled before the stamp is checked.
    pumpFor(50);
    EXPECT_EQ(memory->orderLastUpdateTime(), 600) << "an empty reply keeps the stamp";
    EXPECT_EQ(numbersOf(page->dataArray()), (QStringList{"12", "11"}));
}

// A resting order whose state the client cannot read ("2.0", a word) is listed with its 撤单
// and withdrawn like any other: the centre decides. A finished state in any spelling ("03")
// stays off the page.
TEST_F(IssueSaleQueryScreensTest, CancelPageListsAnOrderWhoseStateDoesNotReadAndWithdrawsIt)
{
    memory = startSession();
    // "2.0" and "abc" are no integers and are listed, "+2" reads as 2 and is listed, and "03"
    // reads as 3 and is left out. That gives three rows from four records, highest number first.
    servlet.script(QStringLiteral("my_order_query"),
                   {orderReply(orderRow("14", "2.0") + orderRow("13", "03") + orderRow("12", "abc") + orderRow("11", "+2"))});
    servlet.script(QStringLiteral("order_wd"), {omegaResult("order_wd", 0)});
    auto* page = show(new IssueSale_OrderCancelVC(profile, {}));
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().size() == 3; }));
    EXPECT_EQ(numbersOf(page->dataArray()), (QStringList{"14", "12", "11"}));
    auto* cell = qobject_cast<IssueSale_QueryCell*>(page->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->button(QStringLiteral("cancelButton")));
    EXPECT_FALSE(cell->button(QStringLiteral("cancelButton"))->isHidden());

    // Row 0 is order 14, whose state is "2.0". The tap only opens the confirmation, and the cancel
    // goes out once its button is pressed.
    page->btnClickHandle(0);
    ASSERT_NE(AlertController::topAlert(), nullptr);
    ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("confirmButtonTitile")));
    ASSERT_TRUE(waitForRequests("order_wd", 1));
    // The cancel names the order by its number, so a state that does not read plays no part in it.
    EXPECT_EQ(servlet.element(QStringLiteral("order_wd"), QStringLiteral("ON")), QStringLiteral("14"));
}

// A centre that restarted counts its stamps from the beginning again: once its stamp lies
// below the held one, the order lists drop the old centre's orders and ask for the whole
// list, so the orders taken since the restart are listed (and can be cancelled).
TEST_F(IssueSaleQueryScreensTest, OrderListsAskForTheWholeListWhenTheCentresStampRunsBehind)
{
    // Each screen gets a session of its own, because the cache and its stamp belong to the session
    // and would carry over to the second screen.
    const QList<OrderListScreen> cases = orderListScreens();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        memory = startSession();
        // The old centre's order, then the restarted centre: its first order since the
        // restart has stamp 3, below the held 40; then its whole list.
        servlet.script(QStringLiteral("my_order_query"),
                       {orderReply(orderRow("10", "1"), "40"), orderReply(orderRow("2", "1"), "3"),
                        orderReply(orderRow("1", "1") + orderRow("2", "1"), "4")});
        // Taken before the screen opens. The three requests counted from here are the one at load,
        // the one from query() and the one the client adds by itself when it sees the lower stamp.
        const int before = servlet.count(QStringLiteral("my_order_query"));
        IssueSale_QueryScreen* screen = c.open();
        ASSERT_TRUE(pumpUntil([&] { return c.listed(screen) == QStringList{"10"}; }));
        EXPECT_EQ(memory->orderLastUpdateTime(), 40);

        // This asks for changes since 40 and is answered with the stamp 3. As 3 lies below 40, the
        // client drops order 10 and asks again with the stamp 0. The equal count shows that this
        // happens once: the reply to that request, stamped 4, must not set off another round.
        screen->query();
        EXPECT_EQ(settledCount("my_order_query", before + 3), before + 3) << "the whole list asked once";
        EXPECT_EQ(servlet.element(QStringLiteral("my_order_query"), QStringLiteral("UT")), QStringLiteral("0"));
        EXPECT_TRUE(pumpUntil([&] { return c.listed(screen) == (QStringList{"2", "1"}); })) << c.listed(screen).join(u',').toStdString();
        // The held stamp moves down from 40 to 4. If it stayed at the higher value, each later
        // reply of the restarted centre would look as if it ran behind.
        EXPECT_EQ(memory->orderLastUpdateTime(), 4);
        // The screen goes before the session is let go, so the next round opens its own screen on
        // a clean cache.
        window->setRootViewController(new ViewController);
        settle();
        memory.reset();
    }
}

// The trader logs on again after the centre restarted, and the restarted centre's counter has
// already passed the stamp the day's file holds: nothing in its answers would tell. The new
// session asks the orders whole and the answer replaces what the file brought back, so the
// old centre's orders go and the one it took since its restart is listed. Within the session
// the lists ask only for changes; the pull (刷新) asks whole; an answer asked in a session
// that has ended meanwhile is dropped.
TEST_F(IssueSaleQueryScreensTest, ANewSessionAsksTheOrdersWholeAndTheAnswerReplacesTheOldCentresOrders)
{
    const QString protocol = QStringLiteral("my_order_query");
    const QList<OrderListScreen> cases = orderListScreens();
    // Four orders with high numbers, so that orders left over from the old centre would stand
    // above the new ones and be seen at once.
    const QString oldOrders = orderRow("106", "1") + orderRow("105", "1") + orderRow("104", "1") + orderRow("103", "1");
    const QStringList oldNumbers{"106", "105", "104", "103"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        memory = startSession();
        // The old centre: the first ask is whole, the next asks since what it gave.
        servlet.script(protocol, {orderReply(oldOrders, "40"), orderReply(QString(), "41")});
        // The count before the screen opens is also the index of its first request, since the
        // servlet numbers them from zero. asked + 1 and asked + 2 then name the requests after it.
        int asked = servlet.count(protocol);
        IssueSale_QueryScreen* screen = c.open();
        ASSERT_TRUE(pumpUntil([&] { return c.listed(screen) == oldNumbers; })) << c.listed(screen).join(u',').toStdString();
        EXPECT_EQ(servlet.element(protocol, QStringLiteral("UT"), asked), QStringLiteral("0"));
        // The reply to this is empty with the stamp 41. The request itself is of interest: it
        // carries 40, so a session that has had its first answer asks for changes only.
        screen->query();
        ASSERT_EQ(settledCount("my_order_query", asked + 2), asked + 2);
        EXPECT_EQ(servlet.element(protocol, QStringLiteral("UT"), asked + 1), QStringLiteral("40"))
            << "within one session only the changes";
        window->setRootViewController(new ViewController);
        settle();

        // The session ends (its orders go to the day's file), the centre restarts, and the
        // trader logs on again: the file brings the old centre's orders back.
        memory->dispose();
        memory = startSession();
        // Makes sure that the file really brought the four orders back. With an empty cache the
        // checks below would pass without showing that anything was replaced.
        ASSERT_EQ(memory->snapshot(IssueSale_MemoryData::kOrderArray)->size(), 4);

        // The restarted centre has counted past 40 and numbers its orders anew.
        servlet.script(protocol, {orderReply(orderRow("1", "1"), "950"), orderReply(orderRow("2", "1"), "951"),
                                  orderReply(orderRow("3", "1") + orderRow("2", "1"), "952"),
                                  orderReply(orderRow("4", "1"), "953")});
        asked = servlet.count(protocol);
        screen = c.open();
        // The reply holds order 1 alone, and so does the list. Had it been merged, the orders 103
        // to 106 would still stand above it.
        EXPECT_TRUE(pumpUntil([&] { return c.listed(screen) == QStringList{"1"}; })) << c.listed(screen).join(u',').toStdString();
        EXPECT_EQ(servlet.element(protocol, QStringLiteral("UT"), asked), QStringLiteral("0")) << "not since the old 40";
        EXPECT_EQ(memory->orderLastUpdateTime(), 950);

        // A change within the session is merged.
        screen->query();
        // The reply to this request holds order 2 alone. Order 1 stays, so this answer was merged,
        // in contrast to the first.
        EXPECT_TRUE(pumpUntil([&] { return c.listed(screen) == (QStringList{"2", "1"}); }))
            << c.listed(screen).join(u',').toStdString();
        EXPECT_EQ(servlet.element(protocol, QStringLiteral("UT"), asked + 1), QStringLiteral("950"));

        // The pull asks whole, and its answer replaces the list: order 1 is gone.
        ASSERT_TRUE(screen->tableView()->refreshHeader());
        // Same kind of reply, different handling: the pull sends the stamp 0, and the orders 3 and
        // 2 become the whole list.
        screen->tableView()->refreshHeader()->trigger();
        EXPECT_TRUE(pumpUntil([&] { return c.listed(screen) == (QStringList{"3", "2"}); }))
            << c.listed(screen).join(u',').toStdString();
        EXPECT_EQ(servlet.element(protocol, QStringLiteral("UT"), asked + 2), QStringLiteral("0"));

        // Asked, and the session ends before the answer is taken (nothing runs on this thread
        // in between): the answer leaves neither its order nor its stamp to the next session,
        // whose first ask is whole.
        screen->query();
        memory->refill(sessionOf(QStringLiteral("t1")));
        ASSERT_EQ(settledCount("my_order_query", asked + 4), asked + 4);
        settle();
        // The screen keeps the rows it last showed, while the cache of the new session is empty.
        // The late reply, which had order 4, changes neither.
        EXPECT_EQ(c.listed(screen), (QStringList{"3", "2"})) << "nothing of the ended session's answer";
        EXPECT_TRUE(memory->snapshot(IssueSale_MemoryData::kOrderArray)->isEmpty());
        // The late reply must not count as the new session's first answer either. If it did, the
        // next request would ask only for changes, and the orders before them would never be
        // listed.
        EXPECT_TRUE(memory->orderList.asksWhole(memory->epoch()));
        window->setRootViewController(new ViewController);
        settle();
        memory.reset();
    }
}

// The cancel belongs to the order that was tapped and not to its row. Row 0 is order 5 at the tap
// and order 7 by the time the question is confirmed, and the request must still name 5. Keeping
// the row index across the question would withdraw the wrong order.
TEST_F(IssueSaleQueryScreensTest, CancellingTheTappedOrderWhileARefreshReordersTheList)
{
    memory = startSession();
    servlet.script(QStringLiteral("my_order_query"),
                   {orderReply(orderRow("5", "1") + orderRow("4", "1")), orderReply(orderRow("7", "1"), "200")});
    servlet.script(QStringLiteral("order_wd"), {omegaResult("order_wd", 0)});
    auto* page = show(new IssueSale_OrderCancelVC(profile, {}));
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().size() == 2; }));
    int posts = 0;
    // Counts the posts with which a successful cancel tells the rest of the module. The page is
    // given as the owner of the observer.
    ModuleNotifications::observe(profile.module, notification("broadcast_order_status"), page, [&](const Notification&) { ++posts; });

    page->btnClickHandle(0);   // order 5
    ASSERT_NE(AlertController::topAlert(), nullptr);
    page->query();             // order 7 now stands first
    // The test waits until the list has really changed under the open question. Confirming earlier
    // would not show the difference between a row and an order.
    ASSERT_TRUE(pumpUntil([&] { return numbersOf(page->dataArray()).first() == QStringLiteral("7"); }));
    ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("confirmButtonTitile")));
    ASSERT_TRUE(waitForRequests("order_wd", 1));
    EXPECT_EQ(servlet.element(QStringLiteral("order_wd"), QStringLiteral("ON")), QStringLiteral("5"));
    EXPECT_EQ(servlet.element(QStringLiteral("order_wd"), QStringLiteral("SI")), QStringLiteral("5001"));

    // Success: the module hears of it (the page itself queries again), and the alert's button queries too.
    ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() && AlertController::topAlert()->message() == QStringLiteral("cancelOrderSuccess"); }));
    EXPECT_EQ(posts, 1);
    const int queries = servlet.count(QStringLiteral("my_order_query"));
    ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("confirmButtonTitile")));
    EXPECT_TRUE(waitForRequests("my_order_query", queries + 1));

    // A cancelled confirmation sends no cancel and queries again.
    const int before = servlet.count(QStringLiteral("my_order_query"));
    // Row 1 of the refreshed list this time. Turning the question down sends no cancel, so the
    // count of order_wd stays at 1, but the list is still brought up to date.
    page->btnClickHandle(1);
    ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("cancelButtonTitile")));
    EXPECT_TRUE(waitForRequests("my_order_query", before + 1));
    EXPECT_EQ(servlet.count(QStringLiteral("order_wd")), 1);
}

// A refused cancel may carry its reason in EON. The key in it is looked up in the message table,
// and where there is no key or no entry the message of the reply is shown instead.
TEST_F(IssueSaleQueryScreensTest, ARefusedCancelNamesItsReasonThroughTheMessageTable)
{
    memory = startSession();
    // The table belongs to a singleton shared by the whole process, and TearDown reloads it. Its
    // keys are the codes as text, with the minus sign.
    HttpTradeMemorydata::getInstance().setReturnMessageInfoDic(QHash<QString, QString>{{QStringLiteral("-1301"), t("委托已成交，不能撤单")}});
    servlet.script(QStringLiteral("my_order_query"), {orderReply(orderRow("5", "1"))});
    struct Case {
        const char* name;
        const char* eon;
        QString shown;
    } cases[] = {
        {"a key the table has", "ERR:-1301,5", t("委托已成交，不能撤单")},
        {"a key the table lacks", "ERR:-1999,5", t("服务器拒绝")},
        {"no EON", "", t("服务器拒绝")},
    };
    auto* page = show(new IssueSale_OrderCancelVC(profile, {}));
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().size() == 1; }));
    for (const Case& c : cases) {
        // The second and third case expect the same text, so the alert of the round before has to
        // be gone. Otherwise the wait would be met by the old alert.
        AlertController::dismissPresentedAlerts();
        settle();
        servlet.script(QStringLiteral("order_wd"),
                       {omegaResult("order_wd", -5, t("服务器拒绝"), QStringLiteral("<EON>%1</EON>").arg(QLatin1String(c.eon)))});
        // Goes straight to the request for the given order number. There is no confirmation to
        // press on this path, unlike with btnClickHandle.
        page->btnClickCancleOrder(QStringLiteral("5"));
        ASSERT_TRUE(pumpUntil([&] { return alertMessages().contains(c.shown); })) << c.name << alertMessages().join(';').toStdString();
    }
    // The key is what follows the last colon, up to the comma after it. In "a:b:-7,x,y" that
    // leaves "-7", and in "ERR:-1301,5" it leaves "-1301".
    EXPECT_EQ(IssueSale_OrderCancelVC::eonKey(QStringLiteral("a:b:-7,x,y")), QStringLiteral("-7"));
}

// The no-data view follows the filtered rows and not the cache. After the third reply order 3 is
// still cached, but in state 4 it is not listed, so the view comes back. The stamps rise from 8 to
// 10, so none of the replies looks like a restarted centre.
TEST_F(IssueSaleQueryScreensTest, CancelPageNoDataViewComesAndGoes)
{
    memory = startSession();
    servlet.script(QStringLiteral("my_order_query"),
                   {orderReply(QString(), "8"), orderReply(orderRow("3", "1"), "9"), orderReply(orderRow("3", "4"), "10")});
    auto* page = show(new IssueSale_OrderCancelVC(profile, {}));
    ASSERT_TRUE(pumpUntil([&] { return page->headerView()->isVisibleTo(page); })) << "nothing to cancel";
    page->query();
    ASSERT_TRUE(pumpUntil([&] { return !page->headerView()->isVisibleTo(page); }));
    // The number of sections changes along with the view: one while there are rows, none when the
    // list is empty.
    EXPECT_EQ(page->tableView()->numberOfSections(), 1);
    page->query();
    ASSERT_TRUE(pumpUntil([&] { return page->headerView()->isVisibleTo(page); })) << "the order was cancelled elsewhere";
    EXPECT_EQ(page->tableView()->numberOfSections(), 0);
}

// ---------------------------------------------------------------- the holdings page

// A commodity that the commodity query finds renamed shows under its new name on the cancel
// page the trader comes back to, without waiting for the page's next query.
TEST_F(IssueSaleQueryScreensTest, CancelPageShowsACommodityRenamedMeanwhile)
{
    memory = startSession();
    servlet.script(QStringLiteral("my_order_query"), {orderReply(orderRow("10", "1"))});
    auto* page = show(new IssueSale_OrderCancelVC(profile, {}));
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().size() == 1; }));
    // Reads the title of the first cell on the page. If no cell is there, the text is empty and
    // the comparison fails, instead of the test going through a null pointer.
    const auto title = [&] {
        const auto* cell = qobject_cast<IssueSale_QueryCell*>(page->tableView()->shownCellForRowAtIndexPath({0, 0}));
        return cell ? cell->label(QStringLiteral("titleCommodityNameLab"))->text() : QString();
    };
    ASSERT_EQ(title(), t("商品1"));

    // The reply gives C1 a new name. The commodity screen writes it into the session's table, and
    // the cancel page reads its titles from there.
    servlet.script(QStringLiteral("commodity_query"),
                   {omegaCommodities(QStringLiteral("<REC><COI>C1</COI><CON>%1</CON></REC>").arg(t("新名")))});
    auto* query = new IssueSale_QueryCommodityVC(profile, {});
    nav->pushViewController(query, false);
    // Waits for the table and not for the request, since the page must not be uncovered before the
    // name has been written.
    ASSERT_TRUE(pumpUntil([&] { return memory->getCommodityNameWith(QStringLiteral("C1")) == t("新名"); }));
    nav->popViewController(false);
    settle();
    EXPECT_EQ(title(), t("新名"));
    // The return was well within the away time, so no request was due. The new name therefore came
    // from the table and not from a fresh reply.
    EXPECT_EQ(servlet.count(QStringLiteral("my_order_query")), 1) << "no query of its own";
}

TEST_F(IssueSaleQueryScreensTest, HoldingsTotalsHandOverAndButtons)
{
    // The third commodity is set to status 1, which hides the buttons on its card. C1 keeps the
    // usual status, so the two cards can be compared.
    memory = startSession(QStringLiteral("20261214"), omegaCommodityRows(3, {{3, QStringLiteral("1")}}));
    servlet.script(QStringLiteral("hold_query"),
                   {holdings(holdingRow("C1", "10", "4", "7", "100", "25", "125") + holdingRow("C3", "20", "0", "0", "300", "-5", "295"))});
    auto* page = show(new IssueSale_HoldingQueryVC(profile, {}));
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().size() == 2; }));
    EXPECT_EQ(page->tableView()->numberOfSections(), 3) << "the summary and two cards";
    // The values 125 + 295 give 420.00 and the profits 25 - 5 give 20.00. The cost is 100 + 300,
    // and 20 on 400 is 5.00%.
    EXPECT_EQ(page->allNumberValue()->text(), QStringLiteral("420.00"));
    EXPECT_EQ(page->allNumberLab()->text(), QStringLiteral("20.00"));
    EXPECT_EQ(page->allNumberPricel()->text(), QStringLiteral("5.00%"));
    EXPECT_EQ(page->allNumberLab()->textColor(), QColor(233, 47, 48));

    // Section 0 is the summary, so the card of holding n stands in section n + 1. C1 is in section
    // 1 and C3 in section 2.
    const auto* summary = qobject_cast<IssueSale_QueryCell*>(page->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->label(QStringLiteral("allNumberSummary"))->text(), QStringLiteral("20.00   5.00%"));
    const auto* c1 = qobject_cast<IssueSale_QueryCell*>(page->tableView()->cellForRowAtIndexPath({1, 0}));
    ASSERT_NE(c1, nullptr);
    EXPECT_FALSE(c1->button(QStringLiteral("sellbtn"))->isHidden());
    const auto* c3 = qobject_cast<IssueSale_QueryCell*>(page->tableView()->cellForRowAtIndexPath({2, 0}));
    ASSERT_NE(c3, nullptr);
    EXPECT_TRUE(c3->button(QStringLiteral("sellbtn"))->isHidden()) << "status 1";
    EXPECT_TRUE(c3->button(QStringLiteral("appleBtn"))->isHidden());

    QVariantMap handed;
    int posts = 0;
    // The page hands the holding to the order screen through a notification, so observing it here
    // shows exactly what the receiver would get.
    ModuleNotifications::observe(profile.module, profile.changeChildNotification, page, [&](const Notification& n) {
        handed = n.userInfo;
        ++posts;
    });
    // This index counts holdings and not sections: 0 is C1, although its card stands in section 1.
    page->btnClickHandle(0);
    ASSERT_EQ(posts, 1);
    EXPECT_EQ(handed.value(QStringLiteral("CommodityID")).toString(), QStringLiteral("C1"));
    EXPECT_EQ(handed.value(QStringLiteral("sell")).toLongLong(), 1);
    // The free quantity is 10 - 4 - 7, which is below zero, so 0 is handed over. The receiver
    // never sees a negative quantity here.
    EXPECT_EQ(handed.value(QStringLiteral("sellVHolding")).toString(), QStringLiteral("0")) << "10 held, 4 in orders, 7 limited";

    // No holdings: no summary row, the no-data view, the profit dash.
    servlet.script(QStringLiteral("hold_query"), {holdings(QString())});
    page->query();
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().isEmpty(); }));
    EXPECT_EQ(page->tableView()->numberOfSections(), 0);
    EXPECT_TRUE(page->headerView()->isVisibleTo(page));
    EXPECT_EQ(page->allNumberLab()->text(), QStringLiteral("--"));
    EXPECT_EQ(page->allNumberValue()->text(), QStringLiteral("420.00")) << "the value is left as it was";
}

// ---------------------------------------------------------------- the list queries

// The first-use guide covers the whole window: it goes with the holdings page it explains.
// Covered by a pushed screen it hides, and it comes back with the page; a page left by a back
// key takes it along (a guide left behind would answer no tap and hold the window), and the
// guide counts as not yet read.
TEST_F(IssueSaleQueryScreensTest, TheFirstUseGuideGoesWithItsPage)
{
    memory = startSession(QStringLiteral("20261214"), omegaCommodityRows(1, {}));
    // Sets back what SetUp marked as read, so that the page puts up its guide.
    IssueSale_NSUserDefaultsTools(profile).setIsGuidePageTapped(false);
    // A plain screen goes underneath, because the last step pops the holdings page and the root of
    // a navigation controller has nothing to go back to.
    show(new ViewController);
    auto* page = new IssueSale_HoldingQueryVC(profile, {});
    nav->pushViewController(page, false);
    settle();
    // A guarded pointer becomes null when the widget is deleted. With a raw pointer the last steps
    // could not tell a guide that has gone from one that is merely hidden.
    const QPointer<QWidget> guide = page->guideView();
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->isVisible());

    nav->pushViewController(new ViewController, false);
    settle();
    EXPECT_FALSE(guide->isVisible()) << "covered with its page";
    nav->popViewController(false);
    settle();
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->isVisible()) << "back with its page";

    // Leaves the page by going back, without a tap on the guide. The guide has to be deleted and
    // not just hidden, and the flag must stay unset because nobody has read it.
    nav->popViewController(false);
    ASSERT_TRUE(pumpUntil([&] { return guide.isNull(); })) << "the guide outlived its page";
    EXPECT_FALSE(IssueSale_NSUserDefaultsTools(profile).isGuidePageTapped()) << "never read, so shown again next time";
}

TEST_F(IssueSaleQueryScreensTest, OrderQueryTakesCodeZeroOnlyAndFiltersSidesWithoutARequest)
{
    memory = startSession();
    // The order query lists all states, so order 2 in state 3 is here although the cancel page
    // would leave it out. The second reply has the code 1, which this screen treats as a refusal.
    servlet.script(QStringLiteral("my_order_query"),
                   {orderReply(orderRow("1", "1", "1") + orderRow("2", "3", "2") + orderRow("3", "2", "1")),
                    orderReply(orderRow("4", "1"), "700", 1)});
    auto* screen = show(new IssueSale_ListQueryVC(profile, IssueSale_ListQueryVC::orderMember()));
    ASSERT_TRUE(pumpUntil([&] { return screen->orders().size() == 3; }));
    EXPECT_EQ(numbersOf(screen->orders()), (QStringList{"3", "2", "1"}));

    // Row 0 of the picker takes all orders and row 2 the sells. The rows are filtered from the
    // cache, so the number of requests does not move.
    screen->lcSetViewWithDidSelectRow({0, 2});
    EXPECT_EQ(numbersOf(screen->orders()), QStringList{"2"}) << "sell";
    EXPECT_EQ(screen->filterButton()->title(), QStringLiteral("sellFlag"));
    screen->lcSetViewWithDidSelectRow({0, 0});
    EXPECT_EQ(screen->orders().size(), 3);
    EXPECT_EQ(servlet.count(QStringLiteral("my_order_query")), 1);

    // The refused reply is dropped as a whole. Neither its order 4 nor its stamp 700 reaches the
    // session, so the next request still asks for changes since 100 and nothing is skipped.
    screen->query();
    ASSERT_TRUE(pumpUntil([&] { return !alertMessages().isEmpty(); })) << "a positive code is refused here";
    EXPECT_EQ(memory->snapshot(IssueSale_MemoryData::kOrderArray)->size(), 3);
    EXPECT_EQ(memory->orderLastUpdateTime(), 100);
}

TEST_F(IssueSaleQueryScreensTest, DealsPageBothWaysListRepeatsOnceAndOpenOneRow)
{
    memory = startSession();
    // The replies in the order the screen asks, scripted at once: a script changed after a
    // request arrived could still answer that request, whose reply the server picks later.
    servlet.script(QStringLiteral("trade_query"), {dealReply(QString(), "0"), dealReply(QString(), "0"),
                                                   dealReply(dealRow("10") + dealRow("9", "2")),
                                                   dealReply(dealRow("8", "2") + dealRow("7"), "0"),
                                                   dealReply(dealRow("11") + dealRow("10", "1", "99"))});
    auto* screen = show(new IssueSale_ListQueryVC(profile, IssueSale_ListQueryVC::dealMember()));
    ASSERT_TRUE(waitForRequests("trade_query", 1));
    // LTI is the deal number to start from, and the sign of RECCNT gives the direction: 20 asks
    // for newer deals and -20 for older ones. With no number the newest page is asked for.
    EXPECT_EQ(servlet.element(QStringLiteral("trade_query"), QStringLiteral("LTI")), QStringLiteral(""));
    EXPECT_EQ(servlet.element(QStringLiteral("trade_query"), QStringLiteral("RECCNT")), QStringLiteral("20"));
    // Until the session's first answer is in, every pull asks the newest page whole.
    ASSERT_TRUE(pumpUntil([&] { return !memory->tradePages.asksWhole(memory->epoch()); }));
    // Asks for older deals while none are cached. There is no oldest number to start from, so LTI
    // stays empty and only the direction changes.
    screen->moreTradeData();
    ASSERT_TRUE(waitForRequests("trade_query", 2));
    EXPECT_EQ(servlet.element(QStringLiteral("trade_query"), QStringLiteral("LTI")), QStringLiteral("")) << "an empty cache";
    EXPECT_EQ(servlet.element(QStringLiteral("trade_query"), QStringLiteral("RECCNT")), QStringLiteral("-20"));

    screen->query();
    ASSERT_TRUE(pumpUntil([&] { return screen->deals().size() == 2; }));
    // The cache holds 10 and 9, so the older page starts from 9 and adds 8 and 7 below them.
    screen->moreTradeData();
    ASSERT_TRUE(pumpUntil([&] { return screen->deals().size() == 4; }));
    EXPECT_EQ(servlet.element(QStringLiteral("trade_query"), QStringLiteral("LTI")), QStringLiteral("9")) << "the oldest cached";
    // Opens the card at position 1, which is deal 9 at this moment. Once deal 11 has come in on
    // top, position 1 is deal 10, and that is the card that stands open.
    screen->cardList()->buttonShowLongCellClick(1);
    // The newer page starts from 10, and its reply holds 11 and 10 once more. Deals are merged by
    // number, so the list grows from four to five, and deal 10 takes over the new price of 99.
    screen->query();
    ASSERT_TRUE(pumpUntil([&] { return screen->deals().size() == 5; }));
    EXPECT_EQ(servlet.element(QStringLiteral("trade_query"), QStringLiteral("LTI")), QStringLiteral("10")) << "the newest cached";
    QStringList numbers;
    for (const auto& d : screen->deals()) numbers.append(d->tradeNO);
    EXPECT_EQ(numbers, (QStringList{"11", "10", "9", "8", "7"}));
    EXPECT_EQ(screen->deals().at(1)->tradePrice, QStringLiteral("99")) << "the latest content";
    EXPECT_EQ(screen->cardList()->rows().at(1).text(QStringLiteral("transferPrice")), QStringLiteral("99.00"));
    EXPECT_EQ(screen->cardList()->selectedCellIndex(), 1) << "a position, kept across the reply";

    // Only one card is open at a time: opening the one at position 3 closes the one at position 1.
    // A negative index means that none is open.
    screen->cardList()->buttonShowLongCellClick(3);
    EXPECT_EQ(screen->cardList()->selectedCellIndex(), 3) << "the opened row moves";
    screen->cardList()->buttonHideLongCellClick(3);
    EXPECT_LT(screen->cardList()->selectedCellIndex(), 0) << "and closes";

    // The deals 9 and 8 are the two sells. They are picked from the cached rows, as on the order
    // query.
    screen->lcSetViewWithDidSelectRow({0, 2});
    EXPECT_EQ(screen->deals().size(), 2) << "sells";
}

// The deals after a logon again on a restarted centre that numbers its deals anew: the day's
// file brings the old centre's deals back, and asking newer than the newest of them would
// never list the deal the restarted centre made. The session's first ask is the newest page
// with no number, and its answer replaces the old deals; within the session pages are asked
// from the cached numbers; the pull asks the newest page again and replaces the list.
TEST_F(IssueSaleQueryScreensTest, ANewSessionAsksTheNewestDealsAndTheAnswerReplacesTheOldCentresDeals)
{
    const QString protocol = QStringLiteral("trade_query");
    // Reads the numbers of the shown deals from top to bottom.
    const auto numbers = [](IssueSale_ListQueryVC* s) {
        QStringList out;
        for (const auto& d : s->deals()) out.append(d->tradeNO);
        return out;
    };
    memory = startSession();
    servlet.script(protocol, {dealReply(dealRow("506") + dealRow("505") + dealRow("504") + dealRow("503"))});
    auto* screen = show(new IssueSale_ListQueryVC(profile, IssueSale_ListQueryVC::dealMember()));
    ASSERT_TRUE(pumpUntil([&] { return numbers(screen) == (QStringList{"506", "505", "504", "503"}); }));
    // The screen goes first, then the session is closed, which leaves its deals in the day's file.
    // The session started after that reads them back.
    window->setRootViewController(new ViewController);
    settle();
    memory->dispose();
    memory = startSession();
    ASSERT_EQ(memory->snapshot(IssueSale_MemoryData::kTradeArray)->size(), 4) << "the day's file";

    // The new numbers lie far below 506. A request for deals newer than 506 would never bring any
    // of them, so the first request has to go out without a number.
    servlet.script(protocol, {dealReply(dealRow("1")), dealReply(dealRow("2")), dealReply(dealRow("3") + dealRow("2"))});
    int asked = servlet.count(protocol);
    screen = show(new IssueSale_ListQueryVC(profile, IssueSale_ListQueryVC::dealMember()));
    EXPECT_TRUE(pumpUntil([&] { return numbers(screen) == QStringList{"1"}; })) << numbers(screen).join(u',').toStdString();
    EXPECT_EQ(servlet.element(protocol, QStringLiteral("LTI"), asked), QString()) << "not above the old centre's 506";
    EXPECT_EQ(servlet.element(protocol, QStringLiteral("RECCNT"), asked), QStringLiteral("20"));

    // By now the session has had its first answer, so this request starts from deal 1 and its
    // reply is merged.
    screen->query();
    EXPECT_TRUE(pumpUntil([&] { return numbers(screen) == (QStringList{"2", "1"}); })) << numbers(screen).join(u',').toStdString();
    EXPECT_EQ(servlet.element(protocol, QStringLiteral("LTI"), asked + 1), QStringLiteral("1")) << "newer than the session's newest";

    ASSERT_TRUE(screen->tableView()->refreshHeader());
    screen->tableView()->refreshHeader()->trigger();
    // The request has to be at the servlet before its element is read below, and the count exceeds
    // asked + 2 only once the third one has arrived.
    EXPECT_TRUE(pumpUntil([&] { return servlet.count(protocol) > asked + 2; }));
    EXPECT_TRUE(pumpUntil([&] { return numbers(screen) == (QStringList{"3", "2"}); }))
        << "the newest page replaces the list: " << numbers(screen).join(u',').toStdString();
    // The pull starts without a number, as the first request did, and deal 1 goes because the new
    // page does not hold it.
    EXPECT_EQ(servlet.element(protocol, QStringLiteral("LTI"), asked + 2), QString());
}

// Two things are checked that a plain display of the reply would get wrong. The hold numbers are
// sorted as numbers, giving 100, 10, 9, where sorting them as text would put 9 on top. And a
// commodity chosen by search stays in force for the queries that follow.
TEST_F(IssueSaleQueryScreensTest, HoldingDetailsKeepTheSearchedCommodityAndSortNumbersAsNumbers)
{
    memory = startSession();
    const auto detail = [](const char* hn, const char* coi) {
        return QStringLiteral("<REC><HN>%1</HN><COI>%2</COI><P>1</P><OQ>1</OQ><HQ>1</HQ><DQ>0</DQ><HF>1</HF><HT>t</HT></REC>")
            .arg(QLatin1String(hn), QLatin1String(coi));
    };
    servlet.script(QStringLiteral("holddetail_query"),
                   {omegaReply("holddetail_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"
                                                                  "<RESULTLIST>%1</RESULTLIST>")
                                                       .arg(detail("9", "C1") + detail("10", "C2") + detail("100", "C1")))});
    // The screen is given this function in place of a search screen. It stores the callback, and
    // the test then answers the search whenever it wants to.
    std::function<void(IssueSale_ListQueryVC::Commodity)> pending;
    auto* screen = show(new IssueSale_ListQueryVC(profile, IssueSale_ListQueryVC::holdingDetailsMember(),
                                                  [&](ViewController*, std::function<void(IssueSale_ListQueryVC::Commodity)> f) { pending = f; }));
    const auto holds = [&] {
        QStringList out;
        for (const auto& d : screen->details()) out.append(d->holdID);
        return out;
    };
    ASSERT_TRUE(pumpUntil([&] { return screen->details().size() == 3; }));
    EXPECT_EQ(holds(), (QStringList{"100", "10", "9"}));
    EXPECT_EQ(servlet.element(QStringLiteral("holddetail_query"), QStringLiteral("COMMODITY_ID")), QStringLiteral(""));

    screen->searchBtnClick();
    ASSERT_TRUE(pending);
    // Answers the search with C1 from the day's table. The servlet still sends all three details,
    // so it is the screen itself that narrows them to 100 and 9.
    pending(memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->value(QStringLiteral("C1")));
    ASSERT_TRUE(pumpUntil([&] { return screen->details().size() == 2; }));
    EXPECT_EQ(holds(), (QStringList{"100", "9"}));
    screen->searchBtnClick();
    // A null commodity means that the search was closed without a choice. It must not be read as a
    // wish to see all commodities.
    pending(nullptr);   // closed without a choice
    screen->query();
    ASSERT_TRUE(waitForRequests("holddetail_query", 3));
    pumpFor(50);
    EXPECT_EQ(holds(), (QStringList{"100", "9"})) << "the choice stays in force";
}

namespace {

// Only the hold number and the commodity vary. The other fields are fixed, since the tests that
// use this look at filtering and sorting.
QString detailRow(const char* hn, const char* coi)
{
    return QStringLiteral("<REC><HN>%1</HN><COI>%2</COI><P>1</P><OQ>1</OQ><HQ>1</HQ><DQ>0</DQ><HF>1</HF><HT>t</HT></REC>")
        .arg(QLatin1String(hn), QLatin1String(coi));
}

QByteArray detailReply(const QString& rows)
{
    return omegaReply("holddetail_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"
                                                         "<RESULTLIST>%1</RESULTLIST>")
                                              .arg(rows));
}

// Reads the shown hold numbers from top to bottom, after the filter has been applied.
QStringList holdNumbers(const IssueSale_ListQueryVC& screen)
{
    QStringList out;
    for (const auto& d : screen.details()) out.append(d->holdID);
    return out;
}

} // namespace

TEST_F(IssueSaleQueryScreensTest, HoldingDetailsFieldPicksAmongTheHeldCommoditiesAndAsksForThePickedOne)
{
    memory = startSession();
    // C9 is held but missing from the day's list; C3 and C4 are listed but not held.
    const QByteArray all = detailReply(detailRow("5", "C2") + detailRow("7", "C9") + detailRow("6", "C1") + detailRow("8", "C2"));
    servlet.script(QStringLiteral("holddetail_query"),
                   {all, detailReply(detailRow("8", "C2") + detailRow("5", "C2")),
                    detailReply(detailRow("8", "C2") + detailRow("5", "C2")), all});
    auto* screen = show(new IssueSale_ListQueryVC(profile, IssueSale_ListQueryVC::holdingDetailsMember()));
    ASSERT_TRUE(pumpUntil([&] { return screen->details().size() == 4; }));
    // The first row has the key "-1000" and stands for all commodities, so its text is left out of
    // the list of texts by mid(1).
    QStringList keys, texts;
    for (const SelectItem& item : screen->commoditySelectItems()) keys.append(item.key);
    for (const SelectItem& item : screen->commoditySelectItems().mid(1)) texts.append(item.displayText);
    EXPECT_EQ(keys, (QStringList{"-1000", "C1", "C2", "C9"})) << "the held ones, in the day's order";
    EXPECT_EQ(texts, (QStringList{t("C1(商品1)"), t("C2(商品2)"), QStringLiteral("C9(C9)")})) << "a name the day lacks: its code";
    ASSERT_TRUE(screen->commodityFieldPicks());
    EXPECT_TRUE(screen->commodityTF()->isReadOnly());
    // With holdings to pick from, the field takes no typing and brings up the wheel in place of a
    // keyboard. Its four rows are the one for all and the three held commodities.
    EXPECT_EQ(InputViews::inputView(screen->commodityTF()), screen->commodityPicker());
    EXPECT_EQ(screen->commodityPicker()->numberOfRowsInComponent(0), 4);
    EXPECT_EQ(screen->commodityTF()->text(), screen->commoditySelectItems().at(0).displayText);

    // Row 2 is C2. Unlike typed text, a picked commodity is sent to the servlet, and the list
    // waits for its reply.
    screen->chooseCommodityRow(2);
    ASSERT_TRUE(waitForRequests("holddetail_query", 2));
    EXPECT_EQ(servlet.element(QStringLiteral("holddetail_query"), QStringLiteral("COMMODITY_ID")), QStringLiteral("C2"));
    EXPECT_EQ(screen->commodityTF()->text(), t("C2(商品2)"));
    ASSERT_TRUE(pumpUntil([&] { return screen->details().size() == 2; }));
    EXPECT_EQ(holdNumbers(*screen), (QStringList{"8", "5"}));
    // The reply holds C2 alone. If the rows to pick were rebuilt from it, the trader could not get
    // from C2 to C1 without first going back to all.
    EXPECT_EQ(screen->commoditySelectItems().size(), 4) << "a reply for one commodity keeps the rows to pick";

    // Choosing the row already in force is no change and sends nothing. The query button sends a
    // request in any case, so it can be used to ask again.
    screen->chooseCommodityRow(2);
    EXPECT_EQ(settledCount("holddetail_query", 2), 2) << "the same row again asks nothing";
    screen->btnSearchClicked();
    EXPECT_EQ(settledCount("holddetail_query", 3), 3) << "the query button asks once";
    EXPECT_EQ(servlet.element(QStringLiteral("holddetail_query"), QStringLiteral("COMMODITY_ID")), QStringLiteral("C2"));

    // Row 0 is sent as an empty commodity, which asks for all of them. The key "-1000" stays
    // inside the screen.
    screen->chooseCommodityRow(0);
    ASSERT_TRUE(waitForRequests("holddetail_query", 4));
    EXPECT_EQ(servlet.element(QStringLiteral("holddetail_query"), QStringLiteral("COMMODITY_ID")), QStringLiteral(""));

    // As the trader does it: the field opened, a wheel row, the toolbar's done button.
    ASSERT_TRUE(InputViews::becomeFirstResponder(screen->commodityTF()));
    settle();
    // Turns the wheel to row 1 of its only column, which is C1. The done button then takes the row
    // over and closes the field, so the focus is gone as well.
    screen->commodityPicker()->userSelectRow(1, 0);
    screen->toolbarButtonTap(nullptr);
    ASSERT_TRUE(waitForRequests("holddetail_query", 5));
    EXPECT_EQ(servlet.element(QStringLiteral("holddetail_query"), QStringLiteral("COMMODITY_ID")), QStringLiteral("C1"));
    EXPECT_FALSE(InputViews::isFirstResponder(screen->commodityTF()));
}

// With nothing held there is nothing to pick, so the field takes typed text. That text filters the
// rows on the client and is not sent, and it stays in force until it is deleted and the editing
// has ended.
TEST_F(IssueSaleQueryScreensTest, HoldingDetailsFieldNarrowsByTypedKeyWhileNothingIsHeldToPick)
{
    memory = startSession();
    // The first reply is empty and leaves the field open for typing. The second brings one detail
    // of C1 and two of C2, so each filter below gives a different list.
    servlet.script(QStringLiteral("holddetail_query"),
                   {detailReply(QString()), detailReply(detailRow("1", "C1") + detailRow("2", "C2") + detailRow("3", "C2"))});
    auto* screen = show(new IssueSale_ListQueryVC(profile, IssueSale_ListQueryVC::holdingDetailsMember()));
    ASSERT_TRUE(waitForRequests("holddetail_query", 1));
    ASSERT_TRUE(pumpUntil([&] { return screen->headerView()->isVisibleTo(screen); }));
    TextField* field = screen->commodityTF();
    EXPECT_FALSE(screen->commodityFieldPicks());
    EXPECT_FALSE(field->isReadOnly()) << "an empty picker would leave the field dead";
    EXPECT_EQ(InputViews::inputView(field), nullptr);
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_FALSE(field->placeholderText().isEmpty());

    // The name's initials, as the search screen matches them: 商品2 is "SP2".
    field->insertText(QStringLiteral("sp2"));
    screen->query();
    ASSERT_TRUE(pumpUntil([&] { return !screen->details().isEmpty(); }));
    EXPECT_EQ(holdNumbers(*screen), (QStringList{"3", "2"}));
    EXPECT_FALSE(screen->commodityFieldPicks()) << "typed text stays the filter when holdings arrive";
    EXPECT_EQ(servlet.element(QStringLiteral("holddetail_query"), QStringLiteral("COMMODITY_ID")), QStringLiteral(""));

    struct Case {
        const char* typed;
        QStringList shown;
    };
    // The match ignores case and also looks at the code: "c1" finds one detail, "C" finds all
    // three, and "x" finds none, which brings up the no-data view.
    for (const Case& c : {Case{"c1", {"1"}}, Case{"C", {"3", "2", "1"}}, Case{"x", {}}}) {
        field->selectAll();
        field->insertText(QLatin1String(c.typed));   // replaces the selection
        EXPECT_EQ(holdNumbers(*screen), c.shown) << c.typed << ": narrowed without a request";
        EXPECT_EQ(screen->headerView()->isVisibleTo(screen), c.shown.isEmpty()) << c.typed;
    }
    // Still the two requests from the start, so none of the typing has asked the servlet.
    EXPECT_EQ(servlet.count(QStringLiteral("holddetail_query")), 2);

    // Emptying the field shows all rows at once, while the field itself still takes text.
    field->selectAll();
    field->deleteBackward();
    EXPECT_EQ(holdNumbers(*screen), (QStringList{"3", "2", "1"}));
    // The field changes over to the wheel only when editing ends, so it does not turn read-only
    // under the trader's hands. It then offers three rows: all, C1 and C2.
    emit field->didEndEditing();
    EXPECT_TRUE(screen->commodityFieldPicks()) << "cleared, it picks among the held commodities";
    EXPECT_TRUE(field->isReadOnly());
    EXPECT_EQ(InputViews::inputView(field), screen->commodityPicker());
    EXPECT_EQ(field->text(), screen->commoditySelectItems().at(0).displayText);
    EXPECT_EQ(screen->commoditySelectItems().size(), 3);
}

// At the phone's width a holding's card reads its whole date and time and a twelve-digit
// holding number, clear of the quotation button beside them.
TEST_F(IssueSaleQueryScreensTest, HoldingDetailCardShowsTheWholeTimeAtThePhonesWidth)
{
    memory = startSession();
    servlet.script(QStringLiteral("holddetail_query"),
                   {detailReply(QStringLiteral("<REC><HN>100000000012</HN><COI>C1</COI><P>12345.67</P><OQ>1000</OQ><HQ>1000</HQ>"
                                               "<DQ>0</DQ><HF>1234567.89</HF><HT>2026-12-18 09:30:05</HT></REC>"))});
    auto* screen = show(new IssueSale_ListQueryVC(profile, IssueSale_ListQueryVC::holdingDetailsMember()));
    ASSERT_TRUE(pumpUntil([&] { return screen->details().size() == 1; }));
    // The widths below mean something only at the phone's width, so the test stops here if the
    // window has another.
    ASSERT_EQ(window->width(), int(Screen::kPhoneWidth));
    screen->tableView()->reloadData();
    settle();
    auto* cell = qobject_cast<IssueSale_QueryCell*>(screen->tableView()->cellForRowAtIndexPath(IndexPath{0, 0}));
    ASSERT_TRUE(cell);
    // The cell gets its width from the layout, and before that every label would seem to be cut.
    ASSERT_TRUE(pumpUntil([&] { return cell->width() > 0; }));
    const Button* quotation = cell->button(QStringLiteral("praceButton"));
    ASSERT_TRUE(quotation);
    const struct {
        const char* outlet;
        const char* shown;
    } values[] = {{"holdingTimeLab", "2026-12-18 09:30:05"}, {"holdIDLab", "100000000012"}};
    for (const auto& v : values) {
        SCOPED_TRACE(v.outlet);
        const Label* value = cell->label(QLatin1String(v.outlet));
        ASSERT_TRUE(value);
        EXPECT_EQ(value->text(), QLatin1String(v.shown));
        // Compares the width the text needs in the font really used with the width of its label.
        // The text of a cut label still reads whole through text(), so the comparison of texts
        // alone would not notice.
        EXPECT_LE(QFontMetricsF(value->effectiveFont()).horizontalAdvance(value->text()), value->width()) << "cut";
        EXPECT_LE(value->geometry().right(), cell->width());
        // A hidden button covers nothing, so the overlap counts only while the button can be seen.
        if (quotation->isVisibleTo(cell))
            EXPECT_FALSE(value->geometry().intersects(quotation->geometry())) << "under the quotation button";
        EXPECT_LE(value->geometry().bottom(), cell->height());
    }
}

// ---------------------------------------------------------------- commodity, funds, summary

TEST_F(IssueSaleQueryScreensTest, CommodityQueryStartsWithTheTradersLastCommodity)
{
    // The screen starts with the commodity saved for the trader if the day's table has it, and
    // otherwise with the first of the table. So C3 is asked as saved, while both C9 and an empty
    // setting lead to C1.
    memory = startSession();
    const IssueSale_NSUserDefaultsTools settings(profile);
    servlet.script(QStringLiteral("commodity_query"), {omegaCommodities(QString())});
    struct Case {
        const char* name;
        const char* saved;
        const char* asked;
    } cases[] = {{"saved and listed", "C3", "C3"}, {"saved, no longer listed", "C9", "C1"}, {"none saved", "", "C1"}};
    for (const Case& c : cases) {
        // The setting is written through the session, which ties it to its trader. It has to be in
        // place before the screen is made, since the screen asks on opening.
        settings.setLastCommodityID(*memory, QLatin1String(c.saved));
        const int before = servlet.count(QStringLiteral("commodity_query"));
        show(new IssueSale_QueryCommodityVC(profile, {}));
        ASSERT_TRUE(waitForRequests("commodity_query", before + 1)) << c.name;
        EXPECT_EQ(servlet.element(QStringLiteral("commodity_query"), QStringLiteral("COI")), QLatin1String(c.asked)) << c.name;
        // The screen saves its commodity as it goes away, so it has to be released before the
        // setting is read. In the second round this replaces the unlisted C9 with C1.
        window->setRootViewController(new ViewController);
        settle();
        EXPECT_EQ(settings.lastCommodityID(*memory), QLatin1String(c.asked)) << c.name << ": saved on release";
    }
    // Another trader of the market keeps his own.
    EXPECT_TRUE(IssueSale_QueryCommodityVC::startCommodity(QString(), {}, {}) == nullptr) << "an empty table";
}

TEST_F(IssueSaleQueryScreensTest, CommodityQueryLabelsAndOneChangePostPerNewName)
{
    memory = startSession();
    // Builds a record for C1 from a name and a string of further fields. A field left out of that
    // string is missing from the reply, which is not the same as one sent as 0.
    const auto reply = [](const char* name, const char* fields) {
        return omegaCommodities(QStringLiteral("<REC><COI>C1</COI><CON>%1</CON>%2</REC>").arg(t(name), t(fields)));
    };
    servlet.script(QStringLiteral("commodity_query"),
                   {reply("商品1", "<CS>1</CS><OMOQ>-1</OMOQ><IL>1</IL><LTD>2026-12-31 15:00:00</LTD><PRC>1234.5</PRC>"
                                   "<SPU>11</SPU><SPD>9</SPD><CTS>2</CTS><MPM>0.05</MPM><MQM>3</MQM><CQ>吨</CQ>"),
                    reply("新名", "<CS>7</CS><OMOQ>0</OMOQ><IL>0</IL><LTD>2026-12-31</LTD>")});
    int posts = 0;
    // The observer belongs to the window and not to the screen, so it is already counting before
    // the screen exists.
    ModuleNotifications::observe(profile.module, notification("Commodity_Change"), window.get(), [&](const Notification&) { ++posts; });
    auto* screen = show(new IssueSale_QueryCommodityVC(profile, {}));
    ASSERT_TRUE(pumpUntil([&] { return screen->commodityInfo() != nullptr; }));
    // A limit of -1 reads as no limit, the flag 1 as yes, and the last trading time loses its time
    // of day. The spread 9 and 11 is written with the lower figure first, although the reply gives
    // the upper one first.
    const struct {
        const char* label;
        QString text;
    } first[] = {{"maxCount", t("不限制")},       {"isBill", t("是")},          {"deliveryDate", QStringLiteral("2026-12-31")},
                 {"prevClear", t("1,234.50")},    {"spreadUpAndDown", t("9.00-11.00")}, {"ctrtSize", t("2.00")},
                 {"spread", t("0.05")},           {"spreadQuerty", t("3")},     {"commodityStatus", t("downStory")},
                 {"unit", t("吨")}};
    for (const auto& row : first) EXPECT_EQ(screen->label(QLatin1String(row.label))->text(), row.text) << row.label;
    EXPECT_EQ(posts, 0) << "the name is the table's";

    // The second reply brings the new name and three special values. A limit of 0 writes an empty
    // text over the old one, while status 7 has no text and leaves the old label standing.
    screen->sendRequet();
    ASSERT_TRUE(pumpUntil([&] { return screen->label(QStringLiteral("commodityName"))->text() == t("新名"); }));
    EXPECT_EQ(screen->label(QStringLiteral("maxCount"))->text(), QStringLiteral("")) << "0 writes nothing";
    EXPECT_EQ(screen->label(QStringLiteral("isBill"))->text(), t("否"));
    EXPECT_EQ(screen->label(QStringLiteral("commodityStatus"))->text(), t("downStory")) << "status 7 leaves the label";
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(memory->getCommodityNameWith(QStringLiteral("C1")), t("新名"));
    // The last reply is given again, so the name is the one already in the table. The post goes
    // out only when the name changes, otherwise each query would make the other screens rebuild
    // their titles.
    screen->sendRequet();
    ASSERT_TRUE(waitForRequests("commodity_query", 4));
    pumpFor(50);
    EXPECT_EQ(posts, 1) << "the same name again";
}

// An amount left out shows 0.00; one that is a word shows "--", and a pair hidden at 0
// stays shown for it: the word is no 0.
TEST_F(IssueSaleQueryScreensTest, FirmFundsShowADashForAWordAndZeroForOneLeftOut)
{
    memory = startSession();
    // One field is empty, one is a word, one is long enough to be grouped, and one is negative, so
    // four ways of writing an amount are seen in one reply.
    servlet.script(QStringLiteral("firm_info"),
                   {omegaResult("firm_info", 0, QString(), QStringLiteral("<VF></VF><OFF>abc</OFF><DFPM>1234567.891</DFPM><PFF>-1500</PFF>"))});
    // The second argument names the amounts that are hidden when they are 0. The one listed here
    // is sent as a word, which must not be read as a 0 and so hide it.
    auto* screen = show(new IssueSale_FirmInfoVC(profile, {{IssueSale_FirmInfoVC::standardAmounts()}, {QStringLiteral("firmOrderFrostFund")}}));
    // Waits for the long amount because it can only come from the reply. Waiting for "0.00" might
    // be met before the reply has arrived.
    ASSERT_TRUE(pumpUntil([&] { return screen->label(QStringLiteral("firmTreadeFrostFund"))->text() == QStringLiteral("1,234,567.89"); }));
    EXPECT_EQ(screen->label(QStringLiteral("firmVirtualFund"))->text(), QStringLiteral("0.00"));
    EXPECT_EQ(screen->label(QStringLiteral("firmOrderFrostFund"))->text(), QStringLiteral("--"));
    EXPECT_FALSE(screen->label(QStringLiteral("firmOrderFrostFund"))->isHidden()) << "a pair hidden at 0 only";
    EXPECT_FALSE(screen->caption(QStringLiteral("firmOrderFrostFund"))->isHidden());
    EXPECT_EQ(screen->label(QStringLiteral("firmIssueFrostFund"))->text(), QStringLiteral("-1,500.00"));
    EXPECT_EQ(screen->label(QStringLiteral("tradeIDAndName"))->text(), QStringLiteral("t1"));
}

// Holdings and funds whose figures do not read: both holdings stay listed (the trader
// holds them), and neither page shows "nan" or "inf" anywhere.
TEST_F(IssueSaleQueryScreensTest, HoldingsAndFundsWhoseFiguresDoNotReadShowNoNumberMadeUp)
{
    memory = startSession(QStringLiteral("20261214"), omegaCommodityRows(3, {{3, QStringLiteral("1")}}));
    for (const UnreadableFigure& f : kUnreadableFigures) {
        SCOPED_TRACE(f.name);
        const char* x = f.text;
        // Every figure of both holdings takes the same odd text, so any place that computes or
        // formats without checking would show up. The codes are left readable, and the rows must
        // not be dropped for the sake of their figures.
        servlet.script(QStringLiteral("hold_query"), {holdings(holdingRow("C1", x, x, x, x, x, x) + holdingRow("C3", x, x, x, x, x, x))});
        auto* page = show(new IssueSale_HoldingQueryVC(profile, {}));
        ASSERT_TRUE(pumpUntil([&] { return page->dataArray().size() == 2; }));
        settle();
        // Asks for each section once, so that all the cells have been built before the page is
        // searched for unreadable texts.
        for (int section = 0; section < page->tableView()->numberOfSections(); ++section)
            page->tableView()->cellForRowAtIndexPath({section, 0});
        // The texts found are joined and compared with nothing, so a failure prints the offending
        // ones and not merely how many there were.
        EXPECT_EQ(unreadableFiguresShown(page).join(QStringLiteral(" | ")), QString());
        // A quantity that came as no number is no 0: held, sellable, frozen and limited
        // show "--"; one left out still reads 0.
        const auto* card = qobject_cast<IssueSale_QueryCell*>(page->tableView()->cellForRowAtIndexPath({1, 0}));
        ASSERT_NE(card, nullptr);
        for (const char* quantity : {"sellHoldingLab", "sellVHoldingLab", "sellHoldingQuerty", "limitQuerty"}) {
            const QString shown = card->label(QLatin1String(quantity))->text();
            // The first character tells the two cases apart: an empty text stands for a figure
            // left out and must not show a dash, while anything else is a figure that does not
            // read and must show one.
            if (*x) EXPECT_EQ(shown, QStringLiteral("--")) << quantity;
            else EXPECT_NE(shown, QStringLiteral("--")) << quantity;
        }

        const QString funds = QStringLiteral("<VF>%1</VF><OFF>%1</OFF><DFPM>%1</DFPM><PFF>%1</PFF>").arg(QString::fromUtf8(x));
        servlet.script(QStringLiteral("firm_info"), {omegaResult("firm_info", 0, QString(), funds)});
        // Counted before the screen opens, so the wait below is for the request of this round and
        // not for one of an earlier round.
        const int asked = servlet.count(QStringLiteral("firm_info"));
        auto* screen = show(new IssueSale_FirmInfoVC(profile, {{IssueSale_FirmInfoVC::standardAmounts()}, {}}));
        ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("firm_info")) > asked; }));
        settle();
        EXPECT_EQ(unreadableFiguresShown(screen).join(QStringLiteral(" | ")), QString());
    }
}

// The base screen names a commodity by the day's table, and one the table does not know by
// its code.
TEST_F(IssueSaleQueryScreensTest, TheBaseScreenNamesACommodityTheTableLacksByItsCode)
{
    memory = startSession();
    // The summary screen is used here only as one that has the shared base. The method under test
    // belongs to that base.
    auto* screen = show(new IssueSale_TradeSumTradeVC(profile, {}));
    const struct {
        QString id;
        QString name;
    } rows[] = {
        {QStringLiteral("C1"), t("商品1")},
        {QStringLiteral("C9"), QStringLiteral("C9")},
        {QString(), QString()},
    };
    for (const auto& row : rows) {
        // C9 is missing from the table and comes back as its code, and an empty id gives an empty
        // name. The trade cells do it differently and write "--" for a name they do not find.
        SCOPED_TRACE(row.id.toStdString());
        EXPECT_EQ(screen->getCommodityNameWithCommodityID(row.id), row.name);
    }
}

TEST_F(IssueSaleQueryScreensTest, TradeSummaryInReplyOrderWithDashNamesAndTheOpenCardByPosition)
{
    memory = startSession();
    const auto sums = [](const QString& rows) {
        return omegaReply("trade_sum_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"
                                                            "<RESULTLIST>%1</RESULTLIST>")
                                                 .arg(rows));
    };
    // The three replies are three rows, then two in another order, then none. They let the test
    // follow an open card across a change of the rows beneath it.
    servlet.script(QStringLiteral("trade_sum_query"),
                   {sums(QStringLiteral("<REC><COI>C2</COI><BQ>100</BQ></REC><REC><COI>C9</COI></REC><REC><COI>C1</COI></REC>")),
                    sums(QStringLiteral("<REC><COI>C1</COI></REC><REC><COI>C2</COI></REC>")), sums(QString())});
    auto* screen = show(new IssueSale_TradeSumTradeVC(profile, {}));
    ASSERT_TRUE(pumpUntil([&] { return screen->dataArray().size() == 3; }));
    // The names come in the order of the reply, C2, C9, C1, and are not sorted. C9 is not in the
    // day's table and shows a dash on its card.
    QStringList names;
    for (const CardRow& r : screen->cardList()->rows()) names.append(r.text(QStringLiteral("titleCommodityName")));
    EXPECT_EQ(names, (QStringList{t("商品2"), QStringLiteral("--"), t("商品1")}));
    EXPECT_EQ(screen->cardList()->rows().at(0).text(QStringLiteral("quantity")), QStringLiteral("100"));
    // Each commodity's card stands 8 points below the one above; the first has a hairline.
    const struct {
        int section;
        qreal header;
    } gaps[] = {{0, 0.1}, {1, 8}, {2, 8}};
    for (const auto& g : gaps) {
        EXPECT_EQ(screen->cardList()->heightForHeaderInSection(screen->tableView(), g.section), g.header) << g.section;
        EXPECT_EQ(screen->cardList()->heightForFooterInSection(screen->tableView(), g.section), 0) << g.section;
    }

    // Opens the card at position 1, which is C9. After the next reply C2 stands there, and it is
    // C2 that is open: the list remembers the position and not the commodity.
    screen->cardList()->buttonShowLongCellClick(1);
    screen->query();
    ASSERT_TRUE(pumpUntil([&] { return screen->dataArray().size() == 2; }));
    EXPECT_EQ(screen->cardList()->selectedCellIndex(), 1) << "the same position, another commodity";
    // The height of an open card. It shows that the row is really laid out open, beyond the index
    // being kept.
    EXPECT_EQ(screen->cardList()->heightForRowAtIndexPath(screen->tableView(), {1, 0}), 183);
    screen->query();
    ASSERT_TRUE(pumpUntil([&] { return screen->headerView()->isVisibleTo(screen); })) << "no card";
}

TEST_F(IssueSaleQueryScreensTest, TradeSummaryTransportFailureShowsTheNoDataViewByTheRowsKept)
{
    memory = startSession();
    const QByteArray dropped;   // the servlet closes the connection
    const QByteArray rows = omegaReply("trade_sum_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"
                                                                         "<RESULTLIST><REC><COI>C1</COI></REC></RESULTLIST>"));
    // Failure, success, failure. The same failure is therefore seen once with no rows on the
    // screen and once with a row to lose.
    servlet.script(QStringLiteral("trade_sum_query"), {dropped, rows, dropped});
    auto* screen = show(new IssueSale_TradeSumTradeVC(profile, {}));
    ASSERT_TRUE(pumpUntil([&] { return !AlertController::presentedAlerts().isEmpty(); })) << "the failure is shown";
    EXPECT_TRUE(screen->headerView()->isVisibleTo(screen)) << "a first query that failed leaves no blank screen";
    // The alert has to go, because the second failure is recognised by an alert being there.
    AlertController::dismissPresentedAlerts();

    screen->query();
    ASSERT_TRUE(pumpUntil([&] { return screen->dataArray().size() == 1; }));
    EXPECT_FALSE(screen->headerView()->isVisibleTo(screen));
    // The failed query leaves the last good row in place. Since there is a row, the no-data view
    // stays away, and only the alert tells of the failure.
    screen->query();
    ASSERT_TRUE(pumpUntil([&] { return !AlertController::presentedAlerts().isEmpty(); }));
    EXPECT_EQ(screen->dataArray().size(), 1) << "the rows shown stay";
    EXPECT_EQ(screen->cardList()->rows().size(), 1);
    EXPECT_FALSE(screen->headerView()->isVisibleTo(screen));
}

namespace {

// A holding card shows its quantities of 16 digits and more whole at every phone width:
// the digits that tell two holdings apart are never cut.
TEST_F(IssueSaleQueryScreensTest, HoldingCardsShowLongQuantitiesWholeAtEveryPhoneWidth)
{
    memory = startSession(QStringLiteral("20261214"), omegaCommodityRows(1, {}));
    // The quantities held, in orders and limited have 19, 16 and 16 digits. They leave a free
    // quantity that is long as well, so several labels of the card are filled to the limit
    // together.
    servlet.script(QStringLiteral("hold_query"),
                   {holdings(holdingRow("C1", "1234567890123456789", "1234567890123456", "1000000000000000", "100", "25",
                                        "125"))});
    auto* page = show(new IssueSale_HoldingQueryVC(profile, {}));
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().size() == 1; }));
    // The window is resized on the same page, so the card has to lay itself out again at each
    // width and cannot rely on the width it was made for.
    for (int width : {320, 375, 390, 430}) {
        SCOPED_TRACE(width);
        window->resize(width, window->height());
        settle();
        // Fetched anew in each round, since resizing may have given the table another cell for
        // this row.
        auto* card = qobject_cast<IssueSale_QueryCell*>(page->tableView()->cellForRowAtIndexPath({1, 0}));
        ASSERT_NE(card, nullptr);
        ASSERT_LE(card->width(), width);
        // A card much narrower than the window would not be testing the width it is meant to, so
        // at most 20 points may be missing.
        ASSERT_GE(card->width(), width - 20) << "the card takes the table's width";
        // As a double this quantity would become 1234567890123456768, because beyond 2^53 not
        // every whole number can be held. The exact digits show that the text does not go through
        // a double.
        EXPECT_EQ(card->label(QStringLiteral("sellHoldingLab"))->text(), QStringLiteral("1234567890123456789"));
        int long_ = 0;
        for (const char* outlet : {"sellHoldingLab", "sellVHoldingLab", "sellHoldingQuerty", "limitQuerty", "settlementQuerty"}) {
            const Label* quantity = card->label(QLatin1String(outlet));
            ASSERT_NE(quantity, nullptr) << outlet;
            // Short quantities fit anywhere and say nothing about cutting. The settlement
            // quantity, sent as 0, is passed over here.
            if (quantity->text().size() < 16) continue;
            ++long_;
            EXPECT_TRUE(test::showsWholeText(*quantity)) << outlet;
        }
        // Guards the skip above: if the quantities came out short or as dashes, the loop would
        // check nothing and still pass.
        EXPECT_GE(long_, 3) << "held, in orders and limited are each 16 digits or more";
    }
}

} // namespace
