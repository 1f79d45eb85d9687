#include "SaleM3/SaleM3_Classes.h"
#include "SaleM3/SaleM3_SubscriptionScreens.h"
#include "SaleM3/SaleM3_WebPages.h"

#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillGallery.h"
#include "IssueSaleTemplate/IssueSaleGallery.h"
#include "SaleM3/SaleM3_BillScreens.h"
#include "ListingKit/Board/Listing_CustomCommodities.h"
#include "ListingKit/Listing_QuoteTable.h"
#include "SaleM3/SaleM3_Board.h"
#include "HttpTrade/HttpTrade.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

namespace qorv {

namespace {

// The module's two listed commodities, in the session and in the sample replies.
const issueSaleGallery::SampleBook kSaleM3Book{{"S1", "普洱", "13.75", "11.25", "12.50"}, {"S3", "白茶", "33.00", "27.00", "30.00"}, true};

// A demo session for the title bar and the rights of the trading tabs: two listed
// commodities, one holding and a listing quote; the gallery's exchange answers.
void saleM3DemoSession(bool sellingOnly)
{
    const auto memory = SaleM3_MemoryData::GetInstance();
    IssueSaleSession session;
    session.marketID = QStringLiteral("31");
    session.marketName = QStringLiteral("示范挂牌市场");
    session.traderID = QStringLiteral("880000000030");
    session.tradeModelID = QStringLiteral("10");
    session.sessionID = 1;
    // The gallery's exchange answers the pages' requests at this address; nothing leaves the machine.
    session.httpTrade = std::make_shared<HttpTrade>(QStringLiteral("http://127.0.0.1:9/sale-m3-frontend-trade/mobileHttpServlet"));
    session.billHttpTrade = session.httpTrade;
    session.mainTrader.isHaveBuy = !sellingOnly;
    session.mainTrader.batchGet = sellingOnly ? QStringLiteral("2") : QStringLiteral("1");
    session.mainTrader.tradeMarketID = QStringLiteral("0");
    memory->refill(session);
    issueSaleGallery::publishDemoDay(memory, kSaleM3Book);
    auto quote = std::make_shared<Listing_SellCommodityQueryInfo>();
    quote->commodityID = QStringLiteral("S1");
    quote->commodityName = QStringLiteral("普洱");
    quote->sellLowestPrice = QStringLiteral("12.75");
    quote->sellHighestPrice = QStringLiteral("13.50");
    quote->sellQuantity = QStringLiteral("135");
    quote->buyHighestPrice = QStringLiteral("12.25");
    quote->buyQuantity = QStringLiteral("80");
    Listing_QuoteTable::merge(*memory, memory->epoch(), true, {quote});
    SaleM3_NSUserDefaultsTools().setIsGuidePageTappedTrade(true);
}

// A container at the root of a navigation stack in a window, on the tab of key; favourites
// are the commodities the trader marked on the board before.
template <typename Container>
void addSaleM3Container(const char* name, const char* state = nullptr, quint64 key = 0, bool sellingOnly = false,
                        QStringList favourites = {})
{
    QString screen = QLatin1String(name);
    if (state) screen += QLatin1Char('-') + QLatin1String(state);
    Gallery::add({QStringLiteral("SaleM3"), screen, [key, sellingOnly, favourites] {
                      saleM3DemoSession(sellingOnly);
                      Listing_CustomCommodities::store(saleM3BoardProfile(), favourites);
                      auto* container = new Container;
                      container->setSelectWithE_IssueM6FunctionKey(key);
                      auto* window = new MainWindow;
                      window->setRootViewController(new NavigationController(container));
                      return static_cast<QWidget*>(window);
                  }});
}

// A subscription screen made with its defaults, at the root of a navigation stack.
template <typename Screen>
void addSaleM3SubscriptionRoot(const char* name)
{
    Gallery::add({QStringLiteral("SaleM3"), QLatin1String(name), [] {
                      saleM3DemoSession(false);
                      auto* window = new MainWindow;
                      window->setRootViewController(new NavigationController(new Screen));
                      return static_cast<QWidget*>(window);
                  }});
}

} // namespace

void saleM3GalleryDemoSession(bool sellingOnly)
{
    saleM3DemoSession(sellingOnly);
}

void registerSaleM3Gallery()
{
    linkSaleM3Records();
    // A day of orders, deals, holdings and subscriptions behind the pictures.
    issueSaleGallery::installM3Samples(QStringLiteral("http://127.0.0.1:9/sale-m3-frontend-trade/"), kSaleM3Book);
    registerSaleM3TradeGallery();
    registerSaleM3WebPagesGallery();
    // The subscription and bill containers make their pages from the storyboards.
    registerSaleM3SubscriptionScreens();
    registerSaleM3BillScreens();
    addSaleM3Container<SaleM3_TradeMainViewController>("SaleM3_TradeMainViewController");
    addSaleM3Container<SaleM3_TradeMainViewController>("SaleM3_TradeMainViewController", "holdings", 3);
    // A member the market lets sell only: no buy tab, and the card's key 1 selects the
    // second tab shown.
    addSaleM3Container<SaleM3_TradeMainViewController>("SaleM3_TradeMainViewController", "SellingOnly", 1, true);
    addSaleM3Container<SaleM3_AllCommodityMainViewController>("SaleM3_AllCommodityMainViewController");
    // The favourites' tab of a trader who marked both commodities.
    addSaleM3Container<SaleM3_AllCommodityMainViewController>("SaleM3_AllCommodityMainViewController", "own", 6, false,
                                                              {QStringLiteral("S1"), QStringLiteral("S3")});
    addSaleM3Container<SaleM3_QueryMainViewController>("SaleM3_QueryMainViewController");
    addSaleM3Container<SaleM3_QueryMainViewController>("SaleM3_QueryMainViewController", "restock", 8);
    addSaleM3Container<SaleM3_BillMainViewController>("SaleM3_BillMainViewController");
    addSaleM3Container<SaleM3_BillMainViewController>("SaleM3_BillMainViewController", "costs", 13);
    addSaleM3Container<SaleM3_BillMainViewController>("SaleM3_BillMainViewController", "bills", 12);
    struct BillPages {
        using Password = SaleM3_SetBillPasswordViewController;
        using Owner = SaleM3_ChangBillOwnerViewController;
        using Online = SaleM3_DeliverOnlineViewController;
        using Detail = SaleM3_DeliverDetailViewController;
        using List = SaleM3_BillQueryViewController;
        using Costs = SaleM3_BIllLoadingCostViewController;
        using Register = SaleM3_BillRegisterViewController;
        using Numbers = SaleM3_ChooseLabelViewController;
        using Bill = SaleM3_BillLoadingQueryInfo;
    };
    issueSaleGallery::addM3BillPages<BillPages>(
        {QStringLiteral("SaleM3"), [] { saleM3DemoSession(false); }, QStringLiteral("S1"), QString::fromUtf8("普洱")});
    addSaleM3SubscriptionRoot<SaleM3_IssueCommodityVC>("SaleM3_IssueCommodityVC");
    addSaleM3SubscriptionRoot<SaleM3_IssueOrderVC>("SaleM3_IssueOrderVC");
    addSaleM3SubscriptionRoot<SaleM3_ReissueCommodityVC>("SaleM3_ReissueCommodityVC");
    addSaleM3SubscriptionRoot<SaleM3_QueryEnquiryViewController>("SaleM3_QueryEnquiryViewController");
    addSaleM3SubscriptionRoot<SaleM3_IssueOrderQueryVC>("SaleM3_IssueOrderQueryVC");
    addSaleM3SubscriptionRoot<SaleM3_IssueTradeQueryVC>("SaleM3_IssueTradeQueryVC");
    addSaleM3SubscriptionRoot<SaleM3_HReissueCommodityVC>("SaleM3_HReissueCommodityVC");
    // The take-up of the first placement of the sample replies.
    Gallery::add({QStringLiteral("SaleM3"), QStringLiteral("SaleM3_ReissueCommoditySureVC"), [] {
                      saleM3DemoSession(false);
                      auto* sure = new SaleM3_ReissueCommoditySureVC;
                      issueSaleGallery::fillPlacementTakeUp(*sure, kSaleM3Book);
                      auto* window = new MainWindow;
                      window->setRootViewController(new NavigationController(sure));
                      return static_cast<QWidget*>(window);
                  }});
}

} // namespace qorv
