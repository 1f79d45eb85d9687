#pragma once
// The sale M6 module's holdings page, query menu and query screens: the issue/sale
// template's query roles under the sale profile. Listing orders and pick orders are two
// members of the order role over the one order cache, each keeping its order type; the
// side filter is offered only to a trader with buy right.
#include "IssueSaleTemplate/Queries/IssueSale_HoldingQueryVC.h"
#include "IssueSaleTemplate/Queries/IssueSale_InfoQueryVCs.h"
#include "IssueSaleTemplate/Queries/IssueSale_ListQueryVC.h"
#include "SaleM6/SaleM6_Profile.h"
#include "TradeKit/QueryMenuVC.h"

namespace qorv {

class SaleM6_HoldingQueryVC : public IssueSale_HoldingQueryVC {
    Q_OBJECT
public:
    explicit SaleM6_HoldingQueryVC(QWidget* parent = nullptr) : IssueSale_HoldingQueryVC(saleM6Profile(), spec(), parent) {}
    // Both buttons hide for a commodity not listed (status other than 0), the quotation
    // button also while the main trader's quotation flag is "2".
    static Spec spec();
};

class SaleM6_EnquiryViewController : public QueryMenuVC {
    Q_OBJECT
public:
    explicit SaleM6_EnquiryViewController(QWidget* parent = nullptr);
    // The menu's rows in order, and how many each section holds.
    static QList<Entry> entries();
    static QList<int> sections() { return {2, 6}; }
};

class SaleM6_FirmInfoVC : public IssueSale_FirmInfoVC {
    Q_OBJECT
public:
    explicit SaleM6_FirmInfoVC(QWidget* parent = nullptr) : IssueSale_FirmInfoVC(saleM6Profile(), spec(), parent) {}
    // The eighteen amounts of the sale market; the order notices and trade management's
    // trade notice mark the screen for its next appearance.
    static Spec spec();
};

// The listing orders of the day (order type "1").
class SaleM6_OrderQueryVC : public IssueSale_ListQueryVC {
    Q_OBJECT
public:
    explicit SaleM6_OrderQueryVC(QWidget* parent = nullptr);
    static Member member();
};

// The pick orders of the day (order type "2").
class SaleM6_OrderSaleQueryVC : public IssueSale_ListQueryVC {
    Q_OBJECT
public:
    explicit SaleM6_OrderSaleQueryVC(QWidget* parent = nullptr);
    static Member member();
};

// Every deal of the day; no menu row leads here.
class SaleM6_TradeQueryVC : public IssueSale_ListQueryVC {
    Q_OBJECT
public:
    static Member member();
    explicit SaleM6_TradeQueryVC(QWidget* parent = nullptr);
};

class SaleM6_HoldingDetailsQueryVC : public IssueSale_ListQueryVC {
    Q_OBJECT
public:
    explicit SaleM6_HoldingDetailsQueryVC(QWidget* parent = nullptr);
    static Member member();
};

class SaleM6_TradeSumTradeVC : public IssueSale_TradeSumTradeVC {
    Q_OBJECT
public:
    explicit SaleM6_TradeSumTradeVC(QWidget* parent = nullptr);
    static Spec spec();
};

class SaleM6_QueryCommodityVC : public IssueSale_QueryCommodityVC {
    Q_OBJECT
public:
    explicit SaleM6_QueryCommodityVC(QWidget* parent = nullptr);
    // The template's labels with the sale market's limits (each 0 when not above 0) and its
    // third status (2, about to be delisted).
    static QList<Label_> labels();
};

// Registers the holdings page and the menu with the trading storyboard, and each query
// screen with the storyboard of its own name.
void registerSaleM6QueryScreens();

} // namespace qorv
