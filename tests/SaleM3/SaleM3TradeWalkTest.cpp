// The sale M3 module's trading and listing market against the built demo exchange serving
// an M3 market, walked as a trader walks them: a listing with counterparts chosen in the
// pop-up, a pick and a resting listing from the order form, the withdrawal of the open
// listing, the listing orders and the deals in their queries, the board's listings with a
// pick and the chart, and the quick order screen with the sale buttons.
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/NetworkProbe.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "SaleM3/SaleM3_Board.h"
#include "SaleM3/SaleM3_Classes.h"
#include "SaleM3/SaleM3_Queries.h"
#include "SaleM3/SaleM3_TradeScreens.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "support/DemoExchangeProcess.h"
#include "support/FailExchange.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <QPointer>

#include <gtest/gtest.h>

// The demo exchange's control request for the market's sale settings.
namespace qorv {
class SaleM3Walk_RightsResultVO : public ResponseResultVO {
    QORV_RECORD(SaleM3Walk_RightsResultVO, ResponseResultVO)
};
class SaleM3Walk_RightsResponseVO : public ResponseVO {
    QORV_RECORD(SaleM3Walk_RightsResponseVO, ResponseVO)
public:
    std::shared_ptr<SaleM3Walk_RightsResultVO> result;
};
class SaleM3Walk_RightsRequestVO : public RequestVO {
    QORV_RECORD(SaleM3Walk_RightsRequestVO, RequestVO)
    QORV_REQUEST("demo_sale_rights", SaleM3Walk_RightsResponseVO)
public:
    QString buyRight, batchGet, tradeMarket;
};
QORV_FIELDS(SaleM3Walk_RightsResultVO)
QORV_FIELDS(SaleM3Walk_RightsResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(SaleM3Walk_RightsRequestVO, QORV_S("BPS", buyRight), QORV_S("PZD", batchGet), QORV_S("TS", tradeMarket))
} // namespace qorv

using namespace qorv;
using namespace qorv::test;

namespace {

const QString kTea = QStringLiteral("210001");

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

QString saleText(const char* key)
{
    return saleM3Profile().module.bundle().localizedString(QLatin1String(key));
}

class SaleM3TradeWalkTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        qputenv("QORV_DEMO_GENERATION", "m3");
        const bool started = demo.start();
        qunsetenv("QORV_DEMO_GENERATION");
        ASSERT_TRUE(started);
        SaleM3_Trade::registerScreens();
        url = QStringLiteral("http://127.0.0.1:%1/sale-frontend-trade/mobileHttpServlet").arg(demo.tradePort);
        window = std::make_unique<MainWindow>();
        window->resize(390, 844);
        window->setRootViewController(new ViewController);
        window->show();
        settle();
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window.reset();
        settle();
        SaleM3_Trade().logout();
        RetiredThreads::reapAll();
        settle();
        ModuleRegistry::reset();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    // The demo trader logged on, with the market's sale settings as the card reads them.
    std::shared_ptr<TraderVO> logon(const char* tradeMarket)
    {
        HttpTrade transport(url);
        SaleM3Walk_RightsRequestVO rights;
        rights.buyRight = t("1");
        rights.batchGet = t("1");
        rights.tradeMarket = QLatin1String(tradeMarket);
        if (!transport.sendSync<SaleM3Walk_RightsResponseVO>(&rights).ok()) return nullptr;
        LogonReqVO request;
        request.userID = QStringLiteral("demo001");
        request.password = QStringLiteral("111111");
        const auto reply = transport.sendSync<LogonRepVO>(&request);
        if (!reply.ok() || !reply->result || reply->result->retCode() <= 0) return nullptr;
        TraderVO trader;
        trader.marketID = QStringLiteral("3086");
        trader.marketName = QStringLiteral("千瓦演示交易中心");
        trader.traderID = QStringLiteral("demo001");
        trader.sessionID = QString::number(reply->result->retCode());
        trader.tradeModelID = QStringLiteral("10");
        trader.tradeURL = url;
        return entry.getBillManagementWebURL(trader, url);
    }
    SaleM3_BuyOrderVC* openTrading(const TraderVO& trader)
    {
        ViewController* opened = runOnWorker([&] { return entry.gotoMainTradeViewByTraderVO(trader, 0, url, &host); });
        auto* container = qobject_cast<SaleM3_TradeMainViewController*>(opened);
        if (!container) return nullptr;
        container->setHandOver(kTea, QString());
        window->setRootViewController(new NavigationController(container));
        settle();
        SaleM3_BuyOrderVC* page = nullptr;
        pumpUntil([&] { return (page = qobject_cast<SaleM3_BuyOrderVC*>(container->pageController(0))) && page->buyCell(); });
        return page;
    }
    UtilTradeOrderAlertViewController* confirmation() const
    {
        return qobject_cast<UtilTradeOrderAlertViewController*>(window->rootViewController()->topPresentedViewController());
    }
    SaleM3_OrderListQuityVC* popup() const
    {
        for (auto* p : window->findChildren<SaleM3_OrderListQuityVC*>())
            if (p->isLaid()) return p;
        return nullptr;
    }
    static QStringList alerts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->message();
        return out;
    }
    // Confirms the order and answers the alert's message.
    QString confirmAndAnswer()
    {
        if (!confirmation()) return QStringLiteral("(no confirmation)");
        const QPointer<AlertController> earlier = AlertController::topAlert();
        confirmation()->okbuttonCilck();
        if (!pumpUntil([&] { return AlertController::topAlert() != nullptr && AlertController::topAlert() != earlier; }, 15000))
            return QStringLiteral("(no answer)");
        const QString message = AlertController::topAlert()->message();
        AlertController::topAlert()->pressAction(saleText("confirmButtonTitile"));
        settle();
        return message;
    }
    template <typename Screen>
    Screen* pushed(NavigationController* nav)
    {
        auto* screen = new Screen;
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }

    DemoExchangeProcess demo;
    QString url;
    RecordingHost host;
    SaleM3_Trade entry;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(SaleM3TradeWalkTest, ListPickWithdrawAndFindOrdersAndDeals)
{
    // A market that asks for counterparts: the listing names the member listing chosen.
    const auto counterpartMarket = logon("1");
    ASSERT_TRUE(counterpartMarket) << "the demo trader logs on";
    SaleM3_BuyOrderVC* page = openTrading(*counterpartMarket);
    ASSERT_TRUE(page) << alerts().join(u' ').toStdString();
    IssueSale_OrderFormCell* form = page->buyCell();
    ASSERT_TRUE(pumpUntil([&] { return form->commodityIDTF()->text() == kTea; }, 15000));
    form->priceTF()->setText(t("363.12"));
    form->quantityTF()->setText(t("5"));
    form->orderSubmitClicked();
    ASSERT_TRUE(pumpUntil([&] { return popup() != nullptr; }, 15000)) << alerts().join(u' ').toStdString();
    const QPointer<SaleM3_OrderListQuityVC> offered = popup();
    ASSERT_FALSE(offered->dataArray().isEmpty());
    offered->addOrderID(0);
    offered->quityButtonClick();
    EXPECT_EQ(confirmAndAnswer(), saleText("orderSuccess"));
    EXPECT_TRUE(!offered || !offered->isLaid()) << "the accepted order removed the pop-up";

    // A listing market: the pick button picks the best listing; the listing button posts a
    // buy listing that rests.
    const auto listingMarket = logon("0");
    ASSERT_TRUE(listingMarket);
    page = openTrading(*listingMarket);
    ASSERT_TRUE(page);
    form = page->buyCell();
    ASSERT_TRUE(pumpUntil([&] { return form->commodityIDTF()->text() == kTea; }, 15000));
    ASSERT_EQ(form->orderButtons().size(), 2);
    form->priceTF()->setText(t("373.80"));
    form->quantityTF()->setText(t("2"));
    form->orderButtonTapped(1);
    ASSERT_TRUE(confirmation());
    EXPECT_EQ(confirmation()->headingLabel()->text(), t("摘单确认"));
    EXPECT_EQ(confirmAndAnswer(), t("摘单成功"));
    form->priceTF()->setText(t("350.00"));
    form->quantityTF()->setText(t("3"));
    form->orderButtonTapped(0);
    ASSERT_TRUE(confirmation());
    EXPECT_EQ(confirmAndAnswer(), saleText("orderSuccess"));

    // The withdraw page withdraws the open listing ("order_cancel").
    auto* cancel = new SaleM3_OrderCancelVC;
    auto* nav = new NavigationController(cancel);
    window->setRootViewController(nav);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return cancel->dataArray().size() == 1; }, 15000)) << alerts().join(u' ').toStdString();
    const QString withdrawn = cancel->dataArray().first()->orderNO;
    cancel->btnClickHandle(0);
    ASSERT_TRUE(AlertController::topAlert());
    AlertController::topAlert()->pressAction(saleText("confirmButtonTitile"));
    ASSERT_TRUE(pumpUntil([&] { return cancel->dataArray().isEmpty(); }, 15000)) << alerts().join(u' ').toStdString();
    AlertController::dismissPresentedAlerts();

    // The listing orders hold the withdrawn listing; the pick orders do not.
    auto* listings = pushed<SaleM3_OrderQueryVC>(nav);
    ASSERT_TRUE(pumpUntil([&] { return listings->rowCount() >= 2; }, 15000)) << alerts().join(u' ').toStdString();
    QStringList listed;
    for (const auto& o : listings->orders()) listed << o->orderNO;
    EXPECT_TRUE(listed.contains(withdrawn)) << listed.join(u',').toStdString();
    auto* picks = pushed<SaleM3_OrderSaleQueryVC>(nav);
    ASSERT_TRUE(pumpUntil([&] { return picks->rowCount() >= 1; }, 15000));
    for (const auto& o : picks->orders()) EXPECT_FALSE(listed.contains(o->orderNO));

    // The deals: the pick's among the picks' deals.
    auto* deals = pushed<SaleM3_GetOrderViewController>(nav);
    auto* mine = pushed<SaleM3_PickTradeViewController>(nav);
    ASSERT_TRUE(pumpUntil([&] { return deals->rowCount() + mine->rowCount() >= 2; }, 15000)) << alerts().join(u' ').toStdString();
}

TEST_F(SaleM3TradeWalkTest, BoardListingsPickChartAndQuickOrder)
{
    const auto trader = logon("0");
    ASSERT_TRUE(trader);
    auto* board = qobject_cast<SaleM3_AllCommodityMainViewController*>(
        runOnWorker([&] { return entry.gotoSaleCommodityByTraderVO(*trader, 5, url, &host); }));
    ASSERT_TRUE(board) << alerts().join(u' ').toStdString();
    auto* nav = new NavigationController(board);
    window->setRootViewController(nav);
    settle();
    auto* all = qobject_cast<SaleM3_AllCommodityVC*>(board->pageController(0));
    ASSERT_TRUE(all);
    const auto rowOf = [](const Listing_BoardListVC* list, const QString& id) {
        for (int i = 0; i < list->rows().size(); ++i)
            if (list->rows().at(i)->commodityID == id) return i;
        return -1;
    };
    ASSERT_TRUE(pumpUntil([&] { return rowOf(all, kTea) >= 0; }, 15000)) << alerts().join(u' ').toStdString();

    all->pickSellOrderButtonClick(rowOf(all, kTea));
    settle();
    auto* frame = qobject_cast<SaleM3_DetilMainCommodityViewController*>(nav->topViewController());
    ASSERT_TRUE(frame);
    auto* page = qobject_cast<SaleM3_DetilCommodityVC*>(frame->listingsPage(0));
    ASSERT_TRUE(page);
    ASSERT_TRUE(pumpUntil([&] { return !page->listingPage().listings.isEmpty(); }, 15000)) << alerts().join(u' ').toStdString();
    const Listing_Listing first = page->listingPage().listings.first();
    const qint64 remaining = first.surplusOrderCount.toLongLong();
    ASSERT_GT(remaining, 2);

    // The pick of the first listing; the step is the listing quote's MQ.
    const auto quote = std::dynamic_pointer_cast<const Listing_SellCommodityQueryInfo>(
        SaleM3_MemoryData::quotations()->quote(kTea));
    ASSERT_TRUE(quote);
    const qint64 step = std::max<qint64>(1, quote->minChangeQuantity.toLongLong());
    page->pickOrderButtonClick(0);
    settle();
    ASSERT_TRUE(page->pickSheet());
    page->pickSheet()->pickOrderCountTF()->setText(QString::number(step));
    page->pickSheet()->buttonSubmitClick();
    settle();
    ASSERT_TRUE(page->affirmSheet()) << alerts().join(u' ').toStdString();
    page->affirmSheet()->confirmBlock();
    ASSERT_TRUE(pumpUntil([] { return alerts().contains(saleText("pickOrderSuccess")); }, 15000)) << alerts().join(u' ').toStdString();
    AlertController::topAlert()->pressAction(saleText("confirmButtonTitile"));
    settle();

    // The chart opens on the commodity's year of prices.
    ASSERT_TRUE(pumpUntil([&] { return page->quotationView()->isHaveData(); }, 15000));
    page->showQuotationButtonClick();
    EXPECT_TRUE(page->isQuotationShown());

    // The quick order screen trade management embeds in a commodity's detail.
    OneOrderVO order;
    static_cast<TraderVO&>(order) = *trader;
    order.commodityID = kTea;
    order.buyOrSell = 0;
    auto* quick = qobject_cast<SaleM3_OneOrderViewController*>(entry.getQuickTradeViewByTradeVO(order, url));
    ASSERT_TRUE(quick);
    auto* root = new ViewController;
    window->setRootViewController(root);
    root->addChildViewController(quick);
    quick->setParent(root);
    quick->setGeometry(0, 300, 390, 240);
    quick->show();
    settle();
    ASSERT_TRUE(pumpUntil([&] { return quick->info() != nullptr; }, 15000)) << alerts().join(u' ').toStdString();
    EXPECT_EQ(quick->buttonBuy()->title(), t("挂单"));
    EXPECT_EQ(quick->buttonCancel()->title(), t("摘单"));
}
