// Sale M3's order states 1, 2, 3, 5 and 6 on its order query card, "02" included.
#include "../IssueSaleTemplate/IssueSaleOrderStatesTable.h"
#include "SaleM3/SaleM3_Profile.h"
#include "SaleM3/SaleM3_Records.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

TEST(SaleM3OrderStates, TheOrderQueryCardShowsEveryStateOfTheModulesTable)
{
    expectIssueSaleOrderStates<SaleM3_OrderInfo>(IssueSaleModule::SaleM3, saleM3Profile());
}
