#pragma once
// The session-check thread: every 30 seconds it asks the entrance trade server of each
// logged-on record of the current trader ID (one trader ID may be logged on in several
// markets) whether the session still holds. A refused record is marked with the server's
// message and never checked again; when it is the current trader's, the logon-again alert
// follows at once, whichever tab is selected and whatever screen is on top (it closes the
// quick panels, pickers and confirmations of the ended session as it rises). A server that cannot be reached is asked again after a longer wait each
// time (30 s doubled up to kMaxBackoffMs), back to every 30 seconds once it answers: a
// passing network fault must not leave the trader unwatched for the rest of the day. The
// thread ends only when refusals have marked every record of the current trader ID; the
// next logon starts a new one.
//
// Both threads log what changes, not every pass: a record's first check and a check of a
// record whose mode or server changed, a failure when it differs from the last one logged
// (or follows a success). A session that holds all day writes one line, not one every 30
// seconds, and a message service that stays away one line, not one every 3 seconds.
#include "platform/PollingThread.h"

#include <QHash>
#include <QString>
#include <optional>

namespace qorv {

// The failure a polling thread logged last: the same failure again is not logged, a
// different one or one after a success is.
class TradeManager_FailureLog {
public:
    bool shouldLog(const QString& failure)
    {
        if (last_ && *last_ == failure) return false;
        last_ = failure;
        return true;
    }
    void succeeded() { last_.reset(); }

private:
    std::optional<QString> last_;
};

class TradeManager_CheckTradeLogonThread : public PollingThread {
public:
    explicit TradeManager_CheckTradeLogonThread(std::shared_ptr<Clock> clock = Clock::current());
    ~TradeManager_CheckTradeLogonThread() override;

    static constexpr qint64 kPeriodMs = 30'000;
    static constexpr qint64 kMaxBackoffMs = 8 * kPeriodMs;
    // The wait after the given number of passes in a row that met a transport failure.
    static qint64 waitAfterFailures(int failures);

    // On the GUI thread: marks the current trader when it is the refused one and shows
    // the alert then.
    static void alertMessage(const QString& message, const QString& refusedKey, const QString& traderID);

protected:
    void run() override;

private:
    enum class Pass { Checked, TransportFailed, NothingLeft };
    Pass checkPass();

    // Per record key, the trader, mode and server its check was last logged with.
    QHash<QString, QString> loggedChecks_;
    TradeManager_FailureLog failures_;
};

// The message thread: every 3 seconds it asks the current trader's message service for
// new messages, announces them as one local notification and tells the M6 modules
// ("receiveTradeBackM6"). It keeps one sender, made on the current trader's host after a
// session check there, and makes a new one when that host changes.
class TradeManager_CheckManagerThread : public PollingThread {
public:
    explicit TradeManager_CheckManagerThread(std::shared_ptr<Clock> clock = Clock::current());
    ~TradeManager_CheckManagerThread() override;

    static constexpr qint64 kPeriodMs = 3'000;
    static QString messageServicePath() { return QStringLiteral("/msv-frontend/mobileHttpServlet"); }
    static QString receiveTradeBackM6() { return QStringLiteral("receiveTradeBackM6"); }

protected:
    void run() override;

private:
    void messagePass();
    void logFailure(const QString& text);
    std::shared_ptr<class HttpTrade> httptrade_;
    TradeManager_FailureLog failures_;
};

// Lets the memory data make these threads (called when the facade starts).
void installTradeManagerThreads();

} // namespace qorv
