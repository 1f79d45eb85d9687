#pragma once
// The sale M3 module's order entry and trading pages: the issue/sale template's pages, form,
// input views, holding row, quick order screen and withdraw page, and the sale layer's
// counterpart pop-up, under the module's names. What the M3 sale market does differently
// is in its order hooks (SaleM3_OrderRules::hooks):
// - the form's "order_submit" names OPT by the button pressed and PN by the listings chosen;
//   a refusal with kListingsGoneCode drops the choice and its pop-up once its alert closes;
// - the pages query the holdings at once on a trade notice or an order change, hide a
//   holding row's buttons for a suspended commodity (status 1) and its quotation button
//   while the main trader's quotation flag is "2"; the sell list leaves status 1 out;
// - the quick order screen runs the M3 generation's start queries with the sale titles
//   and the pick button.
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderForm.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderPage.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderViews.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_PriceNumberKeyboardViewTool.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_QuickOrderVC.h"
#include "IssueSaleTemplate/Queries/IssueSale_OrderCancelVC.h"
#include "ListingKit/Board/Listing_CounterpartPopup.h"
#include "SaleM3/SaleM3_Profile.h"

namespace qorv {

namespace SaleM3_OrderRules {

// An order's refusal when the listings it named were taken meanwhile.
constexpr qint64 kListingsGoneCode = -1681;

// Whether a holding row hides its buttons for this commodity status, and whether the sell
// list offers a commodity of this status.
bool hidesHoldingButtons(const QString& status);
bool sellListKeeps(std::optional<int> status);

// The module's order hooks.
std::shared_ptr<const IssueSaleOrderHooks> hooks();

} // namespace SaleM3_OrderRules

using SaleM3_PriceNumberKeyboardViewTool = IssueSale_PriceNumberKeyboardViewTool;
using SaleM3LongButton = KeypadDeleteButton;
using SaleM3_OrderCancelCell = IssueSale_QueryCell;

class SaleM3_BuyOrderVC : public IssueSale_OrderPage {
    Q_OBJECT
public:
    explicit SaleM3_BuyOrderVC(QWidget* parent = nullptr) : IssueSale_OrderPage(saleM3Profile(), IssueSaleSide::Buy, parent) {}
};
class SaleM3_SellOrderVC : public IssueSale_OrderPage {
    Q_OBJECT
public:
    explicit SaleM3_SellOrderVC(QWidget* parent = nullptr) : IssueSale_OrderPage(saleM3Profile(), IssueSaleSide::Sell, parent) {}
};
class SaleM3_BuyOrderTableViewCell : public IssueSale_OrderFormCell {
    Q_OBJECT
public:
    explicit SaleM3_BuyOrderTableViewCell(QWidget* parent = nullptr)
        : IssueSale_OrderFormCell(saleM3Profile(), IssueSaleSide::Buy, parent)
    {
    }
};
class SaleM3_SellOrderTableviewCell : public IssueSale_OrderFormCell {
    Q_OBJECT
public:
    explicit SaleM3_SellOrderTableviewCell(QWidget* parent = nullptr)
        : IssueSale_OrderFormCell(saleM3Profile(), IssueSaleSide::Sell, parent)
    {
    }
};
class SaleM3_BuycommodityInputView : public IssueSale_CommodityInputView {
    Q_OBJECT
public:
    SaleM3_BuycommodityInputView(Commodities history, Delegate delegate, QWidget* parent = nullptr)
        : IssueSale_CommodityInputView(saleM3Profile(), IssueSaleSide::Buy, std::move(history), std::move(delegate), parent)
    {
    }
};
class SaleM3_SellcommodityInputView : public IssueSale_CommodityInputView {
    Q_OBJECT
public:
    SaleM3_SellcommodityInputView(Commodities holdings, Delegate delegate, QWidget* parent = nullptr)
        : IssueSale_CommodityInputView(saleM3Profile(), IssueSaleSide::Sell, std::move(holdings), std::move(delegate), parent)
    {
    }
};
class SaleM3_BuyMainHoldenCell : public IssueSale_BuyMainHoldenCell {
    Q_OBJECT
public:
    explicit SaleM3_BuyMainHoldenCell(QWidget* parent = nullptr)
        : IssueSale_BuyMainHoldenCell(QStringLiteral("SaleM3_BuyMainHoldenCell"), parent)
    {
    }
};
class SaleM3_OneOrderViewController : public IssueSale_QuickOrderVC {
    Q_OBJECT
public:
    explicit SaleM3_OneOrderViewController(QWidget* parent = nullptr) : IssueSale_QuickOrderVC(saleM3Profile(), parent) {}
};
// The day's open orders, withdrawn by "order_cancel" (ORDER_NO of the tapped row); the
// server's message names a refusal itself.
class SaleM3_OrderCancelVC : public IssueSale_OrderCancelVC {
    Q_OBJECT
public:
    static Spec spec();
    explicit SaleM3_OrderCancelVC(QWidget* parent = nullptr) : IssueSale_OrderCancelVC(saleM3Profile(), spec(), parent) {}
};
// The counterpart listings the order form offers before a listing in a market that asks
// for them.
class SaleM3_OrderListQuityVC : public Listing_CounterpartPopupVC {
    Q_OBJECT
public:
    explicit SaleM3_OrderListQuityVC(QWidget* parent = nullptr) : Listing_CounterpartPopupVC(saleM3Profile().module, parent) {}
};

// Registers the pages, the pop-up, the quick order screen and the withdraw page with the
// storyboards.
void registerSaleM3TradeScreens();

} // namespace qorv
