/*
 * Hands messages to NotificationBanner and answers for the first banner in its list. No queue is
 * kept here: each query reads NotificationBanner's list again, so a pointer obtained earlier may
 * no longer be the current banner. Only notificationWithTitle changes threads; the other methods
 * work on the banners directly in the caller's thread.
 */
#include "YR_CustomMarketFramework/View/CustomMarket_NotificationManager.h"

#include "platform/MainQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/MainWindow.h"

#include <QMutex>

namespace qorv {

CustomMarket_NotificationManager* CustomMarket_NotificationManager::GetInstance()
{
    static QMutex lock;
    static CustomMarket_NotificationManager* manager = nullptr;   // lives for the process
    QMutexLocker l(&lock);
    if (!manager) manager = new CustomMarket_NotificationManager;
    return manager;
}

void CustomMarket_NotificationManager::notificationWithTitle(const QString& title, const QString& message)
{
    auto* manager = GetInstance();
    if (MainQueue::isMainThread()) {
        manager->addNotificationViewWithTitle(title, message);
        return;
    }
    // The texts are captured by value because this call returns before the posted work runs. The
    // bare manager pointer stays valid since the manager is never deleted.
    MainQueue::post([manager, title, message] { manager->addNotificationViewWithTitle(title, message); });
}

void CustomMarket_NotificationManager::addNotificationViewWithTitle(const QString& title, const QString& message)
{
    NotificationBanner::post(MainWindow::keyWindow(), title, message);
}

QList<NotificationBanner*> CustomMarket_NotificationManager::notificationQueue() const
{
    return NotificationBanner::banners();
}

NotificationBanner* CustomMarket_NotificationManager::current() const
{
    const auto banners = NotificationBanner::banners();
    return banners.isEmpty() ? nullptr : banners.first();
}

bool CustomMarket_NotificationManager::showingNotification() const
{
    auto* banner = current();
    // A banner can be first in the list without being on screen, so its presence alone is not
    // enough.
    return banner && banner->isShowing();
}

Button* CustomMarket_NotificationManager::detailButton() const
{
    auto* banner = current();
    return banner && banner->isShowing() ? banner->detailButton() : nullptr;
}

void CustomMarket_NotificationManager::handelSwipeGR(NotificationBanner::Swipe direction)
{
    if (auto* banner = current()) banner->swipe(direction);
}

void CustomMarket_NotificationManager::detailButtonPressed(Button* button)
{
    // Only the banner on screen answers; a button of a banner already leaving does nothing.
    auto* banner = current();
    // Comparing the pointers ties the press to the current banner; with no banner or a null button
    // nothing happens.
    if (banner && button && banner->detailButton() == button) banner->pressDetail();
}

void CustomMarket_NotificationManager::hideCurrentNotification()
{
    if (auto* banner = current()) banner->dismiss();
}

} // namespace qorv
