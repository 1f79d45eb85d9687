#include "QuoteSessionFixture.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/Paths.h"

#include <QObject>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class QuoteThreadsTest : public QuoteSessionTest {
protected:
    int timeRequests() const { return server.count(QStringLiteral("bin12")); }
    int quotationRequests() const { return server.count(QStringLiteral("bin11")); }
    // Ticks n seconds, both pollers each time.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(tick()) << "tick " << i;
    }
};

// A funds screen: counts what reaches it.
class FundsScreen : public QObject, public ProtocolGetReponseVO {
public:
    void didReceiveResponseVO(const std::shared_ptr<ResponseVO>&) override { ++replies; }
    void didFailWithError(const QorvError&) override { ++failures; }
    int replies = 0, failures = 0;
};

} // namespace

// Quotations every tick; the trade time on the first tick and every fifth after a reply.
TEST_F(QuoteThreadsTest, CadencesAfterSuccess)
{
    startSession();
    // The set-up asked the trade time once, each poller once more at its first tick.
    EXPECT_EQ(timeRequests(), 2);
    EXPECT_EQ(quotationRequests(), 1);
    ticks(4);
    EXPECT_EQ(timeRequests(), 2);
    EXPECT_EQ(quotationRequests(), 5);
    ticks(1);
    EXPECT_EQ(timeRequests(), 3);
    ticks(5);
    EXPECT_EQ(timeRequests(), 4);
    EXPECT_EQ(quotationRequests(), 11);
}

// A transport failure of the trade time is asked again at the very next tick, until it
// gets through; a refusal waits for the next regular request. Neither alerts anyone.
TEST_F(QuoteThreadsTest, CadencesAfterFailureAndRefusal)
{
    startSession();
    server.script(QStringLiteral("bin12"), {QByteArray(), QByteArray(), alphaTradeTime(QStringLiteral("20261214"))});
    ticks(5);
    EXPECT_EQ(timeRequests(), 3);   // the failure
    ticks(1);
    EXPECT_EQ(timeRequests(), 4);   // failed again
    ticks(1);
    EXPECT_EQ(timeRequests(), 5);   // through
    ticks(4);
    EXPECT_EQ(timeRequests(), 5);
    ticks(1);
    EXPECT_EQ(timeRequests(), 6);

    server.script(QStringLiteral("bin12"), {alphaTradeTime(QString(), -9, QStringLiteral("休市"))});
    ticks(5);
    EXPECT_EQ(timeRequests(), 7);   // refused
    ticks(4);
    EXPECT_EQ(timeRequests(), 7);
    ticks(1);
    EXPECT_EQ(timeRequests(), 8);
    settle();
    EXPECT_TRUE(alertMessages().isEmpty());
}

// Quotations go into the memory's table (a later item of a commodity wins) and are
// announced with this reply's items, naming the module; an empty reply or a refusal
// announces nothing and changes nothing.
TEST_F(QuoteThreadsTest, QuotationsStoredAndAnnounced)
{
    server.script(QStringLiteral("bin11"),
                  {alphaQuotations({}),
                   alphaQuotations({QuoteBytes().alphaItem(QStringLiteral("C1"), 10.0, 10.5),
                                    QuoteBytes().alphaItem(QStringLiteral("C2"), 20.0, 20.5),
                                    QuoteBytes().alphaItem(QStringLiteral("C1"), 11.0, 11.5)}),
                   QuoteBytes().envelope(11, -3, QStringLiteral("no")).data,
                   alphaQuotations({QuoteBytes().alphaItem(QStringLiteral("C2"), 21.0, 21.5)})});
    QMutex mutex;
    QList<QuoteTrade_MemoryData::Quotations> announced;
    QStringList posters;
    // The observer goes with this context, whichever way the test leaves: it must not
    // outlive the locals it writes to.
    QObject observing;
    NotificationCenter::defaultCenter().addObserver(QStringLiteral("broadcast_hq"), &observing, [&](const Notification& n) {
        QMutexLocker lock(&mutex);
        announced.append(std::any_cast<QuoteTrade_MemoryData::Quotations>(n.object));
        posters.append(ModuleNotifications::poster(n));
    });
    auto memory = startSession();
    {
        QMutexLocker lock(&mutex);
        EXPECT_TRUE(announced.isEmpty()) << "an empty reply announces nothing";
    }
    ticks(1);
    {
        QMutexLocker lock(&mutex);
        ASSERT_EQ(announced.size(), 1);
        EXPECT_EQ(announced[0].size(), 2);
        EXPECT_DOUBLE_EQ(announced[0].value(QStringLiteral("C1"))->buyPrice, 11.0);
        EXPECT_EQ(posters[0], profile.module.moduleKey());
    }
    EXPECT_DOUBLE_EQ(memory->quotationOf(QStringLiteral("C1"))->sellPrice, 11.5);
    EXPECT_DOUBLE_EQ(memory->quotationOf(QStringLiteral("C1"))->extras.value(0).toDouble(), 0.5);
    ticks(1);   // refused
    ticks(1);
    {
        QMutexLocker lock(&mutex);
        ASSERT_EQ(announced.size(), 2);
        EXPECT_EQ(announced[1].keys(), QStringList{QStringLiteral("C2")});
    }
    // The table keeps every commodity's latest quotation.
    EXPECT_DOUBLE_EQ(memory->quotationOf(QStringLiteral("C2"))->buyPrice, 21.0);
    EXPECT_DOUBLE_EQ(memory->quotationOf(QStringLiteral("C1"))->buyPrice, 11.0);
    memory->dispose();
}

// A server that quotes commodities the module never listed: they are neither kept nor
// announced, however many come, and the listed ones still are.
TEST_F(QuoteThreadsTest, QuotationsOfUnlistedCommoditiesAreDropped)
{
    QList<QuoteBytes> flood{QuoteBytes().alphaItem(QStringLiteral("C1"), 10.0, 10.5)};
    for (int i = 0; i < 2000; ++i) flood.append(QuoteBytes().alphaItem(QStringLiteral("X%1").arg(i), 1.0, 1.5));
    server.script(QStringLiteral("bin11"), {alphaQuotations({}), alphaQuotations(flood)});
    QMutex mutex;
    QList<QuoteTrade_MemoryData::Quotations> announced;
    QObject observing;
    NotificationCenter::defaultCenter().addObserver(QStringLiteral("broadcast_hq"), &observing, [&](const Notification& n) {
        QMutexLocker lock(&mutex);
        announced.append(std::any_cast<QuoteTrade_MemoryData::Quotations>(n.object));
    });
    auto memory = startSession();
    ticks(1);
    {
        QMutexLocker lock(&mutex);
        ASSERT_EQ(announced.size(), 1);
        EXPECT_EQ(announced[0].keys(), QStringList{QStringLiteral("C1")});
    }
    EXPECT_DOUBLE_EQ(memory->quotationOf(QStringLiteral("C1"))->buyPrice, 10.0);
    EXPECT_FALSE(memory->quotationOf(QStringLiteral("X0")));
    EXPECT_EQ(memory->snapshot(QuoteTrade_MemoryData::kQuotationInfoDic)->size(), 1);
    memory->dispose();
}

// A new trade day restarts the session on the new day: a fresh commodity list, the day's
// caches emptied, the order stamp cleared, two new pollers.
TEST_F(QuoteThreadsTest, NewTradeDayRestartsTheSession)
{
    auto memory = startSession();
    memory->cacheOrderArray({std::make_shared<QuoteTrade_OrderInfo>()});
    memory->setOrderLastUpdateTime(QStringLiteral("55"));
    const auto oldTime = memory->tradeTimeThread();
    const auto oldQuotation = memory->quotationThread();
    server.scriptStart(QStringLiteral("20261215"), rows());
    ticks(5);
    ASSERT_TRUE(pumpUntil([&] { return memory->tradeTimeThread() && memory->tradeTimeThread() != oldTime; }));
    EXPECT_EQ(server.count(QStringLiteral("commodity_query")), 2);
    EXPECT_EQ(memory->curTradeDay(), QStringLiteral("20261215"));
    EXPECT_TRUE(memory->snapshot(QuoteTrade_MemoryData::kOrderArray)->isEmpty());
    EXPECT_TRUE(memory->orderLastUpdateTime().isEmpty());
    EXPECT_NE(memory->quotationThread(), oldQuotation);
    EXPECT_TRUE(oldTime->isCancelled() && oldQuotation->isCancelled());
    EXPECT_EQ(memory->orderBufferPath(), Paths::temporary() + QStringLiteral("/buffer/AlphaQ.m1.t1.orderBuffer.20261215"));
}

// A restart that fails is logged, alerts nobody, and is tried again at the next poll of a
// new trade-time poller; the quotations keep coming meanwhile.
TEST_F(QuoteThreadsTest, FailedRestartIsRetriedAtTheNextPoll)
{
    auto memory = startSession();
    server.script(QStringLiteral("bin12"), {alphaTradeTime(QStringLiteral("20261215"))});
    server.script(QStringLiteral("commodity_query"), {QByteArray(), commodityReply(rows())});
    const auto oldTime = memory->tradeTimeThread();
    ticks(5);
    ASSERT_TRUE(pumpUntil([&] { return memory->tradeTimeThread() && memory->tradeTimeThread() != oldTime; }));
    EXPECT_EQ(server.count(QStringLiteral("commodity_query")), 2);
    const int quotations = quotationRequests();
    ticks(4);
    EXPECT_EQ(server.count(QStringLiteral("commodity_query")), 2) << "nothing before the next poll";
    EXPECT_GT(quotationRequests(), quotations);
    ticks(1);
    EXPECT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("commodity_query")) == 3; }));
    EXPECT_EQ(memory->curTradeDay(), QStringLiteral("20261215"));
    settle();
    EXPECT_TRUE(alertMessages().isEmpty());
}

// Another quote module's trade-day post (the names are shared) restarts nothing here.
TEST_F(QuoteThreadsTest, AnotherModulesTradeDayPostIsIgnored)
{
    auto memory = startSession();
    const auto thread = memory->tradeTimeThread();
    QuoteTradeProfile other = profile;
    other.module.classPrefix = QStringLiteral("BetaQ_");
    ModuleNotifications::post(other.module, QStringLiteral("broadcast_change_tradeday"));
    EXPECT_EQ(memory->tradeTimeThread(), thread);
    EXPECT_EQ(server.count(QStringLiteral("commodity_query")), 1);
}

// A code that ends the logon (the exchange restarted and forgot the session) is met by the
// pollers while the module sits open and nothing else asks: trade management hears the
// server's message once, whichever and however many pollers meet it, the module's session
// ends and both pollers stop. The module shows no alert of its own beside trade
// management's. Another refusal stays silent (above).
namespace {
struct LostSessionCase {
    const char* name;
    bool quotations;
    bool tradeTime;
};
void PrintTo(const LostSessionCase& c, std::ostream* os) { *os << c.name; }

class QuoteLostSessionTest : public QuoteSessionTest, public ::testing::WithParamInterface<LostSessionCase> {};
} // namespace

TEST_P(QuoteLostSessionTest, APollerTellsTradeManagementOnceAndTheSessionEnds)
{
    auto memory = startSession();
    const auto quotationThread = memory->quotationThread();
    const auto tradeTimeThread = memory->tradeTimeThread();
    const QString lost = QStringLiteral("会话失效");
    if (GetParam().quotations) server.script(QStringLiteral("bin11"), {QuoteBytes().envelope(11, -7001, lost).data});
    if (GetParam().tradeTime) server.script(QStringLiteral("bin12"), {alphaTradeTime(QString(), -7001, lost)});
    // The trade time asks again at the fifth tick.
    ASSERT_TRUE(clock->tickUntil([&] { return !facade.reLogonMessages().isEmpty(); }, 12));
    // The session's end stops both pollers, so no later tick can report again.
    ASSERT_TRUE(pumpUntil([&] { return memory->isDisposed(); }));
    EXPECT_TRUE(quotationThread->isCancelled() && tradeTimeThread->isCancelled());
    settle();
    EXPECT_EQ(facade.reLogonMessages(), QStringList{lost});
    EXPECT_TRUE(alertMessages().isEmpty()) << alertMessages().join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pollers, QuoteLostSessionTest,
                         ::testing::Values(LostSessionCase{"quotations", true, false},
                                           LostSessionCase{"tradeTime", false, true},
                                           LostSessionCase{"both", true, true}),
                         [](const ::testing::TestParamInfo<LostSessionCase>& info) { return std::string(info.param.name); });

// The funds poller asks at once and every tenth tick; once the screen is gone its replies
// reach nobody, and nothing breaks.
TEST_F(QuoteThreadsTest, FundsPollerAndAGoneScreen)
{
    auto memory = startSession();
    server.script(QStringLiteral("firm_info"), {quoteResult("firm_info", 0, QString(), QStringLiteral("<UF>10</UF>"))});
    auto* screen = new FundsScreen;
    const int sleeps = clock->sleepsBegun();
    auto funds = std::make_shared<QuoteTrade_FirmQueryThread>(profile, memory, ResponseDelegate(screen), clock);
    funds->start();
    ASSERT_TRUE(clock->waitForSleeps(sleeps + 1));
    EXPECT_TRUE(pumpUntil([&] { return screen->replies == 1; }));
    EXPECT_TRUE(server.bodies(QStringLiteral("firm_info")).first().contains(QStringLiteral("<U>t1</U><SI>5001</SI>")));
    delete screen;
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(clock->step(1000, 3));
    EXPECT_EQ(server.count(QStringLiteral("firm_info")), 2);
    settle();
    funds->stopAndWait();
}
