// A sale commodity's quotation detail against the built demo exchange, walked as a trader
// walks it: demo001 is logged on in the sale mode, the detail of a listed commodity of
// quotation market "101" is open, the flash buy hands the commodity to trade management,
// whose quick-trade dispatch checks the session at the sale servlet, reads the trader's
// sale settings and asks the sale module for its quick order screen; the screen lands
// under the detail and its pick button places an order that the exchange fills.
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/NetworkProbe.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "Quotation/Controller/Quotation_CommodityDetailVC.h"
#include "Quotation/Controller/Quotation_DetailBottomBar.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_MemoryData.h"
#include "SaleM6/SaleM6_Classes.h"
#include "SaleM6/SaleM6_OrderScreens.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/RetiredThreads.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/DispatchQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/TextField.h"
#include "support/DemoExchangeProcess.h"
#include "support/DemoTrader.h"
#include "support/UiTestSupport.h"

#include <QPointer>

#include <gtest/gtest.h>

// The demo exchange's control request for the market's sale settings.
namespace qorv {
class SaleDetailWalk_RightsResultVO : public ResponseResultVO {
    QORV_RECORD(SaleDetailWalk_RightsResultVO, ResponseResultVO)
};
class SaleDetailWalk_RightsResponseVO : public ResponseVO {
    QORV_RECORD(SaleDetailWalk_RightsResponseVO, ResponseVO)
public:
    std::shared_ptr<SaleDetailWalk_RightsResultVO> result;
};
class SaleDetailWalk_RightsRequestVO : public RequestVO {
    QORV_RECORD(SaleDetailWalk_RightsRequestVO, RequestVO)
    QORV_REQUEST("demo_sale_rights", SaleDetailWalk_RightsResponseVO)
public:
    QString buyRight, batchGet, tradeMarket;
};
QORV_FIELDS(SaleDetailWalk_RightsResultVO)
QORV_FIELDS(SaleDetailWalk_RightsResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(SaleDetailWalk_RightsRequestVO, QORV_S("BPS", buyRight), QORV_S("PZD", batchGet),
            QORV_S("TS", tradeMarket))
} // namespace qorv

using namespace qorv;
using namespace qorv::test;

namespace {

const QString kMarket = QStringLiteral("3086");
const QString kTea = QStringLiteral("210001");

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// A network that always answers: a failed exchange is then the server's.
class OpenNetwork : public NetworkProbe {
public:
    bool isReachable(int) override { return true; }
};

// The shell as the detail screen reaches it: trade management is the real facade.
class ShellHost : public ProtocolFrameWorkCommunicate {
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

class SaleQuickOrderFromDetailWalkTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        NetworkProbe::setCurrent(std::make_shared<OpenNetwork>());
        ASSERT_TRUE(demo.start());
        url = QStringLiteral("http://127.0.0.1:%1/sale-frontend-trade/mobileHttpServlet").arg(demo.tradePort);
        SaleM6_Trade::registerScreens();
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
        SaleM6_Trade().logout();
        RetiredThreads::reapAll();
        settle();
        quotation.reset();
        Quotation_MemoryData::dispose();
        // Dispatch made trade management's root navigation; it has no parent to go with.
        delete TradeManager_MemoryData::getInstance()->logonRootNav.data();
        TradeManager_MemoryData::dispose();
        ModuleRegistry::reset();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    // demo001's session at the sale servlet, or empty.
    QString logon()
    {
        return demoTraderSession(url);
    }
    bool setRights(const char* tradeMarket, const char* batchGet)
    {
        HttpTrade transport(url);
        SaleDetailWalk_RightsRequestVO request;
        request.buyRight = QStringLiteral("1");
        request.batchGet = t(batchGet);
        request.tradeMarket = t(tradeMarket);
        return transport.sendSync<SaleDetailWalk_RightsResponseVO>(&request).ok();
    }
    // Trade management knows the M6 market and holds demo001 logged on with the sale
    // servlet as the mode's server; its session has not been checked yet.
    void loggedOnInTradeManagement(const QString& session)
    {
        auto m = TradeManager_MemoryData::getInstance();
        m->userName = QStringLiteral("walker");
        auto market = std::make_shared<MarketVO>();
        market->marketID = kMarket;
        market->marketName = t("千瓦演示交易中心");
        market->isM6 = QStringLiteral("Y");
        market->hqi = QStringLiteral("10|101");
        m->allMarketInfoArray = {market};
        TradeManager_CurrentTraderInfoVO trader;
        trader.marketID = kMarket;
        trader.traderID = QStringLiteral("demo001");
        trader.sessionID = session;
        trader.entranceTradeModelID = QStringLiteral("10");
        trader.entranceModelID = QStringLiteral("10");
        trader.entranceTradeServerURL = url;
        trader.tradeServerDic.insert(QStringLiteral("10"), url);
        m->setLogonTrader(trader);
    }
    // The quotation service connected to the demo's socket, the market's sale quotations
    // under "101".
    bool quotationConnected()
    {
        QuotationStartVO start;
        start.ip = QStringLiteral("127.0.0.1");
        start.port = QString::number(demo.quotePort);
        start.httpPort = QString::number(demo.tradePort);
        start.httpType = QStringLiteral("http");
        start.tradeModuleArray = {{QStringLiteral("10"), t("挂牌交易")}};
        start.allMarketInfoArray = {{kMarket, t("千瓦演示交易中心"), QString(), QStringLiteral("10|101"),
                                     QStringLiteral("10|101")}};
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
        for (auto* a : AlertController::presentedAlerts()) out << a->title() + QStringLiteral(": ") + a->message();
        return out;
    }

    DemoExchangeProcess demo;
    QString url;
    std::shared_ptr<ShellHost> host = std::make_shared<ShellHost>();
    std::shared_ptr<QuotationCommunicate> quotation;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(SaleQuickOrderFromDetailWalkTest, TheDetailsFlashBuyOpensTheSaleQuickOrderWhichPicksAListing)
{
    const QString session = logon();
    ASSERT_FALSE(session.isEmpty()) << "the demo trader logs on at the sale servlet";
    ASSERT_TRUE(setRights("0", "1")) << "a listing market with picking allowed";
    loggedOnInTradeManagement(session);
    ASSERT_TRUE(quotationConnected());

    ViewController* opened = quotation->getTimeLineView(CommodityVO{kMarket, QStringLiteral("101"), kTea, QStringLiteral("10"), false});
    auto* detail = qobject_cast<Quotation_CommodityDetailVC*>(opened);
    ASSERT_TRUE(detail) << alerts().join(u' ').toStdString();
    window->setRootViewController(detail);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return detail->minLineMainView() != nullptr; }, 15000));
    Button* flashBuy = detail->bottomMenuView()->button(Quotation_DetailBar::Buy);
    ASSERT_TRUE(flashBuy);
    EXPECT_TRUE(flashBuy->isVisible()) << "a sale commodity's detail offers the flash buy";

    detail->flashBuyButtonClickHandle();
    ASSERT_TRUE(pumpUntil([&] { return detail->oneprderViewController() != nullptr; }, 15000))
        << alerts().join(u' ').toStdString();
    EXPECT_EQ(host->logonRoads, 0) << "the logged-on trader was found";
    auto* quick = qobject_cast<SaleM6_OneOrderViewController*>(detail->oneprderViewController());
    ASSERT_TRUE(quick) << "the sale module's quick order screen, not "
                       << detail->oneprderViewController()->metaObject()->className();
    EXPECT_EQ(quick->parentWidget(), detail) << "it lies under the detail";
    EXPECT_TRUE(quick->isVisible());

    // Dispatch checked the session at the sale servlet and kept the confirmation, and
    // kept the sale settings it read for the panel.
    const auto stored = TradeManager_MemoryData::getInstance()->logonTrader(kMarket + QStringLiteral("+demo001"));
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->checkTimeDic.value(QStringLiteral("10")).isEmpty()) << "the session was checked";
    ASSERT_TRUE(stored->saleMainTrader) << "the sale settings were read";
    EXPECT_EQ(stored->saleMainTrader->tradeMarketID, t("0"));
    EXPECT_EQ(stored->saleMainTrader->batchGet, t("1"));

    // The screen reads the commodity, titles its buttons by the settings, and picks.
    ASSERT_TRUE(pumpUntil([&] { return quick->info() != nullptr; }, 15000)) << alerts().join(u' ').toStdString();
    EXPECT_EQ(quick->buttonBuy()->title(), t("挂单"));
    EXPECT_EQ(quick->buttonCancel()->title(), t("摘单"));
    quick->priceTF()->setText(t("373.80"));
    quick->quantityTF()->setText(t("1"));
    quick->secondButtonClick();
    ASSERT_TRUE(confirmation()) << alerts().join(u' ').toStdString();
    const QPointer<AlertController> earlier = AlertController::topAlert();
    confirmation()->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() != nullptr && AlertController::topAlert() != earlier; },
                          15000));
    EXPECT_EQ(AlertController::topAlert()->message(), t("摘单成功")) << alerts().join(u' ').toStdString();
}
