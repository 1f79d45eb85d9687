#pragma once
// The issue module's bill screens: delivery application and records, transfer application
// and records, and number selection, the template's roles under the module's names.
#include "IssueM6/IssueM6_BillHttpTrade.h"
#include "IssueSaleTemplate/Delivery/IssueSale_BillFormVC.h"
#include "IssueSaleTemplate/Delivery/IssueSale_BillRecordsVC.h"
#include "IssueSaleTemplate/Delivery/IssueSale_ChooseLabelVC.h"

namespace qorv {

class IssueM6_BillRegisterViewController : public IssueSale_BillFormVC {
    Q_OBJECT
public:
    explicit IssueM6_BillRegisterViewController(QWidget* parent = nullptr)
        : IssueSale_BillFormVC(issueM6Profile(), deliveryHooks(), parent)
    {
    }
};

class IssueM6_ChangBillOwnerViewController : public IssueSale_BillFormVC {
    Q_OBJECT
public:
    explicit IssueM6_ChangBillOwnerViewController(QWidget* parent = nullptr)
        : IssueSale_BillFormVC(issueM6Profile(), transferHooks(), parent)
    {
    }
};

class IssueM6_BillQueryViewController : public IssueSale_BillRecordsVC {
    Q_OBJECT
public:
    explicit IssueM6_BillQueryViewController(QWidget* parent = nullptr)
        : IssueSale_BillRecordsVC(issueM6Profile(),
                                  deliveryRecords(QStringLiteral("IssueM6_BillMian"),
                                                  QStringLiteral("IssueM6_ChooseNumberViewController")),
                                  parent)
    {
    }
};

class IssueM6_ChangBillQueryVC : public IssueSale_BillRecordsVC {
    Q_OBJECT
public:
    explicit IssueM6_ChangBillQueryVC(QWidget* parent = nullptr)
        : IssueSale_BillRecordsVC(issueM6Profile(), transferRecords(), parent)
    {
    }
};

class IssueM6_ChooseLabelViewController : public IssueSale_ChooseLabelVC {
    Q_OBJECT
public:
    explicit IssueM6_ChooseLabelViewController(QWidget* parent = nullptr)
        : IssueSale_ChooseLabelVC(issueM6Profile(), hooks(), parent)
    {
    }
    static Hooks hooks()
    {
        Hooks h;
        h.sourceFile = QStringLiteral("IssueM6/YR_IssueM6/Controller/bill/IssueM6_ChooseLabelViewController");
        h.logClassName = QStringLiteral("IssueM6_ChooseLabelViewController");
        return h;
    }
};

// Registers the screens above with the bill storyboard (the container makes its pages by
// these names; the delivery records open number selection by its name).
void registerIssueM6BillScreens();

} // namespace qorv
