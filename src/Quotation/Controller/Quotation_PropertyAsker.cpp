/*
 * Feeds queued commodities to the send thread one per timer tick, on a timer that runs only while
 * something waits.
 */
#include "Quotation/Controller/Quotation_PropertyAsker.h"

#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_Messages.h"

#include <QTimer>

namespace qorv {

Quotation_PropertyAsker::Quotation_PropertyAsker(QObject* parent) : QObject(parent), timer_(new QTimer(this))
{
    timer_->setInterval(kSpacingMs);
    connect(timer_, &QTimer::timeout, this, &Quotation_PropertyAsker::sendNext);
}

void Quotation_PropertyAsker::ask(const Quotation_CommodityInfo& commodity)
{
    if (!Quotation_MemoryData::getInstance()->sendThread() || pending_.contains(commodity)) return;
    pending_.append(commodity);
    // A running timer is left alone: restarting it with every ask would put off the next request
    // again and again.
    if (!timer_->isActive()) timer_->start();
}

void Quotation_PropertyAsker::sendNext()
{
    if (pending_.isEmpty()) {
        timer_->stop();
        return;
    }
    // Leaves the queue before it is sent, so the same commodity can be queued again from here on.
    const Quotation_CommodityInfo next = pending_.takeFirst();
    if (pending_.isEmpty()) timer_->stop();
    auto request = std::make_shared<Quotation_CommodityPropertyRequestVO>();
    request->marketID = next.marketID;
    request->commodityID = next.commodityID;
    Quotation_MemoryData::getInstance()->askForData(std::move(request));
}

} // namespace qorv
