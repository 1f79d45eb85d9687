// A quote commodity's quotation detail against the built demo exchange serving an M3
// centre, walked as a trader walks it: demo001 is logged on in the quote mode, the detail
// of a commodity of quotation market "31" is open, the flash buy hands the commodity to
// trade management, whose quick-trade dispatch asks the quote M3 module for its quick
// order screen; the screen lands under the detail, polls its price and places a market
// buy that the exchange fills.
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/NetworkProbe.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "Quotation/Controller/Quotation_CommodityDetailVC.h"
#include "Quotation/Controller/Quotation_DetailBottomBar.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_MemoryData.h"
#include "QuoteM3/QuoteM3_Classes.h"
#include "QuoteM3/QuoteM3_TradeScreens.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/RetiredThreads.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/DispatchQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/TextField.h"
#include "support/DemoExchangeProcess.h"
#include "support/UiTestSupport.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

const QString kM3Market = QStringLiteral("3086");

class QuoteM3OpenNetwork : public NetworkProbe {
public:
    bool isReachable(int) override { return true; }
};

// The shell as the detail reaches it: trade management is the real facade.
class QuoteM3DetailShell : public ProtocolFrameWorkCommunicate {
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
    int logonRoads = 0;
};

class QuoteM3QuickOrderFromDetailWalkTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        NetworkProbe::setCurrent(std::make_shared<QuoteM3OpenNetwork>());
        qputenv("QORV_DEMO_GENERATION", "m3");
        // Prices step once a second: the screen's own loop asks every two seconds.
        const bool started = demo.start(1000);
        qunsetenv("QORV_DEMO_GENERATION");
        ASSERT_TRUE(started);
        url = QStringLiteral("http://127.0.0.1:%1/quote-frontend-trade/mobileHttpServlet").arg(demo.tradePort);
        QuoteTrade::registerScreens();
        TradeManagerCommunicate::registerScreens();
        QuotationCommunicate::registerScreens();
        window = std::make_unique<MainWindow>();
        window->resize(390, 844);
        window->setRootViewController(new ViewController);
        window->show();
        settle();
    }
    void TearDown() override
    {
        while (!DispatchQueue::global().waitForDone(5)) pumpFor(5);
        AlertController::dismissPresentedAlerts();
        window.reset();
        settle();
        QuoteTrade().logout();
        RetiredThreads::reapAll();
        settle();
        quotation.reset();
        Quotation_MemoryData::dispose();
        delete TradeManager_MemoryData::getInstance()->logonRootNav.data();
        TradeManager_MemoryData::dispose();
        ModuleRegistry::reset();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    QString logon()
    {
        HttpTrade transport(url);
        LogonReqVO request;
        request.userID = QStringLiteral("demo001");
        request.password = QStringLiteral("111111");
        const auto reply = transport.sendSync<LogonRepVO>(&request);
        if (!reply.ok() || !reply->result || reply->result->retCode() <= 0) return QString();
        return QString::number(reply->result->retCode());
    }
    // Trade management knows the M3 centre and holds demo001 logged on in the quote mode.
    void loggedOnInTradeManagement(const QString& session)
    {
        auto m = TradeManager_MemoryData::getInstance();
        m->userName = QStringLiteral("walker");
        auto market = std::make_shared<MarketVO>();
        market->marketID = kM3Market;
        market->marketName = QStringLiteral("千瓦演示交易中心");
        market->isM6 = QStringLiteral("N");
        market->hqi = QStringLiteral("3|31");
        m->allMarketInfoArray = {market};
        TradeManager_CurrentTraderInfoVO trader;
        trader.marketID = kM3Market;
        trader.traderID = QStringLiteral("demo001");
        trader.sessionID = session;
        trader.entranceTradeModelID = QStringLiteral("3");
        trader.entranceModelID = QStringLiteral("3");
        trader.entranceTradeServerURL = url;
        trader.tradeServerDic.insert(QStringLiteral("3"), url);
        m->setLogonTrader(trader);
    }
    bool quotationConnected()
    {
        QuotationStartVO start;
        start.ip = QStringLiteral("127.0.0.1");
        start.port = QString::number(demo.quotePort);
        start.httpPort = QString::number(demo.tradePort);
        start.httpType = QStringLiteral("http");
        start.tradeModuleArray = {{QStringLiteral("3"), QStringLiteral("报价交易")}};
        start.allMarketInfoArray = {{kM3Market, QStringLiteral("千瓦演示交易中心"), QString(), QStringLiteral("3|31"),
                                     QStringLiteral("3|31")}};
        start.signalMarketID = QStringLiteral("-1");
        QuotationCommunicate::setUserID(QStringLiteral("walker"));
        quotation = QuotationCommunicate::QuotationCommunicateInitByQuotationStartVO(&start, host);
        return pumpUntil([] { return Quotation_MemoryData::getInstance()->isConnectSuccessful.load(); }, 15000);
    }
    UtilTradeOrderAlertViewController* confirmation() const
    {
        return qobject_cast<UtilTradeOrderAlertViewController*>(window->rootViewController()->topPresentedViewController());
    }
    static QStringList alerts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->message();
        return out;
    }

    DemoExchangeProcess demo;
    QString url;
    std::shared_ptr<QuoteM3DetailShell> host = std::make_shared<QuoteM3DetailShell>();
    std::shared_ptr<QuotationCommunicate> quotation;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(QuoteM3QuickOrderFromDetailWalkTest, TheDetailsFlashBuyOpensTheQuoteQuickOrderWhichOrders)
{
    const QString session = logon();
    ASSERT_FALSE(session.isEmpty()) << "the demo trader logs on at the quote servlet";
    loggedOnInTradeManagement(session);
    ASSERT_TRUE(quotationConnected());

    ViewController* opened = quotation->getTimeLineView(
        CommodityVO{kM3Market, QStringLiteral("31"), QStringLiteral("310001"), QStringLiteral("3"), false});
    auto* detail = qobject_cast<Quotation_CommodityDetailVC*>(opened);
    ASSERT_TRUE(detail) << alerts().join(u' ').toStdString();
    window->setRootViewController(detail);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return detail->minLineMainView() != nullptr; }, 15000));
    Button* flashBuy = detail->bottomMenuView()->button(Quotation_DetailBar::Buy);
    ASSERT_TRUE(flashBuy);
    EXPECT_TRUE(flashBuy->isVisible()) << "a quote commodity's detail offers the flash buy";

    detail->flashBuyButtonClickHandle();
    ASSERT_TRUE(pumpUntil([&] { return detail->oneprderViewController() != nullptr; }, 15000))
        << alerts().join(u' ').toStdString();
    EXPECT_EQ(host->logonRoads, 0) << "the logged-on trader was found";
    QPointer<Quote_OneOrderViewController> quick = qobject_cast<Quote_OneOrderViewController*>(detail->oneprderViewController());
    ASSERT_TRUE(quick) << "the quote M3 quick order screen, not "
                       << detail->oneprderViewController()->metaObject()->className();
    EXPECT_TRUE(quick->isVisible());

    // Its commodity and its own price loop's first price arrive; a market buy goes out.
    ASSERT_TRUE(pumpUntil([&] { return quick && quick->info() && quick->hasPrice(); }, 15000))
        << alerts().join(u' ').toStdString();
    EXPECT_EQ(quick->info()->commodityID, QStringLiteral("310001"));
    const QString accepted = quoteM3Profile().module.bundle().localizedString(QStringLiteral("orderSuccess"));
    bool filled = false;
    // A price that moved past the deviation is tried again, as a trader would.
    for (int attempt = 0; attempt < 5 && !filled; ++attempt) {
        quick->txHands()->setText(QString::number(std::max<qint64>(1, quick->info()->smallestOrder())));
        if (!quick->btnAllowMassageBox()->isSelected()) quick->btnAllowMassage();
        quick->txMaxDiffer()->setText(quick->info()->userQuoteDotDiffMAX);
        quick->btnSJJCorSJPCClick();
        ASSERT_TRUE(confirmation()) << alerts().join(u' ').toStdString();
        confirmation()->okbuttonCilck();
        ASSERT_TRUE(pumpUntil([&] { return !alerts().isEmpty(); }, 15000));
        const QStringList seen = alerts();
        filled = seen.contains(accepted);
        ASSERT_TRUE(filled || seen.join(u' ').contains(QStringLiteral("超出允许点差"))) << seen.join(u' ').toStdString();
        if (!filled) {
            AlertController::dismissPresentedAlerts();
            pumpUntil([&] { return false; }, 2100);
        }
    }
    ASSERT_TRUE(filled) << "the exchange filled the quick buy";
    // The alert's button closes the screen.
    ASSERT_TRUE(AlertController::topAlert()->pressAction(
        quoteM3Profile().module.bundle().localizedString(QStringLiteral("confirmButtonTitile"))));
    EXPECT_TRUE(pumpUntil([&] { return !quick || quick->isClosed(); }, 5000));
}
