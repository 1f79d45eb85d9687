// A quotation server that lies: counts no list could hold, messages of unknown types,
// answers for markets it never listed and ever new commodities. The client gives such a
// connection up and connects again, and its tables stay the size the market list allows.
#include "QuotationTestSupport.h"
#include "Quotation/Quotation_Messages.h"
#include "Quotation/Thread/Quotation_ReconnectBackoff.h"
#include "support/FakeQuotationServer.h"


#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// A string on the wire: its UTF-8 byte count, then the bytes.
QByteArray utf(const QByteArray& text)
{
    QByteArray out;
    out.append(static_cast<char>((text.size() >> 8) & 0xff));
    out.append(static_cast<char>(text.size() & 0xff));
    return out + text;
}

// Commodity properties of one commodity, date and time 0: no names, no sections, price
// step 0.01.
QByteArray propertyMessage(const QByteArray& market, const QByteArray& commodity)
{
    return hex("03 00000000 00000000 00000001") + utf(commodity) + utf(market) +
           hex("3F800000 0000 00000000 0000 0000 00000000 00000000 3C23D70A");
}

// A quote of a commodity with every number 0 and no order book.
QByteArray quoteMessage(const QByteArray& market, const QByteArray& commodity)
{
    return hex("04") + utf(market) + utf(commodity) + QByteArray(80, '\0') + hex("00000000 0000");
}

// The server's name: answered in order, so its arrival shows that everything sent before
// has been processed.
QByteArray serverName(const QByteArray& name)
{
    return hex("16") + utf(name);
}

class QuotationHostileServerTest : public QuotationFixture {
protected:
    void SetUp() override
    {
        QuotationFixture::SetUp();
        // The connection must outlive the test's pauses: only the server's lies may end it.
        Settings::setValue(QLatin1String(QuotationSettingKeys::kReceiveTimeoutMs), 60000);
        server.setGreeting(marketListFixture());
        start(server.host(), server.port());
        ASSERT_TRUE(advanceUntil([] { return memory()->isConnectSuccessful.load(); }, 10));
    }
    // Sends bytes and waits until a server-name answer sent behind them was processed.
    bool sendAndSettle(const QByteArray& bytes, const QByteArray& marker)
    {
        if (!server.send(bytes + serverName(marker))) return false;
        return advanceUntil([&] { return memory()->serverName() == QString::fromLatin1(marker); }, 10);
    }
    FakeQuotationServer server;
};

TEST_F(QuotationHostileServerTest, AMessageTheClientCannotFollowClosesTheConnectionAndNothingOfItIsKept)
{
    // Behind each message a date-and-time answer for market "41": read out of step, it
    // would set the market's date.
    const QByteArray dateOf41 = hex("09 0002 3431 0133F8A5 0001E240");
    const QByteArray plenty(64 * 1024, '\0');
    // Four commodities whose 64 names of 65,535 bytes each make a message of 17 MB: every
    // count within its cap, the whole beyond any message of the centre.
    QByteArray oversized = hex("03 00000000 00000000 00000004");
    const QByteArray longName = utf(QByteArray(65535, 'a'));
    for (int i = 0; i < 4; ++i) {
        oversized += utf("T" + QByteArray::number(i)) + utf("41") + hex("3F800000 0000 00000000 0000 0000 00000040");
        for (int n = 0; n < 64; ++n) oversized += longName;
        oversized += hex("00000000 3C23D70A");
    }
    const struct {
        const char* name;
        QByteArray bytes;
    } rows[] = {
        {"a type without a reader", hex("02") + dateOf41},
        {"a type beyond the table", hex("FF") + dateOf41},
        {"a market list of 2^31 markets", hex("01 7FFFFFFF") + plenty + dateOf41},
        {"properties of 2^31 commodities", hex("03 00000000 00000000 7FFFFFFF") + plenty + dateOf41},
        {"a commodity of 2^31 names", hex("03 00000000 00000000 00000001 0002 5431 0002 3431 3F800000 0000 00000000 0000 0000 7FFFFFFF") +
                                           plenty + dateOf41},
        {"a quote of 2^31 book levels", hex("04 0002 3431 0002 5431") + QByteArray(80, '\0') + hex("7FFFFFFF") + plenty + dateOf41},
        {"ticks beyond any answer", hex("07 0002 3431 0002 5431 01 0000000000000000 FFFFFFFFFFFFFFFF 7FFFFFFF") + plenty +
                                        dateOf41},
        {"a ranking of 2^31 rows", hex("1A 0002 3431 FFFFFFFF 00 00 00 00000000 00000000 00000000 7FFFFFFF") + plenty +
                                       dateOf41},
        {"a message beyond any size", oversized + dateOf41},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const int connections = server.connectionCount();
        // The server may see the close before it has written everything.
        server.send(row.bytes);
        // Each connection given up waits longer before the next (up to half a minute).
        ASSERT_TRUE(advanceUntil([&] { return server.connectionCount() > connections; }));
        ASSERT_TRUE(advanceUntil([] { return memory()->isConnectSuccessful.load(); }, 10));
        EXPECT_EQ(memory()->marketData(QStringLiteral("41"))->date, 0);
        EXPECT_FALSE(memory()->commodityProperty({QStringLiteral("41"), QStringLiteral("T0")}));
        EXPECT_EQ(memory()->marketDataIDs().size(), 3);
    }
    // A message whose length is known though it has no reader is stepped over: the
    // connection stays and what follows is read in step.
    const int connections = server.connectionCount();
    ASSERT_TRUE(sendAndSettle(hex("0D 00000004") + dateOf41, "after"));
    EXPECT_EQ(memory()->marketData(QStringLiteral("41"))->date, 20183205);
    EXPECT_EQ(server.connectionCount(), connections);
}

TEST_F(QuotationHostileServerTest, AFloodOfNewIDsLeavesTheTablesTheSizeTheMarketListAllows)
{
    // The market list names "11" (3 commodities), "31" and "41" (2 each).
    QByteArray flood;
    for (int i = 0; i < 3000; ++i) {
        const QByteArray n = QByteArray::number(i);
        flood += propertyMessage("41", "P" + n);
        flood += propertyMessage("M" + n, "P" + n);                    // markets never listed
        flood += hex("09") + utf("M" + n) + hex("0133F8A5 0001E240");   // their dates
        flood += hex("08") + utf("N" + n) + hex("00000000");           // and sections
        flood += quoteMessage("41", "Q" + n);
    }
    ASSERT_TRUE(sendAndSettle(flood, "flooded"));

    EXPECT_EQ(memory()->marketDataIDs().size(), 3);
    int of41 = 0;
    for (const auto& p : memory()->commodityProperties()) {
        EXPECT_EQ(p->marketID, QStringLiteral("41"));
        if (p->marketID == QLatin1String("41")) ++of41;
    }
    EXPECT_EQ(of41, 2);   // the first two: no room for more
    EXPECT_TRUE(memory()->commodityProperty({QStringLiteral("41"), QStringLiteral("P0")}));
    EXPECT_TRUE(memory()->commodityProperty({QStringLiteral("41"), QStringLiteral("P1")}));
    EXPECT_LE(memory()->commodityDataCount(), Quotation_MemoryData::kMaxHeldCommodities);
    // The newest quote is held.
    EXPECT_TRUE(memory()->getCommodityDataWithCommodityInfo({QStringLiteral("41"), QStringLiteral("Q2999")}));

    // A complete list of the market replaces what it held.
    QByteArray complete = hex("03 00000000 00000000 00000002");
    for (const char* id : {"A", "B"})
        complete += utf(id) + utf("41") + hex("3F800000 0000 00000000 0000 0000 00000000 00000000 3C23D70A");
    ASSERT_TRUE(sendAndSettle(complete, "complete"));
    QStringList held;
    for (const auto& p : memory()->commodityProperties()) held << p->commodityID;
    held.sort();
    EXPECT_EQ(held, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));

    // A new market list replaces the old: "41" is no longer served, its commodities go.
    server.setGreeting(hex("01 00000001 0002 3131 0003 E794B2 00000002 00000003 0000003C"));
    server.closeConnection();
    ASSERT_TRUE(advanceUntil([&] { return server.connectionCount() >= 2 && memory()->isConnectSuccessful.load(); }, 10));
    ASSERT_TRUE(sendAndSettle({}, "relisted"));
    EXPECT_EQ(memory()->marketDataIDs(), QStringList{QStringLiteral("11")});
    EXPECT_TRUE(memory()->commodityProperties().isEmpty());
    EXPECT_EQ(memory()->commodityDataCount(), 0);
}

TEST_F(QuotationHostileServerTest, ALyingServerIsConnectedToLessAndLessOftenAndAGoodConnectionStartsTheWaitsAgain)
{
    // Every connection brings the market list and then a count no list could hold.
    const QByteArray lie = hex("01 7FFFFFFF") + QByteArray(1024, '\0');
    server.setGreeting(marketListFixture() + lie);
    server.send(lie);
    // Given up and waiting: a connection the server has accepted may not be the client's yet.
    const auto givenUp = [] { return !memory()->currentSocket() && memory()->msUntilNextConnect() > 0; };
    qint64 expectedBase = Quotation_ReconnectBackoff::kInitialMs;
    for (int round = 0; round < 9; ++round) {
        SCOPED_TRACE(round);
        // The clock moves in steps of 10 ms: the wait is read at most one step after the
        // connection was given up.
        ASSERT_TRUE(advanceUntil(givenUp, 10));
        const qint64 wait = memory()->msUntilNextConnect();
        EXPECT_GE(wait, expectedBase - 10);
        EXPECT_LE(wait, expectedBase + expectedBase / 4);
        // Nobody connects before the wait is over, however the threads poll.
        const int connections = server.connectionCount();
        advance(wait - 100, 50);
        EXPECT_EQ(server.connectionCount(), connections);
        ASSERT_TRUE(advanceUntil([&] { return server.connectionCount() > connections; }, 50));
        expectedBase = qMin(Quotation_ReconnectBackoff::kCeilingMs, expectedBase * 2);
    }

    // The server mends its ways: a connection that stays up long enough is healthy, and the
    // next drop is followed by the shortest wait again.
    server.setGreeting(marketListFixture());
    ASSERT_TRUE(advanceUntil(givenUp, 10));
    const int connections = server.connectionCount();
    ASSERT_TRUE(advanceUntil([&] { return server.connectionCount() > connections && memory()->isConnectSuccessful.load(); }));
    for (int i = 0; i < 4; ++i) {
        advance(10000);
        ASSERT_TRUE(sendAndSettle({}, "alive" + QByteArray::number(i)));
    }
    ASSERT_EQ(server.connectionCount(), connections + 1);
    server.closeConnection();
    ASSERT_TRUE(advanceUntil(givenUp, 10));
    const qint64 wait = memory()->msUntilNextConnect();
    EXPECT_GE(wait, Quotation_ReconnectBackoff::kInitialMs - 10);
    EXPECT_LE(wait, Quotation_ReconnectBackoff::kInitialMs * 5 / 4);
}

TEST(QuotationReconnectBackoffTest, WaitsDoubleToTheCeilingWithAQuarterOfJitterAndAHealthyConnectionResets)
{
    double part = 0.0;
    Quotation_ReconnectBackoff backoff([&] { return part; });
    const struct {
        double jitter;
        qint64 wait;
    } rows[] = {
        {0.0, 500}, {0.999, 1000 + 249}, {0.5, 2000 + 250}, {0.0, 4000}, {0.0, 8000},
        {0.0, 16000}, {1.0, 30000 + 7500}, {0.0, 30000},   // the ceiling holds
    };
    for (const auto& row : rows) {
        part = row.jitter;
        EXPECT_EQ(backoff.nextDelayMs(), row.wait);
    }
    backoff.connectionEnded(Quotation_ReconnectBackoff::kHealthyMs - 1);   // not long enough
    part = 0.0;
    EXPECT_EQ(backoff.nextDelayMs(), 30000);
    backoff.connectionEnded(Quotation_ReconnectBackoff::kHealthyMs);
    EXPECT_EQ(backoff.nextDelayMs(), 500);
    EXPECT_EQ(backoff.nextDelayMs(), 1000);
}

} // namespace
