#include "TradeKit/StampedList.h"

#include "TradeKit/CacheMerge.h"

#include <QMutexLocker>

namespace qorv {

namespace {
// Centres answer a list that holds nothing with stamp 0 (or none): it names no stamp, and
// a question since it would be a question for the whole list anyway.
bool namesNoStamp(const QString& stamp)
{
    const QString text = stamp.trimmed();
    bool number = false;
    const qint64 value = text.toLongLong(&number); // not a reply figure: an update stamp, sent back as received
    return text.isEmpty() || (number && value == 0);
}
} // namespace

bool StampedList::wholeLocked(Epoch running) const
{
    return refreshDue_ || heldIn_ == 0 || heldIn_ != running || (kind_ == Kind::Stamped && namesNoStamp(stamp_));
}

StampedList::Ask StampedList::ask(Epoch running, bool wholeAnyway)
{
    QMutexLocker lock(&mutex_);
    Ask a;
    a.epoch = running;
    a.whole = wholeAnyway || wholeLocked(running);
    if (!a.whole) {
        a.held = stamp_;
        a.since = CacheMerge::identifyingNumber(stamp_);
    }
    refreshDue_ = false;
    return a;
}

void StampedList::askWhole()
{
    QMutexLocker lock(&mutex_);
    refreshDue_ = true;
}

void StampedList::forget()
{
    QMutexLocker lock(&mutex_);
    stamp_.clear();
    heldIn_ = 0;
    refreshDue_ = false;
}

StampedList::Take StampedList::answer(const Ask& ask, Epoch running, const QString& replied, bool hasRows)
{
    QMutexLocker lock(&mutex_);
    if (ask.epoch == 0 || ask.epoch != running) return Take::Dropped;
    if (ask.whole) {
        stamp_ = replied;
        heldIn_ = running;
        return Take::Replace;
    }
    // A change asked since a stamp this session held: a centre that restarted meanwhile
    // answers with a stamp of its own, lower than the one sent.
    if (CacheMerge::stampRunsBehind(ask.held, replied)) {
        CacheMerge::logStampRanBehind(name_, ask.since, replied);
        stamp_.clear();
        heldIn_ = 0;
        return Take::AskAgain;
    }
    if (!hasRows) return Take::Unchanged;
    stamp_ = replied;
    heldIn_ = running;
    return Take::Merge;
}

void StampedList::hold(qint64 stamp, Epoch running)
{
    hold(QString::number(stamp), running);
}

void StampedList::hold(const QString& stamp, Epoch running)
{
    QMutexLocker lock(&mutex_);
    stamp_ = stamp;
    heldIn_ = running;
}

qint64 StampedList::stamp() const
{
    QMutexLocker lock(&mutex_);
    return CacheMerge::identifyingNumber(stamp_);
}

QString StampedList::heldText() const
{
    QMutexLocker lock(&mutex_);
    return stamp_;
}

bool StampedList::asksWhole(Epoch running) const
{
    QMutexLocker lock(&mutex_);
    return wholeLocked(running);
}

} // namespace qorv
