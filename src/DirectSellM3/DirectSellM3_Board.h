/*
 * Ties the listing kit's board classes to one module by fixing the constructor arguments that the
 * kit leaves open. Screens that need market data call directSellM3BoardSession() without a memory,
 * so they take whichever session is current at the moment they are constructed. Cells and pick
 * views get no session from here. The four classes with allocAndInitFromStoryboard are also
 * reachable by storyboard identifier; the others are constructed directly.
 */
#pragma once
// The direct-sell M3 module's commodity board: the listing kit's board, commodity detail,
// price-history chart and pick under the module's names, on the module's M3 session.
#include "DirectSellM3/DirectSellM3_Profile.h"
#include "ListingKit/Board/Listing_BoardScreens.h"
#include "ListingKit/Board/Listing_DetailScreens.h"
#include "ListingKit/Board/Listing_PriceHistoryView.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"

namespace qorv {

// What the board screens use of a direct-sell M3 session (the module's current one when
// none is given).
Listing_BoardSession directSellM3BoardSession(const std::shared_ptr<M3Trade_MemoryData>& memory = nullptr);

using DirectSellM3_PendingOrderDetailVO = Listing_Listing;

// Q_OBJECT is needed here beyond signals: the qobject_cast behind allocAndInitFromStoryboard uses
// it to tell this class from its base.
class DirectSellM3_AllOrCustomCommodityFrameVC : public Listing_BoardFrameVC {
    Q_OBJECT
public:
    explicit DirectSellM3_AllOrCustomCommodityFrameVC(QWidget* parent = nullptr)
        : Listing_BoardFrameVC(directSellM3BoardProfile(), directSellM3BoardSession(), parent)
    {
    }
    // Gives null if the storyboard yields no screen of this class; the screen comes without a
    // parent, so the caller has to place or delete it.
    static DirectSellM3_AllOrCustomCommodityFrameVC* allocAndInitFromStoryboard();
};

class DirectSellM3_AllOrCustomCommodityVC : public Listing_BoardListVC {
    Q_OBJECT
public:
    // The session is fetched while the base is being constructed, so the module's memory must
    // already be the intended one when the page is made.
    explicit DirectSellM3_AllOrCustomCommodityVC(QWidget* parent = nullptr)
        : Listing_BoardListVC(directSellM3BoardProfile(), directSellM3BoardSession(), parent)
    {
    }
    static DirectSellM3_AllOrCustomCommodityVC* allocAndInitFromStoryboard();
};

// Takes the profile but no session, so what a row shows has to be handed to it by its list.
class DirectSellM3_CommodityCell : public Listing_CommodityCell {
    Q_OBJECT
public:
    explicit DirectSellM3_CommodityCell(QWidget* parent = nullptr) : Listing_CommodityCell(directSellM3BoardProfile(), parent) {}
};

class DirectSellM3_BuyOrSellCommodityDetailFrameVC : public Listing_DetailFrameVC {
    Q_OBJECT
public:
    explicit DirectSellM3_BuyOrSellCommodityDetailFrameVC(QWidget* parent = nullptr)
        : Listing_DetailFrameVC(directSellM3BoardProfile(), directSellM3BoardSession(), parent)
    {
    }
    static DirectSellM3_BuyOrSellCommodityDetailFrameVC* allocAndInitFromStoryboard();
};

class DirectSellM3_CommodityDetailVC : public Listing_ListingsVC {
    Q_OBJECT
public:
    // The clock is read once, at construction, and can't be passed in; a replacement clock has to
    // be current before the page is made.
    explicit DirectSellM3_CommodityDetailVC(QWidget* parent = nullptr)
        : Listing_ListingsVC(directSellM3BoardProfile(), directSellM3BoardSession(), Clock::current(), parent)
    {
    }
    static DirectSellM3_CommodityDetailVC* allocAndInitFromStoryboard();
};

class DirectSellM3_CommodityDetailCell : public Listing_ListingCell {
    Q_OBJECT
public:
    explicit DirectSellM3_CommodityDetailCell(QWidget* parent = nullptr)
        : Listing_ListingCell(directSellM3BoardProfile(), parent)
    {
    }
};

class DirectSellM3_QuotationView : public Listing_PriceHistoryView {
    Q_OBJECT
public:
    // Fetches the session for itself instead of receiving its page's, so a chart made after a
    // session change would be given the newer one.
    explicit DirectSellM3_QuotationView(QWidget* parent = nullptr)
        : Listing_PriceHistoryView(directSellM3BoardProfile(), directSellM3BoardSession(), parent)
    {
    }
};

class DirectSellM3_PickOrderDetailView : public Listing_PickSheetView {
    Q_OBJECT
public:
    explicit DirectSellM3_PickOrderDetailView(QWidget* parent = nullptr)
        : Listing_PickSheetView(directSellM3BoardProfile(), parent)
    {
    }
};

// The one class here given neither profile nor session; only the parent is passed on.
class DirectSellM3_PickOrderAffirmView : public Listing_PickAffirmView {
    Q_OBJECT
public:
    explicit DirectSellM3_PickOrderAffirmView(QWidget* parent = nullptr) : Listing_PickAffirmView(parent) {}
};

// Registers the board's screens under the module's storyboard "DirectSellM3_mainVC".
void registerDirectSellM3BoardScreens();

} // namespace qorv
