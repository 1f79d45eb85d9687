// What one XML reply may hold: a list beyond the row bound or a document beyond the
// element bound is refused whole, before it costs a record or a node per element, and the
// trader is told the reply was too large (not that the network failed).
#include "HttpTrade/HTTPCommunicate.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/RequestVO.h"
#include "platform/Errors.h"
#include "platform/Settings.h"
#include "platform/MainQueue.h"
#include "support/FailExchange.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"
#include "support/WorkerDoor.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>

#include <gtest/gtest.h>

using namespace qorv;
using qorv::test::FakeHttpServer;
using qorv::test::FakeReply;

using qorv::test::runOnWorker;

namespace {

// The threads rows were built on: a row is made by the parse, so its thread is the parse's.
QMutex rowThreadsMutex;
QList<QThread*> rowThreads;

class Bound_RowVO : public Record {
    QORV_RECORD(Bound_RowVO, Record)
public:
    Bound_RowVO()
    {
        QMutexLocker lock(&rowThreadsMutex);
        rowThreads.append(QThread::currentThread());
    }
    QString id, price;
};
QORV_FIELDS(Bound_RowVO, QORV_S("ID", id), QORV_S("P", price))

class Bound_ResultVO : public ResponseResultVO {
    QORV_RECORD(Bound_ResultVO, ResponseResultVO)
};
QORV_FIELDS(Bound_ResultVO)

QORV_LIST_REPLY(Bound_ResponseVO, Bound_ResultVO, Bound_RowVO);
QORV_LIST_REPLY_FIELDS(Bound_ResponseVO)

class Bound_RequestVO : public RequestVO {
    QORV_RECORD(Bound_RequestVO, RequestVO)
    QORV_QUERY("bound_query", Bound_ResponseVO)
};
QORV_FIELDS(Bound_RequestVO)

// A reply of rows rows, each "<REC><ID>n</ID><P>1.5</P></REC>" (three elements).
QByteArray listReply(int rows, const QByteArray& extraInRow = QByteArray())
{
    QByteArray doc = "<?xml version='1.0' encoding='GBK'?><DWIK_MOBILE><REP name='bound_query'><RESULT><RETCODE>0</RETCODE>"
                     "<MESSAGE>ok</MESSAGE></RESULT><RESULTLIST>";
    for (int i = 0; i < rows; ++i)
        doc += "<REC><ID>" + QByteArray::number(i) + "</ID><P>1.5</P>" + extraInRow + "</REC>";
    return doc + "</RESULTLIST></REP></DWIK_MOBILE>";
}

class ReplyBoundsTest : public qorv::test::QorvTest {
protected:
    void bound(qint64 rows, qint64 elements)
    {
        Settings::setValue(QString::fromLatin1(SettingKeys::kMaxListRows), rows);
        Settings::setValue(QString::fromLatin1(SettingKeys::kMaxReplyElements), elements);
    }
};

TEST_F(ReplyBoundsTest, ListsUpToTheBoundsAreReadAndBeyondThemRefusedWhole)
{
    // listReply holds 6 elements around its rows (DWIK_MOBILE, REP, RESULT, RETCODE,
    // MESSAGE, RESULTLIST) and 3 in each row.
    struct Case {
        const char* name;
        qint64 rowBound, elementBound;
        int rows;
        QByteArray extraInRow;
        bool taken;
    } cases[] = {
        {"rows exactly at the row bound", 4, 1000, 4, {}, true},
        {"one row over the row bound", 4, 1000, 5, {}, false},
        {"an empty list", 4, 1000, 0, {}, true},
        {"elements exactly at the element bound", 100, 6 + 3 * 5, 5, {}, true},
        {"one element over the element bound", 100, 6 + 3 * 5 - 1, 5, {}, false},
        // Unknown children are no fields, but each is a parse node all the same.
        {"small unknown elements count", 100, 6 + 3 * 5, 5, "<X/>", false},
        {"end tags, comments and declarations do not count", 100, 6 + 3 * 5, 5, "<!-- a -->", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bound(c.rowBound, c.elementBound);
        HTTPCommunicate transport(QStringLiteral("http://127.0.0.1:9/unused"));
        Bound_RequestVO req;
        Bound_ResponseVO rep;
        try {
            transport.readReplyBody(&req, rep, listReply(c.rows, c.extraInRow));
            ASSERT_TRUE(c.taken) << "taken";
            ASSERT_TRUE(rep.resultList || c.rows == 0);
            const qsizetype read = rep.resultList ? rep.resultList->recs.size() : 0;
            EXPECT_EQ(read, c.rows);
            if (c.rows > 0) { EXPECT_EQ(rep.resultList->recs.last()->id, QString::number(c.rows - 1)); }
        } catch (const ReplyTooLargeException&) {
            EXPECT_FALSE(c.taken) << "refused";
        }
    }
}

TEST_F(ReplyBoundsTest, RefusalReachesTheSenderAsItsOwnError)
{
    FakeHttpServer server;
    bound(3, 1000);
    struct Case {
        const char* name;
        QByteArray body;
        std::optional<qint64> code;   // none: the reply is taken
    } cases[] = {
        {"a list within the bound", listReply(3), std::nullopt},
        {"a list over the bound", listReply(4), HttpTrade::ErrorReplyTooLarge},
        // A cut reply stays what it was, a failure of the exchange (the tests' probe finds no
        // network), not a size refusal.
        {"a cut list", listReply(4).left(120), HttpTrade::ErrorNetworkUnavailable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeReply reply;
        reply.body = c.body;
        server.setDefaultReply(reply);
        HttpTrade trade(server.url());
        Bound_RequestVO req;
        const auto typed = runOnWorker([&] { return trade.sendSync<Bound_ResponseVO>(&req); });
        ASSERT_EQ(typed.ok(), !c.code.has_value());
        if (!c.code) {
            EXPECT_EQ(typed->resultList->recs.size(), 3);
            continue;
        }
        EXPECT_EQ(typed.error->code, *c.code);
        if (*c.code == HttpTrade::ErrorReplyTooLarge) {
            EXPECT_EQ(typed.error->localizedDescription, QStringLiteral("服务器返回的数据过多，超出了客户端可显示的上限"));
            // The server answered: a request that moves money reads this as an unknown outcome.
            EXPECT_TRUE(HttpTrade::requestWasSent(*typed.error));
        }
    }
}

TEST_F(ReplyBoundsTest, RowsAreBuiltOffTheGuiThreadWhichTurnsMeanwhileAndGetsTheReplyWhole)
{
    // The exchange holds its reply until released: the GUI thread must go on turning.
    auto exchange = test::FailExchange::answering(listReply(3));
    exchange->setFault(test::FailExchange::Fault::Delay, 60000);
    HttpExchange::setCurrent(exchange);
    struct Restore {
        ~Restore() { HttpExchange::setCurrent(nullptr); }
    } restore;
    {
        QMutexLocker lock(&rowThreadsMutex);
        rowThreads.clear();
    }
    HttpTrade trade(QStringLiteral("http://127.0.0.1:9/bound"));
    QObject receiver;
    std::optional<TypedReply<Bound_ResponseVO>> got;
    QThread* deliveredOn = nullptr;
    trade.sendAsync<Bound_ResponseVO>(std::make_shared<const Bound_RequestVO>(), &receiver,
                                      [&](TypedReply<Bound_ResponseVO> r) {
                                          deliveredOn = QThread::currentThread();
                                          got = std::move(r);
                                      });
    ASSERT_TRUE(exchange->waitUntilFaulting());
    bool turned = false;
    MainQueue::post([&] { turned = true; });
    EXPECT_TRUE(test::pumpUntil([&] { return turned; })) << "the GUI thread answers while the reply is under way";
    EXPECT_FALSE(got.has_value());

    exchange->release();
    ASSERT_TRUE(test::pumpUntil([&] { return got.has_value(); }, 10000));
    ASSERT_TRUE(got->ok());
    EXPECT_EQ(got->reply->resultList->recs.size(), 3) << "handed over whole, once";
    EXPECT_EQ(deliveredOn, QCoreApplication::instance()->thread());
    QMutexLocker lock(&rowThreadsMutex);
    ASSERT_FALSE(rowThreads.isEmpty());
    for (QThread* t : rowThreads) EXPECT_NE(t, QCoreApplication::instance()->thread()) << "a row built on the GUI thread";
}

TEST_F(ReplyBoundsTest, DefaultsHoldWhereTheSettingsAreUnsetOrNotPositive)
{
    EXPECT_EQ(ResponseVO::maxListRows(), ResponseVO::kDefaultMaxListRows);
    EXPECT_EQ(ResponseVO::maxReplyElements(), ResponseVO::kDefaultMaxReplyElements);
    bound(0, -5);
    EXPECT_EQ(ResponseVO::maxListRows(), ResponseVO::kDefaultMaxListRows);
    EXPECT_EQ(ResponseVO::maxReplyElements(), ResponseVO::kDefaultMaxReplyElements);
    bound(25, 700);
    EXPECT_EQ(ResponseVO::maxListRows(), 25);
    EXPECT_EQ(ResponseVO::maxReplyElements(), 700);
}

} // namespace
