#pragma once
// A session of the invented module on the fake trade server, started as the entry starts
// it, on a step clock.
#include "support/FailExchange.h"
#include "M6TestExchange.h"
#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"
#include "support/UiTestSupport.h"
#include "FrameworkInterface/HandOffTypes.h"
#include "support/WorkerDoor.h"
#include "platform/ui/TextField.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace qorv::test {

class M6SessionTest : public QorvTest {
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
        window.reset();
        settle();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }

    // Runs the set-up's memory part for trader t1 of market m1 on trade day `day`
    // (commodities C1 to C5 unless other rows are given) and waits for the poller's first tick.
    std::shared_ptr<M6Trade_MemoryData> startSession(const QString& day = QStringLiteral("20260105"),
                                                     const QString& rows = commodityRows(),
                                                     const QString& directRows = QString(),
                                                     const QString& traderID = QStringLiteral("t1"))
    {
        server.scriptStart(day, rows, directRows);
        auto memory = M6Trade_MemoryData::forProfile(profile);
        memory->initializeData();
        M6TradeSession s;
        s.marketID = marketID;
        s.traderID = traderID;
        s.sessionID = QStringLiteral("5001");
        s.tradeManagerCommunicate = &facade;
        s.httpTrade = std::make_shared<HttpTrade>(server.url(QString::fromLatin1(kAlphaTradePath)));
        s.settlementHttpTrade = std::make_shared<HttpTrade>(server.url(QString::fromLatin1(kAlphaDeliveryPath)));
        memory->setSession(s);
        const int sleeps = clock->sleepsBegun();
        runOnWorker([&] { return memory->initData(); });
        EXPECT_TRUE(clock->waitForSleeps(sleeps + 1)) << "the poller's first tick";
        EXPECT_TRUE(memory->waitForRestore()) << "the day's buffers read";
        return memory;
    }
    static QString commodityRows()
    {
        QString rows;
        for (int i = 1; i <= 5; ++i) rows += QStringLiteral("<REC><COI>C%1</COI><CON>商品%1</CON></REC>").arg(i);
        return rows;
    }
    // Replies cross a loopback server and the main queue; on a loaded machine that can
    // take a while, so screen tests wait for their conditions generously (a passing test
    // never waits that long).
    static bool waitFor(const std::function<bool()>& condition) { return pumpUntil(condition, 30000); }
    // Types keys into a field as the trader's keyboard does: one key press each.
    static void typeKeys(TextField* field, const QString& keys)
    {
        for (QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &press);
        }
    }
    static QStringList alertMessages()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out.append(a->message());
        return out;
    }

    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    QString marketID = QStringLiteral("m1");   // the market of the next startSession()
    const M6TradeProfile profile = alphaProfile();
    FakeTradeServer server;
    RecordingFacade facade;
    std::unique_ptr<MainWindow> window;
};

// Trade management answering a quotation screen, or none, and keeping what it was asked.
class QuotationFacade : public RecordingFacade {
public:
    ViewController* gotoQuotation(const TradeVO& trade) override
    {
        asked.append(trade);
        return answers ? new ViewController : nullptr;
    }
    bool answers = false;
    QList<TradeVO> asked;
};

// A session whose screens are shown in a navigation stack of the window.
class M6ScreenTest : public M6SessionTest {
protected:
    // Shows screen as the root of a navigation stack and runs what it queued.
    template <typename Screen>
    Screen* show(Screen* screen)
    {
        nav = new NavigationController(screen);
        window->setRootViewController(nav);
        settle();
        return screen;
    }
    bool waitForRequests(const char* protocol, int n)
    {
        return pumpUntil([&] { return server.count(QLatin1String(protocol)) >= n; }) && (settle(), true);
    }
    void useQuotationFacade(std::shared_ptr<M6Trade_MemoryData> memory)
    {
        M6TradeSession s = *memory->session();
        s.tradeManagerCommunicate = &quotations;
        memory->setSession(s);
    }

    QPointer<NavigationController> nav;
    QuotationFacade quotations;
};

} // namespace qorv::test
