/*
 * Runs the entry calls of the trade interface against a scripted server and checks the screen
 * returned, the alerts shown, the requests sent and the session data kept for the profile. A start
 * asks for the system time, the commodities and the direct-firm list, fills the session's memory
 * and has its frame built on the GUI thread. That last step blocks the caller, so successful
 * starts run on a worker while the test thread keeps its event loop turning. Screens, session
 * memory and server are shared through the fixture, and later checks depend on the start having
 * finished.
 */
#include "M6TradeSessionFixture.h"
#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "M6TradeTemplate/M6Trade_NSUserDefaultsTools.h"
#include "M6TradeTemplate/M6Trade_SystemTimeThread.h"
#include "M6TradeTemplate/M6Trade_TitleTabFrameVC.h"
#include "M6TradeTemplate/M6Trade_TradeInterface.h"
#include "platform/UserDefaults.h"
#include "platform/ui/AlertController.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <QPointer>
#include <thread>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// The rows arrive as B2, Ａ１, A3, which is not their sorted order, so a list left as received fails
// the sorting test. The two rows with DW 2 are the ones expected in the settleable list.
const QString kCommodities = QStringLiteral(
    "<REC><COI>B2</COI><CON>白银B2</CON><DW>2</DW></REC>"
    "<REC><COI>\uFF21\uFF11</COI><CON>全角A1</CON><DW>1</DW></REC>"   // "Ａ１", full-width
    "<REC><COI>A3</COI><CON>黄金A3</CON><DW>2</DW></REC>");
// B2 stands before A3 on purpose: this list is expected back in the order received.
const QString kDirect = QStringLiteral("<REC><COI>B2</COI></REC><REC><COI>A3</COI></REC>");

class M6TradeEntryTest : public M6SessionTest {
protected:
    void SetUp() override
    {
        M6SessionTest::SetUp();
        // Scripts a start that succeeds; a test that wants a failure replaces single replies
        // afterwards.
        server.scriptStart(QStringLiteral("20260105"), kCommodities, kDirect);
    }
    void TearDown() override
    {
        // Screens go before the base class takes its part down. A QPointer whose screen is already
        // destroyed reads null, and deleting null does nothing.
        for (auto& s : screens) delete s.data();
        M6SessionTest::TearDown();
    }
    // Returns a fresh value on each call, so a test can spoil its copy without touching the next
    // one. The IDs t1 and 5001 are what later checks look for in memory and in the requests.
    TraderVO trader() const
    {
        TraderVO t;
        t.marketID = QStringLiteral("m1");
        t.marketName = QStringLiteral("甲市场");
        t.traderID = QStringLiteral("t1");
        t.traderName = QStringLiteral("李明");
        t.sessionID = QStringLiteral("5001");
        return t;
    }
    QString tradeURL() const { return server.url(QString::fromLatin1(kAlphaTradePath)); }
    // Hands the screen back unchanged, null included, so the call can sit inside an assertion that
    // still sees a refused start.
    ViewController* keep(ViewController* screen)
    {
        if (screen) screens.append(screen);
        return screen;
    }
    // The session's poller asks the time on its first tick, then sleeps on the clock.
    void waitForFirstPoll()
    {
        // The second systime_query is the poller's, the first belongs to the start itself. The
        // count therefore holds for a single start on this server. A failed ASSERT leaves only
        // this helper, not the test that called it.
        ASSERT_TRUE(clock->waitForSleeps(1));
        ASSERT_EQ(server.count(QStringLiteral("systime_query")), 2);
    }
    // Looked up anew on each call, so after a logout and a new start it yields the new session's
    // data and not the old.
    std::shared_ptr<M6Trade_MemoryData> memory() const { return M6Trade_MemoryData::forProfile(profile); }
    M6Trade_TradeInterface entry{alphaProfile()};
    QList<QPointer<ViewController>> screens;
};

} // namespace

// The refused calls are made over a live session of t1, so a check placed after the first write to
// memory would show up as t2 or 6002 there.
TEST_F(M6TradeEntryTest, RecordChecksInOrderLeaveTheSessionAsItWas)
{
    // A running session of another trader.
    ASSERT_TRUE(keep(runOnWorker([&] { return entry.gotoMainViewByTraderVO(trader(), tradeURL(), 0, &facade); })));
    waitForFirstPoll();
    // Taken once the poller sleeps on the test's clock; earlier, its first request could still
    // arrive and be blamed on a refused call.
    const int requestsBefore = server.server.requestCount();

    // Rows with two faults fix the order of the checks: a missing market is reported before a
    // missing trader, and a missing session before a missing address. The session rows use a null
    // string, because an empty one is accepted.
    const struct {
        const char* name;
        std::function<void(TraderVO&, QString&)> spoil;
        const char* reason;
    } cases[] = {
        {"empty market", [](TraderVO& t, QString&) { t.marketID = QStringLiteral(""); }, "市场代码不能为空"},
        {"no market and no trader", [](TraderVO& t, QString&) { t.marketID = QString(); t.traderID = QString(); },
         "市场代码不能为空"},
        {"empty trader", [](TraderVO& t, QString&) { t.traderID = QStringLiteral(""); }, "交易员代码不能为空"},
        {"no session", [](TraderVO& t, QString&) { t.sessionID = QString(); }, "sessionID不能小于0"},
        {"no session and no address", [](TraderVO& t, QString& url) { t.sessionID = QString(); url = QString(); },
         "sessionID不能小于0"},
        {"empty address", [](TraderVO&, QString& url) { url = QStringLiteral(""); }, "通讯地址不能为空"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TraderVO t = trader();
        t.traderID = QStringLiteral("t2");
        t.sessionID = QStringLiteral("6002");
        QString url = tradeURL();
        // Spoiled last, so that the case's fault overrides the otherwise valid t2 record.
        c.spoil(t, url);
        // Called straight on the GUI thread: a refusal returns before any step that would wait for
        // that thread.
        EXPECT_EQ(keep(entry.gotoMainViewByTraderVO(t, url, 1, &facade)), nullptr);
        EXPECT_EQ(alertMessages(), QStringList{QString::fromUtf8(c.reason)});
        EXPECT_EQ(memory()->traderID(), QStringLiteral("t1"));
        EXPECT_EQ(memory()->sessionID(), QStringLiteral("5001"));
        EXPECT_TRUE(memory()->systemTimeThread() && memory()->systemTimeThread()->isRunning());
        // Each round expects exactly one message, so the alert of this round must be gone before
        // the next.
        AlertController::dismissPresentedAlerts();
        settle();
    }
    // Every refusal came before the server was asked anything.
    EXPECT_EQ(server.server.requestCount(), requestsBefore);
}

// An empty session ID differs from a null one, which the checks refuse. It is sent on as an empty
// SI element.
TEST_F(M6TradeEntryTest, ASessionWithAnEmptySessionIDStarts)
{
    TraderVO t = trader();
    t.sessionID = QStringLiteral("");
    EXPECT_TRUE(keep(runOnWorker([&] { return entry.gotoMainViewByTraderVO(t, tradeURL(), 0, &facade); })));
    EXPECT_TRUE(alertMessages().isEmpty());
    EXPECT_EQ(server.element(QStringLiteral("systime_query"), QStringLiteral("SI"), 0), QStringLiteral(""));
}

TEST_F(M6TradeEntryTest, CalledFromAWorkerTheStartRunsThereAndTheFrameIsTheGuiThreads)
{
    ViewController* screen = nullptr;
    QThread* startThread = nullptr;
    // A plain thread is used here so that the test can note which thread the start ran on and
    // compare it afterwards.
    std::thread worker([&] {
        startThread = QThread::currentThread();
        screen = entry.gotoMainViewByTraderVO(trader(), tradeURL(), 2, &facade);
    });
    // The worker waits for the GUI thread to build the frame: keep the main queue running.
    ASSERT_TRUE(pumpUntil([&] { return screen != nullptr; }));
    worker.join();
    keep(screen);
    auto* frame = qobject_cast<M6Trade_TitleTabFrameVC*>(screen);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->thread(), QThread::currentThread());
    EXPECT_NE(startThread, QThread::currentThread());
    // The key passed to the entry, 2, is the page index the frame opens on; with three pages it is
    // the last valid one.
    EXPECT_EQ(frame->firstPageIndex(), 2);
    EXPECT_EQ(frame->pageCount(), 3);

    // The three start requests, in order, each naming the trader and session.
    waitForFirstPoll();
    // Cut to three because the poller has by now added a fourth request, another systime_query.
    EXPECT_EQ(server.protocols().mid(0, 3), (QStringList{QStringLiteral("systime_query"), QStringLiteral("commodity_query"),
                                                         QStringLiteral("directfirm_commodity_query")}));
    for (const char* protocol : {"systime_query", "commodity_query", "directfirm_commodity_query"}) {
        EXPECT_EQ(server.element(QLatin1String(protocol), QStringLiteral("U"), 0), QStringLiteral("t1")) << protocol;
        EXPECT_EQ(server.element(QLatin1String(protocol), QStringLiteral("SI"), 0), QStringLiteral("5001")) << protocol;
    }
    EXPECT_EQ(server.element(QStringLiteral("systime_query"), QStringLiteral("EC"), 0), QStringLiteral(""));
    // The day is kept twice: as the server sent it, and with dashes in the trade day object.
    EXPECT_EQ(memory()->curTradeDay(), QStringLiteral("20260105"));
    EXPECT_EQ(memory()->tradeDay()->nowDateStr, QStringLiteral("2026-01-05"));
    EXPECT_EQ(memory()->session()->marketName, QStringLiteral("甲市场"));
    EXPECT_EQ(memory()->session()->traderName, QStringLiteral("李明"));
    // Compares addresses: the session refers to the caller's own facade object.
    EXPECT_EQ(memory()->session()->tradeManagerCommunicate, &facade);
}

// B2, Ａ１, A3 become Ａ１, A3, B2. By raw code points the full-width letter would come after B2, so
// the comparison has to fold widths, while the stored ID keeps its full-width form.
TEST_F(M6TradeEntryTest, CommodityListsAreSortedAndSettleableOnesPicked)
{
    ASSERT_TRUE(keep(runOnWorker([&] { return entry.gotoMainViewByTraderVO(trader(), tradeURL(), 0, &facade); })));
    QStringList ids, settleable;
    for (const auto& c : *memory()->snapshot(M6Trade_MemoryData::kCommodityInfoArray)) ids.append(c->commodityID);
    for (const auto& c : *memory()->snapshot(M6Trade_MemoryData::kCanSettlementcommodityArray))
        settleable.append(c->commodityID);
    // The full-width "Ａ１" sorts as "A1".
    EXPECT_EQ(ids, (QStringList{QStringLiteral("\uFF21\uFF11"), QStringLiteral("A3"), QStringLiteral("B2")}));
    EXPECT_EQ(settleable, (QStringList{QStringLiteral("A3"), QStringLiteral("B2")}));
    EXPECT_EQ(*memory()->snapshot(M6Trade_MemoryData::kDirectFirmBreedArray),
              (QStringList{QStringLiteral("B2"), QStringLiteral("A3")}));
}

TEST_F(M6TradeEntryTest, ServletAddressesFollowTheProfilesRule)
{
    const QString trade = QString::fromLatin1(kAlphaTradePath);
    const QString delivery = QString::fromLatin1(kAlphaDeliveryPath);
    // A doubled trade path must come out as a doubled delivery path, and an address without it
    // comes back twice unchanged.
    const struct {
        const char* name;
        QString url;
        QString deliveryURL;
    } cases[] = {
        {"the trade path is replaced", server.url(trade), server.url(delivery)},
        {"every occurrence", server.url(trade + trade), server.url(delivery + delivery)},
        {"no trade path: the same address", server.url(QStringLiteral("/other/servlet")), server.url(QStringLiteral("/other/servlet"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(profile.servletURLs(c.url), qMakePair(c.url, c.deliveryURL));
    }
    ASSERT_TRUE(keep(runOnWorker([&] { return entry.gotoMainViewByTraderVO(trader(), tradeURL(), 0, &facade); })));
    // The two halves of the pair end up in two clients, one for trading and one for settlement.
    EXPECT_EQ(memory()->httpTrade()->communicateURL(), tradeURL());
    EXPECT_EQ(memory()->settlementHttpTrade()->communicateURL(), server.url(delivery));
}

TEST_F(M6TradeEntryTest, ReLogonCodesAreExactlyTheProfiles)
{
    for (qint64 code : profile.reLogonCodes) EXPECT_TRUE(entry.isLogonAgainWithRetCode(code)) << code;
    // Written out by hand, not derived from the profile, and therefore sensitive to a code added
    // there. The last one does not fit into 32 bits.
    for (qint64 code : {qint64(-7003), qint64(-7000), qint64(0), qint64(7001), qint64(-102130040002)})
        EXPECT_FALSE(entry.isLogonAgainWithRetCode(code)) << code;
}

TEST_F(M6TradeEntryTest, FailuresOfTheStartShowOneAlertAndOpenNothingUnsafe)
{
    // A dropped connection stops the start for the system time and the direct-firm list, but not
    // for the commodities. A reply that carries a non-zero code, of either sign, shows its message
    // and still opens the screen.
    const struct {
        const char* name;
        const char* protocol;
        QByteArray document;   // empty: the connection drops
        const char* alert;
        bool screen;   // the session runs, with what it has
    } cases[] = {
        {"the system time cannot be had", "systime_query", {}, "网络繁忙，请您稍后再试", false},
        {"the direct-firm list cannot be had", "directfirm_commodity_query", {}, "网络繁忙，请您稍后再试", false},
        {"the commodities cannot be had", "commodity_query", {}, "网络繁忙，请您稍后再试", true},
        {"an empty commodity list", "commodity_query",
         replyDocument("commodity_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>")),
         "commodityNilError", true},   // the invented module has no texts: the key itself
        {"a negative commodity code", "commodity_query", resultOnly("commodity_query", -5, QStringLiteral("商品查询失败")),
         "商品查询失败", true},
        {"a positive direct-firm code", "directfirm_commodity_query",
         resultOnly("directfirm_commodity_query", 3, QStringLiteral("直销商品暂停")), "直销商品暂停", true},
        {"a negative system-time code", "systime_query", resultOnly("systime_query", -9, QStringLiteral("时间查询失败")),
         "时间查询失败", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A server per case keeps one case's script and request counts out of the next.
        FakeTradeServer local;
        local.scriptStart(QStringLiteral("20260105"), kCommodities, kDirect);
        // Has to follow scriptStart, since it replaces one of the replies set there.
        local.script(QLatin1String(c.protocol), {c.document});
        ViewController* screen = keep(runOnWorker([&] { return entry.gotoMainViewByTraderVO(trader(), local.url(QString::fromLatin1(kAlphaTradePath)), 0, &facade); }));
        // Lets queued work run first, so that a second alert would be seen by the check for
        // exactly one.
        settle();
        EXPECT_EQ(screen != nullptr, c.screen);
        EXPECT_EQ(alertMessages(), QStringList{QString::fromUtf8(c.alert)}) << "one alert, once";
        // The list whose request failed stays as the set-up left it: empty.
        if (QLatin1String(c.protocol) == QLatin1String("commodity_query")) {
            EXPECT_TRUE(memory()->snapshot(M6Trade_MemoryData::kCommodityInfoArray)->isEmpty());
        } else if (QLatin1String(c.protocol) == QLatin1String("directfirm_commodity_query")) {
            EXPECT_TRUE(memory()->snapshot(M6Trade_MemoryData::kDirectFirmBreedArray)->isEmpty());
        }
        AlertController::dismissPresentedAlerts();
        // Ends this case's session while its server still exists, and makes the next case start
        // from nothing.
        SessionStore::disposeProfile(profile.module);
        settle();
    }
}

TEST_F(M6TradeEntryTest, TheTradeEntryOpensThePageOfTheIntent)
{
    // A value that is neither 0 nor 1 opens the first page and stores no intent.
    const struct {
        quint64 buyOrSell;
        qint64 page;
        const char* stored;   // nullptr: nothing stored
    } cases[] = {{0, 0, "Trade_Buy"}, {1, 1, "Trade_Sell"}, {2, 0, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buyOrSell);
        // Without this the last case could read the "Trade_Sell" stored by the one before it.
        M6Trade_NSUserDefaultsTools(profile).removeIsFromQuotation();
        OneOrderVO order;
        // Assigns just the TraderVO part of the order; the commodity and side follow separately.
        static_cast<TraderVO&>(order) = trader();
        order.commodityID = QStringLiteral("A3");
        order.buyOrSell = c.buyOrSell;
        auto* frame = qobject_cast<M6Trade_TitleTabFrameVC*>(keep(runOnWorker([&] { return entry.gotoTradeViewByTraderVO(order, tradeURL(), &facade); })));
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->firstPageIndex(), c.page);
        // QString compares null and empty as equal, so this accepts either when nothing is stored.
        EXPECT_EQ(M6Trade_NSUserDefaultsTools(profile).isFromQuotation(), c.stored ? QString::fromLatin1(c.stored) : QString());
        EXPECT_EQ(memory()->commodityID(), QStringLiteral("A3"));
    }
}

TEST_F(M6TradeEntryTest, AKeyOutsideTheFramesPagesOpensNothingAndAsksNothing)
{
    // Main pages run from 0 to 2 and settlement has page 0 alone, so 3 and 1 are the first keys
    // outside.
    EXPECT_EQ(keep(entry.gotoMainViewByTraderVO(trader(), tradeURL(), 3, &facade)), nullptr);
    EXPECT_EQ(keep(entry.gotoSettlementViewByTraderVO(trader(), tradeURL(), 1, &facade)), nullptr);
    EXPECT_EQ(server.server.requestCount(), 0);
    auto* delivery = qobject_cast<M6Trade_TitleTabFrameVC*>(keep(runOnWorker([&] { return entry.gotoSettlementViewByTraderVO(trader(), tradeURL(), 0, &facade); })));
    ASSERT_TRUE(delivery);
    EXPECT_EQ(delivery->pageCount(), 1);
    // Key 0, which the settlement entry just took, still opens nothing through the pick-bill
    // entry.
    EXPECT_EQ(keep(entry.gotoPickBillViewByTraderVO(trader(), tradeURL(), 0, &facade)), nullptr);
}

TEST_F(M6TradeEntryTest, LogoutEndsTheSessionAndTheNextEntryStartsAFreshOne)
{
    ASSERT_TRUE(keep(runOnWorker([&] { return entry.gotoMainViewByTraderVO(trader(), tradeURL(), 0, &facade); })));
    // Both pointers are kept across the logout so that the ended session can still be inspected.
    const auto first = memory();
    const auto thread = first->systemTimeThread();
    ASSERT_TRUE(thread);
    entry.logout();
    EXPECT_TRUE(first->isDisposed());
    // Stopped at once, its transfer cancelled, and joined off the GUI thread.
    EXPECT_TRUE(thread->isCancelled());
    EXPECT_TRUE(waitFor([&] { return thread->isFinished(); }));
    EXPECT_TRUE(first->snapshot(M6Trade_MemoryData::kCommodityInfoArray)->isEmpty());
    ASSERT_TRUE(keep(runOnWorker([&] { return entry.gotoMainViewByTraderVO(trader(), tradeURL(), 0, &facade); })));
    // The old object is still held by first, so its address cannot have been reused and a
    // different pointer means a new session.
    EXPECT_NE(memory(), first);
    EXPECT_EQ(memory()->snapshot(M6Trade_MemoryData::kCommodityInfoArray)->size(), 3);
}
