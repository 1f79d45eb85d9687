/*
 * Registers the subscription and allotment screens, tying each storyboard and identifier pair to a
 * factory for its class. The pairs must match the pages in the module's profile and the targets
 * that the screens name for one another.
 */
#include "IssueM6/IssueM6_SubscribeScreens.h"

#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {

// The factory creates a parentless screen at each call, so the requester has to take ownership or
// give it a parent.
template <typename Screen>
void registerIssueM6Feature(const char* storyboard, const char* identifier)
{
    Storyboard::registerScreen(QLatin1String(storyboard), QLatin1String(identifier), [] { return new Screen; });
}

} // namespace

void registerIssueM6FeatureScreens()
{
    registerIssueM6Feature<IssueM6_IssueCommodityVC>("IssueM6_Query", "IssueM6_IssueCommodityVC");
    registerIssueM6Feature<IssueM6_IssueOrderQueryVC>("IssueM6_Query", "IssueM6_IssueOrderQueryVC");
    registerIssueM6Feature<IssueM6_IssueTradeQueryVC>("IssueM6_Query", "IssueM6_IssueTradeQueryVC");
    // Filed under the trust plan storyboard and not the query one, because
    // IssueM6_IssueCommodityVC names that pair as its target.
    registerIssueM6Feature<IssueM6_IssueOrderVC>("IssueM6_TrustPlan", "IssueM6_IssueOrderVC");
    registerIssueM6Feature<IssueM6_IssueRatioassignVC>("IssueM6_IssueRadto", "IssueM6_IssueRatioassignVC");
    registerIssueM6Feature<IssueM6_IssueRatioassignQueryVC>("IssueM6_IssueRadto", "IssueM6_IssueRatioassignQueryVC");
    // Not a page of a container; the ratio allotment list names this pair as its confirmation
    // screen.
    registerIssueM6Feature<IssueM6_ReissueCommoditySureVC>("IssueM6_IssueRadto", "IssueM6_ReissueCommoditySureVC");
    registerIssueM6Feature<IssueM6_IssuepecassignOrderVC>("IssueM6_IssueSpecassign", "IssueM6_IssuepecassignOrderVC");
    registerIssueM6Feature<IssueM6_IssuepecassignOrderQueryVC>("IssueM6_IssueSpecassign",
                                                               "IssueM6_IssuepecassignOrderQueryVC");
}

} // namespace qorv
