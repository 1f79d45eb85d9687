/*
 * Configures the template's query screens for this module and puts them in the storyboard
 * registry. Each spec function takes a copy of a template screen's spec and overrides only what
 * differs here, such as titles, order modes, cell identifiers, row heights and fields. The order
 * and the deal queries come in pairs, order mode "1" for listings and "2" for picks, and each pair
 * shares one builder. The second half ties a page name and an identifier to a screen class:
 * registration stores a factory under the two strings, and the allocAndInitFromStoryboard methods
 * ask for the screen by the same two.
 */
#include "DirectSellM6/DirectSellM6_QueryClasses.h"

#include "DirectSellM6/DirectSellM6_Classes.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

namespace DirectSellM6_QuerySpecs {

namespace {
using F = M6Trade_ListCard::Field;

// The direction filter only where both sides list (listing mode "0").
bool listsBothSides(const M6Trade_MemoryData& memory)
{
    // The pointer form of dynamic_cast gives null for a memory of another type, so such a session
    // gets no direction filter instead of an exception.
    const auto* m = dynamic_cast<const DirectSellM6_MemoryData*>(&memory);
    return m && m->pendingOrderMode() == QLatin1String("0");
}

// Common part of the two order queries; the caller still has to set the cell identifiers, the
// short height and both layouts.
M6Trade_CardQueryVC::Spec orderSpec(const char* title, const char* orderMode)
{
    M6Trade_CardQueryVC::Spec s = M6Trade_OrderInfoVC::spec();
    s.titleKey = QLatin1String(title);
    s.orderMode = QLatin1String(orderMode);
    // The function itself is stored, not its answer, so the listing mode is read from the memory
    // passed in when the filter is decided, not when the spec is built.
    s.offersSideFilter = listsBothSides;
    s.emptyCacheAsksWholeDay = true;
    // Both order queries show the short row only; the long row exists but is never opened.
    s.expands = false;
    return s;
}

// The long order row of both order queries.
M6Trade_ListCard::Layout longOrderRow()
{
    // The order of these nine fields matters: pendingOrderInfo() takes one out by its position, so
    // a field inserted ahead of transferMode shifts the one that gets dropped.
    M6Trade_ListCard::Layout l;
    l.fields = {
        F{QStringLiteral("orderPrice"), QStringLiteral("orderPrice")},
        F{QStringLiteral("orderCount"), QStringLiteral("orderQuantity")},
        F{QStringLiteral("orderStatus"), QStringLiteral("orderStatus"), QString(), false, true},
        F{QStringLiteral("frozenFund"), QStringLiteral("frozenFund")},
        F{QStringLiteral("surplus"), QStringLiteral("surplus")},
        F{QStringLiteral("transferMode"), QStringLiteral("transferMode"), QStringLiteral("--")},
        F{QStringLiteral("orderBillNum"), QStringLiteral("orderBillNum"), QString(), false, true},
        F{QStringLiteral("submitOrderTime"), QStringLiteral("submitOrderTime")},
        F{QStringLiteral("withDrawOrderTime"), QStringLiteral("withDrawOrderTime"), QStringLiteral("--")},
    };
    return l;
}

// The deal rows of both deal queries: the folded row, and the unfolded one that adds the
// holding, the deal and its time (and, for a pick, the listing picked).
M6Trade_CardQueryVC::Spec dealSpec(const char* title, const char* orderMode, const char* prefix, bool pick)
{
    // Starts from the template's deal spec, so whatever is not assigned below keeps the template's
    // value.
    M6Trade_CardQueryVC::Spec s = M6Trade_DealDetailVC::spec();
    s.titleKey = QLatin1String(title);
    s.orderMode = QLatin1String(orderMode);
    s.offersSideFilter = listsBothSides;
    // The prefix completes both cell names: "PickOrder" gives ShortPickOrderDealDetailCell and
    // LongPickOrderDealDetailCell. Unlike the order cells, these carry no module prefix.
    s.shortIdentifier = QStringLiteral("Short%1DealDetailCell").arg(QLatin1String(prefix));
    s.longIdentifier = QStringLiteral("Long%1DealDetailCell").arg(QLatin1String(prefix));
    // Both deal queries use the same two heights, although the unfolded row holds 12 fields for a
    // listing and 13 for a pick.
    s.shortHeight = 123;
    s.longHeight = 205;
    s.shortLayout.fields = {
        F{QStringLiteral("dealPrice"), QStringLiteral("dealPrice")},
        F{QStringLiteral("dealCount"), QStringLiteral("dealCount")},
        F{QStringLiteral("transferHoldingPrice"), QStringLiteral("transferHoldingPrice")},
        F{QStringLiteral("transferPL"), QStringLiteral("transferPL"), QString(), true},
        F{QStringLiteral("serviceFee"), QStringLiteral("serviceFee")},
        F{QStringLiteral("orderBillNum"), QStringLiteral("orderBillNum"), QString(), false, true},
        F{QStringLiteral("transferValueAddedTax"), QStringLiteral("transferValueAddedTax")},
        F{QStringLiteral("dealMoney"), QStringLiteral("dealMoney")},
    };
    // The copy has to come after the short fields are filled and before the append: the unfolded
    // row then opens with the same eight fields in the same places and adds four. A later change
    // to shortLayout would not reach longLayout.
    s.longLayout = s.shortLayout;
    s.longLayout.fields.append({F{QStringLiteral("transferHoldingBillNum"), QStringLiteral("transferHoldingBillNum"), QString(),
                                  false, true},
                                F{QStringLiteral("dealNum"), QStringLiteral("dealNum"), QString(), false, true},
                                F{QStringLiteral("transferHoldingTradeday"), QStringLiteral("transferHoldingTradeday")},
                                F{QStringLiteral("dealTime"), QStringLiteral("dealTime")}});
    if (pick)
        s.longLayout.fields.append(
            F{QStringLiteral("oppositeOrderBillNum"), QStringLiteral("oppositeOrderBillNum"), QString(), false, true});
    return s;
}
} // namespace

M6Trade_CardQueryVC::Spec pendingOrderInfo()
{
    M6Trade_CardQueryVC::Spec s = orderSpec("pendingOrderInfo", "1");
    s.shortIdentifier = QStringLiteral("DirectSellM6_ShortPendingOrderInfoCell");
    s.longIdentifier = QStringLiteral("DirectSellM6_LongPendingOrderInfoCell");
    s.shortHeight = 123;
    // The long layout is set first because the short one is derived from it, so a field added to
    // longOrderRow() shows up in this short row too.
    s.longLayout = longOrderRow();
    s.shortLayout = s.longLayout;
    // Index 5 counts from zero, past orderPrice, orderCount, orderStatus, frozenFund and surplus;
    // eight of the nine fields remain.
    s.shortLayout.fields.removeAt(5);   // the transfer mode shows on the long row only
    return s;
}

M6Trade_CardQueryVC::Spec pickOrderInfo()
{
    M6Trade_CardQueryVC::Spec s = orderSpec("pickOrderInfo", "2");
    s.shortIdentifier = QStringLiteral("DirectSellM6_ShortPickOrderInfoCell");
    s.longIdentifier = QStringLiteral("DirectSellM6_LongPickOrderInfoCell");
    s.shortHeight = 82;
    // This row is written out instead of cut from longOrderRow(), so changes there do not reach
    // it. It leaves out the frozen fund, the surplus, the transfer mode and the withdrawal time,
    // and is lower than the listing row, 82 against 123.
    s.shortLayout.fields = {
        F{QStringLiteral("orderPrice"), QStringLiteral("orderPrice")},
        F{QStringLiteral("orderCount"), QStringLiteral("orderQuantity")},
        F{QStringLiteral("orderStatus"), QStringLiteral("orderStatus"), QString(), false, true},
        F{QStringLiteral("orderBillNum"), QStringLiteral("orderBillNum"), QString(), false, true},
        F{QStringLiteral("submitOrderTime"), QStringLiteral("submitOrderTime")},
    };
    s.longLayout = longOrderRow();
    return s;
}

M6Trade_CardQueryVC::Spec pendingOrderDealDetail()
{
    return dealSpec("pendingOrderDealDetail", "1", "PendingOrder", false);
}

M6Trade_CardQueryVC::Spec pickOrderDealDetail()
{
    // The last argument adds oppositeOrderBillNum as the thirteenth field of the unfolded row.
    return dealSpec("pickOrderDealDetail", "2", "PickOrder", true);
}

M6Trade_HoldingScreen::Spec inventorySummary()
{
    // Only the title and the cell identifiers change; fields and heights stay those of the
    // template's summary.
    M6Trade_HoldingScreen::Spec s = M6Trade_OrderSummaryVC::summarySpec();
    s.titleKey = QStringLiteral("inventorySummary");
    s.cards.shortIdentifier = QStringLiteral("DirectSellM6_ShortInventorySummaryCell");
    s.cards.longIdentifier = QStringLiteral("DirectSellM6_LongInventorySummaryCell");
    return s;
}

M6Trade_HoldingScreen::Spec inventoryDetail()
{
    M6Trade_HoldingScreen::Spec s = M6Trade_OrderDetailVC::detailSpec();
    // The spelling is part of the key and matches the one directSellM6Profile() gives this page in
    // its query menu, so it cannot be corrected in one place alone.
    s.titleKey = QStringLiteral("inevntoryDeatil");
    s.cards.shortIdentifier = QStringLiteral("DirectSellM6_ShortInventoryDetailCell");
    s.cards.longIdentifier = QStringLiteral("DirectSellM6_LongInventoryDetailCell");
    return s;
}

} // namespace DirectSellM6_QuerySpecs

namespace {
// The same page name as in the query entries of directSellM6Profile(); the two must stay equal for
// the profile's pages to match the screens registered here.
const QString kQueryPage = QStringLiteral("DirectSellM6_QueryListPage");

// Gives null when the instantiated object is not a Screen, for instance when an identifier was
// registered with another class.
template <typename Screen>
Screen* fromStoryboard(const char* identifier)
{
    return qobject_cast<Screen*>(Storyboard::instantiate(kQueryPage, QLatin1String(identifier)));
}

// Nothing is built at registration: the stored lambda makes a new Screen on each call, so Screen
// needs a default constructor.
template <typename Screen>
void registerAs(const char* identifier)
{
    Storyboard::registerScreen(kQueryPage, QLatin1String(identifier), [] { return new Screen; });
}
} // namespace

// In this and the methods below, the identifier repeats the class name and must equal the string
// registered for that class at the end of the file; the compiler does not check it.
DirectSellM6_QueryListVC* DirectSellM6_QueryListVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<DirectSellM6_QueryListVC>("DirectSellM6_QueryListVC");
}
DirectSellM6_CommodityInfoVC* DirectSellM6_CommodityInfoVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<DirectSellM6_CommodityInfoVC>("DirectSellM6_CommodityInfoVC");
}
DirectSellM6_FundInfoVC* DirectSellM6_FundInfoVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<DirectSellM6_FundInfoVC>("DirectSellM6_FundInfoVC");
}
DirectSellM6_DealSummaryVC* DirectSellM6_DealSummaryVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<DirectSellM6_DealSummaryVC>("DirectSellM6_DealSummaryVC");
}
DirectSellM6_PendingOrderInfoVC* DirectSellM6_PendingOrderInfoVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<DirectSellM6_PendingOrderInfoVC>("DirectSellM6_PendingOrderInfoVC");
}
DirectSellM6_PickOrderInfoVC* DirectSellM6_PickOrderInfoVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<DirectSellM6_PickOrderInfoVC>("DirectSellM6_PickOrderInfoVC");
}
DirectSellM6_PendingOrderDealDetailVC* DirectSellM6_PendingOrderDealDetailVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<DirectSellM6_PendingOrderDealDetailVC>("DirectSellM6_PendingOrderDealDetailVC");
}
DirectSellM6_PickOrderDealDetailVC* DirectSellM6_PickOrderDealDetailVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<DirectSellM6_PickOrderDealDetailVC>("DirectSellM6_PickOrderDealDetailVC");
}
DirectSellM6_InventorySummaryVC* DirectSellM6_InventorySummaryVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<DirectSellM6_InventorySummaryVC>("DirectSellM6_InventorySummaryVC");
}
DirectSellM6_InventoryDetailVC* DirectSellM6_InventoryDetailVC::allocAndInitFromStoryboard()
{
    return fromStoryboard<DirectSellM6_InventoryDetailVC>("DirectSellM6_InventoryDetailVC");
}

// Covers the query menu itself and the nine pages the profile lists under it. A page added to the
// profile's queryPages needs its own line here, with the class and the string naming the same
// screen.
void registerDirectSellM6QueryScreens()
{
    registerAs<DirectSellM6_QueryListVC>("DirectSellM6_QueryListVC");
    registerAs<DirectSellM6_CommodityInfoVC>("DirectSellM6_CommodityInfoVC");
    registerAs<DirectSellM6_FundInfoVC>("DirectSellM6_FundInfoVC");
    registerAs<DirectSellM6_DealSummaryVC>("DirectSellM6_DealSummaryVC");
    registerAs<DirectSellM6_PendingOrderInfoVC>("DirectSellM6_PendingOrderInfoVC");
    registerAs<DirectSellM6_PickOrderInfoVC>("DirectSellM6_PickOrderInfoVC");
    registerAs<DirectSellM6_PendingOrderDealDetailVC>("DirectSellM6_PendingOrderDealDetailVC");
    registerAs<DirectSellM6_PickOrderDealDetailVC>("DirectSellM6_PickOrderDealDetailVC");
    registerAs<DirectSellM6_InventorySummaryVC>("DirectSellM6_InventorySummaryVC");
    registerAs<DirectSellM6_InventoryDetailVC>("DirectSellM6_InventoryDetailVC");
}

} // namespace qorv
