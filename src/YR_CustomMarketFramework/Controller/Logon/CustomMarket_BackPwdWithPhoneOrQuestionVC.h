#pragma once
// Password recovery. The account check ("checkuser") decides the way: an account
// without security questions recovers with an SMS code sent to a phone, one with
// questions by answering them. With a platform user logged on, the opener has made the
// check already and sets the mode; the user-ID row is not shown. The recovery itself is
// an account action: its outcome reaches the trader wherever he is, and a lost answer
// empties the new password (and the spent code) of the mode's panel.
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountScreen.h"

namespace qorv {

class CustomMarket_BackPwdWithPhoneOrQuestionVC : public CustomMarket_AccountScreen {
    Q_OBJECT
public:
    explicit CustomMarket_BackPwdWithPhoneOrQuestionVC(QWidget* parent = nullptr);

    // YES: by security questions; NO: by phone and SMS code. Set before the screen shows.
    bool isNewUser() const { return isNewUser_; }
    void setIsNewUser(bool questions) { isNewUser_ = questions; }
    // The questions of the opener's check, shown in question mode.
    void setQuestions(const QString& q1, const QString& q2);

    TextField* userID() const { return userID_; }
    QWidget* userIDView() const { return userIDView_; }
    Button* typeBtn() const { return typeBtn_; }
    QWidget* phoneView() const { return phoneView_; }
    TextField* phoneTF() const { return phoneTF_; }
    TextField* passwordTF() const { return passwordTF_; }
    TextField* affirmPwdTF() const { return affirmPwdTF_; }
    TextField* verifyCodeTF() const { return verifyCodeTF_; }
    Button* getVerifyBtn() const { return getVerifyBtn_; }
    Label* countDownLabel() const { return countDownLabel_; }
    QWidget* securityView() const { return securityView_; }
    TextField* question1TF() const { return question1TF_; }
    TextField* question2TF() const { return question2TF_; }
    TextField* anwser1TF() const { return anwser1TF_; }
    TextField* anwser2TF() const { return anwser2TF_; }
    TextField* q_passwordTF() const { return q_passwordTF_; }
    TextField* q_affirmPwdTF() const { return q_affirmPwdTF_; }
    Button* submitBtn() const { return submitBtn_; }

    void initView();
    void validateUserNameBtnClick();
    void getVerifyCodeClick();
    void modifyBtnClick();
    bool validateForm();
    // Empties what a second tap would send again in the current mode, once the answer was
    // lost after the recovery went out whole.
    void clearResend();

protected:
    void viewDidLoad() override;

private:
    void showPanel(bool questions);

    bool isNewUser_ = false;
    QWidget* userIDView_;
    TextField* userID_;
    Button* typeBtn_;
    QWidget* phoneView_;
    TextField* phoneTF_;
    TextField* passwordTF_;
    TextField* affirmPwdTF_;
    TextField* verifyCodeTF_;
    Button* getVerifyBtn_;
    Label* countDownLabel_;
    QWidget* securityView_;
    TextField* question1TF_;
    TextField* question2TF_;
    TextField* anwser1TF_;
    TextField* anwser2TF_;
    TextField* q_passwordTF_;
    TextField* q_affirmPwdTF_;
    Button* submitBtn_;
};

} // namespace qorv
