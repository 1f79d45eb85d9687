/*
 * Supplies the query menu's rows, the way to open the commodity search, and the registration of
 * the module's query screens. A menu row names a storyboard and a screen, and the registration
 * ties the same names to a class, so the two lists must agree.
 */
#include "IssueM6/IssueM6_QueryScreens.h"

#include "IssueM6/IssueM6_Classes.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

// Static and without captures, so screens can pass it to their base constructor before they exist
// themselves. `finish` is moved on to the search screen, which receives the callback for the
// chosen commodity.
IssueSale_QueryScreen::SearchOpener IssueM6_SearchViewController::opener()
{
    return [](ViewController* opener, std::function<void(IssueSale_QueryScreen::Commodity)> finish) {
        IssueSale_SearchViewController::presentOver(opener, issueM6Profile(), std::move(finish));
    };
}

// entries() and sections() are static, which makes it valid to call them before the base class is
// built.
IssueM6_EnquiryViewController::IssueM6_EnquiryViewController(QWidget* parent)
    : QueryMenuVC(issueM6Profile().module, IssueSale_BaseViewController::sessionHooks(issueM6Profile()), entries(), sections(),
                  parent)
{
}

// Row order matters, because sections() cuts the list by count: {2, 4} puts commodity and firm
// information first and the other four queries second. The counts must add up to the six rows.
QList<QueryMenuVC::Entry> IssueM6_EnquiryViewController::entries()
{
    // The storyboard of each query screen is named as the screen.
    const auto entry = [](const char* title, const char* screen) {
        // Latin-1 is enough, as titles here are ASCII text keys and not display text.
        return Entry{QLatin1String(title), QLatin1String(screen), QLatin1String(screen)};
    };
    return {entry("commodityInfoQueryTitle", "IssueM6_QueryCommodityVC"), entry("firmInfoTitle", "IssueM6_FirmInfoVC"),
            entry("orderQueryTitle", "IssueM6_OrderQueryVC"),             entry("tradeSumQueryTitle", "IssueM6_TradeSumTradeVC"),
            entry("tradeQueryTitle", "IssueM6_TradeQueryVC"),             entry("holdingDetailsQueryTitle", "IssueM6_HoldingDetailsQueryVC")};
}

namespace {

// Each run of the factory makes a new screen without a parent, so ownership goes to the code that
// asked for it. Screen needs a constructor callable without arguments.
template <typename Screen>
void registerIssueM6Query(const char* storyboard, const char* identifier)
{
    Storyboard::registerScreen(QLatin1String(storyboard), QLatin1String(identifier), [] { return new Screen; });
}

} // namespace

void registerIssueM6QueryScreens()
{
    // The first four share the trading storyboard; the remaining six use their own name as
    // storyboard, as entries() does.
    registerIssueM6Query<IssueM6_OrderCancelVC>("IssueM6", "IssueM6_OrderCancelVC");
    registerIssueM6Query<IssueM6_HoldingQueryVC>("IssueM6", "IssueM6_HoldingQueryVC");
    registerIssueM6Query<IssueM6_EnquiryViewController>("IssueM6", "IssueM6_EnquiryViewController");
    registerIssueM6Query<IssueM6_SearchViewController>("IssueM6", "IssueM6_SearchViewController");
    registerIssueM6Query<IssueM6_QueryCommodityVC>("IssueM6_QueryCommodityVC", "IssueM6_QueryCommodityVC");
    registerIssueM6Query<IssueM6_FirmInfoVC>("IssueM6_FirmInfoVC", "IssueM6_FirmInfoVC");
    registerIssueM6Query<IssueM6_OrderQueryVC>("IssueM6_OrderQueryVC", "IssueM6_OrderQueryVC");
    registerIssueM6Query<IssueM6_TradeSumTradeVC>("IssueM6_TradeSumTradeVC", "IssueM6_TradeSumTradeVC");
    registerIssueM6Query<IssueM6_TradeQueryVC>("IssueM6_TradeQueryVC", "IssueM6_TradeQueryVC");
    registerIssueM6Query<IssueM6_HoldingDetailsQueryVC>("IssueM6_HoldingDetailsQueryVC", "IssueM6_HoldingDetailsQueryVC");
}

} // namespace qorv
