// The order-entry screens in the gallery, on a demo session with a few commodities and a
// quoted board and no server: the buy and sell pages with their forms in each listing
// arrangement, a transfer by price, the withdraw and inventory pages and the search.
#include "DirectSellM6/DirectSellM6_Classes.h"
#include "DirectSellM6/DirectSellM6_Gallery.h"
#include "DirectSellM6/DirectSellM6_OrderEntry.h"
#include "platform/ui/Gallery.h"

namespace qorv {

namespace {

// The session of directSellM6Gallery::demoSession with two commodities and their board.
void directSellDemoMarket(const char* mode, bool batch)
{
    directSellM6Gallery::demoSession(mode, batch);
    const auto memory = DirectSellM6_MemoryData::getInstance();
    M6Trade_MemoryData::CommodityRows rows;
    QList<std::shared_ptr<Listing_QuoteTable::Row>> quotes;
    const struct {
        const char* id;
        const char* name;
        const char* ask;
        const char* bid;
    } commodities[] = {{"120001", "普洱茶饼", "186.50", "184.20"}, {"120002", "铁观音", "92.10", ""}};
    for (const auto& c : commodities) {
        auto row = std::make_shared<M6Trade_CommodityInfoResponseRecVO>();
        row->commodityID = QLatin1String(c.id);
        row->commodityName = QString::fromUtf8(c.name);
        row->todayLowLimitPrice = QStringLiteral("80.00");
        row->todayUpLimitPrice = QStringLiteral("220.00");
        row->minChangePrice = QStringLiteral("0.01");
        row->minChangeQuantity = QStringLiteral("1");
        row->tradeMode = QStringLiteral("0");
        rows.append(row);
        auto quote = std::make_shared<Listing_QuoteTable::Row>();
        quote->commodityID = row->commodityID;
        quote->commodityName = row->commodityName;
        quote->sellLowestPrice = QLatin1String(c.ask);
        quote->sellHighestPrice = QStringLiteral("199.00");
        quote->sellLowestPriceCount = QStringLiteral("3");
        quote->sellQuantity = QStringLiteral("420");
        quote->buyHighestPrice = QLatin1String(c.bid);
        quote->buyLowestPrice = QStringLiteral("170.00");
        quote->buyHighestPriceCount = QStringLiteral("2");
        quote->buyQuantity = QStringLiteral("150");
        quotes.append(quote);
    }
    memory->publish(M6Trade_MemoryData::kCommodityInfoArray, rows);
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
