#include "platform/ResetHooks.h"

#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/SharedInstance.h"
#include "platform/UserDefaults.h"

#include <QMutex>
#include <utility>
#include <vector>

namespace qorv {

namespace {

struct Hook {
    QString name;
    std::function<void()> run;
};

struct Registry {
    QMutex mutex;
    std::vector<Hook> hooks;
};

// Never destroyed, like the shared-instance registry: registrations are static
// initialisers of other files and may run before any static of this one.
Registry& registry()
{
    static Registry* r = new Registry;
    return *r;
}

} // namespace

bool ResetHooks::add(const char* name, std::function<void()> hook)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    r.hooks.push_back({QString::fromUtf8(name), std::move(hook)});
    return true;
}

QStringList ResetHooks::names()
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    QStringList out;
    for (const Hook& h : r.hooks) out.append(h.name);
    return out;
}

void ResetHooks::runAll()
{
    // Shared instances first: their destructors stop threads that may still log or read
    // settings, which the hooks below reset.
    SharedInstances::disposeAll();
    std::vector<Hook> hooks;
    {
        Registry& r = registry();
        QMutexLocker lock(&r.mutex);
        hooks = r.hooks;
    }
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) it->run();
    Settings::reset();
    Clock::setCurrent(nullptr);
    Paths::reset();
    UserDefaults::resetForTests();
}

} // namespace qorv
