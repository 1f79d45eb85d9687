#pragma once
// A search over many items by short keys (pinyin initials and codes): one engine for
// every commodity or market search of the client. Each screen brings its own key
// function, keeps its own item store and hands the choice back its own way; the engine
// answers item positions.
//
// Keys are built off the GUI thread, while the trader may already type: a search reads a
// consistent snapshot, the keys published so far, never a key being written (the table
// is sized once per build and each key is published after it is whole; a new build
// publishes a new table). Typing is debounced on the injectable clock: a burst of
// keystrokes gives one search, debounceMs after the last one, run on the engine's own
// thread, and its results reach the GUI thread together.
#include "platform/Clock.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace qorv {

class SearchEngine : public QObject {
    Q_OBJECT
public:
    using KeyFunction = std::function<QString(const QString&)>;
    static constexpr qint64 kDebounceMs = 300;

    // An engine with no keys yet (build() gives it some).
    explicit SearchEngine(std::shared_ptr<Clock> clock = Clock::current(), qint64 debounceMs = kDebounceMs,
                          QObject* parent = nullptr);
    // An engine that starts building the keys of sources at once.
    SearchEngine(QStringList sources, KeyFunction key, std::shared_ptr<Clock> clock = Clock::current(),
                 qint64 debounceMs = kDebounceMs, QObject* parent = nullptr);
    ~SearchEngine() override;

    // Builds the key of every source (one text per item, in item order) on a worker and
    // publishes them one by one; keysReady() follows on the GUI thread once all are
    // published, unless the engine or the build is gone by then. A build replaces the
    // keys of an earlier one.
    void build(QStringList sources, KeyFunction key);

    int itemCount() const;
    // Keys published so far; all of them once the build is done.
    int keysBuilt() const;
    bool keysComplete() const;
    // Blocks (real time, bounded) until every key is built; false on time-out.
    bool waitForKeys(int timeoutMs = 5000) const;
    // The key of an item already published (null otherwise).
    QString keyAt(int position) const;

    // Items whose key contains text, letters compared without case, in item order, over
    // the keys built so far. An empty text finds nothing.
    QList<int> searchNow(const QString& text) const;

    // A keystroke: the search for text runs once typing has rested debounceMs.
    void textChanged(const QString& text);
    // The search for text runs on the engine's thread without waiting for a pause.
    void searchSoon(const QString& text);
    // Drops a search not yet run.
    void cancelPending();

signals:
    void keysReady();
    // On the GUI thread, when a debounced search begins and when it has its results.
    void searchStarted(const QString& text);
    void resultsReady(const QString& text, const QList<int>& positions);

private:
    struct Keys;
    std::shared_ptr<Keys> currentKeys() const;
    void schedule(const QString& text, qint64 typedAtMs);
    void debounceLoop();

    mutable std::mutex keysMutex_;
    std::shared_ptr<Keys> keys_;
    std::thread builder_;
    std::shared_ptr<Clock> clock_;
    qint64 debounceMs_;
    std::thread debouncer_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool pending_ = false;
    QString pendingText_;
    qint64 lastTypedMs_ = 0;
    std::atomic<bool> stop_{false};
};

} // namespace qorv
