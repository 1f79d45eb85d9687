#pragma once
// The board poller that one session's screens share (the sale markets' listing boards and
// order forms). Every screen that needs quotes holds it; it starts with the first hold and
// stops when the last holder lets go, however the holders come and go: a holder leaving
// never stops the poller under the others. A hold may name the commodity to poll (the
// newest named one is polled). The session's store keeps it, so a new session or the end
// of the session stops it too.
#include "ListingKit/Listing_BoardPoller.h"
#include "TradeKit/SessionStore.h"

#include <QMutex>
#include <functional>
#include <memory>

namespace qorv {

class Listing_SharedBoardPoller : public std::enable_shared_from_this<Listing_SharedBoardPoller> {
public:
    using Make = std::function<std::shared_ptr<Listing_BoardPoller>()>;
    // A holder's share; the poller runs while any share is alive.
    using Hold = std::shared_ptr<const void>;

    explicit Listing_SharedBoardPoller(Make make);
    ~Listing_SharedBoardPoller();
    Listing_SharedBoardPoller(const Listing_SharedBoardPoller&) = delete;
    Listing_SharedBoardPoller& operator=(const Listing_SharedBoardPoller&) = delete;

    // The store's shared poller, made (not started) on first use; null when the store's
    // session has ended.
    static std::shared_ptr<Listing_SharedBoardPoller> forStore(SessionStore& store, const Make& make);
    // The store's shared poller when one was made; null otherwise (nothing is made).
    static std::shared_ptr<Listing_SharedBoardPoller> existingFor(const SessionStore& store);

    // Starts the poller when nobody held it; an empty commodity keeps the polled one.
    Hold hold(const QString& commodityID = QString());
    // The running poller, or null when nobody holds it.
    std::shared_ptr<Listing_BoardPoller> poller() const;
    int holders() const;

private:
    void release();
    const Make make_;
    mutable QMutex mutex_;
    int holders_ = 0;
    std::shared_ptr<Listing_BoardPoller> poller_;
};

} // namespace qorv
