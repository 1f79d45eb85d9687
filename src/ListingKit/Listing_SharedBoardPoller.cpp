/*
 * Counts the holders of one poller and ties its life to that count. forStore keeps a single shared
 * object in the session store; hold makes and starts the poller when there is none and hands back
 * a token, whose destructor calls release, which takes the poller out at zero. mutex_ guards the
 * poller and the count, and a stopped poller is retired after the lock is let go.
 */
#include "ListingKit/Listing_SharedBoardPoller.h"

#include "TradeKit/RetiredThreads.h"

#include <QMutexLocker>

namespace qorv {

namespace {

struct SharedBoardPollerSlot {
    std::shared_ptr<Listing_SharedBoardPoller> shared;
};

const StoreKey<SharedBoardPollerSlot>& sharedBoardPollerKey()
{
    static const StoreKey<SharedBoardPollerSlot> key("issueTrade");
    return key;
}

// Lets go of its share when the last copy of the hold goes.
struct SharedBoardPollerShare {
    std::function<void()> release;
    ~SharedBoardPollerShare()
    {
        if (release) release();
    }
};

void retireBoardPoller(std::shared_ptr<Listing_BoardPoller> poller)
{
    if (!poller) return;
    RetiredThreads::retire(std::move(poller));
    RetiredThreads::reap();
}

} // namespace

Listing_SharedBoardPoller::Listing_SharedBoardPoller(Make make) : make_(std::move(make)) {}

Listing_SharedBoardPoller::~Listing_SharedBoardPoller()
{
    retireBoardPoller(std::move(poller_));
}

std::shared_ptr<Listing_SharedBoardPoller> Listing_SharedBoardPoller::forStore(SessionStore& store, const Make& make)
{
    const SessionStore::Epoch epoch = store.epoch();
    if (epoch == 0) return nullptr;
    store.update(sharedBoardPollerKey(), epoch, [&](const SharedBoardPollerSlot& current) {
        // A later caller gets the object already there, and its own make is not used.
        if (current.shared) return current;
        return SharedBoardPollerSlot{std::make_shared<Listing_SharedBoardPoller>(make)};
    });
    return store.snapshot(sharedBoardPollerKey())->shared;
}

std::shared_ptr<Listing_SharedBoardPoller> Listing_SharedBoardPoller::existingFor(const SessionStore& store)
{
    return store.snapshot(sharedBoardPollerKey())->shared;
}

Listing_SharedBoardPoller::Hold Listing_SharedBoardPoller::hold(const QString& commodityID)
{
    {
        QMutexLocker lock(&mutex_);
        if (!poller_ && make_) {
            poller_ = make_();
            if (poller_) {
                if (!commodityID.isEmpty()) poller_->setCommodityID(commodityID);
                poller_->start();
            }
        } else if (poller_ && !commodityID.isEmpty()) {
            poller_->setCommodityID(commodityID);
        }
        // Counted even when make_ gave no poller: the share still calls release when it goes, and
        // the next hold tries make_ again.
        ++holders_;
    }
    auto share = std::make_shared<SharedBoardPollerShare>();
    // Weak, so a hold that outlives the shared object does nothing when it goes and does not keep
    // the poller alive.
    share->release = [weak = weak_from_this()] {
        if (const auto shared = weak.lock()) shared->release();
    };
    return share;
}

void Listing_SharedBoardPoller::release()
{
    std::shared_ptr<Listing_BoardPoller> stopped;
    {
        QMutexLocker lock(&mutex_);
        if (holders_ > 0) --holders_;
        // With two holds, the first to go leaves 1 and the poller runs on; the second leaves 0 and
        // swaps it out, so the next hold makes a new one.
        if (holders_ == 0) stopped.swap(poller_);
    }
    retireBoardPoller(std::move(stopped));
}

std::shared_ptr<Listing_BoardPoller> Listing_SharedBoardPoller::poller() const
{
    QMutexLocker lock(&mutex_);
    return poller_;
}

int Listing_SharedBoardPoller::holders() const
{
    QMutexLocker lock(&mutex_);
    return holders_;
}

} // namespace qorv
