// A transfer that blocks on the network never starts on the GUI thread: a debug build
// stops there, whichever exchange is installed and whichever way the request took (the
// exchange itself, the dispatcher's synchronous send, a socket's receive or send), while
// the same transfers on a worker run as ever.
#include "HttpTrade/HttpExchange.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/Streams.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "platform/BlockingTransfer.h"
#include "support/FailExchange.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/socket.h>
#include <thread>

using namespace qorv;

namespace {

const QByteArray kLogoffOk = "<DWIK_MOBILE><REP name='user_logoff'><RESULT><RETCODE>0</RETCODE><MESSAGE>ok</MESSAGE>"
                             "</RESULT></REP></DWIK_MOBILE>";

// A connected pair of local sockets, one byte already waiting at b: a receive returns at
// once, so a transfer that is allowed ends without a peer.
struct LocalSockets {
    LocalSockets()
    {
        int fds[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        a = std::make_shared<SocketHandle>(fds[0]);
        b = std::make_shared<SocketHandle>(fds[1]);
        EXPECT_EQ(::send(fds[0], "x", 1, 0), 1);
    }
    std::shared_ptr<SocketHandle> a, b;
};

struct Transfer {
    const char* name;
    std::function<void()> run;   // one transfer that blocks its caller on the network
};

const std::vector<Transfer>& transfers()
{
    static const std::vector<Transfer> all = {
        {"the libcurl exchange, to a port nothing listens on",
         [] {
             HttpRequest request;
             request.url = QStringLiteral("http://127.0.0.1:1/");
             request.connectTimeoutMs = 2000;
             (void)CurlExchange().perform(request);
         }},
        {"the dispatcher's synchronous send over an installed exchange",
         [] {
             test::ScopedExchange exchange(test::FailExchange::answering(kLogoffOk));
             HttpTrade trade(QStringLiteral("http://127.0.0.1:1/servlet"));
             LogoffReqVO request;
             request.userID = QStringLiteral("T1");
             (void)trade.sendSync<LogoffRepVO>(&request);
         }},
        {"a socket's receive",
         [] {
             LocalSockets sockets;
             SocketInputStream in(sockets.b);
             char byte = 0;
             (void)in.getBytes(&byte, 1);
         }},
        {"a socket's buffered receive",
         [] {
             LocalSockets sockets;
             BufferedSocketInputStream in(sockets.b, 16);
             char byte = 0;
             (void)in.getBytes(&byte, 1);
         }},
        {"a socket's send",
         [] {
             LocalSockets sockets;
             SocketOutputStream out(sockets.a);
             out.write("y");
         }},
    };
    return all;
}

TEST(GuiThreadTransferTest, TransfersOnAWorkerRun)
{
    test::ensureApplication();
    for (const Transfer& t : transfers()) {
        SCOPED_TRACE(t.name);
        bool ended = false;
        std::thread worker([&] {
            t.run();
            ended = true;
        });
        worker.join();
        EXPECT_TRUE(ended);
    }
}

#if !defined(QT_NO_DEBUG) && QORV_NETWORK_CHECK
// The window would not answer until the peer does (or its time-out passes): a debug
// build stops where such a transfer starts on the GUI thread, for every way one starts.
TEST(GuiThreadTransferDeathTest, ATransferStartedOnTheGuiThreadStopsADebugBuild)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    test::ensureApplication();
    for (const Transfer& t : transfers()) {
        SCOPED_TRACE(t.name);
        EXPECT_DEATH(t.run(), "a blocking network transfer must not start on the GUI thread");
    }
}
#endif

} // namespace
