/*
 * Connects the shared listing board to the M6 market: it builds the session the board works
 * through and makes the board's four screens available by storyboard identifier. Registration
 * stores a factory under each identifier, and the allocAndInitFromStoryboard methods later ask the
 * storyboard for the same one, so registerDirectSellM6BoardScreens has to run before them. The
 * session's data comes from one memory object, while its codes and search come from the module's
 * profile.
 */
#include "DirectSellM6/DirectSellM6_Board.h"

#include "DirectSellM6/DirectSellM6_Classes.h"
#include "DirectSellM6/DirectSellM6_Records.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_SearchVC.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {

// Shared by registration and lookup, which must name the same storyboard. It is built during
// static initialisation, so neither should be called from another file's static initialisers.
const QString kBoardStoryboard = QStringLiteral("DirectSellM6_CommodityPage");

// Gives null when the storyboard returns nothing or a screen of another type, so callers have to
// allow for null.
template <typename Screen>
Screen* fromBoardStoryboard(const char* identifier)
{
    return qobject_cast<Screen*>(Storyboard::instantiate(kBoardStoryboard, QLatin1String(identifier)));
}

} // namespace

// Uses the caller's memory if there is one and the module's shared instance when given is null.
Listing_BoardSession directSellM6BoardSession(const std::shared_ptr<M6Trade_MemoryData>& given)
{
    const std::shared_ptr<M6Trade_MemoryData> memory = given ? given : DirectSellM6_MemoryData::getInstance();
    Listing_BoardSession s;
    // Assigns only the base part of the session. It comes first because it replaces the whole
    // base, including whatever had been set there earlier.
    static_cast<Listing_Session&>(s) = DirectSellM6_MemoryData::listingSession(*memory);
    const M6TradeProfile& profile = directSellM6Profile();
    s.hooks = M6Trade_BaseVC::sessionHooks(profile);
    feedBoardFromStore(s, memory);
    // Captures nothing and fetches the profile when called, so the session can outlive this
    // function's locals.
    s.isReLogonCode = [](qint64 code) { return directSellM6Profile().isReLogonCode(code); };
    s.presentSearch = [](ViewController* opener, std::function<void(const QString&)> chosen) -> CommoditySearchVC* {
        return M6Trade_SearchVC::presentOver(opener, directSellM6Profile(),
                                             [chosen](M6Trade_SearchVC::Commodity c) {
                                                 // A null commodity is passed on as a null QString,
                                                 // so the caller still hears of it. The test on
                                                 // chosen is needed because calling an empty
                                                 // std::function throws.
                                                 if (chosen) chosen(c ? c->commodityID : QString());
                                             });
    };
    return s;
}

DirectSellM6_AllOrCustomCommodityFrameVC* DirectSellM6_AllOrCustomCommodityFrameVC::allocAndInitFromStoryboard()
{
    return fromBoardStoryboard<DirectSellM6_AllOrCustomCommodityFrameVC>("DirectSellM6_AllOrCustomCommodityFrameVC");
}

DirectSellM6_AllOrCustomCommodityVC* DirectSellM6_AllOrCustomCommodityVC::allocAndInitFromStoryboard()
{
    return fromBoardStoryboard<DirectSellM6_AllOrCustomCommodityVC>("DirectSellM6_AllOrCustomCommodityVC");
}

DirectSellM6_BuyOrSellCommodityDetailFrameVC* DirectSellM6_BuyOrSellCommodityDetailFrameVC::allocAndInitFromStoryboard()
{
    return fromBoardStoryboard<DirectSellM6_BuyOrSellCommodityDetailFrameVC>("DirectSellM6_BuyOrSellCommodityDetailFrameVC");
}

DirectSellM6_CommodityDetailVC* DirectSellM6_CommodityDetailVC::allocAndInitFromStoryboard()
{
    return fromBoardStoryboard<DirectSellM6_CommodityDetailVC>("DirectSellM6_CommodityDetailVC");
}

// The identifiers must match those in the allocAndInitFromStoryboard methods letter for letter, as
// nothing ties them together at compile time. Each factory call makes a new screen without a
// parent.
void registerDirectSellM6BoardScreens()
{
    const auto add = [](const char* identifier, std::function<ViewController*()> make) {
        Storyboard::registerScreen(kBoardStoryboard, QLatin1String(identifier), std::move(make));
    };
    add("DirectSellM6_AllOrCustomCommodityFrameVC", [] { return new DirectSellM6_AllOrCustomCommodityFrameVC; });
    add("DirectSellM6_AllOrCustomCommodityVC", [] { return new DirectSellM6_AllOrCustomCommodityVC; });
    add("DirectSellM6_BuyOrSellCommodityDetailFrameVC", [] { return new DirectSellM6_BuyOrSellCommodityDetailFrameVC; });
    add("DirectSellM6_CommodityDetailVC", [] { return new DirectSellM6_CommodityDetailVC; });
}

} // namespace qorv
