#pragma once
// The stage of a walk against the built demo exchange: a network that always answers, the
// exchange started for the test, the phone-sized window, and a tear-down that closes what
// a module left open (alerts, the module's session and its threads, registered entries)
// in the order that lets each piece go while the next still stands.
#include "FrameworkInterface/ModuleEntries.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/NetworkProbe.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ViewController.h"
#include "support/DemoExchangeProcess.h"
#include "support/DemoTrader.h"
#include "support/FailExchange.h"
#include "support/UiTestSupport.h"

#include <memory>
#include <optional>

namespace qorv::test {

class DemoWalkTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window.reset();
        settle();
        logoutModules();
        RetiredThreads::reapAll();
        settle();
        releaseAfterLogout();
        ModuleRegistry::reset();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    // Each walk logs its modules out: their pollers are then retired and reaped.
    virtual void logoutModules() = 0;
    // What the walk holds beyond the module, let go once the module's threads are gone.
    virtual void releaseAfterLogout() {}

    // Starts the exchange (quotation ticks every tickMs, extra arguments after the ports)
    // and shows an empty window; false when the exchange did not start.
    bool startDemo(int tickMs = 50, const QStringList& extraArguments = {})
    {
        if (!demo.start(tickMs, extraArguments)) return false;
        window = std::make_unique<MainWindow>();
        window->resize(390, 844);
        window->setRootViewController(new ViewController);
        window->show();
        settle();
        return true;
    }
    // The exchange's servlet at path ("sale-frontend-trade").
    QString servlet(const char* path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2/mobileHttpServlet").arg(demo.tradePort).arg(QLatin1String(path));
    }
    // demo001 logged on at the servlet at url as trade management hands a trader to a
    // module card, or nothing when the logon is refused.
    static std::optional<TraderVO> demoTrader(const QString& url, const QString& marketID, const QString& marketName,
                                              const QString& tradeModelID)
    {
        const QString session = demoTraderSession(url);
        if (session.isEmpty()) return std::nullopt;
        TraderVO t;
        t.marketID = marketID;
        t.marketName = marketName;
        t.traderID = QStringLiteral("demo001");
        t.sessionID = session;
        t.tradeModelID = tradeModelID;
        t.tradeURL = url;
        return t;
    }

    DemoExchangeProcess demo;
    std::unique_ptr<MainWindow> window;
};

} // namespace qorv::test
