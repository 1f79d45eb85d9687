// Issue M6's order states 1 to 5 on its order query card, "02" included.
#include "../IssueSaleTemplate/IssueSaleOrderStatesTable.h"
#include "IssueM6/IssueM6_Profile.h"
#include "IssueM6/IssueM6_Records.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

TEST(IssueM6OrderStates, TheOrderQueryCardShowsEveryStateOfTheModulesTable)
{
    expectIssueSaleOrderStates<IssueM6_OrderInfo>(IssueSaleModule::IssueM6, issueM6Profile());
}
