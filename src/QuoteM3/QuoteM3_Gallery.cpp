#include "QuoteM3/QuoteM3_Gallery.h"

#include "QuoteM3/QuoteM3_Classes.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

namespace qorv {

namespace {

// A demo session with two commodities: no server is asked.
void quoteM3DemoSession()
{
    const auto memory = Quote_MemoryData::GetInstance();
    QuoteTradeSession session;
    session.tradeModelID = QStringLiteral("3");
    session.marketID = QStringLiteral("31");
    session.marketName = QStringLiteral("示范报价市场");
    session.traderID = QStringLiteral("880000000001");
    session.sessionID = 1;
    memory->setSession(session);
    QuoteTrade_MemoryData::CommodityRows rows;
    const char* const names[][3] = {{"AG100", "白银", "1"}, {"XAU300", "黄金", "0.01"}};
    for (const auto& n : names) {
        auto row = std::make_shared<Quote_CommodityQueryInfo>();
        row->commodityID = QString::fromLatin1(n[0]);
        row->commodityName = QString::fromUtf8(n[1]);
        row->spread = QString::fromLatin1(n[2]);
        rows.append(row);
    }
    memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, rows);
    memory->setCommodityInfo(memory->getCommodityInfoWith(QStringLiteral("XAU300")));
}

void quoteM3Quote(double buy, double sell)
{
    const auto memory = Quote_MemoryData::GetInstance();
    auto item = std::make_shared<QuoteTrade_QuotationItem>();
    item->className = QStringLiteral("BinaryCommodtityQuotaion");
    item->commodtityID = QStringLiteral("XAU300");
    item->buyPrice = buy;
    item->sellPrice = sell;
    item->highPrice = 392.5;
    item->lowPrice = 381.25;
    memory->storeQuotations({item}, memory->epoch());
}

// The frame after two quotations: the buy price rose, the sell price fell.
QWidget* quoteM3MainFrame()
{
    quoteM3DemoSession();
    quoteM3Quote(386.10, 386.60);
    auto* screen = new Quote_MainViewController;
    auto* window = new MainWindow;
    window->setRootViewController(new NavigationController(screen));
    screen->loadViewIfNeeded();
    screen->updataQuotation();
    quoteM3Quote(386.20, 386.40);
    screen->updataQuotation();
    return window;
}

} // namespace

void registerQuoteM3Gallery()
{
    Gallery::add({QStringLiteral("QuoteM3"), QStringLiteral("Quote_MainViewController"), [] { return quoteM3MainFrame(); }});
}

} // namespace qorv
