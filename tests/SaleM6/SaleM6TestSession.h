#pragma once
// The sale module on a loopback trade server: its servlets answer the session load (the
// trade day and two listed commodities and a suspended one, in no code order), the doors
// run on a worker as trade management's cards call them, and the pollers on a step clock.
#include "FrameworkInterface/ModuleRegistry.h"
#include "SaleM6/SaleM6_Classes.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/MainWindow.h"
#include "support/FailExchange.h"
#include "support/ProtocolServlet.h"
#include "support/RecordingHost.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace qorv::test {

inline const QString kSaleTradePath = QStringLiteral("/sale-frontend-trade/mobileHttpServlet");
inline const QString kSaleSubscribePath = QStringLiteral("/sale-frontend-subscribe/mobileHttpServlet");
inline const QString kSaleDeliveryPath = QStringLiteral("/sale-frontend-delivery/mobileHttpServlet");

class SaleM6SessionTest : public QorvTest {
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
        scriptLoad();
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        owned.clear();
        ModuleRegistry::reset();
        SessionStore::disposeProfile(saleM6Profile().module);
        SaleM6_SelectItemsUtil().dispose();
        RetiredThreads::reapAll();
        window.reset();
        settle();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }

    void scriptLoad()
    {
        servlet.script(QStringLiteral("systime_query"),
                       {protocolResult(QStringLiteral("systime_query"), 0, QString(),
                                       QStringLiteral("<CUD>2026-12-14</CUD><TD>20261214</TD>"))});
        servlet.script(QStringLiteral("commodity_query"),
                       {protocolReply(QStringLiteral("commodity_query"),
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>"
                                                     "<REC><COI>S3</COI><CON>白茶</CON><CS>0</CS></REC>"
                                                     "<REC><COI>S2</COI><CON>黄茶</CON><CS>1</CS></REC>"
                                                     "<REC><COI>S1</COI><CON>红茶</CON><CS>0</CS></REC>"
                                                     "</RESULTLIST>"))});
    }

    // Trader demo001 of market 21 as trade management hands it over.
    TraderVO trader() const
    {
        TraderVO t;
        t.marketID = QStringLiteral("21");
        t.marketName = QStringLiteral("挂牌市场");
        t.traderID = QStringLiteral("demo001");
        t.sessionID = QStringLiteral("5001");
        t.tradeModelID = QStringLiteral("10");
        t.tradeURL = servlet.url(kSaleTradePath);
        return t;
    }

    // The session of demo001 with the trader's sale settings (trade market, batch picking,
    // buy right, quotation flag) loaded as trade management's login check loads it, its
    // poller asleep on the step clock.
    void startTrading(const TraderVO& settings)
    {
        TraderVO t = trader();
        t.tradeMarketID = settings.tradeMarketID;
        t.batchGet = settings.batchGet;
        t.isHaveBuy = settings.isHaveBuy;
        t.quotation = settings.quotation;
        const int sleeps = clock->sleepsBegun();
        ASSERT_TRUE(runOnWorker([&] { return entry.isAllowLogin(t, servlet.url(kSaleTradePath), &host); }));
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
        return runOnWorker([&] { return entry.gotoMainTradeViewByTraderVO(t, 0, t.tradeURL, &host); });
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
    SaleM6_Trade entry;
    std::unique_ptr<MainWindow> window;
    std::vector<std::unique_ptr<ViewController>> owned;
};

} // namespace qorv::test
