#pragma once
// The stage of a walk against the built demo exchange: a network that always answers, the
// exchange started for the test, the phone-sized window, and a tear-down that closes what
// a module left open (alerts, the module's session and its threads, registered entries)
// in the order that lets each piece go while the next still stands.
#include "FrameworkInterface/ModuleEntries.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/NetworkProbe.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "support/DemoExchangeProcess.h"
#include "support/DemoTrader.h"
#include "support/FailExchange.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <QPointer>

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

    // The order confirmation presented over the window, if any.
    UtilTradeOrderAlertViewController* confirmation() const
    {
        return qobject_cast<UtilTradeOrderAlertViewController*>(window->rootViewController()->topPresentedViewController());
    }
    // The messages of the alerts shown, oldest first.
    static QStringList alerts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->message();
        return out;
    }
    // Confirms the shown order, then answers the message of the alert its reply raises,
    // closed by its button titled okTitle (a stand-in text when either never shows).
    QString confirmAndAnswer(const QString& okTitle)
    {
        if (!confirmation()) return QStringLiteral("(no confirmation)");
        const QPointer<AlertController> earlier = AlertController::topAlert();
        confirmation()->okbuttonCilck();
        if (!pumpUntil([&] { return AlertController::topAlert() != nullptr && AlertController::topAlert() != earlier; }, 15000))
            return QStringLiteral("(no answer)");
        const QString message = AlertController::topAlert()->message();
        AlertController::topAlert()->pressAction(okTitle);
        settle();
        return message;
    }
    // The page of class Page laid over the window (a pop-up), or null.
    template <typename Page>
    Page* laid() const
    {
        for (auto* p : window->findChildren<Page*>())
            if (p->isLaid()) return p;
        return nullptr;
    }
    // The trading container a card's first trading key opens (the door run on a worker),
    // handed the commodity and shown in the window; its first page once that page's buy
    // form stands, or null.
    template <typename Container, typename Page, typename Entry>
    Page* openTradingPage(Entry& entry, const TraderVO& trader, const QString& url, ProtocolTradeManagerCommunicate* host,
                          const QString& commodity)
    {
        ViewController* opened = runOnWorker([&] { return entry.gotoMainTradeViewByTraderVO(trader, 0, url, host); });
        auto* container = qobject_cast<Container*>(opened);
        if (!container) return nullptr;
        container->setHandOver(commodity, QString());
        window->setRootViewController(new NavigationController(container));
        settle();
        Page* page = nullptr;
        pumpUntil([&] { return (page = qobject_cast<Page*>(container->pageController(0))) && page->buyCell(); });
        return page;
    }

    DemoExchangeProcess demo;
    std::unique_ptr<MainWindow> window;
};

} // namespace qorv::test
