/*
 * Configures the module's query screens by value: static functions such as spec(), member() and
 * labels() each build a description, and the constructors hand it with saleM6Profile() to template
 * base classes that do the querying and drawing. The order, deal, holdings and funds screens also
 * name trade management's notice receiveTradeBackM6, so a rename of that notice has to reach each
 * of them. The query menu knows its screens just by strings; registerSaleM6QueryScreens()
 * registers six of its eight rows under the same strings, and the two sets must agree.
 */
#include "SaleM6/SaleM6_Queries.h"

#include "SaleM6/SaleM6_Board.h"
#include "IssueSaleTemplate/Sale/IssueSale_SaleQueries.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {

// Both order lists are built here, so they differ just in title and order type and listen to the
// same notice. The assignment replaces whatever host notices the template's member carried.
IssueSale_ListQueryVC::Member saleM6OrderMember(const char* titleKey, const QString& orderType)
{
    IssueSale_ListQueryVC::Member m = IssueSale_SaleQueries::orderMember(IssueSale_ListQueryVC::orderMember(), titleKey, orderType);
    // A deal that trade management learns of fills or ends an order.
    m.hostNotifications = {QStringLiteral("receiveTradeBackM6")};
    return m;
}

} // namespace

IssueSale_HoldingQueryVC::Spec SaleM6_HoldingQueryVC::spec()
{
    Spec s;
    // Without a commodity record (null) the buttons stay visible; the status is read just when
    // there is a record.
    s.hidesButtons = [](const IssueSale_CommodityQueryInfo* r) { return r && r->statusValue() != 0; };
    // The flag is read from the session on each call, not captured when the spec is built, so a
    // later logon's value counts. A session must exist by then.
    s.hidesQuotation = [](const IssueSale_MemoryData& memory) {
        return memory.session()->mainTrader.quotation == QLatin1String("2");
    };
    // A loss or gain on nothing paid has no ratio.
    s.ratioWithoutAmount = QStringLiteral("--");
    // A deal that trade management learns of changes what is held.
    s.hostNotifications = {QStringLiteral("receiveTradeBackM6")};
    return s;
}

IssueSale_FirmInfoVC::Spec SaleM6_FirmInfoVC::spec()
{
    // A new Spec already holds its amounts, so the loop renames one in place and the order of the
    // amounts stays as the template set it.
    Spec s;
    // The market's own amount (PP) keeps the market's name on its label.
    for (Amount& a : s.amounts)
        if (a.property == QLatin1String("firmIssueM6_Fund")) {
            // Only the label and caption change. The property stays firmIssueM6_Fund, the name by
            // which this entry is found here.
            a.label = QStringLiteral("firmSaleM6_Fund");
            a.captionKey = QStringLiteral("firm_firmSaleM6_Fund");
        }
    // These names must match the posted ones letter for letter, the spelling "frim" included; a
    // corrected spelling on this side alone would no longer be heard.
    s.notifications = {QStringLiteral("broadcast_order_status"), QStringLiteral("broadcast_frim_status")};
    s.hostNotifications = {QStringLiteral("receiveTradeBackM6")};
    s.queriesAtOnce = false;
    s.moneyFormatType = 8;
    return s;
}

SaleM6_EnquiryViewController::SaleM6_EnquiryViewController(QWidget* parent)
    : QueryMenuVC(saleM6Profile().module, IssueSale_BaseViewController::sessionHooks(saleM6Profile()), entries(), sections(),
                  parent)
{
}

QList<QueryMenuVC::Entry> SaleM6_EnquiryViewController::entries()
{
    // The storyboard of each query screen is named as the screen.
    const auto entry = [](const char* title, const char* screen) {
        // The screen's name is passed twice, first as the storyboard and then as the identifier,
        // which is how the query screens are registered below.
        return Entry{QLatin1String(title), QLatin1String(screen), QLatin1String(screen)};
    };
    // The order matters together with sections(), which returns {2, 6}: the first two rows form
    // one section and the other six the next. A row added or removed here needs the same change in
    // those counts, whose sum must stay the number of entries.
    return {entry("commodityInfoQueryTitle", "SaleM6_QueryCommodityVC"),
            entry("firmInfoTitle", "SaleM6_FirmInfoVC"),
            entry("orderQueryTitle", "SaleM6_OrderQueryVC"),
            entry("pickorderQueryTitle", "SaleM6_OrderSaleQueryVC"),
            entry("tradeSumQueryTitle", "SaleM6_TradeSumTradeVC"),
            entry("pickOrderTitle", "SaleM6_PickTradeViewController"),
            entry("getOrderTitle", "SaleM6_GetOrderViewController"),
            entry("holdingDetailsQueryTitle", "SaleM6_HoldingDetailsQueryVC")};
}

IssueSale_ListQueryVC::Member SaleM6_OrderQueryVC::member()
{
    return saleM6OrderMember("orderQueryTitle", QStringLiteral("1"));
}

SaleM6_OrderQueryVC::SaleM6_OrderQueryVC(QWidget* parent)
    : IssueSale_ListQueryVC(saleM6Profile(), member(), SaleM6_SearchViewController::opener(), parent)
{
}

IssueSale_ListQueryVC::Member SaleM6_OrderSaleQueryVC::member()
{
    return saleM6OrderMember("pickorderQueryTitle", QStringLiteral("2"));
}

SaleM6_OrderSaleQueryVC::SaleM6_OrderSaleQueryVC(QWidget* parent)
    : IssueSale_ListQueryVC(saleM6Profile(), member(), SaleM6_SearchViewController::opener(), parent)
{
}

IssueSale_ListQueryVC::Member SaleM6_TradeQueryVC::member()
{
    Member m = dealMember();
    // The deals come to the client as trade management's notice.
    m.hostNotifications = {QStringLiteral("receiveTradeBackM6")};
    return m;
}

SaleM6_TradeQueryVC::SaleM6_TradeQueryVC(QWidget* parent)
    : IssueSale_ListQueryVC(saleM6Profile(), member(), SaleM6_SearchViewController::opener(), parent)
{
}

IssueSale_ListQueryVC::Member SaleM6_HoldingDetailsQueryVC::member()
{
    Member m = holdingDetailsMember();
    // Only trade management's trade notice asks again; the search's commodity goes to the server.
    m.notifications.clear();
    m.hostNotifications = {QStringLiteral("receiveTradeBackM6")};
    m.asksSearchedCommodity = true;
    // The quotation jump and its label go for any commodity not in trading (status other
    // than 0), and for a trader whose quotation flag is "2".
    m.hidesDetailQuotation = [](const IssueSale_CommodityQueryInfo* r, const IssueSale_MemoryData& memory) {
        // The two conditions are independent. With flag "2" the jump is hidden even for a null
        // record or status 0; with another flag, a null record leaves it visible.
        return (r && r->statusValue() != 0) || memory.session()->mainTrader.quotation == QLatin1String("2");
    };
    m.detailQuotationLabel = QStringLiteral("praceLab");
    return m;
}

SaleM6_HoldingDetailsQueryVC::SaleM6_HoldingDetailsQueryVC(QWidget* parent)
    : IssueSale_ListQueryVC(saleM6Profile(), member(), SaleM6_SearchViewController::opener(), parent)
{
}

IssueSale_TradeSumTradeVC::Spec SaleM6_TradeSumTradeVC::spec()
{
    Spec s;
    s.titleKey = QStringLiteral("SaleM6_TradeSum");
    s.shortHeight = 100;
    s.failureKeepsEmptyView = true;
    s.pullDownOnEachAppearance = true;
    return s;
}

SaleM6_TradeSumTradeVC::SaleM6_TradeSumTradeVC(QWidget* parent) : IssueSale_TradeSumTradeVC(saleM6Profile(), spec(), parent) {}

QList<IssueSale_QueryCommodityVC::Label_> SaleM6_QueryCommodityVC::labels()
{
    using F = IssueSale_FormatColItemInfoTool;
    QList<Label_> out = withLimitsNotBelowZero(standardLabels(), 8);
    // Just the status label gets a new text function; the other labels keep what the template gave
    // them.
    for (Label_& l : out) {
        if (l.outlet == QLatin1String("commodityStatus")) {
            l.text = [](const Info& i, const F&, const Bundle& b) -> std::optional<QString> {
                static const char* const keys[] = {"inStory", "downStory", "willDownStory"};
                const std::optional<int> status = i.statusValue();
                // No status gives no text at all, which differs from an empty text. Otherwise the
                // number is the index into keys, so the table's order is part of the rule: 0 gives
                // inStory, 1 downStory and 2 willDownStory.
                if (!status) return std::nullopt;
                return b.localizedString(QLatin1String(keys[*status]));
            };
        }
    }
    return out;
}

SaleM6_QueryCommodityVC::SaleM6_QueryCommodityVC(QWidget* parent)
    : IssueSale_QueryCommodityVC(saleM6Profile(), {labels()}, SaleM6_SearchViewController::opener(), parent)
{
}

namespace {

template <typename Screen>
void registerSaleM6Query(const char* storyboard, const char* identifier)
{
    // The screen type is a template parameter, so the factory captures nothing and makes a new
    // screen without a parent on each call.
    Storyboard::registerScreen(QLatin1String(storyboard), QLatin1String(identifier), [] { return new Screen; });
}

} // namespace

void registerSaleM6QueryScreens()
{
    registerSaleM6Query<SaleM6_HoldingQueryVC>("SaleM6", "SaleM6_HoldingQueryVC");
    registerSaleM6Query<SaleM6_EnquiryViewController>("SaleM6", "SaleM6_EnquiryViewController");
    registerSaleM6Query<SaleM6_QueryCommodityVC>("SaleM6_QueryCommodityVC", "SaleM6_QueryCommodityVC");
    registerSaleM6Query<SaleM6_FirmInfoVC>("SaleM6_FirmInfoVC", "SaleM6_FirmInfoVC");
    registerSaleM6Query<SaleM6_OrderQueryVC>("SaleM6_OrderQueryVC", "SaleM6_OrderQueryVC");
    registerSaleM6Query<SaleM6_OrderSaleQueryVC>("SaleM6_OrderSaleQueryVC", "SaleM6_OrderSaleQueryVC");
    registerSaleM6Query<SaleM6_TradeSumTradeVC>("SaleM6_TradeSumTradeVC", "SaleM6_TradeSumTradeVC");
    registerSaleM6Query<SaleM6_TradeQueryVC>("SaleM6_TradeQueryVC", "SaleM6_TradeQueryVC");
    registerSaleM6Query<SaleM6_HoldingDetailsQueryVC>("SaleM6_HoldingDetailsQueryVC", "SaleM6_HoldingDetailsQueryVC");
}

} // namespace qorv
