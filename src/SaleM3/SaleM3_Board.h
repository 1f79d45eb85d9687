#pragma once
// The sale M3 module's listing market: the listing kit's board, listings, price-history
// chart and pick under the module's names, on the module's session (the sale layer's
// board session). What the board does differently is told by the sale M3 board profile
// (SaleM3_Profile.cpp) through the plain functions below, so a test reads them without a
// screen:
// - the all page lists the last whole board in server order, whatever each commodity's
//   status; the favourites page lists the stored favourites of the session's trader and
//   market in stored order;
// - a pick's count is a whole multiple of the quote row's MQ (no row, or an MQ of 0, admits
//   no count); its price goes out as the listing's text; a refusal with
//   kListingGoneCode closes the pick sheet once its alert has closed, any other keeps it.
#include "ListingKit/Board/Listing_BoardScreens.h"
#include "ListingKit/Board/Listing_DetailScreens.h"
#include "ListingKit/Board/Listing_PriceHistoryView.h"
#include "ListingKit/Listing_QuoteTable.h"
#include "SaleM3/SaleM3_Profile.h"

#include <optional>

namespace qorv {

class IssueSale_MemoryData;

namespace SaleM3_Board {

constexpr qint64 kListingGoneCode = -1681;

QList<Listing_BoardRows::Quote> rows(const Listing_QuoteBoard& board, const QList<Listing_Commodity>& commodities,
                                     bool allPage, const QStringList& favourites);
// The pick's quantity step: the quote row's MQ, none without a row.
std::optional<QString> pickStep(const Listing_QuoteBoard& board, const QString& commodityID);
// The owner of the favourites list: the session's trader and market ("" without a session).
QString favouritesOwner();

} // namespace SaleM3_Board

// What the board screens use of a sale M3 session (the module's current one when none is given).
Listing_BoardSession saleM3BoardSession(const std::shared_ptr<IssueSale_MemoryData>& memory = nullptr);

using SaleM3_MyPendingOrderQuertyDataInfo = Listing_Listing;

class SaleM3_AllCommodityVC : public Listing_BoardListVC {
    Q_OBJECT
public:
    explicit SaleM3_AllCommodityVC(QWidget* parent = nullptr)
        : Listing_BoardListVC(saleM3BoardProfile(), saleM3BoardSession(), parent)
    {
    }
    bool isZiXuan() const { return !isAllCommodityVC(); }
    void setIsZiXuan(bool favourites) { setIsAllCommodityVC(!favourites); }
};

class SaleM3_AllCommodityCell : public Listing_CommodityCell {
    Q_OBJECT
public:
    explicit SaleM3_AllCommodityCell(QWidget* parent = nullptr) : Listing_CommodityCell(saleM3BoardProfile(), parent) {}
};

class SaleM3_DetilMainCommodityViewController : public Listing_DetailFrameVC {
    Q_OBJECT
public:
    explicit SaleM3_DetilMainCommodityViewController(QWidget* parent = nullptr)
        : Listing_DetailFrameVC(saleM3BoardProfile(), saleM3BoardSession(), parent)
    {
    }
};

class SaleM3_DetilCommodityVC : public Listing_ListingsVC {
    Q_OBJECT
public:
    explicit SaleM3_DetilCommodityVC(QWidget* parent = nullptr)
        : Listing_ListingsVC(saleM3BoardProfile(), saleM3BoardSession(), Clock::current(), parent)
    {
    }
};

class SaleM3_DetilCommodityCell : public Listing_ListingCell {
    Q_OBJECT
public:
    explicit SaleM3_DetilCommodityCell(QWidget* parent = nullptr) : Listing_ListingCell(saleM3BoardProfile(), parent) {}
};

class SaleM3_QuotationView : public Listing_PriceHistoryView {
    Q_OBJECT
public:
    explicit SaleM3_QuotationView(QWidget* parent = nullptr)
        : Listing_PriceHistoryView(saleM3BoardProfile(), saleM3BoardSession(), parent)
    {
    }
};

class SaleM3_PickOrderViewController : public Listing_PickSheetView {
    Q_OBJECT
public:
    explicit SaleM3_PickOrderViewController(QWidget* parent = nullptr) : Listing_PickSheetView(saleM3BoardProfile(), parent) {}
};

class SaleM3_PickOrderAlertVC : public Listing_PickAffirmView {
    Q_OBJECT
public:
    explicit SaleM3_PickOrderAlertVC(QWidget* parent = nullptr) : Listing_PickAffirmView(parent) {}
};

// Registers the board's screens under the storyboard "SaleM3_Commodity".
void registerSaleM3BoardScreens();

} // namespace qorv
