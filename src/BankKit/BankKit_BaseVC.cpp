/*
 * Carries a bank screen's requests from the tap to what the trader is told. A movement first has
 * roadOf() copy what its answer will need, and the answer then takes one of three ends: failed(),
 * refused() or succeeded(). Those ends touch the screen through a guarded pointer, so the trader
 * is still told after it has closed. Success and an unknown outcome also post the money-moved
 * notification, which onMoneyMoved() turns into a new query on other screens. The request lock and
 * the count of running queries share one activity indicator, and each checks the other before
 * hiding it.
 */
#include "BankKit/BankKit_BaseVC.h"

#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/TitleTabFrameVC.h"
#include "platform/ui/NavigationController.h"

namespace qorv {

ModuleBaseVC::Hooks BankKit_BaseVC::titleHooks(const BankKitProfile& profile)
{
    ModuleBaseVC::Hooks hooks;
    // Captures the profile by value and looks the store up on each call, so the title follows the
    // running session and gets empty names once the store is disposed.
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

// The base is initialised before bankProfile_, so profile is read for the module and the hooks
// before it is moved from.
BankKit_BaseVC::BankKit_BaseVC(BankKitProfile profile, QWidget* parent)
    : ModuleBaseVC(profile.module, titleHooks(profile), parent), bankProfile_(std::move(profile))
{
    setKeyboardMargin(bankProfile_.liftMargin);
    // Releasing the lock must not hide the indicator under a running query: with queriesOut_ at 1
    // it stays, and queryEnded() hides it when the count reaches 0.
    lock_.setOnChange([this](bool locked) {
        if (locked) showActivityIndicatorView();
        else if (queriesOut_ == 0) hideActivityIndicatorView();
    });
}

void BankKit_BaseVC::confirmAction(const QString& message, std::function<void()> confirmed) const
{
    const BankKitProfile& p = bankProfile_;
    SessionConfirmation::ask(ConfirmationSession(p.module), p.text(p.alertKeys.title), message, p.text(p.alertKeys.confirm),
                             p.text(p.alertKeys.cancel), std::move(confirmed));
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

BankKit_BaseVC::MovementRoad BankKit_BaseVC::roadOf(Movement movement) const
{
    // Read now: the screen, its navigation's place and the module's session may be gone
    // by the answer.
    const auto store = BankKit_MemoryData::existingFor(bankProfile_);
    // The values follow the member order of MovementRoad, so a field added there must be placed
    // here too. The class name is kept as text because the log line may be written after the
    // screen is gone.
    return MovementRoad{bankProfile_,
                        std::move(movement),
                        QString::fromLatin1(metaObject()->className()),
                        navigationController(),
                        const_cast<BankKit_BaseVC*>(this),
                        store,
                        store ? store->session() : nullptr};
}

bool BankKit_BaseVC::MovementRoad::isSuccess(qint64 code) const
{
    // A movement's own rule replaces the profile's rule entirely; the two are not combined.
    return movement.succeeded ? movement.succeeded(code) : profile.succeeded(code);
}

void BankKit_BaseVC::MovementRoad::failed(const QorvError& error) const
{
    const BankKit_Tools tools(profile);
    QORV_LOG_ERROR("%@ occur error=%@", sender, HttpTrade::errorTextForCode(error.code));
    // With a known outcome neither requery nor the announcement runs, since no balance can have
    // changed.
    if (!InFlightLock::outcomeUnknown(error)) {
        // Never went out: a screen still showing keeps its form for another try.
        tools.processNSError(AlertCause::outcome(), HttpTrade::errorTextForCode(error.code));
        return;
    }
    // Never the transport's "try again later": the movement may have been made.
    tools.processNSError(AlertCause::outcome(), movement.unknownKey ? profile.text(QString::fromLatin1(movement.unknownKey))
                                             : InFlightLock::failureText(error, profile.module.bundle()));
    // The form was emptied by the transport before this answer arrived (clearResend).
    if (screen && movement.requery) movement.requery();
    // Outside the screen check on purpose: other screens may show a stale balance even when the
    // sending screen has closed.
    announce();
}

void BankKit_BaseVC::MovementRoad::refused(qint64 code, const QString& message) const
{
    if (movement.failureLog)
        QorvLog::logf(true, QorvLogLevelInfo, QorvLogFlagError, __FILE__, __func__, __LINE__,
                      QString::fromUtf8(movement.failureLog), message);
    BankKit_Tools(profile).processErrorResponse(AlertCause::outcome(), code, message, store, session);
    // The pointer is tested after the presenter has run, so a screen destroyed by then is skipped.
    if (screen && movement.answered) movement.answered(false);
}

void BankKit_BaseVC::MovementRoad::succeeded(const MovementSuccess& success) const
{
    announce();
    // When the navigation has gone, a success that names a page falls through to the message, so
    // the trader still hears of it.
    if (success.page && navigation) {
        if (ViewController* page = success.page()) navigation->pushViewController(page, true);
    } else {
        // The button may be pressed after this call has returned, so the closure owns a guarded
        // pointer and a copy of confirmed instead of referring to the road or to success.
        const QPointer<BankKit_BaseVC> guard = screen;
        const BankKit_Tools tools(profile);
        // A success the bank answered without words is told as accepted: unseen, its
        // confirm (which clears the form) would never run.
        tools.showAlertControlWithMessageString(AlertCause::outcome(), ModuleAlerts::acceptanceWords(profile.module, 0, success.message),
                                                profile.text(profile.alertKeys.confirm),
                                                [guard, confirmed = success.confirmed] {
                                                    if (guard && confirmed) confirmed();
                                                });
    }
    // Runs after either the page or the message and does not depend on the confirm button, unlike
    // confirmed.
    if (screen && movement.answered) movement.answered(true);
}

void BankKit_BaseVC::MovementRoad::announce() const
{
    if (!movement.movesMoney) return;
    // Once the screen is gone the sender is null, but the notification is still posted.
    ModuleNotifications::post(profile.module, moneyMovedName(profile), static_cast<QObject*>(screen.data()));
}

void BankKit_BaseVC::queryStarted()
{
    // Tests the count before raising it: the first query (0 to 1) shows the indicator, a second (1
    // to 2) leaves it as it is.
    if (queriesOut_++ == 0) showActivityIndicatorView();
}

void BankKit_BaseVC::queryEnded()
{
    // Tests the count after lowering it, so each call needs an earlier queryStarted(). Going from
    // 2 to 1 keeps the indicator, and 1 to 0 hides it unless the lock is held.
    if (--queriesOut_ == 0 && !lock_.isLocked()) hideActivityIndicatorView();
}

BankKit_BaseVC::MovementSuccess BankKit_BaseVC::toldThenBack(ViewController* page, const QString& message)
{
    MovementSuccess success;
    success.message = message;
    // The navigation is looked up when the button is pressed, so a page that has left its
    // navigation by then pops nothing.
    success.confirmed = [self = QPointer<ViewController>(page)] {
        if (!self) return;
        if (NavigationController* nav = self->navigationController()) nav->popViewController(true);
    };
    return success;
}

} // namespace qorv
