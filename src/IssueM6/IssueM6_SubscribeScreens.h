/*
 * Binds the template's subscription and allotment screens to this module. Each class only passes
 * issueM6Profile() and its own settings to a template base, which holds the behaviour. The order,
 * order query and trade query screens are linked by one shared notification name, while the
 * allotment lists differ in the description they pass to a common base.
 */
#pragma once
// The issue module's subscription and allotment screens: the template's roles under the
// module's names, storyboards and notifications.
#include "IssueM6/IssueM6_HttpTrades.h"
#include "IssueSaleTemplate/IssueSale_AllotmentScreens.h"
#include "IssueSaleTemplate/IssueSale_SubscribeQueries.h"
#include "IssueSaleTemplate/IssueSale_SubscribeScreens.h"

namespace qorv {

// The subscription rows in IssueM6_HttpTrades.cpp repeat this text as a literal, so a change on
// one side alone would separate them. Being inline, it is one object however many sources include
// the header.
inline const QString kIssueM6FrimStatus = QStringLiteral("IssueM6_broadcast_frim_status");

// Names the order screen by storyboard and identifier, followed by the notification for a changed
// order. The first two must equal the registration of IssueM6_IssueOrderVC.
class IssueM6_IssueCommodityVC : public IssueSale_IssueCommodityVC {
    Q_OBJECT
public:
    explicit IssueM6_IssueCommodityVC(QWidget* parent = nullptr)
        : IssueSale_IssueCommodityVC(issueM6Profile(),
                                     {QStringLiteral("IssueM6_TrustPlan"), QStringLiteral("IssueM6_IssueOrderVC"),
                                      QStringLiteral("IssueM6_broadcast_change_issueorder")},
                                     parent)
    {
    }
};

// Reached from the commodity list, not from a container page of its own.
class IssueM6_IssueOrderVC : public IssueSale_IssueOrderVC {
    Q_OBJECT
public:
    explicit IssueM6_IssueOrderVC(QWidget* parent = nullptr) : IssueSale_IssueOrderVC(issueM6Profile(), hooks(), parent) {}
    // Static, so that the constructor can call it while the base class is still to be built.
    static Hooks hooks()
    {
        Hooks h;
        // The one hook set here; the others keep the template's defaults. The two query screens
        // below are given the same name, which links them to a successful order.
        h.successNotification = kIssueM6FrimStatus;
        return h;
    }
};

// Takes the shared notification name inside a braced settings value, while the trade query below
// takes it as a plain string.
class IssueM6_IssueOrderQueryVC : public IssueSale_IssueOrderQueryVC {
    Q_OBJECT
public:
    explicit IssueM6_IssueOrderQueryVC(QWidget* parent = nullptr)
        : IssueSale_IssueOrderQueryVC(issueM6Profile(), {kIssueM6FrimStatus}, parent)
    {
    }
};

class IssueM6_IssueTradeQueryVC : public IssueSale_IssueTradeQueryVC {
    Q_OBJECT
public:
    explicit IssueM6_IssueTradeQueryVC(QWidget* parent = nullptr)
        : IssueSale_IssueTradeQueryVC(issueM6Profile(), kIssueM6FrimStatus, parent)
    {
    }
};

// Uses the common list with the ratio description, which also names the confirmation screen. That
// pair must equal the registration of IssueM6_ReissueCommoditySureVC.
class IssueM6_IssueRatioassignVC : public IssueSale_AllotmentListVC {
    Q_OBJECT
public:
    explicit IssueM6_IssueRatioassignVC(QWidget* parent = nullptr)
        : IssueSale_AllotmentListVC(issueM6Profile(),
                                    ratioAllotments(QStringLiteral("IssueM6_IssueRadto"),
                                                    QStringLiteral("IssueM6_ReissueCommoditySureVC")),
                                    parent)
    {
    }
};

// The ratio deals page; unlike the allotment list above, it names no further screen.
class IssueM6_IssueRatioassignQueryVC : public IssueSale_AllotmentListVC {
    Q_OBJECT
public:
    explicit IssueM6_IssueRatioassignQueryVC(QWidget* parent = nullptr)
        : IssueSale_AllotmentListVC(issueM6Profile(), ratioDeals(), parent)
    {
    }
};

// Targeted allotments use the same list base as the ratio ones; here no confirmation screen is
// given.
class IssueM6_IssuepecassignOrderVC : public IssueSale_AllotmentListVC {
    Q_OBJECT
public:
    explicit IssueM6_IssuepecassignOrderVC(QWidget* parent = nullptr)
        : IssueSale_AllotmentListVC(issueM6Profile(), targetedAllotments(), parent)
    {
    }
};

// Differs from the targeted allotment page only in its description, targetedDeals().
class IssueM6_IssuepecassignOrderQueryVC : public IssueSale_AllotmentListVC {
    Q_OBJECT
public:
    explicit IssueM6_IssuepecassignOrderQueryVC(QWidget* parent = nullptr)
        : IssueSale_AllotmentListVC(issueM6Profile(), targetedDeals(), parent)
    {
    }
};

// Takes the profile alone, so the allotment to confirm is not a constructor argument.
class IssueM6_ReissueCommoditySureVC : public IssueSale_ReissueCommoditySureVC {
    Q_OBJECT
public:
    explicit IssueM6_ReissueCommoditySureVC(QWidget* parent = nullptr)
        : IssueSale_ReissueCommoditySureVC(issueM6Profile(), parent)
    {
    }
};

// Registers the screens above with their storyboards (the containers make their pages by
// these names).
void registerIssueM6FeatureScreens();

} // namespace qorv
