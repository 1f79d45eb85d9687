// The one picture loader against a fake file server on 127.0.0.1 that can hold every
// download until the test lets it answer.
#include "HttpTrade/HttpExchange.h"
#include "HttpTrade/RemoteImageLoader.h"
#include "platform/CancelToken.h"
#include "platform/Clock.h"
#include "support/FailExchange.h"
#include "support/FakeHttpServer.h"
#include "support/HeldFileServer.h"
#include "support/SharedQueueLogon.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QObject>

#include <algorithm>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

using namespace qorv;
using qorv::test::FailExchange;
using qorv::test::FakeHttpServer;
using qorv::test::FakeReply;
using HeldFiles = qorv::test::HeldFileServer;
using qorv::test::pumpUntil;
using qorv::test::ScopedExchange;
using qorv::test::sendLogonOnSharedQueue;

namespace {

// A good answer; tests swap it with notFound() through setDefaultReply to decide how the next
// download ends.
FakeReply picture()
{
    FakeReply r;
    r.body = qorv::test::redPixelPng();
    r.contentType = QStringLiteral("image/png");
    return r;
}

// Neither the status nor the HTML body can yield a picture, so the asker is handed a null image.
FakeReply notFound()
{
    FakeReply r;
    r.status = 404;
    r.body = "<html>not found</html>";
    r.contentType = QStringLiteral("text/html");
    return r;
}

// What one asker was handed.
struct Answer {
    // Kept apart from the image because a failed download also calls back, with a null image; the
    // image alone could not tell "failed" from "not answered yet".
    bool called = false;
    QImage image;
};

class RemoteImageLoaderTest : public qorv::test::QorvTest {
protected:
    // One loader serves all the tests, so the exact inFlight() counts below rely on no download
    // being left over from an earlier test.
    RemoteImageLoader& loader() { return RemoteImageLoader::shared(); }
    // Asks for url on behalf of context; the answer lands in *answer.
    void ask(const QString& url, const QObject* context, const std::shared_ptr<Answer>& answer)
    {
        // The lambda holds its own reference to the answer, so a late callback still writes to
        // live memory after the asking test has dropped its copy.
        loader().load(url, context, [answer](const QImage& image) {
            answer->called = true;
            answer->image = image;
        });
    }
};

} // namespace

TEST_F(RemoteImageLoaderTest, OneDownloadPerAddressWhoeverAsksAndEveryAskerGetsThePicture)
{
    HeldFiles files;
    const QString url = files.url(QStringLiteral("/logo/3086.png"));
    QObject screens;
    std::vector<std::shared_ptr<Answer>> answers;
    // A cell shown again and again, and other screens, all asking while the file hangs.
    for (int i = 0; i < 12; ++i) {
        answers.push_back(std::make_shared<Answer>());
        ask(url, &screens, answers.back());
    }
    // Held on the heap so that this asker can be destroyed in the middle of the download, while
    // the others live on.
    auto gone = std::make_unique<QObject>();
    auto goneAnswer = std::make_shared<Answer>();
    ask(url, gone.get(), goneAnswer);
    // The server holds the file, so the counts that follow are read while the download is surely
    // still running.
    ASSERT_TRUE(files.waitForArrivals(1));
    EXPECT_EQ(loader().inFlight(), 1);
    // Twelve askers from the loop plus the one about to go, all on a single download.
    EXPECT_EQ(loader().waiting(url), 13);
    gone.reset();   // a screen left before its picture came

    files.release();
    ASSERT_TRUE(pumpUntil([&] { return std::all_of(answers.begin(), answers.end(), [](auto& a) { return a->called; }); }));
    for (const auto& a : answers) EXPECT_EQ(a->image.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_FALSE(goneAnswer->called) << "an answer for a screen that has gone";
    EXPECT_EQ(files.requestCount(), 1);
    EXPECT_EQ(loader().inFlight(), 0);

    // What arrived is kept: the next asker reads it without the network.
    EXPECT_EQ(RemoteImageLoader::cached(url).pixelColor(0, 0), QColor(Qt::red));
    auto later = std::make_shared<Answer>();
    ask(url, &screens, later);
    ASSERT_TRUE(pumpUntil([&] { return later->called; }));
    EXPECT_FALSE(later->image.isNull());
    EXPECT_EQ(files.requestCount(), 1);
}

// Every logo hung: the loader keeps to its few workers, and what a trader waits for on the
// shared queue (a logon) reaches the centre at once.
TEST_F(RemoteImageLoaderTest, HungPicturesKeepToTheLoadersFewWorkersAndALogonGoesOutAtOnce)
{
    HeldFiles files;
    QObject screen;
    // Three times the workers, so that two thirds of the addresses must queue while the first
    // third hangs.
    constexpr int kAddresses = 3 * RemoteImageLoader::kWorkers;
    std::vector<std::shared_ptr<Answer>> answers;
    for (int i = 0; i < kAddresses; ++i) {
        answers.push_back(std::make_shared<Answer>());
        // Each address differs; equal ones would be joined into one download and leave workers
        // idle.
        ask(files.url(QStringLiteral("/logos/%1.png").arg(i)), &screen, answers.back());
    }
    // The logon is sent only once every worker is taken, otherwise it could slip through before
    // the loader was full.
    ASSERT_TRUE(files.waitForArrivals(RemoteImageLoader::kWorkers));

    FakeHttpServer centre;
    sendLogonOnSharedQueue(centre, QStringLiteral("/uic-frontend/mobileHttpServlet"), "user_login");
    ASSERT_TRUE(pumpUntil([&] { return centre.requestCount() == 1; })) << "the logon queued behind the pictures";
    EXPECT_EQ(files.arrived(), RemoteImageLoader::kWorkers) << "more downloads at once than the loader's workers";
    // Queued addresses count as in flight too, although only kWorkers of them have reached the
    // server.
    EXPECT_EQ(loader().inFlight(), kAddresses);

    files.release();
    ASSERT_TRUE(pumpUntil([&] { return std::all_of(answers.begin(), answers.end(), [](auto& a) { return a->called; }); }));
    EXPECT_EQ(files.requestCount(), kAddresses);
    // The earlier check saw only the hung moment; this one covers the whole run, including the
    // queue draining after the release.
    EXPECT_EQ(files.mostAtOnce(), RemoteImageLoader::kWorkers);
}

TEST_F(RemoteImageLoaderTest, AFailedAddressIsNotAskedAgainWithinItsTimeAndIsAfter)
{
    // Time moves only through advance(), so the edge of the failure memory can be hit to the
    // millisecond without sleeping.
    auto clock = std::make_shared<ManualClock>();
    Clock::setCurrent(clock);
    FakeHttpServer files;
    files.setDefaultReply(notFound());
    const QString url = files.url(QStringLiteral("/logo/missing.png"));
    QObject screen;
    // Asks once and answers whether a picture came.
    const auto askOnce = [&] {
        // A fresh answer for each call, since a reused one would still have called set and end the
        // wait at once.
        auto answer = std::make_shared<Answer>();
        ask(url, &screen, answer);
        EXPECT_TRUE(pumpUntil([&] { return answer->called; }));
        return !answer->image.isNull();
    };

    EXPECT_FALSE(askOnce());
    EXPECT_EQ(files.requestCount(), 1);
    EXPECT_FALSE(askOnce()) << "told at once";
    // One millisecond short of the limit the failure still holds, and the advance by 1 below lands
    // exactly on it, where the address is free again. With a limit of 1000, age 999 is refused and
    // 1000 is asked. The refused asks in between must not restart the time, or that last
    // millisecond would not be enough.
    clock->advance(RemoteImageLoader::kFailureMemoryMs - 1);
    EXPECT_FALSE(askOnce());
    EXPECT_EQ(files.requestCount(), 1) << "asked again within the time a failure is remembered";

    clock->advance(1);
    files.setDefaultReply(picture());
    EXPECT_TRUE(askOnce()) << "the address is asked again once its time is over";
    EXPECT_EQ(files.requestCount(), 2);
}

TEST_F(RemoteImageLoaderTest, ADownloadIsBoundedByATimeOfItsOwn)
{
    FakeHttpServer files;
    files.setDefaultReply(picture());
    auto watched = std::make_shared<FailExchange>();
    // Has to be in place before the ask, so that the loader's request passes through the recording
    // exchange.
    ScopedExchange scoped(watched);
    QObject screen;
    auto answer = std::make_shared<Answer>();
    ask(files.url(QStringLiteral("/logo/a.png")), &screen, answer);
    ASSERT_TRUE(pumpUntil([&] { return answer->called; }));
    const HttpRequest sent = watched->lastRequest();
    // Makes sure the recorded request is this picture's before its time limits are judged.
    ASSERT_EQ(sent.url, files.url(QStringLiteral("/logo/a.png")));
    EXPECT_EQ(HttpExchange::timeoutMs(sent), RemoteImageLoader::kTimeoutMs);
    EXPECT_LE(HttpExchange::connectTimeoutMs(sent), RemoteImageLoader::kTimeoutMs);
    EXPECT_LT(RemoteImageLoader::kTimeoutMs, HttpExchange::kDefaultTimeoutMs) << "a hung picture would keep its worker a minute";
}

// An asker whose wait was given up (its cancel token) asked first: the one download still
// belongs to everyone who waits for it.
TEST_F(RemoteImageLoaderTest, AFirstAskerThatGaveUpEndsTheDownloadForNoOne)
{
    HeldFiles files;
    const QString url = files.url(QStringLiteral("/logo/b.png"));
    QObject screen;
    auto first = std::make_shared<Answer>(), second = std::make_shared<Answer>();
    const CancelToken token = CancelToken::create();
    {
        // The scope covers the first ask alone; the second, made after it closes, does not run
        // under the token.
        const CancelToken::Scope scope(token);
        ask(url, &screen, first);
    }
    ask(url, &screen, second);
    ASSERT_TRUE(files.waitForArrivals(1));
    ASSERT_EQ(loader().waiting(url), 2);
    // Cancelled while the file is still held, so the download is caught under way. The first asker
    // is still called back, but what it gets is left open; only the second must have the picture.
    token.cancel();
    files.release();
    ASSERT_TRUE(pumpUntil([&] { return first->called && second->called; }));
    EXPECT_FALSE(second->image.isNull());
    EXPECT_EQ(files.requestCount(), 1);
}

TEST_F(RemoteImageLoaderTest, AWaitOffTheGuiThreadJoinsTheDownloadUnderWayAndTheGuiThreadNeverWaits)
{
    HeldFiles files;
    const QString url = files.url(QStringLiteral("/share/logo.png"));
    // Nothing has been released yet, so a call that really waited here would hang the test. It
    // returns a null image but still starts the download.
    EXPECT_TRUE(loader().wait(url).isNull()) << "the GUI thread answered what is kept, at once";
    ASSERT_TRUE(files.waitForArrivals(1)) << "and the download went on for the next asker";

    QImage waited;
    std::thread worker([&] { waited = loader().wait(url); });
    // The GUI thread's call still counts as one waiter, and the worker makes two.
    ASSERT_TRUE(pumpUntil([&] { return loader().waiting(url) == 2; })) << "the worker joined the download under way";
    files.release();
    // Joining comes before waited is read, because the worker writes it. It also blocks the GUI
    // thread, so the worker's wait has to finish without the event loop turning.
    worker.join();
    EXPECT_EQ(waited.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(files.requestCount(), 1);
    EXPECT_TRUE(loader().wait(QString()).isNull());
}
