/*
 * Holds one taker for the process, behind a mutex, and for each thread the origin and the For in
 * force. Scopes put a value in force and give back the previous one at their end, so they must
 * nest and end on the thread that began them.
 */
#include "platform/SendOrigin.h"

#include <QMutex>
#include <QMutexLocker>
#include <utility>

namespace qorv {

namespace {

struct Installed {
    QMutex mutex;
    SendOrigin::Taker take;
};

// Never destroyed: the taker is installed by a static initialiser of another file.
Installed& taker()
{
    static Installed* t = new Installed;
    return *t;
}

thread_local SendOrigin::Value inForce;
thread_local int scopes = 0;
thread_local SendOrigin::ForValue forInForce;

SendOrigin::Taker installed()
{
    Installed& t = taker();
    QMutexLocker lock(&t.mutex);
    // Returned as a copy, so that the taker runs without the lock.
    return t.take;
}

} // namespace

void SendOrigin::setTaker(Taker take)
{
    Installed& t = taker();
    QMutexLocker lock(&t.mutex);
    t.take = std::move(take);
}

SendOrigin::Value SendOrigin::take(Leaving leaving)
{
    const Taker take = installed();
    return take ? take(leaving, forInForce, nullptr) : nullptr;
}

SendOrigin::Value SendOrigin::current()
{
    return inForce;
}

SendOrigin::ForValue SendOrigin::madeFor()
{
    return forInForce;
}

void SendOrigin::renew(Leaving leaving, const ForValue& madeFor)
{
    // Outside a scope the thread's next work (a pool's next task) would inherit it.
    if (scopes == 0) return;
    const Taker take = installed();
    inForce = take ? take(leaving, madeFor ? madeFor : forInForce, inForce) : nullptr;
}

SendOrigin::Scope::Scope(Value origin) : previous_(std::exchange(inForce, std::move(origin)))
{
    ++scopes;
}

SendOrigin::Scope::~Scope()
{
    --scopes;
    // Also undoes a renew made within the scope.
    inForce = std::move(previous_);
}

// Copied, not moved out, so a null madeFor leaves the outer one in force.
SendOrigin::ForScope::ForScope(ForValue madeFor) : previous_(forInForce)
{
    if (madeFor) forInForce = std::move(madeFor);
}

SendOrigin::ForScope::~ForScope()
{
    forInForce = std::move(previous_);
}

} // namespace qorv
