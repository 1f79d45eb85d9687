// The gallery's listing market and queries of the sale M6 module: the board filled and
// empty, a commodity's listings with the chart open, the pick sheet and its confirmation,
// the deal lists, the query menu and the holdings page, drawn on the demo session.
#include "ListingKit/Board/Listing_CustomCommodities.h"
#include "SaleM6/SaleM6_Board.h"
#include "SaleM6/SaleM6_Classes.h"
#include "SaleM6/SaleM6_Queries.h"
#include "SaleM6/SaleM6_Records.h"
#include "platform/MainQueue.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include <QPointer>
#include <cmath>

namespace qorv {

namespace {

const QString kGroup = QStringLiteral("SaleM6");

QWidget* inWindow(ViewController* root)
{
    auto* window = new MainWindow;
    window->resize(390, 844);
    window->setRootViewController(new NavigationController(root));
    return window;
}

QList<Listing_Listing> demoListings(int count)
{
    const char* members[] = {"华茗茶业", "云岭茶庄", "闽北岩茶", "滇红商行"};
    QList<Listing_Listing> out;
    for (int i = 0; i < count; ++i) {
        Listing_Listing l;
        l.commodityID = QStringLiteral("S1");
        l.commodityName = QStringLiteral("普洱");
        l.orderNum = QString::number(9001 + i);
        l.orderPrice = QString::number(12.75 + 0.05 * i, 'f', 2);
        l.orderCount = QString::number(10 * (1 + i % 4));
        l.surplusOrderCount = QString::number(10 * (1 + i % 4) - (i % 3) * 5);
        l.pengdingOrderCode = QString::fromUtf8(members[i % 4]);
        l.orderTime = QStringLiteral("2026-12-14 09:%1:00").arg(10 + i);
        out.append(l);
    }
    return out;
}

QList<Listing_PriceHistory::Day> demoYear()
{
    QList<Listing_PriceHistory::Day> out;
    const QDate today = Clock::current()->now().date();
    for (int i = 364; i >= 0; --i) {
        const double price = 12.5 + std::sin(i / 9.0) * 0.6 + std::cos(i / 23.0) * 0.4;
        out.append({today.addDays(-i).toString(QStringLiteral("yyyy-MM-dd")), QString::number(price, 'f', 2),
                    QString::number(20 + (i * 37) % 90)});
    }
    return out;
}

// The listings of S1 on its sell tab, filled once on screen; the chart opened on request.
QWidget* listingsWindow(int listings, bool chart, std::function<void(SaleM6_DetilCommodityVC*)> then = {})
{
    saleM6GalleryDemoSession(false);
    // Picks of S1 go in fives.
    const auto memory = SaleM6_MemoryData::GetInstance();
    IssueSale_MemoryData::CommodityDic dic = *memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic);
    if (const auto held = dic.value(QStringLiteral("S1"))) {
        auto stepped = std::make_shared<SaleM6_CommodityQueryInfo>();
        static_cast<IssueSale_CommodityQueryInfo&>(*stepped) = *held;
        stepped->spreadQuerty = QStringLiteral("5");
        dic.insert(stepped->commodityID, stepped);
        memory->publish(IssueSale_MemoryData::kCommodityInfoDic, dic);
    }
    auto* frame = new SaleM6_DetilMainCommodityViewController;
    frame->setFirstPageIndex(0);
    frame->setCommodityQuote(SaleM6_MemoryData::quotations()->quote(QStringLiteral("S1")));
    QWidget* window = inWindow(frame);
    const QPointer<SaleM6_DetilMainCommodityViewController> guard(frame);
    MainQueue::post(window, [guard, listings, chart, then] {
        auto* page = guard ? qobject_cast<SaleM6_DetilCommodityVC*>(guard->listingsPage(0)) : nullptr;
        if (!page) return;
        page->showListings(demoListings(listings));
        if (chart) {
            page->quotationView()->takeRecords(demoYear());
            page->showQuotationButtonClick();
            page->quotationView()->touchAt(260);
        }
        if (then) then(page);
    });
    return window;
}

template <typename Screen>
void addRoot(const char* name, bool sellingOnly = false)
{
    Gallery::add({kGroup, QLatin1String(name), [sellingOnly] {
                      saleM6GalleryDemoSession(sellingOnly);
                      return inWindow(new Screen);
                  }});
}

} // namespace

void registerSaleM6BoardGallery()
{
    // The pictures make the containers' pages from the storyboards.
    registerSaleM6BoardScreens();
    registerSaleM6QueryScreens();
    const struct {
        const char* state;
        int page;
        bool sellingOnly;
        bool favourite;
    } boards[] = {{"filled", 0, false, false}, {"SellingOnly", 0, true, false}, {"favourites", 1, false, true},
                  {"favourites-empty", 1, false, false}};
    for (const auto& b : boards) {
        Gallery::add({kGroup, QStringLiteral("SaleM6_AllCommodityMainViewController-") + QLatin1String(b.state), [b] {
                          saleM6GalleryDemoSession(b.sellingOnly);
                          Listing_CustomCommodities::store(saleM6BoardProfile(),
                                                           b.favourite ? QStringList{QStringLiteral("S1")} : QStringList());
                          auto* board = new SaleM6_AllCommodityMainViewController;
                          board->setFirstPageIndex(b.page);
                          QWidget* window = inWindow(board);
                          const QPointer<SaleM6_AllCommodityMainViewController> guard(board);
                          // The first broadcast's rebuild, as the poller's reply would bring it.
                          MainQueue::post(window, [guard, b] {
                              if (!guard) return;
                              if (auto* list = qobject_cast<Listing_BoardListVC*>(guard->pageController(b.page)))
                                  list->initCommodityData();
                          });
                          return window;
                      }});
    }
    Gallery::add({kGroup, QStringLiteral("SaleM6_DetilMainCommodityViewController"), [] { return listingsWindow(6, false); }});
    Gallery::add({kGroup, QStringLiteral("SaleM6_DetilMainCommodityViewController-empty"), [] { return listingsWindow(0, false); }});
    Gallery::add({kGroup, QStringLiteral("SaleM6_QuotationView"), [] { return listingsWindow(3, true); }});
    Gallery::add({kGroup, QStringLiteral("SaleM6_PickOrderViewController"), [] {
                      return listingsWindow(4, false, [](SaleM6_DetilCommodityVC* page) {
                          page->pickOrderButtonClick(1);
                          if (page->pickSheet()) page->pickSheet()->pickOrderCountTF()->setText(QStringLiteral("10"));
                      });
                  }});
    Gallery::add({kGroup, QStringLiteral("SaleM6_PickOrderAlertVC"), [] {
                      return listingsWindow(4, false, [](SaleM6_DetilCommodityVC* page) {
                          page->pickOrderButtonClick(1);
                          if (!page->pickSheet()) return;
                          page->pickSheet()->pickOrderCountTF()->setText(QStringLiteral("10"));
                          page->pickSheet()->buttonSubmitClick();
                      });
                  }});
    addRoot<SaleM6_GetOrderViewController>("SaleM6_GetOrderViewController");
    addRoot<SaleM6_PickTradeViewController>("SaleM6_PickTradeViewController");
    addRoot<SaleM6_PickTradeViewController>("SaleM6_PickTradeViewController-NoBuyRight", true);
    addRoot<SaleM6_EnquiryViewController>("SaleM6_EnquiryViewController");
    addRoot<SaleM6_HoldingQueryVC>("SaleM6_HoldingQueryVC");
    addRoot<SaleM6_FirmInfoVC>("SaleM6_FirmInfoVC");
    addRoot<SaleM6_OrderQueryVC>("SaleM6_OrderQueryVC");
    addRoot<SaleM6_OrderSaleQueryVC>("SaleM6_OrderSaleQueryVC");
    addRoot<SaleM6_TradeQueryVC>("SaleM6_TradeQueryVC");
    addRoot<SaleM6_TradeSumTradeVC>("SaleM6_TradeSumTradeVC");
    addRoot<SaleM6_HoldingDetailsQueryVC>("SaleM6_HoldingDetailsQueryVC");
    addRoot<SaleM6_QueryCommodityVC>("SaleM6_QueryCommodityVC");
}

} // namespace qorv
