#pragma once
// A new platform account protected by two security questions: user ID, nickname,
// password twice, an optional e-mail address, two different questions with answers, and
// the agreement ticked. Every field is checked here before one "register_q" is sent, an
// account action: its outcome reaches the trader wherever he is, and a lost answer empties
// both password fields.
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountScreen.h"

namespace qorv {

class CustomMarket_RegisterWithQuestionVC : public CustomMarket_AccountScreen {
    Q_OBJECT
public:
    explicit CustomMarket_RegisterWithQuestionVC(QWidget* parent = nullptr);

    TextField* userNameTF() const { return userNameTF_; }
    TextField* nickNameTF() const { return nickNameTF_; }
    TextField* passwordTF() const { return passwordTF_; }
    TextField* affirmPwdTF() const { return affirmPwdTF_; }
    TextField* mailTF() const { return mailTF_; }
    TextField* question1() const { return question1_; }
    TextField* anwser1() const { return anwser1_; }
    TextField* question2() const { return question2_; }
    TextField* anwser2() const { return anwser2_; }
    Button* agreeBtn() const { return agreeBtn_; }
    Button* submitBtn() const { return submitBtn_; }
    CustomMarket_QuestionPicker* questionPickerView() const { return questionPickerView_; }
    bool isAgree() const { return isAgree_; }

    void agreeClick();
    void submitClick();
    // Empties what a second tap would send again, once the answer was lost after the
    // registration went out whole.
    void clearResend();
    bool validateForm();

protected:
    void viewDidLoad() override;

private:
    TextField* userNameTF_;
    TextField* nickNameTF_;
    TextField* passwordTF_;
    TextField* affirmPwdTF_;
    TextField* mailTF_;
    TextField* question1_;
    TextField* anwser1_;
    TextField* question2_;
    TextField* anwser2_;
    Button* agreeBtn_;
    Button* submitBtn_;
    CustomMarket_QuestionPicker* questionPickerView_;
    bool isAgree_ = false;
};

} // namespace qorv
