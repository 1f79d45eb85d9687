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
    const Routes routes_;
    RefreshRule refreshRule_;
    OwedRequery owedRequery_;
    bool usesRefreshRule_ = false;
};

} // namespace qorv
