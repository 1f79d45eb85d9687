#pragma once
// The sale module's custody screens: the template's custody roles under the module's
// names, storyboard and texts.
#include "SaleM6/SaleM6_CustodyHttpTrades.h"
#include "IssueSaleTemplate/Custody/IssueSale_CustodyScreens.h"

namespace qorv {

// The module's custody storyboard, identifiers, sort directions, state texts and formats.
const IssueSaleCustodyHooks& saleM6CustodyHooks();

class SaleM6_TrustplanVC : public IssueSale_TrustplanVC {
    Q_OBJECT
public:
    explicit SaleM6_TrustplanVC(QWidget* parent = nullptr)
        : IssueSale_TrustplanVC(saleM6Profile(), saleM6CustodyHooks(), parent)
    {
    }
};

class SaleM6_TrustplanPromiseVC : public IssueSale_TrustplanPromiseVC {
    Q_OBJECT
public:
    explicit SaleM6_TrustplanPromiseVC(QWidget* parent = nullptr) : IssueSale_TrustplanPromiseVC(saleM6Profile(), parent) {}
};

class SaleM6_TrustplanOrderplanVC : public IssueSale_TrustplanOrderplanVC {
    Q_OBJECT
public:
    explicit SaleM6_TrustplanOrderplanVC(QWidget* parent = nullptr)
        : IssueSale_TrustplanOrderplanVC(saleM6Profile(), saleM6CustodyHooks(), parent)
    {
    }
};

class SaleM6_TrustplanOrderVerifyVC : public IssueSale_TrustplanOrderVerifyVC {
    Q_OBJECT
public:
    explicit SaleM6_TrustplanOrderVerifyVC(QWidget* parent = nullptr)
        : IssueSale_TrustplanOrderVerifyVC(saleM6Profile(), parent)
    {
    }
};

class SaleM6_TrustplanIssueViewController : public IssueSale_TrustplanIssueViewController {
    Q_OBJECT
public:
    explicit SaleM6_TrustplanIssueViewController(QWidget* parent = nullptr)
        : IssueSale_TrustplanIssueViewController(saleM6Profile(), saleM6CustodyHooks(), parent)
    {
    }
};

class SaleM6_QueryEnquiryViewController : public IssueSale_QueryEnquiryViewController {
    Q_OBJECT
public:
    explicit SaleM6_QueryEnquiryViewController(QWidget* parent = nullptr)
        : IssueSale_QueryEnquiryViewController(saleM6Profile(), saleM6CustodyHooks(), parent)
    {
    }
};

class SaleM6_TrustPlanQueryVC : public IssueSale_TrustPlanQueryVC {
    Q_OBJECT
public:
    explicit SaleM6_TrustPlanQueryVC(QWidget* parent = nullptr)
        : IssueSale_TrustPlanQueryVC(saleM6Profile(), saleM6CustodyHooks(), parent)
    {
    }
};

class SaleM6_TrudePlanOrderVC : public IssueSale_TrudePlanOrderVC {
    Q_OBJECT
public:
    explicit SaleM6_TrudePlanOrderVC(QWidget* parent = nullptr)
        : IssueSale_TrudePlanOrderVC(saleM6Profile(), saleM6CustodyHooks(), parent)
    {
    }
};

class SaleM6_TrustPlanTradeVC : public IssueSale_TrustPlanTradeVC {
    Q_OBJECT
public:
    explicit SaleM6_TrustPlanTradeVC(QWidget* parent = nullptr)
        : IssueSale_TrustPlanTradeVC(saleM6Profile(), saleM6CustodyHooks(), parent)
    {
    }
};

// Registers the custody screens and pages with the module's custody storyboard (the
// custody container makes its pages by these names) and keeps the module's custody
// records in the link.
void registerSaleM6CustodyScreens();

} // namespace qorv
