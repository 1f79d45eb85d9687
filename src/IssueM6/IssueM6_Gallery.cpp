/*
 * Puts the module's screens into the screen gallery with made-up data, so that each can be looked
 * at without a server. Registering only stores functions. When a picture is opened, its function
 * first refills the module's session store with the demo trader, then makes a window, then the
 * screen inside it. The record links and sample replies are installed once, at registration, and
 * use the same two commodities as the session, so lists and forms agree. Screens differ in how
 * they are placed: on a navigation stack, over a root screen, or as a child panel.
 */
#include "IssueM6/IssueM6_BillScreens.h"
#include "IssueM6/IssueM6_Classes.h"
#include "IssueM6/IssueM6_CustodyScreens.h"
#include "IssueM6/IssueM6_QueryScreens.h"
#include "IssueM6/IssueM6_SubscribeScreens.h"

#include "IssueSaleTemplate/IssueSaleGallery.h"
#include "HttpTrade/HttpTrade.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "IssueM6/IssueM6_Records.h"

namespace qorv {

namespace {

// The module's two commodities of the day, in the session and in the sample replies.
const issueSaleGallery::SampleBook kIssueM6Book{{"110001", "青花瓷瓶", "141.35", "115.65", "128.50"},
                                                {"110002", "紫砂茶壶", "61.82", "50.58", "56.20"}};

// A demo session for the title bar: the gallery's exchange answers its requests.
void issueM6DemoSession()
{
    // The store is fetched anew for each picture, because GetInstance gives a fresh one once a
    // session has ended. It is refilled before the demo day is published, so the day's data lands
    // in a store that already has its trader and market.
    const auto memory = IssueM6_MemoryData::GetInstance();
    IssueSaleSession session;
    session.marketID = QStringLiteral("11");
    session.marketName = QStringLiteral("示范发售市场");
    session.traderID = QStringLiteral("880000000001");
    session.sessionID = 1;
    // The gallery's exchange answers the pages' requests at this address; nothing leaves the machine.
    session.httpTrade = std::make_shared<HttpTrade>(QStringLiteral("http://127.0.0.1:9/issue-frontend-trade/mobileHttpServlet"));
    // Bills share the same HttpTrade object, so their requests go to the same demo address as
    // orders do.
    session.billHttpTrade = session.httpTrade;
    memory->refill(session);
    // Two commodities of the day and one holding, so the order pages show a form and a row.
    issueSaleGallery::publishDemoDay(memory, kIssueM6Book);
}

// A screen pushed on a navigation stack in a window, made by make.
void addIssueM6Screen(const char* name, std::function<ViewController*()> make)
{
    // The inner lambda keeps its own copy of make, so it still works long after registration is
    // over. The session comes before make() because a screen may read the store while it is being
    // built. The window has no parent; the gallery receives it as a plain QWidget.
    Gallery::add({QStringLiteral("IssueM6"), QLatin1String(name), [make] {
                      issueM6DemoSession();
                      auto* window = new MainWindow;
                      window->setRootViewController(new NavigationController(make()));
                      return static_cast<QWidget*>(window);
                  }});
}

// A screen of the module made with its defaults, at the root of a navigation stack.
template <typename Screen>
void addIssueM6Root(const char* name)
{
    // Screen has to derive from ViewController and be constructible without arguments. A screen
    // that needs data first goes through addIssueM6Screen with its own function.
    addIssueM6Screen(name, [] { return new Screen; });
}

} // namespace

// Called once at registration time. In kIssueM6Book the first two prices of a row lie ten percent
// above and below the third: 128.50 gives 141.35 and 115.65, and 56.20 gives 61.82 and 50.58. The
// address given to the samples is the beginning of the one in the demo session, so a change to one
// needs the same change in the other.
void registerIssueM6Gallery()
{
    // The gallery draws screens that describe and send the module's own records.
    linkIssueM6Records();
    // A day of orders, deals, a holding, subscriptions and bills behind the pictures.
    issueSaleGallery::installM6Samples(QStringLiteral("http://127.0.0.1:9/issue-frontend-trade/"), kIssueM6Book);
    // The form shows one issue and gets it before it is placed on the stack. The numbers are
    // chosen to fit together: with a minimum of 10, a step of 10 and a maximum of 500, the
    // quantities 10, 20 and so on up to 500 are possible, and the issue of 100000 is far larger
    // than one order. The row is made inside the function, so every opening starts from a new one.
    addIssueM6Screen("IssueM6_IssueOrderVC", [] {
        auto row = std::make_shared<IssueM6_IssueCommodityInfo>();
        row->planID = QStringLiteral("IP2026");
        row->commodityID = QStringLiteral("9001");
        row->commodityName = QStringLiteral("普洱新茶");
        row->issuePrice = QStringLiteral("12.5");
        row->issueQuantity = QStringLiteral("100000");
        row->issueMaxQuantity = QStringLiteral("500");
        row->issueMinQuantity = QStringLiteral("10");
        row->issueMinChangeQuantity = QStringLiteral("10");
        row->startDate = QStringLiteral("2026-12-01");
        row->endDate = QStringLiteral("2026-12-20");
        auto* form = new IssueM6_IssueOrderVC;
        form->setIssueInfo(row);
        return form;
    });
    // The confirmation page has no list behind it here, so the helper fills it from the same
    // sample book before it is shown.
    addIssueM6Screen("IssueM6_ReissueCommoditySureVC", [] {
        auto* sure = new IssueM6_ReissueCommoditySureVC;
        issueSaleGallery::fillRatioTakeUp(*sure, kIssueM6Book);
        return sure;
    });
    // These screens are handed no data: the demo session and the sample replies are all they have
    // to work with.
    addIssueM6Root<IssueM6_TradeMainViewController>("IssueM6_TradeMainViewController");
    // This container makes its pages by storyboard name, so registerIssueM6CustodyScreens must
    // have run by the time the picture is opened, though not yet when it is registered.
    addIssueM6Root<IssueM6_TrustPlanViewController>("IssueM6_TrustPlanViewController");
    addIssueM6Root<IssueM6_QueryMainViewController>("IssueM6_QueryMainViewController");
    addIssueM6Root<IssueM6_IssueRadtoViewController>("IssueM6_IssueRadtoViewController");
    addIssueM6Root<IssueM6_IssueSpecassignMainViewController>("IssueM6_IssueSpecassignMainViewController");
    addIssueM6Root<IssueM6_BillMainViewController>("IssueM6_BillMainViewController");
    addIssueM6Root<IssueM6_BuyOrderVC>("IssueM6_BuyOrderVC");
    addIssueM6Root<IssueM6_SellOrderVC>("IssueM6_SellOrderVC");
    addIssueM6Root<IssueM6_IssueCommodityVC>("IssueM6_IssueCommodityVC");
    addIssueM6Root<IssueM6_IssueOrderQueryVC>("IssueM6_IssueOrderQueryVC");
    addIssueM6Root<IssueM6_IssueTradeQueryVC>("IssueM6_IssueTradeQueryVC");
    addIssueM6Root<IssueM6_IssueRatioassignVC>("IssueM6_IssueRatioassignVC");
    addIssueM6Root<IssueM6_IssueRatioassignQueryVC>("IssueM6_IssueRatioassignQueryVC");
    addIssueM6Root<IssueM6_IssuepecassignOrderVC>("IssueM6_IssuepecassignOrderVC");
    addIssueM6Root<IssueM6_IssuepecassignOrderQueryVC>("IssueM6_IssuepecassignOrderQueryVC");
    // The custody pages that stand alone on a stack. The application form and the two overlays
    // follow separately because they need more than a default constructor.
    addIssueM6Root<IssueM6_TrustplanVC>("IssueM6_TrustplanVC");
    addIssueM6Root<IssueM6_TrustplanIssueViewController>("IssueM6_TrustplanIssueViewController");
    addIssueM6Root<IssueM6_QueryEnquiryViewController>("IssueM6_QueryEnquiryViewController");
    addIssueM6Root<IssueM6_TrustPlanQueryVC>("IssueM6_TrustPlanQueryVC");
    addIssueM6Root<IssueM6_TrudePlanOrderVC>("IssueM6_TrudePlanOrderVC");
    addIssueM6Root<IssueM6_TrustPlanTradeVC>("IssueM6_TrustPlanTradeVC");
    // The plan has to be set before a warehouse is picked, since warehouses are queried by the
    // plan's commodity. Its ID, 110001, is the first commodity of the sample book, which keeps the
    // form in line with the session.
    addIssueM6Screen("IssueM6_TrustplanOrderplanVC", [] {
        auto plan = std::make_shared<IssueM6_TrustplanQueryInfo>();
        plan->trustplanID = QStringLiteral("9");
        plan->commodityID = QStringLiteral("110001");
        plan->commodityName = QStringLiteral("青花瓷瓶");
        auto* form = new IssueM6_TrustplanOrderplanVC;
        form->setDataInfo(plan);
        issueSaleGallery::pickFirstWarehouseAndBill(form);
        return form;
    });
    // The two pages over the window's root screen, as the plan list and the form lay them.
    const auto addCustodyOverlay = [](const char* name, std::function<OverlayPage*()> make) {
        // An overlay needs something beneath it, so a plain base screen is made the root first.
        // The window is resized before showOver, so that it already has its final size when the
        // page is laid over it. The function is made again for each opening and captures only
        // make, so it does not depend on the local helper staying alive.
        Gallery::add({QStringLiteral("IssueM6"), QLatin1String(name), [make] {
                          issueM6DemoSession();
                          auto* window = new MainWindow;
                          auto* root = new NavigationController(new IssueM6_BaseViewController);
                          window->setRootViewController(root);
                          window->resize(390, 844);
                          make()->showOver(root, window);
                          return static_cast<QWidget*>(window);
                      }});
    };
    addCustodyOverlay("IssueM6_TrustplanPromiseVC", [] { return new IssueM6_TrustplanPromiseVC; });
    // No application form stands behind this picture, so the texts are written straight into the
    // page's labels before it is shown.
    addCustodyOverlay("IssueM6_TrustplanOrderVerifyVC", [] {
        auto* page = new IssueM6_TrustplanOrderVerifyVC;
        page->commodityName->setText(QStringLiteral("110001"));
        page->houseName->setText(QStringLiteral("北京一号库"));
        page->querty->setText(QStringLiteral("150"));
        return page;
    });
    // Cancelling and the query pages draw on the installed samples for their orders, deals and
    // holding; the session alone would leave them without rows.
    addIssueM6Root<IssueM6_OrderCancelVC>("IssueM6_OrderCancelVC");
    addIssueM6Root<IssueM6_HoldingQueryVC>("IssueM6_HoldingQueryVC");
    addIssueM6Root<IssueM6_EnquiryViewController>("IssueM6_EnquiryViewController");
    addIssueM6Root<IssueM6_OrderQueryVC>("IssueM6_OrderQueryVC");
    addIssueM6Root<IssueM6_TradeQueryVC>("IssueM6_TradeQueryVC");
    addIssueM6Root<IssueM6_HoldingDetailsQueryVC>("IssueM6_HoldingDetailsQueryVC");
    addIssueM6Root<IssueM6_QueryCommodityVC>("IssueM6_QueryCommodityVC");
    addIssueM6Root<IssueM6_FirmInfoVC>("IssueM6_FirmInfoVC");
    addIssueM6Root<IssueM6_TradeSumTradeVC>("IssueM6_TradeSumTradeVC");
    addIssueM6Root<IssueM6_SearchViewController>("IssueM6_SearchViewController");
    // The quick order panel is a child of a plain root screen and covers only part of it, so none
    // of the helpers above fits. It gets its trader and address before it is attached.
    Gallery::add({QStringLiteral("IssueM6"), QStringLiteral("IssueM6_OneOrderViewController"), [] {
                      issueM6DemoSession();
                      auto* window = new MainWindow;
                      auto* root = new ViewController;
                      window->setRootViewController(root);
                      auto* panel = new IssueM6_OneOrderViewController;
                      OneOrderVO order;
                      order.marketName = QStringLiteral("示范发售市场");
                      order.traderID = QStringLiteral("880000000001");
                      panel->setOneOrderVO(order);
                      // No server behind the picture: the panel's requests fail at once.
                      panel->setCommodityURL(QStringLiteral("http://127.0.0.1:9/issue-frontend-trade/mobileHttpServlet"));
                      root->addChildViewController(panel);
                      // addChildViewController links the controllers, while setParent puts the
                      // widget into the root and makes the root its owner. The order with the next
                      // line matters: QWidget::setParent moves a widget to 0, 0, so a geometry set
                      // earlier would lose its position.
                      panel->setParent(root);
                      // The panel covers the full width of 390 and the rows from 300 to 540.
                      panel->setGeometry(0, 300, 390, 240);
                      return static_cast<QWidget*>(window);
                  }});
    // The bill pages, number selection for a delivery of two units, and the delivery's
    // confirmation page over the window.
    addIssueM6Root<IssueM6_BillRegisterViewController>("IssueM6_BillRegisterViewController");
    addIssueM6Root<IssueM6_BillQueryViewController>("IssueM6_BillQueryViewController");
    addIssueM6Root<IssueM6_ChangBillOwnerViewController>("IssueM6_ChangBillOwnerViewController");
    addIssueM6Root<IssueM6_ChangBillQueryVC>("IssueM6_ChangBillQueryVC");
    // The delivery is handed over before the screen is pushed. Its quantity is text, like the IDs,
    // and the commodity is again the first of the sample book.
    addIssueM6Screen("IssueM6_ChooseLabelViewController", [] {
        auto* choose = new IssueM6_ChooseLabelViewController;
        choose->takeDelivery(QStringLiteral("7001"), QStringLiteral("2"), QStringLiteral("WH01"), QStringLiteral("110001"));
        return choose;
    });
    // The picture carries the module's name, but the page is made straight from the template
    // class, with the module's bundle passed in. It is an overlay, so the window, root and size
    // are prepared as for the custody overlays.
    Gallery::add({QStringLiteral("IssueM6"), QStringLiteral("IssueM6_BillRegisterAlertViewController"), [] {
                      issueM6DemoSession();
                      auto* window = new MainWindow;
                      auto* root = new NavigationController(new IssueM6_BaseViewController);
                      window->setRootViewController(root);
                      window->resize(390, 844);
                      // The third text of a line is the value. All amounts are fixed texts and
                      // nothing is calculated here; for 30 units they come to 2.00, 0.20, 0.50 and
                      // 0.30 a unit, so a changed quantity needs changed amounts to stay
                      // believable.
                      const QList<IssueSale_BillAlertVC::Line> lines = {
                          {QStringLiteral("commodityID"), QStringLiteral("billCol_commodityID"), QStringLiteral("110001")},
                          {QStringLiteral("WareHouseID"), QStringLiteral("billCol_warehouseID"), QStringLiteral("WH01")},
                          {QStringLiteral("qurety"), QStringLiteral("billCol_quantity"), QStringLiteral("30")},
                          {QStringLiteral("freezeTreadeFund"), QStringLiteral("billCol_freezeTreadeFund"), QStringLiteral("60.00")},
                          {QStringLiteral("freezeHostingFund"), QStringLiteral("billCol_freezeHostingFund"), QStringLiteral("6.00")},
                          {QStringLiteral("freezeInsuranceFund"), QStringLiteral("billCol_freezeInsuranceFund"), QStringLiteral("15.00")},
                          {QStringLiteral("freezeWareHouseFund"), QStringLiteral("billCol_freezeWareHouseFund"), QStringLiteral("9.00")},
                      };
                      (new IssueSale_BillAlertVC(issueM6Profile().module.bundle(), lines))->showOver(root, window);
                      return static_cast<QWidget*>(window);
                  }});
}

} // namespace qorv
