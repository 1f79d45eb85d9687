#include "DirectSellM6/DirectSellM6_Gallery.h"

#include "DirectSellM6/DirectSellM6_Classes.h"
#include "TradeKit/ModuleBaseVC.h"
#include "HttpTrade/HttpTrade.h"
#include "ListingKit/Board/Listing_BoardGallery.h"
#include "TradeKit/GalleryExchange.h"
#include "platform/MainQueue.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "DirectSellM6/DirectSellM6_Records.h"

#include <QLabel>
#include <QPointer>

namespace qorv {

namespace directSellM6Gallery {

// A demo session of a market in the given listing mode: no server is asked.
void demoSession(const char* mode, bool batch)
{
    const auto memory = DirectSellM6_MemoryData::getInstance();
    M6TradeSession session;
    session.marketID = QStringLiteral("m12");
    session.marketName = QStringLiteral("示范购销市场");
    session.traderID = QStringLiteral("880000000012");
    session.sessionID = QStringLiteral("1");
    // The gallery's exchange answers the screens' requests at this address; nothing leaves the machine.
    session.httpTrade = std::make_shared<HttpTrade>(QStringLiteral("http://127.0.0.1:9/directsell-frontend-trade/mobileHttpServlet"));
    memory->setSession(session);
    // The sample day's two commodities, as the session start lists them, and the trader's
    // look-ups of the day, the last first.
    M6Trade_MemoryData::CommodityRows rows;
    for (const m6TradeGallery::Commodity& c : {kBook.a, kBook.b}) {
        auto row = std::make_shared<M6Trade_CommodityInfoResponseRecVO>();
        row->commodityID = QLatin1String(c.id);
        row->commodityName = QString::fromUtf8(c.name);
        row->yesterdaySettlePrice = QLatin1String(c.settle);
        row->todayLowLimitPrice = QLatin1String(c.low);
        row->todayUpLimitPrice = QLatin1String(c.up);
        row->minChangePrice = QStringLiteral("0.01");
        row->minChangeQuantity = QStringLiteral("1");
        row->tradeMode = QStringLiteral("0");
        rows.append(row);
    }
    memory->publish(M6Trade_MemoryData::kCommodityInfoArray, rows);
    memory->publish(M6Trade_MemoryData::kCommodityHistoryArray, M6Trade_MemoryData::CommodityRows(rows.crbegin(), rows.crend()));
    memory->publish(Listing_ClientConfigQuery::key(), Listing_ClientConfig{QString::fromLatin1(mode), batch});
}

QWidget* inWindow(ViewController* screen)
{
    auto* window = new MainWindow;
    auto* nav = new NavigationController(screen);
    window->setRootViewController(nav);
    // Runs once the window is shown: the screens have sent their queries by then, nothing
    // answers them here, and the sample rows are already in the session's store.
    const QPointer<NavigationController> guard(nav);
    MainQueue::post(window, [guard] {
        if (!guard) return;
        for (ModuleBaseVC* s : guard->findChildren<ModuleBaseVC*>()) s->hideActivityIndicatorView();
        // A page shown outside its frame names the market as its frame would, as the
        // time-bargain twin's pages do.
        NavigationBar* bar = guard->navigationBar();
        auto* top = qobject_cast<ModuleBaseVC*>(guard->topViewController());
        if (top && bar->titleText().isEmpty() && !bar->titleView()) top->setLogoTitle(QString());
    });
    return window;
}

} // namespace directSellM6Gallery

using directSellM6Gallery::demoSession;

namespace {

QWidget* directSellWindow(ViewController* screen)
{
    return directSellM6Gallery::inWindow(screen);
}

} // namespace

void registerDirectSellM6Gallery()
{
    // The gallery draws screens that describe and send the module's own records.
    linkDirectSellM6Records();
    // A day of holdings, orders, deals and funds and the market's board behind the pictures.
    GalleryExchange::install(QStringLiteral("http://127.0.0.1:9/directsell-frontend-trade/"),
                             [](const QString& protocol, const QString& request) {
                                 if (protocol == QLatin1String("commodity_bid_query")) return listingGalleryBoardAnswer();
                                 if (protocol == QLatin1String("commodity_hisprice_query"))
                                     return listingGalleryPriceHistoryAnswer(listingGalleryYear());
                                 return m6TradeGallery::sampleAnswer(protocol, request, directSellM6Gallery::kBook);
                             });
    const struct {
        const char* state;
        const char* mode;
        bool batch;
    } sets[] = {{"both", "0", false}, {"buying", "1", false}, {"selling", "2", false}, {"selling-batch", "2", true}};
    for (const auto& set : sets) {
        const QString name = QStringLiteral("DirectSellM6_MainFrameVC-") + QLatin1String(set.state);
        Gallery::add({QStringLiteral("DirectSellM6"), name, [set] {
                          demoSession(set.mode, set.batch);
                          auto* frame = new DirectSellM6_MainFrameVC;
                          frame->setFirstPageIndex(0);
                          return directSellWindow(frame);
                      }});
    }
    Gallery::add({QStringLiteral("DirectSellM6"), QStringLiteral("DirectSellM6_CustomAlertVC"), [] {
        demoSession("0", false);
        auto* sheet = new DirectSellM6_CustomAlertVC;
        QWidget* window = directSellWindow(sheet);
        sheet->loadViewIfNeeded();
        auto* content = new QLabel(QStringLiteral("确认摘牌此挂牌？"));
        content->setAlignment(Qt::AlignCenter);
        sheet->initBaseViewWithTitle(QStringLiteral("摘牌确认"), QStringLiteral("确定"), QColor(0xe6, 0x3c, 0x3c),
                                     QStringLiteral("取消"), content, 60);
        return window;
    }});
    registerDirectSellM6OrderEntryGallery();
    registerDirectSellM6BoardGallery();
    registerDirectSellM6QueryGallery();
}

} // namespace qorv
