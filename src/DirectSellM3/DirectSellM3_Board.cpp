/*
 * Builds the session bundle that the listing kit's board screens run on, and registers and
 * instantiates four of those screens. Registration and lookup both take the storyboard name from
 * the board profile and pair it with the class name as identifier, so the two sides must agree
 * letter for letter. registerDirectSellM3BoardScreens therefore has to run before an
 * allocAndInitFromStoryboard here can find its factory.
 */
#include "DirectSellM3/DirectSellM3_Board.h"

#include "DirectSellM3/DirectSellM3_Classes.h"
#include "M3TradeTemplate/M3Trade_BaseVC.h"
#include "M3TradeTemplate/Orders/M3Trade_SearchVC.h"
#include "M3TradeTemplate/Records/M3MarketRecords.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {

// The cast yields null when the instantiated screen is null or not a Screen, so callers of the
// allocAndInit methods have to allow for null.
template <typename Screen>
Screen* fromBoardStoryboard(const char* identifier)
{
    const QString storyboard = directSellM3BoardProfile().boardFrame.storyboard;
    return qobject_cast<Screen*>(Storyboard::instantiate(storyboard, QLatin1String(identifier)));
}

} // namespace

Listing_BoardSession directSellM3BoardSession(const std::shared_ptr<M3Trade_MemoryData>& given)
{
    // One memory serves both the listing part and the board feed below, so the two can't end up on
    // different sessions.
    const std::shared_ptr<M3Trade_MemoryData> memory = given ? given : DirectSellM3_MemoryData::GetInstance();
    Listing_BoardSession s;
    // Assigns only the base part of the bundle. It has to come first: the assignment replaces the
    // whole base, so a base member set earlier would be lost.
    static_cast<Listing_Session&>(s) = directSellM3ListingSession(memory);
    // The hooks and the re-logon test depend on the profile alone; a memory passed in by the
    // caller does not change them.
    s.hooks = M3Trade_BaseVC::sessionHooks(directSellM3Profile());
    feedBoardFromStore(s, memory);
    s.isReLogonCode = [](qint64 code) { return directSellM3Profile().isReLogonCode(code); };
    s.presentSearch = [](ViewController* opener, std::function<void(const QString&)> chosen) -> CommoditySearchVC* {
        // The inner lambda holds its own copy of chosen, so it doesn't rely on the outer parameter
        // still being alive. A null commodity reaches chosen as an empty string, and an empty
        // chosen is skipped because calling it would throw.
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
    // Capturing storyboard by reference is fine only because add is used within this function; the
    // factories handed to it capture nothing and can outlive the call.
    const auto add = [&storyboard](const char* identifier, std::function<ViewController*()> make) {
        Storyboard::registerScreen(storyboard, QLatin1String(identifier), std::move(make));
    };
    add("DirectSellM3_AllOrCustomCommodityFrameVC", [] { return new DirectSellM3_AllOrCustomCommodityFrameVC; });
    add("DirectSellM3_AllOrCustomCommodityVC", [] { return new DirectSellM3_AllOrCustomCommodityVC; });
    add("DirectSellM3_BuyOrSellCommodityDetailFrameVC", [] { return new DirectSellM3_BuyOrSellCommodityDetailFrameVC; });
    add("DirectSellM3_CommodityDetailVC", [] { return new DirectSellM3_CommodityDetailVC; });
}

} // namespace qorv
