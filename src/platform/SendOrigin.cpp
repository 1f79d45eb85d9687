#include "platform/SendOrigin.h"

#include <QMutex>
#include <QMutexLocker>
#include <utility>

namespace qorv {

namespace {

struct Taker {
    QMutex mutex;
    std::function<SendOrigin::Value()> take;
};

// Never destroyed: the taker is installed by a static initialiser of another file.
Taker& taker()
{
    static Taker* t = new Taker;
    return *t;
}

thread_local SendOrigin::Value inForce;

} // namespace

void SendOrigin::setTaker(std::function<Value()> take)
{
    Taker& t = taker();
    QMutexLocker lock(&t.mutex);
    t.take = std::move(take);
}

SendOrigin::Value SendOrigin::take()
{
    if (inForce) return inForce;
    std::function<Value()> take;
    {
        Taker& t = taker();
        QMutexLocker lock(&t.mutex);
        take = t.take;
    }
    return take ? take() : nullptr;
}

SendOrigin::Value SendOrigin::current()
{
    return inForce;
}

SendOrigin::Scope::Scope(Value origin) : previous_(std::exchange(inForce, std::move(origin))) {}

SendOrigin::Scope::~Scope()
{
    inForce = std::move(previous_);
}

} // namespace qorv
