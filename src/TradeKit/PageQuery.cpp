/*
 * Limits a page to one query in flight by keeping a flag and a weak reference to the transport the
 * query left on. ask() and askAfresh() both go through send(), which sets the two; the page must
 * call answered() after a failure as well as a success, or later asks on that transport stay held
 * back. The failure rule uses none of this state and looks only at the page.
 */
#include "TradeKit/PageQuery.h"

#include "HttpTrade/QorvLog.h"
#include "platform/ui/ViewController.h"

#include <utility>

namespace qorv {

PageQuery::PageQuery(const ViewController* page, QString name) : page_(page), name_(std::move(name)) {}

bool PageQuery::flying(const std::shared_ptr<const void>& on) const
{
    if (!inFlight_ || !on) return false;
    const auto flight = on_.lock();
    return flight && flight == on;
}

bool PageQuery::inFlight() const
{
    return inFlight_ && !on_.expired();
}

void PageQuery::send(const std::shared_ptr<const void>& on, const Send& send)
{
    // Recorded before send runs, so a send that is answered at once finds the flight to clear.
    inFlight_ = static_cast<bool>(on);
    on_ = on;
    if (send) send();
}

bool PageQuery::ask(const std::shared_ptr<const void>& on, const Send& send)
{
    if (flying(on)) return false;
    this->send(on, send);
    return true;
}

bool PageQuery::askAfresh(const std::shared_ptr<const void>& on, const Send& send)
{
    if (!flying(on)) {
        again_ = nullptr;
        this->send(on, send);
        return true;
    }
    // Replaces an ask already waiting: three changes during one flight leave one follow-up, the
    // last.
    again_ = send;
    againOn_ = on;
    return false;
}

void PageQuery::answered()
{
    inFlight_ = false;
    on_.reset();
    if (!again_) return;
    const Send again = std::move(again_);
    again_ = nullptr;
    // A transport that has gone since (the session ended) takes no follow-up.
    if (const auto on = againOn_.lock()) send(on, again);
    againOn_.reset();
}

bool PageQuery::tellsFailure(const QString& what) const
{
    return tellsFailureOf(page_.data(), name_, what);
}

bool PageQuery::tellsFailureOf(const ViewController* page, const QString& name, const QString& what)
{
    if (page && (page->isAppeared() || page->appearanceState() == ViewController::AppearanceState::Appearing))
        return true;
    QORV_LOG_INFO("%@ of %@ failed after the page was left, not told: %@", name,
                  page ? page->objectName() : QStringLiteral("a closed page"), what);
    return false;
}

} // namespace qorv
