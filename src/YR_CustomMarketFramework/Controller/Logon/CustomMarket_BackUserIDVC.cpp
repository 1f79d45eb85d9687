#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_BackUserIDVC.h"

#include "PlatformRecords/RegistrationRecords.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_BackPwdWithPhoneOrQuestionVC.h"
#include "platform/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"

namespace qorv {

CustomMarket_BackUserIDVC::CustomMarket_BackUserIDVC(QWidget* parent) : CustomMarket_AccountScreen(parent)
{
    phoneNumTF_ = addField(QStringLiteral("backPwdPhonePlaceholder"));
    phoneNumTF_->setKeyboardType(TextField::KeyboardType::NumberPad);
    const CodeRow code = addCodeRow(this, form(), QStringLiteral("smsCodePlaceholder"), QStringLiteral("labelGetVerify"));
    verifyCodeTF_ = code.field;
    getVerifyBtn_ = code.button;
    countDownLabel_ = code.label;
    submitBtn_ = addButton(QStringLiteral("backUserIDSubmit"), blue());
    connect(getVerifyBtn_, &Button::clicked, this, &CustomMarket_BackUserIDVC::getVerifyCodeClick);
    connect(submitBtn_, &Button::clicked, this, &CustomMarket_BackUserIDVC::submitClick);
}

void CustomMarket_BackUserIDVC::viewDidLoad()
{
    CustomMarket_AccountScreen::viewDidLoad();
    setNavigationItemTitle(accountText(QStringLiteral("backUserIDTitle")));
    styleButton(submitBtn_, blue(), 5);
    addToolbarToKeyboard();
}

void CustomMarket_BackUserIDVC::getVerifyCodeClick()
{
    requestSmsCode(phoneNumTF_, QString::fromLatin1(kSmsTypeRecoverUserID), getVerifyBtn_, countDownLabel_);
}

bool CustomMarket_BackUserIDVC::validateForm()
{
    QStringList texts;
    if (!CustomMarket_SystemTools::isValidatePhoneNumber(phoneNumTF_->text())) texts << accountText(QStringLiteral("txPhoneNumError"));
    if (verifyCodeTF_->text().isEmpty()) texts << accountText(QStringLiteral("txVerifyCodeIsNil"));
    showAlertControlWithArray(texts);
    return texts.isEmpty();
}

void CustomMarket_BackUserIDVC::submitClick()
{
    if (!validateForm()) return;
    Rurariv_GetUserIDByPhoneRequestVO request;
    request.phone = phoneNumTF_->text();
    request.validateCode = verifyCodeTF_->text();
    send<Rurariv_GetUserIDByPhoneResponseVO>(request, [this](Rurariv_GetUserIDByPhoneResponseVO& reply) {
        if (refusedByPlatform(reply)) return;
        phoneNumTF_->setText(QStringLiteral(""));
        verifyCodeTF_->setText(QStringLiteral(""));
        promptThenPopToRoot(format("%@%@%@", accountText(QStringLiteral("backUserName1")), reply.result->userID,
                                   accountText(QStringLiteral("backUserName2"))));
    });
}

} // namespace qorv
