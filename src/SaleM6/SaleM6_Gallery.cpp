#include "SaleM6/SaleM6_Classes.h"
#include "SaleM6/SaleM6_DeliveryScreens.h"
#include "SaleM6/SaleM6_OrderScreens.h"
#include "SaleM6/SaleM6_SubscriptionScreens.h"

#include "IssueSaleTemplate/IssueSaleGallery.h"
#include "ListingKit/Listing_QuoteTable.h"
#include "HttpTrade/HttpTrade.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

namespace qorv {

namespace {

// The module's two listed commodities, in the session and in the sample replies.
const issueSaleGallery::SampleBook kSaleM6Book{{"S1", "普洱", "13.75", "11.25", "12.50"}, {"S3", "白茶", "33.00", "27.00", "30.00"}, true};

// The sale rights a picture shows: the market's trade market, batch picking and buy right.
struct SaleM6DemoRights {
    QString tradeMarketID;
    QString batchGet;
    bool isHaveBuy = true;
};

// A demo session for the title bar and the rights of the trading tabs and order forms: two
// listed commodities, one holding and the board's listing quotes; no server is asked.
void saleM6DemoSession(const SaleM6DemoRights& rights)
{
    const auto memory = SaleM6_MemoryData::GetInstance();
    IssueSaleSession session;
    session.marketID = QStringLiteral("21");
    session.marketName = QStringLiteral("示范挂牌市场");
    session.traderID = QStringLiteral("880000000010");
    session.sessionID = 1;
    // The gallery's exchange answers the pages' requests at this address; nothing leaves the machine.
    session.httpTrade = std::make_shared<HttpTrade>(QStringLiteral("http://127.0.0.1:9/sale-frontend-trade/mobileHttpServlet"));
    session.billHttpTrade = session.httpTrade;
    session.mainTrader.isHaveBuy = rights.isHaveBuy;
    session.mainTrader.batchGet = rights.batchGet;
    session.mainTrader.tradeMarketID = rights.tradeMarketID;
    memory->refill(session);
    issueSaleGallery::publishDemoDay(memory, kSaleM6Book);
    auto quote = std::make_shared<Listing_SellCommodityQueryInfo>();
    quote->commodityID = QStringLiteral("S1");
    quote->commodityName = QStringLiteral("普洱");
    quote->sellLowestPrice = QStringLiteral("12.75");
    quote->sellHighestPrice = QStringLiteral("13.50");
    quote->sellLowestPriceCount = QStringLiteral("2");
    quote->sellQuantity = QStringLiteral("135");
    quote->buyLowestPrice = QStringLiteral("11.25");
    quote->buyHighestPrice = QStringLiteral("12.25");
    quote->buyHighestPriceCount = QStringLiteral("1");
    quote->buyQuantity = QStringLiteral("80");
    Listing_QuoteTable::merge(*memory, memory->epoch(), true, {quote});
    SaleM6_NSUserDefaultsTools().setIsGuidePageTappedTrade(true);
}

void saleM6DemoSession(bool sellingOnly)
{
    saleM6DemoSession(sellingOnly ? SaleM6DemoRights{QStringLiteral("0"), QStringLiteral("2"), false}
                                  : SaleM6DemoRights{QStringLiteral("0"), QStringLiteral("1"), true});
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

const issueSaleGallery::SampleBook& saleM6GalleryBook()
{
    return kSaleM6Book;
}

void saleM6GalleryDemoSession(bool sellingOnly)
{
    saleM6DemoSession(sellingOnly);
}

void registerSaleM6Gallery()
{
    // A day of orders, deals, holdings, listings, subscriptions and bills behind the pictures.
    issueSaleGallery::installM6Samples(QStringLiteral("http://127.0.0.1:9/sale-frontend-trade/"), kSaleM6Book);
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
    // The order pages per button layout: listing and pick, a pick or a listing alone without
    // buy right, and the single order button of a market that looks up counterparts.
    const struct {
        const char* state;
        SaleM6DemoRights rights;
    } layouts[] = {{"ListAndPick", {QStringLiteral("0"), QStringLiteral("1"), true}},
                   {"NoBuyRight", {QStringLiteral("0"), QStringLiteral("1"), false}},
                   {"CounterpartMarket", {QStringLiteral("1"), QStringLiteral("1"), true}}};
    for (const auto& layout : layouts) {
        const SaleM6DemoRights rights = layout.rights;
        for (const bool sell : {false, true}) {
            const QString name = QString::fromLatin1(sell ? "SaleM6_SellOrderVC-%1" : "SaleM6_BuyOrderVC-%1")
                                     .arg(QLatin1String(layout.state));
            Gallery::add({QStringLiteral("SaleM6"), name, [rights, sell] {
                              saleM6DemoSession(rights);
                              auto* window = new MainWindow;
                              ViewController* page = sell ? static_cast<ViewController*>(new SaleM6_SellOrderVC)
                                                          : new SaleM6_BuyOrderVC;
                              if (auto* taker = dynamic_cast<IssueSale_CommodityTaker*>(page))
                                  taker->takeCommodity(QStringLiteral("S1"), QString());
                              window->setRootViewController(new NavigationController(page));
                              return static_cast<QWidget*>(window);
                          }});
        }
    }
    addSaleM6Root<SaleM6_OrderCancelVC>("SaleM6_OrderCancelVC");
    Gallery::add({QStringLiteral("SaleM6"), QStringLiteral("SaleM6_OneOrderViewController"), [] {
                      saleM6DemoSession(false);
                      auto* window = new MainWindow;
                      auto* root = new ViewController;
                      window->setRootViewController(root);
                      auto* panel = new SaleM6_OneOrderViewController;
                      OneOrderVO order;
                      order.marketName = QStringLiteral("示范挂牌市场");
                      order.traderID = QStringLiteral("880000000010");
                      order.commodityID = QStringLiteral("S1");
                      order.tradeMarketID = QStringLiteral("0");
                      order.batchGet = QStringLiteral("1");
                      order.isHaveBuy = true;
                      panel->setOneOrderVO(order);
                      // No server behind the picture: the panel's requests fail at once.
                      panel->setCommodityURL(QStringLiteral("http://127.0.0.1:9/sale-frontend-trade/mobileHttpServlet"));
                      root->addChildViewController(panel);
                      panel->setParent(root);
                      panel->setGeometry(0, 300, 390, 240);
                      return static_cast<QWidget*>(window);
                  }});
    addSaleM6Root<SaleM6_TrustPlanViewController>("SaleM6_TrustPlanViewController");
    addSaleM6Root<SaleM6_QueryMainViewController>("SaleM6_QueryMainViewController");
    addSaleM6Root<SaleM6_IssueRadtoViewController>("SaleM6_IssueRadtoViewController");
    addSaleM6Root<SaleM6_IssueSpecassignMainViewController>("SaleM6_IssueSpecassignMainViewController");
    addSaleM6Root<SaleM6_BillMainViewController>("SaleM6_BillMainViewController");
    addSaleM6Container(QStringLiteral("SaleM6_BillMainViewController-OneStep"), false,
                       [] { return new SaleM6_BillMainViewController(true); });
    registerSaleM6BoardGallery();
    registerSaleM6SubscriptionGallery();
    registerSaleM6DeliveryGallery();
}

} // namespace qorv
