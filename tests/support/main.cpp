#include "platform/SanitizerDefaults.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // The test environment is set here rather than by the runner, so a test executable
    // started by hand behaves as under ctest.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu", 0);
    setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    setenv("QORV_RESOURCES", QORV_TEST_RESOURCES, 0);
    ::testing::InitGoogleTest(&argc, argv);
    qorv::test::ensureApplication();
    return RUN_ALL_TESTS();
}
