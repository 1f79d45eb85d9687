#pragma once
// The issue M3 module's classes: each is an issue/sale template role under the module's
// profile, named as the module names it. Pages the later issues build stay placeholders
// until then. The module has no application delegate of its own: the program has one.
#include "IssueM3/IssueM3_Profile.h"
#include "IssueM3/IssueM3_Records.h"
#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/IssueSale_Threads.h"
#include "IssueSaleTemplate/IssueSale_Tools.h"
#include "IssueSaleTemplate/IssueSale_Trade.h"
#include "TradeKit/TradeValidatorRules.h"

namespace qorv {

class Issue_MemoryData {
public:
    // The module's session store (a fresh one after logout disposed it).
    static std::shared_ptr<IssueSale_MemoryData> GetInstance() { return IssueSale_MemoryData::forProfile(issueM3Profile()); }
};

using Issue_SelectItemVO = SelectItem;
using Issue_ValidatorRulesTool = TradeValidatorRules;

class Issue_ProcessErrorTool : public IssueSale_ProcessErrorTool {
public:
    Issue_ProcessErrorTool() : IssueSale_ProcessErrorTool(issueM3Profile()) {}
};

class Issue_SelectItemsUtil : public IssueSale_SelectItemsUtil {
public:
    Issue_SelectItemsUtil() : IssueSale_SelectItemsUtil(issueM3Profile()) {}
};

class Issue_FormatColItemInfoTool : public IssueSale_FormatColItemInfoTool {
public:
    Issue_FormatColItemInfoTool() : IssueSale_FormatColItemInfoTool(issueM3Profile()) {}
};

class Issue_NSUserDefaultsTools : public IssueSale_NSUserDefaultsTools {
public:
    Issue_NSUserDefaultsTools() : IssueSale_NSUserDefaultsTools(issueM3Profile()) {}
};

// The heartbeat and the quotation poller of the session (made by the session store).
using Issue_sysTimeThread = IssueSale_HeartbeatThread;
using Issue_commodityQueryDataThread = IssueSale_CommodityQuotationThread;

class Issue_HoldingCommodityInfoTrade {
public:
    static void getHoldingQueryDataWithBlack(IssueSale_HoldingCommodityInfoTrade::Block block)
    {
        IssueSale_HoldingCommodityInfoTrade::getHoldingQueryDataWithBlack(issueM3Profile(), std::move(block));
    }
};

// The funds summary of the main trade page.
class IssueFund : public IssueSale_Fund {
public:
    IssueFund() : IssueSale_Fund(issueM3Profile()) {}
};

class Issue_BaseViewController : public IssueSale_BaseViewController {
    Q_OBJECT
public:
    explicit Issue_BaseViewController(QWidget* parent = nullptr) : IssueSale_BaseViewController(issueM3Profile(), parent) {}
};

// The three containers, in the profile's table order (written out: the meta-object
// compiler reads no macros).
class Issue_TradeMainViewController : public IssueSale_MainViewController {
    Q_OBJECT
public:
    explicit Issue_TradeMainViewController(QWidget* parent = nullptr)
        : IssueSale_MainViewController(issueM3Profile(), IssueM3Containers::Trade, parent)
    {
    }
};
class Issue_QueryMainViewController : public IssueSale_MainViewController {
    Q_OBJECT
public:
    explicit Issue_QueryMainViewController(QWidget* parent = nullptr)
        : IssueSale_MainViewController(issueM3Profile(), IssueM3Containers::Query, parent)
    {
    }
};
class Issue_BillMainViewController : public IssueSale_MainViewController {
    Q_OBJECT
public:
    explicit Issue_BillMainViewController(QWidget* parent = nullptr)
        : IssueSale_MainViewController(issueM3Profile(), IssueM3Containers::Bill, parent)
    {
    }
};

class IssueTrade : public IssueSale_Trade {
public:
    IssueTrade() : IssueSale_Trade(issueM3Profile()) {}
    // Registers the module's containers with the storyboards and its entry with the module
    // registry (in place of its placeholder). The shell calls it once at start-up.
    static void registerScreens();
    // The subscription order screen with the commodity alone (no trader, no URL). Nothing in
    // the system calls it; it is part of the entry's contract.
    ViewController* getQuickIssueViewByOneOrderVO(const OneOrderVO& order, const QString& url) const;
};

// The module's screens in the screen gallery.
void registerIssueM3Gallery();

} // namespace qorv
