#include "support/RecordSweep.h"

#include <gtest/gtest.h>

// Every record class of the module, the template's and the libraries' below: documents in
// table order, replies read back field by field, archives and descriptions.
TEST(QuoteM6RecordsSweep, EveryRegisteredClass)
{
    const QStringList faults = qorv::test::RecordSweep().faultsOfAll();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // The sweep saw the module's twins and the nested commodity steps.
    EXPECT_TRUE(qorv::RecordRegistry::find(QStringLiteral("QuoteM6_CommodityQueryInfo")));
    EXPECT_TRUE(qorv::RecordRegistry::find(QStringLiteral("QuoteM6_DeferAmountList")));
    EXPECT_TRUE(qorv::RecordRegistry::find(QStringLiteral("QuoteM6_OrderQueryResponseResultListVO")));
}
