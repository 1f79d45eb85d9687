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

class NavigationController;
class TitleTabBar;
class ViewController;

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
    // Asks before an action with the bank's running session (SessionConfirmation::ask), in
    // the bank's title and with its confirm and cancel titles: once that session ends the
    // question goes with it, and a tap that races it sends nothing and says why.
    void confirmAction(const QString& message, std::function<void()> confirmed) const;
    InFlightLock& requestLock() { return lock_; }

    // Sends through the module's channel under the screen's lock; false when nothing went
    // out (no channel, or a request of this screen is still out).
    template <typename ReplyT, typename Request>
    bool sendRequest(std::shared_ptr<Request> request, std::function<void(TypedReply<ReplyT>)> done)
    {
        return BankKit_Channel::send<ReplyT>(bankProfile_, std::move(request), lock_, LifetimeGuard(this),
                                             std::move(done));
    }

    // A request that moves money or changes a contract tells its outcome to the trader
    // whether or not its screen still shows when the answer comes: the trader may go back
    // while it is out. The module's presenter (its error tool) shows the success, the
    // refusal (a re-logon code takes the module's re-logon road) or, once the answer is
    // lost after the request went out whole, that the outcome is unknown; the module's
    // balance and flow screens hear of every success and unknown outcome. What belongs
    // to the screen runs only while the screen lives.
    struct Movement {
        // A movement is made with the step that empties what a second tap would resend: a
        // movement without one does not compile.
        explicit Movement(Resendable clearResend) : clearResend(std::move(clearResend)) {}

        // The log line of a refused answer ("%@" the server's message); none when null.
        const char* failureLog = nullptr;
        // Which answer codes are a success; empty for the profile's rule.
        std::function<bool(qint64 code)> succeeded;
        // Empties what a second tap would resend (amount, passwords, SMS code, the choice
        // confirmed) once the answer was lost.
        Resendable clearResend;
        // Asks again for what this screen shows of the outcome (an available amount, a
        // contract list) once the answer was lost; may be empty.
        std::function<void()> requery;
        // The screen's own follow-up of an answer, success or refusal, after the trader
        // was told; may be empty.
        std::function<void(bool succeeded)> answered;
        // Whether the request may move money: the module's balances and flows then ask again
        // after a success or an unknown outcome. A password change moves none.
        bool movesMoney = true;
        // The module's string key of what the trader is told once the answer was lost; null
        // for the module's unknown-outcome text. A change whose outcome decides what the
        // trader must type next (a password) says so.
        const char* unknownKey = nullptr;
    };
    // What the trader is told of a success, made from the answer alone.
    struct MovementSuccess {
        // Shown with the module's confirm button (an empty one in the module's words of an
        // accepted request).
        QString message;
        // The button's action on the screen; skipped once the screen is gone.
        std::function<void()> confirmed;
        // The bank's page to open instead of the message, on the navigation the screen was
        // in (it outlives the screen); empty when the answer names no page.
        std::function<ViewController*()> page;
    };
    template <typename ReplyT>
    using MovementTold = std::function<MovementSuccess(const ReplyT& reply)>;
    // A success told with message, whose confirm button then leaves page for the one below
    // it (skipped once the page has gone).
    static MovementSuccess toldThenBack(ViewController* page, const QString& message);

    // The module notification (ModuleNotifications) posted after a movement answered as a
    // success or whose outcome is unknown: balances and flows on screen ask again.
    static inline const QString kMoneyMovedNotification = QStringLiteral("bankMoneyMoved");
    static QString moneyMovedName(const BankKitProfile& profile)
    {
        return profile.module.notificationName(kMoneyMovedNotification);
    }

    // Sends a movement under the screen's lock; told makes the success from the answer.
    // False when nothing went out.
    template <typename ReplyT, typename Request>
    bool sendMovement(std::shared_ptr<Request> request, Movement movement, MovementTold<ReplyT> told)
    {
        const std::shared_ptr<HttpTrade> transport = BankKit_Channel::prepare(bankProfile_, *request);
        if (!transport) return false;
        // The transport empties the form itself when the answer is lost and the screen lives.
        Resendable forgetResendable = movement.clearResend;
        auto road = std::make_shared<MovementRoad>(roadOf(std::move(movement)));
        // The transport is held for the answer: leaving the screen may end the module's
        // session, and the session's transport with it.
        return lock_.sendOutliving<ReplyT>(
            transport, std::shared_ptr<const Request>(std::move(request)), this,
            std::function<void(TypedReply<ReplyT>, BankKit_BaseVC*)>(
                [road, told = std::move(told)](TypedReply<ReplyT> reply, BankKit_BaseVC* screen) {
                    road->screen = screen;
                    if (!reply.ok()) {
                        road->failed(*reply.error);
                        return;
                    }
                    const auto& result = reply->result;
                    const qint64 code = result ? result->retCode() : 0;
                    const QString message = result ? result->retMessage : QString();
                    if (!road->isSuccess(code)) {
                        road->refused(code, message);
                        return;
                    }
                    QORV_LOG_INFO("%@", message);
                    road->succeeded(told ? told(*reply.reply) : MovementSuccess{message, {}, {}});
                }),
            std::move(forgetResendable));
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
            tools.processNSError(AlertCause::outcome(), text);
            return false;
        }
        const auto& result = reply->result;
        const qint64 code = result ? result->retCode() : 0;
        if (profile.succeeded(code)) return true;
        const QString message = result ? result->retMessage : QString();
        QorvLog::logf(true, QorvLogLevelInfo, QorvLogFlagError, __FILE__, __func__, __LINE__,
                      QString::fromUtf8(failureLog), message);
        tools.processErrorResponse(AlertCause::outcome(), code, message);
        return false;
    }

private:
    // What a movement's answer needs once its screen may be gone: nothing of the screen
    // but a guarded pointer.
    struct MovementRoad {
        BankKitProfile profile;
        Movement movement;
        QString sender;
        QPointer<NavigationController> navigation;
        QPointer<BankKit_BaseVC> screen;
        // The store and session the movement went out in; a re-logon code answers for
        // them even once leaving the screens has ended them.
        std::shared_ptr<BankKit_MemoryData> store;
        std::shared_ptr<const BankKitSession> session;
        bool isSuccess(qint64 code) const;
        void failed(const QorvError& error) const;
        void refused(qint64 code, const QString& message) const;
        void succeeded(const MovementSuccess& success) const;
        void announce() const;
    };
    MovementRoad roadOf(Movement movement) const;
    void queryStarted();
    void queryEnded();

    const BankKitProfile bankProfile_;
    InFlightLock lock_;
    int queriesOut_ = 0;
};

} // namespace qorv
