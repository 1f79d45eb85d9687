// The sale M3 module's trading and listing market against the built demo exchange serving
// an M3 market, walked as a trader walks them: a listing with counterparts chosen in the
// pop-up, a pick and a resting listing from the order form, the withdrawal of the open
// listing, the listing orders and the deals in their queries, the board's listings with a
// pick and the chart, and the quick order screen with the sale buttons.
#include "SaleM3/SaleM3_Board.h"
#include "SaleM3/SaleM3_Classes.h"
#include "SaleM3/SaleM3_Queries.h"
#include "SaleM3/SaleM3_TradeScreens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "support/DemoWalk.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>
#include "support/WorkerDoor.h"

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

class SaleM3TradeWalkTest : public DemoWalkTest {
protected:
    void SetUp() override
    {
        DemoWalkTest::SetUp();
        ASSERT_TRUE(startDemo(50, {QStringLiteral("--generation"), QStringLiteral("m3")}));
        SaleM3_Trade::registerScreens();
        url = servlet("sale-frontend-trade");
    }
    void logoutModules() override { SaleM3_Trade().logout(); }
    // The demo trader logged on, with the market's sale settings as the card reads them.
    std::shared_ptr<TraderVO> logon(const char* tradeMarket)
    {
        if (!demoSaleRights(url, t("1"), t("1"), QLatin1String(tradeMarket))) return nullptr;
        const std::optional<TraderVO> trader =
            demoTrader(url, QStringLiteral("3086"), QStringLiteral("千瓦演示交易中心"), QStringLiteral("10"));
        if (!trader) return nullptr;
        return runOnWorker([&] { return entry.getBillManagementWebURL(*trader, url); });
    }
    SaleM3_BuyOrderVC* openTrading(const TraderVO& trader)
    {
        return openTradingPage<SaleM3_TradeMainViewController, SaleM3_BuyOrderVC>(entry, trader, url, &host, kTea);
    }
    SaleM3_OrderListQuityVC* popup() const { return laid<SaleM3_OrderListQuityVC>(); }
    QString confirmAndAnswer() { return DemoWalkTest::confirmAndAnswer(saleText("confirmButtonTitile")); }
    template <typename Screen>
    Screen* pushed(NavigationController* nav)
    {
        auto* screen = new Screen;
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }

    QString url;
    RecordingHost host;
    SaleM3_Trade entry;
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
    auto* quick = qobject_cast<SaleM3_OneOrderViewController*>(runOnWorker([&] { return entry.getQuickTradeViewByTradeVO(order, url); }));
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
