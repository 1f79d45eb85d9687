/*
 * Each test runs inside an entered session. SetUp scripts the servlet's answers first, then shows
 * a window, enters the module from a worker thread and takes the module's shared memory data.
 * Tests switch the market by publishing into that memory and read results from the presented
 * alerts and the bundle's texts. TearDown unwinds the pieces by hand in a set order, ending with
 * the global registry and network probe.
 */
#pragma once
// A direct-sell M6 session entered through the module's entry against a loopback trade
// servlet, with a window: the commodities G1 (trade mode 0, trade unit 10) and G3 (trade
// mode 3, the trader's direct-firm commodity), a market where both sides list with batch
// support, and a reference quantity of 40.
#include "DirectSellM6ServletStart.h"
#include "DirectSellM6/DirectSellM6_Classes.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/NetworkProbe.h"
#include "ListingKit/Listing_ClientConfig.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/MainWindow.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace qorv::test {

class DirectSellM6SessionTest : public QorvTest {
protected:
    static inline const QString kTradePath = QStringLiteral("/directsell-frontend-trade/mobileHttpServlet");

    void SetUp() override
    {
        QorvTest::SetUp();
        // The two commodities share their prices and quantity limits and differ in TP and CTS, G3
        // having no CTS at all; the last argument lists G3 alone.
        startDirectSellServlet(
            servlet,
            QStringLiteral("<REC><COI>G1</COI><CON>绿茶</CON><CS>0</CS><MPM>0.01</MPM><MQM>1</MQM><SPU>11.00</SPU>"
                           "<SPD>9.00</SPD><TP>0</TP><CTS>10</CTS></REC>"
                           "<REC><COI>G3</COI><CON>黑茶</CON><CS>0</CS><MPM>0.01</MPM><MQM>1</MQM><SPU>11.00</SPU>"
                           "<SPD>9.00</SPD><TP>3</TP></REC>"),
            QStringLiteral("<REC><COI>G3</COI></REC>"));
        // Both replies are scripted before the entry, so a query sent while entering already finds
        // its answer.
        servlet.script(QStringLiteral("clientconfig_query"),
                       {protocolResult(QStringLiteral("clientconfig_query"), 0, {}, QStringLiteral("<PS>0</PS><BD>1</BD>"))});
        servlet.script(QStringLiteral("query_buyorsell_quantity"),
                       {protocolResult(QStringLiteral("query_buyorsell_quantity"), 0, {}, QStringLiteral("<Q>40</Q>"))});
        window = std::make_unique<MainWindow>();
        window->setRootViewController(new ViewController);
        window->show();
        frame = enterFrame();
        // A failure here ends SetUp and skips the test body, but TearDown still runs, so it has to
        // cope with a null frame and null memory.
        ASSERT_TRUE(frame);
        memory = DirectSellM6_MemoryData::getInstance();
        ASSERT_TRUE(memory);
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        // The QPointer turns null if the frame has already been destroyed, so this never deletes
        // it twice.
        delete frame.data();
        window.reset();
        // The fixture's reference is given up before the log-out, so that it does not keep the
        // data alive past it.
        memory.reset();
        DirectSellM6_TradeInterface().logout();
        settle();
        ModuleRegistry::reset();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    // The module's frame, entered on a worker as the login does, for the session's trader.
    ViewController* enterFrame()
    {
        TraderVO t;
        t.marketID = QStringLiteral("m12");
        t.traderID = QStringLiteral("ds01");
        t.sessionID = QStringLiteral("6601");
        t.marketName = QStringLiteral("购销市场");
        // The record can be captured by reference because runOnWorker returns the lambda's own
        // result, so the call has finished by then.
        return runOnWorker([&] { return entry.gotoMainViewByTraderVO(t, servlet.url(kTradePath), 0, &host); });
    }
    void market(const char* mode, bool batch)
    {
        // Publishing under the config query's key changes mode and batch flag without another
        // servlet answer.
        memory->publish(Listing_ClientConfigQuery::key(), Listing_ClientConfig{QLatin1String(mode), batch});
    }
    static QString text(const char* key)
    {
        return Bundle(QStringLiteral("DirectSellM6Bundle")).localizedString(QLatin1String(key));
    }
    static QStringList alertMessages()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out.append(a->message());
        return out;
    }
    // Returns false when the limit passes, without failing the test itself, so callers must assert
    // the result.
    static bool waitFor(const std::function<bool()>& condition) { return pumpUntil(condition, 30000); }

    ProtocolServlet servlet;
    RecordingHost host;
    DirectSellM6_TradeInterface entry;
    std::unique_ptr<MainWindow> window;
    QPointer<ViewController> frame;
    std::shared_ptr<DirectSellM6_MemoryData> memory;
};

} // namespace qorv::test
