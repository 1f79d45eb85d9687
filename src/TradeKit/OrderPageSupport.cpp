/*
 * Passes a chosen commodity on to a module's order forms, opens its quotation screen, and runs the
 * first-use guide. A search choice goes through the stored last orders before it is broadcast. A
 * guide step is an overlay parented to the window; its tap calls back into OrderPageGuide::tap(),
 * which brings up the next step or stores the seen flag. The overlay then passes the tap point to
 * guideTappedAt(), so a text field uncovered by the last step can start editing.
 */
#include "TradeKit/OrderPageSupport.h"

#include "FrameworkInterface/FrameworkProtocols.h"
#include "FrameworkInterface/HandOffTypes.h"
#include "TradeKit/LastOrders.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/TradeSettingsTools.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/FirstUseGuide.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"

#include <QLineEdit>
#include <QPointer>
#include <QMouseEvent>
#include <QResizeEvent>

namespace qorv {

namespace orderpage {

// A full-window guide step that goes on a tap.
class GuideOverlay : public QWidget {
public:
    GuideOverlay(QWidget* window, QWidget* host, const QString& text, std::function<void()> tapped,
                 const QPixmap& picture = {}, const QString& pictureName = {})
        : QWidget(window), host_(host), tapped_(std::move(tapped)), pictureName_(pictureName)
    {
        // The guide lies on the window but belongs to its screen: while another screen
        // covers that one (trade management's logon again over a module whose session
        // ended, a pushed screen, another tab) the guide goes with it, and comes back with
        // it untapped.
        if (host_) host_->installEventFilter(this);
        // guideTappedAt() tests for this mark to tell a guide from the page beneath it.
        firstuseguide::mark(this);
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 160);"));
        auto* label = new Label(text, this);
        label->setTextColor(Qt::white);
        label->setAlignment(Qt::AlignHCenter);
        label->setNumberOfLines(0);
        label_ = label;
        if (!picture.isNull()) picture_ = new ImageView(picture, this);
        // Label and picture are made before this, because resizeEvent() uses label_ without a
        // check.
        setGeometry(window->rect());
        // The event filter hears later changes only, so the starting state is read from the host
        // here; without a host the step shows at once.
        setVisible(!host_ || host_->isVisible());
        raise();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == host_ && (event->type() == QEvent::Hide || event->type() == QEvent::Show)) {
            setVisible(host_->isVisible());
            if (isVisible()) raise();
        }
        // The event is watched, not consumed: the host must still get its own show and hide.
        return false;
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        // In a 375 by 600 window the label starts at y 200 and is 335 wide; the picture spans y 50
        // to 190, leaving a gap of 10 above the label.
        label_->setGeometry(20, height() / 3, width() - 40, 80);
        if (picture_) picture_->setGeometry(20, height() / 3 - 150, width() - 40, 140);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The tap may take this step away and delete it: what follows reads nothing of it.
        const QPointer<QWidget> window = parentWidget();
        const QPoint at = mapTo(window, event->position().toPoint());
        // tap() hides this overlay at once but deletes it through deleteLater(), so the running
        // callback and this handler outlive the call.
        tapped_();
        OrderPageSupport::guideTappedAt(window, at);
    }

public:
    const QString& pictureName() const { return pictureName_; }

private:
    QPointer<QWidget> host_;
    std::function<void()> tapped_;
    QWidget* label_;
    QWidget* picture_ = nullptr;
    QString pictureName_;
};

} // namespace orderpage

void OrderPageSupport::announceCommodity(const ModuleProfile& module, const QString& commodityID)
{
    ModuleNotifications::post(module, module.notificationName(QStringLiteral("broadcast_commodity_change")),
                              QVariantMap{{QStringLiteral("buy_commodityID"), commodityID}});
}

void OrderPageSupport::searchChosen(const ModuleProfile& module, const QString& randomKeyService,
                                    const QString& traderID, const QString& commodityID)
{
    const TradeSettingsTools tools(module, randomKeyService);
    // Stored before the broadcast, so a receiver that reads the last orders finds the new choice
    // there.
    tools.setLastOrderArr(LastOrders::remember(tools.lastOrderArr(), traderID, commodityID));
    announceCommodity(module, commodityID);
}

void OrderPageSupport::openQuotation(ViewController* page, ProtocolTradeManagerCommunicate* manager,
                                     const QString& tradeModeID, const QString& marketID, const QString& commodityID)
{
    if (!manager || !page) return;
    TradeVO trade;
    trade.tradeModeID = tradeModeID;
    trade.marketID = marketID;
    trade.commodityID = commodityID;
    ViewController* quotation = manager->gotoQuotation(trade);
    if (!quotation) return;
    quotation->setHidesBottomBarWhenPushed(true);
    // With no navigation controller nothing takes the new screen over, so it is deleted here.
    if (NavigationController* nav = page->navigationController()) nav->pushViewController(quotation, true);
    else delete quotation;
}

void OrderPageSupport::guideTappedAt(QWidget* window, const QPoint& windowPoint)
{
    if (!window) return;
    QWidget* under = window->childAt(windowPoint);
    // Another step shows (or the veil has not gone yet): the tap was the guide's alone.
    for (const QWidget* w = under; w; w = w->parentWidget())
        if (firstuseguide::isGuide(w)) return;
    // childAt() gives the deepest child, which may be a part inside the line edit, so the search
    // climbs towards the window.
    for (QWidget* w = under; w && w != window; w = w->parentWidget()) {
        auto* field = qobject_cast<QLineEdit*>(w);
        if (!field) continue;
        if (field->isEnabled() && !field->isReadOnly() && field->focusPolicy() != Qt::NoFocus)
            InputViews::becomeFirstResponder(field);
        return;
    }
}

// NaN fails both comparisons and comes out black, as zero does. No rounding is done: -0.001 is
// green even where a label would show 0.00.
QColor OrderPageSupport::profitColour(double value)
{
    if (value > 0) return QColor(255, 0, 0);
    if (value < 0) return QColor(0, 153, 0);
    return Qt::black;
}

OrderPageGuide::OrderPageGuide(ModuleProfile module, QString randomKeyService, QString firstKey, QString secondKey)
    : module_(std::move(module)), randomKeyService_(std::move(randomKeyService)), firstKey_(std::move(firstKey)),
      secondKey_(std::move(secondKey))
{
}

OrderPageGuide::~OrderPageGuide()
{
    // The guide lies on the window, which outlives the page.
    if (view_) {
        // The overlay's callback holds a bare pointer to this guide; hiding it now keeps a tap
        // from arriving before the deferred delete.
        view_->hide();
        view_->deleteLater();
    }
}

void OrderPageGuide::showOver(QWidget* host)
{
    if (view_ || !host) return;
    // True means the guide is finished, whatever the name suggests: tap() stores true after the
    // last step.
    if (seen_ ? seen_() : TradeSettingsTools(module_, randomKeyService_).isFirstGotoBuyOrSellOrder()) return;
    QWidget* window = host->window();
    if (!window) return;
    host_ = host;
    step_ = 1;
    showStep(window, firstKey_, firstPicture_);
}

QString OrderPageGuide::shownPicture() const
{
    // The overlay class has no Q_OBJECT, so qobject_cast would not do; a null view_ casts to null
    // and gives the empty name.
    const auto* overlay = dynamic_cast<const orderpage::GuideOverlay*>(view_.data());
    return overlay ? overlay->pictureName() : QString();
}

void OrderPageGuide::showStep(QWidget* window, const QString& key, const QString& picture)
{
    const Bundle bundle = module_.bundle();
    view_ = new orderpage::GuideOverlay(window, host_, bundle.localizedString(key), [this] { tap(); },
                                        picture.isEmpty() ? QPixmap() : bundle.image(picture), picture);
}

void OrderPageGuide::tap()
{
    if (!view_) return;
    QWidget* window = view_->parentWidget();
    view_->hide();
    view_->deleteLater();
    // Cleared by hand because the deferred delete leaves the pointer set for a while, and
    // showOver() refuses while it is set.
    view_.clear();
    if (step_ == 1 && !secondKey_.isEmpty()) {
        step_ = 2;
        showStep(window, secondKey_);
        return;
    }
    // The flag is written after the last step only: a page destroyed between the two taps leaves
    // it unset, and the guide starts again from step one.
    step_ = 0;
    if (markSeen_) markSeen_();
    else TradeSettingsTools(module_, randomKeyService_).setIsFirstGotoBuyOrSellOrder(true);
}

} // namespace qorv
