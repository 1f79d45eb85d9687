#include "platform/MainQueue.h"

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
} // namespace

void MainQueue::post(std::function<void()> fn)
{
    QObject* ctx = mainContext();
    if (!ctx) return;   // no application: nothing can run the queue
    QMetaObject::invokeMethod(ctx, std::move(fn), Qt::QueuedConnection);
}

void MainQueue::post(const QObject* ctx, std::function<void()> fn)
{
    QPointer<const QObject> guard(ctx);
    post([guard, fn = std::move(fn)] {
        if (guard) fn();
    });
}

void MainQueue::after(int ms, const QObject* ctx, std::function<void()> fn)
{
    QPointer<const QObject> guard(ctx);
    post([guard, ms, fn = std::move(fn)] {
        if (!guard) return;
        QTimer::singleShot(ms, const_cast<QObject*>(guard.data()), fn);
    });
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
    QMetaObject::invokeMethod(mainContext(), fn, Qt::BlockingQueuedConnection);
}

} // namespace qorv
