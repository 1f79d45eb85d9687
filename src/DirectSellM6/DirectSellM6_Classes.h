#pragma once
// The direct-sell M6 module's classes: each is a role of the M6 trade template or of the
// listing kit under the module's profile, named as the module names it.
#include "DirectSellM6/DirectSellM6_Profile.h"
#include "ListingKit/Listing_BoardPoller.h"
#include "ListingKit/Listing_ClientConfig.h"
#include "ListingKit/Listing_QuoteTable.h"
#include "M6TradeTemplate/M6Trade_CustomAlertVC.h"
#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "M6TradeTemplate/M6Trade_NSUserDefaultsTools.h"
#include "M6TradeTemplate/M6Trade_SelectItemsUtil.h"
#include "M6TradeTemplate/M6Trade_SystemTimeThread.h"
#include "M6TradeTemplate/M6Trade_SystemTools.h"
#include "M6TradeTemplate/M6Trade_TitleTabFrameVC.h"
#include "M6TradeTemplate/M6Trade_TradeInterface.h"
#include "TradeKit/BottomWindowVC.h"
#include "TradeKit/TradeValidatorRules.h"

namespace qorv {

class DirectSellM6_MemoryData : public M6Trade_MemoryData {
public:
    DirectSellM6_MemoryData() : M6Trade_MemoryData(directSellM6Profile()) {}
    // The module's session singleton (a fresh one after the session ended).
    static std::shared_ptr<DirectSellM6_MemoryData> getInstance();

    // The market's listing mode (PS as received; none before the start or after a failed
    // query) and batch support.
    QString pendingOrderMode() const { return Listing_ClientConfigQuery::snapshot(*this)->pendingOrderMode; }
    bool supportBatch() const { return Listing_ClientConfigQuery::snapshot(*this)->supportBatch; }
    // The board's quotes ("quotationArray", "quotationDic"), as merged by the board pollers.
    std::shared_ptr<const Listing_QuoteBoard> quotations() const { return Listing_QuoteTable::snapshot(*this); }

    // What the listing roles use of a memory: its store, trade transport and error tool.
    static Listing_Session listingSession(M6Trade_MemoryData& memory);
};

class DirectSellM6_SystemTimeThread : public M6Trade_SystemTimeThread {
    Q_OBJECT
public:
    explicit DirectSellM6_SystemTimeThread(std::weak_ptr<M6Trade_MemoryData> memory)
        : M6Trade_SystemTimeThread(directSellM6Profile(), std::move(memory))
    {
    }
};

// A screen's board poller, on the module's session.
class DirectSellM6_CommodityQuotationThread : public Listing_BoardPoller {
    Q_OBJECT
public:
    explicit DirectSellM6_CommodityQuotationThread(std::shared_ptr<Clock> clock = Clock::current());
    // On the given session's memory (an order form's).
    explicit DirectSellM6_CommodityQuotationThread(M6Trade_MemoryData& memory, std::shared_ptr<Clock> clock = Clock::current());
};

class DirectSellM6_SystemTools : public M6Trade_SystemTools {
public:
    DirectSellM6_SystemTools() : M6Trade_SystemTools(directSellM6Profile()) {}
};

class DirectSellM6_NSUserDefaultsTools : public M6Trade_NSUserDefaultsTools {
public:
    DirectSellM6_NSUserDefaultsTools() : M6Trade_NSUserDefaultsTools(directSellM6Profile()) {}
};

using DirectSellM6_SelectItemVO = M6Trade_SelectItemVO;

class DirectSellM6_SelectItemsUtil : public M6Trade_SelectItemsUtil {
public:
    DirectSellM6_SelectItemsUtil() : M6Trade_SelectItemsUtil(directSellM6Profile()) {}
};

class DirectSellM6_ValidatorRules : public TradeValidatorRules {};

class DirectSellM6_BaseVC : public M6Trade_BaseVC {
    Q_OBJECT
public:
    explicit DirectSellM6_BaseVC(QWidget* parent = nullptr) : M6Trade_BaseVC(directSellM6Profile(), parent) {}
};

class DirectSellM6_BottomWindowVC : public BottomWindowVC {
    Q_OBJECT
public:
    explicit DirectSellM6_BottomWindowVC(QWidget* parent = nullptr) : BottomWindowVC(parent) {}
    // Storyboard "DirectSellM6_BottomWindowPage", identifier "DirectSellM6_BottomWindowVC".
    static DirectSellM6_BottomWindowVC* allocAndInitFromStoryboard();
};

class DirectSellM6_CustomAlertVC : public M6Trade_CustomAlertVC {
    Q_OBJECT
public:
    explicit DirectSellM6_CustomAlertVC(QWidget* parent = nullptr) : M6Trade_CustomAlertVC(directSellM6Profile(), parent) {}
    // Storyboard "DirectSellM6_CustomAlertPage", identifier "DirectSellM6_CustomAlertVC".
    static DirectSellM6_CustomAlertVC* allocAndInitFromStoryboard();
};

// The main trade frame: the pages the market's listing mode allows, all made when it loads.
class DirectSellM6_MainFrameVC : public M6Trade_MainFrameVC {
    Q_OBJECT
public:
    explicit DirectSellM6_MainFrameVC(QWidget* parent = nullptr) : M6Trade_MainFrameVC(directSellM6Profile(), parent) {}
    static DirectSellM6_MainFrameVC* allocAndInitFromStoryboard();
};

class DirectSellM6_SettlementDeclarationFrameVC : public M6Trade_SettlementDeclarationFrameVC {
    Q_OBJECT
public:
    explicit DirectSellM6_SettlementDeclarationFrameVC(QWidget* parent = nullptr)
        : M6Trade_SettlementDeclarationFrameVC(directSellM6Profile(), parent)
    {
    }
    static DirectSellM6_SettlementDeclarationFrameVC* allocAndInitFromStoryboard();
};

class DirectSellM6_TradeInterface : public M6Trade_TradeInterface {
public:
    DirectSellM6_TradeInterface() : M6Trade_TradeInterface(directSellM6Profile()) {}
    // Registers the module's storyboard screens and its entry with the module registry
    // (in place of its placeholder). The shell calls it once at start-up.
    static void registerScreens();
};

} // namespace qorv
