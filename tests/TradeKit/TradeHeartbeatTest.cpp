/*
 * Runs a TradeHeartbeat against a fake HTTP server and checks what its polls do to the module
 * memory, the local notices and the posted module events. A fixture case queues XML replies with
 * answer(), builds the heartbeat with make(), and then either steps the shared StepClock under a
 * started poller or calls beat() directly. GammaMemory plays the HeartbeatHost: the heartbeat
 * reads the session, last broadcast ID, trade count and trade day from it and stores new values
 * there, so the assertions look at that same object. Notices end up in the fixture's list through
 * the LocalNotifier receiver, and the cases call settle() before comparing them.
 */
#include "TradeKit/TradeHeartbeat.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/Format.h"
#include "platform/ui/LocalNotifier.h"
#include "support/FakeHttpServer.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <QMutex>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QThread>
#include <atomic>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// An invented module polling the heartbeat; its twin shares its notification prefix.
ModuleProfile gammaModule()
{
    return {QStringLiteral("GammaM3_"), QStringLiteral("9"), QStringLiteral("Gamma_"), QStringLiteral("GammaM3Bundle"),
            QStringLiteral("GammaM3"), QStringLiteral("GammaM3")};
}
// Only the second and third fields match gammaModule(). A post told apart by the shared prefix
// alone would reach observers of both modules, which the heard.twin checks rule out.
ModuleProfile gammaTwin()
{
    return {QStringLiteral("GammaM6_"), QStringLiteral("9"), QStringLiteral("Gamma_"), QStringLiteral("GammaM6Bundle"),
            QStringLiteral("GammaM6"), QStringLiteral("GammaM6")};
}
// The one code make() lists as a re-logon code. Another negative RETCODE, such as the -5 used
// further down, is an ordinary error after which polling goes on.
const qint64 kReLogon = -103;

// A reply of "sys_time_query" around the result's fields (written as the server writes it).
QByteArray reply(const QString& result)
{
    const QString doc = QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='sys_time_query'>"
                                       "<RESULT>%1</RESULT></REP></DWIK_MOBILE>")
                            .arg(result);
    // GB18030 extends GBK, so Chinese text in a case goes out in bytes that fit the encoding named
    // in the XML declaration. sent() decodes requests with the same codec.
    QStringEncoder encoder("GB18030");
    return encoder.encode(doc);
}
// A plain poll's answer: trade day, trade total and what else the case adds.
QByteArray ok(const char* day, int total, const QString& more = QString())
{
    // Chained arg() calls fill the lowest marker left, so day, total and more land in %1, %2 and
    // %3 whatever their order in the text. more goes in last, which keeps a percent sign and digit
    // inside it from being taken for a marker. The fixed L_ID 41 and CU_D 2026-01-06 are what
    // cases later look for in the next request and in nowDate.
    return reply(QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE><CU_T>10:00:00</CU_T><CU_D>2026-01-06</CU_D>"
                                "<TV_U>0</TV_U><L_ID>41</L_ID>%3<TD_TTL>%2</TD_TTL><DAY>%1</DAY>")
                     .arg(QLatin1String(day))
                     .arg(total)
                     .arg(more));
}

// The module memory as the heartbeat sees it.
class GammaMemory : public HeartbeatHost {
public:
    // Read without the mutex: SetUp fills the session before a heartbeat exists and no case
    // changes it afterwards.
    Session heartbeatSession() const override { return session; }
    QString lastBroadcastID() const override { QMutexLocker l(&mutex); return lastID; }
    void setLastBroadcastID(const QString& id) override { QMutexLocker l(&mutex); lastID = id; }
    qint64 tradeCount() const override { QMutexLocker l(&mutex); return count; }
    void setTradeCount(qint64 c) override { QMutexLocker l(&mutex); count = c; }
    QString curTradeDay() const override { QMutexLocker l(&mutex); return day; }
    void setCurTradeDay(const QString& d) override { QMutexLocker l(&mutex); day = d; }
    void setNowDateStr(const QString& d) override { QMutexLocker l(&mutex); nowDate = d; }
    bool commodityName(const QString& id, QString* name) const override
    {
        // On false, *name is left as it was. The heartbeat then leaves that trade message out of
        // the notice.
        if (!names.contains(id)) return false;
        *name = names.value(id);
        return true;
    }
    // The latch belongs to the memory and not to a heartbeat, so two heartbeats over one memory
    // share it and a re-logon is reported once between them.
    ReLogonLatch* reLogonLatch() override { return &latch; }
    // Keeps the calling thread beside the message, so a case can check that the call was handed
    // over to the GUI thread and not made on the poller's own.
    void exitForReLogon(const QString& message) override
    {
        QMutexLocker l(&mutex);
        reLogons.append(message);
        hostThreads.append(QThread::currentThread());
    }
    void endSession() override { ++ends; }

    // Mutable because the const getters lock it too: beats run on worker threads, while the cases
    // call the same getters from their own.
    mutable QMutex mutex;
    Session session;
    // Day 20260105 and the count of 3 below are the baseline. A reply of ok("20260105", 3) agrees
    // with both, so a case departs from it only in the value it is about.
    QString lastID, day = QStringLiteral("20260105"), nowDate;
    qint64 count = 3;
    // C1 is the one listed commodity; the C9 that some trade messages carry is deliberately
    // absent.
    QMap<QString, QString> names{{QStringLiteral("C1"), QStringLiteral("白银")}};
    QStringList reLogons;
    QList<QThread*> hostThreads;
    std::atomic<int> ends{0};
    ReLogonLatch latch;
};

class TradeHeartbeatTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        LocalNotifier::instance().reset();
        // Flattens a notice to "title|body", so one string comparison covers both the kind of
        // notice and its text.
        LocalNotifier::instance().setReceiver([this](const LocalNotification& n) {
            notices.append(n.userInfo.value(QStringLiteral("title")).toString() + QLatin1Char('|') + n.alertBody);
        });
        // A poll has to send g1 as U and 7001 as S_I. The HttpTrade points at the fake server, so
        // the requests can be read back with sent().
        memory->session = {QStringLiteral("g1"), QStringLiteral("7001"),
                           std::make_shared<HttpTrade>(server.url(QStringLiteral("/gamma/servlet")))};
    }
    void TearDown() override
    {
        // The heartbeat goes first, while the server, clock and memory it works with still exist.
        // The notifier is a shared instance whose receiver captures this fixture, so it is reset
        // before the fixture dies.
        heartbeat.reset();
        LocalNotifier::instance().reset();
        QorvTest::TearDown();
    }
    // Queues the replies in the order the polls will meet them. An empty byte array stands for a
    // transport failure: its connection is dropped instead of an empty document being sent.
    void answer(const QList<QByteArray>& replies)
    {
        QList<FakeReply> sequence;
        for (const QByteArray& body : replies) {
            FakeReply r;
            r.body = body;
            r.dropConnection = body.isEmpty();
            sequence.append(r);
        }
        server.setReplySequence(sequence);
    }
    TradeHeartbeat& make(int ticksPerPoll = 30)
    {
        // The notice text is order number, quantity, commodity ID and name with blanks between:
        // order 9003 for 12 of C1 becomes "9003 12 C1 白银". The heartbeat adds the two line breaks
        // after it.
        TradeHeartbeat::Profile p{gammaModule(), {kReLogon}, ticksPerPoll, [](const TradeHeartbeat::TradeMessage& m) {
                                      return QStringLiteral("%1 %2 %3 %4").arg(m.orderNO).arg(m.quantityText()).arg(m.commodityID, m.commodityName);
                                  }, {}};
        heartbeat = std::make_unique<TradeHeartbeat>(p, memory, clock);
        return *heartbeat;
    }
    QString sent(const char* element, int n = -1) const
    {
        const auto requests = server.requests();
        if (requests.isEmpty()) return QStringLiteral("<none>");
        QStringDecoder decoder("GB18030");
        const QString doc = decoder.decode(requests.at(n < 0 ? requests.size() - 1 : n).body);
        // A self-closing element matches the second alternative, where group 1 stays unset, so
        // <X/> reads as empty text and not as "<absent>".
        const auto m = QRegularExpression(QStringLiteral("<%1>([^<]*)</%1>|<%1/>").arg(QLatin1String(element))).match(doc);
        return m.hasMatch() ? m.captured(1) : QStringLiteral("<absent>");
    }
    // Posts of a name as the module (and its twin) would hear them.
    struct Heard {
        int own = 0, twin = 0;
        // The memory's count at the moment of each post, which shows whether the post came before
        // or after the count was updated.
        QList<qint64> countsSeen;
    };
    // The observers keep the pointer, so the Heard must live for as long as posts can still come.
    void listen(const QString& name, Heard* heard)
    {
        observers.append(ModuleNotifications::observe(gammaModule(), name, nullptr, [this, heard](const Notification&) {
            ++heard->own;
            heard->countsSeen.append(memory->tradeCount());
        }));
        observers.append(ModuleNotifications::observe(gammaTwin(), name, nullptr, [heard](const Notification&) { ++heard->twin; }));
    }
    ~TradeHeartbeatTest() override
    {
        // The observers point into the fixture and the case's locals. Left in the shared default
        // centre, they would be called by the posts of later cases.
        for (auto id : observers) NotificationCenter::defaultCenter().removeObserver(id);
    }

    FakeHttpServer server;
    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    std::shared_ptr<GammaMemory> memory = std::make_shared<GammaMemory>();
    std::unique_ptr<TradeHeartbeat> heartbeat;
    QStringList notices;
    QList<NotificationCenter::ObserverId> observers;
};

} // namespace

TEST_F(TradeHeartbeatTest, PollsOnTheFirstTickAndThenEveryThirtiethWithWhatTheMemoryKnows)
{
    // One below the 41 in the reply, so the second poll's LAST_ID shows whether the first reply
    // was taken over.
    memory->lastID = QStringLiteral("40");
    answer({ok("20260105", 3)});
    make().start();
    // The poller polls first and sleeps after, so its first sleep marks the first poll as
    // finished; before that the request count is not settled.
    ASSERT_TRUE(clock->waitForSleeps(1));
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_EQ(sent("U"), QStringLiteral("g1"));
    EXPECT_EQ(sent("S_I"), QStringLiteral("7001"));
    EXPECT_EQ(sent("LAST_ID"), QStringLiteral("40"));
    EXPECT_EQ(sent("TD_CNT"), QStringLiteral("3"));
    EXPECT_EQ(sent("CU_LG"), QStringLiteral("0"));
    EXPECT_TRUE(server.lastRequest().body.contains("name='sys_time_query'"));
    // The first poll came before any step. Steps 1 to 29 bring none, and the thirtieth brings the
    // second.
    for (int tick = 1; tick < 30; ++tick) ASSERT_TRUE(clock->step());
    EXPECT_EQ(server.requestCount(), 1);
    ASSERT_TRUE(clock->step());
    EXPECT_EQ(server.requestCount(), 2);
    EXPECT_EQ(sent("LAST_ID"), QStringLiteral("41")) << "the next poll names the newest broadcast seen";
    EXPECT_EQ(memory->nowDate, QStringLiteral("2026-01-06"));
}

TEST_F(TradeHeartbeatTest, BroadcastsGoOutAsOneNotificationEachTextFollowedByTwoLineBreaks)
{
    answer({ok("20260105", 3, QStringLiteral("<BCRS><BCS><BC>交割通知A</BC></BCS><BCS><BC>B</BC></BCS></BCRS>")),
            ok("20260105", 3, QStringLiteral("<BCRS></BCRS>"))});
    runOnWorker([&] { return make().beat(); });
    settle();
    EXPECT_EQ(notices, QStringList{QStringLiteral("broadcast_message|交割通知A\n\nB\n\n")});
    runOnWorker([&] { return heartbeat->beat(); });
    settle();
    EXPECT_EQ(notices.size(), 1) << "no broadcasts, no notification";
}

TEST_F(TradeHeartbeatTest, ATradeTotalAboveTheCountPostsOnceAndTheCountFollowsTheTotal)
{
    // The rows share one memory and must run in this order, each starting from the count the row
    // before left: 3 to 5 posts, 5 to 5 does not, and 5 to 4 only lowers the count.
    const struct {
        const char* name;
        int total;
        int posts;
        qint64 countAfter;
    } cases[] = {
        {"larger: one post, observers read the old count", 5, 1, 5},
        {"equal: nothing", 5, 0, 5},
        {"smaller: nothing, the count goes down", 4, 0, 4},
    };
    make();
    Heard heard;
    listen(heartbeat->tradeNotification(), &heard);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // heard.own adds up over the rows, so a row is judged by the difference.
        const int before = heard.own;
        answer({ok("20260105", c.total)});
        runOnWorker([&] { return heartbeat->beat(); });
        EXPECT_EQ(heard.own - before, c.posts);
        EXPECT_EQ(memory->tradeCount(), c.countAfter);
    }
    // The single post saw 3 and not 5: it goes out before the new count is stored, so an observer
    // can still compare the two.
    EXPECT_EQ(heard.countsSeen, QList<qint64>{3});
    EXPECT_EQ(heard.twin, 0) << "the twin does not act on another module's trades";
}

TEST_F(TradeHeartbeatTest, ATradeTotalThatDoesNotReadPostsNothingAndKeepsTheCount)
{
    make();
    Heard heard;
    listen(heartbeat->tradeNotification(), &heard);
    // A reply with the total already known gives a readable starting point, so the later checks
    // for 3 show that the count was kept.
    answer({ok("20260105", 3)});
    runOnWorker([&] { return heartbeat->beat(); });
    ASSERT_EQ(memory->tradeCount(), 3);
    // Once "9abc" read as 9 (a post and a count of 9), "1e400" as 1 and a word as 0.
    for (const char* total : {"9abc", "1e400", "abc", "NaN"}) {
        SCOPED_TRACE(total);
        const int before = heard.own;
        // Built by hand because ok() takes the total as an int, which could not carry these texts.
        answer({reply(QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE><CU_D>2026-01-06</CU_D><L_ID>41</L_ID>"
                                     "<TD_TTL>%1</TD_TTL><DAY>20260105</DAY>")
                          .arg(QLatin1String(total)))});
        runOnWorker([&] { return heartbeat->beat(); });
        EXPECT_EQ(heard.own, before);
        EXPECT_EQ(memory->tradeCount(), 3);
    }
    // A grouped total reads as the trader reads it.
    answer({reply(QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE><CU_D>2026-01-06</CU_D><L_ID>41</L_ID>"
                                 "<TD_TTL>1,200</TD_TTL><DAY>20260105</DAY>"))});
    // Were the number to end at the comma, the count would fall to 1.
    runOnWorker([&] { return heartbeat->beat(); });
    EXPECT_EQ(memory->tradeCount(), 1200);
}

TEST_F(TradeHeartbeatTest, TradeMessagesOfCommoditiesNotListedAreSkipped)
{
    // The first reply holds only a C9 message. The second pairs one, 9002, with 9003 for C1, so it
    // also shows that a skipped message does not take its neighbour with it.
    const QString unlisted = QStringLiteral("<TDRP><TDS><OR_N>9001</OR_N><CO_I>C9</CO_I><TDQTY>2</TDQTY></TDS></TDRP>");
    const QString mixed = QStringLiteral("<TDRP><TDS><OR_N>9002</OR_N><CO_I>C9</CO_I><TDQTY>1</TDQTY></TDS>"
                                         "<TDS><OR_N>9003</OR_N><CO_I>C1</CO_I><TDQTY>12</TDQTY></TDS></TDRP>");
    answer({ok("20260105", 3, unlisted), ok("20260105", 3, mixed)});
    runOnWorker([&] { return make().beat(); });
    settle();
    EXPECT_TRUE(notices.isEmpty()) << "only an unlisted commodity: no notification";
    runOnWorker([&] { return heartbeat->beat(); });
    settle();
    EXPECT_EQ(notices, QStringList{QStringLiteral("tradeBack_message|9003 12 C1 白银\n\n")});
}

// A traded quantity the notice cannot read is not told as a number: a word or "NaN" prints
// "--", never 0; one left out of the message is none traded, as the notices read it.
TEST_F(TradeHeartbeatTest, ATradeNoticesQuantityThatDoesNotReadShowsDashes)
{
    // 1e400 is beyond a double's range and counts as unreadable, like a word. The last row sends
    // an empty TDQTY element, which shows 0.
    const struct {
        const char* quantity;
        const char* shown;
    } cases[] = {{"12", "12"}, {"abc", "--"}, {"NaN", "--"}, {"1e400", "--"}, {"十二", "--"}, {"", "0"}};
    QString messages;
    QString expected;
    int order = 9100;
    for (const auto& c : cases) {
        // The six messages travel in one reply as orders 9100 to 9105, and expected grows in the
        // same order, so a message dropped or moved shows up in the one comparison.
        messages += QStringLiteral("<TDS><OR_N>%1</OR_N><CO_I>C1</CO_I><TDQTY>%2</TDQTY></TDS>")
                        .arg(order)
                        .arg(QString::fromUtf8(c.quantity));
        expected += QStringLiteral("%1 %2 C1 白银\n\n").arg(order).arg(QString::fromUtf8(c.shown));
        ++order;
    }
    answer({ok("20260105", 3, QStringLiteral("<TDRP>") + messages + QStringLiteral("</TDRP>"))});
    runOnWorker([&] { return make().beat(); });
    settle();
    EXPECT_EQ(notices, QStringList{QStringLiteral("tradeBack_message|") + expected});
}

// A module's notice format takes the quantity where it wrote "%lld".
TEST(TradeHeartbeatNoticeText, AFormatsQuantityConversionTakesTheQuantitysText)
{
    // An empty optional is a quantity that did not read and prints "--"; a quantity of 0 is a
    // known value and prints 0.
    const struct {
        std::optional<qint64> quantity;
        const char* format;
        const char* shown;
    } cases[] = {
        {12, "委托单%@成交%lld手 %@(%@)", "委托单7成交12手 C1(白银)"},
        {std::nullopt, "委托单%@成交%lld手 %@(%@)", "委托单7成交--手 C1(白银)"},
        {0, "委托单%@成交%lld手 %@(%@)", "委托单7成交0手 C1(白银)"},
    };
    for (const auto& c : cases) {
        TradeHeartbeat::TradeMessage m{QStringLiteral("7"), c.quantity, QStringLiteral("C1"), QStringLiteral("白银"), {}};
        // quantityAsText has to rewrite the format first: quantityText() yields text, which does
        // not fit a %lld conversion.
        EXPECT_EQ(format(TradeHeartbeat::TradeMessage::quantityAsText(QString::fromUtf8(c.format)), m.orderNO,
                         m.quantityText(), m.commodityID, m.commodityName),
                  QString::fromUtf8(c.shown))
            << c.format;
    }
}

TEST_F(TradeHeartbeatTest, ANewTradeDayIsPostedOnceForTheModule)
{
    make();
    Heard heard;
    listen(heartbeat->tradeDayChangedNotification(), &heard);
    // The host goes with the post, so the module's next session can tell a late tick of
    // the session before from its own.
    const HeartbeatHost* poster = nullptr;
    observers.append(ModuleNotifications::observe(gammaModule(), heartbeat->tradeDayChangedNotification(), nullptr,
                                                  [&poster](const Notification& n) {
                                                      // If the post carries no HeartbeatHost, poster stays
                                                      // null and the comparison with memory.get() fails.
                                                      if (const auto* host = n.objectAs<const HeartbeatHost*>()) poster = *host;
                                                  }));
    answer({ok("20260106", 3)});
    runOnWorker([&] { return heartbeat->beat(); });
    // The first beat has stored 20260106, so the same day in the second is no longer new and posts
    // nothing.
    runOnWorker([&] { return heartbeat->beat(); });
    EXPECT_EQ(heard.own, 1);
    EXPECT_EQ(heard.twin, 0);
    EXPECT_EQ(memory->curTradeDay(), QStringLiteral("20260106"));
    EXPECT_EQ(poster, memory.get());
}

// A centre's reply without its trade day (an empty success, a cut element) says nothing of
// the day: taken as a new day, every beat would restart the module.
TEST_F(TradeHeartbeatTest, ABeatThatNamesNoTradeDayKeepsTheDay)
{
    // Leaves the DAY element out altogether, whereas ok("", 3) sends it empty.
    const QByteArray noDay = reply(QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE><CU_D>2026-01-06</CU_D>"
                                                  "<L_ID>41</L_ID><TD_TTL>3</TD_TTL>"));
    const struct {
        const char* name;
        QString known;
        QByteArray answer;
    } cases[] = {
        {"known day, empty element", QStringLiteral("20260105"), ok("", 3)},
        {"known day, no element", QStringLiteral("20260105"), noDay},
        {"no day yet, empty element", QString(), ok("", 3)},
        {"no day yet, no element", QString(), noDay},
    };
    make();
    Heard heard;
    listen(heartbeat->tradeDayChangedNotification(), &heard);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each row, as the rows share one memory.
        memory->setCurTradeDay(c.known);
        answer({c.answer});
        runOnWorker([&] { return heartbeat->beat(); });
        runOnWorker([&] { return heartbeat->beat(); });
        EXPECT_EQ(heard.own, 0);
        EXPECT_EQ(memory->curTradeDay(), c.known);
        EXPECT_EQ(memory->nowDate, QStringLiteral("2026-01-06")) << "the rest of the reply is still read";
    }
}

TEST_F(TradeHeartbeatTest, AReLogonCodeIsReportedOnceAndThenNothingIsPolled)
{
    answer({ok("20260105", 3), reply(QStringLiteral("<RETCODE>%1</RETCODE><MESSAGE>会话已失效</MESSAGE>").arg(kReLogon))});
    // With two ticks to a poll, the plain reply answers the poll at the start and the re-logon
    // code the one after the second tick.
    make(2).start();
    ASSERT_TRUE(clock->waitForSleeps(1));
    ASSERT_TRUE(clock->step());
    // The second poll meets the code; the poller ends after it instead of sleeping again.
    ASSERT_TRUE(clock->waitForSleepers(1));
    clock->advance(1000);
    // Waits by pumping events and not by blocking, because exitForReLogon has to run on this very
    // thread.
    ASSERT_TRUE(pumpUntil([&] { return !heartbeat->isRunning(); }, 10000));
    heartbeat->stopAndWait();
    EXPECT_EQ(server.requestCount(), 2);
    clock->advance(60000);
    // A direct beat() after the stop sends no request either, so the count stays at 2.
    heartbeat->beat();
    settle();
    EXPECT_EQ(server.requestCount(), 2);
    EXPECT_EQ(memory->reLogons, QStringList{QStringLiteral("会话已失效")});
    EXPECT_EQ(memory->hostThreads, QList<QThread*>{QThread::currentThread()}) << "trade management is called on the GUI thread";
    EXPECT_EQ(memory->ends.load(), 1);
    EXPECT_TRUE(heartbeat->stoppedForReLogon());

    // Another heartbeat of the same session (none is made before the next logon, but
    // if one were) reports nothing more.
    answer({reply(QStringLiteral("<RETCODE>%1</RETCODE><MESSAGE>again</MESSAGE>").arg(kReLogon))});
    // It has its own state but the same memory, and with it the latch the first heartbeat has
    // already used. It reads the code, yet neither exitForReLogon nor endSession is called again.
    TradeHeartbeat second({gammaModule(), {kReLogon}, 30, {}, {}}, memory, clock);
    runOnWorker([&] { return second.beat(); });
    settle();
    EXPECT_EQ(memory->reLogons.size(), 1);
    EXPECT_EQ(memory->ends.load(), 1);
}

TEST_F(TradeHeartbeatTest, OtherErrorCodesAndTransportFailuresChangeNothingAndPollingGoesOn)
{
    // The error reply carries a total of 9 and the day 20260107, both unlike the memory, so the
    // checks below would show if fields of a failed reply were taken. The empty array makes the
    // second beat lose its connection.
    answer({reply(QStringLiteral("<RETCODE>-5</RETCODE><MESSAGE>忙</MESSAGE><TD_TTL>9</TD_TTL><DAY>20260107</DAY>")),
            QByteArray(), ok("20260105", 3)});
    make();
    runOnWorker([&] { return heartbeat->beat(); });
    runOnWorker([&] { return heartbeat->beat(); });
    EXPECT_EQ(memory->tradeCount(), 3);
    EXPECT_EQ(memory->curTradeDay(), QStringLiteral("20260105"));
    EXPECT_TRUE(memory->reLogons.isEmpty());
    runOnWorker([&] { return heartbeat->beat(); });
    EXPECT_EQ(server.requestCount(), 3);
    // Neither earlier reply delivered a CU_D, so this date can only come from the third.
    EXPECT_EQ(memory->nowDate, QStringLiteral("2026-01-06"));
}
