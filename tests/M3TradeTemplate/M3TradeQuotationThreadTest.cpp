#include "M3SessionFixture.h"
#include "M3TradeTemplate/M3Trade_CommodityHQThread.h"
#include "TradeKit/ModuleNotifications.h"

#include <atomic>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QByteArray m3Quote(const char* commodity, qint64 code = 0)
{
    return protocolReply(QStringLiteral("commodity_data_query"),
                         QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST><REC>"
                                        "<CO_I>%2</CO_I><BSL><BS><BP>10</BP></BS></BSL></REC></RESULTLIST>")
                             .arg(code)
                             .arg(QLatin1String(commodity)));
}

class M3TradeQuotationThreadTest : public M3SessionTest {
protected:
    void SetUp() override
    {
        M3SessionTest::SetUp();
        scriptStart();
        own = ModuleNotifications::observe(profile.module, QStringLiteral("Beta_broadcast_commodity_hq"), nullptr,
                                           [this](const Notification&) { ++heard; });
        twin = ModuleNotifications::observe(betaM6Module(), QStringLiteral("Beta_broadcast_commodity_hq"), nullptr,
                                            [this](const Notification&) { ++twinHeard; });
    }
    void TearDown() override
    {
        NotificationCenter::defaultCenter().removeObserver(own);
        NotificationCenter::defaultCenter().removeObserver(twin);
        M3SessionTest::TearDown();
    }
    // Both pollers (the heartbeat and the form's) take one tick.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(clock->step(1000, 2));
    }
    int asked() const { return servlet.count(QStringLiteral("commodity_data_query")); }

    std::atomic<int> heard{0}, twinHeard{0};
    NotificationCenter::ObserverId own = 0, twin = 0;
};

} // namespace

TEST_F(M3TradeQuotationThreadTest, AFormsQuotationIsAskedEveryThirdTickAndAtOnceForANewCommodity)
{
    servlet.script(QStringLiteral("commodity_data_query"), {m3Quote("C1"), m3Quote("C1"), m3Quote("C2", 5)});
    const auto memory = startSession();
    M3Trade_CommodityHQThread thread(profile, memory, clock);
    thread.setCommodityID(QStringLiteral("C1"));
    const int sleeps = clock->sleepsBegun();
    thread.start();
    ASSERT_TRUE(clock->waitForSleeps(sleeps + 1));
    EXPECT_EQ(asked(), 1);
    EXPECT_EQ(servlet.element(QStringLiteral("commodity_data_query"), QStringLiteral("C_I")), QStringLiteral("C1"));
    EXPECT_EQ(heard.load(), 1);
    ticks(2);
    EXPECT_EQ(asked(), 1);
    ticks(1);
    EXPECT_EQ(asked(), 2);
    EXPECT_EQ(heard.load(), 2);

    thread.setCommodityID(QStringLiteral("C1"));
    ticks(1);
    EXPECT_EQ(asked(), 2) << "the same commodity keeps the count";
    thread.setCommodityID(QStringLiteral("C2"));
    ticks(1);
    EXPECT_EQ(asked(), 3);
    EXPECT_EQ(servlet.element(QStringLiteral("commodity_data_query"), QStringLiteral("C_I")), QStringLiteral("C2"));
    EXPECT_EQ(heard.load(), 2) << "a refused quotation posts nothing";
    EXPECT_EQ(twinHeard.load(), 0);
    thread.stopAndWait();
}

// Nothing in the module starts the single-commodity poller; started, it asks on every tick
// and posts only replies with rows.
TEST_F(M3TradeQuotationThreadTest, TheSingleCommodityPollerAsksEveryTickAndPostsRows)
{
    const auto memory = startSession();
    int posted = 0;
    QObject observers;   // removes the observers however the test ends
    ModuleNotifications::observe(profile.module, QStringLiteral("Beta_broadcast_interface_commodity_hq"),
                                 &observers, [&](const Notification&) { ++posted; });
    servlet.script(QStringLiteral("query_commodity"),
                   {betaRows("query_commodity", betaCommodityRows()), betaRows("query_commodity", {})});
    M3Trade_InterfaceCommodityHQThread thread(profile, memory, clock);
    thread.setCommodityID(QStringLiteral("C1"));
    const int before = servlet.count(QStringLiteral("query_commodity"));
    const int sleeps = clock->sleepsBegun();
    thread.start();
    ASSERT_TRUE(clock->waitForSleeps(sleeps + 1));
    ticks(1);
    EXPECT_EQ(servlet.count(QStringLiteral("query_commodity")) - before, 2);
    EXPECT_EQ(servlet.element(QStringLiteral("query_commodity"), QStringLiteral("C_I")), QStringLiteral("C1"));
    EXPECT_EQ(posted, 1) << "a reply without rows posts nothing";
    thread.stopAndWait();
}
