/*
 * Drives a step function from 0 to 1 on a QVariantAnimation owned by the context object, or goes
 * straight to the end when animation is off. That choice is made once, as a run starts, so
 * switching later leaves a running animation alone.
 */
#include "platform/ui/Animation.h"

#include "platform/MainQueue.h"

#include <QGuiApplication>
#include <QPointer>
#include <QVariantAnimation>
#include <atomic>

namespace qorv {

namespace {
// setEnabled() stores only 0 or 1, so once it has been called the platform default no longer
// applies.
std::atomic<int> forced{-1};   // -1: platform default
}

bool Animation::enabled()
{
    const int f = forced.load();
    if (f >= 0) return f == 1;
    return QGuiApplication::platformName() != QStringLiteral("offscreen");
}

void Animation::setEnabled(bool enabled)
{
    forced.store(enabled ? 1 : 0);
}

void Animation::run(QObject* ctx, int durationMs, std::function<void(qreal)> step, std::function<void()> done)
{
    QPointer<QObject> guard(ctx);
    if (!enabled() || durationMs <= 0 || !ctx) {
        if (step) step(1.0);
        if (done) MainQueue::post(ctx, std::move(done));
        return;
    }
    auto* anim = new QVariantAnimation(ctx);
    anim->setStartValue(0.0);
    anim->setEndValue(1.0);
    anim->setDuration(durationMs);
    anim->setEasingCurve(QEasingCurve::InOutQuad);
    QObject::connect(anim, &QVariantAnimation::valueChanged, ctx, [step](const QVariant& v) {
        if (step) step(v.toReal()); // not a reply figure: the animation's own progress
    });
    QObject::connect(anim, &QVariantAnimation::finished, ctx, [guard, step, done] {
        if (!guard) return;
        // The last valueChanged may already have given 1.0, so a step must bear getting it twice.
        if (step) step(1.0);
        if (done) done();
    });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace qorv
