#pragma once
// Password recovery by phone and SMS code only. Nothing opens it; it stays registered
// with the logon screens.
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountScreen.h"

namespace qorv {

class CustomMarket_BackPwdVC : public CustomMarket_AccountScreen {
    Q_OBJECT
public:
    explicit CustomMarket_BackPwdVC(QWidget* parent = nullptr);

    TextField* userIDTF() const { return userIDTF_; }   // the phone number
    TextField* passwordTF() const { return passwordTF_; }
    TextField* affirmPwdTF() const { return affirmPwdTF_; }
    TextField* verifyCodeTF() const { return verifyCodeTF_; }
    Button* getVerifyBtn() const { return getVerifyBtn_; }
    Label* countDownLabel() const { return countDownLabel_; }
    Button* submitBtn() const { return submitBtn_; }

    void getVerifyCodeClick();
    void submitClick();
    // Every failing check's message, in the order of the checks.
    QStringList validateForm() const;

protected:
    void viewDidLoad() override;

private:
    TextField* userIDTF_;
    TextField* passwordTF_;
    TextField* affirmPwdTF_;
    TextField* verifyCodeTF_;
    Button* getVerifyBtn_;
    Label* countDownLabel_;
    Button* submitBtn_;
};

} // namespace qorv
