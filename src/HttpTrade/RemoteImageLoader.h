#pragma once
// The one road every remote picture of the client takes (market logos, notice pictures,
// advertisements): the download cache's pictures fetched on a queue that nothing else
// uses, never on a queue that runs what a trader waits for. A logo that hangs is only
// looked at; a logon, a switch or a trader's order queued behind it would wait out its
// time-out, so pictures keep to a few workers of their own.
//
// - What arrived is kept (the download cache's folders) and read from there after.
// - One download per address in flight, whoever asks: every screen that asks meanwhile
//   waits for that one and gets its picture. A cell shown again and again asks again and
//   again; the address is still fetched once.
// - A download gives up after a time of its own, well under the exchanges' default.
// - An address that failed is not asked again for a while (on the injectable clock):
//   a screen opened again and again over a hung file server does not fill the queue anew
//   each time. Whoever asks meanwhile is told at once that there is no picture.
// - A download works for no one in particular: it runs outside its first asker's cancel
//   token and send origin, so one asker giving up ends it for none of the others.
#include "platform/DispatchQueue.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>
#include <functional>
#include <memory>

class QObject;

namespace qorv {

class RemoteImageLoader {
public:
    static constexpr int kWorkers = 4;
    // A picture is a few kilobytes: a download still going after this has hung.
    static constexpr int kTimeoutMs = 10000;
    static constexpr qint64 kFailureMemoryMs = 60000;

    static RemoteImageLoader& shared();

    // The picture already kept for url in the cache folder `directory` (empty: the
    // cache's "images"), else null. Never downloads; any thread.
    static QImage cached(const QString& url, const QString& directory = QString());

    // Fetches url's picture (from the cache when kept) and hands it to done on the GUI
    // thread, null when there is none; dropped when context has gone by then. Called on
    // context's own thread. An empty url asks for nothing and calls nothing.
    using Done = std::function<void(const QImage& image)>;
    void load(const QString& url, const QObject* context, Done done, const QString& directory = QString());
    // Fetches url's picture into the cache for someone who will read it from there later.
    void prefetch(const QString& url, const QString& directory = QString());
    // The picture now. Off the GUI thread it waits for the download (joining one already
    // under way); on the GUI thread, which never waits on the network, it answers the
    // cached picture or null at once and lets the download go on for the next asker.
    QImage wait(const QString& url, const QString& directory = QString());

    // Addresses being downloaded at this moment, and how many askers wait for one.
    int inFlight() const;
    int waiting(const QString& url, const QString& directory = QString()) const;

    // Forgets what is in flight and what failed; downloads under way end on their own.
    void resetForTests();

private:
    struct Flight;
    using Deliver = std::function<void(const QImage& image)>;
    RemoteImageLoader();
    // Adds deliver (run on the worker that ends the download) to url's flight, starting
    // one when none is under way; false (nothing run) when url failed a short while ago.
    bool join(const QString& url, const QString& directory, Deliver deliver);
    void finish(const QString& key, const std::shared_ptr<Flight>& flight, const QImage& image);

    mutable QMutex mutex_;
    QHash<QString, std::shared_ptr<Flight>> flights_;
    // Steady-clock time until which an address that failed is not asked again.
    QHash<QString, qint64> failedUntil_;
    quint64 generation_ = 0;
    DispatchQueue queue_;
};

} // namespace qorv
