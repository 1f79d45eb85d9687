/*
 * Sets a new password for a phone number proved by an SMS code. The base screen brings the phone
 * field and the code row, and the constructor inserts the two password fields. getVerifyCodeClick
 * asks for the code, and submitClick sends the form once validateForm returns an empty list.
 */
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_BackPwdVC.h"

#include "PlatformRecords/RegistrationRecords.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputView.h"
#include "platform/ui/TextField.h"

namespace qorv {

CustomMarket_BackPwdVC::CustomMarket_BackPwdVC(QWidget* parent)
    : CustomMarket_CodeFormScreen({"backPwdTitle", "backPwdPhonePlaceholder", "smsCodePlaceholder", "labelGetVerify", "backPwdSubmit",
                                   QColor(229, 23, 37)},
                                  parent)
{
    passwordTF_ = insertField(QStringLiteral("newPasswordPlaceholder"), true);
    affirmPwdTF_ = insertField(QStringLiteral("affirmPasswordPlaceholder"), true);
}

void CustomMarket_BackPwdVC::getVerifyCodeClick()
{
    // The code field is missing from the list on purpose of focus: if the cursor is already there,
    // it stays for typing the code.
    requestSmsCode(phone_, QString::fromLatin1(kSmsTypeRecoverPassword), code_.button, code_.label, [this] {
        for (TextField* f : {affirmPwdTF_, phone_, passwordTF_}) InputViews::resignFirstResponder(f);
    });
}

QStringList CustomMarket_BackPwdVC::validateForm() const
{
    QStringList texts;
    if (!CustomMarket_SystemTools::isValidatePhoneNumber(phone_->text())) texts << accountText(QStringLiteral("txPhoneNumError"));
    if (!AccountRules::isPassword(passwordTF_->text())) texts << accountText(QStringLiteral("txPasswordError"));
    // Compares the two fields with each other and nothing else, so two empty passwords raise no
    // mismatch; the password rule above judges the content.
    if (affirmPwdTF_->text() != passwordTF_->text()) texts << accountText(QStringLiteral("txAffirmPasswordError"));
    if (code_.field->text().isEmpty()) texts << accountText(QStringLiteral("txVerifyCodeIsNil"));
    return texts;
}

void CustomMarket_BackPwdVC::submitClick()
{
    const QStringList failures = validateForm();
    if (!failures.isEmpty()) {
        showAlertControlWithArray(failures);
        return;
    }
    // clearResend is passed along as a callback and does not run here, so the typed values are
    // still in the fields when the request is built.
    sendBackPassword(phone_, passwordTF_, code_.field, [this] { clearResend(); }, QStringLiteral("submit_success"));
}

void CustomMarket_BackPwdVC::clearResend()
{
    for (TextField* f : {phone_, passwordTF_, affirmPwdTF_, code_.field}) f->setText(QStringLiteral(""));
}

} // namespace qorv
