#include "SharedUI/SearchEngine.h"

#include "platform/GuardedPost.h"
#include "platform/MainQueue.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <chrono>
#include <thread>
#include <vector>

namespace qorv {

// One build's table, shared with the thread that fills it: that thread may still be
// finishing a key when the engine or a newer build drops the table.
struct SearchEngine::Keys {
    std::vector<QString> keys;   // sized once; key i is written before published passes i
    std::atomic<int> published{0};
    std::atomic<bool> stop{false};
};

SearchEngine::SearchEngine(std::shared_ptr<Clock> clock, qint64 debounceMs, QObject* parent)
    : QObject(parent), keys_(std::make_shared<Keys>()), clock_(clock ? std::move(clock) : Clock::system()),
      debounceMs_(debounceMs)
{
    debouncer_ = std::thread([this] { debounceLoop(); });
}

SearchEngine::SearchEngine(QStringList sources, KeyFunction key, std::shared_ptr<Clock> clock, qint64 debounceMs,
                           QObject* parent)
    : SearchEngine(std::move(clock), debounceMs, parent)
{
    build(std::move(sources), std::move(key));
}

SearchEngine::~SearchEngine()
{
    currentKeys()->stop = true;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    clock_->interrupt();
    debouncer_.join();
    if (builder_.joinable()) builder_.join();
}

void SearchEngine::build(QStringList sources, KeyFunction key)
{
    currentKeys()->stop = true;
    if (builder_.joinable()) builder_.join();
    auto keys = std::make_shared<Keys>();
    keys->keys.resize(static_cast<size_t>(sources.size()));
    {
        std::lock_guard<std::mutex> lock(keysMutex_);
        keys_ = keys;
    }
    QPointer<SearchEngine> self(this);
    const QPointer<QObject> guard(this);   // read on the builder thread: no cast to this class
    builder_ = std::thread([self, guard, keys, sources = std::move(sources), key = std::move(key)] {
        for (int i = 0; i < sources.size(); ++i) {
            if (keys->stop.load()) return;
            keys->keys[static_cast<size_t>(i)] = key(sources.at(i));
            keys->published.store(i + 1, std::memory_order_release);
        }
        // The engine is alive here (its destructor joins this thread); the signal is
        // dropped with it, or when a newer build has replaced this table meanwhile.
        postGuarded(guard, [self, keys] {
            if (self && self->currentKeys() == keys) emit self->keysReady();
        });
    });
}

std::shared_ptr<SearchEngine::Keys> SearchEngine::currentKeys() const
{
    std::lock_guard<std::mutex> lock(keysMutex_);
    return keys_;
}

int SearchEngine::itemCount() const
{
    return static_cast<int>(currentKeys()->keys.size());
}

int SearchEngine::keysBuilt() const
{
    return currentKeys()->published.load(std::memory_order_acquire);
}

bool SearchEngine::keysComplete() const
{
    const auto keys = currentKeys();
    return keys->published.load(std::memory_order_acquire) == static_cast<int>(keys->keys.size());
}

bool SearchEngine::waitForKeys(int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    while (!keysComplete()) {
        if (timer.elapsed() > timeoutMs) return false;
        QThread::msleep(1);
    }
    return true;
}

QString SearchEngine::keyAt(int position) const
{
    const auto keys = currentKeys();
    if (position < 0 || position >= keys->published.load(std::memory_order_acquire)) return {};
    return keys->keys[static_cast<size_t>(position)];
}

QList<int> SearchEngine::searchNow(const QString& text) const
{
    QList<int> found;
    if (text.isEmpty()) return found;
    const auto keys = currentKeys();
    const int n = keys->published.load(std::memory_order_acquire);
    for (int i = 0; i < n; ++i)
        if (keys->keys[static_cast<size_t>(i)].contains(text, Qt::CaseInsensitive)) found.append(i);
    return found;
}

void SearchEngine::textChanged(const QString& text)
{
    schedule(text, clock_->steadyMs());
}

void SearchEngine::searchSoon(const QString& text)
{
    schedule(text, clock_->steadyMs() - debounceMs_);
}

void SearchEngine::schedule(const QString& text, qint64 typedAtMs)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_ = true;
        pendingText_ = text;
        lastTypedMs_ = typedAtMs;
    }
    wake_.notify_all();
}

void SearchEngine::cancelPending()
{
    std::lock_guard<std::mutex> lock(mutex_);
    pending_ = false;
}

void SearchEngine::debounceLoop()
{
    // Taken on this thread, yet while the engine surely lives: its destructor joins this
    // thread before the object goes.
    QPointer<SearchEngine> self(this);
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_) {
        wake_.wait(lock, [this] { return stop_ || pending_; });
        if (stop_) break;
        // Rest until no keystroke came for debounceMs; a keystroke while asleep moves the
        // end further, so the loop measures again after every wake-up.
        qint64 remaining = 0;
        while (!stop_ && pending_ &&
               (remaining = lastTypedMs_ + debounceMs_ - clock_->steadyMs()) > 0) {
            lock.unlock();
            clock_->sleepFor(remaining, &stop_);
            lock.lock();
        }
        if (stop_) break;
        if (!pending_) continue;
        const QString text = pendingText_;
        pending_ = false;
        lock.unlock();
        // A search typed while the keys are still being built waits for them: searching
        // part of the table would miss commodities, and nothing would search again.
        while (!keysComplete()) {
            {
                std::lock_guard<std::mutex> stopping(mutex_);
                if (stop_) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        postGuarded(self, [self, text] {
            if (self) emit self->searchStarted(text);
        });
        const QList<int> found = searchNow(text);
        postGuarded(self, [self, text, found] {
            if (self) emit self->resultsReady(text, found);
        });
        lock.lock();
    }
}

} // namespace qorv
