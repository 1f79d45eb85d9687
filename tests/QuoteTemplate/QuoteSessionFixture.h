#pragma once
// A session of the invented quote module on the fake trade server, started as the entry
// starts it, on a step clock.
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "QuoteTemplate/QuoteTrade_Threads.h"
#include "QuoteTestExchange.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/AlertController.h"
#include "support/FailExchange.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <QPointer>
#include <atomic>
#include <thread>

namespace qorv::test {

class QuoteSessionTest : public QorvTest {
protected:
    // A twin's tests run the same session under its own profile.
    explicit QuoteSessionTest(QuoteTradeProfile module = alphaQuoteProfile()) : profile(std::move(module)) {}

    void SetUp() override
    {
        QorvTest::SetUp();
        Clock::setCurrent(clock);
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
    }
    void TearDown() override
    {
        for (auto& s : screens) delete s.data();
        SessionStore::disposeProfile(profile.module);
        RetiredThreads::reapAll();
        settle();
        AlertController::dismissPresentedAlerts();
        settle();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }

    static QString rows()
    {
        return commodityRow(QStringLiteral("C3"), QStringLiteral("铜")) +
               commodityRow(QStringLiteral("C1"), QStringLiteral("银"), QStringLiteral("0.5")) +
               commodityRow(QStringLiteral("C2"), QStringLiteral("金"), QStringLiteral("1"));
    }

    QuoteTradeSession sessionOf(const QString& traderID, const QString& marketID = QStringLiteral("m1"))
    {
        QuoteTradeSession s;
        s.tradeModelID = profile.module.tradeModeID;
        s.marketID = marketID;
        s.marketName = QStringLiteral("市场一");
        s.traderID = traderID;
        s.tradeName = QStringLiteral("交易员");
        s.sessionID = 5001;
        s.communicateURL = server.url();
        s.tradeManagerCommunicate = &facade;
        s.httpTrade = std::make_shared<HttpTrade>(server.url());
        return s;
    }

    // The set-up's memory part for trader t1 of market m1 on trade day `day`; waits until
    // both pollers have made their first tick.
    std::shared_ptr<QuoteTrade_MemoryData> startSession(const QString& day = QStringLiteral("20261214"),
                                                        const QString& traderID = QStringLiteral("t1"),
                                                        const QString& marketID = QStringLiteral("m1"))
    {
        server.scriptStart(day, rows());
        auto memory = QuoteTrade_MemoryData::forProfile(profile);
        memory->initializeData();
        memory->setSession(sessionOf(traderID, marketID));
        const int sleeps = clock->sleepsBegun();
        runOnWorker([&] { return memory->initData(); });
        EXPECT_TRUE(clock->waitForSleeps(sleeps + 2)) << "both pollers' first ticks";
        return memory;
    }

    // One second for both pollers.
    bool tick() { return clock->step(1000, 2); }

    // An entry called off the GUI thread, as the cards call it; the GUI thread pumps
    // meanwhile so that the screen can be built there. The screen goes at tear-down.
    template <typename Call>
    ViewController* offGui(Call&& call)
    {
        ViewController* screen = nullptr;
        std::atomic<bool> done{false};
        std::thread worker([&] {
            screen = call();
            done = true;
        });
        EXPECT_TRUE(pumpUntil([&] { return done.load(); }, 30000));
        worker.join();
        if (screen) screens.append(screen);
        return screen;
    }

    static QStringList alertMessages()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out.append(a->message());
        return out;
    }

    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    const QuoteTradeProfile profile;
    QuoteTradeServer server;
    QuoteRecordingFacade facade;
    QList<QPointer<ViewController>> screens;
};

} // namespace qorv::test
