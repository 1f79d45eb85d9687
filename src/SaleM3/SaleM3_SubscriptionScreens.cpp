/*
 * Gives the shared M3 subscription pages what makes them this module's own. The page constructors
 * take the names and format types from one lasting object, the service class is built apart from
 * it, and the query menu gets its rows from a short table. Registration then ties each of the
 * eight screens to a storyboard and identifier. The pairs in the names object and in the menu rows
 * have to match the registered pairs, since they are written as separate strings.
 */
#include "SaleM3/SaleM3_SubscriptionScreens.h"

#include "platform/ui/Storyboard.h"

namespace qorv {

const IssueSaleM3SubscriptionNames& saleM3SubscriptionNames()
{
    // Filled on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The filling asks the profile for notification names, so the first call has to come
    // after the profile is made.
    static const IssueSaleM3SubscriptionNames names = [] {
        IssueSaleM3SubscriptionNames n;
        n.changeIssueOrder = saleM3Profile().notificationName("broadcast_change_issueorder");
        n.firmStatus = saleM3Profile().notificationName("broadcast_frim_status");
        n.confirmKey = QStringLiteral("SaleM3_order_isOK");
        // The module's subscription confirmation asks its question alone and works out no
        // money.
        n.confirmNamesQuantityAndAmount = false;
        n.listTitleKey = QStringLiteral("issueCommodityTitle");
        // This pair and the take-up pair below repeat the two "SaleM3_BillRegister" registrations
        // at the end of the file. Rename a screen in both places.
        n.formStoryboard = QStringLiteral("SaleM3_BillRegister");
        n.formIdentifier = QStringLiteral("SaleM3_IssueOrderVC");
        n.takeUpStoryboard = QStringLiteral("SaleM3_BillRegister");
        n.takeUpIdentifier = QStringLiteral("SaleM3_ReissueCommoditySureVC");
        // This module's format table: money with two decimals is type 8, whole numbers 12,
        // whole numbers with "--" for 0 type 13; a state outside the table shows nothing.
        n.priceFormat = 8;
        n.quantityFormat = 12;
        n.moneyFormat = 8;
        n.wholeFormat = 12;
        n.wholeOrDashFormat = 13;
        n.missingOrderState = QString("");
        return n;
    }();
    return names;
}

// The last argument spells out, with the module's prefix, the status notification that
// saleM3SubscriptionNames() asks the profile for; change the two together.
IssueSaleServiceClass saleM3SubscriptionService()
{
    // Read while the profile is being made: the names are written out, not asked of it.
    return issueSaleM3SubscriptionService(QStringLiteral("SaleM3_BaseViewController"),
                                          QStringLiteral("SaleM3/Controller/Issue/SaleM3_BaseViewController"),
                                          QStringLiteral("SaleM3_broadcast_frim_status"));
}

SaleM3_QueryEnquiryViewController::SaleM3_QueryEnquiryViewController(QWidget* parent)
    : QueryMenuVC(saleM3Profile().module, IssueSale_BaseViewController::sessionHooks(saleM3Profile()), entries(),
                  sections(), parent)
{
}

QList<QueryMenuVC::Entry> SaleM3_QueryEnquiryViewController::entries()
{
    // The storyboard of each query screen is named as the screen.
    const auto entry = [](const char* title, const char* screen) {
        // The screen's name fills both the storyboard and the identifier, so a menu screen has to
        // be registered under its own name twice.
        return Entry{QLatin1String(title), QLatin1String(screen), QLatin1String(screen)};
    };
    // The order matters: sections() is {2, 1}, so the first two rows form one group and the third
    // stands alone. A new row needs its section count raised too.
    return {entry("issueOrderQueryTitle", "SaleM3_IssueOrderQueryVC"),
            entry("issueTradeQueryTitle", "SaleM3_IssueTradeQueryVC"),
            entry("hReissueQueryTitle", "SaleM3_HReissueCommodityVC")};
}

namespace {

template <typename Screen>
void registerSaleM3SubscriptionScreen(const char* storyboard, const char* identifier)
{
    // Hands over a maker, not a screen, so registering builds no page.
    Storyboard::registerScreen(QLatin1String(storyboard), QLatin1String(identifier), [] { return new Screen; });
}

} // namespace

void registerSaleM3SubscriptionScreens()
{
    linkSaleM3SubscriptionRecords();
    registerSaleM3SubscriptionScreen<SaleM3_IssueCommodityVC>("SaleM3_IssueMain", "SaleM3_IssueCommodityVC");
    registerSaleM3SubscriptionScreen<SaleM3_ReissueCommodityVC>("SaleM3_IssueMain", "SaleM3_ReissueCommodityVC");
    registerSaleM3SubscriptionScreen<SaleM3_QueryEnquiryViewController>("SaleM3_IssueMain",
                                                                        "SaleM3_QueryEnquiryViewController");
    registerSaleM3SubscriptionScreen<SaleM3_IssueOrderVC>("SaleM3_BillRegister", "SaleM3_IssueOrderVC");
    registerSaleM3SubscriptionScreen<SaleM3_ReissueCommoditySureVC>("SaleM3_BillRegister", "SaleM3_ReissueCommoditySureVC");
    registerSaleM3SubscriptionScreen<SaleM3_IssueOrderQueryVC>("SaleM3_IssueOrderQueryVC", "SaleM3_IssueOrderQueryVC");
    registerSaleM3SubscriptionScreen<SaleM3_IssueTradeQueryVC>("SaleM3_IssueTradeQueryVC", "SaleM3_IssueTradeQueryVC");
    registerSaleM3SubscriptionScreen<SaleM3_HReissueCommodityVC>("SaleM3_HReissueCommodityVC", "SaleM3_HReissueCommodityVC");
}

} // namespace qorv
