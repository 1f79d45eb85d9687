#include "support/RecordSweep.h"

#include <gtest/gtest.h>

// Every record class of the module, the template's and the libraries' below: documents in
// table order, replies read back field by field, archives and descriptions.
TEST(ReactM6RecordsSweep, EveryRegisteredClass)
{
    const QStringList faults = qorv::test::RecordSweep().faultsOfAll();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // The sweep saw the module's whole-table twins and its own families.
    EXPECT_TRUE(qorv::RecordRegistry::find(QStringLiteral("ReactM6_CommodityQueryInfo")));
    EXPECT_TRUE(qorv::RecordRegistry::find(QStringLiteral("ReactM6_OrderSSubmitRequestVO")));
    EXPECT_TRUE(qorv::RecordRegistry::find(QStringLiteral("ReactM6_DeliveryQueryResponseResultListVO")));
}
