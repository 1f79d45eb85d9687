#include "SaleM6/SaleM6_Classes.h"

#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

namespace qorv {

namespace {

// A demo session for the title bar and the rights of the trading tabs: no server is asked.
void saleM6DemoSession(bool sellingOnly)
{
    const auto memory = SaleM6_MemoryData::GetInstance();
    IssueSaleSession session;
    session.marketID = QStringLiteral("21");
    session.marketName = QStringLiteral("示范挂牌市场");
    session.traderID = QStringLiteral("880000000010");
    session.sessionID = 1;
    session.mainTrader.isHaveBuy = !sellingOnly;
    session.mainTrader.batchGet = sellingOnly ? QStringLiteral("2") : QStringLiteral("1");
    memory->refill(session);
}

// A container of the module at the root of a navigation stack in a window.
void addSaleM6Container(const QString& name, bool sellingOnly, std::function<ViewController*()> make)
{
    Gallery::add({QStringLiteral("SaleM6"), name, [make, sellingOnly] {
                      saleM6DemoSession(sellingOnly);
                      auto* window = new MainWindow;
                      window->setRootViewController(new NavigationController(make()));
                      return static_cast<QWidget*>(window);
                  }});
}

template <typename Container>
void addSaleM6Root(const char* name)
{
    addSaleM6Container(QLatin1String(name), false, [] { return new Container; });
}

// Other members' listings of one commodity, as a market that asks for counterparts offers them.
Listing_CounterpartPopupVC::Listings saleM6DemoCounterparts()
{
    Listing_CounterpartPopupVC::Listings out;
    const char* rows[][5] = {{"华茗茶业", "880000000021", "7001", "12.50", "30"},
                             {"云岭茶庄", "880000000034", "7004", "12.50", "12"},
                             {"闽北岩茶", "880000000052", "7010", "12.80", "50"}};
    for (const auto& r : rows) {
        auto l = std::make_shared<Listing_OrderListQueryInfo>();
        l->userName = QString::fromUtf8(r[0]);
        l->userID = QLatin1String(r[1]);
        l->orderID = QLatin1String(r[2]);
        l->orderPrice = QLatin1String(r[3]);
        l->orderQuity = QLatin1String(r[4]);
        out.append(l);
    }
    return out;
}

} // namespace

void registerSaleM6Gallery()
{
    // Over the trading container, the first two listings chosen.
    Gallery::add({QStringLiteral("SaleM6"), QStringLiteral("SaleM6_OrderListQuityVC"), [] {
                      saleM6DemoSession(false);
                      auto* window = new MainWindow;
                      window->setRootViewController(new NavigationController(new SaleM6_TradeMainViewController));
                      auto* popup = new SaleM6_OrderListQuityVC;
                      popup->setInfo(QStringLiteral("普洱"), QStringLiteral("S1"));
                      popup->setDataArray(saleM6DemoCounterparts());
                      popup->showOver(nullptr, window);
                      popup->addOrderID(1);
                      return static_cast<QWidget*>(window);
                  }});
    addSaleM6Root<SaleM6_TradeMainViewController>("SaleM6_TradeMainViewController");
    // A member the market lets sell only: no buy tab.
    addSaleM6Container(QStringLiteral("SaleM6_TradeMainViewController-SellingOnly"), true,
                       [] { return new SaleM6_TradeMainViewController; });
    addSaleM6Root<SaleM6_AllCommodityMainViewController>("SaleM6_AllCommodityMainViewController");
    addSaleM6Root<SaleM6_TrustPlanViewController>("SaleM6_TrustPlanViewController");
    addSaleM6Root<SaleM6_QueryMainViewController>("SaleM6_QueryMainViewController");
    addSaleM6Root<SaleM6_IssueRadtoViewController>("SaleM6_IssueRadtoViewController");
    addSaleM6Root<SaleM6_IssueSpecassignMainViewController>("SaleM6_IssueSpecassignMainViewController");
    addSaleM6Root<SaleM6_BillMainViewController>("SaleM6_BillMainViewController");
    addSaleM6Container(QStringLiteral("SaleM6_BillMainViewController-OneStep"), false,
                       [] { return new SaleM6_BillMainViewController(true); });
}

} // namespace qorv
