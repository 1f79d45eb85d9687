#pragma once
// What every page of the delivery-declaration frame shares: its requests go to the
// delivery servlet (the session's settlementHttpTrade), an accepted delisting, declaration
// or withdrawal is announced to the module ("broadcast_delayOrder") and confirmed in an
// alert, and a declaration's settlement properties open in the full-window popup.
//
// A page's request that creates something on the server (a delisting, a declaration) goes
// out under the page's InFlightLock: the page stays busy and sends no second one until
// that request's own reply or failure, whatever the page's other requests answer first.
// A failure after it went out whole says the outcome is unknown and has the lists
// queried again instead of inviting a second try.
#include "M6TradeTemplate/Delivery/M6Trade_PropertyViews.h"
#include "M6TradeTemplate/Queries/M6Trade_QueryScreen.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/NoDataView.h"
#include "platform/ui/TableView.h"

#include <QPointer>

namespace qorv {

class M6Trade_DeliveryScreen : public M6Trade_QueryScreen {
    Q_OBJECT
public:
    explicit M6Trade_DeliveryScreen(M6TradeProfile profile, QWidget* parent = nullptr);

    // Asks the servlet for the properties of declaration orderBillNum; an accepted reply
    // with rows opens the popup over the key window, one without rows opens nothing.
    void queryOrderProperties(const QString& orderBillNum);
    // The popup opened last, while it is up.
    M6Trade_CommodityPropertyView* propertyView() const { return propertyView_; }
    // Whether the page's delisting or declaration is out, waiting for its own outcome.
    bool isSubmissionInFlight() const { return submission_.isLocked(); }

protected:
    std::shared_ptr<HttpTrade> transport() const override { return memory()->settlementHttpTrade(); }
    // Posts the module's delayOrder notification, then the success alert of textKey whose
    // button runs after while page lives (page may be null: gone already).
    static void announceSuccess(const M6TradeProfile& profile, M6Trade_DeliveryScreen* page, const QString& textKey,
                                const std::function<void()>& after);
    // Ends the activity indicator (kept while a submission is out) and, on a list page,
    // the pull-down refresh.
    void endRefreshing();
    // Sends a delisting or declaration under the page's lock, with the activity indicator
    // shown until its own outcome; false, and nothing sent, while one is out. Its outcome
    // is told also once the trader has left the page: a success posts the module's
    // delayOrder notification and shows the alert of successKey, whose button runs after
    // while this page lives; a refusal goes the module's way; a lost answer is told as
    // unknown and has the lists asked again.
    template <typename Reply, typename Request>
    bool sendSubmission(std::shared_ptr<Request> request, const QString& successKey, std::function<void()> after)
    {
        const auto transport = this->transport();
        if (!transport) return false;
        const M6TradeProfile profile = this->profile();
        const QString sender = QString::fromLatin1(metaObject()->className());
        const bool sent = submission_.sendOutliving<Reply>(
            *transport, std::shared_ptr<const Request>(std::move(request)), this,
            std::function<void(TypedReply<Reply>, M6Trade_DeliveryScreen*)>(
                [profile, sender, successKey, after = std::move(after)](TypedReply<Reply> r, M6Trade_DeliveryScreen* page) {
                    if (!r.ok()) submissionFailed(profile, sender, page, *r.error);
                    else if (r.reply->result && r.reply->result->retCode() < 0)
                        submissionRefused(profile, r.reply.get(), r.reply->result->retCode(), r.reply->result->message());
                    else announceSuccess(profile, page, successKey, after);
                    if (page) page->endRefreshing();
                }),
            // The page forgets what it was about to submit: the submission may stand.
            [this] { forgetSubmission(); });
        if (sent) showActivityIndicatorView();
        return sent;
    }

    // A page whose list fills it: it queries each time it will appear and on a pull-down,
    // and shows the no-data band over an empty list.
    void setUpList(TableView* table);
    void showRowCount(qsizetype rows);
    NoDataView* listNoDataView() const { return noData_; }
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

    // A refusal is logged at error level under the name of the refused request, then
    // goes the module's way.
    void refused(const ResponseVO* reply, qint64 code, const QString& message) override;

    // After a lost answer of the page's delisting or declaration: empties what a second
    // tap would send again (a page whose form went with its sheet has nothing left).
    virtual void forgetSubmission() {}

private:
    // The outcome of a submission; page is null once it has gone.
    static void submissionFailed(const M6TradeProfile& profile, const QString& sender, M6Trade_DeliveryScreen* page,
                                 const QorvError& error);
    static void submissionRefused(const M6TradeProfile& profile, const ResponseVO* reply, qint64 code,
                                  const QString& message);

    InFlightLock submission_;
    QPointer<M6Trade_CommodityPropertyView> propertyView_;
    QPointer<TableView> list_;
    QPointer<NoDataView> noData_;
};

} // namespace qorv
