#pragma once
// The direct-sell M3 module's query page: the menu of nine queries and the screens it
// opens, each the M3 template's query role under the module's profile. The listing and
// pick orders are two lists of the one order cache, told apart by order mode; so are the
// deals of each in the one trade cache. Which side filter a list shows, the row pictures
// by side and kind, the holding shortcuts a listing mode forbids and the detail's
// remaining days are the profile's query hooks.
#include "DirectSellM3/DirectSellM3_Profile.h"
#include "M3TradeTemplate/Queries/M3Trade_CardQueryVC.h"
#include "M3TradeTemplate/Queries/M3Trade_HoldingQueryVCs.h"
#include "M3TradeTemplate/Queries/M3Trade_InfoQueryVCs.h"

namespace qorv {

// The order and deal lists' specs: cards, heights and the order mode each lists.
namespace DirectSellM3_QuerySpecs {
M3Trade_CardQueryVC::Spec pendingOrders();
M3Trade_CardQueryVC::Spec pickOrders();
M3Trade_CardQueryVC::Spec pendingOrderDeals();
M3Trade_CardQueryVC::Spec pickOrderDeals();
// Whether a cached order or deal record has the order mode ("1" listing, "2" pick).
bool hasOrderMode(const Record& row, const QString& mode);
} // namespace DirectSellM3_QuerySpecs

// The query page of the main frame: nine rows in five sections.
class DirectSellM3_MainListsVC : public M3Trade_MainListsVC {
    Q_OBJECT
public:
    explicit DirectSellM3_MainListsVC(QWidget* parent = nullptr) : M3Trade_MainListsVC(directSellM3Profile(), parent) {}
    static DirectSellM3_MainListsVC* allocAndInitFromStoryboard();
};

class DirectSellM3_CommodityInfoQueryVC : public M3Trade_CommodityInfoQueryVC {
    Q_OBJECT
public:
    explicit DirectSellM3_CommodityInfoQueryVC(QWidget* parent = nullptr)
        : M3Trade_CommodityInfoQueryVC(directSellM3Profile(), parent)
    {
    }
    static DirectSellM3_CommodityInfoQueryVC* allocAndInitFromStoryboard();
};

// The funds, without turn-date's figures.
class DirectSellM3_FirmInfoQueryVC : public M3Trade_FirmInfoQueryVC {
    Q_OBJECT
public:
    explicit DirectSellM3_FirmInfoQueryVC(QWidget* parent = nullptr) : M3Trade_FirmInfoQueryVC(directSellM3Profile(), parent)
    {
    }
    static DirectSellM3_FirmInfoQueryVC* allocAndInitFromStoryboard();
};

// The listing orders (order mode "1") of the order cache.
class DirectSellM3_PendingOrderInfoVC : public M3Trade_OrderQueryVC {
    Q_OBJECT
public:
    explicit DirectSellM3_PendingOrderInfoVC(QWidget* parent = nullptr)
        : M3Trade_OrderQueryVC(directSellM3Profile(), DirectSellM3_QuerySpecs::pendingOrders(), parent)
    {
    }
    static DirectSellM3_PendingOrderInfoVC* allocAndInitFromStoryboard();
};

// The pick orders (order mode "2") of the order cache.
class DirectSellM3_PickOrderInfoVC : public M3Trade_OrderQueryVC {
    Q_OBJECT
public:
    explicit DirectSellM3_PickOrderInfoVC(QWidget* parent = nullptr)
        : M3Trade_OrderQueryVC(directSellM3Profile(), DirectSellM3_QuerySpecs::pickOrders(), parent)
    {
    }
    static DirectSellM3_PickOrderInfoVC* allocAndInitFromStoryboard();
};

// The deals of listing orders (order mode "1") of the trade cache.
class DirectSellM3_PendingOrderDealDetailVC : public M3Trade_TradeQueryVC {
    Q_OBJECT
public:
    explicit DirectSellM3_PendingOrderDealDetailVC(QWidget* parent = nullptr)
        : M3Trade_TradeQueryVC(directSellM3Profile(), DirectSellM3_QuerySpecs::pendingOrderDeals(), parent)
    {
    }
    static DirectSellM3_PendingOrderDealDetailVC* allocAndInitFromStoryboard();
};

// The deals of pick orders (order mode "2"), with the listing each picked.
class DirectSellM3_PickOrderDealDetailVC : public M3Trade_TradeQueryVC {
    Q_OBJECT
public:
    explicit DirectSellM3_PickOrderDealDetailVC(QWidget* parent = nullptr)
        : M3Trade_TradeQueryVC(directSellM3Profile(), DirectSellM3_QuerySpecs::pickOrderDeals(), parent)
    {
    }
    static DirectSellM3_PickOrderDealDetailVC* allocAndInitFromStoryboard();
};

class DirectSellM3_HoldingCollectQueryVC : public M3Trade_HoldingCollectQueryVC {
    Q_OBJECT
public:
    explicit DirectSellM3_HoldingCollectQueryVC(QWidget* parent = nullptr)
        : M3Trade_HoldingCollectQueryVC(directSellM3Profile(), parent)
    {
    }
    static DirectSellM3_HoldingCollectQueryVC* allocAndInitFromStoryboard();
};

class DirectSellM3_HoldingDetailVC : public M3Trade_HoldingDetailVC {
    Q_OBJECT
public:
    explicit DirectSellM3_HoldingDetailVC(QWidget* parent = nullptr) : M3Trade_HoldingDetailVC(directSellM3Profile(), parent)
    {
    }
    static DirectSellM3_HoldingDetailVC* allocAndInitFromStoryboard();
};

class DirectSellM3_ConditionOrderQueryVC : public M3Trade_ConditionOrderQueryVC {
    Q_OBJECT
public:
    explicit DirectSellM3_ConditionOrderQueryVC(QWidget* parent = nullptr)
        : M3Trade_ConditionOrderQueryVC(directSellM3Profile(), parent)
    {
    }
    static DirectSellM3_ConditionOrderQueryVC* allocAndInitFromStoryboard();
};

// The short and long rows of the lists: the template's cards, whose reuse identifiers the
// specs above name ("ShortPendingOrderInfoCell", "LongPickOrderDealDetailCell", ...), and
// the summary's cards with the shortcuts.
using DirectSellM3_ShortPendingOrderInfoCell = M3Trade_QueryCard;
using DirectSellM3_LongPendingOrderInfoCell = M3Trade_QueryCard;
using DirectSellM3_ShortPickOrderInfoCell = M3Trade_QueryCard;
using DirectSellM3_LongPickOrderInfoCell = M3Trade_QueryCard;
using DirectSellM3_ShortPendingOrderDealDetailCell = M3Trade_QueryCard;
using DirectSellM3_LongPendingOrderDealDetailCell = M3Trade_QueryCard;
using DirectSellM3_ShortPickOrderDealDetailCell = M3Trade_QueryCard;
using DirectSellM3_LongPickOrderDealDetailCell = M3Trade_QueryCard;
using DirectSellM3_ConditionOrderQueryCell = M3Trade_QueryCard;
using DirectSellM3_HoldingDetailCell = M3Trade_QueryCard;
using DirectSellM3_ShortCollectCell = M3Trade_CollectCard;
using DirectSellM3_LongCollectCell = M3Trade_CollectCard;

// Registers the menu's screens, each under its storyboard and identifier.
void registerDirectSellM3QueryScreens();

} // namespace qorv
