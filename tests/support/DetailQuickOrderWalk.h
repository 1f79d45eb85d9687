#pragma once
// The walk from a commodity's quotation detail into a module's quick order, against the
// built demo exchange: demo001 logged on at the mode's servlet, trade management holding
// that trader (its session not checked yet), the quotation service connected to the
// exchange's socket, and the shell reaching trade management as its real facade. A walk
// names its trade mode and registers its module; the assertions stay in the walk.
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_MemoryData.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/DispatchQueue.h"
#include "support/DemoWalk.h"

namespace qorv::test {

// The shell as the detail screen reaches it: trade management is the real facade.
class DetailWalkShell : public ProtocolFrameWorkCommunicate {
public:
    ViewController* getSelectedMemberVC() override { return nullptr; }
    ViewController* gotoQuotationView(const CommodityVO&) override { return nullptr; }
    bool gotoTradeViewByTradeVO(const TradeVO&) override { return false; }
    ProtocolQuotationCommunicate* QuotationCommunicateDelegate() override { return nullptr; }
    ProtocolTradeManagerCommunicate* TradeManagerCommunicateDelegate() override { return &trade; }
    bool gotoTradeViewByNavicationController(NavigationController*) override
    {
        ++logonRoads;
        return false;
    }
    TradeManagerCommunicate trade;
    int logonRoads = 0;   // times dispatch found no logged-on trader and offered a logon
};

class DetailQuickOrderWalkTest : public DemoWalkTest {
protected:
    // The trade mode a walk trades in and how the exchange is started for it.
    struct Mode {
        const char* servlet;       // "sale-frontend-trade"
        QString modeID;            // the trade mode, also the quotation's trade module
        QString modeName;          // the mode's name in the quotation's module list
        QString quotationMarket;   // the quotation market its commodities are quoted under
        bool m6 = true;            // the centre's generation
        int tickMs = 50;
        QStringList demoArguments;
    };
    static inline const QString kMarket = QStringLiteral("3086");
    static inline const QString kMarketName = QStringLiteral("千瓦演示交易中心");

    virtual Mode mode() const = 0;
    virtual void registerModule() = 0;

    void SetUp() override
    {
        DemoWalkTest::SetUp();
        const Mode m = mode();
        ASSERT_TRUE(startDemo(m.tickMs, m.demoArguments));
        url = servlet(m.servlet);
        registerModule();
        TradeManagerCommunicate::registerScreens();
        QuotationCommunicate::registerScreens();
    }
    void TearDown() override
    {
        // Dispatch checks sessions on workers: let them end before the session goes.
        while (!DispatchQueue::global().waitForDone(5)) pumpFor(5);
        DemoWalkTest::TearDown();
    }
    void releaseAfterLogout() override
    {
        quotation.reset();
        Quotation_MemoryData::dispose();
        // Dispatch may have made trade management's root navigation; it has no parent to go with.
        delete TradeManager_MemoryData::getInstance()->logonRootNav.data();
        TradeManager_MemoryData::dispose();
    }

    // demo001's session at the mode's servlet, or empty.
    QString logon() const { return demoTraderSession(url); }
    // The mode's quotation market list entry, "mode|market".
    QString quotationKey() const { return mode().modeID + u'|' + mode().quotationMarket; }
    // Trade management knows the market and holds demo001 logged on through the mode's
    // entrance with its servlet as the mode's server; the session is not checked yet.
    void loggedOnInTradeManagement(const QString& session)
    {
        const Mode m = mode();
        auto memory = TradeManager_MemoryData::getInstance();
        memory->userName = QStringLiteral("walker");
        auto market = std::make_shared<MarketVO>();
        market->marketID = kMarket;
        market->marketName = kMarketName;
        market->isM6 = m.m6 ? QStringLiteral("Y") : QStringLiteral("N");
        market->hqi = quotationKey();
        memory->allMarketInfoArray = {market};
        TradeManager_CurrentTraderInfoVO trader;
        trader.marketID = kMarket;
        trader.traderID = QStringLiteral("demo001");
        trader.sessionID = session;
        trader.entranceTradeModelID = m.modeID;
        trader.entranceModelID = m.modeID;
        trader.entranceTradeServerURL = url;
        trader.tradeServerDic.insert(m.modeID, url);
        memory->setLogonTrader(trader);
    }
    // The quotation service connected to the exchange's socket, the mode's quotations
    // under its market.
    bool quotationConnected()
    {
        QuotationStartVO start;
        start.ip = QStringLiteral("127.0.0.1");
        start.port = QString::number(demo.quotePort);
        start.httpPort = QString::number(demo.tradePort);
        start.httpType = QStringLiteral("http");
        start.tradeModuleArray = {{mode().modeID, mode().modeName}};
        start.allMarketInfoArray = {{kMarket, kMarketName, QString(), quotationKey(), quotationKey()}};
        start.signalMarketID = QStringLiteral("-1");
        QuotationCommunicate::setUserID(QStringLiteral("walker"));
        quotation = QuotationCommunicate::QuotationCommunicateInitByQuotationStartVO(&start, host);
        return pumpUntil([] { return Quotation_MemoryData::getInstance()->isConnectSuccessful.load(); }, 15000);
    }
    QString url;
    std::shared_ptr<DetailWalkShell> host = std::make_shared<DetailWalkShell>();
    std::shared_ptr<QuotationCommunicate> quotation;
};

} // namespace qorv::test
