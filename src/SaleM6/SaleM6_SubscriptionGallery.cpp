#include "HttpTrade/HttpTrade.h"
#include "IssueSaleTemplate/IssueSaleGallery.h"
#include "SaleM6/SaleM6_Classes.h"
#include "SaleM6/SaleM6_CustodyScreens.h"
#include "SaleM6/SaleM6_SubscriptionScreens.h"

#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

namespace qorv {

namespace {

// A session for the title bar; no server is asked.
void saleM6SubscriptionDemoSession()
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
    memory->refill(session);
}

void addSaleM6SubscriptionScreen(const char* name, std::function<ViewController*()> make)
{
    Gallery::add({QStringLiteral("SaleM6"), QLatin1String(name), [make] {
                      saleM6SubscriptionDemoSession();
                      auto* window = new MainWindow;
                      window->setRootViewController(new NavigationController(make()));
                      return static_cast<QWidget*>(window);
                  }});
}

template <typename Screen>
void addSaleM6SubscriptionRoot(const char* name)
{
    addSaleM6SubscriptionScreen(name, [] { return new Screen; });
}

// A page over the window's root screen, as the plan list and the application form lay it.
void addSaleM6CustodyOverlay(const char* name, std::function<OverlayPage*()> make)
{
    Gallery::add({QStringLiteral("SaleM6"), QLatin1String(name), [make] {
                      saleM6SubscriptionDemoSession();
                      auto* window = new MainWindow;
                      auto* root = new NavigationController(new SaleM6_BaseViewController);
                      window->setRootViewController(root);
                      window->resize(390, 844);
                      make()->showOver(root, window);
                      return static_cast<QWidget*>(window);
                  }});
}

// The form's terms without their maximum query: no server stands behind a picture.
IssueSale_IssueOrderVC::Terms withoutMaximumQuery(IssueSale_IssueOrderVC::Terms terms)
{
    terms.maxQueryRole.clear();
    return terms;
}

} // namespace

void registerSaleM6SubscriptionGallery()
{
    // The containers' pages are made from the storyboards, whichever picture comes first.
    registerSaleM6SubscriptionScreens();
    registerSaleM6CustodyScreens();
    // The form in both of its modes: an issue, and a custody offer of the direct-sale list.
    addSaleM6SubscriptionScreen("SaleM6_IssueOrderVC", [] {
        auto row = std::make_shared<SaleM6_IssueCommodityInfo>();
        row->planID = QStringLiteral("SP2026B");
        row->commodityID = QStringLiteral("210002");
        row->commodityName = QStringLiteral("武夷岩茶");
        row->issuePrice = QStringLiteral("128.8");
        row->issueQuantity = QStringLiteral("50000");
        row->issueMaxQuantity = QStringLiteral("2000");
        row->issueMinQuantity = QStringLiteral("50");
        row->issueMinChangeQuantity = QStringLiteral("50");
        row->startDate = QStringLiteral("2026-12-10");
        row->endDate = QStringLiteral("2026-12-30");
        auto* form = new SaleM6_IssueOrderVC;
        form->setIssueInfo(row);
        form->setTerms(withoutMaximumQuery(form->terms()));
        return form;
    });
    addSaleM6SubscriptionScreen("SaleM6_IssueOrderVC-Custody", [] {
        SaleM6_TrustCommodityQueryInfo offer;
        offer.trustplanID = QStringLiteral("16777216");
        offer.commodityID = QStringLiteral("210001");
        offer.commodityName = QStringLiteral("普洱饼茶");
        offer.issuePrice = QStringLiteral("360");
        offer.issueQuantity = QStringLiteral("1234.9");
        offer.maxQuantity = QStringLiteral("500");
        offer.minQuantity = QStringLiteral("10");
        offer.minChangeQuantity = QStringLiteral("10");
        offer.issueStartDate = QStringLiteral("2026-12-12");
        offer.issueEndDate = QStringLiteral("2026-12-26");
        auto* form = new SaleM6_IssueOrderVC;
        form->setTerms(withoutMaximumQuery(SaleM6_TrustplanIssueViewController::custodyTerms(offer)));
        return form;
    });
    addSaleM6SubscriptionScreen("SaleM6_ReissueCommoditySureVC", [] {
        auto* sure = new SaleM6_ReissueCommoditySureVC;
        issueSaleGallery::fillRatioTakeUp(*sure, saleM6GalleryBook());
        return sure;
    });
    addSaleM6SubscriptionRoot<SaleM6_IssueCommodityVC>("SaleM6_IssueCommodityVC");
    addSaleM6SubscriptionRoot<SaleM6_IssueOrderQueryVC>("SaleM6_IssueOrderQueryVC");
    addSaleM6SubscriptionRoot<SaleM6_IssueTradeQueryVC>("SaleM6_IssueTradeQueryVC");
    addSaleM6SubscriptionRoot<SaleM6_IssueRatioassignVC>("SaleM6_IssueRatioassignVC");
    addSaleM6SubscriptionRoot<SaleM6_IssueRatioassignQueryVC>("SaleM6_IssueRatioassignQueryVC");
    // The reissue list asks the market nothing and lists nothing: its empty state is all it shows.
    addSaleM6SubscriptionRoot<SaleM6_ReissueCommodityVC>("SaleM6_ReissueCommodityVC-empty");
    addSaleM6SubscriptionRoot<SaleM6_IssuepecassignOrderVC>("SaleM6_IssuepecassignOrderVC");
    addSaleM6SubscriptionRoot<SaleM6_IssuepecassignOrderQueryVC>("SaleM6_IssuepecassignOrderQueryVC");
    addSaleM6SubscriptionRoot<SaleM6_TrustplanVC>("SaleM6_TrustplanVC");
    addSaleM6SubscriptionRoot<SaleM6_TrustplanIssueViewController>("SaleM6_TrustplanIssueViewController");
    addSaleM6SubscriptionRoot<SaleM6_QueryEnquiryViewController>("SaleM6_QueryEnquiryViewController");
    addSaleM6SubscriptionRoot<SaleM6_TrustPlanQueryVC>("SaleM6_TrustPlanQueryVC");
    addSaleM6SubscriptionRoot<SaleM6_TrudePlanOrderVC>("SaleM6_TrudePlanOrderVC");
    addSaleM6SubscriptionRoot<SaleM6_TrustPlanTradeVC>("SaleM6_TrustPlanTradeVC");
    addSaleM6SubscriptionScreen("SaleM6_TrustplanOrderplanVC", [] {
        auto plan = std::make_shared<SaleM6_TrustplanQueryInfo>();
        plan->trustplanID = QStringLiteral("9");
        plan->commodityID = QStringLiteral("210001");
        plan->commodityName = QStringLiteral("普洱饼茶");
        auto* form = new SaleM6_TrustplanOrderplanVC;
        form->setDataInfo(plan);
        issueSaleGallery::pickFirstWarehouseAndBill(form);
        return form;
    });
    addSaleM6CustodyOverlay("SaleM6_TrustplanPromiseVC", [] { return new SaleM6_TrustplanPromiseVC; });
    addSaleM6CustodyOverlay("SaleM6_TrustplanOrderVerifyVC", [] {
        auto* page = new SaleM6_TrustplanOrderVerifyVC;
        page->commodityName->setText(QStringLiteral("210001"));
        page->houseName->setText(QStringLiteral("勐海一号库"));
        page->querty->setText(QStringLiteral("32"));
        return page;
    });
}

} // namespace qorv
