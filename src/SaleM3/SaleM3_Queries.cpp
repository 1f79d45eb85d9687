#include "SaleM3/SaleM3_Queries.h"

#include "IssueSaleTemplate/Sale/IssueSale_SaleQueries.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

IssueSale_QueryScreen::SearchOpener SaleM3_SearchViewController::opener()
{
    return [](ViewController* opener, std::function<void(IssueSale_QueryScreen::Commodity)> finish) {
        IssueSale_SearchViewController::presentOver(opener, saleM3Profile(), std::move(finish));
    };
}

IssueSale_HoldingQueryVC::Spec SaleM3_HoldingQueryVC::spec()
{
    Spec s;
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
        return Entry{QLatin1String(title), QLatin1String(screen), QLatin1String(screen)};
    };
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
    m.pageNumberElement = QStringLiteral("LAST_TRADE_ID");
    m.pageCountElement = QStringLiteral("RECCNT");
    return m;
}

} // namespace

IssueSale_ListQueryVC::Member SaleM3_TradeQueryVC::member()
{
    return m3DealMember();
}

IssueSale_ListQueryVC::Member SaleM3_GetOrderViewController::member()
{
    return IssueSale_SaleQueries::dealMember(m3DealMember(), "getOrderTitle", "GetOrderCell",
                                             IssueSale_SaleQueries::kGetOrderType);
}

IssueSale_ListQueryVC::Member SaleM3_PickTradeViewController::member()
{
    return IssueSale_SaleQueries::dealMember(m3DealMember(), "pickOrderTitle", "PickTradeCell",
                                             IssueSale_SaleQueries::kPickTradeType);
}

IssueSale_ListQueryVC::Member SaleM3_HoldingDetailsQueryVC::member()
{
    Member m = holdingDetailsMember();
    m.hidesDetailQuotation = [](const IssueSale_CommodityQueryInfo* r, const IssueSale_MemoryData& memory) {
        return (r && r->statusValue() == 1) || memory.session()->mainTrader.quotation == QLatin1String("2");
    };
    m.detailQuotationLabel = QStringLiteral("priceLab");
    return m;
}

IssueSale_TradeSumTradeVC::Spec SaleM3_TradeSumTradeVC::spec()
{
    Spec s;
    s.titleKey = QStringLiteral("SaleM3_TradeSum");
    s.shortHeight = 100;
    return s;
}

namespace {

template <typename Screen>
void registerSaleM3Query(const char* storyboard, const char* identifier)
{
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
