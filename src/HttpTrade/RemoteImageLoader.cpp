/*
 * Fetches pictures by address on a background queue, with askers for the same address and folder
 * sharing one download. load(), prefetch() and wait() ask through join(), which adds the asker to
 * an open flight, starts a new one, or refuses while a recent failure is remembered. The queued
 * job ends in finish(), which closes the flight and hands the picture, null on failure, to those
 * waiting. The flight table, failure table and generation counter are touched only under mutex_.
 */
#include "HttpTrade/RemoteImageLoader.h"

#include "HttpTrade/NetWorkFile.h"
#include "platform/Clock.h"
#include "platform/GuardedPost.h"
#include "platform/MainQueue.h"
#include "platform/ResetHooks.h"

#include <QMutexLocker>
#include <QObject>
#include <QPointer>
#include <QWaitCondition>

#include <vector>

namespace qorv {

namespace {

[[maybe_unused]] const bool remoteImagesReset =
    ResetHooks::add("remote images", [] { RemoteImageLoader::shared().resetForTests(); });

// One cache file per folder and address: the same address in two folders is two files.
QString keyOf(const QString& url, const QString& directory)
{
    // The line break keeps the two parts apart: folder "a" with address "bc" would otherwise share
    // a key with folder "ab" and address "c".
    return directory + u'\n' + url;
}

} // namespace

// One download and its askers. The queued job holds its own reference, so the askers are still
// answered after a reset empties the table.
struct RemoteImageLoader::Flight {
    quint64 generation = 0;
    std::vector<Deliver> waiting;
};

RemoteImageLoader::RemoteImageLoader() : queue_(QStringLiteral("qorv.images"), kWorkers) {}

RemoteImageLoader& RemoteImageLoader::shared()
{
    // Never destroyed, like the shared background queue: a download may still run when
    // the program ends.
    static RemoteImageLoader* loader = new RemoteImageLoader;
    return *loader;
}

QImage RemoteImageLoader::cached(const QString& url, const QString& directory)
{
    if (url.isEmpty()) return QImage();
    return directory.isEmpty() ? NetWorkFile::getLocalImageWithURL(url) : NetWorkFile::getLocalImageWithURL(url, directory);
}

// False means the address failed recently and deliver will never be called, so the caller must
// answer its asker itself.
bool RemoteImageLoader::join(const QString& url, const QString& directory, Deliver deliver)
{
    const QString key = keyOf(url, directory);
    std::shared_ptr<Flight> started;
    {
        QMutexLocker lock(&mutex_);
        if (const auto failed = failedUntil_.constFind(key); failed != failedUntil_.constEnd()) {
            // A failure at 1000 holds back askers until 1000 + kFailureMemoryMs; at exactly that
            // time the entry is dropped and a new download starts.
            if (Clock::current()->steadyMs() < *failed) return false;
            failedUntil_.erase(failed);
        }
        if (const auto flight = flights_.constFind(key); flight != flights_.constEnd()) {
            (*flight)->waiting.push_back(std::move(deliver));
            return true;
        }
        started = std::make_shared<Flight>();
        started->generation = generation_;
        started->waiting.push_back(std::move(deliver));
        // Entered before the job is queued, under the same lock as the lookup, so a second asker
        // joins this flight instead of starting another.
        flights_.insert(key, started);
    }
    queue_.asyncDetached([this, key, started, url, directory] {
        QImage image;
        // Whatever ends the download, its flight ends with it: a flight left open would
        // hold every later asker of the address for good.
        try {
            image = NetWorkFile::getImageWithUrl(url, directory, kTimeoutMs);
        } catch (...) {
            // No picture: a failure like any other.
        }
        finish(key, started, image);
    });
    return true;
}

void RemoteImageLoader::finish(const QString& key, const std::shared_ptr<Flight>& flight, const QImage& image)
{
    std::vector<Deliver> waiting;
    {
        QMutexLocker lock(&mutex_);
        // Taken under the lock that also removes the flight, so no asker can join after the list
        // was emptied and be left unanswered.
        waiting.swap(flight->waiting);
        // A flight of before a reset belongs to no table any more.
        if (flight->generation == generation_) {
            flights_.remove(key);
            if (image.isNull()) {
                const qint64 now = Clock::current()->steadyMs();
                // Addresses come from servers: the table keeps only what it still holds back.
                for (auto it = failedUntil_.begin(); it != failedUntil_.end();) it = *it <= now ? failedUntil_.erase(it) : ++it;
                failedUntil_.insert(key, now + kFailureMemoryMs);
            }
        }
    }
    // Called with the lock released, so a deliver may ask the loader again without blocking on
    // mutex_.
    for (const Deliver& deliver : waiting) deliver(image);
}

void RemoteImageLoader::load(const QString& url, const QObject* context, Done done, const QString& directory)
{
    if (url.isEmpty() || !done) return;
    const QPointer<const QObject> guard(context);
    // Shared because both the delivery and the refusal below need the one callable.
    auto shared = std::make_shared<Done>(std::move(done));
    const bool asked = join(url, directory, [guard, shared](const QImage& image) {
        postGuarded(guard, [shared, image] { (*shared)(image); });
    });
    if (!asked) postGuarded(guard, [shared] { (*shared)(QImage()); });
}

void RemoteImageLoader::prefetch(const QString& url, const QString& directory)
{
    if (url.isEmpty()) return;
    // finish() calls each entry without testing it, so this is an empty lambda and not a null
    // function.
    join(url, directory, [](const QImage&) {});
}

QImage RemoteImageLoader::wait(const QString& url, const QString& directory)
{
    if (url.isEmpty()) return QImage();
    if (const QImage kept = cached(url, directory); !kept.isNull()) return kept;
    // The main thread is never blocked: it gets a null picture now, and the download only fills
    // the cache for a later call.
    if (MainQueue::isMainThread()) {
        prefetch(url, directory);
        return QImage();
    }
    struct Latch {
        QMutex mutex;
        QWaitCondition done;
        bool ended = false;
        QImage image;
    };
    // Shared with the callback, which may still be unlocking the mutex when the woken waiter
    // returns.
    auto latch = std::make_shared<Latch>();
    const bool asked = join(url, directory, [latch](const QImage& image) {
        QMutexLocker lock(&latch->mutex);
        latch->image = image;
        latch->ended = true;
        latch->done.wakeAll();
    });
    if (!asked) return QImage();
    // The flag is tested before sleeping, so a picture delivered before this point is not missed,
    // and a spurious wake-up sleeps again.
    QMutexLocker lock(&latch->mutex);
    while (!latch->ended) latch->done.wait(&latch->mutex);
    return latch->image;
}

// Counts queued downloads as well as running ones.
int RemoteImageLoader::inFlight() const
{
    QMutexLocker lock(&mutex_);
    return static_cast<int>(flights_.size());
}

int RemoteImageLoader::waiting(const QString& url, const QString& directory) const
{
    QMutexLocker lock(&mutex_);
    const auto flight = flights_.constFind(keyOf(url, directory));
    return flight == flights_.constEnd() ? 0 : static_cast<int>((*flight)->waiting.size());
}

void RemoteImageLoader::resetForTests()
{
    QMutexLocker lock(&mutex_);
    flights_.clear();
    failedUntil_.clear();
    // Running downloads are not stopped. The new number keeps their finish() from removing a newer
    // flight under the same key or recording a failure.
    ++generation_;
}

} // namespace qorv
