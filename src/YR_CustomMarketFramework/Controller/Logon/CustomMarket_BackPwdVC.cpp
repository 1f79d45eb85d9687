#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_BackPwdVC.h"

#include "PlatformRecords/RegistrationRecords.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_BackPwdWithPhoneOrQuestionVC.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputView.h"
#include "platform/ui/TextField.h"

namespace qorv {

CustomMarket_BackPwdVC::CustomMarket_BackPwdVC(QWidget* parent) : CustomMarket_AccountScreen(parent)
{
    userIDTF_ = addField(QStringLiteral("backPwdPhonePlaceholder"));
    userIDTF_->setKeyboardType(TextField::KeyboardType::NumberPad);
    passwordTF_ = addField(QStringLiteral("newPasswordPlaceholder"), true);
    affirmPwdTF_ = addField(QStringLiteral("affirmPasswordPlaceholder"), true);
    const CodeRow code = addCodeRow(this, form(), QStringLiteral("smsCodePlaceholder"), QStringLiteral("labelGetVerify"));
    verifyCodeTF_ = code.field;
    getVerifyBtn_ = code.button;
    countDownLabel_ = code.label;
    submitBtn_ = addButton(QStringLiteral("backPwdSubmit"), blue());
    connect(getVerifyBtn_, &Button::clicked, this, &CustomMarket_BackPwdVC::getVerifyCodeClick);
    connect(submitBtn_, &Button::clicked, this, &CustomMarket_BackPwdVC::submitClick);
}

void CustomMarket_BackPwdVC::viewDidLoad()
{
    CustomMarket_AccountScreen::viewDidLoad();
    setNavigationItemTitle(accountText(QStringLiteral("backPwdTitle")));
    styleButton(submitBtn_, blue(), 5);
    addToolbarToKeyboard();
}

void CustomMarket_BackPwdVC::getVerifyCodeClick()
{
    requestSmsCode(userIDTF_, QString::fromLatin1(kSmsTypeRecoverPassword), getVerifyBtn_, countDownLabel_, [this] {
        for (TextField* f : {affirmPwdTF_, userIDTF_, passwordTF_}) InputViews::resignFirstResponder(f);
    });
}

QStringList CustomMarket_BackPwdVC::validateForm() const
{
    QStringList texts;
    if (!CustomMarket_SystemTools::isValidatePhoneNumber(userIDTF_->text())) texts << accountText(QStringLiteral("txPhoneNumError"));
    if (!AccountRules::isPassword(passwordTF_->text())) texts << accountText(QStringLiteral("txPasswordError"));
    if (affirmPwdTF_->text() != passwordTF_->text()) texts << accountText(QStringLiteral("txAffirmPasswordError"));
    if (verifyCodeTF_->text().isEmpty()) texts << accountText(QStringLiteral("txVerifyCodeIsNil"));
    return texts;
}

void CustomMarket_BackPwdVC::submitClick()
{
    const QStringList failures = validateForm();
    if (!failures.isEmpty()) {
        showAlertControlWithArray(failures);
        return;
    }
    sendBackPassword(userIDTF_, passwordTF_, verifyCodeTF_, {userIDTF_, passwordTF_, affirmPwdTF_, verifyCodeTF_},
                     QStringLiteral("submit_success"));
}

} // namespace qorv
