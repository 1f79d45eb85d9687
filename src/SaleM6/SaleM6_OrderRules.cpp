/*
 * Answers the module's order questions by passing each to the shared sale rules; the calls that
 * give buttons, looks or success texts add the module's bundle. hooks() joins those rules to this
 * module's profile, board, pop-up and request type, then sets a few entries of its own, and the
 * module profile stores the result.
 */
#include "SaleM6/SaleM6_OrderRules.h"

#include "IssueSaleTemplate/Sale/IssueSale_SaleOrderRules.h"
#include "SaleM6/SaleM6_Classes.h"
#include "platform/ui/Bundle.h"

namespace qorv {

namespace {

Bundle saleBundle()
{
    return saleM6Profile().module.bundle();
}

} // namespace

bool SaleM6_OrderRules::isListingMarket(const TraderVO& trader)
{
    return IssueSale_SaleOrderRules::isListingMarket(trader);
}

bool SaleM6_OrderRules::looksUpCounterparts(const TraderVO& trader)
{
    return IssueSale_SaleOrderRules::looksUpCounterparts(trader);
}

IssueSaleOrderButtons SaleM6_OrderRules::formButtons(IssueSaleSide side, const TraderVO& trader)
{
    return IssueSale_SaleOrderRules::formButtons(saleBundle(), side, trader);
}

QList<IssueSaleOrderType> SaleM6_OrderRules::quickOrderTypes(const OneOrderVO& order)
{
    return IssueSale_SaleOrderRules::quickOrderTypes(order);
}

IssueSaleConfirmLook SaleM6_OrderRules::confirmLook(IssueSaleSide side, const QString& orderType)
{
    return IssueSale_SaleOrderRules::confirmLook(saleBundle(), side, orderType);
}

QString SaleM6_OrderRules::successText(const QString& orderType)
{
    return IssueSale_SaleOrderRules::successText(saleBundle(), orderType);
}

QString SaleM6_OrderRules::openType(const QString& orderType)
{
    return IssueSale_SaleOrderRules::openType(orderType);
}

std::shared_ptr<const IssueSaleOrderHooks> SaleM6_OrderRules::hooks()
{
    // Built on the first call and shared by later callers, so it is handed out const.
    static const auto made = [] {
        IssueSale_SaleOrderRules::Setup setup;
        // Passed as a function, not called: saleM6Profile() calls hooks() while building its own
        // static, and calling it back from here would re-enter that initialisation, which is
        // undefined behaviour.
        setup.profile = &saleM6Profile;
        setup.board = &saleM6BoardProfile;
        setup.makePopup = [] { return new SaleM6_OrderListQuityVC; };
        setup.holdQuotes = [](const QString& id) { return SaleM6_MemoryData::holdIssueTrade(id); };
        // A request of another type is left untouched. With no pick numbers only openType is
        // written and planNumber keeps its value; "2" with "7001" writes both.
        setup.writeOrder = [](IssueSale_OrderSubmitRequestVO& request, const QString& openType, const QString& pickNumbers) {
            auto* sale = dynamic_cast<SaleM6_OrderSubmitRequestVO*>(&request);
            if (!sale) return;
            sale->openType = openType;
            if (!pickNumbers.isEmpty()) sale->planNumber = pickNumbers;
        };
        auto h = IssueSale_SaleOrderRules::hooks(setup);
        // Only listed commodities trade: other statuses show no buttons and leave the sell list.
        h->hidesHoldingButtons = [](const QString& status) { return status != QLatin1String("0"); };
        // The same status test as the profile's isTradable; change the two together.
        h->sellListKeeps = [](const IssueSale_CommodityQueryInfo& c) { return c.statusValue() == 0; };
        h->holdingRequeryDelayMs = 1000;
        h->tradeNoticeNotification = QStringLiteral("receiveTradeBackM6");
        return std::shared_ptr<const IssueSaleOrderHooks>(h);
    }();
    return made;
}

} // namespace qorv
