#pragma once
// The sale M6 module's listing market: the listing kit's board, listings, price-history
// chart and pick under the module's names, on the module's session, and the two deal
// lists of listings and picks. What the board does differently is told by the sale board
// profile (SaleM6_Profile.cpp) through the plain functions below, so a test reads them
// without a screen:
// - the all page lists the last whole board in server order, keeping the commodities of
//   status 0 (one the commodity table lacks counts as 0); the favourites page lists the
//   stored favourites in stored order, whatever their status;
// - a row shows its buy half and buy button only to a trader with buy right;
// - a pick's count is refused when empty or 0 ("tfQuantityIsNil"), or when it is not a
//   whole multiple of the commodity's quantity step ("tfQuityIsErrorWithSpread"; a
//   commodity the day does not list has step 0 and admits no count).
#include "IssueSaleTemplate/Queries/IssueSale_ListQueryVC.h"
#include "IssueSaleTemplate/Queries/IssueSale_SearchViewController.h"
#include "IssueSaleTemplate/Sale/IssueSale_SaleQueries.h"
#include "ListingKit/Board/Listing_BoardScreens.h"
#include "ListingKit/Board/Listing_DetailScreens.h"
#include "ListingKit/Board/Listing_PriceHistoryView.h"
#include "SaleM6/SaleM6_Profile.h"

namespace qorv {

class IssueSale_MemoryData;

namespace SaleM6_Board {

QList<Listing_BoardRows::Quote> rows(const Listing_QuoteBoard& board, const QList<Listing_Commodity>& commodities,
                                     bool allPage, const QStringList& favourites);
// The step the pick shows: the commodity's step as a whole number ("1.00" shows 1), 0 when
// it is not listed or left out, "--" when it does not read.
QString stepText(const std::optional<QString>& step);
// The order type a deal list keeps: listings picked by others ("2") or the trader's picks ("1").
inline const QString kGetOrderType = IssueSale_SaleQueries::kGetOrderType;
inline const QString kPickTradeType = IssueSale_SaleQueries::kPickTradeType;

} // namespace SaleM6_Board

// What the board screens use of a sale M6 session (the module's current one when none is given).
Listing_BoardSession saleM6BoardSession(const std::shared_ptr<IssueSale_MemoryData>& memory = nullptr);

using SaleM6_MyPendingOrderQuertyDataInfo = Listing_Listing;

class SaleM6_AllCommodityVC : public Listing_BoardListVC {
    Q_OBJECT
public:
    explicit SaleM6_AllCommodityVC(QWidget* parent = nullptr)
        : Listing_BoardListVC(saleM6BoardProfile(), saleM6BoardSession(), parent)
    {
    }
    bool isZiXuan() const { return !isAllCommodityVC(); }
    void setIsZiXuan(bool favourites) { setIsAllCommodityVC(!favourites); }
};

class SaleM6_AllCommodityCell : public Listing_CommodityCell {
    Q_OBJECT
public:
    explicit SaleM6_AllCommodityCell(QWidget* parent = nullptr) : Listing_CommodityCell(saleM6BoardProfile(), parent) {}
};

class SaleM6_DetilMainCommodityViewController : public Listing_DetailFrameVC {
    Q_OBJECT
public:
    explicit SaleM6_DetilMainCommodityViewController(QWidget* parent = nullptr)
        : Listing_DetailFrameVC(saleM6BoardProfile(), saleM6BoardSession(), parent)
    {
    }
};

class SaleM6_DetilCommodityVC : public Listing_ListingsVC {
    Q_OBJECT
public:
    explicit SaleM6_DetilCommodityVC(QWidget* parent = nullptr)
        : Listing_ListingsVC(saleM6BoardProfile(), saleM6BoardSession(), Clock::current(), parent)
    {
    }
};

class SaleM6_DetilCommodityCell : public Listing_ListingCell {
    Q_OBJECT
public:
    explicit SaleM6_DetilCommodityCell(QWidget* parent = nullptr) : Listing_ListingCell(saleM6BoardProfile(), parent) {}
};

class SaleM6_QuotationView : public Listing_PriceHistoryView {
    Q_OBJECT
public:
    explicit SaleM6_QuotationView(QWidget* parent = nullptr)
        : Listing_PriceHistoryView(saleM6BoardProfile(), saleM6BoardSession(), parent)
    {
    }
};

class SaleM6_PickOrderViewController : public Listing_PickPanelPage {
    Q_OBJECT
public:
    explicit SaleM6_PickOrderViewController(QWidget* parent = nullptr) : Listing_PickPanelPage(saleM6BoardProfile(), parent) {}
};

class SaleM6_PickOrderAlertVC : public Listing_PickConfirmPage {
    Q_OBJECT
public:
    explicit SaleM6_PickOrderAlertVC(QWidget* parent = nullptr) : Listing_PickConfirmPage(saleM6BoardProfile(), parent) {}
};

// The commodity search over the module's store.
class SaleM6_SearchViewController : public IssueSale_SearchViewController {
    Q_OBJECT
public:
    explicit SaleM6_SearchViewController(QWidget* parent = nullptr) : IssueSale_SearchViewController(saleM6Profile(), {}, parent) {}
    static IssueSale_QueryScreen::SearchOpener opener();
};

// The deal lists of the listing market: one deal-query member each, keeping one order type.
class SaleM6_GetOrderViewController : public IssueSale_ListQueryVC {
    Q_OBJECT
public:
    explicit SaleM6_GetOrderViewController(QWidget* parent = nullptr);
    static Member member();
};

class SaleM6_PickTradeViewController : public IssueSale_ListQueryVC {
    Q_OBJECT
public:
    explicit SaleM6_PickTradeViewController(QWidget* parent = nullptr);
    static Member member();
};

// Registers the board's screens under the storyboard "SaleM6_Commodity", the search under
// the trading storyboard and the deal lists under storyboards of their own names.
void registerSaleM6BoardScreens();

} // namespace qorv
