// Replays every kept fuzz input (crashes once found, and hand-made hostile inputs) and the
// fuzz seeds through the same harnesses the fuzzers run. A harness that crashes, trips a
// sanitizer or aborts on a broken property fails this test.
#include "../../fuzz/Harnesses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Harness = std::function<void(const uint8_t*, size_t)>;

int replay(const QString& folder, const Harness& harness)
{
    int count = 0;
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        SCOPED_TRACE(info.filePath().toStdString());
        QFile f(info.filePath());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        harness(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
        ++count;
    }
    return count;
}

const QString kHere = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath();

} // namespace

Harness harnessNamed(const std::string& name)
{
    if (name == "xml_reply") return &qorv::fuzz::xmlReply;
    if (name == "binary_reply") return &qorv::fuzz::binaryReply;
    return &qorv::fuzz::messageTable;
}

class FuzzRegressionTest : public ::testing::TestWithParam<std::string> {};

TEST_P(FuzzRegressionTest, KeptInputsRunClean)
{
    const QString name = QString::fromStdString(GetParam());
    const Harness harness = harnessNamed(GetParam());
    const int kept = replay(kHere + QStringLiteral("/fuzz-regressions/") + name, harness);
    const int seeds = replay(kHere + QStringLiteral("/../../fuzz/corpus/") + name, harness);
    EXPECT_GT(kept, 0) << "the regression folder was not found";
    EXPECT_GT(seeds, 0) << "the seed folder was not found";
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegressionTest,
                         ::testing::Values("xml_reply", "binary_reply", "message_table"),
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
