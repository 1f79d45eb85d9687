// The quotation connection and its threads against a scripted server on the loopback.
#include "QuotationTestSupport.h"
#include "Quotation/Quotation_Messages.h"
#include "support/FakeHttpServer.h"
#include "support/FakeQuotationServer.h"
#include "support/WorkerDoor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class QuotationConnectionTest : public QuotationFixture {
protected:
    // Connects to server with the socket's own time-out out of reach, so that only the
    // heartbeat's watch counts; when the greeting arrived (invalid: it did not).
    QDateTime connectAndHear(FakeQuotationServer& server)
    {
        Settings::setValue(QLatin1String(QuotationSettingKeys::kReceiveTimeoutMs), 60000);
        server.setGreeting(marketListFixture());
        start(server.host(), server.port());
        if (!advanceUntil([&] { return memory()->isConnectSuccessful.load(); }, 10)) return {};
        return memory()->receiveThread()->lastReceiveTime();
    }
    // Moves the clock in small steps up to time, giving the threads a look at each.
    void stepTo(const QDateTime& time)
    {
        while (clock->now() < time) {
            clock->advance(50);
            QThread::msleep(1);
        }
    }
};

std::shared_ptr<Quotation_DateTimeRequestVO> dateTime(const char* market)
{
    auto r = std::make_shared<Quotation_DateTimeRequestVO>();
    r->marketID = QString::fromLatin1(market);
    return r;
}

TEST_F(QuotationConnectionTest, NothingIsSentBeforeTheMarketListThenWholeRequestsInOrder)
{
    // Long enough for the connection to outlive the test's pauses on a busy machine.
    Settings::setValue(QLatin1String(QuotationSettingKeys::kReceiveTimeoutMs), 5000);
    FakeQuotationServer server;
    ASSERT_TRUE(server.listening());
    start(server.host(), server.port());
    ASSERT_TRUE(server.waitForConnections(1));
    // The heartbeat thread's first pair is queued as it starts.
    ASSERT_TRUE(advanceUntil([] { return memory()->sendThread()->queuedRequests().size() == 2; }, 1));
    memory()->askForData(dateTime("1"));
    advance(2000);
    EXPECT_TRUE(server.received().isEmpty());
    EXPECT_FALSE(memory()->isConnectSuccessful);

    ASSERT_TRUE(server.send(marketListFixture()));
    ASSERT_TRUE(advanceUntil([&] { return server.received().size() >= 6; }));
    // The heartbeat pair, then the request above. While the clock is moved on waiting for them,
    // further heartbeat pairs may follow on a slow machine; nothing else may.
    const QByteArray got = server.received();
    EXPECT_EQ(got.left(6).toHex(' '), hex("00 16 09 0001 31").toHex(' '));
    for (qsizetype i = 6; i + 2 <= got.size(); i += 2) EXPECT_EQ(got.mid(i, 2).toHex(' '), hex("00 16").toHex(' ')) << i;
    EXPECT_TRUE(memory()->isConnectSuccessful);
    EXPECT_EQ(memory()->marketDataIDs().size(), 3);
}

TEST_F(QuotationConnectionTest, TheQueueKeepsTheNewestTwenty)
{
    memory()->initDataWithIP(QStringLiteral("127.0.0.1"), FakeHttpServer::closedPort(), 0);
    memory()->initializeData();   // threads made, not started
    for (int page = 1; page <= 21; ++page) {
        auto r = std::make_shared<Quotation_SetPageRequestVO>();
        r->curPage = static_cast<quint64>(page);
        memory()->askForData(r);
    }
    const auto queued = memory()->sendThread()->queuedRequests();
    ASSERT_EQ(queued.size(), Quotation_SendThread::bufferMaxCount);
    EXPECT_EQ(queued.first()->bytes(), hex("0D 00000002"));
    EXPECT_EQ(queued.last()->bytes(), hex("0D 00000015"));
}

TEST_F(QuotationConnectionTest, ASilentServerIsLeftAfterTheReceiveTimeOutAndConnectedAgain)
{
    FakeQuotationServer server;
    server.setGreeting(marketListFixture());
    start(server.host(), server.port());
    ASSERT_TRUE(server.waitForConnections(1));
    // 400 ms of real time without a byte; the receive thread then reconnects.
    EXPECT_TRUE(advanceUntil([&] { return server.connectionCount() >= 2; }, 50));
    // The new connection is greeted and usable again.
    EXPECT_TRUE(advanceUntil([&] { return memory()->isConnectSuccessful.load(); }, 10));
}

TEST_F(QuotationConnectionTest, MoreThanTwentySecondsOfSilenceCloseTheConnection)
{
    FakeQuotationServer server;
    const QDateTime received = connectAndHear(server);
    ASSERT_TRUE(received.isValid());
    // Up to exactly 20 s after the last message the connection stays.
    stepTo(received.addMSecs(19950));
    EXPECT_EQ(server.connectionCount(), 1);
    EXPECT_FALSE(server.peerClosed());
    // The heartbeat's next look, 10 s on, finds more than 20 s of silence.
    ASSERT_TRUE(advanceUntil([&] { return server.connectionCount() >= 2; }, 500));
}

TEST_F(QuotationConnectionTest, ANewConnectionHasTwentySecondsOfItsOwnWhateverTheOneBeforeLastSaid)
{
    // After a long wait between connections (a server that kept failing), the last message
    // heard is older than the silence limit before the new connection has had a chance to
    // speak: that old silence must not end the new connection.
    FakeQuotationServer server;
    const QDateTime received = connectAndHear(server);
    ASSERT_TRUE(received.isValid());
    stepTo(received.addMSecs(15000));
    // The next connection is greeted with nothing: it stays silent from its start.
    server.setGreeting({});
    server.closeConnection();
    ASSERT_TRUE(advanceUntil([&] { return server.connectionCount() >= 2 && memory()->currentSocket(); }, 50));
    stepTo(clock->now().addMSecs(19000));
    EXPECT_EQ(server.connectionCount(), 2);
    EXPECT_TRUE(memory()->currentSocket());
    // Its own silence still ends it.
    ASSERT_TRUE(advanceUntil([&] { return server.connectionCount() >= 3; }, 500));
}

// Silence is a length of time: the wall clock set back (a manual correction, a resumed
// machine) must not hide a dead connection for as long as it went back, nor the clock set
// on end a live one at once.
TEST_F(QuotationConnectionTest, SilenceIsTimedWhateverTheWallClockDoes)
{
    FakeQuotationServer server;
    ASSERT_TRUE(connectAndHear(server).isValid());
    clock->setWallClockBy(-3'600'000);
    advance(19'900, 50);
    EXPECT_EQ(server.connectionCount(), 1);
    EXPECT_FALSE(server.peerClosed());
    ASSERT_TRUE(advanceUntil([&] { return server.connectionCount() >= 2; }, 500)) << "the silence was noticed";

    // The new connection has its own twenty seconds.
    ASSERT_TRUE(advanceUntil([&] { return memory()->currentSocket() != nullptr; }, 50));
    clock->setWallClockBy(3'600'000);
    advance(15'000, 50);
    EXPECT_EQ(server.connectionCount(), 2) << "an hour on the wall is no silence";
    ASSERT_TRUE(advanceUntil([&] { return server.connectionCount() >= 3; }, 500));
}

// A resolved address list, as the resolver hands it over.
struct Resolved {
    explicit Resolved(const QList<QPair<bool, int>>& entries)   // (IPv6?, port)
    {
        nodes.resize(static_cast<size_t>(entries.size()));
        addresses.resize(nodes.size());
        for (size_t i = 0; i < nodes.size(); ++i) {
            const bool six = entries.at(static_cast<qsizetype>(i)).first;
            const uint16_t port = htons(static_cast<uint16_t>(entries.at(static_cast<qsizetype>(i)).second));
            if (six) {
                auto* a = reinterpret_cast<sockaddr_in6*>(&addresses[i]);
                a->sin6_family = AF_INET6;
                a->sin6_addr = in6addr_loopback;
                a->sin6_port = port;
            } else {
                auto* a = reinterpret_cast<sockaddr_in*>(&addresses[i]);
                a->sin_family = AF_INET;
                a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                a->sin_port = port;
            }
            nodes[i].ai_family = six ? AF_INET6 : AF_INET;
            nodes[i].ai_socktype = SOCK_STREAM;
            nodes[i].ai_protocol = IPPROTO_TCP;
            nodes[i].ai_addrlen = six ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
            nodes[i].ai_addr = reinterpret_cast<sockaddr*>(&addresses[i]);
            nodes[i].ai_next = i + 1 < nodes.size() ? &nodes[i + 1] : nullptr;
        }
    }
    std::vector<addrinfo> nodes;
    std::vector<sockaddr_storage> addresses;
};

TEST_F(QuotationConnectionTest, AddressesAreTriedInOrderUntilOneConnects)
{
    FakeQuotationServer first;
    FakeQuotationServer second;
    const int closed = FakeHttpServer::closedPort();
    // The first refuses: the second is used.
    EXPECT_TRUE(Quotation_MemoryData::connectFirst(Resolved({{false, closed}, {false, second.port()}}).nodes.data(), 0));
    EXPECT_TRUE(second.waitForConnections(1));
    // The first connects: the second is never tried.
    EXPECT_TRUE(Quotation_MemoryData::connectFirst(Resolved({{false, first.port()}, {false, second.port()}}).nodes.data(), 0));
    EXPECT_TRUE(first.waitForConnections(1));
    EXPECT_FALSE(second.waitForConnections(2, 200));
    // An IPv6 address resolved without a port is connected on the server's port.
    FakeQuotationServer six(FakeQuotationServer::Family::V6);
    if (six.listening()) {
        EXPECT_TRUE(Quotation_MemoryData::connectFirst(Resolved({{true, 0}}).nodes.data(), six.port()));
        EXPECT_TRUE(six.waitForConnections(1));
    }
    EXPECT_FALSE(Quotation_MemoryData::connectFirst(Resolved({{false, closed}}).nodes.data(), 0));
}

TEST_F(QuotationConnectionTest, NoServerNoConnection)
{
    memory()->initDataWithIP(QStringLiteral("127.0.0.1"), FakeHttpServer::closedPort(), 0);
    EXPECT_FALSE(runOnWorker([&] { return memory()->createSocket(); }));
    FakeQuotationServer server;
    server.stopListening();
    memory()->initDataWithIP(QStringLiteral("127.0.0.1"), server.port(), 0);
    EXPECT_FALSE(memory()->createSocket());
}

TEST_F(QuotationConnectionTest, AStalledPeerCostsTheConnectionNotTheCallers)
{
    Settings::setValue(QLatin1String(QuotationSettingKeys::kReceiveTimeoutMs), 1000);
    FakeQuotationServer server(FakeQuotationServer::Family::V4, 4096);
    server.setGreeting(marketListFixture());
    start(server.host(), server.port());
    ASSERT_TRUE(advanceUntil([&] { return memory()->isConnectSuccessful.load(); }, 10));
    server.setReading(false);
    // Requests far larger than the socket buffers; the server keeps talking (heartbeat
    // answers) so only the stalled write can end the connection.
    const QString big(60000, QLatin1Char('9'));
    for (int round = 0; round < 400 && server.connectionCount() < 2; ++round) {
        for (int i = 0; i < 5; ++i) {
            auto r = std::make_shared<Quotation_QuoteRequestVO>();
            r->commodityInfo = Quotation_CommodityInfo(QStringLiteral("41"), QStringLiteral("T1"));
            r->time = big;
            memory()->askForData(r);   // never waits for the socket
        }
        server.send(hex("00"));
        clock->advance(100);
        QThread::msleep(10);
    }
    EXPECT_GE(server.connectionCount(), 2);
}

// The process's threads by ID. Threads of earlier tests' worker pools may end at any moment,
// so what counts is which threads are new, not how many there are.
QSet<QString> threadIds()
{
    const QStringList ids = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return QSet<QString>(ids.begin(), ids.end());
}
int newThreads(const QSet<QString>& before)
{
    return static_cast<int>((threadIds() - before).size());
}
// A joined thread leaves the process's task list a moment after the join returns, and much
// later on a loaded machine; one that is left behind never does.
bool newThreadsEnd(const QSet<QString>& before, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (newThreads(before) != 0) {
        if (timer.elapsed() > timeoutMs) return false;
        QThread::msleep(5);
    }
    return true;
}

TEST_F(QuotationConnectionTest, DisposeLeavesNoThreadBehind)
{
    FakeQuotationServer server;
    server.setGreeting(marketListFixture());
    // A first round starts what is started once per process (the log writer).
    const QSet<QString> atStart = threadIds();
    start(server.host(), server.port());
    ASSERT_TRUE(advanceUntil([&] { return memory()->isConnectSuccessful.load(); }, 10));
    Quotation_MemoryData::dispose();
    // The server's reader of the closed connection ends once it sees the close.
    EXPECT_TRUE(server.waitForPeerClosed());
    // Everything of the first round but the once-per-process threads is gone before the count.
    QElapsedTimer firstRound;
    firstRound.start();
    while (newThreads(atStart) > 1 && firstRound.elapsed() < 10000) QThread::msleep(5);
    const QSet<QString> before = threadIds();

    start(server.host(), server.port());
    ASSERT_TRUE(advanceUntil([&] { return memory()->isConnectSuccessful.load(); }, 10));
    // Send, receive, history files, heartbeat, date-and-code table, and the server's reader.
    EXPECT_EQ(newThreads(before), 6);
    Quotation_MemoryData::dispose();
    EXPECT_TRUE(server.waitForPeerClosed());
    EXPECT_TRUE(newThreadsEnd(before)) << newThreads(before) << " threads left";
}

} // namespace
