// The gallery's board of the direct-sell M6 module: the listing kit's pictures of the board,
// the listings, the chart and the pick on the module's demo session.
#include "DirectSellM6/DirectSellM6_Board.h"
#include "DirectSellM6/DirectSellM6_Classes.h"
#include "DirectSellM6/DirectSellM6_Gallery.h"
#include "DirectSellM6/DirectSellM6_Records.h"
#include "ListingKit/Board/Listing_BoardGallery.h"

namespace qorv {

// Fills one Listing_BoardGallery with the profile, the session builder and the frame factories.
// registerPictures() comes last because it works from these fields.
void registerDirectSellM6BoardGallery()
{
    Listing_BoardGallery g;
    g.profile = directSellM6BoardProfile();
    g.demoSession = [](const QString& mode, const QList<Listing_Commodity>& listed) -> std::shared_ptr<SessionStore> {
        // demoSession() publishes two rows of its own under kCommodityInfoArray, so it must run
        // before the publish below; in the other order its rows would be the later ones. The
        // Latin-1 buffer behind constData() lives until the end of this statement, which covers
        // the call.
        directSellM6Gallery::demoSession(mode.toLatin1().constData(), false);
        const auto memory = DirectSellM6_MemoryData::getInstance();
        M6Trade_MemoryData::CommodityRows commodities;
        for (const Listing_Commodity& l : listed) {
            auto c = std::make_shared<DirectSellM6_CommodityInfoResponseRecVO>();
            c->commodityID = l.commodityID;
            c->commodityName = l.commodityName;
            c->commodityStatus = l.status;
            c->tradeMode = l.tradeMode;
            c->minChangeQuantity = QStringLiteral("1");
            commodities.append(c);
        }
        // An empty list is published too, so a picture without commodities does not show the two
        // sample rows.
        memory->publish(M6Trade_MemoryData::kCommodityInfoArray, commodities);
        return memory;
    };
    g.inWindow = directSellM6Gallery::inWindow;
    g.makeBoardFrame = [] { return new DirectSellM6_AllOrCustomCommodityFrameVC; };
    g.makeDetailFrame = [] { return new DirectSellM6_BuyOrSellCommodityDetailFrameVC; };
    g.registerPictures(QStringLiteral("DirectSellM6"));
}

} // namespace qorv
