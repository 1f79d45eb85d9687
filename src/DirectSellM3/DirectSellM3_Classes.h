#pragma once
// The direct-sell M3 module's classes: each is a role of the M3 trade template, the trade
// kit or the listing kit under the module's profile, named as the module names it (the
// order entry's in DirectSellM3_OrderEntry.h, the queries' in DirectSellM3_Query.h, the
// delivery pages' in DirectSellM3_Delay.h). The module's own
// application delegate is not built: the client has one application delegate.
#include "DirectSellM3/DirectSellM3_Profile.h"
#include "ListingKit/Listing_BoardPoller.h"
#include "ListingKit/Listing_ClientConfig.h"
#include "ListingKit/Listing_QuoteTable.h"
#include "M3TradeTemplate/M3Trade_BaseVC.h"
#include "M3TradeTemplate/M3Trade_FrameInterface.h"
#include "M3TradeTemplate/M3Trade_MainVC.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "M3TradeTemplate/M3Trade_NSUserDefaultsTools.h"
#include "M3TradeTemplate/M3Trade_SelectItemsUtil.h"
#include "M3TradeTemplate/M3Trade_Tools.h"
#include "TradeKit/BottomWindowVC.h"
#include "TradeKit/CustomAlertVC.h"
#include "TradeKit/FilterPopup.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/TradeHeartbeat.h"
#include "TradeKit/TradeValidatorRules.h"

namespace qorv {

// The module memory is the M3 template's under this module's profile; these read what the
// listing market adds to it.
class DirectSellM3_MemoryData {
public:
    // The module's session memory (a fresh one after the session ended).
    static std::shared_ptr<M3Trade_MemoryData> GetInstance() { return M3Trade_MemoryData::forProfile(directSellM3Profile()); }
    // The market's listing mode (PS as received; none before the start or after a failed
    // query) and batch support.
    static QString pendingOrderMode(const M3Trade_MemoryData& memory)
    {
        return Listing_ClientConfigQuery::snapshot(memory)->pendingOrderMode;
    }
    static bool supportBatch(const M3Trade_MemoryData& memory) { return Listing_ClientConfigQuery::snapshot(memory)->supportBatch; }
    // The board's quotes ("quotationArray", "quotationDic"), as merged by the board pollers.
    static std::shared_ptr<const Listing_QuoteBoard> quotations(const M3Trade_MemoryData& memory)
    {
        return Listing_QuoteTable::snapshot(memory);
    }
};

// The heartbeat of the session ("sys_time_query" every 30 seconds).
using DirectSellM3_SysTimeThread = TradeHeartbeat;

// A screen's board poller ("commodity_bid_query" every 3 seconds) on the module's session.
class DirectSellM3_CommodityHQThread : public Listing_BoardPoller {
    Q_OBJECT
public:
    explicit DirectSellM3_CommodityHQThread(const std::shared_ptr<M3Trade_MemoryData>& memory,
                                            std::shared_ptr<Clock> clock = Clock::current())
        : Listing_BoardPoller(directSellM3BoardProfile(), directSellM3ListingSession(memory), std::move(clock))
    {
        setObjectName(QStringLiteral("DirectSellM3_CommodityHQThread"));
    }
};

class DirectSellM3_BaseVC : public M3Trade_BaseVC {
    Q_OBJECT
public:
    explicit DirectSellM3_BaseVC(QWidget* parent = nullptr) : M3Trade_BaseVC(directSellM3Profile(), parent) {}
};

// The main trade frame: five pages, or four in a one-sided market (the missing side's
// order page left out).
class DirectSellM3_MainTradeVC : public M3Trade_MainTradeVC {
    Q_OBJECT
public:
    explicit DirectSellM3_MainTradeVC(QWidget* parent = nullptr) : M3Trade_MainTradeVC(directSellM3Profile(), parent) {}
    // Storyboard "DirectSellM3_mainVC", identifier "DirectSellM3_MainTradeVC".
    static DirectSellM3_MainTradeVC* allocAndInitFromStoryboard();
};

// The delivery-declaration frame: "交收申报", "撤销申报", "申报查询".
class DirectSellM3_MainQueryVC : public M3Trade_MainQueryVC {
    Q_OBJECT
public:
    explicit DirectSellM3_MainQueryVC(QWidget* parent = nullptr) : M3Trade_MainQueryVC(directSellM3Profile(), parent) {}
};

class DirectSellM3_Tools : public M3Trade_Tools {
public:
    DirectSellM3_Tools() : M3Trade_Tools(directSellM3Profile()) {}
    // The toast: the text over the bottom of view for a moment (GUI thread).
    static QWidget* showInfoFrameWithContentString(const QString& text, QWidget* view)
    {
        return ModuleAlerts::showInfoFrame(text, view);
    }
};

class DirectSellM3_NSUserDefaultsTools : public M3Trade_NSUserDefaultsTools {
public:
    DirectSellM3_NSUserDefaultsTools() : M3Trade_NSUserDefaultsTools(directSellM3Profile()) {}
};

using DirectSellM3_SelectItemVO = SelectItem;

class DirectSellM3_SelectItemsUtil : public M3Trade_SelectItemsUtil {
public:
    DirectSellM3_SelectItemsUtil() : M3Trade_SelectItemsUtil(directSellM3Profile()) {}
};

class DirectSellM3_ValidatorRules : public TradeValidatorRules {};

// The drop-down filter list of the module's query screens.
class DirectSellM3_LCSetView : public FilterPopup {
    Q_OBJECT
public:
    DirectSellM3_LCSetView(const QRect& frame, SelectItems items, QWidget* parent = nullptr)
        : FilterPopup(frame, std::move(items), directSellM3Profile().module.bundle(), parent)
    {
    }
};

// The sheet that slides up from the bottom.
class DirectSellM3_BottomWindowVC : public BottomWindowVC {
    Q_OBJECT
public:
    explicit DirectSellM3_BottomWindowVC(QWidget* parent = nullptr) : BottomWindowVC(parent) {}
    // Storyboard "DirectSellM3_BottomWindowPage", identifier "DirectSellM3_BottomWindowVC".
    static DirectSellM3_BottomWindowVC* allocAndInitFromStoryboard();
};

class DirectSellM3_CustomAlertVC : public CustomAlertVC {
    Q_OBJECT
public:
    explicit DirectSellM3_CustomAlertVC(QWidget* parent = nullptr)
        : CustomAlertVC(directSellM3Profile().module, M3Trade_BaseVC::sessionHooks(directSellM3Profile()), parent)
    {
    }
    // Storyboard "DirectSellM3_CustomAlertPage", identifier "DirectSellM3_CustomAlertVC".
    static DirectSellM3_CustomAlertVC* allocAndInitFromStoryboard();
};

class DirectSellM3_TradeInterface : public M3Trade_FrameInterface {
public:
    DirectSellM3_TradeInterface() : M3Trade_FrameInterface(directSellM3Profile()) {}
    // The funds summary by its own name; trade management asks no funds of this module.
    std::optional<FundVO> getFundByTrader(const TraderVO& trader, const QString& url)
    {
        return getFundByTraderVO(trader, url);
    }
    // Registers the module's storyboard screens and its entry with the module registry
    // (in place of its placeholder). The shell calls it once at start-up.
    static void registerScreens();
};

} // namespace qorv
