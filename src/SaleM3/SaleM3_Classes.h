#pragma once
// The sale M3 module's classes: each is a role of the issue/sale template's M3 generation,
// of its sale layer or of the listing kit under the module's profiles, named as the module
// names it. Pages the later issues build stay placeholders until then. The module has no
// application delegate of its own: the program has one.
#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/IssueSale_Threads.h"
#include "IssueSaleTemplate/IssueSale_Tools.h"
#include "IssueSaleTemplate/Sale/IssueSale_SaleBoardFrame.h"
#include "IssueSaleTemplate/Sale/IssueSale_SaleModule.h"
#include "ListingKit/Listing_BoardPoller.h"
#include "SaleM3/SaleM3_Profile.h"
#include "SaleM3/SaleM3_Records.h"
#include "TradeKit/SelectItem.h"
#include "TradeKit/TradeValidatorRules.h"

namespace qorv {

class SaleM3_commodityQueryDataThread;

class SaleM3_MemoryData {
public:
    // The module's session store (a fresh one after logout disposed it).
    static std::shared_ptr<IssueSale_MemoryData> GetInstance() { return IssueSale_MemoryData::forProfile(saleM3Profile()); }
    // What the listing roles use of the store: the store, the door's transport, the error tool.
    static Listing_Session listingSession(IssueSale_MemoryData& memory)
    {
        return IssueSale_SaleListing::session(saleM3Profile(), memory);
    }
    // The merged listing quotations ("quotationArray", "quotationDic").
    static std::shared_ptr<const Listing_QuoteBoard> quotations() { return IssueSale_SaleListing::quotations(saleM3Profile()); }
    // A board or order form's hold on the session's quote poller ("issueTrade"): it polls
    // while any hold is alive. Null when no session runs.
    static Listing_SharedBoardPoller::Hold holdIssueTrade(const QString& commodityID = QString());
    // The running quote poller, or null.
    static std::shared_ptr<Listing_BoardPoller> issueTrade() { return IssueSale_SaleListing::running(saleM3Profile()); }
};

using SaleM3_SelectItemVO = SelectItem;
using SaleM3_ValidatorRulesTool = TradeValidatorRules;

// The heartbeat of the session (made by the session store).
using SaleM3_sysTimeThread = IssueSale_HeartbeatThread;

// The listing quote poller on a session's store.
class SaleM3_commodityQueryDataThread : public Listing_BoardPoller {
    Q_OBJECT
public:
    explicit SaleM3_commodityQueryDataThread(IssueSale_MemoryData& memory, std::shared_ptr<Clock> clock = Clock::current())
        : Listing_BoardPoller(saleM3BoardProfile(), SaleM3_MemoryData::listingSession(memory), std::move(clock))
    {
    }
};

class SaleM3_ProcessErrorTool : public IssueSale_ProcessErrorTool {
public:
    SaleM3_ProcessErrorTool() : IssueSale_ProcessErrorTool(saleM3Profile()) {}
};

class SaleM3_SelectItemsUtil : public IssueSale_SelectItemsUtil {
public:
    SaleM3_SelectItemsUtil() : IssueSale_SelectItemsUtil(saleM3Profile()) {}
};

class SaleM3_FormatColItemInfoTool : public IssueSale_FormatColItemInfoTool {
public:
    SaleM3_FormatColItemInfoTool() : IssueSale_FormatColItemInfoTool(saleM3Profile()) {}
};

class SaleM3_NSUserDefaultsTools : public IssueSale_NSUserDefaultsTools {
public:
    SaleM3_NSUserDefaultsTools() : IssueSale_NSUserDefaultsTools(saleM3Profile()) {}
};

// The holdings snapshot (kept by sellable plus listing-sellable quantity), and the listing,
// price-history and listing-book queries of the module's screens (IssueSale_SaleListing::query).
class SaleM3_HoldingCommodityInfoTrade {
public:
    template <typename Reply>
    using Black = std::function<void(const std::shared_ptr<Reply>&)>;
    using Error = std::function<void()>;

    static void getHoldingQueryDataWithBlack(IssueSale_HoldingCommodityInfoTrade::Block block)
    {
        IssueSale_HoldingCommodityInfoTrade::getHoldingQueryDataWithBlack(saleM3Profile(), std::move(block));
    }
    static bool getMyPendingOrderQueryWithReq(std::shared_ptr<Listing_MyPendingOrderQueryRequestVO> req,
                                              Black<Listing_MyPendingOrderQueryResponseVO> black, Error error,
                                              const QObject* screen = nullptr)
    {
        return IssueSale_SaleListing::query<Listing_MyPendingOrderQueryResponseVO>(
            saleM3Profile(), QStringLiteral("MyPendingOrderQueryRequestVO"), std::move(req), std::move(black),
            std::move(error), screen);
    }
    static bool getCommodityHispriceQueryRequestVO(std::shared_ptr<Listing_CommodityHistoryPriceQueryRequestVO> req,
                                                   Black<Listing_CommodityHistoryPriceQueryResponseVO> black, Error error,
                                                   const QObject* screen = nullptr)
    {
        return IssueSale_SaleListing::query<Listing_CommodityHistoryPriceQueryResponseVO>(
            saleM3Profile(), QStringLiteral("CommodityHistoryPriceQueryRequestVO"), std::move(req), std::move(black),
            std::move(error), screen);
    }
    static bool getOrderListQueryRequestVO(std::shared_ptr<Listing_OrderListQueryRequestVO> req,
                                           Black<Listing_OrderListQueryResponseVO> black, Error error,
                                           const QObject* screen = nullptr)
    {
        return IssueSale_SaleListing::query<Listing_OrderListQueryResponseVO>(
            saleM3Profile(), QStringLiteral("OrderListQueryRequestVO"), std::move(req), std::move(black),
            std::move(error), screen);
    }
    // The class's senders as the issue/sale template's sender rows (with their log lines).
    static const IssueSaleServiceClass& serviceClass();
};

// The funds summary of the main trade page (the M3 generation's funds line).
class SaleM3_Fund : public IssueSale_Fund {
public:
    SaleM3_Fund() : IssueSale_Fund(saleM3Profile()) {}
};

class SaleM3_BaseViewController : public IssueSale_BaseViewController {
    Q_OBJECT
public:
    explicit SaleM3_BaseViewController(QWidget* parent = nullptr) : IssueSale_BaseViewController(saleM3Profile(), parent) {}
};

// The containers, in the profile's table order (written out: the meta-object compiler
// reads no macros).
class SaleM3_TradeMainViewController : public IssueSale_MainViewController {
    Q_OBJECT
public:
    explicit SaleM3_TradeMainViewController(QWidget* parent = nullptr)
        : IssueSale_MainViewController(saleM3Profile(), SaleM3Containers::Trade, parent)
    {
    }
};
// With the search item of the sale board container (the search's choice opens its sell listings).
class SaleM3_AllCommodityMainViewController : public IssueSale_SaleBoardMainVC {
    Q_OBJECT
public:
    explicit SaleM3_AllCommodityMainViewController(QWidget* parent = nullptr);
};
class SaleM3_QueryMainViewController : public IssueSale_MainViewController {
    Q_OBJECT
public:
    explicit SaleM3_QueryMainViewController(QWidget* parent = nullptr)
        : IssueSale_MainViewController(saleM3Profile(), SaleM3Containers::Subscribe, parent)
    {
    }
};
class SaleM3_BillMainViewController : public IssueSale_MainViewController {
    Q_OBJECT
public:
    explicit SaleM3_BillMainViewController(QWidget* parent = nullptr)
        : IssueSale_MainViewController(saleM3Profile(), SaleM3Containers::Bill, parent)
    {
    }
};

// The module's door. Trading keys 0-4 (a commodity from the quotation) and the board's 5-6
// open their containers; the subscription door takes keys 7-9 and 14 (the mall pick-up
// page at the record's store-bill address); the bill door opens the settlement page when
// the record names an H5 address, else the bill container at keys 10-13. Both pages open
// whatever the address, with no link test first: one that cannot load shows the page's
// failure text (SaleM3_WebPages.h).
class SaleM3_Trade : public IssueSale_SaleTrade {
public:
    SaleM3_Trade() : IssueSale_SaleTrade(saleM3Profile(), {SaleM3Containers::Board, kSaleM3MallPageKey}) {}

    // Registers the module's containers with the storyboards and its entry with the module
    // registry (in place of its placeholder). The shell calls it once at start-up.
    static void registerScreens();
};

// The module's screens in the screen gallery.
void registerSaleM3Gallery();
// The trading, query and listing-market screens in the gallery (SaleM3_TradeGallery.cpp).
void registerSaleM3TradeGallery();
// The gallery's demo session: two listed commodities, one holding and a listing quote.
void saleM3GalleryDemoSession(bool sellingOnly);

} // namespace qorv
