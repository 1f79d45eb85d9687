#pragma once
// The threads around the quotation connection. Each sleeps on the memory data's clock,
// so tests move time instead of waiting.
//
//   send:      the only writer to the socket; drains a queue of at most 20 requests once
//              the server's market list has made the connection usable.
//   receive:   the only reader; reconnects, reads one message at a time and processes it.
//   heartbeat: every 10 s a heartbeat and a server-name request; closes a connection that
//              has been silent for more than 20 s.
//   date and code table: the current market's date and commodity properties at start
//              and every 60 s.
//
// Idle, they wake only for work, a heartbeat, a due refresh or a stop: the send thread
// (and the history thread) sleep on their queue together with the stop request, never on
// a short poll, and the timed threads sleep until their next due time, so a connected
// client that is left alone wakes a few times in ten seconds.
//
// The memory data owns the threads and joins them when it goes. When its last reference
// is let go on one of them (a step that held it while the shell dropped its own), that
// thread cannot join itself: it is handed to another thread, which waits for its loop to
// return and deletes it (Quotation_MemoryData::stopEverything).
#include "Quotation/Quotation_Messages.h"
#include "Quotation/Thread/Quotation_BoundedQueue.h"
#include "platform/PollingThread.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QWaitCondition>
#include <atomic>
#include <memory>

namespace qorv {

class Quotation_MemoryData;

// A thread of the module: named, on the memory data's clock, working on the memory data
// that owns it (and stops and joins it before it goes).
class Quotation_ServiceThread : public PollingThread {
    Q_OBJECT
public:
    // Passes of the thread's loop so far: how often it woke.
    qint64 loopTurns() const { return turns_.load(); }

protected:
    Quotation_ServiceThread(Quotation_MemoryData& memory, std::shared_ptr<Clock> clock, const char* name);
    void countTurn() { turns_.fetch_add(1); }
    // The memory data held for one step, so that a step ending with the last reference
    // lets it go only once the step no longer uses it (none for a memory data that is not
    // shared).
    std::shared_ptr<Quotation_MemoryData> holdMemory() const;

    Quotation_MemoryData& memory_;

private:
    std::atomic<qint64> turns_{0};
};

class Quotation_SendThread : public Quotation_ServiceThread {
    Q_OBJECT
public:
    static constexpr int bufferMaxCount = 20;
    // The poll while the connection is not usable yet; a usable one is waited on without.
    static constexpr qint64 kReadyPollMs = 500;

    Quotation_SendThread(Quotation_MemoryData& memory, std::shared_ptr<Clock> clock);
    ~Quotation_SendThread() override;

    // Queues a request from any thread. With more than 20 waiting the oldest is dropped,
    // so the newest is always kept. Nothing once the thread has stopped.
    void askForData(std::shared_ptr<const Quotation_RequestVO> request);
    // The requests waiting, oldest first.
    QList<std::shared_ptr<const Quotation_RequestVO>> queuedRequests() const;
    // Takes every waiting request out of the queue.
    QList<std::shared_ptr<const Quotation_RequestVO>> takeQueuedRequests();
    // Wakes the thread if it waits for requests.
    void wake();

protected:
    void run() override;

private:
    Quotation_BoundedQueue<std::shared_ptr<const Quotation_RequestVO>> queue_;
};

class Quotation_ReceiveThread : public Quotation_ServiceThread {
    Q_OBJECT
public:
    static constexpr qint64 kRetryMs = 500;
    static constexpr qint64 kBindPauseMs = 100;
    // The most bytes one message may take, far above the largest the centre sends (a
    // K-line answer of 100,000 bars is 5.2 MB): a larger one, whatever its counts, gives
    // the connection up before it fills memory.
    static constexpr qint64 kMaxMessageBytes = 16 * 1024 * 1024;

    Quotation_ReceiveThread(Quotation_MemoryData& memory, std::shared_ptr<Clock> clock);
    ~Quotation_ReceiveThread() override;

    // When the last message's type byte arrived; invalid before the first.
    QDateTime lastReceiveTime() const;
    // Marks a message heard at time (named on the wall clock; silence is timed by how long
    // before now it lies).
    void setLastReceiveTime(const QDateTime& time);
    // Whether the last message, or the current connection's start when that is later,
    // lies more than limitMs before now (no message yet: no).
    bool silentLongerThan(qint64 limitMs) const;

protected:
    void run() override;

private:
    std::atomic<qint64> lastReceiveMs_{0};         // 0: none yet
    std::atomic<qint64> lastReceiveSteadyMs_{-1};  // the same on the steady reading; -1: none yet
};

class Quotation_HeartThread : public Quotation_ServiceThread {
    Q_OBJECT
public:
    static constexpr qint64 kPeriodMs = 10000;
    static constexpr qint64 kSilenceLimitMs = 20000;

    Quotation_HeartThread(Quotation_MemoryData& memory, std::shared_ptr<Clock> clock);
    ~Quotation_HeartThread() override;

protected:
    void tick(int count) override;
};

// Asks at once, then a minute after each refresh; in between it sleeps until the next
// refresh is due, so an idle client does not wake every second to count towards it. A
// refresh that failed is tried again a second later.
class Quotation_GetDateAndCodeTableThread : public Quotation_ServiceThread {
    Q_OBJECT
public:
    static constexpr qint64 kRefreshPeriodMs = 60'000;
    static constexpr qint64 kRetryMs = 1'000;

    Quotation_GetDateAndCodeTableThread(Quotation_MemoryData& memory, std::shared_ptr<Clock> clock);
    ~Quotation_GetDateAndCodeTableThread() override;

protected:
    void run() override;

private:
    // Queues the current market's date and commodity-property requests (none without a
    // current market).
    void refresh();
};

} // namespace qorv
