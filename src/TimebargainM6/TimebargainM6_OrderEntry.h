/*
 * Binds the order-entry roles of the M6 trade template to this module. Each class passes
 * timebargainM6Profile() to its base, or just the module's bundle in the case of the keypad, and
 * adds no state of its own; behaviour comes from the base classes. Buy and sell differ only in the
 * M6OrderSide they hand over.
 */
#pragma once
// The time-bargain module's order-entry classes: each is the M6 trade template's role
// under the module's profile, named as the module names it.
#include "M6TradeTemplate/OrderEntry/M6Trade_OrderCell.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_OrderPage.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_QuickOrderVC.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_SearchVC.h"
#include "TimebargainM6/TimebargainM6_Profile.h"
#include "TradeKit/QuantityKeypad.h"

namespace qorv {

// The side is fixed at construction, so a buy cell cannot be turned into a sell cell through this
// class.
class TimebargainM6_BuyOrderCell : public M6Trade_OrderCell {
    Q_OBJECT
public:
    explicit TimebargainM6_BuyOrderCell(QWidget* parent = nullptr)
        : M6Trade_OrderCell(timebargainM6Profile(), M6OrderSide::Buy, parent)
    {
    }
};

class TimebargainM6_SellOrderCell : public M6Trade_OrderCell {
    Q_OBJECT
public:
    explicit TimebargainM6_SellOrderCell(QWidget* parent = nullptr)
        : M6Trade_OrderCell(timebargainM6Profile(), M6OrderSide::Sell, parent)
    {
    }
};

// A class of its own per side, with Q_OBJECT, lets qobject_cast and findChildren tell the buy page
// from the sell page.
class TimebargainM6_BuyOrderVC : public M6Trade_OrderPage {
    Q_OBJECT
public:
    explicit TimebargainM6_BuyOrderVC(QWidget* parent = nullptr)
        : M6Trade_OrderPage(timebargainM6Profile(), M6OrderSide::Buy, parent)
    {
    }
    // Storyboard "TimebargainM6_BuySellPage", identifier "TimebargainM6_BuyOrderVC".
    static TimebargainM6_BuyOrderVC* allocAndInitFromStoryboard();
};

class TimebargainM6_SellOrderVC : public M6Trade_OrderPage {
    Q_OBJECT
public:
    explicit TimebargainM6_SellOrderVC(QWidget* parent = nullptr)
        : M6Trade_OrderPage(timebargainM6Profile(), M6OrderSide::Sell, parent)
    {
    }
    // Needs registerTimebargainM6OrderEntryScreens to have run, since the page is looked up in the
    // same storyboard as the buy page.
    static TimebargainM6_SellOrderVC* allocAndInitFromStoryboard();
};

class TimebargainM6_SearchVC : public M6Trade_SearchVC {
    Q_OBJECT
public:
    explicit TimebargainM6_SearchVC(QWidget* parent = nullptr) : M6Trade_SearchVC(timebargainM6Profile(), parent) {}
};

// Its storyboard name and identifier are the profile's quickPanel pair, which has to match what
// callers look up.
class TimebargainM6_BuyAndSellInterfaceForQuotationVC : public M6Trade_QuickOrderVC {
    Q_OBJECT
public:
    explicit TimebargainM6_BuyAndSellInterfaceForQuotationVC(QWidget* parent = nullptr)
        : M6Trade_QuickOrderVC(timebargainM6Profile(), parent)
    {
    }
};

// Unlike the other classes here it takes no parent, so the creator has to place it in a widget.
// The completion is moved into the base and may be empty, as in the gallery entry.
class TimebargainM6_PriceNumberKeyboardView : public QuantityKeypad {
    Q_OBJECT
public:
    // initWithTextField:addStorehouseNumber:block:
    TimebargainM6_PriceNumberKeyboardView(TextField* field, qint64 storehouseNumber,
                                          std::function<void(TextField*)> completion)
        : QuantityKeypad(field, storehouseNumber, std::move(completion), timebargainM6Profile().module.bundle())
    {
    }
};

using TimebargainM6_PositionSummaryCell = M6Trade_PositionSummaryCell;

// Registers the order pages, the search screen and the quick order panel under their
// storyboard names.
void registerTimebargainM6OrderEntryScreens();

} // namespace qorv
