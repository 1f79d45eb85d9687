#include "platform/SharedInstance.h"

#include <utility>
#include <vector>

namespace qorv {

namespace {

struct Holder {
    const void* key;
    std::function<void()> dispose;
};

struct Registry {
    QMutex mutex;
    std::vector<Holder> holders;
};

// Never destroyed: holders that are function statics withdraw during the process's exit,
// after any registry that were itself a static could already be gone.
Registry& registry()
{
    static Registry* r = new Registry;
    return *r;
}

} // namespace

void SharedInstances::enrol(const void* holder, std::function<void()> dispose)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    r.holders.push_back({holder, std::move(dispose)});
}

void SharedInstances::withdraw(const void* holder)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    std::erase_if(r.holders, [holder](const Holder& h) { return h.key == holder; });
}

int SharedInstances::holderCount()
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    return int(r.holders.size());
}

void SharedInstances::disposeAll()
{
    // Disposed outside the registry's lock and newest first: an instance's destructor
    // may use an older holder (the shell's memory data reads trade management's), and a
    // holder made during the disposal enrols without waiting.
    std::vector<Holder> holders;
    {
        Registry& r = registry();
        QMutexLocker lock(&r.mutex);
        holders = r.holders;
    }
    for (auto it = holders.rbegin(); it != holders.rend(); ++it) it->dispose();
}

} // namespace qorv
