#pragma once
// A search over many items by short keys (pinyin initials and codes): one engine for
// every commodity or market search of the client; each screen brings its own key, store
// and hand-back.
//
// Keys are built off the GUI thread when the engine is made, while the user may already
// type: a search reads a consistent snapshot, the keys published so far, never a key
// being written (the key table is sized once and each key is published after it is
// whole). Typing is debounced on the injectable clock: a burst of keystrokes gives one
// search, debounceMs after the last one, and its results reach the GUI thread together,
// ready to be put in place just before the list reloads.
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

class Quotation_SearchEngine : public QObject {
    Q_OBJECT
public:
    using KeyFunction = std::function<QString(const QString&)>;

    // sources: one text per item, in item order; key: what a source is searched by.
    Quotation_SearchEngine(QStringList sources, KeyFunction key, std::shared_ptr<Clock> clock = Clock::current(),
                           qint64 debounceMs = 300, QObject* parent = nullptr);
    ~Quotation_SearchEngine() override;

    int itemCount() const;
    // Keys published so far; all of them once the build is done.
    int keysBuilt() const;
    bool keysComplete() const { return keysBuilt() == itemCount(); }
    // Blocks (real time, bounded) until every key is built; false on time-out.
    bool waitForKeys(int timeoutMs = 5000) const;
    // The key of an item already published (null otherwise).
    QString keyAt(int position) const;

    // Items whose key contains text, letters compared without case, in item order, over
    // the keys built so far. An empty text finds nothing.
    QList<int> searchNow(const QString& text) const;

    // A keystroke: the search for text runs once typing has rested debounceMs.
    void textChanged(const QString& text);
    // Drops a search not yet run.
    void cancelPending();

signals:
    // On the GUI thread, when a debounced search begins and when it has its results.
    void searchStarted(const QString& text);
    void resultsReady(const QString& text, const QList<int>& positions);

private:
    struct Keys;
    void debounceLoop();

    std::shared_ptr<Keys> keys_;
    std::shared_ptr<Clock> clock_;
    qint64 debounceMs_;
    std::thread builder_;
    std::thread debouncer_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool pending_ = false;
    QString pendingText_;
    qint64 lastTypedMs_ = 0;
    std::atomic<bool> stop_{false};
};

} // namespace qorv
