#pragma once
// Base of every screen of a quote module: the trade kit's query screen (requests sent
// through the session's trade transport, refusals and failures taken by the module's
// error presenter), its title of market name over trader ID and commodity names read from
// the module's session, and the kit's no-data band with the module bundle's picture and
// text.
#include "QuoteTemplate/QuoteTradeProfile.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"
#include "TradeKit/QueryScreen.h"

#include <QPointer>

namespace qorv {

class NoDataView;

class QuoteTrade_BaseVC : public QueryScreen {
    Q_OBJECT
public:
    explicit QuoteTrade_BaseVC(QuoteTradeProfile profile, QWidget* parent = nullptr);
    // succeeded: the screen's own success rule (empty: the module's).
    QuoteTrade_BaseVC(QuoteTradeProfile profile, std::function<bool(qint64)> succeeded, QWidget* parent = nullptr);

    const QuoteTradeProfile& profile() const { return profile_; }
    // The title and commodity names of the module's session.
    static Hooks sessionHooks(const QuoteTradeProfile& profile);
    // The commodity's name from the module's list, or null when the list lacks it.
    QString getCommodityNameWith(const QString& commodityID) const;
    // Asks trade management for the commodity's quotation screen of the module's market and
    // pushes it, its bottom bar hidden, on this screen's (or its container's) navigation.
    void goQuotation(const QString& commodityID);
    // The empty-data band, hidden until a list screen shows it.
    NoDataView* headerView() const { return headerView_; }

    // The module's record of a role carrying the session's trader and session; null
    // without a session's transport (nothing is then asked, nor waited for).
    template <typename Request>
    std::shared_ptr<Request> sessionRequest(const QString& role) const
    {
        auto request = profile_.makeRecord<Request>(role);
        return fillSession(*request) ? request : nullptr;
    }
    bool fillSession(QuoteTrade_SessionRequestVO& request) const;

    // The module's error presenter's routes, with a success rule.
    static Routes errorRoutes(const QuoteTradeProfile& profile, std::function<bool(qint64)> succeeded);

    // Sends a list query of the module's session with the activity indicator showing.
    // Only the latest list query's answer counts (a later one asks from the same stamp or
    // a newer one, so it holds every change of an earlier one still out). A transport
    // failure is logged for this screen and shown before failed runs; answered gets the
    // reply whatever its code.
    template <typename Reply, typename Request>
    void sendListQuery(std::shared_ptr<Request> request, std::function<void(const Reply&)> answered,
                       std::function<void()> failed)
    {
        const auto transport = this->transport();
        if (!transport) return;
        showActivityIndicatorView();
        const quint64 query = ++listQuery_;
        QPointer<QuoteTrade_BaseVC> self(this);
        transport->sendAsync<Reply>(std::shared_ptr<const Request>(std::move(request)), LifetimeGuard(this),
                                    [self, query, answered = std::move(answered), failed = std::move(failed)](
                                        TypedReply<Reply> reply) {
                                        if (!self || query != self->listQuery_) return;
                                        if (reply.ok()) {
                                            self->queryAnswered();
                                            answered(*reply.reply);
                                            return;
                                        }
                                        self->failed(*reply.error);
                                        if (failed) failed();
                                    });
    }

    // Has requery run on the GUI thread after each of the module's own accepted actions
    // (an order, a close of any kind, a cancel, a stop set or withdrawn: what the profile's
    // ownActionNotifications() names) and after the further names given, so a list never
    // shows the trader a state the trader has just changed. Notifications of one GUI-loop
    // turn (a stop posts three) give one requery; pauseMs delays it (0: the next turn).
    void requeryOnOwnActions(const QStringList& alsoNames, std::function<void()> requery, int pauseMs = 0);

protected:
    void viewDidLoad() override;
    std::shared_ptr<HttpTrade> transport() const override;

private:
    quint64 listQuery_ = 0;
    bool requeryPending_ = false;
    const QuoteTradeProfile profile_;
    NoDataView* headerView_ = nullptr;
};

} // namespace qorv
