#include "platform/SendOrigin.h"

#include <QMutex>
#include <QMutexLocker>
#include <utility>

namespace qorv {

namespace {

struct Taker {
    QMutex mutex;
    std::function<SendOrigin::Value(SendOrigin::Leaving)> take;
};

// Never destroyed: the taker is installed by a static initialiser of another file.
Taker& taker()
{
    static Taker* t = new Taker;
    return *t;
}

thread_local SendOrigin::Value inForce;
thread_local int scopes = 0;

} // namespace

void SendOrigin::setTaker(std::function<Value(Leaving)> take)
{
    Taker& t = taker();
    QMutexLocker lock(&t.mutex);
    t.take = std::move(take);
}

SendOrigin::Value SendOrigin::take(Leaving leaving)
{
    std::function<Value(Leaving)> take;
    {
        Taker& t = taker();
        QMutexLocker lock(&t.mutex);
        take = t.take;
    }
    return take ? take(leaving) : nullptr;
}

SendOrigin::Value SendOrigin::current()
{
    return inForce;
}

void SendOrigin::renew(Leaving leaving)
{
    // Outside a scope the thread's next work (a pool's next task) would inherit it.
    if (scopes > 0) inForce = take(leaving);
}

SendOrigin::Scope::Scope(Value origin) : previous_(std::exchange(inForce, std::move(origin)))
{
    ++scopes;
}

SendOrigin::Scope::~Scope()
{
    --scopes;
    inForce = std::move(previous_);
}

} // namespace qorv
