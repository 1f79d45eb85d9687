#pragma once
// The direct-sell M6 module's order entry: the buy and sell pages with their forms, the
// commodity search, the withdraw page and the inventory page, each the M6 template's role
// under the module's profile (whose order-form hooks give the forms the best listed prices,
// the market's submit and pick buttons and the order mode).
#include "DirectSellM6/DirectSellM6_Profile.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_OrderCell.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_OrderPage.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_QuickOrderVC.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_SearchVC.h"
#include "M6TradeTemplate/Queries/M6Trade_HoldingVCs.h"
#include "M6TradeTemplate/Queries/M6Trade_WithdrawOrderVC.h"

namespace qorv {

class DirectSellM6_BuyOrderCell : public M6Trade_OrderCell {
    Q_OBJECT
public:
    explicit DirectSellM6_BuyOrderCell(QWidget* parent = nullptr)
        : M6Trade_OrderCell(directSellM6Profile(), M6OrderSide::Buy, parent)
    {
    }
};

class DirectSellM6_SellOrderCell : public M6Trade_OrderCell {
    Q_OBJECT
public:
    explicit DirectSellM6_SellOrderCell(QWidget* parent = nullptr)
        : M6Trade_OrderCell(directSellM6Profile(), M6OrderSide::Sell, parent)
    {
    }
};

class DirectSellM6_BuyOrderVC : public M6Trade_OrderPage {
    Q_OBJECT
public:
    explicit DirectSellM6_BuyOrderVC(QWidget* parent = nullptr)
        : M6Trade_OrderPage(directSellM6Profile(), M6OrderSide::Buy, parent)
    {
    }
    // Storyboard "DirectSellM6_BuySellPage", identifier "DirectSellM6_BuyOrderVC".
    static DirectSellM6_BuyOrderVC* allocAndInitFromStoryboard();
};

class DirectSellM6_SellOrderVC : public M6Trade_OrderPage {
    Q_OBJECT
public:
    explicit DirectSellM6_SellOrderVC(QWidget* parent = nullptr)
        : M6Trade_OrderPage(directSellM6Profile(), M6OrderSide::Sell, parent)
    {
    }
    static DirectSellM6_SellOrderVC* allocAndInitFromStoryboard();
};

class DirectSellM6_SearchVC : public M6Trade_SearchVC {
    Q_OBJECT
public:
    explicit DirectSellM6_SearchVC(QWidget* parent = nullptr) : M6Trade_SearchVC(directSellM6Profile(), parent) {}
};

class DirectSellM6_WithdrawOrderVC : public M6Trade_WithdrawOrderVC {
    Q_OBJECT
public:
    explicit DirectSellM6_WithdrawOrderVC(QWidget* parent = nullptr) : M6Trade_WithdrawOrderVC(directSellM6Profile(), parent) {}
};

// The inventory page: the holdings, and the hand-over of one to the opposite order page.
class DirectSellM6_InventoryVC : public M6Trade_OrderVC {
    Q_OBJECT
public:
    explicit DirectSellM6_InventoryVC(QWidget* parent = nullptr) : M6Trade_OrderVC(directSellM6Profile(), parent) {}
};

using DirectSellM6_PositionSummaryCell = M6Trade_PositionSummaryCell;

// The quick order panel of a quotation's commodity detail: the template's panel, placing
// listings.
class DirectSellM6_BuySellInterfaceForQuotationVC : public M6Trade_QuickOrderVC {
    Q_OBJECT
public:
    explicit DirectSellM6_BuySellInterfaceForQuotationVC(QWidget* parent = nullptr)
        : M6Trade_QuickOrderVC(directSellM6Profile(), parent)
    {
    }
    // Under another profile of the module (the gallery's, which asks no market).
    explicit DirectSellM6_BuySellInterfaceForQuotationVC(M6TradeProfile profile, QWidget* parent = nullptr)
        : M6Trade_QuickOrderVC(std::move(profile), parent)
    {
    }
};

// Registers the screens above under the module's storyboards.
void registerDirectSellM6OrderEntryScreens();

} // namespace qorv
