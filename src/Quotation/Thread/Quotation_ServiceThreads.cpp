#include "Quotation/Thread/Quotation_ServiceThreads.h"

#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_ResponseProcessing.h"

#include "HttpTrade/QorvLog.h"

#include <exception>
#include <utility>

namespace qorv {

Quotation_ServiceThread::Quotation_ServiceThread(Quotation_MemoryData& memory, std::shared_ptr<Clock> clock,
                                                 const char* name)
    : PollingThread(std::move(clock)), memory_(memory)
{
    setObjectName(QLatin1String(name));
}

std::shared_ptr<Quotation_MemoryData> Quotation_ServiceThread::holdMemory() const
{
    return memory_.weak_from_this().lock();
}

namespace {

// What one message takes from the socket, counted: a message beyond the budget is given
// up, whatever its counts say.
class MessageBudget : public InputStream {
public:
    MessageBudget(InputStream& source, qint64 budget) : source_(source), budget_(budget) {}
    void startMessage() { taken_ = 0; }
    qint64 getBytes(char* buffer, qint64 length) override
    {
        if (taken_ + length > budget_)
            throw Quotation_StreamOutOfStepException(
                QStringLiteral("a message of more than %1 bytes").arg(budget_));
        const qint64 n = source_.getBytes(buffer, length);
        if (n > 0) taken_ += n;
        return n;
    }

private:
    InputStream& source_;
    const qint64 budget_;
    qint64 taken_ = 0;
};

} // namespace

// ---- send ------------------------------------------------------------------------------

Quotation_SendThread::Quotation_SendThread(Quotation_MemoryData& memory, std::shared_ptr<Clock> clock)
    : Quotation_ServiceThread(memory, std::move(clock), "Quotation_SendThread"), queue_(bufferMaxCount)
{
}

Quotation_SendThread::~Quotation_SendThread()
{
    pleaseStop();
    queue_.wake();
    stopAndWait();
}

void Quotation_SendThread::askForData(std::shared_ptr<const Quotation_RequestVO> request)
{
    if (request) queue_.push(std::move(request));
}

QList<std::shared_ptr<const Quotation_RequestVO>> Quotation_SendThread::queuedRequests() const
{
    return queue_.snapshot();
}

QList<std::shared_ptr<const Quotation_RequestVO>> Quotation_SendThread::takeQueuedRequests()
{
    return queue_.takeAll();
}

void Quotation_SendThread::wake()
{
    queue_.wake();
}

void Quotation_SendThread::run()
{
    while (!isCancelled()) {
        countTurn();
        // Nothing goes out before the server's market list: until then the server is not
        // ready for requests.
        std::shared_ptr<SocketHandle> socket = memory_.createSocket();
        if (!socket || !memory_.isConnectSuccessful) {
            sleepFor(kReadyPollMs);
            continue;
        }
        // Asleep until a request or the stop comes: an idle connection costs no wake-ups.
        if (!queue_.waitForItems([this] { return isCancelled(); })) continue;
        // The connection may have gone while the thread slept: look again first.
        socket = memory_.currentSocket();
        if (!socket || !memory_.isConnectSuccessful) continue;
        const auto taken = queue_.takeNow();
        if (!taken) continue;
        const std::shared_ptr<const Quotation_RequestVO>& request = *taken;
        // Written without the queue lock: a stalled server must not block the callers of
        // askForData, the GUI thread among them. A write that cannot finish within the
        // socket's time-out gives the connection up.
        try {
            if (!request->sendRequest(socket)) memory_.closeSocketIf(socket);
        } catch (const std::exception& e) {
            QORV_LOG_WARN("quotation request not sent: %@", QString::fromUtf8(e.what()));
        }
    }
    queue_.close();
}

// ---- receive ---------------------------------------------------------------------------

Quotation_ReceiveThread::Quotation_ReceiveThread(Quotation_MemoryData& memory, std::shared_ptr<Clock> clock)
    : Quotation_ServiceThread(memory, std::move(clock), "Quotation_ReceiveThread")
{
}

Quotation_ReceiveThread::~Quotation_ReceiveThread()
{
    stopAndWait();
}

QDateTime Quotation_ReceiveThread::lastReceiveTime() const
{
    const qint64 ms = lastReceiveMs_.load();
    return ms == 0 ? QDateTime() : QDateTime::fromMSecsSinceEpoch(ms);
}

void Quotation_ReceiveThread::setLastReceiveTime(const QDateTime& time)
{
    if (!time.isValid()) {
        lastReceiveMs_.store(0);
        lastReceiveSteadyMs_.store(-1);
        return;
    }
    // Silence is timed on the steady reading: a wall clock set back would hide a dead
    // connection for as long as it went back.
    lastReceiveSteadyMs_.store(clock()->steadyMs() - time.msecsTo(clock()->now()));
    lastReceiveMs_.store(time.toMSecsSinceEpoch());
}

bool Quotation_ReceiveThread::silentLongerThan(qint64 limitMs) const
{
    const qint64 last = lastReceiveSteadyMs_.load();
    if (last < 0) return false;
    // Silence is counted on the current connection only: after a long wait between
    // connections the last message heard is old before the new one could say anything.
    const qint64 heard = qMax(last, memory_.connectedAtMs());
    return clock()->steadyMs() - heard > limitMs;
}

void Quotation_ReceiveThread::run()
{
    std::unique_ptr<BufferedSocketInputStream> source;
    std::unique_ptr<MessageBudget> budget;
    std::unique_ptr<DataInputStream> reader;
    const auto dropReader = [&] {
        reader.reset();
        budget.reset();
        source.reset();
    };
    while (!isCancelled()) {
        countTurn();
        std::shared_ptr<SocketHandle> socket = memory_.createSocket();
        if (!socket) {
            dropReader();
            // Asleep until the next connect is due, not polling towards it.
            const qint64 wait = memory_.msUntilNextConnect();
            sleepFor(wait > 0 ? wait : kRetryMs);
            continue;
        }
        if (!source || source->socket() != socket) {
            source = std::make_unique<BufferedSocketInputStream>(socket);
            budget = std::make_unique<MessageBudget>(*source, kMaxMessageBytes);
            reader = std::make_unique<DataInputStream>(*budget);
            sleepFor(kBindPauseMs);
            if (isCancelled()) break;
        }
        try {
            budget->startMessage();
            const quint8 type = reader->readByte();
            setLastReceiveTime(clock()->now());
            // A body that cannot be read whole, a type whose length is unknown and a count
            // or a size beyond its cap raise here: such a message is never processed.
            const auto response = Quotation_ResponseVO::getResponseVOByProtocolType(type, *reader);
            // Held through the step: should the step's end let go of the last reference,
            // the memory data goes after the step, not under it.
            const auto held = holdMemory();
            if (response) Quotation_ResponseProcessing::processResponseVO(memory_, response);
        } catch (const std::exception& e) {
            QORV_LOG_WARN("quotation connection closed: %@", QString::fromUtf8(e.what()));
            dropReader();
            if (!isCancelled()) memory_.closeSocketIf(socket);
        }
    }
}

// ---- heartbeat -------------------------------------------------------------------------

Quotation_HeartThread::Quotation_HeartThread(Quotation_MemoryData& memory, std::shared_ptr<Clock> clock)
    : Quotation_ServiceThread(memory, std::move(clock), "Quotation_HeartThread")
{
    setTickInterval(kPeriodMs);
}

Quotation_HeartThread::~Quotation_HeartThread()
{
    stopAndWait();
}

void Quotation_HeartThread::tick(int)
{
    countTurn();
    memory_.askForData(std::make_shared<Quotation_HeartRequestVO>());
    memory_.askForData(std::make_shared<Quotation_ServerNameRequestVO>());
    if (Quotation_ReceiveThread* receive = memory_.receiveThread(); receive && receive->silentLongerThan(kSilenceLimitMs))
        memory_.closeSoket();
}

// ---- date and code table ---------------------------------------------------------------

Quotation_GetDateAndCodeTableThread::Quotation_GetDateAndCodeTableThread(Quotation_MemoryData& memory,
                                                                         std::shared_ptr<Clock> clock)
    : Quotation_ServiceThread(memory, std::move(clock), "Quotation_GetDateAndCodeTableThread")
{
}

Quotation_GetDateAndCodeTableThread::~Quotation_GetDateAndCodeTableThread()
{
    stopAndWait();
}

void Quotation_GetDateAndCodeTableThread::run()
{
    // The due time is read from the clock, not counted in ticks: a minute of sleeping is
    // one wake-up, and time the clock jumps over still counts.
    qint64 due = clock()->steadyMs();
    while (!isCancelled()) {
        const qint64 now = clock()->steadyMs();
        if (now >= due) {
            countTurn();
            try {
                refresh();
                due = now + kRefreshPeriodMs;
            } catch (const std::exception& e) {
                QORV_LOG_WARN("date and code table not asked for: %@", QString::fromUtf8(e.what()));
                due = now + kRetryMs;
            }
        }
        // Woken early (a stop, or a real clock's early return), the loop looks again.
        if (!sleepFor(due - clock()->steadyMs())) break;
    }
}

void Quotation_GetDateAndCodeTableThread::refresh()
{
    const QString market = memory_.curMarketID();
    if (market.isEmpty()) return;
    auto dateTime = std::make_shared<Quotation_DateTimeRequestVO>();
    dateTime->marketID = market;
    memory_.askForData(dateTime);
    auto properties = std::make_shared<Quotation_CommodityPropertyRequestVO>();
    properties->marketID = market;
    if (const auto data = memory_.marketData(market)) {
        properties->date = data->preGetCommodityPropertyDate;
        properties->time = data->preGetCommodityPropertyTime;
    }
    memory_.askForData(properties);
}

} // namespace qorv
