#include "TradeKit/OverlayHost.h"

#include "platform/ui/DialogKeys.h"
#include "platform/ui/InputGuard.h"
#include "platform/ui/MainWindow.h"

#include "platform/MainQueue.h"

#include <QEvent>
#include <QMouseEvent>

namespace qorv {

OverlayPage::OverlayPage(QWidget* parent) : ViewController(parent)
{
    setBackgroundColor(QColor(0, 0, 0, 102));
    // The page holds the keys while it lies over the screen: Escape closes the page, not
    // the screen under it, through the page's cancel button when it names one (its
    // confirmation may have rules of its own), else as its backdrop would.
    DialogKeys::install(this)->setEscapeWithoutButton([this] {
        if (isLaid()) cancel();
    });
}

bool OverlayPage::showOver(QObject* opener, MainWindow* window)
{
    if (!window) window = MainWindow::keyWindow();
    ViewController* root = window ? window->rootViewController() : nullptr;
    if (!root || host_ || removed_) {
        promiseBlock_ = {};
        removed_ = true;
        deleteLater();
        return false;
    }
    host_ = root;
    opener_ = opener;
    hadOpener_ = opener != nullptr;
    if (opener) connect(opener, &QObject::destroyed, this, [this] { openerGone(); });
    // A hidden opener (or one whose screen is hidden) has left the screen; a hide that the
    // window system sends (the window minimised) is not a leave.
    if (opener && options_.closeWhenOpenerLeaves && opener->isWidgetType()) {
        for (QObject* o = opener; o && o != root; o = o->parent()) {
            o->installEventFilter(this);
            watched_.append(o);
        }
    }
    // The page is shown before it joins the root screen so that it appears with it; it
    // follows the root screen's size, which is the window's.
    setParent(root);
    setGeometry(root->rect());
    root->installEventFilter(this);
    show();
    raise();
    root->addChildViewController(this);
    DialogKeys::of(this)->takeFocus();
    return true;
}

void OverlayPage::confirm()
{
    // Covered, the page is not the trader's to answer: a tap that began on its button before
    // an alert rose over it ends there.
    if (!isLaid() || InputGuard::isCoveredNow(this)) return;
    // Taken out first: a second tap, or the block removing the page itself, runs nothing twice.
    std::function<void()> block = std::move(promiseBlock_);
    promiseBlock_ = {};
    const bool openerAlive = !hadOpener_ || opener_;
    QPointer<OverlayPage> self(this);
    if (block && openerAlive) block();
    if (!self) return;
    if (!options_.keepOnConfirm) return removeOverlay();
    // A page that stays confirms again with the same block, unless the block replaced it or
    // the page went meanwhile.
    if (isLaid() && !promiseBlock_) promiseBlock_ = std::move(block);
}

std::function<void()> OverlayPage::closer()
{
    // Copied into the caller's thread; read again only on the GUI thread.
    const QPointer<OverlayPage> self(this);
    return [self] {
        MainQueue::post([self] {
            if (self) self->cancel();
        });
    };
}

void OverlayPage::mousePressEvent(QMouseEvent* event)
{
    ViewController::mousePressEvent(event);
    if (!options_.closeOnOutsideTap || !isLaid()) return;
    if (panel_ && panel_->rect().contains(panel_->mapFrom(this, event->pos()))) return;
    cancel();
}

void OverlayPage::cancel()
{
    removeOverlay();
}

void OverlayPage::removeOverlay()
{
    if (removed_) return;
    removed_ = true;
    promiseBlock_ = {};
    if (host_) host_->removeEventFilter(this);
    unwatchOpener();
    DialogKeys::of(this)->giveBackFocus();
    removeFromParentViewController();
    hide();
    emit removed();
    deleteLater();
}

void OverlayPage::openerGone()
{
    if (removed_) return;
    removed_ = true;
    promiseBlock_ = {};
    hide();
    emit removed();
    // The opener may be going with the root screen itself, which is then half destroyed:
    // the page leaves it only once the current call is over, and goes with it otherwise.
    QMetaObject::invokeMethod(this, [this] {
        if (host_) host_->removeEventFilter(this);
        unwatchOpener();
        removeFromParentViewController();
        deleteLater();
    }, Qt::QueuedConnection);
}

bool OverlayPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == host_ && event->type() == QEvent::Resize && !removed_) setGeometry(host_->rect());
    if (event->type() == QEvent::Hide && !event->spontaneous() && !removed_ && watched_.contains(watched)) {
        // The opener left: its page goes without calling back, after the hide has run.
        promiseBlock_ = {};
        QMetaObject::invokeMethod(this, [this] { removeOverlay(); }, Qt::QueuedConnection);
    }
    return ViewController::eventFilter(watched, event);
}

void OverlayPage::unwatchOpener()
{
    for (const QPointer<QObject>& o : std::as_const(watched_))
        if (o) o->removeEventFilter(this);
    watched_.clear();
}

} // namespace qorv
