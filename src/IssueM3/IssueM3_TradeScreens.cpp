/*
 * Supplies the settings that the M3 screens pass to their template base classes, and registers
 * those screens with their storyboards. The spec(), member(), entries() and sections() functions
 * run inside the base initialisers, before the screen itself exists, so they are static and read
 * no instance state. The query menu reaches its screens by name, which ties entries() to the
 * registrations at the end.
 */
#include "IssueM3/IssueM3_TradeScreens.h"

#include "IssueM3/IssueM3_Classes.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

// The returned function captures nothing, so it may outlive the screen that asked for it. The
// profile is fetched when the search is opened, not when the opener is made.
IssueSale_QueryScreen::SearchOpener Issue_SearchViewController::opener()
{
    return [](ViewController* opener, std::function<void(IssueSale_QueryScreen::Commodity)> finish) {
        IssueSale_SearchViewController::presentOver(opener, issueM3Profile(), std::move(finish));
    };
}

IssueSale_OrderCancelVC::Spec Issue_OrderCancelVC::spec()
{
    Spec s;
    s.orderElement = QStringLiteral("ORDER_NO");
    s.sessionElement = QStringLiteral("S_I");
    // The server's message names the refusal itself.
    s.looksUpEON = false;
    s.queriesWhileHidden = true;
    return s;
}

IssueSale_HoldingQueryVC::Spec Issue_HoldingQueryVC::spec()
{
    Spec s;
    // Every holding card offers its quotation and its sale.
    s.hidesButtons = [](const IssueSale_CommodityQueryInfo*) { return false; };
    return s;
}

Issue_EnquiryViewController::Issue_EnquiryViewController(QWidget* parent)
    : QueryMenuVC(issueM3Profile().module, IssueSale_BaseViewController::sessionHooks(issueM3Profile()), entries(), sections(),
                  parent)
{
}

QList<QueryMenuVC::Entry> Issue_EnquiryViewController::entries()
{
    // The storyboard of each query screen is named as the screen.
    const auto entry = [](const char* title, const char* screen) {
        // The screen name fills both the second and the third place, so it has to match both
        // strings of that screen's registration below.
        return Entry{QLatin1String(title), QLatin1String(screen), QLatin1String(screen)};
    };
    // The order here is cut up by sections(), which gives 2, 2 and 1: commodity and firm
    // information, then trades and orders, then holding details. The counts add up to these five
    // rows, so adding or removing a row means changing a count as well.
    return {entry("commodityInfoQueryTitle", "Issue_QueryCommodityVC"), entry("firmInfoTitle", "Issue_FirmInfoVC"),
            entry("tradeQueryTitle", "Issue_TradeQueryVC"), entry("orderQueryTitle", "Issue_OrderQueryVC"),
            entry("holdingDetailsQueryTitle", "Issue_HoldingDetailsQueryVC")};
}

IssueSale_ListQueryVC::Member Issue_OrderQueryVC::member()
{
    // Every state the server lists shows.
    return orderMember();
}

IssueSale_ListQueryVC::Member Issue_TradeQueryVC::member()
{
    // Starts from the shared deal settings and overrides four of them; the others follow
    // dealMember().
    Member m = dealMember();
    m.pageNumberElement = QStringLiteral("LAST_TRADE_ID");
    m.pageCountElement = QStringLiteral("RECCNT");
    m.dealShortHeight = 100;
    m.dealLongHeight = 140;
    return m;
}

IssueSale_ListQueryVC::Member Issue_HoldingDetailsQueryVC::member()
{
    return holdingDetailsMember();
}

IssueSale_QueryCommodityVC::Spec Issue_QueryCommodityVC::spec()
{
    Spec s;
    s.labels = m3Labels();
    // The day's table keeps its names; nothing is announced.
    s.writesNamesBack = false;
    return s;
}

namespace {

// Screen needs a constructor callable without arguments. A new object without a parent is made on
// each call of the factory.
template <typename Screen>
void registerIssueM3Screen(const char* storyboard, const char* identifier)
{
    Storyboard::registerScreen(QLatin1String(storyboard), QLatin1String(identifier), [] { return new Screen; });
}

} // namespace

void registerIssueM3TradeScreens()
{
    registerIssueM3Screen<Issue_BuyOrderVC>("YR_Issue", "Issue_BuyOrderVC");
    registerIssueM3Screen<Issue_SellOrderVC>("YR_Issue", "Issue_SellOrderVC");
    registerIssueM3Screen<Issue_OrderCancelVC>("YR_Issue", "Issue_OrderCancelVC");
    registerIssueM3Screen<Issue_HoldingQueryVC>("YR_Issue", "Issue_HoldingQueryVC");
    registerIssueM3Screen<Issue_EnquiryViewController>("YR_Issue", "Issue_EnquiryViewController");
    registerIssueM3Screen<Issue_OneOrderViewController>("Issue_OneOrderVC", "Issue_OneOrderViewController");
    registerIssueM3Screen<Issue_SearchViewController>("Issue_SearchViewController", "Issue_SearchViewController");
    // From here to the holding details, storyboard and identifier are the same string, as the
    // menu's entries expect.
    registerIssueM3Screen<Issue_QueryCommodityVC>("Issue_QueryCommodityVC", "Issue_QueryCommodityVC");
    registerIssueM3Screen<Issue_FirmInfoVC>("Issue_FirmInfoVC", "Issue_FirmInfoVC");
    registerIssueM3Screen<Issue_OrderQueryVC>("Issue_OrderQueryVC", "Issue_OrderQueryVC");
    registerIssueM3Screen<Issue_TradeQueryVC>("Issue_TradeQueryVC", "Issue_TradeQueryVC");
    registerIssueM3Screen<Issue_HoldingDetailsQueryVC>("Issue_HoldingDetailsQueryVC", "Issue_HoldingDetailsQueryVC");
}

} // namespace qorv
