// Binary records through the dispatcher to a local server: the bytes posted, the reply
// read back, and a cut reply failing as error 4 instead of reading as zeros.
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/Streams.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"
#include "HttpTrade/BinaryRecord.h"
#include "support/WorkerDoor.h"

#include <gtest/gtest.h>

using namespace qorv;
using qorv::test::FakeHttpServer;
using qorv::test::FakeReply;
using qorv::test::RecordedRequest;

using qorv::test::runOnWorker;

namespace {

QByteArray hex(const char* h)
{
    return QByteArray::fromHex(QByteArray(h));
}

class MemberQuoteRepVO : public BinaryResponseVO {
public:
    QString memberID;
    double buyPrice = 0, sellPrice = 0;
    qint32 count = 0;
    void readData(DataInputStream& in) override
    {
        memberID = in.readUTF();
        buyPrice = in.readDouble();
        sellPrice = in.readDouble();
        count = in.readInt();
    }
};

class MemberQuoteReqVO : public BinaryRequestVO {
public:
    QString memberID, commodityID;
    qint16 getProtocolType() const override { return 21; }
    RequestKind requestKind() const override { return RequestKind::Query; }
    void writeData(DataOutputStream& out) const override
    {
        out.writeUTF(memberID);
        out.writeUTF(commodityID);
        out.writeLong(-1);
    }
    std::shared_ptr<BinaryResponseVO> getResponseVO() const override { return std::make_shared<MemberQuoteRepVO>(); }
};

FakeReply octets(const QByteArray& body)
{
    FakeReply r;
    r.body = body;
    r.contentType = QStringLiteral("application/octet-stream");
    return r;
}

// type 21, code 0, message "", member "M1", buy 4.5, sell 4.75, count 3
const char* kWholeReply = "0015" "0000000000000000" "0000" "00024d31" "4012000000000000" "4013000000000000" "00000003";

// QorvTest points the network probe at a closed local port.
class BinaryExchangeTest : public qorv::test::QorvTest {
protected:
    FakeHttpServer server;
};

} // namespace

TEST_F(BinaryExchangeTest, RecordRoundTripsThroughTheDispatcher)
{
    server.setDefaultReply(octets(hex(kWholeReply)));
    HttpTrade dispatcher(server.url(QStringLiteral("/quote/binaryServlet")));
    MemberQuoteReqVO req;
    req.memberID = QStringLiteral("M1");
    req.commodityID = QStringLiteral("银");
    const auto rep = std::dynamic_pointer_cast<MemberQuoteRepVO>(runOnWorker([&] { return dispatcher.sendSynchronousBinaryRequestVO(&req); }));
    ASSERT_TRUE(rep);
    EXPECT_FALSE(rep->error);
    EXPECT_EQ(rep->protocolType, 21);
    EXPECT_EQ(rep->retCode, 0);
    EXPECT_EQ(rep->retMessage, QStringLiteral(""));
    EXPECT_EQ(rep->memberID, QStringLiteral("M1"));
    EXPECT_EQ(rep->buyPrice, 4.5);
    EXPECT_EQ(rep->sellPrice, 4.75);
    EXPECT_EQ(rep->count, 3);

    const RecordedRequest sent = server.lastRequest();
    EXPECT_EQ(sent.body.toHex(), QByteArray("0015" "00024d31" "0003e993b6" "ffffffffffffffff"));
    EXPECT_EQ(sent.headers.value(QStringLiteral("content-type")), QStringLiteral("application/octet-stream"));
}

TEST_F(BinaryExchangeTest, CutReplyFailsWithErrorFour)
{
    const QByteArray whole = hex(kWholeReply);
    const struct {
        const char* name;
        QByteArray body;
    } cases[] = {
        {"only the protocol type", whole.left(2)},
        {"head without the message count", whole.left(10)},
        {"fields cut inside a price", whole.left(whole.size() - 9)},
        {"last field one byte short", whole.left(whole.size() - 1)},
    };
    HttpTrade dispatcher(server.url());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setDefaultReply(octets(c.body));
        MemberQuoteReqVO req;
        const auto rep = runOnWorker([&] { return dispatcher.sendSynchronousBinaryRequestVO(&req); });
        ASSERT_TRUE(rep);
        EXPECT_EQ(std::dynamic_pointer_cast<MemberQuoteRepVO>(rep), nullptr) << "a plain record, not a half-read reply";
        ASSERT_TRUE(rep->error);
        EXPECT_EQ(rep->error->code, 4);
        EXPECT_EQ(rep->error->localizedDescription, QStringLiteral("当前网络不可用，请检查您的网络设置"));
    }
}
