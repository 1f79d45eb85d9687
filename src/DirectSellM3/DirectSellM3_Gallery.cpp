#include "DirectSellM3/DirectSellM3_Gallery.h"

#include "DirectSellM3/DirectSellM3_Classes.h"
#include "DirectSellM3/DirectSellM3_LogonVC.h"
#include "ListingKit/Board/Listing_BoardGallery.h"
#include "M3TradeTemplate/M3TradeGallery.h"
#include "TradeKit/GalleryExchange.h"
#include "platform/ui/Gallery.h"

namespace qorv {

void directSellM3Gallery::demoListingMarket(const char* mode, bool batch)
{
    const auto memory = m3gallery::demoMarket(directSellM3Profile(), QLatin1String(directSellM3Gallery::kUrl));
    memory->publish(Listing_ClientConfigQuery::key(), Listing_ClientConfig{QLatin1String(mode), batch});
}

void registerDirectSellM3Gallery()
{
    // The market's board and the trader's holdings and conditions behind the pictures.
    GalleryExchange::install(QLatin1String(directSellM3Gallery::kUrl), [](const QString& protocol, const QString& request) {
        // The session's commodities on the board at the prices the order pages show.
        if (protocol == QLatin1String("commodity_bid_query"))
            return listingGalleryBoardAnswer({{"100001", "黄金", "401.50", "405.00", "396.00", "400.80"},
                                              {"100002", "白银", "5010", "5060", "4960", "5000"},
                                              {"100003", "铂金", "200.50", "202.00", "198.00", "199.80"}});
        return m3gallery::sampleAnswer(protocol, request);
    });
    const QString group = QStringLiteral("DirectSellM3");
    const auto add = [&group](const QString& name, std::function<QWidget*()> make) {
        Gallery::add({group, name, std::move(make)});
    };
    // The main trade frame in each layout: both sides, the buy side, the sell side, and a
    // one-sided mode that batch support opens to both sides.
    const struct {
        const char* state;
        const char* mode;
        bool batch;
    } layouts[] = {{"", "0", false}, {"-buyOnly", "1", false}, {"-sellOnly", "2", false}, {"-sellOnlyBatch", "2", true}};
    for (const auto& l : layouts) {
        add(QStringLiteral("DirectSellM3_MainTradeVC") + QLatin1String(l.state), [mode = l.mode, batch = l.batch] {
            DirectSellM3_TradeInterface::registerScreens();
            directSellM3Gallery::demoListingMarket(mode, batch);
            return m3gallery::inWindow(new DirectSellM3_MainTradeVC);
        });
    }
    add(QStringLiteral("DirectSellM3_MainQueryVC"), [] {
        DirectSellM3_TradeInterface::registerScreens();
        directSellM3Gallery::demoListingMarket("0", false);
        return m3gallery::inWindow(new DirectSellM3_MainQueryVC);
    });
    add(QStringLiteral("DirectSellM3_LogonVC"), [] { return m3gallery::inWindow(new DirectSellM3_LogonVC); });
    registerDirectSellM3OrderEntryGallery();
    registerDirectSellM3BoardGallery();
    registerDirectSellM3QueryGallery();
}

} // namespace qorv
