// The memory data's look-ups against a fake platform server with hand-written replies,
// asked from a worker: they wait for the platform.
#include "ShellFixture.h"

#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryDataCacheTools.h"
#include "platform/Errors.h"
#include "support/WorkerDoor.h"

using namespace qorv;
using namespace qorv::test;

namespace {

// Opens the root element that xml() closes, so a test's body holds just the part between. The
// prolog declares GBK and xml() encodes as GB18030, a superset of GBK, which keeps the Chinese
// texts readable under that declaration.
const char* kHead = "<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE>";

FakeReply xml(const QString& body)
{
    FakeReply r;
    r.body = encodeGB18030(QLatin1String(kHead) + body + QStringLiteral("</DWIK_MOBILE>"));
    return r;
}

class LookupTest : public ShellTest {
protected:
    // The address is set before the shared instance is handed out, so the look-ups a test then
    // makes go to its own server. An empty address will do for a test that asks no server.
    std::shared_ptr<CustomMarket_MemoryData> memoryOn(const QString& url)
    {
        PlatformServerURL::set(url);
        return CustomMarket_MemoryData::GetInstance();
    }
};

// The failure code -2 answers nothing and is not kept, so the second look-up asks again and gets
// the record. The third is answered from the cache: three look-ups, two requests.
TEST_F(LookupTest, QuotationServerIsCachedAfterSuccessAndAskedAgainAfterAFailureCode)
{
    server.setReplySequence({
        xml(QStringLiteral("<REP name='zquotationserverinfo'><RESULT><RETCODE>-2</RETCODE><MESSAGE>忙</MESSAGE></RESULT></REP>")),
        xml(QStringLiteral("<REP name='zquotationserverinfo'><RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"
                           "<RESULTLIST><REC><IP>127.0.0.9</IP><NAME>q</NAME><SOCKETPORT>9</SOCKETPORT><HTTPPORT>99</HTTPPORT></REC></RESULTLIST></REP>")),
    });
    auto memory = memoryOn(server.url(QStringLiteral("/platform")));
    EXPECT_FALSE(runOnWorker([&] { return memory->quotationServerInfoDic(); }));
    const auto dic = runOnWorker([&] { return memory->quotationServerInfoDic(); });
    ASSERT_TRUE(dic);
    EXPECT_EQ(dic->value(QStringLiteral("ip")), QStringLiteral("127.0.0.9"));
    EXPECT_EQ(dic->value(QStringLiteral("httpPort")), QStringLiteral("99"));
    EXPECT_EQ(dic->value(QStringLiteral("httpType")), QStringLiteral(""));
    // The reply has no HTTPTYPE. A missing key would also compare equal to an empty string above,
    // so this check is what shows that the key is entered with an empty value.
    EXPECT_TRUE(dic->contains(QStringLiteral("httpType")));
    EXPECT_EQ(runOnWorker([&] { return memory->quotationServerInfoDic(); }), dic);
    EXPECT_EQ(server.requestCount(), 2);
    EXPECT_TRUE(server.lastRequest().body.contains("<TYPE>1</TYPE>"));
}

// A refused connection differs from a failure code: the first look-up answers nothing, but the
// next one answers a value that is present and empty, so callers must test for both.
TEST_F(LookupTest, TransportFailureAnswersNothingOnceAndThenTheEmptyValue)
{
    auto memory = memoryOn(QStringLiteral("http://127.0.0.1:%1/platform").arg(FakeHttpServer::closedPort()));
    EXPECT_FALSE(runOnWorker([&] { return memory->quotationServerInfoDic(); }));
    const auto again = runOnWorker([&] { return memory->quotationServerInfoDic(); });
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isEmpty());
    EXPECT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
}

// The element names and the fields don't pair up by name: FILESERVER fills quilvr_fileServer,
// while fileServer takes MUS. An element absent from the reply leaves its field empty instead of
// raising.
TEST_F(LookupTest, FileServersFillTheAddressesOrRaise)
{
    server.setReplySequence({
        xml(QStringLiteral("<REP name='getsa'><RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><FILESERVER>http://f/</FILESERVER>"
                           "<IS>http://is/</IS><MUS>http://mus/</MUS><QR>http://qr/</QR></RESULT></REP>")),
        xml(QStringLiteral("<REP name='getsa'><RESULT><RETCODE>-9</RETCODE><MESSAGE>没有权限</MESSAGE></RESULT></REP>")),
    });
    auto memory = memoryOn(server.url(QStringLiteral("/platform")));
    runOnWorker([&] { memory->queryFileServer(); });
    EXPECT_EQ(memory->quilvr_fileServer, QStringLiteral("http://f/"));
    EXPECT_EQ(memory->quilvr_news_notice_tradewebServer, QStringLiteral("http://is/"));
    EXPECT_EQ(memory->fileServer, QStringLiteral("http://mus/"));
    EXPECT_EQ(memory->shareUrl, QStringLiteral("http://qr/"));
    EXPECT_EQ(memory->quilvr_detailURL, QStringLiteral(""));   // no DS in the reply
    try {
        // The second reply's code -9 becomes an exception with the server's message as its reason.
        // It is thrown on the worker and has to reach this thread through runOnWorker for the
        // catch to see it.
        runOnWorker([&] { memory->queryFileServer(); });
        FAIL() << "no exception";
    } catch (const QorvException& e) {
        EXPECT_EQ(e.name(), QStringLiteral("IllegalArgumentException"));
        EXPECT_EQ(e.reason(), QStringLiteral("没有权限"));
    }
}

// The list is cut at semicolons and each piece at its colon: ";m1:A;bad;m2:B;" gives m1 and m2,
// while the empty pieces and "bad", which has no colon, are dropped.
TEST_F(LookupTest, GradingsAreParsedArchivedAndReadBackWithoutAsking)
{
    server.setDefaultReply(xml(QStringLiteral("<REP name='cxhyzhpf'><RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>"
                                              "<FS>;m1:A;bad;m2:B;</FS></RESULT></REP>")));
    auto memory = memoryOn(server.url(QStringLiteral("/platform")));
    const auto gradings = runOnWorker([&] { return memory->memberGradingDic(); });
    ASSERT_TRUE(gradings);
    EXPECT_EQ(*gradings, (QMap<QString, QString>{{QStringLiteral("m1"), QStringLiteral("A")}, {QStringLiteral("m2"), QStringLiteral("B")}}));
    // Dropping the instance loses what it held in memory, so the fresh one has to read the
    // archive. The default reply would give the same gradings again; the request count of 1 is
    // what proves that nobody asked.
    CustomMarket_MemoryData::cleanInstance();
    auto fresh = CustomMarket_MemoryData::GetInstance();
    EXPECT_EQ(runOnWorker([&] { return fresh->memberGradingDic(); }), gradings);
    EXPECT_EQ(server.requestCount(), 1);
}

// Modes 9, 4 and 1 give the groups 1, 4 and 4: the order is not the configured one, and a group
// reached twice is listed twice.
TEST_F(LookupTest, QuotationTradeGroupsFollowTheConfiguredModes)
{
    auto memory = memoryOn(QString());
    memory->custResponse = CustomMarket_MarketJsonResp::fromJson(
        R"({"MRESULTLIST":[{"TRADEMODELID":"9"},{"TRADEMODELID":"4"},{"TRADEMODELID":"1"}]})");
    const QList<TradeModel> expected{{QStringLiteral("1"), QStringLiteral("投资品类")},
                                     {QStringLiteral("4"), QStringLiteral("订单类")},
                                     {QStringLiteral("4"), QStringLiteral("订单类")}};
    EXPECT_EQ(memory->quotationTradeModelIDArry(), expected);
}

} // namespace
