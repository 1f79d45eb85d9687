#pragma once
// Base of every bank screen, on the trade kit's module base screen: the title names the
// session's market and trader, the indicator shows while the screen's own request is out
// (its InFlightLock), the edited field stays the profile's margin above the keyboard, and
// replies are read the one way every bank screen reads them.
#include "BankKit/BankKit_Channel.h"
#include "BankKit/BankKit_Tools.h"
#include "HttpTrade/QorvLog.h"
#include "TradeKit/ModuleBaseVC.h"

#include <QPointer>

namespace qorv {

class TitleTabBar;

class BankKit_BaseVC : public ModuleBaseVC {
    Q_OBJECT
public:
    explicit BankKit_BaseVC(BankKitProfile profile, QWidget* parent = nullptr);

    // The title bar's names of the profile's running session (for bank screens on other
    // bases, such as a tab frame).
    static ModuleBaseVC::Hooks titleHooks(const BankKitProfile& profile);
    // The module's colours on a tab frame's titles.
    static void paintTitleTabs(TitleTabBar* bar, const BankKitProfile& profile);

    const BankKitProfile& bankProfile() const { return bankProfile_; }
    BankKit_Tools tools() const { return BankKit_Tools(bankProfile_); }
    InFlightLock& requestLock() { return lock_; }

    // Sends through the module's channel under the screen's lock; false when nothing went
    // out (no channel, or a request of this screen is still out).
    template <typename ReplyT, typename Request>
    bool sendRequest(std::shared_ptr<Request> request, std::function<void(TypedReply<ReplyT>)> done)
    {
        return BankKit_Channel::send<ReplyT>(bankProfile_, std::move(request), lock_, LifetimeGuard(this),
                                             std::move(done));
    }

    // What a screen does with a request that moves money or changes a contract once its
    // answer is lost after the request went out whole (cut, or later than the transport's
    // time-out): the server may have acted on it, so the trader is told the outcome is
    // unknown, what a second tap would send again is emptied, and what shows the outcome
    // is asked again. The module's screens that show balances and flows hear of it too.
    struct Movement {
        // Empties what a second tap would resend (amount, passwords, SMS code).
        std::function<void()> clearResend;
        // Asks again for what this screen shows of the outcome (an available amount, a
        // contract list); may be empty.
        std::function<void()> requery;
    };

    // The module notification (ModuleNotifications) posted after a movement answered as a
    // success or whose outcome is unknown: balances and flows on screen ask again.
    static inline const QString kMoneyMovedNotification = QStringLiteral("bankMoneyMoved");
    static QString moneyMovedName(const BankKitProfile& profile)
    {
        return profile.module.notificationName(kMoneyMovedNotification);
    }

    // sendRequest for a movement: done gets every reply and every failure of a request
    // that never went out whole (the form stays as it was); a failure after it went out
    // takes the unknown-outcome road of movement instead and never reaches done.
    template <typename ReplyT, typename Request>
    bool sendMovement(std::shared_ptr<Request> request, Movement movement, std::function<void(TypedReply<ReplyT>)> done)
    {
        const QPointer<BankKit_BaseVC> self(this);
        return sendRequest<ReplyT>(std::move(request), [self, movement = std::move(movement),
                                                        done = std::move(done)](TypedReply<ReplyT> reply) {
            if (!self) return;
            if (!reply.ok() && InFlightLock::outcomeUnknown(*reply.error)) {
                self->movementOutcomeUnknown(*reply.error, movement);
                return;
            }
            if (reply.ok() && self->bankProfile_.succeeded(reply->result ? reply->result->retCode() : 0))
                self->announceMoneyMoved();
            if (done) done(std::move(reply));
        });
    }

    // Tells the module's balance and flow screens that money may have moved.
    void announceMoneyMoved();
    // Runs requery on this screen whenever a screen of its module announces that money may
    // have moved (for as long as this screen lives).
    void onMoneyMoved(std::function<void()> requery);

    // A query that locks nothing (a list, an amount shown beside a form): it never holds
    // back the screen's own request, its reply never unlocks the form, and a newer query
    // may go out while it is under way (the screen drops what is stale). With
    // showsIndicator the indicator shows while any such query is out. False when nothing
    // went out (no channel).
    template <typename ReplyT, typename Request>
    bool sendQuery(std::shared_ptr<Request> request, std::function<void(TypedReply<ReplyT>)> done,
                   bool showsIndicator = false)
    {
        if (!showsIndicator)
            return BankKit_Channel::sendUnlocked<ReplyT>(bankProfile_, std::move(request), LifetimeGuard(this),
                                                         std::move(done));
        const bool sent = BankKit_Channel::sendUnlocked<ReplyT>(
            bankProfile_, std::move(request), LifetimeGuard(this), [this, done = std::move(done)](TypedReply<ReplyT> r) {
                queryEnded();
                if (done) done(std::move(r));
            });
        if (sent) queryStarted();
        return sent;
    }

    // Whether a reply succeeded by the profile's rule. A transport failure is logged as
    // "<Class> occur error=<text>" and shown in the transport alert; a refused reply is
    // logged with failureLog ("%@" the message) and goes to the error presenter, which
    // knows the re-logon codes.
    template <typename ReplyT>
    bool acceptReply(const TypedReply<ReplyT>& reply, const char* failureLog) const
    {
        return acceptReplyFor(this, bankProfile_, reply, failureLog);
    }

    // The same reading for a bank screen on another base (a tab frame): sender names the
    // screen in the log.
    template <typename ReplyT>
    static bool acceptReplyFor(const QObject* sender, const BankKitProfile& profile, const TypedReply<ReplyT>& reply,
                               const char* failureLog)
    {
        const BankKit_Tools tools(profile);
        if (!reply.ok()) {
            const QString text = HttpTrade::errorTextForCode(reply.error->code);
            QORV_LOG_ERROR("%@ occur error=%@", sender->metaObject()->className(), text);
            tools.processNSError(text);
            return false;
        }
        const auto& result = reply->result;
        const qint64 code = result ? result->retCode() : 0;
        if (profile.succeeded(code)) return true;
        const QString message = result ? result->retMessage : QString();
        QorvLog::logf(true, QorvLogLevelInfo, QorvLogFlagError, __FILE__, __func__, __LINE__,
                      QString::fromUtf8(failureLog), message);
        tools.processErrorResponse(code, message);
        return false;
    }

private:
    void movementOutcomeUnknown(const QorvError& error, const Movement& movement);
    void queryStarted();
    void queryEnded();

    const BankKitProfile bankProfile_;
    InFlightLock lock_;
    int queriesOut_ = 0;
};

} // namespace qorv
