#pragma once
// The sale M3 module's subscription container pages: the subscription list and form, the
// restock list and its confirmation, the query menu with the order, deal and restock
// history lists. Each is the template's M3 role under the module's names, notifications
// and format types.
#include "IssueSaleTemplate/IssueSaleM3_SubscriptionScreens.h"
#include "SaleM3/SaleM3_Profile.h"
#include "SaleM3/SaleM3_SubscriptionRecords.h"

namespace qorv {

const IssueSaleM3SubscriptionNames& saleM3SubscriptionNames();
// The service class the module's subscription and restock screens send through.
IssueSaleServiceClass saleM3SubscriptionService();

class SaleM3_IssueCommodityVC : public IssueSaleM3_IssueCommodityVC {
    Q_OBJECT
public:
    explicit SaleM3_IssueCommodityVC(QWidget* parent = nullptr)
        : IssueSaleM3_IssueCommodityVC(saleM3Profile(), saleM3SubscriptionNames(), parent)
    {
    }
};

class SaleM3_IssueOrderVC : public IssueSaleM3_IssueOrderVC {
    Q_OBJECT
public:
    explicit SaleM3_IssueOrderVC(QWidget* parent = nullptr)
        : IssueSaleM3_IssueOrderVC(saleM3Profile(), saleM3SubscriptionNames(), parent)
    {
    }
};

class SaleM3_ReissueCommodityVC : public IssueSaleM3_ReissueCommodityVC {
    Q_OBJECT
public:
    explicit SaleM3_ReissueCommodityVC(QWidget* parent = nullptr)
        : IssueSaleM3_ReissueCommodityVC(saleM3Profile(), saleM3SubscriptionNames(), parent)
    {
    }
};

class SaleM3_ReissueCommoditySureVC : public IssueSaleM3_ReissueCommoditySureVC {
    Q_OBJECT
public:
    explicit SaleM3_ReissueCommoditySureVC(QWidget* parent = nullptr)
        : IssueSaleM3_ReissueCommoditySureVC(saleM3Profile(), parent)
    {
    }
};

class SaleM3_IssueOrderQueryVC : public IssueSaleM3_DateRangeQueryVC {
    Q_OBJECT
public:
    explicit SaleM3_IssueOrderQueryVC(QWidget* parent = nullptr)
        : IssueSaleM3_DateRangeQueryVC(saleM3Profile(), orderQuery(saleM3Profile(), saleM3SubscriptionNames()), parent)
    {
    }
};

class SaleM3_IssueTradeQueryVC : public IssueSaleM3_DateRangeQueryVC {
    Q_OBJECT
public:
    explicit SaleM3_IssueTradeQueryVC(QWidget* parent = nullptr)
        : IssueSaleM3_DateRangeQueryVC(saleM3Profile(), tradeQuery(saleM3Profile(), saleM3SubscriptionNames()), parent)
    {
    }
};

class SaleM3_HReissueCommodityVC : public IssueSaleM3_DateRangeQueryVC {
    Q_OBJECT
public:
    explicit SaleM3_HReissueCommodityVC(QWidget* parent = nullptr)
        : IssueSaleM3_DateRangeQueryVC(saleM3Profile(), placementHistory(saleM3Profile(), saleM3SubscriptionNames()),
                                       parent)
    {
    }
};

class SaleM3_QueryEnquiryViewController : public QueryMenuVC {
    Q_OBJECT
public:
    explicit SaleM3_QueryEnquiryViewController(QWidget* parent = nullptr);
    static QList<Entry> entries();
    static QList<int> sections() { return {2, 1}; }
};

// Registers the screens above with their storyboards.
void registerSaleM3SubscriptionScreens();

} // namespace qorv
