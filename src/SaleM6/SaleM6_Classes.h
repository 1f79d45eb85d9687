#pragma once
// The sale M6 module's classes: each is a role of the issue/sale template or of the listing
// kit under the module's profiles, named as the module names it. What only this module
// has (its doors, the listing settings it asks for trade management) is in SaleM6_Trade.
// The module has no application delegate of its own: the program has one.
#include "HttpTrade/Crypto.h"
#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/IssueSale_Threads.h"
#include "IssueSaleTemplate/IssueSale_Tools.h"
#include "IssueSaleTemplate/IssueSale_Trade.h"
#include "IssueSaleTemplate/Sale/IssueSale_SaleBoardFrame.h"
#include "IssueSaleTemplate/Sale/IssueSale_SaleModule.h"
#include "ListingKit/Board/Listing_CounterpartPopup.h"
#include "ListingKit/Listing_BoardPoller.h"
#include "ListingKit/Listing_QuoteTable.h"
#include "ListingKit/Listing_SharedBoardPoller.h"
#include "SaleM6/SaleM6_Profile.h"
#include "SaleM6/SaleM6_Records.h"
#include "TradeKit/SelectItem.h"
#include "TradeKit/TradeValidatorRules.h"

namespace qorv {

class SaleM6_MemoryData {
public:
    // The module's session store (a fresh one after the session ended).
    static std::shared_ptr<IssueSale_MemoryData> GetInstance() { return IssueSale_MemoryData::forProfile(saleM6Profile()); }
    // What the listing roles use of the store: the store, the door's transport and the
    // error tool.
    static Listing_Session listingSession(IssueSale_MemoryData& memory)
    {
        return IssueSale_SaleListing::session(saleM6Profile(), memory);
    }
    // The merged listing quotations ("quotationArray", "quotationDic").
    static std::shared_ptr<const Listing_QuoteBoard> quotations() { return IssueSale_SaleListing::quotations(saleM6Profile()); }
    // A board or order form's hold on the session's quotation poller ("issueTrade"): it
    // polls while any hold is alive. Null when no session runs.
    static Listing_SharedBoardPoller::Hold holdIssueTrade(const QString& commodityID = QString());
    // The running quotation poller, or null.
    static std::shared_ptr<Listing_BoardPoller> issueTrade() { return IssueSale_SaleListing::running(saleM6Profile()); }
};

using SaleM6_SelectItemVO = SelectItem;

class SaleM6_sysTimeThread : public IssueSale_SystemTimeThread {
    Q_OBJECT
public:
    explicit SaleM6_sysTimeThread(std::weak_ptr<IssueSale_MemoryData> memory, std::shared_ptr<Clock> clock = Clock::current())
        : IssueSale_SystemTimeThread(saleM6Profile(), std::move(memory), std::move(clock))
    {
    }
};

// The listing quotation poller on a session's store.
class SaleM6_commodityQueryDataThread : public Listing_BoardPoller {
    Q_OBJECT
public:
    explicit SaleM6_commodityQueryDataThread(IssueSale_MemoryData& memory, std::shared_ptr<Clock> clock = Clock::current())
        : Listing_BoardPoller(saleM6BoardProfile(), SaleM6_MemoryData::listingSession(memory), std::move(clock))
    {
    }
};

class SaleM6_ProcessErrorTool : public IssueSale_ProcessErrorTool {
public:
    SaleM6_ProcessErrorTool() : IssueSale_ProcessErrorTool(saleM6Profile()) {}
};

class SaleM6_SelectItemsUtil : public IssueSale_SelectItemsUtil {
public:
    SaleM6_SelectItemsUtil() : IssueSale_SelectItemsUtil(saleM6Profile()) {}
};

class SaleM6_FormatColItemInfoTool : public IssueSale_FormatColItemInfoTool {
public:
    SaleM6_FormatColItemInfoTool() : IssueSale_FormatColItemInfoTool(saleM6Profile()) {}
};

class SaleM6_NSUserDefaultsTools : public IssueSale_NSUserDefaultsTools {
public:
    SaleM6_NSUserDefaultsTools() : IssueSale_NSUserDefaultsTools(saleM6Profile()) {}
};

// The checks of the module's screens and the cipher of personal delivery data: DES-CBC,
// the key's first 8 bytes also the vector, Base64 out. Nil in, or a failure: nil.
class SaleM6_ValidatorRulesTool : public TradeValidatorRules {
public:
    static QString encryptUseDES(const QString& plainText, const QString& key);
    static QString decryptUseDES(const QString& cipherText, const QString& key);
    // The same under the personal-data key: the setting "crypto/personalDataKey", whose
    // default (8 characters) the demo exchange shares. Neither the key nor a value passed
    // here is ever logged.
    static constexpr const char* kPersonalDataKeySetting = "crypto/personalDataKey";
    static constexpr const char* kPersonalDataKeyDefault = CryptoDefaults::kPersonalDataKey;
    static QString personalDataKey();
    static QString encryptPersonalData(const QString& plainText);
    static QString decryptPersonalData(const QString& cipherText);
};

// The holdings snapshot, and the listing, price-history and listing-book queries of the
// module's screens. Each query sends the caller's record unchanged on the door's transport
// off the GUI thread; a return code of 0 or more reaches `black` with the reply, a refusal
// the error tool (re-logon codes to trade management) and then `error`, a transport
// failure the error tool's alert and then `error`. Both run on the GUI thread after the
// call has returned, and are dropped once `screen` (when given) has gone. False: nothing
// was sent (no record).
class SaleM6_HoldingCommodityInfoTrade {
public:
    template <typename Reply>
    using Black = std::function<void(const std::shared_ptr<Reply>&)>;
    using Error = std::function<void()>;

    static void getHoldingQueryDataWithBlack(IssueSale_HoldingCommodityInfoTrade::Block block)
    {
        IssueSale_HoldingCommodityInfoTrade::getHoldingQueryDataWithBlack(saleM6Profile(), std::move(block));
    }
    static bool getMyPendingOrderQueryWithReq(std::shared_ptr<Listing_MyPendingOrderQueryRequestVO> req,
                                              Black<Listing_MyPendingOrderQueryResponseVO> black, Error error,
                                              const QObject* screen = nullptr)
    {
        return IssueSale_SaleListing::query<Listing_MyPendingOrderQueryResponseVO>(
            saleM6Profile(), QStringLiteral("MyPendingOrderQueryRequestVO"), std::move(req), std::move(black),
            std::move(error), screen);
    }
    static bool getCommodityHispriceQueryRequestVO(std::shared_ptr<Listing_CommodityHistoryPriceQueryRequestVO> req,
                                                   Black<Listing_CommodityHistoryPriceQueryResponseVO> black, Error error,
                                                   const QObject* screen = nullptr)
    {
        return IssueSale_SaleListing::query<Listing_CommodityHistoryPriceQueryResponseVO>(
            saleM6Profile(), QStringLiteral("CommodityHistoryPriceQueryRequestVO"), std::move(req), std::move(black),
            std::move(error), screen);
    }
    static bool getOrderListQueryRequestVO(std::shared_ptr<Listing_OrderListQueryRequestVO> req,
                                           Black<Listing_OrderListQueryResponseVO> black, Error error,
                                           const QObject* screen = nullptr)
    {
        return IssueSale_SaleListing::query<Listing_OrderListQueryResponseVO>(
            saleM6Profile(), QStringLiteral("OrderListQueryRequestVO"), std::move(req), std::move(black),
            std::move(error), screen);
    }

    // The class's senders as the issue/sale template's sender rows (with their log lines).
    static const IssueSaleServiceClass& serviceClass();
};

class SaleM6_Fund : public IssueSale_Fund {
public:
    SaleM6_Fund() : IssueSale_Fund(saleM6Profile()) {}
};

class SaleM6_BaseViewController : public IssueSale_BaseViewController {
    Q_OBJECT
public:
    explicit SaleM6_BaseViewController(QWidget* parent = nullptr) : IssueSale_BaseViewController(saleM6Profile(), parent) {}
};

// The counterpart listings the order form offers before a listing in a market that asks
// for them.
class SaleM6_OrderListQuityVC : public Listing_CounterpartPopupVC {
    Q_OBJECT
public:
    explicit SaleM6_OrderListQuityVC(QWidget* parent = nullptr) : Listing_CounterpartPopupVC(saleM6Profile().module, parent) {}
};

// The containers, in the profile's table order (written out: the meta-object compiler
// reads no macros).
class SaleM6_TradeMainViewController : public IssueSale_MainViewController {
    Q_OBJECT
public:
    explicit SaleM6_TradeMainViewController(QWidget* parent = nullptr)
        : IssueSale_MainViewController(saleM6Profile(), SaleM6Containers::Trade, parent)
    {
    }
};
// With the search item of the sale board container (the search's choice opens its sell listings).
class SaleM6_AllCommodityMainViewController : public IssueSale_SaleBoardMainVC {
    Q_OBJECT
public:
    explicit SaleM6_AllCommodityMainViewController(QWidget* parent = nullptr);
};
class SaleM6_TrustPlanViewController : public IssueSale_MainViewController {
    Q_OBJECT
public:
    explicit SaleM6_TrustPlanViewController(QWidget* parent = nullptr)
        : IssueSale_MainViewController(saleM6Profile(), SaleM6Containers::TrustPlan, parent)
    {
    }
};
class SaleM6_QueryMainViewController : public IssueSale_MainViewController {
    Q_OBJECT
public:
    explicit SaleM6_QueryMainViewController(QWidget* parent = nullptr)
        : IssueSale_MainViewController(saleM6Profile(), SaleM6Containers::Query, parent)
    {
    }
};
class SaleM6_IssueRadtoViewController : public IssueSale_MainViewController {
    Q_OBJECT
public:
    explicit SaleM6_IssueRadtoViewController(QWidget* parent = nullptr)
        : IssueSale_MainViewController(saleM6Profile(), SaleM6Containers::IssueRadto, parent)
    {
    }
};
class SaleM6_IssueSpecassignMainViewController : public IssueSale_MainViewController {
    Q_OBJECT
public:
    explicit SaleM6_IssueSpecassignMainViewController(QWidget* parent = nullptr)
        : IssueSale_MainViewController(saleM6Profile(), SaleM6Containers::IssueSpecassign, parent)
    {
    }
};
// Both forms of the bill container: the one-step settlement market's has the settlement
// screen in its first tab.
class SaleM6_BillMainViewController : public IssueSale_MainViewController {
    Q_OBJECT
public:
    explicit SaleM6_BillMainViewController(bool isOneStepSettlement = false, QWidget* parent = nullptr)
        : IssueSale_MainViewController(saleM6Profile(),
                                       isOneStepSettlement ? SaleM6Containers::BillOneStep : SaleM6Containers::Bill, parent),
          isOneStepSettlement_(isOneStepSettlement)
    {
    }
    bool isOneStepSettlement() const { return isOneStepSettlement_; }

private:
    const bool isOneStepSettlement_;
};

// The module's door. Trading keys 0-4 and the board's 5-6 open their containers; the
// subscription door takes keys 7-10 (a container each) and 11 (the web delivery page at
// the record's store-bill address); the bill door opens the web delivery page when the
// record names an H5 address, the address book (key 16) or the one-step bill container
// in a one-step settlement market, else the bill container. Screens not built yet are
// placeholders naming them.
class SaleM6_Trade : public IssueSale_SaleTrade {
public:
    SaleM6_Trade() : IssueSale_SaleTrade(saleM6Profile(), {SaleM6Containers::Board, 11}) {}

    // Registers the module's containers with the storyboards and its entry with the module
    // registry (in place of its placeholder). The shell calls it once at start-up.
    static void registerScreens();

protected:
    // In a one-step settlement market: the address book (key 16) or the one-step bill
    // container; else the bill container.
    ViewController* nativeBillScreen(const TraderVO& trader, quint64 functionKey) override;
};

// The module's screens in the screen gallery.
void registerSaleM6Gallery();
// The listing market's and the queries' pictures, and the demo session they are drawn on
// (no server is asked).
void registerSaleM6BoardGallery();
void saleM6GalleryDemoSession(bool sellingOnly);

} // namespace qorv
