#pragma once
// The delay-quotation poller of the declaration page: "delay_hq" on its first tick and
// every 3rd tick after, asking what the memory's delay-quotation list asks (StampedList:
// whole until the session's first answer is taken, else what changed since its stamp).
// A reply with the module's success code is posted as the module's "broadcast_delay_hq"
// (on this thread, an Announcement as object: the reply with its ask); a transport
// failure is logged; any other code posts nothing and starts no re-logon: the page's own
// query is the one that reports. The poller leaves the memory's cache and stamp to the
// page that hears it.
#include "M3TradeTemplate/M3TradeProfile.h"
#include "TradeKit/StampedList.h"
#include "TradeKit/TickPoller.h"

#include <memory>

namespace qorv {

class M3Trade_MemoryData;
class M3Trade_DelayHqQueryResponseVO;

class M3Trade_DelayHQThread : public TickPoller {
    Q_OBJECT
public:
    static constexpr int kTicksPerRequest = 3;

    // What the poller posts: a reply and what its request asked of the memory's list, so
    // the page takes it as the answer to that ask.
    struct Announcement {
        std::shared_ptr<M3Trade_DelayHqQueryResponseVO> reply;
        StampedList::Ask ask;
    };

    M3Trade_DelayHQThread(M3TradeProfile profile, std::weak_ptr<M3Trade_MemoryData> memory,
                          std::shared_ptr<Clock> clock = Clock::current());
    ~M3Trade_DelayHQThread() override;

    // "Timebargain_broadcast_delay_hq" for the time-bargain module.
    static QString quotationNotification(const M3TradeProfile& profile);

protected:
    void poll(const QString& subject) override;

private:
    const M3TradeProfile profile_;
    const std::weak_ptr<M3Trade_MemoryData> memory_;
};

} // namespace qorv
