#pragma once
// The issue module's cancel, holdings and query screens: the template's roles under the
// module's names. Each is made from the trading storyboard by its class name.
#include "IssueM6/IssueM6_Profile.h"
#include "IssueSaleTemplate/Queries/IssueSale_HoldingQueryVC.h"
#include "IssueSaleTemplate/Queries/IssueSale_InfoQueryVCs.h"
#include "IssueSaleTemplate/Queries/IssueSale_ListQueryVC.h"
#include "IssueSaleTemplate/Queries/IssueSale_OrderCancelVC.h"
#include "IssueSaleTemplate/Queries/IssueSale_SearchViewController.h"
#include "TradeKit/QueryMenuVC.h"

namespace qorv {

// The search over the module's store, opened by the holding-detail and commodity queries.
class IssueM6_SearchViewController : public IssueSale_SearchViewController {
    Q_OBJECT
public:
    explicit IssueM6_SearchViewController(QWidget* parent = nullptr) : IssueSale_SearchViewController(issueM6Profile(), {}, parent) {}
    static IssueSale_QueryScreen::SearchOpener opener();
};

class IssueM6_OrderCancelVC : public IssueSale_OrderCancelVC {
    Q_OBJECT
public:
    explicit IssueM6_OrderCancelVC(QWidget* parent = nullptr) : IssueSale_OrderCancelVC(issueM6Profile(), {}, parent) {}
};

class IssueM6_HoldingQueryVC : public IssueSale_HoldingQueryVC {
    Q_OBJECT
public:
    explicit IssueM6_HoldingQueryVC(QWidget* parent = nullptr) : IssueSale_HoldingQueryVC(issueM6Profile(), {}, parent) {}
};

class IssueM6_EnquiryViewController : public QueryMenuVC {
    Q_OBJECT
public:
    explicit IssueM6_EnquiryViewController(QWidget* parent = nullptr);
    // The menu's rows in order, and how many each section holds.
    static QList<Entry> entries();
    static QList<int> sections() { return {2, 4}; }
};

class IssueM6_OrderQueryVC : public IssueSale_ListQueryVC {
    Q_OBJECT
public:
    explicit IssueM6_OrderQueryVC(QWidget* parent = nullptr)
        : IssueSale_ListQueryVC(issueM6Profile(), orderMember(), IssueM6_SearchViewController::opener(), parent)
    {
    }
};

class IssueM6_TradeQueryVC : public IssueSale_ListQueryVC {
    Q_OBJECT
public:
    explicit IssueM6_TradeQueryVC(QWidget* parent = nullptr)
        : IssueSale_ListQueryVC(issueM6Profile(), dealMember(), IssueM6_SearchViewController::opener(), parent)
    {
    }
};

class IssueM6_HoldingDetailsQueryVC : public IssueSale_ListQueryVC {
    Q_OBJECT
public:
    explicit IssueM6_HoldingDetailsQueryVC(QWidget* parent = nullptr)
        : IssueSale_ListQueryVC(issueM6Profile(), holdingDetailsMember(), IssueM6_SearchViewController::opener(), parent)
    {
    }
};

class IssueM6_QueryCommodityVC : public IssueSale_QueryCommodityVC {
    Q_OBJECT
public:
    explicit IssueM6_QueryCommodityVC(QWidget* parent = nullptr)
        : IssueSale_QueryCommodityVC(issueM6Profile(), {}, IssueM6_SearchViewController::opener(), parent)
    {
    }
};

class IssueM6_FirmInfoVC : public IssueSale_FirmInfoVC {
    Q_OBJECT
public:
    explicit IssueM6_FirmInfoVC(QWidget* parent = nullptr) : IssueSale_FirmInfoVC(issueM6Profile(), {}, parent) {}
};

class IssueM6_TradeSumTradeVC : public IssueSale_TradeSumTradeVC {
    Q_OBJECT
public:
    explicit IssueM6_TradeSumTradeVC(QWidget* parent = nullptr) : IssueSale_TradeSumTradeVC(issueM6Profile(), {}, parent) {}
};

// Registers the screens above with their storyboards.
void registerIssueM6QueryScreens();

} // namespace qorv
