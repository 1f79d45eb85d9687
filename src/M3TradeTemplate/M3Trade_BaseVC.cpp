/*
 * Connects a module's screens to its session by giving the base class hooks that look the session
 * memory up on each call.
 */
#include "M3TradeTemplate/M3Trade_BaseVC.h"

#include "M3TradeTemplate/M3Trade_MemoryData.h"

namespace qorv {

// The base is initialised before profile_, so the module and the hooks are read from the parameter
// before it is moved from.
M3Trade_BaseVC::M3Trade_BaseVC(M3TradeProfile profile, QWidget* parent)
    : ModuleBaseVC(profile.module, sessionHooks(profile), parent), profile_(std::move(profile))
{
    setKeyboardMargin(kKeyboardLift);
}

ModuleBaseVC::Hooks M3Trade_BaseVC::sessionHooks(const M3TradeProfile& profile)
{
    Hooks hooks;
    // Captures the profile by value, as the hook may not rely on the constructor's parameter,
    // which is gone once construction ends.
    hooks.titleNames = [profile] {
        const auto memory = M3Trade_MemoryData::existingFor(profile);
        if (!memory) return TitleNames{};
        const auto session = memory->session();
        return TitleNames{session->marketName, session->traderID};
    };
    hooks.commodityName = [profile](const QString& commodityID) {
        const auto memory = M3Trade_MemoryData::existingFor(profile);
        QString name;
        if (memory && memory->commodityName(commodityID, &name)) return name;
        return QString();
    };
    return hooks;
}

} // namespace qorv
