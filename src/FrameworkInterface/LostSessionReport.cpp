/*
 * Keeps one process-wide road behind a mutex, and report() passes a lost session to whichever
 * owner laid it last.
 */
#include "FrameworkInterface/LostSessionReport.h"

#include <QMutex>
#include <QMutexLocker>

namespace qorv {

namespace {
struct Laid {
    QMutex mutex;
    const void* owner = nullptr;
    LostSessionReport::Road road;
};
Laid& laid()
{
    static Laid l;
    return l;
}
} // namespace

void LostSessionReport::setRoad(const void* owner, Road road)
{
    Laid& l = laid();
    QMutexLocker lock(&l.mutex);
    l.owner = owner;
    l.road = std::move(road);
}

void LostSessionReport::clearRoad(const void* owner)
{
    Laid& l = laid();
    QMutexLocker lock(&l.mutex);
    // A later setRoad() may have replaced this owner's road, and a late clear must not lift the
    // new one.
    if (l.owner != owner) return;
    l.owner = nullptr;
    l.road = nullptr;
}

bool LostSessionReport::report(const QString& message, const QString& marketID, const QString& traderID)
{
    // Copied under the lock but called after it, because a road that itself calls setRoad() or
    // clearRoad() would deadlock on this non-recursive mutex.
    Road road;
    {
        Laid& l = laid();
        QMutexLocker lock(&l.mutex);
        road = l.road;
    }
    return road && road(message, marketID, traderID);
}

} // namespace qorv
