// The sale M3 module's bill container against the built demo exchange (mode "10"): the
// demo's sale market keeps the same bills over its own goods, with the second demo
// trader's bill to take over.
#include "SaleM3/SaleM3_BillScreens.h"
#include "SaleM3/SaleM3_Classes.h"
#include "support/IssueSaleM3BillWalk.h"

using namespace qorv;
using namespace qorv::test::m3bill;
using namespace qorv::test;

namespace {

struct SaleM3BillWalkTwin {
    static const IssueSaleProfile& profile() { return saleM3Profile(); }
    static QString text(const char* key) { return Bundle(QStringLiteral("SaleM3Bundle")).localizedString(QLatin1String(key)); }
    static void registerScreens() { SaleM3_Trade::registerScreens(); }
    using Entry = SaleM3_Trade;
    static QString servletPath() { return QStringLiteral("/sale-frontend-trade/mobileHttpServlet"); }
    static quint64 billListKey() { return 12; }
    // The record with the sale rights the card asks of the market.
    static std::shared_ptr<TraderVO> trader(SaleM3_Trade& entry, const TraderVO& t, const QString& url)
    {
        return entry.getBillManagementWebURL(t, url);
    }
    using List = SaleM3_BillQueryViewController;
    using Password = SaleM3_SetBillPasswordViewController;
    using Owner = SaleM3_ChangBillOwnerViewController;
    using Costs = SaleM3_BIllLoadingCostViewController;
    using Register = SaleM3_BillRegisterViewController;
    using Numbers = SaleM3_ChooseLabelViewController;
    using Online = SaleM3_DeliverOnlineViewController;
    using Detail = SaleM3_DeliverDetailViewController;
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(SaleM3, IssueSaleM3BillWalk, SaleM3BillWalkTwin);
