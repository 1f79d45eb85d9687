/*
 * Gives each custody role of the template a class of the module's own. The constructors bind the
 * module's profile and, for the screens that need them, the custody hooks; no behaviour is added
 * or overridden. The parent defaults to null because the storyboard and the gallery create these
 * screens without arguments.
 */
#pragma once
// The issue module's custody screens: the template's custody roles under the module's
// names, storyboard and texts.
#include "IssueM6/IssueM6_CustodyHttpTrades.h"
#include "IssueSaleTemplate/Custody/IssueSale_CustodyScreens.h"

namespace qorv {

// The module's custody storyboard, identifiers, sort directions, state texts and formats.
const IssueSaleCustodyHooks& issueM6CustodyHooks();

// The plan list. Q_OBJECT gives the class its own name in the meta-object system; without it
// className() would report the template's class.
class IssueM6_TrustplanVC : public IssueSale_TrustplanVC {
    Q_OBJECT
public:
    explicit IssueM6_TrustplanVC(QWidget* parent = nullptr)
        : IssueSale_TrustplanVC(issueM6Profile(), issueM6CustodyHooks(), parent)
    {
    }
};

// Takes no hooks, only the profile. It is laid over another screen and is not pushed on a stack.
class IssueM6_TrustplanPromiseVC : public IssueSale_TrustplanPromiseVC {
    Q_OBJECT
public:
    explicit IssueM6_TrustplanPromiseVC(QWidget* parent = nullptr) : IssueSale_TrustplanPromiseVC(issueM6Profile(), parent) {}
};

// The application form. It needs its plan through setDataInfo before it is shown.
class IssueM6_TrustplanOrderplanVC : public IssueSale_TrustplanOrderplanVC {
    Q_OBJECT
public:
    explicit IssueM6_TrustplanOrderplanVC(QWidget* parent = nullptr)
        : IssueSale_TrustplanOrderplanVC(issueM6Profile(), issueM6CustodyHooks(), parent)
    {
    }
};

// Like the promise page, an overlay without hooks: the texts it shows are put into its labels from
// outside.
class IssueM6_TrustplanOrderVerifyVC : public IssueSale_TrustplanOrderVerifyVC {
    Q_OBJECT
public:
    explicit IssueM6_TrustplanOrderVerifyVC(QWidget* parent = nullptr)
        : IssueSale_TrustplanOrderVerifyVC(issueM6Profile(), parent)
    {
    }
};

// The hooks name the form a purchase opens, so this screen depends on purchaseFormIdentifier.
class IssueM6_TrustplanIssueViewController : public IssueSale_TrustplanIssueViewController {
    Q_OBJECT
public:
    explicit IssueM6_TrustplanIssueViewController(QWidget* parent = nullptr)
        : IssueSale_TrustplanIssueViewController(issueM6Profile(), issueM6CustodyHooks(), parent)
    {
    }
};

class IssueM6_QueryEnquiryViewController : public IssueSale_QueryEnquiryViewController {
    Q_OBJECT
public:
    explicit IssueM6_QueryEnquiryViewController(QWidget* parent = nullptr)
        : IssueSale_QueryEnquiryViewController(issueM6Profile(), issueM6CustodyHooks(), parent)
    {
    }
};

// The class name must match applicationsIdentifier in the hooks.
class IssueM6_TrustPlanQueryVC : public IssueSale_TrustPlanQueryVC {
    Q_OBJECT
public:
    explicit IssueM6_TrustPlanQueryVC(QWidget* parent = nullptr)
        : IssueSale_TrustPlanQueryVC(issueM6Profile(), issueM6CustodyHooks(), parent)
    {
    }
};

// Matches ordersIdentifier in the hooks; the spelling Trude is part of the name and has to stay
// the same everywhere.
class IssueM6_TrudePlanOrderVC : public IssueSale_TrudePlanOrderVC {
    Q_OBJECT
public:
    explicit IssueM6_TrudePlanOrderVC(QWidget* parent = nullptr)
        : IssueSale_TrudePlanOrderVC(issueM6Profile(), issueM6CustodyHooks(), parent)
    {
    }
};

// Matches dealsIdentifier in the hooks.
class IssueM6_TrustPlanTradeVC : public IssueSale_TrustPlanTradeVC {
    Q_OBJECT
public:
    explicit IssueM6_TrustPlanTradeVC(QWidget* parent = nullptr)
        : IssueSale_TrustPlanTradeVC(issueM6Profile(), issueM6CustodyHooks(), parent)
    {
    }
};

// Registers the custody screens and pages with the module's custody storyboard (the
// custody container makes its pages by these names).
void registerIssueM6CustodyScreens();

} // namespace qorv
