#pragma once
// The pollers of an issue/sale session and the holding snapshot.
// - The system-time poller asks the trade servlet for the time on its first tick and every
//   systemTimeTicks after; it keeps the store's date and, on a new trade day, posts the
//   module's trade-day notification once (the store reloads on this thread). A failed
//   reload is retried at the next poll. A transport failure is logged and the next try
//   comes at the normal cadence; a re-logon code goes to the error tool, and polling goes on.
// - The quotation poller asks the quote of one commodity on its first tick, after a change
//   of commodity and every quotationTicks; each reply is posted as the module's quotation
//   notification. One of the profile's re-logon codes is reported and ends the poller;
//   other refusals are dropped.
// - The holding snapshot asks the holdings on a worker, publishes them as a new list and
//   hands the store's list to its block on the GUI thread, the cached one when it failed.
#include "IssueSaleTemplate/IssueSaleProfile.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "TradeKit/TickPoller.h"
#include "TradeKit/TradeHeartbeat.h"

#include <functional>
#include <memory>

namespace qorv {

class IssueSale_CommodityDataQueryRequestVO;

class IssueSale_SystemTimeThread : public TickPoller {
    Q_OBJECT
public:
    IssueSale_SystemTimeThread(IssueSaleProfile profile, std::weak_ptr<IssueSale_MemoryData> memory,
                               std::shared_ptr<Clock> clock = Clock::current());
    ~IssueSale_SystemTimeThread() override;

protected:
    void poll(const QString&) override;

private:
    const IssueSaleProfile profile_;
    const std::weak_ptr<IssueSale_MemoryData> memory_;
};

// The system-time role of a generation with a trade-server heartbeat: TradeHeartbeat's
// beat every systemTimeTicks on the door's transport, over this session's store. A
// failed trade-day reload is retried at the next beat. A re-logon code is reported once
// (the host hears it; the store ends or stays by the profile's re-logon end) and the
// heartbeat stops until the next logon.
class IssueSale_HeartbeatThread : public TickPoller {
    Q_OBJECT
public:
    IssueSale_HeartbeatThread(IssueSaleProfile profile, std::weak_ptr<IssueSale_MemoryData> memory,
                              std::shared_ptr<Clock> clock = Clock::current());
    ~IssueSale_HeartbeatThread() override;

protected:
    void poll(const QString&) override;

private:
    const IssueSaleProfile profile_;
    const std::weak_ptr<IssueSale_MemoryData> memory_;
    std::shared_ptr<HeartbeatHost> host_;
    std::unique_ptr<TradeHeartbeat> heartbeat_;
};

class IssueSale_CommodityQuotationThread : public TickPoller {
    Q_OBJECT
public:
    IssueSale_CommodityQuotationThread(IssueSaleProfile profile, std::weak_ptr<IssueSale_MemoryData> memory,
                                       std::shared_ptr<Clock> clock = Clock::current());
    ~IssueSale_CommodityQuotationThread() override;

    // A different commodity is polled at the next tick; the same one changes nothing.
    void setCommodityID(const QString& commodityID) { setSubject(commodityID); }
    QString commodityID() const { return subject(); }

    // The quote request of a commodity on the session, as every poll sends it.
    static std::shared_ptr<IssueSale_CommodityDataQueryRequestVO> quoteRequest(const IssueSaleProfile& profile,
                                                                             const IssueSaleSession& session,
                                                                             const QString& commodityID);

protected:
    void poll(const QString& commodityID) override;

private:
    const IssueSaleProfile profile_;
    const std::weak_ptr<IssueSale_MemoryData> memory_;
};

class IssueSale_HoldingCommodityInfoTrade {
public:
    using Block = std::function<void(const IssueSale_MemoryData::HoldingRows&)>;
    // Whether a failure of the query is told (GUI thread): a page answers whether it is
    // still shown (PageQuery::tellsFailure); what is the failure's text, for the log.
    using Tells = std::function<bool(const QString& what)>;
    // Returns at once; block runs on the GUI thread. A failure is logged and told through
    // the error tool; with tells, a failure other than a re-logon code is told only when
    // tells answers so (a re-logon code ends the session whoever asked).
    static void getHoldingQueryDataWithBlack(const IssueSaleProfile& profile, Block block, Tells tells = nullptr);
};

} // namespace qorv
