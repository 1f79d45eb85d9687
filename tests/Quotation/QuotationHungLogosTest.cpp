// The displayed-market choice left again and again while every logo download hangs: each
// opening asks the picture loader again, which keeps one download per address on workers
// of its own, where nothing a trader waits for queues behind them. A logon (trade
// management sends it from the shared queue) then reaches the centre at once, the
// downloads still hanging. A logo's download is bounded by a time of its own, well under
// the exchanges' default.
#include "QuotationTestSupport.h"
#include "Quotation/Controller/Quotation_SelectDisplayMarketVC.h"
#include "Quotation/Controller/Quotation_MultiQuoteBaseVC.h"
#include "Quotation/Controller/Quotation_MultiQuoteVC.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "HttpTrade/HttpExchange.h"
#include "HttpTrade/RemoteImageLoader.h"
#include "platform/RetiredQueues.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/Storyboard.h"
#include "support/FailExchange.h"
#include "support/FakeHttpServer.h"
#include "support/SharedQueueLogon.h"
#include "support/UiTestSupport.h"

#include <QPointer>

#include <condition_variable>
#include <mutex>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class QuotationHungLogosTest : public QuotationFixture {
protected:
    void SetUp() override
    {
        QuotationFixture::SetUp();
        auto m = memory();
        m->setUserID(QStringLiteral("u1"));
        m->initializeData();   // threads made, not started: requests stay queued
        m->tradeModeIDArray = {{QStringLiteral("3"), QStringLiteral("挂牌")}};
        m->signalMarketID = QStringLiteral("-1");
        m->askforDataTimeSpace = 0;
        m->setMarketList(Quotation_TradeType::Quote, {QStringLiteral("31"), QStringLiteral("32"), QStringLiteral("33")});
        Quotation_NSUserDefaultsTools::setQuoteDisplayMarket(QStringList{"31"});
        QuotationCommunicate::registerScreens();
        files.setHandler(
            [this](const RecordedRequest&) {
                std::unique_lock<std::mutex> lock(gate);
                ++arrived;
                changed.notify_all();
                changed.wait(lock, [&] { return !holding; });
                FakeReply reply;
                reply.body = "not a picture";
                return reply;
            },
            FakeHttpServer::Recorded::OnArrival);
        m->fileServer = files.url(QStringLiteral("/"));
        m->setHqMarketInfoArray({{QStringLiteral("3086"), QStringLiteral("甲"), QStringLiteral("logos/a.png"), QStringLiteral("3|31")},
                                 {QStringLiteral("3087"), QStringLiteral("乙"), QStringLiteral("logos/b.png"), QStringLiteral("3|32")},
                                 {QStringLiteral("3088"), QStringLiteral("丙"), QStringLiteral("logos/c.png"), QStringLiteral("3|33")}});
        window = std::make_unique<MainWindow>();
        auto* container = new Quotation_MultiQuoteVC;
        QuotationCommunicate::setTradeMode(container, QStringLiteral("3"), false, true);
        nav = new Quotation_MultiQuoteNavigationVC(container);
        window->setRootViewController(nav);
        window->show();
        settle();
    }
    void TearDown() override
    {
        release();
        EXPECT_TRUE(retiredQueues().waitForDone(20000)) << "a left screen's downloads never ended";
        window.reset();
        settle();
        QuotationFixture::TearDown();
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(gate);
        holding = false;
        changed.notify_all();
    }
    // Opens the choice and leaves it with its downloads under way.
    void openAndLeave()
    {
        QPointer<Quotation_SelectDisplayMarketVC> choice = new Quotation_SelectDisplayMarketVC;
        nav->pushViewController(choice, false);
        settle();
        ASSERT_GT(choice->pendingLogos(), 0);
        delete choice.data();
        settle();
    }

    std::mutex gate;
    std::condition_variable changed;
    bool holding = true;
    int arrived = 0;
    FakeHttpServer files;   // after the gate its handler waits on: stopped first
    std::unique_ptr<MainWindow> window;
    NavigationController* nav = nullptr;
};

} // namespace

TEST_F(QuotationHungLogosTest, ALogonSentAfterTheChoiceWasLeftTwentyFourTimesReachesTheCentreAtOnce)
{
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        openAndLeave();
    }
    {
        std::unique_lock<std::mutex> lock(gate);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return arrived == 3; }));
    }
    EXPECT_EQ(RemoteImageLoader::shared().inFlight(), 3) << "the three logos still hang";

    // The logon form's send, on the shared queue as trade management's logon runs it.
    FakeHttpServer centre;
    sendLogonOnSharedQueue(centre, QStringLiteral("/trade/servlet"), "logon");
    ASSERT_TRUE(pumpUntil([&] { return centre.requestCount() == 1; }, 10000))
        << "the logon queued behind the left screens' downloads";
    {
        std::lock_guard<std::mutex> lock(gate);
        EXPECT_TRUE(holding) << "reached while every logo still hangs";
        EXPECT_EQ(arrived, 3) << "one download per logo, however often the choice was opened";
    }
}

TEST_F(QuotationHungLogosTest, ALogosDownloadIsBoundedByATimeOfItsOwn)
{
    auto watched = std::make_shared<FailExchange>();
    ScopedExchange scoped(watched);
    release();
    QPointer<Quotation_SelectDisplayMarketVC> choice = new Quotation_SelectDisplayMarketVC;
    nav->pushViewController(choice, false);
    ASSERT_TRUE(pumpUntil([&] { return choice && choice->pendingLogos() == 0; }));
    const HttpRequest sent = watched->lastRequest();
    ASSERT_TRUE(sent.url.startsWith(files.url(QStringLiteral("/logos/"))));
    EXPECT_LE(HttpExchange::timeoutMs(sent), 10000) << "a hung logo would keep its worker for the default time-out";
    EXPECT_LT(HttpExchange::timeoutMs(sent), HttpExchange::kDefaultTimeoutMs);
    EXPECT_LE(HttpExchange::connectTimeoutMs(sent), 10000);
}
