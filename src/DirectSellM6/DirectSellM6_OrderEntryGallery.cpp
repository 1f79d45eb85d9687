// The order-entry screens in the gallery, on a demo session with a few commodities and a
// quoted board and no server: the buy and sell pages with their forms in each listing
// arrangement, a transfer by price, the withdraw and inventory pages, the search and the
// quick panel in each arrangement.
#include "DirectSellM6/DirectSellM6_Classes.h"
#include "DirectSellM6/DirectSellM6_Gallery.h"
#include "DirectSellM6/DirectSellM6_OrderEntry.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/TextField.h"

namespace qorv {

namespace {

// The session of directSellM6Gallery::demoSession with its two commodities on the board.
void directSellDemoMarket(const char* mode, bool batch)
{
    directSellM6Gallery::demoSession(mode, batch);
    const auto memory = DirectSellM6_MemoryData::getInstance();
    // The board's best prices of the sample day's two commodities.
    const struct {
        m6TradeGallery::Commodity c;
        const char* ask;
        const char* bid;
    } commodities[] = {{directSellM6Gallery::kBook.a, "268.02", "267.98"}, {directSellM6Gallery::kBook.b, "158.52", "158.48"}};
    QList<std::shared_ptr<Listing_QuoteTable::Row>> quotes;
    for (const auto& [c, ask, bid] : commodities) {
        auto quote = std::make_shared<Listing_QuoteTable::Row>();
        quote->commodityID = QLatin1String(c.id);
        quote->commodityName = QString::fromUtf8(c.name);
        quote->sellLowestPrice = QLatin1String(ask);
        quote->sellHighestPrice = QLatin1String(ask);
        quote->sellLowestPriceCount = QStringLiteral("3");
        quote->sellQuantity = QStringLiteral("420");
        quote->buyHighestPrice = QLatin1String(bid);
        quote->buyLowestPrice = QLatin1String(bid);
        quote->buyHighestPriceCount = QStringLiteral("2");
        quote->buyQuantity = QStringLiteral("150");
        quotes.append(quote);
    }
    Listing_QuoteTable::merge(*memory, memory->epoch(), true, quotes);
}

template <typename Page>
void addOrderPage(const QString& name, const char* mode, bool batch, bool transferByPrice = false)
{
    Gallery::add({QStringLiteral("DirectSellM6"), name, [mode, batch, transferByPrice] {
                      directSellDemoMarket(mode, batch);
                      auto* page = new Page;
                      QWidget* window = directSellM6Gallery::inWindow(page);
                      page->loadViewIfNeeded();
                      if (transferByPrice && page->orderCell()) {
                          page->orderCell()->closeClicked();
                          page->orderCell()->assignPrice();
                      }
                      return window;
                  }});
}

} // namespace

void registerDirectSellM6OrderEntryGallery()
{
    // Each page under the arrangements that differ: both buttons, the submit button alone
    // with one side's prices, the pick button alone.
    addOrderPage<DirectSellM6_BuyOrderVC>(QStringLiteral("DirectSellM6_BuyOrderVC-both-batch"), "0", true);
    addOrderPage<DirectSellM6_BuyOrderVC>(QStringLiteral("DirectSellM6_BuyOrderVC-buying"), "1", false);
    addOrderPage<DirectSellM6_BuyOrderVC>(QStringLiteral("DirectSellM6_BuyOrderVC-selling-batch"), "2", true);
    addOrderPage<DirectSellM6_SellOrderVC>(QStringLiteral("DirectSellM6_SellOrderVC-both"), "0", false, true);
    addOrderPage<DirectSellM6_SellOrderVC>(QStringLiteral("DirectSellM6_SellOrderVC-buying-batch"), "1", true);
    addOrderPage<DirectSellM6_SellOrderVC>(QStringLiteral("DirectSellM6_SellOrderVC-selling"), "2", false);
    // The quick panel along the bottom of a host screen, as a quotation screen embeds it, per
    // arrangement: listing and pick, listing alone, pick alone. The gallery's profile answers
    // the market's mode itself, and the panel holds a price and quantity so its buttons react.
    const struct {
        const char* state;
        const char* mode;
        bool batch;
        quint64 side;
    } panels[] = {{"both-batch-buy", "0", true, 0}, {"buying-buy", "1", false, 0}, {"buying-batch-sell", "1", true, 1},
                  {"selling-batch-buy", "2", true, 0}};
    for (const auto& c : panels) {
        Gallery::add({QStringLiteral("DirectSellM6"),
                      QStringLiteral("DirectSellM6_BuySellInterfaceForQuotationVC-") + QLatin1String(c.state), [c] {
                          directSellDemoMarket(c.mode, c.batch);
                          M6TradeProfile profile = directSellM6Profile();
                          const QString mode = QLatin1String(c.mode);
                          const bool batch = c.batch;
                          profile.quickOrder.setUp = [mode, batch](HttpTrade&, OrderSide side) {
                              M6TradeProfile::QuickOrder::SetUp out;
                              out.buttons = directSellM6QuickButtons(mode, batch, side);
                              return out;
                          };
                          auto* host = new ViewController;
                          QWidget* window = directSellM6Gallery::inWindow(host);
                          auto* panel = new DirectSellM6_BuySellInterfaceForQuotationVC(profile);
                          OneOrderVO order;
                          order.traderID = QStringLiteral("880000000012");
                          order.marketName = QStringLiteral("示范购销市场");
                          order.commodityID = QStringLiteral("120001");
                          order.buyOrSell = c.side;
                          panel->setOneOrderVO(order);
                          panel->setCommodityURL(QStringLiteral("http://127.0.0.1:9/directsell-frontend-trade/mobileHttpServlet"));
                          host->addChildViewController(panel);
                          panel->setParent(host);
                          panel->setGeometry(0, 844 - 64 - M6Trade_QuickOrderVC::kHeight, 390, M6Trade_QuickOrderVC::kHeight);
                          panel->show();
                          panel->priceTF()->setText(QStringLiteral("268.02"));
                          panel->quantityTF()->setText(QStringLiteral("2"));
                          return window;
                      }});
    }
    Gallery::add({QStringLiteral("DirectSellM6"), QStringLiteral("DirectSellM6_WithdrawOrderVC"), [] {
                      directSellDemoMarket("0", false);
                      return directSellM6Gallery::inWindow(new DirectSellM6_WithdrawOrderVC);
                  }});
    Gallery::add({QStringLiteral("DirectSellM6"), QStringLiteral("DirectSellM6_InventoryVC"), [] {
                      directSellDemoMarket("0", false);
                      return directSellM6Gallery::inWindow(new DirectSellM6_InventoryVC);
                  }});
    Gallery::add({QStringLiteral("DirectSellM6"), QStringLiteral("DirectSellM6_SearchVC"), [] {
                      directSellDemoMarket("0", false);
                      return directSellM6Gallery::inWindow(new DirectSellM6_SearchVC);
                  }});
}

} // namespace qorv
