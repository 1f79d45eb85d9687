#pragma once
// The account's two security questions. A first setting goes straight to the new
// questions; an account that has questions first proves the current answers ("cq"),
// which then stay frozen and are sent again with the new questions ("mq"). The change is
// an account action: its outcome reaches the trader wherever he is, and a lost answer
// empties the new questions and answers.
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountScreen.h"

namespace qorv {

class CustomMarket_ModifyProtectionQuestionsVC : public CustomMarket_AccountScreen {
    Q_OBJECT
public:
    explicit CustomMarket_ModifyProtectionQuestionsVC(QWidget* parent = nullptr);

    // Set by the opener before the screen shows.
    bool isFirstSetQuestion() const { return isFirstSetQuestion_; }
    void setIsFirstSetQuestion(bool first) { isFirstSetQuestion_ = first; }
    void setQuestions(const QString& q1, const QString& q2);

    QWidget* oldPWDView() const { return oldPWDView_; }
    TextField* oldQuestion1() const { return oldQuestion1_; }
    TextField* oldQuestion2() const { return oldQuestion2_; }
    TextField* old_anwser1() const { return old_anwser1_; }
    TextField* old_anwser2() const { return old_anwser2_; }
    QWidget* verifyBtnView() const { return verifyBtnView_; }
    Button* verifyBtn() const { return verifyBtn_; }
    QWidget* setPQView() const { return setPQView_; }
    Button* setPQBtn() const { return setPQBtn_; }
    TextField* reset_question1() const { return reset_question1_; }
    TextField* reset_question2() const { return reset_question2_; }
    TextField* reset_anwser1() const { return reset_anwser1_; }
    TextField* reset_anwser2() const { return reset_anwser2_; }
    CustomMarket_QuestionPicker* questionPickerView() const { return questionPickerView_; }

    void initView();
    void verifyBtnClick();
    void confirmBtnClick();
    // Empties what a second tap would send again (the new questions and answers), once the
    // answer was lost after the change went out whole.
    void clearResend();
    bool validateForm();

protected:
    void viewDidLoad() override;

private:
    void enterSavingStage();

    bool isFirstSetQuestion_ = false;
    QString question1_, question2_;
    QWidget* oldPWDView_;
    TextField* oldQuestion1_;
    TextField* oldQuestion2_;
    TextField* old_anwser1_;
    TextField* old_anwser2_;
    QWidget* verifyBtnView_;
    Button* verifyBtn_;
    QWidget* setPQView_;
    TextField* reset_question1_;
    TextField* reset_anwser1_;
    TextField* reset_question2_;
    TextField* reset_anwser2_;
    Button* setPQBtn_;
    CustomMarket_QuestionPicker* questionPickerView_;
};

} // namespace qorv
