#pragma once
// The M3 trade module's quotation pollers.
// - An order form's poller asks "commodity_data_query" for its commodity on its first
//   tick, every 3rd tick after, and on the first tick after the commodity changed; a
//   reply with the module's success code is posted as the module's
//   "broadcast_commodity_hq" (on this thread), or under the notification it was made
//   with (a condition form's own poller); a transport failure is logged, any other
//   code posts nothing.
// - The single-commodity poller asks "query_commodity" for its commodity on every tick
//   and posts a reply with rows as "broadcast_interface_commodity_hq"; a failure, a
//   refusal or a reply without rows ends the tick through the poller's log. Nothing in
//   the module starts it.
#include "M3TradeTemplate/M3TradeProfile.h"
#include "TradeKit/TickPoller.h"

#include <memory>

namespace qorv {

class M3Trade_MemoryData;

class M3Trade_CommodityHQThread : public TickPoller {
    Q_OBJECT
public:
    static constexpr int kTicksPerRequest = 3;

    M3Trade_CommodityHQThread(M3TradeProfile profile, std::weak_ptr<M3Trade_MemoryData> memory,
                              std::shared_ptr<Clock> clock = Clock::current(), QString notification = {});
    ~M3Trade_CommodityHQThread() override;

    // A different commodity (a nil current one counts as different) is polled on the next
    // tick; the same one changes nothing.
    void setCommodityID(const QString& commodityID) { setSubject(commodityID); }
    QString commodityID() const { return subject(); }
    QString quotationNotification() const;

protected:
    void poll(const QString& commodityID) override;

private:
    const M3TradeProfile profile_;
    const std::weak_ptr<M3Trade_MemoryData> memory_;
    const QString notification_;
};

class M3Trade_InterfaceCommodityHQThread : public TickPoller {
    Q_OBJECT
public:
    M3Trade_InterfaceCommodityHQThread(M3TradeProfile profile, std::weak_ptr<M3Trade_MemoryData> memory,
                                       std::shared_ptr<Clock> clock = Clock::current());
    ~M3Trade_InterfaceCommodityHQThread() override;

    void setCommodityID(const QString& commodityID) { setSubject(commodityID); }
    QString quotationNotification() const;

protected:
    void poll(const QString& commodityID) override;

private:
    const M3TradeProfile profile_;
    const std::weak_ptr<M3Trade_MemoryData> memory_;
};

} // namespace qorv
