/*
 * Draws a dark sheet with one text over a window and passes a tap first to the guide's action and
 * then to the page support, while an event filter makes it follow its owner screen.
 */
#include "IssueSaleTemplate/IssueSale_GuideOverlay.h"

#include "TradeKit/OrderPageSupport.h"
#include "platform/ui/FirstUseGuide.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>

namespace qorv {

IssueSale_GuideOverlay::IssueSale_GuideOverlay(const QString& text, std::function<void()> onTap, QWidget* window,
                                               QWidget* owner)
    : QWidget(window), onTap_(std::move(onTap))
{
    // The overlay is a child of window, so Qt would not hide or delete it together with owner. The
    // filter and the destroyed signal do that.
    if (owner) {
        owner->installEventFilter(this);
        connect(owner, &QObject::destroyed, this, &QObject::deleteLater);
    }
    firstuseguide::mark(this);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 150);"));
    auto* label = new Label(text, this);
    label->setTextColor(Qt::white);
    label->setAlignment(Qt::AlignHCenter);
    label->setNumberOfLines(0);
    label_ = label;
    if (window) setGeometry(window->rect());
    show();
    raise();
}

bool IssueSale_GuideOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide) {
        hide();
    } else if (event->type() == QEvent::Show) {
        show();
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void IssueSale_GuideOverlay::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // The tap may take this step away and delete it: what follows reads nothing of it.
    const QPointer<QWidget> window = parentWidget();
    const QPoint at = mapTo(window, event->position().toPoint());
    // Moved to a local first, so the function outlives this overlay if running it deletes the
    // overlay.
    if (auto tap = std::move(onTap_)) tap();
    OrderPageSupport::guideTappedAt(window, at);
}

void IssueSale_GuideOverlay::resizeEvent(QResizeEvent*)
{
    // In a window 360 wide and 600 high, the text starts at (20, 200) and is 320 wide and 80 high.
    View::setFrame(label_, QRectF(20, height() / 3.0, width() - 40, 80));
}

} // namespace qorv
