#pragma once
// The one rule for a lost answer. After a request that moves money, goods or a position (an
// order, a delisting, an application, a movement) has gone out whole, a transport failure
// or a late answer does not say it failed: the server may have done it and lost only the
// answer. Every form that sends such a request then does the same three things:
// - empties what a second tap would send again (the quantity, a password, the chosen
//   receipts): the request may stand, and a tap on the unchanged form would place it twice;
// - tells the trader that the outcome is unknown, never inviting a retry;
// - has the lists that show the outcome query again.
// A failure before the request went out whole is an ordinary failure: the form keeps what
// the trader typed, and the caller shows the transport's text.
//
// A form states its part once, when it sends (what it empties, how it is told, which lists
// ask again); the emptying is not optional, so no form can forget it.
//
// GUI thread only.
#include "HttpTrade/HttpTrade.h"
#include "TradeKit/ModuleProfile.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

namespace qorv {

class LostAnswer {
public:
    struct Form {
        // Logged as the sender of the failure (the form's class name).
        QString sender;
        // Empties what a second tap would send again. Required.
        std::function<void()> forget;
        // Shows the unknown-outcome text the way the form shows its errors.
        std::function<void(const QString& text)> show;
        // Asks again for what shows the outcome (posts the lists' notification, queries the
        // form's own quantity).
        std::function<void()> requery;
    };

    // Whether error leaves the outcome unknown: the request had gone out whole.
    static bool isLost(const QorvError& error);
    // The text of a failed request of module: the transport's own text when it never went
    // out whole, else that the outcome is unknown (the module's text, else the kit's).
    static QString text(const QorvError& error, const ModuleProfile& module);

    // The unknown-outcome text told while the trader it belongs to is not current
    // (another trader is, or nobody): the lists asked again are not his, or there are none
    // left, so it sends him to that trader's orders instead. Any other text as it is.
    static QString textForAbsentTrader(const QString& told);

    // Runs the rule when error is a lost answer and answers true; answers false, having
    // done nothing, when the request never went out whole (the caller's ordinary road).
    static bool handle(const QorvError& error, const ModuleProfile& module, const Form& form);

    // The userInfo key, set true, of a notification posted by postRequery(): the lists it
    // has query again owe the trader the outcome (see OwedRequery).
    static inline const QString kRequeryKey = QStringLiteral("afterLostAnswer");
    static bool isRequery(const Notification& notification);
    // The module's notification that has its lists query again, posted by poster and
    // marked as the re-query of a lost answer.
    static std::function<void()> postRequery(const ModuleProfile& module, const QString& notificationName,
                                             QObject* poster);
};

// A list asked again after a lost answer owes the trader that outcome until one of its
// queries answers: the connection that lost the answer is often still down, and a list
// left as it was shows a position or an order that may have changed. While owed, a
// failed query is asked again once the module's connection answers again (its pollers'
// replies change its session store) or, at the latest, at the next poll (every kPollMs on
// the injected clock), without waiting for the trader's pull to refresh.
//
// GUI thread only; the store's notifications may come on any thread.
class OwedRequery {
public:
    static constexpr qint64 kPollMs = 5000;

    OwedRequery(const ModuleProfile& module, QObject* owner, std::shared_ptr<Clock> clock = Clock::current());
    ~OwedRequery();
    OwedRequery(const OwedRequery&) = delete;
    OwedRequery& operator=(const OwedRequery&) = delete;

    // The list's re-query after a lost answer is about to go out: requery is what asks
    // again if it fails.
    void owe(std::function<void()> requery);
    // A query of the list answered (accepted or refused by the server): nothing is owed.
    void answered();
    // A query of the list failed in transport: while owed, asked again as said above.
    void failed();
    bool isOwed() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace qorv
