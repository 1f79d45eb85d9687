#pragma once
// The sale M3 module's bill pages: the template's M3 bill pages under the module's names,
// storyboards and texts. Registration shows the module's own words when nothing is held.
#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillCostVC.h"
#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillListVC.h"
#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillPagesVC.h"
#include "SaleM3/SaleM3_BillRecords.h"
#include "SaleM3/SaleM3_Profile.h"

namespace qorv {

// The service class the module's bill pages send through.
IssueSaleServiceClass saleM3BillService();

class SaleM3_BillRegisterViewController : public IssueSaleM3_BillRegisterVC {
    Q_OBJECT
public:
    explicit SaleM3_BillRegisterViewController(QWidget* parent = nullptr)
        : IssueSaleM3_BillRegisterVC(saleM3Profile(), registerHooks(QString::fromUtf8("没有存货量")), parent)
    {
    }
};

class SaleM3_ChooseLabelViewController : public IssueSaleM3_ChooseLabelVC {
    Q_OBJECT
public:
    explicit SaleM3_ChooseLabelViewController(QWidget* parent = nullptr)
        : IssueSaleM3_ChooseLabelVC(saleM3Profile(), QStringLiteral("SaleM3/Controller/Bill/SaleM3_ChooseLabelViewController"),
                                    QStringLiteral("SaleM3_ChooseLabelViewController"), parent)
    {
    }
};

class SaleM3_SetBillPasswordViewController : public IssueSaleM3_BillPasswordVC {
    Q_OBJECT
public:
    explicit SaleM3_SetBillPasswordViewController(QWidget* parent = nullptr)
        : IssueSaleM3_BillPasswordVC(saleM3Profile(), parent)
    {
    }
};

class SaleM3_ChangBillOwnerViewController : public IssueSaleM3_BillOwnerVC {
    Q_OBJECT
public:
    explicit SaleM3_ChangBillOwnerViewController(QWidget* parent = nullptr)
        : IssueSaleM3_BillOwnerVC(saleM3Profile(), parent)
    {
    }
};

class SaleM3_DeliverOnlineViewController : public IssueSaleM3_DistributionVC {
    Q_OBJECT
public:
    explicit SaleM3_DeliverOnlineViewController(QWidget* parent = nullptr)
        : IssueSaleM3_DistributionVC(saleM3Profile(), parent)
    {
    }
};

class SaleM3_DeliverDetailViewController : public IssueSaleM3_DistributionDetailVC {
    Q_OBJECT
public:
    explicit SaleM3_DeliverDetailViewController(QWidget* parent = nullptr)
        : IssueSaleM3_DistributionDetailVC(saleM3Profile(), parent)
    {
    }
};

class SaleM3_BIllLoadingCostViewController : public IssueSaleM3_BillCostVC {
    Q_OBJECT
public:
    // A cost state outside the table shows that it is unknown.
    explicit SaleM3_BIllLoadingCostViewController(QWidget* parent = nullptr)
        : IssueSaleM3_BillCostVC(saleM3Profile(), QStringLiteral("--"), parent)
    {
    }
};

class SaleM3_BillQueryViewController : public IssueSaleM3_BillListVC {
    Q_OBJECT
public:
    explicit SaleM3_BillQueryViewController(QWidget* parent = nullptr)
        : IssueSaleM3_BillListVC(saleM3Profile(), pages(), parent)
    {
    }
    static Pages pages()
    {
        const QString bills = QStringLiteral("SaleM3_BillRegister");
        Pages p;
        p.byCode = {{QStringLiteral("2"), {bills, QStringLiteral("SaleM3_SetBillPasswordViewController")}},
                    {QStringLiteral("4"), {bills, QStringLiteral("SaleM3_DeliverOnlineViewController")}},
                    {QStringLiteral("7"), {bills, QStringLiteral("SaleM3_ChooseLabelViewController")}},
                    {QStringLiteral("9"), {bills, QStringLiteral("SaleM3_DeliverDetailViewController")}}};
        // A state the server names that the state table lacks still shows that it is unknown.
        p.unknownStateText = QStringLiteral("--");
        return p;
    }
};

// Registers the container's pages with "SaleM3_BillMain" and the pages the bill list
// pushes with "SaleM3_BillRegister".
void registerSaleM3BillScreens();

} // namespace qorv
