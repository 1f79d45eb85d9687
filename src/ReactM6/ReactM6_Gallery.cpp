#include "ReactM6/ReactM6_Gallery.h"

#include "ReactM6/ReactM6_Classes.h"
#include "ReactM6/ReactM6_LogoTableViewController.h"
#include "ReactM6/ReactM6_TradeScreens.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

namespace qorv {

namespace {

// A demo session of one trader: no server is asked.
void reactM6DemoSession()
{
    const auto memory = ReactM6_MemoryData::GetInstance();
    QuoteTradeSession session;
    session.tradeModelID = QStringLiteral("11");
    session.marketID = QStringLiteral("61");
    session.marketName = QStringLiteral("示范现货市场");
    session.traderID = QStringLiteral("880000000001");
    session.sessionID = 1;
    memory->setSession(session);
}

// The demo session's commodities and quotes: silver's market orders may trade in part.
void reactM6DemoMarket()
{
    reactM6DemoSession();
    const auto memory = ReactM6_MemoryData::GetInstance();
    QuoteTrade_MemoryData::CommodityRows rows;
    const char* const names[][4] = {{"AG10", "白银", "1", "1"}, {"CU20", "电解铜", "0.5", "0"}};
    for (const auto& n : names) {
        auto row = std::make_shared<ReactM6_CommodityQueryInfo>();
        row->commodityID = QString::fromLatin1(n[0]);
        row->commodityName = QString::fromUtf8(n[1]);
        row->spread = QString::fromLatin1(n[2]);
        row->sjdPartTrans = QString::fromLatin1(n[3]);
        row->ctrtSize = QStringLiteral("10");
        row->pMinOrder = QStringLiteral("1");
        row->pMaxOrder = QStringLiteral("100");
        row->userQuoteDotDiffMIN = QStringLiteral("0");
        row->userQuoteDotDiffMAX = QStringLiteral("10");
        row->userQuoteDotDiffDefault = QStringLiteral("5");
        row->limitOpenBuyDotDiff = QStringLiteral("2");
        row->buyPriceDotDiff = QStringLiteral("1");
        row->stopLossPoint = QStringLiteral("5");
        row->stopProfitPoint = QStringLiteral("5");
        row->effectiveDays = QStringLiteral("5");
        rows.append(row);
    }
    memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, rows);
    auto silver = std::make_shared<QuoteTrade_QuotationItem>();
    silver->commodtityID = QStringLiteral("AG10");
    silver->buyPrice = 5321;
    silver->sellPrice = 5319;
    memory->storeQuotations({silver}, memory->epoch());
    memory->setCommodityInfo(memory->getCommodityInfoWith(QStringLiteral("AG10")));
}

QWidget* reactM6InWindow(ViewController* screen)
{
    auto* window = new MainWindow;
    window->setRootViewController(new NavigationController(screen));
    screen->loadViewIfNeeded();
    return window;
}

QWidget* reactM6MainFrame(bool detail)
{
    reactM6DemoSession();
    const auto s = ReactM6_MemoryData::GetInstance()->session();
    ReactM6_NSUserDefaultsTools::setDetail(s->traderID, s->marketID, detail);
    return reactM6InWindow(new ReactM6_MainViewController);
}

QWidget* reactM6Logon()
{
    auto* screen = new ReactM6_LogoTableViewController;
    QWidget* window = reactM6InWindow(screen);
    screen->userName()->setText(QStringLiteral("demo001"));
    return window;
}

template <typename Screen>
QWidget* reactM6Trading()
{
    reactM6DemoMarket();
    ReactM6_NSUserDefaultsTools().setIsSJJCTappedInCommodityInfo(true);
    return reactM6InWindow(new Screen);
}

// The quick order screen over a detail's lower part, for silver, whose market orders may
// trade in part.
QWidget* reactM6QuickScreen()
{
    auto* host = new ViewController;
    auto* window = new MainWindow;
    window->setRootViewController(host);
    OneOrderVO order;
    order.traderID = QStringLiteral("880000000001");
    order.sessionID = QStringLiteral("1");
    order.marketName = QStringLiteral("示范现货市场");
    order.commodityID = QStringLiteral("AG10");
    auto* screen = new ReactM6_OneOrderViewController;
    screen->setOneOrder(order);
    // No server: the start tasks fail quietly and the record and price are handed in.
    screen->setCommunicateURL(QStringLiteral("http://127.0.0.1:9/gallery"));
    host->addChildViewController(screen);
    screen->setParent(host);
    screen->setGeometry(0, 500, 390, 260);
    screen->loadViewIfNeeded();
    auto info = std::make_shared<ReactM6_CommodityQueryInfo>();
    info->commodityID = QStringLiteral("AG10");
    info->commodityName = QStringLiteral("白银");
    info->pMinOrder = QStringLiteral("1");
    info->pMaxOrder = QStringLiteral("100");
    info->userQuoteDotDiffMIN = QStringLiteral("0");
    info->userQuoteDotDiffMAX = QStringLiteral("10");
    info->userQuoteDotDiffDefault = QStringLiteral("5");
    info->sjdPartTrans = QStringLiteral("1");
    screen->commodityArrived(info);
    screen->priceArrived(5321, 5319);
    return window;
}

} // namespace

void registerReactM6Gallery()
{
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_MainViewController"), [] { return reactM6MainFrame(false); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_MainViewController-detail"),
                  [] { return reactM6MainFrame(true); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_LogoTableViewController"), [] { return reactM6Logon(); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_SJJC_ViewController"),
                  [] { return reactM6Trading<ReactM6_SJJC_ViewController>(); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_ZJJC_ViewController"),
                  [] { return reactM6Trading<ReactM6_ZJJC_ViewController>(); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_ZDPC_ViewController"),
                  [] { return reactM6Trading<ReactM6_ZDPC_ViewController>(); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_EnquiryViewController"),
                  [] { return reactM6Trading<ReactM6_EnquiryViewController>(); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_OneOrderViewController"), [] { return reactM6QuickScreen(); }});
}

} // namespace qorv
