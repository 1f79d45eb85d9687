/*
 * Builds the one set of custody settings for this module and registers its custody screens with
 * the storyboard. Most of the screens take these settings in their constructors, while the promise
 * and verify screens take just the module profile. The settings name target screens by storyboard
 * and identifier, so those strings have to agree with the ones registered at the end.
 */
#include "SaleM6/SaleM6_CustodyScreens.h"

#include "platform/ui/Storyboard.h"

namespace qorv {

const IssueSaleCustodyHooks& saleM6CustodyHooks()
{
    // Built on the first call and then kept for the life of the process, so the reference handed
    // to every screen's base class stays valid. Later calls return the same object.
    static const IssueSaleCustodyHooks hooks = [] {
        IssueSaleCustodyHooks h;
        h.storyboard = QStringLiteral("SaleM6_TrustPlan");
        h.promiseIdentifier = QStringLiteral("SaleM6_TrustplanPromiseVC");
        h.formIdentifier = QStringLiteral("SaleM6_TrustplanOrderplanVC");
        h.verifyIdentifier = QStringLiteral("SaleM6_TrustplanOrderVerifyVC");
        h.purchaseFormIdentifier = QStringLiteral("SaleM6_IssueOrderVC");
        h.applicationsIdentifier = QStringLiteral("SaleM6_TrustPlanQueryVC");
        h.ordersIdentifier = QStringLiteral("SaleM6_TrudePlanOrderVC");
        h.dealsIdentifier = QStringLiteral("SaleM6_TrustPlanTradeVC");
        h.plansDescending = false;
        h.applicationsDescending = true;
        // Every bill list empties the choice; confirming the warehouse already listed asks
        // nothing; a total of 0 shows as an empty text.
        h.billReplyKeepsChoice = false;
        h.sameWarehouseConfirmQueries = false;
        h.zeroTotalShowsEmpty = true;
        // The plan's rates arrive as fractions.
        h.planPercentScale = 100;
        // Each pair maps a state code, kept as text, to the words shown for it: code 2 reads 审核通过.
        h.applicationStates = {{QStringLiteral("0"), QStringLiteral("申请")},
                               {QStringLiteral("1"), QStringLiteral("撤销")},
                               {QStringLiteral("2"), QStringLiteral("审核通过")},
                               {QStringLiteral("3"), QStringLiteral("审核驳回")},
                               {QStringLiteral("4"), QStringLiteral("已转存货")},
                               {QStringLiteral("5"), QStringLiteral("已设置减持")}};
        h.payStates = {{QStringLiteral("0"), QStringLiteral("未付")}, {QStringLiteral("1"), QStringLiteral("已付")}};
        h.goodsStates = {{QStringLiteral("0"), QStringLiteral("未还")}, {QStringLiteral("1"), QStringLiteral("已还")}};
        h.orderStates = {{QStringLiteral("1"), QStringLiteral("已申请")},
                         {QStringLiteral("2"), QStringLiteral("部分成交")},
                         {QStringLiteral("3"), QStringLiteral("全部成交")},
                         {QStringLiteral("4"), QStringLiteral("全部撤单")}};
        // These are the codes for 全部成交 and 全部撤单 in the table above; orders in states 1 and 2 are
        // not on this list.
        h.noDeletionStates = {QStringLiteral("3"), QStringLiteral("4")};
        h.applyRequeryNotification = kSaleM6TrustApplyRequery;
        h.purchaseRequeryNotification = kSaleM6TrustPurchaseRequery;
        return h;
    }();
    return hooks;
}

namespace {

// Screen must be constructible without arguments. The factory returns a new instance on each call,
// and the storyboard literal has to equal the one in the hooks.
template <typename Screen>
void registerSaleM6Custody(const char* identifier)
{
    Storyboard::registerScreen(QStringLiteral("SaleM6_TrustPlan"), QLatin1String(identifier), [] { return new Screen; });
}

} // namespace

void registerSaleM6CustodyScreens()
{
    linkSaleM6CustodyRecords();
    // The identifier repeats the class name as plain text, so renaming a class does not change it;
    // the hooks look screens up by this text.
    registerSaleM6Custody<SaleM6_TrustplanVC>("SaleM6_TrustplanVC");
    registerSaleM6Custody<SaleM6_TrustplanPromiseVC>("SaleM6_TrustplanPromiseVC");
    registerSaleM6Custody<SaleM6_TrustplanOrderplanVC>("SaleM6_TrustplanOrderplanVC");
    registerSaleM6Custody<SaleM6_TrustplanOrderVerifyVC>("SaleM6_TrustplanOrderVerifyVC");
    registerSaleM6Custody<SaleM6_TrustplanIssueViewController>("SaleM6_TrustplanIssueViewController");
    registerSaleM6Custody<SaleM6_QueryEnquiryViewController>("SaleM6_QueryEnquiryViewController");
    registerSaleM6Custody<SaleM6_TrustPlanQueryVC>("SaleM6_TrustPlanQueryVC");
    registerSaleM6Custody<SaleM6_TrudePlanOrderVC>("SaleM6_TrudePlanOrderVC");
    registerSaleM6Custody<SaleM6_TrustPlanTradeVC>("SaleM6_TrustPlanTradeVC");
}

} // namespace qorv
