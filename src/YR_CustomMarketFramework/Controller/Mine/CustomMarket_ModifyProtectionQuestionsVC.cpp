/*
 * Builds the form for the account's security questions and moves it through at most two stages.
 * All panels are made up front; initView then shows either just the new questions, for a first
 * setting, or just the current questions with the check button. An accepted check calls
 * enterSavingStage, which swaps the check button for the new questions and locks the proven
 * answers. Confirming validates the new part and sends it together with those answers. The opener
 * has to set the mode and the current questions before the screen loads, because initView reads
 * them once.
 */
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_ModifyProtectionQuestionsVC.h"

#include "PlatformRecords/RegistrationRecords.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QVBoxLayout>

namespace qorv {

CustomMarket_ModifyProtectionQuestionsVC::CustomMarket_ModifyProtectionQuestionsVC(QWidget* parent)
    : CustomMarket_AccountScreen(parent), questionPickerView_(new CustomMarket_QuestionPicker(this))
{
    // The picker stays hidden here and is attached to the two new question fields in viewDidLoad.
    questionPickerView_->hide();
    QVBoxLayout* old = nullptr;
    oldPWDView_ = addPanel(&old);
    oldQuestion1_ = addField(QStringLiteral("question1Placeholder"), false, old);
    old_anwser1_ = addField(QStringLiteral("answer1Placeholder"), false, old);
    oldQuestion2_ = addField(QStringLiteral("question2Placeholder"), false, old);
    old_anwser2_ = addField(QStringLiteral("answer2Placeholder"), false, old);
    // The current questions are shown for reference; just their answers are typed.
    for (TextField* f : {oldQuestion1_, oldQuestion2_}) f->setReadOnly(true);
    QVBoxLayout* verify = nullptr;
    verifyBtnView_ = addPanel(&verify);
    verifyBtn_ = addButton(QStringLiteral("verifyAnswers"), blue(), verify);
    QVBoxLayout* fresh = nullptr;
    setPQView_ = addPanel(&fresh);
    reset_question1_ = addField(QStringLiteral("newQuestion1Placeholder"), false, fresh);
    View::setTag(reset_question1_, 11);
    reset_anwser1_ = addField(QStringLiteral("answer1Placeholder"), false, fresh);
    reset_question2_ = addField(QStringLiteral("newQuestion2Placeholder"), false, fresh);
    View::setTag(reset_question2_, 12);
    reset_anwser2_ = addField(QStringLiteral("answer2Placeholder"), false, fresh);
    // This button is in none of the three panels, so hiding setPQView_ does not hide it; initView
    // and enterSavingStage switch it separately.
    setPQBtn_ = addButton(QStringLiteral("confirmButtonTitile"), blue());
    connect(verifyBtn_, &Button::clicked, this, &CustomMarket_ModifyProtectionQuestionsVC::verifyBtnClick);
    connect(setPQBtn_, &Button::clicked, this, &CustomMarket_ModifyProtectionQuestionsVC::confirmBtnClick);
}

void CustomMarket_ModifyProtectionQuestionsVC::viewDidLoad()
{
    CustomMarket_AccountScreen::viewDidLoad();
    setNavigationItemTitle(accountText(QStringLiteral("ModifyProtectionQuestions")));
    addToolbarToKeyboard();
    initView();
    questionPickerView_->attach(reset_question1_);
    questionPickerView_->attach(reset_question2_);
}

// Stores the texts without touching the fields. initView copies them in while the screen loads, so
// a later call would not change what is shown.
void CustomMarket_ModifyProtectionQuestionsVC::setQuestions(const QString& q1, const QString& q2)
{
    question1_ = q1;
    question2_ = q2;
}

void CustomMarket_ModifyProtectionQuestionsVC::initView()
{
    if (isFirstSetQuestion_) {
        // On a first setting the old answers stay empty behind the hidden panel, and
        // confirmBtnClick sends them empty.
        oldPWDView_->hide();
        verifyBtnView_->hide();
        FormKeys::setSubmit(this, setPQBtn_);
        return;
    }
    // Return in the last answer presses the button of the stage the trader is at.
    FormKeys::setSubmit(this, verifyBtn_);
    oldQuestion1_->setText(question1_);
    oldQuestion2_->setText(question2_);
    // Checking stage: only the current answers and the check are live.
    setPQView_->hide();
    setPQBtn_->hide();
}

// Reached from an accepted check. The old panel stays visible, so the trader still sees the
// questions he has answered above the new ones.
void CustomMarket_ModifyProtectionQuestionsVC::enterSavingStage()
{
    verifyBtnView_->hide();
    setPQView_->show();
    setPQBtn_->show();
    FormKeys::setSubmit(this, setPQBtn_);
    // The proven answers are sent again with the new questions, exactly as typed.
    setLocked(old_anwser1_, true);
    setLocked(old_anwser2_, true);
}

// An empty answer just takes the focus, without a prompt; a filled one that breaks the answer rule
// gets a prompt. Nothing is sent until both answers pass.
void CustomMarket_ModifyProtectionQuestionsVC::verifyBtnClick()
{
    for (TextField* f : {old_anwser1_, old_anwser2_}) {
        if (f->text().isEmpty()) {
            InputViews::becomeFirstResponder(f);
            return;
        }
    }
    if (!AccountRules::isAnswer(old_anwser1_->text())) return presentPrompt(this, accountText(QStringLiteral("answer1_error")));
    if (!AccountRules::isAnswer(old_anwser2_->text())) return presentPrompt(this, accountText(QStringLiteral("answer2_error")));
    Framework_VerifyOldSecretQuestionRequestVO request;
    fillSession(request.pinsCode, request.sessionID);
    request.oldA1 = old_anwser1_->text();
    request.oldA2 = old_anwser2_->text();
    send<Framework_VerifyOldSecretQuestionResponseVO>(request, [this](Framework_VerifyOldSecretQuestionResponseVO& reply) {
        // A refusal leaves the checking stage as it was, with the answers still editable for
        // another try.
        if (refusedByPlatform(reply)) return;
        enterSavingStage();
    });
}

// Empty fields come first, in screen order, and take the focus without a prompt. After that a
// single message is shown, the first that applies: with two equal questions and a bad first
// answer, the trader reads about the questions.
bool CustomMarket_ModifyProtectionQuestionsVC::validateForm()
{
    for (TextField* f : {reset_question1_, reset_anwser1_, reset_question2_, reset_anwser2_}) {
        if (f->text().isEmpty()) {
            InputViews::becomeFirstResponder(f);
            return false;
        }
    }
    QString key;
    if (reset_question1_->text() == reset_question2_->text()) key = QStringLiteral("questionsDoNotSame");
    else if (!AccountRules::isAnswer(reset_anwser1_->text())) key = QStringLiteral("answer1_error");
    else if (!AccountRules::isAnswer(reset_anwser2_->text())) key = QStringLiteral("answer2_error");
    if (key.isEmpty()) return true;
    presentPrompt(this, accountText(key));
    return false;
}

void CustomMarket_ModifyProtectionQuestionsVC::confirmBtnClick()
{
    if (!validateForm()) return;
    Framework_ChangeSQRequestVO request;
    fillSession(request.pinsCode, request.sessionID);
    request.oldA1 = old_anwser1_->text();
    request.oldA2 = old_anwser2_->text();
    request.q1 = reset_question1_->text();
    request.q2 = reset_question2_->text();
    request.a1 = reset_anwser1_->text();
    request.a2 = reset_anwser2_->text();
    PlatformAction<Framework_ChangeSQResponseVO> action([this] { clearResend(); });
    action.unknownKey = QStringLiteral("sqaChangeOutcomeUnknown");
    // popToRootLater is called now, while the action is being built, and its result is kept for
    // the answer. The handler itself holds no pointer to this screen.
    action.succeeded = [pop = popToRootLater()](Framework_ChangeSQResponseVO&) {
        return PlatformSuccess{accountText(QStringLiteral("sqaChange_success")), pop};
    };
    sendAction(request, std::move(action));
}

// Once the fields are empty, another tap on confirm stops in validateForm at the first question
// instead of sending. The old answers keep their text and their lock.
void CustomMarket_ModifyProtectionQuestionsVC::clearResend()
{
    // The new questions may stand: the same form would set them again.
    for (TextField* f : {reset_question1_, reset_anwser1_, reset_question2_, reset_anwser2_}) f->setText(QStringLiteral(""));
}

} // namespace qorv
