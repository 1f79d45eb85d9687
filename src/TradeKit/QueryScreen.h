#pragma once
// What every trade list and query screen does alike: requests sent through the module's
// transport with the reply delivered on the GUI thread while the screen lives; a reply the
// module's success rule refuses (by default a negative return code) handed to the
// module's error path (re-logon codes, message alert) and a transport failure logged and
// shown; for the screens that keep one, the refresh rule driving their query; and the
// re-query a lost answer asked for, asked again until it answers (OwedRequery).
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "HttpTrade/ResponseVO.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/ModuleBaseVC.h"
#include "TradeKit/RefreshRule.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace qorv {

class QueryScreen : public ModuleBaseVC {
    Q_OBJECT
public:
    // The module's error paths and its success rule.
    struct Routes {
        // A refused reply: its return code and message.
        std::function<void(const ResponseVO* reply, qint64 code, const QString& message)> refused;
        // A transport failure and its text.
        std::function<void(const QorvError& error, const QString& text)> failed;
        // Whether a reply's return code is success; empty: 0 or more.
        std::function<bool(qint64 code)> succeeded;
    };

    QueryScreen(ModuleProfile module, Hooks hooks, Routes routes, QWidget* parent = nullptr);

    // The refresh rule, for screens that call useRefreshRule().
    RefreshRule& refreshRule() { return refreshRule_; }

    // The screen's query (the refresh rule and the notifications run it).
    virtual void query() {}

    // Sends the request; on the GUI thread later, while the screen lives: success gets a
    // reply the success rule accepts, any other goes to the error path, a failure is
    // logged and shown. done runs after any outcome.
    template <typename Reply, typename Request>
    void send(std::shared_ptr<Request> request, std::function<void(const std::shared_ptr<Reply>&)> success,
              std::function<void()> done = {})
    {
        const auto transport = this->transport();
        if (!transport) return;
        transport->template sendAsync<Reply>(std::shared_ptr<const Request>(std::move(request)), this,
                                             [this, success = std::move(success), done = std::move(done)](TypedReply<Reply> r) {
                                                 if (!r.ok()) {
                                                     failed(*r.error);
                                                 } else {
                                                     queryAnswered();
                                                     if (r.reply->result && !succeeded(r.reply->result->retCode()))
                                                         refused(r.reply.get(), r.reply->result->retCode(),
                                                                 r.reply->result->message());
                                                     else success(r.reply);
                                                 }
                                                 if (done) done();
                                             });
    }

    // Sends an action (an order placed or withdrawn, a declaration withdrawn) on the
    // transport's road for it (HttpTrade::sendAction): its outcome comes while the transport
    // lives, whether or not the screen does. A reply the success rule accepts goes to
    // success, which must touch the screen only through a guard of its own; a refusal goes
    // to the module's error path; a failure after the request went out is told as an unknown
    // outcome and posts requeryNotification (a module name, marked as a lost answer's
    // re-query) so the lists that show the outcome ask again; a failure before, the
    // transport's text. forgetResendable empties what a second tap would send again (the
    // transport runs it while the screen lives once the answer is lost; it is required).
    // done runs after any outcome, while the screen lives.
    template <typename Reply, typename Request>
    void sendOutliving(std::shared_ptr<Request> request, const QString& requeryNotification,
                       std::function<void(const std::shared_ptr<Reply>&)> success, std::function<void()> done,
                       Resendable forgetResendable)
    {
        const auto transport = this->transport();
        if (!transport) return;
        transport->template sendAction<Reply>(
            std::shared_ptr<const Request>(std::move(request)), this,
            std::function<void(TypedReply<Reply>, QueryScreen*)>(
                [road = outlivingRoad(requeryNotification), success = std::move(success),
                 done = std::move(done)](TypedReply<Reply> r, QueryScreen* screen) {
                    if (!r.ok()) {
                        outlivingFailed(road, screen, *r.error);
                    } else {
                        if (screen) screen->queryAnswered();
                        const qint64 code = r.reply->result ? r.reply->result->retCode() : 0;
                        if (r.reply->result && !road.succeeded(code))
                            outlivingRefused(road, screen, r.reply.get(), code, r.reply->result->message());
                        else success(r.reply);
                    }
                    if (screen && done) done();
                }),
            std::move(forgetResendable));
    }

protected:
    // The transport send() uses; none sends nothing.
    virtual std::shared_ptr<HttpTrade> transport() const { return nullptr; }
    bool succeeded(qint64 code) const { return routes_.succeeded ? routes_.succeeded(code) : code >= 0; }
    // A screen whose refusals say more (a log line naming the request) adds it here.
    virtual void refused(const ResponseVO* reply, qint64 code, const QString& message);
    // A transport failure of one of the screen's queries: shown, and asked again later
    // while a lost answer's re-query is owed.
    void failed(const QorvError& error);
    // One of the screen's queries answered (a screen with a send of its own calls it).
    void queryAnswered() { owedRequery_.answered(); }
    // Has requery run on the GUI thread after each notification of names that re-queries
    // after a lost answer; the screen then owes it until one of its queries answers.
    void oweRequeryOn(const QStringList& names, std::function<void()> requery);

    // Queries on each of the notifications (module names, any thread) and on coming back
    // as the rule says; with queryOnNotification false a notification only marks the
    // screen for its next appearance.
    void useRefreshRule(const QStringList& notificationNames, bool queryOnNotification = true);
    // The module's notification name ("broadcast_order" -> "Timebargain_broadcast_order").
    QString notification(const char* name) const { return module().notificationName(QLatin1String(name)); }

    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    // What an outliving request's outcome needs besides the screen.
    struct OutlivingRoad {
        ModuleProfile module;
        Routes routes;
        QString sender;
        QString requeryNotification;
        bool succeeded(qint64 code) const { return routes.succeeded ? routes.succeeded(code) : code >= 0; }
    };
    OutlivingRoad outlivingRoad(const QString& requeryNotification) const;
    // The outcome of an outliving request; screen is null once it has gone.
    static void outlivingFailed(const OutlivingRoad& road, QueryScreen* screen, const QorvError& error);
    static void outlivingRefused(const OutlivingRoad& road, QueryScreen* screen, const ResponseVO* reply, qint64 code,
                                 const QString& message);

    const Routes routes_;
    RefreshRule refreshRule_;
    OwedRequery owedRequery_;
    bool usesRefreshRule_ = false;
};

} // namespace qorv
