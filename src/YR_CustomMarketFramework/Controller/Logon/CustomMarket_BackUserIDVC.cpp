/*
 * Finds a forgotten user ID from a phone number and an SMS code. getVerifyCodeClick requests a
 * code of the user-ID recovery type, and submitClick sends phone and code after validateForm. The
 * ID in the reply is put into the success text, which is the one place the trader gets to read it.
 */
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_BackUserIDVC.h"

#include "PlatformRecords/RegistrationRecords.h"
#include "platform/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"

namespace qorv {

CustomMarket_BackUserIDVC::CustomMarket_BackUserIDVC(QWidget* parent)
    : CustomMarket_CodeFormScreen({"backUserIDTitle", "backPwdPhonePlaceholder", "smsCodePlaceholder", "labelGetVerify",
                                   "backUserIDSubmit", QColor(229, 23, 37)},
                                  parent)
{
}

void CustomMarket_BackUserIDVC::getVerifyCodeClick()
{
    requestSmsCode(phone_, QString::fromLatin1(kSmsTypeRecoverUserID), code_.button, code_.label);
}

bool CustomMarket_BackUserIDVC::validateForm()
{
    // Both checks run before the alert, so a bad phone number and an empty code are reported
    // together.
    QStringList texts;
    if (!CustomMarket_SystemTools::isValidatePhoneNumber(phone_->text())) texts << accountText(QStringLiteral("txPhoneNumError"));
    if (code_.field->text().isEmpty()) texts << accountText(QStringLiteral("txVerifyCodeIsNil"));
    showAlertControlWithArray(texts);
    return texts.isEmpty();
}

void CustomMarket_BackUserIDVC::submitClick()
{
    if (!validateForm()) return;
    Rurariv_GetUserIDByPhoneRequestVO request;
    request.phone = phone_->text();
    request.validateCode = code_.field->text();
    PlatformAction<Rurariv_GetUserIDByPhoneResponseVO> action([this] { clearResend(); });
    action.succeeded = [pop = popToRootLater()](Rurariv_GetUserIDByPhoneResponseVO& reply) {
        // The ID stands between two configured texts: with the ID 1001 the message is
        // backUserName1, then 1001, then backUserName2. The order of the arguments is the order of
        // the placeholders.
        return PlatformSuccess{format("%@%@%@", accountText(QStringLiteral("backUserName1")), reply.result->userID,
                                      accountText(QStringLiteral("backUserName2"))),
                               pop};
    };
    // After a success both fields are emptied, while clearResend leaves the phone so that a new
    // code can be requested for it.
    action.shown = [this](Rurariv_GetUserIDByPhoneResponseVO&) {
        phone_->setText(QStringLiteral(""));
        code_.field->setText(QStringLiteral(""));
    };
    sendAction(request, std::move(action));
}

void CustomMarket_BackUserIDVC::clearResend()
{
    code_.field->setText(QStringLiteral(""));
}

} // namespace qorv
