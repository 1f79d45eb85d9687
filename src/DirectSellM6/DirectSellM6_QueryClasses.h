#pragma once
// The direct-sell module's query menu and query screens: the M6 trade template's query
// roles under the module's profile and names. The listing and pick queries are the order
// query over one order mode each of the shared order cache; the listing and pick deals are
// the deal detail over one order mode each of the shared deal cache.
#include "DirectSellM6/DirectSellM6_Profile.h"
#include "M6TradeTemplate/Lists/M6Trade_LCSetView.h"
#include "M6TradeTemplate/Lists/Timebargain_LCSetViewDelegate.h"
#include "M6TradeTemplate/Queries/M6Trade_CardQueryVC.h"
#include "M6TradeTemplate/Queries/M6Trade_HoldingVCs.h"
#include "M6TradeTemplate/Queries/M6Trade_InfoQueryVCs.h"

namespace qorv {

// The filter popup's delegate is one interface for every M6 module.
using DirectSell_LCSetViewDelegate = Timebargain_LCSetViewDelegate;

class DirectSellM6_LCSetView : public M6Trade_LCSetView {
    Q_OBJECT
public:
    DirectSellM6_LCSetView(const QRect& frame, M6Trade_SelectItems items, QWidget* parent = nullptr)
        : M6Trade_LCSetView(frame, std::move(items), directSellM6Profile().module.bundle(), parent)
    {
    }
};

// What sets the module's query screens apart, as the template's screen specs.
namespace DirectSellM6_QuerySpecs {
// The listings (order mode "1") and the picks (order mode "2") of the order cache.
M6Trade_CardQueryVC::Spec pendingOrderInfo();
M6Trade_CardQueryVC::Spec pickOrderInfo();
// The deals of listings and of picks.
M6Trade_CardQueryVC::Spec pendingOrderDealDetail();
M6Trade_CardQueryVC::Spec pickOrderDealDetail();
M6Trade_HoldingScreen::Spec inventorySummary();
M6Trade_HoldingScreen::Spec inventoryDetail();
} // namespace DirectSellM6_QuerySpecs

class DirectSellM6_QueryListVC : public M6Trade_QueryListVC {
    Q_OBJECT
public:
    explicit DirectSellM6_QueryListVC(QWidget* parent = nullptr) : M6Trade_QueryListVC(directSellM6Profile(), parent) {}
    static DirectSellM6_QueryListVC* allocAndInitFromStoryboard();
};

class DirectSellM6_CommodityInfoVC : public M6Trade_CommodityInfoVC {
    Q_OBJECT
public:
    explicit DirectSellM6_CommodityInfoVC(QWidget* parent = nullptr) : M6Trade_CommodityInfoVC(directSellM6Profile(), parent) {}
    static DirectSellM6_CommodityInfoVC* allocAndInitFromStoryboard();
};

class DirectSellM6_FundInfoVC : public M6Trade_FundInfoVC {
    Q_OBJECT
public:
    explicit DirectSellM6_FundInfoVC(QWidget* parent = nullptr) : M6Trade_FundInfoVC(directSellM6Profile(), parent) {}
    static DirectSellM6_FundInfoVC* allocAndInitFromStoryboard();
};

class DirectSellM6_DealSummaryVC : public M6Trade_DealSummaryVC {
    Q_OBJECT
public:
    explicit DirectSellM6_DealSummaryVC(QWidget* parent = nullptr) : M6Trade_DealSummaryVC(directSellM6Profile(), parent) {}
    static DirectSellM6_DealSummaryVC* allocAndInitFromStoryboard();
};

class DirectSellM6_PendingOrderInfoVC : public M6Trade_OrderInfoVC {
    Q_OBJECT
public:
    explicit DirectSellM6_PendingOrderInfoVC(QWidget* parent = nullptr)
        : M6Trade_OrderInfoVC(directSellM6Profile(), DirectSellM6_QuerySpecs::pendingOrderInfo(), parent)
    {
    }
    static DirectSellM6_PendingOrderInfoVC* allocAndInitFromStoryboard();
};

class DirectSellM6_PickOrderInfoVC : public M6Trade_OrderInfoVC {
    Q_OBJECT
public:
    explicit DirectSellM6_PickOrderInfoVC(QWidget* parent = nullptr)
        : M6Trade_OrderInfoVC(directSellM6Profile(), DirectSellM6_QuerySpecs::pickOrderInfo(), parent)
    {
    }
    static DirectSellM6_PickOrderInfoVC* allocAndInitFromStoryboard();
};

class DirectSellM6_PendingOrderDealDetailVC : public M6Trade_DealDetailVC {
    Q_OBJECT
public:
    explicit DirectSellM6_PendingOrderDealDetailVC(QWidget* parent = nullptr)
        : M6Trade_DealDetailVC(directSellM6Profile(), DirectSellM6_QuerySpecs::pendingOrderDealDetail(), parent)
    {
    }
    static DirectSellM6_PendingOrderDealDetailVC* allocAndInitFromStoryboard();
};

class DirectSellM6_PickOrderDealDetailVC : public M6Trade_DealDetailVC {
    Q_OBJECT
public:
    explicit DirectSellM6_PickOrderDealDetailVC(QWidget* parent = nullptr)
        : M6Trade_DealDetailVC(directSellM6Profile(), DirectSellM6_QuerySpecs::pickOrderDealDetail(), parent)
    {
    }
    static DirectSellM6_PickOrderDealDetailVC* allocAndInitFromStoryboard();
};

class DirectSellM6_InventorySummaryVC : public M6Trade_OrderSummaryVC {
    Q_OBJECT
public:
    explicit DirectSellM6_InventorySummaryVC(QWidget* parent = nullptr)
        : M6Trade_OrderSummaryVC(directSellM6Profile(), DirectSellM6_QuerySpecs::inventorySummary(), parent)
    {
    }
    static DirectSellM6_InventorySummaryVC* allocAndInitFromStoryboard();
};

class DirectSellM6_InventoryDetailVC : public M6Trade_OrderDetailVC {
    Q_OBJECT
public:
    explicit DirectSellM6_InventoryDetailVC(QWidget* parent = nullptr)
        : M6Trade_OrderDetailVC(directSellM6Profile(), DirectSellM6_QuerySpecs::inventoryDetail(), parent)
    {
    }
    static DirectSellM6_InventoryDetailVC* allocAndInitFromStoryboard();
};

// Registers the menu and the nine screens under "DirectSellM6_QueryListPage".
void registerDirectSellM6QueryScreens();

} // namespace qorv
