#pragma once
// The quote module's polling threads, on the trade kit's tick poller (one tick a second of
// the injected clock):
// - quotations, every tick: the market's latest quotations into the memory, and the
//   module's quotation notification with the reply's items by commodity (as the
//   notification's object, a QuoteTrade_MemoryData::Quotations) after a reply that
//   carried any. Transport failures and other refusals show nothing; a refusal with one of
//   the presenter's re-logon codes goes to trade management once per session
//   (ModuleAlerts::reportReLogonOf), ends the session and stops the poller (so does the
//   trade-time poller's).
// - trade time, on the first tick and every fifth after a reply: the server's date, and
//   on a new trade day the module's trade-day notification (on this thread; the memory
//   restarts the session in its handler). A transport failure is logged and asked again
//   at the next tick; so is a new trade day, should this thread still run.
// - funds, while the funds screen shows: "firm_info" at once and every tenth tick, the
//   reply delivered to the screen on the GUI thread (to nobody once it is gone).
#include "HttpTrade/HttpTrade.h"
#include "QuoteTemplate/QuoteTradeProfile.h"
#include "TradeKit/SessionStore.h"
#include "TradeKit/TickPoller.h"

#include <memory>

namespace qorv {

class QuoteTrade_MemoryData;

class QuoteTrade_QuotationThread : public TickPoller {
    Q_OBJECT
public:
    static constexpr int kTicksPerRequest = 1;

    QuoteTrade_QuotationThread(QuoteTradeProfile profile, std::weak_ptr<QuoteTrade_MemoryData> memory,
                               std::shared_ptr<Clock> clock = Clock::current());
    ~QuoteTrade_QuotationThread() override;

protected:
    void poll(const QString&) override;

private:
    const QuoteTradeProfile profile_;
    const std::weak_ptr<QuoteTrade_MemoryData> memory_;
};

class QuoteTrade_TradeTimeThread : public TickPoller {
    Q_OBJECT
public:
    static constexpr int kTicksPerRequest = 5;

    QuoteTrade_TradeTimeThread(QuoteTradeProfile profile, std::weak_ptr<QuoteTrade_MemoryData> memory,
                               std::shared_ptr<Clock> clock = Clock::current());
    ~QuoteTrade_TradeTimeThread() override;

protected:
    void poll(const QString&) override;

private:
    // Stores the server's day; a new one is announced (the memory restarts the session)
    // and asked again at the next tick. True when the day stays.
    bool followTradeDay(QuoteTrade_MemoryData& memory, const QString& tradeDay, const QString& nowDate,
                        SessionStore::Epoch epoch);

    const QuoteTradeProfile profile_;
    const std::weak_ptr<QuoteTrade_MemoryData> memory_;
};

class QuoteTrade_FirmQueryThread : public TickPoller {
    Q_OBJECT
public:
    static constexpr int kTicksPerRequest = 10;

    // firmInfoVC: the funds screen, held without ownership.
    QuoteTrade_FirmQueryThread(QuoteTradeProfile profile, std::weak_ptr<QuoteTrade_MemoryData> memory,
                               ResponseDelegate firmInfoVC, std::shared_ptr<Clock> clock = Clock::current());
    ~QuoteTrade_FirmQueryThread() override;

    QString commodityID() const { return subject(); }
    void setCommodityID(const QString& id) { setSubject(id); }

protected:
    void poll(const QString&) override;

private:
    const QuoteTradeProfile profile_;
    const std::weak_ptr<QuoteTrade_MemoryData> memory_;
    const ResponseDelegate firmInfoVC_;
};

} // namespace qorv
