// The comment service's records, sent through the memory data's channel to a fake
// comment server: the documents the server receives, and what its replies read as.
#include "QuotationTestSupport.h"
#include "HttpTrade/HttpTrade.h"
#include "Quotation/Comment/Quotation_CommentRecords.h"
#include "support/FakeHttpServer.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Used for the fake server's replies and for the expected requests, so sent bodies can be compared
// as bytes.
QByteArray gb18030(const QString& text)
{
    QStringEncoder encode("GB18030");
    return encode(text);
}

// Makes a failed byte comparison readable; no check rests on it.
QString fromGb18030(const QByteArray& bytes)
{
    QStringDecoder decode("GB18030");
    return decode(bytes);
}

// The whole request is compared, so the single quotes, the standalone mark and the lack of white
// space all count. The body must already be escaped, the way the record is expected to write it.
QString requestDocument(const char* protocol, const char* body)
{
    return QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='") +
           QLatin1String(protocol) + QStringLiteral("'>") + QString::fromUtf8(body) +
           QStringLiteral("</REQ></DWIK_MOBILE>");
}

FakeReply replyDocument(const char* protocol, const char* body)
{
    FakeReply reply;
    reply.body = gb18030(QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='") +
                         QLatin1String(protocol) + QStringLiteral("'>") + QString::fromUtf8(body) +
                         QStringLiteral("</REP></DWIK_MOBILE>"));
    return reply;
}

// Takes the answer of one exchange. Either member being set ends the wait in exchange(), so a
// failure is noticed at once and not after the full waiting time.
class Receiver : public QObject, public ProtocolGetReponseVO {
public:
    void didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO) override { reply = responseVO; }
    void didFailWithError(const QorvError& e) override { error = e; }
    std::shared_ptr<ResponseVO> reply;
    std::optional<QorvError> error;
};

class QuotationCommentRecordsTest : public QuotationFixture {
protected:
    void SetUp() override
    {
        QuotationFixture::SetUp();
        // This has to come before the first httpTrade() call, which makes the channel on the
        // address it finds.
        memory()->commentUrl = server.url(QStringLiteral("/comment/mobile"));
    }

    // Sends through the memory data's channel and waits for the answer on the main queue.
    std::shared_ptr<ResponseVO> exchange(std::shared_ptr<const RequestVO> request)
    {
        // The answer is written into this local from a callback, which is why both branches below
        // wait for it before the method returns.
        Receiver receiver;
        // The request's own kind picks the road, so the tests can pass any record without knowing
        // how it is sent.
        if (request->requestKind() == RequestKind::Action) {
            // An action (a comment posted) has its own road.
            QObject screen;
            memory()->httpTrade()->sendAction<ResponseVO>(
                std::move(request), &screen,
                std::function<void(TypedReply<ResponseVO>, QObject*)>([&receiver](TypedReply<ResponseVO> r, QObject*) {
                    if (r.ok()) receiver.reply = r.reply;
                    else receiver.error = r.error;
                }),
                Resendable::nothing("the test keeps no form"));
            // The wait sits inside this block because the screen object is destroyed at its
            // closing brace, and the action was sent on that screen's behalf.
            EXPECT_TRUE(pumpUntil([&] { return receiver.reply || receiver.error; }));
        } else {
            memory()->httpTrade()->sendAsynchronousRequestVO(std::move(request), &receiver);
            EXPECT_TRUE(pumpUntil([&] { return receiver.reply || receiver.error; }));
        }
        // An error is recorded as a failure and a null reply is returned, so callers must check
        // the pointer before reading it.
        EXPECT_FALSE(receiver.error);
        return receiver.reply;
    }

    FakeHttpServer server;
};

TEST_F(QuotationCommentRecordsTest, RequestsReachTheCommentAddressAsDocuments)
{
    // Each row builds its own request and holds the elements expected inside REQ, in their exact
    // order.
    const struct {
        const char* name;
        std::function<std::shared_ptr<RequestVO>()> make;
        const char* protocol;
        const char* body;
    } rows[] = {
        {"is commenting open", [] {
             auto r = std::make_shared<Quotation_OpenCommentRequestVO>();
             r->marketID = QStringLiteral("31");
             r->conmodityID = QStringLiteral("AU9999");
             return r;
         },
         "sfktpl", "<SCBH>31</SCBH><SPBH>AU9999</SPBH>"},
        {"older comments", [] {
             auto r = std::make_shared<Quotation_QureyCommentsRequestVO>();
             r->marketID = QStringLiteral("31");
             r->commodityID = QStringLiteral("AU9999");
             r->upTime = QStringLiteral("20260105093015");
             // The minus sign asks for comments older than upTime; the next row's plain 20 asks
             // the other way.
             r->count = QStringLiteral("-20");
             return r;
         },
         "cxpl", "<SCBH>31</SCBH><SPBH>AU9999</SPBH><SJ>20260105093015</SJ><SL>-20</SL>"},
        {"a first page leaves nothing out", [] {
             auto r = std::make_shared<Quotation_QureyCommentsRequestVO>();
             r->marketID = QStringLiteral("31");
             r->commodityID = QStringLiteral("AU9999");
             // Zero is a real value here: SJ must be written as 0 and not left out as if unset.
             r->upTime = QStringLiteral("0");
             r->count = QStringLiteral("20");
             return r;
         },
         "cxpl", "<SCBH>31</SCBH><SPBH>AU9999</SPBH><SJ>0</SJ><SL>20</SL>"},
        {"a comment, typed text escaped", [] {
             auto r = std::make_shared<Quotation_SendCommentsRequestVO>();
             r->pinsCode = QStringLiteral("PC9");
             r->sessionID = QStringLiteral("5501");
             r->userID = QStringLiteral("u88");
             r->userName = QStringLiteral("老王");
             r->marketID = QStringLiteral("31");
             r->commodityID = QStringLiteral("AU9999");
             // Escaping must happen once: the angle bracket becomes &lt; and the lone ampersand
             // &amp;, while a second pass would turn &lt; into &amp;lt;.
             r->comment = QStringLiteral("看涨 <金> & 银");
             r->type = QStringLiteral("1");
             return r;
         },
         "pl",
         "<SFSBM>PC9</SFSBM><SESSIONID>5501</SESSIONID><YHM>u88</YHM><NC>老王</NC><SCBH>31</SCBH>"
         "<SPBH>AU9999</SPBH><PLNR>看涨 &lt;金&gt; &amp; 银</PLNR><LX>1</LX>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The reply carries the name of the row's own protocol and just a result. This test looks
        // at what was sent; what replies read as is the next test's matter.
        server.setDefaultReply(replyDocument(row.protocol, "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"));
        const auto reply = exchange(row.make());
        ASSERT_TRUE(reply);
        const RecordedRequest sent = server.lastRequest();
        EXPECT_EQ(sent.path, QStringLiteral("/comment/mobile"));
        // A byte comparison of the full body, so an element that is missing, added or out of order
        // fails, and so does a changed header or encoding.
        EXPECT_EQ(sent.body, gb18030(requestDocument(row.protocol, row.body)))
            << fromGb18030(sent.body).toStdString();
    }
}

TEST_F(QuotationCommentRecordsTest, RepliesReadAsTheServerWroteThem)
{
    {
        SCOPED_TRACE("closed for a failed request, whatever SF says");
        server.setDefaultReply(replyDocument(
            "sfktpl", "<RESULT><RETCODE>-1</RETCODE><MESSAGE>未开通</MESSAGE><SF>Y</SF></RESULT>"));
        // The request's fields are left unset because the fake server answers the same whatever it
        // is asked. The cast gives null for a failed exchange and for a reply of another type, and
        // the check below stops on both.
        auto reply = std::dynamic_pointer_cast<Quotation_OpenCommentResponseVO>(
            exchange(std::make_shared<Quotation_OpenCommentRequestVO>()));
        ASSERT_TRUE(reply && reply->result);
        EXPECT_EQ(reply->result->retCode(), -1);
        // The record keeps SF as it was sent, even beside a code of -1, so openComment has to be
        // read together with retCode().
        EXPECT_EQ(reply->result->openComment, QStringLiteral("Y"));
        EXPECT_EQ(reply->result->description(),
                  QStringLiteral("<Quotation_OpenCommentResponseResultVO[retCode=-1,message=未开通,openComment=Y]>"));
    }
    {
        SCOPED_TRACE("a page of three comments");
        server.setDefaultReply(replyDocument(
            "cxpl",
            "<RESULT><RETCODE>OK</RETCODE><MESSAGE>ok</MESSAGE><SCBH>31</SCBH><SPBH>AU9999</SPBH><SF>Y</SF></RESULT>"
            "<RESULTLIST>"
            "<REC><NC>甲</NC><NR>置顶公告</NR><SJ>20260105090000</SJ><LX>0</LX><ZD>Y</ZD></REC>"
            "<REC><NC>乙</NC><NR>看涨</NR><SJ>20260105093015</SJ><LX>1</LX><ZD>N</ZD></REC>"
            "<REC><NC>丙</NC><NR></NR><SJ>20260105092000</SJ><LX>1</LX></REC>"
            "</RESULTLIST>"));
        auto reply = std::dynamic_pointer_cast<Quotation_QueryCommentsResponseVO>(
            exchange(std::make_shared<Quotation_QureyCommentsRequestVO>()));
        ASSERT_TRUE(reply && reply->result && reply->resultList);
        // A code that is not a number reads as 0.
        EXPECT_EQ(reply->result->retCode(), 0);
        EXPECT_EQ(reply->result->description(),
                  QStringLiteral("<Quotation_QueryCommentsResponseResultVO[retCode=0,message=ok,marketID=31,"
                                 "commodityID=AU9999,cleanCache=Y]>"));
        const auto& rows = reply->resultList->recs;
        // Rows keep the document's order and are not sorted by time: the second comment's time is
        // later than the third's.
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows[0]->description(),
                  QStringLiteral("<Quotation_QueryCommentsResponseResultListRecVO[userName=甲,comment=置顶公告,"
                                 "time=20260105090000,from=0,zhiding=Y]>"));
        EXPECT_EQ(rows[1]->userName, QStringLiteral("乙"));
        EXPECT_EQ(rows[1]->time, QStringLiteral("20260105093015"));
        EXPECT_EQ(rows[1]->zhiding, QStringLiteral("N"));
        EXPECT_EQ(rows[2]->userName, QStringLiteral("丙"));
        // An empty element is an empty text, a missing one none.
        EXPECT_TRUE(rows[2]->comment.isEmpty() && !rows[2]->comment.isNull());
        // Null here means that the third REC has no ZD element, unlike the second, whose N is a
        // text of its own.
        EXPECT_TRUE(rows[2]->zhiding.isNull());
    }
    {
        SCOPED_TRACE("a comment sent");
        // A code other than 0 or -1 must come through unchanged, so 3 is read as 3 and not folded
        // into success or failure.
        server.setDefaultReply(replyDocument("pl", "<RESULT><RETCODE>3</RETCODE><MESSAGE>发表成功</MESSAGE></RESULT>"));
        auto reply = std::dynamic_pointer_cast<Quotation_SendCommentsResponseVO>(
            exchange(std::make_shared<Quotation_SendCommentsRequestVO>()));
        ASSERT_TRUE(reply && reply->result);
        EXPECT_EQ(reply->result->description(),
                  QStringLiteral("<Quotation_SendCommentsResponseResultVO[retCode=3,message=发表成功]>"));
    }
}

// The channel is made once, on the address known then.
TEST_F(QuotationCommentRecordsTest, TheChannelKeepsItsFirstAddress)
{
    auto m = memory();
    // This first call makes the channel, on the address that SetUp gave.
    const auto first = m->httpTrade();
    // Nothing listens on the new address, so a channel that followed the change could not reach
    // the fake server.
    m->commentUrl = QStringLiteral("http://127.0.0.1:%1/elsewhere").arg(FakeHttpServer::closedPort());
    // Both checks are needed: the same channel is handed out again, and it still holds its first
    // address and has not taken over the new one.
    EXPECT_EQ(m->httpTrade(), first);
    EXPECT_EQ(first->communicateURL(), server.url(QStringLiteral("/comment/mobile")));
}

} // namespace
