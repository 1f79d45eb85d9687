/*
 * Binds this device to the logged-on account in two steps: getVerifyCodeClick has a code sent, and
 * submitClick trades the typed code for the device's user code. Both steps read the account afresh
 * from loggedOnUser, so user ID and session ID are those of the moment of the tap. Whether the
 * phone field is hidden, decided once in initView, also settles whether a phone number goes out
 * with the activation.
 */
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_ActivateVC.h"

#include "PlatformRecords/ActivationRecords.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_NSUserDefaultsTools.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_SystemTools.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QPointer>


namespace qorv {

CustomMarket_ActivateVC::CustomMarket_ActivateVC(QWidget* parent)
    : CustomMarket_CodeFormScreen({"activeTitle", "activePhonePlaceholder", "activeCodePlaceholder", "labelGetActive", "activeSubmit",
                                   QColor(226, 98, 99)},
                                  parent)
{
}

void CustomMarket_ActivateVC::viewDidLoad()
{
    CustomMarket_CodeFormScreen::viewDidLoad();
    initView();
}

void CustomMarket_ActivateVC::initView()
{
    // An account with a phone of its own gets the code there: no phone field.
    if (!loggedOnUser().phone.isEmpty()) phone_->hide();
}

void CustomMarket_ActivateVC::getVerifyCodeClick()
{
    const CustomMarket_LogonUserInfoVO user = loggedOnUser();
    Rurariv_GetActiveCodeRequestVO request;
    request.userID = user.userID;
    request.sessionID = user.sessionID;
    request.marketID = platformMarketID();
    // The request carries a phone only when the account has none; otherwise its phone field is
    // left untouched.
    if (user.phone.isEmpty()) {
        if (!CustomMarket_SystemTools::isValidatePhoneNumber(phone_->text())) {
            showAlertControlWithArray({accountText(QStringLiteral("txPhoneNumError"))});
            return;
        }
        // Locked while the code is under way, so that the number sent by submitClick is still the
        // one the code went to. A refusal opens the field again here, and an accepted request
        // hands the unlocking to the countdown.
        setLocked(phone_, true);
        request.phone = phone_->text();
    }
    send<Rurariv_GetActiveCodeReponseVO>(request, [this](Rurariv_GetActiveCodeReponseVO& reply) {
        if (refusedByPlatform(reply)) {
            setLocked(phone_, false);
            return;
        }
        CustomMarket_CodeCountdown::start(this, code_.button, code_.label, accountText(QStringLiteral("labelGetActive")),
                                          [this] { setLocked(phone_, false); });
        presentPrompt(nullptr, accountText(QStringLiteral("active_success")));
    });
}

bool CustomMarket_ActivateVC::validateForm()
{
    QStringList texts;
    if (code_.field->text().isEmpty()) texts << accountText(QStringLiteral("activeCodeNil"));
    showAlertControlWithArray(texts);
    return texts.isEmpty();
}

void CustomMarket_ActivateVC::submitClick()
{
    if (!validateForm()) return;
    const CustomMarket_LogonUserInfoVO user = loggedOnUser();
    Rurariv_ActiveRequestVO request;
    request.userID = user.userID;
    request.sessionID = user.sessionID;
    request.activeCode = code_.field->text();
    request.deviceID = CustomMarket_SystemTools::getDevideID();
    request.marketID = platformMarketID();
    // isHidden is true only if the field itself was hidden, as initView does. A test with
    // isVisible would also drop the typed phone while a parent is not showing.
    request.phone = phone_->isHidden() ? QStringLiteral("") : phone_->text();
    PlatformAction<Rurariv_ActiveResponseVO> action([this] { clearResend(); });
    action.unknownKey = QStringLiteral("activeOutcomeUnknown");
    // The device's user code is kept whether or not the screen still shows, and the trader
    // hears that the device is bound.
    // Once told, the trader is back on the logon page to log on with the bound device.
    action.succeeded = [self = QPointer<CustomMarket_ActivateVC>(this)](Rurariv_ActiveResponseVO& reply) {
        CustomMarket_NSUserDefaultsTools::setActiveCode(
            reply.result->userCodeToKeep(CustomMarket_NSUserDefaultsTools::activeCode()));
        return PlatformSuccess{accountText(QStringLiteral("activeSubmit_success")), [self] {
                                   NavigationController* nav = self ? self->navigationController() : nullptr;
                                   // popViewController removes whatever is on top, so it may run
                                   // only while this screen is there. If the trader has moved on,
                                   // his current page stays.
                                   if (nav && nav->topViewController() == self) nav->popViewController(true);
                               }};
    };
    // This one captures a plain this and touches the fields, so it may run only while the screen
    // exists.
    action.shown = [this](Rurariv_ActiveResponseVO&) {
        phone_->setText(QStringLiteral(""));
        code_.field->setText(QStringLiteral(""));
    };
    sendAction(request, std::move(action));
}

void CustomMarket_ActivateVC::clearResend()
{
    // The phone stays, so another code can be asked for without typing the number again.
    code_.field->setText(QStringLiteral(""));
}

} // namespace qorv
