/*
 * Two worker threads serve a search: one turns sources into keys and publishes how many are
 * finished, the other waits for typing to rest and then scans those keys. Readers take the count
 * first and stay below it, so the key table needs no lock. The pending text, its flag and the last
 * keystroke time reach the debounce thread under mutex_, and its signals go out through MainQueue.
 */
#include "Quotation/Controller/Quotation_SearchEngine.h"

#include "platform/MainQueue.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <vector>

namespace qorv {

// Shared with the builder thread, which may still be finishing a key when the engine
// goes: the thread holds its own reference.
struct Quotation_SearchEngine::Keys {
    std::vector<QString> keys;   // sized once; key i is written before published passes i
    std::atomic<int> published{0};
    std::atomic<bool> stop{false};
};

Quotation_SearchEngine::Quotation_SearchEngine(QStringList sources, KeyFunction key, std::shared_ptr<Clock> clock,
                                               qint64 debounceMs, QObject* parent)
    : QObject(parent), keys_(std::make_shared<Keys>()), clock_(clock ? std::move(clock) : Clock::system()),
      debounceMs_(debounceMs)
{
    // The full size is set before the builder starts, so no later growth can move strings a reader
    // is looking at.
    keys_->keys.resize(static_cast<size_t>(sources.size()));
    builder_ = std::thread([keys = keys_, sources = std::move(sources), key = std::move(key)] {
        for (int i = 0; i < sources.size() && !keys->stop.load(); ++i) {
            keys->keys[static_cast<size_t>(i)] = key(sources.at(i));
            // This release store pairs with the acquire load in keysBuilt: whoever reads i + 1
            // also sees key i whole.
            keys->published.store(i + 1, std::memory_order_release);
        }
    });
    debouncer_ = std::thread([this] { debounceLoop(); });
}

Quotation_SearchEngine::~Quotation_SearchEngine()
{
    keys_->stop = true;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    clock_->interrupt();
    // Both threads are joined before the members go, as debounceLoop works on this. A key being
    // built is finished first.
    debouncer_.join();
    builder_.join();
}

int Quotation_SearchEngine::itemCount() const
{
    return static_cast<int>(keys_->keys.size());
}

int Quotation_SearchEngine::keysBuilt() const
{
    return keys_->published.load(std::memory_order_acquire);
}

bool Quotation_SearchEngine::waitForKeys(int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    while (!keysComplete()) {
        if (timer.elapsed() > timeoutMs) return false;
        QThread::msleep(1);
    }
    return true;
}

QString Quotation_SearchEngine::keyAt(int position) const
{
    if (position < 0 || position >= keysBuilt()) return {};
    return keys_->keys[static_cast<size_t>(position)];
}

QList<int> Quotation_SearchEngine::searchNow(const QString& text) const
{
    QList<int> found;
    if (text.isEmpty()) return found;
    // One count serves the whole scan: with 40 of 100 keys built, positions 0 to 39 are searched.
    const int n = keysBuilt();
    for (int i = 0; i < n; ++i)
        if (keys_->keys[static_cast<size_t>(i)].contains(text, Qt::CaseInsensitive)) found.append(i);
    return found;
}

void Quotation_SearchEngine::textChanged(const QString& text)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_ = true;
        pendingText_ = text;
        lastTypedMs_ = clock_->now().toMSecsSinceEpoch();
    }
    wake_.notify_all();
}

void Quotation_SearchEngine::cancelPending()
{
    std::lock_guard<std::mutex> lock(mutex_);
    pending_ = false;
}

void Quotation_SearchEngine::debounceLoop()
{
    QPointer<Quotation_SearchEngine> self(this);
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_) {
        wake_.wait(lock, [this] { return stop_ || pending_; });
        if (stop_) break;
        // Rest until no keystroke came for debounceMs; a keystroke while asleep moves the
        // end further, so the loop measures again after every wake-up.
        qint64 remaining = 0;
        while (!stop_ && pending_ &&
               (remaining = lastTypedMs_ + debounceMs_ - clock_->now().toMSecsSinceEpoch()) > 0) {
            // The mutex is free during the sleep so that textChanged can record a newer keystroke.
            // With a 300 ms rest, a key at 1000 sets the end at 1300, and another at 1250 moves it
            // to 1550.
            lock.unlock();
            clock_->sleepFor(remaining, &stop_);
            lock.lock();
        }
        if (stop_) break;
        if (!pending_) continue;
        const QString text = pendingText_;
        // Cleared before the scan, so a keystroke arriving during it sets the flag again and gets
        // its own search.
        pending_ = false;
        lock.unlock();
        MainQueue::post(this, [self, text] {
            if (self) emit self->searchStarted(text);
        });
        const QList<int> found = searchNow(text);
        MainQueue::post(this, [self, text, found] {
            if (self) emit self->resultsReady(text, found);
        });
        lock.lock();
    }
}

} // namespace qorv
