#pragma once
// A screen's board poller: asks the whole board's best prices on its first tick and every
// third tick after, with a change counter of its own, and merges each reply into its
// module's quote table (Listing_QuoteTable).
//
// - The first request carries counter "0" (the whole board); each later one the C of the
//   previous reply. A reply without C asks the whole board next; a transport failure
//   keeps the counter, so the next request asks again from where it was.
// - A reply to a counter other than "0" that carries RP (any value) posts the board
//   profile's commodity-reload notification first; then the rows are merged and the quote
//   notification is posted with the reply as object. Both go out on this thread, naming the
//   poster's module.
//   A profile whose reload restarts the board (reloadRestartsBoard) merges nothing of
//   that reply and asks for the whole board next.
// - A refusal (negative code) goes to the session's refusal handler (the module's error
//   tool, which knows its re-logon codes); a transport failure is logged and goes to its
//   transport-failure handler. Both go as a repeating cause ("poller"): a board failing
//   every poll stands as one alert, not one per poll. Polling goes on either way.
// - setCommodityID() with a different commodity polls at the next tick.
// - The board family is the profile's: the sale markets' board has no reload request, and
//   its RP is not read.
#include "ListingKit/Listing_BoardProfile.h"
#include "ListingKit/Listing_Session.h"
#include "TradeKit/TickPoller.h"

#include <QMutex>

namespace qorv {

class Listing_BoardPoller : public TickPoller {
    Q_OBJECT
public:
    static constexpr int kTicksPerRequest = 3;

    using Session = Listing_Session;

    Listing_BoardPoller(Listing_BoardProfile profile, Session session, std::shared_ptr<Clock> clock = Clock::current());
    ~Listing_BoardPoller() override;

    const Listing_BoardProfile& boardProfile() const { return profile_; }
    void setCommodityID(const QString& commodityID) { setSubject(commodityID); }
    QString commodityID() const { return subject(); }
    QString counter() const;
    void setCounter(const QString& counter);

protected:
    void poll(const QString&) override { queryBoard(); }
    void queryBoard();

private:
    // One exchange of the profile's board family and its merge.
    template <typename Request, typename Reply>
    void queryBoardWith(const QString& requestRole, QString Request::*counterField);

    const Listing_BoardProfile profile_;
    const Session session_;
    mutable QMutex mutex_;
    QString counter_ = QStringLiteral("0");
};

} // namespace qorv
