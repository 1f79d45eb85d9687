// The gallery's listing market and queries of the sale M6 module: the board filled and
// empty, a commodity's listings with the chart open, the pick sheet and its confirmation,
// the deal lists, the query menu and the holdings page, drawn on the demo session.
#include "IssueSaleTemplate/IssueSaleGallery.h"
#include "ListingKit/Board/Listing_CustomCommodities.h"
#include "SaleM6/SaleM6_Board.h"
#include "SaleM6/SaleM6_Classes.h"
#include "SaleM6/SaleM6_Queries.h"
#include "SaleM6/SaleM6_Records.h"
#include "platform/MainQueue.h"
#include "TradeKit/ModuleNotifications.h"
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
        page->showListings(issueSaleGallery::demoListings(listings, "S1", "普洱"));
        if (chart) {
            page->quotationView()->takeRecords(issueSaleGallery::demoYear());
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
    // The board on the page of a row of the table, filled once on screen.
    const auto boardWindow = [](const auto& b) -> QWidget* {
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
                ModuleNotifications::post(list->boardProfile().module, list->boardProfile().quoteNotification);
        });
        return window;
    };
    // The board's list page under its own class: the filled board.
    Gallery::add({kGroup, QStringLiteral("SaleM6_AllCommodityVC"), [b = boards[0], boardWindow] { return boardWindow(b); }});
    for (const auto& b : boards) {
        Gallery::add({kGroup, QStringLiteral("SaleM6_AllCommodityMainViewController-") + QLatin1String(b.state),
                      [b, boardWindow] { return boardWindow(b); }});
    }
    Gallery::add({kGroup, QStringLiteral("SaleM6_DetilMainCommodityViewController"), [] { return listingsWindow(6, false); }});
    Gallery::add({kGroup, QStringLiteral("SaleM6_DetilMainCommodityViewController-empty"), [] { return listingsWindow(0, false); }});
    // The listings page under its own class.
    Gallery::add({kGroup, QStringLiteral("SaleM6_DetilCommodityVC"), [] { return listingsWindow(6, false); }});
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
