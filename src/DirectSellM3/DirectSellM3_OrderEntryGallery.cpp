// The direct-sell M3 order screens in the gallery, on a demo session without a transport
// (nothing is asked of a server) whose market has a listing mode and a quoted board: the
// forms in each button arrangement and transfer method, the order pages, the condition
// form, and the quick panel for each side and arrangement.
#include "DirectSellM3/DirectSellM3_Classes.h"
#include "DirectSellM3/DirectSellM3_Gallery.h"
#include "DirectSellM3/DirectSellM3_OrderEntry.h"
#include "ListingKit/Listing_ClientConfig.h"
#include "ListingKit/Listing_QuoteTable.h"
#include "M3TradeTemplate/M3TradeGallery.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace qorv {

namespace {

// The demo session in a market of the mode, with its board's best prices for the
// session's commodities.
std::shared_ptr<M3Trade_MemoryData> listingMarket(const char* mode, bool batch)
{
    directSellM3Gallery::demoListingMarket(mode, batch);
    const auto memory = M3Trade_MemoryData::forProfile(directSellM3Profile());
    QList<std::shared_ptr<Listing_QuoteTable::Row>> quotes;
    for (const auto& row : *memory->snapshot(M3Trade_MemoryData::kCommodityInfoArray)) {
        auto quote = std::make_shared<Listing_QuoteTable::Row>();
        quote->commodityID = row->commodityID;
        quote->commodityName = row->commodityName;
        quote->sellLowestPrice = QStringLiteral("401.50");
        quote->sellHighestPrice = QStringLiteral("405.00");
        quote->sellLowestPriceCount = QStringLiteral("3");
        quote->sellQuantity = QStringLiteral("420");
        quote->buyHighestPrice = QStringLiteral("400.80");
        quote->buyLowestPrice = QStringLiteral("396.00");
        quote->buyHighestPriceCount = QStringLiteral("2");
        quote->buyQuantity = QStringLiteral("150");
        quotes.append(quote);
    }
    Listing_QuoteTable::merge(*memory, memory->epoch(), true, quotes);
    return memory;
}

template <typename Form>
void addForm(const QString& name, const char* mode, bool batch, std::function<void(M3Trade_OrderCell*)> choose = {})
{
    Gallery::add({QStringLiteral("DirectSellM3"), name, [mode, batch, choose] {
                      listingMarket(mode, batch);
                      return m3gallery::formHost(new Form, 0, choose);
                  }});
}

template <typename Page>
void addPage(const QString& name, const char* mode, bool batch)
{
    Gallery::add({QStringLiteral("DirectSellM3"), name, [mode, batch] {
                      listingMarket(mode, batch);
                      return m3gallery::inWindow(new Page);
                  }});
}

// The panel over a commodity detail's place, as the market of the mode answered it.
void addPanel(const QString& name, quint64 side, const char* mode, bool batch)
{
    Gallery::add({QStringLiteral("DirectSellM3"), name, [side, mode, batch] {
                      auto* host = new ViewController;
                      QWidget* window = m3gallery::inWindow(host);
                      // No server is asked: the market's answer is the profile's.
                      M3TradeProfile profile = directSellM3Profile();
                      const QString m = QLatin1String(mode);
                      profile.quickOrder.setUp = [m, batch](HttpTrade&, OrderSide s) {
                          M3TradeProfile::QuickOrder::SetUp out;
                          out.buttons = directSellM3Buttons(m, batch, s);
                          return out;
                      };
                      auto* panel = new DirectSellM3_BuyAndSellInterfaceForQuotationVC(profile);
                      OneOrderVO order;
                      order.traderID = QStringLiteral("demo001");
                      order.sessionID = QStringLiteral("1");
                      order.marketName = QStringLiteral("直销交易");
                      order.commodityID = QStringLiteral("120001");
                      order.buyOrSell = side;
                      panel->setOneOrderVO(order);
                      // A local address nobody serves: the market's answer above is taken at
                      // once, the start requests fail at once, and what they would bring is
                      // filled in below.
                      panel->setCommodityURL(QStringLiteral("http://127.0.0.1:9/directsell-gallery"));
                      host->addChildViewController(panel);
                      panel->setParent(host);
                      panel->setGeometry(0, 300, 390, M3Trade_QuickOrderVC::kHeight);
                      panel->show();
                      const QPointer<DirectSellM3_BuyAndSellInterfaceForQuotationVC> guard(panel);
                      MainQueue::after(300, window, [guard, side] {
                          AlertController::dismissPresentedAlerts();
                          if (!guard) return;
                          guard->commdityNameLabel()->setText(QStringLiteral("大红袍茶饼  120001"));
                          guard->highestBtn()->setTitle(QStringLiteral("294.80"));
                          guard->lowestBtn()->setTitle(QStringLiteral("241.20"));
                          guard->priceTF()->setText(side == 0 ? QStringLiteral("268.50") : QStringLiteral("267.80"));
                          guard->canTradeLabel()->setText(QStringLiteral("12"));
                          guard->quantityTF()->setText(QStringLiteral("2"));
                          guard->setGeometry(guard->geometry().adjusted(0, 0, 0, 1));
                      });
                      return window;
                  }});
}

} // namespace

void registerDirectSellM3OrderEntryGallery()
{
    // The forms in each button arrangement: both buttons, the submit button alone with one
    // side's best prices, the pick button alone.
    addForm<DirectSellM3_BuyOrderCell>(QStringLiteral("DirectSellM3_BuyOrderCell-both-batch"), "0", true);
    addForm<DirectSellM3_BuyOrderCell>(QStringLiteral("DirectSellM3_BuyOrderCell-listing"), "1", false);
    addForm<DirectSellM3_BuyOrderCell>(QStringLiteral("DirectSellM3_BuyOrderCell-pick-batch"), "2", true);
    addForm<DirectSellM3_SellOrderCell>(QStringLiteral("DirectSellM3_SellOrderCell-listing"), "2", false);
    addForm<DirectSellM3_SellOrderCell>(QStringLiteral("DirectSellM3_SellOrderCell-pick-batch"), "1", true);
    // Each transfer method.
    const struct {
        const char* name;
        void (*choose)(M3Trade_OrderCell*);
    } transfers[] = {
        {"DirectSellM3_SellOrderCell-transferAny", [](M3Trade_OrderCell* f) { f->closeClicked(); }},
        {"DirectSellM3_SellOrderCell-transferByTime",
         [](M3Trade_OrderCell* f) {
             f->closeClicked();
             f->assignTime();
         }},
        {"DirectSellM3_SellOrderCell-transferByPrice",
         [](M3Trade_OrderCell* f) {
             f->closeClicked();
             f->assignPrice();
         }},
    };
    for (const auto& t : transfers)
        addForm<DirectSellM3_SellOrderCell>(QLatin1String(t.name), "0", false, t.choose);

    addPage<DirectSellM3_BuyOrderVC>(QStringLiteral("DirectSellM3_BuyOrderVC"), "0", true);
    addPage<DirectSellM3_SellOrderVC>(QStringLiteral("DirectSellM3_SellOrderVC"), "0", false);
    Gallery::add({QStringLiteral("DirectSellM3"), QStringLiteral("DirectSellM3_OrderCancelVC"), [] {
                      m3gallery::publishOrders(listingMarket("0", false));
                      return m3gallery::inWindow(new DirectSellM3_OrderCancelVC);
                  }});
    Gallery::add({QStringLiteral("DirectSellM3"), QStringLiteral("DirectSellM3_ConditionOrderCell"), [] {
                      listingMarket("0", false);
                      auto* holder = new ViewController;
                      QWidget* window = m3gallery::inWindow(holder);
                      auto* form = new DirectSellM3_ConditionOrderCell(holder);
                      form->setGeometry(0, 0, 390, int(M3Trade_ConditionOrderCell::kHeight));
                      form->kindClicked(1);
                      form->conditionPriceTF()->setText(QStringLiteral("399.5"));
                      form->priceTF()->setText(QStringLiteral("400.00"));
                      form->quantityTF()->setText(QStringLiteral("2"));
                      return window;
                  }});
    addPage<DirectSellM3_ConditionOrderVC>(QStringLiteral("DirectSellM3_ConditionOrderVC"), "0", false);

    // The panel for each side and arrangement: listing with a pick beside it, listing with
    // a close button, the pick alone.
    addPanel(QStringLiteral("DirectSellM3_BuyAndSellInterfaceForQuotationVC-buy-both"), 0, "0", true);
    addPanel(QStringLiteral("DirectSellM3_BuyAndSellInterfaceForQuotationVC-buy-listing"), 0, "0", false);
    addPanel(QStringLiteral("DirectSellM3_BuyAndSellInterfaceForQuotationVC-buy-pick"), 0, "2", true);
    addPanel(QStringLiteral("DirectSellM3_BuyAndSellInterfaceForQuotationVC-sell-both"), 1, "0", true);
    addPanel(QStringLiteral("DirectSellM3_BuyAndSellInterfaceForQuotationVC-sell-pick"), 1, "1", true);
}

} // namespace qorv
