/*
 * Names the notices the withdraw page listens to and ties the order screens to the storyboard
 * names by which they are opened.
 */
#include "SaleM6/SaleM6_OrderScreens.h"

#include "platform/ui/Storyboard.h"

namespace qorv {

IssueSale_OrderCancelVC::Spec SaleM6_OrderCancelVC::spec()
{
    Spec s;
    s.notifications = {QStringLiteral("broadcast_order_status"), QStringLiteral("broadcast_change_tradeday")};
    // The same name as the profile's refreshNotification and the hooks' tradeNoticeNotification; a
    // rename has to reach all three.
    s.hostNotifications = {QStringLiteral("receiveTradeBackM6")};
    return s;
}

void registerSaleM6OrderScreens()
{
    // These names must match the profile's trade tabs letter for letter.
    const QString board = QStringLiteral("SaleM6");
    Storyboard::registerScreen(board, QStringLiteral("SaleM6_BuyOrderVC"), [] { return new SaleM6_BuyOrderVC; });
    Storyboard::registerScreen(board, QStringLiteral("SaleM6_SellOrderVC"), [] { return new SaleM6_SellOrderVC; });
    Storyboard::registerScreen(board, QStringLiteral("SaleM6_OrderCancelVC"), [] { return new SaleM6_OrderCancelVC; });
    Storyboard::registerScreen(QStringLiteral("SaleM6_OneOrderVC"), QStringLiteral("SaleM6_OneOrderViewController"),
                               [] { return new SaleM6_OneOrderViewController; });
}

} // namespace qorv
