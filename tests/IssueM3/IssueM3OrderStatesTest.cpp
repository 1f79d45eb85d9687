// Issue M3's order states 1, 2, 3, 5 and 6 on its order query card, "02" included.
#include "../IssueSaleTemplate/IssueSaleOrderStatesTable.h"
#include "IssueM3/IssueM3_Profile.h"
#include "IssueM3/IssueM3_Records.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

TEST(IssueM3OrderStates, TheOrderQueryCardShowsEveryStateOfTheModulesTable)
{
    expectIssueSaleOrderStates<Issue_OrderInfo>(IssueSaleModule::IssueM3, issueM3Profile());
}
