#include "support/TestSupport.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qorv::test::ensureApplication();
    return RUN_ALL_TESTS();
}
