#pragma once
// The sale module's subscription and allocation screens: the template's roles under the
// module's names, storyboards, texts and notifications, and the reissue list that nothing
// opens.
#include "IssueSaleTemplate/IssueSale_AllotmentScreens.h"
#include "IssueSaleTemplate/IssueSale_SubscribeQueries.h"
#include "IssueSaleTemplate/IssueSale_SubscribeScreens.h"
#include "SaleM6/SaleM6_SubscriptionHttpTrades.h"

namespace qorv {

// The text of a subscription order's state; a code outside the module's table shows
// nothing.
QString saleM6SubscriptionStateText(const QString& state);

class SaleM6_IssueCommodityVC : public IssueSale_IssueCommodityVC {
    Q_OBJECT
public:
    explicit SaleM6_IssueCommodityVC(QWidget* parent = nullptr) : IssueSale_IssueCommodityVC(saleM6Profile(), spec(), parent) {}
    // The form is made from the custody storyboard; the list observes nothing; the card
    // shows the quantities plainly and the step grouped.
    static Spec spec()
    {
        Spec s;
        s.formStoryboard = QStringLiteral("SaleM6_TrustPlan");
        s.formIdentifier = QStringLiteral("SaleM6_IssueOrderVC");
        s.quantityFormat = 12;
        s.stepFormat = 6;
        return s;
    }
};

class SaleM6_IssueOrderVC : public IssueSale_IssueOrderVC {
    Q_OBJECT
public:
    explicit SaleM6_IssueOrderVC(QWidget* parent = nullptr) : IssueSale_IssueOrderVC(saleM6Profile(), hooks(), parent) {}
    static Hooks hooks()
    {
        Hooks h;
        h.successNotification = kSaleM6FrimStatus;
        return h;
    }
};

class SaleM6_IssueOrderQueryVC : public IssueSale_IssueOrderQueryVC {
    Q_OBJECT
public:
    explicit SaleM6_IssueOrderQueryVC(QWidget* parent = nullptr)
        : IssueSale_IssueOrderQueryVC(saleM6Profile(), {kSaleM6FrimStatus, QStringLiteral("4"), &saleM6SubscriptionStateText},
                                      parent)
    {
    }
};

class SaleM6_IssueTradeQueryVC : public IssueSale_IssueTradeQueryVC {
    Q_OBJECT
public:
    explicit SaleM6_IssueTradeQueryVC(QWidget* parent = nullptr)
        : IssueSale_IssueTradeQueryVC(saleM6Profile(), kSaleM6FrimStatus, parent)
    {
    }
};

class SaleM6_IssueRatioassignVC : public IssueSale_AllotmentListVC {
    Q_OBJECT
public:
    explicit SaleM6_IssueRatioassignVC(QWidget* parent = nullptr)
        : IssueSale_AllotmentListVC(saleM6Profile(),
                                    ratioAllotments(QStringLiteral("SaleM6_IssueRadto"),
                                                    QStringLiteral("SaleM6_ReissueCommoditySureVC")),
                                    parent)
    {
    }
};

class SaleM6_IssueRatioassignQueryVC : public IssueSale_AllotmentListVC {
    Q_OBJECT
public:
    explicit SaleM6_IssueRatioassignQueryVC(QWidget* parent = nullptr)
        : IssueSale_AllotmentListVC(saleM6Profile(), ratioDeals(), parent)
    {
    }
};

class SaleM6_IssuepecassignOrderVC : public IssueSale_AllotmentListVC {
    Q_OBJECT
public:
    explicit SaleM6_IssuepecassignOrderVC(QWidget* parent = nullptr)
        : IssueSale_AllotmentListVC(saleM6Profile(), targetedAllotments(), parent)
    {
    }
};

class SaleM6_IssuepecassignOrderQueryVC : public IssueSale_AllotmentListVC {
    Q_OBJECT
public:
    explicit SaleM6_IssuepecassignOrderQueryVC(QWidget* parent = nullptr)
        : IssueSale_AllotmentListVC(saleM6Profile(), targetedDeals(), parent)
    {
    }
};

class SaleM6_ReissueCommoditySureVC : public IssueSale_ReissueCommoditySureVC {
    Q_OBJECT
public:
    explicit SaleM6_ReissueCommoditySureVC(QWidget* parent = nullptr)
        : IssueSale_ReissueCommoditySureVC(saleM6Profile(), hooks(), parent)
    {
    }
    static Hooks hooks()
    {
        Hooks h;
        h.confirmKey = QStringLiteral("reSaleM6_SaleM6_isOK");
        return h;
    }
};

// The reissue list: no screen of the module opens it and it asks the server nothing, so
// it always shows the empty list under its title; a pull and the module's
// "ReissueSuccess" only end the refreshing.
class SaleM6_ReissueCommodityVC : public IssueSale_FeatureListVC {
    Q_OBJECT
public:
    explicit SaleM6_ReissueCommodityVC(QWidget* parent = nullptr) : IssueSale_FeatureListVC(saleM6Profile(), parent) {}

    void query() override { finishQuery(0); }   // queryReissueCommodityData
    int numberOfSectionsInTableView(TableView*) override { return 0; }
    QWidget* cellForRowAtIndexPath(TableView*, const IndexPath&) override { return nullptr; }

protected:
    void viewDidLoad() override;
};

// Registers the screens above with their storyboards (the containers make their pages by
// these names) and keeps the module's subscription records in the link.
void registerSaleM6SubscriptionScreens();

// The subscription, allocation and custody screens in the screen gallery (part of
// registerSaleM6Gallery()).
void registerSaleM6SubscriptionGallery();

namespace issueSaleGallery {
struct SampleBook;
}
// The two commodities of the module's gallery day, which its sample replies are about.
const issueSaleGallery::SampleBook& saleM6GalleryBook();

} // namespace qorv
