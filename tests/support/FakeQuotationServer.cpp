/*
 * Runs a loopback TCP listener on background threads: one accepts connections, and each connection
 * gets its own reader that appends incoming bytes to that connection's buffer. A single mutex
 * guards the connection list, the buffers and the flags, and one condition variable announces
 * changes to them, which is what the bounded waits sleep on. Sending, closing and the
 * single-connection queries act on the newest connection. Connections stay listed until
 * destruction, which first shuts the sockets down and then joins the threads.
 */
#include "support/FakeQuotationServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qorv::test {

FakeQuotationServer::FakeQuotationServer(Family family, int receiveBuffer) : family_(family), receiveBuffer_(receiveBuffer)
{
    const int domain = family == Family::V4 ? AF_INET : AF_INET6;
    listenFd_ = ::socket(domain, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) return;
    // Set before listen because accepted sockets inherit the listener's buffer size.
    if (receiveBuffer_ > 0) ::setsockopt(listenFd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer_, sizeof(receiveBuffer_));
    sockaddr_storage address{};
    socklen_t length = 0;
    if (family == Family::V4) {
        auto* a = reinterpret_cast<sockaddr_in*>(&address);
        a->sin_family = AF_INET;
        a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        length = sizeof(sockaddr_in);
    } else {
        auto* a = reinterpret_cast<sockaddr_in6*>(&address);
        a->sin6_family = AF_INET6;
        a->sin6_addr = in6addr_loopback;
        length = sizeof(sockaddr_in6);
    }
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listenFd_, 8) != 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        return;
    }
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
    // The zeroed address asks for port 0, so the kernel picks a free port and getsockname reports
    // which one.
    port_ = ntohs(family == Family::V4 ? reinterpret_cast<sockaddr_in*>(&address)->sin_port
                                       : reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

FakeQuotationServer::~FakeQuotationServer()
{
    {
        // acceptLoop tests stopping_ under this same lock, so a late client is either already
        // listed and shut down here, or closed by the acceptor itself.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        reading_ = true;
        for (auto& c : connections_) ::shutdown(c->fd, SHUT_RDWR);
    }
    changed_.notify_all();
    stopListening();
    if (acceptor_.joinable()) acceptor_.join();
    // Runs without the lock, since a reader may need it to finish. Each descriptor is closed only
    // after its reader has ended, so its number cannot be reused under a running poll.
    for (auto& c : connections_) {
        if (c->reader.joinable()) c->reader.join();
        ::close(c->fd);
    }
}

QString FakeQuotationServer::host() const
{
    return family_ == Family::V4 ? QStringLiteral("127.0.0.1") : QStringLiteral("::1");
}

void FakeQuotationServer::setGreeting(const QByteArray& bytes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    greeting_ = bytes;
}

void FakeQuotationServer::stopListening()
{
    int fd = -1;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Leaves -1 behind, so a second call, such as the destructor's, returns early.
        std::swap(fd, listenFd_);
    }
    if (fd < 0) return;
    // Wakes the blocked accept; the descriptor is closed once the acceptor has left it.
    ::shutdown(fd, SHUT_RDWR);
    if (acceptor_.joinable() && acceptor_.get_id() != std::this_thread::get_id()) acceptor_.join();
    ::close(fd);
}

void FakeQuotationServer::acceptLoop()
{
    const int fd = listenFd_;
    for (;;) {
        const int client = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            if (errno == EINTR) continue;
            return;
        }
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) {
            ::close(client);
            return;
        }
        // Allocated on its own so that the reader's pointer stays valid when the vector grows.
        auto c = std::make_unique<Connection>();
        c->fd = client;
        // Sent before the connection is listed, so bytes from a later send() follow the greeting.
        if (!greeting_.isEmpty()) ::send(client, greeting_.constData(), static_cast<size_t>(greeting_.size()), MSG_NOSIGNAL);
        Connection* raw = c.get();
        connections_.push_back(std::move(c));
        raw->reader = std::thread([this, raw] { readLoop(raw); });
        changed_.notify_all();
    }
}

void FakeQuotationServer::readLoop(Connection* c)
{
    char buffer[4096];
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [this] { return reading_ || stopping_; });
            if (stopping_) return;
        }
        pollfd p{c->fd, POLLIN, 0};
        // The 50 ms limit brings an idle reader back to the flags above, so a pause takes hold
        // even when no data arrives.
        if (::poll(&p, 1, 50) <= 0) continue;
        const ssize_t n = ::recv(c->fd, buffer, sizeof(buffer), 0);
        if (n < 0 && errno == EINTR) continue;
        std::lock_guard<std::mutex> lock(mutex_);
        if (n <= 0) {
            c->peerClosed = true;
            changed_.notify_all();
            return;
        }
        c->received.append(buffer, n);
        changed_.notify_all();
    }
}

bool FakeQuotationServer::send(const QByteArray& bytes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (connections_.empty()) return false;
    const int fd = connections_.back()->fd;
    qsizetype sent = 0;
    // A send may take only part: of 10000 bytes, if 6000 go first, the next call offers 4000 from
    // offset 6000.
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent, static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += n;
    }
    return true;
}

void FakeQuotationServer::closeConnection()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Only shuts the socket down; the descriptor stays open for the destructor to close, and the
    // connection still counts.
    if (!connections_.empty()) ::shutdown(connections_.back()->fd, SHUT_RDWR);
}

void FakeQuotationServer::setReading(bool reading)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        reading_ = reading;
    }
    changed_.notify_all();
}

int FakeQuotationServer::connectionCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(connections_.size());
}

QByteArray FakeQuotationServer::received() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return connections_.empty() ? QByteArray() : connections_.back()->received;
}

QByteArray FakeQuotationServer::receivedOnAll() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    QByteArray all;
    for (const auto& c : connections_) all += c->received;
    return all;
}

bool FakeQuotationServer::peerClosed() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return !connections_.empty() && connections_.back()->peerClosed;
}

template <class Pred>
bool FakeQuotationServer::waitUntil(Pred pred, int timeoutMs) const
{
    // The predicate runs with mutex_ held, so it must read the members directly; calling a locking
    // method such as received() would deadlock.
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), pred);
}

bool FakeQuotationServer::waitForConnections(int n, int timeoutMs) const
{
    return waitUntil([&] { return static_cast<int>(connections_.size()) >= n; }, timeoutMs);
}

bool FakeQuotationServer::waitForReceived(int bytes, int timeoutMs) const
{
    // Only the newest connection counts: 3 bytes on the first and 2 on the second do not satisfy a
    // wait for 5.
    return waitUntil([&] { return !connections_.empty() && connections_.back()->received.size() >= bytes; }, timeoutMs);
}

bool FakeQuotationServer::waitForPeerClosed(int timeoutMs) const
{
    return waitUntil([&] { return !connections_.empty() && connections_.back()->peerClosed; }, timeoutMs);
}

} // namespace qorv::test
