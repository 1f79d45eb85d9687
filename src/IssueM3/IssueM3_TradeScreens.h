#pragma once
// The issue M3 module's trading screens: the buy and sell pages with their form, the quick
// order screen, the cancel page, the holdings page, the query menu and its five queries,
// and the commodity search. Each is the issue/sale template's role under the module's
// profile; what the M3 generation does differently is in the profile's hooks and in the
// members and specs given here.
#include "IssueM3/IssueM3_Profile.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderPage.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_PriceNumberKeyboardViewTool.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_QuickOrderVC.h"
#include "IssueSaleTemplate/Queries/IssueSale_HoldingQueryVC.h"
#include "IssueSaleTemplate/Queries/IssueSale_InfoQueryVCs.h"
#include "IssueSaleTemplate/Queries/IssueSale_ListQueryVC.h"
#include "IssueSaleTemplate/Queries/IssueSale_OrderCancelVC.h"
#include "IssueSaleTemplate/Queries/IssueSale_SearchViewController.h"
#include "TradeKit/QueryMenuVC.h"

namespace qorv {

// The quantity keypad and the overlay of its delete key.
using Issue_PriceNumberKeyboardViewTool = IssueSale_PriceNumberKeyboardViewTool;
using LongButton = KeypadDeleteButton;

class Issue_BuyOrderVC : public IssueSale_OrderPage {
    Q_OBJECT
public:
    explicit Issue_BuyOrderVC(QWidget* parent = nullptr) : IssueSale_OrderPage(issueM3Profile(), IssueSaleSide::Buy, parent) {}
};
class Issue_SellOrderVC : public IssueSale_OrderPage {
    Q_OBJECT
public:
    explicit Issue_SellOrderVC(QWidget* parent = nullptr) : IssueSale_OrderPage(issueM3Profile(), IssueSaleSide::Sell, parent) {}
};
class Issue_OneOrderViewController : public IssueSale_QuickOrderVC {
    Q_OBJECT
public:
    explicit Issue_OneOrderViewController(QWidget* parent = nullptr) : IssueSale_QuickOrderVC(issueM3Profile(), parent) {}
};

class Issue_SearchViewController : public IssueSale_SearchViewController {
    Q_OBJECT
public:
    explicit Issue_SearchViewController(QWidget* parent = nullptr) : IssueSale_SearchViewController(issueM3Profile(), {}, parent) {}
    static IssueSale_QueryScreen::SearchOpener opener();
};

class Issue_OrderCancelVC : public IssueSale_OrderCancelVC {
    Q_OBJECT
public:
    explicit Issue_OrderCancelVC(QWidget* parent = nullptr) : IssueSale_OrderCancelVC(issueM3Profile(), spec(), parent) {}
    static Spec spec();
};

class Issue_HoldingQueryVC : public IssueSale_HoldingQueryVC {
    Q_OBJECT
public:
    explicit Issue_HoldingQueryVC(QWidget* parent = nullptr) : IssueSale_HoldingQueryVC(issueM3Profile(), spec(), parent) {}
    static Spec spec();
};

class Issue_EnquiryViewController : public QueryMenuVC {
    Q_OBJECT
public:
    explicit Issue_EnquiryViewController(QWidget* parent = nullptr);
    // The menu's rows in order, and how many each section holds.
    static QList<Entry> entries();
    static QList<int> sections() { return {2, 2, 1}; }
};

class Issue_OrderQueryVC : public IssueSale_ListQueryVC {
    Q_OBJECT
public:
    explicit Issue_OrderQueryVC(QWidget* parent = nullptr)
        : IssueSale_ListQueryVC(issueM3Profile(), member(), Issue_SearchViewController::opener(), parent)
    {
    }
    static Member member();
};

class Issue_TradeQueryVC : public IssueSale_ListQueryVC {
    Q_OBJECT
public:
    explicit Issue_TradeQueryVC(QWidget* parent = nullptr)
        : IssueSale_ListQueryVC(issueM3Profile(), member(), Issue_SearchViewController::opener(), parent)
    {
    }
    static Member member();
};

class Issue_HoldingDetailsQueryVC : public IssueSale_ListQueryVC {
    Q_OBJECT
public:
    explicit Issue_HoldingDetailsQueryVC(QWidget* parent = nullptr)
        : IssueSale_ListQueryVC(issueM3Profile(), member(), Issue_SearchViewController::opener(), parent)
    {
    }
    static Member member();
};

class Issue_QueryCommodityVC : public IssueSale_QueryCommodityVC {
    Q_OBJECT
public:
    explicit Issue_QueryCommodityVC(QWidget* parent = nullptr)
        : IssueSale_QueryCommodityVC(issueM3Profile(), spec(), Issue_SearchViewController::opener(), parent)
    {
    }
    static Spec spec();
};

class Issue_FirmInfoVC : public IssueSale_FirmInfoVC {
    Q_OBJECT
public:
    // The module's grouped money is its format type 7.
    explicit Issue_FirmInfoVC(QWidget* parent = nullptr) : IssueSale_FirmInfoVC(issueM3Profile(), IssueSale_FirmInfoVC::m3Spec(7), parent) {}
};

// Registers the screens above with their storyboards.
void registerIssueM3TradeScreens();

} // namespace qorv
