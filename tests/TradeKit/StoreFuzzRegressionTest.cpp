// Replays the kept inputs (damaged and planted files) and the seeds of the stored-file
// fuzz targets through the harnesses the fuzzers run: keyed archives and day buffers,
// the user-defaults store and the secure store. A harness that crashes, trips a
// sanitizer or aborts on a broken property fails this test.
#include "../../fuzz/StoreHarnesses.h"
#include "support/FuzzReplay.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

const QString kHere = QStringLiteral(QORV_TEST_RESOURCES "/../tests/TradeKit");

class StoreFuzzRegressionTest : public qorv::test::QorvTest,
                                public ::testing::WithParamInterface<std::string> {
protected:
    void TearDown() override
    {
        qorv::UserDefaults::resetForTests();
        QorvTest::TearDown();
    }
};

TEST_P(StoreFuzzRegressionTest, KeptInputsRunClean)
{
    const QString name = QString::fromStdString(GetParam());
    const qorv::test::FuzzHarness harness =
        GetParam() == "keyed_archive" ? &qorv::fuzz::keyedArchive : &qorv::fuzz::storedSettings;
    const int kept = qorv::test::replayFuzzInputs(kHere + QStringLiteral("/fuzz-regressions/") + name, harness);
    const int seeds = qorv::test::replayFuzzInputs(kHere + QStringLiteral("/../../fuzz/corpus/") + name, harness);
    EXPECT_GT(kept, 0) << "the regression folder was not found";
    EXPECT_GT(seeds, 0) << "the seed folder was not found";
}

INSTANTIATE_TEST_SUITE_P(Targets, StoreFuzzRegressionTest, ::testing::Values("keyed_archive", "stored_settings"),
                         [](const auto& info) { return info.param; });

// The seeds are sound files: the harness reads what they hold.
TEST_F(StoreFuzzRegressionTest, ASoundDayBufferSeedReadsItsRows)
{
    QFile f(kHere + QStringLiteral("/../../fuzz/corpus/keyed_archive/two_rows"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    qorv::fuzz::keyedArchive(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
    const qorv::DayBufferKeys keys{QStringLiteral("tradeCount"), QStringLiteral("tradeInfo%d")};
    const QString path = qorv::fuzz::privateDataFolder() + QStringLiteral("/archive.buffer");
    const auto rows =
        qorv::DayBuffer::read<qorv::fuzz::FuzzDayRowVO>(path, keys, qorv::fuzz::FuzzDayRowVO::staticFieldTable());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.first()->orderNo, QStringLiteral("1001"));
    EXPECT_EQ(rows.last()->price, QStringLiteral("12.5"));
}

} // namespace
