// The gallery's commodity board of the direct-sell M3 module: the listing kit's pictures of
// the board, the listings, the chart and the pick on the module's demo market.
#include "DirectSellM3/DirectSellM3_Board.h"
#include "DirectSellM3/DirectSellM3_Classes.h"
#include "DirectSellM3/DirectSellM3_Gallery.h"
#include "DirectSellM3/DirectSellM3_Records.h"
#include "ListingKit/Board/Listing_BoardGallery.h"
#include "M3TradeTemplate/M3TradeGallery.h"

namespace qorv {

// Fills the kit's gallery description and hands it over with registerPictures, which comes last so
// that the profile, the demo session and the factories are all set by then.
void registerDirectSellM3BoardGallery()
{
    Listing_BoardGallery g;
    g.profile = directSellM3BoardProfile();
    g.demoSession = [](const QString& mode, const QList<Listing_Commodity>& listed) -> std::shared_ptr<SessionStore> {
        // The screens are registered before the demo market is made, so pages opened by storyboard
        // identifier have their factories.
        DirectSellM3_TradeInterface::registerScreens();
        const auto memory = m3gallery::demoMarket(directSellM3Profile());
        // Batch support stays off, so a one-sided mode such as "1" keeps its single side.
        memory->publish(Listing_ClientConfigQuery::key(), Listing_ClientConfig{mode, false});
        M3Trade_MemoryData::CommodityRows commodities;
        for (const Listing_Commodity& l : listed) {
            // Rows are made as the module's own record type, with a fixed spread of "1" since
            // Listing_Commodity supplies none here. An empty listed still publishes an empty list.
            auto c = std::make_shared<DirectSellM3_CommodityQueryRepRecVO>();
            c->commodityID = l.commodityID;
            c->commodityName = l.commodityName;
            c->commodityStatus = l.status;
            c->tradeMode = l.tradeMode;
            c->spreadQuantity = QStringLiteral("1");
            commodities.append(c);
        }
        memory->publish(M3Trade_MemoryData::kCommodityInfoArray, commodities);
        return memory;
    };
    g.inWindow = [](ViewController* screen) { return m3gallery::inWindow(screen); };
    // No session is passed: the frame's constructor takes the module's current one by itself.
    g.makeBoardFrame = [] { return new DirectSellM3_AllOrCustomCommodityFrameVC; };
    g.makeDetailFrame = [] { return new DirectSellM3_BuyOrSellCommodityDetailFrameVC; };
    g.registerPictures(QStringLiteral("DirectSellM3"));
}

} // namespace qorv
