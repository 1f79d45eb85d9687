/*
 * Supplies what the template's custody screens need to run as this module: a set of names,
 * switches and state texts, and the registrations that let a storyboard create each screen. The
 * hooks and the registrations meet only through strings. The storyboard name and the screen
 * identifiers are written out in both places, so a rename has to be made in both.
 */
#include "IssueM6/IssueM6_CustodyScreens.h"

#include "platform/ui/Storyboard.h"

namespace qorv {

const IssueSaleCustodyHooks& issueM6CustodyHooks()
{
    // The lambda fills the set once, on the first call, and the static keeps it for the whole run,
    // so screens may hold on to the reference.
    static const IssueSaleCustodyHooks hooks = [] {
        IssueSaleCustodyHooks h;
        h.storyboard = QStringLiteral("IssueM6_TrustPlan");
        h.promiseIdentifier = QStringLiteral("IssueM6_TrustplanPromiseVC");
        h.formIdentifier = QStringLiteral("IssueM6_TrustplanOrderplanVC");
        h.verifyIdentifier = QStringLiteral("IssueM6_TrustplanOrderVerifyVC");
        // Purchases use the module's issue order form; it is not one of the custody classes
        // registered below.
        h.purchaseFormIdentifier = QStringLiteral("IssueM6_IssueOrderVC");
        h.applicationsIdentifier = QStringLiteral("IssueM6_TrustPlanQueryVC");
        h.ordersIdentifier = QStringLiteral("IssueM6_TrudePlanOrderVC");
        h.dealsIdentifier = QStringLiteral("IssueM6_TrustPlanTradeVC");
        h.plansDescending = false;
        h.applicationsDescending = true;
        h.billReplyKeepsChoice = true;
        h.sameWarehouseConfirmQueries = true;
        h.zeroTotalShowsEmpty = false;
        // The keys are codes as text and each table has its own numbering: 1 is 撤销 for an
        // application but 已委托 for an order.
        h.applicationStates = {{QStringLiteral("0"), QStringLiteral("申请")},
                               {QStringLiteral("1"), QStringLiteral("撤销")},
                               {QStringLiteral("2"), QStringLiteral("审核通过")},
                               {QStringLiteral("3"), QStringLiteral("审核驳回")},
                               {QStringLiteral("4"), QStringLiteral("已转持仓")},
                               {QStringLiteral("5"), QStringLiteral("已设置减持")}};
        h.payStates = {{QStringLiteral("0"), QStringLiteral("未付")}, {QStringLiteral("1"), QStringLiteral("已付")}};
        h.goodsStates = {{QStringLiteral("0"), QStringLiteral("未还")}, {QStringLiteral("1"), QStringLiteral("已还")}};
        h.orderStates = {{QStringLiteral("1"), QStringLiteral("已委托")},
                         {QStringLiteral("2"), QStringLiteral("部分成交")},
                         {QStringLiteral("3"), QStringLiteral("全部成交")},
                         {QStringLiteral("4"), QStringLiteral("全部撤单")}};
        // Codes from orderStates: 3 is 全部成交 and 4 is 全部撤单, so nothing is left to withdraw. A
        // partly filled order, code 2, stays out of the list.
        h.noDeletionStates = {QStringLiteral("3"), QStringLiteral("4")};
        h.applyRequeryNotification = kIssueM6TrustApplyRequery;
        h.purchaseRequeryNotification = kIssueM6TrustPurchaseRequery;
        return h;
    }();
    return hooks;
}

namespace {

// The stored function makes a new, parentless screen on each call, so whoever asks for it takes
// ownership. Screen needs a constructor that works without arguments.
template <typename Screen>
void registerIssueM6Custody(const char* identifier)
{
    Storyboard::registerScreen(QStringLiteral("IssueM6_TrustPlan"), QLatin1String(identifier), [] { return new Screen; });
}

} // namespace

// Nothing ties a class to its text, so the two must be kept equal by hand. This has to run before
// the custody container opens.
void registerIssueM6CustodyScreens()
{
    registerIssueM6Custody<IssueM6_TrustplanVC>("IssueM6_TrustplanVC");
    registerIssueM6Custody<IssueM6_TrustplanPromiseVC>("IssueM6_TrustplanPromiseVC");
    registerIssueM6Custody<IssueM6_TrustplanOrderplanVC>("IssueM6_TrustplanOrderplanVC");
    registerIssueM6Custody<IssueM6_TrustplanOrderVerifyVC>("IssueM6_TrustplanOrderVerifyVC");
    registerIssueM6Custody<IssueM6_TrustplanIssueViewController>("IssueM6_TrustplanIssueViewController");
    registerIssueM6Custody<IssueM6_QueryEnquiryViewController>("IssueM6_QueryEnquiryViewController");
    registerIssueM6Custody<IssueM6_TrustPlanQueryVC>("IssueM6_TrustPlanQueryVC");
    registerIssueM6Custody<IssueM6_TrudePlanOrderVC>("IssueM6_TrudePlanOrderVC");
    registerIssueM6Custody<IssueM6_TrustPlanTradeVC>("IssueM6_TrustPlanTradeVC");
}

} // namespace qorv
