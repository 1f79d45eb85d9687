#pragma once
// The session's system-time poller: asks the server's time on its first tick and every
// 30th tick after, keeps the memory's date and trade day, and posts the module's trade-day
// notification when the trade day changes (on this thread; the memory restarts the session
// in its handler, here). A re-logon code is reported through the module's error tool (once
// per session) and ends the poller; other server codes are left to the session start and
// the screens. A transport failure is shown (one module alert at a time) and polling goes on.
#include "M6TradeTemplate/M6TradeProfile.h"
#include "TradeKit/TickPoller.h"

#include <memory>

namespace qorv {

class M6Trade_MemoryData;

class M6Trade_SystemTimeThread : public TickPoller {
    Q_OBJECT
public:
    static constexpr int kTicksPerRequest = 30;

    M6Trade_SystemTimeThread(M6TradeProfile profile, std::weak_ptr<M6Trade_MemoryData> memory,
                             std::shared_ptr<Clock> clock = Clock::current());
    ~M6Trade_SystemTimeThread() override;

protected:
    void poll(const QString&) override { querySystemTime(); }
    // One request and its handling.
    void querySystemTime();

private:
    const M6TradeProfile profile_;
    const std::weak_ptr<M6Trade_MemoryData> memory_;
};

// An order form's quotation poller: asks the quotation of one commodity on its first tick,
// every 3rd tick after, and on the first tick after the commodity changed; posts each
// reply as the module's commodity-quotation notification (on this thread).
class M6Trade_CommodityQuotationThread : public TickPoller {
    Q_OBJECT
public:
    static constexpr int kTicksPerRequest = 3;

    M6Trade_CommodityQuotationThread(M6TradeProfile profile, std::weak_ptr<M6Trade_MemoryData> memory,
                                     std::shared_ptr<Clock> clock = Clock::current());
    ~M6Trade_CommodityQuotationThread() override;

    // A different commodity (a nil current one counts as different) is polled on the next
    // tick; the same one changes nothing.
    void setCommodityID(const QString& commodityID) { setSubject(commodityID); }
    QString commodityID() const { return subject(); }

protected:
    void poll(const QString& commodityID) override { queryQuotation(commodityID); }
    void queryQuotation(const QString& commodityID);

private:
    const M6TradeProfile profile_;
    const std::weak_ptr<M6Trade_MemoryData> memory_;
};

} // namespace qorv
