// Replays kept hostile history files and the fuzz seeds through the harness the history
// file fuzzer runs.
#include "../../fuzz/QuotationHarnesses.h"
#include "support/FuzzReplay.h"

#include <gtest/gtest.h>

namespace {

const QString kHere = QStringLiteral(QORV_TEST_RESOURCES "/../tests/Quotation");

TEST(QuotationHistoryFuzzRegressionTest, KeptInputsRunClean)
{
    const int kept = qorv::test::replayFuzzInputs(kHere + QStringLiteral("/fuzz-regressions/history_file"),
                                                  &qorv::fuzz::historyFile);
    const int seeds = qorv::test::replayFuzzInputs(kHere + QStringLiteral("/../../fuzz/corpus/history_file"),
                                                   &qorv::fuzz::historyFile);
    EXPECT_GT(kept, 0) << "the regression folder was not found";
    EXPECT_GT(seeds, 0) << "the seed folder was not found";
}

} // namespace
