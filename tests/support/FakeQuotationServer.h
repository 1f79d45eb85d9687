#pragma once
// A scripted quotation server for tests: a plain TCP listener on 127.0.0.1 or [::1],
// port 0. It sends its greeting (a hand-written market-list fixture, say) to every
// connection it accepts, records every byte it receives, and sends what the test tells
// it: a whole answer, a prefix of one, nothing at all. It can close the connection,
// stop reading (a stalled peer) or stop listening (connections are then refused).
#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace qorv::test {

class FakeQuotationServer {
public:
    enum class Family { V4, V6 };
    // receiveBuffer: the accepted sockets' receive buffer in bytes (0: the system's), small
    // to make a stalled peer hold the sender back sooner.
    explicit FakeQuotationServer(Family family = Family::V4, int receiveBuffer = 0);
    ~FakeQuotationServer();
    FakeQuotationServer(const FakeQuotationServer&) = delete;
    FakeQuotationServer& operator=(const FakeQuotationServer&) = delete;

    bool listening() const { return listenFd_ >= 0; }
    int port() const { return port_; }
    QString host() const;

    // Sent to each connection as soon as it is accepted.
    void setGreeting(const QByteArray& bytes);
    // Sends to the newest connection; false when there is none.
    bool send(const QByteArray& bytes);
    // Closes the newest connection.
    void closeConnection();
    // Stops reading (what arrives then stays in the socket) or resumes.
    void setReading(bool reading);
    // Closes the listener: later connects are refused.
    void stopListening();

    int connectionCount() const;
    // Everything received on the newest connection, and on all connections.
    QByteArray received() const;
    QByteArray receivedOnAll() const;
    // Whether the newest connection was closed by the client.
    bool peerClosed() const;

    // Waits (real time, bounded) for a condition on the server's state.
    bool waitForConnections(int n, int timeoutMs = 5000) const;
    bool waitForReceived(int bytes, int timeoutMs = 5000) const;
    bool waitForPeerClosed(int timeoutMs = 5000) const;

private:
    struct Connection {
        int fd = -1;
        QByteArray received;
        bool peerClosed = false;
        std::thread reader;
    };
    void acceptLoop();
    void readLoop(Connection* c);
    template <class Pred>
    bool waitUntil(Pred pred, int timeoutMs) const;

    Family family_;
    int receiveBuffer_;
    int listenFd_ = -1;
    int port_ = 0;
    std::thread acceptor_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::unique_ptr<Connection>> connections_;
    QByteArray greeting_;
    bool reading_ = true;
    bool stopping_ = false;
};

} // namespace qorv::test
