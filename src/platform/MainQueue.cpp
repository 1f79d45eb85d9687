#include "platform/MainQueue.h"

#include "platform/BlockingTransfer.h"
#include "platform/CancelToken.h"
#include "platform/SendOrigin.h"

#include "platform/NotificationCenter.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace qorv {

namespace {
QObject* mainContext()
{
    return QCoreApplication::instance();
}

// Inside a notification observer on another thread the context may be dying on the main
// thread right now: a guard made from the raw pointer could read freed memory, or even
// call a dead object alive. The observer's own guard, taken while it surely lived, is
// copied instead.
// Anywhere else off the GUI thread there is no such guard to copy: the worker must carry
// one taken on the GUI thread (postGuarded). A debug build stops at a caller that does
// not, so the tests find it rather than a trader meeting the race.
QPointer<const QObject> guardFor(const QObject* ctx)
{
    if (!ctx || !mainContext() || MainQueue::isMainThread()) return QPointer<const QObject>(ctx);
    const QPointer<const QObject>* observed = NotificationCenter::deliveryGuard(ctx);
    Q_ASSERT_X(observed, "MainQueue::post",
               "a context handed over from a worker thread must come as a guard taken on the GUI thread");
    return observed ? *observed : QPointer<const QObject>(ctx);
}
} // namespace

void MainQueue::post(std::function<void()> fn)
{
    QObject* ctx = mainContext();
    if (!ctx) return;   // no application: nothing can run the queue
    // What work hands over stays that work's, so a cancel reaches it on the GUI thread too.
    if (const CancelToken token = CancelToken::current(); !token.isNull()) {
        fn = [token, fn = std::move(fn)] {
            const CancelToken::Scope scope(token);
            fn();
        };
    }
    // And an answer's origin stays with what its handling hands on (SendOrigin).
    if (SendOrigin::Value origin = SendOrigin::current()) {
        fn = [origin = std::move(origin), fn = std::move(fn)] {
            const SendOrigin::Scope scope(origin);
            fn();
        };
    }
    QMetaObject::invokeMethod(ctx, std::move(fn), Qt::QueuedConnection);
}

void MainQueue::post(const QObject* ctx, std::function<void()> fn)
{
    const QPointer<const QObject> guard = guardFor(ctx);
    post([guard, fn = std::move(fn)] {
        if (guard) fn();
    });
}

void MainQueue::after(int ms, const QObject* ctx, std::function<void()> fn)
{
    const QPointer<const QObject> guard = guardFor(ctx);
    post([guard, ms, fn = std::move(fn)] {
        if (!guard) return;
        QTimer::singleShot(ms, const_cast<QObject*>(guard.data()), fn);
    });
}

// Modelled on guardFor: the tests and the demo walks run debug and sanitizer builds, so a
// caller that waits on the network on the GUI thread stops there.
void assertMayBlockOnNetwork(const char* transfer)
{
#if QORV_NETWORK_CHECK
    Q_ASSERT_X(!MainQueue::isMainThread(), transfer, "a blocking network transfer must not start on the GUI thread");
#endif
    Q_UNUSED(transfer);
}

bool MainQueue::isMainThread()
{
    QObject* ctx = mainContext();
    return ctx && QThread::currentThread() == ctx->thread();
}

void MainQueue::sync(const std::function<void()>& fn)
{
    if (isMainThread() || !mainContext()) {
        fn();
        return;
    }
    const CancelToken token = CancelToken::current();
    QMetaObject::invokeMethod(
        mainContext(),
        [&fn, &token] {
            const CancelToken::Scope scope(token);
            fn();
        },
        Qt::BlockingQueuedConnection);
}

} // namespace qorv
