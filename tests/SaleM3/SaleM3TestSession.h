#pragma once
// The sale M3 module on a loopback M3 sale server: the communicate servlet answers the
// session load's heartbeat, the trade URL's servlet the commodity list (a delisted, a
// suspended and a listed commodity, in no code order); the doors run on a worker as trade
// management's cards call them, the heartbeat on a step clock.
#include "FrameworkInterface/ModuleRegistry.h"
#include "SaleM3/SaleM3_Classes.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/DispatchQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/MainWindow.h"
#include "support/FailExchange.h"
#include "support/ProtocolServlet.h"
#include "support/RecordingHost.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <QDeadlineTimer>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace qorv::test {

inline const QString kSaleM3CommunicatePath = QStringLiteral("/sale_mobile/communicateServlet");
inline const QString kSaleM3TradePath = QStringLiteral("/sale_trade/tradeServlet");

inline QByteArray saleM3Time(const QString& day, int tradeTotal, const QString& extra = {})
{
    return protocolResult(QStringLiteral("sys_time_query"), 0, QString(),
                          QStringLiteral("<CU_T>09:30:00</CU_T><CU_D>2026-12-14</CU_D><L_ID>7</L_ID>%3"
                                         "<TD_TTL>%2</TD_TTL><DAY>%1</DAY>")
                              .arg(day)
                              .arg(tradeTotal)
                              .arg(extra));
}

class SaleM3SessionTest : public QorvTest {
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
        servlet.script(QStringLiteral("sys_time_query"), {saleM3Time(QStringLiteral("20261214"), 2)});
        servlet.script(QStringLiteral("query_commodity"),
                       {protocolReply(QStringLiteral("query_commodity"),
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>"
                                                     "<REC><CO_I>S3</CO_I><CO_N>白茶</CO_N><STA>0</STA></REC>"
                                                     "<REC><CO_I>S2</CO_I><CO_N>黄茶</CO_N><STA>1</STA></REC>"
                                                     "<REC><CO_I>S1</CO_I><CO_N>红茶</CO_N><STA>2</STA></REC>"
                                                     "</RESULTLIST>"))});
    }
    void TearDown() override
    {
        // The exchanges a test left out (the pages of containers it let go) end within it,
        // and what they raise goes with its session: never an alert in the next test.
        const QDeadlineTimer deadline(10000);
        while (!DispatchQueue::global().waitForDone(5) && !deadline.hasExpired()) pumpFor(5);
        settle();
        AlertController::dismissPresentedAlerts();
        owned.clear();
        ModuleRegistry::reset();
        SessionStore::disposeProfile(saleM3Profile().module);
        SaleM3_SelectItemsUtil().dispose();
        RetiredThreads::reapAll();
        window.reset();
        settle();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }

    // Trader demo001 of market 31 as the sale card hands it over.
    TraderVO trader() const
    {
        TraderVO t;
        t.marketID = QStringLiteral("31");
        t.marketName = QStringLiteral("挂牌市场");
        t.traderID = QStringLiteral("demo001");
        t.sessionID = QStringLiteral("5001");
        t.tradeModelID = QStringLiteral("10");
        t.tradeURL = servlet.url(kSaleM3TradePath);
        t.isHaveBuy = true;
        t.batchGet = QStringLiteral("1");
        return t;
    }
    QString url() const { return servlet.url(kSaleM3CommunicatePath); }

    // The session of demo001 with the trader's sale settings (trade market, batch picking,
    // buy right, quotation flag) loaded by the trading door, its heartbeat asleep on the
    // step clock.
    void startTrading(const TraderVO& settings)
    {
        TraderVO t = trader();
        t.tradeMarketID = settings.tradeMarketID;
        t.batchGet = settings.batchGet;
        t.isHaveBuy = settings.isHaveBuy;
        t.quotation = settings.quotation;
        const int sleeps = clock->sleepsBegun();
        ASSERT_TRUE(open([&] { return entry.gotoMainTradeViewByTraderVO(t, 0, url(), &host); }));
        ASSERT_TRUE(clock->waitForSleeps(sleeps + 1));
    }

    // The trading container the card's first trading key opens for a trader of these sale
    // settings (the door run on a worker), or null; the caller owns it.
    ViewController* tradingDoor(const TraderVO& settings)
    {
        TraderVO t = trader();
        t.tradeMarketID = settings.tradeMarketID;
        t.batchGet = settings.batchGet;
        t.isHaveBuy = settings.isHaveBuy;
        t.quotation = settings.quotation;
        return runOnWorker([&] { return entry.gotoMainTradeViewByTraderVO(t, 0, url(), &host); });
    }

    // A door run on a worker, as the cards call it; answers the screen (kept till the end).
    template <typename Door>
    ViewController* open(Door&& door)
    {
        ViewController* screen = runOnWorker(std::forward<Door>(door));
        owned.emplace_back(screen);
        return screen;
    }

    static QStringList alertMessages()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out.append(a->message());
        return out;
    }

    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    ProtocolServlet servlet;
    RecordingHost host;
    SaleM3_Trade entry;
    std::unique_ptr<MainWindow> window;
    std::vector<std::unique_ptr<ViewController>> owned;
};

} // namespace qorv::test
