/*
 * Builds a small grey notice as a child of the given view and starts its fade at once; when the
 * fade ends, the notice is scheduled for deletion. A caller that keeps the returned pointer must
 * expect it to dangle after that.
 */
#include "SharedUI/ServerName.h"

#include "platform/Format.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"
#include "platform/ui/View.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>

namespace qorv {

QWidget* ServerName::showServerName(const QString& text, QWidget* view)
{
    if (!view) return nullptr;
    auto* notice = new QWidget(view);
    notice->setObjectName(QStringLiteral("qorv_server_name"));
    // Placed by the screen's size, not the view's: a 390 by 844 screen puts it at x 120, y 694.
    View::setFrame(notice, QRectF((Screen::width() - 150) / 2, Screen::height() - 150, 150, 20));
    Layer* layer = Layer::of(notice);
    layer->setBackgroundColor(Colors::gray());
    layer->setCornerRadius(3);
    auto* label = new Label(notice);
    label->setGeometry(notice->rect());
    label->setTextColor(Colors::white());
    label->setAlignment(Qt::AlignHCenter);
    label->setLabelFont(Fonts::system(17));
    label->setAdjustsFontSizeToFitWidth(true);
    label->setText(qorv::format("%@", text));
    auto* effect = new QGraphicsOpacityEffect(notice);
    effect->setOpacity(1);
    notice->setGraphicsEffect(effect);
    notice->raise();
    notice->show();
    QPointer<QWidget> guard(notice);
    Animation::run(notice, kFadeMs, [guard, effect](qreal t) {
        // The effect belongs to the notice, so the guard on the notice also covers this raw
        // pointer. At t 0.25 the opacity is 0.75.
        if (guard) effect->setOpacity(1 - t);
    }, [guard] {
        if (guard) guard->deleteLater();
    });
    return notice;
}

} // namespace qorv
