#pragma once
// The issue module's classes: each is an issue/sale template role under the module's
// profile, named as the module names it. The module has no application delegate of its own:
// the program has one.
#include "IssueM6/IssueM6_Profile.h"
#include "IssueM6/IssueM6_Records.h"
#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/IssueSale_Threads.h"
#include "IssueSaleTemplate/IssueSale_Tools.h"
#include "IssueSaleTemplate/IssueSale_Trade.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderPage.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_PriceNumberKeyboardViewTool.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_QuickOrderVC.h"
#include "TradeKit/TradeValidatorRules.h"

namespace qorv {

class IssueM6_MemoryData {
public:
    // The module's session store (a fresh one after the session ended).
    static std::shared_ptr<IssueSale_MemoryData> GetInstance() { return IssueSale_MemoryData::forProfile(issueM6Profile()); }
};

using IssueM6_SelectItemVO = SelectItem;

class IssueM6_ProcessErrorTool : public IssueSale_ProcessErrorTool {
public:
    IssueM6_ProcessErrorTool() : IssueSale_ProcessErrorTool(issueM6Profile()) {}
};

class IssueM6_SelectItemsUtil : public IssueSale_SelectItemsUtil {
public:
    IssueM6_SelectItemsUtil() : IssueSale_SelectItemsUtil(issueM6Profile()) {}
};

class IssueM6_FormatColItemInfoTool : public IssueSale_FormatColItemInfoTool {
public:
    IssueM6_FormatColItemInfoTool() : IssueSale_FormatColItemInfoTool(issueM6Profile()) {}
};

class IssueM6_NSUserDefaultsTools : public IssueSale_NSUserDefaultsTools {
public:
    IssueM6_NSUserDefaultsTools() : IssueSale_NSUserDefaultsTools(issueM6Profile()) {}
};

class IssueM6_HoldingCommodityInfoTrade {
public:
    static void getHoldingQueryDataWithBlack(IssueSale_HoldingCommodityInfoTrade::Block block)
    {
        IssueSale_HoldingCommodityInfoTrade::getHoldingQueryDataWithBlack(issueM6Profile(), std::move(block));
    }
};

class IssueM6_Fund : public IssueSale_Fund {
public:
    IssueM6_Fund() : IssueSale_Fund(issueM6Profile()) {}
};

class IssueM6_BaseViewController : public IssueSale_BaseViewController {
    Q_OBJECT
public:
    explicit IssueM6_BaseViewController(QWidget* parent = nullptr) : IssueSale_BaseViewController(issueM6Profile(), parent) {}
};

// The six containers, in the profile's table order (written out: the meta-object compiler
// reads no macros).
class IssueM6_TradeMainViewController : public IssueSale_MainViewController {
    Q_OBJECT
public:
    explicit IssueM6_TradeMainViewController(QWidget* parent = nullptr) : IssueSale_MainViewController(issueM6Profile(), 0, parent) {}
};
class IssueM6_TrustPlanViewController : public IssueSale_MainViewController {
    Q_OBJECT
public:
    explicit IssueM6_TrustPlanViewController(QWidget* parent = nullptr) : IssueSale_MainViewController(issueM6Profile(), 1, parent) {}
};
class IssueM6_QueryMainViewController : public IssueSale_MainViewController {
    Q_OBJECT
public:
    explicit IssueM6_QueryMainViewController(QWidget* parent = nullptr) : IssueSale_MainViewController(issueM6Profile(), 2, parent) {}
};
class IssueM6_IssueRadtoViewController : public IssueSale_MainViewController {
    Q_OBJECT
public:
    explicit IssueM6_IssueRadtoViewController(QWidget* parent = nullptr) : IssueSale_MainViewController(issueM6Profile(), 3, parent) {}
};
class IssueM6_IssueSpecassignMainViewController : public IssueSale_MainViewController {
    Q_OBJECT
public:
    explicit IssueM6_IssueSpecassignMainViewController(QWidget* parent = nullptr) : IssueSale_MainViewController(issueM6Profile(), 4, parent) {}
};
class IssueM6_BillMainViewController : public IssueSale_MainViewController {
    Q_OBJECT
public:
    explicit IssueM6_BillMainViewController(QWidget* parent = nullptr) : IssueSale_MainViewController(issueM6Profile(), 5, parent) {}
};

// Order entry: the input tools, the buy and sell pages and the quick order screen.
using IssueM6_PriceNumberKeyboardViewTool = IssueSale_PriceNumberKeyboardViewTool;
using IssueM6LongButton = KeypadDeleteButton;
using IssueM6_ValidatorRulesTool = TradeValidatorRules;

class IssueM6_BuyOrderVC : public IssueSale_OrderPage {
    Q_OBJECT
public:
    explicit IssueM6_BuyOrderVC(QWidget* parent = nullptr) : IssueSale_OrderPage(issueM6Profile(), IssueSaleSide::Buy, parent) {}
};
class IssueM6_SellOrderVC : public IssueSale_OrderPage {
    Q_OBJECT
public:
    explicit IssueM6_SellOrderVC(QWidget* parent = nullptr) : IssueSale_OrderPage(issueM6Profile(), IssueSaleSide::Sell, parent) {}
};
class IssueM6_OneOrderViewController : public IssueSale_QuickOrderVC {
    Q_OBJECT
public:
    explicit IssueM6_OneOrderViewController(QWidget* parent = nullptr) : IssueSale_QuickOrderVC(issueM6Profile(), parent) {}
};

class IssueM6_Trade : public IssueSale_Trade {
public:
    IssueM6_Trade() : IssueSale_Trade(issueM6Profile()) {}
    // Registers the module's containers with the storyboards and its entry with the module
    // registry (in place of its placeholder). The shell calls it once at start-up.
    static void registerScreens();
};

// The module's screens in the screen gallery.
void registerIssueM6Gallery();

} // namespace qorv
