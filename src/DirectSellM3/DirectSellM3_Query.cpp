#include "DirectSellM3/DirectSellM3_Query.h"

#include "M3TradeTemplate/Queries/M3QueryHooks.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {

ListCard::Field field(const char* key, const char* caption, bool profit = false)
{
    return ListCard::Field(QLatin1String(key), QLatin1String(caption), QString(), profit, true);
}

// The screen of a menu row, by the row's screen identifier.
template <typename Screen>
Screen* fromMenu(const char* identifier)
{
    const auto& hooks = directSellM3Profile().queries;
    if (hooks)
        for (const QueryMenuVC::Entry& e : hooks->menu)
            if (e.identifier == QLatin1String(identifier))
                return qobject_cast<Screen*>(Storyboard::instantiate(e.storyboard, e.identifier));
    return nullptr;
}

M3Trade_CardQueryVC::Spec orderSpec(const char* role, const char* titleKey, const char* mode)
{
    M3Trade_CardQueryVC::Spec s = M3Trade_OrderQueryVC::orderSpec();
    s.role = QLatin1String(role);
    s.titleKey = QLatin1String(titleKey);
    s.keeps = [mode = QLatin1String(mode)](const Record& row) { return DirectSellM3_QuerySpecs::hasOrderMode(row, mode); };
    return s;
}

M3Trade_CardQueryVC::Spec dealSpec(const char* role, const char* titleKey, const char* mode)
{
    M3Trade_CardQueryVC::Spec s = M3Trade_TradeQueryVC::tradeSpec(directSellM3Profile());
    s.role = QLatin1String(role);
    s.titleKey = QLatin1String(titleKey);
    s.shortHeight = 122;
    s.longHeight = 163;
    s.shortLayout.fields = {field("price", "tradePriceTitle"),
                            field("quantity", "tradeQuantityTitle"),
                            field("transferProfit", "transferProfitTitle", true),
                            field("transferPrice", "transferPriceTitle"),
                            field("tradeFee", "tradeFeeTitle"),
                            field("tradeNumber", "tradeNumberTitle"),
                            field("tradeTime", "tradeTimeTitle")};
    s.longLayout.fields = {field("price", "tradePriceTitle"),
                           field("quantity", "tradeQuantityTitle"),
                           field("transferProfit", "transferProfitTitle", true),
                           field("transferPrice", "transferPriceTitle"),
                           field("tradeFee", "tradeFeeTitle"),
                           field("tradeTime", "tradeTimeTitle"),
                           field("tradeNumber", "tradeNumberTitle"),
                           field("orderNumber", "orderNumberTitle")};
    s.keeps = [mode = QLatin1String(mode)](const Record& row) { return DirectSellM3_QuerySpecs::hasOrderMode(row, mode); };
    return s;
}

} // namespace

namespace DirectSellM3_QuerySpecs {

bool hasOrderMode(const Record& row, const QString& mode)
{
    // OPT of the order and deal rows; a row without one belongs to neither list.
    return row.stringValue(QStringLiteral("OPT")) == mode;
}

M3Trade_CardQueryVC::Spec pendingOrders()
{
    auto s = orderSpec("PendingOrderInfoVC", "PendingOrderInfo", "1");
    s.shortIdentifier = QStringLiteral("ShortPendingOrderInfoCell");
    s.longIdentifier = QStringLiteral("LongPendingOrderInfoCell");
    s.shortHeight = 122;
    s.longHeight = 163;
    s.shortLayout.fields = {field("price", "orderPriceTitle"),         field("quantity", "orderQuantityTitle"),
                            field("balance", "noTradeQuantity"),       field("orderStatus", "orderStatusTitle"),
                            field("orderTime", "orderTimeTitle"),      field("orderNumber", "pendingOrderNumTitle"),
                            field("withdrawTime", "withdrawTimeTitle")};
    s.longLayout.fields = {field("price", "orderPriceTitle"),         field("quantity", "orderQuantityTitle"),
                           field("balance", "noTradeQuantity"),       field("orderStatus", "orderStatusTitle"),
                           field("orderTime", "orderTimeTitle"),      field("orderNumber", "orderNumberTitle"),
                           field("withdrawTime", "withdrawTimeTitle"), field("traderID", "traderIDTitle")};
    return s;
}

M3Trade_CardQueryVC::Spec pickOrders()
{
    auto s = orderSpec("PickOrderInfoVC", "PickOrderInfo", "2");
    s.shortIdentifier = QStringLiteral("ShortPickOrderInfoCell");
    s.longIdentifier = QStringLiteral("LongPickOrderInfoCell");
    // The short pick row is the listing row's short one without balance and withdrawal;
    // it keeps the expand control, so the long row can be reached. Its five figures stand
    // on three lines under the name: 81 points, the height of a phone layout that put them
    // beside the name, cut the third line in half.
    s.shortHeight = 105;
    s.longHeight = 163;
    s.shortLayout.fields = {field("price", "orderPriceTitle"), field("quantity", "orderQuantityTitle"),
                            field("orderStatus", "orderStatusTitle"), field("orderTime", "orderTimeTitle"),
                            field("orderNumber", "pickOrderNumTitle")};
    s.longLayout.fields = {field("price", "orderPriceTitle"),         field("quantity", "orderQuantityTitle"),
                           field("balance", "noTradeQuantity"),       field("orderStatus", "orderStatusTitle"),
                           field("orderTime", "orderTimeTitle"),      field("orderNumber", "orderNumberTitle"),
                           field("traderID", "traderIDTitle"),        field("withdrawTime", "withdrawTimeTitle")};
    return s;
}

M3Trade_CardQueryVC::Spec pendingOrderDeals()
{
    auto s = dealSpec("PendingOrderDealDetailVC", "PendingOrderDealDetail", "1");
    s.shortIdentifier = QStringLiteral("ShortPendingOrderDealDetailCell");
    s.longIdentifier = QStringLiteral("LongPendingOrderDealDetailCell");
    // A listing trades in parts: beside the deal's number the short card names the
    // trader's listing that traded, so the parts of one listing are told at a glance; the
    // time waits on the long card.
    s.shortLayout.fields.replace(s.shortLayout.fields.size() - 1, field("orderNumber", "pendingOrderNumTitle"));
    return s;
}

M3Trade_CardQueryVC::Spec pickOrderDeals()
{
    auto s = dealSpec("PickOrderDealDetailVC", "PickOrderDealDetail", "2");
    s.shortIdentifier = QStringLiteral("ShortPickOrderDealDetailCell");
    s.longIdentifier = QStringLiteral("LongPickOrderDealDetailCell");
    // The number of the listing the pick took (OO), as received.
    s.extras.append({QStringLiteral("OO"), QStringLiteral("pendingOrderNum"), QStringLiteral("orderNumber"),
                     M3QueryHooks::ExtraFigure::Form::Text});
    s.longLayout.fields.append(field("pendingOrderNum", "pendingOrderNumTitle"));
    return s;
}

} // namespace DirectSellM3_QuerySpecs

DirectSellM3_MainListsVC* DirectSellM3_MainListsVC::allocAndInitFromStoryboard()
{
    const auto& page = directSellM3Profile().mainPages.last().screen;
    return qobject_cast<DirectSellM3_MainListsVC*>(Storyboard::instantiate(page.storyboard, page.identifier));
}

DirectSellM3_CommodityInfoQueryVC* DirectSellM3_CommodityInfoQueryVC::allocAndInitFromStoryboard()
{
    return fromMenu<DirectSellM3_CommodityInfoQueryVC>("DirectSellM3_CommodityInfoQueryVC");
}

DirectSellM3_FirmInfoQueryVC* DirectSellM3_FirmInfoQueryVC::allocAndInitFromStoryboard()
{
    return fromMenu<DirectSellM3_FirmInfoQueryVC>("DirectSellM3_FirmInfoQueryVC");
}

DirectSellM3_PendingOrderInfoVC* DirectSellM3_PendingOrderInfoVC::allocAndInitFromStoryboard()
{
    return fromMenu<DirectSellM3_PendingOrderInfoVC>("DirectSellM3_PendingOrderInfoVC");
}

DirectSellM3_PickOrderInfoVC* DirectSellM3_PickOrderInfoVC::allocAndInitFromStoryboard()
{
    return fromMenu<DirectSellM3_PickOrderInfoVC>("DirectSellM3_PickOrderInfoVC");
}

DirectSellM3_PendingOrderDealDetailVC* DirectSellM3_PendingOrderDealDetailVC::allocAndInitFromStoryboard()
{
    return fromMenu<DirectSellM3_PendingOrderDealDetailVC>("DirectSellM3_PendingOrderDealDetailVC");
}

DirectSellM3_PickOrderDealDetailVC* DirectSellM3_PickOrderDealDetailVC::allocAndInitFromStoryboard()
{
    return fromMenu<DirectSellM3_PickOrderDealDetailVC>("DirectSellM3_PickOrderDealDetailVC");
}

DirectSellM3_HoldingCollectQueryVC* DirectSellM3_HoldingCollectQueryVC::allocAndInitFromStoryboard()
{
    return fromMenu<DirectSellM3_HoldingCollectQueryVC>("DirectSellM3_HoldingCollectQueryVC");
}

DirectSellM3_HoldingDetailVC* DirectSellM3_HoldingDetailVC::allocAndInitFromStoryboard()
{
    return fromMenu<DirectSellM3_HoldingDetailVC>("DirectSellM3_HoldingDetailVC");
}

DirectSellM3_ConditionOrderQueryVC* DirectSellM3_ConditionOrderQueryVC::allocAndInitFromStoryboard()
{
    return fromMenu<DirectSellM3_ConditionOrderQueryVC>("DirectSellM3_ConditionOrderQueryVC");
}

void registerDirectSellM3QueryScreens()
{
    const M3TradeProfile& p = directSellM3Profile();
    const auto& menuPage = p.mainPages.last().screen;
    Storyboard::registerScreen(menuPage.storyboard, menuPage.identifier, [] { return new DirectSellM3_MainListsVC; });
    const auto screen = [&p](const char* identifier, Storyboard::Factory make) {
        for (const QueryMenuVC::Entry& e : p.queries->menu)
            if (e.identifier == QLatin1String(identifier)) Storyboard::registerScreen(e.storyboard, e.identifier, make);
    };
    screen("DirectSellM3_CommodityInfoQueryVC", [] { return new DirectSellM3_CommodityInfoQueryVC; });
    screen("DirectSellM3_FirmInfoQueryVC", [] { return new DirectSellM3_FirmInfoQueryVC; });
    screen("DirectSellM3_PendingOrderInfoVC", [] { return new DirectSellM3_PendingOrderInfoVC; });
    screen("DirectSellM3_PickOrderInfoVC", [] { return new DirectSellM3_PickOrderInfoVC; });
    screen("DirectSellM3_PendingOrderDealDetailVC", [] { return new DirectSellM3_PendingOrderDealDetailVC; });
    screen("DirectSellM3_PickOrderDealDetailVC", [] { return new DirectSellM3_PickOrderDealDetailVC; });
    screen("DirectSellM3_HoldingCollectQueryVC", [] { return new DirectSellM3_HoldingCollectQueryVC; });
    screen("DirectSellM3_HoldingDetailVC", [] { return new DirectSellM3_HoldingDetailVC; });
    screen("DirectSellM3_ConditionOrderQueryVC", [] { return new DirectSellM3_ConditionOrderQueryVC; });
}

} // namespace qorv
