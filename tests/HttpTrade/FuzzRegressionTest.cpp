// Replays every kept fuzz input (crashes once found, and hand-made hostile inputs) and the
// fuzz seeds through the same harnesses the fuzzers run. A harness that crashes, trips a
// sanitizer or aborts on a broken property fails this test.
#include "../../fuzz/Harnesses.h"
#include "support/FuzzReplay.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Harness = qorv::test::FuzzHarness;
using qorv::test::replayFuzzInputs;

// The source tree's test folder (the build names the resources folder; __FILE__ can be a
// path relative to wherever the compiler ran).
const QString kHere = QStringLiteral(QORV_TEST_RESOURCES "/../tests/HttpTrade");

} // namespace

Harness harnessNamed(const std::string& name)
{
    if (name == "xml_reply") return &qorv::fuzz::xmlReply;
    if (name == "binary_reply") return &qorv::fuzz::binaryReply;
    if (name == "gb18030") return &qorv::fuzz::gb18030;
    if (name == "set_cookie") return &qorv::fuzz::setCookie;
    return &qorv::fuzz::messageTable;
}

class FuzzRegressionTest : public ::testing::TestWithParam<std::string> {};

TEST_P(FuzzRegressionTest, KeptInputsRunClean)
{
    const QString name = QString::fromStdString(GetParam());
    const Harness harness = harnessNamed(GetParam());
    const int kept = replayFuzzInputs(kHere + QStringLiteral("/fuzz-regressions/") + name, harness);
    const int seeds = replayFuzzInputs(kHere + QStringLiteral("/../../fuzz/corpus/") + name, harness);
    EXPECT_GT(kept, 0) << "the regression folder was not found";
    EXPECT_GT(seeds, 0) << "the seed folder was not found";
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegressionTest,
                         ::testing::Values("xml_reply", "binary_reply", "message_table", "gb18030", "set_cookie"),
                         [](const auto& info) { return info.param; });

// What the harnesses check beyond not crashing, on inputs whose outcome is known.
TEST(FuzzHarnessFixtures, BinaryListCountBeyondTheDataIsATruncation)
{
    QFile f(kHere + QStringLiteral("/fuzz-regressions/binary_reply/list_count_beyond_data"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    qorv::fuzz::FuzzBinaryRepVO rep;
    EXPECT_THROW(rep.readByData(f.readAll()), qorv::TruncatedDataException);
    EXPECT_EQ(rep.commodityID, QStringLiteral("AG01"));
    EXPECT_EQ(rep.levels.size(), 0);
}

TEST(FuzzHarnessFixtures, EveryValueKindOfATableFile)
{
    QFile f(kHere + QStringLiteral("/fuzz-regressions/message_table/values_of_every_kind"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto table = qorv::HttpTradeMemorydata::parseTableFile(f.readAll(), QString::fromLatin1(qorv::CryptoDefaults::kMessageTableKey));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->value(QStringLiteral("-1")), QStringLiteral("1.5"));
    EXPECT_EQ(table->value(QStringLiteral("-2")), QStringLiteral("true"));
    EXPECT_FALSE(table->contains(QStringLiteral("-3")));
    EXPECT_FALSE(table->contains(QStringLiteral("-4")));
    EXPECT_FALSE(table->contains(QStringLiteral("-5")));
}
