#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_RegisterWithQuestionVC.h"

#include "PlatformRecords/RegistrationRecords.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_NSUserDefaultsTools.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_SystemTools.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

namespace qorv {

CustomMarket_RegisterWithQuestionVC::CustomMarket_RegisterWithQuestionVC(QWidget* parent)
    : CustomMarket_AccountScreen(parent), questionPickerView_(new CustomMarket_QuestionPicker(this))
{
    questionPickerView_->hide();
    userNameTF_ = addField(QStringLiteral("registerUserIDPlaceholder"));
    nickNameTF_ = addField(QStringLiteral("registerNickNamePlaceholder"));
    passwordTF_ = addField(QStringLiteral("registerPasswordPlaceholder"), true);
    affirmPwdTF_ = addField(QStringLiteral("registerAffirmPasswordPlaceholder"), true);
    mailTF_ = addField(QStringLiteral("registerMailPlaceholder"));
    question1_ = addField(QStringLiteral("question1Placeholder"));
    View::setTag(question1_, 11);
    anwser1_ = addField(QStringLiteral("answer1Placeholder"));
    question2_ = addField(QStringLiteral("question2Placeholder"));
    View::setTag(question2_, 12);
    anwser2_ = addField(QStringLiteral("answer2Placeholder"));
    agreeBtn_ = new Button(accountText(QStringLiteral("agreeProtocol")), this);
    agreeBtn_->setTitleColor(Qt::black);
    agreeBtn_->setContentAlignment(Qt::AlignLeft);
    form()->addWidget(agreeBtn_);
    submitBtn_ = addButton(QStringLiteral("registerSubmit"), blue());
    connect(agreeBtn_, &Button::clicked, this, &CustomMarket_RegisterWithQuestionVC::agreeClick);
    connect(submitBtn_, &Button::clicked, this, &CustomMarket_RegisterWithQuestionVC::submitClick);
    FormKeys::setSubmit(this, submitBtn_);
}

void CustomMarket_RegisterWithQuestionVC::viewDidLoad()
{
    CustomMarket_AccountScreen::viewDidLoad();
    setNavigationItemTitle(accountText(QStringLiteral("registerTitle")));
    addToolbarToKeyboard();
    questionPickerView_->attach(question1_);
    questionPickerView_->attach(question2_);
    agreeBtn_->setImage(Bundle::main().image(QStringLiteral("signed_bg.png")));
}

void CustomMarket_RegisterWithQuestionVC::agreeClick()
{
    isAgree_ = !isAgree_;
    agreeBtn_->setImage(Bundle::main().image(isAgree_ ? QStringLiteral("signed_bg_down.png") : QStringLiteral("signed_bg.png")));
    agreeBtn_->setSelected(isAgree_);
}

bool CustomMarket_RegisterWithQuestionVC::validateForm()
{
    auto fail = [](const char* key) {
        showAlertControlWithArray({accountText(QString::fromLatin1(key))});
        return false;
    };
    auto focus = [](TextField* field) {
        InputViews::becomeFirstResponder(field);
        return false;
    };
    if (!AccountRules::isUserID(userNameTF_->text())) return fail("txUserNameIsError");
    if (!AccountRules::isPassword(passwordTF_->text())) return fail("txPasswordError");
    if (affirmPwdTF_->text() != passwordTF_->text()) return fail("txAffirmPasswordError");
    if (!mailTF_->text().isEmpty() && !AccountRules::isMail(mailTF_->text())) return fail("txMailError");
    for (TextField* field : {question1_, anwser1_, question2_, anwser2_})
        if (field->text().isEmpty()) return focus(field);
    if (question1_->text() == question2_->text()) return fail("questionsDoNotSame");
    if (!AccountRules::isAnswer(anwser1_->text())) return fail("answer1_error");
    if (!AccountRules::isAnswer(anwser2_->text())) return fail("answer2_error");
    if (!isAgree_) return fail("noAgreeProtocol");
    return true;
}

void CustomMarket_RegisterWithQuestionVC::submitClick()
{
    if (!validateForm()) return;
    Framework_RegisterSecretQuestionRequestVO request;
    request.userID = userNameTF_->text();
    request.name = nickNameTF_->text();
    request.password = passwordTF_->text();
    request.mail = mailTF_->text();
    request.deviceID = CustomMarket_SystemTools::getDevideID();
    request.marketID = platformMarketID();
    request.question1 = question1_->text();
    request.question2 = question2_->text();
    request.anwser1 = anwser1_->text();
    request.anwser2 = anwser2_->text();
    PlatformAction<Framework_RegisterSecretQuestionResponseVO> action([this] { clearResend(); });
    action.unknownKey = QStringLiteral("registerOutcomeUnknown");
    // The new account's user code is kept whether or not the screen still shows.
    action.succeeded = [](Framework_RegisterSecretQuestionResponseVO& reply) {
        const auto& result = *reply.result;
        CustomMarket_NSUserDefaultsTools::setActiveCode(
            userCodeAfterReply(CustomMarket_NSUserDefaultsTools::activeCode(), result.retCode(), result.pinsCode));
        return PlatformSuccess{accountText(QStringLiteral("register_success")), {}};
    };
    action.shown = [this](Framework_RegisterSecretQuestionResponseVO&) {
        for (TextField* f : {userNameTF_, nickNameTF_, passwordTF_, affirmPwdTF_, mailTF_, question1_, anwser1_, question2_, anwser2_})
            f->setText(QStringLiteral(""));
    };
    sendAction(request, std::move(action));
    InputViews::endEditing(this);
}

void CustomMarket_RegisterWithQuestionVC::clearResend()
{
    // The account may exist now: without its password the form sends nothing more.
    for (TextField* f : {passwordTF_, affirmPwdTF_}) f->setText(QStringLiteral(""));
}

} // namespace qorv
