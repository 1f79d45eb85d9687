/*
 * Supplies a module screen's title and commodity names through callbacks that look up the module's
 * memory on each call, so they follow a session replaced after logout.
 */
#include "M6TradeTemplate/M6Trade_BaseVC.h"

#include "M6TradeTemplate/M6Trade_MemoryData.h"

namespace qorv {

// The base is constructed before profile_, so it reads the parameter before the move empties it.
M6Trade_BaseVC::M6Trade_BaseVC(M6TradeProfile profile, QWidget* parent)
    : ModuleBaseVC(profile.module, sessionHooks(profile), parent), profile_(std::move(profile))
{
}

ModuleBaseVC::Hooks M6Trade_BaseVC::sessionHooks(const M6TradeProfile& profile)
{
    Hooks hooks;
    hooks.titleNames = [profile] {
        const auto session = M6Trade_MemoryData::forProfile(profile)->session();
        return TitleNames{session->marketName, session->traderID};
    };
    // Searches the offered list, not the lookup by ID: a suspended commodity the profile leaves
    // unlisted yields a null string.
    hooks.commodityName = [profile](const QString& commodityID) {
        const auto commodities = M6Trade_MemoryData::forProfile(profile)->snapshot(M6Trade_MemoryData::kCommodityInfoArray);
        return M6Trade_MemoryData::listedName(*commodities, commodityID);
    };
    return hooks;
}

} // namespace qorv
