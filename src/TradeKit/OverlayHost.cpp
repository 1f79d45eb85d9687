#include "TradeKit/OverlayHost.h"

#include "platform/ui/MainWindow.h"

#include <QEvent>

namespace qorv {

OverlayPage::OverlayPage(QWidget* parent) : ViewController(parent)
{
    setBackgroundColor(QColor(0, 0, 0, 102));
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
    // The page is shown before it joins the root screen so that it appears with it; it
    // follows the root screen's size, which is the window's.
    setParent(root);
    setGeometry(root->rect());
    root->installEventFilter(this);
    show();
    raise();
    root->addChildViewController(this);
    return true;
}

void OverlayPage::confirm()
{
    if (!isLaid()) return;
    // Taken out first: a second tap, or the block removing the page itself, runs nothing twice.
    std::function<void()> block = std::move(promiseBlock_);
    promiseBlock_ = {};
    const bool openerAlive = !hadOpener_ || opener_;
    QPointer<OverlayPage> self(this);
    if (block && openerAlive) block();
    if (self) removeOverlay();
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
        removeFromParentViewController();
        deleteLater();
    }, Qt::QueuedConnection);
}

bool OverlayPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == host_ && event->type() == QEvent::Resize && !removed_) setGeometry(host_->rect());
    return ViewController::eventFilter(watched, event);
}

} // namespace qorv
