// Faults of the wire that a fake server cannot make: a body cut short, a reply that
// stalls after its headers, a body over the cap. Each must fail cleanly, never leave a
// half-filled record or a half-written file, and never outlast its time-out.
#include "HttpTrade/HTTPCommunicate.h"
#include "HttpTrade/HttpExchange.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/NetWorkFile.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "support/FailExchange.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"
#include "support/WorkerDoor.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace qorv;
using qorv::test::FailExchange;
using qorv::test::FakeHttpServer;
using qorv::test::FakeReply;
using qorv::test::ScopedExchange;

using qorv::test::runOnWorker;

namespace {

// A whole reply, then blank lines a parser skips: cut right after the document, the
// bytes that arrived still read as a complete reply.
const QByteArray kLogoffDocument = "<DWIK_MOBILE><REP name='user_logoff'><RESULT><RETCODE>0</RETCODE><MESSAGE>ok</MESSAGE>"
                                   "</RESULT></REP></DWIK_MOBILE>";
// The 64 line feeds carry no content. A cut at kLogoffDocument.size() therefore loses only
// padding, and the fault can be seen only from the missing length, not from the XML.
const QByteArray kLogoffPadded = kLogoffDocument + QByteArray(64, '\n');

// QorvTest points the network probe at a closed local port: failed exchanges are error 4.
class ExchangeFaultTest : public qorv::test::QorvTest {
protected:
    static std::unique_ptr<LogoffReqVO> logoffRequest()
    {
        auto req = std::make_unique<LogoffReqVO>();
        req->userID = QStringLiteral("T01");
        req->sessionID = QStringLiteral("88");
        return req;
    }

    // Hidden files and subfolders are included, so a partial file left under another name is found
    // too. A folder that does not exist gives an empty list.
    QStringList filesUnder(const QString& root) const
    {
        QStringList out;
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) out.append(it.next());
        return out;
    }

    FakeHttpServer server;
};

TEST_F(ExchangeFaultTest, XmlBodyCutShortIsErrorFourAndNoRecord)
{
    const struct {
        const char* name;
        // How many body bytes get through. indexOf("0</RETCODE>") stops just before the 0, leaving
        // an open tag without a value; size() - 5 leaves the closing root as "</DWIK_MO".
        qsizetype cutAfter;
    } cases[] = {
        {"nothing of the body", 0},
        {"inside the return code", kLogoffDocument.indexOf("0</RETCODE>")},
        {"before the closing root", kLogoffDocument.size() - 5},
        {"the whole document but not its padding", kLogoffDocument.size()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cut = FailExchange::answering(kLogoffPadded);
        cut->setFault(FailExchange::Fault::CutAfter, c.cutAfter);
        cut->setUrlPrefix(server.url());
        // Takes effect for one pass of the loop only, so the next case starts with its own cut.
        ScopedExchange scoped(cut);

        HTTPCommunicate transport(server.url());
        auto req = logoffRequest();
        std::optional<QorvError> error;
        // The transport is tried by itself first: it must return null and fill error, even where
        // the bytes that arrived would parse as a full reply.
        EXPECT_EQ(runOnWorker([&] { return transport.getResponseVOByRequestVO(req.get(), &error); }), nullptr);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code, HttpTrade::ErrorNetworkUnavailable);

        // Through the dispatcher the caller gets a plain record with the error.
        HttpTrade dispatcher(server.url());
        const auto rep = runOnWorker([&] { return dispatcher.sendSynchronousRequestVO(req.get()); });
        ASSERT_TRUE(rep && rep->error);
        EXPECT_EQ(std::dynamic_pointer_cast<LogoffRepVO>(rep), nullptr);
        EXPECT_EQ(rep->error->code, HttpTrade::ErrorNetworkUnavailable);
    }
    // The uncut reply reads, so the cases above fail for the cut alone.
    ScopedExchange whole(FailExchange::answering(kLogoffPadded));
    HttpTrade dispatcher(server.url());
    // The temporary record is destroyed only after sendSync has returned, so passing its raw
    // pointer is fine here.
    const auto rep = runOnWorker([&] { return dispatcher.sendSync<LogoffRepVO>(logoffRequest().get()); });
    ASSERT_TRUE(rep.ok());
    EXPECT_EQ(rep->result->retMessage, QStringLiteral("ok"));
}

TEST_F(ExchangeFaultTest, StalledReplyMeetsTheTransportTimeOut)
{
    // The server has a whole reply ready, so the failure comes from the stall and not from a bad
    // answer.
    server.setDefaultReply([] { FakeReply r; r.body = kLogoffDocument; return r; }());
    auto stalled = std::make_shared<FailExchange>();
    stalled->setUrlPrefix(server.url());
    stalled->setFault(FailExchange::Fault::StallAfterHeaders);
    ScopedExchange scoped(stalled);

    // One second here has to show up as 1000 ms in the request below: the transport counts in
    // seconds, the exchange in milliseconds.
    HTTPCommunicate transport(server.url(), 1);
    auto req = logoffRequest();
    QElapsedTimer timer;
    timer.start();
    std::optional<QorvError> error;
    EXPECT_EQ(runOnWorker([&] { return transport.getResponseVOByRequestVO(req.get(), &error); }), nullptr);
    const qint64 took = timer.elapsed();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, HttpTrade::ErrorNetworkUnavailable);
    EXPECT_EQ(stalled->lastRequest().timeoutMs, 1000) << "the transport's own time-out goes with the request";
    // The lower bound shows that the call really waited for the time-out and did not fail at once.
    // The upper bound leaves room for a slow machine, yet would catch a wait that ignores the one
    // second.
    EXPECT_GE(took, 900);
    EXPECT_LT(took, 4000);
}

TEST_F(ExchangeFaultTest, StalledDownloadMeetsTheSettingAndStoresNothing)
{
    FakeReply file;
    file.body = "PNG";
    file.contentType = QStringLiteral("application/octet-stream");
    server.setDefaultReply(file);
    // The download call takes no time-out argument, so this setting is the only way to shorten its
    // wait to 300 ms.
    Settings::setValue(QString::fromLatin1(SettingKeys::kTransferTimeoutMs), 300);
    auto stalled = std::make_shared<FailExchange>();
    stalled->setFault(FailExchange::Fault::StallAfterHeaders);
    ScopedExchange scoped(stalled);

    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(runOnWorker([&] {
        return NetWorkFile::downloadFileWithUrl(server.url(QStringLiteral("/a.png")), Paths::documents() + "/images",
                                                QStringLiteral("a.png"));
    }));
    EXPECT_GE(timer.elapsed(), 250);
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_EQ(HttpExchange::timeoutMs(stalled->lastRequest()), 300);
    // Searches all of the documents folder, not just images, so a partial file put elsewhere would
    // count as well.
    EXPECT_TRUE(filesUnder(Paths::documents()).isEmpty());
}

TEST_F(ExchangeFaultTest, BodyOverTheCapFailsCleanly)
{
    FakeReply padded;
    padded.body = kLogoffPadded;   // a reply that reads whole when taken in
    server.setDefaultReply(padded);
    struct Case {
        const char* name;
        // The cap is inclusive: a body of exactly this many bytes is taken, and one byte more than
        // the cap fails.
        qint64 cap;
        bool taken;
    } cases[] = {
        {"cap above the body", kLogoffPadded.size() + 1, true},
        {"cap exactly the body", kLogoffPadded.size(), true},
        {"cap one byte short", kLogoffPadded.size() - 1, false},
        {"cap far below", 16, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::setValue(QString::fromLatin1(SettingKeys::kMaxReplyBytes), c.cap);

        HTTPCommunicate transport(server.url());
        auto req = logoffRequest();
        std::optional<QorvError> error;
        const auto rep = runOnWorker([&] { return transport.getResponseVOByRequestVO(req.get(), &error); });
        EXPECT_EQ(rep != nullptr, c.taken);
        // Exactly one of reply and error is set, in the good cases as in the bad ones.
        EXPECT_EQ(error.has_value(), !c.taken);
        // The server answered: too much, not an unreachable network.
        if (error) {
            EXPECT_EQ(error->code, HttpTrade::ErrorReplyTooLarge);
        }

        const QString folder = Paths::documents() + QStringLiteral("/capped");
        // The same setting limits file downloads, so each cap is tried on this path with the same
        // body.
        EXPECT_EQ(runOnWorker([&] { return NetWorkFile::downloadFileWithUrl(server.url(QStringLiteral("/f.bin")), folder, QStringLiteral("f.bin")); }), c.taken);
        EXPECT_EQ(filesUnder(folder).size(), c.taken ? 1 : 0);
        // Without this, the file stored by the first two cases would still be there when the later
        // ones expect an empty folder.
        QDir(folder).removeRecursively();
    }
}

// Uses the real exchange against a live local server, to check the failure kinds that the cases
// above produce artificially.
TEST_F(ExchangeFaultTest, RealExchangeReportsItsFailureKinds)
{
    const QString closed = QStringLiteral("http://127.0.0.1:%1/").arg(FakeHttpServer::closedPort());
    FakeReply slow;
    slow.body = "late";
    slow.delayMs = 2000;
    server.setReply(QStringLiteral("/slow"), slow);
    FakeReply big;
    big.body = QByteArray(4096, 'x');
    server.setReply(QStringLiteral("/big"), big);
    FakeReply page;
    page.status = 404;
    page.body = "<html>not here</html>";
    server.setReply(QStringLiteral("/missing"), page);

    struct Case {
        const char* name;
        QString url;
        int timeoutMs;
        // 0 sets no limit: the 404 page has a body and is still taken in full.
        qint64 cap;
        HttpFailure failure;
        // 0 where no answer came at all. Over the cap the status is still 200, because the headers
        // arrived before the body was refused. A 404 is a complete answer, so its failure is None.
        int status;
    } cases[] = {
        {"nothing listens", closed, 2000, 0, HttpFailure::Unreachable, 0},
        {"not http", QStringLiteral("file:///etc/passwd"), 2000, 0, HttpFailure::Unreachable, 0},
        {"answer later than the time-out", server.url(QStringLiteral("/slow")), 300, 0, HttpFailure::TimedOut, 0},
        {"body over the cap", server.url(QStringLiteral("/big")), 2000, 1000, HttpFailure::TooLarge, 200},
        {"error page is an answer", server.url(QStringLiteral("/missing")), 2000, 0, HttpFailure::None, 404},
    };
    // One exchange serves all the cases in turn, so a failure must leave nothing behind that
    // changes the next result.
    CurlExchange exchange;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request;
        request.url = c.url;
        request.timeoutMs = c.timeoutMs;
        request.maxBodyBytes = c.cap;
        const HttpResponse reply = runOnWorker([&] { return exchange.perform(request); });
        EXPECT_EQ(reply.failure, c.failure) << reply.errorText.toStdString();
        EXPECT_EQ(reply.status, c.status);
        // Success and an error text exclude each other: a failed reply has to carry a text, and a
        // good one, the 404 page included, must have none.
        EXPECT_EQ(reply.ok(), reply.errorText.isEmpty());
    }
}

} // namespace
