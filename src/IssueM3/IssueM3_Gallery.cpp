#include "IssueM3/IssueM3_BillRecords.h"
#include "IssueM3/IssueM3_BillScreens.h"
#include "IssueM3/IssueM3_Classes.h"
#include "IssueM3/IssueM3_SubscriptionScreens.h"
#include "IssueM3/IssueM3_TradeScreens.h"
#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillGallery.h"
#include "IssueSaleTemplate/IssueSaleGallery.h"

#include "HttpTrade/HttpTrade.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

namespace qorv {

namespace {

// The module's two commodities of the day, in the session and in the sample replies.
const issueSaleGallery::SampleBook kIssueM3Book{{"110001", "青花瓷瓶", "141.35", "115.65", "128.50"},
                                                {"110002", "紫砂茶壶", "61.82", "50.58", "56.20"}};

// A demo session for the title bar: the gallery's exchange answers its requests.
void issueM3DemoSession()
{
    const auto memory = Issue_MemoryData::GetInstance();
    IssueSaleSession session;
    session.marketID = QStringLiteral("11");
    session.marketName = QStringLiteral("示范发售市场");
    session.traderID = QStringLiteral("880000000001");
    session.tradeModelID = QStringLiteral("1");
    session.sessionID = 1;
    // The gallery's exchange answers the pages' requests at this address; nothing leaves the machine.
    session.httpTrade = std::make_shared<HttpTrade>(QStringLiteral("http://127.0.0.1:9/issue-m3-frontend-trade/mobileHttpServlet"));
    session.billHttpTrade = session.httpTrade;
    memory->refill(session);
    // Two commodities of the day and one holding, so the order pages show a form and a row.
    issueSaleGallery::publishDemoDay(memory, kIssueM3Book);
    // The holding as this server states it: sold and sellable quantities, margin, profit.
    auto held = std::make_shared<Issue_HoldingInfo>();
    const issueSaleGallery::SampleHolding figures = issueSaleGallery::sampleHolding(kIssueM3Book.a, true);
    held->commodityID = QString::fromUtf8(kIssueM3Book.a.id);
    held->sellHolding = QString::number(figures.quantity);
    held->sellVHolding = QStringLiteral("80");
    held->buyAverage = issueSaleGallery::money(figures.costCents);
    held->Bail = issueSaleGallery::money(figures.costOfAllCents());
    held->newPriceLP = issueSaleGallery::money(figures.profitCents());
    held->mv = issueSaleGallery::money(figures.worthCents());
    memory->publish(IssueSale_MemoryData::kHoldingArray, IssueSale_MemoryData::HoldingRows{held});
}

// A screen of the module made with its defaults, at the root of a navigation stack.
template <typename Screen>
void addIssueM3Root(const char* name)
{
    Gallery::add({QStringLiteral("IssueM3"), QLatin1String(name), [] {
                      issueM3DemoSession();
                      auto* window = new MainWindow;
                      window->setRootViewController(new NavigationController(new Screen));
                      return static_cast<QWidget*>(window);
                  }});
}

// A container at the root of a navigation stack in a window, on the tab of key.
template <typename Container>
void addIssueM3Container(const char* name, const char* state = nullptr, quint64 key = 0)
{
    QString screen = QLatin1String(name);
    if (state) screen += QLatin1Char('-') + QLatin1String(state);
    Gallery::add({QStringLiteral("IssueM3"), screen, [key] {
                      issueM3DemoSession();
                      auto* container = new Container;
                      container->setSelectWithE_IssueM6FunctionKey(key);
                      auto* window = new MainWindow;
                      window->setRootViewController(new NavigationController(container));
                      return static_cast<QWidget*>(window);
                  }});
}

// A bill page in a window, at the root of a navigation stack, set up by prepare.
template <typename Page>
void addIssueM3BillPage(const char* name, std::function<void(Page&)> prepare)
{
    Gallery::add({QStringLiteral("IssueM3"), QLatin1String(name), [prepare] {
                      issueM3DemoSession();
                      auto* page = new Page;
                      auto* window = new MainWindow;
                      window->setRootViewController(new NavigationController(page));
                      if (prepare) prepare(*page);
                      return static_cast<QWidget*>(window);
                  }});
}

} // namespace

void registerIssueM3Gallery()
{
    linkIssueM3Records();
    // A day of orders, deals, holdings and subscriptions behind the pictures.
    issueSaleGallery::installM3Samples(QStringLiteral("http://127.0.0.1:9/issue-m3-frontend-trade/"), kIssueM3Book);
    // The containers make their pages from the storyboards: without them each tab would
    // show a stand-in named after the page's class.
    registerIssueM3TradeScreens();
    registerIssueM3BillScreens();
    registerIssueM3SubscriptionScreens();
    addIssueM3Container<Issue_TradeMainViewController>("Issue_TradeMainViewController");
    addIssueM3Container<Issue_TradeMainViewController>("Issue_TradeMainViewController", "cancel", 2);
    addIssueM3Container<Issue_QueryMainViewController>("Issue_QueryMainViewController");
    addIssueM3Container<Issue_QueryMainViewController>("Issue_QueryMainViewController", "placement", 6);
    addIssueM3Container<Issue_BillMainViewController>("Issue_BillMainViewController");
    addIssueM3Container<Issue_BillMainViewController>("Issue_BillMainViewController", "bills", 10);
    addIssueM3Root<Issue_BuyOrderVC>("Issue_BuyOrderVC");
    addIssueM3Root<Issue_SellOrderVC>("Issue_SellOrderVC");
    addIssueM3Root<Issue_OrderCancelVC>("Issue_OrderCancelVC");
    addIssueM3Root<Issue_HoldingQueryVC>("Issue_HoldingQueryVC");
    addIssueM3Root<Issue_EnquiryViewController>("Issue_EnquiryViewController");
    addIssueM3Root<Issue_OrderQueryVC>("Issue_OrderQueryVC");
    addIssueM3Root<Issue_TradeQueryVC>("Issue_TradeQueryVC");
    addIssueM3Root<Issue_HoldingDetailsQueryVC>("Issue_HoldingDetailsQueryVC");
    addIssueM3Root<Issue_QueryCommodityVC>("Issue_QueryCommodityVC");
    addIssueM3Root<Issue_FirmInfoVC>("Issue_FirmInfoVC");
    addIssueM3Root<Issue_SearchViewController>("Issue_SearchViewController");
    struct BillPages {
        using Password = Issue_SetBillPasswordViewController;
        using Owner = Issue_ChangBillOwnerViewController;
        using Online = Issue_DeliverOnlineViewController;
        using Detail = Issue_DeliverDetailViewController;
        using List = Issue_BillQueryViewController;
        using Costs = Issue_BIllLoadingCostViewController;
        using Register = Issue_BillRegisterViewController;
        using Numbers = Issue_ChooseLabelViewController;
        using Bill = Issue_BillLoadingQueryInfo;
    };
    issueSaleGallery::addM3BillPages<BillPages>(
        {QStringLiteral("IssueM3"), issueM3DemoSession, QStringLiteral("110001"), QStringLiteral("青花瓷瓶")});
    // The delivery site as the gallery serves it on the machine itself.
    addIssueM3BillPage<Issue_DeliveryWebViewController>("Issue_DeliveryWebViewController",
                                                        [](Issue_DeliveryWebViewController& p) {
                                                            const auto memory = Issue_MemoryData::GetInstance();
                                                            IssueSaleSession session = *memory->session();
                                                            session.deliveryURL =
                                                                Gallery::webAddress(QStringLiteral("bill/index.html"));
                                                            session.moduleID = QStringLiteral("1");
                                                            memory->publish(IssueSale_MemoryData::kSession,
                                                                            std::move(session));
                                                            p.setIsTrade(true);
                                                        });
    addIssueM3Root<Issue_IssueCommodityVC>("Issue_IssueCommodityVC");
    addIssueM3Root<Issue_IssueOrderVC>("Issue_IssueOrderVC");
    addIssueM3Root<Issue_ReissueCommodityVC>("Issue_ReissueCommodityVC");
    addIssueM3Root<Issue_QueryEnquiryViewController>("Issue_QueryEnquiryViewController");
    addIssueM3Root<Issue_IssueOrderQueryVC>("Issue_IssueOrderQueryVC");
    addIssueM3Root<Issue_IssueTradeQueryVC>("Issue_IssueTradeQueryVC");
    addIssueM3Root<Issue_HReissueCommodityVC>("Issue_HReissueCommodityVC");
    // The take-up of the first placement of the sample replies.
    Gallery::add({QStringLiteral("IssueM3"), QStringLiteral("Issue_ReissueCommoditySureVC"), [] {
                      issueM3DemoSession();
                      auto* sure = new Issue_ReissueCommoditySureVC;
                      issueSaleGallery::fillPlacementTakeUp(*sure, kIssueM3Book);
                      auto* window = new MainWindow;
                      window->setRootViewController(new NavigationController(sure));
                      return static_cast<QWidget*>(window);
                  }});
    Gallery::add({QStringLiteral("IssueM3"), QStringLiteral("Issue_OneOrderViewController"), [] {
                      issueM3DemoSession();
                      auto* window = new MainWindow;
                      auto* root = new ViewController;
                      window->setRootViewController(root);
                      auto* panel = new Issue_OneOrderViewController;
                      OneOrderVO order;
                      order.marketName = QStringLiteral("示范发售市场");
                      order.traderID = QStringLiteral("880000000001");
                      panel->setOneOrderVO(order);
                      // No server behind the picture: the panel's requests fail at once.
                      panel->setCommodityURL(QStringLiteral("http://127.0.0.1:9/issue_mobile/communicateServlet"));
                      root->addChildViewController(panel);
                      panel->setParent(root);
                      panel->setGeometry(0, 300, 390, 240);
                      return static_cast<QWidget*>(window);
                  }});
}

} // namespace qorv
