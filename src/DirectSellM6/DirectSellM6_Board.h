/*
 * Puts the listing kit's board widgets under this module's names, with constructors as the only
 * code of its own. The screens that work on market data take the board profile and a session from
 * directSellM6BoardSession(), called without a memory so that it resolves the module's current
 * one. The cells and the pick sheet get the profile alone, and the pick confirmation gets neither.
 * Screens with allocAndInitFromStoryboard() are meant to be obtained by storyboard, so
 * registerDirectSellM6BoardScreens() has to run first.
 */
#pragma once
// The direct-sell M6 module's commodity board: the listing kit's board, commodity detail,
// price-history chart and pick under the module's names, on the module's session.
#include "DirectSellM6/DirectSellM6_Profile.h"
#include "ListingKit/Board/Listing_BoardScreens.h"
#include "ListingKit/Board/Listing_DetailScreens.h"
#include "ListingKit/Board/Listing_PriceHistoryView.h"
#include "M6TradeTemplate/M6Trade_MemoryData.h"

namespace qorv {

// What the board screens use of a direct-sell M6 session (the module's current one when
// none is given).
Listing_BoardSession directSellM6BoardSession(const std::shared_ptr<M6Trade_MemoryData>& memory = nullptr);

using DirectSellM6_PendingOrderDetailVO = Listing_Listing;

// The session is resolved in the initialiser list, when the frame is constructed and not when it
// is shown, so the module's session should be in place before a frame is made.
class DirectSellM6_AllOrCustomCommodityFrameVC : public Listing_BoardFrameVC {
    Q_OBJECT
public:
    explicit DirectSellM6_AllOrCustomCommodityFrameVC(QWidget* parent = nullptr)
        : Listing_BoardFrameVC(directSellM6BoardProfile(), directSellM6BoardSession(), parent)
    {
    }
    static DirectSellM6_AllOrCustomCommodityFrameVC* allocAndInitFromStoryboard();
};

// Q_OBJECT gives the subclass a meta-object of its own, which lets qobject_cast and className()
// tell it from Listing_BoardListVC although it adds no behaviour.
class DirectSellM6_AllOrCustomCommodityVC : public Listing_BoardListVC {
    Q_OBJECT
public:
    explicit DirectSellM6_AllOrCustomCommodityVC(QWidget* parent = nullptr)
        : Listing_BoardListVC(directSellM6BoardProfile(), directSellM6BoardSession(), parent)
    {
    }
    static DirectSellM6_AllOrCustomCommodityVC* allocAndInitFromStoryboard();
};

class DirectSellM6_CommodityCell : public Listing_CommodityCell {
    Q_OBJECT
public:
    explicit DirectSellM6_CommodityCell(QWidget* parent = nullptr) : Listing_CommodityCell(directSellM6BoardProfile(), parent) {}
};

class DirectSellM6_BuyOrSellCommodityDetailFrameVC : public Listing_DetailFrameVC {
    Q_OBJECT
public:
    explicit DirectSellM6_BuyOrSellCommodityDetailFrameVC(QWidget* parent = nullptr)
        : Listing_DetailFrameVC(directSellM6BoardProfile(), directSellM6BoardSession(), parent)
    {
    }
    static DirectSellM6_BuyOrSellCommodityDetailFrameVC* allocAndInitFromStoryboard();
};

// Takes a clock besides profile and session. Clock::current() is evaluated at each construction,
// so the page gets whichever clock is current at that moment.
class DirectSellM6_CommodityDetailVC : public Listing_ListingsVC {
    Q_OBJECT
public:
    explicit DirectSellM6_CommodityDetailVC(QWidget* parent = nullptr)
        : Listing_ListingsVC(directSellM6BoardProfile(), directSellM6BoardSession(), Clock::current(), parent)
    {
    }
    static DirectSellM6_CommodityDetailVC* allocAndInitFromStoryboard();
};

// Gets no session, unlike the page above: the cell is given the profile for its module-specific
// side and has no access to the store through its constructor.
class DirectSellM6_CommodityDetailCell : public Listing_ListingCell {
    Q_OBJECT
public:
    explicit DirectSellM6_CommodityDetailCell(QWidget* parent = nullptr)
        : Listing_ListingCell(directSellM6BoardProfile(), parent)
    {
    }
};

class DirectSellM6_QuotationView : public Listing_PriceHistoryView {
    Q_OBJECT
public:
    explicit DirectSellM6_QuotationView(QWidget* parent = nullptr)
        : Listing_PriceHistoryView(directSellM6BoardProfile(), directSellM6BoardSession(), parent)
    {
    }
};

class DirectSellM6_PickOrderDetailView : public Listing_PickSheetView {
    Q_OBJECT
public:
    explicit DirectSellM6_PickOrderDetailView(QWidget* parent = nullptr)
        : Listing_PickSheetView(directSellM6BoardProfile(), parent)
    {
    }
};

// Nothing of the module is passed down here, neither profile nor session; the subclass supplies
// the module's type name only.
class DirectSellM6_PickOrderAffirmView : public Listing_PickAffirmView {
    Q_OBJECT
public:
    explicit DirectSellM6_PickOrderAffirmView(QWidget* parent = nullptr) : Listing_PickAffirmView(parent) {}
};

// Registers the board's screens under the storyboard "DirectSellM6_CommodityPage".
void registerDirectSellM6BoardScreens();

} // namespace qorv
