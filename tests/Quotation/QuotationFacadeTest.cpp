// Quotation's facade as the shell starts it.
#include "QuotationTestSupport.h"
#include "Quotation/QuotationCommunicate.h"
#include "HttpTrade/QorvLog.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "support/FakeHttpServer.h"
#include "support/FakeQuotationServer.h"

#include <QDir>
#include <QMutex>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Collects what the log writes to the console in a string, so that tests can look for the reason
// of a refused start.
class QuotationFacadeTest : public QuotationFixture {
protected:
    void SetUp() override
    {
        QuotationFixture::SetUp();
        QorvLog::resetForTests();
        QorvLog::setConsoleSink([this](const QByteArray& bytes) {
            // The sink may be called on another thread than the one that reads the text, hence the
            // lock on both sides.
            QMutexLocker lock(&mutex);
            console += QString::fromUtf8(bytes);
        });
    }
    void TearDown() override
    {
        // Lines still waiting are written while the sink is in place. The sink must then go,
        // because it captures this fixture, which is destroyed after the test.
        QorvLog::flush();
        QorvLog::setConsoleSink(nullptr);
        QuotationFixture::TearDown();
    }
    QString logged()
    {
        // The flush comes before the lock. The sink takes the same mutex, which is not recursive,
        // so flushing with it held could block for good.
        QorvLog::flush();
        QMutexLocker lock(&mutex);
        return console;
    }
    QMutex mutex;
    QString console;
};

TEST_F(QuotationFacadeTest, AFailedStartStillAnswersAFacadeAndLogsTheError)
{
    // Each row breaks one precondition of a start: the record itself, the address, or a port that
    // must be a whole number within 65535. A null text here stands for a field that is left unset.
    const struct {
        const char* name;
        bool record;
        const char* ip;
        const char* port;
        const char* reason;
    } rows[] = {
        {"no start record", false, nullptr, nullptr, "传递的参数不能为空"},
        {"no IP", true, nullptr, "5013", "ip地址为空"},
        {"a port beyond 65535", true, "127.0.0.1", "70000", "端口不合法"},
        // A port is its whole text: the digits a text starts with name no port.
        {"a port with text after it", true, "127.0.0.1", "5013abc", "端口不合法"},
        {"a port that is a word", true, "127.0.0.1", "port", "端口不合法"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row begins without the user name and markets that an earlier row left behind.
        Quotation_MemoryData::dispose();
        QuotationStartVO start;
        if (row.ip) start.ip = QString::fromLatin1(row.ip);
        start.port = QString::fromLatin1(row.port);
        start.userName = QStringLiteral("trader");
        // Type 4 files market 41 as a time-bargain market, which shows below how far the copy got
        // before the start was refused.
        start.allMarketInfoArray = {{QStringLiteral("3086"), QString(), QString(), QStringLiteral("4|41")}};
        const auto facade = QuotationCommunicate::QuotationCommunicateInitByQuotationStartVO(row.record ? &start : nullptr,
                                                                                           nullptr);
        EXPECT_TRUE(facade);
        EXPECT_TRUE(logged().contains(QString::fromUtf8(row.reason)));
        // No connection and no thread in any case.
        EXPECT_FALSE(memory()->sendThread());
        EXPECT_FALSE(memory()->receiveThread());
        EXPECT_FALSE(memory()->currentSocket());
        // What came before the refusal was copied; without a record nothing was.
        EXPECT_EQ(memory()->userName, row.record ? QStringLiteral("trader") : QString());
        EXPECT_EQ(memory()->timebargainMarket(), row.record ? QStringList{QStringLiteral("41")} : QStringList());
    }
}

TEST_F(QuotationFacadeTest, StartRecordIsCopiedAndMarketCodesFiled)
{
    // Nothing listens on this port, so the start passes its checks and creates the send thread
    // without reaching a server.
    const int closed = FakeHttpServer::closedPort();
    QuotationStartVO start;
    start.ip = QStringLiteral("127.0.0.1");
    start.port = QString::number(closed);
    start.httpPort = QStringLiteral("x");
    // Semicolons separate the entries, and a bar separates type from market. Types 1, 3 and 4 go
    // to the issue, quote and time-bargain lists. Type 9 files D in the set only, and so does type
    // 2 with E. The x has no bar and is dropped, while a lone bar is an entry with an empty
    // market, which is why the set expects an empty text.
    start.allMarketInfoArray = {{QStringLiteral("3086"), QStringLiteral("甲"), QString(), QStringLiteral("1|A;3|B;4|C;9|D;1|A;x")},
                                {QStringLiteral("3087"), QStringLiteral("乙"), QString(), QStringLiteral("|;2|E")}};
    auto facade = QuotationCommunicate::QuotationCommunicateInitByQuotationStartVO(&start, nullptr);
    ASSERT_TRUE(facade);
    auto m = memory();
    EXPECT_EQ(m->socketPort(), closed);
    // The HTTP port given is a word, and it comes out as 0 in the address instead of refusing the
    // start.
    EXPECT_EQ(m->httpURLPath(), QStringLiteral("https://127.0.0.1:0"));
    // Nil texts reach quotation as empty texts.
    for (const QString* s : {&m->commentUrl, &m->signalMarketID, &m->signalMarketModel, &m->shareUrl}) {
        EXPECT_FALSE(s->isNull());
        EXPECT_TRUE(s->isEmpty());
    }
    // Lists keep the order and the repeats of the codes; other types only reach the set.
    EXPECT_EQ(m->issueMarket(), (QStringList{QStringLiteral("A"), QStringLiteral("A")}));
    EXPECT_EQ(m->quoteMarket(), QStringList{QStringLiteral("B")});
    EXPECT_EQ(m->timebargainMarket(), QStringList{QStringLiteral("C")});
    EXPECT_EQ(m->hqMarketIDSet(), (QSet<QString>{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                                 QStringLiteral("D"), QStringLiteral(""), QStringLiteral("E")}));
    EXPECT_TRUE(m->sendThread());
    EXPECT_FALSE(QuotationCommunicate::quotationInCommodityDetailVC());
    facade->logout();
    // Read through memory() again and not through m, which was fetched before the logout.
    EXPECT_TRUE(memory()->hqMarketIDSet().isEmpty());
    EXPECT_FALSE(memory()->sendThread());
}

TEST_F(QuotationFacadeTest, DetailSettingsAreKeptUntilCleaned)
{
    // The settings need no connection: the setters write to the shared memory, where the detail
    // screen's values are read back below.
    QuotationCommunicate facade;
    facade.setDetailTitle(QStringLiteral("黄金"));
    facade.setDetailShareBtn(true);
    facade.setDetailBottomView(true);
    // The flag means hidden, not shown: true for the sell button ends up as hidden, just as true
    // for sharing sets shareHidden.
    facade.setDetailBuyBtn(false, QStringLiteral("买"));
    facade.setDetailSellBtn(true, QStringLiteral("卖"));
    facade.setDetailAddBtn(false, QStringLiteral("加"));
    facade.setDetailTradeBtn(false, QStringLiteral("交易"));
    facade.setDetailTovelBtn(true, QStringLiteral("电视"));
    auto m = memory();
    EXPECT_EQ(m->titleString, QStringLiteral("黄金"));
    EXPECT_TRUE(m->shareHidden);
    ASSERT_TRUE(m->sellBottomBtn);
    EXPECT_TRUE(m->sellBottomBtn->hidden);
    EXPECT_EQ(m->sellBottomBtn->titleString, QStringLiteral("卖"));
    ASSERT_TRUE(m->tvBottomBtn);
    EXPECT_EQ(m->tvBottomBtn->titleString, QStringLiteral("电视"));

    facade.cleanFlags();
    // Null and not merely empty, so an unset title can be told from one set to an empty text. The
    // button records are likewise dropped whole, not just reset.
    EXPECT_TRUE(m->titleString.isNull());
    EXPECT_FALSE(m->shareHidden);
    EXPECT_FALSE(m->bottomViewHidden);
    for (const auto* b : {&m->buyBottomBtn, &m->sellBottomBtn, &m->addBottomBtn, &m->tradeBottomBtn, &m->tvBottomBtn})
        EXPECT_FALSE(*b);
}

TEST_F(QuotationFacadeTest, ContinueConnectSocketClosesOnlyAfterMoreThanTwentySeconds)
{
    // Set before the start and well above twenty seconds, so that the receive thread's own timeout
    // does not close the connection ahead of the call under test.
    Settings::setValue(QLatin1String(QuotationSettingKeys::kReceiveTimeoutMs), 60000);
    FakeQuotationServer server;
    server.setGreeting(marketListFixture());
    start(server.host(), server.port());
    ASSERT_TRUE(advanceUntil([&] { return memory()->isConnectSuccessful.load(); }, 10));
    QuotationCommunicate facade;
    // Nothing has arrived since: the stamp stays where the test puts it.
    memory()->receiveThread()->setLastReceiveTime(clock->now().addMSecs(-20000));
    // A silence of exactly 20000 ms is still accepted; one millisecond more closes. The result is
    // true either way, so only the server can tell whether a close took place.
    EXPECT_TRUE(facade.continueConnectSocket());
    // Waits a short while for a close that must not come, since one could arrive after the call
    // has returned.
    EXPECT_FALSE(server.waitForPeerClosed(100));
    EXPECT_EQ(server.connectionCount(), 1);
    memory()->receiveThread()->setLastReceiveTime(clock->now().addMSecs(-20001));
    EXPECT_TRUE(facade.continueConnectSocket());
    // Closed, and the receive thread connects again.
    EXPECT_TRUE(advanceUntil([&] { return server.connectionCount() == 2; }, 10));
}

TEST_F(QuotationFacadeTest, CleaningHistoryRemovesTheFolder)
{
    // A market's folder inside the history folder, so the removal has to take nested content with
    // it.
    const QString folder = QDir(Paths::documents()).filePath(QStringLiteral("KlineHistory/41"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(QuotationCommunicate::cleanHistoryKLineData());
    EXPECT_FALSE(QDir(folder).exists());
    // A second clean finds nothing to remove and still counts as a success.
    EXPECT_TRUE(QuotationCommunicate::cleanHistoryKLineData());
}

} // namespace
