#include "QuoteM6/QuoteM6_Gallery.h"

#include "QuoteM6/QuoteM6_Classes.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

namespace qorv {

namespace {

// A demo session with three commodities and their quotations: no server is asked.
void quoteM6DemoSession(double buy, double sell)
{
    const auto memory = QuoteM6_MemoryData::GetInstance();
    QuoteTradeSession session;
    session.tradeModelID = QStringLiteral("3");
    session.marketID = QStringLiteral("31");
    session.marketName = QStringLiteral("示范报价市场");
    session.traderID = QStringLiteral("880000000001");
    session.sessionID = 1;
    memory->setSession(session);
    QuoteTrade_MemoryData::CommodityRows rows;
    const char* const names[][3] = {{"AG100", "白银", "1"}, {"CU200", "电解铜", "0.5"}, {"XAU300", "黄金", "0.01"}};
    for (const auto& n : names) {
        auto row = std::make_shared<QuoteTrade_CommodityQueryInfo>();
        row->commodityID = QString::fromLatin1(n[0]);
        row->commodityName = QString::fromUtf8(n[1]);
        row->spread = QString::fromLatin1(n[2]);
        rows.append(row);
    }
    memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, rows);
    auto item = std::make_shared<QuoteTrade_QuotationItem>();
    item->commodtityID = QStringLiteral("XAU300");
    item->buyPrice = buy;
    item->sellPrice = sell;
    item->highPrice = 392.5;
    item->lowPrice = 381.25;
    memory->storeQuotations({item}, memory->epoch());
}

QWidget* quoteM6MainScreen(double firstBuy, double buy, double sell)
{
    quoteM6DemoSession(firstBuy, sell);
    auto* screen = new QuoteM6_MainViewController;
    screen->setCommodityID(QStringLiteral("XAU300"));
    auto* window = new MainWindow;
    window->setRootViewController(new NavigationController(screen));
    screen->loadViewIfNeeded();
    screen->chooseCommodity();
    screen->updataQuotation();
    // A second quotation, so the header shows the direction of the move.
    quoteM6DemoSession(buy, sell);
    screen->updataQuotation();
    return window;
}

} // namespace

void registerQuoteM6Gallery()
{
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_MainViewController"),
                  [] { return quoteM6MainScreen(386.10, 386.10, 386.60); }});
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_MainViewController-rising"),
                  [] { return quoteM6MainScreen(385.00, 386.10, 386.60); }});
    Gallery::add({QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_MainViewController-falling"),
                  [] { return quoteM6MainScreen(387.00, 386.10, 386.60); }});
}

} // namespace qorv
