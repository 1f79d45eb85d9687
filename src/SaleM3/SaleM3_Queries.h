#pragma once
// The sale M3 module's holdings page, query menu and query screens: the issue/sale
// template's query roles of the M3 generation under the sale profile, with the sale layer's
// order and deal members (IssueSale_SaleQueries). The trade query and the trade summary are
// reached by no menu row; they are registered and rendered all the same.
#include "IssueSaleTemplate/Queries/IssueSale_HoldingQueryVC.h"
#include "IssueSaleTemplate/Queries/IssueSale_InfoQueryVCs.h"
#include "IssueSaleTemplate/Queries/IssueSale_ListQueryVC.h"
#include "IssueSaleTemplate/Queries/IssueSale_SearchViewController.h"
#include "SaleM3/SaleM3_Profile.h"
#include "TradeKit/QueryMenuVC.h"

namespace qorv {

// The commodity search over the module's store.
class SaleM3_SearchViewController : public IssueSale_SearchViewController {
    Q_OBJECT
public:
    explicit SaleM3_SearchViewController(QWidget* parent = nullptr) : IssueSale_SearchViewController(saleM3Profile(), {}, parent) {}
    static IssueSale_QueryScreen::SearchOpener opener();
};

class SaleM3_HoldingQueryVC : public IssueSale_HoldingQueryVC {
    Q_OBJECT
public:
    explicit SaleM3_HoldingQueryVC(QWidget* parent = nullptr) : IssueSale_HoldingQueryVC(saleM3Profile(), spec(), parent) {}
    // Both buttons hide for a commodity whose status is not 0, the quotation button also
    // while the main trader's quotation flag is "2".
    static Spec spec();
};

class SaleM3_EnquiryViewController : public QueryMenuVC {
    Q_OBJECT
public:
    explicit SaleM3_EnquiryViewController(QWidget* parent = nullptr);
    // The menu's rows in order, and how many each section holds.
    static QList<Entry> entries();
    static QList<int> sections() { return {2, 7}; }
};

// The funds, asked again at once on an order change, a trade or a funds broadcast.
class SaleM3_FirmInfoVC : public IssueSale_FirmInfoVC {
    Q_OBJECT
public:
    explicit SaleM3_FirmInfoVC(QWidget* parent = nullptr) : IssueSale_FirmInfoVC(saleM3Profile(), spec(), parent) {}
    static Spec spec();
};

class SaleM3_QueryCommodityVC : public IssueSale_QueryCommodityVC {
    Q_OBJECT
public:
    explicit SaleM3_QueryCommodityVC(QWidget* parent = nullptr)
        : IssueSale_QueryCommodityVC(saleM3Profile(), spec(), SaleM3_SearchViewController::opener(), parent)
    {
    }
    static Spec spec();
};

// The listing orders of the day (order type "1").
class SaleM3_OrderQueryVC : public IssueSale_ListQueryVC {
    Q_OBJECT
public:
    explicit SaleM3_OrderQueryVC(QWidget* parent = nullptr)
        : IssueSale_ListQueryVC(saleM3Profile(), member(), SaleM3_SearchViewController::opener(), parent)
    {
    }
    static Member member();
};

// The pick orders of the day (order type "2").
class SaleM3_OrderSaleQueryVC : public IssueSale_ListQueryVC {
    Q_OBJECT
public:
    explicit SaleM3_OrderSaleQueryVC(QWidget* parent = nullptr)
        : IssueSale_ListQueryVC(saleM3Profile(), member(), SaleM3_SearchViewController::opener(), parent)
    {
    }
    static Member member();
};

// Every deal of the day, paged by LAST_TRADE_ID and RECCNT.
class SaleM3_TradeQueryVC : public IssueSale_ListQueryVC {
    Q_OBJECT
public:
    explicit SaleM3_TradeQueryVC(QWidget* parent = nullptr)
        : IssueSale_ListQueryVC(saleM3Profile(), member(), SaleM3_SearchViewController::opener(), parent)
    {
    }
    static Member member();
};

// The deals of listings picked by others (order type "2").
class SaleM3_GetOrderViewController : public IssueSale_ListQueryVC {
    Q_OBJECT
public:
    explicit SaleM3_GetOrderViewController(QWidget* parent = nullptr)
        : IssueSale_ListQueryVC(saleM3Profile(), member(), SaleM3_SearchViewController::opener(), parent)
    {
    }
    static Member member();
};

// The deals of the trader's picks (order type "1").
class SaleM3_PickTradeViewController : public IssueSale_ListQueryVC {
    Q_OBJECT
public:
    explicit SaleM3_PickTradeViewController(QWidget* parent = nullptr)
        : IssueSale_ListQueryVC(saleM3Profile(), member(), SaleM3_SearchViewController::opener(), parent)
    {
    }
    static Member member();
};

class SaleM3_HoldingDetailsQueryVC : public IssueSale_ListQueryVC {
    Q_OBJECT
public:
    explicit SaleM3_HoldingDetailsQueryVC(QWidget* parent = nullptr)
        : IssueSale_ListQueryVC(saleM3Profile(), member(), SaleM3_SearchViewController::opener(), parent)
    {
    }
    // A row's quotation jump and the price label beside it hide for a commodity of status 1
    // and while the main trader's quotation flag is "2".
    static Member member();
};

class SaleM3_TradeSumTradeVC : public IssueSale_TradeSumTradeVC {
    Q_OBJECT
public:
    explicit SaleM3_TradeSumTradeVC(QWidget* parent = nullptr) : IssueSale_TradeSumTradeVC(saleM3Profile(), spec(), parent) {}
    static Spec spec();
};

// Registers the holdings page, the menu and the search with the trading storyboard, and
// each query screen with the storyboard of its own name.
void registerSaleM3QueryScreens();

} // namespace qorv
