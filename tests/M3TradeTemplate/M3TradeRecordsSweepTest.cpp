#include "support/RecordSweep.h"

#include <gtest/gtest.h>

// Every record class of the template and the libraries below it: documents in table
// order, replies read back field by field, archives and descriptions.
TEST(M3TradeRecordsSweep, EveryRegisteredClassOfTheTemplate)
{
    const QStringList faults = qorv::test::RecordSweep().faultsOfAll();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // The sweep saw the template's families, the nested levels among them.
    EXPECT_TRUE(qorv::RecordRegistry::find(QStringLiteral("M3Trade_CommodityDataQueryRepBslVO")));
    EXPECT_TRUE(qorv::RecordRegistry::find(QStringLiteral("M3Trade_DelayOrderQueryRepResultListVO")));
}
