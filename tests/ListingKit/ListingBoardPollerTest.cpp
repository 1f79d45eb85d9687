/*
 * Runs the board poller against scripted servlet replies on a clock that the tests step by hand.
 * Each test scripts the replies, starts a poller and waits for its first sleep, by which time tick
 * 0 has been polled; further steps then bring the later polls. What happened is read from three
 * places: the counters the servlet received, the notifications and failures in the module log, and
 * the quote table held in the session store. Most tests stop the poller before the final
 * comparison, so that nothing can still be arriving.
 */
#include "KioskBoard.h"
#include "ListingKit/Listing_BoardPoller.h"
#include "ListingKit/Listing_QuoteTable.h"
#include "HttpTrade/NetworkProbe.h"
#include "TradeKit/ModuleNotifications.h"
#include "support/FailExchange.h"
#include "support/ProtocolServlet.h"
#include "support/StepClock.h"
#include "support/TestSupport.h"
#include "platform/Settings.h"

#include <QMutex>
#include <QStringList>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Replies are scripted and requests looked up under this one name, so it has to equal the protocol
// name that the quote request writes.
const QString kBoard = QStringLiteral("commodity_bid_query");

QByteArray board(const QString& result, const QString& rows)
{
    // The two-argument form of arg fills both places in one pass, so a percent sign in the result
    // part cannot be taken for the place of the rows. The counter and the reload mark travel in
    // the result part, as in "<C>5</C><RP>1</RP>".
    return protocolReply(kBoard, QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>%1</RESULT>"
                                                "<RESULTLIST>%2</RESULTLIST>")
                                     .arg(result, rows));
}

QString row(const char* id, const char* name, const char* slp, const char* sq)
{
    // Only the id, name, lowest sell price and sell quantity vary. The other values are fixed so
    // that a test can look for them after a merge: BQ is 10 here, and G1 must still show a buy
    // quantity of 10 after a change that leaves BQ out.
    return QStringLiteral("<REC><COI>%1</COI><CON>%2</CON><MQ>1</MQ><SLP>%3</SLP><SHP>12</SHP><SLPC>2</SLPC><SQ>%4</SQ>"
                          "<BLP>8</BLP><BHP>9</BHP><BHPC>1</BHPC><BQ>10</BQ></REC>")
        .arg(QLatin1String(id), QString::fromUtf8(name), QLatin1String(slp), QLatin1String(sq));
}

// What the poller told its module: notifications in order, refusals and failures.
struct ModuleLog {
    // Entries are added from the poller's callbacks and taken by the test body, so both sides hold
    // this lock while they touch the list.
    QMutex mutex;
    QStringList events;
    void add(const QString& e)
    {
        QMutexLocker lock(&mutex);
        events.append(e);
    }
    QStringList take()
    {
        QMutexLocker lock(&mutex);
        // Taking empties the list, so a second take returns just what was logged since the first.
        // The row bound test relies on this to check its two polls separately.
        return std::exchange(events, {});
    }
};

// Gives each test one profile, store, clock, log and servlet. Pollers are locals of the test
// bodies, so they are destroyed before TearDown removes the observers and disposes the store.
class ListingBoardPollerTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        // The probe is set for the whole process, so TearDown has to put it back to null.
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        store = SessionStore::forProfile(profile.module);
        for (const QString& name : {profile.quoteNotification, profile.reloadCommoditiesNotification})
            observers.append(ModuleNotifications::observe(profile.module, name, nullptr, [this](const Notification& n) {
                // A quote notification carries the reply and is logged with its counter, as in
                // "KioskN_board_hq:5"; a reply without a counter leaves the bare colon. The reload
                // notification carries no such object and is logged by name alone. The cast names
                // the kit's base type because the type asked for must match the pointer type that
                // was posted.
                const auto* reply = n.objectAs<std::shared_ptr<Listing_CommodityQuoteQueryResponseVO>>();
                log.add(reply ? n.name + QStringLiteral(":") + (*reply)->result->counter : n.name);
            }));
    }
    void TearDown() override
    {
        // The observers write to this fixture's log through a captured this, so they must be gone
        // before the fixture is destroyed.
        for (auto id : observers) NotificationCenter::defaultCenter().removeObserver(id);
        SessionStore::disposeProfile(profile.module);
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    Listing_BoardPoller::Session session(ProtocolServlet& on)
    {
        // The transport is made once and captured by the lambda, so each call returns the same one
        // and it lives as long as the session that holds the lambda.
        auto transport = std::make_shared<HttpTrade>(on.url(QStringLiteral("/kiosk-trade")));
        Listing_BoardPoller::Session s;
        s.store = store;
        s.transport = [transport] { return transport; };
        // Every failure of a poll is a repeating cause: one alert while it lasts.
        const auto mark = [](const AlertCause& cause) { return cause.isOutcome() ? QStringLiteral("outcome ") : QString(); };
        // An entry reads like "refused -102130040002 会话失效". The expected logs have no "outcome "
        // in front, so a cause that reports itself as an outcome fails the comparison.
        s.refusal = [this, mark](const AlertCause& cause, const ResponseVO*, qint64 code, const QString& message) {
            log.add(mark(cause) + QStringLiteral("refused %1 %2").arg(code).arg(message));
        };
        s.transportFailure = [this, mark](const AlertCause& cause, const QorvError&, const QString& text) {
            log.add(mark(cause) + QStringLiteral("failed ") + text);
        };
        return s;
    }
    QStringList countersSent(const ProtocolServlet& on) const
    {
        // Lists the C element of each quote request in the order received. This shows which
        // reply's counter the poller went on from, "0" being the request for the whole board.
        QStringList out;
        for (int i = 0; i < on.count(kBoard); ++i) out.append(on.element(kBoard, QStringLiteral("C"), i));
        return out;
    }
    // A snapshot is a fixed view: later merges do not alter it, so a test must call this again to
    // see them.
    std::shared_ptr<const Listing_QuoteBoard> table() const { return Listing_QuoteTable::snapshot(*store); }

    const Listing_BoardProfile profile = kioskBoardProfile();
    std::shared_ptr<SessionStore> store;
    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    ModuleLog log;
    QList<NotificationCenter::ObserverId> observers;
    ProtocolServlet servlet;
};

// Five polls use up the script, at ticks 0, 1, 4, 7 and 10. Each sends the counter of the reply
// before it, giving 0, 5, 6 and 7; the fourth reply has no counter, so the fifth request sends 0
// again.
TEST_F(ListingBoardPollerTest, FollowsTheCounterAndMergesChangesIntoTheRowsItHolds)
{
    servlet.script(kBoard, {
        // The whole board; its RP asks nothing (the board was read whole anyway).
        board(QStringLiteral("<C>5</C><RP>1</RP>"), row("G1", "绿茶", "10.50", "40") + row("G2", "红茶", "20", "8")),
        // Changes: G1's lowest sell price empty (unchanged), its quantity new, a new name
        // ignored; G3 new.
        board(QStringLiteral("<C>6</C>"), QStringLiteral("<REC><COI>G1</COI><CON>改名</CON><SLP></SLP><SQ>30</SQ></REC>") +
                                              row("G3", "白茶", "33", "3")),
        // Changes with a reload request and no rows.
        board(QStringLiteral("<C>7</C><RP></RP>"), QString()),
        // No counter: the whole board next.
        board(QString(), QString()),
        board(QStringLiteral("<C>1</C>"), row("G9", "黑茶", "1", "1")),
    });
    Listing_BoardPoller poller(profile, session(servlet), clock);
    EXPECT_EQ(poller.objectName(), QStringLiteral("Kiosk_CommodityQuotationThread"));
    poller.start();
    ASSERT_TRUE(clock->waitForSleeps(1));   // tick 0 polled

    auto first = table();
    ASSERT_EQ(first->quotationArray.size(), 2);
    EXPECT_EQ(first->quote(QStringLiteral("G1"))->sellLowestPrice, QStringLiteral("10.50"));

    // A new commodity polls at the next tick; then every third tick.
    poller.setCommodityID(QStringLiteral("G2"));
    // Without the new commodity the second poll would wait until tick 3. Polling here also
    // restarts the count of three, which is why the next ones fall on 4, 7 and 10.
    ASSERT_TRUE(clock->step());   // tick 1 polls
    const auto second = table();
    const auto g1 = second->quote(QStringLiteral("G1"));
    EXPECT_EQ(g1->sellLowestPrice, QStringLiteral("10.50")) << "an empty price keeps the held one";
    EXPECT_EQ(g1->sellQuantity, QStringLiteral("30"));
    EXPECT_EQ(g1->commodityName, QStringLiteral("绿茶")) << "the held name stays";
    EXPECT_EQ(g1->buyQuantity, QStringLiteral("10"));
    EXPECT_EQ(g1->className(), QStringLiteral("Kiosk_CommodityQuoteQueryResponseResultListRecVO"));
    EXPECT_EQ(second->quote(QStringLiteral("G3"))->commodityName, QStringLiteral("白茶")) << "a new commodity, whole";
    EXPECT_EQ(second->quotationArray.size(), 2) << "only a whole-board reply replaces the list";
    // The snapshot read before stays as it was.
    EXPECT_EQ(first->quote(QStringLiteral("G1"))->sellQuantity, QStringLiteral("40"));

    for (int tick = 2; tick <= 10; ++tick) ASSERT_TRUE(clock->step());   // polls at ticks 4, 7, 10
    poller.stopAndWait();

    EXPECT_EQ(countersSent(servlet), QStringList({"0", "5", "6", "7", "0"}));
    // The first reply's RP posts no reload, since its request sent "0". The third reply's does,
    // although empty, and that notification comes before the quote notification of the same reply.
    EXPECT_EQ(log.take(), QStringList({"KioskN_board_hq:5", "KioskN_board_hq:6", "KioskN_reload_goods",
                                       "KioskN_board_hq:7", "KioskN_board_hq:", "KioskN_board_hq:1"}));
    const auto last = table();
    ASSERT_EQ(last->quotationArray.size(), 1);
    EXPECT_EQ(last->quotationArray.at(0)->commodityID, QStringLiteral("G9"));
    // The list holds the last whole board, G9 alone, while the dictionary keeps every commodity
    // merged so far: G1, G2, G3 and G9.
    EXPECT_EQ(last->quotationDic.size(), 4);
}

// A market whose reload request restarts the board: the reply that asks it (RP present,
// even empty, to a counter other than "0") merges nothing and gives no counter; the next
// request asks for the whole board, whose RP asks nothing.
TEST_F(ListingBoardPollerTest, AReloadThatRestartsTheBoardMergesNothingOfItsReply)
{
    // The shared profile is const, so the flag is set on a copy; the module part stays the same
    // and the poller's notifications still reach the fixture's observers.
    Listing_BoardProfile restarting = profile;
    restarting.reloadRestartsBoard = true;
    servlet.script(kBoard, {
        board(QStringLiteral("<C>5</C><RP>1</RP>"), row("G1", "绿茶", "10.50", "40")),
        board(QStringLiteral("<C>9</C><RP></RP>"), row("G1", "绿茶", "99", "1") + row("G7", "花茶", "7", "7")),
        board(QStringLiteral("<C>6</C>"), row("G2", "红茶", "20", "8")),
    });
    Listing_BoardPoller poller(restarting, session(servlet), clock);
    poller.start();
    ASSERT_TRUE(clock->waitForSleeps(1));
    for (int tick = 1; tick <= 3; ++tick) ASSERT_TRUE(clock->step());
    const auto afterReload = table();
    // The poll at tick 3 brought C 9 with a reload mark. The counter goes to "0" instead of 9, G1
    // keeps 10.50 rather than taking 99, and G7 is not added.
    EXPECT_EQ(poller.counter(), QStringLiteral("0"));
    EXPECT_EQ(afterReload->quote(QStringLiteral("G1"))->sellLowestPrice, QStringLiteral("10.50"));
    EXPECT_FALSE(afterReload->quote(QStringLiteral("G7")));
    for (int tick = 4; tick <= 6; ++tick) ASSERT_TRUE(clock->step());
    poller.stopAndWait();

    EXPECT_EQ(countersSent(servlet), QStringList({"0", "5", "0"}));
    // The reply that asked for the reload posts no quote notification, as nothing of it was
    // merged.
    EXPECT_EQ(log.take(), QStringList({"KioskN_board_hq:5", "KioskN_reload_goods", "KioskN_board_hq:6"}));
    const auto last = table();
    ASSERT_EQ(last->quotationArray.size(), 1);
    EXPECT_EQ(last->quotationArray.at(0)->commodityID, QStringLiteral("G2"));
}

TEST_F(ListingBoardPollerTest, FailuresGoToTheModuleAndOnlyAMissingCounterStartsOver)
{
    servlet.script(kBoard, {
        board(QStringLiteral("<C>4</C>"), row("G1", "绿茶", "10", "1")),
        QByteArray(),   // the connection drops: the counter stays
        protocolResult(kBoard, -102130040002, QStringLiteral("会话失效")),   // a refusal without C
        board(QStringLiteral("<C>2</C>"), QString()),
    });
    Listing_BoardPoller poller(profile, session(servlet), clock);
    poller.start();
    ASSERT_TRUE(clock->waitForSleeps(1));
    // Nine steps after tick 0 bring polls at ticks 3, 6 and 9, one for each remaining reply.
    for (int tick = 1; tick <= 9; ++tick) ASSERT_TRUE(clock->step());
    poller.stopAndWait();

    // The dropped connection leaves counter 4 in place, so 4 is sent twice. The refusal is a reply
    // that arrived without C, which is why the fourth request starts from 0.
    EXPECT_EQ(countersSent(servlet), QStringList({"0", "4", "4", "0"}));
    EXPECT_EQ(log.take(), QStringList({"KioskN_board_hq:4",
                                       QStringLiteral("failed ") + HttpTrade::errorTextForCode(HttpTrade::ErrorServerBusy),
                                       "refused -102130040002 会话失效", "KioskN_board_hq:2"}));
    EXPECT_EQ(table()->quotationDic.size(), 1) << "the whole board of the last reply replaced nothing held";
}

TEST_F(ListingBoardPollerTest, ANewSessionDropsWhatAnOldOneWouldMergeAndAnEndedOneIsNotAsked)
{
    servlet.script(kBoard, {board(QStringLiteral("<C>4</C>"), row("G1", "绿茶", "10", "1"))});
    Listing_BoardPoller poller(profile, session(servlet), clock);
    poller.start();
    ASSERT_TRUE(clock->waitForSleeps(1));
    ASSERT_EQ(table()->quotationDic.size(), 1);
    // The poller is still running here, so the empty table comes from the new session itself and
    // not from stopping the poller.
    store->beginSession();
    EXPECT_TRUE(table()->quotationDic.isEmpty()) << "a new session starts with an empty board";
    store->dispose();
    // Six ticks cover the polls that would fall due at ticks 3 and 6. The poller goes on sleeping
    // and waking, but the request count stays at 1.
    for (int tick = 1; tick <= 6; ++tick) ASSERT_TRUE(clock->step());
    poller.stopAndWait();
    EXPECT_EQ(servlet.count(kBoard), 1) << "no request once the module's session ended";
}

TEST_F(ListingBoardPollerTest, TwoPollersKeepTheirOwnCountersAndLoseNoneOfEachOthersRows)
{
    // Each poller gets its own servlet so that their counters can be read apart, while both merge
    // into the fixture's one store.
    ProtocolServlet other;
    QString many, more;
    for (int i = 0; i < 60; ++i) {
        // The buffer behind qPrintable lasts until the end of the full expression, which is long
        // enough because row copies the text into the string it returns.
        many += row(qPrintable(QStringLiteral("A%1").arg(i)), "甲", "1", "1");
        more += row(qPrintable(QStringLiteral("B%1").arg(i)), "乙", "2", "2");
    }
    // The counters are not numbers here: the poller has to send back "a1" just as it came, without
    // parsing it.
    servlet.script(kBoard, {board(QStringLiteral("<C>a1</C>"), many), board(QStringLiteral("<C>a2</C>"), QString())});
    other.script(kBoard, {board(QStringLiteral("<C>b1</C>"), more), board(QStringLiteral("<C>b2</C>"), QString())});
    Listing_BoardPoller boardPage(profile, session(servlet), clock);
    Listing_BoardPoller orderForm(profile, session(other), clock);
    boardPage.start();
    orderForm.start();
    ASSERT_TRUE(clock->waitForSleeps(2));
    // Both pollers sleep on the same clock, so each step is told to expect two sleepers, as the
    // wait before it was.
    for (int tick = 1; tick <= 3; ++tick) ASSERT_TRUE(clock->step(1000, 2));
    boardPage.stopAndWait();
    orderForm.stopAndWait();

    EXPECT_EQ(countersSent(servlet), QStringList({"0", "a1"}));
    EXPECT_EQ(countersSent(other), QStringList({"0", "b1"}));
    const auto merged = table();
    // Sixty rows from each side make 120. Had one merge overwritten the table from an outdated
    // copy, the other side's rows would be missing.
    EXPECT_EQ(merged->quotationDic.size(), 120);
    EXPECT_TRUE(merged->quote(QStringLiteral("A59")) && merged->quote(QStringLiteral("B59")));
}

} // namespace

TEST_F(ListingBoardPollerTest, ABoardLongerThanTheRowBoundIsRefusedWholeAndTheModuleTold)
{
    // The bound is lowered to 3 before the poller starts, so that four short rows are enough to
    // exceed it.
    Settings::setValue(QString::fromLatin1(SettingKeys::kMaxListRows), 3);
    servlet.script(kBoard, {
        // One row more than a list may hold: nothing of it is merged.
        board(QStringLiteral("<C>5</C>"), row("G1", "绿茶", "10", "1") + row("G2", "红茶", "20", "2") +
                                              row("G3", "白茶", "30", "3") + row("G4", "黑茶", "40", "4")),
        // At the bound: taken whole.
        board(QStringLiteral("<C>6</C>"), row("G1", "绿茶", "11", "1") + row("G2", "红茶", "21", "2") +
                                              row("G3", "白茶", "31", "3")),
    });
    Listing_BoardPoller poller(profile, session(servlet), clock);
    poller.start();
    ASSERT_TRUE(clock->waitForSleeps(1));
    // The reply is well formed with return code 0, yet it is reported through the transport
    // failure callback and not as a refusal. No quote notification is posted for it.
    EXPECT_EQ(log.take(), QStringList{QStringLiteral("failed 服务器返回的数据过多，超出了客户端可显示的上限")});
    EXPECT_TRUE(table()->quotationArray.isEmpty());
    EXPECT_TRUE(table()->quotationDic.isEmpty());

    for (int tick = 1; tick <= 3; ++tick) ASSERT_TRUE(clock->step());
    // The refused reply's counter 5 is not adopted. Had it been, the server would be asked for
    // changes to a board that was never merged.
    EXPECT_EQ(countersSent(servlet), (QStringList{QStringLiteral("0"), QStringLiteral("0")}))
        << "a refused board is asked whole again";
    EXPECT_EQ(log.take(), QStringList{profile.quoteNotification + QStringLiteral(":6")});
    ASSERT_EQ(table()->quotationArray.size(), 3);
    // The price of 31 comes from the second reply; the refused one offered 30 for the same
    // commodity.
    EXPECT_EQ(table()->quote(QStringLiteral("G3"))->sellLowestPrice, QStringLiteral("31"));
    poller.stopAndWait();
}
