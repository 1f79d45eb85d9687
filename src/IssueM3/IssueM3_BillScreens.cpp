#include "IssueM3/IssueM3_BillScreens.h"

#include "platform/ui/Storyboard.h"

namespace qorv {

void registerIssueM3BillScreens()
{
    const QString bills = QStringLiteral("Issue_BillRegister");
    Storyboard::registerScreen(bills, QStringLiteral("Issue_SetBillPasswordViewController"),
                               [] { return new Issue_SetBillPasswordViewController; });
    Storyboard::registerScreen(bills, QStringLiteral("Issue_ChooseLabelViewController"),
                               [] { return new Issue_ChooseLabelViewController; });
    Storyboard::registerScreen(bills, QStringLiteral("Issue_DeliverOnlineViewController"),
                               [] { return new Issue_DeliverOnlineViewController; });
    Storyboard::registerScreen(bills, QStringLiteral("Issue_DeliverDetailViewController"),
                               [] { return new Issue_DeliverDetailViewController; });
    Storyboard::registerScreen(QStringLiteral("YR_Issue"), QStringLiteral("Issue_BillRegisterViewController"),
                               [] { return new Issue_BillRegisterViewController; });
    Storyboard::registerScreen(QStringLiteral("YR_Issue"), QStringLiteral("Issue_ChangBillOwnerViewController"),
                               [] { return new Issue_ChangBillOwnerViewController; });
    Storyboard::registerScreen(QStringLiteral("YR_Issue"), QStringLiteral("Issue_BillQueryViewController"),
                               [] { return new Issue_BillQueryViewController; });
    Storyboard::registerScreen(QStringLiteral("YR_Issue"), QStringLiteral("Issue_BIllLoadingCostViewController"),
                               [] { return new Issue_BIllLoadingCostViewController; });
    const IssueSaleProfile::Screen& web = issueM3Profile().webDeliveryScreen;
    Storyboard::registerScreen(web.storyboard, web.identifier, [] { return new Issue_DeliveryWebViewController; });
}

} // namespace qorv
