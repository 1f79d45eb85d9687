#include "BankKit/BankKit_BaseVC.h"

namespace qorv {

ModuleBaseVC::Hooks BankKit_BaseVC::titleHooks(const BankKitProfile& profile)
{
    ModuleBaseVC::Hooks hooks;
    hooks.titleNames = [profile]() -> ModuleBaseVC::TitleNames {
        const auto memory = BankKit_MemoryData::existingFor(profile);
        if (!memory) return {};
        const auto session = memory->session();
        return {session->marketName, session->traderID};
    };
    return hooks;
}

BankKit_BaseVC::BankKit_BaseVC(BankKitProfile profile, QWidget* parent)
    : ModuleBaseVC(profile.module, titleHooks(profile), parent), bankProfile_(std::move(profile))
{
    setKeyboardMargin(bankProfile_.liftMargin);
    lock_.setOnChange([this](bool locked) {
        if (locked) showActivityIndicatorView();
        else if (queriesOut_ == 0) hideActivityIndicatorView();
    });
}

void BankKit_BaseVC::queryStarted()
{
    if (queriesOut_++ == 0) showActivityIndicatorView();
}

void BankKit_BaseVC::queryEnded()
{
    if (--queriesOut_ == 0 && !lock_.isLocked()) hideActivityIndicatorView();
}

} // namespace qorv
