#pragma once
// The sale module's bill screens: delivery application and records, number selection,
// transfer application and records; the template's roles under the module's names and
// its differences: the delivery form asks the commodity's unit of the trade servlet each
// time a field's editing ends and shows the most goods beside the most units, and the
// transfer records confirm after a fee quotation and revoke over the application's own
// fees.
#include "IssueSaleTemplate/Delivery/IssueSale_BillFormVC.h"
#include "IssueSaleTemplate/Delivery/IssueSale_BillRecordsVC.h"
#include "IssueSaleTemplate/Delivery/IssueSale_ChooseLabelVC.h"
#include "IssueSaleTemplate/Delivery/IssueSale_DeliveryWebVC.h"
#include "SaleM6/SaleM6_BillHttpTrade.h"
#include "SaleM6/SaleM6_Profile.h"

namespace qorv {

namespace SaleM6_BillHooks {
IssueSale_BillFormVC::Hooks delivery();
IssueSale_BillFormVC::Hooks transfer();
IssueSale_BillRecordsVC::Member deliveryRecords();
IssueSale_BillRecordsVC::Member transferRecords();
IssueSale_ChooseLabelVC::Hooks chooseLabel();
} // namespace SaleM6_BillHooks

class SaleM6_BillRegisterViewController : public IssueSale_BillFormVC {
    Q_OBJECT
public:
    explicit SaleM6_BillRegisterViewController(QWidget* parent = nullptr)
        : IssueSale_BillFormVC(saleM6Profile(), SaleM6_BillHooks::delivery(), parent)
    {
    }
};

class SaleM6_ChangBillOwnerViewController : public IssueSale_BillFormVC {
    Q_OBJECT
public:
    explicit SaleM6_ChangBillOwnerViewController(QWidget* parent = nullptr)
        : IssueSale_BillFormVC(saleM6Profile(), SaleM6_BillHooks::transfer(), parent)
    {
    }
};

class SaleM6_BillQueryViewController : public IssueSale_BillRecordsVC {
    Q_OBJECT
public:
    explicit SaleM6_BillQueryViewController(QWidget* parent = nullptr)
        : IssueSale_BillRecordsVC(saleM6Profile(), SaleM6_BillHooks::deliveryRecords(), parent)
    {
    }
};

class SaleM6_ChangBillQueryVC : public IssueSale_BillRecordsVC {
    Q_OBJECT
public:
    explicit SaleM6_ChangBillQueryVC(QWidget* parent = nullptr)
        : IssueSale_BillRecordsVC(saleM6Profile(), SaleM6_BillHooks::transferRecords(), parent)
    {
    }
};

class SaleM6_ChooseLabelViewController : public IssueSale_ChooseLabelVC {
    Q_OBJECT
public:
    explicit SaleM6_ChooseLabelViewController(QWidget* parent = nullptr)
        : IssueSale_ChooseLabelVC(saleM6Profile(), SaleM6_BillHooks::chooseLabel(), parent)
    {
    }
};

// The market's web delivery site (isTrade) or store-bill site inside the client.
class SaleM6_DeliveryWebViewController : public IssueSale_DeliveryWebVC {
    Q_OBJECT
public:
    explicit SaleM6_DeliveryWebViewController(QWidget* parent = nullptr) : IssueSale_DeliveryWebVC(saleM6Profile(), parent) {}
};

// Registers the screens above with the bill storyboard (the containers make their pages
// by these names; the delivery records open number selection by its name).
void registerSaleM6BillScreens();
// The screens above in the screen gallery (part of registerSaleM6Gallery()).
void registerSaleM6DeliveryGallery();

} // namespace qorv
