/*
 * Registers the bill screens under one storyboard, so that they can be created by name.
 */
#include "IssueM6/IssueM6_BillScreens.h"

#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {

template <typename Screen>
void registerIssueM6BillScreen(const char* identifier)
{
    Storyboard::registerScreen(QStringLiteral("IssueM6_BillMian"), QLatin1String(identifier), [] { return new Screen; });
}

} // namespace

void registerIssueM6BillScreens()
{
    registerIssueM6BillScreen<IssueM6_BillRegisterViewController>("IssueM6_BillRegisterViewController");
    registerIssueM6BillScreen<IssueM6_BillQueryViewController>("IssueM6_BillQueryViewController");
    registerIssueM6BillScreen<IssueM6_ChangBillOwnerViewController>("IssueM6_ChangBillOwnerViewController");
    registerIssueM6BillScreen<IssueM6_ChangBillQueryVC>("IssueM6_ChangBillQueryVC");
    // The identifier says Number although the class says Label. The delivery records screen opens
    // number selection by this very string, so the two must change together.
    registerIssueM6BillScreen<IssueM6_ChooseLabelViewController>("IssueM6_ChooseNumberViewController");
}

} // namespace qorv
