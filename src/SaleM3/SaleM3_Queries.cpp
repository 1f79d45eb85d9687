/*
 * Supplies the sale module's query pages as settings for shared screens: the static spec() and
 * member() functions return values that the screens' constructors hand to the issue/sale
 * template's bases. The menu names its screens by storyboard and identifier, and
 * registerSaleM3QueryScreens() registers factories under the same strings, so a row opens its
 * screen only while both agree. The deal screens share one path: m3DealMember() sets the paging,
 * listingDealMember() adds a card to it, and listingDealLayout() and listingDealFill() meet
 * through common outlet keys.
 */
#include "SaleM3/SaleM3_Queries.h"

#include "IssueSaleTemplate/Sale/IssueSale_SaleQueries.h"
#include "SaleM3/SaleM3_Records.h"
#include "TradeKit/AmountFormat.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

IssueSale_QueryScreen::SearchOpener SaleM3_SearchViewController::opener()
{
    // The function returned captures nothing, so it can be kept after this call. The finish
    // callback arrives by value and is moved on into the search, not copied.
    return [](ViewController* opener, std::function<void(IssueSale_QueryScreen::Commodity)> finish) {
        IssueSale_SearchViewController::presentOver(opener, saleM3Profile(), std::move(finish));
    };
}

IssueSale_HoldingQueryVC::Spec SaleM3_HoldingQueryVC::spec()
{
    Spec s;
    // A null row hides nothing. Status 2 hides the buttons here, whereas the quotation jump of the
    // holding details stays for it.
    s.hidesButtons = [](const IssueSale_CommodityQueryInfo* r) { return r && r->statusValue() != 0; };
    s.hidesQuotation = [](const IssueSale_MemoryData& memory) {
        return memory.session()->mainTrader.quotation == QLatin1String("2");
    };
    return s;
}

SaleM3_EnquiryViewController::SaleM3_EnquiryViewController(QWidget* parent)
    : QueryMenuVC(saleM3Profile().module, IssueSale_BaseViewController::sessionHooks(saleM3Profile()), entries(), sections(),
                  parent)
{
}

QList<QueryMenuVC::Entry> SaleM3_EnquiryViewController::entries()
{
    // The storyboard of each query screen is named as the screen.
    const auto entry = [](const char* title, const char* screen) {
        // Storyboard and identifier are one string because registerSaleM3Own() registers them so.
        // A page registered on the "SaleM3" storyboard cannot be listed through this helper.
        return Entry{QLatin1String(title), QLatin1String(screen), QLatin1String(screen)};
    };
    // The counts in sections() must add up to these rows: 2 + 7 covers the nine entries, with the
    // commodity and funds queries as the first section. Adding or removing a row means changing a
    // count there too.
    return {entry("commodityInfoQueryTitle", "SaleM3_QueryCommodityVC"),
            entry("firmInfoTitle", "SaleM3_FirmInfoVC"),
            entry("orderQueryTitle", "SaleM3_OrderQueryVC"),
            entry("pickorderQueryTitle", "SaleM3_OrderSaleQueryVC"),
            // The day's deals and their summary, beside the orders as on the M6 market.
            entry("tradeQueryTitle", "SaleM3_TradeQueryVC"),
            entry("tradeSumQueryTitle", "SaleM3_TradeSumTradeVC"),
            entry("pickOrderTitle", "SaleM3_PickTradeViewController"),
            entry("getOrderTitle", "SaleM3_GetOrderViewController"),
            entry("holdingDetailsQueryTitle", "SaleM3_HoldingDetailsQueryVC")};
}

IssueSale_FirmInfoVC::Spec SaleM3_FirmInfoVC::spec()
{
    // The module formats by the standard table: its grouped money is type 8.
    Spec s = IssueSale_FirmInfoVC::m3Spec(8);
    // A broadcast while shown asks the funds again at once.
    s.queriesAtOnce = true;
    return s;
}

IssueSale_QueryCommodityVC::Spec SaleM3_QueryCommodityVC::spec()
{
    Spec s;
    // The module formats by the standard table (grouped amounts are its type 8), and shows
    // its limits not below 0.
    s.labels = withLimitsNotBelowZero(m3Labels(8), 8);
    s.writesNamesBack = false;
    return s;
}

IssueSale_ListQueryVC::Member SaleM3_OrderQueryVC::member()
{
    // The inner orderMember() is the template's own, reached through the base class; the qualified
    // one is the sale layer's, which sets the title and order type on it.
    return IssueSale_SaleQueries::orderMember(orderMember(), "orderQueryTitle", QStringLiteral("1"));
}

IssueSale_ListQueryVC::Member SaleM3_OrderSaleQueryVC::member()
{
    return IssueSale_SaleQueries::orderMember(orderMember(), "pickorderQueryTitle", QStringLiteral("2"));
}

namespace {

// The M3 server pages its deals by the last deal's number and a count.
IssueSale_ListQueryVC::Member m3DealMember()
{
    IssueSale_ListQueryVC::Member m = IssueSale_ListQueryVC::dealMember();
    // Only the element names differ from the template's deal member. The two listing-deal screens
    // start from this member as well, so a change here alters the paging of three screens.
    m.pageNumberElement = QStringLiteral("LAST_TRADE_ID");
    m.pageCountElement = QStringLiteral("RECCNT");
    return m;
}

} // namespace

IssueSale_ListQueryVC::Member SaleM3_TradeQueryVC::member()
{
    return m3DealMember();
}

namespace {

// The two listing-deal cards, both naming the counterpart's firm (PI). A deal of a pick the
// trader made (摘单成交) names the listing he picked (PON) as its order and keeps his own
// order (OR_N) on a line of its own; a deal of his own listing (挂单成交) names his order.
enum class ListingDeal { Picked, Listed };

// The keys must match those listingDealFill() writes, odd spellings such as oderUserID included.
// Some outlets carry another value than their name says: sellIncomeFund shows the transfer profit,
// and sellIncomeAddFund the comm of a picked deal. A short card has six fields for both kinds; a
// long one has nine, or ten for a picked deal.
ListCard::Layout listingDealLayout(ListingDeal kind, bool longCard)
{
    using F = ListCard::Field;
    const bool picked = kind == ListingDeal::Picked;
    ListCard::Layout layout;
    layout.nameKey = QStringLiteral("titleCommodityName");
    layout.idKey = QStringLiteral("commodityID");
    layout.fields = {
        F{QStringLiteral("transferPrice"), QStringLiteral("cell_transferPrice")},
        F{QStringLiteral("price"), QStringLiteral("cell_dealPrice")},
        F{QStringLiteral("quantity"), QStringLiteral("cell_quantity")},
        F{QStringLiteral("sellIncomeFund"), QStringLiteral("cell_transferPL"), QString(), true},
        F{picked ? QStringLiteral("sellIncomeAddFund") : QStringLiteral("comm"), QStringLiteral("cell_comm")},
        F{QStringLiteral("tradeTime"), QStringLiteral("cell_tradeTime"), QString(), false, true},
    };
    if (longCard) {
        layout.fields.append(F{QStringLiteral("orderNO"), picked ? QStringLiteral("cell_otherOrderNO") : QStringLiteral("cell_orderNO"),
                               QString(), false, true});
        layout.fields.append(F{QStringLiteral("tradeNO"), QStringLiteral("cell_tradeNO"), QString(), false, true});
        layout.fields.append(F{QStringLiteral("oderUserID"), QStringLiteral("cell_otherFirm"), QString(), false, true});
        if (picked) layout.fields.append(F{QStringLiteral("gitID"), QStringLiteral("cell_orderNO"), QString(), false, true});
    }
    return layout;
}

// The fill is not told which card is shown, so it writes the long card's texts every time.
IssueSaleCellFill listingDealFill(ListingDeal kind, const IssueSale_TradeInfo& deal, const IssueSale_FormatColItemInfoTool& format,
                                  const IssueSaleQueryCells::NameLookup& names)
{
    const bool picked = kind == ListingDeal::Picked;
    // The transfer profit, the other order's number and the counterpart exist only on the M3
    // record. For another kind of deal the cast gives null, and those places get a default Figure
    // or a null string instead.
    const auto* row = dynamic_cast<const SaleM3_TradeInfo*>(&deal);
    // A null string is turned into an empty one before it reaches the formatter.
    const auto type1 = [&format](const QString& text) { return format.getFormatResult(text.isNull() ? QStringLiteral("") : text, 1); };
    IssueSaleCellFill f;
    // The lookup itself may be unset. Only a null name becomes "--"; an empty name that is not
    // null is shown as it is.
    const QString name = names ? names(deal.commodityID) : QString();
    f.texts.insert(QStringLiteral("titleCommodityName"), name.isNull() ? QStringLiteral("--") : name);
    f.texts.insert(QStringLiteral("commodityID"), type1(deal.commodityID));
    f.markOutlet = QStringLiteral("isBuySell");
    f.markImage = IssueSaleQueryCells::markImage(deal.isBuySell());
    // A buy transfers in no holding: its transfer price of 0 is no price.
    const QString transfer = format.getFormatResult(deal.transferPriceValue(), 8);
    // The test reads the formatted text, and asks whether it is a figure before turning it into a
    // number. A buy whose transfer price reads as 0 shows "--", while a sale with the same 0 keeps
    // its figure.
    const bool noTransfer = deal.isBuySell() && AmountFormat::readsAsFigure(transfer) && AmountFormat::readNumber(transfer) == 0;
    f.texts.insert(QStringLiteral("transferPrice"), noTransfer ? QStringLiteral("--") : transfer);
    f.texts.insert(QStringLiteral("price"), format.getFormatResult(deal.priceValue(), 8));
    f.texts.insert(QStringLiteral("quantity"), format.getFormatResult(deal.quantityValue(), 12));
    const Figure profit = row ? row->transferPLValue() : Figure();
    f.texts.insert(QStringLiteral("sellIncomeFund"), format.getFormatResult(profit, 8));
    // The colour is taken from the figure itself, not from its formatted text.
    f.colours.insert(QStringLiteral("sellIncomeFund"), IssueSaleQueryCells::signColour(profit));
    f.texts.insert(picked ? QStringLiteral("sellIncomeAddFund") : QStringLiteral("comm"), format.getFormatResult(deal.commValue(), 8));
    // With own order 15 on picked listing 9, a picked deal shows 9 here and 15 under gitID; a
    // listed deal shows its own 15 here and has no gitID line.
    f.texts.insert(QStringLiteral("orderNO"), type1(picked ? (row ? row->otherOrderID : QString()) : deal.orderNO));
    f.texts.insert(QStringLiteral("tradeNO"), type1(deal.tradeNO));
    f.texts.insert(QStringLiteral("tradeTime"), deal.tradeTime);
    f.texts.insert(QStringLiteral("oderUserID"), row ? row->orderUserID : QString());
    if (picked) f.texts.insert(QStringLiteral("gitID"), type1(deal.orderNO));
    return f;
}

IssueSale_ListQueryVC::Member listingDealMember(ListingDeal kind, const char* titleKey, const char* cellRole, const QString& orderType)
{
    IssueSale_ListQueryVC::Member m = IssueSale_SaleQueries::dealMember(m3DealMember(), titleKey, cellRole, orderType);
    m.dealShortHeight = 100;
    m.dealLongHeight = 235;
    // Both functions capture the kind by value, since they are called after this function has
    // returned. They must get the same kind, or the fill would write to outlets that the layout
    // lacks.
    m.dealLayout = [kind](bool longCard) { return listingDealLayout(kind, longCard); };
    m.dealFill = [kind](const IssueSale_TradeInfo& deal, const IssueSale_FormatColItemInfoTool& format,
                        const IssueSaleQueryCells::NameLookup& names) { return listingDealFill(kind, deal, format, names); };
    return m;
}

} // namespace

IssueSale_ListQueryVC::Member SaleM3_GetOrderViewController::member()
{
    // The kind picks the card and the last argument the deals asked for, so the two have to be
    // changed together. This screen takes the Picked card, despite the PickTrade name of the next
    // one, which takes Listed.
    return listingDealMember(ListingDeal::Picked, "getOrderTitle", "GetOrderCell", IssueSale_SaleQueries::kGetOrderType);
}

IssueSale_ListQueryVC::Member SaleM3_PickTradeViewController::member()
{
    return listingDealMember(ListingDeal::Listed, "pickOrderTitle", "PickTradeCell", IssueSale_SaleQueries::kPickTradeType);
}

IssueSale_ListQueryVC::Member SaleM3_HoldingDetailsQueryVC::member()
{
    Member m = holdingDetailsMember();
    m.hidesDetailQuotation = [](const IssueSale_CommodityQueryInfo* r, const IssueSale_MemoryData& memory) {
        // Status 0 and 2 keep the jump and any other status hides it, 1 for instance. A null row
        // leaves the decision to the trader's flag, which is read through the session, so a
        // session must exist by then.
        return (r && r->statusValue() != 0 && r->statusValue() != 2) || memory.session()->mainTrader.quotation == QLatin1String("2");
    };
    m.detailQuotationLabel = QStringLiteral("priceLab");
    return m;
}

IssueSale_TradeSumTradeVC::Spec SaleM3_TradeSumTradeVC::spec()
{
    // What is not set here keeps the default of the template's spec.
    Spec s;
    s.titleKey = QStringLiteral("SaleM3_TradeSum");
    s.shortHeight = 100;
    return s;
}

namespace {

template <typename Screen>
void registerSaleM3Query(const char* storyboard, const char* identifier)
{
    // The factory makes a new screen on each call, without a parent, so whoever asks for it has to
    // take ownership. Screen therefore needs a constructor that can be called with no arguments.
    Storyboard::registerScreen(QLatin1String(storyboard), QLatin1String(identifier), [] { return new Screen; });
}

template <typename Screen>
void registerSaleM3Own(const char* identifier)
{
    registerSaleM3Query<Screen>(identifier, identifier);
}

} // namespace

void registerSaleM3QueryScreens()
{
    // The first three share the "SaleM3" storyboard; the nine after them are the menu's rows, and
    // their names must stay equal to those in entries(). Registration has to run before one of
    // these screens is asked for.
    registerSaleM3Query<SaleM3_HoldingQueryVC>("SaleM3", "SaleM3_HoldingQueryVC");
    registerSaleM3Query<SaleM3_EnquiryViewController>("SaleM3", "SaleM3_EnquiryViewController");
    registerSaleM3Query<SaleM3_SearchViewController>("SaleM3", "SaleM3_SearchViewController");
    registerSaleM3Own<SaleM3_QueryCommodityVC>("SaleM3_QueryCommodityVC");
    registerSaleM3Own<SaleM3_FirmInfoVC>("SaleM3_FirmInfoVC");
    registerSaleM3Own<SaleM3_OrderQueryVC>("SaleM3_OrderQueryVC");
    registerSaleM3Own<SaleM3_OrderSaleQueryVC>("SaleM3_OrderSaleQueryVC");
    registerSaleM3Own<SaleM3_TradeQueryVC>("SaleM3_TradeQueryVC");
    registerSaleM3Own<SaleM3_TradeSumTradeVC>("SaleM3_TradeSumTradeVC");
    registerSaleM3Own<SaleM3_GetOrderViewController>("SaleM3_GetOrderViewController");
    registerSaleM3Own<SaleM3_PickTradeViewController>("SaleM3_PickTradeViewController");
    registerSaleM3Own<SaleM3_HoldingDetailsQueryVC>("SaleM3_HoldingDetailsQueryVC");
}

} // namespace qorv
