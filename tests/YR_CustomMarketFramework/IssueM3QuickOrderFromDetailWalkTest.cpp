// An issue commodity's quotation detail against the built demo exchange serving an M3
// market, walked as a trader walks it: demo001 is logged on in the issue mode, the detail
// of a commodity of quotation market "11" is open, the flash buy hands the commodity to
// trade management, whose quick-trade dispatch checks the session at the issue servlet and
// asks the issue module for its quick order screen; the screen lands under the detail,
// reads the commodity and its depth, and places a buy that the exchange takes.
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/NetworkProbe.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "IssueM3/IssueM3_Classes.h"
#include "IssueM3/IssueM3_TradeScreens.h"
#include "Quotation/Controller/Quotation_CommodityDetailVC.h"
#include "Quotation/Controller/Quotation_DetailBottomBar.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_MemoryData.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/RetiredThreads.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/DispatchQueue.h"
#include "platform/ui/AlertController.h"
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

const QString kMarket = QStringLiteral("3086");
const QString kVase = QStringLiteral("110001");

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

class IssueM3QuickOrderFromDetailWalkTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        NetworkProbe::setCurrent(std::make_shared<OpenNetwork>());
        ASSERT_TRUE(demo.start(50, {QStringLiteral("--generation"), QStringLiteral("m3")}));
        url = QStringLiteral("http://127.0.0.1:%1/issue-frontend-trade/mobileHttpServlet").arg(demo.tradePort);
        IssueTrade::registerScreens();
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
        IssueTrade().logout();
        RetiredThreads::reapAll();
        settle();
        quotation.reset();
        Quotation_MemoryData::dispose();
        // Dispatch may have made trade management's root navigation; it has no parent to go with.
        delete TradeManager_MemoryData::getInstance()->logonRootNav.data();
        TradeManager_MemoryData::dispose();
        ModuleRegistry::reset();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    // demo001's session at the issue servlet, or empty.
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
    // Trade management knows the M3 market and holds demo001 logged on through the issue
    // entrance with the issue servlet as the mode's server; its session is not checked yet.
    void loggedOnInTradeManagement(const QString& session)
    {
        auto m = TradeManager_MemoryData::getInstance();
        m->userName = QStringLiteral("walker");
        auto market = std::make_shared<MarketVO>();
        market->marketID = kMarket;
        market->marketName = t("千瓦演示交易中心");
        market->isM6 = QStringLiteral("N");
        market->hqi = QStringLiteral("1|11");
        m->allMarketInfoArray = {market};
        TradeManager_CurrentTraderInfoVO trader;
        trader.marketID = kMarket;
        trader.traderID = QStringLiteral("demo001");
        trader.sessionID = session;
        trader.entranceTradeModelID = QStringLiteral("1");
        trader.entranceModelID = QStringLiteral("1");
        trader.entranceTradeServerURL = url;
        trader.tradeServerDic.insert(QStringLiteral("1"), url);
        m->setLogonTrader(trader);
    }
    // The quotation service connected to the demo's socket, the market's issue quotations
    // under "11".
    bool quotationConnected()
    {
        QuotationStartVO start;
        start.ip = QStringLiteral("127.0.0.1");
        start.port = QString::number(demo.quotePort);
        start.httpPort = QString::number(demo.tradePort);
        start.httpType = QStringLiteral("http");
        start.tradeModuleArray = {{QStringLiteral("1"), t("艺术品发行")}};
        start.allMarketInfoArray = {{kMarket, t("千瓦演示交易中心"), QString(), QStringLiteral("1|11"),
                                     QStringLiteral("1|11")}};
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

TEST_F(IssueM3QuickOrderFromDetailWalkTest, TheDetailsFlashBuyEmbedsTheIssueQuickOrderWhichPlacesABuy)
{
    const QString session = logon();
    ASSERT_FALSE(session.isEmpty()) << "the demo trader logs on at the issue servlet";
    loggedOnInTradeManagement(session);
    ASSERT_TRUE(quotationConnected());

    ViewController* opened = quotation->getTimeLineView(CommodityVO{kMarket, QStringLiteral("11"), kVase, QStringLiteral("1"), false});
    auto* detail = qobject_cast<Quotation_CommodityDetailVC*>(opened);
    ASSERT_TRUE(detail) << alerts().join(u' ').toStdString();
    window->setRootViewController(detail);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return detail->minLineMainView() != nullptr; }, 15000));
    Button* flashBuy = detail->bottomMenuView()->button(Quotation_DetailBar::Buy);
    ASSERT_TRUE(flashBuy);
    EXPECT_TRUE(flashBuy->isVisible()) << "an issue commodity's detail offers the flash buy";

    detail->flashBuyButtonClickHandle();
    ASSERT_TRUE(pumpUntil([&] { return detail->oneprderViewController() != nullptr; }, 15000))
        << alerts().join(u' ').toStdString();
    EXPECT_EQ(host->logonRoads, 0) << "the logged-on trader was found";
    auto* quick = qobject_cast<Issue_OneOrderViewController*>(detail->oneprderViewController());
    ASSERT_TRUE(quick) << "the issue module's quick order screen, not "
                       << detail->oneprderViewController()->metaObject()->className();
    EXPECT_EQ(quick->parentWidget(), detail) << "it lies under the detail";
    EXPECT_TRUE(quick->isVisible());
    EXPECT_EQ(quick->oneOrderVO().commodityID, kVase);
    EXPECT_EQ(quick->oneOrderVO().modelID, QStringLiteral("1"));
    EXPECT_EQ(quick->side(), IssueSaleSide::Buy);

    // Dispatch checked the session at the issue servlet.
    const auto stored = TradeManager_MemoryData::getInstance()->logonTrader(kMarket + QStringLiteral("+demo001"));
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->checkTimeDic.value(QStringLiteral("1")).isEmpty()) << "the session was checked";

    // The screen reads the commodity and its depth: the price starts at the best ask.
    ASSERT_TRUE(pumpUntil([&] { return quick->info() != nullptr && !quick->priceTF()->text().isEmpty(); }, 15000))
        << alerts().join(u' ').toStdString();
    EXPECT_EQ(quick->info()->commodityID, kVase);
    EXPECT_TRUE(quick->commodityLabel()->text().contains(kVase)) << quick->commodityLabel()->text().toStdString();
    EXPECT_GT(quick->priceTF()->text().toDouble(), 0.0);
    quick->quantityTF()->setText(QStringLiteral("1"));
    quick->buttonBuyOrderClick();
    ASSERT_TRUE(pumpUntil([&] { return confirmation() != nullptr; }, 5000)) << alerts().join(u' ').toStdString();
    const QPointer<AlertController> earlier = AlertController::topAlert();
    confirmation()->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() != nullptr && AlertController::topAlert() != earlier; },
                          15000));
    EXPECT_EQ(AlertController::topAlert()->message(), t("委托已提交")) << alerts().join(u' ').toStdString();
}
