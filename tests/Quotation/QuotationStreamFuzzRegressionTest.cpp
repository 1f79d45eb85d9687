// Replays the quotation stream's fuzz seeds through the harness the fuzzer runs, and holds
// the harness to what keeps the fuzzer fast: no input writes a log line.
#include "QuotationTestSupport.h"
#include "../../fuzz/QuotationHarnesses.h"
#include "HttpTrade/QorvLog.h"
#include "support/FuzzReplay.h"

#include <QMutex>

#include <gtest/gtest.h>

namespace {

const QString kHere = QStringLiteral(QORV_TEST_RESOURCES "/../tests/Quotation");

class QuotationStreamFuzzRegressionTest : public qorv::test::QuotationFixture {};

TEST_F(QuotationStreamFuzzRegressionTest, SeedsRunCleanAndWriteNoLogLine)
{
    QMutex mutex;
    QByteArray console;
    qorv::QorvLog::flush();
    qorv::QorvLog::setConsoleSink([&](const QByteArray& bytes) {
        QMutexLocker lock(&mutex);
        console += bytes;
    });
    const int seeds = qorv::test::replayFuzzInputs(kHere + QStringLiteral("/../../fuzz/corpus/quotation_stream"),
                                                   &qorv::fuzz::quotationStream);
    qorv::QorvLog::flush();
    qorv::QorvLog::setConsoleSink({});
    EXPECT_GE(seeds, 3) << "the seed folder was not found";
    QMutexLocker lock(&mutex);
    EXPECT_TRUE(console.isEmpty()) << console.toStdString();
}

} // namespace
