#pragma once
// What every M6 trade list and query screen does alike: requests stamped with the
// session's trader and session, sent through the session's trade transport with the reply
// delivered on the GUI thread while the screen lives; a negative return code handed to the
// module's error path (re-logon codes, message alert) and a transport failure logged and
// shown; and, for the screens that keep one, the refresh rule driving their query.
#include "M6TradeTemplate/Lists/M6Trade_RefreshRule.h"
#include "M6TradeTemplate/M6Trade_BaseVC.h"
#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "M6TradeTemplate/M6Trade_SystemTools.h"
#include "HttpTrade/QorvLog.h"

#include <functional>
#include <memory>

namespace qorv {

class NoDataView;

class M6Trade_QueryScreen : public M6Trade_BaseVC {
    Q_OBJECT
public:
    explicit M6Trade_QueryScreen(M6TradeProfile profile, QWidget* parent = nullptr);

    std::shared_ptr<M6Trade_MemoryData> memory() const { return M6Trade_MemoryData::forProfile(profile()); }
    // The refresh rule, for screens that call useRefreshRule().
    M6Trade_RefreshRule& refreshRule() { return refreshRule_; }

    // The screen's query (the refresh rule and the notifications run it).
    virtual void query() {}

    // The module's record of a role, with U and SI of the session.
    template <typename Request>
    std::shared_ptr<Request> sessionRequest(const QString& role) const
    {
        auto request = profile().makeRecord<Request>(role);
        const auto s = memory()->session();
        request->userID = s->traderID;
        request->sessionID = s->sessionID;
        return request;
    }

    // Sends the request; on the GUI thread later, while the screen lives: success gets a
    // reply whose return code is 0 or more, a negative code goes to the error path, a
    // failure is logged and shown. done runs after any outcome.
    template <typename Reply, typename Request>
    void send(std::shared_ptr<Request> request, std::function<void(const std::shared_ptr<Reply>&)> success,
              std::function<void()> done = {})
    {
        const auto transport = this->transport();
        if (!transport) return;
        transport->template sendAsync<Reply>(std::shared_ptr<const Request>(std::move(request)), this,
                                             [this, success = std::move(success), done = std::move(done)](TypedReply<Reply> r) {
                                                 if (!r.ok()) failed(*r.error);
                                                 else if (r.reply->result && r.reply->result->retCode() < 0)
                                                     refused(r.reply.get(), r.reply->result->retCode(), r.reply->result->message());
                                                 else success(r.reply);
                                                 if (done) done();
                                             });
    }

protected:
    // The transport send() uses: the trade servlet's, unless a screen talks to another.
    virtual std::shared_ptr<HttpTrade> transport() const { return memory()->httpTrade(); }
    void refused(const ResponseVO* reply, qint64 code, const QString& message);
    // Trade management's quotation screen of the commodity, pushed over this one; nothing
    // is pushed when no screen comes back (quotation not connected).
    void goToQuotation(const QString& commodityID);
    void failed(const QorvError& error);

    // Queries on each of the notifications (module names, any thread) and on coming back
    // as the rule says; with queryOnNotification false a notification only marks the
    // screen for its next appearance.
    void useRefreshRule(const QStringList& notificationNames, bool queryOnNotification = true);
    // The module's notification name ("broadcast_order" -> "Timebargain_broadcast_order").
    QString notification(const char* name) const { return profile().module.notificationName(QLatin1String(name)); }

    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    M6Trade_RefreshRule refreshRule_;
    bool usesRefreshRule_ = false;
};

} // namespace qorv
