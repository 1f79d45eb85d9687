#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_ActivateVC.h"

#include "PlatformRecords/ActivationRecords.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_NSUserDefaultsTools.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_SystemTools.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QHBoxLayout>

namespace qorv {

CustomMarket_ActivateVC::CustomMarket_ActivateVC(QWidget* parent) : CustomMarket_AccountScreen(parent)
{
    phoneTF_ = addField(QStringLiteral("activePhonePlaceholder"));
    phoneTF_->setKeyboardType(TextField::KeyboardType::NumberPad);
    auto* row = new QHBoxLayout;
    verifyCodeTF_ = addField(QStringLiteral("activeCodePlaceholder"), false, row);
    getVerifyBtn_ = new Button(this);
    getVerifyBtn_->setFixedSize(130, 40);
    countDownLabel_ = new Label(accountText(QStringLiteral("labelGetActive")), getVerifyBtn_);
    countDownLabel_->setAlignment(Qt::AlignHCenter);
    countDownLabel_->setTextColor(Qt::white);
    countDownLabel_->setGeometry(0, 0, 130, 40);
    countDownLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(getVerifyBtn_);
    form()->addLayout(row);
    submitBtn_ = addButton(QStringLiteral("activeSubmit"), blue());
    connect(getVerifyBtn_, &Button::clicked, this, &CustomMarket_ActivateVC::getVerifyCodeClick);
    connect(submitBtn_, &Button::clicked, this, &CustomMarket_ActivateVC::submitClick);
}

void CustomMarket_ActivateVC::viewDidLoad()
{
    CustomMarket_AccountScreen::viewDidLoad();
    setNavigationItemTitle(accountText(QStringLiteral("activeTitle")));
    styleButton(submitBtn_, blue(), 5);
    styleButton(getVerifyBtn_, QColor(226, 98, 99), 4);
    addToolbarToKeyboard();
    initView();
}

void CustomMarket_ActivateVC::initView()
{
    // An account with a phone of its own gets the code there: no phone field.
    if (!loggedOnUser().phone.isEmpty()) phoneTF_->hide();
}

void CustomMarket_ActivateVC::getVerifyCodeClick()
{
    const CustomMarket_LogonUserInfoVO user = loggedOnUser();
    Rurariv_GetActiveCodeRequestVO request;
    request.userID = user.userID;
    request.sessionID = user.sessionID;
    request.marketID = platformMarketID();
    if (user.phone.isEmpty()) {
        if (!CustomMarket_SystemTools::isValidatePhoneNumber(phoneTF_->text())) {
            showAlertControlWithArray({accountText(QStringLiteral("txPhoneNumError"))});
            return;
        }
        setLocked(phoneTF_, true);
        request.phone = phoneTF_->text();
    }
    send<Rurariv_GetActiveCodeReponseVO>(request, [this](Rurariv_GetActiveCodeReponseVO& reply) {
        if (refusedByPlatform(reply)) {
            setLocked(phoneTF_, false);
            return;
        }
        CustomMarket_CodeCountdown::start(this, getVerifyBtn_, countDownLabel_, accountText(QStringLiteral("labelGetActive")),
                                          [this] { setLocked(phoneTF_, false); });
        presentPrompt(nullptr, accountText(QStringLiteral("active_success")));
    });
}

bool CustomMarket_ActivateVC::validateForm()
{
    QStringList texts;
    if (verifyCodeTF_->text().isEmpty()) texts << accountText(QStringLiteral("activeCodeNil"));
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
    request.activeCode = verifyCodeTF_->text();
    request.deviceID = CustomMarket_SystemTools::getDevideID();
    request.marketID = platformMarketID();
    request.phone = phoneTF_->isHidden() ? QStringLiteral("") : phoneTF_->text();
    send<Rurariv_ActiveResponseVO>(request, [this](Rurariv_ActiveResponseVO& reply) {
        if (refusedByPlatform(reply)) return;
        const auto& result = *reply.result;
        phoneTF_->setText(QStringLiteral(""));
        verifyCodeTF_->setText(QStringLiteral(""));
        CustomMarket_NSUserDefaultsTools::setActiveCode(result.userCodeToKeep(CustomMarket_NSUserDefaultsTools::activeCode()));
    });
}

} // namespace qorv
