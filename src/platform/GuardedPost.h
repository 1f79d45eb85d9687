#pragma once
// Work handed back to the GUI thread from a worker, for an object that may close meanwhile.
// MainQueue::post(ctx, fn) makes its guard from ctx on the calling thread; on a worker
// that pointer may be being freed on the GUI thread at that very moment. The worker
// instead carries a guard taken on the object's own thread before the work left it, while
// the object surely lived, and hands that guard over.
#include "platform/MainQueue.h"

#include <QPointer>
#include <functional>
#include <utility>

namespace qorv {

// Runs fn on the GUI thread unless the object guard watches is gone by then. Safe from
// any thread: the guard is only copied there, and tested on the GUI thread.
template <typename T>
void postGuarded(const QPointer<T>& guard, std::function<void()> fn)
{
    MainQueue::post([guard, fn = std::move(fn)] {
        if (guard) fn();
    });
}

} // namespace qorv
