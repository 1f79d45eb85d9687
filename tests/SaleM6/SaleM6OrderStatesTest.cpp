// Sale M6's order states 1 to 5 on its order query card, "02" included.
#include "../IssueSaleTemplate/IssueSaleOrderStatesTable.h"
#include "SaleM6/SaleM6_Profile.h"
#include "SaleM6/SaleM6_Records.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

TEST(SaleM6OrderStates, TheOrderQueryCardShowsEveryStateOfTheModulesTable)
{
    expectIssueSaleOrderStates<SaleM6_OrderInfo>(IssueSaleModule::SaleM6, saleM6Profile());
}
