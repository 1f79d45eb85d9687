/*
 * Registers what the M6 module shows and then the module itself. Containers take their storyboard
 * and identifier from the profile, other pages use fixed names, and the feature, custody, bill and
 * query screens are added by their own functions.
 */
#include "IssueM6/IssueM6_Classes.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "IssueM6/IssueM6_CustodyScreens.h"
#include "IssueM6/IssueM6_BillScreens.h"
#include "IssueM6/IssueM6_QueryScreens.h"
#include "IssueM6/IssueM6_Records.h"
#include "IssueM6/IssueM6_SubscribeScreens.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {

// The index pairs a container class with its entry in the profile. The compiler can't check that
// pairing, so reordering the profile's list means changing the numbers below.
template <typename Container>
void registerIssueM6Container(int index)
{
    const IssueSaleProfile::Screen& screen = issueM6Profile().containers.at(index).screen;
    Storyboard::registerScreen(screen.storyboard, screen.identifier, [] { return new Container; });
}

} // namespace

void IssueM6_Trade::registerScreens()
{
    linkIssueM6Records();
    registerIssueM6Container<IssueM6_TradeMainViewController>(0);
    registerIssueM6Container<IssueM6_TrustPlanViewController>(1);
    registerIssueM6Container<IssueM6_QueryMainViewController>(2);
    registerIssueM6Container<IssueM6_IssueRadtoViewController>(3);
    registerIssueM6Container<IssueM6_IssueSpecassignMainViewController>(4);
    registerIssueM6Container<IssueM6_BillMainViewController>(5);
    // The subscription hand-over opens the subscription container from the trading storyboard.
    const IssueSaleProfile& p = issueM6Profile();
    // The same container class is registered a second time: the storyboard comes from the trading
    // container, the identifier from the hand-over container.
    Storyboard::registerScreen(p.containers.at(p.tradeContainer).screen.storyboard,
                               p.containers.at(p.subscribeHandOverContainer).screen.identifier,
                               [] { return new IssueM6_QueryMainViewController; });
    // The buy and sell pages in place of their placeholders, and the quick order screen.
    Storyboard::registerScreen(QStringLiteral("IssueM6"), QStringLiteral("IssueM6_BuyOrderVC"), [] { return new IssueM6_BuyOrderVC; });
    Storyboard::registerScreen(QStringLiteral("IssueM6"), QStringLiteral("IssueM6_SellOrderVC"), [] { return new IssueM6_SellOrderVC; });
    Storyboard::registerScreen(QStringLiteral("IssueM6_OneOrderVC"), QStringLiteral("IssueM6_OneOrderViewController"),
                               [] { return new IssueM6_OneOrderViewController; });
    registerIssueM6FeatureScreens();
    registerIssueM6CustodyScreens();
    registerIssueM6BillScreens();
    registerIssueM6QueryScreens();
    // The module is entered last, so its screens are already registered when it can first be
    // found.
    ModuleRegistry::registerEntry(std::make_shared<IssueM6_Trade>());
}

} // namespace qorv
