/*
 * Gives the template's subscription and placement screens this module's names and makes them
 * available through the storyboards. The names and the service class feed the template, while the
 * query menu and the registration tie each page to a storyboard and identifier. Those pairs are
 * plain strings repeated in several places, so a renamed screen has to be changed in all of them.
 */
#include "IssueM3/IssueM3_SubscriptionScreens.h"

#include "platform/ui/Storyboard.h"

namespace qorv {

const IssueSaleM3SubscriptionNames& issueM3SubscriptionNames()
{
    // Built on first use and then shared. It reads the profile, so the profile's own initializer
    // must not call it: that would re-enter a static still being initialized, which is undefined
    // behaviour.
    static const IssueSaleM3SubscriptionNames names = [] {
        IssueSaleM3SubscriptionNames n;
        n.changeIssueOrder = issueM3Profile().notificationName("broadcast_change_issueorder");
        // The key is spelled as in the name issueM3SubscriptionService writes out; change both
        // together.
        n.firmStatus = issueM3Profile().notificationName("broadcast_frim_status");
        n.confirmKey = QStringLiteral("issue_order_isOK");
        n.listTitleKey = QStringLiteral("issueCommodityTitle");
        // Both storyboard pairs must match those registered at the end of this file, or the form
        // and the take-up are not found.
        n.formStoryboard = QStringLiteral("Issue_BillRegister");
        n.formIdentifier = QStringLiteral("Issue_IssueOrderVC");
        n.takeUpStoryboard = QStringLiteral("Issue_BillRegister");
        n.takeUpIdentifier = QStringLiteral("Issue_ReissueCommoditySureVC");
        return n;
    }();
    return names;
}

IssueSaleServiceClass issueM3SubscriptionService()
{
    // Read while the profile is being made: the names are written out, not asked of it.
    return issueSaleM3SubscriptionService(QStringLiteral("Issue_BaseViewController"),
                                          QStringLiteral("IssueM3/YR_Issue/Controller/Issue/Issue_BaseViewController"),
                                          QStringLiteral("Issue_broadcast_frim_status"));
}

// entries and sections are static, so they can be called here before the base class is
// constructed.
Issue_QueryEnquiryViewController::Issue_QueryEnquiryViewController(QWidget* parent)
    : QueryMenuVC(issueM3Profile().module, IssueSale_BaseViewController::sessionHooks(issueM3Profile()), entries(),
                  sections(), parent)
{
}

QList<QueryMenuVC::Entry> Issue_QueryEnquiryViewController::entries()
{
    // The storyboard of each query screen is named as the screen.
    const auto entry = [](const char* title, const char* screen) {
        return Entry{QLatin1String(title), QLatin1String(screen), QLatin1String(screen)};
    };
    // Order matters: sections gives 2 and 1, which add up to these three entries, the two
    // subscription queries first and the placement history after them.
    return {entry("issueOrderQueryTitle", "Issue_IssueOrderQueryVC"),
            entry("issueTradeQueryTitle", "Issue_IssueTradeQueryVC"),
            entry("hReissueQueryTitle", "Issue_HReissueCommodityVC")};
}

namespace {

template <typename Screen>
void registerIssueM3SubscriptionScreen(const char* storyboard, const char* identifier)
{
    Storyboard::registerScreen(QLatin1String(storyboard), QLatin1String(identifier), [] { return new Screen; });
}

} // namespace

void registerIssueM3SubscriptionScreens()
{
    linkIssueM3SubscriptionRecords();
    // The three YR_Issue identifiers are the ones the profile lists as the Query container's tabs.
    registerIssueM3SubscriptionScreen<Issue_IssueCommodityVC>("YR_Issue", "Issue_IssueCommodityVC");
    registerIssueM3SubscriptionScreen<Issue_ReissueCommodityVC>("YR_Issue", "Issue_ReissueCommodityVC");
    registerIssueM3SubscriptionScreen<Issue_QueryEnquiryViewController>("YR_Issue", "Issue_QueryEnquiryViewController");
    // getQuickIssueViewByOneOrderVO looks up this same pair.
    registerIssueM3SubscriptionScreen<Issue_IssueOrderVC>("Issue_BillRegister", "Issue_IssueOrderVC");
    registerIssueM3SubscriptionScreen<Issue_ReissueCommoditySureVC>("Issue_BillRegister", "Issue_ReissueCommoditySureVC");
    // For the query screens the storyboard repeats the identifier, as entries expects.
    registerIssueM3SubscriptionScreen<Issue_IssueOrderQueryVC>("Issue_IssueOrderQueryVC", "Issue_IssueOrderQueryVC");
    registerIssueM3SubscriptionScreen<Issue_IssueTradeQueryVC>("Issue_IssueTradeQueryVC", "Issue_IssueTradeQueryVC");
    registerIssueM3SubscriptionScreen<Issue_HReissueCommodityVC>("Issue_HReissueCommodityVC", "Issue_HReissueCommodityVC");
}

} // namespace qorv
