#pragma once
// The start every walk of an M3 issue or sale module against the built demo exchange
// shares: the demo serving the M3 market, the module's screens registered, a phone-sized
// window, and demo001 logged on over the module's servlet. The twin gives the module's
// profile, entry class, servlet path, screen registration and trader record.
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/NetworkProbe.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/MainWindow.h"
#include "support/DemoExchangeProcess.h"
#include "support/DemoTrader.h"
#include "support/FailExchange.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <gtest/gtest.h>
#include <memory>

namespace qorv::test {

template <typename Twin>
class IssueSaleM3DemoWalk : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        // The demo serves the M3 market while this is set.
        qputenv("QORV_DEMO_GENERATION", "m3");
        const bool started = demo.start(50, demoArguments());
        qunsetenv("QORV_DEMO_GENERATION");
        ASSERT_TRUE(started);
        Twin::registerScreens();
        url = QStringLiteral("http://127.0.0.1:%1").arg(demo.tradePort) + Twin::servletPath();
        window = std::make_unique<MainWindow>();
        window->resize(390, 844);
        window->setRootViewController(new ViewController);
        window->show();
        settle();
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window.reset();
        typename Twin::Entry().logout();
        RetiredThreads::reapAll();
        settle();
        ModuleRegistry::reset();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    // Options the walk starts the demo with (none: the plain M3 market).
    virtual QStringList demoArguments() const { return {}; }
    std::shared_ptr<TraderVO> logon()
    {
        const QString session = demoTraderSession(url);
        if (session.isEmpty()) return nullptr;
        TraderVO t;
        t.marketID = QStringLiteral("3086");
        t.marketName = QStringLiteral("千瓦演示交易中心");
        t.traderID = QStringLiteral("demo001");
        t.sessionID = session;
        t.tradeModelID = Twin::profile().module.tradeModeID;
        t.modelID = Twin::profile().module.tradeModeID;
        t.tradeURL = url;
        // The card asks for the rights on its worker.
        return runOnWorker([&] { return Twin::trader(entry, t, url); });
    }
    static QStringList alerts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->message();
        return out;
    }

    DemoExchangeProcess demo;
    QString url;
    RecordingHost host;
    typename Twin::Entry entry;
    std::unique_ptr<MainWindow> window;
};

} // namespace qorv::test
