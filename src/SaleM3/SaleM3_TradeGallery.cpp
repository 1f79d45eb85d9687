// The gallery's trading pages, queries and listing market of the sale M3 module, drawn on
// the demo session: the order pages and the withdraw page, the quick order panel, the query
// menu and each query, the board filled and its favourites, a commodity's listings with the
// chart open and the pick sheet.
#include "IssueSaleTemplate/IssueSaleGallery.h"
#include "ListingKit/Board/Listing_CustomCommodities.h"
#include "SaleM3/SaleM3_Board.h"
#include "SaleM3/SaleM3_Classes.h"
#include "SaleM3/SaleM3_Queries.h"
#include "SaleM3/SaleM3_TradeScreens.h"
#include "TradeKit/CommoditySearchVC.h"
#include "platform/MainQueue.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include <QPointer>

namespace qorv {

namespace {

// Made during static initialisation, so registerSaleM3TradeGallery() has to be called after that,
// not from another file's static object.
const QString kGroup = QStringLiteral("SaleM3");

// Puts the page in a navigation controller within a portrait window of 390 by 844 and returns the
// window without showing it.
QWidget* inWindow(ViewController* root)
{
    auto* window = new MainWindow;
    window->resize(390, 844);
    window->setRootViewController(new NavigationController(root));
    return window;
}

template <typename Screen>
void addRoot(const char* name, bool sellingOnly = false)
{
    // The session is set inside the maker, just before the page is built. Set while registering,
    // it would be overwritten by later pictures, and a selling-only picture would get whichever
    // session came last.
    Gallery::add({kGroup, QLatin1String(name), [sellingOnly] {
                      saleM3GalleryDemoSession(sellingOnly);
                      return inWindow(new Screen);
                  }});
}

// The listings of S1 on its sell tab, filled once on screen; then what the picture shows.
QWidget* listingsWindow(int listings, std::function<void(SaleM3_DetilCommodityVC*)> then = {})
{
    // Set again for each picture, because an earlier one may have left the selling-only session
    // behind. The quote of S1 is read after this, from the module's memory data.
    saleM3GalleryDemoSession(false);
    auto* frame = new SaleM3_DetilMainCommodityViewController;
    frame->setFirstPageIndex(0);
    frame->setCommodityQuote(SaleM3_MemoryData::quotations()->quote(QStringLiteral("S1")));
    QWidget* window = inWindow(frame);
    // The posted work runs after this function has returned. If the frame is deleted by then, the
    // guard reads null and the work ends without touching it.
    const QPointer<SaleM3_DetilMainCommodityViewController> guard(frame);
    MainQueue::post(window, [guard, listings, then] {
        // A null guard or a listings page of another class both give null here, and the picture
        // then stays without listings.
        auto* page = guard ? qobject_cast<SaleM3_DetilCommodityVC*>(guard->listingsPage(0)) : nullptr;
        if (!page) return;
        page->showListings(issueSaleGallery::demoListings(listings, "S1", "普洱"));
        // Runs after the listings are in place, because the pick picture acts on one of them. With
        // the default empty function the page is left as filled.
        if (then) then(page);
    });
    return window;
}

} // namespace

void registerSaleM3TradeGallery()
{
    // The pictures make the containers' pages from the storyboards.
    registerSaleM3TradeScreens();
    registerSaleM3QueryScreens();
    registerSaleM3BoardScreens();
    addRoot<SaleM3_BuyOrderVC>("SaleM3_BuyOrderVC");
    addRoot<SaleM3_SellOrderVC>("SaleM3_SellOrderVC");
    // The page of the line above on the selling-only session; the suffix tells the two pictures
    // apart.
    addRoot<SaleM3_SellOrderVC>("SaleM3_SellOrderVC-SellingOnly", true);
    addRoot<SaleM3_OrderCancelVC>("SaleM3_OrderCancelVC");
    addRoot<SaleM3_HoldingQueryVC>("SaleM3_HoldingQueryVC");
    addRoot<SaleM3_EnquiryViewController>("SaleM3_EnquiryViewController");
    addRoot<SaleM3_FirmInfoVC>("SaleM3_FirmInfoVC");
    addRoot<SaleM3_QueryCommodityVC>("SaleM3_QueryCommodityVC");
    addRoot<SaleM3_OrderQueryVC>("SaleM3_OrderQueryVC");
    addRoot<SaleM3_OrderSaleQueryVC>("SaleM3_OrderSaleQueryVC");
    // The same selling-only session, here for the sale order query.
    addRoot<SaleM3_OrderSaleQueryVC>("SaleM3_OrderSaleQueryVC-NoBuyRight", true);
    addRoot<SaleM3_TradeQueryVC>("SaleM3_TradeQueryVC");
    addRoot<SaleM3_TradeSumTradeVC>("SaleM3_TradeSumTradeVC");
    addRoot<SaleM3_GetOrderViewController>("SaleM3_GetOrderViewController");
    addRoot<SaleM3_PickTradeViewController>("SaleM3_PickTradeViewController");
    addRoot<SaleM3_HoldingDetailsQueryVC>("SaleM3_HoldingDetailsQueryVC");
    addRoot<SaleM3_SearchViewController>("SaleM3_SearchViewController");
    // Built by hand and not through addRoot, because the quick order panel is a child laid over
    // part of a plain page, not a root page of its own.
    Gallery::add({kGroup, QStringLiteral("SaleM3_OneOrderViewController"), [] {
                      saleM3GalleryDemoSession(false);
                      auto* window = new MainWindow;
                      auto* root = new ViewController;
                      window->setRootViewController(root);
                      auto* panel = new SaleM3_OneOrderViewController;
                      OneOrderVO order;
                      order.marketName = QStringLiteral("示范挂牌市场");
                      order.traderID = QStringLiteral("880000000030");
                      order.isHaveBuy = true;
                      order.batchGet = QStringLiteral("1");
                      order.tradeMarketID = QStringLiteral("0");
                      panel->setOneOrderVO(order);
                      // No server behind the picture: the panel's requests fail at once.
                      panel->setCommodityURL(QStringLiteral("http://127.0.0.1:9/sale-m3-frontend-trade/mobileHttpServlet"));
                      // The order and the address are set before the panel joins the page, so it
                      // does not come on screen without them.
                      root->addChildViewController(panel);
                      panel->setParent(root);
                      // Takes the full width of 390 and the rows from 300 to 540 of the page.
                      panel->setGeometry(0, 300, 390, 240);
                      return static_cast<QWidget*>(window);
                  }});
    Gallery::add({kGroup, QStringLiteral("SaleM3_OrderListQuityVC"), [] {
                      saleM3GalleryDemoSession(false);
                      auto* root = new ViewController;
                      QWidget* window = inWindow(root);
                      auto* popup = new SaleM3_OrderListQuityVC;
                      popup->setInfo(QStringLiteral("普洱"), QStringLiteral("S1"));
                      Listing_CounterpartChoice::Listings rows;
                      // Makes three listings that differ in each figure: orders 9001, 9002 and
                      // 9003 at 12.75, 12.80 and 12.85 for quantities of 10, 15 and 20.
                      for (int i = 0; i < 3; ++i) {
                          auto row = std::make_shared<Listing_OrderListQueryInfo>();
                          row->orderID = QString::number(9001 + i);
                          row->userID = QStringLiteral("88000000004%1").arg(i);
                          row->userName = QStringLiteral("云岭茶庄");
                          // Fixed format with two decimals keeps the trailing zero, so the second
                          // price reads 12.80 and not 12.8.
                          row->orderPrice = QString::number(12.75 + 0.05 * i, 'f', 2);
                          row->orderQuity = QString::number(10 + 5 * i);
                          rows.append(row);
                      }
                      // The rows and the commodity's name and code are handed over before the
                      // pop-up is laid over the page.
                      popup->setDataArray(rows);
                      popup->showOver(root);
                      return window;
                  }});
    // Page 0 is the board's list and page 1 its favourites. The last two rows open the same page
    // and differ only in whether S1 is stored as a favourite.
    const struct {
        const char* state;
        int page;
        bool favourite;
    } boards[] = {{"filled", 0, false}, {"favourites", 1, true}, {"favourites-empty", 1, false}};
    // The board on the page of a row of the table, filled once on screen.
    const auto boardWindow = [](const auto& b) -> QWidget* {
        saleM3GalleryDemoSession(false);
        // Written for each board, with an empty list too. Otherwise the favourites picture would
        // leave S1 stored and the empty one would show it.
        Listing_CustomCommodities::store(saleM3BoardProfile(),
                                         b.favourite ? QStringList{QStringLiteral("S1")} : QStringList());
        auto* board = new SaleM3_AllCommodityMainViewController;
        board->setFirstPageIndex(b.page);
        QWidget* window = inWindow(board);
        const QPointer<SaleM3_AllCommodityMainViewController> guard(board);
        // Copies the table row into the posted work, which outlives the reference passed in.
        MainQueue::post(window, [guard, b] {
            if (!guard) return;
            // Posts the quote notification that the list's own profile names, under that profile's
            // module, to have the list fill itself. A page of another class is left unfilled.
            if (auto* list = qobject_cast<Listing_BoardListVC*>(guard->pageController(b.page)))
                ModuleNotifications::post(list->boardProfile().module, list->boardProfile().quoteNotification);
        });
        return window;
    };
    // The board's list page under its own class: the filled board (the container's own
    // picture is the filled board too).
    Gallery::add({kGroup, QStringLiteral("SaleM3_AllCommodityVC"), [b = boards[0], boardWindow] { return boardWindow(b); }});
    // Each maker keeps its own copy of the row and of boardWindow, since both are locals that end
    // with this function.
    for (const auto& b : boards) {
        // Compares pointers, not text. That is enough here: the first row meets its own pointer
        // and is skipped, while the other two point at different literals.
        if (b.state == boards[0].state) continue;
        Gallery::add({kGroup, QStringLiteral("SaleM3_AllCommodityMainViewController-") + QLatin1String(b.state),
                      [b, boardWindow] { return boardWindow(b); }});
    }
    // The board's search, with the initials of 普洱 typed: one match.
    Gallery::add({kGroup, QStringLiteral("SaleM3_AllCommodityMainViewController-search"), [] {
                      saleM3GalleryDemoSession(false);
                      auto* board = new SaleM3_AllCommodityMainViewController;
                      QWidget* window = inWindow(board);
                      const QPointer<SaleM3_AllCommodityMainViewController> guard(board);
                      MainQueue::post(window, [guard] {
                          if (!guard) return;
                          // The list is filled before the search is opened, so that there are
                          // commodities for the typed text to match.
                          if (auto* list = qobject_cast<Listing_BoardListVC*>(guard->pageController(0)))
                              ModuleNotifications::post(list->boardProfile().module, list->boardProfile().quoteNotification);
                          CommoditySearchVC* search = guard->searchCommodity();
                          // Without a search the picture stays the filled board.
                          if (!search) return;
                          search->searchBar()->setText(QStringLiteral("pe"));
                          // The change handler is called directly with the text just put in the
                          // field, so the two strings have to stay the same.
                          search->searchTextDidChange(QStringLiteral("pe"));
                      });
                      return window;
                  }});
    Gallery::add({kGroup, QStringLiteral("SaleM3_DetilMainCommodityViewController"), [] { return listingsWindow(6); }});
    Gallery::add({kGroup, QStringLiteral("SaleM3_DetilMainCommodityViewController-chart"), [] {
                      return listingsWindow(3, [](SaleM3_DetilCommodityVC* page) {
                          // The order counts: the records go in first, then the button opens the
                          // chart, and only then is a point on it touched.
                          page->quotationView()->takeRecords(issueSaleGallery::demoYear());
                          page->showQuotationButtonClick();
                          page->quotationView()->touchAt(260);
                      });
                  }});
    // The listings page under its own class.
    Gallery::add({kGroup, QStringLiteral("SaleM3_DetilCommodityVC"), [] { return listingsWindow(6); }});
    Gallery::add({kGroup, QStringLiteral("SaleM3_DetilMainCommodityViewController-pick"), [] {
                      return listingsWindow(4, [](SaleM3_DetilCommodityVC* page) {
                          // Presses pick for index 1 among the four listings, which is expected to
                          // open the sheet. The quantity 10 is typed only if the sheet is there;
                          // without it the picture shows the listings alone.
                          page->pickOrderButtonClick(1);
                          if (page->pickSheet()) page->pickSheet()->pickOrderCountTF()->setText(QStringLiteral("10"));
                      });
                  }});
}

} // namespace qorv
