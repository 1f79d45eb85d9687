#include "ListingKit/Listing_BoardPoller.h"

#include "HttpTrade/QorvLog.h"
#include "ListingKit/Listing_BoardRecords.h"
#include "ListingKit/Listing_QuoteTable.h"
#include "ListingKit/Listing_SaleBoardRecords.h"
#include "TradeKit/AlertCause.h"
#include "TradeKit/ModuleNotifications.h"

#include <QMutexLocker>

namespace qorv {

namespace {

// A board poll fails again every third tick for as long as the cause lasts (a centre down,
// a reply the client refuses): its failures are one repeating alert, never one per poll.
AlertCause pollFailure()
{
    return AlertCause::repeating(QStringLiteral("poller"));
}

} // namespace

Listing_BoardPoller::Listing_BoardPoller(Listing_BoardProfile profile, Session session, std::shared_ptr<Clock> clock)
    : TickPoller(kTicksPerRequest, {}, std::move(clock)), profile_(std::move(profile)), session_(std::move(session))
{
    setObjectName(profile_.module.className(QStringLiteral("CommodityQuotationThread")));
}

Listing_BoardPoller::~Listing_BoardPoller()
{
    stopAndWait();
}

QString Listing_BoardPoller::counter() const
{
    QMutexLocker lock(&mutex_);
    return counter_;
}

void Listing_BoardPoller::setCounter(const QString& counter)
{
    QMutexLocker lock(&mutex_);
    counter_ = counter;
}

void Listing_BoardPoller::queryBoard()
{
    if (profile_.quoteFamily == Listing_BoardProfile::QuoteFamily::SellCommodity)
        queryBoardWith<Listing_SellCommodityQueryRequestVO, Listing_SellCommodityQueryResponseVO>(
            QStringLiteral("SellCommodityQueryRequestVO"), &Listing_SellCommodityQueryRequestVO::count);
    else
        queryBoardWith<Listing_CommodityQuoteQueryRequestVO, Listing_CommodityQuoteQueryResponseVO>(
            QStringLiteral("CommodityQuoteQueryRequestVO"), &Listing_CommodityQuoteQueryRequestVO::counter);
}

template <typename Request, typename Reply>
void Listing_BoardPoller::queryBoardWith(const QString& requestRole, QString Request::*counterField)
{
    const auto store = session_.store.lock();
    if (!store || store->isDisposed()) return;
    const std::shared_ptr<HttpTrade> transport = session_.transport ? session_.transport() : nullptr;
    if (!transport) return;
    // The session the reply belongs to: a merge after it ended is dropped.
    const SessionStore::Epoch epoch = store->epoch();
    const QString sent = counter();
    auto request = profile_.makeRecord<Request>(requestRole);
    (*request).*counterField = sent;
    const auto reply = transport->sendSync<Reply>(request.get());
    if (!reply.ok()) {
        // A transfer cut because the poller is being stopped is no failure to show.
        if (isCancelled()) return;
        const QString text = HttpTrade::errorTextForCode(reply.error->code);
        QORV_LOG_ERROR("%@ occur error=%@", objectName(), text);
        if (session_.transportFailure) session_.transportFailure(pollFailure(), *reply.error, text);
        return;
    }
    const auto& result = reply->result;
    const qint64 code = result ? result->retCode() : 0;
    if (code < 0) {
        if (session_.refusal) session_.refusal(pollFailure(), reply.reply.get(), code, result->retMessage);
    } else {
        const bool wholeBoard = sent == QLatin1String("0");
        const bool reload = !wholeBoard && result && !result->reload.isNull();
        if (reload && !profile_.reloadCommoditiesNotification.isEmpty() && epoch == store->epoch())
            ModuleNotifications::post(profile_.module, profile_.reloadCommoditiesNotification);
        if (reload && profile_.reloadRestartsBoard) {
            setCounter(QStringLiteral("0"));
            return;
        }
        QList<std::shared_ptr<Listing_QuoteTable::Row>> rows;
        if (reply->resultList) rows = {reply->resultList->recs.cbegin(), reply->resultList->recs.cend()};
        if (Listing_QuoteTable::merge(*store, epoch, wholeBoard, rows))
            ModuleNotifications::post(profile_.module, profile_.quoteNotification, reply.reply);
    }
    // A reply without a counter leaves nothing to continue from: the whole board next.
    const QString next = result ? result->counter : QString();
    setCounter(next.isEmpty() ? QStringLiteral("0") : next);
}

} // namespace qorv
