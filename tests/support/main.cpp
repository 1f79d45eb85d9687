#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Memory that libraries keep for the life of the process and never free is not a leak of
// ours: fontconfig's cache of matched fonts (once a window has drawn text) and what
// QtWebEngine's browser process sets up once per process.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libQt6WebEngineCore.so\n";
}

// QtWebEngine, loaded into an instrumented process, trips the new/delete type-mismatch
// check inside Qt's own libraries.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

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
