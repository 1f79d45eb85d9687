#pragma once
// A session of the invented module on the loopback servlet, loaded as the entry loads it,
// its pollers on a step clock.
#include "IssueSaleTestExchange.h"
#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/IssueSale_Threads.h"
#include "IssueSaleTemplate/IssueSale_Tools.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/Paths.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/MainWindow.h"
#include "support/FailExchange.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace qorv::test {

class IssueSaleSessionTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        Clock::setCurrent(clock);
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        window = std::make_unique<MainWindow>();
        window->setRootViewController(new ViewController);
        window->show();
        settle();
    }
    void TearDown() override
    {
        SessionStore::disposeProfile(profile.module);
        // The item tables live until a logout disposes them; each test starts a new session.
        IssueSale_SelectItemsUtil(profile).dispose();
        RetiredThreads::reapAll();
        window.reset();
        settle();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }

    IssueSaleSession sessionOf(const QString& traderID, const QString& marketID = QStringLiteral("m1"))
    {
        IssueSaleSession s;
        s.marketID = marketID;
        s.marketName = QStringLiteral("市场一");
        s.traderID = traderID;
        s.sessionID = 5001;
        s.tradeModelID = profile.module.tradeModeID;
        s.tradeManagerCommunicate = &facade;
        s.httpTrade = std::make_shared<HttpTrade>(servlet.url(kOmegaSubscribePath));
        s.tradeHttpTrade = std::make_shared<HttpTrade>(servlet.url(kOmegaTradePath));
        return s;
    }

    // Loads trader t1 of market m1 on `day` with commodities rows and waits for the
    // system-time poller's first tick.
    std::shared_ptr<IssueSale_MemoryData> startSession(const QString& day = QStringLiteral("20261214"),
                                                       const QString& rows = omegaCommodityRows(4),
                                                       const QString& traderID = QStringLiteral("t1"))
    {
        servlet.scriptLoad(day, rows);
        auto memory = IssueSale_MemoryData::forProfile(profile);
        memory->refill(sessionOf(traderID));
        const int sleeps = clock->sleepsBegun();
        runOnWorker([&] { return memory->initData(); });
        EXPECT_TRUE(clock->waitForSleeps(sleeps + 1)) << "the poller's first tick";
        return memory;
    }

    // Trader t of market m1 as trade management hands it over.
    TraderVO traderOf(const QString& traderID)
    {
        TraderVO t;
        t.marketID = QStringLiteral("m1");
        t.marketName = QStringLiteral("市场一");
        t.traderID = traderID;
        t.sessionID = QStringLiteral("5001");
        t.tradeURL = servlet.url(kOmegaTradePath);
        return t;
    }
    // A door run on a worker, as the cards call it; answers the screen (kept till the end).
    template <typename Door>
    ViewController* open(Door&& door)
    {
        ViewController* screen = runOnWorker(std::forward<Door>(door));
        owned.emplace_back(screen);
        return screen;
    }

    QString bufferDir() const { return Paths::safeJoin(Paths::temporary(), QStringLiteral("buffer")); }
    static QStringList alertMessages()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out.append(a->message());
        return out;
    }

    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    const IssueSaleProfile profile = omegaProfile();
    OmegaServlet servlet;
    OmegaFacade facade;
    std::unique_ptr<MainWindow> window;
    std::vector<std::unique_ptr<ViewController>> owned;
};

// A page of the invented module that takes the commodity its container hands over.
class OmegaTakingPage : public ViewController, public IssueSale_CommodityTaker {
public:
    void takeCommodity(const QString& commodityID, const QString& sellVHolding) override
    {
        taken.append(commodityID + QLatin1Char('/') + sellVHolding);
    }
    QStringList taken;
};

// Rows of the invented module's deals and orders as plain records, numbers given.
template <typename Row>
IssueSale_MemoryData::Rows numberedRows(const QStringList& numbers, QString Row::*field)
{
    IssueSale_MemoryData::Rows rows;
    for (const QString& n : numbers) {
        auto row = std::make_shared<Row>();
        (*row).*field = n;
        rows.append(row);
    }
    return rows;
}

} // namespace qorv::test
