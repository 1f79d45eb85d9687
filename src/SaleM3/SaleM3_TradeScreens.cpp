#include "SaleM3/SaleM3_TradeScreens.h"

#include "IssueSaleTemplate/Records/IssueSaleM3Records.h"
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"
#include "IssueSaleTemplate/Sale/IssueSale_SaleOrderRules.h"
#include "SaleM3/SaleM3_Classes.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

bool SaleM3_OrderRules::hidesHoldingButtons(const QString& status)
{
    // A suspended commodity can be neither sold nor quoted from its row.
    return status == QLatin1String("1");
}

bool SaleM3_OrderRules::sellListKeeps(std::optional<int> status)
{
    // A status that does not read is not offered for sale.
    return status && *status != 1;
}

std::shared_ptr<const IssueSaleOrderHooks> SaleM3_OrderRules::hooks()
{
    static const auto made = [] {
        IssueSale_SaleOrderRules::Setup setup;
        setup.profile = &saleM3Profile;
        setup.board = &saleM3BoardProfile;
        setup.makePopup = [] { return new SaleM3_OrderListQuityVC; };
        setup.holdQuotes = [](const QString& id) { return SaleM3_MemoryData::holdIssueTrade(id); };
        setup.writeOrder = [](IssueSale_OrderSubmitRequestVO& request, const QString& openType, const QString& pickNumbers) {
            auto* sale = dynamic_cast<SaleM3_OrderSubmitRequestVO*>(&request);
            if (!sale) return;
            sale->openType = openType;
            if (!pickNumbers.isEmpty()) sale->planNumber = pickNumbers;
        };
        auto h = IssueSale_SaleOrderRules::hooks(setup);
        // The M3 server states the change against the previous clearing price.
        h->change = [](const IssueSale_CommodityDataInfo& row, double) { return row.changeValue().value(); };
        h->hidesHoldingButtons = &hidesHoldingButtons;
        h->holdingSellable = [](const IssueSale_HoldingInfo& holding) {
            const auto* row = dynamic_cast<const IssueSaleM3_HoldingInfo*>(&holding);
            // A sellable quantity that did not read is offered as nothing, never made up.
            const Figure sellable = row ? row->sellVHoldingValue() : Figure();
            return sellable.known() ? sellable.wholeText() : QString();
        };
        h->sellListKeeps = [](const IssueSale_CommodityQueryInfo& c) { return sellListKeeps(c.statusValue()); };
        // The holdings are asked again at once after a trade notice or an order change.
        h->holdingRequeryDelayMs = 0;
        h->choiceDroppingCodes = {kListingsGoneCode};
        h->deleteRepeatMs = 50;
        return std::shared_ptr<const IssueSaleOrderHooks>(h);
    }();
    return made;
}

IssueSale_OrderCancelVC::Spec SaleM3_OrderCancelVC::spec()
{
    Spec s;
    s.orderElement = QStringLiteral("ORDER_NO");
    s.sessionElement = QStringLiteral("S_I");
    // The server's message names the refusal itself.
    s.looksUpEON = false;
    s.queriesWhileHidden = true;
    return s;
}

void registerSaleM3TradeScreens()
{
    const QString board = QStringLiteral("SaleM3");
    Storyboard::registerScreen(board, QStringLiteral("SaleM3_BuyOrderVC"), [] { return new SaleM3_BuyOrderVC; });
    Storyboard::registerScreen(board, QStringLiteral("SaleM3_SellOrderVC"), [] { return new SaleM3_SellOrderVC; });
    Storyboard::registerScreen(board, QStringLiteral("SaleM3_OrderCancelVC"), [] { return new SaleM3_OrderCancelVC; });
    Storyboard::registerScreen(board, QStringLiteral("SaleM3_OrderListQuityVC"), [] { return new SaleM3_OrderListQuityVC; });
    Storyboard::registerScreen(QStringLiteral("SaleM3_OneOrderVC"), QStringLiteral("SaleM3_OneOrderViewController"),
                               [] { return new SaleM3_OneOrderViewController; });
}

} // namespace qorv
