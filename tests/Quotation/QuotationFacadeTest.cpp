// Quotation's facade as the shell starts it.
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_MemoryData.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace qorv;

namespace {

class QuotationFacadeTest : public test::QorvTest {
protected:
    void TearDown() override
    {
        Quotation_MemoryData::dispose();
        test::QorvTest::TearDown();
    }
};

TEST_F(QuotationFacadeTest, NoStartRecordIsRefused)
{
    try {
        QuotationCommunicate::QuotationCommunicateInitByQuotationStartVO(nullptr, nullptr);
        FAIL() << "no exception";
    } catch (const QorvException& e) {
        EXPECT_EQ(e.name(), QStringLiteral("IllegalArgumentException"));
        EXPECT_EQ(e.reason(), QStringLiteral("传递的参数不能为空"));
    }
}

TEST_F(QuotationFacadeTest, StartRecordIsCopiedAndMarketCodesFiled)
{
    QuotationStartVO start;
    start.ip = QStringLiteral("127.0.0.1");
    start.port = QStringLiteral("5013");
    start.httpPort = QStringLiteral("x");
    start.allMarketInfoArray = {{QStringLiteral("3086"), QStringLiteral("甲"), QString(), QStringLiteral("4|41;1|11;3|31;9;|;2|20")}};
    auto facade = QuotationCommunicate::QuotationCommunicateInitByQuotationStartVO(&start, nullptr);
    ASSERT_TRUE(facade);
    auto m = Quotation_MemoryData::getInstance();
    EXPECT_EQ(m->port, 5013);
    EXPECT_EQ(m->httpPort, 0);
    // Nil texts reach quotation as empty texts.
    for (const QString* s : {&m->commentUrl, &m->signalMarketID, &m->quotationType, &m->shareUrl}) {
        EXPECT_FALSE(s->isNull());
        EXPECT_TRUE(s->isEmpty());
    }
    EXPECT_EQ(m->timebargainMarkets, QSet<QString>{QStringLiteral("41")});
    EXPECT_EQ(m->issueMarkets, QSet<QString>{QStringLiteral("11")});
    EXPECT_EQ(m->quoteMarkets, QSet<QString>{QStringLiteral("31")});
    // Two-part entries of other modes are known markets; malformed ones are not.
    EXPECT_TRUE(m->allHQMarkets.contains(QStringLiteral("20")));
    EXPECT_FALSE(m->allHQMarkets.contains(QStringLiteral("9")));
    EXPECT_FALSE(QuotationCommunicate::quotationInCommodityDetailVC());
    facade->logout();
    EXPECT_TRUE(Quotation_MemoryData::getInstance()->allHQMarkets.isEmpty());
}

TEST_F(QuotationFacadeTest, CleaningHistoryRemovesTheFolder)
{
    const QString folder = QDir(Paths::documents()).filePath(QStringLiteral("KlineHistory/41"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(QuotationCommunicate::cleanHistoryKLineData());
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_TRUE(QuotationCommunicate::cleanHistoryKLineData());
}

} // namespace
