#include "HttpTrade/QorvLog.h"

#include "HttpTrade/QorvFileLogger.h"
#include "platform/ResetHooks.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <pthread.h>

namespace qorv {

namespace {

// Past this many records waiting, a caller waits for the writer: a runaway logger
// must not take all the memory of the process.
constexpr size_t kMaxPending = 1 << 16;

// The "log.qorv" queue: one writer thread that drains whatever has been queued in one
// go. Records are written whole and in the order they were queued; a batch becomes a
// single write to the console and one to the file.
class LogCore {
public:
    LogCore()
    {
        worker_ = std::thread([this] { run(); });
        pthread_setname_np(worker_.native_handle(), "log.qorv");
    }

    void enqueue(QorvLogMessage&& message)
    {
        std::unique_lock l(mutex_);
        if (stopped_) {
            // Past the end of the run (a static's destructor logging): write at once.
            l.unlock();
            writeNow(message);
            return;
        }
        while (pending_.size() >= kMaxPending && !stopped_) drained_.wait(l);
        pending_.push_back(std::move(message));
        ++queued_;
        const bool wake = idle_;
        l.unlock();
        if (wake) ready_.notify_one();
    }

    void writeNow(const QorvLogMessage& message)
    {
        const QByteArray bytes = message.description().toUtf8();
        writeToConsole(bytes);
        std::lock_guard fl(fileMutex_);
        fileLogger().writeBytes(bytes);
    }

    void flush()
    {
        std::unique_lock l(mutex_);
        const quint64 target = queued_;
        drained_.wait(l, [&] { return written_ >= target || stopped_; });
    }

    // Ends the writer after it has written everything queued (end of the process).
    void stop()
    {
        {
            std::lock_guard l(mutex_);
            if (stopped_ || stopping_) return;
            stopping_ = true;
        }
        ready_.notify_all();
        if (worker_.joinable()) worker_.join();
        // The file stays open: destructors that log after this still reach it, and
        // with unbuffered writes there is nothing left to flush.
    }

    void resetFile()
    {
        flush();
        std::lock_guard fl(fileMutex_);
        file_.reset();
        fileReady_.store(false, std::memory_order_release);
        QorvFileLogger::resetApplicationName();
    }

    // The file logger of the run, made when the first record needs it.
    void ensureFile()
    {
        if (fileReady_.load(std::memory_order_acquire)) return;
        std::lock_guard fl(fileMutex_);
        fileLogger();
    }

    void setConsoleSink(QorvLog::ConsoleSink sink)
    {
        std::lock_guard l(consoleMutex_);
        sink_ = std::move(sink);
    }

    void writeToConsole(const QByteArray& bytes)
    {
        std::lock_guard l(consoleMutex_);
        if (sink_) {
            sink_(bytes);
            return;
        }
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    }

private:
    // Called with fileMutex_ held.
    QorvFileLogger& fileLogger()
    {
        if (!file_) {
            file_ = std::make_unique<QorvFileLogger>();
            fileReady_.store(true, std::memory_order_release);
        }
        return *file_;
    }

    void run()
    {
        std::vector<QorvLogMessage> batch;
        QByteArray bytes;
        for (;;) {
            {
                std::unique_lock l(mutex_);
                idle_ = true;
                ready_.wait(l, [&] { return !pending_.empty() || stopping_; });
                idle_ = false;
                if (pending_.empty()) {
                    stopped_ = true;
                    drained_.notify_all();
                    return;
                }
                batch.swap(pending_);
            }
            bytes.clear();
            for (const QorvLogMessage& m : batch) bytes += m.description().toUtf8();
            writeToConsole(bytes);
            {
                std::lock_guard fl(fileMutex_);
                fileLogger().writeBytes(bytes);
            }
            {
                std::lock_guard l(mutex_);
                written_ += batch.size();
            }
            drained_.notify_all();
            batch.clear();
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::condition_variable drained_;
    std::vector<QorvLogMessage> pending_;
    quint64 queued_ = 0;
    quint64 written_ = 0;
    bool idle_ = false;
    bool stopping_ = false;
    bool stopped_ = false;
    std::thread worker_;

    std::mutex fileMutex_;
    std::unique_ptr<QorvFileLogger> file_;
    std::atomic<bool> fileReady_{false};

    std::mutex consoleMutex_;
    QorvLog::ConsoleSink sink_;
};

std::atomic<LogCore*> coreInstance{nullptr};
std::mutex coreMutex;

void stopAtExit()
{
    if (LogCore* core = coreInstance.load(std::memory_order_acquire)) core->stop();
}

// Made once, safely against concurrent first calls, and never destroyed: statics that
// log from their destructors still find it (they then write synchronously).
LogCore& core()
{
    LogCore* c = coreInstance.load(std::memory_order_acquire);
    if (c) return *c;
    std::lock_guard l(coreMutex);
    c = coreInstance.load(std::memory_order_relaxed);
    if (!c) {
        c = new LogCore();
        coreInstance.store(c, std::memory_order_release);
        std::atexit(stopAtExit);
    }
    return *c;
}

} // namespace

void QorvLog::log(bool asynchronous, int level, int flag, const char* file, const char* function, int line,
                  const QString& message)
{
    if (message.isNull()) return;
    QString text = message;
    if (!text.endsWith(u'\n')) text.append(u'\n');
    LogCore& c = core();
    // The run's file is fixed by the first call, on the caller's clock and folders.
    c.ensureFile();
    QorvLogMessage record(std::move(text), level, flag, file, function, line);
    if (asynchronous) c.enqueue(std::move(record));
    else c.writeNow(record);
}

void QorvLog::queueLogMessage(QorvLogMessage message)
{
    LogCore& c = core();
    c.ensureFile();
    c.enqueue(std::move(message));
}

void QorvLog::flush()
{
    if (LogCore* c = coreInstance.load(std::memory_order_acquire)) c->flush();
}

void QorvLog::setConsoleSink(ConsoleSink sink)
{
    core().setConsoleSink(std::move(sink));
}

void QorvLog::writeToConsole(const QByteArray& bytes)
{
    core().writeToConsole(bytes);
}

void QorvLog::resetForTests()
{
    core().resetFile();
}

namespace {
// The daily file follows the folders of whoever runs next (a test's own temporary folder).
[[maybe_unused]] const bool logReset = ResetHooks::add("log", [] { QorvLog::resetForTests(); });
} // namespace

} // namespace qorv
