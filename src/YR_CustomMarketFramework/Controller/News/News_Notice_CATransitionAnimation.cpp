/*
 * Animates a view for one second, either by sliding it in from one side or by fading it in. A
 * transition without a usable direction falls back to the same fade that the second entry point
 * uses, with a linear curve instead of an eased one.
 */
#include "YR_CustomMarketFramework/Controller/News/News_Notice_CATransitionAnimation.h"

#include "platform/ui/Animation.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QWidget>

namespace qorv {

namespace {
void fadeIn(QWidget* view, QEasingCurve curve)
{
    // The view owns the effect, and Qt deletes the previous one when another is set, so a repeated
    // call starts a fresh fade.
    auto* effect = new QGraphicsOpacityEffect(view);
    view->setGraphicsEffect(effect);
    Animation::run(effect, News_Notice_CATransitionAnimation::kDurationMs,
                   [effect, curve](qreal t) { effect->setOpacity(curve.valueForProgress(t)); });
}
} // namespace

void News_Notice_CATransitionAnimation::transitionWithType(const QString& type, const QString& subtype, QWidget* view)
{
    if (!view) return;
    const QPoint end = view->pos();
    QPoint start = end;
    if (type != QLatin1String("fade")) {
        if (subtype == QLatin1String("fromLeft")) start.rx() -= view->width();
        else if (subtype == QLatin1String("fromRight")) start.rx() += view->width();
        else if (subtype == QLatin1String("fromTop")) start.ry() -= view->height();
        else if (subtype == QLatin1String("fromBottom")) start.ry() += view->height();
    }
    // Equal points mean the type is "fade" or the side is unknown, so there is no way to travel.
    if (start == end) {
        fadeIn(view, QEasingCurve(QEasingCurve::Linear));
        return;
    }
    // The view jumps to its start before the first step. At x 20 and 300 wide, "fromLeft" begins
    // at -280 and ends back at 20.
    view->move(start);
    Animation::run(view, kDurationMs, [view, start, end](qreal t) {
        view->move(QPoint(qRound(Animation::lerp(start.x(), end.x(), t)), qRound(Animation::lerp(start.y(), end.y(), t))));
    });
}

void News_Notice_CATransitionAnimation::animationWithView(QWidget* view, int transition)
{
    if (!view || transition == 0) return;
    fadeIn(view, QEasingCurve(QEasingCurve::InOutQuad));
}

} // namespace qorv
