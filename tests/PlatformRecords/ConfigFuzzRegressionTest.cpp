// Replays the kept configuration-document inputs (hand-made hostile documents) and the fuzz
// seeds through the harness the configuration fuzzer runs.
#include "../../fuzz/PlatformHarnesses.h"
#include "support/FuzzReplay.h"

#include <gtest/gtest.h>

TEST(ConfigFuzzRegressionTest, KeptInputsRunClean)
{
    const QString here = QStringLiteral(QORV_TEST_RESOURCES "/../tests/PlatformRecords");
    const int kept = qorv::test::replayFuzzInputs(here + QStringLiteral("/fuzz-regressions/config_json"),
                                                  &qorv::fuzz::configurationDocument);
    const int seeds = qorv::test::replayFuzzInputs(here + QStringLiteral("/../../fuzz/corpus/config_json"),
                                                   &qorv::fuzz::configurationDocument);
    EXPECT_GT(kept, 0) << "the regression folder was not found";
    EXPECT_GT(seeds, 0) << "the seed folder was not found";
}
