// Pictures of the screens that the libraries' own galleries leave out: each is made the way
// navigation makes it, from its storyboard, on its module's demo session where the module
// offers one, in a phone window; the pick sheet of sale M3 is photographed under its own name,
// and the shell's main window also once quotation has started.
#include "screenshots/WholeGallery.h"

#include "DirectSellM3/DirectSellM3_Board.h"
#include "DirectSellM3/DirectSellM3_Gallery.h"
#include "DirectSellM6/DirectSellM6_Board.h"
#include "DirectSellM6/DirectSellM6_Gallery.h"
#include "IssueSaleTemplate/IssueSaleGallery.h"
#include "Quotation/Controller/Quotation_MultiQuoteVC.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_Gallery.h"
#include "Quotation/Quotation_MemoryData.h"
#include "ListingKit/Board/Listing_DetailScreens.h"
#include "SaleM3/SaleM3_Board.h"
#include "SaleM3/SaleM3_Classes.h"
#include "SaleM6/SaleM6_Classes.h"
#include "TradeKit/BottomWindowVC.h"
#include "TradeKit/CustomAlertVC.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_MainTabBarVC.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "platform/MainQueue.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include <QLabel>

#include <QPointer>
#include <QTimer>

namespace qorv {

namespace {

struct RegisteredScreen {
    const char* group;
    const char* storyboard;
    const char* identifier;
    void (*session)();
};

void noSession() {}
void directSellM6Session() { directSellM6Gallery::demoSession("0", true); }
void directSellM3Session() { directSellM3Gallery::demoListingMarket("0", false); }
void saleM6Session() { saleM6GalleryDemoSession(false); }

const RegisteredScreen kScreens[] = {
    {"YR_CustomMarketFramework", "CustomMarket_LogonStoryboard", "CustomMarket_LogonNavigationController", noSession},
    {"YR_CustomMarketFramework", "CustomMarket_MainPageStoryboard", "CustomMarket_MainTabBarVC", noSession},
    {"YR_CustomMarketFramework", "CustomMarket_NoticeStoryboard", "CustomMarket_NoticeNavigationController", noSession},
    {"YR_CustomMarketFramework", "CustomMarket_NoticeStoryboard", "Framework_MemberShareVC", noSession},
    {"YR_CustomMarketFramework", "CustomMarket_UserCenterStoryboard", "CustomMarket_UserCenterNaviVC", noSession},
    {"YR_CustomMarketFramework", "Framework_ReplaceNullVCStoryboard", "quotationNavigationController", noSession},
    {"YR_CustomMarketFramework", "Framework_ReplaceNullVCStoryboard", "myCommodityNavigationController", noSession},
    {"DirectSellM3", "DirectSellM3_SearchVC", "DirectSellM3_SearchVC", directSellM3Session},
    {"SaleM6", "SaleM6", "SaleM6_SearchViewController", saleM6Session},
};

// A navigation or tab controller is the window's root itself; any other screen sits at the
// root of a navigation stack, as a module pushes it.
QWidget* inWindow(ViewController* screen)
{
    auto* window = new MainWindow;
    window->resize(390, 844);
    if (qobject_cast<NavigationController*>(screen) || qobject_cast<TabBarController*>(screen))
        window->setRootViewController(screen);
    else
        window->setRootViewController(new NavigationController(screen));
    return window;
}

// Sale M3's pick sheet over the listings of S1 on the sell tab, ten lots typed.
QWidget* saleM3PickSheet()
{
    saleM3GalleryDemoSession(false);
    auto* frame = new SaleM3_DetilMainCommodityViewController;
    frame->setFirstPageIndex(0);
    frame->setCommodityQuote(SaleM3_MemoryData::quotations()->quote(QStringLiteral("S1")));
    QWidget* window = inWindow(frame);
    const QPointer<SaleM3_DetilMainCommodityViewController> guard(frame);
    MainQueue::post(window, [guard] {
        auto* page = guard ? qobject_cast<SaleM3_DetilCommodityVC*>(guard->listingsPage(0)) : nullptr;
        if (!page) return;
        page->showListings(issueSaleGallery::demoListings(4, "S1", "普洱"));
        page->pickOrderButtonClick(1);
        if (page->pickSheet()) page->pickSheet()->pickOrderCountTF()->setText(QStringLiteral("10"));
    });
    return window;
}

// A direct-sell module's bottom sheet as a pick brings it up: the pick panel of a listing of
// 120008 over the window, ten lots typed.
template <typename Panel>
QWidget* directSellPickWindow(const char* storyboard, const char* identifier)
{
    auto* sheet = qobject_cast<BottomWindowVC*>(Storyboard::instantiate(QLatin1String(storyboard), QLatin1String(identifier)));
    if (!sheet) return nullptr;
    QWidget* window = inWindow(sheet);
    auto* panel = new Panel;
    sheet->initBottomWindowWith(panel, Listing_PickSheetView::kHeight);
    const Listing_Listing listing = issueSaleGallery::demoListings(1, "120008", "铂金").first();
    const std::pair<const char*, QString> lines[] = {{"commodityNameLabel", listing.commodityName},
                                                     {"commodityIDLabel", listing.commodityID},
                                                     {"pendingOrderPriceLabel", listing.orderPrice},
                                                     {"surplusPendingOrderCountLabel", listing.surplusOrderCount},
                                                     {"pendingOrderTimeLabel", listing.orderTime},
                                                     {"pengdingOrderNumLabel", listing.orderNum},
                                                     {"pengdingOrderCodeLabel", listing.pengdingOrderCode},
                                                     {"minChangeQualityLabel", QStringLiteral("1")}};
    for (const auto& [name, text] : lines)
        if (Label* label = panel->label(QLatin1String(name))) label->setText(text);
    if (auto* count = panel->template findChild<TextField*>()) count->setText(QStringLiteral("10"));
    sheet->showBottomWindow();
    return window;
}

QWidget* directSellM3PickWindow()
{
    return directSellPickWindow<DirectSellM3_PickOrderDetailView>("DirectSellM3_BottomWindowPage", "DirectSellM3_BottomWindowVC");
}

QWidget* directSellM6PickWindow()
{
    directSellM6Session();
    return directSellPickWindow<DirectSellM6_PickOrderDetailView>("DirectSellM6_BottomWindowPage", "DirectSellM6_BottomWindowVC");
}

// Direct-sell M3's confirmation sheet as a pick asks it.
QWidget* directSellM3ConfirmWindow()
{
    auto* sheet = qobject_cast<CustomAlertVC*>(
        Storyboard::instantiate(QStringLiteral("DirectSellM3_CustomAlertPage"), QStringLiteral("DirectSellM3_CustomAlertVC")));
    if (!sheet) return nullptr;
    QWidget* window = inWindow(sheet);
    sheet->loadViewIfNeeded();
    auto* content = new QLabel(QStringLiteral("确认摘牌此挂牌？"));
    content->setAlignment(Qt::AlignCenter);
    sheet->initBaseViewWithTitle(QStringLiteral("摘牌确认"), QStringLiteral("确定"), QColor(0xe6, 0x3c, 0x3c),
                                 QStringLiteral("取消"), content, 60);
    return window;
}

// The shell's main window once quotation has started, as a trader meets it after the
// start: the market list on the first tab, its first rows answered as the server would.
QWidget* mainWindowWithQuotation()
{
    QuotationCommunicate::registerScreens();
    fillGalleryQuoteMarkets();
    // A centre that quotes its listing and order markets: the first tab opens on the listing
    // markets the trader chose to show.
    Quotation_MemoryData::getInstance()->tradeModeIDArray = {{QStringLiteral("3"), QStringLiteral("挂牌")},
                                                             {QStringLiteral("4"), QStringLiteral("订货")}};
    const auto memory = CustomMarket_MemoryData::GetInstance();
    memory->quotationCommunicate = std::make_shared<QuotationCommunicate>();
    auto* tabs = new CustomMarket_MainTabBarVC;
    QWidget* window = inWindow(tabs);
    // The other pictures of the shell show it before quotation has started.
    QObject::connect(window, &QObject::destroyed, [] { CustomMarket_MemoryData::GetInstance()->quotationCommunicate.reset(); });
    // The start steps put the list in its tab after the work already queued; its rows are
    // answered once it shows them.
    auto* poll = new QTimer(window);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, window, [window, poll] {
        for (Quotation_MultiQuoteVC* list : window->findChildren<Quotation_MultiQuoteVC*>()) {
            if (!list->isVisible() || !list->pageVC()) continue;
            answerGalleryQuoteWindow(*list);
            poll->stop();
        }
    });
    poll->start();
    return window;
}

} // namespace

void registerRegisteredScreensGallery()
{
    for (const RegisteredScreen& s : kScreens) {
        Gallery::add({QLatin1String(s.group), QLatin1String(s.identifier), [s]() -> QWidget* {
                          s.session();
                          ViewController* screen = Storyboard::instantiate(QLatin1String(s.storyboard), QLatin1String(s.identifier));
                          return screen ? inWindow(screen) : nullptr;
                      }});
    }
    Gallery::add({QStringLiteral("SaleM3"), QStringLiteral("SaleM3_PickOrderViewController"), &saleM3PickSheet});
    Gallery::add({QStringLiteral("DirectSellM3"), QStringLiteral("DirectSellM3_BottomWindowVC"), &directSellM3PickWindow});
    Gallery::add({QStringLiteral("DirectSellM6"), QStringLiteral("DirectSellM6_BottomWindowVC"), &directSellM6PickWindow});
    Gallery::add({QStringLiteral("DirectSellM3"), QStringLiteral("DirectSellM3_CustomAlertVC"), &directSellM3ConfirmWindow});
    Gallery::add({QStringLiteral("YR_CustomMarketFramework"), QStringLiteral("CustomMarket_MainTabBarVC-quotation"),
                  &mainWindowWithQuotation});
}

} // namespace qorv
