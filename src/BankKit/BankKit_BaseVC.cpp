#include "BankKit/BankKit_BaseVC.h"

#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/TitleTabFrameVC.h"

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

void BankKit_BaseVC::paintTitleTabs(TitleTabBar* bar, const BankKitProfile& profile)
{
    if (bar) bar->setColours(profile.tabSelectedColour, profile.tabSeparatorColour);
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

void BankKit_BaseVC::announceMoneyMoved()
{
    ModuleNotifications::post(bankProfile_.module, moneyMovedName(bankProfile_), static_cast<QObject*>(this));
}

void BankKit_BaseVC::onMoneyMoved(std::function<void()> requery)
{
    ModuleNotifications::observe(bankProfile_.module, moneyMovedName(bankProfile_), this,
                                 [requery = std::move(requery)](const Notification&) {
                                     if (requery) requery();
                                 });
}

void BankKit_BaseVC::movementOutcomeUnknown(const QorvError& error, const Movement& movement)
{
    QORV_LOG_ERROR("%@ occur error=%@", QString::fromLatin1(metaObject()->className()),
                   HttpTrade::errorTextForCode(error.code));
    // Never the transport's "try again later": the movement may have been made.
    tools().processNSError(InFlightLock::failureText(error, bankProfile_.module.bundle()));
    if (movement.clearResend) movement.clearResend();
    if (movement.requery) movement.requery();
    announceMoneyMoved();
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
