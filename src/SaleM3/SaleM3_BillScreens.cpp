#include "SaleM3/SaleM3_BillScreens.h"

#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillService.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

IssueSaleServiceClass saleM3BillService()
{
    // Read while the profile is being made: the names are written out, not asked of it.
    return issueSaleM3BillServiceClass(QStringLiteral("SaleM3_BillHttpTrade"),
                                       QStringLiteral("SaleM3/Controller/Bill/SaleM3_BillHttpTrade"),
                                       QStringLiteral("SaleM3_broadcast_bill_status"));
}

namespace {

template <typename Screen>
void registerSaleM3BillScreen(const char* storyboard, const char* identifier)
{
    Storyboard::registerScreen(QLatin1String(storyboard), QLatin1String(identifier), [] { return new Screen; });
}

} // namespace

void registerSaleM3BillScreens()
{
    linkSaleM3BillRecords();
    registerSaleM3BillScreen<SaleM3_BillRegisterViewController>("SaleM3_BillMain", "SaleM3_BillRegisterViewController");
    registerSaleM3BillScreen<SaleM3_ChangBillOwnerViewController>("SaleM3_BillMain", "SaleM3_ChangBillOwnerViewController");
    registerSaleM3BillScreen<SaleM3_BillQueryViewController>("SaleM3_BillMain", "SaleM3_BillQueryViewController");
    registerSaleM3BillScreen<SaleM3_BIllLoadingCostViewController>("SaleM3_BillMain", "SaleM3_BIllLoadingCostViewController");
    registerSaleM3BillScreen<SaleM3_SetBillPasswordViewController>("SaleM3_BillRegister",
                                                                   "SaleM3_SetBillPasswordViewController");
    registerSaleM3BillScreen<SaleM3_DeliverOnlineViewController>("SaleM3_BillRegister", "SaleM3_DeliverOnlineViewController");
    registerSaleM3BillScreen<SaleM3_ChooseLabelViewController>("SaleM3_BillRegister", "SaleM3_ChooseLabelViewController");
    registerSaleM3BillScreen<SaleM3_DeliverDetailViewController>("SaleM3_BillRegister", "SaleM3_DeliverDetailViewController");
}

} // namespace qorv
