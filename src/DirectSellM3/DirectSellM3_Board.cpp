#include "DirectSellM3/DirectSellM3_Board.h"

#include "DirectSellM3/DirectSellM3_Classes.h"
#include "ListingKit/Listing_ClientConfig.h"
#include "ListingKit/Listing_ModeRules.h"
#include "M3TradeTemplate/M3Trade_BaseVC.h"
#include "M3TradeTemplate/Orders/M3Trade_SearchVC.h"
#include "M3TradeTemplate/Records/M3MarketRecords.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {

template <typename Screen>
Screen* fromBoardStoryboard(const char* identifier)
{
    const QString storyboard = directSellM3BoardProfile().boardFrame.storyboard;
    return qobject_cast<Screen*>(Storyboard::instantiate(storyboard, QLatin1String(identifier)));
}

} // namespace

Listing_BoardSession directSellM3BoardSession(const std::shared_ptr<M3Trade_MemoryData>& given)
{
    const std::shared_ptr<M3Trade_MemoryData> memory = given ? given : DirectSellM3_MemoryData::GetInstance();
    Listing_BoardSession s;
    static_cast<Listing_Session&>(s) = directSellM3ListingSession(memory);
    s.hooks = M3Trade_BaseVC::sessionHooks(directSellM3Profile());
    const std::weak_ptr<M3Trade_MemoryData> weak = memory;
    s.commodities = [weak] {
        QList<Listing_Commodity> out;
        if (const auto m = weak.lock())
            for (const auto& c : *m->snapshot(M3Trade_MemoryData::kCommodityInfoArray))
                out.append({c->commodityID, c->commodityName, c->commodityStatus, c->breedID, c->tradeMode});
        return out;
    };
    s.directFirm = [weak] {
        const auto m = weak.lock();
        return m ? *m->snapshot(M3Trade_MemoryData::kDirectFirmBreedArray) : QStringList();
    };
    s.listingMode = [weak] {
        const auto m = weak.lock();
        if (!m) return QStringLiteral("0");
        const auto config = Listing_ClientConfigQuery::snapshot(*m);
        return Listing_ModeRules::effectiveMode(config->pendingOrderMode, config->supportBatch);
    };
    s.traderID = [weak] {
        const auto m = weak.lock();
        return m ? m->traderID() : QString();
    };
    s.sessionID = [weak] {
        const auto m = weak.lock();
        return m ? m->sessionID() : QString();
    };
    s.isReLogonCode = [](qint64 code) { return directSellM3Profile().isReLogonCode(code); };
    s.presentSearch = [](ViewController* opener, std::function<void(const QString&)> chosen) -> CommoditySearchVC* {
        return M3Trade_SearchVC::presentOver(opener, directSellM3Profile(), [chosen](M3Trade_SearchVC::Commodity c) {
            if (chosen) chosen(c ? c->commodityID : QString());
        });
    };
    return s;
}

DirectSellM3_AllOrCustomCommodityFrameVC* DirectSellM3_AllOrCustomCommodityFrameVC::allocAndInitFromStoryboard()
{
    return fromBoardStoryboard<DirectSellM3_AllOrCustomCommodityFrameVC>("DirectSellM3_AllOrCustomCommodityFrameVC");
}

DirectSellM3_AllOrCustomCommodityVC* DirectSellM3_AllOrCustomCommodityVC::allocAndInitFromStoryboard()
{
    return fromBoardStoryboard<DirectSellM3_AllOrCustomCommodityVC>("DirectSellM3_AllOrCustomCommodityVC");
}

DirectSellM3_BuyOrSellCommodityDetailFrameVC* DirectSellM3_BuyOrSellCommodityDetailFrameVC::allocAndInitFromStoryboard()
{
    return fromBoardStoryboard<DirectSellM3_BuyOrSellCommodityDetailFrameVC>("DirectSellM3_BuyOrSellCommodityDetailFrameVC");
}

DirectSellM3_CommodityDetailVC* DirectSellM3_CommodityDetailVC::allocAndInitFromStoryboard()
{
    return fromBoardStoryboard<DirectSellM3_CommodityDetailVC>("DirectSellM3_CommodityDetailVC");
}

void registerDirectSellM3BoardScreens()
{
    const QString storyboard = directSellM3BoardProfile().boardFrame.storyboard;
    const auto add = [&storyboard](const char* identifier, std::function<ViewController*()> make) {
        Storyboard::registerScreen(storyboard, QLatin1String(identifier), std::move(make));
    };
    add("DirectSellM3_AllOrCustomCommodityFrameVC", [] { return new DirectSellM3_AllOrCustomCommodityFrameVC; });
    add("DirectSellM3_AllOrCustomCommodityVC", [] { return new DirectSellM3_AllOrCustomCommodityVC; });
    add("DirectSellM3_BuyOrSellCommodityDetailFrameVC", [] { return new DirectSellM3_BuyOrSellCommodityDetailFrameVC; });
    add("DirectSellM3_CommodityDetailVC", [] { return new DirectSellM3_CommodityDetailVC; });
}

} // namespace qorv
