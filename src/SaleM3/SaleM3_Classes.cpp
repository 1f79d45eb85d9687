/*
 * Ties the module's parts together at start-up: it puts the container screens and every page group
 * into the storyboards, then enters the module in the registry. It also holds the two members that
 * need more than the class header gives at their declaration, the quote poller's hold and the
 * service row lookup.
 */
#include "SaleM3/SaleM3_Classes.h"
#include "SaleM3/SaleM3_SubscriptionScreens.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "SaleM3/SaleM3_BillScreens.h"
#include "SaleM3/SaleM3_Board.h"
#include "SaleM3/SaleM3_Queries.h"
#include "SaleM3/SaleM3_TradeScreens.h"
#include "SaleM3/SaleM3_WebPages.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

// Defined here because the poller class is only forward-declared where SaleM3_MemoryData is
// defined, and make_shared needs the complete type.
Listing_SharedBoardPoller::Hold SaleM3_MemoryData::holdIssueTrade(const QString& commodityID)
{
    return IssueSale_SaleListing::hold(
        saleM3Profile(),
        [](IssueSale_MemoryData& memory) { return std::make_shared<SaleM3_commodityQueryDataThread>(memory); },
        commodityID);
}

// Relies on the profile keeping a row for this request name, since the lookup's result is
// dereferenced directly.
const IssueSaleServiceClass& SaleM3_HoldingCommodityInfoTrade::serviceClass()
{
    // The profile's row, so the sender and the class name one table.
    return *saleM3Profile().serviceClassFor(QStringLiteral("MyPendingOrderQueryRequestVO"));
}

namespace {

// Container must be the class named by the profile's entry at index, as the storyboard pair comes
// from there.
template <typename Container>
void registerSaleM3Container(int index)
{
    const IssueSaleProfile::Screen& screen = saleM3Profile().containers.at(index).screen;
    Storyboard::registerScreen(screen.storyboard, screen.identifier, [] { return new Container; });
}

} // namespace

void SaleM3_Trade::registerScreens()
{
    linkSaleM3Records();
    registerSaleM3Container<SaleM3_TradeMainViewController>(SaleM3Containers::Trade);
    registerSaleM3Container<SaleM3_AllCommodityMainViewController>(SaleM3Containers::Board);
    registerSaleM3Container<SaleM3_QueryMainViewController>(SaleM3Containers::Subscribe);
    registerSaleM3Container<SaleM3_BillMainViewController>(SaleM3Containers::Bill);
    registerSaleM3SubscriptionScreens();
    registerSaleM3BillScreens();
    registerSaleM3TradeScreens();
    registerSaleM3QueryScreens();
    registerSaleM3BoardScreens();
    registerSaleM3WebPages();
    // Comes last, so the screens the entry opens are already registered.
    ModuleRegistry::registerEntry(std::make_shared<SaleM3_Trade>());
}

} // namespace qorv
