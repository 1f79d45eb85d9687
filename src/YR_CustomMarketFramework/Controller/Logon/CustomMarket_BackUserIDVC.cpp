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
    send<Rurariv_GetUserIDByPhoneResponseVO>(request, [this](Rurariv_GetUserIDByPhoneResponseVO& reply) {
        if (refusedByPlatform(reply)) return;
        phone_->setText(QStringLiteral(""));
        code_.field->setText(QStringLiteral(""));
        promptThenPopToRoot(format("%@%@%@", accountText(QStringLiteral("backUserName1")), reply.result->userID,
                                   accountText(QStringLiteral("backUserName2"))));
    });
}

} // namespace qorv
