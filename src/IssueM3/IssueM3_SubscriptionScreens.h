#pragma once
// The issue M3 module's subscription container pages: the subscription list and form,
// the placement list and take-up, the query menu with the application, deal and
// placement-history lists. Each is the template's M3 role under the module's names.
#include "IssueM3/IssueM3_Profile.h"
#include "IssueM3/IssueM3_SubscriptionRecords.h"
#include "IssueSaleTemplate/IssueSaleM3_SubscriptionScreens.h"

namespace qorv {

const IssueSaleM3SubscriptionNames& issueM3SubscriptionNames();
// The service class the module's subscription and placement screens send through.
IssueSaleServiceClass issueM3SubscriptionService();

class Issue_IssueCommodityVC : public IssueSaleM3_IssueCommodityVC {
    Q_OBJECT
public:
    explicit Issue_IssueCommodityVC(QWidget* parent = nullptr)
        : IssueSaleM3_IssueCommodityVC(issueM3Profile(), issueM3SubscriptionNames(), parent)
    {
    }
};

class Issue_IssueOrderVC : public IssueSaleM3_IssueOrderVC {
    Q_OBJECT
public:
    explicit Issue_IssueOrderVC(QWidget* parent = nullptr)
        : IssueSaleM3_IssueOrderVC(issueM3Profile(), issueM3SubscriptionNames(), parent)
    {
    }
};

class Issue_ReissueCommodityVC : public IssueSaleM3_ReissueCommodityVC {
    Q_OBJECT
public:
    explicit Issue_ReissueCommodityVC(QWidget* parent = nullptr)
        : IssueSaleM3_ReissueCommodityVC(issueM3Profile(), issueM3SubscriptionNames(), parent)
    {
    }
};

class Issue_ReissueCommoditySureVC : public IssueSaleM3_ReissueCommoditySureVC {
    Q_OBJECT
public:
    explicit Issue_ReissueCommoditySureVC(QWidget* parent = nullptr)
        : IssueSaleM3_ReissueCommoditySureVC(issueM3Profile(), parent)
    {
    }
};

class Issue_IssueOrderQueryVC : public IssueSaleM3_DateRangeQueryVC {
    Q_OBJECT
public:
    explicit Issue_IssueOrderQueryVC(QWidget* parent = nullptr)
        : IssueSaleM3_DateRangeQueryVC(issueM3Profile(), orderQuery(issueM3Profile(), issueM3SubscriptionNames()), parent)
    {
    }
};

class Issue_IssueTradeQueryVC : public IssueSaleM3_DateRangeQueryVC {
    Q_OBJECT
public:
    explicit Issue_IssueTradeQueryVC(QWidget* parent = nullptr)
        : IssueSaleM3_DateRangeQueryVC(issueM3Profile(), tradeQuery(issueM3Profile(), issueM3SubscriptionNames()), parent)
    {
    }
};

class Issue_HReissueCommodityVC : public IssueSaleM3_DateRangeQueryVC {
    Q_OBJECT
public:
    explicit Issue_HReissueCommodityVC(QWidget* parent = nullptr)
        : IssueSaleM3_DateRangeQueryVC(issueM3Profile(), placementHistory(issueM3Profile(), issueM3SubscriptionNames()), parent)
    {
    }
};

class Issue_QueryEnquiryViewController : public QueryMenuVC {
    Q_OBJECT
public:
    explicit Issue_QueryEnquiryViewController(QWidget* parent = nullptr);
    static QList<Entry> entries();
    static QList<int> sections() { return {2, 1}; }
};

// Registers the screens above with their storyboards.
void registerIssueM3SubscriptionScreens();

} // namespace qorv
