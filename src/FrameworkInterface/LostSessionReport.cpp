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
    if (l.owner != owner) return;
    l.owner = nullptr;
    l.road = nullptr;
}

bool LostSessionReport::report(const QString& message)
{
    Road road;
    {
        Laid& l = laid();
        QMutexLocker lock(&l.mutex);
        road = l.road;
    }
    if (!road) return false;
    road(message);
    return true;
}

} // namespace qorv
