#pragma once
// The trade server's heartbeat of a trading module: on its TickPoller (the first tick,
// then every ticksPerPoll ticks) it sends "sys_time_query" with what the module's memory
// knows (through HeartbeatHost) and brings the memory up to date:
// - the server's date and the newest broadcast ID;
// - the broadcasts since the last poll, as one local notification titled by the
//   module's "broadcast_message" text, each text followed by two line breaks;
// - a trade day other than the memory's: logged, the memory's day set, and the module's
//   "broadcast_change_tradeday" posted on this thread (the memory restarts its session in
//   its handler);
// - a trade total above the memory's count: the module's "broadcast_trade" posted, the poller thread as object (its
//   observers still read the old count); the count then follows the total, down too;
// - trade-back messages of listed commodities as one local notification titled by
//   "tradeBack_message" (the text of each from the profile's format hook); messages of
//   commodities the memory does not list are skipped.
// Posts name the module (ModuleNotifications). A transport failure is logged and the
// next poll comes at its tick. A host whose trade-day reload failed retries it first
// (retryPendingReload), in place of that poll.
//
// A heartbeat may be dropped from its own poller (the trade-day restart runs there and
// replaces it): the poller is retired, not joined, and what the tick in progress reads
// lives as long as the poller does, so that tick still ends normally. A re-logon code is reported once, through the module's
// re-logon step (ModuleAlerts::reportReLogon), and the heartbeat stops until the next
// logon makes a new one; any other error code ends the tick silently.
#include "HttpTrade/HttpTrade.h"
#include "TradeKit/ModuleProfile.h"
#include "TradeKit/TickPoller.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace qorv {

class ReLogonLatch;

// What the heartbeat reads and writes of the module's memory (any thread: the poller's).
class HeartbeatHost {
public:
    virtual ~HeartbeatHost() = default;

    struct Session {
        QString traderID, sessionID;
        std::shared_ptr<HttpTrade> httpTrade;   // null: nothing is sent
    };
    virtual Session heartbeatSession() const = 0;
    virtual QString lastBroadcastID() const = 0;
    virtual void setLastBroadcastID(const QString& id) = 0;
    virtual qint64 tradeCount() const = 0;
    virtual void setTradeCount(qint64 count) = 0;
    virtual QString curTradeDay() const = 0;
    virtual void setCurTradeDay(const QString& day) = 0;
    virtual void setNowDateStr(const QString& date) = 0;
    // The name of a listed commodity; false when the memory does not list it.
    virtual bool commodityName(const QString& commodityID, QString* name) const = 0;
    // The module's re-logon step (ModuleAlerts::reportReLogon): its once-per-session
    // latch, the call of trade management (made on the GUI thread) and the end of the
    // module's session (made on the poller's thread, before that call runs: a host keeps
    // from its ended session what the call needs).
    virtual ReLogonLatch* reLogonLatch() = 0;
    virtual void exitForReLogon(const QString& message) = 0;
    virtual void endSession() = 0;
    // Runs a trade-day reload that failed, in place of a poll; false when none is pending.
    virtual bool retryPendingReload() { return false; }
};

class TradeHeartbeat {
public:
    // One trade-back message, as the format hook receives it.
    struct TradeMessage {
        QString orderNO;
        // The traded quantity; nothing when the reply's text does not read (a word, "NaN"):
        // a notice never tells the trader a quantity the server did not send.
        std::optional<qint64> quantity;
        QString commodityID, commodityName;
        // OPT of a module whose messages carry the traded order's mode (null: none).
        QString orderType;

        // The quantity as a notice prints it: the whole number, "--" when it did not read.
        QString quantityText() const;
        // A notice format of the modules' bundles with its quantity conversion ("%lld")
        // taking the quantity's text, so that a quantity that did not read prints "--".
        static QString quantityAsText(const QString& format);
    };

    struct Profile {
        ModuleProfile module;
        QList<qint64> reLogonCodes;
        int ticksPerPoll = 30;
        // The text of one trade-back message (without the line breaks that follow it).
        // Empty: the module's "trade_back_message" format with the order number, the
        // quantity, the commodity ID and name.
        std::function<QString(const TradeMessage&)> tradeText;
        // Prefixes under which the module names its "sys_time_query" request, in order;
        // empty: the module's class prefix.
        QStringList recordPrefixes;
    };

    TradeHeartbeat(Profile profile, std::weak_ptr<HeartbeatHost> host, std::shared_ptr<Clock> clock = Clock::current());
    ~TradeHeartbeat();
    TradeHeartbeat(const TradeHeartbeat&) = delete;
    TradeHeartbeat& operator=(const TradeHeartbeat&) = delete;

    // Starts polling; with delayFirstPoll the first poll comes ticksPerPoll ticks from now
    // (a heartbeat taking over from one that has just polled).
    void start(bool delayFirstPoll = false);
    // Asks the poller to stop; does not wait (safe from the poller itself).
    void pleaseStop();
    void stopAndWait();
    bool isRunning() const;
    // Whether a re-logon code has stopped it.
    bool stoppedForReLogon() const;

    // One poll, on the calling thread (the poller's own steps call it).
    void beat();

    QString tradeDayChangedNotification() const;
    QString tradeNotification() const;

private:
    // What a poll reads: shared with the poller's loop, so it outlives a heartbeat
    // dropped in the middle of a tick.
    struct Beat;

    std::shared_ptr<Beat> beat_;
    std::shared_ptr<TickPoller> poller_;
};

} // namespace qorv
