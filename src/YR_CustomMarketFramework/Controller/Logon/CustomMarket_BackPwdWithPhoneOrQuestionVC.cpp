/*
 * Recovers a password in one of two modes, by SMS code or by security questions. isNewUser_ holds
 * the mode and steers the visible panel, the checks in validateForm, the request in modifyBtnClick
 * and the fields emptied by clearResend. Without a logged-on user the screen starts with the
 * user-ID row alone, and the answer to validateUserNameBtnClick picks the mode. With one, initView
 * goes straight to the panel, so setIsNewUser and setQuestions have to be called before the view
 * loads.
 */
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_BackPwdWithPhoneOrQuestionVC.h"

#include "PlatformRecords/RegistrationRecords.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_SystemTools.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace qorv {

CustomMarket_BackPwdWithPhoneOrQuestionVC::CustomMarket_BackPwdWithPhoneOrQuestionVC(QWidget* parent)
    : CustomMarket_AccountScreen(parent)
{
    // Field and check button share one container, so that initView can take the whole row away
    // with a single hide.
    userIDView_ = new QWidget(this);
    auto* idRow = new QHBoxLayout(userIDView_);
    idRow->setContentsMargins(0, 0, 0, 0);
    userID_ = addField(QStringLiteral("backPwdUserIDPlaceholder"), false, idRow);
    typeBtn_ = new Button(accountText(QStringLiteral("backPwdCheckUser")), userIDView_);
    typeBtn_->setFixedSize(100, 40);
    styleButton(typeBtn_, blue(), 4);
    idRow->addWidget(typeBtn_);
    form()->addWidget(userIDView_);

    QVBoxLayout* phone = nullptr;
    phoneView_ = addPanel(&phone);
    phoneTF_ = addField(QStringLiteral("backPwdPhonePlaceholder"), false, phone);
    phoneTF_->setKeyboardType(TextField::KeyboardType::NumberPad);
    passwordTF_ = addField(QStringLiteral("newPasswordPlaceholder"), true, phone);
    affirmPwdTF_ = addField(QStringLiteral("affirmPasswordPlaceholder"), true, phone);
    const CodeRow code = addCodeRow(phone, QStringLiteral("smsCodePlaceholder"), QStringLiteral("labelGetVerify"), QColor(229, 23, 37));
    verifyCodeTF_ = code.field;
    getVerifyBtn_ = code.button;
    countDownLabel_ = code.label;

    QVBoxLayout* questions = nullptr;
    securityView_ = addPanel(&questions);
    question1TF_ = addField(QStringLiteral("question1Placeholder"), false, questions);
    anwser1TF_ = addField(QStringLiteral("answer1Placeholder"), false, questions);
    question2TF_ = addField(QStringLiteral("question2Placeholder"), false, questions);
    anwser2TF_ = addField(QStringLiteral("answer2Placeholder"), false, questions);
    q_passwordTF_ = addField(QStringLiteral("newPasswordPlaceholder"), true, questions);
    q_affirmPwdTF_ = addField(QStringLiteral("affirmPasswordPlaceholder"), true, questions);
    // The questions come from the account check; the user answers them and does not edit them.
    for (TextField* f : {question1TF_, question2TF_}) f->setReadOnly(true);

    submitBtn_ = addButton(QStringLiteral("backPwdSubmit"), blue());
    // Until the mode is known there is nothing to fill in or submit; showPanel brings up one panel
    // and the button together.
    phoneView_->hide();
    securityView_->hide();
    submitBtn_->hide();
    connect(typeBtn_, &Button::clicked, this, &CustomMarket_BackPwdWithPhoneOrQuestionVC::validateUserNameBtnClick);
    connect(getVerifyBtn_, &Button::clicked, this, &CustomMarket_BackPwdWithPhoneOrQuestionVC::getVerifyCodeClick);
    connect(submitBtn_, &Button::clicked, this, &CustomMarket_BackPwdWithPhoneOrQuestionVC::modifyBtnClick);
    FormKeys::setSubmit(this, submitBtn_);
}

void CustomMarket_BackPwdWithPhoneOrQuestionVC::viewDidLoad()
{
    CustomMarket_AccountScreen::viewDidLoad();
    setNavigationItemTitle(accountText(QStringLiteral("backPwdTitle")));
    addToolbarToKeyboard();
    initView();
}

void CustomMarket_BackPwdWithPhoneOrQuestionVC::setQuestions(const QString& q1, const QString& q2)
{
    question1TF_->setText(q1);
    question2TF_->setText(q2);
}

void CustomMarket_BackPwdWithPhoneOrQuestionVC::showPanel(bool questions)
{
    // The mode is stored together with the switch of panels, so that checks, request and clearing
    // work on the fields the user sees.
    isNewUser_ = questions;
    phoneView_->setVisible(!questions);
    securityView_->setVisible(questions);
    submitBtn_->show();
    // Called again because both panels were still hidden when viewDidLoad made its first call.
    addToolbarToKeyboard();
}

void CustomMarket_BackPwdWithPhoneOrQuestionVC::initView()
{
    // Without a logged-on user the screen stays at the user-ID row and waits for the account
    // check.
    if (loggedOnUser().userID.isEmpty()) return;
    userIDView_->hide();
    showPanel(isNewUser_);
}

void CustomMarket_BackPwdWithPhoneOrQuestionVC::validateUserNameBtnClick()
{
    if (userID_->text().isEmpty()) {
        showAlertControlWithArray({accountText(QStringLiteral("txUserNameIsNil"))});
        return;
    }
    Framework_FindPasswordTypeRequestVO request;
    request.userID = userID_->text();
    send<Framework_FindPasswordTypeResponseVO>(request, [this](Framework_FindPasswordTypeResponseVO& reply) {
        if (refusedByPlatform(reply)) return;
        const auto& result = *reply.result;
        // Type "2" means questions and "1" means phone. Any other value, an empty one included,
        // ends in the message below with nothing locked, so the user can correct the ID and check
        // again.
        const bool questions = result.type == QLatin1String("2");
        if (!questions && result.type != QLatin1String("1")) {
            presentPrompt(nullptr, QStringLiteral("此用户不存在"));
            return;
        }
        // The account is fixed for the life of the screen.
        setLocked(userID_, true);
        // modifyBtnClick reads the user ID from the field once more. If it could change after the
        // check, the answers to one account's questions would be sent for another account.
        setLocked(typeBtn_, true);
        showPanel(questions);
        if (questions) {
            // Only the question mode needs the texts. The focus goes to the first field the user
            // can fill in, which is the password here because the questions are read-only.
            setQuestions(result.q1, result.q2);
            InputViews::becomeFirstResponder(q_passwordTF_);
        } else {
            InputViews::becomeFirstResponder(phoneTF_);
        }
    });
}

void CustomMarket_BackPwdWithPhoneOrQuestionVC::getVerifyCodeClick()
{
    // The callback drops the focus from whatever field on this screen has it, where the list of
    // fields would depend on the panel.
    requestSmsCode(phoneTF_, QString::fromLatin1(kSmsTypeRecoverPassword), getVerifyBtn_, countDownLabel_,
                   [this] { InputViews::endEditing(this); });
}

bool CustomMarket_BackPwdWithPhoneOrQuestionVC::validateForm()
{
    // Shows one message and returns false, so that a check can report and leave in one statement.
    // The first failing check ends the validation, and the user sees one message at a time.
    auto fail = [](const char* key) {
        showAlertControlWithArray({accountText(QString::fromLatin1(key))});
        return false;
    };
    if (!isNewUser_) {
        if (!CustomMarket_SystemTools::isValidatePhoneNumber(phoneTF_->text())) return fail("txPhoneNumError");
        if (!AccountRules::isPassword(passwordTF_->text())) return fail("txPasswordError");
        if (affirmPwdTF_->text() != passwordTF_->text()) return fail("txAffirmPasswordError");
        if (verifyCodeTF_->text().isEmpty()) return fail("txVerifyCodeIsNil");
        return true;
    }
    if (!AccountRules::isPassword(q_passwordTF_->text())) return fail("txPasswordError");
    if (q_affirmPwdTF_->text() != q_passwordTF_->text()) return fail("txAffirmPasswordError");
    // An empty answer gets the focus and no message. This runs ahead of the rule checks below, so
    // those judge answers that were really typed.
    for (TextField* f : {anwser1TF_, anwser2TF_}) {
        if (f->text().isEmpty()) {
            InputViews::becomeFirstResponder(f);
            return false;
        }
    }
    if (!AccountRules::isAnswer(anwser1TF_->text())) return fail("answer1_error");
    if (!AccountRules::isAnswer(anwser2TF_->text())) return fail("answer2_error");
    return true;
}

void CustomMarket_BackPwdWithPhoneOrQuestionVC::modifyBtnClick()
{
    if (!validateForm()) return;
    if (isNewUser_) {
        Framework_SecurityQuestionsRequestVO request;
        const QString loggedOn = loggedOnUser().userID;
        // A logged-on user's ID goes first because the ID row was hidden for him and its field is
        // empty. Otherwise the checked and locked field supplies the account.
        request.userID = loggedOn.isEmpty() ? userID_->text() : loggedOn;
        request.password_new = q_passwordTF_->text();
        request.anwser1 = anwser1TF_->text();
        request.anwser2 = anwser2TF_->text();
        PlatformAction<Framework_SecurityQuestionsResponseVO> action([this] { clearResend(); });
        action.unknownKey = QStringLiteral("backPasswordOutcomeUnknown");
        // The answers and the password stay as typed after a success.
        action.succeeded = [pop = popToRootLater()](Framework_SecurityQuestionsResponseVO&) {
            return PlatformSuccess{accountText(QStringLiteral("passwordChange_success")), pop};
        };
        sendAction(request, std::move(action));
    } else {
        // Phone mode identifies the account by phone and code; the user ID typed for the account
        // check is not handed over.
        sendBackPassword(phoneTF_, passwordTF_, verifyCodeTF_, [this] { clearResend(); },
                         QStringLiteral("passwordChange_success"));
    }
    // Reached only after a passed validation, so the focus that validateForm puts on an empty
    // answer is not taken away again.
    InputViews::endEditing(this);
}

void CustomMarket_BackPwdWithPhoneOrQuestionVC::clearResend()
{
    // The new password may stand: the form would set it again.
    const QList<TextField*> sent = isNewUser_ ? QList<TextField*>{q_passwordTF_, q_affirmPwdTF_}
                                              : QList<TextField*>{phoneTF_, passwordTF_, affirmPwdTF_, verifyCodeTF_};
    for (TextField* f : sent) f->setText(QStringLiteral(""));
}

} // namespace qorv
