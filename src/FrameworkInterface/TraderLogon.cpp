#include "FrameworkInterface/TraderLogon.h"

#include "platform/ResetHooks.h"

#include <QMutex>
#include <QMutexLocker>

namespace qorv {

namespace {

struct Current {
    QMutex mutex;
    TraderLogon logon;
};

Current& state()
{
    static Current c;
    return c;
}

// The next test starts with nobody logged on.
[[maybe_unused]] const bool freshLogon = ResetHooks::add("trader logon", [] { TraderLogon::setCurrent({}); });

} // namespace

TraderLogon TraderLogon::current()
{
    Current& c = state();
    QMutexLocker lock(&c.mutex);
    return c.logon;
}

void TraderLogon::setCurrent(const TraderLogon& logon)
{
    Current& c = state();
    QMutexLocker lock(&c.mutex);
    c.logon = logon;
}

} // namespace qorv
