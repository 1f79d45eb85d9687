#pragma once
// The issue M3 module's bill pages: the template's M3 bill pages and its web delivery page
// under the module's names.
#include "IssueM3/IssueM3_Profile.h"
#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillCostVC.h"
#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillListVC.h"
#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillPagesVC.h"
#include "IssueSaleTemplate/Delivery/IssueSale_DeliveryWebVC.h"

namespace qorv {

class Issue_BillRegisterViewController : public IssueSaleM3_BillRegisterVC {
    Q_OBJECT
public:
    explicit Issue_BillRegisterViewController(QWidget* parent = nullptr)
        : IssueSaleM3_BillRegisterVC(issueM3Profile(), parent)
    {
    }
};

class Issue_ChooseLabelViewController : public IssueSaleM3_ChooseLabelVC {
    Q_OBJECT
public:
    explicit Issue_ChooseLabelViewController(QWidget* parent = nullptr)
        : IssueSaleM3_ChooseLabelVC(issueM3Profile(), QStringLiteral("IssueM3/Issue_ChooseLabelViewController"),
                                    QStringLiteral("Issue_ChooseLabelViewController"), parent)
    {
    }
};

class Issue_SetBillPasswordViewController : public IssueSaleM3_BillPasswordVC {
    Q_OBJECT
public:
    explicit Issue_SetBillPasswordViewController(QWidget* parent = nullptr)
        : IssueSaleM3_BillPasswordVC(issueM3Profile(), parent)
    {
    }
};

class Issue_ChangBillOwnerViewController : public IssueSaleM3_BillOwnerVC {
    Q_OBJECT
public:
    explicit Issue_ChangBillOwnerViewController(QWidget* parent = nullptr)
        : IssueSaleM3_BillOwnerVC(issueM3Profile(), parent)
    {
    }
};

class Issue_DeliveryWebViewController : public IssueSale_DeliveryWebVC {
    Q_OBJECT
public:
    explicit Issue_DeliveryWebViewController(QWidget* parent = nullptr) : IssueSale_DeliveryWebVC(issueM3Profile(), parent)
    {
    }
};

class Issue_DeliverOnlineViewController : public IssueSaleM3_DistributionVC {
    Q_OBJECT
public:
    explicit Issue_DeliverOnlineViewController(QWidget* parent = nullptr)
        : IssueSaleM3_DistributionVC(issueM3Profile(), parent)
    {
    }
};

class Issue_DeliverDetailViewController : public IssueSaleM3_DistributionDetailVC {
    Q_OBJECT
public:
    explicit Issue_DeliverDetailViewController(QWidget* parent = nullptr)
        : IssueSaleM3_DistributionDetailVC(issueM3Profile(), parent)
    {
    }
};

class Issue_BIllLoadingCostViewController : public IssueSaleM3_BillCostVC {
    Q_OBJECT
public:
    // A cost state outside the table shows no words.
    explicit Issue_BIllLoadingCostViewController(QWidget* parent = nullptr)
        : IssueSaleM3_BillCostVC(issueM3Profile(), QString(), parent)
    {
    }
};

class Issue_BillQueryViewController : public IssueSaleM3_BillListVC {
    Q_OBJECT
public:
    explicit Issue_BillQueryViewController(QWidget* parent = nullptr)
        : IssueSaleM3_BillListVC(issueM3Profile(), pages(), parent)
    {
    }
    static Pages pages()
    {
        const QString bills = QStringLiteral("Issue_BillRegister");
        return {{{QStringLiteral("2"), {bills, QStringLiteral("Issue_SetBillPasswordViewController")}},
                 {QStringLiteral("4"), {bills, QStringLiteral("Issue_DeliverOnlineViewController")}},
                 {QStringLiteral("7"), {bills, QStringLiteral("Issue_ChooseLabelViewController")}},
                 {QStringLiteral("9"), {bills, QStringLiteral("Issue_DeliverDetailViewController")}}},
                // A state the table lacks shows nothing.
                QString()};
    }
};

// Registers the pages with the storyboards the bill container and the bill list make them
// from.
void registerIssueM3BillScreens();

} // namespace qorv
