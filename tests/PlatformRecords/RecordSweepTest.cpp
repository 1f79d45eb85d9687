#include "support/RecordSweep.h"

#include <gtest/gtest.h>

// Every record class this library and those below it register.
TEST(RecordSweep, EveryRegisteredClassOfTheLibrary)
{
    const QStringList faults = qorv::test::RecordSweep().faultsOfAll();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // The sweep saw this library's classes, not an empty registry.
    EXPECT_TRUE(qorv::RecordRegistry::find(QStringLiteral("Framework_GetAddressInfoResponseResultListVO")));
}
