/*
 * Gives the template's order classes a module identity: each subclass only fixes constructor
 * arguments, mostly the module profile and a side, and behaviour stays in the base. The profile
 * carries the order hooks, so a change in the module's rules belongs there and not in these
 * classes. The aliases add no type of their own.
 */
#pragma once
// The sale module's order entry: the issue/sale template's pages, form, chooser, holding
// row, quick order screen and withdraw page under the module's names, driven by its order
// hooks (SaleM6_OrderRules). The counterpart pop-up is SaleM6_OrderListQuityVC.
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderForm.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderPage.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderViews.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_PriceNumberKeyboardViewTool.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_QuickOrderVC.h"
#include "IssueSaleTemplate/Queries/IssueSale_OrderCancelVC.h"
#include "SaleM6/SaleM6_Profile.h"

namespace qorv {

using SaleM6_PriceNumberKeyboardViewTool = IssueSale_PriceNumberKeyboardViewTool;
using SaleM6LongButton = KeypadDeleteButton;
using SaleM6_OrderCancelCell = IssueSale_QueryCell;

// First tab of the trade container. A trader without buy right whose batchGet is "2" gets the tab
// list without it, and the sell page moves up to first place.
class SaleM6_BuyOrderVC : public IssueSale_OrderPage {
    Q_OBJECT
public:
    explicit SaleM6_BuyOrderVC(QWidget* parent = nullptr) : IssueSale_OrderPage(saleM6Profile(), IssueSaleSide::Buy, parent) {}
};
class SaleM6_SellOrderVC : public IssueSale_OrderPage {
    Q_OBJECT
public:
    explicit SaleM6_SellOrderVC(QWidget* parent = nullptr) : IssueSale_OrderPage(saleM6Profile(), IssueSaleSide::Sell, parent) {}
};
class SaleM6_BuyOrderTableViewCell : public IssueSale_OrderFormCell {
    Q_OBJECT
public:
    explicit SaleM6_BuyOrderTableViewCell(QWidget* parent = nullptr)
        : IssueSale_OrderFormCell(saleM6Profile(), IssueSaleSide::Buy, parent)
    {
    }
};
class SaleM6_SellOrderTableviewCell : public IssueSale_OrderFormCell {
    Q_OBJECT
public:
    explicit SaleM6_SellOrderTableviewCell(QWidget* parent = nullptr)
        : IssueSale_OrderFormCell(saleM6Profile(), IssueSaleSide::Sell, parent)
    {
    }
};
class SaleM6_BuycommodityInputView : public IssueSale_CommodityInputView {
    Q_OBJECT
public:
    // The list and the delegate are taken by value and moved on to the base, so a caller that
    // passes a named list keeps its own copy.
    SaleM6_BuycommodityInputView(Commodities history, Delegate delegate, QWidget* parent = nullptr)
        : IssueSale_CommodityInputView(saleM6Profile(), IssueSaleSide::Buy, std::move(history), std::move(delegate), parent)
    {
    }
};
class SaleM6_SellcommodityInputView : public IssueSale_CommodityInputView {
    Q_OBJECT
public:
    SaleM6_SellcommodityInputView(Commodities holdings, Delegate delegate, QWidget* parent = nullptr)
        : IssueSale_CommodityInputView(saleM6Profile(), IssueSaleSide::Sell, std::move(holdings), std::move(delegate), parent)
    {
    }
};
class SaleM6_BuyMainHoldenCell : public IssueSale_BuyMainHoldenCell {
    Q_OBJECT
public:
    // Hands the base its class name, where the other classes here hand over the profile; renaming
    // the class means changing this string too.
    explicit SaleM6_BuyMainHoldenCell(QWidget* parent = nullptr)
        : IssueSale_BuyMainHoldenCell(QStringLiteral("SaleM6_BuyMainHoldenCell"), parent)
    {
    }
};
// The host fills it from outside: the gallery sets the order data and the servlet address before
// adding it to a parent.
class SaleM6_OneOrderViewController : public IssueSale_QuickOrderVC {
    Q_OBJECT
public:
    explicit SaleM6_OneOrderViewController(QWidget* parent = nullptr) : IssueSale_QuickOrderVC(saleM6Profile(), parent) {}
};
// The day's open orders; host trade notices refresh it too.
class SaleM6_OrderCancelVC : public IssueSale_OrderCancelVC {
    Q_OBJECT
public:
    // Static because the constructor calls it for a base class argument, before this object's own
    // part exists; it must not depend on members.
    static Spec spec();
    explicit SaleM6_OrderCancelVC(QWidget* parent = nullptr) : IssueSale_OrderCancelVC(saleM6Profile(), spec(), parent) {}
};

// Registers the pages, the quick order screen and the withdraw page with the storyboards.
void registerSaleM6OrderScreens();

} // namespace qorv
